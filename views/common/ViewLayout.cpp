/*
 * Layout and list helpers for windows measured in twips: positions are converted to pixels on the
 * way into Qt and back on the way out. A report list starts in MakeReportList, gets its columns
 * from SetColumn, and FitFirstColumn then gives the first column what the others leave. Grid lines
 * are a flag stored on the list itself, which GridDelegate reads at every paint.
 */
#include "ViewLayout.h"

#include "Icons.h"
#include "ListRows.h"
#include "Twips.h"
#include "Windows.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

namespace dl::ui {
namespace {

constexpr const char* kGridProperty = "dlGridLines";

} // namespace

// A null widget or a negative size, as when a window is too small for its layout, leaves the
// widget where it was and returns false. A size of zero is applied.
bool PlaceTw(QWidget* w, double left, double top, double width, double height)
{
    if (!w || width < 0 || height < 0)
        return false;
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    return true;
}

double LeftTw(const QWidget* w) { return PixelsToTwips(w->x()); }
double TopTw(const QWidget* w) { return PixelsToTwips(w->y()); }
double WidthTw(const QWidget* w) { return PixelsToTwips(w->width()); }
double HeightTw(const QWidget* w) { return PixelsToTwips(w->height()); }

// Returns 0 when both groups fit side by side, otherwise the tallest left widget's height plus a
// gap of 60. Starting at -70 cancels the one gap too many: widths of 1000, 2000 and 1500 need
// 4640, so a row of 4640 still fits, while one of 4600 with left widgets 300 high gives 360.
double SecondRowTw(double rowWidthTw, std::initializer_list<const QWidget*> left,
                   std::initializer_list<const QWidget*> right)
{
    double needed = -70;
    double leftHeight = 0;
    for (const QWidget* w : left) {
        needed += WidthTw(w) + 70;
        leftHeight = std::max(leftHeight, HeightTw(w));
    }
    for (const QWidget* w : right)
        needed += WidthTw(w) + 70;
    return needed <= rowWidthTw ? 0 : leftHeight + 60;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Keeps Qt from reading text that looks like markup as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

void GridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(p, option, index);
    const QWidget* list = option.widget;
    if (!list || !list->property(kGridProperty).toBool())
        return;
    // Drawn after the base paint so a selection's background can't cover them. Each cell draws
    // only its bottom and right edge, so neighbours don't double a line.
    p->save();
    p->setPen(QColor(192, 192, 192));
    p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    p->drawLine(option.rect.topRight(), option.rect.bottomRight());
    p->restore();
}

void KeepColumnWidths(QTreeView* list)
{
    // The header would raise every column to its style's minimum (40 pixels
    // or so), so the 17-pixel icon columns would push the last columns out
    // of sight behind the scroll bar.
    list->header()->setMinimumSectionSize(0);
}

QTreeWidget* MakeReportList(QWidget* parent, const QString& name)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    // The list doesn't take ownership of a delegate, so it is made the delegate's parent.
    list->setItemDelegate(new GridDelegate(list));
    list->setIconSize(QSize(16, 16));
    // A stretched last section would ignore its set width and take the room FitFirstColumn hands
    // to the first column.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    KeepColumnWidths(list);
    return list;
}

// With 16-pixel icons and a style margin of 2, the margin becomes 3 and the width 16 + 6 + 4 = 26
// pixels.
int IconColumnWidth(const QTreeView* list)
{
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return list->iconSize().width() + 2 * margin + 4;
}

int ColumnRoom(const QTreeView* list)
{
    int room = list->width() - 2 * list->frameWidth();
    // The scroll bar's width is set aside even while it is hidden, so the columns still fit once
    // it appears.
    if (list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        room -= list->verticalScrollBar()->sizeHint().width();
    return room;
}

// Call it after the other columns have their widths and again when the list is resized. With room
// for 400 pixels and others of 150 and 50, the first gets 200; if the others alone exceed the
// room, it keeps its width.
void FitFirstColumn(QTreeView* list)
{
    const QHeaderView* header = list->header();
    int others = 0;
    for (int c = 1; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            others += header->sectionSize(c);
    const int first = ColumnRoom(list) - others;
    if (first >= 0)
        list->setColumnWidth(0, first);
}

void SetColumn(QTreeWidget* list, int column, const QString& caption, double widthTw, Qt::Alignment align,
               const QString& headerIcon)
{
    // The count only grows, so setting a lower column later doesn't cut off higher ones.
    if (list->columnCount() <= column)
        list->setColumnCount(column + 1);
    QTreeWidgetItem* header = list->headerItem();
    header->setText(column, caption);
    header->setTextAlignment(column, align | Qt::AlignVCenter);
    if (!headerIcon.isEmpty())
        header->setIcon(column, Icon(headerIcon));
    // A width of zero or less hides the column; a later call with a positive width shows it again.
    if (widthTw <= 0) {
        list->setColumnHidden(column, true);
    } else {
        list->setColumnHidden(column, false);
        list->setColumnWidth(column, TwipsToPixels(widthTw));
    }
}

double CaptionRoomTw(const QTreeWidget* list, int column)
{
    const QHeaderView* header = list->header();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QString caption = list->headerItem()->text(column);
    return PixelsToTwips(header->fontMetrics().horizontalAdvance(caption) + 2 * margin + 2);
}

void SetGridLines(QTreeWidget* list, bool on)
{
    // A list never given the flag reads as off.
    if (list->property(kGridProperty).toBool() == on)
        return;
    list->setProperty(kGridProperty, on);
    // Changing a dynamic property doesn't repaint the rows by itself.
    list->viewport()->update();
}

bool HasGridLines(const QTreeWidget* list)
{
    return list->property(kGridProperty).toBool();
}

// 0 stands for no list or no current row.
qint32 CurrentRowNumber(const QTreeWidget* list)
{
    const QTreeWidgetItem* row = list ? list->currentItem() : nullptr;
    return row ? KeyNumber(RowKey(row)) : 0;
}

// Handlers of the box don't run, so the caller refreshes what depends on the choice. Text not
// found leaves the selection alone.
bool SelectComboText(QComboBox* box, const QString& text)
{
    const int i = box->findText(text, Qt::MatchExactly);
    if (i < 0)
        return false;
    const QSignalBlocker block(box);
    box->setCurrentIndex(i);
    return true;
}

void SelectComboTextOr(QComboBox* box, const QString& text, const QString& fallback)
{
    const QSignalBlocker block(box);
    int i = box->findText(text, Qt::MatchExactly);
    if (i < 0)
        i = box->findText(fallback, Qt::MatchExactly);
    // If neither text is found, the index is -1 and the box ends up with nothing selected.
    box->setCurrentIndex(i);
}

QWidget* OwnerWindow()
{
    return Windows::Find(QStringLiteral("frmMain"));
}

} // namespace dl::ui
