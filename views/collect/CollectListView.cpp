/*
 * Shows one list of collected items with a detail pane and a panel of buttons that turn the
 * current item into something else; the Kind given at construction picks texts, columns, layout
 * and registered names. The constructor builds the controls, connects and registers them, and runs
 * Form_Load last because that uses all of them. Rows are filled by SetList for the chosen category
 * and keyed by item number, and IngNo carries the current number between the list, the pane and
 * the edit and delete paths. Processing reads the record afresh and hands it to a target window.
 * Other modules reach the view through the registered procedures, which the destructor takes back.
 */
#include "CollectListView.h"

#include "CollectInternal.h"
#include "CollectUi.h"
#include "CollectWindows.h"
#include "DlError.h"
#include "ErrorClaim.h"
#include "Icons.h"
#include "ListColors.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "Numbering.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Twips.h"
#include "VelButton.h"
#include "VelLabel.h"
#include "ViewKeys.h"
#include "ViewRegistry.h"
#include "WaitCursor.h"
#include "WinColor.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace dl::collect {
namespace {


// The entries are filled by position in textOf, so a new field must be added at the same place in
// all three initialisers. Captions and other Korean texts must be read through u(); names and keys
// are plain ASCII and may use QLatin1String.
struct ViewText {
    const char* form;
    const char* caption;
    const char* prefix;
    const char* cmbKey;
    const char* icon;
    const char* listProc;
    const char* detailProc;
    const char* numberName;
    const char* dateHeader;
    const char* design;
    const char* menu;
    int view;
};

// Inbox and Review return from inside the switch, while SM breaks out to the final return, so that
// one also serves as the answer for a value outside the enum.
ViewText textOf(Kind kind)
{
    switch (kind) {
    case Kind::Inbox:
        return {"frmInbox", "수집함", " 수집함 ( ", "ICat", "icoInbox", "SetInboxList", "SetInboxDetail", "IngInboxNo",
                "수집일", "수집함", "mnuInboxPop", kViewInbox};
    case Kind::Review:
        return {"frmReview", "추후확인 리스트", " 추후확인 ( ", "RCat", "icoReview", "SetReviewList", "SetReviewDetail",
                "IngReviewNo", "입력일", "추후확인", "mnuRVPop", kViewReview};
    case Kind::SM: break;
    }
    return {"frmSM", "언젠가/어쩌면 리스트", " 언젠가/어쩌면 ( ", "SCat", "icoSM", "SetSMList", "SetSMDetail", "IngSMNo",
            "입력일", "언젠가/어쩌면", "mnuSMPop", kViewSomeday};
}

// The literals hold UTF-8 bytes; QLatin1String would turn each byte of a Korean letter into a
// character of its own.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The index is the subscript in vbtnGo, not the position in the table.
struct Tip {
    int index;
    const char* title;
    const char* body;
};

// Number 3 is missing because no button has it. The table covers the fullest panel, that of Inbox;
// SetProcTip skips entries whose button was not built.
const Tip kTips[] = {
    {0, "버리기 (삭제)", "아무 필요없는 내용 삭제하기"},
    {1, "언젠가, 어쩌면 실행할 수도 있는 항목",
     "당장은 실행할 수 없거나, 실행할 필요가 없지만\r\n완전히 잊어버려서도 안되는 항목들을 보관한다.\r\n*참고: 매주 "
     "정기적으로 검토하여 평가해 볼 것"},
    {2, "가까운 미래 특정일에 다시 검토하여 다음행동을 결정",
     "지금은 다음행동을 결정하지 못하였으나,\r\n미래 특정일에 다시 확인/검토해야 할 항목을 보관한다.\r\n*참고: 해당 "
     "항목을 다시 검토하길 원하는 날짜를 기록해둔다."},
    {4, "새로운 프로젝트 작성",
     "프로젝트를 먼저 수립하여,\r\n해당 프로젝트의 다음행동(Next Action)을 결정한다.\r\n*참고: 프로젝트 작성 -> "
     "1개이상의 다음행동 수립"},
    {5, "즉시 실행할 다음행동의 결정", "다음행동(Next Action)을 결정하여 즉시 실행한다."},
    {6, "미래에 실행할 다음행동의 결정", "다음행동(Next Action)을 결정하여 실행할 날짜(/시간)를 기재해둔다."},
    {7, "다른사람에게 일을 위임시킴",
     "다른 사람에게 일을 위임하고 완료까지 기다릴것.\r\n*참고: 프로젝트작성 -> 다음행동(위임) -> 다음행동(대기)순으로 "
     "작성"},
    {8, "참고사항을 메모장에 기록", "간단한 정보등 참고사항을 메모장에 기록하여 둔다."},
    {9, "특정일에 기억해두어야 할 '정보'를 달력에 기재",
     "예) 1회성의 특정행사,전시회, 거래처사람의 출장등\r\n*참고: 지속적인 항목일 경우, 기념일관리에 입력할것."},
};

// Here x is the middle of the line: the frame is 30 twips wide and starts 15 to the left, so x =
// 2280 covers 2265 to 2295. Lowering it keeps labels and buttons that share its place on top.
QFrame* vline(QWidget* parent, double x, double y1, double y2)
{
    auto* l = new QFrame(parent);
    l->setFrameShape(QFrame::VLine);
    l->setStyleSheet(QStringLiteral("color: rgb(80,80,80);"));
    PlaceTw(l, x - 15, y1, 30, y2 - y1);
    l->lower();
    return l;
}

// The box is returned so that its text can be made a child of it, with coordinates counted from
// the corner of the box.
QFrame* questionBox(QWidget* parent, double l, double t, double w, double h)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    PlaceTw(f, l, t, w, h);
    return f;
}

} // namespace

// Registration and removal both use this name, so it must depend on nothing but the kind, which
// stays fixed while the view lives.
QString CollectListView::formName() const
{
    return QLatin1String(textOf(kind_).form);
}

// The prefix ends in an open bracket; whoever sets the title appends the count and " )", giving
// for example " 수집함 ( 5 )".
QString CollectListView::titlePrefix() const
{
    return u(textOf(kind_).prefix);
}

CollectListView::CollectListView(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    const ViewText vt = textOf(kind);
    const bool review = kind == Kind::Review;
    const bool sm = kind == Kind::SM;
    setObjectName(QLatin1String(vt.form));
    setWindowTitle(u(vt.caption));
    setFont(QFont(QStringLiteral("Tahoma"), 9));

    picBanner = new QWidget(this);
    picBanner->setObjectName(QStringLiteral("picBanner"));
    picBanner->setAutoFillBackground(true);
    QPalette bp = picBanner->palette();
    bp.setColor(QPalette::Window, ColorFromWin(10245186));
    bp.setColor(QPalette::WindowText, Qt::white);
    picBanner->setPalette(bp);
    auto* label6 = MakeLabel(picBanner, QStringLiteral("Label6"), QStringLiteral("범주"));
    if (sm)
        PlaceTw(label6, 240, 165, 375, 240);
    else
        PlaceTw(label6, 240, 135, 360, 210);
    cmbCat = new QComboBox(picBanner);
    cmbCat->setObjectName(QStringLiteral("cmbCat"));
    label6->setBuddy(cmbCat);
    PlaceTw(cmbCat, 720, sm ? 120 : 90, 1695, 315);
    PlaceTw(picBanner, 0, 0, 14000, 495);

    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), u(vt.design));
    QFont bold = font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblTitle->setAutoFillBackground(true);
    QPalette tp = lblTitle->palette();
    tp.setColor(QPalette::Window, ColorFromWin(14000540));
    lblTitle->setPalette(tp);
    PlaceTw(lblTitle, 120, 600, 7000, 240);

    shpBorder = new QFrame(this);
    shpBorder->setObjectName(QStringLiteral("shpBorder"));
    shpBorder->setStyleSheet(QStringLiteral("QFrame#shpBorder { border: 1px solid rgb(192,192,255); }"));
    lvList = MakeReportList(this, QStringLiteral("lvList"));
    lvList->setAccessibleName(u(vt.design));
    PlaceTw(lvList, 120, 855, 7000, 4000);

    VelButton1 = MakeButton(this, QStringLiteral("VelButton1"), QStringLiteral("추가(&A)"), [this] { VelButton1_Click(); });
    VelButton2 = MakeButton(this, QStringLiteral("VelButton2"), QStringLiteral("수정(&C)"), [this] { VelButton2_Click(); });
    VelButton3 = MakeButton(this, QStringLiteral("VelButton3"), QStringLiteral("삭제(&D)"), [this] { VelButton3_Click(); });
    // All three start at the same spot; Form_Resize lines them up side by side under the list.
    for (VelButton* b : {VelButton1, VelButton2, VelButton3})
        PlaceTw(b, 120, 5000, 975, 375);

    fDetail = new QFrame(this);
    fDetail->setObjectName(QStringLiteral("fDetail"));
    fDetail->setFrameShape(QFrame::StyledPanel);
    PlaceTw(fDetail, 7300, 480, 6615, 2500);
    // Review has a row of dates at 780 between title and memo, so its memo begins at 1080 instead
    // of 800, and its fields start at 960 to leave room for the longer date label.
    const double lx = review ? 240 : 120;
    PlaceTw(MakeLabel(fDetail, QStringLiteral("Label1"), QStringLiteral("제목")), lx, 240, 615, 255);
    PlaceTw(MakeLabel(fDetail, QStringLiteral("Label2"), QStringLiteral("메모")), lx, review ? 1080 : 800, 615, 255);
    lblSubject = MakeLabel(fDetail, QStringLiteral("lblSubject"));
    lblSubject->setFont(bold);
    lblSubject->setWordWrap(true);
    lblSubject->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTw(lblSubject, review ? 960 : 840, 240, review ? 5535 : 5655, 495);
    txtMemo = new QPlainTextEdit(fDetail);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setAccessibleName(QStringLiteral("메모"));
    txtMemo->setReadOnly(true);
    QPalette mp = txtMemo->palette();
    mp.setColor(QPalette::Base, ColorFromWin(12648447));
    txtMemo->setPalette(mp);
    PlaceTw(txtMemo, review ? 960 : 840, review ? 1080 : 800, review ? 5535 : 5655, 1200);
    // Only this kind creates the two date labels, which is why SetDetail tests both pointers
    // before using them.
    if (review) {
        PlaceTw(MakeLabel(fDetail, QStringLiteral("Label3"), QStringLiteral("입력일자")), 120, 780, 735, 255);
        lblInputDate = MakeLabel(fDetail, QStringLiteral("lblInputDate"));
        lblInputDate->setFont(bold);
        PlaceTw(lblInputDate, 960, 780, 1695, 255);
        PlaceTw(MakeLabel(fDetail, QStringLiteral("Label4"), QStringLiteral("추후확인예정일")), 3000, 780, 1335, 255);
        lblReviewDate = MakeLabel(fDetail, QStringLiteral("lblReviewDate"));
        lblReviewDate->setFont(bold);
        PlaceTw(lblReviewDate, 4440, 780, 1695, 255);
    }
    lblArrow = MakeLabel(this, QStringLiteral("lblArrow"), QStringLiteral("▼"));
    QFont af = font();
    af.setPointSize(18);
    lblArrow->setFont(af);
    PlaceTw(lblArrow, 10500, 3000, 375, 375);

    // Must come before Form_Load, which sets the tips on the buttons made here.
    buildPanel();
    buildMenu();

    // The activated signal comes only from a pick by the user, so refilling or selecting in the
    // box from code does not reload the list.
    connect(cmbCat, &QComboBox::activated, this, [this] { cmbCat_Click(); });
    // The pane follows the current row however it moved (click, arrows,
    // Home/End, page keys, typing a title's first letters).
    connect(lvList, &QTreeWidget::currentItemChanged, this, [this] { SetDetail(); });
    // A row dropped from outside (an editing window of another module) keeps
    // the count in the title in step.
    connect(lvList->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        // The signal arrives after the row has left the model, so the count read here is already
        // the new one.
        lblTitle->setText(titlePrefix() + QString::number(lvList->topLevelItemCount()) + QStringLiteral(" )"));
    });
    connect(lvList, &QTreeWidget::itemDoubleClicked, this, [this] { lvList_DblClick(); });
    // Installed on the application, so that keys and mouse releases meant for child controls come
    // through eventFilter first; that method narrows them down to this view.
    qApp->installEventFilter(this);
    // The window's keys, whichever control has the focus.
    RegisterViewKeys(this, ViewKeys({{Qt::Key_A, [this] { VelButton1_Click(); }},
                                     {Qt::Key_C, [this] { VelButton2_Click(); }},
                                     {Qt::Key_D, [this] { VelButton3_Click(); }}}));

    // What the rest of the program reaches.
    const QString form = formName();
    // Every callback captures this view, so none of them may be called after it is gone; the
    // destructor removes them under the same form name.
    RegisterViewProc(form, QStringLiteral("SetCombo"), [this] { SetCombo(); });
    RegisterViewProc(form, QStringLiteral("cmbCat_Click"), [this] { cmbCat_Click(); });
    RegisterViewProc(form, QStringLiteral("RefreshCatCombos"), [this] { RefreshCatCombo(); });
    RegisterViewProc(form, QLatin1String(vt.listProc), [this] { SetList(); });
    RegisterViewProc(form, QLatin1String(vt.detailProc), [this] { SetDetail(); });
    RegisterViewProc(form, QStringLiteral("VelButton1_Click"), [this] { VelButton1_Click(); });
    RegisterViewProc(form, QStringLiteral("VelButton2_Click"), [this] { VelButton2_Click(); });
    RegisterViewProc(form, QStringLiteral("VelButton3_Click"), [this] { VelButton3_Click(); });
    RegisterViewProc(form, QStringLiteral("SelDelete"), [this] { SelDelete(); });
    RegisterViewProc(form, QStringLiteral("selDeleteNoMsg"), [this] { selDeleteNoMsg(); });
    RegisterViewProc(form, QStringLiteral("PopAfterDelete"), [this] { PopAfterDelete(); });
    // The number is fetched when the procedure is called, not when it is registered, so each call
    // removes the item processed at that time.
    RegisterViewProc(form, QStringLiteral("RemoveProcessedRow"), [this] { RemoveProcessedRow(RemovedCollectedItemNo()); });
    if (review)
        RegisterViewProc(form, QStringLiteral("ReviewSelectFromOutside"), [this, form] {
            // The home view hands the item's number with the call.
            const QVariantMap m = OpenRequest(form + QStringLiteral(".ReviewSelectFromOutside"));
            // A request without a number leaves IngNo alone, and the item it already names is
            // selected.
            if (m.contains(QStringLiteral("IngReviewNo")))
                IngNo = m.value(QStringLiteral("IngReviewNo")).toInt();
            ReviewSelectFromOutside();
        });
    RegisterViewList(form, QStringLiteral("lvList"), lvList, lblTitle);
    // The text is read at each call, so the reader gets the category in force then and not the one
    // from load time.
    RegisterComboText(QLatin1String(vt.cmbKey), [this] { return catTag_; });
    SetLoadedListView(kind_, this);

    Form_Load();
}

CollectListView::~CollectListView()
{
    qApp->removeEventFilter(this);
    // The slot is cleared only while it still points here, so a view of the same kind that has
    // taken it over stays reachable.
    if (LoadedListView(kind_) == this)
        SetLoadedListView(kind_, nullptr);
    UnregisterView(formName());
    UnregisterComboText(QLatin1String(textOf(kind_).cmbKey));
}

// Draws the decision tree as boxes, lines and answers, with the buttons at the ends of its
// branches. Coordinates are twips inside fIng. Inbox gets the whole tree starting from "can it be
// acted on"; the other kinds start at the question about several next actions, since their items
// are already put aside.
void CollectListView::buildPanel()
{
    const bool inbox = kind_ == Kind::Inbox;
    fIng = new QFrame(this);
    fIng->setObjectName(QStringLiteral("fIng"));
    fIng->setFrameShape(QFrame::StyledPanel);
    PlaceTw(fIng, 7300, 3200, 6615, inbox ? 4335 : 3975);

    struct Btn {
        int index;
        const char* caption;
        double left, top, width;
    };
    auto addButtons = [this](std::initializer_list<Btn> list) {
        for (const Btn& b : list) {
            // The number is copied because the click handler outlives the list of buttons:
            // capturing b itself would leave it referring to an element that no longer exists.
            const int i = b.index;
            vbtnGo[i] = MakeButton(fIng, QStringLiteral("vbtnGo(%1)").arg(i), u(b.caption), [this, i] { vbtnGo_Click(i); });
            PlaceTw(vbtnGo[i], b.left, b.top, b.width, 315);
        }
    };
    QFont tahoma(QStringLiteral("Tahoma"), 9);
    if (inbox) {
        auto text = [&](QWidget* parent, const char* s, double l, double t, double w = 3000) {
            QLabel* lb = MakeLabel(parent, QString(), u(s));
            lb->setFont(tahoma);
            PlaceTw(lb, l, t, w, 255);
            return lb;
        };
        // The label belongs to the box, so its 720, 240 is added to the box's 720, 120 and the
        // text lands at 1440, 360 in the panel.
        text(questionBox(fIng, 720, 120, 5175, 615), "이것은 무엇인가? 실행할 수 있는 것인가?", 720, 240, 4300);
        text(fIng, "예", 2400, 840, 500);
        vline(fIng, 2280, 720, 1320);
        text(fIng, "아니오", 4680, 840, 700);
        vline(fIng, 4560, 720, 4080);
        text(fIng, "보류", 4680, 2400, 500);
        vline(fIng, 5085, 2280, 2760);
        text(fIng, "참고", 4680, 3240, 500);
        vline(fIng, 5085, 3120, 3600);
        text(questionBox(fIng, 120, 1200, 3615, 615), "1개이상의 다음행동이 포함되는가?", 240, 240, 3300);
        text(fIng, "예", 360, 1920, 500);
        vline(fIng, 240, 1800, 4080);
        text(fIng, "아니오", 2640, 1920, 700);
        vline(fIng, 2520, 1800, 2280);
        text(questionBox(fIng, 1440, 2280, 2175, 615), "2분내에 해결되는가?", 120, 240, 1950);
        text(fIng, "예", 1800, 3000, 500);
        vline(fIng, 1680, 2880, 4080);
        text(fIng, "아니오", 3240, 3000, 700);
        vline(fIng, 3120, 2880, 4080);
        addButtons({{0, "쓰레기", 4680, 3840, 1095},
                    {1, "언젠가/어쩌면", 5160, 2520, 1335},
                    {2, "추후확인", 5160, 2160, 1335},
                    {4, "Project수립", 360, 3840, 1095},
                    {5, "즉시 실행", 1800, 3840, 1095},
                    {6, "연기", 3240, 3840, 1095},
                    {7, "위임", 3240, 3480, 1095},
                    {8, "메모장", 5160, 3360, 1335},
                    {9, "달력", 5160, 3000, 1335}});
    } else {
        auto vtext = [&](QWidget* parent, const char* s, double l, double t, double w) {
            auto* lb = new VelLabel(parent);
            lb->SetText(u(s));
            PlaceTw(lb, l, t, w, 255);
            return lb;
        };
        QFrame* q1 = questionBox(fIng, 360, 120, 5655, 975);
        vtext(q1, "실행하기로 마음먹었다면,", 240, 240, 5200);
        vtext(q1, "이것을 실행하는데 1개이상의 다음행동이 포함되는가?", 240, 600, 5200);
        vtext(fIng, "예", 1320, 1200, 500);
        vline(fIng, 1200, 1080, 3720);
        vtext(fIng, "아니오", 4440, 1200, 700);
        vline(fIng, 4320, 1080, 1800);
        vtext(questionBox(fIng, 3240, 1680, 2175, 615), "2분내에 해결되는가?", 120, 240, 1950);
        vtext(fIng, "예", 3600, 2520, 500);
        vline(fIng, 3480, 2280, 3720);
        vtext(fIng, "아니오", 5040, 2520, 700);
        vline(fIng, 4920, 2280, 3720);
        // These four numbers are the whole range that vbtnGo_Click accepts for Review and SM; a
        // button added here needs that check widened too.
        addButtons({{4, "Project수립", 1320, 3480, 1095},
                    {5, "즉시 실행", 3600, 3480, 1095},
                    {6, "연기", 5040, 3480, 1095},
                    {7, "위임", 5040, 3000, 1095}});
    }
}

// Offers the same steps as the panel under the right mouse button. The submenu for processing and
// the edit and delete entries are kept in members because lvList_MouseUp switches them on and off.
void CollectListView::buildMenu()
{
    const ViewText vt = textOf(kind_);
    mnuPop = new QMenu(this);
    mnuPop->setObjectName(QLatin1String(vt.menu));
    auto entry = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> fn) {
        QAction* a = menu->addAction(u(caption));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::move(fn));
        return a;
    };
    // Returns a handler bound to one button number, so a menu entry and its button run the same
    // code and share its checks.
    auto go = [this](int i) { return [this, i] { vbtnGo_Click(i); }; };
    auto sub = [](QMenu* menu, const char* name, const char* caption) {
        QMenu* s = menu->addMenu(u(caption));
        s->setObjectName(QLatin1String(name));
        // A submenu is two objects, the menu and the action that shows it in its parent; both get
        // the name so that either can be found by it.
        s->menuAction()->setObjectName(QLatin1String(name));
        return s;
    };
    if (kind_ == Kind::Inbox) {
        mnuPrc = sub(mnuPop, "mnuInbox_Prc", "항목처리");
        entry(mnuPrc, "mnuInbox_Prc_Prj", "프로젝트 수립", go(4));
        mnuPrc->addSeparator();
        QMenu* act = sub(mnuPrc, "mnuInbox_Act", "다음행동");
        entry(act, "mnuInbox_Prc_Action", "즉시실행", go(5));
        entry(act, "mnuInbox_Prc_Give", "위임", go(7));
        entry(act, "mnuInbox_Prc_Future", "연기", go(6));
        mnuPrc->addSeparator();
        QMenu* bo = sub(mnuPrc, "mnuInbox_Prc_Bo", "보류");
        entry(bo, "mnuInbox_Prc_FReivew", "추후확인", go(2));
        entry(bo, "mnuInbox_Prc_SM", "언젠가/어쩌면", go(1));
        QMenu* cham = sub(mnuPrc, "mnuInbox_Prc_Cham", "참고");
        entry(cham, "mnuInbox_Prc_Cal", "달력", go(9));
        entry(cham, "mnuInbox_Prc_Memo", "메모장", go(8));
        mnuPrc->addSeparator();
        entry(mnuPrc, "mnuInbox_Prc_Trash", "쓰레기", go(0));
        mnuPop->addSeparator();
        mnuAdd = entry(mnuPop, "mnuInbox_Add", "수집항목 추가...", [this] { VelButton1_Click(); });
        mnuEdit = entry(mnuPop, "mnuInbox_Edit", "수집항목 수정...", [this] { VelButton2_Click(); });
        mnuDel = entry(mnuPop, "mnuInbox_Del", "수집항목 삭제", [this] { VelButton3_Click(); });
        // The rest builds the shorter menu shared by Review and SM, which differ there only in
        // names and captions.
        return;
    }
    const bool sm = kind_ == Kind::SM;
    mnuPrc = sub(mnuPop, sm ? "mnuSM_Prc" : "mnuRV_Prc", "항목처리");
    entry(mnuPrc, sm ? "mnuSM_Prj" : "mnuRVPop_Prj", "프로젝트 수립", go(4));
    mnuPrc->addSeparator();
    entry(mnuPrc, sm ? "mnuSM_Act" : "mnuRVPop_Act", "즉시실행", go(5));
    entry(mnuPrc, sm ? "mnuSM_Give" : "mnuRVPop_Give", "위임", go(7));
    entry(mnuPrc, sm ? "mnuSM_Future" : "mnuRVPop_Future", "연기", go(6));
    mnuPop->addSeparator();
    mnuAdd = entry(mnuPop, sm ? "mnuSM_Add" : "mnuRV_Add", sm ? "언젠가/어쩌면 항목 추가..." : "추후확인 항목 추가...",
                   [this] { VelButton1_Click(); });
    mnuEdit = entry(mnuPop, sm ? "mnuSM_Edit" : "mnuRV_Edit", sm ? "언젠가/어쩌면 항목 수정..." : "추후확인 항목 수정...",
                    [this] { VelButton2_Click(); });
    mnuDel = entry(mnuPop, sm ? "mnuSM_Del" : "mnuRV_Del", sm ? "언젠가/어쩌면 항목 삭제" : "추후확인 항목 삭제",
                   [this] { VelButton3_Click(); });
}

void CollectListView::SetProcTip()
{
    for (const Tip& t : kTips) {
        // Review and SM have only buttons 4 to 7, so the other subscripts hold no button and must
        // be skipped.
        if (VelButton* b = vbtnGo[t.index]) {
            b->SetToolTipTitleText(u(t.title));
            b->SetToolTipBodyText(u(t.body));
        }
    }
}

void CollectListView::SetColumn()
{
    const ViewText vt = textOf(kind_);
    const bool review = kind_ == Kind::Review;
    lvList->setColumnCount(review ? 6 : 5);
    // The namespace is spelled out because this method has the same name and would hide the free
    // function.
    collect::SetColumn(lvList, 0, QStringLiteral("제목"), review ? 4300 : 4470);
    // Review keeps the category column at width 0 instead of leaving it out, so columns 2 to 4
    // mean the same in every kind and SetList can fill them without a special case.
    collect::SetColumn(lvList, 1, review ? QStringLiteral("Cat") : QStringLiteral("범주"), review ? 0 : 1200);
    collect::SetColumn(lvList, 2, QString(), 330, Qt::AlignHCenter, QStringLiteral("icoMemo"));
    collect::SetColumn(lvList, 3, QString(), 330, Qt::AlignHCenter, QStringLiteral("icoPrivate"));
    collect::SetColumn(lvList, 4, review ? QStringLiteral("입력일") : u(vt.dateHeader), 1200, Qt::AlignHCenter);
    if (review)
        collect::SetColumn(lvList, 5, QStringLiteral("확인예정일"), 1200, Qt::AlignHCenter);
}

// The order matters: columns exist before rows are added, and the box is filled before the saved
// category is selected in it.
void CollectListView::Form_Load()
{
    SetProcTip();
    SetColumn();
    SetCombo();
    SelectBoxText(cmbCat, ReadCmbSetCategory(QLatin1String(textOf(kind_).cmbKey)), kAll);
    // Taken from the box and not from the saved setting, so it matches what is really shown.
    catTag_ = cmbCat->currentText();
    FillViewOnLoad(this, formName(), [this] {
        SetList();
        // SetList blocks the signals of the list, so the pane has to be filled by an explicit
        // call.
        SetDetail();
    });
}

void CollectListView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set at each show and not in the constructor, so that it follows the view that came to the
    // front last.
    CurView = textOf(kind_).view;
    lvList->setFocus(Qt::OtherFocusReason);
}

void CollectListView::SetCombo()
{
    SetCategoryFilter(cmbCat, QStringLiteral("NA"));
}

void CollectListView::cmbCat_Click()
{
    if (!AcceptCategoryPick(cmbCat, QStringLiteral("frmCat2_NA"), catTag_))
        return;
    SetList();
    SetDetail();
}

// Refilling the box can lose its selection, so the category is put back from catTag_ first; the
// last call then reloads list and pane on the same path as a pick by the user.
void CollectListView::RefreshCatCombo()
{
    SetCombo();
    SelectBoxText(cmbCat, catTag_, kAll);
    cmbCat_Click();
}

// The old rows go before anything is read, so a failed lookup or load leaves the list empty.
// Signals stay blocked throughout, which spares a database read for every change of the current
// row; callers that need the pane call SetDetail afterwards.
void CollectListView::SetList()
{
    const OwnReads reads;
    const NoRedraw<QWidget> noRedraw(lvList);
    const QSignalBlocker block(lvList);
    lvList->clear();
    const bool review = kind_ == Kind::Review;
    std::vector<ItemRow> rows;
    try {
        const std::optional<qint32> cat = FilterCategoryNo(cmbCat, QStringLiteral("NA"));
        if (!cat)
            return;  // the lookup has shown its error
        rows = LoadItems(kind_, *cat, PrivateView == 3);
    } catch (const DlError& e) {
        ReportErrorStop(e);
        return;
    }
    const QIcon rowIcon = Icon(QLatin1String(textOf(kind_).icon));
    QList<QTreeWidgetItem*> items;
    for (const ItemRow& r : rows) {
        auto* row = new QTreeWidgetItem;
        // Item 42 gets the key "ID42". The deleting methods build the same string to find a row,
        // so the form must stay equal in all of them.
        SetRowKey(row, QStringLiteral("ID%1").arg(r.No));
        row->setText(0, r.Title);
        row->setIcon(0, rowIcon);
        row->setText(1, r.CatName);
        if (!r.Memo.isEmpty())
            row->setIcon(2, Icon(QStringLiteral("icoMemo")));
        if (r.Private)
            row->setIcon(3, Icon(QStringLiteral("icoPrivate")));
        row->setText(4, ShortDate(r.InputDate));
        // The cell shows the short date while the value as loaded is kept with the row.
        SetRowData(row, 4, r.InputDate);
        row->setTextAlignment(4, Qt::AlignCenter);
        if (review) {
            row->setText(5, ShortDate(r.ReviewDate));
            SetRowData(row, 5, r.ReviewDate);
            row->setTextAlignment(5, Qt::AlignCenter);
        }
        items << row;
    }
    // The rows are added in one go, so the list handles one insertion instead of one per item;
    // from here on the tree owns them.
    lvList->addTopLevelItems(items);
    lblTitle->setText(titlePrefix() + QString::number(lvList->topLevelItemCount()) + QStringLiteral(" )"));
    // IngNo still names the item that was current before the reload, because nothing above changes
    // it.
    FinishList(lvList, IngNo);
}

// Clears the fields first, so an empty list, a record that is gone or a failed read leaves a blank
// pane and not the text of the previous item. With a current row it also moves IngNo to that row.
void CollectListView::SetDetail()
{
    const OwnReads reads;
    lblSubject->clear();
    txtMemo->clear();
    if (lblInputDate)
        lblInputDate->clear();
    if (lblReviewDate)
        lblReviewDate->clear();
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    IngNo = CurrentRowNumber(lvList);
    try {
        const auto item = LoadItem(kind_, IngNo);
        if (!item)
            return;
        lblSubject->setText(item->Title);
        txtMemo->setPlainText(item->Memo);
        if (lblInputDate)
            lblInputDate->setText(item->InputDate);
        if (lblReviewDate)
            lblReviewDate->setText(item->ReviewDate);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void CollectListView::ShowCount()
{
    lblTitle->setText(titlePrefix() + QString::number(lvList->topLevelItemCount()) + QStringLiteral(" )"));
    // The current row and the selected row are separate in Qt; after a removal this makes the
    // highlight agree with the item shown in the pane.
    if (lvList->topLevelItemCount() > 0 && lvList->currentItem())
        lvList->currentItem()->setSelected(true);
    SetDetail();
}

void CollectListView::openItemWindow(int popMode, qint32 id)
{
    PopArgs args;
    args.PopMode = popMode;
    args.IngID = id;
    // The kind is turned into the window by its number, so Inbox, Review and SM must have equal
    // values in Kind and PopKind.
    OpenPop(static_cast<PopKind>(static_cast<int>(kind_)), args);
}

void CollectListView::VelButton1_Click()
{
    // Mode 0 opens the window for a new item, which has no number yet; lvList_DblClick passes mode
    // 1 with the number of an existing one.
    openItemWindow(0, 0);
}

void CollectListView::VelButton2_Click()
{
    lvList_DblClick();
}

void CollectListView::lvList_DblClick()
{
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    IngNo = CurrentRowNumber(lvList);
    try {
        openItemWindow(1, IngNo);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void CollectListView::VelButton3_Click()
{
    SelDelete();
}

// Expects a current row, which both callers check. The record is deleted first and the row only
// after that succeeded, so an error leaves the item visible; false tells the caller so.
bool CollectListView::deleteCurrent()
{
    IngNo = CurrentRowNumber(lvList);
    try {
        DeleteItem(kind_, IngNo);
    } catch (const DlError& e) {
        ReportError(e);
        return false;
    }
    // The key is built before the row goes: losing the current row can fire currentItemChanged,
    // and SetDetail then sets IngNo to the neighbour.
    RemoveRowByKey(lvList, QStringLiteral("ID%1").arg(IngNo));
    CallViewProc(QStringLiteral("frmHome"), QLatin1String(InfoOf(kind_).homeProc));
    ShowCount();
    return true;
}

void CollectListView::SelDelete()
{
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    // Any answer other than Yes keeps the item, including closing the question.
    if (MsgBox(kDeleteQuestion, vbYesNo + vbInformation, kConfirmTitle) != vbYes)
        return;
    deleteCurrent();
}

// The same deletion as SelDelete without the question, for callers that reach it by name.
void CollectListView::selDeleteNoMsg()
{
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    deleteCurrent();
}

// Called once an item has been processed into something else, so no record is deleted here. Zero
// or less means that no item was involved.
void CollectListView::RemoveProcessedRow(qint32 itemNo)
{
    if (itemNo <= 0)
        return;
    if (RemoveRowByKey(lvList, QStringLiteral("ID%1").arg(itemNo)))
        ShowCount();
    // Runs even when no row was found, because the item may be hidden by the category filter here
    // and still be listed in the home view.
    CallViewProc(QStringLiteral("frmHome"), QLatin1String(InfoOf(kind_).homeProc));
}

// Drops only the row, by the number in the shared PopDelKey; when the filter hides that item,
// title and pane stay as they are.
void CollectListView::PopAfterDelete()
{
    if (RemoveRowByKey(lvList, QStringLiteral("ID%1").arg(PopDelKey)))
        ShowCount();
}

void CollectListView::ReviewSelectFromOutside()
{
    SelectRowByNumber(lvList, IngNo);
    // Needed because selecting the row that is already current fires no change signal.
    SetDetail();
}

// Sends the current item where the button or menu entry with this number points. Number 0 deletes
// it after the question; the others open a window that receives the item's texts along with its
// kind and number, so the source stays known there.
void CollectListView::vbtnGo_Click(int index)
{
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    const bool inbox = kind_ == Kind::Inbox;
    // Inbox accepts 0 to 9 and the other kinds 4 to 7, so button 2 works in Inbox but does nothing
    // in Review. Number 3 passes the Inbox range and is refused just below.
    if (inbox ? (index < 0 || index > 9) : (index < 4 || index > 7))
        return;
    if (index == 3)
        return;
    if (index == 0) {
        SelDelete();
        return;
    }
    PopMode = 0;
    CollectedItemHandOver item;
    item.FromFRMID = static_cast<qint16>(kind_);
    item.FromItemNo = CurrentRowNumber(lvList);
    // The hand-over is the record that the save will delete, read by its
    // number: never what a pane happens to show.
    try {
        const auto record = LoadItem(kind_, item.FromItemNo);
        // The record has gone since the list was filled, so the stale row is dropped and no window
        // opens.
        if (!record) {
            RemoveRowByKey(lvList, QStringLiteral("ID%1").arg(item.FromItemNo));
            ShowCount();
            return;
        }
        item.TempTitle = record->Title;
        item.TempMemo = record->Memo;
        item.CategoryText = record->CatName;
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    // Numbers 5, 6 and 7 open the same action window; this head is all that tells a postponed or
    // delegated item from an immediate one.
    if (index == 6)
        item.TitleHead = QStringLiteral("[연기] ");
    else if (index == 7)
        item.TitleHead = QStringLiteral("[위임] ");
    PopArgs args;
    args.FromFRMID = item.FromFRMID;
    args.FromItemNo = item.FromItemNo;
    args.TempTitle = item.TempTitle;
    args.TempMemo = item.TempMemo;
    switch (index) {
    case 1:
        // The category goes along only to the SM and Review windows; the memo window gets title
        // and text without it.
        args.CategoryText = item.CategoryText;
        OpenPop(PopKind::SM, args);
        break;
    case 2:
        args.CategoryText = item.CategoryText;
        OpenPop(PopKind::Review, args);
        break;
    case 4: OpenProjectTarget(item); break;
    case 5:
    case 6:
    case 7: OpenActionTarget(item); break;
    case 8: OpenPop(PopKind::Memo, args); break;
    case 9: OpenCalendarTarget(item); break;
    default: break;
    }
}

void CollectListView::lvList_MouseUp()
{
    // Brings pane and IngNo up to date before the menu opens, as its entries act on the current
    // row.
    SetDetail();
    const bool rows = lvList->topLevelItemCount() > 0;
    mnuPrc->menuAction()->setEnabled(rows);
    mnuEdit->setEnabled(rows);
    mnuDel->setEnabled(rows);
    // This returns at once while the menu is still open; the chosen entry runs later through its
    // own signal.
    mnuPop->popup(QCursor::pos());
}

bool CollectListView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Events for objects that are not widgets, such as the native window that sees a key press
    // first, give null here and are passed on, so a key is not handled twice.
    auto* w = qobject_cast<QWidget*>(watched);
    // An open modal dialog switches the filter off, so Delete or Enter typed there cannot act on
    // the list behind it.
    const bool mine = w && isVisible() && (w == this || isAncestorOf(w)) && !QApplication::activeModalWidget();
    if (!mine)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Keys with Alt go on untouched, which leaves them to the view keys registered in the
        // constructor.
        if (ke->modifiers() & Qt::AltModifier)
            return false;
        if (watched == lvList) {
            if (ke->key() == Qt::Key_Delete) {
                VelButton3_Click();
                // The question box may have taken the focus; giving it back lets the user go on
                // with the keyboard.
                lvList->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                lvList_DblClick();
                return true;
            }
        }
    } else if (type == QEvent::MouseButtonRelease && watched == lvList->viewport()) {
        // Qt sends mouse events of an item view to its viewport, hence the test against that and
        // not the list. The release is not consumed, so the list still handles it.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            lvList_MouseUp();
    }
    return QWidget::eventFilter(watched, event);
}

void CollectListView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Each control is placed from the ones before it, so the order must stay: title, list, buttons,
// panel, arrow, detail pane, memo. For an Inbox of 14000 by 8000 twips, before rounding to pixels,
// the list runs from 855 to 7455, the panel starts at 7455 - 4335 = 3120, the arrow at 2820, and
// the detail pane is 2320 high, ending 20 above the arrow.
void CollectListView::Form_Resize()
{
    const NoRedraw<QWidget> noRedraw(this);
    const double W = PixelsToTwips(width());
    const double H = PixelsToTwips(height());
    PlaceTw(lblTitle, LeftTw(lblTitle), TopTw(lblTitle), W - WidthTw(fDetail) - 280, HeightTw(lblTitle));
    PlaceTw(lvList, 120, TopTw(lblTitle) + HeightTw(lblTitle) + 15, WidthTw(lblTitle), H - 1400);
    PlaceTw(shpBorder, LeftTw(lvList) - 15, TopTw(lvList) - 15, WidthTw(lvList) + 30, HeightTw(lvList) + 30);
    // The title column takes what the others leave. Their widths add up to 3060 in every kind, so
    // 3315 keeps 255 twips spare: a list 7000 wide gives a title of 3685. In a list too narrow for
    // that the old width stays.
    const double col = WidthTw(lvList) - 2985 - 330;
    if (col >= 0)
        lvList->setColumnWidth(0, TwipsToPixels(col));
    const double bt = TopTw(lvList) + HeightTw(lvList) + 100;
    PlaceTw(VelButton1, LeftTw(lvList), bt, WidthTw(VelButton1), HeightTw(VelButton1));
    PlaceTw(VelButton2, LeftTw(VelButton1) + WidthTw(VelButton1) + 70, TopTw(VelButton1), WidthTw(VelButton2),
            HeightTw(VelButton2));
    PlaceTw(VelButton3, LeftTw(VelButton2) + WidthTw(VelButton2) + 70, TopTw(VelButton2), WidthTw(VelButton3),
            HeightTw(VelButton3));
    PlaceTw(fIng, W - WidthTw(fIng) - 70, TopTw(lvList) + HeightTw(lvList) - HeightTw(fIng), WidthTw(fIng),
            HeightTw(fIng));
    PlaceTw(lblArrow, LeftTw(fIng) + 3200, TopTw(fIng) - 300, WidthTw(lblArrow), HeightTw(lblArrow));
    PlaceTw(fDetail, LeftTw(fIng), 480, 6615, TopTw(lblArrow) - 500);
    // In a low window the space above the arrow shrinks and can even turn negative, so the pane
    // keeps a height of at least 885 and may then overlap the arrow.
    if (HeightTw(fDetail) <= 885)
        PlaceTw(fDetail, LeftTw(fIng), 480, 6495, 885);
    PlaceTw(txtMemo, LeftTw(txtMemo), TopTw(txtMemo), WidthTw(txtMemo),
            HeightTw(fDetail) - (kind_ == Kind::Review ? 1200 : 900));
    PlaceTw(picBanner, 0, 0, W, 495);
}

} // namespace dl::collect
