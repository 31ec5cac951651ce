#include "persistence/settings/PasswordDigest.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace kv {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltSize = 16;
constexpr int kDigestSize = 32;
// A stored text can name any count; this bound keeps a damaged one from stalling the log-in.
constexpr int kMaxIterations = 10000000;

QByteArray derive(const QByteArray &Password, const QByteArray &Salt, int Iterations)
{
    QByteArray out(kDigestSize, '\0');
    if (PKCS5_PBKDF2_HMAC(Password.constData(), int(Password.size()),
                          reinterpret_cast<const unsigned char *>(Salt.constData()), int(Salt.size()), Iterations,
                          EVP_sha256(), kDigestSize, reinterpret_cast<unsigned char *>(out.data()))
        != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

} // namespace

QString TPasswordDigest::Encode(const QString &Password, int Iterations)
{
    if (Password.isEmpty())
        return kNoPasswordMark;
    Iterations = qBound(1, Iterations, kMaxIterations);
    QByteArray salt(kSaltSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltSize) != 1)
        throw std::runtime_error("no random salt");
    const QByteArray digest = derive(Password.toUtf8(), salt, Iterations);
    return kScheme + QLatin1Char('$') + QString::number(Iterations) + QLatin1Char('$')
           + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(digest.toBase64());
}

bool TPasswordDigest::Check(const QString &Password, const QString &Stored)
{
    if (Stored == kNoPasswordMark)
        return Password.isEmpty();
    const QStringList parts = Stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto expected =
        QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !expected || salt.decoded.isEmpty() || expected.decoded.size() != kDigestSize)
        return false;
    const QByteArray actual = derive(Password.toUtf8(), salt.decoded, iterations);
    return CRYPTO_memcmp(actual.constData(), expected.decoded.constData(), kDigestSize) == 0;
}

} // namespace kv
