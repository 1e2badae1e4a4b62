/*
 * Checks the conversion between lunar and solar dates in both directions against fixed edge cases,
 * known holidays, leap months and the rows file. The library calls overwrite the year, month and
 * day they are given, so small wrappers turn them into functions from one date value to another,
 * which the tests compare directly. The final test carries one running solar date through all
 * rows, so it depends on the rows being in year order without gaps.
 */
#include "Lunar.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

// Sits in QString's own namespace, which these macros open when Qt is built with one, because
// GoogleTest finds PrintTo by argument-dependent lookup. It makes a failed comparison print
// readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Plain numbers instead of a QDate, because the cases need dates that a QDate cannot hold, such as
// 2023/2/30 (real in the lunar calendar) or month 0.
struct Ymd {
    int y = 0, m = 0, d = 0;
    bool operator==(const Ymd&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Ymd& v)
{
    return os << v.y << '/' << v.m << '/' << v.d;
}

// Takes the date by value, so the conversion overwrites this copy and the caller's date stays as
// it was. The result is whatever the call left in the arguments: the lunar date, or the unchanged
// input on failure. Pass text to tell the two apart.
Ymd toLunar(Ymd v, QString* text = nullptr)
{
    const QString t = dl::SolarToLunar(v.y, v.m, v.d);
    if (text)
        *text = t;
    return v;
}

Ymd toSolar(Ymd v, QString* text = nullptr)
{
    const QString t = dl::LunarToSolar(v.y, v.m, v.d);
    if (text)
        *text = t;
    return v;
}

Ymd ymd(const QDate& d)
{
    return {d.year(), d.month(), d.day()};
}

enum class Way { ToSolar, ToLunar };

// The input is read in the calendar that the conversion starts from: solar for ToLunar, lunar for
// ToSolar.
struct EdgeCase {
    const char* what;
    Way way;
    Ymd in;
    const char* text; // "" means the conversion fails
};

// Every case: the returned text and the arguments written back. A failing
// conversion returns empty text and leaves the arguments untouched.
const EdgeCase kEdgeCases[] = {
    {"first day of the table", Way::ToSolar, {1881, 1, 1}, "1881-01-30"},
    {"Seollal 2024", Way::ToSolar, {2024, 1, 1}, "2024-02-10"},
    {"Chuseok 2023", Way::ToSolar, {2023, 8, 15}, "2023-09-29"},
    {"month after a leap month skips it", Way::ToSolar, {2023, 3, 1}, "2023-04-20"},
    {"month before a leap month", Way::ToSolar, {2023, 2, 1}, "2023-02-20"},
    {"day number equal to the solar year is 31 December", Way::ToSolar, {2023, 11, 19}, "2023-12-31"},
    {"next day is 1 January", Way::ToSolar, {2023, 11, 20}, "2024-01-01"},
    {"last day of the table", Way::ToSolar, {2043, 12, 30}, "2044-01-29"},
    {"day 30 of a small month runs on", Way::ToSolar, {2024, 1, 30}, "2024-03-10"},
    {"lunar 2/30 is a valid lunar date", Way::ToSolar, {2023, 2, 30}, "2023-03-21"},
    {"year before the table", Way::ToSolar, {1880, 12, 1}, ""},
    {"year after the table", Way::ToSolar, {2044, 1, 1}, ""},
    {"month 0", Way::ToSolar, {2023, 0, 1}, ""},
    {"month 13", Way::ToSolar, {2023, 13, 1}, ""},
    {"day 0", Way::ToSolar, {2023, 1, 0}, ""},
    {"day 31", Way::ToSolar, {2023, 1, 31}, ""},

    {"day in a leap month carries the month it repeats", Way::ToLunar, {2023, 4, 19}, "2023-02-29"},
    {"first day after the leap month", Way::ToLunar, {2023, 4, 20}, "2023-03-01"},
    {"30-day leap month", Way::ToLunar, {2012, 5, 20}, "2012-03-30"},
    {"first day of the table", Way::ToLunar, {1881, 1, 30}, "1881-01-01"},
    {"last day of the table", Way::ToLunar, {2044, 1, 29}, "2043-12-30"},
    {"a day after the table", Way::ToLunar, {2044, 1, 30}, ""},
    {"a day before the table", Way::ToLunar, {1881, 1, 29}, ""},
    {"far before the table", Way::ToLunar, {1, 1, 1}, ""},
    {"far after the table", Way::ToLunar, {32767, 12, 31}, ""},
    {"30 February", Way::ToLunar, {2023, 2, 30}, ""},
    {"29 February of a common year", Way::ToLunar, {2023, 2, 29}, ""},
    {"29 February of a leap year", Way::ToLunar, {2024, 2, 29}, "2024-01-20"},
    {"1900 is no leap year", Way::ToLunar, {1900, 2, 29}, ""},
    {"2000 is a leap year", Way::ToLunar, {2000, 2, 29}, "2000-01-25"},
    {"month 0", Way::ToLunar, {2023, 0, 1}, ""},
    {"month 13", Way::ToLunar, {2023, 13, 1}, ""},
    {"day 0", Way::ToLunar, {2023, 3, 0}, ""},
    {"day -1", Way::ToLunar, {2023, 3, -1}, ""},
};

TEST(Lunar, EdgeCases)
{
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.what);
        QString text;
        const Ymd out = c.way == Way::ToSolar ? toSolar(c.in, &text) : toLunar(c.in, &text);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.in;
        // Empty text decides which rule applies to the arguments. A conversion that fails or
        // succeeds unexpectedly has already been reported by the text comparison above.
        if (text.isEmpty()) {
            EXPECT_EQ(out, c.in);
        } else {
            EXPECT_EQ(text.size(), 10);
            // Cuts the fixed-width text by position: "2023-04-20" gives 2023 from 0, 4 from 5 and
            // 20 from 8, which must equal the numbers written back.
            EXPECT_EQ(out, (Ymd{text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()}));
        }
    }
}

// Holidays as the Korean calendar publishes them: Seollal (1/1), Buddha's
// birthday (4/8) and Chuseok (8/15).
TEST(Lunar, WellKnownKoreanHolidays)
{
    // Both directions can be checked because these days lie in ordinary months. A day in a leap
    // month would not come back: solar 2023-04-19 gives lunar 2/29, which converts to 2023-03-20.
    struct Holiday {
        Ymd lunar;
        Ymd solar;
    };
    const Holiday holidays[] = {
        {{1970, 1, 1}, {1970, 2, 6}},   {{1990, 1, 1}, {1990, 1, 27}},  {{2000, 1, 1}, {2000, 2, 5}},
        {{2010, 1, 1}, {2010, 2, 14}},  {{2015, 1, 1}, {2015, 2, 19}},  {{2016, 1, 1}, {2016, 2, 8}},
        {{2017, 1, 1}, {2017, 1, 28}},  {{2018, 1, 1}, {2018, 2, 16}},  {{2019, 1, 1}, {2019, 2, 5}},
        {{2020, 1, 1}, {2020, 1, 25}},  {{2021, 1, 1}, {2021, 2, 12}},  {{2022, 1, 1}, {2022, 2, 1}},
        {{2023, 1, 1}, {2023, 1, 22}},  {{2025, 1, 1}, {2025, 1, 29}},  {{2026, 1, 1}, {2026, 2, 17}},
        {{2030, 1, 1}, {2030, 2, 3}},
        {{2020, 4, 8}, {2020, 4, 30}},  {{2021, 4, 8}, {2021, 5, 19}},  {{2022, 4, 8}, {2022, 5, 8}},
        {{2023, 4, 8}, {2023, 5, 27}},  {{2024, 4, 8}, {2024, 5, 15}},  {{2025, 4, 8}, {2025, 5, 5}},
        {{2014, 8, 15}, {2014, 9, 8}},  {{2015, 8, 15}, {2015, 9, 27}}, {{2016, 8, 15}, {2016, 9, 15}},
        {{2017, 8, 15}, {2017, 10, 4}}, {{2018, 8, 15}, {2018, 9, 24}}, {{2019, 8, 15}, {2019, 9, 13}},
        {{2020, 8, 15}, {2020, 10, 1}}, {{2021, 8, 15}, {2021, 9, 21}}, {{2022, 8, 15}, {2022, 9, 10}},
        {{2024, 8, 15}, {2024, 9, 17}}, {{2025, 8, 15}, {2025, 10, 6}}, {{2026, 8, 15}, {2026, 9, 25}},
    };
    for (const Holiday& h : holidays) {
        EXPECT_EQ(toSolar(h.lunar), h.solar) << "lunar " << h.lunar;
        EXPECT_EQ(toLunar(h.solar), h.lunar) << "solar " << h.solar;
    }
}

// First days of leap months: the day is reported with the number of the month
// it repeats, the day before closes the ordinary month of that number, and the
// ordinary month comes first when converting back.
TEST(Lunar, LeapMonthsOfTheKoreanCalendar)
{
    struct Leap {
        int year, month;
        QDate firstDay;
    };
    const Leap leaps[] = {
        {1995, 8, {1995, 9, 25}}, {2001, 4, {2001, 5, 23}}, {2004, 2, {2004, 3, 21}},
        {2006, 7, {2006, 8, 24}}, {2009, 5, {2009, 6, 23}}, {2012, 3, {2012, 4, 21}},
        {2014, 9, {2014, 10, 24}}, {2017, 5, {2017, 6, 24}}, {2020, 4, {2020, 5, 23}},
        {2023, 2, {2023, 3, 22}}, {2025, 6, {2025, 7, 25}},
    };
    for (const Leap& l : leaps) {
        SCOPED_TRACE(l.year);
        EXPECT_EQ(toLunar(ymd(l.firstDay)), (Ymd{l.year, l.month, 1}));
        // The day before is the last of the ordinary month, so its day number is also that month's
        // length, 29 or 30.
        const Ymd before = toLunar(ymd(l.firstDay.addDays(-1)));
        EXPECT_EQ(before.y, l.year);
        EXPECT_EQ(before.m, l.month);
        EXPECT_GE(before.d, 29);
        // Stepping back by that length reaches the first day of the ordinary month. For 2023, 22
        // March less 30 days is 20 February, which lunar 2/1 must give.
        const QDate ordinaryFirst = l.firstDay.addDays(-before.d);
        EXPECT_EQ(toSolar({l.year, l.month, 1}), ymd(ordinaryFirst));
    }
}

// The built-in table must say exactly what the rows file says: walk every
// month of every row with the platform's own date arithmetic and compare the
// first and last day of each month in both directions.
TEST(Lunar, BuiltTableFollowsTheRowsFile)
{
    QFile file(QStringLiteral(DL_LUNAR_ROWS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    // A row is a year and exactly 13 codes: twelve ordinary months and one more place for a leap
    // month, with 0 marking a place not used.
    const QRegularExpression rowPattern(QStringLiteral("^(\\d{4})\\s+([0-4]{13})$"));

    // Solar date of lunar 1881/1/1. It moves on month by month and is not reset between rows, so
    // one wrong length shifts every later comparison.
    QDate monthStart(1881, 1, 30);
    int rows = 0;
    int expectedYear = 1881;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const auto match = rowPattern.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        const int year = match.captured(1).toInt();
        // Stops at a missing, repeated or misplaced year, since the running date would no longer
        // belong to the row.
        ASSERT_EQ(year, expectedYear++);
        const QString codes = match.captured(2);
        ++rows;

        int monthNo = 0;
        for (QChar c : codes) {
            const int digit = c.digitValue();
            if (digit == 0)
                continue;
            // Codes 1 and 2 are ordinary months of 29 and 30 days, 3 and 4 leap months of 29 and
            // 30. A leap month keeps the number of the month before it, so a 2 followed by a 3 is
            // a 30-day month and its 29-day repeat.
            const bool leap = digit >= 3;
            const int length = digit % 2 == 1 ? 29 : 30;
            if (!leap)
                ++monthNo;
            SCOPED_TRACE(QStringLiteral("%1 month %2%3").arg(year).arg(monthNo).arg(leap ? " (leap)" : "").toStdString());
            // A lunar date has no leap mark and converts as the ordinary month, so the start of a
            // leap month can be checked only from solar to lunar.
            if (!leap) {
                EXPECT_EQ(toSolar({year, monthNo, 1}), ymd(monthStart));
            }
            EXPECT_EQ(toLunar(ymd(monthStart)), (Ymd{year, monthNo, 1}));
            EXPECT_EQ(toLunar(ymd(monthStart.addDays(length - 1))), (Ymd{year, monthNo, length}));
            monthStart = monthStart.addDays(length);
        }
        EXPECT_EQ(monthNo, 12);
    }
    EXPECT_EQ(rows, 2043 - 1881 + 1);
    // After all 163 rows the running date must stand on the day after the last one covered,
    // 2044-01-29.
    EXPECT_EQ(monthStart, QDate(2044, 1, 30));
}

} // namespace
