#include "MemoView.h"

#include "CollectInternal.h"
#include "CollectUi.h"
#include "CollectWindows.h"
#include "DlError.h"
#include "ErrorClaim.h"
#include "Icons.h"
#include "ListColors.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "Numbering.h"
#include "Preferences.h"
#include "RowsApart.h"
#include "SharedState.h"
#include "Twips.h"
#include "VelButton.h"
#include "ViewKeys.h"
#include "ViewRegistry.h"
#include "WaitCursor.h"
#include "WinColor.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace dl::collect {
namespace {

const QString kForm = QStringLiteral("frmMemo");
const QString kSortTitle = QStringLiteral("제목");
const QString kSortDate = QStringLiteral("입력날짜");
constexpr WinColorNo kSearchText = 12582912;
constexpr WinColorNo kSearchBack = 8454143;
// The least width (twips) the splitter leaves the list and the detail frame;
// the list keeps more where its buttons and columns need it.
constexpr double kLeastPane = 1606;
// What the list's other columns take beside the title column (twips): the
// date and category columns, the private mark's and room for a scroll bar.
constexpr double kOtherColumns = 2250 + 255 + 330;
// The room the title column always keeps for text, in Hangul syllables:
// a title's first four characters and the mark of a cut title.
constexpr int kReadableChars = 6;

} // namespace

MemoView::MemoView(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("메모장"));
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    QFont bold = font();
    bold.setBold(true);

    picBanner = new QWidget(this);
    picBanner->setObjectName(QStringLiteral("picBanner"));
    picBanner->setAutoFillBackground(true);
    QPalette bp = picBanner->palette();
    bp.setColor(QPalette::Window, ColorFromWin(10245186));
    bp.setColor(QPalette::WindowText, Qt::white);
    picBanner->setPalette(bp);
    PlaceTw(picBanner, 0, 0, 15000, 495);
    PlaceTw(MakeLabel(picBanner, QStringLiteral("Label4"), QStringLiteral("범주")), 240, 150, 360, 210);
    cmbCat = new QComboBox(picBanner);
    cmbCat->setObjectName(QStringLiteral("cmbCat"));
    cmbCat->setAccessibleName(QStringLiteral("범주"));
    PlaceTw(cmbCat, 720, 90, 1695, 330);
    PlaceTw(MakeLabel(picBanner, QStringLiteral("Label5"), QStringLiteral("정렬방법")), 2640, 150, 735, 240);
    cmbSort = new QComboBox(picBanner);
    cmbSort->setObjectName(QStringLiteral("cmbSort"));
    cmbSort->setAccessibleName(QStringLiteral("정렬방법"));
    PlaceTw(cmbSort, 3480, 90, 1575, 330);
    auto* image1 = new QLabel(picBanner);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(IconPixmap(QStringLiteral("icoMemo"), 32));
    PlaceTw(image1, 12120, 0, 480, 480);
    QLabel* banner = MakeLabel(picBanner, QStringLiteral("lblBanner"), QStringLiteral("메모장"));
    banner->setFont(bold);
    PlaceTw(banner, 12720, 120, 1455, 240);

    lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), QStringLiteral(" 메모 ( 0 )"));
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
    lvList->setAccessibleName(QStringLiteral("메모"));
    PlaceTw(lvList, 120, 855, 7000, 4000);
    lblMove = MakeLabel(this, QStringLiteral("lblMove"));
    lblMove->setCursor(Qt::SizeHorCursor);
    PlaceTw(lblMove, 7150, 600, 60, 4000);

    const char* const captions[3] = {"추가(&A)", "수정(&C)", "삭제(&D)"};
    for (int i = 0; i < 3; ++i) {
        vbtnGo[i] = MakeButton(this, QStringLiteral("vbtnGo(%1)").arg(i), QString::fromUtf8(captions[i]),
                               [this, i] { vbtnGo_Click(i); });
        PlaceTw(vbtnGo[i], 120, 5000, 975, 375);
    }
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setAccessibleName(QStringLiteral("필터 검색어"));  // apart from its "필터" button
    PlaceTw(txtSearch, 4000, 5000, 1455, 300);
    vbtnFilter = MakeButton(this, QStringLiteral("vbtnFilter"), QStringLiteral("필터"), [this] { vbtnFilter_Click(); });
    PlaceTw(vbtnFilter, 5500, 5000, 615, 300);
    VelButton5 = MakeButton(this, QStringLiteral("VelButton5"), QStringLiteral("취소"), [this] { VelButton5_Click(); });
    PlaceTw(VelButton5, 6200, 5000, 615, 300);

    fDetail = new QFrame(this);
    fDetail->setObjectName(QStringLiteral("fDetail"));
    fDetail->setFrameShape(QFrame::StyledPanel);
    PlaceTw(fDetail, 7300, 480, 7455, 5000);
    auto* image2 = new QLabel(fDetail);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setPixmap(IconPixmap(QStringLiteral("icoNote")));
    PlaceTw(image2, 120, 170, 345, 360);
    lblTitleD = MakeLabel(fDetail, QStringLiteral("lblTitleD"));
    lblTitleD->setFont(bold);
    PlaceTw(lblTitleD, 600, 240, 6735, 210);
    auto* line1 = new QFrame(fDetail);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    PlaceTw(line1, 120, 585, 7200, 30);
    PlaceTw(MakeLabel(fDetail, QStringLiteral("Label2"), QStringLiteral("입력일자:")), 120, 720, 855, 255);
    lblDate = MakeLabel(fDetail, QStringLiteral("lblDate"));
    PlaceTw(lblDate, 1080, 720, 1380, 255);  // a date in any font, up to the category's caption
    PlaceTw(MakeLabel(fDetail, QStringLiteral("Label9"), QStringLiteral("범주:")), 2520, 720, 780, 210);
    lblCat = MakeLabel(fDetail, QStringLiteral("lblCat"));
    PlaceTw(lblCat, 3480, 720, 1815, 255);
    txtMemo = new QPlainTextEdit(fDetail);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setAccessibleName(QStringLiteral("메모 내용"));
    txtMemo->setReadOnly(true);
    QPalette mp = txtMemo->palette();
    mp.setColor(QPalette::Base, ColorFromWin(13565951));
    txtMemo->setPalette(mp);
    PlaceTw(txtMemo, 120, 1080, 7215, 3000);

    mnuMemoPop = new QMenu(this);
    mnuMemoPop->setObjectName(QStringLiteral("mnuMemoPop"));
    mnuMemo_Add = mnuMemoPop->addAction(QStringLiteral("메모 추가..."));
    mnuMemo_Add->setObjectName(QStringLiteral("mnuMemo_Add"));
    mnuMemo_Edit = mnuMemoPop->addAction(QStringLiteral("메모 수정..."));
    mnuMemo_Edit->setObjectName(QStringLiteral("mnuMemo_Edit"));
    mnuMemo_Del = mnuMemoPop->addAction(QStringLiteral("메모 삭제"));
    mnuMemo_Del->setObjectName(QStringLiteral("mnuMemo_Del"));
    connect(mnuMemo_Add, &QAction::triggered, this, [this] { vbtnGo_Click(0); });
    connect(mnuMemo_Edit, &QAction::triggered, this, [this] { vbtnGo_Click(1); });
    connect(mnuMemo_Del, &QAction::triggered, this, [this] { vbtnGo_Click(2); });

    connect(cmbCat, &QComboBox::activated, this, [this] { cmbCat_Click(); });
    connect(cmbSort, &QComboBox::activated, this, [this] { cmbSort_Click(); });
    // The pane follows the current row however it moved (click, arrows,
    // Home/End, page keys, typing a title's first letters), so a command on
    // the current memo always acts on the memo the pane shows.
    connect(lvList, &QTreeWidget::currentItemChanged, this, [this] { SetMemoDetail(); });
    connect(lvList, &QTreeWidget::itemDoubleClicked, this, [this] { lvList_DblClick(); });
    qApp->installEventFilter(this);
    // The window's keys, whichever control has the focus.
    RegisterViewKeys(this, ViewKeys({{Qt::Key_A, [this] { vbtnGo_Click(0); }},
                                     {Qt::Key_C, [this] { vbtnGo_Click(1); }},
                                     {Qt::Key_D, [this] { vbtnGo_Click(2); }}}));

    RegisterViewProc(kForm, QStringLiteral("SetCombo"), [this] { SetCombo(); });
    RegisterViewProc(kForm, QStringLiteral("cmbCat_Click"), [this] { cmbCat_Click(); });
    RegisterViewProc(kForm, QStringLiteral("RefreshCatCombos"), [this] { RefreshCatCombo(); });
    RegisterViewFill(kForm, QStringLiteral("SetMemoList"), [this] { return SetMemoListPieces(); });
    RegisterViewProc(kForm, QStringLiteral("SetMemoDetail"), [this] { SetMemoDetail(); });
    RegisterViewProc(kForm, QStringLiteral("PopAfterDelete"), [this] { PopAfterDelete(); });
    RegisterViewProc(kForm, QStringLiteral("RenewListLook"), [this] { RenewListLook(lvList); });
    RegisterViewList(kForm, QStringLiteral("lvList"), lvList, lblTitle);
    RegisterComboText(QStringLiteral("MCat"), [this] { return catTag_; });
    RegisterComboText(QStringLiteral("MSort"), [this] { return sortTag_; });
    SetLoadedMemoView(this);

    Form_Load();
}

MemoView::~MemoView()
{
    qApp->removeEventFilter(this);
    if (LoadedMemoView() == this)
        SetLoadedMemoView(nullptr);
    UnregisterView(kForm);
    UnregisterComboText(QStringLiteral("MCat"));
    UnregisterComboText(QStringLiteral("MSort"));
}

void MemoView::SetColumn()
{
    lvList->setColumnCount(4);
    collect::SetColumn(lvList, 0, QStringLiteral("제목"), 4470);
    collect::SetColumn(lvList, 1, QString(), 330, Qt::AlignHCenter, QStringLiteral("icoPrivate"));
    collect::SetColumn(lvList, 2, QStringLiteral("입력날짜"), 1150, Qt::AlignHCenter);
    collect::SetColumn(lvList, 3, QStringLiteral("범주"), 1100);
}

void MemoView::Form_Load()
{
    SetColumn();
    SetCombo();
    {
        const QSignalBlocker block(cmbSort);
        cmbSort->clear();
        cmbSort->addItems({kSortTitle, kSortDate});
    }
    SelectBoxText(cmbCat, ReadCmbSetCategory(QStringLiteral("MCat")), kAll);
    catTag_ = cmbCat->currentText();
    SelectBoxText(cmbSort, ReadCmbSetSort(QStringLiteral("MSort"), {kSortTitle, kSortDate}), kSortTitle);
    sortTag_ = cmbSort->currentText();
    FillViewOnLoad(this, kForm, {[this] { return SetMemoListPieces(); }, FillInOnePiece([this] { SetMemoDetail(); })});
}

void MemoView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CurView = kViewMemo;
    txtSearch->setFocus(Qt::OtherFocusReason);
    txtSearch->selectAll();
}

void MemoView::SetCombo()
{
    SetCategoryFilter(cmbCat, QStringLiteral("MO"));
}

void MemoView::cmbCat_Click()
{
    if (!AcceptCategoryPick(cmbCat, QStringLiteral("frmCat2_MO"), catTag_))
        return;
    SetMemoList();
    SetMemoDetail();
}

void MemoView::cmbSort_Click()
{
    sortTag_ = cmbSort->currentText();
    SetMemoList();
    SetMemoDetail();
}

void MemoView::RefreshCatCombo()
{
    SetCombo();
    SelectBoxText(cmbCat, catTag_, kAll);
    cmbCat_Click();
}

void MemoView::SetMemoList()
{
    RunFillAtOnce(SetMemoListPieces());
}

namespace {

QTreeWidgetItem* makeMemoRow(const MemoRow& m)
{
    auto* row = new QTreeWidgetItem;
    SetRowKey(row, QStringLiteral("ID%1").arg(m.NtNo));
    row->setText(0, m.NtTitle);
    row->setIcon(0, Icon(QStringLiteral("icoNote")));
    if (m.Private)
        row->setIcon(1, Icon(QStringLiteral("icoPrivate")));
    row->setText(2, ShortDate(m.NtDate));
    SetRowData(row, 2, m.NtDate);
    row->setTextAlignment(2, Qt::AlignCenter);
    row->setText(3, m.CatName);
    return row;
}

// The rows of one rebuild of the list, made apart from it: the list shows
// what it showed until the last piece puts them in place.
struct MemoListFill {
    bool read = false;
    bool searching = false;  // as it was when the rebuild began
    bool listed = false;     // false: the rows could not be read, the list is left empty
    RowsApart<MemoRow> apart;
};

} // namespace

std::function<bool()> MemoView::SetMemoListPieces()
{
    auto fill = std::make_shared<MemoListFill>();
    const QPointer<MemoView> self(this);
    return [self, fill]() -> bool {
        if (!self)
            return true;
        MemoView& v = *self;
        if (!fill->read) {
            fill->read = true;
            fill->searching = !v.txtSearch->text().trimmed().isEmpty();
            try {
                const std::optional<qint32> cat = FilterCategoryNo(v.cmbCat, QStringLiteral("MO"));
                if (cat) {
                    fill->apart.rows = LoadMemos(*cat, v.txtSearch->text(),
                                           v.cmbSort->currentText() == kSortDate ? MemoSort::Date : MemoSort::Title,
                                           PrivateView == 3);
                    fill->listed = true;
                }
            } catch (const DlError& e) {
                ReportErrorStop(e);
            }
            return false;
        }
        if (!fill->apart.AllMade()) {
            fill->apart.MakePiece(makeMemoRow);
            return false;
        }
        // The last piece: the rows take the old ones' place.
        const NoRedraw<QWidget> noRedraw(v.lvList);
        const QSignalBlocker block(v.lvList);
        v.lvList->clear();
        QPalette lp = v.lvList->palette();
        QPalette sp = v.txtSearch->palette();
        lp.setColor(QPalette::Text,
                    fill->searching ? ColorFromWin(kSearchText) : QApplication::palette().color(QPalette::Text));
        sp.setColor(QPalette::Base,
                    fill->searching ? ColorFromWin(kSearchBack) : QApplication::palette().color(QPalette::Base));
        v.lvList->setPalette(lp);
        v.txtSearch->setPalette(sp);
        if (!fill->listed)
            return true;
        v.lvList->addTopLevelItems(fill->apart.Take());
        v.lblTitle->setText(QStringLiteral(" 메모 ( ") + QString::number(v.lvList->topLevelItemCount()) +
                            QStringLiteral(" )"));
        FinishList(v.lvList, v.IngMemoNo);
        return true;
    };
}

void MemoView::SetMemoDetail()
{
    const OwnReads reads;
    lblTitleD->clear();
    lblDate->clear();
    lblCat->clear();
    txtMemo->clear();
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    IngMemoNo = CurrentRowNumber(lvList);
    try {
        const auto m = LoadMemo(IngMemoNo);
        if (!m)
            return;
        lblTitleD->setText(m->NtTitle);
        lblDate->setText(m->NtDate);
        lblCat->setText(m->CatName);
        txtMemo->setPlainText(m->NtMemo);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void MemoView::vbtnFilter_Click()
{
    SetMemoList();
    SetMemoDetail();
}

void MemoView::VelButton5_Click()
{
    txtSearch->clear();
    SetMemoList();
    SetMemoDetail();
}

void MemoView::vbtnGo_Click(int index)
{
    try {
        switch (index) {
        case 0: {
            PopArgs args;
            args.PopMode = 0;
            OpenPop(PopKind::Memo, args);
            break;
        }
        case 1: lvList_DblClick(); break;
        case 2: SelDelete(); break;
        default: break;
        }
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void MemoView::lvList_DblClick()
{
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    IngMemoNo = CurrentRowNumber(lvList);
    PopArgs args;
    args.PopMode = 1;
    args.IngID = IngMemoNo;
    OpenPop(PopKind::Memo, args);
}

void MemoView::SelDelete()
{
    if (lvList->topLevelItemCount() == 0 || !lvList->currentItem())
        return;
    if (MsgBox(kDeleteQuestion, vbYesNo + vbInformation, kConfirmTitle) != vbYes)
        return;
    IngMemoNo = CurrentRowNumber(lvList);
    try {
        DeleteMemo(IngMemoNo);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    RemoveRowByKey(lvList, QStringLiteral("ID%1").arg(IngMemoNo));
    ShowCount();
}

void MemoView::PopAfterDelete()
{
    if (RemoveRowByKey(lvList, QStringLiteral("ID%1").arg(PopDelKey)))
        ShowCount();
}

void MemoView::ShowCount()
{
    lblTitle->setText(QStringLiteral(" 메모 ( ") + QString::number(lvList->topLevelItemCount()) + QStringLiteral(" )"));
    if (lvList->topLevelItemCount() > 0 && lvList->currentItem())
        lvList->currentItem()->setSelected(true);
    SetMemoDetail();
    if (lvList->topLevelItemCount() > 0)
        lvList->setFocus(Qt::OtherFocusReason);
}

void MemoView::lvList_MouseUp()
{
    SetMemoDetail();
    const bool rows = lvList->topLevelItemCount() > 0;
    mnuMemo_Edit->setEnabled(rows);
    mnuMemo_Del->setEnabled(rows);
    mnuMemoPop->popup(QCursor::pos());
}

bool MemoView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    auto* w = qobject_cast<QWidget*>(watched);
    const bool mine = w && isVisible() && (w == this || isAncestorOf(w)) && !QApplication::activeModalWidget();
    if (!mine)
        return QWidget::eventFilter(watched, event);
    if (watched == lblMove) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
            const double x = PixelsToTwips(static_cast<int>(static_cast<QMouseEvent*>(event)->position().x()));
            if (type == QEvent::MouseButtonPress)
                lblMove_MouseDown(x);
            else if (type == QEvent::MouseMove)
                lblMove_MouseMove(x);
            else
                lblMove_MouseUp(x);
            return true;
        }
    }
    if (type == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->modifiers() & Qt::AltModifier)
            return false;
        if (watched == lvList) {
            if (ke->key() == Qt::Key_Delete) {
                SelDelete();
                lvList->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                lvList_DblClick();
                return true;
            }
        } else if (watched == txtSearch) {
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                vbtnFilter_Click();
                txtSearch->selectAll();
                return true;
            }
            if (ke->key() == Qt::Key_Escape) {
                VelButton5_Click();
                return true;
            }
            if (ke->text() == QStringLiteral("'"))
                return true;  // an apostrophe never stays in the box
        }
    } else if (type == QEvent::MouseButtonRelease && watched == lvList->viewport()) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            lvList_MouseUp();
    } else if (type == QEvent::MouseButtonPress && watched == txtSearch) {
        QMetaObject::invokeMethod(txtSearch, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void MemoView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void MemoView::Form_Resize()
{
    const NoRedraw<QWidget> noRedraw(this);
    const double SW = PixelsToTwips(width());
    const double SH = PixelsToTwips(height());
    // The one layout of the window, after a resize and after each move of
    // the splitter. The frame keeps the width the splitter gave it, as long
    // as the list keeps the least width a drag leaves it; a smaller window
    // narrows the frame for as long as it stays that small. (Taking the
    // frame's width back to its design width here while the list keeps the
    // dragged one would push the frame's right part out of the window.)
    const double detailWidth = std::max(kLeastPane, std::min(detailWidth_, SW - 300 - leastListWidth()));
    PlaceTw(lblTitle, LeftTw(lblTitle), TopTw(lblTitle), SW - detailWidth - 300, HeightTw(lblTitle));
    // A list too narrow for its buttons and the search box side by side
    // gives the search box a row of its own under the buttons.
    const double wrap = ui::SecondRowTw(WidthTw(lblTitle), {vbtnGo[0], vbtnGo[1], vbtnGo[2]},
                                    {txtSearch, vbtnFilter, VelButton5});
    PlaceTw(lvList, 120, TopTw(lblTitle) + HeightTw(lblTitle) + 15, WidthTw(lblTitle), SH - 1400 - wrap);
    PlaceTw(shpBorder, LeftTw(lvList) - 15, TopTw(lvList) - 15, WidthTw(lvList) + 30, HeightTw(lvList) + 30);
    const double col = WidthTw(lvList) - kOtherColumns;
    if (col >= 0)
        lvList->setColumnWidth(0, TwipsToPixels(col));
    const double bt = TopTw(lvList) + HeightTw(lvList) + 100;
    PlaceTw(vbtnGo[0], LeftTw(lvList), bt, WidthTw(vbtnGo[0]), HeightTw(vbtnGo[0]));
    PlaceTw(vbtnGo[1], LeftTw(vbtnGo[0]) + WidthTw(vbtnGo[0]) + 70, TopTw(vbtnGo[0]), WidthTw(vbtnGo[1]),
            HeightTw(vbtnGo[1]));
    PlaceTw(vbtnGo[2], LeftTw(vbtnGo[1]) + WidthTw(vbtnGo[1]) + 70, TopTw(vbtnGo[0]), WidthTw(vbtnGo[2]),
            HeightTw(vbtnGo[2]));
    const double top = TopTw(vbtnGo[0]) + wrap;
    PlaceTw(VelButton5, LeftTw(lvList) + WidthTw(lvList) - WidthTw(VelButton5), top, WidthTw(VelButton5),
            HeightTw(VelButton5));
    PlaceTw(vbtnFilter, LeftTw(VelButton5) - WidthTw(vbtnFilter) - 70, top, WidthTw(vbtnFilter), HeightTw(vbtnFilter));
    PlaceTw(txtSearch, LeftTw(vbtnFilter) - WidthTw(txtSearch) - 70, top, WidthTw(txtSearch), HeightTw(txtSearch));
    PlaceTw(fDetail, SW - detailWidth - 70, 480, detailWidth, SH - 1000);
    // What spans the frame follows its width.
    PlaceTw(lblTitleD, LeftTw(lblTitleD), TopTw(lblTitleD), WidthTw(fDetail) - 720, HeightTw(lblTitleD));
    if (QWidget* line1 = fDetail->findChild<QWidget*>(QStringLiteral("Line1")))
        PlaceTw(line1, LeftTw(line1), TopTw(line1), WidthTw(fDetail) - 255, HeightTw(line1));
    PlaceTw(txtMemo, LeftTw(txtMemo), TopTw(txtMemo), WidthTw(fDetail) - 240, HeightTw(fDetail) - 1300);
    PlaceTw(picBanner, 0, 0, SW, 495);
    // The banner's icon and caption keep to the right edge of a narrower window.
    const double bannerLeft = std::min(12720.0, SW - 1680);
    PlaceTw(picBanner->findChild<QLabel*>(QStringLiteral("Image1")), bannerLeft - 600, 0, 480, 480);
    PlaceTw(picBanner->findChild<QLabel*>(QStringLiteral("lblBanner")), bannerLeft, 120, 1455, 240);
    PlaceTw(lblMove, LeftTw(lblTitle) + WidthTw(lblTitle) + 30, TopTw(lblTitle), 60, SH - 1150);
}

double MemoView::titleRoomTw() const
{
    // The row's icon, the cell's margins and the first few characters of a
    // title, so a title can be read however narrow the list is made.
    const int margin = lvList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lvList);
    const int text = kReadableChars * QFontMetrics(lvList->font()).horizontalAdvance(QChar(0xAC00));
    return std::max(PixelsToTwips(lvList->iconSize().width() + 4 + 2 * margin + 2 + text), ui::CaptionRoomTw(lvList, 0));
}

double MemoView::leastListWidth() const
{
    // The list column is never narrower than its three buttons side by
    // side, nor than its other columns beside a readable title column.
    const double buttons = WidthTw(vbtnGo[0]) + WidthTw(vbtnGo[1]) + WidthTw(vbtnGo[2]) + 2 * 70;
    const double columns = kOtherColumns + titleRoomTw();
    return std::max({kLeastPane, buttons, columns});
}

void MemoView::lblMove_MouseDown(double x)
{
    dragging_ = true;
    dragLast_ = std::round(LeftTw(lblMove) + x);
}

void MemoView::lblMove_MouseMove(double x)
{
    if (!dragging_)
        return;
    // The bar follows the panes, so the pointer is measured from the window.
    const double at = LeftTw(lblMove) + x;
    const double d = at - dragLast_;
    const double detail = WidthTw(fDetail) - d;
    // A frame the user narrows may cut its date and category row; the
    // user drags back to read it.
    if (WidthTw(lblTitle) + d < leastListWidth() || detail < kLeastPane)
        return;  // past a limit: a move back within it goes on from here
    detailWidth_ = detail;
    Form_Resize();
    dragLast_ = std::round(at);
}

void MemoView::lblMove_MouseUp(double)
{
    // The last move has laid the window out; the bar stands between the panes.
    dragging_ = false;
}

} // namespace dl::collect
