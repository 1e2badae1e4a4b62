#pragma once

// Shared fixture of the calendar widget tests: a shown calendar on May 2010
// (the 1st is a Saturday), the events it raises in order, and pixel helpers.

#include "VelCalendar.h"
#include "VelCommon.h"
#include "VelError.h"

#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Readable test output for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace caltest {

// Runs `call` and returns the VelError it raised (Number 0 when none).
inline vel::VelError ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vel::VelError& e) {
        return e;
    }
    return {};
}

// Every event of the control, in the order raised.
struct EventLog {
    QStringList events;
    void attach(vel::VelCalendar* c)
    {
        QObject::connect(c, &vel::VelCalendar::MousePositionDown, c, [this](qint16 b, uchar x, uchar y) {
            events << QStringLiteral("down %1 %2 %3").arg(b).arg(x).arg(y);
        });
        QObject::connect(c, &vel::VelCalendar::MousePositionUp, c, [this](qint16 b, uchar x, uchar y) {
            events << QStringLiteral("up %1 %2 %3").arg(b).arg(x).arg(y);
        });
        QObject::connect(c, &vel::VelCalendar::MousePosition, c, [this](uchar x, uchar y) {
            events << QStringLiteral("move %1 %2").arg(x).arg(y);
        });
        QObject::connect(c, &vel::VelCalendar::Click, c, [this] { events << QStringLiteral("click"); });
        QObject::connect(c, &vel::VelCalendar::DbClick, c, [this] { events << QStringLiteral("dbclick"); });
        QObject::connect(c, &vel::VelCalendar::KeyDown, c, [this](qint16 k, qint16 s) {
            events << QStringLiteral("keydown %1 %2").arg(k).arg(s);
        });
        QObject::connect(c, &vel::VelCalendar::KeyPress, c, [this](qint16 k) {
            events << QStringLiteral("keypress %1").arg(k);
        });
        QObject::connect(c, &vel::VelCalendar::KeyUp, c, [this](qint16 k, qint16 s) {
            events << QStringLiteral("keyup %1 %2").arg(k).arg(s);
        });
    }
};

inline QColor Rgb(qint32 colour)
{
    return vel::ToQColor(colour);
}

// Pixels of the rectangle whose colour is `colour` exactly.
inline int CountColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++n;
    return n;
}

// Pixels that are clearly of the hue of `colour` (text is antialiased): every
// channel within 60 of it.
inline int CountNear(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - colour.red()) <= 60 && std::abs(p.green() - colour.green()) <= 60 &&
                std::abs(p.blue() - colour.blue()) <= 60)
                ++n;
        }
    return n;
}

// A calendar placed on a shown host window, as the views place it.
class ShownCalendar : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->setGeometry(50, 50, 500, 400);
        cal = new vel::VelCalendar(host.get());
        cal->setYear(2010);
        cal->setMonth(5);
        cal->setSelDate(12);
        cal->setGeometry(10, 10, 300, 220);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        log.attach(cal);
    }

    QPoint centre(int column, int row) const { return cal->cellRect(column, row).center(); }
    QImage shown() const { return cal->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<QWidget> host;
    vel::VelCalendar* cal = nullptr;
    EventLog log;
};

}  // namespace caltest
