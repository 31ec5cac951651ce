#pragma once
// The one stored form of a user's log-in password, used by the log-in and by the user editor alike:
// PBKDF2-HMAC-SHA256 (OpenSSL) over the UTF-8 password with a random 16-byte salt, kept as the
// self-describing text "pbkdf2-sha256$<iterations>$<salt>$<hash>" (salt and hash in RFC 4648 Base64).
// A user without a password keeps the mark "[NP]".

#include <QString>

namespace kv {

inline const QString kNoPasswordMark = QStringLiteral("[NP]");

class TPasswordDigest {
public:
    TPasswordDigest() = delete;

    // Iterations of a new stored form.
    static constexpr int DefaultIterations = 600000;

    // The stored form of Password with a fresh salt; "[NP]" for the empty password. Iterations
    // (at least 1) is recorded in the text, so tests may pass a low count.
    static QString Encode(const QString &Password, int Iterations = DefaultIterations);
    // True when Password is the one Stored was made from; "[NP]" matches only the empty password.
    // The digests are compared in constant time; any other or damaged stored text fails.
    static bool Check(const QString &Password, const QString &Stored);
};

} // namespace kv
