/*
 * Keeps three lists of marks keyed by year, month and day and searches them from front to back.
 * Adding and removing first test the date through IsValidDay, which can throw DateError before a
 * list is touched, while lookups only compare stored numbers. Schedules of one date are told apart
 * by an index that the caller chooses and AddSchedule checks.
 */
#include "DateMarks.h"

#include "CalendarModel.h"

#include <algorithm>

namespace vel::cal {

namespace {

template <typename Entry>
bool Matches(const Entry& e, qint16 year, quint8 month, quint8 day)
{
    // Compares the numbers as stored, without the two-digit year mapping: an entry under 24 does
    // not match 2024.
    return e.Year == year && e.Month == month && e.Day == day;
}

// Removes position i by moving the last entry into it.
template <typename Entry>
void RemoveAt(std::vector<Entry>& list, std::size_t i)
{
    // The test avoids assigning the last entry to itself. Otherwise the order changes: removing
    // the first of A, B, C leaves C, B.
    if (i + 1 != list.size())
        list[i] = list.back();
    list.pop_back();
}

template <typename Entry>
bool RemoveFirstMatch(std::vector<Entry>& list, qint16 year, quint8 month, quint8 day)
{
    if (!IsValidDay(year, month, day))
        return false;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const Entry& e) { return Matches(e, year, month, day); });
    if (it == list.end())
        return false;
    RemoveAt(list, static_cast<std::size_t>(it - list.begin()));
    return true;
}

}  // namespace

qint32 DateMarks::GetDateScheduleNum(qint16 year, quint8 month, quint8 day) const
{
    // The result is the largest index plus one, not a count: indexes 0 and 2 give 3. A date
    // without entries gives 0.
    qint32 largest = 0;
    bool found = false;
    for (const ScheduleEntry& e : schedules_) {
        if (Matches(e, year, month, day) && e.Index >= largest) {
            largest = e.Index;
            found = true;
        }
    }
    return found ? largest + 1 : 0;
}

QString DateMarks::GetSchedule(qint16 year, quint8 month, quint8 day, qint32 index) const
{
    for (const ScheduleEntry& e : schedules_)
        if (Matches(e, year, month, day) && e.Index == index)
            return e.Text;
    return {};
}

bool DateMarks::AddSchedule(qint16 year, quint8 month, quint8 day, qint32 index,
                            const QString& text)
{
    if (!IsValidDay(year, month, day))
        return false;
    if (index < 0 || (schedules_.empty() && index != 0))
        return false;
    qint32 largest = 0;
    for (const ScheduleEntry& e : schedules_)
        if (Matches(e, year, month, day))
            largest = std::max(largest, e.Index);
    // Index 0 passes without a look at the largest; another index must follow it directly, so
    // after 0 and 1 the run continues with 2 and 3 is refused.
    if (index != 0 && index != largest + 1)
        return false;
    schedules_.push_back(ScheduleEntry{year, month, day, index, text});
    return true;
}

bool DateMarks::RemoveSchedule(qint16 year, quint8 month, quint8 day, qint32 index)
{
    if (!IsValidDay(year, month, day))
        return false;
    const auto it = std::find_if(schedules_.begin(), schedules_.end(), [&](const ScheduleEntry& e) {
        return Matches(e, year, month, day) && e.Index == index;
    });
    if (it == schedules_.end())
        return false;
    RemoveAt(schedules_, static_cast<std::size_t>(it - schedules_.begin()));
    return true;
}

DateMarks::HolidayResult DateMarks::AddHoliDay(qint16 year, quint8 month, quint8 day)
{
    if (!IsValidDay(year, month, day))
        return {false, false};
    // A repeated holiday is a success without a change, so the list holds a date at most once.
    if (IsHoliday(year, month, day))
        return {true, false};
    holidays_.push_back(HolidayEntry{year, month, day});
    return {true, true};
}

bool DateMarks::RemoveHoliDay(qint16 year, quint8 month, quint8 day)
{
    return RemoveFirstMatch(holidays_, year, month, day);
}

bool DateMarks::IsHoliday(qint16 year, quint8 month, quint8 day) const
{
    return std::any_of(holidays_.begin(), holidays_.end(),
                       [&](const HolidayEntry& e) { return Matches(e, year, month, day); });
}

bool DateMarks::AddSubText(qint16 year, quint8 month, quint8 day, const QString& text)
{
    if (!IsValidDay(year, month, day))
        return false;
    for (SubTextEntry& e : subTexts_) {
        if (Matches(e, year, month, day)) {
            e.Text = text;
            return true;
        }
    }
    subTexts_.push_back(SubTextEntry{year, month, day, text});
    return true;
}

bool DateMarks::RemoveSubText(qint16 year, quint8 month, quint8 day)
{
    return RemoveFirstMatch(subTexts_, year, month, day);
}

}  // namespace vel::cal
