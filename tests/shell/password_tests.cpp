// The password confirmation window and the private-items switch.

#include "ShellFixture.h"

#include "Icons.h"
#include "OpenRequest.h"
#include "Password.h"
#include "SharedState.h"
#include "Startup.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmMain.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <functional>

namespace {

// Drives the main window by keys, menu and tool bar entries to check when private items are shown
// or hidden and when the password window has to be passed first. start() puts the private flag and
// password into the data file before the program runs, then empties the call and message records.
// A test queues its OnNextModal handler before the step that opens the dialog, since the handler
// does the typing while the dialog is up. The outcome is then read from PrivateView, PassConfirmed
// and DBPass, the recorded view calls and the stored password.
class PrivateItemsTest : public ShellFixture {
protected:
    dl::frmMain* start(int privateChk, const QString& pass)
    {
        copyTemplate();
        // This must come before dl::Main() so that startup finds these values. 1 starts with
        // private items shown and 3 with them hidden. The password is stored exactly as passed, so
        // the test chooses clear text or a digest.
        execOnDataFile("UPDATE DBInfoTable SET PrivateChk = ?1, DBPass = ?2 WHERE DBNo = 1", {privateChk, pass});
        enableAllViews();
        EXPECT_EQ(dl::Main(), dl::StartResult::Running);
        dl::frmMain* main = dl::frmMain::Instance();
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        // Drops what startup recorded, so that a later comparison with kRebuild covers only the
        // step under test.
        views.procCalls.clear();
        boxes->clear();
        return main;
    }

    // Returns a QImage because QPixmap has no equality operator, while images compare by content.
    static QImage panelImage(dl::frmMain* main)
    {
        return main->statusBar()->findChild<QLabel*>("sbrPrivateIcon")->pixmap().toImage();
    }
};

// The views rebuilt, in order, when private items are shown or hidden.
const QStringList kRebuild = {
    "frmProject.SetPrjList", "frmProject.SetPrjDetail", "frmHome.SetPrjList",     "frmHome.SetReview",
    "frmInbox.SetInboxList", "frmInbox.SetInboxDetail", "frmCont.SetContList",    "frmCont.SetContDetail",
    "frmMemo.SetMemoList",   "frmMemo.SetMemoDetail",   "frmReview.SetReviewList", "frmReview.SetReviewDetail",
    "frmSM.SetSMList",       "frmSM.SetSMDetail",
};

TEST_F(PrivateItemsTest, CtrlHHidesAtOnceWithoutAPassword)
{
    dl::frmMain* main = start(1, "tiger");
    QTest::keyClick(main, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(dl::PrivateView, 3);
    // List equality also checks order and length, so a missing, repeated or moved rebuild fails.
    EXPECT_EQ(views.procCalls, kRebuild);
    EXPECT_TRUE(main->MenuEntry("mnuView_PrivateN")->isChecked());
    EXPECT_FALSE(main->MenuEntry("mnuView_PrivateY")->isChecked());
    EXPECT_EQ(main->PrivatePanelText(), "보안항목 숨김");
    EXPECT_EQ(panelImage(main), dl::IconPixmap("icoPrivateOn", 16).toImage());
    EXPECT_TRUE(dl::Windows::ModalHistory().isEmpty());

    // Showing them again and hiding them through the tool bar's lock menu.
    dl::Windows::OnNextModal([](QDialog* dlg) {
        QTest::keyClicks(dlg->findChild<QLineEdit*>("txtPassword"), "tiger");
        QTest::keyClick(dlg->findChild<QLineEdit*>("txtPassword"), Qt::Key_Return);
    });
    // The names run opposite to the effect: drpLock shows the items and so asks for the password,
    // while drpUnlock hides them without asking.
    main->MenuEntry("drpLock")->trigger();
    // An assertion, because the hiding below proves something only if it starts from the shown
    // state.
    ASSERT_EQ(dl::PrivateView, 1);
    views.procCalls.clear();
    main->MenuEntry("drpUnlock")->trigger();
    EXPECT_EQ(dl::PrivateView, 3);
    EXPECT_EQ(views.procCalls, kRebuild);
    EXPECT_EQ(main->PrivatePanelText(), "보안항목 숨김");

    // Hiding again rebuilds nothing and keeps the marks.
    views.procCalls.clear();
    // PrivateView is already 3 here. Triggering a checkable action can flip its mark, so the mark
    // is checked again afterwards.
    main->MenuEntry("mnuView_PrivateN")->trigger();
    EXPECT_TRUE(views.procCalls.isEmpty());
    EXPECT_TRUE(main->MenuEntry("mnuView_PrivateN")->isChecked());
}

TEST_F(PrivateItemsTest, CtrlSShowsAfterTheRightPasswordAndUpgradesAClearOne)
{
    dl::frmMain* main = start(3, "tiger");
    QString prompt;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        EXPECT_EQ(dlg->objectName(), "frmCFMPass");
        prompt = dlg->findChild<QLabel*>("Label2")->text();
        auto* box = dlg->findChild<QLineEdit*>("txtPassword");
        EXPECT_EQ(dlg->focusWidget(), box);
        // The blanks around the word must not count: " tiger  " has to match the stored "tiger".
        QTest::keyClicks(box, " tiger  ");
        QTest::keyClick(box, Qt::Key_Enter);
    });
    QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompt, "보안항목을 나타냅니다.");
    EXPECT_TRUE(dl::PassConfirmed);
    EXPECT_EQ(dl::PrivateView, 1);
    EXPECT_EQ(views.procCalls, kRebuild);
    EXPECT_FALSE(main->MenuEntry("mnuView_PrivateN")->isChecked());
    EXPECT_TRUE(main->MenuEntry("mnuView_PrivateY")->isChecked());
    EXPECT_EQ(main->PrivatePanelText(), "보안항목 보임");
    EXPECT_EQ(panelImage(main), dl::IconPixmap("icoPrivateOff", 16).toImage());
    // The file started with clear text. After the match both the shared value and the stored one
    // must be the same digest.
    EXPECT_TRUE(dl::IsPasswordDigest(dl::DBPass));
    EXPECT_EQ(dl::ReadDBPass(dl::DB()), dl::DBPass);

    // Showing again asks nothing.
    views.procCalls.clear();
    main->MenuEntry("mnuView_PrivateY")->trigger();
    // The single entry is the confirmation from the first showing; a second prompt would add
    // another.
    EXPECT_EQ(dl::Windows::ModalHistory(), QStringList{"frmCFMPass"});
    EXPECT_TRUE(views.procCalls.isEmpty());
    EXPECT_TRUE(main->MenuEntry("mnuView_PrivateY")->isChecked());
}

// The empty password in the clear, confirmed by Enter on the empty box, is a
// match like any other: its digest takes its place.
TEST_F(PrivateItemsTest, AnEmptyClearPasswordConfirmedIsUpgradedToo)
{
    dl::frmMain* main = start(3, "");
    dl::Windows::OnNextModal([](QDialog* dlg) {
        QTest::keyClick(dlg->findChild<QLineEdit*>("txtPassword"), Qt::Key_Enter);
    });
    QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dl::PassConfirmed);
    EXPECT_EQ(dl::PrivateView, 1);
    // Read back from the data file, so the check covers what was saved and not just the value in
    // memory.
    const QString stored = dl::ReadDBPass(dl::DB());
    EXPECT_TRUE(dl::IsPasswordDigest(stored));
    EXPECT_TRUE(dl::CheckPassword("", stored));
    EXPECT_EQ(dl::DBPass, stored);
}

TEST_F(PrivateItemsTest, WrongPasswordKeepsTheWindowAndCancelChangesNothing)
{
    dl::frmMain* main = start(3, dl::MakePasswordDigest("tiger"));
    // One handler plays both attempts, because a wrong password leaves the same dialog open until
    // Cancel.
    dl::Windows::OnNextModal([](QDialog* dlg) {
        auto* box = dlg->findChild<QLineEdit*>("txtPassword");
        QTest::keyClicks(box, "lion");
        QTest::mouseClick(dlg->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible());
        // With the wrong entry selected, the next key typed replaces it.
        EXPECT_EQ(box->selectedText(), "lion");
        EXPECT_EQ(dlg->focusWidget(), box);  // back from the button, to type again
        QTest::mouseClick(dlg->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    main->MenuEntry("drpLock")->trigger();
    EXPECT_EQ(boxes->texts(), QStringList{"암호를 확인하세요."});
    EXPECT_FALSE(dl::PassConfirmed);
    EXPECT_EQ(dl::PrivateView, 3);
    EXPECT_TRUE(views.procCalls.isEmpty());
    EXPECT_TRUE(main->MenuEntry("mnuView_PrivateN")->isChecked());
    EXPECT_FALSE(main->MenuEntry("mnuView_PrivateY")->isChecked());
    EXPECT_EQ(main->PrivatePanelText(), "보안항목 숨김");
}

TEST_F(PrivateItemsTest, ConfirmationAgainstABackupPasswordLeavesTheDataFileAlone)
{
    start(1, "tiger");
    dl::Windows::OnNextModal([](QDialog* dlg) {
        QTest::keyClicks(dlg->findChild<QLineEdit*>("txtPassword"), "old");
        QTest::keyClick(dlg->findChild<QLineEdit*>("txtPassword"), Qt::Key_Return);
    });
    // The password to match is the argument "old", not the user's "tiger". A clear match elsewhere
    // replaces the stored password with a digest, which must not happen here.
    EXPECT_TRUE(dl::ConfirmPassword("old", "복구할 데이터의 암호를 입력하세요."));
    EXPECT_EQ(dl::ReadDBPass(dl::DB()), "tiger");

    dl::Windows::OnNextModal([](QDialog* dlg) { QTest::keyClick(dlg, Qt::Key_Escape); });
    EXPECT_FALSE(dl::ConfirmPassword("old", "x"));
    // The confirmation before this one succeeded, so a cancel must not leave that earlier yes
    // standing.
    EXPECT_FALSE(dl::PassConfirmed);
}

// What other windows run by name: the private-item question on the user's
// password, and the confirmation for the stored form and prompt handed over.
TEST_F(PrivateItemsTest, ThePasswordCommandsAskThroughTheConfirmationWindow)
{
    start(3, dl::MakePasswordDigest("tiger"));
    const auto privateItem = [] { return dl::RunCommand("frmCFMPass_PrivateItem"); };
    const auto handedOver = [] {
        // "lion" differs from the user's "tiger", so the cases show which password is compared:
        // "tiger" passes for the private item and is refused here.
        return dl::RunOpenRequest("frmCFMPass", {{"OriPass", dl::MakePasswordDigest("lion")},
                                                 {"Prompt", "복구할 데이터의 암호를 입력하세요."}});
    };
    struct Case {
        const char* name;
        std::function<bool()> run;
        QStringList typed;  // entries confirmed with Enter, in turn; Esc after them
        const char* prompt;
        bool confirmed;
    };
    const Case cases[] = {
        {"private item, right password", privateItem, {"tiger"}, "보안항목 조회를 위한 암호를 입력하세요.", true},
        {"private item, cancelled", privateItem, {}, "보안항목 조회를 위한 암호를 입력하세요.", false},
        {"handed-over password", handedOver, {" lion "}, "복구할 데이터의 암호를 입력하세요.", true},
        {"handed-over password, the user's own is refused", handedOver, {"tiger"},
         "복구할 데이터의 암호를 입력하세요.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the opposite of the expected result, so the case passes only if the command
        // sets the flag itself.
        dl::PassConfirmed = !c.confirmed;
        boxes->clear();
        QString prompt;
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            EXPECT_EQ(dlg->objectName(), "frmCFMPass");
            prompt = dlg->findChild<QLabel*>("Label2")->text();
            auto* box = dlg->findChild<QLineEdit*>("txtPassword");
            for (const QString& entry : c.typed) {
                box->clear();
                QTest::keyClicks(box, entry);
                QTest::keyClick(box, Qt::Key_Return);
            }
            // A right password has already closed the dialog; Esc is needed only after a refusal
            // or when nothing was typed.
            if (dlg->isVisible())
                QTest::keyClick(dlg, Qt::Key_Escape);
        });
        // True even for the cancelled and refused cases: the answer to the question is in
        // PassConfirmed, not in this result.
        EXPECT_TRUE(c.run());
        EXPECT_EQ(prompt, c.prompt);
        EXPECT_EQ(dl::PassConfirmed, c.confirmed);
        // Only a refused entry brings up a message: the last case expects 1, while the cancelled
        // one typed nothing and expects 0.
        EXPECT_EQ(boxes->texts().size(), !c.typed.isEmpty() && !c.confirmed ? 1 : 0);
        EXPECT_EQ(dl::PrivateView, 3);  // a confirmation opens one item only
    }
}

} // namespace
