#include "DataFile.h"

#include "AppPath.h"
#include "InstallSettings.h"
#include "SharedState.h"
#include "Busy.h"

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

} // namespace dl
