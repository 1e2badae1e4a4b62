#pragma once

#include <QApplication>

namespace dl {

// The program's application object. Its event delivery is the one guard for
// errors that leave an event handler: a DlError or any std::exception thrown
// while an event is handled is reported the way ReportError reports ("n; text"
// under the program's title), the event counts as not handled, and the
// program goes on. It also puts every plain-text box under GuardLongLines
// before the box is first shown.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace dl
