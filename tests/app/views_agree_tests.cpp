// The whole program as a user drives it: what one view does shows in the
// others, and the keys of a view work whichever of its controls has the focus.

#include "UserDriving.h"

#include "Clock.h"
#include "DataFile.h"
#include "ListRows.h"
#include "Maintenance.h"
#include "MsgBox.h"
#include "ProjectsEdit.h"
#include "Password.h"
#include "RegisterModules.h"
#include "RowKeys.h"
#include "SharedState.h"
#include "Startup.h"
#include "UpdateLists.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "db/Database.h"
#include "frmActionPop.h"
#include "frmMain.h"
#include "frmPref.h"
#include "frmProjectPop.h"

#include "VelTextBox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Seeds one project with two linked actions, action 1 dated today and action 2 undated, so that
// the same records turn up in the lists of several views at once. Each test may add rows of its
// own with execOnDataFile, calls start(), switches views with show(), clicks rows by key, and then
// reads lists and labels, often those of a view no longer in front. Answers to boxes and modal
// windows are set up before the click or command that brings them up. Row keys are "ID" plus the
// record number whatever the table, so equal numbers in different tables give equal keys.
class ViewsAgree : public drive::WholeProgram {
protected:
    void SetUp() override
    {
        // The base class goes first, then the rows. start() is left to the tests, so a test can
        // still add rows that the program finds when it loads its views.
        WholeProgram::SetUp();
        execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                       "PrjColor, PrjPrivateChk, PrjOrder) VALUES (1, '이사', '진행중', 21, '2026-12-01', "
                       "'2026-12-31', -1, 0, 1)");
        // ?1 is bound to today. Action 2 has an empty date and NaDatedChk 0, which puts it in the
        // week view's undated list instead of under a day. Both link to project 1, hence the 2
        // rows the tests expect in a panel showing that project.
        execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                       "NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                       "(1, '견적 받기', 1, 21, 17, 0, 1, ?1, 0, 0, 1), (2, '짐 싸기', 1, 21, 17, 0, 0, '', 0, 0, 2)",
                       {today});
    }

    // The project labels and panels carry the number of the project they show in this property, as
    // text: "1" for project 1, "0" for none. A missing property gives an empty string, which
    // matches neither.
    static QString tag(const QObject* o) { return o->property("Tag").toString(); }
    // The week view's day list that holds the row.
    static QTreeWidget* weekListHolding(const QString& key)
    {
        // Lists 0 to 6 are the days, Sunday first, and 7 holds the undated actions, so "ID2" of
        // the fixture is found at i = 7. The first list with the key wins. Call this again after a
        // save, since the row may sit in another list by then.
        for (int i = 0; i <= 7; ++i) {
            QTreeWidget* lv = dl::ViewList("frmWeek", QStringLiteral("lvWeek(%1)").arg(i));
            if (dl::FindRowByKey(lv, key))
                return lv;
        }
        return nullptr;
    }
    // Right-clicks the list and reads whether the menu entry is enabled; the
    // menu is closed again.
    static bool entryEnabledOnRightClick(QTreeWidget* lv, const char* form, const char* entry)
    {
        // The point is near the top left corner of the viewport: on the first row if the list has
        // one, on bare background if it is empty.
        QTest::mouseClick(lv->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        settle();
        // False covers both a disabled action and a name the view does not have, so the entry must
        // be given exactly as the action's object name. The state is read while the menu is still
        // open.
        auto* action = view(form)->findChild<QAction*>(QString::fromLatin1(entry));
        const bool enabled = action && action->isEnabled();
        // A loop, because closing one popup can leave another active, such as the menu a submenu
        // was opened from.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        settle();
        return enabled;
    }
};

} // namespace

// The panels must forget the project's number, not merely lose their rows. Project 1 is deleted
// and a new project 1 with one action takes its place: a panel whose Tag still said 1 would list
// action 3 after the refresh, while one set back to 0 stays empty.
TEST_F(ViewsAgree, DeletingTheProjectShownInBothPanelsEmptiesThemForGood)
{
    start();
    show("mnuView_Home");
    // Choosing an action loads its project into the panel beside the list, so the Tag becomes 1
    // and the panel lists actions 1 and 2. Without this state first, the empty panels checked at
    // the end would prove nothing.
    clickRow(dl::ViewList("frmHome", "lvNA"), "ID1");
    QWidget* homeLabel = view("frmHome")->findChild<QWidget*>("vlblPrj");
    QTreeWidget* homePanel = dl::ViewList("frmHome", "lvActByPrj");
    ASSERT_EQ(tag(homeLabel), "1");
    ASSERT_EQ(homePanel->topLevelItemCount(), 2);

    show("mnuView_Week");
    QTreeWidget* day = weekListHolding("ID1");
    ASSERT_TRUE(day);
    clickRow(day, "ID1");
    QWidget* weekLabel = view("frmWeek")->findChild<QWidget*>("vlblPrj");
    QTreeWidget* weekPanel = dl::ViewList("frmWeek", "lvPrj");
    ASSERT_EQ(tag(weekLabel), "1");
    ASSERT_EQ(weekPanel->topLevelItemCount(), 2);

    show("mnuView_Prj");
    clickRow(dl::ViewList("frmProject", "lvPrj"), "ID1");
    // The answer has to be there before the click, because the question comes up while the click
    // is still being handled.
    boxes->answer(dl::vbYes);
    clickControl(view("frmProject")->findChild<QWidget*>("VelButton3"));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "해당 항목을 삭제하시겠습니까? 연계된 다음행동도 모두 삭제됩니다. ");

    // A new project takes the freed number; the panels still show nothing.
    dl::DB().Execute("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                     "PrjColor, PrjPrivateChk, PrjOrder) VALUES (1, '새 일', '진행중', 21, ?1, ?1, -1, 0, 1)",
                     {today});
    // Linked to the reused number 1 and dated today, so it would be visible in any panel that
    // still looked for project 1.
    dl::DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                     "NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                     "(3, '새 일의 행동', 1, 21, 17, 0, 1, ?1, 0, 0, 3)",
                     {today});
    // The two rows were written straight to the database, past the views, so the views have to be
    // told to read it again.
    dl::RefreshAllViews();
    settle();
    EXPECT_EQ(tag(homeLabel), "0");
    EXPECT_EQ(tag(homePanel), "0");
    EXPECT_EQ(homePanel->topLevelItemCount(), 0);
    EXPECT_EQ(tag(weekLabel), "0");
    EXPECT_EQ(tag(weekPanel), "0");
    EXPECT_EQ(weekPanel->topLevelItemCount(), 0);

    show("mnuView_Home");
    // With no project shown there is nothing to add an action to, so the entry that adds one to
    // the panel's project must be off.
    EXPECT_FALSE(entryEnabledOnRightClick(homePanel, "frmHome", "mnuTPrjDetail_AddAct"));
    show("mnuView_Week");
    EXPECT_FALSE(entryEnabledOnRightClick(weekPanel, "frmWeek", "mnuWPrjDetail_AddAct"));
}

// Deleting a project leaves the home view's panel that shows another project
// as it was, and the home view's project list loses the deleted one at once.
TEST_F(ViewsAgree, DeletingAProjectLeavesAPanelShowingAnotherProjectAsItWas)
{
    execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                   "PrjColor, PrjPrivateChk, PrjOrder) VALUES (2, '정리', '진행중', 21, '2026-12-01', "
                   "'2026-12-31', -1, 0, 2)");
    // Project 2 gets a single action where project 1 has two, so the panel's row count also tells
    // which project it shows: 1 row here, 2 if it slipped to the other.
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                   "NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(3, '버리기', 2, 21, 17, 0, 1, ?1, 0, 0, 3)",
                   {today});
    start();
    show("mnuView_Home");
    QTreeWidget* homeProjects = dl::ViewList("frmHome", "lvPrj");
    ASSERT_TRUE(dl::FindRowByKey(homeProjects, "ID1"));
    clickRow(dl::ViewList("frmHome", "lvNA"), "ID3");
    QWidget* homeLabel = view("frmHome")->findChild<QWidget*>("vlblPrj");
    QTreeWidget* homePanel = dl::ViewList("frmHome", "lvActByPrj");
    ASSERT_EQ(tag(homeLabel), "2");
    ASSERT_EQ(homePanel->topLevelItemCount(), 1);

    show("mnuView_Prj");
    clickRow(dl::ViewList("frmProject", "lvPrj"), "ID1");
    boxes->answer(dl::vbYes);
    clickControl(view("frmProject")->findChild<QWidget*>("VelButton3"));
    ASSERT_EQ(boxes->count(), 1);
    // Read before any refresh, so it is the deletion itself that took the row out of the home
    // view's list.
    EXPECT_FALSE(dl::FindRowByKey(homeProjects, "ID1"));
    EXPECT_TRUE(dl::FindRowByKey(homeProjects, "ID2"));
    EXPECT_EQ(tag(homeLabel), "2");
    EXPECT_EQ(homePanel->topLevelItemCount(), 1);
    // The panel must also survive a full rebuild, which reads project 2's actions from the
    // database again.
    dl::RefreshAllViews();
    settle();
    EXPECT_EQ(homePanel->topLevelItemCount(), 1);
}

// Clicks action 1 in the view's list, then "Go" of its project panel: the
// project view shows project 1 and keeps it through its next rebuild.
static void goToTheShownProject(const char* command, const char* form, QTreeWidget* (*listOfAction1)())
{
    dl::RunCommand(QString::fromLatin1(command));
    settle();
    // The list is asked for only now, after the command, because in the week view it depends on
    // which day's list holds the row. The parameter is a plain function pointer, so only lambdas
    // without captures fit. A failed ASSERT leaves this function alone; the calling test goes on,
    // and its SCOPED_TRACE names the view concerned.
    QTreeWidget* list = listOfAction1();
    ASSERT_TRUE(list);
    QTreeWidgetItem* row = dl::FindRowByKey(list, "ID1");
    ASSERT_TRUE(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(row).center());
    settle();
    QWidget* go = dl::frmMain::Instance()->findChild<QWidget*>(QString::fromLatin1(form))->findChild<QWidget*>("vbtnGo");
    QTest::mouseClick(go, Qt::LeftButton, Qt::NoModifier, go->rect().center());
    settle();
    EXPECT_EQ(dl::CurView, dl::kViewProject);
    QTreeWidget* projects = dl::ViewList("frmProject", "lvPrj");
    ASSERT_TRUE(projects->currentItem());
    ASSERT_EQ(dl::RowKey(projects->currentItem()), "ID1");
    // Runs the project view's own list rebuild. The current item is fetched again afterwards,
    // since a pointer taken before a rebuild may refer to a row that is gone.
    dl::CallViewProc("frmProject", "SetPrjList");
    ASSERT_TRUE(projects->currentItem());
    EXPECT_EQ(dl::RowKey(projects->currentItem()), "ID1");
}

// Two different starting points are tried. In the first, project 1 has to hold its place against
// project 2, whose PrjOrder 0 puts it ahead of 1. In the second, the project view has been told to
// keep project 2, and "Go" has to replace that with project 1.
TEST_F(ViewsAgree, GoFromAProjectPanelKeepsTheProjectSelectedThroughTheProjectViewsRebuilds)
{
    // Project 2 sorts first, so a rebuild that forgets the project selects it.
    execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                   "PrjColor, PrjPrivateChk, PrjOrder) VALUES (2, '가구', '진행중', 21, '2026-12-01', "
                   "'2026-12-31', -1, 0, 0)");
    start();
    {
        SCOPED_TRACE("home view");
        goToTheShownProject("mnuView_Home", "frmHome", [] { return dl::ViewList("frmHome", "lvNA"); });
    }
    // Saving project 2 in its window makes it the project view's kept project.
    dl::SetViewNumber("frmProject", "IngPrjNo", 2);
    {
        SCOPED_TRACE("week view");
        goToTheShownProject("mnuView_Week", "frmWeek", [] { return weekListHolding("ID1"); });
    }
}

// Walks nine views and presses F10 on each control that could hold the focus, since a control that
// handles keys itself might swallow the key before the window sees it. The failure message gives
// the form, class and object name of the control at fault.
TEST_F(ViewsAgree, F10ShowsTheReviewViewWhateverControlOfAViewHasTheFocus)
{
    start();
    const std::pair<const char*, const char*> views[] = {
        {"mnuView_Home", "frmHome"},       {"mnuView_Week", "frmWeek"},  {"mnuView_Action", "frmAction"},
        {"mnuView_Prj", "frmProject"},     {"mnuView_Cont", "frmCont"},  {"mnuView_Memo", "frmMemo"},
        {"mnuView_Journal", "frmJournal"}, {"mnuView_InBox", "frmInbox"}, {"mnuView_SM", "frmSM"},
    };
    for (const auto& [command, form] : views) {
        show(command);
        QWidget* v = view(form);
        ASSERT_TRUE(v) << form;
        int tried = 0;
        for (QWidget* w : v->findChildren<QWidget*>()) {
            // Controls that are hidden, disabled or refuse the focus are passed over: a user could
            // not have the focus there.
            if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
                continue;
            // The previous round ended in the review view, so the view under test has to come back
            // to the front before each key. Otherwise CurView would already have the expected
            // value and the key would go untested.
            show(command);
            w->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(w, Qt::Key_F10);
            settle();
            ++tried;
            EXPECT_EQ(dl::CurView, dl::kViewReview)
                << form << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
        // Guards against a view that passes only because each of its controls was skipped.
        EXPECT_GT(tried, 0) << form;
    }
}

TEST_F(ViewsAgree, ActionTurnedIntoAProjectFromTheWeekViewStaysSelected)
{
    // NaPrjLinkNo 0 means no project. The link becomes 2 once the action is turned into a project,
    // because project 1 of the fixture already exists.
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                   "NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(3, '서류 준비', 0, 21, 17, 0, 1, ?1, 0, 0, 3)",
                   {today});
    start();
    show("mnuView_Week");
    QTreeWidget* day = weekListHolding("ID3");
    ASSERT_TRUE(day);
    // The right-click both picks the row and opens the menu, which settles whether the entry is
    // enabled. The menu is then closed and the action triggered directly.
    clickRow(day, "ID3", Qt::RightButton);
    auto* toProject = view("frmWeek")->findChild<QAction*>("mnuWeek_ActToPrj");
    ASSERT_TRUE(toProject);
    ASSERT_TRUE(toProject->isEnabled());
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // An ASSERT inside the handler returns from the handler only, not from the test. The flag
    // stays false in that case, or if no window opened, and the check after the trigger then stops
    // the test.
    bool saved = false;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<dl::frmProjectPop*>(dlg);
        ASSERT_TRUE(pop);
        EXPECT_EQ(pop->txtTitle->text(), "서류 준비");
        boxes->answer(dl::vbNo);  // not to the project view
        clickControl(pop->vbtn[2]);
        saved = true;
    });
    toProject->trigger();
    settle();
    ASSERT_TRUE(saved);
    EXPECT_EQ(dl::DB().OpenRecordset("SELECT NaPrjLinkNo FROM TNextActionTable WHERE NaNo = 3").Long("NaPrjLinkNo"), 2);
    EXPECT_EQ(dl::CurView, dl::kViewWeek);
    // Looked up afresh, because the save may have rebuilt the day lists. The row must be both the
    // current one and selected; in a tree widget these are separate states.
    day = weekListHolding("ID3");
    ASSERT_TRUE(day);
    EXPECT_EQ(currentKey(day), "ID3");
    EXPECT_TRUE(dl::FindRowByKey(day, "ID3")->isSelected());
}

// An action saved in its window is selected again in the list of the view in
// front, whichever view that is: a new one, which the list's own rebuild
// does not select, one opened from a list that rebuilds with no row
// selected, and one moved to another day of the week.
TEST_F(ViewsAgree, AnActionSavedInItsWindowIsSelectedAgainInTheListOfTheViewInFront)
{
    // Contact 1 with two linked actions of today (they are the journal's day
    // too); project 2, whose number a wrong list would find.
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '김철수', '철수', 20, 0)");
    execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                   "PrjColor, PrjPrivateChk, PrjOrder) VALUES (3, '가구', '진행중', 21, '2026-12-01', "
                   "'2026-12-31', -1, 0, 3)");
    // Actions 4 and 5 join 1 and 2, so the highest number is 5 and the next new action gets 6.
    // Neither has a project; both hang on contact 1, which gives the contacts view two rows to
    // tell apart.
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(4, '계약서 보내기', 0, 1, 21, 17, 0, 1, ?1, 0, 0, 4), (5, '전화 드리기', 0, 1, 21, 9, 0, 1, ?1, 0, 0, 5)",
                   {today});
    start();
    // Opens the action of the row by a double-click, or a new one from the
    // Edit menu, and saves it as it stands; the number saved.
    const auto saveFrom = [this](QTreeWidget* lv, const QString& key) {
        // Set by the handler through a reference, so the window has to open and close before this
        // lambda returns. It is a mark that the save button was reached, not the record's number.
        qint32 saved = 0;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* pop = qobject_cast<dl::frmActionPop*>(dlg);
            ASSERT_TRUE(pop);
            // Only a new action comes up without a subject and needs one typed in. An existing
            // action is saved just as it was loaded.
            if (pop->vtxtSubject->Text().isEmpty())
                pop->vtxtSubject->SetText("우체국 가기");
            clickControl(pop->vbtn[0]);
            saved = 1;
        });
        if (lv) {
            QTreeWidgetItem* row = dl::FindRowByKey(lv, key);
            EXPECT_TRUE(row) << key.toStdString();
            // A lambda that returns a value cannot use ASSERT, which returns nothing, so the
            // missing row is reported with EXPECT and left by hand.
            if (!row)
                return qint32(0);
            clickRow(lv, key);
            QTest::mouseDClick(lv->viewport(), Qt::LeftButton, Qt::NoModifier, lv->visualItemRect(row).center());
        } else {
            show("mnuEdit_New_Action");
        }
        settle();
        EXPECT_EQ(saved, 1);
        // The highest number in the table is the saved action's only when the action is new. For
        // an existing one, say action 4 while 6 exists, it gives 6, so callers that open a row do
        // not use the result.
        return saved ? static_cast<qint32>(
                           dl::DB().OpenRecordset("SELECT MAX(NaNo) AS n FROM TNextActionTable").Long("n"))
                     : 0;
    };
    {
        SCOPED_TRACE("project view, a new action of the selected project");
        show("mnuView_Prj");
        clickRow(dl::ViewList("frmProject", "lvPrj"), "ID1");
        QTreeWidget* lv = dl::ViewList("frmProject", "lvAct");
        clickRow(lv, "ID1");
        const qint32 n = saveFrom(nullptr, {});
        ASSERT_EQ(n, 6);
        EXPECT_EQ(currentKey(lv), "ID6");
        EXPECT_EQ(currentKey(dl::ViewList("frmProject", "lvPrj")), "ID1");
    }
    {
        SCOPED_TRACE("contacts view, a linked action");
        show("mnuView_Cont");
        clickRow(dl::ViewList("frmCont", "lvList"), "ID1");
        QTreeWidget* lv = dl::ViewList("frmCont", "lvContH");
        ASSERT_EQ(lv->topLevelItemCount(), 2);
        // The second row is taken by position, whatever the sort order. A rebuild that simply fell
        // back to the first row would give a different key and be noticed.
        const QString second = dl::RowKey(lv->topLevelItem(1));
        saveFrom(lv, second);
        EXPECT_EQ(currentKey(lv), second);
    }
    {
        // Moved to another day of the week, the action is found in that
        // day's list before the project panel's: that day becomes the
        // selected one.
        SCOPED_TRACE("week view, an action moved to another day");
        show("mnuView_Week");
        dl::frmMain* main = dl::frmMain::Instance();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        const QDate now = QDate::fromString(today, "yyyy-MM-dd");
        const int weekday = now.dayOfWeek() % 7;  // 0 Sunday
        // Picks a day that is never today yet lies in the same Sunday-to-Saturday week. Wednesday
        // (3) moves one day on to Thursday; each other day moves to Wednesday: Sunday (0) by +3,
        // Friday (5) by -2. A day outside the week would leave the action in none of the day lists
        // on show.
        const QDate other = now.addDays(weekday == 3 ? 1 : 3 - weekday);
        QTreeWidget* day = weekListHolding("ID1");
        ASSERT_TRUE(day);
        clickRow(day, "ID1");
        // The project panel must list action 1 as well, so that there really are two places where
        // the saved action could be found.
        ASSERT_TRUE(dl::FindRowByKey(dl::ViewList("frmWeek", "lvPrj"), "ID1"));
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* pop = qobject_cast<dl::frmActionPop*>(dlg);
            ASSERT_TRUE(pop);
            pop->DTPicker1->setDate(other);
            clickControl(pop->vbtn[0]);
        });
        QTest::mouseDClick(day->viewport(), Qt::LeftButton, Qt::NoModifier,
                           day->visualItemRect(dl::FindRowByKey(day, "ID1")).center());
        settle();
        ASSERT_EQ(dl::DB().OpenRecordset("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = 1").Text("NaStartDueDate"),
                  other.toString("yyyy-MM-dd"));
        QTreeWidget* moved = weekListHolding("ID1");
        ASSERT_TRUE(moved);
        EXPECT_EQ(currentKey(moved), "ID1");
        // The selected date has to follow the action: selecting the row alone would leave the view
        // on the old day.
        EXPECT_EQ(dl::ViewText("frmWeek", "lblSelDate"), other.toString("yyyy-MM-dd"));
    }
    {
        SCOPED_TRACE("journal, an action of the day");
        show("mnuView_Journal");
        QTreeWidget* lv = dl::ViewList("frmJournal", "lvAct");
        ASSERT_GE(lv->topLevelItemCount(), 2);
        // The last row, for the same reason as the second one in the contacts view. At least two
        // rows are needed for it to differ from the first.
        const QString last = dl::RowKey(lv->topLevelItem(lv->topLevelItemCount() - 1));
        saveFrom(lv, last);
        EXPECT_EQ(currentKey(lv), last);
    }
}

// A new action's number must not be looked up in a list of other records. The fixture has actions
// 1 and 2, so the new one becomes 3, and inbox item 3 has the same key "ID3". Item 1 is chosen
// beforehand, so a wrong match would move the selection visibly.
TEST_F(ViewsAgree, SavingAnActionWithACollectionViewInFrontSelectsNothingThere)
{
    // Inbox item 3 carries the number the new action will get.
    execOnDataFile("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate, IbPrivateChk) "
                   "VALUES (1, '영수증 정리', 21, '2026-12-01', 0), (3, '택배 반품', 21, '2026-12-02', 0)");
    start();
    show("mnuView_InBox");
    QTreeWidget* inbox = dl::ViewList("frmInbox", "lvList");
    clickRow(inbox, "ID1");
    ASSERT_EQ(currentKey(inbox), "ID1");
    bool saved = false;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<dl::frmActionPop*>(dlg);
        ASSERT_TRUE(pop);
        pop->vtxtSubject->SetText("우체국 가기");
        pop->vbtn_Click(0);
        saved = true;
    });
    show("mnuEdit_New_Action");
    ASSERT_TRUE(saved);
    // Confirms that the numbers do collide. If the new action had got another number, the checks
    // below would hold without showing anything.
    ASSERT_EQ(dl::DB().OpenRecordset("SELECT NaTitle FROM TNextActionTable WHERE NaNo = 3").Text("NaTitle"),
              "우체국 가기");
    EXPECT_EQ(currentKey(inbox), "ID1");
    EXPECT_FALSE(dl::FindRowByKey(inbox, "ID3")->isSelected());
}

// An action deleted in the next-action view leaves every list of the other
// views that showed it (read as the user reads them, without a rebuild):
// the project panels of the home and week views, the week's undated list and
// the project view's action list with its count.
TEST_F(ViewsAgree, AnActionDeletedInOneViewLeavesTheListsOfTheOthers)
{
    start();
    // The list's keys, in the order of their names.
    const auto shown = [](const char* form, const char* list) {
        // Sorting makes the comparison independent of each list's own order, so only which rows
        // are present counts.
        QStringList keys = dl::test::RowKeys(view(form)->findChild<QTreeWidget*>(QString::fromLatin1(list)));
        keys.sort();
        return keys;
    };
    show("mnuView_Home");
    clickRow(dl::ViewList("frmHome", "lvNA"), "ID1");
    ASSERT_EQ(shown("frmHome", "lvActByPrj"), (QStringList{"ID1", "ID2"}));
    show("mnuView_Week");
    // Each view is visited and its lists filled before the deletion. Their widgets are then read
    // as they stand, so a list that was not told of the deletion would still hold "ID2".
    clickRow(weekListHolding("ID1"), "ID1");
    ASSERT_EQ(shown("frmWeek", "lvPrj"), (QStringList{"ID1", "ID2"}));
    ASSERT_EQ(shown("frmWeek", "lvWeek(7)"), QStringList{"ID2"});
    show("mnuView_Prj");
    clickRow(dl::ViewList("frmProject", "lvPrj"), "ID1");
    ASSERT_EQ(shown("frmProject", "lvAct"), (QStringList{"ID1", "ID2"}));
    QLabel* count = view("frmProject")->findChild<QLabel*>("lblNaCount");
    ASSERT_EQ(count->text(), "( 2 )");

    show("mnuView_Action");
    QTreeWidget* actions = dl::ViewList("frmAction", "lvList");
    clickRow(actions, "ID2");
    boxes->answer(dl::vbYes);
    QTest::keyClick(actions, Qt::Key_Delete);
    settle();
    // Comparing the whole list of texts also shows that the question was asked just once.
    ASSERT_EQ(boxes->texts(), QStringList{"해당 항목을 삭제하시겠습니까 "});

    EXPECT_EQ(shown("frmHome", "lvActByPrj"), QStringList{"ID1"});
    EXPECT_EQ(shown("frmWeek", "lvPrj"), QStringList{"ID1"});
    EXPECT_EQ(shown("frmWeek", "lvWeek(7)"), QStringList{});
    EXPECT_EQ(shown("frmProject", "lvAct"), QStringList{"ID1"});
    EXPECT_EQ(count->text(), "( 1 )");
}

// The caption is a fixed text with the row count inside it. Deleting one of two rows may change
// the number from 2 to 1 but must leave the wording around it alone.
TEST_F(ViewsAgree, DeletingAWaitingForItemKeepsTheListsCaption)
{
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                   "NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                   "(4, '회신 기다리기', 0, 21, 30, 0, 1, ?1, 0, 0, 4), (5, '견적서 기다리기', 0, 21, 30, 0, 1, ?1, 0, 0, 5)",
                   {today});
    start();
    show("mnuView_Home");
    QTreeWidget* waiting = dl::ViewList("frmHome", "lvWF");
    QLabel* caption = dl::ViewListCountLabel("frmHome", "lvWF");
    ASSERT_EQ(caption->text(), " 대기중항목 -Waiting For ( 2 )");
    clickRow(waiting, "ID4");
    boxes->answer(dl::vbYes);
    QTest::keyClick(waiting, Qt::Key_Delete);
    settle();
    EXPECT_EQ(waiting->topLevelItemCount(), 1);
    EXPECT_EQ(caption->text(), " 대기중항목 -Waiting For ( 1 )");
}

TEST_F(ViewsAgree, AFirstPasswordSetOnANewDataFileGuardsThePrivateItems)
{
    start();
    ASSERT_TRUE(dl::DBPass.isEmpty());
    // The same password goes into both fields, and the answer is set before the button that asks
    // for it. The window is closed by reject(), after the change has been made, so that the menu
    // command can return.
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pref = qobject_cast<dl::maint::frmPref*>(dlg);
        ASSERT_TRUE(pref);
        pref->Text2->setText("첫암호");
        pref->Text3->setText("첫암호");
        boxes->answer(dl::vbYes);
        clickControl(pref->Command1);
        pref->reject();
    });
    show("mnuTool_Pref");
    EXPECT_EQ(boxes->texts(), QStringList({"비밀번호를 변경하시겠습니까?",
                                           "비밀번호가 변경되었습니다.\n비밀번호 분실시 데이터를 복구할 수 없으니 꼭 "
                                           "기억해주세요."}));
    // The typed password is checked against the stored value with CheckPassword, not compared as
    // text.
    EXPECT_TRUE(dl::CheckPassword("첫암호", dl::DBPass));

    // Hiding the private items and showing them again asks for the new password.
    show("mnuView_PrivateN");
    ASSERT_EQ(dl::PrivateView, 3);
    // First an empty entry, then the new password. If the window is still open after OK, reject()
    // closes it, as the command that opened it would otherwise not return.
    for (const char* typed : {"", "첫암호"}) {
        dl::Windows::OnNextModal([typed](QDialog* dlg) {
            dlg->findChild<QLineEdit*>("txtPassword")->setText(QString::fromUtf8(typed));
            QTest::mouseClick(dlg->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            if (dlg->isVisible())
                dlg->reject();
        });
        show("mnuView_PrivateY");
    }
    EXPECT_EQ(dl::PrivateView, 1);
}

// Compaction and restore load the views again and show the home view: the
// tab strip then marks the home tab, for the eye and for a screen reader,
// whichever tab was marked before.
TEST_F(ViewsAgree, AfterCompactionAndRestoreTheTabStripMarksTheHomeViewInFront)
{
    // A backup of the data file as it is now, to restore later.
    const QString backup = dir.file("bk/DL20080202013055.gbk");
    QDir().mkpath(QFileInfo(backup).path());
    // The copy is made before start(), while the file holds just the fixture's rows. QFile::copy
    // neither creates folders nor overwrites, hence the mkpath before it.
    ASSERT_TRUE(QFile::copy(dl::DataFilePath(), backup));
    start();
    dl::frmMain* main = dl::frmMain::Instance();
    QTabBar* tabs = main->TabStrip1();
    // Takes the place of the file dialog and returns the backup whatever it is asked. The earlier
    // chooser is kept and put back at the end, so later tests do not inherit this one.
    const auto prevChooser = dl::SetFileChooser([backup](QWidget*, const QString&, const QString&, const QString&) {
        return backup;
    });
    auto clickButton = [](QWidget* control) {
        ASSERT_TRUE(control);
        clickControl(control);
    };
    // Pairs a menu entry with what must be prepared for it. Compaction needs one yes; restore
    // needs a yes and handlers for two windows in turn, first the restore window, then the one
    // confirmed with cmdOK.
    struct Way {
        const char* entry;
        std::function<void()> answer;  // answers its windows and boxes
    } ways[] = {
        {"mnuFile_DBCompact", [this] { boxes->answer(dl::vbYes); }},
        {"mnuFile_DBRestore",
         [this, clickButton] {
             boxes->answer(dl::vbYes);
             dl::Windows::OnNextModal([clickButton](QDialog* restore) {
                 clickButton(restore->findChild<QWidget*>(QStringLiteral("Command2")));
                 clickButton(restore->findChild<QWidget*>(QStringLiteral("VelButton1")));
             });
             dl::Windows::OnNextModal([](QDialog* confirm) {
                 auto* ok = confirm->findChild<QPushButton*>(QStringLiteral("cmdOK"));
                 ASSERT_TRUE(ok);
                 QTest::mouseClick(ok, Qt::LeftButton);
             });
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.entry);
        // The inbox in front, chosen by its tab.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(7).center());
        settle();
        // The inbox has to be in front before each command, or finding the home view there
        // afterwards would say nothing about the command.
        ASSERT_EQ(main->FrontView(), "frmInbox");
        // Empties the record of boxes, so that the last text checked below belongs to this command
        // and not to the one before.
        boxes->clear();
        // Has to run before the trigger, because the command does not return until its windows and
        // boxes have been answered.
        way.answer();
        main->MenuEntry(QString::fromLatin1(way.entry))->trigger();
        settle();
        EXPECT_EQ(dl::Windows::UnansweredModals(), 0);
        ASSERT_FALSE(boxes->texts().isEmpty());
        EXPECT_TRUE(boxes->texts().last().contains(QStringLiteral("완료되었습니다"))) << boxes->texts().join('\n').toStdString();
        EXPECT_EQ(main->FrontView(), "frmHome");
        EXPECT_EQ(dl::CurView, dl::kViewHome);
        EXPECT_EQ(tabs->currentIndex(), 0);
        // A screen reader reads the tab strip by the tab it marks.
        QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(tabs);
        ASSERT_TRUE(strip);
        // The name a screen reader gets for the strip must be the home tab's caption. Checking
        // currentIndex() alone would not show that the accessible side followed.
        EXPECT_EQ(strip->text(QAccessible::Name), QStringLiteral("일간"));
    }
    dl::SetFileChooser(prevChooser);
}
