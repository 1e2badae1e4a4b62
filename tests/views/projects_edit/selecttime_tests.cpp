/*
 * Exercises the time window: an hour list, a minute list and an option that says whether picks go
 * to the start or the end time. A test opens it with two times and a target name, picks rows with
 * real mouse clicks and reads the time boxes back. Moving the start carries the end along, while
 * moving the end leaves the start alone. OK or Enter hands both times to the receiver registered
 * under the target name; Cancel and Esc hand over nothing.
 */
#include "EditFixture.h"

#include "ListRows.h"
#include "Preferences.h"
#include "ProjectsEdit.h"
#include "frmActionPop.h"
#include "frmSelectTime.h"

#include <QAccessible>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

using namespace dl;

class SelectTimeTest : public EditFixture {
protected:
    // The times and the target go in before show(), which is when the window fills its lists and
    // selects the rows of the start time.
    std::unique_ptr<frmSelectTime> open(const QString& from, const QString& to, const QString& nowIng = "ACT")
    {
        auto w = std::make_unique<frmSelectTime>();
        w->NOW_ING = nowIng;
        w->mTimeFrom = from;
        w->mTimeTo = to;
        w->show();
        return w;
    }
    static QString rows(const QTreeWidget* lv, bool keys)
    {
        QStringList out;
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            out << (keys ? RowKey(lv->topLevelItem(i)) : lv->topLevelItem(i)->text(0));
        return out.join(' ');
    }
    // Anything but exactly one selected row comes back as a text with the count, so a comparison
    // fails with a readable reason.
    static QString selected(const QTreeWidget* lv)
    {
        const auto sel = lv->selectedItems();
        return sel.size() == 1 ? sel.first()->text(0) : QStringLiteral("<%1 selected>").arg(sel.size());
    }
    static void pick(QTreeWidget* lv, int row)
    {
        QTreeWidgetItem* item = lv->topLevelItem(row);
        // A row outside the visible part has no point that can be clicked, so it is scrolled into
        // view before its rectangle is taken.
        lv->scrollToItem(item);
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(item).center());
    }
    static QString times(const frmSelectTime& w)
    {
        // Uses a fixed 24-hour format, so results don't depend on the form in which the boxes show
        // their times.
        return w.dtpTimeFrom->time().toString("HH:mm") + "-" + w.dtpTimeTo->time().toString("HH:mm");
    }
};

TEST_F(SelectTimeTest, HourListInBothTimeForms)
{
    struct Case {
        bool h24;
        const char* texts;
        const char* keys;
        const char* format;
    };
    // The keys differ between the forms: the hour of 9 is H9 in one and H09 in the other, but
    // midnight is H0 in both, even where the row reads 24. Code that reads a key has to accept
    // both widths.
    const Case cases[] = {
        {false, "12AM 01 02 03 04 05 06 07 08 09 10 11 12PM 01 02 03 04 05 06 07 08 09 10 11",
         "H0 H1 H2 H3 H4 H5 H6 H7 H8 H9 H10 H11 H12 H13 H14 H15 H16 H17 H18 H19 H20 H21 H22 H23", "AP hh:mm"},
        {true, "24 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23",
         "H0 H01 H02 H03 H04 H05 H06 H07 H08 H09 H10 H11 H12 H13 H14 H15 H16 H17 H18 H19 H20 H21 H22 H23", "HH:mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h24 ? "24-hour" : "12-hour");
        Pref.Time24 = c.h24;
        auto w = open("09:30", "10:30");
        EXPECT_EQ(rows(w->lvHour, false), c.texts);
        EXPECT_EQ(rows(w->lvHour, true), c.keys);
        EXPECT_EQ(rows(w->lvMin, false), "00 05 10 15 20 25 30 35 40 45 50 55");
        EXPECT_EQ(rows(w->lvMin, true), "M00 M05 M10 M15 M20 M25 M30 M35 M40 M45 M50 M55");
        EXPECT_EQ(w->dtpTimeFrom->displayFormat(), c.format);
        EXPECT_EQ(w->dtpTimeTo->displayFormat(), c.format);
        EXPECT_EQ(w->windowTitle(), "시간 선택");
        // Midnight's row gives hour 00; the hour of 9 keeps its own digits.
        pick(w->lvMin, 1);
        pick(w->lvHour, 0);
        // From 09:30, minute row 1 gives 09:05 and the first hour row then gives 00:05; a pick
        // replaces one part of the time and keeps the other.
        EXPECT_EQ(w->dtpTimeFrom->time(), QTime(0, 5));
        pick(w->lvHour, 9);
        EXPECT_EQ(w->dtpTimeFrom->time(), QTime(9, 5));
    }
}

TEST_F(SelectTimeTest, OpeningSelectsTheRowsOfTheStartTime)
{
    auto w = open("09:30", "10:30");
    EXPECT_EQ(selected(w->lvHour), "09");
    EXPECT_EQ(selected(w->lvMin), "30");
    EXPECT_EQ(times(*w), "09:30-10:30");
    EXPECT_TRUE(w->Option1->isChecked());

    // A minute off the five-minute steps leaves the minute list where it was.
    auto odd = open("09:32", "10:00");
    EXPECT_EQ(selected(odd->lvHour), "09");
    EXPECT_EQ(selected(odd->lvMin), "00");
    // The time is not rounded to a listed minute: 09:32 stays, although no row matches it.
    EXPECT_EQ(times(*odd), "09:32-10:00");
}

TEST_F(SelectTimeTest, SwitchingTheOptionReselectsWithoutChangingTimes)
{
    auto w = open("09:30", "16:45");
    w->Option2->click();
    EXPECT_EQ(selected(w->lvHour), "04");  // 16 in the 12-hour form
    EXPECT_EQ(selected(w->lvMin), "45");
    w->Option1->click();
    EXPECT_EQ(selected(w->lvHour), "09");
    // Selecting rows to follow the option must not count as a pick, or the switch would write list
    // values back into a time.
    EXPECT_EQ(times(*w), "09:30-16:45");
}

// A screen reader switches the option through its toggle action, which
// changes the state without a click: the lists follow all the same.
TEST_F(SelectTimeTest, AnOptionToggledByAssistiveTechnologyReselectsTheLists)
{
    auto w = open("09:30", "16:45");
    QAccessibleInterface* end = QAccessible::queryAccessibleInterface(w->Option2);
    ASSERT_NE(end, nullptr);
    // Qt may offer no action interface for a widget, so the test stops here before using a null
    // pointer.
    ASSERT_NE(end->actionInterface(), nullptr);
    end->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(selected(w->lvHour), "04");
    EXPECT_EQ(selected(w->lvMin), "45");
    EXPECT_EQ(times(*w), "09:30-16:45");
}

TEST_F(SelectTimeTest, PickingTheStartKeepsTheSpanAndTheEndAcceptsAnything)
{
    auto w = open("09:30", "10:30");
    pick(w->lvMin, 1);   // 05
    pick(w->lvHour, 14); // 14 (02 in the afternoon)
    // The hour's span is kept through both picks: 09:30-10:30 becomes 09:05-10:05 and then
    // 14:05-15:05.
    EXPECT_EQ(times(*w), "14:05-15:05");

    w->Option2->click();
    pick(w->lvHour, 8);
    EXPECT_EQ(times(*w), "14:05-08:05");  // an end before the start is accepted

    // A span running past midnight leaves the end at the start's time.
    auto late = open("09:00", "12:00");
    pick(late->lvHour, 23);
    // The span is three hours, and 23:00 plus three would be past midnight, so the end is set to
    // 23:00 and does not wrap to 02:00.
    EXPECT_EQ(times(*late), "23:00-23:00");
}

TEST_F(SelectTimeTest, OkHandsBothTimesToTheCallerEvenAfterNoTime)
{
    // The next-action window receives what is sent under "ACT", so it has to exist before OK is
    // pressed.
    auto action = std::make_unique<frmActionPop>();
    ASSERT_TRUE(action->Load());
    auto w = open("09:30", "10:30", "ACT");
    QTest::mouseClick(w->vbtnNoTime->control(), Qt::LeftButton);
    EXPECT_FALSE(w->dtpTimeFrom->isEnabled());
    EXPECT_FALSE(w->dtpTimeTo->isEnabled());
    click(w->vBtnOk);
    EXPECT_FALSE(w->isVisible());
    // The no-time button only disables the boxes; their values remain and are still handed over.
    EXPECT_EQ(action->dtpTimeFrom->time(), QTime(9, 30));
    EXPECT_EQ(action->dtpTimeTo->time(), QTime(10, 30));

    // A pick enables the pickers again.
    auto again = open("09:30", "10:30", "ACT");
    click(again->vbtnNoTime);
    pick(again->lvHour, 3);
    EXPECT_TRUE(again->dtpTimeFrom->isEnabled());
}

TEST_F(SelectTimeTest, CancelAndEscHandNothingOverAndInfoGoesToItsOwnTarget)
{
    QObject owner;
    QStringList got;
    SelectTime::RegisterTarget(&owner, "INFO", [&](const QTime& f, const QTime& t) {
        got << f.toString("HH:mm") + "-" + t.toString("HH:mm");
    });
    auto action = std::make_unique<frmActionPop>();
    ASSERT_TRUE(action->Load());
    for (int way = 0; way < 2; ++way) {
        auto w = open("07:00", "07:30", "INFO");
        // Changes the time to 11:00-11:30 first, so a window that handed over its times on closing
        // would be caught.
        pick(w->lvHour, 11);
        if (way == 0)
            click(w->vBtnCancel);
        else
            QTest::keyClick(w->lvHour, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_TRUE(got.isEmpty());
    EXPECT_EQ(action->dtpTimeFrom->time(), QTime(9, 0));

    auto w = open("07:00", "07:30", "INFO");
    // Enter pressed in a list works like OK, with no pick needed beforehand.
    QTest::keyClick(w->lvMin, Qt::Key_Enter);
    EXPECT_EQ(got, QStringList{"07:00-07:30"});
    EXPECT_EQ(action->dtpTimeFrom->time(), QTime(9, 0));  // not the next-action window's
}
