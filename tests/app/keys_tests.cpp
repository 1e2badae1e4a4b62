// The whole program as a user drives it with the keyboard: a view's keys act
// wherever the user left the focus while the view is in front (on any of its
// controls, or on the main window's tab strip), and the menu bar's access
// letters open their menus in every view.

#include "ShellFixture.h"

#include "Clock.h"
#include "RegisterModules.h"
#include "SharedState.h"
#include "Startup.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// How the user brings a view to the front, and where the focus then is.
enum class Way { TabClick, FKey, TodayClick, YearClick, ListClick };

// Words for failure messages, read after "by", as in "frmWeek by its F-key". The return after the
// switch gives a value outside the enum an empty text instead of leaving the function without a
// result.
const char* wayName(Way way)
{
    switch (way) {
    case Way::TabClick: return "a click on its tab";
    case Way::FKey: return "its F-key";
    case Way::TodayClick: return "a click on \"오늘\"";
    case Way::YearClick: return "a click in the year box";
    case Way::ListClick: return "a click on its list";
    }
    return "";
}

// One row ties a view's place on the tab strip to its form, its dl::CurView value and a list. The
// tab is counted from one and also gives the F-key, while QTabBar counts from zero: tab 4 is F4
// and index 3.
struct ViewTab {
    int tab;  // 1..10
    const char* form;
    int curView;
    const char* list;  // a list of the view to click, or nullptr
};

// The rows must stay in tab order without gaps, because tests look views up by position: kViews[1]
// is the week view and kViews[c.tab - 1] the view of a case. A null list makes bring() turn down a
// list click, as for frmCont.
const ViewTab kViews[] = {
    {1, "frmHome", dl::kViewHome, "lvNA"},         {2, "frmWeek", dl::kViewWeek, "lvWeek(0)"},
    {3, "frmAction", dl::kViewAction, "lvList"},   {4, "frmProject", dl::kViewProject, "lvPrj"},
    {5, "frmCont", dl::kViewContact, nullptr},     {6, "frmMemo", dl::kViewMemo, "lvList"},
    {7, "frmJournal", dl::kViewJournal, "lvAct"},  {8, "frmInbox", dl::kViewInbox, "lvList"},
    {9, "frmSM", dl::kViewSomeday, "lvList"},      {10, "frmReview", dl::kViewReview, "lvList"},
};

// Records the key presses that reach a control, the modifier keys aside.
class KeySpy : public QObject {
public:
    QList<int> keys;
    // The filter sees an event before the control does and always returns false, so it watches
    // without changing where the key goes.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt first offers a key as a ShortcutOverride, a separate event type. That offer is not
        // counted, only a press really delivered.
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // QTest sends Shift, Control and the like as presses of their own before the main key.
        // Without this test, Shift+F10 would record Shift even when F10 itself was caught earlier.
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
            keys << key;
        return false;
    }
};

class KeysWhereTheFocusIs : public ShellFixture {
protected:
    // The rows go into the data file before dl::Main() runs, so the program starts with them in
    // place. They give the list clicks a first row to hit. A failed ASSERT here keeps the test
    // body from running, so tests may use main and tabs unchecked.
    void SetUp() override
    {
        ShellFixture::SetUp();
        copyTemplate();
        dl::RegisterAllModules();
        const QString today = dl::Today().toString("yyyy-MM-dd");
        execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjStartDate, PrjEndDate, "
                       "PrjColor, PrjPrivateChk, PrjOrder) VALUES (1, '이사', '진행중', 21, '2026-12-01', "
                       "'2026-12-31', -1, 0, 1)");
        // The action is linked to project 1 above and dated today through the bound ?1, so it
        // stays current on whatever day the tests run.
        execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                       "NaDatedChk, NaStartDueDate, NaTimedChk, NaPrivateChk, NaOrder) VALUES "
                       "(1, '견적 받기', 1, 21, 17, 0, 1, ?1, 0, 0, 1)",
                       {today});
        execOnDataFile("INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate, IbPrivateChk) "
                       "VALUES (1, '영수증 정리', 21, '2026-12-01', 0)");
        ASSERT_EQ(dl::Main(), dl::StartResult::Running);
        main = dl::frmMain::Instance();
        ASSERT_TRUE(main);
        // Found by type alone, so this relies on the tab strip being the first QTabBar that the
        // search meets in the main window.
        tabs = main->findChild<QTabBar*>();
        ASSERT_TRUE(tabs);
    }

    // Gives null for a name no child has, and callers use the result directly, so the form names
    // in kViews must match the object names exactly.
    QWidget* view(const char* form) const { return main->findChild<QWidget*>(QString::fromLatin1(form)); }

    // The key as the user types it: to the control that has the focus.
    static void typeToFocus(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Looked up anew for each key, since the key before may have moved the focus. With no
        // focused control the active window gets the key, as it would on a desktop.
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        ASSERT_TRUE(target);
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
        settle();
    }

    // Brings the view to the front the way given; false when that way does
    // not apply to the view.
    bool bring(const ViewTab& v, Way way)
    {
        // Start from another view, so that every way really switches.
        tabs->setCurrentIndex(v.tab == 3 ? 4 : 2);
        // The indexes are counted from zero: 2 is the third tab, so only view 3 needs the other
        // start, index 4. Settling first keeps this switch from mixing with the one under test.
        settle();
        switch (way) {
        case Way::TabClick:
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(v.tab - 1).center());
            settle();
            break;
        case Way::FKey:
            // Only tabs 1 to 9 are reached by their F-key here; F10 has a test of its own.
            if (v.tab > 9)
                return false;
            // Tab 6 gives Key_F1 + 5, which is Key_F6. The key goes to whatever holds the focus in
            // the starting view.
            typeToFocus(Qt::Key_F1 + v.tab - 1);
            break;
        case Way::TodayClick:
        case Way::YearClick: {
            // Looked up before the tab is clicked, so a view without this control is turned down
            // while the starting view is still in front.
            QWidget* control = view(v.form)->findChild<QWidget*>(way == Way::TodayClick ? "vbtnToday" : "vtxtYear");
            if (!control)
                return false;
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(v.tab - 1).center());
            settle();
            // The tab click brings the view forward; this second click then moves the focus into
            // the control.
            clickControl(control);
            break;
        }
        case Way::ListClick: {
            if (!v.list)
                return false;
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(v.tab - 1).center());
            settle();
            QTreeWidget* list = dl::ViewList(v.form, v.list);
            // A list named in kViews but not found counts as a failure. Returning false alone
            // would make a misspelt name look like a way that does not apply.
            EXPECT_TRUE(list) << v.form << "/" << v.list;
            if (!list)
                return false;
            // On the first row, away from its tick box.
            const QTreeWidgetItem* first = list->topLevelItem(0);
            // Item rectangles are in viewport coordinates, so the click goes to the viewport and
            // not to the tree itself. An empty list is clicked near its top, halfway across, which
            // still puts the focus in it.
            const QPoint at = first ? list->visualItemRect(first).center() : QPoint(list->viewport()->width() / 2, 5);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            settle();
            break;
        }
        }
        // These checks do not stop the test: bring() still returns true after a mismatch, and the
        // message names the view and the way.
        EXPECT_EQ(dl::CurView, v.curView) << v.form << " by " << wayName(way);
        EXPECT_EQ(tabs->currentIndex(), v.tab - 1) << v.form << " by " << wayName(way);
        return true;
    }

    // Both are borrowed from the running program, set in SetUp() and never deleted here.
    dl::frmMain* main = nullptr;
    QTabBar* tabs = nullptr;
};

} // namespace

TEST_F(KeysWhereTheFocusIs, F10ShowsTheReviewLaterViewAndGoesNoFurther)
{
    for (const ViewTab& v : kViews) {
        for (Way way : {Way::TabClick, Way::FKey, Way::TodayClick, Way::YearClick, Way::ListClick}) {
            if (!bring(v, way))
                continue;
            SCOPED_TRACE(std::string(v.form) + " by " + wayName(way));
            // Taken before the key is typed, because F10 changes the view and may move the focus
            // with it.
            QWidget* focus = QApplication::focusWidget();
            // Lives for one round only. Qt drops an event filter when the filter object is
            // destroyed, so spies do not pile up on a control visited again.
            KeySpy spy;
            if (focus)
                focus->installEventFilter(&spy);
            // The contact view sends Shift+F10 and the others plain F10, so both forms are covered
            // without doubling the rounds.
            typeToFocus(Qt::Key_F10, v.tab == 5 ? Qt::ShiftModifier : Qt::NoModifier);  // any shift state
            EXPECT_EQ(dl::CurView, dl::kViewReview);
            EXPECT_EQ(tabs->currentIndex(), 9);
            // The key must be taken before it reaches the control. For the review view this is the
            // telling check, since that view is in front already and the two checks above would
            // hold even if F10 did nothing.
            EXPECT_TRUE(spy.keys.isEmpty()) << (focus ? focus->metaObject()->className() : "");
        }
    }
}

// The memo pad brought to the front takes the keyboard in its search box,
// its text selected for the next search, wherever the focus was before.
TEST_F(KeysWhereTheFocusIs, TheMemoPadBroughtToTheFrontHasTheFocusInItsSearchBox)
{
    // Qt reports a focus widget only while one of its windows is active, so the focus checks below
    // need this wait.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    auto* search = view("frmMemo")->findChild<QLineEdit*>("txtSearch");
    ASSERT_TRUE(search);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(5).center());
    settle();
    clickControl(search);
    // Typed to the focus and not straight to the box, so the next check also proves that the click
    // put the focus there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("milk"));
    ASSERT_EQ(search->text(), QStringLiteral("milk"));
    enum class Front { Tab, FKey, MenuEntry };
    for (Front front : {Front::Tab, Front::FKey, Front::MenuEntry}) {
        SCOPED_TRACE(front == Front::Tab ? "its tab" : front == Front::FKey ? "F6" : "the View menu's entry");
        // The user works in the next-action list first.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
        settle();
        QTreeWidget* actions = dl::ViewList("frmAction", "lvList");
        // The row is the action that SetUp() inserted; without one there would be nothing to
        // click.
        ASSERT_TRUE(actions && actions->topLevelItem(0));
        QTest::mouseClick(actions->viewport(), Qt::LeftButton, Qt::NoModifier,
                          actions->visualItemRect(actions->topLevelItem(0)).center());
        settle();
        // Pins the starting point: the focus is outside the memo pad, so finding it in the search
        // box later means that the switch moved it.
        ASSERT_EQ(QApplication::focusWidget(), actions);
        switch (front) {
        case Front::Tab:
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(5).center());
            settle();
            break;
        case Front::FKey: typeToFocus(Qt::Key_F6); break;
        case Front::MenuEntry:
            // Triggers the entry without opening the menu, so no popup takes or gives back the
            // focus on the way.
            main->MenuEntry(QStringLiteral("mnuView_Memo"))->trigger();
            settle();
            break;
        }
        ASSERT_EQ(dl::CurView, dl::kViewMemo);
        EXPECT_EQ(QApplication::focusWidget(), search);
        // Nothing types over the text between rounds, so the same word has to come back wholly
        // selected all three times.
        EXPECT_EQ(search->selectedText(), QStringLiteral("milk"));
    }
}

TEST_F(KeysWhereTheFocusIs, MenuAccessLettersOpenTheirMenusInEveryView)
{
    const std::pair<Qt::Key, const char*> menus[] = {
        {Qt::Key_F, "mnuFile"}, {Qt::Key_E, "mnuEdit"}, {Qt::Key_V, "mnuView"},
        {Qt::Key_T, "mnuTool"}, {Qt::Key_H, "mnuHelp"},
    };
    for (const ViewTab& v : kViews) {
        for (Way way : {Way::TabClick, Way::FKey, Way::ListClick}) {
            for (const auto& [key, menu] : menus) {
                // Alt+V is the project view's own key (edit the project).
                if (v.tab == 4 && key == Qt::Key_V)
                    continue;
                // A way that does not apply to a view fails for every letter alike, so the letters
                // are left at once. The view is brought up again for each letter because opening a
                // menu can move the focus.
                if (!bring(v, way))
                    break;
                SCOPED_TRACE(std::string(v.form) + " by " + wayName(way) + ": " + menu);
                typeToFocus(key, Qt::AltModifier);
                const QWidget* popup = QApplication::activePopupWidget();
                // "no menu" stands for a missing popup, so a failure reads clearly and no null
                // pointer is followed.
                EXPECT_EQ(popup ? popup->objectName().toStdString() : "no menu", menu);
                // Closing one popup can leave another beneath it, so this goes on until none is
                // left. An open menu would take the next round's keys.
                while (QWidget* open = QApplication::activePopupWidget())
                    open->close();
                settle();
            }
        }
    }
}

TEST_F(KeysWhereTheFocusIs, WeekArrowsMoveTheWeekAsSoonAsTheWeekViewIsInFront)
{
    const ViewTab& week = kViews[1];
    // Reads the tag of the first day list again on each call, so it follows the week shown at that
    // moment.
    auto sunday = [] { return dl::ViewList("frmWeek", "lvWeek(0)")->property("Tag").toString(); };
    for (Way way : {Way::TabClick, Way::FKey, Way::TodayClick, Way::YearClick, Way::ListClick}) {
        // The week view must accept all five ways, so a refusal fails the test here where other
        // tests skip it.
        ASSERT_TRUE(bring(week, way));
        SCOPED_TRACE(wayName(way));
        const QDate shown = QDate::fromString(sunday(), "yyyy-MM-dd");
        ASSERT_TRUE(shown.isValid()) << sunday().toStdString();
        typeToFocus(Qt::Key_Right, Qt::AltModifier);
        // From 2026-12-06, Right gives 12-13, Left twice gives 11-29 and Up returns to 12-06;
        // Right and Down then go to 12-13 and back. So Up steps forward like Right, Down steps
        // back like Left, and each round ends on the week it began with.
        EXPECT_EQ(sunday(), shown.addDays(7).toString("yyyy-MM-dd"));
        typeToFocus(Qt::Key_Left, Qt::AltModifier);
        typeToFocus(Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(sunday(), shown.addDays(-7).toString("yyyy-MM-dd"));
        typeToFocus(Qt::Key_Up, Qt::AltModifier);
        EXPECT_EQ(sunday(), shown.toString("yyyy-MM-dd"));
        typeToFocus(Qt::Key_Right, Qt::AltModifier);
        typeToFocus(Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(sunday(), shown.toString("yyyy-MM-dd"));
        EXPECT_EQ(dl::CurView, dl::kViewWeek);
    }
}

TEST_F(KeysWhereTheFocusIs, AViewsAltLettersPressItsButtonsWhereverTheFocusIs)
{
    struct Case {
        int tab;
        Qt::Key key;
        const char* window;  // the editing window the button opens
    } cases[] = {
        {3, Qt::Key_A, "frmActionPop"}, {4, Qt::Key_P, "frmProjectPop"}, {4, Qt::Key_V, "frmProjectPop"},
        {4, Qt::Key_A, "frmActionPop"}, {5, Qt::Key_A, "frmContPop"},    {6, Qt::Key_A, "frmMemoPop"},
        {8, Qt::Key_A, "frmInboxPop"},  {9, Qt::Key_A, "frmSMPop"},      {10, Qt::Key_A, "frmReviewPop"},
    };
    for (const Case& c : cases) {
        for (Way way : {Way::TabClick, Way::FKey, Way::ListClick}) {
            if (!bring(kViews[c.tab - 1], way))
                continue;
            SCOPED_TRACE(std::string(kViews[c.tab - 1].form) + " by " + wayName(way) + ": Alt+" +
                         QKeySequence(c.key).toString().toStdString());
            // Empties the record so that it holds only what this key opens. The comparison with a
            // list of one name then fails for no window, a wrong one or a second one.
            dl::Windows::ResetModalRecord();
            typeToFocus(c.key, Qt::AltModifier);
            EXPECT_EQ(dl::Windows::ModalHistory(), QStringList{c.window});
            // The view's letter must win over the menu bar: Alt+V in the project view presses a
            // button and may not open the View menu as well.
            EXPECT_FALSE(QApplication::activePopupWidget());
            while (QWidget* open = QApplication::activePopupWidget())
                open->close();
            settle();
        }
    }
}

namespace {

// A text box of a window by its object name or the name a screen reader reads.
QWidget* textBox(QWidget* window, const QString& name)
{
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && (w->objectName() == name || w->accessibleName() == name) &&
            (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
             w->inherits("vel::VelTextBox")))
            return w;
    return nullptr;
}

QString textOf(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    // Reached for a box that is none of the Qt types above, whose text is read through its "Text"
    // property. A control without that property would read as empty.
    return box->property("Text").toString();
}

long long countRows(const QString& sql, const QString& value)
{
    auto rs = dl::DB().OpenRecordset(sql, {value});
    // A count query yields a row even when nothing matches, so 0 means no match and -1 means that
    // the query gave no row at all.
    return rs.Eof() ? -1 : rs.Field(0).toLongLong();
}

} // namespace

// A letter pressed with Alt that nothing claims types nothing, in the
// editing windows' boxes, the search box and the journal's text alike; the
// windows' own Alt keys still act.
TEST_F(KeysWhereTheFocusIs, AnAltLetterNobodyTakesTypesNothing)
{
    struct Case {
        const char* entry;  // the menu entry that opens the window; nullptr: the journal view (F7)
        const char* box;
        const char* letters;
        const char* saved;  // the row Alt+S writes with the typed text, or nullptr
    } cases[] = {
        {"mnuEdit_New_Prj", "프로젝트", "fevthpb", "SELECT COUNT(*) FROM TProjectTable WHERE PrjTitle = ?1"},
        {"mnuEdit_New_Action", "항목명", "fvevb", "SELECT COUNT(*) FROM TNextActionTable WHERE NaTitle = ?1"},
        {"mnuEdit_New_Info", "항목명", "fvethb", "SELECT COUNT(*) FROM TCalInfoTable WHERE CiTitle = ?1"},
        {"mnuTool_Find", "txtSearch", "fevth", nullptr},
        {nullptr, "txtDJ", "zqascd", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry ? c.entry : "frmJournal") + " / " + c.box);
        const QString typed = QStringLiteral("plan");
        // An ASSERT in here leaves only this lambda, so the code after the call still runs. It
        // captures by reference and must be used within the same round of the loop.
        auto tryLetters = [&](QWidget* window) {
            QWidget* box = textBox(window, QString::fromUtf8(c.box));
            ASSERT_TRUE(box);
            clickControl(box);
            QWidget* focus = QApplication::focusWidget();
            // A composite box may hand the focus to a control inside it, so a descendant counts
            // too.
            ASSERT_TRUE(focus && (focus == box || box->isAncestorOf(focus)));
            QTest::keyClicks(QApplication::focusWidget(), typed);
            // The whole text selected, as after a click into a filled title.
            typeToFocus(Qt::Key_Home);
            typeToFocus(Qt::Key_End, Qt::ShiftModifier);
            // Read with the text selected, when a stray letter does the most harm: Alt+F typing an
            // "f" over "plan" would leave just "f".
            const QString before = textOf(box);
            ASSERT_TRUE(before.contains(typed)) << before.toStdString();
            for (const char* l = c.letters; *l; ++l) {
                // The letters must be lower case: 'f' - 'a' is 5, and Key_A + 5 is Key_F.
                typeToFocus(Qt::Key_A + (*l - 'a'), Qt::AltModifier);
                while (QWidget* open = QApplication::activePopupWidget())
                    open->close();
                settle();
            }
            EXPECT_EQ(textOf(box), before);
            if (QString::fromLatin1(c.entry ? c.entry : "") == "mnuEdit_New_Action") {
                typeToFocus(Qt::Key_3, Qt::AltModifier);  // the context buttons' keys still act
                QComboBox* context = nullptr;
                // This inner box hides the text box of the same name outside the loop. The combo
                // box is found by its accessible name, and the last match is kept.
                for (QComboBox* box : window->findChildren<QComboBox*>())
                    if (box->accessibleName() == QStringLiteral("@실행환경"))
                        context = box;
                ASSERT_TRUE(context);
                EXPECT_EQ(context->currentText(), QStringLiteral("@전화"));
            }
            // Alt+S saves where a row is expected, and Escape leaves the search window. The
            // journal is a view and not a window, so it gets neither and stays in front for the
            // check that follows.
            if (c.saved)
                typeToFocus(Qt::Key_S, Qt::AltModifier);
            else if (c.entry)
                typeToFocus(Qt::Key_Escape);
        };
        if (c.entry) {
            // Registered before the menu entry is triggered, so that the handler is waiting when
            // the window opens.
            dl::Windows::OnNextModal([&](QDialog* dlg) {
                ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
                tryLetters(dlg);
            });
            main->MenuEntry(QString::fromLatin1(c.entry))->trigger();
            settle();
            EXPECT_EQ(dl::Windows::UnansweredModals(), 0);
            dl::Windows::ResetModalRecord();
        } else {
            main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(main));
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(6).center());
            settle();
            tryLetters(view("frmJournal"));
            typeToFocus(Qt::Key_B, Qt::AltModifier);  // the journal's own Alt key still acts
            // Alt+B is left out of the journal's letters because it does change the text: it puts
            // in a bullet.
            EXPECT_TRUE(textOf(textBox(view("frmJournal"), QStringLiteral("txtDJ"))).contains(QStringLiteral("● ")));
        }
        if (c.saved) {
            // Each saving case writes to a different table, and the rows from SetUp() bear other
            // titles, so exactly one row can match.
            EXPECT_EQ(countRows(QString::fromLatin1(c.saved), typed), 1);
        }
    }
}

// Tab leaves the memo of every editing window for the next control; neither
// Tab nor Ctrl+Tab types into it.
TEST_F(KeysWhereTheFocusIs, TabLeavesTheMemoOfEveryEditingWindow)
{
    const char* const entries[] = {"mnuEdit_New_Action", "mnuEdit_New_Prj",   "mnuEdit_New_Info",
                                   "mnuEdit_New_InBox",  "mnuEdit_New_SM",    "mnuEdit_New_Review",
                                   "mnuEdit_New_Memo",   "mnuEdit_New_Cont"};
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        dl::Windows::OnNextModal([&](QDialog* dlg) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
            QWidget* memo = textBox(dlg, QStringLiteral("메모"));
            ASSERT_TRUE(memo);
            clickControl(memo);
            // Stricter than the test above: the memo itself must hold the focus, not a control
            // inside it.
            ASSERT_EQ(QApplication::focusWidget(), memo);
            // Ctrl+Tab goes first, while the focus is known to be in the memo; plain Tab is
            // expected to take it away.
            typeToFocus(Qt::Key_Tab, Qt::ControlModifier);
            // The memo starts empty in a new record, so any text found would have come from the
            // key. A null QString equals an empty one.
            EXPECT_EQ(textOf(memo), QString()) << "after Ctrl+Tab";
            typeToFocus(Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), memo);
            EXPECT_EQ(textOf(memo), QString()) << "after Tab";
        });
        main->MenuEntry(QString::fromLatin1(entry))->trigger();
        settle();
    }
}
