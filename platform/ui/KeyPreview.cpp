#include "KeyPreview.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>

namespace dl {
namespace {

// One filter on the application sees every key press first and hands it to
// the innermost registered window that holds the receiver.
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(QObject* parent) : QObject(parent) {}

    void set(QWidget* window, KeyPreviewHandler handler)
    {
        if (!handler) {
            handlers_.remove(window);
            return;
        }
        if (!handlers_.contains(window))
            connect(window, &QObject::destroyed, this, [this, window] { handlers_.remove(window); });
        handlers_.insert(window, std::move(handler));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || handlers_.isEmpty() || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        // From the receiver up to its window: a view inside the main window
        // is asked before the main window.
        for (auto* w = static_cast<QWidget*>(watched); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            const auto it = handlers_.constFind(w);
            if (it == handlers_.constEnd())
                continue;
            const KeyPreviewHandler handler = it.value();  // a copy: the handler may unregister
            if (handler(static_cast<QKeyEvent*>(event)))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<QWidget*, KeyPreviewHandler> handlers_;
};

KeyPreviewFilter* filter()
{
    static KeyPreviewFilter* f = nullptr;
    if (!f) {
        f = new KeyPreviewFilter(qApp);
        qApp->installEventFilter(f);
        QObject::connect(qApp, &QObject::destroyed, [] { f = nullptr; });
    }
    return f;
}

} // namespace

void SetKeyPreview(QWidget* window, KeyPreviewHandler handler)
{
    if (!window || !qApp)
        return;
    filter()->set(window, std::move(handler));
}

} // namespace dl
