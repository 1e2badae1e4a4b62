#pragma once

#include "db/Database.h"

#include <QString>

#include <memory>

namespace dl {

// State shared by every window for the whole run.
extern std::unique_ptr<db::Database> MyDB;  // the open data file
extern QString strDBPath;                   // its full path

// Which view is in front.
enum ViewId : int {
    kViewHome = 0,
    kViewProject = 1,
    kViewWeek = 2,
    kViewAction = 3,
    kViewContact = 4,
    kViewInbox = 5,
    kViewSomeday = 6,
    kViewReview = 7,
    kViewJournal = 8,
    kViewMemo = 9,
};
extern int CurView;

extern int PopMode;        // next editing window: 0 new record, 1 edit
extern int CmbSetFlag;     // code is about to change a combo box (or: the action is already written)
extern int PrivateView;    // 1 private items shown, 3 hidden
extern bool PassConfirmed; // answer of the password confirmation window
extern bool JnalUnlocked;  // the journal lock was opened in this run

// The Korean weekday names, 1 = Sunday ... 7 = Saturday ("일요일" ... "토요일");
// empty text for any other number. The start-up fills the names (again).
QString WeekDayName(int weekday);
void FillWeekDayNames();

// The open data file; throws the engine's "not open" error when there is none.
db::Database& DB();

} // namespace dl
