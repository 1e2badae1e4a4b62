#include "SystemServices.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QWidget>
#include <QWindow>

namespace dl {

bool SelectComboText(QComboBox* combo, const QString& text, const QString& fallback)
{
    if (!combo)
        return false;
    const QSignalBlocker blocker(combo);
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == text) {
            combo->setCurrentIndex(i);
            return combo->currentText() == text;
        }
    }
    // The fallback joins the entries once: a box that already lists it keeps
    // one entry of it however often a text is missed.
    int at = combo->findText(fallback, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) {
        combo->addItem(fallback);
        at = combo->count() - 1;
    }
    combo->setCurrentIndex(at);
    return false;
}

void ShowInTaskbar(QWidget* window, bool toggle)
{
    if (!window)
        return;
    const Qt::WindowFlags flags = window->windowFlags();
    const bool ownButton = (flags & Qt::WindowType_Mask) == Qt::Window;
    const bool wantButton = toggle ? !ownButton : true;
    // A normal top-level window gets a taskbar button; a dialog window is
    // grouped with its owner.
    const Qt::WindowFlags wanted = (flags & ~Qt::WindowType_Mask) | (wantButton ? Qt::Window : Qt::Dialog);
    if (wanted == flags)
        return;
    if (QWindow* handle = window->windowHandle(); handle && window->isVisible()) {
        // Changing the widget's flags would hide it, which ends a modal
        // dialog's exec(); change the shown window in place instead.
        window->overrideWindowFlags(wanted);
        handle->setFlags(wanted);
        if (window->isMinimized())
            window->showNormal();
    } else {
        window->setWindowFlags(wanted);
    }
}

} // namespace dl
