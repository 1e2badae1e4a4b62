// The loaded-windows collection and its test seam.

#include "Startup.h"
#include "Windows.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A small modal window with a text box and an OK button.
class AskDialog : public QDialog {
public:
    explicit AskDialog(const QString& name, QWidget* parent = nullptr) : QDialog(parent)
    {
        setObjectName(name);
        auto* l = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        edit->setObjectName("txtTitle");
        ok = new QPushButton("OK", this);
        ok->setObjectName("cmdOK");
        l->addWidget(edit);
        l->addWidget(ok);
        // A click on OK ends the dialog as Accepted, which is the result ShowModal hands back to
        // the test.
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    // Both widgets are children of the dialog and are destroyed with it.
    QLineEdit* edit;
    QPushButton* ok;
};

// Writes its object name to the list when destroyed, so the list shows which windows went and in
// what order. The list is held by reference and must outlive the window; the tests see to this by
// unloading everything before their local list goes out of scope.
class Tracked : public QWidget {
public:
    Tracked(const QString& name, QStringList& log) : log_(log) { setObjectName(name); }
    ~Tracked() override { log_ << objectName(); }

private:
    QStringList& log_;
};

class WindowsTest : public ::testing::Test {
protected:
    // With the guard on, a modal window that has no queued answer is rejected instead of waiting
    // for a user.
    void SetUp() override { dl::Windows::SetModalGuard(true); }
    void TearDown() override
    {
        // The window collection, the queued answers and the modal record are static state, so each
        // test has to leave them empty for the next.
        dl::Windows::UnloadAll();
        dl::Windows::ClearModalAnswers();
        dl::Windows::ResetModalRecord();
    }
};

TEST_F(WindowsTest, AnswerTypesClicksAndReadsTheWindowInFront)
{
    AskDialog dlg("frmAsk");
    QString seenFront;
    bool modalWhileAnswered = false;
    // The answer is only queued here. It runs inside ShowModal below, while the dialog is on the
    // screen, and so it can type and click as a user would.
    dl::Windows::OnNextModal([&](QDialog* d) {
        seenFront = dl::Windows::Front() ? dl::Windows::Front()->objectName() : QString();
        modalWhileAnswered = d->isVisible() && d->isModal() && dl::Windows::IsLoaded(d);
        QTest::keyClicks(d->findChild<QLineEdit*>("txtTitle"), "shopping");
        QTest::mouseClick(d->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    EXPECT_EQ(dl::Windows::ShowModal(dlg), QDialog::Accepted);
    EXPECT_EQ(seenFront, "frmAsk");
    EXPECT_TRUE(modalWhileAnswered);
    EXPECT_EQ(dlg.edit->text(), "shopping");
    EXPECT_EQ(dl::Windows::Front(), nullptr);
    EXPECT_FALSE(dl::Windows::IsLoaded(&dlg));  // loaded only while shown
    EXPECT_EQ(dl::Windows::ModalHistory(), QStringList{"frmAsk"});
    EXPECT_EQ(dl::Windows::UnansweredModals(), 0);
}

TEST_F(WindowsTest, NestedWindowsTakeTheNextAnswers)
{
    AskDialog outer("frmOuter");
    AskDialog inner("frmInner", &outer);
    QStringList order;
    // Answers are taken in the order they were queued: outer takes this one, and the ShowModal
    // call inside it takes the second for inner. The rest of this answer runs only after inner has
    // closed, hence "outer", "inner", "outer again".
    dl::Windows::OnNextModal([&](QDialog* d) {
        order << "outer";
        EXPECT_EQ(dl::Windows::ShowModal(inner), QDialog::Accepted);
        order << "outer again";
        // Once inner has closed, the window that opened it is in front again.
        EXPECT_EQ(dl::Windows::Front(), d);
        d->accept();
    });
    dl::Windows::OnNextModal([&](QDialog* d) {
        order << "inner";
        EXPECT_EQ(dl::Windows::Front(), d);
        d->accept();
    });
    EXPECT_EQ(dl::Windows::ShowModal(outer), QDialog::Accepted);
    EXPECT_EQ(order, (QStringList{"outer", "inner", "outer again"}));
    EXPECT_EQ(dl::Windows::PendingModalAnswers(), 0);
}

TEST_F(WindowsTest, WindowsLeftOpenOrUnansweredAreRejectedAndCounted)
{
    AskDialog dlg("frmAsk");
    // This answer returns without closing the dialog, so ShowModal rejects it and counts it as
    // unanswered, just like the second call, which finds no answer at all. Together they make 2.
    dl::Windows::OnNextModal([](QDialog*) {});
    EXPECT_EQ(dl::Windows::ShowModal(dlg), QDialog::Rejected);
    EXPECT_EQ(dl::Windows::ShowModal(dlg), QDialog::Rejected);  // no answer queued: the guard
    EXPECT_EQ(dl::Windows::UnansweredModals(), 2);
}

TEST_F(WindowsTest, UnloadWalksBackwardsAndKeepsTheFirst)
{
    QStringList destroyed;
    for (const char* name : {"frmMain", "frmA", "frmB", "frmC"})
        dl::Windows::Load(std::make_unique<Tracked>(name, destroyed));
    EXPECT_EQ(dl::Windows::Count(), 4);
    EXPECT_EQ(dl::Windows::Find("frmB")->objectName(), "frmB");

    // Goes from the last loaded window down to the second and leaves index 0 alone: of the four
    // windows frmC, frmB and frmA go, and frmMain stays.
    dl::UnloadAllForms();
    EXPECT_EQ(destroyed, (QStringList{"frmC", "frmB", "frmA"}));
    ASSERT_EQ(dl::Windows::Count(), 1);
    EXPECT_EQ(dl::Windows::At(0)->objectName(), "frmMain");

    // A window destroyed by other means drops out by itself.
    QWidget parent;
    auto* child = new QWidget(&parent);
    // Loaded by plain pointer while it still has a parent widget. Deleting it directly takes the
    // count from 2 back to 1 with no unload call.
    dl::Windows::Load(child);
    EXPECT_EQ(dl::Windows::Count(), 2);
    delete child;
    EXPECT_EQ(dl::Windows::Count(), 1);

    // Unlike UnloadAllForms, this takes the first window too, so frmMain is the last name in the
    // list.
    dl::Windows::UnloadAll();
    EXPECT_EQ(destroyed.last(), "frmMain");
    EXPECT_EQ(dl::Windows::Count(), 0);
}

TEST_F(WindowsTest, UnloadingWhileAModalWindowIsShownClosesItWithoutDestroyingIt)
{
    QStringList destroyed;
    dl::Windows::Load(std::make_unique<Tracked>("frmMain", destroyed));
    dl::Windows::Load(std::make_unique<Tracked>("frmA", destroyed));
    AskDialog dlg("frmAsk");  // its caller owns it, here on the stack
    bool shownWhileUnloading = false;
    dl::Windows::OnNextModal([&](QDialog* d) {
        shownWhileUnloading = d->isVisible();
        // Unloads everything from inside the answer, while ShowModal is still running. The dialog
        // may only be closed here, because destroying an object on the stack would destroy it a
        // second time at the end of the test.
        dl::Windows::UnloadAll();
    });
    EXPECT_EQ(dl::Windows::ShowModal(dlg), QDialog::Rejected);
    EXPECT_TRUE(shownWhileUnloading);
    // The loaded windows are destroyed last to first, and the dialog's closing reaches the caller
    // as Rejected.
    EXPECT_EQ(destroyed, (QStringList{"frmA", "frmMain"}));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dl::Windows::Count(), 0);
    // The seam did not have to close it: the unload did.
    EXPECT_EQ(dl::Windows::UnansweredModals(), 0);
}

} // namespace
