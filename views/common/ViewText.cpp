/*
 * Turns stored times and solar dates into short list texts; input that cannot be converted comes
 * back as stored or as an empty string.
 */
#include "ViewText.h"

#include "lunar/Lunar.h"

#include <QTime>

namespace dl::ui {

QString FormatListTime(const QString& stored, bool time24)
{
    if (time24 || stored.isEmpty())
        return stored;
    const QTime t = QTime::fromString(stored, QStringLiteral("HH:mm"));
    if (!t.isValid())
        return stored;
    // Hours 0 and 12 both show as 12: "00:05" gives "12:05 am", "13:30" gives "01:30 pm".
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h12, 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QString LunarMonthDay(const QDate& day)
{
    if (!day.isValid())
        return QString();
    int y = day.year(), m = day.month(), d = day.day();
    const QString lunar = SolarToLunar(y, m, d);
    return lunar.size() == 10 ? lunar.mid(5, 5) : QString();
}

} // namespace dl::ui
