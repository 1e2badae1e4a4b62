// The menu entries, context-menu entries and buttons of the main window, the
// next-action view and the project view, driven through the whole program as
// a user drives them: each test checks what its handler must write, open,
// refresh or select.

#include "UserDriving.h"

#include "Clock.h"
#include "DataFile.h"
#include "Ini.h"
#include "EditControls.h"
#include "ListRows.h"
#include "RegisterModules.h"
#include "RowKeys.h"
#include "ViewCommon.h"
#include "WinColor.h"
#include "SharedState.h"
#include "Startup.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "db/Database.h"
#include "frmActionPop.h"
#include "frmContPop.h"
#include "frmMain.h"

#include "VelTextBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

class MenuRules : public drive::WholeProgram {
protected:

    void addProject(int no, const char* title, int order)
    {
        execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                       "PrjColor, PrjPrivateChk, PrjOrder) VALUES (?1, ?2, '진행중', 21, '2026-12-01', "
                       "'2026-12-31', -1, 0, ?3)",
                       {no, QString::fromUtf8(title), order});
    }
    // An open action; date "" is undated.
    void addAction(int no, const char* title, int prj, const QString& date, int place = 17, int cat = 21,
                   int cont = 0)
    {
        execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                       "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                       "(?1, ?2, ?3, ?4, ?5, ?6, 0, ?7, ?8, 0, 0, ?1)",
                       {no, QString::fromUtf8(title), prj, cont, cat, place, date.isEmpty() ? 0 : 1, date});
    }
    // Project 1 with the open actions 1 and 2, both dated today; the
    // next-action view in front.
    void startWithTwoOpenActionsOfOneProject()
    {
        addProject(1, "이사", 1);
        addAction(1, "견적 받기", 1, today);
        addAction(2, "짐 싸기", 1, today);
        start();
        clickTab(3);
    }
    // The project view's sort box, on the entry before "제목", takes the
    // focus and the Down key: the user's choice of the title order.
    static void sortProjectsByTitleWithTheKeyboard()
    {
        auto* box = view("frmProject")->findChild<QComboBox*>("cmbSort");
        ASSERT_TRUE(box);
        const int byTitle = box->findText("제목");
        ASSERT_GT(byTitle, 0);
        box->setCurrentIndex(byTitle - 1);  // by code: no handler runs
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        settle();
        ASSERT_EQ(box->currentText(), "제목");
    }
    static qint64 number(const QString& sql)
    {
        return dl::DB().OpenRecordset(sql).Field(0).toLongLong();
    }

    // Right-clicks the row and clicks the entry of the context menu that pops
    // up; false when no menu or no enabled entry of that name showed.
    static bool chooseFromContextMenu(QTreeWidget* lv, const QString& key, const char* entry)
    {
        clickRow(lv, key, Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(entry));
        if (!action || !action->isEnabled() || !menu->actions().contains(action)) {
            menu->close();
            settle();
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        settle();
        return true;
    }
};

} // namespace

// "연계된 프로젝트로 이동" of the next-action list brings the project view to
// the front with the project and the very action the command came from.
TEST_F(MenuRules, GoingToTheLinkedProjectSelectsTheProjectAndTheAction)
{
    startWithTwoOpenActionsOfOneProject();
    ASSERT_EQ(dl::CurView, dl::kViewAction);
    ASSERT_TRUE(chooseFromContextMenu(dl::ViewList("frmAction", "lvList"), "ID2", "mnuAction_MoveToPrj"));
    EXPECT_EQ(dl::CurView, dl::kViewProject);
    EXPECT_EQ(currentKey(dl::ViewList("frmProject", "lvPrj")), "ID1");
    QTreeWidget* actions = dl::ViewList("frmProject", "lvAct");
    EXPECT_EQ(currentKey(actions), "ID2");
    EXPECT_EQ(QApplication::focusWidget(), actions);
}

// The add entries of the home view's three day lists open a new action with
// their own preset: the waiting context, or the time option.
TEST_F(MenuRules, HomeListAddEntriesPresetTheContextAndTheTime)
{
    addAction(1, "회신 기다리기", 0, today, 30);
    addAction(2, "서류 보내기", 0, today);
    execOnDataFile("UPDATE TNextActionTable SET NaTimedChk = 1, NaStartTime = '14:00', NaEndTime = '15:00' "
                   "WHERE NaNo = 2");
    addAction(3, "책 반납", 0, today);
    start();
    clickTab(1);
    struct Case {
        const char* list;
        const char* key;
        const char* entry;
        const char* context;
        bool timed;
    };
    const Case cases[] = {
        {"lvWF", "ID1", "mnuTWF_Add", "@대기", false},
        {"lvTNA", "ID2", "mnuTTNA_AddAct", "@어디서나", true},
        {"lvNA", "ID3", "mnuTNA_Add", "@어디서나", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        QString context;
        bool timed = false;
        bool opened = false;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* pop = qobject_cast<dl::frmActionPop*>(dlg);
            ASSERT_TRUE(pop);
            opened = true;
            context = pop->cmbAt->currentText();
            timed = pop->optTime->isChecked();
            dlg->reject();
        });
        ASSERT_TRUE(chooseFromContextMenu(dl::ViewList("frmHome", c.list), c.key, c.entry));
        ASSERT_TRUE(opened);
        EXPECT_EQ(context, QString::fromUtf8(c.context));
        EXPECT_EQ(timed, c.timed);
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM TNextActionTable"), 3);
}

// A filter chosen in the next-action view rebuilds the detail pane too: it
// shows the action the new list selects, not the one filtered out.
TEST_F(MenuRules, ChoosingAFilterShowsTheSelectedActionOfTheNewList)
{
    addAction(1, "전화 걸기", 0, today, 9);
    addAction(2, "편지 쓰기", 0, today, 17);
    start();
    clickTab(3);
    auto* v = view("frmAction");
    QTreeWidget* list = dl::ViewList("frmAction", "lvList");
    clickRow(list, "ID2");
    auto* subject = v->findChild<QLabel*>("lblSubject");
    ASSERT_EQ(subject->text(), "편지 쓰기");
    auto* box = v->findChild<QComboBox*>("cmbAt");
    const int call = box->findText("@전화");
    ASSERT_GT(call, 0);
    box->setCurrentIndex(call - 1);  // by code: no handler runs
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // the user's choice
    settle();
    ASSERT_EQ(box->currentText(), "@전화");
    ASSERT_EQ(dl::test::RowKeys(list), QStringList{"ID1"});
    EXPECT_EQ(subject->text(), "전화 걸기");
}

// Ticking an action whose project still has another open action asks
// nothing: the offer counts the ticked action as still open. So in every
// list that ticks actions, each with a project of two open actions.
TEST_F(MenuRules, TickingOneOfTwoOpenActionsOfAProjectAsksNothing)
{
    struct Case {
        int tab;
        const char* form;
        const char* list;  // nullptr: the week's day list that holds the action
        int project;       // with the open actions 2 × project - 1 (ticked) and 2 × project
    };
    const Case cases[] = {
        {3, "frmAction", "lvList", 1},
        {1, "frmHome", "lvNA", 2},
        {2, "frmWeek", nullptr, 3},
        {4, "frmProject", "lvAct", 4},
    };
    for (const Case& c : cases) {
        addProject(c.project, "이사", c.project);
        addAction(2 * c.project - 1, "견적 받기", c.project, today);
        addAction(2 * c.project, "짐 싸기", c.project, today);
    }
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        clickTab(c.tab);
        if (c.tab == 4)
            clickRow(dl::ViewList("frmProject", "lvPrj"), QStringLiteral("ID%1").arg(c.project));
        const int ticked = 2 * c.project - 1;
        const QString key = QStringLiteral("ID%1").arg(ticked);
        QTreeWidget* list = nullptr;
        for (int i = 0; c.list ? i < 1 : i <= 7; ++i) {
            QTreeWidget* lv = c.list ? dl::ViewList(c.form, c.list)
                                     : dl::ViewList("frmWeek", QStringLiteral("lvWeek(%1)").arg(i));
            if (dl::FindRowByKey(lv, key))
                list = lv;
        }
        ASSERT_TRUE(list);
        clickRow(list, key);
        ASSERT_EQ(currentKey(list), key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        settle();
        EXPECT_EQ(boxes->count(), 0) << (boxes->count() ? boxes->last().text.toStdString() : "");
        EXPECT_EQ(number(QStringLiteral("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = %1").arg(ticked)), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT PrjStatus = '진행중' FROM TProjectTable WHERE PrjNo = %1").arg(c.project)),
                  1);
        boxes->clear();
    }
}

// "▼" in the next-action view swaps two actions of one day, and the home
// view's next-action list, the week view's day and the project's action list
// follow the new order at once; "▼" in the project view's action list moves
// them back everywhere, and its project list's "▼" reorders the home view's
// projects. After each move, and after a move that cannot be made, the list
// has the focus.
TEST_F(MenuRules, MovingAnActionDownReordersTheHomeList)
{
    addProject(1, "이사", 1);
    addProject(2, "정리", 2);
    addAction(1, "첫째", 1, today);
    addAction(2, "둘째", 1, today);
    start();
    QTreeWidget* home = dl::ViewList("frmHome", "lvNA");
    QTreeWidget* week = dl::ViewList("frmWeek", QStringLiteral("lvWeek(%1)").arg(dl::Today().dayOfWeek() % 7));
    QTreeWidget* ofProject = dl::ViewList("frmProject", "lvAct");
    QTreeWidget* list = dl::ViewList("frmAction", "lvList");
    for (QTreeWidget* lv : {home, week, ofProject, list})
        ASSERT_EQ(dl::test::RowKeys(lv), QStringList({"ID1", "ID2"}));
    clickTab(3);
    clickRow(list, "ID1");
    clickControl(view("frmAction")->findChild<QWidget*>("vbtnA(1)"));
    ASSERT_EQ(dl::test::RowKeys(list), QStringList({"ID2", "ID1"}));
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(number("SELECT NaOrder FROM TNextActionTable WHERE NaNo = 1"), 2);
    EXPECT_EQ(dl::test::RowKeys(home), QStringList({"ID2", "ID1"}));
    EXPECT_EQ(dl::test::RowKeys(week), QStringList({"ID2", "ID1"}));
    EXPECT_EQ(dl::test::RowKeys(ofProject), QStringList({"ID2", "ID1"}));

    clickTab(4);
    QWidget* projectView = view("frmProject");
    clickRow(ofProject, "ID2");
    clickControl(projectView->findChild<QWidget*>("vbtnA(1)"));
    ASSERT_EQ(dl::test::RowKeys(ofProject), QStringList({"ID1", "ID2"}));
    EXPECT_EQ(QApplication::focusWidget(), ofProject);
    EXPECT_EQ(dl::test::RowKeys(list), QStringList({"ID1", "ID2"}));
    EXPECT_EQ(dl::test::RowKeys(home), QStringList({"ID1", "ID2"}));
    clickRow(ofProject, "ID1");
    clickControl(projectView->findChild<QWidget*>("vbtnA(0)"));  // already the top
    EXPECT_EQ(dl::test::RowKeys(ofProject), QStringList({"ID1", "ID2"}));
    EXPECT_EQ(QApplication::focusWidget(), ofProject);

    QTreeWidget* homeProjects = dl::ViewList("frmHome", "lvPrj");
    ASSERT_EQ(dl::test::RowKeys(homeProjects), QStringList({"ID1", "ID2"}));
    clickRow(dl::ViewList("frmProject", "lvPrj"), "ID1");
    clickControl(projectView->findChild<QWidget*>("vbtnP(1)"));
    EXPECT_EQ(dl::test::RowKeys(homeProjects), QStringList({"ID2", "ID1"}));
}

// A sort chosen in the project view orders the home view's project list too.
TEST_F(MenuRules, ChoosingTheProjectSortReordersTheHomeProjectList)
{
    addProject(1, "하수구 수리", 1);
    addProject(2, "가구 배치", 2);
    start();
    QTreeWidget* home = dl::ViewList("frmHome", "lvPrj");
    ASSERT_EQ(dl::test::RowKeys(home), QStringList({"ID1", "ID2"}));
    clickTab(4);
    sortProjectsByTitleWithTheKeyboard();
    EXPECT_EQ(dl::test::RowKeys(dl::ViewList("frmProject", "lvPrj")), QStringList({"ID2", "ID1"}));
    EXPECT_EQ(dl::test::RowKeys(home), QStringList({"ID2", "ID1"}));
}

// While private items are hidden, a private contact of the project's actions
// opens from the project view's contact list only after the password.
TEST_F(MenuRules, APrivateContactInTheProjectViewAsksForThePasswordFirst)
{
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '김비밀', '비밀 친구', 20, 1)");
    addProject(1, "이사", 1);
    addAction(1, "견적 받기", 1, today, 17, 21, 1);
    start();
    dl::frmMain::Instance()->MenuEntry("mnuView_PrivateN")->trigger();
    settle();
    ASSERT_EQ(dl::PrivateView, 3);
    clickTab(4);
    QTreeWidget* contacts = dl::ViewList("frmProject", "lvCont");
    ASSERT_TRUE(contacts);
    ASSERT_EQ(dl::test::RowKeys(contacts), QStringList{"ID1"});
    ASSERT_EQ(contacts->topLevelItem(0)->text(0), "[보안설정된 연락처]");
    QStringList opened;
    for (int i = 0; i < 2; ++i)
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            opened << dlg->objectName();
            dlg->reject();
        });
    const QPoint at = contacts->visualItemRect(contacts->topLevelItem(0)).center();
    QTest::mouseClick(contacts->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(contacts->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    EXPECT_EQ(opened, QStringList{"frmCFMPass"});
    EXPECT_EQ(dl::PrivateView, 3);
}

// The inbox's "위임" and "연기" entries hand the item to a new action whose
// subject carries the kind in front of the item's title.
TEST_F(MenuRules, DelegatedAndDeferredInboxEntriesMarkTheSubject)
{
    execOnDataFile("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate, IbPrivateChk) "
                   "VALUES (1, '영수증 정리', 21, '2026-12-01', 0)");
    start();
    clickTab(8);
    QTreeWidget* inbox = dl::ViewList("frmInbox", "lvList");
    const std::pair<const char*, const char*> cases[] = {{"mnuInbox_Prc_Give", "[위임] 영수증 정리"},
                                                         {"mnuInbox_Prc_Future", "[연기] 영수증 정리"}};
    for (const auto& [entry, subject] : cases) {
        SCOPED_TRACE(entry);
        clickRow(inbox, "ID1", Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_TRUE(action);
        QString shown;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* pop = qobject_cast<dl::frmActionPop*>(dlg);
            ASSERT_TRUE(pop);
            shown = pop->vtxtSubject->Text();
            dlg->reject();
        });
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        action->trigger();
        settle();
        EXPECT_EQ(shown, QString::fromUtf8(subject));
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM TInboxTable"), 1);
}

// "다음행동 추가..." of the home view's project list opens a new action
// linked to the selected project.
TEST_F(MenuRules, AddingAnActionFromTheHomeProjectListLinksTheProject)
{
    addProject(1, "이사", 1);
    addProject(2, "가구", 2);
    start();
    clickTab(1);
    qint32 linked = -1;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<dl::frmActionPop*>(dlg);
        ASSERT_TRUE(pop);
        linked = pop->lblPrj->Number();
        dlg->reject();
    });
    ASSERT_TRUE(chooseFromContextMenu(dl::ViewList("frmHome", "lvPrj"), "ID2", "mnuTPRJ_AddAct"));
    EXPECT_EQ(linked, 2);
}

// "사용자색상 설정해제" stores -1 and the row says so at once: the next
// right-click offers the entry no more.
TEST_F(MenuRules, BackToTheStatusColourIsOfferedOnlyWhileTheProjectHasItsOwn)
{
    addProject(1, "이사", 1);
    execOnDataFile("UPDATE TProjectTable SET PrjColor = 255 WHERE PrjNo = 1");
    start();
    clickTab(4);
    QTreeWidget* projects = dl::ViewList("frmProject", "lvPrj");
    ASSERT_TRUE(chooseFromContextMenu(projects, "ID1", "mnuPrj1_BaseColor"));
    EXPECT_EQ(number("SELECT PrjColor FROM TProjectTable WHERE PrjNo = 1"), -1);
    EXPECT_FALSE(chooseFromContextMenu(projects, "ID1", "mnuPrj1_BaseColor"));
}

// The project view's "완료된 프로젝트" switch shows the completed projects
// only, and a second click the others again.
TEST_F(MenuRules, TheCompletedProjectsSwitchChangesTheList)
{
    addProject(1, "이사", 1);
    addProject(2, "정리", 2);
    execOnDataFile("UPDATE TProjectTable SET PrjStatus = '완료' WHERE PrjNo = 2");
    start();
    clickTab(4);
    QTreeWidget* projects = dl::ViewList("frmProject", "lvPrj");
    ASSERT_EQ(dl::test::RowKeys(projects), QStringList{"ID1"});
    QWidget* done = view("frmProject")->findChild<QWidget*>("vchkDone");
    clickControl(done);
    EXPECT_EQ(dl::test::RowKeys(projects), QStringList{"ID2"});
    clickControl(done);
    EXPECT_EQ(dl::test::RowKeys(projects), QStringList{"ID1"});
}

// "연계된 연락처 조회..." of every list of actions opens the contact window on
// the contact the chosen action names, not on its project's number.
TEST_F(MenuRules, TheLinkedContactEntryOpensTheContactOfTheChosenAction)
{
    execOnDataFile("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk) "
                   "VALUES (1, '박프로', '박프로', 20, 0), (2, '김연락', '김연락', 20, 0)");
    addProject(1, "이사", 1);
    addAction(3, "견적 받기", 1, today, 17, 21, 2);
    addAction(4, "회의하기", 1, today, 17, 21, 2);
    execOnDataFile("UPDATE TNextActionTable SET NaTimedChk = 1, NaStartTime = '14:00', NaEndTime = '15:00' "
                   "WHERE NaNo = 4");
    addAction(5, "회신 기다리기", 1, today, 30, 21, 2);
    start();
    const QString todayList = QStringLiteral("lvWeek(%1)").arg(dl::Today().dayOfWeek() % 7);
    struct Case {
        int tab;
        const char* form;
        QString list;
        const char* key;
        const char* entry;
    };
    const Case cases[] = {
        {3, "frmAction", "lvList", "ID3", "mnuAction_Cont"},
        {1, "frmHome", "lvNA", "ID3", "mnuTNA_Cont"},
        {1, "frmHome", "lvTNA", "ID4", "mnuTTNA_Cont"},
        {1, "frmHome", "lvWF", "ID5", "mnuTWF_Cont"},
        {2, "frmWeek", todayList, "ID3", "mnuWeek_Cont"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        clickTab(c.tab);
        QString shown;
        int windows = 0;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            ++windows;
            auto* pop = qobject_cast<dl::contacts::frmContPop*>(dlg);
            ASSERT_TRUE(pop) << dlg->objectName().toStdString();
            shown = pop->vtxtName->text();
            dlg->reject();
        });
        QTreeWidget* list = dl::ViewList(QString::fromLatin1(c.form), c.list);
        ASSERT_TRUE(list);
        ASSERT_TRUE(chooseFromContextMenu(list, c.key, c.entry));
        EXPECT_EQ(windows, 1);
        EXPECT_EQ(shown, "김연락");
    }

    // A private contact, while private items are hidden: every entry asks for
    // the password first, and a question cancelled opens nothing.
    dl::DB().Execute("UPDATE TContactTable SET ContPrivateChk = 1 WHERE ContNo = 2");
    dl::frmMain::Instance()->MenuEntry("mnuView_PrivateN")->trigger();
    settle();
    ASSERT_EQ(dl::PrivateView, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        clickTab(c.tab);
        QStringList opened;
        for (int i = 0; i < 2; ++i)
            dl::Windows::OnNextModal([&](QDialog* dlg) {
                opened << dlg->objectName();
                dlg->reject();
            });
        QTreeWidget* list = dl::ViewList(QString::fromLatin1(c.form), c.list);
        ASSERT_TRUE(chooseFromContextMenu(list, c.key, c.entry));
        dl::Windows::ClearModalAnswers();
        EXPECT_EQ(opened, QStringList{"frmCFMPass"});
    }
}

// "종료" answered Yes keeps what the views hold and have not stored yet: the
// sort chosen in the project view and the journal's text still being typed.
TEST_F(MenuRules, QuittingKeepsTheChosenSortAndTheJournalTextBeingTyped)
{
    addProject(1, "하수구 수리", 1);
    start();
    clickTab(4);
    sortProjectsByTitleWithTheKeyboard();

    clickTab(7);
    QWidget* text = view("frmJournal")->findChild<QWidget*>("txtDJ");
    ASSERT_TRUE(text);
    clickControl(text);
    QTest::keyClicks(QApplication::focusWidget(), "rain all day");
    settle();

    boxes->answer(dl::vbYes);
    dl::frmMain::Instance()->MenuEntry("mnuFile_Quit")->trigger();
    settle();
    ASSERT_FALSE(dl::MyDB);
    EXPECT_EQ(dl::ReadINI("CMBSET", "PSort", ""), "제목");
    auto db = dl::db::Database::Open(dl::DataFilePath(), dl::DataFilePassword(), false);
    auto rs = db->OpenRecordset("SELECT DjMemo FROM TDayJournalTable WHERE DjDate = ?1", {today});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("DjMemo"), "rain all day");
    rs.Close();
    db->Close();
}

// What the project list's status and colour commands change shows in the home
// view's project list at once.
TEST_F(MenuRules, TheProjectListsStatusAndColourCommandsShowInTheHomeProjectList)
{
    addProject(1, "이사", 1);
    addProject(2, "가구", 2);
    start();
    clickTab(4);
    QTreeWidget* projects = dl::ViewList("frmProject", "lvPrj");
    QTreeWidget* home = dl::ViewList("frmHome", "lvPrj");
    auto homeRow = [home](const char* key) { return dl::FindRowByKey(home, QString::fromLatin1(key)); };
    const auto previous = dl::projects::SetColorChooser(
        [](const QColor&, QWidget*) -> std::optional<QColor> { return QColor(10, 20, 30); });

    ASSERT_TRUE(chooseFromContextMenu(projects, "ID1", "mnuPrj1_Status_II"));
    ASSERT_TRUE(homeRow("ID1"));
    EXPECT_EQ(homeRow("ID1")->text(1), "보류중");
    ASSERT_TRUE(chooseFromContextMenu(projects, "ID2", "mnuPrj1_Color"));
    ASSERT_TRUE(homeRow("ID2"));
    EXPECT_EQ(homeRow("ID2")->text(2), QString::number(dl::RGBColor(10, 20, 30)));
    ASSERT_TRUE(chooseFromContextMenu(projects, "ID2", "mnuPrj1_BaseColor"));
    EXPECT_EQ(homeRow("ID2")->text(2), "-1");
    ASSERT_TRUE(chooseFromContextMenu(projects, "ID1", "mnuPrj1_Status_Finish"));
    EXPECT_FALSE(homeRow("ID1"));  // a finished project leaves the home list
    dl::projects::SetColorChooser(previous);
}
