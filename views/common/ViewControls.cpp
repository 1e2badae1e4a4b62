#include "ViewControls.h"

#include "VelRegistry.h"
#include "ViewRegistry.h"

#include <QMetaMethod>
#include <QSignalBlocker>
#include <QVariant>

namespace dl::ui {
namespace {

// Carries a control's Click to a function.
class ClickRelay : public QObject {
    Q_OBJECT
public:
    ClickRelay(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
public slots:
    void fire() { fn_(); }
private:
    std::function<void()> fn_;
};

// Drops each marker and keeps the character after it: "&Save" gives "Save" and "R&&D" gives "R&D".
// An ampersand at the very end has nothing to mark and stays.
QString withoutMnemonic(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace

StandInButton::StandInButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &StandInButton::Click);
}

// text_ keeps the caption as given, so Text() returns its markers too. The shown caption has each
// remaining ampersand doubled, since Qt would take a single one for a shortcut: "R&&D" becomes
// "R&D" and goes to Qt as "R&&D".
void StandInButton::SetText(const QString& text)
{
    text_ = text;
    // The window handles the Alt keys itself; the caption only shows them.
    setText(withoutMnemonic(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

StandInCheckButton::StandInCheckButton(QWidget* parent) : QCheckBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QCheckBox::clicked, this, &StandInCheckButton::Click);
    connect(this, &QCheckBox::toggled, this, &StandInCheckButton::Change);
}

void StandInCheckButton::SetValue(bool v)
{
    // Setting the value it already has raises no event.
    if (v == isChecked())
        return;
    emit Change();
    // Change is emitted by hand here; unblocked, setChecked would raise it again through toggled.
    const QSignalBlocker block(this);
    setChecked(v);
}

QWidget* CreateControl(const QString& className, QWidget* parent, const QString& objectName)
{
    QWidget* w = vel::ControlRegistry::instance().create(className, parent);
    if (!w) {
        if (className == QLatin1String(kVelCheckButton))
            w = new StandInCheckButton(parent);
        else if (className == QLatin1String(kVelButton))
            w = new StandInButton(parent);
        else
            w = new QWidget(parent);
    }
    w->setObjectName(objectName);
    w->setProperty("Enabled", true);
    return w;
}

QWidget* MakeControl(const QString& className, QWidget* parent, const QString& objectName, const QString& text)
{
    QWidget* w = CreateControl(className, parent, objectName);
    w->setProperty("Text", text);
    return w;
}

void SetControlText(QWidget* control, const QString& text)
{
    control->setProperty("Text", text);
}

QString ControlText(const QWidget* control)
{
    return control->property("Text").toString();
}

bool ControlValue(const QWidget* control)
{
    return control->property("Value").toBool();
}

void SetControlValue(QWidget* control, bool value)
{
    control->setProperty("Value", value);
}

// The blocker silences every signal of the control until the function returns, so Change handlers
// don't run and the caller must refresh whatever depends on the value.
void SetControlValueQuietly(QWidget* control, bool value)
{
    const QSignalBlocker block(control);
    control->setProperty("Value", value);
}

void SetControlEnabled(QWidget* control, bool enabled)
{
    control->setProperty("Enabled", enabled);
}

bool ControlEnabled(const QWidget* control)
{
    return control->property("Enabled").toBool();
}

void SetControlToolTip(QWidget* control, const QString& title, const QString& body)
{
    control->setProperty("ToolTipTitleText", title);
    control->setProperty("ToolTipBodyText", body);
}

void OnControlClick(QWidget* control, std::function<void()> fn)
{
    const QMetaObject* mo = control->metaObject();
    // The lookup needs the exact normalized signature, so both forms of the event are tried by
    // name.
    int signal = mo->indexOfSignal("Click()");
    if (signal < 0)
        signal = mo->indexOfSignal("Click(short)");
    if (signal < 0)
        return;
    // The control owns the relay, so fn lives as long as the control and whatever it captures must
    // too. Each call adds a relay: registering twice runs both functions.
    auto* relay = new ClickRelay(control, std::move(fn));
    const int slot = relay->metaObject()->indexOfSlot("fire()");
    // fire() takes no arguments; Qt allows a slot with fewer than its signal, so the index of
    // Click(short) is simply dropped.
    QObject::connect(control, mo->method(signal), relay, relay->metaObject()->method(slot));
}

int Calendar::Year() const { return w->property("Year").toInt(); }
int Calendar::Month() const { return w->property("Month").toInt(); }
int Calendar::SelDate() const { return w->property("SelDate").toInt(); }
// Passed as a 16-bit value, which holds the whole calendar range up to kCalendarLastYear.
void Calendar::SetYear(int y) const { w->setProperty("Year", QVariant::fromValue<qint16>(static_cast<qint16>(y))); }
void Calendar::SetMonth(int m) const { w->setProperty("Month", m); }
void Calendar::SetSelDate(int d) const { w->setProperty("SelDate", d); }

void Calendar::ClearSchedule() const
{
    QMetaObject::invokeMethod(w, "ClearSchedule");
}

int Calendar::GetDateScheduleNum(int y, int m, int d) const
{
    // Stays 0 if the call can't be made, so a widget without the method reports no entries. The
    // argument types are part of the lookup, hence the casts.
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

bool Calendar::RemoveSchedule(int y, int m, int d, int index) const
{
    // As with AddSchedule, false also covers a call that never reached the control.
    bool ok = false;
    QMetaObject::invokeMethod(w, "RemoveSchedule", Q_RETURN_ARG(bool, ok), Q_ARG(qint16, static_cast<qint16>(y)),
                              Q_ARG(uchar, static_cast<uchar>(m)), Q_ARG(uchar, static_cast<uchar>(d)),
                              Q_ARG(qint32, index));
    return ok;
}

} // namespace dl::ui

#include "ViewControls.moc"
