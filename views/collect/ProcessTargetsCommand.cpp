// The processing targets when the next-action and project windows are not
// part of the build: they are asked for by command name, with the item
// handed over (HandedOverItem()).

#include "CollectInternal.h"

namespace dl::collect {

void OpenActionTarget(const CollectedItemHandOver& item)
{
    RunCommandWithItem(QStringLiteral("frmActionPop_FromItem"), item);
}

void OpenProjectTarget(const CollectedItemHandOver& item)
{
    RunCommandWithItem(QStringLiteral("frmProjectPop_FromItem"), item);
}

} // namespace dl::collect
