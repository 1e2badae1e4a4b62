/*
 * Tests the editing window that inbox, someday/maybe and review items share, opened by a menu
 * command, from a list or straight through OpenPop. A handler registered beforehand fills in and
 * closes the window while the opening call is still running; after it, the test reads the item's
 * table, the list and calls, which records the refreshes asked of the home view. The view number
 * in dl::CurView decides whether a new item takes the category filter of an open list. Tests that
 * go through commands or open requests call RegisterCollectViews first.
 */
#include "CollectFixture.h"

#include "Clock.h"
#include "CollectListView.h"
#include "CollectWindows.h"
#include "ItemPop.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "SharedState.h"
#include "VelButton.h"
#include "VelCheckButton.h"
#include "VelTextBox.h"
#include "ViewRegistry.h"
#include "Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

using namespace dl::collect;

namespace {

class PopTest : public CollectFixture {
protected:
    // Whether the focus is in the box (a box of the family focuses its own edit).
    static bool focusIn(const QDialog* dlg, const QWidget* box)
    {
        // QWidget::focusWidget gives the child that last took the focus in this window, even when
        // the window isn't the active one, and null when there is none.
        const QWidget* f = dlg->focusWidget();
        return f && (f == box || box->isAncestorOf(f));
    }
    // Opens the window through the command or view; `act` runs while it is in front.
    void answer(std::function<void(ItemPop*)> act)
    {
        // act is kept until the next modal window appears and runs inside the call that opens it,
        // so variables it captures by reference must outlive that call.
        dl::Windows::OnNextModal([act = std::move(act)](QDialog* dlg) {
            auto* pop = qobject_cast<ItemPop*>(dlg);
            ASSERT_TRUE(pop);
            act(pop);
        });
    }
};

} // namespace

TEST_F(PopTest, NewInboxItemFromTheMenuIsTrimmedAndFiledWithoutCategory)
{
    // Early in the morning, when the day in UTC is still yesterday.
    dl::SetClockForTests(QDateTime(QDate(2026, 3, 10), QTime(7, 30)));
    dl::RegisterCollectViews();
    answer([](ItemPop* pop) {
        EXPECT_EQ(pop->windowTitle(), "수집함(Inbox) 신규/ 수정");
        // vbtn[1] deletes and vbtn[2] saves; a new item has no record yet, so its delete button is
        // off and Alt+D must be dead as well. The box count of zero below confirms that nothing
        // was asked.
        EXPECT_FALSE(pop->vbtn[1]->Enabled());
        EXPECT_EQ(pop->DTPicker1->date(), QDate(2026, 3, 10));
        pop->vtxtTitle->SetText("  장보기  ");
        pop->txtMemo->setPlainText("   ");
        QTest::keyClick(pop, Qt::Key_D, Qt::AltModifier);  // disabled: nothing
        QTest::mouseClick(pop->vbtn[2], Qt::LeftButton);
    });
    {
        dl::MsgBoxScript boxes;
        ASSERT_TRUE(dl::RunCommand("mnuEdit_New_InBox"));
        EXPECT_EQ(boxes.count(), 0);
    }
    const auto rs = dl::DB().OpenRecordset("SELECT * FROM TInboxTable");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("IbTitle"), "장보기");
    // A memo of blanks is stored empty here, whereas the memo pad refuses it. The 21 below is the
    // category stored when none is picked.
    EXPECT_EQ(rs.Text("IbMemo"), "");
    EXPECT_EQ(rs.Long("IbCat"), 21);
    EXPECT_EQ(rs.Text("IbInputDate"), "2026-03-10");
    EXPECT_EQ(calls, QStringList{"frmHome.SetInboxList"});
}

TEST_F(PopTest, BlankSubjectIsRefusedAndTheWindowStays)
{
    bool stillOpen = false;
    answer([&](ItemPop* pop) {
        pop->vtxtTitle->SetText("   ");
        pop->txtMemo->setFocus();
        dl::MsgBoxScript boxes;
        QTest::keyClick(pop, Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Subject를 입력하세요.");
        EXPECT_EQ(boxes.last().title, dl::AppTitle());
        EXPECT_EQ(pop->vtxtTitle->Text(), "");
        EXPECT_TRUE(focusIn(pop, pop->vtxtTitle));
        // Visibility is noted before reject() hides the window; the variable starts false, so a
        // handler that never ran fails too.
        stillOpen = pop->isVisible();
        pop->reject();
    });
    OpenPop(PopKind::SM, PopArgs{});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(count("TSmTable"), 0);
}

TEST_F(PopTest, NewItemTakesTheListFilterAndIsSelectedInTheList)
{
    addReview(1, "기존", "2026-03-11");
    auto view = std::make_unique<CollectListView>(Kind::Review);
    view->show();
    view->cmbCat->setCurrentIndex(view->cmbCat->findText("개인"));
    emit view->cmbCat->activated(view->cmbCat->currentIndex());
    // The list must count as the view in front, or the new item would start without the filter's
    // category.
    dl::CurView = dl::kViewReview;
    answer([](ItemPop* pop) {
        EXPECT_EQ(pop->cmbCat->currentText(), "개인");
        EXPECT_EQ(pop->DTPicker2->date(), QDate(2026, 3, 17));
        pop->vtxtTitle->SetText("다시 보기");
        pop->vbtn[2]->Click(2);
    });
    view->VelButton1_Click();
    EXPECT_EQ(rowTitles(view->lvList), QStringList{"다시 보기"});
    // The new record takes the number after 1 and becomes the current row; the filter keeps 기존 out
    // of the list.
    EXPECT_EQ(view->IngNo, 2);
    EXPECT_EQ(view->lblSubject->text(), "다시 보기");
    EXPECT_EQ(calls, QStringList{"frmHome.SetReview"});

    // "모두" gives "범주없음".
    view->cmbCat->setCurrentIndex(0);
    emit view->cmbCat->activated(0);
    answer([](ItemPop* pop) {
        EXPECT_EQ(pop->cmbCat->currentText(), "범주없음");
        pop->reject();
    });
    view->VelButton1_Click();
}

TEST_F(PopTest, NewItemTakesTheListFilterOnlyWhileTheListIsInFront)
{
    dl::RegisterCollectViews();
    struct Case {
        Kind kind;
        const char* command;
        int view;
    };
    const Case cases[] = {{Kind::Inbox, "mnuEdit_New_InBox", dl::kViewInbox},
                          {Kind::SM, "mnuEdit_New_SM", dl::kViewSomeday},
                          {Kind::Review, "mnuEdit_New_Review", dl::kViewReview}};
    for (const Case& c : cases) {
        auto view = std::make_unique<CollectListView>(c.kind);
        view->show();
        const int personal = view->cmbCat->findText("개인");
        view->cmbCat->setCurrentIndex(personal);
        emit view->cmbCat->activated(personal);
        // From the main window's New menu with the home view in front, then
        // with the item's own list in front.
        for (const int cur : {int(dl::kViewHome), c.view}) {
            // The list stays open with its filter on 개인 in both passes and only this number
            // differs, so the change in category comes from it alone.
            dl::CurView = cur;
            QString cat;
            answer([&](ItemPop* pop) {
                cat = pop->cmbCat->currentText();
                pop->reject();
            });
            ASSERT_TRUE(dl::RunCommand(c.command));
            EXPECT_EQ(cat, cur == c.view ? "개인" : "범주없음") << c.command << " in front: " << cur;
        }
    }
}

TEST_F(PopTest, EachWindowHasItsCaptionAndBannerAndOpensOnTheSubject)
{
    struct Case {
        PopKind kind;
        const char* caption;
        const char* banner;
    };
    const Case cases[] = {{PopKind::Inbox, "수집함(Inbox) 신규/ 수정", "수집함 (Inbox)"},
                          {PopKind::SM, "언젠가/어쩌면 신규/수정", "언젠가/ 어쩌면"},
                          {PopKind::Review, "추후확인항목 신규/수정", "추후 확인"}};
    for (const Case& c : cases) {
        answer([&](ItemPop* pop) {
            EXPECT_EQ(pop->windowTitle(), c.caption);
            EXPECT_EQ(pop->lblDayBanner->text(), c.banner);
            EXPECT_TRUE(focusIn(pop, pop->vtxtTitle)) << c.caption;
            pop->reject();
        });
        OpenPop(c.kind, PopArgs{});
    }
}

// Saving with another view in front still renews the list, so 다 appears in it, but the row the
// user was on stays current and shown.
TEST_F(PopTest, NewItemAddedWithAnotherViewInFrontLeavesTheListOnItsRow)
{
    addInbox(1, "가", {}, 21, "2026-03-01");
    addInbox(2, "나", {}, 21, "2026-03-02");
    auto view = std::make_unique<CollectListView>(Kind::Inbox);
    view->show();
    view->lvList->setCurrentItem(view->lvList->topLevelItem(1));
    ASSERT_EQ(view->lblSubject->text(), "나");
    dl::CurView = dl::kViewHome;
    answer([](ItemPop* pop) {
        pop->vtxtTitle->SetText("다");
        QTest::keyClick(pop, Qt::Key_S, Qt::AltModifier);
    });
    OpenPop(PopKind::Inbox, PopArgs{});
    EXPECT_EQ(rowTitles(view->lvList), (QStringList{"가", "나", "다"}));
    ASSERT_TRUE(view->lvList->currentItem());
    EXPECT_EQ(view->lvList->currentItem()->text(0), "나");
    EXPECT_EQ(view->lblSubject->text(), "나");
}

TEST_F(PopTest, AnEditedReviewItemKeepsItsTwoDates)
{
    addReview(6, "검토", "2026-04-01", 2, "2026-02-15");
    PopArgs args;
    args.PopMode = 1;
    args.IngID = 6;
    answer([](ItemPop* pop) {
        EXPECT_EQ(pop->DTPicker1->date(), QDate(2026, 2, 15));
        EXPECT_EQ(pop->DTPicker2->date(), QDate(2026, 4, 1));
        // Only the review date is changed, so an entry date still at 2026-02-15 after the save
        // shows that it was written back as loaded.
        pop->DTPicker2->setDate(QDate(2026, 5, 5));
        QTest::keyClick(pop, Qt::Key_S, Qt::AltModifier);
    });
    OpenPop(PopKind::Review, args);
    const auto rs = dl::DB().OpenRecordset("SELECT * FROM TFReviewTable WHERE FrNo = 6");
    EXPECT_EQ(rs.Text("FrInputDate"), "2026-02-15");
    EXPECT_EQ(rs.Text("FrReviewDate"), "2026-05-05");
}

TEST_F(PopTest, NewClearsThePrivateTickInTheInboxAndReviewLaterWindows)
{
    // (The someday/maybe window keeps it: EditDeleteAndNewInTheEditingWindow.)
    addInbox(1, "비밀", {}, 21, "2026-03-01", 1);
    addReview(1, "비밀", "2026-03-20", 21, "2026-03-01", 1);
    for (PopKind kind : {PopKind::Inbox, PopKind::Review}) {
        PopArgs args;
        args.PopMode = 1;
        args.IngID = 1;
        // Both start at the failing value, so a handler that never ran can't pass.
        bool before = false, after = true;
        answer([&](ItemPop* pop) {
            before = pop->vchkPrivate->Value();
            QTest::keyClick(pop, Qt::Key_A, Qt::AltModifier);
            after = pop->vchkPrivate->Value();
            pop->reject();
        });
        OpenPop(kind, args);
        EXPECT_TRUE(before) << int(kind);
        EXPECT_FALSE(after) << int(kind);
    }
}

TEST_F(PopTest, QuickReviewDatesCountDaysFromTheDateOfEntry)
{
    struct Case {
        int index;
        QDate expected;
    };
    // Each click counts afresh from 2026-01-10, by 7, 14, 30 and 60 days. Were the second to build
    // on the first, it would give 2026-01-31 and not 2026-01-24.
    const Case cases[] = {{0, {2026, 1, 17}}, {1, {2026, 1, 24}}, {2, {2026, 2, 9}}, {3, {2026, 3, 11}}};
    answer([&](ItemPop* pop) {
        pop->DTPicker1->setDate(QDate(2026, 1, 10));
        for (const Case& c : cases) {
            QTest::mouseClick(pop->vbtnDay[c.index], Qt::LeftButton);
            EXPECT_EQ(pop->DTPicker2->date(), c.expected) << c.index;
        }
        pop->reject();
    });
    OpenPop(PopKind::Review, PopArgs{});
}

TEST_F(PopTest, EditDeleteAndNewInTheEditingWindow)
{
    addSM(4, "원래", "메모", 2, "2026-02-02", 1);
    auto view = std::make_unique<CollectListView>(Kind::SM);
    view->show();
    // Edit through Enter: the record's values; "신규" keeps the private tick in this window.
    answer([](ItemPop* pop) {
        EXPECT_EQ(pop->vtxtTitle->Text(), "원래");
        EXPECT_EQ(pop->cmbCat->currentText(), "개인");
        EXPECT_TRUE(pop->vchkPrivate->Value());
        EXPECT_TRUE(pop->vbtn[1]->Enabled());
        {
            // Answered No, the window stays open on record 4, and the steps after this go on in
            // it.
            dl::MsgBoxScript boxes{dl::vbNo};
            QTest::keyClick(pop, Qt::Key_D, Qt::AltModifier);
            EXPECT_EQ(boxes.count(), 1);
        }
        // Alt+A turns the window from record 4 to a new item. The save that follows must then
        // insert a row; if it still wrote to record 4, the count would stay at 1 and 원래 would be
        // overwritten.
        QTest::keyClick(pop, Qt::Key_A, Qt::AltModifier);
        EXPECT_FALSE(pop->vbtn[1]->Enabled());
        EXPECT_TRUE(pop->vchkPrivate->Value());
        pop->vtxtTitle->SetText("새것");
        QTest::keyClick(pop, Qt::Key_S, Qt::AltModifier);
    });
    view->lvList->setFocus();
    QTest::keyClick(view->lvList, Qt::Key_Return);
    EXPECT_EQ(count("TSmTable"), 2);
    EXPECT_EQ(dl::DB().OpenRecordset("SELECT SmTitle FROM TSmTable WHERE SmNo = 4").Text("SmTitle"), "원래");

    // Delete from the window: the row goes from the list.
    view->IngNo = 4;
    // SetList reads the rows again and goes to the record named by IngNo, so VelButton2 opens
    // record 4 and not the 새것 just saved.
    view->SetList();
    answer([](ItemPop* pop) {
        dl::MsgBoxScript boxes{dl::vbYes};
        QTest::mouseClick(pop->vbtn[1], Qt::LeftButton);
    });
    QTest::mouseClick(view->VelButton2, Qt::LeftButton);
    EXPECT_EQ(count("TSmTable"), 1);
    EXPECT_EQ(rowTitles(view->lvList), QStringList{"새것"});
    EXPECT_EQ(view->lblTitle->text(), " 언젠가/어쩌면 ( 1 )");
    // The save and the delete each renewed the home view's someday/maybe counter.
    EXPECT_EQ(calls, (QStringList{"frmHome.SetSMList", "frmHome.SetSMList"}));
}

TEST_F(PopTest, SavingAnItemDeletedMeanwhileIsReportedAndWritesNothing)
{
    addInbox(3, "곧 사라짐");
    PopArgs args;
    args.PopMode = 1;
    args.IngID = 3;
    answer([](ItemPop* pop) {
        // The record goes while the window already holds its values, so the save finds no row to
        // write to. It must report that and must not insert the item anew, and the window stays
        // open.
        dl::DB().Execute("DELETE FROM TInboxTable");
        pop->vtxtTitle->SetText("바뀜");
        dl::MsgBoxScript boxes;
        QTest::mouseClick(pop->vbtn[2], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith("3021; "));
        EXPECT_TRUE(pop->isVisible());
        pop->reject();
    });
    OpenPop(PopKind::Inbox, args);
    EXPECT_EQ(count("TInboxTable"), 0);
}

TEST_F(PopTest, EditingWindowsOpenCentredOnTheMainWindow)
{
    dl::RegisterCollectViews();
    auto* main = new QMainWindow;
    main->setObjectName("frmMain");
    // The main window's centre is about (440, 330) and the screen's (400, 300). A window centred
    // on the screen would be 70 off by manhattanLength, the sum of both distances, far over the 4
    // allowed below.
    main->setGeometry(110, 70, 660, 520);  // on the 800 x 600 test screen
    main->show();
    dl::Windows::Load(main);
    for (const char* command : {"mnuEdit_New_InBox", "mnuEdit_New_SM", "mnuEdit_New_Review", "mnuEdit_New_Memo"}) {
        QRect shown;
        // Registered without answer(), because the memo command opens a MemoPop, which the cast to
        // ItemPop would turn into a failure.
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            shown = dlg->geometry();
            dlg->reject();
        });
        ASSERT_TRUE(dl::RunCommand(command));
        const QPoint offset = shown.center() - main->geometry().center();
        EXPECT_LE(offset.manhattanLength(), 4) << command << ": " << shown.x() << "," << shown.y();
    }
    dl::Windows::Unload(main);
}

TEST_F(PopTest, OtherWindowsOpenARecordByItsNumber)
{
    // The four records share the number 5, so the title shows whether the request reached the
    // right table.
    addInbox(5, "수집 항목");
    addSM(5, "찾은 항목", "", 2);
    addReview(5, "검토 항목", "2026-03-20");
    addMemo(5, "메모 항목", "내용");
    dl::RegisterCollectViews();
    struct Case {
        const char* command;
        const char* member;
        const char* title;
    };
    const Case cases[] = {{"frmInboxPop_Open", "IngInboxID", "수집 항목"},
                          {"frmSMPop_Open", "IngSMID", "찾은 항목"},
                          {"frmReviewPop_Open", "IngReviewID", "검토 항목"},
                          {"frmMemoPop_Open", "IngMemoID", "메모 항목"}};
    for (const Case& c : cases) {
        QString title;
        bool canDelete = false;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            // The widgets are looked up by object name, as the windows are of two classes;
            // "vbtn(1)" names the delete button, which is off for a new item.
            title = dlg->findChild<vel::VelTextBox*>("vtxtTitle")->Text();
            canDelete = dlg->findChild<VelButton*>("vbtn(1)")->Enabled();
            dlg->reject();
        });
        // PopMode 1 asks for edit mode, and the number goes under a key that differs by window,
        // such as IngSMID.
        ASSERT_TRUE(dl::RunOpenRequest(c.command, {{"PopMode", 1}, {c.member, 5}}));
        EXPECT_EQ(title, c.title) << c.command;
        EXPECT_TRUE(canDelete) << c.command;  // opened in edit mode
    }
}
