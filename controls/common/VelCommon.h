#pragma once

// Stateless routines shared by every control of the family.
//
// Conventions:
//  - Colours are Windows colour numbers held in qint32: red in the low byte,
//    green in the second, blue in the third. A value with the top bit set
//    (negative) names a system colour by its low byte; TranslateColor maps it
//    to the application palette (see SystemColorRgb for the table).
//  - Rectangles are passed as left, right, top, bottom (in that order); the
//    right and bottom edges are outside the area.
//  - A "device context" is a QPainter on the control's off-screen QPixmap.
//  - The routines never throw: a step that cannot be done is skipped.

#include <QColor>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace vel {

class VelToolTip;

// ---- numbers ------------------------------------------------------------

// Nearest whole number, halves to even.
int RoundHalfEven(double value);

// A control's size in pixels is its size in twips divided by 15 (rounded,
// halves to even); pixels back to twips multiply by 15.
inline constexpr int kTwipsPerPixel = 15;
int TwipsToPixels(int twips);
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// ---- colours ------------------------------------------------------------

constexpr qint32 RGBColor(int r, int g, int b)
{
    return static_cast<qint32>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The colour number of the system colour `index` (top bit set).
constexpr qint32 SystemColor(int index)
{
    return static_cast<qint32>(0x80000000u | static_cast<quint32>(index & 0xFF));
}
// Windows system colour indexes used by the family.
inline constexpr int kSysWindow = 5;
inline constexpr int kSysButtonFace = 15;
inline constexpr int kSysButtonShadow = 16;
inline constexpr int kSysGrayText = 17;
inline constexpr int kSysInfoText = 23;
inline constexpr int kSysInfoBackground = 24;

// The current RGB colour number of a system colour index (0 for an index the
// palette has no counterpart of).
qint32 SystemColorRgb(int index);

int GetRed(qint32 colour);    // low byte
int GetGreen(qint32 colour);  // second byte
int GetBlue(qint32 colour);   // third byte; the top byte is ignored
// A colour of 0 or more unchanged; a system colour (top bit) as the RGB value
// it has now; an index above 255 counts as index 0.
qint32 TranslateColor(qint32 colour);
// Each channel minus / plus the amount, held within 0..255; top byte 0.
qint32 DarkenColor(int amount, qint32 colour);
qint32 LightenColor(int amount, qint32 colour);
// Moves colour 1 towards colour 2: weight = round(percent * 2.55) (0 above
// 100 percent), channel = c1 + (c2 - c1) / 256 * weight, rounded halves to
// even. Black towards white at 100 percent gives 254 in each channel.
qint32 BlendColor(qint32 colour1, qint32 colour2, int percent);

// QColor of a colour number (system colours translated first) and back.
QColor ToQColor(qint32 colour);
qint32 FromQColor(const QColor& colour);

// ---- drawing --------------------------------------------------------------

void FillSolidRect(QPainter& dc, qint32 colour, int left, int right, int top, int bottom);
// The dotted focus frame, drawn by exclusive-or (drawing it twice removes it).
void DrawFocusFrame(QPainter& dc, int left, int right, int top, int bottom);
// Outline of the rectangle (columns left and right - 1, rows top and
// bottom - 1) with a pen of the width (a width below 1 counts as 1; wider
// pens grow evenly across the outline).
void DrawRectBorder(QPainter& dc, int penWidth, qint32 colour, int left, int right, int top,
                    int bottom);
// A one-pixel line from (x1, y1) up to, not including, (x2, y2).
void DrawLine(QPainter& dc, qint32 colour, int x1, int y1, int x2, int y2);
// Two-colour gradient in one-pixel strips: columns when horizontal, rows
// otherwise. Colour 1 at the left/top; each strip is the running channels
// rounded (halves to even), then each channel steps by (c1 - c2) / extent
// (held at 0 or above). The last strip is colour 2 plus one step. An extent
// of 0 or less draws nothing.
void DrawGradient(QPainter& dc, qint32 colour1, qint32 colour2, int left, int right, int top,
                  int bottom, bool horizontal);
// The same gradient with the number of strips given (`extent`) instead of
// derived from the rectangle: horizontal -> columns left .. left + extent - 1
// spanning top..bottom; otherwise rows top .. top + extent - 1 spanning
// left..right.
void DrawGradientExtent(QPainter& dc, qint32 colour1, qint32 colour2, int left, int right,
                        int top, int bottom, bool horizontal, int extent);

// ---- fonts and text --------------------------------------------------------

// Selects a font into the painter: the point size becomes a character height
// of points * dpi / 72 pixels at the painter's device resolution. Missing
// glyphs (Hangul in a Latin font) fall back to an installed font that has them.
void SelectFont(QPainter& dc, const QString& name, int points, bool italic, bool strikethrough,
                bool underline, bool bold);
// The font a control's font property gives (whole points, halves to even).
QFont MakeFont(const QString& name, int points, bool italic, bool strikethrough, bool underline,
               bool bold, const QPaintDevice* device = nullptr);
// The font SelectFont makes from a control's font property: its family, its
// size rounded to whole points (halves to even), italic, strikethrough,
// underline and bold.
QFont FontForProperty(const QFont& property, const QPaintDevice* device = nullptr);
int GetTextWidth(QPainter& dc, const QString& text);
int GetTextHeight(QPainter& dc, const QString& text);
// Writes the text with its top-left corner at (x, y). Opaque fills the text's
// extent with the background colour first. The pen (text colour) and the
// background mode stay set afterwards.
void DrawTextAt(QPainter& dc, qint32 textColour, int x, int y, const QString& text,
                qint32 backColour, bool opaque);

// ---- windows --------------------------------------------------------------

// True when the widget under the cursor is this widget (not a child of it, and
// never a hidden or disabled widget) and the cursor lies in its rectangle,
// edges included.
bool IsMouseOver(QWidget* window);
// The same for the cursor at `global` (screen coordinates).
bool IsMouseOverAt(QWidget* window, const QPoint& global);
// The class name of the widget (the registered control class name when the
// widget has the "velClassName" property, else its C++ class name), with NUL
// characters removed and cut to 99 characters.
QString GetWindowClassName(QWidget* window);
// A host form is a widget that is a window, or that carries the dynamic
// property "velHostForm" set to true (a form embedded in a main window), and
// is not itself a control of the family (dynamic property "velControl").
bool IsHostFormWidget(QWidget* window);
// Starting with the widget itself, the first host form up the parent chain;
// nullptr when the chain ends first.
QWidget* GetHostForm(QWidget* window);
// True as soon as a parent of the widget equals the ancestor; with a null
// ancestor, true only for a widget without a parent.
bool IsDescendantOf(QWidget* ancestor, QWidget* window);
bool IsOnHostForm(QWidget* window);

// ---- tooltips and pointers -------------------------------------------------

// Name of the running Windows version ("WINDOWS_XP", ...); empty on other
// systems (as the table gives for anything that is not Windows).
QString GetOSName();
// Translucent windows: available from Windows 2000 on, and on every system
// whose windowing Qt can make translucent (all systems this builds for).
bool SupportsWindowOpacity();
// Sets the window's opacity to alpha / 255. False when alpha is outside
// 0..255 or there is no window.
bool SetWindowOpacity(QWidget* window, int alpha);

// The cursor of a pointer kind 0..14 (5 = the icon picture, the arrow when it
// is null); false for any other kind.
bool CursorForKind(int pointer, const QPixmap& icon, QCursor& cursor);
// Makes the cursor of the kind the one shown now (on the window under the
// mouse); any other kind changes nothing.
void SetCurrentCursor(int pointer, const QPixmap& icon);
// Makes the cursor of the kind the widget's own cursor, shown whenever the
// mouse is over it.
void SetClassCursor(QWidget* window, int pointer, const QPixmap& icon);

// Destroys the tooltip in `handle` (when there is one) and makes a new one for
// `owner`: style 0 standard / 1 standard also while the owner's window is
// inactive / 2 balloon / 3 balloon also while inactive; icon 0 none, 1 info,
// 2 warning, 3 error, in front of the title; colours as given (system colours
// translated only for painting); hover and pop-up delays in milliseconds, -1
// for the system's; opacity in percent (below 100 the tip is translucent with
// alpha round(opacity * 2.55)). The tool covers the owner's rectangle at the
// time of the call. Returns the new tooltip, also left in `handle`.
VelToolTip* CreateToolTip(QWidget* owner, QPointer<VelToolTip>& handle, const QString& body,
                          int style, bool centred, int icon, const QString& title,
                          qint32 textColour, qint32 backColour, int hoverDelayMs, int popDelayMs,
                          int opacityPercent);
// Destroys the tooltip in `handle` and clears it.
void DestroyToolTip(QPointer<VelToolTip>& handle);

// ---- input values for the controls' events ---------------------------------

// Button: 1 left, 2 right, 4 middle. Shift: 1 Shift, 2 Ctrl, 4 Alt.
qint16 MouseButtonCode(Qt::MouseButton button);
qint16 MouseButtonsCode(Qt::MouseButtons buttons);
qint16 ShiftCode(Qt::KeyboardModifiers modifiers);
// The Windows virtual-key code of a Qt key (letters, digits, function,
// editing and navigation keys); 0 for keys without one.
qint16 VirtualKeyCode(int qtKey);

// What a mouse event reports to a control's mouse events: the button code (of
// the button that changed for a press or a release, of the buttons held for a
// move), the shift code and the position in pixels times `scale`.
struct MouseArgs {
    qint16 button = 0;
    qint16 shift = 0;
    float x = 0;
    float y = 0;
};
MouseArgs MouseButtonArgs(const QMouseEvent& event, double scale = 1.0);
MouseArgs MouseMoveArgs(const QMouseEvent& event, double scale = 1.0);

} // namespace vel
