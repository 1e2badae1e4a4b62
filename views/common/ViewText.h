#pragma once

// Texts the lists of several views show alike.

#include <QDate>
#include <QString>

namespace dl::ui {

// A stored "HH:mm" time as a list shows it: as stored in 24-hour mode (or
// when empty or unreadable), otherwise "hh:mm am"/"hh:mm pm".
QString FormatListTime(const QString& stored, bool time24);

// The lunar "mm-dd" of a solar date; empty for no date or outside the lunar
// table.
QString LunarMonthDay(const QDate& day);

} // namespace dl::ui
