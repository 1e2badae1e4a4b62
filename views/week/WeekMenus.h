#pragma once

#include <QDate>
#include <QtGlobal>

#include <vector>

class QTreeWidget;

namespace dl {

class frmWeek;

// Builds the week view's pop-up menus (mnuWeekPop over the day lists,
// mnuWeek2Pop over the day headers, mnuWPrjDetailPop over the project panel)
// with the commands of their entries.
void CreateWeekMenus(frmWeek* view);

namespace week {
// Whether the list holds an open action row dated before today (the
// "모든 미완료항목 오늘날짜로 변경" entries' test).
bool HasOpenEarlierRow(const QTreeWidget* list, const QDate& today);
// The action numbers that entry moves: every open action row dated before today.
std::vector<qint32> OpenEarlierRows(const QTreeWidget* list, const QDate& today);
}

} // namespace dl
