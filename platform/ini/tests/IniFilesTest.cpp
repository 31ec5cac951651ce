/*
 * Runs TMemIniFile and TIniFile against real files in a temporary folder and compares raw bytes
 * after writes, decoded text after reads. The usual course is to put down starting bytes, open an
 * object on them, change or read something and look at the file again. TMemIniFile needs
 * UpdateFile before its changes can be seen on disk, while TIniFile is checked straight after the
 * change.
 */
#include "platform/ini/IniFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace kv {
namespace {

class IniFiles : public ::testing::Test {
protected:
    QString path(const QString &name = QStringLiteral("test.ini")) const { return m_dir.filePath(name); }
    // ASSERT_TRUE leaves only this helper, so after a failed open the calling test runs on with
    // the failure recorded. WriteOnly truncates an existing file, and the bytes are flushed when f
    // is destroyed on return.
    void writeBytes(const QByteArray &bytes, const QString &name = QStringLiteral("test.ini")) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as empty, the same as an empty one, so a missing file
    // shows up as a mismatch against the expected bytes.
    QByteArray readBytes(const QString &name = QStringLiteral("test.ini")) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // GoogleTest builds a new fixture for each test, so files do not leak between tests, but
    // passes of a loop inside one test share the folder.
    QTemporaryDir m_dir;
};

// A file as a person or an older program leaves it: comments, odd spacing, a byte outside ASCII,
// a last line without line end.
const QByteArray kSample = QByteArray("; settings\r\n"
                                      "[General]\r\n"
                                      "DataPath = C:\\Data \r\n"
                                      "InitStr=@f\xA3\r\n"
                                      "junk line\r\n"
                                      "\r\n"
                                      "[Multilizer]\r\n"
                                      "Locale=en\r\n"
                                      "Count=3");

using Factory = std::unique_ptr<TCustomIniFile> (*)(const QString &);
std::unique_ptr<TCustomIniFile> makeMem(const QString &f) { return std::make_unique<TMemIniFile>(f); }
std::unique_ptr<TCustomIniFile> makeDirect(const QString &f) { return std::make_unique<TIniFile>(f); }

TEST_F(IniFiles, ChangingOneKeyLeavesEveryOtherByte)
{
    for (const Factory make : {&makeMem, &makeDirect}) {
        // Restored on each pass, because the pass before has changed the file.
        writeBytes(kSample);
        auto ini = make(path());
        EXPECT_EQ(ini->ReadString("GENERAL", "initstr", ""), QStringLiteral("@f\u00A3"));
        EXPECT_EQ(ini->ReadString("general", "DATAPATH", ""), QStringLiteral("C:\\Data"));
        ini->WriteString("general", "datapath", QStringLiteral("D:\\Kalvora"));
        ini->UpdateFile();
        QByteArray expected = kSample;
        // The blanks around the equals sign stay, while the blank after the old value goes with
        // it.
        expected.replace("DataPath = C:\\Data \r\n", "DataPath = D:\\Kalvora\r\n");
        EXPECT_EQ(readBytes(), expected);
    }
}

TEST_F(IniFiles, NewKeysAndSectionsFollowTheFilesLineEnds)
{
    writeBytes("[A]\nx=1\n\n[B]\ny=2");
    TMemIniFile ini(path());
    ini.WriteString("a", "Added", "£");
    ini.WriteString("B", "z", "3");
    ini.WriteString("C", "k", "v");
    ini.UpdateFile();
    // Added lands before the blank line that closes [A]. The last line, y=2, had no line end and
    // gets an LF before z=3 follows.
    EXPECT_EQ(readBytes(), QByteArray("[A]\nx=1\nAdded=\xA3\n\n[B]\ny=2\nz=3\n\n[C]\nk=v\n"));

    TIniFile fresh(path("new.ini"));
    fresh.WriteInteger("General", "Language", 5);
    fresh.WriteBool("General", "Show", true);
    EXPECT_EQ(readBytes("new.ini"), QByteArray("[General]\r\nLanguage=5\r\nShow=1\r\n"));
}

// A lone CR at the very end is part of the last value; lines added after it must not change it.
TEST_F(IniFiles, LoneCarriageReturnAtTheEndKeepsItsMeaning)
{
    struct Case {
        QByteArray file;
        const char *section;
        QByteArray expected;
    };
    // With only an LF added, the final CR would become half of a CR LF line end and drop out of
    // the value. A full CR LF is added instead: x=1 CR becomes x=1 CR CR LF, where the first CR is
    // still value. The lines after it use the file's own line ends.
    const Case cases[] = {
        {"[A]\nx=1\r", "A", "[A]\nx=1\r\r\ny=2\n"},
        {"[A]\nx=1\r", "B", "[A]\nx=1\r\r\n\n[B]\ny=2\n"},
        {"[A]\r\nx=1\r", "A", "[A]\r\nx=1\r\r\ny=2\r\n"},
    };
    for (const Case &c : cases) {
        writeBytes(c.file);
        TMemIniFile ini(path());
        const QString before = ini.ReadString("A", "x", "");
        ini.WriteString(c.section, "y", "2");
        ini.UpdateFile();
        EXPECT_EQ(readBytes(), c.expected) << c.section;
        // A new object parses the saved bytes, so the comparison does not rest on what ini holds
        // in memory.
        EXPECT_EQ(TMemIniFile(path()).ReadString("A", "x", ""), before) << c.section;
    }
}

TEST_F(IniFiles, EnumerationKeepsFileOrderAndSpelling)
{
    writeBytes(kSample);
    TMemIniFile ini(path());
    EXPECT_EQ(ini.ReadSections(), QStringList({"General", "Multilizer"}));
    EXPECT_EQ(ini.ReadSection("general"), QStringList({"DataPath", "InitStr"}));
    EXPECT_EQ(ini.ReadSectionValues("MULTILIZER"), QStringList({"Locale=en", "Count=3"}));
    EXPECT_TRUE(ini.SectionExists("multilizer"));
    EXPECT_TRUE(ini.ValueExists("Multilizer", "LOCALE"));
    // A line without an equals sign is no key, so it is missing from ReadSection as well.
    EXPECT_FALSE(ini.ValueExists("Multilizer", "junk line"));
    EXPECT_FALSE(ini.SectionExists("Other"));
    EXPECT_TRUE(ini.ReadSection("Other").isEmpty());
}

TEST_F(IniFiles, MissingFileReadsEmptyAndIsNotCreatedByReading)
{
    TIniFile ini(path("absent.ini"));
    EXPECT_EQ(ini.ReadString("General", "Key", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.ReadInteger("General", "Key", 7), 7);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    TMemIniFile mem(path("absent.ini"));
    // Nothing was changed, so UpdateFile has nothing to write and must not create the file.
    mem.UpdateFile();
    EXPECT_FALSE(QFile::exists(path("absent.ini")));
}

TEST_F(IniFiles, EraseSectionAndDeleteKey)
{
    writeBytes(kSample);
    TIniFile ini(path());
    ini.DeleteKey("General", "initstr");
    ini.DeleteKey("General", "absent");
    ini.EraseSection("multilizer");
    ini.EraseSection("absent");
    // The junk line and the blank line belong to [General] and survive; [Multilizer] goes from its
    // header to the end of the file.
    EXPECT_EQ(readBytes(), QByteArray("; settings\r\n[General]\r\nDataPath = C:\\Data \r\njunk line\r\n\r\n"));
    EXPECT_EQ(ini.ReadSections(), QStringList({"General"}));
}

TEST_F(IniFiles, NumbersAndBooleans)
{
    writeBytes("[N]\nDec=-12\nHex1=0x1F\nHex2=$ff\nBad=12a\nEmpty=\nFloat=2.5\nOn=1\nOff=0\nTwo=2\n");
    TMemIniFile ini(path());
    struct Case { const char *key; int expected; };
    // The whole value must be a number: 12a gives the default 99, not 12, and so does an empty
    // value.
    for (const Case c : {Case{"Dec", -12}, {"Hex1", 31}, {"Hex2", 255}, {"Bad", 99}, {"Empty", 99}, {"None", 99}})
        EXPECT_EQ(ini.ReadInteger("N", c.key, 99), c.expected) << c.key;
    EXPECT_TRUE(ini.ReadBool("N", "On", false));
    EXPECT_FALSE(ini.ReadBool("N", "Off", true));
    EXPECT_TRUE(ini.ReadBool("N", "Two", false));
    EXPECT_TRUE(ini.ReadBool("N", "None", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "Float", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "Bad", 1.5), 1.5);
    ini.WriteFloat("N", "Float", 0.125);
    EXPECT_EQ(ini.ReadString("N", "Float", ""), QStringLiteral("0.125"));
}

TEST_F(IniFiles, DirectFileSeesOtherWritersAndReportsWriteFailure)
{
    writeBytes("[S]\nk=1\n");
    TIniFile ini(path());
    EXPECT_EQ(ini.ReadString("S", "k", ""), QStringLiteral("1"));
    TMemIniFile other(path());
    other.WriteString("S", "k", "2");
    other.UpdateFile();
    // Both versions of the file have the same length, so a reload that went by size alone would
    // still give 1.
    EXPECT_EQ(ini.ReadString("S", "k", ""), QStringLiteral("2"));

    TIniFile nowhere(path("missing-folder/x.ini"));
    // The folder is not created for the caller; construction succeeds and the first write raises.
    EXPECT_THROW(nowhere.WriteString("S", "k", "v"), EIniFileException);
}

TEST_F(IniFiles, OtherCodePage)
{
    writeBytes("[Box]\nCorner=\xC9\n");
    TMemIniFile ini(path(), cpOem437);
    // The same byte would be U+00C9 in the default code page, Windows-1252.
    EXPECT_EQ(ini.ReadString("Box", "Corner", ""), QStringLiteral("\u2554"));
    EXPECT_THROW(TMemIniFile(path(), 850), ECodePageError);
}

} // namespace
} // namespace kv
