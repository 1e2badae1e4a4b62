// The calendar-entry target: the week module's window, asked for by command
// name with the item handed over (HandedOverItem()). Its save writes the
// entry and deletes the item (DeleteCollectedItem) in one transaction and
// then calls CollectedItemRemoved.

#include "CollectInternal.h"

namespace dl::collect {

void OpenCalendarTarget(const CollectedItemHandOver& item)
{
    RunCommandWithItem(QStringLiteral("frmCalInfoPop_FromItem"), item);
}

} // namespace dl::collect
