#pragma once
// The day's support codes that the maker's support reads out on the telephone: the code that lets
// an empty user database make its first user, the per-user code that resets a password and the
// per-user master code that sets a new one. Each is six digits of an HMAC-SHA256 under the
// installation's own secret over its purpose, the date and, for the user codes, the user ID. The
// secret is a machine-scope setting the set-up writes (never the user database); without it no
// code exists and nothing matches.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace kv {

enum class TSupportCodePurpose { scFirstUser, scResetPassword, scMasterCode };

class TSupportCodes {
public:
    TSupportCodes() = delete;

    // Machine key and value of the secret (hexadecimal text of at least 16 bytes).
    static QString SecretKey();
    static QString SecretValue();
    // The installation's secret; empty when missing, unreadable or too short.
    static QByteArray Secret();

    // The code for Purpose on Day (UserID only for the two user codes); none without a secret.
    static std::optional<int> Code(TSupportCodePurpose Purpose, const QDate &Day, std::int32_t UserID = 0);
    static std::optional<int> Code(const QByteArray &Secret, TSupportCodePurpose Purpose, const QDate &Day,
                                   std::int32_t UserID);
    // True only when a secret exists and Value is today's code.
    static bool Matches(TSupportCodePurpose Purpose, std::int64_t Value, std::int32_t UserID = 0);
    // The number shown with the questions so that support knows the installation; empty without a
    // secret. It is derived one way from the secret and tells nothing about the codes.
    static QString SupportNumber();
    // Records that a master or reset code was used (user ID and time, never the code) in
    // "SupportCodes.log" of the per-user data folder.
    static void LogUse(TSupportCodePurpose Purpose, std::int32_t UserID);
};

} // namespace kv
