/*
 * Checks a Qt desktop program's platform layer with GoogleTest: message boxes and error reports,
 * colour numbers, twips, the clock, icons, window key handling, keyed list rows and stored dates.
 * Box texts are read back from a script object that stands in for the user while it lives. The
 * error claim and the test clock outlast the call that sets them, so the tests using them reset
 * them at the end. Keys are sent straight to a widget, and the checks that follow rely on the
 * event having been fully handled by then.
 */
#include "Clock.h"
#include "DlError.h"
#include "ErrorClaim.h"
#include "MsgBox.h"
#include "Twips.h"
#include "WinColor.h"
#include "Windows.h"

#include <QApplication>
#include <QDialog>
#include <QPalette>

#include <gtest/gtest.h>

using namespace dl;

TEST(MsgBoxScript, AnswersInOrderAndRecordsEveryBox)
{
    // The script takes effect by being alive: the plain MsgBox calls below get their answers from
    // it in list order.
    MsgBoxScript boxes{vbNo, vbYes};
    EXPECT_EQ(MsgBox("첫째", vbYesNo | vbQuestion, "입력확인"), vbNo);
    EXPECT_EQ(MsgBox("둘째", vbYesNo), vbYes);
    // Past the scripted answers the first button closes the box.
    EXPECT_EQ(MsgBox("셋째", vbOKCancel), vbOK);
    // ASSERT rather than EXPECT, since indexing calls() below needs the recorded entries to exist.
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.calls()[0].text, "첫째");
    EXPECT_EQ(boxes.calls()[0].title, "입력확인");
    // One flags value carries both parts: vbYesNo (4) with vbQuestion (32) is passed as 36, and
    // icon() and buttons() each have to pick out their own bits.
    EXPECT_EQ(boxes.calls()[0].icon(), vbQuestion);
    EXPECT_EQ(boxes.calls()[0].buttons(), vbYesNo);
    // No title gives the program's title.
    EXPECT_EQ(boxes.calls()[1].title, "Dayloom");
}

TEST(MsgBoxScript, NestedScriptsRestoreTheOuterOne)
{
    MsgBoxScript outer;
    {
        MsgBoxScript inner{vbNo};
        EXPECT_EQ(MsgBox("안", vbYesNo), vbNo);
        EXPECT_EQ(inner.count(), 1);
    }
    // The inner script ended with its block, so this box must go to the outer one. The inner box
    // must not show up in the outer record, which is why a single text is expected.
    MsgBox("밖");
    EXPECT_EQ(outer.texts(), QStringList{"밖"});
}

TEST(ErrorReports, TheTwoFormsShowNumberTextAndTitle)
{
    MsgBoxScript boxes;
    // Number, text, source. Only the stopping form uses the source as its title; the plain form
    // shows the program's title.
    const DlError e(3078, "테이블이 없습니다.", "Dayloom.DataStore");
    ReportError(e);
    ReportErrorStop(e);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls()[0].text, "3078; 테이블이 없습니다.");
    EXPECT_EQ(boxes.calls()[0].title, "Dayloom");
    EXPECT_EQ(boxes.calls()[0].icon(), 0);
    EXPECT_EQ(boxes.calls()[1].text, "3078:테이블이 없습니다.");
    EXPECT_EQ(boxes.calls()[1].title, "Dayloom.DataStore");
    EXPECT_EQ(boxes.calls()[1].icon(), vbCritical);
}

// A claim takes only the errors of what the program reads on its own; what
// the user asked for, also when it runs inside such a read (a window shown
// modal, a text saved as the focus leaves it), shows its own box.
TEST(ErrorReports, AClaimTakesOnlyWhatTheProgramReadsOnItsOwn)
{
    MsgBoxScript boxes;
    int claimed = 0;
    // Returning true takes the error, so no box appears for it. The lambda holds a reference to a
    // local, so the claim must be removed before this test returns.
    SetErrorClaim([&claimed](const DlError&) {
        ++claimed;
        return true;
    });
    const DlError e(3049, "손상", "Dayloom.DataStore");
    ReportError(e);  // asked for by the user
    EXPECT_EQ(boxes.count(), 1);
    {
        // Marks everything up to the end of the block as the program's own reading; only inside
        // such a scope is the claim asked.
        const OwnReads reads;
        ReportError(e);  // a fill
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(claimed, 1);
        {
            // The innermost scope decides: the claim is passed over although the outer OwnReads is
            // still alive.
            const AskedByUser asked;
            ReportErrorStop(e);
            EXPECT_EQ(boxes.count(), 2);
        }
        QDialog window;
        // Must be set before ShowModal, which runs it on the dialog. The reject() ends the modal
        // run so that the test can go on.
        Windows::OnNextModal([&e](QDialog* dlg) {
            ReportError(e);
            dlg->reject();
        });
        Windows::ShowModal(window);
        EXPECT_EQ(boxes.count(), 3);
        // With the dialog closed the own read is in force again: the box count stays at 3 and the
        // claim gets its second error.
        ReportError(e);  // the fill again
        EXPECT_EQ(boxes.count(), 3);
        EXPECT_EQ(claimed, 2);
    }
    ReportError(e);
    EXPECT_EQ(boxes.count(), 4);
    EXPECT_EQ(claimed, 2);
    // An empty function removes the claim, so later tests get their boxes back.
    SetErrorClaim({});
}

TEST(WinColor, NumbersKeepRedInTheLowByte)
{
    // A number is red + 256 * green + 65536 * blue. For (0, 128, 192) that is 32768 + 12582912 =
    // 12615680. Pure blue gives 16711680, where a 0xRRGGBB reading would see red.
    struct Case {
        WinColorNo number;
        QColor color;
    } cases[] = {
        {0, QColor(0, 0, 0)},
        {255, QColor(255, 0, 0)},
        {16711680, QColor(0, 0, 255)},
        {12615680, QColor(0, 128, 192)},
        {8421504, QColor(128, 128, 128)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorFromWin(c.number), c.color) << c.number;
        EXPECT_EQ(WinFromColor(c.color), c.number) << c.number;
    }
    EXPECT_EQ(RGBColor(0, 128, 192), 12615680);
}

TEST(WinColor, TopBitNamesASystemColour)
{
    // Expected values come from the running application's palette, not from fixed colours, so the
    // test holds under any theme.
    const QPalette pal = QApplication::palette();
    EXPECT_EQ(ColorFromWin(kSystemColorFlag + 15), pal.color(QPalette::Button));
    EXPECT_EQ(ColorFromWin(kSystemColorFlag + 5), pal.color(QPalette::Base));
    EXPECT_EQ(ColorFromWin(kSystemColorFlag + 24), pal.color(QPalette::ToolTipBase));
    // An index above 255 counts as 0.
    EXPECT_EQ(ColorFromWin(kSystemColorFlag + 300), ColorFromWin(kSystemColorFlag + 0));
}

TEST(Twips, FifteenTwipsAPixel)
{
    EXPECT_EQ(TwipsToPixels(1500), 100);
    EXPECT_EQ(TwipsToPixels(12000), 800);
    // 14 / 15 is about 0.93, so the 0 shows that a part of a pixel is dropped, not rounded up.
    EXPECT_EQ(TwipsToPixels(14), 0);
    EXPECT_EQ(PixelsToTwips(600), 9000);
}

TEST(Clock, TestsCanFixToday)
{
    SetClockForTests(QDateTime(QDate(2024, 2, 29), QTime(23, 59)));
    EXPECT_EQ(Today(), QDate(2024, 2, 29));
    EXPECT_EQ(Now().time(), QTime(23, 59));
    // A null QDateTime gives the real clock back; without this line later tests would still see
    // 2024-02-29.
    SetClockForTests(QDateTime());
    EXPECT_EQ(Today(), QDate::currentDate());
}

#include "Icons.h"

TEST(Icons, KnownKeysGiveAPictureAndUnknownOnesNothing)
{
    EXPECT_TRUE(HasIcon("icoNew"));
    const QImage img = IconPixmap("icoNew", 16).toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(16, 16));
    EXPECT_FALSE(HasIcon("noSuchIcon"));
    EXPECT_TRUE(Icon("noSuchIcon").isNull());
}

#include "KeyPreview.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// sendEvent delivers directly and returns once the event is handled, so the box needs no focus and
// the event can live on the stack.
void press(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(KeyPreview, TheWindowSeesKeysBeforeItsControlsAlsoThoseMadeLater)
{
    QWidget window;
    auto* early = new QLineEdit(&window);
    QStringList seen;
    // Returning true swallows the key before the control sees it; returning false lets it through.
    dl::SetKeyPreview(&window, [&seen](QKeyEvent* e) {
        seen << e->text();
        return e->key() == Qt::Key_Return;  // the window's own key
    });
    // Made after SetKeyPreview and one level deeper, inside a container widget, so a preview
    // attached only to the controls present at that time would miss it.
    auto* later = new QLineEdit(new QWidget(&window));
    int returns = 0;
    for (QLineEdit* box : {early, later})
        QObject::connect(box, &QLineEdit::returnPressed, [&returns] { ++returns; });

    press(early, Qt::Key_Return, "\r");
    press(later, Qt::Key_Return, "\r");
    EXPECT_EQ(returns, 0);
    press(later, Qt::Key_A, "a");  // a key the window lets pass reaches the box once
    EXPECT_EQ(later->text(), "a");
    // One entry for each key sent: a key previewed again on its way up through the parents would
    // add extra entries.
    EXPECT_EQ(seen, QStringList({"\r", "\r", "a"}));

    // A window opened over it keeps its own keys.
    QDialog dialog(&window);
    // The dialog is a child object of the window yet a window itself, so going by parentage alone
    // would wrongly preview its keys.
    auto* own = new QLineEdit(&dialog);
    QObject::connect(own, &QLineEdit::returnPressed, [&returns] { ++returns; });
    press(own, Qt::Key_Return, "\r");
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(seen.size(), 3);
}

#include "ListRows.h"

#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// A change made to a list of rows keyed A1, A2, A3 (each showing its key)
// after a look-up has made the list's key index, and what each key then finds:
// the text of the row, or "" for no row.
struct KeyIndexCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::function<void(QTreeWidget&)> change;
    std::vector<std::pair<QString, QString>> finds;
};

// The row belongs to the caller until a list takes it. Its key is set before it enters the list.
QTreeWidgetItem* keyedRow(const QString& key, const QString& text)
{
    auto* row = new QTreeWidgetItem(QStringList{text});
    SetRowKey(row, key);
    return row;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyIndexCase.
void PrintTo(const KeyIndexCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeyIndex : public ::testing::TestWithParam<KeyIndexCase> {};

TEST_P(KeyIndex, LookUpsFollowTheList)
{
    QTreeWidget list;
    for (const char* k : {"A1", "A2", "A3"})
        list.addTopLevelItem(keyedRow(k, k));
    // This look-up builds the index before the change. Without it the index would first be made
    // afterwards, and stale entries could not be caught.
    ASSERT_NE(FindRowByKey(&list, "A1"), nullptr);
    GetParam().change(list);
    for (const auto& [key, text] : GetParam().finds) {
        const QTreeWidgetItem* row = FindRowByKey(&list, key);
        // A missing row gives a null QString, which compares equal to the "" in the case table.
        EXPECT_EQ(row ? row->text(0) : QString(), text) << qPrintable(key);
    }
}

// Each case starts from A1, A2, A3. Taking row 0 and inserting it at 2, for example, leaves A2,
// A3, A1, and both A1 and A2 must still be found.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeyIndex,
    ::testing::Values(
        KeyIndexCase{"RemovedThenAddedAgain",
                     [](QTreeWidget& l) {
                         RemoveRowByKey(&l, "A2");
                         l.addTopLevelItem(keyedRow("A2", "new A2"));
                     },
                     {{"A2", "new A2"}, {"A3", "A3"}}},
        KeyIndexCase{"RowDeleted", [](QTreeWidget& l) { delete l.topLevelItem(0); }, {{"A1", ""}, {"A2", "A2"}}},
        KeyIndexCase{"RowDeletedAndAnotherAdded",
                     [](QTreeWidget& l) {
                         delete l.topLevelItem(0);
                         // The list has three rows again, so an index that only compared row
                         // counts would not notice the change.
                         l.addTopLevelItem(keyedRow("B1", "B1"));
                     },
                     {{"A1", ""}, {"B1", "B1"}}},
        KeyIndexCase{"ClearedAndFilledAgain",
                     [](QTreeWidget& l) {
                         l.clear();
                         for (const char* k : {"A3", "B1", "B2"}) {
                             // Here the row is in the list before it has a key, the reverse of
                             // keyedRow, so setting the key must reach the index too.
                             auto* row = new QTreeWidgetItem(&l, QStringList{QString("new ") + k});
                             SetRowKey(row, k);
                         }
                     },
                     {{"A1", ""}, {"A3", "new A3"}, {"B2", "new B2"}}},
        KeyIndexCase{"TakenAndPutBackElsewhere",
                     [](QTreeWidget& l) { l.insertTopLevelItem(2, l.takeTopLevelItem(0)); },
                     {{"A1", "A1"}, {"A2", "A2"}}},
        KeyIndexCase{"TakenAndKeptOut", [](QTreeWidget& l) { delete l.takeTopLevelItem(1); }, {{"A2", ""}, {"A3", "A3"}}},
        KeyIndexCase{"Sorted", [](QTreeWidget& l) { l.sortItems(0, Qt::DescendingOrder); },
                     {{"A1", "A1"}, {"A3", "A3"}}},
        KeyIndexCase{"KeyChangedInTheList", [](QTreeWidget& l) { SetRowKey(l.topLevelItem(0), "B1"); },
                     {{"A1", ""}, {"B1", "A1"}}},
        KeyIndexCase{"SameKeyTwiceFindsTheFirstInOrder",
                     [](QTreeWidget& l) { l.insertTopLevelItem(0, keyedRow("A3", "other A3")); },
                     {{"A3", "other A3"}}},
        KeyIndexCase{"FirstOfTwoGoneFindsTheOther",
                     [](QTreeWidget& l) {
                         l.insertTopLevelItem(0, keyedRow("A3", "other A3"));
                         // Deletes the row just inserted, so A3 must lead back to the original row
                         // and not to the deleted one.
                         delete l.topLevelItem(0);
                     },
                     {{"A3", "A3"}}},
        KeyIndexCase{"ChildRowsAreNotTopLevelRows",
                     [](QTreeWidget& l) { l.topLevelItem(0)->addChild(keyedRow("C1", "C1")); },
                     {{"C1", ""}, {"A1", "A1"}}}),
    [](const ::testing::TestParamInfo<KeyIndexCase>& info) { return std::string(info.param.name); });

} // namespace

TEST(StoredDates, ReadAndWrittenAsTheGeneralDateFormatsDo)
{
    for (const char* raw :
         {"2024-02-29", "2023-02-29", "1999-12-31", "2044-01-29", "0001-01-01", "0000-01-01", "2024-13-01", "2024-00-10",
          "2024-1-05", "2024-01-5", " 2024-01-05", "2024/01/05", "2024-01-05x", "", "abcd-ef-gh", "9999-12-31"}) {
        const QString text = raw;
        // Qt's own parser is the yardstick, for refused texts as well: 2023-02-29 gives an invalid
        // date, and StoredDate must give the same.
        const QDate expected = QDate::fromString(text, "yyyy-MM-dd");
        EXPECT_EQ(StoredDate(text), expected) << qPrintable(text);
        if (expected.isValid()) {
            EXPECT_EQ(StoredDateText(expected), expected.toString("yyyy-MM-dd")) << qPrintable(text);
            EXPECT_EQ(ShortDateText(expected), expected.toString("yy-MM-dd")) << qPrintable(text);
        }
    }
    // A literal check that does not lean on Qt's formatting: two-digit year, month and day with
    // leading zeros.
    EXPECT_EQ(ShortDateText(QDate(2009, 3, 7)), "09-03-07");
}

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

// A window that counts the keys reaching it from its controls.
class KeyCountingWindow : public QDialog {
public:
    QList<int> keys;

protected:
    // Qt passes a key on to the parent when a control ignores it, so this records what the
    // controls left over.
    void keyPressEvent(QKeyEvent* e) override
    {
        keys << e->key();
        QDialog::keyPressEvent(e);
    }
};

void pressWith(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Alt with a letter types nothing into any box and goes on to the window
// once, as a key; Ctrl+Alt (AltGr on some keyboards) still types, and an open
// menu still finds its entry by the letter.
TEST(AltLetters, TypeNothingAndStillReachTheWindowOnce)
{
    KeyCountingWindow window;
    auto* line = new QLineEdit(QStringLiteral("plan"), &window);
    auto* memo = new QPlainTextEdit(QStringLiteral("memo"), &window);
    auto* choice = new QComboBox(&window);
    // The first entry becomes current. A plain "f" would move a closed combo box to "fox", so
    // staying on "alpha" shows that the letter was not used.
    choice->addItems({QStringLiteral("alpha"), QStringLiteral("fox")});
    for (QWidget* box : std::initializer_list<QWidget*>{line, memo, choice})
        pressWith(box, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
    pressWith(line, Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("F"));
    EXPECT_EQ(line->text(), QStringLiteral("plan"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("memo"));
    EXPECT_EQ(choice->currentText(), QStringLiteral("alpha"));
    EXPECT_EQ(window.keys, QList<int>({Qt::Key_F, Qt::Key_F, Qt::Key_F, Qt::Key_F}));

    // Puts the cursor at the end without selecting, so the "@" is appended to "plan".
    line->end(false);
    pressWith(line, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
    EXPECT_EQ(line->text(), QStringLiteral("plan@"));

    QMenu menu;
    QAction* fox = menu.addAction(QStringLiteral("&Fox"));
    menu.addAction(QStringLiteral("&Dog"));
    bool chosen = false;
    QObject::connect(fox, &QAction::triggered, [&chosen] { chosen = true; });
    // popup() returns at once, where exec() would block before the key could be sent.
    menu.popup(QPoint(10, 10));
    pressWith(&menu, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
    EXPECT_TRUE(chosen);
}
