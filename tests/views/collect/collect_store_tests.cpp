/*
 * Tests the storage of collected items (inbox, someday/maybe, review) and of memos, after two
 * tests of the plain text helpers for titles and search patterns. Rows are mostly planted with the
 * fixture's add helpers and then read back through LoadItems, LoadItem, LoadMemos or a row count,
 * so a save is judged by what the tables hold. The failure cases make SQLite abort a write with a
 * trigger, which shows whether moving an item from the inbox to another table is undone as a
 * whole.
 */
#include "CollectFixture.h"

#include "CollectHandOver.h"
#include "CollectStore.h"
#include "DlError.h"
#include "MsgBox.h"
#include "SharedState.h"

using namespace dl::collect;

namespace {

struct TitleCase {
    const char* content;
    const char* title;
};

} // namespace

TEST(CollectText, AutoMemoTitleTakesFirstLineWithText)
{
    // A line of spaces is passed over like an empty one, so the fourth case takes its second line,
    // and that line keeps its tabs.
    const TitleCase cases[] = {
        {"\r\n  낱말  \r\n다음", "낱말"},
        {"첫 줄\n둘째", "첫 줄"},
        {"\r\n\r\n", ""},
        {"   \r\n\t탭\t", "\t탭\t"},  // only the space character is removed
        {"", ""},
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(AutoMemoTitle(QString::fromUtf8(c.content)), QString::fromUtf8(c.title)) << c.content;
    // A title is cut at 90 characters: 120 syllables in, 90 out.
    EXPECT_EQ(AutoMemoTitle(QString(120, QChar(u'가'))), QString(90, QChar(u'가')));
}

TEST(CollectText, TrimSpacesShortDateAndSearchPattern)
{
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(TrimSpaces("\n a \n"), "\n a \n");
    EXPECT_EQ(ShortDate("2026-03-10"), "26-03-10");
    EXPECT_EQ(ShortDate(""), "");
    // The text is wrapped in % for a match anywhere; * turns into % and ? into _. A literal % or _
    // gets a backslash, so it does not act as a wildcard.
    EXPECT_EQ(MemoSearchPattern("a*b?c"), "%a%b_c%");
    EXPECT_EQ(MemoSearchPattern("50%_"), "%50\\%\\_%");
}

TEST_F(CollectFixture, ItemsComeInListOrderFilteredAndWithoutHiddenPrivates)
{
    addInbox(1, "나중", {}, 1, "2026-03-02");
    addInbox(2, "가", {}, 21, "2026-03-02");
    addInbox(3, "먼저", {}, 1, "2026-03-01", 1);
    // Category -1 takes all categories, and the last argument leaves out private rows. Only item 3
    // is private, so three rows become two below.
    const auto all = LoadItems(Kind::Inbox, -1, false);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].No, 3);
    EXPECT_EQ(all[1].Title, "가");  // same date: by title
    EXPECT_EQ(all[0].CatName, "업무");
    EXPECT_EQ(LoadItems(Kind::Inbox, -1, true).size(), 2u);
    const auto noCat = LoadItems(Kind::Inbox, 21, false);
    ASSERT_EQ(noCat.size(), 1u);
    EXPECT_EQ(noCat[0].No, 2);

    // Someday/maybe items by input date alone, whatever their titles.
    addSM(1, "가", {}, 21, "2026-03-05");
    addSM(2, "나", {}, 21, "2026-03-01");
    const auto sm = LoadItems(Kind::SM, -1, false);
    ASSERT_EQ(sm.size(), 2u);
    // Titles run against dates here: by title, item 1 would come first.
    EXPECT_EQ(sm[0].No, 2);

    addReview(5, "늦게", "2026-04-01", 1, "2026-01-01");
    addReview(6, "일찍", "2026-03-11", 1, "2026-02-01");
    const auto reviews = LoadItems(Kind::Review, -1, false);
    ASSERT_EQ(reviews.size(), 2u);
    // Review items go by review date. Item 5 has the earlier input date, yet comes second.
    EXPECT_EQ(reviews[0].No, 6);
    EXPECT_EQ(reviews[0].ReviewDate, "2026-03-11");
}

TEST_F(CollectFixture, SavingFromACollectedItemDeletesItInTheSameTransaction)
{
    addInbox(4, "원본");
    ItemData d{"2026-03-10", {}, "새 항목", "메모", 1, true};
    // Number 0 asks for a new row, and 1 is the first number in an empty table. The last two
    // arguments name the source to delete: origin 1, the inbox, and its item 4.
    const qint32 no = SaveItem(Kind::SM, 0, d, 1, 4);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(count("TInboxTable"), 0);
    const auto sm = LoadItem(Kind::SM, 1);
    ASSERT_TRUE(sm);
    EXPECT_EQ(sm->Title, "새 항목");
    EXPECT_TRUE(sm->Private);

    // Either write failing leaves both tables as they were.
    dl::MsgBoxScript boxes;
    addInbox(5, "남는다");
    // This aborts the delete half. No memo may remain then, whichever of the two writes runs
    // first.
    dl::DB().Execute("CREATE TRIGGER noDelete BEFORE DELETE ON TInboxTable BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_THROW(SaveMemo(0, MemoData{"2026-03-10", "t", "m", 26, false}, 1, 5), dl::DlError);
    EXPECT_EQ(count("TNoteTable"), 0);
    EXPECT_EQ(count("TInboxTable"), 1);
    dl::DB().Execute("DROP TRIGGER noDelete");
    dl::DB().Execute("CREATE TRIGGER noInsert BEFORE INSERT ON TFReviewTable BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_THROW(SaveItem(Kind::Review, 0, d, 1, 5), dl::DlError);
    EXPECT_EQ(count("TInboxTable"), 1);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CollectFixture, EditingAGoneItemWritesNothingAndSaysSo)
{
    addReview(1, "있음", "2026-03-20");
    ItemData d{"2026-03-01", "2026-03-25", "바뀜", "", 21, false};
    EXPECT_EQ(SaveItem(Kind::Review, 1, d), 1);
    EXPECT_EQ(LoadItem(Kind::Review, 1)->ReviewDate, "2026-03-25");
    // The error number is checked too, which EXPECT_THROW could not do.
    try {
        SaveItem(Kind::Review, 9, d);
        FAIL() << "no error for a gone item";
    } catch (const dl::DlError& e) {
        EXPECT_EQ(e.Number(), 3021);
    }
    // Still one row: saving under a missing number did not turn into an insert.
    EXPECT_EQ(count("TFReviewTable"), 1);
}

TEST_F(CollectFixture, MemoSearchJoinsTitleAndMemoIgnoresCaseAndHonoursWildcards)
{
    addMemo(1, "Alpha 끝", "시작 beta", 26, "2026-01-02");
    addMemo(2, "다른", "GAMMA", 26, "2026-01-03");
    addMemo(3, "다른", "x", 26, "2026-01-01", 1);
    // Gives the note numbers in list order, so one comparison checks both selection and order.
    auto titles = [](const std::vector<MemoRow>& rows) {
        QList<qint32> n;
        for (const auto& r : rows)
            n << r.NtNo;
        return n;
    };
    // Title and memo are joined with nothing between them: "Alpha 끝" and "시작 beta" contain "끝시작"
    // only across the border.
    EXPECT_EQ(titles(LoadMemos(-1, "끝시작", MemoSort::Title, false)), QList<qint32>{1});
    EXPECT_EQ(titles(LoadMemos(-1, "gamma", MemoSort::Title, false)), QList<qint32>{2});
    EXPECT_EQ(titles(LoadMemos(-1, "al*be?a", MemoSort::Title, false)), QList<qint32>{1});
    EXPECT_EQ(titles(LoadMemos(-1, "   ", MemoSort::Title, false)).size(), 3);
    EXPECT_TRUE(LoadMemos(-1, " Alpha", MemoSort::Title, false).empty());  // blanks at the ends are searched
    // Equal titles: newest first; by date: newest first.
    EXPECT_EQ(titles(LoadMemos(-1, "", MemoSort::Title, false)), (QList<qint32>{1, 2, 3}));
    EXPECT_EQ(titles(LoadMemos(-1, "", MemoSort::Date, true)), (QList<qint32>{2, 1}));
}

TEST_F(CollectFixture, CollectedItemPrivateAndDeleteByOrigin)
{
    addInbox(1, "a", {}, 21, "2026-03-01", 1);
    addSM(2, "b");
    addReview(3, "c", "2026-03-12");
    EXPECT_TRUE(dl::CollectedItemPrivate(1, 1));
    EXPECT_FALSE(dl::CollectedItemPrivate(3, 2));
    EXPECT_FALSE(dl::CollectedItemPrivate(1, 99));
    // Origin 2 is review and 3 is someday/maybe. The item numbers differ on purpose of the check:
    // with the origins swapped, neither delete would find a row and the sum would stay 2.
    dl::DeleteCollectedItem(2, 3);
    dl::DeleteCollectedItem(3, 2);
    dl::DeleteCollectedItem(7, 1);  // no such origin: nothing
    EXPECT_EQ(count("TFReviewTable") + count("TSmTable"), 0);
    EXPECT_EQ(count("TInboxTable"), 1);
}
