// The processing targets when the next-action and project windows are part
// of the build: they are opened through their module's interface.

#include "CollectInternal.h"

#include "ProjectsEdit.h"

namespace dl::collect {

void OpenActionTarget(const CollectedItemHandOver& item)
{
    ActionPopArgs a;
    a.PopMode = 0;
    a.FromFRMID = item.FromFRMID;
    a.FromItemNo = item.FromItemNo;
    a.TitleHead = item.TitleHead;
    a.TempTitle = item.TempTitle;
    a.TempMemo = item.TempMemo;
    a.CategoryText = item.CategoryText;
    ActionPop::Open(a);
}

void OpenProjectTarget(const CollectedItemHandOver& item)
{
    ProjectPopArgs a;
    a.PopMode = 0;
    a.FromFRMID = item.FromFRMID;
    a.FromItemNo = item.FromItemNo;
    a.TempTitle = item.TempTitle;
    a.TempMemo = item.TempMemo;
    a.CategoryText = item.CategoryText;
    ProjectPop::Open(a);
}

} // namespace dl::collect
