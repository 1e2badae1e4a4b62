/*
 * Converts settings-file texts into typed preferences and carries the views' filter and sort
 * choices from one run to the next. LoadPreferences reads each key, checks its length, converts it
 * and falls back for that key alone, then replaces Pref in one assignment. Views register
 * callbacks that give the current text of their boxes; SaveComboSettings calls them and stores
 * categories as lookup numbers, which ReadCmbSetCategory turns back into names.
 */
#include "Preferences.h"

#include "AppPath.h"
#include "Ini.h"
#include "Numbering.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace dl {

Preferences Pref;

// Collects the numeric start of the text and converts it once: "12abc" gives 12, "-3.5e2x" gives
// -350 and "abc" gives 0.
double LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    const int n = t.size();
    QString num;
    if (i < n && (t[i] == '+' || t[i] == '-'))
        num += t[i++];
    int digits = 0;
    // isDigit also accepts digits of other scripts, so the code limit keeps this to 0-9.
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        num += t[i++];
        ++digits;
    }
    if (i < n && t[i] == '.') {
        num += t[i++];
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            num += t[i++];
            ++digits;
        }
    }
    // A sign or a point alone, as in "+.", is no number.
    if (digits == 0)
        return 0;
    // The exponent is gathered apart and added only when it has digits, so "5e+" still reads as 5.
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        QString exp = "e";
        int j = i + 1;
        if (j < n && (t[j] == '+' || t[j] == '-'))
            exp += t[j++];
        int expDigits = 0;
        while (j < n && t[j].isDigit() && t[j].unicode() < 128) {
            exp += t[j++];
            ++expDigits;
        }
        if (expDigits > 0)
            num += exp;
    }
    return num.toDouble();
}

namespace {

// Whole-number conversion rounds halves to even.
std::optional<qint64> roundToWhole(double v, qint64 lo, qint64 hi)
{
    // NaN would pass both range tests below, as its comparisons are false, and casting it to an
    // integer is undefined.
    if (!std::isfinite(v))
        return std::nullopt;
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    // Rounding comes before the range test, so for a 16-bit target 32767.4 fits, while 32767.5
    // becomes 32768 and does not.
    const double r = std::nearbyint(v);
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi))
        return std::nullopt;
    return static_cast<qint64>(r);
}

// "Whole" refers to the text, not the value: "2.7" is accepted, "12abc" is not.
std::optional<double> wholeNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

// Any number other than zero is true, so "-1" and "0.5" both count; a word such as "yes" gives
// nullopt.
std::optional<bool> IniToBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare("True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare("False", Qt::CaseInsensitive) == 0)
        return false;
    const auto v = wholeNumber(t);
    if (!v)
        return std::nullopt;
    return *v != 0;
}

// Text without a leading number converts to 0, not to nullopt; only a value outside the range
// fails.
std::optional<qint32> IniToLong(const QString& text)
{
    const auto v = roundToWhole(LeadingNumber(text), std::numeric_limits<qint32>::min(),
                                std::numeric_limits<qint32>::max());
    if (!v)
        return std::nullopt;
    return static_cast<qint32>(*v);
}

// As IniToLong with the 16-bit range: "40000" gives nullopt.
std::optional<qint16> IniToInt(const QString& text)
{
    const auto v = roundToWhole(LeadingNumber(text), std::numeric_limits<qint16>::min(),
                                std::numeric_limits<qint16>::max());
    if (!v)
        return std::nullopt;
    return static_cast<qint16>(*v);
}

// Fractions are rounded, not refused: "7.5" gives 8.
std::optional<qint32> IniToWholeLong(const QString& text)
{
    const auto v = wholeNumber(text);
    if (!v)
        return std::nullopt;
    const auto r = roundToWhole(*v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (!r)
        return std::nullopt;
    return static_cast<qint32>(*r);
}

// The range is tested after rounding, so "0.5" becomes 0 and is refused, while "20.4" gives 20.
std::optional<qint32> BackupNoFromText(const QString& text)
{
    const auto n = IniToWholeLong(text);
    if (!n || *n < kBackupNoMin || *n > kBackupNoMax)
        return std::nullopt;
    return n;
}

void LoadPreferences()
{
    const Preferences defaults;
    Preferences p;
    const QString sec = QStringLiteral("1");
    // A value longer than its use can need reads as the default: a settings
    // file with a million-character bracket made every list row carry it.
    auto limited = [&](const char* key, const QString& def, int maxLength) {
        const QString v = ReadINI(sec, QString::fromLatin1(key), def);
        return v.size() > maxLength ? def : v;
    };
    auto text = [&](const char* key, const QString& def) { return limited(key, def, kMaxFolderSetting); };
    auto number = [&](const char* key, const QString& def) { return limited(key, def, kMaxNumberSetting); };
    // The default is used twice: as text for a missing or overlong value, and through value_or for
    // one that does not convert.
    auto boolean = [&](const char* key, bool def) {
        return IniToBool(number(key, def ? "1" : "0")).value_or(def);
    };
    auto colour = [&](const char* key, WinColorNo def) -> WinColorNo {
        return IniToLong(number(key, QString::number(def))).value_or(static_cast<qint32>(def));
    };
    auto integer = [&](const char* key, int def) -> int {
        return IniToInt(number(key, QString::number(def))).value_or(static_cast<qint16>(def));
    };

    p.SearchOpt = number("Search", defaults.SearchOpt);
    p.LvGridLine = boolean("LvGridLine", true);
    p.LvLineColor = boolean("LvLineColor", false);
    p.Time24 = boolean("Time24", false);
    p.NoDatedAct = boolean("NoDatedAct", true);
    p.UpdateChk = boolean("UpdateChk", true);
    // One digit for each of three settings: "223" gives 2, 2 and 3. A position past the end is
    // empty text and reads as 0, so "23" gives 2, 3 and 0.
    const QString homeDay = number("HomeDay", "223");
    auto digit = [&](int i) { return static_cast<int>(LeadingNumber(homeDay.mid(i, 1))); };
    p.HomeDayAct = digit(0);
    p.HomeDayReview = digit(1);
    p.HomeDayWF = digit(2);
    p.ShowLun = boolean("ShowLun", true);
    p.IconMenu = boolean("IconMenu", true);
    p.PrjClrIng = colour("PrjClrIng", defaults.PrjClrIng);
    p.PrjClrWait = colour("PrjClrWait", defaults.PrjClrWait);
    p.PrjClrII = colour("PrjClrII", defaults.PrjClrII);
    p.PrjClrFinish = colour("PrjClrFinish", defaults.PrjClrFinish);
    p.ActClrToday = colour("ActClrToday", defaults.ActClrToday);
    p.ActClrPast = colour("ActClrPast", defaults.ActClrPast);
    p.ActClrFur = colour("ActClrFur", defaults.ActClrFur);
    p.ActClrNoTime = colour("ActClrNoTime", defaults.ActClrNoTime);
    p.ActClrDone = colour("ActClrDone", defaults.ActClrDone);
    p.SDayClr = colour("SDayClr", defaults.SDayClr);
    p.CInfoClr = colour("CInfoClr", defaults.CInfoClr);
    p.TPrjShow = boolean("TPrjShow", true);
    p.WPrjShow = boolean("WPrjShow", true);
    p.APrjShow = boolean("APrjShow", true);
    p.TPrjShowNo = integer("TPrjShowNo", defaults.TPrjShowNo);
    p.WPrjShowNo = integer("WPrjShowNo", defaults.WPrjShowNo);
    p.APrjShowNo = integer("APrjShowNo", defaults.APrjShowNo);
    p.Sep1 = limited("Sep1", "[", kMaxBracketSetting).trimmed();
    p.Sep2 = limited("Sep2", "]", kMaxBracketSetting).trimmed();
    // The default is made here because the struct leaves BackupDir empty; it depends on the data
    // folder.
    p.BackupDir = text("BackupDir", DataDir() + "/");
    p.ExitBackup = boolean("ExitBackup", false);
    p.BackupNo = BackupNoFromText(text("BackupNo", "20")).value_or(defaults.BackupNo);
    // Pref changes only once every key has been read.
    Pref = p;
}

// The order here is the order of writing. A category's default "0" stands for "모두"; a sort box's
// default is the displayed text itself, held as UTF-8.
const std::vector<CmbSetKey>& CmbSetKeys()
{
    static const std::vector<CmbSetKey> keys = {
        {"DAt", "AP", "0"},   {"WCat", "NA", "0"}, {"ACat", "NA", "0"},           {"AAt", "AP", "0"},
        {"PCat", "NA", "0"},  {"PSort", nullptr, "상태"}, {"CCat", "CT", "0"},     {"CSort", nullptr, "이름,회사명"},
        {"MCat", "MO", "0"},  {"MSort", nullptr, "제목"}, {"ICat", "NA", "0"},     {"SCat", "NA", "0"},
        {"RCat", "NA", "0"},
    };
    return keys;
}

namespace {
// Created at first use, so a registration does not depend on the order in which globals are set
// up.
QHash<QString, std::function<QString()>>& comboSources()
{
    static QHash<QString, std::function<QString()>> sources;
    return sources;
}

const CmbSetKey* findCmbSetKey(const QString& key)
{
    for (const auto& k : CmbSetKeys())
        if (key == QLatin1String(k.key))
            return &k;
    return nullptr;
}
} // namespace

// A second registration under the same key replaces the first.
void RegisterComboText(const QString& key, std::function<QString()> text)
{
    comboSources().insert(key, std::move(text));
}

// To be called before anything the callback uses is destroyed, since SaveComboSettings calls every
// callback still registered under a listed key.
void UnregisterComboText(const QString& key)
{
    comboSources().remove(key);
}

void SaveComboSettings()
{
    const QString sec = QStringLiteral("CMBSET");
    for (const auto& k : CmbSetKeys()) {
        const QString key = QString::fromLatin1(k.key);
        const auto it = comboSources().constFind(key);
        if (it == comboSources().constEnd())
            continue;  // that view is not loaded: its stored choice stays
        const QString text = it.value()();
        // Sort boxes store their text as shown; category boxes store a number.
        if (!k.kind) {
            WriteINI(sec, key, text);
        } else if (text == QStringLiteral("모두")) {
            WriteINI(sec, key, "0");
        } else {
            // GetLkNo gives 0 for an unknown name and -1 after an error; both read back as "모두".
            WriteINI(sec, key, QString::number(GetLkNo(QString::fromLatin1(k.kind), text)));
        }
    }
}

// Because the number is stored, a renamed category comes back under its new name.
QString ReadCmbSetCategory(const QString& key)
{
    const CmbSetKey* k = findCmbSetKey(key);
    const QString stored = ReadINI("CMBSET", key, k ? QString::fromLatin1(k->defaultValue) : "0");
    const qint32 no = IniToLong(stored).value_or(0);
    if (no <= 0)
        return QStringLiteral("모두");
    const QString name = GetLkCatName(no).trimmed();
    return name.isEmpty() ? QStringLiteral("모두") : name;
}

// The stored text must equal one of the choices exactly. A key outside CmbSetKeys has empty text
// as its default.
QString ReadCmbSetSort(const QString& key, const QStringList& choices)
{
    const CmbSetKey* k = findCmbSetKey(key);
    const QString def = k ? QString::fromUtf8(k->defaultValue) : QString();
    const QString stored = ReadINI("CMBSET", key, def);
    return choices.contains(stored) ? stored : def;
}

} // namespace dl
