#pragma once

#include <QString>

namespace dl {

// Conversion between solar (Gregorian) dates and the Korean lunisolar calendar
// for the lunar years 1881 to 2043 (solar 1881-01-30 to 2044-01-29).
//
// Both take a date in the three arguments, write the converted date back into
// them and return it as "yyyy-mm-dd" (always 10 characters, zero-padded).
// A date that cannot be converted gives empty text and leaves the arguments
// as they were; callers then show no lunar date.

// Lunar year, ordinary month 1-12 (never a leap month) and day 1-30 in; the
// solar date out. Day 30 of a 29-day month runs on into the next month's first
// day. Empty text for a year outside 1881-2043, a month outside 1-12 or a day
// outside 1-30.
QString LunarToSolar(int& year, int& month, int& day);

// Solar date in; the lunar date out. A day of a leap month is given with the
// number of the month it repeats. Empty text for a date that does not exist
// (month outside 1-12, day outside the month) or lies outside the table.
QString SolarToLunar(int& year, int& month, int& day);

} // namespace dl
