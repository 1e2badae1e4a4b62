#include "ViewRegistry.h"

#include <QHash>
#include <QPointer>
#include <QLabel>
#include <QTreeWidget>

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
};

Registry& reg()
{
    static Registry r;
    return r;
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
    const auto f = reg().lists.constFind(form);
    if (f == reg().lists.constEnd())
        return nullptr;
    return f->value(list).widget.data();
}

QLabel* ViewListCountLabel(const QString& form, const QString& list)
{
    const auto f = reg().lists.constFind(form);
    if (f == reg().lists.constEnd())
        return nullptr;
    return f->value(list).label.data();
}

void UnregisterView(const QString& form)
{
    reg().procs.remove(form);
    reg().lists.remove(form);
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
