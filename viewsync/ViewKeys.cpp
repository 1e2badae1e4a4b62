/*
 * Catches key presses for the whole application and turns those a view has claimed into commands.
 * Views hand in a key map and windows a route to their front view; both are kept in one filter,
 * made at the first registration and installed on the application. For each key the filter climbs
 * from the receiving widget to the nearest view with a map, or to the window and its route, and
 * asks that map for a command.
 */
#include "ViewKeys.h"

#include "ViewRegistry.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace dl {
namespace {

class ViewKeysFilter : public QObject {
public:
    explicit ViewKeysFilter(QObject* parent) : QObject(parent) {}

    void setKeys(QWidget* view, ViewKeyMap keys)
    {
        // Must come before the insert: forgetWith takes a widget already in either table as one
        // whose destruction is being watched.
        forgetWith(view);
        keys_.insert(view, std::move(keys));
    }

    void setRoute(QWidget* window, std::function<QWidget*()> front)
    {
        forgetWith(window);
        routes_.insert(window, std::move(front));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        const KeyCommand command = commandFor(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
        if (!command)
            return QObject::eventFilter(watched, event);
        // Qt offers a key as ShortcutOverride before it sends the key press. Accepting here
        // without running the command makes it run once, at the press that follows.
        if (type == QEvent::ShortcutOverride) {
            // No shortcut takes the key: it comes as a key press.
            event->accept();
            return true;
        }
        // Taken: no control sees the key, and it does not travel up to be
        // asked about again.
        command();
        return true;
    }

private:
    // The command of the key in the view it is pressed in, or none.
    KeyCommand commandFor(QWidget* receiver, const QKeyEvent& key) const
    {
        for (QWidget* w = receiver; w; w = w->parentWidget()) {
            const auto keys = keys_.constFind(w);
            // The nearest view decides alone: if its map does not know the key, neither an outer
            // view nor the window's route is asked.
            if (keys != keys_.constEnd())
                return keys.value() ? keys.value()(key) : KeyCommand();
            // The climb ends at the window even when it has a parent, so a key in a dialog never
            // reaches the view that owns the dialog.
            if (w->isWindow()) {
                const auto route = routes_.constFind(w);
                if (route == routes_.constEnd())
                    return {};
                QWidget* front = route.value() ? route.value()() : nullptr;
                // A null front view is simply not found, as null is never registered.
                const auto frontKeys = keys_.constFind(front);
                return frontKeys != keys_.constEnd() && frontKeys.value() ? frontKeys.value()(key) : KeyCommand();
            }
        }
        return {};
    }

    void forgetWith(QWidget* widget)
    {
        if (keys_.contains(widget) || routes_.contains(widget))
            return;
        // One connection serves both tables. The entries must go with the widget, or a later
        // widget at the same address would inherit them. The pointer is used only as a key here,
        // never followed.
        connect(widget, &QObject::destroyed, this, [this, widget] {
            keys_.remove(widget);
            routes_.remove(widget);
        });
    }

    QHash<const QWidget*, ViewKeyMap> keys_;
    QHash<const QWidget*, std::function<QWidget*()>> routes_;
};

ViewKeysFilter* filter()
{
    // The application owns the filter, so the QPointer turns null when it goes, and a later
    // application gets a new one.
    static QPointer<ViewKeysFilter> f;
    if (!f && qApp) {
        f = new ViewKeysFilter(qApp);
        qApp->installEventFilter(f);
    }
    return f;
}

// Alt held without Shift, Ctrl or Meta.
bool altAlone(const QKeyEvent& key)
{
    // Other flags, such as the keypad one that arrow keys may carry, are masked out and do not
    // spoil the match.
    constexpr Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return (key.modifiers() & held) == Qt::AltModifier;
}

} // namespace

void RegisterViewKeys(QWidget* view, ViewKeyMap keys)
{
    if (ViewKeysFilter* f = view ? filter() : nullptr)
        f->setKeys(view, std::move(keys));
}

void RouteKeysToFrontView(QWidget* window, std::function<QWidget*()> front)
{
    if (ViewKeysFilter* f = window ? filter() : nullptr)
        f->setRoute(window, std::move(front));
}

ViewKeyMap ViewKeys(std::vector<AltKey> altKeys)
{
    return [altKeys = std::move(altKeys)](const QKeyEvent& key) -> KeyCommand {
        // Tested before the Alt check, so F10 counts with any modifiers.
        if (key.key() == Qt::Key_F10)
            return [] { RunCommand(QStringLiteral("mnuView_Review")); };
        if (!altAlone(key))
            return {};
        // The first entry for a key wins; one with an empty command leaves the key to the
        // controls.
        for (const AltKey& k : altKeys)
            if (k.first == key.key())
                return k.second;
        return {};
    };
}

} // namespace dl
