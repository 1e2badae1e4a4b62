/*
 * Exchanges contacts with CSV files through three dialogs: a chooser, an export window and an
 * import window. The chooser records the chosen direction in its next field and closes. In the
 * other two the list is the staging area: export loads stored contacts into it and writes the file
 * from its cells, while import parses a file into it and stores the cells once the user agrees.
 * SetExchangeColumns gives both lists the same column order, so a cell's position alone says which
 * field it holds.
 */
#include "frmContIO.h"

#include "AppPath.h"
#include "ContactControls.h"
#include "ContactCsv.h"
#include "ContactExchange.h"
#include "ContactStore.h"
#include "ContactsWindows.h"
#include "DlError.h"
#include "KeyPreview.h"
#include "ListRows.h"
#include "MsgBox.h"
#include "SharedState.h"
#include "Twips.h"
#include "UpdateLists.h"
#include "ViewRegistry.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace dl::contacts {
namespace {

const QString kCsvFilter = QStringLiteral("Comma Separated (.csv) (*.csv)");
const QString kFileInUse = QStringLiteral("파일을 열 수 없습니다. 열려있는 파일을 닫고 다시 시도하세요.");

// Fills the caller's two-element array and returns a layout that has no owner until the caller
// adds it to its own. The index carries the meaning in the vbtn_Click handlers: 0 confirms, 1
// cancels. On screen the cancel button stands to the left.
QHBoxLayout* buttonRow(QWidget* owner, QWidget* (&vbtn)[2], const QString& ok, const QString& cancel)
{
    auto* row = new QHBoxLayout;
    vbtn[0] = MakeControl(kVelButton, owner, QStringLiteral("vbtn(0)"), ok);
    vbtn[1] = MakeControl(kVelButton, owner, QStringLiteral("vbtn(1)"), cancel);
    for (QWidget* b : vbtn)
        b->setMinimumSize(100, 25);
    row->addStretch(1);
    row->addWidget(vbtn[1]);
    row->addWidget(vbtn[0]);
    return row;
}

QTreeWidget* makeList(QWidget* parent)
{
    auto* lv = new QTreeWidget(parent);
    lv->setObjectName("lvList");
    lv->setRootIsDecorated(false);
    lv->setUniformRowHeights(true);
    lv->setItemDelegate(new GridDelegate(lv));
    return lv;
}

// The window sees Enter before its controls: a focused button would
// otherwise take it as its own click.
void enterPresses(QWidget* window, std::function<void()> press)
{
    SetKeyPreview(window, [press = std::move(press)](QKeyEvent* e) {
        // Both the main and the keypad Enter count, and the key is consumed. Enter therefore
        // confirms even while the cancel button has the focus; other keys pass on.
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            return false;
        press();
        return true;
    });
}

// Either error leads to the message asking the user to close the file and try again. Other
// failures are shown with the system's own error text.
bool isPermissionError(const QFileDevice& f)
{
    return f.error() == QFileDevice::PermissionsError || f.error() == QFileDevice::OpenError;
}

} // namespace

void SetExchangeColumns(QTreeWidget* list, bool import)
{
    struct Col {
        const char* caption;
        const char* key;
        int width;
    };
    // The order is the exchange order: rows are written, shown and stored by position, so moving
    // an entry would label the wrong field. The loop takes one entry per exchange column, so the
    // array must not be shorter than kExchangeColumns.
    static const Col cols[] = {
        {"이름", "Name", 1500},       {"회사명", "Company", 1500},    {"표시방법", "Look", 1500},
        {"핸드폰", "CPhone", 1500},   {"집전화", "HPhone", 1500},     {"회사전화", "OPhone", 1500},
        {"팩스", "OFax", 1500},       {"주소", "Add", 1500},          {"이메일", "eMail", 1500},
        {"기념일명1", "sday1", 1500}, {"기념일1", "sday11", 1500},    {"양/음력", "sday111", 1000},
        {"달력에표시", "sday1111", 1200}, {"기념일명2", "sday2", 1500}, {"기념일2", "sday22", 1500},
        {"양/음력", "sday222", 1000}, {"달력에표시", "sday2222", 1200}, {"메모", "Memo", 2000},
        {"카테고리", "Cat", 1500},    {"보안항목", "Private", 1000},
    };
    list->setColumnCount(kExchangeColumns);
    for (int i = 0; i < kExchangeColumns; ++i) {
        QString caption = QString::fromUtf8(cols[i].caption);
        // Import shows a longer caption for the two anniversary names at positions 9 and 13; the
        // keys are the same in both directions.
        if (import && i == 9)
            caption = QStringLiteral("기념일이름1");
        if (import && i == 13)
            caption = QStringLiteral("기념일이름2");
        list->headerItem()->setText(i, caption);
        list->headerItem()->setData(i, Qt::UserRole, QString::fromLatin1(cols[i].key));
        list->setColumnWidth(i, TwipsToPixels(cols[i].width));
    }
}

// ---- the chooser ----------------------------------------------------------------

frmContIO::frmContIO(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmContIO");
    setWindowTitle(QStringLiteral("주소록 가져오기/내보내기"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* fl = new QVBoxLayout(frame);
    Option1[0] = new QRadioButton(QStringLiteral("주소록 가져오기"), frame);
    Option1[1] = new QRadioButton(QStringLiteral("주소록 내보내기"), frame);
    Option1[0]->setObjectName("Option1(0)");
    Option1[1]->setObjectName("Option1(1)");
    // Import is preselected, so pressing Enter right away sets next to 0.
    Option1[0]->setChecked(true);
    fl->addWidget(Option1[0]);
    fl->addWidget(Option1[1]);
    outer->addWidget(frame);
    outer->addWidget(MakeLabel(this, "Label1", QStringLiteral("* CSV형식 파일의 가져오기, 내보내기가 가능합니다.")));
    outer->addWidget(MakeLabel(this, "Label2", QStringLiteral("* 주소록 가져오기를 할 경우, 먼저 CSV파일의 편집이 필요합니다.")));
    outer->addWidget(MakeLabel(this, "Label3", QStringLiteral("   보다 자세한 사항은 홈페이지를 참조하세요.")));
    outer->addLayout(buttonRow(this, vbtn, QStringLiteral("다음 (Enter)"), QStringLiteral("취소 (Esc)")));
    OnClick(vbtn[0], [this] { vbtn_Click(0); });
    OnClick(vbtn[1], [this] { vbtn_Click(1); });
    enterPresses(this, [this] { vbtn_Click(0); });
}

void frmContIO::vbtn_Click(int index)
{
    if (index == 0) {
        // Set before the dialog closes: 0 for import, 1 for export and -1 for cancel.
        next = Option1[0]->isChecked() ? 0 : 1;
        accept();
    } else {
        next = -1;
        reject();
    }
}

// ---- the export window ------------------------------------------------------------

frmContIO_Out::frmContIO_Out(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmContIO_Out");
    setWindowTitle(QStringLiteral("주소록 내보내기"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    top->addWidget(MakeLabel(this, "Label1(0)", QStringLiteral("* 내보낼 주소록 범주를 선택하세요.")));
    Label2 = MakeLabel(this, "Label2", QStringLiteral("총 0 항목"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    top->addWidget(Label2);
    top->addStretch(1);
    cmbCat = new QComboBox(this);
    cmbCat->setObjectName("cmbCat");
    top->addWidget(cmbCat);
    lvList = makeList(this);
    cmbCat->setAccessibleName(QStringLiteral("범주"));
    lvList->setAccessibleName(windowTitle());
    outer->addWidget(lvList, 1);
    outer->addLayout(buttonRow(this, vbtn, QStringLiteral("완료 (Enter)"), QStringLiteral("취소 (Esc)")));
    OnClick(vbtn[0], [this] { vbtn_Click(0); });
    OnClick(vbtn[1], [this] { vbtn_Click(1); });
    enterPresses(this, [this] { vbtn_Click(0); });
    connect(cmbCat, &QComboBox::activated, this, [this] { SetExportList(); });
    resize(760, 460);

    // Must precede the selection below, because it fills the category box.
    SetColumn();
    // Selecting "모두" fills the list, as a user's choice does.
    cmbCat->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the first fill has to be called directly.
    SetExportList();
}

void frmContIO_Out::SetColumn()
{
    SetExchangeColumns(lvList, false);
    // Refilling would otherwise announce each change of the current entry. If the categories
    // cannot be read, the entry for everything stays and a full export is still possible.
    const QSignalBlocker block(cmbCat);
    cmbCat->clear();
    cmbCat->addItem(kAll);
    try {
        cmbCat->addItems(ContactCategoryNames());
    } catch (const DlError& e) {
        ReportError(e);
        return;
    }
    cmbCat->addItem(kNoCat);
}

// Reloads the preview for the chosen category. It decides the file's content, because the export
// takes its rows from here and does not read the store again. Private contacts are left out when
// PrivateView is 3, the same condition the contacts view uses.
void frmContIO_Out::SetExportList()
{
    lvList->clear();
    try {
        for (const ContactRecord& c : LoadExportList(cmbCat->currentText(), PrivateView == 3)) {
            auto* row = new QTreeWidgetItem(lvList);
            SetRowKey(row, QStringLiteral("ID%1").arg(c.ContNo));
            const QStringList values = ExportValues(c);
            for (int i = 0; i < values.size(); ++i)
                row->setText(i, values[i]);
        }
    } catch (const DlError& e) {
        ReportErrorStop(e);
    }
    // Counted from the list and not from the loaded records, so the label is right after a failed
    // load as well.
    const int n = lvList->topLevelItemCount();
    Label2->setText(n == 0 ? QStringLiteral(" 총  0 항목") : QStringLiteral("총 %1 항목").arg(n));
    SetGridLines(lvList, true);
}

// Writes the listed rows to a file the user chooses. Cancelling the file dialog or failing to
// write returns to the open window, so the user can try another place; it closes with accept only
// after the file is complete.
void frmContIO_Out::vbtn_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    if (lvList->topLevelItemCount() == 0) {
        MsgBox(QStringLiteral("내보낼항목이 없습니다."), vbOKOnly, QStringLiteral("주소록 내보내기"));
        return;
    }
    FileRequest req;
    req.save = true;
    req.title = QStringLiteral("CSV 파일 저장");
    req.filter = kCsvFilter;
    req.folder = AppPath();
    req.defaultSuffix = QStringLiteral("csv");
    const QString path = ChooseFile(req, this);
    if (path.isEmpty())
        return;
    std::vector<QStringList> rows;
    for (int r = 0; r < lvList->topLevelItemCount(); ++r) {
        QStringList values;
        // Reads the full column count for each row; a cell that was not set gives an empty string,
        // so the rows have equal length.
        for (int i = 0; i < kExchangeColumns; ++i)
            values << lvList->topLevelItem(r)->text(i);
        rows.push_back(values);
    }
    // Written beside the target and renamed into place: a failed export never
    // leaves a half-written file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (isPermissionError(file))
            MsgBox(kFileInUse, vbOKOnly);
        else
            ReportError(DlError(file.error(), file.errorString(), QStringLiteral("Dayloom")));
        return;
    }
    int rowsReplaced = 0;
    // The whole content is built in memory before anything is written, and the contacts that lost
    // characters are counted for the closing message.
    const QByteArray bytes = ExchangeFileBytes(rows, &rowsReplaced);
    // A short write skips commit(), and the QSaveFile then discards its temporary file when it
    // goes out of scope. Success is reported only once commit() has put the new file in place.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (isPermissionError(file))
            MsgBox(kFileInUse, vbOKOnly);
        else
            ReportError(DlError(file.error(), file.errorString(), QStringLiteral("Dayloom")));
        return;
    }
    QString done = QStringLiteral("내보내기가 완료되었습니다.");
    // The file's code page lacks some characters (accented letters, symbols,
    // emoji); they were written as '?', and the user is told so.
    if (rowsReplaced > 0)
        done += QStringLiteral("\r\n연락처 %1개의 일부 문자는 CSV 파일의 문자 코드(CP949)로 쓸 수 없어 '?'로 바뀌었습니다.")
                    .arg(rowsReplaced);
    MsgBox(done, vbOKOnly, QStringLiteral("주소록 내보내기"));
    accept();
}

// ---- the import window --------------------------------------------------------------

frmContIO_In::frmContIO_In(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmContIO_In");
    setWindowTitle(QStringLiteral("주소록 가져오기"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    top->addWidget(MakeLabel(this, "Label1(4)", QStringLiteral("가져올 주소록 자료목록")));
    lblCount = MakeLabel(this, "Label1(3)", QStringLiteral("총 0 항목"));
    QFont bold = lblCount->font();
    bold.setBold(true);
    lblCount->setFont(bold);
    top->addWidget(lblCount);
    top->addStretch(1);
    VelButton3 = MakeControl(kVelButton, this, "VelButton3", QStringLiteral("파일 열기..."));
    VelButton3->setMinimumSize(100, 25);
    top->addWidget(VelButton3);
    auto* frame = new QGroupBox(this);
    auto* fl = new QVBoxLayout(frame);
    lvList = makeList(frame);
    lvList->setAccessibleName(QStringLiteral("가져올 주소록 자료목록"));
    fl->addWidget(lvList, 1);
    // The indexes do not follow the screen order: Option1[1] adds to the existing contacts and is
    // the default, while Option1[0] replaces them. The handlers test index 0, so swapping the two
    // would turn adding into overwriting.
    Option1[1] = new QRadioButton(QStringLiteral("기존 주소록데이터에 추가하기(권장)"), frame);
    Option1[0] = new QRadioButton(QStringLiteral("기존 주소록데이터에 덮어쓰기"), frame);
    Option1[1]->setObjectName("Option1(1)");
    Option1[0]->setObjectName("Option1(0)");
    Option1[1]->setChecked(true);
    auto* opts = new QHBoxLayout;
    opts->addWidget(Option1[1]);
    opts->addWidget(Option1[0]);
    opts->addStretch(1);
    fl->addLayout(opts);
    outer->addWidget(frame, 1);
    auto* warn = new QHBoxLayout;
    auto* warnLines = new QVBoxLayout;
    auto* first = new QHBoxLayout;
    QLabel* attention = MakeLabel(this, "Label1(2)", QStringLiteral("주의!"));
    attention->setFont(bold);
    QPalette wp = attention->palette();
    wp.setColor(QPalette::WindowText, Qt::red);
    attention->setPalette(wp);
    first->addWidget(attention);
    first->addWidget(MakeLabel(this, "Label1(0)", QStringLiteral("덮어쓰기를 할경우, 기존 주소록 데이터가 모두 삭제되며,")));
    first->addStretch(1);
    warnLines->addLayout(first);
    warnLines->addWidget(
        MakeLabel(this, "Label1(1)", QStringLiteral("연락처가 연계된 다음행동 항목들의 링크정보도 모두 삭제됩니다.")));
    warn->addLayout(warnLines, 1);
    warn->addLayout(buttonRow(this, vbtn, QStringLiteral("완료 (Enter)"), QStringLiteral("취소 (Esc)")));
    outer->addLayout(warn);
    OnClick(vbtn[0], [this] { vbtn_Click(0); });
    OnClick(vbtn[1], [this] { vbtn_Click(1); });
    enterPresses(this, [this] { vbtn_Click(0); });
    OnClick(VelButton3, [this] { VelButton3_Click(); });
    resize(760, 500);
    SetExchangeColumns(lvList, true);
}

// Returns the folder part without its slash: "a/b.csv" gives "a". Without a slash the result is
// empty.
QString frmContIO_In::StripFileName(const QString& path)
{
    const int i = static_cast<int>(path.lastIndexOf(QLatin1Char('/')));
    return i < 0 ? QString() : path.left(i);
}

// Returns what follows the last slash. With none, lastIndexOf gives -1, so mid(0) returns the
// whole path; a path ending in a slash gives an empty name, which VelButton3_Click rejects.
QString frmContIO_In::MakeFilename(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void frmContIO_In::VelButton3_Click()
{
    FileRequest req;
    req.save = false;
    req.title = QStringLiteral("CSV 파일 열기");
    req.filter = kCsvFilter;
    req.folder = AppPath();
    const QString path = ChooseFile(req, this);
    if (path.isEmpty() || MakeFilename(path).isEmpty())
        return;
    strFilePath = path;
    LoadCsvList();
}

// Parses the file completely before touching the list. If the file cannot be opened, the earlier
// rows stay. If its format is wrong, the rows and the notes on rejected lines are both emptied, so
// that a previous file's rows cannot be imported after the failure.
void frmContIO_In::LoadCsvList()
{
    QFile file(strFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("파일을 열 수 없습니다.\r\n열려있는 파일을 닫고 다시 시도해주세요."), vbOKOnly);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    std::vector<QStringList> rows;
    RejectedLines rejected;
    try {
        rows = ReadImportRows(bytes, &rejected);
    } catch (const std::exception&) {
        // CsvFormatError or ExchangeFormatError: the file is not an exchange file.
        rejectedLines_ = {};
        lvList->clear();
        lblCount->setText(QStringLiteral("총 0 항목"));
        MsgBox(QStringLiteral("CSV파일이 형식에 맞지않습니다.\r\n파일을 확인후 다시 시도해주세요."), vbOKOnly);
        return;
    }
    // Replaced only after a successful parse, so the notes in later messages belong to the rows
    // now listed.
    rejectedLines_ = std::move(rejected);
    lvList->clear();
    lblCount->setText(QStringLiteral("총 0 항목"));
    int n = 0;
    for (const QStringList& cells : rows) {
        auto* row = new QTreeWidgetItem(lvList);
        // Numbers the rows from 1 in file order; unlike in the export list, these are not contact
        // numbers.
        SetRowKey(row, QStringLiteral("ID%1").arg(++n));
        for (int i = 0; i < cells.size(); ++i)
            row->setText(i, cells[i]);
    }
    lblCount->setText(QStringLiteral("총 %1 항목").arg(lvList->topLevelItemCount()));
}

void frmContIO_In::vbtn_Click(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    const QString title = QStringLiteral("주소록 가져오기");
    if (lvList->topLevelItemCount() == 0) {
        // If no line of the file could be used, the note appended here explains why the list is
        // empty.
        MsgBox(QStringLiteral("가져올 항목이 없습니다.") + rejectedNote(), vbOKOnly, title);
        return;
    }
    const bool replace = Option1[0]->isChecked();
    const int answer =
        replace ? MsgBox(QStringLiteral("덮어쓰기를 할 경우, 기존 주소록 데이터는 모두 삭제후, 업데이트 됩니다.\r\n"
                                        "또한 기존의 연락처가 연계된 다음행동항목들의 연락처 링크정보도 모두 삭제됩니다.\r\n"
                                        "계속하시겠습니까?"),
                         vbYesNo | vbInformation, title)
                : MsgBox(QStringLiteral("리스트상의 주소록 목록을 가져옵니다. 계속하시겠습니까?"), vbYesNo | vbQuestion,
                         title);
    // Anything but an explicit yes counts as no, which matters because the replacing mode deletes
    // the existing contacts.
    if (answer != vbYes)
        return;
    // A failed import leaves the window open with its rows, so the user can try again.
    if (!ImportContacts())
        return;
    CallViewProc(QStringLiteral("frmCont"), QStringLiteral("SetContList"));
    CallViewProc(QStringLiteral("frmCont"), QStringLiteral("SetContDetail"));
    accept();
    // Runs after accept(), when this dialog has already been closed.
    RunCommand(QStringLiteral("mnuView_Cont"));
}

// Stores the rows as they stand in the list and reports success, which tells vbtn_Click whether to
// close the window.
bool frmContIO_In::ImportContacts()
{
    const bool replace = Option1[0]->isChecked();
    std::vector<QStringList> rows;
    for (int r = 0; r < lvList->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int i = 0; i < kExchangeColumns; ++i)
            cells << lvList->topLevelItem(r)->text(i);
        rows.push_back(cells);
    }
    int stored = 0;
    try {
        // The namespace is needed: inside this method the plain name would find the member
        // function, which takes no arguments.
        stored = contacts::ImportContacts(rows, replace);
    } catch (const DlError& e) {
        // Nothing of the import was kept: the data file is as it was.
        ReportErrorStop(e);
        return false;
    }
    // Replacing also removes the links from next actions to the old contacts, so other views are
    // out of date. Adding leaves those links alone, and the caller's refresh of the contacts view
    // is enough.
    if (replace)
        RefreshAllViews();
    MsgBox(QStringLiteral("총 %1 항목의 주소록 가져오기가 완료되었습니다.").arg(stored) + rejectedNote(), vbOKOnly);
    return true;
}

// Builds the text appended to the import messages, one paragraph for each kind of rejected line: a
// wrong number of columns, then unbalanced quotes. A kind without entries adds nothing, so a file
// without rejected lines leaves the message unchanged.
QString frmContIO_In::rejectedNote() const
{
    // The first records by their lines ("3", or "3-4" for a record that
    // took two lines), and how many more there are.
    constexpr std::size_t named = 10;
    const auto note = [](const QString& why, const std::vector<LineSpan>& lines) {
        if (lines.empty())
            return QString();
        QStringList first;
        for (std::size_t i = 0; i < lines.size() && i < named; ++i) {
            const LineSpan& span = lines[i];
            first << (span.last > span.first ? QStringLiteral("%1-%2").arg(span.first).arg(span.last)
                                             : QString::number(span.first));
        }
        QString text = QStringLiteral("\r\n") + why + first.join(QStringLiteral(", "));
        // With 12 rejected records the first 10 are named and " 외 2개" follows; with exactly 10
        // nothing is added.
        if (lines.size() > named)
            text += QStringLiteral(" 외 %1개").arg(lines.size() - named);
        return text;
    };
    return note(QStringLiteral("머리글과 열 개수가 달라 가져오지 않은 줄: "), rejectedLines_.columns) +
           note(QStringLiteral("따옴표가 맞지 않아 가져오지 않은 줄: "), rejectedLines_.quoting);
}

} // namespace dl::contacts
