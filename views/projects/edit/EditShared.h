#pragma once

// What the editing windows of this folder share among themselves.

#include "ProjectsEdit.h"

#include <QString>

namespace dl::edit {

// A collected item's list: 1 inbox, 2 review-later, 3 someday/maybe.
bool IsCollectedOrigin(int fromFrmId);

// The private flag of a collected item (false when it cannot be read; the
// failure is shown).
bool OriginItemPrivate(int fromFrmId, qint32 itemNo);
// Deletes the collected item by its number (nothing for any other list);
// call inside the save's transaction.
void DeleteOriginItem(int fromFrmId, qint32 itemNo);
// After the commit: the origin view drops the item's row.
void DropProcessedRow(int fromFrmId, qint32 itemNo);

// Time display of the pickers by the 24-hour preference.
QString TimeFormat();

} // namespace dl::edit
