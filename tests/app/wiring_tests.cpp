// The whole program with every module of the build: each view loads, and
// every command and view procedure that one module asks another for is
// answered by some module.

#include "ShellFixture.h"

#include "RegisterModules.h"
#include "Clock.h"
#include "SharedState.h"
#include "Startup.h"
#include "UpdateLists.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmMain.h"
#include "ProjectsEdit.h"
#include "CategoryStore.h"
#include "RowKeys.h"
#include "VelCheckButton.h"
#include "VelLabel.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// Brings the program to the point just before its start and leaves dl::Main() to each test. A test
// can therefore put its own rows in the data file first and have them there when the views load.
// Every test asserts that Main() returned Running before it touches a window, because the lookups
// that follow have nothing to find otherwise.
class WholeProgramTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        copyTemplate();
        dl::RegisterAllModules();
        // Project 1 is the parent that both actions below link to through NaPrjLinkNo = 1.
        execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                       "PrjColor, PrjPrivateChk, PrjOrder) VALUES (1, '이사', '진행중', 21, '2026-12-01', "
                       "'2026-12-31', -1, 0, 1)");
        // Two open actions that differ in date and place: number 1 is dated today at place 9,
        // number 2 has no date and place 17. The date is bound as ?1 from dl::Today(), so the row
        // is due today on whatever day the test runs.
        execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                       "NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                       "(1, '견적 받기', 1, 21, 9, 0, 1, ?1, 0, 0, 1), (2, '짐 싸기', 1, 21, 17, 0, 0, '', 0, 0, 2)",
                       {dl::Today().toString("yyyy-MM-dd")});
        execOnDataFile("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate, IbPrivateChk) "
                       "VALUES (1, '영수증 정리', 21, '2026-12-01', 0)");
    }
};

} // namespace

TEST_F(WholeProgramTest, EveryViewLoadsAndEveryNameAskedForIsAnswered)
{
    ASSERT_EQ(dl::Main(), dl::StartResult::Running);
    // These are EXPECT checks inside loops, so one run reports every view, command, procedure and
    // list that is missing instead of stopping at the first.
    for (const QString& form : dl::ViewLoadOrder())
        EXPECT_TRUE(dl::FindViewFactory(form)) << form.toStdString();

    const char* const commands[] = {
        "ApplyIconMenu", "BackupOnExit", "frmCFMPass", "frmCFMPass_PrivateItem", "frmCalInfoPop_Open", "frmCat",
        "frmCat2_AP", "frmCat2_CT", "frmCat2_MO", "frmCat2_NA", "frmCat_SD", "frmContPop_Edit",
        "frmFindPrjCont_CONT", "frmFindPrjCont_PRJ", "mnuEdit_New_InBox", "mnuEdit_New_Action",
        "mnuEdit_New_Info", "mnuEdit_New_Prj", "mnuEdit_New_Memo", "mnuEdit_New_Cont", "mnuEdit_New_Review",
        "mnuEdit_New_SM", "mnuFile_DataInfo", "mnuFile_DBCompact", "mnuFile_DBBackup", "mnuFile_DBRestore",
        "mnuFile_ContInOut", "mnuFile_Quit", "mnuTool_SDay", "mnuTool_Cat", "mnuTool_Find", "mnuTool_Pref",
        "mnuHelp_Web", "mnuHelp_UpdateChk", "mnuHelp_About", "mnuView_Home", "mnuView_Week", "mnuView_Action",
        "mnuView_Prj", "mnuView_Cont", "mnuView_Memo", "mnuView_Journal", "mnuView_InBox", "mnuView_SM",
        "mnuView_Review", "mnuView_PrivateY", "mnuView_PrivateN",
    };
    // Commands are only looked up here, not run, so entries such as "mnuFile_Quit" or
    // "mnuFile_DBRestore" have no effect on the test.
    for (const char* c : commands)
        EXPECT_TRUE(dl::HasCommand(c)) << c;

    const std::pair<const char*, const char*> procs[] = {
        {"frmAction", "SetActionDetail"}, {"frmAction", "SetActionList"},      {"frmCont", "SetContDetail"},
        {"frmCont", "SetContHistory"},    {"frmCont", "SetContList"},          {"frmHome", "DaySelectFromOutside"},
        {"frmHome", "SetInboxList"},      {"frmHome", "SetNextAction"},        {"frmHome", "SetPrjList"},
        {"frmHome", "SetReview"},         {"frmHome", "SetSMList"},            {"frmHome", "SetTimedNextAction"},
        {"frmHome", "SetWaitingFor"},     {"frmHome", "SetLinkedPrjList"},     {"frmJournal", "DjSelectFromOutside"},
        {"frmJournal", "SetActList"},     {"frmProject", "SetActionDetail"},
        {"frmProject", "SetActionList"},  {"frmProject", "SetPrjDetail"},      {"frmProject", "SetPrjList"},
        {"frmReview", "ReviewSelectFromOutside"}, {"frmWeek", "SetAllWeekGrid"}, {"frmWeek", "SetLinkedPrjList"},
    };
    // A procedure is keyed by view and name together. "SetActionList" is therefore asked for
    // twice, once for frmAction and once for frmProject, and an answer from one does not cover the
    // other.
    for (const auto& [form, proc] : procs)
        EXPECT_TRUE(dl::HasViewProc(form, proc)) << form << "." << proc;

    // Lists are found by control name. A control that belongs to an array carries its index in the
    // name, as in "lvWeek(0)" and "lvWeek(7)".
    const std::pair<const char*, const char*> lists[] = {
        {"frmHome", "lvTNA"},   {"frmHome", "lvNA"},       {"frmHome", "lvWF"},     {"frmHome", "lvActByPrj"},
        {"frmWeek", "lvWeek(0)"}, {"frmWeek", "lvWeek(7)"}, {"frmWeek", "lvPrj"},  {"frmAction", "lvList"},
        {"frmProject", "lvAct"}, {"frmProject", "lvPrj"},  {"frmCont", "lvContH"}, {"frmInbox", "lvList"},
        {"frmSM", "lvList"},    {"frmReview", "lvList"},   {"frmJournal", "lvAct"},
    };
    for (const auto& [form, list] : lists)
        EXPECT_TRUE(dl::ViewList(form, list)) << form << "/" << list;
}

TEST_F(WholeProgramTest, EveryTabShowsItsViewAndTheListsFillFromTheDataFile)
{
    ASSERT_EQ(dl::Main(), dl::StartResult::Running);
    auto* tabs = dl::frmMain::Instance()->findChild<QTabBar*>();
    ASSERT_TRUE(tabs);
    // The loop below indexes expected[] by tab position, so a bar with another number of tabs has
    // to stop the test here.
    ASSERT_EQ(tabs->count(), 10);
    // The order of this array is the order of the tabs: tab 0 must show the home view, tab 9 the
    // review view. Moving a tab means moving its entry here too.
    const int expected[] = {dl::kViewHome,   dl::kViewWeek,    dl::kViewAction, dl::kViewProject, dl::kViewContact,
                            dl::kViewMemo,   dl::kViewJournal, dl::kViewInbox,  dl::kViewSomeday, dl::kViewReview};
    for (int i = 0; i < 10; ++i) {
        // QTabBar emits no change when the index is already current. If the program starts on tab
        // 0, the first round checks the view shown at the start, and the later rounds check real
        // switches.
        tabs->setCurrentIndex(i);
        settle();
        EXPECT_EQ(dl::CurView, expected[i]) << "tab " << i;
    }
    dl::RefreshAllViews();
    settle();
    // Both actions from SetUp() are expected, the dated one and the undated one, so the list must
    // start without a filter that hides either.
    EXPECT_EQ(dl::ViewList("frmAction", "lvList")->topLevelItemCount(), 2);
    EXPECT_EQ(dl::ViewList("frmInbox", "lvList")->topLevelItemCount(), 1);
    // The home view has two lists that may take an action, so the counts are added: one row in
    // either of them is enough.
    EXPECT_GE(dl::ViewList("frmHome", "lvNA")->topLevelItemCount() + dl::ViewList("frmHome", "lvTNA")->topLevelItemCount(), 1);
}

TEST_F(WholeProgramTest, WeekDayShownInTheHomeViewThroughGoToDay)
{
    ASSERT_EQ(dl::Main(), dl::StartResult::Running);
    dl::RunCommand("mnuView_Week");
    settle();
    ASSERT_EQ(dl::CurView, dl::kViewWeek);
    // The click goes to the viewport, since that is the widget of an item view that receives mouse
    // events. The point (5, 5) lies near the corner, so the day is chosen whether or not the list
    // has rows.
    QTreeWidget* day = dl::ViewList("frmWeek", "lvWeek(2)");
    ASSERT_TRUE(day);
    QTest::mouseClick(day->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    settle();
    const QString chosen = dl::ViewText("frmWeek", "lblSelDate");
    // An empty text has to stop the test, or the comparison at the end could pass with two blank
    // labels.
    ASSERT_FALSE(chosen.isEmpty());
    QAction* goTo = nullptr;
    // The action is searched by object name, first below the main window. A popup menu without a
    // parent there is not reached that way, so the second search goes through all widgets of the
    // application.
    for (QAction* a : dl::frmMain::Instance()->findChildren<QAction*>("mnuWeek2Pop_GotoDay"))
        goTo = a;
    if (!goTo)
        for (QWidget* w : QApplication::allWidgets())
            if (auto* a = w->findChild<QAction*>("mnuWeek2Pop_GotoDay"))
                goTo = a;
    ASSERT_TRUE(goTo);
    // Triggering the action directly runs its handler without opening the popup menu, which would
    // wait for a choice.
    goTo->trigger();
    settle();
    EXPECT_EQ(dl::CurView, dl::kViewHome);
    EXPECT_EQ(dl::ViewText("frmHome", "SelDate"), chosen);
}

TEST_F(WholeProgramTest, EveryCategoryFilterGoesBackWhenTheCategoryWindowIsClosedByItsTitleBar)
{
    // Gives the contact list a row to load, as SetUp() adds no contact. It has to be in the data
    // file before dl::Main() runs.
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '김철수', '철수', 20, 0)");
    ASSERT_EQ(dl::Main(), dl::StartResult::Running);
    struct Case {
        const char* form;
        const char* combo;
        const char* list;  // a list that the filter fills; nullptr: none checked
        const char* kind;  // the caption of the kind the window opens on
    };
    const char* general = "기본 범주관리";
    const char* contexts = "다음행동 @실행환경 범주관리";
    const Case cases[] = {
        {"frmCont", "cmbCat", "lvList", "연락처 범주관리"}, {"frmInbox", "cmbCat", "lvList", general},
        {"frmSM", "cmbCat", nullptr, general},              {"frmReview", "cmbCat", nullptr, general},
        {"frmMemo", "cmbCat", nullptr, "메모장 범주관리"}, {"frmAction", "cmbCat", "lvList", general},
        {"frmAction", "cmbAt", "lvList", contexts},        {"frmProject", "cmbCat", nullptr, general},
        {"frmWeek", "cmbCat", nullptr, general},           {"frmHome", "cmbAt", nullptr, contexts},
    };
    // The views are found by name and no tab is switched, so the filters are also worked in views
    // that stand behind another tab. Each round has three steps: choose a filter, open the
    // category window through the edit entry and close it, then compare with the state before.
    for (const Case& c : cases) {
        QWidget* view = dl::Windows::Find(c.form);
        ASSERT_TRUE(view) << c.form;
        auto* box = view->findChild<QComboBox*>(c.combo);
        ASSERT_TRUE(box) << c.form << "/" << c.combo;
        const int edit = box->findText("범주편집...");
        ASSERT_GE(edit, 0) << c.form << "/" << c.combo;
        // The user's filter: "범주없음" where the box has it, else the first context.
        const int chosen = box->findText("범주없음") >= 0 ? box->findText("범주없음") : 1;
        // Where the box lacks "범주없음" the choice falls back to index 1. That must not be the edit
        // entry, or this step would already open the window.
        ASSERT_NE(box->itemText(chosen), "범주편집...") << c.form << "/" << c.combo;
        box->setCurrentIndex(chosen);
        // Setting the index from code does not emit activated(), which Qt sends only for a user's
        // choice. The test emits it so that the view reacts as it does to the mouse.
        emit box->activated(chosen);
        settle();
        const QString before = box->currentText();
        QTreeWidget* list = c.list ? dl::ViewList(c.form, c.list) : nullptr;
        const int rows = list ? list->topLevelItemCount() : 0;

        QString opened;
        // The handler has to be in place before the edit entry is activated, because the modal
        // window opens during that call. If no window opens, opened stays empty and the caption
        // check below fails.
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            opened = dlg->objectName() + ":" + dlg->windowTitle();
            dlg->close();  // the title bar's close button
        });
        box->setCurrentIndex(edit);
        emit box->activated(edit);
        settle();
        // Window name and caption are checked as one string, for example "frmCat2:메모장 범주관리" for
        // the memo view, so a window opened on the wrong kind of category fails too.
        EXPECT_EQ(opened, QStringLiteral("frmCat2:") + QString::fromUtf8(c.kind)) << c.form << "/" << c.combo;
        // Without the step back the box would still read "범주편집...", which is an entry to open a
        // window and no filter.
        EXPECT_EQ(box->currentText(), before) << c.form << "/" << c.combo;
        if (list) {
            EXPECT_EQ(list->topLevelItemCount(), rows) << c.form << "/" << c.combo;
        }
    }
}

// The category window opened from the Tools menu and closed: the home view's
// and the next-action view's context filters keep the context chosen; a
// context renamed there leaves the filters on "모두", and the lists show
// every context's actions again.
TEST_F(WholeProgramTest, TheContextFiltersFollowTheToolsMenusCategoryWindow)
{
    const QString today = dl::Today().toString("yyyy-MM-dd");
    // Both actions are dated today and have no project, so place is what tells them apart: 101 has
    // place 9, 102 has place 17. The numbers keep clear of actions 1 and 2 from SetUp().
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(101, '화분 물주기', 0, 0, 21, 9, 0, 1, ?1, 0, 0, 101), (102, '견적 받기', 0, 0, 21, 17, 0, 1, ?1, 0, 0, 102)",
                   {today});
    ASSERT_EQ(dl::Main(), dl::StartResult::Running);
    // These arrays are read in step: index 0 is the home view with its list and menu command,
    // index 1 the next-action view.
    const char* forms[] = {"frmHome", "frmAction"};
    const char* lists[] = {"lvNA", "lvList"};
    const char* shows[] = {"mnuView_Home", "mnuView_Action"};
    QComboBox* boxes[2] = {};
    for (int i = 0; i < 2; ++i) {
        dl::RunCommand(shows[i]);
        settle();
        QWidget* view = dl::Windows::Find(forms[i]);
        ASSERT_TRUE(view) << forms[i];
        boxes[i] = view->findChild<QComboBox*>("cmbAt");
        ASSERT_TRUE(boxes[i]) << forms[i];
        const int call = boxes[i]->findText("@전화");
        // Refuses a missing entry (-1) and also the first entry of the box.
        ASSERT_GT(call, 0);
        boxes[i]->setCurrentIndex(call);
        emit boxes[i]->activated(call);
        settle();
        const QStringList rows = dl::test::RowKeys(dl::ViewList(forms[i], lists[i]));
        // Shows that the filter works before the category window is opened: "@전화" stands for place
        // 9, so 101 stays and 102 goes. Without this the checks after the window would prove
        // nothing.
        ASSERT_TRUE(rows.contains("ID101") && !rows.contains("ID102")) << forms[i];
    }
    // The order of the two rounds matters. Closing without a change comes first, while both boxes
    // still stand on "@전화"; the round that renames leaves them on "모두".
    for (const char* renamed : {"", "@통화"}) {
        // An empty string means close only. Otherwise category 9, the one both filters stand on,
        // is renamed while the window is open, and the views have to notice after it closes.
        dl::Windows::OnNextModal([renamed](QDialog* dlg) {
            if (*renamed)
                dl::maint::RenameCategory(9, QString::fromUtf8(renamed));
            dlg->close();
        });
        dl::RunCommand("mnuTool_Cat");
        settle();
        EXPECT_EQ(dl::Windows::UnansweredModals(), 0);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(forms[i]);
            EXPECT_EQ(boxes[i]->currentText(), *renamed ? "모두" : "@전화");
            const QStringList rows = dl::test::RowKeys(dl::ViewList(forms[i], lists[i]));
            EXPECT_TRUE(rows.contains("ID101"));
            // Action 102 has place 17, so it is hidden while the filter holds and comes back once
            // the rename has reset the filter to "모두".
            EXPECT_EQ(rows.contains("ID102"), *renamed != 0);
        }
    }
}

// Left alone, the program checks the mouse nowhere: no control of any view,
// shown or behind another tab, runs its hover check while the mouse is away
// from the window, nor while it rests on a control, which stays hovered
// until the mouse leaves.
TEST_F(WholeProgramTest, AtRestNoControlChecksTheMouse)
{
    ASSERT_EQ(dl::Main(), dl::StartResult::Running);
    QWidget* main = dl::frmMain::Instance();
    // A point 40 pixels right of and below the window frame, so the cursor is over none of its
    // controls.
    const QPoint away = main->frameGeometry().bottomRight() + QPoint(40, 40);
    QCursor::setPos(away);
    settle();
    // Collects the names of controls whose hover check is running, so that a failure prints which
    // ones. findChildren() also returns hidden children, which brings in the controls behind the
    // other tabs.
    const auto running = [main] {
        QStringList names;
        for (const auto* c : main->findChildren<VelCheckButton*>())
            if (c->isHoverCheckRunning())
                names << c->objectName();
        for (const auto* l : main->findChildren<VelLabel*>())
            if (l->isHoverCheckRunning())
                names << l->objectName();
        return names;
    };
    auto* tabs = main->findChild<QTabBar*>();
    ASSERT_TRUE(tabs);
    VelCheckButton* rest = nullptr;
    for (int i = 0; i < tabs->count(); ++i) {
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
        QCursor::setPos(away);
        settle();
        EXPECT_EQ(running(), QStringList()) << "tab " << i;
        for (auto* c : main->findChildren<VelCheckButton*>())
            if (!rest && c->isVisible() && c->isEnabled())
                rest = c;
        // Stops on the first tab that shows an enabled check button. That tab has to stay in
        // front, because the cursor is moved onto this button below.
        if (rest)
            break;
    }
    ASSERT_TRUE(rest) << "a view shows a check button";
    // An empty result from running() says something only if there are controls to ask, so at least
    // ten must exist.
    EXPECT_GE(main->findChildren<VelCheckButton*>().size() + main->findChildren<VelLabel*>().size(), 10U);

    QCursor::setPos(rest->mapToGlobal(rest->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([rest] { return rest->isHovered(); }, 2000));
    // The mouse resting on it, its check too ends; the hover stays.
    EXPECT_TRUE(QTest::qWaitFor([&] { return running().isEmpty(); }, 2000)) << running().join(' ').toStdString();
    // The button must still count as hovered after its check has ended; stopping the check must
    // not clear the state.
    EXPECT_TRUE(rest->isHovered());
    QCursor::setPos(away);
    // No check is running at this point, so the button has to learn by other means that the mouse
    // has left.
    ASSERT_TRUE(QTest::qWaitFor([rest] { return !rest->isHovered(); }, 2000));
    EXPECT_EQ(running(), QStringList());
}
