/*
 * Looks up and changes single entries of an INI text file. Nothing is cached: each call reads the
 * whole file through readLines and locates the entry with find, and setValue edits that list of
 * lines and replaces the file with it. ReadINI and WriteINI apply this to the settings file in the
 * data folder, and WriteINI tells the user when a write fails.
 */
#include "Ini.h"

#include "AppPath.h"
#include "DlError.h"
#include "MsgBox.h"
#include "PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dl {
namespace {

bool isSectionLine(const QString& trimmed)
{
    return trimmed.startsWith('[') && trimmed.contains(']');
}

QString sectionName(const QString& trimmed)
{
    // Text after the bracket is ignored: "[ Main ] ; note" gives "Main".
    return trimmed.mid(1, trimmed.indexOf(']') - 1).trimmed();
}

// Key of a "key=value" line, or an empty text.
QString lineKey(const QString& line)
{
    const int eq = line.indexOf('=');
    if (eq <= 0)
        return QString();
    return line.left(eq).trimmed();
}

QString lineValue(const QString& line)
{
    QString v = line.mid(line.indexOf('=') + 1).trimmed();
    // The size check keeps a lone quote from counting as both opening and closing one. Only one
    // pair is removed.
    if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
        v = v.mid(1, v.size() - 2);
    return v;
}

struct Found {
    int sectionLine = -1;  // header of the section
    int sectionEnd = -1;   // one past its last non-empty line
    int keyLine = -1;
};

Found find(const QStringList& lines, const QString& section, const QString& key)
{
    Found f;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (isSectionLine(t)) {
            if (inSection)
                break;  // the first matching section counts
            inSection = sectionName(t).compare(section, Qt::CaseInsensitive) == 0;
            if (inSection) {
                f.sectionLine = i;
                f.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        // Blank lines don't move the end, so a new entry lands before the gap: with a header at 0,
        // a key at 1, a blank at 2 and the next header at 3, sectionEnd is 2.
        if (!t.isEmpty())
            f.sectionEnd = i + 1;
        // The first of several equal keys wins, and lines starting with ";" are skipped as
        // comments.
        if (f.keyLine < 0 && !t.startsWith(';') && lineKey(t).compare(key, Qt::CaseInsensitive) == 0)
            f.keyLine = i;
    }
    return f;
}

} // namespace

QStringList IniFile::readLines(bool* readable) const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file reads as empty; one that is there but cannot be read must not be written over.
        if (readable)
            *readable = !file.exists();
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (readable)
        *readable = file.error() == QFileDevice::NoError;
    // A byte-order mark left in place would keep a header on the first line from being recognised.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace("\r\n", "\n");
    QStringList lines = text.split('\n');
    // Text ending in a newline splits into one extra empty element; kept, it would add a blank
    // line at every write, since setValue appends a newline itself.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString IniFile::value(const QString& section, const QString& key) const
{
    const QStringList lines = readLines();
    const Found f = find(lines, section, key);
    return f.keyLine < 0 ? QString() : lineValue(lines[f.keyLine]);
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    return find(readLines(), section, key).keyLine >= 0;
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // A line break would split the entry, and the rest would read back as a line of its own.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return false;
    bool readable = true;
    QStringList lines = readLines(&readable);
    if (!readable)
        return false;
    const Found f = find(lines, section, key);
    const QString entry = key + "=" + value;
    if (f.keyLine >= 0) {
        lines[f.keyLine] = entry;
    } else if (f.sectionLine >= 0) {
        lines.insert(f.sectionEnd, entry);
    } else {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << "[" + section + "]" << entry;
    }
    if (!MakePrivateFolder(QFileInfo(path_).absolutePath()))
        return false;
    // Lines are joined with \n, so a file that used \r\n is converted by its first write.
    return ReplaceWithBytes(path_, (lines.join("\n") + "\n").toUtf8());
}

QString IniPath()
{
    return DataDir() + "/DYPref.ini";
}

QString ReadINI(const QString& section, const QString& key, const QString& defaultValue)
{
    const QString v = IniFile(IniPath()).value(section, key);
    // An entry that is present but empty also gives the default; IniFile::contains tells the two
    // cases apart.
    return v.isEmpty() ? defaultValue : v;
}

bool WriteINI(const QString& section, const QString& key, const QString& value)
{
    // setValue refuses these too, but only with false; checking here gives the user the specific
    // message instead of the general one below.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
        MsgBox(QStringLiteral("줄바꿈이 들어 있는 값은 설정파일에 저장할 수 없습니다.") + QStringLiteral("\n") + key + "=" +
                   QString(value).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')),
               vbExclamation | vbOKOnly, AppTitle());
        return false;
    }
    if (IniFile(IniPath()).setValue(section, key, value))
        return true;
    MsgBox(QStringLiteral("An error occured while writing profile!"), vbInformation | vbOKOnly, AppTitle());
    return false;
}

} // namespace dl
