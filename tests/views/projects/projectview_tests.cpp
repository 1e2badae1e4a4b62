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

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace dl;
using namespace dl::projects;

namespace {

QStringList keysOf(const QTreeWidget* list)
{
    QStringList k;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        k << RowKey(list->topLevelItem(i));
    return k;
}

} // namespace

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
    void load()
    {
        actions = std::make_unique<ActionView>();
        view = std::make_unique<ProjectView>();
        view->resize(1200, 700);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    QTreeWidgetItem* prj(qint32 n) const { return FindRowByKey(view->lvPrj, QString("ID%1").arg(n)); }
    void rightClickProject(qint32 n)
    {
        QTest::mouseClick(view->lvPrj->viewport(), Qt::RightButton, {}, view->lvPrj->visualItemRect(prj(n)).center());
    }
    QAction* entry(const char* name) const { return view->mnuPrj1Pop->findChild<QAction*>(name); }
    std::unique_ptr<ActionView> actions;
    std::unique_ptr<ProjectView> view;
};

TEST_F(ProjectViewTest, ListsProjectsWithTheirActionsContactsAndColours)
{
    load();
    EXPECT_EQ(CurView, kViewProject);
    EXPECT_EQ(keysOf(view->lvPrj), (QStringList{"ID1", "ID3", "ID2"}));  // by status, then order
    EXPECT_EQ(view->lblPrjCount->text(), "( 3 )");
    EXPECT_EQ(WinFromColor(prj(2)->foreground(0).color()), 255);
    EXPECT_EQ(WinFromColor(prj(2)->foreground(2).color()), 255);
    EXPECT_EQ(view->lblPT->text(), "첫째");
    EXPECT_EQ(keysOf(view->lvAct), (QStringList{"ID3", "ID1", "ID2"}));
    EXPECT_EQ(view->lblNaCount->text(), "( 3 )");
    // The actions take the colours of their dates and ticks.
    const auto actionColour = [&](const char* key) {
        return WinFromColor(FindRowByKey(view->lvAct, key)->foreground(1).color());
    };
    EXPECT_EQ(actionColour("ID3"), Pref.ActClrDone);
    EXPECT_EQ(actionColour("ID2"), Pref.ActClrFur);
    EXPECT_EQ(keysOf(view->lvCont), (QStringList{"ID2", "ID1"}));
    EXPECT_EQ(view->lblTitleC->text(), " 현재프로젝트에 연계된 연락처 ( 2 )");
    // Completed actions hidden by the check box.
    view->Check1->click();
    EXPECT_EQ(keysOf(view->lvAct), (QStringList{"ID1", "ID2"}));
    EXPECT_EQ(keysOf(view->lvCont), QStringList{"ID1"});
}

TEST_F(ProjectViewTest, PrivateItemsHiddenAndShownAgain)
{
    load();
    PrivateView = 3;
    view->SetPrjList();
    view->SetPrjDetail();
    view->SetActionList();
    EXPECT_EQ(prj(3), nullptr);
    EXPECT_EQ(view->lblPrjCount->text(), "( 2 )");
    EXPECT_EQ(view->lvCont->topLevelItem(0)->text(0), "[보안설정된 연락처]");
    PrivateView = 1;
    view->SetPrjList();
    view->SetActionList();
    EXPECT_NE(prj(3), nullptr);
    EXPECT_EQ(view->lvCont->topLevelItem(0)->text(0), "숨은이");
}

TEST_F(ProjectViewTest, DeletingAProjectRemovesItAndItsActionsEverywhere)
{
    load();
    ASSERT_NE(FindRowByKey(actions->lvList, "ID1"), nullptr);
    view->lvPrj->setCurrentItem(prj(1));
    {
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
    EXPECT_EQ(field("SELECT COUNT(*) FROM TNextActionTable WHERE NaPrjLinkNo = ?1", 1), 0);
    EXPECT_EQ(field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = ?1", 5), 1);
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
    EXPECT_FALSE(entry("mnuPrj1_BaseColor")->isEnabled());
    view->mnuPrj1Pop->hide();
    entry("mnuPrj1_Status_II")->trigger();
    EXPECT_EQ(text("SELECT PrjStatus FROM TProjectTable WHERE PrjNo = ?1", 1), "보류중");
    EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 1), -1);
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
    std::optional<QColor> answer = QColor(10, 20, 30);
    int asked = 0;
    const ColorChooser previous = SetColorChooser([&](const QColor&, QWidget*) {
        ++asked;
        return answer;
    });
    rightClickProject(1);
    view->mnuPrj1Pop->hide();
    MsgBoxScript boxes;
    entry("mnuPrj1_Color")->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 1), RGBColor(10, 20, 30));
    EXPECT_EQ(prj(1)->foreground(0).color(), QColor(10, 20, 30));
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
    addProject(5, "하나뿐", "진행중", -1, 0, 21, 0);
    addAction({.no = 9, .title = "only", .date = day(0), .prj = 5});
    load();
    view->lvPrj->setCurrentItem(prj(5));
    view->lvPrj_Click();
    ASSERT_EQ(keysOf(view->lvAct), QStringList{"ID9"});
    view->lvAct->setFocus();
    view->lvAct->setCurrentItem(view->lvAct->topLevelItem(0));
    MsgBoxScript boxes{vbYes};
    QTest::keyClick(view->lvAct, Qt::Key_Space);
        QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(text("SELECT PrjStatus FROM TProjectTable WHERE PrjNo = ?1", 5), "완료");
    EXPECT_EQ(field("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = ?1", 9), 1);
    EXPECT_EQ(prj(5), nullptr);
}

TEST_F(ProjectViewTest, SelectFromOutsideShowsCompletedProjectsAndTheAction)
{
    int shown = 0;
    RegisterCommand("mnuView_Prj", [&shown] { ++shown; });
    load();
    ASSERT_TRUE(PrjSelectFromOutside(4, 0));
    EXPECT_TRUE(ControlValue(view->vchkDone));
    EXPECT_EQ(view->lvPrj->currentItem(), prj(4));
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(PrjSelectFromOutside(1, 2));
    EXPECT_FALSE(ControlValue(view->vchkDone));
    EXPECT_EQ(view->lvPrj->currentItem(), prj(1));
    EXPECT_EQ(RowKey(view->lvAct->currentItem()), "ID2");
    EXPECT_EQ(view->lblSubject->text(), "b");
    RegisterCommand("mnuView_Prj", [] {});
}

TEST_F(ProjectViewTest, ProjectsMoveWithAltKeysPastAnyNeighbour)
{
    load();
    view->lvPrj->setFocus();
    view->lvPrj->setCurrentItem(prj(3));
    QTest::keyClick(view->lvPrj, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(keysOf(view->lvPrj), (QStringList{"ID1", "ID2", "ID3"}));
    EXPECT_EQ(field("SELECT PrjOrder FROM TProjectTable WHERE PrjNo = ?1", 3), 2);
    EXPECT_EQ(field("SELECT PrjOrder FROM TProjectTable WHERE PrjNo = ?1", 2), 3);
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
    const int wordsStart = caption->x() + caption->contentsMargins().left() + std::max(0, caption->indent()) +
                           caption->fontMetrics().horizontalAdvance(text.left(blanks));
    EXPECT_GT(wordsStart, tick->geometry().right());
    EXPECT_EQ(text.trimmed(), "연계된 다음행동");
    // A larger font cannot push the words back under the box.
    QFont big = caption->font();
    big.setPointSize(big.pointSize() + 4);
    caption->setFont(big);
    view->resize(1210, 700);
    QApplication::processEvents();
    EXPECT_GT(caption->x() + std::max(0, caption->indent()), tick->geometry().right());
}

TEST_F(ProjectViewTest, DataFileErrorOnAnActionClickIsReportedAndTheViewGoesOn)
{
    load();
    QTreeWidgetItem* row = FindRowByKey(view->lvAct, "ID2");
    ASSERT_TRUE(row);
    dl::CloseDataFile();
    MsgBoxScript boxes;
    QTest::mouseClick(view->lvAct->viewport(), Qt::LeftButton, {}, view->lvAct->visualItemRect(row).center());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "3420; 데이터 파일이 열려 있지 않습니다.");
    EXPECT_EQ(boxes.last().title, "Dayloom");
    EXPECT_EQ(view->lblSubject->text(), "");
    EXPECT_TRUE(view->isVisible());
}

// "사용자색상 설정해제" is offered for any colour of the project's own, black
// (0) included, and never for a project coloured by its status.
TEST_F(ProjectViewTest, BackToTheStatusColourIsOfferedForBlackToo)
{
    DB().Execute("UPDATE TProjectTable SET PrjColor = 0 WHERE PrjNo = 1");
    load();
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
    addProject(5, "빈 프로젝트", "진행중");
    load();
    auto offered = [this](const char* name) { return view->mnuPrj2Pop->findChild<QAction*>(name)->isEnabled(); };
    auto rightClickActions = [this] {
        QTest::mouseClick(view->lvAct->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        view->mnuPrj2Pop->hide();
    };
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
    DB().Execute("UPDATE TProjectTable SET PrjStatus = '보류중' WHERE PrjNo = 1");
    load();
    QColor initial;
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
    SetColorChooser(previous);

    // Project 2, of its own colour and waiting, goes back to the waiting colour.
    rightClickProject(2);
    view->mnuPrj1Pop->hide();
    entry("mnuPrj1_BaseColor")->trigger();
    EXPECT_EQ(field("SELECT PrjColor FROM TProjectTable WHERE PrjNo = ?1", 2), -1);
    EXPECT_EQ(prj(2)->text(3), "-1");
    EXPECT_EQ(WinFromColor(prj(2)->foreground(0).color()), Pref.PrjClrWait);
    EXPECT_EQ(WinFromColor(prj(2)->foreground(2).color()), Pref.PrjClrWait);
}
