// The home view as the user sees it: headless, with real widgets.

#include "UpdateLists.h"
#include "HomeData.h"
#include "HomeMenus.h"
#include "HomeRows.h"
#include "HomeView.h"
#include "HomeViews.h"

#include "Ini.h"
#include "ListColors.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "RowKeys.h"
#include "Twips.h"
#include "ViewLayout.h"
#include "ViewRegistry.h"
#include "WinColor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace dl::home;

namespace {

QColor back(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

class HomeViewTest : public HomeFixture {
protected:
    std::unique_ptr<HomeView> open()
    {
        auto v = std::make_unique<HomeView>();
        v->show();
        QApplication::processEvents();
        return v;
    }
    static void select(QTreeWidget* list, const QString& key)
    {
        QTreeWidgetItem* row = dl::FindRowByKey(list, key);
        ASSERT_NE(row, nullptr) << key.toStdString();
        list->setCurrentItem(row);
    }
    static void rightClick(QTreeWidget* list, const QString& key = {})
    {
        QPoint at(5, 5);
        if (!key.isEmpty()) {
            select(list, key);
            at = list->visualItemRect(dl::FindRowByKey(list, key)).center();
        }
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    }
    static QAction* action(QMenu* menu, const char* name)
    {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Ticks a row as the list's check box does, and lets the handler run.
    // Fails the calling step when the row is missing; call it in ASSERT_NO_FATAL_FAILURE.
    static void tick(QTreeWidgetItem* row, bool on)
    {
        ASSERT_NE(row, nullptr) << "no row to tick";
        row->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(HomeViewTest, TodayFillsEveryListWithItsRowsAndCaptions)
{
    AddSday(15, "창립기념일", "05-15");
    AddSday(16, "석가탄신일", "04-08", 1);
    AddContact(5, "홍길동", "1980-05-15", 0);   // key NC15 beside the special day NCS15
    AddCalInfo(3, "회의", day(0), "안건");
    AddPrj(1, "아주 긴 프로젝트 이름이 여기에 있다");
    AddPrj(2, "비밀 프로젝트", "진행중", -1, 1);
    AddAct({1, "전화하기", day(0), 0, 1, 9, 1, 2, "14:30"});
    AddAct({2, "보고서", day(1), 0, 1});
    AddAct({3, "비밀", day(0), 0, 1, 17, 0, 0, {}, 1});
    AddAct({4, "장보기", day(0)});
    AddAct({5, "답장 기다림", day(-1), 0, 0, 30});
    AddAct({6, "비밀 대기", day(0), 0, 0, 30, 0, 0, {}, 1});
    AddReview(1, "다시 보기", day(0));
    dl::DB().Execute("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate, IbPrivateChk) "
                     "VALUES (1, 'a', '', 0, '2024-01-01', 1), (2, 'b', '', 0, '2024-01-01', 0)");
    dl::PrivateView = 3;
    dl::Pref.ActClrToday = dl::RGBColor(1, 2, 3);

    dl::CurView = dl::kViewWeek;  // the view in front before
    dl::MsgBoxScript boxes;
    auto v = open();

    EXPECT_EQ(boxes.count(), 0);
    ASSERT_EQ(dl::test::RowKeys(v->lvTNA), QStringList({"NCS15", "NCS16", "NC15", "CI3", "ID1", "ID2"}));
    EXPECT_EQ(v->lblTNA->text(), " 시간이 있는 다음행동 ( 3 )");  // the hidden private one counts
    const QTreeWidgetItem* act = dl::FindRowByKey(v->lvTNA, "ID1");
    EXPECT_EQ(act->text(kTitle), "02:30 pm [아주 긴 프로젝트 이름이 여기..] 전화하기");
    EXPECT_EQ(CellIcon(act, kTitle), "icoTel");
    EXPECT_EQ(act->text(kDateAll), "24-05-15");
    EXPECT_EQ(act->text(kDate), "05/15");
    EXPECT_EQ(act->text(kContNo), "2");
    EXPECT_EQ(CellIcon(act, kCont), "icoCont");
    EXPECT_EQ(CellIcon(act, kPrj), "icoPrj");
    EXPECT_EQ(dl::FindRowByKey(v->lvTNA, "NCS16")->text(0), "석가탄신일(음력)");
    EXPECT_EQ(dl::FindRowByKey(v->lvTNA, "NC15")->text(0), "생일 [홍길동]");
    EXPECT_EQ(CellIcon(dl::FindRowByKey(v->lvTNA, "CI3"), kMemo), "icoMemo2");
    EXPECT_EQ(dl::FindRowByKey(v->lvTNA, "CI3")->foreground(0).color(), dl::ColorFromWin(dl::Pref.CInfoClr));
    EXPECT_EQ(dl::FindRowByKey(v->lvTNA, "ID2")->foreground(0).color(), dl::ColorFromWin(dl::Pref.ActClrFur));
    EXPECT_EQ(CellIcon(dl::FindRowByKey(v->lvTNA, "ID2"), kTitle), "icoTAction2");

    ASSERT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID4"}));
    EXPECT_EQ(CellIcon(v->lvNA->topLevelItem(0), kTitle), "icoAction2");
    EXPECT_EQ(v->lvNA->topLevelItem(0)->text(kTitle), "장보기");  // no time in this list
    EXPECT_EQ(v->lvNA->topLevelItem(0)->foreground(kTitle).color(), dl::ColorFromWin(dl::Pref.ActClrToday));
    EXPECT_EQ(v->lblNA->text(), " 다음행동 ( 1 )");
    ASSERT_EQ(dl::test::RowKeys(v->lvWF), QStringList({"ID5"}));  // not the private one
    EXPECT_EQ(v->lvWF->topLevelItem(0)->text(0), " 답장 기다림");
    EXPECT_EQ(CellIcon(v->lvWF->topLevelItem(0), kTitle), "icoWAction2");
    EXPECT_EQ(v->lblWF->text(), " 대기중항목 -Waiting For ( 1 )");
    EXPECT_EQ(v->lblReview->text(), "추후확인 ( 1 )");
    ASSERT_EQ(v->lvReview->topLevelItemCount(), 1);
    EXPECT_EQ(v->lvReview->topLevelItem(0)->text(2), "05-15");
    EXPECT_EQ(v->lvReview->topLevelItem(0)->foreground(0).color(), dl::ColorFromWin(dl::Pref.ActClrToday));
    EXPECT_EQ(Text(v->vbtnIB), "수집함 - 총 2 항목");
    EXPECT_EQ(Text(v->vbtnSM), "언젠가/어쩌면 - 총 0 항목");
    EXPECT_EQ(dl::test::RowKeys(v->lvPrj), QStringList({"ID1"}));  // not the private one
    EXPECT_EQ(v->lblPrj->text(), " 프로젝트 리스트 ( 1 )");

    EXPECT_EQ(v->lblDayBanner->text(), "2024년 5월 15일 수요일");
    EXPECT_EQ(v->lblLun->text(), "2024/04/08 (음력)");
    EXPECT_EQ(v->lblTodayChr->text(), "[오늘]");
    EXPECT_EQ(back(v->lblTNA), dl::ColorFromWin(14000540));
    EXPECT_EQ(back(v->lblNATitle2), dl::ColorFromWin(15389134));
    // Today's mark is the only schedule of the calendar.
    EXPECT_EQ(v->VelCalendar1.GetDateScheduleNum(2024, 5, 15), 1);
    EXPECT_EQ(v->VelCalendar1.GetDateScheduleNum(2024, 5, 16), 0);
    EXPECT_EQ(dl::CurView, 0);

    // Row stripes only while the coloured stripes are switched on.
    EXPECT_FALSE(dl::HasListStripe(v->lvNA));
    dl::Pref.LvLineColor = true;
    v->SetNextAction();
    EXPECT_TRUE(dl::HasListStripe(v->lvNA));

    // The columns the user reads, and the hidden ones that carry the date,
    // the contact and the project for the code.
    for (const QTreeWidget* list : {v->lvTNA, v->lvNA, v->lvWF}) {
        QStringList hidden;
        for (int c = 0; c < list->columnCount(); ++c)
            if (list->isColumnHidden(c))
                hidden << list->headerItem()->text(c);
        EXPECT_EQ(hidden, QStringList({"DateAll", "ContNo", "PrjNo"})) << list->objectName().toStdString();
    }
    const std::pair<const QLabel*, const char*> columnTitles[] = {
        {v->lblTNATitle, "      제목"}, {v->lblTNATitle2, "기한"},     {v->lblNATitle2, "기한"},
        {v->lblWFTitle2, "확인"},       {v->lblReviewTitle2, "확인요망일"}, {v->lblPrjTitle2, "   상태"}};
    for (const auto& [label, caption] : columnTitles)
        EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << label->objectName().toStdString();
}

// The day's items of the timed list in their order: special days by kind
// (ordinary before holiday), then title; anniversaries by the contacts'
// shown names, the first and the second each by its own calendar, title and
// show flag, a lunar one keyed apart from the solar ones and showing the
// chosen day's lunar month and day; calendar entries by title.
TEST_F(HomeViewTest, DayItemsOfTheTimedListInTheirOrderAndTexts)
{
    AddSday(21, "하기념", "05-15", 0, 0);
    AddSday(22, "가휴일", "05-15", 0, 1);
    AddContact(5, "가나", "1980-05-15", 0, "2001-04-08", 1);  // today is the 8th of the 4th lunar month
    AddContact(4, "다라", "1975-04-08", 1, "2000-05-15", 0);
    AddContact(6, "바사", "1990-05-15", 0, "2010-05-15", 0, 0, 1, 0);  // the second not to be shown
    AddCalInfo(31, "회의 나", day(0));
    AddCalInfo(32, "가 점심", day(0));
    auto v = open();
    EXPECT_EQ(dl::test::RowKeys(v->lvTNA),
              QStringList({"NCS21", "NCS22", "NC15", "NC24", "NC16", "NC45", "NC34", "CI32", "CI31"}));
    const std::pair<const char*, const char*> texts[] = {
        {"NC15", "생일 [가나]"},
        {"NC24", "결혼기념일 [다라]"},
        {"NC45", "결혼기념일 (음력 04-08)  [가나]"},
        {"NC34", "생일 (음력 04-08)  [다라]"},
    };
    for (const auto& [key, text] : texts) {
        const QTreeWidgetItem* row = dl::FindRowByKey(v->lvTNA, key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->text(kTitle), QString::fromUtf8(text)) << key;
    }
}

// While private items are hidden a private calendar entry and a private
// contact's anniversaries, solar and lunar, get no row; special days have no
// private flag and stay. Shown again, every item is back.
TEST_F(HomeViewTest, PrivateDayItemsLeaveTheTimedListWhileHidden)
{
    AddSday(8, "창립기념일", "05-15");
    AddContact(7, "아자", "1985-05-15", 0, "1999-04-08", 1, 1);
    AddCalInfo(3, "비밀 일정", day(0), {}, 1);
    AddCalInfo(4, "회의", day(0));
    dl::PrivateView = 3;
    auto v = open();
    EXPECT_EQ(dl::test::RowKeys(v->lvTNA), QStringList({"NCS8", "CI4"}));
    dl::PrivateView = 1;
    v->SetTimedNextAction();
    EXPECT_EQ(dl::test::RowKeys(v->lvTNA), QStringList({"NCS8", "NC17", "NC47", "CI3", "CI4"}));
}

// The lists' row stripes and grid lines follow their settings at each fill.
TEST_F(HomeViewTest, StripesAndGridLinesFollowTheirSettings)
{
    AddPrj(1, "집수리");
    AddAct({1, "회의", day(0), 0, 1, 17, 0, 0, "10:00"});
    AddAct({2, "타일", day(0)});
    AddAct({3, "답장", day(0), 0, 0, 30});
    AddReview(1, "다시 보기", day(0));
    auto v = open();
    const QTreeWidget* lists[] = {v->lvTNA, v->lvNA, v->lvWF, v->lvReview, v->lvPrj};
    for (const QTreeWidget* list : lists) {
        ASSERT_GT(list->topLevelItemCount(), 0) << list->objectName().toStdString();
        EXPECT_FALSE(dl::HasListStripe(list)) << list->objectName().toStdString();
        EXPECT_TRUE(dl::ui::HasGridLines(list)) << list->objectName().toStdString();
    }
    dl::Pref.LvLineColor = true;
    dl::Pref.LvGridLine = false;
    v->VelCalendar1_Click();
    v->SetPrjList();
    for (const QTreeWidget* list : lists) {
        EXPECT_TRUE(dl::HasListStripe(list)) << list->objectName().toStdString();
        EXPECT_FALSE(dl::ui::HasGridLines(list)) << list->objectName().toStdString();
    }
}

// An action's row text follows the settings read at the fill: the stored
// time with the 24-hour setting, "hh:mm am/pm" without it; the project's
// tag only while the tag setting is on; the memo mark only with a memo.
TEST_F(HomeViewTest, ActionRowTextsFollowTheSettings)
{
    AddPrj(1, "집수리");
    AddAct({1, "타일", day(0), 0, 1, 17, 1, 0, "14:30", 0, 0, "자재 목록"});
    AddAct({2, "청소", day(0), 0, 1, 17, 0, 0, "09:05"});
    auto v = open();
    struct Case {
        bool time24, tag;
        const char* first;
        const char* second;
    } cases[] = {
        {false, true, "02:30 pm [집수리] 타일", "09:05 am 청소"},
        {true, true, "14:30 [집수리] 타일", "09:05 청소"},
        {true, false, "14:30 타일", "09:05 청소"},
    };
    for (const auto& c : cases) {
        dl::Pref.Time24 = c.time24;
        dl::Pref.TPrjShow = c.tag;
        v->SetTimedNextAction();
        EXPECT_EQ(dl::FindRowByKey(v->lvTNA, "ID1")->text(kTitle), QString::fromUtf8(c.first));
        EXPECT_EQ(dl::FindRowByKey(v->lvTNA, "ID2")->text(kTitle), QString::fromUtf8(c.second));
    }
    EXPECT_EQ(CellIcon(dl::FindRowByKey(v->lvTNA, "ID1"), kMemo), "icoMemo2");
    EXPECT_EQ(CellIcon(dl::FindRowByKey(v->lvTNA, "ID2"), kMemo), "");
}

// On today each day list looks ahead by its own number of days: the timed
// and next-action lists by the first digit of the setting.
TEST_F(HomeViewTest, EachListLooksAheadByItsOwnNumberOfDays)
{
    dl::Pref.HomeDayAct = 1;
    dl::Pref.HomeDayReview = 3;
    dl::Pref.HomeDayWF = 5;
    AddAct({1, "내일 회의", day(1), 0, 1, 17, 0, 0, "10:00"});
    AddAct({2, "모레 회의", day(2), 0, 1, 17, 0, 0, "10:00"});
    AddAct({3, "내일 할 일", day(1)});
    AddAct({4, "모레 할 일", day(2)});
    AddReview(1, "사흘 뒤", day(3));
    AddReview(2, "나흘 뒤", day(4));
    auto v = open();
    EXPECT_EQ(dl::test::RowKeys(v->lvTNA), QStringList({"ID1"}));
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID3"}));
    EXPECT_EQ(dl::test::RowKeys(v->lvReview), QStringList({"ID1"}));
}

// The review list's rows carry the review icon and the colour of their
// date; a private item is left out, and not counted, while private items
// are hidden.
TEST_F(HomeViewTest, ReviewRowsShowTheirIconAndDateColour)
{
    AddReview(1, "지난 확인", day(-2));
    AddReview(2, "내일 확인", day(1));
    AddReview(3, "비밀 확인", day(0), 1);
    dl::PrivateView = 3;
    auto v = open();
    EXPECT_EQ(dl::test::RowKeys(v->lvReview), QStringList({"ID1", "ID2"}));
    EXPECT_EQ(v->lblReview->text(), "추후확인 ( 2 )");
    const std::pair<const char*, dl::WinColorNo> rows[] = {{"ID1", dl::Pref.ActClrPast}, {"ID2", dl::Pref.ActClrFur}};
    for (const auto& [key, colour] : rows) {
        const QTreeWidgetItem* row = dl::FindRowByKey(v->lvReview, key);
        EXPECT_EQ(CellIcon(row, kTitle), "icoReview") << key;
        EXPECT_EQ(row->foreground(0).color(), dl::ColorFromWin(colour)) << key;
    }
}

TEST_F(HomeViewTest, DayNavigationKeepsBoxesAndCalendarTogether)
{
    auto v = open();
    struct Case {
        const char* start;
        int button;
        int year, month, day;
    } cases[] = {
        {"2009-01-15", 0, 2008, 12, 15}, {"2008-12-15", 1, 2009, 1, 15}, {"2009-01-31", 1, 2009, 2, 28},
        {"2008-02-29", 2, 2009, 2, 28},  {"2009-01-01", 4, 2008, 12, 31}, {"2008-12-31", 5, 2009, 1, 1},
        {"2009-03-10", 3, 2008, 3, 10},
    };
    for (const auto& c : cases) {
        v->DaySelectFromOutside(c.start);
        QTest::mouseClick(v->vbtn[c.button], Qt::LeftButton);
        const QString at = QString("%1 button %2").arg(c.start).arg(c.button);
        EXPECT_EQ(Text(v->vtxtYear), QString::number(c.year)) << at.toStdString();
        EXPECT_EQ(v->cmbMonth->currentText(), QString("%1").arg(c.month, 2, 10, QChar('0'))) << at.toStdString();
        EXPECT_EQ(v->ChosenDay(), QDate(c.year, c.month, c.day)) << at.toStdString();
        // Today keeps its mark; the chosen day gets none.
        EXPECT_EQ(v->VelCalendar1.GetDateScheduleNum(2024, 5, 15), 1) << at.toStdString();
        EXPECT_EQ(v->VelCalendar1.GetDateScheduleNum(c.year, c.month, c.day), 0) << at.toStdString();
    }
    EXPECT_EQ(dl::CmbSetFlag, 0);
    // The step buttons tell which way they go.
    const std::pair<int, const char*> tips[] = {{0, "지난달"}, {1, "다음달"}, {4, "1일전"}, {5, "1일후"}};
    for (const auto& [button, tip] : tips)
        EXPECT_EQ(v->vbtn[button]->property("ToolTipBodyText").toString(), QString::fromUtf8(tip)) << button;

    const std::pair<int, const char*> tags[] = {{0, "[오늘]"}, {-1, "[어제]"}, {1, "[내일]"}, {-5, "[5일 전]"}, {3, "[3일 후]"}};
    for (const auto& [offset, tag] : tags) {
        v->DaySelectFromOutside(day(offset));
        EXPECT_EQ(v->lblTodayChr->text(), QString::fromUtf8(tag));
    }
    QTest::mouseClick(v->vbtnToday, Qt::LeftButton);
    EXPECT_EQ(v->ChosenDay(), today());
    EXPECT_EQ(back(v->lblTNA), dl::ColorFromWin(14000540));
    EXPECT_EQ(back(v->lblReview), dl::ColorFromWin(14000540));
    EXPECT_EQ(back(v->lblReviewTitle2), dl::ColorFromWin(15389134));
    v->DaySelectFromOutside(day(1));
    EXPECT_EQ(back(v->lblTNA), dl::ColorFromWin(12632256));
    EXPECT_EQ(back(v->lblWFTitle), dl::ColorFromWin(14737632));
    EXPECT_EQ(back(v->lblReview), dl::ColorFromWin(12632256));
    EXPECT_EQ(back(v->lblReviewTitle2), dl::ColorFromWin(14737632));
}

// The year box and the month calendar as the user meets them: the year box
// takes no typing, the calendar marks today whichever day is chosen, and a
// click on a cell without a day keeps the day chosen before.
TEST_F(HomeViewTest, YearBoxAndCalendarAsTheUserMeetsThem)
{
    auto v = open();
    auto* year = v->vtxtYear->findChild<QLineEdit*>();
    ASSERT_NE(year, nullptr);
    year->setFocus();
    QTest::keyClicks(year, "7");
    EXPECT_EQ(Text(v->vtxtYear), "2024");

    v->DaySelectFromOutside(day(1));
    EXPECT_EQ(v->VelCalendar1.GetDateScheduleNum(2024, 5, 15), 1);
    EXPECT_EQ(v->VelCalendar1.GetDateScheduleNum(2024, 5, 16), 0);

    // May 2024 ends in the fifth week row: the sixth holds no day.
    QWidget* cal = v->VelCalendar1.w;
    QTest::mouseClick(cal, Qt::LeftButton, {}, QPoint(cal->width() / 2, cal->height() - 3));
    EXPECT_EQ(v->VelCalendar1.SelDate(), 16);
    EXPECT_EQ(v->ChosenDay(), today().addDays(1));
    EXPECT_EQ(v->lblDayBanner->text(), "2024년 5월 16일 목요일");
}

TEST_F(HomeViewTest, StepsStopAtTheCalendarsFirstAndLastYear)
{
    auto v = open();
    struct Case {
        const char* start;
        int button;
        QDate shown;
    } cases[] = {
        {"9999-12-31", 2, {9999, 12, 31}}, {"9999-12-31", 1, {9999, 12, 31}}, {"9999-12-31", 5, {9999, 12, 31}},
        {"9999-06-15", 2, {9999, 6, 15}},  {"9999-12-30", 5, {9999, 12, 31}}, {"0100-01-01", 3, {100, 1, 1}},
        {"0100-01-01", 0, {100, 1, 1}},    {"0100-01-01", 4, {100, 1, 1}},    {"0101-01-01", 3, {100, 1, 1}},
    };
    dl::MsgBoxScript boxes;
    for (const auto& c : cases) {
        v->DaySelectFromOutside(c.start);
        QTest::mouseClick(v->vbtn[c.button], Qt::LeftButton);
        const std::string at = QString("%1 button %2").arg(c.start).arg(c.button).toStdString();
        EXPECT_EQ(Text(v->vtxtYear), QString::number(c.shown.year())) << at;
        EXPECT_EQ(v->cmbMonth->currentText().toInt(), c.shown.month()) << at;
        EXPECT_EQ(v->ChosenDay(), c.shown) << at;
    }
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(" | ").toStdString();
}

TEST_F(HomeViewTest, ADayOutsideTheLunarTableStillFillsItsLists)
{
    AddAct({1, "먼 미래", "2050-03-01"});
    AddSday(2, "음력 기념일", "01-01", 1);
    dl::MsgBoxScript boxes;
    auto v = open();
    v->DaySelectFromOutside("2050-03-01");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(v->lblLun->text(), "");
    EXPECT_EQ(v->lblTodayChr->x(), dl::TwipsToPixels(2640));
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID1"}));
    EXPECT_EQ(v->lblDayBanner->text(), "2050년 3월 1일 화요일");
    // With the lunar line switched off it is empty as well.
    dl::Pref.ShowLun = false;
    v->DaySelectFromOutside(day(0));
    EXPECT_EQ(v->lblLun->text(), "");
    dl::Pref.ShowLun = true;
    v->VelCalendar1_Click();
    EXPECT_EQ(v->lblLun->text(), "2024/04/08 (음력)");
    EXPECT_EQ(v->lblTodayChr->x(), dl::TwipsToPixels(4440));
}

// A list that cannot be read for the newly chosen day is emptied all the
// same: no row of the day before stays under the new day's banner.
TEST_F(HomeViewTest, AReadErrorLeavesNoRowOfTheDayBefore)
{
    AddAct({1, "회의 준비", day(0), 0, 1, 17, 0, 0, "09:00"});
    AddAct({4, "장보기", day(0)});
    auto v = open();
    ASSERT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID4"}));
    ASSERT_EQ(dl::test::RowKeys(v->lvTNA), QStringList({"ID1"}));

    dl::DB().Execute("ALTER TABLE TNextActionTable RENAME TO TNextActionGone");
    dl::MsgBoxScript boxes;
    QTest::mouseClick(v->vbtn[5], Qt::LeftButton);  // the next day
    dl::DB().Execute("ALTER TABLE TNextActionGone RENAME TO TNextActionTable");

    EXPECT_EQ(v->ChosenDay(), today().addDays(1));
    EXPECT_EQ(v->lblDayBanner->text(), "2024년 5월 16일 목요일");
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList());
    EXPECT_EQ(dl::test::RowKeys(v->lvTNA), QStringList());
    ASSERT_GE(boxes.count(), 2);
    for (const QString& text : boxes.texts())
        EXPECT_TRUE(text.startsWith("3078:")) << text.toStdString();

    // Read again, the new day's list fills as ever.
    AddAct({5, "내일 할 일", day(1)});
    dl::CallViewProc("frmHome", "SetNextAction");
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID5"}));
    EXPECT_EQ(v->lblNA->text(), " 다음행동 ( 1 )");
}

TEST_F(HomeViewTest, TickingTheLastOpenActionOffersToCompleteItsProject)
{
    AddPrj(1, "이사");
    AddAct({1, "짐 싸기", day(0), 0, 0, 17, 1});
    AddAct({2, "이사 완료", day(-1), 1, 0, 17, 1});
    AddCalInfo(3, "회의", day(0));
    auto v = open();
    {
        dl::MsgBoxScript boxes{dl::vbYes};
        ASSERT_NO_FATAL_FAILURE(tick(dl::FindRowByKey(v->lvNA, "ID1"), true));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "프로젝트에 포함된 다음행동이 모두 완료되었습니다.\r\n\r\n해당 프로젝트를 [완료]처리 하시겠습니까?");
        EXPECT_EQ(boxes.last().title, "입력확인");
    }
    EXPECT_EQ(Field("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = 1"), 1);
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TProjectTable WHERE PrjStatus = '완료'"), 1);
    EXPECT_EQ(v->IngActionNo, 1);
    const QTreeWidgetItem* row = dl::FindRowByKey(v->lvNA, "ID1");
    ASSERT_NE(row, nullptr);  // a dated action keeps its row
    EXPECT_EQ(row->foreground(0).color(), dl::ColorFromWin(dl::Pref.ActClrDone));

    // Clearing the tick asks nothing and colours by date.
    {
        dl::MsgBoxScript boxes;
        ASSERT_NO_FATAL_FAILURE(tick(dl::FindRowByKey(v->lvNA, "ID1"), false));
        EXPECT_EQ(boxes.count(), 0);
    }
    EXPECT_EQ(Field("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = 1"), 0);
    row = dl::FindRowByKey(v->lvNA, "ID1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->foreground(0).color(), dl::ColorFromWin(dl::Pref.ActClrToday));

    // A calendar entry refuses the tick; nothing is written.
    dl::MsgBoxScript boxes;
    QTreeWidgetItem* ci = dl::FindRowByKey(v->lvTNA, "CI3");
    ASSERT_NO_FATAL_FAILURE(tick(ci, true));
    EXPECT_EQ(ci->checkState(0), Qt::Unchecked);
    EXPECT_EQ(v->lvTNA->currentItem(), ci);
    EXPECT_EQ(boxes.count(), 0);
}

// A tick colours the row's title and date cell at once: done when ticked;
// cleared, by the row's date against today, an undated row apart. The same
// in each of the three lists.
TEST_F(HomeViewTest, ATickColoursTheRowByItsDateOrAsDone)
{
    dl::Pref.ActClrToday = 65280;  // every colour apart
    dl::Pref.ActClrNoTime = 8388736;
    AddAct({1, "지난 일", day(-1)});
    AddAct({2, "오늘 일", day(0)});
    AddAct({3, "내일 일", day(1)});
    AddAct({4, "언젠가 한 일", "", 1});
    AddAct({5, "답장 기다림", day(1), 0, 0, 30});
    AddAct({6, "지난 회의", day(-1), 0, 1, 17, 0, 0, "10:00"});
    auto v = open();
    const auto colours = [](const QTreeWidgetItem* row) {
        return std::pair{row->foreground(kTitle).color(), row->foreground(kDate).color()};
    };
    const auto both = [](dl::WinColorNo c) { return std::pair{dl::ColorFromWin(c), dl::ColorFromWin(c)}; };
    const struct {
        QTreeWidget* list;
        const char* key;
        dl::WinColorNo cleared;
    } rows[] = {
        {v->lvNA, "ID1", dl::Pref.ActClrPast}, {v->lvNA, "ID2", dl::Pref.ActClrToday},
        {v->lvNA, "ID3", dl::Pref.ActClrFur},  {v->lvWF, "ID5", dl::Pref.ActClrFur},
        {v->lvTNA, "ID6", dl::Pref.ActClrPast},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        ASSERT_NO_FATAL_FAILURE(tick(dl::FindRowByKey(r.list, r.key), true));
        EXPECT_EQ(colours(dl::FindRowByKey(r.list, r.key)), both(dl::Pref.ActClrDone));
        ASSERT_NO_FATAL_FAILURE(tick(dl::FindRowByKey(r.list, r.key), false));
        EXPECT_EQ(colours(dl::FindRowByKey(r.list, r.key)), both(r.cleared));
    }
    ASSERT_NO_FATAL_FAILURE(tick(dl::FindRowByKey(v->lvNA, "ID4"), false));
    EXPECT_EQ(colours(dl::FindRowByKey(v->lvNA, "ID4")), both(dl::Pref.ActClrNoTime));
}

// A tick that cannot be stored (its action is gone) is told with the
// error's number, the name of its own list's handler and the error's text.
TEST_F(HomeViewTest, ATickThatCannotBeStoredNamesItsListsHandler)
{
    AddAct({1, "회의", day(0), 0, 1, 17, 0, 0, "10:00"});
    AddAct({2, "할 일", day(0)});
    AddAct({3, "답장 기다림", day(0), 0, 0, 30});
    auto v = open();
    dl::DB().Execute("DELETE FROM TNextActionTable");
    const std::pair<QTreeWidget*, QString> lists[] = {{v->lvTNA, "frmHome.lvTNA_ItemCheck"},
                                                      {v->lvNA, "frmHome.lvNA_ItemCheck"},
                                                      {v->lvWF, "frmHome.lvWF_ItemCheck"}};
    for (const auto& [list, handler] : lists) {
        SCOPED_TRACE(handler.toStdString());
        dl::MsgBoxScript boxes;
        ASSERT_NO_FATAL_FAILURE(tick(list->topLevelItem(0), true));
        ASSERT_EQ(boxes.count(), 1);
        const QRegularExpression form("^\\d+: " + QRegularExpression::escape(handler) + ": \\S");
        EXPECT_TRUE(form.match(boxes.last().text).hasMatch()) << boxes.last().text.toStdString();
    }
}

TEST_F(HomeViewTest, TickingAnUndatedActionDatesItAndRebuildsTheList)
{
    AddAct({1, "언제든", ""});
    auto v = open();
    dl::RegisterViewProc("frmHome", "SetNextAction", [&v] { v->SetNextAction(); });
    QTreeWidgetItem* row = dl::FindRowByKey(v->lvNA, "ID1");
    EXPECT_EQ(row->text(kDateAll), "");
    ASSERT_NO_FATAL_FAILURE(tick(row, true));
    EXPECT_EQ(Field("SELECT NaDatedChk FROM TNextActionTable WHERE NaNo = 1"), 1);
    row = dl::FindRowByKey(v->lvNA, "ID1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(kDateAll), "24-05-15");
    EXPECT_EQ(row->checkState(0), Qt::Checked);
}

TEST_F(HomeViewTest, DeleteAsksAndRemovesTheRowEverywhere)
{
    AddAct({1, "가", day(0)});
    AddAct({2, "나", day(0)});
    AddCalInfo(7, "회의", day(0));
    AddSday(8, "기념일", "05-15");
    auto v = open();
    select(v->lvNA, "ID2");
    {
        dl::MsgBoxScript boxes{dl::vbNo};
        QTest::keyClick(v->lvNA, Qt::Key_Delete);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "해당 항목을 삭제하시겠습니까 ");
        EXPECT_EQ(boxes.last().title, "입력확인");
    }
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID1", "ID2"}));
    {
        dl::MsgBoxScript boxes{dl::vbYes};
        QTest::keyClick(v->lvNA, Qt::Key_Delete);
    }
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID1"}));
    EXPECT_EQ(v->lblNA->text(), " 다음행동 ( 1 )");
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 2"), 0);

    select(v->lvTNA, "NCS8");
    {
        dl::MsgBoxScript boxes;
        QTest::keyClick(v->lvTNA, Qt::Key_Delete);
        EXPECT_EQ(boxes.count(), 0);  // special days are not deleted here
    }
    select(v->lvTNA, "CI7");
    {
        dl::MsgBoxScript boxes{dl::vbYes};
        QTest::keyClick(v->lvTNA, Qt::Key_Delete);
    }
    EXPECT_EQ(dl::test::RowKeys(v->lvTNA), QStringList({"NCS8"}));
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TCalInfoTable"), 0);
}

// Delete, and the menus' delete entries, take the selected row of their own
// day list only: the project, review and project-action lists delete nothing,
// and the waiting-for menu's entry deletes the waiting-for row, not the next
// action selected beside it. After Delete the project panel shows the
// project of the row then selected.
TEST_F(HomeViewTest, DeleteTakesOnlyTheRowOfItsOwnDayList)
{
    AddPrj(1, "하나");
    AddPrj(2, "둘");
    AddAct({1, "가", day(0), 0, 0, 17, 1});
    AddAct({2, "나", day(0), 0, 0, 17, 2});
    AddAct({3, "답장", day(0), 0, 0, 30});
    AddReview(1, "다시 보기", day(0));
    auto v = open();
    QTest::mouseClick(v->lvNA->viewport(), Qt::LeftButton, {},
                      v->lvNA->visualItemRect(dl::FindRowByKey(v->lvNA, "ID1")).center());
    ASSERT_EQ(Text(v->vlblPrj), "[진행중] 하나");
    {
        dl::MsgBoxScript boxes{dl::vbYes};
        for (QTreeWidget* list : {v->lvPrj, v->lvReview, v->lvActByPrj}) {
            select(list, "ID1");
            QTest::keyClick(list, Qt::Key_Delete);
        }
        EXPECT_EQ(boxes.count(), 0);
    }
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable"), 3);

    select(v->lvNA, "ID1");
    {
        dl::MsgBoxScript boxes{dl::vbYes};
        QTest::keyClick(v->lvNA, Qt::Key_Delete);
    }
    ASSERT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID2"}));
    EXPECT_EQ(Text(v->vlblPrj), "[진행중] 둘");

    select(v->lvNA, "ID2");
    rightClick(v->lvWF, "ID3");
    {
        dl::MsgBoxScript boxes{dl::vbYes};
        action(v->mnuTWFPop, "mnuTWF_Del")->trigger();
    }
    v->mnuTWFPop->close();
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 3"), 0);
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 2"), 1);
    EXPECT_EQ(dl::test::RowKeys(v->lvWF), QStringList());
}

TEST_F(HomeViewTest, ContextMenuEntriesFollowTheSelectedRow)
{
    AddPrj(1, "프로젝트");
    AddSday(8, "기념일", "05-15");
    AddCalInfo(7, "회의", day(0));
    AddAct({1, "시간 있음", day(0), 0, 1, 17, 1, 3});
    AddAct({2, "지난 완료", day(-2), 1, 1});
    AddAct({3, "지난 미완료", day(-1)});
    AddAct({4, "날짜없음", ""});
    AddAct({5, "대기 날짜없음", "", 0, 0, 30});
    auto v = open();
    QMenu* m = v->mnuTTNAPop;

    struct Case {
        const char* key;
        bool edit, toPrj, cont, moveToPrj, moveToday, all;
    } timed[] = {
        {"NCS8", false, false, false, false, false, false},
        {"CI7", true, false, false, false, false, false},
        {"ID1", true, false, true, true, false, false},  // no open past "ID" row in the list
    };
    for (const auto& c : timed) {
        rightClick(v->lvTNA, c.key);
        EXPECT_TRUE(action(m, "mnuTTNA_AddAct")->isEnabled());
        EXPECT_TRUE(action(m, "mnuTTNA_AddCInfo")->isEnabled());
        EXPECT_EQ(action(m, "mnuTTNA_Edit")->isEnabled(), c.edit) << c.key;
        EXPECT_EQ(action(m, "mnuTTNA_Del")->isEnabled(), c.edit) << c.key;
        EXPECT_EQ(action(m, "mnuTTNA_ActToPrj")->isEnabled(), c.toPrj) << c.key;
        EXPECT_EQ(action(m, "mnuTTNA_Cont")->isEnabled(), c.cont) << c.key;
        EXPECT_EQ(action(m, "mnuTTNA_MoveToPrj")->isEnabled(), c.moveToPrj) << c.key;
        EXPECT_EQ(action(m, "mnuTTNA_MoveToToday")->isEnabled(), c.moveToday) << c.key;
        EXPECT_EQ(action(m, "mnuTTNA_AllMoveToToday")->isEnabled(), c.all) << c.key;
        m->close();
    }

    // Next actions: the first row decides the last entry; an undated row differs from today.
    rightClick(v->lvNA, "ID4");
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID3", "ID4"}));
    EXPECT_TRUE(action(v->mnuTNAPop, "mnuTNA_MoveToToday")->isEnabled());
    EXPECT_TRUE(action(v->mnuTNAPop, "mnuTNA_AllMoveToToday")->isEnabled());
    EXPECT_TRUE(action(v->mnuTNAPop, "mnuTNA_ActToPrj")->isEnabled());
    EXPECT_FALSE(action(v->mnuTNAPop, "mnuTNA_Cont")->isEnabled());
    v->mnuTNAPop->close();
    // Waiting-for: an undated open first row counts as past.
    rightClick(v->lvWF, "ID5");
    EXPECT_TRUE(action(v->mnuTWFPop, "mnuTWF_AllMoveToToday")->isEnabled());
    v->mnuTWFPop->close();

    // The project panel's menu needs a project shown.
    rightClick(v->lvActByPrj);
    EXPECT_FALSE(action(v->mnuTPrjDetailPop, "mnuTPrjDetail_AddAct")->isEnabled());
    v->mnuTPrjDetailPop->close();
    select(v->lvTNA, "ID1");
    v->lvTNA_Click();
    rightClick(v->lvActByPrj);
    EXPECT_TRUE(action(v->mnuTPrjDetailPop, "mnuTPrjDetail_AddAct")->isEnabled());
    v->mnuTPrjDetailPop->close();

    // An empty review list offers only the add entry; a left click shows no menu.
    rightClick(v->lvReview);
    EXPECT_TRUE(action(v->mnuTReviewPop, "mnuTReview_Add")->isEnabled());
    EXPECT_FALSE(action(v->mnuTReviewPop, "mnuTReview_Process")->isEnabled());
    v->mnuTReviewPop->close();
    QTest::mouseClick(v->lvPrj->viewport(), Qt::LeftButton);
    EXPECT_FALSE(v->mnuTPRJPop->isVisible());

    // "모든 지난 미완료항목 오늘날짜로 변경" moves the open past actions of the list.
    select(v->lvNA, "ID3");
    action(v->mnuTNAPop, "mnuTNA_AllMoveToToday")->trigger();
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 3 AND NaStartDueDate = ?1", {day(0)}), 1);
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 2 AND NaStartDueDate = ?1", {day(-2)}), 1);
}

// "모든 지난 미완료항목 오늘날짜로 변경" of the timed list is offered when any
// row is an open action dated before today, whatever row stands first; it
// dates those today and leaves a ticked one where it was.
TEST_F(HomeViewTest, TheTimedListsMoveAllLooksAtEveryRowAndLeavesTheTicked)
{
    AddSday(8, "기념일", "05-15");
    AddAct({1, "어제 회의", day(-1), 0, 1, 17, 0, 0, "10:00"});
    AddAct({2, "그제 회의", day(-2), 0, 1, 17, 0, 0, "09:00"});
    auto v = open();
    ASSERT_EQ(dl::test::RowKeys(v->lvTNA), QStringList({"NCS8", "ID2", "ID1"}));
    ASSERT_NO_FATAL_FAILURE(tick(dl::FindRowByKey(v->lvTNA, "ID2"), true));
    rightClick(v->lvTNA, "ID1");
    QAction* all = action(v->mnuTTNAPop, "mnuTTNA_AllMoveToToday");
    EXPECT_TRUE(all->isEnabled());
    all->trigger();
    v->mnuTTNAPop->close();
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 1 AND NaStartDueDate = ?1", {day(0)}), 1);
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 2 AND NaStartDueDate = ?1", {day(-2)}), 1);
}

// Each day list's delete entry deletes that list's own selected row, whatever
// the other lists have selected.
TEST_F(HomeViewTest, EachDayListsDeleteEntryDeletesItsOwnRow)
{
    AddAct({1, "회의", day(0), 0, 1, 17, 0, 0, "10:00"});
    AddAct({4, "장보기", day(0)});
    AddAct({5, "답장 기다림", day(0), 0, 0, 30});
    auto v = open();
    const struct {
        QTreeWidget* list;
        QMenu* menu;
        const char* entry;
        const char* key;
    } cases[] = {{v->lvTNA, v->mnuTTNAPop, "mnuTTNA_Del", "ID1"},
                 {v->lvWF, v->mnuTWFPop, "mnuTWF_Del", "ID5"},
                 {v->lvNA, v->mnuTNAPop, "mnuTNA_Del", "ID4"}};
    qint64 left = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        for (const auto& other : cases)
            if (other.list->topLevelItemCount() > 0)
                other.list->setCurrentItem(other.list->topLevelItem(0));
        rightClick(c.list, c.key);
        c.menu->close();
        dl::MsgBoxScript boxes{dl::vbYes};
        action(c.menu, c.entry)->trigger();
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = ?1", {QString(c.key).mid(2).toInt()}), 0);
        EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable"), --left);
    }
}

// The six menus with their entries in order; an empty project list's menu
// offers only "프로젝트 추가...".
TEST_F(HomeViewTest, MenusHoldTheirEntriesInOrder)
{
    auto v = open();
    const auto captions = [](const QMenu* m) {
        QStringList out;
        for (const QAction* a : m->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    const QStringList dayTail = {"-", "프로젝트로 변경...", "-", "연계된 연락처 조회...", "연계된 프로젝트로 이동", "-",
                                 "선택항목 오늘날짜로 변경", "모든 지난 미완료항목 오늘날짜로 변경"};
    EXPECT_EQ(captions(v->mnuTTNAPop),
              QStringList({"시간이 있는 다음행동 추가...", "달력정보 추가...", "선택항목 수정...", "선택항목 삭제..."}) + dayTail);
    EXPECT_EQ(captions(v->mnuTNAPop), QStringList({"다음행동 추가...", "선택항목 수정...", "선택항목 삭제"}) + dayTail);
    EXPECT_EQ(captions(v->mnuTWFPop), QStringList({"대기항목 추가...", "선택항목 수정...", "선택항목 삭제"}) + dayTail);
    EXPECT_EQ(captions(v->mnuTPRJPop), QStringList({"다음행동 추가...", "프로젝트 추가...", "-", "해당 프로젝트로 이동"}));
    EXPECT_EQ(captions(v->mnuTReviewPop), QStringList({"추후확인 항목 추가...", "-", "항목처리 화면으로 이동"}));
    EXPECT_EQ(captions(v->mnuTPrjDetailPop), QStringList({"다음행동 추가..."}));

    rightClick(v->lvPrj);
    EXPECT_FALSE(action(v->mnuTPRJPop, "mnuTPRJ_AddAct")->isEnabled());
    EXPECT_TRUE(action(v->mnuTPRJPop, "mnuTPRJ_Add")->isEnabled());
    EXPECT_FALSE(action(v->mnuTPRJPop, "mnuTPRJ_GoToPrj")->isEnabled());
    v->mnuTPRJPop->close();
}

// A right click on a row of a day list shows that row's project in the
// panel before the menu pops up.
TEST_F(HomeViewTest, ARightClickShowsTheRowsProjectBeforeTheMenu)
{
    AddPrj(1, "하나");
    AddPrj(2, "둘");
    AddAct({1, "가", day(0), 0, 0, 17, 1});
    AddAct({2, "나", day(0), 0, 0, 17, 2});
    auto v = open();
    QTest::mouseClick(v->lvNA->viewport(), Qt::LeftButton, {},
                      v->lvNA->visualItemRect(dl::FindRowByKey(v->lvNA, "ID1")).center());
    ASSERT_EQ(Text(v->vlblPrj), "[진행중] 하나");
    rightClick(v->lvNA, "ID2");
    EXPECT_EQ(Text(v->vlblPrj), "[진행중] 둘");
    v->mnuTNAPop->close();
}

TEST_F(HomeViewTest, ProjectPanelShowsTheSelectedActionsProject)
{
    AddPrj(1, "집수리", "대기중");
    AddAct({1, "타일", day(0), 0, 0, 17, 1});
    AddAct({2, "도배", "", 1, 0, 9, 1, 0, "09:00"});
    AddAct({3, "혼자", day(0)});
    AddCalInfo(4, "회의", day(0));
    auto v = open();
    QTest::mouseClick(v->lvNA->viewport(), Qt::LeftButton, {},
                      v->lvNA->visualItemRect(dl::FindRowByKey(v->lvNA, "ID1")).center());
    EXPECT_EQ(Text(v->vlblPrj), "[대기중] 집수리");
    EXPECT_EQ(v->PrjLabelTag(), "1");
    ASSERT_EQ(dl::test::RowKeys(v->lvActByPrj), QStringList({"ID2", "ID1"}));  // undated first
    EXPECT_EQ(v->lvActByPrj->topLevelItem(0)->text(0), "09:00 도배");
    EXPECT_EQ(CellIcon(v->lvActByPrj->topLevelItem(0), 0), "icoTel");
    EXPECT_EQ(v->lvActByPrj->topLevelItem(0)->foreground(0).color(), dl::ColorFromWin(dl::Pref.ActClrDone));
    EXPECT_EQ(v->lvActByPrj->currentItem(), v->lvActByPrj->topLevelItem(1));
    EXPECT_EQ(v->lvActByPrj->topLevelItem(1)->foreground(0).color(), dl::ColorFromWin(16711680));
    EXPECT_EQ(v->lvActByPrj->palette().color(QPalette::Base), dl::ColorFromWin(13565951));

    select(v->lvNA, "ID3");
    QTest::keyClick(v->lvNA, Qt::Key_Down);  // the release of the key follows the selection
    ASSERT_EQ(dl::RowKey(v->lvNA->currentItem()), "ID2");
    EXPECT_EQ(v->lvActByPrj->currentItem(), dl::FindRowByKey(v->lvActByPrj, "ID2"));
    select(v->lvNA, "ID3");
    v->lvNA_Click();
    EXPECT_EQ(Text(v->vlblPrj), "");
    EXPECT_EQ(v->lvActByPrj->topLevelItemCount(), 0);
    select(v->lvTNA, "CI4");
    v->lvTNA_Click();
    EXPECT_EQ(v->PrjLabelTag(), "");
}

// Another day chosen (a day button, a month or year step, or a month the
// user picks in the month box) empties the project panel, whose label takes
// the colour of another day's titles; the lists follow the new day.
TEST_F(HomeViewTest, AnotherDayChosenEmptiesTheProjectPanel)
{
    AddPrj(1, "집수리");
    AddAct({1, "타일", day(0), 0, 0, 17, 1});
    AddAct({2, "도배", "2024-07-15", 0, 0, 17, 1});
    auto v = open();
    struct Step {
        const char* what;
        std::function<void()> choose;
        QDate day;
    };
    const Step steps[] = {
        {"next day", [&] { QTest::mouseClick(v->vbtn[5], Qt::LeftButton); }, {2024, 5, 16}},
        {"next month", [&] { QTest::mouseClick(v->vbtn[1], Qt::LeftButton); }, {2024, 6, 15}},
        {"next year", [&] { QTest::mouseClick(v->vbtn[2], Qt::LeftButton); }, {2025, 5, 15}},
        {"July in the month box",
         [&] {
             const int july = v->cmbMonth->findText("07");
             v->cmbMonth->setCurrentIndex(july);
             emit v->cmbMonth->activated(july);
         },
         {2024, 7, 15}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        QTest::mouseClick(v->vbtnToday, Qt::LeftButton);
        QTest::mouseClick(v->lvNA->viewport(), Qt::LeftButton, {},
                          v->lvNA->visualItemRect(dl::FindRowByKey(v->lvNA, "ID1")).center());
        ASSERT_EQ(Text(v->vlblPrj), "[진행중] 집수리");
        EXPECT_EQ(v->vlblPrj->property("BackColor").toInt(), 15389134);
        s.choose();
        EXPECT_EQ(v->ChosenDay(), s.day);
        EXPECT_EQ(Text(v->vlblPrj), "");
        EXPECT_EQ(v->PrjLabelTag(), "");
        EXPECT_EQ(v->lvActByPrj->topLevelItemCount(), 0);
        EXPECT_EQ(v->vlblPrj->property("BackColor").toInt(), 14737632);
    }
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID2"}));
}

// The project panel lists the project's actions undated first, then by
// date and the manual order before the time; each with the icon of its kind
// and its date as yy-mm-dd.
TEST_F(HomeViewTest, ProjectPanelListsByDateThenOrderWithIconsAndDates)
{
    AddPrj(1, "집수리");
    AddAct({1, "자재 주문", day(1), 0, 0, 17, 1});
    AddAct({2, "견적 대기", day(0), 0, 0, 30, 1, 0, {}, 0, 3});
    AddAct({3, "현장 확인", day(0), 0, 1, 17, 1, 0, "09:00", 0, 2});
    AddAct({4, "업체 통화", day(0), 0, 1, 17, 1, 0, "08:00", 0, 4});
    AddAct({5, "언젠가", "", 0, 0, 17, 1});
    AddAct({6, "비밀 일", day(0), 0, 0, 17, 1, 0, {}, 1});  // hidden with the private items
    dl::PrivateView = 3;
    auto v = open();
    QTest::mouseClick(v->lvNA->viewport(), Qt::LeftButton, {},
                      v->lvNA->visualItemRect(dl::FindRowByKey(v->lvNA, "ID1")).center());
    EXPECT_EQ(dl::test::RowKeys(v->lvActByPrj), QStringList({"ID5", "ID3", "ID2", "ID4", "ID1"}));
    const struct {
        const char* key;
        const char* icon;
        const char* date;
    } rows[] = {{"ID5", "icoAction2", ""}, {"ID3", "icoTAction2", "24-05-15"}, {"ID2", "icoWAction2", "24-05-15"},
                {"ID1", "icoAction2", "24-05-16"}};
    for (const auto& r : rows) {
        const QTreeWidgetItem* row = dl::FindRowByKey(v->lvActByPrj, r.key);
        ASSERT_NE(row, nullptr) << r.key;
        EXPECT_EQ(CellIcon(row, 0), r.icon) << r.key;
        EXPECT_EQ(row->text(1), r.date) << r.key;
    }
}

TEST_F(HomeViewTest, ProjectPanelEmptiesWhenItsPrivateProjectIsHidden)
{
    AddPrj(1, "비밀 집수리", "진행중", -1, 1);
    AddAct({1, "타일", day(0), 0, 0, 17, 1});
    auto v = open();
    QTest::mouseClick(v->lvNA->viewport(), Qt::LeftButton, {},
                      v->lvNA->visualItemRect(dl::FindRowByKey(v->lvNA, "ID1")).center());
    ASSERT_EQ(Text(v->vlblPrj), "[진행중] 비밀 집수리");
    dl::PrivateView = 3;
    dl::RefreshAllViews();
    EXPECT_EQ(Text(v->vlblPrj), "");
    EXPECT_EQ(v->lvActByPrj->topLevelItemCount(), 0);
    EXPECT_EQ(v->PrjLabelTag(), "");
}

TEST_F(HomeViewTest, ManualOrderMovesRowsAndExchangesOrders)
{
    AddAct({1, "가", day(0), 0, 0, 17, 0, 0, {}, 0, 10});
    AddAct({2, "나", day(0), 0, 0, 17, 0, 0, {}, 0, 20});
    AddAct({3, "다", day(1), 0, 0, 17, 0, 0, {}, 0, 30});
    AddPrj(1, "하나", "진행중", 255, 0, 5);
    AddPrj(2, "둘", "보류중", -1, 0, 6);
    dl::WriteINI("CMBSET", "PSort", "사용자정의");
    auto v = open();
    ASSERT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID1", "ID2", "ID3"}));

    select(v->lvNA, "ID2");
    QTest::keyClick(v->lvNA, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID2", "ID1", "ID3"}));
    EXPECT_EQ(v->lvNA->currentItem(), dl::FindRowByKey(v->lvNA, "ID2"));
    EXPECT_EQ(Field("SELECT NaOrder FROM TNextActionTable WHERE NaNo = 2"), 10);
    EXPECT_EQ(Field("SELECT NaOrder FROM TNextActionTable WHERE NaNo = 1"), 20);
    // Another date, or Alt with Shift: nothing moves.
    select(v->lvNA, "ID1");
    QTest::keyClick(v->lvNA, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(v->lvNA, Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID2", "ID1", "ID3"}));
    EXPECT_EQ(Field("SELECT NaOrder FROM TNextActionTable WHERE NaNo = 3"), 30);

    ASSERT_EQ(dl::test::RowKeys(v->lvPrj), QStringList({"ID1", "ID2"}));
    EXPECT_EQ(v->lblPrj->text(), " 프로젝트 리스트 ( 2 )");
    select(v->lvPrj, "ID2");
    QTest::mouseClick(v->vbtnP[0], Qt::LeftButton);
    ASSERT_EQ(dl::test::RowKeys(v->lvPrj), QStringList({"ID2", "ID1"}));
    EXPECT_EQ(Field("SELECT PrjOrder FROM TProjectTable WHERE PrjNo = 2"), 5);
    // Each row keeps the colour of its project.
    EXPECT_EQ(v->lvPrj->topLevelItem(1)->foreground(0).color(), dl::ColorFromWin(255));
    EXPECT_EQ(v->lvPrj->topLevelItem(0)->foreground(1).color(), dl::ColorFromWin(dl::Pref.PrjClrII));
    v->SetPrjList();
    EXPECT_EQ(dl::test::RowKeys(v->lvPrj), QStringList({"ID2", "ID1"}));
}

TEST_F(HomeViewTest, ContextFilterRestoresItsStoredChoiceAndNarrowsTheLists)
{
    dl::WriteINI("CMBSET", "DAt", "9");
    AddAct({1, "전화", day(0), 0, 0, 9});
    AddAct({2, "어디서나", day(0), 0, 0, 17});
    auto v = open();
    EXPECT_EQ(v->cmbAt->currentText(), "@전화");
    EXPECT_EQ(v->cmbAt->itemText(0), "모두");
    EXPECT_EQ(v->cmbAt->itemText(v->cmbAt->count() - 1), "범주편집...");
    EXPECT_EQ(v->cmbAt->findText("@대기"), -1);
    ASSERT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID1"}));
    EXPECT_EQ(CellIcon(v->lvNA->topLevelItem(0), 0), "icoTel");
    EXPECT_EQ(dl::CmbSetFlag, 0);
    // "범주편집..." goes back to the choice the view started on when no editor answers.
    const int edit = v->cmbAt->count() - 1;
    v->cmbAt->setCurrentIndex(edit);
    emit v->cmbAt->activated(edit);
    EXPECT_EQ(v->cmbAt->currentText(), "@전화");

    v->cmbAt->setCurrentIndex(0);
    emit v->cmbAt->activated(0);
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID1", "ID2"}));
    EXPECT_EQ(v->cmbAt->toolTip(), "모두");
    // "범주편집..." goes back to the choice before when no editor answers.
    v->cmbAt->setCurrentIndex(edit);
    emit v->cmbAt->activated(edit);
    EXPECT_EQ(v->cmbAt->currentText(), "모두");
    // The end of the run stores the choice under the view's own key.
    dl::SaveComboSettings();
    EXPECT_EQ(dl::ReadINI("CMBSET", "DAt", "x"), "0");
}

TEST_F(HomeViewTest, F10ShowsTheReviewViewWhateverTheModifiers)
{
    int shown = 0;
    dl::RegisterCommand("mnuView_Review", [&shown] { ++shown; });
    AddAct({1, "가", day(0)});
    auto v = open();
    select(v->lvNA, "ID1");
    QTest::keyClick(v->lvNA, Qt::Key_F10);
    QTest::keyClick(v->lvNA, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(v->cmbAt, Qt::Key_F10, Qt::ControlModifier);
    EXPECT_EQ(shown, 3);
    dl::RegisterCommand("mnuView_Review", [] {});
}

TEST_F(HomeViewTest, LayoutFollowsTheWindowSize)
{
    auto v = open();
    v->resize(dl::TwipsToPixels(14400), dl::TwipsToPixels(6720));
    QApplication::processEvents();
    const auto tw = [](int px) { return dl::PixelsToTwips(px); };
    EXPECT_NEAR(tw(v->vbtnIB->width()), 4176, 15);
    EXPECT_NEAR(tw(v->lblTNA->width()), 5328, 15);
    EXPECT_NEAR(tw(v->frmCal->x()), 9864, 30);
    EXPECT_NEAR(tw(v->frmCal->height()), 2500, 15);
    // The first columns take what the date and icon columns leave beside
    // the scroll bar, which every list keeps room for.
    const auto columnsEnd = [](const QTreeWidget* list) {
        int end = list->frameWidth();
        for (int c = 0; c < list->columnCount(); ++c)
            end += list->isColumnHidden(c) ? 0 : list->columnWidth(c);
        return end;
    };
    const auto barLeft = [](const QTreeWidget* list) {
        return list->width() - list->frameWidth() - list->verticalScrollBar()->sizeHint().width();
    };
    for (const QTreeWidget* list : {v->lvTNA, v->lvNA, v->lvWF, v->lvReview, v->lvPrj, v->lvActByPrj})
        EXPECT_EQ(columnsEnd(list), barLeft(list)) << list->objectName().toStdString();
    const int tnaFirst = v->lvTNA->columnWidth(0);
    EXPECT_GT(tnaFirst, v->lvTNA->width() / 2);
    // A taller window moves nothing sideways; a calendar frame never grows past 3500.
    const int left = v->lvWF->x();
    v->resize(v->width(), dl::TwipsToPixels(12000));
    QApplication::processEvents();
    EXPECT_EQ(v->lvWF->x(), left);
    EXPECT_NEAR(tw(v->frmCal->height()), 3500, 15);
    // A tiny window refuses the negative sizes; a restore brings the layout back.
    v->resize(10, 10);
    QApplication::processEvents();
    v->resize(dl::TwipsToPixels(14400), dl::TwipsToPixels(6720));
    QApplication::processEvents();
    EXPECT_EQ(v->lvTNA->columnWidth(0), tnaFirst);
}

TEST_F(HomeViewTest, RegisteredFactoryMakesTheHomeViewAndItsProcedures)
{
    dl::RegisterHomeViews();
    EXPECT_EQ(dl::ViewIdOf("frmHome"), 0);
    QWidget parent;
    std::unique_ptr<QWidget> view(dl::FindViewFactory("frmHome")(&parent));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), "frmHome");
    AddAct({1, "새 행동", day(0)});
    // Other windows bring the view up to date through what it registered.
    EXPECT_TRUE(dl::CallViewProc("frmHome", "SetNextAction"));
    EXPECT_EQ(dl::ViewList("frmHome", "lvNA")->topLevelItemCount(), 1);
    view.reset();
    EXPECT_FALSE(dl::HasViewProc("frmHome", "SetNextAction"));
}

TEST_F(HomeViewTest, TheWeekViewsJumpShowsThatDayAndTheHomeTab)
{
    int homeTab = 0;
    dl::RegisterCommand("mnuView_Home", [&homeTab] { ++homeTab; });
    AddAct({1, "그날 일", "2023-11-02"});
    auto v = open();
    EXPECT_TRUE(dl::CallViewProcWith("frmHome", "DaySelectFromOutside", {{"Date", "2023-11-02"}}));
    EXPECT_EQ(v->ChosenDay(), QDate(2023, 11, 2));
    EXPECT_EQ(Text(v->vtxtYear), "2023");
    EXPECT_EQ(v->cmbMonth->currentText(), "11");
    EXPECT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID1"}));
    EXPECT_EQ(homeTab, 1);
    dl::RegisterCommand("mnuView_Home", [] {});
}

// "연계된 연락처 조회..." of each home day list asks for the password before it
// opens a private contact while private items are hidden, and opens nothing
// when it is not confirmed; a contact that is not private opens at once.
TEST_F(HomeViewTest, TheLinkedContactOfEachDayListAsksThePasswordForAPrivateContact)
{
    AddContact(7, "김비밀", "", 0, {}, 0, 1);
    AddContact(8, "이공개", "", 0);
    AddAct({1, "전화", day(0), 0, 1, 17, 0, 7, "10:00"});
    AddAct({2, "편지", day(0), 0, 0, 17, 0, 7});
    AddAct({3, "회신", day(0), 0, 0, 30, 0, 7});
    AddAct({4, "공개 편지", day(0), 0, 0, 17, 0, 8});
    dl::PrivateView = 3;
    bool confirm = false;
    QStringList log;
    dl::RegisterCommand("frmCFMPass_PrivateItem", [&] {
        log << "pass";
        dl::PassConfirmed = confirm;
    });
    dl::RegisterCommand("frmContPop_Edit", [&] {
        log << QStringLiteral("cont:%1").arg(dl::OpenRequest("frmContPop_Edit").value("IngContID").toInt());
    });
    auto v = open();
    struct Case {
        QTreeWidget* list;
        QMenu* menu;
        const char* key;
        const char* entry;
    } cases[] = {
        {v->lvTNA, v->mnuTTNAPop, "ID1", "mnuTTNA_Cont"},
        {v->lvNA, v->mnuTNAPop, "ID2", "mnuTNA_Cont"},
        {v->lvWF, v->mnuTWFPop, "ID3", "mnuTWF_Cont"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        log.clear();
        rightClick(c.list, c.key);
        c.menu->hide();
        QAction* cont = action(c.menu, c.entry);
        ASSERT_TRUE(cont->isEnabled());
        confirm = false;
        cont->trigger();
        EXPECT_EQ(log, QStringList{"pass"});  // refused: nothing opens
        confirm = true;
        cont->trigger();
        EXPECT_EQ(log, (QStringList{"pass", "pass", "cont:7"}));
        EXPECT_EQ(dl::PrivateView, 3);
    }
    log.clear();
    rightClick(v->lvNA, "ID4");
    v->mnuTNAPop->hide();
    action(v->mnuTNAPop, "mnuTNA_Cont")->trigger();
    EXPECT_EQ(log, QStringList{"cont:8"});
    dl::RegisterCommand("frmCFMPass_PrivateItem", [] {});
    dl::RegisterCommand("frmContPop_Edit", [] {});
}

// On a day before today the day lists show done actions too: the walk to
// today is not offered when the first row is ticked and leaves ticked rows
// alone; the single move is offered for a later day and the contact entry
// only for an action that names a contact.
TEST_F(HomeViewTest, MoveToTodayOnAnotherDayAndTheContactEntry)
{
    AddPrj(1, "프로젝트");
    AddAct({1, "어제 한 일", day(-1), 1});
    AddAct({2, "어제 대기 완료", day(-1), 1, 0, 30});
    AddAct({3, "그제 할 일", day(-2)});
    AddAct({4, "그제 한 일", day(-2), 1});
    AddAct({5, "내일 할 일", day(1), 0, 0, 17, 1});
    auto v = open();

    v->DaySelectFromOutside(day(-1));
    ASSERT_EQ(dl::test::RowKeys(v->lvNA), QStringList{"ID1"});
    rightClick(v->lvNA, "ID1");
    EXPECT_FALSE(action(v->mnuTNAPop, "mnuTNA_AllMoveToToday")->isEnabled());
    v->mnuTNAPop->close();
    rightClick(v->lvWF, "ID2");
    EXPECT_FALSE(action(v->mnuTWFPop, "mnuTWF_AllMoveToToday")->isEnabled());
    v->mnuTWFPop->close();

    v->DaySelectFromOutside(day(-2));
    ASSERT_EQ(dl::test::RowKeys(v->lvNA), QStringList({"ID3", "ID4"}));
    rightClick(v->lvNA, "ID3");
    v->mnuTNAPop->close();
    ASSERT_TRUE(action(v->mnuTNAPop, "mnuTNA_AllMoveToToday")->isEnabled());
    action(v->mnuTNAPop, "mnuTNA_AllMoveToToday")->trigger();
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 3 AND NaStartDueDate = ?1", {day(0)}), 1);
    EXPECT_EQ(Field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 4 AND NaStartDueDate = ?1", {day(-2)}), 1);

    v->DaySelectFromOutside(day(1));
    rightClick(v->lvNA, "ID5");
    EXPECT_TRUE(action(v->mnuTNAPop, "mnuTNA_MoveToToday")->isEnabled());
    EXPECT_TRUE(action(v->mnuTNAPop, "mnuTNA_MoveToPrj")->isEnabled());
    EXPECT_FALSE(action(v->mnuTNAPop, "mnuTNA_Cont")->isEnabled());
    v->mnuTNAPop->close();
}
