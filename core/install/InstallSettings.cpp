/*
 * Starts from built-in defaults and lets an ini file override them one by one, so every field has
 * a value whatever the file holds. It reads the file in one pass whose only state is whether the
 * current section is the wanted one, and it silently skips what it does not recognise.
 */
#include "InstallSettings.h"

#include <QFile>
#include <QTextStream>

namespace dl {
namespace {

constexpr auto kDefaultDataFilePassword = "dL#Loom21!gmd";
constexpr auto kDefaultVersionFileUrl = "https://dayloom.example/DYVersion.txt";
constexpr auto kDefaultHomePageUrl = "https://dayloom.example/";

} // namespace

InstallSettings InstallSettings::Load(const QString& programFolder)
{
    InstallSettings s{QString::fromLatin1(kDefaultDataFilePassword), QString::fromLatin1(kDefaultVersionFileUrl),
                      QString::fromLatin1(kDefaultHomePageUrl)};
    QFile file(programFolder + "/" + FileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return s;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // False at the start, so keys placed before the first section header are ignored.
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inSection = line.compare("[Installation]", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const int eq = line.indexOf('=');
        // Covers both a line without "=" (-1) and one with no key before it (0).
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // Only the first "=" splits the line, so "HomePageUrl=a?b=c" gives "a?b=c".
        const QString value = line.mid(eq + 1).trimmed();
        // An empty value keeps what is already set: the default, or an earlier line's value.
        if (value.isEmpty())
            continue;
        if (key.compare("DataFilePassword", Qt::CaseInsensitive) == 0)
            s.dataFilePassword = value;
        else if (key.compare("VersionFileUrl", Qt::CaseInsensitive) == 0)
            s.versionFileUrl = value;
        else if (key.compare("HomePageUrl", Qt::CaseInsensitive) == 0)
            s.homePageUrl = value;
    }
    return s;
}

} // namespace dl
