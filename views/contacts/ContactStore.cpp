/*
 * Reads and writes contacts in TContactTable through SQL on the shared connection DB(), with
 * category names joined from TLookUpTable. List filters are built by appending conditions to a
 * base SELECT, with user text passed as numbered parameters instead of being pasted into the
 * statement. Full records go through contactSelect and readContact, so a new contact column has to
 * be added to both the field list and the reader, and to the writers where it is to be stored.
 * Changes to contacts run inside a db::Transaction that takes effect only at Commit; an early
 * return or an exception before it leaves the data unchanged.
 */
#include "ContactStore.h"

#include "ContactExchange.h"

#include "DlError.h"
#include "Numbering.h"
#include "SharedState.h"

namespace dl::contacts {
namespace {

const QString kSource = QStringLiteral("Dayloom.Contacts");

// readContact fetches these columns by name, so a name dropped here breaks it. The prefixes c and
// l are the table aliases set in contactSelect.
const QString kContactFields = QStringLiteral(
    "c.ContNo, c.ContCat, c.ContName, c.ContCompany, c.ContLook, c.ContCellPhone, c.ContTelHome, "
    "c.ContTelOffice, c.ContFax, c.ContAddr, c.ContEmail, c.ContSday1Title, c.ContSday1, c.ContSday1m, "
    "c.ContSday1t, c.ContSday2Title, c.ContSday2, c.ContSday2m, c.ContSday2t, c.ContMemo, c.ContPrivateChk, "
    "l.LkCatName AS CatName");

ContactRecord readContact(const db::Recordset& rs)
{
    ContactRecord c;
    c.ContNo = static_cast<qint32>(rs.Long("ContNo"));
    c.ContCat = static_cast<qint32>(rs.Long("ContCat"));
    c.ContName = rs.Text("ContName");
    c.ContCompany = rs.Text("ContCompany");
    c.ContLook = rs.Text("ContLook");
    c.ContCellPhone = rs.Text("ContCellPhone");
    c.ContTelHome = rs.Text("ContTelHome");
    c.ContTelOffice = rs.Text("ContTelOffice");
    c.ContFax = rs.Text("ContFax");
    c.ContAddr = rs.Text("ContAddr");
    c.ContEmail = rs.Text("ContEmail");
    c.ContSday1Title = rs.Text("ContSday1Title");
    c.ContSday1 = rs.Text("ContSday1");
    c.ContSday1m = static_cast<int>(rs.Long("ContSday1m"));
    c.ContSday1t = static_cast<int>(rs.Long("ContSday1t"));
    c.ContSday2Title = rs.Text("ContSday2Title");
    c.ContSday2 = rs.Text("ContSday2");
    c.ContSday2m = static_cast<int>(rs.Long("ContSday2m"));
    c.ContSday2t = static_cast<int>(rs.Long("ContSday2t"));
    c.ContMemo = rs.Text("ContMemo");
    c.ContPrivateChk = static_cast<int>(rs.Long("ContPrivateChk"));
    c.CatName = rs.Text("CatName");
    return c;
}

// The text ends with a blank because callers append their WHERE directly. The LEFT JOIN keeps a
// contact whose category row does not exist; its CatName is then empty.
QString contactSelect()
{
    return QStringLiteral("SELECT %1 FROM TContactTable c LEFT JOIN TLookUpTable l ON l.LkNo = c.ContCat ")
        .arg(kContactFields);
}

// The category number of a filter's name: the fixed row for "범주없음".
qint32 categoryNumber(const QString& name)
{
    if (name == kNoCat)
        return kContNoCat;
    const auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT LkNo FROM TLookUpTable WHERE LkCatID = 'CT' AND LkCatName = ?1 ORDER BY LkNo LIMIT 1"),
        {name});
    // An unknown name gives 0. SaveContact turns that into an error, while the list readers go on
    // and compare ContCat with 0.
    return rs.Eof() ? 0 : static_cast<qint32>(rs.Long("LkNo"));
}

// Turns a cell's text into a stored flag: empty text or the zero word gives 0, the one word gives
// 1, and other text gives start. With the words N and Y, "Y" gives 1 and "yes" gives start, since
// the comparison is exact.
int flag(const QString& text, const QString& zero, const QString& one, int start)
{
    if (text.isEmpty() || text == zero)
        return 0;
    if (text == one)
        return 1;
    return start;
}

} // namespace

const QStringList& SortChoices()
{
    static const QStringList choices = {kSortNameCompany, kSortCompanyName, kSortLook};
    return choices;
}

// Moves two indexes inwards and copies what lies between. For "  a b " b stops at 2 and e at 5,
// giving "a b" with its inner blank. Text of blanks only ends with b == e, so the result is empty.
QString TrimBlanks(const QString& text)
{
    int b = 0;
    int e = static_cast<int>(text.size());
    while (b < e && text[b] == QLatin1Char(' '))
        ++b;
    while (e > b && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

bool IsSearch(const QString& text)
{
    return !TrimBlanks(text).isEmpty();
}

std::vector<ContactListRow> LoadContactList(const ContactFilter& filter)
{
    // The loop below reads these columns by position, so their order here and the indexes 0 to 7
    // there must change together. HasMemo is worked out in the query, which spares loading the
    // memo texts for a list.
    QString sql = QStringLiteral(
        "SELECT c.ContNo, c.ContName, c.ContCompany, c.ContLook, c.ContEmail, IFNULL(c.ContMemo, '') <> '' AS HasMemo, "
        "c.ContPrivateChk, l.LkCatName AS CatName FROM TContactTable c LEFT JOIN TLookUpTable l ON l.LkNo = c.ContCat "
        "WHERE c.ContNo IS NOT NULL");
    QVariantList params;
    if (filter.category != kAll) {
        params << categoryNumber(filter.category);
        // The number comes from the size after the append, so it fits whichever filters are on:
        // the search below is ?2 with a category and ?1 without one.
        sql += QStringLiteral(" AND c.ContCat = ?%1").arg(params.size());
    }
    // The search text is used as typed, including outer blanks; trimming only decides whether
    // there is a search. The four fields are joined into one string, so a match may run from the
    // end of one into the next. IFNULL is needed because one Null field would make the whole
    // joined text Null and drop the contact.
    if (IsSearch(filter.search)) {
        params << QStringLiteral("%") + filter.search + QStringLiteral("%");
        sql += QStringLiteral(" AND (IFNULL(c.ContName,'') || IFNULL(c.ContCompany,'') || IFNULL(c.ContLook,'') || "
                              "IFNULL(c.ContMemo,'')) LIKE ?%1")
                   .arg(params.size());
    }
    // A Null flag counts as not private. Without IFNULL the comparison would be Null and the
    // contact would vanish from the list.
    if (filter.privateHidden)
        sql += QStringLiteral(" AND IFNULL(c.ContPrivateChk, 0) <> 1");
    // Any sort text other than these two falls back to name, then company. ContNo comes last so
    // that contacts with equal names keep a fixed order between loads.
    if (filter.sort == kSortCompanyName)
        sql += QStringLiteral(" ORDER BY c.ContCompany, c.ContName, c.ContNo");
    else if (filter.sort == kSortLook)
        sql += QStringLiteral(" ORDER BY c.ContLook, c.ContNo");
    else
        sql += QStringLiteral(" ORDER BY c.ContName, c.ContCompany, c.ContNo");
    auto rs = DB().OpenRecordset(sql, params);
    std::vector<ContactListRow> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        ContactListRow c;
        c.ContNo = static_cast<qint32>(rs.Long(0));
        c.ContName = rs.Text(1);
        c.ContCompany = rs.Text(2);
        c.ContLook = rs.Text(3);
        c.ContEmail = rs.Text(4);
        c.HasMemo = rs.Long(5) != 0;
        c.ContPrivateChk = static_cast<int>(rs.Long(6));
        c.CatName = rs.Text(7);
        out.push_back(std::move(c));
    }
    return out;
}

std::optional<ContactRecord> LoadContact(qint32 contNo)
{
    const auto rs = DB().OpenRecordset(contactSelect() + QStringLiteral("WHERE c.ContNo = ?1"), {contNo});
    if (rs.Eof())
        return std::nullopt;
    return readContact(rs);
}

// Builds the text block by block, leaving out empty fields; only the Private line at the end is
// always there.
QString ContactDetailText(const ContactRecord& c)
{
    const QString br = QStringLiteral("\r\n");
    const QString sep = QStringLiteral(" ") + QString(77, QLatin1Char('-'));
    QString t;
    // Address and memo don't use this helper, because their values start on a line of their own
    // instead of after a tab.
    auto block = [&](const char* caption, const QString& value) {
        if (!value.isEmpty())
            t += QString::fromUtf8(caption) + QLatin1Char('\t') + value + br + br;
    };
    block("이름:", c.ContName);
    block("회사명:", c.ContCompany);
    block("핸드폰:", c.ContCellPhone);
    block("집전화:", c.ContTelHome);
    block("근무처:", c.ContTelOffice);
    block("팩스:", c.ContFax);
    if (!c.ContAddr.isEmpty())
        t += QStringLiteral("주소:") + br + c.ContAddr + br + br;
    block("이메일:", c.ContEmail);
    // The date decides whether an anniversary is shown, not the title, since an unused title
    // normally still holds the placeholder. A title T with date 2001-03-02, m 1 and shown 1 gives
    // "T:", a tab, the date, then both suffixes.
    auto sday = [&](const QString& title, const QString& date, int m, int shown) {
        if (date.isEmpty())
            return;
        t += title + QStringLiteral(":\t") + date;
        if (m == 1)
            t += QStringLiteral(" (음력)");
        if (shown == 1)
            t += QStringLiteral(" 달력에 표시");
        t += br + br;
    };
    sday(c.ContSday1Title, c.ContSday1, c.ContSday1m, c.ContSday1t);
    sday(c.ContSday2Title, c.ContSday2, c.ContSday2m, c.ContSday2t);
    if (!c.ContMemo.isEmpty())
        t += QStringLiteral("메모:") + br + sep + br + c.ContMemo + br + sep + br + br;
    t += QStringLiteral("Private:\t") + (c.ContPrivateChk == 1 ? QStringLiteral("Yes") : QStringLiteral("No"));
    return t;
}

LinkedActions LoadLinkedActions(qint32 contNo, bool privateHidden)
{
    LinkedActions out;
    // Actions without a contact store 0 as their link, so a query for 0 would return the unlinked
    // actions.
    if (contNo == 0)
        return out;
    // The test for a non-zero project number belongs in the join condition: an action without a
    // project then stays in the result with Null project columns. In the WHERE clause it would
    // remove such actions.
    auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT a.NaNo, a.NaTitle, a.NaMemo, a.NaStartDueDate, a.NaStartTime, a.NaPrjLinkNo, "
                       "a.NaPlace, a.NaCompleteChk, a.NaTimedChk, a.NaPrivateChk, p.PrjStatus, p.PrjPrivateChk "
                       "FROM TNextActionTable a LEFT JOIN TProjectTable p ON p.PrjNo = a.NaPrjLinkNo "
                       "AND a.NaPrjLinkNo <> 0 "
                       "WHERE a.NaContLinkNo = ?1 ORDER BY a.NaStartDueDate DESC"),
        {contNo});
    // Taken before the loop filters rows, so count can be larger than rows.size().
    out.count = rs.RecordCount();
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.IsNull("NaNo"))
            continue;
        const bool hidden = privateHidden;
        if (hidden && rs.Long("NaPrivateChk") == 1)
            continue;
        // Only open actions of a project on hold are left out; completed ones stay. This applies
        // whether or not private items are hidden.
        if (rs.Long("NaCompleteChk") == 0 && rs.Text("PrjStatus") == QStringLiteral("보류중"))
            continue;
        // An action that is not private itself is still hidden when its project is.
        if (hidden && rs.Long("PrjPrivateChk") == 1)
            continue;
        LinkedAction a;
        a.NaNo = static_cast<qint32>(rs.Long("NaNo"));
        a.NaTitle = rs.Text("NaTitle");
        a.NaMemo = rs.Text("NaMemo");
        a.NaStartDueDate = rs.Text("NaStartDueDate");
        a.NaStartTime = rs.Text("NaStartTime");
        a.NaPrjLinkNo = static_cast<qint32>(rs.Long("NaPrjLinkNo"));
        a.NaPlace = static_cast<qint32>(rs.Long("NaPlace"));
        a.NaCompleteChk = static_cast<int>(rs.Long("NaCompleteChk"));
        a.NaTimedChk = static_cast<int>(rs.Long("NaTimedChk"));
        out.rows.push_back(a);
    }
    return out;
}

// The place is tested before the timed flag, so an action with NaPlace 9 and NaTimedChk 1 gets
// icoTel. A timed flag other than 0 or 1 gives an empty name.
QString LinkedActionIcon(const LinkedAction& a)
{
    if (a.NaPlace == 9)
        return QStringLiteral("icoTel");
    if (a.NaPlace == 30)
        return QStringLiteral("icoWAction2");
    if (a.NaTimedChk == 1)
        return QStringLiteral("icoTAction2");
    if (a.NaTimedChk == 0)
        return QStringLiteral("icoAction2");
    return QString();
}

long CountLinkedActions(qint32 contNo)
{
    // COUNT(*) returns one row even when nothing matches, so the value is read without an Eof
    // check.
    const auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS n FROM TNextActionTable WHERE NaContLinkNo = ?1"), {contNo});
    return static_cast<long>(rs.Long("n"));
}

bool DeleteContact(qint32 contNo)
{
    db::Database& d = DB();
    // The unlinking and the delete stand or fall together; otherwise actions could keep the number
    // of a contact that no longer exists.
    db::Transaction tx(d);
    d.Execute(QStringLiteral("UPDATE TNextActionTable SET NaContLinkNo = 0 WHERE NaContLinkNo = ?1"), {contNo});
    const long n = d.Execute(QStringLiteral("DELETE FROM TContactTable WHERE ContNo = ?1"), {contNo});
    if (n == 0)
        return false;  // rolled back: the links stay as they were
    tx.Commit();
    return true;
}

QStringList ContactCategoryNames()
{
    auto rs = DB().OpenRecordset(QStringLiteral(
        "SELECT LkCatName FROM TLookUpTable WHERE LkCatID = 'CT' AND LkCatName IS NOT NULL AND LkCatName <> '' "
        "AND LkCatName <> '범주없음' ORDER BY LkCatName"));
    QStringList names;
    for (; !rs.Eof(); rs.MoveNext())
        names << rs.Text("LkCatName");
    return names;
}

// Also updates the caller's record: ContCat is set from the category name, and a new contact gets
// its number in ContNo, so saving the same record again changes that contact instead of adding
// another.
qint32 SaveContact(ContactRecord& c, const QString& category)
{
    // Looked up before the transaction starts, so an unknown category fails with nothing written.
    // The name must match exactly, letter case included.
    const qint32 cat = categoryNumber(category);
    if (cat <= 0)
        throw DlError(db::kErrItemNotFound, QStringLiteral("범주를 찾을 수 없습니다: ") + category, kSource);
    c.ContCat = cat;
    db::Database& d = DB();
    db::Transaction tx(d);
    // The 20 values must stand in the same order as the names in cols. Both anniversary titles
    // come before both dates here, unlike in ContactRecord.
    const QVariantList values = {c.ContCat,        c.ContName,       c.ContCompany,    c.ContLook,
                                 c.ContCellPhone,  c.ContTelHome,    c.ContTelOffice,  c.ContFax,
                                 c.ContAddr,       c.ContEmail,      c.ContSday1Title, c.ContSday2Title,
                                 c.ContSday1,      c.ContSday2,      c.ContSday1m,     c.ContSday1t,
                                 c.ContSday2m,     c.ContSday2t,     c.ContMemo,       c.ContPrivateChk};
    const QString cols = QStringLiteral(
        "ContCat, ContName, ContCompany, ContLook, ContCellPhone, ContTelHome, ContTelOffice, ContFax, ContAddr, "
        "ContEmail, ContSday1Title, ContSday2Title, ContSday1, ContSday2, ContSday1m, ContSday1t, ContSday2m, "
        "ContSday2t, ContMemo, ContPrivateChk");
    if (c.ContNo <= 0) {
        // Gives 1 for an empty table. The number is read inside the transaction that also inserts
        // the row.
        const auto rs = d.OpenRecordset(QStringLiteral("SELECT IFNULL(MAX(ContNo), 0) + 1 AS n FROM TContactTable"));
        c.ContNo = static_cast<qint32>(rs.Long("n"));
        QVariantList params = values;
        // ContNo leads the column list of the INSERT, so it becomes ?1 and the 20 values move to
        // ?2 to ?21.
        params.prepend(c.ContNo);
        QStringList marks;
        for (int i = 1; i <= params.size(); ++i)
            marks << QStringLiteral("?%1").arg(i);
        d.Execute(QStringLiteral("INSERT INTO TContactTable (ContNo, %1) VALUES (%2)").arg(cols, marks.join(", ")),
                  params);
    } else {
        QStringList sets;
        // The split relies on cols using exactly a comma and one blank between names. The sets run
        // from "ContCat = ?1" to "ContPrivateChk = ?20", which leaves ?21 for ContNo in the WHERE
        // clause.
        const QStringList names = cols.split(QStringLiteral(", "));
        for (int i = 0; i < names.size(); ++i)
            sets << QStringLiteral("%1 = ?%2").arg(names[i]).arg(i + 1);
        QVariantList params = values;
        params << c.ContNo;
        const long n = d.Execute(QStringLiteral("UPDATE TContactTable SET %1 WHERE ContNo = ?%2")
                                     .arg(sets.join(", "))
                                     .arg(params.size()),
                                 params);
        // No row changed means the contact was deleted in the meantime; the exception leaves
        // before Commit.
        if (n == 0)
            throw DlError(db::kErrRecordDeleted, QStringLiteral("레코드가 삭제되었습니다."), kSource);
    }
    tx.Commit();
    return c.ContNo;
}

// Both queries name their columns no and text, so one loop reads either. A mode other than CONT or
// PRJ returns an empty list without touching the database.
std::vector<PickRow> LoadPickList(const QString& nMode, const QString& search, bool privateHidden)
{
    std::vector<PickRow> out;
    QString sql;
    QVariantList params;
    const bool searching = IsSearch(search);
    if (nMode == QStringLiteral("CONT")) {
        sql = QStringLiteral("SELECT ContNo AS no, ContLook AS text FROM TContactTable WHERE ContNo IS NOT NULL");
        if (searching) {
            params << QStringLiteral("%") + search + QStringLiteral("%");
            sql += QStringLiteral(" AND (IFNULL(ContName,'') || IFNULL(ContCompany,'') || IFNULL(ContLook,'')) LIKE ?1");
        }
        if (privateHidden)
            sql += QStringLiteral(" AND IFNULL(ContPrivateChk, 0) <> 1");
        sql += QStringLiteral(" ORDER BY ContLook, ContNo");
    } else if (nMode == QStringLiteral("PRJ")) {
        // IFNULL keeps projects that have no status; a Null status would otherwise fail the
        // comparison and be lost.
        sql = QStringLiteral("SELECT PrjNo AS no, PrjTitle AS text FROM TProjectTable "
                             "WHERE PrjNo IS NOT NULL AND IFNULL(PrjStatus, '') <> '완료'");
        if (searching) {
            params << QStringLiteral("%") + search + QStringLiteral("%");
            sql += QStringLiteral(" AND IFNULL(PrjTitle,'') LIKE ?1");
        }
        if (privateHidden)
            sql += QStringLiteral(" AND IFNULL(PrjPrivateChk, 0) <> 1");
        sql += QStringLiteral(" ORDER BY PrjTitle, PrjNo");
    } else {
        return out;
    }
    auto rs = DB().OpenRecordset(sql, params);
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({static_cast<qint32>(rs.Long("no")), rs.Text("text")});
    return out;
}

// Uses the full contact SELECT so that CatName is filled, which the export writes as a column of
// its own.
std::vector<ContactRecord> LoadExportList(const QString& category, bool privateHidden)
{
    QString sql = contactSelect() + QStringLiteral("WHERE c.ContNo IS NOT NULL");
    QVariantList params;
    if (category != kAll) {
        params << categoryNumber(category);
        sql += QStringLiteral(" AND c.ContCat = ?1");
    }
    if (privateHidden)
        sql += QStringLiteral(" AND IFNULL(c.ContPrivateChk, 0) <> 1");
    sql += QStringLiteral(" ORDER BY c.ContName, c.ContNo");
    auto rs = DB().OpenRecordset(sql, params);
    std::vector<ContactRecord> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back(readContact(rs));
    return out;
}

// Used for imported category names, hence the looser match than in categoryNumber. SQLite's NOCASE
// folds only the letters A to Z. When several rows match, the lowest LkNo wins.
qint32 GetCatNoByName(const QString& name)
{
    const auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT LkNo FROM TLookUpTable WHERE LkCatID = 'CT' AND LkCatName = ?1 COLLATE NOCASE "
                       "ORDER BY LkNo LIMIT 1"),
        {name});
    return rs.Eof() ? 0 : static_cast<qint32>(rs.Long("LkNo"));
}

int ImportContacts(const std::vector<QStringList>& rows, bool replace)
{
    db::Database& d = DB();
    db::Transaction tx(d);
    if (replace) {
        d.Execute(QStringLiteral("DELETE FROM TContactTable"));
        // Numbering starts again at 1 after the delete, so links left in place would attach old
        // actions to unrelated new contacts.
        d.Execute(QStringLiteral("UPDATE TNextActionTable SET NaContLinkNo = 0 WHERE NaContLinkNo <> 0"));
    }
    // Has to follow the delete: with replace this gives 1, otherwise one more than the highest
    // number in use.
    const auto rs = d.OpenRecordset(QStringLiteral("SELECT IFNULL(MAX(ContNo), 0) + 1 AS n FROM TContactTable"));
    qint32 next = static_cast<qint32>(rs.Long("n"));
    int stored = 0;
    for (const QStringList& row : rows) {
        // A row shorter than 20 cells reads as empty in the cells it lacks.
        auto cell = [&](int i) { return i < row.size() ? TrimBlanks(row[i]) : QString(); };
        // These 16 columns are written for each row, in the order in which values is filled below.
        // The flag columns are added afterwards, only where the cell is understood.
        QStringList cols = {QStringLiteral("ContNo"),        QStringLiteral("ContName"),
                            QStringLiteral("ContCompany"),   QStringLiteral("ContLook"),
                            QStringLiteral("ContCellPhone"), QStringLiteral("ContTelHome"),
                            QStringLiteral("ContTelOffice"), QStringLiteral("ContFax"),
                            QStringLiteral("ContAddr"),      QStringLiteral("ContEmail"),
                            QStringLiteral("ContSday1Title"), QStringLiteral("ContSday1"),
                            QStringLiteral("ContSday2Title"), QStringLiteral("ContSday2"),
                            QStringLiteral("ContMemo"),      QStringLiteral("ContCat")};
        QVariantList values = {next, cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(7), cell(8)};
        values << (cell(9).isEmpty() ? kSdayPlaceholder : cell(9));
        const std::optional<QDate> d1 = ParseUserDate(cell(10));
        // The date is stored in one form whatever separator the file used: 2024/3/5 becomes
        // 2024-03-05. A cell that names no calendar day is stored as empty text and doesn't stop
        // the import.
        values << (d1 ? d1->toString(QStringLiteral("yyyy-MM-dd")) : QString(""));
        values << (cell(13).isEmpty() ? kSdayPlaceholder : cell(13));
        const std::optional<QDate> d2 = ParseUserDate(cell(14));
        values << (d2 ? d2->toString(QStringLiteral("yyyy-MM-dd")) : QString(""));
        values << cell(17);
        qint32 cat = cell(18).isEmpty() ? 0 : GetCatNoByName(cell(18));
        // An empty or unknown category puts the contact under kContNoCat; the import does not
        // create categories.
        values << (cat == 0 ? kContNoCat : cat);
        // A flag whose text is neither of its two words keeps the table's default.
        const struct {
            const char* field;
            int cellNo;
            QString zero, one;
        } flags[] = {{"ContSday1m", 11, QStringLiteral("양력"), QStringLiteral("음력")},
                     {"ContSday1t", 12, QStringLiteral("N"), QStringLiteral("Y")},
                     {"ContSday2m", 15, QStringLiteral("양력"), QStringLiteral("음력")},
                     {"ContSday2t", 16, QStringLiteral("N"), QStringLiteral("Y")},
                     {"ContPrivateChk", 19, QStringLiteral("N"), QStringLiteral("Y")}};
        for (const auto& f : flags) {
            // The start value -1 marks text that isn't understood, and that column is then left
            // out of the INSERT. An empty cell is different: it gives 0 and is written.
            const int v = flag(cell(f.cellNo), f.zero, f.one, -1);
            if (v >= 0) {
                cols << QString::fromLatin1(f.field);
                values << v;
            }
        }
        // Built anew for each row because the number of values varies, from 16 with no flag
        // understood to 21 with all five.
        QStringList marks;
        for (int i = 1; i <= values.size(); ++i)
            marks << QStringLiteral("?%1").arg(i);
        d.Execute(QStringLiteral("INSERT INTO TContactTable (%1) VALUES (%2)").arg(cols.join(", "), marks.join(", ")),
                  values);
        ++next;
        ++stored;
    }
    tx.Commit();
    return stored;
}

} // namespace dl::contacts
