#pragma once

// The week view (frmWeek), the calendar-entry window (frmCalInfoPop) and the
// special-day windows (frmSDay, frmSDayPop): how the rest of the program
// opens them.

#include <QString>
#include <QtGlobal>

namespace dl {

// Registers the week view's factory (kViewWeek) and the commands that open
// the windows of this module: "mnuEdit_New_Info" (a new calendar entry) and
// "mnuTool_SDay" (the special-day list).
void RegisterWeekViews();

// ---- the calendar-entry window ---------------------------------------------
// Each Open makes a fresh window, sets PopMode and the members from the
// arguments, loads it, selects CategoryText in its category box when given
// (what the collection lists do for the item being processed) and shows it
// modally with the main window as owner. It returns when the window closed.
struct CalInfoPopArgs {
    int PopMode = 0;          // 0 new entry, 1 edit IngInfoID
    qint32 IngInfoID = 0;     // CiNo to edit
    qint16 FromFRMID = 0;     // collected item's list: 1 inbox, 2 review-later, 3 someday/maybe
    qint32 FromItemNo = 0;    // its number (IbNo, FrNo or SmNo): deleted with the save
    QString TempTitle;
    QString TempMemo;
    QString CategoryText;     // the item's category name; empty: the window's default
};

namespace CalInfoPop {
void Open(const CalInfoPopArgs& args);
}

// ---- the special days --------------------------------------------------------
namespace SDayWindows {
// The special-day list window (frmSDay), modal.
void Open();
// While frmSDay is open: select a category in its box (the category editor
// of kind "SD" after its confirmation); false when the window is not open or
// has no such entry ("모두" is the fallback the caller passes next).
bool SelectCategory(const QString& name);
}

} // namespace dl
