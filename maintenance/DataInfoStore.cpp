/*
 * Counts the stored records with one query per figure and formats counts and file sizes as display
 * text.
 */
#include "DataInfoStore.h"

#include "SharedState.h"
#include "db/Database.h"

#include <cmath>

namespace dl::maint {

std::array<qint64, 12> CountRecords()
{
    // The position in this table is the index in the result, so the order is fixed. A NULL
    // PrjStatus needs its own test, since in SQL NULL <> '완료' is not true.
    static const char* const queries[12] = {
        "SELECT count(*) FROM TNextActionTable",
        "SELECT count(*) FROM TNextActionTable WHERE NaCompleteChk = 1",
        "SELECT count(*) FROM TNextActionTable WHERE NaCompleteChk = 0",
        "SELECT count(*) FROM TProjectTable",
        "SELECT count(*) FROM TProjectTable WHERE PrjStatus = '완료'",
        "SELECT count(*) FROM TProjectTable WHERE PrjStatus IS NULL OR PrjStatus <> '완료'",
        "SELECT count(*) FROM TContactTable",
        "SELECT count(*) FROM TNoteTable",
        "SELECT count(*) FROM TDayJournalTable",
        "SELECT count(*) FROM TInboxTable",
        "SELECT count(*) FROM TSmTable",
        "SELECT count(*) FROM TFReviewTable",
    };
    std::array<qint64, 12> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = DB().OpenRecordset(QString::fromUtf8(queries[i])).Field(0).toLongLong();
    return counts;
}

QString CountText(qint64 n)
{
    return QStringLiteral("총 ") + QString::number(n) + QStringLiteral(" 항목");
}

QString SizeText(qint64 bytes)
{
    const auto kb = static_cast<qint64>(std::llround(static_cast<double>(bytes) * 0.001));
    QString digits = QString::number(kb);
    // Works from the right, so a comma never shifts the positions still to come: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits + QStringLiteral(" KB");
}

} // namespace dl::maint
