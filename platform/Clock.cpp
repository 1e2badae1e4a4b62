/*
 * Serves date and time from one shared fixed moment when that is valid, else from the system
 * clock, and converts dates to and from text. Today goes through Now, so a fixed moment governs
 * both.
 */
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

namespace {

// The caller must have checked the length. Only ASCII digits count; -1 marks anything else.
int digits(const QString& text, int from, int count)
{
    int n = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

QString twoDigits(int n)
{
    return QString(QChar(u'0' + n / 10 % 10)) + QChar(u'0' + n % 10);
}

} // namespace

QDate StoredDate(const QString& text)
{
    // "2024-03-07" yields 2024, 3 and 7. "2024-02-30" also passes the digit test, and QDate then
    // makes it an invalid date.
    if (text.size() == 10 && text.at(4) == u'-' && text.at(7) == u'-') {
        const int y = digits(text, 0, 4), m = digits(text, 5, 2), d = digits(text, 8, 2);
        if (y > 0 && m >= 0 && d >= 0)
            return QDate(y, m, d);
    }
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QString StoredDateText(const QDate& date)
{
    // QString::number doesn't pad, so years without exactly four digits go to Qt's formatter.
    if (!date.isValid() || date.year() < 1000 || date.year() > 9999)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    return QString::number(date.year()) + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day());
}

QString ShortDateText(const QDate& date)
{
    if (!date.isValid() || date.year() < 0)
        return date.toString(QStringLiteral("yy-MM-dd"));
    return twoDigits(date.year() % 100) + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day());
}

} // namespace dl
