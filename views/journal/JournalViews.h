#pragma once

// The day journal (frmJournal, main tab 7) and the search window (frmSearch)
// as the rest of the program uses them.

#include <QString>

namespace dl {

// Registers the journal's factory (kViewJournal) and the command that opens
// the search window, "mnuTool_Find" (Ctrl+F).
void RegisterJournalViews();

namespace journal {

// 1 while the journal's shown date has a row in TDayJournalTable, else 0;
// read and written only by the journal.
extern int DjRecordExists;

// Shows the journal tab at a date "yyyy-mm-dd" (the journal's
// DjSelectFromOutside with DjDateSel); false while the journal is not loaded.
bool JournalSelectDate(const QString& date);

// Opens the search window modally with the main window as owner; returns
// when it has closed.
void OpenSearchWindow();

} // namespace journal
} // namespace dl
