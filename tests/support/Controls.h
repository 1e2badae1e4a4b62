#pragma once

// What the window checks look at one by one: the controls a user reads or
// works with.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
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

} // namespace dl::test
