/*
 * Converts bytes to text and back and compares the results with fixed expectations, in three
 * steps. First all 256 byte values go through each table page as one string, then chosen
 * characters are checked against their known code points, and last come characters a page lacks,
 * UTF-8, and a page that is not supported. The round trip alone would pass a table with two
 * entries swapped, which is why the fixed pairs are needed as well.
 */
#include "platform/codepage/CodePages.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The byte at index i has the value i, so the index of a wrong character in the decoded text is
// also the byte that was mapped wrongly.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

TEST(CodePages, EveryByteRoundTripsInBothTablePages)
{
    for (const int cp : {cpWindows1252, cpOem437}) {
        const QString text = DecodeCodePage(allBytes(), cp);
        // One UTF-16 unit per byte is required before the way back is tried.
        ASSERT_EQ(text.size(), 256) << cp;
        EXPECT_EQ(EncodeCodePage(text, cp), allBytes()) << cp;
    }
}

struct Mapping {
    int codePage;
    unsigned char byte;
    char16_t unicode;
};

TEST(CodePages, KnownCharacters)
{
    const Mapping cases[] = {
        {cpWindows1252, 0x80, 0x20AC}, {cpWindows1252, 0x81, 0x0081}, {cpWindows1252, 0x8D, 0x008D},
        {cpWindows1252, 0x8F, 0x008F}, {cpWindows1252, 0x90, 0x0090}, {cpWindows1252, 0x9D, 0x009D},
        {cpWindows1252, 0x95, 0x2022}, {cpWindows1252, 0xA3, 0x00A3}, {cpWindows1252, 0xB7, 0x00B7},
        {cpWindows1252, 0x9F, 0x0178}, {cpWindows1252, 0xE9, 0x00E9},
        {cpOem437, 0xC9, 0x2554}, {cpOem437, 0xCD, 0x2550}, {cpOem437, 0xB3, 0x2502}, {cpOem437, 0xDB, 0x2588},
        {cpOem437, 0xC4, 0x2500}, {cpOem437, 0xB0, 0x2591}, {cpOem437, 0x82, 0x00E9}, {cpOem437, 0x81, 0x00FC},
        {cpOem437, 0x86, 0x00E5}, {cpOem437, 0x9B, 0x00A2}, {cpOem437, 0xE1, 0x00DF}, {cpOem437, 0xFF, 0x00A0},
    };
    // Both directions are checked for each pair, so a decoding table and an encoding table that
    // disagree cannot both pass.
    for (const Mapping &m : cases) {
        const QByteArray byte(1, char(m.byte));
        EXPECT_EQ(DecodeCodePage(byte, m.codePage), QString(QChar(m.unicode))) << m.codePage << " " << int(m.byte);
        EXPECT_EQ(EncodeCodePage(QString(QChar(m.unicode)), m.codePage), byte) << m.codePage << " " << int(m.byte);
    }
}

TEST(CodePages, UnmappedCharactersBecomeOneQuestionMarkEach)
{
    // Box drawing is not in 1252, the euro sign not in 437; U+1F600 is a surrogate pair in UTF-16.
    EXPECT_EQ(EncodeCodePage(QStringLiteral("a\u2554b"), cpWindows1252), QByteArray("a?b"));
    EXPECT_EQ(EncodeCodePage(QStringLiteral("\u20AC1"), cpOem437), QByteArray("?1"));
    // Four UTF-16 units go in and three bytes come out, since the surrogate pair counts as one
    // character.
    EXPECT_EQ(EncodeCodePage(QString::fromUcs4(U"x\U0001F600y"), cpWindows1252), QByteArray("x?y"));
}

TEST(CodePages, Utf8AndUnsupportedPages)
{
    EXPECT_EQ(EncodeCodePage(QStringLiteral("\u00E9"), cpUtf8), QByteArray("\xC3\xA9"));
    EXPECT_EQ(DecodeCodePage(QByteArray("\xC3\xA9"), cpUtf8), QStringLiteral("\u00E9"));
    EXPECT_FALSE(IsCodePageSupported(850));
    EXPECT_THROW(DecodeCodePage("x", 850), ECodePageError);
    EXPECT_THROW(EncodeCodePage(QStringLiteral("x"), 850), ECodePageError);
}

} // namespace
} // namespace kv
