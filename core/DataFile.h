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

} // namespace dl
