/*
 * Drives a real project view with mouse and keys and checks three things after each step: what its
 * lists and panes show, what the data file holds, and what a next-action view open beside it still
 * lists. SetUp writes a small set of records, a test may change them, and load() then opens both
 * views on the result. Message boxes, the colour chooser and modal windows are answered by scripts
 * or hooks that must be in place before the action that opens them. Registered commands, the
 * chooser, PrivateView and PopMode are shared beyond one view, so handlers that capture a test's
 * locals are replaced before it ends.
 */
#include "ViewsFixture.h"

#include "ActionView.h"
#include "DataFile.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "ProjectView.h"
#include "ProjectsEdit.h"
#include "SharedState.h"
#include "VelControls.h"
#include "ViewCommon.h"
#include "ViewRegistry.h"
#include "WinColor.h"
#include "frmProjectPop.h"
#include "frmActionPop.h"
#include "Windows.h"
#include "OpenRequest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace dl;
using namespace dl::projects;

namespace {

// Keeps the order of the rows, so comparing the result checks sorting as well as content.
QStringList keysOf(const QTreeWidget* list)
{
    QStringList k;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        k << RowKey(list->topLevelItem(i));
    return k;
}

} // namespace

// Project 1 has an action today, one tomorrow and a done one from yesterday; project 2 has a
// single undated action. Project 3 is private and project 4 completed, both without actions.
// Action 5 belongs to no project and shows whether a change reaches too far. Contact 2 is private
// and linked only through the done action 3.
class ProjectViewTest : public ViewsFixture {
protected:
    void SetUp() override
    {
        ViewsFixture::SetUp();
        addProject(1, "첫째", "진행중", -1, 0, 21, 1);
        addProject(2, "둘째", "대기중", 255, 0, 21, 2);
        addProject(3, "비밀", "진행중", -1, 1, 21, 3);
        addProject(4, "끝남", "완료", -1, 0, 21, 4);
        addContact(1, "홍길동");
        addContact(2, "숨은이", 1);
        addAction({.no = 1, .title = "a", .date = day(0), .prj = 1, .cont = 1});
        addAction({.no = 2, .title = "b", .date = day(1), .prj = 1, .cont = 1});
        addAction({.no = 3, .title = "c", .date = day(-1), .done = 1, .prj = 1, .cont = 2});
        addAction({.no = 4, .title = "d", .date = "", .prj = 2});
        addAction({.no = 5, .title = "elsewhere", .date = day(0)});
    }
    // Records a test needs from the start are written before this call, as the views fill their
    // lists from the data file when they open. The wait for the exposed window matters because
    // later clicks are aimed at row positions on the screen.
    void load()
    {
        actions = std::make_unique<ActionView>();
        view = std::make_unique<ProjectView>();
        view->resize(1200, 700);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    // Looks the row up afresh at each call and gives nullptr when the project is not listed.
    // Rebuilding the list deletes its items, so a pointer kept across a rebuild would dangle.
    QTreeWidgetItem* prj(qint32 n) const { return FindRowByKey(view->lvPrj, QString("ID%1").arg(n)); }
    // The project must be listed, since the click goes to the middle of its row. It leaves the
    // context menu open.
    void rightClickProject(qint32 n)
    {
        QTest::mouseClick(view->lvPrj->viewport(), Qt::RightButton, {}, view->lvPrj->visualItemRect(prj(n)).center());
    }
    // Finds a menu entry by object name, so a test can trigger it without aiming at the menu; an
    // unknown name gives nullptr.
    QAction* entry(const char* name) const { return view->mnuPrj1Pop->findChild<QAction*>(name); }
    // Open beside the project view so that tests can see changes arrive there. Being declared
    // first, it is destroyed last.
    std::unique_ptr<ActionView> actions;
    std::unique_ptr<ProjectView> view;
};

TEST_F(ProjectViewTest, ListsProjectsWithTheirActionsContactsAndColours)
{
    DB().Execute("UPDATE TProjectTable SET PrjEndDate = '2024-12-31' WHERE PrjNo = 1");
    DB().Execute("UPDATE TProjectTable SET PrjMemo = '둘째 메모', PrjCat = 1 WHERE PrjNo = 2");
    addAction({.no = 6, .title = "e", .date = day(0), .prj = 2, .place = 9, .start = "14:00", .memo = "m", .timed = 1});
    addAction({.no = 7, .title = "f", .date = day(1), .prj = 2, .place = 30});
    load();
    EXPECT_EQ(CurView, kViewProject);
    // Projects 1 and 3 are in progress and come before project 2, which waits although its order
    // number is lower than that of 3. Project 4 is completed and not listed.
    ASSERT_EQ(keysOf(view->lvPrj), (QStringList{"ID1", "ID3", "ID2"}));  // by status, then order
    EXPECT_EQ(view->lblPrjCount->text(), "( 3 )");
    // The project's own 255 wins over the colour of its waiting status.
    EXPECT_EQ(WinFromColor(prj(2)->foreground(0).color()), 255);
    EXPECT_EQ(WinFromColor(prj(2)->foreground(2).color()), 255);
    EXPECT_EQ(view->lblPT->text(), "첫째");
    // By date: yesterday, today, tomorrow.
    ASSERT_EQ(keysOf(view->lvAct), (QStringList{"ID3", "ID1", "ID2"}));
    EXPECT_EQ(view->lblNaCount->text(), "( 3 )");
    // The actions take the colours of their dates and ticks.
    const auto actionColour = [&](const char* key) {
        return WinFromColor(FindRowByKey(view->lvAct, key)->foreground(1).color());
    };
    EXPECT_EQ(actionColour("ID3"), Pref.ActClrDone);
    EXPECT_EQ(actionColour("ID2"), Pref.ActClrFur);
    // Three actions but two contacts: actions 1 and 2 share contact 1, which is listed once.
    EXPECT_EQ(keysOf(view->lvCont), (QStringList{"ID2", "ID1"}));
    EXPECT_EQ(view->lblTitleC->text(), " 현재프로젝트에 연계된 연락처 ( 2 )");
    EXPECT_EQ(view->lblPStatus->text(), "진행중");
    EXPECT_EQ(view->lblPstartDate->text(), "2024-01-01");
    EXPECT_EQ(view->lblPEndDate->text(), "2024-12-31");

    // A click on a project shows it, its actions and its detail.
    QTest::mouseClick(view->lvPrj->viewport(), Qt::LeftButton, {}, view->lvPrj->visualItemRect(prj(2)).center());
    EXPECT_EQ(view->lblPT->text(), "둘째");
    EXPECT_EQ(view->lblPT->palette().color(QPalette::WindowText), ColorFromWin(255));  // its own colour
    EXPECT_EQ(view->lblPCat->text(), "업무");
    EXPECT_EQ(view->txtPMemo->toPlainText(), "둘째 메모");
    // The undated action comes before the dated ones.
    ASSERT_EQ(keysOf(view->lvAct), (QStringList{"ID4", "ID6", "ID7"}));
    QTreeWidgetItem* call = FindRowByKey(view->lvAct, "ID6");
    EXPECT_EQ(call->text(0), "14:00 e");  // the time as stored, whatever the clock setting
    EXPECT_EQ(call->text(3), "@전화");
    // QIcon has no comparison operator. Copies of one icon share its cache key, so equal keys mean
    // the same icon.
    const auto shows = [](const QIcon& icon, const char* key) { return icon.cacheKey() == ListIcon(key).cacheKey(); };
    EXPECT_TRUE(shows(call->icon(0), "icoTel"));
    EXPECT_TRUE(shows(call->icon(2), "icoMemo2"));
    EXPECT_TRUE(shows(FindRowByKey(view->lvAct, "ID7")->icon(0), "icoWAction2"));
    EXPECT_TRUE(shows(FindRowByKey(view->lvAct, "ID4")->icon(0), "icoAction2"));
    // Action 4 has no memo, so its memo column stays without an icon.
    EXPECT_TRUE(FindRowByKey(view->lvAct, "ID4")->icon(2).isNull());
    QTest::mouseClick(view->lvAct->viewport(), Qt::LeftButton, {}, view->lvAct->visualItemRect(call).center());
    EXPECT_EQ(view->lblSubject->text(), "e");
    EXPECT_EQ(view->lblStatus->text(), "진행중");
    EXPECT_EQ(view->lblDate->text(), day(0));
    // The action's own category, which is none, and not that of its project, which is 업무.
    EXPECT_EQ(view->lblCat->text(), "범주없음");
    EXPECT_EQ(view->lblAt->text(), "@전화");

    QTest::mouseClick(view->lvPrj->viewport(), Qt::LeftButton, {}, view->lvPrj->visualItemRect(prj(1)).center());
    ASSERT_EQ(keysOf(view->lvAct), (QStringList{"ID3", "ID1", "ID2"}));
    // Completed actions hidden by the check box.
    view->Check1->click();
    EXPECT_EQ(keysOf(view->lvAct), (QStringList{"ID1", "ID2"}));
    // Contact 2 was reached only through the completed action 3, so it leaves the list together
    // with that action.
    EXPECT_EQ(keysOf(view->lvCont), QStringList{"ID1"});
}

TEST_F(ProjectViewTest, PrivateItemsHiddenAndShownAgain)
{
    addContact(3, "비밀 행동의 연락처");
    // Contact 3 is linked only through this private action, so hiding the action must keep the
    // contact out of the list as well.
    addAction({.no = 8, .title = "private", .date = day(2), .prj = 1, .priv = 1, .cont = 3});
    load();
    // Setting the shared variable redraws nothing; the view takes it into account when its lists
    // are rebuilt, hence the calls that follow. Here 3 hides private records and 1 shows them.
    PrivateView = 3;
    view->SetPrjList();
    view->SetPrjDetail();
    view->SetActionList();
    EXPECT_EQ(prj(3), nullptr);
    EXPECT_EQ(view->lblPrjCount->text(), "( 2 )");
    EXPECT_EQ(keysOf(view->lvAct), (QStringList{"ID3", "ID1", "ID2"}));
    ASSERT_EQ(keysOf(view->lvCont), (QStringList{"ID2", "ID1"}));
    // A private contact of a visible action is masked, not dropped: the row and its key stay and
    // only the name is replaced. The detail pane below masks it in the same way.
    EXPECT_EQ(view->lvCont->topLevelItem(0)->text(0), "[보안설정된 연락처]");
    QTest::mouseClick(view->lvAct->viewport(), Qt::LeftButton, {},
                      view->lvAct->visualItemRect(view->lvAct->topLevelItem(0)).center());
    EXPECT_EQ(view->lblSubject->text(), "c");
    EXPECT_EQ(view->lblCont->text(), "[보안설정된 연락처]");
    EXPECT_EQ(view->lblStatus->text(), "완료");
    PrivateView = 1;
    view->SetPrjList();
    view->SetActionList();
    EXPECT_NE(prj(3), nullptr);
    EXPECT_EQ(keysOf(view->lvAct), (QStringList{"ID3", "ID1", "ID2", "ID8"}));
    ASSERT_GT(view->lvCont->topLevelItemCount(), 0);
    EXPECT_EQ(view->lvCont->topLevelItem(0)->text(0), "숨은이");
}

TEST_F(ProjectViewTest, DeletingAProjectRemovesItAndItsActionsEverywhere)
{
    load();
    ASSERT_NE(FindRowByKey(actions->lvList, "ID1"), nullptr);
    view->lvPrj->setCurrentItem(prj(1));
    {
        // Answers the question with No and counts the boxes. The inner block ends this script
        // before the next one, which says Yes, takes over.
        MsgBoxScript boxes{vbNo};
        QTest::mouseClick(view->VelButton3, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "해당 항목을 삭제하시겠습니까? 연계된 다음행동도 모두 삭제됩니다. ");
    }
    EXPECT_NE(prj(1), nullptr);
    MsgBoxScript boxes{vbYes};
    QTest::mouseClick(view->VelButton3, Qt::LeftButton);
    EXPECT_EQ(prj(1), nullptr);
    EXPECT_EQ(view->lblPrjCount->text(), "( 2 )");
    // The linked actions must go from the data file too, while action 5, which has no project,
    // stays.
    EXPECT_EQ(field("SELECT COUNT(*) FROM TNextActionTable WHERE NaPrjLinkNo = ?1", 1), 0);
    EXPECT_EQ(field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = ?1", 5), 1);
    // The other view was already open, so it has to be told of the deletion to drop the row.
    EXPECT_EQ(FindRowByKey(actions->lvList, "ID1"), nullptr);
    // The neighbour is selected and the panes follow it.
    EXPECT_EQ(view->lblPT->text(), "비밀");
}

TEST_F(ProjectViewTest, StatusCommandsFromTheContextMenu)
{
    load();
    rightClickProject(1);
    ASSERT_TRUE(view->mnuPrj1Pop->isVisible());
    EXPECT_TRUE(entry("mnuPrj1_Status_Ing")->isChecked());
    EXPECT_FALSE(entry("mnuPrj1_Status_Wait")->isChecked());
    // Project 1 has -1 as its colour, so there is no colour of its own to take back.
    EXPECT_FALSE(entry("mnuPrj1_BaseColor")->isEnabled());
    // An open popup menu grabs mouse and keyboard, so it is closed first and the entry is then
    // triggered directly.
    view->mnuPrj1Pop->hide();
    entry("mnuPrj1_Status_II")->trigger();
    EXPECT_EQ(text("SELECT PrjStatus FROM TProjectTable WHERE PrjNo = ?1", 1), "보류중");
    // Putting a project on hold leaves its stored colour at -1, and the row's new colour is worked
    // out from the status. Completing it, further down, does write the finish colour into the
    // record.
    EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 1), -1);
    // The row is looked up again after the command and must still be the current one.
    ASSERT_NE(prj(1), nullptr);
    EXPECT_EQ(view->lvPrj->currentItem(), prj(1));
    EXPECT_EQ(WinFromColor(prj(1)->foreground(0).color()), Pref.PrjClrII);
    EXPECT_EQ(view->lblPStatus->text(), "보류중");  // the detail pane at once
    // Its open actions leave the next-action view (project on hold).
    EXPECT_EQ(FindRowByKey(actions->lvList, "ID1"), nullptr);

    rightClickProject(1);
    view->mnuPrj1Pop->hide();
    entry("mnuPrj1_Status_Finish")->trigger();
    EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 1), Pref.PrjClrFinish);
    EXPECT_EQ(prj(1), nullptr);  // the completed project leaves the open list
}

TEST_F(ProjectViewTest, OwnColourThroughTheChooserAndCancellingChangesNothing)
{
    load();
    // The chooser below captures this by reference, so each later assignment sets what the next
    // colour command gets.
    std::optional<QColor> answer = QColor(10, 20, 30);
    int asked = 0;
    // Replaces the chooser for the whole program and hands back the former one. It must be put
    // back before the test ends, because the lambda refers to locals of this test.
    const ColorChooser previous = SetColorChooser([&](const QColor&, QWidget*) {
        ++asked;
        return answer;
    });
    rightClickProject(1);
    view->mnuPrj1Pop->hide();
    // One script covers all the commands, so its count adds up: 0 after the accepted and the
    // cancelled choice, 1 after the first refusal, and 4 once each status colour has been tried.
    MsgBoxScript boxes;
    entry("mnuPrj1_Color")->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 1), RGBColor(10, 20, 30));
    EXPECT_EQ(prj(1)->foreground(0).color(), QColor(10, 20, 30));
    // Column 3 holds the colour number as text and has to follow the record.
    EXPECT_EQ(prj(1)->text(3), QString::number(RGBColor(10, 20, 30)));

    answer = std::nullopt;  // cancelled
    entry("mnuPrj1_Color")->trigger();
    EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 1), RGBColor(10, 20, 30));
    EXPECT_EQ(boxes.count(), 0);

    answer = ColorFromWin(Pref.PrjClrWait);  // a status colour is refused
    entry("mnuPrj1_Color")->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "기본값과 동일한 색상은 사용자색상으로 설정하실 수 없습니다.");
    EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 1), RGBColor(10, 20, 30));
    for (const WinColorNo status : {Pref.PrjClrIng, Pref.PrjClrII, Pref.PrjClrFinish}) {  // each of the four
        answer = ColorFromWin(status);
        entry("mnuPrj1_Color")->trigger();
        // A refused colour leaves the earlier choice stored; it does not reset it to -1.
        EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 1), RGBColor(10, 20, 30)) << status;
    }
    EXPECT_EQ(boxes.count(), 4);

    rightClickProject(1);
    view->mnuPrj1Pop->hide();
    EXPECT_TRUE(entry("mnuPrj1_BaseColor")->isEnabled());
    entry("mnuPrj1_BaseColor")->trigger();
    EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 1), -1);
    EXPECT_EQ(WinFromColor(prj(1)->foreground(0).color()), Pref.PrjClrIng);
    SetColorChooser(previous);
}

TEST_F(ProjectViewTest, TickingTheLastOpenActionInTheProjectViewOffersCompletion)
{
    // A project with just one action, so that ticking it leaves none open.
    addProject(5, "하나뿐", "진행중", -1, 0, 21, 0);
    addAction({.no = 9, .title = "only", .date = day(0), .prj = 5});
    load();
    view->lvPrj->setCurrentItem(prj(5));
    // Called directly to fill the action list and detail for the project just selected, as a click
    // on it would.
    view->lvPrj_Click();
    ASSERT_EQ(keysOf(view->lvAct), QStringList{"ID9"});
    view->lvAct->setFocus();
    view->lvAct->setCurrentItem(view->lvAct->topLevelItem(0));
    MsgBoxScript boxes{vbYes};
    // Space toggles the tick of the current row, so the list needs the focus and a current row
    // first. Events are then processed, so that work queued by the tick is done before the checks.
    QTest::keyClick(view->lvAct, Qt::Key_Space);
        QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);
    // The Yes completes the project as well as the action, which takes the project out of the open
    // list.
    EXPECT_EQ(text("SELECT PrjStatus FROM TProjectTable WHERE PrjNo = ?1", 5), "완료");
    EXPECT_EQ(field("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = ?1", 9), 1);
    EXPECT_EQ(prj(5), nullptr);

    // Unticking asks nothing and gives the row the colour of its date again.
    view->lvPrj->setCurrentItem(prj(1));
    view->lvPrj_Click();
    QTreeWidgetItem* done = FindRowByKey(view->lvAct, "ID3");  // yesterday
    ASSERT_TRUE(done);
    view->lvAct->setCurrentItem(done);
    // A fresh script, so that its count of 0 covers the unticking alone.
    MsgBoxScript none;
    QTest::keyClick(view->lvAct, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(field("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = ?1", 3), 0);
    // Fetched again, as the row found before the key press may have been replaced by a rebuild.
    done = FindRowByKey(view->lvAct, "ID3");
    ASSERT_TRUE(done);
    EXPECT_EQ(WinFromColor(done->foreground(0).color()), Pref.ActClrPast);
}

TEST_F(ProjectViewTest, SelectFromOutsideShowsCompletedProjectsAndTheAction)
{
    int shown = 0;
    // Registered before the call so that the request to bring the project view forward is counted
    // and not carried out.
    RegisterCommand("mnuView_Prj", [&shown] { ++shown; });
    load();
    // Puts the focus on neither list, so that finding it on the project list afterwards proves
    // that the call moved it.
    view->cmbCat->setFocus();
    // Project 4 is completed and not in the open list, so the call has to switch the list over
    // before it can select the row. The second argument, 0, asks for no action.
    ASSERT_TRUE(PrjSelectFromOutside(4, 0));
    EXPECT_TRUE(ControlValue(view->vchkDone));
    EXPECT_EQ(view->lvPrj->currentItem(), prj(4));
    EXPECT_EQ(view->lblPT->text(), "끝남");
    EXPECT_EQ(view->focusWidget(), view->lvPrj);
    EXPECT_EQ(shown, 1);
    // With an action, from the project list that has the focus now: the
    // keyboard moves to the action's row.
    ASSERT_TRUE(PrjSelectFromOutside(1, 2));
    // Project 1 is open, so the switch goes back off; otherwise its row would not be listed.
    EXPECT_FALSE(ControlValue(view->vchkDone));
    EXPECT_EQ(view->lvPrj->currentItem(), prj(1));
    EXPECT_EQ(RowKey(view->lvAct->currentItem()), "ID2");
    EXPECT_EQ(view->focusWidget(), view->lvAct);
    EXPECT_EQ(view->lblSubject->text(), "b");
    // The handler above refers to the local counter, so an empty one replaces it before the
    // counter goes out of scope.
    RegisterCommand("mnuView_Prj", [] {});
}

TEST_F(ProjectViewTest, ProjectsMoveWithAltKeysPastAnyNeighbour)
{
    load();
    view->lvPrj->setFocus();
    // The row below, project 2, has another status and still changes places with project 3.
    view->lvPrj->setCurrentItem(prj(3));
    QTest::keyClick(view->lvPrj, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(keysOf(view->lvPrj), (QStringList{"ID1", "ID2", "ID3"}));
    // The two order numbers are exchanged in the data file, 3 becoming 2 and 2 becoming 3; project
    // 1 keeps its own.
    EXPECT_EQ(field("SELECT PrjOrder FROM TProjectTable WHERE PrjNo = ?1", 3), 2);
    EXPECT_EQ(field("SELECT PrjOrder FROM TProjectTable WHERE PrjNo = ?1", 2), 3);
    // The neighbour keeps its own colour after the exchange.
    EXPECT_EQ(WinFromColor(prj(2)->foreground(0).color()), 255);
}

TEST_F(ProjectViewTest, LinkedActionsCaptionStaysClearOfItsTickBox)
{
    load();
    auto* caption = view->findChild<QLabel*>("lblTitleA");
    auto* tick = view->findChild<QCheckBox*>("Check1");
    ASSERT_TRUE(caption && tick);
    // Where the caption's words begin, after its leading blanks.
    const QString text = caption->text();
    const int blanks = static_cast<int>(text.size() - text.trimmed().size());
    // QLabel reports an indent of -1 when none is set, so it is raised to 0 to keep it from
    // shifting the sum.
    const int wordsStart = caption->x() + caption->contentsMargins().left() + std::max(0, caption->indent()) +
                           caption->fontMetrics().horizontalAdvance(text.left(blanks));
    EXPECT_GT(wordsStart, tick->geometry().right());
    EXPECT_EQ(text.trimmed(), "연계된 다음행동");
    // A larger font cannot push the words back under the box.
    QFont big = caption->font();
    big.setPointSize(big.pointSize() + 4);
    caption->setFont(big);
    // The size change makes the view lay itself out again with the new font.
    view->resize(1210, 700);
    QApplication::processEvents();
    // The leading blanks are left out of the sum this time, so the caption's position and indent
    // alone must clear the box, however wide a blank is in the new font.
    EXPECT_GT(caption->x() + std::max(0, caption->indent()), tick->geometry().right());
}

TEST_F(ProjectViewTest, DataFileErrorOnAnActionClickIsReportedAndTheViewGoesOn)
{
    load();
    QTreeWidgetItem* row = FindRowByKey(view->lvAct, "ID2");
    ASSERT_TRUE(row);
    // Closed only after the lists are filled: the row is there to click, but its record can no
    // longer be read.
    dl::CloseDataFile();
    MsgBoxScript boxes;
    QTest::mouseClick(view->lvAct->viewport(), Qt::LeftButton, {}, view->lvAct->visualItemRect(row).center());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "3420; 데이터 파일이 열려 있지 않습니다.");
    EXPECT_EQ(boxes.last().title, "Dayloom");
    // The detail pane is left empty and does not go on showing the values of another action.
    EXPECT_EQ(view->lblSubject->text(), "");
    EXPECT_TRUE(view->isVisible());
}

// "사용자색상 설정해제" is offered for any colour of the project's own, black
// (0) included, and never for a project coloured by its status.
TEST_F(ProjectViewTest, BackToTheStatusColourIsOfferedForBlackToo)
{
    // 0 is a real colour and only -1 means none, so a check for a value other than 0 would wrongly
    // withhold the entry from this project.
    DB().Execute("UPDATE TProjectTable SET PrjColor = 0 WHERE PrjNo = 1");
    load();
    // The stored colours are 0 for project 1, 255 for project 2 and -1 for project 3.
    for (const auto& [n, offered] : {std::pair{1, true}, std::pair{2, true}, std::pair{3, false}}) {
        rightClickProject(n);
        view->mnuPrj1Pop->hide();
        EXPECT_EQ(entry("mnuPrj1_BaseColor")->isEnabled(), offered) << "project " << n;
    }
}

// The project's action list offers "다음행동 추가..." while the project list has
// rows, and editing and deleting while the action list itself has rows.
TEST_F(ProjectViewTest, TheActionListsMenuFollowsBothLists)
{
    // Has no actions, which separates the condition on the project list from the one on the action
    // list.
    addProject(5, "빈 프로젝트", "진행중");
    load();
    // The entries are read after the right-click, which is when the menu is brought up to date.
    auto offered = [this](const char* name) { return view->mnuPrj2Pop->findChild<QAction*>(name)->isEnabled(); };
    auto rightClickActions = [this] {
        QTest::mouseClick(view->lvAct->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        view->mnuPrj2Pop->hide();
    };
    // The cases share one view and run in this order. The last deletes all projects, so a case
    // that needs one has to come before it.
    struct Case {
        const char* name;
        std::function<void()> before;
        bool add, editDel;
    } cases[] = {
        {"a project with actions", [this] { QTest::mouseClick(view->lvPrj->viewport(), Qt::LeftButton, {},
                                                              view->lvPrj->visualItemRect(prj(1)).center()); },
         true, true},
        {"a project without actions", [this] { QTest::mouseClick(view->lvPrj->viewport(), Qt::LeftButton, {},
                                                                 view->lvPrj->visualItemRect(prj(5)).center()); },
         true, false},
        {"no project at all", [this] {
             // Written past the view, which therefore has to be told to rebuild its list and
             // detail.
             DB().Execute("DELETE FROM TProjectTable");
             view->SetPrjList();
             view->SetPrjDetail();
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        rightClickActions();
        EXPECT_EQ(offered("mnuPrj2_Add"), c.add);
        EXPECT_EQ(offered("mnuPrj2_Edit"), c.editDel);
        EXPECT_EQ(offered("mnuPrj2_Del"), c.editDel);
    }
}

// The colour chooser starts on the colour the project shows: its own, or its
// status's colour; "사용자색상 설정해제" then recolours the row by its status.
TEST_F(ProjectViewTest, TheColourCommandsStartFromAndGoBackToTheStatusColour)
{
    // Project 1 keeps -1 as its colour, so the chooser has to start on the hold colour, while
    // project 2 starts on its own 255.
    DB().Execute("UPDATE TProjectTable SET PrjStatus = '보류중' WHERE PrjNo = 1");
    load();
    QColor initial;
    // The return type is spelled out because nullopt alone would give the lambda a type that is
    // not an optional colour.
    const ColorChooser previous = SetColorChooser([&](const QColor& start, QWidget*) -> std::optional<QColor> {
        initial = start;
        return std::nullopt;  // cancelled
    });
    for (const auto& [n, shown] : {std::pair{1, Pref.PrjClrII}, std::pair{2, WinColorNo(255)}}) {
        rightClickProject(n);
        view->mnuPrj1Pop->hide();
        entry("mnuPrj1_Color")->trigger();
        EXPECT_EQ(WinFromColor(initial), shown) << "project " << n;
    }
    // Put back before the local that the lambda writes to is gone.
    SetColorChooser(previous);

    // Project 2, of its own colour and waiting, goes back to the waiting colour.
    rightClickProject(2);
    view->mnuPrj1Pop->hide();
    entry("mnuPrj1_BaseColor")->trigger();
    EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 2), -1);
    // The text in column 3 has to go back to -1 along with the record; both coloured columns then
    // follow the status.
    EXPECT_EQ(prj(2)->text(3), "-1");
    EXPECT_EQ(WinFromColor(prj(2)->foreground(0).color()), Pref.PrjClrWait);
    EXPECT_EQ(WinFromColor(prj(2)->foreground(2).color()), Pref.PrjClrWait);
}

// Every way to open or delete reaches the selected record: the edit buttons,
// Enter and Delete in either list, the Alt letters, a contact's double-click
// and Enter; the add button opens a new project whatever mode the last
// window left.
TEST_F(ProjectViewTest, OpeningAndDeletingReachTheSelectedRecord)
{
    QStringList contacts;
    // Stands in for the contact window and notes the contact number passed with each request.
    RegisterCommand("frmContPop_Edit",
                    [&] { contacts << OpenRequest("frmContPop_Edit").value("IngContID").toString(); });
    load();
    // Selects project 1 and action 2 once. All the cases below work on this selection, so none of
    // them may change it.
    QTest::mouseClick(view->lvPrj->viewport(), Qt::LeftButton, {}, view->lvPrj->visualItemRect(prj(1)).center());
    QTreeWidgetItem* b = FindRowByKey(view->lvAct, "ID2");
    QTest::mouseClick(view->lvAct->viewport(), Qt::LeftButton, {}, view->lvAct->visualItemRect(b).center());
    ASSERT_EQ(view->lblSubject->text(), "b");
    // Each case opens a window in its own way; the window's type and record number together tell
    // whether the command reached the right record.
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* window;  // "frmActionPop n", "frmProjectPop n" (n: the record edited, 0 new)
    };
    const Case cases[] = {
        {"edit action button", [this] { QTest::mouseClick(view->VelButton5, Qt::LeftButton); }, "frmActionPop 2"},
        {"Enter in the actions", [this] { QTest::keyClick(view->lvAct, Qt::Key_Return); }, "frmActionPop 2"},
        {"Alt+C", [this] { QTest::keyClick(view->lvAct, Qt::Key_C, Qt::AltModifier); }, "frmActionPop 2"},
        {"edit project button", [this] { QTest::mouseClick(view->VelButton2, Qt::LeftButton); }, "frmProjectPop 1"},
        {"Enter in the projects", [this] { QTest::keyClick(view->lvPrj, Qt::Key_Return); }, "frmProjectPop 1"},
        {"add project after an edit", [this] { QTest::mouseClick(view->VelButton1, Qt::LeftButton); },
         "frmProjectPop 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty when no window opens, which then fails the comparison.
        QString opened;
        // Set anew before each action, because it serves just the next modal window. It has to
        // close the window itself, or the action would not return.
        Windows::OnNextModal([&](QDialog* dlg) {
            // The record number counts only when PopMode is 1, that is, for an edit; otherwise the
            // window is for a new record and 0 is noted. Action 2 edited gives "frmActionPop 2".
            if (auto* a = qobject_cast<frmActionPop*>(dlg))
                opened = QStringLiteral("frmActionPop %1").arg(PopMode == 1 ? a->IngActionID : 0);
            else if (auto* p = qobject_cast<frmProjectPop*>(dlg))
                opened = QStringLiteral("frmProjectPop %1").arg(PopMode == 1 ? p->IngPrjID : 0);
            dlg->reject();
        });
        c.act();
        EXPECT_EQ(opened, c.window);
        // The last case depends on this: the add button meets a mode of 1 and must set it for a
        // new record itself, or the window would come up as an edit.
        PopMode = 1;  // as an edit leaves it
    }

    struct Ask {
        const char* name;
        std::function<void()> act;
        const char* question;
    };
    // The two questions differ in wording, so the text shows whether an action or a project is
    // about to be deleted.
    const char* action = "해당 항목을 삭제하시겠습니까 ";
    const char* project = "해당 항목을 삭제하시겠습니까? 연계된 다음행동도 모두 삭제됩니다. ";
    const Ask asks[] = {
        {"Delete in the actions", [this] { QTest::keyClick(view->lvAct, Qt::Key_Delete); }, action},
        {"Alt+D", [this] { QTest::keyClick(view->lvAct, Qt::Key_D, Qt::AltModifier); }, action},
        {"Delete in the projects", [this] { QTest::keyClick(view->lvPrj, Qt::Key_Delete); }, project},
        {"Alt+B", [this] { QTest::keyClick(view->lvAct, Qt::Key_B, Qt::AltModifier); }, project},
    };
    for (const Ask& a : asks) {
        SCOPED_TRACE(a.name);
        // No keeps the record, so each way of asking finds the same selection.
        MsgBoxScript boxes{vbNo};
        a.act();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, a.question);
    }

    // A contact, by double-click or Enter: the contact of the row.
    QTreeWidgetItem* contact = FindRowByKey(view->lvCont, "ID1");
    ASSERT_TRUE(contact);
    const QPoint at = view->lvCont->visualItemRect(contact).center();
    // The single click opens nothing: of the three inputs only the double-click and Enter add a
    // number, hence two entries.
    QTest::mouseClick(view->lvCont->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->lvCont->viewport(), Qt::LeftButton, {}, at);
    QTest::keyClick(view->lvCont, Qt::Key_Return);
    EXPECT_EQ(contacts, (QStringList{"1", "1"}));
    // Replaces the handler that writes to the local list.
    RegisterCommand("frmContPop_Edit", [] {});
}

// The arrow keys show what they reach; a right-click shows the row it lands
// on; the opened action stays selected when the list is rebuilt.
TEST_F(ProjectViewTest, ArrowsAndRebuildsShowTheRowReached)
{
    load();
    view->lvPrj->setFocus();
    QTest::keyClick(view->lvPrj, Qt::Key_Down);  // 첫째 → 비밀
    EXPECT_EQ(view->lvPrj->currentItem(), prj(3));
    EXPECT_EQ(view->lblPT->text(), "비밀");
    // Project 3 has no actions, so those of project 1 must have been cleared away.
    EXPECT_TRUE(keysOf(view->lvAct).isEmpty());
    // A project without actions still takes a new one from the menu.
    QTest::mouseClick(view->lvAct->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_TRUE(view->mnuPrj2Pop->isVisible());
    view->mnuPrj2Pop->hide();
    EXPECT_TRUE(view->mnuPrj2Pop->findChild<QAction*>("mnuPrj2_Add")->isEnabled());
    EXPECT_FALSE(view->mnuPrj2Pop->findChild<QAction*>("mnuPrj2_Edit")->isEnabled());
    QTest::keyClick(view->lvPrj, Qt::Key_Up);
    EXPECT_EQ(view->lblPT->text(), "첫째");

    view->lvAct->setFocus();
    // The rows stand in the order 3, 1, 2, so one step down from action 3 reaches action 1, whose
    // title is "a".
    view->lvAct->setCurrentItem(FindRowByKey(view->lvAct, "ID3"));
    QTest::keyClick(view->lvAct, Qt::Key_Down);
    EXPECT_EQ(view->lblSubject->text(), "a");
    QTreeWidgetItem* b = FindRowByKey(view->lvAct, "ID2");
    QTest::mouseClick(view->lvAct->viewport(), Qt::RightButton, {}, view->lvAct->visualItemRect(b).center());
    view->mnuPrj2Pop->hide();
    EXPECT_EQ(view->lblSubject->text(), "b");

    // Opened, then the done actions hidden: the opened action stays selected.
    Windows::OnNextModal([](QDialog* dlg) { dlg->reject(); });
    QTest::mouseDClick(view->lvAct->viewport(), Qt::LeftButton, {}, view->lvAct->visualItemRect(b).center());
    // Moves the selection to the done row that is about to vanish. The rebuild then has to fall
    // back on the action opened last, number 2, and not on the first row, number 1.
    view->lvAct->setCurrentItem(FindRowByKey(view->lvAct, "ID3"));
    view->Check1->click();
    EXPECT_EQ(RowKey(view->lvAct->currentItem()), "ID2");
}

// A category chosen filters the projects and rebuilds every pane; the
// editor's entry opens the editor and filters nothing; the completed-projects
// switch rebuilds the panes too.
TEST_F(ProjectViewTest, FiltersRebuildTheListAndItsPanes)
{
    int editor = 0;
    // Counts the openings of the category editor in place of showing it.
    RegisterCommand("frmCat2_NA", [&editor] { ++editor; });
    DB().Execute("UPDATE TProjectTable SET PrjCat = 1 WHERE PrjNo = 2");
    load();
    const auto entries = [](const QComboBox* box) {
        QStringList e;
        for (int i = 0; i < box->count(); ++i)
            e << box->itemText(i);
        return e;
    };
    // The two stored categories stand between the entry for all and the one for none; the editor's
    // entry comes last.
    EXPECT_EQ(entries(view->cmbCat), (QStringList{"모두", "개인", "업무", "범주없음", "범주편집..."}));
    EXPECT_EQ(entries(view->cmbSort), (QStringList{"상태", "제목", "사용자정의"}));
    EXPECT_EQ(view->cmbSort->currentText(), "상태");  // no choice stored yet
    // Chooses an entry as a user would. The one before it is set with signals blocked, and the
    // Down key then makes the step that the view reacts to. For "모두", the first entry, that means
    // starting from -1, no selection.
    auto choose = [this](const QString& entry) {
        view->cmbCat->setFocus();
        {
            // Lives in a block of its own so that signals work again before the key is pressed.
            const QSignalBlocker block(view->cmbCat);
            view->cmbCat->setCurrentIndex(view->cmbCat->findText(entry) - 1);
        }
        QTest::keyClick(view->cmbCat, Qt::Key_Down);  // the user's choice
    };
    choose("업무");
    EXPECT_EQ(keysOf(view->lvPrj), QStringList{"ID2"});
    EXPECT_EQ(view->lblPT->text(), "둘째");
    EXPECT_EQ(keysOf(view->lvAct), QStringList{"ID4"});
    choose("범주편집...");
    EXPECT_EQ(editor, 1);
    // The box goes back to the filter in force, although the helper had just set it silently to
    // "범주없음". The rebuild that follows shows that the filter itself was not touched either.
    EXPECT_EQ(view->cmbCat->currentText(), "업무");
    view->SetPrjList();
    EXPECT_EQ(keysOf(view->lvPrj), QStringList{"ID2"});
    // A category without projects: the menu offers only to add one.
    choose("개인");
    ASSERT_TRUE(keysOf(view->lvPrj).isEmpty());
    QTest::mouseClick(view->lvPrj->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_TRUE(view->mnuPrj1Pop->isVisible());
    view->mnuPrj1Pop->hide();
    for (QAction* a : view->mnuPrj1Pop->actions()) {
        // Separators carry no command, so they are left out of the check.
        if (!a->isSeparator()) {
            EXPECT_EQ(a->isEnabled(), a->objectName() == "mnuPrj1_Add") << a->objectName().toStdString();
        }
    }
    choose("모두");
    ASSERT_EQ(keysOf(view->lvPrj), (QStringList{"ID1", "ID3", "ID2"}));

    // Clicks near the left edge, where the tick box is.
    QTest::mouseClick(view->vchkDone, Qt::LeftButton, {}, QPoint(6, view->vchkDone->height() / 2));
    // The switch changes from open to completed projects and does not add them: only project 4 is
    // left.
    EXPECT_EQ(keysOf(view->lvPrj), QStringList{"ID4"});
    EXPECT_EQ(view->lblPT->text(), "끝남");
    EXPECT_TRUE(keysOf(view->lvAct).isEmpty());
    // Replaces the handler that counts in a local variable.
    RegisterCommand("frmCat2_NA", [] {});
}

// A new action added to a project keeps that project selected when the list
// is rebuilt later; a delete leaves the focus on its list.
TEST_F(ProjectViewTest, AddingToAProjectKeepsItSelectedAndDeletesKeepTheFocus)
{
    load();
    QTest::mouseClick(view->lvPrj->viewport(), Qt::LeftButton, {}, view->lvPrj->visualItemRect(prj(2)).center());
    qint32 linked = -1;
    // Reads the linked project from the new action's window and then cancels it, so nothing is
    // added to the data.
    Windows::OnNextModal([&linked](QDialog* dlg) {
        linked = qobject_cast<frmActionPop*>(dlg)->lblPrj->Number();
        dlg->reject();
    });
    QTest::mouseClick(view->VelButton4, Qt::LeftButton);
    EXPECT_EQ(linked, 2);
    view->SetPrjList();
    // Project 2 must be found again by its number; falling back to the first row would give
    // project 1.
    EXPECT_EQ(view->lvPrj->currentItem(), prj(2));

    MsgBoxScript boxes{vbYes};
    // Moves the focus away from both lists, so that finding it on the action list afterwards is
    // the work of the delete. The same is done again before the project is deleted.
    view->cmbCat->setFocus();
    // Project 2 has only this action, so the action list is empty afterwards and still keeps the
    // focus.
    QTest::mouseClick(view->VelButton6, Qt::LeftButton);  // action 4
    EXPECT_EQ(field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = ?1", 4), 0);
    EXPECT_EQ(view->focusWidget(), view->lvAct);
    view->cmbCat->setFocus();
    QTest::mouseClick(view->VelButton3, Qt::LeftButton);  // project 2
    EXPECT_EQ(prj(2), nullptr);
    EXPECT_EQ(view->focusWidget(), view->lvPrj);
}

// The project list takes the height the view gains, and its buttons stay
// under it.
TEST_F(ProjectViewTest, TheProjectListGrowsWithTheView)
{
    load();
    // Measured at the height of 700 that load() gives the view. The resize then changes only the
    // height, by 200, and the list and its buttons have to account for exactly that amount.
    const int list = view->lvPrj->height();
    const int buttons = view->VelButton1->y();
    view->resize(1200, 900);
    EXPECT_EQ(view->lvPrj->height(), list + 200);
    EXPECT_EQ(view->VelButton1->y(), buttons + 200);
    EXPECT_GT(view->VelButton1->y(), view->lvPrj->geometry().bottom());
}
