// The View menu and the tool bar as the user chooses from them: each entry
// shows its own view, each button runs the command of its menu twin.

#include "ShellFixture.h"

#include "SharedState.h"
#include "Startup.h"
#include "ViewRegistry.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class MenuBarRules : public ShellFixture {
protected:
    dl::frmMain* start()
    {
        copyTemplate();
        enableAllViews();
        EXPECT_EQ(dl::Main(), dl::StartResult::Running);
        dl::frmMain* main = dl::frmMain::Instance();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        return main;
    }

    // Opens the menu of the menu bar and clicks the entry in it.
    static void choose(dl::frmMain* main, const char* menuName, const char* entry)
    {
        auto* menu = main->findChild<QMenu*>(QString::fromLatin1(menuName));
        ASSERT_TRUE(menu) << menuName;
        QAction* action = main->MenuEntry(QString::fromLatin1(entry));
        ASSERT_TRUE(action) << entry;
        menu->popup(main->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        settle();
    }
};

} // namespace

TEST_F(MenuBarRules, EachViewEntryShowsTheViewOfItsTab)
{
    dl::frmMain* main = start();
    const char* const entries[] = {"mnuView_Home", "mnuView_Week",    "mnuView_Action", "mnuView_Prj",
                                   "mnuView_Cont", "mnuView_Memo",    "mnuView_Journal", "mnuView_InBox",
                                   "mnuView_SM",   "mnuView_Review"};
    // Backwards, so that no entry finds its view already in front.
    for (int tab = 10; tab >= 1; --tab) {
        SCOPED_TRACE(entries[tab - 1]);
        choose(main, "mnuView", entries[tab - 1]);
        EXPECT_EQ(main->TabStrip1()->currentIndex(), tab - 1);
        EXPECT_EQ(main->FrontView(), dl::frmMain::TabForm(tab));
    }
}

TEST_F(MenuBarRules, EachToolbarButtonRunsTheCommandOfItsMenuEntry)
{
    dl::frmMain* main = start();
    const std::pair<const char*, const char*> buttons[] = {
        {"tbBackup", "mnuFile_DBBackup"}, {"tbRestore", "mnuFile_DBRestore"}, {"tbDBInfo", "mnuFile_DataInfo"},
        {"tbSday", "mnuTool_SDay"},       {"tbCat", "mnuTool_Cat"},           {"tbPref", "mnuTool_Pref"},
        {"tbSearch", "mnuTool_Find"},
    };
    QStringList ran;
    for (const auto& [key, command] : buttons)
        dl::RegisterCommand(QString::fromLatin1(command), [&ran, command] { ran << QString::fromLatin1(command); });
    for (const auto& [key, command] : buttons) {
        QToolButton* button = main->ToolbarButton(QString::fromLatin1(key));
        ASSERT_TRUE(button) << key;
        ran.clear();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        settle();
        EXPECT_EQ(ran, QStringList{QString::fromLatin1(command)}) << key;
    }
    for (const auto& [key, command] : buttons)
        dl::RegisterCommand(QString::fromLatin1(command), [] {});
}

// Each item of the tool bar's new-item menu, picked from the menu that its
// arrow drops down, opens a new record of its own kind, as its twin of the
// Edit menu does, even right after an edit.
TEST_F(MenuBarRules, EachNewItemOfTheToolbarOpensANewRecordOfItsKind)
{
    dl::frmMain* main = start();
    const std::pair<const char*, const char*> items[] = {
        {"drpInbox", "mnuEdit_New_InBox"}, {"drpAction", "mnuEdit_New_Action"}, {"drpInfo", "mnuEdit_New_Info"},
        {"drpPrj", "mnuEdit_New_Prj"},     {"drpMemo", "mnuEdit_New_Memo"},     {"drpCont", "mnuEdit_New_Cont"},
        {"drpReview", "mnuEdit_New_Review"}, {"drpSM", "mnuEdit_New_SM"},
    };
    QStringList ran;
    int popMode = -1;
    for (const auto& [key, command] : items)
        dl::RegisterCommand(QString::fromLatin1(command), [&ran, &popMode, command] {
            ran << QString::fromLatin1(command);
            popMode = dl::PopMode;
        });
    QToolButton* drp = main->ToolbarButton("drp");
    ASSERT_TRUE(drp);
    for (const auto& [key, command] : items) {
        SCOPED_TRACE(key);
        ran.clear();
        dl::PopMode = 1;  // as after an edit
        // The arrow's menu runs its own loop: the item is clicked from inside it.
        bool picked = false;
        QTimer::singleShot(0, main, [&picked, main, key = key] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* item = main->MenuEntry(QString::fromLatin1(key));
            if (!menu || !item || !menu->actions().contains(item)) {
                if (menu)
                    menu->close();
                return;
            }
            picked = true;
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
        });
        QTest::mouseClick(drp, Qt::LeftButton, Qt::NoModifier, QPoint(drp->width() - 3, drp->height() / 2));
        settle();
        ASSERT_TRUE(picked);
        EXPECT_EQ(ran, QStringList{QString::fromLatin1(command)});
        EXPECT_EQ(popMode, 0);
    }
    for (const auto& [key, command] : items)
        dl::RegisterCommand(QString::fromLatin1(command), [] {});
}

// The File and Tools menus, chosen entry by entry: each runs the command of
// its own window.
TEST_F(MenuBarRules, EachFileAndToolsEntryOpensItsOwnWindow)
{
    dl::frmMain* main = start();
    const std::pair<const char*, const char*> entries[] = {
        {"mnuFile", "mnuFile_DataInfo"}, {"mnuFile", "mnuFile_DBBackup"}, {"mnuFile", "mnuFile_DBRestore"},
        {"mnuFile", "mnuFile_ContInOut"}, {"mnuTool", "mnuTool_SDay"},     {"mnuTool", "mnuTool_Cat"},
        {"mnuTool", "mnuTool_Find"},      {"mnuTool", "mnuTool_Pref"},
    };
    QStringList ran;
    for (const auto& [menu, entry] : entries)
        dl::RegisterCommand(QString::fromLatin1(entry), [&ran, entry = entry] { ran << QString::fromLatin1(entry); });
    for (const auto& [menu, entry] : entries) {
        SCOPED_TRACE(entry);
        ran.clear();
        choose(main, menu, entry);
        EXPECT_EQ(ran, QStringList{QString::fromLatin1(entry)});
    }
    for (const auto& [menu, entry] : entries)
        dl::RegisterCommand(QString::fromLatin1(entry), [] {});
}

// The Edit menu's keys, typed in the main window: each opens a new record of
// its own kind, as a new record even right after an edit.
TEST_F(MenuBarRules, EachNewRecordKeyOpensANewRecordOfItsKind)
{
    dl::frmMain* main = start();
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_B, "mnuEdit_New_InBox"}, {Qt::Key_A, "mnuEdit_New_Action"}, {Qt::Key_I, "mnuEdit_New_Info"},
        {Qt::Key_P, "mnuEdit_New_Prj"},   {Qt::Key_M, "mnuEdit_New_Memo"},   {Qt::Key_T, "mnuEdit_New_Cont"},
        {Qt::Key_R, "mnuEdit_New_Review"}, {Qt::Key_Y, "mnuEdit_New_SM"},
    };
    QStringList ran;
    int popMode = -1;
    for (const auto& [key, command] : keys)
        dl::RegisterCommand(QString::fromLatin1(command), [&ran, &popMode, command = command] {
            ran << QString::fromLatin1(command);
            popMode = dl::PopMode;
        });
    for (const auto& [key, command] : keys) {
        SCOPED_TRACE(command);
        ran.clear();
        dl::PopMode = 1;  // as after an edit
        QTest::keyClick(main, key, Qt::ControlModifier);
        settle();
        EXPECT_EQ(ran, QStringList{QString::fromLatin1(command)});
        EXPECT_EQ(popMode, 0);
    }
    for (const auto& [key, command] : keys)
        dl::RegisterCommand(QString::fromLatin1(command), [] {});
}
