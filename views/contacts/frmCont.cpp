/*
 * Builds and runs the contacts view: a filtered, sorted contact list on the left, and on the right
 * the chosen contact's detail above its linked records. The constructor creates the controls,
 * wires the user's signals, registers callbacks under the form's name so that other windows can
 * reach them, and loads last. A change of category, sort order or search text rebuilds the list
 * first and the detail second, because the detail follows the list's current row. SetContDetail
 * writes the contact number into the Tag property of lvContH, and SetContHistory works from that
 * number alone. Edits and deletions go through IngContNo, which also decides the row a rebuild
 * selects.
 */
#include "frmCont.h"

#include "ActionPopLink.h"
#include "ContactControls.h"
#include "ContactStore.h"
#include "ContactsWindows.h"
#include "DlError.h"
#include "ErrorClaim.h"
#include "Icons.h"
#include "ListColors.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "RowsApart.h"
#include "SharedState.h"
#include "Twips.h"
#include "WinColor.h"
#include "UpdateLists.h"
#include "ViewKeys.h"
#include "ViewRegistry.h"
#include "WaitCursor.h"
#include "SystemServices.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

namespace dl::contacts {
namespace {

// Serves as object name and as registry key; the registrations in the constructor and the removal
// in the destructor must use the same value.
const QString kForm = QStringLiteral("frmCont");
// Dynamic property on both combo boxes that holds the last accepted choice. It is kept apart from
// the current text, which can be blank during a refill or be the category editor's entry for a
// moment.
constexpr const char* kRemembered = "Tag";
// A QPointer turns null by itself when the widget is destroyed, so Instance() cannot return a
// dangling pointer.
QPointer<frmCont> g_instance;

QTreeWidget* makeReportList(QWidget* parent, const QString& name)
{
    auto* lv = new QTreeWidget(parent);
    lv->setObjectName(name);
    lv->setRootIsDecorated(false);
    lv->setUniformRowHeights(true);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setAllColumnsShowFocus(true);
    // A stretched last section would take over the leftover width and upset the column widths that
    // Form_Resize works out.
    lv->header()->setStretchLastSection(false);
    ui::KeepColumnWidths(lv);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->setItemDelegate(new GridDelegate(lv));
    return lv;
}

// Widths are given in twips (1440 to the inch) and converted once here; an empty icon name leaves
// the header with text only.
void setColumn(QTreeWidget* lv, int col, const QString& caption, double widthTw, Qt::Alignment align,
               const QString& icon = {})
{
    QTreeWidgetItem* h = lv->headerItem();
    h->setText(col, caption);
    h->setTextAlignment(col, align | Qt::AlignVCenter);
    if (!icon.isEmpty())
        h->setIcon(col, Icon(icon));
    lv->setColumnWidth(col, TwipsToPixels(widthTw));
}

// Makes the row whose key carries number n current and scrolls to it. If n is not listed, for
// example because the filter hides it or n is 0, the first row is taken instead; an empty list is
// left without a current row. The detail pane is not touched, so callers follow up with
// SetContDetail.
void selectNumber(QTreeWidget* lv, qint32 n)
{
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lv->topLevelItem(i);
        if (KeyNumber(RowKey(row)) == n) {
            SetCurrentRowQuietly(lv, row);
            lv->scrollToItem(row);
            return;
        }
    }
    if (lv->topLevelItemCount() > 0)
        SetCurrentRowQuietly(lv, lv->topLevelItem(0));
}

} // namespace

frmCont* frmCont::Instance()
{
    return g_instance.data();
}

frmCont::frmCont(QWidget* parent) : QWidget(parent)
{
    g_instance = this;
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("연락처"));

    picBanner = new QWidget(this);
    picBanner->setObjectName("picBanner");
    picBanner->setAutoFillBackground(true);
    QPalette bp = picBanner->palette();
    bp.setColor(QPalette::Window, QColor(66, 84, 156));
    bp.setColor(QPalette::WindowText, Qt::white);
    picBanner->setPalette(bp);
    // The arguments are left, top, width and height in twips. These are more than starting values:
    // Form_Resize reads many of the widths and heights back, so changing a number here changes the
    // later layout too. For example, VelButton1 at 120 with width 1095 puts VelButton2 at 120 +
    // 1095 + 70 = 1285.
    PlaceTw(picBanner, 0, 0, 12000, 435);
    PlaceTw(MakeLabel(picBanner, "Label4", QStringLiteral("범주")), 240, 120, 450, 240);
    cmbCat = new QComboBox(picBanner);
    cmbCat->setObjectName("cmbCat");
    cmbCat->setAccessibleName(QStringLiteral("범주"));
    PlaceTw(cmbCat, 700, 60, 1695, 315);
    PlaceTw(MakeLabel(picBanner, "Label5", QStringLiteral("정렬방법")), 2640, 120, 900, 240);
    cmbSort = new QComboBox(picBanner);
    cmbSort->setObjectName("cmbSort");
    cmbSort->setAccessibleName(QStringLiteral("정렬방법"));
    PlaceTw(cmbSort, 3600, 60, 1695, 315);

    lblTitle = MakeLabel(this, "lblTitle", QStringLiteral("연락처"));
    QFont bold = font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    PlaceTw(lblTitle, 120, 600, 6000, 240);
    shpBorder = new QFrame(this);
    shpBorder->setObjectName("shpBorder");
    shpBorder->setStyleSheet(QStringLiteral("QFrame#shpBorder { border: 1px solid rgb(192,192,255); }"));
    lvList = makeReportList(this, "lvList");
    lvList->setAccessibleName(QStringLiteral("연락처"));
    PlaceTw(lvList, 120, 855, 6000, 4000);

    VelButton1 = MakeControl(kVelButton, this, "VelButton1", QStringLiteral("추가(&A)"));
    VelButton2 = MakeControl(kVelButton, this, "VelButton2", QStringLiteral("수정(&C)"));
    VelButton3 = MakeControl(kVelButton, this, "VelButton3", QStringLiteral("삭제(&D)"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName("txtSearch");
    txtSearch->setAccessibleName(QStringLiteral("필터 검색어"));  // apart from its "필터" button
    vbtnFilter = MakeControl(kVelButton, this, "vbtnFilter", QStringLiteral("필터"));
    VelButton5 = MakeControl(kVelButton, this, "VelButton5", QStringLiteral("취소"));
    PlaceTw(VelButton1, 120, 5000, 1095, 375);
    PlaceTw(VelButton2, 1285, 5000, 1095, 375);
    PlaceTw(VelButton3, 2450, 5000, 1095, 375);
    PlaceTw(txtSearch, 3000, 5000, 1500, 375);
    PlaceTw(vbtnFilter, 4500, 5000, 735, 375);
    PlaceTw(VelButton5, 5300, 5000, 735, 375);

    fDetail = new QFrame(this);
    fDetail->setObjectName("fDetail");
    fDetail->setFrameShape(QFrame::StyledPanel);
    PlaceTw(fDetail, 6400, 480, 5535, 4000);
    auto* image2 = new QLabel(fDetail);
    image2->setObjectName("Image2");
    image2->setPixmap(IconPixmap(QStringLiteral("icoCont")));
    PlaceTw(image2, 120, 240, 240, 240);
    lblLook = MakeLabel(fDetail, "lblLook", QStringLiteral("표시이름"));
    lblLook->setFont(bold);
    PlaceTw(lblLook, 420, 240, 3000, 300);
    PlaceTw(MakeLabel(fDetail, "Label9", QStringLiteral("범주:")), 3500, 240, 500, 240);
    lblCat = MakeLabel(fDetail, "lblCat");
    PlaceTw(lblCat, 4000, 240, 1400, 240);
    auto* line1 = new QFrame(fDetail);
    line1->setObjectName("Line1");
    line1->setFrameShape(QFrame::HLine);
    PlaceTw(line1, 120, 640, 5295, 15);
    txtContD = new QPlainTextEdit(fDetail);
    txtContD->setObjectName("txtContD");
    txtContD->setAccessibleName(QStringLiteral("연락처 정보"));
    txtContD->setReadOnly(true);
    txtContD->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtContD->setBackgroundRole(QPalette::Button);
    PlaceTw(txtContD, 120, 720, 5295, 2800);

    lblContH = MakeLabel(this, "lblContH", QStringLiteral(" 연락처에 연계된 기록"));
    lblContH->setFont(bold);
    shpBorder2 = new QFrame(this);
    shpBorder2->setObjectName("shpBorder2");
    shpBorder2->setStyleSheet(QStringLiteral("QFrame#shpBorder2 { border: 1px solid rgb(192,192,255); }"));
    lvContH = makeReportList(this, "lvContH");
    lvContH->setAccessibleName(QStringLiteral("연락처에 연계된 기록"));
    QPalette hp = lvContH->palette();
    hp.setColor(QPalette::Base, ColorFromWin(0xCEFFFF));
    lvContH->setPalette(hp);

    mnuContPop = new QMenu(this);
    mnuContPop->setObjectName("mnuContPop");
    mnuCont_Add = mnuContPop->addAction(QStringLiteral("주소록 추가..."), this, [this] { VelButton1_Click(); });
    mnuCont_Edit = mnuContPop->addAction(QStringLiteral("주소록 수정..."), this, [this] { VelButton2_Click(); });
    mnuCont_Del = mnuContPop->addAction(QStringLiteral("주소록 삭제"), this, [this] { VelButton3_Click(); });
    mnuContPop->addSeparator();
    mnuCont_Mail = mnuContPop->addAction(QStringLiteral("이메일 보내기..."), this, [this] { MailSelected(); });
    mnuCont_Add->setObjectName("mnuCont_Add");
    mnuCont_Edit->setObjectName("mnuCont_Edit");
    mnuCont_Del->setObjectName("mnuCont_Del");
    mnuCont_Mail->setObjectName("mnuCont_Mail");

    // User handlers only on the user's own signals.
    connect(cmbCat, &QComboBox::activated, this, [this] { cmbCat_Click(); });
    // The activated signal also comes when the user picks the entry that is already shown, so
    // choosing it again reloads the list.
    connect(cmbSort, &QComboBox::activated, this, [this] { cmbSort_Click(); });
    // Covers the mouse only; moving through the rows with the arrow keys is picked up on key
    // release in eventFilter.
    connect(lvList, &QTreeWidget::itemClicked, this, [this] { SetContDetail(); });
    connect(lvList, &QTreeWidget::itemDoubleClicked, this, [this] { lvList_DblClick(); });
    connect(lvContH, &QTreeWidget::itemDoubleClicked, this, [this] { lvContH_DblClick(); });
    OnClick(VelButton1, [this] { VelButton1_Click(); });
    OnClick(VelButton2, [this] { VelButton2_Click(); });
    OnClick(VelButton3, [this] { VelButton3_Click(); });
    OnClick(vbtnFilter, [this] { vbtnFilter_Click(); });
    OnClick(VelButton5, [this] { VelButton5_Click(); });
    lvList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates. It is made global because the popup menu needs
    // that, and lvList_MouseUp maps it back to find the row.
    connect(lvList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { lvList_MouseUp(lvList->viewport()->mapToGlobal(pos)); });
    lvList->installEventFilter(this);
    lvContH->installEventFilter(this);
    txtSearch->installEventFilter(this);
    // The window sees its keys before its controls, wherever the focus is.
    RegisterViewKeys(this, ViewKeys({{Qt::Key_A, [this] { VelButton1_Click(); }},
                                     {Qt::Key_C, [this] { VelButton2_Click(); }},
                                     {Qt::Key_D, [this] { VelButton3_Click(); }}}));

    // These names are an interface: other windows call them as strings, as the import window does
    // with SetContList and SetContDetail. Renaming one breaks its callers without a compile error.
    // The callbacks capture this, so they must not outlive the view.
    RegisterViewProc(kForm, "cmbCat_Click", [this] { cmbCat_Click(); });
    RegisterViewProc(kForm, "SetCombo", [this] { SetCombo(); });
    // Registered as a fill: each request makes a fresh step function with its own state, so one
    // rebuild does not continue another.
    RegisterViewFill(kForm, "SetContList", [this] { return SetContListPieces(); });
    RegisterViewProc(kForm, "SetContDetail", [this] { SetContDetail(); });
    RegisterViewProc(kForm, "SetContHistory", [this] { SetContHistory(); });
    RegisterViewProc(kForm, "SetContDetailClear", [this] { SetContDetailClear(); });
    RegisterViewProc(kForm, "VelButton1_Click", [this] { VelButton1_Click(); });
    RegisterViewProc(kForm, "VelButton2_Click", [this] { VelButton2_Click(); });
    RegisterViewProc(kForm, "VelButton3_Click", [this] { VelButton3_Click(); });
    RegisterViewProc(kForm, "PopAfterDelete", [this] { PopAfterDelete(); });
    RegisterViewProc(kForm, "mnuCont_Mail_Click", [this] { MailSelected(); });
    RegisterViewList(kForm, "lvList", lvList, lblTitle);
    RegisterViewList(kForm, "lvContH", lvContH, lblContH);
    // Hands out the remembered choice and not the current text, which may be the editor's entry
    // while the category window is open.
    RegisterComboText("CCat", [this] { return cmbCat->property(kRemembered).toString(); });
    RegisterComboText("CSort", [this] { return cmbSort->property(kRemembered).toString(); });

    // Must stay last: loading fills the boxes and lists and then lays out the controls, so they
    // must exist by now.
    Form_Load();
}

frmCont::~frmCont()
{
    // The registered callbacks hold a raw this; left in place they would be called on a destroyed
    // view.
    UnregisterView(kForm);
    UnregisterComboText("CCat");
    UnregisterComboText("CSort");
}

// A missing or non-numeric Tag converts to 0, which SetContHistory takes as no contact.
qint32 frmCont::ShownContact() const
{
    return lvContH->property("Tag").toString().toInt();
}

// The order matters: columns and box entries come first, then the saved choices, then the fill,
// which reads its filter from the boxes.
void frmCont::Form_Load()
{
    SetColumn();
    SetCombo();
    {
        const QSignalBlocker block(cmbSort);
        cmbSort->clear();
        cmbSort->addItems(SortChoices());
    }
    const QString cat = ReadCmbSetCategory(QStringLiteral("CCat"));
    SelectComboText(cmbCat, cat, kAll);
    // What the box really shows after the selection is remembered, not the text that was read, so
    // the property and the box agree even if the saved category no longer exists.
    cmbCat->setProperty(kRemembered, cmbCat->currentText());
    const QString sort = ReadCmbSetSort(QStringLiteral("CSort"), SortChoices());
    SelectComboText(cmbSort, sort, kSortNameCompany);
    cmbSort->setProperty(kRemembered, cmbSort->currentText());
    // Two steps in sequence: the list is rebuilt, then the detail is shown for the row that the
    // rebuild made current. Swapped, the detail would find the list still empty.
    FillViewOnLoad(this, kForm,
                   {[this] { return SetContListPieces(); }, FillInOnePiece([this] {
                        // SetContDetail returns early on an empty list without writing the Tag, so
                        // the number starts at 0 here.
                        lvContH->setProperty("Tag", QStringLiteral("0"));
                        SetContDetail();
                    })});
    Form_Resize();
}

// Sets the starting widths. Form_Resize recalculates columns 1 and 2 of lvList and column 0 of
// lvContH, and its constants contain the fixed widths given here, so the two must be changed
// together.
void frmCont::SetColumn()
{
    lvList->setColumnCount(7);
    setColumn(lvList, 0, QStringLiteral("이름"), 1500, Qt::AlignLeft);
    setColumn(lvList, 1, QStringLiteral("회사명"), 2000, Qt::AlignLeft);
    setColumn(lvList, 2, QStringLiteral("표시방법"), 3000, Qt::AlignLeft);
    setColumn(lvList, 3, QString(), 330, Qt::AlignHCenter, QStringLiteral("icoMemo2"));
    setColumn(lvList, 4, QString(), 330, Qt::AlignHCenter, QStringLiteral("icoPrivate"));
    setColumn(lvList, 5, QStringLiteral("범주"), 1100, Qt::AlignLeft);
    setColumn(lvList, 6, QStringLiteral("email"), 0, Qt::AlignLeft);
    // The hidden column carries the e-mail address for MailSelected and for enabling the mail menu
    // entry.
    lvList->setColumnHidden(6, true);
    lvContH->setColumnCount(4);
    setColumn(lvContH, 0, QStringLiteral("제목"), 1500, Qt::AlignLeft);
    setColumn(lvContH, 1, QStringLiteral("기한"), 1150, Qt::AlignHCenter);
    setColumn(lvContH, 2, QString(), 330, Qt::AlignRight, QStringLiteral("icoMemo2"));
    setColumn(lvContH, 3, QString(), 330, Qt::AlignRight, QStringLiteral("icoPrj"));
}

// Refills the category box in a fixed order: everything, the stored categories, no category, then
// the entry that opens the editor. If reading the categories fails, the box keeps just its first
// entry, so the unfiltered list stays available.
void frmCont::SetCombo()
{
    const OwnReads reads;
    const QSignalBlocker block(cmbCat);
    cmbCat->clear();
    cmbCat->addItem(kAll);
    try {
        cmbCat->addItems(ContactCategoryNames());
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    cmbCat->addItem(kNoCat);
    cmbCat->addItem(kEditCat);
    // Leaves the box without a selection, so the caller has to select one, as Form_Load does.
    // Until then the text is empty, which SetContListPieces treats as kAll.
    cmbCat->setCurrentIndex(-1);
}

void frmCont::cmbCat_Click()
{
    // One-shot suppression: a value of 1 makes this call do nothing and is reset, so the next call
    // works normally. cmbSort_Click uses the same variable, and whichever handler runs first
    // consumes it.
    if (CmbSetFlag == 1) {
        CmbSetFlag = 0;
        return;
    }
    if (cmbCat->currentText() == kEditCat) {
        // The category window refills and reselects this box when it closes;
        // the box never stays on the editor's entry.
        RunCommand(QStringLiteral("frmCat2_CT"));
        // Falls back to the remembered category only if the box is still on the editor's entry; a
        // category selected in the meantime is kept.
        if (cmbCat->currentText() == kEditCat)
            SelectComboText(cmbCat, cmbCat->property(kRemembered).toString(), kAll);
        return;
    }
    // Comes after the editor check, so this handler does not store the editor's entry as a
    // category.
    cmbCat->setProperty(kRemembered, cmbCat->currentText());
    SetContList();
    SetContDetail();
}

void frmCont::cmbSort_Click()
{
    if (CmbSetFlag == 1) {
        CmbSetFlag = 0;
        return;
    }
    cmbSort->setProperty(kRemembered, cmbSort->currentText());
    SetContList();
    SetContDetail();
}

// Runs the same steps as the piecewise rebuild, but to the end before returning. Callers depend on
// that: they call SetContDetail next and need the new current row.
void frmCont::SetContList()
{
    const WaitCursor wait;
    RunFillAtOnce(SetContListPieces());
}

namespace {

// Creates the row without a parent, so nothing in the visible list changes yet. The key is "ID"
// plus the contact number: contact 12 gets "ID12", from which KeyNumber recovers 12 for selection,
// editing and deletion.
QTreeWidgetItem* makeContactRow(const ContactListRow& c)
{
    auto* row = new QTreeWidgetItem;
    SetRowKey(row, QStringLiteral("ID%1").arg(c.ContNo));
    row->setIcon(0, Icon(QStringLiteral("icoCont")));
    row->setText(0, c.ContName);
    row->setText(1, c.ContCompany);
    row->setText(2, c.ContLook);
    if (c.HasMemo)
        row->setIcon(3, Icon(QStringLiteral("icoMemo2")));
    if (c.ContPrivateChk == 1)
        row->setIcon(4, Icon(QStringLiteral("icoPrivate")));
    row->setText(5, c.CatName);
    row->setText(6, c.ContEmail);
    return row;
}

// The rows of one rebuild of the list, made apart from it: the list shows
// what it showed until the last piece puts them in place.
struct ContListFill {
    std::optional<ContactFilter> filter;  // as it was when the rebuild began
    // Tells a load that has been tried from one still to come; an empty result alone could not,
    // since a filter may match nothing.
    bool read = false;
    RowsApart<ContactListRow> apart;
};

} // namespace

// Returns a step function to be called until it answers true. The first call captures the filter
// and loads the records, the following calls each turn a batch into rows, and the last call swaps
// the rows in. With no records there is nothing to make, so the second call already swaps in an
// empty list. The state sits in a shared_ptr because a std::function must be copyable and its
// copies have to advance the same rebuild.
std::function<bool()> frmCont::SetContListPieces()
{
    auto fill = std::make_shared<ContListFill>();
    const QPointer<frmCont> self(this);
    return [self, fill]() -> bool {
        // The view may be closed between two steps; answering true then ends the rebuild without
        // touching it.
        if (!self)
            return true;
        frmCont& v = *self;
        // Taken once at the first step, not when the function is created. Typing in the search box
        // during later steps therefore cannot mix two filters in one rebuild.
        if (!fill->filter) {
            ContactFilter f;
            f.category = v.cmbCat->currentText().isEmpty() ? kAll : v.cmbCat->currentText();
            f.sort = v.cmbSort->currentText();
            f.search = v.txtSearch->text();
            f.privateHidden = PrivateView == 3;
            fill->filter = f;
        }
        if (!fill->read) {
            // Set before loading, so a failed load is reported once and not tried again at the
            // next step.
            fill->read = true;
            try {
                fill->apart.rows = LoadContactList(*fill->filter);
            } catch (const DlError& e) {
                ReportErrorStop(e);  // the list is put in place empty
            }
            return false;
        }
        if (!fill->apart.AllMade()) {
            fill->apart.MakePiece(makeContactRow);
            return false;
        }
        // The last piece: the rows take the old ones' place.
        const bool searching = IsSearch(fill->filter->search);
        // The colours follow the captured search text, so they match the rows being shown even if
        // the box has changed since. Without a search they are taken from the view's own palette,
        // which undoes the marking of an earlier one.
        QPalette lp = v.lvList->palette();
        lp.setColor(QPalette::Text, searching ? ColorFromWin(0xC00000) : v.palette().color(QPalette::WindowText));
        v.lvList->setPalette(lp);
        QPalette sp = v.txtSearch->palette();
        sp.setColor(QPalette::Base, searching ? ColorFromWin(0x80FFFF) : v.palette().color(QPalette::Base));
        v.txtSearch->setPalette(sp);
        // Painting and signals are held back during the swap, so the moment when the list is empty
        // is neither drawn nor announced.
        const NoRedraw<QWidget> noRedraw(v.lvList);
        const QSignalBlocker block(v.lvList);
        v.lvList->clear();
        // clear() has deleted the old rows; the tree now takes ownership of the new ones.
        v.lvList->addTopLevelItems(fill->apart.Take());
        v.lblTitle->setText(QStringLiteral(" 연락처 ( %1 )").arg(v.lvList->topLevelItemCount()));
        if (Pref.LvLineColor)
            SetListStripe(v.lvList);
        SetGridLines(v.lvList, Pref.LvGridLine);
        // IngContNo is set when a contact is opened or deleted, not by a plain click. A rebuild
        // therefore returns to the contact last worked on, or to the first row if that one is
        // gone.
        selectNumber(v.lvList, v.IngContNo);
        return true;
    };
}

void frmCont::SetContDetailClear()
{
    lblLook->clear();
    txtContD->clear();
    lvContH->clear();
}

// Shows the list's current contact. The pane is cleared first, so a failed or empty load leaves no
// text of the previous contact in it. If the record is not found, the text stays blank but the
// linked records are still looked up; if loading throws, they are skipped.
void frmCont::SetContDetail()
{
    const OwnReads reads;
    SetContDetailClear();
    if (lvList->topLevelItemCount() == 0)
        return;
    const qint32 no = CurrentRowNumber(lvList);
    // Must be written before SetContHistory runs, which finds its contact through this number.
    lvContH->setProperty("Tag", QString::number(no));
    try {
        if (const std::optional<ContactRecord> c = LoadContact(no)) {
            if (!c->ContLook.isEmpty())
                lblLook->setText(c->ContLook);
            lblCat->setText(c->CatName);
            txtContD->setPlainText(ContactDetailText(*c));
        }
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    SetContHistory();
}

// Takes the contact from the Tag and not from the list, so it can be called by itself to refresh
// the linked records while the rest of the detail stays as it is.
void frmCont::SetContHistory()
{
    const OwnReads reads;
    const QSignalBlocker block(lvContH);
    lvContH->clear();
    const qint32 shown = ShownContact();
    if (shown == 0) {
        lblContH->setText(QStringLiteral(" 연락처 관련기록 ( 0 )"));
        return;
    }
    try {
        const LinkedActions linked = LoadLinkedActions(shown, PrivateView == 3);
        lblContH->setText(QStringLiteral(" 연락처 관련기록 ( %1 )").arg(linked.count));
        for (const LinkedAction& a : linked.rows) {
            // Passing the tree to the constructor appends the row at once, in the order in which
            // the records were loaded.
            auto* row = new QTreeWidgetItem(lvContH);
            SetRowKey(row, QStringLiteral("ID%1").arg(a.NaNo));
            // Time and title are joined by a blank; with an empty time and the title "Call" the
            // text becomes " Call".
            row->setText(0, a.NaStartTime + QLatin1Char(' ') + a.NaTitle);
            row->setText(1, a.NaStartDueDate);
            SetRowData(row, 1, a.NaStartDueDate);
            row->setTextAlignment(1, Qt::AlignCenter);
            if (!a.NaMemo.isEmpty())
                row->setIcon(2, Icon(QStringLiteral("icoMemo2")));
            if (a.NaPrjLinkNo != 0)
                row->setIcon(3, Icon(QStringLiteral("icoPrj")));
            row->setCheckState(0, a.NaCompleteChk == 1 ? Qt::Checked : Qt::Unchecked);
            const QString icon = LinkedActionIcon(a);
            if (!icon.isEmpty())
                row->setIcon(0, Icon(icon));
        }
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void frmCont::VelButton1_Click()
{
    // Mode 0 opens the window for a new contact; editing uses mode 1 together with a contact
    // number.
    OpenContactWindow(0);
}

void frmCont::VelButton2_Click()
{
    lvList_DblClick();
}

void frmCont::lvList_DblClick()
{
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    // Stored before the window opens, so a later rebuild of the list selects this contact again.
    IngContNo = CurrentRowNumber(lvList);
    OpenContactWindow(1, IngContNo);
}

// Deletes the current contact after one confirmation, or two if next actions are linked to it.
// Either "no" and any DlError end the method before the row is removed, so the list keeps showing
// what is stored.
void frmCont::VelButton3_Click()
{
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    if (MsgBox(QStringLiteral("해당 항목을 삭제하시겠습니까 "), vbYesNo | vbInformation, QStringLiteral("입력확인")) == vbNo)
        return;
    IngContNo = CurrentRowNumber(lvList);
    try {
        // Counting can fail like deleting, so both sit in one try block; a failed count also stops
        // the deletion.
        const long n = CountLinkedActions(IngContNo);
        if (n > 0) {
            const QString q = QStringLiteral("연계된 다음행동 항목이 [%1]개 존재합니다.\r\n"
                                             "이 연락처 항목을 삭제하면, \r\n"
                                             "연계된 다음행동 항목들의 연락처 Link도 모두 제거됩니다.\r\n"
                                             "계속 하시겠습니까?")
                                  .arg(n);
            if (MsgBox(q, vbYesNo | vbInformation, QStringLiteral("입력확인")) == vbNo)
                return;
        }
        DeleteContact(IngContNo);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    // The row is taken out directly instead of reloading the list, which keeps the other rows as
    // they are. ShowCount then brings the title and the detail into line.
    RemoveRowByKey(lvList, RowKey(lvList->currentItem()));
    ShowCount();
    // Deleting a contact also removes its links from next actions, so the views that show actions
    // are refreshed. Where a view has a list and a detail, the list goes first because its current
    // row decides the detail.
    CallViewProc(QStringLiteral("frmAction"), QStringLiteral("SetActionList"));
    CallViewProc(QStringLiteral("frmAction"), QStringLiteral("SetActionDetail"));
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetActionList"));
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetActionDetail"));
    CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetTimedNextAction"));
    CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetNextAction"));
    CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetWaitingFor"));
    CallViewProc(QStringLiteral("frmWeek"), QStringLiteral("SetAllWeekGrid"));
}

// Follow-up to a removal: the title counts the rows left, and the pane shows the row that is now
// current or is cleared when none remain.
void frmCont::ShowCount()
{
    lblTitle->setText(QStringLiteral(" Contact List ( %1 )").arg(lvList->topLevelItemCount()));
    if (lvList->topLevelItemCount() == 0) {
        SetContDetailClear();
        return;
    }
    if (QTreeWidgetItem* row = lvList->currentItem()) {
        SetCurrentRowQuietly(lvList, row);
        SetContDetail();
    }
}

// Removes the row whose number is in PopDelKey, which must be set before the call. A contact that
// the filter hides has no row, so nothing changes. The loop stops right after the removal, since
// the row indexes have shifted by then.
void frmCont::PopAfterDelete()
{
    for (int i = 0; i < lvList->topLevelItemCount(); ++i) {
        const QString key = RowKey(lvList->topLevelItem(i));
        if (KeyNumber(key) == PopDelKey) {
            RemoveRowByKey(lvList, key);
            ShowCount();
            return;
        }
    }
}

void frmCont::MailSelected()
{
    const QTreeWidgetItem* row = lvList->currentItem();
    if (!row)
        return;
    // The address comes from hidden column 6. The menu entry is disabled for a blank address, but
    // the registered procedure gets here without that check and then opens a bare "mailto:".
    ShellOpen(QStringLiteral("mailto:") + TrimBlanks(row->text(6)));
}

// Makes the row under the pointer current before anything else, because the detail, the enabled
// states and the menu handlers all use the current row. A click on the blank area keeps the
// previous row, and the menu then acts on that one.
void frmCont::lvList_MouseUp(const QPoint& globalPos)
{
    if (QTreeWidgetItem* row = lvList->itemAt(lvList->viewport()->mapFromGlobal(globalPos)))
        SetCurrentRowQuietly(lvList, row);
    SetContDetail();
    const bool empty = lvList->topLevelItemCount() == 0 || !lvList->currentItem();
    mnuCont_Edit->setEnabled(!empty);
    mnuCont_Del->setEnabled(!empty);
    // The test of empty must come first: it prevents currentItem() from being dereferenced when it
    // is null.
    mnuCont_Mail->setEnabled(!empty && !TrimBlanks(lvList->currentItem()->text(6)).isEmpty());
    // popup() returns at once, unlike exec(); the chosen action runs later through its own
    // connection.
    mnuContPop->popup(globalPos);
}

void frmCont::lvContH_DblClick()
{
    if (lvContH->topLevelItemCount() == 0 || !lvContH->currentItem())
        return;
    IngActionNo = KeyNumber(RowKey(lvContH->currentItem()));
    // The next-action window rebuilds the views (this list too) when it closes.
    OpenActionForEdit(IngActionNo);
}

void frmCont::vbtnFilter_Click()
{
    SetContList();
    SetContDetail();
}

void frmCont::VelButton5_Click()
{
    // Cleared before the rebuild, which reads the search text in its first step.
    txtSearch->clear();
    SetContList();
    SetContDetail();
}

// Runs each time the view is shown. Selecting the whole search text lets the next typing replace
// it.
void frmCont::Form_Activate()
{
    CurView = kViewContact;
    txtSearch->setFocus();
    txtSearch->selectAll();
}

void frmCont::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Form_Activate();
}

void frmCont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Lays the view out in twips from its current size. The order is part of the calculation, since
// most controls are placed from the position or size of ones placed just before. With a width of
// 12000, the title and list get 12000 - 5535 - 300 = 6165 and the detail frame starts at 12000 -
// 5535 - 70 = 6395, leaving 110 between them.
void frmCont::Form_Resize()
{
    const NoRedraw<QWidget> hold(this);
    const double W = PixelsToTwips(width());
    const double H = PixelsToTwips(height());
    PlaceTw(lblTitle, LeftTw(lblTitle), TopTw(lblTitle), W - WidthTw(fDetail) - 300, HeightTw(lblTitle));
    // A list too narrow for its buttons and the search box side by side
    // gives the search box a row of its own under the buttons.
    const double wrap = ui::SecondRowTw(WidthTw(lblTitle), {VelButton1, VelButton2, VelButton3},
                                    {txtSearch, vbtnFilter, VelButton5});
    // The list gives up the height of a second row when there is one. At H = 8000 and wrap = 0 it
    // starts at 855, is 6600 high and ends at 7455; the buttons sit at 7555 and end at 7930.
    PlaceTw(lvList, 120, TopTw(lblTitle) + HeightTw(lblTitle) + 15, WidthTw(lblTitle), H - 1400 - wrap);
    PlaceTw(shpBorder, LeftTw(lvList) - 15, TopTw(lvList) - 15, WidthTw(lvList) + 30, HeightTw(lvList) + 30);
    // Column 2 gets what the other visible columns leave: 4930 + 330 is 1500 + 2000 + 330 + 330 +
    // 1100, and 255 more is held back. A list of 6000 gives 6000 - 5260 - 255 = 485.
    double col3 = WidthTw(lvList) - 4930 - 255 - 330;
    // Too narrow for its caption: the company column gives up what is missing.
    const double shortBy = std::min(ui::CaptionRoomTw(lvList, 2) - col3, 2000 - ui::CaptionRoomTw(lvList, 1));
    // The loan is limited to what column 1 can spare before its own caption is cut. If column 2
    // has 485 and needs 900, 415 moves over: column 1 becomes 1585 and column 2 becomes 900. A
    // negative shortage counts as 0, so column 1 returns to 2000 once the window is wide enough.
    lvList->setColumnWidth(1, TwipsToPixels(2000 - std::max(0.0, shortBy)));
    col3 += std::max(0.0, shortBy);
    // A negative width is not applied; the column then keeps the width it had.
    if (col3 >= 0)
        lvList->setColumnWidth(2, TwipsToPixels(col3));
    const double btnTop = TopTw(lvList) + HeightTw(lvList) + 100;
    // Adding wrap here cancels its subtraction from the list height, so the search row stays at
    // the same distance from the bottom either way; with wrap at 0 it shares the buttons' row.
    const double searchTop = btnTop + wrap;
    PlaceTw(VelButton1, LeftTw(lvList), btnTop, WidthTw(VelButton1), HeightTw(VelButton1));
    PlaceTw(VelButton2, LeftTw(VelButton1) + WidthTw(VelButton1) + 70, btnTop, WidthTw(VelButton2), HeightTw(VelButton2));
    PlaceTw(VelButton3, LeftTw(VelButton2) + WidthTw(VelButton2) + 70, btnTop, WidthTw(VelButton3), HeightTw(VelButton3));
    // The search group is right-aligned and built from right to left: each control takes its place
    // from the left edge of the one after it.
    PlaceTw(VelButton5, LeftTw(lvList) + WidthTw(lvList) - WidthTw(VelButton5), searchTop, WidthTw(VelButton5),
            HeightTw(VelButton5));
    PlaceTw(vbtnFilter, LeftTw(VelButton5) - WidthTw(vbtnFilter) - 70, searchTop, WidthTw(vbtnFilter),
            HeightTw(vbtnFilter));
    PlaceTw(txtSearch, LeftTw(vbtnFilter) - WidthTw(txtSearch) - 70, searchTop, WidthTw(txtSearch), HeightTw(txtSearch));
    // The detail frame takes 60 percent of the height, but at least 885. At H = 8000 it is 4800
    // high, the linked list starts at 5565 and, with 8000 - 4800 - 900 = 2300, ends at 7865.
    const double fHeight = std::max(H * 0.6, 885.0);
    PlaceTw(fDetail, W - WidthTw(fDetail) - 70, 480, 5535, fHeight);
    PlaceTw(txtContD, LeftTw(txtContD), TopTw(txtContD), WidthTw(txtContD), HeightTw(fDetail) - 1200);
    PlaceTw(lblContH, LeftTw(fDetail), TopTw(fDetail) + HeightTw(fDetail) + 30, WidthTw(fDetail), 240);
    PlaceTw(lvContH, LeftTw(fDetail), TopTw(lblContH) + HeightTw(lblContH) + 15, WidthTw(fDetail),
            H - HeightTw(fDetail) - 900);
    PlaceTw(shpBorder2, LeftTw(lvContH) - 15, TopTw(lvContH) - 15, WidthTw(lvContH) + 30, HeightTw(lvContH) + 30);
    // The 1810 is the sum of the other three columns, 1150 + 330 + 330. At a list width of 5535
    // the title column gets 3470.
    const double colT = WidthTw(lvContH) - 1810 - 255;
    if (colT >= 0)
        lvContH->setColumnWidth(0, TwipsToPixels(colT));
    PlaceTw(picBanner, 0, 0, W, HeightTw(picBanner));
}

// Sees the keys of the list and the search box before those controls do. Returning true consumes a
// key; whatever is not handled goes on to the base class and then to the control.
bool frmCont::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (watched == lvList) {
            if (k->key() == Qt::Key_Delete) {
                VelButton3_Click();
                // Brings the focus back to the list after the message boxes, so the keyboard can
                // go on working there.
                lvList->setFocus();
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                lvList_DblClick();
                return true;
            }
        }
        if (watched == txtSearch) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                vbtnFilter_Click();
                txtSearch->selectAll();
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                VelButton5_Click();
                return true;
            }
            if (k->text() == QStringLiteral("'"))
                return true;  // an apostrophe never enters the search box
        }
    } else if (event->type() == QEvent::KeyRelease && watched == lvList) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Handled on release because the tree has moved its current row by then; at key press the
        // detail would still be that of the old row.
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
            SetContDetail();
    } else if (event->type() == QEvent::MouseButtonPress && watched == txtSearch) {
        // Delayed until the press has been processed, since the line edit would otherwise place
        // its caret and drop the selection. With txtSearch as context, the call is dropped if the
        // box is destroyed first.
        QTimer::singleShot(0, txtSearch, [this] { txtSearch->selectAll(); });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dl::contacts
