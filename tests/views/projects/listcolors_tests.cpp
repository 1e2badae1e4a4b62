/*
 * Builds small tree lists by hand, runs the colouring functions over them and reads the colours
 * back from the rows as numbers. A row carries what the functions go by: its key, whose letters
 * give the kind, its date as short text and usually also as full data, and its tick. The expected
 * colours come from the shared Pref, and a test that needs them distinct sets them before it
 * colours. The helpers for row dates, status colours, project tags and stripes are checked beside
 * them, by input and result.
 */
#include "ViewsFixture.h"

#include "Clock.h"
#include "ListColors.h"
#include "ListRows.h"
#include "Preferences.h"
#include "WinColor.h"

#include <QTreeWidget>

using namespace dl;

namespace {

// Appends one row. "2024-05-16" goes into column 1 as "24-05-16" and, unless keepFullDate is
// false, is also kept whole in the row's data. A date that does not parse, such as "", leaves the
// column blank. Columns 2 and 3 get filler text, so a test can see how far to the right a
// colouring reaches.
QTreeWidgetItem* addRow(QTreeWidget& list, const QString& key, const QString& fullDate, bool ticked,
                        bool keepFullDate = true)
{
    auto* row = new QTreeWidgetItem(&list);
    SetRowKey(row, key);
    row->setText(0, "title");
    const QDate d = QDate::fromString(fullDate, "yyyy-MM-dd");
    row->setText(1, d.isValid() ? d.toString("yy-MM-dd") : QString());
    if (keepFullDate)
        SetRowData(row, 1, fullDate);
    row->setText(2, "x");
    row->setText(3, "y");
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    return row;
}

// A column that was never coloured has Qt's default brush, which is black. The EXPECT_NE checks on
// such columns therefore need expected colours other than black.
WinColorNo colorOf(const QTreeWidgetItem* row, int column)
{
    return WinFromColor(row->foreground(column).color());
}

} // namespace

class ListColorsTest : public ViewsFixture {};

TEST_F(ListColorsTest, ActionRowsTakeTheColourOfTheirDateKindAndTick)
{
    // Seven different values, so that a row coloured by the wrong rule cannot match by chance.
    Pref.ActClrToday = RGBColor(1, 0, 0);
    Pref.ActClrPast = RGBColor(2, 0, 0);
    Pref.ActClrFur = RGBColor(3, 0, 0);
    Pref.ActClrNoTime = RGBColor(4, 0, 0);
    Pref.ActClrDone = RGBColor(5, 0, 0);
    Pref.SDayClr = RGBColor(6, 0, 0);
    Pref.CInfoClr = RGBColor(7, 0, 0);
    // The tick counts only for a dated action: ID4, past and ticked, takes the done colour, while
    // ID5, ticked without a date, keeps the undated one. The NC and CI rows take the colour of
    // their kind, here despite a past date and a tick, and column 1 stays out of it.
    struct Case {
        const char* key;
        QString date;
        bool ticked;
        WinColorNo expected;
        bool subItemsColoured;
    } cases[] = {
        {"ID1", day(-1), false, Pref.ActClrPast, true},   {"ID2", day(0), false, Pref.ActClrToday, true},
        {"ID3", day(1), false, Pref.ActClrFur, true},     {"ID4", day(-1), true, Pref.ActClrDone, true},
        {"ID5", "", true, Pref.ActClrNoTime, true},       {"ID6", "", false, Pref.ActClrNoTime, true},
        {"NC37", day(-5), false, Pref.SDayClr, false},    {"CI27", day(3), true, Pref.CInfoClr, false},
        {"ID7", day(-400), false, Pref.ActClrPast, true},
    };
    QTreeWidget list;
    list.setColumnCount(4);
    for (const Case& c : cases)
        addRow(list, c.key, c.date, c.ticked);
    ColorActionList(&list);
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list.topLevelItem(i);
        // The list is not sorted, so row i is still the one added for case i.
        const Case& c = cases[i];
        SCOPED_TRACE(c.key);
        EXPECT_EQ(colorOf(row, 0), c.expected);
        if (c.subItemsColoured) {
            EXPECT_EQ(colorOf(row, 1), c.expected);
            EXPECT_EQ(colorOf(row, 2), c.expected);
        } else {
            EXPECT_NE(colorOf(row, 1), c.expected);
        }
        EXPECT_NE(colorOf(row, 3), c.expected);  // sub-items from 3 on keep their colour
    }
}

// Before nine in the morning in Seoul the date in UTC is still yesterday's:
// an action of the user's today takes the colour of today, not of later.
TEST_F(ListColorsTest, TodayIsTheUsersLocalDateEarlyInTheMorningToo)
{
    Pref.ActClrToday = RGBColor(1, 0, 0);
    Pref.ActClrFur = RGBColor(3, 0, 0);
    // At UTC+9, 08:30 is 23:30 of the day before in UTC. Judged by the UTC date, day(0) would look
    // like tomorrow and the row would get ActClrFur.
    dl::SetClockForTests(QDateTime(today(), QTime(8, 30)));
    QTreeWidget list;
    list.setColumnCount(3);
    QTreeWidgetItem* row = addRow(list, "ID1", day(0), false);
    ColorActionList(&list);
    EXPECT_EQ(colorOf(row, 0), Pref.ActClrToday);
    ColorWeekList(&list);
    EXPECT_EQ(colorOf(row, 0), Pref.ActClrToday);
}

TEST_F(ListColorsTest, WeekListsLeaveSubItemTwoAndDoneRowsColourOnlyFlaggedActions)
{
    QTreeWidget list;
    list.setColumnCount(4);
    QTreeWidgetItem* a = addRow(list, "ID1", day(-1), false);
    ColorWeekList(&list);
    EXPECT_EQ(colorOf(a, 1), Pref.ActClrPast);
    // The week colouring stops at column 1, where ColorActionList goes on to column 2.
    EXPECT_NE(colorOf(a, 2), Pref.ActClrPast);

    QTreeWidget done;
    done.setColumnCount(3);
    QTreeWidgetItem* id = addRow(done, "ID2", day(0), false);
    // A "1" in column 2 is the flag ColorDoneRows goes by. Both rows carry it and the same date,
    // so the key alone explains why the ID row is coloured and the CI row is not.
    id->setText(2, "1");
    QTreeWidgetItem* ci = addRow(done, "CI2", day(0), false);
    ci->setText(2, "1");
    ColorDoneRows(&done);
    EXPECT_EQ(colorOf(id, 0), Pref.ActClrDone);
    EXPECT_EQ(colorOf(id, 1), Pref.ActClrDone);
    EXPECT_NE(colorOf(ci, 0), Pref.ActClrDone);
}

TEST_F(ListColorsTest, RowDateUsesTheKeptFullDateBeforeTheShortText)
{
    QTreeWidget list;
    list.setColumnCount(2);
    // A date a century away shows the same "yy-mm-dd" text; the kept date decides.
    QTreeWidgetItem* old = addRow(list, "ID1", "1924-05-16", false);
    // 1924-05-16 and 2024-05-16 both read "24-05-16" in column 1, so the short text alone could
    // not give this answer.
    EXPECT_EQ(RowDateText(old), "1924-05-16");
    // Without kept data the short text is read in the century nearest today.
    QTreeWidgetItem* shortOnly = addRow(list, "ID2", day(1), false, false);
    EXPECT_EQ(RowDateText(shortOnly), day(1));
    QTreeWidgetItem* undated = addRow(list, "ID3", "", false);
    EXPECT_TRUE(RowDateText(undated).isEmpty());
}

TEST_F(ListColorsTest, StatusColoursAndProjectTags)
{
    EXPECT_EQ(GetPrjStatusColor("진행중"), Pref.PrjClrIng);
    EXPECT_EQ(GetPrjStatusColor("대기중"), Pref.PrjClrWait);
    EXPECT_EQ(GetPrjStatusColor("보류중"), Pref.PrjClrII);
    EXPECT_EQ(GetPrjStatusColor("완료"), Pref.PrjClrFinish);
    // The status has to match exactly: one leading blank makes it unknown, and an unknown status
    // gives 0.
    EXPECT_EQ(GetPrjStatusColor(" 완료"), 0);
    // -1 says that the project has no colour of its own, so its status decides; a number such as
    // 255 wins over the status.
    EXPECT_EQ(ProjectShownColor(-1, "보류중"), Pref.PrjClrII);
    EXPECT_EQ(ProjectShownColor(255, "보류중"), 255);

    // A long title is cut after 2 * n characters: 8 keeps 16 of the 18 syllables, 15 keeps 30 of
    // the 40 x's, and 0 keeps none. Blanks left at the cut go before the dots are added, so "ab
    // cd  " with 2 is cut to "ab  " and shown as "ab..".
    struct Case {
        QString title;
        int n;
        QString tag;
    } cases[] = {
        {"A프로젝트", 8, "[A프로젝트] "},
        {"가나다라마바사아자차카타파하가나다라", 8, "[가나다라마바사아자차카타파하가나..] "},
        {"0123456789", 15, "[0123456789] "},
        {QString(40, 'x'), 15, "[" + QString(30, 'x') + "..] "},
        {"abc", 0, "[..] "},
        {"", 0, "[] "},
        {"ab  cd  ", 2, "[ab..] "},
        {" 이사 ", 8, "[이사] "},  // blanks around a title that fits shorten nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakePrjTag(c.title, c.n), c.tag) << c.title.toStdString();
    // The brackets are read from Pref at the call, so a changed preference shows in the next tag.
    Pref.Sep1 = "<";
    Pref.Sep2 = ">";
    EXPECT_EQ(MakePrjTag("t", 3), "<t> ");
}

TEST_F(ListColorsTest, StripeLinesEveryTwoRowsAndNoneOnAnEmptyList)
{
    QTreeWidget list;
    list.setColumnCount(2);
    list.resize(300, 200);
    for (int i = 0; i < 6; ++i)
        addRow(list, QString("ID%1").arg(i), day(0), false);
    list.show();
    SetListStripe(&list, RGBColor(255, 0, 0));
    EXPECT_TRUE(HasListStripe(&list));
    const QBrush base = list.viewport()->palette().brush(QPalette::Base);
    ASSERT_FALSE(base.texture().isNull());
    const QImage tile = base.texture().toImage();
    // The tile spans two rows and has its line at the top of the second. With rows 20 pixels high
    // it is 40 high, coloured at y = 20 and not at y = 19; repeated down the list, it draws a line
    // every 40 pixels.
    const int h = list.visualItemRect(list.topLevelItem(0)).height();
    EXPECT_EQ(tile.height(), 2 * h);
    EXPECT_EQ(tile.width(), 10);
    EXPECT_EQ(QColor(tile.pixel(5, h)), QColor(255, 0, 0));
    EXPECT_NE(QColor(tile.pixel(5, h - 1)), QColor(255, 0, 0));

    list.clear();
    // Without rows there is no row height to size a tile by, and the call must also take away the
    // texture set before.
    SetListStripe(&list);
    EXPECT_FALSE(HasListStripe(&list));
    EXPECT_TRUE(list.viewport()->palette().brush(QPalette::Base).texture().isNull());
}
