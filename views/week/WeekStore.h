#pragma once

// The SQL of the week view, the calendar-entry window and the special-day
// windows. Nothing here touches a widget, so every query can be tested on a
// data file alone. Failures reach the caller as DlError.

#include "ViewLookups.h"
#include "ViewText.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dl::week {

// ---- category boxes ---------------------------------------------------------
// The names of one lookup kind in name order, without "범주없음" and empty names.
using ui::CategoryNames;

// ---- the week grid ----------------------------------------------------------
// One row of a day list, as the list shows it.
struct WeekRow {
    QString key;       // "NCS"+SdayNo, "NC1".."NC4"+ContNo, "CI"+CiNo, "ID"+NaNo
    QString text;
    QString icon;      // image key
    QString date;      // an action's full date "yyyy-MM-dd" in a day list; else empty
    bool memo = false;
    qint32 contNo = 0;
    qint32 prjNo = 0;
    bool done = false;
    bool action = false;
};

struct DayFill {
    std::vector<WeekRow> rows;
    bool holiday = false;  // one of the date's special days is a holiday
};

// What the rows of a fill depend on besides the data (taken from the shared
// state by default).
struct GridOptions {
    int privateView = 1;       // 3: private items hidden
    bool time24 = false;
    bool prjShow = true;
    int prjShowNo = 10;
    static GridOptions Current();
};

// The contacts whose solar or lunar anniversaries fall on some days, read in
// one pass over the contacts (in name order) for a fill of several days.
class Anniversaries {
public:
    explicit Anniversaries(const std::vector<QDate>& days);
    struct Contact {
        qint64 no = 0;
        QString look;
        bool isPrivate = false;
        struct Day {
            QString date;  // "yyyy-mm-dd" or "mm-dd"
            bool on = false;
            int lunar = 0;
            QString title;
        } days[2];
    };
    // The contacts read, or nothing when `monthDay` is not one of the days'.
    const std::vector<Contact>* Of(const QString& monthDay) const;

private:
    QStringList monthDays_;
    std::vector<Contact> contacts_;
};

// The rows of one day, in list order: solar then lunar special days, solar
// then lunar contact anniversaries, calendar entries, timed actions, other
// actions. `category` is the filter text ("모두": no filter). A date outside
// the lunar table gives no lunar rows. The anniversaries come from `read`
// when it covers the day.
DayFill LoadDayRows(const QDate& day, const QString& category, const GridOptions& opt = GridOptions::Current(),
                    const Anniversaries* read = nullptr);
// The undated, untimed actions.
std::vector<WeekRow> LoadUndatedRows(const QString& category, const GridOptions& opt = GridOptions::Current());

// The lunar month and day "mm-dd" of a solar date; empty outside the table.
using ui::LunarMonthDay;
// The banner's lunar line "yyyy/mm/dd (음력)"; empty outside the table.
QString LunarLine(const QDate& day);
// A stored "HH:mm" time as the lists show it: unchanged with the 24-hour
// setting, else "hh:mm am" / "hh:mm pm".
inline QString FormatWeekTime(const QString& stored, bool time24) { return ui::FormatListTime(stored, time24); }

// ---- the linked-project panel -----------------------------------------------
struct PrjPanelRow {
    qint32 naNo = 0;
    QString text;   // start time, a blank, the title
    QString icon;
    QString date;   // "yyyy-MM-dd" as stored (may be empty)
    bool done = false;
};
// The project of an action: nullopt when the action does not exist, 0 when it
// has no project.
std::optional<qint32> ActionProjectNo(qint32 naNo);
// The actions of a project in panel order and by the panel's filters.
std::vector<PrjPanelRow> LoadProjectActions(qint32 prjNo, int privateView);
// "[status] title", or nullopt when the project does not exist.
std::optional<QString> ProjectCaption(qint32 prjNo);

// ---- commands on the day lists ----------------------------------------------
void DeleteCalInfoRecord(qint32 ciNo);
void DeleteActionRecord(qint32 naNo);
// Dates the actions today, all in one transaction (3167 when one is gone).
void MoveActionsToToday(const std::vector<qint32>& naNos, const QDate& today);

// ---- calendar entries -------------------------------------------------------
struct CalInfoRecord {
    qint32 CiNo = 0;
    QString CiTitle;
    QString CiMemo;
    qint32 CiCat = 0;
    QString CiStartDate;
    int CiTimedChk = 0;
    QString CiStartTime;
    QString CiEndTime;
    int CiPrivateChk = 0;
};
std::optional<CalInfoRecord> LoadCalInfo(qint32 ciNo);
// Writes a new entry (rec.CiNo is the number already taken) or the existing
// one by its key (3167 when it is gone). A new entry made from a collected
// item deletes that item in the same transaction.
void SaveCalInfo(const CalInfoRecord& rec, bool isNew, int fromFrmId = 0, qint32 fromItemNo = 0);

// The collected item a record is made from: 1 inbox, 2 review-later,
// 3 someday/maybe.
bool IsCollectedOrigin(int fromFrmId);
// Its private flag (false when it cannot be read).
bool OriginItemPrivate(int fromFrmId, qint32 itemNo);

// ---- special days -----------------------------------------------------------
struct SpecialDayRecord {
    qint32 SdayNo = 0;
    QString SdayTitle;
    QString SdayDate;  // "mm-dd"
    int SdayMType = 0;
    int SdayHType = 0;
    qint32 SdayCat = 0;
};
// The special days of one category, ordered by their "mm-dd" text.
std::vector<SpecialDayRecord> LoadSpecialDays(qint32 catNo);
std::optional<SpecialDayRecord> LoadSpecialDay(qint32 sdayNo);
void SaveSpecialDay(const SpecialDayRecord& rec, bool isNew);
void DeleteSpecialDay(qint32 sdayNo);

} // namespace dl::week
