#pragma once

// The rows of the home view's lists: keys, texts, cells, icons and ticks.

#include "HomeStore.h"

#include <QList>
#include <QSet>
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

// The rows of one fill of a list, made apart from it and added to it in one
// go by AddToList: the list then takes them in a single insertion instead of
// one notice (and one look at its key index) a row. A key already in the list
// or among the rows made is refused as AddKeyedRow refuses it. Rows still
// held when the fill stops on an error are added by the destructor, so the
// list shows what was made before the error, as a row-by-row fill would.
//
// Made to replace the list's rows (`replacing`), the rows are made while the
// list still shows its old ones, whose keys are not looked at; ReplaceRows
// puts them in their place, and rows never put in place go with the object.
class DayRows {
public:
    explicit DayRows(QTreeWidget* list, bool replacing = false);
    DayRows(const DayRows&) = delete;
    DayRows& operator=(const DayRows&) = delete;
    ~DayRows();

    QTreeWidgetItem* Add(const QString& key, const QString& text, const QString& icon);
    const QList<QTreeWidgetItem*>& Rows() const { return rows_; }
    void AddToList();
    // Empties the list and adds the rows made.
    void ReplaceRows();

private:
    QTreeWidget* list_;
    bool checks_;     // the list's rows show check boxes
    bool listEmpty_;  // no key to look for in the list itself
    bool replacing_;
    QList<QTreeWidgetItem*> rows_;
    QSet<QString> keys_;
};

// The day list rows. `icon` is the action's small icon; `datesEmpty` leaves
// the date cells empty (the undated section).
QTreeWidgetItem* AddActionRow(DayRows& rows, const ActionRec& a, bool withTime, const QString& icon,
                              bool datesEmpty = false);
void AddCalInfoRow(DayRows& rows, const CalInfoRec& c);
void AddSpecialDayRow(DayRows& rows, const SpecialDayRec& s, bool lunar);
// `lunarMonthDay` is the chosen day's lunar "mm-dd" (for lunar ones).
void AddAnniversaryRow(DayRows& rows, const AnniversaryRec& a, bool lunar, const QString& lunarMonthDay);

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
