/*
 * Moves the preference values between a PrefForm, whose fields match what the window shows, the
 * shared variables, and permanent storage. FormFromShared copies the shared values into a form and
 * turns numbers into text; SavePrefForm takes a form back, writes its settings to the settings
 * file and updates the shared variables along the way. The two password flags and the private flag
 * go to a database row instead. Both directions reach the eleven colours through one member table,
 * whose order has to match ColorSettings.
 */
#include "PrefStore.h"

#include "Ini.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Startup.h"
#include "db/Database.h"

namespace dl::maint {
namespace {

const QString kSection = QStringLiteral("1");

// Element i here and key i in ColorSettings() describe the same colour, and PrefForm::colors uses
// the same index. Reordering one table alone would store colours under the wrong keys.
WinColorNo Preferences::* const kColorMembers[11] = {
    &Preferences::PrjClrIng,   &Preferences::PrjClrWait, &Preferences::PrjClrII,   &Preferences::PrjClrFinish,
    &Preferences::ActClrToday, &Preferences::ActClrPast, &Preferences::ActClrFur,  &Preferences::ActClrDone,
    &Preferences::SDayClr,     &Preferences::CInfoClr,   &Preferences::ActClrNoTime,
};

QString boolText(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

void writeBool(const char* key, bool value, bool& shared)
{
    WriteINI(kSection, QString::fromLatin1(key), boolText(value));
    shared = value;
}

int digit(const QString& text)
{
    return LeadingWhole(text);
}

} // namespace

const std::array<ColorSetting, 11>& ColorSettings()
{
    static const std::array<ColorSetting, 11> settings{{
        {"PrjClrIng", 0},
        {"PrjClrWait", 192},
        {"PrjClrII", 16711680},
        {"PrjClrFinish", 8421504},
        {"ActClrToday", 0},
        {"ActClrPast", 255},
        {"ActClrFur", 16711680},
        {"ActClrDone", 8421504},
        {"SDayClr", 12615680},
        {"CInfoClr", 10485760},
        {"ActClrNoTime", 0},
    }};
    return settings;
}

PrefForm FormFromShared()
{
    PrefForm f;
    f.LvGridLine = Pref.LvGridLine;
    f.LvLineColor = Pref.LvLineColor;
    f.Time24 = Pref.Time24;
    // Numbers become text here because they fill combo and edit boxes; SavePrefForm parses them
    // again.
    f.Combo1 = QString::number(Pref.HomeDayAct);
    f.Combo2 = QString::number(Pref.HomeDayReview);
    f.Combo3 = QString::number(Pref.HomeDayWF);
    f.NoDatedAct = Pref.NoDatedAct;
    f.ShowLun = Pref.ShowLun;
    f.IconMenu = Pref.IconMenu;
    f.UpdateChk = Pref.UpdateChk;
    f.Sep1 = Pref.Sep1;
    f.Sep2 = Pref.Sep2;
    for (std::size_t i = 0; i < 11; ++i)
        f.colors[i] = Pref.*kColorMembers[i];
    f.TPrjShow = Pref.TPrjShow;
    f.APrjShow = Pref.APrjShow;
    f.WPrjShow = Pref.WPrjShow;
    f.TPrjShowNo = QString::number(Pref.TPrjShowNo);
    f.APrjShowNo = QString::number(Pref.APrjShowNo);
    f.WPrjShowNo = QString::number(Pref.WPrjShowNo);
    f.DBPassChk = DBPassChk;
    // Values other than 1 and 2 count as no lock, and the option then reads 0.
    f.JnalLock = JnalPassChk == 1 || JnalPassChk == 2;
    f.JnalOption = f.JnalLock ? JnalPassChk : 0;
    f.PrivateHide = PrivateDefault == 3;
    f.BackupDir = Pref.BackupDir;
    f.ExitBackup = Pref.ExitBackup;
    f.BackupNo = QString::number(Pref.BackupNo);
    return f;
}

int JnalChoice(bool ticked, int option)
{
    if (!ticked)
        return 0;
    return option == 1 || option == 2 ? option : 0;
}

int LeadingWhole(const QString& text)
{
    // Limits the number to the 16-bit range before the cast, so 99999 gives 32767 and -40000 gives
    // -32768. Any fraction is cut toward zero.
    const double v = LeadingNumber(text);
    if (v >= 32767)
        return 32767;
    if (v <= -32768)
        return -32768;
    return static_cast<int>(v);
}

void SavePrefForm(const PrefForm& f)
{
    writeBool("LvGridLine", f.LvGridLine, Pref.LvGridLine);
    writeBool("LvLineColor", f.LvLineColor, Pref.LvLineColor);
    writeBool("Time24", f.Time24, Pref.Time24);
    // The three day counts share one key as adjacent digits: 3, 0 and 7 are stored as 307. That
    // stays readable while each text is one character, as in the window's lists of 0 to 9.
    WriteINI(kSection, QStringLiteral("HomeDay"), (f.Combo1 + f.Combo2 + f.Combo3).trimmed());
    Pref.HomeDayAct = digit(f.Combo1);
    Pref.HomeDayReview = digit(f.Combo2);
    Pref.HomeDayWF = digit(f.Combo3);
    writeBool("NoDatedAct", f.NoDatedAct, Pref.NoDatedAct);
    writeBool("ShowLun", f.ShowLun, Pref.ShowLun);
    writeBool("IconMenu", f.IconMenu, Pref.IconMenu);
    writeBool("UpdateChk", f.UpdateChk, Pref.UpdateChk);
    WriteINI(kSection, QStringLiteral("Sep1"), f.Sep1.trimmed());
    Pref.Sep1 = f.Sep1.trimmed();
    WriteINI(kSection, QStringLiteral("Sep2"), f.Sep2.trimmed());
    Pref.Sep2 = f.Sep2.trimmed();
    for (std::size_t i = 0; i < 11; ++i) {
        WriteINI(kSection, QString::fromLatin1(ColorSettings()[i].key), QString::number(f.colors[i]));
        Pref.*kColorMembers[i] = f.colors[i];
    }
    const auto writeTag = [](const char* showKey, bool show, bool& sharedShow, const char* noKey, const QString& text,
                             int& sharedNo) {
        writeBool(showKey, show, sharedShow);
        // The file and the shared variable both get the parsed number, not the typed text: "12abc"
        // is stored as 12 and an empty box as 0.
        const int n = LeadingWhole(text);
        WriteINI(kSection, QString::fromLatin1(noKey), QString::number(n));
        sharedNo = n;
    };
    writeTag("TPrjShow", f.TPrjShow, Pref.TPrjShow, "TPrjShowNo", f.TPrjShowNo, Pref.TPrjShowNo);
    writeTag("APrjShow", f.APrjShow, Pref.APrjShow, "APrjShowNo", f.APrjShowNo, Pref.APrjShowNo);
    writeTag("WPrjShow", f.WPrjShow, Pref.WPrjShow, "WPrjShowNo", f.WPrjShowNo, Pref.WPrjShowNo);

    const int jnal = JnalChoice(f.JnalLock, f.JnalOption);
    const int privateChk = f.PrivateHide ? 3 : 1;
    DBPassChk = f.DBPassChk;
    JnalPassChk = jnal;
    PrivateDefault = privateChk;
    // The first flag is stored as -1 for true and 0 for false; the other two columns take the same
    // numbers as their shared variables.
    DB().Execute(QStringLiteral("UPDATE DBInfoTable SET DBPassChk = ?1, JnalPassChk = ?2, PrivateChk = ?3 WHERE DBNo = 1"),
                 {f.DBPassChk ? -1 : 0, jnal, privateChk});

    // A folder that cannot be stored (a line break in its name) is refused and the one in force stays.
    if (WriteINI(kSection, QStringLiteral("BackupDir"), f.BackupDir.trimmed()))
        Pref.BackupDir = f.BackupDir.trimmed();
    writeBool("ExitBackup", f.ExitBackup, Pref.ExitBackup);
    // The reader expects a whole number: a text that is not one keeps the number in force.
    const auto backupNo = BackupNoFromText(f.BackupNo.trimmed());
    // One text feeds both the key and the shared number, so the two agree even when the typed text
    // is turned down.
    const QString backupText = backupNo ? f.BackupNo : QString::number(Pref.BackupNo);
    WriteINI(kSection, QStringLiteral("BackupNo"), backupText);
    Pref.BackupNo = static_cast<qint32>(LeadingNumber(backupText));
}

} // namespace dl::maint
