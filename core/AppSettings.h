#pragma once

#include <QString>

namespace dl {

// The per-user settings store: application "Application", section "Dayloom".
QString GetAppSetting(const QString& key, const QString& defaultValue);
void SaveAppSetting(const QString& key, const QString& value);

// Tests keep the store in a file of their own.
void SetUserStoreFile(const QString& path);

} // namespace dl
