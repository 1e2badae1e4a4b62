#pragma once

// Walks a window's widget tree and reports what a user would trip over:
// controls they work with (buttons, text boxes, lists, combo boxes, check
// buttons, pickers, tab bars and the family's controls) that overlap one
// another, that reach outside the window or the frame holding them; framed
// panels outside their window; list columns too narrow for their header
// text, a date or an icon they show, or reaching under the list's vertical
// scroll bar (also while the bar is hidden: rows come and go); captions
// lying over a list's rows; labels and buttons too narrow for their text
// (a button's caption beside its border, icon or check mark); and dates or
// numbers running into their box's buttons. Each problem is one line naming
// the controls by object name.

#include <QStringList>

class QWidget;

namespace dl::test {

// `scrollsSideways` names the lists (by object name) whose columns are meant
// to run past their right edge, to be scrolled to.
QStringList LayoutProblems(QWidget* window, const QStringList& scrollsSideways = {});

} // namespace dl::test
