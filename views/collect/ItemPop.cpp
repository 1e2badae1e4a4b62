/*
 * Runs the one editing window that inbox, someday and review-later items share; the kind picks the
 * captions, the matching list view and the extra review-date row. The opener sets IngID,
 * FromFRMID, FromItemNo and the Temp texts, then calls Load, which turns the shared PopMode into
 * editMode_ and fills the fields. Saving and deleting go through SaveItem and DeleteItem;
 * afterwards the kind's loaded list and frmHome are refreshed and the window closes. An
 * application-wide event filter hands keys to HandlePopKeys, which MemoPop uses as well.
 */
#include "ItemPop.h"

#include "Clock.h"
#include "CollectInternal.h"
#include "CollectListView.h"
#include "CollectUi.h"
#include "DlError.h"
#include "MsgBox.h"
#include "Numbering.h"
#include "SharedState.h"
#include "Twips.h"
#include "VelButton.h"
#include "VelCheckButton.h"
#include "VelTextBox.h"
#include "ViewRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace dl::collect {
namespace {

// What differs between the kinds. The texts are UTF-8 literals, hence fromUtf8 where they reach a
// widget; view is compared with CurView to tell whether the kind's own list is the current view.
struct PopInfo {
    const char* name;
    const char* caption;
    const char* banner;
    int view;  // CurView of the own list
};

PopInfo popInfo(Kind kind)
{
    switch (kind) {
    case Kind::Inbox: return {"frmInboxPop", "수집함(Inbox) 신규/ 수정", "수집함 (Inbox)", kViewInbox};
    case Kind::Review: return {"frmReviewPop", "추후확인항목 신규/수정", "추후 확인", kViewReview};
    case Kind::SM: break;
    }
    // SM leaves the switch and lands here, so every path returns a value.
    return {"frmSMPop", "언젠가/어쩌면 신규/수정", "언젠가/ 어쩌면", kViewSomeday};
}

const char* const kDayCaptions[4] = {"1주후", "2주후", "1달후", "2달후"};
// Plain day counts, index for index with kDayCaptions. A month is 30 days, so 2024-01-31 becomes
// 2024-03-01, not the end of February.
const int kDayOffsets[4] = {7, 14, 30, 60};

} // namespace

// Returns true when the event is used up and must not reach its target. Callers filter the whole
// application's events, so the traffic is first narrowed to keys aimed at dlg or its children. The
// button array must be filled before the first key arrives.
bool HandlePopKeys(QDialog* dlg, QObject* watched, QEvent* event, VelButton* const (&vbtn)[4])
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // A combo box's drop-down is a window of its own, for which isAncestorOf is false, so Escape
    // there closes the drop-down and not the dialog. isAncestorOf is also false for dlg itself,
    // hence the separate comparison.
    if (!w || !dlg->isVisible() || (w != dlg && !dlg->isAncestorOf(w)))
        return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    int index = -1;
    if (AltAlone(ke)) {
        switch (ke->key()) {
        case Qt::Key_A: index = 0; break;
        case Qt::Key_D: index = 1; break;
        case Qt::Key_S: index = 2; break;
        default: break;
        }
    }
    // Qt sends ShortcutOverride ahead of the key press, and accepting it makes the key arrive as a
    // KeyPress instead of being tried as a shortcut. Alt+S thus passes here twice: accepted first,
    // then as the press that clicks vbtn[2].
    if (type == QEvent::ShortcutOverride) {
        // The window's Alt keys come as key presses, not as the buttons' own shortcuts.
        if (index >= 0 || (ke->modifiers() & Qt::AltModifier)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (index >= 0) {
        // A disabled button still uses up its key: Alt+D on a new entry does nothing. Emitting the
        // button's signal keeps this function independent of the dialog class.
        if (vbtn[index]->Enabled())
            emit vbtn[index]->Click(static_cast<short>(index));
        return true;
    }
    if ((ke->modifiers() & Qt::AltModifier) && ke->key() >= Qt::Key_A && ke->key() <= Qt::Key_Z)
        return true;  // Alt with Shift or Ctrl: nothing here
    if (ke->key() == Qt::Key_Escape && ke->modifiers() == Qt::NoModifier) {
        dlg->reject();
        return true;
    }
    return false;
}

ItemPop::ItemPop(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    const PopInfo pi = popInfo(kind);
    setObjectName(QLatin1String(pi.name));
    setWindowTitle(QString::fromUtf8(pi.caption));
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    const bool review = kind == Kind::Review;
    // Sized only, never placed: shown, the window centres itself on its owner.
    setFixedSize(TwipsToPixels(7200), TwipsToPixels(review ? 6600 : 6000));

    lblDayBanner = MakeLabel(this, QStringLiteral("lblDayBanner"), QString::fromUtf8(pi.banner));
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(11);
    lblDayBanner->setFont(bold);
    PlaceTw(lblDayBanner, 240, 120, 6600, 360);

    // Top of the current row in twips, moved down after each row. The review row adds 450, so the
    // private check stands at 4470 for Review and at 4020 otherwise.
    double y = 600;
    PlaceTw(MakeLabel(this, QString(), QStringLiteral("제목")), 240, y + 40, 900, 255);
    vtxtTitle = new vel::VelTextBox(this);
    vtxtTitle->setObjectName(QStringLiteral("vtxtTitle"));
    vtxtTitle->setAccessibleName(QStringLiteral("제목"));
    PlaceTw(vtxtTitle, 1200, y, 5760, 330);
    y += 450;
    PlaceTw(MakeLabel(this, QString(), QStringLiteral("메모")), 240, y, 900, 255);
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setAccessibleName(QStringLiteral("메모"));
    // Without this, Tab would insert a tab character into the memo instead of moving to the next
    // field.
    txtMemo->setTabChangesFocus(true);
    PlaceTw(txtMemo, 1200, y, 5760, 2400);
    y += 2520;
    PlaceTw(MakeLabel(this, QString(), QStringLiteral("입력일자")), 240, y + 40, 900, 255);
    DTPicker1 = MakeDateBox(this, QStringLiteral("DTPicker1"));
    DTPicker1->setAccessibleName(QStringLiteral("입력일자"));
    PlaceTw(DTPicker1, 1200, y, 1800, 330);
    PlaceTw(MakeLabel(this, QString(), QStringLiteral("범주")), 3360, y + 40, 600, 255);
    cmbCat = new QComboBox(this);
    cmbCat->setObjectName(QStringLiteral("cmbCat"));
    cmbCat->setAccessibleName(QStringLiteral("범주"));
    PlaceTw(cmbCat, 3960, y, 3000, 330);
    y += 450;
    // For the other kinds DTPicker2 and vbtnDay stay null; the rest of the class tests DTPicker2
    // before using it.
    if (review) {
        PlaceTw(MakeLabel(this, QString(), QStringLiteral("추후확인")), 240, y + 40, 900, 255);
        DTPicker2 = MakeDateBox(this, QStringLiteral("DTPicker2"));
        DTPicker2->setAccessibleName(QStringLiteral("추후확인"));
        PlaceTw(DTPicker2, 1200, y, 1800, 330);
        for (int i = 0; i < 4; ++i) {
            vbtnDay[i] = MakeButton(this, QStringLiteral("vbtnDay(%1)").arg(i), QString::fromUtf8(kDayCaptions[i]),
                                    [this, i] { vbtnDay_Click(i); });
            PlaceTw(vbtnDay[i], 3120 + i * 960, y, 900, 330);
        }
        y += 450;
    }
    vchkPrivate = MakePrivateCheck(this);
    PlaceTw(vchkPrivate, 1200, y, 1800, 300);
    y += 600;
    // The order of the buttons in the window: 0 신규, 1 삭제 left; 확인, 취소 right.
    MakePopButtons(this, vbtn, 1200, y, 1440, 1335, [this](int i) { vbtn_Click(i); });
    EndCodeChangeOnPick(cmbCat);
    // Installed on the application because keys go to the focused child, not to the dialog. It
    // comes last, since HandlePopKeys dereferences the buttons made above.
    qApp->installEventFilter(this);
}

ItemPop::~ItemPop()
{
    qApp->removeEventFilter(this);
}

void ItemPop::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    vtxtTitle->SetFocus();
}

bool ItemPop::eventFilter(QObject* watched, QEvent* event)
{
    if (HandlePopKeys(this, watched, event, vbtn))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ItemPop::Load()
{
    // The categories must be in the box before SetAllClear or SetEditData selects one.
    SetCombo();
    if (PopMode == 0) {
        editMode_ = false;
        vbtn[1]->SetEnabled(false);
        // While a collected item is being processed 신규 is off: it would run SetAllClear and put
        // the Temp texts back over whatever had been typed.
        if (kind_ != Kind::Inbox && FromFRMID >= 1 && FromFRMID <= 3)
            vbtn[0]->SetEnabled(false);
        SetAllClear();
        // The processed item's private flag goes with it.
        if (kind_ != Kind::Inbox && FromItemNo > 0) {
            // Must follow SetAllClear, which unticks the check for Review. If the read fails, the
            // error is shown and the window stays usable.
            try {
                vchkPrivate->SetValue(CollectedItemPrivate(FromFRMID, FromItemNo));
            } catch (const DlError& e) {
                ReportError(e);
            }
        }
    } else {
        editMode_ = true;
        SetEditData();
    }
}

void ItemPop::SetCombo()
{
    ui::FillCategoryBox(cmbCat, QStringLiteral("NA"), {}, {kNoCat}, &CategoryNames);
}

void ItemPop::SetAllClear()
{
    const QDate today = Today();
    DTPicker1->setDate(today);
    if (DTPicker2)
        DTPicker2->setDate(today.addDays(7));
    if (kind_ == Kind::Inbox) {
        vtxtTitle->SetText(QString());
        txtMemo->clear();
    } else {
        vtxtTitle->SetText(TempTitle);
        txtMemo->setPlainText(TempMemo);
    }
    if (kind_ != Kind::SM)
        vchkPrivate->SetValue(false);
    QString cat = kNoCat;
    // A new entry starts in the category its list is filtered by, provided that list is loaded and
    // is the current view. With the filter at kAll it starts at kNoCat.
    const CollectListView* own = LoadedListView(kind_);
    if (CurView == popInfo(kind_).view && own && own->cmbCat->currentText() != kAll)
        cat = own->cmbCat->currentText();
    SelectBoxText(cmbCat, cat, kNoCat);
}

void ItemPop::SetCategoryText(const QString& name)
{
    SelectBoxText(cmbCat, name, cmbCat->currentText());
}

void ItemPop::SetEditData()
{
    try {
        const auto item = LoadItem(kind_, IngID);
        if (!item)
            return;
        const QDate input = QDate::fromString(item->InputDate, QStringLiteral("yyyy-MM-dd"));
        // Text that does not match yyyy-MM-dd, an empty one included, gives an invalid QDate and
        // leaves the picker as it was.
        if (input.isValid())
            DTPicker1->setDate(input);
        if (DTPicker2) {
            const QDate review = QDate::fromString(item->ReviewDate, QStringLiteral("yyyy-MM-dd"));
            if (review.isValid())
                DTPicker2->setDate(review);
        }
        vtxtTitle->SetText(item->Title);
        txtMemo->setPlainText(item->Memo);
        SelectBoxText(cmbCat, GetLkCatName(item->Cat), QString());
        vchkPrivate->SetValue(item->Private);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void ItemPop::vbtn_Click(int index)
{
    switch (index) {
    case 0:
        // Turns the open window into a new entry, even in the middle of an edit. IngID keeps the
        // old number, but with editMode_ false PopSave passes 0 in its place; 삭제 goes off because
        // PopDelete works on IngID.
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

void ItemPop::vbtnDay_Click(int index)
{
    if (!DTPicker2 || index < 0 || index > 3)
        return;
    // Counts from the entry date in DTPicker1, not from today: with 2024-03-01 there, index 1
    // gives 2024-03-15.
    DTPicker2->setDate(DTPicker1->date().addDays(kDayOffsets[index]));
}

void ItemPop::PopSave()
{
    if (TrimSpaces(vtxtTitle->Text()).isEmpty()) {
        MsgBox(QStringLiteral("Subject를 입력하세요."), vbOKOnly);
        vtxtTitle->SetText(QString());
        vtxtTitle->SetFocus();
        return;
    }
    // True when this save turns a collected item into an entry of another kind. With FromFRMID 2
    // and FromItemNo 15 SaveItem receives 2 and 15; otherwise it receives 0 and 0.
    const bool fromItem = !editMode_ && kind_ != Kind::Inbox && FromFRMID >= 1 && FromFRMID <= 3 && FromItemNo > 0;
    qint32 no = 0;
    try {
        ItemData d;
        d.InputDate = DTPicker1->date().toString(QStringLiteral("yyyy-MM-dd"));
        if (DTPicker2)
            d.ReviewDate = DTPicker2->date().toString(QStringLiteral("yyyy-MM-dd"));
        d.Title = TrimSpaces(vtxtTitle->Text());
        d.Memo = TrimSpaces(txtMemo->toPlainText());
        d.Cat = GetLkNo(QStringLiteral("NA"), cmbCat->currentText());
        d.Private = vchkPrivate->Value();
        if (d.Cat <= 0)
            return;  // no category number: nothing is written (a failed lookup has been shown)
        no = SaveItem(kind_, editMode_ ? IngID : 0, d, fromItem ? FromFRMID : 0, fromItem ? FromItemNo : 0);
        // Without a valid number the window stays open with the input intact, just as after an
        // error.
        if (no <= 0)
            return;
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    // Stored: the rest only brings the lists up to date.
    try {
        if (fromItem)
            CollectedItemRemoved(FromFRMID, FromItemNo);
        CollectListView* own = LoadedListView(kind_);
        if (own) {
            // The new number is handed over before the list is rebuilt. After an edit, or when
            // another view is current, the list keeps its own IngNo.
            if (!editMode_ && CurView == popInfo(kind_).view)
                own->IngNo = no;
            own->SetList();
            own->SetDetail();
        }
        CallViewProc(QStringLiteral("frmHome"), QLatin1String(InfoOf(kind_).homeProc));
    } catch (const DlError& e) {
        ReportError(e);
    }
    // Reached even when a refresh failed, because the entry is already stored; staying open in new
    // mode would let a second 확인 store it again.
    accept();
}

void ItemPop::PopDelete()
{
    if (MsgBox(kDeleteQuestion, vbYesNo + vbInformation, kConfirmTitle) != vbYes)
        return;
    try {
        DeleteItem(kind_, IngID);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    if (CollectListView* own = LoadedListView(kind_)) {
        // The key goes in before the call, as PopAfterDelete takes no argument.
        own->PopDelKey = IngID;
        own->PopAfterDelete();
    }
    CallViewProc(QStringLiteral("frmHome"), QLatin1String(InfoOf(kind_).homeProc));
    accept();
}

} // namespace dl::collect
