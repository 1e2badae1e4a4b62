// The masked text box as a window uses it: made by class name, focused,
// typed into with keys and input-method commits, read back, stored and
// restored, and looked at.

#include "VelTextBox.h"

#include "PropertyBag.h"
#include "VelCommon.h"
#include "VelError.h"
#include "VelRegistry.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace vel;
using namespace vel::tb;

namespace {

// Colours are packed with red in the low byte and blue in the high one, the reverse of Qt's QRgb,
// so they go through ToQColor before they are compared with a pixel.
constexpr qint32 kRed = 0x0000FF;    // red 255
constexpr qint32 kBlue = 0xFF0000;   // blue 255
constexpr qint32 kGreen = 0x00FF00;  // green 255

// An exact match, fit for flat areas such as border and background. QColor built from a QRgb
// ignores the alpha byte, so a pixel's transparency plays no part.
bool IsColour(QRgb pixel, qint32 colour)
{
    return QColor(pixel) == ToQColor(colour);
}

// The area must lie inside the image. QRect's bottom() and right() are the last row and column
// that still belong to it, hence the <= in both loops.
int CountColour(const QImage& image, const QRect& area, qint32 colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsColour(image.pixel(x, y), colour))
                ++n;
    return n;
}

// Pixels close to the colour (glyph edges are smoothed).
int CountNear(const QImage& image, const QRect& area, qint32 colour)
{
    // The distance is the sum of the three channel differences. For red (255,0,0), a pixel
    // (255,40,40) is 80 away and counts, (255,50,50) is 100 away and does not, and white is 510
    // away.
    const QColor want = ToQColor(colour);
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
                    std::abs(c.blue() - want.blue()) < 90)
                ++n;
        }
    return n;
}

// Each test gets its own window, and the fixture records sounds and reported errors instead of
// letting them out. The sound player and the error handler are shared by the whole process, so
// they are swapped in at the start and put back at the end.
class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 200);
        // Both setters hand back what was installed before, which TearDown needs. The lambdas
        // capture this, so they must not stay installed once the fixture is gone.
        previousPlayer = VelTextBox::SetSoundPlayer(
            [this](int choice, const QString& file) { sounds.append({choice, file}); });
        previousHandler = SetErrorHandler([this](const VelError& e) { reported.append(e); });
    }

    void TearDown() override
    {
        // The hooks go back before the window is destroyed, so nothing that happens while its
        // boxes are torn down is written into this fixture's lists.
        VelTextBox::SetSoundPlayer(previousPlayer);
        SetErrorHandler(previousHandler);
        FailNextProcedure({});
        // Destroying the window deletes the boxes that are its children. Left to the member
        // destructors, it would go last, after the two recording lists, because members are
        // destroyed in reverse order.
        window.reset();
    }

    // A box made the way a window makes it, shown and focused.
    VelTextBox* MakeBox(int mask = MK_NOT_VTB, const PropertyBag* settings = nullptr)
    {
        // The window is the parent and owns the box, so tests use the returned pointer without
        // deleting it. A test may still delete a box early, which takes it out of the window's
        // child list.
        QWidget* w = ControlRegistry::instance().create(VelTextBox::kClassName, window.get(), settings);
        auto* box = qobject_cast<VelTextBox*>(w);
        // ASSERT_NE works only in functions returning void, so a function that returns the box has
        // to use EXPECT_NE.
        EXPECT_NE(box, nullptr);
        box->setGeometry(10, 10, 200, 30);
        // Loaded settings are left exactly as read. Without them the new control's own text is
        // cleared first and the wrong-key sound is switched on, because a new control starts with
        // IS_NOT_VTB and refused keys would leave no trace in sounds.
        if (!settings) {
            box->SetText(QString());
            box->SetMask(mask);
            box->SetWrongSound(IS_DEFAULT_VTB);
        }
        window->show();
        // Keyboard focus takes effect only in the active window, so the window is shown and
        // activated before the box asks for focus.
        QApplication::setActiveWindow(window.get());
        box->SetFocus();
        return box;
    }

    // Imitates a keyboard that delivers a finished syllable as the text of an ordinary key event
    // with key code 0. This is a different route into the box from Compose, which uses
    // input-method events.
    static void TypeKoreanKey(QWidget* target, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }

    // One step of an input method. The preedit is shown but is not yet text, while the commit
    // string is inserted. Both may come in one event: a commit of 한 with preedit ㄴ finishes one
    // syllable and starts the next.
    static void Compose(QWidget* target, const QString& preedit, const QString& commit = {})
    {
        QList<QInputMethodEvent::Attribute> attrs;
        // Puts the caret behind the last preedit character; the length of 1 keeps it visible.
        attrs.append({QInputMethodEvent::Cursor, static_cast<int>(preedit.size()), 1, QVariant()});
        QInputMethodEvent e(preedit, attrs);
        if (!commit.isEmpty())
            e.setCommitString(commit);
        QApplication::sendEvent(target, &e);
    }

    std::unique_ptr<QWidget> window;
    // Each call of the sound player as its choice and file name, in order. Nothing is actually
    // played while the recorder is installed.
    QList<QPair<int, QString>> sounds;
    // Errors raised inside event handlers, which come here instead of being thrown at the sender
    // of the event.
    QList<VelError> reported;
    VelTextBox::SoundPlayer previousPlayer;
    ErrorHandler previousHandler;
};

// ---- creation and defaults ----------------------------------------------------------

TEST_F(TextBoxTest, RegisteredAndMadeByClassNameWithNewControlValues)
{
    // The class name is spelled out here instead of using kClassName, so a changed constant would
    // fail this test. Windows look the control up by this string.
    EXPECT_TRUE(ControlRegistry::instance().isRegistered("VelLibrary_VelTextBox.VelTextBox"));
    QWidget* w = ControlRegistry::instance().create("VelLibrary_VelTextBox.VelTextBox", window.get());
    auto* box = qobject_cast<VelTextBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Text(), "VelTextBox");
    EXPECT_EQ(box->BackColor(), 0xFFFFFF);
    EXPECT_EQ(box->BorderColor(), 0);
    EXPECT_EQ(box->TextColor(), 0);
    EXPECT_EQ(box->BorderTextMargin(), 4);
    EXPECT_EQ(box->MaskColor(), 33023);
    EXPECT_EQ(box->MouseCursor(), 4);
    EXPECT_EQ(box->PromptChar(), "_");
    EXPECT_EQ(box->Mask(), MK_NOT_VTB);
    EXPECT_EQ(box->WrongSound(), IS_NOT_VTB);
    EXPECT_EQ(box->ToolTipTitleText(), "Title");
    EXPECT_EQ(box->ToolTipBodyText(), "VelTextBox");
    EXPECT_EQ(box->ToolTipBackColor(), 0xFFFFFF);
    EXPECT_EQ(box->ToolTipOpacity(), 100);
    EXPECT_EQ(box->ToolTipHoverTime(), -1);
    EXPECT_EQ(box->ToolTipPopupTime(), -1);
    EXPECT_TRUE(box->Enabled());
    EXPECT_FALSE(box->Locked());
    // The Qt property and the typed getter must give the same value, since settings and generic
    // callers go through the property system.
    EXPECT_EQ(box->property("Text").toString(), "VelTextBox");
    // A new control has no tooltip until one is asked for.
    EXPECT_EQ(box->OwnToolTip(), nullptr);
    // The first tooltip setter builds two tips, one for the box and one owned by the inner editor.
    // The editor covers most of the box, so the mouse is usually over it and not over the box
    // itself.
    box->SetToolTipBodyText("tip");
    ASSERT_NE(box->OwnToolTip(), nullptr);
    ASSERT_NE(box->EditToolTip(), nullptr);
    EXPECT_EQ(box->EditToolTip()->owner(), box->Maintxt());
    EXPECT_EQ(box->OwnToolTip()->settings().body, "tip");
}

// Made straight from the registry, because MakeBox would clear the default text that this test
// looks for in the picture.
TEST_F(TextBoxTest, NewControlLooksAsPlaced)
{
    auto* box = qobject_cast<VelTextBox*>(
        ControlRegistry::instance().create(VelTextBox::kClassName, window.get()));
    ASSERT_NE(box, nullptr);
    box->setGeometry(0, 0, 120, 30);
    window->show();
    // The inner box starts 5 pixels in and is 10 pixels narrower.
    EXPECT_EQ(box->Maintxt()->geometry().left(), 5);
    EXPECT_EQ(box->Maintxt()->width(), 110);
    // Half of the height of 30 is 15. One pixel of tolerance allows for the rounding in
    // QRect::center() and for editor heights that depend on the font.
    EXPECT_NEAR(box->Maintxt()->geometry().center().y(), 15, 1);

    const QImage img = box->grab().toImage();
    // The grabbed picture has the widget's own size only at a device pixel ratio of 1, and the
    // pixel positions below rely on that.
    ASSERT_EQ(img.size(), QSize(120, 30));
    // Two opposite corners and points on the top and left edges must be border. The points at
    // (2,2) and (117,27) lie two pixels inside those corners and must already be background.
    EXPECT_TRUE(IsColour(img.pixel(0, 0), 0));
    EXPECT_TRUE(IsColour(img.pixel(119, 29), 0));
    EXPECT_TRUE(IsColour(img.pixel(60, 0), 0));
    EXPECT_TRUE(IsColour(img.pixel(0, 15), 0));
    EXPECT_TRUE(IsColour(img.pixel(2, 2), 0xFFFFFF));
    EXPECT_TRUE(IsColour(img.pixel(117, 27), 0xFFFFFF));
    // The text "VelTextBox" is drawn in black inside.
    EXPECT_GT(CountColour(img, QRect(5, 3, 60, 24), 0), 10);

    // The caret cursor over the inner box once the mouse moved there.
    QTest::mouseMove(box->Maintxt(), QPoint(20, 5));
    EXPECT_EQ(box->Maintxt()->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(TextBoxTest, ColoursAndBorderReachTheImage)
{
    VelTextBox* box = MakeBox();
    box->SetBackColor(kGreen);
    box->SetBorderColor(kBlue);
    // One short letter at the left leaves x = 150 free, so the pixel checked there shows the
    // editor's background and not a glyph.
    box->SetText("x");
    const QImage img = box->grab().toImage();
    EXPECT_TRUE(IsColour(img.pixel(0, 0), kBlue));
    EXPECT_TRUE(IsColour(img.pixel(199, 15), kBlue));
    EXPECT_TRUE(IsColour(img.pixel(2, 15), kGreen));
    // The inner box takes the background colour too.
    EXPECT_TRUE(IsColour(img.pixel(150, 15), kGreen));
    // The composed frame is what the control copies.
    EXPECT_TRUE(IsColour(box->Surface().toImage().pixel(1, 1), kGreen));
}

// ---- typing ---------------------------------------------------------------------------------

TEST_F(TextBoxTest, PostalBoxGroupsWhileTyping)
{
    // Keys are sent to the inner editor, since that is the widget that holds the focus. The
    // signals are watched on the outer box, which passes them on to the window.
    VelTextBox* box = MakeBox(MK_POST_VTB);
    ASSERT_TRUE(box->Maintxt()->hasFocus());
    QSignalSpy keys(box, &VelTextBox::KeyPress);
    QSignalSpy changes(box, &VelTextBox::Change);

    // The hyphen is added as soon as the third digit is in, not when the fourth arrives, so
    // \"123\" already reads \"123-\" with the caret behind the hyphen at 4.
    QTest::keyClicks(box->Maintxt(), "123");
    EXPECT_EQ(box->Text(), "123-");
    EXPECT_EQ(box->SelStart(), 4);
    EXPECT_EQ(box->SelLength(), 0);
    QTest::keyClicks(box->Maintxt(), "456");
    EXPECT_EQ(box->Text(), "123-456");
    EXPECT_TRUE(sounds.isEmpty());

    // The box is full at six digits. The seventh is refused with one sound, yet KeyPress is still
    // raised for it: seven key presses stand against six changes. An added hyphen raises no Change
    // of its own.
    QTest::keyClicks(box->Maintxt(), "7");
    EXPECT_EQ(box->Text(), "123-456");
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds[0].first, IS_DEFAULT_VTB);

    ASSERT_EQ(keys.size(), 7);
    EXPECT_EQ(keys[6][0].value<qint16>(), '7');
    EXPECT_EQ(changes.size(), 6);

    // Backspace is let through the digit filter. It reaches the window as character code 8 and
    // makes no sound.
    QTest::keyClick(box->Maintxt(), Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "123-45");
    EXPECT_EQ(keys.last()[0].value<qint16>(), 8);
    EXPECT_EQ(sounds.size(), 1);
    // The stored text follows what the box shows.
    PropertyBag bag;
    box->WriteProperties(bag);
    EXPECT_EQ(bag.Read("Text").toString(), "123-45");
}

// One row of the typing table: the keys typed into an empty box, then the text, the caret position
// and the number of refused keys expected at the end.
struct WidgetTypingCase {
    const char* name;
    int mask;
    const char* typed;
    const char* text;
    int selStart;
    int sounds;
};

// Joins the window fixture with a table row, so every row runs with a fresh window and an empty
// list of sounds.
class TextBoxTyping : public TextBoxTest, public ::testing::WithParamInterface<WidgetTypingCase> {};

TEST_P(TextBoxTyping, ShowsWhatTheRulesGive)
{
    const WidgetTypingCase& c = GetParam();
    VelTextBox* box = MakeBox(c.mask);
    QTest::keyClicks(box->Maintxt(), QString::fromUtf8(c.typed));
    EXPECT_EQ(box->Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(box->SelStart(), c.selStart);
    EXPECT_EQ(sounds.size(), c.sounds);
}

// Number refuses the letter and the space of \"1a 2\", giving two sounds. Phone takes 02 as a
// two-digit area code and keeps the last four digits behind the hyphen, so seven digits read
// \"02)1-2345\"; a number starting with 010 gets three digits before the bracket. Corp and Credit
// end with a hyphen because the group before it is just complete. CreditFull types 17 digits, and
// the last one is refused with a sound.
INSTANTIATE_TEST_SUITE_P(
    Masks, TextBoxTyping,
    ::testing::Values(WidgetTypingCase{"Not", MK_NOT_VTB, "a1 b", "a1 b", 4, 0},
                      WidgetTypingCase{"Char", MK_CHAR_VTB, "a1b", "ab", 2, 1},
                      WidgetTypingCase{"Number", MK_NUMBER_VTB, "1a 2", "12", 2, 2},
                      WidgetTypingCase{"Phone", MK_PHON_VTB, "0212345", "02)1-2345", 9, 0},
                      WidgetTypingCase{"Mobile", MK_PHON_VTB, "01012345678", "010)1234-5678", 13, 0},
                      WidgetTypingCase{"Jumin", MK_JUMIN_VTB, "1234561234567", "123456-1234567", 14, 0},
                      WidgetTypingCase{"Corp", MK_CORP_VTB, "12345", "123-45-", 7, 0},
                      WidgetTypingCase{"Credit", MK_CREDIT_VTB, "12345678", "1234-5678-", 10, 0},
                      WidgetTypingCase{"CreditFull", MK_CREDIT_VTB, "12345678901234567",
                                       "1234-5678-9012-3456", 19, 1},
                      WidgetTypingCase{"Custom", MK_CUSTOM_VTB, "a1-", "a1-", 3, 0}),
    [](const ::testing::TestParamInfo<WidgetTypingCase>& info) { return std::string(info.param.name); });

// Return, Ctrl+C and Space are all refused by the digit filter, each with a sound, but all four
// keys are reported. The window can therefore react to Return even in a digit box.
TEST_F(TextBoxTest, DigitBoxRefusesOtherKeysButTheHostSeesThem)
{
    VelTextBox* box = MakeBox(MK_NUMBER_VTB);
    QSignalSpy keys(box, &VelTextBox::KeyPress);
    QTest::keyClicks(box->Maintxt(), "1");
    QTest::keyClick(box->Maintxt(), Qt::Key_Return);
    QTest::keyClick(box->Maintxt(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box->Maintxt(), Qt::Key_Space);
    EXPECT_EQ(box->Text(), "1");
    EXPECT_EQ(sounds.size(), 3);
    ASSERT_EQ(keys.size(), 4);
    EXPECT_EQ(keys[1][0].value<qint16>(), 13);
    // Ctrl with a letter arrives as its control character, which is the letter's place in the
    // alphabet: 3 for C.
    EXPECT_EQ(keys[2][0].value<qint16>(), 3);
    EXPECT_EQ(keys[3][0].value<qint16>(), ' ');
}

TEST_F(TextBoxTest, NoSoundWhenWrongSoundIsOff)
{
    VelTextBox* box = MakeBox(MK_NUMBER_VTB);
    box->SetWrongSound(IS_NOT_VTB);
    QTest::keyClicks(box->Maintxt(), "a");
    box->SetWrongSound(99);  // out of range acts as none
    QTest::keyClicks(box->Maintxt(), "b");
    EXPECT_TRUE(sounds.isEmpty());
    // The custom choice hands the file name on unchanged. The recorder is in place of the real
    // player here, so the file does not have to exist.
    box->SetWrongSound(IS_CUSTOM_VTB);
    box->SetCustomSound("/nowhere/wrong.wav");
    QTest::keyClicks(box->Maintxt(), "c");
    ASSERT_EQ(sounds.size(), 1);
    // The choice is cast to int so that qMakePair gives the same pair type as the entries of
    // sounds.
    EXPECT_EQ(sounds[0], qMakePair(int(IS_CUSTOM_VTB), QString("/nowhere/wrong.wav")));
    // The default player gives silence for a missing file and returns at once.
    previousPlayer(IS_CUSTOM_VTB, "/nowhere/wrong.wav");
}

// ---- Korean input ------------------------------------------------------------------------------

TEST_F(TextBoxTest, HangulByInputMethodShowsCompositionThenCommits)
{
    VelTextBox* box = MakeBox(MK_NOT_VTB);
    box->SetText(QString());
    QLineEdit* edit = box->Maintxt();
    QSignalSpy keys(box, &VelTextBox::KeyPress);
    QSignalSpy changes(box, &VelTextBox::Change);
    // Taken before any composition, as the number of black pixels to compare with.
    const QImage blank = edit->grab().toImage();

    Compose(edit, QString::fromUtf8("ㅎ"));
    Compose(edit, QString::fromUtf8("하"));
    EXPECT_EQ(box->Text(), "");  // composition is not text yet
    EXPECT_EQ(changes.size(), 0);
    const QImage composing = edit->grab().toImage();
    // The composition is drawn in the text colour, so the black area must grow although Text() is
    // still empty.
    EXPECT_GT(CountColour(composing, composing.rect(), 0), CountColour(blank, blank.rect(), 0));

    // A single event commits 한 and begins composing ㄴ. Text() must give the committed part alone;
    // ㄴ joins it with the next commit.
    Compose(edit, QString::fromUtf8("ㄴ"), QString::fromUtf8("한"));
    EXPECT_EQ(box->Text(), QString::fromUtf8("한"));
    Compose(edit, QString(), QString::fromUtf8("ㄴ"));
    EXPECT_EQ(box->Text(), QString::fromUtf8("한ㄴ"));
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys[0][0].value<qint16>(), KeyAsciiOf(U'한'));
    // The code is a double-byte one above 0x7FFF, so it turns negative in the signed 16-bit
    // argument.
    EXPECT_LT(keys[0][0].value<qint16>(), 0);
    // One Change for each commit and none for the composition steps.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(TextBoxTest, HangulCommitGoesThroughTheDigitFilter)
{
    VelTextBox* box = MakeBox(MK_NUMBER_VTB);
    QTest::keyClicks(box->Maintxt(), "12");
    // Composing a syllable in a digit box is silent. The filter acts on the commit that follows,
    // so the whole entry gives a single sound.
    Compose(box->Maintxt(), QString::fromUtf8("가"));
    Compose(box->Maintxt(), QString(), QString::fromUtf8("가"));
    EXPECT_EQ(box->Text(), "12");
    EXPECT_EQ(sounds.size(), 1);

    VelTextBox* letters = MakeBox(MK_CHAR_VTB);
    // The filter looks at each character of a commit on its own: 한 counts as a letter and stays,
    // while the digit behind it is dropped.
    Compose(letters->Maintxt(), QString(), QString::fromUtf8("한1"));
    EXPECT_EQ(letters->Text(), QString::fromUtf8("한"));
}

TEST_F(TextBoxTest, HangulByKeyEventsWithText)
{
    VelTextBox* box = MakeBox(MK_NOT_VTB);
    QSignalSpy keys(box, &VelTextBox::KeyPress);
    TypeKoreanKey(box->Maintxt(), QString::fromUtf8("가"));
    TypeKoreanKey(box->Maintxt(), QString::fromUtf8("나"));
    EXPECT_EQ(box->Text(), QString::fromUtf8("가나"));
    ASSERT_EQ(keys.size(), 2);
    // 가 is 0xB0A1 in the Korean double-byte code, which is 45217. As a signed 16-bit number that
    // is 45217 - 65536 = -20319.
    EXPECT_EQ(keys[0][0].value<qint16>(), -20319);

    // The same key route into a digit mask: the syllable is refused like any other letter, with
    // one sound.
    VelTextBox* digits = MakeBox(MK_POST_VTB);
    QTest::keyClicks(digits->Maintxt(), "1");
    TypeKoreanKey(digits->Maintxt(), QString::fromUtf8("가"));
    EXPECT_EQ(digits->Text(), "1");
    EXPECT_EQ(sounds.size(), 1);
}

TEST_F(TextBoxTest, InputMethodCommitRespectsMaxLength)
{
    VelTextBox* box = MakeBox(MK_NOT_VTB);
    box->SetMaxLength(2);
    box->SetText(QString());  // a layout pass applies the limit
    // Three syllables come in one commit into a box with room for two. The first two go in and the
    // third is refused with a sound, so the limit works by character and does not reject the
    // commit as a whole.
    Compose(box->Maintxt(), QString(), QString::fromUtf8("가나다"));
    EXPECT_EQ(box->Text(), QString::fromUtf8("가나"));
    EXPECT_EQ(sounds.size(), 1);
}

// ---- paste -------------------------------------------------------------------------------------

TEST_F(TextBoxTest, CtrlVPastesDigitsOnly)
{
    // The digits in this text are 01012345678, eleven of them. The clipboard is shared by all
    // tests, so each one that pastes sets it first.
    QApplication::clipboard()->setText("Tel. 010-1234-5678");
    VelTextBox* number = MakeBox(MK_NUMBER_VTB);
    QTest::keyClicks(number->Maintxt(), "99");
    QSignalSpy keys(number, &VelTextBox::KeyPress);
    QTest::keyClick(number->Maintxt(), Qt::Key_V, Qt::ControlModifier);
    // In a digit box a paste replaces the whole text instead of inserting at the caret, so the
    // typed 99 is gone.
    EXPECT_EQ(number->Text(), "01012345678");
    EXPECT_EQ(number->SelStart(), 11);
    // The paste is handled before the window is told of a key, so no KeyPress is raised. The plain
    // box in the next test does raise one.
    EXPECT_EQ(keys.size(), 0);

    VelTextBox* phone = MakeBox(MK_PHON_VTB);
    QTest::keyClicks(phone->Maintxt(), "02");
    QTest::keyClick(phone->Maintxt(), Qt::Key_V, Qt::ControlModifier);
    // The pasted digits are grouped afresh. The new number starts with 010, so it gets a
    // three-digit prefix although the box had held 02.
    EXPECT_EQ(phone->Text(), "010)1234-5678");
    EXPECT_EQ(phone->SelStart(), 13);
    // Letters and punctuation dropped from a paste make no sound, unlike the same characters when
    // typed.
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(TextBoxTest, CtrlVInPlainBoxKeepsToMaxLength)
{
    QApplication::clipboard()->setText("defgh");
    VelTextBox* box = MakeBox(MK_NOT_VTB);
    box->SetMaxLength(5);
    box->SetText("abc");
    // Puts the caret at the end. Three of the five places are taken, so only \"de\" of \"defgh\"
    // still fits.
    box->SetSelStart(3);
    QSignalSpy keys(box, &VelTextBox::KeyPress);
    QTest::keyClick(box->Maintxt(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "abcde");
    ASSERT_EQ(keys.size(), 1);
    // Ctrl+V as its control character, V being the 22nd letter.
    EXPECT_EQ(keys[0][0].value<qint16>(), 22);
}

// Shift+Insert, the context menu's paste and a drop from elsewhere follow
// the same rules as Ctrl+V: a digit box takes only the digits as its whole
// text, any box keeps to its MaxLength.
TEST_F(TextBoxTest, EveryPasteRouteFollowsTheCtrlVRules)
{
    // A way of getting text into the editor, with a name for the failure message. The function
    // receives the inner editor because the events are sent there.
    struct Route {
        const char* name;
        std::function<void(QLineEdit*, const QString&)> paste;
    };
    const std::vector<Route> routes = {
        {"Shift+Insert",
         [](QLineEdit* edit, const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"context menu",
         [](QLineEdit* edit, const QString& text) {
             QApplication::clipboard()->setText(text);
             QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(edit, &menuEvent);
             // Qt opens the context menu without waiting for it, so it is already the active popup
             // once the event has been sent.
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             // An ASSERT inside a lambda leaves just the lambda. The loop goes on, and the
             // comparison of the text then fails for that route as well.
             ASSERT_NE(menu, nullptr);
             // Qt gives its standard editing actions object names, so the search does not depend
             // on the translated menu text.
             auto* paste = menu->findChild<QAction*>("edit-paste");
             ASSERT_NE(paste, nullptr);
             ASSERT_TRUE(paste->isEnabled());
             paste->trigger();
             // Closed so that the next case does not find this menu as the active popup.
             menu->close();
         }},
        {"drop",
         [](QLineEdit* edit, const QString& text) {
             QMimeData data;
             data.setText(text);
             // A point near the right edge lies behind the short text, so the drop lands at its
             // end, where the other routes have their caret.
             const QPoint end(edit->width() - 2, edit->height() / 2);
             // A drop is preceded by an enter and a move, as in a real drag. The data lives on the
             // stack, which is enough because sendEvent returns after the event has been handled.
             QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &enter);
             ASSERT_TRUE(enter.isAccepted());
             QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &move);
             QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &drop);
         }},
    };
    // A box's mask, limit and text before the paste, and the text expected after it. A maxLength
    // of 0 sets no limit.
    struct Case {
        int mask;
        int maxLength;
        QString before;
        QString pasted;
        QString after;
    };
    // The plain box has two places left and takes \"de\". The digit box drops its 9 and keeps 12.
    // The postal box finds eight digits in \"12 34 56 78\", keeps the first six and groups them as
    // 123-456.
    const std::vector<Case> cases = {
        {MK_NOT_VTB, 5, "abc", "defgh", "abcde"},
        {MK_NUMBER_VTB, 0, "9", "abc12", "12"},
        {MK_POST_VTB, 0, "", "xy1-2", "12"},
        {MK_POST_VTB, 0, "", "12 34 56 78", "123-456"},
    };
    // Every route runs with every case, twelve boxes in all, so a route that misses one of the
    // rules shows up by name.
    for (const Route& route : routes) {
        for (const Case& c : cases) {
            VelTextBox* box = MakeBox(c.mask);
            box->SetMaxLength(c.maxLength);
            box->SetText(c.before);
            box->SetSelStart(static_cast<int>(c.before.size()));
            route.paste(box->Maintxt(), c.pasted);
            EXPECT_EQ(box->Text(), c.after) << route.name << ": " << c.pasted.toStdString();
            // Each box goes before the next is made, so they do not pile up at the same place in
            // the window.
            delete box;
        }
    }
}

TEST_F(TextBoxTest, TheEditorItselfHoldsToMaxLength)
{
    VelTextBox* box = MakeBox(MK_NOT_VTB);
    box->SetMaxLength(5);
    box->SetText("abc");
    // The limit is also set on the inner editor. This covers ways of inserting that do not pass
    // the key filter, such as a direct call of paste().
    EXPECT_EQ(box->Maintxt()->maxLength(), 5);
    box->SetSelStart(3);
    QApplication::clipboard()->setText("defgh");
    box->Maintxt()->paste();  // the editor's own paste, around the key filter
    EXPECT_EQ(box->Text(), "abcde");

    // A longer text the window assigns stays whole.
    box->SetText("abcdefgh");
    // QLineEdit on its own cuts a text given to setText at its maxLength. Eight characters
    // surviving a limit of 5 means that the box treats assignment by the window differently from
    // editing by the user.
    EXPECT_EQ(box->Text(), "abcdefgh");
}

// ---- assistive technology ------------------------------------------------------------------------

TEST_F(TextBoxTest, AssistiveTechnologyReadsAndEditsTheText)
{
    VelTextBox* box = MakeBox(MK_PHON_VTB);
    box->setAccessibleName("전화");
    box->SetText("0212345678");
    // Qt keeps and frees this interface itself, so the test must not delete it.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Name), "전화");
    EXPECT_EQ(iface->text(QAccessible::Value), "02)1234-5678");
    EXPECT_TRUE(iface->state().editable);
    // The inner editor has the real focus, but the box must report itself as focused, since this
    // interface stands for the whole control.
    EXPECT_TRUE(iface->state().focused);
    ASSERT_NE(iface->textInterface(), nullptr);
    // Two digits, the bracket, four digits, the hyphen and four digits make 12. The brackets and
    // hyphens count as text here, and the offsets below include them.
    EXPECT_EQ(iface->textInterface()->characterCount(), 12);
    EXPECT_EQ(iface->textInterface()->text(0, 3), "02)");

    // Editing through the interface goes through the box's grouping.
    ASSERT_NE(iface->editableTextInterface(), nullptr);
    // Replaces all 12 characters with ten plain digits. 031 is a three-digit area code, so the
    // same number of digits now splits as 3-3-4 instead of the 2-4-4 used for 02.
    iface->editableTextInterface()->replaceText(0, 12, "0311234567");
    EXPECT_EQ(box->Text(), "031)123-4567");

    box->SetLocked(true);
    box->SetText("");  // the lock reaches the editor at the next layout
    EXPECT_TRUE(iface->state().readOnly);
    box->SetPasswordChar("*");
    EXPECT_TRUE(iface->state().passwordEdit);
    EXPECT_EQ(iface->text(QAccessible::Value), "");
}

// A label beside the box names it; the inner editor, which takes the focus
// when the user clicks into the box, is announced by the same name.
TEST_F(TextBoxTest, LabelBesideTheBoxNamesItAndTheEditorThatTakesTheFocus)
{
    VelTextBox* box = MakeBox();
    // A second widget to hold the focus, so that the click into the box is a real entry from
    // elsewhere.
    auto* other = new QLineEdit(window.get());
    other->setGeometry(10, 100, 100, 25);
    auto* label = new QLabel(QStringLiteral("항목명"), window.get());
    // Accessibility takes the name of a widget from the label whose buddy it is. The buddy is the
    // outer box, so the inner editor has to be given the name by the box.
    label->setBuddy(box);
    other->show();
    other->setFocus();
    QApplication::processEvents();

    QTest::mouseClick(box->Maintxt(), Qt::LeftButton, {}, box->Maintxt()->rect().center());
    // The test does not assume which part of the box takes the focus, only that it has left the
    // other field. Whatever has it must carry the label's name.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, other);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), "항목명");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name), "항목명");

    // A name the window gives later reaches the editor at the next entry.
    box->setAccessibleName(QStringLiteral("제목"));
    // The focus has to leave and come back, because the editor picks up the box's name when it is
    // entered.
    other->setFocus();
    QTest::mouseClick(box->Maintxt(), Qt::LeftButton, {}, box->Maintxt()->rect().center());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name), "제목");
}

// ---- keys for the window --------------------------------------------------------------------------

TEST_F(TextBoxTest, WindowShortcutsWorkWhileTheBoxHasFocus)
{
    VelTextBox* box = MakeBox(MK_NOT_VTB);
    box->SetText("abc");
    int saves = 0;
    int all = 0;
    // The actions are destroyed at the end of the test, before the window, and take themselves off
    // the window's action list.
    QAction save(window.get());
    save.setShortcut(QKeySequence("Ctrl+S"));
    QObject::connect(&save, &QAction::triggered, [&] { ++saves; });
    window->addAction(&save);
    QAction add(window.get());
    // Ctrl+A is the harder case, because a QLineEdit normally claims it for selecting all. The
    // window's action must run instead, and the selection length of 0 below shows that the editor
    // did not also act on the key.
    add.setShortcut(QKeySequence("Ctrl+A"));
    QObject::connect(&add, &QAction::triggered, [&] { ++all; });
    window->addAction(&add);

    ASSERT_TRUE(box->Maintxt()->hasFocus());
    QTest::keyClick(box->Maintxt(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(box->Maintxt(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(box->Text(), "abc");
    EXPECT_EQ(box->SelLength(), 0);

    // Copy still belongs to the box.
    box->SetSelStart(0);
    // The length counts from the start set just before, so the order of the two calls matters.
    box->SetSelLength(2);
    EXPECT_EQ(box->SelText(), "ab");
    // Emptied first, so that text left by an earlier copy cannot make the check pass.
    QApplication::clipboard()->clear();
    QTest::keyClick(box->Maintxt(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "ab");
}

// ---- events ---------------------------------------------------------------------------------------

TEST_F(TextBoxTest, ClickMouseAndFocusEvents)
{
    VelTextBox* first = MakeBox(MK_NOT_VTB);
    VelTextBox* second = MakeBox(MK_NOT_VTB);
    // MakeBox puts every box at the same place, so the second is moved below the first.
    second->move(10, 60);
    // Making the second box took the focus away. It goes back to the first before the spies are
    // attached, so they see exactly one change of focus.
    first->SetFocus();
    ASSERT_TRUE(first->Maintxt()->hasFocus());

    QSignalSpy lost(first, &VelTextBox::LostFocus);
    QSignalSpy got(second, &VelTextBox::GotFocus);
    second->SetFocus();
    EXPECT_EQ(lost.size(), 1);
    EXPECT_EQ(got.size(), 1);

    QSignalSpy click(second, &VelTextBox::Click);
    QSignalSpy down(second, &VelTextBox::MouseDown);
    QSignalSpy up(second, &VelTextBox::MouseUp);
    QSignalSpy dbl(second, &VelTextBox::DbClick);
    QTest::mouseClick(second->Maintxt(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 5));
    EXPECT_EQ(click.size(), 1);
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][0].value<qint16>(), 1);
    // Mouse positions are reported at 15 units to the pixel, so x = 4 gives 60.
    EXPECT_FLOAT_EQ(down[0][2].toFloat(), 4.0f * 15);
    EXPECT_EQ(up.size(), 1);
    // A double click also sends presses and releases, which is why the single-click counts are
    // checked before it.
    QTest::mouseDClick(second->Maintxt(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 5));
    EXPECT_EQ(dbl.size(), 1);

    QSignalSpy keyDown(second, &VelTextBox::KeyDown);
    QSignalSpy keyUp(second, &VelTextBox::KeyUp);
    QTest::keyClick(second->Maintxt(), Qt::Key_Delete);
    ASSERT_EQ(keyDown.size(), 1);
    // KeyDown carries the Windows virtual-key code, 46 for Delete, whereas KeyPress carries a
    // character code.
    EXPECT_EQ(keyDown[0][0].value<qint16>(), 46);
    EXPECT_EQ(keyUp.size(), 1);
}

TEST_F(TextBoxTest, AFocusedBoxThatGoesAwayRaisesNoFocusEvent)
{
    VelTextBox* box = MakeBox(MK_POST_VTB);
    ASSERT_TRUE(box->Maintxt()->hasFocus());
    // The spy keeps its own list of signals, so it can still be read after the box has been
    // deleted.
    QSignalSpy lost(box, &VelTextBox::LostFocus);
    // Qt takes the focus from a widget that is being destroyed. That must not surface as
    // LostFocus, since a handler would then be called with a box that is half gone.
    delete box;
    EXPECT_EQ(lost.size(), 0);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(TextBoxTest, SelectionProperties)
{
    VelTextBox* box = MakeBox(MK_NOT_VTB);
    box->SetText("abcdef");
    box->SetSelStart(2);
    EXPECT_EQ(box->SelStart(), 2);
    // Setting the start drops any selection, so the length is 0 until it is set again.
    EXPECT_EQ(box->SelLength(), 0);
    box->SetSelLength(3);
    EXPECT_EQ(box->SelText(), "cde");
    EXPECT_EQ(box->SelStart(), 2);
    // The selected \"cde\" gives way to X, leaving \"abXf\" with four characters.
    box->SetSelText("X");
    EXPECT_EQ(box->Text(), "abXf");
    box->SetSelStart(99);
    // A start beyond the end is moved back to the end, here 4. A negative start is an error
    // instead, as the refused values further down show.
    EXPECT_EQ(box->SelStart(), 4);
}

// ---- properties -------------------------------------------------------------------------------------

TEST_F(TextBoxTest, AssignedTextIsGroupedByTheMask)
{
    VelTextBox* box = MakeBox(MK_POST_VTB);
    QSignalSpy changes(box, &VelTextBox::Change);
    box->SetText("123456");
    EXPECT_EQ(box->Text(), "123-456");
    // A lower limit rather than an exact count: what matters is that assigning text tells the
    // window about it.
    EXPECT_GE(changes.size(), 1);
    box->SetMask(MK_NOT_VTB);
    // The text is assigned again after the mask is switched off, because the check is about how
    // new text is treated and not about regrouping what was there.
    box->SetText("123456");
    EXPECT_EQ(box->Text(), "123456");
}

TEST_F(TextBoxTest, PasswordCharKeepsTheLastCharacter)
{
    VelTextBox* box = MakeBox(MK_NOT_VTB);
    box->SetText("abc");
    box->SetPasswordChar("xy");
    // Of several characters the last one wins. It hides each of the three characters on screen,
    // while Text() still gives the real text.
    EXPECT_EQ(box->PasswordChar(), "y");
    EXPECT_EQ(box->Maintxt()->displayText(), "yyy");
    EXPECT_EQ(box->Text(), "abc");
    box->SetPasswordChar("");
    EXPECT_EQ(box->Maintxt()->displayText(), "abc");
}

TEST_F(TextBoxTest, SystemColourReadsBackAsItsRgbValue)
{
    VelTextBox* box = MakeBox();
    box->SetBackColor(SystemColor(kSysButtonFace));
    // The getter returns the resolved colour and not the system colour value that was assigned, so
    // callers can use it as plain RGB.
    EXPECT_EQ(box->BackColor(), SystemColorRgb(kSysButtonFace));
    EXPECT_GE(box->BackColor(), 0);
    box->SetMaskColor(SystemColor(kSysWindow));
    EXPECT_EQ(box->MaskColor(), SystemColorRgb(kSysWindow));
    box->SetTextColor(SystemColor(kSysButtonShadow));
    EXPECT_EQ(box->TextColor(), SystemColorRgb(kSysButtonShadow));
}

// A window's Change handler reads the text as it is after the change.
TEST_F(TextBoxTest, ChangeHandlerReadsTheNewText)
{
    VelTextBox* box = MakeBox(MK_POST_VTB);
    QStringList seen;
    // Passing the box as context ends the connection together with the box.
    QObject::connect(box, &VelTextBox::Change, box, [&] { seen << box->Text(); });
    QTest::keyClicks(box->Maintxt(), "1234");
    // The third entry is \"123-\" and never a bare \"123\", so the grouping is finished before
    // Change is raised and a handler sees no halfway state.
    EXPECT_EQ(seen, (QStringList{"1", "12", "123-", "123-4"}));
}

// The pointer is put on the inner box at the first move over it, and again
// only after the mouse was over the box's frame.
TEST_F(TextBoxTest, PointerOfTheInnerBoxFollowsAfterAMoveOverTheFrame)
{
    VelTextBox* box = MakeBox(MK_NOT_VTB);
    QTest::mouseMove(box->Maintxt(), QPoint(20, 5));
    EXPECT_EQ(box->Maintxt()->cursor().shape(), Qt::IBeamCursor);
    // The box has the new pointer from here on, but the editor keeps the old one until the mouse
    // has crossed the frame.
    box->SetMouseCursor(2);
    QTest::mouseMove(box->Maintxt(), QPoint(30, 5));
    EXPECT_EQ(box->Maintxt()->cursor().shape(), Qt::IBeamCursor) << "not again before the frame";
    // (2,2) lies on the frame, since the inner editor starts 5 pixels in. This move is what makes
    // the next one over the editor set the pointer again.
    QTest::mouseMove(box, QPoint(2, 2));
    EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(box->Maintxt(), QPoint(20, 5));
    EXPECT_EQ(box->Maintxt()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(TextBoxTest, LockedAndMaxLengthTakeEffectAtTheNextLayout)
{
    VelTextBox* box = MakeBox(MK_NOT_VTB);
    box->SetLocked(true);
    box->SetMaxLength(2);
    // Neither the lock nor the limit has reached the editor yet, so all three letters go in
    // despite a limit of 2.
    QTest::keyClicks(box->Maintxt(), "abc");
    EXPECT_EQ(box->Text(), "abc");

    box->SetBackColor(0xFFFFFF);  // a layout pass
    QSignalSpy keys(box, &VelTextBox::KeyPress);
    QTest::keyClicks(box->Maintxt(), "d");
    EXPECT_EQ(box->Text(), "abc");
    // A locked box takes no text but still reports the key to the window.
    EXPECT_EQ(keys.size(), 1);
    box->SetLocked(false);
    box->SetText("");
    // Clearing the text ran a layout that lifted the lock and applied the limit, so the third
    // letter finds no room.
    QTest::keyClicks(box->Maintxt(), "xyz");
    EXPECT_EQ(box->Text(), "xy");

    // A disabled box takes no typing at once.
    box->SetEnabled(false);
    // Enabling and disabling does not wait for a layout, unlike the lock and the limit.
    EXPECT_FALSE(box->isEnabled());
    box->SetText("");
    QTest::keyClicks(box->Maintxt(), "q");
    EXPECT_EQ(box->Text(), "");
}

TEST_F(TextBoxTest, EveryAssignmentIsReported)
{
    VelTextBox* box = MakeBox();
    QSignalSpy changed(box, &VelTextBox::PropertyChanged);
    const QStringList stored = {
        "TextFont",        "MouseIcon",        "MouseCursor",      "MaxLength",     "PasswordChar",
        "TextColor",       "Text",             "BorderTextMargin", "BorderColor",   "BackColor",
        "ToolTipHoverTime", "ToolTipPopupTime", "ToolTipIcon",      "ToolTipOpacity", "ToolTipBackColor",
        "ToolTipForeColor", "ToolTipStyle",     "ToolTipCentered",  "ToolTipTitleText",
        "ToolTipBodyText", "Locked",           "Mask",             "PromptChar",    "WrongSound",
        "CustomSound",     "MaskShow",         "MaskColor",        "CustomMask",    "TextAlign",
        "Enabled"};
    // Each property is assigned the value it already has. It must still raise PropertyChanged
    // exactly once with its own name, so setters must not return early when the value is the same.
    for (const QString& name : stored) {
        changed.clear();
        const QVariant value = box->property(name.toLatin1().constData());
        // setProperty returns false for a name that is not a declared property, so a misspelled
        // entry in the list fails here.
        ASSERT_TRUE(box->setProperty(name.toLatin1().constData(), value)) << name.toStdString();
        ASSERT_EQ(changed.size(), 1) << name.toStdString();
        EXPECT_EQ(changed[0][0].toString(), name);
    }
}

// A property and a value that its setter must turn down.
struct RefusedCase {
    const char* property;
    int value;
};

class TextBoxRefused : public TextBoxTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(TextBoxRefused, Error380AndValueKept)
{
    const RefusedCase& c = GetParam();
    VelTextBox* box = MakeBox();
    const QVariant before = box->property(c.property);
    QSignalSpy changed(box, &VelTextBox::PropertyChanged);
    try {
        // The setter runs inside this call, and its exception passes through Qt's property system
        // to the test.
        box->setProperty(c.property, c.value);
        FAIL() << "accepted " << c.property << " = " << c.value;
    } catch (const VelError& e) {
        EXPECT_EQ(e.Number, 380);
        EXPECT_EQ(e.Source, QString("VelLibrary.VelTextBox.") + c.property);
    }
    // The check of the range comes before anything is stored or announced, so a refused value
    // leaves no trace.
    EXPECT_EQ(box->property(c.property), before);
    EXPECT_EQ(changed.size(), 0);
}

// The values lie just outside what is accepted: an alignment of 2 and an opacity of 100 are used
// by other tests, while 3 and 101 are refused here. Mask and WrongSound are missing because they
// take any number.
INSTANTIATE_TEST_SUITE_P(
    Values, TextBoxRefused,
    ::testing::Values(RefusedCase{"TextAlign", 3}, RefusedCase{"TextAlign", -1},
                      RefusedCase{"MouseCursor", 15}, RefusedCase{"MouseCursor", -1},
                      RefusedCase{"ToolTipStyle", 4}, RefusedCase{"ToolTipIcon", 4},
                      RefusedCase{"ToolTipOpacity", 101}, RefusedCase{"ToolTipOpacity", -1},
                      RefusedCase{"BorderTextMargin", 256}, RefusedCase{"SelStart", -1},
                      RefusedCase{"SelLength", -1}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) {
        // Test names must be unique and made of plain letters and digits, so the sign is written
        // as a word. Each property appears at most once with each sign.
        return std::string(info.param.property) + (info.param.value < 0 ? "Negative" : "High");
    });

TEST_F(TextBoxTest, MaskAndWrongSoundTakeAnyNumber)
{
    VelTextBox* box = MakeBox();
    // An unknown mask is kept as given and filters nothing, so both the letter and the digit go in
    // below.
    box->SetMask(42);
    box->SetWrongSound(-3);
    EXPECT_EQ(box->Mask(), 42);
    EXPECT_EQ(box->WrongSound(), -3);
    QTest::keyClicks(box->Maintxt(), "a1");
    EXPECT_EQ(box->Text(), "a1");
}

// ---- stored settings ---------------------------------------------------------------------------------

TEST_F(TextBoxTest, StoredSettingsRoundTrip)
{
    VelTextBox* box = MakeBox(MK_PHON_VTB);
    QFont font("Noto Sans CJK KR");
    font.setPointSize(11);
    font.setBold(true);
    box->SetTextFont(font);
    box->SetBackColor(kGreen);
    box->SetBorderColor(kBlue);
    box->SetTextColor(kRed);
    // The mask is already set, so the text is grouped now and the bag receives \"02)1234-5678\"
    // and not the bare digits.
    box->SetText("0212345678");
    box->SetBorderTextMargin(6);
    box->SetPasswordChar("*");
    box->SetMaxLength(30);
    box->SetMouseCursor(2);
    box->SetToolTipOpacity(50);
    box->SetToolTipIcon(2);
    box->SetToolTipPopupTime(3000);
    box->SetToolTipHoverTime(200);
    box->SetToolTipBackColor(kRed);
    box->SetToolTipForeColor(kBlue);
    box->SetToolTipStyle(3);
    box->SetToolTipCentered(true);
    box->SetToolTipTitleText(QString::fromUtf8("제목"));
    box->SetToolTipBodyText(QString::fromUtf8("전화번호"));
    box->SetLocked(true);
    box->SetPromptChar("*");
    box->SetWrongSound(IS_HAND_VTB);
    box->SetCustomSound("/tmp/x.wav");
    box->SetMaskShow(true);
    box->SetMaskColor(kRed);
    box->SetCustomMask("##@##");
    box->SetTextAlign(2);
    box->SetEnabled(false);

    PropertyBag bag;
    box->WriteProperties(bag);
    // The order in which the keys are written is part of the check, not just their presence.
    const QStringList order = {
        "BackColor",        "BorderColor",      "TextFont",         "Text",
        "BorderTextMargin", "PasswordChar",     "MaxLength",        "MouseCursor",
        "MouseIcon",        "TextColor",        "ToolTipOpacity",   "ToolTipIcon",
        "ToolTipPopupTime", "ToolTipHoverTime", "ToolTipBackColor", "ToolTipForeColor",
        "ToolTipStyle",     "ToolTipCentered",  "ToolTipTitleText", "ToolTipBodyText",
        "Locked",           "Mask",             "PromptChar",       "WrongSound",
        "CustomSound",      "MaskShow",         "MaskColor",        "CustomMask",
        "TextAlign",        "Enabled"};
    EXPECT_EQ(bag.Keys(), order);

    // Through the text form and back, then into a control made by the registry.
    PropertyBag restored;
    // Going through JSON checks that every value, the font included, survives as text and comes
    // back in a type the reader accepts.
    ASSERT_TRUE(restored.FromJson(bag.ToJson()));
    auto* copy = qobject_cast<VelTextBox*>(
        ControlRegistry::instance().create(VelTextBox::kClassName, window.get(), &restored));
    ASSERT_NE(copy, nullptr);
    for (const QString& key : order) {
        if (key == "MouseIcon")
            continue;
        EXPECT_EQ(copy->property(key.toLatin1().constData()), box->property(key.toLatin1().constData()))
            << key.toStdString();
    }
    // The stored text already has its bracket and hyphen, and loading must not group it a second
    // time.
    EXPECT_EQ(copy->Text(), "02)1234-5678");
    EXPECT_EQ(copy->TextFont().family(), font.family());
    EXPECT_TRUE(copy->TextFont().bold());
    // From here on the inner editor is checked, because correct properties alone do not show that
    // loading also applied them.
    EXPECT_EQ(copy->Maintxt()->font().pointSize(), 11);
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_TRUE(copy->Maintxt()->isReadOnly());
    EXPECT_EQ(copy->Maintxt()->echoMode(), QLineEdit::Password);
    ASSERT_NE(copy->OwnToolTip(), nullptr);  // loading builds the tooltips
    EXPECT_EQ(copy->OwnToolTip()->settings().title, QString::fromUtf8("제목"));
    // Both tips, the box's and its inner box's, wait the hover time and stay
    // the pop-up time.
    ASSERT_NE(copy->EditToolTip(), nullptr);
    for (const VelToolTip* tip : {copy->OwnToolTip(), copy->EditToolTip()}) {
        EXPECT_EQ(tip->effectiveHoverDelay(), 200);
        EXPECT_EQ(tip->effectivePopDelay(), 3000);
    }

    PropertyBag again;
    copy->WriteProperties(again);
    // Loading and writing again must neither lose a key nor change the order.
    EXPECT_EQ(again.Keys(), order);
}

// Loading does not start from a new control's values. A key absent from the bag gives 0, an empty
// string or false, so MaskColor reads 0 here where a new control has 33023.
TEST_F(TextBoxTest, MissingKeysReadAsZeroNotAsDefaults)
{
    PropertyBag bag;
    bag.Write("text", "abc");       // keys compare case-insensitively
    bag.Write("BORDERTEXTMARGIN", 4);
    bag.Write("enabled", true);
    bag.Write("backcolor", 0xFFFFFF);
    VelTextBox* box = MakeBox(MK_NOT_VTB, &bag);
    EXPECT_EQ(box->Text(), "abc");
    EXPECT_EQ(box->BorderTextMargin(), 4);
    EXPECT_EQ(box->BackColor(), 0xFFFFFF);
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(box->MaskColor(), 0);
    EXPECT_EQ(box->MouseCursor(), 0);
    EXPECT_EQ(box->PromptChar(), "");
    EXPECT_EQ(box->ToolTipTitleText(), "");
    EXPECT_EQ(box->ToolTipOpacity(), 0);
    EXPECT_EQ(box->ToolTipHoverTime(), 0);
    EXPECT_EQ(box->ToolTipBackColor(), 0);
    EXPECT_FALSE(box->MaskShow());

    // An empty bag is the extreme case: the background is black and the box is disabled, since
    // Enabled is missing and reads as false.
    PropertyBag empty;
    VelTextBox* bare = MakeBox(MK_NOT_VTB, &empty);
    EXPECT_EQ(bare->Text(), "");
    EXPECT_EQ(bare->BackColor(), 0);
    EXPECT_FALSE(bare->Enabled());
    EXPECT_FALSE(bare->isEnabled());
}

// ---- the guide ------------------------------------------------------------------------------------------

TEST_F(TextBoxTest, GuideShowsTheUntypedRestInMaskColour)
{
    VelTextBox* box = MakeBox(MK_CUSTOM_VTB);
    // Five characters long, which also sets how much can be typed while the guide is shown.
    box->SetCustomMask("##@##");
    box->SetMaskColor(kRed);
    QLineEdit* edit = box->Maintxt();

    QImage img = edit->grab().toImage();
    EXPECT_EQ(CountNear(img, img.rect(), kRed), 0);  // MaskShow off

    box->SetMaskShow(true);
    img = edit->grab().toImage();
    // The amount of guide colour with nothing typed, used as the measure for the partly filled
    // box.
    const int full = CountNear(img, img.rect(), kRed);
    EXPECT_GT(full, 5);
    // The guide starts at the text's start while nothing is typed.
    QRect left(0, 0, 12, img.height());
    EXPECT_GT(CountNear(img, left, kRed), 0);

    QTest::keyClicks(edit, "ab");
    img = edit->grab().toImage();
    // Two characters are typed, so the guide draws the remaining three. Its colour must still be
    // there, but cover less than before.
    const int rest = CountNear(img, img.rect(), kRed);
    EXPECT_GT(rest, 0);
    EXPECT_LT(rest, full);
    // The typed text stays in the text colour; the guide follows it.
    EXPECT_GT(CountNear(img, img.rect(), 0), 0);

    // A sixth character is cut off again while the guide is shown.
    QTest::keyClicks(edit, "cdef");
    // Six letters were typed in all; the f goes beyond the five places of the mask. With every
    // place filled there is no guide left to draw.
    EXPECT_EQ(box->Text(), "abcde");
    img = edit->grab().toImage();
    EXPECT_EQ(CountNear(img, img.rect(), kRed), 0);

    // Right alignment draws no guide.
    box->SetText("");
    // The text is emptied first, so the missing guide is due to the alignment and not to a full
    // box.
    box->SetTextAlign(1);
    img = edit->grab().toImage();
    EXPECT_EQ(CountNear(img, img.rect(), kRed), 0);
}

TEST_F(TextBoxTest, PostalGuideUsesThePromptCharacter)
{
    VelTextBox* box = MakeBox(MK_POST_VTB);
    box->SetMaskColor(kBlue);
    box->SetMaskShow(true);
    box->SetPromptChar("_");
    // Three of the six digits are typed and the hyphen follows by itself, which leaves three
    // places for the guide to fill with the prompt character.
    QTest::keyClicks(box->Maintxt(), "123");
    EXPECT_EQ(box->Text(), "123-");
    const QImage img = box->grab().toImage();
    EXPECT_GT(CountNear(img, img.rect(), kBlue), 3);
}

// ---- failures -------------------------------------------------------------------------------------------

TEST_F(TextBoxTest, FailuresCarryTheFamilyErrorAndCode)
{
    VelTextBox* box = MakeBox();
    // Arms a failure for the named procedure. Setting the border colour repaints before it
    // returns, so the error comes straight out of the setter and can be caught here.
    FailNextProcedure("VelLibrary.VelTextBox.rfAllPaint");
    try {
        box->SetBorderColor(kRed);
        FAIL() << "no error";
    } catch (const VelError& e) {
        EXPECT_EQ(e.Number, kFamilyError);
        EXPECT_EQ(e.Source, "VelLibrary.VelTextBox.rfAllPaint");
        // The code in brackets belongs to the procedure that failed: F1 for this one, E1 for the
        // change handler below.
        EXPECT_EQ(e.Description, "VelTextBox Error(F1)");
    }

    // A failure inside an event handler is reported, not thrown into the loop.
    FailNextProcedure("VelLibrary.VelTextBox.Maintxt_Change");
    // The key is delivered through Qt's event handling, which exceptions must not cross, so the
    // error goes to the installed handler and the test carries on.
    QTest::keyClicks(box->Maintxt(), "a");
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0].Source, "VelLibrary.VelTextBox.Maintxt_Change");
    EXPECT_EQ(reported[0].Description, "VelTextBox Error(E1)");
}

} // namespace
