#pragma once

// The values of the preferences window and their writing: section "1" of the
// settings file, the shared preference variables and the information row.

#include "WinColor.h"

#include <QString>

#include <array>

namespace dl::maint {

// The colour settings by sample number (lblPrjColor(0..10)).
struct ColorSetting {
    const char* key;
    WinColorNo resetValue;
};
const std::array<ColorSetting, 11>& ColorSettings();

// What the window shows, control by control.
struct PrefForm {
    bool LvGridLine = false, LvLineColor = false, Time24 = false, NoDatedAct = false, ShowLun = false,
         IconMenu = false, UpdateChk = false;
    QString Combo1, Combo2, Combo3;  // days ahead: actions, review items, waiting-for items
    QString Sep1, Sep2;
    std::array<WinColorNo, 11> colors{};
    bool TPrjShow = false, APrjShow = false, WPrjShow = false;
    QString TPrjShowNo, APrjShowNo, WPrjShowNo;  // the length boxes' texts
    QString BackupDir;
    bool ExitBackup = false;
    QString BackupNo;                  // Combo4's text
    bool DBPassChk = false;            // "암호 묻기"
    bool JnalLock = false;             // "일일기록 볼때 암호묻기"
    int JnalOption = 0;                // 0 none selected, 1 "처음 한번만", 2 "볼때마다"
    bool PrivateHide = false;          // "보안항목 감추기"
};

// The form as the window fills it from the shared values.
PrefForm FormFromShared();

// The journal lock: 0 when not ticked or when no option is selected.
int JnalChoice(bool ticked, int option);
// The number at the start of a text, as a whole number (0 when none).
int LeadingWhole(const QString& text);

// Writes every key of section "1" in the window's order, each followed by its
// shared variable, then the information row's three flags and their shared
// copies. A failure of the information row throws DlError; keys written
// before it keep their values.
void SavePrefForm(const PrefForm& form);

} // namespace dl::maint
