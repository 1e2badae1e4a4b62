/*
 * Gives the maintenance windows shared key handling, list setup and text filtering. A single event
 * filter, placed on a window and its children, offers key presses to the window's handler before
 * the focused control gets them.
 */
#include "MaintCommon.h"

#include "Windows.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QWidget>

namespace dl::maint {
namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, std::function<bool(QKeyEvent*)> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && handler_(static_cast<QKeyEvent*>(event)))
            return true;
        // Qt sends this event before it tries shortcuts. Accepting it makes the key arrive as an
        // ordinary KeyPress, which the handler then sees.
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Keep Alt+letter, Enter and Esc for the window's own handler.
            if (key->modifiers() == Qt::AltModifier || key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
                key->key() == Qt::Key_Enter) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QKeyEvent*)> handler_;
};

} // namespace

void InstallWindowKeys(QWidget* window, std::function<bool(QKeyEvent*)> handler)
{
    // The window owns the filter as its QObject parent, so both go together.
    auto* filter = new KeyFilter(window, std::move(handler));
    window->installEventFilter(filter);
    for (QWidget* w : window->findChildren<QWidget*>())
        w->installEventFilter(filter);
}

QWidget* MainOwner()
{
    return Windows::Find(QStringLiteral("frmMain"));
}

QTreeWidget* MakeList(QWidget* parent, const QString& objectName)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(objectName);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    return list;
}

void DropApostrophes(QLineEdit* box)
{
    // textEdited is not emitted by setText, so the correction below does not call this again.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (!text.contains(QLatin1Char('\'')))
            return;
        int pos = box->cursorPosition();
        // Computed before setText moves the cursor: with "a'b" and the cursor at 2, one apostrophe
        // lies to its left, giving "ab" and position 1.
        pos -= static_cast<int>(text.left(pos).count(QLatin1Char('\'')));
        QString clean = text;
        clean.remove(QLatin1Char('\''));
        box->setText(clean);
        box->setCursorPosition(pos);
    });
}

} // namespace dl::maint
