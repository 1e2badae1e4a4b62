/*
 * Reads and changes single rows of the action and project tables, found by number, so that the
 * editing windows hold no SQL. The reads return an empty optional when no row matches, which keeps
 * a gone row apart from one with empty fields.
 */
#include "EditStore.h"

#include "SharedState.h"
#include "db/Database.h"

namespace dl::edit {

std::optional<ActionSeed> ReadActionSeed(qint32 naNo)
{
    const auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT NaTitle, NaMemo, NaCat FROM TNextActionTable WHERE NaNo = ?1"), {naNo});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return ActionSeed{rs.Text(QStringLiteral("NaTitle")), rs.Text(QStringLiteral("NaMemo")),
                      static_cast<qint32>(rs.Long(QStringLiteral("NaCat")))};
}

std::optional<qint32> ProjectCategoryOf(qint32 prjNo)
{
    const auto rs = DB().OpenRecordset(QStringLiteral("SELECT PrjCat FROM TProjectTable WHERE PrjNo = ?1"), {prjNo});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return static_cast<qint32>(rs.Long(QStringLiteral("PrjCat")));
}

void DeleteAction(qint32 naNo)
{
    // A number that has no row matches nothing, which SQL does not count as an error.
    DB().Execute(QStringLiteral("DELETE FROM TNextActionTable WHERE NaNo = ?1"), {naNo});
}

void LinkActionToProject(qint32 naNo, qint32 prjNo)
{
    auto na = DB().OpenTable(QStringLiteral("TNextActionTable"));
    na.Seek(naNo);
    na.Edit();  // the action has gone: 3021, and nothing is written
    na.SetField(QStringLiteral("NaPrjLinkNo"), prjNo);
    na.Update();
}

} // namespace dl::edit
