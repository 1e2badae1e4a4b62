/*
 * Sets a fixed table of properties by name, so it works on a plain QObject without the calendar's
 * class.
 */
#include "CalendarLook.h"

#include <QObject>
#include <QVariant>

namespace dl {

void ApplyCalendarLook(QObject* calendar)
{
    if (!calendar)
        return;
    // Colours are packed blue-green-red: 255 is red, 16711680 (255 * 65536) blue.
    const struct {
        const char* property;
        int value;
    } look[] = {
        {"DayTextLang", 1},           {"DayBackColor1", 10245186}, {"DayTextColor", 16777215},
        {"SunDayColor", 255},         {"SatDayColor", 16711680},   {"ScheduleColor", 14000540},
        {"SelColor1", 12632319},      {"BorderColor", 14000540},   {"DateTextPos", 4},
    };
    for (const auto& l : look)
        calendar->setProperty(l.property, l.value);
}

} // namespace dl
