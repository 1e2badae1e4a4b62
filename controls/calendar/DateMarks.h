#pragma once

// The calendar's per-date lists: numbered schedules, holidays and one
// sub-text per date. Entries keep the order they were added in, except that
// a removal moves the last entry into the freed place.

#include <QString>
#include <QtGlobal>

#include <vector>

namespace vel::cal {

struct ScheduleEntry {
    qint16 Year = 0;
    quint8 Month = 0;
    quint8 Day = 0;
    qint32 Index = 0;
    QString Text;
};

struct SubTextEntry {
    qint16 Year = 0;
    quint8 Month = 0;
    quint8 Day = 0;
    QString Text;
};

struct HolidayEntry {
    qint16 Year = 0;
    quint8 Month = 0;
    quint8 Day = 0;
};

// Every Add and Remove first tests the date with IsValidDay (an invalid date
// gives false); a date the calendar cannot construct throws DateError.
// A true result from AddSchedule, RemoveSchedule, RemoveHoliDay, AddSubText
// and RemoveSubText means the lists changed.
class DateMarks {
public:
    qint32 GetDateScheduleNum(qint16 year, quint8 month, quint8 day) const;
    QString GetSchedule(qint16 year, quint8 month, quint8 day, qint32 index) const;
    bool AddSchedule(qint16 year, quint8 month, quint8 day, qint32 index, const QString& text);
    bool RemoveSchedule(qint16 year, quint8 month, quint8 day, qint32 index);
    void ClearSchedule() { schedules_.clear(); }

    // result: the date is a holiday now; changed: it was added by this call.
    struct HolidayResult {
        bool result = false;
        bool changed = false;
    };
    HolidayResult AddHoliDay(qint16 year, quint8 month, quint8 day);
    bool RemoveHoliDay(qint16 year, quint8 month, quint8 day);
    bool IsHoliday(qint16 year, quint8 month, quint8 day) const;
    void ClearHoliDay() { holidays_.clear(); }

    bool AddSubText(qint16 year, quint8 month, quint8 day, const QString& text);
    bool RemoveSubText(qint16 year, quint8 month, quint8 day);
    void ClearSubText() { subTexts_.clear(); }

    const std::vector<ScheduleEntry>& schedules() const { return schedules_; }
    const std::vector<HolidayEntry>& holidays() const { return holidays_; }
    const std::vector<SubTextEntry>& subTexts() const { return subTexts_; }

private:
    std::vector<ScheduleEntry> schedules_;
    std::vector<HolidayEntry> holidays_;
    std::vector<SubTextEntry> subTexts_;
};

}  // namespace vel::cal
