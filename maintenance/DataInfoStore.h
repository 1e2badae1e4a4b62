#pragma once

#include <QString>

#include <array>

namespace dl::maint {

// The twelve record counts of the data information window, in the order of
// its value labels 0 to 11: next actions, done, open; projects, finished,
// not finished; contacts, memos, journal days, inbox, someday/maybe,
// review-later. Private records count like all others. Throws DlError.
std::array<qint64, 12> CountRecords();

// "총 " + n + " 항목".
QString CountText(qint64 n);
// The size shown for a file of `bytes`: kilobytes of 1000 bytes, rounded,
// with thousands separators, then " KB".
QString SizeText(qint64 bytes);

} // namespace dl::maint
