/*
 * Shows and edits the diary text of one date, beside a calendar, that day's items and a list for
 * the same day in other years. The calendar control holds the date, mirrored by the year box and
 * the month list; a date change moves these, then SetJournalDetail reads the date back, loads the
 * text and refills both lists. The text box saves on focus-out under shownDate_, so it must lose
 * the focus before shownDate_ is replaced. DjRecordExists carries from load to save whether that
 * date has a record. While locked_ is set, the text is neither loaded nor saved.
 */
#include "frmJournal.h"

#include "CalendarLook.h"

#include "Clock.h"
#include "DlError.h"
#include "ErrorClaim.h"
#include "Icons.h"
#include "JournalOpen.h"
#include "JournalStore.h"
#include "JournalViews.h"
#include "ListColors.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "Password.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Startup.h"
#include "Twips.h"
#include "ViewKeys.h"
#include "ViewRegistry.h"
#include "WinColor.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace dl::journal {

// 1 when shownDate_ has a stored record, else 0. SetJournalDetail sets it from the read,
// txtDJ_LostFocus after an insert or a delete, and SaveJournal is told by it whether a record is
// there already.
int DjRecordExists = 0;

namespace {

constexpr auto kForm = "frmJournal";
const QColor kLightYellow(255, 255, 206);
const QColor kGrey = ColorFromWin(0x808080);

QString u(const char* s) { return QString::fromUtf8(s); }

QString dateText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

QFrame* makeBorder(QWidget* parent, const QString& name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(1);
    // The frame is a sibling laid around a list or the text box; clicks must pass through it to
    // what lies inside.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
}

// Changes the background of the entry area alone; the widget's other palette colours are kept.
void setBase(QWidget* w, const QColor& base)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, base);
    w->setPalette(p);
}

} // namespace

// Builds the controls and connects them, then runs Form_Load. Form_Load must stay last, since it
// fills the lists, the month box and the calendar and so needs every control to exist.
frmJournal::frmJournal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(kForm));
    setWindowTitle(u("일일기록부"));

    picBanner = new QLabel(this);
    picBanner->setObjectName(QStringLiteral("picBanner"));
    static_cast<QLabel*>(picBanner)->setPixmap(Icon(QStringLiteral("icoJnl")).pixmap(24, 24));
    picBanner->setAutoFillBackground(true);
    PlaceTw(picBanner, 0, 0, 14760, 495);

    frmCal = new QFrame(this);
    frmCal->setObjectName(QStringLiteral("frmCal"));
    frmCal->setFrameShape(QFrame::StyledPanel);
    PlaceTw(frmCal, 120, 480, 4695, 2950);

    pbxDate = new QWidget(frmCal);
    pbxDate->setObjectName(QStringLiteral("pbxDate"));
    PlaceTw(pbxDate, 480, 260, 3615, 375);

    vtxtYear = CreateControl(QString::fromLatin1(kVelTextBox), pbxDate, QStringLiteral("vtxtYear"));
    vtxtYear->setAccessibleName(u("연도"));
    vtxtYear->setProperty("Locked", true);
    vtxtYear->setProperty("BorderTextMargin", 1);  // four digits fit the narrow box
    PlaceTw(vtxtYear, 0, 0, 615, 315);

    const char* captions[6] = {"◀", "▶", "▲", "▼", "<", ">"};
    const char* tips[6] = {"지난달", "다음달", "", "", "1일전", "1일후"};
    // Named by their tooltips; the year buttons by the year they show.
    const char* names[6] = {"지난달", "다음달", "다음해", "지난해", "1일전", "1일후"};
    const double lefts[6] = {2040, 3360, 630, 630, 2280, 3120};
    for (int i = 0; i < 6; ++i) {
        vbtn[i] = CreateControl(QString::fromLatin1(kVelButton), pbxDate, QStringLiteral("vbtn_%1").arg(i));
        vbtn[i]->setProperty("Index", i);
        SetText(vbtn[i], u(captions[i]));
        vbtn[i]->setAccessibleName(u(names[i]));
        if (*tips[i])
            SetToolTip(vbtn[i], u(tips[i]));
        // The two year buttons share one left edge and are stacked: 150 twips for the upper and
        // 165 for the lower make 315, the height of the year box beside them.
        if (i == 2 || i == 3)
            PlaceTw(vbtn[i], lefts[i], i == 2 ? 0 : 150, 345, i == 2 ? 150 : 165);
        else
            PlaceTw(vbtn[i], lefts[i], 0, 225, 315);
        OnClick(vbtn[i], [this, i] { vbtn_Click(i); });
    }

    cmbMonth = new QComboBox(pbxDate);
    cmbMonth->setObjectName(QStringLiteral("cmbMonth"));
    cmbMonth->setAccessibleName(u("월"));
    PlaceTw(cmbMonth, 1080, 0, 615, 315);
    // `activated` comes only from a choice by the user, not from setCurrentIndex. Code that
    // changes the month therefore calls cmbMonth_Click itself when it wants the view to follow.
    connect(cmbMonth, &QComboBox::activated, this, [this] { cmbMonth_Click(); });

    vbtnToday = CreateControl(QString::fromLatin1(kVelButton), pbxDate, QStringLiteral("vbtnToday"));
    SetText(vbtnToday, u("오늘"));
    SetToolTip(vbtnToday, u("오늘"));
    PlaceTw(vbtnToday, 2520, 0, 585, 315);
    OnClick(vbtnToday, [this] { vbtnToday_Click(); });

    VelCalendar1 = CreateControl(QString::fromLatin1(kVelCalendar), frmCal, QStringLiteral("VelCalendar1"));
    ApplyCalendarLook(VelCalendar1);
    PlaceTw(VelCalendar1, 120, 720, 4425, 1860);
    OnClick(VelCalendar1, [this] { VelCalendar1_Click(); });

    lblTTL = new QLabel(frmCal);
    lblTTL->setObjectName(QStringLiteral("lblTTL"));
    lblTTL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTw(lblTTL, 2520, 2640, 1935, 255);

    cmbCat = new QComboBox(this);
    cmbCat->setObjectName(QStringLiteral("cmbCat"));
    cmbCat->setAccessibleName(u("범주"));
    PlaceTw(cmbCat, 3120, 3480, 1695, 315);
    connect(cmbCat, &QComboBox::activated, this, [this] { cmbCat_Click(); });

    lvAct = MakeReportList(this, QStringLiteral("lvAct"));
    lvAct->setAccessibleName(u("이날의 항목"));
    setBase(lvAct, kLightYellow);
    connect(lvAct, &QTreeWidget::itemDoubleClicked, this, [this] { lvAct_DblClick(); });
    lvYear = MakeReportList(this, QStringLiteral("lvYear"));
    lvYear->setAccessibleName(u("다른 해의 같은 날"));
    connect(lvYear, &QTreeWidget::itemClicked, this, [this] { lvYear_Click(); });

    vlblDate = CreateControl(QString::fromLatin1(kVelLabel), this, QStringLiteral("vlblDate"));
    PlaceTw(vlblDate, 4920, 1645, 9000, 375);

    txtDJ = new QPlainTextEdit(this);
    txtDJ->setObjectName(QStringLiteral("txtDJ"));
    txtDJ->setAccessibleName(u("일일기록"));
    setBase(txtDJ, kLightYellow);
    // The box is a plain QPlainTextEdit, so its focus changes and keys reach this class through
    // eventFilter alone. Without the filter nothing typed would be saved.
    txtDJ->installEventFilter(this);

    for (int i = 0; i < 3; ++i)
        shpBorder[i] = makeBorder(this, QStringLiteral("shpBorder_%1").arg(i));

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    PlaceTw(Picture1, 0, 0, 4215, 1215);
    Label2 = new QLabel(u("일일기록부는 잠금상태입니다."), Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    PlaceTw(Label2, 1200, 150, 2900, 300);
    Image2 = new QLabel(Picture1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(Icon(QStringLiteral("icoJnlLock")).pixmap(40, 40));
    PlaceTw(Image2, 240, 240, 720, 720);
    txtPassword = new QLineEdit(Picture1);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setAccessibleName(u("비밀번호"));
    txtPassword->setEchoMode(QLineEdit::Password);
    PlaceTw(txtPassword, 1200, 570, 1455, 315);
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] { txtPassword_KeyPress(); });
    cmdOK = new QPushButton(u("잠금해제"), Picture1);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    PlaceTw(cmdOK, 2760, 540, 975, 375);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    Picture1->hide();

    // F10 anywhere in the journal shows the review-later view.
    RegisterViewKeys(this, ViewKeys());

    resize(TwipsToPixels(15135), TwipsToPixels(7755));
    Form_Load();
}

// Calls the save directly instead of leaveText, so the text is written whether or not the box has
// the focus. The child widgets still exist here; QWidget's own destructor deletes them later.
frmJournal::~frmJournal()
{
    // Unload: the text is saved first (the program unloads its windows
    // before it closes the data file).
    if (loaded_ && MyDB && MyDB->IsOpen())
        txtDJ_LostFocus();
    // The procedures registered in Form_Load capture `this` and must not be run once the window is
    // gone.
    UnregisterView(QString::fromLatin1(kForm));
}

// ---- load, activation, lock ------------------------------------------------------

void frmJournal::Form_Load()
{
    SetColumn();
    SetComboDateToday();
    SetCalDateByCombo();
    SetCombo();
    CmbSetFlag = 1;
    {
        const QSignalBlocker block(cmbCat);
        // SetCombo leaves no entry selected, so the entry for every category is chosen here.
        cmbCat->setCurrentIndex(cmbCat->findText(u("모두")));
    }
    cmbCat->setToolTip(u("모두"));
    rememberedCat_ = u("모두");
    CmbSetFlag = 0;  // no handler ran to clear it
    SetJournalMarks();
    // Whatever text SetComboDateToday loaded gives way to the placeholder until Form_Activate has
    // decided on the lock. The placeholder is never saved, so this cannot overwrite today's
    // record.
    showPlaceholder();

    const QString form = QString::fromLatin1(kForm);
    RegisterViewProc(form, QStringLiteral("Form_Activate"), [this] { Form_Activate(); });
    RegisterViewProc(form, QStringLiteral("SetActList"), [this] { SetActList(); });
    RegisterViewProc(form, QStringLiteral("SetJournalDetail"), [this] { SetJournalDetail(); });
    RegisterViewProc(form, QStringLiteral("SetCombo"), [this] { SetCombo(); });
    RegisterViewProc(form, QStringLiteral("cmbCat_Click"), [this] { cmbCat_Click(); });
    RegisterViewProc(form, QStringLiteral("RefreshCatCombos"), [this] { RefreshCatCombos(); });
    RegisterViewProc(form, QStringLiteral("SetComboDateToday"), [this] { SetComboDateToday(); });
    RegisterViewProc(form, QStringLiteral("SetCalDateByCombo"), [this] { SetCalDateByCombo(); });
    // The caller leaves the date in an open request. When the request has no DjDateSel member, the
    // shared DjDateSel keeps the value it had.
    RegisterViewProc(form, QStringLiteral("DjSelectFromOutside"), [this] {
        const QVariantMap members = OpenRequest(QStringLiteral("frmJournal.DjSelectFromOutside"));
        if (members.contains(QStringLiteral("DjDateSel")))
            DjDateSel = members.value(QStringLiteral("DjDateSel")).toString();
        DjSelectFromOutside();
    });
    RegisterViewList(form, QStringLiteral("lvAct"), lvAct);
    RegisterViewList(form, QStringLiteral("lvYear"), lvYear);
    // Set last, so that the destructor saves only for a window whose loading ran to its end.
    loaded_ = true;
}

// With JnalPassChk 1 the journal locks as long as JnalUnlocked is false; with 2 it locks at every
// activation, even after an earlier unlock. Any other value shows the date at once.
void frmJournal::Form_Activate()
{
    CurView = kViewJournal;
    if ((JnalPassChk == 1 && !JnalUnlocked) || JnalPassChk == 2)
        LockJournal();
    else
        UnlockJournal();
}

void frmJournal::LockJournal()
{
    // Must precede the clearing below. The box is left empty, not with the placeholder, so without
    // this flag a later txtDJ_LostFocus would hand SaveJournal an empty text for shownDate_.
    locked_ = true;
    Picture1->show();
    Picture1->raise();
    for (QWidget* w : {static_cast<QWidget*>(frmCal), static_cast<QWidget*>(cmbCat), static_cast<QWidget*>(lvAct),
                       static_cast<QWidget*>(lvYear), static_cast<QWidget*>(txtDJ)})
        w->setEnabled(false);
    lvAct->clear();
    lvYear->clear();
    {
        const QSignalBlocker block(txtDJ);
        txtDJ->clear();
    }
    placeholderShown_ = false;
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void frmJournal::UnlockJournal()
{
    // Cleared before SetJournalDetail is called, which returns at once while the flag is set and
    // would leave the view empty.
    locked_ = false;
    Picture1->hide();
    for (QWidget* w : {static_cast<QWidget*>(frmCal), static_cast<QWidget*>(cmbCat), static_cast<QWidget*>(lvAct),
                       static_cast<QWidget*>(lvYear), static_cast<QWidget*>(txtDJ)})
        w->setEnabled(true);
    JnalUnlocked = true;
    SetJournalDetail();
}

// Compares the entry, without surrounding blanks, with the data file's password. A wrong password
// or a failed check leaves the view locked; only a match clears the box and unlocks.
void frmJournal::cmdOK_Click()
{
    const QString entry = txtPassword->text().trimmed();
    bool right = false;
    try {
        right = CheckDBPass(DB(), entry);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    if (!right) {
        MsgBox(u("암호를 확인하세요."), vbOKOnly);
        txtPassword->setFocus(Qt::OtherFocusReason);
        txtPassword->selectAll();
        return;
    }
    txtPassword->clear();
    UnlockJournal();
}

// Enter in the password box does the same as the button. After a wrong entry the text stays
// selected, ready to be typed over; after a right one the box is already empty.
void frmJournal::txtPassword_KeyPress()
{
    cmdOK_Click();
    txtPassword->selectAll();
}

// ---- the date ------------------------------------------------------------------

int frmJournal::yearBox() const
{
    // A text that is not a number gives 0.
    return Text(vtxtYear).trimmed().toInt();
}

void frmJournal::setYearBox(int year)
{
    SetText(vtxtYear, QString::number(year));
}

// Months count from 1 and list entries from 0: month 12 is index 11. Signals are held back so that
// nothing reacts before the year and the calendar agree with the new month.
void frmJournal::setMonthQuietly(int month)
{
    const QSignalBlocker block(cmbMonth);
    cmbMonth->setCurrentIndex(month - 1);
}

// Moves the year box, the month list and the calendar together, but loads nothing: the caller
// follows with SetJournalDetail. The boxes must match the calendar because SetCalDateByCombo
// copies them back into it.
void frmJournal::putDate(const QDate& d)
{
    setYearBox(d.year());
    setMonthQuietly(d.month());
    // Year and month first, so that the day always exists in the month shown.
    const Calendar c = cal();
    c.SetYear(d.year());
    c.SetMonth(d.month());
    c.SetSelDate(d.day());
}

// With no day selected (SelDate 0) the result is an invalid QDate, which the callers test before
// using it.
QDate frmJournal::calendarDate() const
{
    const Calendar c = cal();
    return QDate(c.Year(), c.Month(), c.SelDate());
}

// clearFocus delivers the focus-out before it returns, so the save is over when the caller goes
// on. A box without the focus was already saved when it lost it.
void frmJournal::leaveText()
{
    if (txtDJ->hasFocus())
        txtDJ->clearFocus();  // the focus-out saves the text for its own date
}

void frmJournal::SetComboDateToday()
{
    {
        const QSignalBlocker block(cmbMonth);
        cmbMonth->clear();
        // Entries "01" to "12" in order, which lets the rest of the code take index + 1 as the
        // month.
        for (int m = 1; m <= 12; ++m)
            cmbMonth->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    }
    // Today into the year box, the month list and the calendar; choosing the
    // month runs the month list's steps.
    putDate(Today());
    cmbMonth_Click();
}

// Copies the year box and the month list into the calendar and keeps the selected day where the
// month has it. With 31 selected, going to February 2024 gives 29, and to April gives 30.
void frmJournal::SetCalDateByCombo()
{
    const OwnReads reads;
    try {
        const Calendar c = cal();
        c.SetYear(yearBox());
        c.SetMonth(cmbMonth->currentIndex() + 1);
        // The selected day is cut back to the month's last day when shorter.
        const QDate first(c.Year(), c.Month(), 1);
        if (first.isValid() && c.SelDate() > first.daysInMonth())
            c.SetSelDate(first.daysInMonth());
    } catch (const std::exception& e) {
        ReportErrorStop(DlError(380, QString::fromUtf8(e.what()), QStringLiteral("frmJournal.SetCalDateByCombo")));
    }
}

// The order matters: the old text is saved, the calendar moves, and only then are the text and the
// marks read, both for the month the calendar now shows.
void frmJournal::cmbMonth_Click()
{
    leaveText();
    SetCalDateByCombo();
    SetJournalDetail();
    SetJournalMarks();
}

// Does not redraw the marks, as a click stays within the month shown. Callers that may have
// changed the month or the year call SetJournalMarks afterwards.
void frmJournal::VelCalendar1_Click()
{
    if (cal().SelDate() == 0)
        return;
    leaveText();
    SetJournalDetail();
}

// Index 0 and 1 step the month, 2 and 3 the year, 4 and 5 the day; the even ones of the first and
// last pair go back, while 2 goes forward. A step out of the calendar's years is dropped before
// any control has changed.
void frmJournal::vbtn_Click(int index)
{
    leaveText();
    const int month = cmbMonth->currentIndex() + 1;
    switch (index) {
    case 0:  // previous month
        // From January 2024 the year box goes to 2023 and the month to 12; the year limit is
        // tested only at this turn, since other steps stay in the same year.
        if (month <= 1) {
            if (!ui::InCalendarYears(yearBox() - 1))
                return;  // the calendar's first month
            setYearBox(yearBox() - 1);
            setMonthQuietly(12);
        } else {
            setMonthQuietly(month - 1);
        }
        cmbMonth_Click();
        break;
    case 1:  // next month
        if (month >= 12) {
            if (!ui::InCalendarYears(yearBox() + 1))
                return;  // the calendar's last month
            setYearBox(yearBox() + 1);
            setMonthQuietly(1);
        } else {
            setMonthQuietly(month + 1);
        }
        cmbMonth_Click();
        break;
    case 2:
    case 3:
        if (!ui::InCalendarYears(yearBox() + (index == 2 ? 1 : -1)))
            return;
        setYearBox(yearBox() + (index == 2 ? 1 : -1));
        // Also cuts the day for the new year: 29 February 2024 moved one year on becomes 28
        // February 2025.
        SetCalDateByCombo();
        VelCalendar1_Click();
        SetJournalMarks();
        break;
    case 4:
    case 5: {
        const QDate shown = calendarDate();
        // Date arithmetic carries over month and year ends: 31 December 2023 plus one day is 1
        // January 2024, and putDate then moves all three controls.
        const QDate to = shown.addDays(index == 4 ? -1 : 1);
        if (!shown.isValid() || !ui::InCalendarYears(to.year()))
            return;
        putDate(to);
        VelCalendar1_Click();
        SetJournalMarks();
        break;
    }
    default:
        break;
    }
}

void frmJournal::vbtnToday_Click()
{
    leaveText();
    putDate(Today());
    SetCalDateByCombo();
    SetJournalDetail();
    SetJournalMarks();
}

void frmJournal::lvYear_Click()
{
    QTreeWidgetItem* row = lvYear->currentItem();
    if (lvYear->topLevelItemCount() == 0 || !row)
        return;
    // The key is two letters followed by the date, so "DJ2023-05-01" gives 2023-05-01. The date is
    // taken out now because SetJournalDetail clears this list, which deletes the row.
    const QDate d = QDate::fromString(RowKey(row).mid(2), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return;
    leaveText();
    putDate(d);
    SetCalDateByCombo();
    SetJournalDetail();
    SetJournalMarks();
}

// Shows the date in DjDateSel. Its first ten characters are read, so a time behind the date does
// no harm; a text that is no date leaves the view as it is.
void frmJournal::DjSelectFromOutside()
{
    const QDate d = QDate::fromString(DjDateSel.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return;
    leaveText();
    // Set before the tab is activated, so that the activation already loads this date. If the view
    // locks instead, the calendar keeps the date and UnlockJournal shows it later.
    putDate(d);
    // The journal tab; its activation locks the view or shows the date.
    RunCommand(QStringLiteral("mnuView_Journal"));
    SetCalDateByCombo();
    SetJournalDetail();
    SetJournalMarks();
}

// ---- what the view shows --------------------------------------------------------

void frmJournal::refreshCount()
{
    lblTTL->setText(CountCaption(CountJournals()));
}

void frmJournal::SetJournalDetail()
{
    const OwnReads reads;
    if (locked_)
        return;
    // Text still being typed belongs to the date shown so far: saved first.
    leaveText();
    try {
        const QDate d = calendarDate();
        if (!d.isValid())
            return;
        // From here on a focus-out saves under the new date.
        shownDate_ = dateText(d);
        // Qt counts Monday 1 to Sunday 7, while the name is asked for with Sunday as 1: Sunday
        // gives 7 % 7 + 1 = 1, Monday 2 and Saturday 7.
        QString banner = QStringLiteral(" %1년 %2월 %3일  ").arg(d.year()).arg(d.month()).arg(d.day())
                         + WeekDayName(d.dayOfWeek() % 7 + 1);
        const QDate today = Today();
        if (d == today)
            banner += u("  [오늘]");
        else if (d == today.addDays(-1))
            banner += u("  [ 어제 ]");
        SetText(vlblDate, banner);
        vlblDate->setProperty("Tag", shownDate_);
        refreshCount();
        // No value means no record for the date, which shows the placeholder; a record with an
        // empty text counts as existing.
        const std::optional<QString> memo = ReadJournal(shownDate_);
        DjRecordExists = memo ? 1 : 0;
        if (memo)
            showText(*memo);
        else
            showPlaceholder();
    } catch (const DlError& e) {
        ReportErrorStop(e);
        return;
    }
    SetActList();
    SetPastYearsList();
}

// Lists the items of shownDate_ that pass the category filter. It reads no control for the date,
// so it can run alone when only the filter or the items have changed.
void frmJournal::SetActList()
{
    const OwnReads reads;
    lvAct->clear();
    if (shownDate_.isEmpty())
        return;
    DayItemsQuery q;
    q.date = shownDate_;
    // No selection, as SetCombo leaves it, counts as every category.
    q.category = cmbCat->currentIndex() >= 0 ? cmbCat->currentText() : u("모두");
    q.privateHidden = PrivateView == 3;
    q.time24 = Pref.Time24;
    try {
        const std::vector<DayItem> items = LoadDayItems(q);
        // The rows are gathered first and added in one call, so the tree is updated once and not
        // for each row.
        QList<QTreeWidgetItem*> rows;
        for (const DayItem& it : items) {
            auto* row = new QTreeWidgetItem;
            SetRowKey(row, it.key);
            row->setText(0, it.text);
            row->setIcon(0, Icon(it.icon));
            row->setText(1, it.date);
            if (!it.fullDate.isEmpty())
                SetRowData(row, 1, it.fullDate);
            row->setText(2, it.done);
            if (it.memo)
                row->setIcon(3, Icon(QStringLiteral("icoMemo2")));
            rows << row;
        }
        lvAct->addTopLevelItems(rows);
        ColorDoneRows(lvAct);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
    SetGridLines(lvAct, Pref.LvGridLine);
}

// Built from shownDate_, so SetJournalDetail calls it only after that has been set.
void frmJournal::SetPastYearsList()
{
    const OwnReads reads;
    lvYear->clear();
    try {
        const QDate shown = QDate::fromString(shownDate_, QStringLiteral("yyyy-MM-dd"));
        for (const PastYearRow& r : LoadPastYears(shown, Today())) {
            auto* row = new QTreeWidgetItem(lvYear);
            SetRowKey(row, r.key);
            row->setText(0, r.text);
            row->setIcon(0, Icon(QStringLiteral("icoJnl")));
            row->setText(1, r.firstLine);
        }
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
    if (Pref.LvLineColor)
        SetListStripe(lvYear);
    SetGridLines(lvYear, Pref.LvGridLine);
}

void frmJournal::SetJournalMarks()
{
    const OwnReads reads;
    const Calendar c = cal();
    // Old marks go first; otherwise each call would add a second mark to days that have one.
    c.ClearSchedule();
    try {
        // A new mark goes in at the number GetDateScheduleNum gives for that day; txtDJ_LostFocus
        // takes the last one out again at that number minus one.
        for (int day : JournalDaysOfMonth(c.Year(), c.Month()))
            c.AddSchedule(c.Year(), c.Month(), day, c.GetDateScheduleNum(c.Year(), c.Month(), day), QStringLiteral("1"));
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void frmJournal::SetColumn()
{
    SetColumnTw(lvAct, 0, u("제목"), 3130);
    SetColumnTw(lvAct, 1, u("기한"), 950);
    // Width 0 keeps this column out of sight while its text stays in the row.
    SetColumnTw(lvAct, 2, QStringLiteral("Done"), 0);
    SetColumnTw(lvAct, 3, QString(), 250, Qt::AlignHCenter, QStringLiteral("icoMemo2"));
    SetColumnTw(lvYear, 0, u("년도/날짜"), 2400);
    SetColumnTw(lvYear, 1, u("한줄 일기"), 5000);
}

// ---- the category filter ---------------------------------------------------------

void frmJournal::SetCombo()
{
    const OwnReads reads;
    const QSignalBlocker block(cmbCat);
    cmbCat->clear();
    try {
        cmbCat->addItems(CategoryFilterEntries());
    } catch (const DlError& e) {
        ReportError(e);
    }
    // Nothing is selected after a refill; Form_Load and RefreshCatCombos choose the entry
    // themselves.
    cmbCat->setCurrentIndex(-1);
}

void frmJournal::cmbCat_Click()
{
    // A flag of 1 makes this handler skip one call, clearing the flag instead of changing the
    // filter.
    if (CmbSetFlag == 1) {
        CmbSetFlag = 0;
        return;
    }
    rememberedCat_ = cmbCat->currentText();
    cmbCat->setToolTip(rememberedCat_);
    SetActList();
}

// Refills the category list and puts the user's choice back, as SetCombo drops it. A remembered
// category that is no longer listed is replaced by the entry for every category.
void frmJournal::RefreshCatCombos()
{
    SetCombo();
    {
        const QSignalBlocker block(cmbCat);
        int i = cmbCat->findText(rememberedCat_);
        if (i < 0) {
            rememberedCat_ = u("모두");
            i = cmbCat->findText(rememberedCat_);
        }
        cmbCat->setCurrentIndex(i);
    }
    cmbCat->setToolTip(rememberedCat_);
    SetActList();
}

// ---- the day's items ----------------------------------------------------------------

void frmJournal::lvAct_DblClick()
{
    QTreeWidgetItem* row = lvAct->currentItem();
    if (lvAct->topLevelItemCount() == 0 || !row)
        return;
    const QString key = RowKey(row);
    try {
        // The key's first two letters choose the window: NC rows open nothing, CI rows open the
        // calendar entry, and all others are opened as actions.
        if (key.startsWith(QLatin1String("NC")))
            return;
        if (key.startsWith(QLatin1String("CI")))
            OpenCalInfoWindow(KeyNumber(key));
        else
            OpenActionWindow(KeyNumber(key));
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

// ---- the text box ------------------------------------------------------------------

bool frmJournal::holdsPlaceholder() const
{
    // Judged by the text in the box, not by placeholderShown_.
    return txtDJ->toPlainText() == Placeholder();
}

void frmJournal::showPlaceholder()
{
    QPalette p = txtDJ->palette();
    p.setColor(QPalette::Text, kGrey);
    txtDJ->setPalette(p);
    txtDJ->setPlainText(Placeholder());
    placeholderShown_ = true;
    // A box that already has the focus gets no new focus-in, so the placeholder is removed at once
    // and the user can type into an empty box.
    if (txtDJ->hasFocus())
        txtDJ_GotFocus();
}

void frmJournal::showText(const QString& text)
{
    QPalette p = txtDJ->palette();
    // showPlaceholder may have left the text colour grey.
    p.setColor(QPalette::Text, Qt::black);
    txtDJ->setPalette(p);
    txtDJ->setPlainText(text);
    placeholderShown_ = false;
}

// Empties the box only when it holds the placeholder; a real text stays untouched.
void frmJournal::txtDJ_GotFocus()
{
    if (!holdsPlaceholder())
        return;
    txtDJ->clear();
    QPalette p = txtDJ->palette();
    p.setColor(QPalette::Text, Qt::black);
    txtDJ->setPalette(p);
    placeholderShown_ = false;
}

// Saves the box under shownDate_, then brings the calendar mark, DjRecordExists and the count in
// line with what SaveJournal did. The placeholder is not a text and is never passed on.
void frmJournal::txtDJ_LostFocus()
{
    if (locked_ || holdsPlaceholder() || shownDate_.isEmpty())
        return;
    SaveResult result = SaveResult::Nothing;
    {
        // The text is saved, whatever moved the focus: a failure is told.
        const AskedByUser asked;
        try {
            result = SaveJournal(shownDate_, txtDJ->toPlainText(), DjRecordExists == 1);
        } catch (const DlError& e) {
            // The box and DjRecordExists stay as they were, so the next focus-out tries the same
            // save again.
            ReportError(e);
            return;
        }
    }
    // Taken from shownDate_ and not from the calendar, which may already stand on the day just
    // clicked.
    const QDate d = QDate::fromString(shownDate_, QStringLiteral("yyyy-MM-dd"));
    const Calendar c = cal();
    switch (result) {
    case SaveResult::Added:
        c.AddSchedule(d.year(), d.month(), d.day(), c.GetDateScheduleNum(d.year(), d.month(), d.day()),
                      QStringLiteral("1"));
        DjRecordExists = 1;
        break;
    case SaveResult::Deleted:
        showPlaceholder();
        c.RemoveSchedule(d.year(), d.month(), d.day(), c.GetDateScheduleNum(d.year(), d.month(), d.day()) - 1);
        DjRecordExists = 0;
        break;
    // Nothing was stored and no record was there, so the mark and DjRecordExists are already
    // right.
    case SaveResult::Nothing:
        showPlaceholder();
        break;
    case SaveResult::Updated:
        break;
    }
    try {
        refreshCount();
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// Handles Alt+N (bullet and time) and Alt+B (bullet), inserted at the cursor. True means the key
// is used up. Alt must be the only modifier, apart from the keypad flag.
bool frmJournal::txtDJ_KeyDown(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::AltModifier)
        return false;
    if (e->key() == Qt::Key_N) {
        const QTime now = Now().time();
        // Twelve-hour clock with 12 in place of 0: 00:05 is written as "12:05 am" and 13:07 as
        // "01:07 pm".
        const int h12 = now.hour() % 12 == 0 ? 12 : now.hour() % 12;
        txtDJ->insertPlainText(u("●") + QStringLiteral("%1:%2 %3 : ")
                                            .arg(h12, 2, 10, QLatin1Char('0'))
                                            .arg(now.minute(), 2, 10, QLatin1Char('0'))
                                            .arg(now.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm")));
        return true;
    }
    if (e->key() == Qt::Key_B) {
        txtDJ->insertPlainText(u("● "));
        return true;
    }
    return false;
}

// Focus events are acted on and then passed on, because the box needs them too for its cursor.
// Only the two Alt keys stop here.
bool frmJournal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDJ) {
        switch (event->type()) {
        case QEvent::FocusIn:
            txtDJ_GotFocus();
            break;
        case QEvent::FocusOut:
            txtDJ_LostFocus();
            break;
        case QEvent::ShortcutOverride: {
            auto* k = static_cast<QKeyEvent*>(event);
            if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier
                && (k->key() == Qt::Key_N || k->key() == Qt::Key_B)) {
                // Qt asks first whether the widget wants the key. Accepting sends Alt+N and Alt+B
                // on as key presses, instead of to a shortcut or menu that uses the same letter.
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            if (txtDJ_KeyDown(static_cast<QKeyEvent*>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- layout -------------------------------------------------------------------------

void frmJournal::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmJournal::Form_Resize()
{
    // Keeps the half-moved controls from being painted; it must be switched on again at the end,
    // so no early return may be added between.
    setUpdatesEnabled(false);
    const double W = WidthTw(this);
    const double H = HeightTw(this);
    PlaceTw(Picture1, (W - WidthTw(Picture1)) / 2, (H - HeightTw(Picture1)) / 2, WidthTw(Picture1),
            HeightTw(Picture1));
    // The calendar frame is 2950 high, so the list ends about 110 above the bottom edge. The first
    // column gets what is left after 950 and 250 for the others and 255 spare: 4695 - 1455 = 3240.
    if (PlaceTw(lvAct, 120, 3840, 4695, H - HeightTw(frmCal) - 1000))
        lvAct->setColumnWidth(0, TwipsToPixels(WidthTw(lvAct) - 1455));
    // 2655 is the first column's 2400 plus 255 spare.
    if (PlaceTw(lvYear, 4920, 600, W - 5025, 975))
        lvYear->setColumnWidth(1, TwipsToPixels(WidthTw(lvYear) - 2655));
    PlaceTw(vlblDate, LeftTw(lvYear), TopTw(lvYear) + HeightTw(lvYear) + 70, WidthTw(lvYear), HeightTw(vlblDate));
    // With the list at 600, 975 high, the date label starts at 1645 and the text at 1645 + 375 +
    // 15 = 2035; a height of H - 2100 leaves about 65 below it.
    PlaceTw(txtDJ, LeftTw(lvYear), TopTw(vlblDate) + HeightTw(vlblDate) + 15, WidthTw(lvYear), H - 2100);
    const QWidget* framed[3] = {lvAct, lvYear, txtDJ};
    // Placed after the three widgets, since each frame takes its position from the widget it
    // surrounds: 15 twips outside on every side, hence 30 more in width and height.
    for (int i = 0; i < 3; ++i)
        PlaceTw(shpBorder[i], LeftTw(framed[i]) - 15, TopTw(framed[i]) - 15, WidthTw(framed[i]) + 30,
                HeightTw(framed[i]) + 30);
    PlaceTw(picBanner, 0, 0, W, HeightTw(picBanner));
    setUpdatesEnabled(true);
}

} // namespace dl::journal
