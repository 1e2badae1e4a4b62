/*
 * Names, lists, prunes, inspects and restores backup files. A restore copies the backup to a
 * temporary file, opens that copy and checks its information row, and only then renames it over
 * the data file, so a failure before the rename leaves the data file alone. Inspecting a backup
 * goes through the same row check, so both accept the same versions. The last function refreshes
 * shared settings from the open database.
 */
#include "BackupStore.h"

#include "AppPath.h"
#include "DataFile.h"
#include "DlError.h"
#include "PrivateFile.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

namespace dl::maint {
namespace {

constexpr long kErrPathAccess = 75;
constexpr long kErrFileNotFound = 53;
// Equal to db::kErrNotDataFileOrPassword, so code testing only the number cannot tell the two
// apart.
constexpr long kErrNotRestorable = 3031;

QString source()
{
    return QStringLiteral("Dayloom");
}

} // namespace

QString BackupFileName(const QDateTime& moment)
{
    // Fixed-width digits with the year first make name order the same as time order, which
    // PruneBackups relies on: 5 March 2024, 09:07:00 gives DL20240305090700.gbk.
    return QStringLiteral("DL") + moment.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".gbk");
}

bool IsBackupFileName(const QString& fileName)
{
    static const QRegularExpression re(QStringLiteral("^DL[0-9]{14}\\.gbk$"), QRegularExpression::CaseInsensitiveOption);
    // The pattern ignores case so that ".GBK" passes; the second test still insists on a capital
    // "DL".
    return re.match(fileName).hasMatch() && fileName.startsWith(QLatin1String("DL"));
}

QString FallbackBackupDir()
{
    return AppPath() + QStringLiteral("/backup/");
}

void CopyFileSafely(const QString& from, const QString& to)
{
    // Tested first so that a missing source gets its own error number rather than the one for a
    // failed write.
    if (!QFileInfo(from).isFile())
        throw DlError(kErrFileNotFound, QStringLiteral("'%1' 파일이 없습니다.").arg(from), source());
    if (!ReplaceWithCopy(from, to))
        throw DlError(kErrPathAccess, QStringLiteral("'%1' 파일을 쓸 수 없습니다.").arg(to), source());
}

QStringList ListGbkFiles(const QString& folder)
{
    QStringList names;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    // The test has no dot and accepts any stem, so foreign files can be listed too; PruneBackups
    // narrows the list with IsBackupFileName before deleting.
    for (const QFileInfo& f : files)
        if (f.fileName().toLower().endsWith(QLatin1String("gbk")))
            names << f.fileName();
    names.sort();
    return names;
}

QStringList PruneBackups(const QString& folder, qint32 keep, const QString& newest)
{
    QStringList ours;
    for (const QString& name : ListGbkFiles(folder))
        if (IsBackupFileName(name) && name.compare(newest, Qt::CaseInsensitive) != 0)
            ours << name;
    ours.sort(Qt::CaseInsensitive);
    QStringList deleted;
    // The backup just made is one of those kept, whatever its name sorts as.
    const qint32 others = std::max<qint32>(keep, 1) - (newest.isEmpty() ? 0 : 1);
    // With keep 3, a newest name and five other backups, others is 2 and surplus 3, so the three
    // oldest go. A keep below 1 counts as 1. With fewer files than allowed the surplus is negative
    // and the loop does not run.
    const qsizetype surplus = ours.size() - others;
    for (qsizetype i = 0; i < surplus; ++i) {
        const QString path = QDir(folder).filePath(ours[i]);
        // A failure ends the pruning at once; files already removed stay removed, and the caller
        // gets the error instead of their names.
        if (!QFile::remove(path))
            throw DlError(kErrPathAccess, QStringLiteral("'%1' 파일을 지울 수 없습니다.").arg(path), source());
        deleted << ours[i];
    }
    return deleted;
}

bool IsRestorableVersion(const QString& version)
{
    // Compared as text, not as numbers, so "2.10" or "2" is refused; readInfoRow trims the value
    // first.
    return version == QLatin1String("2.1") || version == QLatin1String("2.0") || version == QLatin1String("1.1");
}

namespace {

// The information row of an open backup; throws DlError when the backup has
// none or carries a version neither Dayloom nor Storelift can use.
BackupInfo readInfoRow(db::Database& db, const QString& path)
{
    // Taken from the path argument rather than from the open database, because ReplaceDataFile
    // opens a temporary copy but wants messages to name the chosen backup.
    const QString name = QFileInfo(path).fileName();
    BackupInfo info;
    bool hasRow = false;
    // Looking for the table first lets a file without it end in the same error as one without the
    // row, instead of a failed query.
    if (db.TableExists(QStringLiteral("DBInfoTable"))) {
        const auto rs = db.OpenRecordset(QStringLiteral("SELECT DBVer, DBPass FROM DBInfoTable WHERE DBNo = 1"));
        hasRow = !rs.Eof();
        if (hasRow) {
            info.DBVer = rs.Text("DBVer").trimmed();
            info.DBPass = rs.Text("DBPass").trimmed();
        }
    }
    if (!hasRow)
        throw DlError(kErrNotRestorable,
                      QStringLiteral("'%1'에는 데이터 정보가 없어 복구할 수 없습니다. 데이터파일은 그대로입니다.").arg(name),
                      source());
    if (!IsRestorableVersion(info.DBVer))
        throw DlError(kErrNotRestorable,
                      QStringLiteral("'%1'의 DB 버전(%2)은 Dayloom도 Storelift도 쓸 수 없어 복구할 수 없습니다. "
                                     "데이터파일은 그대로입니다.")
                          .arg(name, info.DBVer),
                      source());
    return info;
}

} // namespace

BackupInfo ReadBackupInfo(const QString& path)
{
    auto db = db::Database::Open(path, DataFilePassword(), false);
    const BackupInfo info = readInfoRow(*db, path);
    db->Close();
    return info;
}

QString BackupMoment(const QString& path)
{
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    // A file chosen under another name carries no moment in it, nor does one
    // whose digits make no real date and time.
    const QString digits = fileName.mid(2, 14);
    // The name pattern checks only for digits: DL20240230101500.gbk passes it, but 30 February is
    // no date, so the file's modification time is shown instead.
    if (!IsBackupFileName(fileName) || !QDate::fromString(digits.left(8), QStringLiteral("yyyyMMdd")).isValid() ||
        !QTime::fromString(digits.mid(8), QStringLiteral("HHmmss")).isValid())
        return file.lastModified().toString(QStringLiteral("yyyy년 MM월 dd일 HH시 mm분 ss초"));
    // Positions count from 1, so in DL20240305090700.gbk part(3, 4) is "2024" and part(11, 2) is
    // "09".
    const auto part = [&fileName](int from, int count) { return fileName.mid(from - 1, count); };
    return part(3, 4) + QStringLiteral("년 ") + part(7, 2) + QStringLiteral("월 ") + part(9, 2) + QStringLiteral("일 ") +
           part(11, 2) + QStringLiteral("시 ") + part(13, 2) + QStringLiteral("분 ") + part(15, 2) + QStringLiteral("초");
}

void ReplaceDataFile(const QString& backupPath)
{
    if (!QFileInfo(backupPath).isFile())
        throw DlError(kErrFileNotFound, QStringLiteral("'%1' 파일이 없습니다.").arg(backupPath), source());
    const QString dataPath = DataFilePath();
    const QString temp = RestoreTempPath();
    QString why;
    if (!WritePrivateFile(temp, CopyOf(backupPath), &why))
        throw DlError(kErrPathAccess, QStringLiteral("'%1' 파일을 쓸 수 없습니다. 데이터파일은 그대로입니다.").arg(temp),
                      source());
    try {
        // The copy itself must be one Dayloom (or Storelift) can use before it replaces anything.
        auto db = db::Database::Open(temp, DataFilePassword(), false);
        readInfoRow(*db, backupPath);
        // Closed before the rename below, since some systems refuse to move a file that is still
        // open.
        db->Close();
    } catch (...) {
        // The Database object was destroyed when the exception left the try block, so the copy can
        // be deleted here before the error is passed on.
        QFile::remove(temp);
        throw;
    }
    // The first step that touches the data file itself.
    if (!RenameIntoPlace(temp, dataPath, &why)) {
        QFile::remove(temp);
        throw DlError(kErrPathAccess,
                      QStringLiteral("'%1' 파일을 바꿀 수 없습니다. 데이터파일은 그대로입니다.").arg(dataPath), source());
    }
}

} // namespace dl::maint

#include "SharedState.h"
#include "Startup.h"

namespace dl::maint {
void ReloadInfoCopies()
{
    const auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT DBPassChk, DBPass, JnalPassChk, PrivateChk FROM DBInfoTable WHERE DBNo = 1"));
    // Without the row the shared values keep what they held before.
    if (rs.Eof())
        return;
    // Null reads as 0 or empty text, so a Null DBPassChk turns the flag off; any nonzero number
    // turns it on.
    DBPassChk = rs.Long("DBPassChk") != 0;
    DBPass = rs.Text("DBPass").trimmed();
    JnalPassChk = static_cast<int>(rs.Long("JnalPassChk"));
    PrivateDefault = static_cast<int>(rs.Long("PrivateChk"));
}
} // namespace dl::maint
