#include "Clock.h"

namespace dl {
namespace {
QDateTime& fixedMoment()
{
    static QDateTime moment;
    return moment;
}
} // namespace

QDateTime Now()
{
    if (fixedMoment().isValid())
        return fixedMoment();
    return QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

void SetClockForTests(const QDateTime& moment)
{
    fixedMoment() = moment;
}

} // namespace dl
