/*
 * Drives real VelButton controls on a host form and checks what they draw, signal and report. Form
 * makes each button at a fixed size of 120 by 30, and the pixel positions used in the tests count
 * on that size. Looks are judged by grabbing the widget and measuring its dark pixels or reading
 * single colours. Behaviour is judged by sending mouse, key and accessibility events and counting
 * Click on a signal spy. Tests that send input show the form first, since focus and shortcuts need
 * a visible window.
 */
#include "ControlTestSupport.h"
#include "VelButton.h"
#include "VelCommon.h"
#include "VelRegistry.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vel;
using veltest::PixelAt;

namespace {

// A host form holding buttons made by class name, as a window does.
struct Form : veltest::HostForm {
    // With settings given, the caption comes from the bag and the text argument is ignored. A
    // failed creation is handed back as null, so a caller can assert on it.
    VelButton* make(const QString& text, int x = 10, int y = 10, const PropertyBag* settings = nullptr)
    {
        auto* b = create<VelButton>(nullptr, settings);
        if (b) {
            b->setGeometry(x, y, 120, 30);
            if (!settings)
                b->SetText(text);
        }
        return b;
    }
};

// Ink inside the border.
QRect inkBounds(const QImage& img, int darkness = 100)
{
    // The margin of 2 keeps the button's own border out of the measurement, which leaves the
    // caption.
    return veltest::InkBounds(img, darkness, 2);
}

} // namespace

TEST(VelButtonTest, CaptionChangesAtRunTimeAndShowsAtOnce)
{
    Form f;
    VelButton* b = f.make("OK");
    ASSERT_NE(b, nullptr);
    // A button that belongs to no group has the index -1.
    EXPECT_EQ(b->Index(), -1);
    const QRect small = inkBounds(b->grab().toImage());
    ASSERT_TRUE(small.isValid());
    // The middle of a button 120 wide is 60; two pixels either way allow for the shape of the
    // letters.
    EXPECT_LE(std::abs((small.left() + small.right()) / 2 - 60), 2) << "caption centred";
    QSignalSpy changed(b, &VelButton::PropertyChanged);
    // Goes through the Qt property by name instead of the setter, and must still give exactly one
    // change signal. The grab that follows paints directly, with no event loop in between.
    b->setProperty("Text", QString::fromUtf8("수집함 - 총 12 항목"));
    EXPECT_EQ(changed.count(), 1);
    const QRect wide = inkBounds(b->grab().toImage());
    EXPECT_GT(wide.width(), small.width() + 40) << "the Korean caption is drawn";
}

TEST(VelButtonTest, ShortcutLetterIsUnderlinedAndAltClicks)
{
    EXPECT_EQ(VelButton::DisplayText(QString::fromUtf8("확인 (&S)")), QString::fromUtf8("확인 (S)"));
    // Starts at -2, which is neither a position nor the -1 for "no mark", so the test can tell
    // that the call wrote a value. "A && B" gives -1 because a doubled mark is a literal "&";
    // "&Delete" gives 0, the position of the D in the shown text.
    int m = -2;
    EXPECT_EQ(VelButton::DisplayText("A && B", &m), "A & B");
    EXPECT_EQ(m, -1);
    VelButton::DisplayText("&Delete", &m);
    EXPECT_EQ(m, 0);

    Form f;
    auto* edit = new QLineEdit(&f.dialog);
    edit->setGeometry(10, 100, 100, 20);
    VelButton* save = f.make(QString::fromUtf8("확인 (&S)"));
    VelButton* add = f.make(QString::fromUtf8("새로 (&A)"), 140, 10);
    VelButton* del = f.make(QString::fromUtf8("삭제 (&D)"), 270, 10);
    f.show();
    // The focus is put in another control on purpose: the shortcut has to reach the button from
    // anywhere in the window and leave the focus where it was.
    edit->setFocus();
    QSignalSpy saved(save, &VelButton::Click), added(add, &VelButton::Click), deleted(del, &VelButton::Click);
    QTest::keyClick(edit, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_TRUE(edit->hasFocus()) << "the shortcut does not take the focus";
    // A disabled button ignores its shortcut.
    del->SetEnabled(false);
    QTest::keyClick(edit, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(deleted.count(), 0);
    // The caption changes: the old letter no longer clicks, the new one does.
    save->SetText(QString::fromUtf8("저장 (&V)"));
    QTest::keyClick(edit, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::AltModifier);
    // One click came from the first Alt+S and one from Alt+V. The second Alt+S added nothing, or
    // the count would be 3.
    EXPECT_EQ(saved.count(), 2);

    // The underline: compared with the same caption without the mark, the
    // only new ink is one horizontal row under the letter.
    VelButton* plain = f.make(QString::fromUtf8("저장 (V)"), 10, 50);
    const QImage marked = save->grab().toImage();
    const QImage unmarked = plain->grab().toImage();
    // Grows to hold every pixel that is dark with the mark and light without it. Both buttons have
    // the same size and the same visible text, so the letters cancel out and only the underline
    // remains.
    QRect newInk;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixelColor(x, y).lightness() < 100 && unmarked.pixelColor(x, y).lightness() >= 100)
                newInk |= QRect(x, y, 1, 1);
    ASSERT_TRUE(newInk.isValid());
    EXPECT_EQ(newInk.height(), 1);
    EXPECT_GE(newInk.width(), 5);
    // The marked V stands near the end of "저장 (V)", so the line must start right of the caption's
    // middle. A line under the wrong letter would start further left.
    EXPECT_GT(newInk.left(), inkBounds(unmarked).center().x()) << "under the letter at the end";
}

TEST(VelButtonTest, ClickCarriesTheGroupIndex)
{
    Form f;
    VelButton* b = f.make("Up");
    // The index is what a shared handler uses to tell grouped buttons apart, so Click has to carry
    // it as its argument.
    b->SetIndex(3);
    f.show();
    QSignalSpy clicked(b, &VelButton::Click);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<short>(), 3);
    // Right button and a release outside do not click.
    QTest::mouseClick(b, Qt::RightButton, {}, QPoint(20, 10));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(b->isPressed());
    // The x of 200 lies beyond the width of 120. Letting go there cancels the press: the button
    // comes up, but the count stays at 1.
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(b->isPressed());
}

TEST(VelButtonTest, KeyboardActivatesOnlyWithTheFocus)
{
    Form f;
    VelButton* b = f.make("Go");
    VelButton* other = f.make("Other", 140, 10);
    f.show();
    QSignalSpy clicked(b, &VelButton::Click);
    other->SetFocus();
    // Focus can arrive with a delay from the window system, so the test waits for it before
    // sending keys.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 1000));
    QTest::keyClick(other, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 0);
    b->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b->hasFocus(); }, 1000));
    // Press and release are sent apart to show that space holds the button down and clicks only
    // when it comes up.
    QTest::keyPress(b, Qt::Key_Space);
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(clicked.count(), 0) << "space clicks on release";
    QTest::keyRelease(b, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Enter);
    // One click from space, one from Return and one from Enter.
    EXPECT_EQ(clicked.count(), 3);
}

TEST(VelButtonTest, DisabledButtonLooksDisabledAndTakesNoClicks)
{
    Form f;
    VelButton* b = f.make("Delete");
    f.show();
    // Kept for comparison: the disabled face must match DisabledFaceColor() and also differ from
    // what was drawn here before.
    const qint32 enabledFace = PixelAt(b, 60, 4);
    b->setProperty("Enabled", false);
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(PixelAt(b, 60, 4), b->DisabledFaceColor());
    EXPECT_NE(PixelAt(b, 60, 4), enabledFace);
    // Caption in the disabled text colour: no dark pixels remain.
    EXPECT_FALSE(inkBounds(b->grab().toImage(), 100).isValid());
    QSignalSpy clicked(b, &VelButton::Click);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 10));
    b->SetFocus();
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
    b->SetEnabled(true);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 10));
    // The same spy and the same point now give a click, which shows that the zero above came from
    // the disabled state.
    EXPECT_EQ(clicked.count(), 1);
}

TEST(VelButtonTest, FaceBorderHoverAndPressLooks)
{
    Form f;
    // The caption is empty so that no letter can cover the points whose colours are read.
    VelButton* b = f.make("");
    b->SetBorderColor(RGBColor(10, 20, 30));
    b->SetBackColor(RGBColor(200, 0, 0));
    b->SetFaceColor1(RGBColor(255, 255, 255));
    b->SetFaceColor2(RGBColor(155, 155, 155));
    f.show();
    EXPECT_EQ(PixelAt(b, 0, 0), RGBColor(200, 0, 0)) << "rounded corner shows BackColor";
    EXPECT_EQ(PixelAt(b, 1, 0), RGBColor(10, 20, 30));
    EXPECT_EQ(PixelAt(b, 119, 15), RGBColor(10, 20, 30));
    // Rows 1 and 28 are the first and last inside a border one pixel wide on a height of 30. The
    // last row need not reach colour 2 exactly, so the check below allows up to 164 where colour 2
    // has 155.
    EXPECT_EQ(PixelAt(b, 60, 1), RGBColor(255, 255, 255)) << "gradient starts with colour 1";
    EXPECT_LT(GetRed(PixelAt(b, 60, 28)), 165) << "and moves towards colour 2";
    b->SetBorderRound(0);
    EXPECT_EQ(PixelAt(b, 0, 0), RGBColor(10, 20, 30));
    // Style 0 paints the whole face in colour 1, which gives the hover and press blends below a
    // known base colour.
    b->SetFaceStyle(0);
    const qint32 plain = PixelAt(b, 60, 20);
    EXPECT_EQ(plain, RGBColor(255, 255, 255));

    // Enter and leave are sent by hand, so the result does not depend on where the real cursor is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(b, &enter);
    EXPECT_TRUE(b->isHovered());
    EXPECT_EQ(PixelAt(b, 60, 20), BlendColor(RGBColor(255, 255, 255), b->HoverColor(), 60));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(60, 20));
    // The press colour is blended with the plain face, not with the hovered one, although the
    // mouse is still over the button.
    EXPECT_EQ(PixelAt(b, 60, 20), BlendColor(RGBColor(255, 255, 255), b->PressColor(), 70));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(60, 20));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b, &leave);
    EXPECT_EQ(PixelAt(b, 60, 20), plain);

    try {
        // A style out of range must throw; the line after it is reached only if it does not. The
        // refused value must also leave the old style in place, which the last check reads.
        b->SetFaceStyle(3);
        ADD_FAILURE();
    } catch (const VelError& e) {
        EXPECT_EQ(e.Number, 380);
        EXPECT_EQ(e.Source, "VelLibrary.VelButton.FaceStyle");
    }
    EXPECT_EQ(b->FaceStyle(), 0);
}

TEST(VelButtonTest, IconStandsBeforeTheCaption)
{
    Form f;
    VelButton* b = f.make("Find");
    QPixmap icon(16, 16);
    icon.fill(QColor(0, 0, 255));
    b->SetIcon(icon);
    // The icon must not count as caption ink. Its blue has a lightness of 127, which is above the
    // limit of 100.
    const QImage img = b->grab().toImage();
    int iconRight = -1;
    // Row 15 is half the height and so crosses the icon. The loop keeps the last blue column, and
    // -1 means that no icon was drawn.
    for (int x = 0; x < 120; ++x)
        if (img.pixelColor(x, 15) == QColor(0, 0, 255))
            iconRight = x;
    ASSERT_GE(iconRight, 0);
    EXPECT_GT(inkBounds(img).left(), iconRight + 2);
}

TEST(VelButtonTest, DesignSettingsAndToolTipTexts)
{
    // Holds only some of the keys. BorderWidth is not among them and must come out as 0, so
    // reading a bag sets absent keys too.
    PropertyBag design;
    design.Write("text", QString::fromUtf8("닫기 (&C)"));
    design.Write("enabled", true);
    design.Write("textfont", QFont("Arial", 10));
    design.Write("tooltiptitletext", QString::fromUtf8("처리"));
    design.Write("tooltipbodytext", QString::fromUtf8("다음행동으로\r\n변경합니다"));
    design.Write("facecolor1", RGBColor(1, 2, 3));
    Form f;
    VelButton* b = f.make("", 10, 10, &design);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Text(), QString::fromUtf8("닫기 (&C)"));
    EXPECT_TRUE(b->Enabled());
    EXPECT_EQ(b->FaceColor1(), RGBColor(1, 2, 3));
    EXPECT_EQ(b->BorderWidth(), 0) << "missing keys are blank";
    ASSERT_NE(b->toolTipWindow(), nullptr);
    f.show();
    // The stored caption's letter clicks it with Alt.
    QSignalSpy clicked(b, &VelButton::Click);
    QTest::keyClick(&f.dialog, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(clicked.count(), 1);
    VelToolTip* tip = b->toolTipWindow();
    ASSERT_TRUE(tip->showAt(b->mapToGlobal(QPoint(5, 5))));
    // The body has a line break in it, so with the title there are three lines, and the window
    // must be at least that tall.
    EXPECT_GE(tip->height(), 3 * tip->fontMetrics().height()) << "title and two body lines";

    b->SetToolTipBodyText("new");
    EXPECT_EQ(b->toolTipWindow()->settings().body, "new");

    PropertyBag out;
    b->WriteProperties(out);
    // The key is asked for in capitals to show that the case of the letters does not matter.
    EXPECT_TRUE(out.Contains("TOOLTIPTITLETEXT"));
    EXPECT_EQ(out.Read("text").toString(), QString::fromUtf8("닫기 (&C)"));
    VelButton copy;
    copy.ReadProperties(out);
    // Round trip: what one button writes, a fresh one reads, and both must then agree on each
    // written key. The font and the two pictures are left out of the comparison.
    for (const QString& key : out.Keys()) {
        if (key != "TextFont" && key != "Icon" && key != "MouseIcon") {
            EXPECT_EQ(copy.property(key.toLatin1()), b->property(key.toLatin1())) << key.toStdString();
        }
    }
}

// What a screen reader, or a test driving the window from outside, sees:
// a push button named by its caption whose press action clicks it.
TEST(VelButtonTest, AssistiveTechnologySeesAndPressesTheButton)
{
    Form f;
    VelButton* b = f.make("확인 (&S)");
    b->SetIndex(2);
    f.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), "확인 (S)");
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The binding is derived from the caption: the letter after the mark in "확인 (&S)" gives
    // "Alt+S".
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Alt+S"});

    QSignalSpy clicks(b, &VelButton::Click);
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(clicks.size(), 1);
    // The press action takes the group index along just as a mouse click does.
    EXPECT_EQ(clicks[0][0].value<short>(), 2);

    // A disabled button says so and offers no press.
    b->SetEnabled(false);
    EXPECT_TRUE(iface->state().disabled);
    // The interfaces fetched earlier are used again, so they have to report the button's present
    // state and not the one at the time of the query.
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.size(), 1);

    // A caption changed at run time is the new name.
    b->SetText("닫기");
    EXPECT_EQ(iface->text(QAccessible::Name), "닫기");
}

// A picture button without a caption keeps the name its window gave it,
// whenever the caption is set or the design settings are read.
TEST(VelButtonTest, ButtonWithoutCaptionKeepsTheWindowsName)
{
    Form f;
    VelButton* b = f.make("");
    b->setAccessibleName("시간 선택");
    // An empty caption must not replace the given name. Both ways of setting it are tried: the
    // setter here, then a read of the button's own written settings.
    b->SetText(QString());
    PropertyBag bag;
    b->WriteProperties(bag);
    b->ReadProperties(bag);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), "시간 선택");
}

// A button showing a glyph ("◀") reads the name its window gave it, through
// caption changes; its shortcut still follows the caption.
TEST(VelButtonTest, NameTheWindowGaveComesBeforeTheCaption)
{
    Form f;
    VelButton* b = f.make("◀");
    b->setAccessibleName("지난달");
    f.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), "지난달");
    // Name and shortcut part ways here: the given name stays "지난달", while the binding becomes
    // "Alt+P" from the new caption.
    b->SetText("&P");
    EXPECT_EQ(iface->text(QAccessible::Name), "지난달");
    EXPECT_EQ(iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{"Alt+P"});
}
