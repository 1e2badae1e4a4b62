#pragma once

// The files of backup and restore: backup names, the copy that replaces a
// file only once it is complete, pruning of old backups, and the reading of a
// backup's information row.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace dl::maint {

// "DL" + yyyymmddhhmmss + ".gbk".
QString BackupFileName(const QDateTime& moment);
// A name this program gives its backups ("DL", 14 digits, ".gbk" in any case).
bool IsBackupFileName(const QString& fileName);
// The fallback folder `backup` beside the program, with a trailing separator.
QString FallbackBackupDir();

// Copies `from` to `to` through a temporary file beside `to` that takes the
// name only once the copy is complete: `to` (if present) stays as it was on
// any failure. Throws DlError.
void CopyFileSafely(const QString& from, const QString& to);

// The names of the files of the folder ending in "gbk" (any case), sorted.
QStringList ListGbkFiles(const QString& folder);
// Deletes the oldest of this program's backups of the folder beyond `keep`;
// other files are never touched. Returns the deleted names; a file that
// cannot be deleted throws DlError (those deleted before stay deleted).
QStringList PruneBackups(const QString& folder, qint32 keep);

// What the restore window reads of a backup.
struct BackupInfo {
    QString DBVer;   // trimmed; "1.0" without an information table
    QString DBPass;  // trimmed stored form
};
// Opens the backup with the data-file password (read only, beside the open
// data file) and reads its information row. Throws DlError for a file that is
// not a data file of this program or does not open with the password.
BackupInfo ReadBackupInfo(const QString& path);
// "2008년 02월 02일 01시 30분 55초" from the fixed places of a backup name.
QString BackupMoment(const QString& fileName);

// Puts the backup in place of the data file (which must be closed): copied
// beside the data file first, checked to open with the data-file password,
// then renamed over it. The data file survives any failure. Throws DlError.
void ReplaceDataFile(const QString& backupPath);

} // namespace dl::maint

namespace dl::maint {
// Reads the information row of the open data file into the shared copies
// (DBPassChk, DBPass, JnalPassChk, PrivateDefault); this run's PrivateView
// stays. Throws DlError.
void ReloadInfoCopies();
} // namespace dl::maint
