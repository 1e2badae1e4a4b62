#include "ViewCommon.h"

#include "Icons.h"
#include "OpenRequest.h"
#include "ProjectsEdit.h"
#include "ListRows.h"
#include "SharedState.h"
#include "Twips.h"
#include "ViewRegistry.h"

#include <QColorDialog>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace dl::projects {
namespace {

constexpr const char* kGridProperty = "dlGridLines";

// Draws the cell and, when the list asks for it, its grid lines.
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

ColorChooser& colorChooser()
{
    static ColorChooser chooser = [](const QColor& initial, QWidget* owner) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, owner);
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    return chooser;
}

} // namespace

QIcon ListIcon(const QString& key)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, Icon(key));
    return it.value();
}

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

void SetColumn(QTreeWidget* list, int column, const QString& caption, double widthTw, Qt::Alignment align,
               const QString& headerIcon)
{
    if (list->columnCount() <= column)
        list->setColumnCount(column + 1);
    QTreeWidgetItem* header = list->headerItem();
    header->setText(column, caption);
    header->setTextAlignment(column, align | Qt::AlignVCenter);
    if (!headerIcon.isEmpty())
        header->setIcon(column, Icon(headerIcon));
    if (widthTw <= 0) {
        list->setColumnHidden(column, true);
    } else {
        list->setColumnHidden(column, false);
        list->setColumnWidth(column, TwipsToPixels(widthTw));
    }
    list->setProperty(QStringLiteral("dlAlign%1").arg(column).toLatin1().constData(), static_cast<int>(align));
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

qint32 CurrentRowNumber(const QTreeWidget* list)
{
    const QTreeWidgetItem* row = list ? list->currentItem() : nullptr;
    return row ? KeyNumber(RowKey(row)) : 0;
}

bool SelectRowByNumber(QTreeWidget* list, qint32 n)
{
    const QString key = QStringLiteral("ID%1").arg(n);
    QTreeWidgetItem* row = FindRowByKey(list, key);
    if (!row)
        return false;
    SetCurrentRowQuietly(list, row);
    list->scrollToItem(row);
    return true;
}

bool AltAlone(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::AltModifier;
}

void ShowReviewLaterView()
{
    RunCommand(QStringLiteral("mnuView_Review"));
}

void ShowProjectViewTab()
{
    RunCommand(QStringLiteral("mnuView_Prj"));
}

ColorChooser SetColorChooser(ColorChooser chooser)
{
    ColorChooser previous = std::move(colorChooser());
    colorChooser() = std::move(chooser);
    return previous;
}

std::optional<QColor> ChooseColor(const QColor& initial, QWidget* owner)
{
    return colorChooser()(initial, owner);
}

bool ConfirmPrivateItemPassword(QWidget* /*owner*/)
{
    PassConfirmed = false;
    RunCommand(QStringLiteral("frmCFMPass_PrivateItem"));
    return PassConfirmed;
}

void OpenActionWindow(int popMode, qint32 actionId, qint32 projectId)
{
    ActionPopArgs args;
    args.PopMode = popMode;
    args.IngActionID = actionId;
    args.IngPrjID = projectId;
    ActionPop::Open(args);
}

void OpenProjectWindow(int popMode, qint32 projectId)
{
    ProjectPopArgs args;
    args.PopMode = popMode;
    args.IngPrjID = projectId;
    ProjectPop::Open(args);
}

void OpenProjectWindowFromAction(qint32 actionId)
{
    const ProjectPopArgs args = ProjectPop::ArgsFromAction(actionId);
    if (args.PopMode < 0)
        return;  // the action could not be read (already shown)
    ProjectPop::Open(args);
}

void OpenContactWindow(qint32 contactId)
{
    PopMode = 1;
    RunOpenRequest(QStringLiteral("frmContPop_Edit"),
                   {{QStringLiteral("PopMode"), 1}, {QStringLiteral("IngContID"), contactId}});
}

} // namespace dl::projects
