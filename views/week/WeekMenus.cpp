/*
 * Builds the week view's three popup menus and sets which entries are enabled for the current
 * selection. CreateWeekMenus must run first, because the Prepare methods look entries up by object
 * name in the menus it stores on the view. Handlers read the selected row when clicked, not when
 * the menu was built. A row's key prefix decides what may be done with it: ID rows can be moved or
 * turned into projects, CI rows can be edited or deleted. Changes go through the store and popup
 * calls, with DlError reported here.
 */
#include "WeekMenus.h"

#include "Clock.h"
#include "DlError.h"
#include "ListColors.h"
#include "ListRows.h"
#include "Numbering.h"
#include "OpenRequest.h"
#include "ProjectsEdit.h"
#include "SharedState.h"
#include "UpdateLists.h"
#include "ViewRegistry.h"
#include "WeekControls.h"
#include "WeekStore.h"
#include "WeekWindows.h"
#include "frmWeek.h"

#include "VelLabel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

namespace dl {
namespace {

// The object name is the handle that enable() searches for later, so it must match the string used
// in the Prepare methods.
QAction* entry(QMenu* menu, const char* name, const QString& caption, std::function<void()> fn, bool visible = true)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setVisible(visible);
    // The wrapper drops the checked flag that triggered sends. With menu as context, the
    // connection ends when the menu is destroyed.
    QObject::connect(a, &QAction::triggered, menu, [fn = std::move(fn)] { fn(); });
    return a;
}

void separator(QMenu* menu, const char* name, bool visible = true)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    a->setVisible(visible);
}

// A name that is not found is ignored without a message, so renaming an entry means changing its
// string in both places.
void enable(QMenu* menu, const char* name, bool on)
{
    if (QAction* a = menu->findChild<QAction*>(QString::fromLatin1(name)))
        a->setEnabled(on);
}

// Zero-padded year-month-day text sorts in date order, which lets OpenEarlierRows compare dates as
// strings.
QString iso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QTreeWidget* selectedList(frmWeek* v)
{
    const int i = v->SelectedListIndex();
    return i >= 0 ? v->lvWeek[i] : nullptr;
}

// Null when no list is selected or the list has no current row; callers test for it before reading
// the key.
QTreeWidgetItem* selectedRow(frmWeek* v)
{
    QTreeWidget* list = selectedList(v);
    return list ? list->currentItem() : nullptr;
}

// A prjNo of 0 means no project, and the project fields then keep their defaults.
void newAction(qint32 prjNo = 0)
{
    ActionPopArgs a;
    a.PopMode = 0;
    if (prjNo != 0) {
        a.IngPrjID = prjNo;
        a.FromProject = 1;
    }
    // Caught here because the function runs from a Qt signal, and exceptions must not travel
    // through Qt's event handling.
    try {
        ActionPop::Open(a);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void newCalInfo()
{
    try {
        CalInfoPop::Open(CalInfoPopArgs{});
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// The refresh comes before the selection so that the row is picked in the refreshed lists. If the
// move throws, neither step runs.
void moveToday(const std::vector<qint32>& rows, qint32 select)
{
    try {
        week::MoveActionsToToday(rows, Today());
        RefreshAllViews();
        SelectItemInView(select);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void actToPrj(frmWeek* v)
{
    const QTreeWidgetItem* row = selectedRow(v);
    if (!row || !RowKey(row).startsWith(QLatin1String("ID")))
        return;
    // The number is copied out now because saving the project rebuilds the lists, after which row
    // may point to a deleted item.
    const qint32 n = KeyNumber(RowKey(row));
    try {
        const ProjectPopArgs a = ProjectPop::ArgsFromAction(n);
        // A negative PopMode from ArgsFromAction means there is nothing to open.
        if (a.PopMode < 0)
            return;
        ProjectPop::Open(a);
        // The lists were rebuilt by the save: the selection goes back to the action.
        SelectItemInView(n);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void openContact(frmWeek* v)
{
    const QTreeWidgetItem* row = selectedRow(v);
    if (!row)
        return;
    // Column 3 holds the contact number; empty or non-numeric text converts to 0, which ends the
    // call.
    const qint32 contNo = row->text(3).toInt();
    if (contNo == 0)
        return;
    if (PrivateView == 3 && GetContPrivateChk(contNo) == 1) {
        // Cleared first so that an earlier confirmation cannot count. The contact opens only if
        // the command succeeds and the flag has been set again.
        PassConfirmed = false;
        if (!RunCommand(QStringLiteral("frmCFMPass_PrivateItem")) || !PassConfirmed)
            return;
    }
    PopMode = 1;
    RunOpenRequest(QStringLiteral("frmContPop_Edit"),
                   {{QStringLiteral("PopMode"), 1}, {QStringLiteral("IngContID"), contNo}});
}

void gotoDay(frmWeek* v)
{
    // The home view shows the day of the chosen day list.
    if (v->SelectedListIndex() < 0 || v->SelectedListIndex() > 6)
        return;
    CallViewProcWith(QStringLiteral("frmHome"), QStringLiteral("DaySelectFromOutside"),
                     {{QStringLiteral("Date"), v->SelectedDate()}});
}

} // namespace

namespace week {

// Collects the numbers of unchecked ID rows dated before today. With today 2024-03-05, a row dated
// 2024-03-04 is taken and one dated 2024-03-05 is not. A null list gives an empty result.
std::vector<qint32> OpenEarlierRows(const QTreeWidget* list, const QDate& today)
{
    std::vector<qint32> rows;
    if (!list)
        return rows;
    const QString todayText = iso(today);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        if (!RowKey(row).startsWith(QLatin1String("ID")) || row->checkState(0) == Qt::Checked)
            continue;
        const QString date = RowDateText(row);
        // Empty text sorts before any date, so without the first test undated rows would count as
        // earlier.
        if (!date.isEmpty() && date < todayText)
            rows.push_back(KeyNumber(RowKey(row)));
    }
    return rows;
}

// Uses the same scan as the move itself, so the menu entry is enabled exactly when there are rows
// to move.
bool HasOpenEarlierRow(const QTreeWidget* list, const QDate& today)
{
    return !OpenEarlierRows(list, today).empty();
}

} // namespace week

// The menus are children of v and are deleted with it, so the handlers can hold v as a plain
// pointer.
void CreateWeekMenus(frmWeek* v)
{
    auto* m = new QMenu(QStringLiteral("주간POP"), v);
    m->setObjectName("mnuWeekPop");
    // Created hidden: the Prepare methods change only the enabled state, so this entry stays out
    // of sight.
    entry(m, "mnuWeek_New_Action", QStringLiteral("다음행동 추가..."), [] { newAction(); }, false);
    entry(m, "mnuWeek_New_CalInfo", QStringLiteral("달력정보 추가..."), [] { newCalInfo(); }, false);
    entry(m, "mnuWeek_Edit", QStringLiteral("선택항목 수정..."), [v] { v->lvWeek_DblClick(v->SelectedListIndex()); });
    entry(m, "mnuWeek_Del", QStringLiteral("선택항목 삭제"), [v] { v->DeleteCurrentItem(); });
    separator(m, "mnuWeek_Sep4");
    entry(m, "mnuWeek_ActToPrj", QStringLiteral("프로젝트로 변경..."), [v] { actToPrj(v); });
    separator(m, "mnuWeek_Sep1");
    entry(m, "mnuWeek_Cont", QStringLiteral("연계된 연락처 조회..."), [v] { openContact(v); });
    entry(m, "mnuWeek_MoveToPrj", QStringLiteral("연계된 프로젝트로 이동"), [v] {
        if (const QTreeWidgetItem* row = selectedRow(v))
            PrjSelectFromOutside(row->text(5).toInt(), KeyNumber(RowKey(row)));
    });
    separator(m, "mnuWeek_Sep2");
    entry(m, "mnuWeek_MoveToToday", QStringLiteral("선택항목 오늘날짜로 변경"), [v] {
        const QTreeWidgetItem* row = selectedRow(v);
        if (row && RowKey(row).startsWith(QLatin1String("ID")))
            moveToday({KeyNumber(RowKey(row))}, KeyNumber(RowKey(row)));
    });
    // Shared by two menus. The rows are gathered at click time, and the selection falls back to 0
    // when there is no current row.
    auto allMove = [v] {
        const QTreeWidgetItem* row = selectedRow(v);
        moveToday(week::OpenEarlierRows(selectedList(v), Today()), row ? KeyNumber(RowKey(row)) : 0);
    };
    entry(m, "mnuWeek_AllMoveToToday", QStringLiteral("모든 미완료항목 오늘날짜로 변경"), allMove, false);
    separator(m, "mnuWeek_Sep3", false);
    entry(m, "mnuWeek_MoveToTodayView", QStringLiteral("일간으로 보기"), [v] { gotoDay(v); }, false);
    v->mnuWeekPop = m;

    auto* h = new QMenu(QStringLiteral("주간POP2"), v);
    h->setObjectName("mnuWeek2Pop");
    entry(h, "mnuWeek2Pop_ActAdd", QStringLiteral("다음행동 추가..."), [] { newAction(); });
    entry(h, "mnuWeek2Pop_CalAdd", QStringLiteral("달력정보 추가..."), [] { newCalInfo(); });
    separator(h, "mnuWeek2Pop_Sep2");
    entry(h, "mnuWeek2Pop_AllMoveToday", QStringLiteral("모든 미완료항목 오늘날짜로 변경"), allMove);
    separator(h, "mnuWeek2Pop_Sep1");
    entry(h, "mnuWeek2Pop_GotoDay", QStringLiteral("일간으로 보기"), [v] { gotoDay(v); });
    v->mnuWeek2Pop = h;

    auto* p = new QMenu(QStringLiteral("주간프로젝트POP"), v);
    p->setObjectName("mnuWPrjDetailPop");
    entry(p, "mnuWPrjDetail_AddAct", QStringLiteral("다음행동 추가..."),
          [v] { newAction(week::Tag(v->vlblPrj).toInt()); });
    v->mnuWPrjDetailPop = p;
}

void frmWeek::PrepareWeekMenu()
{
    QMenu* m = mnuWeekPop;
    const int index = SelectedListIndex();
    QTreeWidget* list = index >= 0 ? lvWeek[index] : nullptr;
    const QTreeWidgetItem* row = list ? list->currentItem() : nullptr;
    const QDate today = Today();
    const char* const rowEntries[] = {"mnuWeek_Edit", "mnuWeek_Del", "mnuWeek_ActToPrj", "mnuWeek_Cont",
                                      "mnuWeek_MoveToPrj", "mnuWeek_MoveToToday", "mnuWeek_AllMoveToToday"};
    // With no usable row, only the entries that need none stay enabled. Index -1 also passes the
    // "not 7" tests.
    if (!list || list->topLevelItemCount() == 0 || !row) {
        enable(m, "mnuWeek_New_Action", true);
        enable(m, "mnuWeek_New_CalInfo", index != 7);
        for (const char* e : rowEntries)
            enable(m, e, false);
        enable(m, "mnuWeek_MoveToTodayView", index != 7);
        return;
    }
    const QString key = RowKey(row);
    const bool action = key.startsWith(QLatin1String("ID"));
    const bool calInfo = key.startsWith(QLatin1String("CI"));
    const bool hasPrj = row->text(5).toInt() != 0;
    const bool hasCont = row->text(3).toInt() != 0;
    // List 7 is not one of the day lists 0 to 6, so day-bound entries are off, and its rows are
    // not checked for a key prefix.
    if (index == 7) {
        enable(m, "mnuWeek_New_CalInfo", false);
        enable(m, "mnuWeek_Edit", true);
        enable(m, "mnuWeek_Del", true);
        enable(m, "mnuWeek_ActToPrj", !hasPrj);
        enable(m, "mnuWeek_Cont", hasCont);
        enable(m, "mnuWeek_MoveToPrj", hasPrj);
        enable(m, "mnuWeek_MoveToToday", true);
        enable(m, "mnuWeek_AllMoveToToday", false);
        enable(m, "mnuWeek_MoveToTodayView", false);
        return;
    }
    enable(m, "mnuWeek_New_CalInfo", true);
    enable(m, "mnuWeek_Edit", action || calInfo);
    enable(m, "mnuWeek_Del", action || calInfo);
    enable(m, "mnuWeek_ActToPrj", action && !hasPrj);
    enable(m, "mnuWeek_Cont", action && hasCont);
    enable(m, "mnuWeek_MoveToPrj", action && hasPrj);
    // Off for an action already dated today; a later date or no date leaves it on.
    enable(m, "mnuWeek_MoveToToday", action && RowDateText(row) != iso(today));
    // Depends on the whole list rather than the current row, so it can be on while a CI row is
    // selected.
    enable(m, "mnuWeek_AllMoveToToday", week::HasOpenEarlierRow(list, today));
    enable(m, "mnuWeek_MoveToTodayView", true);
}

void frmWeek::PrepareWeek2Menu()
{
    QMenu* m = mnuWeek2Pop;
    const int index = SelectedListIndex();
    const bool day = index >= 0 && index < 7;
    enable(m, "mnuWeek2Pop_ActAdd", true);
    enable(m, "mnuWeek2Pop_CalAdd", day);
    // The day test comes first so that lvWeek is not indexed with -1.
    enable(m, "mnuWeek2Pop_AllMoveToday", day && week::HasOpenEarlierRow(lvWeek[index], Today()));
    enable(m, "mnuWeek2Pop_GotoDay", day);
}

void frmWeek::PrepareWPrjDetailMenu()
{
    // A tag that converts to 0 disables the entry, since newAction would treat 0 as no project.
    enable(mnuWPrjDetailPop, "mnuWPrjDetail_AddAct", week::Tag(vlblPrj).toInt() != 0);
}

} // namespace dl
