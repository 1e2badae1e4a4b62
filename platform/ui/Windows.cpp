#include "Windows.h"

#include "ErrorClaim.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace dl {
namespace {

struct State {
    std::vector<QPointer<QWidget>> loaded;
    // Modal windows loaded only while they are shown: their caller owns them
    // (often on its stack), so unloading closes them but never deletes them.
    std::vector<QPointer<QWidget>> borrowed;
    std::vector<QPointer<QDialog>> modal;  // innermost last
    std::deque<Windows::ModalAnswer> answers;
    QStringList history;
    int unanswered = 0;
    bool guard = false;
    Windows::UnansweredReport report;
    QObject* watch = nullptr;  // on the application while a report is installed
};

State& state()
{
    static State s;
    return s;
}

// Drops entries whose window has gone.
void prune()
{
    auto& l = state().loaded;
    std::erase_if(l, [](const QPointer<QWidget>& p) { return p.isNull(); });
}

void forget(QWidget* window)
{
    const auto gone = [window](const QPointer<QWidget>& p) { return p.isNull() || p.data() == window; };
    std::erase_if(state().loaded, gone);
    std::erase_if(state().borrowed, gone);
}

// Whether one of the pointers points at the window.
template <class Pointers>
bool holds(const Pointers& pointers, const QWidget* window)
{
    return std::any_of(pointers.begin(), pointers.end(), [window](const auto& p) { return p.data() == window; });
}

bool isBorrowed(const QWidget* window)
{
    return holds(state().borrowed, window);
}

// Unloading a window destroys it: this is the one place where the program's
// windows end (a view's or editing window's destructor is its unload handler).
// A modal window that only took a place while shown is closed instead; its
// owner ends it.
void destroy(QWidget* window)
{
    const bool borrowed = isBorrowed(window);
    forget(window);
    if (borrowed) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
        return;
    }
    window->hide();
    delete window;
}

QString nameOf(const QWidget& w)
{
    return w.objectName().isEmpty() ? w.windowTitle() : w.objectName();
}

// Closes a window the seam answers for (a dialog with Cancel), so its loop
// ends and the code that opened it goes on.
void closeNow(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

// A window that nothing in the test answers: counted and reported. The
// guard is a test's answer of its own (Cancel to whatever opens).
void reportUnanswered(QWidget* window, const QString& what)
{
    ++state().unanswered;
    if (state().report && !state().guard)
        state().report(window, what);
}

// Whether the window is in its modal loop already: shown through ShowModal,
// or met by the watch and not finished yet (showing itself again, as a
// window that changes its frame does, is no new window).
bool inItsLoop(const QWidget* window)
{
    return holds(state().modal, window);
}

// A modal window the program shows without ShowModal (a platform dialog)
// takes the next queued answer as ShowModal's windows do; a message box
// never does. Without an answer it is reported at once and closed as soon
// as its loop runs.
void answerOther(QWidget* window)
{
    State& s = state();
    s.history << nameOf(*window);
    QPointer<QWidget> guarded(window);
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog) {
        s.modal.emplace_back(dialog);
        QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
            std::erase_if(state().modal, [dialog](const QPointer<QDialog>& p) { return p.isNull() || p.data() == dialog; });
        }, Qt::SingleShotConnection);
    }
    if (dialog && !qobject_cast<QMessageBox*>(window) && !s.answers.empty()) {
        Windows::ModalAnswer answer = std::move(s.answers.front());
        s.answers.pop_front();
        QTimer::singleShot(0, window, [guarded, answer = std::move(answer)] {
            answer(qobject_cast<QDialog*>(guarded.data()));
            if (guarded && guarded->isVisible()) {
                ++state().unanswered;
                closeNow(guarded);
            }
        });
        return;
    }
    reportUnanswered(window, QStringLiteral("no answer was queued for it; closed with Cancel"));
    QTimer::singleShot(0, window, [guarded] {
        if (guarded && guarded->isVisible())
            closeNow(guarded);
    });
}

// A menu shown by a loop of its own waits for a choice. Whatever the events
// queued before it do runs first (a test's answer); a menu still open after
// them, inside a loop begun after it showed, is waiting for a person.
void watchMenu(QMenu* menu)
{
    QThread* thread = QThread::currentThread();
    const int level = thread->loopLevel();
    QPointer<QMenu> guarded(menu);
    QTimer::singleShot(0, menu, [guarded, thread, level] {
        if (guarded && guarded->isVisible() && thread->loopLevel() > level) {
            ++state().unanswered;
            if (state().report)
                state().report(guarded, QStringLiteral("a menu waiting in a loop of its own; closed"));
            guarded->close();
        }
    });
}

// Sees every window shown while a report is installed.
class ModalWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (auto* menu = qobject_cast<QMenu*>(w))
                watchMenu(menu);
            else if (w->isWindow() && w->isModal() && !inItsLoop(w))
                answerOther(w);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void Windows::LoadOwned(QWidget* window)
{
    Load(window);
}

void Windows::Load(QWidget* window)
{
    if (!window || IsLoaded(window))
        return;
    state().loaded.emplace_back(window);
}

bool Windows::Unload(QWidget* window)
{
    if (!window || !IsLoaded(window))
        return false;
    destroy(window);
    return true;
}

void Windows::UnloadFrom(int keep)
{
    // The last loaded first; a window's unload may unload others as well.
    while (Count() > std::max(keep, 0)) {
        destroy(At(Count() - 1));
    }
}

void Windows::UnloadAll()
{
    UnloadFrom(0);
}

bool Windows::IsLoaded(const QWidget* window)
{
    for (const auto& p : state().loaded)
        if (p.data() == window && window)
            return true;
    return false;
}

int Windows::Count()
{
    prune();
    return static_cast<int>(state().loaded.size());
}

QList<QWidget*> Windows::Loaded()
{
    prune();
    QList<QWidget*> out;
    for (const auto& p : state().loaded)
        out << p.data();
    return out;
}

QWidget* Windows::At(int index)
{
    prune();
    if (index < 0 || index >= static_cast<int>(state().loaded.size()))
        return nullptr;
    return state().loaded[static_cast<std::size_t>(index)].data();
}

QWidget* Windows::Find(const QString& objectName)
{
    prune();
    for (const auto& p : state().loaded)
        if (p && p->objectName() == objectName)
            return p.data();
    return nullptr;
}

int Windows::ShowModal(QDialog& dialog)
{
    State& s = state();
    const bool wasLoaded = IsLoaded(&dialog);
    Load(&dialog);
    if (!wasLoaded)
        s.borrowed.emplace_back(&dialog);
    s.history << nameOf(dialog);
    QPointer<QDialog> guarded(&dialog);

    if (s.answers.empty() && (s.guard || s.report)) {
        reportUnanswered(&dialog, QStringLiteral("no answer was queued for it; rejected without being shown"));
        if (guarded && !wasLoaded)
            forget(guarded.data());
        return QDialog::Rejected;
    }
    if (!s.answers.empty()) {
        ModalAnswer answer = std::move(s.answers.front());
        s.answers.pop_front();
        // Runs inside exec(), once the window is shown and modal.
        QTimer::singleShot(0, &dialog, [guarded, answer = std::move(answer)] {
            answer(guarded.data());
            if (guarded && guarded->isVisible()) {
                ++state().unanswered;
                guarded->reject();
            }
        });
    }
    s.modal.emplace_back(&dialog);
    // A window shown modal is the user's: what it fails at, it says.
    const AskedByUser asked;
    const int result = dialog.exec();
    std::erase_if(s.modal, [&](const QPointer<QDialog>& p) { return p.isNull() || p.data() == guarded.data(); });
    if (guarded && !wasLoaded)
        forget(guarded.data());
    return result;
}

void Windows::ShowModeless(QWidget* window)
{
    if (!window)
        return;
    Load(window);
    window->show();
    window->raise();
}

QDialog* Windows::Front()
{
    auto& m = state().modal;
    std::erase_if(m, [](const QPointer<QDialog>& p) { return p.isNull(); });
    return m.empty() ? nullptr : m.back().data();
}

void Windows::OnNextModal(ModalAnswer answer)
{
    state().answers.push_back(std::move(answer));
}

int Windows::PendingModalAnswers()
{
    return static_cast<int>(state().answers.size());
}

void Windows::ClearModalAnswers()
{
    state().answers.clear();
}

void Windows::SetModalGuard(bool on)
{
    state().guard = on;
}

int Windows::UnansweredModals()
{
    return state().unanswered;
}

QStringList Windows::ModalHistory()
{
    return state().history;
}

void Windows::ResetModalRecord()
{
    state().history.clear();
    state().unanswered = 0;
}

Windows::UnansweredReport Windows::SetUnansweredReport(UnansweredReport report)
{
    State& s = state();
    UnansweredReport previous = std::exchange(s.report, std::move(report));
    if (s.report && !s.watch && QCoreApplication::instance()) {
        s.watch = new ModalWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(s.watch);
    } else if (!s.report && s.watch) {
        delete s.watch;
        s.watch = nullptr;
    }
    return previous;
}

} // namespace dl
