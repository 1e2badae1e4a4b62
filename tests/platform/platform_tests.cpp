#include "Clock.h"
#include "DlError.h"
#include "MsgBox.h"
#include "Twips.h"
#include "WinColor.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace dl;

TEST(MsgBoxScript, AnswersInOrderAndRecordsEveryBox)
{
    MsgBoxScript boxes{vbNo, vbYes};
    EXPECT_EQ(MsgBox("첫째", vbYesNo | vbQuestion, "입력확인"), vbNo);
    EXPECT_EQ(MsgBox("둘째", vbYesNo), vbYes);
    // Past the scripted answers the first button closes the box.
    EXPECT_EQ(MsgBox("셋째", vbOKCancel), vbOK);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.calls()[0].text, "첫째");
    EXPECT_EQ(boxes.calls()[0].title, "입력확인");
    EXPECT_EQ(boxes.calls()[0].icon(), vbQuestion);
    EXPECT_EQ(boxes.calls()[0].buttons(), vbYesNo);
    // No title gives the program's title.
    EXPECT_EQ(boxes.calls()[1].title, "Dayloom");
}

TEST(MsgBoxScript, NestedScriptsRestoreTheOuterOne)
{
    MsgBoxScript outer;
    {
        MsgBoxScript inner{vbNo};
        EXPECT_EQ(MsgBox("안", vbYesNo), vbNo);
        EXPECT_EQ(inner.count(), 1);
    }
    MsgBox("밖");
    EXPECT_EQ(outer.texts(), QStringList{"밖"});
}

TEST(ErrorReports, TheTwoFormsShowNumberTextAndTitle)
{
    MsgBoxScript boxes;
    const DlError e(3078, "테이블이 없습니다.", "Dayloom.DataStore");
    ReportError(e);
    ReportErrorStop(e);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].text, "3078; 테이블이 없습니다.");
    EXPECT_EQ(boxes.calls()[0].title, "Dayloom");
    EXPECT_EQ(boxes.calls()[0].icon(), 0);
    EXPECT_EQ(boxes.calls()[1].text, "3078:테이블이 없습니다.");
    EXPECT_EQ(boxes.calls()[1].title, "Dayloom.DataStore");
    EXPECT_EQ(boxes.calls()[1].icon(), vbCritical);
}

TEST(WinColor, NumbersKeepRedInTheLowByte)
{
    struct Case {
        WinColorNo number;
        QColor color;
    } cases[] = {
        {0, QColor(0, 0, 0)},
        {255, QColor(255, 0, 0)},
        {16711680, QColor(0, 0, 255)},
        {12615680, QColor(0, 128, 192)},
        {8421504, QColor(128, 128, 128)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorFromWin(c.number), c.color) << c.number;
        EXPECT_EQ(WinFromColor(c.color), c.number) << c.number;
    }
    EXPECT_EQ(RGBColor(0, 128, 192), 12615680);
}

TEST(WinColor, TopBitNamesASystemColour)
{
    const QPalette pal = QApplication::palette();
    EXPECT_EQ(ColorFromWin(kSystemColorFlag + 15), pal.color(QPalette::Button));
    EXPECT_EQ(ColorFromWin(kSystemColorFlag + 5), pal.color(QPalette::Base));
    EXPECT_EQ(ColorFromWin(kSystemColorFlag + 24), pal.color(QPalette::ToolTipBase));
    // An index above 255 counts as 0.
    EXPECT_EQ(ColorFromWin(kSystemColorFlag + 300), ColorFromWin(kSystemColorFlag + 0));
}

TEST(Twips, FifteenTwipsAPixel)
{
    EXPECT_EQ(TwipsToPixels(1500), 100);
    EXPECT_EQ(TwipsToPixels(12000), 800);
    EXPECT_EQ(TwipsToPixels(14), 0);
    EXPECT_EQ(PixelsToTwips(600), 9000);
}

TEST(Clock, TestsCanFixToday)
{
    SetClockForTests(QDateTime(QDate(2024, 2, 29), QTime(23, 59)));
    EXPECT_EQ(Today(), QDate(2024, 2, 29));
    EXPECT_EQ(Now().time(), QTime(23, 59));
    SetClockForTests(QDateTime());
    EXPECT_EQ(Today(), QDate::currentDate());
}

#include "Icons.h"

TEST(Icons, KnownKeysGiveAPictureAndUnknownOnesNothing)
{
    EXPECT_TRUE(HasIcon("icoNew"));
    const QImage img = IconPixmap("icoNew", 16).toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(16, 16));
    EXPECT_FALSE(HasIcon("noSuchIcon"));
    EXPECT_TRUE(Icon("noSuchIcon").isNull());
}

#include "KeyPreview.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

void press(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(KeyPreview, TheWindowSeesKeysBeforeItsControlsAlsoThoseMadeLater)
{
    QWidget window;
    auto* early = new QLineEdit(&window);
    QStringList seen;
    dl::SetKeyPreview(&window, [&seen](QKeyEvent* e) {
        seen << e->text();
        return e->key() == Qt::Key_Return;  // the window's own key
    });
    auto* later = new QLineEdit(new QWidget(&window));
    int returns = 0;
    for (QLineEdit* box : {early, later})
        QObject::connect(box, &QLineEdit::returnPressed, [&returns] { ++returns; });

    press(early, Qt::Key_Return, "\r");
    press(later, Qt::Key_Return, "\r");
    EXPECT_EQ(returns, 0);
    press(later, Qt::Key_A, "a");  // a key the window lets pass reaches the box once
    EXPECT_EQ(later->text(), "a");
    EXPECT_EQ(seen, QStringList({"\r", "\r", "a"}));

    // A window opened over it keeps its own keys.
    QDialog dialog(&window);
    auto* own = new QLineEdit(&dialog);
    QObject::connect(own, &QLineEdit::returnPressed, [&returns] { ++returns; });
    press(own, Qt::Key_Return, "\r");
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(seen.size(), 3);
}
