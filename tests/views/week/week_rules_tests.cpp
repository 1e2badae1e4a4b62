// The week view's arrangement: each day's list in its place, and the
// placement at the window's design size worked through in twips; the day
// lists' backgrounds and the Delete key on them; what the calendar-entry
// window writes; and what the special-day windows store and show.

#include "WeekFixture.h"

#include "ListRows.h"
#include "MsgBox.h"
#include "RowKeys.h"
#include "SharedState.h"
#include "WeekDialogs.h"
#include "Twips.h"
#include "VelButton.h"
#include "VelCheckButton.h"
#include "VelLabel.h"
#include "VelTextBox.h"
#include "WinColor.h"
#include "Windows.h"
#include "frmWeek.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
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
        {"shpNo7", w->shpNo7, 10845, 3625, 4365, 5195},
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
    EXPECT_NEAR(W(w->picBanner), 15315 + 1500, 2 * kPixel);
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

namespace {

QColor background(const QTreeWidget* list)
{
    return list->palette().color(QPalette::Base);
}

} // namespace

using WeekDays = WeekLayout;

// Sundays are red and Saturdays blue; a day with a public holiday, solar or
// lunar, is red whatever its weekday, a Saturday too; an ordinary special
// day changes nothing.
TEST_F(WeekDays, AHolidayGivesItsDayTheSundayBackground)
{
    sday(1, "토요 공휴일", "12-20", 0, 1);  // Saturday
    sday(2, "평범한 기념일", "12-15", 0, 0);  // Monday
    sday(3, "음력 공휴일", "11-20", 1, 1);  // Wednesday 2008-12-17 by the lunar calendar
    sday(4, "양력 기념일", "12-17", 0, 0);  // an ordinary one on the same Wednesday
    auto w = open(15315, 8925);
    const QColor sunday = ColorFromWin(15263231), saturday = ColorFromWin(16771558);
    const QColor plain = QApplication::palette().color(QPalette::Base);
    const QColor thisWeek[7] = {sunday, plain, plain, sunday, plain, plain, sunday};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(background(w->lvWeek[i]), thisWeek[i]) << w->ListDate(i).toStdString();
    EXPECT_EQ(dl::test::RowKeys(w->lvWeek[3]), QStringList({"NCS4", "NCS3"}));

    QTest::mouseClick(w->vbtn[5], Qt::LeftButton);  // the next week: no special day in it
    ASSERT_EQ(w->ListDate(6), "2008-12-27");
    const QColor nextWeek[7] = {sunday, plain, plain, plain, plain, plain, saturday};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(background(w->lvWeek[i]), nextWeek[i]) << w->ListDate(i).toStdString();
}

// The Delete key on a calendar entry asks, then deletes that entry and its
// row; the action that carries the same number stays, in the data file and
// in the list.
TEST_F(WeekDays, DeleteOnACalendarEntryDeletesThatEntryOnly)
{
    calInfo(5, "치과", "2008-12-18");
    action(5, "다섯 번째 일", "2008-12-18");
    auto w = open(15315, 8925);
    QTreeWidget* thursday = w->lvWeek[4];
    ASSERT_EQ(dl::test::RowKeys(thursday), QStringList({"CI5", "ID5"}));
    const QTreeWidgetItem* entry = FindRowByKey(thursday, "CI5");
    QTest::mouseClick(thursday->viewport(), Qt::LeftButton, {}, thursday->visualItemRect(entry).center());
    ASSERT_EQ(w->SelectedListIndex(), 4);
    ASSERT_EQ(RowKey(thursday->currentItem()), "CI5");
    MsgBoxScript boxes{vbYes};
    QTest::keyClick(thursday, Qt::Key_Delete);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.calls()[0].text, "해당 항목을 삭제하시겠습니까 ");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TCalInfoTable WHERE CiNo = 5"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 5"), 1);
    EXPECT_EQ(dl::test::RowKeys(thursday), QStringList({"ID5"}));
    w->SetAllWeekGrid();
    EXPECT_EQ(dl::test::RowKeys(thursday), QStringList({"ID5"}));
}

// The lunar tick and the holiday choice of a special day are two things:
// each is stored in its own field, marks the list's row in its own way
// ("*" after a holiday's title, " (음)" after a lunar date) and comes back
// on its own when the special day is opened again.
TEST_F(WeekDays, LunarAndHolidayAreStoredShownAndReadBackEachOnItsOwn)
{
    struct Case {
        const char* title;
        const char* day;
        bool lunar, holiday;
        const char* shownTitle;
        const char* shownDate;
    };
    const Case cases[] = {
        {"음력 제사", "10", true, false, "음력 제사", "03-10 (음)"},
        {"양력 공휴일", "11", false, true, "양력 공휴일*", "03-11"},
    };
    frmSDay list;
    list.cmbCat->setCurrentText("범주없음");
    list.cmbCat_Click();
    ASSERT_EQ(list.lvList->topLevelItemCount(), 0);
    for (const Case& c : cases) {
        Windows::OnNextModal([&c](QDialog* d) {
            auto* w = static_cast<frmSDayPop*>(d);
            w->txtTitle->setText(QString::fromUtf8(c.title));
            w->cmbMonth->setCurrentText("03");
            w->cmbDay->setCurrentText(QString::fromUtf8(c.day));
            w->vchkMoon->SetValue(c.lunar);
            (c.holiday ? w->optH : w->optN)->setChecked(true);
            w->vbtn_Click(0);
        });
        list.vbtn_Click(1);  // "추가(&A)"
    }
    ASSERT_EQ(list.lvList->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.title);
        auto rs = DB().OpenRecordset("SELECT SdayMType, SdayHType FROM TSpecialDayTable WHERE SdayTitle = ?1",
                                     {QString::fromUtf8(c.title)});
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Long("SdayMType"), c.lunar ? 1 : 0);
        EXPECT_EQ(rs.Long("SdayHType"), c.holiday ? 1 : 0);
        EXPECT_EQ(list.lvList->topLevelItem(i)->text(0), QString::fromUtf8(c.shownTitle));
        EXPECT_EQ(list.lvList->topLevelItem(i)->text(1), QString::fromUtf8(c.shownDate));

        list.lvList->setCurrentItem(list.lvList->topLevelItem(i));
        bool opened = false;
        Windows::OnNextModal([&c, &opened](QDialog* d) {
            auto* w = static_cast<frmSDayPop*>(d);
            opened = true;
            EXPECT_EQ(w->vchkMoon->Value(), c.lunar);
            EXPECT_EQ(w->optH->isChecked(), c.holiday);
            EXPECT_EQ(w->optN->isChecked(), !c.holiday);
            w->vbtn_Click(1);
        });
        list.vbtn_Click(2);  // "수정(&C)"
        EXPECT_TRUE(opened);
    }
}
