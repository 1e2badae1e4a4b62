/*
 * Opens the action and project editing windows and lets windows and views exchange values by form
 * and name. Views register callbacks in static tables; a later call looks one up and runs it only
 * while its owner object lives. Each Open sets the shared PopMode, copies the arguments into a
 * fresh window and passes it to showLoaded, which loads it, preselects a category and shows it.
 * The members must be filled before that, because loading derives the window's defaults from them.
 */
#include "ProjectsEdit.h"

#include "CollectHandOver.h"
#include "DlError.h"
#include "EditShared.h"
#include "EditStore.h"
#include "Preferences.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmActionPop.h"
#include "frmProjectPop.h"

#include <QHash>
#include <QPointer>

#include <memory>

namespace dl {

namespace {

// A callback with the object it belongs to. The QPointer turns null when that object is destroyed,
// so the entry may stay in its table but is no longer called.
template <class F>
struct Owned {
    QPointer<QObject> owner;
    F fn;
};

// Joins form and name into one key: "frmAction" and "cmbCat" give "frmAction.cmbCat".
QString entryKey(const QString& form, const QString& name)
{
    return form + QLatin1Char('.') + name;
}

QHash<QString, Owned<std::function<QString()>>>& texts()
{
    // Built on first use, so a view may register at any moment without depending on the order of
    // static initialisation.
    static QHash<QString, Owned<std::function<QString()>>> h;
    return h;
}

QHash<QString, Owned<std::function<void(qint32)>>>& numbers()
{
    static QHash<QString, Owned<std::function<void(qint32)>>> h;
    return h;
}

Owned<std::function<void(qint32, qint32)>>& prjSelect()
{
    static Owned<std::function<void(qint32, qint32)>> s;
    return s;
}

} // namespace

// ---- view entries ---------------------------------------------------------

void RegisterViewText(QObject* owner, const QString& form, const QString& name, std::function<QString()> get)
{
    // Inserting under an existing key replaces the entry, so a view that is made again takes over
    // from its predecessor.
    texts().insert(entryKey(form, name), {owner, std::move(get)});
}

QString ViewText(const QString& form, const QString& name)
{
    const auto it = texts().constFind(entryKey(form, name));
    if (it == texts().constEnd() || !it->owner || !it->fn)
        return QString();
    return it->fn();
}

void RegisterViewNumber(QObject* owner, const QString& form, const QString& name, std::function<void(qint32)> set)
{
    numbers().insert(entryKey(form, name), {owner, std::move(set)});
}

bool SetViewNumber(const QString& form, const QString& name, qint32 value)
{
    // A view that still waits for its fill fills first, so that the fill
    // does not overwrite what is handed to it.
    RunWaitingViewProcs(form);
    const auto it = numbers().constFind(entryKey(form, name));
    if (it == numbers().constEnd() || !it->owner || !it->fn)
        return false;
    it->fn(value);
    return true;
}

void RegisterPrjSelectFromOutside(QObject* owner, std::function<void(qint32 prjNo, qint32 actNo)> select)
{
    prjSelect() = {owner, std::move(select)};
}

bool PrjSelectFromOutside(qint32 prjNo, qint32 actNo)
{
    RunWaitingViewProcs(QStringLiteral("frmProject"));
    const auto entry = prjSelect();  // a copy: the call may register again
    if (!entry.owner || !entry.fn)
        return false;
    entry.fn(prjNo, actNo);
    return true;
}

bool SetActionPopProject(qint32 prjNo, const QString& caption)
{
    frmActionPop* w = frmActionPop::Current();
    if (!w)
        return false;
    // Only the link changes; the window's category stays as the user left it.
    w->lblPrj->SetLink(prjNo, caption.trimmed());
    return true;
}

bool SetActionPopContact(qint32 contNo, const QString& caption)
{
    frmActionPop* w = frmActionPop::Current();
    if (!w)
        return false;
    w->lblCont->SetLink(contNo, caption.trimmed());
    return true;
}

// ---- shared helpers -------------------------------------------------------

namespace edit {

bool IsCollectedOrigin(int fromFrmId)
{
    return fromFrmId >= 1 && fromFrmId <= 3;
}

bool OriginItemPrivate(int fromFrmId, qint32 itemNo)
{
    // A failed read counts as not private and the window still opens.
    try {
        return CollectedItemPrivate(fromFrmId, itemNo);
    } catch (const DlError& e) {
        ReportError(e);
        return false;
    }
}

QString TimeFormat()
{
    // 14:30 shows as 14:30 in the first form and as 02:30 with its afternoon mark in the second.
    return Pref.Time24 ? QStringLiteral("HH:mm") : QStringLiteral("AP hh:mm");
}

} // namespace edit

// ---- opening --------------------------------------------------------------

namespace {

// Loads an editing window, puts the category asked for in its box and shows
// it modal; a window that could not load is not shown.
template <class Window>
void showLoaded(Window& w, const QString& categoryText)
{
    try {
        if (!w.Load())
            return;
        if (!categoryText.isEmpty())
            w.SetCategoryText(categoryText);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    Windows::ShowModal(w);
}

} // namespace

void ActionPop::Open(const ActionPopArgs& args)
{
    // PopMode is shared by the editing windows and read during Load, so it is set before the
    // window is loaded.
    PopMode = args.PopMode;
    auto w = std::make_unique<frmActionPop>(edit::OwnerWindow());
    w->IngActionID = args.IngActionID;
    w->IngPrjID = args.IngPrjID;
    w->TimedAct = args.TimedAct;
    w->FromProject = args.FromProject;
    w->FromFRMID = args.FromFRMID;
    w->FromItemNo = args.FromItemNo;
    w->TitleHead = args.TitleHead;
    w->TempTitle = args.TempTitle;
    w->TempMemo = args.TempMemo;
    showLoaded(*w, args.CategoryText);
}

void ProjectPop::Open(const ProjectPopArgs& args)
{
    if (args.PopMode < 0)
        return;  // the arguments could not be made (already shown)
    PopMode = args.PopMode;
    auto w = std::make_unique<frmProjectPop>(edit::OwnerWindow());
    w->IngPrjID = args.IngPrjID;
    w->IngActID = args.IngActID;
    w->ActToPrj = args.ActToPrj;
    w->TempCatNo = args.TempCatNo;
    w->FromFRMID = args.FromFRMID;
    w->FromItemNo = args.FromItemNo;
    w->TempTitle = args.TempTitle;
    w->TempMemo = args.TempMemo;
    showLoaded(*w, args.CategoryText);
}

ProjectPopArgs ProjectPop::ArgsFromAction(qint32 naNo)
{
    ProjectPopArgs a;
    try {
        const std::optional<edit::ActionSeed> seed = edit::ReadActionSeed(naNo);
        // A missing action is raised as an error so that it ends in the same handler as a failed
        // read: shown once, then marked with PopMode -1, on which Open returns without making a
        // window.
        if (!seed)
            throw DlError(db::kErrNoCurrentRecord, QStringLiteral("현재 레코드가 없습니다."), db::ErrorSource());
        a.TempTitle = seed->NaTitle;
        a.TempMemo = seed->NaMemo;
        a.TempCatNo = seed->NaCat;
        a.ActToPrj = 1;
        a.IngActID = naNo;
    } catch (const DlError& e) {
        ReportError(e);
        a.PopMode = -1;
    }
    return a;
}

void RegisterProjectsEditWindows()
{
    RegisterCommand(QStringLiteral("mnuEdit_New_Action"), [] { ActionPop::Open(ActionPopArgs{}); });
    RegisterCommand(QStringLiteral("mnuEdit_New_Prj"), [] { ProjectPop::Open(ProjectPopArgs{}); });
}

} // namespace dl
