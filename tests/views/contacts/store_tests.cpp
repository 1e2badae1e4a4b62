/*
 * Tests the contact store on a data file: lists, detail text, linked actions, saving, deleting,
 * pick lists and import. Each test starts with the four contacts that SetUp adds, whose numbers
 * are kept in a to d, and changes them through the store or by direct SQL. The round trip runs the
 * data from LoadExportList through ExportValues and ExchangeFileBytes to a file, and back through
 * ReadImportRows and ImportContacts. Failed writes are judged by comparing the tables before and
 * after.
 */
#include "ContactCsv.h"
#include "ContactExchange.h"
#include "ContactsFixture.h"
#include "DlError.h"
#include "SharedState.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace dl::contacts;

namespace {

// Reduces a list to its display names in order, so one comparison checks both selection and
// sorting.
QStringList looks(const std::vector<ContactListRow>& rows)
{
    QStringList l;
    for (const auto& r : rows)
        l << r.ContLook;
    return l;
}

// The four contacts differ in what the tests filter on: a and d are friends; b is in the other
// category and has the only memo; c is private, without a name and without a category. They are
// added in this order, so d has the largest number, which the numbering tests rely on.
class ContactStoreTest : public ContactsFixture {
protected:
    void SetUp() override
    {
        // Has to come first: it fills friends and work, which the contacts below use.
        ContactsFixture::SetUp();
        a = addContact(QStringLiteral("김철수"), QStringLiteral("나라상사"), QStringLiteral("철수"), friends);
        b = addContact(QStringLiteral("이영희"), QStringLiteral("가나물산"), QStringLiteral("영희"), work, 0,
                       QStringLiteral("o'brien 메모"));
        c = addContact(QString(), QStringLiteral("다온"), QStringLiteral("다온"), 20, 1);
        d = addContact(QStringLiteral("xa"), QStringLiteral("by"), QStringLiteral("ab-across"), friends);
    }
    qint32 a = 0, b = 0, c = 0, d = 0;
};

TEST_F(ContactStoreTest, FiltersAndSorts)
{
    // By name the order is empty, xa, 김철수, 이영희, so the nameless 다온 leads. By company it is by,
    // 가나물산, 나라상사, 다온. Latin letters come before Hangul in both.
    const struct {
        const char* category;
        QString sort;
        const char* search;
        bool hidden;
        QStringList expected;
    } cases[] = {
        {"모두", kSortNameCompany, "", false, {"다온", "ab-across", "철수", "영희"}},
        {"모두", kSortCompanyName, "", false, {"ab-across", "영희", "철수", "다온"}},
        {"모두", kSortLook, "", false, {"ab-across", "다온", "영희", "철수"}},
        {"모두", kSortLook, "", true, {"ab-across", "영희", "철수"}},            // private hidden
        {"친구", kSortLook, "", false, {"ab-across", "철수"}},
        {"범주없음", kSortLook, "", false, {"다온"}},                           // row 20
        {"모두", kSortLook, "   ", false, {"ab-across", "다온", "영희", "철수"}}, // blanks: no search
        {"모두", kSortLook, "ab", false, {"ab-across"}},                        // across name and company too
        {"모두", kSortLook, "o'brien", false, {"영희"}},                         // apostrophe, in the memo
        {"모두", kSortLook, "상사", false, {"철수"}},
        {"거래처", kSortLook, "철수", false, {}},
    };
    for (const auto& t : cases) {
        // Category and search must both hold: 철수 is a friend, so searching for it under 거래처 finds
        // nothing.
        ContactFilter f;
        f.category = QString::fromUtf8(t.category);
        f.sort = t.sort;
        f.search = QString::fromUtf8(t.search);
        f.privateHidden = t.hidden;
        EXPECT_EQ(looks(LoadContactList(f)), t.expected) << t.category << " " << t.search;
    }
}

// The second key of the name and company orders, with rows a wrong key
// would reorder.
TEST_F(ContactStoreTest, SameNameOrSameCompanySortsByTheOther)
{
    // The contacts from SetUp would otherwise mix into the expected lists.
    dl::DB().Execute("DELETE FROM TContactTable");
    // Rows that tie on the first key go in against the wanted order: 김-하나 before 김-가나, and 이-회사
    // before 가-회사. Rows left in number order would therefore fail the test.
    addContact(QStringLiteral("김"), QStringLiteral("하나"), QStringLiteral("김-하나"));
    addContact(QStringLiteral("이"), QStringLiteral("회사"), QStringLiteral("이-회사"));
    addContact(QStringLiteral("김"), QStringLiteral("가나"), QStringLiteral("김-가나"));
    addContact(QStringLiteral("가"), QStringLiteral("회사"), QStringLiteral("가-회사"));
    ContactFilter f;
    f.sort = kSortNameCompany;
    EXPECT_EQ(looks(LoadContactList(f)), QStringList({"가-회사", "김-가나", "김-하나", "이-회사"}));
    f.sort = kSortCompanyName;
    EXPECT_EQ(looks(LoadContactList(f)), QStringList({"김-가나", "김-하나", "가-회사", "이-회사"}));
}

// The list reads no memo text, only whether there is one (its icon).
TEST_F(ContactStoreTest, ListRowsSayWhetherThereIsAMemo)
{
    dl::DB().Execute("UPDATE TContactTable SET ContMemo = NULL WHERE ContNo = ?1", {c});
    dl::DB().Execute("UPDATE TContactTable SET ContMemo = '' WHERE ContNo = ?1", {d});
    QMap<qint32, bool> memo;
    // The default filter returns private contacts too, so c is among the rows.
    for (const ContactListRow& r : LoadContactList(ContactFilter{}))
        memo.insert(r.ContNo, r.HasMemo);
    // NULL and an empty text both count as no memo. Only b has text in the field.
    EXPECT_EQ(memo, (QMap<qint32, bool>{{a, false}, {b, true}, {c, false}, {d, false}}));
}

TEST_F(ContactStoreTest, CrossFieldMatchAtTheBorderOfNameAndCompany)
{
    // The contact d also matches "ab", but its display name contains the text by itself. Here "zz"
    // does not, so the match can only come from qqa and bqq joined together.
    const qint32 e = addContact(QStringLiteral("qqa"), QStringLiteral("bqq"), QStringLiteral("zz"));
    ContactFilter f;
    f.search = QStringLiteral("ab");
    bool found = false;
    for (const auto& r : LoadContactList(f))
        found = found || r.ContNo == e;
    EXPECT_TRUE(found);
}

TEST_F(ContactStoreTest, DetailTextBlocks)
{
    ContactRecord only;
    only.ContName = QStringLiteral("홍길동");
    only.ContLook = QStringLiteral("길동");
    // Filled fields form blocks with an empty line between them, and empty fields leave no block.
    // The display name is set but not printed, and the Private line comes even when it only says
    // No.
    EXPECT_EQ(ContactDetailText(only), QStringLiteral("이름:\t홍길동\r\n\r\nPrivate:\tNo"));

    ContactRecord full;
    full.ContCompany = QStringLiteral("한빛");
    full.ContAddr = QStringLiteral("서울");
    full.ContSday1Title = QStringLiteral("생일");
    full.ContSday1 = QStringLiteral("1990-05-03");
    full.ContSday1m = 1;
    full.ContSday1t = 1;
    full.ContSday2Title = QStringLiteral("제목만");  // no date: no block
    full.ContMemo = QStringLiteral("줄1\r\n줄2");
    full.ContPrivateChk = 1;
    const QString sep = QStringLiteral(" ") + QString(77, QLatin1Char('-'));
    // Address and memo start on the line below their caption, while the other fields follow theirs
    // after a tab. The memo is also framed by the separator line, above and below.
    EXPECT_EQ(ContactDetailText(full),
              QStringLiteral("회사명:\t한빛\r\n\r\n주소:\r\n서울\r\n\r\n생일:\t1990-05-03 (음력) 달력에 표시\r\n\r\n메모:\r\n") +
                  sep + QStringLiteral("\r\n줄1\r\n줄2\r\n") + sep + QStringLiteral("\r\n\r\nPrivate:\tYes"));

    // Two anniversaries as stored, each with its own lunar and calendar marks.
    dl::DB().Execute("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContSday1Title, ContSday1, "
                 "ContSday1m, ContSday1t, ContSday2Title, ContSday2, ContSday2m, ContSday2t, ContPrivateChk) "
                 "VALUES (90, '둘', '둘', 20, '생일', '1990-05-03', 0, 0, '결혼기념일', '2015-10-10', 1, 1, 0)");
    const auto pair = LoadContact(90);
    ASSERT_TRUE(pair);
    // The first anniversary has both marks at 0 and shows the bare date; the second has both at 1
    // and shows the lunar word and the calendar note. Mixing up the two sets of columns would swap
    // them.
    EXPECT_EQ(ContactDetailText(*pair), QStringLiteral("이름:\t둘\r\n\r\n생일:\t1990-05-03\r\n\r\n"
                                                       "결혼기념일:\t2015-10-10 (음력) 달력에 표시\r\n\r\nPrivate:\tNo"));

    // Each number under its own caption; the second anniversary by its own title.
    ContactRecord phones;
    phones.ContCellPhone = QStringLiteral("010-1");
    phones.ContTelHome = QStringLiteral("02-2");
    phones.ContTelOffice = QStringLiteral("02-3");
    phones.ContFax = QStringLiteral("02-4");
    phones.ContEmail = QStringLiteral("a@example.com");
    // This title has no date and so gives no block, which means the date below must appear under
    // 결혼 and not under 생일.
    phones.ContSday1Title = QStringLiteral("생일");
    phones.ContSday2Title = QStringLiteral("결혼");
    phones.ContSday2 = QStringLiteral("2010-10-10");
    phones.ContSday2t = 1;
    EXPECT_EQ(ContactDetailText(phones),
              QStringLiteral("핸드폰:\t010-1\r\n\r\n집전화:\t02-2\r\n\r\n근무처:\t02-3\r\n\r\n팩스:\t02-4\r\n\r\n"
                             "이메일:\ta@example.com\r\n\r\n결혼:\t2010-10-10 달력에 표시\r\n\r\nPrivate:\tNo"));
}

TEST_F(ContactStoreTest, LinkedActionsLeaveOutButCount)
{
    const qint32 hold = addProject(QStringLiteral("보류"), QStringLiteral("보류중"));
    const qint32 secret = addProject(QStringLiteral("비밀"), QStringLiteral("진행중"), 1);
    addAction(QStringLiteral("late"), a, QStringLiteral("2024-05-01"), 0, 0, 0, 9);
    addAction(QStringLiteral("undated"), a);
    addAction(QStringLiteral("early"), a, QStringLiteral("2024-01-01"), 0, 0, 0, 17, 1, QStringLiteral("09:00"));
    addAction(QStringLiteral("held open"), a, QStringLiteral("2024-02-01"), 0, hold);
    addAction(QStringLiteral("held done"), a, QStringLiteral("2024-02-02"), 1, hold);
    addAction(QStringLiteral("private"), a, QStringLiteral("2024-03-01"), 0, 0, 1);
    addAction(QStringLiteral("of secret"), a, QStringLiteral("2024-03-02"), 0, secret);
    addAction(QStringLiteral("other"), b, QStringLiteral("2024-03-02"));

    // Takes the titles in row order, so the checks below cover both the choice of rows and their
    // order.
    auto titles = [](const LinkedActions& l) {
        QStringList t;
        for (const auto& r : l.rows)
            t << r.NaTitle;
        return t;
    };
    const LinkedActions shown = LoadLinkedActions(a, false);
    // The count covers all seven actions of a, including those left out of the rows. The action of
    // b is not among them.
    EXPECT_EQ(shown.count, 7);
    // The newest date comes first and the undated action last. "held open" is missing because its
    // project is on hold and it is not done; "held done" belongs to the same project but stays.
    EXPECT_EQ(titles(shown), QStringList({"late", "of secret", "private", "held done", "early", "undated"}));
    const LinkedActions hidden = LoadLinkedActions(a, true);
    EXPECT_EQ(hidden.count, 7);
    // Hiding private entries also drops "of secret", which is not private itself but belongs to a
    // private project. The check is an ASSERT because the rows are indexed next.
    ASSERT_EQ(titles(hidden), QStringList({"late", "held done", "early", "undated"}));
    EXPECT_EQ(LinkedActionIcon(hidden.rows[0]), QStringLiteral("icoTel"));
    EXPECT_EQ(LinkedActionIcon(hidden.rows[2]), QStringLiteral("icoTAction2"));
    EXPECT_EQ(LinkedActionIcon(hidden.rows[3]), QStringLiteral("icoAction2"));
    LinkedAction waiting = hidden.rows[2];  // timed, waiting for someone
    // This copy is still timed, yet it gets the waiting icon, so the place decides before the time
    // does.
    waiting.NaPlace = 30;
    EXPECT_EQ(LinkedActionIcon(waiting), QStringLiteral("icoWAction2"));
    EXPECT_EQ(LoadLinkedActions(0, false).count, 0);
}

TEST_F(ContactStoreTest, DeleteUnlinksAndDeletesTogether)
{
    addAction(QStringLiteral("1"), a);
    addAction(QStringLiteral("2"), a);
    addAction(QStringLiteral("3"), b);
    EXPECT_EQ(CountLinkedActions(a), 2);
    EXPECT_TRUE(DeleteContact(a));
    // The two actions of a survive with link 0, and the one of b keeps its contact.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TNextActionTable WHERE NaContLinkNo = 0")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TContactTable")), 3);
    // A contact that is gone changes nothing.
    dl::DB().Execute(QStringLiteral("UPDATE TNextActionTable SET NaContLinkNo = 99 WHERE NaNo = 1"));
    // There is no contact 99, so the action that points to it must keep its link. Unlinking may
    // not take effect when there is no contact to delete.
    EXPECT_FALSE(DeleteContact(99));
    EXPECT_EQ(count(QStringLiteral("SELECT NaContLinkNo FROM TNextActionTable WHERE NaNo = 1")), 99);
}

TEST_F(ContactStoreTest, SaveNumbersWritesByKeyAndRefusesUnknownCategory)
{
    // The highest number is given again after it was deleted.
    ASSERT_TRUE(DeleteContact(d));
    ContactRecord n;
    n.ContCompany = QStringLiteral("새회사");
    n.ContLook = QStringLiteral("새회사");
    // With d deleted, c has the largest number, so the largest plus one is d again.
    EXPECT_EQ(SaveContact(n, kNoCat), d);

    // A contact deleted meanwhile is reported and nothing is written.
    ContactRecord gone = *LoadContact(b);
    // The record was read before the delete, so it still carries a number whose row is gone.
    // Saving it must raise an error and not insert the contact a second time.
    ASSERT_TRUE(DeleteContact(b));
    gone.ContName = QStringLiteral("changed");
    try {
        SaveContact(gone, QStringLiteral("거래처"));
        FAIL() << "saved a deleted contact";
    } catch (const dl::DlError& e) {
        EXPECT_EQ(e.Number(), 3167);
    }
    EXPECT_FALSE(LoadContact(b).has_value());

    // A category that does not exist stops the save.
    ContactRecord x;
    x.ContName = QStringLiteral("x");
    x.ContLook = QStringLiteral("x");
    const long before = count(QStringLiteral("SELECT COUNT(*) FROM TContactTable"));
    // The save looks the category up by its name. The equal counts before and after show that no
    // contact was stored without a valid category.
    EXPECT_THROW(SaveContact(x, QStringLiteral("없는범주")), dl::DlError);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TContactTable")), before);

    // Edits change only that contact.
    ContactRecord e = *LoadContact(a);
    e.ContMemo = QStringLiteral("새 메모");
    SaveContact(e, QStringLiteral("친구"));
    EXPECT_EQ(LoadContact(a)->ContMemo, QStringLiteral("새 메모"));
    // An update without the key condition would have changed c as well.
    EXPECT_EQ(LoadContact(c)->ContMemo, QString());

    // The largest number plus one, also when a lower number is free.
    ASSERT_TRUE(DeleteContact(a));
    ContactRecord m = n;
    // Number 0 makes the save add a new contact.
    m.ContNo = 0;
    // Only c and the contact numbered d are left, so the new one gets d + 1 although a and b are
    // free.
    EXPECT_EQ(SaveContact(m, kNoCat), d + 1);
}

TEST_F(ContactStoreTest, PickListsByModeSearchAndPrivacy)
{
    addProject(QStringLiteral("나중"), QStringLiteral("진행중"));
    addProject(QStringLiteral("끝남"), QStringLiteral("완료"));
    addProject(QStringLiteral("가나"), QStringLiteral("보류중"), 1);
    auto texts = [](const std::vector<PickRow>& rows) {
        QStringList t;
        for (const auto& r : rows)
            t << r.text;
        return t;
    };
    EXPECT_EQ(texts(LoadPickList("CONT", "", false)), QStringList({"ab-across", "다온", "영희", "철수"}));
    EXPECT_EQ(texts(LoadPickList("CONT", "", true)), QStringList({"ab-across", "영희", "철수"}));
    EXPECT_EQ(texts(LoadPickList("CONT", "메모", false)), QStringList());  // the memo is not searched here
    // The search covers the company: "가나" is part of 가나물산, while the row shows the display name
    // 영희.
    EXPECT_EQ(texts(LoadPickList("CONT", "가나", false)), QStringList({"영희"}));
    // The finished project is left out and the one on hold stays. The order is by title: 가나 was
    // added last but comes first.
    EXPECT_EQ(texts(LoadPickList("PRJ", "", false)), QStringList({"가나", "나중"}));
    EXPECT_EQ(texts(LoadPickList("PRJ", "", true)), QStringList({"나중"}));
    // An unknown mode gives an empty list and no error.
    EXPECT_TRUE(LoadPickList("XYZ", "", false).empty());
}

// Every field of the contacts, in a fixed order, for comparing data files.
QStringList dump()
{
    auto rs = dl::DB().OpenRecordset(QStringLiteral("SELECT * FROM TContactTable ORDER BY ContNo"));
    QStringList out;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList f;
        // NULL and an empty text both print as nothing after the name, so two dumps treat them as
        // equal.
        for (const QString& n : rs.FieldNames())
            f << n + "=" + rs.Field(n).toString();
        out << f.join("|");
    }
    return out;
}

TEST_F(ContactStoreTest, ExportThenImportKeepsEveryField)
{
    ContactRecord full;
    // The values below hold quotes, a comma and line breaks, which come through only if the file
    // quotes them and the reader undoes it.
    full.ContName = QStringLiteral("박 \"큰따옴표\"");
    full.ContCompany = QStringLiteral("쉼표, 회사");
    full.ContLook = QStringLiteral("박씨");
    full.ContCellPhone = QStringLiteral("010-1234-5678");
    full.ContTelHome = QStringLiteral("02-111");
    full.ContTelOffice = QStringLiteral("02-222");
    full.ContFax = QStringLiteral("02-333");
    full.ContAddr = QStringLiteral("서울시\n중구");
    full.ContEmail = QStringLiteral("park@example.com");
    full.ContSday1Title = QStringLiteral("생일");
    full.ContSday1 = QStringLiteral("1980-01-02");
    full.ContSday1m = 1;
    full.ContSday1t = 1;
    full.ContSday2Title = QStringLiteral("결혼");
    full.ContSday2 = QStringLiteral("2010-10-10");
    full.ContSday2t = 1;
    full.ContMemo = QStringLiteral("첫줄\n둘째줄 \"인용\"");
    full.ContPrivateChk = 1;
    SaveContact(full, QStringLiteral("거래처"));

    const QStringList before = dump();
    std::vector<QStringList> rows;
    for (const auto& r : LoadExportList(kAll, false))
        rows.push_back(ExportValues(r));
    const QByteArray file = ExchangeFileBytes(rows);
    // Numbers follow the export's order (by name) after a replace.
    EXPECT_EQ(ImportContacts(ReadImportRows(file), true), 5);
    std::vector<QStringList> again;
    for (const auto& r : LoadExportList(kAll, false))
        again.push_back(ExportValues(r));
    // The export values are compared, not the dumps, because they leave out the contact number,
    // which a replace can change.
    EXPECT_EQ(again, rows);
    // Looked up by display name, as the number from before the import may no longer belong to this
    // contact.
    const auto found = LoadContactList(ContactFilter{kAll, kSortLook, QStringLiteral("박씨"), false});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].HasMemo);
    const std::optional<ContactRecord> back = LoadContact(found[0].ContNo);
    ASSERT_TRUE(back);
    // The plain LF inside the address and memo comes back as LF, not as CR LF.
    EXPECT_EQ(back->ContAddr, full.ContAddr);
    EXPECT_EQ(back->ContMemo, full.ContMemo);
    EXPECT_EQ(back->CatName, QStringLiteral("거래처"));
    // The second anniversary has one mark off and the other on, so a mix-up of the two cells would
    // show here.
    EXPECT_EQ(back->ContSday2m, 0);
    EXPECT_EQ(back->ContSday2t, 1);
    EXPECT_EQ(before.size(), dump().size());
}

TEST_F(ContactStoreTest, ImportRulesForStoredValues)
{
    QStringList r;
    for (int i = 0; i < 20; ++i)
        r << QString();
    r[0] = QStringLiteral("  공백  ");
    r[2] = QStringLiteral("공백");
    r[10] = QStringLiteral("1990-05-03");
    r[11] = QStringLiteral(" 음력 ");
    r[12] = QStringLiteral("Y");
    r[15] = QStringLiteral("lunar");  // neither word: the table's default
    r[18] = QStringLiteral("친구");
    r[19] = QStringLiteral("Y");
    // Unlike a save, an import accepts an unknown category name and files the contact under 20.
    QStringList unknownCat = r;
    unknownCat[18] = QStringLiteral("없는범주");
    // These rows skip PrepareImportRows, so the trimming, the placeholder title and the default
    // values checked below do not depend on that step.
    ImportContacts({r, unknownCat}, false);
    std::vector<ContactRecord> rows;
    // The list only supplies the numbers; each hit is loaded in full for the marks and titles
    // checked below. The search text is in both imported contacts and in none from SetUp.
    for (const ContactListRow& r : LoadContactList(ContactFilter{kAll, kSortNameCompany, QStringLiteral("공백"), false}))
        if (const std::optional<ContactRecord> c = LoadContact(r.ContNo))
            rows.push_back(*c);
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& c : rows) {
        EXPECT_EQ(c.ContName, QStringLiteral("공백"));
        EXPECT_EQ(c.ContSday1Title, kSdayPlaceholder);
        EXPECT_EQ(c.ContSday1m, 1);
        EXPECT_EQ(c.ContSday1t, 1);
        EXPECT_EQ(c.ContSday2m, 0);
        EXPECT_EQ(c.ContPrivateChk, 1);
    }
    // The two contacts tie on name and company, so their order is left open and the sum is
    // compared: one is in friends, the other in 20.
    EXPECT_EQ(rows[0].ContCat + rows[1].ContCat, friends + 20);
    EXPECT_EQ(GetCatNoByName(QStringLiteral("친구")), friends);
    // An unknown name gives 0 here, not 20.
    EXPECT_EQ(GetCatNoByName(QStringLiteral("없음")), 0);
}

TEST_F(ContactStoreTest, ImportCategoryIgnoresLetterCase)
{
    const qint32 vip = addCategory(QStringLiteral("Vip"));
    // PrepareImportRows turns category names into capitals, so a category stored as Vip has to be
    // found as VIP.
    EXPECT_EQ(GetCatNoByName(QStringLiteral("VIP")), vip);
}

TEST_F(ContactStoreTest, FailedImportChangesNothing)
{
    // Gives the replace a link to clear, so that the last check can show that the clearing was
    // undone too.
    addAction(QStringLiteral("linked"), a);
    // The third contact cannot be written.
    dl::DB().Execute(QStringLiteral("CREATE TRIGGER boom BEFORE INSERT ON TContactTable WHEN NEW.ContName = 'BOOM' "
                                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const QStringList before = dump();
    auto row = [](const char* name) {
        QStringList r;
        for (int i = 0; i < 20; ++i)
            r << QString();
        r[0] = QString::fromUtf8(name);
        return r;
    };
    // Two new contacts precede the one that aborts, and a replace also removes the old contacts
    // and clears their links. All of it has to be rolled back together.
    EXPECT_THROW(ImportContacts({row("one"), row("two"), row("BOOM"), row("four")}, true), dl::DlError);
    EXPECT_EQ(dump(), before);
    // The table holds a single action, so this reads its link directly.
    EXPECT_EQ(count(QStringLiteral("SELECT NaContLinkNo FROM TNextActionTable")), a);
}

TEST_F(ContactStoreTest, ReplaceClearsLinksAndRestartsNumbers)
{
    addAction(QStringLiteral("linked"), a);
    QStringList r;
    for (int i = 0; i < 20; ++i)
        r << QString();
    r[0] = QStringLiteral("새사람");
    // The same row twice makes two contacts: equal entries are not merged.
    EXPECT_EQ(ImportContacts({r, r}, true), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT NaContLinkNo FROM TNextActionTable")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT MIN(ContNo) FROM TContactTable")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TContactTable")), 2);
    // Append: after the existing ones (the largest number, not the count),
    // nothing matched.
    ASSERT_TRUE(DeleteContact(1));
    EXPECT_EQ(ImportContacts({r}, false), 1);
    // Only contact 2 was left. The largest number plus one gives 3, while the count plus one would
    // give 2, which is already taken.
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(ContNo) FROM TContactTable")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TContactTable")), 2);
}

} // namespace
