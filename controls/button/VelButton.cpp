/*
 * Draws a push button into an image and turns mouse, keyboard, shortcut and accessibility input
 * into one Click signal. Input handlers change the hover, pressed, Space and focus flags and ask
 * for a repaint; composeImage then picks colours and offsets from those flags and the property
 * fields. Setters store a value, renew the shortcut or the layout's size hint where it depends on
 * that value, and announce the change. InitProperties and ReadProperties write the fields directly
 * instead, so they renew the shortcut themselves. The button's own enabled flag is kept beside
 * Qt's, and clickNow needs both before it emits.
 */
#include "VelButton.h"

#include "VelAccessible.h"
#include "VelRegistry.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>

using namespace vel;

namespace {

// Serves as the control's name, the name given to RunProcedure and the caption of a new button.
const QString kName = QStringLiteral("VelButton");

const ControlRegistrar registrar(QString::fromLatin1(VelButton::kClassName), FactoryOf<VelButton>());

// The button's own stored keys, in the order they are written (the pointer
// and tooltip keys follow).
const char* const kKeys[] = {
    "Text", "TextFont", "TextColor", "Enabled", "Icon", "IconAndTextMargin", "BackColor",
    "FaceStyle", "FaceColor1", "FaceColor2", "BorderColor", "BorderWidth", "BorderRound",
    "DisabledFaceColor", "DisabledTextColor", "HoverEffect", "HoverColor", "PressEffect",
    "PressColor", "FocusEffect", "FocusColor",
};

} // namespace

// A push button with its caption as its name; its press action clicks it as
// the mouse does (a disabled button offers none).
class VelButtonAccessible : public VelAccessible {
public:
    explicit VelButtonAccessible(VelButton* button) : VelAccessible(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        // The Enabled property and Qt's own state can differ, so either one being off reports the
        // button as disabled.
        QAccessible::State s = VelAccessible::state();
        s.pressed = button()->isPressed();
        s.disabled = s.disabled || !button()->Enabled();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (usable())
            names << pressAction();
        return names + VelAccessible::actionNames();
    }
    void doAction(const QString& action) override
    {
        // A press asked of a disabled button ends here without a click; it is not handed to the
        // base class.
        if (action == pressAction()) {
            if (usable())
                button()->clickNow();
            return;
        }
        VelAccessible::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        // The position counts in the shown text, not in the raw caption. For "확인 (&S)" the shown
        // text is "확인 (S)", the position is 4 and the binding is "Alt+S".
        int mnemonic = -1;
        const QString shown = VelButton::DisplayText(button()->Text(), &mnemonic);
        if (action != pressAction() || mnemonic < 0)
            return {};
        return {QStringLiteral("Alt+") + shown.at(mnemonic).toUpper()};
    }

protected:
    QString caption() const override { return VelButton::DisplayText(button()->Text()); }

private:
    VelButton* button() const { return static_cast<VelButton*>(widget()); }
    // Qt's isEnabled() is also false when a parent widget is disabled, which the button's own flag
    // does not know.
    bool usable() const { return button()->Enabled() && button()->isEnabled(); }
};

namespace {
const AccessibleRegistrar<VelButton, VelButtonAccessible> accessibleRegistrar;
} // namespace

VelButton::VelButton(QWidget* parent)
    : VelControlBase(kName, QString::fromLatin1(kClassName), parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    InitProperties();
}

VelButton::~VelButton() = default;

// Drops each "&" that has a character after it and takes that character as it is, so "&&" leaves
// one "&" and an "&" at the very end stays. Only the first marked letter counts as the shortcut:
// "Save && E&xit" becomes "Save & Exit" with position 8.
QString VelButton::DisplayText(const QString& caption, int* mnemonicIndex)
{
    QString out;
    int mnemonic = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            // The letter is not appended yet, so the present length of the output is the position
            // it will get.
            if (caption[i] != QLatin1Char('&') && mnemonic < 0)
                mnemonic = static_cast<int>(out.size());
        }
        out += caption[i];
    }
    if (mnemonicIndex)
        *mnemonicIndex = mnemonic;
    return out;
}

// ---- values ----------------------------------------------------------------

void VelButton::setBlank()
{
    // Clears what ReadProperties is about to fill, so nothing of the former look survives a load.
    // index_ is not a stored setting and keeps its value.
    text_.clear();
    textFont_.reset();
    textColor_ = 0;
    enabled_ = false;
    icon_ = QPixmap();
    iconAndTextMargin_ = 0;
    backColor_ = faceColor1_ = faceColor2_ = borderColor_ = 0;
    faceStyle_ = borderWidth_ = borderRound_ = 0;
    disabledFaceColor_ = disabledTextColor_ = 0;
    hoverEffect_ = pressEffect_ = focusEffect_ = false;
    hoverColor_ = pressColor_ = focusColor_ = 0;
    mouseCursor_ = 0;
    mouseIcon_ = QPixmap();
    tip_ = ToolTipValues{};
}

// Sets the look of a new button. The fields are written without the setters, so no PropertyChanged
// is raised and nothing is repainted here.
void VelButton::InitProperties()
{
    text_ = kName;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    textFont_ = f;
    textColor_ = RGBColor(32, 32, 32);
    enabled_ = true;
    icon_ = QPixmap();
    iconAndTextMargin_ = 4;
    backColor_ = TranslateColor(SystemColor(kSysButtonFace));
    faceStyle_ = FACE_GRADIENT;
    faceColor1_ = RGBColor(253, 253, 253);
    faceColor2_ = RGBColor(229, 233, 239);
    borderColor_ = RGBColor(150, 160, 175);
    borderWidth_ = 1;
    borderRound_ = 1;
    disabledFaceColor_ = RGBColor(240, 240, 240);
    disabledTextColor_ = RGBColor(160, 160, 160);
    hoverEffect_ = true;
    hoverColor_ = RGBColor(204, 228, 247);
    pressEffect_ = true;
    pressColor_ = RGBColor(166, 204, 236);
    focusEffect_ = true;
    focusColor_ = RGBColor(0, 120, 215);
    mouseCursor_ = 0;
    tip_.opacity = 100;
    tip_.icon = 0;
    tip_.popupTime = -1;
    tip_.hoverTime = -1;
    tip_.backColor = TranslateColor(SystemColor(kSysInfoBackground));
    tip_.foreColor = TranslateColor(SystemColor(kSysInfoText));
    tip_.style = 0;
    tip_.centered = false;
    tip_.titleText = QString();
    tip_.bodyText = QString();
    // The caption was set without SetText, so a shortcut grabbed for an earlier caption has to be
    // given back here.
    updateShortcut();
}

void VelButton::WriteProperties(PropertyBag& bag) const
{
    // Values are read through Qt's property system by name, so each key must match a Q_PROPERTY
    // name exactly; an unknown name would give an invalid value.
    for (const char* key : kKeys) {
        QVariant v = property(key);
        // A null pixmap is written as an empty value, not as a picture.
        if (v.typeId() == QMetaType::QPixmap && v.value<QPixmap>().isNull())
            v = QVariant();
        // TextFont() answers a default QFont when no font is set; without this test that default
        // would be stored as if it had been chosen.
        if (QLatin1String(key) == QLatin1String("TextFont") && !textFont_)
            v = QVariant();
        bag.Write(QString::fromLatin1(key), v);
    }
    writePointerAndToolTip(bag);
}

void VelButton::ReadProperties(const PropertyBag& bag)
{
    setBlank();
    text_ = bag.Read("Text").toString();
    // Anything but a real font leaves textFont_ unset, and captionFont then falls back to the font
    // last used for drawing.
    const QVariant font = bag.Read("TextFont");
    if (font.typeId() == QMetaType::QFont)
        textFont_ = font.value<QFont>();
    textColor_ = bag.Read("TextColor").toInt();
    enabled_ = bag.Read("Enabled").toBool();
    icon_ = bag.Read("Icon").value<QPixmap>();
    iconAndTextMargin_ = bag.Read("IconAndTextMargin").toInt();
    backColor_ = bag.Read("BackColor").toInt();
    faceStyle_ = bag.Read("FaceStyle").toInt();
    faceColor1_ = bag.Read("FaceColor1").toInt();
    faceColor2_ = bag.Read("FaceColor2").toInt();
    borderColor_ = bag.Read("BorderColor").toInt();
    borderWidth_ = bag.Read("BorderWidth").toInt();
    borderRound_ = bag.Read("BorderRound").toInt();
    disabledFaceColor_ = bag.Read("DisabledFaceColor").toInt();
    disabledTextColor_ = bag.Read("DisabledTextColor").toInt();
    hoverEffect_ = bag.Read("HoverEffect").toBool();
    hoverColor_ = bag.Read("HoverColor").toInt();
    pressEffect_ = bag.Read("PressEffect").toBool();
    pressColor_ = bag.Read("PressColor").toInt();
    focusEffect_ = bag.Read("FocusEffect").toBool();
    focusColor_ = bag.Read("FocusColor").toInt();
    readPointerAndToolTip(bag);

    // The fields were filled without the setters, so their side effects follow once, after all
    // values are in. setEnabled passes the loaded flag on to Qt, which decides whether the widget
    // gets input.
    updateShortcut();
    rebuildToolTip();
    paintNow();
    setEnabled(enabled_);
}

// ---- property procedures -------------------------------------------------------

void VelButton::set(const char* name)
{
    // Callers store the value first, so a slot that reads the property here already sees the new
    // one.
    emit PropertyChanged(QString::fromLatin1(name));
    paintAll();
}

void VelButton::SetText(const QString& v)
{
    text_ = v;
    // The new caption may mark another letter or none, and its width changes sizeHint, so both the
    // shortcut and the layout are told.
    updateShortcut();
    updateGeometry();
    set("Text");
}

void VelButton::SetTextFont(const QFont& v)
{
    textFont_ = v;
    updateGeometry();
    set("TextFont");
}

void VelButton::SetTextColor(int v)
{
    textColor_ = v;
    set("TextColor");
}

void VelButton::SetEnabled(bool v)
{
    enabled_ = v;
    // Disabling drops a press that is under way, so the button does not look pressed when it is
    // enabled again and a later Space release does not click.
    if (!v)
        pressed_ = spaceDown_ = false;
    setEnabled(v);
    set("Enabled");
}

void VelButton::SetIcon(const QPixmap& v)
{
    icon_ = v;
    updateGeometry();
    set("Icon");
}

void VelButton::SetIconAndTextMargin(int v)
{
    iconAndTextMargin_ = v;
    updateGeometry();
    set("IconAndTextMargin");
}

void VelButton::SetIndex(int v)
{
    index_ = v;
    // Nothing drawn depends on the index, so this setter skips set() and its repaint.
    emit PropertyChanged(QStringLiteral("Index"));
}

void VelButton::SetBackColor(int v)
{
    backColor_ = v;
    set("BackColor");
}

void VelButton::SetFaceStyle(int v)
{
    checkRange(v, 0, 2, QStringLiteral("FaceStyle"));
    faceStyle_ = v;
    set("FaceStyle");
}

void VelButton::SetFaceColor1(int v)
{
    faceColor1_ = v;
    set("FaceColor1");
}

void VelButton::SetFaceColor2(int v)
{
    faceColor2_ = v;
    set("FaceColor2");
}

void VelButton::SetBorderColor(int v)
{
    borderColor_ = v;
    set("BorderColor");
}

void VelButton::SetBorderWidth(int v)
{
    checkRange(v, 0, 10, QStringLiteral("BorderWidth"));
    borderWidth_ = v;
    // The border width is part of sizeHint; the border's colour and corners are not, so their
    // setters leave the layout alone.
    updateGeometry();
    set("BorderWidth");
}

void VelButton::SetBorderRound(int v)
{
    checkRange(v, 0, 1, QStringLiteral("BorderRound"));
    borderRound_ = v;
    set("BorderRound");
}

void VelButton::SetDisabledFaceColor(int v)
{
    disabledFaceColor_ = v;
    set("DisabledFaceColor");
}

void VelButton::SetDisabledTextColor(int v)
{
    disabledTextColor_ = v;
    set("DisabledTextColor");
}

void VelButton::SetHoverEffect(bool v)
{
    hoverEffect_ = v;
    set("HoverEffect");
}

void VelButton::SetHoverColor(int v)
{
    hoverColor_ = v;
    set("HoverColor");
}

void VelButton::SetPressEffect(bool v)
{
    pressEffect_ = v;
    set("PressEffect");
}

void VelButton::SetPressColor(int v)
{
    pressColor_ = v;
    set("PressColor");
}

void VelButton::SetFocusEffect(bool v)
{
    focusEffect_ = v;
    set("FocusEffect");
}

void VelButton::SetFocusColor(int v)
{
    focusColor_ = v;
    set("FocusColor");
}

// ---- drawing -------------------------------------------------------------------

void VelButton::composeImage()
{
    RunProcedure(kName, QStringLiteral("rfAllPaint"), QStringLiteral("F1"), [&] {
        ensureImageSize();
        const int W = image_.width();
        const int H = image_.height();
        QPainter dc(&image_);
        // The background covers the whole image first; the layers after it go from back to front,
        // and each may paint over the one before.
        FillSolidRect(dc, backColor_, 0, W, 0, H);

        // Face colours for the state.
        qint32 c1 = faceColor1_;
        qint32 c2 = faceColor2_;
        const bool disabled = !enabled_;
        // The states are tried in order of rank: disabled hides both effects, and a press hides
        // the hover tint. With PressEffect off, a pressed button under the pointer still shows the
        // hover tint.
        if (disabled) {
            c1 = c2 = disabledFaceColor_;
        } else if (pressed_ && pressEffect_) {
            c1 = BlendColor(faceColor1_, pressColor_, 70);
            c2 = BlendColor(faceColor2_, pressColor_, 70);
        } else if (hover_ && hoverEffect_) {
            c1 = BlendColor(faceColor1_, hoverColor_, 60);
            c2 = BlendColor(faceColor2_, hoverColor_, 60);
        }
        const int bw = borderWidth_;
        // Edges run left, right, top, bottom, with right and bottom just outside the area: at W =
        // 100 and a border of 1 the face goes from 1 up to, but not including, 99.
        const int fl = bw, fr = W - bw, ft = bw, fb = H - bw;
        const int face = disabled ? FACE_PLAIN : faceStyle_;
        if (face == FACE_GRADIENT) {
            DrawGradient(dc, c1, c2, fl, fr, ft, fb, false);
        } else if (face == FACE_GLASS) {
            // Glass is two gradients meeting at the middle. With H = 30 and a border of 1 the face
            // spans 1 to 29 and mid is 15; the upper half runs from a lightened c1 to c1, the
            // lower from c2 to c1.
            const int mid = ft + (fb - ft) / 2;
            DrawGradient(dc, LightenColor(24, c1), c1, fl, fr, ft, mid, false);
            DrawGradient(dc, c2, c1, fl, fr, mid, fb, false);
        } else {
            FillSolidRect(dc, c1, fl, fr, ft, fb);
        }

        if (bw > 0) {
            const qint32 border = disabled ? LightenColor(40, borderColor_) : borderColor_;
            // A wide border is built from one-pixel frames, each one pixel further in than the
            // last.
            for (int i = 0; i < bw; ++i)
                DrawRectBorder(dc, 1, border, i, W - i, i, H - i);
            // Rounding paints only the four outermost corner pixels back to the background colour,
            // whatever the border width. It must follow the border, which would cover them again.
            if (borderRound_ == 1) {
                FillSolidRect(dc, backColor_, 0, 1, 0, 1);
                FillSolidRect(dc, backColor_, W - 1, W, 0, 1);
                FillSolidRect(dc, backColor_, 0, 1, H - 1, H);
                FillSolidRect(dc, backColor_, W - 1, W, H - 1, H);
            }
        }
        // The focus frame leaves one pixel of face between itself and the border: at W = 100 and a
        // border of 1 it spans 2 to 98.
        if (focus_ && focusEffect_ && !disabled)
            DrawRectBorder(dc, 1, focusColor_, bw + 1, W - bw - 1, bw + 1, H - bw - 1);

        // Icon and caption, centred together.
        dcFont_ = captionFont();
        dc.setFont(dcFont_);
        int mnemonic = -1;
        const QString shown = DisplayText(text_, &mnemonic);
        const int tw = GetTextWidth(dc, shown);
        const int th = GetTextHeight(dc, shown);
        const int iw = icon_.isNull() ? 0 : icon_.width();
        const int ih = icon_.isNull() ? 0 : icon_.height();
        // The margin counts only between an icon and a caption; with just one of them it would
        // push the group off centre.
        const int gap = (iw > 0 && !shown.isEmpty()) ? iconAndTextMargin_ : 0;
        const int shift = (pressed_ && pressEffect_) ? 1 : 0;
        // The icon, gap and caption are centred as one group. With W = 100, an icon of 16, a gap
        // of 4 and a caption of 40, the icon starts at 20 and the caption at 40; a press moves
        // both by one pixel.
        const int groupX = RoundHalfEven(W / 2.0 - (iw + gap + tw) / 2.0) + shift;
        if (iw > 0) {
            const int iy = RoundHalfEven(H / 2.0 - ih / 2.0) + shift;
            if (disabled)
                dc.setOpacity(0.4);
            dc.drawPixmap(groupX, iy, icon_);
            // Opacity goes back to full before the caption is drawn, since a disabled caption has
            // its own colour and is not faded.
            dc.setOpacity(1.0);
        }
        const int tx = groupX + iw + gap;
        const int ty = RoundHalfEven(H / 2.0 - th / 2.0) + shift;
        const qint32 ink = disabled ? disabledTextColor_ : textColor_;
        DrawTextAt(dc, ink, tx, ty, shown, 0, false);
        // DisplayText removed the mark, so the underline is drawn by hand: it starts after the
        // width of the text before the letter and lies one pixel below the baseline.
        if (mnemonic >= 0) {
            const QFontMetrics fm(dc.font(), dc.device());
            const int ux = tx + fm.horizontalAdvance(shown.left(mnemonic));
            const int uw = fm.horizontalAdvance(shown.mid(mnemonic, 1));
            const int uy = ty + fm.ascent() + 1;
            DrawLine(dc, ink, ux, uy, ux + uw, uy);
        }
    });
}

QFont VelButton::captionFont() const
{
    // Without a font of its own the button keeps the one composeImage last put in dcFont_.
    return textFont_ ? FontForProperty(*textFont_, this) : dcFont_;
}

QSize VelButton::sizeHint() const
{
    constexpr int air = 6;  // each side of the caption
    const QFontMetrics fm(captionFont(), this);
    const QString shown = DisplayText(text_);
    const int iw = icon_.isNull() ? 0 : icon_.width();
    const int ih = icon_.isNull() ? 0 : icon_.height();
    const int gap = (iw > 0 && !shown.isEmpty()) ? iconAndTextMargin_ : 0;
    const int tw = shown.isEmpty() ? 0 : fm.horizontalAdvance(shown);
    // Must count the same parts as composeImage. A caption of 40, an icon of 16, a gap of 4 and a
    // border of 1 give 60 + 2 * 7 = 74 wide. The height allows for a line of text even when the
    // caption is empty.
    return {iw + gap + tw + 2 * (borderWidth_ + air), std::max(ih, fm.height()) + 2 * (borderWidth_ + 3)};
}

// ---- input ---------------------------------------------------------------------

void VelButton::updateShortcut()
{
    // The old grab is released first, or the former letter would go on reaching this button. An id
    // of 0 means no shortcut is held.
    if (shortcutId_ != 0) {
        releaseShortcut(shortcutId_);
        shortcutId_ = 0;
    }
    const QKeySequence key = QKeySequence::mnemonic(text_);
    if (!key.isEmpty())
        shortcutId_ = grabShortcut(key);
}

void VelButton::clickNow()
{
    // Mouse, keys, shortcut and accessibility all come through here, so this one test keeps a
    // disabled button silent.
    if (!enabled_ || !isEnabled())
        return;
    emit Click(static_cast<short>(index_));
}

bool VelButton::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        auto* se = static_cast<QShortcutEvent*>(e);
        // Qt delivers a grabbed shortcut as a plain event; the id tells this button's own from
        // others, which go to the base class.
        if (se->shortcutId() == shortcutId_) {
            clickNow();
            return true;
        }
    }
    return VelControlBase::event(e);
}

void VelButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    paintNow();
}

void VelButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press only changes the look; the release decides whether it counts as a click.
    pressed_ = true;
    paintNow();
}

void VelButton::mouseMoveEvent(QMouseEvent* event)
{
    applyCursor();
    // While the button is held, the pressed look follows the pointer.
    if (event->buttons() & Qt::LeftButton) {
        // Qt keeps sending moves to the pressed widget even outside it, so dragging off lifts the
        // button and dragging back presses it again.
        const bool inside = rect().contains(event->position().toPoint());
        if (inside != pressed_) {
            pressed_ = inside;
            paintNow();
        }
    }
}

void VelButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    // The pressed look is cleared and painted before the click, so a slot that opens a dialog does
    // not leave the button down. The click comes last, after the state is settled.
    pressed_ = false;
    paintNow();
    if (inside)
        clickNow();
}

void VelButton::keyPressEvent(QKeyEvent* event)
{
    // Space only presses here and clicks on release; auto-repeat is left out so that holding the
    // key stays one press.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && event->modifiers() == Qt::NoModifier) {
        spaceDown_ = true;
        pressed_ = true;
        paintNow();
        return;
    }
    // Enter clicks at once, without a pressed look. Shift is allowed; with Alt or Ctrl the key
    // goes on to QWidget, which lets the parent have it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        clickNow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VelButton::keyReleaseEvent(QKeyEvent* event)
{
    // spaceDown_ proves the press began on this button, so releasing a Space pressed elsewhere
    // before the focus came here does not click.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && spaceDown_) {
        spaceDown_ = false;
        pressed_ = false;
        paintNow();
        clickNow();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void VelButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    focus_ = true;
    paintNow();
}

void VelButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    focus_ = false;
    // The release of Space will go to another widget, so the press is cancelled here. A press by
    // mouse is not touched.
    if (spaceDown_) {
        spaceDown_ = false;
        pressed_ = false;
    }
    paintNow();
}

void VelButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    hover_ = true;
    paintNow();
}

void VelButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Only the hover tint ends here; the pressed look is left to the move and release handlers.
    hover_ = false;
    paintNow();
}
