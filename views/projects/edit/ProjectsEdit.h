#pragma once

// The editing windows of one next action (frmActionPop) and one project
// (frmProjectPop), and the time picker (frmSelectTime): how other windows
// open them, and what they read of (and hand to) the views.

#include <QDate>
#include <QString>
#include <QTime>

#include <functional>

class QObject;
class QWidget;

namespace dl {

// ---- opening the windows --------------------------------------------------
// Each Open makes a fresh window, sets PopMode and the window's members from
// the arguments, loads it, selects `CategoryText` in its category box when
// given (what the collection lists do for the item being processed), and
// shows it modally with the main window as owner. Open returns when the
// window has closed; the windows hand nothing back.

struct ActionPopArgs {
    int PopMode = 0;          // 0 new action, 1 edit IngActionID
    qint32 IngActionID = 0;   // NaNo to edit
    qint32 IngPrjID = 0;      // project of a new action (with FromProject = 1)
    qint16 TimedAct = 0;      // 1 timed, 2 waiting-for ("@대기"), 0 neither
    qint16 FromProject = 0;   // 1: link the new action to IngPrjID (home and week views)
    qint16 FromFRMID = 0;     // collected item's list: 1 inbox, 2 review-later, 3 someday/maybe
    qint32 FromItemNo = 0;    // its number (IbNo, FrNo or SmNo): deleted with the save
    QString TitleHead;        // "[연기] ", "[위임] " or empty
    QString TempTitle;
    QString TempMemo;
    QString CategoryText;     // the item's category name; empty: the window's default
};

struct ProjectPopArgs {
    int PopMode = 0;          // 0 new project, 1 edit IngPrjID
    qint32 IngPrjID = 0;
    qint32 IngActID = 0;      // NaNo of the action turned into this project (ActToPrj = 1)
    qint16 ActToPrj = 0;
    qint32 TempCatNo = 0;     // category of that action (NaCat)
    qint16 FromFRMID = 0;     // as above
    qint32 FromItemNo = 0;
    QString TempTitle;
    QString TempMemo;
    QString CategoryText;
};

namespace ActionPop {
void Open(const ActionPopArgs& args);
}

namespace ProjectPop {
void Open(const ProjectPopArgs& args);
// The arguments of "프로젝트로 변경..." for an action: its title, memo and
// category, ActToPrj = 1, IngActID = the action. An action that cannot be
// read gives PopMode -1 (and the failure has been shown).
ProjectPopArgs ArgsFromAction(qint32 naNo);
}

namespace SelectTime {
// Opens the time picker for a caller: nowIng "ACT" (the next-action window)
// or "INFO" (the calendar-entry window); from and to are "HH:mm".
void Open(const QString& nowIng, const QString& timeFrom, const QString& timeTo, QWidget* owner = nullptr);
// The calendar-entry window registers where OK writes its two times
// (nowIng "INFO"); the entry goes when `owner` is destroyed.
void RegisterTarget(QObject* owner, const QString& nowIng, std::function<void(const QTime& from, const QTime& to)> set);
}

// Registers "mnuEdit_New_Action" and "mnuEdit_New_Prj".
void RegisterProjectsEditWindows();

// ---- what the windows read of the views -----------------------------------
// A view registers these while it is loaded; each entry goes when `owner`
// (normally the view itself) is destroyed. A missing entry reads as empty.
//   frmAction  "cmbCat", "cmbAt"   text of the category and context filters
//   frmProject "cmbCat"            text of the category filter
//                                  (its list "lvPrj" is read through RegisterViewList)
//   frmHome    "SelDate"           date selected in the home calendar, "yyyy-MM-dd"
//   frmWeek    "lblSelDate"        date selected in the week view, "yyyy-MM-dd"
void RegisterViewText(QObject* owner, const QString& form, const QString& name, std::function<QString()> get);
QString ViewText(const QString& form, const QString& name);

// Numbers the windows hand to a view: "IngPrjNo" of frmHome and frmProject
// (the project the rebuilt list selects).
void RegisterViewNumber(QObject* owner, const QString& form, const QString& name, std::function<void(qint32)> set);
bool SetViewNumber(const QString& form, const QString& name, qint32 value);

// The project view's PrjSelectFromOutside(prjNo, actNo).
void RegisterPrjSelectFromOutside(QObject* owner, std::function<void(qint32 prjNo, qint32 actNo)> select);
bool PrjSelectFromOutside(qint32 prjNo, qint32 actNo);

// ---- windows of other modules opened from here -----------------------------
// Run by name through RunOpenRequest (core/OpenRequest.h) with these members;
// an unregistered one does nothing:
//   "frmFindPrjCont_PRJ", "frmFindPrjCont_CONT"  the project or contact picker,
//        nMode "PRJ" or "CONT"; a pick calls SetActionPopProject / SetActionPopContact
//   "frmContPop_Edit"    the contact window, edit mode: PopMode 1, IngContID
//   "frmCFMPass_PrivateItem"  the password question before a private contact
//        opens (no members); sets PassConfirmed
//   "frmCat"             the category editor, IngCatID and IngCaption

// The picker's result into the open next-action window; false when none is open.
bool SetActionPopProject(qint32 prjNo, const QString& caption);
bool SetActionPopContact(qint32 contNo, const QString& caption);

} // namespace dl
