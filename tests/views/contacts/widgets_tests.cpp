/*
 * Drives the contact list, the editing window, the picker and the CSV windows with the clicks,
 * keys and input-method text of a user, then checks labels, rows, message boxes, stored records
 * and written files. A modal window blocks the call that opens it, so a test first queues a
 * callback with OnNextModal, and that callback works the window from inside. Message boxes are
 * answered and recorded by a MsgBoxScript, which has to exist before the box appears. The file
 * chooser, the URL opener and variables such as PopMode, CurView and PrivateView are shared
 * program state, so they are set ahead of the window or click that depends on them. The fixture
 * puts part of that state back around each test.
 */
#include "AppPath.h"
#include "ContactControls.h"
#include "ContactCsv.h"
#include "ContactExchange.h"
#include "ContactsFixture.h"
#include "ListRows.h"
#include "WinColor.h"
#include "ContactsWindows.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "Ini.h"
#include "frmCont.h"
#include "frmContIO.h"
#include "frmContPop.h"
#include "frmFindPrjCont.h"
#include "SystemServices.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QFileDialog>
#include <QFile>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace dl::contacts;

namespace {

// Hangul and other text as an input method commits it.
void commitText(QWidget* w, const QString& text)
{
    // QTest::keyClicks passes characters on as Latin-1, so Hangul has to arrive as a commit event.
    // That event goes straight to the widget and moves no focus by itself, hence the explicit
    // setFocus().
    w->setFocus();
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}

// Clicks the middle of the widget. On a null pointer the ASSERT records a fatal failure and
// returns from this helper only; the calling test goes on.
void click(QWidget* w)
{
    ASSERT_TRUE(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Sends the focus-out event without moving the focus, so the work a box does on being left runs at
// once, even in a window that is not active. focusWidget() is the same afterwards.
void leave(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// Texts of one column over the top-level rows, in the order of the list; an empty list gives an
// empty result. Comparing the whole column checks the row count and the sort order together.
QStringList column(const QTreeWidget* lv, int col)
{
    QStringList t;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        t << lv->topLevelItem(i)->text(col);
    return t;
}

// Whether the window's focus is on the control or inside it (an editable
// combo box gives it to its line edit).
bool focusIn(QWidget* window, QWidget* control)
{
    QWidget* f = window->focusWidget();
    return f && (f == control || control->isAncestorOf(f));
}

// Item views take mouse events on their viewport, and visualItemRect() is in viewport coordinates.
// Row i must exist and lie in the visible part of the list.
void clickRowAt(QTreeWidget* lv, int i)
{
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(lv->topLevelItem(i)).center());
}

// Qt emits activated() for a choice by the user but not for setCurrentIndex(), so the signal is
// sent by hand to make the window react. An entry that is not in the box fails with its text and
// leaves the box as it was.
void choose(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
}

QStringList entries(const QComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i)
        t << box->itemText(i);
    return t;
}

// Adds to the database fixture what window tests share: the queue of modal callbacks, the
// preferences and the file chooser. The base is set up first and torn down last, so its folder and
// records exist for as long as this class needs them.
class ContactsWidgetTest : public ContactsFixture {
protected:
    void SetUp() override
    {
        ContactsFixture::SetUp();
        // The queue and the record outlive a test. Without these two calls a callback left over
        // from one test would be run by the first window of the next, on local variables that are
        // gone.
        dl::Windows::ClearModalAnswers();
        dl::Windows::ResetModalRecord();
        dl::Windows::SetModalGuard(true);
        // Back to the default preferences, so that no test depends on what an earlier one changed.
        dl::Pref = dl::Preferences{};
    }
    void TearDown() override
    {
        dl::Windows::SetModalGuard(false);
        // The choosers that tests install capture local variables by reference, and those end with
        // the test body, so the chooser must not stay installed.
        SetFileChooser({});
        ContactsFixture::TearDown();
    }
    // Writes `text` in the system code page to a file of the test's folder,
    // which the next file chooser picks.
    void chooseCsv(const QString& name, const QString& text)
    {
        // The file lies in the test's own folder. An ASSERT below returns from this helper before
        // the chooser is set, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop there
        // too.
        const QString path = dir.file(name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeCodePage(text));
        f.close();
        // The path is captured by value because the chooser is called after this function has
        // returned.
        SetFileChooser([path](const FileRequest&, QWidget*) { return path; });
    }
};

// Follows one view from opening to exit: which contacts it lists, what the detail pane and the
// linked actions show, what the list's menu offers, and which filter is stored.
TEST_F(ContactsWidgetTest, ViewListsCaptionDetailAndLinkedActions)
{
    // The mail address has a blank on either side on purpose: the mail command further down has to
    // trim it.
    const qint32 kim = addContact(QStringLiteral("김철수"), QStringLiteral("나라"), QStringLiteral("철수"), friends, 0,
                                  QStringLiteral("메모"), QStringLiteral(" kim@example.com "));
    addContact(QStringLiteral("이영희"), QString(), QStringLiteral("영희"), 20, 1);
    addAction(QStringLiteral("전화하기"), kim, QStringLiteral("2024-05-01"), 1, 0, 0, 9, 1, QStringLiteral("10:00"));
    // With 3 the private contact 영희 stays out of the list, so the caption counts 1; with 1, set
    // further down, she is listed and it counts 2.
    dl::PrivateView = 3;
    frmCont view;
    view.resize(1000, 600);
    view.show();
    EXPECT_EQ(dl::CurView, dl::kViewContact);
    EXPECT_EQ(view.lblTitle->text(), QStringLiteral(" 연락처 ( 1 )"));
    ASSERT_EQ(column(view.lvList, 2), QStringList({"철수"}));
    EXPECT_FALSE(view.lvList->topLevelItem(0)->icon(3).isNull());  // 철수 has a memo
    // No row has been clicked: the view selects the first contact by itself and fills the detail
    // pane and the linked actions from it.
    EXPECT_EQ(view.lblLook->text(), QStringLiteral("철수"));
    EXPECT_EQ(view.lblCat->text(), QStringLiteral("친구"));
    EXPECT_TRUE(view.txtContD->toPlainText().startsWith(QStringLiteral("이름:\t김철수")));
    EXPECT_EQ(view.lblContH->text(), QStringLiteral(" 연락처 관련기록 ( 1 )"));
    ASSERT_EQ(view.lvContH->topLevelItemCount(), 1);
    // The row text is the time, a blank and the title. An action without a time therefore starts
    // with the blank, as " 끝난 보류" does in a later test.
    EXPECT_EQ(view.lvContH->topLevelItem(0)->text(0), QStringLiteral("10:00 전화하기"));
    EXPECT_EQ(view.lvContH->topLevelItem(0)->checkState(0), Qt::Checked);

    // Showing private items lists the private contact.
    dl::PrivateView = 1;
    // The open view is told by name to build its list again under the new setting, and the ASSERT
    // stops the test if the call is not carried out.
    ASSERT_TRUE(dl::CallViewProc("frmCont", "SetContList"));
    EXPECT_EQ(view.lblTitle->text(), QStringLiteral(" 연락처 ( 2 )"));
    ASSERT_EQ(view.lvList->topLevelItemCount(), 2);
    // Column 4 carries the mark of a private contact and column 3 that of a memo, so 영희 has the
    // first and not the second.
    EXPECT_FALSE(view.lvList->topLevelItem(1)->icon(4).isNull());
    EXPECT_TRUE(view.lvList->topLevelItem(1)->icon(3).isNull());  // 영희 has none

    // The mail command opens the trimmed address of the selected row.
    QUrl opened;
    dl::SetUrlOpener([&](const QUrl& u) { opened = u; });
    view.lvList->setCurrentItem(view.lvList->topLevelItem(0));
    view.MailSelected();
    // The opener holds a reference to the local `opened`, so it is taken out as soon as the
    // command has run.
    dl::SetUrlOpener({});
    EXPECT_EQ(opened.toString(), QStringLiteral("mailto:kim@example.com"));
    // The list's menu offers it only for a contact with an address.
    for (const auto& [i, offered] : {std::pair{0, true}, std::pair{1, false}}) {
        // The event needs the point twice: relative to the viewport, to find the row, and on the
        // screen, to place the menu.
        const QPoint at = view.lvList->visualItemRect(view.lvList->topLevelItem(i)).center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view.lvList->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.lvList->viewport(), &menu);
        // The menu is still open when sendEvent() returns, so its entries can be looked at here,
        // and each pass has to hide it before the next one.
        EXPECT_TRUE(view.mnuContPop->isVisible());
        EXPECT_EQ(view.mnuCont_Mail->isEnabled(), offered) << "row " << i;
        view.mnuContPop->hide();
    }

    // The filter by category and the stored choice at exit.
    view.cmbCat->setCurrentText(QStringLiteral("범주없음"));
    emit view.cmbCat->activated(view.cmbCat->currentIndex());
    EXPECT_EQ(column(view.lvList, 2), QStringList({"영희"}));
    dl::SaveComboSettings();
    // The INI value is a category number, as the test that writes QString::number(friends) shows;
    // ReadCmbSetCategory gives it back as the category's name.
    EXPECT_EQ(dl::ReadCmbSetCategory("CCat"), QStringLiteral("범주없음"));
}

// Return applies the search text to the list and Esc takes it back, along with the colours that
// mark a filtered list.
TEST_F(ContactsWidgetTest, SearchBoxFiltersAndEscClears)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    addContact(QStringLiteral("박민수"), QString(), QStringLiteral("민수"));
    frmCont view;
    view.show();
    EXPECT_EQ(view.focusWidget(), view.txtSearch);  // the view in front gives its search box the focus
    QTest::keyClicks(view.txtSearch, "'");
    EXPECT_EQ(view.txtSearch->text(), QString());  // an apostrophe never enters
    commitText(view.txtSearch, QStringLiteral("민"));
    // "민" occurs in 박민수 and 민수 but nowhere in the other contact, so one of the two rows stays.
    QTest::keyClick(view.txtSearch, Qt::Key_Return);
    EXPECT_EQ(column(view.lvList, 2), QStringList({"민수"}));
    EXPECT_EQ(view.lvList->palette().color(QPalette::Text), dl::ColorFromWin(0xC00000));
    EXPECT_EQ(view.txtSearch->palette().color(QPalette::Base), dl::ColorFromWin(0x80FFFF));
    // The text stays selected after a search, so that typing again replaces it.
    EXPECT_EQ(view.txtSearch->selectedText(), QStringLiteral("민"));
    QTest::keyClick(view.txtSearch, Qt::Key_Escape);
    EXPECT_EQ(view.lvList->topLevelItemCount(), 2);
    EXPECT_NE(view.txtSearch->palette().color(QPalette::Base), dl::ColorFromWin(0x80FFFF));
}

// Takes one contact through its life by way of the view's buttons: added with a refused first
// attempt, renamed by double-click, kept at a No and deleted at a second Yes. The other contact,
// kim, must come through untouched.
TEST_F(ContactsWidgetTest, CreateEditAndDeleteThroughTheView)
{
    const qint32 kim = addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    frmCont view;
    view.resize(1000, 600);
    view.show();
    // The filter ends on 친구, a category kim is not in. The list is therefore empty, and the
    // contact added below becomes its only row.
    view.cmbCat->setCurrentText(QStringLiteral("친구"));
    emit view.cmbCat->activated(view.cmbCat->currentIndex());
    view.cmbCat->setCurrentText(QStringLiteral("모두"));
    emit view.cmbCat->activated(view.cmbCat->currentIndex());
    view.cmbCat->setCurrentText(QStringLiteral("친구"));
    emit view.cmbCat->activated(view.cmbCat->currentIndex());

    // Add: the window starts in the view's category; a name is required.
    QString startCat;
    dl::MsgBoxScript boxes;
    // Queued here and run from inside the click on VelButton1 further down, once the window is
    // open. An ASSERT in it ends the lambda only, so the results are checked again after that
    // click.
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<frmContPop*>(dlg);
        ASSERT_TRUE(pop);
        startCat = pop->cmbCat->currentText();
        // vbtn[3] deletes the contact. A new one has no record yet, so the button is disabled.
        EXPECT_FALSE(ControlEnabled(pop->vbtn[3]));
        // The save is refused with a message box and the window stays open, which lets the rest of
        // the callback fill it in.
        click(pop->vbtn[0]);  // nothing typed
        commitText(pop->vtxtName, QStringLiteral("홍길동"));
        // Leaving the name and company boxes also fills the display name. That is why the saved
        // row reads 홍길동 although cmbLook is not touched here.
        leave(pop->vtxtName);
        commitText(pop->vtxtComp, QStringLiteral("한빛"));
        leave(pop->vtxtComp);
        // A date counts as one without leading zeros, so the ticks are enabled while the text
        // still reads 1990-5-3. Leaving the box then rewrites it as 1990-05-03.
        QTest::keyClicks(pop->vtxtSDate1, "1990-5-3");
        EXPECT_TRUE(ControlEnabled(pop->vchkM1));
        leave(pop->vtxtSDate1);
        EXPECT_EQ(pop->vtxtSDate1->text(), QStringLiteral("1990-05-03"));
        // Only the second tick is set, so the record must hold 0 for ContSday1m and 1 for
        // ContSday1t; mixed-up flags would show.
        click(pop->vchkT1);
        click(pop->vbtn[0]);
    });
    dl::CurView = dl::kViewContact;
    click(view.VelButton1);
    EXPECT_EQ(startCat, QStringLiteral("친구"));
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("이름이나 상호를 입력하세요."));
    ASSERT_EQ(view.lvList->topLevelItemCount(), 1);
    EXPECT_EQ(view.lvList->currentItem()->text(2), QStringLiteral("홍길동"));
    // The row carries its record's key, which leads from the selected row to the stored contact.
    const qint32 hong = dl::KeyNumber(dl::RowKey(view.lvList->currentItem()));
    const auto saved = LoadContact(hong);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ContCat, friends);
    EXPECT_EQ(saved->ContSday1, QStringLiteral("1990-05-03"));
    EXPECT_EQ(saved->ContSday1m, 0);
    EXPECT_EQ(saved->ContSday1t, 1);
    // The second anniversary was left alone, and its title is stored as the placeholder text, not
    // as an empty string.
    EXPECT_EQ(saved->ContSday2Title, kSdayPlaceholder);

    // Edit by double-click; the choices offered for the display name.
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<frmContPop*>(dlg);
        ASSERT_TRUE(pop);
        EXPECT_EQ(pop->vtxtName->text(), QStringLiteral("홍길동"));
        // The choices are not there when the window opens; leaving the company box builds them
        // from the two names.
        EXPECT_EQ(pop->cmbLook->count(), 0);
        leave(pop->vtxtComp);
        QStringList offered;
        for (int i = 0; i < pop->cmbLook->count(); ++i)
            offered << pop->cmbLook->itemText(i);
        // The order is company, name, name with company, company with name. The blank before the
        // closing bracket belongs to the joined form and is stored with it.
        EXPECT_EQ(offered, QStringList({"한빛", "홍길동", "홍길동 (한빛 )", "한빛 (홍길동 )"}));
        pop->cmbLook->setEditText(QStringLiteral("한빛 (홍길동 )"));
        click(pop->vbtn[0]);
    });
    const QPoint at = view.lvList->visualItemRect(view.lvList->topLevelItem(0)).center();
    QTest::mouseClick(view.lvList->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.lvList->viewport(), Qt::LeftButton, {}, at);
    // An empty queue proves that the double-click opened a window; otherwise the callback and its
    // checks would have been passed over without a failure.
    EXPECT_EQ(dl::Windows::PendingModalAnswers(), 0);
    EXPECT_EQ(LoadContact(hong)->ContLook, QStringLiteral("한빛 (홍길동 )"));
    EXPECT_EQ(view.lvList->currentItem()->text(2), QStringLiteral("한빛 (홍길동 )"));

    // Delete: two questions when actions are linked; No at the second keeps all.
    for (int i = 0; i < 3; ++i)
        addAction(QStringLiteral("할일"), hong);
    {
        // The first question is about the contact and the second about its three linked actions.
        // The script lives in a block of its own, so the next delete has its own answers and
        // count.
        dl::MsgBoxScript answers{dl::vbYes, dl::vbNo};
        click(view.VelButton3);
        ASSERT_EQ(answers.count(), 2);
        EXPECT_EQ(answers.calls()[0].text, QStringLiteral("해당 항목을 삭제하시겠습니까 "));
        EXPECT_EQ(answers.calls()[0].title, QStringLiteral("입력확인"));
        EXPECT_EQ(answers.calls()[1].text,
                  QStringLiteral("연계된 다음행동 항목이 [3]개 존재합니다.\r\n이 연락처 항목을 삭제하면, \r\n"
                                 "연계된 다음행동 항목들의 연락처 Link도 모두 제거됩니다.\r\n계속 하시겠습니까?"));
        EXPECT_EQ(answers.calls()[1].icon(), dl::vbInformation);
    }
    // Nothing may be changed before both questions are answered, so after the No the contact and
    // its three links are still there.
    EXPECT_TRUE(LoadContact(hong).has_value());
    EXPECT_EQ(CountLinkedActions(hong), 3);
    {
        dl::MsgBoxScript answers{dl::vbYes, dl::vbYes};
        click(view.VelButton3);
    }
    EXPECT_FALSE(LoadContact(hong).has_value());
    EXPECT_EQ(count("SELECT COUNT(*) FROM TNextActionTable WHERE NaContLinkNo <> 0"), 0);
    // After a delete the caption takes this other wording. It counts 0 because the filter is still
    // on 친구 and kim is not in that category.
    EXPECT_EQ(view.lblTitle->text(), QStringLiteral(" Contact List ( 0 )"));
    EXPECT_EQ(view.txtContD->toPlainText(), QString());
    EXPECT_TRUE(LoadContact(kim).has_value());
    EXPECT_EQ(dl::Windows::UnansweredModals(), 0);
}

// The editing window on its own, with real focus changes: how it refuses a wrong date, how the
// ticks follow the typing, and that deleting skips the date check.
TEST_F(ContactsWidgetTest, EditingWindowDeleteAndBadDate)
{
    const qint32 kim = addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    // 1 opens the window on a stored contact, the one in IngContID, and 0 on a new one. Both
    // values have to be in place before Load().
    dl::PopMode = 1;
    frmContPop pop;
    pop.IngContID = kim;
    pop.Load();
    pop.show();
    pop.activateWindow();
    // Qt delivers focus events to widgets of the active window. This test relies on the events a
    // click causes, where others send them with leave(), so it must wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pop));
    {
        // Typed into the date box, then a click into the name: the refusal
        // takes the focus back to the date, its text selected to be typed over.
        dl::MsgBoxScript boxes;
        click(pop.vtxtSDate2);
        QCoreApplication::processEvents();  // what the click itself leaves to do is done before the typing
        QTest::keyClicks(pop.vtxtSDate2, QStringLiteral("2008-13-01"));
        click(pop.vtxtName);
        // Lets the work that the focus change queued run before the focus is looked at.
        QCoreApplication::processEvents();
        // Exactly one box: giving the focus back to the date must not start the check, and the
        // message, a second time.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("날짜를 정확히 입력하세요"));
        EXPECT_EQ(pop.focusWidget(), pop.vtxtSDate2);
        EXPECT_EQ(pop.vtxtSDate2->selectedText(), QStringLiteral("2008-13-01"));
    }
    // Typing character by character enables the checks only on a date.
    pop.vtxtSDate2->clear();
    QTest::keyClicks(pop.vtxtSDate2, "2008-02-0");
    // "2008-02-0" is no date, since there is no day 0. The next key makes it 2008-02-02 and
    // enables the ticks, and Backspace disables them again.
    EXPECT_FALSE(ControlEnabled(pop.vchkM2));
    QTest::keyClicks(pop.vtxtSDate2, "2");
    EXPECT_TRUE(ControlEnabled(pop.vchkT2));
    QTest::keyClick(pop.vtxtSDate2, Qt::Key_Backspace);
    EXPECT_FALSE(ControlEnabled(pop.vchkT2));

    // Deleted while the date box, which has the focus, holds a half-typed
    // date: the window goes without a word on that date.
    ASSERT_EQ(pop.focusWidget(), pop.vtxtSDate2);
    dl::MsgBoxScript answers{dl::vbYes};
    // The shortcut leaves the focus in the date box, so the window closes while that box still
    // holds unfinished text.
    QTest::keyClick(pop.vtxtSDate2, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(answers.count(), 1);  // no linked actions: one question
    EXPECT_FALSE(LoadContact(kim).has_value());
    // A delete closes the window with the same result as a save.
    EXPECT_EQ(pop.result(), QDialog::Accepted);
}

// Covers both ends of the picker: a found contact that is handed back, and an empty project list
// in which there is nothing to choose.
TEST_F(ContactsWidgetTest, PickerHandsTheChoiceBack)
{
    // The blanks around the display name do not keep this contact out of the count of 2 below.
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral(" 철수 "));
    const qint32 lee = addContact(QStringLiteral("이영희"), QString(), QStringLiteral("영희"));
    std::optional<PickChoice> handed;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* picker = qobject_cast<frmFindPrjCont*>(dlg);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("연락처 검색"));
        EXPECT_EQ(picker->focusWidget(), picker->txtFind);
        EXPECT_EQ(picker->lblNo->text(), QStringLiteral("총 2 항목"));
        commitText(picker->txtFind, QStringLiteral("영희"));
        QTest::keyClick(picker->txtFind, Qt::Key_Return);
        ASSERT_EQ(picker->lvList->topLevelItemCount(), 1);
        EXPECT_EQ(picker->txtFind->selectedText(), QStringLiteral("영희"));
        // VelButton1[2] hands over the selected row, [1] closes without a choice, and [3] adds a
        // new contact.
        click(picker->VelButton1[2]);
    });
    // The choice arrives twice, through the callback and as the return value. When the window is
    // closed without one, the callback is not run and the result is empty.
    const auto choice = OpenPicker("CONT", [&](const PickChoice& c) { handed = c; });
    ASSERT_TRUE(choice);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->number, lee);
    EXPECT_EQ(handed->caption, QStringLiteral("영희"));

    // Nothing found: the message, the count, and choosing does nothing.
    dl::MsgBoxScript boxes;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* picker = qobject_cast<frmFindPrjCont*>(dlg);
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("프로젝트 검색"));
        // isVisibleTo() tells whether the button itself has been hidden, whatever the state of the
        // window around it.
        EXPECT_FALSE(picker->VelButton1[3]->isVisibleTo(picker));
        EXPECT_EQ(picker->lblNo->text(), QStringLiteral("총 0 항목"));
        click(picker->VelButton1[2]);
        EXPECT_TRUE(picker->isVisible());
        click(picker->VelButton1[1]);
    });
    // FAIL() in the callback makes the test fail if a choice is handed over although the list had
    // no row.
    EXPECT_FALSE(OpenPicker("PRJ", [&](const PickChoice&) { FAIL(); }).has_value());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("항목이 없습니다."));
}

// Adds a contact from within the picker, so one modal window opens inside another, and the new row
// must be selected on return.
TEST_F(ContactsWidgetTest, PickerNewContactIsListedAndSelected)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    qint32 selected = 0;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* picker = qobject_cast<frmFindPrjCont*>(dlg);
        commitText(picker->txtFind, QStringLiteral("철수"));
        QTest::keyClick(picker->txtFind, Qt::Key_Return);
        // Queued from inside the running picker, so that it meets the contact window opened by the
        // click on VelButton1[3].
        dl::Windows::OnNextModal([&](QDialog* popDlg) {
            auto* pop = qobject_cast<frmContPop*>(popDlg);
            ASSERT_TRUE(pop);
            commitText(pop->vtxtComp, QStringLiteral("새회사"));
            leave(pop->vtxtComp);
            click(pop->vbtn[0]);
        });
        // The list was cut down to 철수 by the search. It shows both contacts afterwards, so adding
        // one also lifts the search, which the new company would not match.
        click(picker->VelButton1[3]);
        EXPECT_EQ(picker->lvList->topLevelItemCount(), 2);
        selected = dl::KeyNumber(dl::RowKey(picker->lvList->currentItem()));
        EXPECT_EQ(picker->focusWidget(), picker->lvList);
        EXPECT_EQ(dl::PopMode, 1);  // as the picker found it
        click(picker->VelButton1[1]);
    });
    // The picker has to open the contact window for a new record, yet leave the caller's mode as
    // it was. Starting with 1 makes a mode that is not put back visible.
    dl::PopMode = 1;
    OpenPicker("CONT");
    // Records are numbered from 1 in the test's own database, so the added contact is number 2.
    EXPECT_EQ(selected, 2);
    // Only the company was typed, so the display name was filled from it.
    EXPECT_EQ(LoadContact(2)->ContLook, QStringLiteral("새회사"));
}

// Writes the contacts to a file, reads the file back over the same database and expects the same
// values. The fields hold what CSV has to quote: a comma, quotation marks and a line break.
TEST_F(ContactsWidgetTest, ExportThenImportThroughTheWindows)
{
    addContact(QStringLiteral("김철수"), QStringLiteral("쉼표, \"따옴표\""), QStringLiteral("철수"), friends, 1,
               QStringLiteral("두\n줄"), QStringLiteral("kim@example.com"));
    addContact(QStringLiteral("이영희"), QString(), QStringLiteral("영희"), work);
    const QString path = dir.file("contacts.csv");
    SetFileChooser([&](const FileRequest& req, QWidget*) {
        EXPECT_EQ(req.filter, QStringLiteral("Comma Separated (.csv) (*.csv)"));
        EXPECT_EQ(req.folder, dl::AppPath());  // both dialogs start in the program's folder
        return path;
    });
    std::vector<QStringList> exported;
    {
        frmContIO_Out out;
        EXPECT_EQ(out.Label2->text(), QStringLiteral("총 2 항목"));
        out.cmbCat->setCurrentText(QStringLiteral("범주없음"));
        emit out.cmbCat->activated(out.cmbCat->currentIndex());
        // After a change of category the label has a leading blank and two blanks before the
        // number, unlike the one shown on opening.
        EXPECT_EQ(out.Label2->text(), QStringLiteral(" 총  0 항목"));
        dl::MsgBoxScript boxes;
        out.vbtn_Click(0);
        // With no rows there is a message and no file: the export must not leave an empty one
        // behind.
        EXPECT_EQ(boxes.last().text, QStringLiteral("내보낼항목이 없습니다."));
        EXPECT_FALSE(QFile::exists(path));
        out.cmbCat->setCurrentText(QStringLiteral("모두"));
        emit out.cmbCat->activated(out.cmbCat->currentIndex());
        // The values are taken before the import replaces the records, because they are what the
        // result is compared with.
        for (const auto& c : LoadExportList(kAll, false))
            exported.push_back(ExportValues(c));
        click(out.vbtn[0]);
        EXPECT_EQ(boxes.last().text, QStringLiteral("내보내기가 완료되었습니다."));
        EXPECT_EQ(boxes.last().title, QStringLiteral("주소록 내보내기"));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    frmCont view;  // rebuilt after the import
    frmContIO_In in;
    click(in.VelButton3);
    EXPECT_EQ(in.lblCount->text(), QStringLiteral("총 2 항목"));
    ASSERT_EQ(in.lvList->topLevelItemCount(), 2);
    EXPECT_EQ(in.lvList->topLevelItem(0)->text(1), QStringLiteral("쉼표, \"따옴표\""));
    // Option1[0] overwrites: the stored contacts are deleted before the rows go in. Were they
    // added instead, the two contacts would become four.
    in.Option1[0]->setChecked(true);
    // One answer is enough for two boxes: the question takes the Yes, and the closing message is
    // recorded without a scripted answer.
    dl::MsgBoxScript answers{dl::vbYes};
    click(in.vbtn[0]);
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answers.calls()[0].title, QStringLiteral("주소록 가져오기"));
    EXPECT_EQ(answers.calls()[1].text, QStringLiteral("총 2 항목의 주소록 가져오기가 완료되었습니다."));
    std::vector<QStringList> again;
    for (const auto& c : LoadExportList(kAll, false))
        again.push_back(ExportValues(c));
    EXPECT_EQ(again, exported);
    EXPECT_EQ(view.lvList->topLevelItemCount(), 2);
    EXPECT_EQ(in.result(), QDialog::Accepted);
}

// An import that overwrites deletes first and inserts afterwards. This one fails at the second of
// three rows, and the database and the open view must look as they did before.
TEST_F(ContactsWidgetTest, ImportFailingHalfWayChangesNothing)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    const QString path = dir.file("bad.csv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringList one, boom;
        // One empty field for each of the 20 columns. The comma operator puts both appends into
        // the single statement of the loop.
        for (int i = 0; i < 20; ++i)
            one << QString(), boom << QString();
        one[0] = QStringLiteral("하나");
        boom[0] = QStringLiteral("BOOM");
        // The failing row stands in the middle, so one row has gone in and one is still to come
        // when the error strikes.
        f.write(ExchangeFileBytes({one, boom, one}));
    }
    // In SQLite, ABORT takes back the failing statement and leaves earlier ones of the transaction
    // in place. The delete and the first insert are therefore for the import to undo.
    dl::DB().Execute(QStringLiteral("CREATE TRIGGER boom BEFORE INSERT ON TContactTable WHEN NEW.ContName = 'BOOM' "
                                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    SetFileChooser([&](const FileRequest&, QWidget*) { return path; });
    frmCont view;
    frmContIO_In in;
    in.show();
    click(in.VelButton3);
    ASSERT_EQ(in.lvList->topLevelItemCount(), 3);
    in.Option1[0]->setChecked(true);
    dl::MsgBoxScript answers{dl::vbYes};
    click(in.vbtn[0]);
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answers.calls()[1].icon(), dl::vbCritical);
    // The text of the database error reaches the user in the message.
    EXPECT_TRUE(answers.calls()[1].text.contains(QStringLiteral("disk full")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TContactTable"), 1);
    EXPECT_EQ(column(view.lvList, 0), QStringList({"김철수"}));
    // The window stays open after a failure, unlike after an import that succeeds.
    EXPECT_TRUE(in.isVisible());
}

// A header that lacks a column makes the whole file unusable: nothing is listed, not even rows
// that match the short header.
TEST_F(ContactsWidgetTest, ImportRefusesAMalformedFile)
{
    const QString path = dir.file("broken.csv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringList header = ExchangeHeader();
        header.removeLast();  // no "보안유무"
        // The row has as many fields as the shortened header, so the header is the one thing wrong
        // with the file.
        QStringList row(header.size());
        row[0] = QStringLiteral("a");
        f.write(EncodeCodePage(CsvLine(header) + QStringLiteral("\r\n") + CsvLine(row) + QStringLiteral("\r\n")));
    }
    SetFileChooser([&](const FileRequest&, QWidget*) { return path; });
    frmContIO_In in;
    dl::MsgBoxScript boxes;
    click(in.VelButton3);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("CSV파일이 형식에 맞지않습니다.\r\n파일을 확인후 다시 시도해주세요."));
    EXPECT_EQ(in.lvList->topLevelItemCount(), 0);
    EXPECT_EQ(in.lblCount->text(), QStringLiteral("총 0 항목"));
}


TEST_F(ContactsWidgetTest, ImportLeavesOutRowsThatDoNotFitTheHeaderAndNamesTheirLines)
{
    // A file from an older export: its quotes inside values are not doubled,
    // so the memo of line 3 ('"좋아", 했다') splits into two fields and would
    // push the memo under "카테고리" and the category under "보안유무".
    QStringList good = ExchangeHeader();
    // Emptying a copy of the header gives a row with the right number of fields, whatever that
    // number is.
    for (QString& v : good)
        v.clear();
    good[0] = QStringLiteral("김철수");
    good[17] = QStringLiteral("메모, 쉼표");
    good[18] = QStringLiteral("친구");
    // Put together by hand, because CsvLine would double the quotes inside the memo. The name and
    // 16 empty fields fill columns 0 to 16, and the memo, the category and the private mark
    // follow.
    QString broken = QStringLiteral("\"이영희\"");
    for (int i = 1; i < 17; ++i)
        broken += QStringLiteral(",\"\"");
    broken += QStringLiteral(",\"그가 \"좋아\", 했다\",\"거래처\",\"N\"");
    QStringList multi = good;
    multi[0] = QStringLiteral("박민수");
    // A line break inside quotes is part of the value, so this record covers two lines of the file
    // and must still be taken.
    multi[17] = QStringLiteral("첫줄\r\n둘째줄");
    const QString path = dir.file("older.csv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeCodePage(CsvLine(ExchangeHeader()) + "\r\n" + CsvLine(good) + "\r\n" + broken + "\r\n" +
                               CsvLine(multi) + "\r\n"));
    }
    SetFileChooser([&](const FileRequest&, QWidget*) { return path; });
    frmCont view;
    frmContIO_In in;
    click(in.VelButton3);
    EXPECT_EQ(column(in.lvList, 0), QStringList({"김철수", "박민수"}));
    EXPECT_EQ(in.lblCount->text(), QStringLiteral("총 2 항목"));
    dl::MsgBoxScript answers{dl::vbYes};
    click(in.vbtn[0]);
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answers.calls()[1].text, QStringLiteral("총 2 항목의 주소록 가져오기가 완료되었습니다.\r\n"
                                                      "따옴표가 맞지 않아 가져오지 않은 줄: 3"));
    // The contacts view shows the contact it selects among them.
    EXPECT_EQ(view.lblLook->text(), QStringLiteral("김철수"));
    // Checked in the stored records and not just in the list: the comma in the memo must not have
    // moved the category into another column.
    const auto stored = LoadExportList(kAll, false);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].ContName, QStringLiteral("김철수"));
    EXPECT_EQ(stored[0].ContMemo, QStringLiteral("메모, 쉼표"));
    EXPECT_EQ(stored[0].CatName, QStringLiteral("친구"));
    EXPECT_EQ(stored[1].ContMemo, QStringLiteral("첫줄\r\n둘째줄"));
}

TEST_F(ContactsWidgetTest, ImportNamesEveryLineOfARecordThatAQuoteLeftOpenRanOver)
{
    // Line 3 opens a quote it does not close, so its record runs on to the
    // quote that starts line 4 and takes 박민수 with it; line 6 does the same
    // over lines 7 and 8. Both are refused, and so are the contacts of lines
    // 4 and 8, which the message has to name.
    QStringList good = ExchangeHeader();
    for (QString& v : good)
        v.clear();
    // Builds one complete line with a name and the other fields empty, so that the open quotes are
    // the only irregular part of the file.
    const auto contact = [&good](const char* name) {
        QStringList row = good;
        row[0] = QString::fromUtf8(name);
        return CsvLine(row) + QStringLiteral("\r\n");
    };
    const QString text = CsvLine(ExchangeHeader()) + "\r\n" + contact("김철수") +
                         QStringLiteral("\"이영희\",\"열린 값\r\n") + contact("박민수") + contact("최지우") +
                         QStringLiteral("\"정하나\",\"열린 값\r\n둘째 줄\r\n") + contact("한가람") + contact("오세훈");
    // An ASSERT inside chooseCsv ends only that function; this macro stops the test as well,
    // before it runs on a file that was not written.
    ASSERT_NO_FATAL_FAILURE(chooseCsv("open-quote.csv", text));
    frmCont view;
    frmContIO_In in;
    click(in.VelButton3);
    EXPECT_EQ(column(in.lvList, 0), QStringList({"김철수", "최지우", "오세훈"}));
    EXPECT_EQ(in.lblCount->text(), QStringLiteral("총 3 항목"));
    dl::MsgBoxScript answers{dl::vbYes};
    click(in.vbtn[0]);
    ASSERT_EQ(answers.count(), 2);
    // A record that covers several lines is named as a range, where the other import tests show
    // single numbers for records of one line.
    EXPECT_EQ(answers.calls()[1].text, QStringLiteral("총 3 항목의 주소록 가져오기가 완료되었습니다.\r\n"
                                                      "따옴표가 맞지 않아 가져오지 않은 줄: 3-4, 6-8"));
}

TEST_F(ContactsWidgetTest, ImportNamesTheFirstTenLeftOutLinesOfEachKindAndCountsTheRest)
{
    // Line 2 fits; lines 3 to 1002 have a field too many; lines 1003 to 1012
    // quote a value and go on after its closing quote.
    QStringList good = ExchangeHeader();
    for (QString& v : good)
        v.clear();
    good[0] = QStringLiteral("김철수");
    // One field more than the header has, though the fields themselves are quoted correctly.
    QStringList extra = good;
    extra << QStringLiteral("남는 값");
    QString text = CsvLine(ExchangeHeader()) + "\r\n" + CsvLine(good) + "\r\n";
    for (int i = 0; i < 1000; ++i)
        text += CsvLine(extra) + "\r\n";
    QString broken = CsvLine(good);
    // Turns "김철수" into "김"철수, with text after the closing quote. The replacement works because
    // CsvLine puts the name in quotes; otherwise the line would stay valid and be imported.
    broken.replace(QStringLiteral("\"김철수\""), QStringLiteral("\"김\"철수"));
    // Ten lines are as many as the message names, so this kind gets no count of the rest. The 1000
    // lines of the other kind give ten numbers and 990 more.
    for (int i = 0; i < 10; ++i)
        text += broken + "\r\n";
    ASSERT_NO_FATAL_FAILURE(chooseCsv("many.csv", text));
    frmCont view;
    frmContIO_In in;
    click(in.VelButton3);
    EXPECT_EQ(column(in.lvList, 0), QStringList({"김철수"}));
    dl::MsgBoxScript answers{dl::vbYes};
    click(in.vbtn[0]);
    ASSERT_EQ(answers.count(), 2);
    EXPECT_EQ(answers.calls()[1].text,
              QStringLiteral("총 1 항목의 주소록 가져오기가 완료되었습니다.\r\n"
                             "머리글과 열 개수가 달라 가져오지 않은 줄: 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 외 990개\r\n"
                             "따옴표가 맞지 않아 가져오지 않은 줄: 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, "
                             "1011, 1012"));
}

// Characters that CP949 lacks are replaced, and the message counts the contacts affected, not the
// characters. The second case has 4 such characters: ë, é, ✓ and 😀. Each name is written twice, as
// name and as display name, which makes 8 question marks in 3 contacts.
TEST_F(ContactsWidgetTest, ExportSaysHowManyContactsHadCharactersReplaced)
{
    struct Case {
        std::vector<const char*> names;
        QString message;
        int questionMarks;  // in the file: name and display name of each
    };
    const Case cases[] = {
        {{"홍길동", "김철수"}, QStringLiteral("내보내기가 완료되었습니다."), 0},
        {{"Zoë", "Café ✓", "홍길동", "웃음 😀"},
         QStringLiteral("내보내기가 완료되었습니다.\r\n연락처 3개의 일부 문자는 CSV 파일의 문자 코드(CP949)로 쓸 수 "
                        "없어 '?'로 바뀌었습니다."),
         8},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case starts from an empty table, so contacts of the case before add neither to the
        // message nor to the question marks.
        dl::DB().Execute(QStringLiteral("DELETE FROM TContactTable"));
        for (const char* name : c.names)
            addContact(QString::fromUtf8(name), QString(), QString::fromUtf8(name));
        const QString path = dir.file(QStringLiteral("out%1.csv").arg(++n));
        SetFileChooser([&](const FileRequest&, QWidget*) { return path; });
        frmContIO_Out out;
        dl::MsgBoxScript boxes;
        click(out.vbtn[0]);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.message);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The format stays: the replaced characters are '?' in the file.
        EXPECT_EQ(f.readAll().count('?'), c.questionMarks);
    }
}

// Uses the real save dialog and types a name without an ending; the file must get .csv and no file
// may appear under the bare name.
TEST_F(ContactsWidgetTest, ExportToAPlainNameWritesACsvFile)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    SetFileChooser({});  // the real save dialog
    const QString typed = dir.file("contacts");
    QString title;
    dl::Windows::OnNextModal([&](QDialog* shown) {
        auto* dlg = qobject_cast<QFileDialog*>(shown);
        ASSERT_TRUE(dlg);
        title = dlg->windowTitle();
        // fileNameEdit is the object name of the input line in Qt's own file dialog, so this
        // depends on that dialog being shown and not a native one.
        auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
        // If Return did not close the dialog, exec() would wait forever; the reject lets the test
        // go on and fail at the checks below.
        if (dlg->isVisible())
            dlg->reject();
    });
    frmContIO_Out out;
    dl::MsgBoxScript boxes;
    click(out.vbtn[0]);
    EXPECT_EQ(title, QStringLiteral("CSV 파일 저장"));
    EXPECT_FALSE(QFile::exists(typed));
    EXPECT_TRUE(QFile::exists(typed + QStringLiteral(".csv")));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("내보내기가 완료되었습니다."));
}

TEST_F(ContactsWidgetTest, CategoryFilterListsAllOnceWhateverTheStoredChoice)
{
    // A stored choice that names no contact category (here a general one).
    for (const char* stored : {"1", "9999", "0"}) {
        // Written before the view is built, because the view takes its starting filter from this
        // value. In each of the three cases the filter falls back to the entry for all contacts.
        dl::WriteINI("CMBSET", "CCat", stored);
        frmCont view;
        int all = 0;
        for (int i = 0; i < view.cmbCat->count(); ++i)
            all += view.cmbCat->itemText(i) == kAll ? 1 : 0;
        EXPECT_EQ(all, 1) << stored;
        EXPECT_EQ(view.cmbCat->currentText(), kAll) << stored;
        // The entry that opens the category editor comes last, after the real choices.
        EXPECT_EQ(view.cmbCat->itemText(view.cmbCat->count() - 1), kEditCat) << stored;
    }
}

// The last entry of the filter is a command and not a category. Choosing it opens the editor, and
// the box must then return to the filter that was in force.
TEST_F(ContactsWidgetTest, CategoryFilterNeverStaysOnTheEditorEntry)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    frmCont view;
    int opened = 0;
    dl::RegisterCommand("frmCat2_CT", [&] { ++opened; });  // an editor that changes nothing
    for (const QString& entry : {kNoCat, kEditCat}) {
        const int i = view.cmbCat->findText(entry);
        view.cmbCat->setCurrentIndex(i);
        emit view.cmbCat->activated(i);
    }
    // Replaces the command before `opened` goes out of scope, since the first one holds a
    // reference to it.
    dl::RegisterCommand("frmCat2_CT", [] {});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(view.cmbCat->currentText(), kNoCat);
    // The list is still filtered by the restored entry: the contact has no category, so it is
    // counted.
    EXPECT_EQ(view.lblTitle->text(), QStringLiteral(" 연락처 ( 1 )"));
}

// Return must carry out the window's main action even when the focus is on Cancel or on the file
// button.
TEST_F(ContactsWidgetTest, EnterFinishesTheExchangeWindowsWhicheverButtonHasTheFocus)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    const QString path = dir.file("one.csv");
    {
        // Writes the file that the import part further down reads back.
        frmContIO_Out out;
        SetFileChooser([&](const FileRequest&, QWidget*) { return path; });
        dl::MsgBoxScript boxes;
        click(out.vbtn[0]);
        ASSERT_TRUE(QFile::exists(path));
    }
    {
        frmContIO chooser;
        chooser.show();
        chooser.vbtn[1]->setFocus();  // "취소 (Esc)"
        QTest::keyClick(chooser.vbtn[1], Qt::Key_Return);
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
        // `next` tells which choice was confirmed: 0 for the option set on opening, and 1 in the
        // next block for the export.
        EXPECT_EQ(chooser.next, 0);
    }
    {
        frmContIO chooser;
        chooser.show();
        chooser.Option1[1]->setChecked(true);  // "주소록 내보내기"
        QTest::keyClick(chooser.vbtn[1], Qt::Key_Return);
        EXPECT_EQ(chooser.next, 1);
    }
    int chosen = 0;
    // Counts its calls, which shows whether Return pressed the file button again.
    SetFileChooser([&](const FileRequest&, QWidget*) {
        ++chosen;
        return path;
    });
    frmContIO_In in;
    in.show();
    click(in.VelButton3);  // the file button keeps the focus
    ASSERT_EQ(chosen, 1);
    ASSERT_EQ(in.lvList->topLevelItemCount(), 1);
    in.VelButton3->setFocus();
    // The No keeps the stored contact; what matters is that the import's question came up at all.
    dl::MsgBoxScript answers{dl::vbNo};
    QTest::keyClick(in.VelButton3, Qt::Key_Return);
    EXPECT_EQ(chosen, 1);  // the file dialog did not open again
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().title, QStringLiteral("주소록 가져오기"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM TContactTable"), 1);
}


// The linked actions follow two rules: the list leaves some out, while its caption counts every
// one of the contact.
TEST_F(ContactsWidgetTest, LinkedActionCaptionCountsTheActionsLeftOutOfTheList)
{
    const qint32 kim = addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    const qint32 lee = addContact(QStringLiteral("이영희"), QString(), QStringLiteral("영희"));
    const qint32 held = addProject(QStringLiteral("보류"), QStringLiteral("보류중"));
    addAction(QStringLiteral("열린 보류"), kim, QStringLiteral("2024-02-01"), 0, held);
    addAction(QStringLiteral("끝난 보류"), kim, QStringLiteral("2024-02-02"), 1, held);
    // Of kim's three actions, the open one of the held project and this private one are not
    // listed. One row is left under a caption of 3, and the finished action of the same held
    // project is that row.
    addAction(QStringLiteral("비밀"), kim, QStringLiteral("2024-03-01"), 0, 0, 1);
    addAction(QStringLiteral("영희 일"), lee, QStringLiteral("2024-03-02"));
    dl::PrivateView = 3;
    frmCont view;
    view.resize(1000, 600);
    view.show();
    ASSERT_EQ(view.lblLook->text(), QStringLiteral("철수"));
    // The open action of a held project and the hidden private one are left
    // out, but the caption counts every action linked to the contact.
    ASSERT_EQ(column(view.lvContH, 0), QStringList({" 끝난 보류"}));
    EXPECT_EQ(view.lvContH->topLevelItem(0)->text(1), QStringLiteral("2024-02-02"));
    EXPECT_FALSE(view.lvContH->topLevelItem(0)->icon(3).isNull());  // of a project
    EXPECT_EQ(view.lblContH->text(), QStringLiteral(" 연락처 관련기록 ( 3 )"));

    // A click on another contact shows its own actions.
    QTest::mouseClick(view.lvList->viewport(), Qt::LeftButton, {},
                      view.lvList->visualItemRect(view.lvList->topLevelItem(1)).center());
    EXPECT_EQ(view.lblLook->text(), QStringLiteral("영희"));
    ASSERT_EQ(column(view.lvContH, 0), QStringList({" 영희 일"}));
    EXPECT_TRUE(view.lvContH->topLevelItem(0)->icon(3).isNull());
    EXPECT_EQ(view.lblContH->text(), QStringLiteral(" 연락처 관련기록 ( 1 )"));
}

TEST_F(ContactsWidgetTest, NewContactTakesTheViewsCategoryOnlyWhileTheViewIsInFront)
{
    dl::RegisterContactsViews();
    frmCont view;
    view.show();
    view.cmbCat->setCurrentText(QStringLiteral("친구"));
    emit view.cmbCat->activated(view.cmbCat->currentIndex());
    struct Case {
        int curView;
        const char* category;
    };
    // The filter stays on 친구 throughout and CurView alone differs, so it is what decides the
    // starting category.
    const Case cases[] = {{dl::kViewHome, "범주없음"}, {dl::kViewContact, "친구"}};
    for (const Case& c : cases) {
        dl::CurView = c.curView;
        QString startCat;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* pop = qobject_cast<frmContPop*>(dlg);
            ASSERT_TRUE(pop);
            startCat = pop->cmbCat->currentText();
            // Closed without saving, so the second pass begins with the same data.
            pop->reject();
        });
        ASSERT_TRUE(dl::RunCommand("mnuEdit_New_Cont"));  // the main window's New menu (Ctrl+T)
        EXPECT_EQ(startCat, QString::fromUtf8(c.category)) << c.curView;
    }
}

// Four ways of confirming the third row must hand back the same record. The third is used because
// the first could also be right by default.
TEST_F(ContactsWidgetTest, PickerHandsBackTheRowTheUserChose)
{
    addContact(QStringLiteral("가"), QString(), QStringLiteral("가나"));
    addContact(QStringLiteral("다"), QString(), QStringLiteral("다라"));
    // The blank at the end of the display name must be gone from the caption that is handed back.
    const qint32 third = addContact(QStringLiteral("마"), QString(), QStringLiteral("마바 "));
    struct Case {
        const char* how;
        std::function<void(frmFindPrjCont*)> choose;
    };
    const Case cases[] = {
        {"double-click",
         [](frmFindPrjCont* p) {
             QTest::mouseDClick(p->lvList->viewport(), Qt::LeftButton, {},
                                p->lvList->visualItemRect(p->lvList->topLevelItem(2)).center());
         }},
        {"Enter in the list", [](frmFindPrjCont* p) { QTest::keyClick(p->lvList, Qt::Key_Return); }},
        {"입력(&S)", [](frmFindPrjCont* p) { click(p->VelButton1[2]); }},
        {"Alt+S", [](frmFindPrjCont* p) { QTest::keyClick(p->lvList, Qt::Key_S, Qt::AltModifier); }},
    };
    for (const Case& c : cases) {
        // Declared anew for each way, so a result of the pass before cannot stand in for one that
        // is missing.
        std::optional<PickChoice> handed;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* picker = qobject_cast<frmFindPrjCont*>(dlg);
            ASSERT_TRUE(picker);
            ASSERT_EQ(picker->lvList->topLevelItemCount(), 3);
            QTest::mouseClick(picker->lvList->viewport(), Qt::LeftButton, {},
                              picker->lvList->visualItemRect(picker->lvList->topLevelItem(2)).center());
            c.choose(picker);
        });
        OpenPicker("CONT", [&](const PickChoice& choice) { handed = choice; });
        ASSERT_TRUE(handed) << c.how;
        EXPECT_EQ(handed->number, third) << c.how;
        EXPECT_EQ(handed->caption, QStringLiteral("마바")) << c.how;
    }
}

// Blanks are treated differently by field: name and company are stored as typed, while the display
// name and the mail address are trimmed. The second half checks that the private tick can be taken
// off again.
TEST_F(ContactsWidgetTest, EditingWindowStoresTextsAsTypedAndTheTicksAsSet)
{
    dl::PopMode = 0;
    auto pop = std::make_unique<frmContPop>();
    pop->Load();
    pop->show();
    EXPECT_EQ(pop->focusWidget(), pop->vtxtName);  // the window opens in the name box
    pop->vtxtName->setText(QStringLiteral("  홍길동 "));
    leave(pop->vtxtName);
    pop->vtxtComp->setText(QStringLiteral(" 한빛 "));
    // Leaving this box builds the joined names. The company " 한빛 " with its own blanks, followed
    // by the closing " )", gives "홍길동 ( 한빛  )" with two blanks before the bracket.
    leave(pop->vtxtComp);
    // The joined forms: the leading part without its blanks, the part in
    // brackets as typed.
    EXPECT_EQ(entries(pop->cmbLook),
              QStringList({"한빛", "홍길동", "홍길동 ( 한빛  )", "한빛 (  홍길동  )"}));
    // Of the four choices the name, without its blanks, is the one filled in.
    EXPECT_EQ(pop->cmbLook->currentText(), QStringLiteral("홍길동"));
    pop->cmbLook->setEditText(QStringLiteral("  길동  "));
    QUrl opened;
    dl::SetUrlOpener([&](const QUrl& u) { opened = u; });
    pop->vtxtMail->setText(QStringLiteral(" hong@example.com "));
    click(pop->VelButton3);
    dl::SetUrlOpener({});
    EXPECT_EQ(opened.toString(), QStringLiteral("mailto:hong@example.com"));
    click(pop->vchkPrivate);
    click(pop->vbtn[0]);
    ASSERT_EQ(pop->result(), QDialog::Accepted);
    auto saved = LoadContact(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ContName, QStringLiteral("  홍길동 "));
    EXPECT_EQ(saved->ContCompany, QStringLiteral(" 한빛 "));
    EXPECT_EQ(saved->ContLook, QStringLiteral("길동"));
    EXPECT_EQ(saved->ContPrivateChk, 1);

    // Opened again, the private tick shows; cleared, the contact is public.
    dl::PopMode = 1;
    // A second window on the stored record, so the tick it shows comes from the database and not
    // from the first window.
    pop = std::make_unique<frmContPop>();
    pop->IngContID = 1;
    pop->Load();
    pop->show();
    EXPECT_TRUE(ControlValue(pop->vchkPrivate));
    click(pop->vchkPrivate);
    click(pop->vbtn[0]);
    saved = LoadContact(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ContPrivateChk, 0);
    // Saving again without touching the name keeps its blanks.
    EXPECT_EQ(saved->ContName, QStringLiteral("  홍길동 "));
}

// The date decides about the ticks, not the title: the first anniversary has a title only, the
// second a date with both flags set.
TEST_F(ContactsWidgetTest, EditingWindowShowsEachAnniversarysOwnTicksAndDropsThemWithTheDate)
{
    ContactRecord c;
    c.ContName = QStringLiteral("김철수");
    c.ContLook = QStringLiteral("철수");
    c.ContSday1Title = QStringLiteral("생일");  // no date, no flags
    c.ContSday2Title = QStringLiteral("결혼");
    c.ContSday2 = QStringLiteral("2010-10-10");
    c.ContSday2m = 1;
    c.ContSday2t = 1;
    const qint32 kim = SaveContact(c, kNoCat);
    dl::PopMode = 1;
    frmContPop pop;
    pop.IngContID = kim;
    pop.Load();
    pop.show();
    EXPECT_FALSE(ControlEnabled(pop.vchkM1));
    EXPECT_FALSE(ControlEnabled(pop.vchkT1));
    EXPECT_TRUE(ControlEnabled(pop.vchkM2));
    EXPECT_TRUE(ControlEnabled(pop.vchkT2));
    EXPECT_TRUE(ControlValue(pop.vchkM2));
    EXPECT_TRUE(ControlValue(pop.vchkT2));

    // The date taken away: the ticks it had are not stored.
    pop.vtxtSDate2->setFocus();
    pop.vtxtSDate2->selectAll();
    // One key removes the whole selected date, and the ticks are disabled at once, before the box
    // is left.
    QTest::keyClick(pop.vtxtSDate2, Qt::Key_Backspace);
    EXPECT_FALSE(ControlEnabled(pop.vchkM2));
    leave(pop.vtxtSDate2);
    click(pop.vbtn[0]);
    const auto saved = LoadContact(kim);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ContSday2, QString());
    // Both flags were 1 in the record; without a date they are stored as 0, while the title stays.
    EXPECT_EQ(saved->ContSday2m, 0);
    EXPECT_EQ(saved->ContSday2t, 0);
    EXPECT_EQ(saved->ContSday2Title, QStringLiteral("결혼"));
}

TEST_F(ContactsWidgetTest, RefusedSavesTellWhatIsMissingAndGiveItsBoxTheFocus)
{
    struct Case {
        const char* name;
        const char* company;
        const char* look;
        const char* message;
        std::function<QWidget*(frmContPop&)> box;
    };
    // Blanks count as nothing: a company of two blanks does not replace the missing name, and
    // three blanks are no display name.
    const Case cases[] = {
        {"", "  ", "철수", "이름이나 상호를 입력하세요.", [](frmContPop& p) -> QWidget* { return p.vtxtName; }},
        {"김철수", "", "   ", "표시이름을 입력하세요.", [](frmContPop& p) -> QWidget* { return p.cmbLook; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        dl::PopMode = 0;
        frmContPop pop;
        pop.Load();
        pop.show();
        pop.vtxtName->setText(QString::fromUtf8(c.name));
        pop.vtxtComp->setText(QString::fromUtf8(c.company));
        pop.cmbLook->setEditText(QString::fromUtf8(c.look));
        // The window opens with the focus in the name box, so it is moved away first. Otherwise
        // the first case would pass even if the refusal did not move the focus.
        pop.txtMemo->setFocus();
        dl::MsgBoxScript boxes;
        click(pop.vbtn[0]);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.message));
        // The display name is an editable combo box whose inner line edit holds the focus, so a
        // comparison with the box itself would not be enough.
        EXPECT_TRUE(focusIn(&pop, c.box(pop)));
        EXPECT_NE(pop.result(), QDialog::Accepted);
        EXPECT_EQ(count("SELECT COUNT(*) FROM TContactTable"), 0);
    }
}

// Alt+A empties the open window for another contact. The next save must add a record and not write
// over the one that was shown.
TEST_F(ContactsWidgetTest, NewButtonTurnsTheWindowToANewContact)
{
    const qint32 kim = addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    dl::PopMode = 1;
    frmContPop pop;
    pop.IngContID = kim;
    pop.Load();
    pop.show();
    ASSERT_TRUE(ControlEnabled(pop.vbtn[3]));
    QTest::keyClick(pop.vtxtName, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(pop.vtxtName->text(), QString());
    EXPECT_FALSE(ControlEnabled(pop.vbtn[3]));
    {
        dl::MsgBoxScript boxes;
        // The shortcut follows the disabled button: with no stored contact there is nothing to
        // delete and no question.
        QTest::keyClick(pop.vtxtName, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(boxes.count(), 0);
    }
    pop.vtxtName->setText(QStringLiteral("박민수"));
    pop.cmbLook->setEditText(QStringLiteral("민수"));
    click(pop.vbtn[0]);
    // Two records, and kim's name as before: the window has let go of the number it was opened
    // with.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TContactTable"), 2);
    EXPECT_EQ(LoadContact(kim)->ContName, QStringLiteral("김철수"));
}

TEST_F(ContactsWidgetTest, ViewOpensWithTheCategoryAndSortOrderOfTheLastExit)
{
    // The category is stored by its number and the sort order by its text.
    dl::WriteINI("CMBSET", "CCat", QString::number(friends));
    dl::WriteINI("CMBSET", "CSort", kSortCompanyName);
    frmCont view;
    EXPECT_EQ(view.cmbCat->currentText(), QStringLiteral("친구"));
    EXPECT_EQ(view.cmbSort->currentText(), kSortCompanyName);
    // Only the sort order is changed, yet both settings are written on saving; the category has to
    // come out as it went in.
    choose(view.cmbSort, kSortLook);
    dl::SaveComboSettings();
    EXPECT_EQ(dl::ReadINI("CMBSET", "CSort", QString()), kSortLook);
    EXPECT_EQ(dl::ReadCmbSetCategory("CCat"), QStringLiteral("친구"));
}

TEST_F(ContactsWidgetTest, CategoryBoxesListTheCategoriesInNameOrder)
{
    // 친구 was added before 거래처.
    frmCont view;
    dl::PopMode = 0;
    frmContPop pop;
    pop.Load();
    frmContIO_Out out;
    for (const QComboBox* box : {view.cmbCat, pop.cmbCat, out.cmbCat}) {
        const QStringList e = entries(box);
        SCOPED_TRACE(e.join(",").toStdString());
        EXPECT_LT(e.indexOf("거래처"), e.indexOf("친구"));
        // indexOf() gives -1 for a missing entry, which would also be smaller than the place of
        // 친구; this check rules that out.
        EXPECT_GE(e.indexOf("거래처"), 0);
        EXPECT_EQ(e.count(kNoCat), 1);
    }
}

// The detail pane shows the contact the list holds as selected after each
// way the list changes: arrow key, category, sort, filter, cancel, delete.
TEST_F(ContactsWidgetTest, TheDetailFollowsTheSelectedContactThroughEveryChangeOfTheList)
{
    // Names and companies sort differently. By name the order is 철수, 민수, 영희; by company it is 민수
    // (가나), 영희 (다라), 철수 (하나).
    addContact(QStringLiteral("김철수"), QStringLiteral("하나"), QStringLiteral("철수"), friends);
    addContact(QStringLiteral("박민수"), QStringLiteral("가나"), QStringLiteral("민수"), work);
    addContact(QStringLiteral("이영희"), QStringLiteral("다라"), QStringLiteral("영희"), friends);
    frmCont view;
    view.resize(1000, 600);
    view.show();
    // Compares three things: the selected row, the heading of the detail pane and the name its
    // text begins with. A list without a current row fails first.
    const auto shows = [&](const char* look) {
        ASSERT_TRUE(view.lvList->currentItem());
        EXPECT_EQ(view.lvList->currentItem()->text(2), QString::fromUtf8(look));
        EXPECT_EQ(view.lblLook->text(), QString::fromUtf8(look));
        EXPECT_TRUE(view.txtContD->toPlainText().startsWith(QStringLiteral("이름:\t") +
                                                             view.lvList->currentItem()->text(0)));
    };
    shows("철수");
    clickRowAt(view.lvList, 0);
    QTest::keyClick(view.lvList, Qt::Key_Down);
    {
        // The checks sit in one lambda, so a failure would point to the same place for every step;
        // the trace adds which step it was.
        SCOPED_TRACE("Down");
        shows("민수");
    }
    choose(view.cmbCat, QStringLiteral("친구"));
    {
        SCOPED_TRACE("category");
        shows("철수");
    }
    // Of the two contacts in 친구, 영희 (다라) sorts before 철수 (하나) by company, so the first row changes
    // and the detail must change with it.
    choose(view.cmbSort, kSortCompanyName);
    {
        SCOPED_TRACE("sort");
        shows("영희");
    }
    // With all contacts back, 민수 (가나) leads the order by company, which is still in force.
    choose(view.cmbCat, kAll);
    {
        SCOPED_TRACE("all");
        shows("민수");
    }
    commitText(view.txtSearch, QStringLiteral("철수"));
    click(view.vbtnFilter);
    {
        SCOPED_TRACE("filter");
        shows("철수");
    }
    click(view.VelButton5);
    {
        SCOPED_TRACE("cancel");
        EXPECT_EQ(view.lvList->topLevelItemCount(), 3);
        shows("민수");
    }
    clickRowAt(view.lvList, 1);
    ASSERT_EQ(view.lblLook->text(), QStringLiteral("영희"));
    dl::MsgBoxScript answers{dl::vbYes};
    click(view.VelButton3);
    {
        SCOPED_TRACE("delete");
        EXPECT_EQ(view.lblTitle->text(), QStringLiteral(" Contact List ( 2 )"));
        // Which row is selected after a delete is left open here; the detail only has to agree
        // with it. With no row selected, the ASSERT in the lambda fails.
        shows(view.lvList->currentItem() ? view.lvList->currentItem()->text(2).toUtf8().constData() : "");
        EXPECT_NE(view.lblLook->text(), QStringLiteral("영희"));
    }
}

// After an edit, a new contact or a delete, the rebuilt list selects the
// contact the user worked on, wherever it now sorts; a click alone does not
// change that.
TEST_F(ContactsWidgetTest, ARebuiltListSelectsTheContactLastOpenedAddedOrDeleted)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    addContact(QStringLiteral("박민수"), QString(), QStringLiteral("민수"));
    const qint32 lee = addContact(QStringLiteral("이영희"), QString(), QStringLiteral("영희"));
    frmCont view;
    view.resize(1000, 600);
    view.show();
    dl::CurView = dl::kViewContact;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<frmContPop*>(dlg);
        ASSERT_TRUE(pop);
        // Only the name changes and the display name stays 영희. By name the row moves from third to
        // second place, so selecting the old position would pick the wrong contact.
        pop->vtxtName->setText(QStringLiteral("나영희"));
        click(pop->vbtn[0]);
    });
    const QPoint at = view.lvList->visualItemRect(view.lvList->topLevelItem(2)).center();
    QTest::mouseClick(view.lvList->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.lvList->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(column(view.lvList, 0), QStringList({"김철수", "나영희", "박민수"}));
    EXPECT_EQ(dl::KeyNumber(dl::RowKey(view.lvList->currentItem())), lee);
    EXPECT_TRUE(view.txtContD->toPlainText().startsWith(QStringLiteral("이름:\t나영희")));

    // The click selects 김철수, but the rebuild that follows goes back to lee, the contact last
    // opened.
    clickRowAt(view.lvList, 0);
    choose(view.cmbSort, kSortLook);
    ASSERT_EQ(column(view.lvList, 2), QStringList({"민수", "영희", "철수"}));
    EXPECT_EQ(dl::KeyNumber(dl::RowKey(view.lvList->currentItem())), lee);

    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<frmContPop*>(dlg);
        ASSERT_TRUE(pop);
        pop->vtxtName->setText(QStringLiteral("황보석"));
        // Sorts between 민수 and 영희, so the new row is neither the first nor the last, and selecting
        // it cannot be a coincidence.
        pop->cmbLook->setEditText(QStringLiteral("보석"));
        click(pop->vbtn[0]);
    });
    click(view.VelButton1);
    ASSERT_EQ(column(view.lvList, 2), QStringList({"민수", "보석", "영희", "철수"}));
    EXPECT_EQ(view.lvList->currentItem()->text(2), QStringLiteral("보석"));

    // Deleted in its window: the row leaves the list.
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        auto* pop = qobject_cast<frmContPop*>(dlg);
        ASSERT_TRUE(pop);
        // The question comes up while the editing window is still open, so its answer is prepared
        // inside the callback.
        dl::MsgBoxScript answers{dl::vbYes};
        click(pop->vbtn[3]);
    });
    click(view.VelButton2);
    EXPECT_EQ(column(view.lvList, 2), QStringList({"민수", "영희", "철수"}));
    // The deleted contact cannot be selected again; some other row must be, and the detail has to
    // follow it.
    ASSERT_TRUE(view.lvList->currentItem());
    EXPECT_EQ(view.lblLook->text(), view.lvList->currentItem()->text(2));
}

TEST_F(ContactsWidgetTest, KeysOfTheContactListOpenAndDeleteTheSelectedContact)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    addContact(QStringLiteral("박민수"), QString(), QStringLiteral("민수"));
    frmCont view;
    view.resize(1000, 600);
    view.show();
    // The second row, so a key that opened the first contact regardless of the selection would be
    // noticed.
    clickRowAt(view.lvList, 1);
    struct Open {
        const char* how;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    for (const Open& o : {Open{"Enter", Qt::Key_Return, Qt::NoModifier}, Open{"Alt+C", Qt::Key_C, Qt::AltModifier}}) {
        QString shown;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* pop = qobject_cast<frmContPop*>(dlg);
            ASSERT_TRUE(pop);
            shown = pop->vtxtName->text();
            pop->reject();
        });
        QTest::keyClick(view.lvList, o.key, o.mods);
        EXPECT_EQ(shown, QStringLiteral("박민수")) << o.how;
        EXPECT_EQ(dl::Windows::PendingModalAnswers(), 0) << o.how;
        // If a key opened no window, its callback would still be queued with a reference to
        // `shown`, which ends with this pass.
        dl::Windows::ClearModalAnswers();
    }
    {
        dl::MsgBoxScript answers{dl::vbNo};
        QTest::keyClick(view.lvList, Qt::Key_D, Qt::AltModifier);
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.last().text, QStringLiteral("해당 항목을 삭제하시겠습니까 "));
    }
    // The focus starts elsewhere, so finding it in the list at the end shows that the delete put
    // it there. The key itself is sent straight to the list.
    view.txtSearch->setFocus();
    {
        dl::MsgBoxScript answers{dl::vbYes};
        QTest::keyClick(view.lvList, Qt::Key_Delete);
        ASSERT_EQ(answers.count(), 1);
    }
    EXPECT_EQ(column(view.lvList, 2), QStringList({"철수"}));
    EXPECT_EQ(view.focusWidget(), view.lvList);
}

// Adding is offered even without a row, editing and deleting need one, and mail needs a row with
// an address.
TEST_F(ContactsWidgetTest, ContactMenuOffersWhatFitsTheRow)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"), friends, 0, QString(),
               QStringLiteral("kim@example.com"));
    // An address of blanks only counts as none.
    addContact(QStringLiteral("박민수"), QString(), QStringLiteral("민수"), friends, 0, QString(), QStringLiteral("  "));
    frmCont view;
    view.resize(1000, 600);
    view.show();
    struct Case {
        const char* category;
        int row;  // -1: below the rows
        bool edit, mail;
    };
    // No contact is in 거래처, so the list is empty and the point used for row -1 lies on no row.
    const Case cases[] = {{"친구", 0, true, true}, {"친구", 1, true, false}, {"거래처", -1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        choose(view.cmbCat, QString::fromUtf8(c.category));
        const QPoint at = c.row < 0 ? QPoint(10, 10)
                                    : view.lvList->visualItemRect(view.lvList->topLevelItem(c.row)).center();
        // Sends the signal itself instead of a mouse event. The entries keep their state after the
        // menu is closed, so they are checked afterwards.
        emit view.lvList->customContextMenuRequested(at);
        view.mnuContPop->close();
        if (c.row >= 0) {  // the detail shows the row under the pointer
            EXPECT_EQ(view.lblLook->text(), view.lvList->topLevelItem(c.row)->text(2));
        }
        EXPECT_TRUE(view.mnuCont_Add->isEnabled());
        EXPECT_EQ(view.mnuCont_Edit->isEnabled(), c.edit);
        EXPECT_EQ(view.mnuCont_Del->isEnabled(), c.edit);
        EXPECT_EQ(view.mnuCont_Mail->isEnabled(), c.mail);
    }
}

TEST_F(ContactsWidgetTest, PickerLeavesOutPrivateRecordsWhileHidden)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    addContact(QStringLiteral("박비밀"), QString(), QStringLiteral("비밀 친구"), 20, 1);
    addProject(QStringLiteral("이사"), QStringLiteral("진행중"));
    addProject(QStringLiteral("비밀 계획"), QStringLiteral("진행중"), 1);
    struct Case {
        int privateView;
        const char* mode;
        QStringList rows;
    };
    // The setting applies to contacts and projects alike, and the private record sorts first in
    // both lists, so leaving it out also changes the first row.
    const Case cases[] = {
        {1, "CONT", {"비밀 친구", "철수"}},
        {3, "CONT", {"철수"}},
        {1, "PRJ", {"비밀 계획", "이사"}},
        {3, "PRJ", {"이사"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.privateView));
        dl::PrivateView = c.privateView;
        QStringList rows;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            auto* picker = qobject_cast<frmFindPrjCont*>(dlg);
            ASSERT_TRUE(picker);
            rows = column(picker->lvList, 0);
            // The label counts the rows shown, so it does not give away that a private record
            // exists.
            EXPECT_EQ(picker->lblNo->text(), QStringLiteral("총 %1 항목").arg(rows.size()));
            picker->reject();
        });
        OpenPicker(QString::fromLatin1(c.mode));
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(ContactsWidgetTest, ExportListsByNameAndLeavesOutHiddenPrivateContacts)
{
    // Added out of name order, so a list in the order of the records would be noticed.
    addContact(QStringLiteral("이영희"), QString(), QStringLiteral("영희"));
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    addContact(QStringLiteral("박비밀"), QString(), QStringLiteral("비밀"), 20, 1);
    struct Case {
        int privateView;
        QStringList names;
        const char* label;
    };
    const Case cases[] = {
        {1, {"김철수", "박비밀", "이영희"}, "총 3 항목"},
        {3, {"김철수", "이영희"}, "총 2 항목"},
    };
    for (const Case& c : cases) {
        dl::PrivateView = c.privateView;
        const QString path = dir.file(QStringLiteral("out%1.csv").arg(c.privateView));
        SetFileChooser([&](const FileRequest&, QWidget*) { return path; });
        frmContIO_Out out;
        EXPECT_EQ(column(out.lvList, 0), c.names) << c.privateView;
        EXPECT_EQ(out.Label2->text(), QString::fromUtf8(c.label));
        dl::MsgBoxScript boxes;
        click(out.vbtn[0]);
        EXPECT_EQ(out.result(), QDialog::Accepted);  // closed once written
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Bytes that do not decode become an empty text, which then fails the count of lines.
        const QString text = DecodeCodePage(f.readAll()).value_or(QString());
        // One line for each contact and one for the header: three names give four line ends.
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), c.names.size() + 1);
        EXPECT_LT(text.indexOf(c.names.first()), text.indexOf(c.names.last()));
        EXPECT_EQ(text.contains(QStringLiteral("박비밀")), c.privateView == 1);
    }
}

TEST_F(ContactsWidgetTest, ExportToAFileThatCannotBeOpenedSaysSoAndStaysOpen)
{
    addContact(QStringLiteral("김철수"), QString(), QStringLiteral("철수"));
    // Opening a file for writing creates the file but not a missing folder, so the open fails.
    const QString path = dir.file("no-such-folder/contacts.csv");
    SetFileChooser([&](const FileRequest&, QWidget*) { return path; });
    frmContIO_Out out;
    dl::MsgBoxScript boxes;
    click(out.vbtn[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("파일을 열 수 없습니다. 열려있는 파일을 닫고 다시 시도하세요."));
    EXPECT_NE(out.result(), QDialog::Accepted);
}

// The import asks a different question for each option, and a No leaves the contacts alone. The
// same window serves all cases, because a refusal neither closes it nor drops its rows.
TEST_F(ContactsWidgetTest, ImportAsksTheQuestionOfTheOptionChosenAndNothingWithoutRows)
{
    frmContIO_In in;
    {
        dl::MsgBoxScript boxes;
        click(in.vbtn[0]);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("가져올 항목이 없습니다."));
        EXPECT_EQ(boxes.last().title, QStringLiteral("주소록 가져오기"));
        // Without rows there is nothing to decide, so the box has an OK button and no question.
        EXPECT_EQ(boxes.last().buttons(), dl::vbOKOnly);
    }
    QStringList row = ExchangeHeader();
    for (QString& v : row)
        v.clear();
    row[0] = QStringLiteral("김철수");
    ASSERT_NO_FATAL_FAILURE(chooseCsv("one.csv", CsvLine(ExchangeHeader()) + "\r\n" + CsvLine(row) + "\r\n"));
    click(in.VelButton3);
    ASSERT_EQ(in.lvList->topLevelItemCount(), 1);
    struct Case {
        int option;
        QString question;
        int icon;
    };
    // The overwriting option is the one that deletes existing data, so its question says so and
    // carries another icon than the plain one.
    const Case cases[] = {
        {1, QStringLiteral("리스트상의 주소록 목록을 가져옵니다. 계속하시겠습니까?"), dl::vbQuestion},
        {0,
         QStringLiteral("덮어쓰기를 할 경우, 기존 주소록 데이터는 모두 삭제후, 업데이트 됩니다.\r\n"
                        "또한 기존의 연락처가 연계된 다음행동항목들의 연락처 링크정보도 모두 삭제됩니다.\r\n"
                        "계속하시겠습니까?"),
         dl::vbInformation},
    };
    for (const Case& c : cases) {
        in.Option1[c.option]->setChecked(true);
        dl::MsgBoxScript answers{dl::vbNo};
        click(in.vbtn[0]);
        ASSERT_EQ(answers.count(), 1);
        EXPECT_EQ(answers.last().text, c.question);
        EXPECT_EQ(answers.last().icon(), c.icon);
        // The loaded row has not been stored after the No.
        EXPECT_EQ(count("SELECT COUNT(*) FROM TContactTable"), 0);
    }
}

// Loads one file, then picks another that does not exist. The rows of the first must still be
// there, so the list may not be emptied before the new file is open.
TEST_F(ContactsWidgetTest, ImportKeepsItsRowsWhenTheNextFileCannotBeOpened)
{
    QStringList row = ExchangeHeader();
    for (QString& v : row)
        v.clear();
    row[0] = QStringLiteral("김철수");
    ASSERT_NO_FATAL_FAILURE(chooseCsv("one.csv", CsvLine(ExchangeHeader()) + "\r\n" + CsvLine(row) + "\r\n"));
    frmContIO_In in;
    click(in.VelButton3);
    ASSERT_EQ(in.lvList->topLevelItemCount(), 1);
    // Keeps a copy of the request, so the title and the direction of the dialog can be checked
    // after the click.
    FileRequest asked;
    SetFileChooser([&](const FileRequest& req, QWidget*) {
        asked = req;
        return dir.file("gone.csv");
    });
    dl::MsgBoxScript boxes;
    click(in.VelButton3);
    EXPECT_EQ(asked.title, QStringLiteral("CSV 파일 열기"));
    EXPECT_FALSE(asked.save);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("파일을 열 수 없습니다.\r\n열려있는 파일을 닫고 다시 시도해주세요."));
    EXPECT_EQ(column(in.lvList, 0), QStringList({"김철수"}));
    EXPECT_EQ(in.lblCount->text(), QStringLiteral("총 1 항목"));
}

} // namespace
