#include "WeekControls.h"

#include "Twips.h"
#include "Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace dl::week {
namespace {

constexpr const char* kGridProperty = "dlGridLines";

class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        const QWidget* list = option.widget;
        if (list && list->property(kGridProperty).toBool()) {
            p->save();
            p->setPen(QColor(192, 192, 192));
            p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            p->drawLine(option.rect.topRight(), option.rect.bottomRight());
            p->restore();
        }
    }
};

} // namespace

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

QTreeWidget* MakeReportList(QWidget* parent, const QString& name)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setItemDelegate(new GridDelegate(list));
    list->setIconSize(QSize(16, 16));
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    return list;
}

void SetColumnTw(QTreeWidget* list, int column, const QString& caption, double widthTw)
{
    if (list->columnCount() <= column)
        list->setColumnCount(column + 1);
    list->headerItem()->setText(column, caption);
    if (widthTw <= 0) {
        list->setColumnHidden(column, true);
    } else {
        list->setColumnHidden(column, false);
        list->setColumnWidth(column, TwipsToPixels(widthTw));
    }
}

void SetGridLines(QTreeWidget* list, bool on)
{
    if (list->property(kGridProperty).toBool() == on)
        return;
    list->setProperty(kGridProperty, on);
    list->viewport()->update();
}

bool HasGridLines(const QTreeWidget* list)
{
    return list->property(kGridProperty).toBool();
}

QString Tag(const QWidget* w)
{
    return w ? w->property("Tag").toString() : QString();
}

void SetTag(QWidget* w, const QString& tag)
{
    if (w)
        w->setProperty("Tag", tag);
}

bool SelectComboQuietly(QComboBox* box, const QString& text)
{
    const int i = box->findText(text, Qt::MatchExactly);
    if (i < 0)
        return false;
    const QSignalBlocker block(box);
    box->setCurrentIndex(i);
    return true;
}

QWidget* OwnerWindow()
{
    return Windows::Find(QStringLiteral("frmMain"));
}

} // namespace dl::week
