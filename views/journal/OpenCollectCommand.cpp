// The collection lists' item windows through the commands their module
// registers.
#include "JournalOpen.h"

#include "OpenRequest.h"
#include "SharedState.h"

namespace dl::journal {

// Turns the kind into a command name with its arguments; each command expects the record number
// under a key of its own.
void OpenItemWindow(ItemWindow which, qint32 no)
{
    // The shared PopMode is set before the request, which also carries the value.
    PopMode = 1;
    // Without a default, an unlisted kind runs no command.
    switch (which) {
    case ItemWindow::Inbox:
        RunOpenRequest(QStringLiteral("frmInboxPop_Open"), {{"PopMode", 1}, {"IngInboxID", no}});
        break;
    case ItemWindow::SM:
        RunOpenRequest(QStringLiteral("frmSMPop_Open"), {{"PopMode", 1}, {"IngSMID", no}});
        break;
    case ItemWindow::Review:
        RunOpenRequest(QStringLiteral("frmReviewPop_Open"), {{"PopMode", 1}, {"IngReviewID", no}});
        break;
    case ItemWindow::Memo:
        RunOpenRequest(QStringLiteral("frmMemoPop_Open"), {{"PopMode", 1}, {"IngMemoID", no}});
        break;
    }
}

} // namespace dl::journal
