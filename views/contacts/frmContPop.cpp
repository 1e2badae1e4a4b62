/*
 * Builds the dialog that adds, edits and deletes one contact, and carries its fields to and from
 * the contact store. PopMode decides the flow: 0 is a new contact, any other value edits the one
 * numbered IngContID, and Load fills the controls to match. An event filter on the child controls
 * supplies the shortcuts, the date checks and the display name choices while the user types.
 * Saving or deleting writes to the store first, then has the other views redraw, and closes the
 * dialog last. A store error is reported and leaves the dialog open.
 */
#include "frmContPop.h"

#include "ContactControls.h"
#include "ContactExchange.h"
#include "ContactStore.h"
#include "DlError.h"
#include "MsgBox.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "frmCont.h"
#include "frmFindPrjCont.h"
#include "SystemServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace dl::contacts {
namespace {

// The object name lets a control be found by name at run time. A maxLength of 0 sets no limit
// here, so the line edit keeps Qt's default.
QLineEdit* makeBox(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// Plain text format stops Qt from reading a caption as rich text when it happens to contain
// markup.
QLabel* caption(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Views and procedures are addressed by text, so the compiler will not notice when one is renamed;
// the strings here must be changed along with it.
void refreshAfterSave()
{
    CallViewProc(QStringLiteral("frmCont"), QStringLiteral("SetContList"));
    CallViewProc(QStringLiteral("frmCont"), QStringLiteral("SetContDetail"));
    CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetTimedNextAction"));
    CallViewProc(QStringLiteral("frmWeek"), QStringLiteral("SetAllWeekGrid"));
    CallViewProc(QStringLiteral("frmAction"), QStringLiteral("SetActionList"));
    CallViewProc(QStringLiteral("frmAction"), QStringLiteral("SetActionDetail"));
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetActionList"));
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetActionDetail"));
    CallViewProc(QStringLiteral("frmJournal"), QStringLiteral("SetActList"));
}

} // namespace

frmContPop::frmContPop(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmContPop");
    setWindowTitle(QStringLiteral("Contact 신규/수정"));
    auto* outer = new QVBoxLayout(this);
    auto* banner = caption(this, QStringLiteral("주소록 세부정보"));
    QFont bold = banner->font();
    bold.setBold(true);
    banner->setFont(bold);
    outer->addWidget(banner);

    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    int row = 0;
    // Puts a caption in column col and its control in the next one, stretched over span columns.
    // Since row is captured by reference and not advanced here, two calls can share a row: the
    // name takes columns 0 and 1, the company name 2 and 3. The caller moves row on after the last
    // control of a row.
    auto add = [&](const QString& text, QWidget* w, int col = 0, int span = 1) {
        QLabel* label = caption(this, text);
        label->setBuddy(w);
        grid->addWidget(label, row, col);
        grid->addWidget(w, row, col + 1, 1, span);
    };
    cmbCat = new QComboBox(this);
    cmbCat->setObjectName("cmbCat");
    vchkPrivate = MakeControl(kVelCheckButton, this, "vchkPrivate", QStringLiteral("보안항목"));
    add(QStringLiteral("범주"), cmbCat);
    grid->addWidget(vchkPrivate, row++, 3);
    vtxtName = makeBox(this, "vtxtName");
    vtxtComp = makeBox(this, "vtxtComp");
    add(QStringLiteral("이름"), vtxtName);
    add(QStringLiteral("회사명"), vtxtComp, 2);
    ++row;
    cmbLook = new QComboBox(this);
    cmbLook->setObjectName("cmbLook");
    // This must come before the lineEdit() call below, since a combo box has no line edit until it
    // is editable. NoInsert keeps typed text from being added to the list of choices.
    cmbLook->setEditable(true);
    cmbLook->setInsertPolicy(QComboBox::NoInsert);
    add(QStringLiteral("표시이름"), cmbLook, 0, 3);
    cmbLook->lineEdit()->setAccessibleName(QStringLiteral("표시이름"));
    ++row;
    vtxtCell = makeBox(this, "vtxtCell");
    vtxtHTel = makeBox(this, "vtxtHTel");
    add(QStringLiteral("핸드폰"), vtxtCell);
    add(QStringLiteral("집전화"), vtxtHTel, 2);
    ++row;
    vtxtCTel = makeBox(this, "vtxtCTel");
    vtxtCFax = makeBox(this, "vtxtCFax");
    add(QStringLiteral("회사전화"), vtxtCTel);
    add(QStringLiteral("팩스"), vtxtCFax, 2);
    ++row;
    txtAddr = new QPlainTextEdit(this);
    txtAddr->setObjectName("txtAddr");
    // Tab moves on to the next control instead of putting a tab character into the address.
    txtAddr->setTabChangesFocus(true);
    txtAddr->setFixedHeight(50);
    add(QStringLiteral("주소"), txtAddr, 0, 3);
    ++row;
    vtxtMail = makeBox(this, "vtxtMail");
    VelButton3 = MakeControl(kVelButton, this, "VelButton3", QStringLiteral("@"));
    VelButton3->setAccessibleName(QStringLiteral("이메일 보내기"));
    add(QStringLiteral("이메일"), vtxtMail, 0, 2);
    grid->addWidget(VelButton3, row++, 3);
    vtxtSdayName1 = makeBox(this, "vtxtSdayName1", 10);
    vtxtSdayName2 = makeBox(this, "vtxtSdayName2", 10);
    vtxtSDate1 = makeBox(this, "vtxtSDate1", 11);
    vtxtSDate2 = makeBox(this, "vtxtSDate2", 11);
    vchkM1 = MakeControl(kVelCheckButton, this, "vchkM1", QStringLiteral("음력"));
    vchkM2 = MakeControl(kVelCheckButton, this, "vchkM2", QStringLiteral("음력"));
    vchkT1 = MakeControl(kVelCheckButton, this, "vchkT1", QStringLiteral("달력에 표시"));
    vchkT2 = MakeControl(kVelCheckButton, this, "vchkT2", QStringLiteral("달력에 표시"));
    QLineEdit* names[2] = {vtxtSdayName1, vtxtSdayName2};
    QLineEdit* dates[2] = {vtxtSDate1, vtxtSDate2};
    QWidget* ms[2] = {vchkM1, vchkM2};
    QWidget* ts[2] = {vchkT1, vchkT2};
    for (int i = 0; i < 2; ++i) {
        dates[i]->setPlaceholderText(QStringLiteral("예) 2008-02-02 형식으로 입력"));
        dates[i]->setToolTip(QStringLiteral("예) 2008-02-02 형식으로 입력"));
        add(QStringLiteral("기념일"), names[i]);
        names[i]->setAccessibleName(QStringLiteral("기념일 %1").arg(i + 1));
        dates[i]->setAccessibleName(QStringLiteral("기념일 %1 날짜").arg(i + 1));
        ms[i]->setAccessibleName(QStringLiteral("기념일 %1 음력").arg(i + 1));
        ts[i]->setAccessibleName(QStringLiteral("기념일 %1 달력에 표시").arg(i + 1));
        grid->addWidget(dates[i], row, 2);
        auto* checks = new QHBoxLayout;
        checks->addWidget(ms[i]);
        checks->addWidget(ts[i]);
        grid->addLayout(checks, row++, 3);
        // Both check boxes start disabled because they only mean something beside a date.
        // dateKeyPress and SetEditData enable them.
        SetControlEnabled(ms[i], false);
        SetControlEnabled(ts[i], false);
    }
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName("txtMemo");
    txtMemo->setAccessibleName(QStringLiteral("메모"));
    txtMemo->setTabChangesFocus(true);
    outer->addWidget(txtMemo, 1);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    const QString texts[4] = {QStringLiteral("확인 (&S)"), QStringLiteral("취소 (Esc)"), QStringLiteral("신규 (&A)"),
                              QStringLiteral("삭제 (&D)")};
    // The index is the button's identity in vbtn_Click: 0 save, 1 cancel, 2 new, 3 delete. It is
    // not the order on screen, where 2 and 3 stand at the left and 0 and 1 at the right. The
    // lambda copies i, as the loop variable is gone by the time of a click.
    for (int i = 0; i < 4; ++i) {
        vbtn[i] = MakeControl(kVelButton, this, QStringLiteral("vbtn(%1)").arg(i), texts[i]);
        vbtn[i]->setProperty("Index", i);
        vbtn[i]->setMinimumSize(80, 25);
        OnClick(vbtn[i], [this, i] { vbtn_Click(i); });
    }
    buttons->addWidget(vbtn[2]);
    buttons->addWidget(vbtn[3]);
    buttons->addStretch(1);
    buttons->addWidget(vbtn[0]);
    buttons->addWidget(vbtn[1]);

    OnClick(VelButton3, [this] { VelButton3_Click(); });
    // findChildren sees only the widgets that exist now, so this has to stay after the last
    // control is made. One added later would get neither the shortcuts nor the focus handling. The
    // search is recursive and so also reaches the line edit inside cmbLook.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    resize(560, 520);
}

// The combo is filled first because both paths then select a category in it. Editing clears the
// controls too: SetEditData skips the check boxes of an empty date, so without the clearing they
// could keep old ticks. A DlError from any step ends here and is reported, so the caller does not
// learn of it.
void frmContPop::Load()
{
    try {
        SetCombo();
        if (PopMode == 0) {
            SetControlEnabled(vbtn[3], false);
            SetAllClear();
        } else {
            SetAllClear();
            SetEditData();
        }
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void frmContPop::SetCombo()
{
    // Signals are blocked so that emptying and refilling the list does not look like a choice by
    // the user.
    const QSignalBlocker block(cmbCat);
    cmbCat->clear();
    cmbCat->addItems(ContactCategoryNames());
    cmbCat->addItem(kNoCat);
}

// A new contact starts in the category shown in the contact view, provided that view is the
// current one and shows a real category. With kAll, kEditCat or nothing selected there, it starts
// in kNoCat.
void frmContPop::SetAllClear()
{
    QString cat = kNoCat;
    if (CurView == kViewContact) {
        if (frmCont* view = frmCont::Instance()) {
            const QString shown = view->cmbCat->currentText();
            if (!shown.isEmpty() && shown != kAll && shown != kEditCat)
                cat = shown;
        }
    }
    SelectComboText(cmbCat, cat, kNoCat);
    for (QLineEdit* e : {vtxtName, vtxtComp, vtxtCell, vtxtHTel, vtxtCTel, vtxtCFax, vtxtMail, vtxtSDate1, vtxtSDate2})
        e->clear();
    txtAddr->clear();
    cmbLook->clear();
    cmbLook->setEditText(QString());
    vtxtSdayName1->setText(kSdayPlaceholder);
    vtxtSdayName2->setText(kSdayPlaceholder);
    for (QWidget* c : {vchkM1, vchkM2, vchkT1, vchkT2, vchkPrivate})
        SetControlValue(c, false);
    txtMemo->clear();
}

// Reports a missing record by throwing, which Load catches; the return value is never false. Call
// it after SetAllClear, as it does not reset everything itself.
bool frmContPop::SetEditData()
{
    const std::optional<ContactRecord> c = LoadContact(IngContID);
    if (!c)
        throw DlError(db::kErrNoCurrentRecord, QStringLiteral("현재 레코드가 없습니다."), QStringLiteral("Dayloom"));
    SelectComboText(cmbCat, c->CatName, kNoCat);
    vtxtName->setText(c->ContName);
    vtxtComp->setText(c->ContCompany);
    cmbLook->setEditText(c->ContLook);
    vtxtCell->setText(c->ContCellPhone);
    vtxtHTel->setText(c->ContTelHome);
    vtxtCTel->setText(c->ContTelOffice);
    vtxtCFax->setText(c->ContFax);
    txtAddr->setPlainText(c->ContAddr);
    vtxtMail->setText(c->ContEmail);
    vtxtSdayName1->setText(c->ContSday1Title);
    vtxtSdayName2->setText(c->ContSday2Title);
    vtxtSDate1->setText(c->ContSday1);
    vtxtSDate2->setText(c->ContSday2);
    // Text set from code raises no key press, so dateKeyPress does not run and the check boxes
    // must be enabled here. A flag counts as ticked only when it is exactly 1.
    if (!c->ContSday1.isEmpty()) {
        SetControlEnabled(vchkM1, true);
        SetControlEnabled(vchkT1, true);
        SetControlValue(vchkM1, c->ContSday1m == 1);
        SetControlValue(vchkT1, c->ContSday1t == 1);
    }
    if (!c->ContSday2.isEmpty()) {
        SetControlEnabled(vchkM2, true);
        SetControlEnabled(vchkT2, true);
        SetControlValue(vchkM2, c->ContSday2m == 1);
        SetControlValue(vchkT2, c->ContSday2t == 1);
    }
    txtMemo->setPlainText(c->ContMemo);
    SetControlValue(vchkPrivate, c->ContPrivateChk == 1);
    return true;
}

// Builds the display name choices, with a as the box just left and b as the other one. For a =
// name "Kim" and b = company "Acme" the list is "Kim", "Acme", "Kim (Acme )", "Acme (Kim )"; with
// b blank it is just "Kim". look is both input and output: it becomes "Kim" if it was empty, and a
// display name already present is left alone.
QStringList frmContPop::LookChoices(const QString& a, const QString& b, const QString& name, const QString& company,
                                    QString& look)
{
    QStringList list;
    if (!TrimBlanks(a).isEmpty()) {
        list << TrimBlanks(a);
        if (look.isEmpty())
            look = TrimBlanks(a);
    }
    if (!TrimBlanks(b).isEmpty()) {
        list << TrimBlanks(b);
        list << TrimBlanks(name) + QStringLiteral(" (") + company + QStringLiteral(" )");
        list << TrimBlanks(company) + QStringLiteral(" (") + name + QStringLiteral(" )");
    }
    return list;
}

// The current text is read before clear(), which would lose it. Adding items to an emptied combo
// box selects the first one, so the text is put back last; otherwise leaving the name box would
// overwrite a display name the user had typed.
void frmContPop::rebuildLook(QLineEdit* a, QLineEdit* b)
{
    QString look = cmbLook->currentText();
    const QStringList list = LookChoices(a->text(), b->text(), vtxtName->text(), vtxtComp->text(), look);
    const QSignalBlocker block(cmbLook);
    cmbLook->clear();
    cmbLook->addItems(list);
    cmbLook->setEditText(look);
}

void frmContPop::dateKeyPress(QLineEdit* box, const QString& typed)
{
    // The event filter calls this before the box has taken the key, so the new character is added
    // to the text by hand. With "2008-02-0" in the box and "2" typed, "2008-02-02" is tested and
    // the check boxes become enabled at once, not one key late.
    const bool isDate = ParseUserDate(box->text() + typed).has_value();
    QWidget* m = box == vtxtSDate1 ? vchkM1 : vchkM2;
    QWidget* t = box == vtxtSDate1 ? vchkT1 : vchkT2;
    SetControlEnabled(m, isDate);
    SetControlEnabled(t, isDate);
}

// Returns true when the box is blank or holds a date, which is then rewritten in IsoDate's form.
// PopSave depends on that rewriting, since it reads the boxes afterwards. On false the user has
// been told and the focus is back in the box.
bool frmContPop::dateLostFocus(QLineEdit* box)
{
    // The message box below takes the focus away, and that focus-out leads back here. The flag
    // stops a second message from opening on top of the first; true in this case says nothing
    // about the text.
    if (checkingDate_)
        return true;
    if (TrimBlanks(box->text()).isEmpty()) {
        box->clear();
        return true;
    }
    if (const std::optional<QDate> d = ParseUserDate(box->text())) {
        box->setText(IsoDate(*d));
        return true;
    }
    checkingDate_ = true;
    MsgBox(QStringLiteral("날짜를 정확히 입력하세요"), vbOKOnly);
    box->setFocus();
    box->selectAll();
    // Left by a click elsewhere, the box's own focus-out is still to come and
    // drops the selection: select again once it has run.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
    checkingDate_ = false;
    return false;
}

void frmContPop::vbtn_Click(int index)
{
    switch (index) {
    case 0:
        PopSave();
        break;
    case 1:
        reject();
        break;
    // Turns the open dialog into one for a new contact without closing it. PopMode must change, or
    // the next save would overwrite the contact that was being edited.
    case 2:
        PopMode = 0;
        SetControlEnabled(vbtn[3], false);
        SetAllClear();
        break;
    case 3:
        // Alt+D reaches this from the event filter without going through the button, so the
        // disabled state has to be tested here. It keeps a contact that was never saved from being
        // deleted.
        if (ControlEnabled(vbtn[3]))
            PopDelete();
        break;
    default:
        break;
    }
}

// The text goes out as a mailto: address, so the system's mail program opens. A blank box does
// nothing.
void frmContPop::VelButton3_Click()
{
    if (TrimBlanks(vtxtMail->text()).isEmpty())
        return;
    ShellOpen(QStringLiteral("mailto:") + TrimBlanks(vtxtMail->text()));
}

void frmContPop::PopSave()
{
    // Either a name or a company is enough. When both hold only blanks they are emptied, so the
    // user does not go on typing behind invisible spaces.
    if (TrimBlanks(vtxtName->text()).isEmpty() && TrimBlanks(vtxtComp->text()).isEmpty()) {
        MsgBox(QStringLiteral("이름이나 상호를 입력하세요."), vbOKOnly);
        vtxtName->clear();
        vtxtComp->clear();
        vtxtName->setFocus();
        return;
    }
    if (TrimBlanks(cmbLook->currentText()).isEmpty()) {
        MsgBox(QStringLiteral("표시이름을 입력하세요."), vbOKOnly);
        cmbLook->setEditText(QString());
        cmbLook->setFocus();
        return;
    }
    // A date box that still holds no date is not saved.
    for (QLineEdit* box : {vtxtSDate1, vtxtSDate2})
        if (!dateLostFocus(box))
            return;
    ContactRecord c;
    // Number 0 marks a contact that is not stored yet. Editing passes the existing number.
    c.ContNo = PopMode == 0 ? 0 : IngContID;
    c.ContName = vtxtName->text();
    c.ContCompany = vtxtComp->text();
    c.ContLook = TrimBlanks(cmbLook->currentText());
    c.ContCellPhone = vtxtCell->text();
    c.ContTelHome = vtxtHTel->text();
    c.ContTelOffice = vtxtCTel->text();
    c.ContFax = vtxtCFax->text();
    c.ContAddr = txtAddr->toPlainText();
    c.ContEmail = vtxtMail->text();
    c.ContSday1Title = vtxtSdayName1->text();
    c.ContSday2Title = vtxtSdayName2->text();
    c.ContSday1 = vtxtSDate1->text();
    c.ContSday2 = vtxtSDate2->text();
    // The flags count only together with a date. If the date was removed while vchkM1 is still
    // ticked, has1 is false and ContSday1m is saved as 0.
    const bool has1 = !TrimBlanks(c.ContSday1).isEmpty();
    const bool has2 = !TrimBlanks(c.ContSday2).isEmpty();
    c.ContSday1m = has1 && ControlValue(vchkM1) ? 1 : 0;
    c.ContSday1t = has1 && ControlValue(vchkT1) ? 1 : 0;
    c.ContSday2m = has2 && ControlValue(vchkM2) ? 1 : 0;
    c.ContSday2t = has2 && ControlValue(vchkT2) ? 1 : 0;
    c.ContMemo = txtMemo->toPlainText();
    c.ContPrivateChk = ControlValue(vchkPrivate) ? 1 : 0;
    const bool isNew = PopMode == 0;
    try {
        SaveContact(c, cmbCat->currentText());
    } catch (const DlError& e) {
        // Returning without accept() keeps the dialog open with everything the user typed, so
        // saving can be tried again.
        ReportError(e);
        return;
    }
    // c went in with number 0, so the number used here is the one SaveContact left in it. It is
    // handed to the view before refreshAfterSave runs, so the redraw already finds the new contact
    // as the current one.
    if (isNew && CurView == kViewContact)
        if (frmCont* view = frmCont::Instance())
            view->IngContNo = c.ContNo;
    // FromFind is 1 when the contact picker is to receive the new contact. Its number is set and
    // its search text emptied before SetlvList is called, so an earlier search does not stand in
    // the way.
    if (isNew && FromFind == 1)
        if (frmFindPrjCont* picker = frmFindPrjCont::Instance()) {
            picker->IngContNo = c.ContNo;
            picker->txtFind->clear();
            picker->SetlvList();
        }
    refreshAfterSave();
    accept();
}

// Asks once, and a second time when actions are linked to the contact, because deleting it also
// removes their links. Answering no to either question leaves the store untouched.
void frmContPop::PopDelete()
{
    if (MsgBox(QStringLiteral("해당 항목을 삭제하시겠습니까 "), vbYesNo | vbInformation, QStringLiteral("입력확인")) == vbNo)
        return;
    try {
        const long n = CountLinkedActions(IngContID);
        if (n > 0) {
            const QString q = QStringLiteral("연계된 다음행동 항목이 [%1]개 존재합니다.\r\n"
                                             "이 연락처 항목을 삭제하면, \r\n"
                                             "연계된 다음행동 항목들의 연락처 Link도 모두 제거됩니다.\r\n"
                                             "계속 하시겠습니까?")
                                  .arg(n);
            if (MsgBox(q, vbYesNo | vbInformation, QStringLiteral("입력확인")) == vbNo)
                return;
        }
        // A false result means there was no record to delete. It is turned into a DlError so that
        // it takes the same path as the other store errors: it is reported, and the views are not
        // refreshed.
        if (!DeleteContact(IngContID))
            throw DlError(db::kErrRecordDeleted, QStringLiteral("레코드가 삭제되었습니다."), QStringLiteral("Dayloom"));
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    // PopAfterDelete takes no argument, so the deleted number is left in PopDelKey before the
    // call. The detail pane is redrawn after that, once the view has dealt with the loss.
    if (frmCont* view = frmCont::Instance()) {
        view->PopDelKey = IngContID;
        view->PopAfterDelete();
        view->SetContDetail();
    }
    CallViewProc(QStringLiteral("frmAction"), QStringLiteral("SetActionList"));
    CallViewProc(QStringLiteral("frmAction"), QStringLiteral("SetActionDetail"));
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetActionList"));
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetActionDetail"));
    CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetTimedNextAction"));
    CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetNextAction"));
    CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetWaitingFor"));
    CallViewProc(QStringLiteral("frmWeek"), QStringLiteral("SetAllWeekGrid"));
    accept();
}

void frmContPop::showEvent(QShowEvent* event)
{
    // Undoes what done() set, since the same dialog object can be shown again. Without it the date
    // check on leaving a box would stay off from the second showing on.
    closing_ = false;
    QDialog::showEvent(event);
    vtxtName->setFocus();
}

// accept() and reject() both end here. The flag has to be set before the base class hides the
// dialog, because hiding takes the focus from the current box, and a half-typed date would then
// raise a message while the user is cancelling.
void frmContPop::done(int r)
{
    closing_ = true;
    QDialog::done(r);
}

void frmContPop::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // QDialog would otherwise press a default button on Enter, and the contact could be saved or
    // the dialog closed by accident.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;  // Enter is no default button here
    QDialog::keyPressEvent(event);
}

// Sees the events of the child controls before they do. Returning true swallows the event, which
// is done for the shortcuts and Escape only; everything else goes on to the control, so typing and
// focus changes work as usual.
bool frmContPop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The comparison is exact: Alt+S saves, but Alt+Shift+S is passed on as an ordinary key.
        if (k->modifiers() == Qt::AltModifier) {
            if (k->key() == Qt::Key_S) {
                vbtn_Click(0);
                return true;
            }
            if (k->key() == Qt::Key_A) {
                vbtn_Click(2);
                return true;
            }
            if (k->key() == Qt::Key_D) {
                vbtn_Click(3);
                return true;
            }
        }
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Keys without text, such as the arrows, do not change the date and so leave the check
        // boxes as they are.
        if ((watched == vtxtSDate1 || watched == vtxtSDate2) && !k->text().isEmpty())
            dateKeyPress(static_cast<QLineEdit*>(watched), k->text());
    } else if (event->type() == QEvent::FocusOut) {
        // The box being left is passed first, so its text heads the list and fills an empty
        // display name. Leaving the company box first therefore suggests the company, not the
        // name.
        if (watched == vtxtName)
            rebuildLook(vtxtName, vtxtComp);
        else if (watched == vtxtComp)
            rebuildLook(vtxtComp, vtxtName);
        else if ((watched == vtxtSDate1 || watched == vtxtSDate2) && isVisible() && !closing_)
            dateLostFocus(static_cast<QLineEdit*>(watched));
    } else if (event->type() == QEvent::MouseButtonPress &&
               (watched == vtxtSDate1 || watched == vtxtSDate2 || watched == vtxtSdayName1 ||
                watched == vtxtSdayName2)) {
        // The press itself places the cursor and drops any selection. The timer delays selectAll
        // until the box has handled the press, and passing box as context cancels the call if the
        // box is destroyed first.
        auto* box = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace dl::contacts
