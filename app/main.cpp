#include "Application.h"
#include "Program.h"

int main(int argc, char** argv)
{
    // Its event delivery reports any error a handler lets out; the run goes on.
    dl::Application app(argc, argv);
    dl::PrepareApplication(app);
    switch (dl::StartProgram()) {
    case dl::StartResult::Running: break;
    // The user chose to end the start.
    case dl::StartResult::NoDataFile:
    case dl::StartResult::SignInCancelled: return 0;
    default: return 1;
    }
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}
