/*
 * Drives backup, restore and the data information window as a user would, by clicking real
 * controls and then comparing files, rows and message texts. Message boxes are answered and
 * recorded by a MsgBoxScript, modal windows by handlers queued with Windows::OnNextModal before
 * the command that opens them. BackupTest installs hooks that make view reloads and a program end
 * visible to the tests; RestoreTest adds the making of a backup and the answers to the restore and
 * password windows. The tests share the data file behind MyDB, the settings in Pref and the fixed
 * clock, which makes the name of a new copy known beforehand.
 */
#include "MaintFixture.h"

#include "AppPath.h"
#include "BackupStore.h"
#include "BackupWindows.h"
#include "Clock.h"
#include "DamageCheck.h"
#include "DamagedFile.h"
#include "DataFile.h"
#include "DataInfoStore.h"
#include "FileMode.h"
#include "Ini.h"
#include "Maintenance.h"
#include "MaintControls.h"
#include "MsgBox.h"
#include "Password.h"
#include "PasswordWindows.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Startup.h"
#include "SystemServices.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "db/Database.h"
#include "frmDataInfo.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace dl;
using namespace dl::maint;

namespace {

// The moment 2024-05-15 09:30:05 written without separators. A change of the clock in
// MaintFixture::SetUp has to be matched here.
const QString kBackupName = QStringLiteral("DL20240515093005.gbk");  // the fixture's clock

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Leaves a file of one byte, cutting down an existing one, since WriteOnly truncates. The result
// is no usable data file, so it serves where only names, order and times count.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Gives the file another last-modified time.
void setModified(const QString& path, const QDateTime& when)
{
    // setFileTime needs an open file. ReadWrite keeps the content, which matters where a real
    // backup is stamped and then restored.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// Connects the maintenance windows to the test object: viewLoads counts the reloads of the views,
// and ended records that the program was told to end.
class BackupTest : public MaintFixture {
protected:
    void SetUp() override
    {
        MaintFixture::SetUp();
        RegisterMaintenanceWindows();
        ShellHooks hooks;
        // Shows the real password window, so a test can type into it through a queued handler. The
        // answer is read from the shared PassConfirmed after the window has closed, not from what
        // ShowModal returns.
        hooks.confirmPassword = [](const QString& ori, const QString& prompt) {
            frmCFMPass confirm;
            confirm.OriPass = ori;
            confirm.Label2()->setText(prompt);
            Windows::ShowModal(confirm);
            return PassConfirmed;
        };
        hooks.loadViews = [this] { ++viewLoads; };
        SetShellHooks(hooks);
        // The replacement notes the call and runs EndRun, after which the test goes on to its
        // checks. The ender in place before is kept for TearDown.
        previousEnder = SetProgramEnder([this] {
            ended = true;
            EndRun();
        });
    }
    void TearDown() override
    {
        // The ender and the loadViews hook hold a pointer to this test object, so both are taken
        // away before it is destroyed.
        SetProgramEnder(previousEnder);
        SetFileChooser({});
        SetShellHooks({});
        MaintFixture::TearDown();
    }
    void addInbox(qint32 no) { exec("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat) VALUES (?1, 't', 21)", {no}); }
    // Ends in a slash, so file names can be appended directly. The folder itself is not created
    // here; a test that needs it makes it.
    QString backupDir() const { return dir.file("bk/"); }

    int viewLoads = 0;
    bool ended = false;
    ProgramEnder previousEnder;
};

TEST_F(BackupTest, BackupNamesAndMomentsFollowTheFixedPlaces)
{
    EXPECT_EQ(BackupFileName(QDateTime(QDate(2008, 2, 2), QTime(1, 30, 55))), QStringLiteral("DL20080202013055.gbk"));
    EXPECT_EQ(BackupMoment("DL20080202013055.gbk"), QStringLiteral("2008년 02월 02일 01시 30분 55초"));
    // The prefix must be in capitals while the ending may be in either case. Thirteen digits
    // instead of fourteen, or a letter before the prefix, make the name foreign.
    const std::pair<const char*, bool> names[] = {{"DL20080202013055.gbk", true}, {"DL20080202013055.GBK", true},
                                                  {"dl20080202013055.gbk", false}, {"DL2008020201305.gbk", false},
                                                  {"notes.gbk", false}, {"XDL20080202013055.gbk", false}};
    for (const auto& [name, ours] : names)
        EXPECT_EQ(IsBackupFileName(name), ours) << name;
    // A name of another form carries no moment: the file's last change stands for it.
    const QDateTime written(QDate(2021, 3, 4), QTime(5, 6, 7));
    // All the files get the same time in 2021, so the year in the result tells its source: 2008
    // comes from the name, 2021 from the file.
    for (const auto& [name, ours] : names) {
        const QString path = dir.file(QString::fromUtf8(name));
        touch(path);
        setModified(path, written);
        EXPECT_EQ(BackupMoment(path), ours ? QStringLiteral("2008년 02월 02일 01시 30분 55초")
                                           : QStringLiteral("2021년 03월 04일 05시 06분 07초"))
            << name;
    }
    // The program's own form, but digits that make no real date or time.
    for (const char* name : {"DL20261318250000.gbk", "DL20260230120000.gbk", "DL20261218240000.gbk",
                             "DL20261218236000.gbk", "DL20261218235960.gbk"}) {
        // In turn: month 13 with hour 25, 30 February, hour 24, minute 60 and second 60. Each has
        // the right number of digits, so only a check of the values can turn it down.
        const QString path = dir.file(QString::fromLatin1(name));
        touch(path);
        setModified(path, written);
        EXPECT_EQ(BackupMoment(path), QStringLiteral("2021년 03월 04일 05시 06분 07초")) << name;
    }
    // 29 February is real in the leap year 2024. No such file exists here, so a valid name is
    // enough by itself.
    EXPECT_EQ(BackupMoment("DL20240229235959.gbk"), QStringLiteral("2024년 02월 29일 23시 59분 59초"));
    // A KB is 1000 bytes here: 1234567 bytes are 1234.6 and show as 1,235, while division by 1024
    // would show 1,206.
    EXPECT_EQ(SizeText(1234567), QStringLiteral("1,235 KB"));
    EXPECT_EQ(SizeText(999), QStringLiteral("1 KB"));
}

TEST_F(BackupTest, BackupCopiesTheDataFileAndPrunesOnlyItsOwnOldestCopies)
{
    QDir().mkpath(backupDir());
    // Nineteen backups with the seconds 01 to 19, padded to two digits so that the order of the
    // names is the order of age.
    for (int i = 1; i < 20; ++i)
        touch(backupDir() + QStringLiteral("DL200001010000%1.gbk").arg(i, 2, 10, QLatin1Char('0')));
    touch(backupDir() + "DL20000101000000.GBK");  // the oldest, its ending in capitals
    touch(backupDir() + "ANOTE.gbk");  // sorts first, but is not a backup of this program
    Pref.BackupDir = backupDir();
    Pref.BackupNo = 20;
    // A row of data, so the count after the backup shows that the reopened file is still the
    // user's own.
    addInbox(1);
    MsgBoxScript boxes;
    frmDataBackup window;
    EXPECT_EQ(window.txtDir->text(), backupDir());
    EXPECT_EQ(window.Label2->text(), QStringLiteral("Ver 2.1"));
    window.show();
    click(window.VelButton1);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("백업이 완료되었습니다.\n백업된 파일: ") + kBackupName);
    ASSERT_TRUE(MyDB && MyDB->IsOpen());
    EXPECT_EQ(number("SELECT count(*) FROM TInboxTable"), 1);
    // Closed for the byte comparison, so that no open connection stands between the file on disk
    // and its copy.
    CloseDataFile();
    EXPECT_EQ(bytes(backupDir() + kBackupName), bytes(DataFilePath()));
    OpenDataFileOrThrow();
    const QStringList left = ListGbkFiles(backupDir());
    // Nineteen numbered files, the one in capitals, the foreign one and the new copy make 22. Of
    // these 21 are the program's own, one more than the 20 kept, so exactly one goes.
    EXPECT_EQ(left.size(), 22 - 1);
    EXPECT_TRUE(left.contains("ANOTE.gbk"));
    EXPECT_FALSE(QFile::exists(backupDir() + "DL20000101000000.GBK"));
    EXPECT_TRUE(left.contains("DL20000101000001.gbk"));
    // The folder held 21 such files before the backup too, so the count alone does not show that
    // the list was refreshed. The names checked below do.
    ASSERT_EQ(window.lvList->topLevelItemCount(), 21);
    // Oldest first, the new copy last.
    EXPECT_EQ(window.lvList->topLevelItem(0)->text(0), QStringLiteral("ANOTE.gbk"));
    EXPECT_EQ(window.lvList->topLevelItem(1)->text(0), QStringLiteral("DL20000101000001.gbk"));
    EXPECT_EQ(window.lvList->topLevelItem(20)->text(0), kBackupName);
    EXPECT_FALSE(QFile::exists(backupDir() + kBackupName + ".part"));
}

TEST_F(BackupTest, MissingFolderAskedNoKeepsTheWindowYesUsesTheBackupFolder)
{
    // This folder is never created, so the backup has to ask before it can go anywhere.
    Pref.BackupDir = dir.file("gone/");
    frmDataBackup window;
    window.show();
    {
        // The script lives in a block of its own, so its answer and its record belong to this one
        // click.
        MsgBoxScript boxes{vbNo};
        click(window.VelButton1);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("지정된 백업폴더가 존재하지않습니다. \n") + dir.path() +
                                             QStringLiteral("/backup/ 폴더에 백업하시겠습니까?"));
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("업데이트 확인"));
        EXPECT_EQ(boxes.calls()[0].icon(), vbQuestion);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(MyDB && MyDB->IsOpen());
        // A No must not leave even an empty fallback folder behind.
        EXPECT_FALSE(QDir(dir.file("backup")).exists());
    }
    // The window stayed open after the No, so the same one is used for the second try.
    MsgBoxScript boxes{vbYes};
    click(window.VelButton1);
    EXPECT_TRUE(QFile::exists(dir.file("backup/") + kBackupName));
    EXPECT_TRUE(MyDB && MyDB->IsOpen());
    // Folder and copy are open to their owner alone: neither mode grants the group or others
    // anything.
    EXPECT_EQ(FileMode(dir.file("backup")), 0700);
    EXPECT_EQ(FileMode(dir.file("backup/") + kBackupName), 0600);
}

// "..." chooses the folder of this backup only: the setting stays, and a
// cancelled choice keeps the folder shown.
TEST_F(BackupTest, AFolderChosenInTheWindowTakesThisBackupOnly)
{
    QDir().mkpath(backupDir());
    const QString other = dir.file("elsewhere");
    QDir().mkpath(other);
    Pref.BackupDir = backupDir();
    MsgBoxScript boxes;
    frmDataBackup window;
    window.show();
    // The chooser in place is kept and put back by hand below, because TearDown resets the file
    // chooser but not the folder chooser.
    const FolderChooser previous = SetFolderChooser([](QWidget*, const QString&) { return QString(); });
    click(window.Command2);
    EXPECT_EQ(window.txtDir->text(), backupDir());
    SetFolderChooser([other](QWidget*, const QString& title) {
        EXPECT_EQ(title, QStringLiteral("백업할 폴더를 선택하세요."));
        return other;
    });
    click(window.Command2);
    SetFolderChooser(previous);
    // The chooser returned the folder without a slash; the window adds it, as a file name is to
    // follow.
    EXPECT_EQ(window.txtDir->text(), other + "/");
    click(window.VelButton1);
    EXPECT_EQ(ListGbkFiles(other), QStringList{kBackupName});
    EXPECT_TRUE(ListGbkFiles(backupDir()).isEmpty());
    EXPECT_EQ(Pref.BackupDir, backupDir());
    // The test set Pref in memory only, so an entry in the ini file could come only from the
    // window saving its choice.
    EXPECT_TRUE(IniFile(IniPath()).value("1", "BackupDir").isEmpty());
}

// Whether the copy went into the backup folder or, after a Yes, into the
// folder "backup" beside the program, in the window or at exit: the oldest
// backups of that folder beyond the number kept go ("GBK" in capitals too).
TEST_F(BackupTest, BackupsBeyondTheNumberKeptGoFromTheFolderThatTookTheCopy)
{
    // The fourth pairing, the window with its backup folder present, is left out because the
    // pruning test above covers it.
    const struct {
        const char* name;
        bool atExit;
        bool folderMissing;
    } cases[] = {
        {"window, fallback folder", false, true},
        {"exit, backup folder", true, false},
        {"exit, fallback folder", true, true},
    };
    Pref.BackupNo = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = c.folderMissing ? dir.file("backup/") : backupDir();
        // The clock stands still, so each round's copy has the same name. Emptying the folder
        // keeps an earlier round's files out of the result.
        QDir(target).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(target));
        for (const char* old : {"DL20000101000000.GBK", "DL20000101000001.gbk", "DL20000101000002.gbk"})
            touch(target + old);
        Pref.BackupDir = c.folderMissing ? dir.file("gone/") : backupDir();
        // Yes answers the question about the absent folder. With the folder present that question
        // does not come up.
        MsgBoxScript boxes{vbYes};
        frmDataBackup window;
        if (c.atExit) {
            // The backup at exit runs on a closed data file, so the file is closed before the call
            // and opened again for the next round.
            CloseDataFile();
            window.BackupOnExit();
            OpenDataFileOrThrow();
        } else {
            window.show();
            click(window.VelButton1);
        }
        // Three old backups and the new one make four. With two kept, the two oldest go: the one
        // in capitals and 000001.
        EXPECT_EQ(ListGbkFiles(target), (QStringList{"DL20000101000002.gbk", kBackupName}));
    }
}

TEST_F(BackupTest, TheCopyJustMadeIsNeverPrunedAndHalfWrittenCopiesGo)
{
    // Copies that sort after the new one (the clock was set back since), and
    // the work file of a backup that was killed half-way.
    QDir().mkpath(backupDir());
    for (const char* name : {"DL20300101000000.gbk", "DL20300101000001.gbk", "DL20300101000002.gbk"})
        touch(backupDir() + name);
    touch(backupDir() + "DL20240101000000.gbk.part");
    Pref.BackupDir = backupDir();
    Pref.BackupNo = 2;
    MsgBoxScript boxes;
    frmDataBackup window;
    window.show();
    click(window.VelButton1);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("백업이 완료되었습니다.\n백업된 파일: ") + kBackupName);
    // By name the 2024 copy comes before the three of 2030, so keeping simply the last two names
    // would delete it. It stays, and 000000 and 000001 go instead. The listing takes in all files,
    // so a leftover work file would show here as well.
    EXPECT_EQ(QDir(backupDir()).entryList(QDir::Files), (QStringList{kBackupName, "DL20300101000002.gbk"}));
    EXPECT_EQ(FileMode(backupDir() + kBackupName), 0600);
}

// A damaged data file: the user hears of it (once) before any copy is made;
// the copy is made as the file is, no older backup goes, and the message does
// not claim a sound backup. At exit the same, without a completion message.
TEST_F(BackupTest, ADamagedDataFileIsToldOfBeforeTheCopyAndNoOlderBackupGoes)
{
    // The pages are changed on disk, so the connection is closed first. The assertion on the
    // result stops the test if nothing was damaged, since the rest would then run on a sound file.
    CloseDataFile();
    ASSERT_GT(dltest::DamageMiddlePage(DataFilePath(), DataFilePassword()), 0);
    // The damaged file still opens without an exception, so a successful open says nothing about
    // the file being whole.
    OpenDataFileOrThrow();
    QDir().mkpath(backupDir());
    QStringList kept = {"DL20200101000000.gbk", "DL20210101000000.gbk", "DL20220101000000.gbk"};
    for (const QString& name : kept)
        touch(backupDir() + name);
    Pref.BackupDir = backupDir();
    // With a sound file, three old backups and a new one would be cut to two. Here nothing may go,
    // as the older copies may be the last good ones.
    Pref.BackupNo = 2;
    const QString damaged = QStringLiteral("데이터파일이 손상되었습니다: ") + QDir::toNativeSeparators(DataFilePath()) +
                            QStringLiteral("\n손상된 부분의 데이터는 읽을 수 없습니다. 손상되기 전에 만든 백업이 있으면 "
                                           "\"데이터 복구\"로 되살릴 수 있습니다.");

    struct Case {
        const char* name;
        bool atExit;
        bool toldBefore;
    };
    const Case cases[] = {{"window, not told yet", false, false},
                          {"window, told already", false, true},
                          {"at exit, not told yet", true, false}};
    int second = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StopDamageCheck();  // a new run: nothing told yet
        if (c.toldBefore) {
            // Takes the message of this earlier telling, so that it is not counted among the boxes
            // of the backup itself.
            MsgBoxScript earlier;
            TellDamageOnce();
        }
        // Each case gets its own second, 0, 1 and 2, so the copies have different names and none
        // overwrites another.
        SetClockForTests(QDateTime(QDate(2024, 5, 15), QTime(9, 30, second++)));
        const QString name = BackupFileName(Now());
        MsgBoxScript boxes;
        frmDataBackup window;
        if (c.atExit) {
            CloseDataFile();
            window.BackupOnExit();
        } else {
            window.show();
            click(window.VelButton1);
            EXPECT_TRUE(MyDB && MyDB->IsOpen());
        }
        // The warning has to come first and the result second. A user already told gets only the
        // result, and at exit there is only the warning.
        QStringList expected;
        if (!c.toldBefore)
            expected << damaged;
        if (!c.atExit)
            expected << QStringLiteral("손상된 데이터파일을 그대로 백업했습니다. 이전 백업은 하나도 지우지 않았습니다.\n"
                                       "백업된 파일: ") +
                            name;
        EXPECT_EQ(boxes.texts(), expected);
        if (!c.toldBefore && !boxes.calls().empty()) {
            EXPECT_EQ(boxes.calls()[0].icon(), vbCritical);
        }
        // Each round's copy joins the expected list. Its name is later than those before it, so
        // appending keeps the list in name order.
        kept << name;
        EXPECT_EQ(ListGbkFiles(backupDir()), kept);
        EXPECT_EQ(bytes(backupDir() + name), bytes(DataFilePath()));
        // The case at exit leaves the data file closed, whereas the window cases leave it open.
        if (!MyDB)
            OpenDataFileOrThrow();
    }
}

TEST_F(BackupTest, ExitBackupIntoAMissingFolderYesAndNo)
{
    Pref.BackupDir = dir.file("gone/");
    CloseDataFile();  // the exit road closed it
    {
        MsgBoxScript boxes{vbNo};
        // True says that the command was carried out, not that a copy was made: it is returned
        // after a No as well.
        EXPECT_TRUE(RunCommand("BackupOnExit"));
        ASSERT_EQ(boxes.calls().size(), 1u);
        // At exit the question carries the information icon, while the backup window shows the
        // question icon for it.
        EXPECT_EQ(boxes.calls()[0].icon(), vbInformation);
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("업데이트 확인"));
        EXPECT_FALSE(QDir(dir.file("backup")).exists());
    }
    {
        MsgBoxScript boxes{vbYes};
        EXPECT_TRUE(RunCommand("BackupOnExit"));
        EXPECT_EQ(boxes.calls().size(), 1u);  // the question only: no completion message
        EXPECT_EQ(bytes(dir.file("backup/") + kBackupName), bytes(DataFilePath()));
    }
    // The backup at exit works without opening a modal window; message boxes are all the user
    // sees.
    EXPECT_EQ(Windows::ModalHistory().size(), 0);
    // The data file was closed before the backup and has to stay so, since the program is on its
    // way out.
    EXPECT_TRUE(MyDB == nullptr || !MyDB->IsOpen());

    // A copy that cannot be written throws for the exit road to report.
    Pref.BackupDir = dir.file("backup/");
    ASSERT_TRUE(QFile::remove(dir.file("backup/") + kBackupName));
    // A folder under the copy's name blocks the copy whatever rights the test runs with, which a
    // write-protected folder would not do for an administrator.
    ASSERT_TRUE(QDir().mkpath(dir.file("backup/") + kBackupName));  // in the way of the copy
    MsgBoxScript boxes;
    EXPECT_THROW(RunCommand("BackupOnExit"), DlError);
    // The blocking folder itself ends in .gbk but is not listed, so an empty list means that no
    // copy was left.
    EXPECT_TRUE(ListGbkFiles(dir.file("backup")).isEmpty());
}

// ---- restore --------------------------------------------------------------------------------

class RestoreTest : public BackupTest {
protected:
    // A backup of the data file as it stands, with the sign-in password "pw".
    QString makeBackup(const QString& version = "2.1", const QString& name = "DL20080202013055.gbk")
    {
        // Password and version are written into the live file, copied along with it and then set
        // back. Backup and live file thus differ in both, and a test can tell which one it is
        // looking at.
        SetDBPass(DB(), "pw");
        exec("UPDATE DBInfoTable SET DBVer = ?1 WHERE DBNo = 1", {version});
        CloseDataFile();
        QDir().mkpath(backupDir());
        const QString path = backupDir() + name;
        CopyFileSafely(DataFilePath(), path);
        OpenDataFileOrThrow();
        exec("UPDATE DBInfoTable SET DBVer = '2.1', DBPass = '' WHERE DBNo = 1");
        // The chooser stays in place until TearDown, so one backup can serve several restores. It
        // outlives this call, which is why the path is captured by value.
        SetFileChooser([path](QWidget*, const QString& title, const QString& folder, const QString& filter) {
            EXPECT_EQ(title, QStringLiteral("백업파일 복구하기"));
            EXPECT_EQ(folder, Pref.BackupDir);
            EXPECT_EQ(filter, QStringLiteral("Dayloom Backup File (*.gbk)"));
            return path;
        });
        return path;
    }
    // Answers the restore window: chooses the file, reads what it shows and
    // presses "복구"; then the password window with `password`.
    void answerRestore(const QString& password, QString* label4 = nullptr,
                       const QString& moment = QStringLiteral("2008년 02월 02일 01시 30분 55초"))
    {
        // Both handlers are queued in the order in which the windows open, and run only inside the
        // later RunCommand. The caller's label4 must therefore live until that command returns.
        Windows::OnNextModal([label4, moment](QDialog* d) {
            auto* w = static_cast<frmDataRestore*>(d);
            // Restore stays disabled until a usable backup has been chosen.
            EXPECT_FALSE(ControlEnabled(w->VelButton1));
            click(w->Command2);
            EXPECT_EQ(w->Label7->text(), moment);
            if (label4)
                *label4 = w->Label4->text();
            // This click opens the password window while the restore window is still up, so the
            // second handler must already be waiting.
            click(w->VelButton1);
        });
        Windows::OnNextModal([password](QDialog* d) {
            auto* confirm = static_cast<frmCFMPass*>(d);
            EXPECT_EQ(confirm->Label2()->text(), QStringLiteral("복구할 데이터의 암호를 입력하세요."));
            confirm->txtPassword()->setText(password);
            click(confirm->cmdOK());
            // A wrong password leaves the window open. Cancel closes it, so the restore still gets
            // an answer.
            if (confirm->isVisible())
                click(confirm->cmdCancel());
        });
    }
};

TEST_F(RestoreTest, RestoreBringsBackEveryRowOfTheBackup)
{
    for (int i = 1; i <= 3; ++i)
        addInbox(i);
    // The backup asks for the password at start-up (-1, as the preferences
    // window stores yes), locks the journal every time and hides private items.
    exec("UPDATE DBInfoTable SET DBPassChk = -1, JnalPassChk = 2, PrivateChk = 3 WHERE DBNo = 1");
    makeBackup();
    // The live file and the shared variables get values unlike the backup's, so the checks at the
    // end can pass only if the restored file was read again.
    exec("UPDATE DBInfoTable SET DBPassChk = 0, JnalPassChk = 0, PrivateChk = 1 WHERE DBNo = 1");
    DBPassChk = false;
    JnalPassChk = 0;
    PrivateDefault = 1;
    PrivateView = 1;
    addInbox(4);
    exec("DELETE FROM TInboxTable WHERE IbNo = 1");
    MsgBoxScript boxes{vbYes};
    QString label4;
    answerRestore("pw", &label4);
    RunCommand("mnuFile_DBRestore");
    EXPECT_EQ(label4, QStringLiteral("Ver 2.1"));  // the version in use: no upgrade note
    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("데이터를 복구하면 현재데이터는 삭제되고, 복구할 데이터로 변경됩니다.\n계속하시겠습니까?"));
    EXPECT_EQ(boxes.calls()[1].text, QStringLiteral("2008년 02월 02일 01시 30분 55초 에 백업된 데이터로 복구가 완료되었습니다."));
    ASSERT_TRUE(MyDB && MyDB->IsOpen());
    // The live file also held three rows, 2, 3 and 4, so this count alone would not prove a
    // restore. The return of row 1 in the next check does.
    EXPECT_EQ(number("SELECT count(*) FROM TInboxTable"), 3);
    EXPECT_EQ(number("SELECT count(*) FROM TInboxTable WHERE IbNo = 1"), 1);
    // The views are reloaded once, as they would otherwise still show rows of the replaced file.
    EXPECT_EQ(viewLoads, 1);
    EXPECT_TRUE(CheckPassword("pw", DBPass));  // the shared copies follow the restored file
    // The column holds -1, so a value other than 1 has to count as yes too.
    EXPECT_TRUE(DBPassChk);
    EXPECT_EQ(JnalPassChk, 2);
    EXPECT_EQ(PrivateDefault, 3);
    EXPECT_EQ(PrivateView, 1);  // this run's private items stay shown
    EXPECT_FALSE(ended);
    EXPECT_EQ(FileMode(DataFilePath()), 0600);
    EXPECT_FALSE(QFile::exists(RestoreTempPath()));
}

TEST_F(RestoreTest, ABackupChosenUnderAnotherNameShowsWhenItWasLastWritten)
{
    addInbox(1);
    // Another name, and the program's own form whose digits are no real moment.
    for (const char* name : {"restore-src.gbk", "DL20261318250000.gbk"}) {
        SCOPED_TRACE(name);
        const QString path = makeBackup("2.1", QString::fromLatin1(name));
        // Stamped after makeBackup, because writing the copy sets its time to the present.
        setModified(path, QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
        // Row 2 is in the live file only and must vanish with the restore. Each round thus ends
        // with the single row it began with.
        addInbox(2);
        MsgBoxScript boxes{vbYes};
        answerRestore("pw", nullptr, QStringLiteral("2021년 03월 04일 05시 06분 07초"));
        RunCommand("mnuFile_DBRestore");
        ASSERT_EQ(boxes.calls().size(), 2u);
        EXPECT_EQ(boxes.calls()[1].text,
                  QStringLiteral("2021년 03월 04일 05시 06분 07초 에 백업된 데이터로 복구가 완료되었습니다."));
        EXPECT_EQ(number("SELECT count(*) FROM TInboxTable"), 1);
    }
}

TEST_F(RestoreTest, WrongPasswordOrNoLeavesTheDataFileAsItWas)
{
    addInbox(1);
    makeBackup();
    addInbox(2);
    {
        MsgBoxScript boxes;
        answerRestore("nope");
        RunCommand("mnuFile_DBRestore");
        ASSERT_GE(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("암호를 확인하세요."));
        // Row 2 was added after the backup, so a count of 2 means that the live file was not
        // replaced.
        EXPECT_EQ(number("SELECT count(*) FROM TInboxTable"), 2);
    }
    // Now the password is right and the user says No to the last question, which must leave the
    // file alone just the same.
    MsgBoxScript boxes{vbNo};
    answerRestore("pw");
    RunCommand("mnuFile_DBRestore");
    EXPECT_EQ(number("SELECT count(*) FROM TInboxTable"), 2);
    EXPECT_EQ(viewLoads, 0);
}

// A backup of a version Storelift brings up to date (1.1, 2.0) is restored
// and the program ends for the upgrade; one of the version in use is
// restored and the program goes on with it.
TEST_F(RestoreTest, ABackupOfAnOlderVersionIsRestoredAndEndsTheProgramForTheUpgrade)
{
    const struct {
        const char* version;
        bool ends;
    } cases[] = {{"1.1", true}, {"2.0", true}, {"2.1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version);
        // Whatever the round before restored, each one starts again from a single row.
        exec("DELETE FROM TInboxTable");
        addInbox(1);
        makeBackup(version);
        addInbox(2);
        // One test object serves all three rounds, so both records are cleared by hand.
        ended = false;
        viewLoads = 0;
        MsgBoxScript boxes{vbYes};
        QString label4;
        answerRestore("pw", &label4);
        RunCommand("mnuFile_DBRestore");
        // Zero means that no modal window opened without a handler waiting for it.
        EXPECT_EQ(Windows::UnansweredModals(), 0);
        EXPECT_EQ(label4, QStringLiteral("Ver ") + version +
                              (c.ends ? QStringLiteral(" (복구후, 데이터 업그레이드가 필요합니다.)") : QString()));
        ASSERT_EQ(boxes.calls().size(), 2u);
        EXPECT_EQ(boxes.calls()[1].text,
                  c.ends ? QStringLiteral("복구가 완료되었습니다. DB 업그레이드후, Dayloom를 다시 실행해 주세요.")
                         : QStringLiteral("2008년 02월 02일 01시 30분 55초 에 백업된 데이터로 복구가 완료되었습니다."));
        EXPECT_EQ(ended, c.ends);
        // A program about to end does not load its views again; only the version in use goes on to
        // them.
        EXPECT_EQ(viewLoads, c.ends ? 0 : 1);
        if (c.ends) {
            // Ending the program leaves the data file closed, so it is opened here to look at what
            // was restored.
            EXPECT_TRUE(MyDB == nullptr || !MyDB->IsOpen());
            OpenDataFileOrThrow();
        }
        ASSERT_TRUE(MyDB && MyDB->IsOpen());
        // The restored file keeps its old version, so the restore itself upgrades nothing.
        EXPECT_EQ(text("SELECT DBVer FROM DBInfoTable WHERE DBNo = 1"), version);
        EXPECT_EQ(number("SELECT count(*) FROM TInboxTable"), 1);
        exec("UPDATE DBInfoTable SET DBVer = '2.1' WHERE DBNo = 1");
    }
}

TEST_F(RestoreTest, ABackupDayloomCannotUseIsRefusedAndTheDataFileStays)
{
    addInbox(1);
    // The bytes are read with the file closed and serve as the reference for all the cases.
    CloseDataFile();
    const QByteArray data = bytes(DataFilePath());
    // The messages are fragments, because the full text says more than the reason, and they are
    // looked for with contains. A NULL version shows as empty parentheses.
    const struct {
        const char* what;
        const char* change;
        const char* message;
    } cases[] = {
        {"no information row", "DELETE FROM DBInfoTable", "에는 데이터 정보가 없어 복구할 수 없습니다."},
        {"no information table", "DROP TABLE DBInfoTable", "에는 데이터 정보가 없어 복구할 수 없습니다."},
        {"version 1.0", "UPDATE DBInfoTable SET DBVer = '1.0'", "의 DB 버전(1.0)은 Dayloom도 Storelift도 쓸 수 없어"},
        {"version 2.2", "UPDATE DBInfoTable SET DBVer = '2.2'", "의 DB 버전(2.2)은 Dayloom도 Storelift도 쓸 수 없어"},
        {"version 3.0", "UPDATE DBInfoTable SET DBVer = '3.0'", "의 DB 버전(3.0)은 Dayloom도 Storelift도 쓸 수 없어"},
        {"no version", "UPDATE DBInfoTable SET DBVer = NULL", "의 DB 버전()은 Dayloom도 Storelift도 쓸 수 없어"},
    };
    QDir().mkpath(backupDir());
    const QString path = backupDir() + "DL20080202013055.gbk";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, as a dropped table would make the later statements
        // fail. The old file has to go first, since QFile::copy does not overwrite.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(DataFilePath(), path));
        db::Database::Open(path, DataFilePassword(), false)->Execute(QString::fromUtf8(c.change));

        // The window says so and offers no restore.
        OpenDataFileOrThrow();
        SetFileChooser([path](QWidget*, const QString&, const QString&, const QString&) { return path; });
        {
            MsgBoxScript boxes;
            frmDataRestore window;
            window.show();
            click(window.Command2);
            ASSERT_EQ(boxes.calls().size(), 1u);
            EXPECT_TRUE(boxes.calls()[0].text.contains(QString::fromUtf8(c.message))) << boxes.calls()[0].text.toStdString();
            EXPECT_TRUE(boxes.calls()[0].text.contains(QStringLiteral("데이터파일은 그대로입니다.")));
            EXPECT_EQ(boxes.calls()[0].icon(), vbCritical);
            EXPECT_FALSE(ControlEnabled(window.VelButton1));
        }
        // Nor does the replacement itself take it.
        CloseDataFile();
        // Called directly, without the window, so the refusal has to come from ReplaceDataFile
        // itself and before it touches the data file.
        EXPECT_THROW(ReplaceDataFile(path), DlError);
        EXPECT_EQ(bytes(DataFilePath()), data);
        EXPECT_FALSE(QFile::exists(RestoreTempPath()));
    }
}

TEST_F(RestoreTest, AFileThatIsNotABackupCannotBeRestored)
{
    const QString junk = dir.file("junk.gbk");
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Filler that is no database, so reading it as a backup has to fail.
        f.write(QByteArray(4096, 'x'));
    }
    SetFileChooser([junk](QWidget*, const QString&, const QString&, const QString&) { return junk; });
    MsgBoxScript boxes;
    frmDataRestore window;
    window.show();
    click(window.Command2);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].icon(), vbCritical);
    EXPECT_FALSE(ControlEnabled(window.VelButton1));
    // A failed look into the chosen file must not cost the program its own connection.
    EXPECT_TRUE(MyDB && MyDB->IsOpen());

    // Cancelling the chooser changes nothing.
    SetFileChooser([](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    click(window.Command2);
    // An empty path means cancelled. The refused file's path stays in the field rather than being
    // blanked.
    EXPECT_EQ(window.txtDir->text(), junk);
}

TEST_F(BackupTest, DataInformationCountsEveryRecord)
{
    addInbox(1);
    addInbox(2);
    exec("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjPrivateChk) VALUES (1, 'a', '완료', 1)");
    exec("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus) VALUES (2, 'b', '보류중')");
    exec("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus) VALUES (3, 'c', '대기중')");
    // Project 1 is private and 3 is the setting that hides private items, yet the window counts
    // all three projects.
    PrivateView = 3;
    frmDataInfo window;
    EXPECT_EQ(window.Label2[13]->text(), QStringLiteral("Ver. 2.1"));
    EXPECT_TRUE(window.Label2[12]->text().endsWith(" KB"));
    EXPECT_EQ(window.Label2[0]->text(), QStringLiteral("총 0 항목"));
    EXPECT_EQ(window.Label2[3]->text(), QStringLiteral("총 3 항목"));
    EXPECT_EQ(window.Label2[4]->text(), QStringLiteral("총 1 항목"));
    // Projects not completed count together: one on hold and one waiting make 2.
    EXPECT_EQ(window.Label2[5]->text(), QStringLiteral("총 2 항목"));
    EXPECT_EQ(window.Label2[9]->text(), QStringLiteral("총 2 항목"));
    // A shared variable outlives the test, so the value is put back by hand.
    PrivateView = 1;
}

// What the user reads beside each caption of the data information window,
// opened from the File menu: done and open actions apart, each other table
// by its own count.
TEST_F(BackupTest, DataInformationShowsEachCountBesideItsCaption)
{
    // Actions 1 and 2 are done and 3 is open, which gives the three different counts 3, 2 and 1,
    // so swapped labels would show.
    for (const auto& [no, done] : {std::pair{1, 1}, {2, 1}, {3, 0}})
        exec("INSERT INTO TNextActionTable (NaNo, NaTitle, NaCompleteChk) VALUES (?1, 'a', ?2)", {no, done});
    exec("INSERT INTO TContactTable (ContNo, ContName) VALUES (1, 'c')");
    for (int no : {1, 2, 3, 4})
        exec("INSERT INTO TNoteTable (NtNo, NtTitle) VALUES (?1, 'm')", {no});
    exec("INSERT INTO TDayJournalTable (DjDate, DjMemo) VALUES ('2024-05-15', 'j')");
    exec("INSERT INTO TSmTable (SmNo, SmTitle) VALUES (1, 's'), (2, 's')");
    exec("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus) VALUES (1, 'p', '완료'), (2, 'p', '진행중'), "
         "(3, 'p', '대기중')");
    for (int no : {1, 2, 3, 4, 5})
        addInbox(no);
    // Filled by the handler while the window is open and compared after it has closed, in the
    // order of the captions.
    QStringList read;
    Windows::OnNextModal([&read](QDialog* d) {
        QList<QLabel*> labels = d->findChildren<QLabel*>();
        for (const char* caption : {"다음행동:", "완료된 다음행동:", "미결된 다음행동:", "프로젝트:", "완료된 프로젝트:",
                                    "진행중 프로젝트:", "주소록:", "메모:", "일일기록:", "수집함:", "언/어쩌면:",
                                    "추후확인:"}) {
            // The value stands on the caption's line, the nearest label right of it.
            const QLabel* cap = nullptr;
            for (const QLabel* l : labels)
                if (l->text() == QString::fromUtf8(caption))
                    cap = l;
            // Only labels with the caption's own parent are compared, because x and y are relative
            // to the parent.
            const QLabel* value = nullptr;
            for (const QLabel* l : labels)
                if (cap && l->parentWidget() == cap->parentWidget() && l->y() == cap->y() && l->x() > cap->x() &&
                    (!value || l->x() < value->x()))
                    value = l;
            read << QString::fromUtf8(caption) + (value ? value->text() : QStringLiteral("<none>"));
        }
        // Closes the window, which lets the waiting RunCommand return.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    RunCommand("mnuFile_DataInfo");
    // The projects in progress are 2 of 3: the waiting one is counted with the one under way.
    EXPECT_EQ(read, (QStringList{"다음행동:총 3 항목", "완료된 다음행동:총 2 항목", "미결된 다음행동:총 1 항목",
                                 "프로젝트:총 3 항목", "완료된 프로젝트:총 1 항목", "진행중 프로젝트:총 2 항목",
                                 "주소록:총 1 항목", "메모:총 4 항목", "일일기록:총 1 항목", "수집함:총 5 항목",
                                 "언/어쩌면:총 2 항목", "추후확인:총 0 항목"}));
    // "확인" closes it as Esc does.
    Windows::OnNextModal([](QDialog* d) { click(d->findChild<QWidget*>(QStringLiteral("vbtn(0)"))); });
    RunCommand("mnuFile_DataInfo");
    // Both openings of the window met a handler, so neither was closed by the modal guard.
    EXPECT_EQ(Windows::UnansweredModals(), 0);
}

} // namespace
