/*
 * Creates controls by class name and drives them without knowing their C++ types. Values pass
 * through Qt properties, while calls and clicks are looked up in the meta-object by name and
 * signature. The compiler checks none of these strings or argument types, so they have to match
 * what the control declares.
 */
#include "HomeControls.h"

#include "VelRegistry.h"

#include <QMetaMethod>
#include <QWidget>

namespace dl::home {
namespace {

// Carries a control's Click to a function.
class ClickRelay : public QObject {
    Q_OBJECT
public:
    // The control is the relay's parent, so the relay and the function it holds live exactly as
    // long as the control can send clicks.
    ClickRelay(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
public slots:
    void fire() { fn_(); }
private:
    std::function<void()> fn_;
};

} // namespace

QWidget* CreateControl(const QString& className, QWidget* parent, const QString& objectName)
{
    QWidget* w = vel::ControlRegistry::instance().create(className, parent);
    // When the registry returns null a plain QWidget takes its place, so callers can lay it out
    // and name it like the real control.
    if (!w)
        w = new QWidget(parent);
    w->setObjectName(objectName);
    return w;
}

void SetText(QWidget* control, const QString& text)
{
    control->setProperty("Text", text);
}

QString Text(const QWidget* control)
{
    return control->property("Text").toString();
}

void OnClick(QWidget* control, std::function<void()> fn)
{
    const QMetaObject* mo = control->metaObject();
    // The form without an argument is tried first, then the one with an index. fire() takes no
    // arguments, so Qt drops the index and both forms fit. With neither signal nothing is
    // connected and fn never runs.
    int signal = mo->indexOfSignal("Click()");
    if (signal < 0)
        signal = mo->indexOfSignal("Click(short)");
    if (signal < 0)
        return;
    auto* relay = new ClickRelay(control, std::move(fn));
    const int slot = relay->metaObject()->indexOfSlot("fire()");
    QObject::connect(control, mo->method(signal), relay, relay->metaObject()->method(slot));
}

int Calendar::Year() const { return w->property("Year").toInt(); }
int Calendar::Month() const { return w->property("Month").toInt(); }
int Calendar::SelDate() const { return w->property("SelDate").toInt(); }
void Calendar::SetYear(int y) const { w->setProperty("Year", QVariant::fromValue<qint16>(static_cast<qint16>(y))); }
void Calendar::SetMonth(int m) const { w->setProperty("Month", m); }
void Calendar::SetSelDate(int d) const { w->setProperty("SelDate", d); }

void Calendar::ClearSchedule() const
{
    QMetaObject::invokeMethod(w, "ClearSchedule");
}

int Calendar::GetDateScheduleNum(int y, int m, int d) const
{
    // Stays 0 if the call cannot be made, which reads the same as a day without entries. The
    // argument types have to be exactly qint16, uchar and uchar for the lookup to succeed.
    qint32 n = 0;
    QMetaObject::invokeMethod(w, "GetDateScheduleNum", Q_RETURN_ARG(qint32, n), Q_ARG(qint16, static_cast<qint16>(y)),
                              Q_ARG(uchar, static_cast<uchar>(m)), Q_ARG(uchar, static_cast<uchar>(d)));
    return n;
}

bool Calendar::AddSchedule(int y, int m, int d, int index, const QString& text) const
{
    bool ok = false;
    QMetaObject::invokeMethod(w, "AddSchedule", Q_RETURN_ARG(bool, ok), Q_ARG(qint16, static_cast<qint16>(y)),
                              Q_ARG(uchar, static_cast<uchar>(m)), Q_ARG(uchar, static_cast<uchar>(d)),
                              Q_ARG(qint32, index), Q_ARG(QString, text));
    return ok;
}

} // namespace dl::home

#include "HomeControls.moc"
