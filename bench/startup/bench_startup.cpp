// Prints how long the program takes from its process start to the main
// window shown, with the home view in front, and the peak resident memory of
// that start, on a data file of ten years of heavy use: the one in the
// program folder given as the first argument (dl_datagen wrote it; the run
// works on a copy), or one made here in a temporary folder. Making or copying
// the data file is not counted: the figure is the time before it (process
// start, QApplication) plus the time from Main to the shown window.
#include "AppPath.h"
#include "AppSettings.h"
#include "BenchCommon.h"
#include "Clock.h"
#include "DataGen.h"
#include "Application.h"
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

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The program's own application object, set up as its main does.
    dl::Application app(argc, argv);
    dl::PrepareApplication(app);
    const double beforeData = dl::bench::ProcessAgeSeconds();

    QTemporaryDir dir;
    if (argc > 1) {
        if (!dl::bench::PrepareProgramFolder(dir, QString::fromLocal8Bit(argv[1])))
            return 1;
    } else {
        dl::SetAppPath(dir.path());
        dl::SetUserStoreFile(dir.path() + "/userstore.ini");
        QFile::copy(QCoreApplication::applicationDirPath() + "/tdlbas.emp", dir.path() + "/tdlbas.emp");
        dl::bench::WriteHeavyDataFile(dir.path(), dir.path() + "/tdlbas.emp", dl::Today());
    }

    // Boxes would wait for a user: count them instead. No network.
    int boxes = 0;
    dl::bench::AnswerBoxes(&boxes);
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
    // Shown means painted; the views behind other tabs fill in the turns of
    // the event loop after this and are not part of the start.
    main->repaint();
    const double mainToShown = t.nsecsElapsed() / 1e6;
    const double peak = dl::bench::PeakResidentMiB();

    std::printf("views loaded: %d; message boxes on the way: %d\n", static_cast<int>(dl::Windows::Count()) - 1, boxes);
    std::printf("process start to QApplication made: %.1f ms; Main to main window shown: %.1f ms\n",
                beforeData * 1000, mainToShown);
    dl::bench::PrintFigure("start to main window shown, in-process", beforeData * 1000 + mainToShown, "ms", 500);
    dl::bench::PrintFigure("peak resident memory of the start, in-process", peak, "MiB", -1, "ru_maxrss");
    dl::EndRun();
    return 0;
}
