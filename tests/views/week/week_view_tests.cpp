#include "UpdateLists.h"
#include "WeekFixture.h"

#include "ListRows.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "ViewRegistry.h"
#include "WeekMenus.h"
#include "WinColor.h"
#include "frmWeek.h"

#include "VelButton.h"
#include "VelCalendar.h"
#include "VelLabel.h"
#include "VelTextBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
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
    EXPECT_EQ(w->vtxtYear->Text(), "2008");
    EXPECT_EQ(w->cmbMonth->currentText(), "12");
    EXPECT_EQ(w->lvWeek[0]->palette().color(QPalette::Base), ColorFromWin(15263231));
    EXPECT_EQ(w->lvWeek[6]->palette().color(QPalette::Base), ColorFromWin(16771558));
    EXPECT_EQ(ViewList("frmWeek", "lvWeek(4)"), w->lvWeek[4]);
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
    EXPECT_TRUE(keys(w->lvWeek[0]).isEmpty());  // not rebuilt
    w->lvWeek_Click(7);
    EXPECT_EQ(w->SelectedDate(), "");
    EXPECT_EQ(w->lblDayBanner->text(), "2008년 11월 23일 일요일");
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
