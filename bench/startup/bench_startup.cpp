// Prints how long the program takes from its process start to the main
// window shown, with the home view in front, on a data file of ten years of
// heavy use. Making the data file is not counted: the figure is the time
// before the data file is made (process start, QApplication) plus the time
// from Main to the shown window.
#include "AppPath.h"
#include "AppSettings.h"
#include "Clock.h"
#include "DataGen.h"
#include "MsgBox.h"
#include "Program.h"
#include "Startup.h"
#include "UpdateCheck.h"
#include "Windows.h"
#include "frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Seconds since this process started, from /proc (10 ms resolution).
double processAge()
{
    QFile stat("/proc/self/stat");
    QFile uptime("/proc/uptime");
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();  // field 22 of the line
    const double up = uptime.readAll().split(' ').value(0).toDouble();
    return up - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const double beforeData = processAge();

    QTemporaryDir dir;
    dl::SetAppPath(dir.path());
    dl::SetUserStoreFile(dir.path() + "/userstore.ini");
    QFile::copy(QCoreApplication::applicationDirPath() + "/tdlbas.emp", dir.path() + "/tdlbas.emp");
    dl::bench::WriteHeavyDataFile(dir.path(), dir.path() + "/tdlbas.emp", dl::Today());

    // Boxes would wait for a user: count them instead. No network.
    int boxes = 0;
    dl::SetMsgBoxHandler([&boxes](const dl::MsgBoxCall& c) {
        ++boxes;
        std::fprintf(stderr, "box: %s\n", qPrintable(c.text));
        return static_cast<int>(dl::vbOK);
    });
    dl::SetOnlineProbe([] { return false; });

    QElapsedTimer t;
    t.start();
    const dl::StartResult result = dl::StartProgram();
    dl::frmMain* main = dl::frmMain::Instance();
    if (result != dl::StartResult::Running || !main) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    while (!main->windowHandle() || !main->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    const double mainToShown = t.nsecsElapsed() / 1e6;

    std::printf("views loaded:                          %8d\n", static_cast<int>(dl::Windows::Count()) - 1);
    std::printf("process start to QApplication made:    %8.1f ms\n", beforeData * 1000);
    std::printf("Main to main window shown:             %8.1f ms\n", mainToShown);
    std::printf("process start to main window shown:    %8.1f ms\n", beforeData * 1000 + mainToShown);
    std::printf("message boxes on the way:              %8d\n", boxes);
    dl::EndRun();
    return 0;
}
