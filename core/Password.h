#pragma once

#include <QString>

namespace dl {

namespace db {
class Database;
}

// The user's password is kept as a salted Argon2id digest. A stored value not
// in that form is a clear password written by an older version.
bool IsPasswordDigest(const QString& stored);
// Digest of the entry with leading and trailing blanks removed.
QString MakePasswordDigest(const QString& entry);
// Whether the entry (trimmed) matches the stored form, digest or clear.
bool CheckPassword(const QString& entry, const QString& stored);

// Checks an entry against DBPass of the information row; when the stored value
// is a clear password and the entry matches, the digest replaces it.
bool CheckDBPass(db::Database& db, const QString& entry);
// Stores the digest of a new password in DBPass.
void SetDBPass(db::Database& db, const QString& entry);
// The stored form of DBPass.
QString ReadDBPass(db::Database& db);

} // namespace dl
