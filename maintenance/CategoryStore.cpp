/*
 * Holds the database side of category editing: listing, adding, renaming, counting use and
 * deleting. The two editors see different rows of the same table, chosen by row number in one and
 * by name in the other. For a delete, CountCategoryUse supplies the numbers, DeleteQuestion words
 * them, and DeleteCategory moves or deletes the records and then the row in one transaction. The
 * carriers table ties a kind to the fields that hold its number, so a new field of that sort
 * belongs there.
 */
#include "CategoryStore.h"

#include "DlError.h"
#include "Numbering.h"
#include "Schema.h"
#include "SharedState.h"
#include "db/Database.h"

namespace dl::maint {
namespace {

// Table and field names are placed in the SQL text, since identifiers cannot be bound as
// parameters; the values are bound.
struct Carrier {
    const char* table;
    const char* field;
};

// The records that carry a category of each kind.
std::vector<Carrier> carriers(const QString& kind)
{
    if (kind == QLatin1String("NA"))
        return {{"TNextActionTable", "NaCat"}, {"TProjectTable", "PrjCat"}, {"TSmTable", "SmCat"},
                {"TInboxTable", "IbCat"},      {"TFReviewTable", "FrCat"},  {"TCalInfoTable", "CiCat"}};
    if (kind == QLatin1String("AP"))
        return {{"TNextActionTable", "NaPlace"}};
    if (kind == QLatin1String("CT"))
        return {{"TContactTable", "ContCat"}};
    if (kind == QLatin1String("MO"))
        return {{"TNoteTable", "NtCat"}};
    if (kind == QLatin1String("SD"))
        return {{"TSpecialDayTable", "SdayCat"}};
    // An unknown kind has no carriers, so the loops over them do nothing.
    return {};
}

qint32 countWhere(const char* table, const char* field, qint32 lkNo)
{
    const auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?1").arg(QLatin1String(table), QLatin1String(field)), {lkNo});
    return static_cast<qint32>(rs.Field(0).toLongLong());
}

} // namespace

bool IsHiddenCatRow(qint32 lkNo)
{
    return lkNo == kLkNoCatSD || lkNo == kLkNoCatCT || lkNo == kLkNoCatNA || lkNo == kLkNoCatMO;
}

bool IsFixedCatRow(qint32 lkNo)
{
    // kLkAnywhere is also where DefaultCatRow sends the records of deleted "AP" categories, so
    // that row has to stay.
    return lkNo == kLkCall || lkNo == kLkAnywhere || lkNo == kLkWaiting;
}

qint32 DefaultCatRow(const QString& kind)
{
    if (kind == QLatin1String("NA"))
        return kLkNoCatNA;
    if (kind == QLatin1String("CT"))
        return kLkNoCatCT;
    if (kind == QLatin1String("MO"))
        return kLkNoCatMO;
    if (kind == QLatin1String("AP"))
        return kLkAnywhere;
    if (kind == QLatin1String("SD"))
        return kLkNoCatSD;
    return 0;
}

bool IsPerKindHiddenName(const QString& name)
{
    // Goes by the exact text and not by the number, so it applies to rows of every kind.
    return name == QStringLiteral("범주없음") || name == QStringLiteral("@전화") || name == QStringLiteral("@대기") ||
           name == QStringLiteral("@어디서나");
}

std::vector<CatRow> LoadCatRows(const QString& kind, bool perKindEditor)
{
    std::vector<CatRow> rows;
    // The number as second sort key keeps rows of equal name in a steady order.
    auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT LkNo, LkCatName FROM TLookUpTable WHERE LkCatID = ?1 ORDER BY LkCatName, LkNo"), {kind});
    for (; !rs.Eof(); rs.MoveNext()) {
        // A row without a number cannot be renamed or deleted by number, so it is left out.
        if (rs.IsNull("LkNo"))
            continue;
        const auto no = static_cast<qint32>(rs.Long("LkNo"));
        const QString name = rs.Text("LkCatName");
        // The per-kind editor filters by name and marks nothing as fixed; the management window
        // filters by number and does mark. Row 9, "@전화", is thus missing from the first and grey
        // in the second.
        if (perKindEditor) {
            if (IsPerKindHiddenName(name))
                continue;
            rows.push_back({no, name, false});
        } else {
            if (IsHiddenCatRow(no))
                continue;
            rows.push_back({no, name, IsFixedCatRow(no)});
        }
    }
    return rows;
}

qint32 AddCategory(const QString& kind, const QString& name)
{
    const qint32 no = GetNewLkNo();
    // Checked before the insert, so a failed numbering writes nothing.
    if (no <= 0)
        throw DlError(db::kErrGeneral, QStringLiteral("새 범주 번호를 정할 수 없습니다."), db::ErrorSource());
    DB().Execute(QStringLiteral("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (?1, ?2, ?3)"),
                 {no, kind, name.trimmed()});
    return no;
}

void RenameCategory(qint32 lkNo, const QString& name)
{
    const long n =
        DB().Execute(QStringLiteral("UPDATE TLookUpTable SET LkCatName = ?1 WHERE LkNo = ?2"), {name.trimmed(), lkNo});
    // No row changed means that the category was deleted in the meantime.
    if (n == 0)
        throw DlError(db::kErrRecordDeleted, QStringLiteral("레코드가 삭제되었습니다."), db::ErrorSource());
}

QString CatName(qint32 lkNo)
{
    const auto rs = DB().OpenRecordset(QStringLiteral("SELECT LkCatName FROM TLookUpTable WHERE LkNo = ?1"), {lkNo});
    // A missing row and a row with an empty name both give empty text.
    return rs.Eof() ? QString() : rs.Text("LkCatName");
}

CatUse CountCategoryUse(const QString& kind, qint32 lkNo)
{
    // All counts start at 0 and only those of the given kind are filled, so an unknown kind
    // reports no use.
    CatUse u;
    if (kind == QLatin1String("NA")) {
        u.projects = CountCatUse(lkNo, QStringLiteral("TProjectTable"));
        u.actions = CountCatUse(lkNo, QStringLiteral("TNextActionTable"));
        u.calInfo = CountCatUse(lkNo, QStringLiteral("TCalInfoTable"));
        u.inbox = CountCatUse(lkNo, QStringLiteral("TInboxTable"));
        u.review = CountCatUse(lkNo, QStringLiteral("TFReviewTable"));
        u.someday = CountCatUse(lkNo, QStringLiteral("TSmTable"));
    } else if (kind == QLatin1String("CT")) {
        u.contacts = CountCatUse(lkNo, QStringLiteral("TContactTable"));
    } else if (kind == QLatin1String("MO")) {
        u.memos = CountCatUse(lkNo, QStringLiteral("TNoteTable"));
    } else if (kind == QLatin1String("AP")) {
        // Contexts sit in NaPlace, while CountCatUse is given only a table and already serves this
        // one for "NA" categories. The field is therefore named here.
        u.places = countWhere("TNextActionTable", "NaPlace", lkNo);
    } else if (kind == QLatin1String("SD")) {
        u.specialDays = CountCatUse(lkNo, QStringLiteral("TSpecialDayTable"));
    }
    return u;
}

QString DeleteQuestion(const QString& kind, const QString& name, CatDeleteMode mode, const CatUse& u)
{
    const bool move = mode == CatDeleteMode::MoveToDefault;
    // Starts with a line break, so the count stands on the first line and the question on the
    // second. The "NA" branch builds its own lines instead.
    const QString second = QStringLiteral("\n[") + name + QStringLiteral("] 범주를 삭제합니다. 계속 하시겠습니까?");
    const auto n = [](qint32 v) { return QString::number(v); };
    if (kind == QLatin1String("NA")) {
        QStringList lines{name + QStringLiteral(" 범주에 포함된 ..."),
                          QStringLiteral("프로젝트 [") + n(u.projects) + QStringLiteral("] 개"),
                          QStringLiteral("다음행동 [") + n(u.actions) + QStringLiteral("] 개"),
                          QStringLiteral("달력정보 [") + n(u.calInfo) + QStringLiteral("] 개"),
                          QStringLiteral("수집함항목 [") + n(u.inbox) + QStringLiteral("] 개"),
                          QStringLiteral("추후확인항목 [") + n(u.review) + QStringLiteral("] 개"),
                          QStringLiteral("언젠가/어쩌면항목 [") + n(u.someday) + QStringLiteral("] 개")};
        // The last line carries on the sentence of the counts above it. Moving the records of a
        // category A, it reads "를 '범주없음' 으로 이동하고, [A] 범주를 삭제합니다."
        lines << (move ? QStringLiteral("를 '범주없음' 으로 이동하고, [") : QStringLiteral("를 삭제하고, [")) + name +
                     QStringLiteral("] 범주를 삭제합니다. 계속 하시겠습니까?");
        return lines.join(QLatin1Char('\n'));
    }
    if (kind == QLatin1String("CT"))
        return name + QStringLiteral(" 범주에 포함된 연락처 [") + n(u.contacts) +
               (move ? QStringLiteral("]개를 '범주없음' 으로 이동하고,") : QStringLiteral("]개를 삭제하고,")) + second;
    if (kind == QLatin1String("MO"))
        return name + QStringLiteral(" 범주에 포함된 메모 [") + n(u.memos) +
               (move ? QStringLiteral("]개를 '범주없음' 으로 이동하고,") : QStringLiteral("]개를 삭제하고,")) + second;
    if (kind == QLatin1String("AP"))
        return name + QStringLiteral(" 범주에 포함된 다음행동 [") + n(u.places) +
               (move ? QStringLiteral("]개를 '@어디서나' 범주로 이동하고,") : QStringLiteral("]개를 '삭제하고,")) + second;
    // Reached by "SD" and unknown kinds: the text gives no count and does not depend on the mode.
    return name + QStringLiteral(" 범주를 삭제합니다. 계속 하시겠습니까?");
}

QString SpecialDayMoveQuestion(qint32 count, const QString& name)
{
    return QStringLiteral("삭제할 카테고리에 포함된 항목 [") + QString::number(count) +
           QStringLiteral("]개를 '범주없음'으로 이동하고,") + QStringLiteral("\n") + name +
           QStringLiteral(" 범주를 삭제합니다. 계속 하시겠습니까?");
}

// Neither fixed nor hidden rows are refused here, so the caller must keep them out. Moving the
// records of a default row to itself would leave them pointing at a deleted row.
void DeleteCategory(const QString& kind, qint32 lkNo, CatDeleteMode mode)
{
    db::Database& d = DB();
    db::Transaction trans(d);
    const qint32 target = DefaultCatRow(kind);
    // Deleting contact category 45 sets ContCat from 45 to 20 in its records. An "NA" category is
    // replaced in all six of its tables.
    if (mode == CatDeleteMode::MoveToDefault) {
        for (const Carrier& c : carriers(kind))
            d.Execute(QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %2 = ?2").arg(QLatin1String(c.table), QLatin1String(c.field)),
                      {target, lkNo});
    } else if (kind == QLatin1String("NA")) {
        d.Execute(QStringLiteral("DELETE FROM TNextActionTable WHERE NaCat = ?1"), {lkNo});
        // Actions linked to a project of this category go as well, whatever their own category.
        // This must precede the loop, which deletes the projects the subquery looks up.
        d.Execute(QStringLiteral("DELETE FROM TNextActionTable WHERE NaPrjLinkNo IN "
                                 "(SELECT PrjNo FROM TProjectTable WHERE PrjCat = ?1)"),
                  {lkNo});
        for (const Carrier& c : carriers(kind))
            d.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?1").arg(QLatin1String(c.table), QLatin1String(c.field)),
                      {lkNo});
    } else if (kind == QLatin1String("CT")) {
        // Actions outlive the deleted contacts and only lose their link. The links are cleared
        // first, while the subquery can still find the contacts.
        d.Execute(QStringLiteral("UPDATE TNextActionTable SET NaContLinkNo = 0 WHERE NaContLinkNo IN "
                                 "(SELECT ContNo FROM TContactTable WHERE ContCat = ?1)"),
                  {lkNo});
        d.Execute(QStringLiteral("DELETE FROM TContactTable WHERE ContCat = ?1"), {lkNo});
    } else {
        // For "AP" this deletes the next actions themselves, not just their context.
        for (const Carrier& c : carriers(kind))
            d.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?1").arg(QLatin1String(c.table), QLatin1String(c.field)),
                      {lkNo});
    }
    d.Execute(QStringLiteral("DELETE FROM TLookUpTable WHERE LkNo = ?1"), {lkNo});
    // A statement that throws leaves before this point, so the moves or deletes and the loss of
    // the row take effect together or not at all.
    trans.Commit();
}

} // namespace dl::maint
