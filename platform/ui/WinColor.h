#pragma once

#include "ColorNo.h"

#include <QColor>

namespace dl {

// Colour numbers (ColorNo.h) to and from screen colours; system colours come
// from the application palette.
QColor ColorFromWin(WinColorNo value);
WinColorNo WinFromColor(const QColor& color);

} // namespace dl
