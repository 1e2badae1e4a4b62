#pragma once

namespace dl {

// Connects the widget-free layers to the desktop: message boxes are shown as
// real boxes, busy spans show the hourglass pointer and a letter pressed with
// Alt types nothing (AltLetters.h). Called once, after the
// QApplication is made, by every program and test runner that shows windows.
void InstallDesktopPlatform();

} // namespace dl
