#pragma once

#include <QtGlobal>

namespace dl {

// Colours are kept as colour numbers: red in the low byte, green in the
// second, blue in the third. A number with the top bit set names a system
// colour by its low byte (5 window, 15 button face, 8 window text, ...), which
// the desktop layer takes from the application palette (WinColor.h).
using WinColorNo = qint64;

constexpr WinColorNo RGBColor(int r, int g, int b)
{
    return static_cast<WinColorNo>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr WinColorNo kSystemColorFlag = 0x80000000LL;

} // namespace dl
