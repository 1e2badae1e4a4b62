/*
 * Prints benchmark figures, reads this process's age and peak memory from the system, and readies
 * a throwaway program folder to run in. PrepareProgramFolder and AnswerBoxes change settings for
 * the whole process, so a benchmark calls them before the work that depends on them. The measuring
 * functions keep no state and can be called at any point.
 */
#include "BenchCommon.h"

#include "AppPath.h"
#include "AppSettings.h"
#include "MsgBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace dl::bench {

void PrintFigure(const QString& name, double value, const char* unit, double target, const QString& note)
{
    // A target of 0 still counts as a target; just negative values print "-".
    const QString targetText = target < 0 ? QStringLiteral("-") : QStringLiteral("≤ %1 %2").arg(target).arg(unit);
    const char* met = target < 0 ? "-" : (value <= target ? "met" : "NOT MET");
    std::printf("%-62s | %9.1f %s | %s | %s | %s\n", qPrintable(name), value, unit, qPrintable(targetText), met,
                qPrintable(note));
    std::fflush(stdout);
}

double ProcessAgeSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray s = stat.readAll();
    // The program name in field 2 may itself hold spaces or brackets, so splitting starts after
    // the last ')'. Index 0 is then field 3, and index 19 is field 22.
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();  // field 22 of the line: starttime
    const double up = uptime.readAll().split(' ').value(0).toDouble();
    // Both values count from boot: at 100 ticks a second, 5000 start ticks are 50 s, so an uptime
    // of 52.3 s gives 2.3 s.
    return up - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

QString RoundsNote(int rounds)
{
    return rounds == 1 ? QStringLiteral("1 round") : QStringLiteral("median of %1").arg(rounds);
}

bool PrepareProgramFolder(const QTemporaryDir& dir, const QString& source)
{
    const QString to = dir.path();
    const QString programs = QCoreApplication::applicationDirPath();
    QDir().mkpath(to + "/data");
    const auto copy = [](const QString& from, const QString& target) {
        if (QFile::copy(from, target))
            return true;
        std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(from), qPrintable(target));
        return false;
    };
    // QFile::copy does not overwrite, so a folder that already holds either file fails here.
    if (!copy(source + "/data/DLData.gmd", to + "/data/DLData.gmd") ||
        !copy(programs + "/tdlbas.emp", to + "/tdlbas.emp"))
        return false;
    // The source folder's install.ini wins over the one beside the benchmark; having neither is no
    // failure.
    for (const QString& folder : {source, programs})
        if (QFile::exists(folder + "/install.ini")) {
            QFile::copy(folder + "/install.ini", to + "/install.ini");
            break;
        }
    SetAppPath(to);
    SetUserStoreFile(to + "/userstore.ini");
    return true;
}

void AnswerBoxes(int* count)
{
    // The handler keeps the pointer, so the counter must outlive every box shown while it is
    // installed.
    SetMsgBoxHandler([count](const MsgBoxCall& c) {
        ++*count;
        std::fprintf(stderr, "box: %s\n", qPrintable(c.text));
        switch (c.buttons()) {
        case vbYesNo:
        case vbYesNoCancel: return static_cast<int>(vbNo);
        case vbAbortRetryIgnore: return static_cast<int>(vbAbort);
        case vbRetryCancel: return static_cast<int>(vbRetry);
        default: return static_cast<int>(vbOK);
        }
    });
}

} // namespace dl::bench
