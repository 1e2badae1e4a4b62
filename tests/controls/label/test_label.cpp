/*
 * Drives a label control the way a window does and checks what comes back: pixels of the painted
 * image, property values, signals, errors, stored settings and accessibility data. Tests that need
 * a window make the label through the registry on a host form, while those that need just its
 * properties construct it directly. Painted results are read by grabbing the widget to an image
 * and probing single pixels or the bounds of dark ones. Hover and focus tests run the event loop
 * with a time limit, because those states change after the call that causes them. The mouse
 * pointer, the error handler and the failure armed with FailNextProcedure live outside the label,
 * so the order in which a test sets them matters.
 */
#include "ControlTestSupport.h"
#include "VelCommon.h"
#include "VelLabel.h"
#include "VelRegistry.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace vel;
using veltest::PixelAt;

namespace {

// A host form holding labels made by class name, as a window does.
struct Form : veltest::HostForm {
    // The label sits at the form's top left until a test moves it, so a test with two labels that
    // must both be reachable has to place them itself. A failed creation comes back as nullptr,
    // which is why the resize is guarded.
    VelLabel* make(int w = 200, int h = 30, const PropertyBag* settings = nullptr)
    {
        auto* l = create<VelLabel>(nullptr, settings);
        if (l)
            l->resize(w, h);
        return l;
    }
};

// Columns and rows that hold text-coloured (dark) pixels.
QRect inkBounds(const QImage& img, int darkness = 80)
{
    // Lightness runs from 0 to 255 and pure red has 127, so with the limit of 80 a red icon does
    // not count as ink and the result bounds the text alone. An image without dark pixels gives an
    // invalid rectangle, which callers check with isValid().
    return veltest::InkBounds(img, darkness);
}

QPixmap redIcon(int size = 16)
{
    // One solid colour lets a test compare the icon's outermost pixels exactly and so find its
    // edges to the pixel.
    QPixmap p(size, size);
    p.fill(Qt::red);
    return p;
}

} // namespace

TEST(VelLabelTest, NewLabelShowsItsClassNameLeftAlignedAndCentred)
{
    Form f;
    VelLabel* l = f.make(200, 40);
    ASSERT_NE(l, nullptr);
    // Colours are expected in translated form because the getters for these four return the
    // resolved colour, not the system colour code. The two TextBackColor defaults are plain colour
    // numbers.
    const QList<QPair<const char*, QVariant>> expected = {
        {"BackColor", TranslateColor(SystemColor(15))}, {"Text", "VelLabel"}, {"TextColor", 0},
        {"TextAlign", 0}, {"TextAlignMargin", 0}, {"IconAndTextMargin", 8}, {"Focus", false},
        {"MouseCursor", 0}, {"ToolTipIcon", 0}, {"ToolTipPopupTime", -1}, {"ToolTipHoverTime", -1},
        {"ToolTipBackColor", TranslateColor(SystemColor(24))},
        {"ToolTipForeColor", TranslateColor(SystemColor(23))}, {"ToolTipOpacity", 100},
        {"ToolTipStyle", 0}, {"ToolTipCentered", false}, {"ToolTipTitleText", "Title"},
        {"ToolTipBodyText", "VelLabel"}, {"TextBackColor1", 1753603}, {"TextBackColor2", 9885565},
        {"TextBackMargin", 4}, {"TextBackStyle", 0}, {"Enabled", true}};
    // Properties are read by name through Qt's meta-object system. A misspelt or undeclared name
    // yields an invalid QVariant, which fails the comparison, so the loop also proves that each
    // name exists.
    for (const auto& [name, value] : expected)
        EXPECT_EQ(l->property(name), value) << name;
    EXPECT_EQ(l->TextFont().family(), "Arial");
    EXPECT_TRUE(l->TextFont().bold());
    EXPECT_EQ(l->TextFont().pointSize(), 9);

    const QImage img = l->grab().toImage();
    const QRect ink = inkBounds(img);
    ASSERT_TRUE(ink.isValid());
    // A glyph may start a pixel or two right of its origin, so the ink is allowed to begin at up
    // to x 2.
    EXPECT_LE(ink.left(), 2) << "left-aligned at x 0";
    // The label is 40 high, so its middle is row 20. The tolerance of 3 is there because the ink
    // of a caption is not centred exactly within the font's line height.
    EXPECT_LE(std::abs((ink.top() + ink.bottom()) / 2 - 20), 3) << "vertically centred";
    EXPECT_EQ(PixelAt(img, 199, 0), TranslateColor(SystemColor(15)));
    EXPECT_EQ(PixelAt(img, 199, 39), TranslateColor(SystemColor(15)));
}

TEST(VelLabelTest, KoreanCaptionRendersAndAlignsRightAndCentre)
{
    Form f;
    VelLabel* l = f.make(200, 30);
    l->SetText(QString::fromUtf8("월요일"));
    l->SetTextColor(RGBColor(0, 0, 0));
    // This unshifted position is the reference for the margin check below. The same glyphs are
    // drawn both times, so the difference must be exactly 10 pixels with no tolerance.
    const QRect left = inkBounds(l->grab().toImage());
    ASSERT_TRUE(left.isValid()) << "Hangul glyphs are drawn";
    EXPECT_GT(left.width(), 20);
    l->SetTextAlignMargin(10);
    EXPECT_EQ(inkBounds(l->grab().toImage()).left(), left.left() + 10) << "left: the margin from the left edge";
    l->SetTextAlign(1);
    const QRect right = inkBounds(l->grab().toImage());
    // The margin of 10 is still set, so the text ends at 200 - 10 = 190. The last glyph may leave
    // a few blank columns after its ink, hence the lower bound of 185.
    EXPECT_LE(right.right(), 190);
    EXPECT_GE(right.right(), 185);
    l->SetTextAlign(2);
    const QRect centre = inkBounds(l->grab().toImage());
    // The margin of 10 is still set here too, yet the ink must be centred on x 100: a centred
    // caption takes no account of the margin.
    EXPECT_LE(std::abs((centre.left() + centre.right()) / 2 - 100), 2);
}

TEST(VelLabelTest, IconAndCaptionFormOneGroup)
{
    Form f;
    VelLabel* l = f.make(200, 30);
    l->SetText("Mon");
    l->SetIcon(redIcon());
    EXPECT_EQ(l->iconSize(), QSize(16, 16));
    QImage img = l->grab().toImage();
    // The icon is 16 high in a label of 30, so it starts at row (30 - 16) / 2 = 7 and ends at row
    // 22. The probes at (0, 7) and (15, 22) are its opposite corners, and column 16 is the first
    // one past it.
    EXPECT_EQ(PixelAt(img, 0, 7), RGBColor(255, 0, 0)) << "icon at x 0, iy = 7";
    EXPECT_EQ(PixelAt(img, 15, 22), RGBColor(255, 0, 0));
    EXPECT_NE(PixelAt(img, 16, 15), RGBColor(255, 0, 0));
    QRect ink = inkBounds(img);
    // The text origin is 16 + 8 = 24, with 8 being the default IconAndTextMargin. Two more pixels
    // are allowed for the blank space before the first glyph.
    EXPECT_GE(ink.left(), 24) << "text at 16 + IconAndTextMargin";
    EXPECT_LE(ink.left(), 26);

    // Right: the icon, the margin and the text end TextAlignMargin before the
    // right edge.
    l->SetTextAlignMargin(5);
    l->SetTextAlign(1);
    img = l->grab().toImage();
    // The width has to come from the font as FontForProperty resolves it for this label, since the
    // icon position is checked to the pixel and another font would shift it.
    const int tw = QFontMetrics(FontForProperty(l->TextFont(), l)).horizontalAdvance("Mon");
    // With a text width of 30, for example, this is 200 - (16 + 30 + 8 + 5) = 141, so the icon
    // covers columns 141 to 156. The four probes test the columns just inside and just outside
    // both edges.
    const int iconX = 200 - (16 + tw + 8 + 5);
    EXPECT_EQ(PixelAt(img, iconX, 15), RGBColor(255, 0, 0));
    EXPECT_NE(PixelAt(img, iconX - 1, 15), RGBColor(255, 0, 0));
    EXPECT_EQ(PixelAt(img, iconX + 15, 15), RGBColor(255, 0, 0));
    EXPECT_NE(PixelAt(img, iconX + 16, 15), RGBColor(255, 0, 0));
    // The margin returns to 0 so that the centred case starts from the defaults.
    l->SetTextAlignMargin(0);

    // Centred: icon, margin and text centred together.
    l->SetTextAlign(2);
    img = l->grab().toImage();
    // Row 15 lies within the icon's rows 7 to 22, so the first red pixel on it is the icon's left
    // edge. The value -1 means not found and keeps the scan going.
    int iconLeft = -1;
    for (int x = 0; x < 200 && iconLeft < 0; ++x)
        if (PixelAt(img, x, 15) == RGBColor(255, 0, 0))
            iconLeft = x;
    ink = inkBounds(img);
    // The icon is not dark enough to count as ink, so the right end of the ink is the right end of
    // the caption and thus of the whole group.
    const int groupRight = ink.right();
    EXPECT_LE(std::abs((iconLeft + groupRight) / 2 - 100), 2);
}

// One background style and the pixels that prove it. The check receives the first row of the band
// as top and the first row below it as bottom, so the last row inside the band is bottom - 1.
struct BandCase {
    int style;
    std::function<void(const QImage&, int top, int bottom)> check;
};

TEST(VelLabelTest, BandStylesBehindTheCaptionLine)
{
    // The test never sets the band's colours, so these must equal the defaults: 3 + 194 * 256 + 26
    // * 65536 = 1753603 for TextBackColor1, and 125 + 215 * 256 + 150 * 65536 = 9885565 for
    // TextBackColor2.
    const qint32 c1 = RGBColor(3, 194, 26);
    const qint32 c2 = RGBColor(125, 215, 150);
    const qint32 back = TranslateColor(SystemColor(15));
    const std::vector<BandCase> cases = {
        {0, [&](const QImage& img, int top, int) { EXPECT_EQ(PixelAt(img, 100, top), back); }},
        {1, [&](const QImage& img, int top, int bottom) {
             // The flat band spans the full width, so probes at x 199 and x 0 must both hit it,
             // while the rows directly above and below keep the label's background.
             EXPECT_EQ(PixelAt(img, 199, top), c1);
             EXPECT_EQ(PixelAt(img, 0, bottom - 1), c1);
             EXPECT_EQ(PixelAt(img, 100, top - 1), back);
             EXPECT_EQ(PixelAt(img, 100, bottom), back);
         }},
        {2, [&](const QImage& img, int top, int bottom) {
             // Two nested frames are probed. The outermost pixels keep the plain colour; one pixel
             // further in, the top and left lines are lighter and the bottom and right lines
             // darker. The left line is read at bottom - 3 because row bottom - 2 already belongs
             // to the dark line.
             EXPECT_EQ(PixelAt(img, 0, top), c1);
             EXPECT_EQ(PixelAt(img, 50, top + 1), LightenColor(70, c1));
             EXPECT_EQ(PixelAt(img, 1, bottom - 3), LightenColor(70, c1));
             EXPECT_EQ(PixelAt(img, 50, bottom - 2), DarkenColor(30, c1));
             EXPECT_EQ(PixelAt(img, 198, top + 5), DarkenColor(30, c1));
             EXPECT_EQ(PixelAt(img, 199, top + 5), c1);
         }},
        {3, [&](const QImage& img, int top, int bottom) {
             // The colour changes downwards: the first row is the first colour, the last row is
             // not, and both ends of one row agree.
             EXPECT_EQ(PixelAt(img, 150, top), c1);
             EXPECT_NE(PixelAt(img, 150, bottom - 1), c1);
             EXPECT_EQ(PixelAt(img, 0, top + 1), PixelAt(img, 199, top + 1)) << "rows";
         }},
        {4, [&](const QImage& img, int, int bottom) {
             // The dark line at the bottom is derived from the second colour here, whereas style 2
             // derives it from the first.
             EXPECT_EQ(PixelAt(img, 50, bottom - 2), DarkenColor(30, c2));
         }},
        {5, [&](const QImage& img, int top, int bottom) {
             // The colour changes from left to right: column 0 has the first colour at the top and
             // at the bottom, while column 199 has moved away from it.
             EXPECT_EQ(PixelAt(img, 0, top), c1);
             EXPECT_EQ(PixelAt(img, 0, bottom - 1), c1) << "columns";
             EXPECT_NE(PixelAt(img, 199, top), c1);
         }},
        {6, [&](const QImage& img, int top, int) {
             EXPECT_EQ(PixelAt(img, 50, top + 1), LightenColor(70, c1));
         }},
    };
    Form f;
    VelLabel* l = f.make(200, 40);
    // Without glyphs no probe can land on text, and the band must still be painted at full height.
    l->SetText("");
    // Empty caption: TH is the font height; the band is TH + 2 * 4 rows.
    const int th = QFontMetrics(FontForProperty(l->TextFont(), l)).height();
    // The text line is centred on row 20 with halves rounded to the even number. For a height of
    // 15, 20 - 7.5 = 12.5 gives 12, so the band runs from row 8 up to but not including row 31,
    // which is 15 + 2 * 4 = 23 rows.
    const int ty = RoundHalfEven(20 - th / 2.0);
    for (const BandCase& c : cases) {
        l->SetTextBackStyle(c.style);
        // The probes do not mention the style in their messages, so the trace adds it to a
        // failure.
        SCOPED_TRACE(c.style);
        c.check(l->grab().toImage(), ty - 4, ty + th + 4);
    }
}

TEST(VelLabelTest, ColoursAreTranslatedOnlyWhereTheTextSaysSo)
{
    VelLabel l;
    // The getter gives back the resolved colour, so the system colour code passed in cannot be
    // read back from this property.
    l.SetBackColor(SystemColor(kSysButtonFace));
    EXPECT_EQ(l.BackColor(), TranslateColor(SystemColor(kSysButtonFace)));
    l.SetTextColor(SystemColor(kSysButtonShadow));
    EXPECT_EQ(l.TextColor(), TranslateColor(SystemColor(kSysButtonShadow)));
    // The band's colours are kept as given.
    l.SetTextBackColor1(SystemColor(kSysButtonFace));
    EXPECT_EQ(l.TextBackColor1(), SystemColor(kSysButtonFace));
    l.SetTextBackColor2(SystemColor(kSysWindow));
    EXPECT_EQ(l.TextBackColor2(), SystemColor(kSysWindow));
}

// The windows set a label's colours while it shows (the home view's project
// caption, the week's day headers): each shows at once.
TEST(VelLabelTest, ColoursSetByTheProgramShowAtOnce)
{
    Form f;
    VelLabel* l = f.make(120, 30);
    l->SetText("Mon");
    f.show();
    l->SetBackColor(RGBColor(0, 200, 0));
    // The pixel in the top right corner is clear of the short left-aligned caption, so it shows
    // the background alone.
    EXPECT_EQ(PixelAt(l, 119, 0), RGBColor(0, 200, 0));
    l->SetTextColor(RGBColor(0, 0, 255));
    const QImage img = l->grab().toImage();
    int blue = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (PixelAt(img, x, y) == RGBColor(0, 0, 255))
                ++blue;
    // Smoothed glyph edges blend with the background and do not match exactly, so the test asks
    // for just a handful of pure blue pixels instead of a full count.
    EXPECT_GT(blue, 5);
}

TEST(VelLabelTest, RefusedValuesKeepTheOldOnes)
{
    // The property name doubles as the expected end of the error's Source, so it must be spelt
    // exactly as the setter reports it.
    struct Refusal {
        const char* property;
        std::function<void(VelLabel&)> set;
        std::function<int(const VelLabel&)> get;
    };
    const std::vector<Refusal> cases = {
        {"TextBackStyle", [](auto& l) { l.SetTextBackStyle(7); }, [](auto& l) { return l.TextBackStyle(); }},
        {"TextBackStyle", [](auto& l) { l.SetTextBackStyle(-1); }, [](auto& l) { return l.TextBackStyle(); }},
        {"TextAlign", [](auto& l) { l.SetTextAlign(3); }, [](auto& l) { return l.TextAlign(); }},
        {"ToolTipIcon", [](auto& l) { l.SetToolTipIcon(4); }, [](auto& l) { return l.ToolTipIcon(); }},
        {"ToolTipOpacity", [](auto& l) { l.SetToolTipOpacity(101); }, [](auto& l) { return l.ToolTipOpacity(); }},
        {"ToolTipStyle", [](auto& l) { l.SetToolTipStyle(-1); }, [](auto& l) { return l.ToolTipStyle(); }},
        {"MouseCursor", [](auto& l) { l.SetMouseCursor(-1); }, [](auto& l) { return l.MouseCursor(); }},
    };
    for (const auto& r : cases) {
        VelLabel l;
        // Starting from a style other than the default 0 shows that a refusal keeps the current
        // value and does not fall back to the default.
        l.SetTextBackStyle(2);
        const int before = r.get(l);
        try {
            r.set(l);
            // Reached only when the setter returns normally, so a value that is silently accepted
            // fails the test as well.
            ADD_FAILURE() << r.property;
        } catch (const VelError& e) {
            EXPECT_EQ(e.Number, 380);
            EXPECT_EQ(e.Source, QString("VelLibrary.VelLabel.") + r.property);
        }
        EXPECT_EQ(r.get(l), before) << r.property;
    }
}

// An alignment or background style whose repaint fails is refused like an
// out-of-range one: error 380 under the property's name, the old value stays.
TEST(VelLabelTest, FailedRepaintWhileSettingAlignmentOrStyleIsRefusedWith380)
{
    struct Case {
        const char* property;
        std::function<void(VelLabel&)> set;
        std::function<int(const VelLabel&)> get;
    };
    // Both values are within range, which leaves the repaint as the one reason for a refusal.
    const std::vector<Case> cases = {
        {"TextAlign", [](auto& l) { l.SetTextAlign(2); }, [](auto& l) { return l.TextAlign(); }},
        {"TextBackStyle", [](auto& l) { l.SetTextBackStyle(3); }, [](auto& l) { return l.TextBackStyle(); }},
    };
    for (const auto& r : cases) {
        VelLabel l;
        l.resize(120, 24);
        const int before = r.get(l);
        // The failure is armed after the label is built and resized, directly before the setter,
        // so that the setter's own repaint is the one that meets it.
        FailNextProcedure("VelLibrary.VelLabel.rfAllPaint");
        try {
            r.set(l);
            ADD_FAILURE() << r.property << " took a value whose repaint failed";
        } catch (const VelError& e) {
            EXPECT_EQ(e.Number, 380) << r.property;
            EXPECT_EQ(e.Source, QString("VelLibrary.VelLabel.") + r.property);
        }
        EXPECT_EQ(r.get(l), before) << r.property;
        FailNextProcedure({});
    }
}

TEST(VelLabelTest, ClickMouseUpAndDoubleClick)
{
    Form f;
    VelLabel* l = f.make();
    f.show();
    QStringList log;
    QObject::connect(l, &VelLabel::Click, [&] { log << "Click"; });
    QObject::connect(l, &VelLabel::DbClick, [&] { log << "DbClick"; });
    QObject::connect(l, &VelLabel::MouseDown, [&](short b, short, float, float) { log << QString("Down%1").arg(b); });
    QObject::connect(l, &VelLabel::MouseUp, [&](short b, short s, float x, float y) {
        log << QString("Up%1 %2 %3,%4").arg(b).arg(s).arg(x).arg(y);
    });
    QTest::mouseClick(l, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 7));
    // MouseUp has to come before Click. The 1 after Up1 is the Shift key's state, and the
    // coordinates are relative to the label.
    EXPECT_EQ(log, (QStringList{"Down1", "Up1 1 12,7", "Click"}));
    log.clear();
    QTest::mouseClick(l, Qt::RightButton, {}, QPoint(3, 4));
    // The right button reports down and up but raises no Click.
    EXPECT_EQ(log, (QStringList{"Down2", "Up2 0 3,4"}));
    log.clear();
    QTest::mouseDClick(l, Qt::LeftButton, {}, QPoint(3, 4));
    // Qt's simulated double-click also sends ordinary presses and releases, so the test looks for
    // the one entry and does not fix the whole log.
    EXPECT_TRUE(log.contains("DbClick"));
}

TEST(VelLabelTest, HoverReportsOnceEachWayAndNotWhenDisabledAtShow)
{
    Form f;
    VelLabel* l = f.make();
    l->move(20, 20);
    VelLabel* off = f.make();
    off->move(20, 100);
    // Disabling must come before the form is shown, because the state at that moment decides
    // whether the label reports hovering.
    off->SetEnabled(false);
    f.show();
    QSignalSpy over(l, &VelLabel::MouseOver), out(l, &VelLabel::MouseOut);
    QSignalSpy offOver(off, &VelLabel::MouseOver);
    QTest::qWait(30);
    EXPECT_FALSE(l->isHoverCheckRunning()) << "nothing runs while the mouse is elsewhere";
    QCursor::setPos(l->mapToGlobal(QPoint(30, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return over.count() == 1; }, 2000));
    // The extra wait gives a repeated MouseOver time to arrive before the count is checked again.
    QTest::qWait(50);
    EXPECT_EQ(over.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !l->isHoverCheckRunning(); }, 2000)) << "resting, the check stops";
    // The hovered state must survive the end of the check, since leaving the label is still to be
    // reported as MouseOut.
    EXPECT_TRUE(l->isHovered());
    QCursor::setPos(5, 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.count() == 1; }, 2000));
    EXPECT_FALSE(l->isHoverCheckRunning());
    // A label disabled when shown never reports, even after enabling.
    off->SetEnabled(true);
    QCursor::setPos(off->mapToGlobal(QPoint(30, 10)));
    QTest::qWait(60);
    EXPECT_EQ(offOver.count(), 0);
    EXPECT_FALSE(off->isHovered());
}

// A move sets the label's pointer only while the hover check has not yet
// seen the mouse over it.
TEST(VelLabelTest, PointerFollowsAMoveBeforeTheHoverCheckSeesTheMouse)
{
    Form f;
    VelLabel* l = f.make();
    l->move(20, 20);
    f.show();
    // Sends the move event straight to the label without moving the real pointer. The label thus
    // handles a move while its hover check still finds the mouse elsewhere.
    const auto move = [&](QPoint at) {
        QMouseEvent me(QEvent::MouseMove, at, l->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(l, &me);
    };
    l->SetMouseCursor(2);
    move(QPoint(10, 10));  // the pointer itself is still away from the label
    EXPECT_FALSE(l->isHovered());
    EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);

    QSignalSpy over(l, &VelLabel::MouseOver);
    QCursor::setPos(l->mapToGlobal(QPoint(30, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return over.count() == 1; }, 2000));
    // A different cursor number makes the second move tell: if it were applied, the shape would no
    // longer be the hand.
    l->SetMouseCursor(14);
    move(QPoint(31, 10));
    EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor) << "not while the mouse is known to be over it";
    QCursor::setPos(5, 5);
}

TEST(VelLabelTest, FocusFrameOnlyWithTheFocus)
{
    Form f;
    VelLabel* l = f.make(120, 30);
    VelLabel* other = f.make(120, 30);
    other->move(0, 50);
    f.show();
    // An empty caption leaves a plain background, so images with and without the focus can be
    // compared as a whole.
    l->SetText("");
    const QImage plain = l->grab().toImage();
    l->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->hasFocus(); }, 1000));
    EXPECT_EQ(l->grab().toImage(), plain) << "Focus false: no frame";
    l->SetFocusFrame(true);
    // The focus goes to the other label and back so that the frame is judged after a fresh gain of
    // focus with the property already on.
    other->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 1000));
    l->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->hasFocus(); }, 1000));
    const QImage framed = l->grab().toImage();
    EXPECT_NE(PixelAt(framed, 1, 1), PixelAt(plain, 1, 1)) << "frame from (1, 1)";
    EXPECT_EQ(PixelAt(framed, 0, 0), PixelAt(plain, 0, 0));
    EXPECT_EQ(PixelAt(framed, 60, 15), PixelAt(plain, 60, 15));
    other->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 1000));
    EXPECT_EQ(l->grab().toImage(), plain);
}

TEST(VelLabelTest, StoredSettingsRoundTripAndMissingKeysAreBlank)
{
    VelLabel l;
    l.SetText(QString::fromUtf8("프로젝트"));
    l.SetTextAlign(2);
    l.SetTextBackStyle(4);
    l.SetIcon(redIcon(8));
    l.SetToolTipBodyText("body");
    l.SetFocusFrame(true);
    // The spy is attached after the other setters, so it counts the BackColor change alone.
    QSignalSpy changed(&l, &VelLabel::PropertyChanged);
    l.SetBackColor(RGBColor(1, 2, 3));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "BackColor");
    PropertyBag bag;
    l.WriteProperties(bag);
    // The order of the keys is compared as well as their names, so a property added to
    // WriteProperties has to be entered here at the same place.
    EXPECT_EQ(bag.Keys(),
              (QStringList{"BackColor", "Text", "TextFont", "TextColor", "Icon", "IconAndTextMargin",
                           "TextAlign", "TextAlignMargin", "Focus", "MouseCursor", "MouseIcon",
                           "ToolTipIcon", "ToolTipPopupTime", "ToolTipHoverTime", "ToolTipBackColor",
                           "ToolTipForeColor", "ToolTipOpacity", "ToolTipStyle", "ToolTipCentered",
                           "ToolTipTitleText", "ToolTipBodyText", "TextBackColor1", "TextBackColor2",
                           "TextBackMargin", "TextBackStyle", "Enabled"}));
    // The settings go through real bytes, not just a copied bag. The inner block ends the writing
    // stream before the bytes are read.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        bag.Save(out);
    }
    PropertyBag stored;
    QDataStream in(bytes);
    ASSERT_TRUE(stored.Load(in));
    QDialog form;
    auto* r = qobject_cast<VelLabel*>(ControlRegistry::instance().create(VelLabel::kClassName, &form, &stored));
    ASSERT_NE(r, nullptr);
    for (const char* name : {"BackColor", "Text", "TextColor", "TextAlign", "TextBackStyle", "Focus",
                             "ToolTipBodyText", "IconAndTextMargin", "Enabled", "ToolTipForeColor"})
        EXPECT_EQ(r->property(name), l.property(name)) << name;
    EXPECT_EQ(r->iconSize(), QSize(8, 8));
    ASSERT_NE(r->toolTipWindow(), nullptr);
    EXPECT_EQ(r->toolTipWindow()->settings().body, "body");

    PropertyBag partial;
    // The lower-case key must still fill Text, so key names are matched without regard to case.
    partial.Write("text", "only");
    VelLabel p;
    p.ReadProperties(partial);
    EXPECT_EQ(p.Text(), "only");
    // Keys that are absent read as 0, false or null and not as a new label's defaults: the margins
    // of 8 and 4 become 0, and Enabled turns from true to false, which disables the widget too.
    EXPECT_EQ(p.IconAndTextMargin(), 0);
    EXPECT_EQ(p.TextBackMargin(), 0);
    EXPECT_EQ(p.TextBackColor1(), 0);
    EXPECT_FALSE(p.Enabled());
    EXPECT_FALSE(p.isEnabled());
    EXPECT_TRUE(p.Icon().isNull());
}

TEST(VelLabelTest, RunTimeTooltipTextsRebuildTheTip)
{
    Form f;
    VelLabel* l = f.make();
    f.show();
    // A new label has a default body text but no tip window yet; setting the texts at run time is
    // what creates it.
    EXPECT_EQ(l->toolTipWindow(), nullptr);
    l->SetToolTipTitleText(QString::fromUtf8("색상"));
    l->SetToolTipBodyText(QString::fromUtf8("프로젝트 색상"));
    ASSERT_NE(l->toolTipWindow(), nullptr);
    EXPECT_EQ(l->toolTipWindow()->settings().title, QString::fromUtf8("색상"));
    EXPECT_EQ(l->toolTipWindow()->settings().body, QString::fromUtf8("프로젝트 색상"));
    EXPECT_TRUE(l->toolTipWindow()->showAt(l->mapToGlobal(QPoint(5, 5))));
}

TEST(VelLabelTest, FailuresInsideHandlersAreReported)
{
    Form f;
    VelLabel* l = f.make();
    f.show();
    QList<VelError> seen;
    const ErrorHandler previous = SetErrorHandler([&](const VelError& e) { seen << e; });
    FailNextProcedure("VelLibrary.VelLabel.UserControl_MouseMove");
    QTest::mouseMove(l, QPoint(4, 4));
    // The previous handler is restored before the assertions. A failed ASSERT leaves the function
    // at once, and the handler still installed would then refer to a list that no longer exists.
    SetErrorHandler(previous);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].Description, "VelLabel Error(E3)");
    // The setter is called directly here, so its error reaches the caller as an exception, whereas
    // the one in the mouse event above goes to the error handler.
    FailNextProcedure("VelLibrary.VelLabel.rfGetIconWH");
    try {
        l->SetIcon(redIcon());
        ADD_FAILURE();
    } catch (const VelError& e) {
        EXPECT_EQ(e.Source, "VelLibrary.VelLabel.rfGetIconWH");
        EXPECT_EQ(e.Description, "VelLabel Error(F3)");
    }
}

// Static text named by its caption; a label the window reacts to offers a
// press that raises Click.
TEST(VelLabelTest, AssistiveTechnologyReadsAndPressesTheLabel)
{
    Form f;
    VelLabel* l = f.make();
    l->SetText("프로젝트 보기");
    f.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(l);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    EXPECT_EQ(iface->text(QAccessible::Name), "프로젝트 보기");
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_FALSE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The spy is also a connection to Click, and that is what makes the label offer the press
    // action in the last check.
    QSignalSpy clicks(l, &VelLabel::Click);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}
