#pragma once

// Walks a window's widget tree as assistive technology sees it and reports
// every visible control a user reads or operates (buttons, check boxes,
// radios, text boxes, lists, combo boxes, date and time pickers, tab bars
// and the family's controls, the calendar among them) whose accessible name
// is empty. Each problem is one line naming the control by object name.

#include <QString>
#include <QStringList>

class QWidget;

namespace dl::test {

QStringList UnnamedControls(QWidget* window);

// The name assistive technology reads for the widget ("" when it has none).
QString AccessibleNameOf(QWidget* w);

} // namespace dl::test
