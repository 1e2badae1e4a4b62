#pragma once

#include "ViewLookups.h"
#include "ViewText.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dl::projects {

// One next action as the lists show it, with the names they need joined in.
struct ActionRow {
    qint32 NaNo = 0;
    QString NaTitle;
    QString NaMemo;          // read for one action only; the lists leave it empty
    bool NaHasMemo = false;  // the memo is not empty
    qint32 NaPrjLinkNo = 0;
    qint32 NaContLinkNo = 0;
    qint32 NaCat = 0;
    qint32 NaPlace = 0;
    int NaCompleteChk = 0;
    int NaDatedChk = 0;
    int NaTimedChk = 0;
    int NaPrivateChk = 0;
    QString NaStartDueDate;  // "yyyy-mm-dd" or empty
    QString NaStartTime;     // "HH:mm" or empty
    QString NaEndTime;
    qint32 NaOrder = 0;
    QString PrjTitle;        // of the linked project; empty when none
    QString PrjStatus;
    int PrjPrivateChk = 0;
    QString CatName;         // of NaCat
    QString PlaceName;       // of NaPlace
    QString ContLook;        // of the linked contact
    int ContPrivateChk = 0;
};

// The filters of the next-action view.
struct ActionFilter {
    QString category = QStringLiteral("모두");  // a name of kind "NA", or "모두"
    QString context = QStringLiteral("모두");   // a name of kind "AP", or "모두"
    bool done = false;                          // the actions completed in the last three days
    bool privateHidden = false;                 // PrivateView 3
};

// The rows of the next-action view in list order: open dated actions by date,
// time and manual order, then the open undated ones; or, with `done`, the
// actions completed from three days before `today` to `today`. Private
// actions, actions of private projects (both while private items are hidden)
// and open actions of projects on hold are left out. The rows carry no
// contact name (ContLook, ContPrivateChk). Throws DlError.
std::vector<ActionRow> LoadActionList(const ActionFilter& filter, const QDate& today);
// The same rows read in parts, one query each (the dated, then the undated
// open actions; or the completed ones): ActionListParts() of them, each
// appended to `rows` by LoadActionListPart in order.
int ActionListParts(const ActionFilter& filter);
void LoadActionListPart(const ActionFilter& filter, const QDate& today, int part, std::vector<ActionRow>& rows);

// The actions of one project in the project view's order (date, manual
// order, time); `all` false leaves the done ones out; private actions are
// left out while private items are hidden. Throws DlError.
std::vector<ActionRow> LoadProjectActions(qint32 prjNo, bool all, bool privateHidden);

// One action with its names, or nothing when it is gone. Throws DlError.
std::optional<ActionRow> LoadAction(qint32 naNo);

// Names of one lookup kind in name order, without empty names and without
// "범주없음". Throws DlError.
inline QStringList LookupNames(const QString& kind) { return ui::CategoryNames(kind); }

// Deletes one action. Throws DlError.
void DeleteAction(qint32 naNo);

// Gives the actions today's date (and makes them dated), all in one
// transaction: every action is written or none. Throws DlError.
void MoveActionsToToday(const std::vector<qint32>& naNos, const QDate& today);

// Exchanges the manual order values of two actions (or two projects), in one
// transaction. Throws DlError.
void SwapActionOrder(qint32 a, qint32 b);
void SwapProjectOrder(qint32 a, qint32 b);

// The text a row shows for a time: as stored in 24-hour form, else
// "hh:mm am/pm"; an empty time stays empty.
using ui::FormatListTime;
// "yy-mm-dd" of a stored date; empty stays empty.
QString ShortDate(const QString& stored);

} // namespace dl::projects
