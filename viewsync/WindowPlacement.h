#pragma once

class QWidget;

namespace dl {

// Writes the main window's state to the per-user settings store and, in the
// normal state, its top, left, width and height in twips. Errors are ignored.
void SaveWindowPos(const QWidget& mainWindow);

} // namespace dl
