#pragma once

// Small steps of a test that drives the whole program as a user does.

#include "ShellFixture.h"

#include "Clock.h"
#include "ListRows.h"
#include "RegisterModules.h"
#include "Startup.h"
#include "ViewRegistry.h"
#include "frmMain.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace drive {

// A fresh data file from the template and every module of the program; the
// test fills the file, then starts the program.
class WholeProgram : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        copyTemplate();
        dl::RegisterAllModules();
        today = dl::Today().toString("yyyy-MM-dd");
    }

    void start() { ASSERT_EQ(dl::Main(), dl::StartResult::Running); }

    // Shows a view through its View menu entry ("mnuView_Home", …).
    static void show(const char* command)
    {
        dl::RunCommand(QString::fromLatin1(command));
        settle();
    }
    // Shows a view as the user does, by clicking its tab (1 = home).
    static void clickTab(int tab)
    {
        QTabBar* strip = dl::frmMain::Instance()->TabStrip1();
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(tab - 1).center());
        settle();
    }
    static QWidget* view(const char* form);
    static QString currentKey(const QTreeWidget* lv);
    static void clickRow(QTreeWidget* lv, const QString& key, Qt::MouseButton button = Qt::LeftButton);

    QString today;  // "yyyy-mm-dd"
};

// The loaded view of a form.
inline QWidget* View(const char* form)
{
    return dl::frmMain::Instance()->findChild<QWidget*>(QString::fromLatin1(form));
}

// The key of the list's current row, "" for none.
inline QString CurrentKey(const QTreeWidget* lv)
{
    return lv->currentItem() ? dl::RowKey(lv->currentItem()) : QString();
}

// Clicks the row with the mouse on its title, as the user selects it.
inline void ClickRow(QTreeWidget* lv, const QString& key, Qt::MouseButton button = Qt::LeftButton)
{
    QTreeWidgetItem* row = dl::FindRowByKey(lv, key);
    ASSERT_TRUE(row) << key.toStdString();
    lv->scrollToItem(row);
    const QRect r = lv->visualItemRect(row);
    const int x = lv->header()->sectionViewportPosition(0) + lv->header()->sectionSize(0) / 2;
    QTest::mouseClick(lv->viewport(), button, Qt::NoModifier, QPoint(x, r.center().y()));
    settle();
}

inline QWidget* WholeProgram::view(const char* form)
{
    return View(form);
}
inline QString WholeProgram::currentKey(const QTreeWidget* lv)
{
    return CurrentKey(lv);
}
inline void WholeProgram::clickRow(QTreeWidget* lv, const QString& key, Qt::MouseButton button)
{
    ClickRow(lv, key, button);
}

} // namespace drive
