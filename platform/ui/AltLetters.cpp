#include "AltLetters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace dl {
namespace {

class AltLetterGuard : public QObject {
public:
    explicit AltLetterGuard(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier) || key->text().isEmpty())
            return false;
        if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched))
            return false;
        // The same key without its text, delivered as the pressed key would
        // have been: to the receiver first, then up through its parents
        // while nobody takes it.
        QKeyEvent silent(QEvent::KeyPress, key->key(), mods, key->nativeScanCode(), key->nativeVirtualKey(),
                         key->nativeModifiers(), QString(), key->isAutoRepeat(), key->count(), key->device());
        silent.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(watched, &silent);
        // The textless copy went in its stead: the pressed key goes no further.
        key->accept();
        return true;
    }
};

} // namespace

void InstallAltLetterGuard()
{
    static QPointer<AltLetterGuard> guard;
    if (guard || !qApp)
        return;
    guard = new AltLetterGuard(qApp);
    qApp->installEventFilter(guard);
}

} // namespace dl
