/*
 * Decides whether a linked contact is named and a project is shown. The view state is tested
 * before the private flag, so no flag is queried while private items are visible.
 */
#include "PrivateNames.h"

#include "Numbering.h"
#include "SharedState.h"

namespace dl {

bool PrivateItemsHidden()
{
    return PrivateView == 3;
}

QString ShownContactName(const QString& look, bool contactPrivate)
{
    return contactPrivate && PrivateItemsHidden() ? kPrivateContactCaption : look;
}

QString ShownContactName(qint32 contNo)
{
    if (PrivateItemsHidden() && GetContPrivateChk(contNo) == 1)
        return kPrivateContactCaption;
    return GetContLook(contNo);
}

// Number 0 is never hidden.
bool ProjectHiddenAsPrivate(qint32 prjNo)
{
    return prjNo != 0 && PrivateItemsHidden() && GetPrjPrivateChk(prjNo) == 1;
}

} // namespace dl
