/*
 * Moves the selected row of a list one place up or down and stores the new order. MoveListRow asks
 * CanMoveRow first, writes the exchange of the two order values, and only then moves the row on
 * screen, so the rows stay put when the write fails. It then calls rebuild procedures of other
 * views by name, chosen by the kind of list.
 */
#include "OrderMoves.h"

#include "ActionStore.h"
#include "DlError.h"
#include "ListColors.h"
#include "ListRows.h"
#include "ViewRegistry.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace dl::projects {
namespace {

// With three rows and the last one (index 2) current, down gives 3, which is out of range, so the
// result is -1.
int neighbourOf(const QTreeWidget* list, int index)
{
    QTreeWidgetItem* row = list->currentItem();
    if (!row)
        return -1;
    const int i = list->indexOfTopLevelItem(row);
    const int j = index == 0 ? i - 1 : i + 1;
    return j >= 0 && j < list->topLevelItemCount() ? j : -1;
}

} // namespace

bool CanMoveRow(const QTreeWidget* list, int index, MoveKind kind)
{
    if (!list || list->topLevelItemCount() == 0)
        return false;
    const int j = neighbourOf(list, index);
    if (j < 0)
        return false;
    if (kind == MoveKind::Projects)
        return true;
    // Actions change places only within one date.
    return RowDateText(list->currentItem()) == RowDateText(list->topLevelItem(j));
}

void MoveListRow(QTreeWidget* list, int index, MoveKind kind)
{
    if (!list || list->topLevelItemCount() == 0)
        return;
    if (!CanMoveRow(list, index, kind)) {
        list->setFocus(Qt::OtherFocusReason);
        return;
    }
    QTreeWidgetItem* moved = list->currentItem();
    const int i = list->indexOfTopLevelItem(moved);
    const int j = neighbourOf(list, index);
    const qint32 b = KeyNumber(RowKey(moved));
    const qint32 a = KeyNumber(RowKey(list->topLevelItem(j)));
    try {
        if (kind == MoveKind::Projects)
            SwapProjectOrder(a, b);
        else
            SwapActionOrder(a, b);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    {
        // Each row moves whole, with its key, tick, icons and colour.
        const QSignalBlocker block(list);
        // Index j was read before the removal and still fits: when row 2 moves down to 3, the old
        // row 3 slides to 2 and the moved row lands at 3.
        list->takeTopLevelItem(i);
        list->insertTopLevelItem(j, moved);
    }
    switch (kind) {
    case MoveKind::ActionList:
        CallViewProc("frmProject", "SetActionList");
        CallViewProc("frmWeek", "SetAllWeekGrid");
        CallViewProc("frmHome", "SetNextAction");
        break;
    case MoveKind::ProjectActions:
        CallViewProc("frmHome", "SetNextAction");
        CallViewProc("frmWeek", "SetAllWeekGrid");
        CallViewProc("frmAction", "SetActionList");
        break;
    case MoveKind::Projects:
        CallViewProc("frmHome", "SetPrjList");
        break;
    }
    list->setFocus(Qt::OtherFocusReason);
    list->scrollToItem(moved);
    // Needed because taking the current row out makes the tree pick another one.
    SetCurrentRowQuietly(list, moved);
    if (kind == MoveKind::ProjectActions)
        ColorActionList(list);
}

} // namespace dl::projects
