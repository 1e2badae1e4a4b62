#include "ViewRegistry.h"

#include "SharedState.h"
#include "Windows.h"
#include "db/Database.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

namespace dl {
namespace {

struct FactoryEntry {
    int viewId = -1;
    ViewFactory create;
};

struct ListEntry {
    QPointer<QTreeWidget> widget;
    QPointer<QLabel> label;
};

struct Registry {
    QHash<QString, FactoryEntry> factories;
    QHash<QString, QHash<QString, std::function<void()>>> procs;
    QHash<QString, QHash<QString, ListEntry>> lists;
    QHash<QString, std::function<void()>> commands;
    QHash<QString, QStringList> waiting;  // form -> procedures waiting for it to be shown
    QHash<QString, std::function<void()>> loadFills;  // form -> its first fill, while it waits
    int fillsWait = 0;                                // live ViewFillsWait scopes
    bool idleFillQueued = false;
};

// The place of a view's first fill in its waiting procedures.
const QString& loadFillName()
{
    static const QString name = QStringLiteral("\x01FirstFill");
    return name;
}

Registry& reg()
{
    static Registry r;
    return r;
}

bool runProc(const QString& form, const QString& proc)
{
    if (proc == loadFillName()) {
        const std::function<void()> fill = reg().loadFills.take(form);
        if (fill)
            fill();
        return true;
    }
    const auto f = reg().procs.constFind(form);
    if (f == reg().procs.constEnd())
        return false;
    const auto p = f->constFind(proc);
    if (p == f->constEnd())
        return false;
    // A copy: the procedure may unregister its own window.
    const std::function<void()> fn = p.value();
    fn();
    return true;
}

// Runs a view's waiting procedures as it is shown, before it paints.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget* view, const QString& form) : QObject(view), form_(form) { view->installEventFilter(this); }
    const QString& form() const { return form_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            RunWaitingViewProcs(form_);
        return false;
    }

private:
    QString form_;
};

void watchShow(QWidget* view, const QString& form)
{
    for (const ShowWatcher* w : view->findChildren<ShowWatcher*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->form() == form)
            return;
    new ShowWatcher(view, form);  // owned by the view
}

// A page of a shown main window that another page covers.
QWidget* hiddenPage(const QString& form)
{
    QWidget* view = Windows::Find(form);
    if (!view || view->isVisible() || view->isWindow() || !view->window()->isVisible())
        return nullptr;
    return view;
}

} // namespace

void RegisterViewFactory(const QString& form, int viewId, ViewFactory create)
{
    reg().factories.insert(form, FactoryEntry{viewId, std::move(create)});
}

ViewFactory FindViewFactory(const QString& form)
{
    return reg().factories.value(form).create;
}

int ViewIdOf(const QString& form)
{
    const auto it = reg().factories.constFind(form);
    return it == reg().factories.constEnd() ? -1 : it->viewId;
}

const QStringList& ViewLoadOrder()
{
    static const QStringList order = {"frmAction", "frmProject", "frmCont",   "frmInbox", "frmSM",
                                      "frmMemo",   "frmJournal", "frmReview", "frmWeek",  "frmHome"};
    return order;
}

void RegisterViewProc(const QString& form, const QString& proc, std::function<void()> fn)
{
    reg().procs[form].insert(proc, std::move(fn));
}

bool CallViewProc(const QString& form, const QString& proc)
{
    const auto w = reg().waiting.constFind(form);
    if (w != reg().waiting.constEnd() && w->contains(proc) && HasViewProc(form, proc)) {
        RunWaitingViewProcs(form);  // runs this procedure too, in its place
        return true;
    }
    RunWaitingViewProcs(form);
    return runProc(form, proc);
}

bool CallViewProcWhenShown(const QString& form, const QString& proc)
{
    if (!HasViewProc(form, proc))
        return false;
    if (QWidget* view = hiddenPage(form)) {
        QStringList& waiting = reg().waiting[form];
        waiting.removeAll(proc);
        waiting << proc;
        watchShow(view, form);
        FillWaitingViewsWhenIdle();
        return true;
    }
    return CallViewProc(form, proc);
}

void FillViewOnLoad(QWidget* view, const QString& form, std::function<void()> fill)
{
    if (reg().fillsWait == 0 || !view) {
        fill();
        return;
    }
    reg().loadFills.insert(form, std::move(fill));
    QStringList& waiting = reg().waiting[form];
    waiting.removeAll(loadFillName());
    waiting.prepend(loadFillName());
    watchShow(view, form);
    FillWaitingViewsWhenIdle();
}

ViewFillsWait::ViewFillsWait()
{
    ++reg().fillsWait;
}

ViewFillsWait::~ViewFillsWait()
{
    --reg().fillsWait;
}

bool ViewIsWaiting(const QString& form)
{
    return reg().waiting.contains(form);
}

namespace {

void queueIdleFill(int delayMs)
{
    if (reg().idleFillQueued)
        return;
    reg().idleFillQueued = true;
    QTimer::singleShot(delayMs, [] {
        reg().idleFillQueued = false;
        // One view a turn, in load order, among the pages of a shown main
        // window; a view that is not (yet) such a page waits for its showing
        // or for the next call.
        QWidget* page = nullptr;
        QString next;
        for (const QString& form : ViewLoadOrder())
            if (reg().waiting.contains(form) && (page = hiddenPage(form))) {
                next = form;
                break;
            }
        if (!page)
            return;
        if (!MyDB || !MyDB->IsOpen())
            return;  // a file being compacted or restored: the reload asks again
        // The main window paints first: until the window system shows it,
        // the fills keep out of its way.
        const QWindow* shown = page->window()->windowHandle();
        if (!shown || !shown->isExposed()) {
            queueIdleFill(10);
            return;
        }
        RunWaitingViewProcs(next);
        queueIdleFill(0);
    });
}

} // namespace

void FillWaitingViewsWhenIdle()
{
    queueIdleFill(0);
}

void RunWaitingViewProcs(const QString& form)
{
    const auto w = reg().waiting.find(form);
    if (w == reg().waiting.end())
        return;
    // Without a data file (the run ending, a file being compacted) there is
    // nothing to rebuild from: the rebuild waits for the file to be open.
    if (!MyDB || !MyDB->IsOpen())
        return;
    const QStringList procs = w.value();
    reg().waiting.erase(w);
    for (const QString& proc : procs)
        runProc(form, proc);
}

bool HasViewProc(const QString& form, const QString& proc)
{
    const auto f = reg().procs.constFind(form);
    return f != reg().procs.constEnd() && f->contains(proc);
}

void RegisterViewList(const QString& form, const QString& list, QTreeWidget* widget, QLabel* countLabel)
{
    reg().lists[form].insert(list, ListEntry{widget, countLabel});
}

QTreeWidget* ViewList(const QString& form, const QString& list)
{
    RunWaitingViewProcs(form);
    const auto f = reg().lists.constFind(form);
    if (f == reg().lists.constEnd())
        return nullptr;
    return f->value(list).widget.data();
}

QLabel* ViewListCountLabel(const QString& form, const QString& list)
{
    RunWaitingViewProcs(form);
    const auto f = reg().lists.constFind(form);
    if (f == reg().lists.constEnd())
        return nullptr;
    return f->value(list).label.data();
}

void UnregisterView(const QString& form)
{
    reg().procs.remove(form);
    reg().lists.remove(form);
    reg().waiting.remove(form);
    reg().loadFills.remove(form);
}

void RegisterCommand(const QString& name, std::function<void()> fn)
{
    reg().commands.insert(name, std::move(fn));
}

bool RunCommand(const QString& name)
{
    const auto it = reg().commands.constFind(name);
    if (it == reg().commands.constEnd())
        return false;
    const std::function<void()> fn = it.value();
    fn();
    return true;
}

bool HasCommand(const QString& name)
{
    return reg().commands.contains(name);
}

} // namespace dl
