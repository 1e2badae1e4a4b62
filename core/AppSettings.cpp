/*
 * Reads and writes single text settings in the user's store; both calls open the store afresh
 * through openStore, so a path set with SetUserStoreFile counts from the next call on.
 */
#include "AppSettings.h"

#include <QSettings>

#include <memory>

namespace dl {
namespace {

QString& storeFile()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openStore()
{
    std::unique_ptr<QSettings> s;
    if (!storeFile().isEmpty())
        s = std::make_unique<QSettings>(storeFile(), QSettings::IniFormat);
    else
        s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Application", "Dayloom");
    s->beginGroup("Dayloom");
    return s;
}

} // namespace

void SetUserStoreFile(const QString& path)
{
    storeFile() = path;
}

QString GetAppSetting(const QString& key, const QString& defaultValue)
{
    const auto s = openStore();
    const QVariant v = s->value(key);
    // Only a missing key gives the default; a stored empty text is returned as it is.
    return v.isValid() ? v.toString() : defaultValue;
}

void SaveAppSetting(const QString& key, const QString& value)
{
    auto s = openStore();
    s->setValue(key, value);
}

} // namespace dl
