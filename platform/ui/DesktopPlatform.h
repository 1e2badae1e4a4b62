#pragma once

namespace dl {

// Connects the widget-free layers to the desktop: message boxes are shown as
// real boxes and busy spans show the hourglass pointer. Called once, after the
// QApplication is made, by every program and test runner that shows windows.
void InstallDesktopPlatform();

} // namespace dl
