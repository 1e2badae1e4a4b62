/*
 * Saves one window's placement twice, first normal and then maximised, and checks that the second
 * save changes the stored state but keeps the normal size and left edge.
 */
#include "StoreFixture.h"

#include "AppSettings.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QWidget>

using namespace dl;

class PlacementTest : public StoreFixture {};

TEST_F(PlacementTest, WindowPlacementKeepsNormalSizesWhenMaximised)
{
    EXPECT_EQ(GetAppSetting("WindowLeft", "1500"), "1500");
    QWidget w;
    w.setGeometry(100, 50, 800, 600);
    w.show();
    SaveWindowPos(w);
    EXPECT_EQ(GetAppSetting("WindowState", "x"), "0");
    // Stored sizes are 15 times the pixels: 800 gives 12000 and 600 gives 9000.
    EXPECT_EQ(GetAppSetting("WindowWidth", "x"), "12000");
    EXPECT_EQ(GetAppSetting("WindowHeight", "x"), "9000");
    const QString left = GetAppSetting("WindowLeft", "x");
    w.showMaximized();
    QCoreApplication::processEvents();  // the window takes the screen's size
    ASSERT_TRUE(w.isMaximized());
    // Without a real change of size, the checks below would prove nothing.
    ASSERT_NE(w.geometry(), QRect(100, 50, 800, 600));
    SaveWindowPos(w);
    EXPECT_EQ(GetAppSetting("WindowState", "x"), "2");
    EXPECT_EQ(GetAppSetting("WindowWidth", "x"), "12000");
    EXPECT_EQ(GetAppSetting("WindowLeft", "x"), left);
}
