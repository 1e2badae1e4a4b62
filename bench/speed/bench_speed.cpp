// bench_speed <program folder> [--rounds N] [--tenfold | --catch-up]
//
// Starts the program in this process exactly as the executable does (Main,
// with every view module and control library of the build) on the data file
// of the program folder given (dl_datagen wrote it; the run works on a copy),
// and then times what a user does, each figure beside its target:
//   - the start to the main window shown and the peak resident memory so far;
//   - the longest turn of the event loop from the main window shown until
//     every view behind another tab has had its first fill;
//   - RefreshAllViews with every view loaded;
//   - a switch to each of the ten tabs, by a click on the tab strip, painted,
//     once the idle turns after a RefreshAllViews have run; and apart, the
//     slowest switch made right after a RefreshAllViews (worst case);
//   - saving a new next action from its editing window (the save button of
//     frmActionPop, answered through the modal seam) until the lists show it;
//   - ticking a row done in the next-action view (space on the row);
//   - the catch-up after a change (an action edited and RefreshAllViews, as
//     its editing window's save does): the longest turn of the event loop
//     while the views behind other tabs catch up, and a tab clicked at a
//     random moment during that catch-up until it is shown and painted;
//   - a search over the nine kinds in the search window (Enter in its box),
//     and apart the first search of a window just opened;
//   - two list fills (the next-action view's list and the home view's
//     next-action list) at 1x, 4x and 10x their rows, in µs a row.
// --tenfold says the file is ten times the ten-year file (dl_datagen --scale
// 10): only the start and RefreshAllViews are timed, named "10x file: …",
// against their targets for such a file. --catch-up times only the catch-up
// after a change, and the turns of the first fills after the start (run-all
// runs it once more on an X display, where painting
// goes to the X server: QT_QPA_PLATFORM=xcb; its figures then say "under X").
// --rounds caps every median's rounds (1 for a quick check).
#include "BenchCommon.h"
#include "DataFile.h"
#include "ListRows.h"
#include "Application.h"
#include "Program.h"
#include "SharedState.h"
#include "Startup.h"
#include "UpdateCheck.h"
#include "UpdateLists.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "db/Database.h"
#include "frmActionPop.h"
#include "frmMain.h"
#include "frmSearch.h"

#include <VelTextBox.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

using namespace dl;

namespace {

struct Options {
    QString folder;
    int rounds = 0;  // 0: each figure's own count
    bool tenfold = false;
    bool catchUpOnly = false;
};

std::optional<Options> parse(QStringList args)
{
    Options o;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--rounds" && i + 1 < args.size())
            o.rounds = args[++i].toInt();
        else if (a == "--tenfold")
            o.tenfold = true;
        else if (a == "--catch-up")
            o.catchUpOnly = true;
        else if (!a.startsWith("--") && o.folder.isEmpty())
            o.folder = a;
        else
            return std::nullopt;
    }
    if (o.folder.isEmpty() || o.rounds < 0 || (o.tenfold && o.catchUpOnly))
        return std::nullopt;
    return o;
}

class Bench {
public:
    explicit Bench(const Options& o) : opt_(o) {}

    int rounds(int usual) const { return opt_.rounds > 0 ? std::min(opt_.rounds, usual) : usual; }
    void figure(const QString& name, double value, const char* unit, double target, const QString& note = {}) const
    {
        QString shown = opt_.tenfold ? QStringLiteral("10x file: ") + name : name;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            shown.prepend(QStringLiteral("under X: "));
        bench::PrintFigure(shown, value, unit, target, note);
    }

    frmMain* main = nullptr;

    // What the user sees after a step: pending events run and the window
    // painted.
    void settle() const
    {
        QCoreApplication::processEvents();
        main->repaint();
    }

    // Lets the work left for idle time run: the views behind other tabs fill
    // one a turn of the event loop after the start or a refresh, as they do
    // while a user moves the mouse to a tab.
    static void idle()
    {
        const auto waiting = [] {
            for (const QString& form : ViewLoadOrder())
                if (ViewIsWaiting(form))
                    return true;
            return false;
        };
        for (int turn = 0; turn < 1000 && waiting(); ++turn)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void clickTab(int tab) const
    {
        QTabBar* strip = main->TabStrip1();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab - 1).center());
    }

    void refreshAll() const
    {
        int taken = 0;
        const double ms = bench::MedianMs(rounds(7), 10000, [] { RefreshAllViews(); }, &taken);
        figure("RefreshAllViews, every view loaded", ms, "ms", opt_.tenfold ? 300 : 100,
               bench::RoundsNote(taken));
    }

    // Each tab is switched to from the one before it (the last back to the
    // first), after a RefreshAllViews and the idle turns that follow it (a
    // user cannot click a tab within a millisecond of a save): what a user
    // gets. Then the worst case apart: a switch right after the refresh,
    // before any idle turn ran, so the view shown fills at the switch.
    void tabSwitches() const
    {
        tabSwitchesAfterIdle();
        tabSwitchesBeforeIdle();
    }

    void tabSwitchesAfterIdle() const
    {
        const int tabs = main->TabStrip1()->count();
        const int total = rounds(3);
        std::vector<std::vector<double>> times(static_cast<std::size_t>(tabs) + 1);
        int done = 0;
        double spent = 0;
        for (int r = 0; r < total && (r == 0 || spent < 20000); ++r, ++done) {
            RefreshAllViews();
            settle();
            for (int i = 1; i <= tabs; ++i) {
                const int tab = i % tabs + 1;  // 2, 3, …, 10, then 1
                idle();
                QElapsedTimer t;
                t.start();
                clickTab(tab);
                settle();
                times[static_cast<std::size_t>(tab)].push_back(t.nsecsElapsed() / 1e6);
                spent += times[static_cast<std::size_t>(tab)].back();
            }
        }
        for (int tab = 1; tab <= tabs; ++tab) {
            auto& v = times[static_cast<std::size_t>(tab)];
            std::sort(v.begin(), v.end());
            figure(QStringLiteral("tab switch to %1 (tab %2), painted").arg(frmMain::TabForm(tab)).arg(tab), v[v.size() / 2], "ms", 50,
                   bench::RoundsNote(done) + QStringLiteral("; after the idle fill"));
        }
    }

    // The click comes right after a RefreshAllViews, with no turn of the
    // event loop between them: the view shown rebuilds at the switch. The
    // slowest tab's median.
    void tabSwitchesBeforeIdle() const
    {
        const int tabs = main->TabStrip1()->count();
        const int total = rounds(3);
        std::vector<std::vector<double>> times(static_cast<std::size_t>(tabs) + 1);
        for (int r = 0; r < total; ++r) {
            for (int i = 1; i <= tabs; ++i) {
                const int tab = i % tabs + 1;
                idle();
                RefreshAllViews();
                QElapsedTimer t;
                t.start();
                clickTab(tab);
                main->repaint();
                times[static_cast<std::size_t>(tab)].push_back(t.nsecsElapsed() / 1e6);
            }
        }
        double worst = 0;
        int worstTab = 1;
        for (int tab = 1; tab <= tabs; ++tab) {
            auto& v = times[static_cast<std::size_t>(tab)];
            std::sort(v.begin(), v.end());
            if (v[v.size() / 2] > worst) {
                worst = v[v.size() / 2];
                worstTab = tab;
            }
        }
        idle();
        figure("tab switch right after a refresh, before any idle turn (worst case)", worst, "ms", 50,
               QStringLiteral("slowest tab: %1; ").arg(frmMain::TabForm(worstTab)) + bench::RoundsNote(total));
    }

    static bool anyWaiting()
    {
        for (const QString& form : ViewLoadOrder())
            if (ViewIsWaiting(form))
                return true;
        return false;
    }

    // A change as an action's editing window makes it: the action's title
    // written, then every view told (RefreshAllViews). The views behind other
    // tabs catch up in the turns of the event loop that follow.
    void change(int round) const
    {
        const qint32 naNo = static_cast<qint32>(
            DB().OpenRecordset("SELECT MIN(NaNo) FROM TNextActionTable WHERE NaCompleteChk = 0").Field(0).toLongLong());
        DB().Execute("UPDATE TNextActionTable SET NaTitle = ?1 WHERE NaNo = ?2",
                     {QStringLiteral("catch-up %1").arg(round), naNo});
        RefreshAllViews();
    }

    // Runs the event loop until nothing waits for a view (or `limitMs`),
    // timing every turn: a timer of no delay fires once a turn, so the gap
    // between two of its firings is the longest any input waited in between.
    // `during` runs once, `atMs` after the loop starts (when not negative).
    struct Turns {
        double longest = 0;  // ms
        double total = 0;    // ms until nothing waited
        int count = 0;
    };
    static Turns runCatchUp(double atMs = -1, const std::function<void()>& during = {}, double limitMs = 10000)
    {
        Turns turns;
        QEventLoop loop;
        QElapsedTimer t;
        QTimer probe;
        probe.setInterval(0);
        double last = 0;
        bool fired = atMs < 0;
        QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
            const double now = t.nsecsElapsed() / 1e6;
            turns.longest = std::max(turns.longest, now - last);
            last = now;
            ++turns.count;
            if ((fired && !anyWaiting()) || now > limitMs) {
                turns.total = now;
                loop.quit();
            }
        });
        if (atMs >= 0)
            QTimer::singleShot(static_cast<int>(atMs), Qt::PreciseTimer, &loop, [&] {
                during();
                fired = true;
            });
        t.start();
        probe.start();
        loop.exec();
        return turns;
    }

    // (a) The longest turn of the event loop while the views behind other
    // tabs catch up after a change, with each tab in front in turn; the
    // change's own turn (timed apart as the save) is not counted. (b) A tab
    // clicked at a random moment of that catch-up: the click is delivered by
    // the event loop (a timer, as the window system's input is), so it waits
    // for the turn under way, and the time runs from the moment it was due
    // until the view it chose is shown and painted. Twenty clicks, each on a
    // random other tab; the slowest counts.
    void catchUp() const
    {
        const int tabs = main->TabStrip1()->count();
        idle();
        std::vector<double> longest;
        std::vector<double> lengths;
        double worstTurn = 0;
        QString worstFront;
        for (int r = 0; r < rounds(2) * tabs; ++r) {
            const int front = r % tabs + 1;
            clickTab(front);
            settle();
            idle();
            change(r);
            const Turns turns = runCatchUp();
            longest.push_back(turns.longest);
            lengths.push_back(turns.total);
            if (turns.longest > worstTurn) {
                worstTurn = turns.longest;
                worstFront = frmMain::TabForm(front);
            }
        }
        std::sort(longest.begin(), longest.end());
        std::sort(lengths.begin(), lengths.end());
        const double span = lengths[lengths.size() / 2];
        figure("catch-up after a change: longest event-loop turn", worstTurn, "ms", 50,
               QStringLiteral("slowest of %1 changes (%2 in front; median %3 ms); the catch-up lasts %4 ms (median)")
                   .arg(longest.size())
                   .arg(worstFront)
                   .arg(longest[longest.size() / 2], 0, 'f', 1)
                   .arg(span, 0, 'f', 1));

        QRandomGenerator random(17);
        std::vector<double> times;
        double worst = 0;
        QString worstTab;
        const int clicks = opt_.rounds > 0 ? std::min(opt_.rounds, 20) : 20;
        for (int r = 0; r < clicks; ++r) {
            const int front = main->TabStrip1()->currentIndex() + 1;
            int chosen = random.bounded(1, tabs);  // 1 … tabs-1
            if (chosen >= front)
                ++chosen;
            const double at = random.bounded(std::max(1.0, span));
            idle();
            change(100 + r);
            QElapsedTimer t;
            double shown = -1;
            t.start();
            runCatchUp(at, [&] {
                clickTab(chosen);
                main->repaint();
                shown = t.nsecsElapsed() / 1e6 - at;
            });
            times.push_back(shown);
            if (shown > worst) {
                worst = shown;
                worstTab = frmMain::TabForm(chosen);
            }
            if (main->TabStrip1()->currentIndex() + 1 != chosen)
                std::fprintf(stderr, "the tab clicked during the catch-up was not shown\n");
        }
        idle();
        std::sort(times.begin(), times.end());
        figure("catch-up after a change: a tab clicked, painted", worst, "ms", 100,
               QStringLiteral("slowest of %1 (%2); median %3 ms; clicked 0–%4 ms after the change")
                   .arg(times.size())
                   .arg(worstTab)
                   .arg(times[times.size() / 2], 0, 'f', 1)
                   .arg(span, 0, 'f', 0));
    }

    // A new next action typed into its editing window and saved with its save
    // button; the time runs from the click until the command has returned
    // and the window is painted.
    void saveAction() const
    {
        clickTab(3);  // the next-action view
        settle();
        std::vector<double> times;
        int missing = 0;
        const int total = rounds(5);
        double spent = 0;
        for (int r = 0; r < total && (r == 0 || spent < 10000); ++r) {
            QElapsedTimer t;
            bool answered = false;
            Windows::OnNextModal([&](QDialog* dlg) {
                auto* pop = qobject_cast<frmActionPop*>(dlg);
                if (!pop)
                    return;
                answered = true;
                QTest::keyClicks(pop->vtxtSubject->Maintxt(), QStringLiteral("bench action %1").arg(r + 1));
                t.start();
                QTest::mouseClick(pop->vbtn[0]->control(), Qt::LeftButton);
            });
            RunCommand("mnuEdit_New_Action");
            settle();
            if (!answered) {
                std::fprintf(stderr, "the next-action window did not open\n");
                return;
            }
            times.push_back(t.nsecsElapsed() / 1e6);
            spent += times.back();
            const qint32 naNo = static_cast<qint32>(
                DB().OpenRecordset("SELECT MAX(NaNo) FROM TNextActionTable").Field(0).toLongLong());
            if (!FindRowByKey(ViewList("frmAction", "lvList"), QStringLiteral("ID%1").arg(naNo)))
                ++missing;
        }
        std::sort(times.begin(), times.end());
        QString note = bench::RoundsNote(static_cast<int>(times.size()));
        if (missing)
            note += QStringLiteral("; %1 saved action(s) NOT in the next-action list").arg(missing);
        figure("save a new next action (frmActionPop) until the lists show it", times[times.size() / 2], "ms", 100,
               note);
    }

    // Space on an open row of the next-action view, each round another row.
    void tickDone() const
    {
        QTreeWidget* list = ViewList("frmAction", "lvList");
        if (!list)
            return;
        std::vector<double> times;
        const int total = rounds(7);
        double spent = 0;
        for (int r = 0; r < total && (r == 0 || spent < 10000); ++r) {
            QTreeWidgetItem* row = nullptr;
            for (int i = 0; i < list->topLevelItemCount() && !row; ++i) {
                QTreeWidgetItem* item = list->topLevelItem(i);
                if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState(0) == Qt::Unchecked)
                    row = item;
            }
            if (!row) {
                std::fprintf(stderr, "no open row left to tick\n");
                break;
            }
            list->setFocus();
            list->setCurrentItem(row);
            settle();
            QElapsedTimer t;
            t.start();
            QTest::keyClick(list, Qt::Key_Space);
            settle();
            times.push_back(t.nsecsElapsed() / 1e6);
            spent += times.back();
        }
        if (times.empty())
            return;
        std::sort(times.begin(), times.end());
        figure("tick a row done in the next-action view", times[times.size() / 2], "ms", 50,
               bench::RoundsNote(static_cast<int>(times.size())));
    }

    // The search window (as the journal view and the tool menu open it), over
    // all nine kinds, for a word many records hold; Enter runs the search.
    // The window reads the records it searches in the turns of the event
    // loop after it opens, while the user types: the timed searches start
    // once those turns (and the views' idle fills) have run. Apart, with no
    // target: Enter pressed at once in a window just opened on the text kept
    // from the search before, which reads the records first.
    void search() const
    {
        const QString word = QStringLiteral("회의");
        // Opens the window, chooses every kind and types the word; then
        // `run` presses Enter as often as it likes.
        const auto inWindow = [&](bool typeFirst, const std::function<void(journal::frmSearch*)>& run) {
            bool opened = false;
            Windows::OnNextModal([&](QDialog* dlg) {
                auto* s = qobject_cast<journal::frmSearch*>(dlg);
                if (!s)
                    return;
                opened = true;
                if (typeFirst) {
                    QTest::mouseClick(s->opt1[0], Qt::LeftButton);  // every kind
                    s->txtSearch->setFocus();
                    s->txtSearch->clear();
                    QInputMethodEvent typed;
                    typed.setCommitString(word);
                    QApplication::sendEvent(s->txtSearch, &typed);
                    idle();
                    for (int turn = 0; turn < 50; ++turn)
                        QCoreApplication::processEvents();
                }
                run(s);
                s->reject();
            });
            RunCommand("mnuTool_Find");
            settle();
            return opened;
        };
        const auto enter = [](journal::frmSearch* s) {
            QElapsedTimer t;
            t.start();
            QTest::keyClick(s->txtSearch, Qt::Key_Return);
            QCoreApplication::processEvents();
            s->repaint();
            return t.nsecsElapsed() / 1e6;
        };

        std::vector<double> times;
        int hits = 0;
        const bool opened = inWindow(true, [&](journal::frmSearch* s) {
            double spent = 0;
            const int total = rounds(5);
            for (int r = 0; r < total && (r == 0 || spent < 10000); ++r) {
                times.push_back(enter(s));
                spent += times.back();
            }
            hits = s->lvList->topLevelItemCount();
        });
        if (!opened || times.empty()) {
            std::fprintf(stderr, "the search window did not open\n");
            return;
        }
        std::sort(times.begin(), times.end());
        figure("search over the nine kinds (search window)", times[times.size() / 2], "ms", 50,
               bench::RoundsNote(static_cast<int>(times.size())) + QStringLiteral("; %1 hits").arg(hits));

        std::vector<double> first;
        const int total = rounds(3);
        for (int r = 0; r < total; ++r)
            inWindow(false, [&](journal::frmSearch* s) { first.push_back(enter(s)); });
        if (first.empty())
            return;
        std::sort(first.begin(), first.end());
        figure("search, Enter at once in a window just opened", first[first.size() / 2], "ms", -1,
               bench::RoundsNote(static_cast<int>(first.size())) + QStringLiteral("; reads the records first"));
    }

    // A list's own fill (the view's procedure) with a tenth, four tenths and
    // all of the file's actions open, in a transaction rolled back
    // afterwards, with its view in front. Linear growth keeps the cost a row
    // the same.
    void listFill(int tab, const QString& form, const QString& proc, const QString& listName) const
    {
        QTreeWidget* list = ViewList(form, listName);
        if (!list || !HasViewProc(form, proc)) {
            std::fprintf(stderr, "%s has no list %s or procedure %s\n", qPrintable(form), qPrintable(listName),
                         qPrintable(proc));
            return;
        }
        clickTab(tab);
        settle();
        const qint64 actions = DB().OpenRecordset("SELECT MAX(NaNo) FROM TNextActionTable").Field(0).toLongLong();
        const QString what = QStringLiteral("%1 fill (%2.%3)").arg(proc, form, listName);
        double perRow[3] = {};
        const int parts[3] = {1, 4, 10};
        for (int i = 0; i < 3; ++i) {
            const qint64 open = actions * parts[i] / 10;
            int taken = 0;
            int rows = 0;
            {
                db::Transaction tx(DB());
                DB().Execute("UPDATE TNextActionTable SET NaCompleteChk = CASE WHEN NaNo > ?1 THEN 0 ELSE 1 END",
                             {actions - open});
                const double ms =
                    bench::MedianMs(rounds(3), 5000, [&] { CallViewProc(form, proc); }, &taken);
                rows = list->topLevelItemCount();
                perRow[i] = rows ? ms * 1000 / rows : 0;
                figure(QStringLiteral("%1 at %2x the rows, a row").arg(what).arg(parts[i]), perRow[i], "us", -1,
                       QStringLiteral("%1 rows in %2 ms; %3").arg(rows).arg(ms, 0, 'f', 1).arg(bench::RoundsNote(taken)));
            }  // rolled back
        }
        CallViewProc(form, proc);
        if (perRow[0] > 0)
            figure(QStringLiteral("%1 growth, a row 10x / 1x").arg(what), perRow[2] / perRow[0], "x", 1.5,
                   QStringLiteral("linear: about 1"));
    }

private:
    Options opt_;
};

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The program's own application object, set up as its main does.
    dl::Application app(argc, argv);
    dl::PrepareApplication(app);
    const double beforeStart = bench::ProcessAgeSeconds();
    const std::optional<Options> options = parse(QCoreApplication::arguments().mid(1));
    if (!options) {
        std::fprintf(stderr,
                     "usage: bench_speed <program folder> [--rounds N] [--tenfold | --catch-up]\n");
        return 2;
    }
    QTemporaryDir dir;
    if (!bench::PrepareProgramFolder(dir, options->folder))
        return 1;
    int boxes = 0;
    bench::AnswerBoxes(&boxes);
    SetOnlineProbe([] { return false; });
    // A modal window nobody answers is closed at once instead of waiting.
    Windows::SetModalGuard(true);

    Bench b(*options);
    const double setUp = bench::ProcessAgeSeconds() - beforeStart;
    QElapsedTimer t;
    t.start();
    if (StartProgram() != StartResult::Running || !frmMain::Instance()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    b.main = frmMain::Instance();
    while (!b.main->windowHandle() || !b.main->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Shown means painted; the views behind other tabs fill in the turns of
    // the event loop after this (see idle()).
    b.main->repaint();
    const double started = beforeStart * 1000 + t.nsecsElapsed() / 1e6;
    const double peak = bench::PeakResidentMiB();
    // The views behind other tabs have their first fill in the turns that
    // follow; none of those turns may keep the user waiting.
    const Bench::Turns firstFills = Bench::runCatchUp();
    std::printf("views loaded: %d; copying the data file took %.0f ms (not counted)\n",
                static_cast<int>(Windows::Count()) - 1, setUp * 1000);
    if (!options->catchUpOnly) {
        b.figure("start to main window shown, in-process", started, "ms", options->tenfold ? 2000 : 500);
        b.figure("peak resident memory of the start, in-process", peak, "MiB", -1, "ru_maxrss");
    }
    if (!options->tenfold)
        b.figure("after the start: longest event-loop turn until every view has had its first fill", firstFills.longest,
                 "ms", 50,
                 QStringLiteral("%1 turns; the first fills last %2 ms after the main window is shown")
                     .arg(firstFills.count)
                     .arg(firstFills.total, 0, 'f', 1));

    if (options->catchUpOnly)
        b.catchUp();
    else
        b.refreshAll();
    if (!options->tenfold && !options->catchUpOnly) {
        b.tabSwitches();
        b.catchUp();
        b.saveAction();
        b.tickDone();
        b.search();
        b.listFill(3, "frmAction", "SetActionList", "lvList");
        b.listFill(1, "frmHome", "SetNextAction", "lvNA");
    }
    std::printf("message boxes answered: %d; modal windows closed unanswered: %d\n", boxes,
                Windows::UnansweredModals());
    EndRun();
    return 0;
}
