// Properties: defaults, range checks, the month/selection rule, change
// notices, colour translation and the stored settings.

#include "CalendarTestSupport.h"

#include "PropertyBag.h"
#include "VelRegistry.h"
#include "VelToolTip.h"

#include <QSignalSpy>

#include <ctime>
#include "CaseName.h"

using namespace vel;
using caltest::ErrorOf;

namespace {

TEST(CalendarDefaults, NewControlShowsTodayWithTheDocumentedLook)
{
    // The date is read on both sides of the construction, so the test still passes when midnight
    // falls between the two reads.
    const QDate before = QDate::currentDate();
    VelCalendar cal;
    const QDate after = QDate::currentDate();
    const QDate shown(cal.Year(), cal.Month(), cal.SelDate());
    EXPECT_TRUE(shown == before || shown == after) << shown.toString(Qt::ISODate).toStdString();

    EXPECT_TRUE(cal.Enabled());
    EXPECT_EQ(cal.BackColor1(), RGBColor(255, 255, 255));
    EXPECT_EQ(cal.BackColor2(), RGBColor(255, 255, 255));
    EXPECT_EQ(cal.BorderColor(), 0);
    EXPECT_EQ(cal.DayBackColor1(), RGBColor(64, 64, 64));
    EXPECT_EQ(cal.DayBackColor2(), RGBColor(128, 128, 128));
    EXPECT_EQ(cal.DayBackColorStyle(), 4);
    EXPECT_EQ(cal.DayTextColor(), RGBColor(255, 255, 255));
    EXPECT_EQ(cal.DayTextLang(), 0);
    EXPECT_EQ(cal.DayTextAlign(), 2);
    EXPECT_EQ(cal.DayHeightMargin(), 6);
    EXPECT_EQ(cal.SelColorStyle(), 1);
    EXPECT_EQ(cal.SelColor1(), RGBColor(224, 224, 224));
    EXPECT_EQ(cal.ScheduleColor(), RGBColor(255, 192, 128));
    EXPECT_EQ(cal.SunDayColor(), RGBColor(255, 0, 0));
    EXPECT_EQ(cal.SatDayColor(), RGBColor(0, 0, 255));
    EXPECT_EQ(cal.ScheduleListBackColor(), RGBColor(255, 255, 192));
    EXPECT_EQ(cal.ScheduleListTitleBackStyle(), 4);
    EXPECT_EQ(cal.ScheduleListBackStyle(), 1);
    EXPECT_EQ(cal.ScheduleListTextAlignMargin(), 4);
    EXPECT_EQ(cal.ScheduleListTextHMargin(), 10);
    EXPECT_EQ(cal.ScheduleListTextWMargin(), 8);
    EXPECT_TRUE(cal.ScheduleListDropShadow());
    EXPECT_EQ(cal.ToolTipOpacity(), 100);
    EXPECT_EQ(cal.ToolTipHoverTime(), -1);
    EXPECT_EQ(cal.ToolTipPopupTime(), -1);
    EXPECT_EQ(cal.ToolTipBackColor(), RGBColor(255, 255, 255));
    // The tooltip window is made on demand, by a tooltip property or by loading settings, so code
    // that uses the pointer must allow for null.
    EXPECT_EQ(cal.toolTipWindow(), nullptr) << "a new control has no tooltip yet";
    for (const QFont& f : {cal.DayTextFont(), cal.DateTextFont(), cal.SubTextFont(), cal.ScheduleListFont()}) {
        EXPECT_EQ(f.family(), "Arial");
        EXPECT_EQ(f.pointSize(), 9);
        EXPECT_TRUE(f.bold());
        EXPECT_FALSE(f.italic() || f.underline() || f.strikeOut());
    }
}

// Today is the local date. In a zone where the local date is not the date in
// UTC at this moment (twelve hours behind UTC before noon UTC, fourteen ahead
// after it) a new calendar shows the local one.
TEST(CalendarDefaults, NewControlTakesTodayInLocalTime)
{
    const QByteArray previous = qgetenv("TZ");
    const int utcHour = QDateTime::currentDateTimeUtc().time().hour();
    // The signs in Etc zone names are reversed: Etc/GMT+12 is twelve hours behind UTC. At 09:00
    // UTC it is 21:00 the day before there; at 15:00 UTC, Etc/GMT-14 already has 05:00 of the next
    // day.
    qputenv("TZ", utcHour < 12 ? "Etc/GMT+12" : "Etc/GMT-14");
    // Makes the C library take up the changed TZ before localtime_r is used below.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, while QDate takes the full year and months
    // from 1.
    const QDate localDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    VelCalendar cal;
    const QDate shown(cal.Year(), cal.Month(), cal.SelDate());
    // The test zone has to end before the ASSERT below: a failed ASSERT returns at once and would
    // leave the zone in force for later tests.
    qputenv("TZ", previous);
    tzset();
    // Guards the test itself: if both dates were equal, a calendar using UTC would pass as well.
    ASSERT_NE(localDay, QDateTime::currentDateTimeUtc().date()) << "the zone must give another date than UTC";
    EXPECT_EQ(shown, localDay) << shown.toString(Qt::ISODate).toStdString();
}

// ---- refused values ----------------------------------------------------------------

struct RangeCase {
    // Serves twice as an expected value: as the last part of the error's Source and as the text of
    // the PropertyChanged notice.
    const char* property;
    // Setter and getter are wrapped to a plain int signature, so that properties with different
    // integer types fit in one table.
    std::function<void(VelCalendar&, int)> set;
    std::function<int(const VelCalendar&)> get;
    int refused;
    int accepted;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.property << " refuses " << c.refused;
}

class RangeCheck : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeCheck, RefusesWithError380AndKeepsTheValue)
{
    const RangeCase& c = GetParam();
    VelCalendar cal;
    // April is fixed because the limit of SelDate depends on the month shown: 31 is refused there
    // and 30 accepted, whatever today's date is.
    cal.setYear(2024);
    cal.setMonth(4);
    const int before = c.get(cal);
    // Attached after the year and month are set, so that their notices are not counted.
    QSignalSpy changed(&cal, &VelCalendar::PropertyChanged);

    // ErrorOf gives Number 0 when nothing is thrown, so a setter that wrongly accepts the value
    // fails on the next line.
    const VelError e = ErrorOf([&] { c.set(cal, c.refused); });
    EXPECT_EQ(e.Number, 380) << c.property;
    EXPECT_EQ(e.Source, QStringLiteral("VelLibrary.VelCalendar.") + c.property);
    EXPECT_EQ(c.get(cal), before);
    EXPECT_EQ(changed.count(), 0);

    c.set(cal, c.accepted);
    EXPECT_EQ(c.get(cal), c.accepted);
    // ASSERT, because at(0) on an empty spy would be out of range.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), c.property);
}

// The member function pointers are template arguments, so the lambdas capture nothing and one
// helper serves all the properties; v converts to whatever integer type the setter takes.
template <auto Set, auto Get>
RangeCase Ranged(const char* property, int refused, int accepted)
{
    return RangeCase{property, [](VelCalendar& c, int v) { (c.*Set)(v); },
                     [](const VelCalendar& c) { return (c.*Get)(); }, refused, accepted};
}

using V = VelCalendar;

// Month and SelDate appear twice to test both ends of their range. The refused value is part of
// the test name, which keeps those rows apart; it goes through Signed because a GoogleTest name
// cannot contain the minus of -1.
INSTANTIATE_TEST_SUITE_P(
    Properties, RangeCheck,
    ::testing::Values(
                      Ranged<&V::setDayTextAlign, &V::DayTextAlign>("DayTextAlign", 3, 0),
                      Ranged<&V::setScheduleListTextAlign, &V::ScheduleListTextAlign>("ScheduleListTextAlign", -1, 1),
                      Ranged<&V::setScheduleListTitleAlign, &V::ScheduleListTitleAlign>("ScheduleListTitleAlign", 3, 1),
                      Ranged<&V::setScheduleListTitleBackStyle, &V::ScheduleListTitleBackStyle>("ScheduleListTitleBackStyle", 6, 0),
                      Ranged<&V::setScheduleListBackStyle, &V::ScheduleListBackStyle>("ScheduleListBackStyle", 2, 0),
                      Ranged<&V::SetToolTipStyle, &V::ToolTipStyle>("ToolTipStyle", 4, 3),
                      Ranged<&V::SetToolTipOpacity, &V::ToolTipOpacity>("ToolTipOpacity", 101, 50),
                      Ranged<&V::SetToolTipIcon, &V::ToolTipIcon>("ToolTipIcon", 4, 3),
                      Ranged<&V::SetMouseCursor, &V::MouseCursor>("MouseCursor", 15, 14),
                      Ranged<&V::setSelColorStyle, &V::SelColorStyle>("SelColorStyle", 6, 5),
                      Ranged<&V::setMonth, &V::Month>("Month", 13, 12),
                      Ranged<&V::setMonth, &V::Month>("Month", 0, 1),
                      Ranged<&V::setDateTextPos, &V::DateTextPos>("DateTextPos", 5, 4),
                      Ranged<&V::setDayTextLang, &V::DayTextLang>("DayTextLang", 4, 1),
                      Ranged<&V::setDayBackColorStyle, &V::DayBackColorStyle>("DayBackColorStyle", 6, 0),
                      Ranged<&V::setBackStyle, &V::BackStyle>("BackStyle", 4, 2),
                      // April is shown: 31 is beyond it, 30 is not
                      Ranged<&V::setSelDate, &V::SelDate>("SelDate", 31, 30),
                      Ranged<&V::setSelDate, &V::SelDate>("SelDate", 0, 1)),
    [](const auto& info) { return dltest::CaseName(info.param.property, "Refuses", dltest::Signed(info.param.refused)); });

// ---- Year, Month, SelDate ----------------------------------------------------------------

TEST(CalendarMonth, MonthBringsTheSelectedDayIntoTheMonthSilently)
{
    // Year and month come before the day, since setSelDate checks against the month shown: 31
    // needs January in place first.
    VelCalendar cal;
    cal.setYear(2023);
    cal.setMonth(1);
    cal.setSelDate(31);
    QSignalSpy changed(&cal, &VelCalendar::PropertyChanged);
    // February 2023 has 28 days, so day 31 becomes 28. A single notice, for Month, is sent; a
    // listener that tracks the selection must read SelDate again when Month changes.
    cal.setMonth(2);
    EXPECT_EQ(cal.SelDate(), 28);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "Month");

    // A valid day stays.
    cal.setSelDate(15);
    cal.setMonth(3);
    EXPECT_EQ(cal.SelDate(), 15);
}

// After the year changes, the selection may lie outside the month: 29 February 2008 becomes day 29
// of a February with 28 days, and stays so until the month is set. Code that reads SelDate has to
// cope with this.
TEST(CalendarMonth, YearLeavesTheSelectedDayAlone)
{
    VelCalendar cal;
    cal.setYear(2008);
    cal.setMonth(2);
    cal.setSelDate(29);
    cal.setYear(2009);
    EXPECT_EQ(cal.SelDate(), 29);
    // The month setter then corrects it, even to the same month.
    cal.setMonth(2);
    EXPECT_EQ(cal.SelDate(), 28);
}

// A refused month must not touch the selection either: the value is tested before the day is
// fitted to the month.
TEST(CalendarMonth, RefusedMonthKeepsMonthAndSelection)
{
    VelCalendar cal;
    cal.setYear(2024);
    cal.setMonth(6);
    cal.setSelDate(30);
    EXPECT_EQ(ErrorOf([&] { cal.setMonth(0); }).Source, "VelLibrary.VelCalendar.Month");
    EXPECT_EQ(cal.Month(), 6);
    EXPECT_EQ(cal.SelDate(), 30);
}

TEST(CalendarMonth, AYearTheCalendarCannotDrawIsReported)
{
    VelCalendar cal;
    // Year has no range check of its own: the repaint fails.
    const VelError e = ErrorOf([&] { cal.setYear(-5); });
    // The number and the Source show that the error comes from the repaint and not from a range
    // check, which would give 380 and the property's name.
    EXPECT_EQ(e.Number, kFamilyError);
    EXPECT_EQ(e.Source, "VelLibrary.VelCalendar.rfAllPaint");
    EXPECT_EQ(e.Description, "VelCalendar Error(F1)");
    // The setter stores the year before it repaints, and the error does not undo that. The control
    // therefore keeps a year it cannot draw, and the valid month 3 below fails for the same
    // reason.
    EXPECT_EQ(cal.Year(), -5);
    // Inside a range-checked setter any failure is reported as 380.
    const VelError m = ErrorOf([&] { cal.setMonth(3); });
    EXPECT_EQ(m.Number, 380);
    EXPECT_EQ(m.Source, "VelLibrary.VelCalendar.Month");
    EXPECT_EQ(cal.GetDateScheduleNum(-5, 3, 1), 0) << "Get methods do not test the date";
}

// ---- notices and colours -----------------------------------------------------------

TEST(CalendarNotices, EverySetterNotifiesUnderItsOwnName)
{
    // Ten setters must give exactly ten notices in the order of the calls. The notice carries the
    // property's name, not the method's: setEnabledProperty reports Enabled.
    VelCalendar cal;
    QSignalSpy changed(&cal, &VelCalendar::PropertyChanged);
    cal.setBackColor2(RGBColor(1, 2, 3));
    cal.setDayHeightMargin(4);
    cal.setScheduleListTitleBackStyle(2);
    cal.setScheduleListFont(QFont("Serif"));
    cal.setSubTextFont(QFont("Serif"));
    cal.SetToolTipBodyText("body");
    cal.setEnabledProperty(false);
    cal.setYear(2020);
    cal.setDateTextHMargin(2);
    cal.setDateTextWMargin(3);
    const QStringList expected{"BackColor2",      "DayHeightMargin", "ScheduleListTitleBackStyle",
                               "ScheduleListFont", "SubTextFont",     "ToolTipBodyText",
                               "Enabled",          "Year",            "DateTextHMargin",
                               "DateTextWMargin"};
    // Stops here when the counts differ, since the loop indexes the spy by the expected length.
    ASSERT_EQ(changed.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(changed.at(i).at(0).toString(), expected[i]);
    EXPECT_FALSE(cal.isEnabled());
}

TEST(CalendarNotices, ListPropertiesDoNotRepaint)
{
    VelCalendar cal;
    // Compared relative to this count, because construction may already have painted. No event
    // loop runs between a setter and the next read, so the paint counted for BackColor1 happens
    // inside the setter.
    const int paints = cal.paintCount();
    cal.setScheduleListBackColor(RGBColor(1, 1, 1));
    cal.setScheduleListTextAlign(1);
    cal.setSubTextFont(QFont("Serif"));
    EXPECT_EQ(cal.paintCount(), paints);
    cal.setBackColor1(RGBColor(1, 1, 1));
    EXPECT_EQ(cal.paintCount(), paints + 1);
}

// BackColor1 and ScheduleListTitleColor read back as plain RGB, while the tooltip colours return
// the system value as given. Code that compares a colour with what it set must know which kind it
// has.
TEST(CalendarColours, SystemColoursAreTranslatedWhereTheTableSaysSo)
{
    VelCalendar cal;
    const qint32 system = SystemColor(kSysWindow);
    cal.setBackColor1(system);
    EXPECT_EQ(cal.BackColor1(), SystemColorRgb(kSysWindow));
    cal.setScheduleListTitleColor(system);
    EXPECT_EQ(cal.ScheduleListTitleColor(), SystemColorRgb(kSysWindow));
    cal.SetToolTipBackColor(system);
    EXPECT_EQ(cal.ToolTipBackColor(), system);
    cal.SetToolTipForeColor(system);
    EXPECT_EQ(cal.ToolTipForeColor(), system);
}

TEST(CalendarToolTip, MadeByATooltipPropertyAndDestroyedOnRequest)
{
    VelCalendar cal;
    cal.SetToolTipTitleText("title");
    ASSERT_NE(cal.toolTipWindow(), nullptr);
    EXPECT_EQ(cal.toolTipWindow()->settings().title, "title");
    // A second tooltip property must leave a window in place. Whether it is the same window is not
    // tested, so the pointer is fetched again instead of being kept.
    cal.SetToolTipOpacity(50);
    ASSERT_NE(cal.toolTipWindow(), nullptr);
    cal.DestroyTooltip();
    EXPECT_EQ(cal.toolTipWindow(), nullptr);
    cal.DestroyTooltip();  // nothing left to destroy
    EXPECT_EQ(cal.toolTipWindow(), nullptr);
}

// ---- stored settings ---------------------------------------------------------------

TEST(CalendarSettings, EveryKeyIsWrittenAndReadBackExactly)
{
    // The order matters: day 29 is accepted because February 2008 is shown, and the later change
    // of year leaves it beyond the month. A load that fitted the day to the month would return 28
    // and fail.
    VelCalendar cal;
    cal.setYear(2008);
    cal.setMonth(2);
    cal.setSelDate(29);
    cal.setYear(2009);  // the selection is now beyond the month, and is kept so
    cal.setDayText("A;B");
    cal.setDayTextLang(3);
    cal.setBackColor1(RGBColor(10, 20, 30));
    // A new control has opacity 100, so reading back 0 shows that a stored zero is applied and not
    // taken for a missing value.
    cal.SetToolTipOpacity(0);
    cal.setScheduleListTextHMargin(200);
    QFont serif("Serif");
    serif.setPointSize(12);
    serif.setItalic(true);
    cal.setDateTextFont(serif);
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    cal.SetMouseIcon(icon);

    PropertyBag bag;
    cal.WriteProperties(bag);
    // 60 properties and the two picture-size keys; no picture for BackPicture.
    EXPECT_EQ(bag.Count(), 61);
    EXPECT_FALSE(bag.Contains("BackPicture"));
    // The size keys are written even when there is no picture, so their presence does not mean
    // that BackPicture is there.
    EXPECT_TRUE(bag.Contains("BackPicture_Width"));
    EXPECT_EQ(bag.Read("Year").typeId(), QMetaType::Short);
    EXPECT_EQ(bag.Read("SelDate").typeId(), QMetaType::Short);
    EXPECT_EQ(bag.Read("BackColor1").typeId(), QMetaType::Int);

    // Through the text form, into a new control, and out again.
    PropertyBag text;
    // Going through JSON tests the form in which settings are stored as text, not just a copy from
    // bag to bag.
    ASSERT_TRUE(text.FromJson(bag.ToJson()));
    VelCalendar loaded;
    loaded.ReadProperties(text);
    EXPECT_EQ(loaded.Year(), 2009);
    EXPECT_EQ(loaded.Month(), 2);
    EXPECT_EQ(loaded.SelDate(), 29);
    EXPECT_EQ(loaded.DayText(), "A;B");
    EXPECT_EQ(loaded.ToolTipOpacity(), 0);
    EXPECT_EQ(loaded.ScheduleListTextHMargin(), 200);
    EXPECT_EQ(loaded.DateTextFont().family(), "Serif");
    EXPECT_TRUE(loaded.DateTextFont().italic());
    EXPECT_EQ(loaded.MouseIcon().size(), QSize(16, 16));
    EXPECT_EQ(loaded.windowTitle(), "VelCalendar");
    // This control had no tooltip setter called on it; ReadProperties alone creates the window.
    EXPECT_NE(loaded.toolTipWindow(), nullptr) << "loading makes the tooltip";

    PropertyBag again;
    loaded.WriteProperties(again);
    ASSERT_EQ(again.Count(), bag.Count());
    // The second bag is written by the loaded control, so a value that is lost or altered on
    // writing, in the text or on reading shows up here. Comparing as strings keeps the check
    // independent of the variant types.
    for (const QString& key : bag.Keys()) {
        if (key == "MouseIcon")
            continue;  // a picture compares by content only
        EXPECT_EQ(again.Read(key).toString(), bag.Read(key).toString()) << key.toStdString();
    }
}

// Loading does not go through the range checks of the setters: Month becomes 0, which setMonth
// refuses, and SelDate keeps 7 without a valid month. BuildDayGrid has no days for month 0.
TEST(CalendarSettings, KeysAreReadWithoutRegardToCaseAndMissingKeysGiveZero)
{
    PropertyBag bag;
    bag.Write("year", QVariant::fromValue<qint16>(2015));
    bag.Write("SELDATE", QVariant::fromValue<qint16>(7));
    bag.Write("enabled", true);
    bag.Write("bordercolor", RGBColor(0, 0, 255));
    VelCalendar cal;
    cal.ReadProperties(bag);
    EXPECT_EQ(cal.Year(), 2015);
    EXPECT_EQ(cal.SelDate(), 7);
    EXPECT_EQ(cal.BorderColor(), RGBColor(0, 0, 255));
    // Missing keys: zero values, not the defaults of a new control.
    EXPECT_EQ(cal.Month(), 0);
    EXPECT_EQ(cal.ToolTipOpacity(), 0);
    EXPECT_EQ(cal.DayHeightMargin(), 0);
    EXPECT_EQ(cal.SunDayColor(), 0);
    EXPECT_FALSE(cal.hasDayTextFont());
    EXPECT_FALSE(cal.ScheduleListDropShadow());
    // The stored value also reaches the widget's own enabled state. With an empty bag it is false,
    // so settings that lack Enabled give a disabled control.
    EXPECT_TRUE(cal.isEnabled());

    PropertyBag none;
    VelCalendar off;
    off.ReadProperties(none);
    EXPECT_FALSE(off.isEnabled());
    PropertyBag out;
    off.WriteProperties(out);
    // No font and no picture to write; every other key is there.
    EXPECT_EQ(out.Count(), 62 - 6);
}

// ---- creation by class name ----------------------------------------------------------

TEST(CalendarRegistry, CreatedByItsClassNameWithOrWithoutSettings)
{
    ControlRegistry& registry = ControlRegistry::instance();
    ASSERT_TRUE(registry.isRegistered("VelLibrary_VelCalendar.VelCalendar"));

    // As their parent, the window owns both controls made below and deletes them when it goes out
    // of scope, so the test deletes neither.
    QWidget window;
    PropertyBag bag;
    bag.Write("Year", QVariant::fromValue<qint16>(2010));
    bag.Write("Month", QVariant::fromValue<qint16>(5));
    bag.Write("SelDate", QVariant::fromValue<qint16>(31));
    QWidget* made = registry.create("VelLibrary_VelCalendar.VelCalendar", &window, &bag);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentWidget(), &window);
    auto* cal = qobject_cast<VelCalendar*>(made);
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->SelDate(), 31);
    // Reads through the meta-object by name, as a host does that knows just the class name of the
    // control.
    EXPECT_EQ(made->property("Month").toInt(), 5);

    // Without a bag the control keeps its own defaults, here a margin of 6. That differs from
    // passing an empty bag, where missing keys are read as zero.
    QWidget* fresh = registry.create("VelLibrary_VelCalendar.VelCalendar", &window);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->property("DayHeightMargin").toInt(), 6);
}

}  // namespace
