// The home view's queries, without widgets.

#include "HomeData.h"
#include "HomeRows.h"
#include "HomeStore.h"

#include "DlError.h"

using namespace dl::home;

namespace {

using Sections = std::vector<ActionSection>;

// The action numbers of every section, in order, with a "|" between sections.
QString numbers(const Sections& sections)
{
    // An empty section still adds an empty part and so keeps its separator: "|4" means nothing in
    // the first section and action 4 in the second, and "||" means three empty sections.
    QStringList parts;
    for (const auto& s : sections) {
        QStringList ns;
        for (const auto& a : s.rows)
            ns << QString::number(a.NaNo);
        parts << ns.join(',');
    }
    return parts.join('|');
}

class HomeStoreTest : public HomeFixture {};

} // namespace

TEST_F(HomeStoreTest, TimedActionsByDayAndContext)
{
    AddAct({1, "지난 미완료", day(-3), 0, 1});
    AddAct({2, "지난 완료", day(-1), 1, 1});
    AddAct({3, "오늘 늦게", day(0), 0, 1, 17, 0, 0, "15:00"});
    AddAct({4, "오늘 일찍", day(0), 1, 1, 9, 0, 0, "08:00"});
    AddAct({5, "모레", day(2), 0, 1});
    AddAct({6, "글피", day(3), 0, 1});
    // Place 30 is the waiting-for context, so this action is missing from every result below
    // although it is timed and dated today. Action 8 is missing because it has no time.
    AddAct({7, "대기", day(0), 0, 1, 30});
    AddAct({8, "시간 없음", day(0), 0, 0});

    const ContextFilter all;
    const ContextFilter phone{false, 9};
    // On today the open past actions come first, then today's and the days ahead by date and time:
    // 4 at 08:00 precedes 3 at 15:00 although 4 is done. Two days ahead reach action 5 on 05-17
    // but not 6 on 05-18. Another chosen day ignores the look-ahead and gives that day alone, done
    // actions included, so 05-17 yields just 5.
    struct Case {
        QDate chosen;
        int ahead;
        ContextFilter ctx;
        QString expected;
    } cases[] = {
        {today(), 2, all, "1|4,3,5"},
        {today(), 0, all, "1|4,3"},
        {today(), 2, phone, "|4"},
        {today().addDays(-1), 2, all, "2"},
        {today().addDays(2), 2, all, "5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbers(TimedActions(c.chosen, today(), c.ahead, c.ctx)), c.expected) << c.chosen.toString().toStdString();
}

TEST_F(HomeStoreTest, NextActionSectionsOnTodayAndOtherDays)
{
    AddAct({1, "지난 미완료", day(-2)});
    AddAct({2, "지난 완료", day(-2), 1});
    AddAct({3, "오늘 완료", day(0), 1});
    AddAct({4, "오늘 미완료", day(0)});
    AddAct({5, "내일", day(1)});
    AddAct({6, "날짜없음 완료", "", 1});
    AddAct({7, "날짜없음", ""});
    AddAct({8, "대기", day(0), 0, 0, 30});
    AddAct({9, "시간", day(0), 0, 1});

    // In the middle section being open outranks the date, so tomorrow's open 5 stands before
    // today's done 3. The undated section follows the same rule with 7 before 6. The done past
    // action 2, the waiting-for 8 and the timed 9 stay out.
    EXPECT_EQ(numbers(NextActions(today(), today(), 2, true, {})), "1|4,5,3|7,6");
    // With no days ahead action 5 drops out, and with false for the undated ones their section is
    // gone altogether rather than empty, hence a single separator.
    EXPECT_EQ(numbers(NextActions(today(), today(), 0, false, {})), "1|4,3");
    // Another day gives one section without separators, where the done action 2 is listed after
    // the open one.
    EXPECT_EQ(numbers(NextActions(today().addDays(-2), today(), 2, true, {})), "1,2");
    const auto sections = NextActions(today(), today(), 2, true, {});
    // The undated flag is what tells the last section from the dated ones.
    EXPECT_TRUE(sections.back().undated);
    EXPECT_FALSE(sections.front().undated);
    // A context that no row carries takes only the actions of context 0.
    EXPECT_EQ(numbers(NextActions(today(), today(), 2, true, ContextFromText("@없는곳"))), "||");
}

TEST_F(HomeStoreTest, WaitingForTodayAndDayModes)
{
    // A open yesterday, B done today, C open in 3 days, D open in 4 days,
    // E open undated, F done undated, G done yesterday.
    AddAct({1, "A", day(-1), 0, 0, 30});
    AddAct({2, "B", day(0), 1, 0, 30});
    AddAct({3, "C", day(3), 0, 0, 30});
    AddAct({4, "D", day(4), 0, 0, 30});
    AddAct({5, "E", "", 0, 0, 30});
    AddAct({6, "F", "", 1, 0, 30});
    AddAct({7, "G", day(-1), 1, 0, 30});
    // The default place 17 keeps this one out of every waiting-for result.
    AddAct({8, "다른 환경", day(0)});
    // Three days ahead end on 05-18, so C is the last one in and D on 05-19 is out. Done items are
    // kept for today (B) but not among the past (G) or undated (F).
    EXPECT_EQ(numbers(WaitingFor(today(), today(), 3)), "1|2,3|5");
    EXPECT_EQ(numbers(WaitingFor(today().addDays(-1), today(), 3)), "1,7");
    // C and D are still to come here, but the look-ahead counts only when the chosen day is today.
    EXPECT_EQ(numbers(WaitingFor(today().addDays(1), today(), 3)), "");
}

// Another day's waiting-for actions: the open ones first, whatever their
// manual order says.
TEST_F(HomeStoreTest, WaitingForOfAnotherDayListsOpenBeforeDone)
{
    AddAct({1, "먼저 끝냄", day(-1), 1, 0, 30, 0, 0, {}, 0, 1});
    AddAct({2, "아직", day(-1), 0, 0, 30, 0, 0, {}, 0, 9});
    // Sorting by the manual order alone, 1 against 9, would give "1,2".
    EXPECT_EQ(numbers(WaitingFor(today().addDays(-1), today(), 3)), "2,1");
}

TEST_F(HomeStoreTest, ReviewItemsByDateThenTitle)
{
    AddReview(1, "지난달", today().addMonths(-1).toString("yyyy-MM-dd"));
    // The two items of today are inserted against their title order, so the expected 가 before 나
    // must come from sorting by title and not from the numbers.
    AddReview(2, "오늘 나", day(0));
    AddReview(3, "오늘 가", day(0));
    AddReview(4, "모레", day(2));
    AddReview(5, "글피", day(3));
    AddReview(6, "날짜없음", "");
    const auto titles = [](const std::vector<ReviewRec>& rs) {
        QStringList t;
        for (const auto& r : rs)
            t << r.FrTitle;
        return t.join(',');
    };
    // Today also takes in overdue and undated items, the undated first. Two days ahead end on
    // 05-17, which leaves out item 5 on 05-18.
    EXPECT_EQ(titles(ReviewItems(today(), today(), 2)), "날짜없음,지난달,오늘 가,오늘 나,모레");
    EXPECT_EQ(titles(ReviewItems(today(), today(), 0)), "날짜없음,지난달,오늘 가,오늘 나");
    // For another day neither the undated nor the overdue items are added.
    EXPECT_EQ(titles(ReviewItems(today().addDays(2), today(), 2)), "모레");
}

TEST_F(HomeStoreTest, LeftOutRules)
{
    AddPrj(1, "보류", "보류중");
    AddPrj(2, "비밀", "진행중", -1, 1);
    // Only the project number is filled in, so for projects 1 and 2 the rule has to get status and
    // privacy from the data file.
    const auto rec = [](qint32 no, qint32 prj, int done, int priv) {
        ActionRec a;
        a.NaNo = no;
        a.NaPrjLinkNo = prj;
        a.NaCompleteChk = done;
        a.NaPrivateChk = priv;
        return a;
    };
    // A privateView of 3 hides private items and 1 shows them. A project on hold leaves out just
    // its open actions, so the done action 2 stays, while a private project or a private action is
    // enough by itself to hide the row.
    struct Case {
        ActionRec a;
        int privateView;
        bool out;
    } cases[] = {
        {rec(1, 1, 0, 0), 1, true},   // open, project on hold
        {rec(2, 1, 1, 0), 1, false},  // done, project on hold
        {rec(3, 2, 0, 0), 3, true},   // private project, hidden
        {rec(4, 2, 0, 0), 1, false},  // private project, shown
        {rec(5, 0, 0, 1), 3, true},
        {rec(6, 0, 0, 1), 1, false},
        {rec(7, 0, 0, 0), 3, false},  // no project at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActionLeftOut(c.a, c.privateView), c.out) << c.a.NaNo;

    // Project facts read with the action are taken as they are (project 9
    // is not in the file).
    ActionRec read = rec(8, 9, 0, 0);
    read.prjRead = true;
    read.PrjStatus = "보류중";
    EXPECT_TRUE(ActionLeftOut(read, 1));
    // The status is set back so that the private mark alone decides the next two results.
    read.PrjStatus = "진행중";
    read.PrjPrivateChk = 1;
    EXPECT_TRUE(ActionLeftOut(read, 3));
    EXPECT_FALSE(ActionLeftOut(read, 1));
}

TEST_F(HomeStoreTest, AnniversariesByCalendarAndShowFlag)
{
    AddContact(1, "가나", "1980-05-15", 0, "2001-05-15", 0);       // both solar
    AddContact(2, "다라", "1975-05-15", 0, "1999-04-08", 1);       // solar first, lunar second
    AddContact(3, "마바", "1990-05-15", 1);                         // lunar on the solar month-day: none
    AddContact(4, "사아", "1990-05-15", 0, {}, 0, 0, 0);           // not to be shown
    // Each key is the contact's number and which of its two anniversaries matched, so "1/2" is the
    // second one of contact 1.
    const auto keys = [](const std::vector<AnniversaryRec>& rs) {
        QStringList k;
        for (const auto& r : rs)
            k << QStringLiteral("%1/%2").arg(r.ContNo).arg(r.which);
        return k.join(',');
    };
    // Only month and day are compared, so 1980 and 2001 both match. Contact 3 has the same month
    // and day but as a lunar date, and contact 4 has its show flag at 0.
    EXPECT_EQ(keys(Anniversaries("05-15", false)), "1/1,1/2,2/1");
    EXPECT_EQ(keys(Anniversaries("04-08", true)), "2/2");
    // This ties the two queries together: the pinned day is 05-15 solar and 04-08 lunar, so both
    // kinds fall on the same day.
    EXPECT_EQ(LunarMonthDay(today()), "04-08");
}

TEST_F(HomeStoreTest, LunarDatesOutsideTheTableGiveNothing)
{
    // A date outside the table gives empty text and no exception, so callers can ask for any day
    // without a range check.
    EXPECT_EQ(LunarMonthDay(QDate(2050, 1, 1)), "");
    EXPECT_EQ(LunarLine(QDate(1800, 1, 1)), "");
    EXPECT_EQ(LunarLine(today()), "2024/04/08 (음력)");
}

TEST_F(HomeStoreTest, OpenProjectsInEachSort)
{
    AddPrj(1, "다", "대기중", -1, 0, 7, "2024-01-01");
    AddPrj(2, "가", "진행중", -1, 0, 3, "2024-02-01");
    AddPrj(3, "나", "보류중", -1, 0, 5, "2024-01-01");
    // A finished project is in none of the sorts, although its order of 1 would put it first.
    AddPrj(4, "라", "완료", -1, 0, 1, "2024-01-01");
    const auto order = [](const QString& sort) {
        QStringList t;
        for (const auto& p : OpenProjects(sort))
            t << p.PrjTitle;
        return t.join(',');
    };
    EXPECT_EQ(order("사용자정의"), "가,나,다");
    // As plain text the statuses would sort the other way round, 대기중, 보류중, 진행중, so this order has
    // to come from a ranking of its own.
    EXPECT_EQ(order("상태"), "가,나,다");  // 진행중, 보류중, 대기중
    EXPECT_EQ(order("제목"), "가,나,다");
    // Project 3 now shares order 3 with project 2, and its start of 2024-01-01 against 2024-02-01
    // puts it ahead.
    dl::DB().Execute("UPDATE TProjectTable SET PrjOrder = 3 WHERE PrjNo = 3");
    EXPECT_EQ(order("사용자정의"), "나,가,다");  // equal order: the earlier start first
    EXPECT_THROW(OpenProjects(""), dl::DlError);
}

TEST_F(HomeStoreTest, OrderSwapsWriteBothOrNothing)
{
    AddPrj(1, "가", "진행중", -1, 0, 10);
    AddPrj(2, "나", "진행중", -1, 0, 20);
    SwapProjectOrder(1, 2);
    EXPECT_EQ(ProjectOrder(1), 20);
    EXPECT_EQ(ProjectOrder(2), 10);
    // A project that is gone: nothing is written.
    EXPECT_THROW(SwapProjectOrder(1, 99), dl::DlError);
    // Project 1 would show a changed order here if its half of the failed swap had been written.
    EXPECT_EQ(ProjectOrder(1), 20);

    AddAct({1, "가", day(0), 0, 0, 17, 0, 0, {}, 0, 5});
    AddAct({2, "나", day(0), 0, 0, 17, 0, 0, {}, 0, 8});
    SwapActionOrder(1, 2);
    EXPECT_EQ(ActionOrder(1), 8);
    EXPECT_EQ(ActionOrder(2), 5);
    // This time the missing row is the first argument, so the swap must hold back whichever side
    // is gone.
    EXPECT_THROW(SwapActionOrder(99, 2), dl::DlError);
    EXPECT_EQ(ActionOrder(2), 5);
}

TEST_F(HomeStoreTest, MovingActionsToTodayDatesThem)
{
    AddAct({1, "지난", day(-3)});
    AddAct({2, "날짜없음", ""});
    MoveActionsToToday({1, 2}, today());
    // Both columns have to change together: action 2 started with an empty date and NaDatedChk 0,
    // and setting only one of them would leave it out of the count.
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaStartDueDate = ?1 AND NaDatedChk = 1", {day(0)}), 2);
}

#include "ListRows.h"

#include <QTreeWidget>

TEST(HomeRowKeys, AKeyTakenInTheListRaises35602UntilItsRowIsGone)
{
    QTreeWidget list;
    // The error reports the list's object name as its source, which is why the list needs one.
    list.setObjectName("lvNA");
    AddKeyedRow(&list, "ID1", "first", {});
    AddKeyedRow(&list, "ID2", "second", {});
    try {
        AddKeyedRow(&list, "ID1", "again", {});
        ADD_FAILURE() << "a second row ID1 was added";
    } catch (const dl::DlError& e) {
        EXPECT_EQ(e.Number(), 35602);
        EXPECT_EQ(e.Source(), "lvNA");
    }
    // The refused row must not be left behind in the list.
    EXPECT_EQ(list.topLevelItemCount(), 2);

    ASSERT_TRUE(dl::RemoveRowByKey(&list, "ID1"));
    AddKeyedRow(&list, "ID1", "back", {});
    EXPECT_EQ(dl::FindRowByKey(&list, "ID1")->text(kTitle), "back");
    // Clearing the widget directly, without RemoveRowByKey, must free the keys as well, or ID2
    // would be refused below.
    list.clear();
    AddKeyedRow(&list, "ID2", "after clear", {});
    EXPECT_EQ(dl::FindRowByKey(&list, "ID2")->text(kTitle), "after clear");
}

// A fill's rows go into the list together; a key met twice in one fill is
// refused as in the list itself, and the rows made before stay.
TEST(HomeRowKeys, RowsOfOneFillRefuseAKeyTakenInTheFillOrTheList)
{
    QTreeWidget list;
    list.setObjectName("lvTNA");
    AddKeyedRow(&list, "ID1", "in the list", {});
    // Returns true only when the add threw; number and source are checked on the way. A key that
    // is accepted gives false and fails the caller's check.
    const auto refused = [&](DayRows& rows, const QString& key) {
        try {
            rows.Add(key, "again", {});
        } catch (const dl::DlError& e) {
            EXPECT_EQ(e.Number(), 35602);
            EXPECT_EQ(e.Source(), "lvTNA");
            return true;
        }
        return false;
    };
    {
        // The inner block matters: the rows are collected here and reach the list when this object
        // is destroyed at the closing brace.
        DayRows rows(&list);
        rows.Add("NC15", "first", {});
        EXPECT_TRUE(refused(rows, "ID1"));
        EXPECT_TRUE(refused(rows, "NC15"));
        // A refusal does not end the fill, so further keys can still be added.
        rows.Add("CI3", "second", {});
        EXPECT_EQ(list.topLevelItemCount(), 1);  // nothing added yet
    }
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(1)->text(kTitle), "first");
    EXPECT_EQ(list.topLevelItem(2)->text(kTitle), "second");
    // Rows added together must be found by key just like those added one at a time.
    EXPECT_EQ(dl::FindRowByKey(&list, "CI3"), list.topLevelItem(2));
}
