// Contacts through the command their module registers.
#include "JournalOpen.h"

#include "OpenRequest.h"
#include "SharedState.h"

namespace dl::journal {

void OpenContactWindow(qint32 contNo)
{
    PopMode = 1;
    RunOpenRequest(QStringLiteral("frmContPop_Edit"), {{"PopMode", 1}, {"IngContID", contNo}});
}

} // namespace dl::journal
