// Calendar entries through the command the week module registers.
#include "JournalOpen.h"

#include "OpenRequest.h"
#include "SharedState.h"

namespace dl::journal {

void OpenCalInfoWindow(qint32 ciNo)
{
    PopMode = 1;
    RunOpenRequest(QStringLiteral("frmCalInfoPop_Open"), {{"PopMode", 1}, {"IngInfoID", ciNo}});
}

} // namespace dl::journal
