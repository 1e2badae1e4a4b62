/*
 * Holds the pointer and tooltip settings of a control and shows the picture that a derived class
 * composes. Property setters store a value and emit PropertyChanged; the tooltip ones then rebuild
 * the tip window from tip_. Painting has two halves: composeImage fills image_, and paintEvent
 * copies it to the widget, composing first only when the sizes differ. Errors travel up to the
 * caller from setters and paintAll, while paintNow and paintEvent report a VelError themselves.
 */
#include "VelControlBase.h"

#include <QPaintEvent>
#include <QPainter>

namespace vel {

VelControlBase::VelControlBase(const QString& controlName, const QString& className,
                               QWidget* parent)
    : QWidget(parent), controlName_(controlName)
{
    // GetHostForm skips widgets marked this way, so a control that is itself a window is not taken
    // for a host form.
    setProperty("velControl", true);
    setProperty("velClassName", className);
    // Qt does not clear the background before painting, so paintEvent has to cover the whole
    // widget; image_ is kept at the widget's size for that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
}

VelControlBase::~VelControlBase()
{
    DestroyToolTip(toolTip_);
}

void VelControlBase::checkRange(int value, int lo, int hi, const QString& property) const
{
    if (value < lo || value > hi)
        throw InvalidPropertyValue(controlName_, property);
}

// Assigns the fields directly: no PropertyChanged is emitted and the tooltip window stays as it
// was until rebuildToolTip runs.
void VelControlBase::readPointerAndToolTip(const PropertyBag& bag)
{
    mouseCursor_ = bag.Read("MouseCursor").toInt();
    mouseIcon_ = bag.Read("MouseIcon").value<QPixmap>();
    tip_.opacity = bag.Read("ToolTipOpacity").toInt();
    tip_.icon = bag.Read("ToolTipIcon").toInt();
    tip_.popupTime = bag.Read("ToolTipPopupTime").toInt();
    tip_.hoverTime = bag.Read("ToolTipHoverTime").toInt();
    tip_.backColor = bag.Read("ToolTipBackColor").toInt();
    tip_.foreColor = bag.Read("ToolTipForeColor").toInt();
    tip_.style = bag.Read("ToolTipStyle").toInt();
    tip_.centered = bag.Read("ToolTipCentered").toBool();
    tip_.titleText = bag.Read("ToolTipTitleText").toString();
    tip_.bodyText = bag.Read("ToolTipBodyText").toString();
}

void VelControlBase::writeToolTipValues(PropertyBag& bag) const
{
    bag.Write("ToolTipOpacity", tip_.opacity);
    bag.Write("ToolTipIcon", tip_.icon);
    bag.Write("ToolTipPopupTime", tip_.popupTime);
    bag.Write("ToolTipHoverTime", tip_.hoverTime);
    bag.Write("ToolTipBackColor", tip_.backColor);
    bag.Write("ToolTipForeColor", tip_.foreColor);
    bag.Write("ToolTipStyle", tip_.style);
    bag.Write("ToolTipCentered", tip_.centered);
    bag.Write("ToolTipTitleText", tip_.titleText);
    bag.Write("ToolTipBodyText", tip_.bodyText);
}

void VelControlBase::writePointerAndToolTip(PropertyBag& bag) const
{
    bag.Write("MouseCursor", mouseCursor_);
    // An empty QVariant reads back as a null pixmap, so "no picture" survives a write and a read.
    bag.Write("MouseIcon", mouseIcon_.isNull() ? QVariant() : QVariant(mouseIcon_));
    writeToolTipValues(bag);
}

void VelControlBase::tipChanged(const QString& name)
{
    // The setter has already stored the value, so directly connected slots read the new one; they
    // run before the tip is rebuilt.
    emit PropertyChanged(name);
    rebuildToolTip();
}

void VelControlBase::rebuildToolTip()
{
    // Replaces the window held in toolTip_. The tip covers the widget's rectangle as it is now, so
    // after a resize it needs another call.
    CreateToolTip(this, toolTip_, tip_.bodyText, tip_.style, tip_.centered, tip_.icon,
                  tip_.titleText, tip_.foreColor, tip_.backColor, tip_.hoverTime, tip_.popupTime,
                  tip_.opacity);
}

void VelControlBase::SetMouseCursor(int value)
{
    checkRange(value, 0, 14, QStringLiteral("MouseCursor"));
    mouseCursor_ = value;
    emit PropertyChanged(QStringLiteral("MouseCursor"));
}

void VelControlBase::SetMouseIcon(const QPixmap& value)
{
    mouseIcon_ = value;
    emit PropertyChanged(QStringLiteral("MouseIcon"));
}

void VelControlBase::SetToolTipOpacity(int value)
{
    // Checked before the assignment, so a refused value such as 101 leaves the field and the
    // tooltip untouched.
    checkRange(value, 0, 100, QStringLiteral("ToolTipOpacity"));
    tip_.opacity = value;
    tipChanged(QStringLiteral("ToolTipOpacity"));
}

void VelControlBase::SetToolTipIcon(int value)
{
    checkRange(value, 0, 3, QStringLiteral("ToolTipIcon"));
    tip_.icon = value;
    tipChanged(QStringLiteral("ToolTipIcon"));
}

void VelControlBase::SetToolTipPopupTime(int value)
{
    tip_.popupTime = value;
    tipChanged(QStringLiteral("ToolTipPopupTime"));
}

void VelControlBase::SetToolTipHoverTime(int value)
{
    tip_.hoverTime = value;
    tipChanged(QStringLiteral("ToolTipHoverTime"));
}

void VelControlBase::SetToolTipBackColor(int value)
{
    tip_.backColor = value;
    tipChanged(QStringLiteral("ToolTipBackColor"));
}

void VelControlBase::SetToolTipForeColor(int value)
{
    tip_.foreColor = value;
    tipChanged(QStringLiteral("ToolTipForeColor"));
}

void VelControlBase::SetToolTipStyle(int value)
{
    checkRange(value, 0, 3, QStringLiteral("ToolTipStyle"));
    tip_.style = value;
    tipChanged(QStringLiteral("ToolTipStyle"));
}

void VelControlBase::SetToolTipCentered(bool value)
{
    tip_.centered = value;
    tipChanged(QStringLiteral("ToolTipCentered"));
}

void VelControlBase::SetToolTipTitleText(const QString& value)
{
    tip_.titleText = value;
    tipChanged(QStringLiteral("ToolTipTitleText"));
}

void VelControlBase::SetToolTipBodyText(const QString& value)
{
    tip_.bodyText = value;
    tipChanged(QStringLiteral("ToolTipBodyText"));
}

bool VelControlBase::ensureImageSize()
{
    // At least 1 x 1, because a QPainter cannot open on an empty pixmap: a 0 x 20 widget gets a 1
    // x 20 image.
    const QSize want(std::max(1, width()), std::max(1, height()));
    if (image_.size() == want)
        return false;
    image_ = QPixmap(want);
    image_.fill(Qt::white);
    // True also means the earlier drawing is gone and the image is plain white.
    return true;
}

void VelControlBase::paintAll()
{
    // If composing throws, no repaint is requested and the exception reaches the caller;
    // setEnumerated relies on this to restore the old value.
    composeImage();
    update();
}

void VelControlBase::paintNow()
{
    try {
        paintAll();
    } catch (const VelError& e) {
        ReportError(e);
    }
}

void VelControlBase::applyCursor()
{
    SetCurrentCursor(mouseCursor_, mouseIcon_);
    SetClassCursor(this, mouseCursor_, mouseIcon_);
}

void VelControlBase::paintEvent(QPaintEvent*)
{
    // Catches a first show or a resize that nothing has composed for yet. The error is handled
    // here because Qt does not support exceptions leaving an event handler.
    if (image_.size() != size()) {
        try {
            composeImage();
        } catch (const VelError& e) {
            ReportError(e);
        }
    }
    QPainter p(this);
    p.drawPixmap(0, 0, image_);
}

} // namespace vel
