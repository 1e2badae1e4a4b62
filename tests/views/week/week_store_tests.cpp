/*
 * Checks the functions that read and write the week view's data, against a database and without
 * opening a window. A case inserts rows with the fixture's helpers or plain SQL, calls the
 * function under test, and then compares the returned rows or counts what is left in the tables.
 * Rows are identified by their keys, so an expected list fixes both the selection and the order.
 * The saving and moving cases also make one step fail, to show that the steps before it are
 * undone.
 */
#include "WeekFixture.h"

#include "WeekStore.h"

#include <QStringList>

using namespace dl;
using namespace dl::week;

namespace {

// Keeps the order of the rows, so one comparison of the result shows a missing row, an extra row
// and a wrong sequence alike.
QStringList keys(const std::vector<WeekRow>& rows)
{
    QStringList k;
    for (const WeekRow& r : rows)
        k << r.key;
    return k;
}

QStringList texts(const std::vector<WeekRow>& rows)
{
    QStringList t;
    for (const WeekRow& r : rows)
        t << r.text;
    return t;
}

} // namespace

// Adds nothing to the fixture; TEST_F takes the suite's name from this class.
class WeekStore : public WeekFixture {};

// Every kind of row on one date, in the list's order.
TEST_F(WeekStore, DayRowsComeInKindOrder)
{
    // 2008-12-18 is lunar 2008-11-21.
    sday(1, "양력기념", "12-18", 0, 0);
    // The fourth argument marks a lunar date: 11-21 matches because 18 December 2008 is that day
    // in the lunar calendar.
    sday(2, "음력기념", "11-21", 1, 0);
    // One contact gives two rows here, the first anniversary by its solar date and the second by
    // its lunar one.
    contact(5, "홍길동", "1970-12-18", 0, "생일", "1999-11-21", 1, "결혼");
    calInfo(3, "회의", "2008-12-18");
    action(7, "보통", "2008-12-18");
    action(8, "전화", "2008-12-18", 1, "14:30");
    const DayFill f = LoadDayRows(QDate(2008, 12, 18), "모두");
    // A key is a prefix for the kind of row followed by the record's number. For anniversaries the
    // digit after NC tells which one: 1 and 2 are the first and second by solar date, 3 and 4 the
    // same by lunar date. So NC45 is the second, lunar anniversary of contact 5. The timed action
    // 8 precedes the untimed 7.
    ASSERT_EQ(keys(f.rows), QStringList({"NCS1", "NCS2", "NC15", "NC45", "CI3", "ID8", "ID7"}));
    EXPECT_EQ(texts(f.rows), QStringList({"양력기념", "음력기념(음력)", "생일 [홍길동]", "결혼 (음력 11-21)  [홍길동]",
                                          "회의", "02:30 pm 전화", "보통"}));
    EXPECT_FALSE(f.holiday);
    EXPECT_EQ(f.rows[5].date, "2008-12-18");
    EXPECT_EQ(f.rows[5].icon, "icoTAction2");
    EXPECT_EQ(f.rows[6].icon, "icoAction2");
}

// Within each kind the rows keep their own order: ordinary special days
// before holidays, each by title; anniversaries by the contact's display
// name; calendar entries by title; timed actions by start time; the other
// actions, and the undated ones, open before done and then by manual order.
TEST_F(WeekStore, EachKindOfRowKeepsItsOwnOrder)
{
    // Its title sorts first, but it is a holiday, so it must come after the ordinary day 2.
    sday(1, "가 공휴일", "12-18", 0, 1);
    sday(2, "나 기념일", "12-18", 0, 0);
    contact(7, "다라", "1971-12-18", 0, "생일");
    contact(8, "가나", "1970-12-18", 0, "생일");
    calInfo(3, "나 점심", "2008-12-18");
    calInfo(4, "가 회의", "2008-12-18");
    action(10, "늦은 약속", "2008-12-18", 1, "15:00");
    action(11, "이른 약속", "2008-12-18", 1, "09:00");
    action(12, "둘째", "2008-12-18");
    action(13, "첫째", "2008-12-18");
    // This action gets the lowest manual order below and still comes last, because done outranks
    // the manual order.
    action(14, "끝낸 일", "2008-12-18", 0, "", 0, 1);
    action(20, "나중", "");
    action(21, "먼저", "");
    action(22, "끝낸 일", "", 0, "", 0, 1);
    // The manual order runs against the numbers.
    for (const auto& [no, order] : {std::pair{12, 2}, {13, 1}, {14, 0}, {20, 2}, {21, 1}, {22, 0}})
        dl::DB().Execute("UPDATE TNextActionTable SET NaOrder = ?1 WHERE NaNo = ?2", {order, no});

    const QDate day(2008, 12, 18);
    const Anniversaries week(std::vector<QDate>{day});
    EXPECT_EQ(keys(LoadDayRows(day, "모두", GridOptions::Current(), &week).rows),
              QStringList({"NCS2", "NCS1", "NC18", "NC17", "CI4", "CI3", "ID11", "ID10", "ID13", "ID12", "ID14"}));
    EXPECT_EQ(keys(LoadUndatedRows("모두")), QStringList({"ID21", "ID20", "ID22"}));
}

TEST_F(WeekStore, FiltersByCategoryPrivacyAndProjectsOnHold)
{
    // The category must have a number of its own, here 500, for action 1 to be the only action
    // filed under it.
    dl::DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (500, 'NA', '시험범주')");
    project(1, "보류", "보류중");
    project(2, "비밀", "진행중", 1);
    sday(1, "기념", "12-18", 0, 0);
    action(1, "시험범주일", "2008-12-18", 0, "", 0, 0, 0, 500);
    action(2, "기타", "2008-12-18");
    action(3, "보류열림", "2008-12-18", 0, "", 1, 0);
    action(4, "보류완료", "2008-12-18", 0, "", 1, 1);
    action(5, "비밀프로젝트", "2008-12-18", 0, "", 2);
    action(6, "비밀행동", "2008-12-18", 0, "", 0, 0, 1);
    calInfo(1, "비밀일정", "2008-12-18", 1);
    contact(1, "숨은", "1970-12-18", 0, "생일", "", 0, "", 1);

    // A privateView of 1 shows private rows and 3 hides them, including action 5, which is private
    // only through its project. Action 3 is missing in all cases because it is open in a project
    // on hold, while the done action 4 of that project stays. The category filter drops actions
    // and calendar entries but not special days or anniversaries, so NCS1 and NC11 remain.
    struct Case {
        QString category;
        int privateView;
        QStringList keys;
    } cases[] = {
        {"모두", 1, {"NCS1", "NC11", "CI1", "ID1", "ID2", "ID5", "ID6", "ID4"}},
        {"모두", 3, {"NCS1", "ID1", "ID2", "ID4"}},
        {"시험범주", 1, {"NCS1", "NC11", "ID1"}},
    };
    for (const Case& c : cases) {
        GridOptions o;
        o.privateView = c.privateView;
        o.prjShow = false;
        EXPECT_EQ(keys(LoadDayRows(QDate(2008, 12, 18), c.category, o).rows), c.keys)
            << c.category.toStdString() << " " << c.privateView;
    }
}

TEST_F(WeekStore, HolidaysSolarOrLunarMarkTheDay)
{
    struct Case {
        int solarHoliday, lunarHoliday;
        bool holiday;
    } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}};
    for (const Case& c : cases) {
        // Each pass inserts days 1 and 2 again, so the rows of the pass before have to go first.
        dl::DB().Execute("DELETE FROM TSpecialDayTable");
        sday(1, "양", "12-18", 0, c.solarHoliday);
        sday(2, "음", "11-21", 1, c.lunarHoliday);
        EXPECT_EQ(LoadDayRows(QDate(2008, 12, 18), "모두").holiday, c.holiday);
    }
}

// Lunar days across the lunar new year and in a leap month.
TEST_F(WeekStore, LunarRowsFollowTheLunarCalendar)
{
    sday(1, "설날", "01-01", 1, 1);
    // Only month and day count, not the year 1980. In 2009 the date 05-01 occurs twice, in the 5th
    // month and in its leap month, so the contact appears on both days.
    contact(1, "김", "1980-05-01", 1, "음력생일");
    struct Case {
        QDate day;
        QStringList keys;
    } cases[] = {
        {QDate(2009, 1, 26), {"NCS1"}},   // lunar new year 2009
        {QDate(2009, 1, 25), {}},         // the last day of the old lunar year
        {QDate(2010, 2, 14), {"NCS1"}},   // lunar new year 2010
        {QDate(2009, 5, 24), {"NC31"}},   // 5th month, 1st day
        {QDate(2009, 6, 23), {"NC31"}},   // the leap 5th month, 1st day
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys(LoadDayRows(c.day, "모두").rows), c.keys) << c.day.toString().toStdString();
}

TEST_F(WeekStore, DatesOutsideTheLunarTableKeepTheSolarRows)
{
    sday(1, "양력", "06-01", 0, 0);
    // Marked as a holiday on purpose: if the lunar date were matched by mistake, the holiday flag
    // would show it as well as the keys.
    sday(2, "음력", "05-01", 1, 1);
    calInfo(1, "먼훗날", "2044-06-01");
    const DayFill f = LoadDayRows(QDate(2044, 6, 1), "모두");
    EXPECT_EQ(keys(f.rows), QStringList({"NCS1", "CI1"}));
    EXPECT_FALSE(f.holiday);
    EXPECT_EQ(LunarLine(QDate(2044, 6, 1)), QString());
    EXPECT_EQ(LunarLine(QDate(2008, 12, 18)), "2008/11/21 (음력)");
}

TEST_F(WeekStore, TitlesCarryTimeAndProjectTag)
{
    project(1, "집안일정리", "진행중");
    action(1, "청소", "2008-12-18", 1, "14:30", 1);
    struct Case {
        bool time24, prjShow;
        QString text;
    } cases[] = {{true, true, "14:30 [집안일정리] 청소"}, {false, true, "02:30 pm [집안일정리] 청소"},
                 {true, false, "14:30 청소"}};
    for (const Case& c : cases) {
        GridOptions o;
        o.time24 = c.time24;
        o.prjShow = c.prjShow;
        EXPECT_EQ(LoadDayRows(QDate(2008, 12, 18), "모두", o).rows.at(0).text, c.text);
    }
    // As the view reads the settings: the week's own length unit.
    dl::Pref.Time24 = true;
    // A length of 2 keeps four syllables, so the five of 집안일정리 become 집안일정 and two dots. The
    // different value in TPrjShowNo would give another title if the wrong setting were read.
    dl::Pref.WPrjShowNo = 2;
    dl::Pref.TPrjShowNo = 8;
    EXPECT_EQ(LoadDayRows(QDate(2008, 12, 18), "모두").rows.at(0).text, "14:30 [집안일정..] 청소");
    // The two edges of the 12-hour clock: hour 0 is written as 12 am and hour 12 as 12 pm.
    EXPECT_EQ(FormatWeekTime("00:05", false), "12:05 am");
    EXPECT_EQ(FormatWeekTime("12:00", false), "12:00 pm");
}

TEST_F(WeekStore, UndatedListHasOpenBeforeDoneAndNoDates)
{
    // Lowest number but done, so it is expected at the end of the list.
    action(1, "끝", "", 0, "", 0, 1);
    action(2, "열림", "");
    action(3, "전화", "", 0, "", 0, 0, 0, 21, 9);
    action(4, "날짜있음", "2008-12-18");
    action(5, "기다림", "", 0, "", 0, 0, 0, 21, 30);  // @대기: the plain icon in this list
    const auto rows = LoadUndatedRows("모두");
    ASSERT_EQ(keys(rows), QStringList({"ID2", "ID3", "ID5", "ID1"}));
    EXPECT_EQ(rows[1].icon, "icoTel");
    EXPECT_EQ(rows[2].icon, "icoAction2");
    EXPECT_TRUE(rows[0].date.isEmpty());
}

TEST_F(WeekStore, ProjectPanelRowsAndCaption)
{
    project(1, "이사", "보류중");
    action(1, "짐싸기", "2008-12-20", 0, "", 1, 1);
    action(2, "열린일", "2008-12-19", 0, "", 1, 0);
    action(3, "계약", "", 0, "", 1, 1);
    action(4, "비밀", "2008-12-21", 0, "", 1, 1, 1);
    // One day: manual order before start time.
    action(5, "오후", "2008-12-20", 1, "15:00", 1, 1);
    action(6, "오전", "2008-12-20", 1, "09:00", 1, 1);
    std::vector<qint32> nos;
    for (const auto& r : LoadProjectActions(1, 3))
        nos.push_back(r.naNo);
    // Action 2 is left out as open in a project on hold, and action 4 as private under the setting
    // 3. The undated action 3 comes first. Actions 1, 5 and 6 share a date, and 5 stays ahead of 6
    // although it starts at 15:00 and 6 at 09:00.
    EXPECT_EQ(nos, (std::vector<qint32>{3, 1, 5, 6}));
    EXPECT_EQ(LoadProjectActions(1, 3).at(2).icon, "icoTAction2");
    EXPECT_EQ(LoadProjectActions(1, 3).at(0).text, " 계약");
    EXPECT_EQ(ProjectCaption(1).value_or(""), "[보류중] 이사");
    // An unknown number gives an empty optional and not an error; the same holds for
    // ActionProjectNo below.
    EXPECT_FALSE(ProjectCaption(9).has_value());
    EXPECT_EQ(ActionProjectNo(1).value_or(-1), 1);
    EXPECT_FALSE(ActionProjectNo(99).has_value());
}

// The save and the deletion of the collected item it came from are one
// transaction; an edit writes by key and refuses a row that is gone.
TEST_F(WeekStore, CalendarEntrySaveTakesTheInboxItemAlong)
{
    dl::DB().Execute("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate, IbPrivateChk) "
                     "VALUES (4, '수집', '', 21, '2008-12-01', 1)");
    EXPECT_TRUE(OriginItemPrivate(1, 4));
    CalInfoRecord r;
    r.CiNo = 1;
    r.CiTitle = "회의";
    r.CiCat = 21;
    r.CiStartDate = "2008-12-19";
    // The flag true asks for an insert; the last two arguments name the inbox item to delete with
    // it, the same pair that OriginItemPrivate took above.
    SaveCalInfo(r, true, 1, 4);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM TInboxTable"), 0);
    EXPECT_EQ(LoadCalInfo(1)->CiTitle, "회의");

    r.CiNo = 77;
    try {
        SaveCalInfo(r, false);
        // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
        FAIL() << "an edit of a missing entry must fail";
    } catch (const DlError& e) {
        EXPECT_EQ(e.Number(), db::kErrRecordDeleted);
    }
    // Still one entry: the refused edit did not insert number 77 instead.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM TCalInfoTable"), 1);
}

TEST_F(WeekStore, FailedSaveKeepsTheInboxItem)
{
    dl::DB().Execute("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate, IbPrivateChk) "
                     "VALUES (4, '수집', '', 21, '2008-12-01', 0)");
    calInfo(1, "있음", "2008-12-18");
    CalInfoRecord r;
    r.CiNo = 1;  // taken: the insert fails
    r.CiTitle = "중복";
    EXPECT_THROW(SaveCalInfo(r, true, 1, 4), DlError);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM TInboxTable"), 1);
}

TEST_F(WeekStore, MoveToTodayIsAllOrNothing)
{
    action(1, "a", "2008-12-01");
    action(2, "b", "2008-12-02");
    // Action 1 exists and 99 does not. The count of 0 that follows shows that action 1 was not
    // left moved when the call failed.
    EXPECT_THROW(MoveActionsToToday({1, 99}, QDate(2008, 12, 18)), DlError);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM TNextActionTable WHERE NaStartDueDate = '2008-12-18'"), 0);
    MoveActionsToToday({1, 2}, QDate(2008, 12, 18));
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM TNextActionTable WHERE NaStartDueDate = '2008-12-18'"), 2);
}

TEST_F(WeekStore, SpecialDaysByCategoryInMonthDayOrder)
{
    sday(1, "b", "03-01", 1, 0);
    sday(2, "a", "01-15", 0, 1);
    sday(3, "other", "02-01", 0, 0, 500);
    std::vector<qint32> nos;
    for (const auto& r : LoadSpecialDays(19))
        nos.push_back(r.SdayNo);
    // Month and day are compared as written, without converting the lunar date: 01-15 comes before
    // 03-01. Day 3 belongs to category 500 and is not returned.
    EXPECT_EQ(nos, (std::vector<qint32>{2, 1}));
}

// The week's fill reads the contacts once for all seven days; each day must
// show the same anniversary rows as a day read on its own.
TEST_F(WeekStore, AnniversariesReadForTheWeekGiveEachDayItsOwnRows)
{
    // The week of Sunday 2008-12-14; 2008-12-18 is lunar 11-21, 12-14 lunar 11-17.
    contact(5, "홍길동", "1970-12-18", 0, "생일", "1999-11-21", 1, "결혼");
    contact(6, "가나다", "1980-12-14", 0, "생일", "12-20", 0, "기념일");
    contact(7, "비밀", "1975-12-16", 0, "생일", "", 0, "", 1);
    // The last argument switches the first anniversary off, so this contact is expected on no day.
    contact(8, "숨김", "1975-12-17", 0, "생일", "", 0, "", 0, 0);
    contact(9, "양력표시", "1990-11-17", 0, "생일");  // lunar 11-17 falls on 12-14, but it is solar
    contact(10, "다음주", "1990-12-25", 0, "생일");
    // Here the second anniversary is switched off: 15 December shows NC111, and 16 December shows
    // nothing of this contact.
    contact(11, "둘째꺼짐", "1980-12-15", 0, "생일", "1985-12-16", 0, "결혼", 0, 1, 0);
    std::vector<QDate> days;
    for (int i = 0; i < 7; ++i)
        days.push_back(QDate(2008, 12, 14).addDays(i));
    for (const int privateView : {1, 3}) {
        GridOptions o;
        o.privateView = privateView;
        // The shared read is given only the days. The privacy setting reaches the rows through the
        // options passed to LoadDayRows, so it has to be applied there too when the read is
        // shared.
        const Anniversaries read(days);
        QStringList weekKeys;
        for (const QDate& d : days) {
            const DayFill together = LoadDayRows(d, "모두", o, &read);
            const DayFill alone = LoadDayRows(d, "모두", o);
            EXPECT_EQ(keys(together.rows), keys(alone.rows)) << d.toString().toStdString();
            EXPECT_EQ(texts(together.rows), texts(alone.rows)) << d.toString().toStdString();
            weekKeys << keys(together.rows);
        }
        // Fixed lists are needed besides the comparison of the two ways, which would also hold if
        // both lost the same row. They run from Sunday to Saturday; NC17, the private contact on
        // 16 December, is the only difference between the settings.
        const QStringList expected = privateView == 3 ? QStringList{"NC16", "NC111", "NC15", "NC45", "NC26"}
                                                      : QStringList{"NC16", "NC111", "NC17", "NC15", "NC45", "NC26"};
        EXPECT_EQ(weekKeys, expected) << privateView;
    }
}
