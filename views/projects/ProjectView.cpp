/*
 * Shows projects in the left list, the selected project's details and linked actions in the
 * middle, and the contacts and details of those actions on the right. Data flows one way: the
 * filter boxes and the completed switch decide the project list, its current row decides the
 * actions and contacts, and the current action decides the last pane, so refreshes must run in
 * that order. IngPrjNo and IngActionNo carry the row numbers handed over when a list is rebuilt.
 * Registered procedures let other views trigger the same refreshes by name.
 */
#include "ProjectView.h"

#include "ActionStore.h"
#include "Clock.h"
#include "DlError.h"
#include "ErrorClaim.h"
#include "Icons.h"
#include "ListColors.h"
#include "ListMenus.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "Numbering.h"
#include "OrderMoves.h"
#include "Preferences.h"
#include "PrivateNames.h"
#include "PrjComplete.h"
#include "ProjectsEdit.h"
#include "ProjectStore.h"
#include "SharedState.h"
#include "Twips.h"
#include "UpdateLists.h"
#include "VelControls.h"
#include "ViewCommon.h"
#include "ViewKeys.h"
#include "ViewRegistry.h"
#include "WaitCursor.h"
#include "WinColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

namespace dl::projects {
namespace {

const QString kForm = QStringLiteral("frmProject");
const QString kAll = QStringLiteral("모두");
const QString kEditCat = QStringLiteral("범주편집...");
// Property on each filter box that holds the last accepted choice. The lists are loaded from this
// property and not from the visible text, so an entry that is only a command, such as kEditCat,
// never becomes a filter.
constexpr const char* kRemembered = "Tag";

// The first match wins, so the place outranks the timed flag: an action with NaPlace 9 and
// NaTimedChk 1 gets icoTel, not icoTAction2. A flag other than 0 or 1 gives an empty name, and the
// caller then sets no icon.
QString actionIcon(const ActionRow& r)
{
    if (r.NaPlace == 9)
        return QStringLiteral("icoTel");
    if (r.NaPlace == 30)
        return QStringLiteral("icoWAction2");
    if (r.NaTimedChk == 1)
        return QStringLiteral("icoTAction2");
    if (r.NaTimedChk == 0)
        return QStringLiteral("icoAction2");
    return {};
}

// A project panel of another view (its label `vlblPrj` holding the project
// number, `list` the selected action's number) that shows the deleted project
// shows none from now on: both numbers become 0, so later refreshes list
// nothing and the panel's commands have no project to act on.
void forgetProjectPanel(const char* form, const char* list, qint32 prjNo)
{
    const QString formName = QString::fromLatin1(form);
    QTreeWidget* lv = ViewList(formName, QString::fromLatin1(list));
    // Climbs from the list to the widget named like the form, since the label has to be looked up
    // inside that form. If the list is not found, the loop ends at once, the label stays null and
    // the function returns before lv is used.
    QWidget* view = lv;
    while (view && view->objectName() != formName)
        view = view->parentWidget();
    QWidget* label = view ? view->findChild<QWidget*>(QStringLiteral("vlblPrj")) : nullptr;
    // A panel that shows another project is left alone. A Tag without a number reads as 0.
    if (!label || label->property("Tag").toString().toInt() != prjNo)
        return;
    label->setProperty("Tag", QStringLiteral("0"));
    lv->setProperty("Tag", QStringLiteral("0"));
    lv->clear();
}

} // namespace

// Creates the controls, then the menus, then the connections and registrations, and calls
// Form_Load last because it fills controls that must all exist by then. Positions are given in
// twips through PlaceTw; controls placed at 0 or not placed at all get their position in
// Form_Resize. The child widgets belong to their Qt parents, so the destructor does not delete
// them.
ProjectView::ProjectView(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("프로젝트 리스트"));
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    QFont bold = font();
    bold.setBold(true);

    picBanner = new QWidget(this);
    picBanner->setObjectName("picBanner");
    picBanner->setAutoFillBackground(true);
    QPalette bp = picBanner->palette();
    bp.setColor(QPalette::Window, QColor(66, 84, 156));
    bp.setColor(QPalette::WindowText, Qt::white);
    picBanner->setPalette(bp);
    PlaceTw(MakeLabel(picBanner, "lblCatCaption", QStringLiteral("범주")), 240, 120, 450, 240);
    cmbCat = new QComboBox(picBanner);
    cmbCat->setObjectName("cmbCat");
    PlaceTw(cmbCat, 700, 90, 1695, 315);
    cmbCat->setAccessibleName(QStringLiteral("범주"));
    PlaceTw(MakeLabel(picBanner, "lblSortCaption", QStringLiteral("정렬방법")), 2640, 120, 840, 240);
    cmbSort = new QComboBox(picBanner);
    cmbSort->setObjectName("cmbSort");
    PlaceTw(cmbSort, 3480, 90, 1335, 315);
    cmbSort->setAccessibleName(QStringLiteral("정렬방법"));
    vchkDone = CreateControl(kVelCheckButton, picBanner, "vchkDone");
    SetControlText(vchkDone, QStringLiteral("완료된 프로젝트"));
    SetControlToolTip(vchkDone, QStringLiteral("완료된 프로젝트"), QStringLiteral("완료된 프로젝트항목만 보여줍니다."));
    vchkDone->setProperty("TextColor", 0xFFFFFF);
    vchkDone->setProperty("BackColor", 0x9C5442);
    PlaceTw(vchkDone, 5040, 120, 2175, 255);

    // Left column.
    lblTitleP = MakeLabel(this, "lblTitleP", QStringLiteral(" 프로젝트 리스트"));
    lblTitleP->setFont(bold);
    PlaceTw(lblTitleP, 120, 600, 4335, 240);
    lblPrjCount = MakeLabel(this, "lblPrjCount", QStringLiteral("( 0 )"));
    PlaceTw(lblPrjCount, 1560, 600, 735, 240);
    // The button index is also the direction passed on to MoveListRow: 0 is up, 1 is down. The
    // click handler captures i by value because the loop ends long before a click.
    for (int i = 0; i < 2; ++i) {
        vbtnP[i] = CreateControl(kVelButton, this, QStringLiteral("vbtnP(%1)").arg(i));
        SetControlText(vbtnP[i], i == 0 ? QStringLiteral("▲") : QStringLiteral("▼"));
        vbtnP[i]->setAccessibleName(i == 0 ? QStringLiteral("프로젝트 위로 이동") : QStringLiteral("프로젝트 아래로 이동"));
        PlaceTw(vbtnP[i], i == 0 ? 3600 : 4010, 630, 405, 180);
        OnControlClick(vbtnP[i], [this, i] { vbtnP_Click(i); });
    }
    shpPrj = new QFrame(this);
    shpPrj->setObjectName("shpPrj");
    shpPrj->setStyleSheet(QStringLiteral("QFrame#shpPrj { border: 1px solid rgb(192,192,255); }"));
    lvPrj = MakeReportList(this, "lvPrj");
    lvPrj->setAccessibleName(QStringLiteral("프로젝트 리스트"));
    VelButton1 = CreateControl(kVelButton, this, "VelButton1");
    SetControlText(VelButton1, QStringLiteral("추가(&P)"));
    VelButton2 = CreateControl(kVelButton, this, "VelButton2");
    SetControlText(VelButton2, QStringLiteral("수정(&V)"));
    VelButton3 = CreateControl(kVelButton, this, "VelButton3");
    SetControlText(VelButton3, QStringLiteral("삭제(&B)"));

    // Middle column.
    fPDetail = new QFrame(this);
    fPDetail->setObjectName("fPDetail");
    fPDetail->setFrameShape(QFrame::StyledPanel);
    lblPT = MakeLabel(fPDetail, "lblPT");
    lblPT->setFont(bold);
    PlaceTw(lblPT, 120, 240, 4000, 300);
    Line2 = new QFrame(fPDetail);
    Line2->setObjectName("Line2");
    Line2->setFrameShape(QFrame::HLine);
    PlaceTw(Line2, 120, 600, 4000, 15);
    Picture1 = new QWidget(fPDetail);
    Picture1->setObjectName("Picture1");
    PlaceTw(Picture1, 3000, 120, 2880, 480);
    PlaceTw(MakeLabel(Picture1, {}, QStringLiteral("상태:")), 0, 0, 600, 240);
    lblPStatus = MakeLabel(Picture1, "lblPStatus");
    PlaceTw(lblPStatus, 600, 0, 900, 240);
    PlaceTw(MakeLabel(Picture1, {}, QStringLiteral("진행률:")), 1500, 0, 720, 240);
    lblProg = MakeLabel(Picture1, "lblProg");
    PlaceTw(lblProg, 2220, 0, 600, 240);
    PlaceTw(MakeLabel(fPDetail, "lblPStartCap", QStringLiteral("시작일:")), 120, 720, 720, 240);
    lblPstartDate = MakeLabel(fPDetail, "lblPstartDate");
    PlaceTw(lblPstartDate, 840, 720, 1200, 240);
    PlaceTw(MakeLabel(fPDetail, "lblPEndCap", QStringLiteral("종료(예정)일:")), 2160, 720, 1200, 240);
    lblPEndDate = MakeLabel(fPDetail, "lblPEndDate");
    PlaceTw(lblPEndDate, 3360, 720, 1200, 240);
    PlaceTw(MakeLabel(fPDetail, "lblPCatCap", QStringLiteral("범주:")), 120, 960, 720, 240);
    lblPCat = MakeLabel(fPDetail, "lblPCat");
    PlaceTw(lblPCat, 840, 960, 2400, 240);
    PlaceTw(MakeLabel(fPDetail, "lblPMemoCap", QStringLiteral("메모:")), 120, 1250, 720, 240);
    txtPMemo = new QPlainTextEdit(fPDetail);
    txtPMemo->setObjectName("txtPMemo");
    txtPMemo->setAccessibleName(QStringLiteral("프로젝트 메모"));
    txtPMemo->setReadOnly(true);

    lblTitleA = MakeLabel(this, "lblTitleA", QStringLiteral("     연계된 다음행동"));
    lblTitleA->setFont(bold);
    Check1 = new QCheckBox(this);
    Check1->setObjectName("Check1");
    Check1->setToolTip(QStringLiteral("완료된 항목 표시/ 표시안함"));
    Check1->setAccessibleName(QStringLiteral("완료된 항목 표시/ 표시안함"));
    // Set before the connection below is made. That connection listens to clicked, which Qt emits
    // for user actions and not for setChecked, so changing the box in code does not reload the
    // actions.
    Check1->setChecked(true);
    Check1->setFocusPolicy(Qt::NoFocus);
    lblNaCount = MakeLabel(this, "lblNaCount", QStringLiteral("( 0 )"));
    PlaceTw(lblNaCount, 5400, 0, 735, 240);
    for (int i = 0; i < 2; ++i) {
        vbtnA[i] = CreateControl(kVelButton, this, QStringLiteral("vbtnA(%1)").arg(i));
        SetControlText(vbtnA[i], i == 0 ? QStringLiteral("▲") : QStringLiteral("▼"));
        vbtnA[i]->setAccessibleName(i == 0 ? QStringLiteral("다음행동 위로 이동") : QStringLiteral("다음행동 아래로 이동"));
        PlaceTw(vbtnA[i], 0, 0, 405, 180);
        OnControlClick(vbtnA[i], [this, i] { vbtnA_Click(i); });
    }
    shpAct = new QFrame(this);
    shpAct->setObjectName("shpAct");
    shpAct->setStyleSheet(QStringLiteral("QFrame#shpAct { border: 1px solid rgb(192,192,255); }"));
    lvAct = MakeReportList(this, "lvAct");
    lvAct->setAccessibleName(QStringLiteral("연계된 다음행동"));
    VelButton4 = CreateControl(kVelButton, this, "VelButton4");
    SetControlText(VelButton4, QStringLiteral("추가(&A)"));
    VelButton5 = CreateControl(kVelButton, this, "VelButton5");
    SetControlText(VelButton5, QStringLiteral("수정(&C)"));
    VelButton6 = CreateControl(kVelButton, this, "VelButton6");
    SetControlText(VelButton6, QStringLiteral("삭제(&D)"));
    for (QWidget* b : {VelButton1, VelButton2, VelButton3, VelButton4, VelButton5, VelButton6})
        b->resize(TwipsToPixels(1215), TwipsToPixels(375));

    // Right column.
    lblTitleC = MakeLabel(this, "lblTitleC", QStringLiteral(" 현재프로젝트에 연계된 연락처"));
    lblTitleC->setFont(bold);
    PlaceTw(lblTitleC, 0, 600, 3975, 240);
    shpCont = new QFrame(this);
    shpCont->setObjectName("shpCont");
    shpCont->setStyleSheet(QStringLiteral("QFrame#shpCont { border: 1px solid rgb(192,192,255); }"));
    lvCont = MakeReportList(this, "lvCont");
    lvCont->setAccessibleName(QStringLiteral("현재프로젝트에 연계된 연락처"));
    fADetail = new QFrame(this);
    fADetail->setObjectName("fADetail");
    fADetail->setFrameShape(QFrame::StyledPanel);
    lblSubject = MakeLabel(fADetail, "lblSubject");
    lblSubject->setFont(bold);
    PlaceTw(lblSubject, 120, 240, 3735, 300);
    struct Cap { const char* text; double l, t; };
    const Cap caps[] = {{"날짜/기한:", 120, 720}, {"상태:", 2160, 720}, {"시간:", 120, 1080}, {"범주:", 120, 1440},
                        {"환경:", 2160, 1440},    {"관계자:", 120, 1800}, {"메모:", 120, 2160}};
    // These captions have no object name because nothing looks them up again. The captions of the
    // project pane do have names, since Form_Resize finds them by name to move them.
    for (const Cap& c : caps)
        PlaceTw(MakeLabel(fADetail, {}, QString::fromUtf8(c.text)), c.l, c.t, 960, 240);
    lblDate = MakeLabel(fADetail, "lblDate");
    PlaceTw(lblDate, 1080, 720, 1080, 240);
    lblStatus = MakeLabel(fADetail, "lblStatus");
    PlaceTw(lblStatus, 2760, 720, 1095, 240);
    lblTime = MakeLabel(fADetail, "lblTime");
    PlaceTw(lblTime, 1080, 1080, 2775, 240);
    lblCat = MakeLabel(fADetail, "lblCat");
    PlaceTw(lblCat, 1080, 1440, 1080, 240);
    lblAt = MakeLabel(fADetail, "lblAt");
    PlaceTw(lblAt, 2760, 1440, 1095, 240);
    lblCont = MakeLabel(fADetail, "lblCont");
    PlaceTw(lblCont, 1080, 1800, 2775, 240);
    txtMemo = new QPlainTextEdit(fADetail);
    txtMemo->setObjectName("txtMemo");
    txtMemo->setReadOnly(true);
    PlaceTw(txtMemo, 120, 2400, 3735, 2655);
    txtMemo->setAccessibleName(QStringLiteral("다음행동 메모"));

    mnuPrj1Pop = CreateProjectMenu(this);
    mnuPrj2Pop = CreateProjectActionMenu(this);

    OnControlClick(VelButton1, [this] { VelButton1_Click(); });
    OnControlClick(VelButton2, [this] { VelButton2_Click(); });
    OnControlClick(VelButton3, [this] { VelButton3_Click(); });
    OnControlClick(VelButton4, [this] { VelButton4_Click(); });
    OnControlClick(VelButton5, [this] { VelButton5_Click(); });
    OnControlClick(VelButton6, [this] { VelButton6_Click(); });
    // activated is emitted only when the user picks an entry, even the same one again. Setting the
    // index in code, as selectComboText does, therefore never starts a refresh through this path.
    connect(cmbCat, &QComboBox::activated, this, [this] { cmbCat_Click(); });
    connect(cmbSort, &QComboBox::activated, this, [this] { cmbSort_Click(); });
    OnControlClick(vchkDone, [this] { refreshAll(); });
    connect(Check1, &QCheckBox::clicked, this, [this] {
        SetActionList();
        SetActionDetail();
    });
    connect(lvPrj, &QTreeWidget::itemClicked, this, [this] { lvPrj_Click(); });
    connect(lvPrj, &QTreeWidget::itemDoubleClicked, this, [this] { lvPrj_DblClick(); });
    connect(lvAct, &QTreeWidget::itemClicked, this, [this] { SetActionDetail(); });
    connect(lvAct, &QTreeWidget::itemDoubleClicked, this, [this] { lvAct_DblClick(); });
    OnActionRowTicked(this, lvAct, [this](QTreeWidgetItem* row) { lvAct_ItemCheck(row); });
    connect(lvCont, &QTreeWidget::itemDoubleClicked, this, [this] { lvCont_DblClick(); });
    // Two filters per list are needed: a tree receives mouse events on its viewport but key events
    // on itself. eventFilter tells the cases apart by comparing the watched object. The contact
    // list has no context menu and needs only the key filter.
    lvPrj->viewport()->installEventFilter(this);
    lvAct->viewport()->installEventFilter(this);
    for (QWidget* w : {lvPrj, lvAct, lvCont})
        w->installEventFilter(this);
    // The project view's letters come first: Alt+V edits the project here.
    RegisterViewKeys(this, ViewKeys({{Qt::Key_P, [this] { VelButton1_Click(); }},
                                     {Qt::Key_V, [this] { VelButton2_Click(); }},
                                     {Qt::Key_B, [this] { VelButton3_Click(); }},
                                     {Qt::Key_A, [this] { VelButton4_Click(); }},
                                     {Qt::Key_C, [this] { VelButton5_Click(); }},
                                     {Qt::Key_D, [this] { VelButton6_Click(); }}}));

    // These texts are the names other code uses, for example MoveListRow calling "SetActionList"
    // of "frmProject". Renaming one here without its callers breaks the link with no compile
    // error.
    RegisterViewProc(kForm, "SetCombo", [this] { SetCombo(); });
    RegisterViewProc(kForm, "cmbCat_Click", [this] { cmbCat_Click(); });
    RegisterViewProc(kForm, "RefreshCatCombos", [this] { RefreshCatCombos(); });
    RegisterViewProc(kForm, "SetPrjList", [this] { SetPrjList(); });
    RegisterViewProc(kForm, "SetPrjDetail", [this] { SetPrjDetail(); });
    RegisterViewProc(kForm, "SetActionList", [this] { SetActionList(); });
    RegisterViewProc(kForm, "SetActionDetail", [this] { SetActionDetail(); });
    RegisterViewProc(kForm, "VelButton1_Click", [this] { VelButton1_Click(); });
    RegisterViewProc(kForm, "VelButton2_Click", [this] { VelButton2_Click(); });
    RegisterViewProc(kForm, "VelButton3_Click", [this] { VelButton3_Click(); });
    RegisterViewProc(kForm, "VelButton4_Click", [this] { VelButton4_Click(); });
    RegisterViewProc(kForm, "VelButton5_Click", [this] { VelButton5_Click(); });
    RegisterViewProc(kForm, "VelButton6_Click", [this] { VelButton6_Click(); });
    RegisterViewList(kForm, "lvPrj", lvPrj, lblPrjCount);
    RegisterViewList(kForm, "lvAct", lvAct, lblNaCount);
    RegisterViewList(kForm, "lvCont", lvCont);
    // Hands out the remembered choice, not the box's current text, so a reader never gets the
    // category editor's entry as a category.
    RegisterComboText("PCat", [this] { return cmbCat->property(kRemembered).toString(); });
    RegisterComboText("PSort", [this] { return cmbSort->property(kRemembered).toString(); });
    RegisterViewText(this, kForm, "cmbCat", [this] { return cmbCat->property(kRemembered).toString(); });
    RegisterViewText(this, kForm, "cmbSort", [this] { return cmbSort->property(kRemembered).toString(); });
    RegisterViewNumber(this, kForm, "IngPrjNo", [this](qint32 n) { IngPrjNo = n; });
    RegisterViewNumber(this, kForm, "IngActionNo", [this](qint32 n) { IngActionNo = n; });
    // Loading a project can throw, so the error is reported here and does not travel into the code
    // that made the call.
    RegisterPrjSelectFromOutside(this, [this](qint32 prj, qint32 act) {
        try {
            PrjSelectFromOutside(prj, act);
        } catch (const DlError& e) {
            ReportError(e);
        }
    });

    Form_Load();
}

ProjectView::~ProjectView()
{
    // The registered procedures capture this object, so they must be withdrawn before it is gone.
    UnregisterView(kForm);
    UnregisterComboText("PCat");
    UnregisterComboText("PSort");
}

void ProjectView::Form_Load()
{
    {
        const QSignalBlocker block(cmbSort);
        cmbSort->clear();
        cmbSort->addItems(ProjectSortChoices());
    }
    SetColumn(lvPrj, 0, QStringLiteral("제목"), 3020);
    SetColumn(lvPrj, 1, QString(), 310, Qt::AlignHCenter, QStringLiteral("icoMemo2"));
    SetColumn(lvPrj, 2, QStringLiteral("상태"), 770);
    // Column 3 has no width: it carries the stored colour number of the row, which the context
    // menu and the colour commands read back.
    SetColumn(lvPrj, 3, QStringLiteral("Color"), 0);
    SetColumn(lvAct, 0, QStringLiteral("제목"), 4470);
    SetColumn(lvAct, 1, QStringLiteral("기한"), 900, Qt::AlignHCenter);
    SetColumn(lvAct, 2, QString(), 330, Qt::AlignHCenter, QStringLiteral("icoMemo2"));
    SetColumn(lvAct, 3, QStringLiteral("@실행환경"), 1200);
    SetColumn(lvCont, 0, QStringLiteral("연락처"), 3750);
    SetCombo();
    // The saved choice may no longer exist, in which case selectComboText falls back to another
    // entry. That is why the property is filled from the box afterwards and not from the saved
    // text. Both properties must be set before the first refresh, as SetPrjList reads them.
    selectComboText(cmbCat, ReadCmbSetCategory("PCat"));
    cmbCat->setProperty(kRemembered, cmbCat->currentText());
    selectComboText(cmbSort, ReadCmbSetSort("PSort", ProjectSortChoices()));
    cmbSort->setProperty(kRemembered, cmbSort->currentText());
    FillViewOnLoad(this, kForm, [this] { refreshAll(); });
}

void ProjectView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CurView = kViewProject;
}

void ProjectView::refreshAll()
{
    // Keep this order: the project pane and the action list read the current row of lvPrj, and the
    // action pane reads the current row of lvAct. Running a later step first would show data for
    // the previous selection.
    SetPrjList();
    SetPrjDetail();
    SetActionList();
    SetActionDetail();
}

void ProjectView::selectComboText(QComboBox* box, const QString& text)
{
    // Signals are held back so that a selection made in code is not taken for a change by the
    // user.
    const QSignalBlocker block(box);
    int i = box->findText(text);
    // An unknown text selects the first sort choice in the sort box and "모두" in the category box.
    // The sort box must never end up without a valid choice, since LoadProjects refuses an unknown
    // sort text.
    if (i < 0)
        i = box == cmbSort ? 0 : box->findText(kAll);
    box->setCurrentIndex(i);
}

void ProjectView::SetCombo()
{
    // Only fills the box. Callers select the wanted entry themselves afterwards, as Form_Load and
    // RefreshCatCombos do.
    ui::FillCategoryBox(cmbCat, QStringLiteral("NA"), {kAll}, {QStringLiteral("범주없음"), kEditCat});
}

void ProjectView::cmbCat_Click()
{
    // This entry opens the category editor and is not a filter. The remembered choice is left
    // untouched, and if the box still shows the entry after the command, it is set back to that
    // choice.
    if (cmbCat->currentText() == kEditCat) {
        RunCommand(QStringLiteral("frmCat2_NA"));
        if (cmbCat->currentText() == kEditCat)
            selectComboText(cmbCat, cmbCat->property(kRemembered).toString());
        return;
    }
    cmbCat->setProperty(kRemembered, cmbCat->currentText());
    refreshAll();
}

void ProjectView::cmbSort_Click()
{
    // Remembered first, because the refresh takes the sort from the property. The home view's
    // project list is then rebuilt as well.
    cmbSort->setProperty(kRemembered, cmbSort->currentText());
    refreshAll();
    CallViewProc("frmHome", "SetPrjList");
}

void ProjectView::RefreshCatCombos()
{
    SetCombo();
    // The remembered category may have been renamed or deleted, and the box then falls back to
    // "모두". Storing the result keeps the property equal to what is shown; otherwise the next load
    // would still filter by the old name.
    selectComboText(cmbCat, cmbCat->property(kRemembered).toString());
    cmbCat->setProperty(kRemembered, cmbCat->currentText());
    refreshAll();
}

// Writes the counts of the action and contact lists from their present rows, so it must run after
// the rows were added. The flag only decides whether a blank stands before the contact count.
void ProjectView::writeCounts(bool withBlank)
{
    lblNaCount->setText(QStringLiteral("( %1 )").arg(lvAct->topLevelItemCount()));
    lblTitleC->setText(QStringLiteral(" 현재프로젝트에 연계된 연락처") + (withBlank ? QStringLiteral(" ") : QString()) +
                       QStringLiteral("( %1 )").arg(lvCont->topLevelItemCount()));
}

// Rebuilds the project list only. The panes and the action list that depend on the selection are
// refreshed by the callers, as in refreshAll.
void ProjectView::SetPrjList()
{
    const OwnReads reads;
    const NoRedraw<QWidget> noRedraw(lvPrj);
    // Clearing and refilling the tree would otherwise emit selection signals for rows that are
    // about to disappear.
    const QSignalBlocker block(lvPrj);
    lvPrj->clear();
    std::vector<ProjectRow> rows;
    try {
        // PrivateView 3 is the state in which private projects are left out; the other values let
        // them through.
        rows = LoadProjects(ControlValue(vchkDone), cmbCat->property(kRemembered).toString(),
                            cmbSort->property(kRemembered).toString(), PrivateView == 3);
    } catch (const DlError& e) {
        ReportErrorStop(e);
        return;
    }
    // Rows are built outside the tree and added in one call, so the tree updates its layout once
    // and not for each project. The tree owns them from that call on.
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const ProjectRow& p : rows) {
        auto* row = new QTreeWidgetItem;
        SetRowKey(row, QStringLiteral("ID%1").arg(p.PrjNo));
        row->setText(0, p.PrjTitle);
        row->setIcon(0, ListIcon(QStringLiteral("icoPrj")));
        if (!p.PrjMemo.isEmpty())
            row->setIcon(1, ListIcon(QStringLiteral("icoMemo2")));
        row->setText(2, p.PrjStatus);
        // Two different values: column 3 keeps the stored number, which may be -1, while the brush
        // uses the colour worked out from that number and the status. Storing the shown colour
        // here would make the menu treat each project as having its own colour.
        row->setText(3, QString::number(p.PrjColor));
        const QBrush brush(ColorFromWin(ProjectShownColor(p.PrjColor, p.PrjStatus)));
        row->setForeground(0, brush);
        row->setForeground(2, brush);
        items << row;
    }
    lvPrj->addTopLevelItems(items);
    lblPrjCount->setText(QStringLiteral("( %1 )").arg(lvPrj->topLevelItemCount()));
    writeCounts(false);
    // Runs after the rows are in the tree, since IngPrjNo can only be matched with rows that
    // exist.
    FinishActionList(lvPrj, IngPrjNo);
}

void ProjectView::SetPrjDetail()
{
    // Everything is emptied first, so no old values remain when there is no current row or the
    // project is gone. A DlError from the load is not caught here and reaches the caller.
    for (QLabel* l : {lblPT, lblProg, lblPStatus, lblPstartDate, lblPEndDate, lblPCat})
        l->clear();
    txtPMemo->clear();
    if (lvPrj->topLevelItemCount() == 0 || !lvPrj->currentItem())
        return;
    const auto p = LoadProject(CurrentRowNumber(lvPrj));
    if (!p)
        return;
    lblPT->setText(p->PrjTitle);
    QPalette pal = lblPT->palette();
    // The title gets the same colour as the row in the list, worked out from the freshly loaded
    // record and not from column 3.
    pal.setColor(QPalette::WindowText, ColorFromWin(ProjectShownColor(p->PrjColor, p->PrjStatus)));
    lblPT->setPalette(pal);
    lblProg->setText(QString::number(p->PrjProgress));
    lblPStatus->setText(p->PrjStatus);
    lblPstartDate->setText(p->PrjStartDate);
    lblPEndDate->setText(p->PrjEndDate);
    lblPCat->setText(p->CatName);
    txtPMemo->setPlainText(p->PrjMemo);
}

// Fills the action list and the contact list in one pass over the current project's actions. It
// takes the project from the current row of lvPrj, so that selection must be right before the
// call. Without a selected project both lists stay empty and their counts show 0.
void ProjectView::SetActionList()
{
    const OwnReads reads;
    const NoRedraw<QWidget> noRedraw(lvAct);
    const QSignalBlocker block(lvAct);
    lvAct->clear();
    lvCont->clear();
    if (lvPrj->topLevelItemCount() == 0 || !lvPrj->currentItem()) {
        writeCounts(true);
        return;
    }
    const bool hidden = PrivateView == 3;
    std::vector<ActionRow> rows;
    try {
        rows = LoadProjectActions(CurrentRowNumber(lvPrj), Check1->isChecked(), hidden);
    } catch (const DlError& e) {
        ReportErrorStop(e);
        return;
    }
    QList<QTreeWidgetItem*> items;
    QList<QTreeWidgetItem*> contacts;
    // Numbers of the contacts already added, so a contact linked to several actions appears once.
    // Actions with contacts 7, 0, 7 and 4 give two contact rows, 7 and 4, in the order of their
    // first action; 0 means no contact.
    QSet<qint32> listed;
    for (const ActionRow& r : rows) {
        auto* row = new QTreeWidgetItem;
        SetRowKey(row, QStringLiteral("ID%1").arg(r.NaNo));
        row->setText(0, r.NaStartTime + QLatin1Char(' ') + r.NaTitle);
        const QString icon = actionIcon(r);
        if (!icon.isEmpty())
            row->setIcon(0, ListIcon(icon));
        // The cell shows a shortened date, so the full stored date is kept beside it as row data.
        row->setText(1, ShortDate(r.NaStartDueDate));
        SetRowData(row, 1, r.NaStartDueDate);
        row->setTextAlignment(1, Qt::AlignCenter);
        if (r.NaHasMemo)
            row->setIcon(2, ListIcon(QStringLiteral("icoMemo2")));
        row->setText(3, r.PlaceName);
        SetActionRowTick(row, r.NaCompleteChk == 1);
        items << row;
        if (r.NaContLinkNo != 0 && !listed.contains(r.NaContLinkNo)) {
            listed.insert(r.NaContLinkNo);
            auto* c = new QTreeWidgetItem;
            SetRowKey(c, QStringLiteral("ID%1").arg(r.NaContLinkNo));
            // The name goes through ShownContactName with the contact's private mark, here and in
            // the detail pane, so both places show a private contact alike.
            c->setText(0, ShownContactName(r.ContLook, r.ContPrivateChk == 1));
            c->setIcon(0, ListIcon(QStringLiteral("icoCont")));
            contacts << c;
        }
    }
    // Colours are set while the rows are still outside the tree, after their dates and ticks are
    // in place.
    ColorActionRows(items);
    lvAct->addTopLevelItems(items);
    lvCont->addTopLevelItems(contacts);
    writeCounts(true);
    FinishActionList(lvAct, IngActionNo);
}

// Reloads the selected action from the data file and does not copy from the row, which lacks the
// memo, the end time and the category. The fields are cleared first and stay empty when nothing is
// selected or the action no longer exists.
void ProjectView::SetActionDetail()
{
    const OwnReads reads;
    for (QLabel* l : {lblSubject, lblDate, lblStatus, lblTime, lblCat, lblAt, lblCont})
        l->clear();
    txtMemo->clear();
    if (lvAct->topLevelItemCount() == 0 || !lvAct->currentItem())
        return;
    try {
        const auto r = LoadAction(CurrentRowNumber(lvAct));
        if (!r)
            return;
        lblSubject->setText(r->NaTitle);
        lblDate->setText(r->NaStartDueDate);
        // Only the value 1 counts as completed; anything else is shown as "진행중". The ticks in
        // SetActionList follow the same rule.
        lblStatus->setText(r->NaCompleteChk == 1 ? QStringLiteral("완료") : QStringLiteral("진행중"));
        lblTime->setText(r->NaStartTime + QStringLiteral(" - ") + r->NaEndTime);
        lblCat->setText(r->CatName);
        lblAt->setText(r->PlaceName);
        lblCont->setText(ShownContactName(r->ContLook, r->ContPrivateChk == 1));
        txtMemo->setPlainText(r->NaMemo);
    } catch (const DlError& e) {
        // The detail stays empty; the view goes on.
        ReportError(e);
    }
}

void ProjectView::lvPrj_Click()
{
    const OwnReads reads;
    try {
        // The action list must be rebuilt before the action pane, which reads its current row.
        // Refilling the pane first would show an action of the project selected before.
        SetActionList();
        SetPrjDetail();
        SetActionDetail();
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// Brings a given project, and an action if act is not 0, into view on behalf of other code. The
// completed switch is turned if the list shows the wrong group, then the project row is selected,
// then its actions are loaded and the action is selected. Each step needs the one before it. The
// tab is shown last, when the content is ready.
void ProjectView::PrjSelectFromOutside(int prj, int act)
{
    QString status;
    const auto p = LoadProject(prj);
    if (p)
        status = p->PrjStatus;
    const bool done = ControlValue(vchkDone);
    // The list holds either completed projects or the rest, never both. With the switch off and a
    // "완료" project wanted, the switch goes on and the list is reloaded; if the group already fits,
    // the list is kept. A project that was not found has an empty status and counts as not
    // completed.
    if (!done && status == QStringLiteral("완료")) {
        SetControlValue(vchkDone, true);
        SetPrjList();
    } else if (done && status != QStringLiteral("완료")) {
        SetControlValue(vchkDone, false);
        SetPrjList();
    }
    // The row can be absent even in the right group, for instance when the category filter leaves
    // the project out. The list's selection is then left as it is.
    if (QTreeWidgetItem* row = FindRowByKey(lvPrj, QStringLiteral("ID%1").arg(prj))) {
        SetCurrentRowQuietly(lvPrj, row);
        lvPrj->scrollToItem(row);
    }
    SetActionList();
    // Must follow SetActionList, because the rebuild replaces the rows of lvAct.
    if (act != 0)
        SelectRowByNumber(lvAct, act);
    SetPrjDetail();
    SetActionDetail();
    ShowProjectViewTab();
    if (act == 0)
        lvPrj->setFocus(Qt::OtherFocusReason);
    else
        lvAct->setFocus(Qt::OtherFocusReason);
}

void ProjectView::VelButton1_Click()
{
    // Adding passes mode 0 and no project number, while editing in lvPrj_DblClick passes mode 1
    // with the number of the row.
    OpenProjectWindow(0, 0);
}

void ProjectView::VelButton2_Click()
{
    lvPrj_DblClick();
}

void ProjectView::lvPrj_DblClick()
{
    if (lvPrj->topLevelItemCount() == 0 || !lvPrj->currentItem())
        return;
    // Remembered so that a later SetPrjList can hand the edited project's number to
    // FinishActionList.
    IngPrjNo = CurrentRowNumber(lvPrj);
    OpenProjectWindow(1, IngPrjNo);
}

void ProjectView::VelButton3_Click()
{
    if (lvPrj->topLevelItemCount() == 0 || !lvPrj->currentItem())
        return;
    if (MsgBox(QStringLiteral("해당 항목을 삭제하시겠습니까? 연계된 다음행동도 모두 삭제됩니다. "),
               vbYesNo + vbInformation, QStringLiteral("입력확인")) != vbYes)
        return;
    // The number is taken before the row goes: once the row is removed, the current row is another
    // project or none, and the steps below still need the deleted one's number.
    IngPrjNo = CurrentRowNumber(lvPrj);
    try {
        DeleteProjectWithActions(IngPrjNo);
        RemoveRowByKey(lvPrj, QStringLiteral("ID%1").arg(IngPrjNo));
        lblPrjCount->setText(QStringLiteral("( %1 )").arg(lvPrj->topLevelItemCount()));
        // After the removal these show whatever row is current now, or empty panes if it was the
        // last project. An error in the delete skips all of this, so the row stays in the list.
        SetPrjDetail();
        SetActionList();
        SetActionDetail();
        CallViewProc("frmHome", "SetPrjList");
        RefreshAllViews();
        // Each panel is cleared only if it still shows the deleted project.
        forgetProjectPanel("frmHome", "lvActByPrj", IngPrjNo);
        forgetProjectPanel("frmWeek", "lvPrj", IngPrjNo);
    } catch (const DlError& e) {
        ReportError(e);
    }
    // Reached after success and failure alike, so the keyboard stays in the list once the message
    // box has closed.
    lvPrj->setFocus(Qt::OtherFocusReason);
}

void ProjectView::VelButton4_Click()
{
    // A new action is linked to the selected project here, so without a selection there is nothing
    // to open.
    if (lvPrj->topLevelItemCount() == 0 || !lvPrj->currentItem())
        return;
    IngPrjNo = CurrentRowNumber(lvPrj);
    OpenActionWindow(0, 0, IngPrjNo);
}

void ProjectView::VelButton5_Click()
{
    lvAct_DblClick();
}

void ProjectView::lvAct_DblClick()
{
    EditActionAtRow(lvAct, IngActionNo);
}

void ProjectView::VelButton6_Click()
{
    DeleteActionAtRow(lvAct, IngActionNo);
}

void ProjectView::vbtnP_Click(int index)
{
    MoveListRow(lvPrj, index, MoveKind::Projects);
}

void ProjectView::vbtnA_Click(int index)
{
    MoveListRow(lvAct, index, MoveKind::ProjectActions);
}

void ProjectView::lvCont_DblClick()
{
    if (lvCont->topLevelItemCount() == 0 || !lvCont->currentItem())
        return;
    const qint32 contNo = CurrentRowNumber(lvCont);
    // While private items are hidden, opening a private contact requires the password; a refused
    // or cancelled prompt ends the command. The checks run left to right, so the contact's mark is
    // looked up only in that state and the prompt appears only for private contacts.
    if (PrivateView == 3 && GetContPrivateChk(contNo) == 1 && !ConfirmPrivateItemPassword(this))
        return;
    OpenContactWindow(contNo);
}

// Handles a tick the user set or removed. The row is repainted at once, then the tick is stored;
// if storing fails, the error is reported and DrawTickBack draws the row again with the same paint
// function.
void ProjectView::lvAct_ItemCheck(QTreeWidgetItem* row)
{
    const bool ticked = row->checkState(0) == Qt::Checked;
    AcceptRowTick(lvAct, row);
    // Colours the title and date cells: the done colour for a ticked row, otherwise the colour
    // that follows from the row's date. It takes the row and state as arguments so that
    // DrawTickBack can use it too.
    const auto paint = [](QTreeWidgetItem* r, bool done) {
        const QBrush brush(ColorFromWin(done ? Pref.ActClrDone : ActionRowColor(RowDate(r), false)));
        r->setForeground(0, brush);
        r->setForeground(1, brush);
    };
    {
        // Changing a colour counts as an item change in Qt and would be signalled like a tick.
        const QSignalBlocker block(lvAct);
        paint(row, ticked);
    }
    // From here on the action is identified by its key, which is also what DrawTickBack receives
    // in place of the row pointer.
    const QString key = RowKey(row);
    IngActionNo = KeyNumber(key);
    // Each step on its own: a failing offer is skipped and the tick is still
    // stored. A tick that cannot be stored is told, and the row shows what
    // the data file holds.
    if (ticked) {
        try {
            OfferPrjComplete(CurrentRowNumber(lvPrj));
        } catch (const DlError&) {
        }
    }
    try {
        SetActionDone(IngActionNo, ticked);
    } catch (const DlError& e) {
        ReportError(e);
        DrawTickBack(lvAct, key, ticked, paint);
    }
}

// Binds the keys shared by both lists to the project commands. The result tells eventFilter
// whether the key was used up.
bool ProjectView::lvPrj_KeyDown(QKeyEvent* e)
{
    return listKeyDown(e, [this] { lvPrj_DblClick(); }, [this] { VelButton3_Click(); },
                       [this](int index) { vbtnP_Click(index); });
}

bool ProjectView::lvAct_KeyDown(QKeyEvent* e)
{
    // Same keys as in the project list, but they open, delete and move actions.
    return listKeyDown(e, [this] { lvAct_DblClick(); }, [this] { VelButton6_Click(); },
                       [this](int index) { vbtnA_Click(index); });
}

// Both lists take their keys only while there are projects to show.
bool ProjectView::listKeyDown(QKeyEvent* e, const std::function<void()>& open, const std::function<void()>& remove,
                              const std::function<void(int)>& move)
{
    if (lvPrj->topLevelItemCount() == 0)
        return false;
    try {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: open(); return true;
        case Qt::Key_Delete: remove(); return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Alt with an arrow moves the row itself. A plain arrow returns false, so the tree
            // handles it and moves the selection as usual.
            if (AltAlone(e)) {
                move(e->key() == Qt::Key_Up ? 0 : 1);
                return true;
            }
            return false;
        default: return false;
        }
    } catch (const DlError& err) {
        // Errors end here because Qt does not support exceptions leaving an event handler. The key
        // still counts as used, so the tree does not act on it as well.
        ReportError(err);
        return true;
    }
}

// Receives the keys of the three lists and the right clicks on the two lists with menus. Returning
// true keeps an event from the list; only handled key presses do that. Key releases and right
// clicks run their refresh and are then passed on.
bool ProjectView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (watched == lvPrj && lvPrj_KeyDown(e))
            return true;
        if (watched == lvAct && lvAct_KeyDown(e))
            return true;
        // The contact list has no delete or move commands, so only the two Enter keys are handled,
        // and they work like a double click.
        if (watched == lvCont && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            lvCont_DblClick();
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        // Panes are refreshed on release because this filter runs before the tree sees a key
        // press, when the current row is still the old one. By the time of the release the tree
        // has moved the selection.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (watched == lvPrj)
                lvPrj_Click();
            else if (watched == lvAct)
                SetActionDetail();
        }
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (watched == lvPrj->viewport()) {
            // Refreshed before the menu opens, so the panes match the row the menu will act on.
            // The menu takes its enabled and checked states from that same current row.
            lvPrj_Click();
            ShowProjectMenu(this, QCursor::pos());
        } else if (watched == lvAct->viewport()) {
            SetActionDetail();
            ShowProjectActionMenu(this, QCursor::pos());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProjectView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Lays out the three columns in twips for the present size. The side columns keep their width and
// the middle one takes the rest. Many positions are computed from controls placed a few lines
// earlier, so moving a line up would make it read the position from before the resize. Most
// heights are what remains of H after fixed amounts.
void ProjectView::Form_Resize()
{
    const NoRedraw<QWidget> noRedraw(this);
    const double W = PixelsToTwips(width());
    const double H = PixelsToTwips(height());
    // Puts three buttons in a row 100 below a list, starting at its left edge with gaps of 70.
    // With a list at 120 and buttons 1215 wide they start at 120, 1405 and 2690, apart from pixel
    // rounding. The list must already have its new place.
    auto below = [](QWidget* list, QWidget* b1, QWidget* b2, QWidget* b3) {
        const double top = TopTw(list) + HeightTw(list) + 100;
        PlaceTw(b1, LeftTw(list), top, WidthTw(b1), HeightTw(b1));
        PlaceTw(b2, LeftTw(b1) + WidthTw(b1) + 70, top, WidthTw(b2), HeightTw(b2));
        PlaceTw(b3, LeftTw(b2) + WidthTw(b2) + 70, top, WidthTw(b3), HeightTw(b3));
    };
    // Surrounds a list with its border frame, 15 wider on each side, so it too must be called
    // after the list was placed.
    auto frame = [](QFrame* shape, QWidget* list) {
        PlaceTw(shape, LeftTw(list) - 15, TopTw(list) - 15, WidthTw(list) + 30, HeightTw(list) + 30);
    };
    // Left column.
    PlaceTw(lblTitleP, 120, 600, 4335, 240);
    // The fixed amount leaves room for the buttons. With H at 9000 the list starts at 855 and is
    // 7610 high, ending at 8465; the buttons take 8565 to 8940, which leaves 60 below them.
    PlaceTw(lvPrj, 120, TopTw(lblTitleP) + HeightTw(lblTitleP) + 15, WidthTw(lblTitleP), H - HeightTw(lblTitleP) - 1150);
    frame(shpPrj, lvPrj);
    below(lvPrj, VelButton1, VelButton2, VelButton3);
    // Middle column.
    const double fw = W - WidthTw(lblTitleP) - WidthTw(lblTitleC) - 350;
    // A narrow frame gives the status line a row under the title and the end
    // date one under the start date, and grows by as much, so nothing is
    // drawn over the title or past the frame.
    const double statusDown = fw - 3000 < 120 + 1500 + 60 ? 330 : 0;
    // The two limits lie close together: the status line moves down when fw is under 4680, the end
    // date when it is under 4695. So 4685 gives 0 and 240, while 4600 gives 330 and 240, together
    // 570.
    const double endDown = fw < 3360 + 1200 + 135 ? 240 : 0;
    const double down = statusDown + endDown;
    // The added height equals the sum of the shifts, so the memo keeps the height it would have
    // without them.
    PlaceTw(fPDetail, LeftTw(lblTitleP) + WidthTw(lblTitleP) + 70, 480, fw, H * 0.25 + down);
    if (statusDown > 0) {
        PlaceTw(Picture1, 120, 570, WidthTw(Picture1), HeightTw(Picture1));
        PlaceTw(lblPT, 120, 240, fw - 255, 300);
    } else {
        PlaceTw(Picture1, fw - 3000, 120, WidthTw(Picture1), HeightTw(Picture1));
        // The title ends at least 60 before the status line, which starts at fw - 3000; on a wide
        // frame it stops growing at 4000.
        PlaceTw(lblPT, 120, 240, std::min(4000.0, fw - 3000 - 180), 300);
    }
    PlaceTw(Line2, LeftTw(Line2), 600 + statusDown, fw - 135 - LeftTw(Line2), HeightTw(Line2));
    auto caption = [this](const char* name) { return fPDetail->findChild<QLabel*>(QLatin1String(name)); };
    PlaceTw(caption("lblPStartCap"), 120, 720 + statusDown, 720, 240);
    PlaceTw(lblPstartDate, 840, 720 + statusDown, 1200, 240);
    if (endDown > 0) {
        // The end date moves to a row of its own, 240 under the start date. The category and memo
        // below use down, which includes both shifts, and so make room for it.
        PlaceTw(caption("lblPEndCap"), 120, 960 + statusDown, 1200, 240);
        PlaceTw(lblPEndDate, 1320, 960 + statusDown, 1200, 240);
    } else {
        PlaceTw(caption("lblPEndCap"), 2160, 720 + statusDown, 1200, 240);
        PlaceTw(lblPEndDate, 3360, 720 + statusDown, 1200, 240);
    }
    PlaceTw(caption("lblPCatCap"), 120, 960 + down, 720, 240);
    PlaceTw(lblPCat, 840, 960 + down, 2400, 240);
    PlaceTw(caption("lblPMemoCap"), 120, 1250 + down, 720, 240);
    // Starts at 1250 + down and ends 100 above the bottom of the frame, whatever the shifts are.
    PlaceTw(txtPMemo, 840, 1250 + down, fw - 990, HeightTw(fPDetail) - 1350 - down);
    PlaceTw(lblTitleA, LeftTw(fPDetail), TopTw(fPDetail) + HeightTw(fPDetail) + 105, WidthTw(fPDetail), 240);
    // Read after lblTitleA was placed; the controls of the action list below are all positioned
    // from these three values.
    const double at = TopTw(lblTitleA), al = LeftTw(lblTitleA), aw = WidthTw(lblTitleA);
    PlaceTw(Check1, al + 60, at, 240, 240);
    // The caption's words start just right of Check1 whatever the font, so
    // blanks in the stored caption are not relied on to make room for it.
    lblTitleA->setText(lblTitleA->text().trimmed());
    lblTitleA->setIndent(std::max(0, Check1->geometry().right() + 5 - lblTitleA->x()));
    PlaceTw(lblNaCount, al + 2100, at, WidthTw(lblNaCount), HeightTw(lblNaCount));
    // The pair sits at the right end of the caption: the first button covers aw - 850 to aw - 445,
    // and the second starts 410 further on and ends at aw - 35.
    PlaceTw(vbtnA[0], al + aw - 850, at + 30, WidthTw(vbtnA[0]), HeightTw(vbtnA[0]));
    PlaceTw(vbtnA[1], LeftTw(vbtnA[0]) + 410, TopTw(vbtnA[0]), WidthTw(vbtnA[1]), HeightTw(vbtnA[1]));
    // The height of the project pane cancels out, so the list ends at H - 540 however tall that
    // pane is. Its buttons then take H - 440 to H - 65, almost level with those of the left
    // column.
    PlaceTw(lvAct, al, at + HeightTw(lblTitleA) + 15, aw, H - HeightTw(fPDetail) - HeightTw(lblTitleA) - 1140);
    frame(shpAct, lvAct);
    // 2430 is the sum of the other three column widths set in Form_Load, 900, 330 and 1200. The
    // title column gets the rest, and on a list too narrow for that it keeps its last width.
    const double titleWidth = WidthTw(lvAct) - 2430 - 255;
    if (titleWidth >= 0)
        lvAct->setColumnWidth(0, TwipsToPixels(titleWidth));
    below(lvAct, VelButton4, VelButton5, VelButton6);
    // Right column.
    PlaceTw(lblTitleC, W - WidthTw(lblTitleC) - 70, 600, 3975, HeightTw(lblTitleC));
    PlaceTw(lvCont, LeftTw(lblTitleC), TopTw(lblTitleC) + HeightTw(lblTitleC) + 15, WidthTw(lblTitleC), H * 0.2);
    frame(shpCont, lvCont);
    ui::FitFirstColumn(lvCont);  // the contacts' one column ends beside the scroll bar
    // The height of lvCont is subtracted again here, so the pane ends at H - 535, close to the
    // bottom of the action list.
    PlaceTw(fADetail, LeftTw(lblTitleC), TopTw(lvCont) + HeightTw(lvCont) + 30, WidthTw(lblTitleC),
            H - HeightTw(lblTitleC) - HeightTw(lvCont) - 1180);
    // Needs the new height of fADetail. The memo starts at 2400, so it ends 300 above the bottom
    // of the pane.
    PlaceTw(txtMemo, LeftTw(txtMemo), TopTw(txtMemo), WidthTw(txtMemo), HeightTw(fADetail) - 2700);
    // Top.
    PlaceTw(picBanner, 0, 0, W, 495);
}

} // namespace dl::projects
