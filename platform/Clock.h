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

} // namespace dl
