// The main window: tabs, View menu and F-keys, menu keys in text boxes, tool
// bar, private items, about window, the exit road.

#include "ShellFixture.h"

#include "AppSettings.h"
#include "DataFile.h"
#include "DlError.h"
#include "Icons.h"
#include "Ini.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Startup.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "Clock.h"
#include "frmMain.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLockFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

class MainWindowTest : public ShellFixture {
protected:
    // Starts the program with the given fake views and brings its window forward.
    dl::frmMain* start(const QStringList& forms)
    {
        // The template cannot be copied over an existing file, so a test that calls start() must
        // not copy it beforehand.
        copyTemplate();
        // Has to come before Main(), because the factories check the enabled forms at the moment
        // the views are created.
        enableViews(forms);
        // An EXPECT is used because the ASSERT macros return without a value and do not compile in
        // a function that returns one.
        EXPECT_EQ(dl::Main(), dl::StartResult::Running);
        dl::frmMain* main = dl::frmMain::Instance();
        main->activateWindow();
        // Keys and shortcuts work only in the active window, and activation may take a while to
        // come through.
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        // Boxes shown during the start are dropped, so a test counts from zero.
        boxes->clear();
        return main;
    }

    // Takes the tab number counted from 1 and returns the whole rectangle of the tab, so tab 2 is
    // tabRect(1). Callers take the centre themselves.
    QRect tabCenter(dl::frmMain* main, int tab) { return main->TabStrip1()->tabRect(tab - 1); }
};

TEST_F(MainWindowTest, TabsAndViewMenuSwitchTheViewInFront)
{
    // Three views exist, while the tab bar still has all ten tabs; the rest of the test uses both
    // kinds.
    dl::frmMain* main = start({"frmHome", "frmWeek", "frmAction"});
    QTabBar* tabs = main->TabStrip1();
    ASSERT_EQ(tabs->count(), 10);
    const QStringList captions = {"일간", "주간", "다음행동", "프로젝트", "연락처", "메모장", "일일기록", "수집함", "언젠가/어쩌면", "추후확인"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    EXPECT_EQ(tabs->tabToolTip(9), "추후확인리스트 (F10)");
    const QStringList tooltips = {"일간보기 (F1)", "주간보기 (F2)", "다음행동리스트 (F3)", "프로젝트리스트 (F4)",
                                  "연락처 (F5)", "메모장 (F6)", "일일기록부 (F7)", "수집함 (F8)",
                                  "언젠가/어쩌면리스트 (F9)", "추후확인리스트 (F10)"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(tabs->tabToolTip(i), tooltips[i]) << "tab " << i + 1;

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabCenter(main, 2).center());
    EXPECT_EQ(main->FrontView(), "frmWeek");
    // CurView is what other code reads to learn the current view, so it is checked along with the
    // visible one.
    EXPECT_EQ(dl::CurView, dl::kViewWeek);
    EXPECT_TRUE(main->View("frmWeek")->isVisible());
    EXPECT_FALSE(main->View("frmHome")->isVisible());

    // The tab of the view in front: hidden and shown again, still in front.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabCenter(main, 2).center());
    EXPECT_TRUE(main->View("frmWeek")->isVisible());

    // F-keys and View entries select tabs exactly as a click does.
    QTest::keyClick(main, Qt::Key_F3);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(main->FrontView(), "frmAction");
    EXPECT_EQ(dl::CurView, dl::kViewAction);
    main->MenuEntry("mnuView_Home")->trigger();
    EXPECT_EQ(main->FrontView(), "frmHome");
    EXPECT_EQ(dl::CurView, dl::kViewHome);
    // The same entry can be run by its name without touching the menu, and the result tells that
    // the command was found.
    EXPECT_TRUE(dl::RunCommand("mnuView_Week"));
    EXPECT_EQ(main->FrontView(), "frmWeek");

    // A view that is not built: an empty page, the view in front unchanged.
    QTest::keyClick(main, Qt::Key_F5);
    // The tab moves to the fifth place although there is no view for it, so the tab bar and
    // CurView differ here: the empty page is shown while CurView still names the week view.
    EXPECT_EQ(tabs->currentIndex(), 4);
    EXPECT_EQ(main->ViewArea()->currentWidget()->objectName(), "EmptyPage");
    EXPECT_EQ(dl::CurView, dl::kViewWeek);

    // F10 is only text in the menu.
    EXPECT_EQ(main->MenuEntry("mnuView_Review")->text(), "추후확인리스트  F10");
    EXPECT_TRUE(main->MenuEntry("mnuView_Review")->shortcut().isEmpty());
}

TEST_F(MainWindowTest, MenusHaveTheirCaptionsAndKeys)
{
    dl::frmMain* main = start({"frmHome"});
    QStringList menus;
    for (QAction* a : main->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"파일(&F)", "편집(&E)", "보기(&V)", "도구(&T)", "도움말(&H)"}));
    struct Entry {
        const char* name;
        const char* caption;
        // An empty sequence means that the entry must have no shortcut at all.
        QKeySequence key;
    };
    const Entry entries[] = {
        {"mnuFile_DBCompact", "데이터파일 압축...", {}},
        {"mnuEdit_New_InBox", "수집함...", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"mnuEdit_New_Action", "다음행동...", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"mnuEdit_New_SM", "언젠가/어쩌면...", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"mnuView_Journal", "일일기록부", QKeySequence(Qt::Key_F7)},
        {"mnuView_PrivateY", "보안항목 보이기", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuView_PrivateN", "보안항목 감추기", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"mnuTool_Find", "통합검색...", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"mnuTool_Pref", "환경설정...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuHelp_About", "프로그램정보...", {}},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        QAction* a = main->MenuEntry(e.name);
        // Stops at a name that is not in the menu, before the pointer is used.
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(a->shortcut(), e.key);
    }
}

// A text box normally claims editing keys such as Ctrl+A for itself. The menu has to get them
// first, and the box must show no trace of them.
TEST_F(MainWindowTest, MenuKeysReachTheMenuWhileATextBoxHasTheFocus)
{
    dl::frmMain* main = start({"frmHome", "frmWeek"});
    int newActions = 0;
    int searches = 0;
    // Starts at -1 so that a handler that never ran cannot be mistaken for one that saw 0.
    int popModeSeen = -1;
    // The handlers replace the real commands and hold references to local variables, so both names
    // are registered again with empty handlers before the test ends.
    dl::RegisterCommand("mnuEdit_New_Action", [&] {
        ++newActions;
        popModeSeen = dl::PopMode;
    });
    dl::RegisterCommand("mnuTool_Find", [&] { ++searches; });

    auto* home = main->View("frmHome");
    auto* edit = home->findChild<QLineEdit*>("txtSearch");
    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    // The menu entry has to set this back to 0 before the command runs, or a new action would be
    // treated as an edit of an existing one.
    dl::PopMode = 1;  // as after an edit of another action
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(newActions, 1);
    EXPECT_EQ(popModeSeen, 0);
    EXPECT_EQ(searches, 1);
    // Neither shortcut may leave a letter behind or replace the text typed before it.
    EXPECT_EQ(edit->text(), "abc");
    EXPECT_TRUE(edit->selectedText().isEmpty());  // Ctrl+A did not select all

    QTest::keyClick(edit, Qt::Key_F2);
    EXPECT_EQ(main->FrontView(), "frmWeek");
    dl::RegisterCommand("mnuEdit_New_Action", [] {});
    dl::RegisterCommand("mnuTool_Find", [] {});
}

TEST_F(MainWindowTest, ToolbarButtonsAndTheirMenus)
{
    dl::frmMain* main = start({"frmHome"});
    EXPECT_TRUE(main->Toolbar1()->isVisible());
    QStringList ran;
    // Each handler records the name it was registered under, so the list shows which command a
    // button leads to and in what order they ran.
    for (const char* name : {"mnuEdit_New_Action", "mnuEdit_New_SM", "mnuFile_DBBackup", "mnuTool_Pref"})
        dl::RegisterCommand(name, [&ran, name] { ran << name; });

    QToolButton* drp = main->ToolbarButton("drp");
    EXPECT_EQ(drp->toolTip(), "새항목 만들기...");
    const std::pair<const char*, const char*> tooltips[] = {
        {"tbPrn", "프린트"},        {"tbBackup", "데이터 백업"},         {"tbRestore", "데이터 복구"},
        {"tbDBInfo", "데이터 정보"}, {"tbSday", "기념일 관리"},           {"tbCat", "범주 관리"},
        {"tbPref", "환경설정 (Ctrl+O)"}, {"tbLock", "보안항목 설정..."}, {"tbSearch", "통합검색 (Ctrl+F)"},
    };
    for (const auto& [key, tooltip] : tooltips)
        EXPECT_EQ(main->ToolbarButton(key)->toolTip(), QString::fromUtf8(tooltip)) << key;
    // Three pixels from the left edge is well away from the arrow at the right; a click there must
    // not run a command by itself.
    QTest::mouseClick(drp, Qt::LeftButton, {}, QPoint(3, drp->height() / 2));  // the face, not the arrow
    EXPECT_TRUE(ran.isEmpty());
    QStringList items;
    // Separators have no text of their own and are written as "-", so that the grouping is
    // compared too.
    for (QAction* a : drp->menu()->actions())
        items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, (QStringList{"수집함(Inbox)...", "-", "다음행동...", "달력정보...", "프로젝트...", "-", "메모...",
                                  "연락처...", "-", "추후확인...", "언젠가/어쩌면..."}));
    // The entries of the button's menu have their own names but lead to the same commands as the
    // Edit menu.
    main->MenuEntry("drpAction")->trigger();
    main->MenuEntry("drpSM")->trigger();
    main->ToolbarButton("tbBackup")->click();
    EXPECT_EQ(ran, (QStringList{"mnuEdit_New_Action", "mnuEdit_New_SM", "mnuFile_DBBackup"}));

    main->ToolbarButton("tbPrn")->click();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "프린트 지원 예정입니다.");
    EXPECT_EQ(boxes->last().title, "Dayloom");

    // A failure of what a button runs is reported "n; text".
    dl::RegisterCommand("mnuTool_Pref", [] { throw dl::DlError(75, "쓸 수 없습니다.", "frmPref"); });
    main->ToolbarButton("tbPref")->click();
    EXPECT_EQ(boxes->last().text, "75; 쓸 수 없습니다.");
    // So is a failure of the Tools menu's "환경설정...".
    boxes->clear();
    main->MenuEntry("mnuTool_Pref")->trigger();
    EXPECT_EQ(boxes->texts(), QStringList{"75; 쓸 수 없습니다."});
    for (const char* name : {"mnuEdit_New_Action", "mnuEdit_New_SM", "mnuFile_DBBackup", "mnuTool_Pref"})
        dl::RegisterCommand(name, [] {});
}

// The tool bar's icon buttons carry names a screen reader can say, and
// their press action runs the command.
TEST_F(MainWindowTest, ToolbarButtonsAreNamedAndPressedByAssistiveTechnology)
{
    dl::frmMain* main = start({"frmHome"});
    const QStringList keys = {"drp", "tbPrn", "tbBackup", "tbRestore", "tbDBInfo",
                              "tbSday", "tbCat", "tbPref", "tbLock", "tbSearch"};
    for (const QString& key : keys) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(main->ToolbarButton(key));
        ASSERT_NE(iface, nullptr) << key.toStdString();
        // The buttons show only an icon, so the name must come from elsewhere; it is expected to
        // equal the tool tip.
        EXPECT_EQ(iface->text(QAccessible::Name), main->ToolbarButton(key)->toolTip()) << key.toStdString();
    }
    QStringList ran;
    dl::RegisterCommand("mnuFile_DBBackup", [&ran] { ran << "backup"; });
    QAccessibleInterface* backup = QAccessible::queryAccessibleInterface(main->ToolbarButton("tbBackup"));
    ASSERT_NE(backup->actionInterface(), nullptr);
    // Goes through the accessibility interface, as a screen reader would, and not through a mouse
    // click.
    backup->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return !ran.isEmpty(); }, 2000));  // the press is animated
    // The whole list is compared, so a command that ran twice would fail as well.
    EXPECT_EQ(ran, QStringList{"backup"});
    dl::RegisterCommand("mnuFile_DBBackup", [] {});
}

TEST_F(MainWindowTest, ToolbarHiddenFromTheStartWhenIconMenuIsOff)
{
    QDir().mkpath(dir.dataDir());
    // The setting has to be written before start(), since the tool bar must already be hidden when
    // the window comes up.
    dl::WriteINI("1", "IconMenu", "False");
    dl::frmMain* main = start({"frmHome"});
    // isHidden() tells the tool bar's own state, whatever the window around it does.
    EXPECT_TRUE(main->Toolbar1()->isHidden());
    // Changing the preference in memory does not touch the window; the command that follows
    // applies it to the tool bar.
    dl::Pref.IconMenu = true;
    EXPECT_TRUE(dl::RunCommand("ApplyIconMenu"));
    EXPECT_FALSE(main->Toolbar1()->isHidden());
}

TEST_F(MainWindowTest, AboutWindowAndHelpMenuOpenTheHomePage)
{
    // The address contains "&" on purpose. On a button a single one would mark a shortcut letter
    // and vanish, so the caption needs "&&", while the opened link must keep the single one.
    writeInstallIni("HomePageUrl=https://home.example/?a=1&b=2\n");
    dl::frmMain* main = start({"frmHome"});
    QString caption, link;
    // Has to be set before the menu entry is triggered, because that call returns only when the
    // window is closed.
    dl::Windows::OnNextModal([&](QDialog* about) {
        caption = about->windowTitle();
        auto* link2 = about->findChild<QPushButton*>("Command2");
        link = link2->text();
        QTest::mouseClick(link2, Qt::LeftButton);
        // Following the link must leave the window open; the Return key after it is what closes
        // it.
        EXPECT_TRUE(about->isVisible());
        QTest::keyClick(about, Qt::Key_Return);  // "확인" is the default button
    });
    main->MenuEntry("mnuHelp_About")->trigger();
    EXPECT_EQ(caption, "Dayloom에 대하여...");
    EXPECT_EQ(link, "https://home.example/?a=1&&b=2");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl("https://home.example/?a=1&b=2"));
    // Zero shows that the window was closed by this handler and not rejected by the guard for
    // modal windows.
    EXPECT_EQ(dl::Windows::UnansweredModals(), 0);

    // The Help menu's "홈페이지..." opens the same page.
    main->MenuEntry("mnuHelp_Web")->trigger();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], QUrl("https://home.example/?a=1&b=2"));
}

TEST_F(MainWindowTest, ExitAnsweredNoChangesNothing)
{
    dl::frmMain* main = start({"frmHome"});
    boxes->answer(dl::vbNo);
    main->MenuEntry("mnuFile_Quit")->trigger();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "프로그램을 종료하시겠습니까? ");
    EXPECT_EQ(boxes->last().title, "프로그램 종료");
    EXPECT_EQ(boxes->last().icon(), dl::vbQuestion);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(dl::MyDB && dl::MyDB->IsOpen());
    EXPECT_TRUE(main->View("frmHome"));
    // The placement and the settings are saved on the way out, so after "no" the file must not
    // exist yet.
    EXPECT_FALSE(QFileInfo::exists(dir.file("userstore.ini")));
}

TEST_F(MainWindowTest, ExitAnsweredYesSavesPlacementAndFiltersAndCloses)
{
    // Written out in place of start(), because the lookup row has to be in the data file before
    // the program opens it.
    copyTemplate();
    execOnDataFile("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (900, 'NA', '집안일')");
    enableViews({"frmHome", "frmAction"});
    ASSERT_EQ(dl::Main(), dl::StartResult::Running);
    dl::frmMain* main = dl::frmMain::Instance();
    // The placement is saved in units of one fifteenth of a pixel: 30 and 40 become 450 and 600,
    // and 1000 by 700 becomes 15000 by 10500.
    main->setGeometry(30, 40, 1000, 700);
    dl::RegisterComboText("ACat", [] { return QStringLiteral("집안일"); });
    dl::RegisterComboText("PSort", [] { return QStringLiteral("제목"); });
    // Turns null when the window is destroyed, so the test can ask about it without touching freed
    // memory.
    QPointer<dl::frmMain> guard(main);
    int backups = 0;  // the exit backup is off
    dl::RegisterCommand("BackupOnExit", [&backups] { ++backups; });
    boxes->clear();
    boxes->answer(dl::vbYes);
    main->close();
    // The window is deleted by a deferred event, which needs this call to run.
    settle();
    dl::UnregisterComboText("ACat");
    dl::UnregisterComboText("PSort");
    dl::RegisterCommand("BackupOnExit", [] {});
    EXPECT_EQ(backups, 0);

    EXPECT_TRUE(guard.isNull());  // the main window is gone
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_FALSE(dl::MyDB);
    EXPECT_EQ(views.unloaded, (QStringList{"frmHome", "frmAction"}));  // last loaded first
    EXPECT_EQ(dl::GetAppSetting("WindowState", ""), "0");
    EXPECT_EQ(dl::GetAppSetting("WindowLeft", ""), "450");
    EXPECT_EQ(dl::GetAppSetting("WindowTop", ""), "600");
    EXPECT_EQ(dl::GetAppSetting("WindowWidth", ""), "15000");
    EXPECT_EQ(dl::GetAppSetting("WindowHeight", ""), "10500");
    // The category filter is saved as the number of its lookup row, 900 for "집안일", while the sort
    // filter is saved as the text shown.
    EXPECT_EQ(dl::ReadINI("CMBSET", "ACat", ""), "900");
    EXPECT_EQ(dl::ReadINI("CMBSET", "PSort", ""), "제목");
    // The run lock is released.
    QLockFile next(dl::RunLockPath());
    // A wait of 0 means one attempt only, so the lock must already be free at this point.
    EXPECT_TRUE(next.tryLock(0));
}

TEST_F(MainWindowTest, ClosingWhileAModalWindowIsOpenLeavesEverythingStanding)
{
    dl::frmMain* main = start({"frmHome"});
    QPointer<dl::frmMain> guard(main);
    bool mainStayed = false;
    bool dialogStayed = false;
    {
        // The dialog lives on the stack but has the main window as its parent. Deleting the window
        // now would also delete the dialog under the code that is using it, which is why closing
        // must be refused. The block ends before the real exit for the same reason.
        QDialog dlg(main);  // an editing window, owned by the command that opened it
        dlg.setObjectName("frmActionPop");
        dl::Windows::OnNextModal([&](QDialog* d) {
            main->close();
            settle();
            // The guard is asked first, so a window that was destroyed after all is not touched.
            mainStayed = guard && main->isVisible();
            dialogStayed = d->isVisible();
            d->accept();
        });
        EXPECT_EQ(dl::Windows::ShowModal(dlg), QDialog::Accepted);
    }
    EXPECT_TRUE(mainStayed);
    EXPECT_TRUE(dialogStayed);
    EXPECT_EQ(boxes->count(), 0);  // not even the exit question
    EXPECT_TRUE(dl::MyDB && dl::MyDB->IsOpen());
    EXPECT_TRUE(main->View("frmHome"));

    // With the modal window gone the exit works as ever.
    boxes->answer(dl::vbYes);
    main->close();
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(dl::MyDB);
}

TEST_F(MainWindowTest, FailedExitBackupIsReportedAndTheExitCompletes)
{
    QDir().mkpath(dir.dataDir());
    dl::WriteINI("1", "ExitBackup", "True");
    dl::frmMain* main = start({"frmHome"});
    bool databaseClosedWhenBackedUp = false;
    dl::RegisterCommand("BackupOnExit", [&] {
        // The backup must run after the database is closed, so the handler notes the state at the
        // moment it is called and then fails on purpose.
        databaseClosedWhenBackedUp = !dl::MyDB;
        throw dl::DlError(76, "경로를 찾을 수 없습니다.", "frmDataBackup");
    });
    QPointer<dl::frmMain> guard(main);
    boxes->answer(dl::vbYes);
    main->close();
    settle();
    dl::RegisterCommand("BackupOnExit", [] {});
    EXPECT_TRUE(databaseClosedWhenBackedUp);
    ASSERT_EQ(boxes->count(), 2);
    // The first box is the exit question; the failure comes second, and the window must be gone
    // all the same.
    EXPECT_EQ(boxes->texts()[1], "76; 경로를 찾을 수 없습니다.");
    EXPECT_TRUE(guard.isNull());
}

TEST_F(MainWindowTest, StatusBarShowsDateAndTime)
{
    // Set before the start, so that the first text in the panels already comes from this time:
    // 15:07 is shown on the twelve-hour clock as "오후 3:07".
    dl::SetClockForTests(QDateTime(QDate(2024, 3, 9), QTime(15, 7)));
    dl::frmMain* main = start({"frmHome"});
    EXPECT_EQ(main->statusBar()->findChild<QLabel*>("sbrDate")->text(), "2024-03-09");
    EXPECT_EQ(main->statusBar()->findChild<QLabel*>("sbrTime")->text(), "오후 3:07");
    // The set time is not part of the fixture and TearDown has no call for it, so each clock test
    // clears it with an invalid QDateTime.
    dl::SetClockForTests(QDateTime());
}

// The panels look at the clock as each minute begins, the day's change
// included.
TEST_F(MainWindowTest, StatusBarClockFollowsTheMinuteAndTheDay)
{
    // The start is 200 ms before midnight, so the panels are due to look again almost at once and
    // a wait of two seconds is ample.
    dl::SetClockForTests(QDateTime(QDate(2024, 3, 9), QTime(23, 59, 59, 800)));
    dl::frmMain* main = start({"frmHome"});
    auto* date = main->statusBar()->findChild<QLabel*>("sbrDate");
    auto* time = main->statusBar()->findChild<QLabel*>("sbrTime");
    ASSERT_TRUE(date && time);
    EXPECT_EQ(time->text(), "오후 11:59");
    // Moves the clock past midnight by hand while the panels still wait for the minute. Midnight
    // must read "오전 12:00", and the date has to change with it.
    dl::SetClockForTests(QDateTime(QDate(2024, 3, 10), QTime(0, 0, 0, 100)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return time->text() == "오전 12:00"; }, 2000)) << time->text().toStdString();
    EXPECT_EQ(date->text(), "2024-03-10");
    dl::SetClockForTests(QDateTime());
}

TEST_F(MainWindowTest, MinimumSizeInTheNormalState)
{
    dl::frmMain* main = start({"frmHome"});
    // Whole-number division asks for 666 by 266 pixels. Both are below the minimum, so the window
    // must come out at 800 by 333, which is 12000 by 5000 in the same units, rounded down.
    main->resize(10000 / 15, 4000 / 15);
    EXPECT_EQ(main->size(), QSize(800, 333));
}

} // namespace
