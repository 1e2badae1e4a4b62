#include "frmMain.h"

#include "AppPath.h"
#include "AppSettings.h"
#include "WindowPlacement.h"
#include "Clock.h"
#include "Compact.h"
#include "DataFile.h"
#include "DlError.h"
#include "Icons.h"
#include "InstallSettings.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "SharedState.h"
#include "SystemServices.h"
#include "Twips.h"
#include "UpdateCheck.h"
#include "UpdateLists.h"
#include "ViewKeys.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmAbout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace dl {
namespace {

QPointer<frmMain>& instanceSlot()
{
    static QPointer<frmMain> main;
    return main;
}

struct TabDef {
    const char* caption;
    const char* tooltip;
    const char* icon;
    const char* form;
    const char* entry;
};

// The tab strip, in order; tab n is tabs()[n - 1].
const std::vector<TabDef>& tabs()
{
    static const std::vector<TabDef> t = {
        {"일간", "일간보기 (F1)", "icoDay", "frmHome", "mnuView_Home"},
        {"주간", "주간보기 (F2)", "icoWeek", "frmWeek", "mnuView_Week"},
        {"다음행동", "다음행동리스트 (F3)", "icoAction", "frmAction", "mnuView_Action"},
        {"프로젝트", "프로젝트리스트 (F4)", "icoPrj", "frmProject", "mnuView_Prj"},
        {"연락처", "연락처 (F5)", "icoCont", "frmCont", "mnuView_Cont"},
        {"메모장", "메모장 (F6)", "icoMemo", "frmMemo", "mnuView_Memo"},
        {"일일기록", "일일기록부 (F7)", "icoJnl", "frmJournal", "mnuView_Journal"},
        {"수집함", "수집함 (F8)", "icoInbox", "frmInbox", "mnuView_InBox"},
        {"언젠가/어쩌면", "언젠가/어쩌면리스트 (F9)", "icoSM", "frmSM", "mnuView_SM"},
        {"추후확인", "추후확인리스트 (F10)", "icoReview", "frmReview", "mnuView_Review"},
    };
    return t;
}

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// The tabs give up some of their side padding, no more than a narrow window
// needs, so all ten stay in sight without scroll arrows.
class TabStripStyle : public QProxyStyle {
public:
    int tabSpace = -1;  // the padding beside a tab's icon and caption; -1: the style's own
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace && tabSpace >= 0)
            return tabSpace;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Fits the tab strip to its band whenever the band changes width.
class TabStripFit : public QObject {
public:
    TabStripFit(QTabBar* strip, QWidget* band) : QObject(band), strip_(strip), style_(new TabStripStyle)
    {
        style_->setParent(strip);
        strip->setStyle(style_);
        band->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void relayout()
    {
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(strip_, &change);
        strip_->updateGeometry();
    }

    void fit(const QWidget* band)
    {
        const QMargins m = band->layout() ? band->layout()->contentsMargins() : QMargins();
        const int room = band->contentsRect().width() - m.left() - m.right();
        const int before = style_->tabSpace;
        style_->tabSpace = -1;
        relayout();
        const int full = strip_->sizeHint().width();
        if (full > room && strip_->count() > 0) {
            const int own = style_->QProxyStyle::pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, strip_);
            const int cut = (full - room + strip_->count() - 1) / strip_->count();
            style_->tabSpace = std::max(4, own - cut);
        }
        if (style_->tabSpace != -1 || before != -1)
            relayout();
    }

    QTabBar* strip_;
    TabStripStyle* style_;
};

// Minimum size of the main window in the normal state: 12000 by 5000 twips.
constexpr int kMinWidthTwips = 12000;
constexpr int kMinHeightTwips = 5000;
// The least size the views are laid out for: the window's least width and a
// height that holds every view; a smaller view area scrolls.
constexpr int kMinViewHeightTwips = 7200;

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMain");
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(TwipsToPixels(kMinWidthTwips), TwipsToPixels(kMinHeightTwips));

    buildMenus();
    buildToolbar();
    buildTabStrip();
    buildStatusBar();

    // MDIForm_Load: the tool bar follows IconMenu from the first moment.
    ApplyIconMenu();

    // Menu shortcuts reach the main window even while a text box has the focus.
    qApp->installEventFilter(this);
    // The view in front takes its keys (F10, its Alt letters) wherever in
    // this window the focus is, the tab strip and the tool bar included.
    RouteKeysToFrontView(this, [this] { return stack_->currentWidget(); });
}

frmMain::~frmMain()
{
    qApp->removeEventFilter(this);
}

frmMain* frmMain::Instance()
{
    return instanceSlot().data();
}

frmMain* frmMain::LoadMain()
{
    if (!instanceSlot())
        instanceSlot() = Windows::Load(std::make_unique<frmMain>());
    return instanceSlot().data();
}

// ---- building -----------------------------------------------------------------

QAction* frmMain::addEntry(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key,
                           std::function<void()> handler)
{
    auto* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!key.isEmpty())
        a->setShortcut(key);
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    entries_.insert(name, a);
    return a;
}

void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto command = [](const QString& name) { return [name] { RunCommand(name); }; };
    auto newRecord = [](const QString& name) {
        return [name] {
            PopMode = 0;
            RunCommand(name);
        };
    };

    QMenu* file = bar->addMenu(u("파일(&F)"));
    file->setObjectName("mnuFile");
    addEntry(file, "mnuFile_DataInfo", u("데이터 정보..."), {}, command("mnuFile_DataInfo"));
    addEntry(file, "mnuFile_DBCompact", u("데이터파일 압축..."), {}, [this] { mnuFile_DBCompact_Click(); });
    file->addSeparator();
    addEntry(file, "mnuFile_DBBackup", u("데이터 백업..."), {}, command("mnuFile_DBBackup"));
    addEntry(file, "mnuFile_DBRestore", u("데이터 복구..."), {}, command("mnuFile_DBRestore"));
    file->addSeparator();
    addEntry(file, "mnuFile_ContInOut", u("주소록 가져오기/내보내기..."), {}, command("mnuFile_ContInOut"));
    file->addSeparator();
    addEntry(file, "mnuFile_Quit", u("종료"), {}, [this] { mnuFile_Quit_Click(); });

    QMenu* edit = bar->addMenu(u("편집(&E)"));
    edit->setObjectName("mnuEdit");
    QMenu* fresh = edit->addMenu(u("새로만들기"));
    fresh->setObjectName("mnuEdit_New");
    addEntry(fresh, "mnuEdit_New_InBox", u("수집함..."), QKeySequence(Qt::CTRL | Qt::Key_B), newRecord("mnuEdit_New_InBox"));
    fresh->addSeparator();
    addEntry(fresh, "mnuEdit_New_Action", u("다음행동..."), QKeySequence(Qt::CTRL | Qt::Key_A), newRecord("mnuEdit_New_Action"));
    addEntry(fresh, "mnuEdit_New_Info", u("달력정보..."), QKeySequence(Qt::CTRL | Qt::Key_I), newRecord("mnuEdit_New_Info"));
    addEntry(fresh, "mnuEdit_New_Prj", u("프로젝트..."), QKeySequence(Qt::CTRL | Qt::Key_P), newRecord("mnuEdit_New_Prj"));
    fresh->addSeparator();
    addEntry(fresh, "mnuEdit_New_Memo", u("메모..."), QKeySequence(Qt::CTRL | Qt::Key_M), newRecord("mnuEdit_New_Memo"));
    addEntry(fresh, "mnuEdit_New_Cont", u("연락처..."), QKeySequence(Qt::CTRL | Qt::Key_T), newRecord("mnuEdit_New_Cont"));
    fresh->addSeparator();
    addEntry(fresh, "mnuEdit_New_Review", u("추후확인..."), QKeySequence(Qt::CTRL | Qt::Key_R), newRecord("mnuEdit_New_Review"));
    addEntry(fresh, "mnuEdit_New_SM", u("언젠가/어쩌면..."), QKeySequence(Qt::CTRL | Qt::Key_Y), newRecord("mnuEdit_New_SM"));

    QMenu* view = bar->addMenu(u("보기(&V)"));
    view->setObjectName("mnuView");
    const char* const viewCaptions[] = {"일간보기",   "주간보기",   "다음행동리스트", "프로젝트리스트",       "연락처",
                                        "메모장",     "일일기록부", "수집함",         "언젠가/어쩌면리스트", "추후확인리스트  F10"};
    for (int i = 0; i < 10; ++i) {
        const int tab = i + 1;
        // F1..F9 for tabs 1..9; F10 is the views' own key and only named in the caption.
        const QKeySequence key = tab <= 9 ? QKeySequence(Qt::Key_F1 + i) : QKeySequence();
        addEntry(view, u(tabs()[static_cast<std::size_t>(i)].entry), u(viewCaptions[i]), key, [this, tab] { SelectTab(tab); });
    }
    view->addSeparator();
    QAction* showPrivate =
        addEntry(view, "mnuView_PrivateY", u("보안항목 보이기"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { mnuView_PrivateY_Click(); });
    QAction* hidePrivate =
        addEntry(view, "mnuView_PrivateN", u("보안항목 감추기"), QKeySequence(Qt::CTRL | Qt::Key_H), [this] { mnuView_PrivateN_Click(); });
    // The check marks are set by code only (ShowPrivateState); choosing an
    // entry never flips a mark by itself.
    for (QAction* a : {showPrivate, hidePrivate}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [showPrivate, hidePrivate] {
            for (QAction* x : {showPrivate, hidePrivate})
                x->setChecked(x->property("dlChecked").toBool());
        });
    }

    QMenu* tool = bar->addMenu(u("도구(&T)"));
    tool->setObjectName("mnuTool");
    addEntry(tool, "mnuTool_SDay", u("기념일 관리..."), {}, command("mnuTool_SDay"));
    addEntry(tool, "mnuTool_Cat", u("범주 관리..."), {}, command("mnuTool_Cat"));
    tool->addSeparator();
    addEntry(tool, "mnuTool_Find", u("통합검색..."), QKeySequence(Qt::CTRL | Qt::Key_F), command("mnuTool_Find"));
    tool->addSeparator();
    addEntry(tool, "mnuTool_Pref", u("환경설정..."), QKeySequence(Qt::CTRL | Qt::Key_O),
             [this] { runCatching([] { RunCommand("mnuTool_Pref"); }); });

    QMenu* help = bar->addMenu(u("도움말(&H)"));
    help->setObjectName("mnuHelp");
    addEntry(help, "mnuHelp_Web", u("홈페이지..."), {}, [this] { mnuHelp_Web_Click(); });
    addEntry(help, "mnuHelp_UpdateChk", u("업데이트확인..."), {}, [this] { mnuHelp_UpdateChk_Click(); });
    help->addSeparator();
    addEntry(help, "mnuHelp_About", u("프로그램정보..."), {}, [this] { mnuHelp_About_Click(); });
}

void frmMain::buildToolbar()
{
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->toggleViewAction()->setEnabled(false);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    struct Button {
        const char* key;
        const char* tooltip;
        const char* icon;
    };
    const Button buttons[] = {
        {"drp", "새항목 만들기...", "icoNew"},        {"tbPrn", "프린트", "icoPrn"},
        {"tbBackup", "데이터 백업", "icoBackup"},     {"tbRestore", "데이터 복구", "icoRestore"},
        {"tbDBInfo", "데이터 정보", "icoDbinfo"},     {"tbSday", "기념일 관리", "icoSday"},
        {"tbCat", "범주 관리", "icoCat"},             {"tbPref", "환경설정 (Ctrl+O)", "icoPref"},
        {"tbLock", "보안항목 설정...", "icoPrivateOn"}, {"tbSearch", "통합검색 (Ctrl+F)", "icoFind"},
    };
    for (const Button& b : buttons) {
        auto* button = new QToolButton(toolbar_);
        const QString key = QString::fromLatin1(b.key);
        button->setObjectName(key);
        button->setIcon(Icon(u(b.icon)));
        button->setToolTip(u(b.tooltip));
        button->setAccessibleName(u(b.tooltip));  // an icon button's name for assistive technology
        button->setAutoRaise(true);
        toolbar_->addWidget(button);
        buttons_.insert(key, button);
        connect(button, &QToolButton::clicked, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    struct Item {
        const char* button;
        const char* text;
        const char* key;
    };
    const Item items[] = {
        {"drp", "수집함(Inbox)...", "drpInbox"}, {"drp", "-", "sep1"},         {"drp", "다음행동...", "drpAction"},
        {"drp", "달력정보...", "drpInfo"},       {"drp", "프로젝트...", "drpPrj"}, {"drp", "-", "Sep2"},
        {"drp", "메모...", "drpMemo"},           {"drp", "연락처...", "drpCont"}, {"drp", "-", "Sep3"},
        {"drp", "추후확인...", "drpReview"},     {"drp", "언젠가/어쩌면...", "drpSM"},
        {"tbLock", "보안항목 보이기...", "drpLock"}, {"tbLock", "보안항목 감추기...", "drpUnlock"},
    };
    QHash<QString, QMenu*> menus;
    for (const Item& it : items) {
        const QString buttonKey = QString::fromLatin1(it.button);
        QMenu*& menu = menus[buttonKey];
        if (!menu) {
            menu = new QMenu(buttons_.value(buttonKey));
            menu->setObjectName(buttonKey + "Menu");
            buttons_.value(buttonKey)->setMenu(menu);
            buttons_.value(buttonKey)->setPopupMode(QToolButton::MenuButtonPopup);
        }
        const QString key = QString::fromLatin1(it.key);
        QAction* a = nullptr;
        if (QString::fromLatin1(it.text) == "-") {
            a = menu->addSeparator();
        } else {
            a = menu->addAction(u(it.text));
            connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonMenuClick(key); });
        }
        a->setObjectName(key);
        entries_.insert(key, a);
    }
}

void frmMain::buildTabStrip()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The band at the top that holds the tab strip.
    auto* band = new QWidget(central);
    band->setObjectName("Picture2");
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(2, 2, 2, 0);
    tabStrip_ = new QTabBar(band);
    tabStrip_->setObjectName("TabStrip1");
    tabStrip_->setExpanding(false);
    tabStrip_->setDrawBase(false);
    for (const TabDef& t : tabs()) {
        const int i = tabStrip_->addTab(Icon(u(t.icon)), u(t.caption));
        tabStrip_->setTabToolTip(i, u(t.tooltip));
    }
    bandLayout->addWidget(tabStrip_);
    bandLayout->addStretch();
    new TabStripFit(tabStrip_, band);
    layout->addWidget(band);

    stack_ = new QStackedWidget(central);
    stack_->setObjectName("ViewArea");
    emptyPage_ = new QWidget(stack_);
    emptyPage_->setObjectName("EmptyPage");
    stack_->addWidget(emptyPage_);
    // A window shorter than the views need scrolls the view area, so the
    // views keep their arrangement instead of drawing their controls over
    // each other.
    auto* scroller = new QScrollArea(central);
    scroller->setObjectName("ViewScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // The area only holds the view: Tab goes from the tab strip straight to
    // the view's first control, never to the unnamed area around it.
    scroller->setFocusPolicy(Qt::NoFocus);
    stack_->setMinimumSize(TwipsToPixels(kMinWidthTwips), TwipsToPixels(kMinViewHeightTwips));
    scroller->setWidget(stack_);
    layout->addWidget(scroller, 1);
    setCentralWidget(central);

    connect(tabStrip_, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    // A click on the tab already selected shows its view again.
    connect(tabStrip_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == tabStrip_->currentIndex())
            TabStrip1_Click();
    });
}

void frmMain::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(true);

    auto* panel1 = new QLabel(bar);
    panel1->setObjectName("sbrPanel1");
    bar->addWidget(panel1, 1);

    auto* panel2 = new QWidget(bar);
    panel2->setObjectName("sbrPrivate");
    auto* l2 = new QHBoxLayout(panel2);
    l2->setContentsMargins(4, 0, 4, 0);
    l2->setSpacing(4);
    privateIcon_ = new QLabel(panel2);
    privateIcon_->setObjectName("sbrPrivateIcon");
    privateText_ = new QLabel(panel2);
    privateText_->setObjectName("sbrPrivateText");
    l2->addWidget(privateIcon_);
    l2->addWidget(privateText_);
    bar->addPermanentWidget(panel2);
    // The design text before LoadDBInfo or a command has run.
    privateText_->setText(u("보안항목 숨김"));

    dateText_ = new QLabel(bar);
    dateText_->setObjectName("sbrDate");
    timeText_ = new QLabel(bar);
    timeText_->setObjectName("sbrTime");
    bar->addPermanentWidget(dateText_);
    bar->addPermanentWidget(timeText_);
    clockTimer_ = new QTimer(this);
    clockTimer_->setSingleShot(true);
    connect(clockTimer_, &QTimer::timeout, this, &frmMain::updateClock);
    updateClock();
}

void frmMain::updateClock()
{
    const QDateTime now = Now();
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    dateText_->setText(now.date().toString("yyyy-MM-dd"));
    timeText_->setText(korean.toString(now.time(), "AP h:mm"));
    // The panels show the minute: they look again as the next one begins.
    const int intoMinute = now.time().second() * 1000 + now.time().msec();
    clockTimer_->start(60000 - intoMinute + 50);
}

// ---- views ----------------------------------------------------------------------

void frmMain::LoadViews()
{
    // Only the view in front fills as it is shown; the others fill when the
    // event loop is idle, or earlier when something reaches them.
    const ViewFillsWait fillsWait;
    for (const QString& form : ViewLoadOrder()) {
        if (views_.value(form))
            continue;
        const ViewFactory create = FindViewFactory(form);
        if (!create)
            continue;
        QWidget* view = nullptr;
        try {
            view = create(stack_);
        } catch (const DlError& e) {
            ReportErrorStop(e);
        }
        if (!view)
            continue;
        if (view->objectName().isEmpty())
            view->setObjectName(form);
        stack_->addWidget(view);
        views_.insert(form, view);
        Windows::Load(view);
    }
}

QWidget* frmMain::View(const QString& form) const
{
    return views_.value(form).data();
}

QString frmMain::FrontView() const
{
    QWidget* current = stack_->currentWidget();
    for (auto it = views_.constBegin(); it != views_.constEnd(); ++it)
        if (it.value() && it.value().data() == current)
            return it.key();
    return QString();
}

QString frmMain::TabForm(int tab)
{
    if (tab < 1 || tab > static_cast<int>(tabs().size()))
        return QString();
    return u(tabs()[static_cast<std::size_t>(tab - 1)].form);
}

void frmMain::ShowChildView(const QString& form)
{
    // The tab strip always marks the view in front, also when the view is
    // brought to the front without a tab (the home view after start-up,
    // compaction or restore): the marked tab moves quietly, without
    // switching the view a second time.
    for (int tab = 1; tab <= tabStrip_->count(); ++tab) {
        if (TabForm(tab) != form)
            continue;
        if (tabStrip_->currentIndex() != tab - 1) {
            const QSignalBlocker quiet(tabStrip_);
            tabStrip_->setCurrentIndex(tab - 1);
        }
        break;
    }
    QWidget* target = View(form);
    if (QWidget* front = stack_->currentWidget())
        front->setVisible(false);
    QWidget* shown = target ? target : emptyPage_;
    stack_->setCurrentWidget(shown);
    shown->setVisible(true);
    if (!target)
        return;
    const int id = ViewIdOf(form);
    if (id >= 0)
        CurView = id;
    CallViewProc(form, "Form_Activate");
    FillWaitingViewsWhenIdle();
}

void frmMain::SelectTab(int tab)
{
    if (tab < 1 || tab > tabStrip_->count())
        return;
    if (tabStrip_->currentIndex() == tab - 1)
        TabStrip1_Click();
    else
        tabStrip_->setCurrentIndex(tab - 1);  // raises TabStrip1_Click
}

void frmMain::TabStrip1_Click()
{
    const QString form = TabForm(tabStrip_->currentIndex() + 1);
    if (!form.isEmpty())
        ShowChildView(form);
}

QAction* frmMain::MenuEntry(const QString& name) const
{
    return entries_.value(name);
}

QToolButton* frmMain::ToolbarButton(const QString& key) const
{
    return buttons_.value(key);
}

// ---- placement and private state --------------------------------------------------

void frmMain::PlaceWindow(const WindowPlacement& place)
{
    if (place.maximized) {
        showMaximized();
        return;
    }
    if (isMinimized() || isMaximized())
        showNormal();
    setGeometry(TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
                TwipsToPixels(place.height));
}

void frmMain::ShowPrivateState(int privateView)
{
    QAction* hide = entries_.value("mnuView_PrivateN");
    QAction* show = entries_.value("mnuView_PrivateY");
    if (privateView == 3) {
        hide->setChecked(true);
        show->setChecked(false);
        privateText_->setText(u("보안항목 숨김"));
        privateIconKey_ = "icoPrivateOn";
    } else if (privateView == 1) {
        hide->setChecked(false);
        show->setChecked(true);
        privateText_->setText(u("보안항목 보임"));
        privateIconKey_ = "icoPrivateOff";
    } else {
        return;
    }
    hide->setProperty("dlChecked", hide->isChecked());
    show->setProperty("dlChecked", show->isChecked());
    privateIcon_->setPixmap(IconPixmap(privateIconKey_, 16));
}

QString frmMain::PrivatePanelText() const
{
    return privateText_->text();
}

void frmMain::ApplyIconMenu()
{
    toolbar_->setVisible(Pref.IconMenu);
}

void frmMain::rebuildForPrivateState()
{
    static const char* const procs[][2] = {
        {"frmProject", "SetPrjList"},   {"frmProject", "SetPrjDetail"}, {"frmHome", "SetPrjList"},
        {"frmHome", "SetReview"},       {"frmInbox", "SetInboxList"},   {"frmInbox", "SetInboxDetail"},
        {"frmCont", "SetContList"},     {"frmCont", "SetContDetail"},   {"frmMemo", "SetMemoList"},
        {"frmMemo", "SetMemoDetail"},   {"frmReview", "SetReviewList"}, {"frmReview", "SetReviewDetail"},
        {"frmSM", "SetSMList"},         {"frmSM", "SetSMDetail"},
    };
    for (const auto& p : procs)
        CallViewProc(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]));
    RefreshAllViews();
}

void frmMain::mnuView_PrivateN_Click()
{
    if (PrivateView == 3)
        return;
    PrivateView = 3;
    rebuildForPrivateState();
    ShowPrivateState(3);
}

void frmMain::mnuView_PrivateY_Click()
{
    if (PrivateView == 1)
        return;
    if (!ConfirmPassword(DBPass, u("보안항목을 나타냅니다.")))
        return;
    PrivateView = 1;
    rebuildForPrivateState();
    ShowPrivateState(1);
}

// ---- other handlers ------------------------------------------------------------------

void frmMain::mnuFile_DBCompact_Click()
{
    CompactDataFile();
}

void frmMain::mnuFile_Quit_Click()
{
    close();
}

void frmMain::mnuHelp_Web_Click()
{
    ShellOpen(InstallSettings::Load(AppPath()).homePageUrl);
}

void frmMain::mnuHelp_UpdateChk_Click()
{
    ChkUpdate();
}

void frmMain::mnuHelp_About_Click()
{
    frmAbout about(this);
    Windows::ShowModal(about);
}

void frmMain::runCatching(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const DlError& e) {
        ReportError(e);
    } catch (const std::exception& e) {
        ReportError(DlError(0, QString::fromLocal8Bit(e.what()), AppTitle()));
    }
}

void frmMain::Toolbar1_ButtonClick(const QString& key)
{
    runCatching([this, &key] {
        if (key == "tbPrn")
            MsgBox(u("프린트 지원 예정입니다."), vbOKOnly, AppTitle());
        else if (key == "tbBackup")
            RunCommand("mnuFile_DBBackup");
        else if (key == "tbRestore")
            RunCommand("mnuFile_DBRestore");
        else if (key == "tbDBInfo")
            RunCommand("mnuFile_DataInfo");
        else if (key == "tbSday")
            RunCommand("mnuTool_SDay");
        else if (key == "tbCat")
            RunCommand("mnuTool_Cat");
        else if (key == "tbPref")
            RunCommand("mnuTool_Pref");
        else if (key == "tbSearch")
            RunCommand("mnuTool_Find");
        // drp and tbLock: only their menus have commands.
    });
}

void frmMain::Toolbar1_ButtonMenuClick(const QString& key)
{
    static const QHash<QString, QString> newEntries = {
        {"drpInbox", "mnuEdit_New_InBox"}, {"drpAction", "mnuEdit_New_Action"}, {"drpInfo", "mnuEdit_New_Info"},
        {"drpPrj", "mnuEdit_New_Prj"},     {"drpMemo", "mnuEdit_New_Memo"},     {"drpCont", "mnuEdit_New_Cont"},
        {"drpReview", "mnuEdit_New_Review"}, {"drpSM", "mnuEdit_New_SM"},
    };
    runCatching([this, &key] {
        if (newEntries.contains(key)) {
            PopMode = 0;
            RunCommand(newEntries.value(key));
        } else if (key == "drpLock") {
            mnuView_PrivateY_Click();
        } else if (key == "drpUnlock") {
            mnuView_PrivateN_Click();
        }
    });
}

// ---- update check --------------------------------------------------------------------

void frmMain::ChkUpdate()
{
    startUpdateCheck(true);
}

void frmMain::ChkUpdate2()
{
    startUpdateCheck(false);
}

void frmMain::startUpdateCheck(bool fromMenu)
{
    // The check never holds up the window: the answer comes when the version
    // text arrives, and closing the window first abandons the fetch (it
    // belongs to the window).
    try {
        if (!IsOnlineForUpdate())
            return;
        const InstallSettings install = InstallSettings::Load(AppPath());
        FetchUrlText(install.versionFileUrl, kVersionReplyLimit, this,
                     [this, fromMenu](const QString& reply) { answerUpdateCheck(reply, fromMenu); });
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void frmMain::answerUpdateCheck(const QString& reply, bool fromMenu)
{
    const QString title = u("업데이트 확인");
    try {
        if (reply.isEmpty()) {
            // Not reachable, an error status or no answer in time: nothing to offer.
            if (fromMenu)
                MsgBox(u("최신버전 정보를 확인할 수 없습니다. 잠시 후 다시 시도해 주세요."), vbOKOnly, title);
            return;
        }
        if (reply == kVersion) {
            if (fromMenu)
                MsgBox(u("최신버전입니다."), vbOKOnly, title);
            return;
        }
        if (MsgBox(u("최신버전[") + reply + u("] 이 나왔습니다. 사이트로 이동하시겠습니까? "), vbInformation | vbYesNo, title)
            == vbYes)
            ShellOpen(InstallSettings::Load(AppPath()).homePageUrl);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

// ---- exit road ---------------------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent* event)
{
    if (exiting_) {
        event->accept();
        return;
    }
    // A modal window is open: the command that opened it is still running on
    // the windows the exit would unload. The main window stays; the modal
    // window comes to the front so the user can finish it first.
    QWidget* modal = Windows::Front();
    if (!modal)
        modal = QApplication::activeModalWidget();
    if (modal && modal != this) {
        event->ignore();
        modal->raise();
        modal->activateWindow();
        return;
    }
    if (MsgBox(u("프로그램을 종료하시겠습니까? "), vbQuestion | vbYesNo, u("프로그램 종료")) != vbYes) {
        event->ignore();
        return;
    }
    exiting_ = true;
    // Each step runs even when the one before failed.
    auto step = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (...) {
        }
    };
    // A pending update check ends here, with nothing said: the exit can run
    // the event loop (the exit backup's question) after the window is gone.
    step([this] {
        qDeleteAll(findChildren<QObject*>(QString::fromLatin1(kUrlFetchName), Qt::FindDirectChildrenOnly));
    });
    step([this] { SaveWindowPos(*this); });
    step([] { SaveComboSettings(); });
    step([] { UnloadAllForms(); });
    step([] { CloseDataFile(); });
    if (Pref.ExitBackup) {
        // The backup window copies the closed data file; a failure is shown,
        // and the program still ends.
        runCatching([] { RunCommand("BackupOnExit"); });
    }
    ReleaseRunLock();
    event->accept();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Text boxes take some menu keys for themselves (Ctrl+A selects all, ...):
    // a menu key typed into a box of this window runs the menu entry.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !isActiveWindow())
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence typed(key->keyCombination().toCombined() & ~Qt::KeypadModifier);
    for (QAction* a : std::as_const(entries_)) {
        if (a->shortcut().isEmpty() || a->shortcut() != typed || !a->isEnabled())
            continue;
        if (event->type() == QEvent::ShortcutOverride) {
            // Leave the key to the menu's shortcut.
            event->ignore();
            return true;
        }
        a->trigger();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace dl
