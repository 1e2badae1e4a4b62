#pragma once

// The whole program on a fixed day for the tests of the day views' rules:
// data written before the start, tabs clicked, rows clicked, context menus
// popped up by the right button and their entries chosen.

#include "ShellFixture.h"

#include "Clock.h"
#include "ListRows.h"
#include "RegisterModules.h"
#include "RowKeys.h"
#include "SharedState.h"
#include "Startup.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace rules {

// The tabs in the main window's order.
enum Tab { kTabHome = 0, kTabWeek = 1, kTabAction = 2, kTabProject = 3, kTabContact = 4, kTabMemo = 5, kTabReview = 9 };

inline QString day(int offset)
{
    return QDate(2024, 5, 15).addDays(offset).toString("yyyy-MM-dd");
}

inline QString currentKey(const QTreeWidget* lv)
{
    return lv && lv->currentItem() ? dl::RowKey(lv->currentItem()) : QString();
}

// A context-menu entry chosen on an action's row of one view's list, and
// the list where that row stands afterwards.
struct RowCommand {
    int tab;
    const char* form;
    const char* list;
    const char* entry;
    int action;
    const char* listAfter;
};

// Wednesday 2024-05-15; `start` shows the main window.
class DayRules : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        copyTemplate();
        dl::RegisterAllModules();
        dl::SetClockForTests(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        dl::SetClockForTests(QDateTime());
    }

    void action(int no, const QString& title, const QString& date, int timed = 0, int place = 17, int prj = 0,
                int priv = 0, const QString& from = {}, const QString& to = {})
    {
        execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaMemo, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                       "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, "
                       "NaOrder) VALUES (?1, ?2, '', ?3, 0, 21, ?4, 0, ?5, ?6, ?7, ?8, ?9, ?10, ?1)",
                       {no, title, prj, place, date.isEmpty() ? 0 : 1, date, timed, from, to, priv});
    }
    void project(int no, const QString& title, int priv = 0)
    {
        execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjProgress, PrjMemo, PrjCat, "
                       "PrjStartDate, PrjEndDate, PrjColor, PrjPrivateChk, PrjOrder) "
                       "VALUES (?1, ?2, '진행중', 0, '', 21, '2024-05-01', '2024-05-31', -1, ?3, ?1)",
                       {no, title, priv});
    }

    void start()
    {
        ASSERT_EQ(dl::Main(), dl::StartResult::Running);
        main = dl::frmMain::Instance();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        settle();
    }
    // A click on the tab, as the user brings a view to the front (the main
    // window active again after a window that was in front has closed).
    void showTab(int index)
    {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        auto* tabs = main->findChild<QTabBar*>();
        ASSERT_TRUE(tabs);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        settle();
    }
    static QTreeWidget* list(const char* form, const char* name)
    {
        return dl::ViewList(QString::fromLatin1(form), QString::fromLatin1(name));
    }
    // The middle of the row, scrolled into view first as the user scrolls to it.
    static QPoint rowCentre(QTreeWidget* lv, const QString& key)
    {
        QTreeWidgetItem* row = dl::FindRowByKey(lv, key);
        if (!row)
            return {-1, -1};
        lv->scrollToItem(row);
        return lv->visualItemRect(row).center();
    }
    // A click on the row, then the right button released over it: the
    // context menu that pops up, or nullptr.
    static QMenu* menuOn(QTreeWidget* lv, const QString& key)
    {
        const QPoint at = rowCentre(lv, key);
        if (at.x() < 0)
            return nullptr;
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, at);
        settle();
        QTest::mouseClick(lv->viewport(), Qt::RightButton, {}, at);
        settle();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // Chooses the menu's entry as the user does: the menu closes, the entry runs.
    static ::testing::AssertionResult choose(QMenu* menu, const char* entry)
    {
        if (!menu)
            return ::testing::AssertionFailure() << "no menu popped up";
        QAction* a = menu->findChild<QAction*>(QString::fromLatin1(entry));
        if (!a)
            return ::testing::AssertionFailure() << entry << " is not in " << menu->objectName().toStdString();
        if (!a->isEnabled()) {
            menu->hide();
            return ::testing::AssertionFailure() << entry << " is not offered";
        }
        menu->hide();
        a->trigger();
        settle();
        return ::testing::AssertionSuccess();
    }
    // The command's tab clicked, its action's row clicked, the entry chosen.
    ::testing::AssertionResult run(const RowCommand& c)
    {
        showTab(c.tab);
        return choose(menuOn(list(c.form, c.list), QStringLiteral("ID%1").arg(c.action)), c.entry);
    }
    QString text(const QString& sql, const QVariantList& params = {})
    {
        auto rs = dl::DB().OpenRecordset(sql, params);
        return rs.Eof() ? QStringLiteral("(none)") : rs.Field(0).toString();
    }

    dl::frmMain* main = nullptr;
};

} // namespace rules
