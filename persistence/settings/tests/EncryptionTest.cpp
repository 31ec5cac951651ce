// Stored secrets (cipher text form, marked values, installation keys) and the password digest.
#include "persistence/settings/DecryptEncrypt.h"
#include "persistence/settings/PasswordDigest.h"
#include "persistence/settings/SecretKeys.h"
#include "persistence/settings/tests/SettingsFixture.h"

using namespace kv;

namespace {

// Both registry hives are files in a temporary folder made for each test, so the installation keys
// start out absent and no value set in one test reaches the next.
class EncryptionTest : public test::SettingsFixture {};

TEST_F(EncryptionTest, DecryptionUndoesEncryptForEveryText)
{
    // An inner and a trailing zero character: a cipher that took its text to end at the first zero
    // would give back only "a".
    QString zeros = QStringLiteral("a");
    zeros += QChar(0);
    zeros += QStringLiteral("b");
    zeros += QChar(0);
    // 304 characters, the last of which (U+20AC) does not fit in one byte.
    const QString longText = QString(300, QLatin1Char('x')) + QStringLiteral("æøå€");
    // The empty key is a valid argument here: the text must still come back from it.
    for (const QString &key : {QStringLiteral("8260"), QStringLiteral("0123456789012345678"), QString()}) {
        for (const QString &text : {QString(), QStringLiteral("abc"), zeros, longText}) {
            const QString stored = TEncryption::Encrypt(text, key);
            EXPECT_TRUE(stored.endsWith(QLatin1Char('.')));
            EXPECT_EQ(TEncryption::Decryption(stored, key), text) << text.size();
        }
    }
}

TEST_F(EncryptionTest, TheTextFormHasItsLengthsAndDependsOnTheKeyOnly)
{
    // Three characters become four, and the closing full stop makes five.
    EXPECT_EQ(TEncryption::Encrypt(QStringLiteral("abc"), QStringLiteral("k")).size(), 5);
    // An empty text is stored as the stop alone, which keeps it apart from an empty string,
    // although both decrypt to an empty text.
    EXPECT_EQ(TEncryption::Encrypt(QString(), QStringLiteral("k")), QStringLiteral("."));
    EXPECT_EQ(TEncryption::Decryption(QStringLiteral("."), QStringLiteral("k")), QString());
    EXPECT_EQ(TEncryption::Decryption(QString(), QStringLiteral("k")), QString());
    // Nothing random goes in: the same text and key give the same result, while one changed key
    // digit gives another.
    const QString once = TEncryption::Encrypt(QStringLiteral("secret"), QStringLiteral("8260"));
    EXPECT_EQ(TEncryption::Encrypt(QStringLiteral("secret"), QStringLiteral("8260")), once);
    EXPECT_NE(TEncryption::Encrypt(QStringLiteral("secret"), QStringLiteral("8261")), once);
    // The closing stop is cut off first, since with it the texts would differ even if nothing had
    // been encrypted.
    EXPECT_NE(once.left(once.size() - 1), QStringLiteral("secret"));
    // A wrong key gives some text and no exception.
    EXPECT_NE(TEncryption::Decryption(once, QStringLiteral("0000")), QStringLiteral("secret"));
}

TEST_F(EncryptionTest, InstallationKeysComeFromTheMachineSettingOnly)
{
    EXPECT_TRUE(TSecretKeys::StoredSecretKey().isEmpty());
    EXPECT_TRUE(TSecretKeys::InternalKey().isEmpty());
    // Without an installation key a value to be encrypted comes back empty, not in clear; with
    // false it passes through unchanged.
    EXPECT_TRUE(TEncryption::InternalEncrypt(QStringLiteral("x"), true).isEmpty());
    EXPECT_EQ(TEncryption::InternalEncrypt(QStringLiteral("x"), false), QStringLiteral("x"));

    // Five characters read as no key at all, the four of the next value are accepted. Both are
    // seen although the key was already asked for above, so an earlier empty answer must not be
    // kept.
    SetMachineValue(kStoredSecretKeyName, QStringLiteral("82600"));
    EXPECT_TRUE(TSecretKeys::StoredSecretKey().isEmpty());
    SetMachineValue(kStoredSecretKeyName, QStringLiteral("8260"));
    EXPECT_EQ(TSecretKeys::StoredSecretKey(), QStringLiteral("8260"));

    SetMachineValue(kInternalSecretKeyName, QStringLiteral("Abcdefg"));
    const QString stored = TEncryption::InternalEncrypt(QStringLiteral("hidden"), true);
    EXPECT_EQ(stored, TEncryption::Encrypt(QStringLiteral("hidden"), QStringLiteral("Abcdefg")));
    EXPECT_EQ(TEncryption::InternalDecryption(stored, true), QStringLiteral("hidden"));
}

TEST_F(EncryptionTest, MarkedValuesAndClearLegacyText)
{
    const QString marked = TSecretKeys::EncodeMarked(QStringLiteral("pw"), QStringLiteral("8260"));
    EXPECT_TRUE(TSecretKeys::IsMarked(marked));
    EXPECT_EQ(TSecretKeys::DecodeMarked(marked, QStringLiteral("8260")), QStringLiteral("pw"));
    // A marked value without its key gives an empty text, not the cipher text, while an unmarked
    // one is returned as it stands and needs no key.
    EXPECT_TRUE(TSecretKeys::DecodeMarked(marked, QString()).isEmpty());
    EXPECT_EQ(TSecretKeys::DecodeMarked(QStringLiteral("plain"), QString()), QStringLiteral("plain"));
    // With no key to encrypt with, the secret is dropped and not stored in clear.
    EXPECT_TRUE(TSecretKeys::EncodeMarked(QStringLiteral("pw"), QString()).isEmpty());
    // An empty secret is marked too.
    EXPECT_TRUE(TSecretKeys::IsMarked(TSecretKeys::EncodeMarked(QString(), QStringLiteral("8260"))));
}

TEST(PasswordDigestTest, StoredFormsAreSaltedSelfDescribingAndChecked)
{
    // The second argument is the count that appears as the second field of the stored text.
    const QString first = TPasswordDigest::Encode(QStringLiteral("Geheim 1"), 1000);
    const QString second = TPasswordDigest::Encode(QStringLiteral("Geheim 1"), 1000);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_LE(first.size(), 128);
    // The two texts differ for one password, so the check has to take what it needs from the
    // stored text itself.
    for (const QString &stored : {first, second}) {
        EXPECT_TRUE(TPasswordDigest::Check(QStringLiteral("Geheim 1"), stored));
        for (const QString &other : {QStringLiteral("geheim 1"), QStringLiteral("Geheim 1 "), QString()})
            EXPECT_FALSE(TPasswordDigest::Check(other, stored)) << other.toStdString();
    }
}

TEST(PasswordDigestTest, TheNoPasswordMarkAndDamagedTexts)
{
    EXPECT_EQ(TPasswordDigest::Encode(QString()), kNoPasswordMark);
    EXPECT_TRUE(TPasswordDigest::Check(QString(), kNoPasswordMark));
    EXPECT_FALSE(TPasswordDigest::Check(QStringLiteral("[NP]"), kNoPasswordMark));
    // The replacements below search for "$10$", so this count and those texts must change
    // together.
    const QString good = TPasswordDigest::Encode(QStringLiteral("pw"), 10);
    const QStringList parts = good.split(QLatin1Char('$'));
    // The right password is used throughout, so only the damage can cause the refusal: among
    // others a zero count, one too large for 32 bits, a short last field and another algorithm
    // name before intact fields.
    for (const QString &damaged :
         {QString(), QStringLiteral("pw"), QStringLiteral("pbkdf2-sha256$10$$"), QString(good).replace(QStringLiteral("$10$"), QStringLiteral("$0$")),
          QString(good).replace(QStringLiteral("$10$"), QStringLiteral("$99999999999$")),
          parts[0] + QStringLiteral("$10$") + parts[2] + QStringLiteral("$AAAA"), QStringLiteral("md5$10$") + parts[2] + QLatin1Char('$') + parts[3]})
        EXPECT_FALSE(TPasswordDigest::Check(QStringLiteral("pw"), damaged)) << damaged.toStdString();
}

} // namespace
