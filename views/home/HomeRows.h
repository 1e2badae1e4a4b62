#pragma once

// The rows of the home view's lists: keys, texts, cells, icons and ticks.

#include "HomeStore.h"

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace dl::home {

// Columns of the three day lists.
enum DayColumn { kTitle = 0, kDateAll = 1, kDate = 2, kMemo = 3, kContNo = 4, kCont = 5, kPrjNo = 6, kPrj = 7 };

// The icon key a cell shows (kept beside the icon so it can travel).
inline constexpr int kIconKeyRole = Qt::UserRole + 20;
void SetCellIcon(QTreeWidgetItem* row, int column, const QString& key);
QString CellIcon(const QTreeWidgetItem* row, int column);

// A start time as shown: stored "HH:mm" with Time24, else "hh:mm am/pm".
QString ShownTime(const QString& stored);
// The text of an action row: [time and one blank] [project tag] title.
QString ActionText(const ActionRec& a, bool withTime);

// Adds a row at the end of a list, refusing a key already in it.
QTreeWidgetItem* AddKeyedRow(QTreeWidget* list, const QString& key, const QString& text, const QString& icon);

// The day list rows. `icon` is the action's small icon; `datesEmpty` leaves
// the date cells empty (the undated section).
QTreeWidgetItem* AddActionRow(QTreeWidget* list, const ActionRec& a, bool withTime, const QString& icon,
                              bool datesEmpty = false);
void AddCalInfoRow(QTreeWidget* list, const CalInfoRec& c);
void AddSpecialDayRow(QTreeWidget* list, const SpecialDayRec& s, bool lunar);
// `lunarMonthDay` is the chosen day's lunar "mm-dd" (for lunar ones).
void AddAnniversaryRow(QTreeWidget* list, const AnniversaryRec& a, bool lunar, const QString& lunarMonthDay);

// The lunar "mm-dd" of a solar day, from the lunar month and day numbers;
// empty outside the lunar table.
QString LunarMonthDay(const QDate& day);
// The lunar date as the banner shows it ("yyyy/mm/dd (음력)"); empty
// outside the lunar table.
QString LunarLine(const QDate& day);

// The relative-day tag of the chosen day against today.
QString RelativeDayTag(const QDate& chosen, const QDate& today);
// The day banner: "2009년 3월 7일 토요일".
QString DayBanner(const QDate& day);

// Whether a row is ticked (and shows a check box).
bool IsTicked(const QTreeWidgetItem* row);

} // namespace dl::home
