#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace dl::projects {

// Places a widget by twips (left, top, width, height). A negative size
// leaves the widget where it was; returns whether it was placed.
bool PlaceTw(QWidget* w, double left, double top, double width, double height);
double LeftTw(const QWidget* w);
double TopTw(const QWidget* w);
double WidthTw(const QWidget* w);
double HeightTw(const QWidget* w);

// The icon of a key, made once and shared by every row that shows it.
QIcon ListIcon(const QString& key);

// A report-style list; with check boxes when `checks`.
QTreeWidget* MakeReportList(QWidget* parent, const QString& name);
// Sets one column: caption, width in twips, alignment, header icon key.
void SetColumn(QTreeWidget* list, int column, const QString& caption, double widthTw,
               Qt::Alignment align = Qt::AlignLeft, const QString& headerIcon = {});
// Grid lines on or off (drawn by the list's item delegate).
void SetGridLines(QTreeWidget* list, bool on);
bool HasGridLines(const QTreeWidget* list);

// The record number of the list's current row (0 when there is none).
qint32 CurrentRowNumber(const QTreeWidget* list);
// Makes the first row whose number is n current, selected and visible;
// false when no row has it.
bool SelectRowByNumber(QTreeWidget* list, qint32 n);

// Whether a key event has Alt as its only modifier.
bool AltAlone(const QKeyEvent* e);

// Brings a view of the main window to the front (tab selection belongs to
// the main window: through its View menu commands).
void ShowReviewLaterView();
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
