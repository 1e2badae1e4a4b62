/*
 * Drives a live frmJournal window with key, mouse, focus and input method events, and checks both
 * what the widgets show and what the journal table holds. A test puts its records, password and
 * clock in place and then calls load(), which creates, shows and activates the view. Typed text is
 * stored when the text box loses the focus, so focusText() and leaveText() bracket the plain
 * edits; date changes, a second activation and closing are tested as other ways into the same
 * save. Shared globals and the command registry link the view to the program, so tests set and
 * read them directly.
 */
#include "JournalFixture.h"

#include "JournalControls.h"
#include "JournalStore.h"
#include "JournalViews.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "Password.h"
#include "Preferences.h"
#include "WinColor.h"
#include "SharedState.h"
#include "Startup.h"
#include "UpdateLists.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "ErrorClaim.h"
#include "frmJournal.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include "CaseName.h"
#include "Clock.h"

using namespace dl;
using namespace dl::journal;

namespace {

// Delivers text the way an input method does, as one committed string. QTest::keyClicks works with
// Latin-1 characters, so Hangul has to come in through this path. sendEvent is synchronous: the
// widget has handled the text when this returns.
void commitText(QWidget* w, const QString& text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Owns the view under test and the small steps the tests share. The view is null until load() has
// run, so the other helpers must not be called before it.
class JournalViewTest : public JournalFixture {
protected:
    void TearDown() override
    {
        // The view goes first because destroying it can still write text to the journal table,
        // which needs the fixture's database. Its name then leaves the registry that ViewList and
        // CallViewProc use, before the base class cleans up.
        view.reset();
        UnregisterView("frmJournal");
        JournalFixture::TearDown();
    }
    // Records and settings meant for the first fill must be in place before this call. The view
    // has to be the active window, or the focus changes that trigger saving would not reach its
    // widgets. An ASSERT that fails here ends load() only, not the test that called it.
    void load()
    {
        view = std::make_unique<frmJournal>();
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        view->Form_Activate();
    }
    Calendar cal() const { return Calendar{view->VelCalendar1}; }
    // Number of entries the calendar marks on a day. It answers for the month on display: the
    // navigation cases expect 0 for a day with a journal once another month is shown.
    int marks(const QDate& d) const { return cal().GetDateScheduleNum(d.year(), d.month(), d.day()); }
    // Gives the text box the focus as a click would; on a day without a row this also takes the
    // placeholder away. The events are processed so that work queued by the focus change is done
    // before the next step.
    void focusText()
    {
        view->txtDJ->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // Moves the focus to the category box, which is what makes the view store the text. Any other
    // focusable widget of the view would serve; no save command is called.
    void leaveText()
    {
        view->cmbCat->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    QColor textColor() const { return view->txtDJ->palette().color(QPalette::Text); }
    // Dark pixels drawn in the text area (black text), and mid-grey ones.
    std::pair<int, int> inkOfText() const
    {
        const QImage img = view->txtDJ->viewport()->grab().toImage();
        int dark = 0, grey = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() < 60 && c.green() < 60 && c.blue() < 60)
                    ++dark;
                else if (qAbs(c.red() - 128) < 20 && qAbs(c.green() - 128) < 20 && qAbs(c.blue() - 128) < 20)
                    ++grey;
            }
        return {dark, grey};
    }
    std::unique_ptr<frmJournal> view;
};

// Walks one day from the placeholder to a first row and then to a changed row. The day is
// 2024-05-15, which the fixture's clock gives as today.
TEST_F(JournalViewTest, WritingADayStoresItTrimmedAndMarksTheDay)
{
    load();
    EXPECT_EQ(CurView, kViewJournal);
    EXPECT_EQ(view->ShownDate(), "2024-05-15");
    EXPECT_EQ(Text(view->vlblDate), " 2024년 5월 15일  수요일  [오늘]");
    EXPECT_EQ(view->vlblDate->property("Tag").toString(), "2024-05-15");
    EXPECT_EQ(view->txtDJ->toPlainText(), Placeholder());
    EXPECT_EQ(textColor(), QColor(128, 128, 128));
    const auto [darkBefore, greyBefore] = inkOfText();
    // No dark pixel at all: the placeholder must be painted grey, not just have a grey palette
    // entry.
    EXPECT_EQ(darkBefore, 0);
    EXPECT_GT(greyBefore, 0);
    EXPECT_EQ(view->lblTTL->text(), "Total: 0 Journals");

    focusText();
    EXPECT_EQ(view->txtDJ->toPlainText(), "");
    // Two spaces go in on each side of the text, so the box holds "  오늘은 비  " while the row must
    // hold "오늘은 비".
    QTest::keyClicks(view->txtDJ, "  ");
    commitText(view->txtDJ, "오늘은 비");
    QTest::keyClicks(view->txtDJ, "  ");
    leaveText();
    EXPECT_EQ(journal("2024-05-15"), "오늘은 비");
    // DjRecordExists says whether the shown day has a row: 1 after the first save, and 0 again
    // once the row is deleted.
    EXPECT_EQ(DjRecordExists, 1);
    EXPECT_EQ(marks(QDate(2024, 5, 15)), 1);
    EXPECT_EQ(view->lblTTL->text(), "Total: 1 Journals");
    EXPECT_GT(inkOfText().first, 0);

    // Editing the day again changes the same row.
    focusText();
    QTest::keyClick(view->txtDJ, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(view->txtDJ, "!");
    leaveText();
    // The two inner spaces show that saving trims the stored copy and leaves the box as typed. The
    // "!" lands behind the old trailing spaces, where they are no longer at the end and so survive
    // the trim.
    EXPECT_EQ(journal("2024-05-15"), "오늘은 비  !");
    EXPECT_EQ(view->lblTTL->text(), "Total: 1 Journals");
}

// Guards the order inside a date change: save under the old date, then move, then fill. If the
// date moved first, "first day" would be stored under 2024-05-16.
TEST_F(JournalViewTest, AnotherDateIsShownOnlyAfterTheTextIsSavedForItsOwnDate)
{
    load();
    focusText();
    QTest::keyClicks(view->txtDJ, "first day");
    // The button takes no focus: the view takes it from the text box itself.
    QTest::mouseClick(view->vbtn[5], Qt::LeftButton);
    EXPECT_EQ(journal("2024-05-15"), "first day");
    EXPECT_EQ(view->ShownDate(), "2024-05-16");
    EXPECT_EQ(Text(view->vlblDate), " 2024년 5월 16일  목요일");
    EXPECT_EQ(view->txtDJ->toPlainText(), Placeholder());
    EXPECT_EQ(journal("2024-05-16"), "<none>");
    // Back one day: the text is there again, in black.
    QTest::mouseClick(view->vbtn[4], Qt::LeftButton);
    EXPECT_EQ(view->txtDJ->toPlainText(), "first day");
    EXPECT_EQ(textColor(), QColor(Qt::black));
    EXPECT_EQ(Text(view->vlblDate), " 2024년 5월 15일  수요일  [오늘]");
    QTest::mouseClick(view->vbtn[4], Qt::LeftButton);
    EXPECT_EQ(Text(view->vlblDate), " 2024년 5월 14일  화요일  [ 어제 ]");
}

// A day without text has no row at all, rather than a row holding an empty string. The second
// journal, on 2024-05-20, shows that the delete touches the shown day alone.
TEST_F(JournalViewTest, EmptyingADayDeletesItsRowAndMark)
{
    addJournal("2024-05-15", "지울 글");
    addJournal("2024-05-20", "남는 글");
    load();
    EXPECT_EQ(view->txtDJ->toPlainText(), "지울 글");
    EXPECT_EQ(marks(QDate(2024, 5, 15)), 1);
    EXPECT_EQ(marks(QDate(2024, 5, 20)), 1);
    focusText();
    view->txtDJ->selectAll();
    QTest::keyClick(view->txtDJ, Qt::Key_Delete);
    // Spaces alone count as empty, because the text is trimmed before the view decides between
    // storing and deleting.
    QTest::keyClicks(view->txtDJ, "   ");
    leaveText();
    EXPECT_EQ(journal("2024-05-15"), "<none>");
    EXPECT_EQ(DjRecordExists, 0);
    EXPECT_EQ(marks(QDate(2024, 5, 15)), 0);
    EXPECT_EQ(marks(QDate(2024, 5, 20)), 1);
    EXPECT_EQ(view->lblTTL->text(), "Total: 1 Journals");
    EXPECT_EQ(view->txtDJ->toPlainText(), Placeholder());
    // Leaving an empty box on a day without a row writes nothing.
    focusText();
    // The focus removed the placeholder and leaving puts it back. If the placeholder were taken
    // for typed text, this step would store it and the count below would be 2.
    leaveText();
    EXPECT_EQ(view->txtDJ->toPlainText(), Placeholder());
    EXPECT_EQ(CountJournals(), 1);
    // Typing again on the same day adds a new row.
    focusText();
    QTest::keyClicks(view->txtDJ, "again");
    leaveText();
    // After a delete the view must insert again. An update aimed at the deleted row would change
    // nothing and lose the text.
    EXPECT_EQ(journal("2024-05-15"), "again");
    EXPECT_EQ(marks(QDate(2024, 5, 15)), 1);
}

// The year box takes no typing, and a click on a cell of the calendar that
// holds no day leaves the shown day.
TEST_F(JournalViewTest, YearBoxAndCalendarAsTheUserMeetsThem)
{
    addJournal("2024-05-15", "오늘 글");
    load();
    // The year box is a composite widget, so the keys go to the line edit inside it, where typing
    // would take effect if it were allowed.
    auto* year = view->vtxtYear->findChild<QLineEdit*>();
    ASSERT_NE(year, nullptr);
    year->setFocus();
    QTest::keyClicks(year, "7");
    EXPECT_EQ(Text(view->vtxtYear), "2024");

    // May 2024 ends in the fifth week row: the sixth holds no day.
    QWidget* c = view->VelCalendar1;
    // Half the width and three pixels above the bottom edge puts the click inside the last week
    // row.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() / 2, c->height() - 3));
    EXPECT_EQ(view->ShownDate(), "2024-05-15");
    EXPECT_EQ(Text(view->vlblDate), " 2024년 5월 15일  수요일  [오늘]");
    EXPECT_EQ(view->txtDJ->toPlainText(), "오늘 글");
}

// Both shortcuts insert at the caret, and neither may leave its own letter, n or b, in the text.
TEST_F(JournalViewTest, AltKeysPutTheTimeStampAndTheMarkAtTheCaret)
{
    load();
    focusText();
    QTest::keyClicks(view->txtDJ, "ab");
    QTest::keyClick(view->txtDJ, Qt::Key_Left);
    QTest::keyClick(view->txtDJ, Qt::Key_N, Qt::AltModifier);
    // Key_Left put the caret between a and b, so the stamp for 21:05 lands there: "a" + "●09:05 pm
    // : " + "b".
    EXPECT_EQ(view->txtDJ->toPlainText(), "a●09:05 pm : b");
    view->txtDJ->selectAll();
    // With everything selected, the mark replaces the selection instead of being added to it.
    QTest::keyClick(view->txtDJ, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(view->txtDJ->toPlainText(), "● ");
}

TEST_F(JournalViewTest, F10ShowsTheReviewLaterViewAndNothingElse)
{
    int asked = 0;
    RegisterCommand("mnuView_Review", [&] { ++asked; });
    load();
    focusText();
    QTest::keyClick(view->txtDJ, Qt::Key_F10);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(view->txtDJ->toPlainText(), "");
    // The handler above holds a reference to the local counter, so it is replaced by an empty one
    // before that variable goes out of scope.
    RegisterCommand("mnuView_Review", [] {});
}

// ---- the date choices ----------------------------------------------------------

struct NavCase {
    const char* start;
    int action;  // 0..5 the buttons, 6 the today button, 7 a jump from outside to 2024-02-29
    const char* shown;
};

class JournalNavTest : public JournalViewTest, public ::testing::WithParamInterface<NavCase> {};

// Today is set to a leap day that has a journal, so the Today button and the marks can be checked
// together. The jump to the start date comes first and is asserted, since a wrong start would make
// the result meaningless.
TEST_P(JournalNavTest, EachWayToChooseADate)
{
    const NavCase& c = GetParam();
    setToday(QDate(2024, 2, 29));
    addJournal("2024-02-29", "윤일");
    load();
    ASSERT_TRUE(JournalSelectDate(QString::fromUtf8(c.start)));
    ASSERT_EQ(view->ShownDate(), QString::fromUtf8(c.start));
    if (c.action <= 5)
        QTest::mouseClick(view->vbtn[c.action], Qt::LeftButton);
    else if (c.action == 6)
        QTest::mouseClick(view->vbtnToday, Qt::LeftButton);
    else
        ASSERT_TRUE(JournalSelectDate("2024-02-29"));
    const QString shown = QString::fromUtf8(c.shown);
    EXPECT_EQ(view->ShownDate(), shown);
    // For "2024-02-29" the pieces are "2024", "02" and 29: the month list shows two digits, while
    // the calendar gives a plain number. All the date controls must agree with the shown date.
    EXPECT_EQ(Text(view->vtxtYear), shown.left(4));
    EXPECT_EQ(view->cmbMonth->currentText(), shown.mid(5, 2));
    EXPECT_EQ(cal().SelDate(), shown.mid(8, 2).toInt());
    // The marks follow the month shown.
    EXPECT_EQ(marks(QDate(2024, 2, 29)), shown.startsWith("2024-02") ? 1 : 0);
}

// The cases sit on the edges: year changes in both directions, and days the target month lacks.
// Those fall back to its last day, so 2024-03-31 one month back is 2024-02-29, and 2024-02-29 one
// year on is 2025-02-28.
INSTANTIATE_TEST_SUITE_P(Cases, JournalNavTest,
                         ::testing::Values(NavCase{"2024-01-10", 0, "2023-12-10"}, NavCase{"2024-12-10", 1, "2025-01-10"},
                                           NavCase{"2024-12-31", 5, "2025-01-01"}, NavCase{"2023-03-01", 4, "2023-02-28"},
                                           NavCase{"2024-03-01", 4, "2024-02-29"}, NavCase{"2024-02-29", 2, "2025-02-28"},
                                           NavCase{"2024-02-29", 3, "2023-02-28"}, NavCase{"2024-03-31", 0, "2024-02-29"},
                                           NavCase{"2023-02-10", 6, "2024-02-29"}, NavCase{"2023-02-10", 7, "2024-02-29"},
                                           NavCase{"2023-02-28", 6, "2024-02-29"}),
                         ([](const auto& info) {
                             // Indexed by the action number, so the order must match the buttons:
                             // for years, forward comes before back, the reverse of months. The
                             // parentheses around the lambda keep its commas from splitting the
                             // macro's arguments.
                             static const char* const ways[] = {"MonthBack", "MonthOn", "YearOn", "YearBack",
                                                                "DayBack",   "DayOn",   "Today",  "JumpFromOutside"};
                             return dltest::CaseName(ways[info.param.action], "From", info.param.start);
                         }));

// Past years' journals for the same month and day are listed as rows, and clicking one moves the
// whole view to that date.
TEST_F(JournalViewTest, MonthListAndPastYearRowsMoveTheDate)
{
    addJournal("2020-05-15", "4년 전의\r\n오늘");
    addJournal("2024-05-15", "올해");
    load();
    ASSERT_EQ(view->lvYear->topLevelItemCount(), 1);
    QTreeWidgetItem* row = view->lvYear->topLevelItem(0);
    // The distance is counted from the shown year, 2024 - 2020 = 4. The second column takes only
    // the first line of the journal, up to the line break.
    EXPECT_EQ(row->text(0), "4년전 오늘(2020-05-15)");
    EXPECT_EQ(row->text(1), "4년 전의");
    // visualItemRect is in viewport coordinates, so the click is sent to the viewport and not to
    // the tree widget itself.
    const QRect r = view->lvYear->visualItemRect(row);
    QTest::mouseClick(view->lvYear->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(view->ShownDate(), "2020-05-15");
    EXPECT_TRUE(view->txtDJ->toPlainText().startsWith("4년 전의"));
    // From 2020 its own row is listed; the current year's never is.
    ASSERT_EQ(view->lvYear->topLevelItemCount(), 1);
    EXPECT_EQ(RowKey(view->lvYear->topLevelItem(0)), "ID2020-05-15");
    // The month list: the day is kept.
    view->cmbMonth->setFocus();
    QTest::keyClick(view->cmbMonth, Qt::Key_Down);
    EXPECT_EQ(view->ShownDate(), "2020-06-15");
}

// ---- the lock ------------------------------------------------------------------

struct LockCase {
    int mode;
    bool firstLocked;
    bool againLocked;  // the next activation after the right password
};

class JournalLockTest : public JournalViewTest, public ::testing::WithParamInterface<LockCase> {};

// The password, the journal and the mode must be set before load(), because its activation is the
// one that decides the first lock.
TEST_P(JournalLockTest, ActivationsLockByTheMode)
{
    const LockCase& c = GetParam();
    SetDBPass(DB(), "비밀1");
    addJournal("2024-05-15", "잠긴 글");
    JnalPassChk = c.mode;
    load();
    EXPECT_EQ(view->Locked(), c.firstLocked);
    EXPECT_EQ(view->Picture1->isVisible(), c.firstLocked);
    if (c.firstLocked) {
        EXPECT_FALSE(view->txtDJ->isEnabled());
        // Covering the page is not enough: while locked, neither the text box nor the year list
        // may hold any content.
        EXPECT_EQ(view->txtDJ->toPlainText(), "");
        EXPECT_EQ(view->lvYear->topLevelItemCount(), 0);
        EXPECT_EQ(view->focusWidget(), view->txtPassword);  // locked: the password box has the focus
        view->txtPassword->setFocus();
        commitText(view->txtPassword, "비밀1");
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        EXPECT_FALSE(view->Locked());
        EXPECT_EQ(view->txtPassword->text(), "");
    }
    EXPECT_TRUE(view->txtDJ->isEnabled());
    EXPECT_EQ(view->txtDJ->toPlainText(), "잠긴 글");
    // This second activation separates the modes: once unlocked, mode 1 stays open, while mode 2
    // asks again.
    view->Form_Activate();
    EXPECT_EQ(view->Locked(), c.againLocked);
    EXPECT_EQ(view->Picture1->isVisible(), c.againLocked);
}

INSTANTIATE_TEST_SUITE_P(Modes, JournalLockTest,
                         // A stored number out of 0 to 2 locks nothing, as the preferences
                         // window shows it: its lock unticked.
                         ::testing::Values(LockCase{0, false, false}, LockCase{1, true, false},
                                           LockCase{2, true, true}, LockCase{3, false, false}),
                         ([](const auto& info) {
                             // Indexed by the mode itself, so a new case needs a name at its own
                             // position.
                             static const char* const modes[] = {"NoLock", "LockOncePerRun", "LockEveryActivation",
                                                                 "OutOfRangeLocksNothing"};
                             return std::string(modes[info.param.mode]);
                         }));

// Two failed tries, one by Return and one by the button, then a good one. Each try with its own
// MsgBoxScript counts its boxes from zero.
TEST_F(JournalViewTest, WrongPasswordKeepsTheLockAndSelectsTheEntry)
{
    SetDBPass(DB(), "right");
    JnalPassChk = 1;
    load();
    ASSERT_TRUE(view->Locked());
    // A jump from the search while locked moves the calendar only.
    ASSERT_TRUE(JournalSelectDate("2024-04-01"));
    EXPECT_EQ(cal().Month(), 4);
    EXPECT_TRUE(view->Locked());
    {
        MsgBoxScript boxes;
        view->txtPassword->setFocus();
        QTest::keyClicks(view->txtPassword, "wrong");
        QTest::keyClick(view->txtPassword, Qt::Key_Return);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "암호를 확인하세요.");
        EXPECT_EQ(boxes.last().buttons(), vbOKOnly);
        EXPECT_EQ(boxes.last().title, AppTitle());
    }
    EXPECT_TRUE(view->Locked());
    EXPECT_EQ(view->txtPassword->selectedText(), "wrong");
    EXPECT_FALSE(JnalUnlocked);
    // The same with "잠금해제" clicked: the button takes the focus, and the
    // box gets it back with its text selected, ready for the next try.
    {
        MsgBoxScript boxes;
        // The rejected entry is still selected, so typing replaces it. Without the selection the
        // box would hold "wrongagain" and the check on the selected text would fail.
        QTest::keyClicks(view->txtPassword, "again");
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "암호를 확인하세요.");
    }
    EXPECT_TRUE(view->Locked());
    EXPECT_EQ(QApplication::focusWidget(), view->txtPassword);
    EXPECT_EQ(view->txtPassword->selectedText(), "again");
    EXPECT_FALSE(JnalUnlocked);
    view->txtPassword->selectAll();
    // Spaces around the password are ignored, so " right " opens the lock.
    QTest::keyClicks(view->txtPassword, " right ");
    QTest::keyClick(view->txtPassword, Qt::Key_Return);
    EXPECT_FALSE(view->Locked());
    EXPECT_TRUE(JnalUnlocked);
    // The jump made while locked was kept, and the journal opens on that date rather than on
    // today.
    EXPECT_EQ(view->ShownDate(), "2024-04-01");
}

// ---- the day's items -------------------------------------------------------------

TEST_F(JournalViewTest, DayItemsFollowTheFilterAndTheSharedRefresh)
{
    // Three items fall on the shown day: a special day and two actions, of which action 2 is done
    // and in the new category.
    const qint32 family = addCategory("가족");
    addSpecialDay(1, "기념", "05-15", 0);
    addAction(2, "가족 일", "2024-05-15", 0, {}, 1, 0, 0, family, 17, "메모");
    addAction(3, "업무 일", "2024-05-15", 0, {}, 0, 0, 0, 1);
    load();
    ASSERT_EQ(ViewList("frmJournal", "lvAct"), view->lvAct);
    ASSERT_EQ(view->lvAct->topLevelItemCount(), 3);
    QTreeWidgetItem* done = FindRowByKey(view->lvAct, "ID2");
    ASSERT_NE(done, nullptr);
    // The cell shows a two-digit year, while the row keeps the full date as data.
    EXPECT_EQ(done->text(1), "24-05-15");
    EXPECT_EQ(RowData(done, 1).toString(), "2024-05-15");
    EXPECT_EQ(WinFromColor(done->foreground(0).color()), Pref.ActClrDone);
    EXPECT_FALSE(done->icon(3).isNull());
    EXPECT_TRUE(view->lvAct->isColumnHidden(2));

    view->cmbCat->setFocus();
    const int i = view->cmbCat->findText("가족");
    // The choice is made by a key press from the entry above, so it takes the path of a user's
    // choice rather than that of a value set by code.
    view->cmbCat->setCurrentIndex(i - 1);
    QTest::keyClick(view->cmbCat, Qt::Key_Down);
    EXPECT_EQ(view->cmbCat->toolTip(), "가족");
    // Action 3 belongs to another category and drops out.
    EXPECT_EQ(view->lvAct->topLevelItemCount(), 2);
    ASSERT_TRUE(CallViewProc("frmJournal", "RefreshCatCombos"));
    EXPECT_EQ(view->cmbCat->currentText(), "가족");
    EXPECT_EQ(view->lvAct->topLevelItemCount(), 2);

    addAction(4, "새 가족 일", "2024-05-15", 0, {}, 0, 0, 0, family);
    RefreshAllViews();
    EXPECT_EQ(view->lvAct->topLevelItemCount(), 3);
    exec("DELETE FROM TNextActionTable WHERE NaNo = 4");
    RemoveActionFromViews(4);
    EXPECT_EQ(FindRowByKey(view->lvAct, "ID4"), nullptr);

    // The category editor's refill keeps the chosen name.
    exec("UPDATE TLookUpTable SET LkCatName = '가족2' WHERE LkNo = ?1", {family});
    // The chosen name no longer exists after the rename, so the box falls back to "모두" and the
    // filter is lifted: the special day and actions 2 and 3 are listed.
    ASSERT_TRUE(CallViewProc("frmJournal", "RefreshCatCombos"));
    EXPECT_EQ(view->cmbCat->currentText(), "모두");
    EXPECT_EQ(view->lvAct->topLevelItemCount(), 3);
}

// Special days are rows in the same list but have no entry to open, so a double click on one must
// do nothing.
TEST_F(JournalViewTest, DoubleClickOpensCalendarEntriesButNotSpecialDays)
{
    addSpecialDay(1, "기념", "05-15", 0);
    addCalInfo(7, "회의", "2024-05-15");
    QVariantMap asked;
    RegisterCommand("frmCalInfoPop_Open", [&] { asked = OpenRequest("frmCalInfoPop_Open"); });
    Windows::ResetModalRecord();
    Windows::SetModalGuard(true);
    load();
    // Clicks first and then double-clicks, the order in which a real double click reaches the
    // widget.
    const auto open = [&](const QString& key) {
        QTreeWidgetItem* row = FindRowByKey(view->lvAct, key);
        ASSERT_NE(row, nullptr);
        const QRect r = view->lvAct->visualItemRect(row);
        QTest::mouseClick(view->lvAct->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(view->lvAct->viewport(), Qt::LeftButton, {}, r.center());
    };
    open("NCS1");
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(Windows::ModalHistory().isEmpty());
    // Cleared first, so that the 1 checked below can only come from opening the entry.
    PopMode = 0;
    open("CI7");
    // Through the week module's window when it is built, else its command.
    EXPECT_TRUE(asked.value("IngInfoID").toInt() == 7 || Windows::ModalHistory().contains("frmCalInfoPop"));
    EXPECT_EQ(PopMode, 1);
    Windows::SetModalGuard(false);
    // The command captured the local map by reference and must not outlive it.
    RegisterCommand("frmCalInfoPop_Open", [] {});
}

// Activation fills the box from the stored row again. The text being typed survives only because
// it is saved before that read.
TEST_F(JournalViewTest, ShowingTheDateAgainKeepsTextStillBeingTyped)
{
    load();
    focusText();
    QTest::keyClicks(view->txtDJ, "typing");
    // The journal tab chosen again while the box has the focus.
    view->Form_Activate();
    EXPECT_EQ(journal("2024-05-15"), "typing");
    EXPECT_EQ(view->txtDJ->toPlainText(), "typing");
}

// The text saved as the focus leaves it is what the user asked for, also when
// the view is being filled at that moment: its failure shows a box even where
// the program's own reads would have their errors claimed (a damaged file
// that was told of once).
TEST_F(JournalViewTest, ASaveThatFailsWhileTheViewFillsShowsItsBox)
{
    load();
    // The trigger aborts inserts only, so the day must have no row yet; its message is what the
    // box has to show.
    exec("CREATE TRIGGER NoNewDays BEFORE INSERT ON TDayJournalTable BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // Claims every error, which would keep a box from appearing if the save were treated like one
    // of the view's own reads.
    SetErrorClaim([](const DlError&) { return true; });
    focusText();
    QTest::keyClicks(view->txtDJ, "typing");
    MsgBoxScript boxes;
    view->Form_Activate();  // the tab chosen again: the day is shown again, the text saved first
    // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
    // the claim in place.
    SetErrorClaim({});
    EXPECT_EQ(journal("2024-05-15"), "<none>");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("disk full")) << boxes.last().text.toStdString();
}

// Finds the cell through the calendar's accessible children, whose description is the date, so the
// test does not depend on the cell layout.
TEST_F(JournalViewTest, ADayClickedOnTheCalendarIsTheDateShown)
{
    addJournal("2024-05-20", "스무날");
    load();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view->VelCalendar1);
    ASSERT_NE(iface, nullptr);
    QAccessibleInterface* day = nullptr;
    for (int i = 0; i < iface->childCount(); ++i)
        if (iface->child(i)->text(QAccessible::Description) == "2024-05-20")
            day = iface->child(i);
    ASSERT_NE(day, nullptr);
    // Accessible rectangles are in screen coordinates, while the click needs a point inside the
    // widget.
    const QPoint at = view->VelCalendar1->mapFromGlobal(day->rect().center());
    QTest::mouseClick(view->VelCalendar1, Qt::LeftButton, {}, at);
    EXPECT_EQ(view->ShownDate(), "2024-05-20");
    EXPECT_EQ(view->txtDJ->toPlainText(), "스무날");
}

// No focus change is made by the test here: destroying the view while the box has the focus must
// itself store the text.
TEST_F(JournalViewTest, ClosingTheJournalSavesTheTextBeingTyped)
{
    load();
    focusText();
    QTest::keyClicks(view->txtDJ, "still typing");
    view.reset();
    EXPECT_EQ(journal("2024-05-15"), "still typing");
}

// The day list follows the private-items state and the 24-hour preference,
// and loses a calendar entry deleted elsewhere.
TEST_F(JournalViewTest, DayListFollowsThePrivateStateTheClockPreferenceAndDeletions)
{
    // Action 2, calendar entry 3 and contact 4 are flagged private. The contact's day is from 1980
    // and matches by month and day.
    addAction(1, "점심", "2024-05-15", 1, "14:30");
    addAction(2, "비밀 행동", "2024-05-15", 0, {}, 0, 0, 1);
    addCalInfo(3, "비밀 정보", "2024-05-15", 21, 1);
    addContact(4, "이", "이대리", 1);
    exec("UPDATE TContactTable SET ContSday1Title = '생일', ContSday1 = '1980-05-15', ContSday1t = 1 WHERE ContNo = 4");
    addCalInfo(5, "회의", "2024-05-15");
    load();
    struct Case {
        int privateView;
        bool time24;
        QStringList keys;
        const char* timed;
    };
    // The first row shows everything, with NC14 standing for day 1 of contact 4. The second hides
    // the three private items and switches the timed action from "02:30 pm" to "14:30".
    const Case cases[] = {
        {1, false, {"NC14", "CI3", "CI5", "ID1", "ID2"}, "02:30 pm 점심"},
        {3, true, {"CI5", "ID1"}, "14:30 점심"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.privateView);
        PrivateView = c.privateView;
        Pref.Time24 = c.time24;
        ASSERT_TRUE(CallViewProc("frmJournal", "SetActList"));
        QStringList keys;
        for (int i = 0; i < view->lvAct->topLevelItemCount(); ++i)
            keys << RowKey(view->lvAct->topLevelItem(i));
        EXPECT_EQ(keys, c.keys);
        QTreeWidgetItem* timed = FindRowByKey(view->lvAct, "ID1");
        ASSERT_NE(timed, nullptr);
        EXPECT_EQ(timed->text(0), c.timed);
    }
    exec("DELETE FROM TCalInfoTable WHERE CiNo = 5");
    // Deleting the record does not touch the list; this call takes the row out by its number.
    RemoveCalInfoFromViews(5);
    EXPECT_EQ(FindRowByKey(view->lvAct, "CI5"), nullptr);
}

// Early in the morning the local date is a day ahead of the one in UTC: the
// journal opens on the local date, marks it today, names last years' rows
// of that day and stamps the local time.
TEST_F(JournalViewTest, TodayAndNowAreTheUsersLocalDateAndTime)
{
    // The time given is local. In a zone nine hours ahead of UTC this moment is 22:30 on 14 May
    // there, so code that took the UTC date would open on the wrong day.
    SetClockForTests(QDateTime(QDate(2024, 5, 15), QTime(7, 30)));
    addJournal("2020-05-15", "4년 전");
    load();
    EXPECT_EQ(view->ShownDate(), "2024-05-15");
    EXPECT_EQ(Text(view->vlblDate), " 2024년 5월 15일  수요일  [오늘]");
    ASSERT_EQ(view->lvYear->topLevelItemCount(), 1);
    EXPECT_EQ(view->lvYear->topLevelItem(0)->text(0), "4년전 오늘(2020-05-15)");
    // Moves a month away first, so that the Today button has a real distance to cover.
    QTest::mouseClick(view->vbtn[0], Qt::LeftButton);
    ASSERT_EQ(view->ShownDate(), "2024-04-15");
    QTest::mouseClick(view->vbtnToday, Qt::LeftButton);
    EXPECT_EQ(view->ShownDate(), "2024-05-15");
    focusText();
    QTest::keyClick(view->txtDJ, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(view->txtDJ->toPlainText(), "●07:30 am : ");
}

