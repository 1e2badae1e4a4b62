#pragma once

#include <QDate>
#include <QPoint>

#include <vector>

class QMenu;
class QTreeWidget;

namespace dl::projects {

class ActionView;
class ProjectView;

// ---- mnuActionPop: the next-action list's context menu --------------------
QMenu* CreateActionMenu(ActionView* view);
// Which entries fit the list's selected row (and first row).
struct ActionMenuState {
    bool edit = false, del = false, toPrj = false, cont = false, moveToPrj = false;
    bool moveToday = false, allMoveToday = false;
};
ActionMenuState ActionMenuRules(const QTreeWidget* list, const QDate& today);
// Sets the entries' enabled states and pops the menu up at the position.
void ShowActionMenu(ActionView* view, const QPoint& globalPos);

// The rows "모든 지난 미완료항목 오늘날짜로 변경" moves, walking from the
// first row: open rows dated before today; the walk ends at the first row
// that is undated or dated today or later. Action numbers in list order.
std::vector<qint32> PastOpenRowsToMove(const QTreeWidget* list, const QDate& today);

void mnuAction_ToPrj_Click(ActionView* view);
void mnuAction_Cont_Click(ActionView* view);
void mnuAction_MoveToPrj_Click(ActionView* view);
void mnuAction_MoveToday_Click(ActionView* view);
void mnuAction_AllMoveToday_Click(ActionView* view);

// ---- mnuPrj1Pop and mnuPrj2Pop: the project view's menus -------------------
QMenu* CreateProjectMenu(ProjectView* view);
QMenu* CreateProjectActionMenu(ProjectView* view);
void ShowProjectMenu(ProjectView* view, const QPoint& globalPos);
void ShowProjectActionMenu(ProjectView* view, const QPoint& globalPos);

void mnuPrj1_Status_Click(ProjectView* view, const QString& status);
void mnuPrj1_Color_Click(ProjectView* view);
void mnuPrj1_BaseColor_Click(ProjectView* view);

} // namespace dl::projects
