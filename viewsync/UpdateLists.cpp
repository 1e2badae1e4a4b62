/*
 * Brings lists in the open views back in step after an action or calendar entry changes, and
 * writes an action's done mark. Rebuilds run through CallViewProcWhenShown: a shown view rebuilds
 * at once, while a page hidden behind another one queues the procedure until it is shown or the
 * program is idle. Single rows are found by a text key, "ID" plus the number for actions and "CI"
 * plus the number for calendar entries. The record is written before the views are asked to
 * rebuild, because they read it from the data file.
 */
#include "UpdateLists.h"

#include "Clock.h"
#include "ListRows.h"
#include "SharedState.h"
#include "ViewRegistry.h"

#include <QLabel>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace dl {
namespace {

using Step = std::pair<const char*, const char*>;  // window, procedure

const std::vector<Step>& refreshSteps()
{
    static const std::vector<Step> steps = {
        {"frmHome", "SetTimedNextAction"}, {"frmHome", "SetNextAction"},   {"frmHome", "SetWaitingFor"},
        {"frmHome", "SetLinkedPrjList"},   {"frmWeek", "SetAllWeekGrid"},  {"frmWeek", "SetLinkedPrjList"},
        {"frmAction", "SetActionList"},    {"frmAction", "SetActionDetail"}, {"frmProject", "SetActionList"},
        {"frmProject", "SetActionDetail"}, {"frmJournal", "SetActList"},   {"frmCont", "SetContHistory"},
    };
    return steps;
}

// Runs the steps in table order, passing over those in leftOut. A step is left out only when
// window and procedure both match, since names such as SetActionList occur under more than one
// window. A view that has not registered the procedure is passed over without an error.
void runSteps(const std::vector<Step>& steps, const std::vector<Step>& leftOut = {})
{
    for (const auto& s : steps) {
        bool skip = false;
        for (const auto& l : leftOut)
            if (qstrcmp(s.first, l.first) == 0 && qstrcmp(s.second, l.second) == 0)
                skip = true;
        if (!skip)
            CallViewProcWhenShown(QString::fromLatin1(s.first), QString::fromLatin1(s.second));
    }
}

QStringList weekLists()
{
    QStringList lists;
    // Eight lists, lvWeek(0) to lvWeek(7), both ends included.
    for (int i = 0; i <= 7; ++i)
        lists << QStringLiteral("lvWeek(%1)").arg(i);
    return lists;
}

// Removes the row from one list and rewrites its count caption.
bool removeFrom(const char* form, const QString& list, const QString& key, const QString& captionBefore = {},
                const QString& captionAfter = {}, bool rewrite = false)
{
    // ViewList first runs whatever rebuild still waits for the view, so the row is looked for in
    // the rebuilt list.
    QTreeWidget* lv = ViewList(QString::fromLatin1(form), list);
    if (!RemoveRowByKey(lv, key))
        return false;
    if (rewrite) {
        // The count is taken after the removal: with five rows before, a caption made from "( "
        // and " )" becomes "( 4 )". When no row was removed, the early return leaves the caption
        // as it was.
        if (QLabel* label = ViewListCountLabel(QString::fromLatin1(form), list))
            label->setText(captionBefore + QString::number(lv->topLevelItemCount()) + captionAfter);
    }
    return true;
}

} // namespace

void RefreshAllViews()
{
    runSteps(refreshSteps());
}

void SelectItemInView(qint32 n)
{
    QString form;
    QStringList lists;
    switch (CurView) {
    case kViewHome: form = "frmHome"; lists = {"lvTNA", "lvNA", "lvWF", "lvActByPrj"}; break;
    case kViewProject: form = "frmProject"; lists = {"lvAct"}; break;
    case kViewWeek: form = "frmWeek"; lists = weekLists() << "lvPrj"; break;
    case kViewAction: form = "frmAction"; lists = {"lvList"}; break;
    case kViewContact: form = "frmCont"; lists = {"lvContH"}; break;
    case kViewJournal: form = "frmJournal"; lists = {"lvAct"}; break;
    // The inbox, someday/maybe and review-later lists hold collected items,
    // never next actions: a row there that carries the number is another
    // record, so nothing is selected.
    default: return;
    }
    const QString key = QStringLiteral("ID%1").arg(n);
    try {
        // The lists are tried in the order given above and the first one holding the row wins, so
        // an action shown in both lvTNA and lvActByPrj is selected in lvTNA.
        for (const QString& name : lists) {
            QTreeWidget* lv = ViewList(form, name);
            QTreeWidgetItem* row = FindRowByKey(lv, key);
            if (!row)
                continue;
            // The focus first: the list's own focus handling runs.
            lv->setFocus(Qt::OtherFocusReason);
            lv->setCurrentItem(row);
            row->setSelected(true);
            lv->scrollToItem(row);
            return;
        }
    } catch (...) {
        // Reselecting is a courtesy: nothing is reported.
    }
}

void RemoveActionFromViews(qint32 n)
{
    const QString key = QStringLiteral("ID%1").arg(n);
    removeFrom("frmHome", "lvTNA", key, " 시간이 있는 다음행동 ( ", " )", true);
    removeFrom("frmHome", "lvNA", key, " 다음행동 ( ", " )", true);
    removeFrom("frmHome", "lvWF", key, " 대기중항목 -Waiting For ( ", " )", true);
    removeFrom("frmHome", "lvActByPrj", key);
    // The search stops at the first week list that held the action; the calendar entry below is
    // looked for in all eight.
    for (const QString& list : weekLists())
        if (removeFrom("frmWeek", list, key))
            break;
    removeFrom("frmWeek", "lvPrj", key);
    removeFrom("frmAction", "lvList", key, "( ", " )", true);
    // The detail is rebuilt after the row has left the list, so it cannot start from the deleted
    // action's row.
    CallViewProcWhenShown("frmAction", "SetActionDetail");
    removeFrom("frmProject", "lvAct", key, "( ", " )", true);
    CallViewProcWhenShown("frmProject", "SetActionDetail");
    CallViewProcWhenShown("frmJournal", "SetActList");
    CallViewProcWhenShown("frmCont", "SetContHistory");
}

void RemoveCalInfoFromViews(qint32 n)
{
    const QString key = QStringLiteral("CI%1").arg(n);
    removeFrom("frmHome", "lvTNA", key);
    for (const QString& list : weekLists())
        removeFrom("frmWeek", list, key);
    CallViewProcWhenShown("frmJournal", "SetActList");
}

void SetActionDone(qint32 n, bool done)
{
    bool dated = false;
    {
        // The block ends the table object's life before any view below reads the action again.
        auto t = DB().OpenTable("TNextActionTable");
        t.Seek(n);
        t.Edit();  // a missing action stops here with "no current record"
        if (done) {
            t.SetField("NaCompleteChk", 1);
            // An action without a date (NaDatedChk 0) gets today's date and sets dated; one that
            // has a date keeps it. Opening the action again clears the done mark alone and leaves
            // the date in place.
            if (t.Long("NaDatedChk") == 0) {
                t.SetField("NaStartDueDate", Today().toString("yyyy-MM-dd"));
                t.SetField("NaDatedChk", 1);
                dated = true;
            }
        } else {
            t.SetField("NaCompleteChk", 0);
        }
        t.Update();
    }
    // A new date can change which lists the action belongs to, so everything is rebuilt, the view
    // in front included.
    if (dated) {
        RefreshAllViews();
        return;
    }
    // Without a new date, the view in front keeps its own main lists as they are and the other
    // steps run. With the week view in front, 11 of the 12 steps run, all but SetAllWeekGrid; with
    // the home view, 9 run.
    switch (CurView) {
    case kViewHome:
        runSteps(refreshSteps(),
                 {{"frmHome", "SetTimedNextAction"}, {"frmHome", "SetNextAction"}, {"frmHome", "SetWaitingFor"}});
        break;
    case kViewProject: runSteps(refreshSteps(), {{"frmProject", "SetActionList"}}); break;
    case kViewWeek: runSteps(refreshSteps(), {{"frmWeek", "SetAllWeekGrid"}}); break;
    case kViewAction: runSteps(refreshSteps(), {{"frmAction", "SetActionList"}}); break;
    default: break;
    }
}

bool ActionDoneInFile(qint32 n, bool before)
{
    try {
        const auto rs = DB().OpenRecordset(QStringLiteral("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = ?1"),
                                           {n});
        // A missing row also gives back `before`, and a stored value other than 1 counts as open.
        return rs.Eof() ? before : rs.Long("NaCompleteChk") == 1;
    } catch (...) {
        return before;
    }
}

} // namespace dl
