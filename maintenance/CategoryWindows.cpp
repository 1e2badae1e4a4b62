/*
 * Lets the user list, add, rename and delete the categories of one kind, in a window that opens a
 * small modal dialog for each edit. CategoryWindow keeps the kind in IngCatID and the number of
 * the row to select in IngCatNo. Its commands copy such values into a dialog's fields, call the
 * dialog's Form_Load and then show it, in that order. The dialogs write through the store
 * functions, and SetlvList rebuilds the list from the store afterwards. PopMode lies outside these
 * classes and tells the add/rename dialog which of its two jobs to do.
 */
#include "CategoryWindows.h"

#include "CategoryRefresh.h"
#include "Maintenance.h"
#include "DlError.h"
#include "ListRows.h"
#include "MaintCommon.h"
#include "MaintControls.h"
#include "MsgBox.h"
#include "Numbering.h"
#include "SharedState.h"
#include "Twips.h"
#include "Windows.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>

namespace dl::maint {
namespace {

const QString kFixedRefused = QStringLiteral("기본항목은 수정 혹은 삭제 할 수 없습니다.");

// Alt+S/A/D/C press the buttons 0 to 3.
int altButton(const QKeyEvent* key)
{
    // The modifiers must be exactly Alt, so Alt+Shift+S gives -1 and the key is not taken.
    if (key->modifiers() != Qt::AltModifier)
        return -1;
    switch (key->key()) {
    case Qt::Key_S: return 0;
    case Qt::Key_A: return 1;
    case Qt::Key_D: return 2;
    case Qt::Key_C: return 3;
    default: return -1;
    }
}

bool isEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
}

// The buttons of a two-button dialog: "확인 (Enter)" and "취소 (Esc)".
void okCancelRow(QDialog* dlg, QBoxLayout* root, QWidget* (&vbtn)[2], const std::function<void(int)>& click)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    const QString captions[2] = {QStringLiteral("확인 (Enter)"), QStringLiteral("취소 (Esc)")};
    for (int i = 0; i < 2; ++i) {
        // vbtn refers to the dialog's own array, so the buttons land in its member. The index is
        // also the argument of vbtn_Click: 0 confirms, 1 cancels.
        vbtn[i] = MakeButton(dlg, QStringLiteral("vbtn(%1)").arg(i), captions[i]);
        vbtn[i]->setMinimumSize(TwipsToPixels(1100), TwipsToPixels(375));
        // click is captured by copy: the reference parameter ends with this call, while the button
        // can be clicked as long as the dialog lives.
        OnControlClick(vbtn[i], [click, i] { click(i); });
        row->addWidget(vbtn[i]);
    }
    root->addLayout(row);
}

} // namespace

QString ManagerCaption(const QString& kind)
{
    if (kind == QLatin1String("NA"))
        return QStringLiteral("기본 범주관리");
    if (kind == QLatin1String("CT"))
        return QStringLiteral("연락처 범주관리");
    if (kind == QLatin1String("MO"))
        return QStringLiteral("메모장 범주관리");
    if (kind == QLatin1String("AP"))
        return QStringLiteral("다음행동 @실행환경 범주관리");
    return QStringLiteral("범주 관리");
}

// ---- the add/rename dialog ---------------------------------------------------------

CatNewReName::CatNewReName(CategoryWindow* owner, bool perKind) : QDialog(owner), owner_(owner), perKind_(perKind)
{
    setObjectName(perKind ? QStringLiteral("frmCatNewReName") : QStringLiteral("frmCat2NewReName"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* root = new QVBoxLayout(this);
    auto* prompt = new QLabel(QStringLiteral("새로운 범주를 입력하십시오."), this);
    root->addWidget(prompt);
    Text1 = new QLineEdit(this);
    prompt->setBuddy(Text1);
    Text1->setObjectName("Text1");
    DropApostrophes(Text1);
    root->addWidget(Text1);
    okCancelRow(this, root, vbtn, [this](int i) { vbtn_Click(i); });
    // Installed last, because InstallWindowKeys reaches just the children that exist when it is
    // called. The handler runs before the focused control, so Enter saves from the text box too.
    InstallWindowKeys(this, [this](QKeyEvent* key) {
        if (isEnter(key)) {
            vbtn_Click(0);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            vbtn_Click(1);
            return true;
        }
        return false;
    });
}

// Fills the dialog from PopMode and the fields the caller sets after construction, which is why
// the constructor cannot do this work.
bool CatNewReName::Form_Load()
{
    // Keeps the mode for this dialog, so that SaveCategory does not depend on PopMode staying
    // unchanged while the dialog is open.
    mode_ = PopMode;
    setWindowTitle(IngCaption);
    if (mode_ == 1) {
        const QString name = CatName(IngCatNo);
        if (!name.isEmpty())
            Text1->setText(name);
        // With the old name selected, typing replaces it at once.
        Text1->selectAll();
    }
    Text1->setFocus();
    return true;
}

void CatNewReName::vbtn_Click(int index)
{
    if (index == 0)
        SaveCategory();
    else
        reject();
}

// Stores the trimmed name and closes. Input of blanks alone, such as three spaces, counts as empty
// and keeps the dialog open for another try. A DlError is reported and closes the dialog as
// rejected, so the caller sees that nothing was saved.
void CatNewReName::SaveCategory()
{
    const QString name = Text1->text().trimmed();
    if (name.isEmpty()) {
        MsgBox(perKind_ ? QStringLiteral("범주를 입력하세요.") : QStringLiteral("Subject를 입력하세요."), vbOKOnly,
               AppTitle());
        Text1->clear();
        Text1->setFocus();
        return;
    }
    try {
        if (mode_ == 0) {
            const qint32 no = AddCategory(IngCatID, name);
            // SetlvList selects the row that IngCatNo names, so the management window shows the
            // new category selected after its reload. The per-kind editor keeps its former number.
            if (!perKind_)
                owner_->IngCatNo = no;
        } else {
            RenameCategory(IngCatNo, name);
        }
    } catch (const DlError& e) {
        ReportError(e);
        reject();
        return;
    }
    accept();
}

// ---- the delete dialog ---------------------------------------------------------------

CatDel::CatDel(CategoryWindow* owner, bool perKind) : QDialog(owner), owner_(owner), perKind_(perKind)
{
    setObjectName(perKind ? QStringLiteral("frmCatDel") : QStringLiteral("frmCat2Del"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* root = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(this);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        root->addWidget(Option1[i]);
    }
    Option1[0]->setText(QStringLiteral("모든 항목을 '범주없음'으로 이동"));
    Option1[1]->setText(QStringLiteral("모든 항목 삭제"));
    // Moving the records is preselected, so deleting them takes a deliberate choice.
    Option1[0]->setChecked(true);
    okCancelRow(this, root, vbtn, [this](int i) { vbtn_Click(i); });
    InstallWindowKeys(this, [this](QKeyEvent* key) {
        if (isEnter(key)) {
            vbtn_Click(0);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            vbtn_Click(1);
            return true;
        }
        return false;
    });
}

// Runs after the caller has set IngCaption and IngCatID, since both decide the texts. Kind "AP"
// gets another wording for the move option, but just in the management window.
void CatDel::Form_Load()
{
    setWindowTitle(QStringLiteral("'") + IngCaption + QStringLiteral("' 범주 삭제"));
    if (!perKind_ && IngCatID == QLatin1String("AP"))
        Option1[0]->setText(QStringLiteral("모든 항목을 '@어디서나'로 이동"));
}

// Cancel and a finished delete close the dialog. After a declined question or a DlError it stays
// open, so the user can pick the other option or cancel.
void CatDel::vbtn_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    try {
        // A per-kind editor on a kind other than "SD" takes the deleteManaged path as well.
        if (perKind_ && IngCatID == QLatin1String("SD"))
            deleteSpecialDay();
        else
            deleteManaged();
    } catch (const DlError& e) {
        // Nothing was changed: the delete runs in one transaction.
        ReportError(e);
    }
}

void CatDel::deleteManaged()
{
    const CatDeleteMode mode = Option1[1]->isChecked() ? CatDeleteMode::DeleteRecords : CatDeleteMode::MoveToDefault;
    // The use is counted before anything changes, because the question is worded from it.
    const CatUse use = CountCategoryUse(IngCatID, IngCatNo);
    if (MsgBox(DeleteQuestion(IngCatID, IngCaption, mode, use), vbYesNo | vbInformation, QStringLiteral("입력확인")) !=
        vbYes)
        return;
    DeleteCategory(IngCatID, IngCatNo, mode);
    // The owner's list is rebuilt while this dialog is still open. The owner outlives it, as the
    // dialog is a local of CategoryWindow::remove.
    owner_->SetlvList();
    accept();
}

void CatDel::deleteSpecialDay()
{
    if (Option1[1]->isChecked()) {
        DeleteCategory(IngCatID, IngCatNo, CatDeleteMode::DeleteRecords);
    } else {
        // The move asks for consent only when records use the category. With a count of 0 it goes
        // straight to the delete.
        const qint32 count = CountCategoryUse(IngCatID, IngCatNo).specialDays;
        if (count > 0 && MsgBox(SpecialDayMoveQuestion(count, GetLkCatName(IngCatNo)), vbYesNo | vbInformation,
                                QStringLiteral("입력확인")) != vbYes)
            return;
        DeleteCategory(IngCatID, IngCatNo, CatDeleteMode::MoveToDefault);
    }
    owner_->SetlvList();
    accept();
}

// ---- the window ------------------------------------------------------------------------

CategoryWindow::CategoryWindow(QWidget* owner, bool perKind, const QString& kind, const QString& caption)
    : QDialog(owner), IngCatID(kind), IngCaption(caption), perKind_(perKind)
{
    setObjectName(perKind ? QStringLiteral("frmCat") : QStringLiteral("frmCat2"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* root = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    if (!perKind) {
        auto* options = new QVBoxLayout;
        const QString captions[4] = {QStringLiteral("기본 범주"), QStringLiteral("연락처 범주"),
                                     QStringLiteral("메모장 범주"), QStringLiteral("다음행동 실행환경")};
        for (int i = 0; i < 4; ++i) {
            Option1[i] = new QRadioButton(captions[i], this);
            Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
            // The list follows the kind however the option changes (a screen
            // reader's toggle is no click).
            connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) Option1_Click(i); });
        }
        // The display order differs from the index order: option 3 ("AP") stands second. The
        // indexes must stay as they are, since Option1_Click turns them into kinds.
        for (int i : {0, 3, 1, 2})
            options->addWidget(Option1[i]);
        options->addStretch(1);
        middle->addLayout(options);
    }
    lvList = MakeList(this, QStringLiteral("lvList"));
    lvList->setAccessibleName(QStringLiteral("범주"));
    lvList->setColumnCount(1);
    lvList->setHeaderLabels({QStringLiteral("Cat")});
    lvList->setColumnWidth(0, TwipsToPixels(1840));
    // Wide enough for its column beside a scroll bar, so the names are not cut.
    lvList->setMinimumWidth(TwipsToPixels(1840) + 2 * lvList->frameWidth() +
                            lvList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lvList));
    middle->addWidget(lvList, 1);
    auto* buttons = new QVBoxLayout;
    const QString captions[4] = {QStringLiteral("확인(&S)"), QStringLiteral("추가(&A)"), QStringLiteral("삭제(&D)"),
                                 QStringLiteral("수정(&C)")};
    for (int i = 0; i < 4; ++i) {
        vbtn[i] = MakeButton(this, QStringLiteral("vbtn(%1)").arg(i), captions[i]);
        vbtn[i]->setMinimumSize(TwipsToPixels(1100), TwipsToPixels(375));
        OnControlClick(vbtn[i], [this, i] { vbtn_Click(i); });
        buttons->addWidget(vbtn[i]);
    }
    buttons->addStretch(1);
    middle->addLayout(buttons);
    root->addLayout(middle, 1);
    if (!perKind)
        root->addWidget(new QLabel(QStringLiteral("*기본범주는 연락처와 메모장을 제외한 모든 항목에 적용됩니다."), this));

    // Set up once the list, options and buttons exist, so that keys pressed in them reach this
    // handler. The Alt keys share vbtn_Click with the mouse.
    InstallWindowKeys(this, [this](QKeyEvent* key) {
        const int b = altButton(key);
        if (b >= 0) {
            vbtn_Click(b);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            // The management window brings the views up to date on Esc too;
            // the per-kind editor closes without it.
            if (!perKind_)
                RefreshCatCombos();
            // Accepted tells OpenCategoryManager that the filters are already refreshed. On any
            // other result it refreshes them itself.
            perKind_ ? reject() : accept();
            return true;
        }
        return false;
    });

    // Form_Load
    if (perKind) {
        setWindowTitle(IngCaption);
    } else {
        // The order must match the indexes of Option1 and the table in Option1_Click: "MO" is 2 in
        // all three.
        static const QStringList kinds{QStringLiteral("NA"), QStringLiteral("CT"), QStringLiteral("MO"),
                                       QStringLiteral("AP")};
        const int i = static_cast<int>(kinds.indexOf(IngCatID));
        // Checking the option fires toggled and so runs Option1_Click, which uses lvList; the list
        // must therefore be built before this point. An unknown kind gives -1 and leaves the
        // options unchecked.
        if (i >= 0)
            Option1[i]->setChecked(true);
        applyKindCaption();
    }
    resize(TwipsToPixels(4400), TwipsToPixels(3600));
    // Needed for the per-kind editor and for an unknown kind, where no option has loaded the list.
    SetlvList();
}

void CategoryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    lvList->setFocus();
}

void CategoryWindow::applyKindCaption()
{
    setWindowTitle(ManagerCaption(IngCatID));
}

// Rebuilds the list from the store and selects the row IngCatNo names again. A failed load is
// reported and leaves the list empty. Items from before the call are destroyed, so pointers to
// them must not be kept across it.
void CategoryWindow::SetlvList()
{
    lvList->clear();
    std::vector<CatRow> rows;
    try {
        rows = LoadCatRows(IngCatID, perKind_);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    for (const CatRow& r : rows) {
        auto* item = new QTreeWidgetItem(lvList);
        SetRowKey(item, QStringLiteral("ID%1").arg(r.no));
        item->setText(0, r.name);
        if (r.fixed)
            item->setForeground(0, QColor(128, 128, 128));
    }
    lvList->setCurrentItem(nullptr);
    lvList->clearSelection();
    // IngCatNo follows the commands, not clicks in the list. If its row is absent, as after a
    // delete or a change of kind, nothing is selected.
    if (QTreeWidgetItem* row = FindRowByKey(lvList, QStringLiteral("ID%1").arg(IngCatNo))) {
        SetCurrentRowQuietly(lvList, row);
        lvList->scrollToItem(row);
    }
}

// Switches the window to another kind. IngCatID has to change first, because both the caption and
// the list are derived from it.
void CategoryWindow::Option1_Click(int index)
{
    static const char* const kinds[4] = {"NA", "CT", "MO", "AP"};
    IngCatID = QString::fromLatin1(kinds[index]);
    applyKindCaption();
    SetlvList();
    lvList->setFocus();
}

// Whether the row stands selected. Asked of the list's selection itself: a
// row the rebuild selects again (quietly, without the list's signals) does
// not carry the mark QTreeWidgetItem::isSelected() reads.
bool CategoryWindow::rowSelected(const QTreeWidgetItem* row) const
{
    // The cast only fits the element type of selectedItems(); the item is compared by address and
    // not changed.
    return row && lvList->selectedItems().contains(const_cast<QTreeWidgetItem*>(row));
}

// Returns 0 when no row is selected, which rename and remove take as nothing to do. A row can be
// current without being selected, so both are checked.
qint32 CategoryWindow::selectedNo() const
{
    const QTreeWidgetItem* row = lvList->currentItem();
    if (!rowSelected(row))
        return 0;
    return KeyNumber(RowKey(row));
}

// Common entry for clicks and Alt keys, and the place where a DlError from the commands is
// reported. If the refresh behind button 0 throws, accept() is skipped and the window stays open.
void CategoryWindow::vbtn_Click(int index)
{
    try {
        switch (index) {
        case 0:
            refreshOnOk();
            accept();
            break;
        case 1: add(); break;
        case 2: remove(); break;
        case 3: rename(); break;
        default: break;
        }
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// On kind "SD" the per-kind editor hands the selected row's name to the special-day filter; the
// other cases refresh the category filters.
void CategoryWindow::refreshOnOk()
{
    if (perKind_ && IngCatID == QLatin1String("SD")) {
        const QTreeWidgetItem* row = lvList->currentItem();
        RefreshSpecialDayFilter(rowSelected(row) ? row->text(0) : QString());
        return;
    }
    // The views' filters show the kinds the editor changes.
    RefreshCatCombos();
}

void CategoryWindow::add()
{
    // Must be set before Form_Load, which reads it.
    PopMode = 0;
    CatNewReName dlg(this, perKind_);
    dlg.IngCatID = IngCatID;
    dlg.IngCaption = perKind_ ? QStringLiteral("새범주") : QStringLiteral("새로운 분류 생성");
    dlg.Form_Load();
    const bool saved = Windows::ShowModal(dlg) == QDialog::Accepted;
    // The per-kind editor reloads even after a cancel, the management window only after a save.
    if (saved || perKind_)
        SetlvList();
}

void CategoryWindow::rename()
{
    PopMode = 1;
    const qint32 no = selectedNo();
    if (no == 0)
        return;
    // Remembered before the dialog opens, so the reload selects the same row under its new name.
    IngCatNo = no;
    // Fixed rows are refused in the management window only; the per-kind editor does not make this
    // check.
    if (!perKind_ && IsFixedCatRow(no)) {
        MsgBox(kFixedRefused, vbOKOnly, AppTitle());
        return;
    }
    CatNewReName dlg(this, perKind_);
    dlg.IngCatNo = no;
    dlg.IngCatID = IngCatID;
    dlg.IngCaption = perKind_ ? QStringLiteral("범주 수정") : QStringLiteral("분류이름 수정");
    dlg.Form_Load();
    const bool saved = Windows::ShowModal(dlg) == QDialog::Accepted;
    if (saved || perKind_)
        SetlvList();
}

void CategoryWindow::remove()
{
    const QTreeWidgetItem* row = lvList->currentItem();
    const qint32 no = selectedNo();
    if (no == 0)
        return;
    IngCatNo = no;
    if (!perKind_ && IsFixedCatRow(no)) {
        MsgBox(kFixedRefused, vbOKOnly, AppTitle());
        return;
    }
    CatDel dlg(this, perKind_);
    dlg.IngCatNo = no;
    dlg.IngCatID = IngCatID;
    // The name is copied now, because a successful delete rebuilds the list and destroys the row
    // while the dialog is still open.
    dlg.IngCaption = row->text(0);
    dlg.Form_Load();
    Windows::ShowModal(dlg);
}

} // namespace dl::maint
