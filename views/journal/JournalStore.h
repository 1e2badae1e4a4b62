#pragma once

// The day journal's queries: one text per date, the marks of a month, the
// same day in other years, the category names of its filter and the day's
// items below the calendar. No widget is touched here; failures of the data
// file reach the caller as DlError.

#include "ViewText.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dl::journal {

// The text the box shows in grey while the shown date has no text.
QString Placeholder();

// ---- one text per date ------------------------------------------------------
// The stored text of a date ("yyyy-mm-dd"), or nothing when it has none.
std::optional<QString> ReadJournal(const QString& date);
// How many dates carry a text.
long CountJournals();
// "Total: n Journals".
QString CountCaption(long count);

// What the save of the text box did.
enum class SaveResult {
    Nothing,   // the placeholder, or an empty text on a date without a row
    Added,     // a new row for the date
    Updated,   // the date's row took the text
    Deleted,   // the text was emptied: the date's row is gone
};
// Saves the box's text for the date: stored without leading and trailing
// blanks, never empty; an emptied text deletes the date's row. `recordExists`
// says whether the shown date had a row when it was shown (DjRecordExists).
// A row that is gone meanwhile is reported (3021) and nothing is written.
SaveResult SaveJournal(const QString& date, const QString& boxText, bool recordExists);

// The days of a month (1..31) that carry a text.
std::vector<int> JournalDaysOfMonth(int year, int month);

// ---- the same day in other years --------------------------------------------
struct PastYearRow {
    QString key;        // "ID" + DjDate
    QString text;       // "3년전 오늘(2005-06-19)", ...
    QString firstLine;  // the first line of the text that holds more than blanks
};
// The rows of other years whose date ends with the shown date's "mm-dd",
// newest first; the rows of `today`'s year are left out.
std::vector<PastYearRow> LoadPastYears(const QDate& shown, const QDate& today);
// The caption of one row: how many years lie between the row and today and
// whether its day is today's or yesterday's.
QString PastYearText(const QString& djDate, const QDate& today);
// The first line (lines end at CR or LF) holding more than blanks, trimmed;
// empty when there is none.
QString FirstTextLine(const QString& memo);

// ---- the category filter ----------------------------------------------------
// "모두", the names of kind "NA" in name order without "범주없음", then
// "범주없음".
QStringList CategoryFilterEntries();

// ---- the day's items -------------------------------------------------------
struct DayItem {
    QString key;       // "NCS"/"NC1".."NC4" + number, "CI" + CiNo, "ID" + NaNo
    QString text;      // column 1
    QString icon;      // small icon key
    QString date;      // column 2: "yy-mm-dd" of an action
    QString fullDate;  // the action's "yyyy-mm-dd" (kept in the row's data)
    QString done;      // column 3: "1" or "0" for actions, else empty
    bool memo = false; // column 4 shows "icoMemo2"
};
struct DayItemsQuery {
    QString date;                            // "yyyy-mm-dd"
    QString category = QStringLiteral("모두"); // the filter's text
    bool privateHidden = false;              // PrivateView 3
    bool time24 = false;
};
// Special days (solar, then lunar), the contacts' anniversaries (solar, then
// lunar), calendar entries, timed and then untimed next actions of the date.
std::vector<DayItem> LoadDayItems(const DayItemsQuery& q);

// A stored "HH:mm" as the lists show it: unchanged with the 24-hour clock,
// else "hh:mm am" / "hh:mm pm". Text that is not a time stays as it is.
inline QString ListTime(const QString& stored, bool time24) { return ui::FormatListTime(stored, time24); }
// The lunar "mm-dd" of a solar date, or empty text outside the lunar table.
using ui::LunarMonthDay;

} // namespace dl::journal
