#pragma once

// The start-up road, the information row and the windows the core needs of
// the main window (through hooks the shell installs: the core never includes
// the shell).

#include <QString>

#include <functional>

namespace dl {

// ---- shared copies of the information row (filled by LoadDBInfo) ----------
extern QString DBVer;        // DBVer, trimmed
extern bool DBPassChk;       // ask for the password at start-up
extern QString DBPass;       // DBPass, trimmed, in its stored form (digest or legacy clear text)
extern int JnalPassChk;      // the journal lock setting
extern int PrivateDefault;   // PrivateChk as stored (PrivateView is this run's state)

// ---- what the core asks of the main window and its windows ---------------
// The placement of the main window read from the per-user settings store.
struct WindowPlacement {
    bool maximized = false;
    double left = 1500, top = 1500, width = 12000, height = 9000;  // twips
};

struct ShellHooks {
    // Makes the main window when it is not loaded yet (it becomes the first
    // loaded window).
    std::function<void()> loadMainWindow;
    // Shows PrivateView's state (1 shown, 3 hidden) on the main window's menu
    // checks and status panel; loads the main window first when needed.
    std::function<void(int privateView)> showPrivateState;
    // The sign-in window, modal; true after the right password, which it
    // hands back in `entry` (the start stores its digest in place of a clear
    // DBPass once the file is accepted); false after Cancel (or any other
    // close). It writes nothing to the data file.
    std::function<bool(QString* entry)> signIn;
    // Loads the splash window (which checks the data version) and shows it
    // without waiting; false when the check ended the program.
    std::function<bool()> showSplash;
    std::function<void()> unloadSplash;
    // Loads every registered view, in ViewLoadOrder(), into the main window.
    std::function<void()> loadViews;
    // Shows the main window and places it.
    std::function<void(const WindowPlacement&)> showMainWindow;
    // Brings the home view to the front.
    std::function<void()> showHome;
    // The quiet update check at the end of start-up.
    std::function<void()> silentUpdateCheck;
    // The password confirmation window (see ConfirmPassword).
    std::function<bool(const QString& oriPass, const QString& prompt)> confirmPassword;
};
void SetShellHooks(ShellHooks hooks);
const ShellHooks& GetShellHooks();

// ---- the start-up road ------------------------------------------------------
// How Main ended. Running: the main window is shown and the program goes on
// answering window events; every other value: the program ends (Main has
// closed the data file, unloaded the windows and released the run lock).
enum class StartResult {
    Running,
    AlreadyRunning,     // another copy holds the run lock
    UpgradeNeeded,      // data/gtd_data.mdb is present
    NoDataFile,         // no data file, and the user did not want a new one
    CreateFailed,       // the new data file could not be made from the template
    DataFileUnusable,   // the data file is there but cannot be read or opened
    SignInCancelled,    // the sign-in window was cancelled
    WrongDataVersion,   // the data file is not of version "2.1"
};

// Runs the start-up in its fixed order. Never calls exit().
StartResult Main();

// The single running copy: a lock file held for the whole run, beside the
// data file (so it excludes exactly the copies that would share that file).
// The data folder is made (0700) when it is missing, and removed again on
// release when nothing else came into it. A lock file of another user is
// never trusted: it is removed before the lock is taken.
QString RunLockPath();
bool AcquireRunLock();
void ReleaseRunLock();

// Ends the run: closes the data file, unloads every window (the main window
// last) and releases the run lock.
void EndRun();

// Reads the information row into the shared copies and shows the
// private-items state in the main window. Failures: "n; text" box.
void LoadDBInfo();
// The trimmed DBVer of the open data file: "1.0" without DBInfoTable, empty
// text when the row is missing or on another failure (reported).
QString GetDBVer();
// The data-version check of the splash window: true when GetDBVer() is
// exactly "2.1"; otherwise shows "데이터베이스의 업그레이드가 필요합니다." and
// gives false.
bool CheckDataVersion();
// The trimmed DBPass (stored form); empty text when missing or on failure.
QString GetDBPass();
// Unloads every loaded window except the main window, last loaded first;
// errors are ignored.
void UnloadAllForms();
// Loads every view again and brings the home view to the front, after the
// windows were unloaded for a change of the data file.
void ReloadViews();

// Asks for the user's password in the confirmation window frmCFMPass, owned by
// the main window: `oriPass` is the stored form to match, `prompt` goes into
// its label. Sets and returns PassConfirmed. When `oriPass` is DBPass in the
// clear, the right entry replaces it by its digest. Without a shell (no hook)
// nothing is asked and the answer is false.
bool ConfirmPassword(const QString& oriPass, const QString& prompt);

} // namespace dl
