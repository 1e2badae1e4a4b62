/*
 * Shows the next actions in a filterable list beside a read-only detail panel, and lets the user
 * add, edit, delete, reorder and tick them. The two combo boxes keep their accepted choice in a
 * property. Each rebuild of the list copies that choice into a filter, reads the rows through the
 * action store, makes the tree items apart from the tree and swaps them in with its last piece.
 * IngActionNo ties the parts together: SetActionDetail sets it from the current row, editing and
 * deleting use it, and a rebuild looks for it to restore the current row. The detail is therefore
 * filled after the list.
 */
#include "ActionView.h"

#include "ActionStore.h"
#include "Clock.h"
#include "DlError.h"
#include "ErrorClaim.h"
#include "Icons.h"
#include "ListColors.h"
#include "ListMenus.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "OrderMoves.h"
#include "Preferences.h"
#include "PrivateNames.h"
#include "PrjComplete.h"
#include "ProjectsEdit.h"
#include "RowsApart.h"
#include "SharedState.h"
#include "Twips.h"
#include "UpdateLists.h"
#include "VelControls.h"
#include "ViewCommon.h"
#include "ViewKeys.h"
#include "ViewRegistry.h"
#include "WaitCursor.h"
#include "WinColor.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

namespace dl::projects {
namespace {

const QString kForm = QStringLiteral("frmAction");
const QString kAll = QStringLiteral("모두");
const QString kNoCat = QStringLiteral("범주없음");
const QString kEditCat = QStringLiteral("범주편집...");
// Name of the dynamic property in which each combo box keeps the filter in force. It can differ
// from the text shown, because the box stands on the edit entry for a moment while the category
// editor is being called.
constexpr const char* kRemembered = "Tag";

// The tests run from place to time and the first match wins: an action with NaPlace 9 and
// NaTimedChk 1 gets IcoTel, not the icon for timed actions.
QString rowIcon(const ActionRow& r)
{
    if (r.NaPlace == 9)
        return QStringLiteral("IcoTel");
    if (r.NaPlace == 30)
        return QStringLiteral("icoWAction2");
    if (r.NaTimedChk == 1)
        return QStringLiteral("icoTAction2");
    return QStringLiteral("icoAction2");
}

} // namespace

// The child widgets come first, then the signal handlers and registrations that use them, and
// Form_Load last because it fills the finished widgets. The positions given here are starting
// values; Form_Resize moves and stretches most of the large parts to fit the window.
ActionView::ActionView(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("다음행동 리스트"));
    setFont(QFont(QStringLiteral("Tahoma"), 9));

    picBanner = new QWidget(this);
    picBanner->setObjectName("picBanner");
    picBanner->setAutoFillBackground(true);
    QPalette bp = picBanner->palette();
    bp.setColor(QPalette::Window, QColor(66, 84, 156));
    bp.setColor(QPalette::WindowText, Qt::white);
    picBanner->setPalette(bp);
    auto* capCat = MakeLabel(picBanner, "lblCatCaption", QStringLiteral("범주"));
    auto* capAt = MakeLabel(picBanner, "lblAtCaption", QStringLiteral("@실행환경"));
    PlaceTw(capCat, 240, 120, 450, 240);
    PlaceTw(capAt, 2640, 120, 900, 240);
    cmbCat = new QComboBox(picBanner);
    cmbCat->setObjectName("cmbCat");
    PlaceTw(cmbCat, 700, 90, 1695, 315);
    cmbAt = new QComboBox(picBanner);
    cmbAt->setObjectName("cmbAt");
    PlaceTw(cmbAt, 3600, 90, 1695, 315);
    capCat->setBuddy(cmbCat);
    capAt->setBuddy(cmbAt);
    vchkDone = CreateControl(kVelCheckButton, picBanner, "vchkDone");
    SetControlText(vchkDone, QStringLiteral("완료된 항목보기 (지난3일)"));
    vchkDone->setProperty("TextColor", 0xFFFFFF);
    // These control colours are written with blue in the highest byte: 0x9C5442 is blue 156, green
    // 84, red 66, the same as the banner's QColor(66, 84, 156), so the check box blends into it.
    vchkDone->setProperty("BackColor", 0x9C5442);
    PlaceTw(vchkDone, 5520, 120, 2775, 255);

    lblTitle = MakeLabel(this, "lblTitle", QStringLiteral(" 다음행동"));
    QFont bold = font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    PlaceTw(lblTitle, 120, 600, 8415, 240);
    lblCount = MakeLabel(this, "lblCount", QStringLiteral("( 0 )"));
    PlaceTw(lblCount, 1080, 600, 735, 240);
    // Index 0 is up and 1 is down, here and in vbtnA_Click. The lambda captures i by value, since
    // the loop variable is gone when a click arrives.
    for (int i = 0; i < 2; ++i) {
        vbtnA[i] = CreateControl(kVelButton, this, QStringLiteral("vbtnA(%1)").arg(i));
        SetControlText(vbtnA[i], i == 0 ? QStringLiteral("▲") : QStringLiteral("▼"));
        vbtnA[i]->setAccessibleName(i == 0 ? QStringLiteral("다음행동 위로 이동") : QStringLiteral("다음행동 아래로 이동"));
        PlaceTw(vbtnA[i], i == 0 ? 7560 : 8040, 600, 405, 180);
        OnControlClick(vbtnA[i], [this, i] { vbtnA_Click(i); });
    }

    // Created before the list, so it lies beneath it; Form_Resize makes it 15 twips larger on each
    // side, and just that rim shows.
    shpBorder = new QFrame(this);
    shpBorder->setObjectName("shpBorder");
    shpBorder->setStyleSheet(QStringLiteral("QFrame#shpBorder { border: 1px solid rgb(192,192,255); }"));
    lvList = MakeReportList(this, "lvList");
    PlaceTw(lvList, 120, 960, 8415, 3495);
    lvList->setAccessibleName(QStringLiteral("다음행동"));

    VelButton1 = CreateControl(kVelButton, this, "VelButton1");
    SetControlText(VelButton1, QStringLiteral("추가(&A)"));
    PlaceTw(VelButton1, 120, 6840, 1215, 375);
    VelButton2 = CreateControl(kVelButton, this, "VelButton2");
    SetControlText(VelButton2, QStringLiteral("수정(&C)"));
    PlaceTw(VelButton2, 1440, 6840, 1215, 375);
    VelButton3 = CreateControl(kVelButton, this, "VelButton3");
    SetControlText(VelButton3, QStringLiteral("삭제 (&D)"));
    PlaceTw(VelButton3, 2760, 6840, 1215, 375);
    OnControlClick(VelButton1, [this] { VelButton1_Click(); });
    OnControlClick(VelButton2, [this] { VelButton2_Click(); });
    OnControlClick(VelButton3, [this] { VelButton3_Click(); });

    fDetail = new QFrame(this);
    fDetail->setObjectName("fDetail");
    fDetail->setFrameShape(QFrame::StyledPanel);
    PlaceTw(fDetail, 10200, 480, 3975, 5895);
    auto* image3 = new QLabel(fDetail);
    image3->setObjectName("Image3");
    image3->setPixmap(IconPixmap(QStringLiteral("icoAction2")));
    PlaceTw(image3, 120, 240, 240, 240);
    lblSubject = MakeLabel(fDetail, "lblSubject");
    lblSubject->setFont(bold);
    PlaceTw(lblSubject, 420, 240, 3435, 300);
    auto* line = new QFrame(fDetail);
    line->setFrameShape(QFrame::HLine);
    PlaceTw(line, 120, 720, 3735, 15);
    struct Cap { const char* text; double l, t; };
    const Cap caps[] = {{"날짜/기한:", 120, 840}, {"상태:", 2160, 840}, {"시간:", 120, 1215}, {"범주:", 120, 1575},
                        {"환경:", 2160, 1575},    {"프로젝트:", 120, 1935}, {"관계자:", 120, 2280}, {"메모:", 120, 2640}};
    for (const Cap& c : caps)
        PlaceTw(MakeLabel(fDetail, QString(), QString::fromUtf8(c.text)), c.l, c.t, 960, 240);
    lblDate = MakeLabel(fDetail, "lblDate");
    PlaceTw(lblDate, 1080, 840, 1080, 240);
    lblStatus = MakeLabel(fDetail, "lblStatus");
    PlaceTw(lblStatus, 2760, 840, 1095, 240);
    lblTime = MakeLabel(fDetail, "lblTime");
    PlaceTw(lblTime, 1080, 1215, 2775, 240);
    lblCat = MakeLabel(fDetail, "lblCat");
    PlaceTw(lblCat, 1080, 1575, 1080, 240);
    lblAt = MakeLabel(fDetail, "lblAt");
    PlaceTw(lblAt, 2760, 1575, 1095, 240);
    lblPrj = MakeLabel(fDetail, "lblPrj");
    PlaceTw(lblPrj, 1080, 1935, 2775, 240);
    lblCont = MakeLabel(fDetail, "lblCont");
    PlaceTw(lblCont, 1080, 2280, 2775, 240);
    txtMemo = new QPlainTextEdit(fDetail);
    txtMemo->setObjectName("txtMemo");
    txtMemo->setReadOnly(true);
    PlaceTw(txtMemo, 120, 2880, 3735, 2655);
    txtMemo->setAccessibleName(QStringLiteral("메모"));

    mnuActionPop = CreateActionMenu(this);

    // User handlers only on the user's own signals.
    connect(cmbCat, &QComboBox::activated, this, [this] { cmbCat_Click(); });
    // The activated signal comes from a user's choice and not from setting the index in code, so
    // filling and selecting during Form_Load or RefreshCatCombos does not start a rebuild through
    // these handlers.
    connect(cmbAt, &QComboBox::activated, this, [this] { cmbAt_Click(); });
    OnControlClick(vchkDone, [this] {
        SetActionList();
        SetActionDetail();
    });
    OnActionRowTicked(this, lvList, [this](QTreeWidgetItem* row) { lvList_ItemCheck(row); });
    connect(lvList, &QTreeWidget::itemClicked, this, [this] { SetActionDetail(); });
    connect(lvList, &QTreeWidget::itemDoubleClicked, this, [this] { lvList_DblClick(); });
    // Two filters are needed: mouse events of a tree widget arrive at its viewport, key events at
    // the widget itself. eventFilter tells them apart by the watched object.
    lvList->viewport()->installEventFilter(this);
    lvList->installEventFilter(this);
    RegisterViewKeys(this, ViewKeys({{Qt::Key_A, [this] { VelButton1_Click(); }},
                                     {Qt::Key_C, [this] { VelButton2_Click(); }},
                                     {Qt::Key_D, [this] { VelButton3_Click(); }}}));

    // What the rest of the program reaches.
    RegisterViewProc(kForm, "SetCombo1", [this] { SetCombo1(); });
    RegisterViewProc(kForm, "SetCombo2", [this] { SetCombo2(); });
    RegisterViewProc(kForm, "cmbCat_Click", [this] { cmbCat_Click(); });
    RegisterViewProc(kForm, "cmbAt_Click", [this] { cmbAt_Click(); });
    RegisterViewProc(kForm, "RefreshCatCombos", [this] { RefreshCatCombos(); });
    // Registered as a source of pieces, unlike the plain procedures around it, so that the caller
    // can run the rebuild step by step.
    RegisterViewFill(kForm, "SetActionList", [this] { return SetActionListPieces(); });
    RegisterViewProc(kForm, "SetActionDetail", [this] { SetActionDetail(); });
    RegisterViewProc(kForm, "VelButton1_Click", [this] { VelButton1_Click(); });
    RegisterViewProc(kForm, "VelButton2_Click", [this] { VelButton2_Click(); });
    RegisterViewProc(kForm, "VelButton3_Click", [this] { VelButton3_Click(); });
    RegisterViewList(kForm, "lvList", lvList, lblCount);
    // These give out the remembered filter instead of the box's current text, so the edit entry is
    // not reported as a category.
    RegisterComboText("ACat", [this] { return cmbCat->property(kRemembered).toString(); });
    RegisterComboText("AAt", [this] { return cmbAt->property(kRemembered).toString(); });
    RegisterViewText(this, kForm, "cmbCat", [this] { return cmbCat->property(kRemembered).toString(); });
    RegisterViewText(this, kForm, "cmbAt", [this] { return cmbAt->property(kRemembered).toString(); });

    Form_Load();
}

ActionView::~ActionView()
{
    // The registered callbacks hold a plain pointer to this view and read its widgets, so they
    // must be withdrawn before the view is gone.
    UnregisterView(kForm);
    UnregisterComboText("ACat");
    UnregisterComboText("AAt");
}

void ActionView::Form_Load()
{
    // Columns 3 and 5 have width 0 and carry the contact and project numbers of a row.
    // lvList_ItemCheck reads the project number back from column 5, so moving the columns means
    // changing that too.
    lvList->setColumnCount(9);
    SetColumn(lvList, 0, QStringLiteral("제목"), 4470);
    SetColumn(lvList, 1, QStringLiteral("기한"), 950, Qt::AlignHCenter);
    SetColumn(lvList, 2, QString(), 330, Qt::AlignHCenter, QStringLiteral("icoMemo"));
    SetColumn(lvList, 3, QStringLiteral("ContNo"), 0);
    SetColumn(lvList, 4, QString(), 330, Qt::AlignHCenter, QStringLiteral("icoCont"));
    SetColumn(lvList, 5, QStringLiteral("PrjNo"), 0);
    SetColumn(lvList, 6, QString(), 330, Qt::AlignHCenter, QStringLiteral("icoPrj"));
    SetColumn(lvList, 7, QStringLiteral("@실행환경"), 1200);
    SetColumn(lvList, 8, QStringLiteral("범주"), 1100);
    SetCombo1();
    SetCombo2();
    // Selecting needs the filled boxes, hence the order. What is remembered is the text the box
    // shows afterwards, not the saved text, so a saved category that no longer exists does not
    // live on as an invisible filter.
    selectComboText(cmbCat, ReadCmbSetCategory("ACat"));
    cmbCat->setProperty(kRemembered, cmbCat->currentText());
    selectComboText(cmbAt, ReadCmbSetCategory("AAt"));
    cmbAt->setProperty(kRemembered, cmbAt->currentText());
    // The list goes before the detail, because SetActionDetail takes its action from the list's
    // current row.
    FillViewOnLoad(this, kForm,
                   {[this] { return SetActionListPieces(); }, FillInOnePiece([this] { SetActionDetail(); })});
}

void ActionView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set on each showing, not once in the constructor, so that CurView follows the view when the
    // user comes back to it.
    CurView = kViewAction;
    lvList->setFocus(Qt::OtherFocusReason);
}

void ActionView::selectComboText(QComboBox* box, const QString& text)
{
    ui::SelectComboTextOr(box, text, kAll);
}

// The edit entry goes last for both kinds, and kNoCat stands before it for categories alone:
// cmbCat ends with "범주없음", "범주편집...", cmbAt with just "범주편집...".
void ActionView::fillCombo(QComboBox* box, const QString& kind, bool withNoCategory)
{
    QStringList trail;
    if (withNoCategory)
        trail << kNoCat;
    trail << kEditCat;
    ui::FillCategoryBox(box, kind, {kAll}, trail);
}

void ActionView::SetCombo1()
{
    fillCombo(cmbCat, QStringLiteral("NA"), true);
}

void ActionView::SetCombo2()
{
    fillCombo(cmbAt, QStringLiteral("AP"), false);
}

// The list's last entry is a command, not a filter. Choosing it opens the editor and leaves the
// remembered filter alone here; another choice becomes the filter and rebuilds the list and
// detail.
void ActionView::acceptFilter(QComboBox* box, const QString& kind)
{
    if (box->currentText() == kEditCat) {
        // The category editor refills the boxes and calls RefreshCatCombos.
        RunCommand(kind == QLatin1String("NA") ? QStringLiteral("frmCat2_NA") : QStringLiteral("frmCat2_AP"));
        // The box never stays on the editor's entry: it shows the filter in force.
        if (box->currentText() == kEditCat)
            selectComboText(box, box->property(kRemembered).toString());
        // No rebuild is needed on this path, since RefreshCatCombos does its own.
        return;
    }
    // Must come before SetActionList, whose first piece reads the filter from this property and
    // not from the box.
    box->setProperty(kRemembered, box->currentText());
    SetActionList();
    SetActionDetail();
}

void ActionView::cmbCat_Click()
{
    acceptFilter(cmbCat, QStringLiteral("NA"));
}

void ActionView::cmbAt_Click()
{
    acceptFilter(cmbAt, QStringLiteral("AP"));
}

// Refills both boxes and selects the remembered filters again. If a category in force was renamed
// or deleted, the box falls back to "모두" and the property is updated to match. The list is rebuilt
// even when the filters stay the same, because its rows show category and context names.
void ActionView::RefreshCatCombos()
{
    SetCombo1();
    selectComboText(cmbCat, cmbCat->property(kRemembered).toString());
    cmbCat->setProperty(kRemembered, cmbCat->currentText());
    SetCombo2();
    selectComboText(cmbAt, cmbAt->property(kRemembered).toString());
    cmbAt->setProperty(kRemembered, cmbAt->currentText());
    SetActionList();
    SetActionDetail();
}

// Callers go straight on to SetActionDetail, which needs the new current row, so the pieces are
// run here rather than handed out for later.
void ActionView::SetActionList()
{
    RunFillAtOnce(SetActionListPieces());
}

namespace {

// What a row shows besides its record.
struct ActionRowLook {
    // SetActionListPieces fills this struct with a braced list, by position. A change in the order
    // of the fields must be made there as well.
    bool prjShow = false;
    int prjShowNo = 0;
    bool time24 = false;
    qint32 currentNo = 0;  // the row made current: IngActionNo
};

// Declared ahead because SetActionListPieces uses it before its definition below.
QTreeWidgetItem* makeRow(const ActionRow& r, const ActionRowLook& look);

// The rows of one rebuild of the list, made apart from it: the list shows
// what it showed until the last piece puts them in place. Rows not put in
// place (a rebuild begun anew) go with it.
struct ActionListFill {
    // What the rows show, as it was when the rebuild began.
    ActionFilter filter;
    // Taken once, so the parts of one rebuild agree on the date even if midnight passes between
    // them.
    QDate today;
    ActionRowLook look;
    // Stays at -1 until the first piece has taken the settings; this is how a rebuild tells its
    // first call from later ones.
    int parts = -1;  // queries of the rows, before the first piece
    // Also the number of the next part to read.
    int read = 0;    // of them
    RowsApart<ActionRow> apart;
};

} // namespace

// The returned function does one step per call and answers false while work remains, true when
// finished. For open actions the first call takes the settings and reads the dated rows, the
// second reads the undated ones, the following calls make tree items, and a final call swaps them
// in. With the done filter there is a single reading call. The steps share their state through the
// captured pointer.
FillPieces ActionView::SetActionListPieces()
{
    auto fill = std::make_shared<ActionListFill>();
    // The pieces may be run after the view has been destroyed. The guarded pointer then turns
    // null, and the next call reports the rebuild as finished without touching a widget.
    const QPointer<ActionView> self(this);
    return [self, fill]() -> bool {
        if (!self)
            return true;
        ActionView& v = *self;
        if (fill->parts < 0) {
            fill->filter.category = v.cmbCat->property(kRemembered).toString();
            fill->filter.context = v.cmbAt->property(kRemembered).toString();
            fill->filter.done = ControlValue(v.vchkDone);
            fill->filter.privateHidden = PrivateView == 3;
            fill->today = Today();
            // The current action is noted here too, so the row to be restored is the one in use
            // when the rebuild began.
            fill->look = {Pref.APrjShow, Pref.APrjShowNo, Pref.Time24, v.IngActionNo};
            fill->parts = ActionListParts(fill->filter);
        }
        if (fill->read < fill->parts) {
            // The first pieces read the rows, one query each.
            try {
                LoadActionListPart(fill->filter, fill->today, fill->read++, fill->apart.rows);
            } catch (const DlError& e) {
                {
                    // After a failed read the list is emptied, so rows of the former filter do not
                    // stand under the new one. Returning true then ends the rebuild, and the parts
                    // already read are dropped.
                    const QSignalBlocker block(v.lvList);
                    v.lvList->clear();
                }
                ReportErrorStop(e);
                return true;
            }
            return false;
        }
        if (!fill->apart.AllMade()) {
            // The items are coloured while still outside the tree, where changing them sends no
            // signals. The look is captured by reference, which holds because fill outlives the
            // call.
            ColorActionRows(fill->apart.MakePiece([&look = fill->look](const ActionRow& r) { return makeRow(r, look); }));
            return false;
        }
        // The last piece: the rows take the old ones' place.
        QTreeWidgetItem* current = nullptr;  // the row of IngActionNo
        // Rows and items run in parallel, so the index of the matching record finds its item. This
        // must happen before Take() hands the items over. The pointer stays null when the action
        // is no longer listed, for instance because the filter leaves it out.
        for (std::size_t i = 0; i < fill->apart.rows.size() && !current; ++i)
            if (fill->apart.rows[i].NaNo == fill->look.currentNo)
                current = fill->apart.items[static_cast<qsizetype>(i)];
        const NoRedraw<QWidget> noRedraw(v.lvList);
        // Signals stay blocked to the end of the piece, so that clearing, adding and setting the
        // current row do not reach handlers meant for the user's actions. The clear deletes the
        // old items, and the tree takes ownership of the new ones.
        const QSignalBlocker block(v.lvList);
        v.lvList->clear();
        v.lvList->addTopLevelItems(fill->apart.Take());
        v.lblCount->setText(QStringLiteral("( %1 )").arg(v.lvList->topLevelItemCount()));
        FinishActionListAt(v.lvList, current);
        return true;
    };
}

namespace {

// Makes an item that belongs to no tree yet; the caller must hand it to one or delete it.
QTreeWidgetItem* makeRow(const ActionRow& r, const ActionRowLook& look)
{
    QString title = r.NaTitle;
    // The tag appears if the preference is on and the action has a project. It goes into the shown
    // text alone; the stored title is unchanged.
    if (look.prjShow && r.NaPrjLinkNo != 0)
        title = MakePrjTag(r.PrjTitle, look.prjShowNo) + r.NaTitle;
    auto* row = new QTreeWidgetItem;
    // The key carries the action number: action 57 gets "ID57", from which lvList_ItemCheck
    // recovers 57.
    SetRowKey(row, QStringLiteral("ID%1").arg(r.NaNo));
    row->setText(0, FormatListTime(r.NaStartTime, look.time24) + QLatin1Char(' ') + title);
    row->setIcon(0, ListIcon(rowIcon(r)));
    row->setText(1, ShortDate(r.NaStartDueDate));
    // The column shows the short "yy-mm-dd" form, so the full stored date is kept beside it as row
    // data.
    SetRowData(row, 1, r.NaStartDueDate);
    row->setTextAlignment(1, Qt::AlignCenter);
    if (r.NaHasMemo)
        row->setIcon(2, ListIcon(QStringLiteral("icoMemo2")));
    // An action without a contact shows "0" here, and likewise without a project in column 5; zero
    // means no link.
    row->setText(3, QString::number(r.NaContLinkNo));
    if (r.NaContLinkNo != 0)
        row->setIcon(4, ListIcon(QStringLiteral("icoCont")));
    row->setText(5, QString::number(r.NaPrjLinkNo));
    if (r.NaPrjLinkNo != 0)
        row->setIcon(6, ListIcon(QStringLiteral("icoPrj")));
    row->setText(7, r.PlaceName);
    row->setText(8, r.CatName);
    SetActionRowTick(row, r.NaCompleteChk == 1);
    return row;
}

} // namespace

// Fills the panel from a fresh read of the current row's action, as the list rows carry neither
// memo nor contact name. It also makes that action the one which edit and delete work on.
void ActionView::SetActionDetail()
{
    const OwnReads reads;
    // Cleared first, so each early return below leaves an empty panel instead of the details of
    // another action.
    for (QLabel* l : {lblSubject, lblDate, lblStatus, lblTime, lblCat, lblAt, lblPrj, lblCont})
        l->clear();
    txtMemo->clear();
    // IngActionNo keeps its former value when there is no current row.
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    IngActionNo = CurrentRowNumber(lvList);
    try {
        const auto r = LoadAction(IngActionNo);
        // The action may have been deleted since the list was read; the panel then stays empty
        // without an error.
        if (!r)
            return;
        lblSubject->setText(r->NaTitle);
        lblDate->setText(r->NaStartDueDate);
        lblStatus->setText(r->NaCompleteChk == 0 ? QStringLiteral("미해결") : QStringLiteral("완료"));
        lblTime->setText(r->NaStartTime + QStringLiteral(" - ") + r->NaEndTime);
        lblCat->setText(r->CatName);
        lblAt->setText(r->PlaceName);
        lblPrj->setText(r->PrjTitle);
        lblCont->setText(ShownContactName(r->ContLook, r->ContPrivateChk == 1));
        txtMemo->setPlainText(r->NaMemo);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void ActionView::VelButton1_Click()
{
    OpenActionWindow(0, 0, 0);
}

void ActionView::VelButton2_Click()
{
    lvList_DblClick();
}

// The edit button, the Enter keys and a double click share this path.
void ActionView::lvList_DblClick()
{
    EditActionAtRow(lvList, IngActionNo);
}

void ActionView::VelButton3_Click()
{
    DeleteActionAtRow(lvList, IngActionNo);
}

// Reached from the two arrow buttons and from Alt+Up and Alt+Down.
void ActionView::vbtnA_Click(int index)
{
    MoveListRow(lvList, index, MoveKind::ActionList);
}

// Recolours the row at once, then writes the change. If that fails, the tick and colours are put
// back, so the list agrees with what is stored.
void ActionView::lvList_ItemCheck(QTreeWidgetItem* row)
{
    const bool ticked = row->checkState(0) == Qt::Checked;
    AcceptRowTick(lvList, row);
    // Taken as text before anything is written. DrawTickBack finds the row by this key, so it does
    // not depend on the item pointer still being valid.
    const QString key = RowKey(row);
    IngActionNo = KeyNumber(key);
    // Shared with DrawTickBack, so that undoing a tick colours the row by the same rule as setting
    // it.
    const auto paint = [](QTreeWidgetItem* r, bool done) {
        const QBrush brush(ColorFromWin(ActionRowColor(RowDate(r), done)));
        r->setForeground(0, brush);
        r->setForeground(1, brush);
    };
    {
        // Setting a colour makes the tree report a changed item, just as a tick does; the block
        // keeps this from being taken for another tick.
        const QSignalBlocker block(lvList);
        paint(row, ticked);
    }
    try {
        const qint32 prjNo = row->text(5).toInt();
        // The offer is made when an action with a project is ticked, not when a tick is removed.
        // It comes before the action itself is written, so an error thrown by it leaves the action
        // unwritten.
        if (ticked && prjNo != 0)
            OfferPrjComplete(prjNo);
        SetActionDone(IngActionNo, ticked);
    } catch (const DlError& e) {
        ReportError(e);
        DrawTickBack(lvList, key, ticked, paint);
    }
}

void ActionView::lvList_MouseUp()
{
    // Brings IngActionNo to the current row before the menu opens, so that its commands meet the
    // row the user sees selected.
    SetActionDetail();
    ShowActionMenu(this, QCursor::pos());
}

// Returns true when the key has been dealt with and the tree must not see it. Plain Up and Down
// return false, so the tree moves its current row as usual.
bool ActionView::lvList_KeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Delete:
        VelButton3_Click();
        // Gives the list the keyboard again after the deletion, so the user can go on with the
        // keys.
        lvList->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        lvList_DblClick();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (AltAlone(e)) {
            vbtnA_Click(e->key() == Qt::Key_Up ? 0 : 1);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool ActionView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (watched == lvList && lvList_KeyDown(e))
            return true;
    } else if (event->type() == QEvent::KeyRelease && watched == lvList) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The detail waits for the release because this filter sees a key press before the tree
        // does, when the current row has not moved yet.
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            SetActionDetail();
    } else if (event->type() == QEvent::MouseButtonRelease && watched == lvList->viewport()) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            lvList_MouseUp();
    }
    return QWidget::eventFilter(watched, event);
}

void ActionView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Lays out from the title outward: its width sets the list's, and the list's place sets the border
// and buttons. With SW 15000 and a panel 3975 wide, the title is 10725 wide and ends at 10845,
// while the panel starts at 10955, leaving a gap of 110. Changing the order would use positions
// from the previous size.
void ActionView::Form_Resize()
{
    const NoRedraw<QWidget> noRedraw(this);
    const double SW = PixelsToTwips(width());
    const double SH = PixelsToTwips(height());
    PlaceTw(lblTitle, LeftTw(lblTitle), TopTw(lblTitle), SW - WidthTw(fDetail) - 300, HeightTw(lblTitle));
    const double tl = LeftTw(lblTitle), tt = TopTw(lblTitle), tw = WidthTw(lblTitle), th = HeightTw(lblTitle);
    PlaceTw(vbtnA[0], tl + tw - 850, tt + 30, WidthTw(vbtnA[0]), HeightTw(vbtnA[0]));
    PlaceTw(vbtnA[1], LeftTw(vbtnA[0]) + 410, TopTw(vbtnA[0]), WidthTw(vbtnA[1]), HeightTw(vbtnA[1]));
    PlaceTw(lvList, 120, tt + th + 15, tw, SH - 1400);
    PlaceTw(shpBorder, LeftTw(lvList) - 15, TopTw(lvList) - 15, WidthTw(lvList) + 30, HeightTw(lvList) + 30);
    // The title column takes what the others leave: a list 10725 wide gives it 6230. In a window
    // too narrow for that the result is negative, and the column keeps its last width.
    const double titleWidth = WidthTw(lvList) - 4165 - 330;
    if (titleWidth >= 0)
        lvList->setColumnWidth(0, TwipsToPixels(titleWidth));
    const double bt = TopTw(lvList) + HeightTw(lvList) + 100;
    PlaceTw(VelButton1, LeftTw(lvList), bt, WidthTw(VelButton1), HeightTw(VelButton1));
    PlaceTw(VelButton2, LeftTw(VelButton1) + WidthTw(VelButton1) + 70, bt, WidthTw(VelButton2), HeightTw(VelButton2));
    PlaceTw(VelButton3, LeftTw(VelButton2) + WidthTw(VelButton2) + 70, bt, WidthTw(VelButton3), HeightTw(VelButton3));
    PlaceTw(fDetail, SW - WidthTw(fDetail) - 70, 480, WidthTw(fDetail), SH - 1000);
    // The memo begins 2880 below the panel's top, so taking off 3000 leaves a margin of 120 under
    // it. The panel must have its new height first.
    PlaceTw(txtMemo, LeftTw(txtMemo), TopTw(txtMemo), WidthTw(txtMemo), HeightTw(fDetail) - 3000);
    PlaceTw(picBanner, 0, 0, SW, 495);
}

} // namespace dl::projects
