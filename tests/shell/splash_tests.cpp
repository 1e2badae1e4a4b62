// The splash window and its data-version check.

#include "ShellFixture.h"

#include "DataFile.h"
#include "WinColor.h"
#include "frmSplash.h"

#include <QLabel>

namespace {

// Both tests lay down a fresh data file from the template and open it before calling Load, which
// judges the version stored in that file. With the template's own version, Load returns a window
// and raises no message box, and the labels are then read by object name. With another version, or
// with no version table, Load returns null and raises a single upgrade message.
class SplashTest : public ShellFixture {};

TEST_F(SplashTest, CurrentVersionShowsTheTextsInTheirFonts)
{
    copyTemplate();
    dl::OpenDataFileOrThrow();
    auto splash = dl::frmSplash::Load();
    ASSERT_TRUE(splash);
    EXPECT_EQ(boxes->count(), 0);
    EXPECT_EQ(splash->size(), QSize(492, 144));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));

    auto label = [&](const char* name) { return splash->findChild<QLabel*>(name); };
    EXPECT_EQ(label("lblCompanyProduct")->text(), "Dayloom Ver 1.10");
    EXPECT_TRUE(label("lblCompanyProduct")->font().bold());
    EXPECT_DOUBLE_EQ(label("lblCompanyProduct")->font().pointSizeF(), 14.25);
    // The sentence is split over three labels so that its middle part can have its own font and
    // colour. They are joined here without a separator, so the spaces between the words must be in
    // the labels' own texts.
    EXPECT_EQ(label("Label2_0")->text() + label("Label2_1")->text() + label("Label2_2")->text(),
              "강력한실행의지가 없다면 아무리 좋은 툴도 무용지물에 불과할 뿐이다.");
    EXPECT_EQ(label("Label2_3")->text(), "지금 즉시 실행하라. 생각은 그 후에 해도 늦지않다.");
    EXPECT_TRUE(label("Label2_1")->font().bold());
    EXPECT_EQ(label("Label2_1")->palette().color(QPalette::WindowText), dl::ColorFromWin(255));
    EXPECT_FALSE(label("Label2_0")->font().bold());
    EXPECT_EQ(label("Label1")->text(), "Loading...");
    EXPECT_DOUBLE_EQ(label("Label1")->font().pointSizeF(), 9.75);
    // The two lines of the motto: the second below the first.
    EXPECT_GT(label("Label2_3")->y(), label("Label2_0")->y());
    EXPECT_EQ(label("Label2_1")->y(), label("Label2_0")->y());
}

TEST_F(SplashTest, OtherVersionsAreRefusedWithTheUpgradeMessage)
{
    copyTemplate();
    for (const char* version : {"2.0", "1.1", "2.10", ""}) {
        SCOPED_TRACE(version);
        // The UPDATE rewrites the same row in each pass, so one template copy serves all four
        // versions.
        execOnDataFile("UPDATE DBInfoTable SET DBVer = ?1 WHERE DBNo = 1", {QString::fromLatin1(version)});
        dl::OpenDataFileOrThrow();
        boxes->clear();
        EXPECT_FALSE(dl::frmSplash::Load());
        EXPECT_EQ(boxes->texts(), QStringList{"데이터베이스의 업그레이드가 필요합니다."});
        // Closing here lets the next pass, or the DROP TABLE after the loop, change the file
        // before it is opened again.
        dl::CloseDataFile();
    }
    // No information table: version "1.0", the same message.
    execOnDataFile("DROP TABLE DBInfoTable");
    dl::OpenDataFileOrThrow();
    boxes->clear();
    EXPECT_FALSE(dl::frmSplash::Load());
    EXPECT_EQ(boxes->texts(), QStringList{"데이터베이스의 업그레이드가 필요합니다."});
}

} // namespace
