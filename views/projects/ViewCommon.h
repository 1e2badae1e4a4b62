#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStyledItemDelegate>

#include "ViewLayout.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace dl::projects {

// Placing by twips and the report lists: the views' shared helpers.
using ui::HasGridLines;
using ui::HeightTw;
using ui::LeftTw;
using ui::MakeLabel;
using ui::MakeReportList;
using ui::PlaceTw;
using ui::SetColumn;
using ui::SetGridLines;
using ui::TopTw;
using ui::WidthTw;

// The icon of a key, made once and shared by every row that shows it.
QIcon ListIcon(const QString& key);

// The record number of the list's current row (0 when there is none).
using ui::CurrentRowNumber;
// Makes the first row whose number is n current, selected and visible;
// false when no row has it.
bool SelectRowByNumber(QTreeWidget* list, qint32 n);

// Whether a key event has Alt as its only modifier.
bool AltAlone(const QKeyEvent* e);

// Whether the list has a row to act on.
bool HasCurrentRow(const QTreeWidget* list);

// Opens the editing window of the action on the list's current row; its
// number goes to actionNo. Nothing without a current row.
void EditActionAtRow(QTreeWidget* list, qint32& actionNo);
// Asks, deletes the action on the list's current row (its number goes to
// actionNo) and drops it from every view; the focus returns to the list.
void DeleteActionAtRow(QTreeWidget* list, qint32& actionNo);

// Action rows with a tick: the tick as last shown is kept on the row, so that
// only a change of the tick by the user is handed on.
void SetActionRowTick(QTreeWidgetItem* row, bool done);
// Calls onTick with a row whose tick the user changed, once the list has
// finished the click: the handler rebuilds lists, which must not pull the row
// away under it.
void OnActionRowTicked(QWidget* owner, QTreeWidget* list, std::function<void(QTreeWidgetItem*)> onTick);
// Keeps the row's new tick as shown and makes the row current, quietly.
void AcceptRowTick(QTreeWidget* list, QTreeWidgetItem* row);
// After a tick that could not be stored: the row of `key` (found again, the
// list may have been rebuilt meanwhile) shows what the data file holds, its
// tick and, through `paint`, its colours.
void DrawTickBack(QTreeWidget* list, const QString& key, bool ticked,
                  const std::function<void(QTreeWidgetItem*, bool)>& paint);

// After a list is filled: stripes and grid lines as set, and the row of
// number n current again (else the first row).
void FinishActionList(QTreeWidget* list, qint32 n);
// The same when the fill met the row of number n itself (nullptr: not in the
// list), which spares a look through the new rows.
void FinishActionListAt(QTreeWidget* list, QTreeWidgetItem* rowOfN);

// Brings a view of the main window to the front (tab selection belongs to
// the main window: through its View menu commands).
void ShowProjectViewTab();

// The colour chooser behind "사용자색상 설정...": returns the colour chosen,
// or nothing when the user cancelled. Tests put their own chooser in place;
// the previous one is returned.
using ColorChooser = std::function<std::optional<QColor>(const QColor& initial, QWidget* owner)>;
ColorChooser SetColorChooser(ColorChooser chooser);
std::optional<QColor> ChooseColor(const QColor& initial, QWidget* owner);

// The password question before a private contact is opened while private
// items are hidden: true only when the user confirmed the password (no
// confirmation window, no confirmation).
bool ConfirmPrivateItemPassword(QWidget* owner);

// The editing windows of next actions, projects and contacts.
void OpenActionWindow(int popMode, qint32 actionId, qint32 projectId);
void OpenProjectWindow(int popMode, qint32 projectId);
void OpenProjectWindowFromAction(qint32 actionId);
void OpenContactWindow(qint32 contactId);

} // namespace dl::projects
