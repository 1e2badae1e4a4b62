/*
 * Works the preferences window through its controls and compares what a save leaves in the
 * settings file, the DBInfoTable row and the shared variables. Values go from Pref into a new
 * frmPref, a click on vbtn[0] or the Enter key writes them out, and a second window or a fresh
 * load reads them back. The password stands apart from this, since Command1 stores it at once and
 * a later cancel does not undo it. Tests that replace the colour or folder chooser put the
 * previous one back.
 */
#include "MaintFixture.h"

#include "Ini.h"
#include "Maintenance.h"
#include "MaintControls.h"
#include "MsgBox.h"
#include "Password.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Startup.h"
#include "SystemServices.h"
#include "ViewRegistry.h"
#include "WinColor.h"
#include "Windows.h"
#include "frmPref.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

using namespace dl;
using namespace dl::maint;

namespace {

class PrefTest : public MaintFixture {
protected:
    // Opens the file anew on each call, so it returns what a save has written and not a value kept
    // in memory. A key that is not in the file reads as empty.
    static QString key(const char* k) { return IniFile(IniPath()).value("1", k); }
    // Changes the state by a click, and only if it differs, so that the window's own handling
    // runs, such as enabling the boxes that depend on the button. A failed ASSERT ends this helper
    // and not the test.
    static void check(QWidget* box, bool on)
    {
        if (ControlValue(box) != on)
            click(box);
        ASSERT_EQ(ControlValue(box), on);
    }
};

TEST_F(PrefTest, SavingWritesEveryKeyInItsFormAndTheSharedValues)
{
    // A settings file in the defaults' form: switches as "1"/"0".
    WriteINI("1", "LvGridLine", "1");
    // "1" and "0" must be read as on and off, because the save without changes has to turn them
    // into "True" and "False". The load comes before the window is built, since the window shows
    // what Pref holds.
    WriteINI("1", "ExitBackup", "0");
    LoadPreferences();
    frmPref window;
    window.show();
    click(window.vbtn[0]);  // saving without changes
    EXPECT_FALSE(window.isVisible());
    // HomeDay holds three day counts as one digit each: "223" is 2, 2 and 3. This works because
    // the day boxes offer only 0 to 9.
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {
        {"LvGridLine", "True"}, {"LvLineColor", "False"}, {"Time24", "False"},   {"HomeDay", "223"},
        {"NoDatedAct", "True"}, {"ShowLun", "True"},      {"IconMenu", "True"},  {"UpdateChk", "True"},
        {"Sep1", "["},          {"Sep2", "]"},            {"PrjClrIng", "0"},    {"PrjClrWait", "192"},
        {"PrjClrII", "16711680"}, {"PrjClrFinish", "8421504"}, {"ActClrToday", "0"}, {"ActClrPast", "255"},
        {"ActClrFur", "16711680"}, {"ActClrDone", "8421504"}, {"SDayClr", "12615680"}, {"CInfoClr", "10485760"},
        {"ActClrNoTime", "0"},  {"TPrjShow", "True"},     {"TPrjShowNo", "8"},   {"APrjShow", "True"},
        {"APrjShowNo", "15"},   {"WPrjShow", "True"},     {"WPrjShowNo", "10"},  {"ExitBackup", "False"},
        {"BackupNo", "20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(key(c.key), QString::fromUtf8(c.value)) << c.key;
    EXPECT_EQ(key("BackupDir"), dir.dataDir() + "/");
    // "Search" does not belong to this window, so a save must not create it.
    EXPECT_TRUE(IniFile(IniPath()).value("1", "Search").isEmpty());
    // Nothing ticked on "보안": no sign-in, no journal lock, private items shown at start-up.
    EXPECT_EQ(number("SELECT DBPassChk FROM DBInfoTable WHERE DBNo = 1"), 0);
    EXPECT_EQ(number("SELECT JnalPassChk FROM DBInfoTable WHERE DBNo = 1"), 0);
    EXPECT_EQ(number("SELECT PrivateChk FROM DBInfoTable WHERE DBNo = 1"), 1);
}

// Each switch, changed alone: only its own key changes, and the window
// opened again shows only that switch changed.
TEST_F(PrefTest, EachSwitchIsSavedAndShownFromItsOwnCheckButton)
{
    using Check = QWidget* frmPref::*;
    // One table of member pointers pairs each check button with its key and serves for reading
    // both the window and the file. Whole lists are compared, so a button tied to a neighbour's
    // key shows up as a wrong entry in either list.
    const std::pair<Check, const char*> switches[] = {
        {&frmPref::vchkLvGridLine, "LvGridLine"}, {&frmPref::vchkLvLineColor, "LvLineColor"},
        {&frmPref::vChkTime24, "Time24"},         {&frmPref::vchkNoDatedAct, "NoDatedAct"},
        {&frmPref::vchkShowLun, "ShowLun"},       {&frmPref::vchkIconMenu, "IconMenu"},
        {&frmPref::vchkUpdate, "UpdateChk"},      {&frmPref::vchkTodayPrj, "TPrjShow"},
        {&frmPref::vchkActPrj, "APrjShow"},       {&frmPref::vchkWeekPrj, "WPrjShow"},
        {&frmPref::VelCheckButton5, "ExitBackup"},
    };
    const auto shown = [&switches](const frmPref& w) {
        QStringList out;
        for (const auto& [check, name] : switches)
            out << QStringLiteral("%1=%2").arg(name).arg(ControlValue(w.*check));
        return out;
    };
    const auto stored = [&switches] {
        QStringList out;
        for (const auto& [check, name] : switches)
            out << QStringLiteral("%1=%2").arg(name, key(name));
        return out;
    };
    QStringList expectedShown;
    {
        frmPref first;
        first.show();
        click(first.vbtn[0]);  // every key in its written form
        expectedShown = shown(first);
    }
    for (std::size_t i = 0; i < std::size(switches); ++i) {
        const auto& [check, name] = switches[i];
        SCOPED_TRACE(name);
        // Read from the file at the start of each round, so only this round's change has to be put
        // in. expectedShown is carried along instead, because a switch changed in an earlier round
        // stays changed.
        QStringList expectedStored = stored();
        {
            frmPref window;
            window.show();
            click(window.*check);
            const bool now = ControlValue(window.*check);
            expectedShown[static_cast<qsizetype>(i)] = QStringLiteral("%1=%2").arg(name).arg(now);
            expectedStored[static_cast<qsizetype>(i)] =
                QStringLiteral("%1=%2").arg(name, now ? QStringLiteral("True") : QStringLiteral("False"));
            click(window.vbtn[0]);
        }
        EXPECT_EQ(stored(), expectedStored);
        // This window is never shown: the controls already have their values once it is
        // constructed.
        frmPref again;
        EXPECT_EQ(shown(again), expectedShown);
    }
}

// Each project-tag length box with its "글자" follows its own check button,
// when the window opens and when the button is clicked.
TEST_F(PrefTest, EachProjectTagCheckButtonEnablesItsOwnLengthBox)
{
    struct Tag {
        const char* name;
        bool Preferences::*shown;
        QWidget* frmPref::*check;
        QLineEdit* frmPref::*box;
        QLabel* frmPref::*label;
    };
    const Tag tags[] = {
        {"home", &Preferences::TPrjShow, &frmPref::vchkTodayPrj, &frmPref::txtTPrjNo, &frmPref::Label20},
        {"next actions", &Preferences::APrjShow, &frmPref::vchkActPrj, &frmPref::txtAPrjNo, &frmPref::Label18},
        {"week", &Preferences::WPrjShow, &frmPref::vchkWeekPrj, &frmPref::txtWPrjNo, &frmPref::Label19},
    };
    // Each round starts with one tag off and the two others on, then clicks the button of that tag
    // on and off again. The two other boxes must stay enabled throughout, so a box that follows
    // the wrong button is noticed.
    for (const Tag& off : tags) {
        SCOPED_TRACE(off.name);
        for (const Tag& t : tags)
            Pref.*(t.shown) = &t != &off;
        frmPref window;
        window.show();
        const auto expectEnabled = [&window, &tags](const Tag* changed, bool changedOn) {
            for (const Tag& t : tags) {
                const bool on = &t == changed ? changedOn : true;
                EXPECT_EQ((window.*(t.box))->isEnabled(), on) << t.name;
                EXPECT_EQ((window.*(t.label))->isEnabled(), on) << t.name;
            }
        };
        expectEnabled(&off, false);
        click(window.*(off.check));
        expectEnabled(&off, true);
        click(window.*(off.check));
        expectEnabled(&off, false);
    }
}

TEST_F(PrefTest, ChangedValuesRoundTripThroughTheFileTheInfoRowAndTheWindow)
{
    bool cancelled = false;
    // The first call returns the colour (1, 2, 3) and each later one nullopt, which stands for a
    // cancelled choice. The function refers to a local of this test, so the previous chooser must
    // be back in place before the test ends.
    const ColorChooser previous = SetColorChooser([&cancelled](const QColor&, QWidget*) -> std::optional<QColor> {
        if (cancelled)
            return std::nullopt;
        cancelled = true;
        return QColor(1, 2, 3);
    });
    {
        frmPref window;
        window.show();
        EXPECT_TRUE(window.page[0]->isVisible());
        window.TabStrip1->setCurrentIndex(1);
        EXPECT_TRUE(window.page[1]->isVisible());
        EXPECT_FALSE(window.page[0]->isVisible());
        check(window.vChkTime24, true);
        check(window.vchkIconMenu, false);
        // The days 4, 0 and 9 are joined to "409" in the file. The 0 has to be written as a digit
        // of its own, or the 9 would move into the second place.
        window.Combo1->setCurrentText("4");
        window.Combo2->setCurrentText("0");
        window.Combo3->setCurrentText("9");
        // The blanks around " < " are dropped both in the sample text of Label25, which changes
        // while the window is open, and in the stored key.
        window.txtSep1->setText(" < ");
        window.txtSep2->setText(">");
        EXPECT_EQ(window.Label25->text(), QStringLiteral("<A프로젝트> 구비서류 작성"));
        check(window.vchkActPrj, false);
        EXPECT_FALSE(window.txtAPrjNo->isEnabled());
        // Text that is no plain number is still saved as one: "12abc" becomes 12 and the empty box
        // becomes 0.
        window.txtAPrjNo->setText("12abc");  // disabled boxes are saved as they stand
        window.txtWPrjNo->setText("");
        click(window.lblPrjColor[5]);   // chosen
        click(window.lblPrjColor[8]);   // cancelled: keeps its colour
        check(window.VelCheckButton1, true);
        check(window.VelCheckButton2, true);
        click(window.Option4);
        check(window.VelCheckButton4, true);
        check(window.VelCheckButton5, true);
        window.Combo4->setCurrentText("40");
        // The chosen path has no slash at its end, and the window adds one before it shows the
        // folder.
        const FolderChooser folder = SetFolderChooser([this](QWidget*, const QString&) { return dir.file("bk"); });
        click(window.Command2);
        SetFolderChooser(folder);
        EXPECT_EQ(window.txtDir->text(), dir.file("bk") + "/");
        QTest::keyClick(window.txtSep2, Qt::Key_Return);  // Enter anywhere saves
        EXPECT_FALSE(window.isVisible());
    }
    SetColorChooser(previous);
    EXPECT_EQ(key("HomeDay"), QStringLiteral("409"));
    EXPECT_EQ(key("Sep1"), QStringLiteral("<"));
    EXPECT_EQ(key("APrjShow"), QStringLiteral("False"));
    EXPECT_EQ(key("APrjShowNo"), QStringLiteral("12"));
    EXPECT_EQ(key("WPrjShowNo"), QStringLiteral("0"));
    EXPECT_EQ(key("ActClrPast"), QString::number(RGBColor(1, 2, 3)));
    EXPECT_EQ(key("SDayClr"), QStringLiteral("12615680"));
    EXPECT_EQ(key("BackupNo"), QStringLiteral("40"));
    EXPECT_EQ(Pref.HomeDayAct, 4);
    EXPECT_EQ(Pref.HomeDayReview, 0);
    EXPECT_EQ(Pref.HomeDayWF, 9);
    EXPECT_FALSE(Pref.IconMenu);
    EXPECT_EQ(Pref.BackupNo, 40);
    // Each column has its own number for "on": -1 for the sign-in, 2 for the journal lock with
    // Option4, and 3 for hiding private items, where 1 means showing them. None of them can be
    // tested by comparing with 1.
    EXPECT_EQ(number("SELECT DBPassChk FROM DBInfoTable WHERE DBNo = 1"), -1);
    EXPECT_EQ(number("SELECT JnalPassChk FROM DBInfoTable WHERE DBNo = 1"), 2);
    EXPECT_EQ(number("SELECT PrivateChk FROM DBInfoTable WHERE DBNo = 1"), 3);
    EXPECT_TRUE(DBPassChk);
    EXPECT_EQ(JnalPassChk, 2);
    EXPECT_EQ(PrivateDefault, 3);
    EXPECT_EQ(PrivateView, 1);  // hidden from the next start on; this run still shows them

    // What the next start reads, the window shows again.
    LoadPreferences();
    LoadDBInfo();
    // Built after both loads, so its values come from the file and the table and not from what the
    // first window left in memory.
    frmPref again;
    EXPECT_TRUE(ControlValue(again.vChkTime24));
    EXPECT_EQ(again.Combo1->currentText(), QStringLiteral("4"));
    EXPECT_EQ(again.Combo2->currentText(), QStringLiteral("0"));
    EXPECT_EQ(again.txtAPrjNo->text(), QStringLiteral("12"));
    EXPECT_EQ(again.lblPrjColor[5]->Color(), RGBColor(1, 2, 3));
    EXPECT_TRUE(again.Option4->isChecked());
    EXPECT_TRUE(ControlValue(again.VelCheckButton4));
    EXPECT_EQ(again.Combo4->currentText(), QStringLiteral("40"));
}

// "보안항목 감추기" is the choice stored for the start-up, not whether this
// run hides private items (the main menu turns that for the run alone): the
// window shows the stored choice, and a save of another change keeps both.
TEST_F(PrefTest, TheHideChoiceShowsTheStoredStartUpChoiceNotThisRunsState)
{
    struct Case {
        int stored;
        int thisRun;
    } const cases[] = {{3, 1}, {1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        exec("UPDATE DBInfoTable SET PrivateChk = ?1 WHERE DBNo = 1", {c.stored});
        LoadDBInfo();
        // LoadDBInfo sets PrivateView from the stored number, so this run's state has to be put in
        // after it. The two differ in both cases, so a window that read the wrong one would show
        // the opposite check state.
        PrivateView = c.thisRun;
        {
            frmPref window;
            window.show();
            EXPECT_EQ(ControlValue(window.VelCheckButton4), c.stored == 3);
            click(window.vChkTime24);
            click(window.vbtn[0]);
            EXPECT_FALSE(window.isVisible());
        }
        EXPECT_EQ(number("SELECT PrivateChk FROM DBInfoTable WHERE DBNo = 1"), c.stored);
        EXPECT_EQ(PrivateDefault, c.stored);
        EXPECT_EQ(PrivateView, c.thisRun);
        // The next start hides or shows private items as stored.
        LoadDBInfo();
        EXPECT_EQ(PrivateView, c.stored);
    }
}

// The user meets a colour sample by the caption beside it: each caption's
// sample sets that caption's colour.
TEST_F(PrefTest, EachColourSampleSetsTheColourOfTheCaptionBesideIt)
{
    const std::pair<const char*, const char*> rows[] = {
        {"진행중 프로젝트", "PrjClrIng"},   {"대기중 프로젝트", "PrjClrWait"},  {"보류중 프로젝트", "PrjClrII"},
        {"완료된 프로젝트", "PrjClrFinish"}, {"미완료 지난 항목", "ActClrPast"}, {"미완료 오늘 항목", "ActClrToday"},
        {"미완료 미래 항목", "ActClrFur"},  {"완료된 항목", "ActClrDone"},      {"날짜가 없는 항목", "ActClrNoTime"},
        {"기념일 항목", "SDayClr"},         {"캘린더정보 항목", "CInfoClr"},
    };
    // Every pick is a new colour, from (1, 0, 0) for the first row to (11, 0, 0) for the last. The
    // samples are clicked in the order of rows, so the nth key must hold red n, and two samples
    // that had changed places would be noticed.
    int chosen = 0;
    const ColorChooser previous =
        SetColorChooser([&chosen](const QColor&, QWidget*) { return std::optional<QColor>(QColor(++chosen, 0, 0)); });
    {
        frmPref window;
        window.show();
        window.TabStrip1->setCurrentIndex(1);
        // The search below compares positions, so the layout has to place the controls of this
        // page first.
        window.page[1]->layout()->activate();
        const QList<QLabel*> labels = window.page[1]->findChildren<QLabel*>();
        for (const auto& [caption, setting] : rows) {
            const QLabel* cap = nullptr;
            for (const QLabel* l : labels)
                if (l->text() == QString::fromUtf8(caption))
                    cap = l;
            ASSERT_NE(cap, nullptr) << caption;
            // A sample is beside its caption if it has the same parent, lies to the right and has
            // its centre at most half the caption's height above or below: 10 pixels for a caption
            // 20 high. If none fits, the pointer stays null and the ASSERT names the caption.
            ColorSample* beside = nullptr;
            for (ColorSample* sample : window.lblPrjColor)
                if (sample->parentWidget() == cap->parentWidget() && sample->x() > cap->x() &&
                    std::abs(sample->geometry().center().y() - cap->geometry().center().y()) <= cap->height() / 2)
                    beside = sample;
            ASSERT_NE(beside, nullptr) << caption;
            click(beside);
        }
        click(window.vbtn[0]);
    }
    SetColorChooser(previous);
    int n = 0;
    for (const auto& [caption, setting] : rows)
        EXPECT_EQ(key(setting), QString::number(RGBColor(++n, 0, 0))) << caption;
}

// Each tab, clicked by its caption, shows its own page; the day boxes offer
// 0 to 9 and the number of backups kept 10 to 90.
TEST_F(PrefTest, TabsShowTheirPagesAndTheBoxesOfferTheirChoices)
{
    frmPref window;
    window.show();
    const std::pair<const char*, QWidget*> tabs[] = {
        {"화면", window.vchkLvGridLine}, {"색상", window.lblPrjColor[0]},
        {"보안", window.VelCheckButton1}, {"로컬백업", window.txtDir},
    };
    ASSERT_EQ(window.TabStrip1->count(), 4);
    // Goes from the last tab to the first. The first page is open from the start, so clicking its
    // tab at once would prove nothing; reached last, the click has to bring the page back.
    for (int i = 3; i >= 0; --i) {
        const auto& [caption, onPage] = tabs[i];
        SCOPED_TRACE(caption);
        EXPECT_EQ(window.TabStrip1->tabText(i), QString::fromUtf8(caption));
        QTest::mouseClick(window.TabStrip1, Qt::LeftButton, {}, window.TabStrip1->tabRect(i).center());
        EXPECT_TRUE(onPage->isVisible());
        for (const auto& [other, otherPage] : tabs)
            if (otherPage != onPage) {
                EXPECT_FALSE(otherPage->isVisible()) << other;
            }
    }
    const auto entries = [](const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    };
    const QStringList days{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (const QComboBox* box : {window.Combo1, window.Combo2, window.Combo3})
        EXPECT_EQ(entries(box), days) << box->objectName().toStdString();
    EXPECT_EQ(entries(window.Combo4), (QStringList{"10", "20", "30", "40", "50", "60", "70", "80", "90"}));
}

TEST_F(PrefTest, AClickInATextBoxSelectsItsWholeText)
{
    frmPref window;
    window.show();
    // The number is the tab that holds the box: 0 is the first page and 2 the one with the
    // password boxes. That tab is opened first, because a box on a hidden page can't be clicked by
    // the user.
    const std::pair<int, QLineEdit*> boxes[] = {
        {0, window.txtSep1},   {0, window.txtSep2}, {0, window.txtTPrjNo}, {0, window.txtAPrjNo},
        {0, window.txtWPrjNo}, {2, window.Text1},   {2, window.Text2},     {2, window.Text3},
    };
    for (const auto& [tab, box] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        window.TabStrip1->setCurrentIndex(tab);
        box->setText(QStringLiteral("12x"));
        // Nothing is selected before the click, so the selection found afterwards must come from
        // it.
        box->deselect();
        click(box);
        EXPECT_EQ(box->selectedText(), QStringLiteral("12x"));
    }
}

TEST_F(PrefTest, JournalLockWithoutAnOptionSavesOffAndCancelWritesNothing)
{
    {
        frmPref window;
        window.show();
        // The lock is switched on, but neither Option3 nor Option4 is chosen, so there is no kind
        // of lock to store. The save writes 0, and the window opened again shows the lock off and
        // its options disabled.
        check(window.VelCheckButton2, true);
        EXPECT_TRUE(window.Option3->isEnabled());
        EXPECT_FALSE(window.Option3->isChecked() || window.Option4->isChecked());
        click(window.vbtn[0]);
    }
    EXPECT_EQ(number("SELECT JnalPassChk FROM DBInfoTable WHERE DBNo = 1"), 0);
    frmPref reopened;
    EXPECT_FALSE(ControlValue(reopened.VelCheckButton2));
    EXPECT_FALSE(reopened.Option3->isEnabled());

    // With the file gone, writing any key would create it again. Its absence after the window
    // closes shows that neither Command3 nor the cancel has written anything.
    QFile::remove(IniPath());
    reopened.show();
    click(reopened.Command3);
    click(reopened.vbtn[1]);
    EXPECT_FALSE(QFile::exists(IniPath()));

    // Esc, from whichever box has the focus, closes it the same way.
    frmPref escaped;
    escaped.show();
    click(escaped.Command3);
    QTest::keyClick(escaped.txtTPrjNo, Qt::Key_Escape);
    EXPECT_FALSE(escaped.isVisible());
    EXPECT_FALSE(QFile::exists(IniPath()));
}

TEST_F(PrefTest, BackupFolderWithALineBreakIsRefusedAndNotStored)
{
    // The name holds two line breaks. Written as it stands it would take up three lines of the
    // file, and the last two would read as the keys ExitBackup and BackupNo.
    const QString folder = dir.file("bk\nExitBackup=True\nBackupNo=0");
    ASSERT_TRUE(QDir().mkpath(folder));
    const FolderChooser previous = SetFolderChooser([folder](QWidget*, const QString&) { return folder; });
    const QString before = Pref.BackupDir;
    MsgBoxScript boxes;
    {
        frmPref window;
        window.show();
        click(window.Command2);
        click(window.vbtn[0]);
    }
    SetFolderChooser(previous);
    // Only the folder is refused. One message appears, Pref keeps the old folder and the file gets
    // no BackupDir, while the other keys of the same save are written, as "False" and "20" show.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("줄바꿈이 들어 있는 값은 설정파일에 저장할 수 없습니다.")));
    EXPECT_EQ(Pref.BackupDir, before);
    EXPECT_TRUE(key("BackupDir").isEmpty());
    EXPECT_EQ(key("ExitBackup"), QStringLiteral("False"));
    EXPECT_EQ(key("BackupNo"), QStringLiteral("20"));
    // Loading the file again confirms that the values which count are the ones from the window, 20
    // and off, and not those in the folder's name.
    LoadPreferences();
    EXPECT_EQ(Pref.BackupNo, 20);
    EXPECT_FALSE(Pref.ExitBackup);
}

TEST_F(PrefTest, SavingAppliesTheToolbarAndRebuildsTheViews)
{
    QStringList ran;
    // Notes Pref.IconMenu at the time of the call. The 0 expected below shows that the new value
    // is already in Pref when the toolbar is told to follow it.
    RegisterCommand("ApplyIconMenu", [&ran] { ran << QStringLiteral("ApplyIconMenu:%1").arg(Pref.IconMenu); });
    for (const char* proc : {"VelCalendar1_Click", "SetPrjList"})
        RegisterViewProc("frmHome", proc, [&ran, proc] { ran << QStringLiteral("frmHome.") + proc; });
    const std::pair<const char*, const char*> procs[] = {{"frmProject", "SetPrjList"}, {"frmProject", "SetPrjDetail"},
                                                         {"frmWeek", "VelCalendar1_Click"},
                                                         {"frmAction", "SetActionList"}, {"frmAction", "SetActionDetail"}};
    for (const auto& [form, proc] : procs)
        RegisterViewProc(form, proc, [&ran, form, proc] { ran << QStringLiteral("%1.%2").arg(form, proc); });
    frmPref window;
    window.show();
    check(window.vchkIconMenu, false);
    click(window.vbtn[0]);
    // The whole list is compared, so the order and the number of calls both count: the toolbar
    // first, then the home, project, week and action views, with a view's list built before its
    // detail.
    EXPECT_EQ(ran, (QStringList{"ApplyIconMenu:0", "frmHome.VelCalendar1_Click", "frmHome.SetPrjList",
                                "frmProject.SetPrjList", "frmProject.SetPrjDetail", "frmWeek.VelCalendar1_Click",
                                "frmAction.SetActionList", "frmAction.SetActionDetail"}));
    // The registered functions refer to ran, a local of this test. The views are unregistered and
    // the command gets an empty function, so that none of them is called after ran is gone.
    for (const char* form : {"frmHome", "frmProject", "frmWeek", "frmAction"})
        UnregisterView(form);
    RegisterCommand("ApplyIconMenu", [] {});
}

TEST_F(PrefTest, PasswordChangeRefusesBadEntriesThenStoresADigest)
{
    SetDBPass(DB(), "old");
    DBPass = ReadDBPass(DB());
    frmPref window;
    window.show();
    window.TabStrip1->setCurrentIndex(2);
    // Where the focus goes (0: not moved), and whether the new and
    // confirmation boxes are emptied for another try.
    struct Case {
        // A blank counts as no entry, and " old " is accepted as the current password, so blanks
        // around it are ignored. In the third and fourth rows the two new entries also differ, so
        // the checks for an empty box have to come before the one for a mismatch.
        const char *current, *fresh, *again, *message;
        int focus;
        bool emptied;
    } cases[] = {
        {" ", "a", "a", "현재 비밀번호를 입력하세요.", 1, false},
        {"wrong", "a", "a", "현재 비밀번호가 틀렸습니다. 다시입력하세요", 0, false},
        {"old", "", "a", "새 비밀번호를 입력하세요.", 2, false},
        {"old", "a", "", "비밀번호 확인을 한번 더 입력하세요.", 3, false},
        {"old", "a", "b", "새비밀번호와 비밀번호확인이 일치하지 않습니다. 다시 입력해주세요.", 2, true},
        {" old ", "old", "old", "동일한 비밀번호로는 변경할 수 없습니다. 다시입력해주세요.", 2, true},
    };
    QLineEdit* const boxes3[] = {nullptr, window.Text1, window.Text2, window.Text3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MsgBoxScript boxes;
        window.Text1->setText(c.current);
        window.Text2->setText(c.fresh);
        window.Text3->setText(c.again);
        // The focus is put on a box other than the expected one, Text3 when Text1 is expected and
        // Text1 otherwise, so a refusal that failed to move it would be seen.
        window.Text1->deselect();
        (c.focus == 1 ? window.Text3 : window.Text1)->setFocus();
        click(window.Command1);
        ASSERT_EQ(boxes.calls().size(), 1u) << c.message;
        EXPECT_EQ(boxes.calls()[0].text, QString::fromUtf8(c.message));
        EXPECT_TRUE(CheckPassword("old", ReadDBPass(DB())));
        if (c.focus > 0) {
            EXPECT_EQ(window.focusWidget(), boxes3[c.focus]);
        }
        EXPECT_EQ(window.Text2->text(), c.emptied ? QString() : QString::fromUtf8(c.fresh));
        EXPECT_EQ(window.Text3->text(), c.emptied ? QString() : QString::fromUtf8(c.again));
    }
    // A wrong current password stands selected, to be typed over.
    window.Text1->setText("wrong");
    {
        MsgBoxScript boxes;
        click(window.Command1);
    }
    EXPECT_EQ(window.Text1->selectedText(), QStringLiteral("wrong"));
    {
        // No at the question leaves the stored password as it was. The entries " new " and "new"
        // are accepted as equal, because blanks around them don't count.
        MsgBoxScript boxes{vbNo};
        window.Text1->setText("old");
        window.Text2->setText(" new ");
        window.Text3->setText("new");
        click(window.Command1);
        EXPECT_TRUE(CheckPassword("old", ReadDBPass(DB())));
    }
    MsgBoxScript boxes{vbYes};
    // Text1 is not filled again, since a No leaves the current password standing in it. With Yes
    // there are two boxes: the question and then the message that the password has changed.
    window.Text2->setText(" new ");
    window.Text3->setText("new");
    click(window.Command1);
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력확인"));
    EXPECT_EQ(boxes.calls()[1].text,
              QStringLiteral("비밀번호가 변경되었습니다.\n비밀번호 분실시 데이터를 복구할 수 없으니 꼭 기억해주세요."));
    // The table holds a digest and not the typed text, so the new password is tested with
    // CheckPassword. DBPass has to take over the same digest, or this run would go on with the old
    // password.
    const QString stored = ReadDBPass(DB());
    EXPECT_TRUE(IsPasswordDigest(stored));
    EXPECT_TRUE(CheckPassword("new", stored));
    EXPECT_EQ(DBPass, stored);
    click(window.vbtn[1]);  // cancelling the window does not undo it
    EXPECT_TRUE(CheckPassword("new", ReadDBPass(DB())));
}

TEST_F(PrefTest, EnterInAPasswordBoxSavesTheWindowAndLeavesThePassword)
{
    SetDBPass(DB(), "old");
    DBPass = ReadDBPass(DB());
    frmPref window;
    window.show();
    // The password boxes hold a change that Command1 would accept, and it must still be left
    // undone: Enter saves the window's settings, as Time24 shows, and only Command1 changes the
    // password.
    check(window.vChkTime24, true);
    window.Text1->setText("old");
    window.Text2->setText("new");
    window.Text3->setText("new");
    QTest::keyClick(window.Text3, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(key("Time24"), QStringLiteral("True"));
    EXPECT_TRUE(CheckPassword("old", ReadDBPass(DB())));
}

} // namespace
