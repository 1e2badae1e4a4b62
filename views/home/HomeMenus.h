#pragma once

// The context menus of the home view's six lists and the commands behind
// their entries.

#include <QDate>
#include <QPoint>

#include <vector>

class QTreeWidget;

namespace dl::home {

class HomeView;

// Makes the six menus (mnuTTNAPop, mnuTNAPop, mnuTWFPop, mnuTPRJPop,
// mnuTReviewPop, mnuTPrjDetailPop) with their entries, owned by the view.
void CreateHomeMenus(HomeView* view);
// Sets the entries of the list's menu by the list and its selected row, then
// pops the menu up at the position.
void ShowHomeMenu(HomeView* view, QTreeWidget* list, const QPoint& globalPos);

// Which row entries of a day list's menu fit (the add entries always do).
struct DayMenuState {
    bool edit = false, del = false, toPrj = false, cont = false, moveToPrj = false;
    bool moveToday = false, allMoveToday = false;
};
// The timed list: calendar entries may be edited and deleted; the last
// entry looks at every row.
DayMenuState TimedMenuRules(const QTreeWidget* list, const QDate& today);
// The next-action and waiting-for lists: the last entry looks at the first
// row only (an undated first row counts as past in the waiting-for list).
DayMenuState ActionMenuRules(const QTreeWidget* list, const QDate& today, bool waitingFor);

// The actions of a list dated before today and not ticked, in list order.
std::vector<qint32> PastOpenActions(const QTreeWidget* list, const QDate& today);

} // namespace dl::home
