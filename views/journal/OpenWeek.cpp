// Calendar entries through the week module.
#include "JournalOpen.h"

#include "WeekWindows.h"

namespace dl::journal {

void OpenCalInfoWindow(qint32 ciNo)
{
    CalInfoPopArgs args;
    args.PopMode = 1;
    args.IngInfoID = ciNo;
    CalInfoPop::Open(args);
}

} // namespace dl::journal
