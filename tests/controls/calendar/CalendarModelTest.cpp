/*
 * Tests the calendar's date arithmetic, day grid and cell geometry as plain function calls, with
 * no widget created. Tables of cases drive the parameterised fixtures, while single tests cover
 * thrown errors and empty results. The grid test checks its filled cells against NumDays, and
 * CellAt works from the cell sizes that ComputeCells writes into a Geometry, so ComputeCells has
 * to run again after a size change. Columns count from 0 for Sunday; row 0 is the header, so days
 * sit in rows 1 to 6.
 */
#include "CalendarModel.h"

#include <gtest/gtest.h>
#include "CaseName.h"

using namespace vel::cal;

namespace {

struct DaysCase {
    int year;
    int month;
    int days;
};

// GoogleTest finds this printer through the namespace of DaysCase, so the two must stay together;
// without it a failing case is shown as raw bytes.
void PrintTo(const DaysCase& c, std::ostream* os)
{
    *os << c.year << "-" << c.month;
}

class NumDaysTest : public ::testing::TestWithParam<DaysCase> {};

TEST_P(NumDaysTest, CountsTheDaysOfTheMonth)
{
    const DaysCase c = GetParam();
    EXPECT_EQ(NumDays(c.year, c.month), c.days) << c.year << "-" << c.month;
}

// Names come from year and month and must differ within the suite, so no pair may repeat. Month 14
// of 2008 is February 2009 with 28 days; month 14 of 2007 is February 2008 with 29.
INSTANTIATE_TEST_SUITE_P(
    Months, NumDaysTest,
    ::testing::Values(DaysCase{2000, 2, 29}, DaysCase{2008, 2, 29}, DaysCase{1900, 2, 28},
                      DaysCase{2023, 2, 28}, DaysCase{2024, 2, 29}, DaysCase{2010, 5, 31},
                      DaysCase{2010, 4, 30}, DaysCase{2010, 12, 31},
                      // two-digit years: 0..29 are 2000..2029, 30..99 are 1930..1999
                      DaysCase{0, 2, 29}, DaysCase{29, 2, 28}, DaysCase{96, 2, 29},
                      DaysCase{30, 2, 28},
                      // a month outside 1..12 counts on from January
                      DaysCase{2008, 0, 31}, DaysCase{2008, 13, 31}, DaysCase{2008, 14, 28},
                      DaysCase{2007, 14, 29}),
    [](const auto& info) { return dltest::CaseName("Year", info.param.year, "Month", info.param.month); });

// A two-digit year lays its months out as its four-digit year does.
TEST(FirstWeekday, TwoDigitYearsAreThoseOf2000To2029And1930To1999)
{
    EXPECT_EQ(FirstWeekday(29, 1), FirstWeekday(2029, 1));  // a Monday
    EXPECT_EQ(FirstWeekday(30, 1), FirstWeekday(1930, 1));  // a Wednesday
    EXPECT_NE(FirstWeekday(2030, 1), FirstWeekday(1930, 1));
    EXPECT_EQ(FirstWeekday(0, 5), FirstWeekday(2000, 5));
    EXPECT_EQ(FirstWeekday(99, 5), FirstWeekday(1999, 5));
}

TEST(NumDays, RefusesYearsTheDateConstructionCannotHold)
{
    EXPECT_THROW(NumDays(-1, 1), DateError);
    EXPECT_THROW(NumDays(10000, 1), DateError);
    // IsValidDay throws for such a year instead of returning false, so a caller has to expect
    // DateError too.
    EXPECT_THROW(IsValidDay(-5, 1, 1), DateError);
    EXPECT_EQ(NumDays(100, 1), 31);
}

TEST(IsValidDay, DayZeroAndBeyondTheMonthAreInvalid)
{
    EXPECT_FALSE(IsValidDay(2009, 2, 29));
    EXPECT_TRUE(IsValidDay(2008, 2, 29));
    EXPECT_FALSE(IsValidDay(2008, 2, 0));
    EXPECT_TRUE(IsValidDay(2008, 1, 31));
    EXPECT_FALSE(IsValidDay(2008, 4, 31));
}

struct Placed {
    int day;
    int column;
    int row;
};

struct LayoutCase {
    int year;
    int month;
    std::vector<Placed> placed;
    std::vector<int> emptyRows;  // rows 1..6 that hold no day
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.year << "-" << c.month;
}

class DayGridTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DayGridTest, PlacesEveryDayInItsWeekdayColumn)
{
    const LayoutCase c = GetParam();
    const DayGrid g = BuildDayGrid(c.year, c.month);
    for (const Placed& p : c.placed) {
        EXPECT_EQ(g.day[p.column][p.row], p.day) << "day " << p.day;
        EXPECT_TRUE(g.inMonth[p.column][p.row]) << "day " << p.day;
    }
    for (int row : c.emptyRows)
        for (int col = 0; col < 7; ++col) {
            EXPECT_EQ(g.day[col][row], 0) << "row " << row;
            EXPECT_FALSE(g.inMonth[col][row]);
        }
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(g.day[col][0], 0) << "the header row never holds a day";
    // Every day appears exactly once.
    int count = 0;
    // The tables list a few days of each month; counting the filled cells among all 49 covers the
    // rest. A 0 marks an empty cell.
    for (int col = 0; col < 7; ++col)
        for (int row = 0; row < 7; ++row)
            count += g.day[col][row] != 0 ? 1 : 0;
    EXPECT_EQ(count, NumDays(c.year, c.month));
}

// With s the weekday of the 1st and n = s + day - 1, the column is n % 7 and the row n / 7 + 1.
// For 31 May 2010, s is 6 and n is 36: column 1, row 6.
INSTANTIATE_TEST_SUITE_P(
    Months, DayGridTest,
    ::testing::Values(
        // starts on a Saturday with 31 days: the last days reach the sixth week
        LayoutCase{2010, 5, {{1, 6, 1}, {2, 0, 2}, {30, 0, 6}, {31, 1, 6}}, {}},
        // starts on a Sunday with 28 days: weeks 5 and 6 stay empty
        LayoutCase{2015, 2, {{1, 0, 1}, {7, 6, 1}, {28, 6, 4}}, {5, 6}},
        // leap February starting on a Friday
        LayoutCase{2008, 2, {{1, 5, 1}, {29, 5, 5}}, {6}},
        // leap February 2000 starts on a Tuesday
        LayoutCase{2000, 2, {{1, 2, 1}, {29, 2, 5}}, {6}},
        // common February 1900 starts on a Thursday
        LayoutCase{1900, 2, {{1, 4, 1}, {28, 3, 5}}, {6}},
        // April 2024 starts on a Monday
        LayoutCase{2024, 4, {{1, 1, 1}, {15, 1, 3}, {30, 2, 5}}, {6}}),
    [](const auto& info) { return dltest::CaseName("Year", info.param.year, "Month", info.param.month); });

// NumDays reads year 0 as 2000 and month 0 as the December before, but BuildDayGrid gives a grid
// without days for either.
TEST(DayGrid, StaysEmptyForYearOrMonthZero)
{
    for (const auto& [year, month] : {std::pair{0, 5}, std::pair{2010, 0}}) {
        const DayGrid g = BuildDayGrid(year, month);
        for (int col = 0; col < 7; ++col)
            for (int row = 0; row < 7; ++row) {
                EXPECT_EQ(g.day[col][row], 0);
                EXPECT_FALSE(g.inMonth[col][row]);
            }
    }
}

TEST(DayGrid, FindSearchesColumnByColumn)
{
    const DayGrid g = BuildDayGrid(2010, 5);
    int col = -1;
    int row = -1;
    // ASSERT, because the cell is worth checking only after find has succeeded.
    ASSERT_TRUE(g.find(15, col, row));
    EXPECT_EQ(col, 6);
    EXPECT_EQ(row, 3);
    EXPECT_FALSE(g.find(32, col, row));
}

struct SnapCase {
    int width;
    int height;
    int header;
    int snappedWidth;
    int snappedHeight;
};

void PrintTo(const SnapCase& c, std::ostream* os)
{
    *os << c.width << "x" << c.height << " header " << c.header;
}

class SnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapTest, SnapsToWholeCellsPlusTheOutline)
{
    const SnapCase c = GetParam();
    EXPECT_EQ(SnapWidth(c.width), c.snappedWidth);
    EXPECT_EQ(SnapHeight(c.height, c.header), c.snappedHeight);
    // A snapped size stays as it is.
    EXPECT_EQ(SnapWidth(c.snappedWidth), c.snappedWidth);
    EXPECT_EQ(SnapHeight(c.snappedHeight, c.header), c.snappedHeight);
}

// Width 300 / 7 truncates to 42, and 42 * 7 + 1 = 295. Height takes the header off first: (218 -
// 21) / 6 truncates to 32, and 32 * 6 + 21 + 1 = 214. A height below the header counts as zero
// rows, not as a negative number.
INSTANTIATE_TEST_SUITE_P(Sizes, SnapTest,
                         ::testing::Values(SnapCase{300, 200, 18, 295, 199},
                                           SnapCase{294, 199, 18, 295, 199},
                                           SnapCase{295, 198, 18, 295, 199},
                                           SnapCase{296, 218, 21, 295, 214},
                                           SnapCase{6, 18, 18, 1, 19},    // no room: one pixel
                                           SnapCase{0, 10, 18, 1, 19},    // height below header
                                           SnapCase{26, 24, 0, 22, 25}),
    [](const auto& info) { const auto& c = info.param; return dltest::CaseName("Size", c.width, "x", c.height, "Header", c.header); });  // design size

// Cell sizes are rounded, whereas snapping truncates: width 298 gives cells of 43 here but would
// snap to 295, which is 7 * 42 + 1.
TEST(Geometry, CellSizesRoundHalvesToEven)
{
    Geometry g;
    g.controlWidth = 295;
    g.controlHeight = 199;
    g.headerHeight = 18;
    ComputeCells(g);
    EXPECT_EQ(g.cellWidth, 42);
    EXPECT_EQ(g.cellHeight, 30);

    g.controlWidth = 298;  // 42.57 -> 43
    ComputeCells(g);
    EXPECT_EQ(g.cellWidth, 43);

    g.controlWidth = 3;   // 0.43 -> 0
    g.controlHeight = 27;  // (27 - 18) / 6 = 1.5 -> 2
    ComputeCells(g);
    EXPECT_EQ(g.cellWidth, 0);
    EXPECT_EQ(g.cellHeight, 2);
    g.controlHeight = 33;  // 2.5 -> 2
    ComputeCells(g);
    EXPECT_EQ(g.cellHeight, 2);
}

TEST(Geometry, CellAtSeesTheHeaderAsRowZero)
{
    Geometry g{295, 199, 18, 42, 30};
    struct Case {
        int x, y, column, row;
    };
    // The last case lies on the outline pixel: 294 / 42 = 7 and (198 - 18) / 30 + 1 = 7. The
    // result is not clamped, so check it against 0..6 before indexing a grid.
    for (const Case c : {Case{0, 0, 0, 0}, Case{41, 17, 0, 0}, Case{42, 18, 1, 1},
                         Case{100, 47, 2, 1}, Case{100, 48, 2, 2}, Case{293, 197, 6, 6},
                         Case{294, 198, 7, 7}}) {
        const auto cell = CellAt(g, c.x, c.y);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(cell->row, c.row) << c.x << "," << c.y;
    }
    EXPECT_FALSE(CellAt(g, -1, 5).has_value());
    // ComputeCells does yield width 0 for a very narrow control, as with 3 pixels above; CellAt
    // then reports no cell instead of dividing by zero.
    g.cellWidth = 0;
    EXPECT_FALSE(CellAt(g, 5, 5).has_value());
}

}  // namespace
