/*
 * Runs the category functions and the category windows against the fixture's database and checks
 * rows, messages and window state. The first tests call the listing, counting, wording and delete
 * functions directly; the later ones click or type in CategoryWindow and its two dialogs and read
 * the tables back. A modal dialog is answered by a handler that has to be set before the click
 * that opens it, while a MsgBoxScript answers and records the message boxes. Two fake views take
 * the part of the windows whose filters are refilled when a category window closes.
 */
#include "MaintFixture.h"

#include "CategoryStore.h"
#include "CategoryWindows.h"
#include "ListRows.h"
#include "Maintenance.h"
#include "MsgBox.h"
#include "OpenRequest.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "Windows.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using namespace dl;
using namespace dl::maint;

namespace {

// The tests count on rows that the database already holds: 1 "업무" and 2 "개인" of kind NA, 3 "@사무실"
// of kind AP, 7 and 8 of kind SD. A row that a test inserts by hand takes number 40, which must
// stay free.
class CategoryTest : public MaintFixture {
protected:
    // The defaults give an open action in context 17 with no project and no contact. A link of 0
    // points nowhere, which is also what a contact's delete leaves behind.
    void addAction(qint32 no, qint32 cat, qint32 place = 17, qint32 prj = 0, qint32 cont = 0)
    {
        exec("INSERT INTO TNextActionTable (NaNo, NaTitle, NaCat, NaPlace, NaPrjLinkNo, NaContLinkNo, NaCompleteChk) "
             "VALUES (?1, 'a', ?2, ?3, ?4, ?5, 0)",
             {no, cat, place, prj, cont});
    }
    // Puts one record into each of the six tables that carry a general category, each numbered 1
    // so that catOf can find it. Call it once per test, since a second call would use the same
    // numbers again.
    void addNaRecords(qint32 cat)
    {
        addAction(1, cat);
        exec("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjCat, PrjStatus) VALUES (1, 'p', ?1, '진행중')", {cat});
        exec("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiCat) VALUES (1, 'c', ?1)", {cat});
        exec("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat) VALUES (1, 'i', ?1)", {cat});
        exec("INSERT INTO TFReviewTable (FrNo, FrTitle, FrCat) VALUES (1, 'r', ?1)", {cat});
        exec("INSERT INTO TSmTable (SmNo, SmTitle, SmCat) VALUES (1, 's', ?1)", {cat});
    }
    // Table and column names can't be bound as SQL parameters, so they are set into the text; the
    // tests pass them as literals. The record read is number 1, the one addNaRecords makes.
    qint64 catOf(const char* table, const char* field, const char* key)
    {
        return number(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 1").arg(field, table, key));
    }
    bool rowExists(qint32 no) { return number("SELECT count(*) FROM TLookUpTable WHERE LkNo = ?1", {no}) == 1; }
    // Rows are keyed by "ID" and their number, so row 8 is looked up as "ID8". The result is null
    // when the list has no such row, and the delete test relies on that to see a row gone.
    static QTreeWidgetItem* rowOf(QTreeWidget* list, qint32 no)
    {
        return FindRowByKey(list, QStringLiteral("ID%1").arg(no));
    }
    // A failed ASSERT ends only this helper; the calling test goes on with the failure recorded.
    // The row is made both current and selected, since the tests look at currentItem as well as
    // selectedItems.
    static void select(QTreeWidget* list, qint32 no)
    {
        QTreeWidgetItem* row = rowOf(list, no);
        ASSERT_NE(row, nullptr);
        list->setCurrentItem(row);
        row->setSelected(true);
    }
};

TEST_F(CategoryTest, RowRulesForFixedHiddenAndDefaultRows)
{
    // Hidden and fixed are separate rules: 19, 20, 21 and 26 are hidden but not fixed, 9, 17 and
    // 30 are fixed but not hidden, and 1 and 31 are neither.
    struct Case {
        qint32 no;
        bool hidden, fixed;
    } cases[] = {{19, true, false}, {20, true, false}, {21, true, false}, {26, true, false}, {9, false, true},
                 {17, false, true}, {30, false, true}, {1, false, false}, {31, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsHiddenCatRow(c.no), c.hidden) << c.no;
        EXPECT_EQ(IsFixedCatRow(c.no), c.fixed) << c.no;
    }
    // The four hidden rows are the defaults of NA, CT, MO and SD, while AP falls back on 17, a
    // fixed row that is not hidden. An unknown kind such as "XX" gets 0 instead of a row number.
    const std::pair<const char*, qint32> defaults[] = {{"NA", 21}, {"CT", 20}, {"MO", 26}, {"AP", 17}, {"SD", 19}, {"XX", 0}};
    for (const auto& [kind, row] : defaults)
        EXPECT_EQ(DefaultCatRow(kind), row) << kind;
}

TEST_F(CategoryTest, ListsLeaveOutHiddenRowsAndGreyTheFixedContexts)
{
    std::vector<qint32> na;
    for (const CatRow& r : LoadCatRows("NA", false))
        na.push_back(r.no);
    EXPECT_EQ(na, (std::vector<qint32>{2, 1}));  // "개인" before "업무"; never 21
    // The count is needed beside the loop: a list that left out 9, 17 and 30 would agree with
    // IsFixedCatRow on every remaining row and still be wrong.
    int fixed = 0;
    for (const CatRow& r : LoadCatRows("AP", false)) {
        EXPECT_EQ(r.fixed, IsFixedCatRow(r.no)) << r.no;
        fixed += r.fixed ? 1 : 0;
    }
    EXPECT_EQ(fixed, 3);
    // With its default row 26 hidden, MO has nothing left to list, so a kind without rows is a
    // normal result.
    EXPECT_TRUE(LoadCatRows("MO", false).empty());

    // The per-kind editor hides rows by their names, in any kind.
    exec("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (40, 'SD', '@전화')");
    // Row 40 is left out for its name, although its number is not one of the hidden ones. In this
    // form of the list no row is marked as fixed.
    std::vector<qint32> sd;
    for (const CatRow& r : LoadCatRows("SD", true)) {
        sd.push_back(r.no);
        EXPECT_FALSE(r.fixed);
    }
    EXPECT_EQ(sd, (std::vector<qint32>{8, 7}));
}

TEST_F(CategoryTest, MovingAGeneralCategoryMovesEveryKindOfRecordToNoCategory)
{
    // One record in each of six tables goes from category 1 to 21, the hidden default row of NA. A
    // table passed over by the move would keep the number of a category that no longer exists.
    addNaRecords(1);
    DeleteCategory("NA", 1, CatDeleteMode::MoveToDefault);
    EXPECT_EQ(catOf("TNextActionTable", "NaCat", "NaNo"), 21);
    EXPECT_EQ(catOf("TProjectTable", "PrjCat", "PrjNo"), 21);
    EXPECT_EQ(catOf("TCalInfoTable", "CiCat", "CiNo"), 21);
    EXPECT_EQ(catOf("TInboxTable", "IbCat", "IbNo"), 21);
    EXPECT_EQ(catOf("TFReviewTable", "FrCat", "FrNo"), 21);
    EXPECT_EQ(catOf("TSmTable", "SmCat", "SmNo"), 21);
    EXPECT_FALSE(rowExists(1));
}

TEST_F(CategoryTest, DeletingAGeneralCategoryAlsoDeletesTheActionsOfItsProjects)
{
    // Action 1 goes because its own category is 1. Action 2 has category 2 but is linked to
    // project 1, which is deleted with category 1, so it goes too and isn't left pointing at a
    // missing project. Action 3 has neither tie and is the one that stays.
    addNaRecords(1);
    addAction(2, 2, 17, 1);  // another category, but in the deleted category's project
    addAction(3, 2);
    DeleteCategory("NA", 1, CatDeleteMode::DeleteRecords);
    EXPECT_EQ(number("SELECT count(*) FROM TNextActionTable"), 1);
    EXPECT_EQ(number("SELECT NaNo FROM TNextActionTable"), 3);
    for (const char* t : {"TProjectTable", "TCalInfoTable", "TInboxTable", "TFReviewTable", "TSmTable"})
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM %1").arg(t)), 0) << t;
}

TEST_F(CategoryTest, ContactAndContextDeletesFollowTheirKindsRules)
{
    // Deleting category 40 with its records removes contact 5 but keeps action 1, whose link goes
    // from 5 to 0. An action only refers to a contact and is not part of the contact's category.
    exec("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (40, 'CT', 'friends')");
    exec("INSERT INTO TContactTable (ContNo, ContLook, ContCat) VALUES (5, 'kim', 40)");
    addAction(1, 21, 3, 0, 5);
    addAction(2, 21, 3);
    DeleteCategory("CT", 40, CatDeleteMode::DeleteRecords);
    EXPECT_EQ(number("SELECT count(*) FROM TContactTable"), 0);
    EXPECT_EQ(number("SELECT NaContLinkNo FROM TNextActionTable WHERE NaNo = 1"), 0);

    // Both actions are in context 3, so both move to 17, and the next delete finds the same two
    // there and removes them. DeleteCategory does this even for the fixed row 17; it is the window
    // that turns fixed rows away, as a later test shows.
    DeleteCategory("AP", 3, CatDeleteMode::MoveToDefault);
    EXPECT_EQ(number("SELECT count(*) FROM TNextActionTable WHERE NaPlace = 17"), 2);
    DeleteCategory("AP", 17, CatDeleteMode::DeleteRecords);
    EXPECT_EQ(number("SELECT count(*) FROM TNextActionTable"), 0);
}

TEST_F(CategoryTest, AFailedDeleteChangesNothing)
{
    // The delete has to be one step that happens as a whole or not at all: whichever tables were
    // handled before the error, the action and the project read back with category 1 and row 1 is
    // still there.
    addNaRecords(1);
    exec("DROP TABLE TCalInfoTable");  // the move fails half way
    EXPECT_THROW(DeleteCategory("NA", 1, CatDeleteMode::MoveToDefault), DlError);
    EXPECT_EQ(catOf("TNextActionTable", "NaCat", "NaNo"), 1);
    EXPECT_EQ(catOf("TProjectTable", "PrjCat", "PrjNo"), 1);
    EXPECT_TRUE(rowExists(1));
}

TEST_F(CategoryTest, DeleteQuestionsCarryTheCounts)
{
    // Each kind has one record, and the second action raises only the next actions to 2. A
    // question that mixed up those two counts would show it.
    addNaRecords(1);
    addAction(2, 1);
    const QString na = DeleteQuestion("NA", "업무", CatDeleteMode::MoveToDefault, CountCategoryUse("NA", 1));
    EXPECT_EQ(na, QStringLiteral("업무 범주에 포함된 ...\n프로젝트 [1] 개\n다음행동 [2] 개\n달력정보 [1] 개\n"
                                 "수집함항목 [1] 개\n추후확인항목 [1] 개\n언젠가/어쩌면항목 [1] 개\n"
                                 "를 '범주없음' 으로 이동하고, [업무] 범주를 삭제합니다. 계속 하시겠습니까?"));
    struct Case {
        const char* kind;
        CatDeleteMode mode;
        CatUse use;
        const char* expected;
    };
    // Each wording uses the counter of its own kind, so one field is set per case. The contacts
    // are set to 0 to show that an empty category is still asked about, with "[0]".
    CatUse memos;
    memos.memos = 4;
    CatUse places;
    places.places = 3;
    CatUse contacts;
    contacts.contacts = 0;
    const Case cases[] = {
        {"MO", CatDeleteMode::MoveToDefault, memos,
         "x 범주에 포함된 메모 [4]개를 '범주없음' 으로 이동하고,\n[x] 범주를 삭제합니다. 계속 하시겠습니까?"},
        {"AP", CatDeleteMode::MoveToDefault, places,
         "x 범주에 포함된 다음행동 [3]개를 '@어디서나' 범주로 이동하고,\n[x] 범주를 삭제합니다. 계속 하시겠습니까?"},
        {"AP", CatDeleteMode::DeleteRecords, places,
         "x 범주에 포함된 다음행동 [3]개를 '삭제하고,\n[x] 범주를 삭제합니다. 계속 하시겠습니까?"},
        {"CT", CatDeleteMode::DeleteRecords, contacts,
         "x 범주에 포함된 연락처 [0]개를 삭제하고,\n[x] 범주를 삭제합니다. 계속 하시겠습니까?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeleteQuestion(c.kind, "x", c.mode, c.use), QString::fromUtf8(c.expected)) << c.kind;
}

// ---- the windows -------------------------------------------------------------------------

TEST_F(CategoryTest, AddingThroughTheWindowNumbersSelectsAndDropsApostrophes)
{
    MsgBoxScript boxes;
    CategoryWindow window(nullptr, false, "NA");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("기본 범주관리"));
    window.show();
    // The new row takes the highest number in the whole table plus one, whatever its kind, so the
    // number has to be worked out before the add.
    const qint64 next = number("SELECT max(LkNo) FROM TLookUpTable") + 1;
    // The handler runs while the dialog is open, inside the click on vbtn[1] further down, so it
    // must be in place before that click.
    Windows::OnNextModal([](QDialog* d) {
        auto* dlg = static_cast<CatNewReName*>(d);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("새로운 분류 생성"));
        QTest::keyClicks(dlg->Text1, "   ");
        click(dlg->vbtn[0]);  // blanks only: refused, the dialog stays
        ASSERT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->focusWidget(), dlg->Text1);  // for the name, not on the button clicked
        // The result is exactly "Bobs": the apostrophe is dropped while typing, and the three
        // blanks of the refused try no longer stand in front of the name.
        QTest::keyClicks(dlg->Text1, "Bob's");
        EXPECT_EQ(dlg->Text1->text(), QStringLiteral("Bobs"));
        QTest::keyClick(dlg->Text1, Qt::Key_Return);
    });
    // The click returns once the dialog has closed, so the results can be read from here on. One
    // recorded box means that the blank name was refused once and the second name was taken
    // without a message.
    click(window.vbtn[1]);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("Subject를 입력하세요."));
    EXPECT_EQ(text("SELECT LkCatName FROM TLookUpTable WHERE LkNo = ?1", {next}), QStringLiteral("Bobs"));
    EXPECT_EQ(text("SELECT LkCatID FROM TLookUpTable WHERE LkNo = ?1", {next}), QStringLiteral("NA"));
    ASSERT_NE(window.lvList->currentItem(), nullptr);
    EXPECT_EQ(RowKey(window.lvList->currentItem()), QStringLiteral("ID%1").arg(next));
}

// A screen reader picks the kind through the option's toggle action.
TEST_F(CategoryTest, AKindToggledByAssistiveTechnologyListsItsCategories)
{
    CategoryWindow window(nullptr, false, "NA");
    window.show();
    // No mouse or key event is sent here, so the window has to refill its list when the option is
    // toggled, however that comes about.
    QAccessibleInterface* contexts = QAccessible::queryAccessibleInterface(window.Option1[3]);
    ASSERT_NE(contexts, nullptr);
    ASSERT_NE(contexts->actionInterface(), nullptr);
    EXPECT_EQ(contexts->text(QAccessible::Name), QStringLiteral("다음행동 실행환경"));
    contexts->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("다음행동 @실행환경 범주관리"));
    QStringList shown;
    for (int i = 0; i < window.lvList->topLevelItemCount(); ++i)
        shown << window.lvList->topLevelItem(i)->text(0);
    EXPECT_TRUE(shown.contains(QStringLiteral("@사무실"))) << shown.join(',').toStdString();
}

TEST_F(CategoryTest, FixedContextsAreRefusedAndOtherRowsRenamedInPlace)
{
    MsgBoxScript boxes;
    CategoryWindow window(nullptr, false, "NA");
    window.show();
    click(window.Option1[3]);  // the contexts
    EXPECT_EQ(window.windowTitle(), QStringLiteral("다음행동 @실행환경 범주관리"));
    // Row 9 is tried with the key for renaming and row 30 with the button for deleting, so both
    // ways in are seen to stop at a fixed row. The empty modal history shows that the refusal
    // comes before any dialog opens.
    select(window.lvList, 9);
    QTest::keyClick(window.lvList, Qt::Key_C, Qt::AltModifier);
    select(window.lvList, 30);
    click(window.vbtn[2]);
    ASSERT_EQ(boxes.calls().size(), 2u);
    for (const auto& call : boxes.calls())
        EXPECT_EQ(call.text, QStringLiteral("기본항목은 수정 혹은 삭제 할 수 없습니다."));
    EXPECT_TRUE(rowExists(30));
    EXPECT_EQ(Windows::ModalHistory().size(), 0);

    // The action holds its context by number. After the rename it must still say 3, so the new
    // name applies to it without any change to the action's own row.
    addAction(1, 21, 3);
    select(window.lvList, 3);
    Windows::OnNextModal([](QDialog* d) {
        auto* dlg = static_cast<CatNewReName*>(d);
        EXPECT_EQ(dlg->Text1->text(), QStringLiteral("@사무실"));
        EXPECT_EQ(dlg->Text1->selectedText(), QStringLiteral("@사무실"));
        // Blanks around the name are taken off before it is stored, so "  @office " becomes
        // "@office" in the table and in the list.
        dlg->Text1->setText(QStringLiteral("  @office "));
        click(dlg->vbtn[0]);
    });
    click(window.vbtn[3]);
    EXPECT_EQ(text("SELECT LkCatName FROM TLookUpTable WHERE LkNo = 3"), QStringLiteral("@office"));
    EXPECT_EQ(number("SELECT NaPlace FROM TNextActionTable WHERE NaNo = 1"), 3);
    EXPECT_EQ(window.lvList->currentItem()->text(0), QStringLiteral("@office"));

    // A context's delete offers to move its actions to "@어디서나".
    QStringList options;
    // The handler reads the texts and then cancels with vbtn[1], which is why row 3 is still there
    // at the end.
    Windows::OnNextModal([&options](QDialog* d) {
        auto* dlg = static_cast<CatDel*>(d);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("'@office' 범주 삭제"));
        options << dlg->Option1[0]->text() << dlg->Option1[1]->text();
        click(dlg->vbtn[1]);
    });
    // The row selected again after the rename is the one "삭제" acts on.
    QTest::keyClick(window.lvList, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(options, (QStringList{"모든 항목을 '@어디서나'로 이동", "모든 항목 삭제"}));
    EXPECT_TRUE(rowExists(3));
}

TEST_F(CategoryTest, TheWindowKeepsTheFocusOnItsListAndShowsTheKindsInTheirPlaces)
{
    CategoryWindow window(nullptr, false, "AP");
    window.show();
    EXPECT_EQ(window.focusWidget(), window.lvList);
    // The order of Option1 is not the order on screen: Option1[3], the contexts, stands second and
    // Option1[2], the memos, last. Sorting by y gives the order the user sees.
    std::vector<QRadioButton*> options(std::begin(window.Option1), std::end(window.Option1));
    std::sort(options.begin(), options.end(), [](const QRadioButton* a, const QRadioButton* b) { return a->y() < b->y(); });
    QStringList topToBottom;
    for (const QRadioButton* o : options)
        topToBottom << o->text();
    EXPECT_EQ(topToBottom, (QStringList{"기본 범주", "다음행동 실행환경", "연락처 범주", "메모장 범주"}));

    // The fixed contexts grey, the others in the list's own colour.
    const QColor grey(128, 128, 128);
    for (int i = 0; i < window.lvList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = window.lvList->topLevelItem(i);
        // KeyNumber turns a key such as "ID9" back into 9. The comparison works both ways: a fixed
        // row that isn't grey fails, and so does a grey row that isn't fixed.
        const bool fixed = IsFixedCatRow(KeyNumber(RowKey(row)));
        EXPECT_EQ(row->foreground(0).color() == grey, fixed) << row->text(0).toStdString();
    }

    // A kind chosen with the mouse: its list takes the focus.
    click(window.Option1[2]);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("메모장 범주관리"));
    EXPECT_EQ(window.focusWidget(), window.lvList);
}

// No row chosen, rename and delete do nothing: an empty kind, and a list
// where nothing is selected.
TEST_F(CategoryTest, RenameAndDeleteWithoutASelectedRowDoNothing)
{
    MsgBoxScript boxes;
    // MO has no rows at all, while NA has rows with none selected, so both ways of having no
    // choice are run.
    for (const char* kind : {"MO", "NA"}) {
        SCOPED_TRACE(kind);
        CategoryWindow window(nullptr, false, kind);
        window.show();
        ASSERT_EQ(window.lvList->selectedItems().size(), 0);
        click(window.vbtn[3]);
        click(window.vbtn[2]);
        EXPECT_TRUE(Windows::ModalHistory().isEmpty());
        EXPECT_TRUE(boxes.calls().empty());
    }
}

TEST_F(CategoryTest, DeletingThroughTheWindowAsksWithCountsAndMovesOnYes)
{
    addNaRecords(2);
    CategoryWindow window(nullptr, false, "NA");
    window.show();
    select(window.lvList, 2);
    {
        // No: nothing changes and the dialog stays open.
        MsgBoxScript boxes{vbNo};
        // After a No the dialog is still open inside the click on vbtn[2], so the handler has to
        // close it with vbtn[1] or that click would not return. Whether the dialog stayed is noted
        // before that and checked outside.
        bool stayed = false;
        Windows::OnNextModal([&stayed](QDialog* d) {
            auto* dlg = static_cast<CatDel*>(d);
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("'개인' 범주 삭제"));
            click(dlg->vbtn[0]);
            stayed = dlg->isVisible();
            click(dlg->vbtn[1]);
        });
        click(window.vbtn[2]);
        EXPECT_TRUE(stayed);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_TRUE(boxes.calls()[0].text.startsWith(QStringLiteral("개인 범주에 포함된 ...\n프로젝트 [1] 개")));
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력확인"));
        EXPECT_EQ(boxes.calls()[0].buttons(), vbYesNo);
        EXPECT_TRUE(rowExists(2));
    }
    // Return confirms the dialog with the option it opens on, which is the move: the records turn
    // up in 21 and are not deleted. Afterwards no other row becomes current, so a repeated delete
    // has nothing to act on.
    MsgBoxScript boxes{vbYes};
    Windows::OnNextModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); });
    QTest::keyClick(window.lvList, Qt::Key_D, Qt::AltModifier);
    EXPECT_FALSE(rowExists(2));
    EXPECT_EQ(catOf("TNextActionTable", "NaCat", "NaNo"), 21);
    EXPECT_EQ(catOf("TSmTable", "SmCat", "SmNo"), 21);
    EXPECT_EQ(rowOf(window.lvList, 2), nullptr);
    EXPECT_EQ(window.lvList->currentItem(), nullptr);
}

TEST_F(CategoryTest, SpecialDayEditorMovesOnlyAfterAskingAndDeletesWithoutAsking)
{
    exec("INSERT INTO TSpecialDayTable (SdayNo, SdayTitle, SdayDate, SdayCat) VALUES (1, 'd1', '01-01', 7)");
    exec("INSERT INTO TSpecialDayTable (SdayNo, SdayTitle, SdayDate, SdayCat) VALUES (2, 'd2', '02-01', 8)");
    exec("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (40, 'SD', 'empty')");
    CategoryWindow editor(nullptr, true, "SD", QStringLiteral("기념일"));
    editor.show();
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("기념일"));
    // The three rows are 7, 8 and the added 40; the hidden default row 19 is not among them.
    EXPECT_EQ(editor.lvList->topLevelItemCount(), 3);

    MsgBoxScript boxes{vbYes};
    // Answers one delete dialog, so it has to be called again before each delete. Option1[1]
    // chooses to delete the records; left alone, the dialog moves them.
    const auto confirmDelete = [](bool deleteRecords) {
        Windows::OnNextModal([deleteRecords](QDialog* d) {
            auto* dlg = static_cast<CatDel*>(d);
            if (deleteRecords)
                click(dlg->Option1[1]);
            click(dlg->vbtn[0]);
        });
    };
    select(editor.lvList, 40);  // carried by nothing: no question
    confirmDelete(false);
    click(editor.vbtn[2]);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_FALSE(rowExists(40));

    // Day 1 is the only record in category 7, so the question says [1], and on Yes the day goes to
    // 19, the default row of SD.
    select(editor.lvList, 7);
    confirmDelete(false);
    click(editor.vbtn[2]);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("삭제할 카테고리에 포함된 항목 [1]개를 '범주없음'으로 이동하고,\n기념일 범주를 삭제합니다. 계속 하시겠습니까?"));
    EXPECT_EQ(number("SELECT SdayCat FROM TSpecialDayTable WHERE SdayNo = 1"), 19);

    // Day 2 goes with category 8 and no question is asked, so the box count stays at the 1 from
    // the move. With 40, 7 and 8 gone the list is empty.
    select(editor.lvList, 8);
    confirmDelete(true);
    click(editor.vbtn[2]);
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(number("SELECT count(*) FROM TSpecialDayTable WHERE SdayNo = 2"), 0);
    EXPECT_EQ(editor.lvList->topLevelItemCount(), 0);
}

// The special-day window as the per-kind editor reaches it: its category
// filter (no "모두"), its list and the procedures it registers.
class FakeDayWindow : public QWidget {
public:
    // Sets the names and registrations under which the editor can reach this window. SetSDayList
    // notes the filter at the moment it runs, so a list built before the filter was chosen would
    // show up in calls.
    FakeDayWindow()
    {
        setObjectName("frmSDay");
        box = new QComboBox(this);
        box->setObjectName("cmbCat");
        list = new QTreeWidget(this);
        list->setObjectName("lvList");
        RegisterViewList("frmSDay", "lvList", list);
        RegisterViewProc("frmSDay", "SetCombo", [this] {
            calls << QStringLiteral("SetCombo");
            // Clearing and filling change the current entry; with the signals blocked that is not
            // reported as a choice by the user.
            const QSignalBlocker block(box);
            box->clear();
            for (const CatRow& r : LoadCatRows("SD", true))
                box->addItem(r.name);
            box->addItem(QStringLiteral("범주없음"));
            box->addItem(QStringLiteral("범주편집..."));
        });
        RegisterViewProc("frmSDay", "SetSDayList",
                         [this] { calls << QStringLiteral("SetSDayList:") + box->currentText(); });
    }
    // The registered procedures hold a pointer to this object, so the registration must not
    // outlive it.
    ~FakeDayWindow() override { UnregisterView("frmSDay"); }
    QComboBox* box;
    QTreeWidget* list;
    QStringList calls;
};

// A category renamed in the special-day editor stands selected in its
// list, and "확인" makes it the special-day window's filter.
TEST_F(CategoryTest, ACategoryRenamedInTheSpecialDayEditorIsTheDayWindowsFilterAfterOk)
{
    // Declared before the editor, so it is destroyed after it and stays registered for as long as
    // the editor may call it.
    FakeDayWindow days;
    CategoryWindow editor(nullptr, true, "SD", QStringLiteral("기념일"));
    editor.show();
    select(editor.lvList, 8);
    Windows::OnNextModal([](QDialog* d) {
        auto* dlg = static_cast<CatNewReName*>(d);
        dlg->Text1->setText(QStringLiteral("휴일모임"));
        click(dlg->vbtn[0]);
    });
    QTest::keyClick(editor.lvList, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(text("SELECT LkCatName FROM TLookUpTable WHERE LkNo = 8"), QStringLiteral("휴일모임"));
    // The exact list of calls proves the order: the box is refilled, the renamed category is
    // chosen in it, and only then is the list built. The rename by itself called neither
    // procedure.
    QTest::keyClick(editor.lvList, Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(days.box->currentText(), QStringLiteral("휴일모임"));
    EXPECT_EQ(days.calls, (QStringList{"SetCombo", "SetSDayList:휴일모임"}));
}

// The special-day editor: its own captions and message, No leaves a
// category and its days as they were, an added row leaves the row chosen
// last selected, and Esc closes it without touching the special-day window.
TEST_F(CategoryTest, SpecialDayEditorsOwnTextsSelectionAndEsc)
{
    exec("INSERT INTO TSpecialDayTable (SdayNo, SdayTitle, SdayDate, SdayCat) VALUES (1, 'd1', '01-01', 7)");
    FakeDayWindow days;
    CategoryWindow editor(nullptr, true, "SD", QStringLiteral("기념일"));
    editor.show();
    select(editor.lvList, 7);
    {
        MsgBoxScript boxes{vbNo};
        bool stayed = false;
        Windows::OnNextModal([&stayed](QDialog* d) {
            auto* dlg = static_cast<CatDel*>(d);
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("'기념일' 범주 삭제"));
            click(dlg->vbtn[0]);
            stayed = dlg->isVisible();
            click(dlg->vbtn[1]);
        });
        click(editor.vbtn[2]);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(number("SELECT SdayCat FROM TSpecialDayTable WHERE SdayNo = 1"), 7);
        EXPECT_TRUE(rowExists(7));
    }
    QString renameCaption;
    Windows::OnNextModal([&renameCaption](QDialog* d) {
        renameCaption = d->windowTitle();
        click(static_cast<CatNewReName*>(d)->vbtn[1]);
    });
    // Row 7 is still selected after the cancelled delete, so the rename opens without another
    // select.
    click(editor.vbtn[3]);
    EXPECT_EQ(renameCaption, QStringLiteral("범주 수정"));

    MsgBoxScript boxes;
    Windows::OnNextModal([](QDialog* d) {
        auto* dlg = static_cast<CatNewReName*>(d);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("새범주"));
        click(dlg->vbtn[0]);  // no name
        QTest::keyClicks(dlg->Text1, "friends");
        click(dlg->vbtn[0]);
    });
    click(editor.vbtn[1]);
    EXPECT_EQ(boxes.texts(), QStringList{"범주를 입력하세요."});
    EXPECT_EQ(number("SELECT count(*) FROM TLookUpTable WHERE LkCatID = 'SD' AND LkCatName = 'friends'"), 1);
    // Here the old row 7 stays current, unlike in the general window, where an added row becomes
    // the current one.
    ASSERT_NE(editor.lvList->currentItem(), nullptr);
    EXPECT_EQ(RowKey(editor.lvList->currentItem()), QStringLiteral("ID7"));

    QTest::keyClick(editor.lvList, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(days.calls.isEmpty());
}

// A loaded view with a filter, reached only through what it registers.
class FakeFilterView : public QWidget {
public:
    // The box is filled and the procedures are registered before Load, so a refresh that goes
    // through the loaded windows finds this view complete.
    FakeFilterView()
    {
        setObjectName("frmWeek");
        box = new QComboBox(this);
        box->setObjectName("cmbCat");
        RegisterViewProc("frmWeek", "SetCombo", [this] { fill(); });
        RegisterViewProc("frmWeek", "cmbCat_Click", [this] {
            // A CmbSetFlag of 1 makes one click pass without effect and is set back to 0 by it.
            // Otherwise the choice is kept in "Tag" and a rebuild is counted, so "Tag" holds the
            // last choice acted on even while the box shows something else.
            if (CmbSetFlag == 1) {
                CmbSetFlag = 0;
                return;
            }
            box->setProperty("Tag", box->currentText());
            ++rebuilds;
        });
        fill();
        Windows::Load(this);
    }
    ~FakeFilterView() override { UnregisterView("frmWeek"); }
    void fill()
    {
        // After a refill the first entry, "모두", is the current one, so bringing back an earlier
        // choice is left to the caller.
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(QStringLiteral("모두"));
        for (const CatRow& r : LoadCatRows("NA", false))
            box->addItem(r.name);
        box->addItem(QStringLiteral("범주없음"));
        box->addItem(QStringLiteral("범주편집..."));
    }
    QComboBox* box;
    int rebuilds = 0;
};

TEST_F(CategoryTest, ClosingTheWindowRefillsTheViewsFiltersAndKeepsTheirChoice)
{
    auto view = std::make_unique<FakeFilterView>();
    view->box->setCurrentText(QStringLiteral("업무"));
    view->box->setProperty("Tag", QStringLiteral("업무"));
    view->box->setCurrentText(QStringLiteral("범주편집..."));  // the entry that opened the window
    {
        CategoryWindow window(nullptr, false, "NA");
        window.show();
        RenameCategory(2, QStringLiteral("home"));
        QTest::keyClick(window.lvList, Qt::Key_Escape);  // Esc refreshes too
        EXPECT_FALSE(window.isVisible());
    }
    // Only category 2 was renamed, so "업무" is still among the entries and can be chosen again from
    // "Tag". The view is rebuilt just once.
    EXPECT_EQ(view->box->currentText(), QStringLiteral("업무"));
    EXPECT_GE(view->box->findText(QStringLiteral("home")), 0);
    EXPECT_EQ(view->rebuilds, 1);

    // Now the chosen category itself gets another name. "Tag" still says "업무", which the refilled
    // box no longer offers, so the filter falls back on "모두" and the view is rebuilt a second
    // time.
    RenameCategory(1, QStringLiteral("work"));
    RefreshCatCombos();
    EXPECT_EQ(view->box->currentText(), QStringLiteral("모두"));
    EXPECT_EQ(view->rebuilds, 2);
    // release() takes the view from the unique_ptr before Unload gets it, so that the two don't
    // both dispose of it.
    Windows::Unload(view.release());
}

// The Tools menu's window closed with "확인": a category added in it is in
// the views' filters at once, and each filter still shows its own choice.
TEST_F(CategoryTest, OkRefillsTheViewsFiltersAndKeepsTheirChoice)
{
    RegisterMaintenanceWindows();
    auto view = std::make_unique<FakeFilterView>();
    view->box->setCurrentText(QStringLiteral("업무"));
    view->box->setProperty("Tag", QStringLiteral("업무"));
    // The add dialog opens from within the category window, so its handler is set inside the first
    // one. Both clicks have to be made there too: vbtn[1] adds, and vbtn[0] closes the window so
    // that RunCommand can return.
    Windows::OnNextModal([](QDialog* d) {
        auto* window = static_cast<CategoryWindow*>(d);
        Windows::OnNextModal([](QDialog* add) {
            QTest::keyClicks(static_cast<CatNewReName*>(add)->Text1, "family");
            click(static_cast<CatNewReName*>(add)->vbtn[0]);
        });
        click(window->vbtn[1]);
        click(window->vbtn[0]);
    });
    EXPECT_TRUE(RunCommand("mnuTool_Cat"));
    EXPECT_EQ(Windows::UnansweredModals(), 0);
    EXPECT_EQ(number("SELECT count(*) FROM TLookUpTable WHERE LkCatID = 'NA' AND LkCatName = 'family'"), 1);
    EXPECT_GE(view->box->findText(QStringLiteral("family")), 0);
    EXPECT_EQ(view->box->currentText(), QStringLiteral("업무"));
    EXPECT_EQ(view->rebuilds, 1);
    Windows::Unload(view.release());
}

TEST_F(CategoryTest, CommandsOpenTheWindowOnTheirKind)
{
    RegisterMaintenanceWindows();
    QStringList titles;
    // Four of the commands open the same window, frmCat2, on different kinds, and only frmCat_SD
    // opens frmCat. The object name is put before the title to tell the two apart.
    for (const char* command : {"mnuTool_Cat", "frmCat2_AP", "frmCat2_CT", "frmCat2_MO", "frmCat_SD"}) {
        Windows::OnNextModal([&titles](QDialog* d) { titles << d->objectName() + ":" + d->windowTitle(); });
        EXPECT_TRUE(RunCommand(command)) << command;
    }
    EXPECT_EQ(titles, (QStringList{"frmCat2:기본 범주관리", "frmCat2:다음행동 @실행환경 범주관리",
                                   "frmCat2:연락처 범주관리", "frmCat2:메모장 범주관리", "frmCat:기념일"}));

    // The editor of one kind takes the kind and caption its opener hands over.
    titles.clear();
    Windows::OnNextModal([&titles](QDialog* d) { titles << d->objectName() + ":" + d->windowTitle(); });
    EXPECT_TRUE(RunOpenRequest("frmCat", {{"IngCatID", "AP"}, {"IngCaption", "실행환경@"}}));
    EXPECT_EQ(titles, QStringList{"frmCat:실행환경@"});
}

// Alt+A presses "추가(&A)", Alt+S "확인(&S)", which brings the views up to date.
TEST_F(CategoryTest, AltLettersPressTheirButtons)
{
    auto view = std::make_unique<FakeFilterView>();
    {
        CategoryWindow window(nullptr, false, "NA");
        window.show();
        QString opened;
        Windows::OnNextModal([&opened](QDialog* d) {
            opened = d->windowTitle();
            click(static_cast<CatNewReName*>(d)->vbtn[1]);
        });
        // The key goes to the list and not to a button, so the letters have to work wherever the
        // focus is in the window.
        QTest::keyClick(window.lvList, Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(opened, QStringLiteral("새로운 분류 생성"));
        QTest::keyClick(window.lvList, Qt::Key_S, Qt::AltModifier);
        EXPECT_FALSE(window.isVisible());
    }
    // The add was cancelled and no category changed, yet closing with "확인" still rebuilds the view
    // once.
    EXPECT_EQ(view->rebuilds, 1);
    Windows::Unload(view.release());
}

} // namespace
