// The application-level guard: errors that leave an event handler are
// reported and the program goes on. These tests run under dl::Application.

#include "Application.h"
#include "DlError.h"
#include "LongLines.h"
#include "MsgBox.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace dl;

TEST(ApplicationGuard, ErrorsLeavingHandlersAreReportedAndTheRunGoesOn)
{
    auto* app = dynamic_cast<Application*>(QCoreApplication::instance());
    ASSERT_TRUE(app) << "the tests run under the program's application object";

    QPushButton button("시험");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        ++clicks;
        if (clicks == 1)
            throw DlError(3420, "데이터 파일이 열려 있지 않습니다.", "Dayloom.DataStore");
        if (clicks == 2)
            throw std::out_of_range("cell outside the grid");
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

    MsgBoxScript boxes;
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);  // handled normally
    EXPECT_EQ(clicks, 3);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].text, "3420; 데이터 파일이 열려 있지 않습니다.");
    EXPECT_EQ(boxes.calls()[1].text, "51; cell outside the grid");
    for (const MsgBoxCall& c : boxes.calls()) {
        EXPECT_EQ(c.title, "Dayloom");
        EXPECT_EQ(c.style, vbOKOnly);
    }

    // A queued call that fails is reported the same way, and the loop runs on.
    bool after = false;
    QTimer::singleShot(0, [] { throw DlError(6, "오버플로", "test"); });
    QTimer::singleShot(0, [&after] { after = true; });
    for (int i = 0; i < 100 && !after; ++i)
        QTest::qWait(10);
    ASSERT_TRUE(after);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, "6; 오버플로");
}

TEST(LongLines, EveryPlainTextBoxWrapsAnywhereOnlyWhileALongRunIsInIt)
{
    const QString run(dl::kLongRun + 1, QChar(u'가'));
    const QString words = QString("짧은 낱말로 된 메모 ").repeated(300);
    // The text is there before the box is first shown, as in an editing window.
    QPlainTextEdit edit;
    edit.setPlainText(words + run + words);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    EXPECT_EQ(edit.wordWrapMode(), QTextOption::WrapAnywhere);

    edit.setPlainText(words);
    EXPECT_EQ(edit.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A run just at the limit is still a word.
    edit.moveCursor(QTextCursor::End);
    edit.insertPlainText(run.left(dl::kLongRun) + "\n");
    EXPECT_EQ(edit.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Typing makes the run one character too long ...
    const QTextBlock runBlock = edit.document()->lastBlock().previous();
    QTextCursor at(runBlock);
    at.movePosition(QTextCursor::EndOfBlock);
    edit.setTextCursor(at);
    edit.insertPlainText("가");
    EXPECT_EQ(edit.wordWrapMode(), QTextOption::WrapAnywhere);
    // ... and a space in it brings word wrapping back.
    at.setPosition(runBlock.position() + runBlock.length() - 500);  // inside the run
    edit.setTextCursor(at);
    edit.insertPlainText(" ");
    EXPECT_EQ(edit.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}
