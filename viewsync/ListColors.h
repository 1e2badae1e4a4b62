#pragma once

#include "WinColor.h"

#include <QDate>
#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace dl {

// The look the lists get after a builder has filled them. Colours come from
// the settings (Pref); "today" from the program's clock.

// The colour of the separator lines that every view draws behind its rows.
constexpr WinColorNo kListStripeColor = RGBColor(234, 235, 247);

// Draws one line across the list every two rows, behind the rows, in the
// given colour (the list's own background elsewhere). A list without rows
// loses its lines.
void SetListStripe(QTreeWidget* list, WinColorNo lineColor = kListStripeColor);
// Whether the list carries separator lines now.
bool HasListStripe(const QTreeWidget* list);

// The date an action row stands for: the full date kept in the row data of
// column 1 ("yyyy-mm-dd"), or else the date read from the shown text
// ("yy-mm-dd" or "yyyy-mm-dd"). Null for an undated row.
QDate RowDate(const QTreeWidgetItem* row);
// The same as "yyyy-mm-dd" text; empty for an undated row.
QString RowDateText(const QTreeWidgetItem* row);

// Colours each action row by its kind, its date against today and its tick:
// special days ("NC..") and calendar entries ("CI..") on the title only;
// actions on the title and the first two sub-items.
void ColorActionList(QTreeWidget* list);
// The same for rows not yet in a list (colouring them before they are added
// spares the list a change notice per cell).
void ColorActionRows(const QList<QTreeWidgetItem*>& rows);
// The same rules for the week view's day lists: title and sub-item 1 only.
void ColorWeekList(QTreeWidget* list);
// Rows keyed "ID" whose sub-item 2 reads 1 take the done colour on the title
// and sub-item 1.
void ColorDoneRows(QTreeWidget* list);
// The colour of one action row by its date and tick (the rule above).
WinColorNo ActionRowColor(const QDate& date, bool done);

// The colour setting of a project status; 0 for any other text (not trimmed).
WinColorNo GetPrjStatusColor(const QString& status);
// The colour a project shows: its own colour when not negative, else the
// colour of its status.
WinColorNo ProjectShownColor(qint64 prjColor, const QString& status);

// The tag before an action's title: the opening mark, the first 2n characters
// of the project title (trimmed), ".." when that cut the title, the closing
// mark and one blank.
QString MakePrjTag(const QString& title, int n);

} // namespace dl
