#pragma once

// The loaded-windows collection: every window the program has loaded, in the
// order it was loaded. The main window is loaded first; views, editing
// windows and other windows follow. Unloading walks it backwards.
//
// How windows use it
// ------------------
//   * A top-level window without a parent is handed over with
//       auto* w = dl::Windows::Load(std::make_unique<frmFoo>());
//     The collection owns it from then on and destroys it when it is
//     unloaded (dl::Windows::Unload(w), UnloadAllForms at exit, ...).
//   * A window with a Qt parent (a view inside the main window) is recorded
//     with dl::Windows::Load(widget); its parent still owns it, but unloading
//     destroys it at once as well.
//   * A window destroyed by other means (Qt parent, WA_DeleteOnClose) drops
//     out of the collection by itself.
//   * A modal window is shown with
//       frmFoo dlg(owner);                    // or a loaded window
//       const int result = dl::Windows::ShowModal(dlg);
//     It is part of the collection while it is shown (dl::Windows::Front()
//     gives it) and returns QDialog::exec's result. Never call exec() on a
//     window of the program directly: tests could not reach it.
//   * A modeless window: dl::Windows::ShowModeless(widget).
//
// The test seam
// -------------
// A test answers a modal window before the code under test opens it:
//
//   dl::Windows::OnNextModal([](QDialog* dlg) {
//       auto* edit = dlg->findChild<QLineEdit*>("txtTitle");
//       QTest::keyClicks(edit, "장보기");
//       QTest::mouseClick(dlg->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
//   });
//   RunCommand("mnuEdit_New_Action");      // opens the window modally
//
// Each call of ShowModal takes the oldest queued answer and runs it as soon as
// the window is in its modal loop (shown, modal, Front() == dlg), so the
// answer sees the window exactly as the user would: it can read labels, type,
// click and answer message boxes (with dl::MsgBoxScript) in between. A window
// that the answer opens modally in turn takes the next queued answer.
// When the answer returns and the window is still open, the seam closes it
// with reject() (Cancel) and counts it in UnansweredModals(), so a test never
// hangs on a window it forgot to close. When no answer is queued and
// SetModalGuard(true) is on, ShowModal rejects the window at once, records it
// and returns QDialog::Rejected. Modal windows shown are recorded by object
// name in ModalHistory(), which tests can read to see what was opened.
//
// A test program installs SetUnansweredReport once. From then on nothing
// waits for a person: a modal window that finds no queued answer while the
// guard is off is reported (the test program fails the running test there,
// naming the window) and rejected at once, without being shown. The queued
// answers then also answer the modal windows the program does not show
// through ShowModal (the platform's file and colour choosers), under the
// same rules; a message box among them is never given one (boxes are
// answered through dl::MsgBoxScript), so it is reported and closed. A menu
// that runs a loop of its own (a tool button's drop-down) and is still open
// once the events queued before it have run is reported and closed as well.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QDialog;

namespace dl {

class Windows {
public:
    // ---- the collection ------------------------------------------------------
    // Takes ownership of a window without a Qt parent; returns it.
    template <class W>
    static W* Load(std::unique_ptr<W> window)
    {
        W* raw = window.release();
        LoadOwned(raw);
        return raw;
    }
    // Records a window that already has a Qt parent (or is owned elsewhere).
    // Loading a window twice keeps its first place.
    static void Load(QWidget* window);

    // Closes and destroys the window and takes it out of the collection.
    // A modal window loaded only while ShowModal shows it belongs to its
    // caller: it is closed (rejected), never destroyed.
    // Unknown windows are left alone. Returns false when it was not loaded.
    static bool Unload(QWidget* window);
    // Unloads every window from the last loaded down to the one at `keep`
    // (0-based): UnloadFrom(1) keeps the first (the main window). Errors of
    // single windows are ignored; the walk goes on.
    static void UnloadFrom(int keep);
    // Unloads every window, the main window last.
    static void UnloadAll();

    static bool IsLoaded(const QWidget* window);
    static int Count();
    // The loaded windows, first loaded first.
    static QList<QWidget*> Loaded();
    static QWidget* At(int index);
    // The first loaded window with this object name ("frmMain", "frmAction", ...).
    static QWidget* Find(const QString& objectName);

    // ---- showing --------------------------------------------------------------
    // Shows the dialog modally (loading it for the time it is shown) and returns
    // QDialog::exec's result. The dialog stays alive (the caller owns it) but is
    // out of the collection afterwards unless it was loaded before.
    static int ShowModal(QDialog& dialog);
    // Loads (when needed) and shows the window without waiting.
    static void ShowModeless(QWidget* window);

    // The modal window in its modal loop right now (the innermost), or nullptr.
    static QDialog* Front();

    // ---- the test seam ------------------------------------------------------
    using ModalAnswer = std::function<void(QDialog*)>;
    // Queues an answer for the next modal window.
    static void OnNextModal(ModalAnswer answer);
    static int PendingModalAnswers();
    static void ClearModalAnswers();
    // Rejects modal windows that find no queued answer instead of waiting.
    static void SetModalGuard(bool on);
    // Windows the seam had to close (answer left them open, or none queued).
    static int UnansweredModals();
    // Object names of the modal windows shown so far (window title when unnamed).
    static QStringList ModalHistory();
    // Forgets the history and the unanswered count.
    static void ResetModalRecord();
    // Told of every modal window or waiting menu that nothing in the test
    // answers, with what the seam does with it. Returns the previous one.
    using UnansweredReport = std::function<void(QWidget* window, const QString& what)>;
    static UnansweredReport SetUnansweredReport(UnansweredReport report);

private:
    static void LoadOwned(QWidget* window);
};

} // namespace dl
