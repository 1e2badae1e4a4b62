#pragma once

#include <QtGlobal>

namespace dl {

// Keeping every open view in step after a change. Each reaches only the views
// that are loaded (through their registered procedures and lists).

// Rebuilds every list that shows next actions, in a fixed order.
void RefreshAllViews();
// Selects, focuses and scrolls to the row "ID" + n in the view in front.
void SelectItemInView(qint32 n);
// Takes the row of a deleted action (or calendar entry) out of every list.
void RemoveActionFromViews(qint32 n);
void RemoveCalInfoFromViews(qint32 n);
// Marks the action done or open; an undated action completed gets today's
// date. Throws DlError when the action cannot be written.
void SetActionDone(qint32 n, bool done);

} // namespace dl
