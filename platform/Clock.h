#pragma once

#include <QDate>
#include <QDateTime>

namespace dl {

// The one clock for "today" and "now". Lists, colours and the lunar line read
// the date from here, so tests can fix it.
QDate Today();
QDateTime Now();

// Fixes the clock at the given moment (an invalid value returns to real time).
void SetClockForTests(const QDateTime& moment);

// A stored date "yyyy-MM-dd" (as QDate::fromString with that format gives it,
// without the general parser for the usual ten characters) and the short
// forms the lists show.
QDate StoredDate(const QString& text);
QString StoredDateText(const QDate& date);  // "yyyy-MM-dd"
QString ShortDateText(const QDate& date);   // "yy-MM-dd"

} // namespace dl
