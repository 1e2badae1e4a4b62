/*
 * Gives the controls their shared helpers for rounding, colours, painting, fonts, widget lookup,
 * tooltips and input codes. Colours travel as 32-bit integers with red in the lowest byte, or as
 * negative system colour codes, which are resolved against the application palette just before a
 * QColor is made. The drawing helpers take left, right, top and bottom edges, with right and
 * bottom lying outside the area. They paint with plain pixel fills, and some leave the painter's
 * pen or background mode changed. Qt mouse and key events are turned into small integer codes for
 * the controls' own events.
 */
#include "VelCommon.h"

#include "VelToolTip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QSysInfo>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vel {

namespace {

int clampChannel(int v)
{
    return std::clamp(v, 0, 255);
}

QColor paletteColour(QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return QApplication::palette().color(group, role);
}

} // namespace

// ---- numbers ------------------------------------------------------------

int RoundHalfEven(double value)
{
    // nearbyint follows the default rounding mode, which rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

// The cast makes the division keep its fraction, so the half-even rounding has something to decide
// on.
int TwipsToPixels(int twips)
{
    return RoundHalfEven(static_cast<double>(twips) / kTwipsPerPixel);
}

// ---- colours ------------------------------------------------------------

qint32 SystemColorRgb(int index)
{
    using P = QPalette;
    struct Entry {
        P::ColorGroup group;
        P::ColorRole role;
    };
    // Windows system colour indexes 0..30 and their palette counterparts.
    static const Entry table[] = {
        {P::Active, P::Midlight},        // 0 scroll bar
        {P::Active, P::Dark},            // 1 desktop
        {P::Active, P::Highlight},       // 2 active caption
        {P::Inactive, P::Mid},           // 3 inactive caption
        {P::Active, P::Window},          // 4 menu
        {P::Active, P::Base},            // 5 window background
        {P::Active, P::Shadow},          // 6 window frame
        {P::Active, P::WindowText},      // 7 menu text
        {P::Active, P::Text},            // 8 window text
        {P::Active, P::HighlightedText}, // 9 caption text
        {P::Active, P::Button},          // 10 active border
        {P::Inactive, P::Button},        // 11 inactive border
        {P::Active, P::Dark},            // 12 application workspace
        {P::Active, P::Highlight},       // 13 highlight
        {P::Active, P::HighlightedText}, // 14 highlighted text
        {P::Active, P::Button},          // 15 button face
        {P::Active, P::Dark},            // 16 button shadow
        {P::Disabled, P::Text},          // 17 grey text
        {P::Active, P::ButtonText},      // 18 button text
        {P::Inactive, P::WindowText},    // 19 inactive caption text
        {P::Active, P::Light},           // 20 button highlight
        {P::Active, P::Shadow},          // 21 3D dark shadow
        {P::Active, P::Midlight},        // 22 3D light
        {P::Active, P::ToolTipText},     // 23 tooltip text
        {P::Active, P::ToolTipBase},     // 24 tooltip background
        {P::Active, P::NoRole},          // 25 unused
        {P::Active, P::Link},            // 26 hot-tracked item
        {P::Active, P::Highlight},       // 27 active caption gradient
        {P::Inactive, P::Mid},           // 28 inactive caption gradient
        {P::Active, P::Highlight},       // 29 menu highlight
        {P::Active, P::Window},          // 30 menu bar
    };
    // An index outside the table gives 0, which is black. So does a call before the application
    // object exists, since there is no palette to ask yet.
    if (index < 0 || index >= static_cast<int>(std::size(table)) || !QApplication::instance())
        return 0;
    const Entry& e = table[index];
    if (e.role == P::NoRole)
        return 0;
    return FromQColor(paletteColour(e.group, e.role));
}

// Red is the low byte, green the next and blue the third: 0xFF8040 has red 0x40 (64), green 0x80
// (128) and blue 0xFF (255). The unsigned cast keeps the sign bit out of the arithmetic.
int GetRed(qint32 colour)
{
    return static_cast<int>(static_cast<quint32>(colour) & 0xFFu);
}

int GetGreen(qint32 colour)
{
    return static_cast<int>((static_cast<quint32>(colour) & 0xFF00u) / 256u);
}

int GetBlue(qint32 colour)
{
    return static_cast<int>((static_cast<quint32>(colour) & 0xFF0000u) / 65536u);
}

// A negative value has its top bit set and names a system colour in the remaining bits: 0x8000000F
// becomes index 15, the button face. An index above 255 falls back to 0, the scroll bar colour,
// while 31 to 255 pass through and come back black from SystemColorRgb.
qint32 TranslateColor(qint32 colour)
{
    if (colour >= 0)
        return colour;
    quint32 index = static_cast<quint32>(colour) - 0x80000000u;
    if (index > 255u)
        index = 0;
    return SystemColorRgb(static_cast<int>(index));
}

// Works on the raw channels, so a system colour code has to go through TranslateColor first. Each
// channel stops at 0: taking 50 from a red of 30 gives 0, not a wrapped value.
qint32 DarkenColor(int amount, qint32 colour)
{
    return RGBColor(clampChannel(GetRed(colour) - amount), clampChannel(GetGreen(colour) - amount),
                    clampChannel(GetBlue(colour) - amount));
}

qint32 LightenColor(int amount, qint32 colour)
{
    return RGBColor(clampChannel(GetRed(colour) + amount), clampChannel(GetGreen(colour) + amount),
                    clampChannel(GetBlue(colour) + amount));
}

// The percentage becomes a weight of 0 to 255, but the mix divides by 256, so 100 percent stops
// just short of colour2: black to white gives 254 in each channel. A percentage outside 0 to 100
// gives weight 0, which is colour1 unchanged.
qint32 BlendColor(qint32 colour1, qint32 colour2, int percent)
{
    const int weight = (percent >= 0 && percent <= 100) ? RoundHalfEven(percent * 2.55) : 0;
    auto mix = [weight](int a, int b) {
        return clampChannel(RoundHalfEven(a + (b - a) / 256.0 * weight));
    };
    return RGBColor(mix(GetRed(colour1), GetRed(colour2)), mix(GetGreen(colour1), GetGreen(colour2)),
                    mix(GetBlue(colour1), GetBlue(colour2)));
}

QColor ToQColor(qint32 colour)
{
    const qint32 c = TranslateColor(colour);
    return QColor(GetRed(c), GetGreen(c), GetBlue(c));
}

qint32 FromQColor(const QColor& colour)
{
    return RGBColor(colour.red(), colour.green(), colour.blue());
}

// ---- drawing --------------------------------------------------------------

void FillSolidRect(QPainter& dc, qint32 colour, int left, int right, int top, int bottom)
{
    // Empty or reversed edges draw nothing. Otherwise right and bottom are excluded: left 2 and
    // right 5 fill columns 2, 3 and 4.
    if (right <= left || bottom <= top)
        return;
    dc.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(colour));
}

// Draws a dotted outline by inverting every second pixel, so a second call with the same edges
// restores what was there.
void DrawFocusFrame(QPainter& dc, int left, int right, int top, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    std::vector<QPoint> points;
    auto add = [&points](int x, int y) {
        // Testing x + y rather than a running count fixes the dots to the painter's coordinates,
        // so the pattern does not depend on where the frame starts.
        if (((x + y) & 1) == 0)
            points.emplace_back(x, y);
    };
    for (int x = left; x < right; ++x) {
        add(x, top);
        // Each pixel may be listed only once, because inverting it twice would make it vanish. A
        // frame one pixel high therefore skips its bottom row, and the side loop below leaves out
        // the corners already taken.
        if (bottom - 1 > top)
            add(x, bottom - 1);
    }
    for (int y = top + 1; y < bottom - 1; ++y) {
        add(left, y);
        if (right - 1 > left)
            add(right - 1, y);
    }
    // XOR with white flips the colour channels. The former mode is put back afterwards, or later
    // drawing with this painter would invert too.
    const QPainter::CompositionMode previous = dc.compositionMode();
    dc.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QPoint& p : points)
        dc.fillRect(QRect(p.x(), p.y(), 1, 1), Qt::white);
    dc.setCompositionMode(previous);
    dc.setPen(QColor(Qt::black));
}

namespace {
void frameOnePixel(QPainter& dc, const QColor& c, int left, int right, int top, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    dc.fillRect(QRect(left, top, right - left, 1), c);
    dc.fillRect(QRect(left, bottom - 1, right - left, 1), c);
    dc.fillRect(QRect(left, top, 1, bottom - top), c);
    dc.fillRect(QRect(right - 1, top, 1, bottom - top), c);
}
} // namespace

// Builds a thick border from nested one-pixel frames, centred on the outline as far as whole
// pixels allow. Width 3 uses offsets -1, 0 and 1; width 2 uses 0 and 1, so the extra pixel goes
// inside. A width below 1 is drawn as 1.
void DrawRectBorder(QPainter& dc, int penWidth, qint32 colour, int left, int right, int top,
                    int bottom)
{
    const QColor c = ToQColor(colour);
    const int width = std::max(1, penWidth);
    for (int i = 0; i < width; ++i) {
        const int off = i - (width - 1) / 2; // negative: outside the outline
        frameOnePixel(dc, c, left + off, right - off, top + off, bottom - off);
    }
}

// Steps pixel by pixel with an integer error term and leaves out the end point, so equal ends draw
// nothing. From (0,0) to (3,1) it paints (0,0), (1,0) and (2,1). Lines drawn one after the other
// do not paint their joint twice, but the last one needs its end pixel drawn separately if it is
// wanted.
void DrawLine(QPainter& dc, qint32 colour, int x1, int y1, int x2, int y2)
{
    const QColor c = ToQColor(colour);
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // dy is held as a negative number, so the one error term can be compared with both deltas and
    // a step may move in x, y or both.
    int err = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        dc.fillRect(QRect(x, y, 1, 1), c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Paints one-pixel strips, and extent alone sets how many: a horizontal gradient does not look at
// right, nor a vertical one at bottom. An extent larger than the area therefore paints past it.
void DrawGradientExtent(QPainter& dc, qint32 colour1, qint32 colour2, int left, int right,
                        int top, int bottom, bool horizontal, int extent)
{
    if (extent <= 0)
        return;
    // System colour codes must be resolved before their channels are split, since their bits hold
    // an index and not a colour.
    const qint32 c1 = TranslateColor(colour1);
    const qint32 c2 = TranslateColor(colour2);
    double r = GetRed(c1);
    double g = GetGreen(c1);
    double b = GetBlue(c1);
    // Steps are subtracted, so a rising channel has a negative step. Red 0 to 100 over 4 strips
    // has a step of -25 and paints 0, 25, 50 and 75; colour2 itself would be the strip after the
    // last.
    const double stepR = (GetRed(c1) - GetRed(c2)) / static_cast<double>(extent);
    const double stepG = (GetGreen(c1) - GetGreen(c2)) / static_cast<double>(extent);
    const double stepB = (GetBlue(c1) - GetBlue(c2)) / static_cast<double>(extent);
    for (int i = 0; i < extent; ++i) {
        const qint32 strip = RGBColor(clampChannel(RoundHalfEven(r)), clampChannel(RoundHalfEven(g)),
                                      clampChannel(RoundHalfEven(b)));
        if (horizontal)
            FillSolidRect(dc, strip, left + i, left + i + 1, top, bottom);
        else
            FillSolidRect(dc, strip, left, right, top + i, top + i + 1);
        r = std::max(0.0, r - stepR);
        g = std::max(0.0, g - stepG);
        b = std::max(0.0, b - stepB);
    }
}

void DrawGradient(QPainter& dc, qint32 colour1, qint32 colour2, int left, int right, int top,
                  int bottom, bool horizontal)
{
    const int extent = horizontal ? right - left : bottom - top;
    DrawGradientExtent(dc, colour1, colour2, left, right, top, bottom, horizontal, extent);
}

// ---- fonts and text --------------------------------------------------------

QFont MakeFont(const QString& name, int points, bool italic, bool strikethrough, bool underline,
               bool bold, const QPaintDevice* device)
{
    QFont f(name);
    // Without a device, or with one that reports no resolution, 96 dots per inch are assumed.
    const int dpi = (device && device->logicalDpiY() > 0) ? device->logicalDpiY() : 96;
    // Adding 36, half of 72, rounds to the nearest pixel: 9 points at 96 dpi give (864 + 36) / 72,
    // cut to 12. With points at 0 or below, the font keeps Qt's default size.
    if (points > 0)
        f.setPixelSize(std::max(1, (points * dpi + 36) / 72));
    f.setItalic(italic);
    f.setStrikeOut(strikethrough);
    f.setUnderline(underline);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

void SelectFont(QPainter& dc, const QString& name, int points, bool italic, bool strikethrough,
                bool underline, bool bold)
{
    dc.setFont(MakeFont(name, points, italic, strikethrough, underline, bold, dc.device()));
}

// A QFont has either a point size or a pixel size; the unset one is -1. Both become whole points:
// 8.25 points give 8, and 16 pixels count as 96 dpi and give 12. MakeFont then turns the points
// into pixels for the actual device.
QFont FontForProperty(const QFont& property, const QPaintDevice* device)
{
    int points = 0;
    if (property.pointSizeF() > 0)
        points = RoundHalfEven(property.pointSizeF());
    else if (property.pixelSize() > 0)
        points = RoundHalfEven(property.pixelSize() * 72.0 / 96.0);
    return MakeFont(property.family(), points, property.italic(), property.strikeOut(),
                    property.underline(), property.bold(), device);
}

int GetTextWidth(QPainter& dc, const QString& text)
{
    return QFontMetrics(dc.font(), dc.device()).horizontalAdvance(text);
}

// The height is the font's line height and does not depend on the text, so empty text has it too.
int GetTextHeight(QPainter& dc, const QString& /*text*/)
{
    return QFontMetrics(dc.font(), dc.device()).height();
}

// x and y are the top left corner of the text, while drawText wants the baseline, hence the added
// ascent.
void DrawTextAt(QPainter& dc, qint32 textColour, int x, int y, const QString& text,
                qint32 backColour, bool opaque)
{
    const QFontMetrics fm(dc.font(), dc.device());
    if (opaque)
        dc.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(backColour));
    dc.setPen(ToQColor(textColour));
    // The background is already filled at this point, so the glyphs are drawn without one. After
    // an opaque call the painter is left in opaque mode with this background colour, which affects
    // later text and patterned drawing.
    dc.setBackgroundMode(Qt::TransparentMode);
    dc.drawText(QPoint(x, y + fm.ascent()), text);
    if (opaque) {
        dc.setBackground(ToQColor(backColour));
        dc.setBackgroundMode(Qt::OpaqueMode);
    }
}

// ---- windows --------------------------------------------------------------

bool IsMouseOver(QWidget* window)
{
    return IsMouseOverAt(window, QCursor::pos());
}

bool IsMouseOverAt(QWidget* window, const QPoint& global)
{
    if (!window || !window->isVisible() || !window->isEnabled())
        return false;
    // The topmost widget at the point must be the window itself: over a child widget, or where
    // another window covers it, the answer is false.
    if (QApplication::widgetAt(global) != window)
        return false;
    const QPoint local = window->mapFromGlobal(global);
    return local.x() >= 0 && local.y() >= 0 && local.x() <= window->width()
        && local.y() <= window->height();
}

QString GetWindowClassName(QWidget* window)
{
    if (!window)
        return QString();
    // A "velClassName" property takes precedence over the C++ class name. Either one is stripped
    // of null characters and cut to 99 characters.
    const QVariant registered = window->property("velClassName");
    QString name = registered.isValid() ? registered.toString()
                                        : QString::fromLatin1(window->metaObject()->className());
    name.remove(QChar(u'\0'));
    return name.left(99);
}

// A widget marked "velControl" is never a host, even as a top-level window. Other widgets qualify
// as windows or through the "velHostForm" mark; an unset property reads as false.
bool IsHostFormWidget(QWidget* window)
{
    if (!window || window->property("velControl").toBool())
        return false;
    return window->isWindow() || window->property("velHostForm").toBool();
}

// The search begins with the widget itself, so a host form is its own host, and the nearest one
// wins when they are nested.
QWidget* GetHostForm(QWidget* window)
{
    for (QWidget* w = window; w; w = w->parentWidget())
        if (IsHostFormWidget(w))
            return w;
    return nullptr;
}

// A window is not its own descendant. A null ancestor stands for the top level: only a widget
// without a parent is then a descendant.
bool IsDescendantOf(QWidget* ancestor, QWidget* window)
{
    if (!window)
        return false;
    if (!ancestor)
        return window->parentWidget() == nullptr;
    for (QWidget* p = window->parentWidget(); p; p = p->parentWidget())
        if (p == ancestor)
            return true;
    return false;
}

// A host form gives false for itself, because it is not its own descendant. When no host is found
// the null ancestor rule applies, so a control without a parent gives true.
bool IsOnHostForm(QWidget* window)
{
    return IsDescendantOf(GetHostForm(window), window);
}

// ---- tooltips and pointers -------------------------------------------------

QString GetOSName()
{
    if (QSysInfo::productType() != QLatin1String("windows"))
        return QString();
    // A missing version part reads as 0, because value() returns empty text beyond the end of the
    // list.
    const QStringList parts = QSysInfo::kernelVersion().split(QLatin1Char('.'));
    const int major = parts.value(0).toInt();
    const int minor = parts.value(1).toInt();
    if (major <= 4)
        return QStringLiteral("WINDOWS_NT");
    if (major == 5 && minor == 0)
        return QStringLiteral("WINDOWS_2000");
    if (major == 5 && minor == 1)
        return QStringLiteral("WINDOWS_XP");
    // Version 5.2 and everything later gets this name; a 10.0 kernel does too.
    return QStringLiteral("WINDOWS_2003");
}

bool SupportsWindowOpacity()
{
    const QString os = GetOSName();
    if (os.isEmpty())
        return true; // not Windows: Qt makes windows translucent where it runs
    return os == QLatin1String("WINDOWS_2000") || os == QLatin1String("WINDOWS_XP")
        || os == QLatin1String("WINDOWS_2003");
}

bool SetWindowOpacity(QWidget* window, int alpha)
{
    // Alpha runs from 0, fully transparent, to 255, opaque. Other values are refused and the
    // window keeps its opacity.
    if (!window || alpha < 0 || alpha > 255)
        return false;
    window->setWindowOpacity(alpha / 255.0);
    return true;
}

// Returns false and leaves the cursor untouched for a kind outside 0 to 14, so callers can keep
// the present one.
bool CursorForKind(int pointer, const QPixmap& icon, QCursor& cursor)
{
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,         // 0 arrow
        Qt::CrossCursor,         // 1 cross-hair
        Qt::PointingHandCursor,  // 2 hand
        Qt::WhatsThisCursor,     // 3 arrow with question mark
        Qt::IBeamCursor,         // 4 text I-beam
        Qt::ArrowCursor,         // 5 the MouseIcon picture (below)
        Qt::ForbiddenCursor,     // 6 slashed circle
        Qt::SizeAllCursor,       // 7 old size cursor
        Qt::SizeAllCursor,       // 8 four-pointed arrow
        Qt::SizeBDiagCursor,     // 9 north-east to south-west
        Qt::SizeVerCursor,       // 10 vertical double arrow
        Qt::SizeFDiagCursor,     // 11 north-west to south-east
        Qt::SizeHorCursor,       // 12 horizontal double arrow
        Qt::UpArrowCursor,       // 13 vertical arrow
        Qt::WaitCursor,          // 14 hourglass
    };
    if (pointer < 0 || pointer > 14)
        return false;
    // The picture's hot spot is its centre. Kind 5 without a picture falls through to the table,
    // where it is an arrow.
    if (pointer == 5 && !icon.isNull())
        cursor = QCursor(icon, icon.width() / 2, icon.height() / 2);
    else
        cursor = QCursor(shapes[pointer]);
    return true;
}

void SetCurrentCursor(int pointer, const QPixmap& icon)
{
    QCursor cursor;
    if (!CursorForKind(pointer, icon, cursor))
        return;
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (!under)
        return;
    // Sets the cursor on the native window under the mouse, not on a widget; the handle is null
    // until that window has been created.
    if (QWindow* handle = under->window()->windowHandle())
        handle->setCursor(cursor);
}

void SetClassCursor(QWidget* window, int pointer, const QPixmap& icon)
{
    QCursor cursor;
    if (!window || !CursorForKind(pointer, icon, cursor))
        return;
    window->setCursor(cursor);
}

// Replaces the tooltip held in handle. The old one goes first, so a null owner still clears it.
// The new one belongs to the owner as a Qt child, and the QPointer turns null by itself if the
// owner deletes it.
VelToolTip* CreateToolTip(QWidget* owner, QPointer<VelToolTip>& handle, const QString& body,
                          int style, bool centred, int icon, const QString& title,
                          qint32 textColour, qint32 backColour, int hoverDelayMs, int popDelayMs,
                          int opacityPercent)
{
    DestroyToolTip(handle);
    if (!owner)
        return nullptr;
    VelToolTip::Settings s;
    s.body = body;
    s.title = title;
    s.style = style;
    s.centred = centred;
    s.icon = icon;
    s.textColour = textColour;
    s.backColour = backColour;
    s.hoverDelayMs = hoverDelayMs;
    s.popDelayMs = popDelayMs;
    auto* tip = new VelToolTip(owner, s); // owned by the control (Qt parent)
    // 80 percent gives alpha 204. A percentage outside 0 to 100 yields an alpha that
    // SetWindowOpacity refuses, so the tooltip keeps its opacity.
    if (opacityPercent != 100 && SupportsWindowOpacity())
        SetWindowOpacity(tip, RoundHalfEven(opacityPercent * 2.55));
    handle = tip;
    return tip;
}

void DestroyToolTip(QPointer<VelToolTip>& handle)
{
    if (handle) {
        handle->hide();
        delete handle.data(); // a child of its control: removed from it at once
    }
    handle = nullptr;
}

// ---- input values --------------------------------------------------------

qint16 MouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// The codes are separate bits that add up: left and right held together give 3.
qint16 MouseButtonsCode(Qt::MouseButtons buttons)
{
    qint16 code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

// Shift, Ctrl and Alt are bits 1, 2 and 4, so Shift with Alt gives 5.
qint16 ShiftCode(Qt::KeyboardModifiers modifiers)
{
    qint16 code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

namespace {
MouseArgs ArgsAt(qint16 button, const QMouseEvent& event, double scale)
{
    const QPointF pos = event.position();
    return {button, ShiftCode(event.modifiers()), static_cast<float>(pos.x() * scale),
            static_cast<float>(pos.y() * scale)};
}
} // namespace

// A press or release reports the one button that caused it. A move has no such button, so
// MouseMoveArgs reports all those held down.
MouseArgs MouseButtonArgs(const QMouseEvent& event, double scale)
{
    return ArgsAt(MouseButtonCode(event.button()), event, scale);
}

MouseArgs MouseMoveArgs(const QMouseEvent& event, double scale)
{
    return ArgsAt(MouseButtonsCode(event.buttons()), event, scale);
}

// Letters, digits and function keys are computed by offset, since Qt numbers each group without
// gaps: C gives 0x41 + 2 = 0x43, and F5 gives 0x70 + 4 = 0x74. Keys without an entry give 0.
qint16 VirtualKeyCode(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<qint16>(0x41 + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<qint16>(0x30 + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<qint16>(0x70 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    default: return 0;
    }
}

} // namespace vel
