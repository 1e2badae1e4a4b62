#pragma once

#include "ColorNo.h"

#include <QString>

#include <functional>
#include <optional>

namespace dl {

// Section "1" of the settings file, read once at start-up.
struct Preferences {
    QString SearchOpt = "0100010000";
    bool LvGridLine = true;
    bool LvLineColor = false;
    bool Time24 = false;
    bool NoDatedAct = true;
    bool UpdateChk = true;
    int HomeDayAct = 2;
    int HomeDayReview = 2;
    int HomeDayWF = 3;
    bool ShowLun = true;
    bool IconMenu = true;
    WinColorNo PrjClrIng = 0;
    WinColorNo PrjClrWait = 192;
    WinColorNo PrjClrII = 16711680;
    WinColorNo PrjClrFinish = 8421504;
    WinColorNo ActClrToday = 0;
    WinColorNo ActClrPast = 255;
    WinColorNo ActClrFur = 16711680;
    WinColorNo ActClrNoTime = 0;
    WinColorNo ActClrDone = 8421504;
    WinColorNo SDayClr = 12615680;
    WinColorNo CInfoClr = 10485760;
    bool TPrjShow = true;
    bool WPrjShow = true;
    bool APrjShow = true;
    int TPrjShowNo = 8;
    int WPrjShowNo = 10;
    int APrjShowNo = 15;
    QString Sep1 = "[";
    QString Sep2 = "]";
    QString BackupDir;
    bool ExitBackup = false;
    qint32 BackupNo = 20;
};

extern Preferences Pref;

// The numbers of backups kept that the preferences window accepts; a stored
// value outside them reads as the default (a number below 1 would prune the
// backup just made).
constexpr qint32 kBackupNoMin = 1;
constexpr qint32 kBackupNoMax = 9999;
// The stored BackupNo as a number kept, or nullopt when it is not one.
std::optional<qint32> BackupNoFromText(const QString& text);

// The longest value each kind of setting can need; a longer one in the
// settings file reads as the key's default. A bracket of the project tag
// (Sep1, Sep2); a number, switch or digit code; a folder or other text.
inline constexpr int kMaxBracketSetting = 16;
inline constexpr int kMaxNumberSetting = 64;
inline constexpr int kMaxFolderSetting = 4096;

// Reads section "1" into Pref. A value that does not convert, or that is
// longer than its kind can need, gives that key's default; the keys after it
// are still read.
void LoadPreferences();

// Conversions of settings-file values; nullopt when the text does not convert.
std::optional<bool> IniToBool(const QString& text);   // "True"/"False" in any case, or a number
std::optional<qint32> IniToLong(const QString& text); // leading numeric part, then a Long
std::optional<qint16> IniToInt(const QString& text);  // leading numeric part, then an Integer
std::optional<qint32> IniToWholeLong(const QString& text); // the whole text must be a number
double LeadingNumber(const QString& text);           // leading numeric part; 0 when none

// Filter and sort choices of the views, section "CMBSET". A view registers,
// while it is loaded, the current text of each of its filter and sort boxes.
struct CmbSetKey {
    const char* key;
    const char* kind;  // lookup kind of a category or context box; nullptr for a sort box
    const char* defaultValue;
};
const std::vector<CmbSetKey>& CmbSetKeys();
void RegisterComboText(const QString& key, std::function<QString()> text);
void UnregisterComboText(const QString& key);
// Writes section "CMBSET" from the registered boxes, in the documented order.
void SaveComboSettings();

// What a view shows in a category box for its stored key: "모두" for a value
// not above 0 or for a category that no longer exists, otherwise its name.
QString ReadCmbSetCategory(const QString& key);
// A stored sort choice, or the default when it is not one of the choices.
QString ReadCmbSetSort(const QString& key, const QStringList& choices);

} // namespace dl
