#include "JournalFixture.h"

#include "SearchStore.h"
#include "SharedState.h"
#include "CaseName.h"
#include "db/Database.h"

using namespace dl;
using namespace dl::journal;

TEST(SearchScopeTest, StoredTextReadsAndWritesBack)
{
    SearchScope s = ParseSearchScope("0100010000");
    EXPECT_FALSE(s.all);
    EXPECT_EQ(SearchScopeText(s), "0100010000");
    EXPECT_TRUE(s.kinds[0]);
    EXPECT_TRUE(s.kinds[4]);
    EXPECT_FALSE(s.kinds[1]);
    // Missing characters tick their boxes; a first character other than "1"
    // means the ticked kinds only.
    EXPECT_EQ(SearchScopeText(ParseSearchScope("x00")), "0001111111");
    EXPECT_EQ(SearchScopeText(ParseSearchScope("")), "0111111111");
    EXPECT_EQ(SearchScopeText(ParseSearchScope("1000000000extra")), "1000000000");
}

TEST(SearchTextTest, LengthTest)
{
    EXPECT_FALSE(SearchTextAcceptable(""));
    EXPECT_FALSE(SearchTextAcceptable("a"));
    EXPECT_FALSE(SearchTextAcceptable("가"));
    EXPECT_FALSE(SearchTextAcceptable("   "));
    EXPECT_TRUE(SearchTextAcceptable(" a"));
    EXPECT_TRUE(SearchTextAcceptable("회의"));
}

class SearchStoreTest : public JournalFixture {
protected:
    // One record of every kind whose text holds "열쇠".
    void addOneOfEach()
    {
        addAction(11, "열쇠 찾기", "2024-05-01");
        addProject(12, "프로젝트", "완료", 0, "2024-01-02", "열쇠 메모");
        addContact(13, "홍길동", "홍길동 (회사)");
        exec("UPDATE TContactTable SET ContAddr = '열쇠골' WHERE ContNo = 13");
        exec("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate) VALUES (14, '수집', '열쇠', 21, "
             "'2024-05-02')");
        addCalInfo(15, "열쇠 수리", "2024-05-03");
        exec("INSERT INTO TSmTable (SmNo, SmTitle, SmCat, SmInputDate) VALUES (16, '열쇠고리', 21, '2024-05-04')");
        exec("INSERT INTO TFReviewTable (FrNo, FrTitle, FrCat, FrInputDate) VALUES (17, '열쇠함', 21, '2024-05-05')");
        addJournal("2024-05-06", "열쇠를 잃어버렸다");
        exec("INSERT INTO TNoteTable (NtNo, NtTitle, NtMemo, NtCat, NtDate) VALUES (19, '메모', '열쇠', 26, "
             "'2024-05-07')");
    }

    // The keys of the next actions a search for `text` finds, in the list's order.
    static QStringList keysOf(const QString& text)
    {
        SearchScope scope;
        scope.kinds[0] = true;
        QStringList keys;
        for (const auto& h : RunSearchQuery(text, scope, false))
            keys << h.key;
        return keys;
    }
};

struct KindCase {
    int kind;
    const char* key;
    const char* subject;
    const char* type;
    const char* date;
};

class SearchKindTest : public SearchStoreTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SearchKindTest, EachKindAloneGivesItsOwnRow)
{
    addOneOfEach();
    const KindCase& c = GetParam();
    SearchScope scope;
    scope.kinds[static_cast<std::size_t>(c.kind)] = true;
    const auto hits = RunSearchQuery("열쇠", scope, false);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].key, QString::fromUtf8(c.key));
    EXPECT_EQ(hits[0].subject, QString::fromUtf8(c.subject));
    EXPECT_EQ(hits[0].type, QString::fromUtf8(c.type));
    EXPECT_EQ(hits[0].date, QString::fromUtf8(c.date));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SearchKindTest,
    ::testing::Values(KindCase{0, "NA11", "열쇠 찾기", "다음행동", "2024-05-01"},
                      KindCase{1, "PR12", "프로젝트", "프로젝트", "2024-01-02"},
                      KindCase{2, "CT13", "홍길동 (회사)", "연락처", ""},
                      KindCase{3, "IB14", "수집", "수집함", "2024-05-02"},
                      KindCase{4, "CI15", "열쇠 수리", "달력정보", "2024-05-03"},
                      KindCase{5, "SM16", "열쇠고리", "S/Maybe", "2024-05-04"},
                      KindCase{6, "FR17", "열쇠함", "추후확인", "2024-05-05"},
                      KindCase{7, "DJ2024-05-06", "2024-05-06일자 Journal", "Journal", "2024-05-06"},
                      KindCase{8, "MO19", "메모", "Memo", "2024-05-07"}),
    [](const auto& info) { return dltest::CaseName(info.param.key); });

TEST_F(SearchStoreTest, EveryKindSearchesAllNineInOrderWhateverTheBoxes)
{
    addOneOfEach();
    SearchScope scope;
    scope.all = true;
    QStringList keys;
    for (const auto& h : RunSearchQuery("열쇠", scope, false))
        keys << h.key;
    EXPECT_EQ(keys, (QStringList{"NA11", "PR12", "CT13", "IB14", "CI15", "SM16", "FR17", "DJ2024-05-06", "MO19"}));
}

TEST_F(SearchStoreTest, WildcardsMatchOnlyThemselves)
{
    addAction(1, "50% 할인", "");
    addAction(2, "500 할인", "");
    addAction(3, "a_b 규칙", "");
    addAction(4, "axb 규칙", "");
    addAction(5, "경로 c:\\temp", "");
    addAction(6, "작은'따옴표", "");
    EXPECT_EQ(keysOf("0%"), QStringList{"NA1"});
    EXPECT_EQ(keysOf("a_b"), QStringList{"NA3"});
    EXPECT_EQ(keysOf(":\\t"), QStringList{"NA5"});
    EXPECT_EQ(keysOf("'따"), QStringList{"NA6"});
    EXPECT_EQ(keysOf(" 할"), (QStringList{"NA1", "NA2"}));
}

TEST_F(SearchStoreTest, PrivateRecordsHiddenJournalAlwaysListed)
{
    addAction(1, "비밀 열쇠", "", 0, {}, 0, 0, 1);
    addAction(2, "열쇠", "");
    exec("UPDATE TNextActionTable SET NaTitle = NULL, NaMemo = '열쇠' WHERE NaNo = 2");
    addJournal("2024-05-06", "열쇠");
    // An action of a private project is hidden with its project.
    addProject(3, "비밀 프로젝트", "진행중", 1);
    addAction(4, "열쇠 복사", "", 0, {}, 0, 3);
    SearchScope scope;
    scope.all = true;
    EXPECT_EQ(RunSearchQuery("열쇠", scope, false).size(), 3u);
    const auto hidden = RunSearchQuery("열쇠", scope, true);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].key, "DJ2024-05-06");
}

TEST_F(SearchStoreTest, LettersMatchInEitherCaseAndEqualDatesKeepTheStoredOrder)
{
    // Stored out of number order; three share a date.
    addAction(7, "Weekly REPORT", "2024-05-02");
    addAction(3, "report 초안", "2024-05-02");
    addAction(9, "리포트", "2024-05-01");
    exec("UPDATE TNextActionTable SET NaMemo = 'rePort 메모' WHERE NaNo = 9");
    addAction(5, "ReportÉ", "2024-05-02");
    addAction(6, "Reporté", "2024-05-02");
    EXPECT_EQ(keysOf("report"), (QStringList{"NA9", "NA7", "NA3", "NA5", "NA6"}));
    // Only the letters A to Z fold; other letters match as typed.
    EXPECT_EQ(keysOf(QString::fromUtf8("REPORTé")), QStringList{"NA6"});
}

// A field written by another tool can hold a zero character, as text or as a
// blob. The engine's LIKE reads a value up to its first zero character, and
// its pattern too; the search finds exactly what that query finds.
TEST_F(SearchStoreTest, ZeroCharactersInFieldsAndTextFindWhatTheEnginesLikeFinds)
{
    const auto utf8 = [](const char* before, const char* after) {
        return QByteArray(before) + '\0' + QByteArray(after);
    };
    addAction(1, "", "2024-05-01");
    addAction(2, "문", "2024-05-02");
    addAction(3, "", "2024-05-03");
    addAction(4, "새 열쇠", "2024-05-04");
    addAction(5, "열쇠 꾸러미", "2024-05-05");
    addAction(6, "", "2024-05-06");
    exec("UPDATE TNextActionTable SET NaTitle = ? WHERE NaNo = 1", {QString::fromUtf8(utf8("상자", "열쇠"))});
    exec("UPDATE TNextActionTable SET NaMemo = ? WHERE NaNo = 2", {utf8("서랍", "열쇠")});  // a blob
    exec("UPDATE TNextActionTable SET NaTitle = '열쇠' || char(0) || '상자' WHERE NaNo = 3");
    exec("UPDATE TNextActionTable SET NaMemo = ? WHERE NaNo = 4", {QByteArray("금고 Key")});  // a blob
    exec("UPDATE TNextActionTable SET NaTitle = ? WHERE NaNo = 6", {QString::fromUtf8(utf8("", "열쇠"))});
    ASSERT_EQ(dl::DB().OpenRecordset("SELECT typeof(NaMemo) FROM TNextActionTable WHERE NaNo = 2").Text(0), "blob");

    // What the query the search stands for finds: either field LIKE
    // "%text%", in the list's order.
    const auto likeKeys = [](const QString& text) {
        const QString pattern = '%' + text + '%';
        QStringList keys;
        auto rs = dl::DB().OpenRecordset(
            "SELECT NaNo FROM TNextActionTable WHERE NaTitle IS NOT NULL AND (NaTitle LIKE ? OR NaMemo LIKE ?) "
            "ORDER BY NaStartDueDate, rowid",
            {pattern, pattern});
        for (; !rs.Eof(); rs.MoveNext())
            keys << "NA" + QString::number(rs.Long(0));
        return keys;
    };
    struct Case {
        QString text;
        QStringList keys;
    };
    const Case cases[] = {
        {"열쇠", {"NA3", "NA4", "NA5"}},  // never after a zero character
        {"상자", {"NA1"}},
        {"서랍", {"NA2"}},
        {"금고", {"NA4"}},
        {"KEY", {"NA4"}},
        // A zero character in the text: the engine's pattern ends there, and
        // what stands before it must end the field.
        {QString::fromUtf8(utf8("열쇠", "상자")), {"NA3", "NA4"}},
        {QString::fromUtf8(utf8("", "상자")), {"NA1", "NA2", "NA3", "NA4", "NA5", "NA6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(keysOf(c.text), c.keys);
        EXPECT_EQ(likeKeys(c.text), c.keys);
    }
}

// The search runs over what it read of the file: a text found only across
// two fields is no hit, and whatever is written afterwards (a new record, a
// changed one, one deleted, a flag turned private, a rollback) is what the
// next search finds.
TEST_F(SearchStoreTest, MatchesStayInsideOneFieldAndFollowEveryWrite)
{
    addAction(1, "문 열", "");
    exec("UPDATE TNextActionTable SET NaMemo = '쇠 상자' WHERE NaNo = 1");
    addAction(2, "상자 열쇠", "");
    EXPECT_EQ(keysOf("열쇠"), QStringList{"NA2"});
    EXPECT_EQ(keysOf("상자"), (QStringList{"NA1", "NA2"}));

    addAction(3, "새 열쇠", "");
    EXPECT_EQ(keysOf("열쇠"), (QStringList{"NA2", "NA3"}));
    exec("UPDATE TNextActionTable SET NaTitle = '자물쇠' WHERE NaNo = 2");
    EXPECT_EQ(keysOf("열쇠"), QStringList{"NA3"});
    exec("DELETE FROM TNextActionTable WHERE NaNo = 3");
    EXPECT_TRUE(keysOf("열쇠").isEmpty());

    addAction(4, "비밀 열쇠", "");
    SearchScope scope;
    scope.kinds[0] = true;
    EXPECT_EQ(RunSearchQuery("열쇠", scope, true).size(), 1u);
    exec("UPDATE TNextActionTable SET NaPrivateChk = 1 WHERE NaNo = 4");
    EXPECT_TRUE(RunSearchQuery("열쇠", scope, true).empty());

    exec("BEGIN");
    exec("UPDATE TNextActionTable SET NaTitle = '열쇠 둘' WHERE NaNo = 1");
    EXPECT_EQ(keysOf("열쇠 둘"), QStringList{"NA1"});
    exec("ROLLBACK");
    EXPECT_TRUE(keysOf("열쇠 둘").isEmpty());

    // Read ahead of the search, the index is the same.
    PrepareSearchIndex(scope);
    EXPECT_EQ(keysOf("열쇠"), QStringList{"NA4"});
}

// Each kind lists its hits in its own order: two records a kind, stored in
// the other order and numbered against it.
TEST_F(SearchStoreTest, EachKindListsItsHitsInItsOwnOrder)
{
    addProject(1, "열쇠 나중", "진행중", 0, "2024-03-01");
    addProject(2, "열쇠 먼저", "진행중", 0, "2024-01-01");
    addContact(3, "나 열쇠", "가");
    addContact(4, "가 열쇠", "나");
    exec("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate) VALUES (5, '가 열쇠', 21, '2024-03-01'), "
         "(6, '나 열쇠', 21, '2024-01-01')");
    addCalInfo(7, "가 열쇠", "2024-03-01");
    addCalInfo(8, "나 열쇠", "2024-01-01");
    exec("INSERT INTO TSmTable (SmNo, SmTitle, SmCat, SmInputDate) VALUES (9, '가 열쇠', 21, '2024-03-01'), "
         "(10, '나 열쇠', 21, '2024-01-01')");
    exec("INSERT INTO TFReviewTable (FrNo, FrTitle, FrCat, FrInputDate) VALUES (11, '가 열쇠', 21, '2024-03-01'), "
         "(12, '나 열쇠', 21, '2024-01-01')");
    addJournal("2024-03-01", "가 열쇠");
    addJournal("2024-01-01", "나 열쇠");
    exec("INSERT INTO TNoteTable (NtNo, NtTitle, NtCat, NtDate) VALUES (13, '나 열쇠', 26, '2024-01-01'), "
         "(14, '가 열쇠', 26, '2024-03-01')");
    SearchScope scope;
    scope.all = true;
    QStringList keys;
    for (const auto& h : RunSearchQuery("열쇠", scope, false))
        keys << h.key;
    EXPECT_EQ(keys, (QStringList{"PR2", "PR1", "CT4", "CT3", "IB6", "IB5", "CI8", "CI7", "SM10", "SM9", "FR12",
                                 "FR11", "DJ2024-01-01", "DJ2024-03-01", "MO14", "MO13"}));
}

// A record flagged private is no hit of any kind while private items are
// hidden; a contact is found by its numbers and its memo too.
TEST_F(SearchStoreTest, PrivateRecordsOfEveryKindAreNoHitsWhileHidden)
{
    addAction(1, "열쇠", "", 0, {}, 0, 0, 1);
    addProject(2, "열쇠", "진행중", 1);
    addContact(3, "열쇠", "열쇠", 1);
    exec("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate, IbPrivateChk) VALUES (4, '열쇠', 21, '', 1)");
    addCalInfo(5, "열쇠", "2024-01-01", 21, 1);
    exec("INSERT INTO TSmTable (SmNo, SmTitle, SmCat, SmInputDate, SmPrivateChk) VALUES (6, '열쇠', 21, '', 1)");
    exec("INSERT INTO TFReviewTable (FrNo, FrTitle, FrCat, FrInputDate, FrPrivateChk) VALUES (7, '열쇠', 21, '', 1)");
    exec("INSERT INTO TNoteTable (NtNo, NtTitle, NtCat, NtDate, NtPrivateChk) VALUES (8, '열쇠', 26, '', 1)");
    SearchScope scope;
    scope.all = true;
    EXPECT_EQ(RunSearchQuery("열쇠", scope, false).size(), 8u);
    QStringList hidden;
    for (const auto& h : RunSearchQuery("열쇠", scope, true))
        hidden << h.key;
    EXPECT_EQ(hidden, QStringList());

    addContact(9, "박민수", "민수");
    exec("UPDATE TContactTable SET ContCellPhone = '010-2345-6789', ContMemo = '자전거 동호회' WHERE ContNo = 9");
    SearchScope contacts;
    contacts.kinds[2] = true;
    for (const char* text : {"2345", "동호회"}) {
        const auto hits = RunSearchQuery(QString::fromUtf8(text), contacts, false);
        ASSERT_EQ(hits.size(), 1u) << text;
        EXPECT_EQ(hits[0].key, "CT9") << text;
    }
}

