#pragma once

// The rules by which the program edits TLookUpTable, and the SQL of the
// category windows: which rows are hidden or fixed, how rows are added and
// renamed, and what becomes of the records of a deleted category.

#include <QString>
#include <QStringList>

#include <vector>

namespace dl::maint {

// The "범주없음" rows (19 "SD", 20 "CT", 21 "NA", 26 "MO"): never listed.
bool IsHiddenCatRow(qint32 lkNo);
// The contexts "@전화" 9, "@어디서나" 17 and "@대기" 30: listed grey, never
// renamed or deleted.
bool IsFixedCatRow(qint32 lkNo);
// The row that receives the records of a deleted category of the kind
// ("NA" 21, "CT" 20, "MO" 26, "AP" 17, "SD" 19); 0 for another kind.
qint32 DefaultCatRow(const QString& kind);
// Names the per-kind editor never lists.
bool IsPerKindHiddenName(const QString& name);

struct CatRow {
    qint32 no = 0;
    QString name;
    bool fixed = false;  // shown grey
};
// The rows of a kind in name order as the category management window lists
// them, or (perKindEditor) as the per-kind editor lists them. Throws DlError.
std::vector<CatRow> LoadCatRows(const QString& kind, bool perKindEditor);

// Adds a row with the number GetNewLkNo gives; throws DlError (nothing
// written) when numbering fails. The name is stored trimmed.
qint32 AddCategory(const QString& kind, const QString& name);
// Writes the trimmed name into the row; throws DlError when the row is gone.
void RenameCategory(qint32 lkNo, const QString& name);
// The stored name of a row ("" when there is none).
QString CatName(qint32 lkNo);

enum class CatDeleteMode { MoveToDefault, DeleteRecords };

// How many records carry the category, in the order the question names them.
struct CatUse {
    qint32 projects = 0, actions = 0, calInfo = 0, inbox = 0, review = 0, someday = 0;  // "NA"
    qint32 contacts = 0;                                                              // "CT"
    qint32 memos = 0;                                                                 // "MO"
    qint32 places = 0;                                                                // "AP"
    qint32 specialDays = 0;                                                           // "SD"
};
CatUse CountCategoryUse(const QString& kind, qint32 lkNo);

// The question the category management window asks before a delete.
QString DeleteQuestion(const QString& kind, const QString& name, CatDeleteMode mode, const CatUse& use);
// The question the per-kind editor asks before it moves special days.
QString SpecialDayMoveQuestion(qint32 count, const QString& name);

// Moves the records of the category to the kind's default row, or deletes
// them, then deletes the row: all in one transaction. A failure rolls every
// step back and throws DlError. A kind without records of its own only loses
// its row.
void DeleteCategory(const QString& kind, qint32 lkNo, CatDeleteMode mode);

} // namespace dl::maint
