/*
 * Draws a check box or radio button into image_, keeps its properties, and turns mouse input and
 * accessibility actions into toggles. Most property setters store a value, announce it with
 * changed() and ask for a repaint; composeImage then reads the fields and draws in layers:
 * background, box, mark, caption, hover ring, focus frame. A value arrives by three routes with
 * different notices: SetValue from code, toggleByUser from a click or an accessibility action, and
 * ReadProperties from a stored bag. Radio exclusivity belongs to the drawing: composing a radio
 * that is on, in its enabled look, switches its siblings off. The constructor fills in the
 * defaults before it starts the hover check, whose callback repaints.
 */
#include "VelCheckButton.h"

#include "VelAccessible.h"
#include "VelRegistry.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace vel;

namespace {

// Besides naming the control in the procedures below, this is the default caption and tooltip
// body, so changing it changes what a new control shows. It must stay above the registrar, because
// objects in one file are initialised from top to bottom and a control's constructor reads it.
const QString kName = QStringLiteral("VelCheckButton");

// Registered when the library is loaded.
const ControlRegistrar registrar(QString::fromLatin1(VelCheckButton::kClassName),
                                 FactoryOf<VelCheckButton>());

} // namespace

// A check box or a radio button (by ControlType) named by its caption; its
// toggle action toggles it as a user's click does.
class VelCheckButtonAccessible : public VelAccessible {
public:
    // The role passed here is a starting value; role() overrides it.
    explicit VelCheckButtonAccessible(VelCheckButton* check) : VelAccessible(check, QAccessible::CheckBox) {}

    QAccessible::Role role() const override
    {
        // Asked afresh on each call, since ControlType can change after this object has been
        // created.
        return check()->ControlType() == VelCheckButton::RADIOBUTTON_VCN ? QAccessible::RadioButton
                                                                        : QAccessible::CheckBox;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = VelAccessible::state();
        s.checkable = true;
        s.checked = check()->Value();
        s.pressed = check()->isPressed();
        // Two flags count: the control's own Enabled property and the widget state reported by the
        // base class. Either one alone is enough to report the control as disabled.
        s.disabled = s.disabled || !check()->Enabled();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        // A control that can't be used offers just the base class's actions, in step with
        // doAction, which ignores a toggle or press in that state.
        if (usable())
            names << toggleAction() << pressAction();
        return names + VelAccessible::actionNames();
    }
    void doAction(const QString& action) override
    {
        // Press is an alias for toggle, so a client that knows just one of the two gets the same
        // result.
        if (action == toggleAction() || action == pressAction()) {
            // Tested again here because a client may hold a list of actions it fetched before the
            // control was disabled.
            if (!usable())
                return;
            // toggleByUser raises signals, and a handler may throw. This call doesn't come through
            // handleEvent as a mouse release does, so a VelError is caught and reported here
            // instead of passing into the accessibility caller.
            try {
                check()->toggleByUser();
            } catch (const VelError& e) {
                ReportError(e);
            }
            return;
        }
        VelAccessible::doAction(action);
    }

protected:
    QString caption() const override { return ShownCaption(check()->Text()); }

private:
    // The cast holds because the constructor accepts nothing but a VelCheckButton.
    VelCheckButton* check() const { return static_cast<VelCheckButton*>(widget()); }
    // isEnabled() is also false when a parent widget is disabled, which the Enabled property
    // doesn't show.
    bool usable() const { return check()->Enabled() && check()->isEnabled(); }
};

namespace {
// Has to follow the class definition, because the template is given the complete accessible type.
// It ties that type to the control when the library is loaded.
const AccessibleRegistrar<VelCheckButton, VelCheckButtonAccessible> accessibleRegistrar;
} // namespace

VelCheckButton::VelCheckButton(QWidget* parent)
    : VelControlBase(kName, QString::fromLatin1(kClassName), parent),
      hoverCheck_(this, [this](bool over) {
          // Entering with the left button held shows the box pressed again, and leaving clears it,
          // so a drag out and back in follows the pointer. It must be set before paintAll, which
          // draws from it.
          pressed_ = over && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
          paintAll();
          if (over)
              emit MouseOver();
          else
              emit MouseOut();
      })
{
    // Focus comes by Tab as well as by click, and the focus frame depends on it.
    setFocusPolicy(Qt::StrongFocus);
    handleEvent(QStringLiteral("UserControl_Initialize"), QStringLiteral("E1"), [&] {
        dcFont_ = QFont();
        toolTip_ = nullptr;
    });
    InitProperties();
    // The hover check is allowed from creation; it runs once the mouse comes.
    hoverCheck_.start();
}

VelCheckButton::~VelCheckButton() = default;

// ---- values ----------------------------------------------------------------

void VelCheckButton::setBlank()
{
    // Clears to zero values, not to the defaults of InitProperties. If ReadProperties stops
    // partway, the properties it hasn't reached hold these blanks instead of leftovers from the
    // earlier state. dcFont_ isn't touched.
    autoSize_ = false;
    backColor_ = cbBackColor1_ = cbBackColor2_ = 0;
    cbBackStyle_ = cbGDirection_ = checkStyle_ = cbBorderStyle_ = 0;
    checkColor_ = checkCustomColor_ = cbBorderColor_ = textColor_ = 0;
    value_ = false;
    text_.clear();
    textFont_.reset();
    cbTextMargin_ = 0;
    cbOverEffect_ = false;
    cbOverEffectGDtn_ = 0;
    cbOverColor1_ = cbOverColor2_ = 0;
    enabled_ = enabledAutoStyle_ = false;
    enCbBackColor_ = enCbBorderColor_ = enCheckColor_ = enTextColor_ = 0;
    controlType_ = 0;
    mouseCursor_ = 0;
    mouseIcon_ = QPixmap();
    tip_ = ToolTipValues{};
}

void VelCheckButton::InitProperties()
{
    handleEvent(QStringLiteral("UserControl_InitProperties"), QStringLiteral("E2"), [&] {
        autoSize_ = false;
        // System colours are resolved here and the result is stored, so the field holds a plain
        // colour, not a reference to the system entry.
        backColor_ = TranslateColor(SystemColor(kSysButtonFace));
        cbBackColor1_ = RGBColor(230, 230, 230);
        cbBackColor2_ = 0xFFFFFF;
        cbBackStyle_ = CB_GRADIENT_VC;
        cbGDirection_ = GD_VERTICAL_VCN;
        checkColor_ = RGBColor(33, 161, 33);
        checkCustomColor_ = RGBColor(45, 192, 45);
        checkStyle_ = CHECK_VCN;
        value_ = false;
        cbBorderColor_ = RGBColor(28, 81, 128);
        cbBorderStyle_ = CBS_DEFAULT_VCN;
        text_ = kName;
        textColor_ = 0;
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(9);
        f.setBold(true);
        textFont_ = f;
        // textFont_ is the property as given; dcFont_ is the font derived from it for measuring
        // and drawing. The two have to be set together.
        dcFont_ = fontFor(f);
        cbTextMargin_ = 4;
        cbOverEffect_ = true;
        cbOverEffectGDtn_ = 0;
        cbOverColor1_ = RGBColor(254, 223, 156);
        cbOverColor2_ = RGBColor(248, 180, 51);
        enabled_ = true;
        mouseCursor_ = 0;
        mouseIcon_ = QPixmap();
        tip_.opacity = 100;
        tip_.icon = 1;
        tip_.popupTime = -1;
        tip_.hoverTime = -1;
        tip_.backColor = TranslateColor(SystemColor(kSysInfoBackground));
        tip_.foreColor = TranslateColor(SystemColor(kSysInfoText));
        tip_.style = 2;
        tip_.centered = true;
        tip_.titleText = QStringLiteral("Title");
        tip_.bodyText = kName;
        enabledAutoStyle_ = true;
        enCbBackColor_ = TranslateColor(SystemColor(kSysButtonFace));
        enCbBorderColor_ = TranslateColor(SystemColor(kSysButtonShadow));
        enCheckColor_ = TranslateColor(SystemColor(kSysButtonShadow));
        enTextColor_ = TranslateColor(SystemColor(kSysButtonShadow));
        controlType_ = CHECKBOX_VCN;
    });
}

void VelCheckButton::WriteProperties(PropertyBag& bag) const
{
    RunProcedure(kName, QStringLiteral("UserControl_WriteProperties"), QStringLiteral("E7"), [&] {
        // An unset font is written as an empty variant, which ReadProperties recognises by its
        // type and skips. The keys here must match those in ReadProperties letter for letter.
        bag.Write("TextFont", textFont_ ? QVariant(*textFont_) : QVariant());
        bag.Write("BackColor", backColor_);
        bag.Write("CbBackColor1", cbBackColor1_);
        bag.Write("CbBorderColor", cbBorderColor_);
        bag.Write("CbBorderStyle", cbBorderStyle_);
        bag.Write("Text", text_);
        bag.Write("TextColor", textColor_);
        bag.Write("CbTextMargin", cbTextMargin_);
        bag.Write("CbBackStyle", cbBackStyle_);
        bag.Write("CbGDirection", cbGDirection_);
        bag.Write("CbBackColor2", cbBackColor2_);
        bag.Write("CheckColor", checkColor_);
        bag.Write("CheckCustomColor", checkCustomColor_);
        bag.Write("Value", value_);
        bag.Write("CbOverEffect", cbOverEffect_);
        bag.Write("CbOverEffectGDtn", cbOverEffectGDtn_);
        bag.Write("CbOverColor1", cbOverColor1_);
        bag.Write("CbOverColor2", cbOverColor2_);
        writePointerAndToolTip(bag);
        bag.Write("Enabled", enabled_);
        bag.Write("EnabledAutoStyle", enabledAutoStyle_);
        bag.Write("EnCbBackColor", enCbBackColor_);
        bag.Write("EnCbBorderColor", enCbBorderColor_);
        bag.Write("EnCheckColor", enCheckColor_);
        bag.Write("EnTextColor", enTextColor_);
        bag.Write("CheckStyle", checkStyle_);
        bag.Write("ControlType", controlType_);
        bag.Write("AutoSize", autoSize_);
    });
}

void VelCheckButton::ReadProperties(const PropertyBag& bag)
{
    // Done before the guarded read, so it takes effect even if the first entry fails.
    setBlank();
    RunProcedure(kName, QStringLiteral("UserControl_ReadProperties"), QStringLiteral("E6"), [&] {
        const QVariant font = bag.Read("TextFont");
        // Any other type, including the empty variant written for an unset font, leaves textFont_
        // unset and dcFont_ as it was.
        if (font.typeId() == QMetaType::QFont) {
            textFont_ = font.value<QFont>();
            dcFont_ = fontFor(*textFont_);
        }
        // From here the fields are assigned directly, not through the setters: no range check, no
        // colour translation, no changed() and no Change signal. An entry that is empty or can't
        // be converted gives 0, false or an empty string.
        backColor_ = bag.Read("BackColor").toInt();
        cbBackColor1_ = bag.Read("CbBackColor1").toInt();
        cbBorderColor_ = bag.Read("CbBorderColor").toInt();
        cbBorderStyle_ = bag.Read("CbBorderStyle").toInt();
        text_ = bag.Read("Text").toString();
        textColor_ = bag.Read("TextColor").toInt();
        cbTextMargin_ = bag.Read("CbTextMargin").toInt();
        cbBackStyle_ = bag.Read("CbBackStyle").toInt();
        cbGDirection_ = bag.Read("CbGDirection").toInt();
        cbBackColor2_ = bag.Read("CbBackColor2").toInt();
        checkColor_ = bag.Read("CheckColor").toInt();
        checkCustomColor_ = bag.Read("CheckCustomColor").toInt();
        value_ = bag.Read("Value").toBool();
        cbOverEffect_ = bag.Read("CbOverEffect").toBool();
        cbOverEffectGDtn_ = bag.Read("CbOverEffectGDtn").toInt();
        cbOverColor1_ = bag.Read("CbOverColor1").toInt();
        cbOverColor2_ = bag.Read("CbOverColor2").toInt();
        readPointerAndToolTip(bag);
        enabled_ = bag.Read("Enabled").toBool();
        enabledAutoStyle_ = bag.Read("EnabledAutoStyle").toBool();
        enCbBackColor_ = bag.Read("EnCbBackColor").toInt();
        enCbBorderColor_ = bag.Read("EnCbBorderColor").toInt();
        enCheckColor_ = bag.Read("EnCheckColor").toInt();
        enTextColor_ = bag.Read("EnTextColor").toInt();
        // An unchecked value outside 0 to 3, such as 7, reaches the default branch of
        // rfSelectCheckStyle and draws no mark.
        checkStyle_ = bag.Read("CheckStyle").toInt();
        controlType_ = bag.Read("ControlType").toInt();
        autoSize_ = bag.Read("AutoSize").toBool();

        // Tooltip and image are renewed once, after the whole set has been read, so neither is
        // built from a mixture of old and new values.
        rebuildToolTip();
        paintAll();
        setEnabled(enabled_);
    });
}

// ---- property procedures -----------------------------------------------------

void VelCheckButton::SetAutoSize(bool v)
{
    // Switching it on needs a repaint because composeImage does the resizing. Switching it off
    // leaves the control at its present size.
    autoSize_ = v;
    changed("AutoSize");
    if (v)
        paintAll();
}

void VelCheckButton::SetBackColor(int v)
{
    // Translated on the way in, so the drawing code and a later read of the property both get the
    // resolved colour.
    backColor_ = TranslateColor(v);
    changed("BackColor");
    paintAll();
}

void VelCheckButton::SetCbBackColor1(int v)
{
    cbBackColor1_ = TranslateColor(v);
    changed("CbBackColor1");
    paintAll();
}

void VelCheckButton::SetCbBackColor2(int v)
{
    cbBackColor2_ = TranslateColor(v);
    changed("CbBackColor2");
    paintAll();
}

void VelCheckButton::SetCbBackStyle(int v)
{
    setEnumerated(cbBackStyle_, v, 0, 1, QStringLiteral("CbBackStyle"), [this] { paintAll(); });
}

void VelCheckButton::SetCbGDirection(int v)
{
    setEnumerated(cbGDirection_, v, 0, 1, QStringLiteral("CbGDirection"), [this] { paintAll(); });
}

void VelCheckButton::SetCheckColor(int v)
{
    checkColor_ = TranslateColor(v);
    changed("CheckColor");
    paintAll();
}

void VelCheckButton::SetCheckCustomColor(int v)
{
    checkCustomColor_ = TranslateColor(v);
    changed("CheckCustomColor");
    paintAll();
}

void VelCheckButton::SetCheckStyle(int v)
{
    setEnumerated(checkStyle_, v, 0, 3, QStringLiteral("CheckStyle"), [this] { paintAll(); });
}

void VelCheckButton::SetValue(bool v)
{
    // Change comes before the new value is stored: a handler reads the old one.
    const bool differs = v != value_;
    // Setting the value it already has raises no Change and no accessibility notice, but still
    // calls changed() and repaints.
    if (differs)
        emit Change();
    // Stored before NotifyCheckedChanged, because the accessible state reads Value(). Turning a
    // radio on doesn't clear its siblings here; that happens when its image is composed.
    value_ = v;
    changed("Value");
    if (differs)
        NotifyCheckedChanged(this);
    paintAll();
}

void VelCheckButton::SetCbBorderColor(int v)
{
    cbBorderColor_ = TranslateColor(v);
    changed("CbBorderColor");
    paintAll();
}

void VelCheckButton::SetCbBorderStyle(int v)
{
    setEnumerated(cbBorderStyle_, v, 0, 1, QStringLiteral("CbBorderStyle"), [this] { paintAll(); });
}

void VelCheckButton::SetText(const QString& v)
{
    text_ = v;
    changed("Text");
    paintAll();
}

void VelCheckButton::SetTextColor(int v)
{
    // Kept as given, without TranslateColor, unlike the background, border and check colours.
    textColor_ = v;
    changed("TextColor");
    paintAll();
}

void VelCheckButton::SetTextFont(const QFont& v)
{
    textFont_ = v;
    changed("TextFont");
    // Must come before paintAll: with AutoSize on, composeImage measures the caption with dcFont_
    // before it derives that font again.
    dcFont_ = fontFor(v);
    paintAll();
}

void VelCheckButton::SetCbTextMargin(int v)
{
    cbTextMargin_ = v;
    changed("CbTextMargin");
    paintAll();
}

void VelCheckButton::SetCbOverEffect(bool v)
{
    // No repaint is asked for; the new setting shows when the image is next composed. The same
    // holds for the other hover settings.
    cbOverEffect_ = v;
    changed("CbOverEffect");
}

void VelCheckButton::SetCbOverEffectGDtn(int v)
{
    // The check comes before the store, so if it throws, the old direction stays and no change is
    // announced.
    checkRange(v, 0, 1, QStringLiteral("CbOverEffectGDtn"));
    cbOverEffectGDtn_ = v;
    changed("CbOverEffectGDtn");
}

void VelCheckButton::SetCbOverColor1(int v)
{
    // Stored untranslated; rfDrawOverEffect translates both hover colours when it draws.
    cbOverColor1_ = v;
    changed("CbOverColor1");
}

void VelCheckButton::SetCbOverColor2(int v)
{
    cbOverColor2_ = v;
    changed("CbOverColor2");
}

void VelCheckButton::SetEnabled(bool v)
{
    // enabled_ selects the look in composeImage, while setEnabled decides whether Qt delivers
    // input. Both must change together, and before the repaint. A control disabled just through
    // its parent keeps its enabled look, since enabled_ stays true.
    enabled_ = v;
    changed("Enabled");
    setEnabled(v);
    paintAll();
}

void VelCheckButton::SetEnabledAutoStyle(bool v)
{
    enabledAutoStyle_ = v;
    changed("EnabledAutoStyle");
}

void VelCheckButton::SetEnCbBackColor(int v)
{
    // This and the other three disabled colours are used when the control is disabled with
    // EnabledAutoStyle off. They are stored as given and wait for the next repaint.
    enCbBackColor_ = v;
    changed("EnCbBackColor");
}

void VelCheckButton::SetEnCbBorderColor(int v)
{
    enCbBorderColor_ = v;
    changed("EnCbBorderColor");
}

void VelCheckButton::SetEnCheckColor(int v)
{
    enCheckColor_ = v;
    changed("EnCheckColor");
}

void VelCheckButton::SetEnTextColor(int v)
{
    enTextColor_ = v;
    changed("EnTextColor");
}

void VelCheckButton::SetControlType(int v)
{
    checkRange(v, 0, 1, QStringLiteral("ControlType"));
    // The accessible role follows at once, but a checked control that becomes a radio clears its
    // siblings when it is next composed.
    controlType_ = v;
    changed("ControlType");
}

// ---- drawing -----------------------------------------------------------------

QFont VelCheckButton::fontFor(const QFont& f) const
{
    return FontForProperty(f, this);
}

double VelCheckButton::geometryT() const
{
    // Top of the 13-pixel box when it is centred in the image. A height of 21 gives 10.5 - 6.5 =
    // 4, so the box covers rows 4 to 16.
    return image_.height() / 2.0 - 6.5;
}

int VelCheckButton::R(double k) const
{
    // The offset is added before rounding. With an even image height the sum ends in .5 and goes
    // to the even neighbour: at height 20, R(0) is 4 from 3.5, R(1) is also 4 from 4.5, and R(2)
    // is 6 from 5.5. So R(k) is not simply R(0) + k.
    return RoundHalfEven(geometryT() + k);
}

int VelCheckButton::boxTop() const
{
    // Same centring as geometryT, but taken from the widget's height instead of the image's.
    return RoundHalfEven(height() / 2.0 - 6.5);
}

void VelCheckButton::composeImage()
{
    // The resize below can deliver a resizeEvent at once, which asks for painting again. This test
    // stops a nested pass from drawing while the outer one is at work.
    if (painting_)
        return;
    painting_ = true;
    // The destructor clears the flag on every way out, including an exception. A flag left set
    // would block later drawing.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{painting_};

    RunProcedure(kName, QStringLiteral("rfAllPaint"), QStringLiteral("F1"), [&] {
        if (autoSize_) {
            const QFontMetrics fm(dcFont_, this);
            const int tw = fm.horizontalAdvance(text_);
            const int th = fm.height();
            // Room for the 13-pixel box, the margin and the caption, plus 60 twips. A caption 50
            // pixels wide with a margin of 4 needs 50 + 4 + 13 = 67 pixels before that extra.
            const int wTwips = (tw + cbTextMargin_ + 13) * kTwipsPerPixel + 60;
            // The box sets the least height, so a small font can't cut it off.
            const int hTwips = std::max(th, 13) * kTwipsPerPixel + 60;
            resize(TwipsToPixels(wTwips), TwipsToPixels(hTwips));
        }
        // Has to follow the resize and come before the painter is opened: the geometry below is
        // read from the image, and an image must not be replaced while a painter is active on it.
        ensureImageSize();
        const int H = image_.height();
        QPainter dc(&image_);
        if (textFont_)
            dcFont_ = fontFor(*textFont_);
        dc.setFont(dcFont_);
        dc.setBackgroundMode(Qt::TransparentMode);
        const int th = GetTextHeight(dc, text_);
        const int textTop = RoundHalfEven(H / 2.0 - th / 2.0);
        const int textX = cbTextMargin_ + 13;

        // Covers the whole image, so it comes before the other layers.
        rfDrawComponentBg(dc);

        // A disabled control that isn't on a host form keeps the normal look.
        const bool disabledLook = !enabled_ && IsOnHostForm(this);
        if (!disabledLook) {
            const qint32 c1 = pressed_ ? DarkenColor(30, cbBackColor1_) : cbBackColor1_;
            const qint32 c2 = pressed_ ? DarkenColor(30, cbBackColor2_) : cbBackColor2_;
            rfDrawCheckSymbolBoxBg(dc, c1, c2, cbBackStyle_);
            rfDrawCheckSymbolBoxBorder(dc, cbBorderColor_);
            // The mark is drawn after box and border, since filling the box would cover it. The
            // radio group is reset in this branch alone, so a radio in a disabled look leaves its
            // siblings as they are.
            if (value_) {
                rfSelectCheckStyle(dc, checkColor_, checkStyle_);
                if (controlType_ == RADIOBUTTON_VCN)
                    rfResetRadioGroup();
            }
            DrawTextAt(dc, textColor_, textX, textTop, text_, 0, false);
        } else if (enabledAutoStyle_) {
            // The automatic look derives its border, mark and caption from the control's
            // background, so the En colours play no part in it.
            const qint32 dark = DarkenColor(30, backColor_);
            rfDrawCheckSymbolBoxBg(dc, 0xFFFFFF, 0xFFFFFF, CB_DEFAULT_VCN);
            rfDrawCheckSymbolBoxBorder(dc, dark);
            if (value_)
                rfSelectCheckStyle(dc, dark, checkStyle_);
            DrawTextAt(dc, DarkenColor(60, backColor_), textX, textTop, text_, 0, false);
        } else {
            rfDrawCheckSymbolBoxBg(dc, enCbBackColor_, enCbBackColor_, CB_DEFAULT_VCN);
            rfDrawCheckSymbolBoxBorder(dc, enCbBorderColor_);
            if (value_)
                rfSelectCheckStyle(dc, enCheckColor_, checkStyle_);
            DrawTextAt(dc, enTextColor_, textX, textTop, text_, 0, false);
        }

        // Drawn over the finished box and mark, and also in the disabled looks if the hover check
        // reports the pointer.
        if (hoverCheck_.hovered() && cbOverEffect_)
            rfDrawOverEffect(dc, cbOverColor1_, cbOverColor2_);

        if (focus_) {
            const int tw = GetTextWidth(dc, text_);
            // The frame starts two pixels above the caption and ends two below, with one pixel to
            // spare on the left. For H = 21 and th = 15, f is 10.5 - 7.5 - 2 = 1 and the bottom is
            // 20.
            const int f = RoundHalfEven(H / 2.0 - th / 2.0 - 2);
            DrawFocusFrame(dc, cbTextMargin_ + 12, tw + cbTextMargin_ + 14, f, f + th + 4);
        }
    });
}

void VelCheckButton::rfDrawComponentBg(QPainter& dc)
{
    RunProcedure(kName, QStringLiteral("rfDrawComponentBg"), QStringLiteral("F5"), [&] {
        FillSolidRect(dc, backColor_, 0, image_.width(), 0, image_.height());
    });
}

void VelCheckButton::rfDrawCheckSymbolBoxBg(QPainter& dc, qint32 c1, qint32 c2, int style)
{
    RunProcedure(kName, QStringLiteral("rfDrawCheckSymbolBoxBg"), QStringLiteral("F3"), [&] {
        // Rectangles are passed as left, right, top, bottom, with right and bottom one past the
        // last pixel. The box therefore covers columns 0 to 12. A style other than these two fills
        // nothing.
        const int b = R(0);
        if (style == CB_DEFAULT_VCN)
            FillSolidRect(dc, c1, 0, 13, b, b + 13);
        else if (style == CB_GRADIENT_VC)
            rfDrawGradientCBox(dc, c1, c2, cbGDirection_, 0, 13, b, b + 13, 13);
    });
}

void VelCheckButton::rfDrawGradientCBox(QPainter& dc, qint32 c1, qint32 c2, int direction,
                                        int left, int right, int top, int bottom, int extent)
{
    RunProcedure(kName, QStringLiteral("rfDrawGradientCBox"), QStringLiteral("F6"), [&] {
        // extent is the side of the square being filled: 13 for the box, 7 for the inner mark. The
        // boolean selects the horizontal run.
        if (direction == GD_VERTICAL_VCN)
            DrawGradientExtent(dc, c1, c2, left, right, top, bottom, false, extent);
        else if (direction == GD_HORIZONTAL_VCN)
            DrawGradientExtent(dc, c1, c2, left, right, top, bottom, true, extent);
    });
}

void VelCheckButton::rfDrawCheckSymbolBoxBorder(QPainter& dc, qint32 colour)
{
    RunProcedure(kName, QStringLiteral("rfDrawCheckSymbolBoxBorder"), QStringLiteral("F4"), [&] {
        const int b = R(0);
        DrawRectBorder(dc, 1, colour, 0, 13, b, b + 13);
        // Rounding is done by painting the four corner pixels in the background colour. It must
        // follow the border, and it blends in because rfDrawComponentBg used the same colour.
        if (cbBorderStyle_ == CBS_ROUND_VCN) {
            const int top = R(0);
            const int bottom = R(12);
            FillSolidRect(dc, backColor_, 0, 1, top, top + 1);
            FillSolidRect(dc, backColor_, 0, 1, bottom, bottom + 1);
            FillSolidRect(dc, backColor_, 12, 13, top, top + 1);
            FillSolidRect(dc, backColor_, 12, 13, bottom, bottom + 1);
        }
    });
}

void VelCheckButton::rfSelectCheckStyle(QPainter& dc, qint32 colour, int style)
{
    RunProcedure(kName, QStringLiteral("rfSelectCheckStyle"), QStringLiteral("F11"), [&] {
        switch (style) {
        case CHECK_VCN:
            rfDrawCheckStyle(dc, colour);
            break;
        case X_VCN:
            rfDrawXShape(dc, colour);
            break;
        case RECT_VCN:
            rfDrawRectShape(dc, colour, false);
            break;
        case GD_RECT_VCN:
            // With enabled_ false the square is filled plainly, so checkCustomColor_ doesn't mix
            // into a disabled mark.
            rfDrawRectShape(dc, colour, enabled_);
            break;
        default:
            break;
        }
    });
}

void VelCheckButton::rfDrawCheckStyle(QPainter& dc, qint32 colour)
{
    RunProcedure(kName, QStringLiteral("rfDrawCheckStyle"), QStringLiteral("F2"), [&] {
        // The tick is made of upright bars three pixels tall. Three step down through columns 3 to
        // 5, then four climb through columns 6 to 9. At an image height of 21 they start at rows
        // 9, 10, 11 and then 10, 9, 8, 7.
        for (int i = 0; i < 3; ++i) {
            const int row = R(5 + i);
            FillSolidRect(dc, colour, 3 + i, 4 + i, row, row + 3);
        }
        for (int j = 0; j < 4; ++j) {
            const int row = R(6 - j);
            FillSolidRect(dc, colour, 6 + j, 7 + j, row, row + 3);
        }
    });
}

void VelCheckButton::rfDrawXShape(QPainter& dc, qint32 colour)
{
    RunProcedure(kName, QStringLiteral("rfDrawXShape"), QStringLiteral("F9"), [&] {
        DrawLine(dc, colour, 3, R(3), 10, R(10));
        DrawLine(dc, colour, 9, R(3), 2, R(10));
        // The four soft lines lie one pixel to either side of the two diagonals, in a mix of the
        // mark's colour and cbBackColor1_, so the edges look less jagged.
        const qint32 soft = BlendColor(colour, cbBackColor1_, 40);
        DrawLine(dc, soft, 3, R(4), 9, R(10));
        DrawLine(dc, soft, 4, R(3), 10, R(9));
        DrawLine(dc, soft, 9, R(4), 3, R(10));
        DrawLine(dc, soft, 8, R(3), 2, R(9));
    });
}

void VelCheckButton::rfDrawRectShape(QPainter& dc, qint32 colour, bool gradient)
{
    RunProcedure(kName, QStringLiteral("rfDrawRectShape"), QStringLiteral("F8"), [&] {
        // A square of 7 pixels, leaving 3 columns of the box free on the left and on the right.
        // The gradient form shares its direction with the box background.
        const int s = R(3);
        if (gradient)
            rfDrawGradientCBox(dc, colour, checkCustomColor_, cbGDirection_, 3, 10, s, s + 7, 7);
        else
            FillSolidRect(dc, colour, 3, 10, s, s + 7);
    });
}

void VelCheckButton::rfDrawOverEffect(QPainter& dc, qint32 c1, qint32 c2)
{
    RunProcedure(kName, QStringLiteral("rfDrawOverEffect"), QStringLiteral("F7"), [&] {
        // The ring is two pixels thick and lies inside the border, in columns 1 to 11 and rows v
        // to v + 10, leaving the middle with the mark uncovered.
        const int v = R(1);
        const qint32 a = TranslateColor(c1);
        const qint32 b = TranslateColor(c2);
        double r = GetRed(a), g = GetGreen(a), bl = GetBlue(a);
        // A thirteenth of the difference per line, kept as a fraction so rounding doesn't add up.
        // The ring has 11 lines, so it stops short of the second colour: green from 223 to 180
        // falls by about 3.31 a line and ends at 190.
        const double sr = (GetRed(a) - GetRed(b)) / 13.0;
        const double sg = (GetGreen(a) - GetGreen(b)) / 13.0;
        const double sb = (GetBlue(a) - GetBlue(b)) / 13.0;
        auto current = [&] {
            return RGBColor(RoundHalfEven(r), RoundHalfEven(g), RoundHalfEven(bl));
        };
        auto step = [&] {
            // A negative step makes the channel rise, so this one expression serves both
            // directions; the limit at 0 matters when it falls.
            r = std::max(0.0, r - sr);
            g = std::max(0.0, g - sg);
            bl = std::max(0.0, bl - sb);
        };
        if (cbOverEffectGDtn_ == GD_HORIZONTAL_VCN) {
            for (int x = 1; x <= 11; ++x) {
                const qint32 c = current();
                // The outer two columns on either side are filled from top to bottom; those
                // between get two pixels at the top and two at the bottom. The vertical branch
                // does the same with rows.
                if (x <= 2 || x >= 10) {
                    FillSolidRect(dc, c, x, x + 1, v, v + 11);
                } else {
                    FillSolidRect(dc, c, x, x + 1, v, v + 2);
                    FillSolidRect(dc, c, x, x + 1, v + 9, v + 11);
                }
                step();
            }
        } else if (cbOverEffectGDtn_ == GD_VERTICAL_VCN) {
            for (int y = v; y <= v + 10; ++y) {
                const qint32 c = current();
                if (y <= v + 1 || y >= v + 9) {
                    FillSolidRect(dc, c, 1, 12, y, y + 1);
                } else {
                    FillSolidRect(dc, c, 1, 3, y, y + 1);
                    FillSolidRect(dc, c, 10, 12, y, y + 1);
                }
                step();
            }
        }
    });
}

void VelCheckButton::rfResetRadioGroup()
{
    // Every failing test passes the control over; nothing is raised.
    QWidget* form = GetHostForm(this);
    if (!form)
        return;
    // The search takes in nested containers, so the parent test below limits the group to direct
    // siblings. Radios in different containers of one form are independent.
    const auto others = form->findChildren<VelCheckButton*>();
    for (VelCheckButton* other : others) {
        if (other == this || other->parentWidget() != parentWidget())
            continue;
        if (other->controlType_ != RADIOBUTTON_VCN || !other->value_)
            continue;
        try {
            // Goes through SetValue, so the sibling raises Change and repaints. Its value is false
            // by the time it is drawn, so it doesn't start a group reset of its own.
            other->SetValue(false);
        } catch (const VelError&) {
            // passed over
        }
    }
}

// ---- handlers ----------------------------------------------------------------

void VelCheckButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Must precede the paint, because the box and caption positions come from the image's height.
    ensureImageSize();
    paintNow();
}

void VelCheckButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (enabled_)
        hoverCheck_.start();
    else
        paintNow();
}

void VelCheckButton::mousePressEvent(QMouseEvent* event)
{
    const MouseArgs m = MouseButtonArgs(*event);
    handleEvent(QStringLiteral("UserControl_MouseDown"), QStringLiteral("E3"), [&] {
        // Button 1 is the left one. The pressed look is requested before MouseDown is raised, so a
        // handler that takes long doesn't hold up that request.
        if (m.button == 1) {
            pressed_ = true;
            paintAll();
        }
        emit MouseDown(m.button, m.shift, m.x, m.y);
    });
}

void VelCheckButton::mouseMoveEvent(QMouseEvent* event)
{
    const MouseArgs m = MouseMoveArgs(*event);
    handleEvent(QStringLiteral("UserControl_MouseMove"), QStringLiteral("E4"), [&] {
        emit MouseMove(m.button, m.shift, m.x, m.y);
        applyCursor();
    });
}

void VelCheckButton::mouseReleaseEvent(QMouseEvent* event)
{
    const MouseArgs m = MouseButtonArgs(*event);
    handleEvent(QStringLiteral("UserControl_MouseUp"), QStringLiteral("E5"), [&] {
        // Cleared first, so the repaint inside toggleByUser already uses the undarkened box
        // colours.
        pressed_ = false;
        if (m.button == 1)
            toggleByUser();
        emit MouseUp(m.button, m.shift, m.x, m.y);
        // Needed even after a toggle: for another button, or a radio that is already on,
        // toggleByUser paints nothing and the pressed look would remain.
        paintAll();
    });
}

bool VelCheckButton::toggleByUser()
{
    // A click can't switch a radio off; that takes another radio in its group or SetValue. No
    // Change or Click is raised in this case.
    if (controlType_ == RADIOBUTTON_VCN && value_)
        return false;
    value_ = !value_; // stored directly: no change notice to the host
    // The new value is already stored, so a Change handler reads it, the reverse of SetValue.
    // Click comes last, after the repaint, and on a mouse release MouseUp follows it.
    emit Change();
    NotifyCheckedChanged(this);
    paintAll();
    emit Click();
    return true;
}

void VelCheckButton::keyPressEvent(QKeyEvent* event)
{
    // The control's own key signals go out first; the base class then ignores the event, so Qt can
    // offer it to the parent.
    RaiseKeyDownAndPress(*this, *event);
    QWidget::keyPressEvent(event); // no key toggles the control
}

void VelCheckButton::keyReleaseEvent(QKeyEvent* event)
{
    emit KeyUp(VirtualKeyCode(event->key()), ShiftCode(event->modifiers()));
    QWidget::keyReleaseEvent(event);
}

void VelCheckButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Set before painting, because composeImage draws the focus frame from this flag.
    focus_ = true;
    paintNow();
}

void VelCheckButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    focus_ = false;
    paintNow();
}
