/*
 * Shows the preferences on four tabbed pages and keeps edits in the controls until the user saves.
 * The constructor builds the pages, sizes the window to fit them and fills the controls through
 * FormFromShared and Fill. Saving collects the controls with Values, hands them to SavePrefForm
 * and then brings the views in line with the new settings. The password change stands apart:
 * Command1_Click stores it at once, so cancelling the window afterwards does not undo it. Fill and
 * Values have to cover the same fields, or saving would replace a setting with a default.
 */
#include "frmPref.h"

#include "DlError.h"
#include "ListColors.h"
#include "MaintCommon.h"
#include "MaintControls.h"
#include "MaintSeams.h"
#include "MsgBox.h"
#include "Password.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Startup.h"
#include "SystemServices.h"
#include "Twips.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "WinColor.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

namespace dl::maint {
namespace {

// The caption of the three check buttons that put the project into an action's title.
const QString kTagCheck = QStringLiteral("다음행동제목에 프로젝트명 포함");

// Sample rows: caption, sample text, by sample number.
struct SampleRow {
    // The sample number, which is also the index into lblPrjColor, ColorSettings() and
    // PrefForm::colors. It need not follow the row's position in its frame.
    int index;
    const char* caption;
    const char* sample;
};

// A width of 0 leaves the box to be sized by its layout; a positive one is in twips and fixes it.
QLineEdit* lineEdit(QWidget* parent, const char* name, int widthTw = 0)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    if (widthTw > 0)
        box->setFixedWidth(TwipsToPixels(widthTw));
    return box;
}

QComboBox* combo(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Selects the item with exactly this text. Without one, an editable box shows the text as if
// typed, and a fixed list keeps its current choice. So 25 appears in Combo4 although its items are
// tens, while a text outside 0 to 9 leaves a days box unchanged.
void setComboText(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    if (i >= 0)
        box->setCurrentIndex(i);
    else if (box->isEditable())
        box->setEditText(text);
}

// Selects the whole text of a box on a click in it.
class SelectAllOnClick : public QObject {
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Works on the release, not the press, because the line edit places its cursor on the
        // press and would drop a selection made then. The event is passed on, so the box still
        // handles it. A selection made by dragging is also replaced by the whole text.
        if (event->type() == QEvent::MouseButtonRelease)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                box->selectAll();
        return QObject::eventFilter(watched, event);
    }
};

// Unticks both buttons. Qt refuses to untick the checked button of an auto-exclusive group, so
// exclusivity is switched off for the two calls and restored afterwards.
void clearRadios(QRadioButton* a, QRadioButton* b)
{
    a->setAutoExclusive(false);
    b->setAutoExclusive(false);
    a->setChecked(false);
    b->setChecked(false);
    a->setAutoExclusive(true);
    b->setAutoExclusive(true);
}

// Asks the view registry first, then searches the children of the window found under the form's
// name. The result is null when neither knows the list, so callers have to check it.
QTreeWidget* findList(const char* form, const char* list)
{
    const QString f = QString::fromLatin1(form);
    const QString l = QString::fromLatin1(list);
    if (QTreeWidget* w = ViewList(f, l))
        return w;
    QWidget* view = Windows::Find(f);
    return view ? view->findChild<QTreeWidget*>(l) : nullptr;
}

// Narrow gaps on a page: none around it (the page stands inset in the
// window already) but `top`, a few pixels between its frames, and each
// frame's rows close under its caption and to one another.
void TightenPage(QWidget* page, int top)
{
    if (auto* root = qobject_cast<QBoxLayout*>(page->layout())) {
        root->setContentsMargins(0, top, 0, 0);
        root->setSpacing(4);
    }
    // findChildren searches the whole subtree, so frames nested deeper on the page are narrowed
    // too.
    for (QGroupBox* frame : page->findChildren<QGroupBox*>()) {
        QLayout* rows = frame->layout();
        if (!rows)
            continue;
        rows->setContentsMargins(8, 2, 8, 4);
        // The row gap applies to grids; a frame holding a single horizontal row has none to
        // narrow.
        if (auto* grid = qobject_cast<QGridLayout*>(rows))
            grid->setVerticalSpacing(2);
    }
}

} // namespace

// ---- colour sample ----------------------------------------------------------------------

void ColorSample::SetColor(WinColorNo color)
{
    color_ = color;
    QPalette pal = palette();
    // WindowText is the role a label draws its text in, so the sample shows the colour on its own
    // words.
    pal.setColor(QPalette::WindowText, ColorFromWin(color));
    setPalette(pal);
}

void ColorSample::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Counts as a click when the left button is let go inside the label, so dragging away before
    // releasing cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

// ---- the window -----------------------------------------------------------------------------

frmPref::frmPref(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmPref");
    setWindowTitle(QStringLiteral("환경설정"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(TwipsToPixels(7600), TwipsToPixels(7700));
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName("TabStrip1");
    for (const char* t : {"화면", "색상", "보안", "로컬백업"})
        TabStrip1->addTab(QString::fromUtf8(t));
    // As high as the tabs are drawn, so none is cut at the bottom.
    TabStrip1->setGeometry(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(7300),
                           std::max(TwipsToPixels(360), TabStrip1->sizeHint().height()));
    static const char* const names[4] = {"frmView", "frmColor", "frmPass", "frmBackup"};
    for (int i = 0; i < 4; ++i) {
        page[i] = new QWidget(this);
        page[i]->setObjectName(QString::fromLatin1(names[i]));
        page[i]->setGeometry(TwipsToPixels(240), TwipsToPixels(480), TwipsToPixels(7100), TwipsToPixels(6500));
    }
    // These four calls create the controls that Fill, Values and the event filter below
    // dereference, so they come before all of those.
    buildView();
    buildColor();
    buildPass();
    buildBackup();
    const QString captions[2] = {QStringLiteral("저장 (Enter)"), QStringLiteral("취소 (Esc)")};
    for (int i = 0; i < 2; ++i) {
        vbtn[i] = MakeButton(this, QStringLiteral("vbtn(%1)").arg(i), captions[i]);
        vbtn[i]->setGeometry(TwipsToPixels(i == 0 ? 2400 : 3800), TwipsToPixels(7100), TwipsToPixels(1300),
                             TwipsToPixels(400));
        // The index is captured by value, because the loop variable no longer exists when a click
        // arrives.
        OnControlClick(vbtn[i], [this, i] { vbtn_Click(i); });
    }
    // The pages hold many rows: their frames keep narrow gaps, so the whole
    // window with its title bar stays on an 800x600 screen. What a page
    // shows starts a few pixels under the tabs, however high the font
    // draws them.
    const int underTabs = std::max(0, TabStrip1->geometry().bottom() + 1 - page[0]->y()) + 4;
    // If the tabs end at pixel row 40 and the pages start at 32, the overlap is 9 and the contents
    // begin 13 pixels down the page. Tabs that end above the page leave just the 4 pixels.
    for (QWidget* pg : page)
        TightenPage(pg, underTabs);
    // The pages are laid out by their layouts: when the fonts need more room
    // than the twips give, the pages and the window grow instead of squeezing.
    int need = 0;
    // Measured after TightenPage, since the margins and gaps set there are part of each layout's
    // size hint.
    for (QWidget* pg : page)
        need = std::max(need, pg->layout() ? pg->layout()->sizeHint().height() : pg->sizeHint().height());
    // The pages share one geometry, so page[0] stands for all of them. If the tallest needs 520
    // pixels and they have 433, the pages and the window grow by 87 and the buttons move down by
    // 87.
    const int extra = std::max(0, need - page[0]->height());
    if (extra > 0) {
        for (QWidget* pg : page)
            pg->resize(pg->width(), pg->height() + extra);
        for (QWidget* b : vbtn)
            b->move(b->x(), b->y() + extra);
        setFixedSize(width(), height() + extra);
    }
    // The first signal reports mouse clicks on the tabs, the second also covers a change made with
    // the keyboard. Being called twice for one tab does no more than set the same page visible
    // again.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int i) { TabStrip1_Click(i); });
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabStrip1_Click(i); });

    // One filter serves all eight boxes. As a child of the window it is deleted together with it.
    auto* selectAll = new SelectAllOnClick(this);
    for (QLineEdit* box : {Text1, Text2, Text3, txtSep1, txtSep2, txtTPrjNo, txtAPrjNo, txtWPrjNo})
        box->installEventFilter(selectAll);
    InstallWindowKeys(this, [this](QKeyEvent* key) {
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            vbtn_Click(0);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        return false;
    });

    // Form_Load
    TabStrip1_Click(0);
    Fill(FormFromShared());
}

void frmPref::buildView()
{
    QWidget* p = page[0];
    auto* root = new QVBoxLayout(p);
    auto* general = new QGroupBox(QStringLiteral("일반"), p);
    auto* g = new QGridLayout(general);
    vchkLvGridLine = MakeCheck(general, "vchkLvGridLine", QStringLiteral("리스트의 구분선 보이기"));
    vchkLvLineColor = MakeCheck(general, "vchkLvLineColor", QStringLiteral("리스트의 컬러구분선 보이기"));
    vChkTime24 = MakeCheck(general, "vChkTime24", QStringLiteral("24시간제 사용하기"));
    vchkShowLun = MakeCheck(general, "vchkShowLun", QStringLiteral("음력날짜 보여주기"));
    vchkUpdate = MakeCheck(general, "vchkUpdate", QStringLiteral("프로그램 시작시 업데이트 확인"));
    vchkIconMenu = MakeCheck(general, "vchkIconMenu", QStringLiteral("상단 아이콘메뉴 보이기"));
    QWidget* checks[] = {vchkLvGridLine, vchkLvLineColor, vChkTime24, vchkShowLun, vchkUpdate, vchkIconMenu};
    // Fills the grid two to a row: element 3 lands in row 3 / 2 = 1, column 3 % 2 = 1.
    for (int i = 0; i < 6; ++i) {
        checks[i]->setMinimumHeight(TwipsToPixels(255));
        g->addWidget(checks[i], i / 2, i % 2);
    }
    root->addWidget(general);

    auto* today = new QGroupBox(QStringLiteral("오늘 (Today) 화면"), p);
    auto* t = new QGridLayout(today);
    // Made in the order they stand, top to bottom, which is the order Tab
    // takes through them.
    Combo2 = combo(today, "Combo2");
    Combo1 = combo(today, "Combo1");
    Combo3 = combo(today, "Combo3");
    // Pairs each box with its text, because the order on screen is not the order of the box
    // numbers: Combo2 stands first and Combo1 second.
    const std::pair<QComboBox*, const char*> days[3] = {
        {Combo2, "일 이후까지의 \"추후확인\" 항목 보여주기"},
        {Combo1, "일 이후까지의 \"다음행동\" 항목 보여주기"},
        {Combo3, "일 이후까지의 \"대기중항목\" 항목 보여주기"},
    };
    for (int i = 0; i < 3; ++i) {
        t->addWidget(days[i].first, i, 0);
        auto* label = new QLabel(QString::fromUtf8(days[i].second), today);
        // The buddy link ties the text to its box, which has no caption of its own, for assistive
        // tools.
        label->setBuddy(days[i].first);
        t->addWidget(label, i, 1, 1, 3);
    }
    vchkNoDatedAct = MakeCheck(today, "vchkNoDatedAct", QStringLiteral("날짜가 지정되지않은 다음행동 보여주기"));
    t->addWidget(vchkNoDatedAct, 3, 0, 1, 4);
    vchkTodayPrj = MakeCheck(today, "vchkTodayPrj", kTagCheck);
    txtTPrjNo = lineEdit(today, "txtTPrjNo", 500);
    Label20 = new QLabel(QStringLiteral("글자"), today);
    Label20->setObjectName("Label20");
    // The label beside the box reads the same in all three frames, so the frame's title is added
    // to tell the boxes apart.
    txtTPrjNo->setAccessibleName(today->title() + QLatin1Char(' ') + Label20->text());
    // The three frames hold alike check buttons: each is named with its frame.
    vchkTodayPrj->setAccessibleName(today->title() + QLatin1Char(' ') + kTagCheck);
    t->addWidget(vchkTodayPrj, 4, 0, 1, 2);
    t->addWidget(txtTPrjNo, 4, 2);
    t->addWidget(Label20, 4, 3);
    root->addWidget(today);

    // Builds the frames of the action and week views, which differ in their names alone. The
    // control pointers are passed by reference so that the members themselves are set. The today
    // frame is built separately above because its check button shares the frame with other rows.
    auto tagFrame = [p, root](const QString& caption, QWidget*& check, const char* checkName, QLineEdit*& box,
                              const char* boxName, QLabel*& label, const char* labelName) {
        auto* frame = new QGroupBox(caption, p);
        auto* row = new QHBoxLayout(frame);
        check = MakeCheck(frame, checkName, kTagCheck);
        check->setAccessibleName(caption + QLatin1Char(' ') + kTagCheck);
        box = lineEdit(frame, boxName, 500);
        label = new QLabel(QStringLiteral("글자"), frame);
        label->setObjectName(QString::fromLatin1(labelName));
        box->setAccessibleName(caption + QLatin1Char(' ') + label->text());
        row->addWidget(check, 1);
        row->addWidget(box);
        row->addWidget(label);
        root->addWidget(frame);
    };
    tagFrame(QStringLiteral("다음행동 화면"), vchkActPrj, "vchkActPrj", txtAPrjNo, "txtAPrjNo", Label18, "Label18");
    tagFrame(QStringLiteral("주간보기 화면"), vchkWeekPrj, "vchkWeekPrj", txtWPrjNo, "txtWPrjNo", Label19, "Label19");

    auto* format = new QGroupBox(QStringLiteral("다음행동의 프로젝트명 표시형식"), p);
    auto* f = new QGridLayout(format);
    txtSep1 = lineEdit(format, "txtSep1", 400);
    txtSep2 = lineEdit(format, "txtSep2", 400);
    auto* sepLabel1 = new QLabel(QStringLiteral("형식"), format);
    sepLabel1->setBuddy(txtSep1);
    auto* sepLabel2 = new QLabel(QStringLiteral("프로젝트명"), format);
    sepLabel2->setBuddy(txtSep2);
    // The closing bracket stands between the project name and the action.
    txtSep2->setAccessibleName(QStringLiteral("프로젝트명 뒤"));
    f->addWidget(sepLabel1, 0, 0);
    f->addWidget(txtSep1, 0, 1);
    f->addWidget(sepLabel2, 0, 2);
    f->addWidget(txtSep2, 0, 3);
    f->addWidget(new QLabel(QStringLiteral("다음행동"), format), 0, 4);
    f->addWidget(new QLabel(QStringLiteral("설정예"), format), 1, 0);
    f->addWidget(new QLabel(QStringLiteral("[A프로젝트] 구비서류 작성"), format), 1, 1, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("A프로젝트▶ 구비서류 작성"), format), 1, 3, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("미리보기"), format), 2, 0);
    Label25 = new QLabel(format);
    Label25->setObjectName("Label25");
    f->addWidget(Label25, 2, 1, 1, 4);
    root->addWidget(format);

    // Stopping at 9 keeps each choice to one digit, which SavePrefForm needs when it joins the
    // three texts into a single key.
    for (QComboBox* box : {Combo1, Combo2, Combo3})
        for (int d = 0; d <= 9; ++d)
            box->addItem(QString::number(d));
    // Each check button switches its own length box and label; the three groups do not affect one
    // another.
    OnControlClick(vchkTodayPrj, [this] { setTagEnabled(vchkTodayPrj, txtTPrjNo, Label20); });
    OnControlClick(vchkActPrj, [this] { setTagEnabled(vchkActPrj, txtAPrjNo, Label18); });
    OnControlClick(vchkWeekPrj, [this] { setTagEnabled(vchkWeekPrj, txtWPrjNo, Label19); });
    // textChanged is emitted for typing and for setText alike, so the preview also follows texts
    // set by Fill.
    connect(txtSep1, &QLineEdit::textChanged, this, [this] { ShowSepPreview(); });
    connect(txtSep2, &QLineEdit::textChanged, this, [this] { ShowSepPreview(); });
}

void frmPref::buildColor()
{
    QWidget* p = page[1];
    auto* root = new QVBoxLayout(p);
    // Adds one titled frame with a row for each sample: its caption on the left and the clickable
    // sample on the right.
    auto frame = [this, p, root](const QString& caption, std::initializer_list<SampleRow> rows) {
        auto* box = new QGroupBox(caption, p);
        auto* g = new QGridLayout(box);
        int r = 0;
        for (const SampleRow& s : rows) {
            auto* sample = new ColorSample(QString::fromUtf8(s.sample), box);
            sample->setObjectName(QStringLiteral("lblPrjColor(%1)").arg(s.index));
            sample->setCursor(Qt::PointingHandCursor);
            // Stored by sample number, not by row: the action frame lists 5, 4, 6, 7, 10. The
            // three calls below set each of 0 to 10 once, which the loops in Fill, Values and
            // Command3_Click rely on, as they use the pointers without a null check.
            lblPrjColor[s.index] = sample;
            // A copy for the handler to keep, since s refers to a list that is gone by the time of
            // a click.
            const int i = s.index;
            connect(sample, &ColorSample::Click, this, [this, i] { lblPrjColor_Click(i); });
            g->addWidget(new QLabel(QString::fromUtf8(s.caption), box), r, 0);
            g->addWidget(sample, r, 1);
            ++r;
        }
        root->addWidget(box);
    };
    frame(QStringLiteral("프로젝트 색상"), {{0, "진행중 프로젝트", "■ 샘플 프로젝트명"},
                                          {1, "대기중 프로젝트", "■ 샘플 프로젝트명"},
                                          {2, "보류중 프로젝트", "■ 샘플 프로젝트명"},
                                          {3, "완료된 프로젝트", "■ 샘플 프로젝트명"}});
    frame(QStringLiteral("다음행동 색상"), {{5, "미완료 지난 항목", "■ 샘플 다음행동"},
                                          {4, "미완료 오늘 항목", "■ 샘플 다음행동"},
                                          {6, "미완료 미래 항목", "■ 샘플 다음행동"},
                                          {7, "완료된 항목", "■ 샘플 다음행동"},
                                          {10, "날짜가 없는 항목", "■ 샘플 다음행동"}});
    frame(QStringLiteral("기타 색상"), {{8, "기념일 항목", "■ 광복절"}, {9, "캘린더정보 항목", "■ 김과장 출장복귀"}});
    Command3 = MakeButton(p, QStringLiteral("Command3"), QStringLiteral("색상설정 초기화"));
    Command3->setMinimumSize(TwipsToPixels(1800), TwipsToPixels(375));
    root->addWidget(Command3, 0, Qt::AlignLeft);
    root->addWidget(new QLabel(QStringLiteral("* 여러가지 색상을 지나치게 많이 사용하면 오히려 보기에 불편할 수 있습니다."), p));
    // Takes up the spare height, so the frames stay together at the top when the page is taller
    // than they need.
    root->addStretch(1);
    OnControlClick(Command3, [this] { Command3_Click(); });
}

void frmPref::buildPass()
{
    QWidget* p = page[2];
    auto* root = new QVBoxLayout(p);
    auto* start = new QGroupBox(QStringLiteral("프로그램 시작시"), p);
    auto* s = new QHBoxLayout(start);
    VelCheckButton1 = MakeCheck(start, "VelCheckButton1", QStringLiteral("암호 묻기"));
    VelCheckButton4 = MakeCheck(start, "VelCheckButton4", QStringLiteral("보안항목 감추기"));
    s->addWidget(VelCheckButton1);
    s->addWidget(VelCheckButton4);
    root->addWidget(start);
    auto* journal = new QGroupBox(QStringLiteral("일일기록"), p);
    auto* j = new QHBoxLayout(journal);
    VelCheckButton2 = MakeCheck(journal, "VelCheckButton2", QStringLiteral("일일기록 볼때 암호묻기"));
    // Option3 stands for 1 and Option4 for 2 in PrefForm::JnalOption. Having the same parent makes
    // the two exclude each other.
    Option3 = new QRadioButton(QStringLiteral("처음 한번만"), journal);
    Option3->setObjectName("Option3");
    Option4 = new QRadioButton(QStringLiteral("볼때마다"), journal);
    Option4->setObjectName("Option4");
    j->addWidget(VelCheckButton2);
    j->addWidget(Option3);
    j->addWidget(Option4);
    root->addWidget(journal);
    auto* change = new QGroupBox(QStringLiteral("비밀번호 변경"), p);
    auto* c = new QGridLayout(change);
    Text1 = lineEdit(change, "Text1");
    Text2 = lineEdit(change, "Text2");
    Text3 = lineEdit(change, "Text3");
    const char* labels[3] = {"현재 비밀번호", "새 비밀번호", "비밀번호 확인"};
    QLineEdit* boxes[3] = {Text1, Text2, Text3};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setEchoMode(QLineEdit::Password);
        auto* label = new QLabel(QString::fromUtf8(labels[i]), change);
        label->setBuddy(boxes[i]);
        c->addWidget(label, i, 0);
        c->addWidget(boxes[i], i, 1);
    }
    Command1 = MakeButton(change, QStringLiteral("Command1"), QStringLiteral("비밀번호 저장"));
    Command1->setMinimumSize(TwipsToPixels(1500), TwipsToPixels(375));
    c->addWidget(Command1, 3, 1, Qt::AlignLeft);
    c->addWidget(new QLabel(QStringLiteral("* 비밀번호는 분실시 데이터를 복구할 수 없습니다."), change), 4, 0, 1, 2);
    c->addWidget(new QLabel(QStringLiteral("* 비밀번호 관리에 각별히 주의해주세요."), change), 5, 0, 1, 2);
    root->addWidget(change);
    root->addStretch(1);
    OnControlClick(VelCheckButton2, [this] { setJournalOptions(ControlValue(VelCheckButton2)); });
    // The password boxes belong to this button alone. Values does not read them, so saving the
    // window ignores whatever is typed there.
    OnControlClick(Command1, [this] { Command1_Click(); });
}

void frmPref::buildBackup()
{
    QWidget* p = page[3];
    auto* root = new QVBoxLayout(p);
    auto* dir = new QHBoxLayout;
    auto* dirLabel = new QLabel(QStringLiteral("백업할 기본 위치: "), p);
    dir->addWidget(dirLabel);
    txtDir = lineEdit(p, "txtDir");
    dirLabel->setBuddy(txtDir);
    // Read-only, so that a new path comes from the folder dialog in Command2_Click and not from
    // typing.
    txtDir->setReadOnly(true);
    dir->addWidget(txtDir, 1);
    Command2 = MakeButton(p, QStringLiteral("Command2"), QStringLiteral("..."));
    Command2->setAccessibleName(dirLabel->text().trimmed().remove(QLatin1Char(':')) + QStringLiteral(" 선택"));
    Command2->setFixedSize(TwipsToPixels(400), TwipsToPixels(330));
    dir->addWidget(Command2);
    root->addLayout(dir);
    VelCheckButton5 = MakeCheck(p, "VelCheckButton5", QStringLiteral("프로그램 종료시 데이터파일 백업"));
    root->addWidget(VelCheckButton5);
    auto* keep = new QHBoxLayout;
    auto* keepLabel = new QLabel(QStringLiteral("최대"), p);
    keep->addWidget(keepLabel);
    Combo4 = combo(p, "Combo4");
    keepLabel->setBuddy(Combo4);
    // A typed number is accepted; anything else is never written.
    Combo4->setEditable(true);
    Combo4->lineEdit()->setAccessibleName(keepLabel->text());
    // The validator blocks letters but lets unfinished input stand, such as an empty box. That is
    // why SavePrefForm still has to check the text before storing it.
    Combo4->setValidator(new QIntValidator(kBackupNoMin, kBackupNoMax, Combo4));
    // Offers 10 to 90 in tens; other numbers the validator accepts can be typed.
    for (int n = 10; n <= 90; n += 10)
        Combo4->addItem(QString::number(n));
    keep->addWidget(Combo4);
    keep->addWidget(new QLabel(QStringLiteral("개까지의 백업파일을 보관합니다."), p));
    keep->addStretch(1);
    root->addLayout(keep);
    root->addStretch(1);
    OnControlClick(Command2, [this] { Command2_Click(); });
}

// Puts a form's values into the controls and is the counterpart of Values. Where one control
// depends on another, the check state is set first and the dependent controls are switched from it
// afterwards.
void frmPref::Fill(const PrefForm& f)
{
    SetControlValue(vchkLvGridLine, f.LvGridLine);
    SetControlValue(vchkLvLineColor, f.LvLineColor);
    SetControlValue(vChkTime24, f.Time24);
    setComboText(Combo2, f.Combo2);
    setComboText(Combo1, f.Combo1);
    setComboText(Combo3, f.Combo3);
    SetControlValue(vchkNoDatedAct, f.NoDatedAct);
    SetControlValue(vchkShowLun, f.ShowLun);
    SetControlValue(vchkIconMenu, f.IconMenu);
    SetControlValue(vchkUpdate, f.UpdateChk);
    txtSep1->setText(f.Sep1);
    txtSep2->setText(f.Sep2);
    // Needed when both texts are empty: setText with an unchanged text emits no textChanged, so
    // the preview would otherwise stay blank in a new window.
    ShowSepPreview();
    for (int i = 0; i < 11; ++i)
        lblPrjColor[i]->SetColor(f.colors[static_cast<std::size_t>(i)]);
    SetControlValue(vchkTodayPrj, f.TPrjShow);
    txtTPrjNo->setText(f.TPrjShowNo);
    // Called directly, so the box and label match the check button without depending on a click
    // having been handled.
    setTagEnabled(vchkTodayPrj, txtTPrjNo, Label20);
    SetControlValue(vchkActPrj, f.APrjShow);
    txtAPrjNo->setText(f.APrjShowNo);
    setTagEnabled(vchkActPrj, txtAPrjNo, Label18);
    SetControlValue(vchkWeekPrj, f.WPrjShow);
    txtWPrjNo->setText(f.WPrjShowNo);
    setTagEnabled(vchkWeekPrj, txtWPrjNo, Label19);
    SetControlValue(VelCheckButton1, f.DBPassChk);
    SetControlValue(VelCheckButton2, f.JnalLock);
    // Has to run before an option is ticked below, because with the lock off it clears both
    // buttons. With the lock on, option 2 ticks Option4 and any other number ticks Option3.
    setJournalOptions(f.JnalLock);
    if (f.JnalLock)
        (f.JnalOption == 2 ? Option4 : Option3)->setChecked(true);
    SetControlValue(VelCheckButton4, f.PrivateHide);
    txtDir->setText(f.BackupDir);
    SetControlValue(VelCheckButton5, f.ExitBackup);
    setComboText(Combo4, f.BackupNo);
}

// Reads the controls without checking them. Texts are handed over as they stand, and SavePrefForm
// does the trimming, limiting and refusing.
PrefForm frmPref::Values() const
{
    PrefForm f;
    f.LvGridLine = ControlValue(vchkLvGridLine);
    f.LvLineColor = ControlValue(vchkLvLineColor);
    f.Time24 = ControlValue(vChkTime24);
    f.Combo1 = Combo1->currentText();
    f.Combo2 = Combo2->currentText();
    f.Combo3 = Combo3->currentText();
    f.NoDatedAct = ControlValue(vchkNoDatedAct);
    f.ShowLun = ControlValue(vchkShowLun);
    f.IconMenu = ControlValue(vchkIconMenu);
    f.UpdateChk = ControlValue(vchkUpdate);
    f.Sep1 = txtSep1->text();
    f.Sep2 = txtSep2->text();
    for (int i = 0; i < 11; ++i)
        f.colors[static_cast<std::size_t>(i)] = lblPrjColor[i]->Color();
    f.TPrjShow = ControlValue(vchkTodayPrj);
    f.TPrjShowNo = txtTPrjNo->text();
    f.APrjShow = ControlValue(vchkActPrj);
    f.APrjShowNo = txtAPrjNo->text();
    f.WPrjShow = ControlValue(vchkWeekPrj);
    f.WPrjShowNo = txtWPrjNo->text();
    f.DBPassChk = ControlValue(VelCheckButton1);
    f.JnalLock = ControlValue(VelCheckButton2);
    f.JnalOption = Option3->isChecked() ? 1 : Option4->isChecked() ? 2 : 0;
    f.PrivateHide = ControlValue(VelCheckButton4);
    f.BackupDir = txtDir->text();
    f.ExitBackup = ControlValue(VelCheckButton5);
    f.BackupNo = Combo4->currentText();
    return f;
}

// Shows the page with this index and hides the others, then moves the tab bar along if it still
// stands elsewhere, as it does when called during a mouse press.
void frmPref::TabStrip1_Click(int index)
{
    for (int i = 0; i < 4; ++i)
        page[i]->setVisible(i == index);
    if (TabStrip1->currentIndex() != index) {
        // setCurrentIndex emits currentChanged, which is connected to this method; blocking the
        // signal keeps it from being entered a second time.
        const QSignalBlocker block(TabStrip1);
        TabStrip1->setCurrentIndex(index);
    }
}

void frmPref::ShowSepPreview()
{
    // Trims both texts as SavePrefForm does, so the preview matches what will be stored. With "["
    // and "]" it reads "[A프로젝트] 구비서류 작성".
    Label25->setText(txtSep1->text().trimmed() + QStringLiteral("A프로젝트") + txtSep2->text().trimmed() +
                     QStringLiteral(" 구비서류 작성"));
}

// Disabling leaves the text in the box, so the length is still saved while the check is off and is
// there again when it is ticked.
void frmPref::setTagEnabled(QWidget* check, QLineEdit* box, QLabel* label)
{
    const bool on = ControlValue(check);
    box->setEnabled(on);
    label->setEnabled(on);
}

// Turning the options off also clears them, so Values then reports option 0. Turning them on
// selects nothing: the user has to pick one, because JnalChoice turns a lock without an option
// into 0.
void frmPref::setJournalOptions(bool enabled)
{
    Option3->setEnabled(enabled);
    Option4->setEnabled(enabled);
    if (!enabled)
        clearRadios(Option3, Option4);
}

void frmPref::lblPrjColor_Click(int index)
{
    ColorSample* sample = lblPrjColor[index];
    // The dialog works with QColor while the sample keeps a WinColorNo, hence the conversion both
    // ways. A cancelled dialog or an invalid colour leaves the sample as it was, and a new colour
    // reaches the settings on saving.
    const std::optional<QColor> chosen = ChooseColor(ColorFromWin(sample->Color()), this);
    if (chosen && chosen->isValid())
        sample->SetColor(WinFromColor(*chosen));
}

// Resets the samples on the page and nothing else. The stored colours change when the window is
// saved, so cancelling still keeps them.
void frmPref::Command3_Click()
{
    for (int i = 0; i < 11; ++i)
        lblPrjColor[i]->SetColor(ColorSettings()[static_cast<std::size_t>(i)].resetValue);
}

void frmPref::Command2_Click()
{
    const QString folder = BrowseForFolder(this, QStringLiteral("백업할 폴더를 선택하세요."));
    // An empty result leaves the folder already shown in place.
    if (!folder.isEmpty())
        txtDir->setText(folder);
}

// Checks the three boxes in order and stops at the first problem, so the user sees one message at
// a time. Nothing is stored until all checks pass and the user confirms. Spaces around the texts
// are removed first, so they never become part of a password.
void frmPref::Command1_Click()
{
    const QString title = AppTitle();
    const QString current = Text1->text().trimmed();
    const QString fresh = Text2->text().trimmed();
    const QString again = Text3->text().trimmed();
    // A data file without a password yet takes an empty current password, so
    // that a first password can be set.
    if (current.isEmpty() && !DBPass.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("현재 비밀번호를 입력하세요."), vbOKOnly, title);
        Text1->setFocus();
        return;
    }
    if (!CheckPassword(current, DBPass)) {
        MsgBox(QStringLiteral("현재 비밀번호가 틀렸습니다. 다시입력하세요"), vbOKOnly, title);
        Text1->selectAll();
        return;
    }
    if (fresh.isEmpty()) {
        MsgBox(QStringLiteral("새 비밀번호를 입력하세요."), vbOKOnly, title);
        Text2->setFocus();
        return;
    }
    if (again.isEmpty()) {
        MsgBox(QStringLiteral("비밀번호 확인을 한번 더 입력하세요."), vbOKOnly, title);
        Text3->setFocus();
        return;
    }
    if (fresh != again) {
        MsgBox(QStringLiteral("새비밀번호와 비밀번호확인이 일치하지 않습니다. 다시 입력해주세요."), vbOKOnly, title);
        // A mismatch does not tell which of the two texts was mistyped, so both are cleared and
        // entry starts again at the first.
        Text2->clear();
        Text3->clear();
        Text2->setFocus();
        return;
    }
    // The new text and its repeat are known to be equal here, so comparing either with the current
    // password gives the same answer.
    if (current == again) {
        MsgBox(QStringLiteral("동일한 비밀번호로는 변경할 수 없습니다. 다시입력해주세요."), vbOKOnly, title);
        Text2->clear();
        Text3->clear();
        Text2->setFocus();
        return;
    }
    // Any answer other than Yes leaves the password alone and the boxes filled.
    if (MsgBox(QStringLiteral("비밀번호를 변경하시겠습니까?"), vbYesNo | vbQuestion, QStringLiteral("입력확인")) != vbYes)
        return;
    try {
        SetDBPass(DB(), fresh);
        // Reads the password back from the database instead of copying the typed text, so the
        // shared value follows what was stored. Later checks in this window compare against it.
        DBPass = ReadDBPass(DB()).trimmed();
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    MsgBox(QStringLiteral("비밀번호가 변경되었습니다.") + QStringLiteral("\n") +
               QStringLiteral("비밀번호 분실시 데이터를 복구할 수 없으니 꼭 기억해주세요."),
           vbOKOnly, title);
}

// The Enter key also arrives here, with index 0, so the key and the button save in the same way.
void frmPref::vbtn_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    save();
}

// Saves, refreshes the views and closes, in that order. On a DlError the window stays open with
// the user's entries, so saving can be tried again.
void frmPref::save()
{
    try {
        SavePrefForm(Values());
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    // Has to follow SavePrefForm, because it works from the shared values that the save has just
    // updated.
    ApplyPreferencesToViews();
    accept();
}

// Brings the views in line with the shared preferences: first the icon menu, then the rebuild
// procedures, and last the stripes and grid lines of each list. The rebuilds have to come before
// the list loop, because the loop skips striping for home lists it expects them to have striped.
void ApplyPreferencesToViews()
{
    RunCommand(QStringLiteral("ApplyIconMenu"));
    // Pairs of a form name and the procedure to call on it, run from top to bottom.
    static const char* const rebuild[][2] = {
        {"frmHome", "VelCalendar1_Click"}, {"frmHome", "SetPrjList"},        {"frmProject", "SetPrjList"},
        {"frmProject", "SetPrjDetail"},    {"frmWeek", "VelCalendar1_Click"}, {"frmAction", "SetActionList"},
        {"frmAction", "SetActionDetail"},
    };
    for (const auto& r : rebuild)
        CallViewProc(QString::fromLatin1(r[0]), QString::fromLatin1(r[1]));

    struct ListRef {
        const char* form;
        const char* list;
        bool stripedByRebuild;  // the home view's rebuild above striped it already
        // False for four of the home view's lists, whose grid line property is left untouched.
        bool gridLines;
    };
    static const ListRef lists[] = {
        {"frmHome", "lvReview", true, false}, {"frmHome", "lvTNA", true, false}, {"frmHome", "lvNA", true, false},
        {"frmHome", "lvWF", true, false},     {"frmHome", "lvPrj", false, true}, {"frmAction", "lvList", false, true},
        {"frmProject", "lvPrj", false, true}, {"frmProject", "lvAct", false, true}, {"frmCont", "lvList", false, true},
        {"frmMemo", "lvList", false, true},   {"frmJournal", "lvYear", false, true}, {"frmInbox", "lvList", false, true},
        {"frmReview", "lvList", false, true}, {"frmSM", "lvList", false, true},
    };
    for (const ListRef& l : lists) {
        QTreeWidget* list = findList(l.form, l.list);
        // A list that cannot be found is passed over, and the remaining ones are still handled.
        if (!list)
            continue;
        // With coloured lines off, the stripe gets the list's own background colour and so blends
        // into it. This applies to the home lists too, whatever their rebuild did. With them on,
        // just the lists not yet striped are handled.
        if (!Pref.LvLineColor)
            SetListStripe(list, WinFromColor(list->palette().color(QPalette::Base)));
        else if (!l.stripedByRebuild)
            SetListStripe(list);
        if (l.gridLines) {
            // Changing a dynamic property does not repaint a widget, so the viewport, where the
            // rows are drawn, is asked to update.
            list->setProperty("dlGridLines", Pref.LvGridLine);
            list->viewport()->update();
        }
    }
}

} // namespace dl::maint
