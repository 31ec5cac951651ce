#include "app/shell/SupportCodes.h"

#include "platform/registry/Registry.h"
#include "platform/rtl/SysUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace kv {

namespace {

constexpr int MinSecretBytes = 16;

QByteArray PurposeName(TSupportCodePurpose Purpose)
{
    switch (Purpose) {
    case TSupportCodePurpose::scFirstUser: return QByteArrayLiteral("first-user");
    case TSupportCodePurpose::scResetPassword: return QByteArrayLiteral("reset-password");
    case TSupportCodePurpose::scMasterCode: return QByteArrayLiteral("master-code");
    }
    return {};
}

QByteArray Hmac(const QByteArray &Secret, const QByteArray &Message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), Secret.constData(), int(Secret.size()),
              reinterpret_cast<const unsigned char *>(Message.constData()), size_t(Message.size()), digest, &length))
        return {};
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

// Six digits, 100000 to 999999, so that a code never reads as the empty answer 0.
int SixDigits(const QByteArray &Digest)
{
    const auto *d = reinterpret_cast<const unsigned char *>(Digest.constData());
    const std::uint32_t value = (std::uint32_t(d[0]) << 24) | (std::uint32_t(d[1]) << 16)
                                | (std::uint32_t(d[2]) << 8) | std::uint32_t(d[3]);
    return 100000 + int(value % 900000u);
}

} // namespace

QString TSupportCodes::SecretKey() { return QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora"); }

QString TSupportCodes::SecretValue() { return QStringLiteral("Support Code Secret"); }

QByteArray TSupportCodes::Secret()
{
    try {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registry.OpenKeyReadOnly(SecretKey()) || !registry.ValueExists(SecretValue()))
            return {};
        const QByteArray secret = QByteArray::fromHex(registry.ReadString(SecretValue()).trimmed().toLatin1());
        return secret.size() >= MinSecretBytes ? secret : QByteArray();
    } catch (const std::exception &) {
        return {};
    }
}

std::optional<int> TSupportCodes::Code(const QByteArray &Secret, TSupportCodePurpose Purpose, const QDate &Day,
                                       std::int32_t UserID)
{
    if (Secret.size() < MinSecretBytes || !Day.isValid())
        return std::nullopt;
    QByteArray message = PurposeName(Purpose) + '|' + Day.toString(Qt::ISODate).toLatin1();
    if (Purpose != TSupportCodePurpose::scFirstUser)
        message += '|' + QByteArray::number(UserID);
    const QByteArray digest = Hmac(Secret, message);
    if (digest.size() < 4)
        return std::nullopt;
    return SixDigits(digest);
}

std::optional<int> TSupportCodes::Code(TSupportCodePurpose Purpose, const QDate &Day, std::int32_t UserID)
{
    return Code(Secret(), Purpose, Day, UserID);
}

bool TSupportCodes::Matches(TSupportCodePurpose Purpose, std::int64_t Value, std::int32_t UserID)
{
    const std::optional<int> code = Code(Purpose, QDate::currentDate(), UserID);
    return code && Value == *code;
}

QString TSupportCodes::SupportNumber()
{
    const QByteArray secret = Secret();
    if (secret.isEmpty())
        return {};
    return QString::number(SixDigits(Hmac(secret, QByteArrayLiteral("support-number"))));
}

void TSupportCodes::LogUse(TSupportCodePurpose Purpose, std::int32_t UserID)
{
    QDir().mkpath(UserDataFolder());
    QFile log(QDir(UserDataFolder()).filePath(QStringLiteral("SupportCodes.log")));
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return;
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ')
                         + QString::fromLatin1(PurposeName(Purpose)) + QStringLiteral(" used for user ")
                         + QString::number(UserID) + QLatin1Char('\n');
    log.write(line.toUtf8());
}

} // namespace kv
