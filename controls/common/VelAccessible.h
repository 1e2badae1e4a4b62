#pragma once

// What assistive technology (a screen reader, an automated test driving the
// windows) sees of a control of the family: its role, its name, its state,
// the actions it offers and its text. Each control library registers the
// interface of its control when it is loaded.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace vel {

// The base of the family's interfaces. The name is the accessible name the
// window gave the control (a caption that is a glyph, or one of two alike,
// "◀" or "음력", needs the words of its place); else the caption as the
// control shows it (shortcut marks removed); else the text of the label
// whose buddy it is.
class VelAccessible : public QAccessibleWidget {
public:
    VelAccessible(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            const QString shown = caption();
            if (!shown.isEmpty())
                return shown;
        }
        return QAccessibleWidget::text(t);
    }

protected:
    // The caption as shown; empty for a control without one.
    virtual QString caption() const { return {}; }
};

// The caption without its shortcut marks: "확인 (&S)" shows "확인 (S)", "&&"
// shows "&".
inline QString ShownCaption(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

// Registers `Interface` for `Control` with Qt's accessibility when the
// library holding the control is loaded.
template <class Control, class Interface>
struct AccessibleRegistrar {
    AccessibleRegistrar() { QAccessible::installFactory(&make); }
    static QAccessibleInterface* make(const QString& className, QObject* object)
    {
        if (className != QLatin1String(Control::staticMetaObject.className()))
            return nullptr;
        auto* control = qobject_cast<Control*>(object);
        return control ? new Interface(control) : nullptr;
    }
};

// Where the family's controls tell assistive technology of a change. The
// platform drops every event while no assistive technology is active (and
// always under the offscreen platform); a listener set here, a test's,
// hears them whatever the platform.
using AccessibleEventListener = void (*)(QAccessibleEvent* event);
inline AccessibleEventListener& AccessibleListener()
{
    static AccessibleEventListener listener = nullptr;
    return listener;
}

// Whether anyone hears of changes (the cost of an event need not be paid
// otherwise).
inline bool AnyoneListening()
{
    return QAccessible::isActive() || AccessibleListener();
}

inline void TellAssistiveTechnology(QAccessibleEvent* event)
{
    if (AccessibleEventListener listener = AccessibleListener())
        listener(event);
    QAccessible::updateAccessibility(event);
}

// Tells assistive technology that the checked state of `control` changed.
inline void NotifyCheckedChanged(QWidget* control)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace vel
