#pragma once

// The calendar's month model and cell geometry, free of any widget: the day
// count of a month, the day grid, cell sizes, size snapping and the mapping
// of a pixel position to a grid cell.

#include <QtGlobal>

#include <array>
#include <exception>
#include <optional>

namespace vel::cal {

// Raised when a year/month cannot be turned into a date (the year lies
// outside 100..9999 once the two-digit years are mapped).
struct DateError : std::exception {
    const char* what() const noexcept override { return "date out of range"; }
};

// Days of the month; years 0..29 mean 2000..2029 and 30..99 mean 1930..1999,
// a month outside 1..12 counts on from January of the year (0 is the December
// before, 13 the next January). Throws DateError when the date is refused.
int NumDays(int year, int month);

// Day neither 0 nor beyond the month's last day (same mapping as NumDays).
bool IsValidDay(int year, int month, int day);

// Weekday of the 1st of the month, Sunday = 0 (same mapping as NumDays).
int FirstWeekday(int year, int month);

// Column 0..6 (Sunday..Saturday) by row 0..6; row 0 is the weekday header.
struct DayGrid {
    std::array<std::array<quint8, 7>, 7> day{};      // [column][row], 0 = empty
    std::array<std::array<bool, 7>, 7> inMonth{};    // [column][row]
    // The cell holding the day, searched column by column, rows 0..6.
    bool find(int dayNumber, int& column, int& row) const;
};

// Lays the displayed month out; cells stay empty unless both year and month
// are non-zero. Throws DateError like NumDays.
DayGrid BuildDayGrid(int year, int month);

struct Geometry {
    int controlWidth = 0;
    int controlHeight = 0;
    int headerHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

// Cell sizes from the control size and the header height.
void ComputeCells(Geometry& g);

// Snapped sizes: width becomes 7k + 1, height header + 6m + 1, in pixels,
// repeating the snapping step until it is stable.
int SnapWidth(int width);
int SnapHeight(int height, int headerHeight);

// Cell (column, row) under a pixel position as the pointer move and the press
// see it: row 0 above the header line. Empty when a size is 0 or the position
// is negative. Column and row may come out as 7 on the last pixel line.
struct Cell {
    int column = 0;
    int row = 0;
};
std::optional<Cell> CellAt(const Geometry& g, int x, int y);

}  // namespace vel::cal
