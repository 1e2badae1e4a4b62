#include "ContactControls.h"

#include "Twips.h"
#include "VelRegistry.h"

#include <QMetaMethod>
#include <QPainter>
#include <QTreeWidget>
#include <QSignalBlocker>
#include <QVariant>

namespace dl::contacts {
namespace {

// Gives a plain function a slot with a meta-object entry, which a connection by QMetaMethod needs.
// The control owns the relay, so the function is kept as long as the control lives.
class ClickRelay : public QObject {
    Q_OBJECT
public:
    ClickRelay(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
public slots:
    void fire() { fn_(); }
private:
    std::function<void()> fn_;
};

} // namespace

StandInButton::StandInButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &StandInButton::Click);
}

void StandInButton::SetText(const QString& text)
{
    text_ = text;
    QString shown = text;
    // text_ keeps the ampersands; in the button's own text Qt would read one as a shortcut mark.
    // "&Save" shows as "Save".
    shown.remove(QLatin1Char('&'));
    setText(shown);
}

StandInCheckButton::StandInCheckButton(QWidget* parent) : QCheckBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QCheckBox::clicked, this, &StandInCheckButton::Click);
}

void StandInCheckButton::SetValue(bool v)
{
    const QSignalBlocker block(this);
    setChecked(v);
}

QWidget* MakeControl(const QString& className, QWidget* parent, const QString& objectName, const QString& text)
{
    QWidget* w = vel::ControlRegistry::instance().create(className, parent);
    if (!w) {
        if (className == QLatin1String(kVelCheckButton))
            w = new StandInCheckButton(parent);
        else
            w = new StandInButton(parent);
    }
    w->setObjectName(objectName);
    w->setProperty("Text", text);
    w->setProperty("Enabled", true);
    return w;
}

void SetControlEnabled(QWidget* control, bool enabled)
{
    control->setProperty("Enabled", enabled);
}

bool ControlEnabled(const QWidget* control)
{
    return control->property("Enabled").toBool();
}

bool ControlValue(const QWidget* control)
{
    return control->property("Value").toBool();
}

void SetControlValue(QWidget* control, bool value)
{
    const QSignalBlocker block(control);
    control->setProperty("Value", value);
}

void OnClick(QWidget* control, std::function<void()> fn)
{
    const QMetaObject* mo = control->metaObject();
    int signal = mo->indexOfSignal("Click()");
    if (signal < 0)
        signal = mo->indexOfSignal("Click(short)");
    if (signal < 0)
        return;
    auto* relay = new ClickRelay(control, std::move(fn));
    // fire() takes no arguments, so it fits both signal forms. A second OnClick on the same
    // control adds another relay, and both functions run.
    const int slot = relay->metaObject()->indexOfSlot("fire()");
    QObject::connect(control, mo->method(signal), relay, relay->metaObject()->method(slot));
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // The delegate's parent must be the list, since the switch is read from there.
    const auto* view = qobject_cast<const QTreeWidget*>(parent());
    if (!view || !view->property("GridLines").toBool())
        return;
    painter->save();
    painter->setPen(QColor(192, 192, 192));
    // Bottom and right edges are enough: the cells above and to the left draw the other two.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}

void SetGridLines(QTreeWidget* list, bool on)
{
    list->setProperty("GridLines", on);
    // Setting the property repaints nothing by itself.
    list->viewport()->update();
}

bool PlaceTw(QWidget* w, double left, double top, double width, double height)
{
    if (width < 0 || height < 0)
        return false;
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    return true;
}

// Widgets hold whole pixels, so a value read back may differ slightly from the twips placed.
double LeftTw(const QWidget* w) { return PixelsToTwips(w->x()); }
double TopTw(const QWidget* w) { return PixelsToTwips(w->y()); }
double WidthTw(const QWidget* w) { return PixelsToTwips(w->width()); }
double HeightTw(const QWidget* w) { return PixelsToTwips(w->height()); }

} // namespace dl::contacts

#include "ContactControls.moc"
