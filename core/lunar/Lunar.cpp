#include "Lunar.h"

#include "LunarTable.inc"

#include <array>
#include <cstdint>

namespace dl {
namespace {

using lunar_table::kFirstYear;
using lunar_table::kLastYear;
using lunar_table::kMonthCodes;

// Month digits: 1 small month (29 days), 2 big month (30), 3 small leap month,
// 4 big leap month, 0 no month (13th place of a year without a leap month).
// A leap month stands right after the month it repeats.
constexpr int monthDays(char digit)
{
    switch (digit) {
    case '1':
    case '3': return 29;
    case '2':
    case '4': return 30;
    default: return 0;
    }
}

constexpr bool isLeapDigit(char digit)
{
    return digit == '3' || digit == '4';
}

constexpr bool isOrdinaryDigit(char digit)
{
    return digit == '1' || digit == '2';
}

// A row is valid when its first twelve places are months, the first one an
// ordinary month, and it holds either no leap month and "0" in the 13th place,
// or exactly one leap month and 13 months.
constexpr bool rowIsValid(std::string_view row)
{
    if (row.size() != 13 || !isOrdinaryDigit(row[0]))
        return false;
    int leaps = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        if (isLeapDigit(row[i]))
            ++leaps;
        else if (!isOrdinaryDigit(row[i]))
            return false;
    }
    if (row[12] == '0')
        return leaps == 0;
    if (isLeapDigit(row[12]))
        return leaps == 0;
    return isOrdinaryDigit(row[12]) && leaps == 1;
}

constexpr int yearDays(std::string_view row)
{
    int days = 0;
    for (char c : row)
        days += monthDays(c);
    return days;
}

constexpr bool tableIsValid()
{
    for (std::string_view row : kMonthCodes) {
        if (!rowIsValid(row))
            return false;
        const int days = yearDays(row);
        const bool leap = row[12] != '0';
        if (leap ? (days < 383 || days > 385) : (days < 353 || days > 355))
            return false;
    }
    return true;
}

static_assert(kMonthCodes.size() == kLastYear - kFirstYear + 1);
static_assert(tableIsValid(), "lunar-month-codes.txt holds a row that is not a lunar year");

constexpr std::size_t kYears = kMonthCodes.size();

// Lunar days before each lunar year, counted from lunar 1881-01-01; the last
// entry is the number of days in the whole table.
constexpr std::array<std::int32_t, kYears + 1> makeDaysBefore()
{
    std::array<std::int32_t, kYears + 1> before{};
    for (std::size_t i = 0; i < kYears; ++i)
        before[i + 1] = before[i] + yearDays(kMonthCodes[i]);
    return before;
}

constexpr auto kDaysBefore = makeDaysBefore();

constexpr bool isSolarLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int solarYearDays(int year)
{
    return isSolarLeapYear(year) ? 366 : 365;
}

constexpr int solarMonthDays(int year, int month)
{
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isSolarLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Days from solar 0001-01-01 (day 1) to the given date.
constexpr std::int64_t solarDayCount(int year, int month, int day)
{
    const std::int64_t y = year - 1;
    std::int64_t count = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m)
        count += solarMonthDays(year, m);
    return count + day;
}

// Lunar 1881-01-01 is solar 1881-01-30.
constexpr std::int64_t kSolarCountBeforeTable = solarDayCount(1881, 1, 29);
// Lunar 1881-01-01 is the 30th day of solar 1881.
constexpr int kDayOfSolar1881AtStart = 30;

static_assert(kSolarCountBeforeTable == 686685);

QString dateText(int year, int month, int day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

} // namespace

QString LunarToSolar(int& year, int& month, int& day)
{
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 30)
        return {};

    const std::string_view row = kMonthCodes[static_cast<std::size_t>(year - kFirstYear)];
    std::int32_t lunarDay = kDaysBefore[static_cast<std::size_t>(year - kFirstYear)];
    // Every month before the wanted ordinary month, leap months included.
    int ordinary = 0;
    for (char c : row) {
        if (isOrdinaryDigit(c) && ++ordinary == month)
            break;
        lunarDay += monthDays(c);
    }
    lunarDay += day;

    // Day of the solar year 1881, running on into the following years.
    std::int32_t n = lunarDay + kDayOfSolar1881AtStart - 1;
    int solarYear = kFirstYear;
    while (n > solarYearDays(solarYear)) {
        n -= solarYearDays(solarYear);
        ++solarYear;
    }
    int solarMonth = 1;
    while (n > solarMonthDays(solarYear, solarMonth)) {
        n -= solarMonthDays(solarYear, solarMonth);
        ++solarMonth;
    }

    year = solarYear;
    month = solarMonth;
    day = static_cast<int>(n);
    return dateText(year, month, day);
}

QString SolarToLunar(int& year, int& month, int& day)
{
    // The year bounds keep the day count small; the exact limits follow.
    if (year < kFirstYear || year > kLastYear + 1 || month < 1 || month > 12 || day < 1
        || day > solarMonthDays(year, month))
        return {};

    const std::int64_t lunarDay = solarDayCount(year, month, day) - kSolarCountBeforeTable;
    if (lunarDay < 1 || lunarDay > kDaysBefore[kYears])
        return {};

    std::size_t y = 0;
    while (kDaysBefore[y + 1] < lunarDay)
        ++y;
    int remaining = static_cast<int>(lunarDay - kDaysBefore[y]);

    int lunarMonth = 0;
    for (char c : kMonthCodes[y]) {
        if (isOrdinaryDigit(c))
            ++lunarMonth;
        const int length = monthDays(c);
        if (remaining <= length)
            break;
        remaining -= length;
    }

    year = kFirstYear + static_cast<int>(y);
    month = lunarMonth;
    day = remaining;
    return dateText(year, month, day);
}

} // namespace dl
