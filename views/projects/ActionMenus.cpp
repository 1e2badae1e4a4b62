/*
 * Builds the popup menu of the next-action list, decides which entries are enabled and carries
 * them out. CreateActionMenu gives each action an object name; ShowActionMenu finds the actions by
 * those names and sets them from ActionMenuRules before the menu opens. The handlers read the
 * current row afresh when they run: its key holds the action's number, column 3 the linked contact
 * and column 5 the linked project. Changes go through the store, after which the views are
 * refreshed and the action is selected again.
 */
#include "ActionView.h"
#include "ActionStore.h"
#include "Clock.h"
#include "DlError.h"
#include "ListColors.h"
#include "ListMenus.h"
#include "ListRows.h"
#include "Numbering.h"
#include "ProjectsEdit.h"
#include "SharedState.h"
#include "UpdateLists.h"
#include "ViewCommon.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

namespace dl::projects {
namespace {

QAction* entry(QMenu* menu, const char* name, const QString& caption, std::function<void()> fn)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // The menu is the connection's context, so the stored function goes away with it.
    QObject::connect(a, &QAction::triggered, menu, [fn = std::move(fn)] { fn(); });
    return a;
}

void separator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

QAction* find(QMenu* menu, const char* name)
{
    // Gives null for an unknown name, and ShowActionMenu uses the result unchecked: a name changed
    // in CreateActionMenu must be changed there too.
    return menu->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

QMenu* CreateActionMenu(ActionView* view)
{
    // The view owns the menu, so the raw view pointer held by the entries does not outlive it.
    auto* menu = new QMenu(QStringLiteral("다음행동POP"), view);
    menu->setObjectName("mnuActionPop");
    entry(menu, "mnuAction_Add", QStringLiteral("다음행동 추가..."), [view] { view->VelButton1_Click(); });
    entry(menu, "mnuAction_Edit", QStringLiteral("다음행동 수정..."), [view] { view->VelButton2_Click(); });
    entry(menu, "mnuAction_Del", QStringLiteral("다음행동 삭제"), [view] { view->VelButton3_Click(); });
    separator(menu, "mnuAction_Sep3");
    entry(menu, "mnuAction_ToPrj", QStringLiteral("프로젝트로 변경..."), [view] { mnuAction_ToPrj_Click(view); });
    separator(menu, "mnuAction_Sep1");
    entry(menu, "mnuAction_Cont", QStringLiteral("연계된 연락처 조회..."), [view] { mnuAction_Cont_Click(view); });
    entry(menu, "mnuAction_MoveToPrj", QStringLiteral("연계된 프로젝트로 이동"),
          [view] { mnuAction_MoveToPrj_Click(view); });
    separator(menu, "mnuAction_Sep2");
    entry(menu, "mnuAction_MoveToday", QStringLiteral("선택항목 오늘날짜로 변경"),
          [view] { mnuAction_MoveToday_Click(view); });
    entry(menu, "mnuAction_AllMoveToday", QStringLiteral("모든 지난 미완료항목 오늘날짜로 변경"),
          [view] { mnuAction_AllMoveToday_Click(view); });
    return menu;
}

ActionMenuState ActionMenuRules(const QTreeWidget* list, const QDate& today)
{
    ActionMenuState s;
    const QTreeWidgetItem* row = list->currentItem();
    if (list->topLevelItemCount() == 0 || !row)
        return s;
    s.edit = s.del = true;
    // An empty cell converts to 0, which stands for no link.
    s.cont = row->text(3).toInt() != 0;
    s.moveToPrj = row->text(5).toInt() != 0;
    // An action already linked to a project can be followed there but not turned into one.
    s.toPrj = !s.moveToPrj;
    s.moveToday = RowDateText(row) != today.toString(QStringLiteral("yyyy-MM-dd"));
    const QTreeWidgetItem* first = list->topLevelItem(0);
    const QString firstDate = RowDateText(first);
    // Looks at the first row only, so a finished action at the top disables the entry even if open
    // past ones follow. The dates compare as text because year, month and day stand in that order
    // with leading zeros: month 09 sorts before 10.
    s.allMoveToday = !firstDate.isEmpty() && firstDate < today.toString(QStringLiteral("yyyy-MM-dd")) &&
                     first->checkState(0) != Qt::Checked;
    return s;
}

void ShowActionMenu(ActionView* view, const QPoint& globalPos)
{
    QMenu* menu = view->mnuActionPop;
    const ActionMenuState s = ActionMenuRules(view->lvList, Today());
    find(menu, "mnuAction_Edit")->setEnabled(s.edit);
    find(menu, "mnuAction_Del")->setEnabled(s.del);
    find(menu, "mnuAction_ToPrj")->setEnabled(s.toPrj);
    find(menu, "mnuAction_Cont")->setEnabled(s.cont);
    find(menu, "mnuAction_MoveToPrj")->setEnabled(s.moveToPrj);
    find(menu, "mnuAction_MoveToday")->setEnabled(s.moveToday);
    find(menu, "mnuAction_AllMoveToday")->setEnabled(s.allMoveToday);
    menu->popup(globalPos);
}

std::vector<qint32> PastOpenRowsToMove(const QTreeWidget* list, const QDate& today)
{
    const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
    std::vector<qint32> moves;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        const QString date = RowDateText(row);
        // Relies on the list showing dated rows first, in ascending order: the first undated,
        // present or future row ends the search. Finished rows before it are passed over without
        // stopping.
        if (date.isEmpty() || date >= todayText)
            break;
        if (row->checkState(0) != Qt::Checked)
            moves.push_back(KeyNumber(RowKey(row)));
    }
    return moves;
}

void mnuAction_ToPrj_Click(ActionView* view)
{
    const qint32 n = CurrentRowNumber(view->lvList);
    if (n != 0)
        OpenProjectWindowFromAction(n);
}

void mnuAction_Cont_Click(ActionView* view)
{
    const QTreeWidgetItem* row = view->lvList->currentItem();
    if (!row)
        return;
    const qint32 contNo = row->text(3).toInt();
    // The contact's private flag is looked up only while PrivateView is 3; in other states the
    // window opens without a password.
    if (PrivateView == 3 && GetContPrivateChk(contNo) == 1 && !ConfirmPrivateItemPassword(view))
        return;
    OpenContactWindow(contNo);
}

void mnuAction_MoveToPrj_Click(ActionView* view)
{
    const QTreeWidgetItem* row = view->lvList->currentItem();
    if (!row)
        return;
    PrjSelectFromOutside(row->text(5).toInt(), KeyNumber(RowKey(row)));
}

void mnuAction_MoveToday_Click(ActionView* view)
{
    const qint32 n = CurrentRowNumber(view->lvList);
    if (n == 0)
        return;
    try {
        MoveActionsToToday({n}, Today());
        RefreshAllViews();
        // The action is selected by its number, so no row pointer has to survive the refresh.
        SelectItemInView(n);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void mnuAction_AllMoveToday_Click(ActionView* view)
{
    // Read before the refresh. Unlike the single move, 0 does not stop the work, since this
    // command does not depend on a selected row.
    const qint32 s = CurrentRowNumber(view->lvList);
    try {
        // All numbers go in one call and so in one transaction: if one fails, the refresh is
        // skipped and the error reported.
        MoveActionsToToday(PastOpenRowsToMove(view->lvList, Today()), Today());
        RefreshAllViews();
        SelectItemInView(s);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

} // namespace dl::projects
