// What the test programs' entries do with a message box, a modal window or a
// waiting menu that no test answers: the running test fails with a message
// naming it, and it is closed at once, so the code that opened it goes on.

#include "MsgBox.h"
#include "Windows.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Runs `step` with the running test's failures caught; returns their messages.
std::vector<std::string> FailuresOf(const std::function<void()>& step)
{
    ::testing::TestPartResultArray caught;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &caught);
        step();
    }
    std::vector<std::string> out;
    for (int i = 0; i < caught.size(); ++i)
        out.push_back(caught.GetTestPartResult(i).message());
    return out;
}

// A modal window with a line of text and an OK button.
class AskDialog : public QDialog {
public:
    AskDialog()
    {
        setObjectName(QStringLiteral("frmAsk"));
        setWindowTitle(QStringLiteral("항목 확인"));
        auto* l = new QVBoxLayout(this);
        l->addWidget(new QLabel(QStringLiteral("저장할까요?"), this));
    }
};

class UnansweredTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        dl::Windows::SetModalGuard(false);
        dl::Windows::ClearModalAnswers();
        dl::Windows::ResetModalRecord();
    }
};

TEST_F(UnansweredTest, AMessageBoxFailsTheTestNamingItAndCountsAsClosed)
{
    int result = 0;
    const auto failures = FailuresOf([&] { result = dl::MsgBox("저장할까요?", dl::vbYesNoCancel, "입력확인"); });
    EXPECT_EQ(result, dl::vbCancel);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], AllOf(HasSubstr("입력확인"), HasSubstr("저장할까요?")));

    // Answered through the seam, a box is no failure.
    dl::MsgBoxScript boxes{dl::vbNo};
    EXPECT_TRUE(FailuresOf([&] { result = dl::MsgBox("저장할까요?", dl::vbYesNo); }).empty());
    EXPECT_EQ(result, dl::vbNo);
}

TEST_F(UnansweredTest, AModalWindowFailsTheTestNamingItAndIsRejectedAtOnce)
{
    AskDialog dlg;
    int result = -1;
    const auto failures = FailuresOf([&] { result = dl::Windows::ShowModal(dlg); });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], AllOf(HasSubstr("frmAsk"), HasSubstr("항목 확인"), HasSubstr("저장할까요?")));
    EXPECT_EQ(dl::Windows::UnansweredModals(), 1);

    // With the guard on the test answers every window with Cancel itself.
    dl::Windows::SetModalGuard(true);
    EXPECT_TRUE(FailuresOf([&] { result = dl::Windows::ShowModal(dlg); }).empty());
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(UnansweredTest, AWindowShownOutsideTheCollectionIsAnsweredOrFailsTheTest)
{
    // A dialog run by its own loop, as the platform's file and colour
    // choosers are: the queued answer takes it.
    AskDialog dlg;
    bool answered = false;
    dl::Windows::OnNextModal([&](QDialog* shown) {
        answered = shown == &dlg && shown->isVisible();
        shown->accept();
    });
    int result = -1;
    EXPECT_TRUE(FailuresOf([&] { result = dlg.exec(); }).empty());
    EXPECT_TRUE(answered);
    EXPECT_EQ(result, QDialog::Accepted);

    // Without one it fails the test and its loop ends.
    const auto failures = FailuresOf([&] { result = dlg.exec(); });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], AllOf(HasSubstr("frmAsk"), HasSubstr("저장할까요?")));
}

TEST_F(UnansweredTest, AMenuWaitingInItsOwnLoopFailsTheTestAndCloses)
{
    QMenu menu;
    QAction* first = menu.addAction(QStringLiteral("다음행동"));
    menu.addAction(QStringLiteral("프로젝트"));
    QAction* picked = first;
    const auto failures = FailuresOf([&] { picked = menu.exec(QPoint(10, 10)); });
    EXPECT_EQ(picked, nullptr);
    EXPECT_FALSE(menu.isVisible());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], AllOf(HasSubstr("다음행동"), HasSubstr("프로젝트")));
}

} // namespace
