// The collection lists' item windows through their module.
#include "JournalOpen.h"

#include "CollectWindows.h"

namespace dl::journal {

// Fills the argument record with edit mode and the record number, then translates the kind into
// the owning module's own enum.
void OpenItemWindow(ItemWindow which, qint32 no)
{
    collect::PopArgs args;
    args.PopMode = 1;
    args.IngID = no;
    // Memo is the fallback, so a new enumerator needs its own test here.
    const collect::PopKind kind = which == ItemWindow::Inbox  ? collect::PopKind::Inbox
                                  : which == ItemWindow::SM     ? collect::PopKind::SM
                                  : which == ItemWindow::Review ? collect::PopKind::Review
                                                                : collect::PopKind::Memo;
    collect::OpenPop(kind, args);
}

} // namespace dl::journal
