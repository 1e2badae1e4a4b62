// A window creates the calendar by its class name alone: the registry loads
// the control library from beside the program (this test does not link it)
// and the window reaches the control only through its meta-object.

#include "PropertyBag.h"
#include "VelRegistry.h"

#include <QMetaObject>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString kClass = QStringLiteral("VelLibrary_VelCalendar.VelCalendar");

TEST(CalendarByClassName, LoadsTheLibraryAndAppliesTheDesignSettings)
{
    vel::ControlRegistry& registry = vel::ControlRegistry::instance();
    ASSERT_TRUE(registry.load(kClass));
    ASSERT_TRUE(registry.isRegistered(kClass));

    QWidget window;
    vel::PropertyBag design;
    design.Write("year", QVariant::fromValue<qint16>(2008));
    design.Write("month", QVariant::fromValue<qint16>(2));
    design.Write("seldate", QVariant::fromValue<qint16>(29));
    QWidget* cal = registry.create(kClass, &window, &design);
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->metaObject()->className(), QByteArray("vel::VelCalendar"));
    EXPECT_EQ(cal->parentWidget(), &window);
    EXPECT_EQ(cal->property("Year").toInt(), 2008);
    EXPECT_EQ(cal->property("SelDate").toInt(), 29);

    // The views' way of marking a date and moving to another month.
    int n = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(cal, "GetDateScheduleNum", Q_RETURN_ARG(qint32, n),
                                          Q_ARG(qint16, 2008), Q_ARG(uchar, 2), Q_ARG(uchar, 29)));
    EXPECT_EQ(n, 0);
    bool added = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(cal, "AddSchedule", Q_RETURN_ARG(bool, added),
                                          Q_ARG(qint16, 2008), Q_ARG(uchar, 2), Q_ARG(uchar, 29),
                                          Q_ARG(qint32, n), Q_ARG(QString, "1")));
    EXPECT_TRUE(added);
    EXPECT_TRUE(cal->setProperty("Year", QVariant::fromValue<qint16>(2009)));
    EXPECT_TRUE(cal->setProperty("Month", 2));
    EXPECT_EQ(cal->property("SelDate").toInt(), 28);

    // Without design settings: a newly placed control.
    QWidget* fresh = registry.create(kClass, &window);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->property("DayHeightMargin").toInt(), 6);
    EXPECT_EQ(fresh->property("SelColorStyle").toInt(), 1);
}

}  // namespace
