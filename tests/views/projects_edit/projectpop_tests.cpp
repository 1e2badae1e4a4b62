/*
 * Drives the project window as a user would, with clicks, Alt keys and scripted replies to its
 * message boxes, and checks the controls, the stored rows and the calls into other views. Globals
 * such as PopMode, CurView and the colours in Pref steer the window, so a test sets them before
 * opening one. Members that name the source row go in before loading, because loading fills the
 * controls from them. Saving then writes the project, links or removes the item it came from,
 * refreshes the lists and, outside the project view, asks about moving to a new project.
 */
#include "EditFixture.h"

#include "CollectHandOver.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "Preferences.h"
#include "ProjectsEdit.h"
#include "SharedState.h"
#include "VelCheckButton.h"
#include "VelLabel.h"
#include "ViewRegistry.h"
#include "WinColor.h"
#include "Windows.h"
#include "frmProjectPop.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

using namespace dl;

class ProjectPopTest : public EditFixture {
protected:
    // The callback runs between construction and Load(), the only moment when members such as
    // IngPrjID can still decide what the window loads. A failed load is recorded but does not stop
    // the test.
    std::unique_ptr<frmProjectPop> open(const std::function<void(frmProjectPop&)>& members = {})
    {
        auto w = std::make_unique<frmProjectPop>();
        if (members)
            members(*w);
        EXPECT_TRUE(w->Load());
        w->show();
        return w;
    }
    // Answers the colour chooser that the sample's click opens: a colour, or
    // cancel (an invalid colour).
    static void chooseColour(frmProjectPop& w, const QColor& colour)
    {
        // The answer has to be queued before the click: the chooser is modal, so the click does
        // not return until the dialog has been closed. The colour is captured by value because the
        // callback runs later, from inside that click.
        Windows::OnNextModal([colour](QDialog* shown) {
            auto* dlg = qobject_cast<QColorDialog*>(shown);
            ASSERT_NE(dlg, nullptr);
            if (colour.isValid()) {
                dlg->setCurrentColor(colour);
                dlg->accept();
            } else {
                dlg->reject();
            }
        });
        QTest::mouseClick(w.lblPrjColor, Qt::LeftButton);
    }
    // As a stored colour number this is 255, since red sits in the lowest byte; the tests compare
    // against that number.
    static QColor red() { return QColor(255, 0, 0); }
};

TEST_F(ProjectPopTest, ANewProjectStartsInProgressWithTheStatusColourAndAWeek)
{
    // An unusual colour set before opening, so that a match on the sample can only come from this
    // preference.
    Pref.PrjClrIng = RGBColor(10, 20, 30);
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "프로젝트 신규/ 수정");
    EXPECT_EQ(w->lblDayBanner->text(), "프로젝트");
    EXPECT_EQ(w->cmbStatus->currentText(), "진행중");
    QStringList statuses;
    for (int i = 0; i < w->cmbStatus->count(); ++i)
        statuses << w->cmbStatus->itemText(i);
    EXPECT_EQ(statuses, (QStringList{"진행중", "대기중", "보류중", "완료"}));
    EXPECT_EQ(w->lblPrjColor->BackColor(), RGBColor(10, 20, 30));
    EXPECT_EQ(w->lblPrjColor->Text(), "기본색상");
    // -1 stands for "no colour of its own": the sample shows the status colour, and -1 is also
    // what gets saved.
    EXPECT_EQ(w->ColorChoice(), "-1");
    EXPECT_EQ(w->DTPicker1->date(), today());
    EXPECT_EQ(w->DTPicker2->date(), today().addDays(7));
    EXPECT_FALSE(w->vchkPrivate->Value());
    EXPECT_EQ(w->vbtn[0]->Text(), "신규 (&A)");
    EXPECT_EQ(w->vbtn[2]->Text(), "확인 (&S)");
    EXPECT_EQ(w->vbtn[3]->Text(), "취소 (Esc)");
    EXPECT_EQ(w->lblPrjColor->ToolTipTitleText(), "프로젝트 색상");
    EXPECT_EQ(w->lblPrjColor->ToolTipBodyText(), "Default: 기본설정색상\r\nUser: 사용자지정색상");
    EXPECT_EQ(w->VelButton2->ToolTipTitleText(), "프로젝트 사용자지정색상 해제");
    EXPECT_EQ(w->VelButton2->ToolTipBodyText(), "프로젝트의 사용자지정색상을 해제하고 기본색상으로 설정한다.");
}

TEST_F(ProjectPopTest, TheCategoryOfANewProjectFollowsTheViewInFront)
{
    // Category 2 is 개인, which differs from both the filter 업무 and the fallback 범주없음, so each
    // result shows which source was used.
    addAction(8, "Plan trip", 0, false, 2);
    struct Case {
        const char* name;
        int view;
        const char* filter;  // project view's category filter
        bool fromAction;
        const char* category;
    };
    const Case cases[] = {
        {"project view, filter 모두", kViewProject, "모두", false, "범주없음"},
        {"project view, named filter", kViewProject, "업무", false, "업무"},
        {"project view, converted action: the filter wins", kViewProject, "업무", true, "업무"},
        {"another view", kViewWeek, "업무", false, "범주없음"},
        {"another view, converted action", kViewHome, "업무", true, "개인"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view and its filter are read while the window loads, so both must be in place before
        // open().
        CurView = c.view;
        viewText("frmProject", "cmbCat", c.filter);
        const ProjectPopArgs a = ProjectPop::ArgsFromAction(8);
        auto w = open([&](frmProjectPop& p) {
            // Without a converted action the members keep their defaults, and outside the project
            // view the category then falls back to 범주없음.
            if (c.fromAction) {
                p.ActToPrj = a.ActToPrj;
                p.TempCatNo = a.TempCatNo;
                p.IngActID = a.IngActID;
                p.TempTitle = a.TempTitle;
            }
        });
        EXPECT_EQ(w->cmbCat->currentText(), c.category);
        resetViews();
    }
}

TEST_F(ProjectPopTest, AnActionBecomesAProjectAndStaysAsItsAction)
{
    // With 3 as the highest number in use, the new project gets number 4 and order 4, which the
    // checks after the save rely on.
    addProject(3, "Older");
    addAction(8, "Plan trip", 0, false, 2);
    CurView = kViewAction;
    const ProjectPopArgs a = ProjectPop::ArgsFromAction(8);
    auto w = open([&](frmProjectPop& p) {
        p.ActToPrj = a.ActToPrj;
        p.TempCatNo = a.TempCatNo;
        p.IngActID = a.IngActID;
        p.TempTitle = a.TempTitle;
        p.TempMemo = a.TempMemo;
    });
    EXPECT_EQ(w->txtTitle->text(), "Plan trip");
    // The whole title is selected on opening, so typing at once replaces the text taken from the
    // action.
    EXPECT_EQ(w->txtTitle->selectedText(), "Plan trip");
    EXPECT_EQ(w->txtMemo->toPlainText(), "memo");
    MsgBoxScript boxes{vbNo};
    click(w->vbtn[2]);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(field("TProjectTable", "PrjNo", 4, "PrjTitle").toString(), "Plan trip");
    EXPECT_EQ(field("TProjectTable", "PrjNo", 4, "PrjOrder").toInt(), 4);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 4, "PrjCat").toInt(), 2);
    // The action is kept and only its link changes, from 0 to the number of the project just made.
    // The link can therefore be written only once that number is known.
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaPrjLinkNo").toInt(), 4);
    EXPECT_EQ(field("TNextActionTable", "NaNo", 8, "NaTitle").toString(), "Plan trip");
    // The conversion mark is cleared by the save, so the window no longer counts as converting
    // action 8.
    EXPECT_EQ(w->ActToPrj, 0);
    // The question that follows a new project from another view.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "세부 다음행동항목 입력을 위해서 해당 프로젝트로 이동하시겠습니까?");
    EXPECT_EQ(boxes.last().title, "입력확인");
    EXPECT_EQ(boxes.last().buttons(), vbYesNo);
    EXPECT_EQ(boxes.last().icon(), vbInformation);
}

TEST_F(ProjectPopTest, AnActionDeletedMeanwhileStopsTheWholeSave)
{
    addAction(8, "Plan trip");
    const ProjectPopArgs a = ProjectPop::ArgsFromAction(8);
    auto w = open([&](frmProjectPop& p) {
        p.ActToPrj = 1;
        p.IngActID = a.IngActID;
        p.TempTitle = a.TempTitle;
    });
    // Deleted after the window has taken over its title, so the window looks normal and the
    // missing row shows up only when the save tries to link it.
    DB().Execute("DELETE FROM TNextActionTable WHERE NaNo = 8");
    MsgBoxScript boxes;
    click(w->vbtn[2]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "3021; 현재 레코드가 없습니다.");
    EXPECT_TRUE(w->isVisible());
    // The project and the link succeed or fail together: when the link raises 3021, no project row
    // may remain. The window stays open, so the typed text is not lost.
    EXPECT_EQ(count("TProjectTable"), 0);
}

TEST_F(ProjectPopTest, ACollectedItemBecomesAProjectAndLeavesItsList)
{
    // The private mark is set in the row because no window member carries it; the tick checked
    // further down can come only from looking up item 6.
    DB().Execute("INSERT INTO TSmTable (SmNo, SmTitle, SmMemo, SmCat, SmInputDate, SmPrivateChk) "
                 "VALUES (6, 'Learn piano', 'weekly', 1, '2026-02-01', 1)");
    QStringList removed;
    fakeView("frmSM");
    // The item number is asked for inside the handler, at the time of the call, which is how a
    // real list would learn which row to drop.
    RegisterViewProc("frmSM", "RemoveProcessedRow", [&] { removed << QString::number(RemovedCollectedItemNo()); });
    CurView = kViewSomeday;
    // Built by hand instead of through open(): here show() alone has to load the window, and the
    // category is handed over as text before that.
    auto w = std::make_unique<frmProjectPop>();
    w->FromFRMID = 3;
    w->FromItemNo = 6;
    w->TempTitle = "Learn piano";
    w->TempMemo = "weekly";
    w->SetCategoryText("업무");
    w->show();
    // A collected item can become only one project, so starting another blank one is blocked, both
    // on the button and through its Alt key.
    EXPECT_FALSE(w->vbtn[0]->Enabled());
    EXPECT_TRUE(w->vchkPrivate->Value());
    EXPECT_EQ(w->cmbCat->currentText(), "업무");

    altKey(w.get(), Qt::Key_A);  // disabled: nothing
    EXPECT_EQ(w->cmbCat->currentText(), "업무");

    MsgBoxScript boxes{vbYes};
    int selectedPrj = -1;
    QObject projectView;
    // Packs both arguments into one number: project 1 with action 0 gives 1 * 100 + 0 = 100. The
    // start value -1 would remain if the call never came.
    RegisterPrjSelectFromOutside(&projectView, [&](qint32 prj, qint32 act) { selectedPrj = prj * 100 + act; });
    altKey(w.get(), Qt::Key_S);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjTitle").toString(), "Learn piano");
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjPrivateChk").toInt(), 1);
    // Saving moves the item: its source row is deleted and the list is told to drop number 6, so
    // it can't be processed twice.
    EXPECT_EQ(count("TSmTable"), 0);
    EXPECT_EQ(removed, QStringList{"6"});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(selectedPrj, 100);  // PrjSelectFromOutside(1, 0)
}

TEST_F(ProjectPopTest, WhereTheNewProjectIsSelectedAndWhetherToAsk)
{
    struct Case {
        const char* name;
        int view;
        bool asked;
        const char* selects;  // form whose IngPrjNo is set
    };
    const Case cases[] = {
        {"project view", kViewProject, false, "frmProject"},
        {"home view", kViewHome, true, "frmHome"},
        {"week view", kViewWeek, true, ""},
    };
    // Projects of earlier passes stay stored, so the passes save numbers 1, 2 and 3. The handlers
    // hold this counter by reference and compare against its current value.
    qint32 expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurView = c.view;
        QString setOn;
        for (const char* f : {"frmProject", "frmHome"}) {
            const QString form = QString::fromLatin1(f);
            // Both forms get a handler in each pass, so a number sent to the wrong form is noticed
            // too. In the week view neither is called and setOn stays empty.
            RegisterViewNumber(fakeView(form), form, "IngPrjNo", [&setOn, form, &expected](qint32 n) {
                EXPECT_EQ(n, expected);
                setOn = form;
            });
        }
        for (const char* p : {"SetPrjList", "SetPrjDetail"})
            viewProc("frmProject", p);
        viewProc("frmHome", "SetPrjList");
        viewProc("frmAction", "SetActionList");
        auto w = open();
        w->txtTitle->setText("P");
        // Must go up before the click, because the handlers compare the number while the save is
        // still running.
        ++expected;
        MsgBoxScript boxes{vbNo};
        click(w->vbtn[2]);
        EXPECT_EQ(boxes.count(), c.asked ? 1 : 0);
        EXPECT_EQ(setOn, c.selects);
        // Only the first four calls are compared, in order: these lists are rebuilt whatever view
        // is in front. Calls that follow them are left open.
        EXPECT_EQ(called.mid(0, 4), (QStringList{"frmProject.SetPrjList", "frmProject.SetPrjDetail",
                                                 "frmHome.SetPrjList", "frmAction.SetActionList"}));
        // The record of calls and the fake views are shared by the passes; without this, the next
        // comparison would begin with calls from this one.
        called.clear();
        resetViews();
    }
}

TEST_F(ProjectPopTest, SaveTrimsTheTitleKeepsTheMemoAndAcceptsAnEarlyEnd)
{
    auto w = open();
    // Blanks around a title are dropped, but the memo is stored exactly as typed, including
    // leading blanks and the final line break.
    w->txtTitle->setText("  Move house  ");
    w->txtMemo->setPlainText("  boxes\n");
    w->DTPicker1->setDate(QDate(2026, 4, 10));
    // The end lies nine days before the start. The window neither refuses nor swaps such dates,
    // and no message appears apart from the question after saving.
    w->DTPicker2->setDate(QDate(2026, 4, 1));
    w->cmbCat->setCurrentText("개인");
    MsgBoxScript boxes{vbNo};
    click(w->vbtn[2]);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjTitle").toString(), "Move house");
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjMemo").toString(), "  boxes\n");
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjStartDate").toString(), "2026-04-10");
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjEndDate").toString(), "2026-04-01");
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjStatus").toString(), "진행중");
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjCat").toInt(), 2);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjColor").toLongLong(), -1);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjProgress").toInt(), 0);
}

// Only a stored name can be "범주편집..."; choosing it opens the category
// editor, and an edit stays an edit whatever the editor's own dialogs did.
TEST_F(ProjectPopTest, TheCategoryEditorOpenedFromTheBoxLeavesAnEditAnEdit)
{
    // Has to be stored before the window opens, because the category box takes its names from this
    // table while loading.
    DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (90, 'NA', '범주편집...')");
    addProject(4, "Garden");
    QStringList asked;
    RegisterCommand("frmCat", [&] {
        const QVariantMap m = OpenRequest("frmCat");
        asked << m.value("IngCatID").toString() + " " + m.value("IngCaption").toString();
        // PopMode is global, so a dialog opened from here can change it. The window must remember
        // that it is editing, or the save below would add a second project.
        PopMode = 0;  // the editor's own dialogs
    });
    PopMode = 1;
    auto w = open([](frmProjectPop& p) { p.IngPrjID = 4; });
    const int i = w->cmbCat->findText("범주편집...");
    ASSERT_GE(i, 0);
    w->cmbCat->setCurrentIndex(i);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // has to send it itself.
    emit w->cmbCat->activated(i);
    EXPECT_EQ(asked, QStringList{"NA 프로젝트/다음행동"});
    w->cmbCat->setCurrentText("개인");
    w->txtTitle->setText("Garden 2");
    MsgBoxScript boxes;
    click(w->vbtn[2]);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count("TProjectTable"), 1);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 4, "PrjTitle").toString(), "Garden 2");
    // The first handler refers to the local list "asked", which is gone when the test ends, so it
    // is replaced by one that does nothing.
    RegisterCommand("frmCat", [] {});
}

TEST_F(ProjectPopTest, ABlankTitleIsRefused)
{
    auto w = open();
    // Four blanks trim down to an empty title, so the check has to come after trimming; the
    // trimmed text is also put back in the box.
    w->txtTitle->setText("    ");
    w->txtMemo->setFocus();  // the user is in the memo when saving
    MsgBoxScript boxes;
    click(w->vbtn[2]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Subject를 입력하세요.");
    EXPECT_EQ(boxes.last().title, AppTitle());
    EXPECT_EQ(boxes.last().buttons(), vbOKOnly);
    EXPECT_EQ(w->txtTitle->text(), "");
    EXPECT_TRUE(w->isVisible());
    // Asks the window for its own focus widget, which works even when the window is not the active
    // one on the desktop.
    EXPECT_EQ(w->focusWidget(), w->txtTitle);  // back in the title
    EXPECT_EQ(count("TProjectTable"), 0);
}

TEST_F(ProjectPopTest, AnEditKeepsNumberAndOrderAndResetsTheProgress)
{
    addProject(4, "Garden", "대기중", -1, 2);
    DB().Execute("UPDATE TProjectTable SET PrjPrivateChk = 1 WHERE PrjNo = 4");
    // PopMode 1 together with IngPrjID makes the window an edit of that row; without it the window
    // would start a new project.
    PopMode = 1;
    auto w = open([](frmProjectPop& p) { p.IngPrjID = 4; });
    EXPECT_EQ(w->txtTitle->text(), "Garden");
    EXPECT_TRUE(w->vchkPrivate->Value());
    EXPECT_EQ(w->cmbStatus->currentText(), "대기중");
    EXPECT_EQ(w->cmbCat->currentText(), "개인");
    EXPECT_EQ(w->DTPicker1->date(), QDate(2026, 1, 5));
    EXPECT_EQ(w->DTPicker2->date(), QDate(2026, 4, 30));
    EXPECT_EQ(w->txtMemo->toPlainText(), "pm");
    w->txtTitle->setText("Garden 2");
    MsgBoxScript boxes;
    altKey(w.get(), Qt::Key_S);
    EXPECT_EQ(boxes.count(), 0);  // an edit never asks
    EXPECT_EQ(count("TProjectTable"), 1);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 4, "PrjTitle").toString(), "Garden 2");
    // An edit updates the row in place: the number and the place in the order stay 4, and the
    // private mark set by SQL survives the save.
    EXPECT_EQ(field("TProjectTable", "PrjNo", 4, "PrjOrder").toInt(), 4);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 4, "PrjProgress").toInt(), 0);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 4, "PrjPrivateChk").toInt(), 1);
}

TEST_F(ProjectPopTest, AProjectDeletedBehindTheWindowIsReportedAndNotWritten)
{
    addProject(4, "Garden");
    PopMode = 1;
    auto w = open([](frmProjectPop& p) { p.IngPrjID = 4; });
    DB().Execute("DELETE FROM TProjectTable WHERE PrjNo = 4");
    MsgBoxScript boxes;
    click(w->vbtn[2]);
    ASSERT_EQ(boxes.count(), 1);
    // A row that vanishes between loading and saving gives 3167, while one already gone at loading
    // gives 3021. The save must not quietly add the project again.
    EXPECT_EQ(boxes.last().text, "3167; 레코드가 삭제되었습니다.");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(count("TProjectTable"), 0);

    // And one that was gone before the window loaded.
    auto gone = std::make_unique<frmProjectPop>();
    gone->IngPrjID = 4;
    // Load() shows the error itself and returns false, so a caller needs no message of its own and
    // should not show the window.
    EXPECT_FALSE(gone->Load());
    EXPECT_EQ(boxes.last().text, "3021; 현재 레코드가 없습니다.");
}

TEST_F(ProjectPopTest, AStatusColourFollowsTheStatusAndAUserColourStays)
{
    // Two different colours for waiting and on hold, so the sample tells which status it follows.
    Pref.PrjClrWait = 192;
    Pref.PrjClrII = 16711680;
    addProject(4, "Status coloured", "대기중", -1);
    addProject(5, "Red", "진행중", 255);
    PopMode = 1;
    auto w = open([](frmProjectPop& p) { p.IngPrjID = 4; });
    EXPECT_EQ(w->lblPrjColor->Text(), "기본색상");
    EXPECT_EQ(w->lblPrjColor->BackColor(), 192);  // the colour of its own status
    // The box lists the statuses in a fixed order from 0, so index 2 is 보류중 and takes its colour
    // from PrjClrII.
    w->cmbStatus->setCurrentIndex(2);
    emit w->cmbStatus->activated(2);
    EXPECT_EQ(w->lblPrjColor->BackColor(), 16711680);

    auto red = open([](frmProjectPop& p) { p.IngPrjID = 5; });
    EXPECT_EQ(red->lblPrjColor->Text(), "사용자색상");
    EXPECT_EQ(red->lblPrjColor->BackColor(), 255);
    red->cmbStatus->setCurrentIndex(1);
    emit red->cmbStatus->activated(1);
    // The status moved to index 1, whose colour is 192, yet the sample stays at 255: a colour of
    // the project's own outranks the status.
    EXPECT_EQ(red->lblPrjColor->BackColor(), 255);

    // Back to the status colour: saved as -1.
    click(red->VelButton2);
    // Resetting uses the status now in the box, 대기중 with 192, and not the stored 진행중.
    EXPECT_EQ(red->lblPrjColor->BackColor(), 192);
    EXPECT_EQ(red->lblPrjColor->Text(), "기본색상");
    click(red->vbtn[2]);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 5, "PrjColor").toLongLong(), -1);
}

TEST_F(ProjectPopTest, TheColourChooserRefusesStatusColoursAndItsCancelChangesNothing)
{
    Pref.PrjClrIng = 0;
    Pref.PrjClrWait = 192;
    auto w = open();
    {
        // A separate script for each step lets its count start from zero.
        MsgBoxScript boxes;
        // Red 192 is the number 192, the waiting colour, while the window shows 진행중. The choice is
        // compared with the other statuses too, not just the selected one.
        chooseColour(*w, QColor(192, 0, 0));  // the colour of another status
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "기본값과 동일한 색상은 사용자색상으로 설정하실 수 없습니다.");
        EXPECT_EQ(boxes.last().title, AppTitle());
        EXPECT_EQ(w->ColorChoice(), "-1");
        EXPECT_EQ(w->lblPrjColor->BackColor(), 0);
    }
    {
        MsgBoxScript boxes;
        chooseColour(*w, QColor());  // cancel while the status colour shows
        // A cancelled chooser returns no usable colour, so it must be left out before the
        // comparison: no message, and the choice stays as it was.
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(w->ColorChoice(), "-1");
    }
    chooseColour(*w, red());
    EXPECT_EQ(w->lblPrjColor->BackColor(), 255);
    EXPECT_EQ(w->lblPrjColor->Text(), "사용자색상");
    EXPECT_EQ(w->ColorChoice(), "255");
    chooseColour(*w, QColor());  // cancel keeps the user colour
    EXPECT_EQ(w->ColorChoice(), "255");
    w->txtTitle->setText("Red one");
    MsgBoxScript boxes{vbNo};
    click(w->vbtn[2]);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjColor").toLongLong(), 255);
}

// Whenever the window comes back to the front, the title box has the focus.
TEST_F(ProjectPopTest, TheTitleHasTheFocusEachTimeTheWindowIsActivated)
{
    auto w = open();
    w->activateWindow();
    // The application has a focus widget only while one of its windows is active, so the test
    // waits for activation before asking.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(QApplication::focusWidget(), w->txtTitle);
    // Moves the focus away first; otherwise the second check would pass even if activation did
    // nothing.
    w->txtMemo->setFocus();
    chooseColour(*w, QColor());  // the colour chooser comes and goes
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(QApplication::focusWidget(), w->txtTitle);
}

TEST_F(ProjectPopTest, NewButtonTurnsAnEditIntoANewProjectAndEscWritesNothing)
{
    addProject(4, "Garden", "보류중", 255);
    PopMode = 1;
    auto w = open([](frmProjectPop& p) { p.IngPrjID = 4; });
    // Switching to a new project resets what was loaded: 보류중 becomes 진행중 and the colour 255
    // becomes -1. Row 4 is not touched.
    altKey(w.get(), Qt::Key_A);
    EXPECT_EQ(PopMode, 0);
    EXPECT_EQ(w->cmbStatus->currentText(), "진행중");
    EXPECT_EQ(w->ColorChoice(), "-1");
    w->txtTitle->setText("Copy");
    // The key goes to the title box and not to the window, so Esc has to work while the user is
    // typing.
    QTest::keyClick(w->txtTitle, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(count("TProjectTable"), 1);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 4, "PrjTitle").toString(), "Garden");
    // The cancel button does the same.
    auto again = open([](frmProjectPop& p) { p.IngPrjID = 4; });
    again->txtTitle->setText("Changed");
    MsgBoxScript boxes;
    click(again->vbtn[3]);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(boxes.count(), 0);
    // The count would reveal an added row and the title a changed one; cancelling may cause
    // neither.
    EXPECT_EQ(count("TProjectTable"), 1);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 4, "PrjTitle").toString(), "Garden");
}

TEST_F(ProjectPopTest, TheMenuCommandOpensANewProjectWindow)
{
    RegisterProjectsEditWindows();
    ASSERT_TRUE(HasCommand("mnuEdit_New_Prj"));
    CurView = kViewProject;
    // Left at 1 as if an edit had come before; the menu command has to open a new project all the
    // same.
    PopMode = 1;
    // Queued before the command runs, since the command returns only after the modal window has
    // closed. The project view is in front, so no question follows the save.
    Windows::OnNextModal([](QDialog* shown) {
        auto* w = qobject_cast<frmProjectPop*>(shown);
        ASSERT_NE(w, nullptr);
        w->txtTitle->setText("From the menu");
        click(w->vbtn[2]);
    });
    MsgBoxScript boxes;
    RunCommand("mnuEdit_New_Prj");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(field("TProjectTable", "PrjNo", 1, "PrjTitle").toString(), "From the menu");
}

TEST_F(ProjectPopTest, TheColourSampleCaptionStaysReadableOnAnyColour)
{
    // The status colour of a new project, then a colour of the user's own.
    const std::pair<QColor, QColor> cases[] = {
        {QColor(0, 0, 0), QColor(255, 255, 255)},   {QColor(0, 0, 128), QColor(255, 255, 0)},
        {QColor(128, 128, 128), QColor(40, 40, 40)}, {QColor(255, 255, 255), QColor(0, 0, 0)},
    };
    // One script covers all the passes: a colour refused for matching a status would add a message
    // and break the final count of 0.
    MsgBoxScript boxes;
    for (const auto& [status, own] : cases) {
        SCOPED_TRACE(status.name().toStdString());
        // Set before opening, so the new window starts with this colour on its sample.
        Pref.PrjClrIng = WinFromColor(status);
        auto w = open();
        ASSERT_EQ(w->lblPrjColor->Text(), "기본색상");
        // Compares brightness as grey values from 0 to 255. On mid grey 128, black text differs by
        // 128 and white by 127, so both pass the limit of 100; on 40 only text of 140 or more
        // does. It reads the sample afresh at each call.
        const auto contrast = [&w] {
            const int back = qGray(ColorFromWin(w->lblPrjColor->BackColor()).rgb());
            const int text = qGray(ColorFromWin(w->lblPrjColor->TextColor()).rgb());
            return std::abs(back - text);
        };
        EXPECT_GE(contrast(), 100);
        chooseColour(*w, own);
        // Stops here if the choice was not taken, because the next check would otherwise measure
        // the status colour again.
        ASSERT_EQ(w->lblPrjColor->Text(), "사용자색상");
        EXPECT_GE(contrast(), 100);
    }
    EXPECT_EQ(boxes.count(), 0);
}
