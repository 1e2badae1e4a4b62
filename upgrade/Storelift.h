#pragma once

// The file work of Storelift: which data file lies in the folder "data",
// what its information row holds, and the copy of every table of an older
// data file into a working copy of the upgrade template.

#include "DlError.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace dl::storelift {

// The program's title, on every message box it shows.
QString Title();
// A plain message box with only an OK button and no icon, under Title().
void Box(const QString& text);

// True when the file can be opened for reading; never throws.
bool FileExists(const QString& path);

// The files under the program's folder P.
QString TemplatePath();     // P/tdlupg.emp
QString DataFilePath();     // P/data/DLData.gmd
QString OldDataFilePath();  // P/data/gtd_data.mdb (version 1.0)
QString WorkCopyPath();     // P/data/tdlupg.emp, the working copy during an upgrade

// The data-file password of the installation (install.ini beside the program).
QString DataFilePassword();

// The layouts the program converts from.
enum class OlderLayout { V10, V11, V20 };

// What the program keeps between the steps of one press of the start button.
struct ModuleState {
    QString dataFileState;  // "NO", "NEW" or "OLD"
    bool DBPassChk = false;
    QString DBPass;
    QString FTPAdd;
    QString FTPID;
    QString FTPPass;
    qint16 JnalPassChk = 0;
    qint16 PrivateChk = 0;
};

// "NEW" when DLData.gmd can be read, else "OLD" when gtd_data.mdb can, else "NO".
QString GetDataFileState();

// The version text of DLData.gmd ("1.0" when it has no information table) and
// the carried values of its information row. Reports its own failures in a box
// and then gives the version as far as it had been read. Changes no file.
QString GetDBInfo(ModuleState& state);

// The 13 record tables in the order of the copy, as the current layout names them.
const QStringList& RecordTables();
// A table's name in an older layout.
QString OlderTableName(const QString& currentName, OlderLayout layout);

// Called after each table with the share done, 0 to 100.
using Progress = std::function<void(double percent)>;

// Copies the template to a fresh working copy and moves every row of the 13
// tables of the older file into it, carrying columns by name. The older file
// is only read. Throws DlError on a failure; the working copy is then
// incomplete (RemoveWorkCopy clears it away).
void FillWorkCopy(OlderLayout from, const Progress& progress);

// Puts the finished, closed working copy in place of the older file.
// For versions 1.1 and 2.0 the working copy replaces DLData.gmd in one
// rename, so the folder holds the old file or the new one at every moment.
// For version 1.0 the working copy takes the name DLData.gmd (never over an
// existing file) and gtd_data.mdb is deleted afterwards.
enum class PlaceResult { Done, NotPlaced, OldFileKept };
PlaceResult PutWorkCopyInPlace(OlderLayout from, std::optional<DlError>& error);

// Deletes a working copy left by a failed upgrade; quiet.
void RemoveWorkCopy();

// Whether a text can be read as a date (stored "yyyy-mm-dd", also older forms).
bool IsDateText(const QString& text);

// Leading and trailing blanks removed.
QString TrimBlanks(const QString& text);

} // namespace dl::storelift
