#include "EditControls.h"

#include "VelRegistry.h"
#include "ViewControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace dl::edit {
namespace {

// The holder only places the button, which takes the focus in its place. A
// plain widget would say it has the focus too (through that proxy), and
// assistive technology would meet an unnamed filler around the named button:
// the holder neither takes nor claims the focus.
class EditButtonAccessible : public QAccessibleWidget {
public:
    explicit EditButtonAccessible(QWidget* holder) : QAccessibleWidget(holder, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        s.focused = false;
        return s;
    }
};

QAccessibleInterface* EditButtonInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(EditButton::staticMetaObject.className()))
        return nullptr;
    auto* holder = qobject_cast<EditButton*>(object);
    return holder ? new EditButtonAccessible(holder) : nullptr;
}

[[maybe_unused]] const bool editButtonInterfaceInstalled = [] {
    QAccessible::installFactory(&EditButtonInterface);
    return true;
}();

} // namespace

EditButton::EditButton(const QString& text, QWidget* parent) : QWidget(parent)
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    QWidget* vel = vel::ControlRegistry::instance().create(QString::fromLatin1(ui::kVelButton), this);
    if (vel) {
        const QMetaObject* mo = vel->metaObject();
        int sig = mo->indexOfSignal("Click(short)");
        if (sig < 0)
            sig = mo->indexOfSignal("Click()");
        if (sig >= 0) {
            const QMetaMethod relay = metaObject()->method(metaObject()->indexOfSignal("Click()"));
            connect(vel, mo->method(sig), this, relay);
            family_ = true;
            control_ = vel;
        } else {
            delete vel;  // not the control we know: use the stand-in
        }
    }
    if (!family_) {
        push_ = new QPushButton(this);
        push_->setAutoDefault(false);
        push_->setDefault(false);
        connect(push_, &QPushButton::clicked, this, &EditButton::Click);
        control_ = push_;
    }
    lay->addWidget(control_);
    setFocusProxy(control_);
    SetText(text);
}

QString EditButton::Text() const
{
    return family_ ? control_->property("Text").toString() : push_->text();
}

void EditButton::SetText(const QString& text)
{
    if (!family_) {
        push_->setText(text);
        return;
    }
    control_->setProperty("Text", text);
    // The family's button has no size of its own: a window places it. Give
    // it room for its caption (without the mnemonic mark) or an icon.
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    const QFontMetrics fm(control_->font());
    control_->setMinimumSize(std::max(26, fm.horizontalAdvance(shown) + 18), std::max(24, fm.height() + 10));
}

void EditButton::SetEnabled(bool on)
{
    if (family_)
        control_->setProperty("Enabled", on);
    setEnabled(on);
}

void EditButton::SetToolTips(const QString& title, const QString& body)
{
    tipTitle_ = title;
    tipBody_ = body;
    if (family_) {
        control_->setProperty("ToolTipTitleText", title);
        control_->setProperty("ToolTipBodyText", body);
    } else {
        setToolTip(body.isEmpty() ? title : title + "\n" + body);
    }
}

void EditButton::SetIcon(const QIcon& icon)
{
    if (family_)
        control_->setProperty("Icon", icon.pixmap(16, 16));
    else
        push_->setIcon(icon);
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void LinkLabel::SetLink(qint32 no, const QString& caption)
{
    tag_ = QString::number(no);
    setText(caption);
    setEnabled(true);
}

void LinkLabel::Clear(const QString& caption)
{
    tag_ = QStringLiteral("0");
    setText(caption);
    setEnabled(false);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QWidget* OwnerWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return QApplication::activeWindow();
}

} // namespace dl::edit
