/*
 * Runs the action list view against a small set of records and checks what it draws, what it
 * writes to the data file and which windows and questions it raises. SetUp stores five actions,
 * load() builds and shows the view, and the tests then send keys and clicks and compare the rows
 * with the database. Records, the clock and preferences a test needs go in before load(); a later
 * change to PrivateView shows after RefreshAllViews() or another load(). Rows are addressed by
 * keys such as "ID3", made from the action's number.
 */
#include "ViewsFixture.h"

#include "ActionView.h"
#include "Clock.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "SharedState.h"
#include "UpdateLists.h"
#include "VelControls.h"
#include "ViewCommon.h"
#include "ViewRegistry.h"
#include "WinColor.h"
#include "frmActionPop.h"
#include "Windows.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace dl;
using namespace dl::projects;

class ActionViewTest : public ViewsFixture {
protected:
    void SetUp() override
    {
        ViewsFixture::SetUp();
        // The default open list is ID1, ID3, ID4, ID5: by date, with the undated one last. Action
        // 2 is already done, which makes action 1 the last open one of project 1. Many expected
        // counts rest on these records: four rows at first, three once the private action 5 is
        // hidden.
        addProject(1, "큰일", "진행중");
        addAction({.no = 1, .title = "last open", .date = day(-1), .prj = 1});
        addAction({.no = 2, .title = "done before", .date = day(-2), .done = 1, .prj = 1});
        addAction({.no = 3, .title = "plain", .date = day(-1)});
        addAction({.no = 4, .title = "call", .date = day(0), .place = 9, .start = "14:00", .timed = 1});
        addAction({.no = 5, .title = "secret", .date = "", .priv = 1});
    }
    void load()
    {
        // May be called again within a test; the new view is built before the old one is
        // destroyed. The fixed size and the wait for exposure give the rows real positions for the
        // clicks that follow.
        view = std::make_unique<ActionView>();
        view->resize(1000, 600);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    QStringList keys() const
    {
        QStringList k;
        for (int i = 0; i < view->lvList->topLevelItemCount(); ++i)
            k << RowKey(view->lvList->topLevelItem(i));
        return k;
    }
    // Looks the row up anew on each call, so tests do not hold an item across a rebuild. The
    // result is null when the action is not listed, which several tests check for.
    QTreeWidgetItem* row(qint32 n) const { return FindRowByKey(view->lvList, QString("ID%1").arg(n)); }
    void select(qint32 n)
    {
        // The keys a test sends next are meant for the list, so the list gets the focus along with
        // the current row.
        view->lvList->setFocus();
        view->lvList->setCurrentItem(row(n));
    }
    // A right click on action n's row; the menu it opens, still shown.
    QMenu* menuOn(qint32 n) const
    {
        // The click returns while the menu is still open, so the menu does not block the test. The
        // row must be listed, since its rectangle gives the place to click.
        QTest::mouseClick(view->lvList->viewport(), Qt::RightButton, {}, view->lvList->visualItemRect(row(n)).center());
        return view->mnuActionPop;
    }
    std::unique_ptr<ActionView> view;
};

TEST_F(ActionViewTest, ListsRowsWithTagTimeIconsAndCount)
{
    addContact(7, "친구");
    addAction({.no = 6, .title = "wait", .date = day(1), .place = 30, .cont = 7, .memo = "메모"});
    addAction({.no = 7, .title = "meet", .date = day(1), .start = "09:00", .timed = 1});
    // The two units are set to opposite values, so the project tag in row 1 appears only if the
    // view reads its own one.
    Pref.APrjShowNo = 1;
    Pref.TPrjShowNo = 0;  // the home view's unit is not this view's
    load();
    EXPECT_EQ(CurView, kViewAction);
    EXPECT_EQ(view->focusWidget(), view->lvList);
    // Dates run from 05-14 to 05-16, then the undated action. Within a day the order number
    // decides: ID7 has a time and ID6 none, yet ID6 comes first.
    ASSERT_EQ(keys(), (QStringList{"ID1", "ID3", "ID4", "ID6", "ID7", "ID5"}));
    EXPECT_EQ(view->lblCount->text(), "( 6 )");
    // The tag starts with a space, which belongs to the expected text.
    EXPECT_EQ(row(1)->text(0), " [큰일] last open");
    EXPECT_EQ(row(4)->text(0), "02:00 pm call");
    EXPECT_EQ(row(1)->text(1), "24-05-14");
    EXPECT_EQ(row(1)->text(5), "1");
    // Due on 05-14 with today at 05-15, so the row has the colour for past actions.
    EXPECT_EQ(WinFromColor(row(1)->foreground(0).color()), Pref.ActClrPast);
    const QStringList captions{"제목", "기한", "", "ContNo", "", "PrjNo", "", "@실행환경", "범주"};
    for (int c = 0; c < captions.size(); ++c)
        EXPECT_EQ(view->lvList->headerItem()->text(c), captions[c]) << c;
    // The row icon by context, then time; the markers of memo, contact and
    // project; the context and category columns.
    const auto shows = [](const QIcon& icon, const char* key) { return icon.cacheKey() == ListIcon(key).cacheKey(); };
    // Action 4 is both a call and timed; the context wins over the time. QIcon has no equality
    // operator, so the cache keys are compared, which copies of one icon share.
    EXPECT_TRUE(shows(row(4)->icon(0), "IcoTel"));  // a call, timed
    EXPECT_TRUE(shows(row(6)->icon(0), "icoWAction2"));
    EXPECT_TRUE(shows(row(7)->icon(0), "icoTAction2"));
    EXPECT_TRUE(shows(row(1)->icon(0), "icoAction2"));
    EXPECT_TRUE(shows(row(6)->icon(2), "icoMemo2"));
    EXPECT_TRUE(shows(row(6)->icon(4), "icoCont"));
    EXPECT_TRUE(row(6)->icon(6).isNull());
    EXPECT_TRUE(row(1)->icon(2).isNull());
    EXPECT_TRUE(row(1)->icon(4).isNull());
    EXPECT_TRUE(shows(row(1)->icon(6), "icoPrj"));
    EXPECT_EQ(row(6)->text(7), "@대기");
    EXPECT_EQ(row(6)->text(8), "범주없음");
    // The first row is current and the pane shows it.
    EXPECT_EQ(view->lblSubject->text(), "last open");
    EXPECT_EQ(view->lblDate->text(), "2024-05-14");
    EXPECT_EQ(view->lblStatus->text(), "미해결");
    EXPECT_EQ(view->lblPrj->text(), "큰일");
    // With neither a start nor an end time, only the separator remains.
    EXPECT_EQ(view->lblTime->text(), " - ");
    EXPECT_EQ(ViewList("frmAction", "lvList"), view->lvList);
    QTest::mouseClick(view->lvList->viewport(), Qt::LeftButton, {}, view->lvList->visualItemRect(row(6)).center());
    EXPECT_EQ(view->lblSubject->text(), "wait");
    EXPECT_EQ(view->lblAt->text(), "@대기");
    EXPECT_EQ(view->lblCat->text(), "범주없음");
    EXPECT_EQ(view->lblCont->text(), "친구");
    EXPECT_EQ(view->txtMemo->toPlainText(), "메모");
}

// The selected action stays selected through a rebuild, and the arrow keys
// show the action they reach in the detail pane.
TEST_F(ActionViewTest, TheSelectionOutlivesARebuildAndTheArrowsShowTheirAction)
{
    load();
    QTest::mouseClick(view->lvList->viewport(), Qt::LeftButton, {}, view->lvList->visualItemRect(row(3)).center());
    ASSERT_EQ(view->lblSubject->text(), "plain");
    RefreshAllViews();
    // row(3) is looked up after the rebuild, so this compares the current item with the row now in
    // the list.
    EXPECT_EQ(view->lvList->currentItem(), row(3));
    EXPECT_EQ(view->lblSubject->text(), "plain");
    QTest::keyClick(view->lvList, Qt::Key_Down);
    // The list runs ID1, ID3, ID4, ID5, so one step down from action 3 reaches action 4.
    EXPECT_EQ(view->lvList->currentItem(), row(4));
    EXPECT_EQ(view->lblSubject->text(), "call");
    QTest::keyClick(view->lvList, Qt::Key_Up);
    EXPECT_EQ(view->lblSubject->text(), "plain");
    // A right-click shows the row it lands on.
    QTest::mouseClick(view->lvList->viewport(), Qt::RightButton, {}, view->lvList->visualItemRect(row(4)).center());
    view->mnuActionPop->hide();
    EXPECT_EQ(view->lblSubject->text(), "call");
}

// The switch shows the actions done from three days ago up to today, today
// taken in local time (at 08:00 in Seoul it is still yesterday in UTC).
TEST_F(ActionViewTest, TheSwitchShowsTheActionsDoneInTheLastThreeDays)
{
    // Set before load(). If today were taken in UTC it would be 05-14 at this hour, and action 6,
    // done on 05-15, would fall outside the range.
    SetClockForTests(QDateTime(today(), QTime(8, 0)));
    addAction({.no = 6, .title = "done today", .date = day(0), .done = 1});
    load();
    QTest::mouseClick(view->vchkDone, Qt::LeftButton, {}, QPoint(6, view->vchkDone->height() / 2));
    ASSERT_TRUE(ControlValue(view->vchkDone));
    // The switch replaces the open actions rather than adding to them: ID1, ID3, ID4 and ID5 are
    // gone. Action 2 was done two days ago and so is within the range.
    EXPECT_EQ(keys(), (QStringList{"ID2", "ID6"}));
    EXPECT_EQ(view->lblSubject->text(), "done before");
    EXPECT_EQ(view->lblStatus->text(), "완료");
}

TEST_F(ActionViewTest, PrivateItemsHideAndShowWithTheRebuild)
{
    load();
    ASSERT_NE(row(5), nullptr);
    // Changing the variable does not redraw anything; the row goes with the rebuild on the next
    // line.
    PrivateView = 3;
    RefreshAllViews();
    EXPECT_EQ(row(5), nullptr);
    EXPECT_EQ(view->lblCount->text(), "( 3 )");
    PrivateView = 1;
    RefreshAllViews();
    EXPECT_NE(row(5), nullptr);
}

TEST_F(ActionViewTest, PrivateLinkedContactIsNamedOnlyWhilePrivateItemsAreShown)
{
    addContact(7, "비밀 친구", 1);
    addContact(8, "공개 친구");
    addAction({.no = 6, .title = "to private", .date = day(-1), .cont = 7});
    addAction({.no = 7, .title = "to public", .date = day(-1), .cont = 8});
    struct Case {
        int privateView;
        qint32 action;
        const char* shown;
    };
    // The actions themselves are not private, only contact 7 is, so the row stays listed and just
    // the name is replaced. The last case shows the same contact again with its real name once
    // private items are visible.
    const Case cases[] = {{3, 6, "[보안설정된 연락처]"}, {3, 7, "공개 친구"}, {1, 6, "비밀 친구"}};
    for (const Case& c : cases) {
        PrivateView = c.privateView;
        // A new view is built for each case, after PrivateView has been set.
        load();
        const QRect r = view->lvList->visualItemRect(row(c.action));
        QTest::mouseClick(view->lvList->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_EQ(view->lblSubject->text(), c.action == 6 ? "to private" : "to public");
        EXPECT_EQ(view->lblCont->text(), c.shown) << c.privateView << "/" << c.action;
    }
}

TEST_F(ActionViewTest, FilterChosenByTheUserIsRememberedForTheSettings)
{
    load();
    const int call = view->cmbAt->findText("@전화");
    ASSERT_GE(call, 0);
    view->cmbAt->setFocus();
    // Stops one entry short, so that a single Down key lands on "@전화". The four rows checked next
    // prove that a change by code does not filter.
    view->cmbAt->setCurrentIndex(call - 1);  // by code: no handler runs
    EXPECT_EQ(keys().size(), 4);
    QTest::keyClick(view->cmbAt, Qt::Key_Down);  // the user's choice
    // Action 4 is the one record stored with this context.
    EXPECT_EQ(keys(), QStringList{"ID4"});
    // Writes out the choice held in memory, which can then be read back under the name "AAt".
    SaveComboSettings();
    EXPECT_EQ(ReadCmbSetCategory("AAt"), "@전화");
}

TEST_F(ActionViewTest, TickingTheLastOpenActionOffersToCompleteTheProject)
{
    load();
    select(1);
    {
        MsgBoxScript boxes{vbYes};
        QTest::keyClick(view->lvList, Qt::Key_Space);
        // Lets work queued by the tick finish before the boxes and the data file are checked.
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, "입력확인");
        EXPECT_TRUE(boxes.last().text.startsWith("프로젝트에 포함된 다음행동이 모두 완료되었습니다."));
        EXPECT_EQ(boxes.last().buttons(), vbYesNo);
    }
    // Yes completes the project, and the tick itself is stored as well.
    EXPECT_EQ(text("SELECT PrjStatus FROM TProjectTable WHERE PrjNo = ?1", 1), "완료");
    EXPECT_EQ(field("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = ?1", 1), 1);
    // The row stays, ticked, in the done colour, until the next rebuild.
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(WinFromColor(row(1)->foreground(0).color()), Pref.ActClrDone);

    // Unticking: the colour comes back from the kept date; no offer.
    MsgBoxScript none;
    QTest::keyClick(view->lvList, Qt::Key_Space);
        QCoreApplication::processEvents();
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(field("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = ?1", 1), 0);
    ASSERT_NE(row(1), nullptr);
    // Ticking did not change the date 05-14, so the row is past again rather than undated or due
    // today.
    EXPECT_EQ(WinFromColor(row(1)->foreground(0).color()), Pref.ActClrPast);
}

// A tick the data file refuses is told, and the row then shows what the file
// holds: open, in the colour of its date.
TEST_F(ActionViewTest, ATickTheFileRefusesIsToldAndDrawnBack)
{
    load();
    select(1);
    // SQLite now aborts any update of this table with the text "refused". The trigger is created
    // after load(), and it disappears with the test's own data file.
    DB().Execute("CREATE TRIGGER NoDone BEFORE UPDATE ON TNextActionTable BEGIN SELECT RAISE(ABORT, 'refused'); END");
    MsgBoxScript boxes{vbNo};  // the project question, then the failure
    QTest::keyClick(view->lvList, Qt::Key_Space);
    QCoreApplication::processEvents();
    // Two boxes: the offer to complete the project comes first, because action 1 is its last open
    // one, and then the failure. last() is therefore the failure message.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.contains("refused")) << boxes.last().text.toStdString();
    EXPECT_EQ(field("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = ?1", 1), 0);
    ASSERT_NE(row(1), nullptr);
    // The key press had already ticked the row, so the view has to take the tick back to match the
    // file.
    EXPECT_EQ(row(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(WinFromColor(row(1)->foreground(0).color()), Pref.ActClrPast);
}

TEST_F(ActionViewTest, AnsweringNoLeavesTheProjectButStoresTheTick)
{
    load();
    select(1);
    MsgBoxScript boxes{vbNo};
    QTest::keyClick(view->lvList, Qt::Key_Space);
        QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);
    // The answer concerns the project alone; the action is stored as done either way.
    EXPECT_EQ(text("SELECT PrjStatus FROM TProjectTable WHERE PrjNo = ?1", 1), "진행중");
    EXPECT_EQ(field("SELECT NaCompleteChk FROM TNextActionTable WHERE NaNo = ?1", 1), 1);
}

TEST_F(ActionViewTest, TickingAnUndatedActionDatesItAndItLeavesTheOpenList)
{
    load();
    select(5);
    MsgBoxScript boxes;
    QTest::keyClick(view->lvList, Qt::Key_Space);
        QCoreApplication::processEvents();
    // Action 5 belongs to no project, so there is nothing to offer.
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", 5), day(0));
    // Unlike the dated action 1, which stays ticked in the list until the next rebuild, this row
    // leaves at once.
    EXPECT_EQ(row(5), nullptr);
}

TEST_F(ActionViewTest, DeleteKeyAsksAndRemovesTheRow)
{
    load();
    select(3);
    {
        // Answering No must keep the row. The script sits in its own block so that the one further
        // down takes over for the second attempt.
        MsgBoxScript boxes{vbNo};
        QTest::keyClick(view->lvList, Qt::Key_Delete);
        EXPECT_EQ(boxes.last().text, "해당 항목을 삭제하시겠습니까 ");
        EXPECT_EQ(boxes.last().title, "입력확인");
        EXPECT_EQ(boxes.last().buttons(), vbYesNo);
        EXPECT_EQ(boxes.last().icon(), vbInformation);
    }
    EXPECT_NE(row(3), nullptr);
    MsgBoxScript boxes{vbYes};
    QTest::keyClick(view->lvList, Qt::Key_Delete);
    EXPECT_EQ(row(3), nullptr);
    EXPECT_EQ(view->lblCount->text(), "( 3 )");
    EXPECT_EQ(field("SELECT COUNT(*) FROM TNextActionTable WHERE NaNo = ?1", 3), 0);
    // The row that moved into the place is current and shown.
    EXPECT_EQ(view->lblSubject->text(), "call");

    // The delete button gives the focus back to the list as well.
    view->cmbCat->setFocus();
    // The script above is still in force and answers this question with Yes too. Action 4 became
    // current after the first deletion, so it is the one removed.
    QTest::mouseClick(view->VelButton3, Qt::LeftButton);
    EXPECT_EQ(row(4), nullptr);
    EXPECT_EQ(view->focusWidget(), view->lvList);
}

TEST_F(ActionViewTest, AltDownSwapsOnlyWithASameDateNeighbour)
{
    load();
    select(1);
    QTest::keyClick(view->lvList, Qt::Key_Down, Qt::AltModifier);
    // Actions 1 and 3 are both due on 05-14. Their order numbers, which start out equal to the
    // record numbers, are exchanged: 1 becomes 3 and 3 becomes 1.
    EXPECT_EQ(keys(), (QStringList{"ID3", "ID1", "ID4", "ID5"}));
    EXPECT_EQ(field("SELECT NaOrder FROM TNextActionTable WHERE NaNo = ?1", 1), 3);
    EXPECT_EQ(field("SELECT NaOrder FROM TNextActionTable WHERE NaNo = ?1", 3), 1);
    EXPECT_EQ(view->lvList->currentItem(), row(1));
    // Row 1 (yesterday) cannot pass row 4 (today).
    QTest::keyClick(view->lvList, Qt::Key_Down, Qt::AltModifier);
    // The list sorts by date first, so an exchange of order numbers across dates could not move
    // the row anyway.
    EXPECT_EQ(keys(), (QStringList{"ID3", "ID1", "ID4", "ID5"}));
}

// Every way to open or delete the selected action reaches that action: the
// edit entry of the menu, Alt+C and Alt+D; the add button opens a new one
// whatever mode the last window left.
TEST_F(ActionViewTest, OpeningAndDeletingReachTheSelectedAction)
{
    load();
    QTest::mouseClick(view->lvList->viewport(), Qt::LeftButton, {}, view->lvList->visualItemRect(row(3)).center());
    struct Case {
        const char* name;
        std::function<void()> act;
        int mode;       // the window's mode: 1 edit, 0 new
        qint32 action;  // the action it edits
    };
    const Case cases[] = {
        {"menu entry", [this] { view->mnuActionPop->findChild<QAction*>("mnuAction_Edit")->trigger(); }, 1, 3},
        {"Alt+C", [this] { QTest::keyClick(view->lvList, Qt::Key_C, Qt::AltModifier); }, 1, 3},
        {"add button after an edit", [this] { QTest::mouseClick(view->VelButton1, Qt::LeftButton); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither -1 is a value that a case expects, so a window that fails to open makes the
        // comparisons fail instead of passing by chance.
        int mode = -1;
        qint32 action = -1;
        // Set before the action runs, because the window opens and closes within c.act(). The mode
        // and the number are copied out while the window still exists.
        Windows::OnNextModal([&](QDialog* dlg) {
            auto* pop = qobject_cast<frmActionPop*>(dlg);
            ASSERT_NE(pop, nullptr);
            mode = PopMode;
            action = pop->IngActionID;
            dlg->reject();
        });
        c.act();
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(action, c.action);
        // Leaves the edit mode behind for the next case, so the add button has to set mode 0
        // itself.
        PopMode = 1;  // as an edit leaves it
    }
    // Alt+D only has to reach the question; No keeps the action.
    MsgBoxScript boxes{vbNo};
    QTest::keyClick(view->lvList, Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "해당 항목을 삭제하시겠습니까 ");
}

TEST_F(ActionViewTest, ContextMenuEnablesByRowAndMovesAllPastRowsToToday)
{
    load();
    QMenu* menu = menuOn(1);
    ASSERT_TRUE(menu->isVisible());
    auto entry = [menu](const char* name) { return menu->findChild<QAction*>(name); };
    // The entries follow the row: action 1 has a project, no contact and a date in the past.
    EXPECT_TRUE(entry("mnuAction_MoveToPrj")->isEnabled());
    EXPECT_FALSE(entry("mnuAction_ToPrj")->isEnabled());
    EXPECT_FALSE(entry("mnuAction_Cont")->isEnabled());
    EXPECT_TRUE(entry("mnuAction_AllMoveToday")->isEnabled());
    menu->hide();
    CurView = kViewAction;
    entry("mnuAction_AllMoveToday")->trigger();
    // Actions 1 and 3, both due on 05-14, move to 05-15. Action 5 has no date and keeps none.
    EXPECT_EQ(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", 1), day(0));
    EXPECT_EQ(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", 3), day(0));
    EXPECT_EQ(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", 5), "");
    // The walk selects again the row it started from.
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(view->lvList->currentItem(), row(1));
    EXPECT_EQ(row(1)->text(1), "24-05-15");
}

// The list and the detail pane take the height the view gains.
TEST_F(ActionViewTest, TheListGrowsWithTheView)
{
    load();
    const int list = view->lvList->height();
    const int pane = view->fDetail->height();
    view->resize(1000, 800);
    // The list and the pane both gain the full 200 pixels rather than sharing them.
    EXPECT_EQ(view->lvList->height(), list + 200);
    EXPECT_EQ(view->fDetail->height(), pane + 200);
}

TEST_F(ActionViewTest, F10AsksForTheReviewLaterView)
{
    int shown = 0;
    // The handler refers to a local counter, so it is replaced by an empty one before the test
    // ends.
    RegisterCommand("mnuView_Review", [&shown] { ++shown; });
    load();
    view->lvList->setFocus();
    QTest::keyClick(view->lvList, Qt::Key_F10);
    EXPECT_EQ(shown, 1);
    RegisterCommand("mnuView_Review", [] {});
}

TEST_F(ActionViewTest, CategoryEditorEntryOpensTheEditorAndNeverFilters)
{
    int opened = 0;
    int contexts = 0;
    RegisterCommand("frmCat2_NA", [&opened] { ++opened; });
    RegisterCommand("frmCat2_AP", [&contexts] { ++contexts; });
    load();
    const auto entries = [](const QComboBox* box) {
        QStringList e;
        for (int i = 0; i < box->count(); ++i)
            e << box->itemText(i);
        return e;
    };
    // "모두" comes first and the editor entry last. The steps below rely on that when they count
    // back from the end.
    EXPECT_EQ(entries(view->cmbCat), (QStringList{"모두", "개인", "업무", "범주없음", "범주편집..."}));
    EXPECT_EQ(entries(view->cmbAt), (QStringList{"모두", "@대기", "@사무실", "@어디서나", "@외부", "@전화", "@집",
                                                 "@컴퓨터", "범주편집..."}));
    view->cmbCat->setFocus();
    {
        // With signals blocked, the box moves to the entry before the last without the view
        // noticing. One Down key then reaches the editor entry as a choice made by the user.
        const QSignalBlocker block(view->cmbCat);
        view->cmbCat->setCurrentIndex(view->cmbCat->count() - 2);
    }
    QTest::keyClick(view->cmbCat, Qt::Key_Down);  // the user picks "범주편집..."
    EXPECT_EQ(opened, 1);
    // The box goes back to the filter in force, which is still "모두" because the blocked step never
    // reached the view.
    EXPECT_EQ(view->cmbCat->currentText(), "모두");
    view->SetActionList();  // a rebuild from elsewhere keeps the filter in force
    EXPECT_EQ(keys().size(), 4);
    // The context filter's entry opens the editor of the contexts.
    view->cmbAt->setFocus();
    {
        const QSignalBlocker block(view->cmbAt);
        view->cmbAt->setCurrentIndex(view->cmbAt->count() - 2);
    }
    QTest::keyClick(view->cmbAt, Qt::Key_Down);
    EXPECT_EQ(contexts, 1);
    // The first counter must stay at 1, which shows that the two boxes open different editors.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(view->cmbAt->currentText(), "모두");
    RegisterCommand("frmCat2_NA", [] {});
    RegisterCommand("frmCat2_AP", [] {});
}

// The walk to today selects again the row right-clicked, also when that row
// is not the list's first.
TEST_F(ActionViewTest, TheWalkToTodaySelectsAgainTheRowItBeganOn)
{
    load();
    // Makes sure action 3 is the second row. Starting from the first row could not tell a restored
    // selection from one that simply fell back to the top.
    ASSERT_EQ(keys().mid(0, 2), QStringList({"ID1", "ID3"}));
    QMenu* menu = menuOn(3);
    ASSERT_TRUE(menu->isVisible());
    // The entry is triggered in code afterwards, so the popup is closed first and does not stay
    // open over the view.
    menu->hide();
    CurView = kViewAction;
    menu->findChild<QAction*>("mnuAction_AllMoveToday")->trigger();
    EXPECT_EQ(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", 1), day(0));
    EXPECT_EQ(view->lvList->currentItem(), row(3));
}

// An action moved to today on its own shows its new date in the list at once.
TEST_F(ActionViewTest, AnActionMovedToTodayShowsItsNewDateAtOnce)
{
    load();
    QMenu* menu = menuOn(3);
    ASSERT_TRUE(menu->isVisible());
    menu->hide();
    CurView = kViewAction;
    menu->findChild<QAction*>("mnuAction_MoveToday")->trigger();
    EXPECT_EQ(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", 3), day(0));
    // Action 1 is just as overdue but was not the row clicked, so it keeps its date. That sets
    // this entry apart from the one that moves the past rows together.
    EXPECT_EQ(text("SELECT NaStartDueDate FROM TNextActionTable WHERE NaNo = ?1", 1), day(-1));
    ASSERT_TRUE(row(3));
    EXPECT_EQ(row(3)->text(1), "24-05-15");
    // Action 3 now shares its date with action 4, and the row is still the current one.
    EXPECT_EQ(view->lvList->currentItem(), row(3));
}
