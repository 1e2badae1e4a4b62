/*
 * Exercises the code that keeps the lists of several views in step with the stored actions:
 * removing or selecting a row by key, refreshing the views, and completing an action. FakeViews
 * registers recording callbacks for the view procedures, so a test can read the calls and their
 * order from one string list, often compared with kAllSteps. ShownViews adds real pages in a
 * stack, where the steps of a page behind another wait until it is shown or reached. The view
 * registry and the clock outlive a single test, so destructors and TearDown undo what was set.
 */
#include "StoreFixture.h"

#include "Clock.h"
#include "DataFile.h"
#include "ListRows.h"
#include "SharedState.h"
#include "UpdateLists.h"
#include "ViewRegistry.h"
#include "Windows.h"

#include <QHash>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>

#include <memory>
#include <vector>

using namespace dl;

namespace {

// A list with rows keyed as given; `current` names the current row's key.
std::unique_ptr<QTreeWidget> makeList(const QStringList& keys, const QString& current = {})
{
    auto lv = std::make_unique<QTreeWidget>();
    for (const QString& k : keys) {
        // Constructing the item with the list as its parent appends it and makes the list its
        // owner.
        auto* row = new QTreeWidgetItem(lv.get(), QStringList{k});
        SetRowKey(row, k);
    }
    if (!current.isEmpty())
        SetCurrentRowQuietly(lv.get(), FindRowByKey(lv.get(), current));
    return lv;
}

QStringList keysOf(const QTreeWidget* lv)
{
    QStringList keys;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        keys << RowKey(lv->topLevelItem(i));
    return keys;
}

QString selectedKey(const QTreeWidget* lv)
{
    const auto sel = lv->selectedItems();
    // No selection gives a null QString, which compares equal to the "" used in the expectations.
    return sel.isEmpty() ? QString() : RowKey(sel.first());
}

// Every procedure the refresh may call, recording the calls in order.
struct FakeViews {
    QStringList calls;
    const QStringList forms{"frmHome", "frmWeek", "frmAction", "frmProject", "frmJournal", "frmCont"};
    FakeViews()
    {
        const std::vector<std::pair<QString, QString>> procs = {
            {"frmHome", "SetTimedNextAction"}, {"frmHome", "SetNextAction"},     {"frmHome", "SetWaitingFor"},
            {"frmHome", "SetLinkedPrjList"},   {"frmWeek", "SetAllWeekGrid"},    {"frmWeek", "SetLinkedPrjList"},
            {"frmAction", "SetActionList"},    {"frmAction", "SetActionDetail"}, {"frmProject", "SetActionList"},
            {"frmProject", "SetActionDetail"}, {"frmJournal", "SetActList"},     {"frmCont", "SetContHistory"},
        };
        // The callbacks capture this, so the object must stay in place until its destructor has
        // unregistered the forms. The form and procedure names are copied into each callback
        // because procs is gone once the constructor returns.
        for (const auto& [form, proc] : procs)
            RegisterViewProc(form, proc, [this, f = form, p = proc] { calls << f + "." + p; });
    }
    ~FakeViews()
    {
        for (const QString& f : forms)
            UnregisterView(f);
    }
};

// The order expected of a full refresh. Tests compare the whole list, so a step that moves fails
// just like one that is missing.
const QStringList kAllSteps = {
    "frmHome.SetTimedNextAction", "frmHome.SetNextAction",     "frmHome.SetWaitingFor",
    "frmHome.SetLinkedPrjList",   "frmWeek.SetAllWeekGrid",    "frmWeek.SetLinkedPrjList",
    "frmAction.SetActionList",    "frmAction.SetActionDetail", "frmProject.SetActionList",
    "frmProject.SetActionDetail", "frmJournal.SetActList",     "frmCont.SetContHistory",
};

// Works on its own copy and keeps the order of what is left, so the result can still be compared
// with recorded calls.
QStringList without(QStringList all, const QStringList& gone)
{
    for (const QString& g : gone)
        all.removeAll(g);
    return all;
}

} // namespace

// Each case builds a fresh list, removes one key and checks both the remaining rows and the
// selection. Removing the current row moves the selection to the row after it, or to the one above
// if it was last.
TEST(ListRows, RemovingARowKeepsACurrentRow)
{
    struct Case {
        QStringList keys;
        QString current;
        QString removed;
        QStringList left;
        QString selected;
    } cases[] = {
        {{"ID1", "ID2", "ID3"}, "ID3", "ID3", {"ID1", "ID2"}, "ID2"},  // last row: the row above
        {{"ID1", "ID2", "ID3"}, "ID2", "ID2", {"ID1", "ID3"}, "ID3"},  // middle: the row that followed
        {{"ID1", "ID2", "ID3"}, "ID1", "ID3", {"ID1", "ID2"}, "ID1"},  // another row: it stays
        {{"ID1"}, "ID1", "ID1", {}, ""},                                // the only row: nothing selected
        {{"CI27", "ID27"}, "CI27", "ID27", {"CI27"}, "CI27"},          // same number, other kind
        {{"ID1", "ID2"}, "ID1", "ID9", {"ID1", "ID2"}, "ID1"},         // no match: untouched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.join(',').toStdString() + " -" + c.removed.toStdString());
        auto lv = makeList(c.keys, c.current);
        // The return value tells whether the key was found: ID9 is not in its list, so false is
        // expected there.
        EXPECT_EQ(RemoveRowByKey(lv.get(), c.removed), c.keys.contains(c.removed));
        EXPECT_EQ(keysOf(lv.get()), c.left);
        EXPECT_EQ(selectedKey(lv.get()), c.selected);
    }
    // The letters carry the kind and are dropped here, so the number alone does not identify a
    // row.
    EXPECT_EQ(KeyNumber("ID27"), 27);
    EXPECT_EQ(KeyNumber("CI3"), 3);
}

// Removing an action takes its row out of the registered lists directly, so no list procedure is
// expected among the calls, just the detail, journal and contact steps.
TEST(UpdateLists, RemoveActionRewritesCountsAndLeavesOtherKindsAlone)
{
    FakeViews views;
    auto tna = makeList({"CI27", "ID27", "NCS4"}, "ID27");
    auto na = makeList({"ID27"}, "ID27");
    auto wf = makeList({"ID5"});
    auto week2 = makeList({"ID27"});
    auto week5 = makeList({"ID27"});  // not searched once an earlier day list held the row
    auto act = makeList({"ID26", "ID27", "ID28"}, "ID27");
    QLabel lblTNA, lblNA, lblWF("unchanged"), lblCount;
    RegisterViewList("frmHome", "lvTNA", tna.get(), &lblTNA);
    RegisterViewList("frmHome", "lvNA", na.get(), &lblNA);
    RegisterViewList("frmHome", "lvWF", wf.get(), &lblWF);
    RegisterViewList("frmWeek", "lvWeek(2)", week2.get());
    RegisterViewList("frmWeek", "lvWeek(5)", week5.get());
    RegisterViewList("frmAction", "lvList", act.get(), &lblCount);

    RemoveActionFromViews(27);
    EXPECT_EQ(keysOf(tna.get()), (QStringList{"CI27", "NCS4"}));
    // The count covers the remaining rows of any kind: ID27 goes, CI27 and NCS4 stay, which makes
    // 2.
    EXPECT_EQ(lblTNA.text(), " 시간이 있는 다음행동 ( 2 )");
    EXPECT_EQ(lblNA.text(), " 다음행동 ( 0 )");
    // lvWF holds only ID5, so nothing is removed from it and its caption is not rewritten.
    EXPECT_EQ(lblWF.text(), "unchanged");
    EXPECT_TRUE(keysOf(week2.get()).isEmpty());
    EXPECT_EQ(keysOf(week5.get()), QStringList{"ID27"});
    // ID27 was the current row, so the selection passes to the row that followed it.
    EXPECT_EQ(selectedKey(act.get()), "ID28");
    EXPECT_EQ(lblCount.text(), "( 2 )");
    EXPECT_EQ(views.calls, (QStringList{"frmAction.SetActionDetail", "frmProject.SetActionDetail",
                                        "frmJournal.SetActList", "frmCont.SetContHistory"}));
}

// Unlike an action, whose search stops at the first day list holding it, a CI row is removed from
// both day lists here. ID27 has the same number but is another kind and stays.
TEST(UpdateLists, RemoveCalInfoSearchesEveryDayList)
{
    FakeViews views;
    auto tna = makeList({"CI27", "ID27"});
    QLabel lblTNA("caption");
    auto day1 = makeList({"CI27"});
    auto day4 = makeList({"ID27", "CI27"});
    RegisterViewList("frmHome", "lvTNA", tna.get(), &lblTNA);
    RegisterViewList("frmWeek", "lvWeek(1)", day1.get());
    RegisterViewList("frmWeek", "lvWeek(4)", day4.get());
    RemoveCalInfoFromViews(27);
    EXPECT_EQ(keysOf(tna.get()), QStringList{"ID27"});
    // The home list lost a row, yet its caption is left as it was.
    EXPECT_EQ(lblTNA.text(), "caption");
    EXPECT_TRUE(keysOf(day1.get()).isEmpty());
    EXPECT_EQ(keysOf(day4.get()), QStringList{"ID27"});
    EXPECT_EQ(views.calls, QStringList{"frmJournal.SetActList"});
}

TEST(UpdateLists, RefreshReachesOnlyLoadedViewsInOrder)
{
    {
        // The inner block ends the life of the fakes, whose destructor empties the registry of
        // these forms before the second refresh.
        FakeViews views;
        RefreshAllViews();
        EXPECT_EQ(views.calls, kAllSteps);
    }
    // Nothing loaded: nothing to do, and no failure.
    EXPECT_NO_THROW(RefreshAllViews());
}

// A shown main window whose stack holds the home, week and action views,
// with the home view in front.
struct ShownViews {
    std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
    // The window owns the stack, and through it the pages and the action list, so none of them is
    // deleted by hand.
    QStackedWidget* stack = new QStackedWidget(main.get());
    QHash<QString, QWidget*> pages;
    QTreeWidget* actionList = nullptr;
    ShownViews()
    {
        // A stacked widget shows the first page added to it, so frmHome has to lead this list.
        for (const char* form : {"frmHome", "frmWeek", "frmAction"}) {
            auto* page = new QWidget(stack);
            page->setObjectName(form);
            stack->addWidget(page);
            Windows::Load(page);
            pages.insert(form, page);
        }
        actionList = new QTreeWidget(pages["frmAction"]);
        RegisterViewList("frmAction", "lvList", actionList);
        main->show();
    }
    ~ShownViews()
    {
        // This runs before the members are destroyed, so the pages still exist while they are
        // unloaded.
        for (QWidget* page : std::as_const(pages))
            Windows::Unload(page);
    }
};

// The store fixture matters here because waiting steps run only while a data file is open.
class WaitingViewsTest : public StoreFixture {};

TEST_F(WaitingViewsTest, ViewsBehindOtherTabsRebuildBeforeAnythingReachesThem)
{
    FakeViews views;
    ShownViews shown;
    // The steps of the two loaded pages that are not in front. Project, journal and contact have
    // no page in the stack, and their steps run at once.
    const QStringList behind = {"frmWeek.SetAllWeekGrid", "frmWeek.SetLinkedPrjList", "frmAction.SetActionList",
                                "frmAction.SetActionDetail"};
    RefreshAllViews();
    RefreshAllViews();
    // Each refresh runs 12 - 4 = 8 steps straight away, and the four left out are absent both
    // times.
    EXPECT_EQ(views.calls, without(kAllSteps, behind) + without(kAllSteps, behind));

    // Reaching a list of a waiting view rebuilds it first, once.
    views.calls.clear();
    // Two refreshes have asked for these steps by now, but they run once each.
    EXPECT_EQ(ViewList("frmAction", "lvList"), shown.actionList);
    EXPECT_EQ(views.calls, (QStringList{"frmAction.SetActionList", "frmAction.SetActionDetail"}));

    // Showing a waiting view rebuilds it before it paints.
    views.calls.clear();
    shown.stack->setCurrentWidget(shown.pages["frmWeek"]);
    EXPECT_EQ(views.calls, (QStringList{"frmWeek.SetAllWeekGrid", "frmWeek.SetLinkedPrjList"}));

    // Another procedure of a waiting view runs after what waits; one that
    // waits runs once, in its place.
    views.calls.clear();
    // The week page is in front now, so this refresh leaves the home and action steps waiting.
    RefreshAllViews();
    views.calls.clear();
    CallViewProc("frmAction", "SetActionList");
    EXPECT_EQ(views.calls, (QStringList{"frmAction.SetActionList", "frmAction.SetActionDetail"}));

    // A view that goes away forgets what waited for it.
    RefreshAllViews();
    views.calls.clear();
    UnregisterView("frmAction");
    // The page itself still exists and is shown; only its registration is gone, and the waiting
    // steps with it.
    shown.stack->setCurrentWidget(shown.pages["frmAction"]);
    EXPECT_EQ(views.calls, QStringList{});
    // Home was behind during the last two refreshes, and its four steps still run just once.
    shown.stack->setCurrentWidget(shown.pages["frmHome"]);
    EXPECT_EQ(views.calls, (QStringList{"frmHome.SetTimedNextAction", "frmHome.SetNextAction", "frmHome.SetWaitingFor",
                                        "frmHome.SetLinkedPrjList"}));

    // With the main window hidden, nothing waits.
    shown.stack->setCurrentWidget(shown.pages["frmWeek"]);
    shown.main->hide();
    views.calls.clear();
    RefreshAllViews();
    // The home steps run although that page is behind. The two action steps are missing because
    // frmAction was unregistered above.
    EXPECT_EQ(views.calls, without(kAllSteps, {"frmAction.SetActionList", "frmAction.SetActionDetail"}));
}

// An object of a view's own class, with no meta-object of its own, that keeps
// the view's name.
struct NamedHelper : QObject {
    // Q_OBJECT is left out on purpose: without it Qt's type lookup sees a plain QObject and cannot
    // tell this class from another that also lacks it.
    NamedHelper(QObject* parent, const QString& form) : QObject(parent), form(form) {}
    QString form;
};

TEST_F(WaitingViewsTest, AViewsOtherChildrenNeverPassForWhatRebuildsItWhenShown)
{
    FakeViews views;
    ShownViews shown;
    QWidget* week = shown.pages["frmWeek"];
    // Both children are in place before the refresh, so a lookup among the page's children that
    // mistook one of them for its own object would lose the rebuild.
    new QTreeWidget(week);
    new NamedHelper(week, "frmWeek");
    RefreshAllViews();
    views.calls.clear();
    shown.stack->setCurrentWidget(week);
    EXPECT_EQ(views.calls, (QStringList{"frmWeek.SetAllWeekGrid", "frmWeek.SetLinkedPrjList"}));
}

// Steps that cannot run for want of a data file are kept, not dropped, and run at the next
// occasion after it is open again.
TEST_F(WaitingViewsTest, WithoutADataFileTheRebuildWaitsForIt)
{
    FakeViews views;
    ShownViews shown;
    RefreshAllViews();
    CloseDataFile();
    views.calls.clear();
    shown.stack->setCurrentWidget(shown.pages["frmWeek"]);  // the run ending: nothing to read from
    EXPECT_EQ(views.calls, QStringList{});
    OpenDataFileOrThrow();
    EXPECT_NE(ViewList("frmAction", "lvList"), nullptr);
    EXPECT_EQ(views.calls, (QStringList{"frmAction.SetActionList", "frmAction.SetActionDetail"}));
    // Opening the file did not rebuild the week page, which was already in front. Leaving it and
    // coming back shows it again, and that runs its steps. The calls were not cleared, so the
    // action steps still lead the list.
    shown.stack->setCurrentWidget(shown.pages["frmHome"]);
    shown.stack->setCurrentWidget(shown.pages["frmWeek"]);
    EXPECT_EQ(views.calls, (QStringList{"frmAction.SetActionList", "frmAction.SetActionDetail",
                                        "frmWeek.SetAllWeekGrid", "frmWeek.SetLinkedPrjList"}));
}

TEST(UpdateLists, SelectItemInViewTakesTheFirstListHoldingTheAction)
{
    // CI27 shares the number but not the kind, so the search for action 27 must pass over this
    // list and stop at lvNA, before reaching lvActByPrj.
    auto tna = makeList({"CI27", "ID3"});
    auto na = makeList({"ID1", "ID27"}, "ID1");
    auto byPrj = makeList({"ID27"});
    RegisterViewList("frmHome", "lvTNA", tna.get());
    RegisterViewList("frmHome", "lvNA", na.get());
    RegisterViewList("frmHome", "lvActByPrj", byPrj.get());
    CurView = kViewHome;
    SelectItemInView(27);
    EXPECT_EQ(selectedKey(tna.get()), "");
    EXPECT_EQ(selectedKey(na.get()), "ID27");
    EXPECT_EQ(RowKey(na->currentItem()), "ID27");
    EXPECT_EQ(selectedKey(byPrj.get()), "");
    SelectItemInView(99);  // no row: nothing changes
    EXPECT_EQ(selectedKey(na.get()), "ID27");
    // With the memo view current the home lists are not searched, so ID3 stays unselected although
    // lvTNA holds it.
    CurView = kViewMemo;
    SelectItemInView(3);
    EXPECT_EQ(selectedKey(tna.get()), "");
    // No FakeViews cleans up in this test, so the form is unregistered by hand while its lists
    // still exist.
    UnregisterView("frmHome");
}

// Supplies two open actions, number 1 without a date and number 2 dated 2026-12-01, and a fixed
// clock, so that "today" is a known date in the expectations.
class SetActionDoneTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        SetClockForTests(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle, NaDatedChk, NaStartDueDate, NaCompleteChk) "
                     "VALUES (1, 'undated', 0, '', 0), (2, 'dated', 1, '2026-12-01', 0)");
    }
    void TearDown() override
    {
        // Replaces the fixed time so that it does not carry over into later tests.
        SetClockForTests(QDateTime());
        StoreFixture::TearDown();
    }
    QString field(int no, const char* name)
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text, while the
        // action number is bound to ?1.
        return DB().OpenRecordset(QStringLiteral("SELECT %1 FROM TNextActionTable WHERE NaNo = ?1").arg(name), {no})
            .Field(0)
            .toString();
    }
};

TEST_F(SetActionDoneTest, CompletingAnUndatedActionDatesItTodayAndRefreshesAll)
{
    FakeViews views;
    CurView = kViewAction;
    SetActionDone(1, true);
    EXPECT_EQ(field(1, "NaCompleteChk"), "1");
    EXPECT_EQ(field(1, "NaDatedChk"), "1");
    EXPECT_EQ(field(1, "NaStartDueDate"), "2026-12-17");
    // Giving the action a date brings in the full refresh, including the list of the view in
    // front.
    EXPECT_EQ(views.calls, kAllSteps);
    // Opened again it keeps the date it was given.
    views.calls.clear();
    // The action has a date by now, so the list in front, frmAction.SetActionList, is left out
    // this time.
    SetActionDone(1, false);
    EXPECT_EQ(field(1, "NaCompleteChk"), "0");
    EXPECT_EQ(field(1, "NaStartDueDate"), "2026-12-17");
    EXPECT_EQ(views.calls, without(kAllSteps, {"frmAction.SetActionList"}));
}

// Before nine in the morning in Seoul the date in UTC is still yesterday's:
// the action takes the user's own date.
TEST_F(SetActionDoneTest, AnActionCompletedEarlyInTheMorningIsDatedWithTheLocalDay)
{
    // Seoul is nine hours ahead of UTC, so 8:30 on the 17th there is 23:30 on the 16th in UTC.
    SetClockForTests(QDateTime(QDate(2026, 12, 17), QTime(8, 30)));
    SetActionDone(1, true);
    EXPECT_EQ(field(1, "NaStartDueDate"), "2026-12-17");
}

// An action that already has a date keeps it, and the refresh depends on CurView. Home leaves out
// three of its four steps, so 12 - 3 = 9 run, while the contact and memo views expect no calls.
TEST_F(SetActionDoneTest, DatedActionLeavesOutTheListInFront)
{
    struct Case {
        int view;
        QStringList expected;
    } cases[] = {
        {kViewHome, without(kAllSteps, {"frmHome.SetTimedNextAction", "frmHome.SetNextAction", "frmHome.SetWaitingFor"})},
        {kViewProject, without(kAllSteps, {"frmProject.SetActionList"})},
        {kViewWeek, without(kAllSteps, {"frmWeek.SetAllWeekGrid"})},
        {kViewAction, without(kAllSteps, {"frmAction.SetActionList"})},
        {kViewContact, {}},
        {kViewMemo, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        // New fakes in each pass start with an empty call list and are unregistered before the
        // next pass.
        FakeViews views;
        CurView = c.view;
        // From the second case on the action is already complete, and the same calls are expected
        // all the same.
        SetActionDone(2, true);
        EXPECT_EQ(field(2, "NaStartDueDate"), "2026-12-01");
        EXPECT_EQ(views.calls, c.expected);
    }
}

// The fixture inserts actions 1 and 2 only, so 99 matches no row, and the error has to come before
// any view is called.
TEST_F(SetActionDoneTest, MissingActionFailsWithoutRebuilding)
{
    FakeViews views;
    EXPECT_THROW(SetActionDone(99, true), DlError);
    EXPECT_TRUE(views.calls.isEmpty());
}
