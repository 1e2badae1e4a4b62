/*
 * Builds and runs the window in which one row of TProjectTable is created or changed. Load() opens
 * the table and fills the combos, then PopMode decides: 0 sets the defaults of a new project, 1
 * reads the row IngPrjID into the controls. Buttons and Alt keys meet in vbtn_Click, which resets,
 * saves or cancels. PopSave writes the row in one transaction with the removal of the collected
 * item or the linking of the action it came from, then rebuilds the views and closes. colorChoice_
 * runs beside the colour sample throughout: a negative number follows the status, any other is the
 * user's own colour.
 */
#include "frmProjectPop.h"

#include "Clock.h"
#include "CollectHandOver.h"
#include "DlError.h"
#include "EditShared.h"
#include "EditStore.h"
#include "Icons.h"
#include "ListColors.h"
#include "MsgBox.h"
#include "Numbering.h"
#include "OpenRequest.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Twips.h"
#include "UpdateLists.h"
#include "VelCheckButton.h"
#include "VelLabel.h"
#include "ViewLookups.h"
#include "ViewRegistry.h"
#include "WinColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace dl {

namespace {

const QString kNoCategory = QStringLiteral("범주없음");
// The text of the project view's category filter that stands for no filter; SetAllClear turns it
// into kNoCategory.
const QString kAll = QStringLiteral("모두");
const QString kStatusColourText = QStringLiteral("기본색상");
const QString kUserColourText = QStringLiteral("사용자색상");

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    // Plain text keeps Qt from reading a caption as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

frmProjectPop::frmProjectPop(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmProjectPop"));
    setWindowTitle(QStringLiteral("프로젝트 신규/ 수정"));
    auto* grid = new QGridLayout(this);
    lblDayBanner = caption(QStringLiteral("프로젝트"), this);
    QFont bf = lblDayBanner->font();
    bf.setBold(true);
    bf.setPointSizeF(bf.pointSizeF() * 1.4);
    lblDayBanner->setFont(bf);
    grid->addWidget(lblDayBanner, 0, 0, 1, 4);

    // row moves on only with the last widget of a grid line, so a widget added to a line must go
    // before the row++ one.
    int row = 1;
    grid->addWidget(caption(QStringLiteral("프로젝트"), this), row, 0);
    txtTitle = new QLineEdit(this);
    txtTitle->setAccessibleName(QStringLiteral("프로젝트"));
    grid->addWidget(txtTitle, row++, 1, 1, 3);

    grid->addWidget(caption(QStringLiteral("상태"), this), row, 0);
    cmbStatus = new QComboBox(this);
    cmbStatus->setAccessibleName(QStringLiteral("상태"));
    grid->addWidget(cmbStatus, row, 1);
    lblPrjColor = new VelLabel(this);
    lblPrjColor->setMinimumSize(90, 20);
    lblPrjColor->setCursor(Qt::PointingHandCursor);
    // Named as its tooltip's title; its caption ("기본색상", "사용자색상") is its value.
    lblPrjColor->setAccessibleName(QStringLiteral("프로젝트 색상"));
    grid->addWidget(lblPrjColor, row, 2);
    VelButton2 = new edit::EditButton(QString(), this);
    VelButton2->SetIcon(Icon(QStringLiteral("icoColorReset")));
    // The button carries an icon and no text, so this name is what a screen reader can announce.
    VelButton2->control()->setAccessibleName(QStringLiteral("프로젝트 사용자지정색상 해제"));
    grid->addWidget(VelButton2, row++, 3);

    grid->addWidget(caption(QStringLiteral("메모"), this), row, 0, Qt::AlignTop);
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setAccessibleName(QStringLiteral("메모"));
    // Tab leaves the memo for the next control instead of typing a tab character into it.
    txtMemo->setTabChangesFocus(true);
    txtMemo->setMinimumHeight(70);
    grid->addWidget(txtMemo, row++, 1, 1, 3);

    grid->addWidget(caption(QStringLiteral("범주"), this), row, 0);
    cmbCat = new QComboBox(this);
    cmbCat->setAccessibleName(QStringLiteral("범주"));
    grid->addWidget(cmbCat, row++, 1, 1, 3);

    grid->addWidget(caption(QStringLiteral("시작일"), this), row, 0);
    DTPicker1 = new QDateEdit(this);
    DTPicker2 = new QDateEdit(this);
    DTPicker1->setAccessibleName(QStringLiteral("시작일"));
    DTPicker2->setAccessibleName(QStringLiteral("완료예정일"));
    for (QDateEdit* d : {DTPicker1, DTPicker2}) {
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
        // As wide as the other editing windows' date boxes: the date keeps
        // some air before the drop button.
        d->setMinimumWidth(TwipsToPixels(1800));
    }
    grid->addWidget(DTPicker1, row, 1);
    grid->addWidget(caption(QStringLiteral("~       완료예정일"), this), row, 2);
    grid->addWidget(DTPicker2, row++, 3);

    vchkPrivate = new VelCheckButton(this);
    vchkPrivate->SetText(QStringLiteral("보안항목"));
    vchkPrivate->setMinimumSize(90, 20);
    grid->addWidget(vchkPrivate, row++, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    vbtn[0] = new edit::EditButton(QStringLiteral("신규 (&A)"), this);
    vbtn[2] = new edit::EditButton(QStringLiteral("확인 (&S)"), this);
    vbtn[3] = new edit::EditButton(QStringLiteral("취소 (Esc)"), this);
    // Slot 1 gets no button here, so the loop names the filled slots. The same numbers select the
    // action in vbtn_Click.
    for (int i : {0, 2, 3}) {
        buttons->addWidget(vbtn[static_cast<std::size_t>(i)]);
        connect(vbtn[static_cast<std::size_t>(i)], &edit::EditButton::Click, this, [this, i] { vbtn_Click(i); });
    }
    grid->addLayout(buttons, row++, 0, 1, 4);

    // activated fires for a choice made by the user, not for one set in code. That is why
    // SetAllClear and SetEditData call cmbStatus_Click themselves.
    connect(cmbStatus, &QComboBox::activated, this, [this] { cmbStatus_Click(); });
    connect(cmbCat, &QComboBox::activated, this, [this] { cmbCat_Click(); });
    connect(lblPrjColor, &VelLabel::Click, this, [this] { lblPrjColor_Click(); });
    connect(VelButton2, &edit::EditButton::Click, this, [this] { VelButton2_Click(); });
    // Installed on the application so that keys are seen before the focused child control handles
    // them; eventFilter then narrows them down to this window.
    qApp->installEventFilter(this);
}

frmProjectPop::~frmProjectPop()
{
    // qApp is null once the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool frmProjectPop::Load()
{
    if (loaded_)
        return true;
    // Raised before the work, so a later call returns at once. A show after SetCategoryText
    // therefore does not put the default category back.
    loaded_ = true;
    table_.emplace(DB().OpenTable(QStringLiteral("TProjectTable")));
    // The combos must be filled before SetAllClear or SetEditData, which select entries in them.
    // originPrivate_ below must likewise be known before SetAllClear copies it into the check
    // button.
    SetCombo();
    if (edit::IsCollectedOrigin(FromFRMID) && FromItemNo > 0)
        originPrivate_ = edit::OriginItemPrivate(FromFRMID, FromItemNo);
    bool usable = true;
    if (PopMode == 0) {
        // With the button disabled, Alt+A does nothing either, because eventFilter asks the button
        // first.
        if (edit::IsCollectedOrigin(FromFRMID))
            vbtn[0]->SetEnabled(false);
        SetAllClear();
    } else if (PopMode == 1) {
        usable = SetEditData();
    }
    lblPrjColor->SetToolTipTitleText(QStringLiteral("프로젝트 색상"));
    lblPrjColor->SetToolTipBodyText(QStringLiteral("Default: 기본설정색상") + "\r\n" +
                                    QStringLiteral("User: 사용자지정색상"));
    VelButton2->SetToolTips(QStringLiteral("프로젝트 사용자지정색상 해제"),
                            QStringLiteral("프로젝트의 사용자지정색상을 해제하고 기본색상으로 설정한다."));
    return usable;
}

void frmProjectPop::showEvent(QShowEvent* event)
{
    if (!loaded_)
        Load();
    QDialog::showEvent(event);
    txtTitle->setFocus(Qt::ActiveWindowFocusReason);
}

bool frmProjectPop::event(QEvent* event)
{
    // Each activation puts the focus into the title.
    if (event->type() == QEvent::WindowActivate && txtTitle)
        txtTitle->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(event);
}

void frmProjectPop::SetCategoryText(const QString& name)
{
    // Loading comes first because it fills cmbCat and selects a default, which would otherwise
    // replace the name given here.
    if (!loaded_)
        Load();
    selectCat(name);
}

void frmProjectPop::SetCombo()
{
    // If the names cannot be read, the error is shown and cmbCat stays empty, but the statuses
    // below are still filled.
    try {
        cmbCat->clear();
        cmbCat->addItems(ui::CategoryNames(QStringLiteral("NA")));
        cmbCat->addItem(kNoCategory);
    } catch (const DlError& e) {
        ReportError(e);
    }
    cmbStatus->clear();
    // These texts are stored as they stand in PrjStatus and compared again in cmbStatus_Click, so
    // a changed wording must be changed there too and would no longer match stored rows.
    cmbStatus->addItems({QStringLiteral("진행중"), QStringLiteral("대기중"), QStringLiteral("보류중"), QStringLiteral("완료")});
}

void frmProjectPop::selectCat(const QString& name)
{
    // A category whose lookup row is gone shows as "범주없음".
    if (!edit::SelectComboText(cmbCat, name))
        edit::SelectComboText(cmbCat, kNoCategory);
}

// Sets the colour, its caption and colorChoice_ together, so that what is shown and what PopSave
// writes agree.
void frmProjectPop::setSample(qint64 colour, const QString& choice, const QString& text)
{
    lblPrjColor->SetBackColor(static_cast<int>(colour));
    // The caption stays readable on any sample: white on a dark colour,
    // black on a light one.
    const bool dark = qGray(ColorFromWin(colour).rgb()) < 128;
    // Pure red has a qGray of 255 * 11 / 32 = 87, below 128, and gets white text; yellow has 255 *
    // 27 / 32 = 215 and gets black.
    lblPrjColor->SetTextColor(dark ? 0xFFFFFF : 0);
    colorChoice_ = choice;
    lblPrjColor->SetText(text);
}

void frmProjectPop::SetAllClear()
{
    DTPicker1->setDate(Today());
    // The planned end defaults to one week on: opened on the 3rd, it shows the 10th.
    DTPicker2->setDate(Today().addDays(7));
    vchkPrivate->SetValue(originPrivate_);
    if (CurView != kViewProject) {
        selectCat(ActToPrj == 1 ? GetLkCatName(TempCatNo) : kNoCategory);
    } else {
        // In the project view a new project takes the category the list is filtered by; without a
        // filter it gets none.
        const QString filter = ViewText(QStringLiteral("frmProject"), QStringLiteral("cmbCat"));
        selectCat(filter == kAll || filter.isEmpty() ? kNoCategory : filter);
    }
    edit::SelectComboText(cmbStatus, QStringLiteral("진행중"));
    cmbStatus_Click();
    // Runs last and has the final word on the colour: a user colour left from before the reset is
    // dropped, and the sample shows the colour of the status just selected.
    setSample(Pref.PrjClrIng, QStringLiteral("-1"), kStatusColourText);
    txtTitle->setText(TempTitle);
    txtMemo->setPlainText(TempMemo);
    // The title taken over from the action is selected whole, so typing replaces it.
    if (ActToPrj == 1)
        txtTitle->setSelection(0, static_cast<int>(txtTitle->text().size()));
}

bool frmProjectPop::SetEditData()
{
    // Seek also makes this the table's current row. PopSave calls Edit() without seeking again, so
    // nothing in between may move table_ to another row.
    if (!table_->Seek(IngPrjID)) {
        ReportError(DlError(db::kErrNoCurrentRecord, QStringLiteral("현재 레코드가 없습니다."), db::ErrorSource()));
        return false;
    }
    const db::Table& t = *table_;
    if (!t.Field(QStringLiteral("PrjTitle")).isNull())
        txtTitle->setText(t.Text(QStringLiteral("PrjTitle")));
    // A null status leaves the first entry selected, "진행중", as filling the empty combo made it
    // current.
    if (!t.Field(QStringLiteral("PrjStatus")).isNull()) {
        edit::SelectComboText(cmbStatus, t.Text(QStringLiteral("PrjStatus")));
        cmbStatus_Click();  // the choice is still empty: the sample stays
    }
    if (!t.Field(QStringLiteral("PrjMemo")).isNull())
        txtMemo->setPlainText(t.Text(QStringLiteral("PrjMemo")));
    if (!t.Field(QStringLiteral("PrjCat")).isNull())
        selectCat(GetLkCatName(static_cast<qint32>(t.Long(QStringLiteral("PrjCat")))));

    const QDate start = QDate::fromString(t.Text(QStringLiteral("PrjStartDate")), QStringLiteral("yyyy-MM-dd"));
    const QDate end = QDate::fromString(t.Text(QStringLiteral("PrjEndDate")), QStringLiteral("yyyy-MM-dd"));
    DTPicker1->setDate(start.isValid() ? start : Today());
    // An end date that is missing or unreadable is counted from the start date shown, not from
    // today: a start on the 10th gives the 17th.
    DTPicker2->setDate(end.isValid() ? end : DTPicker1->date().addDays(7));

    // A null colour counts as -1, so the project follows its status. A stored 255 is not negative
    // and is shown as a user colour.
    const qint64 colour = t.Field(QStringLiteral("PrjColor")).isNull() ? -1 : t.Long(QStringLiteral("PrjColor"));
    if (colour < 0)
        setSample(GetPrjStatusColor(t.Text(QStringLiteral("PrjStatus"))), QString::number(colour), kStatusColourText);
    else
        setSample(colour, QString::number(colour), kUserColourText);
    vchkPrivate->SetValue(t.Long(QStringLiteral("PrjPrivateChk")) == 1);
    return true;
}

// ---- colours --------------------------------------------------------------

void frmProjectPop::cmbStatus_Click()
{
    bool ok = false;
    // An empty colorChoice_ fails the conversion, so ok tells "no choice yet" apart from a real 0,
    // which is a valid user colour.
    const qint64 choice = colorChoice_.toLongLong(&ok);
    if (!ok || choice >= 0)
        return;  // a user colour (or none yet) survives a change of status
    const QString status = cmbStatus->currentText();
    // For any other text, such as an empty one, the sample keeps its colour.
    if (status == QStringLiteral("진행중") || status == QStringLiteral("대기중") || status == QStringLiteral("보류중") ||
        status == QStringLiteral("완료"))
        lblPrjColor->SetBackColor(static_cast<int>(GetPrjStatusColor(status)));
}

void frmProjectPop::lblPrjColor_Click()
{
    const QColor picked = QColorDialog::getColor(ColorFromWin(lblPrjColor->BackColor()), this);
    if (!picked.isValid())
        return;  // cancelled: nothing changes
    const WinColorNo colour = WinFromColor(picked);
    // Only an exact match with one of the four status colours is refused, and the sample then
    // keeps its former colour and choice.
    if (colour == Pref.PrjClrIng || colour == Pref.PrjClrWait || colour == Pref.PrjClrII ||
        colour == Pref.PrjClrFinish) {
        MsgBox(QStringLiteral("기본값과 동일한 색상은 사용자색상으로 설정하실 수 없습니다."), vbOKOnly);
        return;
    }
    setSample(colour, QString::number(colour), kUserColourText);
}

void frmProjectPop::VelButton2_Click()
{
    // With the choice back at "-1", the sample follows later changes of status again.
    setSample(GetPrjStatusColor(cmbStatus->currentText()), QStringLiteral("-1"), kStatusColourText);
}

void frmProjectPop::cmbCat_Click()
{
    if (cmbCat->currentText() != QStringLiteral("범주편집..."))
        return;
    // PopMode is put back after the category editor has run, since PopSave chooses between adding
    // and changing a row by it.
    const int mode = PopMode;
    RunOpenRequest(QStringLiteral("frmCat"),
                   {{QStringLiteral("IngCatID"), QStringLiteral("NA")},
                    {QStringLiteral("IngCaption"), QStringLiteral("프로젝트/다음행동")}});
    PopMode = mode;
}

// ---- save -----------------------------------------------------------------

void frmProjectPop::PopSave()
{
    // A title of blanks alone counts as empty. Otherwise the trimmed text is what gets stored.
    const QString title = txtTitle->text().trimmed();
    if (title.isEmpty()) {
        MsgBox(QStringLiteral("Subject를 입력하세요."), vbOKOnly);
        txtTitle->clear();
        txtTitle->setFocus();
        return;
    }
    // Decided once, before anything is written: ActToPrj is reset further down, and the steps
    // after the commit still need these answers.
    const bool isNew = PopMode == 0;
    const bool fromItem = isNew && edit::IsCollectedOrigin(FromFRMID) && FromItemNo > 0;
    const bool fromAction = isNew && ActToPrj == 1;
    qint32 prjNo = 0;
    try {
        // Looked up before the transaction starts; on a negative number nothing is saved and the
        // window stays open.
        const qint32 cat = GetLkNo(QStringLiteral("NA"), cmbCat->currentText());
        if (cat < 0)
            return;  // shown by the lookup
        // The project row, the removal of the collected item and the link of the action belong
        // together. A DlError in any of them skips Commit() and leaves the window open with the
        // input intact.
        db::Transaction tx(DB());
        db::Table& t = *table_;
        if (isNew) {
            prjNo = GetNewPrjNo();
            if (prjNo <= 0)
                return;  // shown by the numbering; nothing is written
            t.AddNew();
            t.SetField(QStringLiteral("PrjNo"), prjNo);
            // A new project's order starts as its own number: project 12 gets order 12.
            t.SetField(QStringLiteral("PrjOrder"), prjNo);
        } else {
            t.Edit();  // a row deleted meanwhile: 3021 here or 3167 at Update
            prjNo = static_cast<qint32>(t.Long(QStringLiteral("PrjNo")));
        }
        bool ok = false;
        const qint64 choice = colorChoice_.toLongLong(&ok);
        t.SetField(QStringLiteral("PrjTitle"), title);
        t.SetField(QStringLiteral("PrjStatus"), cmbStatus->currentText());
        t.SetField(QStringLiteral("PrjProgress"), 0);
        t.SetField(QStringLiteral("PrjMemo"), txtMemo->toPlainText());
        t.SetField(QStringLiteral("PrjCat"), cat);
        t.SetField(QStringLiteral("PrjStartDate"), DTPicker1->date().toString(QStringLiteral("yyyy-MM-dd")));
        t.SetField(QStringLiteral("PrjEndDate"), DTPicker2->date().toString(QStringLiteral("yyyy-MM-dd")));
        // For the choice "-1" the marker itself is written, not the status colour being shown, so
        // the project keeps following its status. A user choice writes the sample's colour number.
        t.SetField(QStringLiteral("PrjColor"),
                   ok && choice == -1 ? qlonglong(-1) : static_cast<qlonglong>(lblPrjColor->BackColor()));
        t.SetField(QStringLiteral("PrjPrivateChk"), vchkPrivate->Value() ? 1 : 0);
        t.Update();
        if (fromItem)
            DeleteCollectedItem(FromFRMID, FromItemNo);
        if (fromAction) {
            edit::LinkActionToProject(IngActID, prjNo);
        }
        tx.Commit();
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    // Reset only after the commit, so that a second try after a failed save still links the
    // action.
    if (fromAction)
        ActToPrj = 0;
    if (isNew) {
        // Set before the lists are rebuilt below, so that they are rebuilt with the new project as
        // the view's current number.
        if (CurView == kViewHome)
            SetViewNumber(QStringLiteral("frmHome"), QStringLiteral("IngPrjNo"), prjNo);
        else if (CurView == kViewProject)
            SetViewNumber(QStringLiteral("frmProject"), QStringLiteral("IngPrjNo"), prjNo);
    }

    // The project is stored: the window closes even when a view fails to
    // rebuild (the failure is shown).
    try {
        // Announced only now, when the deletion has been committed.
        if (fromItem)
            CollectedItemRemoved(FromFRMID, FromItemNo);
        CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetPrjList"));
        CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetPrjDetail"));
        CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetPrjList"));
        RefreshAllViews();
    } catch (const DlError& e) {
        ReportError(e);
    }
    accept();

    // Asked after the window has closed, and only for a new project made outside the project view.
    // Yes goes to that project.
    if (isNew && CurView != kViewProject) {
        if (MsgBox(QStringLiteral("세부 다음행동항목 입력을 위해서 해당 프로젝트로 이동하시겠습니까?"),
                   vbYesNo + vbInformation, QStringLiteral("입력확인")) == vbYes)
            PrjSelectFromOutside(prjNo, 0);
    }
}

void frmProjectPop::vbtn_Click(int index)
{
    // Errors stop here because this runs from Qt signals and the event filter, and an exception
    // must not pass through Qt's event handling.
    try {
        switch (index) {
        case 0:
            // Turns an editing window into one for a new project: the next save adds a row and
            // leaves the loaded one as it was.
            PopMode = 0;
            SetAllClear();
            break;
        case 2: PopSave(); break;
        case 3: reject(); break;
        default: break;
        }
    } catch (const DlError& e) {
        ReportError(e);
    }
}

bool frmProjectPop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    // isAncestorOf stops at window borders, so keys in a calendar popup or the colour dialog pass
    // through: Escape there closes the popup, not this window.
    if (!w || !isVisible() || (w != this && !isAncestorOf(w)))
        return QDialog::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    // The modifiers must be Alt alone; Alt+Shift+S is not taken.
    const bool ours = ke->modifiers() == Qt::AltModifier && (ke->key() == Qt::Key_S || ke->key() == Qt::Key_A);
    if (type == QEvent::ShortcutOverride) {
        if (ours) {
            // Accepting the override makes Qt deliver the key as a normal KeyPress, handled below,
            // instead of starting a shortcut such as the button's own &S.
            event->accept();
            return true;
        }
        return false;
    }
    if (ours) {
        // A key whose button is disabled does nothing.
        const int index = ke->key() == Qt::Key_S ? 2 : 0;
        if (vbtn[static_cast<std::size_t>(index)]->Enabled())
            vbtn_Click(index);
        // The key is used up even when the button is disabled, so no other control reacts to it.
        return true;
    }
    if (ke->key() == Qt::Key_Escape && ke->modifiers() == Qt::NoModifier) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace dl
