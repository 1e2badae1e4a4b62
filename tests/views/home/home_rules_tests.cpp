// The home view's arrangement in its three columns and the banner row,
// worked through in twips from the window's inner size; the context filter
// over its lists; and what the user's clicks, ticks and buttons do to the
// lists and the data file.

#include "HomeData.h"
#include "HomeView.h"

#include "Ini.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "RowKeys.h"
#include "Twips.h"
#include "WinColor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

using namespace dl::home;

namespace {

class HomeLayout : public HomeFixture {
protected:
    static double L(const QWidget* w) { return dl::PixelsToTwips(w->x()); }
    static double T(const QWidget* w) { return dl::PixelsToTwips(w->y()); }
    static double W(const QWidget* w) { return dl::PixelsToTwips(w->width()); }
    static double H(const QWidget* w) { return dl::PixelsToTwips(w->height()); }
    // Each step reads back what earlier steps set, in whole pixels: a chain
    // of steps may lose a pixel or two on the way.
    static constexpr double kSlack = 45;
};

struct Box {
    const char* name;
    QWidget* control;
    double left, top, width, height;  // < 0: not checked
};

} // namespace

// With column widths A = 0.29 SW, B = 0.37 SW, C = 0.34 SW - 440 and the
// calendar frame's height Hc (0.35 SH between 2500 and 3500), every list,
// its title, the move buttons, the calendar frame, the project panel and the
// banner's filter stand where the arrangement puts them, at the first size
// of the window and at a larger one.
TEST_F(HomeLayout, ColumnsAndBannerFollowTheWindowSize)
{
    auto v = std::make_unique<HomeView>();
    v->show();
    QApplication::processEvents();
    for (const auto& [sw, sh] : {std::pair{14400.0, 6720.0}, std::pair{15000.0, 9000.0}, std::pair{18000.0, 10500.0}}) {
        SCOPED_TRACE(testing::Message() << sw << " x " << sh);
        v->resize(dl::TwipsToPixels(sw), dl::TwipsToPixels(sh));
        QApplication::processEvents();
        const double A = 0.29 * sw, B = 0.37 * sw, C = 0.34 * sw - 440;
        const double hc = std::clamp(0.35 * sh, 2500.0, 3500.0);
        const double mid = 240 + A, right = 360 + A + B;
        const Box boxes[] = {
            // The left column.
            {"vbtnIB", v->vbtnIB, 120, 600, A, 420},
            {"vbtnSM", v->vbtnSM, 120, 1080, A, 420},
            {"lblReview", v->lblReview, 120, 1575, A, -1},
            {"lvReview", v->lvReview, 120, 2025, A, 0.1 * sh},
            {"lblPrj", v->lblPrj, 120, 2100 + 0.1 * sh, A, -1},
            {"vbtnP(0)", v->vbtnP[0], 120 + A - 850, 2130 + 0.1 * sh, -1, -1},
            {"vbtnP(1)", v->vbtnP[1], 120 + A - 440, 2130 + 0.1 * sh, -1, -1},
            {"lvPrj", v->lvPrj, 120, 2550 + 0.1 * sh, A, sh - 95 - (2550 + 0.1 * sh)},
            // The middle column.
            {"lblTNA", v->lblTNA, mid, 600, B, -1},
            {"lvTNA", v->lvTNA, mid, 1050, B, 0.2 * sh},
            {"lblNA", v->lblNA, mid, 1125 + 0.2 * sh, B, -1},
            {"vbtnA(0)", v->vbtnA[0], mid + B - 850, 1155 + 0.2 * sh, -1, -1},
            {"vbtnA(1)", v->vbtnA[1], mid + B - 440, 1155 + 0.2 * sh, -1, -1},
            {"lvNA", v->lvNA, mid, 1575 + 0.2 * sh, B, sh - 95 - (1575 + 0.2 * sh)},
            // The right column.
            {"frmCal", v->frmCal, right, 0, C, hc},
            // The month calendar snaps its own size to whole rows and columns.
            {"VelCalendar1", v->VelCalendar1.w, 100, 720, -1, -1},
            {"pbxDate", v->pbxDate, C / 2 - 1807.5, 240, -1, -1},
            {"lblWF", v->lblWF, right, hc + 75, C, -1},
            {"lvWF", v->lvWF, right, hc + 525, C, 0.2 * sh},
            {"vlblPrj", v->vlblPrj, right, hc + 600 + 0.2 * sh, C - 380, 300},
            {"vbtnGo", v->vbtnGo, right + C - 375, hc + 600 + 0.2 * sh, -1, -1},
            {"lvActByPrj", v->lvActByPrj, right, hc + 915 + 0.2 * sh, C - 5, sh - 85 - (hc + 915 + 0.2 * sh)},
            // The banner row.
            {"picBanner", v->picBanner, 0, 0, 0.66 * sw + 240, 495},
        };
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.name);
            EXPECT_NEAR(L(b.control), b.left, kSlack);
            EXPECT_NEAR(T(b.control), b.top, kSlack);
            if (b.width >= 0) {
                EXPECT_NEAR(W(b.control), b.width, kSlack);
            }
            if (b.height >= 0) {
                EXPECT_NEAR(H(b.control), b.height, kSlack);
            }
        }
        // The Go button stands 5 right of the panel's label (to the pixel).
        EXPECT_NEAR(L(v->vbtnGo), L(v->vlblPrj) + W(v->vlblPrj) + 5, 15);
        // The filter ends 50 inside the banner, its caption right before it.
        EXPECT_NEAR(L(v->cmbAt) + W(v->cmbAt), 0.66 * sw + 240 - 50, kSlack);
        EXPECT_NEAR(L(v->Label5), L(v->cmbAt) - 255, kSlack);
    }
}

// Each list stands in a frame line one pixel outside it on every side: dark
// blue around the review and project lists, light blue around the others.
TEST_F(HomeLayout, EachListIsFramedOnePixelOutsideInItsColour)
{
    auto v = std::make_unique<HomeView>();
    v->show();
    v->resize(dl::TwipsToPixels(14400), dl::TwipsToPixels(6720));
    QApplication::processEvents();
    const QImage shown = v->grab().toImage();
    const QColor dark = dl::ColorFromWin(10245186);
    const QColor light = dl::ColorFromWin(16761024);
    const std::pair<const QTreeWidget*, QColor> frames[] = {{v->lvReview, dark}, {v->lvPrj, dark},
                                                             {v->lvTNA, light},   {v->lvNA, light},
                                                             {v->lvWF, light},    {v->lvActByPrj, light}};
    for (const auto& [list, colour] : frames) {
        SCOPED_TRACE(list->objectName().toStdString());
        const QRect r = list->geometry();
        const int midY = r.center().y();
        const int midX = r.center().x();
        EXPECT_EQ(shown.pixelColor(r.left() - 1, midY), colour);
        EXPECT_EQ(shown.pixelColor(r.right() + 1, midY), colour);
        EXPECT_EQ(shown.pixelColor(midX, r.top() - 1), colour);
        EXPECT_EQ(shown.pixelColor(midX, r.bottom() + 1), colour);
    }
}

// Choosing a context in the filter narrows the timed list as well as the
// next-action list; "모두" brings every context back.
using HomeContextFilter = HomeLayout;

TEST_F(HomeContextFilter, NarrowsTheTimedListToo)
{
    AddAct({1, "전화 회의", day(0), 0, 1, 9, 0, 0, "10:00"});
    AddAct({2, "외근", day(0), 0, 1, 17, 0, 0, "11:00"});
    AddAct({3, "전화하기", day(0), 0, 0, 9});
    AddAct({4, "정리", day(0), 0, 0, 17});
    auto v = std::make_unique<HomeView>();
    v->show();
    QApplication::processEvents();
    ASSERT_EQ(v->cmbAt->currentText(), "모두");
    EXPECT_EQ(dl::test::RowKeys(v->lvTNA), QStringList({"ID1", "ID2"}));

    const auto choose = [&](const QString& context) {
        const int i = v->cmbAt->findText(context);
        ASSERT_GE(i, 0) << context.toStdString();
        v->cmbAt->setCurrentIndex(i);
        emit v->cmbAt->activated(i);
        QApplication::processEvents();
    };
    choose("@전화");
    EXPECT_EQ(dl::test::RowKeys(v->lvTNA), QStringList({"ID1"}));
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID3"}));
    choose("모두");
    EXPECT_EQ(dl::test::RowKeys(v->lvTNA), QStringList({"ID1", "ID2"}));
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID3", "ID4"}));
}

namespace {

QString currentRowKey(const QTreeWidget* list)
{
    return list->currentItem() ? dl::RowKey(list->currentItem()) : QString();
}

// The home view shown, its rows clicked as the user clicks them.
class HomeUse : public HomeFixture {
protected:
    std::unique_ptr<HomeView> open()
    {
        auto v = std::make_unique<HomeView>();
        v->show();
        QApplication::processEvents();
        return v;
    }
    static void clickRow(QTreeWidget* list, const QString& key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTreeWidgetItem* row = dl::FindRowByKey(list, key);
        ASSERT_NE(row, nullptr) << key.toStdString();
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        if (button != Qt::LeftButton)
            QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(row).center());
        QApplication::processEvents();
    }
    // The row's check box changed as a click on it changes it; the handler runs after.
    static void tick(QTreeWidgetItem* row)
    {
        ASSERT_NE(row, nullptr) << "no row to tick";
        row->setCheckState(0, Qt::Checked);
        QApplication::processEvents();
    }
};

} // namespace

// Today the waiting-for list holds the open items of the days before, those
// of today and of the next HomeDayWF days (its own look-ahead, not the next
// actions'), done ones among them, and the open undated ones; another day
// only that day's, open before done.
TEST_F(HomeUse, WaitingForLooksAheadByItsOwnDaysAndKeepsItsSections)
{
    dl::Pref.HomeDayAct = 0;
    dl::Pref.HomeDayWF = 3;
    AddAct({1, "A 지난 미완료", day(-1), 0, 0, 30});
    AddAct({2, "B 오늘 완료", day(0), 1, 0, 30});
    AddAct({3, "C 사흘 뒤", day(3), 0, 0, 30});
    AddAct({4, "D 나흘 뒤", day(4), 0, 0, 30});
    AddAct({5, "E 날짜없음", "", 0, 0, 30});
    AddAct({6, "F 날짜없음 완료", "", 1, 0, 30});
    AddAct({7, "G 지난 완료", day(-1), 1, 0, 30});
    AddAct({8, "다른 실행환경", day(0)});
    auto v = open();
    ASSERT_EQ(dl::test::RowKeys(v->lvWF), QStringList({"ID1", "ID2", "ID3", "ID5"}));
    EXPECT_EQ(v->lblWF->text(), " 대기중항목 -Waiting For ( 4 )");
    EXPECT_EQ(dl::FindRowByKey(v->lvWF, "ID2")->checkState(0), Qt::Checked);
    // Each row in the colour of its date and tick.
    const std::pair<const char*, dl::WinColorNo> colours[] = {
        {"ID1", dl::Pref.ActClrPast}, {"ID2", dl::Pref.ActClrDone}, {"ID3", dl::Pref.ActClrFur}, {"ID5", dl::Pref.ActClrNoTime}};
    for (const auto& [key, colour] : colours)
        EXPECT_EQ(dl::FindRowByKey(v->lvWF, key)->foreground(0).color(), dl::ColorFromWin(colour)) << key;

    QTest::mouseClick(v->vbtn[4], Qt::LeftButton);  // the day before
    EXPECT_EQ(dl::test::RowKeys(v->lvWF), QStringList({"ID1", "ID7"}));
    EXPECT_EQ(v->lblWF->text(), " 대기중항목 -Waiting For ( 2 )");
}

// ▼ pressed again and again, or Alt+Down, moves the same project on: the
// selection goes along with it, and each move exchanges the two orders.
TEST_F(HomeUse, AMovedProjectStaysSelectedAtItsNewPlace)
{
    AddPrj(1, "하나", "진행중", -1, 0, 10);
    AddPrj(2, "둘", "진행중", -1, 0, 20);
    AddPrj(3, "셋", "진행중", -1, 0, 30);
    dl::WriteINI("CMBSET", "PSort", "사용자정의");
    auto v = open();
    ASSERT_EQ(dl::test::RowKeys(v->lvPrj), QStringList({"ID1", "ID2", "ID3"}));
    clickRow(v->lvPrj, "ID1");
    QTest::mouseClick(v->vbtnP[1], Qt::LeftButton);
    EXPECT_EQ(dl::test::RowKeys(v->lvPrj), QStringList({"ID2", "ID1", "ID3"}));
    EXPECT_EQ(currentRowKey(v->lvPrj), "ID1");
    QTest::mouseClick(v->vbtnP[1], Qt::LeftButton);
    EXPECT_EQ(dl::test::RowKeys(v->lvPrj), QStringList({"ID2", "ID3", "ID1"}));
    EXPECT_EQ(currentRowKey(v->lvPrj), "ID1");
    EXPECT_EQ(Field("SELECT PrjOrder FROM TProjectTable WHERE PrjNo = 1"), 30);
    EXPECT_EQ(Field("SELECT PrjOrder FROM TProjectTable WHERE PrjNo = 3"), 20);

    QTest::keyClick(v->lvPrj, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(dl::test::RowKeys(v->lvPrj), QStringList({"ID2", "ID1", "ID3"}));
    EXPECT_EQ(currentRowKey(v->lvPrj), "ID1");
    // The next rebuild keeps the order the moves wrote.
    v->SetPrjList();
    EXPECT_EQ(dl::test::RowKeys(v->lvPrj), QStringList({"ID2", "ID1", "ID3"}));
}

// A special day or a contact's anniversary in the timed list takes no tick:
// the box clears at once and no action is completed, not even the one whose
// number the anniversary's key happens to end in.
TEST_F(HomeUse, ATickOnASpecialDayOrAnniversaryClearsAndCompletesNothing)
{
    AddSday(8, "창립기념일", "05-15");
    AddContact(5, "홍길동", "1980-05-15", 0);  // its first anniversary's key is NC15
    AddAct({15, "열다섯 번째 일", day(0)});
    AddAct({8, "여덟 번째 일", day(0)});
    auto v = open();
    const QStringList tna = dl::test::RowKeys(v->lvTNA);
    ASSERT_EQ(tna.size(), 2) << tna.join(' ').toStdString();
    dl::MsgBoxScript boxes;
    for (const QString& key : tna) {
        SCOPED_TRACE(key.toStdString());
        clickRow(v->lvTNA, key);
        QTreeWidgetItem* row = dl::FindRowByKey(v->lvTNA, key);
        tick(row);
        row = dl::FindRowByKey(v->lvTNA, key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->checkState(0), Qt::Unchecked);
        EXPECT_EQ(v->lvTNA->currentItem(), row);
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaCompleteChk = 1"), 0);
    ASSERT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID8", "ID15"}));
    EXPECT_EQ(dl::FindRowByKey(v->lvNA, "ID15")->checkState(0), Qt::Unchecked);
}

// "모든 지난 미완료항목 오늘날짜로 변경" looks at the first row of the list:
// in the next-action list an undated first row offers it not; in the
// waiting-for list an undated open first row counts as past and offers it.
TEST_F(HomeUse, MoveAllToTodayIsOfferedByTheFirstRowOfTheList)
{
    AddAct({1, "언젠가 할 일", ""});
    AddAct({2, "언젠가 할 다른 일", ""});
    AddAct({3, "대기 날짜없음", "", 0, 0, 30});
    dl::Pref.NoDatedAct = true;
    auto v = open();
    ASSERT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID1", "ID2"}));

    clickRow(v->lvNA, "ID2", Qt::RightButton);
    QAction* all = v->mnuTNAPop->findChild<QAction*>("mnuTNA_AllMoveToToday");
    ASSERT_NE(all, nullptr);
    EXPECT_FALSE(all->isEnabled());
    EXPECT_TRUE(v->mnuTNAPop->findChild<QAction*>("mnuTNA_MoveToToday")->isEnabled());
    v->mnuTNAPop->close();

    clickRow(v->lvWF, "ID3", Qt::RightButton);
    EXPECT_TRUE(v->mnuTWFPop->findChild<QAction*>("mnuTWF_AllMoveToToday")->isEnabled());
    v->mnuTWFPop->close();
}
