/*
 * Turns a year and month into a 7 by 7 day grid and maps pixels to its cells, holding no state of
 * its own. FirstOfMonth normalises the two numbers and throws DateError when they are refused; the
 * day count, first weekday and grid all rest on it. The size helpers belong in this order: snap
 * the size, compute the cells, then map positions with CellAt.
 */
#include "CalendarModel.h"

#include "VelCommon.h"

#include <QDate>


namespace vel::cal {

namespace {

// The first day of (year, month) with the two-digit year mapping and the month
// roll-over; refused outside the years 100..9999.
QDate FirstOfMonth(int year, int month)
{
    if (year >= 0 && year <= 29)
        year += 2000;
    else if (year >= 30 && year <= 99)
        year += 1900;
    // Counts months from year 0 so that a month outside 1..12 carries into the year: 2024 with
    // month 0 gives 24287, hence year 2023 and month 12.
    const int months = year * 12 + (month - 1);
    const int y = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const int m = months - y * 12 + 1;
    if (y < 100 || y > 9999)
        throw DateError{};
    return QDate(y, m, 1);
}

}  // namespace

int NumDays(int year, int month)
{
    // The month's own length: December 9999 has no next month to count to.
    return FirstOfMonth(year, month).daysInMonth();
}

bool IsValidDay(int year, int month, int day)
{
    return day != 0 && day <= NumDays(year, month);
}

int FirstWeekday(int year, int month)
{
    return FirstOfMonth(year, month).dayOfWeek() % 7;
}

bool DayGrid::find(int dayNumber, int& column, int& row) const
{
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 7; ++r)
            if (day[c][r] == dayNumber) {
                column = c;
                row = r;
                return true;
            }
    return false;
}

DayGrid BuildDayGrid(int year, int month)
{
    DayGrid grid;
    const int n = NumDays(year, month);
    int c = FirstWeekday(year, month);
    int r = 0;
    for (int d = 1; d <= n; ++d) {
        if (c > 6) {
            c = 0;
            ++r;
        }
        if (year != 0 && month != 0) {
            // Row 0 is the header, so weeks start at row 1; a 31-day month starting on a Saturday
            // reaches row 6.
            grid.inMonth[c][r + 1] = true;
            grid.day[c][r + 1] = static_cast<quint8>(d);
        }
        ++c;
    }
    return grid;
}

void ComputeCells(Geometry& g)
{
    g.cellWidth = RoundHalfEven(g.controlWidth / 7.0);
    g.cellHeight = RoundHalfEven((g.controlHeight - g.headerHeight) / 6.0);
}

int SnapWidth(int width)
{
    // One pass already reaches 7k + 1; the second leaves it unchanged.
    for (int pass = 0; pass < 3; ++pass) {
        // 26 leaves remainder 5 and drops by 4 to 22; 28 leaves 0 and grows by 1 to 29.
        const int next = width - ((width % 7) - 1);
        if (next == width)
            break;
        width = next;
    }
    return width;
}

int SnapHeight(int height, int headerHeight)
{
    for (int pass = 0; pass < 3; ++pass) {
        const int next = height - (((height - headerHeight) % 6) - 1);
        if (next == height)
            break;
        height = next;
    }
    return height;
}

std::optional<Cell> CellAt(const Geometry& g, int x, int y)
{
    if (x < 0 || y < 0 || g.cellWidth <= 0 || g.cellHeight <= 0)
        return std::nullopt;
    Cell cell;
    cell.column = x / g.cellWidth;
    cell.row = y < g.headerHeight ? 0 : (y - g.headerHeight) / g.cellHeight + 1;
    return cell;
}

}  // namespace vel::cal
