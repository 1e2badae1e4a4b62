#include "UpdateLists.h"
#include "WeekFixture.h"

#include "Ini.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "ViewRegistry.h"
#include "WeekMenus.h"
#include "WinColor.h"
#include "Windows.h"
#include "frmActionPop.h"
#include "frmWeek.h"

#include "VelButton.h"
#include "VelCalendar.h"
#include "VelLabel.h"
#include "VelTextBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace dl;

class WeekView : public WeekFixture {
protected:
    std::unique_ptr<frmWeek> open()
    {
        auto w = std::make_unique<frmWeek>();
        w->show();
        return w;
    }
    static QStringList keys(const QTreeWidget* list)
    {
        QStringList k;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            k << RowKey(list->topLevelItem(i));
        return k;
    }
    static bool enabled(QMenu* m, const char* name)
    {
        return m->findChild<QAction*>(QString::fromLatin1(name))->isEnabled();
    }
};

TEST_F(WeekView, LoadShowsTheWeekOfToday)
{
    sday(1, "휴일", "12-25", 0, 1);
    action(1, "오늘일", "2008-12-18");
    // Only the second anniversary falls in the week: it shows on its day.
    contact(2, "친구", "1970-03-01", 0, "생일", "1995-12-16", 0, "결혼");
    auto w = open();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w->ListDate(i), QDate(2008, 12, 14).addDays(i).toString("yyyy-MM-dd"));
    EXPECT_EQ(w->vlblDate[0]->Text(), "12/14 일");
    EXPECT_EQ(w->vlblDate[4]->BackColor(), 65535);
    EXPECT_EQ(w->vlblDate[3]->BackColor(), 14737632);
    EXPECT_EQ(w->vlblDate[7]->Text(), "날짜없음");
    EXPECT_EQ(w->lblDayBanner->text(), "2008년 12월 18일 목요일");
    EXPECT_EQ(w->lblLun->text(), "2008/11/21 (음력)");
    EXPECT_EQ(w->SelectedDate(), "2008-12-18");
    EXPECT_EQ(keys(w->lvWeek[4]), QStringList({"ID1"}));
    ASSERT_EQ(keys(w->lvWeek[2]), QStringList({"NC22"}));
    EXPECT_EQ(w->lvWeek[2]->topLevelItem(0)->text(0), "결혼 [친구]");
    EXPECT_EQ(w->vtxtYear->Text(), "2008");
    EXPECT_EQ(w->cmbMonth->currentText(), "12");
    EXPECT_EQ(w->lvWeek[0]->palette().color(QPalette::Base), ColorFromWin(15263231));
    EXPECT_EQ(w->lvWeek[6]->palette().color(QPalette::Base), ColorFromWin(16771558));
    EXPECT_EQ(ViewList("frmWeek", "lvWeek(4)"), w->lvWeek[4]);
    EXPECT_EQ(w->vlblDate[0]->TextColor(), 255);
    EXPECT_EQ(w->vlblDate[6]->TextColor(), 16711680);
    EXPECT_EQ(w->ShpSelect->geometry(), w->shpBorder[4]->geometry());
    EXPECT_EQ(w->VelCalendar1->GetDateScheduleNum(2008, 12, 18), 1);
}

// The filter offers "모두", the categories in name order, "범주없음" and
// "범주편집..."; it starts on the category stored at the last exit, and on
// "모두" for a stored "0", nothing or no number, the day lists filtered to it.
TEST_F(WeekView, TheFilterStartsOnTheStoredCategory)
{
    action(1, "업무일", "2008-12-18", 0, "", 0, 0, 0, 1);  // category 1 "업무"
    action(2, "기타일", "2008-12-18");
    struct Case {
        const char* stored;
        const char* shown;
        QStringList keys;
    } cases[] = {
        {"1", "업무", {"ID1"}},
        {"0", "모두", {"ID1", "ID2"}},
        {"", "모두", {"ID1", "ID2"}},
        {"x", "모두", {"ID1", "ID2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteINI("CMBSET", "WCat", QString::fromLatin1(c.stored));
        auto w = open();
        QStringList entries;
        for (int i = 0; i < w->cmbCat->count(); ++i)
            entries << w->cmbCat->itemText(i);
        EXPECT_EQ(entries, QStringList({"모두", "개인", "업무", "범주없음", "범주편집..."}));
        EXPECT_EQ(w->cmbCat->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(keys(w->lvWeek[4]), c.keys);
    }
    // The user's choice in the box filters the lists at once.
    auto w = open();
    w->cmbCat->setFocus();
    QTest::keyClick(w->cmbCat, Qt::Key_Down);
    QTest::keyClick(w->cmbCat, Qt::Key_Down);
    ASSERT_EQ(w->cmbCat->currentText(), "업무");
    EXPECT_EQ(keys(w->lvWeek[4]), QStringList({"ID1"}));
}

// The project tag before an action's title follows its two preferences.
// What a row shows besides its text: special days and calendar entries in
// their colours, actions by their dates (done ones ticked, in the done
// colour), the memo, contact and project marks; the date, contact and
// project numbers stay in hidden columns.
TEST_F(WeekView, TheRowsShowTheirTicksColoursAndMarks)
{
    project(1, "P", "진행중");
    contact(7, "김", "", 0, "");
    sday(1, "기념", "12-18", 0, 0);
    calInfo(2, "일정", "2008-12-18");
    action(3, "할 일", "2008-12-18", 0, "", 1, 0, 0, 21, 17, 7);
    DB().Execute("UPDATE TNextActionTable SET NaMemo = '메모' WHERE NaNo = 3");
    DB().Execute("UPDATE TCalInfoTable SET CiMemo = '메모' WHERE CiNo = 2");
    action(4, "끝낸 일", "2008-12-18", 0, "", 0, 1);
    action(5, "지난 일", "2008-12-17");
    action(6, "다음 일", "2008-12-19");
    auto w = open();
    struct Case {
        int list;
        const char* key;
        WinColorNo color;
        bool ticked;
    } cases[] = {
        {4, "NCS1", Pref.SDayClr, false},  {4, "CI2", Pref.CInfoClr, false}, {4, "ID4", Pref.ActClrDone, true},
        {3, "ID5", Pref.ActClrPast, false}, {5, "ID6", Pref.ActClrFur, false},
    };
    for (const Case& c : cases) {
        const QTreeWidgetItem* row = FindRowByKey(w->lvWeek[c.list], c.key);
        ASSERT_TRUE(row) << c.key;
        EXPECT_EQ(row->foreground(0).color(), ColorFromWin(c.color)) << c.key;
        EXPECT_EQ(row->checkState(0) == Qt::Checked, c.ticked) << c.key;
    }
    const QTreeWidgetItem* marked = FindRowByKey(w->lvWeek[4], "ID3");
    const QTreeWidgetItem* plain = FindRowByKey(w->lvWeek[4], "ID4");
    ASSERT_TRUE(marked && plain);
    for (int mark : {2, 4, 6}) {
        EXPECT_FALSE(marked->icon(mark).isNull()) << mark;
        EXPECT_TRUE(plain->icon(mark).isNull()) << mark;
    }
    EXPECT_FALSE(FindRowByKey(w->lvWeek[4], "CI2")->icon(2).isNull());
    const QTreeWidget* l = w->lvWeek[4];
    QStringList headers, hidden;
    for (int i = 0; i < l->columnCount(); ++i) {
        headers << l->headerItem()->text(i);
        if (l->isColumnHidden(i))
            hidden << l->headerItem()->text(i);
    }
    EXPECT_EQ(headers, QStringList({"Subject", "Date", "M", "ContNo", "C", "PrjNo", "P"}));
    EXPECT_EQ(hidden, QStringList({"Date", "ContNo", "PrjNo"}));
}

TEST_F(WeekView, TheProjectTagFollowsItsPreferences)
{
    project(1, "집안일정리", "진행중");
    action(1, "청소", "2008-12-18", 0, "", 1);
    struct Case {
        bool show;
        int length;
        const char* title;
    } cases[] = {{true, 2, "[집안일정..] 청소"}, {false, 2, "청소"}};
    for (const Case& c : cases) {
        Pref.WPrjShow = c.show;
        Pref.WPrjShowNo = c.length;
        auto w = open();
        ASSERT_EQ(keys(w->lvWeek[4]), QStringList({"ID1"}));
        EXPECT_EQ(w->lvWeek[4]->topLevelItem(0)->text(0), QString::fromUtf8(c.title));
    }
}

// The year box and the month calendar as the user meets them: the year box
// takes no typing, the calendar marks today whichever day was clicked before
// the month moved, and a click on a cell without a day selects the 1st and
// leaves the week and its lists as they were.
TEST_F(WeekView, YearBoxAndCalendarAsTheUserMeetsThem)
{
    action(1, "오늘일", "2008-12-18");
    auto w = open();
    QLineEdit* year = w->vtxtYear->Maintxt();
    year->setFocus();
    QTest::keyClicks(year, "7");
    EXPECT_EQ(w->vtxtYear->Text(), "2008");

    // December 2008 begins on a Monday: the 3rd is a Wednesday of the first row.
    QTest::mouseClick(w->VelCalendar1, Qt::LeftButton, {}, w->VelCalendar1->cellRect(3, 1).center());
    ASSERT_EQ(w->VelCalendar1->SelDate(), 3);
    QTest::mouseClick(w->vbtn[1], Qt::LeftButton);  // the next month
    EXPECT_EQ(w->VelCalendar1->Month(), 1);
    EXPECT_EQ(w->VelCalendar1->GetDateScheduleNum(2008, 12, 18), 1);
    EXPECT_EQ(w->VelCalendar1->GetDateScheduleNum(2008, 12, 3), 0);

    QTest::mouseClick(w->vbtnToday, Qt::LeftButton);
    ASSERT_EQ(w->SelectedDate(), "2008-12-18");
    QTest::mouseClick(w->VelCalendar1, Qt::LeftButton, {}, w->VelCalendar1->cellRect(0, 1).center());
    EXPECT_EQ(w->VelCalendar1->SelDate(), 1);
    EXPECT_EQ(w->SelectedDate(), "2008-12-18");
    EXPECT_EQ(w->ListDate(0), "2008-12-14");
    EXPECT_EQ(keys(w->lvWeek[4]), QStringList({"ID1"}));
}

TEST_F(WeekView, NavigationKeysMoveTheWeek)
{
    auto w = open();
    w->lvWeek[2]->setFocus();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString sunday, year, month;
    } steps[] = {
        {Qt::Key_Right, Qt::AltModifier, "2008-12-21", "2008", "12"},
        {Qt::Key_Right, Qt::AltModifier, "2008-12-28", "2009", "01"},   // 1 January 2009
        {Qt::Key_Left, Qt::AltModifier, "2008-12-21", "2008", "12"},
        {Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier, "2008-12-21", "2008", "12"},  // nothing
        {Qt::Key_Up, Qt::AltModifier, "2008-12-14", "2008", "12"},      // back to today
    };
    for (const Step& s : steps) {
        QTest::keyClick(w->lvWeek[2], s.key, s.mods);
        EXPECT_EQ(w->ListDate(0), s.sunday);
        EXPECT_EQ(w->vtxtYear->Text(), s.year);
        EXPECT_EQ(w->cmbMonth->currentText(), s.month);
    }
    // A month step keeps the day where it exists: 31 March -> 29 February 2008.
    w->vtxtYear->SetText("2008");
    w->cmbMonth->setCurrentText("03");
    w->SetCalDateByCombo();
    w->VelCalendar1->setSelDate(31);
    w->VelCalendar1_Click();
    w->vbtn_Click(0);
    EXPECT_EQ(w->SelectedDate(), "2008-02-29");
    EXPECT_EQ(w->ListDate(5), "2008-02-29");
}

namespace {

// The headers drawn yellow, as "mm/dd" texts.
QStringList yellowHeaders(const frmWeek& w)
{
    QStringList out;
    for (int i = 0; i < 7; ++i)
        if (w.vlblDate[i]->BackColor() == 65535)
            out << w.vlblDate[i]->Text().left(5);
    return out;
}

} // namespace

// Each navigation button, clicked, moves the calendar, the year box, the
// month box and the week to its day: the month steps across the turn of the
// year, the week steps keep the weekday. The red frame stands around the
// day's list, only the header of today is yellow, and the calendar marks
// today alone.
TEST_F(WeekView, NavigationButtonsMoveTheCalendarAndTheWeek)
{
    auto w = open();
    struct Step {
        VelButton* button;
        const char* day;  // the day shown afterwards
        const char* sunday;
        int list;         // its weekday's list
        QStringList yellow;
    } steps[] = {
        {w->vbtn[1], "2009-01-18", "2009-01-18", 0, {}},          // "▶" in December
        {w->vbtn[0], "2008-12-18", "2008-12-14", 4, {"12/18"}},   // "◀" in January
        {w->vbtn[2], "2009-12-18", "2009-12-13", 5, {}},          // "▲"
        {w->vbtn[3], "2008-12-18", "2008-12-14", 4, {"12/18"}},   // "▼"
        {w->vbtn[5], "2008-12-25", "2008-12-21", 4, {}},          // ">"
        {w->vbtn[4], "2008-12-18", "2008-12-14", 4, {"12/18"}},   // "<"
        {w->vbtn[0], "2008-11-18", "2008-11-16", 2, {}},          // "◀"
        {w->vbtnToday, "2008-12-18", "2008-12-14", 4, {"12/18"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.day);
        QTest::mouseClick(s.button, Qt::LeftButton);
        const QDate day = QDate::fromString(QString::fromLatin1(s.day), "yyyy-MM-dd");
        EXPECT_EQ(w->SelectedDate(), s.day);
        EXPECT_EQ(w->ListDate(0), s.sunday);
        EXPECT_EQ(w->vtxtYear->Text(), day.toString("yyyy"));
        EXPECT_EQ(w->cmbMonth->currentText(), day.toString("MM"));
        EXPECT_EQ(w->VelCalendar1->SelDate(), day.day());
        EXPECT_EQ(w->ShpSelect->geometry(), w->shpBorder[s.list]->geometry());
        EXPECT_EQ(yellowHeaders(*w), s.yellow);
        EXPECT_EQ(w->VelCalendar1->GetDateScheduleNum(2008, 12, 18), 1);
        if (day != QDate(2008, 12, 18)) {
            EXPECT_EQ(w->VelCalendar1->GetDateScheduleNum(static_cast<qint16>(day.year()), day.month(), day.day()), 0);
        }
    }
}

// A month chosen in the month box shows the week of that month's day; a
// day clicked in the calendar shows its week; a click on a cell that holds
// no day selects the 1st in the calendar and changes nothing else.
TEST_F(WeekView, TheMonthBoxAndTheCalendarShowTheChosenDaysWeek)
{
    action(1, "이십사일", "2008-12-24");
    auto w = open();
    w->cmbMonth->setFocus();
    QTest::keyClick(w->cmbMonth, Qt::Key_Up);  // November
    EXPECT_EQ(w->SelectedDate(), "2008-11-18");
    EXPECT_EQ(w->ListDate(0), "2008-11-16");
    EXPECT_EQ(w->VelCalendar1->Month(), 11);
    w->vbtnToday_Click();

    QTest::mouseClick(w->VelCalendar1, Qt::LeftButton, {}, w->VelCalendar1->cellRect(3, 4).center());  // the 24th
    EXPECT_EQ(w->SelectedDate(), "2008-12-24");
    EXPECT_EQ(w->ListDate(0), "2008-12-21");
    EXPECT_EQ(keys(w->lvWeek[3]), QStringList({"ID1"}));
    EXPECT_EQ(w->lblDayBanner->text(), "2008년 12월 24일 수요일");

    QTest::mouseClick(w->VelCalendar1, Qt::LeftButton, {}, w->VelCalendar1->cellRect(0, 1).center());  // no day
    EXPECT_EQ(w->VelCalendar1->SelDate(), 1);
    EXPECT_EQ(w->SelectedDate(), "2008-12-24");
    EXPECT_EQ(w->ListDate(0), "2008-12-21");
    EXPECT_EQ(w->lblDayBanner->text(), "2008년 12월 24일 수요일");
}

// The contacts of the week cannot be read: each day list is still emptied
// and reports its own failure; the undated list, which shows no contact,
// fills as ever.
TEST_F(WeekView, AFailedReadOfTheWeeksContactsStillEmptiesEveryDayList)
{
    action(1, "오늘일", "2008-12-18");
    action(2, "언젠가", "");
    auto w = open();
    ASSERT_EQ(keys(w->lvWeek[4]), QStringList({"ID1"}));

    DB().Execute("ALTER TABLE TContactTable RENAME TO TContactGone");
    MsgBoxScript boxes;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(w->lvWeek[2]->viewport(), Qt::LeftButton);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);  // the next week
    DB().Execute("ALTER TABLE TContactGone RENAME TO TContactTable");

    EXPECT_EQ(w->ListDate(4), "2008-12-25");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(keys(w->lvWeek[i]), QStringList()) << i;
    EXPECT_EQ(keys(w->lvWeek[7]), QStringList({"ID2"}));
    ASSERT_EQ(boxes.count(), 7) << boxes.texts().join(" | ").toStdString();
    for (const QString& text : boxes.texts())
        EXPECT_TRUE(text.startsWith("3078:")) << text.toStdString();
}

TEST_F(WeekView, StepsStopAtTheCalendarsFirstAndLastYear)
{
    auto w = open();
    MsgBoxScript boxes;
    struct Case {
        QString year, month;
        int day, button;
    } cases[] = {
        {"9999", "12", 31, 2}, {"9999", "12", 31, 1}, {"9999", "12", 31, 5},
        {"100", "01", 1, 3},   {"100", "01", 1, 0},   {"100", "01", 1, 4},
    };
    for (const Case& c : cases) {
        w->vtxtYear->SetText(c.year);
        w->cmbMonth->setCurrentText(c.month);
        w->SetCalDateByCombo();
        w->VelCalendar1->setSelDate(c.day);
        w->VelCalendar1_Click();
        w->vbtn_Click(c.button);
        const std::string at = QString("%1-%2 button %3").arg(c.year, c.month).arg(c.button).toStdString();
        EXPECT_EQ(w->vtxtYear->Text(), c.year) << at;
        EXPECT_EQ(w->cmbMonth->currentText(), c.month) << at;
    }
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(" | ").toStdString();
}

TEST_F(WeekView, SelectingAListMovesTheCalendarWithoutRebuilding)
{
    auto w = open();
    w->vbtn_Click(4);
    w->vbtn_Click(4);
    w->vbtn_Click(4);  // week of Sunday 2008-11-23
    action(9, "새로", "2008-11-23");
    w->lvWeek_Click(0);
    EXPECT_EQ(w->VelCalendar1->Month(), 11);
    EXPECT_EQ(w->VelCalendar1->SelDate(), 23);
    EXPECT_EQ(w->lblDayBanner->text(), "2008년 11월 23일 일요일");
    EXPECT_EQ(w->lblLun->text(), "2008/10/26 (음력)");
    EXPECT_TRUE(keys(w->lvWeek[0]).isEmpty());  // not rebuilt
    w->lvWeek_Click(7);
    EXPECT_EQ(w->SelectedDate(), "");
    EXPECT_EQ(w->lblDayBanner->text(), "2008년 11월 23일 일요일");
    // A week across the turn of the month: each day's list moves the
    // calendar to that day's month.
    w->vbtn_Click(5);  // the week of Sunday 2008-11-30
    w->lvWeek_Click(1);
    EXPECT_EQ(w->cmbMonth->currentText(), "12");
    EXPECT_EQ(w->VelCalendar1->Month(), 12);
    EXPECT_EQ(w->VelCalendar1->SelDate(), 1);
    EXPECT_EQ(w->lblDayBanner->text(), "2008년 12월 1일 월요일");
    w->lvWeek_Click(0);
    EXPECT_EQ(w->vtxtYear->Text(), "2008");
    EXPECT_EQ(w->cmbMonth->currentText(), "11");
    EXPECT_EQ(w->VelCalendar1->Month(), 11);
    EXPECT_EQ(w->VelCalendar1->SelDate(), 30);
    EXPECT_EQ(w->lblDayBanner->text(), "2008년 11월 30일 일요일");
    EXPECT_EQ(w->ListDate(0), "2008-11-30");
    Pref.ShowLun = false;
    w->lvWeek_Click(1);
    EXPECT_EQ(w->lblLun->text(), "");
}

TEST_F(WeekView, TickingStoresTheActionAndRefusesOtherRows)
{
    project(1, "프로젝트", "진행중");
    action(1, "마지막", "2008-12-18", 0, "", 1);
    calInfo(2, "일정", "2008-12-18");
    auto w = open();
    QTreeWidget* l = w->lvWeek[4];
    ASSERT_EQ(keys(l), QStringList({"CI2", "ID1"}));

    MsgBoxScript boxes{vbNo};
    l->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QCoreApplication::processEvents();
    EXPECT_EQ(l->topLevelItem(0)->checkState(0), Qt::Unchecked);

    l->topLevelItem(1)->setCheckState(0, Qt::Checked);
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);  // the project completion offer comes first
    EXPECT_TRUE(boxes.calls()[0].text.startsWith("프로젝트에 포함된 다음행동이 모두 완료되었습니다."));
    EXPECT_EQ(count("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TCalInfoTable"), 1);
    EXPECT_EQ(l->topLevelItem(1)->foreground(0).color(), ColorFromWin(Pref.ActClrDone));
    EXPECT_EQ(w->IngActionNo, 1);

    l->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);  // clearing never asks
    EXPECT_EQ(count("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = 1"), 0);
    EXPECT_EQ(l->topLevelItem(1)->foreground(0).color(), ColorFromWin(Pref.ActClrToday));
}

// A cleared tick colours the row by its date; ticking one of two open
// actions of a project offers nothing, since the ticked action still counts
// as open when the offer is made.
TEST_F(WeekView, AClearedTickColoursByDateAndTheOfferCountsTheTickedActionOpen)
{
    project(2, "둘", "진행중");
    action(5, "하나", "2008-12-18", 0, "", 2);
    action(6, "또하나", "2008-12-18", 0, "", 2);
    action(7, "어제", "2008-12-17", 0, "", 0, 1);
    action(8, "내일", "2008-12-19", 0, "", 0, 1);
    auto w = open();
    MsgBoxScript boxes;
    QTreeWidgetItem* ticked = FindRowByKey(w->lvWeek[4], "ID5");
    ASSERT_TRUE(ticked);
    ticked->setCheckState(0, Qt::Checked);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = 5"), 1);
    struct Case {
        int list;
        const char* key;
        WinColorNo color;
    } cases[] = {{3, "ID7", Pref.ActClrPast}, {5, "ID8", Pref.ActClrFur}};
    for (const Case& c : cases) {
        QTreeWidgetItem* row = FindRowByKey(w->lvWeek[c.list], c.key);
        ASSERT_TRUE(row) << c.key;
        row->setCheckState(0, Qt::Unchecked);
        QCoreApplication::processEvents();
        EXPECT_EQ(row->foreground(0).color(), ColorFromWin(c.color)) << c.key;
    }
}

// A list selected through the keyboard focus, or by a left click on its
// day header, is the chosen list and day.
TEST_F(WeekView, AListTakingTheFocusOrClickedOnItsHeaderIsTheChosenDay)
{
    auto w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(w->lvWeek[2]->viewport(), Qt::LeftButton);
    ASSERT_EQ(w->SelectedListIndex(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    int focused = -1;
    for (int i = 0; i < 8; ++i)
        if (w->lvWeek[i]->hasFocus())
            focused = i;
    ASSERT_GE(focused, 0);
    ASSERT_NE(focused, 2);
    EXPECT_EQ(w->SelectedListIndex(), focused);
    EXPECT_EQ(w->SelectedDate(), w->ListDate(focused));

    QTest::mouseClick(w->vlblDate[5], Qt::LeftButton);
    EXPECT_EQ(w->SelectedListIndex(), 5);
    EXPECT_EQ(w->SelectedDate(), "2008-12-19");
}

// The keys of a day list: the arrows let the panel follow the row they move
// to, Enter opens the row (and the action opened is the row the next
// rebuild selects), Delete deletes it and the panel follows the row
// selected then; a double-click on an anniversary opens nothing.
TEST_F(WeekView, TheKeysOfADayListOpenDeleteAndMoveThePanel)
{
    project(1, "가 프로젝트", "진행중");
    project(2, "나 프로젝트", "진행중");
    contact(1, "친구", "1970-12-18", 0, "생일");  // the row "NC11"
    action(1, "첫째", "2008-12-18", 0, "", 1);
    action(2, "둘째", "2008-12-18", 0, "", 2);
    action(3, "셋째", "2008-12-18", 0, "", 1);
    action(11, "열한째", "2008-12-25");
    auto w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTreeWidget* l = w->lvWeek[4];
    ASSERT_EQ(keys(l), QStringList({"NC11", "ID1", "ID2", "ID3"}));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(FindRowByKey(l, "ID1")).center());
    ASSERT_EQ(w->vlblPrj->Text(), "[진행중] 가 프로젝트");
    QTest::keyClick(l, Qt::Key_Down);
    ASSERT_EQ(RowKey(l->currentItem()), "ID2");
    EXPECT_EQ(w->vlblPrj->Text(), "[진행중] 나 프로젝트");

    QString opened;
    Windows::OnNextModal([&opened](QDialog* d) {
        opened = d->objectName();
        d->reject();
    });
    QTest::keyClick(l, Qt::Key_Return);
    Windows::ClearModalAnswers();
    EXPECT_EQ(opened, "frmActionPop");
    EXPECT_EQ(w->IngActionNo, 2);
    w->SetAllWeekGrid();
    ASSERT_TRUE(l->currentItem());
    EXPECT_EQ(RowKey(l->currentItem()), "ID2");

    MsgBoxScript boxes{vbYes};
    QTest::keyClick(l, Qt::Key_Delete);
    ASSERT_EQ(keys(l), QStringList({"NC11", "ID1", "ID3"}));
    ASSERT_TRUE(l->currentItem());
    EXPECT_EQ(w->vlblPrj->Text(), "[진행중] 가 프로젝트");

    opened.clear();
    Windows::OnNextModal([&opened](QDialog* d) {
        opened = d->objectName();
        d->reject();
    });
    const QPoint anniversary = l->visualItemRect(FindRowByKey(l, "NC11")).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, anniversary);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, anniversary);
    Windows::ClearModalAnswers();
    EXPECT_EQ(opened, "");
    EXPECT_EQ(boxes.count(), 1);  // only the question before the deletion
}

// The lists' menu for the rows the other cases do not show: an undated
// action with or without project and contact, a special day, a calendar
// entry, a dated action without contact; the header menu's move of the
// earlier open actions is off for a day with only a done earlier action or
// a later one.
TEST_F(WeekView, ContextMenusOfTheUndatedListAndOfEachKindOfRow)
{
    project(1, "P", "진행중");
    contact(7, "김", "", 0, "");
    action(1, "프로젝트와 연락처", "", 0, "", 1, 0, 0, 21, 17, 7);
    action(2, "홀로", "");
    sday(1, "기념", "12-18", 0, 0);
    calInfo(3, "일정", "2008-12-18");
    action(4, "연락처 없음", "2008-12-18");
    action(5, "끝낸 지난 일", "2008-12-16", 0, "", 0, 1);
    action(6, "다음 일", "2008-12-20");
    auto w = open();
    QMenu* m = w->mnuWeekPop;
    const QStringList all = {"mnuWeek_Edit", "mnuWeek_Del", "mnuWeek_ActToPrj", "mnuWeek_Cont", "mnuWeek_MoveToPrj",
                             "mnuWeek_MoveToToday"};
    struct Case {
        int list;
        const char* key;
        QStringList on;
    } cases[] = {
        {7, "ID1", {"mnuWeek_Edit", "mnuWeek_Del", "mnuWeek_Cont", "mnuWeek_MoveToPrj", "mnuWeek_MoveToToday"}},
        {7, "ID2", {"mnuWeek_Edit", "mnuWeek_Del", "mnuWeek_ActToPrj", "mnuWeek_MoveToToday"}},
        {4, "NCS1", {}},
        {4, "CI3", {"mnuWeek_Edit", "mnuWeek_Del"}},
        {4, "ID4", {"mnuWeek_Edit", "mnuWeek_Del", "mnuWeek_ActToPrj"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QTreeWidget* l = w->lvWeek[c.list];
        l->setCurrentItem(FindRowByKey(l, c.key));
        w->lvWeek_Click(c.list);
        w->PrepareWeekMenu();
        for (const QString& e : all)
            EXPECT_EQ(enabled(m, e.toLatin1().constData()), c.on.contains(e)) << e.toStdString();
    }
    for (int list : {2, 6}) {
        w->lvWeek_Click(list);
        w->PrepareWeek2Menu();
        EXPECT_FALSE(enabled(w->mnuWeek2Pop, "mnuWeek2Pop_AllMoveToday")) << list;
    }
    // "선택항목 삭제" deletes the chosen row after the question.
    QTreeWidget* thursday = w->lvWeek[4];
    thursday->setCurrentItem(FindRowByKey(thursday, "CI3"));
    w->lvWeek_Click(4);
    MsgBoxScript boxes{vbYes};
    m->findChild<QAction*>("mnuWeek_Del")->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{"해당 항목을 삭제하시겠습니까 "});
    EXPECT_EQ(count("SELECT COUNT(*) FROM TCalInfoTable"), 0);
    EXPECT_FALSE(FindRowByKey(thursday, "CI3"));
}

TEST_F(WeekView, TickingAnUndatedActionDatesItToday)
{
    action(3, "언제든", "");
    auto w = open();
    ASSERT_EQ(keys(w->lvWeek[7]), QStringList({"ID3"}));
    w->lvWeek[7]->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QCoreApplication::processEvents();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TNextActionTable WHERE NaDatedChk = 1 AND NaStartDueDate = '2008-12-18'"),
              1);
    EXPECT_TRUE(keys(w->lvWeek[7]).isEmpty());
    EXPECT_EQ(keys(w->lvWeek[4]), QStringList({"ID3"}));
}

TEST_F(WeekView, DeleteKeyAsksAndSkipsSpecialDays)
{
    sday(1, "기념", "12-18", 0, 0);
    action(5, "지울것", "2008-12-18");
    auto w = open();
    QTreeWidget* l = w->lvWeek[4];
    l->setFocus();
    w->lvWeek_Click(4);
    l->setCurrentItem(l->topLevelItem(0));
    MsgBoxScript boxes{vbNo, vbYes};
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_EQ(boxes.count(), 0);  // special days are not deleted here
    l->setCurrentItem(l->topLevelItem(1));
    QTest::keyClick(l, Qt::Key_Delete);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.calls()[0].text, "해당 항목을 삭제하시겠습니까 ");
    EXPECT_EQ(boxes.calls()[0].title, "입력확인");
    EXPECT_EQ(boxes.calls()[0].icon(), vbInformation);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TNextActionTable"), 1);
    QTest::keyClick(l, Qt::Key_Delete);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TNextActionTable"), 0);
    EXPECT_EQ(keys(l), QStringList({"NCS1"}));
}

TEST_F(WeekView, ContextMenusFitTheRow)
{
    project(1, "P", "진행중");
    action(1, "프로젝트행동", "2008-12-18", 0, "", 1);
    action(2, "내일", "2008-12-19");
    action(3, "지난", "2008-12-15");
    auto w = open();
    QMenu* m = w->mnuWeekPop;

    w->lvWeek_Click(2);  // empty Tuesday
    w->PrepareWeekMenu();
    for (const char* e : {"mnuWeek_Edit", "mnuWeek_Del", "mnuWeek_ActToPrj", "mnuWeek_Cont", "mnuWeek_MoveToPrj",
                          "mnuWeek_MoveToToday"})
        EXPECT_FALSE(enabled(m, e)) << e;

    w->lvWeek[4]->setCurrentItem(w->lvWeek[4]->topLevelItem(0));
    w->lvWeek_Click(4);
    w->PrepareWeekMenu();
    EXPECT_FALSE(enabled(m, "mnuWeek_ActToPrj"));
    EXPECT_TRUE(enabled(m, "mnuWeek_MoveToPrj"));
    EXPECT_FALSE(enabled(m, "mnuWeek_MoveToToday"));  // already today
    EXPECT_EQ(w->vlblPrj->Text(), "[진행중] P");

    w->lvWeek[5]->setCurrentItem(w->lvWeek[5]->topLevelItem(0));
    w->lvWeek_Click(5);
    w->PrepareWeekMenu();
    EXPECT_TRUE(enabled(m, "mnuWeek_ActToPrj"));
    EXPECT_FALSE(enabled(m, "mnuWeek_MoveToPrj"));
    EXPECT_TRUE(enabled(m, "mnuWeek_MoveToToday"));
    EXPECT_EQ(w->vlblPrj->Text(), "");  // no project: the panel empties

    w->lvWeek_Click(7);
    w->PrepareWeek2Menu();
    EXPECT_TRUE(enabled(w->mnuWeek2Pop, "mnuWeek2Pop_ActAdd"));
    EXPECT_FALSE(enabled(w->mnuWeek2Pop, "mnuWeek2Pop_CalAdd"));
    EXPECT_FALSE(enabled(w->mnuWeek2Pop, "mnuWeek2Pop_GotoDay"));
    w->lvWeek_Click(1);
    w->PrepareWeek2Menu();
    EXPECT_TRUE(enabled(w->mnuWeek2Pop, "mnuWeek2Pop_AllMoveToday"));

    // "모든 미완료항목 오늘날짜로 변경" dates the open past rows of Monday today.
    w->mnuWeek2Pop->findChild<QAction*>("mnuWeek2Pop_AllMoveToday")->trigger();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TNextActionTable WHERE NaStartDueDate = '2008-12-18'"), 2);
    EXPECT_TRUE(keys(w->lvWeek[1]).isEmpty());
}

// The row menu offers on a special day no row command, on a calendar entry
// only editing and deleting, and on every row of the undated list the move
// to today; the panel's menu needs a project shown.
TEST_F(WeekView, RowMenusFitSpecialDaysCalendarEntriesAndTheUndatedList)
{
    sday(1, "기념", "12-18", 0, 0);
    calInfo(2, "회의", "2008-12-18");
    action(3, "날짜없음", "");
    auto w = open();
    QMenu* m = w->mnuWeekPop;
    struct Case {
        int list;
        const char* key;
        bool edit, toPrj, moveToday;
    } cases[] = {
        {4, "NCS1", false, false, false},
        {4, "CI2", true, false, false},
        {7, "ID3", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QTreeWidgetItem* row = FindRowByKey(w->lvWeek[c.list], c.key);
        ASSERT_TRUE(row);
        w->lvWeek[c.list]->setCurrentItem(row);
        w->lvWeek_Click(c.list);
        w->PrepareWeekMenu();
        EXPECT_EQ(enabled(m, "mnuWeek_Edit"), c.edit);
        EXPECT_EQ(enabled(m, "mnuWeek_Del"), c.edit);
        EXPECT_EQ(enabled(m, "mnuWeek_ActToPrj"), c.toPrj);
        EXPECT_FALSE(enabled(m, "mnuWeek_Cont"));
        EXPECT_FALSE(enabled(m, "mnuWeek_MoveToPrj"));
        EXPECT_EQ(enabled(m, "mnuWeek_MoveToToday"), c.moveToday);
    }
    w->PrepareWPrjDetailMenu();
    EXPECT_FALSE(enabled(w->mnuWPrjDetailPop, "mnuWPrjDetail_AddAct"));
}

// A day header offers the walk to today only while its day holds an open
// action before today; the walk moves only those, never a ticked action nor
// the action that has a calendar entry's number, and selects again the row
// the user was on.
TEST_F(WeekView, TheWalkToTodayMovesOnlyTheOpenPastActionsOfItsDay)
{
    action(3, "지난", "2008-12-15");
    action(4, "지난 완료", "2008-12-15", 0, "", 0, 1);
    action(5, "또 지난", "2008-12-15");
    action(6, "달력과 같은 번호", "2008-12-19");
    calInfo(6, "지난 회의", "2008-12-15");
    action(7, "화요일 완료", "2008-12-16", 0, "", 0, 1);
    auto w = open();
    auto offered = [&w](int list) {
        w->lvWeek_Click(list);
        w->PrepareWeek2Menu();
        return enabled(w->mnuWeek2Pop, "mnuWeek2Pop_AllMoveToday");
    };
    EXPECT_FALSE(offered(2));  // Tuesday: only a ticked action
    EXPECT_FALSE(offered(4));  // today
    EXPECT_FALSE(offered(5));  // tomorrow, with an open action
    w->lvWeek[1]->setCurrentItem(FindRowByKey(w->lvWeek[1], "ID5"));
    ASSERT_TRUE(offered(1));
    w->mnuWeek2Pop->findChild<QAction*>("mnuWeek2Pop_AllMoveToday")->trigger();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TNextActionTable WHERE NaStartDueDate = '2008-12-18' AND NaNo IN (3, 5)"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 4 AND NaStartDueDate = '2008-12-15'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 6 AND NaStartDueDate = '2008-12-19'"), 1);
    EXPECT_EQ(keys(w->lvWeek[1]), QStringList({"CI6", "ID4"}));
    ASSERT_TRUE(w->lvWeek[4]->currentItem());
    EXPECT_EQ(RowKey(w->lvWeek[4]->currentItem()), "ID5");
}

// An undated action moved to today from the undated list becomes dated and
// leaves that list for today's, still selected.
TEST_F(WeekView, AnUndatedActionMovedToTodayBecomesDated)
{
    action(3, "날짜없음", "");
    auto w = open();
    w->lvWeek[7]->setCurrentItem(FindRowByKey(w->lvWeek[7], "ID3"));
    w->lvWeek_Click(7);
    w->PrepareWeekMenu();
    ASSERT_TRUE(enabled(w->mnuWeekPop, "mnuWeek_MoveToToday"));
    w->mnuWeekPop->findChild<QAction*>("mnuWeek_MoveToToday")->trigger();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = 3 AND NaStartDueDate = '2008-12-18' "
                    "AND NaDatedChk = 1"),
              1);
    EXPECT_TRUE(keys(w->lvWeek[7]).isEmpty());
    EXPECT_EQ(keys(w->lvWeek[4]), QStringList{"ID3"});
    ASSERT_TRUE(w->lvWeek[4]->currentItem());
    EXPECT_EQ(RowKey(w->lvWeek[4]->currentItem()), "ID3");
}

TEST_F(WeekView, TheLinkedContactOpensThroughTheContactCommandAfterThePassword)
{
    contact(7, "김철수", "", 0, "", "", 0, "", 1);
    action(1, "전화", "2008-12-18", 0, "", 0, 0, 0, 21, 17, 7);
    PrivateView = 3;
    bool confirm = false;
    QStringList log;
    RegisterCommand("frmCFMPass_PrivateItem", [&] {
        log << "pass";
        PassConfirmed = confirm;
    });
    RegisterCommand("frmContPop_Edit", [&] {
        const QVariantMap m = OpenRequest("frmContPop_Edit");
        log << QStringLiteral("cont:%1 mode:%2/%3")
                   .arg(m.value("IngContID").toInt())
                   .arg(m.value("PopMode").toInt())
                   .arg(PopMode);
    });
    auto w = open();
    w->lvWeek[4]->setCurrentItem(w->lvWeek[4]->topLevelItem(0));
    w->lvWeek_Click(4);
    w->PrepareWeekMenu();
    QAction* cont = w->mnuWeekPop->findChild<QAction*>("mnuWeek_Cont");
    ASSERT_TRUE(cont->isEnabled());
    cont->trigger();
    EXPECT_EQ(log, QStringList{"pass"});  // refused: nothing opens
    confirm = true;
    cont->trigger();
    EXPECT_EQ(log, (QStringList{"pass", "pass", "cont:7 mode:1/1"}));
    PrivateView = 1;
    log.clear();
    cont->trigger();
    EXPECT_EQ(log, QStringList{"cont:7 mode:1/1"});
    RegisterCommand("frmCFMPass_PrivateItem", [] {});
    RegisterCommand("frmContPop_Edit", [] {});
}

// The panel lists the project's actions with their dates ("yy-mm-dd",
// nothing for an undated one), selects the action chosen in the day list
// and draws it blue even when it is done, draws the other done actions in
// the done colour, and leaves out private actions while they are hidden.
TEST_F(WeekView, ThePanelMarksTheChosenActionAndHidesPrivateOnes)
{
    project(1, "이사", "진행중");
    action(1, "짐 싸기", "2008-12-18", 0, "", 1, 1);
    action(2, "계약", "", 0, "", 1);
    action(3, "청소", "2008-12-20", 0, "", 1, 1);
    action(4, "비밀", "2008-12-19", 0, "", 1, 0, 1);
    auto w = open();
    w->lvWeek[4]->setCurrentItem(FindRowByKey(w->lvWeek[4], "ID1"));
    w->lvWeek_Click(4);
    QTreeWidget* panel = w->lvPrj;
    ASSERT_EQ(keys(panel), QStringList({"ID2", "ID1", "ID4", "ID3"}));
    ASSERT_TRUE(panel->currentItem());
    EXPECT_EQ(RowKey(panel->currentItem()), "ID1");
    EXPECT_EQ(FindRowByKey(panel, "ID1")->foreground(0).color(), ColorFromWin(16711680));
    EXPECT_EQ(FindRowByKey(panel, "ID3")->foreground(0).color(), ColorFromWin(Pref.ActClrDone));
    EXPECT_EQ(FindRowByKey(panel, "ID1")->text(1), "08-12-18");
    EXPECT_EQ(FindRowByKey(panel, "ID2")->text(1), "");
    // A double-click in the panel opens that row's action.
    qint32 opened = -1;
    Windows::OnNextModal([&opened](QDialog* d) {
        opened = static_cast<frmActionPop*>(d)->IngActionID;
        d->reject();
    });
    const QPoint at = panel->visualItemRect(FindRowByKey(panel, "ID3")).center();
    QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(panel->viewport(), Qt::LeftButton, {}, at);
    Windows::ClearModalAnswers();
    EXPECT_EQ(opened, 3);
    PrivateView = 3;
    w->SetLinkedPrjList();
    EXPECT_EQ(keys(panel), QStringList({"ID2", "ID1", "ID3"}));
    // A calendar entry chosen empties the panel, though an action of the
    // project carries its number.
    calInfo(1, "일정", "2008-12-18");
    w->SetAllWeekGrid();
    w->lvWeek[4]->setCurrentItem(FindRowByKey(w->lvWeek[4], "CI1"));
    w->lvWeek_Click(4);
    EXPECT_EQ(w->vlblPrj->Text(), "");
    EXPECT_EQ(w->lvPrj->topLevelItemCount(), 0);
}

TEST_F(WeekView, ProjectPanelEmptiesWhenItsPrivateProjectIsHidden)
{
    project(1, "비밀 P", "진행중", 1);
    action(1, "프로젝트행동", "2008-12-18", 0, "", 1);
    auto w = open();
    w->lvWeek[4]->setCurrentItem(w->lvWeek[4]->topLevelItem(0));
    w->lvWeek_Click(4);
    ASSERT_EQ(w->vlblPrj->Text(), "[진행중] 비밀 P");
    PrivateView = 3;
    RefreshAllViews();
    EXPECT_EQ(w->vlblPrj->Text(), "");
    EXPECT_EQ(w->lvPrj->topLevelItemCount(), 0);
}

// The project panel lists the project's done actions in the done colour,
// title and date; its open ones keep their own colour.
TEST_F(WeekView, ProjectPanelShowsTheProjectsDoneActionsInTheDoneColour)
{
    Pref.ActClrDone = RGBColor(5, 0, 0);
    project(1, "P", "진행중");
    action(1, "열린 행동", "2008-12-18", 0, "", 1);
    action(2, "끝난 행동", "2008-12-10", 0, "", 1, 1);
    auto w = open();
    w->lvWeek[4]->setCurrentItem(w->lvWeek[4]->topLevelItem(0));
    w->lvWeek_Click(4);
    ASSERT_EQ(w->vlblPrj->Text(), "[진행중] P");
    QTreeWidgetItem* done = FindRowByKey(w->lvPrj, "ID2");
    QTreeWidgetItem* open = FindRowByKey(w->lvPrj, "ID1");
    ASSERT_TRUE(done && open);
    EXPECT_EQ(WinFromColor(done->foreground(0).color()), Pref.ActClrDone);
    EXPECT_EQ(WinFromColor(done->foreground(1).color()), Pref.ActClrDone);
    EXPECT_NE(WinFromColor(open->foreground(1).color()), Pref.ActClrDone);
}

TEST_F(WeekView, RightClickPopsTheMenu)
{
    auto w = open();
    QTreeWidget* l = w->lvWeek[3];
    QTest::mouseClick(l->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(w->SelectedListIndex(), 3);
    EXPECT_TRUE(w->mnuWeekPop->isVisible());
    w->mnuWeekPop->close();
}

TEST_F(WeekView, ARebuildSelectsTheActionNotAnAnniversaryCarryingItsNumber)
{
    contact(5, "친구", "12-18", 0, "생일");  // anniversary row "NC1" + 5
    action(15, "선물 사기", "2008-12-18");
    auto w = open();
    QTreeWidget* day = w->lvWeek[4];
    ASSERT_EQ(keys(day), QStringList({"NC15", "ID15"}));
    // Ticking the action makes it the row the next rebuild selects again.
    FindRowByKey(day, "ID15")->setCheckState(0, Qt::Checked);
    QCoreApplication::processEvents();
    ASSERT_EQ(w->IngActionNo, 15);
    w->SetAllWeekGrid();
    ASSERT_TRUE(day->currentItem());
    EXPECT_EQ(RowKey(day->currentItem()), "ID15");
}

TEST_F(WeekView, TheSelectedListsRedFrameShows)
{
    auto w = open();
    w->resize(1200, 800);
    QCoreApplication::processEvents();
    for (int i : {2, 7}) {
        w->lvWeek_Click(i);
        const QRect frame = w->ShpSelect->geometry();
        ASSERT_EQ(frame, w->shpBorder[i]->geometry());
        const QImage shown = w->grab().toImage();
        EXPECT_EQ(shown.pixelColor(frame.center().x(), frame.top()), ColorFromWin(255)) << i;
        EXPECT_EQ(shown.pixelColor(frame.left(), frame.center().y()), ColorFromWin(255)) << i;
    }
}
