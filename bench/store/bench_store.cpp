// Prints how fast the data store opens the data file, checks its pages (as
// the start does), scans a table of 20,000 next actions and finds single rows
// by key, on a data file of ten years of heavy use made in a temporary folder.
#include "AppPath.h"
#include "Clock.h"
#include "DataFile.h"
#include "DataGen.h"
#include "Numbering.h"
#include "SharedState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace dl;

namespace {
double perSecond(long count, qint64 nanos)
{
    return nanos > 0 ? count * 1e9 / static_cast<double>(nanos) : 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SetAppPath(dir.path());
    bench::WriteHeavyDataFile(dir.path(), QCoreApplication::applicationDirPath() + "/tdlbas.emp", Today());

    QElapsedTimer t;
    t.start();
    OpenDataFileOrThrow();
    std::printf("open data file:            %8.2f ms\n", t.nsecsElapsed() / 1e6);
    t.restart();
    DB().CheckIntact();
    std::printf("check of every page:       %8.2f ms\n", t.nsecsElapsed() / 1e6);

    constexpr int kRounds = 5;
    long rows = 0;
    t.restart();
    for (int r = 0; r < kRounds; ++r) {
        auto rs = DB().OpenRecordset("SELECT * FROM TNextActionTable ORDER BY NaStartDueDate, NaOrder");
        for (; !rs.Eof(); rs.MoveNext()) {
            rows += rs.Text("NaTitle").isEmpty() ? 0 : 1;
            (void)rs.Long("NaPrjLinkNo");
        }
    }
    const qint64 scanNs = t.nsecsElapsed();
    std::printf("scan of next actions:      %8.0f rows/s (%ld rows in %.2f ms)\n", perSecond(rows, scanNs), rows,
                scanNs / 1e6);

    constexpr int kLookups = 20000;
    long found = 0;
    t.restart();
    for (int i = 1; i <= kLookups; ++i)
        found += GetPrjTitle(1 + i % 2000).isEmpty() ? 0 : 1;
    const qint64 lookNs = t.nsecsElapsed();
    std::printf("lookups by key (title):    %8.0f lookups/s (%ld found)\n", perSecond(kLookups, lookNs), found);

    t.restart();
    auto table = DB().OpenTable("TNextActionTable");
    for (int i = 1; i <= kLookups; ++i)
        found += table.Seek(i) ? 1 : 0;
    const qint64 seekNs = t.nsecsElapsed();
    std::printf("seeks on PrimaryKey:       %8.0f seeks/s\n", perSecond(kLookups, seekNs));
    CloseDataFile();
    return 0;
}
