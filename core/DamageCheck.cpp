#include "DamageCheck.h"

#include "DataFile.h"
#include "DlError.h"
#include "ErrorClaim.h"
#include "MsgBox.h"
#include "SharedState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <cstring>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace dl {
namespace {

using Pages = db::Database::Pages;

// Whether a page of the file is all zeros. The engine never writes such a
// page (each page is encrypted with an IV of its own and carries an HMAC),
// but its cipher reads one as an empty page without complaint, so a page
// zeroed by the disk would pass the engine's own check when nothing points
// past it (the last page of a long text).
Pages zeroedPages(const QString& path, const std::function<bool()>& stop)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Pages::Unknown;
    constexpr qint64 kPage = db::kCipherPageSize;
    const QByteArray zeros(kPage, '\0');
    QByteArray chunk;
    for (;;) {
        if (stop && stop())
            return Pages::Unknown;
        chunk = file.read(kPage * 1024);
        if (chunk.isEmpty())
            return file.error() == QFileDevice::NoError ? Pages::Intact : Pages::Unknown;
        for (qsizetype at = 0; at + kPage <= chunk.size(); at += kPage)
            if (std::memcmp(chunk.constData() + at, zeros.constData(), kPage) == 0)
                return Pages::Damaged;
    }
}

Pages checkPages(const QString& path, const QString& password, const std::function<bool()>& stop)
{
    if (const Pages raw = zeroedPages(path, stop); raw != Pages::Intact)
        return raw;
    try {
        return db::Database::OpenUnlocked(path, password)->CheckPages(stop);
    } catch (const DlError& e) {
        // The file opened with the password at the start: a first page that
        // no longer decrypts is damage too.
        if (e.Number() == db::kErrDamaged || e.Number() == db::kErrNotDataFileOrPassword)
            return Pages::Damaged;
        return Pages::Unknown;
    }
}

// The worker's nice value: it gives way to the GUI thread (and to the
// other programs of the user) on busy processors, and runs at full speed on
// idle ones.
constexpr int kWorkerNice = 10;

struct CheckState {
    QThread* thread = nullptr;
    std::shared_ptr<std::atomic<bool>> stop;
    // What MyDB was when the check began: a verdict is about that file as it was.
    quint64 serial = 0;
    qint64 changes = 0;
    bool told = false;
    QPointer<QObject> receiver;  // in the GUI thread
};

CheckState& state()
{
    static CheckState s;
    return s;
}

void joinWorker()
{
    CheckState& s = state();
    if (!s.thread)
        return;
    s.thread->wait();
    delete s.thread;
    s.thread = nullptr;
}

void launch();

// In the GUI thread: the worker's verdict.
void delivered(Pages verdict)
{
    CheckState& s = state();
    joinWorker();
    if (verdict != Pages::Damaged || s.told)
        return;
    const bool sameFile = MyDB && MyDB->IsOpen() && MyDB->Serial() == s.serial && MyDB->ChangeCount() == s.changes;
    if (sameFile)
        TellDamageOnce();
    else
        launch();  // read while the file changed: check it again as it is now
}

void launch()
{
    CheckState& s = state();
    if (s.thread || !MyDB || !MyDB->IsOpen() || !QCoreApplication::instance())
        return;
    if (!s.receiver) {
        s.receiver = new QObject(QCoreApplication::instance());
        // The worker hands its verdict to the receiver: it ends before the
        // application (and the receiver with it) goes.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, s.receiver,
                         [] { StopDamageCheck(); });
    }
    s.serial = MyDB->Serial();
    s.changes = MyDB->ChangeCount();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    s.stop = stop;
    QObject* receiver = s.receiver;
    const QString path = DataFilePath();
    const QString password = DataFilePassword();
    s.thread = QThread::create([path, password, stop, receiver] {
        // Housekeeping: where the processors are busy, the user's work comes first.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNice);
        const Pages verdict = checkPages(path, password, [&stop] { return stop->load(); });
        if (stop->load())
            return;
        QMetaObject::invokeMethod(
            receiver,
            [verdict, stop] {
                if (!stop->load())
                    delivered(verdict);
            },
            Qt::QueuedConnection);
    });
    s.thread->start();
}

} // namespace

QString DamagedDataFileText()
{
    return QStringLiteral("데이터파일이 손상되었습니다: %1").arg(QDir::toNativeSeparators(DataFilePath())) +
           QStringLiteral("\n") +
           QStringLiteral("손상된 부분의 데이터는 읽을 수 없습니다. 손상되기 전에 만든 백업이 있으면 "
                          "\"데이터 복구\"로 되살릴 수 있습니다.");
}

db::Database::Pages CheckDataFilePages(const std::function<bool()>& stop)
{
    return checkPages(DataFilePath(), DataFilePassword(), stop);
}

void StartDamageCheck()
{
    StopDamageCheck();
    launch();
}

void StopDamageCheck()
{
    CheckState& s = state();
    if (s.stop)
        s.stop->store(true);
    joinWorker();
    s.told = false;
}

bool DamageCheckRunning()
{
    return state().thread != nullptr;
}

void TellDamageOnce()
{
    CheckState& s = state();
    if (s.told)
        return;
    s.told = true;
    MsgBox(DamagedDataFileText(), vbCritical, AppTitle());
}

void ClaimDamageReports()
{
    SetErrorClaim([](const DlError& e) {
        // The damage of the open data file, not of another file (a backup).
        if (e.Number() != db::kErrDamaged || !MyDB || e.Description() != MyDB->DamagedError().Description())
            return false;
        TellDamageOnce();
        return true;
    });
}

bool DamageTold()
{
    return state().told;
}

void NoteDamageTold()
{
    state().told = true;
}

bool DataFileDamagedBeforeCopy()
{
    return CheckDataFilePages() == Pages::Damaged;
}

} // namespace dl
