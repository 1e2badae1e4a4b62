#include "WeekFixture.h"

#include "MsgBox.h"
#include "ProjectsEdit.h"
#include "frmSelectTime.h"
#include "WeekDialogs.h"
#include "WeekWindows.h"
#include "Windows.h"
#include "frmWeek.h"

#include "VelButton.h"
#include "VelCheckButton.h"
#include "VelTextBox.h"
#include "WinColor.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

#include <memory>

using namespace dl;

class CalInfoWindow : public WeekFixture {};

// The windows' captions, as the user reads them.
TEST_F(CalInfoWindow, TheWindowsBearTheirCaptions)
{
    frmCalInfoPop info;
    frmSDay list;
    frmSDayPop day(&list);
    EXPECT_EQ(info.windowTitle(), "캘린더정보 신규/수정");
    EXPECT_EQ(info.lblBanner->text(), "캘린더 정보");
    EXPECT_EQ(list.windowTitle(), "기념일 관리");
    EXPECT_EQ(day.windowTitle(), "기념일 신규/수정");
}

// A screen reader switches the time option through its toggle action (no
// click): the time pickers follow it all the same.
TEST_F(CalInfoWindow, TimePickersFollowAnOptionToggledByAssistiveTechnology)
{
    PopMode = 0;
    frmCalInfoPop w;
    ASSERT_TRUE(w.Load());
    w.show();
    ASSERT_FALSE(w.dtpTimeFrom->isEnabled());
    for (const bool timed : {true, false}) {
        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(w.optTime[timed ? 0 : 1]);
        ASSERT_NE(option, nullptr);
        ASSERT_NE(option->actionInterface(), nullptr);
        option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(w.optTime[0]->isChecked(), timed);
        EXPECT_EQ(w.dtpTimeFrom->isEnabled(), timed);
        EXPECT_EQ(w.dtpTimeTo->isEnabled(), timed);
        EXPECT_EQ(w.vbtnTime->Enabled(), timed);
    }
}

// The time button hands the window's start and end times to the time
// picker, whose OK writes the two chosen times back, each into its own
// picker; the subject box has the focus when the window opens and again
// once the time picker has closed.
TEST_F(CalInfoWindow, TheTimePickerTakesAndGivesBothTimesAndTheSubjectKeepsTheFocus)
{
    PopMode = 0;
    frmCalInfoPop w;
    ASSERT_TRUE(w.Load());
    w.show();
    auto inSubject = [&w] { return w.focusWidget() && (w.focusWidget() == w.vtxtSubject || w.vtxtSubject->isAncestorOf(w.focusWidget())); };
    EXPECT_TRUE(inSubject());
    w.optTime[0]->click();
    w.dtpTimeFrom->setTime(QTime(13, 0));
    w.dtpTimeTo->setTime(QTime(14, 30));
    QString handed;
    Windows::OnNextModal([&handed](QDialog* d) {
        auto* pick = static_cast<frmSelectTime*>(d);
        handed = pick->mTimeFrom + "-" + pick->mTimeTo;
        pick->dtpTimeFrom->setTime(QTime(8, 15));
        pick->dtpTimeTo->setTime(QTime(11, 45));
        pick->vBtnOk_Click();
    });
    QTest::mouseClick(w.vbtnTime, Qt::LeftButton);
    EXPECT_EQ(handed, "13:00-14:30");
    EXPECT_EQ(w.dtpTimeFrom->time(), QTime(8, 15));
    EXPECT_EQ(w.dtpTimeTo->time(), QTime(11, 45));
    EXPECT_TRUE(inSubject());
}

TEST_F(CalInfoWindow, NewEntryTakesTheWeekDateAndFilterAndSaves)
{
    DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (500, 'NA', '시험범주')");
    auto week = std::make_unique<frmWeek>();
    week->cmbCat->setCurrentText("시험범주");
    week->cmbCat_Click();
    week->lvWeek_Click(5);  // Friday 2008-12-19
    CurView = kViewWeek;

    PopMode = 0;
    frmCalInfoPop w;
    ASSERT_TRUE(w.Load());
    w.show();
    EXPECT_EQ(w.DTPicker1->date(), QDate(2008, 12, 19));
    EXPECT_EQ(w.cmbCat->currentText(), "시험범주");
    EXPECT_TRUE(w.optTime[1]->isChecked());
    EXPECT_FALSE(w.dtpTimeFrom->isEnabled());
    EXPECT_EQ(w.dtpTimeFrom->time(), QTime(9, 0));
    EXPECT_FALSE(w.vbtn[3]->Enabled());
    EXPECT_EQ(w.vbtnTime->Text(), "");  // the time button shows its picture, no caption
    EXPECT_FALSE(w.vbtnTime->Icon().isNull());

    MsgBoxScript boxes;
    w.vtxtSubject->SetText("   ");
    QTest::keyClick(w.vtxtSubject, Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.calls()[0].text, "Subject를 입력하세요.");
    EXPECT_EQ(w.vtxtSubject->Text(), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TCalInfoTable"), 0);
    // From the button, which the click gives the focus: the refusal puts it back into the subject.
    w.vtxtSubject->SetText("  ");
    QTest::mouseClick(w.vbtn[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[1].text, "Subject를 입력하세요.");
    EXPECT_TRUE(w.focusWidget() && (w.focusWidget() == w.vtxtSubject || w.vtxtSubject->isAncestorOf(w.focusWidget())));

    QTest::keyClick(w.vtxtSubject, Qt::Key_D, Qt::AltModifier);  // delete is off for a new entry
    EXPECT_EQ(boxes.count(), 2);

    w.vtxtSubject->SetText(" 회의 ");
    w.optTime[0]->click();
    EXPECT_TRUE(w.dtpTimeFrom->isEnabled());
    w.dtpTimeFrom->setTime(QTime(15, 0));
    w.dtpTimeTo->setTime(QTime(14, 0));
    w.vbtn_Click(0);
    auto rs = DB().OpenRecordset("SELECT * FROM TCalInfoTable");
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("CiTitle"), " 회의 ");
    EXPECT_EQ(rs.Long("CiCat"), 500);
    EXPECT_EQ(rs.Text("CiStartDate"), "2008-12-19");
    EXPECT_EQ(rs.Text("CiStartTime"), "15:00");
    EXPECT_EQ(rs.Text("CiEndTime"), "14:00");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The week view rebuilt its lists.
    EXPECT_EQ(week->lvWeek[5]->topLevelItemCount(), 1);
}

// A new entry's defaults by the view in front: the home view gives its
// calendar's date, any view but the week and the home view today; the
// category is "범주없음" in both, the time 09:00 to 10:00, shown by the
// clock preference. The box offers the names and "범주없음" only.
TEST_F(CalInfoWindow, ANewEntryTakesItsDefaultsFromTheViewInFront)
{
    DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (500, 'NA', '시험범주')");
    auto week = std::make_unique<frmWeek>();
    week->cmbCat->setCurrentText("시험범주");
    week->cmbCat_Click();
    week->lvWeek_Click(5);  // Friday 2008-12-19
    QObject home;
    RegisterViewText(&home, "frmHome", "SelDate", [] { return QStringLiteral("2008-12-24"); });
    struct Case {
        int view;
        bool time24;
        QDate date;
        const char* format;
    } cases[] = {
        {kViewHome, false, QDate(2008, 12, 24), "AP hh:mm"},
        {kViewAction, true, QDate(2008, 12, 18), "HH:mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        CurView = c.view;
        Pref.Time24 = c.time24;
        PopMode = 0;
        frmCalInfoPop w;
        ASSERT_TRUE(w.Load());
        QStringList entries;
        for (int i = 0; i < w.cmbCat->count(); ++i)
            entries << w.cmbCat->itemText(i);
        EXPECT_EQ(entries, QStringList({"개인", "시험범주", "업무", "범주없음"}));
        EXPECT_EQ(w.DTPicker1->date(), c.date);
        EXPECT_EQ(w.cmbCat->currentText(), "범주없음");
        EXPECT_EQ(w.dtpTimeFrom->time(), QTime(9, 0));
        EXPECT_EQ(w.dtpTimeTo->time(), QTime(10, 0));
        EXPECT_EQ(w.dtpTimeFrom->displayFormat(), c.format);
        EXPECT_EQ(w.dtpTimeTo->displayFormat(), c.format);
    }
}

// An entry opened for editing shows its own category, date and times, and
// a save without changes writes them back as they were; "신규 (&A)" then
// turns the window into a new entry: delete is off, and the save adds an
// entry and leaves the edited one.
TEST_F(CalInfoWindow, AnEditKeepsItsFieldsAndNewTurnsItIntoANewEntry)
{
    DB().Execute("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiMemo, CiCat, CiStartDate, CiTimedChk, CiStartTime, "
                 "CiEndTime, CiPrivateChk) VALUES (3, '회의', '', 1, '2008-12-01', 1, '08:00', '09:30', 0)");
    const QString unchanged = "SELECT COUNT(*) FROM TCalInfoTable WHERE CiNo = 3 AND CiTitle = '회의' AND CiCat = 1 "
                              "AND CiStartDate = '2008-12-01' AND CiStartTime = '08:00' AND CiEndTime = '09:30'";
    {
        PopMode = 1;
        frmCalInfoPop w;
        w.IngInfoID = 3;
        ASSERT_TRUE(w.Load());
        EXPECT_EQ(w.cmbCat->currentText(), "업무");
        EXPECT_EQ(w.DTPicker1->date(), QDate(2008, 12, 1));
        EXPECT_EQ(w.dtpTimeTo->time(), QTime(9, 30));
        w.vbtn_Click(0);
        EXPECT_EQ(count(unchanged), 1);
    }
    PopMode = 1;
    frmCalInfoPop w;
    w.IngInfoID = 3;
    ASSERT_TRUE(w.Load());
    w.show();
    MsgBoxScript boxes{vbYes};
    QTest::keyClick(w.vtxtSubject, Qt::Key_A, Qt::AltModifier);  // "신규 (&A)"
    EXPECT_FALSE(w.vbtn[3]->Enabled());
    QTest::keyClick(w.vtxtSubject, Qt::Key_D, Qt::AltModifier);  // nothing: delete is off
    EXPECT_EQ(boxes.count(), 0);
    w.vtxtSubject->SetText("새 일정");
    w.vbtn_Click(0);
    EXPECT_EQ(count(unchanged), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TCalInfoTable WHERE CiTitle = '새 일정' AND CiNo <> 3"), 1);
}

TEST_F(CalInfoWindow, UntimedSaveClearsTimesAndEditWritesByKey)
{
    DB().Execute("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiMemo, CiCat, CiStartDate, CiTimedChk, CiStartTime, "
                 "CiEndTime, CiPrivateChk) VALUES (3, '일정', '메모', 21, '2008-12-01', 1, '08:00', '09:00', 1)");
    PopMode = 1;
    frmCalInfoPop w;
    w.IngInfoID = 3;
    ASSERT_TRUE(w.Load());
    EXPECT_TRUE(w.optTime[0]->isChecked());
    EXPECT_EQ(w.dtpTimeFrom->time(), QTime(8, 0));
    EXPECT_TRUE(w.vchkPrivate->Value());
    w.optTime[1]->click();
    w.vbtn_Click(0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TCalInfoTable WHERE CiNo = 3 AND CiTimedChk = 0 AND CiStartTime = '' "
                    "AND CiEndTime = ''"),
              1);

    // The entry deleted meanwhile: reported, nothing written, window open.
    PopMode = 1;
    frmCalInfoPop w2;
    w2.IngInfoID = 3;
    ASSERT_TRUE(w2.Load());
    DB().Execute("DELETE FROM TCalInfoTable");
    MsgBoxScript boxes;
    w2.vbtn_Click(0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.calls()[0].text.startsWith("3167; "));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TCalInfoTable"), 0);
    EXPECT_NE(w2.result(), QDialog::Accepted);
}

TEST_F(CalInfoWindow, DeleteAsksAndRemovesTheRowFromTheWeek)
{
    calInfo(4, "지울일정", "2008-12-18");
    auto week = std::make_unique<frmWeek>();
    ASSERT_EQ(week->lvWeek[4]->topLevelItemCount(), 1);
    MsgBoxScript boxes{vbNo, vbYes};
    Windows::OnNextModal([](QDialog* d) {
        auto* w = static_cast<frmCalInfoPop*>(d);
        EXPECT_TRUE(w->vbtn[3]->Enabled());
        w->vbtn_Click(3);  // No: stays open
        EXPECT_TRUE(w->isVisible());
        w->vbtn_Click(3);  // Yes
    });
    week->lvWeek[4]->setCurrentItem(week->lvWeek[4]->topLevelItem(0));
    week->lvWeek_DblClick(4);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[1].text, "해당 항목을 삭제하시겠습니까 ");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TCalInfoTable"), 0);
    EXPECT_EQ(week->lvWeek[4]->topLevelItemCount(), 0);
    EXPECT_EQ(week->IngInfoNo, 4);
}

TEST_F(CalInfoWindow, ProcessedInboxItemGoesWithTheSaveAndKeepsItsPrivateFlag)
{
    DB().Execute("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate, IbPrivateChk) "
                 "VALUES (8, '수집항목', '메모', 21, '2008-12-01', 1)");
    Windows::OnNextModal([](QDialog* d) {
        auto* w = static_cast<frmCalInfoPop*>(d);
        EXPECT_EQ(w->vtxtSubject->Text(), "수집항목");
        EXPECT_TRUE(w->vchkPrivate->Value());
        EXPECT_FALSE(w->vbtn[2]->Enabled());
        w->vbtn_Click(0);
    });
    CalInfoPopArgs a;
    a.FromFRMID = 1;
    a.FromItemNo = 8;
    a.TempTitle = "수집항목";
    a.TempMemo = "메모";
    CalInfoPop::Open(a);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TInboxTable"), 0);
    EXPECT_EQ(count("SELECT CiPrivateChk FROM TCalInfoTable"), 1);
}

class SpecialDays : public WeekFixture {};

TEST_F(SpecialDays, ListAddEditAndDelete)
{
    sday(1, "설날", "01-01", 1, 1);
    sday(2, "기념", "03-05", 0, 0);
    frmSDay list;
    EXPECT_EQ(list.cmbCat->currentIndex(), 0);  // the first category is shown first
    list.cmbCat->setCurrentText("범주없음");
    list.cmbCat_Click();
    EXPECT_EQ(list.cmbCat->findText("모두"), -1);
    ASSERT_EQ(list.lvList->topLevelItemCount(), 2);
    EXPECT_EQ(list.lvList->topLevelItem(0)->text(0), "설날*");
    EXPECT_EQ(list.lvList->topLevelItem(0)->text(1), "01-01 (음)");
    EXPECT_EQ(list.lvList->topLevelItem(1)->text(1), "03-05");

    // Add: trimmed title, a day the month does not have, lunar, holiday.
    Windows::OnNextModal([](QDialog* d) {
        auto* w = static_cast<frmSDayPop*>(d);
        EXPECT_EQ(w->cmbMonth->currentText(), "01");
        EXPECT_TRUE(w->optN->isChecked());
        EXPECT_FALSE(w->vbtn[3]->Enabled());
        MsgBoxScript boxes;
        w->txtTitle->setText("  ");
        w->vbtn_Click(0);
        EXPECT_EQ(boxes.texts(), QStringList({"Subject를 입력하세요."}));
        w->txtTitle->setText("  제사 ");
        w->cmbMonth->setCurrentText("02");
        w->cmbDay->setCurrentText("30");
        w->vchkMoon->SetValue(true);
        w->optH->setChecked(true);
        w->vbtn_Click(0);
    });
    list.vbtn_Click(1);
    auto rs = DB().OpenRecordset("SELECT * FROM TSpecialDayTable WHERE SdayNo = 3");
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("SdayTitle"), "제사");
    EXPECT_EQ(rs.Text("SdayDate"), "02-30");
    EXPECT_EQ(rs.Long("SdayMType"), 1);
    EXPECT_EQ(rs.Long("SdayHType"), 1);
    EXPECT_EQ(rs.Long("SdayCat"), 19);
    EXPECT_EQ(list.lvList->topLevelItemCount(), 3);

    // Edit, then "신규 (&A)" clears but keeps 음력 and turns delete off.
    list.lvList->setCurrentItem(list.lvList->topLevelItem(1));  // 제사 (02-30)
    Windows::OnNextModal([](QDialog* d) {
        auto* w = static_cast<frmSDayPop*>(d);
        EXPECT_EQ(w->txtTitle->text(), "제사");
        EXPECT_EQ(w->cmbDay->currentText(), "30");
        EXPECT_TRUE(w->vbtn[3]->Enabled());
        w->vbtn_Click(2);
        EXPECT_EQ(w->txtTitle->text(), "");
        EXPECT_EQ(w->cmbDay->currentText(), "01");
        EXPECT_TRUE(w->vchkMoon->Value());
        EXPECT_FALSE(w->vbtn[3]->Enabled());
        w->vbtn_Click(1);
    });
    QTest::keyClick(list.lvList, Qt::Key_C, Qt::AltModifier);  // "수정 (&C)"
    EXPECT_EQ(Windows::UnansweredModals(), 0);

    // Delete: No keeps, Yes removes the row and the record.
    list.lvList->setCurrentItem(list.lvList->topLevelItem(0));
    MsgBoxScript boxes{vbNo, vbYes};
    QTest::keyClick(list.lvList, Qt::Key_D, Qt::AltModifier);  // "삭제 (&D)"
    EXPECT_EQ(list.lvList->topLevelItemCount(), 3);
    list.vbtn_Click(3);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[1].title, "입력확인");
    EXPECT_EQ(list.lvList->topLevelItemCount(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TSpecialDayTable WHERE SdayNo = 1"), 0);
}

// A special day opened from the list shows its own date; saved with
// another title and category it stays one record, in its new category,
// and leaves the list of the old one. The list's category is where a new
// special day starts. "신규 (&A)" in an edit puts the date back on
// "01"-"01", turns delete off (Alt+D does nothing) and makes the save add
// a special day, leaving the edited one as it was.
TEST_F(SpecialDays, AnEditIsSavedInPlaceAndNewFromAnEditAddsOne)
{
    sday(1, "생일", "05-17", 0, 0, 8);  // "공휴일", the list's first category
    frmSDay list;
    ASSERT_EQ(list.cmbCat->currentText(), "공휴일");
    ASSERT_EQ(list.lvList->topLevelItemCount(), 1);
    list.lvList->setCurrentItem(list.lvList->topLevelItem(0));
    Windows::OnNextModal([](QDialog* d) {
        auto* w = static_cast<frmSDayPop*>(d);
        EXPECT_EQ(w->cmbMonth->currentText(), "05");
        EXPECT_EQ(w->cmbDay->currentText(), "17");
        w->txtTitle->setText("생일 잔치");
        w->cmbCat->setCurrentText("기념일");
        w->vbtn_Click(0);
    });
    list.vbtn_Click(2);  // "수정(&C)"
    EXPECT_EQ(count("SELECT COUNT(*) FROM TSpecialDayTable"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TSpecialDayTable WHERE SdayNo = 1 AND SdayTitle = '생일 잔치' AND "
                    "SdayDate = '05-17' AND SdayCat = 7"),
              1);
    EXPECT_EQ(list.lvList->topLevelItemCount(), 0);

    // The user shows "기념일".
    list.cmbCat->setCurrentText("기념일");
    emit list.cmbCat->activated(list.cmbCat->currentIndex());
    ASSERT_EQ(list.lvList->topLevelItemCount(), 1);
    list.lvList->setCurrentItem(list.lvList->topLevelItem(0));
    Windows::OnNextModal([](QDialog* d) {
        auto* w = static_cast<frmSDayPop*>(d);
        MsgBoxScript boxes{vbYes};
        w->vbtn_Click(2);  // "신규 (&A)"
        EXPECT_EQ(w->cmbMonth->currentText(), "01");
        EXPECT_EQ(w->cmbDay->currentText(), "01");
        EXPECT_EQ(w->cmbCat->currentText(), "기념일");
        EXPECT_FALSE(w->vbtn[3]->Enabled());
        QTest::keyClick(w->txtTitle, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(boxes.count(), 0);
        w->txtTitle->setText("새 기념일");
        w->vbtn_Click(0);
    });
    list.vbtn_Click(2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TSpecialDayTable WHERE SdayNo = 1 AND SdayTitle = '생일 잔치'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TSpecialDayTable WHERE SdayNo <> 1 AND SdayTitle = '새 기념일' AND "
                    "SdayDate = '01-01' AND SdayCat = 7"),
              1);
    EXPECT_EQ(list.lvList->topLevelItemCount(), 2);

    // A new special day starts in the list's category.
    Windows::OnNextModal([](QDialog* d) {
        EXPECT_EQ(static_cast<frmSDayPop*>(d)->cmbCat->currentText(), "기념일");
        d->reject();
    });
    list.vbtn_Click(1);  // "추가(&A)"
}

// The special-day window opens with the focus in its title box; a title of
// blanks is refused and the box emptied. Its delete asks first: No keeps
// the record and the window, Yes deletes and the list follows.
TEST_F(SpecialDays, TheWindowsTitleBoxAndItsDelete)
{
    sday(1, "제사", "03-10", 1, 0);
    frmSDay list;
    list.cmbCat->setCurrentText("범주없음");
    list.cmbCat_Click();
    ASSERT_EQ(list.lvList->topLevelItemCount(), 1);
    list.lvList->setCurrentItem(list.lvList->topLevelItem(0));
    Windows::OnNextModal([](QDialog* d) {
        auto* w = static_cast<frmSDayPop*>(d);
        EXPECT_EQ(w->focusWidget(), w->txtTitle);
        MsgBoxScript boxes{vbOK, vbNo, vbYes};
        w->txtTitle->setText("   ");
        QTest::mouseClick(w->vbtn[0], Qt::LeftButton);  // the click takes the focus to the button
        EXPECT_EQ(w->txtTitle->text(), "");
        EXPECT_EQ(w->focusWidget(), w->txtTitle);  // and the refusal gives it back to the title
        w->vbtn_Click(3);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(count("SELECT COUNT(*) FROM TSpecialDayTable"), 1);
        w->vbtn_Click(3);
        EXPECT_EQ(boxes.texts(),
                  QStringList({"Subject를 입력하세요.", "해당 항목을 삭제하시겠습니까 ", "해당 항목을 삭제하시겠습니까 "}));
    });
    list.vbtn_Click(2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TSpecialDayTable"), 0);
    EXPECT_EQ(list.lvList->topLevelItemCount(), 0);
}

TEST_F(SpecialDays, ClosingTheListRefreshesTheWeek)
{
    auto week = std::make_unique<frmWeek>();
    EXPECT_EQ(week->lvWeek[4]->topLevelItemCount(), 0);
    Windows::OnNextModal([](QDialog* d) {
        sday(1, "오늘기념", "12-18", 0, 1);
        static_cast<frmSDay*>(d)->vbtn_Click(0);
    });
    SDayWindows::Open();
    ASSERT_EQ(week->lvWeek[4]->topLevelItemCount(), 1);
    EXPECT_EQ(week->lvWeek[4]->palette().color(QPalette::Base), ColorFromWin(15263231));  // holiday
}
