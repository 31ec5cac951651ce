// Change records: the queue merges by class and key with the higher kind winning; the change document
// reads back as written and refuses what this program never writes.
#include "persistence/sync/ChangeList.h"
#include "persistence/sync/ChangeXML.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

constexpr auto U = TUpdateType::utUpdate;
constexpr auto I = TUpdateType::utInsert;
constexpr auto D = TUpdateType::utDelete;
constexpr auto N = TUpdateType::utNone;

TEST(ChangeCollectionTest, QueuedKindsMergeByPrecedence)
{
    // Kinds are queued in this order under one key and class; Expected is the kind of the single
    // entry that is left.
    struct Case {
        std::vector<TUpdateType> Kinds;
        TUpdateType Expected;
    };
    // The rank is none, update, insert, delete, whatever the order of arrival. {U, I, U} ends as
    // an insert because the second update ranks lower, and {U, D, I} stays a delete although an
    // insert comes last.
    const Case cases[] = {
        {{U, I, U}, I}, {{I, D}, D}, {{U, D, I}, D}, {{D, U}, D}, {{N, U}, U}, {{U}, U},
    };
    for (const Case &c : cases) {
        TChangeCollection queue;
        for (TUpdateType kind : c.Kinds)
            queue.Add(5, QStringLiteral("TLevel"), kind);
        // Must hold before GetItem(0) is read, hence ASSERT and not EXPECT.
        ASSERT_EQ(queue.GetCount(), 1);
        EXPECT_EQ(queue.GetItem(0).UpdateType, c.Expected);
    }
}

TEST(ChangeCollectionTest, OneKeyInTwoClassesStaysTwoChanges)
{
    // Class and key together identify a change. TLevel 5 goes from update to insert on the third
    // Add, while TBasisModel 5 keeps its delete.
    TChangeCollection queue;
    queue.Add(5, QStringLiteral("TLevel"), U);
    queue.Add(5, QStringLiteral("TBasisModel"), D);
    queue.Add(5, QStringLiteral("TLevel"), I);
    ASSERT_EQ(queue.GetCount(), 2);
    EXPECT_EQ(queue.FindItem(5, QStringLiteral("TLevel"))->UpdateType, I);
    EXPECT_EQ(queue.FindItem(5, QStringLiteral("TBasisModel"))->UpdateType, D);
    EXPECT_EQ(queue.FindItem(6, QStringLiteral("TLevel")), nullptr);
}

TEST(ChangeCollectionTest, FindItemFindsEveryChangeAndOrderIsKept)
{
    TChangeCollection queue;
    // 3 and 9 come twice, so seven adds leave five entries. A repeat merges into the entry already
    // there and does not move it to the end, which gives the order 9, 3, 7, 1, 4 checked below.
    for (int oid : {9, 3, 7, 3, 1, 9, 4})
        queue.Add(oid, QStringLiteral("TLevel"), U);
    ASSERT_EQ(queue.GetCount(), 5);
    for (int oid : {9, 3, 7, 1, 4})
        EXPECT_NE(queue.FindItem(oid, QStringLiteral("TLevel")), nullptr) << oid;

    TChangeList list = queue.Extract();
    EXPECT_EQ(queue.GetCount(), 5); // extracting keeps the queue
    std::vector<int> order;
    for (const TChangeItem &item : list)
        order.push_back(item.OID);
    EXPECT_EQ(order, (std::vector<int>{9, 3, 7, 1, 4}));

    // A received list replaces the queue, merges duplicates and is emptied.
    list = {{2, QStringLiteral("TLevel"), U}, {2, QStringLiteral("TLevel"), D}, {2, QStringLiteral("TRoom"), I}};
    // The five older entries must go: kept beside the new ones they would make a count of 7.
    // TLevel 2 merges from update and delete to a delete, and TRoom 2 stays separate.
    queue.Assign(list);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(queue.GetCount(), 2);
    EXPECT_EQ(queue.GetItem(0).UpdateType, D);

    TChangeCollection copy;
    copy.Add(2, QStringLiteral("TLevel"), I);
    copy.Assign(queue);
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetItem(0).UpdateType, D);
}

// Values that are easily lost on the way through XML: negative numbers, a client without changes,
// and a name with markup characters, quotes, a trailing space and a CR LF. An XML reader turns a
// literal CR LF into a plain LF, so the name survives only if the writer escapes it.
TChangeDocument sampleDocument()
{
    return {
        {QStringLiteral("2026-12-15 10:11:12"), 3, 1234,
         {{I, 77, QStringLiteral("TLevel")}, {D, 77, QStringLiteral("TBasisModel")}, {U, -4, QStringLiteral("Ä&<> \r\n\t\"x\" ")}}},
        {QStringLiteral("2026-12-15 10:11:13"), 4, -99, {}},
    };
}

TEST(ChangeDocumentTest, AWrittenDocumentReadsBackUnchanged)
{
    const QByteArray text = WriteChangeDocument(sampleDocument());
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\""));
    TChangeDocument read;
    ASSERT_TRUE(ReadChangeDocument(text, read));
    EXPECT_EQ(read, sampleDocument());
    // Writing the read document again gives the same bytes, so the text depends on the records
    // alone.
    EXPECT_EQ(WriteChangeDocument(read), text);
}

TEST(ChangeDocumentTest, ContentThisProgramNeverWritesIsTheEmptyDocument)
{
    // Numbers must be plain decimal: a hex prefix, a leading space or 99999999999, beyond 32 bits,
    // is refused. Update type 4 lies just above delete, which is 3.
    const char *bad[] = {
        "",
        "<clients><client><id>3</id>",
        "<other/>",
        "<clients><client><id>0x10</id></client></clients>",
        "<clients><client><id> 3</id></client></clients>",
        "<clients><client><id>99999999999</id></client></clients>",
        "<clients><client><change><updatetype>4</updatetype></change></client></clients>",
        "<clients><client><change><oid>1<x/></oid></change></client></clients>",
        "<clients><client><client/></client></clients>",
        "<clients><client><id>1</id><deeper><a><b/></a></deeper></client></clients>",
        "<!DOCTYPE clients [<!ENTITY a \"aaaa\">]><clients><client><timestamp>&a;</timestamp></client></clients>",
        "<clients/><clients/>",
    };
    for (const char *text : bad) {
        // Starts filled, so the check for an empty result proves that a failed read clears what
        // the caller passed in.
        TChangeDocument read = sampleDocument();
        EXPECT_FALSE(ReadChangeDocument(QByteArray(text), read)) << text;
        EXPECT_TRUE(read.empty()) << text;
    }
    // An empty root is a valid document without clients. Only the return value tells it from a
    // refused text, as both leave the result empty.
    TChangeDocument read;
    EXPECT_TRUE(ReadChangeDocument("<clients/>", read));
    EXPECT_TRUE(read.empty());
}

TEST(ChangeDocumentTest, TimestampsUseFixedSeparators)
{
    // Single digits are padded, so 5:06:07 is written as 05:06:07. The text carries no time zone;
    // both directions work in local time.
    const QDateTime t(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(ChangeTimestamp(t), QStringLiteral("2026-03-04 05:06:07"));
    EXPECT_EQ(ParseChangeTimestamp(QStringLiteral("2026-03-04 05:06:07")), t);
    // An entry of an older writer with the locale's separator still reads.
    EXPECT_EQ(ParseChangeTimestamp(QStringLiteral("2026-03-04 05.06.07")), t);
    for (const char *text : {"", "2026-03-04", "2026-13-04 05:06:07", "2026/03/04 05:06:07x"})
        EXPECT_FALSE(ParseChangeTimestamp(QString::fromLatin1(text)).isValid()) << text;
}

} // namespace
