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

// Time display of the pickers by the 24-hour preference.
QString TimeFormat();

} // namespace dl::edit
