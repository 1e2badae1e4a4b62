/*
 * Drives the search window frmSearch with simulated keys, clicks and input-method events, and
 * checks its hit list, message boxes, stored scope and the windows that its hits open. A typical
 * test stores records first, then calls open(), types a word, presses Enter and compares keys()
 * with the expected rows. Preferences, the last search text and registered commands live outside
 * the window, so they carry over from one window to the next. Some tests rely on that, and the
 * fixture or the test itself resets the state afterwards.
 */
#include "JournalFixture.h"

#include "Ini.h"
#include "JournalControls.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "Preferences.h"
#include "SearchStore.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmJournal.h"
#include "frmSearch.h"
#include "JournalViews.h"

#include <QDialog>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

using namespace dl;
using namespace dl::journal;

class SearchViewTest : public JournalFixture {
protected:
    void SetUp() override
    {
        JournalFixture::SetUp();
        // The last search text outlives a window and fills the box of the next one. Without this
        // reset a test could start with a word from an earlier test, such as "zz".
        LastSearchText().clear();
    }
    void TearDown() override
    {
        // The windows go before the base class tears down. Left alone, these members would live
        // until the fixture's destructor, which runs after TearDown.
        search.reset();
        journalView.reset();
        UnregisterView("frmJournal");
        JournalFixture::TearDown();
    }
    void open()
    {
        // On a second call the new window is constructed before the assignment destroys the old
        // one, so a test that reopens has both for a moment. State meant for the new window must
        // be in place before the call.
        search = std::make_unique<frmSearch>();
        search->show();
        search->activateWindow();
        // Focus checks such as hasFocus() hold only in an active window. A failed assertion here
        // leaves open() but not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(search.get()));
    }
    // Delivers the text as one commit string, the way an input method hands over composed Hangul.
    // QTest::keyClicks works with single key presses and does not suit these characters. sendEvent
    // is synchronous, so the box holds the text on return.
    void typeKorean(const QString& text)
    {
        search->txtSearch->setFocus();
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(search->txtSearch, &e);
    }
    void enter() { QTest::keyClick(search->txtSearch, Qt::Key_Return); }
    // Returns the first column in display order, so a comparison checks the order of the hits as
    // well as their titles.
    QStringList keys() const
    {
        QStringList k;
        for (int i = 0; i < search->lvList->topLevelItemCount(); ++i)
            k << search->lvList->topLevelItem(i)->text(0);
        return k;
    }
    void doubleClickRow(int i)
    {
        QTreeWidgetItem* row = search->lvList->topLevelItem(i);
        const QPoint at = search->lvList->visualItemRect(row).center();
        QTest::mouseClick(search->lvList->viewport(), Qt::LeftButton, {}, at);
        // The row's place is asked again because the first click may have scrolled the list. Item
        // rectangles are in viewport coordinates, which is why the events go to the viewport.
        QTest::mouseDClick(search->lvList->viewport(), Qt::LeftButton, {},
                           search->lvList->visualItemRect(row).center());
    }
    std::unique_ptr<frmSearch> search;
    std::unique_ptr<frmJournal> journalView;
};

TEST_F(SearchViewTest, DefaultScopeOpensAndTheScopeIsStoredOnClose)
{
    open();
    EXPECT_EQ(search->windowTitle(), "통합 검색");
    EXPECT_TRUE(search->opt1[1]->isChecked());
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(search->Check1[i]->isChecked(), i == 0 || i == 4) << i;
        EXPECT_TRUE(search->Check1[i]->isEnabled());
    }
    EXPECT_EQ(search->Check1[7]->text(), "일일기록부");
    // The caption before a search differs from the one after it, "총검색항목", so the two strings are
    // not interchangeable.
    EXPECT_EQ(search->lblRCount->text(), "총검색결과: 0 개");
    EXPECT_TRUE(search->txtSearch->hasFocus());
    // Switching to opt1[0] disables the kind boxes but leaves their ticks, so the earlier choice
    // is still there to be stored.
    QTest::mouseClick(search->opt1[0], Qt::LeftButton);
    for (QCheckBox* box : search->Check1)
        EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(search->Check1[4]->isChecked());
    QTest::keyClick(search->txtSearch, Qt::Key_Escape);
    EXPECT_FALSE(search->isVisible());
    // Ten characters: the first is 1 when opt1[0] is chosen, the other nine follow Check1[0] to
    // Check1[8]. Here opt1[0], Check1[0] and Check1[4] are set, which gives 1, then 100010000.
    EXPECT_EQ(ReadINI("1", "Search", ""), "1100010000");
    EXPECT_EQ(Pref.SearchOpt, "1100010000");
    // The next opening starts from it.
    open();
    EXPECT_TRUE(search->opt1[0]->isChecked());
}

// The scope option switched by a screen reader's toggle action (no click)
// enables and disables the kind boxes all the same.
TEST_F(SearchViewTest, TheScopeToggledByAssistiveTechnologyEnablesTheKinds)
{
    open();
    // Option 1 is the default, so 0 must come first. Each toggle then really changes the choice: 1
    // to 0, then 0 to 1.
    for (const int option : {0, 1}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(search->opt1[option]);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->actionInterface(), nullptr);
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        ASSERT_TRUE(search->opt1[option]->isChecked());
        for (QCheckBox* box : search->Check1)
            EXPECT_EQ(box->isEnabled(), option == 1);
    }
}

TEST_F(SearchViewTest, KoreanWordFindsItsRecordsAndIsKeptForTheRun)
{
    addAction(1, "주간 회의 준비", "2024-05-20");
    // The title of this record does not hold the word; it is found through its memo.
    addAction(2, "장보기", "2024-05-21", 0, {}, 0, 0, 0, 21, 17, "회의 뒤에");
    addCalInfo(3, "회의", "2024-05-22");
    addAction(4, "비밀 회의", "", 0, {}, 0, 0, 1);
    open();
    typeKorean("회의");
    enter();
    // The private action has no date, and the empty date sorts before 2024-05-20.
    ASSERT_EQ(keys(), (QStringList{"비밀 회의", "주간 회의 준비", "장보기", "회의"}));
    EXPECT_EQ(search->lvList->topLevelItem(1)->text(1), "다음행동");
    EXPECT_EQ(search->lvList->topLevelItem(1)->text(2), "2024-05-20");
    EXPECT_EQ(search->lvList->topLevelItem(0)->text(2), "");
    EXPECT_EQ(search->lblRCount->text(), "총검색항목: 4 개");
    EXPECT_EQ(search->txtSearch->selectedText(), "회의");
    // Private items hidden: the private action is gone.
    PrivateView = 3;
    // Runs the search again with the word still in the box. Of the four hits, the private one
    // drops out.
    QTest::mouseClick(search->VelButton1[0], Qt::LeftButton);
    EXPECT_EQ(keys().size(), 3);
    search->close();
    open();
    // The new window takes over the word but does not search for it until asked.
    EXPECT_EQ(search->txtSearch->text(), "회의");
    EXPECT_EQ(search->lvList->topLevelItemCount(), 0);
}

TEST_F(SearchViewTest, PercentAndUnderscoreAreSearchedAsTyped)
{
    // Records 2 and 4 are decoys. Taken as SQL LIKE wildcards, "0%" would also find "500 할인" and
    // "a_b" would also find "axb".
    addAction(1, "50% 할인", "");
    addAction(2, "500 할인", "");
    addAction(3, "a_b", "");
    addAction(4, "axb", "");
    open();
    QTest::keyClicks(search->txtSearch, "0%");
    enter();
    EXPECT_EQ(keys(), QStringList{"50% 할인"});
    search->txtSearch->clear();
    QTest::keyClicks(search->txtSearch, "a_b");
    enter();
    EXPECT_EQ(keys(), QStringList{"a_b"});
}

TEST_F(SearchViewTest, ApostropheIsDroppedAtOnce)
{
    open();
    QTest::keyClicks(search->txtSearch, "it's");
    EXPECT_EQ(search->txtSearch->text(), "its");
    EXPECT_EQ(search->txtSearch->cursorPosition(), 3);
}

TEST_F(SearchViewTest, LengthTestAndNoHitMessages)
{
    addAction(1, "ab", "");
    open();
    QTest::keyClicks(search->txtSearch, "ab");
    enter();
    ASSERT_EQ(keys().size(), 1);
    search->txtSearch->clear();
    // Two characters are enough and one is not. The refusal comes before the list is touched, so
    // the hit for "ab" remains.
    QTest::keyClicks(search->txtSearch, "a");
    {
        MsgBoxScript boxes;
        enter();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "검색할 단어를 2자이상 입력하세요.");
        EXPECT_EQ(boxes.last().title, AppTitle());
    }
    EXPECT_EQ(keys().size(), 1);  // the previous hits stay
    // From the search button, the box takes the focus back.
    search->lvList->setFocus();
    {
        MsgBoxScript boxes;
        QTest::mouseClick(search->VelButton1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
    }
    EXPECT_EQ(search->focusWidget(), search->txtSearch);
    search->txtSearch->setText("zz");
    {
        MsgBoxScript boxes;
        enter();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "해당되는 항목이 없습니다.");
    }
    EXPECT_EQ(search->lblRCount->text(), "총검색항목: 0 개");
    // The word is remembered even when nothing was found.
    EXPECT_EQ(LastSearchText(), "zz");
}

TEST_F(SearchViewTest, JournalHitAsksThenShowsTheJournalAtItsDate)
{
    addJournal("2023-11-02", "산책 다녀옴");
    int tabs = 0;
    // The handler refers to the local counter while the registry outlives the test, so an empty
    // handler replaces it at the end.
    RegisterCommand("mnuView_Journal", [&] { ++tabs; });
    journalView = std::make_unique<frmJournal>();
    journalView->Form_Activate();
    open();
    QTest::mouseClick(search->opt1[0], Qt::LeftButton);
    typeKorean("산책");
    enter();
    ASSERT_EQ(keys(), QStringList{"2023-11-02일자 Journal"});
    {
        // Answering No must change nothing: the search window stays and the journal command does
        // not run.
        MsgBoxScript boxes{vbNo};
        doubleClickRow(0);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Daily Journal 창으로 이동합니다. 계속하시겠습니까?");
        EXPECT_EQ(boxes.last().title, "입력확인");
        EXPECT_EQ(boxes.last().buttons(), vbYesNo);
        EXPECT_EQ(boxes.last().icon(), vbInformation);
    }
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(tabs, 0);
    {
        MsgBoxScript boxes{vbYes};
        // Enter on the list takes the same path as the double click and uses the row which that
        // click made current.
        search->lvList->setFocus();
        QTest::keyClick(search->lvList, Qt::Key_Return);
    }
    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(journalView->ShownDate(), "2023-11-02");
    // Leaving through a hit stores the scope as Escape does.
    EXPECT_EQ(ReadINI("1", "Search", ""), "1100010000");
    RegisterCommand("mnuView_Journal", [] {});
}

TEST_F(SearchViewTest, HitsOpenTheWindowOfTheirKind)
{
    exec("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate) VALUES (5, '찾을 수집', 21, '2024-05-01')");
    exec("INSERT INTO TFReviewTable (FrNo, FrTitle, FrCat, FrInputDate) VALUES (6, '찾을 확인', 21, '2024-05-01')");
    QStringList asked;
    for (const char* name : {"frmInboxPop_Open", "frmReviewPop_Open"})
        RegisterCommand(name, [&asked, name] {
            const QVariantMap m = OpenRequest(name);
            // A request carries one of the two numbers. The missing one reads as 0, so the sum is
            // the number present, for example 5 + 0 for the inbox item.
            asked << QString::fromLatin1(name) + ":" + QString::number(m.value("IngInboxID").toInt()
                                                                        + m.value("IngReviewID").toInt());
        });
    // The history is emptied first, so the count of two further down covers this test's windows
    // alone.
    Windows::ResetModalRecord();
    Windows::SetModalGuard(true);
    open();
    QTest::mouseClick(search->opt1[0], Qt::LeftButton);
    typeKorean("찾을");
    enter();
    ASSERT_EQ(keys(), (QStringList{"찾을 수집", "찾을 확인"}));
    doubleClickRow(0);
    doubleClickRow(1);
    // Through the collection module's windows when it is built, else its commands.
    const QStringList modal = Windows::ModalHistory();
    EXPECT_TRUE(asked == (QStringList{"frmInboxPop_Open:5", "frmReviewPop_Open:6"}) || modal.size() == 2)
        << asked.join(",").toStdString();
    EXPECT_EQ(PopMode, 1);
    // Unlike a journal hit, these hits leave the search window open with its list intact.
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(keys().size(), 2);
    Windows::SetModalGuard(false);
    for (const char* name : {"frmInboxPop_Open", "frmReviewPop_Open"})
        RegisterCommand(name, [] {});
}

TEST_F(SearchViewTest, RegistrationGivesTheJournalFactoryAndTheSearchCommand)
{
    RegisterJournalViews();
    EXPECT_EQ(ViewIdOf("frmJournal"), kViewJournal);
    QString shown;
    // The callback must be set before the command runs, because the modal window opens inside
    // RunCommand. Rejecting it closes the window again.
    Windows::OnNextModal([&](QDialog* dlg) {
        shown = dlg->objectName();
        dlg->reject();
    });
    ASSERT_TRUE(RunCommand("mnuTool_Find"));
    EXPECT_EQ(shown, "frmSearch");
    // Closing stores the untouched default: opt1[0] off, Check1[0] and Check1[4] ticked.
    EXPECT_EQ(ReadINI("1", "Search", ""), "0100010000");
}
