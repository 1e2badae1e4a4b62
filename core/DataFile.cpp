#include "DataFile.h"

#include "AppPath.h"
#include "InstallSettings.h"
#include "Schema.h"
#include "SharedState.h"
#include "WaitCursor.h"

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
    WaitCursor wait;
    strDBPath = DataFilePath();
    MyDB.reset();
    MyDB = db::Database::Open(strDBPath, DataFilePassword(), true);
    // Files written before the lists' indexes were part of the layout get them now.
    EnsureIndexes(*MyDB);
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

} // namespace dl
