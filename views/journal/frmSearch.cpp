/*
 * Builds the search dialog in code, runs a text query over the chosen kinds of records and opens
 * the window of the hit the user picks. The constructor lays out the controls and ends in
 * Form_Load, which restores the scope and last text and starts reading the index in small steps on
 * the event loop. Enter in the search box and the search button both lead to RunSearch, which
 * fills the list with rows that carry their record's key. A double click or Enter on the list
 * splits that key to choose the window. Form_Unload acts once, dropping the index and storing the
 * scope.
 */
#include "frmSearch.h"

#include "DlError.h"
#include "Icons.h"
#include "Ini.h"
#include "JournalControls.h"
#include "JournalOpen.h"
#include "JournalViews.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "SearchStore.h"
#include "SharedState.h"
#include "Twips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace dl::journal {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// In twips. The constructor fixes the width to this, so the user can change the height only.
constexpr double kWindowWidthTw = 7900;

} // namespace

frmSearch::frmSearch(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(u("통합 검색"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);

    Label1 = new QLabel(u("검색문자열:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PlaceTw(Label1, 120, 240, 975, 255);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    Label1->setBuddy(txtSearch);
    PlaceTw(txtSearch, 1200, 200, 5175, 330);
    txtSearch->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });

    const char* captions[2] = {"검색(Enter)", "취소(Esc)"};
    for (int i = 0; i < 2; ++i) {
        VelButton1[i] = CreateControl(QString::fromLatin1(kVelButton), this, QStringLiteral("VelButton1_%1").arg(i));
        VelButton1[i]->setProperty("Index", i);
        SetText(VelButton1[i], u(captions[i]));
        PlaceTw(VelButton1[i], 6600, i == 0 ? 180 : 630, 1095, 375);
        // The index is captured by value, so each button reports its own: 0 searches, 1 closes.
        OnClick(VelButton1[i], [this, i] { VelButton1_Click(i); });
    }

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Icon(QStringLiteral("icoFind")).pixmap(48, 48));
    PlaceTw(Image1, 240, 720, 720, 720);

    opt1[0] = new QRadioButton(u("모든항목에서 검색"), this);
    opt1[1] = new QRadioButton(u("제한된 항목에서 검색"), this);
    PlaceTw(opt1[0], 1320, 720, 1935, 240);
    PlaceTw(opt1[1], 3360, 720, 2175, 240);
    for (int i = 0; i < 2; ++i) {
        opt1[i]->setObjectName(QStringLiteral("opt1_%1").arg(i));
        // The boxes in Check1 do not exist yet, and SetScopeEnabled dereferences each of them.
        // Neither option may therefore be checked before the loop below has run; Form_Load does it
        // at the end.
        connect(opt1[i], &QRadioButton::toggled, this, [this] { SetScopeEnabled(); });
    }

    // Three rows by three columns: 0 4 2 / 1 7 8 / 3 6 5.
    const int grid[3][3] = {{0, 4, 2}, {1, 7, 8}, {3, 6, 5}};
    const double tops[3] = {1080, 1400, 1720};
    // Column 0 has 2760 - 1320 - 60 = 1380 twips, so its boxes are cut to that. Column 1 has 1860
    // and keeps the full 1800.
    const double lefts[3] = {1320, 2760, 4680};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // k is the index shared by SearchKinds, Check1 and the scope's kinds. The grid only
            // decides where a box stands: row 0, column 1 shows kind 4.
            const int k = grid[r][c];
            Check1[k] = new QCheckBox(u(SearchKinds()[static_cast<std::size_t>(k)].caption), this);
            Check1[k]->setObjectName(QStringLiteral("Check1_%1").arg(k));
            // A box ends short of the next column so none lies over its neighbour.
            PlaceTw(Check1[k], lefts[c], tops[r], c < 2 ? std::min(1800.0, lefts[c + 1] - lefts[c] - 60) : 1800, 240);
        }
    }

    lblRCount = new QLabel(u("총검색결과: 0 개"), this);
    lblRCount->setObjectName(QStringLiteral("lblRCount"));
    PlaceTw(lblRCount, 120, 2080, 1815, 255);

    lvList = MakeReportList(this, QStringLiteral("lvList"));
    lvList->setAccessibleName(u("검색결과"));
    PlaceTw(lvList, 120, 2400, 7575, 2625);
    lvList->installEventFilter(this);
    connect(lvList, &QTreeWidget::itemDoubleClicked, this, [this] { lvList_DblClick(); });

    Label2 = new QLabel(u("* 보안항목 숨김 상태시 검색이 제한될 수 있습니다."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    PlaceTw(Label2, 3480, 5160, 4215, 255);

    // Tab order: the search box, the buttons, the options, the list, the boxes.
    QWidget* order[] = {txtSearch, VelButton1[0], VelButton1[1], opt1[0], opt1[1], lvList};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The boxes are chained by index, so Tab goes from 0 to 1 although box 4 stands beside box 0.
    QWidget* prev = lvList;
    for (QCheckBox* box : Check1) {
        setTabOrder(prev, box);
        prev = box;
    }

    setFixedWidth(TwipsToPixels(kWindowWidthTw));
    resize(TwipsToPixels(kWindowWidthTw), TwipsToPixels(5670));
    // Keeps the list's height positive in Form_Resize: 3600 - 2750 leaves 850 twips.
    setMinimumHeight(TwipsToPixels(3600));
    // Must come last, as it reads and sets the controls made above.
    Form_Load();
}

// Covers a dialog deleted without passing through done; after done the flag makes this call do
// nothing. The child controls still exist here, so the scope can still be read from them.
frmSearch::~frmSearch()
{
    Form_Unload();
}

void frmSearch::Form_Load()
{
    LoadSearchScope();
    SetScopeEnabled();
    SetColumn();
    txtSearch->setText(LastSearchText());
    // With the last text selected, the first key typed replaces it.
    txtSearch->selectAll();
    txtSearch->setFocus(Qt::OtherFocusReason);
    prepareIndex();
}

// The records to search are read while the user types, one kind a turn of
// the event loop; a failure is left for the search itself to report.
void frmSearch::prepareIndex()
{
    // The dialog is the timer's context, so a pending turn is dropped when it is destroyed. The
    // scope is read anew each turn, so a box ticked meanwhile counts for the next step.
    QTimer::singleShot(0, this, [this] {
        // Form_Unload has dropped the index by then; another step would start filling it again.
        if (unloaded_)
            return;
        try {
            // True asks for another turn; false or a DlError ends the chain.
            if (PrepareSearchIndexStep(currentScope()))
                prepareIndex();
        } catch (const DlError&) {
        }
    });
}

void frmSearch::SetColumn()
{
    lvList->setColumnCount(3);
    SetColumnTw(lvList, 0, QStringLiteral("Subject"), 4000);
    SetColumnTw(lvList, 1, QStringLiteral("Type"), 1000);
    SetColumnTw(lvList, 2, QStringLiteral("Date"), 1100);
    // A full date is wider than 1100 twips in some fonts: the column grows
    // to hold one, the subject column gives up the room.
    const int dateRoom = lvList->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00"))
                         + 2 * lvList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lvList) + 4;
    lvList->setColumnWidth(2, std::max(lvList->columnWidth(2), dateRoom));
}

void frmSearch::LoadSearchScope()
{
    const SearchScope s = ParseSearchScope(Pref.SearchOpt);
    opt1[s.all ? 0 : 1]->setChecked(true);
    for (int i = 0; i < kSearchKinds; ++i)
        Check1[i]->setChecked(s.kinds[static_cast<std::size_t>(i)]);
}

SearchScope frmSearch::currentScope() const
{
    SearchScope s;
    s.all = opt1[0]->isChecked();
    // The ticks are copied even while the boxes are greyed out, so the kinds are filled in
    // whatever s.all says.
    for (int i = 0; i < kSearchKinds; ++i)
        s.kinds[static_cast<std::size_t>(i)] = Check1[i]->isChecked();
    return s;
}

void frmSearch::SetScopeEnabled()
{
    const bool limited = opt1[1]->isChecked();
    for (QCheckBox* box : Check1)
        box->setEnabled(limited);
}

void frmSearch::Form_Unload()
{
    if (unloaded_)
        return;
    // Set before the index is dropped, so that a waiting prepareIndex turn stops and a second call
    // returns at once.
    unloaded_ = true;
    DropSearchIndex();
    const QString scope = SearchScopeText(currentScope());
    WriteINI(QStringLiteral("1"), QStringLiteral("Search"), scope);
    // LoadSearchScope reads Pref and not the file, so the next dialog of this run needs the new
    // value here too.
    Pref.SearchOpt = scope;
}

// QDialog's accept and reject both end here, so the scope is stored whichever way the user closes
// the dialog.
void frmSearch::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmSearch::txtSearch_Change()
{
    // A typed apostrophe never stays in the box.
    const QString text = txtSearch->text();
    if (!text.contains(QLatin1Char('\'')))
        return;
    const int cursor = txtSearch->cursorPosition();
    const int before = static_cast<int>(text.left(cursor).count(QLatin1Char('\'')));
    QString cleaned = text;
    cleaned.remove(QLatin1Char('\''));
    // This fires textChanged again; the nested call finds no apostrophe and returns. It also moves
    // the cursor to the end, so the cursor is put back less the apostrophes removed before it: in
    // a'b'c, position 4 becomes 4 - 2 = 2, still between b and c.
    txtSearch->setText(cleaned);
    txtSearch->setCursorPosition(cursor - before);
}

bool frmSearch::passesLengthTest()
{
    if (SearchTextAcceptable(txtSearch->text()))
        return true;
    MsgBox(u("검색할 단어를 2자이상 입력하세요."), vbOKOnly);
    txtSearch->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmSearch::txtSearch_KeyPress()
{
    // RunSearch makes the same test. Testing here first leaves a refused text unselected, and
    // returning early keeps the message from showing twice.
    if (!passesLengthTest())
        return;
    VelButton1_Click(0);
    txtSearch->selectAll();
}

void frmSearch::VelButton1_Click(int index)
{
    if (index == 0)
        RunSearch();
    else
        reject();
}

void frmSearch::RunSearch()
{
    if (!passesLengthTest())
        return;
    const QString text = txtSearch->text();
    // Remembered before the query runs, so the text is kept even when the query fails.
    LastSearchText() = text;
    // The list is emptied and filled with its painting held: one layout and
    // one paint for all the hits.
    lvList->setUpdatesEnabled(false);
    lvList->clear();
    const SearchScope scope = currentScope();
    try {
        const std::vector<SearchHit> hits = RunSearchQuery(text, scope, PrivateView == 3);
        QList<QTreeWidgetItem*> rows;
        rows.reserve(static_cast<qsizetype>(hits.size()));
        for (const SearchHit& hit : hits) {
            auto* row = new QTreeWidgetItem(QStringList{hit.subject, hit.type, hit.date});
            SetRowKey(row, hit.key);
            rows << row;
        }
        lvList->addTopLevelItems(rows);
    } catch (const DlError& e) {
        // Painting is turned on before the report, so the list is not left frozen whether or not
        // ReportErrorStop returns.
        lvList->setUpdatesEnabled(true);
        ReportErrorStop(e);
    }
    lvList->setUpdatesEnabled(true);
    const int count = lvList->topLevelItemCount();
    lblRCount->setText(u("총검색항목: ") + QString::number(count) + u(" 개"));
    if (count == 0)
        MsgBox(u("해당되는 항목이 없습니다."), vbOKOnly);
}

void frmSearch::lvList_DblClick()
{
    QTreeWidgetItem* row = lvList->currentItem();
    if (lvList->topLevelItemCount() == 0 || !row)
        return;
    // The first two characters name the kind and the rest the record: "PR12" gives code "PR" and
    // number 12. For "DJ" the rest is handed on as text, not as a number.
    const QString key = RowKey(row);
    const QString code = key.left(2);
    const QString rest = key.mid(2);
    try {
        if (code == QLatin1String("DJ")) {
            if (MsgBox(u("Daily Journal 창으로 이동합니다. 계속하시겠습니까?"), vbYesNo + vbInformation,
                       u("입력확인"))
                != vbYes)
                return;
            // The dialog closes before the journal moves; hits of the other kinds leave it open.
            // The key was copied into locals, so it does not depend on the row any more.
            done(QDialog::Accepted);  // stores the scope
            JournalSelectDate(rest);
            return;
        }
        // Text that is no number gives 0. A code without a branch below opens nothing.
        const qint32 no = rest.toInt();
        if (code == QLatin1String("NA"))
            OpenActionWindow(no);
        else if (code == QLatin1String("PR"))
            OpenProjectWindow(no);
        else if (code == QLatin1String("CT"))
            OpenContactWindow(no);
        else if (code == QLatin1String("IB"))
            OpenItemWindow(ItemWindow::Inbox, no);
        else if (code == QLatin1String("CI"))
            OpenCalInfoWindow(no);
        else if (code == QLatin1String("SM"))
            OpenItemWindow(ItemWindow::SM, no);
        else if (code == QLatin1String("FR"))
            OpenItemWindow(ItemWindow::Review, no);
        else if (code == QLatin1String("MO"))
            OpenItemWindow(ItemWindow::Memo, no);
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes Enter, so neither the watched control nor the dialog's own Enter
    // handling acts on it as well.
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && watched == txtSearch) {
            txtSearch_KeyPress();
            return true;
        }
        if (enter && watched == lvList) {
            lvList_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSearch::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmSearch::Form_Resize()
{
    const double cw = PixelsToTwips(width());
    const double ch = PixelsToTwips(height());
    // The subject column takes what the other two leave: 1225 covers the Type column's 1000 plus
    // 225 to spare, and the date column is taken at its real width because SetColumn may have
    // widened it. At a height of 5670 the list ends at 2350 + 2920 = 5270, just above Label2 at
    // 5370.
    if (PlaceTw(lvList, 120, 2350, cw - 240, ch - 2750))
        lvList->setColumnWidth(0, TwipsToPixels(cw - 240 - 1225) - lvList->columnWidth(2));
    PlaceTw(Label2, cw - 4250, ch - 300, 4215, 255);
}

} // namespace dl::journal
