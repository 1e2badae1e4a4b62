/*
 * Shows one week as seven day lists plus a list of undated actions, beside a calendar and a panel
 * with the project of the selected action. The year box, month box and calendar together hold the
 * current date; VelCalendar1_Click turns it into the seven list dates and refills the lists. State
 * travels in widget tags: a day list carries its date, vlblPrj the project number and lvPrj the
 * selected action's number. These must be written before the fills that read them. Mouse, focus
 * and key events on the lists arrive through a filter on the application.
 */
#include "frmWeek.h"

#include "CalendarLook.h"

#include "Clock.h"
#include "DlError.h"
#include "ErrorClaim.h"
#include "Icons.h"
#include "ListColors.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "Numbering.h"
#include "Preferences.h"
#include "PrivateNames.h"
#include "PrjComplete.h"
#include "ProjectsEdit.h"
#include "SharedState.h"
#include "Twips.h"
#include "UpdateLists.h"
#include "ViewControls.h"
#include "ViewKeys.h"
#include "ViewRegistry.h"
#include "WaitCursor.h"
#include "WeekControls.h"
#include "WeekMenus.h"
#include "WeekStore.h"
#include "WeekWindows.h"
#include "WinColor.h"

#include "VelButton.h"
#include "VelCalendar.h"
#include "VelError.h"
#include "VelLabel.h"
#include "VelTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QTreeWidget>

namespace dl {

using namespace week;

namespace {

// A QPointer, so that Instance() gives null by itself once the window is destroyed.
QPointer<frmWeek>& instance()
{
    static QPointer<frmWeek> w;
    return w;
}

const QString kForm = QStringLiteral("frmWeek");
// The height of a day's header, in twips.
constexpr double kDayHeaderTw = 260;
const QString kAll = QStringLiteral("모두");
const QString kCatEdit = QStringLiteral("범주편집...");
// Holds the tick as the code last knew it. The itemChanged signal also comes for colours and
// texts, and comparing with this role tells a real tick apart. Code that sets a check state must
// therefore write this role too, or the next change of the row would pass for a tick by the user.
constexpr int kCheckedRole = Qt::UserRole + 40;

QString iso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Qt counts Monday as 1 up to Sunday as 7; the remainder by 7 moves Sunday to 0, the first name,
// and leaves the other days at 1 to 6.
QString shortDayName(const QDate& d)
{
    static const char* const names[] = {"일", "월", "화", "수", "목", "금", "토"};
    return QString::fromUtf8(names[d.dayOfWeek() % 7]);
}

// Colours the subject and the date. Each setForeground makes the list send itemChanged, so callers
// outside a blocked fill raise checkGuard_ around it.
void colorRow(QTreeWidgetItem* row, WinColorNo c)
{
    const QColor color = ColorFromWin(c);
    row->setForeground(0, color);
    row->setForeground(1, color);
}

// A failure shown as "n:text" under its source with the stop icon.
void reportStop(long number, const QString& text, const QString& source)
{
    ReportErrorStop(DlError(number, text, source));
}

void setListBack(QTreeWidget* list, const QColor& c)
{
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, c);
    list->setPalette(pal);
}

} // namespace

frmWeek::frmWeek(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("주간보기"));
    instance() = this;
    buildUi();
    Form_Load();
    // Installed last, when the lists that eventFilter compares with already exist. As a filter on
    // the application it sees the events of other windows too and has to sort them out itself.
    qApp->installEventFilter(this);
    // The window's keys, whichever control has the focus.
    RegisterViewKeys(this, ViewKeys({{Qt::Key_Left, [this] { vbtn_Click(4); }},
                                     {Qt::Key_Right, [this] { vbtn_Click(5); }},
                                     {Qt::Key_Up, [this] { vbtnToday_Click(); }},
                                     {Qt::Key_Down, [this] { vbtnToday_Click(); }}}));
}

// Takes back what the constructor and Form_Load handed out, since the registered functions refer
// to this window.
frmWeek::~frmWeek()
{
    qApp->removeEventFilter(this);
    UnregisterView(kForm);
    UnregisterComboText(QStringLiteral("WCat"));
}

frmWeek* frmWeek::Instance()
{
    return instance();
}

// ---- the window's controls -----------------------------------------------------

void frmWeek::buildUi()
{
    picBanner = new QWidget(this);
    picBanner->setObjectName("picBanner");
    picBanner->setAutoFillBackground(true);
    {
        QPalette pal = picBanner->palette();
        pal.setColor(QPalette::Window, ColorFromWin(10245186));
        picBanner->setPalette(pal);
    }
    auto whiteLabel = [](QWidget* parent, const char* name, WinColorNo color) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, ColorFromWin(color));
        l->setPalette(pal);
        return l;
    };
    lblDayBanner = whiteLabel(picBanner, "lblDayBanner", 16777215);
    PlaceTw(lblDayBanner, 240, 120, 2415, 240);
    lblLun = whiteLabel(picBanner, "lblLun", 14737632);
    PlaceTw(lblLun, 2640, 135, 1935, 240);
    Label5 = whiteLabel(picBanner, "Label5", 16777215);
    Label5->setText(QStringLiteral("범주"));
    PlaceTw(Label5, 8125, 150, 735, 210);
    cmbCat = new QComboBox(picBanner);
    cmbCat->setObjectName("cmbCat");
    Label5->setBuddy(cmbCat);
    PlaceTw(cmbCat, 8925, 90, 1815, 300);
    // This hidden label and the next hold the selection as text: the date of the chosen list and
    // its index. SelectedDate and SelectedListIndex read them, and lblSelDate is also registered
    // as a text of the view.
    lblSelDate = new QLabel(picBanner);
    lblSelDate->setObjectName("lblSelDate");
    lblSelDate->hide();
    lblSelLvIndex = new QLabel(picBanner);
    lblSelLvIndex->setObjectName("lblSelLvIndex");
    lblSelLvIndex->hide();

    auto shape = [this](const QString& name, WinColorNo color) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(QFrame::Box);
        f->setLineWidth(1);
        QPalette pal = f->palette();
        pal.setColor(QPalette::WindowText, ColorFromWin(color));
        f->setPalette(pal);
        // The frames are decoration, so mouse events go through them to whatever lies beneath.
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        return f;
    };
    for (int i = 0; i < 8; ++i)
        shpBorder[i] = shape(QStringLiteral("shpBorder(%1)").arg(i), 16761024);
    shpNo7 = shape(QStringLiteral("shpNo7"), 16761024);
    ShpSelect = shape(QStringLiteral("ShpSelect"), 255);

    for (int i = 0; i < 8; ++i) {
        QTreeWidget* list = MakeReportList(this, QStringLiteral("lvWeek(%1)").arg(i));
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSizeF(8.25);
        list->setFont(f);
        lvWeek[i] = list;
        // Mouse events reach the viewport and not the list itself, so the index is put there for
        // eventFilter to read. Values 0 to 7 are the lists of the grid; the project panel uses 8.
        list->viewport()->setProperty("dlWeekList", i);
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this, i] { lvWeek_DblClick(i); });
        connect(list, &QTreeWidget::itemChanged, this, [this, i](QTreeWidgetItem* item, int column) {
            if (column != 0 || checkGuard_)
                return;
            const bool now = item->checkState(0) == Qt::Checked;
            if (item->data(0, kCheckedRole).toBool() == now)
                return;  // a colour or text change, not the tick
            item->setData(0, kCheckedRole, now);
            // The list may be rebuilt by what the tick sets off: run it once
            // the list has finished with the item.
            const QString key = RowKey(item);
            // The row is looked up again by its key when the queued call runs, because a rebuild
            // in between would have deleted `item`. A row that is gone arrives as null, which
            // lvWeek_ItemCheck ignores.
            QMetaObject::invokeMethod(
                this, [this, i, key] { lvWeek_ItemCheck(i, FindRowByKey(lvWeek[i], key)); }, Qt::QueuedConnection);
        });
        auto* header = new VelLabel(this);
        header->setObjectName(QStringLiteral("vlblDate(%1)").arg(i));
        header->SetTextAlign(1);
        vlblDate[i] = header;
        connect(header, &VelLabel::MouseUp, this, [this, i](short button, short, float, float) {
            vlblDate_MouseUp(i, button);
        });
    }
    // The eighth list holds the undated actions. SetWeekDates touches lists 0 to 6 alone, so this
    // header's text and colours are set once here.
    vlblDate[7]->SetText(QStringLiteral("날짜없음"));
    lvWeek[7]->setAccessibleName(vlblDate[7]->Text());
    vlblDate[7]->SetBackColor(8421504);
    vlblDate[7]->SetTextColor(16777215);

    frmCal = new QGroupBox(this);
    frmCal->setObjectName("frmCal");
    pbxDate = new QWidget(frmCal);
    pbxDate->setObjectName("pbxDate");
    PlaceTw(pbxDate, 240, 240, 3735, 375);
    VelCalendar1 = new vel::VelCalendar(frmCal);
    VelCalendar1->setObjectName("VelCalendar1");
    ApplyCalendarLook(VelCalendar1);
    PlaceTw(VelCalendar1, 120, 720, 4110, 1845);
    connect(VelCalendar1, &vel::VelCalendar::Click, this, [this] { VelCalendar1_Click(); });

    vtxtYear = new vel::VelTextBox(pbxDate);
    vtxtYear->setObjectName("vtxtYear");
    vtxtYear->setAccessibleName(QStringLiteral("연도"));
    // The year is not typed: the buttons and the code that follows a chosen date write it, so it
    // can be read back as a number.
    vtxtYear->SetLocked(true);
    vtxtYear->SetBorderTextMargin(1);  // four digits fit the narrow box
    PlaceTw(vtxtYear, 120, 0, 615, 315);
    cmbMonth = new QComboBox(pbxDate);
    cmbMonth->setObjectName("cmbMonth");
    cmbMonth->setAccessibleName(QStringLiteral("월"));
    PlaceTw(cmbMonth, 1200, 0, 615, 315);
    // The activated signal comes for a choice by the user and not when code selects an entry, so
    // the quiet selections made while navigating do not reload the week.
    connect(cmbMonth, &QComboBox::activated, this, [this] {
        SetCalDateByCombo();
        VelCalendar1_Click();
    });
    // Each named by the step it takes.
    struct Nav {
        const char* caption;
        const char* name;
        double left, top, width, height;
    };
    // The position in this table is the argument of vbtn_Click: 0 and 1 step the month, 2 and 3
    // the year, 4 and 5 the week. Reordering the entries means changing the switch there too.
    static const Nav navs[6] = {{"◀", "지난달", 2160, 0, 225, 315},  {"▶", "다음달", 3480, 0, 225, 315},
                                {"▲", "다음해", 750, 0, 345, 150},   {"▼", "지난해", 750, 150, 345, 165},
                                {"<", "지난주", 2400, 0, 225, 315},  {">", "다음주", 3240, 0, 225, 315}};
    for (int i = 0; i < 6; ++i) {
        auto* b = new VelButton(pbxDate);
        b->setObjectName(QStringLiteral("vbtn(%1)").arg(i));
        b->SetText(QString::fromUtf8(navs[i].caption));
        b->setAccessibleName(QString::fromUtf8(navs[i].name));
        b->SetIndex(i);
        PlaceTw(b, navs[i].left, navs[i].top, navs[i].width, navs[i].height);
        vbtn[i] = b;
        connect(b, &VelButton::Click, this, [this, i](short) { vbtn_Click(i); });
    }
    vbtnToday = new VelButton(pbxDate);
    vbtnToday->setObjectName("vbtnToday");
    vbtnToday->SetText(QStringLiteral("오늘"));
    PlaceTw(vbtnToday, 2640, 0, 585, 315);
    connect(vbtnToday, &VelButton::Click, this, [this](short) { vbtnToday_Click(); });

    vlblPrj = new VelLabel(this);
    vlblPrj->setObjectName("vlblPrj");
    vlblPrj->SetText(QString());
    vbtnGo = new VelButton(this);
    vbtnGo->setObjectName("vbtnGo");
    vbtnGo->SetText(QStringLiteral("Go"));
    connect(vbtnGo, &VelButton::Click, this, [this](short) { vbtnGo_Click(); });
    lvPrj = MakeReportList(this, QStringLiteral("lvPrj"));
    lvPrj->setAccessibleName(QStringLiteral("프로젝트의 다음행동"));
    {
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSizeF(8.25);
        lvPrj->setFont(f);
        setListBack(lvPrj, ColorFromWin(13565951));
    }
    lvPrj->viewport()->setProperty("dlWeekList", 8);
    connect(lvPrj, &QTreeWidget::itemDoubleClicked, this, [this] { lvPrj_DblClick(); });

    // The frames lie under the lists; the red frame of the selected list lies
    // over the blue border at the same place, so that it shows.
    ShpSelect->lower();
    // Each lower() puts the widget at the very bottom, so what is lowered later ends up deeper:
    // ShpSelect, lowered first, stays above these borders.
    for (QFrame* f : shpBorder)
        f->lower();
    shpNo7->lower();

    connect(cmbCat, &QComboBox::activated, this, [this] { cmbCat_Click(); });
    CreateWeekMenus(this);
    resize(TwipsToPixels(15315), TwipsToPixels(8925));
}

// ---- lifecycle -------------------------------------------------------------------

void frmWeek::Form_Load()
{
    // The order matters. The month box must have its entries before a month can be selected, the
    // calendar must stand on today before SetWeekDates derives the week, and the list tags written
    // there must exist before the fill reads them.
    SetColumn();
    SetCombo();
    const QString name = ReadCmbSetCategory(QStringLiteral("WCat"));
    // The remembered category may have been renamed or deleted since; the filter then starts at
    // "모두".
    if (!SelectComboQuietly(cmbCat, name))
        SelectComboQuietly(cmbCat, kAll);
    SetTag(cmbCat, cmbCat->currentText());
    SetComboDateToday();
    SetCalDateByCombo();
    SetWeekDates();
    FillViewOnLoad(this, kForm, std::vector<FillStep>{[this] { return SetAllWeekGridPieces(); }});
    lblSelDate->setText(iso(Today()));
    SetTag(vlblPrj, QString());
    SetTag(lvPrj, QString());

    for (int i = 0; i < 8; ++i)
        RegisterViewList(kForm, QStringLiteral("lvWeek(%1)").arg(i), lvWeek[i]);
    RegisterViewList(kForm, QStringLiteral("lvPrj"), lvPrj);
    QPointer<frmWeek> self(this);
    // Wraps each registered function with a check of the window's QPointer, so that a call
    // arriving after the window has gone does nothing.
    auto proc = [this, self](const char* name, std::function<void()> fn) {
        RegisterViewProc(kForm, QString::fromLatin1(name), [self, fn] {
            if (self)
                fn();
        });
    };
    RegisterViewFill(kForm, QStringLiteral("SetAllWeekGrid"), [this] { return SetAllWeekGridPieces(); });
    proc("SetLinkedPrjList", [this] { SetLinkedPrjList(); });
    proc("SetCombo", [this] { SetCombo(); });
    proc("cmbCat_Click", [this] { cmbCat_Click(); });
    proc("VelCalendar1_Click", [this] { VelCalendar1_Click(); });
    proc("DeleteCurrentItem", [this] { DeleteCurrentItem(); });
    proc("Form_Activate", [] { CurView = kViewWeek; });
    RegisterViewText(this, kForm, QStringLiteral("lblSelDate"), [this] { return lblSelDate->text(); });
    RegisterViewText(this, kForm, QStringLiteral("cmbCat"), [this] { return cmbCat->currentText(); });
    // Gives an empty text once the window has gone, by the same check.
    RegisterComboText(QStringLiteral("WCat"), [self] { return self ? self->cmbCat->currentText() : QString(); });
    loaded_ = true;
}

void frmWeek::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CurView = kViewWeek;
}

// ---- category filter -------------------------------------------------------------

void frmWeek::SetCombo()
{
    ui::FillCategoryBox(cmbCat, QStringLiteral("NA"), {kAll}, {QStringLiteral("범주없음"), kCatEdit});
}

// CmbSetFlag works once: a call that finds it at 1 resets it and does nothing else, so the next
// choice counts again. A normal choice refills the lists and leaves the dates alone.
void frmWeek::cmbCat_Click()
{
    if (CmbSetFlag == 1) {
        CmbSetFlag = 0;
        return;
    }
    if (cmbCat->currentText() == kCatEdit) {
        // The category editor refills this filter when it closes.
        RunCommand(QStringLiteral("mnuTool_Cat"));
        return;
    }
    SetTag(cmbCat, cmbCat->currentText());
    SetAllWeekGrid();
}

QString frmWeek::CategoryText() const
{
    return cmbCat->currentText();
}

// ---- dates and navigation -----------------------------------------------------------

QDate frmWeek::calendarDate() const
{
    // With no day selected (SelDate 0) the result is an invalid date, so callers that can meet
    // this case test for it.
    return QDate(VelCalendar1->Year(), VelCalendar1->Month(), VelCalendar1->SelDate());
}

// Fills the month box with "01" to "12", the two-digit form that the "MM" texts are matched
// against. It appends, so it belongs in the load alone: a second call would list each month twice.
void frmWeek::SetComboDateToday()
{
    for (int m = 1; m <= 12; ++m)
        cmbMonth->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    const QDate t = Today();
    vtxtYear->SetText(QString::number(t.year()));
    SelectComboQuietly(cmbMonth, t.toString(QStringLiteral("MM")));
    try {
        VelCalendar1->setYear(static_cast<qint16>(t.year()));
        VelCalendar1->setMonth(t.month());
        VelCalendar1->setSelDate(t.day());
    } catch (const vel::VelError& e) {
        reportStop(e.Number, e.Description, e.Source);
    }
}

// Carries the year and month boxes over to the calendar and leaves the selected day to the caller.
// The schedule is cleared and today marked afresh each time, so marks do not pile up. After a
// calendar error the banner keeps its old text.
void frmWeek::SetCalDateByCombo()
{
    if (VelCalendar1->SelDate() == 0)
        return;
    try {
        VelCalendar1->ClearSchedule();
        const QDate t = Today();
        const auto y = static_cast<qint16>(t.year());
        const auto m = static_cast<uchar>(t.month());
        const auto d = static_cast<uchar>(t.day());
        VelCalendar1->AddSchedule(y, m, d, VelCalendar1->GetDateScheduleNum(y, m, d), QStringLiteral("1"));
        VelCalendar1->setYear(static_cast<qint16>(vtxtYear->Text().toInt()));
        VelCalendar1->setMonth(cmbMonth->currentText().toInt());
    } catch (const vel::VelError& e) {
        reportStop(e.Number, e.Description, e.Source);
        return;
    }
    writeBanner();
}

void frmWeek::writeBanner()
{
    const QDate d = calendarDate();
    if (!d.isValid())
        return;
    // WeekDayName is given 1 for Sunday up to 7 for Saturday: a Sunday is 7 % 7 + 1 = 1, a
    // Wednesday 3 % 7 + 1 = 4.
    lblDayBanner->setText(QStringLiteral("%1년 %2월 %3일 %4")
                              .arg(d.year())
                              .arg(d.month())
                              .arg(d.day())
                              .arg(WeekDayName(d.dayOfWeek() % 7 + 1)));
    lblLun->setText(Pref.ShowLun ? LunarLine(d) : QString());
}

// The common end of the ways to another week: navigation sets the boxes and the calendar, then
// calls this. SetWeekDates must run before SetAllWeekGrid, because the lists learn their dates
// from the tags it writes.
void frmWeek::VelCalendar1_Click()
{
    // No day is selected: the first of the month is chosen and this call ends without reloading
    // the lists.
    if (VelCalendar1->SelDate() == 0) {
        VelCalendar1->setSelDate(1);
        return;
    }
    const QDate d(vtxtYear->Text().toInt(), cmbMonth->currentText().toInt(), VelCalendar1->SelDate());
    lblSelDate->setText(iso(d));
    SetWeekDates();
    SetAllWeekGrid();
    writeBanner();
}

// Keeps the index in framed_, so that Form_Resize can draw the frame again when the lists have
// moved. The frame lies one pixel outside the slot on each side.
void frmWeek::frameList(int index)
{
    framed_ = index;
    ShpSelect->setGeometry(daySlot(index).adjusted(-1, -1, 1, 1));
}

// The smallest rectangle around the list and the header below it. The header is narrower than the
// list, so the strip to its left belongs to the slot as well.
QRect frmWeek::daySlot(int index) const
{
    return lvWeek[index]->geometry() | vlblDate[index]->geometry();
}

// Finds the Sunday on or before the calendar's date and deals the seven days out from there. For
// Wednesday 2024-05-15, w is 3 and Sunday is 2024-05-12; lists 0 to 6 get the tags 2024-05-12 to
// 2024-05-18 and list 3 is framed.
void frmWeek::SetWeekDates()
{
    if (VelCalendar1->SelDate() == 0)
        return;
    const QDate d = calendarDate();
    const int w = d.dayOfWeek() % 7;
    const QDate sunday = d.addDays(-w);
    frameList(w);
    vlblDate[0]->SetTextColor(255);
    vlblDate[6]->SetTextColor(16711680);
    const QString today = iso(Today());
    for (int i = 0; i < 7; ++i) {
        const QDate day = sunday.addDays(i);
        SetTag(lvWeek[i], iso(day));
        vlblDate[i]->SetText(day.toString(QStringLiteral("MM/dd")) + QLatin1Char(' ') + shortDayName(day));
        lvWeek[i]->setAccessibleName(vlblDate[i]->Text());
        // Compared anew each time, so the header colour for today moves on when the week is set
        // again after midnight.
        vlblDate[i]->SetBackColor(iso(day) == today ? 65535 : 14737632);
    }
}

void frmWeek::cmbMonth_Click()
{
    if (CmbSetFlag == 1) {
        SetCalDateByCombo();
        CmbSetFlag = 0;
        return;
    }
    SetCalDateByCombo();
    VelCalendar1_Click();
}

// Sets year and month first and the day last. The banner written inside SetCalDateByCombo still
// has the old day, so callers write it again afterwards. A VelError from setSelDate goes on to the
// caller.
void frmWeek::setCalendarFromDate(const QDate& d)
{
    vtxtYear->SetText(d.toString(QStringLiteral("yyyy")));
    SelectComboQuietly(cmbMonth, d.toString(QStringLiteral("MM")));
    SetCalDateByCombo();
    VelCalendar1->setSelDate(d.day());
}

void frmWeek::weekStep(int days)
{
    // Steps a real date and not the day number, so month and year roll over: 2024-12-30 plus 7
    // gives 2025-01-06.
    const QDate n = calendarDate().addDays(days);
    if (!n.isValid() || !ui::InCalendarYears(n.year()))
        return;  // past either end of the calendar
    setCalendarFromDate(n);
    SetCalDateByCombo();
    VelCalendar1_Click();
}

// Carries out the six navigation buttons; the Left and Right keys come here as 4 and 5. A step
// that would leave the calendar's years returns before anything is changed.
void frmWeek::vbtn_Click(int index)
{
    const OwnReads reads;
    try {
        const int year = vtxtYear->Text().toInt();
        const int month = cmbMonth->currentText().toInt();
        switch (index) {
        case 0:
        case 1: {
            int m = month + (index == 0 ? -1 : 1);
            // Month 0 or 13 means that the step crosses a year's end, and only then can it leave
            // the calendar. Back from January, m is 0 and the year before is tested; it then
            // becomes December of that year.
            if ((m == 0 && !ui::InCalendarYears(year - 1)) || (m == 13 && !ui::InCalendarYears(year + 1)))
                return;  // the calendar's first or last month
            if (m == 0) {
                vtxtYear->SetText(QString::number(year - 1));
                m = 12;
            } else if (m == 13) {
                vtxtYear->SetText(QString::number(year + 1));
                m = 1;
            }
            // Two digits, as in the box's entries: 3 is looked for as "03".
            SelectComboQuietly(cmbMonth, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
            SetCalDateByCombo();
            VelCalendar1_Click();
            break;
        }
        case 2:
        case 3:
            if (!ui::InCalendarYears(year + (index == 2 ? 1 : -1)))
                return;
            // The month box stays as it is, so the step lands on the same month of the next or
            // previous year.
            vtxtYear->SetText(QString::number(year + (index == 2 ? 1 : -1)));
            SetCalDateByCombo();
            VelCalendar1_Click();
            break;
        case 4: weekStep(-7); break;
        case 5: weekStep(7); break;
        default: break;
        }
    } catch (const vel::VelError& e) {
        ReportError(DlError(e.Number, e.Description, e.Source));
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void frmWeek::vbtnToday_Click()
{
    const OwnReads reads;
    try {
        // Goes through the same path as a week step. The second SetCalDateByCombo runs with
        // today's day already selected, and VelCalendar1_Click then reloads the week.
        setCalendarFromDate(Today());
        SetCalDateByCombo();
        VelCalendar1_Click();
    } catch (const vel::VelError& e) {
        ReportError(DlError(e.Number, e.Description, e.Source));
    }
}

// ---- the week grid -------------------------------------------------------------------

void frmWeek::SetColumn()
{
    // Columns 1, 3 and 5 get no width: they carry an action's date, contact number and project
    // number along with the row. lvWeek_ItemCheck reads the project back from column 5, so the
    // positions must agree with SetWeekGrid.
    for (QTreeWidget* list : lvWeek) {
        SetColumnTw(list, 0, QStringLiteral("Subject"), 3320);
        SetColumnTw(list, 1, QStringLiteral("Date"), 0);
        SetColumnTw(list, 2, QStringLiteral("M"), 250);
        SetColumnTw(list, 3, QStringLiteral("ContNo"), 0);
        SetColumnTw(list, 4, QStringLiteral("C"), 250);
        SetColumnTw(list, 5, QStringLiteral("PrjNo"), 0);
        SetColumnTw(list, 6, QStringLiteral("P"), 250);
        // The memo, contact and project marks show their icons whole.
        for (int icon : {2, 4, 6})
            list->setColumnWidth(icon, IconColumnWidth(list));
    }
    SetColumnTw(lvPrj, 0, QStringLiteral("Subject"), 3230);
    SetColumnTw(lvPrj, 1, QStringLiteral("Date"), 850);
    SetColumnTw(lvPrj, 2, QStringLiteral("Done"), 0);
}

void frmWeek::SetAllWeekGrid()
{
    RunFillAtOnce(SetAllWeekGridPieces());
}

// Returns a function to be called repeatedly, each call filling one list, until it returns true.
// The progress lies in a shared Fill, so copies of the function continue the same run. Calls one
// to eight fill lists 0 to 7, and the eighth returns true. If the window is destroyed in between,
// the next call ends the run.
std::function<bool()> frmWeek::SetAllWeekGridPieces()
{
    // The contacts are read once for the seven days, not once a day; then
    // each piece fills one list. When that read fails, each day list reads
    // its own and reports its own failure: every list is still emptied.
    struct Fill {
        bool begun = false;
        std::optional<Anniversaries> read;
        int next = 0;
    };
    auto fill = std::make_shared<Fill>();
    const QPointer<frmWeek> self(this);
    return [self, fill]() -> bool {
        if (!self)
            return true;
        // The dates are taken from the tags on the first call, not when the function is made. If
        // the week changes during the run, month-days outside this read make Of return null, and
        // the day then reads its own contacts.
        if (!fill->begun) {
            fill->begun = true;
            std::vector<QDate> days;
            for (int i = 0; i < 7; ++i) {
                const QDate d = QDate::fromString(Tag(self->lvWeek[i]), QStringLiteral("yyyy-MM-dd"));
                if (d.isValid())
                    days.push_back(d);
            }
            try {
                fill->read.emplace(days);
            } catch (const DlError&) {
                fill->read.reset();
            }
        }
        // `read` is passed as a pointer into the shared Fill, which outlives the call; null tells
        // the day to query for itself.
        self->SetWeekGrid(fill->next, fill->read ? &*fill->read : nullptr);
        return ++fill->next == 8;
    };
}

// Rebuilds one list from the database: 0 to 6 by the date in the list's tag, 7 with the undated
// actions. The list is emptied before the read, so a failed read leaves it empty and not showing
// the rows of another day.
void frmWeek::SetWeekGrid(int index, const Anniversaries* read)
{
    const OwnReads reads;
    if (index < 0 || index > 7)
        return;
    QTreeWidget* list = lvWeek[index];
    // Setting check states and colours below would otherwise send itemChanged for each row and
    // look like ticks by the user.
    const QSignalBlocker block(list);
    list->clear();
    const QString category = cmbCat->currentText();
    DayFill fill;
    try {
        if (index == 7) {
            fill.rows = LoadUndatedRows(category);
        } else {
            const QDate d = QDate::fromString(Tag(list), QStringLiteral("yyyy-MM-dd"));
            if (!d.isValid())
                return;
            fill = LoadDayRows(d, category, GridOptions::Current(), read);
        }
    } catch (const DlError& e) {
        ReportErrorStop(e);
        return;
    }
    for (const WeekRow& r : fill.rows) {
        auto* row = new QTreeWidgetItem(list);
        SetRowKey(row, r.key);
        row->setText(0, r.text);
        row->setIcon(0, Icon(r.icon));
        // An action in a day list keeps two forms of its date: the short yy-MM-dd as the column's
        // text and the full date as row data. Other rows get empty ones, so nothing is left
        // undefined for a reader of the row.
        if (r.action && index < 7) {
            const QDate d = QDate::fromString(r.date, QStringLiteral("yyyy-MM-dd"));
            row->setText(1, d.isValid() ? d.toString(QStringLiteral("yy-MM-dd")) : QString());
            SetRowData(row, 1, r.date);
        } else {
            row->setText(1, QString());
            SetRowData(row, 1, QString());
        }
        row->setText(2, QString());
        if (r.memo)
            row->setIcon(2, Icon(QStringLiteral("icoMemo2")));
        if (r.action) {
            row->setText(3, QString::number(r.contNo));
            row->setText(5, QString::number(r.prjNo));
            if (r.contNo != 0)
                row->setIcon(4, Icon(QStringLiteral("icoCont")));
            if (r.prjNo != 0)
                row->setIcon(6, Icon(QStringLiteral("icoPrj")));
        }
        // Rows that are no actions get a box too, unticked; lvWeek_ItemCheck takes a tick on them
        // back.
        row->setCheckState(0, r.done ? Qt::Checked : Qt::Unchecked);
        row->setData(0, kCheckedRole, r.done);
    }
    if (index < 7) {
        // Starts from the normal background, so a list that showed a holiday last time loses that
        // colour. The holiday test comes after those for Sunday and Saturday and so wins on a
        // Saturday.
        QColor back = QApplication::palette().color(QPalette::Base);
        if (index == 0)
            back = ColorFromWin(15263231);
        if (index == 6)
            back = ColorFromWin(16771558);
        if (fill.holiday) {
            vlblDate[index]->setProperty("Tag", QStringLiteral("H"));
            back = ColorFromWin(15263231);
        }
        setListBack(list, back);
        vlblDate[index]->setProperty("Tag", QStringLiteral("N"));
    }
    ColorWeekList(list);
    if (Pref.LvLineColor)
        SetListStripe(list);
    SetGridLines(list, Pref.LvGridLine);
    // Only the action's own row: a calendar entry, special day or
    // anniversary that carries the same number is another record.
    if (IngActionNo != 0) {
        if (QTreeWidgetItem* row = FindRowByKey(list, QStringLiteral("ID%1").arg(IngActionNo))) {
            SetCurrentRowQuietly(list, row);
            list->scrollToItem(row);
        }
    }
}

QString frmWeek::ListDate(int index) const
{
    return index >= 0 && index < 8 ? Tag(lvWeek[index]) : QString();
}

// The label is empty until a list has been chosen, and an empty text is no number, so the result
// is then -1. Callers must test for that before using it as an index.
int frmWeek::SelectedListIndex() const
{
    bool ok = false;
    const int i = lblSelLvIndex->text().toInt(&ok);
    return ok && i >= 0 && i < 8 ? i : -1;
}

QString frmWeek::SelectedDate() const
{
    return lblSelDate->text();
}

// ---- commands on the day lists ---------------------------------------------------------

void frmWeek::lvWeek_Click(int index)
{
    // Makes a list the selected one. It is reached by a mouse release, by a list getting the focus
    // and by a click on a header, so it may run twice for one click and must give the same result
    // each time.
    if (index < 0 || index > 7)
        return;
    frameList(index);
    const QString tag = Tag(lvWeek[index]).trimmed();
    lblSelDate->setText(tag);
    lblSelLvIndex->setText(QString::number(index));
    if (index < 7) {
        const QDate d = QDate::fromString(tag, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid()) {
            try {
                // A shown week can reach into another month. Within the month of the boxes only
                // the day is set; a click on 2024-05-01 while the boxes stand at 2024 and 04 moves
                // them as well. The lists are not refilled, since the day already belongs to the
                // shown week.
                if (tag.left(4) == vtxtYear->Text() && tag.mid(5, 2) == cmbMonth->currentText())
                    VelCalendar1->setSelDate(d.day());
                else
                    setCalendarFromDate(d);
            } catch (const vel::VelError& e) {
                reportStop(e.Number, e.Description, e.Source);
            }
        }
    }
    // After the undated list is chosen, lblSelDate is empty and the calendar keeps its day, but
    // the project panel still follows the selected row.
    ShowSelectedItemProject(index);
    writeBanner();
}

// Stores a tick on an action and colours its row to match. It runs queued, after the list has
// finished with the click, and `item` is null when the row has disappeared by then.
void frmWeek::lvWeek_ItemCheck(int index, QTreeWidgetItem* item)
{
    if (!item || index < 0 || index > 7)
        return;
    QTreeWidget* list = lvWeek[index];
    SetCurrentRowQuietly(list, item);
    const QString key = RowKey(item);
    // The key's prefix tells the kind of record; "ID" alone marks an action.
    if (!key.startsWith(QLatin1String("ID"))) {
        // Calendar entries, special days and anniversaries take no tick.
        checkGuard_ = true;
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, kCheckedRole, false);
        checkGuard_ = false;
        return;
    }
    IngActionNo = KeyNumber(key);
    const bool ticked = item->checkState(0) == Qt::Checked;
    const qint32 prj = item->text(5).toInt();
    // The guard keeps the colour changes from entering the itemChanged handler. Rows of the
    // undated list are not coloured here, as their index is 7.
    const auto paint = [this, index](QTreeWidgetItem* row, bool done) {
        checkGuard_ = true;
        if (index < 7)
            colorRow(row, done ? Pref.ActClrDone : ActionRowColor(RowDate(row), false));
        checkGuard_ = false;
    };
    try {
        paint(item, ticked);
        // Only ticking leads to the offer to complete the project, and it comes before the action
        // itself is stored. Removing a tick goes straight to SetActionDone.
        if (ticked && prj != 0)
            OfferPrjComplete(prj);
        SetActionDone(IngActionNo, ticked);
    } catch (const DlError& e) {
        // The error may have come out of paint while the guard was up; left set, it would make the
        // lists ignore later ticks.
        checkGuard_ = false;
        ReportErrorAs(e, QStringLiteral("%1: frmWeek.lvWeek_ItemCheck: %2").arg(e.Number()).arg(e.Description()),
                      vbCritical, e.Source());
        // A tick that could not be stored: the row shows what the file holds.
        QTreeWidgetItem* row = FindRowByKey(list, key);
        // The row was looked up again by its key, because the list may have been rebuilt meanwhile
        // and `item` deleted. Tick, role and colour are put back only when the stored state
        // differs from what the user ticked.
        const bool done = ActionDoneInFile(IngActionNo, !ticked);
        if (row && done != ticked) {
            checkGuard_ = true;
            row->setCheckState(0, done ? Qt::Checked : Qt::Unchecked);
            row->setData(0, kCheckedRole, done);
            checkGuard_ = false;
            paint(row, done);
        }
    }
}

// Works on the list remembered in lblSelLvIndex and not on the one with the focus, so it also
// serves callers from outside the list, such as the registered command.
void frmWeek::DeleteCurrentItem()
{
    const int index = SelectedListIndex();
    if (index < 0)
        return;
    QTreeWidget* list = lvWeek[index];
    QTreeWidgetItem* row = list->currentItem();
    if (!row || list->topLevelItemCount() == 0)
        return;
    const QString key = RowKey(row);
    const bool calInfo = key.startsWith(QLatin1String("CI"));
    if (!calInfo && !key.startsWith(QLatin1String("ID")))
        return;  // special days and anniversaries are not deleted here
    if (MsgBox(QStringLiteral("해당 항목을 삭제하시겠습니까 "), vbYesNo + vbInformation, QStringLiteral("입력확인")) != vbYes)
        return;
    const qint32 n = KeyNumber(key);
    try {
        // The record is deleted first and the rows are taken out of the views after it, so a
        // failed delete leaves the rows in place.
        if (calInfo) {
            DeleteCalInfoRecord(n);
            RemoveCalInfoFromViews(n);
        } else {
            DeleteActionRecord(n);
            RemoveActionFromViews(n);
        }
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    list->setFocus();
}

// Opens the editing window (PopMode 1) for a calendar entry or an action and notes its number
// beforehand. Special days and anniversaries match neither prefix, so nothing opens for them.
void frmWeek::lvWeek_DblClick(int index)
{
    if (index < 0 || index > 7)
        return;
    QTreeWidget* list = lvWeek[index];
    const QTreeWidgetItem* row = list->currentItem();
    if (!row)
        return;
    const QString key = RowKey(row);
    const qint32 n = KeyNumber(key);
    try {
        if (key.startsWith(QLatin1String("CI"))) {
            IngInfoNo = n;
            CalInfoPopArgs a;
            a.PopMode = 1;
            a.IngInfoID = n;
            CalInfoPop::Open(a);
        } else if (key.startsWith(QLatin1String("ID"))) {
            IngActionNo = n;
            ActionPopArgs a;
            a.PopMode = 1;
            a.IngActionID = n;
            ActionPop::Open(a);
        }
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void frmWeek::lvWeek_KeyDown(int index, int key)
{
    if (key == Qt::Key_Delete) {
        DeleteCurrentItem();
        // The panel may still show the deleted action or its project, so it is built again from
        // whichever row is current now.
        ShowSelectedItemProject(SelectedListIndex());
        SetLinkedPrjList();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        lvWeek_DblClick(index);
    }
}

// The click is handled first, so that the selection already names this list when the menu is
// prepared.
void frmWeek::lvWeek_MouseUp(int index, const QPoint& globalPos)
{
    lvWeek_Click(index);
    PrepareWeekMenu();
    mnuWeekPop->popup(globalPos);
}

void frmWeek::vlblDate_MouseUp(int index, short button)
{
    lvWeek_Click(index);
    // Any button on a header selects its day; only button 2 goes on to the menu.
    if (button != 2)
        return;
    PrepareWeek2Menu();
    mnuWeek2Pop->popup(QCursor::pos());
}

// ---- the linked-project panel ------------------------------------------------------------

void frmWeek::ShowSelectedItemProject(int index)
{
    // Empties the panel and both tags before anything else, so each early return below leaves an
    // empty panel and not the project of the row selected before.
    const OwnReads reads;
    lvPrj->clear();
    vlblPrj->SetText(QString());
    SetTag(vlblPrj, QString());
    SetTag(lvPrj, QString());
    if (index < 0 || index > 7)
        return;
    const QTreeWidgetItem* row = lvWeek[index]->currentItem();
    if (!row || lvWeek[index]->topLevelItemCount() == 0)
        return;
    const QString key = RowKey(row);
    if (!key.startsWith(QLatin1String("ID")))
        return;
    const qint32 n = KeyNumber(key);
    // The action's number is kept so that SetLinkedPrjList can mark the same action among those of
    // its project.
    SetTag(lvPrj, QString::number(n));
    std::optional<qint32> prj;
    try {
        prj = ActionProjectNo(n);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    // No project is an ordinary case and ends here. When the action no longer exists, `prj` has no
    // value, the project tag stays empty and SetLinkedPrjList stops at project 0.
    if (prj && *prj == 0)
        return;
    if (prj)
        SetTag(vlblPrj, QString::number(*prj));
    try {
        SetLinkedPrjList();
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// Takes project and action from the tags and not from the current row, so it can be run again by
// its registered name after data has changed. A database error goes on to the caller.
void frmWeek::SetLinkedPrjList()
{
    lvPrj->clear();
    // An empty tag converts to 0, which stands for no project and leaves the panel cleared.
    const qint32 prj = Tag(vlblPrj).toInt();
    if (prj == 0)
        return;
    if (ProjectHiddenAsPrivate(prj)) {  // chosen before private items were hidden
        vlblPrj->SetText(QString());
        SetTag(vlblPrj, QString());
        SetTag(lvPrj, QString());
        return;
    }
    const std::vector<PrjPanelRow> rows = LoadProjectActions(prj, PrivateView);
    for (const PrjPanelRow& r : rows) {
        auto* row = new QTreeWidgetItem(lvPrj);
        SetRowKey(row, QStringLiteral("ID%1").arg(r.naNo));
        row->setText(0, r.text);
        row->setIcon(0, Icon(r.icon));
        const QDate d = QDate::fromString(r.date, QStringLiteral("yyyy-MM-dd"));
        // The text shows the short form, while the row data keeps the full date, or nothing when
        // the stored text is no valid date.
        row->setText(1, r.date.isEmpty() ? QString() : d.toString(QStringLiteral("yy-MM-dd")));
        SetRowData(row, 1, d.isValid() ? iso(d) : QString());
        row->setText(2, r.done ? QStringLiteral("1") : QStringLiteral("0"));
    }
    if (const auto caption = ProjectCaption(prj))
        vlblPrj->SetText(*caption);
    const qint32 selected = Tag(lvPrj).toInt();
    QTreeWidgetItem* mark = selected != 0 ? FindRowByKey(lvPrj, QStringLiteral("ID%1").arg(selected)) : nullptr;
    if (mark) {
        SetCurrentRowQuietly(lvPrj, mark);
        lvPrj->scrollToItem(mark);
    }
    ColorDoneRows(lvPrj);
    // The selected action gets its own colour after ColorDoneRows has run; the other way round, a
    // completed action would lose the mark.
    if (mark)
        mark->setForeground(0, ColorFromWin(16711680));
}

void frmWeek::lvPrj_DblClick()
{
    const QTreeWidgetItem* row = lvPrj->currentItem();
    if (!row || lvPrj->topLevelItemCount() == 0)
        return;
    IngActionNo = KeyNumber(RowKey(row));
    try {
        ActionPopArgs a;
        a.PopMode = 1;
        a.IngActionID = IngActionNo;
        ActionPop::Open(a);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

// SetLinkedPrjList writes a caption only for a project it found, so an empty caption means that
// there is nothing to go to.
void frmWeek::vbtnGo_Click()
{
    if (vlblPrj->Text().isEmpty())
        return;
    // The project view keeps the project selected through its next rebuilds.
    const qint32 prjNo = Tag(vlblPrj).toInt();
    SetViewNumber(QStringLiteral("frmProject"), QStringLiteral("IngPrjNo"), prjNo);
    PrjSelectFromOutside(prjNo, 0);
}

// ---- events ----------------------------------------------------------------------------------

bool frmWeek::eventFilter(QObject* watched, QEvent* event)
{
    // Sees the events of the whole application, so the cheap test of the type comes first, then
    // whether the object lies in this window. Nearly every path returns false and lets the control
    // handle the event as well.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonRelease &&
        type != QEvent::FocusIn)
        return QWidget::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return QWidget::eventFilter(watched, event);

    if (type == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        for (int i = 0; i < 8; ++i) {
            if (watched == lvWeek[i] && (ke->key() == Qt::Key_Delete || ke->key() == Qt::Key_Return ||
                                         ke->key() == Qt::Key_Enter)) {
                lvWeek_KeyDown(i, ke->key());
                // The one case that ends the event here: Delete and Enter on a list are fully
                // dealt with, so neither the list nor the window's other key handling sees them.
                return true;
            }
        }
        return false;
    }
    if (type == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(event);
        for (int i = 0; i < 8; ++i) {
            // The panel follows the arrow keys on release, and repeats of a held key are skipped,
            // so running through a long list does not query the project for each row passed.
            if (watched == lvWeek[i] && (ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down) &&
                !ke->isAutoRepeat())
                ShowSelectedItemProject(i);
        }
        return false;
    }
    // Reaching a list by the Tab key selects its day just as a click does.
    if (type == QEvent::FocusIn) {
        for (int i = 0; i < 8; ++i) {
            if (watched == lvWeek[i])
                lvWeek_Click(i);
        }
        return false;
    }
    // Mouse release over a list's rows.
    const QVariant which = watched->property("dlWeekList");
    if (!which.isValid())
        return false;
    // The other three event types have returned above, so this is a mouse release and the cast
    // holds.
    auto* me = static_cast<QMouseEvent*>(event);
    const int i = which.toInt();
    // Index 8 is the project panel, where only the right button has a meaning here; it must be
    // caught before the value is used as a day index.
    if (i == 8) {
        if (me->button() == Qt::RightButton) {
            PrepareWPrjDetailMenu();
            mnuWPrjDetailPop->popup(me->globalPosition().toPoint());
        }
        return false;
    }
    if (me->button() == Qt::RightButton)
        lvWeek_MouseUp(i, me->globalPosition().toPoint());
    else if (me->button() == Qt::LeftButton)
        lvWeek_Click(i);
    return false;
}

void frmWeek::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Lays everything out in twips: two columns of four slots, the calendar column at a fixed width.
// At 15315 by 8925, cw is (15315 - 4335 - 360) / 2 = 5310 and rh is (8925 - 870) / 4 = 2013.75, so
// a list is 1753.75 high above its 260 header.
void frmWeek::Form_Resize()
{
    const NoRedraw freeze(this);
    const double sw = PixelsToTwips(width());
    const double sh = PixelsToTwips(height());
    const double calW = 4335;
    const double calH = 2655;
    const double cw = (sw - calW - 360) / 2;
    const double rh = (sh - 870) / 4;
    // Each day takes a slot of one row height: its list, and under the list
    // the strip that holds the day's header at its right, so the header
    // never hides a row of the list.
    const double lh = rh - kDayHeaderTw;
    PlaceTw(lvWeek[0], 120, 600, cw, lh);
    const double step = rh + 50;
    PlaceTw(lvWeek[1], 120, 600 + step, cw, lh);
    PlaceTw(lvWeek[2], 120, 600 + 2 * step, cw, lh);
    // The left column holds Sunday to Tuesday and, below them, the undated list with index 7; the
    // right column holds Wednesday to Saturday, indexes 3 to 6.
    PlaceTw(lvWeek[7], 120, 600 + 3 * step, cw, lh);
    const double right = 120 + cw + 50;
    for (int k = 0; k < 4; ++k)
        PlaceTw(lvWeek[3 + k], right, 600 + k * step, cw, lh);
    for (int i = 0; i < 8; ++i) {
        QTreeWidget* l = lvWeek[i];
        // In a window too small for the columns the sizes turn negative; headers and borders then
        // stay where they were, and the selection frame below is skipped for the same reason.
        if (cw < 0 || lh < 0)
            continue;
        FitFirstColumn(l);
        // The header is placed from the list's real position, so it must come after the list. It
        // ends 255 twips short of the list's right edge and starts at its lower edge.
        PlaceTw(vlblDate[i], LeftTw(l) + WidthTw(l) - 855 - 255, TopTw(l) + HeightTw(l), 855, kDayHeaderTw);
        const QRect slot = daySlot(i);
        shpBorder[i]->setGeometry(slot.adjusted(-1, -1, 1, 1));
    }
    const double calLeft = right + cw + 70;
    PlaceTw(frmCal, calLeft, 480, calW, calH);
    PlaceTw(vlblPrj, calLeft, 480 + calH + 70, calW - 380, 420);
    PlaceTw(vbtnGo, calLeft + calW - 380 + 5, 480 + calH + 70, 375, 420);
    // The subtracted 1105 makes the panel end level with the day columns: at a height of 8925 it
    // starts at 3640 and is 5165 high, ending at 8805, as the fourth slot does (6791.25 +
    // 2013.75).
    PlaceTw(lvPrj, calLeft, 480 + calH + 70 + 420 + 15, calW, sh - calH - 1105);
    PlaceTw(shpNo7, LeftTw(lvPrj) - 15, TopTw(lvPrj) - 15, WidthTw(lvPrj) + 30, HeightTw(lvPrj) + 30);
    PlaceTw(picBanner, 0, 0, sw, 495);
    // The filter box keeps its size and moves with the second column, ending 50 twips before that
    // column's right edge; its label follows from the box's new position.
    PlaceTw(cmbCat, right + cw - WidthTw(cmbCat) - 50, 90, WidthTw(cmbCat), HeightTw(cmbCat));
    PlaceTw(Label5, LeftTw(cmbCat) - 800, 150, 735, 210);
    if (cw >= 0 && lh >= 0)
        frameList(framed_);
}

} // namespace dl
