#pragma once

// A tour of every window the program opens, each opened the way its user
// opens it: by its command, or from the window that opens it. A fixture
// deriving from WindowTour says what it examines in a window; the tour
// keeps what it found under the window's name. And a tour of the views
// inside the main window.

#include "ShellFixture.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

class QDialog;
class WindowTour;

struct WindowCase {
    const char* name;     // the window's object name
    const char* command;  // the command that opens it, or nullptr: opened by `open`
    std::function<void(WindowTour&)> open;
};

std::ostream& operator<<(std::ostream& os, const WindowCase& c);

// Every window, each with the way to open it. The search window is opened
// with its list full of what a search for "회의" finds (at least one hit).
const std::vector<WindowCase>& EveryWindow();

// A case's test name: the window's name, or the command where it names a
// variant of the window.
std::string WindowCaseName(const ::testing::TestParamInfo<WindowCase>& info);

// What `check` finds in the window, with each page of its tab strips shown
// in turn (each problem once).
QStringList OnEveryPage(QWidget* window, const std::function<QStringList(QWidget*)>& check);

// Shows the main window at `size` and each of its ten views in turn; fails
// for every view where `check` finds something.
void ExamineEveryView(const QSize& size, const std::function<QStringList(QWidget*)>& check);

class WindowTour : public ShellFixture {
public:
    // Answers the next modal window with a look at it; the window is closed
    // afterwards. `inside` may open the window's own windows.
    void lookAtNextModal(std::function<void(QDialog*)> inside = {});
    // Shows a window made by the test, as its own caller would, and looks at it.
    void lookAt(QDialog& dlg);
    // Examines the window as it is now and keeps what was found.
    void look(QDialog* dlg);

    // Opens the case's window; fails with what was found in it, or when it
    // never opened.
    ::testing::AssertionResult visit(const WindowCase& c);

    QHash<QString, QStringList> seen;  // window name -> what examine() found
    int searchHits = -1;               // the rows the search window listed when looked at

protected:
    // What is wrong with the window, one line a problem.
    virtual QStringList examine(QDialog* dlg) = 0;
};
