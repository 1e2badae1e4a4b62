/*
 * Reads, deletes and updates project records. Both load functions use one select that joins the
 * category name, and readRow turns the current record into a ProjectRow. The update functions take
 * a count of zero changed rows as a sign that the project is gone and throw.
 */
#include "ProjectStore.h"

#include "ListColors.h"
#include "Numbering.h"
#include "Preferences.h"
#include "SharedState.h"
#include "db/Database.h"

namespace dl::projects {
namespace {

ProjectRow readRow(const db::Recordset& rs)
{
    ProjectRow r;
    r.PrjNo = static_cast<qint32>(rs.Long("PrjNo"));
    r.PrjTitle = rs.Text("PrjTitle");
    r.PrjMemo = rs.Text("PrjMemo");
    r.PrjStatus = rs.Text("PrjStatus");
    r.PrjProgress = rs.Long("PrjProgress");
    r.PrjCat = static_cast<qint32>(rs.Long("PrjCat"));
    r.PrjStartDate = rs.Text("PrjStartDate");
    r.PrjEndDate = rs.Text("PrjEndDate");
    // An empty colour field is read as -1, the value for "colour of the status", because 0 would
    // be a real colour.
    r.PrjColor = rs.IsNull("PrjColor") ? -1 : rs.Long("PrjColor");
    r.PrjPrivateChk = static_cast<int>(rs.Long("PrjPrivateChk"));
    r.PrjOrder = static_cast<qint32>(rs.Long("PrjOrder"));
    r.CatName = rs.Text("JCatName");
    return r;
}

// The left join keeps a project whose category number matches no lookup row. The alias gives the
// joined name a field name of its own beside the columns of p.*.
const QString kProjectSelect = QStringLiteral(
    "SELECT p.*, c.LkCatName AS JCatName FROM TProjectTable p LEFT JOIN TLookUpTable c ON c.LkNo = p.PrjCat ");

[[noreturn]] void projectGone()
{
    throw DlError(db::kErrNoCurrentRecord, QStringLiteral("No current record."), db::ErrorSource());
}

} // namespace

const QStringList& ProjectSortChoices()
{
    static const QStringList choices = {QStringLiteral("상태"), QStringLiteral("제목"), QStringLiteral("사용자정의")};
    return choices;
}

std::vector<ProjectRow> LoadProjects(bool done, const QString& category, const QString& sort, bool privateHidden)
{
    // The order is settled before the query, so an unknown sort text throws without reading
    // anything.
    QString order;
    if (sort == QStringLiteral("사용자정의"))
        order = QStringLiteral(" ORDER BY p.PrjOrder, p.PrjStartDate");
    else if (sort == QStringLiteral("상태"))
        order = QStringLiteral(" ORDER BY p.PrjStatus DESC, p.PrjOrder, p.PrjStartDate");
    else if (sort == QStringLiteral("제목"))
        order = QStringLiteral(" ORDER BY p.PrjTitle, p.PrjOrder, p.PrjStartDate");
    else
        throw DlError(db::kErrGeneral, QStringLiteral("Unknown sort: ") + sort, QStringLiteral("frmProject"));
    QString sql = kProjectSelect + (done ? "WHERE p.PrjStatus = '완료'" : "WHERE p.PrjStatus <> '완료'");
    QVariantList params;
    if (category != QStringLiteral("모두")) {
        params << GetLkNo(QStringLiteral("NA"), category);
        sql += QStringLiteral(" AND p.PrjCat = ?1");
    }
    std::vector<ProjectRow> rows;
    auto rs = DB().OpenRecordset(sql + order, params);
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.IsNull("PrjNo"))
            continue;
        ProjectRow r = readRow(rs);
        // Private rows are dropped here and not in the query; a caller that hides them gets fewer
        // rows than the recordset held.
        if (r.PrjPrivateChk == 1 && privateHidden)
            continue;
        rows.push_back(std::move(r));
    }
    return rows;
}

std::optional<ProjectRow> LoadProject(qint32 prjNo)
{
    const auto rs = DB().OpenRecordset(kProjectSelect + "WHERE p.PrjNo = ?1", {prjNo});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return readRow(rs);
}

void DeleteProjectWithActions(qint32 prjNo)
{
    db::Database& d = DB();
    // Both deletes stand or fall together: a throw from the second one skips Commit, so the
    // project does not vanish while its actions remain.
    db::Transaction t(d);
    d.Execute(QStringLiteral("DELETE FROM TProjectTable WHERE PrjNo = ?1"), {prjNo});
    d.Execute(QStringLiteral("DELETE FROM TNextActionTable WHERE NaPrjLinkNo = ?1"), {prjNo});
    t.Commit();
}

bool SetProjectStatus(qint32 prjNo, const QString& status)
{
    const auto p = LoadProject(prjNo);
    if (!p)
        projectGone();
    if (p->PrjStatus == status)
        return false;
    // Starts from the stored colour, so an own colour or -1 survives a change between open
    // statuses. If the record holds the waiting colour and becomes "진행중", it gets the colour of
    // "진행중"; "완료" overwrites even an own colour.
    qint64 color = p->PrjColor;
    if (status == QStringLiteral("완료")) {
        color = Pref.PrjClrFinish;
    } else {
        const bool statusColor = color == Pref.PrjClrIng || color == Pref.PrjClrWait || color == Pref.PrjClrII ||
                                 color == Pref.PrjClrFinish;
        if (statusColor)
            color = GetPrjStatusColor(status);
    }
    const long changed = DB().Execute(
        QStringLiteral("UPDATE TProjectTable SET PrjStatus = ?1, PrjColor = ?2 WHERE PrjNo = ?3"), {status, color, prjNo});
    // Covers a project deleted between the load above and this update.
    if (changed == 0)
        projectGone();
    return true;
}

void SetProjectColor(qint32 prjNo, qint64 color)
{
    const long changed =
        DB().Execute(QStringLiteral("UPDATE TProjectTable SET PrjColor = ?1 WHERE PrjNo = ?2"), {color, prjNo});
    if (changed == 0)
        projectGone();
}

} // namespace dl::projects
