// The calendar as assistive technology meets it: a table of the shown
// month's days under the weekday captions, the selected date as its value,
// a day picked through it as a click picks it, and each change told.

#include "CalendarTestSupport.h"

#include "VelAccessible.h"

#include <QAccessible>

#include <functional>

using caltest::ShownCalendar;

namespace {

// May 2010 starts on a Saturday: 1 is (6, 1), 12 is (3, 3), 20 (4, 4), 31 (1, 6).

QString NameOf(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

TEST_F(ShownCalendar, AssistiveTechnologyReadsTheMonthItsDaysAndTheSelectedDate)
{
    cal->setDayTextLang(vel::cal::LANG_KOREA);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(cal);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    EXPECT_EQ(iface->text(QAccessible::Name), "2010-05");
    EXPECT_EQ(iface->text(QAccessible::Value), "2010-05-12");

    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->columnDescription(0), "일");
    EXPECT_EQ(table->columnDescription(6), "토");
    EXPECT_EQ(NameOf(table->cellAt(0, 6)), "1");
    EXPECT_EQ(NameOf(table->cellAt(5, 1)), "31");
    EXPECT_EQ(NameOf(table->cellAt(0, 0)), "") << "the days before the 1st are empty cells";
    EXPECT_EQ(table->cellAt(0, 6)->text(QAccessible::Description), "2010-05-01");
    QAccessibleTableCellInterface* twelfth = table->cellAt(2, 3)->tableCellInterface();
    ASSERT_NE(twelfth, nullptr);
    EXPECT_TRUE(twelfth->isSelected());
    EXPECT_TRUE(table->cellAt(2, 3)->state().selected);
    EXPECT_EQ(NameOf(twelfth->columnHeaderCells().value(0)), "수");
    ASSERT_EQ(table->selectedCells().size(), 1);
    EXPECT_EQ(NameOf(table->selectedCells().first()), "12");

    // The children: the seven captions, then the cells row by row; each
    // lies over the cell it reads and is found again by its position.
    ASSERT_EQ(iface->childCount(), 49);
    EXPECT_EQ(iface->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(NameOf(iface->child(3)), "수");
    EXPECT_EQ(iface->child(7 * 3 + 3), table->cellAt(2, 3));
    EXPECT_EQ(iface->indexOfChild(table->cellAt(2, 3)), 7 * 3 + 3);
    EXPECT_EQ(table->cellAt(2, 3)->parent(), iface);
    const QPoint atTwelfth = cal->mapToGlobal(centre(3, 3));
    EXPECT_TRUE(table->cellAt(2, 3)->rect().contains(atTwelfth));
    EXPECT_EQ(iface->childAt(atTwelfth.x(), atTwelfth.y()), table->cellAt(2, 3));

    // The value interface holds the day of the shown month.
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 12);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 31);

    // A click elsewhere moves the selection; another month is read as shown.
    QTest::mouseClick(cal, Qt::LeftButton, {}, centre(4, 4));
    EXPECT_EQ(iface->text(QAccessible::Value), "2010-05-20");
    EXPECT_FALSE(twelfth->isSelected());
    EXPECT_EQ(NameOf(table->selectedCells().value(0)), "20");
    cal->setMonth(2);
    EXPECT_EQ(iface->text(QAccessible::Name), "2010-02");
    EXPECT_EQ(value->maximumValue().toInt(), 28);
    cal->setAccessibleName("달력");
    EXPECT_EQ(iface->text(QAccessible::Name), "달력");
}

// Each way assistive technology sets the date picks the day as a click on
// it does: the day is selected and drawn, and the host hears Click.
struct PickCase {
    const char* how;
    std::function<void(QAccessibleInterface*)> pick;
};

class CalendarPick : public ShownCalendar, public ::testing::WithParamInterface<PickCase> {};

TEST_P(CalendarPick, PicksTheDayAsAClickDoes)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(cal);
    ASSERT_NE(iface->valueInterface(), nullptr);
    ASSERT_NE(iface->tableInterface(), nullptr);
    const int paints = cal->paintCount();
    GetParam().pick(iface);
    EXPECT_EQ(cal->SelDate(), 20);
    EXPECT_EQ(iface->text(QAccessible::Value), "2010-05-20");
    EXPECT_EQ(log.events, QStringList{"click"});
    EXPECT_GT(cal->paintCount(), paints) << "the new selection is drawn";
}

const PickCase kPicks[] = {
    {"ValueNumber", [](QAccessibleInterface* i) { i->valueInterface()->setCurrentValue(20); }},
    {"ValueText", [](QAccessibleInterface* i) { i->setText(QAccessible::Value, QStringLiteral("2010-05-20")); }},
    {"CellPress", [](QAccessibleInterface* i) {
         QAccessibleInterface* cell = i->tableInterface()->cellAt(3, 4);
         ASSERT_EQ(cell->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
         cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryWay, CalendarPick, ::testing::ValuesIn(kPicks),
                         [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.how); });

// What is no day of the shown month changes nothing and clicks nothing.
TEST_F(ShownCalendar, AssistiveTechnologyCannotPickOutsideTheShownMonth)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(cal);
    iface->valueInterface()->setCurrentValue(32);
    iface->valueInterface()->setCurrentValue(0);
    iface->setText(QAccessible::Value, QStringLiteral("2010-06-20"));
    iface->setText(QAccessible::Value, QStringLiteral("20"));
    QAccessibleInterface* empty = iface->tableInterface()->cellAt(0, 0);
    EXPECT_TRUE(empty->actionInterface()->actionNames().isEmpty());
    empty->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    cal->setEnabled(false);
    iface->valueInterface()->setCurrentValue(20);
    EXPECT_EQ(cal->SelDate(), 12);
    EXPECT_TRUE(log.events.isEmpty()) << log.events.join(", ").toStdString();
}

// Assistive technology hears of every change of the selected date (a click,
// a pick through it, the property) and of the shown month.
QStringList* g_heard = nullptr;

void Hear(QAccessibleEvent* event)
{
    if (!g_heard)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    switch (event->type()) {
    case QAccessible::ValueChanged:
        *g_heard << QStringLiteral("value %1 %2")
                        .arg(static_cast<QAccessibleValueChangeEvent*>(event)->value().toInt())
                        .arg(iface ? iface->text(QAccessible::Value) : QString());
        break;
    case QAccessible::Selection:
        *g_heard << QStringLiteral("selected %1").arg(NameOf(iface));
        break;
    case QAccessible::NameChanged:
        *g_heard << QStringLiteral("name %1").arg(NameOf(iface));
        break;
    default:
        break;
    }
}

class HeardCalendar : public ShownCalendar {
protected:
    void SetUp() override
    {
        ShownCalendar::SetUp();
        g_heard = &heard;
        vel::AccessibleListener() = &Hear;
    }
    void TearDown() override
    {
        vel::AccessibleListener() = nullptr;
        g_heard = nullptr;
        ShownCalendar::TearDown();
    }

    QStringList heard;
};

TEST_F(HeardCalendar, EveryChangeOfTheSelectedDateIsTold)
{
    QTest::mouseClick(cal, Qt::LeftButton, {}, centre(4, 4));
    EXPECT_EQ(heard, (QStringList{"value 20 2010-05-20", "selected 20"}));

    heard.clear();
    QAccessible::queryAccessibleInterface(cal)->valueInterface()->setCurrentValue(13);
    EXPECT_EQ(heard, (QStringList{"value 13 2010-05-13", "selected 13"}));

    heard.clear();
    cal->setSelDate(3);
    EXPECT_EQ(heard, (QStringList{"value 3 2010-05-03", "selected 3"}));

    heard.clear();
    QTest::mouseClick(cal, Qt::LeftButton, {}, centre(0, 1));  // an empty cell: no date selected
    EXPECT_EQ(heard, (QStringList{"value 0 "}));

    heard.clear();
    cal->setSelDate(31);
    cal->setMonth(6);  // the 31st follows as the 30th
    EXPECT_EQ(heard, (QStringList{"value 31 2010-05-31", "selected 31", "name 2010-06", "value 30 2010-06-30",
                                  "selected 30"}));

    // A click on the day already selected changes nothing to tell.
    heard.clear();
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->cellRect(3, 5).center());  // the 30th of June 2010
    EXPECT_EQ(cal->SelDate(), 30);
    EXPECT_TRUE(heard.isEmpty()) << heard.join(", ").toStdString();
}

} // namespace
