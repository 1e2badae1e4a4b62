#pragma once

// Nothing in a test waits for a person. The test programs' entries install
// these before any test runs: a message box, a modal window or a menu
// waiting in a loop of its own that no test answers fails the running test
// with a message naming it (its class, title and the texts it shows) and is
// closed, so the code that opened it and the test program go on.

#include <QString>

class QWidget;

namespace dl::test {

// A message box no dl::MsgBoxScript answers: the test fails naming the box's
// title and text, and the box counts as closed by Escape (ClosedBoxResult).
void FailUnansweredBoxes();

// A modal window that finds no queued answer (dl::Windows::OnNextModal)
// while the test has not set the guard (dl::Windows::SetModalGuard), whether
// shown through dl::Windows::ShowModal or not, and a menu left waiting in a
// loop of its own: the test fails naming it, and the windows collection's
// seam closes it. Needs the QApplication.
void FailUnansweredWindows();

// What a report says of a window: its class, object name, title and the
// texts it shows.
QString DescribeWindow(const QWidget* window);

} // namespace dl::test
