#include "BackupStore.h"

#include "AppPath.h"
#include "DataFile.h"
#include "DlError.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace dl::maint {
namespace {

constexpr long kErrPathAccess = 75;
constexpr long kErrFileNotFound = 53;

QString source()
{
    return QStringLiteral("Dayloom");
}

bool renameOver(const QString& from, const QString& to)
{
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    return std::rename(f.constData(), t.constData()) == 0;
}

} // namespace

QString BackupFileName(const QDateTime& moment)
{
    return QStringLiteral("DL") + moment.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".gbk");
}

bool IsBackupFileName(const QString& fileName)
{
    static const QRegularExpression re(QStringLiteral("^DL[0-9]{14}\\.gbk$"), QRegularExpression::CaseInsensitiveOption);
    return re.match(fileName).hasMatch() && fileName.startsWith(QLatin1String("DL"));
}

QString FallbackBackupDir()
{
    return AppPath() + QStringLiteral("/backup/");
}

void CopyFileSafely(const QString& from, const QString& to)
{
    if (!QFileInfo(from).isFile())
        throw DlError(kErrFileNotFound, QStringLiteral("'%1' 파일이 없습니다.").arg(from), source());
    const QString temp = to + QStringLiteral(".part");
    QFile::remove(temp);
    QFile in(from);
    QFile out(temp);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && out.flush();
    out.close();
    ok = ok && out.error() == QFileDevice::NoError && QFileInfo(temp).size() == QFileInfo(from).size();
    if (!ok || !renameOver(temp, to)) {
        QFile::remove(temp);
        throw DlError(kErrPathAccess, QStringLiteral("'%1' 파일을 쓸 수 없습니다.").arg(to), source());
    }
}

QStringList ListGbkFiles(const QString& folder)
{
    QStringList names;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& f : files)
        if (f.fileName().toLower().endsWith(QLatin1String("gbk")))
            names << f.fileName();
    names.sort();
    return names;
}

QStringList PruneBackups(const QString& folder, qint32 keep)
{
    QStringList ours;
    for (const QString& name : ListGbkFiles(folder))
        if (IsBackupFileName(name))
            ours << name;
    ours.sort(Qt::CaseInsensitive);
    QStringList deleted;
    const qsizetype surplus = ours.size() - std::max<qint32>(keep, 0);
    for (qsizetype i = 0; i < surplus; ++i) {
        const QString path = QDir(folder).filePath(ours[i]);
        if (!QFile::remove(path))
            throw DlError(kErrPathAccess, QStringLiteral("'%1' 파일을 지울 수 없습니다.").arg(path), source());
        deleted << ours[i];
    }
    return deleted;
}

BackupInfo ReadBackupInfo(const QString& path)
{
    auto db = db::Database::Open(path, DataFilePassword(), false);
    BackupInfo info;
    if (!db->TableExists(QStringLiteral("DBInfoTable"))) {
        info.DBVer = QStringLiteral("1.0");
        return info;
    }
    const auto rs = db->OpenRecordset(QStringLiteral("SELECT DBVer, DBPass FROM DBInfoTable WHERE DBNo = 1"));
    if (!rs.Eof()) {
        info.DBVer = rs.Text("DBVer").trimmed();
        info.DBPass = rs.Text("DBPass").trimmed();
    }
    db->Close();
    return info;
}

QString BackupMoment(const QString& fileName)
{
    const auto part = [&fileName](int from, int count) { return fileName.mid(from - 1, count); };
    return part(3, 4) + QStringLiteral("년 ") + part(7, 2) + QStringLiteral("월 ") + part(9, 2) + QStringLiteral("일 ") +
           part(11, 2) + QStringLiteral("시 ") + part(13, 2) + QStringLiteral("분 ") + part(15, 2) + QStringLiteral("초");
}

void ReplaceDataFile(const QString& backupPath)
{
    const QString dataPath = DataFilePath();
    const QString temp = dataPath.left(dataPath.size() - 1) + QStringLiteral("R");
    QFile::remove(temp);
    CopyFileSafely(backupPath, temp);
    try {
        db::Database::Open(temp, DataFilePassword(), false)->Close();
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    if (!renameOver(temp, dataPath)) {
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
    if (rs.Eof())
        return;
    DBPassChk = rs.Long("DBPassChk") != 0;
    DBPass = rs.Text("DBPass").trimmed();
    JnalPassChk = static_cast<int>(rs.Long("JnalPassChk"));
    PrivateDefault = static_cast<int>(rs.Long("PrivateChk"));
}
} // namespace dl::maint
