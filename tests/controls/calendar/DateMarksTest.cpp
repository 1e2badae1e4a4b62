/*
 * Checks the store of schedules, holidays and sub-texts without a window. Each test fills a
 * DateMarks of its own, so no state passes between tests, and then compares both the returned
 * values and the stored lists. Scripts of additions run against one store step by step, because
 * whether a schedule index is accepted depends on what is already there. Removal fills the gap
 * with the last entry, so list positions are not stable, while the index stored in an entry never
 * changes. An impossible day is refused with false, but a year outside the calendar's range
 * throws.
 */
#include "CalendarModel.h"
#include "DateMarks.h"

#include <gtest/gtest.h>

using namespace vel::cal;

namespace {

// One step of a schedule script: add (date, index) and expect the result and
// the date's schedule number afterwards.
struct AddStep {
    int year;
    int month;
    int day;
    int index;
    // A refused step must leave the store as it was, so the number after it equals the number
    // before.
    bool accepted;
    // In these scripts this is the date's highest stored index plus one, not a count: two entries
    // at index 0 give 1, and a lone entry at index 1 gives 2.
    int numAfter;
};

struct AddScript {
    const char* name;
    std::vector<AddStep> steps;
};

void PrintTo(const AddScript& c, std::ostream* os)
{
    *os << c.name;
}

class AddScheduleRule : public ::testing::TestWithParam<AddScript> {};

// The list's total size is compared with the number of accepted steps, which catches a refused
// entry that was stored anyway and a repeated index that overwrote an older entry.
TEST_P(AddScheduleRule, FollowsTheIndexRule)
{
    DateMarks marks;
    std::size_t stored = 0;
    for (const AddStep& s : GetParam().steps) {
        const bool ok = marks.AddSchedule(s.year, s.month, s.day, s.index, "t");
        EXPECT_EQ(ok, s.accepted) << s.year << "-" << s.month << "-" << s.day << " #" << s.index;
        stored += ok ? 1 : 0;
        EXPECT_EQ(marks.schedules().size(), stored);
        EXPECT_EQ(marks.GetDateScheduleNum(s.year, s.month, s.day), s.numAfter);
    }
}

// A date may start at index 1 if another date already has an entry, but not in an empty store.
// Month 13 of 2008 is January 2009, where the 31st exists. Month 14 is February 2009, which has no
// 29th, although February 2008 does.
INSTANTIATE_TEST_SUITE_P(
    Scripts, AddScheduleRule,
    ::testing::Values(
        AddScript{"sequence", {{2008, 5, 20, 0, true, 1}, {2008, 5, 20, 1, true, 2},
                               {2008, 5, 20, 5, false, 2}, {2008, 5, 20, 2, true, 3}}},
        AddScript{"emptyListTakesOnlyZero", {{2008, 5, 20, 1, false, 0}, {2008, 5, 20, 0, true, 1}}},
        AddScript{"otherDateOpensIndexOne", {{2008, 5, 1, 0, true, 1}, {2008, 5, 20, 1, true, 2},
                                             {2008, 5, 20, 2, true, 3}}},
        AddScript{"negativeIndex", {{2008, 5, 20, -1, false, 0}, {2008, 5, 20, 0, true, 1},
                                    {2008, 5, 20, -1, false, 1}}},
        AddScript{"zeroAgain", {{2008, 5, 20, 0, true, 1}, {2008, 5, 20, 0, true, 1},
                                {2008, 5, 20, 1, true, 2}, {2008, 5, 20, 0, true, 2}}},
        AddScript{"invalidDates", {{2009, 2, 29, 0, false, 0}, {2008, 2, 0, 0, false, 0},
                                   {2008, 4, 31, 0, false, 0}, {2008, 2, 29, 0, true, 1}}},
        // a month outside 1..12 is taken as the month counted on from January
        AddScript{"monthThirteen", {{2008, 13, 31, 0, true, 1}, {2008, 14, 29, 0, false, 0}}},
        // the views' own pattern: index = current number, text "1"
        AddScript{"viewPattern", {{2024, 1, 31, 0, true, 1}, {2024, 1, 31, 1, true, 2},
                                  {2024, 2, 1, 0, true, 1}}}),
    [](const ::testing::TestParamInfo<AddScript>& info) { return std::string(info.param.name); });

// An index may be stored twice for a date, and the older entry then answers. Asking for something
// that is not stored gives an empty text, not an error.
TEST(Schedules, GetScheduleReturnsTheFirstMatchingEntry)
{
    DateMarks marks;
    ASSERT_TRUE(marks.AddSchedule(2008, 5, 20, 0, "first"));
    ASSERT_TRUE(marks.AddSchedule(2008, 5, 20, 0, "second"));
    ASSERT_TRUE(marks.AddSchedule(2008, 5, 20, 1, "next"));
    EXPECT_EQ(marks.GetSchedule(2008, 5, 20, 0), "first");
    EXPECT_EQ(marks.GetSchedule(2008, 5, 20, 1), "next");
    EXPECT_EQ(marks.GetSchedule(2008, 5, 20, 2), "");
    EXPECT_EQ(marks.GetSchedule(2008, 5, 21, 0), "");
    // Get methods do not test the date.
    EXPECT_EQ(marks.GetDateScheduleNum(2009, 2, 30), 0);
}

TEST(Schedules, TextsAreStoredUnchanged)
{
    DateMarks marks;
    // Outer blanks, a semicolon, quotes and a line break would each reveal trimming, splitting or
    // escaping on the way in or out.
    const QString text = QStringLiteral("  회의; \"x\"\n");
    ASSERT_TRUE(marks.AddSchedule(2008, 5, 20, 0, text));
    ASSERT_TRUE(marks.AddSchedule(2008, 5, 20, 1, QString()));
    EXPECT_EQ(marks.GetSchedule(2008, 5, 20, 0), text);
    // An empty text is a proper entry, yet it reads the same as a missing one. The date's schedule
    // number is what tells them apart.
    EXPECT_EQ(marks.GetSchedule(2008, 5, 20, 1), QString());
}

TEST(Schedules, RemovalMovesTheLastEntryIntoTheGap)
{
    DateMarks marks;
    ASSERT_TRUE(marks.AddSchedule(2008, 5, 1, 0, "A"));
    ASSERT_TRUE(marks.AddSchedule(2008, 5, 2, 0, "B"));
    ASSERT_TRUE(marks.AddSchedule(2008, 5, 3, 0, "C"));
    ASSERT_TRUE(marks.AddSchedule(2008, 5, 3, 1, "C2"));

    // The list A, B, C, C2 becomes C2, B, C: the last entry takes the free place and the others
    // stay where they are.
    EXPECT_TRUE(marks.RemoveSchedule(2008, 5, 1, 0));
    ASSERT_EQ(marks.schedules().size(), 3u);
    EXPECT_EQ(marks.schedules()[0].Text, "C2");
    EXPECT_EQ(marks.schedules()[0].Index, 1);
    EXPECT_EQ(marks.schedules()[1].Text, "B");
    EXPECT_EQ(marks.GetSchedule(2008, 5, 3, 1), "C2");
    EXPECT_EQ(marks.GetDateScheduleNum(2008, 5, 3), 2);
    EXPECT_EQ(marks.GetDateScheduleNum(2008, 5, 1), 0);

    // Indexes are not renumbered: removing 0 leaves 1, the number stays 2.
    EXPECT_TRUE(marks.RemoveSchedule(2008, 5, 3, 0));
    EXPECT_EQ(marks.GetDateScheduleNum(2008, 5, 3), 2);

    // The last entry itself goes without moving anything.
    EXPECT_TRUE(marks.RemoveSchedule(2008, 5, 2, 0));
    ASSERT_EQ(marks.schedules().size(), 1u);
    EXPECT_EQ(marks.schedules()[0].Text, "C2");
}

// The date and the index must both match an entry. A day that cannot exist is refused in the same
// way as one with nothing stored.
TEST(Schedules, RemoveOfWhatIsNotStoredIsRefused)
{
    DateMarks marks;
    EXPECT_FALSE(marks.RemoveSchedule(2008, 5, 1, 0));
    ASSERT_TRUE(marks.AddSchedule(2008, 5, 1, 0, "A"));
    EXPECT_FALSE(marks.RemoveSchedule(2008, 5, 1, 1));
    EXPECT_FALSE(marks.RemoveSchedule(2008, 5, 2, 0));
    EXPECT_FALSE(marks.RemoveSchedule(2008, 5, 0, 0));
    EXPECT_EQ(marks.schedules().size(), 1u);
    // The journal's removal: index = number - 1.
    EXPECT_TRUE(marks.RemoveSchedule(2008, 5, 1, marks.GetDateScheduleNum(2008, 5, 1) - 1));
    EXPECT_TRUE(marks.schedules().empty());
}

// The answer has two parts because adding a known holiday succeeds but changes nothing. The
// calendar window repaints for a change alone.
TEST(Holidays, OneEntryPerDate)
{
    DateMarks marks;
    const auto first = marks.AddHoliDay(2024, 5, 15);
    EXPECT_TRUE(first.result);
    EXPECT_TRUE(first.changed);
    const auto again = marks.AddHoliDay(2024, 5, 15);
    EXPECT_TRUE(again.result);
    EXPECT_FALSE(again.changed);
    EXPECT_EQ(marks.holidays().size(), 1u);
    EXPECT_FALSE(marks.AddHoliDay(2023, 2, 29).result);
    EXPECT_TRUE(marks.IsHoliday(2024, 5, 15));

    ASSERT_TRUE(marks.AddHoliDay(2024, 5, 16).changed);
    ASSERT_TRUE(marks.AddHoliDay(2024, 5, 17).changed);
    EXPECT_TRUE(marks.RemoveHoliDay(2024, 5, 15));
    ASSERT_EQ(marks.holidays().size(), 2u);
    // Removing the 15th from 15, 16, 17 leaves 17, 16, the same gap filling as with schedules.
    EXPECT_EQ(marks.holidays()[0].Day, 17);
    EXPECT_FALSE(marks.RemoveHoliDay(2024, 5, 15));
    EXPECT_FALSE(marks.IsHoliday(2024, 5, 15));
}

// A date has at most one sub-text. Adding to it again overwrites the text at the same place in the
// list, so "two" stands at position 0 and the size stays 2.
TEST(SubTexts, ReplaceInPlace)
{
    DateMarks marks;
    EXPECT_TRUE(marks.AddSubText(2024, 5, 15, "one"));
    EXPECT_TRUE(marks.AddSubText(2024, 5, 16, "other"));
    EXPECT_TRUE(marks.AddSubText(2024, 5, 15, "two"));
    ASSERT_EQ(marks.subTexts().size(), 2u);
    EXPECT_EQ(marks.subTexts()[0].Text, "two");
    EXPECT_FALSE(marks.AddSubText(2024, 6, 31, "x"));
    EXPECT_TRUE(marks.RemoveSubText(2024, 5, 15));
    ASSERT_EQ(marks.subTexts().size(), 1u);
    // The last entry has moved into the place that was freed at the front.
    EXPECT_EQ(marks.subTexts()[0].Text, "other");
    EXPECT_FALSE(marks.RemoveSubText(2024, 5, 15));
}

TEST(DateMarks, AYearTheCalendarCannotHoldIsAnErrorNotFalse)
{
    DateMarks marks;
    EXPECT_THROW(marks.AddSchedule(-3, 1, 1, 0, "x"), DateError);
    EXPECT_THROW(marks.AddHoliDay(-3, 1, 1), DateError);
    // The store is empty here and the removal still throws, so the date is checked before anything
    // is looked up.
    EXPECT_THROW(marks.RemoveSubText(-3, 1, 1), DateError);
}

}  // namespace
