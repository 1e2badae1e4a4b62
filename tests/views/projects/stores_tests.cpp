/*
 * Checks the action and project stores against a test database: rows go in through the add
 * helpers, the store functions load or change them, and the results are compared as ordered lists
 * of record numbers or read back with direct SQL. The action tests share one set of rows built
 * before each test, so the expected lists depend on those dates, orders and flags together.
 * Project tests start from rows of their own. Two plain text formatters are checked without a
 * database.
 */
#include "ViewsFixture.h"

#include "ActionStore.h"
#include "DlError.h"
#include "Preferences.h"
#include "ProjectStore.h"
#include "SharedState.h"

#include <map>

using namespace dl;
using namespace dl::projects;

namespace {

// Keeps the order of the loaded rows, so one comparison with a literal list checks both which rows
// came back and how they were sorted.
std::vector<qint32> numbersOf(const std::vector<ActionRow>& rows)
{
    std::vector<qint32> n;
    for (const auto& r : rows)
        n.push_back(r.NaNo);
    return n;
}

std::vector<qint32> numbersOf(const std::vector<ProjectRow>& rows)
{
    std::vector<qint32> n;
    for (const auto& r : rows)
        n.push_back(r.PrjNo);
    return n;
}

} // namespace

// Rows shared by the action tests. Adding or changing one here can shift the expected lists in
// several tests, since those name each row that passes a filter.
class ActionStoreTest : public ViewsFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run before the add helpers write their rows. The category comes
        // next because action 2 needs the number it returns.
        ViewsFixture::SetUp();
        work = addCategory("NA", "시험범주");
        addProject(1, "보통", "진행중");
        addProject(2, "보류", "보류중");
        // Private project holding action 7, which isn't marked private itself. Hiding private rows
        // must drop 7 through its project and 4 through its own flag.
        addProject(3, "비밀", "진행중", -1, 1);
        addAction({.no = 1, .title = "tomorrow", .date = day(1)});
        addAction({.no = 2, .title = "yesterday", .date = day(-1), .cat = work});
        addAction({.no = 3, .title = "undated", .date = ""});
        addAction({.no = 4, .title = "private", .date = day(0), .priv = 1});
        // Actions 5 and 6 belong to the project on hold. The open list leaves 5 out, while the
        // done list still shows 6.
        addAction({.no = 5, .title = "on hold open", .date = day(0), .prj = 2});
        addAction({.no = 6, .title = "on hold done", .date = day(-2), .done = 1, .prj = 2});
        addAction({.no = 7, .title = "of private project", .date = day(0), .prj = 3});
        // Its order value comes first; its time puts it after the untimed two.
        addAction({.no = 8, .title = "call", .date = day(-1), .place = 9, .start = "09:00", .order = 0});
        // Actions 9 and 10 sit on either side of the window for done actions: three days back is
        // still listed, four is not.
        addAction({.no = 9, .title = "done 3 days ago", .date = day(-3), .done = 1});
        addAction({.no = 10, .title = "done 4 days ago", .date = day(-4), .done = 1});
        addAction({.no = 11, .title = "same day earlier order", .date = day(-1), .order = 1});
        // Order value 2 puts this row ahead of action 3 among the undated ones, although its
        // number is higher.
        addAction({.no = 12, .title = "undated second", .date = "", .order = 2});
        addAction({.no = 13, .title = "project ok", .date = day(2), .prj = 1});
        // Done but dated tomorrow, so it stays out of the done list, which ends at today.
        addAction({.no = 14, .title = "done ahead of its date", .date = day(1), .done = 1});
    }
    qint32 work = 0;
};

TEST_F(ActionStoreTest, FiltersAndSwitchesChooseTheRows)
{
    // Designated initialisers set just the switch under test, and an empty filter means open
    // actions with private ones shown. In the first case, yesterday's rows come as 11, 2, 8: the
    // untimed 11 and 2 by order 1 and 2, then 8 at 09:00 despite its order 0.
    struct Case {
        const char* name;
        ActionFilter filter;
        std::vector<qint32> rows;
    } cases[] = {
        // dated by date, time, order; then undated by order
        {"all open, private shown", {}, {11, 2, 8, 4, 7, 1, 13, 12, 3}},
        {"all open, private hidden", {.privateHidden = true}, {11, 2, 8, 1, 13, 12, 3}},
        {"category", {.category = "시험범주"}, {2}},
        {"범주없음", {.category = "범주없음"}, {11, 8, 4, 7, 1, 13, 12, 3}},
        {"context @전화", {.context = "@전화"}, {8}},
        {"unknown category matches nothing", {.category = "없는이름"}, {}},
        {"done in the last three days", {.done = true}, {9, 6}},
    };
    // The case name is printed on failure, because the line number is the same for the whole
    // table.
    for (const Case& c : cases)
        EXPECT_EQ(numbersOf(LoadActionList(c.filter, today())), c.rows) << c.name;
}

TEST_F(ActionStoreTest, ProjectActionsOrderAndSwitch)
{
    // Order and time disagree on purpose: 20 starts at 08:00 with order 5, 21 at 18:00 with order
    // 4. The project list puts 21 first, so here order decides within a day and time does not,
    // unlike in the main action list.
    addAction({.no = 20, .title = "b", .date = day(0), .prj = 1, .start = "08:00", .order = 5});
    addAction({.no = 21, .title = "a", .date = day(0), .prj = 1, .start = "18:00", .order = 4});
    addAction({.no = 22, .title = "u", .date = "", .prj = 1});
    addAction({.no = 23, .title = "d", .date = day(-1), .done = 1, .prj = 1});
    addAction({.no = 24, .title = "p", .date = day(-1), .prj = 1, .priv = 1});
    // Undated 22 leads here, whereas the main list puts undated actions last. Yesterday's 23 and
    // 24 follow, then today's 21 and 20, then 13 from two days ahead.
    EXPECT_EQ(numbersOf(LoadProjectActions(1, true, false)), (std::vector<qint32>{22, 23, 24, 21, 20, 13}));
    // With both switches flipped, done 23 and private 24 disappear and the rest keep their order.
    EXPECT_EQ(numbersOf(LoadProjectActions(1, false, true)), (std::vector<qint32>{22, 21, 20, 13}));
}

TEST_F(ActionStoreTest, MoveToTodayAndOrderSwapWriteAllOrNothing)
{
    MoveActionsToToday({2, 3}, today());
    EXPECT_EQ(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", 3), day(0));
    // Action 3 had no date, so the move must also set its dated flag along with the date itself.
    EXPECT_EQ(field("SELECT NaDatedChk FROM TNextActionTable WHERE NaNo = ?1", 3), 1);
    EXPECT_EQ(text("SELECT NaStartTime FROM TNextActionTable WHERE NaNo = ?1", 8), "09:00");

    // One action gone: nothing of the walk is written.
    EXPECT_THROW(MoveActionsToToday({1, 999}, today()), DlError);
    // Action 1 stands before the missing 999 in the list, so a write made on the way would show
    // here as today's date instead of tomorrow's.
    EXPECT_EQ(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", 1), day(1));

    // Action 2 starts with order 2 and action 11 with order 1, so the two values trade places.
    SwapActionOrder(2, 11);
    EXPECT_EQ(field("SELECT NaOrder FROM TNextActionTable WHERE NaNo = ?1", 2), 1);
    EXPECT_EQ(field("SELECT NaOrder FROM TNextActionTable WHERE NaNo = ?1", 11), 2);
    EXPECT_THROW(SwapActionOrder(2, 999), DlError);
    // Still 1 from the first swap: the failed one with 999 left the existing partner as it was.
    EXPECT_EQ(field("SELECT NaOrder FROM TNextActionTable WHERE NaNo = ?1", 2), 1);
}

// The lists read only whether an action has a memo; one action read for the
// detail panel brings the memo itself.
TEST_F(ActionStoreTest, ListsTellWhetherThereIsAMemoAndOneActionBringsIt)
{
    DB().Execute("UPDATE TNextActionTable SET NaMemo = '메모' WHERE NaNo = 1");
    DB().Execute("UPDATE TNextActionTable SET NaMemo = NULL WHERE NaNo = 3");
    // A single space counts as a memo, while NULL does not. The flag depends on whether text is
    // stored, not on whether it looks blank.
    DB().Execute("UPDATE TNextActionTable SET NaMemo = ' ' WHERE NaNo = 13");
    std::map<qint32, bool> hasMemo;
    for (const ActionRow& r : LoadActionList({}, today())) {
        hasMemo[r.NaNo] = r.NaHasMemo;
        EXPECT_TRUE(r.NaMemo.isEmpty()) << r.NaNo;
    }
    EXPECT_EQ(hasMemo, (std::map<qint32, bool>{{1, true}, {2, false}, {3, false}, {4, false}, {7, false},
                                              {8, false}, {11, false}, {12, false}, {13, true}}));
    const auto ofProject = LoadProjectActions(1, true, false);
    // An assertion that stops the test, since the next line indexes the first row. Project 1 has
    // just action 13 here, the one with the one-space memo.
    ASSERT_EQ(ofProject.size(), 1u);
    EXPECT_TRUE(ofProject[0].NaHasMemo);
    const auto one = LoadAction(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->NaMemo, "메모");
    EXPECT_TRUE(one->NaHasMemo);
    EXPECT_FALSE(LoadAction(3)->NaHasMemo);
}

TEST(ListTextTest, TimesAndDatesAsTheListsShowThem)
{
    // The flag chooses the 24-hour form. In the 12-hour form midnight and noon are the edge cases:
    // 00:30 becomes 12:30 am, and 12:05 keeps its hour and turns pm. Empty text stays empty in
    // both formatters.
    EXPECT_EQ(FormatListTime("14:00", false), "02:00 pm");
    EXPECT_EQ(FormatListTime("00:30", false), "12:30 am");
    EXPECT_EQ(FormatListTime("12:05", false), "12:05 pm");
    EXPECT_EQ(FormatListTime("14:00", true), "14:00");
    EXPECT_EQ(FormatListTime("", false), "");
    EXPECT_EQ(ShortDate("2024-05-15"), "24-05-15");
    EXPECT_EQ(ShortDate(""), "");
}

class ProjectStoreTest : public ViewsFixture {};

TEST_F(ProjectStoreTest, SortsFiltersAndPrivateProjects)
{
    const qint32 work = addCategory("NA", "시험범주");
    // Number, title and order value each give a different sequence, so a sort by the wrong column
    // can't pass by chance. Project 1, for example, has the third title and order value 3, but
    // comes last by status.
    addProject(1, "다", "대기중", -1, 0, 21, 3);
    addProject(2, "가", "진행중", -1, 0, work, 2);
    addProject(3, "나", "보류중", -1, 0, 21, 1);
    addProject(4, "라", "진행중", -1, 0, 21, 4, "2023-01-01");
    addProject(5, "마", "완료", -1, 0, 21, 5);
    addProject(6, "바", "진행중", -1, 1, 21, 0);
    struct Case {
        const char* name;
        bool done;
        QString cat, sort;
        bool hidden;
        std::vector<qint32> rows;
    } cases[] = {
        {"status", false, "모두", "상태", false, {6, 2, 4, 3, 1}},
        {"title", false, "모두", "제목", false, {2, 3, 1, 4, 6}},
        {"manual", false, "모두", "사용자정의", false, {6, 3, 2, 1, 4}},
        {"private hidden", false, "모두", "사용자정의", true, {3, 2, 1, 4}},
        {"category", false, "시험범주", "상태", false, {2}},
        {"category 범주없음", false, "범주없음", "사용자정의", true, {3, 1, 4}},
        {"completed only", true, "모두", "상태", false, {5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbersOf(LoadProjects(c.done, c.cat, c.sort, c.hidden)), c.rows) << c.name;
    // An unknown sort name is an error and does not fall back to some default order.
    EXPECT_THROW(LoadProjects(false, "모두", "엉뚱한정렬", false), DlError);
}

TEST_F(ProjectStoreTest, StatusCommandsKeepOrReplaceTheStoredColour)
{
    // The expected colours below are these four values, so they are fixed here instead of relying
    // on the preference defaults.
    Pref.PrjClrIng = 0;
    Pref.PrjClrWait = 192;
    Pref.PrjClrII = 16711680;
    Pref.PrjClrFinish = 8421504;
    // A stored colour is replaced in two situations: the project becomes finished, or the colour
    // equals the preference colour of the status it leaves. Waiting with 192 put on hold thus
    // turns to 16711680, while 255 matches no status colour and survives, and -1 stays -1 unless
    // the project is finished.
    struct Case {
        const char* name;
        QString from;
        qint64 color;
        QString to;
        bool written;
        qint64 colorAfter;
    } cases[] = {
        {"status colour kept -1", "진행중", -1, "대기중", true, -1},
        {"own colour survives", "진행중", 255, "보류중", true, 255},
        {"finished always takes its colour", "진행중", 255, "완료", true, 8421504},
        {"-1 finished", "대기중", -1, "완료", true, 8421504},
        {"finished colour follows back", "완료", 8421504, "진행중", true, 0},
        {"old status colour follows", "대기중", 192, "보류중", true, 16711680},
        {"same status writes nothing", "대기중", 255, "대기중", false, 255},
    };
    qint32 no = 1;
    for (const Case& c : cases) {
        addProject(no, "p", c.from, c.color);
        // The return value tells whether anything was written; setting the status a project
        // already has gives false.
        EXPECT_EQ(SetProjectStatus(no, c.to), c.written) << c.name;
        EXPECT_EQ(text("SELECT PrjStatus FROM TProjectTable WHERE PrjNo = ?1", no), c.to) << c.name;
        EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", no), c.colorAfter) << c.name;
        // Each case gets a project of its own, so no colour left by an earlier case can affect the
        // next.
        ++no;
    }
    EXPECT_THROW(SetProjectStatus(999, "완료"), DlError);
    EXPECT_THROW(SetProjectColor(999, 5), DlError);
}

TEST_F(ProjectStoreTest, DeletingAProjectTakesItsActionsAlong)
{
    addProject(1, "p", "진행중");
    addProject(2, "q", "진행중");
    addAction({.no = 1, .title = "a", .date = day(0), .prj = 1});
    // An undated action as well as a dated one, so the delete is shown to go by project link and
    // not by what a dated list would hold.
    addAction({.no = 2, .title = "b", .date = "", .prj = 1});
    addAction({.no = 3, .title = "c", .date = day(0), .prj = 2});
    DeleteProjectWithActions(1);
    EXPECT_EQ(field("SELECT COUNT(*) FROM TProjectTable WHERE PrjNo = ?1", 1), 0);
    EXPECT_EQ(field("SELECT COUNT(*) FROM TNextActionTable WHERE NaPrjLinkNo = ?1", 1), 0);
    // The action of the other project must survive.
    EXPECT_EQ(field("SELECT COUNT(*) FROM TNextActionTable WHERE NaPrjLinkNo = ?1", 2), 1);
}
