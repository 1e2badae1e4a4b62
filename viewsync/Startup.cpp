#include "Startup.h"

#include "AppPath.h"
#include "AppSettings.h"
#include "DamageCheck.h"
#include "DataFile.h"
#include "DlError.h"
#include "MsgBox.h"
#include "Password.h"
#include "Preferences.h"
#include "PrivateFile.h"
#include "Schema.h"
#include "SharedState.h"
#include "SystemServices.h"
#include "Windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace dl {

QString DBVer;
bool DBPassChk = false;
QString DBPass;
int JnalPassChk = 0;
int PrivateDefault = 0;

namespace {

ShellHooks& hooks()
{
    static ShellHooks h;
    return h;
}

std::unique_ptr<QLockFile>& runLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// Whether AcquireRunLock made the data folder.
bool& madeDataFolder()
{
    static bool made = false;
    return made;
}

// Error numbers of the file operations of the start-up.
constexpr long kErrFileMissing = 53;
constexpr long kErrPathAccess = 75;

template <class Fn, class... Args>
void callHook(const Fn& fn, Args&&... args)
{
    if (fn)
        fn(std::forward<Args>(args)...);
}

// Copies the empty template beside the program to data/DLData.gmd. The copy
// never replaces a file that is there.
bool createDataFile()
{
    const QString dataDir = DataDir();
    if (!PathExists(dataDir, PathFolder) && !MakePrivateFolder(dataDir)) {
        ReportErrorStop(DlError(kErrPathAccess, QStringLiteral("'%1' 폴더를 만들 수 없습니다.").arg(dataDir), AppTitle()));
        return false;
    }
    const QString source = AppPath() + "/tdlbas.emp";
    QFile templ(source);
    if (!templ.exists()) {
        ReportErrorStop(DlError(kErrFileMissing, QStringLiteral("'%1' 파일을 찾을 수 없습니다.").arg(source), AppTitle()));
        return false;
    }
    QString why;
    if (!ReplaceWithCopy(source, DataFilePath(), &why)) {
        ReportErrorStop(DlError(kErrPathAccess, why, AppTitle()));
        return false;
    }
    // The data folder now holds the data file: it stays.
    madeDataFolder() = false;
    return true;
}

db::Recordset readInfoRow()
{
    return DB().OpenRecordset(QStringLiteral("SELECT * FROM DBInfoTable WHERE DBNo = 1"));
}

// What the start writes to a data file it has accepted: the digest of the
// signed-in password in place of a clear one (the empty password too), and
// the lists' indexes a file written before they were part of the layout
// lacks. `signedIn` holds the entry that matched, when there was a sign-in.
void acceptDataFile(const std::optional<QString>& signedIn)
{
    if (signedIn && !IsPasswordDigest(DBPass)) {
        try {
            SetDBPass(DB(), *signedIn);
            DBPass = GetDBPass();
        } catch (const DlError& e) {
            ReportError(e);
        }
    }
    EnsureIndexes(DB());
}

} // namespace

void SetShellHooks(ShellHooks h)
{
    hooks() = std::move(h);
}

const ShellHooks& GetShellHooks()
{
    return hooks();
}

QString RunLockPath()
{
    return DataDir() + "/DLData.lock";
}

bool AcquireRunLock()
{
    if (runLock())
        return true;
    const QString path = RunLockPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        if (!MakePrivateFolder(folder))
            return false;
        madeDataFolder() = true;
    }
    // A lock file is trusted only when it is a file of this user: one planted
    // by another user must not keep Dayloom from starting.
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &st) == 0 && (st.st_uid != ::geteuid() || !S_ISREG(st.st_mode)))
        ::unlink(native.constData());
    auto lock = std::make_unique<QLockFile>(path);
    // A lock is stale only when the process that wrote it is gone.
    lock->setStaleLockTime(0);
    // Like every file of the data folder the lock is its owner's alone: it
    // is made (in place of a stale one too) under a mask that leaves others
    // no access.
    const mode_t mask = ::umask(077);
    const bool locked = lock->tryLock(0);
    ::umask(mask);
    if (!locked)
        return false;
    runLock() = std::move(lock);
    return true;
}

void ReleaseRunLock()
{
    runLock().reset();
    // A data folder made only for the lock goes again when nothing else came into it.
    if (madeDataFolder()) {
        madeDataFolder() = false;
        QDir().rmdir(DataDir());
    }
}

void EndRun()
{
    StopDamageCheck();
    CloseDataFile();
    Windows::UnloadAll();
    ReleaseRunLock();
}

StartResult Main()
{
    // 1. The single running copy.
    if (!AcquireRunLock()) {
        MsgBox(QStringLiteral("Dayloom는 이미 실행중입니다."), vbCritical | vbOKOnly, AppTitle());
        return StartResult::AlreadyRunning;
    }

    // Work files of an operation that was interrupted (compaction, restore,
    // creation, settings write) are Dayloom's own: they go before anything else.
    ClearWorkFiles();

    // 2. The data file of the oldest layout must be upgraded first.
    if (FileExists(DataDir() + "/gtd_data.mdb")) {
        MsgBox(QStringLiteral("데이터베이스의 업그레이드가 필요합니다. 업그레이드후 다시 시도해 주세요."), vbOKOnly, AppTitle());
        EndRun();
        return StartResult::UpgradeNeeded;
    }

    // 3. No data file: make one from the template when the user wants it. A
    // file that is there but cannot be read is reported and never replaced.
    const QString path = DataFilePath();
    if (!FileExists(path)) {
        if (QFileInfo::exists(path)) {
            ReportErrorStop(DlError(kErrPathAccess,
                                    QStringLiteral("데이터파일 '%1'을(를) 읽을 수 없습니다. 다른 프로그램이 사용 중이거나 "
                                                   "읽기 권한이 없습니다.")
                                        .arg(QDir::toNativeSeparators(path)),
                                    AppTitle()));
            EndRun();
            return StartResult::DataFileUnusable;
        }
        const int answer = MsgBox(QStringLiteral("데이터파일이 없습니다. 데이터파일을 신규로 생성하시겠습니까? "),
                                  vbInformation | vbYesNo, QStringLiteral("입력확인"));
        if (answer != vbYes) {
            EndRun();
            return StartResult::NoDataFile;
        }
        if (!createDataFile()) {
            EndRun();
            return StartResult::CreateFailed;
        }
    }

    // 4. Open it. A file that cannot be opened (wrong data-file password, held
    // by another program, not a data file) has been reported; the start ends.
    if (!OpenDataFile()) {
        EndRun();
        return StartResult::DataFileUnusable;
    }
    // A damaged page that the start reads is reported once, and the start
    // ends: what the start reads reports such an error to this watch, not to
    // the user. (The password is known good by now, so "not a data file"
    // from a page read means a damaged page too.) The views behind other
    // tabs read their pages later; a page nobody reads costs the start
    // nothing.
    ErrorWatch damage({db::kErrDamaged, db::kErrNotDataFileOrPassword});
    // Past the start, damage that any read finds is told once in the run.
    ClaimDamageReports();
    const auto endIfDamaged = [&damage] {
        if (!damage.Seen())
            return false;
        const DlError e = DB().DamagedError();
        EndRun();
        // Past the watch, which would keep this one too.
        MsgBox(QString::number(e.Number()) + ":" + e.Description(), vbCritical, AppTitle());
        return true;
    };

    // 5. Preferences before the main window loads (it applies IconMenu).
    LoadPreferences();
    if (endIfDamaged())
        return StartResult::DataFileUnusable;
    ClearBackupWorkFiles(Pref.BackupDir);
    ClearBackupWorkFiles(AppPath() + "/backup");

    // 6. The information row; this loads the main window.
    callHook(hooks().loadMainWindow);
    LoadDBInfo();
    if (endIfDamaged())
        return StartResult::DataFileUnusable;

    // 7. Sign-in.
    std::optional<QString> signedIn;
    if (DBPassChk) {
        QString entry;
        if (!hooks().signIn || !hooks().signIn(&entry)) {
            EndRun();
            return StartResult::SignInCancelled;
        }
        signedIn = entry;
    }

    // 8.
    JnalUnlocked = false;
    FillWeekDayNames();

    // 9. The splash window and its data-version check.
    const bool versionOk = hooks().showSplash ? hooks().showSplash() : CheckDataVersion();
    if (endIfDamaged())
        return StartResult::DataFileUnusable;
    if (!versionOk) {
        EndRun();
        return StartResult::WrongDataVersion;
    }
    // The file is accepted (signed in, of the current version): only now is
    // it written to. A file refused before this point stays as it was.
    acceptDataFile(signedIn);
    QCoreApplication::processEvents();

    // 10. The views.
    callHook(hooks().loadViews);
    if (endIfDamaged())
        return StartResult::DataFileUnusable;

    // 11. The main window and its placement.
    WindowPlacement place;
    place.maximized = static_cast<int>(LeadingNumber(GetAppSetting("WindowState", "0"))) == 2;
    place.left = LeadingNumber(GetAppSetting("WindowLeft", "1500"));
    place.top = LeadingNumber(GetAppSetting("WindowTop", "1500"));
    place.width = LeadingNumber(GetAppSetting("WindowWidth", "12000"));
    place.height = LeadingNumber(GetAppSetting("WindowHeight", "9000"));
    callHook(hooks().showMainWindow, place);

    // 12. - 14.
    callHook(hooks().showHome);
    CmbSetFlag = 0;
    callHook(hooks().unloadSplash);
    if (endIfDamaged())
        return StartResult::DataFileUnusable;

    // 15.
    if (Pref.UpdateChk)
        callHook(hooks().silentUpdateCheck);
    // The start read only the pages it shows: every page is checked now, off
    // the GUI thread, and the user hears of damage once.
    StartDamageCheck();
    return StartResult::Running;
}

void LoadDBInfo()
{
    try {
        db::Recordset rs = readInfoRow();
        if (!rs.Eof()) {
            if (!rs.IsNull("DBVer"))
                DBVer = rs.Text("DBVer").trimmed();
            if (!rs.IsNull("DBPassChk"))
                DBPassChk = rs.Long("DBPassChk") != 0;
            if (!rs.IsNull("DBPass"))
                DBPass = rs.Text("DBPass").trimmed();
            if (!rs.IsNull("JnalPassChk"))
                JnalPassChk = static_cast<int>(rs.Long("JnalPassChk"));
            if (!rs.IsNull("PrivateChk")) {
                PrivateView = static_cast<int>(rs.Long("PrivateChk"));
                PrivateDefault = PrivateView;
            }
        }
        rs.Close();
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    if (PrivateView == 1 || PrivateView == 3)
        callHook(hooks().showPrivateState, PrivateView);
}

QString GetDBVer()
{
    try {
        if (!DB().TableExists(QStringLiteral("DBInfoTable")))
            return QStringLiteral("1.0");
        const db::Recordset rs = readInfoRow();
        return rs.Eof() ? QString() : rs.Text("DBVer").trimmed();
    } catch (const DlError& e) {
        ReportError(e);
        return QString();
    }
}

QString GetDBPass()
{
    try {
        const db::Recordset rs = readInfoRow();
        return rs.Eof() ? QString() : rs.Text("DBPass").trimmed();
    } catch (const DlError& e) {
        ReportError(e);
        return QString();
    }
}

bool CheckDataVersion()
{
    if (GetDBVer() == QLatin1String("2.1"))
        return true;
    MsgBox(QStringLiteral("데이터베이스의 업그레이드가 필요합니다."), vbOKOnly, AppTitle());
    return false;
}

void UnloadAllForms()
{
    Windows::UnloadFrom(1);
}

void ReloadViews()
{
    const ShellHooks& h = hooks();
    if (h.loadViews)
        h.loadViews();
    if (h.showHome)
        h.showHome();
}

bool ConfirmPassword(const QString& oriPass, const QString& prompt)
{
    PassConfirmed = false;
    if (hooks().confirmPassword)
        PassConfirmed = hooks().confirmPassword(oriPass, prompt);
    return PassConfirmed;
}

} // namespace dl
