/*
 * Runs three modal windows: one calendar entry, the list of special days, and one special day. An
 * opener sets the shared PopMode (0 for new, otherwise edit) and the window's members, calls Load,
 * and shows the entry window only if that returns true. Saving gathers the controls into a record,
 * takes a new number for a new entry, writes it and then renews what displays it. The base class
 * turns Alt keys into the same button handlers that clicks use. Each entry window keeps its own
 * editMode_, so saving does not depend on the shared PopMode.
 */
#include "WeekDialogs.h"

#include "Clock.h"
#include "DlError.h"
#include "Icons.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "Numbering.h"
#include "Preferences.h"
#include "ProjectsEdit.h"
#include "SharedState.h"
#include "UpdateLists.h"
#include "ViewRegistry.h"
#include "WeekControls.h"
#include "WeekStore.h"
#include "WeekWindows.h"
#include "Windows.h"

#include "VelButton.h"
#include "VelCheckButton.h"
#include "VelTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dl {

using namespace week;

namespace {

const QString kNoCat = QStringLiteral("범주없음");
// An entry of the category box that is a command, not a category: frmSDay::cmbCat_Click tests for
// this exact text.
const QString kCatEdit = QStringLiteral("범주편집...");
const QString kAskDelete = QStringLiteral("해당 항목을 삭제하시겠습니까 ");
const QString kAskTitle = QStringLiteral("입력확인");
const QString kNoSubject = QStringLiteral("Subject를 입력하세요.");

// Builds the four buttons at the bottom of a window. The position in captions becomes the array
// position, the object name and the button's index, and the vbtn_Click handlers switch on it, so
// reordering captions changes what the buttons do. captions must hold four texts.
std::array<VelButton*, 4> buttonRow(QWidget* parent, QBoxLayout* row, const QStringList& captions)
{
    std::array<VelButton*, 4> b{};
    row->addStretch();
    for (int i = 0; i < 4; ++i) {
        b[i] = new VelButton(parent);
        b[i]->setObjectName(QStringLiteral("vbtn(%1)").arg(i));
        b[i]->SetText(captions[i]);
        b[i]->SetIndex(i);
        b[i]->setMinimumSize(90, 26);
        row->addWidget(b[i]);
    }
    return b;
}

// Gives the view a collected item came from, or an empty name for any other origin number.
// dropProcessedRow switches on the same three numbers, so the two must change together.
QString originForm(int fromFrmId)
{
    switch (fromFrmId) {
    case 1: return QStringLiteral("frmInbox");
    case 2: return QStringLiteral("frmReview");
    case 3: return QStringLiteral("frmSM");
    default: return QString();
    }
}

// After the save has deleted the collected item in its transaction, its
// view drops the row and the home view renews what counts it.
void dropProcessedRow(int fromFrmId, qint32 itemNo)
{
    // The row is found by its key, "ID" and the item number, as in "ID42" for item 42. Without a
    // list for that view there is no row to remove, but the procedures below are still called.
    const QString form = originForm(fromFrmId);
    if (QTreeWidget* list = ViewList(form, QStringLiteral("lvList")))
        RemoveRowByKey(list, QStringLiteral("ID%1").arg(itemNo));
    switch (fromFrmId) {
    case 1:
        CallViewProc(form, QStringLiteral("SetInboxDetail"));
        CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetInboxList"));
        break;
    case 2:
        CallViewProc(form, QStringLiteral("SetReviewDetail"));
        CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetReview"));
        break;
    case 3:
        CallViewProc(form, QStringLiteral("SetSMDetail"));
        CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetSMList"));
        break;
    default: break;
    }
}

// Holds the special-day window now in existence. The QPointer clears itself when that window is
// destroyed, so Current() then returns null.
QPointer<frmSDay>& sdayInstance()
{
    static QPointer<frmSDay> w;
    return w;
}

} // namespace

// ---- the dialogs' keys ----------------------------------------------------------

WeekDialogBase::WeekDialogBase(QWidget* parent) : QDialog(parent)
{
    // Key presses go to the focused child, not to the dialog, so the filter sits on the
    // application to see them first.
    qApp->installEventFilter(this);
}

WeekDialogBase::~WeekDialogBase()
{
    qApp->removeEventFilter(this);
}

bool WeekDialogBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // The filter also sees keys for other windows and for objects that are not widgets.
    // isAncestorOf stops at a window's border, so Alt+S in frmSDayPop is not taken by frmSDay as
    // well, although frmSDay is its parent.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || (w != this && !isAncestorOf(w)))
        return QDialog::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    // Alt must be the one modifier, with the keypad flag ignored: Ctrl+Alt+S passes through. When
    // altKey knows the key the event ends here, so the "&" shortcut in a caption cannot trigger
    // the button a second time.
    if ((ke->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && altKey(ke->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

// ---- frmCalInfoPop ------------------------------------------------------------------

frmCalInfoPop::frmCalInfoPop(QWidget* parent) : WeekDialogBase(parent)
{
    setObjectName("frmCalInfoPop");
    setWindowTitle(QStringLiteral("캘린더정보 신규/수정"));
    auto* root = new QVBoxLayout(this);
    lblBanner = new QLabel(QStringLiteral("캘린더 정보"), this);
    lblBanner->setObjectName("lblBanner");
    root->addWidget(lblBanner);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName("TabStrip1");
    TabStrip1->addTab(QStringLiteral("일반"));
    root->addWidget(TabStrip1);

    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    // The grid row being filled. Widgets that share a row use r, and the last one of the row
    // advances it with r++.
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("범주"), page), r, 0);
    cmbCat = new QComboBox(page);
    cmbCat->setObjectName("cmbCat");
    cmbCat->setAccessibleName(QStringLiteral("범주"));
    g->addWidget(cmbCat, r++, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("항목명"), page), r, 0);
    vtxtSubject = new vel::VelTextBox(page);
    vtxtSubject->setObjectName("vtxtSubject");
    vtxtSubject->setAccessibleName(QStringLiteral("항목명"));
    vtxtSubject->setMinimumHeight(22);
    g->addWidget(vtxtSubject, r++, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("날짜/기한"), page), r, 0);
    DTPicker1 = new QDateEdit(page);
    DTPicker1->setObjectName("DTPicker1");
    DTPicker1->setAccessibleName(QStringLiteral("날짜/기한"));
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DTPicker1->setCalendarPopup(true);
    g->addWidget(DTPicker1, r++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("시간"), page), r, 0);
    optTime[0] = new QRadioButton(page);
    optTime[0]->setObjectName("optTime(0)");
    optTime[0]->setAccessibleName(QStringLiteral("시간 있음"));
    g->addWidget(optTime[0], r, 1);
    dtpTimeFrom = new QTimeEdit(page);
    dtpTimeFrom->setObjectName("dtpTimeFrom");
    dtpTimeFrom->setAccessibleName(QStringLiteral("시작 시간"));
    g->addWidget(dtpTimeFrom, r, 2);
    lblTo = new QLabel(QStringLiteral("to"), page);
    lblTo->setObjectName("lblTo");
    g->addWidget(lblTo, r, 3);
    dtpTimeTo = new QTimeEdit(page);
    dtpTimeTo->setObjectName("dtpTimeTo");
    lblTo->setBuddy(dtpTimeTo);
    dtpTimeTo->setAccessibleName(QStringLiteral("종료 시간"));
    g->addWidget(dtpTimeTo, r, 4);
    vbtnTime = new VelButton(page);
    vbtnTime->setObjectName("vbtnTime");
    vbtnTime->setAccessibleName(QStringLiteral("시간 선택"));
    vbtnTime->SetText(QString());  // no caption: the clock picture says what it does
    vbtnTime->SetIcon(IconPixmap(QStringLiteral("icoTime")));
    vbtnTime->setMinimumSize(24, 22);
    g->addWidget(vbtnTime, r++, 5);
    optTime[1] = new QRadioButton(QStringLiteral("시간 없음"), page);
    optTime[1]->setObjectName("optTime(1)");
    g->addWidget(optTime[1], r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("메모"), page), r, 0);
    txtMemo = new QPlainTextEdit(page);
    txtMemo->setObjectName("txtMemo");
    txtMemo->setAccessibleName(QStringLiteral("메모"));
    // Tab leaves the memo for the next control instead of being typed into the text.
    txtMemo->setTabChangesFocus(true);
    g->addWidget(txtMemo, r++, 1, 1, 5);
    vchkPrivate = new VelCheckButton(page);
    vchkPrivate->setObjectName("vchkPrivate");
    vchkPrivate->SetText(QStringLiteral("보안항목"));
    vchkPrivate->setMinimumSize(90, 20);
    g->addWidget(vchkPrivate, r++, 1, 1, 2);
    root->addWidget(page);

    auto* row = new QHBoxLayout;
    vbtn = buttonRow(this, row, {QStringLiteral("확인 (&S)"), QStringLiteral("취소 (Esc)"), QStringLiteral("신규 (&A)"),
                                 QStringLiteral("삭제 (&D)")});
    root->addLayout(row);
    for (int i = 0; i < 4; ++i)
        connect(vbtn[i], &VelButton::Click, this, [this, i](short) { vbtn_Click(i); });
    connect(vbtnTime, &VelButton::Click, this, [this](short) { vbtnTime_Click(); });
    // One change of choice signals both buttons. That is harmless, as SetTimeControls merely
    // derives the enabled state from optTime[0].
    for (QRadioButton* o : optTime)
        connect(o, &QRadioButton::toggled, this, [this] { SetTimeControls(); });
    // Receives the times picked by the window that vbtnTime_Click opens as "INFO". Passing this as
    // the owner lets the entry go dead with the window, which the captured pointer needs.
    SelectTime::RegisterTarget(this, QStringLiteral("INFO"), [this](const QTime& from, const QTime& to) {
        dtpTimeFrom->setTime(from);
        dtpTimeTo->setTime(to);
    });
}

frmCalInfoPop::~frmCalInfoPop() = default;

bool frmCalInfoPop::Load()
{
    // The category box must be filled first, because both SetAllClear and SetEditData select an
    // entry in it.
    SetCombo();
    const QString fmt = Pref.Time24 ? QStringLiteral("HH:mm") : QStringLiteral("AP hh:mm");
    dtpTimeFrom->setDisplayFormat(fmt);
    dtpTimeTo->setDisplayFormat(fmt);
    if (PopMode == 0) {
        editMode_ = false;
        // A new entry has no record yet, so there is nothing to delete.
        vbtn[3]->SetEnabled(false);
        // New is off while a collected item is being turned into an entry; it would refill the
        // window from the same item's title and memo.
        if (IsCollectedOrigin(FromFRMID))
            vbtn[2]->SetEnabled(false);
        SetAllClear();
        return true;
    }
    editMode_ = true;
    // Gives defaults to what the record may leave unset: an untimed entry keeps 09:00 and 10:00 in
    // the disabled time boxes, and an unreadable date leaves today.
    SetAllClear();
    return SetEditData();
}

void frmCalInfoPop::SetCombo()
{
    // PopSave looks the chosen name up under the same "NA" kind, so the two must agree.
    ui::FillCategoryBox(cmbCat, QStringLiteral("NA"), {}, {kNoCat});
}

void frmCalInfoPop::SetAllClear()
{
    // Fills the window with starting values. A new entry takes its date from the day selected in
    // the week or home view, and from the week view also its category filter. Whatever cannot be
    // read from there leaves today and kNoCat in place.
    QDate date = Today();
    QString cat = kNoCat;
    if (PopMode == 0 && CurView == kViewWeek) {
        const QString sel = ViewText(QStringLiteral("frmWeek"), QStringLiteral("lblSelDate")).trimmed();
        const QDate d = QDate::fromString(sel, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            date = d;
        const QString filter = ViewText(QStringLiteral("frmWeek"), QStringLiteral("cmbCat"));
        // "모두" means no filter in the week view and is not a category an entry can have.
        if (!filter.isEmpty() && filter != QStringLiteral("모두"))
            cat = filter;
    } else if (PopMode == 0 && CurView == kViewHome) {
        const QDate d = QDate::fromString(ViewText(QStringLiteral("frmHome"), QStringLiteral("SelDate")),
                                          QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            date = d;
    }
    DTPicker1->setDate(date);
    // The filter's category may not be in this box; then the entry starts without one.
    if (!SelectComboQuietly(cmbCat, cat))
        SelectComboQuietly(cmbCat, kNoCat);
    dtpTimeFrom->setTime(QTime(9, 0));
    dtpTimeTo->setTime(QTime(10, 0));
    optTime[1]->setChecked(true);
    // Needed although the option buttons signal changes: if optTime[1] was already checked,
    // nothing toggles and the time boxes would keep their old state.
    SetTimeControls();
    vtxtSubject->SetText(TempTitle);
    txtMemo->setPlainText(TempMemo);
    // A collected item keeps its private flag in the new entry.
    vchkPrivate->SetValue(PopMode == 0 && OriginItemPrivate(FromFRMID, FromItemNo));
}

bool frmCalInfoPop::SetEditData()
{
    std::optional<CalInfoRecord> rec;
    try {
        // A failed read and a record that no longer exists are both reported here and return
        // false, and Open then does not show the window.
        rec = LoadCalInfo(IngInfoID);
    } catch (const DlError& e) {
        ReportError(e);
        return false;
    }
    if (!rec) {
        ReportError(DlError(db::kErrNoCurrentRecord, QStringLiteral("No current record."), db::ErrorSource()));
        return false;
    }
    vtxtSubject->SetText(rec->CiTitle);
    txtMemo->setPlainText(rec->CiMemo);
    const QDate d = QDate::fromString(rec->CiStartDate, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid())
        DTPicker1->setDate(d);
    SelectComboQuietly(cmbCat, GetLkCatName(rec->CiCat));
    // The stored times are read only for a timed entry; otherwise the defaults from SetAllClear
    // stay, ready if the user switches to a timed one.
    if (rec->CiTimedChk == 1) {
        optTime[0]->setChecked(true);
        dtpTimeFrom->setTime(QTime::fromString(rec->CiStartTime, QStringLiteral("HH:mm")));
        dtpTimeTo->setTime(QTime::fromString(rec->CiEndTime, QStringLiteral("HH:mm")));
    } else {
        optTime[1]->setChecked(true);
    }
    vchkPrivate->SetValue(rec->CiPrivateChk == 1);
    SetTimeControls();
    return true;
}

// The one place that enables the time controls, always from optTime[0], so it may be called at any
// point and any number of times.
void frmCalInfoPop::SetTimeControls()
{
    const bool timed = optTime[0]->isChecked();
    dtpTimeFrom->setEnabled(timed);
    lblTo->setEnabled(timed);
    dtpTimeTo->setEnabled(timed);
    vbtnTime->SetEnabled(timed);
}

void frmCalInfoPop::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    vtxtSubject->setFocus();
}

void frmCalInfoPop::vbtnTime_Click()
{
    try {
        // The times are passed as "HH:mm" whatever the display format, since the picker parses
        // exactly that. The result does not come back as a return value: on OK the registered
        // callback has set both boxes by the time this returns.
        SelectTime::Open(QStringLiteral("INFO"), dtpTimeFrom->time().toString(QStringLiteral("HH:mm")),
                         dtpTimeTo->time().toString(QStringLiteral("HH:mm")), this);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
    // The window is active again: the subject box has the focus, as when it opened.
    vtxtSubject->setFocus();
}

void frmCalInfoPop::PopSave()
{
    // Trimming serves the test alone: a title of blanks is refused and the box emptied, while a
    // valid title is stored as typed.
    if (vtxtSubject->Text().trimmed().isEmpty()) {
        MsgBox(kNoSubject, vbOKOnly);
        vtxtSubject->SetText(QString());
        vtxtSubject->setFocus();
        return;
    }
    const bool isNew = !editMode_;
    const bool fromItem = isNew && IsCollectedOrigin(FromFRMID);
    CalInfoRecord rec;
    try {
        // A negative number means the lookup failed and has reported it, 0 means no such category,
        // and a positive one is the category. Both bad cases leave the window open with the input
        // intact.
        rec.CiCat = GetLkNo(QStringLiteral("NA"), cmbCat->currentText());
        if (rec.CiCat < 0)
            return;  // the lookup has shown its error
        if (rec.CiCat == 0) {
            ReportError(DlError(db::kErrItemNotFound, QStringLiteral("범주를 찾을 수 없습니다: ") + cmbCat->currentText(),
                                QStringLiteral("frmCalInfoPop")));
            return;
        }
        // The new number is asked for after the category has been accepted, so a bad category
        // never gets that far. An edited entry keeps its number.
        if (isNew) {
            rec.CiNo = GetNewCiNo();
            if (rec.CiNo <= 0)
                return;  // the numbering has shown its error; nothing is written
        } else {
            rec.CiNo = IngInfoID;
        }
        rec.CiTitle = vtxtSubject->Text();
        rec.CiMemo = txtMemo->toPlainText();
        rec.CiStartDate = DTPicker1->date().toString(QStringLiteral("yyyy-MM-dd"));
        const bool timed = optTime[0]->isChecked();
        rec.CiTimedChk = timed ? 1 : 0;
        // An untimed entry stores empty time texts, not the times still visible in the disabled
        // boxes.
        rec.CiStartTime = timed ? dtpTimeFrom->time().toString(QStringLiteral("HH:mm")) : QString();
        rec.CiEndTime = timed ? dtpTimeTo->time().toString(QStringLiteral("HH:mm")) : QString();
        rec.CiPrivateChk = vchkPrivate->Value() ? 1 : 0;
        // The origin goes along only for a new entry from a collected item; otherwise both values
        // are 0. An error skips everything below, so the views stay as they were and the window
        // remains open.
        SaveCalInfo(rec, isNew, fromItem ? FromFRMID : 0, fromItem ? FromItemNo : 0);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    if (fromItem) {
        // With a single item number its row can be removed by key. Without one, the origin view's
        // own procedure is called instead.
        if (FromItemNo > 0)
            dropProcessedRow(FromFRMID, FromItemNo);
        else
            CallViewProc(originForm(FromFRMID), QStringLiteral("selDeleteNoMsg"));
    }
    // These views show calendar entries, so they are renewed after the write has succeeded and
    // before the window closes.
    CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetTimedNextAction"));
    CallViewProc(QStringLiteral("frmWeek"), QStringLiteral("SetAllWeekGrid"));
    CallViewProc(QStringLiteral("frmJournal"), QStringLiteral("SetActList"));
    accept();
}

void frmCalInfoPop::PopDelete()
{
    if (MsgBox(kAskDelete, vbYesNo + vbInformation, kAskTitle) != vbYes)
        return;
    try {
        // The record goes first. If that throws, the views keep their rows and the window stays
        // open.
        DeleteCalInfoRecord(IngInfoID);
        RemoveCalInfoFromViews(IngInfoID);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    accept();
}

void frmCalInfoPop::vbtn_Click(int index)
{
    // The Alt keys call this directly, past the button, so the enabled state must be tested here:
    // Alt+D on a new entry does nothing.
    if (index < 0 || index > 3 || !vbtn[index]->Enabled())
        return;
    switch (index) {
    case 0: PopSave(); break;
    case 1: reject(); break;
    case 2:
        // Must be set before SetAllClear, which uses it to decide whether date and category come
        // from the current view. Clearing editMode_ makes the next save take a new number instead
        // of overwriting the entry that was open.
        PopMode = 0;
        editMode_ = false;
        vbtn[3]->SetEnabled(false);
        SetAllClear();
        SetTimeControls();
        break;
    case 3: PopDelete(); break;
    default: break;
    }
}

// Returns true for a known key even if its button is disabled, so the key goes no further. Cancel
// has no Alt key; Esc is handled by QDialog.
bool frmCalInfoPop::altKey(int key)
{
    switch (key) {
    case Qt::Key_S: vbtn_Click(0); return true;
    case Qt::Key_A: vbtn_Click(2); return true;
    case Qt::Key_D: vbtn_Click(3); return true;
    default: return false;
    }
}

namespace CalInfoPop {
void Open(const CalInfoPopArgs& args)
{
    // Load and SetAllClear read the shared mode, so it is set before either runs, as are the
    // members below.
    PopMode = args.PopMode;
    frmCalInfoPop dlg(week::OwnerWindow());
    dlg.IngInfoID = args.IngInfoID;
    dlg.FromFRMID = args.FromFRMID;
    dlg.FromItemNo = args.FromItemNo;
    dlg.TempTitle = args.TempTitle;
    dlg.TempMemo = args.TempMemo;
    if (!dlg.Load())
        return;
    // Must follow Load, which fills the box and makes its own choice; a name not in the box leaves
    // that choice standing.
    if (!args.CategoryText.isEmpty())
        SelectComboQuietly(dlg.cmbCat, args.CategoryText);
    Windows::ShowModal(dlg);
}
} // namespace CalInfoPop

// ---- frmSDay ---------------------------------------------------------------------------

frmSDay::frmSDay(QWidget* parent) : WeekDialogBase(parent)
{
    setObjectName("frmSDay");
    setWindowTitle(QStringLiteral("기념일 관리"));
    // Lets SelectCategory reach this window through Current().
    sdayInstance() = this;
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("분류"), this));
    cmbCat = new QComboBox(this);
    cmbCat->setObjectName("cmbCat");
    cmbCat->setAccessibleName(QStringLiteral("분류"));
    top->addWidget(cmbCat, 1);
    root->addLayout(top);
    lvList = MakeReportList(this, QStringLiteral("lvList"));
    lvList->setAccessibleName(windowTitle());
    SetColumnTw(lvList, 0, QStringLiteral("Subject"), 1700);
    SetColumnTw(lvList, 1, QStringLiteral("Date"), 1300);
    root->addWidget(lvList, 1);
    auto* row = new QHBoxLayout;
    vbtn = buttonRow(this, row, {QStringLiteral("확인(&S)"), QStringLiteral("추가(&A)"), QStringLiteral("수정(&C)"),
                                 QStringLiteral("삭제(&D)")});
    root->addLayout(row);
    for (int i = 0; i < 4; ++i)
        connect(vbtn[i], &VelButton::Click, this, [this, i](short) { vbtn_Click(i); });
    // activated comes from a choice by the user, not from setting the box in code.
    connect(cmbCat, &QComboBox::activated, this, [this] { cmbCat_Click(); });
    connect(lvList, &QTreeWidget::itemDoubleClicked, this, [this] { lvList_DblClick(); });

    SetCombo();
    if (cmbCat->count() > 0) {
        const QSignalBlocker block(cmbCat);
        cmbCat->setCurrentIndex(0);
    }
    // The list shows the days of the chosen category, so the box needs its selection first.
    SetSDayList();
    // Other windows renew this one through these names. The QPointer makes a call that arrives
    // after the window is gone do nothing.
    QPointer<frmSDay> self(this);
    RegisterViewProc(objectName(), QStringLiteral("SetCombo"), [self] {
        if (self)
            self->SetCombo();
    });
    RegisterViewProc(objectName(), QStringLiteral("SetSDayList"), [self] {
        if (self)
            self->SetSDayList();
    });
    RegisterViewList(objectName(), QStringLiteral("lvList"), lvList);
    resize(420, 360);
}

frmSDay::~frmSDay()
{
    // Must be the name the constructor registered with, which there comes from objectName().
    UnregisterView(QStringLiteral("frmSDay"));
}

frmSDay* frmSDay::Current()
{
    return sdayInstance();
}

void frmSDay::SetCombo()
{
    ui::FillCategoryBox(cmbCat, QStringLiteral("SD"), {}, {kNoCat, kCatEdit});
}

void frmSDay::SetSDayList()
{
    // Clearing comes before the reading, so after an error the list does not show days of the
    // category chosen earlier.
    lvList->clear();
    try {
        const qint32 cat = GetLkNo(QStringLiteral("SD"), cmbCat->currentText());
        for (const SpecialDayRecord& r : LoadSpecialDays(cat)) {
            auto* row = new QTreeWidgetItem(lvList);
            // openDay and deleteDay read the record number back from this key.
            SetRowKey(row, QStringLiteral("ID%1").arg(r.SdayNo));
            // A public holiday gets a star after its title and a lunar date gets a mark: "08-15"
            // with SdayMType 1 is shown as "08-15 (음)".
            row->setText(0, r.SdayTitle + (r.SdayHType == 1 ? QStringLiteral("*") : QString()));
            row->setText(1, r.SdayDate + (r.SdayMType == 1 ? QStringLiteral(" (음)") : QString()));
        }
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void frmSDay::cmbCat_Click()
{
    // A shared flag that lets one event pass unhandled: it is reset here, so the next choice works
    // normally.
    if (CmbSetFlag == 1) {
        CmbSetFlag = 0;
        return;
    }
    // This entry opens the category editing and leaves the list as it is.
    if (cmbCat->currentText() == kCatEdit) {
        RunCommand(QStringLiteral("frmCat_SD"));
        return;
    }
    SetSDayList();
}

// Opens the entry window, with 0 for a new day or 1 for the current row; without a row, editing
// does nothing. Errors are left to the callers, lvList_DblClick and vbtn_Click, which both catch
// them.
void frmSDay::openDay(int popMode)
{
    QTreeWidgetItem* row = lvList->currentItem();
    if (popMode == 1) {
        if (lvList->topLevelItemCount() == 0 || !row)
            return;
        IngSDayNo = KeyNumber(RowKey(row));
    }
    PopMode = popMode;
    frmSDayPop dlg(this, this);
    // These must be set before Load: the number selects the record to read, and the category text
    // is the one preselected in the window.
    dlg.IngSDayID = popMode == 1 ? IngSDayNo : 0;
    dlg.IngSDayCatStr = cmbCat->currentText();
    if (!dlg.Load())
        return;
    Windows::ShowModal(dlg);
}

void frmSDay::lvList_DblClick()
{
    try {
        openDay(1);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void frmSDay::deleteDay()
{
    QTreeWidgetItem* row = lvList->currentItem();
    if (lvList->topLevelItemCount() == 0 || !row)
        return;
    if (MsgBox(kAskDelete, vbYesNo + vbInformation, kAskTitle) != vbYes)
        return;
    // The key is copied first, because it is needed both for the record and for the row. If the
    // delete throws, the row stays; otherwise that row alone goes, without reading the list again.
    const QString key = RowKey(row);
    DeleteSpecialDay(KeyNumber(key));
    RemoveRowByKey(lvList, key);
}

void frmSDay::vbtn_Click(int index)
{
    // One handler for errors from all four actions, so openDay and deleteDay need none of their
    // own.
    try {
        switch (index) {
        case 0: accept(); break;
        case 1: openDay(0); break;
        case 2: openDay(1); break;
        case 3: deleteDay(); break;
        default: break;
        }
    } catch (const DlError& e) {
        ReportError(e);
    }
}

bool frmSDay::altKey(int key)
{
    switch (key) {
    case Qt::Key_S: vbtn_Click(0); return true;
    case Qt::Key_A: vbtn_Click(1); return true;
    case Qt::Key_C: vbtn_Click(2); return true;
    case Qt::Key_D: vbtn_Click(3); return true;
    default: return false;
    }
}

// OK, Esc and the window's close button all end in this call, so the other views are renewed
// however the window is closed. unloaded_ keeps a repeated call from renewing them again.
void frmSDay::done(int result)
{
    QDialog::done(result);
    if (unloaded_)
        return;
    unloaded_ = true;
    // The views that show special days follow when the window closes.
    CallViewProc(QStringLiteral("frmWeek"), QStringLiteral("SetAllWeekGrid"));
    CallViewProc(QStringLiteral("frmJournal"), QStringLiteral("SetActList"));
    CallViewProc(QStringLiteral("frmHome"), QStringLiteral("SetTimedNextAction"));
}

namespace SDayWindows {
void Open()
{
    frmSDay dlg(week::OwnerWindow());
    Windows::ShowModal(dlg);
}

// False when the window is not open or has no such category. The selection is quiet, so
// cmbCat_Click does not run and the list is not reloaded by this.
bool SelectCategory(const QString& name)
{
    frmSDay* w = frmSDay::Current();
    return w && SelectComboQuietly(w->cmbCat, name);
}
} // namespace SDayWindows

// ---- frmSDayPop -------------------------------------------------------------------------

frmSDayPop::frmSDayPop(frmSDay* list, QWidget* parent) : WeekDialogBase(parent), list_(list)
{
    setObjectName("frmSDayPop");
    setWindowTitle(QStringLiteral("기념일 신규/수정"));
    auto* root = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("제목"), this), 0, 0);
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName("txtTitle");
    txtTitle->setAccessibleName(QStringLiteral("제목"));
    g->addWidget(txtTitle, 0, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("분류"), this), 1, 0);
    cmbCat = new QComboBox(this);
    cmbCat->setObjectName("cmbCat");
    cmbCat->setAccessibleName(QStringLiteral("분류"));
    g->addWidget(cmbCat, 1, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("날짜"), this), 2, 0);
    cmbMonth = new QComboBox(this);
    cmbMonth->setObjectName("cmbMonth");
    cmbMonth->setAccessibleName(QStringLiteral("월"));
    g->addWidget(cmbMonth, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("월"), this), 2, 2);
    cmbDay = new QComboBox(this);
    cmbDay->setObjectName("cmbDay");
    cmbDay->setAccessibleName(QStringLiteral("일"));
    g->addWidget(cmbDay, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("일"), this), 2, 4);
    vchkMoon = new VelCheckButton(this);
    vchkMoon->setObjectName("vchkMoon");
    vchkMoon->SetText(QStringLiteral("음력"));
    vchkMoon->setMinimumSize(70, 20);
    g->addWidget(vchkMoon, 2, 5);
    g->addWidget(new QLabel(QStringLiteral("휴일구분"), this), 3, 0);
    optN = new QRadioButton(QStringLiteral("일반"), this);
    optN->setObjectName("optN");
    optH = new QRadioButton(QStringLiteral("공휴일"), this);
    optH->setObjectName("optH");
    g->addWidget(optN, 3, 1);
    g->addWidget(optH, 3, 3);
    root->addLayout(g);
    auto* row = new QHBoxLayout;
    vbtn = buttonRow(this, row, {QStringLiteral("확인 (&S)"), QStringLiteral("취소 (Esc)"), QStringLiteral("신규 (&A)"),
                                 QStringLiteral("삭제 (&D)")});
    root->addLayout(row);
    for (int i = 0; i < 4; ++i)
        connect(vbtn[i], &VelButton::Click, this, [this, i](short) { vbtn_Click(i); });
}

frmSDayPop::~frmSDayPop() = default;

// Same pattern as the calendar entry: fill the boxes, then either defaults or the record. An error
// while reading the record is not caught here but reaches the handlers in frmSDay.
bool frmSDayPop::Load()
{
    FillCombos();
    if (PopMode == 0) {
        editMode_ = false;
        vbtn[3]->SetEnabled(false);
        SetAllClear();
        return true;
    }
    editMode_ = true;
    return SetEditData();
}

void frmSDayPop::FillCombos()
{
    cmbCat->clear();
    try {
        // If the names cannot be read, the error is reported and kNoCat is still added below, so
        // the box is not left empty.
        cmbCat->addItems(CategoryNames(QStringLiteral("SD")));
    } catch (const DlError& e) {
        ReportError(e);
    }
    cmbCat->addItem(kNoCat);
    // Month and day entries have two digits, as in the stored date, so SetEditData can select them
    // by text. They are added without clearing the boxes, so this must run once per window.
    for (int m = 1; m <= 12; ++m)
        cmbMonth->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    for (int d = 1; d <= 31; ++d)
        cmbDay->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
}

void frmSDayPop::SetAllClear()
{
    txtTitle->clear();
    // Starts with the category shown in the list. If that is the editing command, which this box
    // lacks, kNoCat is chosen.
    if (!SelectComboQuietly(cmbCat, IngSDayCatStr))
        SelectComboQuietly(cmbCat, kNoCat);
    cmbMonth->setCurrentIndex(0);
    cmbDay->setCurrentIndex(0);
    optN->setChecked(true);
}

bool frmSDayPop::SetEditData()
{
    const std::optional<SpecialDayRecord> rec = LoadSpecialDay(IngSDayID);
    if (!rec) {
        ReportError(DlError(db::kErrNoCurrentRecord, QStringLiteral("No current record."), db::ErrorSource()));
        return false;
    }
    txtTitle->setText(rec->SdayTitle);
    // The list's category comes first; the record's own is looked up only if that text is not in
    // the box.
    if (!SelectComboQuietly(cmbCat, IngSDayCatStr))
        SelectComboQuietly(cmbCat, GetLkCatName(rec->SdayCat));
    vchkMoon->SetValue(rec->SdayMType == 1);
    (rec->SdayHType == 1 ? optH : optN)->setChecked(true);
    // The date is stored as month, hyphen, day without a year: "08-15" selects "08" and "15".
    SelectComboQuietly(cmbMonth, rec->SdayDate.left(2));
    SelectComboQuietly(cmbDay, rec->SdayDate.mid(3, 2));
    return true;
}

void frmSDayPop::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtTitle->setFocus();
}

void frmSDayPop::PopSave()
{
    // Unlike the calendar entry, the title is stored trimmed. Errors thrown below go to
    // vbtn_Click, which reports them, and since accept() is not reached the window stays open.
    const QString title = txtTitle->text().trimmed();
    if (title.isEmpty()) {
        MsgBox(kNoSubject, vbOKOnly);
        txtTitle->clear();
        txtTitle->setFocus();
        return;
    }
    SpecialDayRecord rec;
    rec.SdayCat = GetLkNo(QStringLiteral("SD"), cmbCat->currentText());
    // Negative means the lookup has already reported an error, 0 that the category does not exist.
    if (rec.SdayCat < 0)
        return;
    if (rec.SdayCat == 0) {
        ReportError(DlError(db::kErrItemNotFound, QStringLiteral("범주를 찾을 수 없습니다: ") + cmbCat->currentText(),
                            QStringLiteral("frmSDayPop")));
        return;
    }
    if (editMode_) {
        rec.SdayNo = IngSDayID;
    } else {
        // A number that is not positive means numbering failed, and nothing is written.
        rec.SdayNo = GetNewSdayNo();
        if (rec.SdayNo <= 0)
            return;  // the numbering has shown its error
    }
    rec.SdayTitle = title;
    // Builds the form that SetEditData takes apart, with two digits on each side: month 8 and day
    // 5 become "08-05".
    rec.SdayDate = cmbMonth->currentText().rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') +
                   cmbDay->currentText().rightJustified(2, QLatin1Char('0'));
    rec.SdayMType = vchkMoon->Value() ? 1 : 0;
    rec.SdayHType = optN->isChecked() ? 0 : 1;
    SaveSpecialDay(rec, !editMode_);
    // The list behind this window is read again after the write, so it already shows the change
    // when this one closes.
    if (list_)
        list_->SetSDayList();
    accept();
}

void frmSDayPop::PopDelete()
{
    if (MsgBox(kAskDelete, vbYesNo + vbInformation, kAskTitle) != vbYes)
        return;
    // Errors go up to vbtn_Click; the list is then not reloaded and the window stays open.
    DeleteSpecialDay(IngSDayID);
    if (list_)
        list_->SetSDayList();
    accept();
}

void frmSDayPop::vbtn_Click(int index)
{
    // Also guards the Alt keys, which come here without passing the button, so Alt+D cannot delete
    // while a new day is being entered.
    if (index < 0 || index > 3 || !vbtn[index]->Enabled())
        return;
    try {
        switch (index) {
        case 0: PopSave(); break;
        case 1: reject(); break;
        case 2:
            // The window becomes one for a new day. IngSDayID keeps the old number, but with
            // editMode_ off PopSave does not use it, and Delete is disabled.
            PopMode = 0;
            editMode_ = false;
            vbtn[3]->SetEnabled(false);
            SetAllClear();
            break;
        case 3: PopDelete(); break;
        default: break;
        }
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// A known key is consumed even when its button is disabled. The letters follow the captions;
// Cancel has none and relies on Esc.
bool frmSDayPop::altKey(int key)
{
    switch (key) {
    case Qt::Key_S: vbtn_Click(0); return true;
    case Qt::Key_A: vbtn_Click(2); return true;
    case Qt::Key_D: vbtn_Click(3); return true;
    default: return false;
    }
}

} // namespace dl
