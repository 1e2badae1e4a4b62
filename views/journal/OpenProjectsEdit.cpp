// Next actions and projects through their module.
#include "JournalOpen.h"

#include "ProjectsEdit.h"

namespace dl::journal {

void OpenActionWindow(qint32 naNo)
{
    ActionPopArgs args;
    args.PopMode = 1;
    args.IngActionID = naNo;
    ActionPop::Open(args);
}

void OpenProjectWindow(qint32 prjNo)
{
    ProjectPopArgs args;
    args.PopMode = 1;
    args.IngPrjID = prjNo;
    ProjectPop::Open(args);
}

} // namespace dl::journal
