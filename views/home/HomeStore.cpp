/*
 * Reads and changes the database records behind the home view's lists. The action lists share
 * actions(), which runs one query joined with the projects and returns a section of rows; the day
 * functions combine sections, several when the chosen day is today and a single one otherwise.
 * Private and on-hold entries are still among the rows, and ActionLeftOut decides on them record
 * by record. Changes that touch several records run in one transaction.
 */
#include "HomeStore.h"

#include "DlError.h"
#include "Numbering.h"
#include "Schema.h"
#include "SharedState.h"

namespace dl::home {
namespace {

// These texts are compared with a filter choice and with project statuses stored in the database,
// so changing one here alone would stop it from matching.
const QString kAll = QStringLiteral("모두");
const QString kDone = QStringLiteral("완료");
const QString kOnHold = QStringLiteral("보류중");

// The year comes first and the parts are zero-padded, so comparing these texts in SQL follows the
// calendar: "2009-03-07" sorts before "2009-12-01".
QString dayText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// What the action lists show; the memo only as whether there is one, and the
// linked project's facts with the action instead of a look-up a row.
const QString kActionFields = QStringLiteral(
    "NaNo, NaTitle, (NaMemo <> '') AS NaHasMemo, NaPrjLinkNo, NaContLinkNo, NaPlace, NaCompleteChk, "
    "NaDatedChk, NaTimedChk, NaPrivateChk, NaStartDueDate, NaStartTime, NaOrder, "
    "PrjTitle, PrjStatus, PrjPrivateChk");

// Backs the action lists. `where` and `order` become part of the SQL itself, so values belong in
// `params`, whose positions must match the ?1, ?2 in `where`.
ActionSection actions(const QString& where, const QString& order, const QVariantList& params, bool undated = false)
{
    // The column numbers, in the order of kActionFields.
    enum { No, Title, HasMemo, PrjLinkNo, ContLinkNo, Place, CompleteChk, DatedChk, TimedChk, PrivateChk,
           StartDueDate, StartTime, Order, PrjTitle, PrjStatus, PrjPrivate };
    // The LEFT JOIN keeps actions whose link matches no project; an inner join would drop them
    // from the lists. Their project columns come back as NULL.
    ActionSection s;
    s.undated = undated;
    // Rows are taken as they are read: a day of a large file lists many.
    DB().ForEachRow(QStringLiteral("SELECT %1 FROM TNextActionTable LEFT JOIN TProjectTable ON PrjNo = NaPrjLinkNo "
                                   "WHERE %2 ORDER BY %3")
                        .arg(kActionFields, where, order),
                    params, [&s](const db::RowView& row) {
                        ActionRec a;
                        a.nullNo = row.IsNull(No);
                        a.NaNo = static_cast<qint32>(row.Long(No));
                        a.NaTitle = row.Text(Title);
                        // The comparison gives 1 for a memo with text, 0 for an empty one and NULL
                        // for a NULL memo, so the memo itself need not be loaded.
                        a.NaHasMemo = row.Long(HasMemo) == 1;
                        a.NaPrjLinkNo = static_cast<qint32>(row.Long(PrjLinkNo));
                        a.NaContLinkNo = static_cast<qint32>(row.Long(ContLinkNo));
                        a.NaPlace = static_cast<qint32>(row.Long(Place));
                        a.NaCompleteChk = static_cast<int>(row.Long(CompleteChk));
                        a.NaDatedChk = static_cast<int>(row.Long(DatedChk));
                        a.NaTimedChk = static_cast<int>(row.Long(TimedChk));
                        a.NaPrivateChk = static_cast<int>(row.Long(PrivateChk));
                        a.NaStartDueDate = row.Text(StartDueDate);
                        a.NaStartTime = row.Text(StartTime);
                        a.NaOrder = static_cast<qint32>(row.Long(Order));
                        // Set even when the join found no project: it tells ActionText and
                        // ActionLeftOut to use the fields below instead of looking the project up
                        // again for this row.
                        a.prjRead = true;
                        a.PrjTitle = row.Text(PrjTitle);
                        a.PrjStatus = row.Text(PrjStatus);
                        a.PrjPrivateChk = static_cast<int>(row.Long(PrjPrivate));
                        s.rows.push_back(std::move(a));
                    });
    return s;
}

// The context condition as SQL; its number, when any, is bound as the
// next parameter after `params`.
QString contextWhere(const ContextFilter& ctx, const QVariantList& params)
{
    // The number of the placeholder follows the parameters already there: one date makes it ?2,
    // two dates ?3, none ?1. It therefore needs the list as it was before withContext appends to
    // it.
    return ctx.all ? QStringLiteral("NaPlace <> %1").arg(kLkWaiting)
                   : QStringLiteral("NaPlace = ?%1").arg(params.size() + 1);
}

QVariantList withContext(QVariantList params, const ContextFilter& ctx)
{
    // The context number goes last, so the dates keep their positions. With no particular context
    // nothing is added, since the condition then has no placeholder to bind.
    if (!ctx.all)
        params << ctx.place;
    return params;
}

} // namespace

ContextFilter ContextFromText(const QString& text)
{
    if (text == kAll)
        return {};
    // A particular context is turned into its number by its name in the "AP" category, because the
    // actions store the number in NaPlace.
    return {false, GetLkNo(QStringLiteral("AP"), text)};
}

std::vector<SpecialDayRec> SpecialDays(const QString& monthDay, bool lunar)
{
    db::Recordset rs = DB().OpenRecordset(
        QStringLiteral("SELECT * FROM TSpecialDayTable WHERE SdayDate = ?1 AND SdayMType = ?2 "
                       "ORDER BY SdayHType, SdayTitle"),
        {monthDay, lunar ? 1 : 0});
    std::vector<SpecialDayRec> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({static_cast<qint32>(rs.Long("SdayNo")), rs.Text("SdayTitle")});
    return out;
}

std::vector<AnniversaryRec> Anniversaries(const QString& monthDay, bool lunar)
{
    db::Recordset rs = DB().OpenRecordset(
        QStringLiteral("SELECT * FROM TContactTable WHERE substr(ContSday1, -5) = ?1 OR substr(ContSday2, -5) = ?1 "
                       "ORDER BY ContLook"),
        {monthDay});
    std::vector<AnniversaryRec> out;
    const int kind = lunar ? 1 : 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The query only says that one of the contact's two dates ends in this month and day, so
        // each date is tested again with its own flags. A contact with both dates on the day gives
        // two records; a solar date is skipped in a lunar search.
        for (int which = 1; which <= 2; ++which) {
            const QString n = QString::number(which);
            if (rs.Text("ContSday" + n).right(5) != monthDay || rs.Long("ContSday" + n + "t") != 1 ||
                rs.Long("ContSday" + n + "m") != kind)
                continue;
            AnniversaryRec r;
            r.ContNo = static_cast<qint32>(rs.Long("ContNo"));
            r.which = which;
            r.title = rs.Text("ContSday" + n + "Title");
            r.ContLook = rs.Text("ContLook");
            r.ContPrivateChk = static_cast<int>(rs.Long("ContPrivateChk"));
            out.push_back(r);
        }
    }
    return out;
}

std::vector<CalInfoRec> CalInfos(const QDate& day)
{
    db::Recordset rs = DB().OpenRecordset(
        QStringLiteral("SELECT * FROM TCalInfoTable WHERE CiStartDate = ?1 ORDER BY CiTitle"), {dayText(day)});
    std::vector<CalInfoRec> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({static_cast<qint32>(rs.Long("CiNo")), rs.Text("CiTitle"), rs.Text("CiMemo"),
                       static_cast<int>(rs.Long("CiPrivateChk"))});
    return out;
}

std::vector<ActionSection> TimedActions(const QDate& day, const QDate& today, int ahead, const ContextFilter& ctx)
{
    // The order puts earlier days first, then times within a day, with NaOrder settling equal
    // times.
    const QString order = QStringLiteral("NaStartDueDate, NaStartTime, NaOrder");
    const auto section = [&](const QString& where, const QVariantList& params) {
        return actions(QStringLiteral("NaTimedChk = 1 AND %1 AND %2").arg(contextWhere(ctx, params), where), order,
                       withContext(params, ctx));
    };
    const QString d = dayText(day);
    // Another day gives one section with done and open actions of that day alone. Callers must not
    // count on a fixed number of sections.
    if (day != today)
        return {section(QStringLiteral("NaStartDueDate = ?1"), {d})};
    // Today gives the open actions of earlier days, then those from today through `ahead` days
    // later, both ends included. With today 2009-03-07 and ahead 3, the second section reaches
    // 2009-03-10; with ahead 0 it holds today only. Past actions already done are left out.
    return {section(QStringLiteral("NaStartDueDate < ?1 AND NaCompleteChk = 0"), {d}),
            section(QStringLiteral("NaStartDueDate >= ?1 AND NaStartDueDate <= ?2"),
                    {d, dayText(day.addDays(ahead))})};
}

std::vector<ActionSection> NextActions(const QDate& day, const QDate& today, int ahead, bool withUndated,
                                       const ContextFilter& ctx)
{
    // NaCompleteChk comes first, so within a section the open actions stand above the done ones,
    // whatever their dates.
    const QString order = QStringLiteral("NaCompleteChk, NaStartDueDate, NaOrder");
    const auto section = [&](const QString& where, const QVariantList& params, bool undated = false) {
        return actions(QStringLiteral("NaTimedChk = 0 AND %1 AND %2").arg(contextWhere(ctx, params), where), order,
                       withContext(params, ctx), undated);
    };
    const QString d = dayText(day);
    if (day != today)
        return {section(QStringLiteral("NaDatedChk = 1 AND NaStartDueDate = ?1"), {d})};
    std::vector<ActionSection> out;
    out.push_back(section(QStringLiteral("NaDatedChk = 1 AND NaStartDueDate < ?1 AND NaCompleteChk = 0"), {d}));
    out.push_back(section(QStringLiteral("NaDatedChk = 1 AND NaStartDueDate >= ?1 AND NaStartDueDate <= ?2"),
                          {d, dayText(day.addDays(ahead))}));
    // Undated actions are added for today only, done ones included. The section is marked undated
    // and has no date parameter, so a context number is bound as ?1.
    if (withUndated)
        out.push_back(section(QStringLiteral("NaDatedChk = 0"), {}, true));
    return out;
}

std::vector<ActionSection> WaitingFor(const QDate& day, const QDate& today, int ahead)
{
    // The waiting context is fixed here and NaTimedChk is not tested, so timed and untimed actions
    // share this list. Its number is written into the condition, which leaves ?1 free for the
    // date.
    const QString base = QStringLiteral("NaPlace = %1 AND ").arg(kLkWaiting);
    const QString order = QStringLiteral("NaCompleteChk, NaStartDueDate, NaStartTime, NaOrder");
    const QString d = dayText(day);
    if (day != today)
        return {actions(base + "NaStartDueDate = ?1", order, {d})};
    // The third section has actions without a date, open ones only. The second has an order
    // without NaCompleteChk, so done actions stay among the open ones by date.
    return {actions(base + "NaDatedChk = 1 AND NaStartDueDate < ?1 AND NaCompleteChk = 0", order, {d}),
            actions(base + "NaStartDueDate >= ?1 AND NaStartDueDate <= ?2",
                    QStringLiteral("NaStartDueDate, NaStartTime, NaOrder"), {d, dayText(day.addDays(ahead))}),
            actions(base + "NaDatedChk = 0 AND NaCompleteChk = 0", order, {})};
}

std::vector<ReviewRec> ReviewItems(const QDate& day, const QDate& today, int ahead)
{
    // For today one query covers overdue items and those up to `ahead` days later, with the oldest
    // review date first; any other day matches exactly and ignores `ahead`.
    const bool todayMode = day == today;
    db::Recordset rs = DB().OpenRecordset(
        QStringLiteral("SELECT * FROM TFReviewTable WHERE FrReviewDate %1 ?1 ORDER BY FrReviewDate, FrTitle")
            .arg(todayMode ? QStringLiteral("<=") : QStringLiteral("=")),
        {dayText(todayMode ? day.addDays(ahead) : day)});
    std::vector<ReviewRec> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back({static_cast<qint32>(rs.Long("FrNo")), rs.Text("FrTitle"), rs.Text("FrReviewDate"),
                       static_cast<int>(rs.Long("FrPrivateChk"))});
    return out;
}

bool ActionLeftOut(const ActionRec& a, int privateView)
{
    // Only a private view of 3 hides private entries, either by the action's own mark or, in the
    // last test, by its project's.
    if (a.NaPrivateChk == 1 && privateView == 3)
        return true;
    // A project on hold hides its open actions only; those already done stay visible.
    if (a.NaCompleteChk == 0 && (a.prjRead ? a.PrjStatus : GetPrjStatus(a.NaPrjLinkNo)) == kOnHold)
        return true;
    return privateView == 3 && (a.prjRead ? a.PrjPrivateChk : GetPrjPrivateChk(a.NaPrjLinkNo)) == 1;
}

long CountInbox()
{
    return DB().OpenRecordset(QStringLiteral("SELECT * FROM TInboxTable ORDER BY IbInputDate")).RecordCount();
}

long CountSomeday()
{
    return DB().OpenRecordset(QStringLiteral("SELECT * FROM TSmTable ORDER BY SmInputDate")).RecordCount();
}

namespace {

ProjectRec readProject(const db::Recordset& rs)
{
    ProjectRec p;
    p.nullNo = rs.IsNull("PrjNo");
    p.PrjNo = static_cast<qint32>(rs.Long("PrjNo"));
    p.PrjTitle = rs.Text("PrjTitle");
    p.PrjStatus = rs.Text("PrjStatus");
    // A missing colour becomes -1, because 0 is itself a colour value (black) and could not be
    // told from none.
    p.PrjColor = rs.IsNull("PrjColor") ? -1 : rs.Long("PrjColor");
    p.PrjPrivateChk = static_cast<int>(rs.Long("PrjPrivateChk"));
    return p;
}

} // namespace

std::vector<ProjectRec> OpenProjects(const QString& sortText)
{
    // A sort order cannot be bound as a parameter, so the text picks one of three fixed clauses.
    // An unknown text throws before any query runs instead of giving an arbitrary order.
    QString order;
    if (sortText == QStringLiteral("사용자정의"))
        order = QStringLiteral("PrjOrder, PrjStartDate");
    else if (sortText == QStringLiteral("상태"))
        order = QStringLiteral("PrjStatus DESC, PrjOrder, PrjStartDate");
    else if (sortText == QStringLiteral("제목"))
        order = QStringLiteral("PrjTitle, PrjOrder, PrjStartDate");
    else
        throw DlError(3265, QStringLiteral("프로젝트 정렬 방법이 정해지지 않았습니다."), QStringLiteral("frmHome"));
    // Finished projects are left out. A project whose status is NULL is left out too, since
    // comparing NULL with <> is not true in SQL.
    db::Recordset rs = DB().OpenRecordset(
        QStringLiteral("SELECT * FROM TProjectTable WHERE PrjStatus <> ?1 ORDER BY %1").arg(order), {kDone});
    std::vector<ProjectRec> out;
    for (; !rs.Eof(); rs.MoveNext())
        out.push_back(readProject(rs));
    return out;
}

std::optional<ProjectRec> LoadProject(qint32 prjNo)
{
    db::Recordset rs = DB().OpenRecordset(QStringLiteral("SELECT * FROM TProjectTable WHERE PrjNo = ?1"), {prjNo});
    if (rs.Eof())
        return std::nullopt;
    return readProject(rs);
}

std::optional<qint32> ActionProject(qint32 naNo)
{
    db::Recordset rs = DB().OpenRecordset(
        QStringLiteral("SELECT NaPrjLinkNo FROM TNextActionTable WHERE NaNo = ?1"), {naNo});
    // No value means the action does not exist; a value of 0 means it exists but is linked to no
    // project. Callers have to tell the two apart.
    if (rs.Eof())
        return std::nullopt;
    return static_cast<qint32>(rs.Long("NaPrjLinkNo"));
}

std::vector<ActionRec> ProjectActions(qint32 prjNo)
{
    // No condition on context, date or completion is added, so done and waiting-for actions of the
    // project are included.
    return actions(QStringLiteral("NaPrjLinkNo = ?1"), QStringLiteral("NaStartDueDate, NaOrder, NaStartTime"),
                   {prjNo})
        .rows;
}

QStringList ContextNames()
{
    db::Recordset rs = DB().OpenRecordset(
        QStringLiteral("SELECT * FROM TLookUpTable WHERE LkCatID = 'AP' ORDER BY LkCatName"));
    QStringList names;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString name = rs.Text("LkCatName");
        // The entry is recognised by its exact name, so it would turn up among the contexts if it
        // were renamed in the table.
        if (name != QStringLiteral("@대기"))
            names << name;
    }
    return names;
}

namespace {

qint32 readOrder(const QString& table, const QString& key, const QString& field, qint32 no)
{
    // The table and column names become part of the SQL, so they must come from constants as they
    // do in the callers below; only the record number is bound.
    db::Recordset rs = DB().OpenRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1").arg(field, table, key), {no});
    // A missing record throws instead of giving 0, which could be taken for a real order number.
    if (rs.Eof())
        throw DlError(db::kErrNoCurrentRecord, QStringLiteral("현재 레코드가 없습니다."), db::ErrorSource());
    return static_cast<qint32>(rs.Long(field));
}

void swapOrder(const QString& table, const QString& key, const QString& field, qint32 a, qint32 b)
{
    db::Database& d = DB();
    db::Transaction t(d);
    // Both numbers are read before either is written, or the first update would destroy the value
    // the second one needs. With orders 3 and 5 the records end with 5 and 3; equal numbers leave
    // the order as it was. If a record is missing, the read throws before anything is changed.
    const qint32 va = readOrder(table, key, field, a);
    const qint32 vb = readOrder(table, key, field, b);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %3 = ?2").arg(table, field, key);
    d.Execute(sql, {va, b});
    d.Execute(sql, {vb, a});
    t.Commit();
}

} // namespace

qint32 ProjectOrder(qint32 prjNo)
{
    return readOrder(QStringLiteral("TProjectTable"), QStringLiteral("PrjNo"), QStringLiteral("PrjOrder"), prjNo);
}

qint32 ActionOrder(qint32 naNo)
{
    return readOrder(QStringLiteral("TNextActionTable"), QStringLiteral("NaNo"), QStringLiteral("NaOrder"), naNo);
}

void SwapProjectOrder(qint32 prjA, qint32 prjB)
{
    swapOrder(QStringLiteral("TProjectTable"), QStringLiteral("PrjNo"), QStringLiteral("PrjOrder"), prjA, prjB);
}

void SwapActionOrder(qint32 naA, qint32 naB)
{
    swapOrder(QStringLiteral("TNextActionTable"), QStringLiteral("NaNo"), QStringLiteral("NaOrder"), naA, naB);
}

void DeleteAction(qint32 naNo)
{
    DB().Execute(QStringLiteral("DELETE FROM TNextActionTable WHERE NaNo = ?1"), {naNo});
}

void DeleteCalInfo(qint32 ciNo)
{
    DB().Execute(QStringLiteral("DELETE FROM TCalInfoTable WHERE CiNo = ?1"), {ciNo});
}

void MoveActionsToToday(const std::vector<qint32>& naNos, const QDate& today)
{
    db::Database& d = DB();
    db::Transaction t(d);
    // NaDatedChk is set with the date; without it an undated action would get a date but stay in
    // the undated section of NextActions. The start time is not touched, so a timed action keeps
    // its hour.
    for (const qint32 n : naNos)
        d.Execute(QStringLiteral("UPDATE TNextActionTable SET NaStartDueDate = ?1, NaDatedChk = 1 WHERE NaNo = ?2"),
                  {dayText(today), n});
    t.Commit();
}

} // namespace dl::home
