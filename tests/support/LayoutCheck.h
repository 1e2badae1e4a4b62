#pragma once

// Walks a window's widget tree and reports what a user would trip over:
// controls they work with (buttons, text boxes, lists, combo boxes, check
// buttons, pickers, tab bars and the family's controls) that overlap one
// another, that reach outside the window or the frame holding them, and
// list columns too narrow for their header text or for a date they show. Each problem is one line naming the controls by object name.

#include <QStringList>

class QWidget;

namespace dl::test {

// `scrollsSideways` names the lists (by object name) whose columns are meant
// to run past their right edge, to be scrolled to.
QStringList LayoutProblems(QWidget* window, const QStringList& scrollsSideways = {});

} // namespace dl::test
