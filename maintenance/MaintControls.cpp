#include "MaintControls.h"

#include "VelRegistry.h"

#include <QMetaMethod>
#include <QSignalBlocker>
#include <QVariant>

namespace dl::maint {
namespace {

class ClickRelay : public QObject {
    Q_OBJECT
public:
    ClickRelay(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
public slots:
    void fire() { fn_(); }
private:
    std::function<void()> fn_;
};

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

QWidget* make(const char* className, QWidget* parent, const QString& objectName, const QString& text)
{
    QWidget* w = vel::ControlRegistry::instance().create(QString::fromLatin1(className), parent);
    if (!w) {
        if (QLatin1String(className) == QLatin1String(kVelCheckButton))
            w = new StandInCheckButton(parent);
        else
            w = new StandInButton(parent);
    }
    w->setObjectName(objectName);
    w->setProperty("Enabled", true);
    w->setProperty("Text", text);
    return w;
}

} // namespace

StandInButton::StandInButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &StandInButton::Click);
}

void StandInButton::SetText(const QString& text)
{
    text_ = text;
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
    if (v == isChecked())
        return;
    emit Change();
    const QSignalBlocker block(this);
    setChecked(v);
}

QWidget* MakeButton(QWidget* parent, const QString& objectName, const QString& text)
{
    return make(kVelButton, parent, objectName, text);
}

QWidget* MakeCheck(QWidget* parent, const QString& objectName, const QString& text)
{
    return make(kVelCheckButton, parent, objectName, text);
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

void SetControlEnabled(QWidget* control, bool enabled)
{
    control->setProperty("Enabled", enabled);
}

bool ControlEnabled(const QWidget* control)
{
    return control->property("Enabled").toBool();
}

void OnControlClick(QWidget* control, std::function<void()> fn)
{
    const QMetaObject* mo = control->metaObject();
    int signal = mo->indexOfSignal("Click()");
    if (signal < 0)
        signal = mo->indexOfSignal("Click(short)");
    if (signal < 0)
        return;
    auto* relay = new ClickRelay(control, std::move(fn));
    const int slot = relay->metaObject()->indexOfSlot("fire()");
    QObject::connect(control, mo->method(signal), relay, relay->metaObject()->method(slot));
}

} // namespace dl::maint

#include "MaintControls.moc"
