#pragma once

class QObject;

namespace dl {

// The one look of the month calendars of the home, week and journal views:
// Korean weekday names on a dark blue band, red Sundays, blue Saturdays.
// Set through the calendar control's properties, so any calendar made by
// class name takes it.
void ApplyCalendarLook(QObject* calendar);

} // namespace dl
