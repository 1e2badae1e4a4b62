/*
 * Reads next actions, together with the names of their project, category, place and contact, into
 * ActionRow values, and writes deletions, moves to today and order swaps. The SELECT texts are put
 * together from shared pieces; ActionColumns turns field names into column numbers once per
 * result, and readRow uses those for each row. The list loaders narrow by SQL conditions first and
 * then drop hidden private rows in code. Writes that touch several rows run in one transaction.
 */
#include "ActionStore.h"

#include "Clock.h"
#include "Numbering.h"
#include "SharedState.h"
#include "db/Database.h"

#include <QTime>

#include <optional>

namespace dl::projects {
namespace {

// The filter text that means no condition; other texts are looked up by GetLkNo.
const QString kAll = QStringLiteral("모두");

// The joined names every action reading carries; the linked contact's only
// where they are shown.
const QString kActionJoinsNoContact = QStringLiteral(
    "p.PrjTitle AS JPrjTitle, p.PrjStatus AS JPrjStatus, p.PrjPrivateChk AS JPrjPrivate, "
    "c.LkCatName AS JCatName, pl.LkCatName AS JPlaceName ");
// LEFT JOIN keeps actions that have no project, category or place. The lookup table is joined
// twice, as c for the category and pl for the place. The closing space matters, as callers append
// WHERE directly.
const QString kActionTables = QStringLiteral(
    "FROM TNextActionTable a "
    "LEFT JOIN TProjectTable p ON p.PrjNo = a.NaPrjLinkNo "
    "LEFT JOIN TLookUpTable c ON c.LkNo = a.NaCat "
    "LEFT JOIN TLookUpTable pl ON pl.LkNo = a.NaPlace ");
// Built from the constants above, which must stay above it: constants in one file are initialised
// in the order they are written.
const QString kActionJoins = kActionJoinsNoContact +
                             QStringLiteral(", ct.ContLook AS JContLook, ct.ContPrivateChk AS JContPrivate ") +
                             kActionTables +
                             QStringLiteral("LEFT JOIN TContactTable ct ON ct.ContNo = a.NaContLinkNo ");

// One action with its memo, for the detail panels.
const QString kActionSelect = QStringLiteral("SELECT a.*, (a.NaMemo <> '') AS JHasMemo, ") + kActionJoins;

// What the lists show: the memo only as whether there is one, so that long
// memos are never copied for a row that shows an icon for them. The
// next-action view's list shows no contact names (kActionListSelectNoContact).
const QString kActionListFields =
    QStringLiteral("SELECT a.NaNo, a.NaTitle, a.NaPrjLinkNo, a.NaContLinkNo, a.NaCat, a.NaPlace, "
                   "a.NaCompleteChk, a.NaDatedChk, a.NaTimedChk, a.NaPrivateChk, a.NaStartDueDate, "
                   "a.NaStartTime, a.NaEndTime, a.NaOrder, (a.NaMemo <> '') AS JHasMemo, ");
const QString kActionListSelect = kActionListFields + kActionJoins;
// Lacks the contact fields and the memo text, so ActionColumns holds -1 for these and readRow
// leaves them at their defaults.
const QString kActionListSelectNoContact = kActionListFields + kActionJoinsNoContact + kActionTables;

// The column numbers of one result, found once for all its rows.
struct ActionColumns {
    // `Result`: a Recordset, or a row the data store hands over.
    template <class Result>
    explicit ActionColumns(const Result& rs)
        : NaNo(rs.Column(QStringLiteral("NaNo"))), NaTitle(rs.Column(QStringLiteral("NaTitle"))),
          NaMemo(optional(rs, QStringLiteral("NaMemo"))),
          HasMemo(rs.Column(QStringLiteral("JHasMemo"))), NaPrjLinkNo(rs.Column(QStringLiteral("NaPrjLinkNo"))),
          NaContLinkNo(rs.Column(QStringLiteral("NaContLinkNo"))), NaCat(rs.Column(QStringLiteral("NaCat"))),
          NaPlace(rs.Column(QStringLiteral("NaPlace"))), NaCompleteChk(rs.Column(QStringLiteral("NaCompleteChk"))),
          NaDatedChk(rs.Column(QStringLiteral("NaDatedChk"))), NaTimedChk(rs.Column(QStringLiteral("NaTimedChk"))),
          NaPrivateChk(rs.Column(QStringLiteral("NaPrivateChk"))),
          NaStartDueDate(rs.Column(QStringLiteral("NaStartDueDate"))),
          NaStartTime(rs.Column(QStringLiteral("NaStartTime"))), NaEndTime(rs.Column(QStringLiteral("NaEndTime"))),
          NaOrder(rs.Column(QStringLiteral("NaOrder"))), PrjTitle(rs.Column(QStringLiteral("JPrjTitle"))),
          PrjStatus(rs.Column(QStringLiteral("JPrjStatus"))), PrjPrivate(rs.Column(QStringLiteral("JPrjPrivate"))),
          CatName(rs.Column(QStringLiteral("JCatName"))), PlaceName(rs.Column(QStringLiteral("JPlaceName"))),
          ContLook(optional(rs, QStringLiteral("JContLook"))), ContPrivate(optional(rs, QStringLiteral("JContPrivate")))
    {
    }
    // The number of a field the result may leave out, or -1.
    template <class Result>
    static int optional(const Result& rs, const QString& name)
    {
        // Looks through the names first, so Column is asked only for a field that is there.
        return rs.FieldNames().contains(name, Qt::CaseInsensitive) ? rs.Column(name) : -1;
    }
    // NaMemo, ContLook and ContPrivate may be -1 and need a test before use; the other fields must
    // be in every result.
    int NaNo, NaTitle, NaMemo, HasMemo, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, NaCompleteChk, NaDatedChk,
        NaTimedChk, NaPrivateChk, NaStartDueDate, NaStartTime, NaEndTime, NaOrder, PrjTitle, PrjStatus, PrjPrivate,
        CatName, PlaceName, ContLook, ContPrivate;
};

template <class Result>
ActionRow readRow(const Result& rs, const ActionColumns& c)
{
    ActionRow r;
    r.NaNo = static_cast<qint32>(rs.Long(c.NaNo));
    r.NaTitle = rs.Text(c.NaTitle);
    if (c.NaMemo >= 0)
        r.NaMemo = rs.Text(c.NaMemo);
    // Tells that a memo exists even where its text was not selected, as in the lists.
    r.NaHasMemo = rs.Long(c.HasMemo) == 1;
    r.NaPrjLinkNo = static_cast<qint32>(rs.Long(c.NaPrjLinkNo));
    r.NaContLinkNo = static_cast<qint32>(rs.Long(c.NaContLinkNo));
    r.NaCat = static_cast<qint32>(rs.Long(c.NaCat));
    r.NaPlace = static_cast<qint32>(rs.Long(c.NaPlace));
    r.NaCompleteChk = static_cast<int>(rs.Long(c.NaCompleteChk));
    r.NaDatedChk = static_cast<int>(rs.Long(c.NaDatedChk));
    r.NaTimedChk = static_cast<int>(rs.Long(c.NaTimedChk));
    r.NaPrivateChk = static_cast<int>(rs.Long(c.NaPrivateChk));
    r.NaStartDueDate = rs.Text(c.NaStartDueDate);
    r.NaStartTime = rs.Text(c.NaStartTime);
    r.NaEndTime = rs.Text(c.NaEndTime);
    r.NaOrder = static_cast<qint32>(rs.Long(c.NaOrder));
    r.PrjTitle = rs.Text(c.PrjTitle);
    r.PrjStatus = rs.Text(c.PrjStatus);
    r.PrjPrivateChk = static_cast<int>(rs.Long(c.PrjPrivate));
    r.CatName = rs.Text(c.CatName);
    r.PlaceName = rs.Text(c.PlaceName);
    if (c.ContLook >= 0)
        r.ContLook = rs.Text(c.ContLook);
    if (c.ContPrivate >= 0)
        r.ContPrivateChk = static_cast<int>(rs.Long(c.ContPrivate));
    return r;
}

void swapOrder(const QString& table, const QString& key, const QString& field, qint32 a, qint32 b)
{
    db::Database& d = DB();
    // Only the table and field names are put into the text, and they come from the two callers
    // below as constants; the numbers are bound as parameters.
    const QString read = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1").arg(field, table, key);
    const auto ra = d.OpenRecordset(read, {a});
    const auto rb = d.OpenRecordset(read, {b});
    // Both rows must exist before anything is written.
    if (ra.RecordCount() == 0 || rb.RecordCount() == 0)
        throw DlError(db::kErrNoCurrentRecord, QStringLiteral("No current record."), db::ErrorSource());
    const qint64 va = ra.Long(field);
    const qint64 vb = rb.Long(field);
    const QString write = QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %3 = ?2").arg(table, field, key);
    // Both old values are in hand, so the second update cannot read a changed one: with a at 3 and
    // b at 5, b gets 3 and a gets 5. Commit comes after both, so a failure between them does not
    // commit half a swap. Equal values stay as they were.
    db::Transaction t(d);
    d.Execute(write, {va, b});
    d.Execute(write, {vb, a});
    t.Commit();
}

} // namespace

// Open actions are read in two parts, dated and then undated; finished ones in a single part. A
// caller can thus load and show the list piece by piece.
int ActionListParts(const ActionFilter& filter)
{
    return filter.done ? 1 : 2;
}

// Appends to rows without clearing them, so parts add up when called in order. For finished
// actions the part number is not looked at.
void LoadActionListPart(const ActionFilter& filter, const QDate& today, int part, std::vector<ActionRow>& rows)
{
    QString cond;
    QVariantList params;
    if (filter.category != kAll) {
        params << GetLkNo(QStringLiteral("NA"), filter.category);
        // The placeholder takes its number from the list size just after the value is added. With
        // both filters set, the category is ?1, the place ?2 and the two dates below ?3 and ?4;
        // with one filter the dates are ?2 and ?3.
        cond += QStringLiteral(" AND a.NaCat = ?%1").arg(params.size());
    }
    if (filter.context != kAll) {
        params << GetLkNo(QStringLiteral("AP"), filter.context);
        cond += QStringLiteral(" AND a.NaPlace = ?%1").arg(params.size());
    }
    const QString order = QStringLiteral(" ORDER BY a.NaStartDueDate, a.NaStartTime, a.NaOrder");
    QString query;
    if (!filter.done) {
        query = kActionListSelectNoContact +
                (part == 0 ? QStringLiteral("WHERE a.NaDatedChk = 1 AND a.NaCompleteChk = 0")
                           : QStringLiteral("WHERE a.NaDatedChk = 0 AND a.NaCompleteChk = 0")) +
                cond + order;
    } else {
        // Both ends count, so the range holds four days: on the 10th it runs from the 7th to the
        // 10th.
        params << today.addDays(-3).toString(QStringLiteral("yyyy-MM-dd")) << today.toString(QStringLiteral("yyyy-MM-dd"));
        query = kActionListSelectNoContact +
                QStringLiteral("WHERE a.NaStartDueDate >= ?%1 AND a.NaStartDueDate <= ?%2 AND a.NaCompleteChk = 1")
                    .arg(params.size() - 1)
                    .arg(params.size()) +
                cond + order;
    }
    const QString onHold = QStringLiteral("보류중");
    // Rows are taken as they are read; the column numbers are found on the
    // first.
    std::optional<ActionColumns> columns;
    DB().ForEachRow(query, params, [&](const db::RowView& row) {
        if (!columns)
            columns.emplace(row);
        if (row.IsNull(columns->NaNo))
            return;
        ActionRow r = readRow(row, *columns);
        if (r.NaPrivateChk == 1 && filter.privateHidden)
            return;
        // Open actions of a project on hold are left out; finished ones stay.
        if (r.NaCompleteChk == 0 && r.PrjStatus == onHold)
            return;
        // A private project hides its actions too, even those not marked private themselves.
        if (r.PrjPrivateChk == 1 && filter.privateHidden)
            return;
        rows.push_back(std::move(r));
    });
}

std::vector<ActionRow> LoadActionList(const ActionFilter& filter, const QDate& today)
{
    std::vector<ActionRow> rows;
    // Dated rows come before undated ones for open actions, the order PastOpenRowsToMove in
    // ActionMenus.cpp counts on.
    for (int part = 0; part < ActionListParts(filter); ++part)
        LoadActionListPart(filter, today, part, rows);
    return rows;
}

// Lists one project's actions, with finished ones only if all is set. Neither the project's status
// nor its private mark is tested here, only the action's own mark. Within a day NaOrder comes
// before the start time, the reverse of LoadActionListPart.
std::vector<ActionRow> LoadProjectActions(qint32 prjNo, bool all, bool privateHidden)
{
    QString sql = kActionListSelect + "WHERE a.NaPrjLinkNo = ?1";
    if (!all)
        sql += " AND a.NaCompleteChk = 0";
    sql += " ORDER BY a.NaStartDueDate, a.NaOrder, a.NaStartTime";
    std::vector<ActionRow> rows;
    auto rs = DB().OpenRecordset(sql, {prjNo});
    const ActionColumns columns(rs);
    for (; !rs.Eof(); rs.MoveNext()) {
        // continue still runs MoveNext, so a skipped row cannot stall the loop.
        if (rs.IsNull(columns.NaNo))
            continue;
        ActionRow r = readRow(rs, columns);
        if (r.NaPrivateChk == 1 && privateHidden)
            continue;
        rows.push_back(std::move(r));
    }
    return rows;
}

// Reads the full memo text and applies no private filter, so the caller has to decide whether the
// action may be shown. An unknown number gives nullopt.
std::optional<ActionRow> LoadAction(qint32 naNo)
{
    const auto rs = DB().OpenRecordset(kActionSelect + "WHERE a.NaNo = ?1", {naNo});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return readRow(rs, ActionColumns(rs));
}

void DeleteAction(qint32 naNo)
{
    // The number of deleted rows is not looked at, so an action that is already gone raises no
    // error.
    DB().Execute(QStringLiteral("DELETE FROM TNextActionTable WHERE NaNo = ?1"), {naNo});
}

void MoveActionsToToday(const std::vector<qint32>& naNos, const QDate& today)
{
    db::Database& d = DB();
    db::Transaction t(d);
    const QString date = today.toString(QStringLiteral("yyyy-MM-dd"));
    for (const qint32 n : naNos) {
        // Setting NaDatedChk as well moves an undated action into the dated part of the list; its
        // times and order stay.
        const long changed = d.Execute(
            QStringLiteral("UPDATE TNextActionTable SET NaStartDueDate = ?1, NaDatedChk = 1 WHERE NaNo = ?2"),
            {date, n});
        // One missing action stops the whole move: the throw comes before Commit, so the updates
        // already made are not committed. An empty list of numbers passes without an update.
        if (changed == 0)
            throw DlError(db::kErrRecordDeleted, QStringLiteral("Record is deleted."), db::ErrorSource());
    }
    t.Commit();
}

void SwapActionOrder(qint32 a, qint32 b)
{
    swapOrder(QStringLiteral("TNextActionTable"), QStringLiteral("NaNo"), QStringLiteral("NaOrder"), a, b);
}

void SwapProjectOrder(qint32 a, qint32 b)
{
    swapOrder(QStringLiteral("TProjectTable"), QStringLiteral("PrjNo"), QStringLiteral("PrjOrder"), a, b);
}

// Gives an empty text for an empty or invalid stored date. A valid one of ten characters with
// dashes at 4 and 7 just loses the first two digits of its year, leaving eight characters; another
// form that StoredDate accepts is formatted by ShortDateText.
QString ShortDate(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    const QDate d = StoredDate(stored);
    if (!d.isValid())
        return {};
    // A valid date stored as "yyyy-MM-dd": the short form is a part of it.
    if (stored.size() == 10 && stored.at(4) == u'-' && stored.at(7) == u'-')
        return stored.mid(2);
    return ShortDateText(d);
}

} // namespace dl::projects
