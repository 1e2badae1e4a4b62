/*
 * Checks the rules behind the lists' commands: which menu entries are enabled, which overdue
 * actions a move to today takes, and when a row may change places with its neighbour. The rules
 * are handed a tree list, so each test fills one, selects a row where the rule depends on it, and
 * compares the answer with a table of cases. Only the answers are checked here; no test carries
 * out a move.
 */
#include "ViewsFixture.h"

#include "ListMenus.h"
#include "ListRows.h"
#include "OrderMoves.h"

#include <QTreeWidget>

using namespace dl;
using namespace dl::projects;

namespace {

// The number becomes the row's key. An empty date makes an undated action, and 0 in cont or prj
// stands for no linked contact or project.
struct Row {
    qint32 no;
    QString date;
    bool ticked = false;
    qint32 cont = 0;
    qint32 prj = 0;
};

// Rows laid out as the next-action list lays them out.
void fill(QTreeWidget& list, const std::vector<Row>& rows)
{
    // Lets one list serve all cases in turn, with no row or selection left over from the case
    // before.
    list.clear();
    list.setColumnCount(9);
    for (const Row& r : rows) {
        auto* item = new QTreeWidgetItem(&list);
        SetRowKey(item, QString("ID%1").arg(r.no));
        const QDate d = QDate::fromString(r.date, "yyyy-MM-dd");
        item->setText(1, d.isValid() ? d.toString("yy-MM-dd") : QString());
        // The short text drops the century, so the whole date is kept beside it; CanMoveRow needs
        // it to tell 1924 from 2024.
        SetRowData(item, 1, r.date);
        item->setText(3, QString::number(r.cont));
        item->setText(5, QString::number(r.prj));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, r.ticked ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace

class ListRulesTest : public ViewsFixture {};

TEST_F(ListRulesTest, ActionMenuEntriesFollowTheSelectedAndFirstRow)
{
    // The selected row decides most entries: a project number of 0 offers toPrj and any other
    // moveToPrj, a contact number offers cont, and a date other than today, or none, offers
    // moveToday. allMoveToday hangs on the first row alone, which must be open and dated before
    // today. So with {1, undated} above {2, three days ago} it stays off, although the second row
    // is overdue.
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int selected;  // -1: none
        ActionMenuState expected;
    } cases[] = {
        {"empty list", {}, -1, {}},
        {"plain past row", {{1, day(-1)}}, 0,
         {.edit = true, .del = true, .toPrj = true, .moveToday = true, .allMoveToday = true}},
        {"with project and contact, dated today", {{1, day(0), false, 5, 7}}, 0,
         {.edit = true, .del = true, .cont = true, .moveToPrj = true}},
        {"undated selected, first row ticked and past", {{1, day(-2), true}, {2, ""}}, 1,
         {.edit = true, .del = true, .toPrj = true, .moveToday = true}},
        {"first row undated", {{1, ""}, {2, day(-3)}}, 1,
         {.edit = true, .del = true, .toPrj = true, .moveToday = true}},
        {"tomorrow selected", {{1, day(-1)}, {2, day(1), false, 0, 3}}, 1,
         {.edit = true, .del = true, .moveToPrj = true, .moveToday = true, .allMoveToday = true}},
    };
    QTreeWidget list;
    for (const Case& c : cases) {
        fill(list, c.rows);
        if (c.selected >= 0)
            SetCurrentRowQuietly(&list, list.topLevelItem(c.selected));
        const ActionMenuState s = ActionMenuRules(&list, today());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.edit, c.expected.edit);
        EXPECT_EQ(s.del, c.expected.del);
        EXPECT_EQ(s.toPrj, c.expected.toPrj);
        EXPECT_EQ(s.cont, c.expected.cont);
        EXPECT_EQ(s.moveToPrj, c.expected.moveToPrj);
        EXPECT_EQ(s.moveToday, c.expected.moveToday);
        EXPECT_EQ(s.allMoveToday, c.expected.allMoveToday);
    }
}

TEST_F(ListRulesTest, TheWalkMovesTheLeadingOpenPastRows)
{
    // In "mixed rows" the walk takes 1, steps over 2 because it is ticked, takes 3 and takes
    // nothing from today's row on. An undated or later row ends it, so an overdue row below one is
    // left out, as row 3 is in the fourth case.
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<qint32> moved;
    } cases[] = {
        {"mixed rows",
         {{1, day(-2)}, {2, day(-1), true}, {3, day(-1)}, {4, day(0)}, {5, day(1)}, {6, ""}},
         {1, 3}},
        {"undated first ends the walk", {{1, ""}, {2, day(-1)}}, {}},
        {"all ticked", {{1, day(-3), true}, {2, day(-2), true}}, {}},
        {"past after a later row is not reached", {{1, day(-1)}, {2, day(2)}, {3, day(-5)}}, {1}},
        {"empty", {}, {}},
    };
    QTreeWidget list;
    for (const Case& c : cases) {
        fill(list, c.rows);
        EXPECT_EQ(PastOpenRowsToMove(&list, today()), c.moved) << c.name;
    }
}

TEST_F(ListRulesTest, ActionsChangePlacesOnlyWithASameDateNeighbour)
{
    // Index 0 asks about moving up and 1 about moving down. The list holds two rows of today and
    // then two undated ones, so the only date boundary lies between positions 1 and 2. Two empty
    // dates count as the same date.
    struct Case {
        const char* name;
        int selected;
        int index;
        MoveKind kind;
        bool allowed;
    } cases[] = {
        {"up past the top", 0, 0, MoveKind::ActionList, false},
        {"down within one date", 0, 1, MoveKind::ActionList, true},
        {"down into another date", 1, 1, MoveKind::ProjectActions, false},
        {"projects ignore dates", 1, 1, MoveKind::Projects, true},
        {"down past the bottom", 3, 1, MoveKind::Projects, false},
        {"undated pair", 2, 1, MoveKind::ActionList, true},
        {"up from undated to dated", 2, 0, MoveKind::ActionList, false},
    };
    QTreeWidget list;
    fill(list, {{1, day(0)}, {2, day(0)}, {3, ""}, {4, ""}});
    for (const Case& c : cases) {
        SetCurrentRowQuietly(&list, list.topLevelItem(c.selected));
        EXPECT_EQ(CanMoveRow(&list, c.index, c.kind), c.allowed) << c.name;
    }
    // A century apart shows the same short text; the full dates differ.
    fill(list, {{1, "2024-05-15"}, {2, "1924-05-15"}});
    SetCurrentRowQuietly(&list, list.topLevelItem(0));
    EXPECT_FALSE(CanMoveRow(&list, 1, MoveKind::ActionList));
    // With no current row there is nothing to move, even for the kind that ignores dates.
    QTreeWidget empty;
    EXPECT_FALSE(CanMoveRow(&empty, 0, MoveKind::Projects));
}
