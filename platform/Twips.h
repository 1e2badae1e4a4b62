#pragma once

#include <cmath>

namespace dl {

// Window sizes and positions are kept in twips; the screen has 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(double twips)
{
    return static_cast<int>(twips / kTwipsPerPixel);
}

constexpr double PixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * kTwipsPerPixel;
}

} // namespace dl
