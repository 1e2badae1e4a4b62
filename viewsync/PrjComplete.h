#pragma once

#include <QtGlobal>

namespace dl {

// Completing a project when its last open next action is done.
//
// Two callers use these at different moments. A list's done box calls
// OfferPrjComplete before it writes the ticked action, so that action is
// still open in the data file and "another open action" means more than one.
// The next-action window calls it after it has stored the action as done;
// it sets CmbSetFlag to 1 first, and then any open action at all counts.

// Whether the project still has open next actions besides the one being
// completed. Reads and clears CmbSetFlag (see above). A failure is shown
// ("n; text") and gives true, so that no offer follows an error.
bool HasOpenPrjActions(qint32 prjNo);

// Asks whether to complete the project when it is not completed yet and has
// no other open action; on Yes writes the status "완료" and the finished
// colour and rebuilds the project lists. The status is read and the open
// actions are counted every time, so a pending CmbSetFlag is always consumed.
// A project that cannot be read (gone, or a failed lookup) gets no question.
// Writing failures reach the caller as DlError.
void OfferPrjComplete(qint32 prjNo);

} // namespace dl
