#pragma once

// A data file with one damaged page in the middle, as a disk leaves it: the
// file is given enough journal days to fill many pages, and one of the pages
// they took is overwritten with zeros. The pages the start reads (the schema,
// the information row, the lookups) stay sound.

#include "db/Database.h"

#include <QDate>
#include <QFile>
#include <QString>

namespace dltest {

enum class Damage {
    None,     // the rows only
    Zeros,    // 1 KB of zeros over the page
    Garbled,  // a few bytes in the page changed
};

// Returns the number of the damaged page (1-based), or 0 on failure.
inline qint64 DamageMiddlePage(const QString& path, const QString& password, Damage damage = Damage::Zeros)
{
    qint64 first = 0;
    qint64 last = 0;
    {
        auto db = dl::db::Database::Open(path, password, false);
        first = db->OpenRecordset(QStringLiteral("PRAGMA page_count")).Field(0).toLongLong();
        dl::db::Transaction tx(*db);
        for (int day = 0; day < 300; ++day)
            db->Execute(QStringLiteral("INSERT INTO TDayJournalTable (DjDate, DjMemo) VALUES (?1, ?2)"),
                        {QDate(2020, 1, 1).addDays(day).toString(QStringLiteral("yyyy-MM-dd")),
                         QString(400, QChar(u'가' + day % 50))});
        tx.Commit();
        last = db->OpenRecordset(QStringLiteral("PRAGMA page_count")).Field(0).toLongLong();
        db->Close();
    }
    if (last - first < 20)
        return 0;
    const qint64 page = (first + last) / 2;
    if (damage == Damage::None)
        return page;
    QFile f(path);
    const qint64 at = (page - 1) * dl::db::kCipherPageSize + (damage == Damage::Zeros ? 0 : 500);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(at))
        return 0;
    f.write(damage == Damage::Zeros ? QByteArray(dl::db::kCipherPageSize, '\0') : QByteArray(16, '\x5a'));
    return page;
}

} // namespace dltest
