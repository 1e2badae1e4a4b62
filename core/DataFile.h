#pragma once

#include <QString>

namespace dl {

// data/DLData.gmd beside the program.
QString DataFilePath();
// The installation's data-file password (never shown or logged).
QString DataFilePassword();

// Opens the data file exclusively and sets MyDB and strDBPath. A failure is
// shown ("n:text", stop icon, the error's source as title) and MyDB stays unset;
// the result tells whether the file is open.
bool OpenDataFile();
// The same without a message: throws DlError.
void OpenDataFileOrThrow();
// Closes MyDB if it is open.
void CloseDataFile();

// The restore's work file: the data file's path with its last character "R".
QString RestoreTempPath();
// The temporary file of the compaction: the data file's path with its last
// character replaced by "N".
QString CompactTempPath();
// Removes the work files an interrupted compaction, restore, creation or
// settings write left in the data folder; they are Dayloom's own and never
// hold anything the data file or the settings file lack.
void ClearWorkFiles();
// Removes the work files an interrupted backup left in a backup folder
// ("DL" + 14 digits + ".gbk.part"); they are never backups.
void ClearBackupWorkFiles(const QString& folder);

} // namespace dl
