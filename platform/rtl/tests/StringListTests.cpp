/*
 * Checks TStringList through its public calls only: parsing and writing delimited text, name=value
 * lines, line breaks, sorted lists, editing and files. Most tests build a list with listOf or Add,
 * change it, then flatten it with joined to compare all items in one string. Within a test the
 * steps often build on one another, so later indexes and expectations depend on the earlier edits.
 * The file test works in a temporary folder that is removed when the test ends.
 */
#include "platform/rtl/StringList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;

namespace {

TStringList listOf(std::initializer_list<const char *> items)
{
    TStringList l;
    for (const char *s : items)
        l.Add(QString::fromUtf8(s));
    return l;
}

// An empty list and a list holding one empty item both come out as an empty string, so a test that
// must tell them apart also checks Count or the written text.
QString joined(const TStringList &l)
{
    return l.ToQStringList().join(QLatin1Char('|'));
}

TEST(TStringList, DelimitedTextTable)
{
    const struct {
        const char *in;
        bool strict;
        const char *items;  // joined by '|'
        const char *out;    // written back
    } cases[] = {
        {"a,b,c", false, "a|b|c", "a,b,c"},
        {"a b,c", false, "a|b|c", "a,b,c"},
        {"\"a b\",c", false, "a b|c", "\"a b\",c"},
        {"  a , b  ", false, "a|b", "a,b"},
        {"a,,b", false, "a||b", "a,,b"},
        {"a,", false, "a|", "a,"},
        {"\"say \"\"hi\"\"\",x", false, "say \"hi\"|x", "\"say \"\"hi\"\"\",x"},
        {"\"a\"b,c", false, "a|b|c", "a,b,c"},
        {"\"unclosed", false, "unclosed", "unclosed"},
        {"\"\"", false, "", "\"\""},
        {"", false, "", ""},
        {"a b,c", true, "a b|c", "a b,c"},
        {" a ,b", true, " a |b", " a ,b"},
        {"\"x,y\",z", true, "x,y|z", "\"x,y\",z"},
    };
    for (const auto &c : cases) {
        TStringList l;
        // Set before the text, because the flag decides whether a space separates items: a b,c
        // gives a|b|c without it and a b|c with it. It affects writing too: an item with a space
        // is quoted only when the flag is off.
        l.SetStrictDelimiter(c.strict);
        l.SetDelimitedText(QString::fromUtf8(c.in));
        EXPECT_EQ(joined(l), QString::fromUtf8(c.items)) << c.in;
        EXPECT_EQ(l.DelimitedText(), QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(TStringList, OtherDelimiterAndQuoteChar)
{
    TStringList l;
    l.SetDelimiter(QLatin1Char(';'));
    l.SetQuoteChar(QLatin1Char('\''));
    // Inside quotes the delimiter is plain text and a doubled quote char stands for one, so
    // 'it''s' becomes it's. The comma in c,d is ordinary text here.
    l.SetDelimitedText(QStringLiteral("'a;b';c,d;'it''s'"));
    EXPECT_EQ(joined(l), QStringLiteral("a;b|c,d|it's"));
    EXPECT_EQ(l.DelimitedText(), QStringLiteral("'a;b';c,d;'it''s'"));
    // CommaText ignores the list's own delimiter and quote char.
    EXPECT_EQ(l.CommaText(), QStringLiteral("a;b,\"c,d\",it's"));
    // Reading ignores the list's own settings as well: the comma and the space separate, while the
    // semicolon inside double quotes stays in its item.
    l.SetCommaText(QStringLiteral("x y,\"p;q\""));
    EXPECT_EQ(joined(l), QStringLiteral("x|y|p;q"));
}

TEST(TStringList, NamesAndValues)
{
    TStringList l = listOf({"Host=db1", "Port=5432", "plain", "Empty=", "Eq=a=b"});
    EXPECT_EQ(l.Names(0), QStringLiteral("Host"));
    // An item without a separator has no name.
    EXPECT_EQ(l.Names(2), QString());
    // Names match regardless of case until SetCaseSensitive(true) below. Only the first separator
    // splits, so Eq=a=b has the value a=b.
    EXPECT_EQ(l.Values(QStringLiteral("port")), QStringLiteral("5432"));
    EXPECT_EQ(l.Values(QStringLiteral("Eq")), QStringLiteral("a=b"));
    EXPECT_EQ(l.Values(QStringLiteral("missing")), QString());
    EXPECT_EQ(l.IndexOfName(QStringLiteral("Empty")), 3);
    EXPECT_EQ(l.ValueFromIndex(4), QStringLiteral("a=b"));

    // Three outcomes of SetValues: Port exists and is replaced in place, User is missing and is
    // appended, and Host is removed by the empty value. The removal moves Port to index 0, which
    // SetValueFromIndex below relies on.
    l.SetValues(QStringLiteral("Port"), QStringLiteral("6000"));
    l.SetValues(QStringLiteral("User"), QStringLiteral("kv"));
    l.SetValues(QStringLiteral("Host"), QString());
    EXPECT_EQ(joined(l), QStringLiteral("Port=6000|plain|Empty=|Eq=a=b|User=kv"));
    l.SetValueFromIndex(0, QStringLiteral("7"));
    EXPECT_EQ(l[0], QStringLiteral("Port=7"));

    l.SetCaseSensitive(true);
    EXPECT_EQ(l.IndexOfName(QStringLiteral("port")), -1);

    TStringList colon;
    colon.SetNameValueSeparator(QLatin1Char(':'));
    colon.Add(QStringLiteral("k:v=w"));
    EXPECT_EQ(colon.Values(QStringLiteral("k")), QStringLiteral("v=w"));

    // Setting a value on a sorted list keeps it sorted.
    TStringList sorted = listOf({"b=2", "c=3"});
    sorted.SetSorted(true);
    sorted.SetValues(QStringLiteral("b"), QStringLiteral("9"));
    sorted.SetValues(QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_EQ(joined(sorted), QStringLiteral("a=1|b=9|c=3"));
}

TEST(TStringList, TextSplitsOnEveryLineBreak)
{
    TStringList l;
    // CR LF counts as one break, as do a lone LF and a lone CR. The two pairs after d therefore
    // enclose exactly one empty item.
    l.SetText(QStringLiteral("a\r\nb\nc\rd\r\n\r\ne"));
    EXPECT_EQ(joined(l), QStringLiteral("a|b|c|d||e"));
    EXPECT_EQ(l.Text(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"));
    // Text ends every item with a break, the last one included, so a trailing break must not
    // produce an extra empty item when read back.
    l.SetText(QStringLiteral("x\r\n"));
    EXPECT_EQ(l.Count(), 1);
    l.SetText(QString());
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Text(), QString());
}

TEST(TStringList, SortedListsAndDuplicates)
{
    const struct {
        TDuplicates duplicates;
        bool caseSensitive;
        const char *items;
    } cases[] = {
        {TDuplicates::dupIgnore, false, "apple|Banana|cherry"},
        // A new equal item goes before the first of its equals.
        {TDuplicates::dupAccept, false, "Apple|apple|Banana|Cherry|cherry"},
        {TDuplicates::dupIgnore, true, "apple|Apple|Banana|cherry|Cherry"},
    };
    for (const auto &c : cases) {
        TStringList l;
        // The settings come before the items, because each Add finds its place and meets the
        // duplicate rule as it happens. With dupIgnore and no case, Apple is dropped since apple
        // is already there, and the first spelling stays.
        l.SetSorted(true);
        l.SetDuplicates(c.duplicates);
        l.SetCaseSensitive(c.caseSensitive);
        for (const char *s : {"cherry", "apple", "Banana", "Apple", "Cherry"})
            l.Add(QString::fromUtf8(s));
        EXPECT_EQ(joined(l), QString::fromUtf8(c.items));
    }

    TStringList before;
    before.SetSorted(true);
    before.SetDuplicates(TDuplicates::dupAccept);
    // Step by step: b; a b; a B b; a b B b; A a b B b.
    for (const char *s : {"b", "a", "B", "b", "A"})
        before.Add(QString::fromUtf8(s));
    EXPECT_EQ(joined(before), QStringLiteral("A|a|b|B|b"));

    TStringList strict;
    strict.SetSorted(true);
    strict.SetDuplicates(TDuplicates::dupError);
    strict.Add(QStringLiteral("b"));
    EXPECT_THROW(strict.Add(QStringLiteral("B")), EStringListError);
    // The text is no duplicate and 0 is its sorted place, so it is the writing by position that a
    // sorted list refuses.
    EXPECT_THROW(strict.Insert(0, QStringLiteral("a")), EStringListError);
    EXPECT_THROW(strict.SetStrings(0, QStringLiteral("a")), EStringListError);
    EXPECT_EQ(strict.Count(), 1);

    TStringList l;
    l.SetSorted(true);
    l.SetDuplicates(TDuplicates::dupAccept);
    // Stored as a, c, c, m, x, which the indexes below refer to; n would go between m at 3 and x
    // at 4.
    for (const char *s : {"m", "c", "x", "c", "a"})
        l.Add(QString::fromUtf8(s));
    int index = -1;
    EXPECT_TRUE(l.Find(QStringLiteral("c"), index));
    EXPECT_EQ(index, 1); // the first of the duplicates
    EXPECT_FALSE(l.Find(QStringLiteral("n"), index));
    EXPECT_EQ(index, 4); // where it would go
    EXPECT_EQ(l.IndexOf(QStringLiteral("X")), 4);
    EXPECT_EQ(l.IndexOf(QStringLiteral("zz")), -1);
}

TEST(TStringList, SortingKeepsObjectsWithTheirItems)
{
    int tags[40] = {};
    TStringList l;
    // 17 and 40 share no factor, so the products modulo 40 visit each number from 0 to 39 once,
    // out of order: 0, 17, 34, 11. Padding to two digits makes text order equal number order. The
    // addresses serve only as identities to compare.
    for (int i = 0; i < 40; ++i)
        l.AddObject(QString::number((i * 17) % 40).rightJustified(2, QLatin1Char('0')),
                    reinterpret_cast<TObject *>(&tags[(i * 17) % 40]));
    l.Sort();
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(l[i].toInt(), i);
        EXPECT_EQ(l.Objects(i), reinterpret_cast<TObject *>(&tags[i]));
    }
    // By length descending, through indexes as the comparison sees them.
    TStringList words = listOf({"bb", "a", "dddd", "ccc"});
    // A negative result puts a first. For bb and dddd it is 4 - 2 = 2, so dddd comes before bb.
    words.CustomSort([](const TStringList &list, int a, int b) { return int(list[b].size() - list[a].size()); });
    EXPECT_EQ(joined(words), QStringLiteral("dddd|ccc|bb|a"));
    // Unsorted lists keep their order until asked.
    EXPECT_EQ(joined(listOf({"b", "a"})), QStringLiteral("b|a"));
}

TEST(TStringList, EditingAndIndexErrors)
{
    TStringList l = listOf({"a", "b", "c"});
    // The items go from a b c to a x b c, then x b c, then c b x.
    l.Insert(1, QStringLiteral("x"));
    l.Delete(0);
    l.Exchange(0, 2);
    EXPECT_EQ(joined(l), QStringLiteral("c|b|x"));
    // Adding a list to itself must take the three items it had at the start, not follow its own
    // growing end.
    l.AddStrings(l);
    EXPECT_EQ(l.Count(), 6);
    EXPECT_THROW(l.Strings(6), EStringListError);
    EXPECT_THROW(l.Delete(-1), EStringListError);
    EXPECT_THROW(l.Insert(7, QString()), EStringListError);
    try {
        l.Objects(9);
        FAIL();
    } catch (const EStringListError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (9)"));
    }
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

TEST(TStringList, FilesRoundTrip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    TStringList l = listOf({"Ærlig", "zwei", ""});
    l.SaveToFile(path);
    TStringList back;
    back.LoadFromFile(path);
    EXPECT_EQ(joined(back), joined(l));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Saved without a second argument, Æ is the single byte C6. The last, empty item still gets
    // its own line break.
    EXPECT_EQ(raw.readAll(), QByteArray("\xC6rlig\r\nzwei\r\n\r\n"));
    raw.close();
    l.SaveToFile(path, 437);
    back.LoadFromFile(path, 437);
    EXPECT_EQ(joined(back), joined(l));

    QFile bom(dir.filePath(QStringLiteral("bom.txt")));
    ASSERT_TRUE(bom.open(QIODevice::WriteOnly));
    // The first three bytes are the UTF-8 byte order mark. It makes the load read C3 86 as Æ
    // without being told the encoding, and it must not end up in the first item.
    bom.write("\xEF\xBB\xBF\xC3\x86x\r\ny");
    bom.close();
    back.LoadFromFile(bom.fileName());
    EXPECT_EQ(joined(back), QStringLiteral("Æx|y"));

    EXPECT_THROW(back.LoadFromFile(dir.filePath(QStringLiteral("missing.txt"))), EFOpenError);
    // The parent folders do not exist and saving does not create them.
    EXPECT_THROW(l.SaveToFile(dir.filePath(QStringLiteral("no/such/dir.txt"))), EFCreateError);
}

} // namespace
