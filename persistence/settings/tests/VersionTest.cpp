/*
 * Checks how version texts become numbers, how the program's version compares with a text, and how
 * a file's version splits into parts. Malformed texts and numbers too large for an int raise
 * exceptions.
 */
#include "persistence/settings/Version.h"

#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(VersionTest, VersionTextsCountMissingPartsAsZero)
{
    struct Case { const char *text; int value; };
    const Case cases[] = {
        {"5.2.0.0", 5020000}, {"5.2", 5020000}, {"6", 6000000}, {"5.2.0.1", 5020001}, {"12.3.4.5", 12030405},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TVersion::VersionAsInteger(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(VersionTest, CompareGoesPartByPart)
{
    const TVersion program; // the build's version, 5.2.0.0
    ASSERT_EQ(program.GetVersionString(), QStringLiteral("5.2.0.0"));
    // 1 means that the given text is newer than the program, -1 that it is older.
    EXPECT_EQ(program.Compare(QStringLiteral("5.2.0.1")), 1);
    EXPECT_EQ(program.Compare(QStringLiteral("5.1.9.9")), -1);
    EXPECT_EQ(program.Compare(QStringLiteral("5.2.0.0")), 0);
    EXPECT_EQ(program.Compare(QStringLiteral("5.2")), 0);
    // A part of 100 or more no longer spills over: 5.1.200.0 is still older than 5.2.0.0.
    EXPECT_EQ(program.Compare(QStringLiteral("5.1.200.0")), -1);
    EXPECT_EQ(program.Compare(QStringLiteral("5.2.0.100")), 1);
    EXPECT_EQ(program.GetFileVersion().left(12), QStringLiteral("ver. 5.2.0.0"));
}

TEST(VersionTest, BadTextsAndOverflowRaise)
{
    try {
        TVersion().Compare(QStringLiteral("5.x.0.0"));
        FAIL() << "no exception";
    } catch (const EVersionExcption &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The version number is not correct"));
    }
    EXPECT_THROW(TVersion::VersionAsInteger(QString()), EVersionExcption);
    // 3000 times 1000000 exceeds 2147483647.
    EXPECT_THROW(TVersion::VersionAsInteger(3000, 0, 0, 0), EIntOverflow);
}

TEST(VersionTest, FileVersionParts)
{
    TResults r;
    r.FileVersion = QStringLiteral("12.3.4.5");
    EXPECT_EQ(r.FileVersionMajor(), 12);
    EXPECT_EQ(r.FileVersionMinor(), 3);
    EXPECT_EQ(r.FileVersionRelease(), 4);
    EXPECT_EQ(r.FileVersionBuild(), 5);
    EXPECT_EQ(r.GetFileVersionText(false, true), QStringLiteral("12.3.4"));
    r.FileVersion.clear();
    EXPECT_THROW(r.FileVersionMinor(), EConvertError);

    TFileVersionInfo other;
    bool invalid = false;
    // Set before the file name, because SetFilename itself reports the missing file.
    other.OnInvalidDataFound = [&] { invalid = true; };
    other.SetFilename(QStringLiteral("/nonexistent/file"));
    EXPECT_FALSE(other.GetFileExists());
    EXPECT_TRUE(invalid);
    EXPECT_TRUE(other.Results().LegalTrademarks.isEmpty());
}
