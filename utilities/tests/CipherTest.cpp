/*
 * Checks the CRC-32, the Sapphire cipher, the Diamond text form and the path helper against fixed
 * answers and by round trips. Random input comes from seeded generators, so a failure repeats in
 * the next run. Encrypted and Decrypted build a new cipher for each call; tests of the running
 * state therefore hold a TSapphire of their own and compare it with these helpers.
 */
#include "utilities/Crc_32.h"
#include "utilities/Diamond.h"
#include "utilities/LsFileExplorer.h"
#include "utilities/Sapphire.h"

#include <gtest/gtest.h>

#include <random>

namespace kv {
namespace {

// The C++ standard fixes the output of mt19937, so a seed gives the same bytes on every platform.
// The buffer may start uninitialized because the loop writes every byte.
QByteArray RandomBytes(qsizetype size, unsigned seed)
{
    std::mt19937 generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(generator() & 0xFF);
    return bytes;
}

// The cipher works in place, so text is taken by value and the caller's bytes stay unchanged.
QByteArray Encrypted(const QByteArray &key, QByteArray text)
{
    TSapphire cipher;
    cipher.SetKey(key);
    cipher.EncryptString(text);
    return text;
}

QByteArray Decrypted(const QByteArray &key, QByteArray text)
{
    TSapphire cipher;
    cipher.SetKey(key);
    cipher.DecryptString(text);
    return text;
}

// ---- CRC-32

TEST(Crc32Test, StandardCheckValueAndEmptyInput)
{
    EXPECT_EQ(CRC32("123456789"), 0xCBF43926u);
    EXPECT_EQ(CRC32(QByteArray()), 0u);
    // The single step is the raw register update: no initial value, no final inversion.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : QByteArrayLiteral("123456789"))
        crc = UpdateCRC32(crc, quint8(c));
    // CRC32 is this register, started with all bits set and inverted at the end.
    EXPECT_EQ(~crc, 0xCBF43926u);
    EXPECT_EQ(UpdateCRC32(0u, quint8(0)), 0u);
}

TEST(Crc32Test, BufferFedInPiecesEqualsOneCall)
{
    const QByteArray data = RandomBytes(1 << 20, 7);
    quint32 crc = 0xFFFFFFFFu;
    // The pieces grow unevenly, 1, 4, 13, 40 and so on; the + 1 keeps them from reaching 0, which
    // would stall the loop. mid shortens the last one to what is left.
    for (qsizetype at = 0, piece = 1; at < data.size(); at += piece, piece = piece * 3 % 65537 + 1)
        crc = UpdateCRC32(crc, data.mid(at, piece));
    EXPECT_EQ(~crc, CRC32(data));
}

// ---- Sapphire II

struct KnownAnswer {
    QByteArray key;
    QByteArray plain;
    // Lower-case digits, as QByteArray::toHex writes them.
    const char *cipherHex;
};

TEST(SapphireTest, KnownAnswers)
{
    const KnownAnswer cases[] = {
        {"Kalvora", "The quick brown fox", "a44a08f10562045f474c1db8624e11c796c906"},
        {"", "abc", "98c57b"}, // the keyless start state
        // A key longer than 255 bytes: its whole length counts, not the length modulo 256.
        {[] { QByteArray k; for (int i = 1; i < 256; ++i) k += char(i); return k + QByteArray(45, 'X'); }(),
         "secret", "663ded784b0f"},
        {"2612150439ABCDEFG", QByteArray("\x00\xff\x80\x01", 4), "6a2d0b3e"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key.left(20).toStdString());
        EXPECT_EQ(Encrypted(c.key, c.plain).toHex(), QByteArray(c.cipherHex));
        EXPECT_EQ(Decrypted(c.key, QByteArray::fromHex(c.cipherHex)), c.plain);
    }
}

TEST(SapphireTest, DecipheringGivesTheInputBack)
{
    // Shuffle raises the one-byte m_rotor once for each byte, so 255, 256 and 257 lie around the
    // point where it has gone full circle.
    for (const qsizetype size : {1, 3, 255, 256, 257, 5000}) {
        SCOPED_TRACE(size);
        const QByteArray plain = RandomBytes(size, unsigned(size));
        const QByteArray key("folder-key\0with zero", 20); // key bytes are used as they are
        const QByteArray cipher = Encrypted(key, plain);
        // A single byte could encipher to itself by chance; the fixed seed and key make the
        // outcome the same in each run.
        EXPECT_NE(cipher, plain);
        EXPECT_EQ(Decrypted(key, cipher), plain);
        EXPECT_NE(Decrypted("another key", cipher), plain);
    }
}

TEST(SapphireTest, StateRunsOnFromCallToCall)
{
    const QByteArray plain = RandomBytes(600, 3);
    TSapphire cipher;
    cipher.SetKey("Kalvora");
    QByteArray piecewise;
    // Feeding single bytes must give the same stream as one call with all 600.
    for (const char c : plain) {
        QByteArray one(1, c);
        cipher.EncryptString(one);
        piecewise += one;
    }
    EXPECT_EQ(piecewise, Encrypted("Kalvora", plain));

    // So a second call continues the stream instead of starting again.
    QByteArray first = "ab", second = "ab";
    // No key is set, so this also covers the keyless start state.
    TSapphire running;
    running.EncryptString(first);
    running.EncryptString(second);
    EXPECT_NE(first, second);
}

TEST(SapphireTest, EmptyKeyEqualsNewCipherAndRekeyingRestarts)
{
    const QByteArray plain = RandomBytes(300, 11);
    QByteArray fresh = plain;
    TSapphire unkeyed;
    unkeyed.EncryptString(fresh);
    EXPECT_EQ(Encrypted(QByteArray(), plain), fresh);

    TSapphire cipher;
    cipher.SetKey("one");
    QByteArray scrap = plain;
    // Moves the state away from its start, so the comparison below fails if SetKey leaves any of
    // it behind.
    cipher.EncryptString(scrap);
    cipher.SetKey("two");
    EXPECT_EQ(cipher.Key(), QByteArray("two"));
    QByteArray again = plain;
    cipher.EncryptString(again);
    EXPECT_EQ(again, Encrypted("two", plain));
}

// ---- Diamond text form

TEST(DiamondTest, EmptyInputAndEmptyText)
{
    EXPECT_EQ(TDiamond::Base64Encode(QByteArray()), QStringLiteral("."));
    EXPECT_TRUE(TDiamond::Base64Decode(QStringLiteral(".")).isEmpty());
    // Text without a closing full stop must end the decoding as well.
    EXPECT_TRUE(TDiamond::Base64Decode(QString()).isEmpty());
}

TEST(DiamondTest, HeaderCarriesTheTopBitsOfTheGroup)
{
    // FF 00 80: header 11 00 10 = 0x32, data 0x3F 0x00 0x00.
    EXPECT_EQ(TDiamond::Base64Encode(QByteArray("\xff\x00\x80", 3)), QStringLiteral("o-00."));
    EXPECT_EQ(TDiamond::Base64Decode(QStringLiteral("o-00.")), QByteArray("\xff\x00\x80", 3));
}

TEST(DiamondTest, LengthOfTheTextForm)
{
    // Three bytes take four characters, a rest takes a header and one character for each byte, and
    // the full stop adds one. For k = 2, 7 bytes give 8 + 2 + 1 = 11.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(TDiamond::Base64Encode(QByteArray(3 * k, 'a')).size(), 4 * k + 1);
        EXPECT_EQ(TDiamond::Base64Encode(QByteArray(3 * k + 1, 'a')).size(), 4 * k + 3);
        EXPECT_EQ(TDiamond::Base64Encode(QByteArray(3 * k + 2, 'a')).size(), 4 * k + 4);
    }
}

TEST(DiamondTest, RoundTripOfEveryByteValueAndLength)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // The prefixes of 0 to 256 bytes cover each possible rest after the groups of three.
    for (qsizetype size = 0; size <= all.size(); ++size) {
        const QString text = TDiamond::Base64Encode(all.left(size));
        ASSERT_TRUE(text.endsWith(QLatin1Char('.')));
        // Decoding ends at the first full stop, so none may occur among the data characters.
        ASSERT_EQ(text.count(QLatin1Char('.')), 1);
        for (const QChar c : text)
            ASSERT_TRUE(c.unicode() > 32 && c.unicode() < 127) << size;
        ASSERT_EQ(TDiamond::Base64Decode(text), all.left(size)) << size;
    }
}

TEST(DiamondTest, DecodingStopsAtTheFirstFullStopAndToleratesStrayCharacters)
{
    const QString text = TDiamond::Base64Encode("secret");
    // The appended second form lies behind the first full stop and must not be read.
    EXPECT_EQ(TDiamond::Base64Decode(text + QStringLiteral("o-00.")), QByteArray("secret"));
    // A header cut short yields no byte; a stray character at a data position sets the top bit.
    EXPECT_EQ(TDiamond::Base64Decode(QStringLiteral("0")), QByteArray());
    EXPECT_EQ(TDiamond::Base64Decode(QStringLiteral("01*")), QByteArray("\x01\x80", 2));
    // At a header position it adds no top bits.
    EXPECT_EQ(TDiamond::Base64Decode(QStringLiteral("*1")), QByteArray("\x01", 1));
}

TEST(DiamondTest, StoredSecretRoundTrip)
{
    // What the stored-secret encryption does: encipher, then make the bytes printable.
    const QByteArray plain("pass\0word", 9);
    const QString stored = TDiamond::Base64Encode(Encrypted("2612150439ABCDEFG", plain));
    EXPECT_EQ(Decrypted("2612150439ABCDEFG", TDiamond::Base64Decode(stored)), plain);
    // The cipher keeps the length, so three bytes make one full group and the full stop: 4 + 1.
    EXPECT_EQ(TDiamond::Base64Encode(Encrypted("k", "abc")).size(), 5);
}

// ---- Path helper

TEST(AddSlashTest, EndsWithExactlyOneBackslash)
{
    EXPECT_EQ(AddSlash(QStringLiteral("C:\\Data")), QStringLiteral("C:\\Data\\"));
    EXPECT_EQ(AddSlash(QStringLiteral("C:\\Data\\")), QStringLiteral("C:\\Data\\"));
    // An empty path stays empty; a lone backslash would name the root of the current drive.
    EXPECT_EQ(AddSlash(QString()), QString());
}

} // namespace
} // namespace kv
