// The calendar-entry target when the week module is part of the build: its
// window is opened through the module's interface. Its save writes the entry
// and deletes the item in one transaction.

#include "CollectInternal.h"

#include "WeekWindows.h"

namespace dl::collect {

void OpenCalendarTarget(const CollectedItemHandOver& item)
{
    CalInfoPopArgs a;
    a.PopMode = 0;
    a.FromFRMID = item.FromFRMID;
    a.FromItemNo = item.FromItemNo;
    a.TempTitle = item.TempTitle;
    a.TempMemo = item.TempMemo;
    a.CategoryText = item.CategoryText;
    CalInfoPop::Open(a);
}

} // namespace dl::collect
