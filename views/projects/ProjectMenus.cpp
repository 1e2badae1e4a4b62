/*
 * Builds the project view's two context menus, fits their entries to the lists each time a menu
 * opens, and carries out the status and colour commands. Entries are found again by object name,
 * so the names given at creation and those used when a menu is shown must agree. The add, edit and
 * delete entries run the view's button handlers, while the status and colour commands write to the
 * data file first and touch the screen only after that succeeded.
 */
#include "ProjectView.h"
#include "DlError.h"
#include "ListColors.h"
#include "ListMenus.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "ProjectStore.h"
#include "UpdateLists.h"
#include "ViewCommon.h"
#include "ViewRegistry.h"
#include "WinColor.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

namespace dl::projects {
namespace {

// The menu is the context object of the connection, so the callback is disconnected when the menu
// is destroyed.
QAction* entry(QMenu* menu, const char* name, const QString& caption, std::function<void()> fn)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, menu, [fn = std::move(fn)] { fn(); });
    return a;
}

// Gives null for an unknown name, and the callers use the result unchecked: pass only names that
// entry() has set on this menu.
QAction* find(QMenu* menu, const char* name)
{
    return menu->findChild<QAction*>(QString::fromLatin1(name));
}

// The status text serves three times: as the caption, as the value written to the record, and as
// the text compared with column 2 of the project list.
struct StatusEntry {
    const char* name;
    const char* status;
};
const StatusEntry kStatusEntries[] = {{"mnuPrj1_Status_Ing", "진행중"},
                                      {"mnuPrj1_Status_Wait", "대기중"},
                                      {"mnuPrj1_Status_II", "보류중"},
                                      {"mnuPrj1_Status_Finish", "완료"}};

bool isStatusColor(qint64 c)
{
    return c == Pref.PrjClrIng || c == Pref.PrjClrWait || c == Pref.PrjClrII || c == Pref.PrjClrFinish;
}

} // namespace

QMenu* CreateProjectMenu(ProjectView* view)
{
    auto* menu = new QMenu(QStringLiteral("프로젝트POP1"), view);
    menu->setObjectName("mnuPrj1Pop");
    entry(menu, "mnuPrj1_Add", QStringLiteral("프로젝트 추가..."), [view] { view->VelButton1_Click(); });
    entry(menu, "mnuPrj1_Edit", QStringLiteral("프로젝트 수정..."), [view] { view->VelButton2_Click(); });
    entry(menu, "mnuPrj1_Del", QStringLiteral("프로젝트 삭제"), [view] { view->VelButton3_Click(); });
    menu->addSeparator()->setObjectName("mnuPrj1_Sep1");
    for (const StatusEntry& s : kStatusEntries) {
        // The lambda keeps its own copy of this text, because the loop variable is gone by the
        // time the entry is triggered.
        const QString status = QString::fromUtf8(s.status);
        entry(menu, s.name, status, [view, status] { mnuPrj1_Status_Click(view, status); })->setCheckable(true);
    }
    menu->addSeparator()->setObjectName("mnuPrj1_Sep2");
    entry(menu, "mnuPrj1_Color", QStringLiteral("사용자색상 설정..."), [view] { mnuPrj1_Color_Click(view); });
    entry(menu, "mnuPrj1_BaseColor", QStringLiteral("사용자색상 설정해제"), [view] { mnuPrj1_BaseColor_Click(view); });
    return menu;
}

QMenu* CreateProjectActionMenu(ProjectView* view)
{
    auto* menu = new QMenu(QStringLiteral("프로젝트POP2"), view);
    menu->setObjectName("mnuPrj2Pop");
    entry(menu, "mnuPrj2_Add", QStringLiteral("다음행동 추가..."), [view] { view->VelButton4_Click(); });
    entry(menu, "mnuPrj2_Edit", QStringLiteral("다음행동 수정..."), [view] { view->VelButton5_Click(); });
    entry(menu, "mnuPrj2_Del", QStringLiteral("다음행동 삭제"), [view] { view->VelButton6_Click(); });
    return menu;
}

void ShowProjectMenu(ProjectView* view, const QPoint& globalPos)
{
    QMenu* menu = view->mnuPrj1Pop;
    const QTreeWidgetItem* row = view->lvPrj->currentItem();
    const bool rows = view->lvPrj->topLevelItemCount() > 0 && row;
    for (const char* name : {"mnuPrj1_Edit", "mnuPrj1_Del", "mnuPrj1_Color", "mnuPrj1_BaseColor"})
        find(menu, name)->setEnabled(rows);
    for (const StatusEntry& s : kStatusEntries)
        find(menu, s.name)->setEnabled(rows);
    if (rows) {
        const QString status = row->text(2);
        bool known = false;
        for (const StatusEntry& s : kStatusEntries)
            known = known || status == QString::fromUtf8(s.status);
        if (known)
            for (const StatusEntry& s : kStatusEntries)
                find(menu, s.name)->setChecked(status == QString::fromUtf8(s.status));
        // Replaces the state set above. A stored -1 means the colour follows the status, so there
        // is no own colour to take back; 0 is a colour like the others and leaves the entry
        // enabled.
        find(menu, "mnuPrj1_BaseColor")->setEnabled(row->text(3).toLongLong() >= 0);
    }
    menu->popup(globalPos);
}

void ShowProjectActionMenu(ProjectView* view, const QPoint& globalPos)
{
    QMenu* menu = view->mnuPrj2Pop;
    find(menu, "mnuPrj2_Add")->setEnabled(view->lvPrj->topLevelItemCount() > 0);
    const bool acts = view->lvAct->topLevelItemCount() > 0;
    find(menu, "mnuPrj2_Edit")->setEnabled(acts);
    find(menu, "mnuPrj2_Del")->setEnabled(acts);
    menu->popup(globalPos);
}

void mnuPrj1_Status_Click(ProjectView* view, const QString& status)
{
    const QTreeWidgetItem* row = view->lvPrj->currentItem();
    if (!row || row->text(2) == status)
        return;
    const qint32 prjNo = KeyNumber(RowKey(row));
    try {
        // False means the record already held this status and nothing was written, so the views
        // are not rebuilt.
        if (!SetProjectStatus(prjNo, status))
            return;
        // Set before the rebuild because SetPrjList hands this number to FinishActionList;
        // SetPrjDetail comes after it because it reads the list's current row.
        view->IngPrjNo = prjNo;
        view->SetPrjList();
        view->SetPrjDetail();
        CallViewProc("frmHome", "SetPrjList");
        RefreshAllViews();
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void mnuPrj1_Color_Click(ProjectView* view)
{
    QTreeWidgetItem* row = view->lvPrj->currentItem();
    if (!row)
        return;
    const qint64 stored = row->text(3).toLongLong();
    const WinColorNo initial = ProjectShownColor(stored, row->text(2));
    const auto chosen = ChooseColor(ColorFromWin(initial), view);
    if (!chosen)
        return;  // cancelled: nothing changes
    const WinColorNo color = WinFromColor(*chosen);
    // A status colour cannot serve as an own colour: SetProjectStatus takes a stored status colour
    // as belonging to the status and replaces it at the next status change.
    if (isStatusColor(color)) {
        MsgBox(QStringLiteral("기본값과 동일한 색상은 사용자색상으로 설정하실 수 없습니다."), vbOKOnly);
        return;
    }
    try {
        SetProjectColor(KeyNumber(RowKey(row)), color);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    // The row is updated in place without a reload, so column 3 must follow the record: the menu
    // and the colour dialog read the stored colour from there.
    row->setText(3, QString::number(color));
    const QBrush brush(ColorFromWin(color));
    row->setForeground(0, brush);
    row->setForeground(2, brush);
    CallViewProc("frmHome", "SetPrjList");
}

void mnuPrj1_BaseColor_Click(ProjectView* view)
{
    QTreeWidgetItem* row = view->lvPrj->currentItem();
    if (!row)
        return;
    // The record gets -1, not this colour, so it keeps following the status; the status colour is
    // only needed to repaint the row.
    const WinColorNo statusColor = GetPrjStatusColor(row->text(2));
    try {
        SetProjectColor(KeyNumber(RowKey(row)), -1);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    row->setText(3, QStringLiteral("-1"));
    const QBrush brush(ColorFromWin(statusColor));
    row->setForeground(0, brush);
    row->setForeground(2, brush);
    CallViewProc("frmHome", "SetPrjList");
}

} // namespace dl::projects
