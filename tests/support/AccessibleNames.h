#pragma once

// Walks a window's widget tree as assistive technology sees it and reports
// every visible control a user reads or operates (buttons, check boxes,
// radios, text boxes, lists, combo boxes, date and time pickers, tab bars
// and the family's controls, the calendar among them) whose accessible name
// is empty, that shares its name with another control of the window, or
// that is named only by a glyph ("◀", "▲", "@").
// Each problem is one line naming the control by object name.

#include <QString>
#include <QStringList>

class QWidget;

namespace dl::test {

QStringList UnnamedControls(QWidget* window);

// Moves the focus through the window with Tab, as a user does, from the
// control that has it; at each stop what assistive technology takes as
// focused (the outermost object that says so) must be the control itself,
// named, not a part around it, and no holder of controls (a scroll area, a
// frame, a page) may take the stop itself. Each problem is one line.
QStringList FocusReadWrong(QWidget* window);

// Moves the focus once round the window with Tab, as FocusReadWrong does;
// each stop must stand after the one before on the screen, as a page is
// read: further down, or on the same line further right. (The round may
// start anywhere: it is read from the stop nearest the top left corner.)
// Each problem is one line.
QStringList TabOrderAgainstScreen(QWidget* window);

// The name assistive technology reads for the widget ("" when it has none).
QString AccessibleNameOf(QWidget* w);

} // namespace dl::test
