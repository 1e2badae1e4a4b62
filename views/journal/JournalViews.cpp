/*
 * Makes the journal view and the search window reachable by name: the main window builds the view
 * through a factory, and a command opens the search.
 */
#include "JournalViews.h"

#include "JournalControls.h"
#include "OpenRequest.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmJournal.h"
#include "frmSearch.h"

namespace dl {

void RegisterJournalViews()
{
    RegisterViewFactory(QStringLiteral("frmJournal"), kViewJournal,
                        [](QWidget* parent) -> QWidget* { return new journal::frmJournal(parent); });
    RegisterCommand(QStringLiteral("mnuTool_Find"), [] { journal::OpenSearchWindow(); });
}

namespace journal {

bool JournalSelectDate(const QString& date)
{
    // The name must equal the one registered above.
    return CallViewProcWith(QStringLiteral("frmJournal"), QStringLiteral("DjSelectFromOutside"),
                            {{QStringLiteral("DjDateSel"), date}});
}

void OpenSearchWindow()
{
    // The window can live on the stack because ShowModal returns only after it has closed.
    frmSearch search(OwnerWindow());
    Windows::ShowModal(search);
}

} // namespace journal
} // namespace dl
