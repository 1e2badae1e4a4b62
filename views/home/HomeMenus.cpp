/*
 * Builds the home view's popup menus and, before each showing, enables their entries to suit the
 * list's current row. CreateHomeMenus() has to run first; ShowHomeMenu() then finds the menu that
 * belongs to a list, applies the rules and pops it up. For the day lists the rules come back as a
 * DayMenuState, which keeps the decision apart from the menu. Commands read the current row again
 * when they run, and those that change dates refresh the views and select the item again by
 * number.
 */
#include "HomeMenus.h"

#include "HomeOpen.h"
#include "HomeRows.h"
#include "HomeStore.h"
#include "HomeView.h"

#include "Clock.h"
#include "DlError.h"
#include "ListColors.h"
#include "ListRows.h"
#include "Numbering.h"
#include "SharedState.h"
#include "UpdateLists.h"
#include "ViewRegistry.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

#include <functional>

namespace dl::home {
namespace {

// The object name is the link to enable(), which looks entries up by it later. The menu owns the
// action and is also the context of the connection, so fn goes away with the menu.
QAction* entry(QMenu* menu, const char* name, const QString& caption, std::function<void()> fn)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, menu, [fn = std::move(fn)] { fn(); });
    return a;
}

void separator(QMenu* menu)
{
    menu->addSeparator();
}

// A name that matches no entry is ignored without a message, so the names here and in
// CreateHomeMenus() have to be kept the same.
void enable(QMenu* menu, const char* name, bool on)
{
    if (QAction* a = menu->findChild<QAction*>(QString::fromLatin1(name)))
        a->setEnabled(on);
}

// Year first and zero-padded parts make text order equal to date order, since month 09 sorts
// before month 10. The comparisons with < in the rules below rely on this.
QString dayText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The row entries shared by the three day lists.
void rowRules(DayMenuState& s, const QTreeWidgetItem* row, const QDate& today)
{
    // An action either belongs to a project or can become one, so moveToPrj and toPrj are
    // opposites: project number 12 enables the move, while 0 or empty text enables the conversion.
    // moveToday is also set for a row without a date, because empty text differs from today's.
    s.edit = s.del = true;
    s.cont = row->text(kContNo).toInt() != 0;
    s.moveToPrj = row->text(kPrjNo).toInt() != 0;
    s.toPrj = !s.moveToPrj;
    s.moveToday = RowDateText(row) != dayText(today);
}

// Returns 0 unless the current row is an action: ID42 gives 42, while CI42 or no row at all gives
// 0. Callers take 0 as nothing to do.
qint32 currentAction(const QTreeWidget* list)
{
    const QTreeWidgetItem* row = list->currentItem();
    return row && RowKey(row).left(2) == QLatin1String("ID") ? KeyNumber(RowKey(row)) : 0;
}

// ---- the commands ---------------------------------------------------------------

void actToPrj(QTreeWidget* list)
{
    // The number is read before the project window opens, so selecting the item afterwards does
    // not depend on the row still being there.
    const qint32 n = currentAction(list);
    if (n == 0)
        return;
    OpenProjectFromAction(n);
    SelectItemInView(n);
}

void openContact(QTreeWidget* list)
{
    const QTreeWidgetItem* row = list->currentItem();
    if (!row)
        return;
    const qint32 contNo = row->text(kContNo).toInt();
    // The contact's private mark is looked up only when PrivateView is 3. PassConfirmed is cleared
    // first so that an earlier confirmation does not count, and after that both the command's
    // result and the flag have to be true.
    if (PrivateView == 3 && GetContPrivateChk(contNo) == 1) {
        // The password question; nothing opens unless it is confirmed.
        PassConfirmed = false;
        if (!RunCommand(QStringLiteral("frmCFMPass_PrivateItem")) || !PassConfirmed)
            return;
    }
    OpenContactWindow(contNo);
}

void moveToPrj(QTreeWidget* list)
{
    const QTreeWidgetItem* row = list->currentItem();
    if (!row)
        return;
    ProjectSelectFromOutside(row->text(kPrjNo).toInt(), KeyNumber(RowKey(row)));
}

void moveToToday(QTreeWidget* list)
{
    // The number is kept, not the row, because the selection has to be found again after
    // RefreshAllViews(). If the change fails, the error is reported and the lists and the
    // selection stay as they are.
    const qint32 n = currentAction(list);
    if (n == 0)
        return;
    try {
        MoveActionsToToday({n}, Today());
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    RefreshAllViews();
    SelectItemInView(n);
}

void allMoveToToday(QTreeWidget* list)
{
    // Unlike moveToToday() this goes on without a selected action, since it works on the whole
    // list. The number serves just to restore the selection and may be 0.
    const qint32 selected = currentAction(list);
    try {
        MoveActionsToToday(PastOpenActions(list, Today()), Today());
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    RefreshAllViews();
    SelectItemInView(selected);
}

qint32 selectedProject(const QTreeWidget* lvPrj)
{
    const QTreeWidgetItem* row = lvPrj->currentItem();
    return row ? KeyNumber(RowKey(row)) : 0;
}

} // namespace

DayMenuState TimedMenuRules(const QTreeWidget* list, const QDate& today)
{
    DayMenuState s;
    const QTreeWidgetItem* row = list->currentItem();
    if (list->topLevelItemCount() == 0 || !row)
        return s;
    const QString kind = RowKey(row).left(2);
    // CI rows can be edited and deleted but have no contact, project or date commands. A key of
    // another kind, like a missing current row, leaves the state at its defaults.
    if (kind == QLatin1String("CI")) {
        s.edit = s.del = true;
        return s;
    }
    if (kind != QLatin1String("ID"))
        return s;
    rowRules(s, row, today);
    // The whole list is scanned here, so a single past open action enables the entry even when the
    // current row is not itself in the past.
    s.allMoveToday = !PastOpenActions(list, today).empty();
    return s;
}

DayMenuState ActionMenuRules(const QTreeWidget* list, const QDate& today, bool waitingFor)
{
    DayMenuState s;
    const QTreeWidgetItem* row = list->currentItem();
    if (list->topLevelItemCount() == 0 || !row)
        return s;
    rowRules(s, row, today);
    const QTreeWidgetItem* first = list->topLevelItem(0);
    // The first row alone decides allMoveToday here, so the result depends on how the list is
    // sorted. Empty text sorts before every date, so an undated first row counts as past in the
    // waiting list, while the other list asks for a date first.
    const QString firstDate = RowDateText(first);
    const bool past = waitingFor ? firstDate < dayText(today) : !firstDate.isEmpty() && firstDate < dayText(today);
    s.allMoveToday = past && !IsTicked(first);
    return s;
}

// Collects open actions dated before today, in list order. Today's own actions are left out by the
// strict comparison, and undated rows, ticked rows and rows without an ID key are skipped.
std::vector<qint32> PastOpenActions(const QTreeWidget* list, const QDate& today)
{
    std::vector<qint32> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        const QString date = RowDateText(row);
        if (RowKey(row).left(2) == QLatin1String("ID") && !date.isEmpty() && date < dayText(today) && !IsTicked(row))
            out.push_back(KeyNumber(RowKey(row)));
    }
    return out;
}

void CreateHomeMenus(HomeView* v)
{
    // The view owns the menus. Its lists have to exist before this runs, because the loop below
    // copies the pointers lvNA and lvWF into its handlers.
    QMenu* m = v->mnuTTNAPop = new QMenu(v);
    m->setObjectName("mnuTTNAPop");
    entry(m, "mnuTTNA_AddAct", QStringLiteral("시간이 있는 다음행동 추가..."), [] { OpenActionWindow(0, 0, 1); });
    entry(m, "mnuTTNA_AddCInfo", QStringLiteral("달력정보 추가..."), [] { OpenCalInfoWindow(0, 0); });
    entry(m, "mnuTTNA_Edit", QStringLiteral("선택항목 수정..."), [v] { v->lvTNA_DblClick(); });
    entry(m, "mnuTTNA_Del", QStringLiteral("선택항목 삭제..."), [v] { v->DeleteCurrentItem(v->lvTNA); });
    separator(m);
    entry(m, "mnuTTNA_ActToPrj", QStringLiteral("프로젝트로 변경..."), [v] { actToPrj(v->lvTNA); });
    separator(m);
    entry(m, "mnuTTNA_Cont", QStringLiteral("연계된 연락처 조회..."), [v] { openContact(v->lvTNA); });
    entry(m, "mnuTTNA_MoveToPrj", QStringLiteral("연계된 프로젝트로 이동"), [v] { moveToPrj(v->lvTNA); });
    separator(m);
    entry(m, "mnuTTNA_MoveToToday", QStringLiteral("선택항목 오늘날짜로 변경"), [v] { moveToToday(v->lvTNA); });
    entry(m, "mnuTTNA_AllMoveToToday", QStringLiteral("모든 지난 미완료항목 오늘날짜로 변경"),
          [v] { allMoveToToday(v->lvTNA); });

    // One table row for each of two menus that differ in little, so one loop can build both. menu
    // points at the view's member that receives the new menu, and prefix has to equal the one
    // ShowHomeMenu() passes to applyDay, or the entries would not be found.
    struct ListMenu {
        QMenu** menu;
        const char* name;
        const char* prefix;
        QTreeWidget* list;
        const char* addCaption;
        qint16 timedAct;
    };
    for (const ListMenu& lm : {ListMenu{&v->mnuTNAPop, "mnuTNAPop", "mnuTNA", v->lvNA, "다음행동 추가...", 0},
                               ListMenu{&v->mnuTWFPop, "mnuTWFPop", "mnuTWF", v->lvWF, "대기항목 추가...", 2}}) {
        m = *lm.menu = new QMenu(v);
        m->setObjectName(QString::fromLatin1(lm.name));
        const QByteArray p(lm.prefix);
        // The handlers capture copies, because lm refers to a temporary table that is gone once
        // the loop ends.
        QTreeWidget* list = lm.list;
        const qint16 timed = lm.timedAct;
        entry(m, p + "_Add", QString::fromUtf8(lm.addCaption), [timed] { OpenActionWindow(0, 0, timed); });
        entry(m, p + "_Edit", QStringLiteral("선택항목 수정..."), [v, list] {
            if (list == v->lvNA)
                v->lvNA_DblClick();
            else
                v->lvWF_DblClick();
        });
        entry(m, p + "_Del", QStringLiteral("선택항목 삭제"), [v, list] { v->DeleteCurrentItem(list); });
        separator(m);
        entry(m, p + "_ActToPrj", QStringLiteral("프로젝트로 변경..."), [list] { actToPrj(list); });
        separator(m);
        entry(m, p + "_Cont", QStringLiteral("연계된 연락처 조회..."), [list] { openContact(list); });
        entry(m, p + "_MoveToPrj", QStringLiteral("연계된 프로젝트로 이동"), [list] { moveToPrj(list); });
        separator(m);
        entry(m, p + "_MoveToToday", QStringLiteral("선택항목 오늘날짜로 변경"), [list] { moveToToday(list); });
        entry(m, p + "_AllMoveToToday", QStringLiteral("모든 지난 미완료항목 오늘날짜로 변경"),
              [list] { allMoveToToday(list); });
    }

    m = v->mnuTPRJPop = new QMenu(v);
    m->setObjectName("mnuTPRJPop");
    // selectedProject() runs when the entry is chosen, not while the menu is built, so it sees the
    // row that is current at that time.
    entry(m, "mnuTPRJ_AddAct", QStringLiteral("다음행동 추가..."),
          [v] { OpenActionWindow(0, 0, 0, selectedProject(v->lvPrj), 1); });
    entry(m, "mnuTPRJ_Add", QStringLiteral("프로젝트 추가..."), [] { OpenNewProjectWindow(); });
    separator(m);
    entry(m, "mnuTPRJ_GoToPrj", QStringLiteral("해당 프로젝트로 이동"),
          [v] { ProjectSelectFromOutside(selectedProject(v->lvPrj), 0); });

    m = v->mnuTReviewPop = new QMenu(v);
    m->setObjectName("mnuTReviewPop");
    entry(m, "mnuTReview_Add", QStringLiteral("추후확인 항목 추가..."),
          [] { RunCommand(QStringLiteral("mnuEdit_New_Review")); });
    separator(m);
    entry(m, "mnuTReview_Process", QStringLiteral("항목처리 화면으로 이동"), [v] { v->lvReview_DblClick(); });

    m = v->mnuTPrjDetailPop = new QMenu(v);
    m->setObjectName("mnuTPrjDetailPop");
    entry(m, "mnuTPrjDetail_AddAct", QStringLiteral("다음행동 추가..."),
          [v] { OpenActionWindow(0, 0, 0, v->PrjLabelTag().toInt(), 1); });
}

void ShowHomeMenu(HomeView* v, QTreeWidget* list, const QPoint& globalPos)
{
    const QDate today = Today();
    QMenu* menu = nullptr;
    // Builds each entry name from the menu's prefix, so mnuTNA and _Edit give mnuTNA_Edit. This
    // lets one function serve the three day lists.
    const auto applyDay = [](QMenu* m, const QByteArray& p, const DayMenuState& s) {
        enable(m, p + "_Edit", s.edit);
        enable(m, p + "_Del", s.del);
        enable(m, p + "_ActToPrj", s.toPrj);
        enable(m, p + "_Cont", s.cont);
        enable(m, p + "_MoveToPrj", s.moveToPrj);
        enable(m, p + "_MoveToToday", s.moveToday);
        enable(m, p + "_AllMoveToToday", s.allMoveToday);
    };
    const bool rows = list->topLevelItemCount() > 0;
    if (list == v->lvTNA) {
        menu = v->mnuTTNAPop;
        enable(menu, "mnuTTNA_AddAct", true);
        enable(menu, "mnuTTNA_AddCInfo", true);
        applyDay(menu, "mnuTTNA", TimedMenuRules(list, today));
    } else if (list == v->lvNA) {
        menu = v->mnuTNAPop;
        enable(menu, "mnuTNA_Add", true);
        applyDay(menu, "mnuTNA", ActionMenuRules(list, today, false));
    } else if (list == v->lvWF) {
        menu = v->mnuTWFPop;
        enable(menu, "mnuTWF_Add", true);
        applyDay(menu, "mnuTWF", ActionMenuRules(list, today, true));
    } else if (list == v->lvPrj) {
        menu = v->mnuTPRJPop;
        const bool selected = rows && list->currentItem();
        enable(menu, "mnuTPRJ_AddAct", selected);
        enable(menu, "mnuTPRJ_Add", true);
        enable(menu, "mnuTPRJ_GoToPrj", selected);
    } else if (list == v->lvReview) {
        menu = v->mnuTReviewPop;
        enable(menu, "mnuTReview_Add", true);
        enable(menu, "mnuTReview_Process", rows && list->currentItem());
    } else {
        // Any list not matched above gets the project detail menu. Its entry depends on the
        // project number in the label's tag and not on a selected row; an empty tag converts to 0
        // and disables it.
        menu = v->mnuTPrjDetailPop;
        enable(menu, "mnuTPrjDetail_AddAct", v->PrjLabelTag().toInt() != 0);
    }
    // popup() returns at once, so the chosen command runs later from the event loop, after this
    // function has ended.
    menu->popup(globalPos);
}

} // namespace dl::home
