#include "Application.h"

#include "DlError.h"
#include "LongLines.h"

#include <QPlainTextEdit>

#include <new>

namespace dl {
namespace {

// Numbers of the errors that carry none of their own.
constexpr long kErrOutOfMemory = 7;
constexpr long kErrInternal = 51;

void report(const DlError& e)
{
    try {
        ReportError(e);
    } catch (...) {
        // A report that fails itself must not end the program either.
    }
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Every plain-text box of the program stays quick on long runs of text.
    if (event->type() == QEvent::Polish)
        if (auto* edit = qobject_cast<QPlainTextEdit*>(receiver))
            GuardLongLines(edit);
    try {
        return QApplication::notify(receiver, event);
    } catch (const DlError& e) {
        report(e);
    } catch (const std::bad_alloc&) {
        report(DlError(kErrOutOfMemory, QStringLiteral("메모리가 부족합니다."), AppTitle()));
    } catch (const std::exception& e) {
        report(DlError(kErrInternal, QString::fromLocal8Bit(e.what()), AppTitle()));
    }
    return false;
}

} // namespace dl
