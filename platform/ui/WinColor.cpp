/*
 * Converts colour numbers to QColor and back. A set top bit marks an index into the system
 * colours, which are looked up as palette roles; otherwise the low three bytes hold the channels.
 * The way back sees only red, green and blue, so a system colour does not regain its index.
 */
#include "WinColor.h"

#include <QApplication>
#include <QPalette>

namespace dl {
namespace {

QColor systemColor(int index)
{
    // Read afresh on each call, so a changed palette shows in the next conversion but not in
    // colours already handed out.
    const QPalette pal = QApplication::palette();
    switch (index) {
    case 1: case 12: return pal.color(QPalette::Dark);              // desktop, workspace
    case 2: case 13: case 26: case 27: case 29:
        return pal.color(QPalette::Highlight);                      // captions, selection
    case 3: case 11: case 28: return pal.color(QPalette::Mid);      // inactive caption, border
    case 5: return pal.color(QPalette::Base);                        // window background
    case 6: case 21: return pal.color(QPalette::Shadow);             // frame, dark shadow
    case 7: case 8: case 9: return pal.color(QPalette::Text);        // menu, window, caption text
    case 14: return pal.color(QPalette::HighlightedText);
    case 16: return pal.color(QPalette::Dark);                       // button shadow
    case 17: case 19: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 20: return pal.color(QPalette::Light);                      // button highlight
    case 22: return pal.color(QPalette::Midlight);
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    case 0: case 4: case 10: case 15: case 25: case 30:
    default: return pal.color(QPalette::Button);                     // button face and the rest
    }
}

} // namespace

QColor ColorFromWin(WinColorNo value)
{
    const quint32 v = static_cast<quint32>(value);
    if (v & 0x80000000u) {
        const quint32 index = v - 0x80000000u;
        // 0x80000005 gives index 5, the Base role; 0x80000100 gives 256, which is replaced by 0
        // and ends as Button.
        return systemColor(index > 255 ? 0 : static_cast<int>(index));
    }
    // Red is the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

WinColorNo WinFromColor(const QColor& color)
{
    return RGBColor(color.red(), color.green(), color.blue());
}

} // namespace dl
