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
// Whether the data file holds the action as done, for a row whose tick could
// not be stored: when the file cannot be read either, `before` (what it held
// before the tick) stands. Reports nothing.
bool ActionDoneInFile(qint32 n, bool before);

} // namespace dl
