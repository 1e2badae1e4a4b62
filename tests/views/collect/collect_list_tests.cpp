/*
 * Drives the inbox, someday and review-later lists through real widgets: rows go into the store, a
 * view is shown, keys and clicks act on it, and the outcome is read from labels, tables and the
 * recorded calls. Dialogs and message boxes block their caller, so the handler or scripted answer
 * must be in place before the action that opens them. Rows or shared settings changed behind an
 * open view show up after SetList, with SetDetail for the pane beside it. Windows that may be
 * absent from the build are tested through a command that captures the item handed over.
 */
#include "CollectFixture.h"

#include "CollectHandOver.h"
#include "CollectListView.h"
#include "CollectWindows.h"
#include "Ini.h"
#include "ListColors.h"
#include "ViewLayout.h"
#include "Preferences.h"
#include "ItemPop.h"
#include "MemoPop.h"
#include "MemoView.h"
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
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace dl::collect;

namespace {

class ListTest : public CollectFixture {
protected:
    // The view reads its rows, filter and preferences while opening, so a test stores them first
    // or calls SetList later. The fixed size and the event pass let layout and focus settle before
    // anything is measured or clicked.
    std::unique_ptr<CollectListView> open(Kind kind)
    {
        auto v = std::make_unique<CollectListView>(kind);
        v->resize(1000, 520);
        v->show();
        QApplication::processEvents();
        return v;
    }
    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(w, k, m);
    }
    // Finds an entry by object name, not caption, and gives null when the name is unknown.
    static QAction* action(QMenu* menu, const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); }
};

} // namespace

TEST_F(ListTest, ListShowsRowsCountTitleAndDetail)
{
    // Rows are ordered by input date, not number: item 2, dated a day earlier, comes first and is
    // the one the detail pane opens with.
    addInbox(1, "전화하기", "메모 있음", 1, "2026-03-02");
    addInbox(2, "비밀", "", 21, "2026-03-01", 1);
    auto v = open(Kind::Inbox);
    EXPECT_EQ(v->lblTitle->text(), " 수집함 ( 2 )");
    ASSERT_EQ(v->lvList->topLevelItemCount(), 2);
    const QTreeWidgetItem* first = v->lvList->topLevelItem(0);
    EXPECT_EQ(first->text(0), "비밀");
    EXPECT_EQ(first->text(1), "범주없음");
    EXPECT_EQ(first->text(4), "26-03-01");
    // Column 2 carries the memo mark and column 3 the private mark. Item 2 has an empty memo and
    // is private, so the first icon is null and the second is not.
    EXPECT_TRUE(first->icon(2).isNull());
    EXPECT_FALSE(first->icon(3).isNull());
    EXPECT_FALSE(v->lvList->topLevelItem(1)->icon(2).isNull());
    EXPECT_EQ(v->lblSubject->text(), "비밀");
    EXPECT_EQ(v->IngNo, 2);

    // With private items hidden, item 2 leaves the list. SetList drops the row and the count, and
    // the pane then falls to item 1, the one row left.
    dl::PrivateView = 3;
    v->SetList();
    v->SetDetail();
    EXPECT_EQ(v->lblTitle->text(), " 수집함 ( 1 )");
    EXPECT_EQ(v->lblSubject->text(), "전화하기");
    EXPECT_EQ(v->txtMemo->toPlainText(), "메모 있음");
}

TEST_F(ListTest, ARebuildDrawsTheRowPatternAndGridLinesAsThePreferencesSay)
{
    addInbox(1, "가");
    auto v = open(Kind::Inbox);
    // (Turned off, the preference leaves a pattern drawn before: this runs off first.)
    for (const bool on : {false, true}) {
        dl::Pref.LvLineColor = on;
        // The two preferences get opposite values in each pass, so a rebuild that took one for the
        // other would fail.
        dl::Pref.LvGridLine = !on;
        v->SetList();
        EXPECT_EQ(dl::HasListStripe(v->lvList), on);
        EXPECT_EQ(dl::ui::HasGridLines(v->lvList), !on);
    }
}

TEST_F(ListTest, ARebuildKeepsTheItemShownCurrent)
{
    addInbox(1, "가", {}, 21, "2026-03-01");
    addInbox(2, "나", {}, 1, "2026-03-02");
    addInbox(3, "다", {}, 21, "2026-03-03");
    auto v = open(Kind::Inbox);
    // Item views take mouse events on their viewport, and visualItemRect gives viewport
    // coordinates, so the click goes there.
    auto clickRow = [&](int i) {
        QTest::mouseClick(v->lvList->viewport(), Qt::LeftButton, {},
                          v->lvList->visualItemRect(v->lvList->topLevelItem(i)).center());
    };
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is emitted by hand to run the view's filter handling.
    auto chooseFilter = [&](const char* name) {
        v->cmbCat->setCurrentIndex(v->cmbCat->findText(QString::fromUtf8(name)));
        emit v->cmbCat->activated(v->cmbCat->currentIndex());
    };

    // Edited through its dialog, the item stays current in the rebuilt list.
    clickRow(1);
    ASSERT_EQ(v->lblSubject->text(), "나");
    // Queued before Enter is pressed, because the key press does not return until the dialog
    // closes. Alt+S in the handler saves the new title and ends it.
    dl::Windows::OnNextModal([](QDialog* dlg) {
        auto* pop = qobject_cast<ItemPop*>(dlg);
        ASSERT_TRUE(pop);
        pop->vtxtTitle->SetText("나 고침");
        QTest::keyClick(pop, Qt::Key_S, Qt::AltModifier);
    });
    key(v->lvList, Qt::Key_Return);
    EXPECT_EQ(rowTitles(v->lvList), (QStringList{"가", "나 고침", "다"}));
    ASSERT_TRUE(v->lvList->currentItem());
    EXPECT_EQ(v->lvList->currentItem()->text(0), "나 고침");
    EXPECT_EQ(v->lblSubject->text(), "나 고침");
    // Alt+C opens the current item as Enter does.
    QString opened = "none";
    // Rejecting the dialog leaves the item as it was, so the title read here can be compared with
    // later steps.
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        opened = qobject_cast<ItemPop*>(dlg)->vtxtTitle->Text();
        dlg->reject();
    });
    key(v->lvList, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(opened, "나 고침");
    // So does a double click on a row.
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        opened = qobject_cast<ItemPop*>(dlg)->vtxtTitle->Text();
        dlg->reject();
    });
    // Row 0 is made current first, moving away from the edited item, so the dialog must now open
    // with "가".
    clickRow(0);
    QTest::mouseDClick(v->lvList->viewport(), Qt::LeftButton, {},
                       v->lvList->visualItemRect(v->lvList->topLevelItem(0)).center());
    EXPECT_EQ(opened, "가");

    // Another filter keeps the item shown while it is listed, and falls back
    // to the first row when it is not.
    clickRow(2);
    ASSERT_EQ(v->lblSubject->text(), "다");
    // Items 1 and 3 are in this category. Item 3 was shown and is still listed, so it stays
    // current although its row moves from 2 to 1. The next filter leaves item 2 alone, so the pane
    // has to change to it.
    chooseFilter("범주없음");
    EXPECT_EQ(rowTitles(v->lvList), (QStringList{"가", "다"}));
    EXPECT_EQ(v->lvList->currentItem()->text(0), "다");
    EXPECT_EQ(v->lblSubject->text(), "다");
    chooseFilter("업무");
    EXPECT_EQ(rowTitles(v->lvList), QStringList{"나 고침"});
    EXPECT_EQ(v->lblSubject->text(), "나 고침");
}

TEST_F(ListTest, FilterFromSettingsAndChangedByTheUser)
{
    addSM(1, "업무 항목", {}, 1);
    addSM(2, "없음 항목", {}, 21);
    // Each list reads its own key.
    dl::WriteINI("CMBSET", "SCat", "1");
    // The stored value is a category number: 1 selects "업무" and 2 selects "개인". The keys get
    // different numbers so that a list reading another's key would show the wrong name, and the
    // review list, whose key is not written, starts on "모두".
    dl::WriteINI("CMBSET", "ICat", "2");
    EXPECT_EQ(open(Kind::Inbox)->cmbCat->currentText(), "개인");
    EXPECT_EQ(open(Kind::Review)->cmbCat->currentText(), "모두");
    auto v = open(Kind::SM);
    EXPECT_EQ(v->cmbCat->currentText(), "업무");
    EXPECT_EQ(rowTitles(v->lvList), QStringList{"업무 항목"});
    const QStringList entries = [&] {
        QStringList e;
        for (int i = 0; i < v->cmbCat->count(); ++i)
            e << v->cmbCat->itemText(i);
        return e;
    }();
    EXPECT_EQ(entries.first(), "모두");
    // mid(size - 2) takes the last two entries, so the check does not depend on how many
    // categories stand between them and "모두".
    EXPECT_EQ(entries.mid(entries.size() - 2), (QStringList{"범주없음", "범주편집..."}));

    v->cmbCat->setCurrentIndex(v->cmbCat->findText("범주없음"));
    emit v->cmbCat->activated(v->cmbCat->currentIndex());
    EXPECT_EQ(rowTitles(v->lvList), QStringList{"없음 항목"});
    EXPECT_EQ(v->catTag(), "범주없음");

    // The category editor entry opens the editor and neither filters nor moves the tag.
    v->cmbCat->setCurrentIndex(v->cmbCat->findText("범주편집..."));
    emit v->cmbCat->activated(v->cmbCat->currentIndex());
    // The command is the fixture's recorder, so no editor opens. Equality also shows that the
    // earlier filter choice ran none of the recorded procedures.
    EXPECT_EQ(calls, QStringList{"frmCat2_NA"});
    // The combo box now stands on the editor entry, so the tag is what still tells which filter is
    // in force.
    EXPECT_EQ(v->catTag(), "범주없음");
    EXPECT_EQ(rowTitles(v->lvList), QStringList{"없음 항목"});
}

TEST_F(ListTest, ColumnsOfTheThreeLists)
{
    addInbox(1, "가", {}, 2);
    addSM(1, "가", {}, 2);
    addReview(1, "가", "2026-03-12", 2);
    struct Case {
        Kind kind;
        const char* category;  // header of the category column
        int categoryWidthTw;
        const char* date;      // header of the input-date column
    };
    const Case cases[] = {{Kind::Inbox, "범주", 1200, "수집일"},
                          {Kind::SM, "범주", 1200, "입력일"},
                          {Kind::Review, "Cat", 0, "입력일"}};
    for (const Case& c : cases) {
        auto v = open(c.kind);
        ASSERT_EQ(v->lvList->topLevelItemCount(), 1);
        const QTreeWidgetItem* header = v->lvList->headerItem();
        EXPECT_EQ(header->text(1), c.category) << c.date;
        // Widths are given in twips, 15 to a pixel: 1200 twips is a column of 80 pixels, and 0
        // hides the column.
        EXPECT_EQ(v->lvList->columnWidth(1) * 15, c.categoryWidthTw) << c.category;
        EXPECT_EQ(header->text(4), c.date) << c.category;
        // The hidden column of the review-later list still holds the name.
        EXPECT_EQ(v->lvList->topLevelItem(0)->text(1), "개인") << c.category;
    }
}

TEST_F(ListTest, BadStoredFilterShowsEverything)
{
    addReview(1, "a", "2026-03-12");
    // Covers zero, an empty value, text that is not a number and a number no category has. Had 999
    // been taken as a filter, the row in category 21 would be missing, so the row count proves the
    // fallback as well as the caption does.
    for (const char* stored : {"0", "", "abc", "999"}) {
        dl::WriteINI("CMBSET", "RCat", stored);
        auto v = open(Kind::Review);
        EXPECT_EQ(v->cmbCat->currentText(), "모두") << stored;
        EXPECT_EQ(v->lvList->topLevelItemCount(), 1) << stored;
    }
}

TEST_F(ListTest, DeleteKeyAsksAndDeletesOnYesOnly)
{
    // Item 1 has the earlier default date, so it is the first row and the one deleted first.
    addInbox(1, "하나");
    addInbox(2, "둘", {}, 21, "2026-03-02");
    auto v = open(Kind::Inbox);
    v->lvList->setFocus();
    {
        // The script answers message boxes while it is in scope and counts them, so each block
        // starts again from zero.
        dl::MsgBoxScript boxes{dl::vbNo};
        key(v->lvList, Qt::Key_Delete);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "해당 항목을 삭제하시겠습니까 ");
        EXPECT_EQ(boxes.last().title, "입력확인");
        EXPECT_EQ(boxes.last().icon(), dl::vbInformation);
        EXPECT_EQ(boxes.last().buttons(), dl::vbYesNo);
    }
    EXPECT_EQ(count("TInboxTable"), 2);
    // "쓰레기" and the context entry "수집항목 삭제" ask the same question.
    for (const bool trash : {true, false}) {
        dl::MsgBoxScript boxes{dl::vbNo};
        if (trash)
            QTest::mouseClick(v->vbtnGo[0], Qt::LeftButton);
        else
            action(v->mnuPop, "mnuInbox_Del")->trigger();
        ASSERT_EQ(boxes.count(), 1) << trash;
        EXPECT_EQ(boxes.last().text, "해당 항목을 삭제하시겠습니까 ");
    }
    EXPECT_EQ(count("TInboxTable"), 2);
    {
        dl::MsgBoxScript boxes{dl::vbYes};
        key(v->lvList, Qt::Key_Delete);
    }
    EXPECT_EQ(count("TInboxTable"), 1);
    EXPECT_EQ(v->lblTitle->text(), " 수집함 ( 1 )");
    EXPECT_EQ(v->lblSubject->text(), "둘");
    // Exactly one entry: the three refused deletions did not tell the home view, and the accepted
    // one told it once.
    EXPECT_EQ(calls, QStringList{"frmHome.SetInboxList"});
    {
        dl::MsgBoxScript boxes{dl::vbYes};
        // The shortcut needs Alt without Shift. The scripted Yes is not used up by the first key
        // press, so it is still there for the second, which deletes the last item.
        key(v->lvList, Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(boxes.count(), 0);
        key(v->lvList, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(boxes.count(), 1);
    }
    EXPECT_EQ(v->lblTitle->text(), " 수집함 ( 0 )");
    EXPECT_TRUE(v->lblSubject->text().isEmpty());
    {
        // With no rows left, the key, the button handler and the direct call must return without a
        // question. No answer is scripted, since no box is expected.
        dl::MsgBoxScript boxes;
        key(v->lvList, Qt::Key_Delete);
        v->vbtnGo_Click(0);
        v->selDeleteNoMsg();
        EXPECT_EQ(boxes.count(), 0);
    }
}

TEST_F(ListTest, AListInFrontHasTheFocusAndSetsTheViewInFront)
{
    const std::pair<Kind, int> cases[] = {
        {Kind::Inbox, dl::kViewInbox}, {Kind::SM, dl::kViewSomeday}, {Kind::Review, dl::kViewReview}};
    for (const auto& [kind, number] : cases) {
        // Reset in each pass, so the number left by the previous view cannot satisfy the check.
        dl::CurView = dl::kViewHome;
        auto v = open(kind);
        EXPECT_EQ(dl::CurView, number);
        // QWidget::focusWidget reports the focus child within this window, so the check holds even
        // when the window is not the active one.
        EXPECT_EQ(v->focusWidget(), v->lvList) << number;
    }
}

TEST_F(ListTest, F10ShowsTheReviewLaterView)
{
    auto v = open(Kind::Inbox);
    // The key is sent with Shift held. The command is the fixture's recorder, so its name lands in
    // calls and no view is switched.
    key(v->lvList, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(calls, QStringList{"mnuView_Review"});
}

TEST_F(ListTest, ContextMenuEnablesEntriesByRows)
{
    auto v = open(Kind::Review);
    // On an empty list the menu still opens, but what needs an item is disabled: processing,
    // editing and deleting. Adding stays enabled.
    QTest::mouseClick(v->lvList->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(v->mnuPop->isVisible());
    EXPECT_FALSE(v->mnuPrc->menuAction()->isEnabled());
    EXPECT_FALSE(action(v->mnuPop, "mnuRV_Edit")->isEnabled());
    EXPECT_FALSE(action(v->mnuPop, "mnuRV_Del")->isEnabled());
    EXPECT_TRUE(action(v->mnuPop, "mnuRV_Add")->isEnabled());
    // An open popup takes the mouse input, so it is closed before the next clicks on the list.
    v->mnuPop->hide();

    addReview(1, "가", "2026-03-12");
    addReview(2, "나", "2026-03-13");
    v->SetList();
    ASSERT_EQ(v->lvList->topLevelItemCount(), 2);
    const QRect second = v->lvList->visualItemRect(v->lvList->topLevelItem(1));
    // The right button also selects the row under it, so the menu acts on "나" and the pane shows
    // that item. The pane gives dates in full, while the list column shortens them to 26-03-13.
    QTest::mousePress(v->lvList->viewport(), Qt::RightButton, {}, second.center());
    QTest::mouseRelease(v->lvList->viewport(), Qt::RightButton, {}, second.center());
    EXPECT_TRUE(v->mnuPrc->menuAction()->isEnabled());
    EXPECT_TRUE(action(v->mnuPop, "mnuRV_Del")->isEnabled());
    EXPECT_EQ(v->lblSubject->text(), "나");
    EXPECT_EQ(v->lblReviewDate->text(), "2026-03-13");
    EXPECT_EQ(v->lblInputDate->text(), "2026-03-01");
    EXPECT_EQ(v->lvList->topLevelItem(1)->text(5), "26-03-13");
    v->mnuPop->hide();

    // The delete entry runs the delete button.
    dl::MsgBoxScript boxes{dl::vbYes};
    action(v->mnuPop, "mnuRV_Del")->trigger();
    EXPECT_EQ(count("TFReviewTable"), 1);
    // The review-later list reports to its own home procedure, SetReview, where the inbox reports
    // to SetInboxList.
    EXPECT_EQ(calls, QStringList{"frmHome.SetReview"});
}

TEST_F(ListTest, ProcessButtonsHaveTheirTooltipsAndOnlyTheirIndexes)
{
    auto inbox = open(Kind::Inbox);
    auto sm = open(Kind::SM);
    ASSERT_TRUE(inbox->vbtnGo[9]);
    EXPECT_EQ(inbox->vbtnGo[9]->ToolTipTitleText(), "특정일에 기억해두어야 할 '정보'를 달력에 기재");
    EXPECT_EQ(inbox->vbtnGo[7]->ToolTipBodyText(),
              "다른 사람에게 일을 위임하고 완료까지 기다릴것.\r\n*참고: 프로젝트작성 -> 다음행동(위임) -> "
              "다음행동(대기)순으로 작성");
    // A button the kind does not have leaves a null in its place, so the others keep the same
    // index in both views: 5 is "즉시 실행" in the inbox and here.
    EXPECT_EQ(sm->vbtnGo[0], nullptr);
    EXPECT_EQ(sm->vbtnGo[5]->ToolTipTitleText(), "즉시 실행할 다음행동의 결정");
    const std::pair<int, const char*> captions[] = {{0, "쓰레기"},    {1, "언젠가/어쩌면"}, {2, "추후확인"},
                                                    {4, "Project수립"}, {5, "즉시 실행"},     {6, "연기"},
                                                    {7, "위임"},        {8, "메모장"},        {9, "달력"}};
    for (const auto& [index, caption] : captions) {
        EXPECT_EQ(inbox->vbtnGo[index]->Text(), caption) << index;
        if (index >= 4 && index <= 7) {
            EXPECT_EQ(sm->vbtnGo[index]->Text(), caption) << index;
        }
    }

    // Gives the list a current item, so the ignored clicks below cannot be explained by an empty
    // list.
    addSM(1, "x");
    sm->SetList();
    sm->SetDetail();
    // Indexes the someday list does not act on, plus one below and one above the button range.
    // They must open no window and leave the item alone.
    for (int index : {0, 1, 2, 3, 8, 9, -1, 10})
        sm->vbtnGo_Click(index);
    EXPECT_TRUE(dl::Windows::ModalHistory().isEmpty());
    EXPECT_EQ(count("TSmTable"), 1);
}

TEST_F(ListTest, ProcessingIntoASomedayItemCarriesTitleMemoCategoryAndPrivateFlag)
{
    // The spaces around the title and the CRLF in the memo are deliberate. The dialog shows the
    // title untouched and saving trims it, while the text box turns the line break into a plain
    // newline.
    addInbox(7, " 원래 제목 ", "줄1\r\n줄2", 1, "2026-03-01", 1);
    addInbox(8, "남는 항목", {}, 21, "2026-03-05");
    auto v = open(Kind::Inbox);
    ASSERT_EQ(v->IngNo, 7);
    QString title, memo, cat;
    bool priv = false, newEnabled = true;
    // The values are copied out inside the handler, because the dialog has finished by the time
    // the button click returns.
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<ItemPop*>(dlg);
        ASSERT_TRUE(pop);
        title = pop->vtxtTitle->Text();
        memo = pop->txtMemo->toPlainText();
        cat = pop->cmbCat->currentText();
        priv = pop->vchkPrivate->Value();
        newEnabled = pop->vbtn[0]->Enabled();
        QTest::mouseClick(pop->vbtn[2], Qt::LeftButton);
    });
    QTest::mouseClick(v->vbtnGo[1], Qt::LeftButton);
    EXPECT_EQ(dl::Windows::ModalHistory(), QStringList{"frmSMPop"});
    EXPECT_EQ(title, " 원래 제목 ");
    EXPECT_EQ(memo, "줄1\n줄2");
    EXPECT_EQ(cat, "업무");
    EXPECT_TRUE(priv);
    EXPECT_FALSE(newEnabled);
    // Saving the someday item removes its source: item 7 is gone and item 8 becomes current.
    EXPECT_EQ(count("TInboxTable"), 1);
    EXPECT_EQ(rowTitles(v->lvList), QStringList{"남는 항목"});
    EXPECT_EQ(v->lblTitle->text(), " 수집함 ( 1 )");
    EXPECT_EQ(v->lblSubject->text(), "남는 항목");
    EXPECT_TRUE(calls.contains("frmHome.SetInboxList"));
    const auto sm = dl::DB().OpenRecordset("SELECT * FROM TSmTable");
    ASSERT_EQ(sm.RecordCount(), 1);
    EXPECT_EQ(sm.Text("SmTitle"), "원래 제목");
    EXPECT_EQ(sm.Long("SmCat"), 1);
    EXPECT_EQ(sm.Long("SmPrivateChk"), 1);

    // The someday/maybe list shows it as private, and not while private items are hidden.
    auto smList = open(Kind::SM);
    ASSERT_EQ(rowTitles(smList->lvList), QStringList{"원래 제목"});
    EXPECT_FALSE(smList->lvList->topLevelItem(0)->icon(3).isNull());
    // Changing the setting does not touch the open list; the following SetList applies it.
    dl::PrivateView = 3;
    smList->SetList();
    EXPECT_TRUE(rowTitles(smList->lvList).isEmpty());
    EXPECT_EQ(smList->lblTitle->text(), " 언젠가/어쩌면 ( 0 )");
    dl::PrivateView = 1;
}

TEST_F(ListTest, ProcessingAfterMovingWithHomeEndOrPageKeysHandsOverTheRowMovedTo)
{
    struct Case {
        const char* name;
        Qt::Key key;
        const char* title;
    };
    const Case cases[] = {{"Home", Qt::Key_Home, "하나"},
                          {"End", Qt::Key_End, "셋"},
                          {"PgUp", Qt::Key_PageUp, "하나"},
                          {"PgDn", Qt::Key_PageDown, "셋"}};
    // The passes share one data file, so both tables are emptied first. That lets the same item
    // numbers be used again and keeps the single-record check on the someday table valid.
    for (const Case& c : cases) {
        dl::DB().Execute("DELETE FROM TInboxTable");
        dl::DB().Execute("DELETE FROM TSmTable");
        addInbox(1, "하나", "메모 하나", 1, "2026-03-01");
        addInbox(2, "둘", "메모 둘", 1, "2026-03-02");
        addInbox(3, "셋", "메모 셋", 2, "2026-03-03");
        auto v = open(Kind::Inbox);
        // Starting from the middle row makes each of the four keys move the current row. Three
        // rows fit on one page, so PgUp and PgDn reach the same ends as Home and End.
        const QRect second = v->lvList->visualItemRect(v->lvList->topLevelItem(1));
        QTest::mouseClick(v->lvList->viewport(), Qt::LeftButton, {}, second.center());
        ASSERT_EQ(v->lblSubject->text(), "둘") << c.name;
        QTest::keyClick(v->lvList, c.key);
        // The pane has to follow keyboard movement as it follows a click, or the item handed over
        // below would still be "둘".
        EXPECT_EQ(v->lblSubject->text(), c.title) << c.name;
        EXPECT_EQ(v->txtMemo->toPlainText(), QStringLiteral("메모 ") + c.title) << c.name;

        dl::Windows::OnNextModal([](QDialog* dlg) {
            auto* pop = qobject_cast<ItemPop*>(dlg);
            ASSERT_TRUE(pop);
            QTest::mouseClick(pop->vbtn[2], Qt::LeftButton);
        });
        QTest::mouseClick(v->vbtnGo[1], Qt::LeftButton);
        const auto sm = dl::DB().OpenRecordset("SELECT * FROM TSmTable");
        ASSERT_EQ(sm.RecordCount(), 1) << c.name;
        EXPECT_EQ(sm.Text("SmTitle"), c.title) << c.name;
        EXPECT_EQ(sm.Text("SmMemo"), QStringLiteral("메모 ") + c.title) << c.name;
        // The item moved to is the one that leaves the inbox: after End, "셋" is saved as a someday
        // item and "하나" and "둘" remain.
        QStringList left{"하나", "둘", "셋"};
        left.removeOne(c.title);
        EXPECT_EQ(rowTitles(v->lvList), left) << c.name;
        EXPECT_EQ(count("TInboxTable"), 2) << c.name;
    }
}

TEST_F(ListTest, ProcessingClosedWithoutSavingLeavesTheItem)
{
    addInbox(1, "그대로", {}, 2);
    auto v = open(Kind::Inbox);
    QString cat;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        cat = dlg->findChild<QComboBox*>("cmbCat")->currentText();
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    v->vbtnGo_Click(2);
    EXPECT_EQ(dl::Windows::ModalHistory(), QStringList{"frmReviewPop"});
    EXPECT_EQ(cat, "개인");  // the item's category, not the window's own default
    // The source goes when the target is saved, not when its window opens, so after Escape the
    // inbox still has its item and the review table has none.
    EXPECT_EQ(count("TInboxTable"), 1);
    EXPECT_EQ(count("TFReviewTable"), 0);
    EXPECT_EQ(v->lblTitle->text(), " 수집함 ( 1 )");
}

TEST_F(ListTest, ProcessingIntoAMemoAndACalendarEntry)
{
    // A private item whose number is not its kind's: the flag is read by
    // the kind and the number, each in its place.
    addInbox(5, "메모로", "내용", 1, "2026-03-01", 1);
    addInbox(2, "달력으로", "날", 2, "2026-03-02");
    auto v = open(Kind::Inbox);
    dl::CurView = dl::kViewInbox;
    dl::Windows::OnNextModal([](QDialog* dlg) {
        auto* pop = qobject_cast<MemoPop*>(dlg);
        ASSERT_TRUE(pop);
        // The item is in category 1, yet the memo starts uncategorized and is saved with 26: the
        // category is not carried over, unlike the title, text and private flag.
        EXPECT_EQ(pop->cmbCat->currentText(), "범주없음");
        EXPECT_TRUE(pop->vchkPrivate->Value());   // the item's private flag goes with it
        EXPECT_FALSE(pop->vbtn[0]->Enabled());    // no "신규 (&A)" for a processed item
        QTest::keyClick(dlg, Qt::Key_S, Qt::AltModifier);
    });
    v->vbtnGo_Click(8);
    const auto memo = dl::DB().OpenRecordset("SELECT * FROM TNoteTable");
    ASSERT_EQ(memo.RecordCount(), 1);
    EXPECT_EQ(memo.Text("NtTitle"), "메모로");
    EXPECT_EQ(memo.Text("NtMemo"), "내용");
    EXPECT_EQ(memo.Long("NtCat"), 26);
    EXPECT_EQ(memo.Long("NtPrivateChk"), 1);
    EXPECT_EQ(rowTitles(v->lvList), QStringList{"달력으로"});
    {
        // The memo pad shows it as private, and not while private items are hidden.
        MemoView pad;
        pad.show();
        QApplication::processEvents();
        ASSERT_EQ(rowTitles(pad.lvList), QStringList{"메모로"});
        // The memo pad has its private mark in column 1, not in column 3 as the collection lists
        // do.
        EXPECT_FALSE(pad.lvList->topLevelItem(0)->icon(1).isNull());
        dl::PrivateView = 3;
        pad.vbtnFilter_Click();
        EXPECT_TRUE(rowTitles(pad.lvList).isEmpty());
        EXPECT_EQ(pad.lblTitle->text(), " 메모 ( 0 )");
        dl::PrivateView = 1;
    }

    // The calendar-entry window: with the week module in the build it opens
    // modally and its save removes the item; otherwise it is asked for by
    // command with the item handed over.
    dl::CollectedItemHandOver seen;
    QString subject, cat;
    // If this command runs, seen is filled and FromFRMID is no longer 0, which selects the branch
    // below. Otherwise the modal handler has read the window and saved it.
    dl::RegisterCommand("frmCalInfoPop_FromItem", [&] { seen = dl::HandedOverItem(); });
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        EXPECT_EQ(dlg->objectName(), "frmCalInfoPop");
        subject = dlg->findChild<vel::VelTextBox*>("vtxtSubject")->Text();
        cat = dlg->findChild<QComboBox*>("cmbCat")->currentText();
        QTest::keyClick(dlg, Qt::Key_S, Qt::AltModifier);
    });
    v->vbtnGo_Click(9);
    // The command refers to a local variable, so an empty one replaces it before that variable
    // goes out of scope.
    dl::RegisterCommand("frmCalInfoPop_FromItem", [] {});
    EXPECT_EQ(dl::PopMode, 0);
    if (seen.FromFRMID != 0) {
        // No window opened, so the queued handler is dropped rather than left for a later dialog.
        dl::Windows::ClearModalAnswers();
        EXPECT_EQ(seen.FromFRMID, 1);
        EXPECT_EQ(seen.FromItemNo, 2);
        EXPECT_EQ(seen.TempTitle, "달력으로");
        EXPECT_EQ(seen.TempMemo, "날");
        EXPECT_EQ(seen.CategoryText, "개인");
        // The entry's save deletes the item and then tells the list.
        dl::DeleteCollectedItem(1, 2);
        // The row must be deleted before the list is told, because the list then refreshes from
        // the store.
        dl::CollectedItemRemoved(1, 2);
    } else {
        EXPECT_EQ(subject, "달력으로");
        EXPECT_EQ(cat, "개인");
        EXPECT_EQ(count("TCalInfoTable"), 1);
    }
    EXPECT_EQ(count("TInboxTable"), 0);
    EXPECT_EQ(v->lvList->topLevelItemCount(), 0);
    EXPECT_EQ(v->lblTitle->text(), " 수집함 ( 0 )");
    // One notice for the memo and one for the calendar entry, whichever branch ran.
    EXPECT_EQ(calls.count("frmHome.SetInboxList"), 2);
}

TEST_F(ListTest, ProcessingIntoANextActionGivesTheSubjectItsHead)
{
    addSM(3, "보고서", "", 1);
    auto v = open(Kind::SM);
    struct Case {
        int index;
        QString subject;
    };
    // Button 5 passes the title as it is, while 6 and 7 put a head before it. The head travels
    // apart from the title, so the command branch joins the two: "[연기] " and "보고서" give the second
    // subject.
    const Case cases[] = {{5, "보고서"}, {6, "[연기] 보고서"}, {7, "[위임] 보고서"}};
    for (const Case& c : cases) {
        QString subject, cat;
        dl::CollectedItemHandOver seen;
        dl::RegisterCommand("frmActionPop_FromItem", [&] { seen = dl::HandedOverItem(); });
        // With the next-action window in the build it opens modally: read it and cancel.
        dl::Windows::OnNextModal([&](QDialog* w) {
            if (auto* box = w->findChild<vel::VelTextBox*>())
                subject = box->Text();
            if (auto* combo = w->findChild<QComboBox*>())
                cat = combo->currentText();
            w->reject();
        });
        v->vbtnGo_Click(c.index);
        dl::Windows::ClearModalAnswers();  // the command took it: no window opened
        QApplication::processEvents();
        if (seen.FromFRMID != 0) {
            EXPECT_EQ(seen.TitleHead + seen.TempTitle, c.subject);
            // The hand-over names its source list by number: 3 here, 1 for the inbox.
            EXPECT_EQ(seen.FromFRMID, 3);
            EXPECT_EQ(seen.CategoryText, "업무");
        } else {
            EXPECT_EQ(subject, c.subject) << c.index;
            EXPECT_EQ(cat, "업무");
        }
        // Nothing was saved in this pass, so the item stays and serves the next one.
        EXPECT_EQ(count("TSmTable"), 1);
    }
    dl::RegisterCommand("frmActionPop_FromItem", [] {});
}

TEST_F(ListTest, ReviewSelectFromOutsideAndPopAfterDelete)
{
    addReview(1, "a", "2026-03-11");
    addReview(2, "b", "2026-03-12");
    addReview(3, "c", "2026-03-13", 2);
    auto v = open(Kind::Review);
    // Sets IngReviewNo on the view and then runs the procedure, as a caller holding no pointer to
    // the view would.
    ASSERT_TRUE(dl::CallViewProcWith("frmReview", "ReviewSelectFromOutside", {{"IngReviewNo", 2}}));
    EXPECT_EQ(v->lblSubject->text(), "b");
    // No item has number 99. IngReviewNo still holds 2 from the call above, so selecting again
    // brings IngNo back to 2.
    v->IngNo = 99;
    v->ReviewSelectFromOutside();
    EXPECT_EQ(v->IngNo, 2);

    // A key that matches no row changes nothing, and the count stays at 3.
    v->PopDelKey = 99;
    v->PopAfterDelete();
    EXPECT_EQ(v->lblTitle->text(), " 추후확인 ( 3 )");
    v->PopDelKey = 2;
    v->PopAfterDelete();
    EXPECT_EQ(rowTitles(v->lvList), (QStringList{"a", "c"}));
    EXPECT_EQ(v->lblTitle->text(), " 추후확인 ( 2 )");
    // "b" was the second row, so the pane moves to "c", which takes its place, and not back to the
    // first row.
    EXPECT_EQ(v->lblSubject->text(), "c");
}

TEST_F(ListTest, LayoutFollowsTheWindowSize)
{
    auto v = open(Kind::Inbox);
    // Twips are divided by 15 as integers, giving a window of 976 by 480 pixels. The list figures
    // round down the same way: 855 becomes 57, 7745 becomes 516 and 5800 becomes 386.
    v->resize(14640 / 15, 7200 / 15);
    QApplication::processEvents();
    // 14640 x 7200 twips: title width 7745, list 855 down and 5800 high,
    // the panel's right edge 70 from the window's and its bottom on the list's.
    EXPECT_EQ(v->lvList->geometry(), QRect(8, 57, 516, 386));
    EXPECT_EQ(v->fIng->x(), 530);
    // Edges computed from separately rounded twips may differ by a pixel. The checks in twips
    // below allow 15 for the same reason.
    EXPECT_NEAR(v->fIng->geometry().bottom(), v->lvList->geometry().bottom(), 1);
    EXPECT_EQ(v->fDetail->x(), v->fIng->x());
    EXPECT_EQ(v->picBanner->width(), 976);
    // The title column: the list's width less the other columns' 3315.
    EXPECT_NEAR(v->lvList->columnWidth(0) * 15, v->lvList->width() * 15 - 3315, 15);

    // The memo box ends 900 twips above the frame's bottom, 1200 in the
    // review-later list with its two dates.
    auto r = open(Kind::Review);
    // Both views get the same size, so the memo boxes differ by the 300 twips the two dates take.
    r->resize(14640 / 15, 7200 / 15);
    QApplication::processEvents();
    EXPECT_NEAR(v->txtMemo->height() * 15, v->fDetail->height() * 15 - 900, 15);
    EXPECT_NEAR(r->txtMemo->height() * 15, r->fDetail->height() * 15 - 1200, 15);

    // Below an inner height of 6565 twips the detail frame keeps 885 twips
    // (and 6495 wide) while the arrow and the panel move up over it.
    v->resize(14640 / 15, 6200 / 15);
    QApplication::processEvents();
    // 885 and 6495 are whole multiples of 15, 59 and 433 pixels, so these checks need no
    // tolerance.
    EXPECT_EQ(v->fDetail->height() * 15, 885);
    EXPECT_EQ(v->fDetail->width() * 15, 6495);
    // The overlap is expected at this height: the panel starts above the bottom of the detail
    // frame.
    EXPECT_LT(v->fIng->y(), v->fDetail->geometry().bottom());
}
