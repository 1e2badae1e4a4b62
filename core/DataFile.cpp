/*
 * Ties the data file's path, its password and the shared MyDB connection together. OpenDataFile
 * wraps OpenDataFileOrThrow and turns its DlError into a message and a false result. The work-file
 * names derive from the same path, which lets ClearWorkFiles find leftovers without searching the
 * folder.
 */
#include "DataFile.h"

#include "AppPath.h"
#include "Ini.h"
#include "PrivateFile.h"
#include "InstallSettings.h"
#include "SharedState.h"
#include "Busy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace dl {

QString DataFilePath()
{
    return DataDir() + "/DLData.gmd";
}

QString DataFilePassword()
{
    return InstallSettings::Load(AppPath()).dataFilePassword;
}

void OpenDataFileOrThrow()
{
    Busy wait;
    strDBPath = DataFilePath();
    // Dropped first, since a connection still holding the file would block an exclusive open; if
    // Open throws, MyDB stays null.
    MyDB.reset();
    MyDB = db::Database::Open(strDBPath, DataFilePassword(), true);
}

bool OpenDataFile()
{
    try {
        OpenDataFileOrThrow();
        return true;
    } catch (const DlError& e) {
        MyDB.reset();
        ReportErrorStop(e);
        return false;
    }
}

void CloseDataFile()
{
    if (MyDB)
        MyDB->Close();
    MyDB.reset();
}

QString CompactTempPath()
{
    const QString path = DataFilePath();
    // DLData.gmd becomes DLData.gmN.
    return path.left(path.size() - 1) + QStringLiteral("N");
}

QString RestoreTempPath()
{
    const QString path = DataFilePath();
    return path.left(path.size() - 1) + QStringLiteral("R");
}

void ClearWorkFiles()
{
    for (const QString& work : {CompactTempPath(), RestoreTempPath(), WorkFileOf(DataFilePath()), WorkFileOf(IniPath())})
        QFile::remove(work);
}

void ClearBackupWorkFiles(const QString& folder)
{
    static const QRegularExpression re(QStringLiteral("^DL[0-9]{14}\\.gbk\\.part$"),
                                       QRegularExpression::CaseInsensitiveOption);
    // An empty path would make QDir list the current directory, and matching files there would be
    // removed.
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (re.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
}

} // namespace dl
