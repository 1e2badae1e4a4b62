/*
 * Pins down packed-colour arithmetic, translation of system colours and rounding to whole numbers.
 * Colours travel as qint32 values with red in the low byte, then green, then blue; a set top bit
 * marks a system colour, whose index sits in the low bits. Two tables feed parameter structs
 * through the blending and shading functions, while the plain tests cover channels, palette
 * lookups and QColor conversion. The palette checks read QApplication, so an application object
 * must exist before they run.
 */
#include "VelCommon.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>
#include "CaseName.h"

using namespace vel;

TEST(VelColour, ChannelsIgnoreTheTopByte)
{
    const qint32 c = RGBColor(12, 34, 56);
    EXPECT_EQ(GetRed(c), 12);
    EXPECT_EQ(GetGreen(c), 34);
    EXPECT_EQ(GetBlue(c), 56);
    // A system colour yields the channels of its raw number.
    EXPECT_EQ(GetRed(SystemColor(15)), 15);
    EXPECT_EQ(GetGreen(SystemColor(15)), 0);
    EXPECT_EQ(GetBlue(SystemColor(15)), 0);
}

struct BlendCase {
    qint32 c1, c2;
    int percent;
    qint32 expected;
};

class BlendTable : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendTable, MovesColourOneTowardsColourTwo)
{
    const BlendCase& c = GetParam();
    EXPECT_EQ(BlendColor(c.c1, c.c2, c.percent), c.expected)
        << std::hex << c.c1 << " -> " << c.c2 << " at " << std::dec << c.percent;
}

// Percentages 101 and 255 hand back colour one unchanged instead of being held at 100. In the last
// case green becomes 6 - 6 * 64 / 256 = 4.5, which rounds down to the even 4. Names are built from
// both colours and the percentage, and GoogleTest refuses duplicates, so a new case must differ in
// one of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlendTable,
    ::testing::Values(
        // divided by 256, not 255: black to white at 100 gives 254
        BlendCase{0, 0xFFFFFF, 100, RGBColor(254, 254, 254)},
        BlendCase{0, 0xFFFFFF, 0, 0},
        BlendCase{RGBColor(10, 20, 30), 0xFFFFFF, 101, RGBColor(10, 20, 30)},
        BlendCase{RGBColor(10, 20, 30), 0xFFFFFF, 255, RGBColor(10, 20, 30)},
        // 50 percent: weight 127 (127.4999...), 255 * 127 / 256 = 126.50 -> 127
        BlendCase{0, 0xFFFFFF, 50, RGBColor(127, 127, 127)},
        // 2 * 127 / 256 = 0.992 -> 1; 1 * 127/256 = 0.496 -> 0
        BlendCase{0, RGBColor(2, 1, 0), 50, RGBColor(1, 0, 0)},
        // moving down: 200 + (100 - 200) / 256 * 102 (40 percent) = 160.16 -> 160
        BlendCase{RGBColor(200, 200, 200), RGBColor(100, 100, 100), 40, RGBColor(160, 160, 160)},
        // halves to even: 2 + (0 - 2) / 256 * 64 (25 percent = 63.75 -> 64) = 1.5 -> 2
        BlendCase{RGBColor(2, 6, 0), RGBColor(0, 0, 0), 25, RGBColor(2, 4, 0)}),
    [](const auto& info) { return dltest::CaseName("From", dltest::Hex(info.param.c1), "To", dltest::Hex(info.param.c2), "At", info.param.percent); });

struct ShadeCase {
    bool darken;
    int amount;
    qint32 colour, expected;
};

class ShadeTable : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(ShadeTable, ChannelsHeldWithinRange)
{
    const ShadeCase& c = GetParam();
    // The amount comes before the colour in both calls; both are integers, so swapped arguments
    // would still compile.
    const qint32 got = c.darken ? DarkenColor(c.amount, c.colour) : LightenColor(c.amount, c.colour);
    EXPECT_EQ(got, c.expected);
}

// The cases sit on both sides of the limits: 29 - 30 is held at 0 while 31 - 30 gives 1, and 195 +
// 60 is exactly 255 while 196 + 60 = 256 is held there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShadeTable,
    ::testing::Values(ShadeCase{true, 30, RGBColor(10, 29, 100), RGBColor(0, 0, 70)},
                      ShadeCase{true, 30, RGBColor(30, 31, 255), RGBColor(0, 1, 225)},
                      ShadeCase{false, 60, RGBColor(196, 195, 10), RGBColor(255, 255, 70)},
                      ShadeCase{false, 70, RGBColor(3, 194, 26), RGBColor(73, 255, 96)},
                      // the top byte never survives: the result is a plain colour
                      ShadeCase{true, 0, static_cast<qint32>(0x80000010u), RGBColor(16, 0, 0)}),
    [](const auto& info) { return dltest::CaseName(info.param.darken ? "Darken" : "Lighten", dltest::Hex(info.param.colour), "By", info.param.amount); });

TEST(VelColour, TranslateColorMapsSystemColoursToThePalette)
{
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(TranslateColor(SystemColor(kSysButtonFace)), FromQColor(face));
    const QColor tipBack = QApplication::palette().color(QPalette::Active, QPalette::ToolTipBase);
    EXPECT_EQ(TranslateColor(SystemColor(kSysInfoBackground)), FromQColor(tipBack));
    const qint32 orange = RGBColor(255, 128, 0);
    EXPECT_EQ(TranslateColor(orange), orange);
    EXPECT_EQ(TranslateColor(0), 0);
    // An index above 255 counts as index 0.
    EXPECT_EQ(TranslateColor(static_cast<qint32>(0x80000100u)), SystemColorRgb(0));
    // A system colour is negative because its top bit is set, so a result of 0 or more shows it
    // was translated without fixing a shade.
    EXPECT_GE(TranslateColor(SystemColor(kSysButtonShadow)), 0);
}

TEST(VelColour, QColorConversionsUseTheByteOrder)
{
    EXPECT_EQ(ToQColor(RGBColor(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(FromQColor(QColor(200, 100, 50)), 200 + 100 * 256 + 50 * 65536);
    // Fifteen twips make one pixel: 255 / 15 = 17.
    EXPECT_EQ(TwipsToPixels(255), 17);
    EXPECT_EQ(TwipsToPixels(22), 1);  // 1.4666
    EXPECT_EQ(TwipsToPixels(37), 2);  // 2.4666
    EXPECT_EQ(TwipsToPixels(45), 3);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-6.5), -6);
}
