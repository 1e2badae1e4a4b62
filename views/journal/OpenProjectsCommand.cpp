// Next actions and projects through the commands their module registers.
#include "JournalOpen.h"

#include "OpenRequest.h"
#include "SharedState.h"

namespace dl::journal {

void OpenActionWindow(qint32 naNo)
{
    PopMode = 1;
    RunOpenRequest(QStringLiteral("frmActionPop_Open"), {{"PopMode", 1}, {"IngActionID", naNo}});
}

void OpenProjectWindow(qint32 prjNo)
{
    PopMode = 1;
    RunOpenRequest(QStringLiteral("frmProjectPop_Open"), {{"PopMode", 1}, {"IngPrjID", prjNo}});
}

} // namespace dl::journal
