/*
 * Runs the window that creates or edits one next action. Load opens the action table, fills the
 * boxes, sets defaults through SetAllClear and, for an existing action, lays the stored row over
 * them with SetEditData. Click handlers keep the date, time and completed options consistent, and
 * PopSave writes the widgets back in one transaction before the views are refreshed. The table
 * object stays open in between, positioned on the row being edited. PopMode and CurView are shared
 * with other windows, so PopMode is put back after each request that opens one.
 */
#include "frmActionPop.h"

#include "Clock.h"
#include "CollectHandOver.h"
#include "DlError.h"
#include "EditShared.h"
#include "EditStore.h"
#include "Icons.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "Numbering.h"
#include "OpenRequest.h"
#include "PrivateNames.h"
#include "PrjComplete.h"
#include "Preferences.h"
#include "SharedState.h"
#include "UpdateLists.h"
#include "VelCheckButton.h"
#include "VelTextBox.h"
#include "ViewLookups.h"
#include "ViewRegistry.h"
#include "frmSelectTime.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTreeWidget>

namespace dl {

namespace {

// The first two are captions of an empty link. "범주없음" and "@어디서나" are the entries a box falls back
// to, and "모두" is the text of a view's filter that is not narrowing anything, which SetAllClear
// turns into those neutral entries.
const QString kNoProject = QStringLiteral("연계된 프로젝트 없음");
const QString kNoContact = QStringLiteral("연계된 연락처 없음");
const QString kNoCategory = QStringLiteral("범주없음");
const QString kAnywhere = QStringLiteral("@어디서나");
const QString kAll = QStringLiteral("모두");

// The window that was loaded last. The QPointer becomes null when that window is destroyed, so a
// picker's late result finds no window instead of a dangling pointer.
QPointer<frmActionPop>& current()
{
    static QPointer<frmActionPop> p;
    return p;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// The filter sits on the application, because a key press goes to the focused child and the window
// would otherwise see it only if that child left it unhandled.
frmActionPop::frmActionPop(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmActionPop"));
    buildUi();
    qApp->installEventFilter(this);
}

frmActionPop::~frmActionPop()
{
    // qApp is null once the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

frmActionPop* frmActionPop::Current()
{
    return current().data();
}

void frmActionPop::buildUi()
{
    setWindowTitle(QStringLiteral("다음행동 신규/수정"));
    auto* grid = new QGridLayout(this);

    lblBanner = caption(QStringLiteral("다음행동"), this);
    QFont bf = lblBanner->font();
    bf.setBold(true);
    bf.setPointSizeF(bf.pointSizeF() * 1.4);
    lblBanner->setFont(bf);
    grid->addWidget(lblBanner, 0, 0, 1, 3);

    // Counts the grid rows: the caption uses the current value and the last item of the row
    // advances it.
    int row = 1;
    grid->addWidget(caption(QStringLiteral("항목명"), this), row, 0);
    vtxtSubject = new vel::VelTextBox(this);
    vtxtSubject->setAccessibleName(QStringLiteral("항목명"));
    vtxtSubject->setMinimumHeight(22);
    grid->addWidget(vtxtSubject, row++, 1, 1, 2);

    grid->addWidget(caption(QStringLiteral("메모"), this), row, 0, Qt::AlignTop);
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setAccessibleName(QStringLiteral("메모"));
    // Tab moves on to the next field instead of typing a tab into the memo.
    txtMemo->setTabChangesFocus(true);
    txtMemo->setMinimumHeight(70);
    grid->addWidget(txtMemo, row++, 1, 1, 2);

    grid->addWidget(caption(QStringLiteral("범주"), this), row, 0);
    cmbCat = new QComboBox(this);
    cmbCat->setAccessibleName(QStringLiteral("범주"));
    grid->addWidget(cmbCat, row++, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("@실행환경"), this), row, 0);
    cmbAt = new QComboBox(this);
    cmbAt->setAccessibleName(QStringLiteral("@실행환경"));
    grid->addWidget(cmbAt, row++, 1, 1, 2);

    // Date: dated (beside the picker) or no due date.
    grid->addWidget(caption(QStringLiteral("날짜/기한"), this), row, 0);
    {
        auto* box = new QHBoxLayout;
        // Radio buttons with the same parent exclude each other unless they are grouped. All four
        // options are children of this window, so without the two groups choosing a time would
        // uncheck the date.
        auto* group = new QButtonGroup(this);
        optDate = new QRadioButton(this);
        optDate->setAccessibleName(QStringLiteral("기한 있음"));
        optNoDue = new QRadioButton(QStringLiteral("기한 없음"), this);
        group->addButton(optDate);
        group->addButton(optNoDue);
        DTPicker1 = new QDateEdit(this);
        DTPicker1->setAccessibleName(QStringLiteral("날짜/기한"));
        DTPicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        DTPicker1->setCalendarPopup(true);
        vbtnToday = new edit::EditButton(QStringLiteral("오늘"), this);
        VelButton5 = new edit::EditButton(QStringLiteral("-"), this);
        VelButton6 = new edit::EditButton(QStringLiteral("+"), this);
        // The name goes on the inner control, which is the widget that takes the focus; "-" and
        // "+" alone would tell a screen reader nothing.
        VelButton5->control()->setAccessibleName(QStringLiteral("1일전"));
        VelButton6->control()->setAccessibleName(QStringLiteral("1일후"));
        box->addWidget(optDate);
        box->addWidget(DTPicker1, 1);
        box->addWidget(vbtnToday);
        box->addWidget(VelButton5);
        box->addWidget(VelButton6);
        box->addWidget(optNoDue);
        grid->addLayout(box, row++, 1, 1, 2);
    }
    // Time: timed (beside the pickers) or no time.
    grid->addWidget(caption(QStringLiteral("시간"), this), row, 0);
    {
        auto* box = new QHBoxLayout;
        auto* group = new QButtonGroup(this);
        optTime = new QRadioButton(this);
        optTime->setAccessibleName(QStringLiteral("시간 있음"));
        optNoTime = new QRadioButton(QStringLiteral("시간 없음"), this);
        group->addButton(optTime);
        group->addButton(optNoTime);
        dtpTimeFrom = new QTimeEdit(this);
        dtpTimeFrom->setAccessibleName(QStringLiteral("시작 시간"));
        lblTo = caption(QStringLiteral("to"), this);
        dtpTimeTo = new QTimeEdit(this);
        lblTo->setBuddy(dtpTimeTo);
        dtpTimeTo->setAccessibleName(QStringLiteral("종료 시간"));
        vbtnTime = new edit::EditButton(QString(), this);
        vbtnTime->SetIcon(Icon(QStringLiteral("icoTime")));
        vbtnTime->control()->setAccessibleName(QStringLiteral("시간 선택"));
        box->addWidget(optTime);
        box->addWidget(dtpTimeFrom, 1);
        box->addWidget(lblTo);
        box->addWidget(dtpTimeTo, 1);
        box->addWidget(vbtnTime);
        box->addWidget(optNoTime);
        grid->addLayout(box, row++, 1, 1, 2);
    }
    // Links.
    grid->addWidget(caption(QStringLiteral("프로젝트"), this), row, 0);
    {
        auto* box = new QHBoxLayout;
        lblPrj = new edit::LinkLabel(this);
        VelButton1 = new edit::EditButton(QStringLiteral("검색(&P)"), this);
        VelButton2 = new edit::EditButton(QString(), this);
        VelButton2->SetIcon(Icon(QStringLiteral("icoUnlink")));
        VelButton2->control()->setAccessibleName(QStringLiteral("프로젝트 연결 해제"));
        box->addWidget(lblPrj, 1);
        box->addWidget(VelButton1);
        box->addWidget(VelButton2);
        grid->addLayout(box, row++, 1, 1, 2);
    }
    grid->addWidget(caption(QStringLiteral("연락처"), this), row, 0);
    {
        auto* box = new QHBoxLayout;
        lblCont = new edit::LinkLabel(this);
        QPalette pal = lblCont->palette();
        // Blue is set for the active and inactive states only. A label without a link is disabled
        // by Clear and so keeps the palette's disabled colour.
        pal.setColor(QPalette::Active, QPalette::WindowText, Qt::blue);
        pal.setColor(QPalette::Inactive, QPalette::WindowText, Qt::blue);
        lblCont->setPalette(pal);
        lblCont->setCursor(Qt::PointingHandCursor);
        VelButton3 = new edit::EditButton(QStringLiteral("검색(&C)"), this);
        VelButton4 = new edit::EditButton(QString(), this);
        VelButton4->SetIcon(Icon(QStringLiteral("icoUnlink")));
        VelButton4->control()->setAccessibleName(QStringLiteral("연락처 연결 해제"));
        box->addWidget(lblCont, 1);
        box->addWidget(VelButton3);
        box->addWidget(VelButton4);
        grid->addLayout(box, row++, 1, 1, 2);
    }
    {
        auto* box = new QHBoxLayout;
        vchkCompleted = new VelCheckButton(this);
        vchkCompleted->SetText(QStringLiteral("완료"));
        vchkCompleted->setMinimumSize(70, 20);
        vchkPrivate = new VelCheckButton(this);
        vchkPrivate->SetText(QStringLiteral("보안항목"));
        vchkPrivate->setMinimumSize(90, 20);
        box->addWidget(vchkCompleted);
        box->addWidget(vchkPrivate);
        box->addStretch(1);
        grid->addLayout(box, row++, 1, 1, 2);
    }
    grid->addWidget(caption(QStringLiteral("빠른입력"), this), row, 0);
    {
        static const char* const kinds[] = {"다음행동(&1)", "약속(&2)", "전화(&3)", "대기(&4)"};
        auto* box = new QHBoxLayout;
        for (int i = 0; i < 4; ++i) {
            vbtnGo[static_cast<std::size_t>(i)] = new edit::EditButton(QString::fromUtf8(kinds[i]), this);
            box->addWidget(vbtnGo[static_cast<std::size_t>(i)]);
            // i is captured by value, so each button passes its own index: the third one calls
            // vbtnGo_Click(2).
            connect(vbtnGo[static_cast<std::size_t>(i)], &edit::EditButton::Click, this, [this, i] { vbtnGo_Click(i); });
        }
        grid->addLayout(box, row++, 1, 1, 2);
    }
    {
        static const char* const names[] = {"확인 (&S)", "취소 (Esc)", "신규 (&A)", "삭제 (&D)"};
        auto* box = new QHBoxLayout;
        box->addStretch(1);
        for (int i = 0; i < 4; ++i) {
            vbtn[static_cast<std::size_t>(i)] = new edit::EditButton(QString::fromUtf8(names[i]), this);
            box->addWidget(vbtn[static_cast<std::size_t>(i)]);
            connect(vbtn[static_cast<std::size_t>(i)], &edit::EditButton::Click, this, [this, i] { vbtn_Click(i); });
        }
        grid->addLayout(box, row++, 0, 1, 3);
    }

    // Gives both labels their empty caption, number 0 and disabled state from the start, before
    // Load has run.
    clearProject();
    clearContact();

    // The pickers' enabled state follows the options however they change;
    // what a user's click does beyond that stays on the user-only signal.
    for (QRadioButton* o : {optDate, optNoDue, optTime, optNoTime})
        connect(o, &QRadioButton::toggled, this, [this] { EnableDateTime(); });
    connect(optTime, &QRadioButton::clicked, this, [this] { optTime_Click(); });
    connect(optNoDue, &QRadioButton::clicked, this, [this] { optNoDue_Click(); });
    connect(vchkCompleted, &VelCheckButton::Click, this, [this] { vchkCompleted_Click(); });
    // activated is raised by a user's choice only, so filling the boxes or selecting an entry in
    // code does not open the category editor.
    connect(cmbCat, &QComboBox::activated, this, [this] { cmbCat_Click(); });
    connect(cmbAt, &QComboBox::activated, this, [this] { cmbAt_Click(); });
    connect(vbtnToday, &edit::EditButton::Click, this, [this] { DTPicker1->setDate(Today()); });
    connect(VelButton5, &edit::EditButton::Click, this, [this] { DTPicker1->setDate(DTPicker1->date().addDays(-1)); });
    connect(VelButton6, &edit::EditButton::Click, this, [this] { DTPicker1->setDate(DTPicker1->date().addDays(1)); });
    connect(vbtnTime, &edit::EditButton::Click, this, [this] { vbtnTime_Click(); });
    connect(VelButton1, &edit::EditButton::Click, this, [this] { VelButton1_Click(); });
    connect(VelButton2, &edit::EditButton::Click, this, [this] { clearProject(); });
    connect(VelButton3, &edit::EditButton::Click, this, [this] { VelButton3_Click(); });
    connect(VelButton4, &edit::EditButton::Click, this, [this] { clearContact(); });
    connect(lblCont, &edit::LinkLabel::clicked, this, [this] { lblCont_Click(); });
}

// ---- load and defaults ----------------------------------------------------

bool frmActionPop::Load()
{
    // Loads once per window. Normally showLoaded gets here first; showEvent and SetCategoryText
    // call it only for a window that has not been loaded yet.
    if (loaded_)
        return true;
    loaded_ = true;
    current() = this;
    // Kept open for the window's life: SetEditData seeks the action in it, and PopSave later edits
    // the row on which that left it.
    table_.emplace(DB().OpenTable(QStringLiteral("TNextActionTable")));
    // The boxes must be filled before SetAllClear and SetEditData, which can only select entries
    // already present.
    SetCombo1();
    SetCombo2();
    dtpTimeFrom->setDisplayFormat(edit::TimeFormat());
    dtpTimeTo->setDisplayFormat(edit::TimeFormat());

    // Read before SetAllClear, which copies the flag into the private check box.
    if (edit::IsCollectedOrigin(FromFRMID) && FromItemNo > 0)
        originPrivate_ = edit::OriginItemPrivate(FromFRMID, FromItemNo);

    if (PopMode == 0) {
        editMode_ = false;
        // A new action has nothing to delete. Alt+D is covered too, since handleAltKey asks the
        // button whether it is enabled.
        vbtn[3]->SetEnabled(false);
        // A window opened for a collected item makes a single action from it, because the save
        // deletes that item.
        if (edit::IsCollectedOrigin(FromFRMID))
            vbtn[2]->SetEnabled(false);
        SetAllClear();
    } else if (PopMode == 1) {
        editMode_ = true;
        // The defaults come first because SetEditData skips what the row lacks: an action without
        // a time, for example, keeps 09:00 to 10:00 in its disabled pickers.
        SetAllClear();
        if (!SetEditData())
            return false;
    }
    return true;
}

void frmActionPop::showEvent(QShowEvent* event)
{
    // Covers a window that is shown without having gone through showLoaded.
    if (!loaded_)
        Load();
    QDialog::showEvent(event);
}

void frmActionPop::SetCategoryText(const QString& name)
{
    if (!loaded_)
        Load();
    // Called after Load, so the category asked for wins over the default that SetAllClear took
    // from the view; an unknown name ends as "범주없음".
    selectCat(name);
}

void frmActionPop::SetCombo1()
{
    try {
        cmbCat->clear();
        cmbCat->addItems(ui::CategoryNames(QStringLiteral("NA"), ui::BlankNames::Keep));
        // Added by hand because selectCat relies on it as the fallback. When the lookup fails the
        // box stays empty and the window opens all the same.
        cmbCat->addItem(kNoCategory);
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void frmActionPop::SetCombo2()
{
    try {
        cmbAt->clear();
        // Nothing is added here, so selectAt's fallback "@어디서나" has to come from the lookup names.
        cmbAt->addItems(ui::CategoryNames(QStringLiteral("AP"), ui::BlankNames::Keep));
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// A name that is not in the box (its lookup row is gone) selects the box's
// neutral entry, so the box always shows a name from its list.
void frmActionPop::selectCat(const QString& name)
{
    if (!edit::SelectComboText(cmbCat, name))
        edit::SelectComboText(cmbCat, kNoCategory);
}

void frmActionPop::selectAt(const QString& name)
{
    if (!edit::SelectComboText(cmbAt, name))
        edit::SelectComboText(cmbAt, kAnywhere);
}

void frmActionPop::clearProject()
{
    lblPrj->Clear(kNoProject);
}

void frmActionPop::clearContact()
{
    lblCont->Clear(kNoContact);
}

void frmActionPop::linkProject(qint32 prjNo)
{
    // A new action takes over the category of the project it is linked to. The label is not
    // touched when the project is gone; SetAllClear has already cleared it.
    const std::optional<qint32> cat = edit::ProjectCategoryOf(prjNo);
    if (!cat) {
        // The project has gone: no link.
        selectCat(kNoCategory);
        return;
    }
    selectCat(GetLkCatName(*cat));
    lblPrj->SetLink(prjNo, GetPrjTitle(prjNo));
}

void frmActionPop::SetAllClear()
{
    // Sets every default for a new action, from the opener's arguments and the current view. It
    // runs at Load, also below an action about to be edited, and again for the New button, so it
    // must not depend on the window being fresh.
    optDate->setChecked(true);
    if (TimedAct == 1)
        optTime->setChecked(true);
    else
        optNoTime->setChecked(true);
    selectAt(TimedAct == 2 ? QStringLiteral("@대기") : kAnywhere);
    // Used up here: a further action started with the New button begins untimed and with the
    // ordinary context.
    TimedAct = 0;
    // toggled is raised only when an option changes, so options that already stood right would
    // leave the pickers' state unset without this call.
    EnableDateTime();

    QDate date = Today();
    // A new action takes the day selected in the week or home view. If the view has no entry or
    // its text is not a date, the parse fails and today stays. An edited action skips this, as its
    // own date follows in SetEditData.
    if (CurView == kViewWeek && PopMode == 0) {
        const QString sel = ViewText(QStringLiteral("frmWeek"), QStringLiteral("lblSelDate")).trimmed();
        const QDate d = QDate::fromString(sel, QStringLiteral("yyyy-MM-dd"));
        if (!sel.isEmpty() && d.isValid())
            date = d;
    } else if (CurView == kViewHome && PopMode == 0) {
        const QDate d = QDate::fromString(ViewText(QStringLiteral("frmHome"), QStringLiteral("SelDate")),
                                          QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            date = d;
    }
    DTPicker1->setDate(date);
    dtpTimeFrom->setTime(QTime(9, 0));
    dtpTimeTo->setTime(QTime(10, 0));

    // The prefix is put directly before the title: "[위임] " and "보고서" give "[위임] 보고서".
    vtxtSubject->SetText(TitleHead + TempTitle);
    txtMemo->setPlainText(TempMemo);

    // A collected item's private flag carries over to the action.
    vchkPrivate->SetValue(originPrivate_);

    clearProject();
    clearContact();

    // The category comes from where the user is. The action view lends its filter, the project
    // view its current project or else its filter, and the home and week views a project only when
    // the opener asked for it.
    switch (CurView) {
    case kViewAction: {
        const QString filter = ViewText(QStringLiteral("frmAction"), QStringLiteral("cmbCat"));
        selectCat(filter == kAll || filter.isEmpty() ? kNoCategory : filter);
        break;
    }
    case kViewProject: {
        QTreeWidget* lv = ViewList(QStringLiteral("frmProject"), QStringLiteral("lvPrj"));
        // Without a current row there is no project to link, and the view's category filter
        // decides instead.
        QTreeWidgetItem* sel = lv && lv->topLevelItemCount() > 0 ? lv->currentItem() : nullptr;
        if (sel) {
            linkProject(KeyNumber(RowKey(sel)));
        } else {
            const QString filter = ViewText(QStringLiteral("frmProject"), QStringLiteral("cmbCat"));
            selectCat(filter == kAll || filter.isEmpty() ? kNoCategory : filter);
        }
        break;
    }
    case kViewHome:
    case kViewWeek:
        if (FromProject == 1) {
            // Cleared before use so that the New button does not link the next action to the same
            // project.
            FromProject = 0;
            linkProject(IngPrjID);
        } else {
            selectCat(kNoCategory);
        }
        break;
    default: selectCat(kNoCategory); break;
    }

    // Done last, because in the action view the context filter replaces the context chosen at the
    // top. A filter "@전화" gives "@전화"; "모두" gives "@어디서나".
    if (CurView == kViewAction) {
        const QString filter = ViewText(QStringLiteral("frmAction"), QStringLiteral("cmbAt"));
        selectAt(filter == kAll || filter.isEmpty() ? kAnywhere : filter);
    }
}

bool frmActionPop::SetEditData()
{
    // On success the table stands on this action, and PopSave depends on that position. On failure
    // Load returns false and showLoaded does not show the window.
    if (!table_->Seek(IngActionID)) {
        // The action has gone since the opener listed it.
        ReportError(DlError(db::kErrNoCurrentRecord, QStringLiteral("현재 레코드가 없습니다."), db::ErrorSource()));
        return false;
    }
    const db::Table& t = *table_;
    // A null field leaves what SetAllClear put in the box.
    if (!t.Field(QStringLiteral("NaTitle")).isNull())
        vtxtSubject->SetText(t.Text(QStringLiteral("NaTitle")));
    if (!t.Field(QStringLiteral("NaMemo")).isNull())
        txtMemo->setPlainText(t.Text(QStringLiteral("NaMemo")));

    const auto prj = static_cast<qint32>(t.Long(QStringLiteral("NaPrjLinkNo")));
    // An action without a project needs the explicit clear: SetAllClear may just have linked the
    // project selected in the project view. It never links a contact, so the contact below needs
    // none.
    if (prj != 0)
        lblPrj->SetLink(prj, GetPrjTitle(prj));
    else
        clearProject();

    const auto cont = static_cast<qint32>(t.Long(QStringLiteral("NaContLinkNo")));
    if (cont != 0) {
        lblCont->SetLink(cont, ShownContactName(cont));
    }

    selectCat(GetLkCatName(static_cast<qint32>(t.Long(QStringLiteral("NaCat")))));
    selectAt(GetLkCatName(static_cast<qint32>(t.Long(QStringLiteral("NaPlace")))));

    if (t.Long(QStringLiteral("NaCompleteChk")) == 1)
        vchkCompleted->SetValue(true);
    vchkPrivate->SetValue(t.Long(QStringLiteral("NaPrivateChk")) == 1);

    // The flag decides, not the date text. If the flag is set but the text cannot be parsed, the
    // picker keeps today's date from SetAllClear.
    if (t.Long(QStringLiteral("NaDatedChk")) == 1) {
        optDate->setChecked(true);
        const QDate d = QDate::fromString(t.Text(QStringLiteral("NaStartDueDate")), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            DTPicker1->setDate(d);
    } else {
        optNoDue->setChecked(true);
    }
    if (t.Long(QStringLiteral("NaTimedChk")) == 1) {
        optTime->setChecked(true);
        const QTime from = QTime::fromString(t.Text(QStringLiteral("NaStartTime")), QStringLiteral("HH:mm"));
        const QTime to = QTime::fromString(t.Text(QStringLiteral("NaEndTime")), QStringLiteral("HH:mm"));
        if (from.isValid())
            dtpTimeFrom->setTime(from);
        if (to.isValid())
            dtpTimeTo->setTime(to);
    } else {
        optNoTime->setChecked(true);
    }
    EnableDateTime();
    return true;
}

void frmActionPop::EnableDateTime()
{
    // Date and time are treated separately here. That a time needs a date is kept by the click
    // handlers, not by this method.
    const bool dated = optDate->isChecked();
    DTPicker1->setEnabled(dated);
    vbtnToday->SetEnabled(dated);
    VelButton5->SetEnabled(dated);
    VelButton6->SetEnabled(dated);
    const bool timed = optTime->isChecked();
    dtpTimeFrom->setEnabled(timed);
    lblTo->setEnabled(timed);
    dtpTimeTo->setEnabled(timed);
    vbtnTime->SetEnabled(timed);
}

// ---- options and quick kinds ----------------------------------------------

void frmActionPop::optTime_Click()
{
    // A time needs a day, so choosing a time also turns the date on; optNoDue_Click does the
    // reverse and turns the time off.
    optDate->setChecked(true);
    EnableDateTime();
}

void frmActionPop::optNoDue_Click()
{
    if (vchkCompleted->Value()) {
        // The click has already checked "기한 없음", so the date is checked again before the message
        // appears. The time option has not been touched yet and stays as it was.
        optDate->setChecked(true);
        MsgBox(QStringLiteral("완료된 항목은 NoDate설정을 할 수 없습니다."), vbOKOnly);
        return;
    }
    optNoTime->setChecked(true);
    EnableDateTime();
}

void frmActionPop::vchkCompleted_Click()
{
    // The other half of the rule in optNoDue_Click: a completed action has a date. One without a
    // date gets today's when the user clicks the box.
    if (optNoDue->isChecked()) {
        optDate->setChecked(true);
        EnableDateTime();
        DTPicker1->setDate(Today());
    }
}

void frmActionPop::vbtnGo_Click(int index)
{
    // The context for each quick button, by index. Alt+3 arrives as index 2 and gives "@전화" with a
    // date and no time; only index 1, the appointment, turns the time on.
    static const char* const contexts[] = {"@어디서나", "@어디서나", "@전화", "@대기"};
    if (index < 0 || index > 3)
        return;
    optDate->setChecked(true);
    if (index == 1)
        optTime->setChecked(true);
    else
        optNoTime->setChecked(true);
    selectAt(QString::fromUtf8(contexts[index]));
    EnableDateTime();
}

// ---- category boxes -------------------------------------------------------

void frmActionPop::cmbCat_Click()
{
    // The entry is recognised by its text. "NA" and "AP" are the same kinds by which the boxes are
    // filled and PopSave looks up the numbers.
    if (cmbCat->currentText() == QStringLiteral("범주편집..."))
        openCategoryEditor(QStringLiteral("NA"), QStringLiteral("프로젝트/다음행동"));
}

void frmActionPop::cmbAt_Click()
{
    if (cmbAt->currentText() == QStringLiteral("범주편집..."))
        openCategoryEditor(QStringLiteral("AP"), QStringLiteral("실행환경@"));
}

void frmActionPop::openCategoryEditor(const QString& kind, const QString& caption)
{
    // The window opened by the request may set the shared PopMode for itself. It is put back
    // because SetAllClear still reads it here.
    const int mode = PopMode;
    RunOpenRequest(QStringLiteral("frmCat"), {{QStringLiteral("IngCatID"), kind}, {QStringLiteral("IngCaption"), caption}});
    PopMode = mode;
}

// ---- links and time -------------------------------------------------------

void frmActionPop::VelButton1_Click()
{
    // The picker returns nothing to this method. It hands its choice to SetActionPopProject, which
    // finds this window through Current; PopMode is kept as in openCategoryEditor.
    const int mode = PopMode;
    RunOpenRequest(QStringLiteral("frmFindPrjCont_PRJ"), {{QStringLiteral("nMode"), QStringLiteral("PRJ")}});
    PopMode = mode;
}

void frmActionPop::VelButton3_Click()
{
    const int mode = PopMode;
    RunOpenRequest(QStringLiteral("frmFindPrjCont_CONT"), {{QStringLiteral("nMode"), QStringLiteral("CONT")}});
    PopMode = mode;
}

void frmActionPop::lblCont_Click()
{
    if (!lblCont->isEnabled())
        return;
    // The label shows this fixed caption in place of a private contact's name, so the caption
    // tells that the password is needed. PassConfirmed is reset first so that an earlier
    // confirmation does not count; if no password window answers, it stays false and the contact
    // stays closed.
    if (PrivateItemsHidden() && lblCont->text() == kPrivateContactCaption) {
        PassConfirmed = false;
        RunCommand(QStringLiteral("frmCFMPass_PrivateItem"));
        if (!PassConfirmed)
            return;
    }
    const int mode = PopMode;
    PopMode = 1;
    RunOpenRequest(QStringLiteral("frmContPop_Edit"),
                   {{QStringLiteral("PopMode"), 1}, {QStringLiteral("IngContID"), lblCont->Number()}});
    PopMode = mode;
}

void frmActionPop::vbtnTime_Click()
{
    try {
        // The times are passed as "HH:mm" whatever the display format, so 2 in the afternoon goes
        // out as "14:00" under the 12-hour preference too.
        SelectTime::Open(QStringLiteral("ACT"), dtpTimeFrom->time().toString(QStringLiteral("HH:mm")),
                         dtpTimeTo->time().toString(QStringLiteral("HH:mm")), this);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void frmActionPop::SetPickedTimes(const QTime& from, const QTime& to)
{
    // Leaves the options alone: the button that opens the picker is enabled only while the time
    // option is on.
    dtpTimeFrom->setTime(from);
    dtpTimeTo->setTime(to);
}

// ---- save and delete ------------------------------------------------------

void frmActionPop::PopSave()
{
    // A title of spaces alone is refused, but an accepted title is stored as typed, without
    // trimming.
    if (vtxtSubject->Text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Subject를 입력하세요."), vbOKOnly);
        vtxtSubject->SetText(QString());
        vtxtSubject->SetFocus();
        return;
    }
    qint32 naNo = 0;
    const bool fromItem = !editMode_ && edit::IsCollectedOrigin(FromFRMID) && FromItemNo > 0;
    try {
        // Both names are turned into lookup numbers before the transaction starts; a negative
        // number means failure, and the window stays open with its input.
        const qint32 cat = GetLkNo(QStringLiteral("NA"), cmbCat->currentText());
        const qint32 place = GetLkNo(QStringLiteral("AP"), cmbAt->currentText());
        if (cat < 0 || place < 0)
            return;  // the lookup has shown its error
        // Holds the action row and the deletion of the collected item together. Commit comes after
        // both, so an error in either skips it.
        db::Transaction tx(DB());
        db::Table& t = *table_;
        if (editMode_) {
            t.Edit();  // a row deleted meanwhile: 3021 here or 3167 at Update
            // Taken from the row itself, for SelectItemInView after the window has closed.
            naNo = static_cast<qint32>(t.Long(QStringLiteral("NaNo")));
        } else {
            naNo = GetNewNANo();
            if (naNo <= 0)
                return;  // the numbering has shown its error; nothing is written
            t.AddNew();
            t.SetField(QStringLiteral("NaNo"), naNo);
            // A new action starts with its own number as its order: number 57 gets order 57.
            t.SetField(QStringLiteral("NaOrder"), naNo);
        }
        const bool dated = optDate->isChecked();
        const bool timed = optTime->isChecked();
        t.SetField(QStringLiteral("NaTitle"), vtxtSubject->Text());
        t.SetField(QStringLiteral("NaMemo"), txtMemo->toPlainText());
        // An unlinked label holds 0, which SetEditData reads back as no link.
        t.SetField(QStringLiteral("NaPrjLinkNo"), lblPrj->Number());
        t.SetField(QStringLiteral("NaContLinkNo"), lblCont->Number());
        t.SetField(QStringLiteral("NaCat"), cat);
        t.SetField(QStringLiteral("NaPlace"), place);
        t.SetField(QStringLiteral("NaCompleteChk"), vchkCompleted->Value() ? 1 : 0);
        // Flag and date are written together: the picker always holds some date, but it reaches
        // the row only while the date option is on. The times follow the same pattern, and the
        // text forms are those SetEditData parses.
        t.SetField(QStringLiteral("NaDatedChk"), dated ? 1 : 0);
        t.SetField(QStringLiteral("NaStartDueDate"),
                   dated ? DTPicker1->date().toString(QStringLiteral("yyyy-MM-dd")) : QString(""));
        t.SetField(QStringLiteral("NaTimedChk"), timed ? 1 : 0);
        t.SetField(QStringLiteral("NaStartTime"),
                   timed ? dtpTimeFrom->time().toString(QStringLiteral("HH:mm")) : QString(""));
        t.SetField(QStringLiteral("NaEndTime"), timed ? dtpTimeTo->time().toString(QStringLiteral("HH:mm")) : QString(""));
        t.SetField(QStringLiteral("NaPrivateChk"), vchkPrivate->Value() ? 1 : 0);
        t.Update();
        if (fromItem)
            DeleteCollectedItem(FromFRMID, FromItemNo);
        tx.Commit();
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }

    // The action is stored: what follows cannot undo it, so the window closes
    // even when a view fails to rebuild (the failure is shown).
    try {
        // The views learn of the removal only after the commit, so they do not drop an item that
        // is still in the data file.
        if (fromItem)
            CollectedItemRemoved(FromFRMID, FromItemNo);
        RefreshAllViews();
        // Finishing an action that belongs to a project leads to the question about the project
        // itself. If this or the refresh fails, the handler puts CmbSetFlag back to 0.
        if (lblPrj->Number() != 0 && vchkCompleted->Value()) {
            CmbSetFlag = 1;
            OfferPrjComplete(lblPrj->Number());
        }
    } catch (const DlError& e) {
        CmbSetFlag = 0;
        ReportError(e);
    }
    accept();
    // Comes after the refresh, so that the rebuilt lists already contain a newly added action.
    SelectItemInView(naNo);
}

bool frmActionPop::PopDelete()
{
    if (MsgBox(QStringLiteral("해당 항목을 삭제하시겠습니까 "), vbYesNo + vbInformation, QStringLiteral("입력확인")) != vbYes)
        return false;
    // An error from the deletion passes to vbtn_Click, which shows it; the views then keep their
    // row and the window stays open.
    edit::DeleteAction(IngActionID);
    return true;
}

void frmActionPop::vbtn_Click(int index)
{
    try {
        switch (index) {
        case 0: PopSave(); break;
        case 1: reject(); break;
        case 2:
            // New turns an editing window into one for a new action. PopMode must be 0 before
            // SetAllClear, which takes the view's selected day only then, and editMode_ makes
            // PopSave add a row instead of overwriting the old one.
            PopMode = 0;
            editMode_ = false;
            // IngActionID still holds the number of the action edited before, so Delete must be
            // off.
            vbtn[3]->SetEnabled(false);
            SetAllClear();
            EnableDateTime();
            break;
        case 3:
            // No keeps the window open with its edits.
            if (PopDelete()) {
                RemoveActionFromViews(IngActionID);
                accept();
            }
            break;
        default: break;
        }
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// ---- keys -----------------------------------------------------------------

bool frmActionPop::handleAltKey(int key)
{
    // Maps a key to its button and the handler behind it, so that the enabled state of the button
    // also governs the key. True means the key belongs to this window, even if nothing was run.
    edit::EditButton* button = nullptr;
    std::function<void()> run;
    switch (key) {
    case Qt::Key_S: button = vbtn[0]; run = [this] { vbtn_Click(0); }; break;
    case Qt::Key_A: button = vbtn[2]; run = [this] { vbtn_Click(2); }; break;
    case Qt::Key_D: button = vbtn[3]; run = [this] { vbtn_Click(3); }; break;
    case Qt::Key_P: button = VelButton1; run = [this] { VelButton1_Click(); }; break;
    case Qt::Key_C: button = VelButton3; run = [this] { VelButton3_Click(); }; break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4: {
        // The digit keys have consecutive codes: Alt+4 gives 3, the fourth quick button.
        const int i = key - Qt::Key_1;
        button = vbtnGo[static_cast<std::size_t>(i)];
        run = [this, i] { vbtnGo_Click(i); };
        break;
    }
    default: return false;
    }
    // A key whose button is disabled does nothing.
    if (button->Enabled())
        run();
    return true;
}

bool frmActionPop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    // The filter sees the events of the whole application, so anything outside this window is
    // passed on. isAncestorOf is false across window borders: a time picker owned by this window,
    // or an open drop-down list, keeps its own Escape.
    if (!w || !isVisible() || (w != this && !isAncestorOf(w)))
        return QDialog::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    // An exact match: Alt+Shift+S is not taken, nor is a digit from the numeric keypad, which
    // carries a modifier of its own.
    const bool altOnly = ke->modifiers() == Qt::AltModifier;
    static const int altKeys[] = {Qt::Key_S, Qt::Key_A, Qt::Key_D, Qt::Key_P, Qt::Key_C,
                                  Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    const bool ours = altOnly && std::find(std::begin(altKeys), std::end(altKeys), ke->key()) != std::end(altKeys);
    // Qt sends this event before it looks for shortcuts. Accepting it makes the key arrive as an
    // ordinary key press, which the code below handles.
    if (type == QEvent::ShortcutOverride) {
        // The window's own Alt keys come as key presses, not as the buttons' mnemonics.
        if (ours) {
            event->accept();
            return true;
        }
        return false;
    }
    // Returning true ends the event here, so the focused field does not receive the key as well.
    if (ours) {
        handleAltKey(ke->key());
        return true;
    }
    // Handled in the filter so that Escape closes the window, without saving, whichever of its
    // fields has the focus.
    if (ke->key() == Qt::Key_Escape && ke->modifiers() == Qt::NoModifier) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace dl
