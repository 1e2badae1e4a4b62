#pragma once

// Small pieces the windows of this folder share: placing by twips, report
// lists with grid lines, combo selection without handlers, the owner of the
// modal windows.

#include <QString>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace dl::week {

// Places a widget by twips; a negative size leaves it where it was.
bool PlaceTw(QWidget* w, double left, double top, double width, double height);
double LeftTw(const QWidget* w);
double TopTw(const QWidget* w);
double WidthTw(const QWidget* w);
double HeightTw(const QWidget* w);

// A report-style list (one selected row, no tree decoration).
QTreeWidget* MakeReportList(QWidget* parent, const QString& name);
// One column: caption and width in twips (0 hides it).
void SetColumnTw(QTreeWidget* list, int column, const QString& caption, double widthTw);
// Grid lines drawn by the list's delegate.
void SetGridLines(QTreeWidget* list, bool on);
bool HasGridLines(const QTreeWidget* list);

// The text tag a list keeps (its date, a record number).
QString Tag(const QWidget* w);
void SetTag(QWidget* w, const QString& tag);

// Selects the entry equal to the text without running the box's handlers;
// false when there is none.
bool SelectComboQuietly(QComboBox* box, const QString& text);

// The main window, owner of the modal windows (nullptr when there is none).
QWidget* OwnerWindow();

} // namespace dl::week
