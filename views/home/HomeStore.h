#pragma once

// The queries of the daily home view, kept apart from the window so that
// they can be tested without widgets. Every value that enters a query is
// bound as a parameter. Failures reach the caller as DlError.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dl::home {

struct ActionRec {
    qint32 NaNo = 0;
    QString NaTitle;
    bool NaHasMemo = false;  // the memo is not empty
    qint32 NaPrjLinkNo = 0;
    qint32 NaContLinkNo = 0;
    qint32 NaPlace = 0;
    int NaCompleteChk = 0;
    int NaDatedChk = 0;
    int NaTimedChk = 0;
    int NaPrivateChk = 0;
    QString NaStartDueDate;  // "yyyy-mm-dd" or empty
    QString NaStartTime;     // "HH:mm" or empty
    qint32 NaOrder = 0;
    bool nullNo = false;     // NaNo has no value
    // The linked project's facts, read with the action when prjRead (else
    // looked up by NaPrjLinkNo); empty and 0 without a project.
    bool prjRead = false;
    QString PrjTitle;
    QString PrjStatus;
    int PrjPrivateChk = 0;
};

struct CalInfoRec {
    qint32 CiNo = 0;
    QString CiTitle;
    QString CiMemo;
    int CiPrivateChk = 0;
};

struct SpecialDayRec {
    qint32 SdayNo = 0;
    QString SdayTitle;
};

// One anniversary of a contact that falls on the day (its matching
// calendar and its show flag already checked).
struct AnniversaryRec {
    qint32 ContNo = 0;
    int which = 1;  // 1 first, 2 second
    QString title;
    QString ContLook;
    int ContPrivateChk = 0;
};

struct ReviewRec {
    qint32 FrNo = 0;
    QString FrTitle;
    QString FrReviewDate;
    int FrPrivateChk = 0;
};

struct ProjectRec {
    qint32 PrjNo = 0;
    bool nullNo = false;
    QString PrjTitle;
    QString PrjStatus;
    qint64 PrjColor = -1;
    int PrjPrivateChk = 0;
};

// The context condition of the timed and next-action lists: "모두" takes
// every context but the waiting one; any other name its lookup number (0
// when no context has that name).
struct ContextFilter {
    bool all = true;
    qint32 place = 0;
};
ContextFilter ContextFromText(const QString& text);

// One query's records; `undated` marks the next-action list's undated section.
struct ActionSection {
    std::vector<ActionRec> rows;
    bool undated = false;
};

// ---- the day lists ---------------------------------------------------------
std::vector<SpecialDayRec> SpecialDays(const QString& monthDay, bool lunar);
// Contacts' anniversaries on the month-day of the solar (lunar = false) or
// the lunar calendar, ordered by ContLook; first before second.
std::vector<AnniversaryRec> Anniversaries(const QString& monthDay, bool lunar);
std::vector<CalInfoRec> CalInfos(const QDate& day);
// The timed actions: on today the overdue open ones, then the look-ahead;
// on another day that day's.
std::vector<ActionSection> TimedActions(const QDate& day, const QDate& today, int ahead, const ContextFilter& ctx);
std::vector<ActionSection> NextActions(const QDate& day, const QDate& today, int ahead, bool withUndated,
                                       const ContextFilter& ctx);
std::vector<ActionSection> WaitingFor(const QDate& day, const QDate& today, int ahead);
std::vector<ReviewRec> ReviewItems(const QDate& day, const QDate& today, int ahead);

// Whether an action gets no row: private while hidden, open in a project on
// hold, or in a private project while hidden.
bool ActionLeftOut(const ActionRec& a, int privateView);

// ---- counters ---------------------------------------------------------------
long CountInbox();
long CountSomeday();

// ---- projects ---------------------------------------------------------------
// The projects that are not done, in the order of the project view's sort
// text ("사용자정의", "상태", "제목"); any other text raises an error.
std::vector<ProjectRec> OpenProjects(const QString& sortText);
std::optional<ProjectRec> LoadProject(qint32 prjNo);
// The project an action is linked to: nothing when the action is gone,
// 0 when it has none.
std::optional<qint32> ActionProject(qint32 naNo);
// Every action of the project, by date, NaOrder and time.
std::vector<ActionRec> ProjectActions(qint32 prjNo);

// ---- the context filter -----------------------------------------------------
// The context names for the filter, by name, without "@대기".
QStringList ContextNames();

// ---- writes -----------------------------------------------------------------
// Exchange the manual order numbers of two records, both or neither.
void SwapProjectOrder(qint32 prjA, qint32 prjB);
void SwapActionOrder(qint32 naA, qint32 naB);
qint32 ProjectOrder(qint32 prjNo);
qint32 ActionOrder(qint32 naNo);
// Delete one record by its number.
void DeleteAction(qint32 naNo);
void DeleteCalInfo(qint32 ciNo);
// Give the actions today's date and mark them dated, all or none.
void MoveActionsToToday(const std::vector<qint32>& naNos, const QDate& today);

} // namespace dl::home
