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

// Copies `from` to `to` through a work file beside `to` ("….part", 0600)
// that is flushed to the disk and takes the name only once the copy is
// complete: `to` (if present) stays as it was on any failure. Throws DlError.
void CopyFileSafely(const QString& from, const QString& to);

// The names of the files of the folder ending in "gbk" (any case), sorted.
QStringList ListGbkFiles(const QString& folder);
// Deletes the oldest of this program's backups of the folder beyond `keep`
// (at least 1); other files are never touched, and neither is `newest`, the
// backup just made, which counts as one of those kept. Returns the deleted
// names; a file that cannot be deleted throws DlError (those deleted before
// stay deleted).
QStringList PruneBackups(const QString& folder, qint32 keep, const QString& newest = QString());

// What the restore window reads of a backup.
struct BackupInfo {
    QString DBVer;   // trimmed
    QString DBPass;  // trimmed stored form
};
// The versions a restore accepts: the current one, and those Storelift
// brings up to date.
bool IsRestorableVersion(const QString& version);
// Opens the backup with the data-file password (read only, beside the open
// data file) and reads its information row. Throws DlError for a file that is
// not a data file of this program, does not open with the password, has no
// information row or carries a version IsRestorableVersion refuses.
BackupInfo ReadBackupInfo(const QString& path);
// The moment of a backup as the restore shows it, "2008년 02월 02일 01시 30분
// 55초": from the fixed places of the name of a backup this program made
// (IsBackupFileName) when they make a real date and time, otherwise the
// file's last-modified time.
QString BackupMoment(const QString& path);

// Puts the backup in place of the data file (which must be closed): copied
// beside the data file first (RestoreTempPath, flushed to the disk), checked
// as ReadBackupInfo checks, then renamed over it. The data file survives any
// failure. Throws DlError.
void ReplaceDataFile(const QString& backupPath);

} // namespace dl::maint

namespace dl::maint {
// Reads the information row of the open data file into the shared copies
// (DBPassChk, DBPass, JnalPassChk, PrivateDefault); this run's PrivateView
// stays. Throws DlError.
void ReloadInfoCopies();
} // namespace dl::maint
