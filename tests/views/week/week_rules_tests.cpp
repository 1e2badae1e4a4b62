// The week view's arrangement: each day's list in its place, and the
// placement at the window's design size worked through in twips; and what
// the calendar-entry window writes.

#include "WeekFixture.h"

#include "ListRows.h"
#include "SharedState.h"
#include "WeekDialogs.h"
#include "Twips.h"
#include "VelButton.h"
#include "VelCheckButton.h"
#include "VelLabel.h"
#include "VelTextBox.h"
#include "frmWeek.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <memory>

using namespace dl;

namespace {

class WeekLayout : public WeekFixture {
protected:
    // The week view with an inner area of `sw` by `sh` twips.
    std::unique_ptr<frmWeek> open(double sw, double sh)
    {
        auto w = std::make_unique<frmWeek>();
        w->resize(TwipsToPixels(sw), TwipsToPixels(sh));
        w->show();
        QApplication::processEvents();
        return w;
    }
    static double L(const QWidget* w) { return PixelsToTwips(w->x()); }
    static double T(const QWidget* w) { return PixelsToTwips(w->y()); }
    static double W(const QWidget* w) { return PixelsToTwips(w->width()); }
    static double H(const QWidget* w) { return PixelsToTwips(w->height()); }
    static constexpr double kPixel = 15;  // what rounding to whole pixels may take off
};

} // namespace

// Sunday, Monday, Tuesday and the undated list stand in the left column, top
// down; Wednesday to Saturday in the right one. Each day's header stands at
// the foot of its own list, and a day's rows are in that day's list.
TEST_F(WeekLayout, EachDaysListStandsInItsPlaceWithItsHeaderAndRows)
{
    action(1, "월요일 일", "2008-12-15");
    action(2, "화요일 일", "2008-12-16");
    action(3, "날짜없음 일", "");
    auto w = open(15315, 8925);
    const double cw = 5310, rh = 2013.75;
    struct Place {
        int index;
        int column;
        int row;
        const char* header;
    };
    const Place places[] = {
        {0, 0, 0, "12/14"}, {1, 0, 1, "12/15"}, {2, 0, 2, "12/16"}, {7, 0, 3, "날짜없음"},
        {3, 1, 0, "12/17"}, {4, 1, 1, "12/18"}, {5, 1, 2, "12/19"}, {6, 1, 3, "12/20"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.index);
        const QTreeWidget* list = w->lvWeek[p.index];
        const VelLabel* header = w->vlblDate[p.index];
        const double left = 120 + p.column * (cw + 50);
        const double top = 600 + p.row * (rh + 50);
        EXPECT_NEAR(L(list), left, kPixel);
        EXPECT_NEAR(T(list), top, kPixel);
        EXPECT_NEAR(W(list), cw, 2 * kPixel);
        // The slot ends one row height below its top, its header in the
        // lower right corner, 255 left of the list's right edge.
        EXPECT_NEAR(T(header) + H(header), top + rh, 2 * kPixel);
        EXPECT_NEAR(L(header) + W(header), L(list) + W(list) - 255, 2 * kPixel);
        EXPECT_GE(T(header), T(list) + H(list) - kPixel);
        EXPECT_TRUE(header->Text().startsWith(QString::fromUtf8(p.header))) << header->Text().toStdString();
    }
    EXPECT_EQ(RowKey(w->lvWeek[1]->topLevelItem(0)), "ID1");
    EXPECT_EQ(RowKey(w->lvWeek[2]->topLevelItem(0)), "ID2");
    EXPECT_EQ(RowKey(w->lvWeek[7]->topLevelItem(0)), "ID3");
}

// The design size 15315 by 8925 twips: the calendar frame, the project panel
// and the filter where the arithmetic puts them, and the bottoms of the
// last row and of the project list on one line 120 above the bottom edge.
TEST_F(WeekLayout, TheDesignSizeGivesTheWorkedPlacement)
{
    auto w = open(15315, 8925);
    struct Expect {
        const char* name;
        const QWidget* control;
        double left, top, width, height;  // < 0: not checked
    };
    const Expect expected[] = {
        {"lvWeek(3)", w->lvWeek[3], 5480, 600, 5310, -1},
        {"frmCal", w->frmCal, 10860, 480, 4335, 2655},
        {"vlblPrj", w->vlblPrj, 10860, 3205, 3955, 420},
        {"vbtnGo", w->vbtnGo, 14820, 3205, 375, 420},
        {"lvPrj", w->lvPrj, 10860, 3640, 4335, 5165},
        {"picBanner", w->picBanner, 0, 0, 15315, 495},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.name);
        EXPECT_NEAR(L(e.control), e.left, kPixel);
        EXPECT_NEAR(T(e.control), e.top, kPixel);
        EXPECT_NEAR(W(e.control), e.width, 2 * kPixel);
        if (e.height >= 0) {
            EXPECT_NEAR(H(e.control), e.height, 2 * kPixel);
        }
    }
    EXPECT_NEAR(T(w->lvPrj) + H(w->lvPrj), 8925 - 120, 2 * kPixel);
    EXPECT_NEAR(T(w->vlblDate[6]) + H(w->vlblDate[6]), 8925 - 120, 2 * kPixel);
    // The filter ends 50 inside the right list column; its caption 800 left of it.
    EXPECT_NEAR(L(w->cmbCat) + W(w->cmbCat), 10790 - 50, 2 * kPixel);
    EXPECT_NEAR(L(w->Label5), L(w->cmbCat) - 800, kPixel);

    // Wider and taller: both columns widen by half the difference each, each
    // row grows by a quarter of the height and the project list by all of it.
    w->resize(TwipsToPixels(15315 + 1500), TwipsToPixels(8925 + 1200));
    QApplication::processEvents();
    EXPECT_NEAR(W(w->lvWeek[0]), 5310 + 750, 2 * kPixel);
    EXPECT_NEAR(L(w->lvWeek[3]), 5480 + 750, kPixel);
    EXPECT_NEAR(T(w->lvWeek[1]), 600 + 2013.75 + 300 + 50, kPixel);
    EXPECT_NEAR(L(w->frmCal), 10860 + 1500, kPixel);
    EXPECT_NEAR(W(w->frmCal), 4335, kPixel);
    EXPECT_NEAR(H(w->lvPrj), 5165 + 1200, 2 * kPixel);
}

// A calendar entry written in its window lands with every field the user
// filled in, and an edit writes them again to the same record.
using CalInfoSave = WeekLayout;

TEST_F(CalInfoSave, EveryFieldIsWrittenAndAnEditWritesThemByKey)
{
    auto week = open(15315, 8925);
    week->lvWeek_Click(2);  // Tuesday 2008-12-16
    CurView = kViewWeek;
    PopMode = 0;
    {
        frmCalInfoPop w;
        ASSERT_TRUE(w.Load());
        w.show();
        w.vtxtSubject->SetText("치과 예약");
        w.txtMemo->setPlainText("오후 진료\n보험증 지참");
        w.vchkPrivate->SetValue(true);
        w.vbtn_Click(0);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    auto rs = DB().OpenRecordset("SELECT CiNo, CiTitle, CiMemo, CiStartDate, CiTimedChk, CiPrivateChk FROM TCalInfoTable");
    ASSERT_FALSE(rs.Eof());
    const qint64 no = rs.Long("CiNo");
    EXPECT_EQ(rs.Text("CiTitle"), "치과 예약");
    EXPECT_EQ(rs.Text("CiMemo"), "오후 진료\n보험증 지참");
    EXPECT_EQ(rs.Text("CiStartDate"), "2008-12-16");
    EXPECT_EQ(rs.Long("CiTimedChk"), 0);
    EXPECT_EQ(rs.Long("CiPrivateChk"), 1);
    ASSERT_EQ(RowKey(week->lvWeek[2]->topLevelItem(0)), QStringLiteral("CI%1").arg(no));

    calInfo(static_cast<int>(no) + 1, "다른 일정", "2008-12-16");
    PopMode = 1;
    {
        frmCalInfoPop w;
        w.IngInfoID = static_cast<qint32>(no);
        ASSERT_TRUE(w.Load());
        w.show();
        EXPECT_EQ(w.txtMemo->toPlainText(), "오후 진료\n보험증 지참");
        EXPECT_TRUE(w.vchkPrivate->Value());
        w.txtMemo->setPlainText("오전으로 변경");
        w.vchkPrivate->SetValue(false);
        w.vbtn_Click(0);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TCalInfoTable WHERE CiMemo = '오전으로 변경' AND "
                                   "CiPrivateChk = 0 AND CiNo = %1").arg(no)),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TCalInfoTable WHERE CiMemo = ''"), 1);  // the other entry untouched
}
