// The Tools menu's windows driven through the whole program: what the user
// changes in them shows in the views at once.

#include "UserDriving.h"

#include "Preferences.h"
#include "Windows.h"
#include "frmPref.h"

#include <QAction>
#include <QDialog>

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
