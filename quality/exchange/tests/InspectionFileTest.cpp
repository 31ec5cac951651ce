// The text of exchange files: the writing forms, saving in one step, and the reading rules of
// returned files, on their own and as a round trip through the bytes of a file.
#include "quality/exchange/InspectionFile.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

// Tests change the settings that FormatSettings() hands out by reference, and these outlive a
// single test. The fixture therefore copies them by value before each test and assigns the copy
// back afterwards, which also happens when an ASSERT ends the body early. The two aliases below
// share this behaviour under separate suite names.
class ExchangeLocale : public ::testing::Test {
protected:
    void SetUp() override { saved = FormatSettings(); }
    void TearDown() override { FormatSettings() = saved; }
    TFormatSettings saved;
};

using InspectionFileWriting = ExchangeLocale;
using InspectionFileReading = ExchangeLocale;

TEST_F(InspectionFileWriting, ValueFormsFollowTheLocale)
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().TimeSeparator = QLatin1Char('.');
    // The limit of 10 counts characters, separator included: two digits, the comma and seven
    // decimals.
    EXPECT_EQ(ExchangeLeft(ExchangeDecimal(12.3456789012), 10), QStringLiteral("12,3456789"));
    EXPECT_EQ(ExchangeDecimal(-0.5), QStringLiteral("-0,5"));
    // Day 7 and month 3 differ, so swapped fields would show; the single-digit hour and minute
    // show the zero padding.
    const TDateTime moment = EncodeDate(2026, 3, 7) + EncodeTime(9, 5, 0, 0);
    EXPECT_EQ(ExchangeDateTime(moment), QStringLiteral("07-03-2026 09.05"));
    // Zero stands for "no moment" and gives empty text, not the date that a zero TDateTime would
    // denote.
    EXPECT_EQ(ExchangeDateTime(0), QString());
    EXPECT_EQ(ExchangeFlag(true), QStringLiteral("1"));
    EXPECT_EQ(ExchangeFlag(false), QStringLiteral("0"));
}

// A text holding a line break or a quote must not end its line, start a section or end its field.
TEST_F(InspectionFileWriting, TextsCannotBreakTheFile)
{
    TExchangeFileLines lines;
    lines.Section(QStringLiteral("Plan"));
    // CR and LF each become one space, hence the double spaces expected below.
    lines.Add(QStringLiteral("Name"), QStringLiteral("Plan\r\n[End]\r\n[Level]"));
    lines.Add(QStringLiteral("Additional Requirement 0"),
              ExchangeQuoted(QStringLiteral("A1")) + QLatin1Char(';') + ExchangeQuoted(QStringLiteral("say \"hi\"\r\nnow")));
    lines.AddRaw(QStringLiteral("[End]"));

    const QStringList back = ExchangeLinesFromBytes(lines.Bytes());
    // An ASSERT, because the indexing below needs these entries: the section, two key lines and
    // the raw end line. The final CR LF adds no empty fifth entry.
    ASSERT_EQ(back.size(), 4);
    EXPECT_EQ(back[1], QStringLiteral("Name = Plan  [End]  [Level]"));
    const QStringList fields = ExchangeQuotedFields(ExchangeValue(back[2]));
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0], QStringLiteral("A1"));
    // Double quotes inside a field come back as two single quotes; the change is one-way, so
    // reading does not restore them.
    EXPECT_EQ(fields[1], QStringLiteral("say ''hi''  now"));
    EXPECT_EQ(back.filter(QStringLiteral("[End]")).size(), 2); // only inside Name's value and the last line
    EXPECT_EQ(back.last(), QStringLiteral("[End]"));
}

TEST_F(InspectionFileWriting, BytesAreWindows1252WithCrLfAndSaveReplacesTheFile)
{
    TExchangeFileLines lines;
    lines.Add(QStringLiteral("Name"), QStringLiteral("Büro · 5"));
    lines.Add(QStringLiteral("Count"), 3);
    // In Windows-1252 ü is the single byte FC and the middle dot B7; UTF-8 would need two bytes
    // for each. A hex escape runs on over following hex digits, so the character after it matters:
    // here "r" and a space end it.
    EXPECT_EQ(lines.Bytes(), QByteArray("Name = B\xfcro \xb7 5\r\nCount = 3\r\n"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Insp17.dat"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // These 45 bytes exceed the 28 new ones, so writing over them without truncation would leave a
    // tail that the comparison catches.
    old.write("old content that is longer than the new one\r\n");
    old.close();
    lines.SaveTo(file);
    // This local hides the fixture's member of the same name; TearDown still restores from the
    // member.
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), lines.Bytes());

    // A folder that does not exist: an error, and nothing half-written anywhere.
    EXPECT_THROW(lines.SaveTo(dir.filePath(QStringLiteral("missing/Insp1.dat"))), EFCreateError);
}

TEST_F(InspectionFileReading, KeyLinesAndFlags)
{
    // The split is at the first "=", so "A = B" survives as a value, and trimming also removes
    // tabs and the trailing control character. A line without "=" gives an empty key, which tells
    // it apart from "Comment =", a key with an empty value.
    const struct {
        const char *Line, *Key, *Value;
    } cases[] = {
        {"UnitSystem = 0", "UnitSystem", "0"},
        {"Inspected =  1", "Inspected", "1"},
        {"\tKey\t=\tA = B \x01", "Key", "A = B"},
        {"[RoomData]", "", ""},
        {"Comment =", "Comment", ""},
    };
    for (const auto &c : cases) {
        const TExchangeKeyLine line = SplitExchangeKeyLine(QString::fromLatin1(c.Line));
        EXPECT_EQ(line.Key, QString::fromLatin1(c.Key)) << c.Line;
        EXPECT_EQ(line.Value, QString::fromLatin1(c.Value)) << c.Line;
    }
    for (const char *yes : {"1", "TRUE", "true", "True"})
        EXPECT_TRUE(ExchangeFlagValue(QString::fromLatin1(yes))) << yes;
    // " 1" is false because the flag test does not trim; it relies on a value already trimmed by
    // SplitExchangeKeyLine.
    for (const char *no : {"0", "", "yes", " 1", "2"})
        EXPECT_FALSE(ExchangeFlagValue(QString::fromLatin1(no))) << no;
    EXPECT_TRUE(ExchangeLineBegins(QStringLiteral("Wall = 1,2"), QStringLiteral("Wall = ")));
    EXPECT_FALSE(ExchangeLineBegins(QStringLiteral("wall = 1,2"), QStringLiteral("Wall = ")));
}

TEST_F(InspectionFileReading, QuotedListsInBothModes)
{
    // Comma selects the separator, and the other character is then plain text: "1,2;3" gives "1"
    // and "2;3". Empty input gives no fields, while a quoted empty text gives one empty field. A
    // missing closing quote lets the field run to the end.
    const struct {
        const char *Value;
        bool Comma;
        QStringList Fields;
    } cases[] = {
        {"1;0;0.00;0;\"\"", false, {"1", "0", "0.00", "0", ""}},
        {"\"A1\";\"Name; with semicolon\";3", false, {"A1", "Name; with semicolon", "3"}},
        {"a;;b", false, {"a", "", "b"}},
        {"\"unterminated", false, {"unterminated"}},
        {"", false, {}},
        {"1,2;3", true, {"1", "2;3"}},
        {"\"x,y\",z", true, {"x,y", "z"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExchangeQuotedFields(QString::fromLatin1(c.Value), c.Comma), c.Fields) << c.Value;
}

TEST_F(InspectionFileReading, NumberFieldsAndDecimals)
{
    const QString counts = QStringLiteral("4,0,7,1");
    // Positions count from 1, so 3 picks the "7".
    EXPECT_EQ(ExchangeNumberField(counts, 1), QStringLiteral("4"));
    EXPECT_EQ(ExchangeNumberField(counts, 3), QStringLiteral("7"));
    EXPECT_EQ(ExchangeNumberField(counts, 8), QStringLiteral("1")); // fewer fields: the last
    EXPECT_EQ(ExchangeNumberFieldValue(QStringLiteral("2,x"), 2, -1), -1);
    EXPECT_EQ(ExchangeNumberFieldValue(QString(), 1, -1), -1);

    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_DOUBLE_EQ(ExchangeDecimalValue(QStringLiteral("1.5"), 9), 1.5);
    EXPECT_DOUBLE_EQ(ExchangeDecimalValue(QStringLiteral("1,5"), 9), 1.5);
    // Empty text reads as 0, not as the fallback 9, which is kept for unreadable text. "1.000,5"
    // counts as unreadable too: either separator is accepted, but not as a thousands mark.
    EXPECT_DOUBLE_EQ(ExchangeDecimalValue(QString(), 9), 0);
    EXPECT_DOUBLE_EQ(ExchangeDecimalValue(QStringLiteral("abc"), 9), 9);
    EXPECT_DOUBLE_EQ(ExchangeDecimalValue(QStringLiteral("1.000,5"), 9), 9);
}

TEST_F(InspectionFileReading, FileNamesCommentsAndImages)
{
    int id = 0;
    QString uid;
    EXPECT_TRUE(ParseInspectionFileName(QStringLiteral("/tmp/x/Insp12#AB34.dat"), id, uid));
    EXPECT_EQ(id, 12);
    EXPECT_EQ(uid, QStringLiteral("AB34"));
    // A number part that isn't numeric still succeeds, with id -1, so callers must check the id as
    // well as the result. Without a "#" part the name is refused.
    EXPECT_TRUE(ParseInspectionFileName(QStringLiteral("InspX#AB._dat"), id, uid));
    EXPECT_EQ(id, -1);
    EXPECT_FALSE(ParseInspectionFileName(QStringLiteral("Insp12.dat"), id, uid));

    // After C++ escaping the text holds the four characters \*\. between the words, and together
    // they become one CR LF.
    EXPECT_EQ(ExchangeCommentValue(QStringLiteral("first\\*\\.second")), QStringLiteral("first\r\nsecond"));

    EXPECT_EQ(ExchangeImageNames(QStringLiteral("\"a.jpg\";\"b.jpg\"")), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(ExchangeImageNames(QStringLiteral("a.jpg;b.jpg")), QStringList());
    // Names carrying a path are dropped, not shortened to their last part, and a repeated name is
    // kept once.
    EXPECT_EQ(ExchangeImageNames(QStringLiteral("\"../../etc/x.jpg\";\"c:\\\\w.jpg\";\"ok.jpg\";\"ok.jpg\"")),
              QStringList{"ok.jpg"});
}

TEST_F(InspectionFileReading, LoadingBoundsAndCompleteness)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Insp1#U._dat"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The three kinds of line end, CR LF, LF alone and CR alone, are mixed on purpose; each ends
    // one line. The double space after "Inspected =" stays, since loading does not trim inside
    // lines.
    out.write("[State]\r\nInspected =  1\nA = \xe9\r[End]\r\n");
    out.close();
    QStringList lines;
    QString error;
    ASSERT_TRUE(LoadExchangeFileLines(file, lines, error)) << error.toStdString();
    EXPECT_EQ(lines, (QStringList{"[State]", "Inspected =  1", QStringLiteral("A = é"), "[End]"}));
    EXPECT_TRUE(ExchangeFileIsComplete(lines));
    EXPECT_FALSE(ExchangeFileIsComplete(lines.mid(0, 3)));
    // An end line on its own is not a complete file, although it is the last line.
    EXPECT_FALSE(ExchangeFileIsComplete(QStringList{"[End]"}));

    EXPECT_FALSE(LoadExchangeFileLines(dir.filePath(QStringLiteral("none.dat")), lines, error));
    EXPECT_FALSE(error.isEmpty());

    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // WriteOnly has emptied the file; resizing then gives it the smallest size over the limit
    // without writing that many bytes.
    ASSERT_TRUE(out.resize(MaxExchangeFileBytes + 1));
    out.close();
    // The failed load above left its message here; clearing it ensures that the text checked next
    // comes from the size check.
    error.clear();
    EXPECT_FALSE(LoadExchangeFileLines(file, lines, error));
    EXPECT_TRUE(error.contains(QStringLiteral("too large")));
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
} // namespace kv
