/*
 * Draws a month calendar into an off-screen pixmap and turns mouse, keyboard and assistive input
 * into day selection and signals. Property setters store and announce a value, and many then
 * recompose: rfResize snaps the size and replaces the surface, rfAllPaint lets composeAll paint
 * the layers into draw_ and copies the result to image_. Composing also refreshes geom_ and grid_,
 * which hit-testing and GetPosDate read later. Dates are marked through marks_, the pop-up
 * schedule list is a separate window with its own image, and the accessibility classes expose the
 * same month as a table.
 */
#include "VelCalendar.h"

#include "PropertyBag.h"
#include "VelAccessible.h"
#include "VelCommon.h"
#include "VelError.h"
#include "VelRegistry.h"
#include "VelToolTip.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace vel {

namespace {

const QString kControl = QStringLiteral("VelCalendar");

// Text format flags as the drawing steps name them.
constexpr int DT_CENTER = 1;
// Left and top have no flag of their own: DrawTextRect falls back to them when no other bit is set
// for that direction.
constexpr int DT_RIGHT = 2;
constexpr int DT_VCENTER = 4;
constexpr int DT_BOTTOM = 8;
constexpr int DT_SINGLELINE = 32;

// Turns an alignment property into flags for one vertically centred line. ReadProperties stores
// the loaded number without a range check, so an unknown value can arrive here and is drawn like
// ALIGN_LEFT.
int AlignFlags(int alignment)
{
    switch (alignment) {
    case cal::ALIGN_RIGHT:
        return DT_SINGLELINE | DT_VCENTER | DT_RIGHT;
    case cal::ALIGN_CENTER:
        return DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    default:
        return DT_SINGLELINE | DT_VCENTER;
    }
}

// Writes the text into the rectangle (left, top, right, bottom; right and
// bottom outside), clipped to it, placed by the format flags. Opaque fills
// the text's background with the back colour. Never throws.
void DrawTextRect(QPainter& dc, qint32 textColour, int left, int top, int right, int bottom,
                  const QString& text, qint32 backColour, bool opaque, int flags)
{
    // Small controls reach this case: with cells 3 pixels wide, rfDrawNum passes a rectangle of
    // width 3 - 3 = 0, and nothing is drawn.
    if (right <= left || bottom <= top)
        return;
    int align = 0;
    // Centre is tested before right, and vertical centre before bottom, so the centring flag wins
    // if both are given.
    align |= (flags & DT_CENTER) ? Qt::AlignHCenter : (flags & DT_RIGHT) ? Qt::AlignRight
                                                                         : Qt::AlignLeft;
    align |= (flags & DT_VCENTER) ? Qt::AlignVCenter : (flags & DT_BOTTOM) ? Qt::AlignBottom
                                                                           : Qt::AlignTop;
    if (flags & DT_SINGLELINE)
        align |= Qt::TextSingleLine;
    // Pen, background mode and clip are put back by restore(), so a caller can select its font
    // once and write many texts with the same painter.
    dc.save();
    dc.setPen(ToQColor(textColour));
    if (opaque) {
        dc.setBackgroundMode(Qt::OpaqueMode);
        dc.setBackground(ToQColor(backColour));
    } else {
        dc.setBackgroundMode(Qt::TransparentMode);
    }
    // The edges passed in are half-open while QRect takes a size, hence the subtractions.
    // Intersecting keeps a clip the caller may already have set.
    dc.setClipRect(QRect(left, top, right - left, bottom - top), Qt::IntersectClip);
    dc.drawText(QRect(left, top, right - left, bottom - top), align, text);
    dc.restore();
}

// The drop shadow of the schedule list follows the system: only where the
// system name is "WINDOWS_XP" does the list's window class carry it.
void SetDropShadow(QWidget* window, bool enable)
{
    // Changing a window flag hides a visible widget, so this has to run before the list window is
    // shown, as ScheduleListOpen does. Under other system names the flags stay as the window was
    // created with them.
    if (!window || GetOSName() != QLatin1String("WINDOWS_XP"))
        return;
    window->setWindowFlag(Qt::NoDropShadowWindowHint, !enable);
}

// The explicit type fixes what the variant holds, so a byte or an int passed to Int16 reaches the
// bag as a 16-bit number.
QVariant Int32(qint32 v) { return QVariant::fromValue<qint32>(v); }
QVariant Int16(int v) { return QVariant::fromValue<qint16>(static_cast<qint16>(v)); }

// Reads through 64 bits and keeps the low 32, so a colour stored as an unsigned number survives:
// 2147483653 becomes -2147483643, the same bit pattern. A value that does not convert gives 0.
qint32 ReadInt(const PropertyBag& bag, const char* key)
{
    return static_cast<qint32>(bag.Read(QLatin1String(key)).toLongLong());
}

// Accepts a font object or the text form written by QFont::toString(). Without a usable value the
// result is empty, and the drawing code then skips the text, keeps the font in use or takes a
// default one, depending on the property.
std::optional<QFont> ReadFont(const PropertyBag& bag, const char* key)
{
    const QVariant v = bag.Read(QLatin1String(key));
    if (v.typeId() == QMetaType::QFont)
        return v.value<QFont>();
    if (v.typeId() == QMetaType::QString && !v.toString().isEmpty()) {
        QFont f;
        if (f.fromString(v.toString()))
            return f;
    }
    return std::nullopt;
}

// A QImage is converted as well; a value of another type yields a null pixmap, which counts as no
// picture.
QPixmap ReadPicture(const PropertyBag& bag, const char* key)
{
    const QVariant v = bag.Read(QLatin1String(key));
    if (v.typeId() == QMetaType::QPixmap)
        return v.value<QPixmap>();
    if (v.typeId() == QMetaType::QImage)
        return QPixmap::fromImage(v.value<QImage>());
    return QPixmap();
}

}  // namespace

namespace cal {

// The pop-up list of one date's schedules: a frameless window on top of the
// others, owned by the calendar, shown without taking the activation or the
// focus. It shows the image composed when it was opened.
class ScheduleListWindow : public QWidget {
public:
    // The calendar is the parent, so Qt destroys an open list together with it. The pixmap is held
    // by value: properties or schedules changed later do not alter a list that is already open.
    ScheduleListWindow(QWidget* owner, const QPixmap& image)
        : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowDoesNotAcceptFocus),
          image_(image)
    {
        setObjectName(QStringLiteral("VelCalendarScheduleList"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        // The image fills the whole fixed-size window, so Qt need not erase the background before
        // paintEvent.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // A close request from the window system destroys the object too, not just closeList().
        setAttribute(Qt::WA_DeleteOnClose);
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(image.size());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, image_);
    }

private:
    QPixmap image_;
};

}  // namespace cal

// ---- set-up and tear-down ---------------------------------------------------

VelCalendar::VelCalendar(QWidget* parent)
    : VelControlBase(kControl, QString::fromLatin1(kClassName), parent), draw_(1, 1)
{
    // Focus comes by Tab as well as by click, so that key events can reach the control.
    setFocusPolicy(Qt::StrongFocus);
    // Both surfaces start as valid pixmaps, since a painter cannot open a null one.
    draw_.fill(Qt::white);
    image_ = draw_;

    // A newly placed control: the defaults, today's date; no tooltip yet.
    RunProcedure(kControl, QStringLiteral("UserControl_InitProperties"), QStringLiteral("E3"), [&] {
        // The date is taken once, at construction; the selection does not move on by itself at
        // midnight.
        p_ = cal::DefaultProperties(QDate::currentDate());
        tip_ = ToolTipValues{};
        tip_.opacity = 100;
        tip_.foreColor = cal::kBlack;
        tip_.backColor = cal::kWhite;
        tip_.hoverTime = -1;
        tip_.popupTime = -1;
        mouseCursor_ = 0;
        mouseIcon_ = QPixmap();
    });
    // The design surface of a new control, 26 x 24 pixels.
    resize(26, 24);
    // Qt postpones the resize event of a hidden widget until it is shown, so the first snapping
    // and composition are started by hand. The width of 26 snaps to 22.
    rfResize();
}

VelCalendar::~VelCalendar()
{
    // An exception leaving a destructor would end the program, so a failure while closing the list
    // is dropped.
    try {
        closeList();
    } catch (...) {
    }
}

// The keys must match those of WriteProperties. Values are stored directly, not through the
// setters: no PropertyChanged is emitted and no range is checked, so the drawing code has to cope
// with unknown enumeration values and with a year or month that makes no date.
void VelCalendar::ReadProperties(const PropertyBag& bag)
{
    RunProcedure(kControl, QStringLiteral("UserControl_ReadProperties"), QStringLiteral("E7"), [&] {
        cal::CalendarProperties p;  // the zero values: what a missing key gives
        p.BackPicture = ReadPicture(bag, "BackPicture");
        p.DayText = bag.Read(QStringLiteral("DayText")).toString();
        p.Enabled = bag.Read(QStringLiteral("Enabled")).toBool();
        p.DateTextHMargin = ReadInt(bag, "DateTextHMargin");
        p.DateTextWMargin = ReadInt(bag, "DateTextWMargin");
        p.DayTextAlign = ReadInt(bag, "DayTextAlign");
        p.ScheduleListTextAlignMargin = ReadInt(bag, "ScheduleListTextAlignMargin");
        p.ScheduleListTextAlign = ReadInt(bag, "ScheduleListTextAlign");
        p.ScheduleListTitleAlignMargin = ReadInt(bag, "ScheduleListTitleAlignMargin");
        p.ScheduleListTitleAlign = ReadInt(bag, "ScheduleListTitleAlign");
        p.ScheduleListDropShadow = bag.Read(QStringLiteral("ScheduleListDropShadow")).toBool();
        p.ScheduleListTitleColor = ReadInt(bag, "ScheduleListTitleColor");
        p.ScheduleListTitleBackColor2 = ReadInt(bag, "ScheduleListTitleBackColor2");
        p.ScheduleListTitleBackColor1 = ReadInt(bag, "ScheduleListTitleBackColor1");
        p.ScheduleListTitleBackStyle = ReadInt(bag, "ScheduleListTitleBackStyle");
        p.ScheduleListBackStyle = ReadInt(bag, "ScheduleListBackStyle");
        // The narrowing keeps the low byte: a stored 260 would load as 4.
        p.ScheduleListTextHMargin = static_cast<quint8>(ReadInt(bag, "ScheduleListTextHMargin"));
        p.ScheduleListTextWMargin = static_cast<quint8>(ReadInt(bag, "ScheduleListTextWMargin"));
        p.ScheduleListFont = ReadFont(bag, "ScheduleListFont");
        p.ScheduleListTextColor = ReadInt(bag, "ScheduleListTextColor");
        p.ScheduleListBorderColor = ReadInt(bag, "ScheduleListBorderColor");
        p.ScheduleListBackColor = ReadInt(bag, "ScheduleListBackColor");
        ToolTipValues tip;
        tip.bodyText = bag.Read(QStringLiteral("ToolTipBodyText")).toString();
        tip.titleText = bag.Read(QStringLiteral("ToolTipTitleText")).toString();
        tip.centered = bag.Read(QStringLiteral("ToolTipCentered")).toBool();
        tip.style = ReadInt(bag, "ToolTipStyle");
        tip.opacity = static_cast<quint8>(ReadInt(bag, "ToolTipOpacity"));
        tip.foreColor = ReadInt(bag, "ToolTipForeColor");
        tip.backColor = ReadInt(bag, "ToolTipBackColor");
        tip.hoverTime = ReadInt(bag, "ToolTipHoverTime");
        tip.popupTime = ReadInt(bag, "ToolTipPopupTime");
        tip.icon = ReadInt(bag, "ToolTipIcon");
        const QPixmap mouseIcon = ReadPicture(bag, "MouseIcon");
        const int mouseCursor = ReadInt(bag, "MouseCursor");
        p.SelDate = static_cast<quint8>(ReadInt(bag, "SelDate"));
        p.SelColorStyle = ReadInt(bag, "SelColorStyle");
        p.SelDateEffectSize = ReadInt(bag, "SelDateEffectSize");
        p.SubTextColor = ReadInt(bag, "SubTextColor");
        p.ScheduleColor = ReadInt(bag, "ScheduleColor");
        p.SelColor2 = ReadInt(bag, "SelColor2");
        p.SelColor1 = ReadInt(bag, "SelColor1");
        p.SatDayColor = ReadInt(bag, "SatDayColor");
        p.SunDayColor = ReadInt(bag, "SunDayColor");
        p.Month = static_cast<quint8>(ReadInt(bag, "Month"));
        p.DateTextPos = ReadInt(bag, "DateTextPos");
        p.Year = static_cast<qint16>(ReadInt(bag, "Year"));
        p.DayTextLang = ReadInt(bag, "DayTextLang");
        p.DateTextColor = ReadInt(bag, "DateTextColor");
        p.DayTextFont = ReadFont(bag, "DayTextFont");
        p.SubTextFont = ReadFont(bag, "SubTextFont");
        p.DateTextFont = ReadFont(bag, "DateTextFont");
        p.DayBackColorStyle = ReadInt(bag, "DayBackColorStyle");
        p.DayHeightMargin = ReadInt(bag, "DayHeightMargin");
        p.DayTextColor = ReadInt(bag, "DayTextColor");
        p.DayBackColor2 = ReadInt(bag, "DayBackColor2");
        p.DayBackColor1 = ReadInt(bag, "DayBackColor1");
        p.BackStyle = ReadInt(bag, "BackStyle");
        p.BackColor1 = ReadInt(bag, "BackColor1");
        p.BackColor2 = ReadInt(bag, "BackColor2");
        p.BorderColor = ReadInt(bag, "BorderColor");
        // In the picture style rfResize works with this stored size, not with the size of the
        // pixmap just loaded.
        p.BackPictureWidth = ReadInt(bag, "BackPicture_Width");
        p.BackPictureHeight = ReadInt(bag, "BackPicture_Height");
        // All reads are done, so from here the control changes over in one go; an exception thrown
        // earlier leaves the old properties in place.
        p_ = std::move(p);
        tip_ = tip;
        mouseIcon_ = mouseIcon;
        mouseCursor_ = mouseCursor;

        setWindowTitle(kControl);
        rebuildToolTip();
        // Calls the widget's own function instead of setEnabledProperty(), which would emit
        // PropertyChanged.
        QWidget::setEnabled(p_.Enabled);
        // Recomputes the header height and the cells for the present size; snapping the size
        // itself is rfResize's part.
        rfAllPaint();
    });
}

// Mirrors ReadProperties key by key, so a new property has to be added to both. Unset fonts and
// null pictures are left out, and a later load gives them their empty value again.
void VelCalendar::WriteProperties(PropertyBag& bag) const
{
    RunProcedure(kControl, QStringLiteral("UserControl_WriteProperties"), QStringLiteral("E8"), [&] {
        const auto font = [&](const char* key, const std::optional<QFont>& f) {
            if (f)
                bag.Write(QLatin1String(key), QVariant::fromValue(*f));
        };
        const auto picture = [&](const char* key, const QPixmap& pm) {
            if (!pm.isNull())
                bag.Write(QLatin1String(key), QVariant::fromValue(pm));
        };
        // The helpers fix the stored type of each key: byte properties and the year go out as
        // 16-bit numbers, the remaining integers as 32-bit ones.
        const auto i32 = [&](const char* key, qint32 v) { bag.Write(QLatin1String(key), Int32(v)); };
        const auto i16 = [&](const char* key, int v) { bag.Write(QLatin1String(key), Int16(v)); };
        const auto flag = [&](const char* key, bool v) { bag.Write(QLatin1String(key), v); };
        const auto text = [&](const char* key, const QString& v) { bag.Write(QLatin1String(key), v); };

        picture("BackPicture", p_.BackPicture);
        text("DayText", p_.DayText);
        flag("Enabled", p_.Enabled);
        i32("DateTextHMargin", p_.DateTextHMargin);
        i32("DateTextWMargin", p_.DateTextWMargin);
        i32("DayTextAlign", p_.DayTextAlign);
        i32("ScheduleListTextAlignMargin", p_.ScheduleListTextAlignMargin);
        i32("ScheduleListTextAlign", p_.ScheduleListTextAlign);
        i32("ScheduleListTitleAlignMargin", p_.ScheduleListTitleAlignMargin);
        i32("ScheduleListTitleAlign", p_.ScheduleListTitleAlign);
        flag("ScheduleListDropShadow", p_.ScheduleListDropShadow);
        i32("ScheduleListTitleColor", p_.ScheduleListTitleColor);
        i32("ScheduleListTitleBackColor2", p_.ScheduleListTitleBackColor2);
        i32("ScheduleListTitleBackColor1", p_.ScheduleListTitleBackColor1);
        i32("ScheduleListTitleBackStyle", p_.ScheduleListTitleBackStyle);
        i32("ScheduleListBackStyle", p_.ScheduleListBackStyle);
        i16("ScheduleListTextHMargin", p_.ScheduleListTextHMargin);
        i16("ScheduleListTextWMargin", p_.ScheduleListTextWMargin);
        font("ScheduleListFont", p_.ScheduleListFont);
        i32("ScheduleListTextColor", p_.ScheduleListTextColor);
        i32("ScheduleListBorderColor", p_.ScheduleListBorderColor);
        i32("ScheduleListBackColor", p_.ScheduleListBackColor);
        text("ToolTipBodyText", tip_.bodyText);
        text("ToolTipTitleText", tip_.titleText);
        flag("ToolTipCentered", tip_.centered);
        i32("ToolTipStyle", tip_.style);
        i16("ToolTipOpacity", tip_.opacity);
        i32("ToolTipForeColor", tip_.foreColor);
        i32("ToolTipBackColor", tip_.backColor);
        i32("ToolTipHoverTime", tip_.hoverTime);
        i32("ToolTipPopupTime", tip_.popupTime);
        i32("ToolTipIcon", tip_.icon);
        picture("MouseIcon", mouseIcon_);
        i32("MouseCursor", mouseCursor_);
        i16("SelDate", p_.SelDate);
        i32("SelColorStyle", p_.SelColorStyle);
        i32("SelDateEffectSize", p_.SelDateEffectSize);
        i32("SubTextColor", p_.SubTextColor);
        i32("ScheduleColor", p_.ScheduleColor);
        i32("SelColor2", p_.SelColor2);
        i32("SelColor1", p_.SelColor1);
        i32("SatDayColor", p_.SatDayColor);
        i32("SunDayColor", p_.SunDayColor);
        i16("Month", p_.Month);
        i32("DateTextPos", p_.DateTextPos);
        i16("Year", p_.Year);
        i32("DayTextLang", p_.DayTextLang);
        i32("DateTextColor", p_.DateTextColor);
        font("DayTextFont", p_.DayTextFont);
        font("SubTextFont", p_.SubTextFont);
        font("DateTextFont", p_.DateTextFont);
        i32("DayBackColorStyle", p_.DayBackColorStyle);
        i32("DayHeightMargin", p_.DayHeightMargin);
        i32("DayTextColor", p_.DayTextColor);
        i32("DayBackColor2", p_.DayBackColor2);
        i32("DayBackColor1", p_.DayBackColor1);
        i32("BackStyle", p_.BackStyle);
        i32("BackColor1", p_.BackColor1);
        i32("BackColor2", p_.BackColor2);
        i32("BorderColor", p_.BorderColor);
        i32("BackPicture_Width", p_.BackPictureWidth);
        i32("BackPicture_Height", p_.BackPictureHeight);
    });
}

// ---- setters -------------------------------------------------------------------

void VelCalendar::notify(const char* property)
{
    emit PropertyChanged(QString::fromLatin1(property));
}

template <class Step>
void VelCalendar::setRanged(const char* property, int value, int low, int high, Step&& step)
{
    // A refused value changes nothing; any failure inside the setter is
    // reported as the same invalid-value error.
    try {
        // Both bounds are allowed values. The exception thrown here is caught below as well and
        // replaced by an equal one.
        if (value < low || value > high)
            throw InvalidPropertyValue(kControl, QString::fromLatin1(property));
        // Where a step repaints, it has stored the value before. A standard exception from the
        // repaint therefore reaches the caller as an invalid value although the field already
        // holds the new one.
        step();
    } catch (const std::exception&) {
        throw InvalidPropertyValue(kControl, QString::fromLatin1(property));
    }
}

void VelCalendar::setColour(const char* property, qint32& field, qint32 colour)
{
    // The field holds the result of TranslateColor, not the number passed in. It is set before the
    // signal, so a directly connected slot already finds the new value, while the image still
    // shows the old one.
    field = TranslateColor(colour);
    notify(property);
    rfAllPaint();
}

void VelCalendar::setBackPicture(const QPixmap& picture)
{
    p_.BackPicture = picture;
    // A null picture leaves the last stored size in place; rfResize ignores that size as long as
    // there is no picture.
    if (!picture.isNull()) {
        p_.BackPictureWidth = picture.width();
        p_.BackPictureHeight = picture.height();
    }
    notify("BackPicture");
    // In the picture style the picture dictates the control's size, so a plain repaint would not
    // be enough.
    rfResize();
}

// Visible only with LANG_TEXT; the other languages use built-in captions.
void VelCalendar::setDayText(const QString& text)
{
    p_.DayText = text;
    notify("DayText");
    rfAllPaint();
}

// Nothing is recomposed, because no drawing step reads Enabled. The widget state matters for
// input: Qt sends a disabled widget no mouse or key events.
void VelCalendar::setEnabledProperty(bool enabled)
{
    p_.Enabled = enabled;
    notify("Enabled");
    QWidget::setEnabled(enabled);
}

// Moves the day numbers down: rfDrawNum adds this value to the top edge and DateTextWMargin to the
// left one.
void VelCalendar::setDateTextHMargin(qint32 value)
{
    p_.DateTextHMargin = value;
    notify("DateTextHMargin");
    rfAllPaint();
}

void VelCalendar::setDateTextWMargin(qint32 value)
{
    p_.DateTextWMargin = value;
    notify("DateTextWMargin");
    rfAllPaint();
}

void VelCalendar::setDayTextAlign(int value)
{
    setRanged("DayTextAlign", value, 0, 2, [&] {
        p_.DayTextAlign = value;
        notify("DayTextAlign");
        rfAllPaint();
    });
}

// Nothing is repainted: this margin is read when ScheduleListOpen composes the next list, and a
// list already open keeps its image.
void VelCalendar::setScheduleListTextAlignMargin(qint32 value)
{
    p_.ScheduleListTextAlignMargin = value;
    notify("ScheduleListTextAlignMargin");
}

void VelCalendar::setScheduleListTextAlign(int value)
{
    setRanged("ScheduleListTextAlign", value, 0, 2, [&] {
        p_.ScheduleListTextAlign = value;
        notify("ScheduleListTextAlign");
    });
}

void VelCalendar::setScheduleListTitleAlignMargin(qint32 value)
{
    p_.ScheduleListTitleAlignMargin = value;
    notify("ScheduleListTitleAlignMargin");
}

void VelCalendar::setScheduleListTitleAlign(int value)
{
    setRanged("ScheduleListTitleAlign", value, 0, 2, [&] {
        p_.ScheduleListTitleAlign = value;
        notify("ScheduleListTitleAlign");
    });
}

void VelCalendar::setScheduleListDropShadow(bool value)
{
    p_.ScheduleListDropShadow = value;
    notify("ScheduleListDropShadow");
}

void VelCalendar::setScheduleListTitleColor(qint32 colour)
{
    p_.ScheduleListTitleColor = TranslateColor(colour);
    notify("ScheduleListTitleColor");
}

void VelCalendar::setScheduleListTitleBackColor2(qint32 colour)
{
    p_.ScheduleListTitleBackColor2 = TranslateColor(colour);
    notify("ScheduleListTitleBackColor2");
}

void VelCalendar::setScheduleListTitleBackColor1(qint32 colour)
{
    p_.ScheduleListTitleBackColor1 = TranslateColor(colour);
    notify("ScheduleListTitleBackColor1");
}

// The range is that of BandStyle; from 3 upwards the title also gets bevel lines.
void VelCalendar::setScheduleListTitleBackStyle(int value)
{
    setRanged("ScheduleListTitleBackStyle", value, 0, 5, [&] {
        p_.ScheduleListTitleBackStyle = value;
        notify("ScheduleListTitleBackStyle");
    });
}

// 1 adds light and shaded edge lines to the body of the list, 0 leaves it plain.
void VelCalendar::setScheduleListBackStyle(int value)
{
    setRanged("ScheduleListBackStyle", value, 0, 1, [&] {
        p_.ScheduleListBackStyle = value;
        notify("ScheduleListBackStyle");
    });
}

// The parameter type already limits the value to the byte that stores it, so no range test is
// needed.
void VelCalendar::setScheduleListTextHMargin(uchar value)
{
    p_.ScheduleListTextHMargin = value;
    notify("ScheduleListTextHMargin");
}

void VelCalendar::setScheduleListTextWMargin(uchar value)
{
    p_.ScheduleListTextWMargin = value;
    notify("ScheduleListTextWMargin");
}

void VelCalendar::setScheduleListFont(const QFont& font)
{
    p_.ScheduleListFont = font;
    notify("ScheduleListFont");
}

void VelCalendar::setScheduleListTextColor(qint32 colour)
{
    p_.ScheduleListTextColor = TranslateColor(colour);
    notify("ScheduleListTextColor");
}

void VelCalendar::setScheduleListBorderColor(qint32 colour)
{
    p_.ScheduleListBorderColor = TranslateColor(colour);
    notify("ScheduleListBorderColor");
}

void VelCalendar::setScheduleListBackColor(qint32 colour)
{
    p_.ScheduleListBackColor = TranslateColor(colour);
    notify("ScheduleListBackColor");
}

// Two limits apply. 1..255 makes the cast to a byte lossless, then the shown month sets the real
// end: 29 is refused in February 2023 and accepted in February 2024. Assistive technology is told
// after the repaint, when the image already shows the new day.
void VelCalendar::setSelDate(int day)
{
    setRanged("SelDate", day, 1, 255, [&] {
        if (day > rfGetNumDays(p_.Year, p_.Month))
            throw InvalidPropertyValue(kControl, QStringLiteral("SelDate"));
        p_.SelDate = static_cast<quint8>(day);
        notify("SelDate");
        rfAllPaint();
        tellSelectedDate();
    });
}

void VelCalendar::setSelColorStyle(int value)
{
    setRanged("SelColorStyle", value, 0, 5, [&] {
        p_.SelColorStyle = value;
        notify("SelColorStyle");
        rfAllPaint();
    });
}

// Takes effect only with centred numbers, and only if it exceeds the point size of the date font;
// rfSelectDrawString makes that choice.
void VelCalendar::setSelDateEffectSize(qint32 value)
{
    p_.SelDateEffectSize = value;
    notify("SelDateEffectSize");
    rfAllPaint();
}

void VelCalendar::setSubTextColor(qint32 colour) { setColour("SubTextColor", p_.SubTextColor, colour); }
void VelCalendar::setScheduleColor(qint32 colour) { setColour("ScheduleColor", p_.ScheduleColor, colour); }
void VelCalendar::setSelColor2(qint32 colour) { setColour("SelColor2", p_.SelColor2, colour); }
void VelCalendar::setSelColor1(qint32 colour) { setColour("SelColor1", p_.SelColor1, colour); }
void VelCalendar::setSatDayColor(qint32 colour) { setColour("SatDayColor", p_.SatDayColor, colour); }
void VelCalendar::setSunDayColor(qint32 colour) { setColour("SunDayColor", p_.SunDayColor, colour); }

void VelCalendar::setMonth(int month)
{
    setRanged("Month", month, 1, 12, [&] {
        // The month is stored first because the day is then tested against it. With day 31
        // selected, going to April leaves 30 selected; a SelDate of 0 fails the test too and
        // becomes the last day.
        p_.Month = static_cast<quint8>(month);
        // The selected day follows into the new month, silently.
        if (!rfIsValidDay(p_.Year, p_.Month, p_.SelDate))
            p_.SelDate = static_cast<quint8>(rfGetNumDays(p_.Year, p_.Month));
        notify("Month");
        rfAllPaint();
        tellShownMonth();
    });
}

// The sub-texts move along, since they take the corner opposite the number; in the centre position
// they are not drawn.
void VelCalendar::setDateTextPos(int value)
{
    setRanged("DateTextPos", value, 0, 4, [&] {
        p_.DateTextPos = value;
        notify("DateTextPos");
        rfAllPaint();
    });
}

void VelCalendar::setYear(qint16 year)
{
    // The year is stored without a range test; one that makes no date raises DateError when the
    // month is laid out. The selected day is kept: if 29 is selected and the new February has 28
    // days, drawSelection finds no cell for it and draws none.
    p_.Year = year;
    notify("Year");
    rfAllPaint();
    tellShownMonth();
}

void VelCalendar::setDayTextLang(int value)
{
    setRanged("DayTextLang", value, 0, 3, [&] {
        p_.DayTextLang = value;
        notify("DayTextLang");
        rfAllPaint();
    });
}

void VelCalendar::setDateTextColor(qint32 colour) { setColour("DateTextColor", p_.DateTextColor, colour); }

// The caption font determines the header height, so the repaint also moves the day cells and
// changes their height.
void VelCalendar::setDayTextFont(const QFont& font)
{
    p_.DayTextFont = font;
    notify("DayTextFont");
    rfAllPaint();
}

void VelCalendar::setSubTextFont(const QFont& font)
{
    p_.SubTextFont = font;
    notify("SubTextFont");
}

void VelCalendar::setDateTextFont(const QFont& font)
{
    p_.DateTextFont = font;
    notify("DateTextFont");
    rfAllPaint();
}

void VelCalendar::setDayBackColorStyle(int value)
{
    setRanged("DayBackColorStyle", value, 0, 5, [&] {
        p_.DayBackColorStyle = value;
        notify("DayBackColorStyle");
        rfAllPaint();
    });
}

void VelCalendar::setDayHeightMargin(qint32 value)
{
    p_.DayHeightMargin = value;
    notify("DayHeightMargin");
    rfAllPaint();
}

void VelCalendar::setDayTextColor(qint32 colour)
{
    p_.DayTextColor = TranslateColor(colour);
    notify("DayTextColor");
    rfResize();
}

void VelCalendar::setDayBackColor2(qint32 colour) { setColour("DayBackColor2", p_.DayBackColor2, colour); }
void VelCalendar::setDayBackColor1(qint32 colour) { setColour("DayBackColor1", p_.DayBackColor1, colour); }

void VelCalendar::setBackStyle(int value)
{
    setRanged("BackStyle", value, 0, 3, [&] {
        p_.BackStyle = value;
        notify("BackStyle");
        // Entering the picture style can change the control's size. Leaving it keeps the size the
        // picture gave, because rfResize then snaps the present one.
        rfResize();
    });
}

void VelCalendar::setBackColor1(qint32 colour) { setColour("BackColor1", p_.BackColor1, colour); }
void VelCalendar::setBackColor2(qint32 colour) { setColour("BackColor2", p_.BackColor2, colour); }
void VelCalendar::setBorderColor(qint32 colour) { setColour("BorderColor", p_.BorderColor, colour); }

void VelCalendar::DestroyTooltip()
{
    RunProcedure(kControl, QStringLiteral("DestroyTooltip"), QStringLiteral("M7"), [&] {
        if (toolTip_)
            DestroyToolTip(toolTip_);
    });
}

// ---- the grid and its geometry ---------------------------------------------------

int VelCalendar::rfGetNumDays(int year, int month) const
{
    // Stays 0 if the lambda fails and no exception comes out of RunProcedure; rfIsValidDay then
    // refuses every positive day.
    int days = 0;
    RunProcedure(kControl, QStringLiteral("rfGetNumDays"), QStringLiteral("F7"),
                 [&] { days = cal::NumDays(year, month); });
    return days;
}

bool VelCalendar::rfIsValidDay(int year, int month, int day) const
{
    return day != 0 && day <= rfGetNumDays(year, month);
}

bool VelCalendar::rfChekHoliDay(int year, int month, int day) const
{
    bool holiday = false;
    RunProcedure(kControl, QStringLiteral("rfChekHoliDay"), QStringLiteral("F2"), [&] {
        // The marks use a 16-bit year and bytes for month and day. rfDrawNum passes the
        // properties, which have these types, and days up to 31, so the casts lose nothing there.
        holiday = marks_.IsHoliday(static_cast<qint16>(year), static_cast<quint8>(month),
                                   static_cast<quint8>(day));
    });
    return holiday;
}

QRect VelCalendar::cellRect(int column, int row) const
{
    // The inverse of CellAt. With cells of 30 x 20 and a header of 25, column 2 in row 3 starts at
    // (60, 65), and CellAt maps y 65 back to (65 - 25) / 20 + 1 = 3. The caption row has the
    // header's height instead of the cell's.
    if (row == 0)
        return QRect(column * geom_.cellWidth, 0, geom_.cellWidth, geom_.headerHeight);
    return QRect(column * geom_.cellWidth, geom_.headerHeight + (row - 1) * geom_.cellHeight,
                 geom_.cellWidth, geom_.cellHeight);
}

namespace {
// The point size of a font property, rounded to whole points (halves to even).
int WholePoints(const QFont& font)
{
    // A font sized in pixels reports a point size of -1 and is converted at 96 dots per inch: 16
    // pixels give 12 points.
    return font.pointSizeF() > 0 ? RoundHalfEven(font.pointSizeF())
                                 : RoundHalfEven(font.pixelSize() * 72.0 / 96.0);
}

void SelectPropertyFont(QPainter& dc, const QFont& font)
{
    // The font is fitted to the device being painted on, so the painter has to be active: without
    // that, device() is null.
    dc.setFont(FontForProperty(font, dc.device()));
}
}  // namespace

// The header is as tall as a space in the caption font plus the margin. Without that font the
// previous height stays in force. The caption font remains selected in dc afterwards.
void VelCalendar::updateHeaderHeight(QPainter& dc)
{
    if (!p_.DayTextFont)
        return;
    SelectPropertyFont(dc, *p_.DayTextFont);
    geom_.headerHeight = GetTextHeight(dc, QStringLiteral(" ")) + p_.DayHeightMargin;
}

void VelCalendar::rfResize()
{
    // Every step goes on when the one before it failed.
    try {
        // The header height the snapping needs, from the font now set.
        QPainter dc(&draw_);
        // The painter lives only in this block: it must be closed before draw_ is replaced further
        // down.
        updateHeaderHeight(dc);
    } catch (const std::exception&) {
    }
    try {
        int w = width();
        int h = height();
        // The picture lies below the header, so the control takes the picture's width, and its
        // height plus that of the header.
        if (p_.BackStyle == cal::BACK_PICTURE && !p_.BackPicture.isNull()) {
            w = p_.BackPictureWidth;
            h = p_.BackPictureHeight + geom_.headerHeight;
        }
        // The spare pixel is for the closing grid line. With a header of 20, 200 x 200 becomes 197
        // x 201, that is 7 * 28 + 1 by 20 + 6 * 30 + 1.
        const QSize snapped(cal::SnapWidth(w), cal::SnapHeight(h, geom_.headerHeight));
        // On a visible control resize() sends a resize event that enters rfResize again. A snapped
        // size snaps to itself, so the inner call finds nothing to change and the recursion ends.
        if (snapped != size())
            resize(snapped);
    } catch (const std::exception&) {
    }
    // Read back from the widget, since its minimum or maximum size may have overruled the request.
    geom_.controlWidth = width();
    geom_.controlHeight = height();
    try {
        // At least 1 x 1, as a painter cannot open an empty pixmap. The surface is replaced
        // because a pixmap cannot change its size.
        draw_ = QPixmap(std::max(1, geom_.controlWidth), std::max(1, geom_.controlHeight));
        draw_.fill(Qt::white);
    } catch (const std::exception&) {
    }
    try {
        // Resizing is often started by Qt's event loop, which an exception must not reach, so
        // failures are reported or dropped here. A setter that calls rfAllPaint directly has no
        // such net.
        rfAllPaint();
    } catch (const VelError& e) {
        ReportError(e);
    } catch (const std::exception&) {
    }
}

// ---- the full repaint -------------------------------------------------------------

void VelCalendar::rfAllPaint()
{
    // If an exception leaves this call, the lines below are skipped: image_ keeps the last
    // complete picture and no update is requested.
    RunProcedure(kControl, QStringLiteral("rfAllPaint"), QStringLiteral("F1"), [&] { composeAll(); });
    // Show the result in one piece.
    image_ = draw_;
    ++paintCount_;
    update();
}

// Does the same composition as rfAllPaint but leaves paintCount_ alone and requests no update(),
// which would schedule yet another paint event.
void VelCalendar::composeImage()
{
    // The window shows an image of another size (the last full repaint
    // failed): compose one for the present size.
    geom_.controlWidth = width();
    geom_.controlHeight = height();
    draw_ = QPixmap(std::max(1, geom_.controlWidth), std::max(1, geom_.controlHeight));
    draw_.fill(Qt::white);
    RunProcedure(kControl, QStringLiteral("rfAllPaint"), QStringLiteral("F1"), [&] { composeAll(); });
    image_ = draw_;
}

void VelCalendar::composeAll()
{
        QPainter dc(&draw_);
        // The header height comes first because the cell height is what remains below the header,
        // divided by six.
        updateHeaderHeight(dc);
        cal::ComputeCells(geom_);
        const int cw = geom_.controlWidth;
        const int ch = geom_.controlHeight;
        const int hh = geom_.headerHeight;

        // The background starts below the header, which rfDrawWeekBackground fills. Mind the
        // argument order: the fill helpers take left, right, top, bottom, whereas DrawTextRect
        // takes left, top, right, bottom.
        switch (p_.BackStyle) {
        case cal::BACK_DEFAULT:
            FillSolidRect(dc, p_.BackColor1, 0, cw, hh, ch);
            break;
        case cal::BACK_GD_VERTICAL:
            DrawGradient(dc, p_.BackColor1, p_.BackColor2, 0, cw, hh, ch, false);
            break;
        case cal::BACK_GD_HORIZONTAL:
            DrawGradient(dc, p_.BackColor1, p_.BackColor2, 0, cw, hh, ch, true);
            break;
        // The picture is drawn unscaled with its top left corner under the header, and what lies
        // outside the control is cut off. Without a picture the area becomes white.
        case cal::BACK_PICTURE:
            if (p_.BackPicture.isNull())
                FillSolidRect(dc, RGBColor(255, 255, 255), 0, cw, hh, ch);
            else
                dc.drawPixmap(QPoint(0, hh), p_.BackPicture, QRect(0, 0, cw, ch));
            break;
        default:
            break;
        }

        // The layers go on from back to front: fills, captions, lines, numbers, sub-texts. The
        // fill of a cell covers the pixels of its left and top grid line, so the lines must follow
        // the fills.
        rfDrawWeekBackground(dc);
        // The schedules, the selection and the sub-texts look their cells up in this grid, so it
        // has to be rebuilt before them. Mouse presses and GetPosDate use it later. A year that
        // makes no date throws here, and the old grid stays.
        grid_ = cal::BuildDayGrid(p_.Year, p_.Month);
        rfSetSchedule(dc);
        // Follows the schedules, so that a selected day with a schedule shows the selection
        // colour.
        drawSelection(dc);
        rfDrawWeek(dc);
        rfDrawCalendarLine(dc);
        rfDrawNum(dc);
        rfSetSubText(dc);
}

namespace {

// Fills a band (the weekday header, the schedule list's title) in its style:
// plain or a vertical or horizontal gradient, each with or without the bevel.
// False for a style it does not know, which draws nothing.
bool FillBand(QPainter& dc, int style, qint32 c1, qint32 c2, int left, int right, int top, int bottom)
{
    switch (style) {
    // The bevel styles get only their fill here. The callers add the lines, since the header needs
    // them for each column and the list's title once.
    case cal::BAND_DEFAULT:
    case cal::BAND_BEVEL:
        FillSolidRect(dc, c1, left, right, top, bottom);
        return true;
    case cal::BAND_GD_VERTICAL:
    case cal::BAND_BEVEL_GD_VERTICAL:
        DrawGradient(dc, c1, c2, left, right, top, bottom, false);
        return true;
    case cal::BAND_GD_HORIZONTAL:
    case cal::BAND_BEVEL_GD_HORIZONTAL:
        DrawGradient(dc, c1, c2, left, right, top, bottom, true);
        return true;
    default:
        return false;
    }
}

// Light lines run along the top and left, dark ones along the bottom and right. They keep off the
// first pixel column and row, where the grid lines go: a cell from 30 to 60 has its light line at
// x 31 and its dark one at x 59.
void Bevel(QPainter& dc, qint32 light, qint32 dark, int l, int t, int r, int b)
{
    DrawLine(dc, light, l, t + 1, r, t + 1);
    DrawLine(dc, light, l + 1, t, l + 1, b);
    DrawLine(dc, dark, l + 1, b - 1, r, b - 1);
    DrawLine(dc, dark, r - 1, t + 2, r - 1, b);
}

}  // namespace

void VelCalendar::rfDrawWeekBackground(QPainter& dc)
{
    RunProcedure(kControl, QStringLiteral("rfDrawWeekBackground"), QStringLiteral("F6"), [&] {
        const int cw = geom_.controlWidth;
        const int hh = geom_.headerHeight;
        const int style = p_.DayBackColorStyle;
        // FillBand stands first so that the fill happens for every known style; plain and unknown
        // styles then stop before the bevel.
        if (!FillBand(dc, style, p_.DayBackColor1, p_.DayBackColor2, 0, cw, 0, hh) ||
            style < cal::BAND_BEVEL)
            return;
        const qint32 light = LightenColor(70, p_.DayBackColor1);
        // The dark edge is mixed from the band's own colour: a single-colour band offers the
        // first, a gradient uses its second.
        const qint32 dark = BlendColor(p_.BorderColor,
                                       style == cal::BAND_BEVEL ? p_.DayBackColor1 : p_.DayBackColor2,
                                       50);
        const int w = geom_.cellWidth;
        // The fill runs across the whole header, but each column gets its own raised edge.
        for (int c = 0; c < 7; ++c) {
            const int x0 = c * w;
            DrawLine(dc, light, x0 + 1, 1, x0 + w, 1);
            DrawLine(dc, light, x0 + 1, 1, x0 + 1, hh);
            DrawLine(dc, dark, x0 + 1, hh - 1, x0 + w, hh - 1);
            DrawLine(dc, dark, x0 + w - 1, 2, x0 + w - 1, hh);
        }
    });
}

void VelCalendar::rfSetSchedule(QPainter& dc)
{
    RunProcedure(kControl, QStringLiteral("rfSetSchedule"), QStringLiteral("F9"), [&] {
        // A date with several schedules has its cell filled several times in the same colour,
        // which does not change the result.
        for (const cal::ScheduleEntry& e : marks_.schedules()) {
            if (e.Year != p_.Year || e.Month != p_.Month)
                continue;
            int c = 0;
            int r = 0;
            if (!grid_.find(e.Day, c, r))
                continue;
            const QRect cell = cellRect(c, r);
            FillSolidRect(dc, p_.ScheduleColor, cell.left(), cell.left() + cell.width(), cell.top(),
                          cell.top() + cell.height());
        }
    });
}

void VelCalendar::drawSelection(QPainter& dc)
{
    int c = 0;
    int r = 0;
    // Day 0 means that nothing is selected and must be sorted out first: find(0) would succeed at
    // once on the caption cell of column 0, which holds 0.
    if (p_.SelDate == 0 || !grid_.find(p_.SelDate, c, r))
        return;
    const QRect cell = cellRect(c, r);
    const int l = cell.left();
    const int t = cell.top();
    const int rt = l + cell.width();
    const int b = t + cell.height();
    // The dark edges are mixed with the schedule list's border colour, so that property also
    // affects the selection. d1 goes with the plain fill, d2 with the gradients.
    const qint32 light = LightenColor(70, p_.SelColor1);
    const qint32 d1 = BlendColor(p_.ScheduleListBorderColor, p_.SelColor1, 50);
    const qint32 d2 = BlendColor(p_.ScheduleListBorderColor, p_.SelColor2, 50);
    switch (p_.SelColorStyle) {
    case cal::SEL_DEFAULT:
        FillSolidRect(dc, p_.SelColor1, l, rt, t, b);
        break;
    case cal::SEL_DEFAULT_BV:
        FillSolidRect(dc, p_.SelColor1, l, rt, t, b);
        Bevel(dc, light, d1, l, t, rt, b);
        break;
    case cal::SEL_GD_VERTICAL:
        DrawGradient(dc, p_.SelColor1, p_.SelColor2, l, rt, t, b, false);
        break;
    case cal::SEL_GD_VERTICAL_BV:
        DrawGradient(dc, p_.SelColor1, p_.SelColor2, l, rt, t, b, false);
        Bevel(dc, light, d2, l, t, rt, b);
        break;
    case cal::SEL_GD_HORIZONTAL:
        DrawGradient(dc, p_.SelColor1, p_.SelColor2, l, rt, t, b, true);
        break;
    case cal::SEL_GD_HORIZONTAL_BV:
        DrawGradient(dc, p_.SelColor1, p_.SelColor2, l, rt, t, b, true);
        Bevel(dc, light, d2, l, t, rt, b);
        break;
    // An unknown style leaves the cell's background as it is.
    default:
        break;
    }
}

void VelCalendar::rfDrawWeek(QPainter& dc)
{
    RunProcedure(kControl, QStringLiteral("rfDrawWeek"), QStringLiteral("F5"), [&] {
        if (!p_.DayTextFont)
            return;
        SelectPropertyFont(dc, *p_.DayTextFont);
        const int w = geom_.cellWidth;
        const int flags = AlignFlags(p_.DayTextAlign);
        // Column 0 is Sunday, as in the grid. Each rectangle begins one pixel in, to the right of
        // the column's grid line. The 0 for the back colour has no effect because the text is not
        // opaque.
        for (int i = 0; i < 7; ++i)
            DrawTextRect(dc, p_.DayTextColor, i * w + 1, 0, i * w + w + 1, geom_.headerHeight, weekdayName(i),
                         0, false, flags);
    });
}

QString VelCalendar::weekdayName(int column) const
{
    static const char16_t* const kEnglish[] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
    static const char16_t* const kKorean[] = {u"일", u"월", u"화", u"수", u"목", u"금", u"토"};
    static const char16_t* const kChinese[] = {u"日", u"月", u"火", u"水", u"木", u"\uF90A", u"土"};
    // Accessibility clients can ask for a column of their own choosing, so the range is checked
    // before the arrays are read.
    if (column < 0 || column > 6)
        return {};
    switch (p_.DayTextLang) {
    case cal::LANG_EN:
        return QString::fromUtf16(kEnglish[column]);
    case cal::LANG_KOREA:
        return QString::fromUtf16(kKorean[column]);
    case cal::LANG_CHINESE:
        return QString::fromUtf16(kChinese[column]);
    case cal::LANG_TEXT: {
        // The captions are separated by semicolons, Sunday first. With "Su;Mo" the columns from
        // Tuesday on stay blank.
        const QStringList pieces = p_.DayText.split(QLatin1Char(';'));
        return column < pieces.size() ? pieces[column] : QString();
    }
    default:
        return {};
    }
}

void VelCalendar::rfDrawCalendarLine(QPainter& dc)
{
    RunProcedure(kControl, QStringLiteral("rfDrawCalendarLine"), QStringLiteral("F3"), [&] {
        const int cw = geom_.controlWidth;
        const int ch = geom_.controlHeight;
        const int hh = geom_.headerHeight;
        DrawRectBorder(dc, 1, p_.BorderColor, 0, cw, 0, ch);
        // Six inner verticals separate the seven columns; the outer ones come from the border. The
        // sixth horizontal closes the last week: with a header of 20 and cells of 30 it lies at
        // 200, the last pixel row of a control 201 high.
        for (int i = 1; i <= 6; ++i) {
            DrawLine(dc, p_.BorderColor, i * geom_.cellWidth, 0, i * geom_.cellWidth, ch);
            DrawLine(dc, p_.BorderColor, 0, hh + i * geom_.cellHeight, cw, hh + i * geom_.cellHeight);
        }
        DrawLine(dc, p_.BorderColor, 0, hh, cw, hh);
    });
}

void VelCalendar::rfDrawNum(QPainter& dc)
{
    RunProcedure(kControl, QStringLiteral("rfDrawNum"), QStringLiteral("F4"), [&] {
        if (!p_.DateTextFont)
            return;
        SelectPropertyFont(dc, *p_.DateTextFont);
        // The numbers are placed by the same walk as in BuildDayGrid, with w counting weeks from
        // 0, so a day is drawn where the grid holds it. The two must be changed together, or
        // clicks would select another day than the one shown.
        const int n = rfGetNumDays(p_.Year, p_.Month);
        int c = cal::FirstWeekday(p_.Year, p_.Month);
        int w = 0;
        for (int d = 1; d <= n; ++d) {
            if (c > 6) {
                c = 0;
                ++w;
            }
            // The leading space moves a left-aligned number away from the edge.
            const QString label = QLatin1Char(' ') + QString::number(d);
            // For column 2, cells 28 wide and no margin, the text may run from 57 up to 82,
            // between the grid lines at 56 and 84.
            const int left = c * geom_.cellWidth + 1 + p_.DateTextWMargin;
            const int right = left + geom_.cellWidth - 3;
            const int top = geom_.headerHeight + w * geom_.cellHeight + 1 + p_.DateTextHMargin;
            const int bottom = top + geom_.cellHeight;
            qint32 colour = p_.DateTextColor;
            // Sundays and holidays are tested first: a holiday on a Saturday gets SunDayColor.
            if (rfChekHoliDay(p_.Year, p_.Month, d) || c == 0)
                colour = p_.SunDayColor;
            else if (c == 6)
                colour = p_.SatDayColor;
            // A QRect built from two points includes both, hence the subtractions; its width is
            // then right - left again.
            rfSelectDrawString(dc, colour, label, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                               d);
            ++c;
        }
    });
}

void VelCalendar::rfSelectDrawString(QPainter& dc, qint32 colour, const QString& label,
                                     const QRect& rect, int day)
{
    RunProcedure(kControl, QStringLiteral("rfSelectDrawString"), QStringLiteral("F8"), [&] {
        // This start value means left and top. It serves POS_LEFTTOP and unknown numbers, which
        // the switch leaves alone.
        int flags = DT_SINGLELINE;
        switch (p_.DateTextPos) {
        case cal::POS_LEFTBOTTOM:
            flags = DT_SINGLELINE | DT_BOTTOM;
            break;
        case cal::POS_RIGHTTOP:
            flags = DT_SINGLELINE | DT_RIGHT;
            break;
        case cal::POS_RIGHTBOTTOM:
            flags = DT_SINGLELINE | DT_BOTTOM | DT_RIGHT;
            break;
        case cal::POS_CENTER:
            flags = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
            break;
        default:
            break;
        }
        const int l = rect.left();
        const int t = rect.top();
        // QRect::right() would be one less; DrawTextRect wants the edge that lies outside.
        const int r = l + rect.width();
        const int b = t + rect.height();
        // In the centre position the selected day may be drawn larger.
        const bool effect = p_.DateTextPos == cal::POS_CENTER && day == p_.SelDate &&
                            p_.DateTextFont && p_.SelDateEffectSize > WholePoints(*p_.DateTextFont);
        // With a 9-point date font an effect size of 9 changes nothing, while 12 enlarges the
        // number.
        if (effect) {
            const QFont& f = *p_.DateTextFont;
            // Only the size differs from the date font. That font must be selected again
            // afterwards, because rfDrawNum chooses it once for the whole month and the following
            // days would come out enlarged.
            SelectFont(dc, f.family(), p_.SelDateEffectSize, f.italic(), f.strikeOut(), f.underline(),
                       f.bold());
            DrawTextRect(dc, colour, l, t, r, b, label, 0, false, flags);
            SelectPropertyFont(dc, *p_.DateTextFont);
        } else {
            DrawTextRect(dc, colour, l, t, r, b, label, 0, false, flags);
        }
    });
}

void VelCalendar::rfSetSubText(QPainter& dc)
{
    RunProcedure(kControl, QStringLiteral("rfSetSubText"), QStringLiteral("F9"), [&] {
        int flags = 0;
        // The sub-text goes to the corner diagonally opposite the number: a number at the top left
        // puts it at the bottom right.
        switch (p_.DateTextPos) {
        case cal::POS_LEFTTOP:
            flags = DT_SINGLELINE | DT_BOTTOM | DT_RIGHT;
            break;
        case cal::POS_LEFTBOTTOM:
            flags = DT_SINGLELINE | DT_RIGHT;
            break;
        case cal::POS_RIGHTTOP:
            flags = DT_SINGLELINE | DT_BOTTOM;
            break;
        case cal::POS_RIGHTBOTTOM:
            flags = DT_SINGLELINE;
            break;
        default:
            return;  // centred numbers leave no corner for a sub-text
        }
        // Without a font of its own the sub-text appears in the one the earlier steps left
        // selected.
        if (p_.SubTextFont)
            SelectPropertyFont(dc, *p_.SubTextFont);
        for (const cal::SubTextEntry& e : marks_.subTexts()) {
            if (e.Year != p_.Year || e.Month != p_.Month)
                continue;
            int c = 0;
            int r = 0;
            if (!grid_.find(e.Day, c, r))
                continue;
            const int left = c * geom_.cellWidth + 1;
            // Grid row 1 is the first week, hence r - 1.
            const int top = geom_.headerHeight + (r - 1) * geom_.cellHeight + 1;
            DrawTextRect(dc, p_.SubTextColor, left, top, c * geom_.cellWidth + geom_.cellWidth - 1,
                         top + geom_.cellHeight, e.Text, 0, false, flags);
        }
    });
}

// ---- the lists -------------------------------------------------------------------

template <class Change>
bool VelCalendar::changeMarks(const char* method, const char* code, Change&& change)
{
    // Set only once the repaint is done. A change the marks refuse costs no repaint and leaves
    // this false.
    bool changed = false;
    RunProcedure(kControl, QString::fromLatin1(method), QString::fromLatin1(code), [&] {
        if (change()) {
            rfAllPaint();
            changed = true;
        }
    });
    return changed;
}

uchar VelCalendar::GetDateNum() const
{
    // A month has at most 31 days, so the byte is wide enough.
    return static_cast<uchar>(rfGetNumDays(p_.Year, p_.Month));
}

qint32 VelCalendar::GetDateScheduleNum(qint16 lYear, uchar lMonth, uchar lDay) const
{
    // The date is not checked here: the lookup finds nothing for one that does not exist and gives
    // 0, as for a date without schedules.
    qint32 n = 0;
    RunProcedure(kControl, QStringLiteral("GetDateScheduleNum"), QStringLiteral("M8"),
                 [&] { n = marks_.GetDateScheduleNum(lYear, lMonth, lDay); });
    return n;
}

QString VelCalendar::GetSchedule(qint16 lYear, uchar lMonth, uchar lDay, qint32 lIndex) const
{
    // An empty result can mean that there is no such schedule or that its text is empty; the two
    // look the same to the caller.
    QString text;
    RunProcedure(kControl, QStringLiteral("GetSchedule"), QStringLiteral("M10"),
                 [&] { text = marks_.GetSchedule(lYear, lMonth, lDay, lIndex); });
    return text;
}

bool VelCalendar::AddHoliDay(qint16 lYear, uchar lMonth, uchar lDay)
{
    // Does not go through changeMarks, because success and change differ: adding a holiday again
    // returns true without a repaint.
    bool result = false;
    RunProcedure(kControl, QStringLiteral("AddHoliDay"), QStringLiteral("M1"), [&] {
        const auto r = marks_.AddHoliDay(lYear, lMonth, lDay);
        if (r.changed)
            rfAllPaint();
        result = r.result;
    });
    return result;
}

bool VelCalendar::AddSubText(qint16 lYear, uchar lMonth, uchar lDay, const QString& lText)
{
    return changeMarks("AddSubText", "M3",
                       [&] { return marks_.AddSubText(lYear, lMonth, lDay, lText); });
}

bool VelCalendar::AddSchedule(qint16 lYear, uchar lMonth, uchar lDay, qint32 lIndex,
                              const QString& lSchedule)
{
    return changeMarks("AddSchedule", "M2",
                       [&] { return marks_.AddSchedule(lYear, lMonth, lDay, lIndex, lSchedule); });
}

bool VelCalendar::RemoveSchedule(qint16 lYear, uchar lMonth, uchar lDay, qint32 lIndex)
{
    return changeMarks("RemoveSchedule", "M12",
                       [&] { return marks_.RemoveSchedule(lYear, lMonth, lDay, lIndex); });
}

bool VelCalendar::RemoveHoliDay(qint16 lYear, uchar lMonth, uchar lDay)
{
    return changeMarks("RemoveHoliDay", "M11",
                       [&] { return marks_.RemoveHoliDay(lYear, lMonth, lDay); });
}

bool VelCalendar::RemoveSubText(qint16 lYear, uchar lMonth, uchar lDay)
{
    return changeMarks("RemoveSubText", "M13",
                       [&] { return marks_.RemoveSubText(lYear, lMonth, lDay); });
}

void VelCalendar::ClearHoliDay()
{
    changeMarks("ClearHoliDay", "M4", [&] {
        marks_.ClearHoliDay();
        // Returning true makes changeMarks repaint even if the list was already empty.
        return true;
    });
}

void VelCalendar::ClearSubText()
{
    changeMarks("ClearSubText", "M6", [&] {
        marks_.ClearSubText();
        return true;
    });
}

void VelCalendar::ClearSchedule()
{
    changeMarks("ClearSchedule", "M5", [&] {
        marks_.ClearSchedule();
        return true;
    });
}

uchar VelCalendar::GetPosDate(uchar X, uchar Y) const
{
    // X is the column and Y the row, with the captions in row 0. Captions and cells outside the
    // month give 0. The answer comes from grid_, hence from the month last laid out.
    uchar day = 0;
    RunProcedure(kControl, QStringLiteral("GetPosDate"), QStringLiteral("M9"), [&] {
        // A uchar cannot be negative, so the upper bounds are enough to keep the array access
        // below in range.
        if (X > 6 || Y > 6)
            throw std::out_of_range("cell outside the grid");
        day = grid_.day[X][Y];
    });
    return day;
}

// ---- the schedule list ------------------------------------------------------------

QWidget* VelCalendar::scheduleListWindow() const
{
    // Null while no list is open.
    return listWindow_.data();
}

void VelCalendar::closeList()
{
    // May be called with no list open. Deleting the window removes it at once, without waiting for
    // the event loop.
    if (listWindow_) {
        delete listWindow_.data();
        listWindow_.clear();
    }
    // The pointer is held only while the list is open.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

void VelCalendar::ScheduleListClose()
{
    RunProcedure(kControl, QStringLiteral("ScheduleListClose"), QStringLiteral("M14"),
                 [&] { closeList(); });
}

void VelCalendar::ScheduleListOpen(qint16 lYear, uchar lMonth, uchar lDay, const QString& lTitle)
{
    RunProcedure(kControl, QStringLiteral("ScheduleListOpen"), QStringLiteral("M15"), [&] {
        // At most one list is open at a time; a further call replaces it.
        closeList();
        const QFont font = p_.ScheduleListFont.value_or(QFont());

        // Measure the title and every row of the date.
        const qint32 n = marks_.GetDateScheduleNum(lYear, lMonth, lDay);
        // n is the largest index plus one, so an index missing in between still gets a row, which
        // stays blank.
        int textWidth = 0;
        int textHeight = 0;
        {
            // The size of the list depends on its texts, so they are measured on a throwaway
            // pixmap before the real one can be created.
            QPixmap probe(1, 1);
            QPainter dc(&probe);
            SelectPropertyFont(dc, font);
            textWidth = GetTextWidth(dc, lTitle);
            for (qint32 i = 0; i <= n; ++i)
                textWidth = std::max(textWidth, GetTextWidth(dc, marks_.GetSchedule(lYear, lMonth, lDay, i)));
            // One height serves all rows; it is taken from the schedule with index 0, or from the
            // title if the date has none.
            textHeight = GetTextHeight(dc, n > 0 ? marks_.GetSchedule(lYear, lMonth, lDay, 0) : lTitle);
        }
        // R is the height of a row, W and H the size of the image. Text 100 wide and 14 high with
        // margins of 8 and 10 gives R = 24 and W = 112; three schedules make H = 24 * 4 + 1 = 97,
        // the extra pixel being the bottom line.
        const int R = textHeight + p_.ScheduleListTextHMargin;
        const int W = textWidth + p_.ScheduleListTextWMargin + 4;
        const int H = R * (n + 1) + 1;

        list_ = QPixmap(std::max(1, W), std::max(1, H));
        list_.fill(Qt::white);
        QPainter dc(&list_);
        SelectPropertyFont(dc, font);

        // Title band.
        const int band = p_.ScheduleListTitleBackStyle;
        const qint32 c1 = p_.ScheduleListTitleBackColor1;
        const qint32 c2 = p_.ScheduleListTitleBackColor2;
        FillBand(dc, band, c1, c2, 0, W, 0, R);
        // For an unknown style FillBand draws nothing, and the upper limit keeps the bevel lines
        // away as well.
        const bool bevel = band >= cal::BAND_BEVEL && band <= cal::BAND_BEVEL_GD_HORIZONTAL;
        if (bevel) {
            const qint32 border = p_.ScheduleListBorderColor;
            DrawLine(dc, LightenColor(70, c1), 1, 1, W - 1, 1);
            DrawLine(dc, LightenColor(70, c1), 1, 1, 1, R - 1);
            DrawLine(dc, BlendColor(border, c2, 50), 1, R - 1, W - 1, R - 1);
            DrawLine(dc, BlendColor(border, band == cal::BAND_BEVEL ? c1 : c2, 50), W - 2, 1, W - 2,
                     R - 1);
        }
        // With a bevel the texts move one pixel further in, so that they stay clear of its lines.
        const int inset = bevel ? 1 : 0;
        DrawTextRect(dc, p_.ScheduleListTitleColor, inset + 1, inset + 1, W - inset, R, lTitle, 0,
                     false, AlignFlags(p_.ScheduleListTitleAlign));

        // Body: one row per index.
        if (n > 0) {
            // A date without schedules shows the title alone, and the image is then R + 1 high.
            FillSolidRect(dc, p_.ScheduleListBackColor, 0, W, R, H);
            if (p_.ScheduleListBackStyle == 1) {
                const qint32 shade = BlendColor(p_.ScheduleListBorderColor, p_.ScheduleListBackColor, 50);
                // Light on the left, shade at the bottom and on the right, each one pixel inside
                // the border drawn at the end.
                DrawLine(dc, LightenColor(70, p_.ScheduleListBackColor), 1, R, 1, H - 1);
                DrawLine(dc, shade, 1, H - 2, W - 1, H - 2);
                DrawLine(dc, shade, W - 2, R, W - 2, H - 1);
            }
            // One line along the top of each row; the bottom of the last row is closed by the
            // border.
            for (qint32 k = 0; k <= n; ++k)
                DrawLine(dc, p_.ScheduleListBorderColor, 0, k * R, W, k * R);
            // The margin counts from the side the text is aligned to; centred text ignores it.
            int leftMargin = 0;
            int rightMargin = 0;
            if (p_.ScheduleListTextAlign == cal::ALIGN_LEFT)
                leftMargin = p_.ScheduleListTextAlignMargin;
            else if (p_.ScheduleListTextAlign == cal::ALIGN_RIGHT)
                rightMargin = p_.ScheduleListTextAlignMargin;
            // Row v shows index v - 1, because row 0 is the title.
            for (qint32 v = 1; v <= n; ++v)
                DrawTextRect(dc, p_.ScheduleListTextColor, inset + 1 + leftMargin, v * R,
                             W - inset - rightMargin, (v + 1) * R,
                             marks_.GetSchedule(lYear, lMonth, lDay, v - 1), 0, false,
                             AlignFlags(p_.ScheduleListTextAlign));
        }
        DrawRectBorder(dc, 1, p_.ScheduleListBorderColor, 0, W, 0, H);
        // Ends the painting before the pixmap is handed to the window, so that the window gets the
        // finished image.
        dc.end();

        // The window, at the pointer, on top, without taking the activation.
        auto* window = new cal::ScheduleListWindow(this, list_);
        // Stored so that closeList() and the mouse handlers can tell that a list is open. The
        // mouse is not grabbed yet; the next move over the control does that.
        listWindow_ = window;
        SetDropShadow(window, p_.ScheduleListDropShadow);
        window->move(QCursor::pos());
        window->show();
    });
}

// ---- Qt events -----------------------------------------------------------------------

void VelCalendar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Each size change composes anew, since image_ has to match the size of the window.
    rfResize();
}

void VelCalendar::setLastMouse(const QPointF& pos)
{
    // Rounded to the nearest pixel, in the control's own coordinates. While the mouse is grabbed
    // they can be negative or lie beyond the far edges.
    lastMouseX_ = static_cast<int>(std::lround(pos.x()));
    lastMouseY_ = static_cast<int>(std::lround(pos.y()));
}

void VelCalendar::mouseMoveEvent(QMouseEvent* event)
{
    // While the list is open the control holds the pointer, so that the next
    // press anywhere reaches it.
    if (listWindow_ && QWidget::mouseGrabber() != this)
        grabMouse();
    setLastMouse(event->position());
    if (lastMouseX_ >= 0 && lastMouseY_ >= 0) {
        if (const auto cell = cal::CellAt(geom_, lastMouseX_, lastMouseY_)) {
            // The closing grid line counts as column or row 7: in a width of 197 with cells of 28,
            // x 196 gives 196 / 28 = 7. The handler ends there, without a signal and without
            // applyCursor().
            if (cell->column > 6 || cell->row > 6)
                return;
            // A slot may throw, and Qt does not support exceptions passing through its event
            // dispatch, so they are stopped here.
            try {
                emit MousePosition(static_cast<uchar>(cell->column), static_cast<uchar>(cell->row));
            } catch (const VelError& e) {
                ReportError(e);
            } catch (const std::exception&) {
            }
        }
    }
    applyCursor();
}

void VelCalendar::mousePressEvent(QMouseEvent* event)
{
    // Clears what an earlier press left behind, for example when its release never arrived.
    pressedHere_ = false;
    afterDoubleClick_ = false;
    const QPoint local = event->position().toPoint();
    // With the mouse grabbed, a press arrives here wherever it fell, so the widget under the
    // pointer is looked up. A press on the list itself also counts as elsewhere and closes it. If
    // no widget is found, the control's own rectangle decides.
    QWidget* under = QApplication::widgetAt(event->globalPosition().toPoint());
    const bool overControl = under ? under == this : rect().contains(local);
    if (!overControl) {
        // A press elsewhere closes the list and does nothing else.
        if (listWindow_)
            closeList();
        event->accept();
        return;
    }
    setLastMouse(event->position());
    pressedHere_ = true;
    // These zeros are reported when the press maps to no cell, as happens while a cell size is 0.
    int column = 0;
    int row = 0;
    if (const auto cell = cal::CellAt(geom_, lastMouseX_, lastMouseY_)) {
        column = cell->column;
        row = cell->row;
        // The range is tested before grid_ is indexed, because CellAt can return 7. Other buttons
        // select nothing but are still reported by MousePositionDown.
        if (event->button() == Qt::LeftButton && column <= 6 && row <= 6) {
            const int was = p_.SelDate;
            // Captions and cells outside the month hold 0, so a left press there sets the selected
            // day to 0; the image is recomposed only for a cell of the month.
            p_.SelDate = grid_.day[column][row];
            if (p_.SelDate != was)
                tellSelectedDate();
            if (grid_.inMonth[column][row]) {
                try {
                    rfAllPaint();
                } catch (const VelError& e) {
                    ReportError(e);
                }
            }
        }
    }
    // Emitted after the selection, so that a slot reading the selected day gets the new one.
    try {
        emit MousePositionDown(MouseButtonCode(event->button()), static_cast<uchar>(column),
                               static_cast<uchar>(row));
    } catch (const VelError& e) {
        ReportError(e);
    } catch (const std::exception&) {
    }
    event->accept();
}

void VelCalendar::mouseReleaseEvent(QMouseEvent* event)
{
    setLastMouse(event->position());
    // 255 tells the receiver that the release belongs to no cell, for example because it was
    // outside the control.
    uchar x = 255;
    uchar y = 255;
    if (lastMouseX_ >= 0 && lastMouseX_ <= geom_.controlWidth && lastMouseY_ >= 0 &&
        lastMouseY_ <= geom_.controlHeight) {
        // The same cell coordinates as the press and the move report.
        if (const auto cell = cal::CellAt(geom_, lastMouseX_, lastMouseY_)) {
            x = static_cast<uchar>(cell->column);
            y = static_cast<uchar>(cell->row);
        }
    }
    // A click needs a press that began here and a release inside the control. The flag set by the
    // double click holds back a second Click for its closing release.
    const bool click = pressedHere_ && !afterDoubleClick_ && rect().contains(event->position().toPoint());
    // Reset before the signals, because a slot may run an event loop of its own in which further
    // mouse events arrive.
    pressedHere_ = false;
    afterDoubleClick_ = false;
    try {
        // Both signals share one try block: if a slot of the first throws, Click is not sent.
        emit MousePositionUp(MouseButtonCode(event->button()), x, y);
        if (click)
            emit Click();
    } catch (const VelError& e) {
        ReportError(e);
    } catch (const std::exception&) {
    }
    event->accept();
}

void VelCalendar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press. The sequence is thus press, release with
    // Click, double click, release without one. No cell is selected here, as the first press has
    // done that.
    closeList();
    pressedHere_ = false;
    afterDoubleClick_ = true;
    try {
        emit DbClick();
    } catch (const VelError& e) {
        ReportError(e);
    } catch (const std::exception&) {
    }
    event->accept();
}

void VelCalendar::keyPressEvent(QKeyEvent* event)
{
    try {
        // KeyDown comes for each key event, KeyPress only if it carries text, so an arrow key
        // gives KeyDown alone. Only the first UTF-16 unit is passed on; from 0x8000 upwards it
        // turns negative, as U+AC00 becomes -21504.
        emit KeyDown(VirtualKeyCode(event->key()), ShiftCode(event->modifiers()));
        const QString text = event->text();
        if (!text.isEmpty())
            emit KeyPress(static_cast<qint16>(text.at(0).unicode()));
    } catch (const VelError& e) {
        ReportError(e);
    } catch (const std::exception&) {
    }
    // Accepted in any case, so the key does not travel on to the parent widget.
    event->accept();
}

void VelCalendar::keyReleaseEvent(QKeyEvent* event)
{
    try {
        // Qt also sends releases while a held key repeats, and they are passed on unfiltered.
        emit KeyUp(VirtualKeyCode(event->key()), ShiftCode(event->modifiers()));
    } catch (const VelError& e) {
        ReportError(e);
    } catch (const std::exception&) {
    }
    event->accept();
}

// ---- assistive technology --------------------------------------------------------------

namespace {

// The shown month laid out; empty when the control shows no valid month.
cal::DayGrid ShownGrid(const VelCalendar* calendar)
{
    // Computed anew from the properties rather than taken from grid_, so it fits the shown month
    // even if the last composition failed. It bypasses RunProcedure: a query from a screen reader
    // simply gets an empty grid.
    try {
        return cal::BuildDayGrid(calendar->Year(), calendar->Month());
    } catch (const std::exception&) {
        return {};
    }
}

int ShownDays(const VelCalendar* calendar)
{
    // A failure gives 0, which leaves the range 1..0 empty, so pickDay() refuses each day.
    try {
        return cal::NumDays(calendar->Year(), calendar->Month());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// One cell of the month grid: a weekday caption over its column (row 0), or
// a day cell (rows 1 to 6) named by the day it shows, empty outside the
// month. A day cell is selected while it holds the selected date, and its
// press action picks that day as a click on it does.
class VelCalendarCell : public QAccessibleInterface, public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
public:
    // Created by VelCalendarAccessible::cell() with a column and row of 0..6, which keeps the
    // array reads in day() in range.
    VelCalendarCell(VelCalendar* calendar, int column, int row) : calendar_(calendar), column_(column), row_(row) {}

    // A client may still hold the cell when the calendar is gone. The guarded pointer is null
    // then, and the methods that call into the calendar test this first.
    bool isValid() const override { return !calendar_.isNull(); }
    // A cell has no QObject of its own; clients get to the widget through parent().
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (row_ == 0)
            return t == QAccessible::Name ? calendar_->weekdayName(column_) : QString();
        // The name is the bare number; the description gives the full date in ISO form, such as
        // 2026-12-17.
        const int d = day();
        if (d == 0)
            return {};
        if (t == QAccessible::Name)
            return QString::number(d);
        if (t == QAccessible::Description)
            return QDate(calendar_->Year(), calendar_->Month(), d).toString(Qt::ISODate);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // cellRect() works in the control's coordinates, whereas accessibility clients expect
        // screen coordinates.
        const QRect local = calendar_->cellRect(column_, row_);
        return QRect(calendar_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !calendar_->isVisible();
        s.disabled = !calendar_->isEnabled();
        // Captions and empty cells are not even selectable.
        if (row_ > 0 && day() != 0) {
            s.selectable = true;
            s.selected = isSelected();
        }
        return s;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(calendar_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast has to name the base class. With several bases their addresses within the
        // object differ, and a plain this would be misread after passing through void*.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Table cell.
    bool isSelected() const override
    {
        // The test for 0 is needed because an empty cell and an empty selection are both 0 and
        // would compare equal.
        return isValid() && row_ > 0 && day() != 0 && day() == calendar_->SelDate();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    // Table rows count the weeks from 0, so grid row 1 is table row 0; the captions lie outside
    // these rows and give -1.
    int rowIndex() const override { return row_ == 0 ? -1 : row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Actions.
    QStringList actionNames() const override
    {
        // Captions, empty cells and cells of a disabled calendar offer no action.
        if (!isValid() || row_ == 0 || day() == 0 || !calendar_->isEnabled())
            return {};
        return {pressAction()};
    }
    void doAction(const QString& action) override
    {
        // Asking for the list again repeats its tests at the moment of the call, so a request that
        // arrives after a change of month cannot pick a cell that has become empty.
        if (action == pressAction() && !actionNames().isEmpty())
            calendar_->pickDay(day());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    int day() const
    {
        // Looked up on each call, so the cell follows the shown month although the same object is
        // reused.
        if (row_ == 0)
            return 0;
        const cal::DayGrid grid = ShownGrid(calendar_);
        return grid.inMonth[column_][row_] ? grid.day[column_][row_] : 0;
    }

    QPointer<VelCalendar> calendar_;
    int column_;
    int row_;
};

class VelCalendarAccessible;

// The table side of the calendar's interface: six week rows under seven
// weekday columns; the selected cell is the one holding the selected date.
class VelCalendarTable : public QAccessibleTableInterface {
public:
    // The owner contains this object as a member, so the plain pointer stays valid for its whole
    // life.
    explicit VelCalendarTable(VelCalendarAccessible* owner) : owner_(owner) {}

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Qt puts the row before the column here; cell(), cellRect() and the day grid take the column
    // first.
    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return 7; }
    int rowCount() const override { return 6; }
    int selectedCellCount() const override { return selectedCells().size(); }
    // Only a single day can be selected, so the parts for whole rows and columns answer with
    // nothing.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // No table content is cached here that a model change would have to refresh.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    VelCalendarAccessible* owner_;
};

// The calendar as a table (above), named by the month it shows ("2026-12",
// unless the window named it). Its value is the selected date
// ("2026-12-17"); as a number it is the selected day of the shown month,
// which assistive technology can set, step, or pick by a cell's press
// action, as a click on the day does.
class VelCalendarAccessible : public VelAccessible, public QAccessibleValueInterface {
public:
    // table_ merely stores the pointer during construction and does not use it yet.
    explicit VelCalendarAccessible(VelCalendar* calendar) : VelAccessible(calendar, QAccessible::Table), table_(this) {}
    ~VelCalendarAccessible() override
    {
        // Registered interfaces belong to Qt's accessibility cache, and the cells have no QObject
        // whose end would remove them, so they are deleted by their ids. 0 marks a cell that was
        // not requested.
        for (QAccessible::Id id : cells_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            // With day 0, or a day the month lacks, the date is invalid and the value is empty.
            const QDate d(calendar()->Year(), calendar()->Month(), calendar()->SelDate());
            return d.isValid() ? d.toString(Qt::ISODate) : QString();
        }
        return VelAccessible::text(t);
    }
    // A date of the shown month ("2026-12-20") as the value picks that day.
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            VelAccessible::setText(t, text);
            return;
        }
        // Year and month must be those shown: a date in another month is ignored and does not turn
        // the calendar to it.
        const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
        if (d.isValid() && d.year() == calendar()->Year() && d.month() == calendar()->Month())
            pick(d.day());
    }

    // The weekday captions, then the day cells row by row.
    int childCount() const override { return 7 * 7; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= 49)
            return nullptr;
        // Cells are numbered row by row: 17 is column 17 % 7 = 3 in row 17 / 7 = 2.
        return cell(index % 7, index / 7);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Comparing addresses works because cell() keeps one object for each position. Positions
        // not created yet cannot be the one sought and are passed over.
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates. One on the closing grid line at the right or
        // bottom belongs to no cell.
        const QPoint local = calendar()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 7; ++column)
                if (calendar()->cellRect(column, row).contains(local))
                    return cell(column, row);
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The table side is a member object, so its address is returned instead of one inside this
        // object.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(&table_);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return VelAccessible::interface_cast(type);
    }

    // Value: the selected day of the shown month.
    QVariant currentValue() const override { return calendar()->SelDate(); }
    // A value that is no number becomes 0, which pick() refuses.
    void setCurrentValue(const QVariant& value) override { pick(value.toInt()); }
    // Follows the month with 28 to 31, or is 0 if the properties make no valid one.
    QVariant maximumValue() const override { return ShownDays(calendar()); }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }

    // The interface of the cell in column 0..6, row 0..6 (row 0: the captions).
    QAccessibleInterface* cell(int column, int row) const
    {
        // Cells are made on first request and then reused. Registering hands the object to Qt, and
        // the id kept here finds it again. The array is mutable because this happens in a const
        // method.
        QAccessible::Id& id = cells_[static_cast<std::size_t>(row * 7 + column)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new VelCalendarCell(calendar(), column, row));
        return QAccessible::accessibleInterface(id);
    }
    VelCalendar* calendar() const { return static_cast<VelCalendar*>(widget()); }

protected:
    QString caption() const override
    {
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const QDate first(calendar()->Year(), calendar()->Month(), 1);
        return first.isValid() ? first.toString(QStringLiteral("yyyy-MM")) : QString();
    }

private:
    void pick(int day)
    {
        // The enabled test keeps assistive technology from changing what the mouse could not
        // change either.
        if (calendar()->isEnabled() && day >= 1 && day <= ShownDays(calendar()))
            calendar()->pickDay(day);
    }

    VelCalendarTable table_;
    mutable std::array<QAccessible::Id, 49> cells_{};
};

QAccessibleInterface* VelCalendarTable::cellAt(int row, int column) const
{
    if (row < 0 || row > 5 || column < 0 || column > 6)
        return nullptr;
    // Week rows 0..5 are grid rows 1..6. The captions are reached through columnHeaderCells()
    // instead.
    return owner_->cell(column, row + 1);
}

QString VelCalendarTable::columnDescription(int column) const
{
    return owner_->calendar()->weekdayName(column);
}

QList<QAccessibleInterface*> VelCalendarTable::selectedCells() const
{
    const VelCalendar* calendar = owner_->calendar();
    int column = 0;
    int row = 0;
    const cal::DayGrid grid = ShownGrid(calendar);
    // The result is at most one cell: that of the selected day, provided the shown month contains
    // it.
    if (calendar->SelDate() == 0 || !grid.find(calendar->SelDate(), column, row) || row == 0)
        return {};
    return {owner_->cell(column, row)};
}

QList<QAccessibleInterface*> VelCalendarCell::columnHeaderCells() const
{
    if (!isValid() || row_ == 0)
        return {};
    // The caption is fetched through the calendar's interface, so it is the same object that
    // child() returns. The cast gives null if another kind of interface serves the widget.
    auto* table = dynamic_cast<VelCalendarAccessible*>(QAccessible::queryAccessibleInterface(calendar_.data()));
    return table ? QList<QAccessibleInterface*>{table->cell(column_, 0)} : QList<QAccessibleInterface*>{};
}

void VelCalendar::pickDay(int day)
{
    // Callers other than the accessibility classes may pass an arbitrary number; beyond this test
    // the day exists in the month and fits the byte.
    if (day < 1 || day > ShownDays(this))
        return;
    // Compared before the assignment. Picking the selected day again sends assistive technology no
    // change, but Click is still emitted, as for a mouse click.
    const bool changed = p_.SelDate != day;
    p_.SelDate = static_cast<quint8>(day);
    try {
        rfAllPaint();
    } catch (const VelError& e) {
        ReportError(e);
    }
    if (changed)
        tellSelectedDate();
    try {
        emit Click();
    } catch (const VelError& e) {
        ReportError(e);
    } catch (const std::exception&) {
    }
}

void VelCalendar::tellSelectedDate()
{
    // Without a listener the interface and its cells need not be built at all.
    if (!AnyoneListening())
        return;
    // Two messages follow each other: the new value for the calendar as a whole, then the
    // selection on the cell of the day. If the day has no cell, only the first is sent.
    QAccessibleValueChangeEvent value(this, static_cast<int>(p_.SelDate));
    TellAssistiveTechnology(&value);
    auto* table = dynamic_cast<VelCalendarAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (!table)
        return;
    const QList<QAccessibleInterface*> selected = table->tableInterface()->selectedCells();
    if (!selected.isEmpty()) {
        QAccessibleEvent event(selected.first(), QAccessible::Selection);
        TellAssistiveTechnology(&event);
    }
}

void VelCalendar::tellShownMonth()
{
    if (!AnyoneListening())
        return;
    // The month serves as the name only if the window gave none; with a name of its own the
    // calendar has nothing new to announce here.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent name(this, QAccessible::NameChanged);
        TellAssistiveTechnology(&name);
    }
    // Another month or year changes the full date even if the day number stays the same.
    tellSelectedDate();
}

// ---- registration ----------------------------------------------------------------------

namespace {

// These objects exist for the sake of their construction, which happens while the program is
// loaded. They stand last because the accessible class has to be complete at this point.
const ControlRegistrar registrar(QString::fromLatin1(VelCalendar::kClassName), FactoryOf<VelCalendar>());
const AccessibleRegistrar<VelCalendar, VelCalendarAccessible> accessibleRegistrar;

}  // namespace

}  // namespace vel
