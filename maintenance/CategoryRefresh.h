#pragma once

#include <QString>

class QComboBox;

namespace dl::maint {

// The per-kind editor's refresh of the special-day window: refills its filter,
// selects `name` (the row chosen in the editor; the filter's first entry when
// it has no such name) and rebuilds its list. Nothing when that window is not
// open.
void RefreshSpecialDayFilter(const QString& name);

// The filter a view had chosen before a refill: what the view remembers
// (its "Tag", else its tool tip), else the shown text unless it is the
// editor entry, else "모두".
QString RememberedFilterText(const QComboBox* box);

} // namespace dl::maint
