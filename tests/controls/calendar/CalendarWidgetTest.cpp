// The drawn month, the size snapping, the per-date methods as the window
// shows them, and mouse and key input.

#include "CalendarTestSupport.h"

#include "PropertyBag.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include "CaseName.h"

using namespace vel;
using caltest::CountColour;
using caltest::CountNear;
using caltest::ErrorOf;
using caltest::Rgb;
using caltest::ShownCalendar;

namespace {

// May 2010 starts on a Saturday: 1 is (6, 1), 8 is (6, 2), 9 is (0, 3), 12
// is (3, 3), 13 (4, 3), 15 (6, 3), 19 (3, 4), 20 (4, 4), 31 (1, 6).

// The part of a cell where the number is drawn (left top) and a point deep in
// the opposite corner, clear of the number and the bevel.
QRect NumberArea(const QRect& cell)
{
    // With 42-pixel cells this is 28 columns starting one pixel in, so the grid line at the left
    // and top is never counted as part of a number.
    return QRect(cell.left() + 1, cell.top() + 1, cell.width() * 2 / 3, cell.height() * 2 / 3);
}
QPoint FarCorner(const QRect& cell)
{
    // QRect's right() and bottom() are the last pixels inside the cell, so this point lies four
    // pixels in from them and shows the plain cell colour.
    return QPoint(cell.right() - 4, cell.bottom() - 4);
}

// ---- size ------------------------------------------------------------------------

TEST_F(ShownCalendar, SizeSnapsToWholeCellsPlusTheOutline)
{
    // The header height depends on the font of the machine, so the sizes below are written
    // relative to hh. It must exceed 6, the margin put back further down, for any text height to
    // be left.
    const int hh = cal->headerHeight();
    ASSERT_GT(hh, 6);
    // The weekday row is the weekday text's height plus DayHeightMargin.
    cal->setDayHeightMargin(10);
    // The margin goes from 6 to 10, and the header grows by exactly those 4 pixels.
    EXPECT_EQ(cal->headerHeight(), hh + 4);
    cal->setDayHeightMargin(6);
    ASSERT_EQ(cal->headerHeight(), hh);
    // Seven columns of 42 pixels make 294, and one more pixel closes the outline on the right.
    EXPECT_EQ(cal->width(), 295);
    // Six equal rows and one outline pixel below the header leave a remainder of 1, whatever the
    // row height is.
    EXPECT_EQ((cal->height() - hh) % 6, 1);
    EXPECT_EQ(cal->cellWidth(), 42);
    EXPECT_EQ(cal->cellHeight(), (cal->height() - hh - 1) / 6);

    // The width becomes 294 / 7 = 42 per cell, then 7 * 42 + 1 = 295. The height below the header
    // becomes 180 / 6 = 30 per row, then 181.
    cal->resize(294, hh + 6 * 30);
    EXPECT_EQ(cal->size(), QSize(295, hh + 181));
    EXPECT_EQ(cal->cellHeight(), 30);
    // A size that already fits must come back unchanged. Otherwise every resize would make the
    // control creep by a pixel.
    cal->resize(295, hh + 181);
    EXPECT_EQ(cal->size(), QSize(295, hh + 181));
    cal->resize(20, hh - 5);  // no room at all: one pixel past the header
    // 20 / 7 gives cells of 2 pixels and a width of 2 * 7 + 1 = 15. The rows have no height left,
    // so just the outline pixel stays below the header.
    EXPECT_EQ(cal->size(), QSize(15, hh + 1));
    // The composed image has to follow the snapped size, even when the cells have no height.
    EXPECT_EQ(cal->memoryImage().size(), cal->size());
}

// With the picture style the picture's size replaces the control's own, but it still passes
// through the cell snapping, so the result can be slightly smaller than the picture.
TEST_F(ShownCalendar, PictureBackgroundTakesThePictureSize)
{
    QPixmap picture(100, 80);
    picture.fill(QColor(0, 128, 0));
    cal->setBackPicture(picture);
    EXPECT_EQ(cal->width(), 295) << "the picture counts only with the picture style";
    cal->setBackStyle(3);
    const int hh = cal->headerHeight();
    // 100 / 7 = 14 gives 14 * 7 + 1 = 99, and 80 / 6 = 13 gives 13 * 6 + 1 = 79. The picture's
    // height counts for the rows alone, with the header added on top.
    EXPECT_EQ(cal->size(), QSize(99, hh + 79));
    const QImage image = shown();
    // The picture lies under the header, from its top-left corner (an empty
    // cell shows it).
    EXPECT_EQ(image.pixelColor(FarCorner(cal->cellRect(2, 1))), QColor(0, 128, 0));
    // No picture leaves the picture's size as it was.
    cal->setBackPicture(QPixmap());
    PropertyBag bag;
    cal->WriteProperties(bag);
    // The stored width is the picture's own 100, not the 99 the control snapped to.
    EXPECT_EQ(bag.Read("BackPicture_Width").toInt(), 100);
    EXPECT_EQ(bag.Read("BackPicture_Height").toInt(), 80);
}

// ---- the drawn month -------------------------------------------------------------

TEST_F(ShownCalendar, DrawsSelectionMarksAndDayColoursAtTheirCells)
{
    // The holiday and the schedule are on different days so that the number's colour and the
    // cell's colour can be checked apart from each other.
    ASSERT_TRUE(cal->AddHoliDay(2010, 5, 19));
    ASSERT_TRUE(cal->AddSchedule(2010, 5, 20, 0, "1"));
    const QImage image = shown();
    // QImage treats images of different formats as unequal, so the composed image is converted
    // before the comparison.
    EXPECT_EQ(image, cal->memoryImage().toImage().convertToFormat(QImage::Format_RGB32))
        << "the window shows the composed image as it is";

    const QColor white(255, 255, 255);
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor black(0, 0, 0);

    // Selected 12th (Wednesday): the selection colour; a schedule's colour on the 20th.
    EXPECT_EQ(image.pixelColor(FarCorner(cal->cellRect(3, 3))), Rgb(cal->SelColor1()));
    EXPECT_EQ(image.pixelColor(FarCorner(cal->cellRect(4, 4))), Rgb(cal->ScheduleColor()));
    // Cells without a day stay as the background drew them.
    EXPECT_EQ(image.pixelColor(cal->cellRect(2, 6).center()), white);
    // Leaving out the one-pixel border removes the grid lines. What remains, 40 columns for a
    // 42-pixel cell, must be white to the last pixel, so not even a stray piece of a number may be
    // there.
    EXPECT_EQ(CountColour(image, cal->cellRect(0, 1).adjusted(1, 1, -1, -1), white),
              (cal->cellWidth() - 2) * (cal->cellHeight() - 2));
    // Grid lines in the border colour, through the header too.
    EXPECT_EQ(image.pixelColor(cal->cellWidth() * 2, centre(2, 2).y()), black);
    // x = 84 is the grid line where column 2 begins. The pixel row in the middle of the header
    // shows that the line runs through it.
    EXPECT_EQ(image.pixelColor(cal->cellWidth() * 2, cal->headerHeight() / 2), black);
    EXPECT_EQ(image.pixelColor(centre(2, 2).x(), cal->headerHeight()), black);

    // The number of coloured pixels in a digit changes with the font, so a case just says whether
    // there are some or none.
    struct NumberCase {
        int column, row;
        const char* what;
        int reds, blues;  // -1: some; 0: none
    };
    // The 19th is an ordinary Wednesday that is red solely because it was added as a holiday. The
    // 13th is the counterexample with neither colour.
    for (const NumberCase c : {NumberCase{0, 3, "Sunday 9", -1, 0}, NumberCase{6, 2, "Saturday 8", 0, -1},
                               NumberCase{3, 4, "holiday Wednesday 19", -1, 0},
                               NumberCase{4, 3, "Thursday 13", 0, 0}}) {
        const QRect area = NumberArea(cal->cellRect(c.column, c.row));
        const int reds = CountNear(image, area, red);
        const int blues = CountNear(image, area, blue);
        if (c.reds < 0) EXPECT_GT(reds, 0) << c.what; else EXPECT_EQ(reds, 0) << c.what;
        if (c.blues < 0) EXPECT_GT(blues, 0) << c.what; else EXPECT_EQ(blues, 0) << c.what;
    }
    // Finding no red and no blue on the 13th would also be true of a missing number, so its black
    // digits are looked for as well.
    EXPECT_GT(CountNear(image, NumberArea(cal->cellRect(4, 3)), black), 0);
    // The header's Wednesday name keeps the weekday text colour.
    EXPECT_EQ(CountNear(image, cal->cellRect(3, 0), red), 0);
    // The missing red above says something only if the name is really drawn, which its white
    // pixels prove.
    EXPECT_GT(CountColour(image, cal->cellRect(3, 0), white), 0);
    // The weekday row (a bevelled gradient) shades its right edge with the
    // border colour blended halfway towards its second colour: 0 -> 128 gives 64.
    EXPECT_EQ(image.pixelColor(cal->cellWidth() - 1, cal->headerHeight() / 2), QColor(64, 64, 64));
    // The selected 12th's bevel shades its bottom with the schedule list's
    // border colour blended halfway towards SelColor1: 64 -> 224 gives 143.
    const QRect selected = cal->cellRect(3, 3);
    EXPECT_EQ(image.pixelColor(selected.left() + 3, selected.bottom()), QColor(143, 143, 143));
}

// A day's number is a blank and its digits: the digit stands one blank's
// width right of the cell's left edge.
TEST_F(ShownCalendar, DayNumbersStandOneBlankIntoTheirCell)
{
    // The reference digit must use the very font the calendar resolves for its numbers, or the two
    // left edges could not be compared.
    const QFont font = FontForProperty(cal->DateTextFont(), cal);
    QImage alone(60, 40, QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        // The inner block ends the painter's life before the image is read.
        QPainter p(&alone);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 60, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, "7");
    }
    // The scan goes column by column from the left, so the first dark pixel found gives the
    // leftmost x of the text. Pixels lighter than half do not count, which skips faint smoothed
    // edges. An area without text gives -1.
    const auto firstInk = [](const QImage& image, const QRect& area) {
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (image.pixelColor(x, y).lightness() < 128)
                    return x;
        return -1;
    };
    const QRect cell = cal->cellRect(5, 2);  // Friday the 7th
    // Drawn at x = 0, the digit still leaves a small gap of its own on the left. That gap is
    // measured here so it can be added to the expected place.
    const int bearing = firstInk(alone, alone.rect());
    ASSERT_GE(bearing, 0);
    // The blank's advance is not a whole number of pixels: one pixel either way.
    const int blank = QFontMetrics(font).horizontalAdvance(' ');
    // The comparison below allows one pixel of error. A blank of at least 3 pixels keeps a number
    // drawn without its blank from passing.
    ASSERT_GE(blank, 3);
    // The expected distance is the one-pixel inset, the blank and the digit's own gap. With a
    // blank of 4 and a gap of 1 that is 6, and 5 to 7 pass.
    EXPECT_NEAR(firstInk(shown(), NumberArea(cell)) - cell.left(), 1 + blank + bearing, 1);
}

// The 12th is both selected and scheduled here. The selection has to win while it lasts, and the
// mark has to survive beneath it and reappear when the selection moves or goes.
TEST_F(ShownCalendar, SelectionCoversTheScheduleMarkAndFollowsItsStyle)
{
    ASSERT_TRUE(cal->AddSchedule(2010, 5, 12, 0, "1"));
    EXPECT_EQ(shown().pixelColor(FarCorner(cal->cellRect(3, 3))), Rgb(cal->SelColor1()));
    // A day the program selects shows selected at once; the 12th shows its mark again.
    cal->setSelDate(20);
    EXPECT_EQ(shown().pixelColor(FarCorner(cal->cellRect(4, 4))), Rgb(cal->SelColor1()));
    EXPECT_EQ(shown().pixelColor(FarCorner(cal->cellRect(3, 3))), Rgb(cal->ScheduleColor()));
    cal->setSelDate(12);

    // A vertical gradient from SelColor1 at the top to SelColor2 at the bottom.
    cal->setSelColor1(RGBColor(0, 0, 200));
    cal->setSelColor2(RGBColor(200, 0, 0));
    cal->setSelColorStyle(2);
    const QRect cell = cal->cellRect(3, 3);
    QImage image = shown();
    // Both samples are taken near the right edge, clear of the number. They lie close to the ends
    // of the gradient but not on them, so the limits are loose: in a 30-pixel cell, two rows down
    // still leaves a blue of about 187 out of 200.
    const QColor high = image.pixelColor(cell.right() - 3, cell.top() + 2);
    const QColor low = image.pixelColor(cell.right() - 3, cell.bottom() - 1);
    EXPECT_GT(high.blue(), 150);
    EXPECT_LT(high.red(), 50);
    EXPECT_GT(low.red(), 150);
    EXPECT_LT(low.blue(), 50);

    // Without a selected day no effect is drawn anywhere.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre(0, 1)), QPointF(cal->mapToGlobal(centre(0, 1))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A press on an empty cell clears the selection but does not repaint by itself, so the setter
    // below is needed before the image can show the change.
    QApplication::sendEvent(cal, &press);
    ASSERT_EQ(cal->SelDate(), 0);
    cal->setBackColor1(RGBColor(255, 255, 255));  // any repaint
    image = shown();
    // The schedule colour is back in the cell, so neither the gradient nor the cleared selection
    // touched the stored mark.
    EXPECT_EQ(image.pixelColor(FarCorner(cell)), Rgb(cal->ScheduleColor()));
}

// Names are drawn in pure white on the header, so counting white pixels in a header cell tells
// whether it has a name, without tying the test to a font's exact shapes.
TEST_F(ShownCalendar, WeekdayNamesFollowTheLanguage)
{
    const QColor white(255, 255, 255);
    cal->setDayTextLang(1);  // Korean
    QImage image = shown();
    for (int c = 0; c < 7; ++c)
        EXPECT_GT(CountColour(image, cal->cellRect(c, 0), white), 0) << "column " << c;

    // Language 3 takes the names from DayText, split at the semicolons. Two names fill columns 0
    // and 1, and the columns without a name stay blank instead of falling back to another
    // language.
    cal->setDayTextLang(3);
    cal->setDayText("Sun;Mon");
    image = shown();
    EXPECT_GT(CountColour(image, cal->cellRect(0, 0), white), 0);
    EXPECT_GT(CountColour(image, cal->cellRect(1, 0), white), 0);
    for (int c = 2; c < 7; ++c)
        EXPECT_EQ(CountColour(image, cal->cellRect(c, 0), white), 0) << "column " << c;
}

TEST_F(ShownCalendar, SubTextsGoToTheCornerOppositeTheNumber)
{
    // This green is used by none of the numbers, so pixels near it can come from the sub-text
    // alone.
    const QColor green(0, 160, 0);
    cal->setSubTextColor(RGBColor(0, 160, 0));
    ASSERT_TRUE(cal->AddSubText(2010, 5, 13, "xx"));
    // It has the same day number as the May entry, so a search by day without the month would
    // confuse the two in this cell.
    ASSERT_TRUE(cal->AddSubText(2010, 6, 13, "yy"));  // another month: not drawn
    const QRect cell = cal->cellRect(4, 3);
    const QRect lowerRight(cell.center(), cell.bottomRight());
    // Moving the corner up and left by one keeps the two quarters from sharing the centre pixel.
    const QRect upperLeft(cell.topLeft(), cell.center() - QPoint(1, 1));
    QImage image = shown();
    EXPECT_GT(CountNear(image, lowerRight, green), 0);
    EXPECT_EQ(CountNear(image, upperLeft, green), 0);

    cal->setDateTextPos(4);  // centred numbers: no sub-texts at all
    image = shown();
    EXPECT_EQ(CountNear(image, cell, green), 0);

    // The position goes back first, because with centred numbers the last check would pass even if
    // the removal had failed.
    cal->setDateTextPos(0);
    ASSERT_TRUE(cal->RemoveSubText(2010, 5, 13));
    EXPECT_EQ(CountNear(shown(), cell, green), 0);
}

// The cell (0, 6) holds a day in both months, the 30th in May and the 31st in January, so its
// colour depends on the date behind it and not on whether the cell is empty.
TEST_F(ShownCalendar, MarksOfAnotherMonthAreDrawnWhenItIsShown)
{
    ASSERT_TRUE(cal->AddSchedule(2010, 1, 31, 0, "1"));  // a Sunday: (0, 6) in January 2010
    ASSERT_TRUE(cal->AddSchedule(2011, 1, 31, 0, "1"));  // the same day a year later
    EXPECT_EQ(shown().pixelColor(FarCorner(cal->cellRect(0, 6))), QColor(255, 255, 255));
    cal->setMonth(1);
    EXPECT_EQ(shown().pixelColor(FarCorner(cal->cellRect(0, 6))), Rgb(cal->ScheduleColor()));
    // Just the 2011 entry is left now. A white cell therefore proves that the year is compared
    // along with the month and the day.
    ASSERT_TRUE(cal->RemoveSchedule(2010, 1, 31, 0));
    EXPECT_EQ(shown().pixelColor(FarCorner(cal->cellRect(0, 6))), QColor(255, 255, 255))
        << "the mark of January 2011 is not drawn in January 2010";
}

// ---- methods and their repaints --------------------------------------------------

TEST_F(ShownCalendar, ChangesRepaintAndNonChangesDoNot)
{
    // The result and the repaint are separate expectations, because a call can succeed without
    // changing anything. The clearing methods return nothing, so their steps supply a true of
    // their own.
    struct Step {
        const char* what;
        std::function<bool()> call;
        bool result;
        int repaints;
    };
    // The steps share one calendar and depend on their order: "holiday again" needs the holiday
    // before it, and "remove" needs the entry from "add 0". Index 5 is refused while index 0 is
    // the only one stored. Clearing repaints even if there was nothing to clear.
    const std::vector<Step> steps{
        {"add 0", [&] { return cal->AddSchedule(2010, 5, 20, 0, "1"); }, true, 1},
        {"add 5", [&] { return cal->AddSchedule(2010, 5, 20, 5, "1"); }, false, 0},
        {"add invalid", [&] { return cal->AddSchedule(2009, 2, 29, 0, "1"); }, false, 0},
        {"holiday", [&] { return cal->AddHoliDay(2010, 5, 5); }, true, 1},
        {"holiday again", [&] { return cal->AddHoliDay(2010, 5, 5); }, true, 0},
        {"remove missing", [&] { return cal->RemoveSchedule(2010, 5, 21, 0); }, false, 0},
        {"remove", [&] { return cal->RemoveSchedule(2010, 5, 20, 0); }, true, 1},
        {"clear empty", [&] { cal->ClearSchedule(); return true; }, true, 1},
        {"clear holidays", [&] { cal->ClearHoliDay(); return true; }, true, 1},
        {"clear sub-texts", [&] { cal->ClearSubText(); return true; }, true, 1},
    };
    for (const Step& s : steps) {
        // Counting from just before the call keeps the earlier steps' repaints out of the result.
        const int before = cal->paintCount();
        EXPECT_EQ(s.call(), s.result) << s.what;
        EXPECT_EQ(cal->paintCount() - before, s.repaints) << s.what;
    }
    EXPECT_TRUE(cal->marks().holidays().empty());
}

// The error starts in the repaint but reaches the host under the name of the method it called,
// with the family's number and that method's description.
TEST_F(ShownCalendar, AFailedRepaintInsideAMethodKeepsWhatWasStored)
{
    FailNextProcedure("VelLibrary.VelCalendar.rfAllPaint");
    const VelError e = ErrorOf([&] { cal->AddSchedule(2010, 5, 20, 0, "1"); });
    EXPECT_EQ(e.Number, kFamilyError);
    EXPECT_EQ(e.Source, "VelLibrary.VelCalendar.AddSchedule");
    EXPECT_EQ(e.Description, "VelCalendar Error(M2)");
    // The entry is stored before the repaint and is not taken back when that fails. A host that
    // simply repeats the call would add a second entry.
    EXPECT_EQ(cal->GetDateScheduleNum(2010, 5, 20), 1);

    // A year the calendar cannot hold is reported as an error, unlike the impossible day in the
    // step list above, which just returns false.
    const VelError year = ErrorOf([&] { cal->AddHoliDay(-2, 1, 1); });
    EXPECT_EQ(year.Description, "VelCalendar Error(M1)");
}

// Positions without a day, including the weekday row, answer 0. That keeps 0 free to mean "no
// date", while a position beyond the grid is an error.
TEST_F(ShownCalendar, GetPosDateReadsTheShownGrid)
{
    EXPECT_EQ(cal->GetDateNum(), 31);
    EXPECT_EQ(cal->GetPosDate(0, 0), 0);
    EXPECT_EQ(cal->GetPosDate(6, 1), 1);
    EXPECT_EQ(cal->GetPosDate(1, 6), 31);
    EXPECT_EQ(cal->GetPosDate(2, 6), 0);
    // Columns and rows both run from 0 to 6, so each pair goes just one step too far in one
    // direction.
    for (const auto& [x, y] : {std::pair{7, 1}, std::pair{0, 7}}) {
        const VelError e = ErrorOf([&] { cal->GetPosDate(static_cast<uchar>(x), static_cast<uchar>(y)); });
        EXPECT_EQ(e.Number, kFamilyError);
        EXPECT_EQ(e.Source, "VelLibrary.VelCalendar.GetPosDate");
        EXPECT_EQ(e.Description, "VelCalendar Error(M9)");
    }
}

// ---- mouse -------------------------------------------------------------------------

void Send(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button)
{
    // Qt reports the buttons still down after the event. A press therefore includes its own
    // button, while a release, and a move with nothing held, include none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::MouseButtons() : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, Qt::NoModifier);
    // The event is delivered at once and straight to the widget, with no test of which window lies
    // under the point. That is what lets later tests send points outside the control.
    QApplication::sendEvent(w, &e);
}

// The events are the expected log in order. Each mouse entry reads as the button (1 left, 2
// right), the column and the row. The selected day is the one expected after the click.
struct ClickCase {
    const char* what;
    int column;
    int row;
    Qt::MouseButton button;
    int selDate;
    bool repaint;
    QStringList events;
};

// GoogleTest finds this through the type's namespace and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << c.what;
}

class CalendarClick : public ShownCalendar, public ::testing::WithParamInterface<ClickCase> {};

// The selection must be stored before Click is raised, since a host reads it in its handler. The
// value seen inside the handler is therefore compared as well as the final one.
TEST_P(CalendarClick, SelectsAndReportsInOrder)
{
    const ClickCase& c = GetParam();
    // -1 is no possible selection, so a Click that never arrives also fails the comparison.
    int seenInClick = -1;
    QObject::connect(cal, &VelCalendar::Click, cal, [&] { seenInClick = cal->SelDate(); });
    QSignalSpy down(cal, &VelCalendar::MousePositionDown);
    const int paints = cal->paintCount();

    QTest::mouseClick(cal, c.button, Qt::NoModifier, centre(c.column, c.row));

    EXPECT_EQ(cal->SelDate(), c.selDate);
    EXPECT_EQ(seenInClick, c.selDate) << "the host reads SelDate in its click handler";
    EXPECT_EQ(cal->paintCount() - paints, c.repaint ? 1 : 0);
    EXPECT_EQ(log.events, c.events);
    // The arguments below are read from the first recorded signal, so the test stops here if there
    // is none.
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(1).value<uchar>(), c.column);
    EXPECT_EQ(down.at(0).at(2).value<uchar>(), c.row);
}

// The 12th is selected at the start. A left click on a day moves the selection and repaints, while
// a left click on an empty cell or the header sets it to 0 without a repaint. The right button
// leaves the 12th alone. The click is reported in all of these cases.
INSTANTIATE_TEST_SUITE_P(
    Cells, CalendarClick,
    ::testing::Values(
        ClickCase{"the 15th", 6, 3, Qt::LeftButton, 15, true, {"down 1 6 3", "up 1 6 3", "click"}},
        ClickCase{"empty first-week cell", 0, 1, Qt::LeftButton, 0, false, {"down 1 0 1", "up 1 0 1", "click"}},
        ClickCase{"empty last-week cell", 5, 6, Qt::LeftButton, 0, false, {"down 1 5 6", "up 1 5 6", "click"}},
        ClickCase{"weekday header", 2, 0, Qt::LeftButton, 0, false, {"down 1 2 0", "up 1 2 0", "click"}},
        ClickCase{"right button on the 20th", 4, 4, Qt::RightButton, 12, false,
                  {"down 2 4 4", "up 2 4 4", "click"}}),
    [](const auto& info) { return dltest::CaseName(info.param.what); });

TEST_F(ShownCalendar, APressOnAnEmptyCellLeavesNoSelectionUntilTheMonthIsSet)
{
    QTest::mouseClick(cal, Qt::LeftButton, Qt::NoModifier, centre(2, 6));
    ASSERT_EQ(cal->SelDate(), 0);
    cal->setMonth(5);  // the same month: the selection becomes its last day
    EXPECT_EQ(cal->SelDate(), 31);
    // The 31st shows the selection colour, so setting the month repaints even when the number
    // stays the same.
    EXPECT_EQ(shown().pixelColor(FarCorner(cal->cellRect(1, 6))), Rgb(cal->SelColor1()));
}

// Moves over the weekday row and over empty cells are reported too. What counts is being inside
// the seven by seven grid, not being on a day.
TEST_F(ShownCalendar, MovesReportTheCellUnderThePointer)
{
    Send(cal, QEvent::MouseMove, centre(3, 0), Qt::NoButton);
    Send(cal, QEvent::MouseMove, centre(5, 6), Qt::NoButton);
    // The last pixel column and row lie beyond the seventh cell: nothing.
    Send(cal, QEvent::MouseMove, QPoint(cal->width() - 1, centre(1, 1).y()), Qt::NoButton);
    // With 42-pixel cells the last column is x = 294, and 294 / 42 gives 7, one past the last
    // column. The last pixel row goes one past row 6 in the same way.
    Send(cal, QEvent::MouseMove, QPoint(centre(1, 1).x(), cal->height() - 1), Qt::NoButton);
    EXPECT_EQ(log.events, QStringList({"move 3 0", "move 5 6"}));
}

// The selection is made by the press, so the 3rd stays selected although the release misses the
// control. 255 stands for "no cell" in both coordinates.
TEST_F(ShownCalendar, ReleaseOutsideReports255AndNoClick)
{
    Send(cal, QEvent::MouseButtonPress, centre(1, 2), Qt::LeftButton);
    Send(cal, QEvent::MouseButtonRelease, QPoint(-10, 5), Qt::LeftButton);
    EXPECT_EQ(log.events, QStringList({"down 1 1 2", "up 1 255 255"}));
    EXPECT_EQ(cal->SelDate(), 3);
}

// Qt sends the second press of a double click as a double-click event, so "down" appears once. The
// second release still reports "up" but must not raise another click.
TEST_F(ShownCalendar, DoubleClickReportsOnceAndClosesTheList)
{
    cal->ScheduleListOpen(2010, 5, 20, "title");
    // Without a list open here, the check at the end would pass whatever the double click did.
    ASSERT_NE(cal->scheduleListWindow(), nullptr);
    Send(cal, QEvent::MouseButtonPress, centre(4, 3), Qt::LeftButton);
    Send(cal, QEvent::MouseButtonRelease, centre(4, 3), Qt::LeftButton);
    Send(cal, QEvent::MouseButtonDblClick, centre(4, 3), Qt::LeftButton);
    Send(cal, QEvent::MouseButtonRelease, centre(4, 3), Qt::LeftButton);
    EXPECT_EQ(log.events, QStringList({"down 1 4 3", "up 1 4 3", "click", "dbclick", "up 1 4 3"}));
    EXPECT_EQ(cal->scheduleListWindow(), nullptr);
    EXPECT_EQ(cal->SelDate(), 13);
}

// ---- keys ---------------------------------------------------------------------------

struct KeyCase {
    const char* what;
    // A function, not a key code, lets a case use QTest's different ways of typing, with or
    // without modifiers.
    std::function<void(QWidget*)> type;
    QStringList events;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.what;
}

class CalendarKeys : public ShownCalendar, public ::testing::WithParamInterface<KeyCase> {};

// The control passes keys on to the host and acts on none of them: even the Right arrow leaves the
// selected day, the month and the picture as they were.
TEST_P(CalendarKeys, RaiseTheKeyEventsAndChangeNothing)
{
    const KeyCase& c = GetParam();
    const int paints = cal->paintCount();
    // QTest presses and releases a modifier as a key of its own around the main key, hence the 16
    // and 17 entries. Keys that produce no character, such as Right and F5, raise no keypress, and
    // the keypress of a letter carries its actual case, 97 or 65.
    c.type(cal);
    EXPECT_EQ(log.events, c.events) << c.what;
    EXPECT_EQ(cal->SelDate(), 12);
    EXPECT_EQ(cal->Month(), 5);
    EXPECT_EQ(cal->paintCount(), paints);
}

// Key codes and shift bits as the host expects them: letters and digits by
// their capital character, Enter 13, Right 39, F5 116, Shift 16, Ctrl 17;
// Shift 1, Ctrl 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, CalendarKeys,
    ::testing::Values(
        KeyCase{"a", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); },
                {"keydown 65 0", "keypress 97", "keyup 65 0"}},
        KeyCase{"Shift+A", [](QWidget* w) { QTest::keyClick(w, 'A', Qt::ShiftModifier); },
                {"keydown 16 1", "keydown 65 1", "keypress 65", "keyup 65 1", "keyup 16 0"}},
        KeyCase{"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); },
                {"keydown 13 0", "keypress 13", "keyup 13 0"}},
        KeyCase{"Right", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Right); },
                {"keydown 39 0", "keyup 39 0"}},
        KeyCase{"Ctrl+F5", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F5, Qt::ControlModifier); },
                {"keydown 17 2", "keydown 116 2", "keyup 116 2", "keyup 17 0"}}),
    [](const auto& info) { return dltest::CaseName(info.param.what); });

// ---- the schedule list ----------------------------------------------------------------

class ScheduleList : public ShownCalendar {
protected:
    // The pointer belongs to the whole desktop and keeps its place from one test to the next, and
    // the list opens where it stands. Each test therefore starts from the same spot.
    void SetUp() override
    {
        ShownCalendar::SetUp();
        QCursor::setPos(700, 600);  // clear of the calendar
    }
    // Height of one row of the list: the font's text height plus the margin.
    int rowHeight() const
    {
        // Measuring needs a painter on some device, and one pixel is enough because nothing is
        // drawn.
        QPixmap probe(1, 1);
        QPainter dc(&probe);
        const QFont f = cal->ScheduleListFont();
        SelectFont(dc, f.family(), f.pointSize(), f.italic(), f.strikeOut(), f.underline(), f.bold());
        return GetTextHeight(dc, "x") + cal->ScheduleListTextHMargin();
    }
    // The font goes through the same selection and measuring helpers as in the row height, so both
    // sizes rest on one basis.
    int textWidth(const QString& text) const
    {
        QPixmap probe(1, 1);
        QPainter dc(&probe);
        const QFont f = cal->ScheduleListFont();
        SelectFont(dc, f.family(), f.pointSize(), f.italic(), f.strikeOut(), f.underline(), f.bold());
        return GetTextWidth(dc, text);
    }
};

TEST_F(ScheduleList, OpensAtThePointerWithoutTakingTheFocus)
{
    ASSERT_TRUE(cal->AddSchedule(2010, 5, 20, 0, "회의"));
    ASSERT_TRUE(cal->AddSchedule(2010, 5, 20, 1, "점심 약속이 길다"));
    cal->setFocus();
    // The focus has to be on the calendar beforehand, or keeping it would prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), cal);
    QCursor::setPos(400, 300);
    // The position is read back because the platform may not place the pointer exactly where it
    // was asked to.
    const QPoint pointer = QCursor::pos();

    cal->ScheduleListOpen(2010, 5, 20, "5월 20일");
    QWidget* list = cal->scheduleListWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(list->isWindow());
    EXPECT_TRUE(list->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(list->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(list->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // Focus and activation can change later through queued events, so these are handled before the
    // checks.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), cal);
    EXPECT_NE(QApplication::activeWindow(), list);
    EXPECT_EQ(list->pos(), pointer);

    const int r = rowHeight();
    // The widest text sets the width, whether it is the title or a row, with 12 pixels added
    // around it.
    const int w = std::max(textWidth("5월 20일"), textWidth("점심 약속이 길다")) + 8 + 4;
    // The title and two schedules make three rows, and one pixel closes the outline.
    EXPECT_EQ(list->size(), QSize(w, 3 * r + 1));

    const QImage image = list->grab().toImage();
    // The first row has the short text, so this point near its right end is clear of letters, and
    // y = r + 3 is below the line at r.
    EXPECT_EQ(image.pixelColor(w - 5, r + 3), QColor(255, 255, 192)) << "body colour";
    EXPECT_EQ(image.pixelColor(0, 0), QColor(64, 64, 64)) << "outline";
    EXPECT_EQ(image.pixelColor(w / 2, r), QColor(64, 64, 64)) << "line above the first row";
    EXPECT_EQ(image.pixelColor(w / 2, 2 * r), QColor(64, 64, 64)) << "line above the second row";
}

TEST_F(ScheduleList, RowsFollowTheIndexesAndATitleOnlyListHasNoBody)
{
    const int r = rowHeight();
    cal->ScheduleListOpen(2010, 5, 21, "empty");
    ASSERT_NE(cal->scheduleListWindow(), nullptr);
    // A date without schedules still opens a list, one title row high and as wide as the title
    // plus the same 12 pixels.
    EXPECT_EQ(cal->scheduleListWindow()->size(), QSize(textWidth("empty") + 12, r + 1));

    ASSERT_TRUE(cal->AddSchedule(2010, 5, 22, 0, "a"));
    ASSERT_TRUE(cal->AddSchedule(2010, 5, 22, 1, "b"));
    ASSERT_TRUE(cal->AddSchedule(2010, 5, 22, 2, "c"));
    ASSERT_TRUE(cal->RemoveSchedule(2010, 5, 22, 1));
    // A QPointer becomes null when its widget is destroyed, so it shows that the old window is
    // really gone and not merely hidden.
    QPointer<QWidget> first = cal->scheduleListWindow();
    cal->ScheduleListOpen(2010, 5, 22, "t");  // indexes 0 and 2: three rows
    EXPECT_TRUE(first.isNull()) << "opening again replaces the list";
    ASSERT_NE(cal->scheduleListWindow(), nullptr);
    // The highest index sets the number of rows, not the count of entries: index 2 gives three
    // rows, and the title makes four.
    EXPECT_EQ(cal->scheduleListWindow()->height(), 4 * r + 1);
    // Row v shows the schedule of index v - 1: "a", nothing, "c".
    const QImage list = cal->scheduleListWindow()->grab().toImage();
    // This counts the dark pixels between a row's lines and inside the outline. The body colour
    // has a lightness of about 223, so the limit of 170 picks out text and leaves the background.
    const auto textIn = [&](int row) {
        int n = 0;
        for (int y = row * r + 2; y < (row + 1) * r - 2; ++y)
            for (int x = 3; x < list.width() - 3; ++x)
                if (list.pixelColor(x, y).lightness() < 170)
                    ++n;
        return n;
    };
    EXPECT_GT(textIn(1), 0);
    EXPECT_EQ(textIn(2), 0);
    EXPECT_GT(textIn(3), 0);

    cal->ScheduleListClose();
    EXPECT_EQ(cal->scheduleListWindow(), nullptr);
    cal->ScheduleListClose();  // nothing open: nothing happens
    EXPECT_EQ(cal->scheduleListWindow(), nullptr);
}

// While the list is open the control also receives presses made beside it. Such a press closes the
// list and is used up by that, so it neither selects nor reports.
TEST_F(ScheduleList, APressElsewhereAfterAMoveClosesItAndSelectsNothing)
{
    cal->ScheduleListOpen(2010, 5, 20, "title");
    ASSERT_NE(cal->scheduleListWindow(), nullptr);
    Send(cal, QEvent::MouseMove, centre(2, 2), Qt::NoButton);
    EXPECT_EQ(QWidget::mouseGrabber(), cal) << "the control holds the pointer while the list is open";

    // A press over the control keeps the list and selects as usual.
    Send(cal, QEvent::MouseButtonPress, centre(2, 2), Qt::LeftButton);
    Send(cal, QEvent::MouseButtonRelease, centre(2, 2), Qt::LeftButton);
    EXPECT_NE(cal->scheduleListWindow(), nullptr);
    EXPECT_EQ(cal->SelDate(), 4);

    // A press on the host beside the control reaches the control through the grab.
    const QPoint beside(cal->width() + 40, 20);
    // The point lies 40 pixels past the right edge and is sent to the control directly, as a grab
    // would deliver it.
    Send(cal, QEvent::MouseButtonPress, beside, Qt::LeftButton);
    EXPECT_EQ(cal->scheduleListWindow(), nullptr);
    EXPECT_EQ(cal->SelDate(), 4);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the pointer is given back";
    // The one "down" belongs to the press over the control. The press that closed the list was not
    // passed to the host.
    EXPECT_EQ(log.events.filter("down").size(), 1);
}

// Closing by method must release the grab as well. If it did not, the control would go on
// receiving the mouse input meant for the application's other widgets.
TEST_F(ScheduleList, ClosingByMethodGivesThePointerBack)
{
    cal->ScheduleListOpen(2010, 5, 20, "title");
    Send(cal, QEvent::MouseMove, centre(2, 2), Qt::NoButton);
    ASSERT_EQ(QWidget::mouseGrabber(), cal);
    cal->ScheduleListClose();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

}  // namespace
