// The Tools menu's windows driven through the whole program: what the user
// changes in them shows in the views at once.

#include "UserDriving.h"

#include "ListColors.h"
#include "Preferences.h"
#include "ViewControls.h"
#include "ViewLayout.h"
#include "WinColor.h"
#include "Windows.h"
#include "frmPref.h"

#include <QAction>
#include <QDialog>
#include <QImage>

namespace {

class ToolRules : public drive::WholeProgram {
protected:
    // The text of the action's row in whichever of the week's day lists holds it.
    static QString weekRowText(const QString& key)
    {
        for (int i = 0; i < 8; ++i)
            if (QTreeWidgetItem* row = dl::FindRowByKey(dl::ViewList("frmWeek", QStringLiteral("lvWeek(%1)").arg(i)), key))
                return row->text(0);
        return QStringLiteral("<no row>");
    }
    static QString homeRowText(const QString& key)
    {
        QTreeWidgetItem* row = dl::FindRowByKey(dl::ViewList("frmHome", "lvTNA"), key);
        return row ? row->text(0) : QStringLiteral("<no row>");
    }
};

} // namespace

// "24시간제 사용하기" ticked and saved in the preferences: the week view in
// front and the home view show today's timed action in the 24-hour form at
// once, without being chosen again.
TEST_F(ToolRules, TheClockFormatSavedInThePreferencesShowsInTheWeekAndHomeViewsAtOnce)
{
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, "
                   "NaOrder) VALUES (1, '점심 약속', 0, 0, 21, 17, 0, 1, ?1, 1, '14:30', '', 0, 1)",
                   {today});
    start();
    ASSERT_FALSE(dl::Pref.Time24);
    show("mnuView_Home");
    ASSERT_EQ(homeRowText("ID1"), QStringLiteral("02:30 pm 점심 약속"));
    show("mnuView_Week");
    ASSERT_EQ(weekRowText("ID1"), QStringLiteral("02:30 pm 점심 약속"));

    dl::Windows::OnNextModal([](QDialog* dlg) {
        auto* pref = qobject_cast<dl::maint::frmPref*>(dlg);
        ASSERT_TRUE(pref);
        clickControl(pref->vChkTime24);
        clickControl(pref->vbtn[0]);
    });
    dl::frmMain::Instance()->MenuEntry(QStringLiteral("mnuTool_Pref"))->trigger();
    settle();
    EXPECT_EQ(dl::Windows::UnansweredModals(), 0);
    ASSERT_TRUE(dl::Pref.Time24);
    EXPECT_EQ(dl::frmMain::Instance()->FrontView(), "frmWeek");
    EXPECT_EQ(weekRowText("ID1"), QStringLiteral("14:30 점심 약속"));
    EXPECT_EQ(homeRowText("ID1"), QStringLiteral("14:30 점심 약속"));
}

namespace {

// The colour of the line a list draws behind every second row; invalid when
// it draws none.
QColor lineColour(const QTreeWidget* list)
{
    const QBrush back = list->viewport()->palette().brush(QPalette::Base);
    const QImage tile = back.texture().toImage();
    return tile.isNull() ? QColor() : tile.pixelColor(0, tile.height() / 2);
}

} // namespace

// "리스트의 구분선 보이기" and "리스트의 컬러구분선 보이기" saved in the
// preferences: every list shows or drops its grid lines at once, and with
// the coloured lines off no list keeps a coloured line.
TEST_F(ToolRules, ListLinesSavedInThePreferencesShowInTheListsAtOnce)
{
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, "
                   "NaOrder) VALUES (?1, '할 일', 0, 0, 21, 17, 0, 1, ?2, 0, '', '', 0, ?1)",
                   {1, today});
    execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, "
                   "NaOrder) VALUES (?1, '할 일', 0, 0, 21, 17, 0, 1, ?2, 0, '', '', 0, ?1)",
                   {2, today});
    start();
    show("mnuView_Action");
    const std::pair<const char*, const char*> lists[] = {
        {"frmHome", "lvPrj"},  {"frmAction", "lvList"}, {"frmProject", "lvPrj"}, {"frmProject", "lvAct"},
        {"frmCont", "lvList"}, {"frmMemo", "lvList"},   {"frmJournal", "lvYear"}, {"frmInbox", "lvList"},
        {"frmReview", "lvList"}, {"frmSM", "lvList"},
    };
    QTreeWidget* actions = dl::ViewList("frmAction", "lvList");
    ASSERT_TRUE(actions);
    ASSERT_EQ(actions->topLevelItemCount(), 2);
    for (const auto& [grid, colour] : {std::pair{false, true}, std::pair{true, false}}) {
        SCOPED_TRACE(grid ? "grid lines, no colour" : "coloured lines, no grid");
        dl::Windows::OnNextModal([grid, colour](QDialog* dlg) {
            auto* pref = qobject_cast<dl::maint::frmPref*>(dlg);
            ASSERT_TRUE(pref);
            if (dl::ui::ControlValue(pref->vchkLvGridLine) != grid)
                clickControl(pref->vchkLvGridLine);
            if (dl::ui::ControlValue(pref->vchkLvLineColor) != colour)
                clickControl(pref->vchkLvLineColor);
            clickControl(pref->vbtn[0]);
        });
        dl::frmMain::Instance()->MenuEntry(QStringLiteral("mnuTool_Pref"))->trigger();
        settle();
        EXPECT_EQ(dl::Windows::UnansweredModals(), 0);
        for (const auto& [form, name] : lists) {
            const QTreeWidget* list = dl::ViewList(form, name);
            ASSERT_TRUE(list) << form << "." << name;
            EXPECT_EQ(dl::ui::HasGridLines(list), grid) << form << "." << name;
        }
        const QColor line = lineColour(actions);
        if (colour)
            EXPECT_EQ(line, QColor(234, 235, 247));  // the stripe colour
        else
            EXPECT_TRUE(!line.isValid() || line == actions->palette().color(QPalette::Base)) << line.name().toStdString();
    }
}
