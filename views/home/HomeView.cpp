/*
 * Builds the daily home window and runs it around one chosen day. The constructor creates the
 * controls, then loads and registers the view. The calendar holds the chosen day: the year box and
 * month combo are copied into it by SetCalDateByCombo, and each day fill reads it back through
 * ChosenDay, queries the store and rebuilds its list with the signals blocked. Choosing a row in a
 * day list stores action and project numbers as tags, from which SetLinkedPrjList draws the
 * project panel. Ticks, deletions and moves are written to the store, and other windows reach the
 * handlers by registered names.
 */
#include "HomeView.h"

#include "CalendarLook.h"

#include "HomeMenus.h"
#include "HomeOpen.h"
#include "HomeRows.h"
#include "HomeStore.h"

#include "Clock.h"
#include "DlError.h"
#include "ErrorClaim.h"
#include "ListColors.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "Numbering.h"
#include "Preferences.h"
#include "PrivateNames.h"
#include "PrjComplete.h"
#include "Schema.h"
#include "SharedState.h"
#include "Twips.h"
#include "UpdateLists.h"
#include "ViewKeys.h"
#include "ViewLayout.h"
#include "ViewRegistry.h"
#include "WinColor.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

namespace dl::home {
namespace {

// The key under which this view's procedures, fills and lists are registered, and by which the
// destructor withdraws them. Request and handler names further down spell the same text out, so
// both have to change together.
const QString kForm = QStringLiteral("frmHome");

// Title-label colours of the today rule.
constexpr WinColorNo kTitleToday = 14000540;
// The column titles take a different shade from the main title above them, so each of the two
// states, today and another day, needs a pair of colours.
constexpr WinColorNo kColumnToday = 15389134;
constexpr WinColorNo kTitleOther = 12632256;
constexpr WinColorNo kColumnOther = 14737632;
// Text colour of the row in the project panel that stands for the action chosen in a day list.
constexpr WinColorNo kSelectedActionColor = 16711680;

// All layout numbers in this view are twips, 1440 to the inch, and are relative to the parent
// widget: 120 is a twelfth of an inch from the parent's left edge.
void placeTw(QWidget* w, double l, double t, double wd, double h)
{
    w->setGeometry(TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(wd), TwipsToPixels(h));
}

// The label fills its own background because a plain QLabel lets its parent show through, and the
// colours that setBackColor gives later would not be seen.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, double l, double t, double w, double h,
                  const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAutoFillBackground(true);
    placeTw(label, l, t, w, h);
    return label;
}

// checks is stored as a dynamic property, so it is tied to its readers by name alone. It is true
// for the three day lists, whose ticks mark actions done, and false for the review and project
// lists.
QTreeWidget* makeList(QWidget* parent, const char* name, bool checks, double l, double t, double w, double h,
                      double pointSize)
{
    // Without a header, so its columns cannot be moved either.
    QTreeWidget* list = ui::MakeReportList(parent, QString::fromLatin1(name));
    list->setHeaderHidden(true);
    list->setProperty("dlChecks", checks);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(pointSize);
    list->setFont(f);
    placeTw(list, l, t, w, h);
    return list;
}

// A width of 0 hides the column but keeps its text, which is how rows carry data that the user
// does not see: the "Color" column of lvPrj has width 0 and still feeds colorProjectRow. The
// header texts are set although makeList hides the header.
void addColumns(QTreeWidget* list, std::initializer_list<std::pair<const char*, double>> columns)
{
    list->setColumnCount(static_cast<int>(columns.size()));
    int i = 0;
    for (const auto& [caption, width] : columns) {
        list->headerItem()->setText(i, QString::fromLatin1(caption));
        if (width <= 0)
            list->setColumnHidden(i, true);
        else
            list->setColumnWidth(i, TwipsToPixels(width));
        ++i;
    }
}

// Changes the Window role in a copy of the widget's palette, so its other colours stay. The role
// is painted only with the background fill switched on.
void setBackColor(QWidget* w, WinColorNo color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ColorFromWin(color));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The first two characters of a row key tell what the row stands for: "ID42" gives "ID", an action
// in the day lists, while "CI" is a calendar entry. Without a row the result is empty and equals
// none of the kinds that callers test.
QString dayKind(const QTreeWidgetItem* row)
{
    return row ? RowKey(row).left(2) : QString();
}

// Pads to two places: 3 becomes "03", 12 stays "12". The month combo is filled with these texts
// and searched by them, so both sides have to go through this function.
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// The order matters: Form_Load fills and reads controls that buildControls has to create first.
HomeView::HomeView(QWidget* parent) : QWidget(parent)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("일간보기"));
    resize(TwipsToPixels(14400), TwipsToPixels(6720));
    buildControls();
    Form_Load();
}

// Functions registered by Form_Load hold this window's pointer, so they are withdrawn before the
// window is gone.
HomeView::~HomeView()
{
    UnregisterView(kForm);
    UnregisterComboText(QStringLiteral("DAt"));
}

// The panel's state is kept as text properties on its two widgets: the label's tag is the project
// number, the list's tag the number of the action that led to it. Empty means none;
// SetLinkedPrjList also takes "0" as no project.
QString HomeView::PrjLabelTag() const { return vlblPrj->property("Tag").toString(); }
void HomeView::SetPrjLabelTag(const QString& tag) { vlblPrj->setProperty("Tag", tag); }
QString HomeView::ActByPrjTag() const { return lvActByPrj->property("Tag").toString(); }
void HomeView::SetActByPrjTag(const QString& tag) { lvActByPrj->setProperty("Tag", tag); }

// Creates and connects the controls without reading data. Many captions are stand-by texts: the
// fills replace the list titles and the two button texts, and showChosenDay replaces the banner,
// lunar and day-tag texts.
void HomeView::buildControls()
{
    const QFont bold9(QStringLiteral("Tahoma"), 9, QFont::Bold);
    QFont bold825 = bold9;
    bold825.setPointSizeF(8.25);
    QFont normal825(QStringLiteral("Tahoma"));
    normal825.setPointSizeF(8.25);

    // Left column.
    vbtnIB = CreateControl(kVelButton, this, QStringLiteral("vbtnIB"));
    SetText(vbtnIB, QStringLiteral("Inbox"));
    placeTw(vbtnIB, 120, 600, 3975, 420);
    vbtnSM = CreateControl(kVelButton, this, QStringLiteral("vbtnSM"));
    SetText(vbtnSM, QStringLiteral("Someday/Maybe"));
    placeTw(vbtnSM, 120, 1080, 3975, 420);
    lblReview = makeLabel(this, "lblReview", QStringLiteral("추후확인"), 120, 1560, 3975, 240, bold9);
    lblReviewTitle = makeLabel(this, "lblReviewTitle", QStringLiteral("      제목"), 120, 1800, 2655, 195, normal825);
    lblReviewTitle2 = makeLabel(this, "lblReviewTitle2", QStringLiteral("확인요망일"), 2880, 1800, 975, 195, normal825);
    lvReview = makeList(this, "lvReview", false, 120, 2040, 3975, 540, 9);
    lvReview->setAccessibleName(QStringLiteral("추후확인"));
    lblPrj = makeLabel(this, "lblPrj", QStringLiteral("Project List"), 120, 2760, 3975, 240, bold9);
    lblPrjTitle = makeLabel(this, "lblPrjTitle", QStringLiteral("      제목"), 120, 3000, 2655, 195, normal825);
    lblPrjTitle2 = makeLabel(this, "lblPrjTitle2", QStringLiteral("   상태"), 2760, 3000, 1335, 195, normal825);
    lvPrj = makeList(this, "lvPrj", false, 120, 3240, 3975, 1860, 8.25);
    lvPrj->setAccessibleName(QStringLiteral("프로젝트 리스트"));
    // Index 0 moves a row up and 1 moves it down; vbtnP_Click depends on this numbering, as
    // vbtnA_Click does for the second pair of buttons. The lambda copies i, since the loop
    // variable is gone when the click comes.
    for (int i = 0; i < 2; ++i) {
        vbtnP[i] = CreateControl(kVelButton, this, QStringLiteral("vbtnP%1").arg(i));
        SetText(vbtnP[i], i == 0 ? QStringLiteral("▲") : QStringLiteral("▼"));
        vbtnP[i]->setAccessibleName(i == 0 ? QStringLiteral("프로젝트 위로 이동") : QStringLiteral("프로젝트 아래로 이동"));
        placeTw(vbtnP[i], i == 0 ? 3250 : 3660, 2790, 400, 180);
        OnClick(vbtnP[i], [this, i] { vbtnP_Click(i); });
    }

    // Middle column.
    lblTNA = makeLabel(this, "lblTNA", QStringLiteral("Timed Next Actions"), 4200, 600, 5175, 240, bold9);
    lblTNATitle = makeLabel(this, "lblTNATitle", QStringLiteral("      제목"), 4200, 840, 3975, 195, normal825);
    lblTNATitle2 = makeLabel(this, "lblTNATitle2", QStringLiteral("기한"), 8160, 840, 855, 195, normal825);
    lblTNATitle3 = makeLabel(this, "lblTNATitle3", QString(), 9120, 840, 375, 195, normal825);
    lvTNA = makeList(this, "lvTNA", true, 4200, 1080, 5175, 1365, 9);
    lvTNA->setAccessibleName(QStringLiteral("시간이 있는 다음행동"));
    lblNA = makeLabel(this, "lblNA", QStringLiteral("Next Actions"), 4200, 2640, 5175, 240, bold9);
    lblNATitle = makeLabel(this, "lblNATitle", QStringLiteral("      제목"), 4200, 2880, 3975, 195, normal825);
    lblNATitle2 = makeLabel(this, "lblNATitle2", QStringLiteral("기한"), 8160, 2880, 855, 195, normal825);
    lblNATitle3 = makeLabel(this, "lblNATitle3", QString(), 9120, 2880, 375, 195, normal825);
    lvNA = makeList(this, "lvNA", true, 4200, 3165, 5175, 1260, 9);
    lvNA->setAccessibleName(QStringLiteral("다음행동"));
    for (int i = 0; i < 2; ++i) {
        vbtnA[i] = CreateControl(kVelButton, this, QStringLiteral("vbtnA%1").arg(i));
        SetText(vbtnA[i], i == 0 ? QStringLiteral("▲") : QStringLiteral("▼"));
        vbtnA[i]->setAccessibleName(i == 0 ? QStringLiteral("다음행동 위로 이동") : QStringLiteral("다음행동 아래로 이동"));
        placeTw(vbtnA[i], i == 0 ? 8400 : 8880, 2640, 405, 180);
        OnClick(vbtnA[i], [this, i] { vbtnA_Click(i); });
    }

    // Right column: the calendar frame with the day strip.
    frmCal = new QFrame(this);
    frmCal->setObjectName("frmCal");
    placeTw(frmCal, 9480, 0, 4815, 2415);
    pbxDate = new QWidget(frmCal);
    pbxDate->setObjectName("pbxDate");
    placeTw(pbxDate, 360, 240, 3615, 375);
    vtxtYear = CreateControl(kVelTextBox, pbxDate, QStringLiteral("vtxtYear"));
    vtxtYear->setAccessibleName(QStringLiteral("연도"));
    // The year reaches this box through SetText, and its readers turn the text back with toInt
    // without checking the conversion, so it has to stay a plain number.
    vtxtYear->setProperty("Locked", true);
    vtxtYear->setProperty("BorderTextMargin", 1);  // four digits fit the narrow box
    placeTw(vtxtYear, 0, 0, 615, 315);
    cmbMonth = new QComboBox(pbxDate);
    cmbMonth->setObjectName("cmbMonth");
    placeTw(cmbMonth, 1080, 0, 615, 360);
    cmbMonth->setAccessibleName(QStringLiteral("월"));
    // Each step button is named by its tooltip, the year buttons by the year they show.
    const struct {
        const char* caption;
        const char* tip;
        const char* name;
        double left, top, width, height;
    } strip[6] = {{"◀", "지난달", "지난달", 2040, 0, 225, 315}, {"▶", "다음달", "다음달", 3360, 0, 225, 315},
                  {"▲", "", "다음해", 630, 0, 345, 150},        {"▼", "", "지난해", 630, 150, 345, 165},
                  {"<", "1일전", "1일전", 2280, 0, 225, 315},   {">", "1일후", "1일후", 3120, 0, 225, 315}};
    // The position in the strip table is the index on which vbtn_Click switches: 0 and 1 step the
    // month, 2 and 3 the year, 4 and 5 the day. Moving an entry changes what its button does.
    for (int i = 0; i < 6; ++i) {
        vbtn[i] = CreateControl(kVelButton, pbxDate, QStringLiteral("vbtn%1").arg(i));
        SetText(vbtn[i], QString::fromUtf8(strip[i].caption));
        vbtn[i]->setAccessibleName(QString::fromUtf8(strip[i].name));
        vbtn[i]->setProperty("ToolTipBodyText", QString::fromUtf8(strip[i].tip));
        placeTw(vbtn[i], strip[i].left, strip[i].top, strip[i].width, strip[i].height);
        OnClick(vbtn[i], [this, i] { vbtn_Click(i); });
    }
    vbtnToday = CreateControl(kVelButton, pbxDate, QStringLiteral("vbtnToday"));
    SetText(vbtnToday, QStringLiteral("오늘"));
    vbtnToday->setProperty("ToolTipBodyText", QStringLiteral("오늘"));
    placeTw(vbtnToday, 2520, 0, 585, 315);
    OnClick(vbtnToday, [this] { vbtnToday_Click(); });
    // The calendar must exist before Form_Load runs, as the date steps there read and write the
    // chosen year, month and day through VelCalendar1.
    VelCalendar1.w = CreateControl(kVelCalendar, frmCal, QStringLiteral("VelCalendar1"));
    ApplyCalendarLook(VelCalendar1.w);
    placeTw(VelCalendar1.w, 120, 720, 4530, 1500);
    OnClick(VelCalendar1.w, [this] { VelCalendar1_Click(); });

    lblWF = makeLabel(this, "lblWF", QStringLiteral("Waiting For"), 9480, 2520, 4695, 240, bold9);
    lblWFTitle = makeLabel(this, "lblWFTitle", QStringLiteral("      제목"), 9480, 2760, 3375, 195, normal825);
    lblWFTitle2 = makeLabel(this, "lblWFTitle2", QStringLiteral("확인"), 12960, 2760, 735, 195, normal825);
    lblWFTitle3 = makeLabel(this, "lblWFTitle3", QString(), 13800, 2760, 375, 195, normal825);
    lvWF = makeList(this, "lvWF", true, 9480, 3000, 4695, 420, 9);
    lvWF->setAccessibleName(QStringLiteral("대기중항목 -Waiting For"));
    vlblPrj = CreateControl(kVelLabel, this, QStringLiteral("vlblPrj"));
    placeTw(vlblPrj, 9480, 3480, 4095, 300);
    vbtnGo = CreateControl(kVelButton, this, QStringLiteral("vbtnGo"));
    SetText(vbtnGo, QStringLiteral("Go"));
    placeTw(vbtnGo, 13680, 3480, 375, 300);
    lvActByPrj = makeList(this, "lvActByPrj", false, 9480, 3840, 4695, 1860, 8.25);
    lvActByPrj->setAccessibleName(QStringLiteral("프로젝트의 다음행동"));
    {
        // An item view paints the area behind its rows with the Base role, not with the Window
        // role that setBackColor changes for labels.
        QPalette pal = lvActByPrj->palette();
        pal.setColor(QPalette::Base, ColorFromWin(13565951));
        lvActByPrj->setPalette(pal);
    }

    // The banner row.
    picBanner = new QWidget(this);
    picBanner->setObjectName("picBanner");
    placeTw(picBanner, 0, 0, 9360, 495);
    cmbAt = new QComboBox(picBanner);
    cmbAt->setObjectName("cmbAt");
    placeTw(cmbAt, 7440, 90, 1815, 330);
    Label5 = makeLabel(picBanner, "Label5", QStringLiteral("@"), 7200, 110, 255, 300, bold9);
    // makeLabel switched the fill on; here it goes off again so that the banner's own background
    // shows behind the sign.
    Label5->setAutoFillBackground(false);
    Label5->setBuddy(cmbAt);
    // The sign beside it says nothing to a listener: named as the other views name their context box.
    cmbAt->setAccessibleName(QStringLiteral("@실행환경"));
    lblDayBanner = makeLabel(picBanner, "lblDayBanner", QStringLiteral("2008년 12월 18일 일요일"), 240, 120, 2415, 240,
                             bold9);
    setBackColor(lblDayBanner, RGBColor(255, 255, 255));
    lblLun = makeLabel(picBanner, "lblLun", QStringLiteral("2008/12/12 (음력)"), 2640, 135, 1935, 240, bold825);
    setBackColor(lblLun, 14737632);
    lblTodayChr = makeLabel(picBanner, "lblTodayChr", QStringLiteral("[ 오늘 ]"), 4440, 135, 975, 240, bold9);
    setBackColor(lblTodayChr, 65535);

    // The rectangles are in twips, not pixels, and paintEvent converts them at each paint. Their
    // names also select the pen colour there.
    for (const auto& [name, rect] : std::initializer_list<std::pair<const char*, QRect>>{
             {"shpReview", {1680, 5760, 615, 495}}, {"shpPrj", {840, 5760, 615, 495}},
             {"shpTNA", {1680, 5040, 615, 495}},    {"shpNA", {2400, 5040, 615, 495}},
             {"shpWF", {5280, 4800, 615, 495}},     {"shpDJ", {4560, 5040, 615, 495}}})
        shapes.insert(QString::fromLatin1(name), rect);

    // Handlers.
    OnClick(vbtnIB, [this] { vbtnIB_Click(); });
    OnClick(vbtnSM, [this] { vbtnSM_Click(); });
    OnClick(vbtnGo, [this] { vbtnGo_Click(); });
    // activated comes from a user's choice, also when the same entry is chosen again, and not from
    // setCurrentIndex. Code that changes either combo therefore has to call the follow-up itself.
    connect(cmbAt, &QComboBox::activated, this, [this] { cmbAt_Click(); });
    connect(cmbMonth, &QComboBox::activated, this, [this] { cmbMonth_Click(); });
    // Both objects are watched because keys and focus arrive at the list itself, while mouse
    // events arrive at its viewport.
    for (QTreeWidget* list : {lvTNA, lvNA, lvWF, lvReview, lvPrj, lvActByPrj}) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    RegisterViewKeys(this, ViewKeys());
    // The clicked item is not passed on: the handlers work on the list's current row, so the
    // Return key and other windows can use the same ones.
    connect(lvTNA, &QTreeWidget::itemDoubleClicked, this, [this] { lvTNA_DblClick(); });
    connect(lvNA, &QTreeWidget::itemDoubleClicked, this, [this] { lvNA_DblClick(); });
    connect(lvWF, &QTreeWidget::itemDoubleClicked, this, [this] { lvWF_DblClick(); });
    connect(lvReview, &QTreeWidget::itemDoubleClicked, this, [this] { lvReview_DblClick(); });
    connect(lvPrj, &QTreeWidget::itemDoubleClicked, this, [this] { lvPrj_DblClick(); });
    connect(lvActByPrj, &QTreeWidget::itemDoubleClicked, this, [this] { lvActByPrj_DblClick(); });
    // Only a user's tick arrives here: code changes rows with the signals blocked.
    for (QTreeWidget* list : {lvTNA, lvNA, lvWF})
        connect(list, &QTreeWidget::itemChanged, this,
                [this, list](QTreeWidgetItem* row, int) { queueItemCheck(list, row); });

    CreateHomeMenus(this);
}

// The steps build on each other: columns before rows, the context entries before one is chosen,
// and the context and day before the fills that read them. SetCombo leaves no entry chosen, so the
// choice has to follow it.
void HomeView::Form_Load()
{
    SetlvGrid();
    SetCombo();
    // The context filter's stored choice ("모두" for 0, a missing or deleted row).
    QString name = ReadCmbSetCategory(QStringLiteral("DAt"));
    // A stored name that is no longer in the combo would give index -1 and an empty text. "모두" can
    // stand in for it because SetCombo adds that entry before it reads the context names, and so
    // has it even when the read fails.
    if (cmbAt->findText(name) < 0)
        name = QStringLiteral("모두");
    {
        const QSignalBlocker block(cmbAt);
        cmbAt->setCurrentIndex(cmbAt->findText(name));
    }
    // The tooltip doubles as the memory of the last accepted choice; cmbAt_Click goes back to it
    // when the category entry is still showing.
    cmbAt->setToolTip(name);
    {
        // Setting the year, month and day fills the day's lists each time;
        // they fill once below, for the day all three end on.
        const QScopedValueRollback hold(listFillsHeld_, true);
        SetComboDate();
        // SetComboDate chooses the day after its own refresh has run, so this second pass is the
        // one that shows today's day in the banner.
        SetCalDateByCombo();
    }
    FillViewOnLoad(this, kForm, [this] {
        SetInboxList();
        SetSMList();
        SetPrjList();
        SetTimedNextAction();
        SetNextAction();
        SetWaitingFor();
        SetReview();
    });

    // What other windows reach of this view.
    const std::pair<const char*, std::function<void()>> procs[] = {
        {"cmbAt_Click", [this] { cmbAt_Click(); }},
        {"SetCombo", [this] { SetCombo(); }},
        {"lvReview_DblClick", [this] { lvReview_DblClick(); }},
        {"SetLinkedPrjList", [this] { SetLinkedPrjList(); }},
        {"SetPrjList", [this] { SetPrjList(); }},
        {"SetTimedNextAction", [this] { SetTimedNextAction(); }},
        {"SetWaitingFor", [this] { SetWaitingFor(); }},
        {"SetReview", [this] { SetReview(); }},
        {"SetInboxList", [this] { SetInboxList(); }},
        {"SetSMList", [this] { SetSMList(); }},
        {"SetCalDateByCombo", [this] { SetCalDateByCombo(); }},
        {"lvPrj_DblClick", [this] { lvPrj_DblClick(); }},
        {"lvTNA_DblClick", [this] { lvTNA_DblClick(); }},
        {"lvNA_DblClick", [this] { lvNA_DblClick(); }},
        {"lvWF_DblClick", [this] { lvWF_DblClick(); }},
        {"VelCalendar1_Click", [this] { VelCalendar1_Click(); }},
        {"DaySelectFromOutside",
         [this] {
             // A registered procedure takes no argument, so the caller leaves the date in an open
             // request under this name and it is picked up here.
             DaySelectFromOutside(
                 OpenRequest(QStringLiteral("frmHome.DaySelectFromOutside")).value(QStringLiteral("Date")).toString());
         }},
        {"DeleteCurrentItem(lvTNA)", [this] { DeleteCurrentItem(lvTNA); }},
        {"DeleteCurrentItem(lvNA)", [this] { DeleteCurrentItem(lvNA); }},
        {"DeleteCurrentItem(lvWF)", [this] { DeleteCurrentItem(lvWF); }},
    };
    // Names are plain lookup texts. "DeleteCurrentItem(lvTNA)" is one whole key, brackets
    // included, and is not parsed as a call.
    for (const auto& [name, fn] : procs)
        RegisterViewProc(kForm, QString::fromLatin1(name), fn);
    // This one is registered as a fill in pieces, so whoever runs it can let other work in
    // between. Each request gets a new set of pieces with its own progress.
    RegisterViewFill(kForm, QStringLiteral("SetNextAction"), [this] { return SetNextActionPieces(); });
    RegisterViewList(kForm, QStringLiteral("lvTNA"), lvTNA, lblTNA);
    RegisterViewList(kForm, QStringLiteral("lvNA"), lvNA, lblNA);
    RegisterViewList(kForm, QStringLiteral("lvWF"), lvWF, lblWF);
    RegisterViewList(kForm, QStringLiteral("lvReview"), lvReview, lblReview);
    RegisterViewList(kForm, QStringLiteral("lvPrj"), lvPrj, lblPrj);
    RegisterViewList(kForm, QStringLiteral("lvActByPrj"), lvActByPrj);
    RegisterComboText(QStringLiteral("DAt"), [this] { return cmbAt->currentText(); });
    RegisterHomeTexts(this, [this] { return ChosenDay().toString(QStringLiteral("yyyy-MM-dd")); });
    // These setters just store a number; the panel changes when SetLinkedPrjList runs afterwards.
    // A number 0 becomes the tag "0", which that method treats as no project.
    RegisterHomeNumber(this, QStringLiteral("IngPrjNo"), [this](qint32 n) { IngPrjNo = n; });
    RegisterHomeNumber(this, QStringLiteral("vlblPrj.Tag"), [this](qint32 n) { SetPrjLabelTag(QString::number(n)); });
    RegisterHomeNumber(this, QStringLiteral("lvActByPrj.Tag"),
                       [this](qint32 n) { SetActByPrjTag(QString::number(n)); });
    // Set last, when the controls, the first day and the registrations are all in place.
    loaded_ = true;
}

// CurView is shared state that names the view in front. It is set both when the view is shown and
// when its window becomes active again.
void HomeView::Form_Activate()
{
    CurView = kViewHome;
}

void HomeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Form_Activate();
}

bool HomeView::event(QEvent* event)
{
    // The visibility test keeps a hidden home view from claiming CurView when the window is
    // activated.
    if (event->type() == QEvent::WindowActivate && isVisible())
        Form_Activate();
    return QWidget::event(event);
}

// The code addresses columns by position, so the order given here is binding: in lvPrj, for
// example, colorProjectRow reads the status from column 1 and the colour from column 2.
void HomeView::SetlvGrid()
{
    addColumns(lvPrj, {{"Subject", 3320}, {"Status", 750}, {"Color", 0}});
    // The three day lists share one layout, so the same row builder and column constants fit them
    // all. The full date, contact number and project number are hidden columns that travel with
    // the row.
    const std::initializer_list<std::pair<const char*, double>> day = {
        {"Subject", 3320}, {"DateAll", 0}, {"Date", 670}, {"M", 250},
        {"ContNo", 0},     {"C", 250},     {"PrjNo", 0},  {"P", 250}};
    for (QTreeWidget* list : {lvTNA, lvNA, lvWF}) {
        addColumns(list, day);
        // The memo, contact and project marks show their icons whole.
        for (int icon : {3, 5, 7})
            list->setColumnWidth(icon, ui::IconColumnWidth(list));
    }
    // The first three columns follow the day lists, because SetReview writes its dates through the
    // same kDateAll and kDate positions.
    addColumns(lvReview, {{"Subject", 3320}, {"DateAll", 0}, {"Date", 950}});
    addColumns(lvActByPrj, {{"Subject", 3130}, {"Date", 950}, {"Done", 0}});
}

// The calendar, not the year box or month combo, decides the day. With no day selected SelDate is
// 0, and the result is an invalid date.
QDate HomeView::ChosenDay() const
{
    return QDate(VelCalendar1.Year(), VelCalendar1.Month(), VelCalendar1.SelDate());
}

// ---- the context filter -------------------------------------------------------

void HomeView::SetCombo()
{
    // Refills the context combo and leaves it without a choice; the caller has to select an entry
    // afterwards.
    const OwnReads reads;
    const QSignalBlocker block(cmbAt);
    cmbAt->clear();
    cmbAt->addItem(QStringLiteral("모두"));
    // ContextNames is read before anything more is added, so a failed read leaves "모두" as the one
    // entry, without the category entry.
    try {
        cmbAt->addItems(ContextNames());
        cmbAt->addItem(QStringLiteral("범주편집..."));
    } catch (const DlError& e) {
        ReportError(e);
    }
    // Adding to an empty combo selects its first entry by itself. That selection is dropped so
    // that no context looks chosen until the caller picks one.
    cmbAt->setCurrentIndex(-1);
}

void HomeView::cmbAt_Click()
{
    if (cmbAt->currentText() == QStringLiteral("범주편집...")) {
        // The category window refills the filter, chooses the remembered
        // entry again and calls this handler when it closes. Should it not
        // do so, the filter goes back to the entry chosen before.
        OpenContextCategories();
        if (cmbAt->currentText() == QStringLiteral("범주편집...")) {
            const QSignalBlocker block(cmbAt);
            // The tooltip still holds the entry chosen before. If that context has since been
            // deleted, index 0 is taken, which is "모두".
            const int i = cmbAt->findText(cmbAt->toolTip());
            cmbAt->setCurrentIndex(i >= 0 ? i : 0);
        }
        return;
    }
    // The choice is remembered before the fills. Just these two lists depend on the context, so
    // waiting items and reviews are left as they are.
    cmbAt->setToolTip(cmbAt->currentText());
    SetTimedNextAction();
    SetNextAction();
}

// ---- the chosen day -----------------------------------------------------------

void HomeView::SetComboDate()
{
    {
        const QSignalBlocker block(cmbMonth);
        for (int m = 1; m <= 12; ++m)
            cmbMonth->addItem(twoDigits(m));
    }
    // Today is read once, so year, month and day belong together even around midnight. The months
    // are appended without clearing the combo, so this method is meant to run once per window.
    const QDate today = Today();
    SetText(vtxtYear, QString::number(today.year()));
    setMonthByCode(today.month());
    // The day is set after setMonthByCode has moved the calendar to the right year and month, and
    // is remembered for clicks outside the month.
    VelCalendar1.SetSelDate(today.day());
    lastSelDate_ = today.day();
}

// Expects a month from 1 to 12: another number is not found in the combo, and the month text would
// then be empty. When the year changes too, the year box has to be written first, because the
// refresh reads both.
void HomeView::setMonthByCode(int month)
{
    // A month set by code moves the calendar at once, but is no user's choice.
    {
        const QSignalBlocker block(cmbMonth);
        cmbMonth->setCurrentIndex(cmbMonth->findText(twoDigits(month)));
    }
    SetCalDateByCombo();
}

void HomeView::cmbMonth_Click()
{
    // The calendar has to move first, since the click handler takes the day from it.
    SetCalDateByCombo();
    VelCalendar1_Click();
}

// Carries the year box and the month combo into the calendar, then brings everything that depends
// on the day up to date. Code that sets a day after this call has to refresh again, because the
// banner and lists then still show the day before.
void HomeView::SetCalDateByCombo()
{
    const OwnReads reads;
    try {
        // The day marks are dropped and today's is put back by its full date, so it does not
        // matter which month is being shown.
        VelCalendar1.ClearSchedule();
        const QDate today = Today();
        const int n = VelCalendar1.GetDateScheduleNum(today.year(), today.month(), today.day());
        VelCalendar1.AddSchedule(today.year(), today.month(), today.day(), n, QStringLiteral("1"));
        VelCalendar1.SetYear(Text(vtxtYear).toInt());
        VelCalendar1.SetMonth(cmbMonth->currentText().toInt());
        // Read back after the month has moved, so that a later click on a cell outside the month
        // returns to a day that belongs to this one.
        lastSelDate_ = VelCalendar1.SelDate();
        showChosenDay();
        // While the flag is set, just the four list fills are skipped; the banner and the project
        // panel still follow the day.
        if (!listFillsHeld_) {
            SetTimedNextAction();
            SetNextAction();
            SetWaitingFor();
            SetReview();
        }
        // Emptying the tags first makes SetLinkedPrjList find no project, so it clears the old
        // rows and stops.
        emptyProjectPanel();
        SetLinkedPrjList();
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

// Makes the calendar's selected day the chosen one and refills all that depends on it. It leaves
// the year box and month combo alone, so callers that change the month have to set those
// beforehand.
void HomeView::VelCalendar1_Click()
{
    const OwnReads reads;
    if (VelCalendar1.SelDate() == 0) {
        // A cell outside the month: the day chosen before stays chosen.
        VelCalendar1.SetSelDate(lastSelDate_);
        return;
    }
    lastSelDate_ = VelCalendar1.SelDate();
    SetTimedNextAction();
    SetNextAction();
    SetWaitingFor();
    SetReview();
    showChosenDay();
    {
        const QSignalBlocker block(lvActByPrj);
        lvActByPrj->clear();
    }
    emptyProjectPanel();
    // SetLinkedPrjList has no catch of its own, so a failed read has to be reported by its caller.
    try {
        SetLinkedPrjList();
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// Clears the caption and both tags but not the rows, which the callers clear themselves or through
// SetLinkedPrjList. Caption and tags are emptied together because vbtnGo_Click tests the caption
// and then uses the tag.
void HomeView::emptyProjectPanel()
{
    SetText(vlblPrj, QString());
    SetPrjLabelTag(QString());
    SetActByPrjTag(QString());
}

void HomeView::showChosenDay()
{
    const QDate day = ChosenDay();
    lblDayBanner->setText(DayBanner(day));
    // Outside the lunar table the line stays empty; nothing else is held up.
    const QString lunar = Pref.ShowLun ? LunarLine(day) : QString();
    lblLun->setText(lunar);
    // Without a lunar text the day tag moves left into the free place: 2640 is the left edge of
    // the lunar label, 4440 the tag's own place behind it.
    lblTodayChr->move(TwipsToPixels(lunar.isEmpty() ? 2640 : 4440), lblTodayChr->y());
    lblTodayChr->setText(RelativeDayTag(day, Today()));
}

// Year and month come from the controls, not from the calendar. A step that would leave the
// calendar's years returns before anything is written, so controls and calendar stay in agreement.
void HomeView::vbtn_Click(int index)
{
    const int year = Text(vtxtYear).toInt();
    const int month = cmbMonth->currentText().toInt();
    switch (index) {
    case 0:
        if (month - 1 != 0) {
            setMonthByCode(month - 1);
        } else {
            // Going back from January makes month - 1 equal 0, so the step becomes December of the
            // year before. The year is written before setMonthByCode, whose refresh reads it; the
            // other order would show December of the wrong year.
            if (!ui::InCalendarYears(year - 1))
                return;  // the calendar's first month
            SetText(vtxtYear, QString::number(year - 1));
            setMonthByCode(12);
        }
        break;
    case 1:
        if (month + 1 != 13) {
            setMonthByCode(month + 1);
        } else {
            if (!ui::InCalendarYears(year + 1))
                return;  // the calendar's last month
            SetText(vtxtYear, QString::number(year + 1));
            setMonthByCode(1);
        }
        break;
    case 2:
    case 3: {
        // Index 2 is the upper arrow and adds a year. The month stays, so the calendar is
        // refreshed directly without touching the combo.
        const int to = index == 2 ? year + 1 : year - 1;
        if (!ui::InCalendarYears(to))
            return;
        SetText(vtxtYear, QString::number(to));
        SetCalDateByCombo();
        break;
    }
    case 4:
    case 5: {
        // Date arithmetic carries over month and year ends: 31 December 2023 plus one day is 1
        // January 2024. If no day is selected, the date is invalid, stays so after addDays, and
        // the step is dropped.
        const QDate d = QDate(year, month, VelCalendar1.SelDate()).addDays(index == 4 ? -1 : 1);
        if (!d.isValid() || !ui::InCalendarYears(d.year()))
            return;
        SetText(vtxtYear, QString::number(d.year()));
        setMonthByCode(d.month());
        // setMonthByCode has already refreshed the view, but for the day selected before this
        // line. The click handler fills it again for the new day.
        VelCalendar1.SetSelDate(d.day());
        VelCalendar1_Click();
        break;
    }
    default: break;
    }
}

void HomeView::vbtnToday_Click()
{
    const QDate today = Today();
    SetText(vtxtYear, QString::number(today.year()));
    setMonthByCode(today.month());
    VelCalendar1.SetSelDate(today.day());
    // The refresh inside setMonthByCode ran before today's day was selected, so it is repeated
    // here.
    SetCalDateByCombo();
}

void HomeView::DaySelectFromOutside(const QString& date)
{
    // Ten characters are the date part, so "2024-03-05 00:00:00" is read as 2024-03-05. A text
    // that is no date, or a year outside the calendar, changes nothing and does not bring the view
    // to the front.
    const QDate d = QDate::fromString(date.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid() || !ui::InCalendarYears(d.year()))
        return;
    SetText(vtxtYear, QString::number(d.year()));
    setMonthByCode(d.month());
    VelCalendar1.SetSelDate(d.day());
    SetCalDateByCombo();
    VelCalendar1_Click();
    // Called last, so the view is already filled for the requested day when the command shows it.
    RunCommand(QStringLiteral("mnuView_Home"));
}

// ---- the fills ------------------------------------------------------------------

void HomeView::colorTitles(QLabel* title, std::initializer_list<QLabel*> columnTitles, bool today)
{
    // Each day fill passes whether the chosen day is today, so the title colours are renewed
    // whenever its list is.
    setBackColor(title, today ? kTitleToday : kTitleOther);
    for (QLabel* l : columnTitles)
        setBackColor(l, today ? kColumnToday : kColumnOther);
}

void HomeView::finishFill(QTreeWidget* list)
{
    // The preferences are read at every fill, so a stripe or grid setting that is switched on
    // shows at the list's next fill.
    if (Pref.LvLineColor)
        SetListStripe(list);
    ui::SetGridLines(list, Pref.LvGridLine);
}

// The day's list is built in a fixed order: special days, contacts' anniversaries, calendar
// entries and then timed actions. For the first two kinds the solar date comes before the lunar
// one.
void HomeView::SetTimedNextAction()
{
    const OwnReads reads;
    const QSignalBlocker block(lvTNA);
    try {
        lvTNA->clear();
        const QDate day = ChosenDay();
        const QDate today = Today();
        const QString monthDay = day.toString(QStringLiteral("MM-dd"));
        // Empty when the day lies outside the lunar table. Both lunar queries are then skipped, so
        // an empty month-day is not looked up.
        const QString lunarDay = LunarMonthDay(day);
        colorTitles(lblTNA, {lblTNATitle, lblTNATitle2, lblTNATitle3}, day == today);
        // The project label sits outside this list but follows the same today colour, so it is set
        // here along with the titles.
        vlblPrj->setProperty("BackColor", static_cast<int>(day == today ? kColumnToday : kColumnOther));
        DayRows rows(lvTNA);
        for (const auto& s : SpecialDays(monthDay, false))
            AddSpecialDayRow(rows, s, false);
        if (!lunarDay.isEmpty())
            for (const auto& s : SpecialDays(lunarDay, true))
                AddSpecialDayRow(rows, s, true);
        // A contact's private flag hides the row when PrivateView is 3. The same test serves
        // calendar entries, reviews and projects in this view.
        for (const auto& a : Anniversaries(monthDay, false))
            if (!(a.ContPrivateChk == 1 && PrivateView == 3))
                AddAnniversaryRow(rows, a, false, {});
        if (!lunarDay.isEmpty())
            for (const auto& a : Anniversaries(lunarDay, true))
                if (!(a.ContPrivateChk == 1 && PrivateView == 3))
                    AddAnniversaryRow(rows, a, true, lunarDay);
        for (const auto& c : CalInfos(day))
            if (!(c.CiPrivateChk == 1 && PrivateView == 3))
                AddCalInfoRow(rows, c);
        // Counts the actions read, not the rows shown. With two special days and five actions of
        // which one is left out, the title says 5 while the list has six rows.
        long count = 0;
        for (const auto& section : TimedActions(day, today, Pref.HomeDayAct, ContextFromText(cmbAt->currentText()))) {
            count += static_cast<long>(section.rows.size());
            for (const auto& a : section.rows)
                if (!ActionLeftOut(a, PrivateView))
                    AddActionRow(rows, a, true,
                                 a.NaPlace == kLkCall ? QStringLiteral("icoTel") : QStringLiteral("icoTAction2"));
        }
        // The colours go on before AddToList puts the finished rows into the list.
        ColorActionRows(rows.Rows());
        rows.AddToList();
        lblTNA->setText(QStringLiteral(" 시간이 있는 다음행동 ( %1 )").arg(count));
        finishFill(lvTNA);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

// Runs the pieces one after another until the fill is done, for callers that need the list
// complete on return.
void HomeView::SetNextAction()
{
    RunFillAtOnce(SetNextActionPieces());
}

// The returned function does one piece per call and answers whether the fill is finished: false
// asks for another call, true ends it.
std::function<bool()> HomeView::SetNextActionPieces()
{
    // The first piece reads the rows, the next ones make them (apart from the
    // list, which shows its old rows meanwhile), the last puts them in place.
    // Whatever ends the fill, the list's old rows go: an error leaves only the
    // rows made before it.
    struct Fill {
        // The day, today's date and the private setting are taken once in the first piece. The
        // later pieces use these copies, so a change between two calls cannot mix two states in
        // one list.
        QDate day;
        QDate today;
        int privateView = 0;
        std::vector<ActionSection> sections;
        // Together with next this marks the first action not yet handled, so a piece goes on where
        // the last one stopped.
        std::size_t section = 0;
        std::size_t next = 0;  // in the section
        std::unique_ptr<DayRows> rows;
    };
    constexpr int kRowsAPiece = 500;
    // Held by a shared pointer so that copies of the returned function advance the same fill
    // instead of each starting over.
    auto fill = std::make_shared<Fill>();
    // The window can be closed between two pieces. The guarded pointer then turns null, and the
    // next call ends the fill without touching the view.
    const QPointer<HomeView> self(this);
    return [self, fill]() -> bool {
        if (!self)
            return true;
        HomeView& v = *self;
        try {
            // The missing row holder marks the first call. The call ends after the query even
            // though no row has been made yet.
            if (!fill->rows) {
                fill->rows = std::make_unique<DayRows>(v.lvNA, true);
                fill->day = v.ChosenDay();
                fill->today = Today();
                fill->privateView = PrivateView;
                v.colorTitles(v.lblNA, {v.lblNATitle, v.lblNATitle2, v.lblNATitle3}, fill->day == fill->today);
                fill->sections = NextActions(fill->day, fill->today, Pref.HomeDayAct, Pref.NoDatedAct,
                                             ContextFromText(v.cmbAt->currentText()));
                return false;
            }
            int made = 0;
            // With 1200 actions in one section, the first call reads, three calls handle 500, 500
            // and 200, and a fifth finds nothing left and finishes. Moving on past the end of a
            // section does not count as a row.
            while (fill->section < fill->sections.size() && made < kRowsAPiece) {
                const ActionSection& section = fill->sections[fill->section];
                if (fill->next == section.rows.size()) {
                    ++fill->section;
                    fill->next = 0;
                    continue;
                }
                const ActionRec& a = section.rows[fill->next++];
                // Counted before the test for left-out actions, so a long run of hidden ones is
                // also split into pieces.
                ++made;
                if (!ActionLeftOut(a, fill->privateView))
                    AddActionRow(*fill->rows, a, false,
                                 a.NaPlace == kLkCall ? QStringLiteral("icoTel") : QStringLiteral("icoAction2"),
                                 section.undated);
            }
            // A call that handled rows stops here, so putting the rows in place gets a call of its
            // own.
            if (made > 0)
                return false;
        } catch (const DlError& e) {
            // As a fill at once would: the list is emptied, and the rows made
            // before the error stay.
            {
                const QSignalBlocker block(v.lvNA);
                fill->rows->ReplaceRows();
            }
            ReportErrorStop(e);
            return true;
        }
        const QSignalBlocker block(v.lvNA);
        // Reached when no row was left to handle. The title takes its number from the list, so it
        // can be set just after ReplaceRows; unlike the timed list's title, it does not count
        // left-out actions.
        ColorActionRows(fill->rows->Rows());
        fill->rows->ReplaceRows();
        v.lblNA->setText(QStringLiteral(" 다음행동 ( %1 )").arg(v.lvNA->topLevelItemCount()));
        v.finishFill(v.lvNA);
        return true;
    };
}

// The waiting list does not use the context filter, which is why cmbAt_Click does not refill it.
void HomeView::SetWaitingFor()
{
    const OwnReads reads;
    const QSignalBlocker block(lvWF);
    try {
        const QDate day = ChosenDay();
        const QDate today = Today();
        colorTitles(lblWF, {lblWFTitle, lblWFTitle2, lblWFTitle3}, day == today);
        lvWF->clear();
        DayRows rows(lvWF);
        for (const auto& section : WaitingFor(day, today, Pref.HomeDayWF))
            for (const auto& a : section.rows)
                if (!ActionLeftOut(a, PrivateView))
                    AddActionRow(rows, a, true, QStringLiteral("icoWAction2"));
        ColorActionRows(rows.Rows());
        rows.AddToList();
        // Taken from the list after the rows are in, so left-out actions are not counted.
        lblWF->setText(QStringLiteral(" 대기중항목 -Waiting For ( %1 )").arg(lvWF->topLevelItemCount()));
        finishFill(lvWF);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void HomeView::SetReview()
{
    const OwnReads reads;
    const QSignalBlocker block(lvReview);
    try {
        const QDate day = ChosenDay();
        const QDate today = Today();
        lvReview->clear();
        colorTitles(lblReview, {lblReviewTitle, lblReviewTitle2}, day == today);
        // The rows go straight into the list instead of through a DayRows holder, as a review has
        // no memo, contact or project marks.
        for (const auto& r : ReviewItems(day, today, Pref.HomeDayReview)) {
            if (r.FrPrivateChk == 1 && PrivateView == 3)
                continue;
            QTreeWidgetItem* row = AddKeyedRow(lvReview, QStringLiteral("ID%1").arg(r.FrNo), r.FrTitle,
                                               QStringLiteral("icoReview"));
            // The stored date text stays with the row in full while the columns show short forms:
            // 2024-03-05 appears as 24-03-05 and 03-05. A text that is no date gets no short form.
            SetRowData(row, kDateAll, r.FrReviewDate);
            const QDate d = QDate::fromString(r.FrReviewDate, QStringLiteral("yyyy-MM-dd"));
            if (d.isValid()) {
                row->setText(kDateAll, d.toString(QStringLiteral("yy-MM-dd")));
                row->setText(kDate, d.toString(QStringLiteral("MM-dd")));
            }
        }
        lblReview->setText(QStringLiteral("추후확인 ( %1 )").arg(lvReview->topLevelItemCount()));
        ColorActionList(lvReview);
        finishFill(lvReview);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void HomeView::SetInboxList()
{
    const OwnReads reads;
    try {
        // The count is read before the caption is written, so a failed read leaves the old caption
        // standing. SetSMList works the same way.
        SetText(vbtnIB, QStringLiteral("수집함 - 총 %1 항목").arg(CountInbox()));
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void HomeView::SetSMList()
{
    const OwnReads reads;
    try {
        SetText(vbtnSM, QStringLiteral("언젠가/어쩌면 - 총 %1 항목").arg(CountSomeday()));
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void HomeView::vbtnIB_Click()
{
    RunCommand(QStringLiteral("mnuView_InBox"));
}

void HomeView::vbtnSM_Click()
{
    RunCommand(QStringLiteral("mnuView_SM"));
}

// ---- projects -------------------------------------------------------------------

void HomeView::colorProjectRow(QTreeWidgetItem* row)
{
    // The colour comes from the row's own texts: the number in hidden column 2 and the status in
    // column 1. Both have to be set before this is called; in return a moved row can be recoloured
    // without another query.
    const QBrush brush(ColorFromWin(ProjectShownColor(row->text(2).toLongLong(), row->text(1))));
    row->setForeground(0, brush);
    row->setForeground(1, brush);
}

void HomeView::SetPrjList()
{
    const OwnReads reads;
    const QSignalBlocker block(lvPrj);
    try {
        lvPrj->clear();
        // The order comes from the project view's sort text, so both lists agree. An unknown sort
        // text raises an error, which the catch below reports.
        for (const auto& p : OpenProjects(ProjectSortText())) {
            // A project without a number cannot be given a key, and everything done with a row
            // later finds its record through that key.
            if (p.nullNo || (p.PrjPrivateChk == 1 && PrivateView == 3))
                continue;
            QTreeWidgetItem* row =
                AddKeyedRow(lvPrj, QStringLiteral("ID%1").arg(p.PrjNo), p.PrjTitle, QStringLiteral("icoPrj"));
            row->setText(1, p.PrjStatus);
            row->setText(2, QString::number(p.PrjColor));
            colorProjectRow(row);
        }
        lblPrj->setText(QStringLiteral(" 프로젝트 리스트 ( %1 )").arg(lvPrj->topLevelItemCount()));
        finishFill(lvPrj);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void HomeView::SetLinkedPrjBySel(QTreeWidget* list)
{
    // Follows the current row of a day list to its project: the action's number goes into the list
    // tag, its project into the label tag, and SetLinkedPrjList draws from the two. The panel is
    // emptied first, so every early return leaves it blank.
    const OwnReads reads;
    {
        const QSignalBlocker block(lvActByPrj);
        lvActByPrj->clear();
    }
    emptyProjectPanel();
    const QTreeWidgetItem* row = list->currentItem();
    if (list->topLevelItemCount() == 0 || !row)
        return;
    const QString kind = dayKind(row);
    // The number in these keys is not an action's; looking it up could find an unrelated action
    // that happens to have the same number.
    if (kind == QLatin1String("CI") || kind == QLatin1String("NC"))
        return;
    const qint32 n = KeyNumber(RowKey(row));
    SetActByPrjTag(QString::number(n));
    try {
        const std::optional<qint32> prj = ActionProject(n);
        // An action without a project gives 0 and the panel stays empty. An action that is gone
        // gives no value: the project tag then stays empty and SetLinkedPrjList merely clears the
        // rows.
        if (prj && *prj == 0)
            return;
        if (prj)
            SetPrjLabelTag(QString::number(*prj));
        SetLinkedPrjList();
    } catch (const DlError& e) {
        ReportError(e);
    }
}

void HomeView::SetLinkedPrjList()
{
    // Draws the panel from the two tags alone, so other windows can set a tag and then call it.
    // Errors pass on to the caller, which has to catch them.
    const QSignalBlocker block(lvActByPrj);
    lvActByPrj->clear();
    const QString tag = PrjLabelTag();
    if (tag.isEmpty() || tag == QLatin1String("0"))
        return;
    const qint32 prjNo = tag.toInt();
    if (ProjectHiddenAsPrivate(prjNo)) {  // chosen before private items were hidden
        emptyProjectPanel();
        return;
    }
    for (const auto& a : ProjectActions(prjNo)) {
        if (a.nullNo || (a.NaPrivateChk == 1 && PrivateView == 3))
            continue;
        // The first match wins: a timed action in the call context gets the telephone icon, not
        // the timed one.
        QString icon;
        if (a.NaPlace == kLkCall)
            icon = QStringLiteral("icoTel");
        else if (a.NaPlace == kLkWaiting)
            icon = QStringLiteral("icoWAction2");
        else if (a.NaTimedChk == 1)
            icon = QStringLiteral("icoTAction2");
        else
            icon = QStringLiteral("icoAction2");
        QTreeWidgetItem* row =
            AddKeyedRow(lvActByPrj, QStringLiteral("ID%1").arg(a.NaNo), a.NaStartTime + QLatin1Char(' ') + a.NaTitle,
                        icon);
        // A text that cannot be read as a date is shown as it is stored. An empty one leaves the
        // column blank.
        const QDate d = QDate::fromString(a.NaStartDueDate, QStringLiteral("yyyy-MM-dd"));
        if (!a.NaStartDueDate.isEmpty()) {
            SetRowData(row, 1, a.NaStartDueDate);
            row->setText(1, d.isValid() ? d.toString(QStringLiteral("yy-MM-dd")) : a.NaStartDueDate);
        }
        row->setText(2, a.NaCompleteChk == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // If the project no longer exists, the caption is left as it was.
    if (const auto p = LoadProject(prjNo))
        SetText(vlblPrj, QStringLiteral("[") + p->PrjStatus + QStringLiteral("] ") + p->PrjTitle);
    // An empty action tag does not convert, and then no row is looked for. Without this test it
    // would count as action 0.
    bool ok = false;
    const qint32 selected = ActByPrjTag().toInt(&ok);
    QTreeWidgetItem* match = ok ? FindRowByKey(lvActByPrj, QStringLiteral("ID%1").arg(selected)) : nullptr;
    if (match) {
        SetCurrentRowQuietly(lvActByPrj, match);
        lvActByPrj->scrollToItem(match);
    }
    // The rows are coloured before the chosen action gets its own colour, since colouring them
    // afterwards could paint over it.
    ColorDoneRows(lvActByPrj);
    if (match)
        match->setForeground(0, ColorFromWin(kSelectedActionColor));
}

void HomeView::vbtnGo_Click()
{
    // The caption is the sign that a project is shown; without one the tag may be empty and would
    // turn into project 0.
    if (Text(vlblPrj).isEmpty())
        return;
    ProjectGoTo(PrjLabelTag().toInt());
}

// Exchanges the current project with its neighbour, first in the store and then on the screen. At
// either end of the list nothing moves and the list just takes the focus.
void HomeView::vbtnP_Click(int index)
{
    if (lvPrj->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* row = lvPrj->currentItem();
    if (!row)
        return;
    const int i = lvPrj->indexOfTopLevelItem(row);
    const int n = index == 0 ? i - 1 : i + 1;
    if (n < 0 || n >= lvPrj->topLevelItemCount()) {
        lvPrj->setFocus();
        return;
    }
    const qint32 moved = KeyNumber(RowKey(row));
    const qint32 neighbour = KeyNumber(RowKey(lvPrj->topLevelItem(n)));
    try {
        // Both orders are written, or neither; the rows follow the data.
        SwapProjectOrder(neighbour, moved);
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    {
        const QSignalBlocker block(lvPrj);
        // Taking the row out first makes the target index fit both directions: in A, B, C, moving
        // B from 1 down to 2 leaves A, C and then gives A, C, B.
        lvPrj->takeTopLevelItem(i);
        lvPrj->insertTopLevelItem(n, row);
        colorProjectRow(lvPrj->topLevelItem(std::min(i, n)));
        colorProjectRow(lvPrj->topLevelItem(std::max(i, n)));
    }
    // The project view shows the same manual order and has to read it again.
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetPrjList"));
    lvPrj->setFocus();
    // Taking the row out of the list lost its place as the current row. It is chosen again so that
    // repeated clicks keep moving the same project.
    SetCurrentRowQuietly(lvPrj, row);
    lvPrj->scrollToItem(row);
}

void HomeView::vbtnA_Click(int index)
{
    if (lvNA->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* row = lvNA->currentItem();
    if (!row)
        return;
    const int i = lvNA->indexOfTopLevelItem(row);
    const int j = index == 0 ? i - 1 : i + 1;
    if (j < 0 || j >= lvNA->topLevelItemCount()) {
        lvNA->setFocus();
        return;
    }
    QTreeWidgetItem* other = lvNA->topLevelItem(j);
    // Only the order number is exchanged, not the date, so the neighbour has to show the same full
    // date. At a date boundary the row stays where it is.
    if (row->text(kDateAll) != other->text(kDateAll)) {
        lvNA->setFocus();
        return;
    }
    try {
        // Written before the rows move: if the store refuses, the error is reported and the list
        // still shows the stored order.
        SwapActionOrder(KeyNumber(RowKey(other)), KeyNumber(RowKey(row)));
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    {
        const QSignalBlocker block(lvNA);
        lvNA->takeTopLevelItem(i);
        lvNA->insertTopLevelItem(j, row);
    }
    // The project, week and action views also list actions, so they are refilled to show the new
    // order.
    CallViewProc(QStringLiteral("frmProject"), QStringLiteral("SetActionList"));
    CallViewProc(QStringLiteral("frmWeek"), QStringLiteral("SetAllWeekGrid"));
    CallViewProc(QStringLiteral("frmAction"), QStringLiteral("SetActionList"));
    lvNA->setFocus();
    {
        const QSignalBlocker block(lvNA);
        SetCurrentRowQuietly(lvNA, row);
        lvNA->scrollToItem(row);
        ColorActionList(lvNA);
    }
}

// ---- ticks ------------------------------------------------------------------------

void HomeView::queueItemCheck(QTreeWidget* list, QTreeWidgetItem* row)
{
    // The handler runs after the list has finished with the click: a tick
    // can rebuild this very list.
    const QString key = RowKey(row);
    // The wanted state is kept with the row's key instead of the row pointer, because the row may
    // have been deleted by a refill before the timer runs.
    const bool ticked = row->checkState(0) == Qt::Checked;
    QTimer::singleShot(0, this, [this, list, key, ticked] {
        QTreeWidgetItem* r = FindRowByKey(list, key);
        // A row that is gone or has been clicked again is skipped. After a quick tick and untick,
        // the first call finds the box empty and stops, and the second one stores the final state.
        if (!r || (r->checkState(0) == Qt::Checked) != ticked)
            return;
        if (list == lvTNA)
            lvTNA_ItemCheck(r);
        else if (list == lvNA)
            lvNA_ItemCheck(r);
        else
            lvWF_ItemCheck(r);
    });
}

void HomeView::setTickQuietly(QTreeWidgetItem* row, bool ticked)
{
    // Without the block, this change would arrive as a user's tick and queue another check.
    const QSignalBlocker block(row->treeWidget());
    row->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

// The three lists share one routine; the text names the handler in an error message.
void HomeView::lvTNA_ItemCheck(QTreeWidgetItem* row) { itemCheck(lvTNA, QStringLiteral("frmHome.lvTNA_ItemCheck"), row); }
void HomeView::lvNA_ItemCheck(QTreeWidgetItem* row) { itemCheck(lvNA, QStringLiteral("frmHome.lvNA_ItemCheck"), row); }
void HomeView::lvWF_ItemCheck(QTreeWidgetItem* row) { itemCheck(lvWF, QStringLiteral("frmHome.lvWF_ItemCheck"), row); }

void HomeView::itemCheck(QTreeWidget* list, const QString& handler, QTreeWidgetItem* row)
{
    // Copied now because the row can be deleted during the project question, while the error path
    // still needs the key to find its successor.
    const QString key = RowKey(row);
    const bool ticked = row->checkState(0) == Qt::Checked;
    // A done action has one colour. An open one is coloured by its date: none, before today, today
    // or later.
    const auto paint = [](QTreeWidgetItem* r, bool done) {
        WinColorNo color = 0;
        if (done) {
            color = Pref.ActClrDone;
        } else {
            const QDate date = RowDate(r);
            const QDate today = Today();
            if (!date.isValid())
                color = Pref.ActClrNoTime;
            else
                color = date < today ? Pref.ActClrPast : (date == today ? Pref.ActClrToday : Pref.ActClrFur);
        }
        r->setForeground(kTitle, ColorFromWin(color));
        r->setForeground(kDate, ColorFromWin(color));
    };
    try {
        {
            const QSignalBlocker block(list);
            SetCurrentRowQuietly(list, row);
        }
        const QString kind = dayKind(row);
        // Calendar entries and "NC" rows cannot be done, so their tick is taken back and nothing
        // is stored.
        if (list == lvTNA && (kind == QLatin1String("CI") || kind == QLatin1String("NC"))) {
            setTickQuietly(row, false);
            return;
        }
        IngActionNo = KeyNumber(key);
        {
            const QSignalBlocker block(list);
            // The row is repainted before the project question and the write, so the click shows
            // at once. The error path below undoes this if the write fails.
            paint(row, ticked);
        }
        // Completing a project is offered just when an action is ticked, not when it is reopened,
        // and not for an action without a project.
        if (ticked) {
            const qint32 prjNo = row->text(kPrjNo).toInt();
            if (prjNo != 0)
                OfferPrjComplete(prjNo);
        }
        // The row may be gone after the project question (a rebuild).
        SetActionDone(IngActionNo, ticked);
    } catch (const DlError& e) {
        ReportErrorAs(e, QStringLiteral("%1: %2: %3").arg(e.Number()).arg(handler, e.Description()), vbCritical,
                      e.Source());
        // A tick that could not be stored: the row shows what the file holds.
        QTreeWidgetItem* r = FindRowByKey(list, key);
        const bool done = ActionDoneInFile(KeyNumber(key), !ticked);
        // The row is put right just when the stored state differs from the tick, and after a
        // rebuild there may be no such row at all.
        if (r && done != ticked) {
            setTickQuietly(r, done);
            const QSignalBlocker block(list);
            paint(r, done);
        }
    }
}

// ---- opening and deleting -----------------------------------------------------------

void HomeView::lvTNA_DblClick()
{
    // This list mixes kinds of rows, so it needs its own handler: "NC" rows do not open, "CI" rows
    // open the calendar entry, and the others open the action.
    const QTreeWidgetItem* row = lvTNA->currentItem();
    if (!row)
        return;
    try {
        const QString kind = dayKind(row);
        const qint32 n = KeyNumber(RowKey(row));
        if (kind == QLatin1String("NC"))
            return;
        if (kind == QLatin1String("CI")) {
            PopMode = 1;
            IngInfoNo = n;
            OpenCalInfoWindow(1, IngInfoNo);
            return;
        }
        // The shared number and the mode are set before the window opens.
        IngTActionNo = n;
        PopMode = 1;
        OpenActionWindow(1, IngTActionNo);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

// The reference tells which shared number receives the action: the next-action list and the
// project panel use one, the waiting list another. No test of the row's kind is needed, as these
// lists are filled with actions alone.
void HomeView::openActionRow(QTreeWidget* list, qint32& actionNo)
{
    // A list without rows has no current row either.
    const QTreeWidgetItem* row = list->currentItem();
    if (!row)
        return;
    try {
        actionNo = KeyNumber(RowKey(row));
        PopMode = 1;
        OpenActionWindow(1, actionNo);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void HomeView::lvNA_DblClick() { openActionRow(lvNA, IngActionNo); }
void HomeView::lvWF_DblClick() { openActionRow(lvWF, IngWFActionNo); }
void HomeView::lvActByPrj_DblClick() { openActionRow(lvActByPrj, IngActionNo); }

void HomeView::lvPrj_DblClick()
{
    const QTreeWidgetItem* row = lvPrj->currentItem();
    if (!row)
        return;
    try {
        // The project view takes the number as its selection; the shared variable is set first.
        IngPrjNo = KeyNumber(RowKey(row));
        ProjectSelectFromOutside(IngPrjNo, 0);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

void HomeView::lvReview_DblClick()
{
    const QTreeWidgetItem* row = lvReview->currentItem();
    if (!row)
        return;
    try {
        // The review is selected before the command switches views, so the review view comes up
        // with it.
        IngReviewNo = KeyNumber(RowKey(row));
        ReviewSelectFromOutside(IngReviewNo);
        RunCommand(QStringLiteral("mnuView_Review"));
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

// Deletes the current action or calendar entry after a question. The store comes first and the
// open views follow, so a failed deletion leaves the rows in place.
void HomeView::DeleteCurrentItem(QTreeWidget* list)
{
    if (!list || list->topLevelItemCount() == 0)
        return;
    const QTreeWidgetItem* row = list->currentItem();
    if (!row)
        return;
    const QString kind = dayKind(row);
    // Rows of other kinds, such as "NC", are refused before the question is asked.
    if (kind != QLatin1String("ID") && kind != QLatin1String("CI"))
        return;
    if (MsgBox(QStringLiteral("해당 항목을 삭제하시겠습니까 "), vbYesNo + vbInformation, QStringLiteral("입력확인")) !=
        vbYes)
        return;
    // The number is taken while the row still exists; removing the record from the views can
    // delete the row, so it is not used after that.
    const qint32 n = KeyNumber(RowKey(row));
    try {
        if (kind == QLatin1String("CI")) {
            DeleteCalInfo(n);
            RemoveCalInfoFromViews(n);
        } else {
            DeleteAction(n);
            RemoveActionFromViews(n);
        }
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    list->setFocus();
}

// ---- keys, clicks and focus ---------------------------------------------------------

bool HomeView::listKeyDown(QTreeWidget* list, QKeyEvent* e)
{
    const int key = e->key();
    // The keypad flag is masked out so that arrows carrying it count as plain arrows. With Shift
    // or Ctrl held as well, Alt is not alone.
    const bool altAlone = (e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (list == lvTNA)
            lvTNA_DblClick();
        else if (list == lvNA)
            lvNA_DblClick();
        else if (list == lvWF)
            lvWF_DblClick();
        else if (list == lvPrj)
            lvPrj_DblClick();
        else if (list == lvReview)
            lvReview_DblClick();
        else
            lvActByPrj_DblClick();
        return true;
    }
    // Delete is swallowed in all six lists but acts in the three day lists. Afterwards the project
    // panel is set to the row that is current then.
    if (key == Qt::Key_Delete) {
        if (list == lvTNA || list == lvNA || list == lvWF) {
            DeleteCurrentItem(list);
            SetLinkedPrjBySel(list);
        }
        return true;
    }
    // In the two lists with a manual order, any Alt arrow is swallowed, so it does not also move
    // the selection. The row moves just when Alt is held alone: Alt+Shift+Up does nothing.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && (e->modifiers() & Qt::AltModifier)) {
        if (altAlone && list == lvNA)
            vbtnA_Click(key == Qt::Key_Up ? 0 : 1);
        else if (altAlone && list == lvPrj)
            vbtnP_Click(key == Qt::Key_Up ? 0 : 1);
        return list == lvNA || list == lvPrj;
    }
    return false;
}

bool HomeView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    for (QTreeWidget* list : {lvTNA, lvNA, lvWF, lvReview, lvPrj, lvActByPrj}) {
        const bool dayList = list == lvTNA || list == lvNA || list == lvWF;
        if (watched == list) {
            if (type == QEvent::KeyPress)
                return listKeyDown(list, static_cast<QKeyEvent*>(event));
            // The panel follows on release because the list has moved its current row by then; at
            // the key press it would still be the old one.
            if (type == QEvent::KeyRelease && dayList) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                if (key == Qt::Key_Up || key == Qt::Key_Down)
                    SetLinkedPrjBySel(list);
            }
            // The panel belongs to the day list in use, so moving the focus to another one
            // switches it to that list's current row.
            if (type == QEvent::FocusIn && dayList)
                SetLinkedPrjBySel(list);
            return false;
        }
        // Acting on release lets the press choose the row first. The event is passed on, so the
        // list's own handling still runs.
        if (watched == list->viewport() && type == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton && dayList)
                SetLinkedPrjBySel(list);
            else if (me->button() == Qt::RightButton)
                ListMouseUp(list, 2, me->globalPosition().toPoint());
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HomeView::ListMouseUp(QTreeWidget* list, int button, const QPoint& globalPos)
{
    // Button 2 stands for the right one. The panel is brought in line with the row before the menu
    // opens.
    if (button != 2)
        return;
    if (list == lvTNA || list == lvNA || list == lvWF)
        SetLinkedPrjBySel(list);
    ShowHomeMenu(this, list, globalPos);
}

void HomeView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    for (auto it = shapes.cbegin(); it != shapes.cend(); ++it) {
        const bool outer = it.key() == QLatin1String("shpReview") || it.key() == QLatin1String("shpPrj");
        p.setPen(ColorFromWin(outer ? 10245186 : 16761024));
        const QRect r = it.value();
        // A one-pixel pen outlines one pixel more than the given width and height, so 1 is taken
        // off to keep the frame inside its rectangle.
        p.drawRect(TwipsToPixels(r.x()), TwipsToPixels(r.y()), TwipsToPixels(r.width()) - 1,
                   TwipsToPixels(r.height()) - 1);
    }
}

void HomeView::resizeEvent(QResizeEvent* event)
{
    // The layout follows every size change, including the resize event that Qt delivers before the
    // window is first shown.
    QWidget::resizeEvent(event);
    Form_Resize();
}

} // namespace dl::home
