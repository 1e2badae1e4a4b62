#include "ViewRegistry.h"

#include "ErrorClaim.h"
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

// A rebuild in pieces under way, with what the data file was when it began.
struct Partial {
    QString proc;
    FillPieces pieces;
    quint64 serial = 0;
    qint64 changes = 0;
};

struct Registry {
    QHash<QString, FactoryEntry> factories;
    QHash<QString, QHash<QString, std::function<void()>>> procs;
    QHash<QString, QHash<QString, std::function<FillPieces()>>> fills;  // procedures that rebuild in pieces
    QHash<QString, Partial> partial;  // form -> the rebuild under way (of its first waiting procedure)
    QHash<QString, QHash<QString, ListEntry>> lists;
    QHash<QString, std::function<void()>> commands;
    QHash<QString, QStringList> waiting;  // form -> procedures waiting for it to be shown
    QHash<QString, std::vector<FillStep>> loadFills;  // form -> its first fill, while it waits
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

// The steps one after another, one piece a call.
FillPieces inSequence(std::vector<FillStep> steps)
{
    struct Sequence {
        std::vector<FillStep> steps;
        std::size_t next = 0;  // the step to begin after the one under way
        FillPieces current;    // the step under way
    };
    auto seq = std::make_shared<Sequence>();
    seq->steps = std::move(steps);
    return [seq]() -> bool {
        if (!seq->current) {
            if (seq->next == seq->steps.size())
                return true;
            seq->current = seq->steps[seq->next++]();
        }
        if (!seq->current || seq->current())
            seq->current = {};
        return !seq->current && seq->next == seq->steps.size();
    };
}

// The begin of a procedure that rebuilds in pieces (a view's first fill
// among them), or an empty function.
std::function<FillPieces()> fillOf(const QString& form, const QString& proc)
{
    if (proc == loadFillName()) {
        const auto l = reg().loadFills.constFind(form);
        if (l == reg().loadFills.constEnd())
            return {};
        return [steps = l.value()] { return inSequence(steps); };
    }
    const auto f = reg().fills.constFind(form);
    return f == reg().fills.constEnd() ? std::function<FillPieces()>() : f->value(proc);
}

Partial begun(const QString& proc, const std::function<FillPieces()>& begin)
{
    Partial p;
    p.proc = proc;
    if (MyDB) {
        p.serial = MyDB->Serial();
        p.changes = MyDB->ChangeCount();
    }
    const OwnReads reads;
    p.pieces = begin();
    return p;
}

// The rebuild of `proc` under way for the form, when what it read is still
// what the data file holds; otherwise a new one. Either way no longer kept.
Partial takeOrBegin(const QString& form, const QString& proc, const std::function<FillPieces()>& begin)
{
    Partial p = reg().partial.take(form);
    if (p.pieces && p.proc == proc && MyDB && MyDB->IsOpen() && p.serial == MyDB->Serial() &&
        p.changes == MyDB->ChangeCount())
        return p;
    p = {};  // a stale one goes (with the rows it made) before the new one reads
    return begun(proc, begin);
}

void dropPartial(const QString& form, const QString& proc)
{
    const auto p = reg().partial.constFind(form);
    if (p != reg().partial.constEnd() && p->proc == proc)
        reg().partial.erase(p);
}

// A view's first fill runs once: done, it is forgotten.
void filled(const QString& form, const QString& proc)
{
    if (proc == loadFillName())
        reg().loadFills.remove(form);
}

bool runProc(const QString& form, const QString& proc)
{
    if (const std::function<FillPieces()> begin = fillOf(form, proc)) {
        const Partial p = takeOrBegin(form, proc, begin);
        RunFillAtOnce(p.pieces);
        filled(form, proc);
        return true;
    }
    if (proc == loadFillName())
        return true;  // the view went away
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

// Runs a view's waiting procedures as it is shown, before it paints. It has
// a meta-object of its own, so that looking for it among a view's children
// finds watchers only.
class ShowWatcher : public QObject {
    Q_OBJECT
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
    // Called, a rebuild begins anew: the caller may have changed what it shows.
    dropPartial(form, proc);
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
        dropPartial(form, proc);  // asked for again: what it read may be old
        watchShow(view, form);
        FillWaitingViewsWhenIdle();
        return true;
    }
    return CallViewProc(form, proc);
}

FillStep FillInOnePiece(std::function<void()> fn)
{
    return [fn = std::move(fn)] {
        return FillPieces([fn] {
            fn();
            return true;
        });
    };
}

void FillViewOnLoad(QWidget* view, const QString& form, std::function<void()> fill)
{
    FillViewOnLoad(view, form, std::vector<FillStep>{FillInOnePiece(std::move(fill))});
}

void FillViewOnLoad(QWidget* view, const QString& form, std::vector<FillStep> steps)
{
    if (reg().fillsWait == 0 || !view) {
        RunFillAtOnce(inSequence(std::move(steps)));
        return;
    }
    dropPartial(form, loadFillName());
    reg().loadFills.insert(form, std::move(steps));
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

// Runs the first procedure that waits for the view, or one piece of it when it
// rebuilds in pieces.
void runWaitingPiece(const QString& form)
{
    const auto w = reg().waiting.find(form);
    if (w == reg().waiting.end() || w->isEmpty())
        return;
    const QString proc = w->takeFirst();
    if (w->isEmpty())
        reg().waiting.erase(w);
    const std::function<FillPieces()> begin = fillOf(form, proc);
    if (!begin) {
        const OwnReads reads;
        runProc(form, proc);
        return;
    }
    // While its piece runs the procedure is out of the waiting list, so that
    // nothing the piece reaches runs it again.
    Partial p = takeOrBegin(form, proc, begin);
    bool done = false;
    {
        const OwnReads reads;
        done = p.pieces();
    }
    if (done) {
        filled(form, proc);
        return;
    }
    if (!fillOf(form, proc))
        return;  // the view went away
    QStringList& waiting = reg().waiting[form];
    if (waiting.contains(proc))
        return;  // asked for again meanwhile: it begins anew in its new place
    waiting.prepend(proc);
    reg().partial.insert(form, std::move(p));
}

void queueIdleFill(int delayMs)
{
    if (reg().idleFillQueued)
        return;
    reg().idleFillQueued = true;
    QTimer::singleShot(delayMs, [] {
        reg().idleFillQueued = false;
        // One procedure (or one piece of it) a turn, the views in load order,
        // among the pages of a shown main window; a view that is not (yet)
        // such a page waits for its showing or for the next call.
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
        runWaitingPiece(next);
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
    // What waits for a view rebuilds it: the program reads on its own.
    const OwnReads reads;
    for (const QString& proc : procs)
        runProc(form, proc);
}

bool HasViewProc(const QString& form, const QString& proc)
{
    const auto f = reg().procs.constFind(form);
    if (f != reg().procs.constEnd() && f->contains(proc))
        return true;
    return static_cast<bool>(fillOf(form, proc));
}

void RegisterViewFill(const QString& form, const QString& proc, std::function<FillPieces()> begin)
{
    reg().partial.remove(form);
    reg().fills[form].insert(proc, std::move(begin));
}

void RunFillAtOnce(const FillPieces& pieces)
{
    const OwnReads reads;
    while (pieces && !pieces()) {
    }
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
    reg().partial.remove(form);
    reg().fills.remove(form);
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

#include "ViewRegistry.moc"
