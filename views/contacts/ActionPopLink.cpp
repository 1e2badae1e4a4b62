/*
 * Binds three command names to the contact windows and opens an action for editing. A picked
 * contact or project goes back to the action window as number and caption through a callback.
 */
#include "ActionPopLink.h"

#include "ContactsWindows.h"
#include "OpenRequest.h"
#include "ProjectsEdit.h"
#include "ViewRegistry.h"

namespace dl::contacts {

void RegisterActionPopLinks()
{
    RegisterCommand(QStringLiteral("frmFindPrjCont_CONT"), [] {
        OpenPicker(QStringLiteral("CONT"), [](const PickChoice& c) { SetActionPopContact(c.number, c.caption); });
    });
    RegisterCommand(QStringLiteral("frmFindPrjCont_PRJ"), [] {
        OpenPicker(QStringLiteral("PRJ"), [](const PickChoice& c) { SetActionPopProject(c.number, c.caption); });
    });
    RegisterCommand(QStringLiteral("frmContPop_Edit"), [] {
        // The request is read when the command runs; a missing id becomes 0.
        const QVariantMap request = OpenRequest(QStringLiteral("frmContPop_Edit"));
        OpenContactWindow(1, request.value(QStringLiteral("IngContID")).toInt());
    });
}

void OpenActionForEdit(qint32 n)
{
    ActionPopArgs args;
    args.PopMode = 1;
    args.IngActionID = n;
    ActionPop::Open(args);
}

} // namespace dl::contacts
