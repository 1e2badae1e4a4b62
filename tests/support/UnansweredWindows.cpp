/*
 * Turns a window left unanswered into a test failure whose message describes it. The callback
 * installed here only reports, passing the window through DescribeWindow and adding the reason it
 * was handed. DescribeWindow reads the widget without changing it.
 */
#include "Unanswered.h"

#include "Windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

namespace dl::test {

QString DescribeWindow(const QWidget* window)
{
    QStringList texts;
    if (const auto* box = qobject_cast<const QMessageBox*>(window)) {
        // Only the message is taken; the general search below would list the button captions too.
        texts << box->text();
    } else if (const auto* menu = qobject_cast<const QMenu*>(window)) {
        // A menu's entries are actions, not child widgets, so the search below would miss them.
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                texts << a->text();
    } else {
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            QString shown;
            if (const auto* label = qobject_cast<const QLabel*>(w))
                shown = label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                shown = button->text();
            else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
                shown = edit->text();
            else
                shown = w->property("Text").toString();  // the family's own controls
            // Folds line breaks and runs of spaces into single spaces; blank or repeated texts are
            // then dropped.
            shown = shown.simplified();
            if (!shown.isEmpty() && !texts.contains(shown))
                texts << shown;
        }
    }
    QString out = QStringLiteral("%1").arg(QString::fromLatin1(window->metaObject()->className()));
    if (!window->objectName().isEmpty())
        out += QLatin1Char(' ') + window->objectName();
    out += QStringLiteral(" \"%1\"").arg(window->windowTitle());
    QString shown = texts.join(QStringLiteral(" | "));
    // Bounds the joined texts: 450 characters become the first 400 plus the ellipsis.
    if (shown.size() > 400)
        shown = shown.left(400) + QStringLiteral("…");
    return out + QStringLiteral(" showing [%1]").arg(shown);
}

void FailUnansweredWindows()
{
    Windows::SetUnansweredReport([](QWidget* window, const QString& what) {
        ADD_FAILURE() << "A window no test answered (use dl::Windows::OnNextModal): "
                      << DescribeWindow(window).toStdString() << "; " << what.toStdString() << ".";
    });
}

} // namespace dl::test
