// bench_damagecheck <program folder> [--tenfold]
//
// What the check of every page of the data file costs, on the data file of
// the program folder given (dl_datagen wrote it; the run works on a copy),
// opened exclusively as the program holds it:
//   - the check itself, on a connection of its own (it runs in a worker
//     thread after the start, and on the GUI thread before a backup or a
//     compaction copies the file);
//   - the longest turn of the event loop while the check runs in its worker
//     thread after the start, launch and verdict included.
// --tenfold names the figures "10x file: …" (dl_datagen --scale 10).
#include "BenchCommon.h"
#include "DamageCheck.h"
#include "DataFile.h"
#include "SharedState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace dl;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_damagecheck <program folder> [--tenfold]\n");
        return 2;
    }
    const QString prefix = args.contains("--tenfold") ? QStringLiteral("10x file: ") : QString();
    QTemporaryDir dir;
    if (!bench::PrepareProgramFolder(dir, args[1]))
        return 1;
    OpenDataFileOrThrow();

    int rounds = 0;
    bool intact = true;
    const double checkMs = bench::MedianMs(
        5, 3000, [&] { intact = intact && CheckDataFilePages() == db::Database::Pages::Intact; }, &rounds);
    if (!intact) {
        std::fprintf(stderr, "the check did not find the file intact\n");
        return 1;
    }
    bench::PrintFigure(prefix + "check of every page of the data file", checkMs, "ms", -1,
                       bench::RoundsNote(rounds) + QStringLiteral("; in a worker thread after the start, on the GUI "
                                                                  "thread before a backup or compaction"));

    // The check after the start: the event loop turns on while it runs.
    QElapsedTimer turn;
    double longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, turn.nsecsElapsed() / 1e6);
        turn.restart();
    });
    tick.start();
    turn.start();
    StartDamageCheck();
    QElapsedTimer all;
    all.start();
    while (DamageCheckRunning() && all.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const bool delivered = !DamageCheckRunning();
    StopDamageCheck();
    if (!delivered) {
        std::fprintf(stderr, "the check after the start did not end within a minute\n");
        return 1;
    }
    bench::PrintFigure(prefix + "longest event-loop turn while the page check runs", longest, "ms", 50,
                       QStringLiteral("1 ms timer, launch and verdict included; the check took %1 ms there")
                           .arg(all.elapsed()));
    CloseDataFile();
    return 0;
}
