#include "JournalControls.h"

#include "Icons.h"
#include "Twips.h"
#include "VelRegistry.h"
#include "Windows.h"

#include <QApplication>
#include <QHeaderView>
#include <QMetaMethod>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace dl::journal {
namespace {

// SetGridLines writes this property on the list and the delegate reads it at each cell paint.
// Unset it reads as false, so a new list starts without lines.
constexpr const char* kGridProperty = "dlGridLines";

// Carries a control's Click to a function.
class ClickRelay : public QObject {
    Q_OBJECT
public:
    // The parent is the clicked control, so the relay dies with it; whatever fn captures must stay
    // valid for as long as the control can emit Click.
    ClickRelay(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
public slots:
    // Qt allows a slot to take fewer arguments than its signal, so this one serves both Click()
    // and Click(short).
    void fire() { fn_(); }
private:
    std::function<void()> fn_;
};

// Draws the cell and, when the list asks for it, its grid lines.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base painting comes first because the cell's background would otherwise cover the
        // lines.
        QStyledItemDelegate::paint(p, option, index);
        const QWidget* list = option.widget;
        if (list && list->property(kGridProperty).toBool()) {
            p->save();
            p->setPen(QColor(192, 192, 192));
            // Only the bottom and right edges are drawn; the neighbours above and to the left
            // supply the other two, so no line is doubled.
            p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            p->drawLine(option.rect.topRight(), option.rect.bottomRight());
            p->restore();
        }
    }
};

} // namespace

StandInButton::StandInButton(QWidget* parent) : QPushButton(parent)
{
    // A click must not pull the keyboard focus away from the field being edited.
    setFocusPolicy(Qt::NoFocus);
    // With auto-default on, Enter in a dialog could press this button.
    setAutoDefault(false);
    // Forwards clicked to Click, the name OnClick searches for.
    connect(this, &QPushButton::clicked, this, &StandInButton::Click);
}

QWidget* CreateControl(const QString& className, QWidget* parent, const QString& objectName)
{
    QWidget* w = vel::ControlRegistry::instance().create(className, parent);
    // For a class the registry cannot make, a button or a bare widget stands in, so the callers
    // below need no null check.
    if (!w)
        w = className == QLatin1String(kVelButton) ? new StandInButton(parent) : new QWidget(parent);
    w->setObjectName(objectName);
    w->setProperty("Enabled", true);
    return w;
}

void SetText(QWidget* control, const QString& text) { control->setProperty("Text", text); }
QString Text(const QWidget* control) { return control->property("Text").toString(); }
void SetEnabled(QWidget* control, bool enabled)
{
    control->setProperty("Enabled", enabled);
    control->setEnabled(enabled);
}

void SetToolTip(QWidget* control, const QString& title, const QString& body)
{
    control->setProperty("ToolTipTitleText", title);
    control->setProperty("ToolTipBodyText", body);
}

// Each call adds a relay of its own, so registering two functions on one control runs both.
void OnClick(QWidget* control, std::function<void()> fn)
{
    const QMetaObject* mo = control->metaObject();
    // The lookup compares exact normalized signatures, without spaces or parameter names.
    int signal = mo->indexOfSignal("Click()");
    if (signal < 0)
        signal = mo->indexOfSignal("Click(short)");
    // A control with neither signal drops fn silently; the caller gets no sign of it.
    if (signal < 0)
        return;
    auto* relay = new ClickRelay(control, std::move(fn));
    const int slot = relay->metaObject()->indexOfSlot("fire()");
    // The control's type is unknown at compile time, so signal and slot are joined as QMetaMethod
    // objects.
    QObject::connect(control, mo->method(signal), relay, relay->metaObject()->method(slot));
}

int Calendar::Year() const { return w->property("Year").toInt(); }
int Calendar::Month() const { return w->property("Month").toInt(); }
int Calendar::SelDate() const { return w->property("SelDate").toInt(); }
// The year is narrowed to 16 bits and must lie within -32768..32767.
void Calendar::SetYear(int y) const { w->setProperty("Year", QVariant::fromValue<qint16>(static_cast<qint16>(y))); }
void Calendar::SetMonth(int m) const { w->setProperty("Month", m); }
void Calendar::SetSelDate(int d) const { w->setProperty("SelDate", d); }

void Calendar::ClearSchedule() const
{
    QMetaObject::invokeMethod(w, "ClearSchedule");
}

int Calendar::GetDateScheduleNum(int y, int m, int d) const
{
    qint32 n = 0;
    // The call is matched by method name and argument types, so the casts must agree with the
    // control's signature; if nothing matches, n stays 0.
    QMetaObject::invokeMethod(w, "GetDateScheduleNum", Q_RETURN_ARG(qint32, n), Q_ARG(qint16, static_cast<qint16>(y)),
                              Q_ARG(uchar, static_cast<uchar>(m)), Q_ARG(uchar, static_cast<uchar>(d)));
    return n;
}

bool Calendar::AddSchedule(int y, int m, int d, int index, const QString& text) const
{
    // False covers both a refusal by the control and a call that found no such method.
    bool ok = false;
    QMetaObject::invokeMethod(w, "AddSchedule", Q_RETURN_ARG(bool, ok), Q_ARG(qint16, static_cast<qint16>(y)),
                              Q_ARG(uchar, static_cast<uchar>(m)), Q_ARG(uchar, static_cast<uchar>(d)),
                              Q_ARG(qint32, index), Q_ARG(QString, text));
    return ok;
}

bool Calendar::RemoveSchedule(int y, int m, int d, int index) const
{
    bool ok = false;
    QMetaObject::invokeMethod(w, "RemoveSchedule", Q_RETURN_ARG(bool, ok), Q_ARG(qint16, static_cast<qint16>(y)),
                              Q_ARG(uchar, static_cast<uchar>(m)), Q_ARG(uchar, static_cast<uchar>(d)),
                              Q_ARG(qint32, index));
    return ok;
}

bool PlaceTw(QWidget* w, double left, double top, double width, double height)
{
    // Negative sizes are refused with the widget left where it was; negative positions are
    // allowed.
    if (!w || width < 0 || height < 0)
        return false;
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    return true;
}

// Geometry is kept in whole pixels, so a value given to PlaceTw can come back slightly different.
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
    // A view does not take ownership of its delegate; the list as parent is what frees it.
    list->setItemDelegate(new GridDelegate(list));
    list->setIconSize(QSize(16, 16));
    // Stretching would override the width SetColumnTw gives the last column.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    return list;
}

void SetColumnTw(QTreeWidget* list, int column, const QString& caption, double widthTw, Qt::Alignment align,
                 const QString& headerIcon)
{
    // Columns may be set in any order: column 4 on a new list makes five columns at once.
    if (list->columnCount() <= column)
        list->setColumnCount(column + 1);
    QTreeWidgetItem* header = list->headerItem();
    header->setText(column, caption);
    header->setTextAlignment(column, align | Qt::AlignVCenter);
    if (!headerIcon.isEmpty())
        header->setIcon(column, Icon(headerIcon));
    // A hidden column keeps its index, so the columns after it do not shift.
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
    // Changing a dynamic property does not repaint the view, and cells are drawn on the viewport,
    // not on the list widget.
    list->viewport()->update();
}

bool HasGridLines(const QTreeWidget* list)
{
    return list->property(kGridProperty).toBool();
}

QWidget* OwnerWindow()
{
    return Windows::Find(QStringLiteral("frmMain"));
}

} // namespace dl::journal

#include "JournalControls.moc"
