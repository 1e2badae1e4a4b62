#pragma once

// Placing by twips, the report lists with their grid lines, quiet combo
// selection and the owner of the modal windows.

#include <QString>
#include <QStyledItemDelegate>

#include <initializer_list>

class QComboBox;
class QLabel;
class QTreeView;
class QTreeWidget;
class QWidget;

namespace dl::ui {

// Places a widget by twips (left, top, width, height). A negative size (or
// no widget) leaves it where it was; returns whether it was placed.
bool PlaceTw(QWidget* w, double left, double top, double width, double height);
double LeftTw(const QWidget* w);
double TopTw(const QWidget* w);
double WidthTw(const QWidget* w);
double HeightTw(const QWidget* w);
// A row of buttons under a list holds `left` (from the list's left edge) and
// `right` (flush with its right edge), 70 twips apart. Returns how far the
// right group moves down: nothing while both fit in `rowWidthTw`, else the
// left group's height and a gap, so it gets a row of its own.
double SecondRowTw(double rowWidthTw, std::initializer_list<const QWidget*> left,
                   std::initializer_list<const QWidget*> right);

// A plain-text label, named.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {});

// Draws the cell and, while its list has grid lines on, the grid lines.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A report-style list: one selected whole row, no tree decoration, 16-pixel
// icons, grid lines drawn by its delegate when asked.
QTreeWidget* MakeReportList(QWidget* parent, const QString& name);
// The column widths set in code hold however narrow they are.
void KeepColumnWidths(QTreeView* list);
// The width of a column that shows an icon and no text: the icon with the
// style's cell margins and some air on both sides, so it shows whole.
int IconColumnWidth(const QTreeView* list);
// The room a list gives its columns beside its vertical scroll bar, whether
// the bar shows at the moment or not (the rows it holds come and go).
int ColumnRoom(const QTreeView* list);
// The first column takes what the other shown columns leave of that room,
// so the last one ends beside the scroll bar; nothing when they leave none.
void FitFirstColumn(QTreeView* list);
// One column: caption, width in twips (0 hides it), alignment, header icon key.
void SetColumn(QTreeWidget* list, int column, const QString& caption, double widthTw,
               Qt::Alignment align = Qt::AlignLeft, const QString& headerIcon = {});
// The width, in twips, a column needs to show its header caption whole.
double CaptionRoomTw(const QTreeWidget* list, int column);
// Grid lines on or off (drawn by the list's GridDelegate).
void SetGridLines(QTreeWidget* list, bool on);
bool HasGridLines(const QTreeWidget* list);
// The record number of the list's current row (0 when there is none or no
// list).
qint32 CurrentRowNumber(const QTreeWidget* list);

// Selects the entry equal to the text without running the box's handlers;
// false (and the selection unchanged) when the box has no such entry.
bool SelectComboText(QComboBox* box, const QString& text);
// Selects the entry equal to the text, else the one equal to the fallback
// (else none), without running the box's handlers.
void SelectComboTextOr(QComboBox* box, const QString& text, const QString& fallback);

// The main window, owner of the modal windows (nullptr when there is none).
QWidget* OwnerWindow();

} // namespace dl::ui
