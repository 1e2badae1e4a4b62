// The home view's commands as the user gives them in the whole program:
// the tab clicked, the row clicked, the context menu's entry chosen or the
// row opened, and what the data file and the lists then hold.

#include "DayRulesFixture.h"

#include "CategoryWindows.h"
#include "ProjectsEdit.h"
#include "frmPref.h"
#include "VelCalendar.h"
#include "frmActionPop.h"
#include "frmProjectPop.h"
#include "WeekDialogs.h"
#include "ViewControls.h"
#include "VelTextBox.h"

#include <functional>

#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QRadioButton>
#include <QLineEdit>

using namespace rules;
using HomeRules = DayRules;

// A timed action moved to today keeps its times in every list that offers
// the single move, and its row is selected again where it now stands.
TEST_F(HomeRules, MovingATimedActionToTodayKeepsItsTimes)
{
    const RowCommand cases[] = {
        {kTabHome, "frmHome", "lvTNA", "mnuTTNA_MoveToToday", 11, "lvTNA"},
        {kTabAction, "frmAction", "lvList", "mnuAction_MoveToday", 12, "lvList"},
        {kTabWeek, "frmWeek", "lvWeek(2)", "mnuWeek_MoveToToday", 13, "lvWeek(3)"},  // Tuesday to Wednesday
    };
    for (const RowCommand& c : cases)
        action(c.action, QStringLiteral("회의 준비 %1").arg(c.action), day(-1), 1, 17, 0, 0, "09:30", "10:45");
    start();
    for (const RowCommand& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(run(c));
        EXPECT_EQ(text("SELECT NaStartDueDate || '/' || NaDatedChk || '/' || NaTimedChk || '/' || NaStartTime || '-' || "
                       "NaEndTime FROM TNextActionTable WHERE NaNo = ?1",
                       {c.action}),
                  day(0) + "/1/1/09:30-10:45");
        EXPECT_EQ(currentKey(list(c.form, c.listAfter)), QStringLiteral("ID%1").arg(c.action));
        EXPECT_EQ(QApplication::focusWidget(), list(c.form, c.listAfter));  // the keyboard follows the row
    }
}

// "프로젝트로 변경..." opens the project window preset with the action; once
// it is saved the action belongs to the new project and its row is selected
// again in the list it was chosen from.
TEST_F(HomeRules, TurningAnActionIntoAProjectLinksItAndSelectsItsRowAgain)
{
    struct Case {
        RowCommand command;
        int timed;
        int place;
    };
    const Case cases[] = {
        {{kTabHome, "frmHome", "lvNA", "mnuTNA_ActToPrj", 21, "lvNA"}, 0, 17},
        {{kTabHome, "frmHome", "lvTNA", "mnuTTNA_ActToPrj", 22, "lvTNA"}, 1, 17},
        {{kTabHome, "frmHome", "lvWF", "mnuTWF_ActToPrj", 23, "lvWF"}, 0, 30},
        {{kTabWeek, "frmWeek", "lvWeek(3)", "mnuWeek_ActToPrj", 24, "lvWeek(3)"}, 0, 17},
    };
    // Two more rows in each list, so the one chosen is not the only one.
    action(1, "다른 일", day(0));
    action(2, "다른 시간", day(0), 1, 17, 0, 0, "08:00");
    action(3, "다른 대기", day(0), 0, 30);
    for (const Case& c : cases)
        action(c.command.action, QStringLiteral("집 고치기 %1").arg(c.command.action), day(0), c.timed, c.place);
    start();
    for (const Case& c : cases) {
        const RowCommand& cmd = c.command;
        SCOPED_TRACE(cmd.entry);
        QString shownTitle;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* pop = qobject_cast<dl::frmProjectPop*>(dlg);
            ASSERT_TRUE(pop) << dlg->objectName().toStdString();
            shownTitle = pop->txtTitle->text();
            boxes->answer(dl::vbNo);  // stay here rather than go to the project view
            clickControl(pop->vbtn[2]);
        });
        boxes->clear();
        ASSERT_TRUE(run(cmd));
        EXPECT_EQ(shownTitle, QStringLiteral("집 고치기 %1").arg(cmd.action));
        EXPECT_EQ(boxes->texts(), QStringList{"세부 다음행동항목 입력을 위해서 해당 프로젝트로 이동하시겠습니까?"});
        const QString prj = text("SELECT PrjNo FROM TProjectTable WHERE PrjTitle = ?1", {shownTitle});
        EXPECT_EQ(text("SELECT NaPrjLinkNo FROM TNextActionTable WHERE NaNo = ?1", {cmd.action}), prj);
        EXPECT_EQ(currentKey(list(cmd.form, cmd.listAfter)), QStringLiteral("ID%1").arg(cmd.action));
    }
}

// Opening a row of a home list (double click or Enter) opens the window of
// the row's kind with the row's number, or brings the view that holds it to
// the front with it selected; a special day opens nothing.
TEST_F(HomeRules, EachHomeListRowOpensTheWindowOfItsKindWithItsNumber)
{
    project(4, "이사");
    action(5, "전화하기", day(0), 1, 17, 4, 0, "14:00");
    action(6, "장보기", day(0), 0, 17, 4);
    action(7, "답장 기다림", day(0), 0, 30);
    action(8, "짐 싸기", day(3), 0, 17, 4);  // only in the project panel
    execOnDataFile("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiMemo, CiCat, CiStartDate, CiTimedChk, CiStartTime, "
                   "CiEndTime, CiPrivateChk) VALUES (5, '회의', '', 21, ?1, 0, '', '', 0)",
                   {day(0)});  // the same number as the timed action
    execOnDataFile("INSERT INTO TSpecialDayTable (SdayNo, SdayTitle, SdayDate, SdayMType, SdayHType, SdayCat) "
                   "VALUES (5, '창립기념일', '05-15', 0, 0, 0)");
    execOnDataFile("INSERT INTO TFReviewTable (FrNo, FrTitle, FrMemo, FrCat, FrInputDate, FrReviewDate, FrPrivateChk) "
                   "VALUES (3, '보험 갱신', '', 21, '2024-05-01', ?1, 0)",
                   {day(0)});
    start();

    struct Case {
        const char* list;
        const char* key;
        bool byEnter;
        const char* window;  // the modal window, or "" for none
        int number;          // the record number it edits
        int viewAfter;       // CurView afterwards
        const char* formAfter;
        const char* listAfter;  // where the record is selected afterwards
        const char* keyAfter;
    };
    const Case cases[] = {
        {"lvTNA", "CI5", false, "frmCalInfoPop", 5, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvTNA", "ID5", false, "frmActionPop", 5, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvTNA", "NCS5", false, "", 0, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvTNA", "CI5", true, "frmCalInfoPop", 5, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvNA", "ID6", false, "frmActionPop", 6, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvWF", "ID7", true, "frmActionPop", 7, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvActByPrj", "ID8", false, "frmActionPop", 8, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvPrj", "ID4", false, "", 0, dl::kViewProject, "frmProject", "lvPrj", "ID4"},
        {"lvReview", "ID3", false, "", 0, dl::kViewReview, "frmReview", "lvList", "ID3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.key + (c.byEnter ? " Enter" : " double click"));
        showTab(kTabHome);
        if (QString(c.list) == "lvActByPrj") {
            // The project panel shows the project of the action clicked.
            QTreeWidget* na = list("frmHome", "lvNA");
            QTest::mouseClick(na->viewport(), Qt::LeftButton, {}, rowCentre(na, "ID6"));
            settle();
        }
        QTreeWidget* lv = list("frmHome", c.list);
        const QPoint at = rowCentre(lv, c.key);
        ASSERT_GE(at.x(), 0) << dl::test::RowKeys(lv).join(' ').toStdString();
        QString opened;
        int number = -1;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            opened = dlg->objectName();
            if (auto* a = dynamic_cast<dl::frmActionPop*>(dlg))
                number = a->IngActionID;
            if (auto* ci = dynamic_cast<dl::frmCalInfoPop*>(dlg))
                number = ci->IngInfoID;
            dlg->close();
        });
        // The row clicked first, as the user points at it.
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, at);
        settle();
        if (c.byEnter) {
            ASSERT_EQ(QApplication::focusWidget(), lv);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, at);
        }
        settle();
        dl::Windows::ClearModalAnswers();
        EXPECT_EQ(opened, QString::fromLatin1(c.window));
        if (*c.window) {
            EXPECT_EQ(number, c.number);
        }
        EXPECT_EQ(dl::CurView, c.viewAfter);
        if (c.formAfter) {
            EXPECT_EQ(currentKey(list(c.formAfter, c.listAfter)), QString::fromLatin1(c.keyAfter));
        }
    }
}

// Private items, and the actions of private projects, leave every list that
// fills in pieces while private items are hidden, and come back when they
// are shown again.
TEST_F(HomeRules, PrivateRowsLeaveTheListsFilledInPiecesWhileHidden)
{
    execOnDataFile("UPDATE DBInfoTable SET PrivateChk = 1, DBPass = 'tiger' WHERE DBNo = 1");
    project(9, "비밀 프로젝트", 1);
    action(31, "공개 행동", day(0));
    action(32, "비밀 행동", day(0), 0, 17, 0, 1);
    action(33, "비밀 프로젝트의 행동", day(0), 0, 17, 9);
    action(34, "날짜 없는 비밀", {}, 0, 17, 0, 1);
    action(35, "날짜 없는 공개", {});
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '김공개', '김공개', 20, 0), (2, '이비밀', '이비밀', 20, 1)");
    execOnDataFile("INSERT INTO TNoteTable (NtNo, NtTitle, NtCat, NtDate, NtPrivateChk) "
                   "VALUES (1, '공개 메모', 26, '2024-05-01', 0), (2, '비밀 메모', 26, '2024-05-02', 1)");
    start();

    struct Case {
        int tab;
        const char* form;
        const char* list;
        QStringList open;     // always there
        QStringList hidden;   // there only while private items are shown
    };
    const Case cases[] = {
        {kTabHome, "frmHome", "lvNA", {"ID31", "ID35"}, {"ID32", "ID33", "ID34"}},
        {kTabAction, "frmAction", "lvList", {"ID31", "ID35"}, {"ID32", "ID33", "ID34"}},
        {kTabContact, "frmCont", "lvList", {"ID1"}, {"ID2"}},
        {kTabMemo, "frmMemo", "lvList", {"ID1"}, {"ID2"}},
        {kTabWeek, "frmWeek", "lvWeek(3)", {"ID31"}, {"ID32", "ID33"}},
        {kTabWeek, "frmWeek", "lvWeek(7)", {"ID35"}, {"ID34"}},
    };
    const auto check = [&](bool shown) {
        for (const Case& c : cases) {
            showTab(c.tab);
            // The widget itself, as the user reads it.
            QWidget* view = main->findChild<QWidget*>(QString::fromLatin1(c.form));
            ASSERT_TRUE(view) << c.form;
            const QStringList k = dl::test::RowKeys(view->findChild<QTreeWidget*>(QString::fromLatin1(c.list)));
            for (const QString& key : c.open)
                EXPECT_TRUE(k.contains(key)) << c.form << "/" << c.list << " " << key.toStdString();
            for (const QString& key : c.hidden)
                EXPECT_EQ(k.contains(key), shown) << c.form << "/" << c.list << " " << key.toStdString()
                                                  << (shown ? " shown" : " hidden");
        }
    };
    check(true);

    main->MenuEntry("mnuView_PrivateN")->trigger();
    settle();
    ASSERT_EQ(dl::PrivateView, 3);
    check(false);

    dl::Windows::OnNextModal([](QDialog* dlg) {
        auto* box = dlg->findChild<QLineEdit*>("txtPassword");
        ASSERT_TRUE(box);
        QTest::keyClicks(box, "tiger");
        QTest::keyClick(box, Qt::Key_Return);
    });
    main->MenuEntry("mnuView_PrivateY")->trigger();
    settle();
    ASSERT_EQ(dl::PrivateView, 1);
    check(true);
}

// Each command of the home view's menus and buttons that opens a window
// opens the right one with the presets of its entry, and each jump brings
// the right view to the front on the right record.
TEST_F(HomeRules, HomeCommandsOpenTheirWindowsAndViewsOnTheChosenRecord)
{
    project(4, "이사");
    project(5, "가구 사기");
    action(5, "전화하기", day(0), 1, 17, 5, 0, "14:00");
    action(6, "장보기", day(0), 0, 17, 5);
    action(7, "답장 기다림", day(0), 0, 30, 4);
    execOnDataFile("INSERT INTO TFReviewTable (FrNo, FrTitle, FrMemo, FrCat, FrInputDate, FrReviewDate, FrPrivateChk) "
                   "VALUES (2, '보험 갱신', '', 21, '2024-05-01', ?1, 0), (3, '차 검사', '', 21, '2024-05-01', ?1, 0)",
                   {day(0)});
    start();

    // What the window opened shows: its kind of action (1 timed, 2 waiting
    // for), the project it links, the record it edits.
    struct Opened {
        QString window;
        int popMode = -1;
        int timedAct = -1;
        int prj = -1;
        int number = -1;
    };
    struct Case {
        const char* list;   // where the right button is released, or a button's name
        const char* key;    // the row clicked first
        const char* entry;  // the menu entry chosen; nullptr: the button is clicked
        Opened expected;    // -1: not checked
        int viewAfter;
        const char* formAfter;
        const char* listAfter;
        const char* keyAfter;
    };
    const Case cases[] = {
        {"lvTNA", "ID5", "mnuTTNA_AddAct", {"frmActionPop", 0, 1, 0, 0}, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvTNA", "ID5", "mnuTTNA_AddCInfo", {"frmCalInfoPop", 0, -1, -1, 0}, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvTNA", "ID5", "mnuTTNA_Edit", {"frmActionPop", 1, -1, 5, 5}, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvNA", "ID6", "mnuTNA_Add", {"frmActionPop", 0, 0, 0, 0}, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvNA", "ID6", "mnuTNA_Edit", {"frmActionPop", 1, -1, 5, 6}, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvWF", "ID7", "mnuTWF_Add", {"frmActionPop", 0, 2, 0, 0}, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvWF", "ID7", "mnuTWF_Edit", {"frmActionPop", 1, -1, 4, 7}, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvPrj", "ID5", "mnuTPRJ_AddAct", {"frmActionPop", 0, 0, 5, 0}, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvPrj", "ID5", "mnuTPRJ_Add", {"frmProjectPop", 0, -1, 0, -1}, dl::kViewHome, nullptr, nullptr, nullptr},
        {"lvActByPrj", "ID6", "mnuTPrjDetail_AddAct", {"frmActionPop", 0, 0, 5, 0}, dl::kViewHome, nullptr, nullptr,
         nullptr},
        {"lvReview", "ID3", "mnuTReview_Add", {"frmReviewPop", -1, -1, -1, -1}, dl::kViewHome, nullptr, nullptr,
         nullptr},
        {"lvPrj", "ID5", "mnuTPRJ_GoToPrj", {}, dl::kViewProject, "frmProject", "lvPrj", "ID5"},
        {"lvNA", "ID6", "mnuTNA_MoveToPrj", {}, dl::kViewProject, "frmProject", "lvAct", "ID6"},
        {"lvTNA", "ID5", "mnuTTNA_MoveToPrj", {}, dl::kViewProject, "frmProject", "lvAct", "ID5"},
        {"lvWF", "ID7", "mnuTWF_MoveToPrj", {}, dl::kViewProject, "frmProject", "lvPrj", "ID4"},
        {"lvReview", "ID3", "mnuTReview_Process", {}, dl::kViewReview, "frmReview", "lvList", "ID3"},
        {"vbtnIB", nullptr, nullptr, {}, dl::kViewInbox, nullptr, nullptr, nullptr},
        {"vbtnSM", nullptr, nullptr, {}, dl::kViewSomeday, nullptr, nullptr, nullptr},
        {"vbtnGo", "ID6", nullptr, {}, dl::kViewProject, "frmProject", "lvPrj", "ID5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + (c.entry ? c.entry : "click"));
        showTab(kTabHome);
        Opened opened;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            opened.window = dlg->objectName();
            opened.popMode = dl::PopMode;
            if (auto* a = dynamic_cast<dl::frmActionPop*>(dlg)) {
                opened.timedAct = a->optTime->isChecked() ? 1 : a->cmbAt->currentText() == "@대기" ? 2 : 0;
                opened.prj = a->lblPrj->Number();
                opened.number = a->IngActionID;
            }
            if (auto* ci = dynamic_cast<dl::frmCalInfoPop*>(dlg))
                opened.number = ci->IngInfoID;
            if (auto* p = dynamic_cast<dl::frmProjectPop*>(dlg))
                opened.prj = p->IngPrjID;
            dlg->close();
        });
        const bool panel = QString(c.list) == "lvActByPrj" || QString(c.list) == "vbtnGo";
        if (panel) {  // the project panel follows the action clicked
            QTreeWidget* na = list("frmHome", "lvNA");
            QTest::mouseClick(na->viewport(), Qt::LeftButton, {}, rowCentre(na, c.key));
            settle();
        }
        if (c.entry) {
            ASSERT_TRUE(choose(menuOn(list("frmHome", c.list), c.key), c.entry));
        } else {
            QWidget* home = main->findChild<QWidget*>("frmHome");
            QWidget* button = home->findChild<QWidget*>(QString::fromLatin1(c.list));
            ASSERT_TRUE(button);
            clickControl(button);
        }
        dl::Windows::ClearModalAnswers();
        EXPECT_EQ(opened.window, c.expected.window);
        if (!c.expected.window.isEmpty()) {
            if (c.expected.popMode >= 0) {
                EXPECT_EQ(opened.popMode, c.expected.popMode);
            }
            if (c.expected.timedAct >= 0) {
                EXPECT_EQ(opened.timedAct, c.expected.timedAct);
            }
            if (c.expected.prj >= 0) {
                EXPECT_EQ(opened.prj, c.expected.prj);
            }
            if (c.expected.number >= 0) {
                EXPECT_EQ(opened.number, c.expected.number);
            }
        }
        EXPECT_EQ(dl::CurView, c.viewAfter);
        if (c.formAfter) {
            EXPECT_EQ(currentKey(list(c.formAfter, c.listAfter)), QString::fromLatin1(c.keyAfter));
        }
    }
}

// "모든 지난 미완료항목 오늘날짜로 변경" dates today the list's open actions
// dated before today, leaves the others, and selects again the row that
// was selected when it began, whether or not it was moved.
TEST_F(HomeRules, MovingAllPastOpenActionsSelectsTheChosenRowAgain)
{
    struct Case {
        RowCommand command;        // its action: the row selected first
        QList<int> moved, kept;    // actions dated today afterwards, or not
    };
    const Case cases[] = {
        {{kTabHome, "frmHome", "lvNA", "mnuTNA_AllMoveToToday", 44, "lvNA"}, {41, 43}, {45}},
        {{kTabHome, "frmHome", "lvTNA", "mnuTTNA_AllMoveToToday", 51, "lvTNA"}, {51, 52}, {}},
        {{kTabHome, "frmHome", "lvWF", "mnuTWF_AllMoveToToday", 63, "lvWF"}, {61}, {63}},
    };
    action(41, "이틀 전", day(-2));
    action(43, "어제", day(-1));
    action(44, "오늘", day(0));
    action(45, "날짜 없음", {});
    action(51, "어제 전화", day(-1), 1, 17, 0, 0, "09:00");
    action(52, "그제 회의", day(-2), 1, 17, 0, 0, "15:00");
    execOnDataFile("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiMemo, CiCat, CiStartDate, CiTimedChk, CiStartTime, "
                   "CiEndTime, CiPrivateChk) VALUES (53, '지난 일정', '', 21, ?1, 0, '', '', 0)",
                   {day(-1)});
    action(61, "어제 대기", day(-1), 0, 30);
    action(63, "날짜 없는 대기", {}, 0, 30);
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.entry);
        ASSERT_TRUE(run(c.command));
        for (const int n : c.moved)
            EXPECT_EQ(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", {n}), day(0)) << n;
        for (const int n : c.kept)
            EXPECT_NE(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", {n}), day(0)) << n;
        EXPECT_EQ(currentKey(list(c.command.form, c.command.listAfter)), QStringLiteral("ID%1").arg(c.command.action));
    }
    EXPECT_EQ(text("SELECT CiStartDate FROM TCalInfoTable WHERE CiNo = 53"), day(-1));
}

// A new action saved in its window is selected again where the user is: its
// list takes the keyboard, wherever the focus was when the window opened,
// and in the home view the project panel follows it (a new action without a
// project empties the panel the row clicked before had filled).
TEST_F(HomeRules, ASavedActionsListTakesTheKeyboardWithTheActionSelected)
{
    project(4, "이사");
    action(1, "짐 싸기", day(0), 0, 17, 4);
    start();
    struct Case {
        int tab;
        const char* form;
        const char* list;
    };
    const Case cases[] = {{kTabHome, "frmHome", "lvNA"}, {kTabAction, "frmAction", "lvList"}};
    auto* home = main->findChild<QWidget*>("frmHome");
    ASSERT_TRUE(home);
    QWidget* panel = home->findChild<QWidget*>("vlblPrj");
    ASSERT_TRUE(panel);
    int saved = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        QTreeWidget* lv = list(c.form, c.list);
        showTab(c.tab);
        // The first action clicked (the panel shows its project), then Tab:
        // the keyboard leaves the list.
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, rowCentre(lv, "ID1"));
        settle();
        if (c.tab == kTabHome) {
            ASSERT_EQ(dl::ui::ControlText(panel), "[진행중] 이사");
        }
        ASSERT_EQ(QApplication::focusWidget(), lv);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        ASSERT_NE(QApplication::focusWidget(), lv);
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* pop = qobject_cast<dl::frmActionPop*>(dlg);
            ASSERT_TRUE(pop);
            pop->vtxtSubject->SetText("우체국 가기");
            clickControl(pop->vbtn[0]);
        });
        dl::RunCommand("mnuEdit_New_Action");
        settle();
        main->activateWindow();  // in front again once the window has closed
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        settle();
        ++saved;
        ASSERT_EQ(text("SELECT NaTitle FROM TNextActionTable WHERE NaNo = ?1", {saved}), "우체국 가기");
        EXPECT_EQ(QApplication::focusWidget(), lv);
        EXPECT_EQ(currentKey(lv), QStringLiteral("ID%1").arg(saved));
        if (c.tab == kTabHome) {
            EXPECT_EQ(dl::ui::ControlText(panel), "");
        }
    }
}

// A click on a cell of the month calendar that holds no day keeps the day
// chosen before: its lists stay, and the next day step goes on from it; a
// day clicked empties the project panel.
TEST_F(HomeRules, ACalendarCellWithoutADayKeepsTheChosenDayAndADayEmptiesTheProjectPanel)
{
    project(4, "이사");
    action(6, "장보기", day(0));
    action(7, "내일 할 일", day(1), 0, 17, 4);
    start();
    showTab(kTabHome);
    QWidget* home = main->findChild<QWidget*>("frmHome");
    ASSERT_TRUE(home);
    auto* calendar = home->findChild<vel::VelCalendar*>();
    ASSERT_TRUE(calendar);
    // May 2024 begins on a Wednesday: the first week's Sunday holds no day.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->cellRect(0, 1).center());
    settle();
    EXPECT_EQ(dl::ViewText("frmHome", "SelDate"), day(0));
    EXPECT_EQ(dl::test::RowKeys(list("frmHome", "lvNA")), QStringList({"ID6", "ID7"}));
    clickControl(home->findChild<QWidget*>("vbtn5"));  // ">"
    EXPECT_EQ(dl::ViewText("frmHome", "SelDate"), day(1));
    EXPECT_EQ(dl::test::RowKeys(list("frmHome", "lvNA")), QStringList{"ID7"});

    // A day chosen on the calendar empties the project panel that the row
    // clicked before had filled.
    QTreeWidget* na = list("frmHome", "lvNA");
    QTest::mouseClick(na->viewport(), Qt::LeftButton, {}, rowCentre(na, "ID7"));
    settle();
    QWidget* panel = home->findChild<QWidget*>("vlblPrj");
    ASSERT_TRUE(panel);
    ASSERT_EQ(dl::ui::ControlText(panel), "[진행중] 이사");
    ASSERT_EQ(list("frmHome", "lvActByPrj")->topLevelItemCount(), 1);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->cellRect(1, 4).center());  // Monday the 20th
    settle();
    EXPECT_EQ(dl::ViewText("frmHome", "SelDate"), day(5));
    EXPECT_EQ(dl::ui::ControlText(panel), "");
    EXPECT_EQ(list("frmHome", "lvActByPrj")->topLevelItemCount(), 0);
}

// "범주편집..." of the home view's context filter opens the category window
// on the contexts; closed, it leaves the filter on the context chosen before.
TEST_F(HomeRules, TheContextFiltersEditEntryOpensTheContexts)
{
    start();
    showTab(kTabHome);
    auto* box = main->findChild<QWidget*>("frmHome")->findChild<QComboBox*>("cmbAt");
    ASSERT_TRUE(box);
    const int call = box->findText("@전화");
    ASSERT_GT(call, 0);
    box->setCurrentIndex(call);
    emit box->activated(call);
    settle();
    QString kind;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        if (auto* cat = qobject_cast<dl::maint::CategoryWindow*>(dlg))
            kind = cat->IngCatID;
        dlg->close();
    });
    const int edit = box->findText("범주편집...");
    box->setCurrentIndex(edit);
    emit box->activated(edit);
    settle();
    EXPECT_EQ(kind, "AP");
    EXPECT_EQ(box->currentText(), "@전화");
}

// A project or an action moved in the home view moves in the project, week
// and next-action views at once; the home list keeps the focus, also when
// its row can move no further.
TEST_F(HomeRules, MovesInTheHomeListsReachTheOtherViewsAndKeepTheFocus)
{
    project(1, "이사");
    project(2, "청소");
    action(11, "견적 받기", day(0), 0, 17, 1);
    action(12, "짐 싸기", day(0), 0, 17, 1);
    action(13, "내일 할 일", day(1));
    start();
    // Every view filled before the moves, so that each must follow them.
    for (int tab : {kTabProject, kTabWeek, kTabAction, kTabHome})
        showTab(tab);
    QWidget* home = main->findChild<QWidget*>("frmHome");
    ASSERT_TRUE(home);
    const auto click = [](QTreeWidget* lv, const QString& key) {
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, rowCentre(lv, key));
        settle();
    };

    QTreeWidget* projects = list("frmHome", "lvPrj");
    click(projects, "ID2");
    for (int press = 0; press < 2; ++press) {  // the second finds it at the top
        clickControl(home->findChild<QWidget*>("vbtnP0"));
        EXPECT_EQ(dl::test::RowKeys(projects), QStringList({"ID2", "ID1"}));
        EXPECT_EQ(QApplication::focusWidget(), projects) << press;
    }
    showTab(kTabProject);
    EXPECT_EQ(dl::test::RowKeys(list("frmProject", "lvPrj")), QStringList({"ID2", "ID1"}));
    click(list("frmProject", "lvPrj"), "ID1");
    ASSERT_EQ(dl::test::RowKeys(list("frmProject", "lvAct")), QStringList({"ID11", "ID12"}));

    showTab(kTabHome);
    QTreeWidget* actions = list("frmHome", "lvNA");
    click(actions, "ID12");
    for (int press = 0; press < 2; ++press) {
        clickControl(home->findChild<QWidget*>("vbtnA0"));
        EXPECT_EQ(dl::test::RowKeys(actions), QStringList({"ID12", "ID11", "ID13"}));
        EXPECT_EQ(QApplication::focusWidget(), actions) << press;
    }
    // Beside an action of another date it stays.
    click(actions, "ID11");
    clickControl(home->findChild<QWidget*>("vbtnA1"));
    EXPECT_EQ(dl::test::RowKeys(actions), QStringList({"ID12", "ID11", "ID13"}));
    EXPECT_EQ(QApplication::focusWidget(), actions);
    const struct {
        int tab;
        const char* form;
        const char* list;
        QStringList keys;
    } others[] = {{kTabProject, "frmProject", "lvAct", {"ID12", "ID11"}},
                  {kTabAction, "frmAction", "lvList", {"ID12", "ID11", "ID13"}},
                  {kTabWeek, "frmWeek", "lvWeek(3)", {"ID12", "ID11"}}};
    for (const auto& o : others) {
        showTab(o.tab);
        EXPECT_EQ(dl::test::RowKeys(list(o.form, o.list)), o.keys) << o.form;
    }
}

// Enter on a row of the home project list, with or without Shift or Ctrl,
// shows that very project in the project view.
TEST_F(HomeRules, EnterOnTheProjectListShowsThatProjectInTheProjectView)
{
    project(1, "이사");
    project(2, "청소");
    start();
    for (const auto& [mods, key] : {std::pair{Qt::KeyboardModifiers{}, "ID2"}, std::pair{Qt::KeyboardModifiers{Qt::ShiftModifier}, "ID1"},
                                    std::pair{Qt::KeyboardModifiers{Qt::ControlModifier}, "ID2"}}) {
        SCOPED_TRACE(key);
        showTab(kTabHome);
        QTreeWidget* projects = list("frmHome", "lvPrj");
        QTest::mouseClick(projects->viewport(), Qt::LeftButton, {}, rowCentre(projects, key));
        settle();
        ASSERT_EQ(QApplication::focusWidget(), projects);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, mods);
        settle();
        EXPECT_EQ(main->FrontView(), "frmProject");
        EXPECT_EQ(currentKey(list("frmProject", "lvPrj")), key);
    }
}

// An action moved to today from the home view, alone or with the walk of
// every past open action, shows today's date in the next-action view filled
// before, as soon as that view is in front.
TEST_F(HomeRules, MovesToTodayFromTheHomeListShowInTheNextActionView)
{
    action(41, "어제 할 일", day(-1));
    action(42, "그제 할 일", day(-2));
    start();
    for (int tab : {kTabAction, kTabHome})
        showTab(tab);
    QTreeWidget* actions = list("frmAction", "lvList");
    const auto shownDate = [actions](const char* key) {
        const QTreeWidgetItem* row = dl::FindRowByKey(actions, key);
        return row ? row->text(1) : QStringLiteral("<no row>");
    };
    ASSERT_EQ(shownDate("ID41"), "24-05-14");
    const std::pair<const char*, const char*> moves[] = {{"ID41", "mnuTNA_MoveToToday"}, {"ID42", "mnuTNA_AllMoveToToday"}};
    for (const auto& [key, entry] : moves) {
        SCOPED_TRACE(entry);
        showTab(kTabHome);
        ASSERT_TRUE(choose(menuOn(list("frmHome", "lvNA"), key), entry));
        showTab(kTabAction);
        EXPECT_EQ(shownDate(key), "24-05-15");
    }
}

// "Go" with no project in the panel goes nowhere.
TEST_F(HomeRules, GoWithoutAProjectInThePanelStaysHome)
{
    project(1, "이사");
    action(11, "견적 받기", day(0), 0, 17, 1);
    start();
    showTab(kTabHome);
    QWidget* home = main->findChild<QWidget*>("frmHome");
    ASSERT_TRUE(home);
    clickControl(home->findChild<QWidget*>("vbtnGo"));
    EXPECT_EQ(dl::CurView, dl::kViewHome);
    EXPECT_EQ(main->FrontView(), "frmHome");
}

// A day list that the user tabs into shows the project of its selected row
// in the project panel.
TEST_F(HomeRules, TabbingIntoADayListShowsTheProjectOfItsRow)
{
    project(4, "이사");
    project(5, "가구 사기");
    action(5, "전화하기", day(0), 1, 17, 5, 0, "14:00");
    action(6, "장보기", day(0), 0, 17, 4);
    start();
    showTab(kTabHome);
    QWidget* label = main->findChild<QWidget*>("frmHome")->findChild<QWidget*>("vlblPrj");
    ASSERT_TRUE(label);
    QTreeWidget* timed = list("frmHome", "lvTNA");
    QTreeWidget* actions = list("frmHome", "lvNA");
    QTest::mouseClick(actions->viewport(), Qt::LeftButton, {}, rowCentre(actions, "ID6"));
    QTest::mouseClick(timed->viewport(), Qt::LeftButton, {}, rowCentre(timed, "ID5"));
    settle();
    ASSERT_EQ(label->property("Text").toString(), "[진행중] 가구 사기");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), actions);
    EXPECT_EQ(label->property("Text").toString(), "[진행중] 이사");
}

// While private items are hidden, "연계된 연락처 조회..." of each home day
// list opens a private contact only after the password: refused, nothing
// more opens; given, the contact window opens.
TEST_F(HomeRules, APrivateContactOpensFromTheHomeListsOnlyAfterThePassword)
{
    execOnDataFile("UPDATE DBInfoTable SET PrivateChk = 1, DBPass = 'tiger' WHERE DBNo = 1");
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (2, '김비밀', '비밀 친구', 20, 1)");
    action(5, "전화하기", day(0), 1, 17, 0, 0, "14:00");
    action(6, "장보기", day(0));
    action(7, "답장 기다림", day(0), 0, 30);
    execOnDataFile("UPDATE TNextActionTable SET NaContLinkNo = 2");
    start();
    main->MenuEntry("mnuView_PrivateN")->trigger();
    settle();
    ASSERT_EQ(dl::PrivateView, 3);
    const struct {
        const char* list;
        const char* key;
        const char* entry;
    } cases[] = {{"lvTNA", "ID5", "mnuTTNA_Cont"}, {"lvNA", "ID6", "mnuTNA_Cont"}, {"lvWF", "ID7", "mnuTWF_Cont"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        showTab(kTabHome);
        QStringList opened;
        for (int i = 0; i < 2; ++i)
            dl::Windows::OnNextModal([&](QDialog* dlg) {
                opened << dlg->objectName();
                dlg->reject();
            });
        ASSERT_TRUE(choose(menuOn(list("frmHome", c.list), c.key), c.entry));
        dl::Windows::ClearModalAnswers();
        EXPECT_EQ(opened, QStringList{"frmCFMPass"});
    }
    showTab(kTabHome);
    QStringList opened;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        opened << dlg->objectName();
        auto* box = dlg->findChild<QLineEdit*>("txtPassword");
        ASSERT_TRUE(box);
        QTest::keyClicks(box, "tiger");
        QTest::keyClick(box, Qt::Key_Return);
    });
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        opened << dlg->objectName();
        dlg->reject();
    });
    ASSERT_TRUE(choose(menuOn(list("frmHome", "lvNA"), "ID6"), "mnuTNA_Cont"));
    dl::Windows::ClearModalAnswers();
    EXPECT_EQ(opened, QStringList({"frmCFMPass", "frmContPop"}));
}

// A collected item deleted in its own view leaves the home view up to date
// while that view is still in front: the inbox and someday/maybe counters
// count one less, the review list loses the item.
TEST_F(HomeRules, DeletionsInTheCollectionViewsReachTheHomeView)
{
    execOnDataFile("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate, IbPrivateChk) "
                   "VALUES (1, '영수증', '', 21, '2024-05-01', 0), (2, '명함', '', 21, '2024-05-02', 0)");
    execOnDataFile("INSERT INTO TFReviewTable (FrNo, FrTitle, FrMemo, FrCat, FrInputDate, FrReviewDate, FrPrivateChk) "
                   "VALUES (3, '보험 갱신', '', 21, '2024-05-01', ?1, 0)",
                   {day(0)});
    execOnDataFile("INSERT INTO TSmTable (SmNo, SmTitle, SmMemo, SmCat, SmInputDate, SmPrivateChk) "
                   "VALUES (4, '기타 배우기', '', 21, '2024-05-01', 0)");
    start();
    showTab(kTabHome);
    QWidget* home = main->findChild<QWidget*>("frmHome");
    ASSERT_TRUE(home);
    const auto counter = [home](const char* name) { return home->findChild<QWidget*>(name)->property("Text").toString(); };
    ASSERT_EQ(counter("vbtnIB"), "수집함 - 총 2 항목");
    ASSERT_EQ(counter("vbtnSM"), "언젠가/어쩌면 - 총 1 항목");
    ASSERT_EQ(dl::test::RowKeys(list("frmHome", "lvReview")), QStringList{"ID3"});
    const struct {
        int tab;
        const char* form;
        const char* key;
        std::function<void()> check;
    } cases[] = {
        {7, "frmInbox", "ID1", [&] { EXPECT_EQ(counter("vbtnIB"), "수집함 - 총 1 항목"); }},  // 7: the inbox tab
        {8, "frmSM", "ID4", [&] { EXPECT_EQ(counter("vbtnSM"), "언젠가/어쩌면 - 총 0 항목"); }},
        {kTabReview, "frmReview", "ID3",
         [&] { EXPECT_EQ(dl::test::RowKeys(list("frmHome", "lvReview")), QStringList()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        showTab(c.tab);
        QTreeWidget* lv = list(c.form, "lvList");
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, rowCentre(lv, c.key));
        settle();
        boxes->answer(dl::vbYes);
        QTest::keyClick(lv, Qt::Key_Delete);
        settle();
        ASSERT_EQ(dl::FindRowByKey(lv, c.key), nullptr);
        c.check();
    }
    showTab(kTabHome);
    EXPECT_EQ(counter("vbtnIB"), "수집함 - 총 1 항목");
    EXPECT_EQ(counter("vbtnSM"), "언젠가/어쩌면 - 총 0 항목");
    EXPECT_EQ(dl::test::RowKeys(list("frmHome", "lvReview")), QStringList());
}

// A context added in the category window opened from the home view's filter
// is in the filter once the window closes, and the filter keeps its choice.
TEST_F(HomeRules, AContextAddedInTheCategoryWindowJoinsTheFilter)
{
    start();
    showTab(kTabHome);
    auto* box = main->findChild<QWidget*>("frmHome")->findChild<QComboBox*>("cmbAt");
    ASSERT_TRUE(box);
    const int call = box->findText("@전화");
    box->setCurrentIndex(call);
    emit box->activated(call);
    settle();
    dl::Windows::OnNextModal([](QDialog* dlg) {
        auto* window = qobject_cast<dl::maint::CategoryWindow*>(dlg);
        ASSERT_TRUE(window);
        dl::Windows::OnNextModal([](QDialog* add) {
            QTest::keyClicks(static_cast<dl::maint::CatNewReName*>(add)->Text1, "@home");
            clickControl(static_cast<dl::maint::CatNewReName*>(add)->vbtn[0]);
        });
        clickControl(window->vbtn[1]);
        clickControl(window->vbtn[0]);
    });
    const int edit = box->findText("범주편집...");
    box->setCurrentIndex(edit);
    emit box->activated(edit);
    settle();
    EXPECT_GE(box->findText("@home"), 0);
    EXPECT_EQ(box->currentText(), "@전화");
}

// Saved preferences show in the home view at once: with the lunar date
// switched off, the chosen day's lunar line is empty.
TEST_F(HomeRules, SavedPreferencesShowInTheHomeViewAtOnce)
{
    start();
    showTab(kTabHome);
    auto* lunar = main->findChild<QWidget*>("frmHome")->findChild<QLabel*>("lblLun");
    ASSERT_TRUE(lunar);
    ASSERT_EQ(lunar->text(), "2024/04/08 (음력)");
    dl::Windows::OnNextModal([](QDialog* dlg) {
        auto* pref = qobject_cast<dl::maint::frmPref*>(dlg);
        ASSERT_TRUE(pref);
        clickControl(pref->vchkShowLun);
        clickControl(pref->vbtn[0]);
    });
    main->MenuEntry("mnuTool_Pref")->trigger();
    settle();
    EXPECT_EQ(lunar->text(), "");
}
