/*
 * Makes Argon2id digests with libsodium and checks entries against them. The prefix alone decides
 * whether a stored value is a digest or clear text, so both kinds can be checked side by side.
 * Making and checking trim and encode an entry alike, because a digest matches only identical
 * bytes.
 */
#include "PasswordDigest.h"

#include "DlError.h"

#include <sodium.h>

#include <stdexcept>

namespace dl {
namespace {

void ensureSodium()
{
    // Runs once, on the first call; sodium_init gives 1 when the library is already initialised,
    // so that counts as ready too.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not start");
}

} // namespace

bool IsPasswordDigest(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$"));
}

QString MakePasswordDigest(const QString& entry)
{
    ensureSodium();
    const QByteArray plain = entry.trimmed().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.constData(), static_cast<unsigned long long>(plain.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw DlError(7, QStringLiteral("암호를 보호하는 데 필요한 메모리가 부족합니다."), QStringLiteral("Dayloom"));
    return QString::fromLatin1(out);
}

bool CheckPassword(const QString& entry, const QString& stored)
{
    const QString typed = entry.trimmed();
    if (!IsPasswordDigest(stored))
        return typed == stored;
    ensureSodium();
    const QByteArray digest = stored.toLatin1();
    const QByteArray plain = typed.toUtf8();
    // The salt and cost limits are read from the digest itself, so digests made under other limits
    // still verify.
    return crypto_pwhash_str_verify(digest.constData(), plain.constData(),
                                    static_cast<unsigned long long>(plain.size())) == 0;
}

QString StoredPasswordForm(const QString& storedOrClear)
{
    // Stops a digest from being digested again, so applying this twice is harmless.
    if (storedOrClear.isEmpty() || IsPasswordDigest(storedOrClear))
        return storedOrClear;
    return MakePasswordDigest(storedOrClear);
}

} // namespace dl
