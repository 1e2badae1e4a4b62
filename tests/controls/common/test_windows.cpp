/*
 * Checks the questions controls ask about their surroundings: whether the pointer is over them,
 * which form hosts them, and what class name, cursor and input codes apply. The pointer tests need
 * a form that is really on screen, which the fixture provides, while the other tests work on
 * widgets that are not shown. Dynamic properties on a widget steer the form lookup and the
 * reported class name. Null widgets and unknown cursor kinds are also passed in, and must give an
 * empty answer or leave things unchanged.
 */
#include "VelCommon.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace vel;

namespace {
// A shown form with a control-like child and a grandchild inside it.
struct FormFixture {
    FormFixture()
    {
        form.resize(200, 150);
        form.move(100, 100);
        control = new QWidget(&form);
        control->setGeometry(10, 10, 100, 60);
        inner = new QWidget(control);
        inner->setGeometry(50, 10, 20, 20);
        form.show();
        // Looking up the widget under the pointer needs the form to be on screen. EXPECT is used
        // because ASSERT returns from the function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QWidget form;
    QWidget* control = nullptr;
    QWidget* inner = nullptr;
};
} // namespace

TEST(VelWindows, MouseOverOnlyForTheWidgetItself)
{
    FormFixture f;
    // Point 5,5 of the control lies outside the inner child, which starts at 50,10.
    QCursor::setPos(f.control->mapToGlobal(QPoint(5, 5)));
    EXPECT_TRUE(IsMouseOver(f.control));
    EXPECT_FALSE(IsMouseOver(&f.form)); // the control covers it there
    // Over a child of the control, although inside the control's rectangle.
    QCursor::setPos(f.inner->mapToGlobal(QPoint(3, 3)));
    EXPECT_FALSE(IsMouseOver(f.control));
    EXPECT_TRUE(IsMouseOver(f.inner));
    // Outside.
    QCursor::setPos(f.form.mapToGlobal(QPoint(150, 120)));
    EXPECT_FALSE(IsMouseOver(f.control));
    // Disabled or hidden widgets are never reported.
    QCursor::setPos(f.control->mapToGlobal(QPoint(5, 5)));
    f.control->setEnabled(false);
    EXPECT_FALSE(IsMouseOver(f.control));
    // Enabling the control again before hiding it leaves each refusal with a single cause.
    f.control->setEnabled(true);
    f.control->hide();
    EXPECT_FALSE(IsMouseOver(f.control));
    EXPECT_FALSE(IsMouseOver(nullptr));
}

TEST(VelWindows, HostFormIsTheFirstFormUpTheChain)
{
    // Parents are declared before their children so that the children are destroyed first; in
    // reverse order a parent would delete an object living on the stack.
    QDialog dialog;
    QWidget panel(&dialog);
    QWidget control(&panel);
    // This marks the widget as a control, so the search does not take it for its own form, even
    // when it has no parent.
    control.setProperty("velControl", true);
    EXPECT_EQ(GetHostForm(&control), &dialog);
    EXPECT_TRUE(IsDescendantOf(&dialog, &control));
    EXPECT_TRUE(IsDescendantOf(&panel, &control));
    EXPECT_FALSE(IsDescendantOf(&control, &panel));
    EXPECT_TRUE(IsOnHostForm(&control));

    // A form embedded in another window declares itself.
    panel.setProperty("velHostForm", true);
    // The walk goes upwards and stops at the nearest match, so the marked panel now wins over the
    // dialog above it.
    EXPECT_EQ(GetHostForm(&control), &panel);

    // A control with no parent: no host form; a null ancestor matches only
    // a window without a parent.
    QWidget lone;
    lone.setProperty("velControl", true);
    EXPECT_EQ(GetHostForm(&lone), nullptr);
    EXPECT_TRUE(IsDescendantOf(nullptr, &lone));
    EXPECT_FALSE(IsDescendantOf(nullptr, &control));
}

TEST(VelWindows, ClassNameIsCutTo99Characters)
{
    QWidget w;
    EXPECT_EQ(GetWindowClassName(&w), "QWidget");
    const QString exact(99, QLatin1Char('c'));
    w.setProperty("velClassName", exact);
    EXPECT_EQ(GetWindowClassName(&w), exact);
    w.setProperty("velClassName", QString(120, QLatin1Char('d')));
    EXPECT_EQ(GetWindowClassName(&w).size(), 99);
    // The explicit length of 9 keeps the embedded null character, which would otherwise end the
    // text at Vel; the lookup drops it and joins both halves.
    w.setProperty("velClassName", QString::fromUtf8("Vel\0Label", 9));
    EXPECT_EQ(GetWindowClassName(&w), "VelLabel");
    EXPECT_EQ(GetWindowClassName(nullptr), QString());
}

TEST(VelPointer, CursorTable)
{
    // The index is the cursor kind. Kind 5 stands for a custom picture and falls back to the arrow
    // when the pixmap is null, as in this loop; kinds 7 and 8 share one shape.
    const Qt::CursorShape expected[15] = {
        Qt::ArrowCursor,   Qt::CrossCursor,     Qt::PointingHandCursor, Qt::WhatsThisCursor,
        Qt::IBeamCursor,   Qt::ArrowCursor,     Qt::ForbiddenCursor,    Qt::SizeAllCursor,
        Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,      Qt::SizeFDiagCursor,
        Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor};
    for (int kind = 0; kind < 15; ++kind) {
        QCursor c;
        ASSERT_TRUE(CursorForKind(kind, QPixmap(), c)) << kind;
        EXPECT_EQ(c.shape(), expected[kind]) << kind;
    }
    // The busy shape is not in the table, so finding it afterwards proves that a refused kind
    // leaves the output cursor untouched.
    QCursor c(Qt::BusyCursor);
    EXPECT_FALSE(CursorForKind(15, QPixmap(), c));
    EXPECT_FALSE(CursorForKind(-1, QPixmap(), c));
    EXPECT_EQ(c.shape(), Qt::BusyCursor);

    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    ASSERT_TRUE(CursorForKind(5, icon, c));
    EXPECT_EQ(c.shape(), Qt::BitmapCursor);
    EXPECT_EQ(c.pixmap().toImage().pixelColor(3, 3), QColor(Qt::red));
}

TEST(VelPointer, EachWidgetKeepsItsOwnCursor)
{
    QWidget a, b;
    SetClassCursor(&a, 2, QPixmap());
    SetClassCursor(&b, 14, QPixmap());
    EXPECT_EQ(a.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(b.cursor().shape(), Qt::WaitCursor);
    SetClassCursor(&a, 99, QPixmap()); // other kinds change nothing
    EXPECT_EQ(a.cursor().shape(), Qt::PointingHandCursor);
    SetClassCursor(nullptr, 1, QPixmap()); // no window: nothing, no crash
}

TEST(VelInput, EventCodes)
{
    EXPECT_EQ(MouseButtonCode(Qt::LeftButton), 1);
    EXPECT_EQ(MouseButtonCode(Qt::RightButton), 2);
    EXPECT_EQ(MouseButtonCode(Qt::MiddleButton), 4);
    // Modifier codes combine as bits: Control is 2, and Shift with Alt is 1 + 4 = 5.
    EXPECT_EQ(ShiftCode(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ShiftCode(Qt::ControlModifier), 2);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_A), 0x41);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_7), 0x37);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Space), 32);
    // Letters, digits and space have the same numbers in Qt, but Return, F10 and Delete lie in
    // Qt's range above 0x01000000 and need real translation.
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Return), 13);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_F10), 0x79);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Delete), 0x2E);
}
