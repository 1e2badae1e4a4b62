/*
 * Exercises a tooltip from creation to display: replacement through a shared handle, opacity,
 * activation rules, placement, line layout and the hover delay. A fixture shows an active window
 * with one owner widget, and its helper creates tips on a single handle, so a new tip destroys the
 * one before. Most tests call showAt with a global point instead of waiting for a hover, which
 * keeps timing out of them. Tip pointers must not be used after the next creation on the same
 * handle.
 */
#include "ControlTestSupport.h"
#include "VelCommon.h"
#include "VelToolTip.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

using namespace vel;

namespace {
struct OwnerFixture {
    OwnerFixture()
    {
        window.resize(300, 200);
        window.move(50, 50);
        // The window is the Qt parent and deletes this widget, so the raw pointer needs no
        // cleanup.
        owner = new QWidget(&window);
        owner->setGeometry(20, 20, 120, 30);
        // Showing comes last: the styles that depend on activation would refuse to show if the
        // window were not active.
        veltest::ShowActive(window);
    }
    // The default hover value of -1 selects the built-in delay, and opacity is a percentage.
    VelToolTip* make(int style, bool centred = false, int opacity = 100, int hover = -1)
    {
        return CreateToolTip(owner, handle, "Body\r\nsecond line", style, centred, 1, "Title",
                             0, 0xFFFFFF, hover, -1, opacity);
    }
    QWidget window;
    QWidget* owner = nullptr;
    QPointer<VelToolTip> handle;
};
} // namespace

TEST(VelToolTipTest, CreatingAgainReplacesTheOldTip)
{
    OwnerFixture f;
    VelToolTip* first = f.make(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(f.handle.data(), first);
    // A QPointer turns null when its object dies. Comparing addresses would prove nothing, since
    // the new tip may be allocated where the old one was.
    QPointer<VelToolTip> watch(first);
    VelToolTip* second = f.make(2);
    EXPECT_TRUE(watch.isNull()) << "the old tip is destroyed";
    EXPECT_EQ(f.handle.data(), second);
    EXPECT_TRUE(second->isBalloon());
    // The rectangle is in the owner's own coordinates, so it starts at 0,0 although the owner sits
    // at 20,20 in the window.
    EXPECT_EQ(second->toolRect(), QRect(0, 0, 120, 30));
    EXPECT_EQ(second->settings().title, "Title");
    EXPECT_EQ(second->settings().icon, 1);
    EXPECT_EQ(second->effectiveHoverDelay(), VelToolTip::kDefaultHoverDelayMs);
    DestroyToolTip(f.handle);
    EXPECT_TRUE(f.handle.isNull());
    EXPECT_EQ(CreateToolTip(nullptr, f.handle, "b", 0, false, 0, "t", 0, 0, -1, -1, 100), nullptr);
}

TEST(VelToolTipTest, OpacityBelowHundredIsTranslucent)
{
    OwnerFixture f;
    EXPECT_DOUBLE_EQ(f.make(0, false, 100)->windowOpacity(), 1.0);
    // 50 percent -> alpha 127
    EXPECT_EQ(static_cast<int>(std::lround(f.make(0, false, 50)->windowOpacity() * 255)), 127);
    EXPECT_EQ(static_cast<int>(std::lround(f.make(0, false, 0)->windowOpacity() * 255)), 0);
    // This function takes an alpha and not a percentage; 256 lies just above the 8-bit range.
    // Refusal is reported by the return value.
    EXPECT_FALSE(SetWindowOpacity(f.owner, 256));
    EXPECT_FALSE(SetWindowOpacity(nullptr, 10));
}

TEST(VelToolTipTest, ActiveOnlyStylesWaitForTheActiveWindow)
{
    OwnerFixture f;
    const QPoint inside = f.owner->mapToGlobal(QPoint(10, 10));
    for (int style = 0; style < 4; ++style) {
        VelToolTip* tip = f.make(style);
        EXPECT_TRUE(tip->showAt(inside)) << style;
        EXPECT_TRUE(tip->isVisible());
        tip->hideTip();
    }
    // Another window becomes active: only styles 1 and 3 still show.
    QWidget other;
    veltest::ShowActive(other);
    // If the first window were still active, the loop below would say nothing about the styles, so
    // the test stops here.
    ASSERT_FALSE(f.window.isActiveWindow());
    // The check after this loop uses style 1, which shows without activation, so the point at x =
    // 130, beyond the 120-pixel owner, is what makes it refuse.
    for (int style = 0; style < 4; ++style) {
        VelToolTip* tip = f.make(style);
        EXPECT_EQ(tip->showAt(inside), style == 1 || style == 3) << style;
    }
    // Outside the tool rectangle nothing shows.
    EXPECT_FALSE(f.make(1)->showAt(f.owner->mapToGlobal(QPoint(130, 10))));
}

TEST(VelToolTipTest, CentredTipStandsBelowTheControl)
{
    OwnerFixture f;
    VelToolTip* tip = f.make(0, true);
    ASSERT_TRUE(tip->showAt(f.owner->mapToGlobal(QPoint(3, 3))));
    // Half of 120 gives x = 60, and y = 30 is the first row below the owner, so the tip touches
    // its bottom edge without covering it.
    const QPoint ownerBottomCentre = f.owner->mapToGlobal(QPoint(60, 30));
    EXPECT_EQ(tip->geometry().top(), ownerBottomCentre.y());
    // Halving an odd width drops half a pixel, hence the tolerance of one.
    EXPECT_LE(std::abs(tip->x() + tip->width() / 2 - ownerBottomCentre.x()), 1);
    // Title and both body lines fit: wider than the title alone, two lines high.
    const QImage shot = tip->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_GT(tip->height(), 2 * tip->fontMetrics().height());
}

// A body with line breaks (carriage return and line feed, as the windows
// give them) shows each line under the one before: one line of body text
// taller than the same tip with the first line only, and no wider than its
// widest line.
TEST(VelToolTipTest, BodyLinesStandOneUnderTheOther)
{
    OwnerFixture f;
    const auto make = [&](const QString& body) {
        // No title and no icon are passed, so a change in size comes from the body text alone.
        return CreateToolTip(f.owner, f.handle, body, 0, false, 0, QString(), 0, 0xFFFFFF, -1, -1, 100);
    };
    VelToolTip* one = make("first");
    ASSERT_TRUE(one->showAt(f.owner->mapToGlobal(QPoint(3, 3))));
    const QSize oneLine = one->size();
    const int lineHeight = one->fontMetrics().height();
    const int widest = one->fontMetrics().horizontalAdvance("a longer second");
    const int first = one->fontMetrics().horizontalAdvance("first");
    // Each tip made replaces the one before on the same handle: `one` is
    // gone from here on.
    for (const QString& body : {QString("first\r\na longer second"), QString("first\na longer second")}) {
        VelToolTip* two = make(body);
        ASSERT_TRUE(two->showAt(f.owner->mapToGlobal(QPoint(3, 3))));
        // A carriage return with line feed must count as one break: two would add a second line
        // height, and a leftover carriage return could widen the text.
        EXPECT_EQ(two->height(), oneLine.height() + lineHeight);
        // Subtracting the one-line width cancels the margins, leaving the difference between the
        // two text widths.
        EXPECT_EQ(two->width() - oneLine.width(), widest - first);
    }
}

TEST(VelToolTipTest, ShowsAfterTheHoverDelayAndHidesOnPress)
{
    OwnerFixture f;
    // A delay of 1 ms keeps the wait short; the 3000 ms below is an upper limit for slow machines.
    VelToolTip* tip = f.make(0, false, 100, 1);
    QCursor::setPos(f.owner->mapToGlobal(QPoint(10, 10)));
    // The move event is sent explicitly, so the hover does not depend on the platform producing
    // one from the new cursor position.
    QTest::mouseMove(f.owner, QPoint(10, 10));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 3000));
    QTest::mousePress(f.owner, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(tip->isVisible());
}

TEST(VelToolTipTest, TipStaysOnTheScreenNearItsEdges)
{
    OwnerFixture f;
    const QRect room = f.window.screen()->availableGeometry();
    // The control in each corner of the screen; the pointer on its far corner.
    const QPoint corners[] = {room.topLeft(), room.topRight() - QPoint(119, 0), room.bottomLeft() - QPoint(0, 29),
                              room.bottomRight() - QPoint(119, 29)};
    for (const QPoint& corner : corners) {
        // Moving a window places its frame, so both the owner's offset and the frame thickness are
        // taken off. With a frame of 4 by 24 and the owner at 20,20, the window goes to corner -
        // (24,44).
        f.window.move(corner - f.owner->pos() - (f.window.geometry().topLeft() - f.window.pos()));
        QApplication::processEvents();
        // The position is read back because a window manager may place the window elsewhere than
        // asked.
        const QPoint controlAt = f.owner->mapToGlobal(QPoint(0, 0));
        for (int style : {0, 2})
            for (bool centred : {false, true}) {
                VelToolTip* tip = f.make(style, centred);
                // The pointer stays one pixel inside the owner's edges, at 1 or 118 across and 1
                // or 28 down, so it is within the tool rectangle yet close to the screen corner.
                const QPoint pointer = controlAt + QPoint(corner.x() > room.center().x() ? 118 : 1,
                                                          corner.y() > room.center().y() ? 28 : 1);
                ASSERT_TRUE(tip->showAt(pointer));
                EXPECT_TRUE(room.contains(tip->geometry()))
                    << "corner " << corner.x() << "," << corner.y() << " style " << style << " centred " << centred
                    << ": tip at " << tip->x() << "," << tip->y() << " " << tip->width() << "x" << tip->height();
                tip->hideTip();
            }
    }
}
