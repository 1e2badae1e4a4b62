// Kills Dayloom's file work at random moments and checks what is left.
//
//   dl_killloop [--rounds N] [--ops save,import,compact,backup,restore] [--seed S] [--keep]
//
// For each operation, each round starts a child process that repeats the
// operation on a data file in a fresh program folder, kills it with SIGKILL
// at a random moment, then starts the program's start-up in another child and
// checks: the data file opens and passes the engine's integrity check, every
// row committed before the kill is there, a contact import is there whole or
// not at all, every backup in the backup folder is a complete data file, and one more run of the operation succeeds. Prints a
// plain summary; the exit status is 0 when every round passed.

#include "AppPath.h"
#include "BackupStore.h"
#include "BackupWindows.h"
#include "Compact.h"
#include "ContactStore.h"
#include "DataFile.h"
#include "DlError.h"
#include "Ini.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Startup.h"
#include "db/Database.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dl;

namespace {

constexpr int kSeedRows = 1500;        // rows of the data file every round starts from
const char* const kBackupOf = "DL20240101000000.gbk";  // the file the restore puts back

QString backupDir(const QString& folder)
{
    return folder + "/bk/";
}

QString committedLog(const QString& folder)
{
    return folder + "/committed.log";
}

void fail(const QString& what)
{
    std::fprintf(stdout, "FAIL %s\n", qPrintable(what));
    std::fflush(stdout);
}

// ---- child: the operation, over and over ----------------------------------------

void answerEveryBox()
{
    SetMsgBoxHandler([](const MsgBoxCall& call) {
        // Questions are answered Yes; reports of failures are shown on stderr.
        if ((call.style & 0xF0) == vbCritical || (call.style & 0xF0) == vbExclamation)
            std::fprintf(stderr, "box: %s\n", qPrintable(call.text));
        return call.buttons() == vbYesNo || call.buttons() == vbYesNoCancel ? vbYes : vbOK;
    });
}

void setUpProgram(const QString& folder)
{
    SetAppPath(folder);
    LoadPreferences();
    answerEveryBox();
}

// The contacts an import brings in: two lists of different lengths, taken in
// turn, so that a half-done import would show as a mixture or a wrong count.
constexpr int kImportA = 300;
constexpr int kImportB = 200;
std::vector<QStringList> importRows(bool first)
{
    std::vector<QStringList> rows;
    const int n = first ? kImportA : kImportB;
    for (int i = 1; i <= n; ++i) {
        QStringList cells;
        for (int c = 0; c < 20; ++c)
            cells << QString();
        cells[0] = QStringLiteral("%1 %2").arg(first ? "A" : "B").arg(i);
        cells[1] = QStringLiteral("회사 %1").arg(i);
        cells[17] = QString(300, QChar(u'메'));
        rows.push_back(cells);
    }
    return rows;
}

// One run of the operation; false when it reported a failure.
bool runOnce(const std::string& op, const QString& folder, qint64& nextRow, int logFd)
{
    if (op == "save") {
        if (!MyDB || !MyDB->IsOpen())
            OpenDataFileOrThrow();
        {
            db::Transaction tx(DB());
            DB().Execute(QStringLiteral("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat) VALUES (?1, ?2, ?3, 21)"),
                         {nextRow, QStringLiteral("행 %1").arg(nextRow), QString(500, QChar(u'메'))});
            DB().Execute(QStringLiteral("UPDATE TInboxTable SET IbTitle = IbTitle || '.' WHERE IbNo = ?1"), {nextRow - 1});
            tx.Commit();
        }
        // Logged only once the commit has returned: a logged row must survive.
        const QByteArray line = QByteArray::number(nextRow) + "\n";
        if (::write(logFd, line.constData(), static_cast<size_t>(line.size())) != line.size())
            return false;
        ++nextRow;
        return true;
    }
    if (op == "import") {
        if (!MyDB || !MyDB->IsOpen())
            OpenDataFileOrThrow();
        contacts::ImportContacts(importRows(nextRow++ % 2 == 0), true);
        return true;
    }
    if (op == "compact") {
        if (!MyDB || !MyDB->IsOpen())
            OpenDataFileOrThrow();
        return CompactDataFile();
    }
    if (op == "backup") {
        CloseDataFile();
        maint::frmDataBackup window;
        window.BackupOnExit();
        return true;
    }
    if (op == "restore") {
        CloseDataFile();
        maint::ReplaceDataFile(backupDir(folder) + kBackupOf);
        return true;
    }
    std::fprintf(stderr, "unknown operation %s\n", op.c_str());
    return false;
}

qint64 largestRow()
{
    const auto rs = DB().OpenRecordset(QStringLiteral("SELECT max(IbNo) FROM TInboxTable"));
    return rs.Field(0).toLongLong();
}

// Repeats the operation until killed ("once": one run, printing its time in
// microseconds).
int child(const std::string& op, const QString& folder, bool once)
{
    setUpProgram(folder);
    try {
        OpenDataFileOrThrow();
        qint64 nextRow = largestRow() + 1;
        const int logFd = ::open(QFile::encodeName(committedLog(folder)).constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
        std::fprintf(stdout, "ready\n");
        std::fflush(stdout);
        QElapsedTimer timer;
        timer.start();
        do {
            if (!runOnce(op, folder, nextRow, logFd))
                return 2;
        } while (!once);
        if (once)
            std::fprintf(stdout, "%lld\n", static_cast<long long>(timer.nsecsElapsed() / 1000));
    } catch (const DlError& e) {
        std::fprintf(stderr, "%ld: %s\n", e.Number(), qPrintable(e.Description()));
        return 2;
    }
    return 0;
}

// ---- check: the next start, the rows, one more run --------------------------------

int check(const std::string& op, const QString& folder)
{
    setUpProgram(folder);
    int problems = 0;
    const auto problem = [&problems](const QString& what) {
        fail(what);
        ++problems;
    };
    // The start-up road as the next run takes it (lock, work files, data file, version).
    const StartResult started = Main();
    if (started != StartResult::Running) {
        problem(QStringLiteral("the next start ended (%1)").arg(static_cast<int>(started)));
        return 1;
    }
    try {
        const QString integrity = DB().OpenRecordset(QStringLiteral("PRAGMA integrity_check")).Field(0).toString();
        if (integrity != QLatin1String("ok"))
            problem(QStringLiteral("integrity check: %1").arg(integrity));
        const qint64 seeded = DB().OpenRecordset(QStringLiteral("SELECT count(*) FROM TInboxTable WHERE IbNo <= ?1"),
                                                 {kSeedRows})
                                  .Field(0)
                                  .toLongLong();
        if (seeded != kSeedRows)
            problem(QStringLiteral("%1 of the %2 first rows left").arg(seeded).arg(kSeedRows));
        QFile log(committedLog(folder));
        if (log.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : log.readAll().split('\n')) {
                if (line.isEmpty())
                    continue;
                const auto rs = DB().OpenRecordset(QStringLiteral("SELECT count(*) FROM TInboxTable WHERE IbNo = ?1"),
                                                   {line.toLongLong()});
                if (rs.Field(0).toLongLong() != 1)
                    problem(QStringLiteral("committed row %1 is gone").arg(QString::fromLatin1(line)));
            }
        }
        // An import is all or nothing: one whole list of contacts, or none.
        const auto contacts = DB().OpenRecordset(
            QStringLiteral("SELECT count(*), count(DISTINCT substr(ContName, 1, 1)), min(ContName) FROM TContactTable"));
        const qint64 count = contacts.Field(0).toLongLong();
        const qint64 lists = contacts.Field(1).toLongLong();
        const bool whole = count == 0 || (lists == 1 && count == (contacts.Field(2).toString().startsWith('A')
                                                                        ? kImportA
                                                                        : kImportB));
        if (!whole)
            problem(QStringLiteral("%1 contacts from %2 lists: an import was kept in part").arg(count).arg(lists));
        for (const QString& name : maint::ListGbkFiles(backupDir(folder))) {
            try {
                auto copy = db::Database::Open(backupDir(folder) + name, DataFilePassword(), false);
                const QString ok = copy->OpenRecordset(QStringLiteral("PRAGMA integrity_check")).Field(0).toString();
                if (ok != QLatin1String("ok"))
                    problem(QStringLiteral("backup %1: %2").arg(name, ok));
            } catch (const DlError& e) {
                problem(QStringLiteral("backup %1 does not open: %2").arg(name, e.Description()));
            }
        }
        // One more run must succeed.
        qint64 nextRow = largestRow() + 1;
        const int logFd = ::open("/dev/null", O_WRONLY);
        if (!runOnce(op, folder, nextRow, logFd))
            problem(QStringLiteral("the next %1 failed").arg(QString::fromStdString(op)));
        ::close(logFd);
    } catch (const DlError& e) {
        problem(QStringLiteral("%1: %2").arg(e.Number()).arg(e.Description()));
    }
    EndRun();
    // Nothing of the interrupted run, and nothing of this one, is left behind.
    const QStringList work = {CompactTempPath(), RestoreTempPath(), DataFilePath() + ".part", IniPath() + ".part"};
    for (const QString& path : work)
        if (QFileInfo::exists(path))
            problem(QStringLiteral("work file left: %1").arg(path));
    for (const QString& name : QDir(backupDir(folder)).entryList({"*.part"}, QDir::Files))
        problem(QStringLiteral("work file left: %1").arg(name));
    return problems == 0 ? 0 : 1;
}

// ---- parent: rounds of start, kill, check --------------------------------------

struct Child {
    pid_t pid = -1;
    int out = -1;  // its stdout
};

Child spawn(const std::vector<std::string>& args)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

std::string readLine(int fd)
{
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

std::string readAll(int fd)
{
    std::string all;
    char buf[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        all.append(buf, static_cast<size_t>(n));
    return all;
}

int finish(Child& c)
{
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    ::close(c.out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A program folder with a data file of kSeedRows rows and, for the restore, a
// backup of it.
bool prepareFolder(const QString& folder, const QString& binDir)
{
    SetAppPath(folder);
    if (!QDir().mkpath(DataDir()) || !QDir().mkpath(backupDir(folder)) ||
        !QFile::copy(binDir + "/tdlbas.emp", DataFilePath()))
        return false;
    try {
        auto db = db::Database::Open(DataFilePath(), DataFilePassword(), false);
        db::Transaction tx(*db);
        for (int i = 1; i <= kSeedRows; ++i)
            db->Execute(QStringLiteral("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat) VALUES (?1, ?2, ?3, 21)"),
                        {i, QStringLiteral("항목 %1").arg(i), QString(800, QChar(u'가' + i % 100))});
        tx.Commit();
        db->Execute(QStringLiteral("DELETE FROM TInboxTable WHERE IbNo > ?1"), {kSeedRows});
        db->Close();
    } catch (const DlError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Description()));
        return false;
    }
    // The backup folder and the number kept, as the preferences window stores them.
    return WriteINI("1", "BackupDir", backupDir(folder)) && WriteINI("1", "BackupNo", "5") &&
           QFile::copy(DataFilePath(), backupDir(folder) + kBackupOf);
}

int parent(int rounds, const QStringList& ops, unsigned seed, bool keep)
{
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const QString binDir = QCoreApplication::applicationDirPath();
    std::mt19937 random(seed);
    std::printf("kill loop: %d rounds per operation, seed %u\n", rounds, seed);
    int failedRounds = 0;
    for (const QString& opName : ops) {
        const std::string op = opName.toStdString();
        QTemporaryDir temp;
        temp.setAutoRemove(!keep);
        const QString folder = temp.path();
        if (!prepareFolder(folder, binDir)) {
            fail(QStringLiteral("%1: the program folder could not be prepared").arg(opName));
            ++failedRounds;
            continue;
        }
        // How long one run takes, so the kills fall inside runs.
        Child once = spawn({self, "child", op, folder.toStdString(), "once"});
        readLine(once.out);
        const long long micros = std::atoll(readLine(once.out).c_str());
        if (finish(once) != 0 || micros <= 0) {
            fail(QStringLiteral("%1: a run without a kill failed").arg(opName));
            ++failedRounds;
            continue;
        }
        std::uniform_int_distribution<long long> moment(0, std::max<long long>(micros * 3, 1000));
        int passed = 0;
        for (int round = 0; round < rounds; ++round) {
            Child c = spawn({self, "child", op, folder.toStdString()});
            if (readLine(c.out) != "ready") {
                finish(c);
                fail(QStringLiteral("%1 round %2: the operation did not start").arg(opName).arg(round + 1));
                continue;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            ::kill(c.pid, SIGKILL);
            finish(c);
            Child k = spawn({self, "check", op, folder.toStdString()});
            const std::string report = readAll(k.out);
            if (finish(k) == 0) {
                ++passed;
            } else {
                std::printf("%s round %d:\n%s", op.c_str(), round + 1, report.c_str());
            }
        }
        failedRounds += rounds - passed;
        std::printf("%-8s %d/%d rounds passed (kills within %lld us; one run takes %lld us)%s%s\n", op.c_str(), passed,
                    rounds, micros * 3, micros, keep ? "; folder kept: " : "", keep ? qPrintable(folder) : "");
        std::fflush(stdout);
    }
    std::printf("%s\n", failedRounds == 0 ? "all rounds passed" : "SOME ROUNDS FAILED");
    return failedRounds == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's notes (a missing runtime folder and the like) would bury the summary.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == "child")
        return child(args[2].toStdString(), args[3], args.size() >= 5 && args[4] == "once");
    if (args.size() >= 4 && args[1] == "check")
        return check(args[2].toStdString(), args[3]);

    int rounds = 20;
    QStringList ops = {"save", "import", "compact", "backup", "restore"};
    unsigned seed = static_cast<unsigned>(std::random_device{}());
    bool keep = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--rounds" && i + 1 < args.size())
            rounds = args[++i].toInt();
        else if (args[i] == "--ops" && i + 1 < args.size())
            ops = args[++i].split(',', Qt::SkipEmptyParts);
        else if (args[i] == "--seed" && i + 1 < args.size())
            seed = args[++i].toUInt();
        else if (args[i] == "--keep")
            keep = true;
        else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--ops save,import,compact,backup,restore] [--seed S] [--keep]\n",
                         argv[0]);
            return 2;
        }
    }
    return parent(std::max(rounds, 1), ops, seed, keep);
}
