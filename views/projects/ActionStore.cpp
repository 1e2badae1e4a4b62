#include "ActionStore.h"

#include "Clock.h"
#include "Numbering.h"
#include "SharedState.h"
#include "db/Database.h"

#include <QTime>

namespace dl::projects {
namespace {

const QString kAll = QStringLiteral("모두");

// Every action field, with the names the lists show, in one pass.
const QString kActionSelect = QStringLiteral(
    "SELECT a.*, p.PrjTitle AS JPrjTitle, p.PrjStatus AS JPrjStatus, p.PrjPrivateChk AS JPrjPrivate, "
    "c.LkCatName AS JCatName, pl.LkCatName AS JPlaceName, ct.ContLook AS JContLook, "
    "ct.ContPrivateChk AS JContPrivate "
    "FROM TNextActionTable a "
    "LEFT JOIN TProjectTable p ON p.PrjNo = a.NaPrjLinkNo "
    "LEFT JOIN TLookUpTable c ON c.LkNo = a.NaCat "
    "LEFT JOIN TLookUpTable pl ON pl.LkNo = a.NaPlace "
    "LEFT JOIN TContactTable ct ON ct.ContNo = a.NaContLinkNo ");

ActionRow readRow(const db::Recordset& rs)
{
    ActionRow r;
    r.NaNo = static_cast<qint32>(rs.Long("NaNo"));
    r.NaTitle = rs.Text("NaTitle");
    r.NaMemo = rs.Text("NaMemo");
    r.NaPrjLinkNo = static_cast<qint32>(rs.Long("NaPrjLinkNo"));
    r.NaContLinkNo = static_cast<qint32>(rs.Long("NaContLinkNo"));
    r.NaCat = static_cast<qint32>(rs.Long("NaCat"));
    r.NaPlace = static_cast<qint32>(rs.Long("NaPlace"));
    r.NaCompleteChk = static_cast<int>(rs.Long("NaCompleteChk"));
    r.NaDatedChk = static_cast<int>(rs.Long("NaDatedChk"));
    r.NaTimedChk = static_cast<int>(rs.Long("NaTimedChk"));
    r.NaPrivateChk = static_cast<int>(rs.Long("NaPrivateChk"));
    r.NaStartDueDate = rs.Text("NaStartDueDate");
    r.NaStartTime = rs.Text("NaStartTime");
    r.NaEndTime = rs.Text("NaEndTime");
    r.NaOrder = static_cast<qint32>(rs.Long("NaOrder"));
    r.PrjTitle = rs.Text("JPrjTitle");
    r.PrjStatus = rs.Text("JPrjStatus");
    r.PrjPrivateChk = static_cast<int>(rs.Long("JPrjPrivate"));
    r.CatName = rs.Text("JCatName");
    r.PlaceName = rs.Text("JPlaceName");
    r.ContLook = rs.Text("JContLook");
    r.ContPrivateChk = static_cast<int>(rs.Long("JContPrivate"));
    return r;
}

void swapOrder(const QString& table, const QString& key, const QString& field, qint32 a, qint32 b)
{
    db::Database& d = DB();
    const QString read = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1").arg(field, table, key);
    const auto ra = d.OpenRecordset(read, {a});
    const auto rb = d.OpenRecordset(read, {b});
    if (ra.RecordCount() == 0 || rb.RecordCount() == 0)
        throw DlError(db::kErrNoCurrentRecord, QStringLiteral("No current record."), db::ErrorSource());
    const qint64 va = ra.Long(field);
    const qint64 vb = rb.Long(field);
    const QString write = QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %3 = ?2").arg(table, field, key);
    db::Transaction t(d);
    d.Execute(write, {va, b});
    d.Execute(write, {vb, a});
    t.Commit();
}

} // namespace

std::vector<ActionRow> LoadActionList(const ActionFilter& filter, const QDate& today)
{
    QString cond;
    QVariantList params;
    if (filter.category != kAll) {
        params << GetLkNo(QStringLiteral("NA"), filter.category);
        cond += QStringLiteral(" AND a.NaCat = ?%1").arg(params.size());
    }
    if (filter.context != kAll) {
        params << GetLkNo(QStringLiteral("AP"), filter.context);
        cond += QStringLiteral(" AND a.NaPlace = ?%1").arg(params.size());
    }
    const QString order = QStringLiteral(" ORDER BY a.NaStartDueDate, a.NaStartTime, a.NaOrder");
    QStringList queries;
    QList<QVariantList> queryParams;
    if (!filter.done) {
        queries << kActionSelect + "WHERE a.NaDatedChk = 1 AND a.NaCompleteChk = 0" + cond + order;
        queries << kActionSelect + "WHERE a.NaDatedChk = 0 AND a.NaCompleteChk = 0" + cond + order;
        queryParams << params << params;
    } else {
        QVariantList p = params;
        p << today.addDays(-3).toString(QStringLiteral("yyyy-MM-dd")) << today.toString(QStringLiteral("yyyy-MM-dd"));
        queries << kActionSelect +
                       QStringLiteral("WHERE a.NaStartDueDate >= ?%1 AND a.NaStartDueDate <= ?%2 AND a.NaCompleteChk = 1")
                           .arg(p.size() - 1)
                           .arg(p.size()) +
                       cond + order;
        queryParams << p;
    }
    std::vector<ActionRow> rows;
    for (int q = 0; q < queries.size(); ++q) {
        auto rs = DB().OpenRecordset(queries[q], queryParams[q]);
        for (; !rs.Eof(); rs.MoveNext()) {
            if (rs.IsNull("NaNo"))
                continue;
            ActionRow r = readRow(rs);
            if (r.NaPrivateChk == 1 && filter.privateHidden)
                continue;
            if (r.NaCompleteChk == 0 && r.PrjStatus == QStringLiteral("보류중"))
                continue;
            if (r.PrjPrivateChk == 1 && filter.privateHidden)
                continue;
            rows.push_back(std::move(r));
        }
    }
    return rows;
}

std::vector<ActionRow> LoadProjectActions(qint32 prjNo, bool all, bool privateHidden)
{
    QString sql = kActionSelect + "WHERE a.NaPrjLinkNo = ?1";
    if (!all)
        sql += " AND a.NaCompleteChk = 0";
    sql += " ORDER BY a.NaStartDueDate, a.NaOrder, a.NaStartTime";
    std::vector<ActionRow> rows;
    auto rs = DB().OpenRecordset(sql, {prjNo});
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.IsNull("NaNo"))
            continue;
        ActionRow r = readRow(rs);
        if (r.NaPrivateChk == 1 && privateHidden)
            continue;
        rows.push_back(std::move(r));
    }
    return rows;
}

std::optional<ActionRow> LoadAction(qint32 naNo)
{
    const auto rs = DB().OpenRecordset(kActionSelect + "WHERE a.NaNo = ?1", {naNo});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return readRow(rs);
}

void DeleteAction(qint32 naNo)
{
    DB().Execute(QStringLiteral("DELETE FROM TNextActionTable WHERE NaNo = ?1"), {naNo});
}

void MoveActionsToToday(const std::vector<qint32>& naNos, const QDate& today)
{
    db::Database& d = DB();
    db::Transaction t(d);
    const QString date = today.toString(QStringLiteral("yyyy-MM-dd"));
    for (const qint32 n : naNos) {
        const long changed = d.Execute(
            QStringLiteral("UPDATE TNextActionTable SET NaStartDueDate = ?1, NaDatedChk = 1 WHERE NaNo = ?2"),
            {date, n});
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

QString ShortDate(const QString& stored)
{
    const QDate d = StoredDate(stored);
    return d.isValid() ? ShortDateText(d) : QString();
}

} // namespace dl::projects
