#pragma once

#include <QString>

namespace dl {

// The user's password is kept as a salted Argon2id digest. A stored value not
// in that form is a clear password written by an older version.
bool IsPasswordDigest(const QString& stored);
// Digest of the entry with leading and trailing blanks removed.
QString MakePasswordDigest(const QString& entry);
// Whether the entry (trimmed) matches the stored form, digest or clear.
bool CheckPassword(const QString& entry, const QString& stored);
// The form a password is stored in: a digest stays as it is, a clear password
// becomes its digest, and no password (empty text) stays empty.
QString StoredPasswordForm(const QString& storedOrClear);

} // namespace dl
