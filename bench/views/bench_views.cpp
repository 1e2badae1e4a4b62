// Prints how long the next-action and project views take to load and how
// long RefreshAllViews takes with them loaded, on a data file of ten years of
// heavy use made in a temporary folder (or on the program folder given as
// the first argument, whose data/DLData.gmd dl_datagen wrote). Its
// RefreshAllViews figure is of these two views only, not of the running
// program (bench_speed gives that); --refresh-only stops after it.
#include "ActionStore.h"
#include "ActionView.h"
#include "AppPath.h"
#include "BenchCommon.h"
#include "Clock.h"
#include "DataFile.h"
#include "DataGen.h"
#include "Preferences.h"
#include "ProjectView.h"
#include "SharedState.h"
#include "UpdateLists.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace dl;

namespace {

double ms(qint64 ns)
{
    return static_cast<double>(ns) / 1e6;
}

template <class F>
double medianMs(int rounds, F&& f)
{
    std::vector<qint64> times;
    QElapsedTimer t;
    for (int i = 0; i < rounds; ++i) {
        t.start();
        f();
        times.push_back(t.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return ms(times[times.size() / 2]);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool refreshOnly = args.removeAll(QStringLiteral("--refresh-only")) > 0;
    QTemporaryDir dir;
    const QString folder = !args.isEmpty() ? args[0] : dir.path();
    SetAppPath(folder);
    if (args.isEmpty())
        bench::WriteHeavyDataFile(folder, QCoreApplication::applicationDirPath() + "/tdlbas.emp", Today());
    OpenDataFileOrThrow();
    LoadPreferences();
    PrivateView = 1;

    QElapsedTimer t;
    t.start();
    auto action = std::make_unique<projects::ActionView>();
    const qint64 actionNs = t.nsecsElapsed();
    t.restart();
    auto project = std::make_unique<projects::ProjectView>();
    const qint64 projectNs = t.nsecsElapsed();
    std::printf("load frmAction:            %8.2f ms (%d rows)\n", ms(actionNs), action->lvList->topLevelItemCount());
    std::printf("load frmProject:           %8.2f ms (%d projects, %d actions)\n", ms(projectNs),
                project->lvPrj->topLevelItemCount(), project->lvAct->topLevelItemCount());

    CurView = kViewAction;
    const double refresh = medianMs(7, [] { RefreshAllViews(); });
    bench::PrintFigure("RefreshAllViews, two views only (bench_views; not a target)", refresh, "ms", -1,
                       "frmAction and frmProject loaded; median of 7");
    if (refreshOnly) {
        action.reset();
        project.reset();
        CloseDataFile();
        return 0;
    }

    // How the next-action list grows with its rows: the open list, then the
    // same list with every action open (about all rows of the table).
    const double fill = medianMs(5, [&] { action->SetActionList(); });
    const int rows = action->lvList->topLevelItemCount();
    std::printf("frmAction.SetActionList:   %8.2f ms for %d rows (%.1f us a row)\n", fill, rows,
                rows ? fill * 1000 / rows : 0.0);
    {
        db::Transaction tr(DB());
        DB().Execute("UPDATE TNextActionTable SET NaCompleteChk = 0");
        const double all = medianMs(3, [&] { action->SetActionList(); });
        const int allRows = action->lvList->topLevelItemCount();
        std::printf("  with every action open:  %8.2f ms for %d rows (%.1f us a row)\n", all, allRows,
                    allRows ? all * 1000 / allRows : 0.0);
    }  // rolled back
    const double query = medianMs(5, [] { (void)projects::LoadActionList({}, Today()); });
    std::printf("  of which the query:      %8.2f ms\n", query);
    Pref.LvLineColor = true;
    const double prj = medianMs(5, [&] { project->SetPrjList(); });
    std::printf("frmProject.SetPrjList:     %8.2f ms for %d rows\n", prj, project->lvPrj->topLevelItemCount());
    action.reset();
    project.reset();
    CloseDataFile();
    return 0;
}
