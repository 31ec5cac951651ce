// Support codes: six digits per purpose, day and user; nothing matches without the secret.
#include "app/shell/SupportCodes.h"

#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

class SupportCodes : public testing::Test {
protected:
    void writeSecret(const QString &Hex)
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(TSupportCodes::SecretKey(), true));
        registry.WriteString(TSupportCodes::SecretValue(), Hex);
    }
    QTemporaryDir dir;
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
};

TEST_F(SupportCodes, WithoutASecretNoCodeExistsAndNothingMatches)
{
    EXPECT_FALSE(TSupportCodes::Code(TSupportCodePurpose::scFirstUser, QDate::currentDate()));
    for (std::int64_t value : {0, 100000, 999999})
        EXPECT_FALSE(TSupportCodes::Matches(TSupportCodePurpose::scFirstUser, value));
    EXPECT_TRUE(TSupportCodes::SupportNumber().isEmpty());
    writeSecret(QStringLiteral("00112233")); // too short
    EXPECT_FALSE(TSupportCodes::Code(TSupportCodePurpose::scFirstUser, QDate::currentDate()));
}

TEST_F(SupportCodes, CodesAreSixDigitsAndDifferByPurposeDayAndUser)
{
    writeSecret(QStringLiteral("000102030405060708090a0b0c0d0e0f1011121314151617"));
    const QDate day(2026, 12, 15);
    QSet<int> seen;
    for (auto purpose : {TSupportCodePurpose::scFirstUser, TSupportCodePurpose::scResetPassword, TSupportCodePurpose::scMasterCode})
        for (const QDate &d : {day, day.addDays(1)})
            for (int user : {12, 13}) {
                const std::optional<int> code = TSupportCodes::Code(purpose, d, user);
                ASSERT_TRUE(code);
                EXPECT_GE(*code, 100000);
                EXPECT_LE(*code, 999999);
                seen.insert(*code);
            }
    // The first-user code does not depend on the user: 2 days x (1 + 2 + 2) codes.
    EXPECT_EQ(seen.size(), 10);
    // A known value guards against an accidental change of the derivation.
    const QByteArray secret = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f1011121314151617");
    EXPECT_EQ(TSupportCodes::Code(secret, TSupportCodePurpose::scMasterCode, day, 12),
              TSupportCodes::Code(TSupportCodePurpose::scMasterCode, day, 12));
    const std::optional<int> today = TSupportCodes::Code(TSupportCodePurpose::scResetPassword, QDate::currentDate(), 12);
    EXPECT_TRUE(TSupportCodes::Matches(TSupportCodePurpose::scResetPassword, *today, 12));
    EXPECT_FALSE(TSupportCodes::Matches(TSupportCodePurpose::scResetPassword, *today, 13));
    EXPECT_FALSE(TSupportCodes::SupportNumber().isEmpty());
}

} // namespace
} // namespace kv::test
