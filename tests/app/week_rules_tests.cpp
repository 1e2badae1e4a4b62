// The week view's commands as the user gives them in the whole program: a
// day header or a row right-clicked, an entry chosen, a row opened, the
// panel's button clicked; which window opens with what, or which view comes
// to the front on which record.

#include "DayRulesFixture.h"

#include "Ini.h"
#include "Preferences.h"
#include "frmActionPop.h"
#include "VelTextBox.h"
#include "WeekDialogs.h"

#include <QDateEdit>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

using namespace rules;
using WeekRules = DayRules;

namespace {

// A release of `button` in the middle of the control, on whatever it shows there.
void release(QWidget* control, Qt::MouseButton button)
{
    QWidget* target = control;
    QPoint at = control->rect().center();
    if (QWidget* inner = control->childAt(at)) {
        at = inner->mapFrom(control, at);
        target = inner;
    }
    QTest::mouseClick(target, button, Qt::NoModifier, at);
    settle();
}

} // namespace

TEST_F(WeekRules, WeekCommandsOpenTheirWindowsOnTheChosenDayAndRecord)
{
    project(4, "이사");
    project(5, "가구 사기");
    action(6, "장보기", day(0), 0, 17, 5);
    action(7, "짐 싸기", day(0), 0, 17, 4);
    action(8, "먼저 할 일", day(-1), 0, 17, 5);  // ahead of action 6 in its project's list
    execOnDataFile("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiMemo, CiCat, CiStartDate, CiTimedChk, CiStartTime, "
                   "CiEndTime, CiPrivateChk) VALUES (6, '회의', '', 21, ?1, 0, '', '', 0)",
                   {day(0)});  // the number of an action too
    start();

    struct Opened {
        QString window;
        int popMode = -1;
        int prj = -1;  // the project the window links
        int number = -1;
        QString date;
    };
    enum How { kHeaderMenu, kRowMenu, kPanelMenu, kDoubleClick, kPanelDoubleClick, kGo };
    struct Case {
        How how;
        int list;           // the day list (or its header)
        const char* key;    // the row chosen first
        const char* entry;  // the menu entry chosen
        Opened expected;
        int viewAfter;
        const char* listAfter;  // of the project view
        const char* keyAfter;
    };
    const Case cases[] = {
        {kHeaderMenu, 2, nullptr, "mnuWeek2Pop_ActAdd", {"frmActionPop", 0, 0, 0, day(-1)}, dl::kViewWeek, nullptr,
         nullptr},
        {kHeaderMenu, 5, nullptr, "mnuWeek2Pop_CalAdd", {"frmCalInfoPop", 0, -1, 0, day(2)}, dl::kViewWeek, nullptr,
         nullptr},
        {kRowMenu, 3, "CI6", "mnuWeek_Edit", {"frmCalInfoPop", 1, -1, 6, {}}, dl::kViewWeek, nullptr, nullptr},
        {kRowMenu, 3, "ID6", "mnuWeek_Edit", {"frmActionPop", 1, 5, 6, {}}, dl::kViewWeek, nullptr, nullptr},
        {kDoubleClick, 3, "CI6", nullptr, {"frmCalInfoPop", 1, -1, 6, {}}, dl::kViewWeek, nullptr, nullptr},
        {kDoubleClick, 3, "ID7", nullptr, {"frmActionPop", 1, 4, 7, {}}, dl::kViewWeek, nullptr, nullptr},
        {kPanelMenu, 3, "ID7", "mnuWPrjDetail_AddAct", {"frmActionPop", 0, 4, 0, {}}, dl::kViewWeek, nullptr, nullptr},
        {kPanelDoubleClick, 3, "ID7", nullptr, {"frmActionPop", 1, 4, 7, {}}, dl::kViewWeek, nullptr, nullptr},
        {kRowMenu, 3, "ID6", "mnuWeek_MoveToPrj", {}, dl::kViewProject, "lvAct", "ID6"},
        {kGo, 3, "ID7", nullptr, {}, dl::kViewProject, "lvPrj", "ID4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << " " << (c.entry ? c.entry : ""));
        showTab(kTabWeek);
        QWidget* week = main->findChild<QWidget*>("frmWeek");
        ASSERT_TRUE(week);
        QTreeWidget* lv = list("frmWeek", QStringLiteral("lvWeek(%1)").arg(c.list).toLatin1().constData());
        if (c.key) {
            ASSERT_GE(rowCentre(lv, c.key).x(), 0) << dl::test::RowKeys(lv).join(' ').toStdString();
            QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, rowCentre(lv, c.key));
            settle();
        }
        Opened opened;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            opened.window = dlg->objectName();
            opened.popMode = dl::PopMode;
            if (auto* a = dynamic_cast<dl::frmActionPop*>(dlg)) {
                opened.prj = a->lblPrj->Number();
                opened.number = a->IngActionID;
                opened.date = a->DTPicker1->date().toString("yyyy-MM-dd");
            }
            if (auto* ci = dynamic_cast<dl::frmCalInfoPop*>(dlg)) {
                opened.number = ci->IngInfoID;
                opened.date = ci->DTPicker1->date().toString("yyyy-MM-dd");
            }
            dlg->close();
        });
        QTreeWidget* panel = list("frmWeek", "lvPrj");
        switch (c.how) {
        case kHeaderMenu: {
            auto* header = week->findChild<QWidget*>(QStringLiteral("vlblDate(%1)").arg(c.list));
            ASSERT_TRUE(header);
            release(header, Qt::RightButton);
            ASSERT_TRUE(choose(qobject_cast<QMenu*>(QApplication::activePopupWidget()), c.entry));
            break;
        }
        case kRowMenu:
            ASSERT_TRUE(choose(menuOn(lv, c.key), c.entry));
            break;
        case kPanelMenu:
            ASSERT_TRUE(choose(menuOn(panel, c.key), c.entry));
            break;
        case kDoubleClick:
            QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, rowCentre(lv, c.key));
            settle();
            break;
        case kPanelDoubleClick:
            QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, rowCentre(panel, c.key));
            settle();
            QTest::mouseDClick(panel->viewport(), Qt::LeftButton, {}, rowCentre(panel, c.key));
            settle();
            break;
        case kGo:
            release(week->findChild<QWidget*>("vbtnGo"), Qt::LeftButton);
            break;
        }
        dl::Windows::ClearModalAnswers();
        EXPECT_EQ(opened.window, c.expected.window);
        if (!c.expected.window.isEmpty()) {
            EXPECT_EQ(opened.popMode, c.expected.popMode);
            if (c.expected.prj >= 0) {
                EXPECT_EQ(opened.prj, c.expected.prj);
            }
            EXPECT_EQ(opened.number, c.expected.number);
            if (!c.expected.date.isEmpty()) {
                EXPECT_EQ(opened.date, c.expected.date);
            }
        }
        EXPECT_EQ(dl::CurView, c.viewAfter);
        if (c.listAfter) {
            EXPECT_EQ(currentKey(list("frmProject", c.listAfter)), QString::fromLatin1(c.keyAfter));
        }
    }
}

// The week's filter starts on the category stored at the last exit; its
// "범주편집..." opens the category window, which, closed, puts that
// category back in the filter.
TEST_F(WeekRules, TheStoredFilterComesBackAfterTheCategoryWindow)
{
    action(1, "업무 보고", day(0));
    action(2, "장보기", day(0));
    execOnDataFile("UPDATE TNextActionTable SET NaCat = 1 WHERE NaNo = 1");  // "업무"
    dl::WriteINI("CMBSET", "WCat", "1");
    start();
    showTab(kTabWeek);
    auto* filter = main->findChild<QWidget*>("frmWeek")->findChild<QComboBox*>("cmbCat");
    ASSERT_TRUE(filter);
    ASSERT_EQ(filter->currentText(), "업무");
    QTreeWidget* wednesday = list("frmWeek", "lvWeek(3)");
    ASSERT_EQ(dl::test::RowKeys(wednesday), QStringList{"ID1"});
    QString opened;
    dl::Windows::OnNextModal([&opened](QDialog* dlg) {
        opened = dlg->objectName();
        dlg->close();
    });
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_End);  // "범주편집..."
    settle();
    dl::Windows::ClearModalAnswers();
    EXPECT_EQ(opened, "frmCat2");
    EXPECT_EQ(filter->currentText(), "업무");
    EXPECT_EQ(dl::test::RowKeys(wednesday), QStringList{"ID1"});
    // The exit stores the choice the user makes for the next start.
    QTest::keyClick(filter, Qt::Key_Home);
    QTest::keyClick(filter, Qt::Key_Down);
    ASSERT_EQ(filter->currentText(), "개인");
    dl::SaveComboSettings();
    EXPECT_EQ(dl::ReadINI("CMBSET", "WCat", ""), "2");
}

// A special day added in the special-day list shows, once the list has
// closed, in the home view's timed list and in the journal's list of the day.
TEST_F(WeekRules, ClosingTheSpecialDayListShowsItsDaysInTheHomeViewAndTheJournal)
{
    start();
    QTreeWidget* home = list("frmHome", "lvTNA");
    QTreeWidget* journal = list("frmJournal", "lvAct");
    ASSERT_TRUE(home && journal);
    ASSERT_FALSE(dl::FindRowByKey(home, "NCS1"));
    dl::Windows::OnNextModal([](QDialog* dlg) {
        auto* days = qobject_cast<dl::frmSDay*>(dlg);
        ASSERT_TRUE(days);
        dl::Windows::OnNextModal([](QDialog* pop) {
            auto* w = static_cast<dl::frmSDayPop*>(pop);
            w->txtTitle->setText("개교기념일");
            w->cmbMonth->setCurrentText("05");
            w->cmbDay->setCurrentText("15");
            w->vbtn_Click(0);
        });
        days->vbtn_Click(1);  // "추가(&A)"
        days->vbtn_Click(0);  // "확인(&S)"
    });
    main->findChild<QAction*>("mnuTool_SDay")->trigger();
    settle();
    dl::Windows::ClearModalAnswers();
    EXPECT_TRUE(dl::FindRowByKey(home, "NCS1"));
    EXPECT_TRUE(dl::FindRowByKey(journal, "NCS1"));
}

// A calendar entry saved from the Edit menu shows at once in the home
// view's timed list and in the journal's list of the day.
TEST_F(WeekRules, ACalendarEntrySavedShowsInTheHomeViewAndTheJournal)
{
    start();
    QTreeWidget* home = list("frmHome", "lvTNA");
    QTreeWidget* journal = list("frmJournal", "lvAct");
    ASSERT_TRUE(home && journal);
    dl::Windows::OnNextModal([](QDialog* dlg) {
        auto* w = qobject_cast<dl::frmCalInfoPop*>(dlg);
        ASSERT_TRUE(w);
        w->vtxtSubject->SetText("치과");
        w->vbtn_Click(0);
    });
    main->findChild<QAction*>("mnuEdit_New_Info")->trigger();
    settle();
    dl::Windows::ClearModalAnswers();
    EXPECT_TRUE(dl::FindRowByKey(home, "CI1"));
    EXPECT_TRUE(dl::FindRowByKey(journal, "CI1"));
}

// "Go" with an empty project panel (an action without project chosen)
// leaves the week view in front.
TEST_F(WeekRules, GoWithAnEmptyPanelStaysInTheWeekView)
{
    action(1, "장보기", day(0));
    start();
    showTab(kTabWeek);
    QTreeWidget* wednesday = list("frmWeek", "lvWeek(3)");
    QTest::mouseClick(wednesday->viewport(), Qt::LeftButton, {}, rowCentre(wednesday, "ID1"));
    settle();
    QWidget* week = main->findChild<QWidget*>("frmWeek");
    ASSERT_EQ(week->findChild<QWidget*>("vlblPrj")->property("Text").toString(), "");
    release(week->findChild<QWidget*>("vbtnGo"), Qt::LeftButton);
    EXPECT_EQ(dl::CurView, dl::kViewWeek);
}

