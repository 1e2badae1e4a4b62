#pragma once

#include <QString>
#include <QStringList>

namespace dl {

// A settings file in the profile format: "[section]" headers and "key=value"
// lines, UTF-8. Section and key names match without regard to letter case and
// the first match counts. Values are read trimmed, without one pair of
// surrounding quotes. Writes change the value in place and keep every other
// line (comments included); the file is replaced through a temporary file
// that is flushed to the disk first, and is readable by its owner only.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    // The value, or an empty text when the file, section or key is missing.
    QString value(const QString& section, const QString& key) const;
    bool contains(const QString& section, const QString& key) const;
    // Creates the file, section or key as needed; false when the file cannot be
    // read or written, or when a name or the value holds a line break (it
    // would be written as lines of their own).
    bool setValue(const QString& section, const QString& key, const QString& value);
    const QString& path() const { return path_; }

private:
    QStringList readLines(bool* readable = nullptr) const;
    QString path_;
};

// data/DYPref.ini beside the program.
QString IniPath();

// The key's value in the settings file, or the default when the key is
// missing or empty.
QString ReadINI(const QString& section, const QString& key, const QString& defaultValue);
// True when a text would break a settings line.
bool HasLineBreak(const QString& text);

// Writes the key; a failure shows "An error occured while writing profile!".
// A name or value with a line break is refused with a message of its own and
// nothing is written. The result tells whether the key was written.
bool WriteINI(const QString& section, const QString& key, const QString& value);

} // namespace dl
