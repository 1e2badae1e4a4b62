/*
 * Checks the functions that hand out new record numbers and look up lookup, project and contact
 * rows, against the data file the fixture has open. Tests put rows in with plain SQL through DB(),
 * call the functions and count the boxes caught by MsgBoxScript, because a failure is reported by
 * a box and an error result, not by an exception. The fixture's file already holds the fixed
 * lookup rows, and some expected numbers depend on them. Two tests close the data file themselves,
 * and one of them puts a fresh template in its place.
 */
#include "StoreFixture.h"

#include "DataFile.h"
#include "MsgBox.h"
#include "Numbering.h"
#include "SharedState.h"

#include <QFile>

using namespace dl;

class NumberingTest : public StoreFixture {};

TEST_F(NumberingTest, NewNumberIsLargestPlusOne)
{
    MsgBoxScript boxes;
    EXPECT_EQ(GetNewNANo(), 1);
    EXPECT_EQ(GetNewPrjNo(), 1);
    // The gap between 3 and 41 tells largest-plus-one apart from a row count, which would give 3,
    // and from filling the first free number.
    DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle) VALUES (3, 'a'), (41, 'b')");
    EXPECT_EQ(GetNewNANo(), 42);
    EXPECT_EQ(GetNewLkNo(), 31);  // the fixed row 30 is the largest
    // These tables start without rows; the largest number then counts as 0, so the first number is
    // 1.
    for (auto f : {GetNewInboxNo, GetNewSMNo, GetNewSdayNo, GetNewFrNo, GetNewContNo, GetNewNtNo, GetNewCiNo})
        EXPECT_EQ(f(), 1);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(NumberingTest, LookupsByNumberAndByName)
{
    MsgBoxScript boxes;
    DB().Execute("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjPrivateChk) VALUES (4, '집 수리', '진행중 ', 1)");
    DB().Execute("INSERT INTO TContactTable (ContNo, ContLook, ContPrivateChk) VALUES (2, '김철수', 0)");
    // The doubled quote is SQL's way of writing one, so the stored name is Tom's 일. Finding it
    // again shows that a quote in a name does not break the lookup.
    DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (40, 'NA', 'Tom''s 일')");
    EXPECT_EQ(GetLkCatName(17), "@어디서나");
    EXPECT_EQ(GetLkCatName(999), "");
    EXPECT_EQ(GetLkNo("AP", "@전화"), 9);
    EXPECT_EQ(GetLkNo("NA", "@전화"), 0);  // other kind
    EXPECT_EQ(GetLkNo("NA", "Tom's 일"), 40);
    EXPECT_EQ(GetLkNo("NA", " Tom's 일"), 0);  // used exactly as passed
    EXPECT_EQ(GetPrjTitle(4), "집 수리");
    EXPECT_EQ(GetPrjStatus(4), "진행중 ");  // untrimmed
    EXPECT_EQ(GetPrjPrivateChk(4), 1);
    // For an unknown number the text comes back empty and the flag as 0, without a box. The -1 is
    // kept for database errors.
    EXPECT_EQ(GetPrjTitle(5), "");
    EXPECT_EQ(GetPrjPrivateChk(5), 0);
    EXPECT_EQ(GetContLook(2), "김철수");
    EXPECT_EQ(GetContPrivateChk(2), 0);
    EXPECT_EQ(GetContLook(3), "");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(NumberingTest, CountCatUseCountsRowsOfTheNamedTable)
{
    DB().Execute("INSERT INTO TNoteTable (NtNo, NtCat) VALUES (1, 26), (2, 26), (3, 26), (4, 26), (5, 26), (6, 1)");
    EXPECT_EQ(CountCatUse(26, "TNoteTable"), 5);
    EXPECT_EQ(CountCatUse(21, "TNoteTable"), 0);
    EXPECT_EQ(CountCatUse(26, "TInboxTable"), 0);
    MsgBoxScript boxes;
    // The table name arrives as text. One that carries a second statement gives 0 and a critical
    // box, and the last count proves that the table and its five rows are still there.
    EXPECT_EQ(CountCatUse(26, "TNoteTable; DROP TABLE TNoteTable"), 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(CountCatUse(26, "TNoteTable"), 5);
}

TEST_F(NumberingTest, ErrorsShowOneBoxAndGiveTheErrorResult)
{
    // With the data file closed, every call below fails in the database. The cases turn their
    // results into text so that numbers and strings fit one list.
    CloseDataFile();
    struct Case {
        std::function<QString()> call;
        QString result;
    } cases[] = {
        {[] { return QString::number(GetNewNANo()); }, "-1"},
        {[] { return QString::number(GetNewCiNo()); }, "-1"},
        {[] { return QString::number(GetLkNo("NA", "x")); }, "-1"},
        {[] { return QString::number(GetPrjPrivateChk(1)); }, "-1"},
        {[] { return QString::number(GetContPrivateChk(1)); }, "-1"},
        {[] { return GetPrjTitle(1); }, "-1"},
        {[] { return GetPrjStatus(1); }, "-1"},
        {[] { return GetContLook(1); }, "-1"},
        {[] { return GetLkCatName(1); }, ""},
    };
    // Each case has its own MsgBoxScript, so the count starts at 0 again. For GetLkCatName the
    // error result equals that of an unknown number, and the box alone tells them apart.
    for (const auto& c : cases) {
        MsgBoxScript boxes;
        EXPECT_EQ(c.call(), c.result);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith("3420; ")) << boxes.last().text.toStdString();
        EXPECT_EQ(boxes.last().title, "Dayloom");
        EXPECT_EQ(boxes.last().icon(), 0);
    }
}

TEST_F(NumberingTest, NumberAfterTheLargest32BitNumberIsAnOverflowNotAWrap)
{
    // 2147483647 is the largest signed 32-bit number, so no next one fits. The note number
    // 2147483646 leaves room for exactly one more.
    DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle) VALUES (2147483647, 'last')");
    DB().Execute("INSERT INTO TNoteTable (NtNo) VALUES (2147483646)");
    MsgBoxScript boxes;
    EXPECT_EQ(GetNewNANo(), -1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "6; 오버플로");
    EXPECT_EQ(boxes.last().title, "Dayloom");
    // One below the limit still gives the limit itself.
    EXPECT_EQ(GetNewNtNo(), 2147483647);
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(NumberingTest, ProjectLookupsFollowEveryChangeOfTheProject)
{
    MsgBoxScript boxes;
    DB().Execute("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjPrivateChk) VALUES (4, '집', '진행중', 0)");
    EXPECT_EQ(GetPrjTitle(4), "집");
    // Asked before project 7 exists: if a "not found" were remembered, it would show as a stale
    // empty status once the row is added below.
    EXPECT_EQ(GetPrjStatus(7), "");

    DB().Execute("UPDATE TProjectTable SET PrjTitle = '집 수리', PrjStatus = '보류중', PrjPrivateChk = 1");
    EXPECT_EQ(GetPrjTitle(4), "집 수리");
    EXPECT_EQ(GetPrjStatus(4), "보류중");
    EXPECT_EQ(GetPrjPrivateChk(4), 1);

    {  // written through a table, then rolled back
        // Nothing commits this transaction, so the end of the block undoes both the new row 7 and
        // the new title of 4. Inside the block the lookups must already see the uncommitted
        // values.
        db::Transaction tx(DB());
        auto t = DB().OpenTable("TProjectTable");
        t.AddNew();
        t.SetField("PrjNo", 7);
        t.SetField("PrjStatus", "완료");
        t.Update();
        EXPECT_EQ(GetPrjStatus(7), "완료");
        // Makes project 4 the current row, so that the edit goes there and not to the row just
        // added.
        t.Seek(4);
        t.Edit();
        t.SetField("PrjTitle", "이사");
        t.Update();
        EXPECT_EQ(GetPrjTitle(4), "이사");
    }
    EXPECT_EQ(GetPrjStatus(7), "");
    EXPECT_EQ(GetPrjTitle(4), "집 수리");

    // Another data file with the same numbers.
    CloseDataFile();
    // The fresh template has no project 4. A title remembered from the removed file would show up
    // in the check below.
    ASSERT_TRUE(QFile::remove(DataFilePath()));
    copyTemplate();
    OpenDataFileOrThrow();
    EXPECT_EQ(GetPrjTitle(4), "");
    EXPECT_EQ(boxes.count(), 0);
}
