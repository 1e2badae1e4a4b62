// The start-up road, driven through Main with the real shell and fake views.

#include "ShellFixture.h"

#include "AppSettings.h"
#include "DataFile.h"
#include "FileMode.h"
#include "Compact.h"
#include "DamageCheck.h"
#include "DamagedFile.h"
#include "Schema.h"
#include "Ini.h"
#include "db/Database.h"
#include "Password.h"
#include "Program.h"
#include "SharedState.h"
#include "Startup.h"
#include "Twips.h"
#include "Windows.h"
#include "ViewRegistry.h"
#include "frmMain.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QSysInfo>

#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using dl::StartResult;

namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Answers the next modal window (the sign-in) with an entry and OK.
void answerPassword(const QString& entry, QStringList* promptSeen = nullptr)
{
    dl::Windows::OnNextModal([entry, promptSeen](QDialog* dlg) {
        if (promptSeen)
            *promptSeen << dlg->windowTitle() << dlg->findChild<QLabel*>("Label2")->text();
        QTest::keyClicks(dlg->findChild<QLineEdit*>("txtPassword"), entry);
        QTest::mouseClick(dlg->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
}

// The damage message, as the user reads it.
QString damagedText()
{
    return "데이터파일이 손상되었습니다: " + QDir::toNativeSeparators(dl::DataFilePath()) +
           "\n손상된 부분의 데이터는 읽을 수 없습니다. 손상되기 전에 만든 백업이 있으면 \"데이터 복구\"로 되살릴 수 "
           "있습니다.";
}

// Turns the event loop until `done` or the time is up.
bool turnUntil(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class StartupTest : public ShellFixture {};

TEST_F(StartupTest, NoDataFileAnsweredNoEndsWithoutCreatingAnything)
{
    placeTemplate();
    boxes->answer(dl::vbNo);
    EXPECT_EQ(dl::Main(), StartResult::NoDataFile);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "데이터파일이 없습니다. 데이터파일을 신규로 생성하시겠습니까? ");
    EXPECT_EQ(boxes->last().title, "입력확인");
    EXPECT_EQ(boxes->last().icon(), dl::vbInformation);
    EXPECT_EQ(boxes->last().buttons(), dl::vbYesNo);
    EXPECT_FALSE(QFileInfo::exists(dir.dataDir()));
    EXPECT_EQ(dl::Windows::Count(), 0);
}

TEST_F(StartupTest, NoDataFileAnsweredYesCreatesItAndStartsInFull)
{
    placeTemplate();
    enableAllViews();
    boxes->answer(dl::vbYes);
    ASSERT_EQ(dl::Main(), StartResult::Running);
    EXPECT_EQ(boxes->count(), 1);  // no message after the creation
    EXPECT_EQ(fileHash(dl::DataFilePath()), fileHash(builtTemplate()));
    // Private data: the file and the folder Dayloom made are its user's only.
    EXPECT_EQ(FileMode(dl::DataFilePath()), 0600);
    EXPECT_EQ(FileMode(dir.dataDir()), 0700);
    ASSERT_TRUE(dl::MyDB && dl::MyDB->IsOpen());
    EXPECT_EQ(dl::DBVer, "2.1");
    EXPECT_EQ(dl::WeekDayName(1), "일요일");
    EXPECT_EQ(dl::WeekDayName(7), "토요일");

    // The views loaded in their order; the main window first in the collection.
    EXPECT_EQ(views.loaded, (QStringList{"frmAction", "frmProject", "frmCont", "frmInbox", "frmSM", "frmMemo",
                                         "frmJournal", "frmReview", "frmWeek", "frmHome"}));
    dl::frmMain* main = dl::frmMain::Instance();
    ASSERT_TRUE(main);
    EXPECT_EQ(dl::Windows::At(0), main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), "Dayloom V1.10");
    EXPECT_EQ(main->FrontView(), "frmHome");
    EXPECT_EQ(dl::CurView, dl::kViewHome);
    EXPECT_EQ(dl::Windows::Find("frmSplash"), nullptr);  // gone again
    EXPECT_EQ(dl::Windows::ModalHistory(), QStringList());  // no sign-in asked
    // The template shows private items.
    EXPECT_EQ(main->PrivatePanelText(), "보안항목 보임");
    // Default placement: 1500, 1500, 12000 x 9000 twips.
    EXPECT_EQ(main->geometry(), QRect(100, 100, 800, 600));
}

// A view whose load changes a combo box by code, with no click to follow,
// leaves the flag set; the start clears it, so the user's first choice in a
// combo box, or the first tick of a project's last open action, is taken as
// the user's.
TEST_F(StartupTest, AComboFlagAViewsLoadLeftSetIsClearedOnceTheHomeViewShows)
{
    copyTemplate();
    enableAllViews();
    dl::RegisterViewFactory("frmJournal", dl::kViewJournal, [this](QWidget* parent) -> QWidget* {
        dl::CmbSetFlag = 1;
        return new FakeView("frmJournal", views, parent);
    });
    ASSERT_EQ(dl::Main(), StartResult::Running);
    EXPECT_EQ(dl::CmbSetFlag, 0);
}

// The oldest layout's file stops the start, whether a data file of the
// current name lies beside it or not: no question offers a new data file.
TEST_F(StartupTest, OldestLayoutStopsTheStartWithTheUpgradeMessage)
{
    placeTemplate();
    for (const bool withDataFile : {true, false}) {
        SCOPED_TRACE(withDataFile ? "beside DLData.gmd" : "alone");
        QDir().mkpath(dir.dataDir());
        if (withDataFile)
            copyTemplate();
        QFile old(dir.dataDir() + "/gtd_data.mdb");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("x");
        old.close();
        boxes->answer(dl::vbYes);
        EXPECT_EQ(dl::Main(), StartResult::UpgradeNeeded);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->last().text, "데이터베이스의 업그레이드가 필요합니다. 업그레이드후 다시 시도해 주세요.");
        EXPECT_EQ(boxes->last().title, "Dayloom");
        EXPECT_EQ(boxes->last().style, dl::vbOKOnly);
        EXPECT_FALSE(dl::MyDB);
        EXPECT_EQ(QFileInfo::exists(dl::DataFilePath()), withDataFile);
        QFile::remove(dl::DataFilePath());
        boxes->clear();
    }
}

TEST_F(StartupTest, SecondRunningCopyIsRefusedAndTheFirstKeepsItsLock)
{
    copyTemplate();
    enableViews({"frmHome"});
    ASSERT_EQ(dl::Main(), StartResult::Running);
    boxes->clear();

    // Another process would find the lock file held; a second lock on the
    // same file is refused the same way.
    QLockFile other(dl::RunLockPath());
    EXPECT_FALSE(other.tryLock(0));

    dl::ReleaseRunLock();
    QLockFile held(dl::RunLockPath());
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(dl::Main(), StartResult::AlreadyRunning);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "Dayloom는 이미 실행중입니다.");
    EXPECT_EQ(boxes->last().icon(), dl::vbCritical);
    EXPECT_EQ(boxes->last().title, "Dayloom");
    // The running copy is untouched.
    EXPECT_TRUE(dl::MyDB && dl::MyDB->IsOpen());
    EXPECT_TRUE(dl::frmMain::Instance());
}

TEST_F(StartupTest, DataFileWithAnotherPasswordIsReportedAndNeverReplaced)
{
    copyTemplate();
    placeTemplate();
    writeInstallIni("DataFilePassword=not-the-right-one\n");
    const QByteArray before = fileHash(dl::DataFilePath());
    EXPECT_EQ(dl::Main(), StartResult::DataFileUnusable);
    ASSERT_EQ(boxes->count(), 1);  // no creation question, no upgrade message
    EXPECT_TRUE(boxes->last().text.startsWith("3031:"));
    EXPECT_EQ(boxes->last().icon(), dl::vbCritical);
    EXPECT_EQ(fileHash(dl::DataFilePath()), before);
    EXPECT_EQ(dl::Windows::Count(), 0);
}

TEST_F(StartupTest, FileThatIsNoDataFileIsReportedAndKept)
{
    QDir().mkpath(dir.dataDir());
    QFile junk(dl::DataFilePath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'j'));
    junk.close();
    placeTemplate();
    EXPECT_EQ(dl::Main(), StartResult::DataFileUnusable);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith("3031:"));
    EXPECT_EQ(QFileInfo(dl::DataFilePath()).size(), 4096);
}

TEST_F(StartupTest, DamagedPageIsReportedOnceAndEndsTheStart)
{
    copyTemplate();
    placeTemplate();
    qint64 page = 0;
    {
        auto db = dl::db::Database::Open(dl::DataFilePath(), dl::DataFilePassword(), false);
        page = db->OpenRecordset("SELECT rootpage FROM sqlite_master WHERE name = 'DBInfoTable'").Field(0).toLongLong();
    }
    ASSERT_GT(page, 1);
    {
        // Some bytes in the middle of the information row's page go bad.
        QFile f(dl::DataFilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek((page - 1) * dl::db::kCipherPageSize + 500));
        f.write(QByteArray(16, '\x5a'));
    }
    const QByteArray before = fileHash(dl::DataFilePath());
    EXPECT_EQ(dl::Main(), StartResult::DataFileUnusable);
    ASSERT_EQ(boxes->count(), 1) << boxes->texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("3049:")) << boxes->last().text.toStdString();
    EXPECT_TRUE(boxes->last().text.contains("손상")) << boxes->last().text.toStdString();
    EXPECT_EQ(boxes->last().icon(), dl::vbCritical);
    EXPECT_EQ(boxes->last().title, "Dayloom");
    EXPECT_EQ(fileHash(dl::DataFilePath()), before);
    EXPECT_EQ(dl::Windows::Count(), 0);
    EXPECT_FALSE(dl::MyDB);
}

// A damaged page the start does not read: the start goes on, and once the
// main window shows the user hears of the damage, once, in plain words. A
// compaction then refuses in plain words and leaves the file as it was.
TEST_F(StartupTest, ADamagedPageTheStartDoesNotReadIsToldOnceAfterTheMainWindowShows)
{
    copyTemplate();
    enableAllViews();
    ASSERT_GT(dltest::DamageMiddlePage(dl::DataFilePath(), dl::DataFilePassword()), 0);
    const QByteArray before = fileHash(dl::DataFilePath());
    bool mainShownAtBox = false;
    dl::MsgBoxHandler script;
    script = dl::SetMsgBoxHandler([&](const dl::MsgBoxCall& call) {
        if (boxes->count() == 0)
            mainShownAtBox = dl::frmMain::Instance() && dl::frmMain::Instance()->isVisible();
        return script(call);
    });

    ASSERT_EQ(dl::Main(), StartResult::Running);
    EXPECT_EQ(boxes->count(), 0) << boxes->texts().join(" | ").toStdString();
    ASSERT_TRUE(turnUntil([&] { return boxes->count() > 0; }, 30000)) << "no message of the damage";
    EXPECT_TRUE(mainShownAtBox);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, damagedText());
    EXPECT_EQ(boxes->last().icon(), dl::vbCritical);
    EXPECT_EQ(boxes->last().title, "Dayloom");
    EXPECT_TRUE(dl::DamageTold());
    // Once: the turns that follow bring no second message.
    turnUntil([] { return false; }, 500);
    EXPECT_EQ(boxes->count(), 1);

    boxes->answer(dl::vbYes);
    EXPECT_FALSE(dl::CompactDataFile());
    ASSERT_EQ(boxes->count(), 3) << boxes->texts().join(" | ").toStdString();
    EXPECT_EQ(boxes->last().text, "데이터파일이 손상되어 압축하지 않았습니다. 데이터파일은 그대로입니다.");
    EXPECT_EQ(boxes->last().icon(), dl::vbCritical);
    EXPECT_EQ(boxes->last().title, "데이터베이스 압축");
    EXPECT_TRUE(views.unloaded.isEmpty());
    EXPECT_TRUE(dl::MyDB && dl::MyDB->IsOpen());
    EXPECT_FALSE(QFileInfo::exists(dl::CompactTempPath()));
    dl::SetMsgBoxHandler(script);
    dl::EndRun();
    EXPECT_EQ(fileHash(dl::DataFilePath()), before);
}

// A file the start refuses (an older version) or that fails the sign-in is
// left byte for byte as it was, though it lacks the lists' indexes and keeps
// its password in the clear; a file the start accepts gets both.
TEST_F(StartupTest, OnlyAFileTheStartAcceptsIsWrittenTo)
{
    struct Case {
        const char* name;
        const char* info;    // the information row's fields
        const char* entry;   // typed into the sign-in window; nullptr: cancelled
        StartResult result;
    };
    const Case cases[] = {
        {"2.0, no sign-in", "DBVer = '2.0'", nullptr, StartResult::WrongDataVersion},
        {"2.0, signed in with a clear password", "DBVer = '2.0', DBPassChk = -1, DBPass = 'secret'", "secret",
         StartResult::WrongDataVersion},
        {"2.1, sign-in cancelled", "DBPassChk = -1, DBPass = 'secret'", nullptr, StartResult::SignInCancelled},
        {"2.1, signed in", "DBPassChk = -1, DBPass = 'secret'", "secret", StartResult::Running},
        // Enter on the empty box matches an empty clear password: it is a sign-in like any other.
        {"2.1, signed in with the empty password", "DBPassChk = -1, DBPass = ''", "", StartResult::Running},
    };
    enableAllViews();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(dl::DataFilePath());
        copyTemplate();
        execOnDataFile(QStringLiteral("UPDATE DBInfoTable SET %1 WHERE DBNo = 1").arg(QLatin1String(c.info)));
        for (const auto& ix : dl::SchemaIndexes())
            execOnDataFile(QStringLiteral("DROP INDEX %1").arg(QLatin1String(ix.name)));
        // The file as an older program left it, a while ago.
        QFile file(dl::DataFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
        file.close();
        const QByteArray before = fileHash(dl::DataFilePath());
        if (QString(c.info).contains("DBPassChk")) {
            if (c.entry)
                answerPassword(QString::fromLatin1(c.entry));
            else
                dl::Windows::OnNextModal([](QDialog* dlg) { dlg->reject(); });
        }
        EXPECT_EQ(dl::Main(), c.result);
        const bool accepted = c.result == StartResult::Running;
        if (accepted) {
            const auto indexes = dl::DB().OpenRecordset(
                "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'IX_%'");
            EXPECT_EQ(indexes.Field(0).toInt(), static_cast<int>(dl::SchemaIndexes().size()));
            EXPECT_TRUE(dl::IsPasswordDigest(dl::ReadDBPass(dl::DB())));
            EXPECT_TRUE(dl::CheckPassword(QString::fromLatin1(c.entry), dl::ReadDBPass(dl::DB())));
        }
        dl::EndRun();
        settle();
        EXPECT_EQ(fileHash(dl::DataFilePath()) == before, !accepted);
        if (!accepted) {
            EXPECT_EQ(QFileInfo(dl::DataFilePath()).lastModified(), written);
        }
        boxes->clear();
    }
}

TEST_F(StartupTest, MissingTemplateIsReportedWithThePlatformText)
{
    boxes->answer(dl::vbYes);
    EXPECT_EQ(dl::Main(), StartResult::CreateFailed);
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_TRUE(boxes->texts()[1].startsWith("53:"));
    EXPECT_TRUE(boxes->texts()[1].contains("tdlbas.emp"));
    EXPECT_FALSE(QFileInfo::exists(dl::DataFilePath()));
}

TEST_F(StartupTest, VersionTwoPointZeroStopsAfterTheSignIn)
{
    copyTemplate();
    enableAllViews();
    execOnDataFile("UPDATE DBInfoTable SET DBVer = '2.0', DBPassChk = -1, DBPass = 'secret' WHERE DBNo = 1");
    QStringList seen;
    answerPassword("secret", &seen);
    EXPECT_EQ(dl::Main(), StartResult::WrongDataVersion);
    EXPECT_EQ(seen, (QStringList{"Dayloom 암호입력", "암호를 입력하세요."}));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "데이터베이스의 업그레이드가 필요합니다.");
    EXPECT_EQ(boxes->last().title, "Dayloom");
    EXPECT_TRUE(views.loaded.isEmpty());
    EXPECT_FALSE(dl::MyDB);
    EXPECT_EQ(dl::Windows::Count(), 0);
}

TEST_F(StartupTest, BlanksAroundTheStoredVersionPass)
{
    copyTemplate();
    execOnDataFile("UPDATE DBInfoTable SET DBVer = ' 2.1 ' WHERE DBNo = 1");
    EXPECT_EQ(dl::Main(), StartResult::Running);
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(StartupTest, SignInWithClearPasswordAcceptsBlanksAndStoresTheDigest)
{
    copyTemplate();
    enableViews({"frmHome"});
    execOnDataFile("UPDATE DBInfoTable SET DBPassChk = -1, DBPass = 'tiger' WHERE DBNo = 1");

    // The window opens with the focus in its box, where the typing goes. A
    // wrong entry first: refused, the window stays with the entry selected.
    dl::Windows::OnNextModal([](QDialog* dlg) {
        auto* box = dlg->findChild<QLineEdit*>("txtPassword");
        ASSERT_EQ(dlg->focusWidget(), box);
        QTest::keyClicks(dlg->focusWidget(), "lion");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(box->selectedText(), "lion");
        QTest::keyClicks(box, "  tiger ");
        QTest::keyClick(box, Qt::Key_Return);
    });
    ASSERT_EQ(dl::Main(), StartResult::Running);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "암호를 확인하세요.");
    EXPECT_EQ(boxes->last().title, "Dayloom");
    EXPECT_EQ(boxes->last().style, dl::vbOKOnly);

    const QString stored = dl::ReadDBPass(dl::DB());
    EXPECT_TRUE(dl::IsPasswordDigest(stored));
    EXPECT_TRUE(dl::CheckPassword("tiger", stored));
    EXPECT_EQ(dl::DBPass, stored);
    EXPECT_EQ(dl::Windows::UnansweredModals(), 0);
}

TEST_F(StartupTest, SignInCancelledByEscClosesTheDataFileAndEnds)
{
    copyTemplate();
    enableAllViews();
    execOnDataFile("UPDATE DBInfoTable SET DBPassChk = 1, DBPass = 'tiger' WHERE DBNo = 1");
    dl::Windows::OnNextModal([](QDialog* dlg) { QTest::keyClick(dlg->findChild<QLineEdit*>("txtPassword"), Qt::Key_Escape); });
    EXPECT_EQ(dl::Main(), StartResult::SignInCancelled);
    EXPECT_FALSE(dl::MyDB);
    EXPECT_EQ(dl::Windows::Count(), 0);
    EXPECT_TRUE(views.loaded.isEmpty());
    EXPECT_EQ(boxes->count(), 0);
    // The lock is free again for the next start.
    QLockFile next(dl::RunLockPath());
    EXPECT_TRUE(next.tryLock(0));
}

TEST_F(StartupTest, WorkFilesOfInterruptedOperationsAreClearedAtStart)
{
    copyTemplate();
    enableViews({"frmHome"});
    const QString backups = dir.file("bk/");
    QDir().mkpath(backups);
    dl::WriteINI("1", "BackupDir", backups);
    const QStringList work = {dl::CompactTempPath(), dl::RestoreTempPath(), dl::DataFilePath() + ".part",
                              dl::IniPath() + ".part", backups + "DL20240101000000.gbk.part"};
    const QStringList kept = {backups + "DL20240101000000.gbk", backups + "notes.part"};
    for (const QString& path : work + kept) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
    }
    ASSERT_EQ(dl::Main(), StartResult::Running);
    for (const QString& path : work)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(StartupTest, RunLockLivesBesideTheDataFileAndAnotherUsersLockIsNotTrusted)
{
    copyTemplate();
    enableViews({"frmHome"});
    EXPECT_EQ(QFileInfo(dl::RunLockPath()).absolutePath(), dir.dataDir());
    if (::geteuid() != 0)
        GTEST_SKIP() << "planting a file of another user needs root";
    // Another user's file in the lock's place, naming a process that runs.
    {
        QFile planted(dl::RunLockPath());
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write(QByteArray::number(QCoreApplication::applicationPid()) + "\n" +
                      QCoreApplication::applicationName().toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    ASSERT_EQ(::chown(QFile::encodeName(dl::RunLockPath()).constData(), 65534, 65534), 0);
    EXPECT_EQ(dl::Main(), StartResult::Running);
    EXPECT_EQ(boxes->count(), 0);
}

// The lock is a file of the data folder like the others: its user's only,
// whatever the process's mask, also in place of a stale lock that everyone
// could read.
TEST_F(StartupTest, RunLockIsReadableByItsOwnerOnly)
{
    copyTemplate();
    enableViews({"frmHome"});
    struct Mask {
        mode_t before = ::umask(022);
        ~Mask() { ::umask(before); }
    } mask;
    ASSERT_EQ(dl::Main(), StartResult::Running);
    const QString path = dl::RunLockPath();
    EXPECT_EQ(FileMode(path), 0600);

    // What a copy that has ended left behind, mode 0644.
    QFile lock(path);
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    QByteArrayList info = lock.readAll().split('\n');
    lock.close();
    dl::ReleaseRunLock();
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    info[0] = QByteArray::number(ended);
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(info.join('\n'));
    lock.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);

    boxes->clear();
    ASSERT_EQ(dl::Main(), StartResult::Running);
    EXPECT_EQ(boxes->count(), 0);
    EXPECT_EQ(FileMode(path), 0600);
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_EQ(lock.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
}

TEST_F(StartupTest, PlacementFromTheUserStore)
{
    copyTemplate();
    struct Case {
        const char* state;
        bool maximized;
    };
    for (const Case c : {Case{"2", true}, Case{"1", false}, Case{"0", false}}) {
        SCOPED_TRACE(c.state);
        dl::SaveAppSetting("WindowState", c.state);
        dl::SaveAppSetting("WindowLeft", "3000");
        dl::SaveAppSetting("WindowTop", "1500.5");
        dl::SaveAppSetting("WindowWidth", "13500");
        dl::SaveAppSetting("WindowHeight", "7500");
        ASSERT_EQ(dl::Main(), StartResult::Running);
        dl::frmMain* main = dl::frmMain::Instance();
        EXPECT_EQ(main->isMaximized(), c.maximized);
        EXPECT_FALSE(main->isMinimized());
        if (!c.maximized) {
            EXPECT_EQ(main->geometry(), QRect(200, 100, 900, 500));
        }
        dl::EndRun();
        settle();
    }
}

TEST_F(StartupTest, PrivateChkDecidesMenuChecksAndPanel)
{
    copyTemplate();
    struct Case {
        int stored;
        bool hideChecked, showChecked;
        const char* panel;
    };
    for (const Case c : {Case{3, true, false, "보안항목 숨김"}, Case{1, false, true, "보안항목 보임"},
                         Case{0, false, false, "보안항목 숨김"}}) {
        SCOPED_TRACE(c.stored);
        execOnDataFile("UPDATE DBInfoTable SET PrivateChk = ?1 WHERE DBNo = 1", {c.stored});
        dl::PrivateView = 1;
        ASSERT_EQ(dl::Main(), StartResult::Running);
        dl::frmMain* main = dl::frmMain::Instance();
        EXPECT_EQ(main->MenuEntry("mnuView_PrivateN")->isChecked(), c.hideChecked);
        EXPECT_EQ(main->MenuEntry("mnuView_PrivateY")->isChecked(), c.showChecked);
        EXPECT_EQ(main->PrivatePanelText(), QString::fromUtf8(c.panel));
        EXPECT_EQ(dl::PrivateDefault, c.stored);
        dl::EndRun();
        settle();
    }
}

TEST(ProgramTest, KoreanButtonTextsAreLoaded)
{
    ASSERT_TRUE(dl::LoadKoreanTranslations(*qApp));
    EXPECT_TRUE(QCoreApplication::translate("QPlatformTheme", "&Yes").contains("예"));
    EXPECT_TRUE(QCoreApplication::translate("QPlatformTheme", "Cancel").contains("취소"));
}

} // namespace
