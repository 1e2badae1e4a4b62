#pragma once

#include <QString>

class QWidget;

namespace dl {

// The per-user settings store: application "Application", section "Dayloom".
QString GetAppSetting(const QString& key, const QString& defaultValue);
void SaveAppSetting(const QString& key, const QString& value);

// Writes the main window's state and, in the normal state, its top, left,
// width and height in twips. Errors are ignored.
void SaveWindowPos(const QWidget& mainWindow);

// Tests keep the store in a file of their own.
void SetUserStoreFile(const QString& path);

} // namespace dl
