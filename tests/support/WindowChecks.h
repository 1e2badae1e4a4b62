#pragma once

// What the window checks share: the controls a user reads or works with,
// and how a report names one.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace dl::test {

// A control the user reads or works with. Its own parts (a combo box's
// editor and list, a list's scroll bars, a text box's inner editor) belong
// to it and are not looked at on their own.
inline bool IsControl(const QWidget* w)
{
    if (w->inherits("vel::VelControlBase"))
        return !w->inherits("VelLabel");
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w);
}

// `name` after the nearest named window part above `w` inside its window,
// so "txtFind" reads "frmMemo/txtFind".
inline QString InWindowPart(const QWidget* w, const QString& name)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->objectName().startsWith(QStringLiteral("frm")))
            return p->objectName() + QLatin1Char('/') + name;
        if (p->isWindow())
            break;
    }
    return name;
}

} // namespace dl::test
