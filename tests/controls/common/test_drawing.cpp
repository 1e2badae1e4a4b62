/*
 * Draws shapes and text into small in-memory images and then reads single pixels back, so no
 * window is needed. The shape tests share a white canvas and follow one pattern: paint inside an
 * inner block, let the painter end, then compare pixels. Rectangles are passed as left, right,
 * top, bottom, with right and bottom outside the painted area. The text tests measure with the
 * font selected into the painter, so a font has to be selected before widths and heights mean
 * anything.
 */
#include "VelCommon.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include "CaseName.h"

using namespace vel;

namespace {

// A white canvas and a painter on it, like a control's memory image.
struct Canvas {
    explicit Canvas(int w = 40, int h = 40) : image(w, h, QImage::Format_RGB32)
    {
        // A QImage built from a size holds uninitialised pixels, so without this fill the checks
        // for untouched white would read garbage.
        image.fill(Qt::white);
    }
    qint32 at(int x, int y) const { return FromQColor(image.pixelColor(x, y)); }
    QImage image;
};

} // namespace

TEST(VelDrawing, FillSolidRectExcludesRightAndBottomEdges)
{
    Canvas c;
    {
        // The inner block destroys the painter, which ends painting before the pixels are read.
        QPainter dc(&c.image);
        FillSolidRect(dc, RGBColor(255, 0, 0), 0, 10, 0, 5);
        FillSolidRect(dc, RGBColor(0, 0, 255), 20, 20, 0, 5); // empty: nothing
    }
    int filled = 0;
    // Counting over the whole canvas also catches stray pixels that the spot checks below would
    // miss: 10 columns by 5 rows must give exactly 50.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (c.at(x, y) == RGBColor(255, 0, 0))
                ++filled;
    EXPECT_EQ(filled, 50);
    EXPECT_EQ(c.at(9, 4), RGBColor(255, 0, 0));
    EXPECT_EQ(c.at(10, 4), 0xFFFFFF);
    EXPECT_EQ(c.at(9, 5), 0xFFFFFF);
    EXPECT_EQ(c.at(20, 0), 0xFFFFFF);
}

struct GradientCase {
    const char* name;
    qint32 c1, c2;
    int left, right, top, bottom;
    bool horizontal;
    std::vector<int> expectedReds; // strip colours (red channel) from the first strip on
};

class GradientTable : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientTable, StripsFollowTheRunningChannels)
{
    const GradientCase& g = GetParam();
    Canvas c;
    {
        QPainter dc(&c.image);
        DrawGradient(dc, g.c1, g.c2, g.left, g.right, g.top, g.bottom, g.horizontal);
    }
    for (size_t i = 0; i < g.expectedReds.size(); ++i) {
        // Strips are one pixel thick, so strip i lies i pixels from the left edge in a horizontal
        // gradient and i pixels from the top in a vertical one.
        const int x = g.horizontal ? g.left + static_cast<int>(i) : g.left;
        const int y = g.horizontal ? g.top : g.top + static_cast<int>(i);
        EXPECT_EQ(GetRed(c.at(x, y)), g.expectedReds[i]) << g.name << " strip " << i;
        // every strip spans the whole cross extent
        const int x2 = g.horizontal ? x : g.right - 1;
        const int y2 = g.horizontal ? g.bottom - 1 : y;
        EXPECT_EQ(c.at(x2, y2), c.at(x, y)) << g.name << " strip " << i;
    }
    // Nothing beyond the extent.
    if (g.horizontal)
        EXPECT_EQ(c.at(g.right, g.top), 0xFFFFFF) << g.name;
    else
        EXPECT_EQ(c.at(g.left, g.bottom), 0xFFFFFF) << g.name;
}

// A channel starts at colour one and moves by the difference divided by the extent, which is why
// colour two itself is not reached. The one row band has a red difference of 160 but a single
// strip, so it shows just the starting 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradientTable,
    ::testing::Values(
        // step -63.75: 0, 63.75, 127.5 (to even: 128), 191.25; white never reached
        GradientCase{"black to white, rows", 0, 0xFFFFFF, 2, 12, 1, 5, false, {0, 64, 128, 191}},
        // step 63.75 downwards
        GradientCase{"white to black, columns", 0xFFFFFF, 0, 3, 7, 2, 9, true, {255, 191, 128, 64}},
        // step -2.5: 0, 2.5 -> 2 (halves to even), 5 is never drawn
        GradientCase{"halves to even", 0, RGBColor(5, 0, 0), 0, 2, 0, 3, true, {0, 2}},
        GradientCase{"one row band", RGBColor(40, 0, 0), RGBColor(200, 0, 0), 0, 5, 0, 1, false, {40}}),
    dltest::ByNameMember{});

TEST(VelDrawing, GradientOfNoExtentDrawsNothing)
{
    Canvas c;
    {
        QPainter dc(&c.image);
        // The first call has zero height and the second a right edge left of its left edge. Both
        // use black, so a single drawn pixel would show against the white canvas.
        DrawGradient(dc, 0, 0, 0, 10, 5, 5, false);
        DrawGradient(dc, 0, 0, 10, 3, 0, 10, true);
    }
    EXPECT_EQ(c.image.copy(0, 0, 40, 40), [] {
        QImage w(40, 40, QImage::Format_RGB32);
        w.fill(Qt::white);
        return w;
    }());
}

TEST(VelDrawing, RectBorderOutlinesWithoutFilling)
{
    Canvas c;
    const qint32 blue = RGBColor(0, 0, 200);
    {
        QPainter dc(&c.image);
        DrawRectBorder(dc, 1, blue, 2, 12, 3, 9);
        DrawRectBorder(dc, 3, RGBColor(0, 200, 0), 20, 35, 20, 35);
    }
    EXPECT_EQ(c.at(2, 3), blue);
    EXPECT_EQ(c.at(11, 3), blue);
    EXPECT_EQ(c.at(2, 8), blue);
    EXPECT_EQ(c.at(11, 8), blue);
    EXPECT_EQ(c.at(12, 3), 0xFFFFFF);
    EXPECT_EQ(c.at(2, 9), 0xFFFFFF);
    EXPECT_EQ(c.at(6, 6), 0xFFFFFF);
    // A 3-pixel pen spans one pixel outside to one inside the outline.
    EXPECT_EQ(c.at(19, 25), RGBColor(0, 200, 0));
    EXPECT_EQ(c.at(21, 25), RGBColor(0, 200, 0));
    EXPECT_EQ(c.at(22, 25), 0xFFFFFF);
    EXPECT_EQ(c.at(18, 25), 0xFFFFFF);
}

TEST(VelDrawing, LineLeavesOutItsEndPoint)
{
    Canvas c;
    const qint32 red = RGBColor(255, 0, 0);
    {
        QPainter dc(&c.image);
        // The diagonal covers (3,3) to (9,9), seven pixels. Leaving out the end lets a following
        // line start there without painting that pixel twice.
        DrawLine(dc, red, 3, 3, 10, 10);
        DrawLine(dc, red, 20, 5, 25, 5);
        DrawLine(dc, red, 30, 30, 30, 30); // empty
    }
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(c.at(i, i), red) << i;
    EXPECT_EQ(c.at(10, 10), 0xFFFFFF);
    EXPECT_EQ(c.at(24, 5), red);
    EXPECT_EQ(c.at(25, 5), 0xFFFFFF);
    EXPECT_EQ(c.at(30, 30), 0xFFFFFF);
}

TEST(VelDrawing, FocusFrameIsDottedAndDrawingItTwiceRemovesIt)
{
    Canvas c;
    const QImage before = c.image.copy();
    {
        QPainter dc(&c.image);
        DrawFocusFrame(dc, 4, 14, 4, 10);
    }
    EXPECT_NE(c.image, before);
    // Dots fall where x + y is even: (4,4) gives 8 and is inverted, (5,4) gives 9 and is left
    // alone.
    EXPECT_EQ(c.at(4, 4), 0);            // inverted white
    EXPECT_EQ(c.at(5, 4), 0xFFFFFF);     // the gap of the dots
    EXPECT_EQ(c.at(13, 9), 0);           // (13 + 9) even: a dot in the corner
    EXPECT_EQ(c.at(8, 7), 0xFFFFFF);     // inside untouched
    {
        QPainter dc(&c.image);
        // Removal works because inverting a pixel twice restores it, so the second call needs
        // exactly the same rectangle; a shifted one would leave dots behind.
        DrawFocusFrame(dc, 4, 14, 4, 10);
    }
    EXPECT_EQ(c.image, before);
}

TEST(VelDrawing, FontsAndKoreanTextRender)
{
    QImage img(200, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter dc(&img);
    SelectFont(dc, "Arial", 9, false, false, false, true);
    // Nine points are 9 * 96 / 72 = 12 pixels at 96 dots per inch, scaled here to the resolution
    // the image reports.
    EXPECT_EQ(dc.font().pixelSize(), 12 * img.logicalDpiY() / 96);
    EXPECT_TRUE(dc.font().bold());
    const QString korean = QString::fromUtf8("확인 (&S) 보안항목");
    const int w = GetTextWidth(dc, korean);
    const int h = GetTextHeight(dc, korean);
    EXPECT_GT(w, GetTextWidth(dc, "ab"));
    EXPECT_GT(h, 8);
    EXPECT_EQ(GetTextWidth(dc, QString()), 0);

    DrawTextAt(dc, RGBColor(0, 0, 255), 5, 10, QString::fromUtf8("한글"), 0, false);
    // The painter shares this scope with the image, so it is ended by hand before the pixels are
    // read.
    dc.end();
    int blueish = 0;
    int outside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) {
            const QColor p = img.pixelColor(x, y);
            // Smoothed glyph edges mix blue with the white ground: red drops from 255 as coverage
            // grows, so red below 100 keeps the mostly covered pixels. These must lie at or right
            // of x = 5 and within the measured height from y = 10.
            if (p.blue() > 200 && p.red() < 100) {
                (x >= 5 && y >= 10 && y < 10 + h) ? ++blueish : ++outside;
            }
        }
    EXPECT_GT(blueish, 20) << "Hangul glyphs must be drawn";
    EXPECT_EQ(outside, 0);
}

// A control's font property becomes the font of its whole-point size,
// halves to even: 9.75 points draw as 10, 8.25 as 8, 10.5 as 10, 11.5 as 12.
TEST(VelDrawing, FontPropertyIsRoundedToWholePoints)
{
    QImage img(10, 10, QImage::Format_RGB32);
    const struct {
        double points;
        int whole;
    } cases[] = {{9.75, 10}, {8.25, 8}, {10.5, 10}, {11.5, 12}};
    for (const auto& c : cases) {
        QFont property("Arial");
        property.setPointSizeF(c.points);
        property.setBold(true);
        const QFont got = FontForProperty(property, &img);
        // Both fonts are made for the same image, so comparing pixel sizes tests the rounding of
        // the points whatever the resolution.
        EXPECT_EQ(got.pixelSize(), MakeFont("Arial", c.whole, false, false, false, true, &img).pixelSize())
            << c.points << " points";
        EXPECT_TRUE(got.bold()) << c.points << " points";
    }
}

TEST(VelDrawing, OpaqueTextFillsItsExtent)
{
    QImage img(100, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter dc(&img);
    SelectFont(dc, "Arial", 9, false, false, false, false);
    const int w = GetTextWidth(dc, "Mi");
    DrawTextAt(dc, 0, 2, 2, "Mi", RGBColor(255, 255, 0), true);
    // The painter is left in opaque mode after the call, so later text drawn with it also gets a
    // background unless the mode is set again.
    EXPECT_EQ(dc.backgroundMode(), Qt::OpaqueMode);
    dc.end();
    // With the text at x = 2 and width w, column 2 + w - 1 is the last one filled and 2 + w is
    // already outside.
    EXPECT_EQ(FromQColor(img.pixelColor(2 + w - 1, 2)), RGBColor(255, 255, 0));
    EXPECT_EQ(FromQColor(img.pixelColor(2 + w, 2)), 0xFFFFFF);
}
