/*
 * Edits one memo of the memo pad, or makes a new one, possibly out of a collected item. The opener
 * sets the public members and calls Load, which fixes editMode_ from the shared PopMode; 신규 can
 * later switch an edit to a new memo. Saving and deleting store first, then update the MemoView if
 * one is loaded, then close the window. Keys run through HandlePopKeys by way of an
 * application-wide filter. Unlike ItemPop, the memo text is the required field, and an empty title
 * is made from it.
 */
#include "MemoPop.h"

#include "Clock.h"
#include "CollectInternal.h"
#include "CollectUi.h"
#include "DlError.h"
#include "MemoView.h"
#include "MsgBox.h"
#include "Numbering.h"
#include "SharedState.h"
#include "Twips.h"
#include "VelButton.h"
#include "VelCheckButton.h"
#include "VelLabel.h"
#include "VelTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace dl::collect {

MemoPop::MemoPop(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMemoPop"));
    setWindowTitle(QStringLiteral("메모장 신규/수정"));
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    // Sized only, never placed: shown, the window centres itself on its owner.
    setFixedSize(TwipsToPixels(7800), TwipsToPixels(7200));

    VelLabel4 = new VelLabel(this);
    VelLabel4->setObjectName(QStringLiteral("VelLabel4"));
    VelLabel4->SetText(QStringLiteral("메모"));
    // The banner spans the window; its text stands in from the left border
    // as the other editing windows' banners do.
    VelLabel4->SetTextAlignMargin(TwipsToPixels(240));
    PlaceTw(VelLabel4, 0, 0, 7800, 480);

    // Top of the current row in twips: 640 title, 1090 memo, 5110 date and category, 5560 private
    // check, 6160 buttons.
    double y = 640;
    PlaceTw(MakeLabel(this, QString(), QStringLiteral("제목")), 240, y + 40, 900, 255);
    vtxtTitle = new vel::VelTextBox(this);
    vtxtTitle->setObjectName(QStringLiteral("vtxtTitle"));
    vtxtTitle->setAccessibleName(QStringLiteral("제목"));
    PlaceTw(vtxtTitle, 1200, y, 6360, 330);
    y += 450;
    PlaceTw(MakeLabel(this, QString(), QStringLiteral("메모")), 240, y, 900, 255);
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setAccessibleName(QStringLiteral("메모"));
    txtMemo->setTabChangesFocus(true);
    PlaceTw(txtMemo, 1200, y, 6360, 3900);
    y += 4020;
    PlaceTw(MakeLabel(this, QString(), QStringLiteral("입력일자")), 240, y + 40, 900, 255);
    DTPicker1 = MakeDateBox(this, QStringLiteral("DTPicker1"));
    DTPicker1->setAccessibleName(QStringLiteral("입력일자"));
    PlaceTw(DTPicker1, 1200, y, 1800, 330);
    PlaceTw(MakeLabel(this, QString(), QStringLiteral("범주")), 3360, y + 40, 600, 255);
    cmbCat = new QComboBox(this);
    cmbCat->setObjectName(QStringLiteral("cmbCat"));
    cmbCat->setAccessibleName(QStringLiteral("범주"));
    PlaceTw(cmbCat, 3960, y, 3600, 330);
    y += 450;
    vchkPrivate = MakePrivateCheck(this);
    PlaceTw(vchkPrivate, 1200, y, 1800, 300);
    y += 600;
    MakePopButtons(this, vbtn, 1200, y, 1560, 1455, [this](int i) { vbtn_Click(i); });
    EndCodeChangeOnPick(cmbCat);
    // The filter sees events for the whole application, so the buttons it relies on have to exist
    // by now; the destructor takes it off again.
    qApp->installEventFilter(this);
}

MemoPop::~MemoPop()
{
    qApp->removeEventFilter(this);
}

void MemoPop::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    vtxtTitle->SetFocus();
}

// Returning true keeps the key from the focused child, so a key used as a command is not typed
// into a field too.
bool MemoPop::eventFilter(QObject* watched, QEvent* event)
{
    if (HandlePopKeys(this, watched, event, vbtn))
        return true;
    return QDialog::eventFilter(watched, event);
}

void MemoPop::Load()
{
    SetCombo();
    if (PopMode == 0) {
        editMode_ = false;
        vbtn[1]->SetEnabled(false);
        // A source form of 1 to 3 means a collected item is being turned into a memo. 신규 would
        // reset the fields to the Temp texts and untick the private flag read below.
        if (FromFRMID >= 1 && FromFRMID <= 3)
            vbtn[0]->SetEnabled(false);
        SetAllClear();
        if (FromItemNo > 0) {
            try {
                // Runs after SetAllClear, which would otherwise overwrite the source item's flag
                // with false.
                vchkPrivate->SetValue(CollectedItemPrivate(FromFRMID, FromItemNo));
            } catch (const DlError& e) {
                ReportError(e);
            }
        }
    } else {
        editMode_ = true;
        // Gives the fields defaults before the stored values go over them; a memo without a
        // readable date therefore shows today's.
        SetAllClear();
        SetEditData();
    }
}

void MemoPop::SetCombo()
{
    ui::FillCategoryBox(cmbCat, QStringLiteral("MO"), {}, {kNoCat}, &CategoryNames);
}

void MemoPop::SetAllClear()
{
    DTPicker1->setDate(Today());
    QString cat = kNoCat;
    const MemoView* pad = LoadedMemoView();
    // The pad's category filter becomes the new memo's category while the pad is the current view.
    // A filter at kAll names no single category, so kNoCat stays.
    if (CurView == kViewMemo && pad && pad->cmbCat->currentText() != kAll)
        cat = pad->cmbCat->currentText();
    SelectBoxText(cmbCat, cat, kNoCat);
    vtxtTitle->SetText(TempTitle);
    txtMemo->setPlainText(TempMemo);
    vchkPrivate->SetValue(false);
}

void MemoPop::SetEditData()
{
    try {
        const auto memo = LoadMemo(IngMemoID);
        // No memo under this number: the fields keep what SetAllClear put there.
        if (!memo)
            return;
        const QDate d = QDate::fromString(memo->NtDate, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            DTPicker1->setDate(d);
        SelectBoxText(cmbCat, GetLkCatName(memo->NtCat), QString());
        vtxtTitle->SetText(memo->NtTitle);
        txtMemo->setPlainText(memo->NtMemo);
        vchkPrivate->SetValue(memo->Private);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void MemoPop::vbtn_Click(int index)
{
    switch (index) {
    case 0:
        // IngMemoID is left alone; editMode_ false is what makes PopSave pass 0 and so store a new
        // memo instead of changing the edited one.
        PopMode = 0;
        editMode_ = false;
        vbtn[1]->SetEnabled(false);
        SetAllClear();
        break;
    case 1: PopDelete(); break;
    case 2: PopSave(); break;
    case 3: reject(); break;
    default: break;
    }
}

void MemoPop::PopSave()
{
    // The trimming serves this test alone; the memo is stored as typed, with its leading spaces
    // and line breaks.
    if (TrimSpaces(txtMemo->toPlainText()).isEmpty()) {
        MsgBox(QStringLiteral("내용을 입력하세요."), vbOKOnly);
        txtMemo->clear();
        txtMemo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The made title goes into the box rather than straight into the data, so it is visible if
    // saving fails and is kept on the next try.
    if (vtxtTitle->Text().isEmpty())
        vtxtTitle->SetText(AutoMemoTitle(txtMemo->toPlainText()));
    const bool fromItem = !editMode_ && FromFRMID >= 1 && FromFRMID <= 3 && FromItemNo > 0;
    qint32 no = 0;
    try {
        MemoData d;
        d.NtDate = DTPicker1->date().toString(QStringLiteral("yyyy-MM-dd"));
        d.NtTitle = vtxtTitle->Text();
        d.NtMemo = txtMemo->toPlainText();
        d.NtCat = GetLkNo(QStringLiteral("MO"), cmbCat->currentText());
        d.Private = vchkPrivate->Value();
        // Returning here, or on a number of 0 or less below, leaves the window open with
        // everything typed still in it.
        if (d.NtCat <= 0)
            return;  // no category number: nothing is written
        no = SaveMemo(editMode_ ? IngMemoID : 0, d, fromItem ? FromFRMID : 0, fromItem ? FromItemNo : 0);
        if (no <= 0)
            return;
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    try {
        // The source item is reported as removed once SaveMemo has succeeded, so a failed save
        // leaves the collected lists untouched.
        if (fromItem)
            CollectedItemRemoved(FromFRMID, FromItemNo);
        if (MemoView* pad = LoadedMemoView()) {
            // Must precede SetMemoList, whose last step passes IngMemoNo to FinishList. When
            // another view is current, the pad keeps its own number.
            if (!editMode_ && CurView == kViewMemo)
                pad->IngMemoNo = no;
            pad->SetMemoList();
            // The list blocks its signals while its rows are replaced, so the detail pane does not
            // follow by itself and is filled here, after the list.
            pad->SetMemoDetail();
        }
    } catch (const DlError& e) {
        ReportError(e);
    }
    // The memo is stored by now, so the window closes even if the refresh reported an error;
    // another save in new mode would add a second memo.
    accept();
}

void MemoPop::PopDelete()
{
    if (MsgBox(kDeleteQuestion, vbYesNo + vbInformation, kConfirmTitle) != vbYes)
        return;
    try {
        DeleteMemo(IngMemoID);
    } catch (const DlError& e) {
        ReportError(e);
        // The row stays in the pad and the window stays open, since the memo was not deleted.
        return;
    }
    if (MemoView* pad = LoadedMemoView()) {
        // PopAfterDelete builds the row key from this number, 42 giving "ID42", and takes out that
        // one row without reading the list again.
        pad->PopDelKey = IngMemoID;
        pad->PopAfterDelete();
    }
    accept();
}

} // namespace dl::collect
