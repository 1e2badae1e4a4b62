#include "EditFixture.h"

#include "CollectHandOver.h"
#include "DlError.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "Preferences.h"
#include "ProjectsEdit.h"
#include "SharedState.h"
#include "VelCheckButton.h"
#include "VelTextBox.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmActionPop.h"
#include "frmSelectTime.h"
#include "ListRows.h"

#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

#include <functional>

using namespace dl;

class ActionPopTest : public EditFixture {
protected:
    // A fresh window with the opener's members set, loaded and shown.
    std::unique_ptr<frmActionPop> open(const std::function<void(frmActionPop&)>& members = {})
    {
        // The caller owns the window through the unique_ptr, so it is destroyed at the end of the
        // test or of the loop round that opened it.
        auto w = std::make_unique<frmActionPop>();
        // An empty std::function tests false, and calling it would throw. The members go in before
        // Load, which derives the defaults from them.
        if (members)
            members(*w);
        // A fatal ASSERT needs a function returning void, and this one returns the window. A
        // failed load is therefore recorded and the test goes on with the window as it is.
        EXPECT_TRUE(w->Load());
        w->show();
        return w;
    }
    // Reads the picker's value, not its enabled state, so a test can also see which date is kept
    // while there is no due date.
    static QString date(const frmActionPop& w) { return w.DTPicker1->date().toString("yyyy-MM-dd"); }
    static QString times(const frmActionPop& w)
    {
        // Both times as 24-hour text whatever the display setting, for example "13:15-14:45".
        return w.dtpTimeFrom->time().toString("HH:mm") + "-" + w.dtpTimeTo->time().toString("HH:mm");
    }
};

// ---- defaults by the view in front and the opener's members ----------------

struct DefaultCase {
    const char* name;
    int view;
    std::function<void(EditFixture&)> views;   // what the view in front shows
    std::function<void(frmActionPop&)> members;
    const char* date;
    // Expected state of the time option, and with it of the time pickers.
    bool timed;
    const char* context;
    const char* category;
    qint32 project;  // linked project (0 none)
};

TEST_F(ActionPopTest, DefaultsFollowTheViewInFrontAndTheOpenersMembers)
{
    // Category 2 differs from both the default "범주없음" and the "업무" filter used below, so a result
    // of "개인" can only have come from this project.
    addProject(5, "웹사이트 개편", "진행중", -1, 2);  // category "개인"
    auto none = [](EditFixture&) {};
    auto nothing = [](frmActionPop&) {};
    const DefaultCase cases[] = {
        {"collection list in front", kViewInbox, none, nothing, "2026-03-01", false, "@어디서나", "범주없음", 0},
        {"home: timed list menu", kViewHome,
         [](EditFixture& f) { f.viewText("frmHome", "SelDate", "2026-03-12"); },
         [](frmActionPop& w) { w.TimedAct = 1; }, "2026-03-12", true, "@어디서나", "범주없음", 0},
        {"home: waiting-for menu", kViewHome,
         [](EditFixture& f) { f.viewText("frmHome", "SelDate", "2026-03-12"); },
         [](frmActionPop& w) { w.TimedAct = 2; }, "2026-03-12", false, "@대기", "범주없음", 0},
        {"home: project panel menu", kViewHome, none,
         [](frmActionPop& w) {
             // Both members are needed for a link. With FromProject 1 the window links project 5
             // and takes over its category; the next case sets only the number and gets neither.
             w.IngPrjID = 5;
             w.FromProject = 1;
         },
         "2026-03-01", false, "@어디서나", "개인", 5},
        {"home: a project number without FromProject links nothing", kViewHome, none,
         [](frmActionPop& w) { w.IngPrjID = 5; }, "2026-03-01", false, "@어디서나", "범주없음", 0},
        {"week view: its selected date", kViewWeek,
         [](EditFixture& f) { f.viewText("frmWeek", "lblSelDate", "2026-03-20"); }, nothing, "2026-03-20", false,
         "@어디서나", "범주없음", 0},
        {"week view: a blank selected date gives today", kViewWeek,
         [](EditFixture& f) { f.viewText("frmWeek", "lblSelDate", "  "); }, nothing, "2026-03-01", false, "@어디서나",
         "범주없음", 0},
        {"project view: the selected project", kViewProject,
         [](EditFixture& f) {
             // The key "PJ5" leads to project 5. Its own category "개인" wins over the view's filter
             // "업무".
             f.viewList("frmProject", "lvPrj", {"PJ5"});
             f.viewText("frmProject", "cmbCat", "업무");
         },
         nothing, "2026-03-01", false, "@어디서나", "개인", 5},
        {"project view: empty list, named filter", kViewProject,
         [](EditFixture& f) {
             // With no row there is no project to take a category from, so the view's filter
             // supplies it.
             f.viewList("frmProject", "lvPrj", {});
             f.viewText("frmProject", "cmbCat", "업무");
         },
         nothing, "2026-03-01", false, "@어디서나", "업무", 0},
        {"project view: empty list, filter 모두", kViewProject,
         [](EditFixture& f) {
             // "모두" stands for no single category, so the default category is used instead of the
             // filter text.
             f.viewList("frmProject", "lvPrj", {});
             f.viewText("frmProject", "cmbCat", "모두");
         },
         nothing, "2026-03-01", false, "@어디서나", "범주없음", 0},
        {"next-action view: filters 모두", kViewAction,
         [](EditFixture& f) {
             f.viewText("frmAction", "cmbCat", "모두");
             f.viewText("frmAction", "cmbAt", "모두");
         },
         nothing, "2026-03-01", false, "@어디서나", "범주없음", 0},
        {"next-action view: named filters", kViewAction,
         [](EditFixture& f) {
             // TimedAct 2 gives "@대기" from the home view, but here the view's own context filter
             // "@집" takes precedence.
             f.viewText("frmAction", "cmbCat", "업무");
             f.viewText("frmAction", "cmbAt", "@집");
         },
         [](frmActionPop& w) { w.TimedAct = 2; }, "2026-03-01", false, "@집", "업무", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurView = c.view;
        c.views(*this);
        auto w = open(c.members);
        EXPECT_EQ(date(*w), c.date);
        EXPECT_TRUE(w->optDate->isChecked());
        EXPECT_EQ(w->optTime->isChecked(), c.timed);
        EXPECT_EQ(w->dtpTimeFrom->isEnabled(), c.timed);
        // The times start at 09:00-10:00 even when the time option is off and the pickers are
        // disabled.
        EXPECT_EQ(times(*w), "09:00-10:00");
        EXPECT_EQ(w->cmbAt->currentText(), c.context);
        EXPECT_EQ(w->cmbCat->currentText(), c.category);
        // Number, enabled state and text of the project label have to agree: 0 goes with a
        // disabled label and the "no project" text.
        EXPECT_EQ(w->lblPrj->Number(), c.project);
        EXPECT_EQ(w->lblPrj->isEnabled(), c.project != 0);
        EXPECT_EQ(w->lblPrj->text(), c.project ? "웹사이트 개편" : "연계된 프로젝트 없음");
        EXPECT_EQ(w->lblCont->text(), "연계된 연락처 없음");
        EXPECT_FALSE(w->vbtn[3]->Enabled());
        EXPECT_TRUE(w->vbtn[2]->Enabled());
        // Loading uses up these two members, so they read 0 even in the cases that set them to 1
        // or 2.
        EXPECT_EQ(w->TimedAct, 0);
        EXPECT_EQ(w->FromProject, 0);
        // Without this a later case could read an earlier one's texts. The project panel case sets
        // no date and expects 2026-03-01, while the case before it left 2026-03-12 in the home
        // view.
        resetViews();
    }
}

// Compares the whole lists, so an extra entry, a missing one or a changed order fails. The default
// category comes last instead of in alphabetical order.
TEST_F(ActionPopTest, BoxesListTheKindsNamesWithoutTheEditorEntry)
{
    auto w = open();
    QStringList cats, places;
    for (int i = 0; i < w->cmbCat->count(); ++i)
        cats << w->cmbCat->itemText(i);
    for (int i = 0; i < w->cmbAt->count(); ++i)
        places << w->cmbAt->itemText(i);
    EXPECT_EQ(cats, (QStringList{"개인", "업무", "범주없음"}));
    EXPECT_EQ(places, (QStringList{"@대기", "@사무실", "@어디서나", "@외부", "@전화", "@집", "@컴퓨터"}));
    EXPECT_EQ(w->windowTitle(), "다음행동 신규/수정");
    EXPECT_EQ(w->lblBanner->text(), "다음행동");
}

// Only a stored name can be "범주편집..."; choosing it opens the editor of its
// box's kind, and the window keeps its own mode.
TEST_F(ActionPopTest, AnEntryNamedLikeTheEditorEntryOpensTheEditorOfItsBox)
{
    // The rows go in before the window opens, because the boxes get their entries from the table.
    // Kind NA feeds the category box and AP the context box.
    DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (90, 'NA', '범주편집...'), "
                 "(91, 'AP', '범주편집...')");
    QStringList asked;
    // Takes the place of the editor: it notes which kind and caption the window asked for, then
    // changes PopMode so that the check below can tell whether the window puts its own mode back.
    RegisterCommand("frmCat", [&] {
        const QVariantMap m = OpenRequest("frmCat");
        asked << m.value("IngCatID").toString() + " " + m.value("IngCaption").toString();
        PopMode = 1;  // the editor's own dialogs
    });
    auto w = open();
    for (QComboBox* box : {w->cmbCat, w->cmbAt}) {
        const int i = box->findText("범주편집...");
        ASSERT_GE(i, 0);
        // Setting the index from code does not emit activated, which Qt sends only for a user's
        // choice, so the signal is emitted by hand.
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    EXPECT_EQ(asked, (QStringList{"NA 프로젝트/다음행동", "AP 실행환경@"}));
    EXPECT_EQ(PopMode, 0);
    // The handler above refers to the local list, while the registry outlives this test. Replacing
    // it keeps a later call from using a dead reference.
    RegisterCommand("frmCat", [] {});
}

TEST_F(ActionPopTest, TimePickersFollowThe24HourSetting)
{
    for (bool h24 : {false, true}) {
        // Set before the window opens, because each new window takes its picker format from the
        // preference. With "AP" in the format, hh counts twelve hours, so 15:05 shows its hour as
        // 03.
        Pref.Time24 = h24;
        auto w = open();
        EXPECT_EQ(w->dtpTimeFrom->displayFormat(), h24 ? "HH:mm" : "AP hh:mm");
        EXPECT_EQ(w->dtpTimeTo->displayFormat(), h24 ? "HH:mm" : "AP hh:mm");
    }
}

// ---- option rules -----------------------------------------------------------

TEST_F(ActionPopTest, NoDueTurnsTheTimeOffAndTheTimedOptionTurnsTheDateOn)
{
    // Starts with the time on, so that choosing no due date has something to turn off.
    auto w = open([](frmActionPop& a) { a.TimedAct = 1; });
    click(w->optNoDue);
    EXPECT_TRUE(w->optNoDue->isChecked());
    EXPECT_TRUE(w->optNoTime->isChecked());
    EXPECT_FALSE(w->DTPicker1->isEnabled());
    EXPECT_FALSE(w->vbtnToday->Enabled());
    EXPECT_FALSE(w->dtpTimeTo->isEnabled());

    // The rule runs the other way as well: a time makes no sense without a day, so choosing the
    // timed option brings the due date back and enables its picker.
    click(w->optTime);
    EXPECT_TRUE(w->optDate->isChecked());
    EXPECT_TRUE(w->DTPicker1->isEnabled());
    EXPECT_TRUE(w->dtpTimeFrom->isEnabled());
    EXPECT_TRUE(w->vbtnTime->Enabled());
}

// A screen reader uses the window through the controls' toggle actions: the
// pickers follow the time option, and the done box behaves as when clicked.
TEST_F(ActionPopTest, AssistiveTechnologyTogglesKeepThePickersInStep)
{
    auto w = open();
    // Works the control through its accessibility interface with no mouse event, so a rule tied to
    // mouse clicks alone would not run. The ASSERTs guard the pointers used after them, but a
    // failure leaves only this lambda and the test continues.
    const auto toggle = [](QWidget* control) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->actionInterface(), nullptr);
        ASSERT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    // The starting state is asserted first; otherwise the toggle below could pass without changing
    // anything.
    ASSERT_TRUE(w->optNoTime->isChecked());
    ASSERT_FALSE(w->dtpTimeFrom->isEnabled());
    toggle(w->optTime);
    EXPECT_TRUE(w->optTime->isChecked());
    EXPECT_TRUE(w->dtpTimeFrom->isEnabled());
    EXPECT_TRUE(w->dtpTimeTo->isEnabled());
    EXPECT_TRUE(w->vbtnTime->Enabled());
    toggle(w->optNoTime);
    EXPECT_FALSE(w->dtpTimeFrom->isEnabled());
    EXPECT_FALSE(w->dtpTimeTo->isEnabled());
    // Also prepares the done box check below, which needs a window with no due date.
    toggle(w->optNoDue);
    EXPECT_FALSE(w->DTPicker1->isEnabled());

    // The done box: named by its caption, and its toggle runs the window's
    // click rule (done with no due date gets today's date).
    QAccessibleInterface* done = QAccessible::queryAccessibleInterface(w->vchkCompleted);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->role(), QAccessible::CheckBox);
    EXPECT_EQ(done->text(QAccessible::Name), "완료");
    toggle(w->vchkCompleted);
    EXPECT_TRUE(w->vchkCompleted->Value());
    // The state told to a screen reader has to match the value the window itself works with.
    EXPECT_TRUE(done->state().checked);
    EXPECT_TRUE(w->optDate->isChecked());
    EXPECT_TRUE(w->DTPicker1->isEnabled());
    EXPECT_EQ(date(*w), "2026-03-01");
}

TEST_F(ActionPopTest, ADoneActionRefusesNoDueAndTickingDoneGivesItToday)
{
    auto w = open();
    // A date other than today, so that the check for 2026-03-01 shows the date was replaced and
    // not merely enabled again.
    w->DTPicker1->setDate(QDate(2026, 5, 5));
    click(w->optNoDue);
    click(w->vchkCompleted);
    EXPECT_TRUE(w->vchkCompleted->Value());
    EXPECT_TRUE(w->optDate->isChecked());
    EXPECT_EQ(date(*w), "2026-03-01");
    EXPECT_TRUE(w->DTPicker1->isEnabled());

    // From here on the item is done. Clicking no due date must show one box and leave the date
    // option chosen.
    MsgBoxScript boxes;
    click(w->optNoDue);
    // Fatal, because last() has something to return only if a box was shown.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "완료된 항목은 NoDate설정을 할 수 없습니다.");
    EXPECT_EQ(boxes.last().title, AppTitle());
    EXPECT_EQ(boxes.last().buttons(), vbOKOnly);
    EXPECT_TRUE(w->optDate->isChecked());
}

struct QuickCase {
    Qt::Key key;
    bool timed;
    const char* context;
};

TEST_F(ActionPopTest, QuickKindsSetOptionsAndContextAndKeepDateAndTimes)
{
    // The four kinds differ in only two results, the time option and the context. Only the second
    // one turns the time on.
    const QuickCase cases[] = {
        {Qt::Key_1, false, "@어디서나"}, {Qt::Key_2, true, "@어디서나"}, {Qt::Key_3, false, "@전화"}, {Qt::Key_4, false, "@대기"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        auto w = open();
        // Each starting value differs from what the keys should set or from the window's defaults.
        // A key that did nothing, or one that reset too much, would therefore show up.
        click(w->optNoDue);
        w->DTPicker1->setDate(QDate(2026, 7, 7));
        w->dtpTimeFrom->setTime(QTime(13, 15));
        w->dtpTimeTo->setTime(QTime(14, 45));
        w->cmbAt->setCurrentText("@집");
        altKey(w.get(), c.key);
        EXPECT_TRUE(w->optDate->isChecked());
        EXPECT_EQ(w->optTime->isChecked(), c.timed);
        EXPECT_EQ(w->optNoTime->isChecked(), !c.timed);
        EXPECT_EQ(w->dtpTimeFrom->isEnabled(), c.timed);
        EXPECT_EQ(w->cmbAt->currentText(), c.context);
        // The due option comes back with the date that was set, 2026-07-07. Ticking done, by
        // contrast, replaces the date with today.
        EXPECT_EQ(date(*w), "2026-07-07");
        EXPECT_EQ(times(*w), "13:15-14:45");
    }
    // The buttons do the same as the keys.
    auto w = open();
    // The buttons count from 0 and the keys from 1, so index 3 matches Alt+4 and index 1 carries
    // the "&2" mnemonic.
    click(w->vbtnGo[3]);
    EXPECT_EQ(w->cmbAt->currentText(), "@대기");
    EXPECT_EQ(w->vbtnGo[1]->Text(), "약속(&2)");
}

TEST_F(ActionPopTest, DateButtonsMoveByCalendarDays)
{
    auto w = open();
    w->DTPicker1->setDate(QDate(2026, 3, 1));
    // 2026 is not a leap year, so the day before 1 March is 28 February. The next step goes from
    // 31 December into the new year.
    click(w->VelButton5);
    EXPECT_EQ(date(*w), "2026-02-28");
    w->DTPicker1->setDate(QDate(2026, 12, 31));
    click(w->VelButton6);
    EXPECT_EQ(date(*w), "2027-01-01");
    // Returns to the fixture's fixed day, not the computer's date, from 2027-01-01.
    click(w->vbtnToday);
    EXPECT_EQ(date(*w), "2026-03-01");
}

// ---- saving -----------------------------------------------------------------

TEST_F(ActionPopTest, ANewActionGetsTheNextNumberAsNumberAndOrder)
{
    // The highest number in use is 41, so the new action has to get 42, both as its number and as
    // its place in the order.
    addAction(41, "old");
    auto w = open();
    QTest::keyClicks(w->vtxtSubject->Maintxt(), "Call the bank");
    w->txtMemo->setPlainText("before noon");
    w->cmbCat->setCurrentText("업무");
    altKey(w.get(), Qt::Key_2);  // timed, "@어디서나"
    w->dtpTimeFrom->setTime(QTime(15, 5));
    w->dtpTimeTo->setTime(QTime(16, 35));
    click(w->vchkPrivate);
    click(w->vbtn[0]);
    // A successful save hides the window. The object itself lives on until the test ends.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaTitle").toString(), "Call the bank");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaOrder").toInt(), 42);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaMemo").toString(), "before noon");
    // The boxes show names but the row stores their numbers: "업무" is 1, and "@어디서나" below is 17.
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaCat").toInt(), 1);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaPlace").toInt(), 17);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaDatedChk").toInt(), 1);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaStartDueDate").toString(), "2026-03-01");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaTimedChk").toInt(), 1);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaStartTime").toString(), "15:05");  // 24-hour text
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaEndTime").toString(), "16:35");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaPrivateChk").toInt(), 1);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 42, "NaCompleteChk").toInt(), 0);
}

TEST_F(ActionPopTest, NoDueSavesNoDateAndNoTimes)
{
    // Opens with times of 09:00-10:00 set, so the empty time columns below show that the save
    // leaves them out.
    auto w = open([](frmActionPop& a) { a.TimedAct = 1; });
    w->vtxtSubject->SetText("  Someday task  ");
    click(w->optNoDue);
    click(w->vbtn[0]);
    // The spaces around the title are stored as typed. Only a subject made up of nothing but
    // spaces is refused, as the next test shows.
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaTitle").toString(), "  Someday task  ");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaDatedChk").toInt(), 0);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaStartDueDate").toString(), "");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaTimedChk").toInt(), 0);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaStartTime").toString(), "");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaEndTime").toString(), "");
}

TEST_F(ActionPopTest, ABlankSubjectIsRefusedAndNothingIsWritten)
{
    auto w = open();
    w->vtxtSubject->SetText("   ");
    w->txtMemo->setFocus();  // the user is in the memo when saving
    MsgBoxScript boxes;
    altKey(w.get(), Qt::Key_S);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Subject를 입력하세요.");
    EXPECT_EQ(boxes.last().title, AppTitle());
    EXPECT_EQ(boxes.last().buttons(), vbOKOnly);
    // The refused spaces are cleared from the box, so the user starts again with an empty subject.
    EXPECT_EQ(w->vtxtSubject->Text(), "");
    EXPECT_TRUE(w->isVisible());
    // The focus sits on a child inside the subject control, so the check asks for an ancestor and
    // does not compare the two widgets directly.
    EXPECT_TRUE(w->vtxtSubject->isAncestorOf(w->focusWidget()));  // back in the subject
    EXPECT_EQ(count("TNextActionTable"), 0);
}

TEST_F(ActionPopTest, AFailedNumberingStopsTheSave)
{
    auto w = open();
    // A filled subject gets past the blank check, so the save reaches the numbering.
    w->vtxtSubject->SetText("x");
    // With the table out of reach the numbering fails (and shows why).
    DB().Execute("ALTER TABLE TNextActionTable RENAME TO TNextActionGone");
    MsgBoxScript boxes;
    click(w->vbtn[0]);
    ASSERT_EQ(boxes.count(), 1);
    // Database errors are shown as a number, "; " and a text. Only the separator is checked, which
    // leaves number and wording open.
    EXPECT_TRUE(boxes.last().text.contains("; "));
    EXPECT_TRUE(w->isVisible());
    // The old name has to be back before the count, which looks for the table under it.
    DB().Execute("ALTER TABLE TNextActionGone RENAME TO TNextActionTable");
    EXPECT_EQ(count("TNextActionTable"), 0);
}

// ---- a collected item turned into an action ---------------------------------

TEST_F(ActionPopTest, AnInboxItemBecomesAnActionAndLeavesTheInboxInOneSave)
{
    // Item 3 is the one converted. Item 4 is there to show that the save deletes one row and not
    // the whole inbox.
    addInbox(3, "Renew passport", "photo first", true, 2);
    addInbox(4, "Other item", "", false);
    addAction(9, "existing");
    fakeView("frmInbox");
    QStringList removed;
    // The number is read while the procedure runs, because it is 0 again once the save is over, as
    // checked below.
    RegisterViewProc("frmInbox", "RemoveProcessedRow", [&] { removed << QString::number(RemovedCollectedItemNo()); });
    viewProc("frmHome", "SetNextAction");
    CurView = kViewInbox;

    // Built by hand and not with open(), because here the loading is started by the opener's
    // SetCategoryText and not by a direct Load call.
    auto w = std::make_unique<frmActionPop>();
    // Source 1 together with the item number ties the window to inbox row 3, which the save then
    // removes.
    w->FromFRMID = 1;
    w->FromItemNo = 3;
    // Goes in front of TempTitle to form the subject, giving "[연기] Renew passport".
    w->TitleHead = "[연기] ";
    w->TempTitle = "Renew passport";
    w->TempMemo = "photo first";
    w->SetCategoryText("개인");  // the opener's touch loads the window
    ASSERT_TRUE(w->IsLoaded());
    w->show();
    EXPECT_EQ(w->vtxtSubject->Text(), "[연기] Renew passport");
    EXPECT_EQ(w->txtMemo->toPlainText(), "photo first");
    EXPECT_EQ(w->cmbCat->currentText(), "개인");
    EXPECT_EQ(w->cmbAt->currentText(), "@어디서나");
    EXPECT_FALSE(w->optTime->isChecked());
    EXPECT_TRUE(w->vchkPrivate->Value());  // the item's private flag carries over
    EXPECT_FALSE(w->vbtn[2]->Enabled());
    EXPECT_FALSE(w->vbtn[3]->Enabled());

    MsgBoxScript boxes;
    click(w->vbtn[0]);
    EXPECT_EQ(boxes.count(), 0);  // no question
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(field("TNextActionTable", "NaNo", 10, "NaTitle").toString(), "[연기] Renew passport");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 10, "NaOrder").toInt(), 10);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 10, "NaCat").toInt(), 2);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 10, "NaPrivateChk").toInt(), 1);
    // An invalid value means that no row was found, so the item is gone from the table and has not
    // just lost its title.
    EXPECT_FALSE(field("TInboxTable", "IbNo", 3, "IbTitle").isValid());
    EXPECT_TRUE(field("TInboxTable", "IbNo", 4, "IbTitle").isValid());
    EXPECT_EQ(removed, QStringList{"3"});
    EXPECT_EQ(RemovedCollectedItemNo(), 0);
    EXPECT_TRUE(called.contains("frmHome.SetNextAction"));
}

TEST_F(ActionPopTest, WhenTheItemCannotBeDeletedTheActionIsNotStoredEither)
{
    addInbox(3, "Keep me", "");
    // The trigger makes the delete fail with the text 'kept'. The insert of the action and the
    // delete of the item have to stand or fall together, or the same item would end up in both
    // tables.
    DB().Execute("CREATE TRIGGER keepInbox BEFORE DELETE ON TInboxTable BEGIN SELECT RAISE(ABORT, 'kept'); END");
    auto w = std::make_unique<frmActionPop>();
    w->FromFRMID = 1;
    w->FromItemNo = 3;
    w->TempTitle = "Keep me";
    ASSERT_TRUE(w->Load());
    w->show();
    MsgBoxScript boxes;
    click(w->vbtn[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("kept"));
    // The window stays open after the failure, so the user's input is not lost.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(count("TNextActionTable"), 0);
    EXPECT_EQ(count("TInboxTable"), 1);
}

TEST_F(ActionPopTest, AViewWithoutTheProcedureLosesTheRowOfThatNumberNotTheCurrentRow)
{
    addInbox(3, "Third", "");
    addInbox(4, "Fourth", "");
    // No procedure is registered for this view, so the window has to take the row out itself. The
    // current row is IB4 but the saved item is number 3, so removing the current row would take
    // the wrong one.
    QTreeWidget* lv = viewList("frmInbox", "lvList", {"IB4", "IB3"});  // current row: IB4
    auto w = std::make_unique<frmActionPop>();
    w->FromFRMID = 1;
    w->FromItemNo = 3;
    w->TempTitle = "Third";
    ASSERT_TRUE(w->Load());
    w->show();
    click(w->vbtn[0]);
    ASSERT_EQ(lv->topLevelItemCount(), 1);
    EXPECT_EQ(lv->topLevelItem(0)->text(0), "IB4");
    EXPECT_EQ(count("TInboxTable"), 1);
}

TEST_F(ActionPopTest, AltANewOnACollectedItemDoesNothingWhileTheButtonIsDisabled)
{
    auto w = std::make_unique<frmActionPop>();
    // A source other than the inbox, and no item number with it. The new button is off here too,
    // and its Alt key must not get round that.
    w->FromFRMID = 3;
    w->TempTitle = "Learn piano";
    w->SetCategoryText("업무");
    w->show();
    // Differs from TempTitle, so a reset to either an empty or the original subject would be
    // noticed.
    w->vtxtSubject->SetText("changed");
    altKey(w.get(), Qt::Key_A);
    EXPECT_EQ(w->vtxtSubject->Text(), "changed");
    EXPECT_EQ(w->cmbCat->currentText(), "업무");
}

// ---- edit, delete -----------------------------------------------------------

TEST_F(ActionPopTest, EditShowsTheStoredActionAndWritesItBack)
{
    addProject(5, "Garden");
    addContact(7, "김철수", true);
    // The order 3 differs from the number 8 on purpose: an edit that renumbered the action like a
    // new one would turn it into 8.
    DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle, NaMemo, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                 "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, NaOrder) "
                 "VALUES (8, 'Water plants', 'twice', 5, 7, 2, 9, 0, 1, '2026-03-09', 1, '07:30', '08:00', 1, 3)");
    // At this setting a private contact's name is replaced by a placeholder. The label stays
    // enabled and the link number 7 is kept, so saving does not lose the contact.
    PrivateView = 3;
    PopMode = 1;
    CurView = kViewProject;
    // The view has another project selected. An edit must show the stored link, project 5, and not
    // take over the view's selection.
    viewList("frmProject", "lvPrj", {"PJ99"});
    auto w = open([](frmActionPop& a) { a.IngActionID = 8; });
    EXPECT_EQ(w->vtxtSubject->Text(), "Water plants");
    EXPECT_EQ(w->lblPrj->text(), "Garden");
    EXPECT_EQ(w->lblCont->text(), "[보안설정된 연락처]");
    EXPECT_TRUE(w->lblCont->isEnabled());
    EXPECT_EQ(w->cmbCat->currentText(), "개인");
    EXPECT_EQ(w->cmbAt->currentText(), "@전화");
    EXPECT_EQ(date(*w), "2026-03-09");
    EXPECT_EQ(times(*w), "07:30-08:00");
    EXPECT_TRUE(w->vchkPrivate->Value());
    EXPECT_FALSE(w->vchkCompleted->Value());  // the stored action is open
    EXPECT_TRUE(w->vbtn[3]->Enabled());

    click(w->VelButton2);  // unlink the project
    w->vtxtSubject->SetText("Water all plants");
    click(w->vbtn[0]);
    // Still one row, so the save updated action 8 and did not insert a second one.
    EXPECT_EQ(count("TNextActionTable"), 1);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaTitle").toString(), "Water all plants");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaPrjLinkNo").toInt(), 0);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaContLinkNo").toInt(), 7);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaOrder").toInt(), 3);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaCompleteChk").toInt(), 0);
}

// An action without a due date opens as one and is saved as one: no date is
// made up for it.
TEST_F(ActionPopTest, AnUndatedActionOpensWithoutADueDateAndStaysUndated)
{
    DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle, NaCat, NaPlace, NaCompleteChk, NaDatedChk, "
                 "NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, NaOrder) "
                 "VALUES (8, 'Someday', 21, 17, 0, 0, '', 0, '', '', 0, 8)");
    // PopMode 1 and IngActionID together make the window open a stored action instead of a new
    // one.
    PopMode = 1;
    auto w = open([](frmActionPop& a) { a.IngActionID = 8; });
    EXPECT_TRUE(w->optNoDue->isChecked());
    EXPECT_FALSE(w->DTPicker1->isEnabled());
    EXPECT_TRUE(w->optNoTime->isChecked());
    click(w->vbtn[0]);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaDatedChk").toInt(), 0);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaStartDueDate").toString(), "");
}

TEST_F(ActionPopTest, AnEditInTheProjectViewKeepsTheActionsOwnProjectLink)
{
    // The project selected in the view has category 2 and the action has category 1. If the view's
    // selection leaked into the edit, both the link and the category would change.
    addProject(5, "Selected in the view", "진행중", -1, 2);
    addAction(8, "No project", 0, false, 1, 9);
    CurView = kViewProject;
    viewList("frmProject", "lvPrj", {"ID5"});
    PopMode = 1;
    auto w = open([](frmActionPop& a) { a.IngActionID = 8; });
    EXPECT_EQ(w->lblPrj->text(), "연계된 프로젝트 없음");
    EXPECT_FALSE(w->lblPrj->isEnabled());
    EXPECT_EQ(w->cmbCat->currentText(), "업무");
    click(w->vbtn[0]);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaPrjLinkNo").toInt(), 0);
}

TEST_F(ActionPopTest, AfterTheSaveTheRebuiltListSelectsTheNewAction)
{
    addAction(3, "Existing");
    CurView = kViewAction;
    QTreeWidget* lv = viewList("frmAction", "lvList", {"ID3"});
    // Rebuilding the list deletes its rows, so a row pointer kept from before the save would
    // dangle. The window has to look the new action up by its key afterwards, here "ID4", the
    // number after 3.
    RegisterViewProc("frmAction", "SetActionList", [lv] {
        lv->clear();
        for (const char* k : {"ID3", "ID4"}) {
            auto* row = new QTreeWidgetItem(lv, QStringList{k});
            SetRowKey(row, k);
        }
    });
    auto w = open();
    w->vtxtSubject->SetText("Fourth");
    click(w->vbtn[0]);
    // Fatal, since the next line reads the key of the current row.
    ASSERT_NE(lv->currentItem(), nullptr);
    EXPECT_EQ(RowKey(lv->currentItem()), "ID4");
}

TEST_F(ActionPopTest, AnActionDeletedBehindTheWindowIsReportedAndNotWritten)
{
    addAction(8, "Gone soon");
    PopMode = 1;
    auto w = open([](frmActionPop& a) { a.IngActionID = 8; });
    // The row goes after the window has loaded it, so only the save can find out. It must report
    // this and neither close nor insert the action again.
    DB().Execute("DELETE FROM TNextActionTable WHERE NaNo = 8");
    w->vtxtSubject->SetText("edited");
    MsgBoxScript boxes;
    click(w->vbtn[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "3167; 레코드가 삭제되었습니다.");
    EXPECT_EQ(boxes.last().title, AppTitle());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(count("TNextActionTable"), 0);
}

TEST_F(ActionPopTest, EditOfAnActionThatNoLongerExistsIsReportedAtLoad)
{
    PopMode = 1;
    // Not opened with open(), which expects Load to succeed. The script comes before Load, because
    // here the loading itself shows the box.
    auto w = std::make_unique<frmActionPop>();
    w->IngActionID = 55;
    MsgBoxScript boxes;
    EXPECT_FALSE(w->Load());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "3021; 현재 레코드가 없습니다.");
}

TEST_F(ActionPopTest, DeleteAsksAndNoKeepsTheWindowWithItsEdits)
{
    addAction(8, "Delete me");
    QTreeWidget* lv = viewList("frmAction", "lvList", {"ID8"});
    PopMode = 1;
    auto w = open([](frmActionPop& a) { a.IngActionID = 8; });
    w->vtxtSubject->SetText("half edited");
    {
        // The block ends the first script before the second begins, so the answers No and Yes and
        // their counts stay apart.
        MsgBoxScript boxes{vbNo};
        altKey(w.get(), Qt::Key_D);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "해당 항목을 삭제하시겠습니까 ");
        EXPECT_EQ(boxes.last().title, "입력확인");
        EXPECT_EQ(boxes.last().buttons(), vbYesNo);
        EXPECT_EQ(boxes.last().icon(), vbInformation);
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->vtxtSubject->Text(), "half edited");
    EXPECT_EQ(count("TNextActionTable"), 1);
    // After No, both the table row and the list row are still there. After Yes below, both are
    // gone.
    EXPECT_EQ(lv->topLevelItemCount(), 1);

    MsgBoxScript boxes{vbYes};
    click(w->vbtn[3]);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(count("TNextActionTable"), 0);
    EXPECT_EQ(lv->topLevelItemCount(), 0);
}

TEST_F(ActionPopTest, AltDInANewWindowDoesNothing)
{
    // A stored row is present, but the window was not opened on it. The delete button is off in a
    // new window, and Alt+D must respect that without even asking.
    addAction(8, "Stays");
    auto w = open();
    MsgBoxScript boxes;
    altKey(w.get(), Qt::Key_D);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ActionPopTest, NewButtonTurnsAnEditIntoANewAction)
{
    addAction(8, "First");
    PopMode = 1;
    auto w = open([](frmActionPop& a) { a.IngActionID = 8; });
    altKey(w.get(), Qt::Key_A);
    // The shared mode changes together with the window. This makes the following save insert
    // number 9 and leave action 8 as it was.
    EXPECT_EQ(PopMode, 0);
    EXPECT_FALSE(w->vbtn[3]->Enabled());
    EXPECT_EQ(w->vtxtSubject->Text(), "");
    w->vtxtSubject->SetText("Copy");
    click(w->vbtn[0]);
    EXPECT_EQ(count("TNextActionTable"), 2);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaTitle").toString(), "First");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 9, "NaTitle").toString(), "Copy");
}

TEST_F(ActionPopTest, EscClosesWithoutSaving)
{
    auto w = open();
    w->vtxtSubject->SetText("typed");
    // The key goes to the inner text field where the user types, so it has to find its way from
    // there to the window.
    QTest::keyClick(w->vtxtSubject->Maintxt(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(count("TNextActionTable"), 0);
    // The cancel button does the same.
    auto again = open();
    again->vtxtSubject->SetText("typed");
    click(again->vbtn[1]);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(count("TNextActionTable"), 0);
}

// ---- the completion offer after a save --------------------------------------

TEST_F(ActionPopTest, SavingTheLastOpenActionDoneOffersToCompleteTheProject)
{
    struct Case {
        const char* name;
        const char* status;
        bool otherOpen;
        int answer;
        // Whether the question should appear. Where it is false the scripted answer stays unused.
        bool asked;
        const char* after;
    };
    // The offer needs two things: no other open action in the project, and a project not yet
    // completed. Only then does the answer decide the status.
    const Case cases[] = {
        {"Yes completes", "진행중", false, vbYes, true, "완료"},
        {"No leaves it", "진행중", false, vbNo, true, "진행중"},
        {"another open action", "진행중", true, vbYes, false, "진행중"},
        {"already done", "완료", false, vbYes, false, "완료"},
    };
    qint32 prj = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are not emptied between cases, so each case gets its own project with actions
        // numbered from ten times its number: project 3 has actions 30 and 31.
        ++prj;
        addProject(prj, "P", c.status);
        addAction(prj * 10, "last", prj);
        if (c.otherOpen)
            addAction(prj * 10 + 1, "other", prj);
        PopMode = 1;
        auto w = open([&](frmActionPop& a) { a.IngActionID = prj * 10; });
        click(w->vchkCompleted);
        MsgBoxScript boxes{c.answer};
        click(w->vbtn[0]);
        EXPECT_EQ(boxes.count(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(boxes.last().text.startsWith("프로젝트에 포함된 다음행동이 모두 완료되었습니다."));
        }
        // The action itself is saved as done in each case, even when the project is left as it
        // was.
        EXPECT_EQ(field("TNextActionTable", "NaNo", prj * 10, "NaCompleteChk").toInt(), 1);
        EXPECT_EQ(field("TProjectTable", "PrjNo", prj, "PrjStatus").toString(), c.after);
        EXPECT_EQ(CmbSetFlag, 0);
    }
}

// ---- links, contacts, time picker, commands ---------------------------------

TEST_F(ActionPopTest, ThePickersResultLandsInTheLinkLabels)
{
    addProject(5, "Garden");
    // Acts as the picker dialog: it checks which kind was asked for and hands its choice to the
    // open window. The spaces around the name are trimmed by the time the label shows it.
    RegisterCommand("frmFindPrjCont_PRJ", [] {
        EXPECT_EQ(OpenRequest("frmFindPrjCont_PRJ").value("nMode").toString(), "PRJ");
        SetActionPopProject(5, " Garden ");
    });
    RegisterCommand("frmFindPrjCont_CONT", [] {
        EXPECT_EQ(OpenRequest("frmFindPrjCont_CONT").value("nMode").toString(), "CONT");
        SetActionPopContact(7, "김철수");
    });
    auto w = open();
    w->vtxtSubject->SetText("Linked");
    altKey(w.get(), Qt::Key_P);
    altKey(w.get(), Qt::Key_C);
    EXPECT_EQ(w->lblPrj->text(), "Garden");
    EXPECT_TRUE(w->lblPrj->isEnabled());
    EXPECT_EQ(w->lblCont->text(), "김철수");
    click(w->vbtn[0]);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaPrjLinkNo").toInt(), 5);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaContLinkNo").toInt(), 7);

    // The contact's unlink button clears the contact and leaves the project.
    PopMode = 1;
    // A new window on the saved action, so the labels now come from the stored links and not from
    // the picker.
    auto again = open([](frmActionPop& a) { a.IngActionID = 1; });
    click(again->VelButton4);
    EXPECT_EQ(again->lblCont->text(), "연계된 연락처 없음");
    EXPECT_FALSE(again->lblCont->isEnabled());
    EXPECT_EQ(again->lblPrj->text(), "Garden");
    click(again->vbtn[0]);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaPrjLinkNo").toInt(), 5);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaContLinkNo").toInt(), 0);
    RegisterCommand("frmFindPrjCont_PRJ", [] {});
    RegisterCommand("frmFindPrjCont_CONT", [] {});
}

TEST_F(ActionPopTest, APrivateContactOpensOnlyAfterThePasswordIsConfirmed)
{
    addContact(7, "김철수", true);
    DB().Execute("INSERT INTO TNextActionTable (NaNo, NaTitle, NaContLinkNo, NaCat, NaPlace, NaDatedChk, "
                 "NaStartDueDate, NaOrder) VALUES (8, 'Call', 7, 21, 9, 1, '2026-03-02', 8)");
    PrivateView = 3;
    PopMode = 1;
    bool confirm = false;
    QStringList log;
    // Stands in for the password window. The only answer the caller gets is PassConfirmed, which
    // follows the local flag.
    RegisterCommand("frmCFMPass_PrivateItem", [&] {
        log << "pass";
        PassConfirmed = confirm;
    });
    RegisterCommand("frmContPop_Edit", [&] {
        const QVariantMap m = OpenRequest("frmContPop_Edit");
        // Notes the mode twice, once from the request and once from the shared variable, because
        // both have to say edit (1) when the contact opens.
        log << QStringLiteral("cont:%1 mode:%2/%3")
                   .arg(m.value("IngContID").toInt())
                   .arg(m.value("PopMode").toInt())
                   .arg(PopMode);
        PopMode = 0;  // the contact window's own dialogs may change it
    });
    auto w = open([](frmActionPop& a) { a.IngActionID = 8; });
    click(w->lblCont);
    // Only the password was asked for. Without confirmation the contact window is not called.
    EXPECT_EQ(log, QStringList{"pass"});
    confirm = true;
    click(w->lblCont);
    EXPECT_EQ(log.last(), "cont:7 mode:1/1");
    // The handler set the mode to 0, so a 1 here means the window restored its own mode
    // afterwards.
    EXPECT_EQ(PopMode, 1);

    // Shown items open without a question.
    PrivateView = 1;
    log.clear();
    auto shown = open([](frmActionPop& a) { a.IngActionID = 8; });
    EXPECT_EQ(shown->lblCont->text(), "김철수");
    click(shown->lblCont);
    EXPECT_EQ(log, QStringList{"cont:7 mode:1/1"});
    // These handlers refer to local variables of this test, so they are replaced before those go
    // out of scope.
    RegisterCommand("frmCFMPass_PrivateItem", [] {});
    RegisterCommand("frmContPop_Edit", [] {});
}

TEST_F(ActionPopTest, TheTimeButtonOpensThePickerAndItsOkSetsBothTimes)
{
    auto w = open([](frmActionPop& a) { a.TimedAct = 1; });
    bool seen = false;
    // Set up before the click, because a modal dialog holds the click until it closes.
    Windows::OnNextModal([&](QDialog* shown) {
        auto* picker = qobject_cast<frmSelectTime*>(shown);
        ASSERT_NE(picker, nullptr);
        seen = true;
        EXPECT_EQ(picker->NOW_ING, "ACT");
        // The picker starts from the window's own times, not from fixed ones of its own.
        EXPECT_EQ(picker->dtpTimeFrom->time(), QTime(9, 0));
        EXPECT_EQ(picker->dtpTimeTo->time(), QTime(10, 0));
        picker->Option2->click();
        picker->dtpTimeTo->setTime(QTime(11, 25));
        // Return in the hour list acts as OK: it closes the picker and passes the times back. Only
        // the end changed, so 09:00-10:00 becomes 09:00-11:25.
        QTest::keyClick(picker->lvHour, Qt::Key_Return);
    });
    click(w->vbtnTime);
    // Without this flag the test could not tell a picker that never opened from one whose checks
    // passed.
    EXPECT_TRUE(seen);
    EXPECT_EQ(times(*w), "09:00-11:25");
}

TEST_F(ActionPopTest, TheMenuCommandOpensANewActionWindow)
{
    RegisterProjectsEditWindows();
    ASSERT_TRUE(HasCommand("mnuEdit_New_Action"));
    // A mode left over from an earlier edit. The command has to set it to 0, or the window would
    // look for a stored action.
    PopMode = 1;
    QString title;
    Windows::OnNextModal([&](QDialog* shown) {
        auto* w = qobject_cast<frmActionPop*>(shown);
        ASSERT_NE(w, nullptr);
        // Copied while the window is open, since the command may have destroyed it by the time it
        // returns.
        title = w->windowTitle();
        w->vtxtSubject->SetText("From the menu");
        click(w->vbtn[0]);
    });
    RunCommand("mnuEdit_New_Action");
    EXPECT_EQ(title, "다음행동 신규/수정");
    EXPECT_EQ(PopMode, 0);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaTitle").toString(), "From the menu");
}

TEST_F(ActionPopTest, TheModalWindowIsAnsweredThroughTheWindowsCollection)
{
    // Clears what earlier tests recorded, so the history below holds this window alone.
    Windows::ResetModalRecord();
    QString shownTitle;
    Windows::OnNextModal([&](QDialog* dlg) {
        auto* w = qobject_cast<frmActionPop*>(dlg);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Windows::Front(), dlg);
        shownTitle = w->windowTitle();
        QTest::keyClicks(w->vtxtSubject->Maintxt(), "Answered modally");
        click(w->vbtn[0]);
    });
    // Only the memo is given, so the other arguments keep their defaults and the subject is left
    // to be typed.
    ActionPopArgs args;
    args.TempMemo = "from the opener";
    // Does not return until the window has closed, so the counts and the stored row can be checked
    // straight after it.
    ActionPop::Open(args);
    EXPECT_EQ(shownTitle, "다음행동 신규/수정");
    EXPECT_EQ(Windows::PendingModalAnswers(), 0);
    EXPECT_EQ(Windows::UnansweredModals(), 0);  // the save closed it
    EXPECT_EQ(Windows::ModalHistory(), QStringList{"frmActionPop"});
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaTitle").toString(), "Answered modally");
    EXPECT_EQ(field("TNextActionTable", "NaNo", 1, "NaMemo").toString(), "from the opener");
}
