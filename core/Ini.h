#pragma once

#include <QString>
#include <QStringList>

namespace dl {

// A settings file in the profile format: "[section]" headers and "key=value"
// lines, UTF-8. Section and key names match without regard to letter case and
// the first match counts. Values are read trimmed, without one pair of
// surrounding quotes. Writes change the value in place and keep every other
// line (comments included); the file is replaced through a temporary file.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    // The value, or an empty text when the file, section or key is missing.
    QString value(const QString& section, const QString& key) const;
    bool contains(const QString& section, const QString& key) const;
    // Creates the file, section or key as needed; false when the file cannot be written.
    bool setValue(const QString& section, const QString& key, const QString& value);
    const QString& path() const { return path_; }

private:
    QStringList readLines() const;
    QString path_;
};

// data/DYPref.ini beside the program.
QString IniPath();

// The key's value in the settings file, or the default when the key is
// missing or empty.
QString ReadINI(const QString& section, const QString& key, const QString& defaultValue);
// Writes the key; a failure shows "An error occured while writing profile!".
void WriteINI(const QString& section, const QString& key, const QString& value);

} // namespace dl
