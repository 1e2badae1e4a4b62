/*
 * Reads, checks and stores the database password, which lives in row DBNo 1 of DBInfoTable; a
 * missing row reads as empty text.
 */
#include "Password.h"

#include "db/Database.h"

namespace dl {

QString ReadDBPass(db::Database& db)
{
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT DBPass FROM DBInfoTable WHERE DBNo = 1"));
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("DBPass"));
}

bool CheckDBPass(db::Database& db, const QString& entry)
{
    const QString stored = ReadDBPass(db);
    if (!CheckPassword(entry, stored))
        return false;
    // Must follow the match: only then is the entry known to be the password whose digest may be
    // stored.
    if (!IsPasswordDigest(stored))
        SetDBPass(db, entry);
    return true;
}

void SetDBPass(db::Database& db, const QString& entry)
{
    db.Execute(QStringLiteral("UPDATE DBInfoTable SET DBPass = ?1 WHERE DBNo = 1"), {MakePasswordDigest(entry)});
}

} // namespace dl
