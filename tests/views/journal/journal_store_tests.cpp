/*
 * Checks the journal's store functions: captions and first lines as plain text functions, and the
 * loading, saving, counting and filtering against a real data file. Tests that need stored rows
 * build on JournalFixture, insert them with its helpers and compare what the store functions
 * return. For lists, the keys are compared as a whole sequence, so a missing row, an extra row and
 * a wrong order all fail. The date counted as today is passed to the past-year functions as an
 * argument.
 */
#include "JournalFixture.h"

#include "DlError.h"
#include "JournalStore.h"
#include "SharedState.h"
#include "CaseName.h"

using namespace dl;
using namespace dl::journal;

// ---- the same day in past years --------------------------------------------------

struct PastYearCase {
    // This and expected are UTF-8 literals, decoded with fromUtf8 in the test body.
    const char* row;
    QDate today;
    const char* expected;
};

class PastYearTextTest : public ::testing::TestWithParam<PastYearCase> {};

TEST_P(PastYearTextTest, CaptionCountsYearsAndNamesTodayOrYesterday)
{
    const PastYearCase& c = GetParam();
    EXPECT_EQ(PastYearText(QString::fromUtf8(c.row), c.today), QString::fromUtf8(c.expected));
}

// The count is the difference of the year numbers, not of full years passed: 2019-12-31 seen on
// 2024-01-01 gives 2024 - 2019 = 5. A row that is neither today's nor yesterday's month and day
// shows its bare date.
INSTANTIATE_TEST_SUITE_P(
    Cases, PastYearTextTest,
    ::testing::Values(PastYearCase{"2007-06-19", QDate(2008, 6, 19), "1년전 오늘(2007-06-19)"},
                      PastYearCase{"2005-06-19", QDate(2008, 6, 19), "3년전 오늘(2005-06-19)"},
                      PastYearCase{"2005-06-18", QDate(2008, 6, 19), "3년전 어제(2005-06-18)"},
                      PastYearCase{"2005-06-10", QDate(2008, 6, 19), "3년전 2005-06-10"},
                      // 29 February: yesterday on 1 March of a leap year, a plain date otherwise.
                      PastYearCase{"2020-02-29", QDate(2024, 3, 1), "4년전 어제(2020-02-29)"},
                      PastYearCase{"2020-02-29", QDate(2025, 3, 1), "5년전 2020-02-29"},
                      PastYearCase{"2020-02-29", QDate(2024, 2, 29), "4년전 오늘(2020-02-29)"},
                      // yesterday across the year's end
                      PastYearCase{"2019-12-31", QDate(2024, 1, 1), "5년전 어제(2019-12-31)"},
                      // a later year counts forward
                      PastYearCase{"2026-06-19", QDate(2024, 6, 19), "2년후 오늘(2026-06-19)"}),
    [](const auto& info) {
        // Test names must be unique within a suite, and 2020-02-29 occurs in three cases, so
        // today's date is part of the name.
        return dltest::CaseName(info.param.row, "On", info.param.today.toString(Qt::ISODate).toStdString());
    });

// CR LF, LF and a lone CR each end a line. Lines of spaces or tabs are skipped, and text with
// nothing else gives an empty string.
TEST(FirstTextLineTest, FirstLineHoldingMoreThanBlanksTrimmed)
{
    EXPECT_EQ(FirstTextLine("  첫 줄  \r\n둘째"), "첫 줄");
    EXPECT_EQ(FirstTextLine("   \r\n \n\t셋째 \r\n"), "셋째");
    EXPECT_EQ(FirstTextLine("a\rb"), "a");
    EXPECT_EQ(FirstTextLine("   \r\n  "), "");
}

class JournalStoreTest : public JournalFixture {};

TEST_F(JournalStoreTest, PastYearsLeaveOutOnlyTheCurrentYear)
{
    setToday(QDate(2008, 6, 19));
    addJournal("2008-06-19", "올해");
    addJournal("2007-06-19", "\r\n  작년 일기  \r\n다음 줄");
    addJournal("2005-06-19", "오래전");
    addJournal("2005-06-20", "다른 날");
    // The first argument is the day shown, the second is today. The 2008 row belongs to today's
    // year and 2005-06-20 is another day, which leaves two rows, newest first.
    auto rows = LoadPastYears(QDate(2008, 6, 19), QDate(2008, 6, 19));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, "ID2007-06-19");
    EXPECT_EQ(rows[0].text, "1년전 오늘(2007-06-19)");
    EXPECT_EQ(rows[0].firstLine, "작년 일기");
    EXPECT_EQ(rows[1].text, "3년전 오늘(2005-06-19)");
    // Shown in another year: that year's own row is listed too.
    rows = LoadPastYears(QDate(2007, 6, 19), QDate(2008, 6, 19));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, "ID2007-06-19");
}

// Only rows dated 29 February match; 2023-02-28 does not stand in for it. The 2024 row drops out
// as the current year, and because today is 1 March 2024 the others read as yesterday, 4 and 8
// years back.
TEST_F(JournalStoreTest, PastYearsOfTwentyNinthFebruary)
{
    addJournal("2016-02-29", "a");
    addJournal("2020-02-29", "b");
    addJournal("2024-02-29", "c");
    addJournal("2023-02-28", "d");
    const auto rows = LoadPastYears(QDate(2024, 2, 29), QDate(2024, 3, 1));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "4년전 어제(2020-02-29)");
    EXPECT_EQ(rows[1].text, "8년전 어제(2016-02-29)");
}

// ---- the save ------------------------------------------------------------------

struct SaveCase {
    bool stored;        // the date has a row before
    // Null stands for the box still showing the placeholder; the test body then passes
    // Placeholder() instead.
    const char* box;
    SaveResult result;
    const char* after;  // the row's text afterwards, "<none>" for no row
};

// JournalFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class JournalSaveTest : public JournalFixture, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(JournalSaveTest, StoredTrimmedNeverEmpty)
{
    const SaveCase& c = GetParam();
    if (c.stored)
        addJournal("2024-05-15", "예전 글");
    const QString box = c.box ? QString::fromUtf8(c.box) : Placeholder();
    // The flag passed here agrees with what was stored above. SaveOfARowGoneMeanwhileWritesNothing
    // covers the case where the two differ.
    EXPECT_EQ(SaveJournal("2024-05-15", box, c.stored), c.result);
    EXPECT_EQ(journal("2024-05-15"), QString::fromUtf8(c.after));
    // Counting all rows also catches a save that adds a second row beside the old one.
    EXPECT_EQ(CountJournals(), QString::fromUtf8(c.after) == "<none>" ? 0 : 1);
}

// Blank text and the placeholder differ once a row exists: blanks delete it, while the placeholder
// leaves the old text as it was. Without a row, neither writes anything.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalSaveTest,
    ::testing::Values(SaveCase{false, "  오늘 한 일  ", SaveResult::Added, "오늘 한 일"},
                      SaveCase{false, "   \n  ", SaveResult::Nothing, "<none>"},
                      SaveCase{false, nullptr, SaveResult::Nothing, "<none>"},
                      SaveCase{true, "\t고친 글\n", SaveResult::Updated, "고친 글"},
                      SaveCase{true, "  ", SaveResult::Deleted, "<none>"},
                      SaveCase{true, nullptr, SaveResult::Nothing, "예전 글"}),
    ([](const auto& info) {
        // Indexed by the value of SaveResult, so the names must stay in the enum's order. The
        // commas between these braces are also why the lambda is wrapped in parentheses: the macro
        // would otherwise split its arguments here.
        static const char* const results[] = {"Nothing", "Added", "Updated", "Deleted"};
        const char* box = !info.param.box ? "NoBox"
                          : QString::fromUtf8(info.param.box).trimmed().isEmpty() ? "Blank"
                                                                                  : "Text";
        return dltest::CaseName(info.param.stored ? "Stored" : "New", box, "Gives",
                                results[static_cast<int>(info.param.result)]);
    }));

// The flag claims a row that the table does not hold. The save must throw instead of falling back
// to an insert, which the count of 0 confirms.
TEST_F(JournalStoreTest, SaveOfARowGoneMeanwhileWritesNothing)
{
    try {
        SaveJournal("2024-05-15", "글", true);
        FAIL() << "no error";
    } catch (const DlError& e) {
        EXPECT_EQ(e.Number(), 3021);
    }
    EXPECT_EQ(CountJournals(), 0);
}

TEST_F(JournalStoreTest, MarksAreTheDaysOfTheMonthWithAText)
{
    // The first and last day test the month's bounds, and the 2023 row shows that the year counts
    // too. The caption's total of 4 covers every stored row, not just the month.
    addJournal("2024-05-01", "a");
    addJournal("2024-05-31", "b");
    addJournal("2024-06-01", "c");
    addJournal("2023-05-02", "d");
    EXPECT_EQ(JournalDaysOfMonth(2024, 5), (std::vector<int>{1, 31}));
    EXPECT_TRUE(JournalDaysOfMonth(2024, 7).empty());
    EXPECT_EQ(CountCaption(CountJournals()), "Total: 4 Journals");
}

TEST_F(JournalStoreTest, CategoryFilterEntries)
{
    addCategory("가족");
    const QStringList entries = CategoryFilterEntries();
    EXPECT_EQ(entries.first(), "모두");
    EXPECT_EQ(entries.last(), "범주없음");
    EXPECT_EQ(entries.count("범주없음"), 1);
    EXPECT_TRUE(entries.contains("가족"));
    EXPECT_TRUE(entries.contains("업무"));
    // The category added last still comes first of the two, so the entries do not follow the order
    // of insertion.
    EXPECT_LT(entries.indexOf("가족"), entries.indexOf("업무"));
}

// ---- the day's items ------------------------------------------------------------

class DayItemsTest : public JournalFixture {
protected:
    // Reduces the result to its keys in list order, so one comparison checks both which rows come
    // and their sequence.
    QStringList keys(const DayItemsQuery& q)
    {
        QStringList k;
        for (const auto& it : LoadDayItems(q))
            k << it.key;
        return k;
    }
    DayItemsQuery on(const QString& date)
    {
        DayItemsQuery q;
        q.date = date;
        return q;
    }
};

TEST_F(DayItemsTest, OrderTextsAndIconsOfEveryKind)
{
    // 2024-09-17 is the 15th of the 8th lunar month.
    addSpecialDay(1, "공휴", "09-17", 0, 1);
    addSpecialDay(2, "보통날", "09-17", 0, 0);
    addSpecialDay(3, "추석", "08-15", 1, 1);
    addContact(1, "김", "김과장");
    // Only month and day of the stored date count, not its year. ContSday1m = 0 matches the solar
    // date 09-17, while ContSday2m = 1 matches the lunar 08-15.
    exec("UPDATE TContactTable SET ContSday1Title = '생일', ContSday1 = '1970-09-17', ContSday1t = 1, ContSday1m = 0, "
         "ContSday2Title = '제사', ContSday2 = '1990-08-15', ContSday2t = 1, ContSday2m = 1 WHERE ContNo = 1");
    addCalInfo(4, "회의", "2024-09-17", 21, 0, "메모");
    addAction(5, "나중", "2024-09-17", 0, {}, 1);
    addAction(6, "전화하기", "2024-09-17", 0, {}, 0, 0, 0, 21, 9);
    addAction(7, "점심", "2024-09-17", 1, "14:30", 0, 0, 0, 21, 17, "메모");
    addAction(8, "대기", "2024-09-17", 0, {}, 0, 0, 0, 21, 30);
    const auto items = LoadDayItems(on("2024-09-17"));
    QStringList k;
    for (const auto& it : items)
        k << it.key;
    // Special days lead, the ordinary one before the holidays, then anniversaries, calendar info
    // and actions. NC1 and NC4 mark the contact's first and second anniversary, followed by the
    // contact number. Among the actions the timed 7 comes first and the completed 5 last, despite
    // its lowest number.
    ASSERT_EQ(k, (QStringList{"NCS2", "NCS1", "NCS3", "NC11", "NC41", "CI4", "ID7", "ID6", "ID8", "ID5"}));
    EXPECT_EQ(items[2].text, "추석(음력)");
    EXPECT_EQ(items[3].text, "생일 [김과장]");
    EXPECT_EQ(items[4].text, "제사 (음력 08-15)  [김과장]");
    EXPECT_EQ(items[5].icon, "icoInfo3");
    EXPECT_TRUE(items[5].memo);
    EXPECT_EQ(items[6].text, "02:30 pm 점심");
    EXPECT_EQ(items[6].icon, "icoTAction2");
    EXPECT_EQ(items[6].date, "24-09-17");
    EXPECT_EQ(items[6].fullDate, "2024-09-17");
    // Places 9 and 30 give actions 6 and 8 icons of their own. Actions 7 and 5 share the default
    // place 17, and the timed one gets icoTAction2.
    EXPECT_EQ(items[7].icon, "icoTel");
    EXPECT_EQ(items[8].icon, "icoWAction2");
    EXPECT_EQ(items[9].icon, "icoAction2");
    EXPECT_EQ(items[9].done, "1");
    EXPECT_EQ(items[7].done, "0");
}

TEST_F(DayItemsTest, TimeFollowsTime24)
{
    addAction(1, "점심", "2024-05-15", 1, "14:30");
    auto q = on("2024-05-15");
    q.time24 = true;
    EXPECT_EQ(LoadDayItems(q).at(0).text, "14:30 점심");
    // In the 12-hour form both hour 0 and hour 12 are written as 12; a bare remainder by 12 would
    // print 0.
    EXPECT_EQ(ListTime("00:05", false), "12:05 am");
    EXPECT_EQ(ListTime("12:00", false), "12:00 pm");
}

TEST_F(DayItemsTest, FilterKeepsSpecialDaysAndDropsOtherCategories)
{
    const qint32 family = addCategory("가족");
    addSpecialDay(1, "기념", "05-15", 0);
    addCalInfo(2, "가족 모임", "2024-05-15", family);
    addCalInfo(3, "업무 회의", "2024-05-15", 1);
    addAction(4, "가족 일", "2024-05-15", 0, {}, 0, 0, 0, family);
    addAction(5, "업무 일", "2024-05-15", 0, {}, 0, 0, 0, 1);
    auto q = on("2024-05-15");
    q.category = "가족";
    EXPECT_EQ(keys(q), (QStringList{"NCS1", "CI2", "ID4"}));
    q.category = "없는 범주";
    // A category name that does not exist is no error and does not lift the filter: only the
    // special day, which the filter never touches, remains.
    EXPECT_EQ(keys(q), QStringList{"NCS1"});
}

TEST_F(DayItemsTest, PrivateAndOnHoldRules)
{
    addProject(1, "보류", "보류중");
    addProject(2, "비밀", "진행중", 1);
    addAction(1, "보류 열림", "2024-05-15", 0, {}, 0, 1);
    addAction(2, "보류 완료", "2024-05-15", 0, {}, 1, 1);
    addAction(3, "비밀 프로젝트", "2024-05-15", 0, {}, 0, 2);
    addAction(4, "비밀 행동", "2024-05-15", 0, {}, 0, 0, 1);
    addCalInfo(5, "비밀 정보", "2024-05-15", 21, 1);
    addContact(6, "이", "이대리", 1);
    exec("UPDATE TContactTable SET ContSday1Title = '생일', ContSday1 = '1980-05-15', ContSday1t = 1 WHERE ContNo = 6");
    addSpecialDay(7, "기념", "05-15", 0);
    auto q = on("2024-05-15");
    // Action 1 is missing because it is open and its project is on hold; action 2 of the same
    // project stays because it is done. Private rows are listed while privateHidden is off.
    EXPECT_EQ(keys(q), (QStringList{"NCS7", "NC16", "CI5", "ID3", "ID4", "ID2"}));
    q.privateHidden = true;
    // Hiding takes out the private contact's anniversary, the private info and action 4, and also
    // action 3, which is not private itself but belongs to a private project.
    EXPECT_EQ(keys(q), (QStringList{"NCS7", "ID2"}));
}

TEST_F(DayItemsTest, OutsideTheLunarTableOnlyTheLunarRowsGo)
{
    addSpecialDay(1, "양력", "05-15", 0);
    addSpecialDay(2, "음력", "04-08", 1);
    EXPECT_EQ(keys(on("2050-05-15")), QStringList{"NCS1"});
    // An empty lunar date for 2050 leaves the lunar row nothing to match, while the solar row is
    // still found. An empty query date gives no rows at all.
    EXPECT_EQ(LunarMonthDay(QDate(2050, 5, 15)), "");
    EXPECT_TRUE(keys(on("")).isEmpty());
}

// Within each kind the rows come in their own order; the fixture's numbers
// and stored order are against it, so a wrong key shows. An anniversary
// not marked for the calendar is no row.
TEST_F(DayItemsTest, EachKindKeepsItsOwnOrder)
{
    addSpecialDay(1, "현충일", "05-15", 0);
    addSpecialDay(2, "가정의 날", "05-15", 0);
    addContact(3, "하", "하늘");
    addContact(4, "가", "가람");
    addContact(5, "나", "나무");
    exec("UPDATE TContactTable SET ContSday1Title = '생일', ContSday1 = '1980-05-15', ContSday1t = 1, ContSday1m = 0");
    // The update above has no WHERE and marks every contact, so this one takes contact 5 out
    // again.
    exec("UPDATE TContactTable SET ContSday1t = 0 WHERE ContNo = 5");
    addCalInfo(6, "회의", "2024-05-15");
    addCalInfo(7, "가족 모임", "2024-05-15");
    addAction(8, "열 시 일", "2024-05-15", 1, "10:00");
    addAction(9, "아홉 시 일", "2024-05-15", 1, "09:00");
    addAction(10, "나중 일", "2024-05-15");
    addAction(11, "먼저 일", "2024-05-15");
    // The manual order: 8 before 9, 11 before 10.
    exec("UPDATE TNextActionTable SET NaOrder = CASE NaNo WHEN 8 THEN 1 WHEN 9 THEN 2 WHEN 11 THEN 3 ELSE 4 END");
    // Timed actions come before untimed ones, but within each group NaOrder decides: action 8 at
    // 10:00 precedes action 9 at 09:00. Special days and calendar info go by title, so their
    // higher numbers come first here.
    EXPECT_EQ(keys(on("2024-05-15")),
              (QStringList{"NCS2", "NCS1", "NC14", "NC13", "CI7", "CI6", "ID8", "ID9", "ID11", "ID10"}));
}
