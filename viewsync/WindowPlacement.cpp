/*
 * Turns a window's state and pixel geometry into text settings, writing the state first.
 */
#include "WindowPlacement.h"

#include "AppSettings.h"
#include "Twips.h"

#include <QWidget>

namespace dl {

void SaveWindowPos(const QWidget& w)
{
    // Minimized wins when a window is also flagged maximized.
    const int state = w.isMinimized() ? 1 : w.isMaximized() ? 2 : 0;
    SaveAppSetting("WindowState", QString::number(state));
    // Keeps the position and size last saved in the normal state from being overwritten.
    if (state != 0)
        return;
    const QRect g = w.geometry();
    auto single = [](int pixels) { return QString::number(static_cast<float>(PixelsToTwips(pixels)), 'g', 7); };
    SaveAppSetting("WindowTop", single(g.top()));
    SaveAppSetting("WindowLeft", single(g.left()));
    SaveAppSetting("WindowWidth", single(g.width()));
    SaveAppSetting("WindowHeight", single(g.height()));
}

} // namespace dl
