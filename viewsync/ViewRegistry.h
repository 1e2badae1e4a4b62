#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;
class QWidget;

namespace dl {

// The core never includes a view. Views and windows make themselves known
// here, by their documented names, and the core and the main window reach
// them only through what is registered.

// ---- view factories -------------------------------------------------------
// A view module registers how to make its view window once at start-up; the
// main window loads the registered views in ViewLoadOrder() as its children.
using ViewFactory = std::function<QWidget*(QWidget* parent)>;
void RegisterViewFactory(const QString& form, int viewId, ViewFactory create);
// The factory of a form, or an empty function.
ViewFactory FindViewFactory(const QString& form);
int ViewIdOf(const QString& form);  // -1 when not registered
// frmAction, frmProject, frmCont, frmInbox, frmSM, frmMemo, frmJournal, frmReview, frmWeek, frmHome
const QStringList& ViewLoadOrder();

// ---- public procedures of loaded windows ----------------------------------
// A loaded view registers its public procedures ("SetActionList", ...) and
// removes them all when it unloads.
void RegisterViewProc(const QString& form, const QString& proc, std::function<void()> fn);
// Runs the procedure; false (and nothing run) when that window or procedure
// is not loaded. Procedures of the window that wait for it to be shown run
// first.
bool CallViewProc(const QString& form, const QString& proc);
bool HasViewProc(const QString& form, const QString& proc);
// A rebuild of a view: runs now when the view is on screen (or not part of a
// shown main window); a view hidden behind another tab keeps the procedure
// until it is shown, or until anything reaches it (CallViewProc, ViewList,
// ViewListCountLabel), whichever comes first. The same procedure asked for
// again while it waits runs once, in the order of its last request.
bool CallViewProcWhenShown(const QString& form, const QString& proc);

// A procedure that rebuilds its lists in pieces. `begin` starts a rebuild and
// gives its pieces: each call does a few milliseconds of the work and says
// whether the rebuild is complete. Called (CallViewProc), the procedure runs
// every piece at once. While it waits for a view behind another tab, the idle
// turns run one piece a turn, and the view keeps waiting until the last
// piece: whatever reaches it or shows it meanwhile finishes the rebuild under
// way first, so nothing reads a list half rebuilt. A rebuild under way begins
// anew when the data file changed since it began, when it is asked for again,
// or when it is called: no row read before a change survives it.
using FillPieces = std::function<bool()>;
void RegisterViewFill(const QString& form, const QString& proc, std::function<FillPieces()> begin);
// Runs every piece of a rebuild (the procedure `proc` registers). For the
// view's own code, which rebuilds its list at once on the user's request.
void RunFillAtOnce(const FillPieces& pieces);
// Runs what waits for the view now (while a data file is open).
void RunWaitingViewProcs(const QString& form);

// The first fill of a view's lists as it loads. While a main window loads its
// views (a ViewFillsWait is alive) the fill waits exactly like a held rebuild:
// it runs when the view is shown or first reached, or during idle time after
// the main window is shown, before any rebuild asked for later. Otherwise it
// runs now.
void FillViewOnLoad(QWidget* view, const QString& form, std::function<void()> fill);
// The same for a first fill made of steps, each a rebuild in pieces (see
// RegisterViewFill), one after another: during idle time one piece a turn,
// and like a rebuild in pieces the fill keeps the view waiting until its last
// piece, and begins anew from its first step when the data file changed since
// it began.
using FillStep = std::function<FillPieces()>;
void FillViewOnLoad(QWidget* view, const QString& form, std::vector<FillStep> steps);
// A procedure done at once, as a step of one piece.
FillStep FillInOnePiece(std::function<void()> fn);
class ViewFillsWait {
public:
    ViewFillsWait();
    ~ViewFillsWait();
    ViewFillsWait(const ViewFillsWait&) = delete;
    ViewFillsWait& operator=(const ViewFillsWait&) = delete;
};
// Whether anything waits for the view.
bool ViewIsWaiting(const QString& form);
// Fills the views that wait, one procedure (or one piece of a rebuild in
// pieces) per turn of the event loop, so that the user's input between two
// goes first. Only views of a shown main window fill; the chain stops when
// nothing waits.
void FillWaitingViewsWhenIdle();

// A loaded view's lists, by name ("lvList", "lvWeek(3)", ...), each with the
// label that shows its row count, if any. Reaching a list brings its view up
// to date first.
void RegisterViewList(const QString& form, const QString& list, QTreeWidget* widget, QLabel* countLabel = nullptr);
QTreeWidget* ViewList(const QString& form, const QString& list);
QLabel* ViewListCountLabel(const QString& form, const QString& list);

// Forgets everything a window registered (procedures, rebuilds and lists).
void UnregisterView(const QString& form);

// ---- commands -------------------------------------------------------------
// The handlers behind menu entries and toolbar buttons, by the entry's name
// ("mnuEdit_New_Action", "mnuTool_Pref", ...). A window that exists registers
// the commands that open it; a menu entry whose command is not registered
// does nothing.
void RegisterCommand(const QString& name, std::function<void()> fn);
bool RunCommand(const QString& name);
bool HasCommand(const QString& name);

} // namespace dl
