#pragma once

#include "PasswordDigest.h"

#include <QString>

namespace dl {

namespace db {
class Database;
}


// Checks an entry against DBPass of the information row; when the stored value
// is a clear password and the entry matches, the digest replaces it.
bool CheckDBPass(db::Database& db, const QString& entry);
// Stores the digest of a new password in DBPass.
void SetDBPass(db::Database& db, const QString& entry);
// The stored form of DBPass.
QString ReadDBPass(db::Database& db);

} // namespace dl
