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

// The smallest screen the program is used on, and what a window manager
// draws around a window on it: a border on each side and the title bar.
constexpr int kSmallScreenWidth = 800;
constexpr int kSmallScreenHeight = 600;
constexpr int kFrameBorder = 4;
constexpr int kTitleBar = 32;

// Reports a window that, with its border and title bar, does not fit on the
// small screen: its buttons would lie off the screen. Where the platform
// draws a frame of its own (not offscreen), that frame counts when larger.
QStringList OffSmallScreen(const QWidget* window);

} // namespace dl::test
