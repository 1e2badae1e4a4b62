/*
 * Draws a caption with an optional icon over an optional band of colour, and turns Qt's mouse, key
 * and focus events into the control's own signals. Construction fills in default values;
 * ReadProperties then replaces them from a bag that uses the same keys as WriteProperties. A
 * setter such as SetText stores the value, raises PropertyChanged and then asks for a repaint, so
 * a directly connected slot runs before that request. composeImage works out the whole layout from
 * the fields on each call, except for the icon size, which rfGetIconWH must refresh before drawing
 * whenever the icon changes.
 */
#include "VelLabel.h"

#include "VelAccessible.h"
#include "VelRegistry.h"

#include <QMetaMethod>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace vel;

namespace {

const QString kName = QStringLiteral("VelLabel");

// The constructor runs while the library is being loaded, so ControlRegistry::load finds the class
// as soon as QLibrary::load returns.
const ControlRegistrar registrar(QString::fromLatin1(VelLabel::kClassName), FactoryOf<VelLabel>());

} // namespace

// Static text named by its caption. A label its window reacts to when it is
// clicked offers a press action that raises Click as the mouse does.
class VelLabelAccessible : public VelAccessible {
public:
    explicit VelLabelAccessible(VelLabel* label) : VelAccessible(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return caption();
        return VelAccessible::text(t);
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (clickable())
            names << pressAction();
        return names + VelAccessible::actionNames();
    }
    void doAction(const QString& action) override
    {
        // A press on a label that is not clickable is dropped here and not passed to the base
        // class. An accepted press raises Click alone, without MouseDown or MouseUp.
        if (action == pressAction()) {
            if (clickable())
                emit label()->Click();
            return;
        }
        VelAccessible::doAction(action);
    }

protected:
    QString caption() const override { return ShownCaption(label()->Text()); }

private:
    VelLabel* label() const { return static_cast<VelLabel*>(widget()); }
    bool clickable() const
    {
        // The connection is looked up on each call, so the press action appears once something
        // connects to Click and goes away when the last connection is removed.
        return label()->isEnabled() && label()->isSignalConnected(QMetaMethod::fromSignal(&VelLabel::Click));
    }
};

namespace {
const AccessibleRegistrar<VelLabel, VelLabelAccessible> accessibleRegistrar;
} // namespace

// The fields are cleared first and then given the values of a newly placed label. When FactoryOf
// has design settings, it calls ReadProperties after this constructor, so the defaults set here
// are overwritten.
VelLabel::VelLabel(QWidget* parent)
    : VelControlBase(kName, QString::fromLatin1(kClassName), parent),
      hoverCheck_(this, [this](bool over) {
          paintAll();
          if (over)
              emit MouseOver();
          else
              emit MouseOut();
      })
{
    // A click gives the label keyboard focus but Tab passes over it. Without focus the key
    // handlers and the focus frame would not come into play.
    setFocusPolicy(Qt::ClickFocus);
    handleEvent(QStringLiteral("UserControl_Initialize"), QStringLiteral("E1"), [&] {
        dcFont_ = QFont();
        iconW_ = iconH_ = 0;
        toolTip_ = nullptr;
    });
    InitProperties();
    // The hover check starts when the label is shown (and Enabled).
}

VelLabel::~VelLabel() = default;

// ---- values ----------------------------------------------------------------

void VelLabel::setBlank()
{
    // ReadProperties starts from these blank values, not from those of InitProperties. If reading
    // fails halfway, the fields not yet reached stay blank. dcFont_ is not touched, so a drawing
    // font remains available.
    backColor_ = 0;
    text_.clear();
    textFont_.reset();
    textColor_ = 0;
    icon_ = QPixmap();
    textAlign_ = textAlignMargin_ = iconAndTextMargin_ = 0;
    focusFrame_ = false;
    mouseCursor_ = 0;
    mouseIcon_ = QPixmap();
    tip_ = ToolTipValues{};
    textBackColor1_ = textBackColor2_ = 0;
    textBackMargin_ = textBackStyle_ = 0;
    enabled_ = false;
    iconW_ = iconH_ = 0;
}

// Writes the fields directly instead of through the setters, so no PropertyChanged is raised for
// the defaults.
void VelLabel::InitProperties()
{
    handleEvent(QStringLiteral("UserControl_InitProperties"), QStringLiteral("E2"), [&] {
        backColor_ = TranslateColor(SystemColor(kSysButtonFace));
        text_ = kName;
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(9);
        f.setBold(true);
        textFont_ = f;
        dcFont_ = FontForProperty(f, this);
        textColor_ = 0;
        icon_ = QPixmap();
        textAlign_ = 0;
        textAlignMargin_ = 0;
        iconAndTextMargin_ = 8;
        focusFrame_ = false;
        mouseCursor_ = 0;
        mouseIcon_ = QPixmap();
        tip_.icon = 0;
        tip_.popupTime = -1;
        tip_.hoverTime = -1;
        tip_.backColor = TranslateColor(SystemColor(kSysInfoBackground));
        tip_.foreColor = TranslateColor(SystemColor(kSysInfoText));
        tip_.opacity = 100;
        tip_.style = 0;
        tip_.centered = false;
        tip_.titleText = QStringLiteral("Title");
        tip_.bodyText = kName;
        textBackColor1_ = 1753603;
        textBackColor2_ = 9885565;
        textBackMargin_ = 4;
        textBackStyle_ = TS_NOT_VLB;
        enabled_ = true;
    });
}

// The keys must stay the same as those read back in ReadProperties. A missing font or icon is
// written as an invalid QVariant, which reads back as no font or a null pixmap.
void VelLabel::WriteProperties(PropertyBag& bag) const
{
    RunProcedure(kName, QStringLiteral("UserControl_WriteProperties"), QStringLiteral("E5"), [&] {
        bag.Write("BackColor", backColor_);
        bag.Write("Text", text_);
        bag.Write("TextFont", textFont_ ? QVariant(*textFont_) : QVariant());
        bag.Write("TextColor", textColor_);
        bag.Write("Icon", icon_.isNull() ? QVariant() : QVariant(icon_));
        bag.Write("IconAndTextMargin", iconAndTextMargin_);
        bag.Write("TextAlign", textAlign_);
        bag.Write("TextAlignMargin", textAlignMargin_);
        bag.Write("Focus", focusFrame_);
        bag.Write("MouseCursor", mouseCursor_);
        bag.Write("MouseIcon", mouseIcon_.isNull() ? QVariant() : QVariant(mouseIcon_));
        bag.Write("ToolTipIcon", tip_.icon);
        bag.Write("ToolTipPopupTime", tip_.popupTime);
        bag.Write("ToolTipHoverTime", tip_.hoverTime);
        bag.Write("ToolTipBackColor", tip_.backColor);
        bag.Write("ToolTipForeColor", tip_.foreColor);
        bag.Write("ToolTipOpacity", tip_.opacity);
        bag.Write("ToolTipStyle", tip_.style);
        bag.Write("ToolTipCentered", tip_.centered);
        bag.Write("ToolTipTitleText", tip_.titleText);
        bag.Write("ToolTipBodyText", tip_.bodyText);
        bag.Write("TextBackColor1", textBackColor1_);
        bag.Write("TextBackColor2", textBackColor2_);
        bag.Write("TextBackMargin", textBackMargin_);
        bag.Write("TextBackStyle", textBackStyle_);
        bag.Write("Enabled", enabled_);
    });
}

void VelLabel::ReadProperties(const PropertyBag& bag)
{
    setBlank();
    RunProcedure(kName, QStringLiteral("UserControl_ReadProperties"), QStringLiteral("E4"), [&] {
        backColor_ = bag.Read("BackColor").toInt();
        text_ = bag.Read("Text").toString();
        const QVariant font = bag.Read("TextFont");
        // Without a stored font textFont_ stays empty, and composeImage goes on drawing with the
        // font dcFont_ already holds.
        if (font.typeId() == QMetaType::QFont) {
            textFont_ = font.value<QFont>();
            dcFont_ = FontForProperty(*textFont_, this);
        }
        textColor_ = bag.Read("TextColor").toInt();
        icon_ = bag.Read("Icon").value<QPixmap>();
        iconAndTextMargin_ = bag.Read("IconAndTextMargin").toInt();
        textAlign_ = bag.Read("TextAlign").toInt();
        textAlignMargin_ = bag.Read("TextAlignMargin").toInt();
        focusFrame_ = bag.Read("Focus").toBool();
        readPointerAndToolTip(bag);
        textBackColor1_ = bag.Read("TextBackColor1").toInt();
        textBackColor2_ = bag.Read("TextBackColor2").toInt();
        textBackMargin_ = bag.Read("TextBackMargin").toInt();
        textBackStyle_ = bag.Read("TextBackStyle").toInt();
        enabled_ = bag.Read("Enabled").toBool();

        // setBlank set the icon size to 0, so it has to be measured before painting; otherwise the
        // icon would be drawn into an empty rectangle.
        rfGetIconWH();
        rebuildToolTip();
        paintAll();
        setEnabled(enabled_);
    });
}

// ---- property procedures -------------------------------------------------------

void VelLabel::SetBackColor(int v)
{
    backColor_ = TranslateColor(v);
    emit PropertyChanged(QStringLiteral("BackColor"));
    paintAll();
}

void VelLabel::SetText(const QString& v)
{
    text_ = v;
    emit PropertyChanged(QStringLiteral("Text"));
    paintAll();
}

// dcFont_ is not updated here; composeImage derives it from textFont_ the next time it draws.
void VelLabel::SetTextFont(const QFont& v)
{
    textFont_ = v;
    emit PropertyChanged(QStringLiteral("TextFont"));
    paintAll();
}

void VelLabel::SetTextColor(int v)
{
    textColor_ = TranslateColor(v);
    emit PropertyChanged(QStringLiteral("TextColor"));
    paintAll();
}

void VelLabel::SetIcon(const QPixmap& v)
{
    icon_ = v;
    emit PropertyChanged(QStringLiteral("Icon"));
    // Must come before the repaint, because the layout uses the stored size and not the pixmap's
    // own.
    rfGetIconWH();
    paintAll();
}

// In composeImage 0 places the content at the left, 1 at the right and 2 in the middle.
void VelLabel::SetTextAlign(int v)
{
    setEnumerated(textAlign_, v, 0, 2, QStringLiteral("TextAlign"), [this] { paintAll(); });
}

void VelLabel::SetTextAlignMargin(int v)
{
    textAlignMargin_ = v;
    emit PropertyChanged(QStringLiteral("TextAlignMargin"));
    paintAll();
}

void VelLabel::SetIconAndTextMargin(int v)
{
    iconAndTextMargin_ = v;
    emit PropertyChanged(QStringLiteral("IconAndTextMargin"));
    paintAll();
}

// Stores and reports the value without asking for a repaint, so the frame follows at the next
// drawing, such as a change of focus.
void VelLabel::SetFocusFrame(bool v)
{
    focusFrame_ = v;
    emit PropertyChanged(QStringLiteral("Focus"));
}

void VelLabel::SetTextBackColor1(int v)
{
    textBackColor1_ = v;
    emit PropertyChanged(QStringLiteral("TextBackColor1"));
    paintAll();
}

void VelLabel::SetTextBackColor2(int v)
{
    textBackColor2_ = v;
    emit PropertyChanged(QStringLiteral("TextBackColor2"));
    paintAll();
}

void VelLabel::SetTextBackMargin(int v)
{
    textBackMargin_ = v;
    emit PropertyChanged(QStringLiteral("TextBackMargin"));
    paintAll();
}

void VelLabel::SetTextBackStyle(int v)
{
    setEnumerated(textBackStyle_, v, 0, 6, QStringLiteral("TextBackStyle"), [this] { paintAll(); });
}

void VelLabel::SetEnabled(bool v)
{
    // enabled_ keeps the label's own setting, which is what WriteProperties saves. The widget's
    // isEnabled() also turns false when a parent is disabled.
    enabled_ = v;
    emit PropertyChanged(QStringLiteral("Enabled"));
    setEnabled(v);
}

// ---- drawing -----------------------------------------------------------------

void VelLabel::rfGetIconWH()
{
    // A null icon leaves the old size in place. That does not show, because composeImage uses the
    // size for placing and drawing only when there is an icon.
    RunProcedure(kName, QStringLiteral("rfGetIconWH"), QStringLiteral("F3"), [&] {
        if (icon_.isNull())
            return;
        iconW_ = icon_.width();
        iconH_ = icon_.height();
    });
}

// The pixmap is scaled to the given rectangle. A failure is raised here as F2, but composeImage's
// own RunProcedure catches it and raises it again as F1 with the source of rfAllPaint.
void VelLabel::rfDrawIcon(QPainter& dc, int x, int y, int w, int h)
{
    RunProcedure(kName, QStringLiteral("rfDrawIcon"), QStringLiteral("F2"), [&] {
        dc.drawPixmap(QRect(x, y, w, h), icon_);
    });
}

// Paints from back to front: background, text band, bevel, icon, text and focus frame. Moving a
// step would let a later one cover it.
void VelLabel::composeImage()
{
    RunProcedure(kName, QStringLiteral("rfAllPaint"), QStringLiteral("F1"), [&] {
        // The image must have its final size before the painter is opened on it, since an image
        // may not be replaced while it is being painted.
        ensureImageSize();
        const int W = image_.width();
        const int H = image_.height();
        QPainter dc(&image_);
        FillSolidRect(dc, backColor_, 0, W, 0, H);
        if (textFont_)
            dcFont_ = FontForProperty(*textFont_, this);
        // Set before the text is measured, so that width and height belong to the font the text is
        // drawn with.
        dc.setFont(dcFont_);

        const qint32 light = LightenColor(70, textBackColor1_);
        // The solid bevel style has a single band colour, so both its edges come from
        // textBackColor1_. The gradient styles take the dark edge from textBackColor2_, the colour
        // passed as the second one of the gradient.
        const qint32 dark = DarkenColor(30, textBackStyle_ == TS_DEFAULT_BEVEL_VLB ? textBackColor1_
                                                                                    : textBackColor2_);
        const int tw = GetTextWidth(dc, text_);
        const int th = GetTextHeight(dc, text_);
        const int ty = RoundHalfEven(H / 2.0 - th / 2.0);
        const int iy = RoundHalfEven(H / 2.0 - iconH_ / 2.0);

        // The band follows the text height, not the icon. With H = 40, a text height of 16 and a
        // margin of 4, ty is 12 and the band runs from 8 to 32 across the full width.
        const int top = ty - textBackMargin_;
        const int bottom = ty + th + textBackMargin_;
        bool bevel = false;
        switch (textBackStyle_) {
        case TS_DEFAULT_VLB:
            FillSolidRect(dc, textBackColor1_, 0, W, top, bottom);
            break;
        case TS_DEFAULT_BEVEL_VLB:
            FillSolidRect(dc, textBackColor1_, 0, W, top, bottom);
            bevel = true;
            break;
        case TS_GD_HORIZONTAL_VLB:
        case TS_GD_HORIZONTAL_BEVEL_VLB:
            DrawGradient(dc, textBackColor1_, textBackColor2_, 0, W, top, bottom, false);
            bevel = textBackStyle_ == TS_GD_HORIZONTAL_BEVEL_VLB;
            break;
        case TS_GD_VERTICAL_VLB:
        case TS_GD_VERTICAL_BEVEL_VLB:
            DrawGradient(dc, textBackColor1_, textBackColor2_, 0, W, top, bottom, true);
            bevel = textBackStyle_ == TS_GD_VERTICAL_BEVEL_VLB;
            break;
        // The remaining styles, TS_NOT_VLB among them, draw no band and leave the background as it
        // is.
        default:
            break;
        }
        // The edges lie one pixel inside the band: for a band from 8 to 32 and W = 100, the light
        // lines are at y = 9 and x = 1, the dark ones at y = 30 and x = 98.
        if (bevel) {
            DrawLine(dc, light, 1, top + 1, W - 1, top + 1);
            DrawLine(dc, light, 1, top + 1, 1, bottom - 2);
            DrawLine(dc, dark, 1, bottom - 2, W - 1, bottom - 2);
            DrawLine(dc, dark, W - 2, top + 2, W - 2, bottom - 1);
        }

        int textX = 0;
        // Without an icon the focus frame spans nearly the full height; with one it is cut down to
        // the icon's top and bottom.
        int frameTop = 1;
        int frameBottom = H - 1;
        // With W = 200, a text width of 60 and an alignment margin of 5, the text starts at 5 on
        // the left, at 135 on the right and at 70 when centred. The margin plays no part in
        // centring.
        if (icon_.isNull()) {
            if (textAlign_ == 0)
                textX = textAlignMargin_;
            else if (textAlign_ == 1)
                textX = W - textAlignMargin_ - tw;
            else
                textX = RoundHalfEven(W / 2.0 - tw / 2.0);
        } else {
            // Icon, gap and text are placed as one group. With the same numbers, an icon 16 wide
            // and a gap of 8, the icon starts at 5, 111 or 58 and the text at 29, 135 or 82.
            // Right-aligned text thus ends at 195 with or without an icon.
            int iconX = 0;
            if (textAlign_ == 0)
                iconX = textAlignMargin_;
            else if (textAlign_ == 1)
                iconX = W - (iconW_ + tw + iconAndTextMargin_ + textAlignMargin_);
            else
                iconX = RoundHalfEven(W / 2.0 - (iconW_ + tw + iconAndTextMargin_) / 2.0);
            textX = iconX + iconW_ + iconAndTextMargin_;
            rfDrawIcon(dc, iconX, iy, iconW_, iconH_);
            frameTop = iy;
            frameBottom = iy + iconH_;
        }
        DrawTextAt(dc, textColor_, textX, ty, text_, 0, false);
        if (focusFrame_ && hasFocus_)
            DrawFocusFrame(dc, 1, W - 1, frameTop, frameBottom);
    });
}

// ---- handlers ----------------------------------------------------------------

void VelLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The picture is laid out for one particular size, so a new size needs a new drawing.
    paintNow();
}

void VelLabel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (enabled_)
        hoverCheck_.start();
    else
        hoverCheck_.stop();
}

void VelLabel::mousePressEvent(QMouseEvent* event)
{
    // Remembers a left press for mouseReleaseEvent, which needs it to recognise a click. MouseDown
    // itself is raised for other buttons too.
    if (event->button() == Qt::LeftButton)
        pressedInside_ = true;
    const MouseArgs m = MouseButtonArgs(*event);
    emit MouseDown(m.button, m.shift, m.x, m.y);
}

void VelLabel::mouseMoveEvent(QMouseEvent* event)
{
    const MouseArgs m = MouseMoveArgs(*event);
    handleEvent(QStringLiteral("UserControl_MouseMove"), QStringLiteral("E3"), [&] {
        // Until the hover check has noticed the pointer, a move sets the cursor and repaints
        // before it is reported.
        if (!hoverCheck_.hovered()) {
            applyCursor();
            paintAll();
        }
        emit MouseMove(m.button, m.shift, m.x, m.y);
    });
}

void VelLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Decided before the flag is cleared and before slots run. A left press that is dragged out
    // and released outside raises MouseUp but no Click.
    const bool click = event->button() == Qt::LeftButton && pressedInside_
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressedInside_ = false;
    // The platform's order: the release is reported first, then the click.
    const MouseArgs m = MouseButtonArgs(*event);
    emit MouseUp(m.button, m.shift, m.x, m.y);
    if (click)
        emit Click();
}

// Qt sends this event in place of the second press, and pressedInside_ is not set here. A double
// click with the left button therefore raises MouseDown, MouseUp, Click, DbClick and MouseUp, with
// no second Click.
void VelLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DbClick();
}

void VelLabel::keyPressEvent(QKeyEvent* event)
{
    RaiseKeyDownAndPress(*this, *event);
    // QWidget's handler ignores the key, so after the signals it travels on to the parent widget.
    QWidget::keyPressEvent(event);
}

void VelLabel::keyReleaseEvent(QKeyEvent* event)
{
    emit KeyUp(VirtualKeyCode(event->key()), ShiftCode(event->modifiers()));
    QWidget::keyReleaseEvent(event);
}

void VelLabel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Set before painting, because composeImage reads hasFocus_ to decide on the focus frame;
    // focusOutEvent clears it in the same order so that the frame disappears.
    hasFocus_ = true;
    paintNow();
}

void VelLabel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    hasFocus_ = false;
    paintNow();
}
