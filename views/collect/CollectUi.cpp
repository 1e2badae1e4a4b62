#include "CollectUi.h"

#include "Icons.h"
#include "ListRows.h"
#include "Twips.h"
#include "VelButton.h"
#include "ViewRegistry.h"
#include "Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace dl::collect {
namespace {

constexpr const char* kGridProp = "dlGridLines";

// Draws the grid lines of a list that asks for them.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        const QWidget* list = option.widget;
        if (!list || !list->property(kGridProp).toBool())
            return;
        p->save();
        p->setPen(QColor(192, 192, 192));
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        p->drawLine(option.rect.topRight(), option.rect.bottomRight());
        p->restore();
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

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QTreeWidget* MakeReportList(QWidget* parent, const QString& name)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSortingEnabled(false);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    list->setItemDelegate(new GridDelegate(list));
    return list;
}

void SetColumn(QTreeWidget* list, int column, const QString& caption, double widthTw, Qt::Alignment align,
               const QString& headerIcon)
{
    QTreeWidgetItem* h = list->headerItem();
    h->setText(column, caption);
    if (!headerIcon.isEmpty())
        h->setIcon(column, Icon(headerIcon));
    h->setTextAlignment(column, align | Qt::AlignVCenter);
    list->setColumnWidth(column, TwipsToPixels(widthTw));
    list->setColumnHidden(column, widthTw <= 0);
}

void SetGridLines(QTreeWidget* list, bool on)
{
    list->setProperty(kGridProp, on);
    list->viewport()->update();
}

bool HasGridLines(const QTreeWidget* list)
{
    return list->property(kGridProp).toBool();
}

qint32 CurrentRowNumber(const QTreeWidget* list)
{
    const QTreeWidgetItem* row = list->currentItem();
    return row ? KeyNumber(RowKey(row)) : 0;
}

bool SelectRowByNumber(QTreeWidget* list, qint32 n)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (KeyNumber(RowKey(row)) == n) {
            SetCurrentRowQuietly(list, row);
            list->scrollToItem(row);
            return true;
        }
    }
    return false;
}

VelButton* MakeButton(QWidget* parent, const QString& name, const QString& text, std::function<void()> fn)
{
    auto* b = new VelButton(parent);
    b->setObjectName(name);
    b->SetText(text);
    QObject::connect(b, &VelButton::Click, b, [fn = std::move(fn)](short) { fn(); });
    return b;
}

void FillFilterBox(QComboBox* box, const QStringList& names)
{
    const QSignalBlocker block(box);
    box->clear();
    box->addItem(kAll);
    box->addItems(names);
    box->addItem(kNoCat);
    box->addItem(kEditCat);
}

void SelectBoxText(QComboBox* box, const QString& text, const QString& fallback)
{
    const QSignalBlocker block(box);
    int i = box->findText(text, Qt::MatchExactly);
    if (i < 0)
        i = box->findText(fallback, Qt::MatchExactly);
    box->setCurrentIndex(i);
}

bool AltAlone(const QKeyEvent* e)
{
    return (e->modifiers() & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier)) ==
           Qt::AltModifier;
}

void ShowReviewLaterView()
{
    RunCommand(QStringLiteral("mnuView_Review"));
}

QWidget* OwnerWindow()
{
    if (QWidget* main = Windows::Find(QStringLiteral("frmMain")))
        return main;
    return nullptr;
}

} // namespace dl::collect
