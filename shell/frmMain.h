#pragma once

// frmMain: the program's one main window. It holds the ten views in a stacked
// area (exactly one in front), the tab strip that switches them, the menu bar,
// the tool bar and the status bar, and runs the exit road when it is closed.
//
// Views are not known here: each view module registers a factory under its
// form name (RegisterViewFactory, core/ViewRegistry.h); LoadViews() creates the
// registered ones in ViewLoadOrder(). A tab whose view is not registered shows
// an empty page. Showing a view sets CurView to the view id it was registered
// with and runs the view's registered procedure "Form_Activate" when it has
// one.

#include "Startup.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QTimer;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;

namespace dl {

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    static inline const QString kCaption = QStringLiteral("Dayloom V1.10");
    static inline const QString kVersion = QStringLiteral("1.10");

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The loaded main window, or nullptr.
    static frmMain* Instance();
    // Loads the main window (into the windows collection) when it is not loaded.
    static frmMain* LoadMain();

    // ---- views ------------------------------------------------------------------
    // Creates every registered view not loaded yet, in the load order.
    void LoadViews();
    // The loaded view of a form, or nullptr.
    QWidget* View(const QString& form) const;
    // Hides the view in front and shows the view of `form` (the empty page when
    // that view is not loaded); the tab strip marks that view's tab.
    void ShowChildView(const QString& form);
    // The form name of the view in front ("" for the empty page or none).
    QString FrontView() const;
    // The form shown by tab 1..10; "" for another index.
    static QString TabForm(int tab);
    // Selects tab 1..10 as the View menu does (the view switches even when the
    // tab is already selected).
    void SelectTab(int tab);
    void TabStrip1_Click();

    QTabBar* TabStrip1() const { return tabStrip_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    QStackedWidget* ViewArea() const { return stack_; }
    // A menu entry or tool-bar item by its name ("mnuView_PrivateY", "drpInbox", ...).
    QAction* MenuEntry(const QString& name) const;
    QToolButton* ToolbarButton(const QString& key) const;

    // ---- placement, private state -----------------------------------------
    void PlaceWindow(const WindowPlacement& place);
    // Menu checks and status panel 2 for PrivateView 1 (shown) or 3 (hidden).
    void ShowPrivateState(int privateView);
    QString PrivatePanelText() const;
    QString PrivatePanelIconKey() const { return privateIconKey_; }
    // Shows or hides the tool bar by Pref.IconMenu.
    void ApplyIconMenu();

    // ---- public procedures --------------------------------------------------------
    // The update check from the Help menu (says when the program is current or
    // when the version could not be read) and the quiet one of the start-up.
    // Both return at once and answer when the version text arrives.
    void ChkUpdate();
    void ChkUpdate2();

    // ---- handlers -------------------------------------------------------------------
    void mnuView_PrivateY_Click();
    void mnuView_PrivateN_Click();
    void mnuFile_DBCompact_Click();
    void mnuFile_Quit_Click();
    void mnuHelp_Web_Click();
    void mnuHelp_UpdateChk_Click();
    void mnuHelp_About_Click();
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;  // the exit question and the exit road
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildTabStrip();
    void buildStatusBar();
    void updateClock();
    void startUpdateCheck(bool fromMenu);
    // What the update check says about the version text it read.
    void answerUpdateCheck(const QString& reply, bool fromMenu);
    void rebuildForPrivateState();
    void runCatching(const std::function<void()>& fn);
    QAction* addEntry(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key,
                      std::function<void()> handler);

    QTabBar* tabStrip_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QLabel* privateIcon_ = nullptr;
    QLabel* privateText_ = nullptr;
    QLabel* dateText_ = nullptr;
    QLabel* timeText_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    QString privateIconKey_;
    QHash<QString, QPointer<QWidget>> views_;
    QHash<QString, QAction*> entries_;
    QHash<QString, QToolButton*> buttons_;
    bool exiting_ = false;
};

} // namespace dl
