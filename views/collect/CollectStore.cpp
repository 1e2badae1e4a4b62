/*
 * Builds the SQL for the collected items and the memos and turns the records into plain rows. The
 * three item tables share their column endings, so a KindInfo with table and prefix lets one set
 * of functions serve them, and just review-later brings an extra date column. Loads join
 * TLookUpTable for the category name. Saves do their numbering, writing and removal of the origin
 * item inside one transaction and commit last, so an error on the way never reaches the commit.
 */
#include "CollectStore.h"

#include "CollectHandOver.h"
#include "ViewLookups.h"
#include "Numbering.h"
#include "SharedState.h"

namespace dl::collect {
namespace {

// Column name of a kind: the prefix "Ib" and the field "No" give "IbNo". Both parts are program
// constants, so the names pasted into the SQL carry no user text.
QString f(const KindInfo& k, const char* field)
{
    return QLatin1String(k.prefix) + QLatin1String(field);
}

// Expects a record of selectItems, since CatName exists only as an alias of that query. An item
// counts as private when the stored flag is exactly 1.
ItemRow itemFrom(const KindInfo& k, const db::Recordset& rs)
{
    ItemRow r;
    r.No = static_cast<qint32>(rs.Long(f(k, "No")));
    r.Title = rs.Text(f(k, "Title"));
    r.Memo = rs.Text(f(k, "Memo"));
    r.Cat = static_cast<qint32>(rs.Long(f(k, "Cat")));
    r.CatName = rs.Text(QStringLiteral("CatName"));
    r.Private = rs.Long(f(k, "PrivateChk")) == 1;
    r.InputDate = rs.Text(f(k, "InputDate"));
    if (k.kind == Kind::Review)
        r.ReviewDate = rs.Text(QStringLiteral("FrReviewDate"));
    return r;
}

// The LEFT JOIN keeps items whose category number has no lookup row; an inner join would drop them
// from the list. Callers append their WHERE and ORDER BY to this text and rely on the alias T.
QString selectItems(const KindInfo& k)
{
    return QStringLiteral("SELECT T.*, L.LkCatName AS CatName FROM %1 AS T LEFT JOIN TLookUpTable AS L ON L.LkNo = T.%2")
        .arg(QLatin1String(k.table), f(k, "Cat"));
}

// withMemo must be false for a query that does not select NtMemo, as in LoadMemos.
MemoRow memoFrom(const db::Recordset& rs, bool withMemo = true)
{
    MemoRow m;
    m.NtNo = static_cast<qint32>(rs.Long(QStringLiteral("NtNo")));
    m.NtTitle = rs.Text(QStringLiteral("NtTitle"));
    if (withMemo)
        m.NtMemo = rs.Text(QStringLiteral("NtMemo"));
    m.NtCat = static_cast<qint32>(rs.Long(QStringLiteral("NtCat")));
    m.CatName = rs.Text(QStringLiteral("CatName"));
    m.NtDate = rs.Text(QStringLiteral("NtDate"));
    m.Private = rs.Long(QStringLiteral("NtPrivateChk")) == 1;
    return m;
}

// Ends a save whose UPDATE matched no row. It throws before Commit is reached.
[[noreturn]] void recordGone()
{
    throw DlError(db::kErrNoCurrentRecord, QStringLiteral("현재 레코드가 없습니다."), db::ErrorSource());
}

} // namespace

// The infos are static, so the returned reference stays valid while the program runs. SM is
// returned after the switch, which gives every path a result.
const KindInfo& InfoOf(Kind kind)
{
    static const KindInfo inbox{Kind::Inbox, "TInboxTable", "Ib", "frmInbox", "SetInboxList", "IbInputDate, IbTitle"};
    static const KindInfo review{Kind::Review, "TFReviewTable", "Fr", "frmReview", "SetReview", "FrReviewDate"};
    static const KindInfo sm{Kind::SM, "TSmTable", "Sm", "frmSM", "SetSMList", "SmInputDate"};
    switch (kind) {
    case Kind::Inbox: return inbox;
    case Kind::Review: return review;
    case Kind::SM: break;
    }
    return sm;
}

std::vector<ItemRow> LoadItems(Kind kind, qint32 catNo, bool privateHidden)
{
    const KindInfo& k = InfoOf(kind);
    QString sql = selectItems(k);
    QVariantList params;
    // Zero is a filter like any other number; only a negative catNo leaves the WHERE out.
    if (catNo >= 0) {
        sql += QStringLiteral(" WHERE T.%1 = ?1").arg(f(k, "Cat"));
        params << catNo;
    }
    // Rows of equal order values keep the order the table holds them in.
    sql += QStringLiteral(" ORDER BY %1, T.rowid").arg(QLatin1String(k.orderBy));
    auto rs = DB().OpenRecordset(sql, params);
    std::vector<ItemRow> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The number is the key that LoadItem, DeleteItem and SaveItem work by, so a row without
        // one could not be opened or deleted from the list.
        if (rs.IsNull(f(k, "No")))
            continue;
        if (privateHidden && rs.Long(f(k, "PrivateChk")) == 1)
            continue;
        rows.push_back(itemFrom(k, rs));
    }
    return rows;
}

// Unlike LoadItems this applies no private filter: a private item is returned to whoever asks for
// its number.
std::optional<ItemRow> LoadItem(Kind kind, qint32 no)
{
    const KindInfo& k = InfoOf(kind);
    auto rs = DB().OpenRecordset(selectItems(k) + QStringLiteral(" WHERE T.%1 = ?1").arg(f(k, "No")), {no});
    if (rs.Eof())
        return std::nullopt;
    return itemFrom(k, rs);
}

bool DeleteItem(Kind kind, qint32 no)
{
    const KindInfo& k = InfoOf(kind);
    return DB().Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?1").arg(QLatin1String(k.table), f(k, "No")), {no}) > 0;
}

// The order of the bound values is the contract here: input date, review date (review-later only),
// title, memo, category, private flag. The UPDATE and the INSERT both number their placeholders to
// match, so a new column has to go into the values and into both statements at the same position.
qint32 SaveItem(Kind kind, qint32 editNo, const ItemData& d, int fromFrmId, qint32 fromItemNo)
{
    const KindInfo& k = InfoOf(kind);
    const bool review = kind == Kind::Review;
    QVariantList values{d.InputDate};
    if (review)
        values << d.ReviewDate;
    values << d.Title << d.Memo << d.Cat << (d.Private ? 1 : 0);
    const QString reviewCol = review ? QStringLiteral("FrReviewDate, ") : QString();

    db::Transaction tx(DB());
    qint32 no = editNo;
    if (editNo > 0) {
        QString sets = f(k, "InputDate") + QStringLiteral(" = ?1");
        // i is the next free placeholder. For review-later the review date takes ?2, the four
        // fields ?3 to ?6, and i ends at 7 for the item number; for the other kinds the fields
        // take ?2 to ?5 and the number ?6.
        int i = 2;
        if (review)
            sets += QStringLiteral(", FrReviewDate = ?%1").arg(i++);
        for (const char* field : {"Title", "Memo", "Cat", "PrivateChk"})
            sets += QStringLiteral(", %1 = ?%2").arg(f(k, field)).arg(i++);
        values << editNo;
        const long n = DB().Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
                                        .arg(QLatin1String(k.table), sets, f(k, "No"))
                                        .arg(i),
                                    values);
        if (n == 0)
            recordGone();
    } else {
        switch (kind) {
        case Kind::Inbox: no = GetNewInboxNo(); break;
        case Kind::Review: no = GetNewFrNo(); break;
        case Kind::SM: no = GetNewSMNo(); break;
        }
        // Leaves without Commit, before any row is inserted.
        if (no <= 0)
            return 0;
        // The number goes in front because the column list starts with it. That makes six values
        // for the inbox and seven for review-later, and the marks below are counted from this
        // size.
        values.prepend(no);
        QString cols = f(k, "No") + QStringLiteral(", ") + f(k, "InputDate") + QStringLiteral(", ") + reviewCol +
                       f(k, "Title") + QStringLiteral(", ") + f(k, "Memo") + QStringLiteral(", ") + f(k, "Cat") +
                       QStringLiteral(", ") + f(k, "PrivateChk");
        QString marks;
        for (int i = 1; i <= values.size(); ++i)
            marks += (i > 1 ? QStringLiteral(", ?") : QStringLiteral("?")) + QString::number(i);
        DB().Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(k.table), cols, marks), values);
        // Reached only for a new item; an edit ignores the origin arguments. Deleting before
        // Commit ties the removal of the origin to the new row, so an item is not lost or doubled
        // halfway.
        if (fromItemNo > 0)
            DeleteCollectedItem(fromFrmId, fromItemNo);
    }
    tx.Commit();
    return no;
}

// ---- memos -----------------------------------------------------------------

std::vector<MemoRow> LoadMemos(qint32 catNo, const QString& search, MemoSort sort, bool privateHidden)
{
    // The list shows no memo text: the rows read none (the search alone looks
    // at it).
    QString sql = QStringLiteral("SELECT T.NtNo, T.NtTitle, T.NtCat, T.NtDate, T.NtPrivateChk, L.LkCatName AS CatName "
                                 "FROM TNoteTable AS T LEFT JOIN TLookUpTable AS L ON L.LkNo = T.NtCat");
    QStringList where;
    QVariantList params;
    if (catNo >= 0) {
        // The placeholder takes its number from the list size after the push: with both conditions
        // the category is ?1 and the search ?2, with a search alone the search is ?1.
        params << catNo;
        where << QStringLiteral("T.NtCat = ?%1").arg(params.size());
    }
    // Trimming only decides whether to search at all; the pattern is made from the untrimmed text,
    // so typed spaces at the ends must match too. IFNULL is needed because joining a null title or
    // memo with || gives null, and such a memo would never match.
    if (!search.trimmed().isEmpty()) {
        params << MemoSearchPattern(search);
        where << QStringLiteral("(IFNULL(T.NtTitle, '') || IFNULL(T.NtMemo, '')) LIKE ?%1 ESCAPE '\\'").arg(params.size());
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The second column orders equal titles by newest date, or equal dates by title; rowid settles
    // what is still equal, so the order is the same on each load.
    sql += sort == MemoSort::Title ? QStringLiteral(" ORDER BY T.NtTitle ASC, T.NtDate DESC, T.rowid")
                                   : QStringLiteral(" ORDER BY T.NtDate DESC, T.NtTitle ASC, T.rowid");
    auto rs = DB().OpenRecordset(sql, params);
    std::vector<MemoRow> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.IsNull(QStringLiteral("NtNo")))
            continue;
        if (privateHidden && rs.Long(QStringLiteral("NtPrivateChk")) == 1)
            continue;
        rows.push_back(memoFrom(rs, false));
    }
    return rows;
}

std::optional<MemoRow> LoadMemo(qint32 no)
{
    auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT T.*, L.LkCatName AS CatName FROM TNoteTable AS T LEFT JOIN TLookUpTable AS L ON "
                       "L.LkNo = T.NtCat WHERE T.NtNo = ?1"),
        {no});
    if (rs.Eof())
        return std::nullopt;
    return memoFrom(rs);
}

bool DeleteMemo(qint32 no)
{
    return DB().Execute(QStringLiteral("DELETE FROM TNoteTable WHERE NtNo = ?1"), {no}) > 0;
}

// Follows the same steps as SaveItem, but with fixed columns: the UPDATE binds the number last as
// ?6, the INSERT binds it first as ?1.
qint32 SaveMemo(qint32 editNo, const MemoData& d, int fromFrmId, qint32 fromItemNo)
{
    db::Transaction tx(DB());
    qint32 no = editNo;
    if (editNo > 0) {
        const long n = DB().Execute(
            QStringLiteral("UPDATE TNoteTable SET NtDate = ?1, NtTitle = ?2, NtMemo = ?3, NtCat = ?4, NtPrivateChk = ?5 "
                           "WHERE NtNo = ?6"),
            {d.NtDate, d.NtTitle, d.NtMemo, d.NtCat, d.Private ? 1 : 0, editNo});
        if (n == 0)
            recordGone();
    } else {
        no = GetNewNtNo();
        if (no <= 0)
            return 0;
        DB().Execute(QStringLiteral("INSERT INTO TNoteTable (NtNo, NtDate, NtTitle, NtMemo, NtCat, NtPrivateChk) "
                                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
                     {no, d.NtDate, d.NtTitle, d.NtMemo, d.NtCat, d.Private ? 1 : 0});
        if (fromItemNo > 0)
            DeleteCollectedItem(fromFrmId, fromItemNo);
    }
    tx.Commit();
    return no;
}

// ---- shared pieces -----------------------------------------------------------

QStringList CategoryNames(const QString& kind)
{
    return ui::CategoryNames(kind, ui::BlankNames::Keep);
}

// The second loop stops at b, so text of spaces only, such as three blanks, ends with b = e = 3
// and gives empty text.
QString TrimSpaces(const QString& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && text.at(e - 1) == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

// For " \r\n  Buy milk \r\nEggs" the first line is empty after trimming and the second gives "Buy
// milk". A line holding just a tab qualifies, as TrimSpaces keeps tabs. The cut comes after the
// trimming, so a long title may still end in a space.
QString AutoMemoTitle(const QString& content)
{
    QString unified = content;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : unified.split(QLatin1Char('\n'))) {
        const QString t = TrimSpaces(line);
        if (!t.isEmpty())
            return t.left(90);
    }
    return QString();
}

// Checks the length and the two dashes, not the digits: "2024-03-05" becomes "24-03-05", while
// empty text passes through.
QString ShortDate(const QString& stored)
{
    if (stored.size() == 10 && stored.at(4) == QLatin1Char('-') && stored.at(7) == QLatin1Char('-'))
        return stored.mid(2);
    return stored;
}

// Typing 50%*a? gives %50\%%a_%: the typed percent sign is escaped, the star and question mark
// become wildcards, and the outer percent signs let the match lie anywhere. The backslash must
// stay the ESCAPE character named in LoadMemos.
QString MemoSearchPattern(const QString& typed)
{
    QString p = QStringLiteral("%");
    for (const QChar c : typed) {
        if (c == QLatin1Char('*'))
            p += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            p += QLatin1Char('_');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            p += QLatin1Char('\\') + c;
        else
            p += c;
    }
    return p + QLatin1Char('%');
}

} // namespace dl::collect
