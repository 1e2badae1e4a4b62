/*
 * Drives a VelCheckButton through its setters, synthetic mouse and key input, stored settings and
 * accessibility actions, then judges it by the signals it raises, the errors it throws or reports
 * and single pixels of a grabbed picture. Form supplies the dialog that hosts controls made by
 * class name, EventLog turns signals into an ordered list of names, and MarkCase and Refusal are
 * rows of table-driven checks. Pixel expectations rest on a 13 by 13 box at the left edge whose
 * top is height / 2 - 6.5. Tests that need focus or hover show the form first and wait for a
 * condition, since those changes arrive through the event loop.
 */
#include "ControlTestSupport.h"
#include "VelCheckButton.h"
#include "VelCommon.h"
#include "VelRegistry.h"

#include <QAccessible>
#include <QDialog>
#include <QGroupBox>
#include <QSignalSpy>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include "CaseName.h"

using namespace vel;
using veltest::PixelAt;

namespace {

// These two are the defaults of CheckColor and CbBorderColor. The table of defaults and the pixel
// checks share them, so a changed default has to be changed here once.
constexpr qint32 kCheck = RGBColor(33, 161, 33);
constexpr qint32 kBorder = RGBColor(28, 81, 128);

// A host form holding check buttons made by class name, as a window does.
struct Form : veltest::HostForm {
    // Creates the control on the given container and sizes it. The height matters to every pixel
    // test, because it decides where the box lies: 21 puts its top at exactly 4, while 20 gives
    // 3.5 and brings rounding in.
    VelCheckButton* make(QWidget* container = nullptr, int w = 100, int h = 21,
                         const PropertyBag* settings = nullptr)
    {
        auto* c = create<VelCheckButton>(container, settings);
        // A failed creation is passed on as null without touching it, so the caller's own
        // assertion can report it.
        if (c)
            c->resize(w, h);
        return c;
    }
};

// Records the names of the events a control raises, in order.
struct EventLog {
    // The lambdas keep the address of this log, and the connections last as long as the control.
    // The log must therefore stay where it was built and outlive the last event of the control.
    explicit EventLog(VelCheckButton* c)
    {
        QObject::connect(c, &VelCheckButton::Click, [this] { names << "Click"; });
        // Reads Value while the signal is being raised, which shows whether the new value was
        // already stored. From an unticked start, a click gives "seen true" (stored first) and
        // SetValue(true) gives "seen false" (stored afterwards).
        QObject::connect(c, &VelCheckButton::Change, [this, c] {
            names << (c->Value() ? "Change(seen true)" : "Change(seen false)");
        });
        // The button number becomes part of the name, 1 for left and 2 for right, so one string
        // comparison covers both the order of the events and the button.
        QObject::connect(c, &VelCheckButton::MouseDown, [this](short b, short, float, float) {
            names << QString("MouseDown%1").arg(b);
        });
        QObject::connect(c, &VelCheckButton::MouseUp, [this](short b, short, float, float) {
            names << QString("MouseUp%1").arg(b);
        });
        QObject::connect(c, &VelCheckButton::KeyDown, [this](short k, short) { names << QString("KeyDown%1").arg(k); });
        QObject::connect(c, &VelCheckButton::KeyPress, [this](short k) { names << QString("KeyPress%1").arg(k); });
        QObject::connect(c, &VelCheckButton::KeyUp, [this](short k, short) { names << QString("KeyUp%1").arg(k); });
    }
    QStringList names;
};

} // namespace

TEST(VelCheckButtonTest, NewControlHasTheDocumentedValues)
{
    Form f;
    VelCheckButton* c = f.make();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(GetWindowClassName(c), "VelLibrary_VelCheckButton.VelCheckButton");
    // The values are read by name through the Qt property system, not through the getters. A
    // property that is renamed or no longer declared yields an invalid QVariant and fails its row.
    const QList<QPair<const char*, QVariant>> expected = {
        {"AutoSize", false},
        {"BackColor", TranslateColor(SystemColor(15))},
        {"CbBackColor1", RGBColor(230, 230, 230)},
        {"CbBackColor2", 0xFFFFFF},
        {"CbBackStyle", 1},
        {"CbGDirection", 0},
        {"CheckColor", kCheck},
        {"CheckCustomColor", RGBColor(45, 192, 45)},
        {"CheckStyle", 0},
        {"Value", false},
        {"CbBorderColor", kBorder},
        {"CbBorderStyle", 0},
        {"Text", "VelCheckButton"},
        {"TextColor", 0},
        {"CbTextMargin", 4},
        {"CbOverEffect", true},
        {"CbOverEffectGDtn", 0},
        {"CbOverColor1", RGBColor(254, 223, 156)},
        {"CbOverColor2", RGBColor(248, 180, 51)},
        {"Enabled", true},
        {"MouseCursor", 0},
        {"ToolTipOpacity", 100},
        {"ToolTipIcon", 1},
        {"ToolTipPopupTime", -1},
        {"ToolTipHoverTime", -1},
        {"ToolTipBackColor", TranslateColor(SystemColor(24))},
        {"ToolTipForeColor", TranslateColor(SystemColor(23))},
        {"ToolTipStyle", 2},
        {"ToolTipCentered", true},
        {"ToolTipTitleText", "Title"},
        {"ToolTipBodyText", "VelCheckButton"},
        {"EnabledAutoStyle", true},
        {"EnCbBackColor", TranslateColor(SystemColor(15))},
        {"EnCbBorderColor", TranslateColor(SystemColor(16))},
        {"EnCheckColor", TranslateColor(SystemColor(16))},
        {"EnTextColor", TranslateColor(SystemColor(16))},
        {"ControlType", 0},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(c->property(name), value) << name;
    const QFont font = c->TextFont();
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
    EXPECT_EQ(c->toolTipWindow(), nullptr) << "no tooltip until a tooltip value is set";
}

TEST(VelCheckButtonTest, DrawsGradientBoxBorderAndCaption)
{
    Form f;
    VelCheckButton* c = f.make(nullptr, 120, 21);
    const QImage img = c->grab().toImage();
    // All samples come from one grabbed picture, so the checks see the same paint.
    auto at = [&](int x, int y) { return FromQColor(img.pixelColor(x, y)); };
    const int b = 4; // R(21 / 2 - 6.5)
    EXPECT_EQ(at(0, b), kBorder);
    // The opposite corner of the box: 13 pixels from 0 to 12 across and from 4 to 16 down. Column
    // 13 and row 3, tested below, are the first pixels outside it and must show the background.
    EXPECT_EQ(at(12, b + 12), kBorder);
    EXPECT_EQ(at(6, b), kBorder);
    EXPECT_EQ(at(13, b), c->BackColor());
    EXPECT_EQ(at(6, b - 1), c->BackColor());
    // Vertical gradient 230 -> 255 over 13 rows: row k is 230 + 25k/13.
    EXPECT_EQ(at(6, b + 1), RGBColor(232, 232, 232));
    // Row 6 is 230 + 25 * 6 / 13 = 241.5, rounded to 242, and row 11 is 251.2, rounded to 251. The
    // samples at rows 1, 6 and 11 would expose a gradient that is reversed or stretched.
    EXPECT_EQ(at(6, b + 6), RGBColor(242, 242, 242));
    EXPECT_EQ(at(6, b + 11), RGBColor(251, 251, 251));
    // The caption is drawn in black to the right of the margin.
    int dark = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 17; x < 120; ++x)
            if (img.pixelColor(x, y).lightness() < 60)
                ++dark;
    // The count is only a lower bound, because the exact number of dark pixels depends on how the
    // font is rendered.
    EXPECT_GT(dark, 30);
    for (int y = 0; y < 21; ++y)
        EXPECT_NE(at(15, y), 0) << "nothing of the caption left of x = 17";
    // The caption starts at CbTextMargin + 13 = 17: its ink begins where the
    // same caption written at x = 17 in the control's font begins.
    QImage alone(120, 21, QImage::Format_RGB32);
    // The reference picture is drawn on white and not on the control's background. That does no
    // harm, because only the column of the first dark pixel is compared, not the colours.
    alone.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter dc(&alone);
        dc.setFont(FontForProperty(c->TextFont(), c));
        DrawTextAt(dc, 0, 17, 0, c->Text(), 0, false);
    }
    // Searches column by column from x = 14, which skips the box and the gap next to it. It gives
    // -1 when there is no ink; the dark pixels counted above rule that out for the control's
    // picture, so two blank pictures cannot pass as equal.
    const auto firstInk = [](const QImage& image) {
        for (int x = 14; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).lightness() < 128)
                    return x;
        return -1;
    };
    EXPECT_EQ(firstInk(img), firstInk(alone));
}

// In the tables below: the pixel is not in the check colour.
constexpr qint32 kNotMark = -1;

struct MarkCase {
    int height;
    int style;
    std::vector<std::pair<QPoint, qint32>> pixels; // expected colours
};

class CheckMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(CheckMarks, ShapesFollowTheSeparatelyRoundedRows)
{
    const MarkCase& m = GetParam();
    Form f;
    VelCheckButton* c = f.make(nullptr, 100, m.height);
    // The style is set while the control is still unticked, so the mark is first drawn by the
    // assignment of Value that follows. The picture is grabbed after both.
    c->SetCheckStyle(m.style);
    c->SetValue(true);
    const QImage img = c->grab().toImage();
    for (const auto& [p, colour] : m.pixels) {
        const qint32 got = FromQColor(img.pixelColor(p));
        if (colour == kNotMark)
            EXPECT_NE(got, kCheck) << "height " << m.height << " style " << m.style << " at "
                                   << p.x() << "," << p.y();
        else
            EXPECT_EQ(got, colour) << "height " << m.height << " style " << m.style << " at "
                                   << p.x() << "," << p.y();
    }
}

namespace {
// Expands (column, first row) pairs into the pixels of a tick whose strokes are three rows high.
// For example {3, 9} expects the check colour at (3,9), (3,10) and (3,11), and something else at
// (3,12). The row above a bar is not tested.
std::vector<std::pair<QPoint, qint32>> tickBars(const std::vector<std::pair<int, int>>& colRows)
{
    std::vector<std::pair<QPoint, qint32>> out;
    for (auto [col, first] : colRows) {
        for (int r = first; r < first + 3; ++r)
            out.push_back({QPoint(col, r), kCheck});
        out.push_back({QPoint(col, first + 3), kNotMark});
    }
    return out;
}
// A single colour serves all soft pixels of style 1. It is mixed with the plain 230 grey of
// CbBackColor1 and not with the gradient colour of the row, so rows 7 and 8 expect the same shade.
const qint32 kSoft = BlendColor(kCheck, RGBColor(230, 230, 230), 40);
} // namespace

// The two tick cases share one shape, with offsets 5, 6, 7, 6, 5, 4, 3 from the box top. At height
// 20 the top is 3.5, so the columns start at 8.5, 9.5, 10.5 and so on, which round to 8, 10, 10,
// 10, 8, 8, 6. Rounding the top once and adding whole offsets would give a different tick. In
// style 3 the square covers rows 7 to 13: row 1 is 33 + 12 / 7 = 34.7, hence 35, and row 6 is
// 43.3, hence 43.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckMarks,
    ::testing::Values(
        // Odd height 21: T = 4, every row a whole offset from the box top.
        MarkCase{21, 0, tickBars({{3, 9}, {4, 10}, {5, 11}, {6, 10}, {7, 9}, {8, 8}, {9, 7}})},
        // Even height 20: T = 3.5, rows rounded one by one (halves to even).
        MarkCase{20, 0, tickBars({{3, 8}, {4, 10}, {5, 10}, {6, 10}, {7, 8}, {8, 8}, {9, 6}})},
        MarkCase{21, 1,
                 {{QPoint(3, 7), kCheck}, {QPoint(6, 10), kCheck}, {QPoint(9, 7), kCheck},
                  {QPoint(3, 8), kSoft}, {QPoint(4, 7), kSoft}, {QPoint(9, 8), kSoft},
                  {QPoint(10, 14), RGBColor(249, 249, 249)}}},
        MarkCase{21, 2,
                 {{QPoint(3, 7), kCheck}, {QPoint(9, 13), kCheck}, {QPoint(2, 7), kNotMark},
                  {QPoint(10, 13), kNotMark}, {QPoint(3, 14), kNotMark}}},
        // Gradient square: 7 rows from CheckColor towards CheckCustomColor.
        MarkCase{21, 3,
                 {{QPoint(3, 7), kCheck}, {QPoint(9, 8), RGBColor(35, 165, 35)},
                  {QPoint(5, 13), RGBColor(43, 188, 43)}}}),
    [](const auto& info) { return dltest::CaseName("Height", info.param.height, "Style", info.param.style); });

TEST(VelCheckButtonTest, DisabledOnAFormShowsItsOwnLook)
{
    Form f;
    VelCheckButton* c = f.make(nullptr, 120, 21);
    // An explicit background makes the expected colours computable, because the automatic disabled
    // look takes its border, mark and caption from BackColor.
    c->SetBackColor(RGBColor(200, 200, 200));
    c->SetCheckStyle(3);
    c->SetValue(true);
    c->SetEnabled(false);
    EXPECT_FALSE(c->isEnabled());
    const QImage img = c->grab().toImage();
    auto at = [&](int x, int y) { return FromQColor(img.pixelColor(x, y)); };
    const qint32 dark = DarkenColor(30, RGBColor(200, 200, 200));
    EXPECT_EQ(at(1, 5), 0xFFFFFF) << "white box";
    EXPECT_EQ(at(0, 4), dark) << "border darkened by 30";
    // (3,7) and (9,13) are opposite corners of the 7 by 7 square. With the same colour at both, no
    // gradient can lie between them.
    EXPECT_EQ(at(3, 7), dark) << "the gradient square is solid when disabled";
    EXPECT_EQ(at(9, 13), dark);
    // The caption in BackColor darkened by 60, never in TextColor.
    const qint32 caption = DarkenColor(60, RGBColor(200, 200, 200));
    // Counts exact matches, which are the fully covered pixels of the letters; blended edge pixels
    // have other colours. TextColor is still 0 here, so the check for 0 in the loop proves that it
    // is not used.
    int captionPixels = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 17; x < 120; ++x) {
            EXPECT_NE(at(x, y), 0);
            if (at(x, y) == caption)
                ++captionPixels;
        }
    EXPECT_GT(captionPixels, 10);

    // Without the automatic style the En... colours are used.
    c->SetEnabledAutoStyle(false);
    c->SetEnCbBackColor(RGBColor(1, 2, 3));
    c->SetEnCbBorderColor(RGBColor(4, 5, 6));
    c->SetEnCheckColor(RGBColor(7, 8, 9));
    // Setting the text repaints the control, so the pixels read next come from a paint made with
    // all three colours in place. The hover test relies on the same effect.
    c->SetText("x");
    EXPECT_EQ(PixelAt(c, 1, 5), RGBColor(1, 2, 3));
    EXPECT_EQ(PixelAt(c, 0, 4), RGBColor(4, 5, 6));
    EXPECT_EQ(PixelAt(c, 3, 7), RGBColor(7, 8, 9));
}

TEST(VelCheckButtonTest, LeftClickTogglesThenRaisesChangeClickMouseUp)
{
    Form f;
    VelCheckButton* c = f.make(nullptr, 120, 21);
    f.show();
    EventLog log(c);
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(5, 10));
    // Pressing only changes the look. The value is still false until the release, which is when
    // the toggle happens.
    EXPECT_TRUE(c->isPressed());
    // Pressed look: both box colours darkened by 30 (200 -> 225 over 13 rows).
    EXPECT_EQ(PixelAt(c, 6, 4 + 6), RGBColor(212, 212, 212));
    EXPECT_FALSE(c->Value());
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(c->Value());
    EXPECT_FALSE(c->isPressed());
    // The value is stored before Change is raised, and Click and MouseUp follow it. A handler of
    // any of these three can therefore rely on the new Value.
    EXPECT_EQ(log.names, (QStringList{"MouseDown1", "Change(seen true)", "Click", "MouseUp1"}));
    EXPECT_EQ(PixelAt(c, 3, 9), kCheck);

    log.names.clear();
    // The right button reports down and up but neither toggles nor raises Click.
    QTest::mouseClick(c, Qt::RightButton, {}, QPoint(5, 10));
    EXPECT_EQ(log.names, (QStringList{"MouseDown2", "MouseUp2"}));
    EXPECT_TRUE(c->Value());

    // A second left click unticks it.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(60, 10));
    // This click landed at x = 60, well to the right of the 13 pixel box, so the caption area
    // toggles as the box does.
    EXPECT_FALSE(c->Value());
}

TEST(VelCheckButtonTest, KeysAreReportedButNeverToggle)
{
    Form f;
    VelCheckButton* c = f.make();
    f.show();
    c->SetFocus();
    // Focus is granted through the event loop, so it is awaited. The log is attached afterwards
    // and records only the key events.
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->hasFocus(); }, 1000));
    EventLog log(c);
    QTest::keyClick(c, Qt::Key_Space);
    // 32 is both the key code and the character code of a space, so the three names carry the same
    // number.
    EXPECT_EQ(log.names, (QStringList{"KeyDown32", "KeyPress32", "KeyUp32"}));
    EXPECT_FALSE(c->Value());
}

TEST(VelCheckButtonTest, ValueByCodeRaisesChangeBeforeStoringAndNeverClick)
{
    Form f;
    VelCheckButton* c = f.make();
    EventLog log(c);
    QSignalSpy changed(c, &VelCheckButton::PropertyChanged);
    c->SetValue(true);
    // Assigning by code raises Change while the old value is still readable, the reverse of a
    // click. A handler that reads Value sees false here although true is on its way.
    EXPECT_EQ(log.names, (QStringList{"Change(seen false)"}));
    c->SetValue(true);
    EXPECT_EQ(log.names.size(), 1) << "same value: nothing raised";
    // The second assignment raised no Change, yet PropertyChanged was sent for it too. Change
    // follows the value, while PropertyChanged follows the act of assigning.
    ASSERT_EQ(changed.count(), 2) << "every assignment is reported to the host";
    EXPECT_EQ(changed.at(0).at(0).toString(), "Value");
    // Disabled controls still take Value from the host, and take no clicks.
    c->SetEnabled(false);
    f.show();
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(c->Value());
    c->SetValue(false);
    // The log has run on since the start, so the single added entry comes from SetValue(false).
    // The click on the disabled control left no trace.
    EXPECT_EQ(log.names, (QStringList{"Change(seen false)", "Change(seen true)"}));
}

TEST(VelCheckButtonTest, CheckedRadioClearsOnlyCheckedRadiosOfItsContainer)
{
    Form f;
    QWidget groupA(&f.dialog), groupB(&f.dialog);
    groupA.setGeometry(0, 0, 200, 150);
    groupB.setGeometry(200, 0, 200, 150);
    VelCheckButton* a = f.make(&groupA);
    VelCheckButton* b = f.make(&groupA);
    VelCheckButton* box = f.make(&groupA);
    VelCheckButton* other = f.make(&groupB);
    b->move(0, 30);
    box->move(0, 60);
    // The type is set before any value, so the ticks below already follow the radio rules. box
    // keeps the default type 0 and shares the container with a and b, which makes it the control
    // that must stay out of the group.
    for (VelCheckButton* r : {a, b, other})
        r->SetControlType(1);
    b->SetValue(true);
    box->SetValue(true);
    other->SetValue(true);
    f.show();
    // Attached after b was ticked, so it counts just the Change that b raises when a takes over. A
    // radio that is cleared by its neighbour reports this like any other change.
    QSignalSpy bChange(b, &VelCheckButton::Change);
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(a->Value());
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(bChange.count(), 1);
    EXPECT_TRUE(box->Value()) << "check-box type keeps its value";
    EXPECT_TRUE(other->Value()) << "another container keeps its value";

    // Clicking the checked radio again changes nothing, but MouseUp comes.
    EventLog log(a);
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(a->Value());
    // Neither Change nor Click is raised, so code that acts on Click does not run again for a
    // radio that is already chosen.
    EXPECT_EQ(log.names, (QStringList{"MouseDown1", "MouseUp1"}));

    // Setting Value by code clears the group as well.
    b->SetValue(true);
    EXPECT_FALSE(a->Value());
}

// Describes one property under test: how to give it a value that must be refused and how to read
// it back as a plain int, so that one loop can treat all properties alike.
struct Refusal {
    const char* property;
    std::function<void(VelCheckButton&)> set;
    std::function<int(const VelCheckButton&)> get;
};

TEST(VelCheckButtonTest, OutOfRangeValuesAreRefusedWith380)
{
    const std::vector<Refusal> cases = {
        {"CbBackStyle", [](auto& c) { c.SetCbBackStyle(2); }, [](auto& c) { return c.CbBackStyle(); }},
        {"CbGDirection", [](auto& c) { c.SetCbGDirection(-1); }, [](auto& c) { return c.CbGDirection(); }},
        {"CheckStyle", [](auto& c) { c.SetCheckStyle(4); }, [](auto& c) { return c.CheckStyle(); }},
        {"CbBorderStyle", [](auto& c) { c.SetCbBorderStyle(2); }, [](auto& c) { return c.CbBorderStyle(); }},
        {"CbOverEffectGDtn", [](auto& c) { c.SetCbOverEffectGDtn(2); }, [](auto& c) { return c.CbOverEffectGDtn(); }},
        {"ControlType", [](auto& c) { c.SetControlType(2); }, [](auto& c) { return c.ControlType(); }},
        {"ToolTipStyle", [](auto& c) { c.SetToolTipStyle(4); }, [](auto& c) { return c.ToolTipStyle(); }},
        {"ToolTipIcon", [](auto& c) { c.SetToolTipIcon(4); }, [](auto& c) { return c.ToolTipIcon(); }},
        {"ToolTipOpacity", [](auto& c) { c.SetToolTipOpacity(101); }, [](auto& c) { return c.ToolTipOpacity(); }},
        {"MouseCursor", [](auto& c) { c.SetMouseCursor(15); }, [](auto& c) { return c.MouseCursor(); }},
    };
    // Each row gets a fresh control, so one refusal cannot influence the next. The current value
    // is read before the attempt and must be unchanged after it.
    for (const Refusal& r : cases) {
        VelCheckButton c;
        const int before = r.get(c);
        QSignalSpy changed(&c, &VelCheckButton::PropertyChanged);
        try {
            // A setter that returns normally reaches the failure on the next line; only an error
            // leads past it.
            r.set(c);
            ADD_FAILURE() << r.property << " accepted an out-of-range value";
        } catch (const VelError& e) {
            EXPECT_EQ(e.Number, 380) << r.property;
            EXPECT_EQ(e.Source, QString("VelLibrary.VelCheckButton.") + r.property);
        }
        EXPECT_EQ(r.get(c), before) << r.property;
        // The host must not be told of a change that did not take place, so the range check has to
        // come before the notification.
        EXPECT_EQ(changed.count(), 0) << r.property;
    }
}

// A style whose repaint fails is refused like an out-of-range one: error
// 380 under the property's name, and the old style stays.
TEST(VelCheckButtonTest, FailedRepaintWhileSettingAStyleIsRefusedWith380)
{
    // All four values are in range and differ from the defaults (2 against 0, 0 against 1, 1
    // against 0 twice). The setter thus gets as far as painting, and keeping the old style can be
    // told apart from taking the new one.
    const std::vector<Refusal> cases = {
        {"CheckStyle", [](auto& c) { c.SetCheckStyle(2); }, [](auto& c) { return c.CheckStyle(); }},
        {"CbBackStyle", [](auto& c) { c.SetCbBackStyle(0); }, [](auto& c) { return c.CbBackStyle(); }},
        {"CbGDirection", [](auto& c) { c.SetCbGDirection(1); }, [](auto& c) { return c.CbGDirection(); }},
        {"CbBorderStyle", [](auto& c) { c.SetCbBorderStyle(1); }, [](auto& c) { return c.CbBorderStyle(); }},
    };
    for (const Refusal& r : cases) {
        VelCheckButton c;
        const int before = r.get(c);
        // Makes the paint procedure of that name fail once. The error that reaches the caller
        // names the property and not this procedure, so the setter has to catch the paint error,
        // restore the style and raise its own.
        FailNextProcedure("VelLibrary.VelCheckButton.rfAllPaint");
        try {
            r.set(c);
            ADD_FAILURE() << r.property << " took a value whose repaint failed";
        } catch (const VelError& e) {
            EXPECT_EQ(e.Number, 380) << r.property;
            EXPECT_EQ(e.Source, QString("VelLibrary.VelCheckButton.") + r.property);
        }
        EXPECT_EQ(r.get(c), before) << r.property;
        FailNextProcedure({});
    }
}

TEST(VelCheckButtonTest, ColoursAreTranslatedOnlyWhereTheTextSaysSo)
{
    // BackColor, CbBorderColor and CheckColor come back as real colours, while TextColor and
    // CbOverColor1 come back exactly as given. Code that compares or draws with the latter two has
    // to translate them itself.
    VelCheckButton c;
    c.SetBackColor(SystemColor(15));
    EXPECT_EQ(c.BackColor(), TranslateColor(SystemColor(15)));
    EXPECT_GE(c.BackColor(), 0);
    c.SetCbBorderColor(SystemColor(16));
    EXPECT_EQ(c.CbBorderColor(), TranslateColor(SystemColor(16)));
    c.SetCheckColor(SystemColor(16));
    EXPECT_EQ(c.CheckColor(), TranslateColor(SystemColor(16)));
    c.SetTextColor(SystemColor(15));
    EXPECT_EQ(c.TextColor(), SystemColor(15));
    c.SetCbOverColor1(SystemColor(5));
    EXPECT_EQ(c.CbOverColor1(), SystemColor(5));
}

TEST(VelCheckButtonTest, StoredSettingsRoundTripAndMissingKeysAreBlank)
{
    VelCheckButton c;
    c.SetText(QString::fromUtf8("보안항목"));
    c.SetCheckStyle(2);
    c.SetValue(true);
    c.SetCbTextMargin(9);
    c.SetToolTipForeColor(RGBColor(1, 2, 3));
    c.SetToolTipOpacity(50);
    c.SetControlType(1);
    c.SetEnabled(false);
    QFont font("Arial", 11);
    font.setItalic(true);
    c.SetTextFont(font);
    PropertyBag bag;
    c.WriteProperties(bag);
    // The lists are compared in order, so both the names and the sequence of writing are fixed. A
    // new property needs its key here at the place where it is written.
    EXPECT_EQ(bag.Keys(),
              (QStringList{"TextFont", "BackColor", "CbBackColor1", "CbBorderColor", "CbBorderStyle", "Text",
                           "TextColor", "CbTextMargin", "CbBackStyle", "CbGDirection", "CbBackColor2",
                           "CheckColor", "CheckCustomColor", "Value", "CbOverEffect", "CbOverEffectGDtn",
                           "CbOverColor1", "CbOverColor2", "MouseCursor", "MouseIcon", "ToolTipOpacity",
                           "ToolTipIcon", "ToolTipPopupTime", "ToolTipHoverTime", "ToolTipBackColor",
                           "ToolTipForeColor", "ToolTipStyle", "ToolTipCentered", "ToolTipTitleText",
                           "ToolTipBodyText", "Enabled", "EnabledAutoStyle", "EnCbBackColor",
                           "EnCbBorderColor", "EnCheckColor", "EnTextColor", "CheckStyle", "ControlType",
                           "AutoSize"}));

    // Through the text form and back, then into a control made by class name.
    PropertyBag stored;
    ASSERT_TRUE(stored.FromJson(bag.ToJson()));
    QDialog form;
    // The cast gives null if the registry makes nothing or makes another class. The settings are
    // passed at creation, so the control has read them before anyone uses it.
    auto* r = qobject_cast<VelCheckButton*>(
        ControlRegistry::instance().create(VelCheckButton::kClassName, &form, &stored));
    ASSERT_NE(r, nullptr);
    const QMetaObject* mo = r->metaObject();
    // propertyOffset() is where the properties of the class itself begin. Starting 12 earlier
    // takes in the last 12 inherited ones, so the number has to follow if the base classes gain or
    // lose a property.
    for (int i = mo->propertyOffset() - 12; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        // These two are left out of the generic comparison; the font is checked by size and slant
        // below.
        if (QString(p.name()) == "TextFont" || QString(p.name()) == "MouseIcon")
            continue;
        EXPECT_EQ(p.read(r), p.read(&c)) << p.name();
    }
    EXPECT_EQ(r->TextFont().pointSize(), 11);
    EXPECT_TRUE(r->TextFont().italic());
    EXPECT_FALSE(r->isEnabled()) << "the window takes Enabled after reading";
    ASSERT_NE(r->toolTipWindow(), nullptr) << "reading builds the tooltip";
    EXPECT_EQ(r->toolTipWindow()->settings().textColour, RGBColor(1, 2, 3));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(r)->text(QAccessible::Name), QString::fromUtf8("보안항목"));

    // Keys compare case-insensitively; a missing key gives 0, not the default.
    PropertyBag partial;
    partial.Write("text", "abc");
    partial.Write("CHECKSTYLE", 3);
    VelCheckButton p;
    p.ReadProperties(partial);
    EXPECT_EQ(p.Text(), "abc");
    EXPECT_EQ(p.CheckStyle(), 3);
    // A fresh control has a margin of 4, so 0 shows that reading overwrites the default even when
    // the key is absent. The same rule turns Enabled off, and a bag that is only partly filled
    // gives a disabled control.
    EXPECT_EQ(p.CbTextMargin(), 0);
    EXPECT_EQ(p.CbBackColor1(), 0);
    EXPECT_FALSE(p.Enabled());
    EXPECT_FALSE(p.HasTextFont());
    EXPECT_EQ(p.ToolTipTitleText(), "");
    // Values are taken as stored, without range checks.
    PropertyBag odd;
    odd.Write("CheckStyle", 9);
    p.ReadProperties(odd);
    EXPECT_EQ(p.CheckStyle(), 9);
}

TEST(VelCheckButtonTest, AutoSizeFitsTheCaption)
{
    Form f;
    VelCheckButton* c = f.make(nullptr, 300, 50);
    c->SetText("OK");
    c->SetAutoSize(false);
    EXPECT_EQ(c->size(), QSize(300, 50)) << "false leaves the size";
    c->SetAutoSize(true);
    const QFontMetrics fm(MakeFont("Arial", 9, false, false, false, true, c));
    // The width is the caption's advance plus 13 for the box, 4 for the text margin and 4 more.
    // The height takes the taller of font and box, so a font lower than 13 pixels still gives 13 +
    // 4 = 17.
    EXPECT_EQ(c->width(), fm.horizontalAdvance("OK") + 4 + 13 + 4);
    EXPECT_EQ(c->height(), std::max(fm.height(), 13) + 4);
}

TEST(VelCheckButtonTest, HoverRingFollowsTheMouse)
{
    Form f;
    VelCheckButton* c = f.make(nullptr, 120, 21);
    // Moved away from the corner so that the cursor position (5, 5), used below as "elsewhere",
    // lies outside the control.
    c->move(40, 40);
    f.show();
    QSignalSpy over(c, &VelCheckButton::MouseOver);
    QSignalSpy out(c, &VelCheckButton::MouseOut);
    // Shown, with the mouse elsewhere, nothing runs.
    QTest::qWait(30);
    EXPECT_FALSE(c->isHoverCheckRunning());
    QCursor::setPos(c->mapToGlobal(QPoint(50, 10)));
    // Moving the cursor raises nothing by itself; the signal comes once the event loop runs. The
    // wait ends as soon as it arrives and fails after two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return over.count() == 1; }, 2000));
    EXPECT_TRUE(c->isHovered());
    // The mouse resting on it, the check stops and the ring stays.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->isHoverCheckRunning(); }, 2000));
    EXPECT_TRUE(c->isHovered());
    // Ring rows from CbOverColor1 towards CbOverColor2: the top row (V = 5)
    // in colour 1, the side of the next rows.
    EXPECT_EQ(PixelAt(c, 6, 5), RGBColor(254, 223, 156));
    // Green and blue follow the same rule: 223 - 3 * 43 / 13 = 213.1 and 156 - 3 * 105 / 13 =
    // 131.8, which give 213 and 132.
    EXPECT_EQ(PixelAt(c, 1, 8), RGBColor(253, 213, 132)); // row 3: 254 - 3 * 6 / 13, ...
    EXPECT_NE(PixelAt(c, 6, 8), RGBColor(253, 213, 132)) << "the middle stays free";
    // No button is held: the box keeps its own colours (row 4 of 230 -> 255).
    EXPECT_EQ(PixelAt(c, 6, 8), RGBColor(238, 238, 238)) << "no pressed look while hovering";
    // A new ring colour shows only at the next repaint.
    c->SetCbOverColor1(RGBColor(0, 0, 255));
    // Still the old colour: reading a pixel shows the result of the last repaint and does not
    // cause one with the new settings.
    EXPECT_EQ(PixelAt(c, 6, 5), RGBColor(254, 223, 156));
    // With the hover effect off the next repaint draws no ring.
    c->SetCbOverEffect(false);
    // Assigning the same text is not skipped as "no change"; it repaints, which is all that is
    // wanted here.
    c->SetText(c->Text());
    EXPECT_EQ(PixelAt(c, 6, 5), RGBColor(232, 232, 232));
    EXPECT_EQ(PixelAt(c, 1, 8), RGBColor(238, 238, 238));
    c->SetCbOverEffect(true);

    QCursor::setPos(5, 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.count() == 1; }, 2000));
    EXPECT_EQ(over.count(), 1);
    EXPECT_FALSE(c->isHovered());
    // CbOverColor1 is blue by now and the effect is on again, so a ring left behind by the repaint
    // on leaving would show blue at this point.
    EXPECT_NE(FromQColor(c->grab().toImage().pixelColor(6, 5)), RGBColor(0, 0, 255));
    EXPECT_FALSE(c->isHoverCheckRunning()) << "the mouse gone, the check stops";
}

// The check runs only while the mouse can be over the control: not for a
// control that is not shown, and from a drag that reaches it with the left
// button held down it shows the pressed look at once.
TEST(VelCheckButtonTest, HoverCheckRunsOnlyWhileTheMouseCanBeOverIt)
{
    Form f;
    auto* page = new QWidget(&f.dialog);
    page->setGeometry(0, 0, 200, 100);
    VelCheckButton* hidden = f.make(page, 120, 21);
    hidden->move(40, 40);
    // c sits at (40, 40) inside this widget, which leaves the widget's own corner free. A press at
    // (5, 5) thus lands on the widget and not on the control, as the drag below needs.
    auto* other = new QWidget(&f.dialog);
    other->setGeometry(0, 150, 200, 100);
    VelCheckButton* c = f.make(other, 120, 21);
    c->move(40, 40);
    f.show();
    // Hidden only after the form was shown, so the control on this page has been visible once and
    // must have stopped watching the mouse.
    page->hide();
    QSignalSpy over(c, &VelCheckButton::MouseOver);
    QSignalSpy out(c, &VelCheckButton::MouseOut);

    // A control not shown stays still with the mouse where it would be.
    QCursor::setPos(page->mapToGlobal(QPoint(60, 50)));
    QTest::qWait(30);
    EXPECT_FALSE(hidden->isHoverCheckRunning());
    EXPECT_FALSE(hidden->isHovered());

    // A move over the control, while the check is running or resting, keeps
    // the hover.
    QCursor::setPos(c->mapToGlobal(QPoint(50, 10)));
    // Waits for both conditions together: the hover was reported and the check has come to rest.
    // Only from there can the next move prove that it starts the check again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return over.count() == 1 && !c->isHoverCheckRunning(); }, 2000));
    QCursor::setPos(c->mapToGlobal(QPoint(52, 11)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->isHoverCheckRunning(); }, 2000)) << "a move starts it again";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->isHoverCheckRunning(); }, 2000));
    EXPECT_TRUE(c->isHovered());
    QCursor::setPos(5, 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.count() == 1; }, 2000)) << "the leave is seen at once";
    // Resets both counters, so the counts in the drag part begin at zero.
    over.clear();
    out.clear();

    // Pressed on the other widget and dragged onto the control (through the
    // window, as the pointer's own events come).
    QWindow* window = f.dialog.windowHandle();
    // The press is sent to the window, so its position is given in the dialog's coordinates and
    // not in those of the widget.
    const QPoint pressAt = other->mapTo(&f.dialog, QPoint(5, 5));
    // The cursor goes to the starting point first, and the short wait lets that move be handled,
    // so the press begins a drag from there.
    QCursor::setPos(other->mapToGlobal(QPoint(5, 5)));
    QTest::qWait(20);
    QTest::mousePress(window, Qt::LeftButton, {}, pressAt);
    QCursor::setPos(c->mapToGlobal(QPoint(50, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return over.count() == 1; }, 2000));
    EXPECT_TRUE(c->isPressed()) << "entered with the left button down";
    EXPECT_EQ(PixelAt(c, 6, 5), RGBColor(254, 223, 156)) << "the hover ring";
    // Resting there, then dragged off: no leave comes while the other widget
    // has the mouse, yet the move away is seen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->isHoverCheckRunning(); }, 2000));
    QCursor::setPos(other->mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.count() == 1; }, 2000));
    // The left button is still down at this moment, since the release comes on the next line.
    // Leaving the control is enough to end the pressed look.
    EXPECT_FALSE(c->isPressed());
    QTest::mouseRelease(window, Qt::LeftButton, {}, pressAt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !c->isHoverCheckRunning(); }, 2000));
    EXPECT_FALSE(c->isHovered());

    // Hidden while the mouse rests on it: it reports the mouse gone.
    QCursor::setPos(c->mapToGlobal(QPoint(50, 10)));
    // The count is 2 because the drag already raised MouseOver once since the counters were
    // cleared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return over.count() == 2; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c->isHoverCheckRunning(); }, 2000));
    other->hide();
    // Checked without waiting: hiding the parent must raise MouseOut before hide() returns.
    EXPECT_EQ(out.count(), 2);
    EXPECT_FALSE(c->isHovered());
    EXPECT_FALSE(c->isHoverCheckRunning());
    QCursor::setPos(5, 5);
}

TEST(VelCheckButtonTest, FocusFrameAroundTheCaption)
{
    Form f;
    VelCheckButton* c = f.make(nullptr, 140, 21);
    VelCheckButton* d = f.make(nullptr, 140, 21);
    d->move(0, 40);
    f.show();
    // The second control takes the focus first, so the picture of c is taken without focus in an
    // active window. The frame is then the only expected difference between the pictures.
    d->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->hasFocus(); }, 1000));
    const QImage before = c->grab().toImage();
    c->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->hasFocus(); }, 1000));
    const QImage focused = c->grab().toImage();
    // The frame's left column is x = margin + 12 = 16; nothing left of it changes.
    int changedPixels = 0;
    for (int x = 0; x < 140; ++x)
        for (int y = 0; y < 21; ++y)
            if (focused.pixelColor(x, y) != before.pixelColor(x, y)) {
                ++changedPixels;
                EXPECT_GE(x, 16);
            }
    // More than 20 changed pixels rule out a stray dot or two. The exact number is left open, as
    // it depends on the size of the caption.
    EXPECT_GT(changedPixels, 20);
    d->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->hasFocus(); }, 1000));
    // Losing the focus must bring back the earlier picture pixel for pixel, with no part of the
    // frame left behind.
    EXPECT_EQ(c->grab().toImage(), before);
}

TEST(VelCheckButtonTest, PointerFollowsOnTheNextMouseMove)
{
    Form f;
    VelCheckButton* a = f.make();
    VelCheckButton* b = f.make();
    b->move(0, 40);
    f.show();
    a->SetMouseCursor(2);
    b->SetMouseCursor(14);
    EXPECT_EQ(a->cursor().shape(), Qt::ArrowCursor) << "not before the mouse moves";
    QTest::mouseMove(a, QPoint(5, 5));
    QTest::mouseMove(b, QPoint(5, 5));
    // The property holds small numbers that are mapped to Qt shapes when the mouse moves: 2
    // becomes the pointing hand and 14 the wait cursor.
    EXPECT_EQ(a->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(b->cursor().shape(), Qt::WaitCursor);
    a->SetMouseCursor(5); // the icon kind with no icon: the arrow
    QTest::mouseMove(a, QPoint(6, 6));
    EXPECT_EQ(a->cursor().shape(), Qt::ArrowCursor);
}

TEST(VelCheckButtonTest, FailuresCarryTheFamilyErrorAndProcedureCode)
{
    Form f;
    VelCheckButton* c = f.make();
    f.show();
    QList<VelError> reported;
    // Collects the errors that event handlers report. The assignments and reads further down throw
    // instead and are caught in the test itself.
    const ErrorHandler previous = SetErrorHandler([&](const VelError& e) { reported << e; });

    // In an event handler: reported, not thrown into the event loop.
    FailNextProcedure("VelLibrary.VelCheckButton.UserControl_MouseUp");
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 10));
    ASSERT_EQ(reported.size(), 1);
    // The constant is above the largest positive qint32, so it is cast to the negative number that
    // Number holds.
    EXPECT_EQ(reported[0].Number, static_cast<qint32>(0x80040064u));
    EXPECT_EQ(reported[0].Source, "VelLibrary.VelCheckButton.UserControl_MouseUp");
    EXPECT_EQ(reported[0].Description, "VelCheckButton Error(E5)");
    // The press went through but the release handler failed, and the toggle belongs to the
    // release, so the value is unchanged.
    EXPECT_FALSE(c->Value());

    // A repaint inside a property assignment: raised to the caller.
    FailNextProcedure("VelLibrary.VelCheckButton.rfDrawCheckStyle");
    try {
        c->SetValue(true);
        ADD_FAILURE() << "no error";
    } catch (const VelError& e) {
        // The failure was set in rfDrawCheckStyle, yet the error names its caller rfAllPaint.
        // SetValue passes this error on unchanged, whereas the style setters replace it with error
        // 380 under their own name.
        EXPECT_EQ(e.Source, "VelLibrary.VelCheckButton.rfAllPaint");
        EXPECT_EQ(e.Description, "VelCheckButton Error(F1)");
    }

    // Reading stored settings stops at the failure; the later steps do not run.
    PropertyBag bag;
    bag.Write("Text", "read");
    bag.Write("Enabled", true);
    FailNextProcedure("VelLibrary.VelCheckButton.UserControl_ReadProperties");
    VelCheckButton r;
    EXPECT_THROW(r.ReadProperties(bag), VelError);
    // A complete read builds the tooltip window, so its absence shows that reading ended before
    // that step.
    EXPECT_EQ(r.toolTipWindow(), nullptr);
    // The handler installed above writes into a local list, so the previous one has to be back
    // before that list is destroyed.
    SetErrorHandler(previous);
}

// A check button in a group box is named by its own caption, not the box's
// title; its toggle action toggles it as a click does, radio rules included.
TEST(VelCheckButtonTest, AssistiveTechnologySeesAndTogglesTheControl)
{
    Form f;
    auto* group = new QGroupBox(QStringLiteral("기한"), &f.dialog);
    group->setGeometry(0, 0, 300, 120);
    VelCheckButton* check = f.make(group);
    check->SetText("완료(&D)");
    VelCheckButton* first = f.make(group);
    first->SetControlType(VelCheckButton::RADIOBUTTON_VCN);
    first->SetText("시작");
    first->move(0, 40);
    VelCheckButton* second = f.make(group);
    second->SetControlType(VelCheckButton::RADIOBUTTON_VCN);
    second->SetText("종료");
    second->move(0, 70);
    first->SetValue(true);
    f.show();

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(check);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::CheckBox);
    // The ampersand that marks the shortcut letter is dropped from the spoken name, while the
    // letter and its brackets stay.
    EXPECT_EQ(iface->text(QAccessible::Name), "완료(D)");
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_FALSE(iface->state().checked);
    ASSERT_NE(iface->actionInterface(), nullptr);
    EventLog log(check);
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(check->Value());
    EXPECT_TRUE(iface->state().checked);
    // The action counts as user input: the value is stored first and Click is raised, unlike with
    // SetValue. There are no mouse events, so code that listens only to MouseUp does not notice
    // it.
    EXPECT_EQ(log.names, (QStringList{"Change(seen true)", "Click"}));
    // The press action does the same as the toggle action, so the control is back to unticked.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(check->Value());

    QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(second);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->role(), QAccessible::RadioButton);
    radio->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(second->Value());
    EXPECT_FALSE(first->Value());
    // A checked radio button stays checked.
    EventLog radioLog(second);
    radio->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(second->Value());
    // Asking a ticked radio to toggle is accepted but has no effect and raises nothing, just as
    // clicking it again raises neither Change nor Click.
    EXPECT_TRUE(radioLog.names.isEmpty());

    // A disabled control offers no toggle and keeps its value.
    check->SetEnabled(false);
    EXPECT_TRUE(iface->state().disabled);
    EXPECT_FALSE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The action is requested although it is not in the list of offered ones. A client may do
    // this, so the control has to refuse it itself and not rely on the list.
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(check->Value());
}

// Two check buttons with one caption ("음력" of two anniversaries) read the
// names their window gave them, through caption changes and stored settings;
// without such a name the caption is the name.
TEST(VelCheckButtonTest, NameTheWindowGaveComesBeforeTheCaption)
{
    Form f;
    VelCheckButton* first = f.make();
    VelCheckButton* second = f.make();
    first->SetText("음력");
    second->SetText("음력");
    // Only the second control gets a name of its own. The first shows the fallback to the caption
    // under the same conditions.
    second->setAccessibleName("기념일 2 음력");
    f.show();
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(first);
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(second);
    ASSERT_TRUE(plain && named);
    EXPECT_EQ(plain->text(QAccessible::Name), "음력");
    EXPECT_EQ(named->text(QAccessible::Name), "기념일 2 음력");
    second->SetText("양력");
    PropertyBag bag;
    second->WriteProperties(bag);
    // The keys written to a bag do not include the accessible name, so reading one back must leave
    // the name alone and not replace it with the caption just read.
    second->ReadProperties(bag);
    EXPECT_EQ(named->text(QAccessible::Name), "기념일 2 음력");
}
