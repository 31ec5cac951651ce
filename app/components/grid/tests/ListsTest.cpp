/*
 * Tests the sparse lists that hold a grid's items by index, from single puts up to saved records.
 * TSList keeps its items in blocks of 16 and reads 0 wherever nothing is stored. The value lists
 * put a default on top of that, and with line sizes they also turn indexes into positions and
 * back. Other tests cover the ownership of objects, version numbers, and lists nested in lists.
 * Saving goes through TXLWriter and loading through TXLReader, where damaged bytes must raise
 * EXLGridError.
 */
#include "app/components/grid/XLLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace kv;

namespace {
// Counts the living objects in an int of the test, so that a deletion by the list can be seen. The
// int must outlive the list, since the destructor still writes to it.
struct Counted : TSObject {
    explicit Counted(int &alive) : alive(alive) { ++alive; }
    ~Counted() override { --alive; }
    int &alive;
};
QByteArray Saved(const TSList &list)
{
    TXLWriter w;
    list.SaveToStream(w);
    return w.Data();
}
} // namespace

TEST(SparseLists, NilPutsAllocateNothingAndFreedItemsKeepTheirBlock)
{
    TSList list;
    list.Put(5, 0);
    EXPECT_EQ(list.BlockCount(), 0);
    list.Put(5, 7);
    // Putting 0 removes the item but not its block: Last() falls back to -1 while one block stays
    // in use and is still written.
    list.Put(5, 0);
    EXPECT_EQ(list.Last(), -1);
    EXPECT_EQ(list.UsedBlocks(), 1);
    const QByteArray bytes = Saved(list);
    // A record is one byte of kind, four of count, four for the number of used blocks, then for
    // each block four for its number and sixteen items of four. One block makes 77 bytes, with the
    // items from byte 13 on.
    ASSERT_EQ(bytes.size(), 1 + 4 + 4 + 4 + 16 * 4);
    EXPECT_EQ(bytes.mid(5, 4), QByteArray("\x01\0\0\0", 4)); // UsedBlocks 1
    EXPECT_EQ(bytes.mid(13), QByteArray(64, '\0'));          // sixteen zeros
    EXPECT_EQ(list.Get(-1), 0);
    EXPECT_EQ(list.Get(list.Last() + 1), 0);
}

TEST(SparseLists, HighestUsableIndexAndWritesAboveIt)
{
    TSList list;
    // Block numbers have 16 bits and a block holds 16 items: 65536 × 16 − 1 = 1048575. Beyond that
    // a put raises, while a read still gives 0.
    EXPECT_EQ(list.MaxIndex(), 1048575);
    list.Put(1048575, 3);
    EXPECT_EQ(list.Get(1048575), 3);
    EXPECT_THROW(list.Put(1048576, 3), EXLGridError);
    EXPECT_EQ(list.Get(1048576), 0);
}

TEST(SparseLists, DefaultsOfValueLists)
{
    TDefSList def;
    def.SetDefault(5);
    def.SetValue(1, 7);
    // A value equal to the default is not kept as the line's own, so such a line follows later
    // changes of the default.
    def.SetValue(2, 5);
    EXPECT_EQ(def.GetValue(1), 7);
    EXPECT_EQ(def.Get(2), 0); // the default is not stored
    def.SetDefault(9);
    EXPECT_EQ(def.GetValue(1), 7); // own values stay
    EXPECT_EQ(def.GetValue(3), 9);
    def.SetValue(1, -1); // stored as 0: removed, the line reads the default
    EXPECT_EQ(def.Get(1), 0);
    EXPECT_EQ(def.GetValue(1), 9);

    TZeroSList zero;
    zero.SetDefault(20);
    zero.SetValue(3, 40);
    zero.SetDefault(60);
    EXPECT_TRUE(zero.IsEmpty());
    EXPECT_EQ(zero.GetValue(3), 60);
}

TEST(SparseLists, ValuesOfARangeReadAsEachIndexDoes)
{
    // Stored values in the first and third blocks of 16, none in the second, the last stored
    // at 40: the range runs past it and reads the default there.
    TDefSList def;
    def.SetDefault(5);
    // The 0 at index 32 is a value of its own and must not read as the default 5.
    for (auto [index, value] : {std::pair{0, 1}, {15, 2}, {32, 0}, {40, 3}})
        def.SetValue(index, value);
    // The lengths cover nothing, one item, exactly one block, one item into the empty second
    // block, the end at the last stored item, and a stretch beyond it. The filler -99 is neither
    // stored nor the default, so an entry left unwritten shows up.
    for (int n : {0, 1, 16, 17, 41, 60}) {
        std::vector<std::int32_t> values(std::size_t(n), -99);
        def.GetValues(values);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(values[std::size_t(i)], def.GetValue(i)) << n << " " << i;
    }
    std::vector<std::int32_t> values(48);
    def.GetValues(values);
    EXPECT_EQ((std::vector<std::int32_t>{values[0], values[15], values[16], values[32], values[40], values[47]}),
              (std::vector<std::int32_t>{1, 2, 5, 0, 3, 5}));
}

TEST(SparseLists, PeekAndVisitItemsReadAsGetDoes)
{
    // Items in the first and third blocks of 16, none in the second, a nil put in the first.
    TSList list;
    for (auto [index, item] : {std::pair{0, 4}, {7, 0}, {15, 9}, {33, 2}, {40, 6}})
        list.Put(index, item);
    std::vector<TSList::TItem> visited;
    // Items come in index order, and the nil at 7 is passed over.
    list.VisitItems([&](TSList::TItem item) { visited.push_back(item); });
    EXPECT_EQ(visited, (std::vector<TSList::TItem>{4, 9, 2, 6}));
    EXPECT_EQ(list.Get(33), 2);
    for (int index : {-1, 0, 7, 15, 16, 33, 40, 41, 100000})
        EXPECT_EQ(list.Peek(index), list.Get(index)) << index;
    // Prefetching has no result to compare; the calls must just be harmless, on a list without
    // blocks too.
    list.Prefetch(0);
    list.Prefetch(1);
    TSList empty;
    empty.Prefetch(0);
    empty.Prefetch(1);
    empty.VisitItems([](TSList::TItem) { ADD_FAILURE(); });
    EXPECT_EQ(empty.Peek(0), 0);
}

TEST(SparseLists, PositionAndIndexAt)
{
    TZeroSList list;
    list.SetDefault(20);
    struct Case {
        std::int64_t pos, index, start;
    } cases[] = {{0, 0, 0}, {20, 1, 20}, {39, 1, 20}, {-5, 0, 0}, {1000, 50, 1000}};
    for (const Case &c : cases) {
        std::int64_t p = c.pos;
        EXPECT_EQ(list.IndexAt(p), c.index) << c.pos;
        EXPECT_EQ(p, c.start) << c.pos;
    }
    EXPECT_EQ(list.Position(0), 0);
    EXPECT_EQ(list.Position(-3), 0);
    list.SetValue(2, 50);
    list.SetValue(3, 0); // a line of size 0 holds no position
    list.SetValue(40, 5);
    EXPECT_EQ(list.Position(3), 90);
    EXPECT_EQ(list.Position(4), 90);
    EXPECT_EQ(list.Position(41), 40 * 20 + 30 - 20 + 5);
    EXPECT_EQ(list.Position(100), 100 * 20 + 30 - 20 - 15);
    for (std::int64_t pos = 1; pos < 1200; pos += 7) {
        std::int64_t p = pos;
        const int index = list.IndexAt(p);
        EXPECT_LE(list.Position(index), pos);
        EXPECT_EQ(p, list.Position(index));
        EXPECT_GT(list.Position(index + 1), pos) << pos;
    }
}

TEST(SparseLists, SetCountFreesItemsAtAndBeyond)
{
    int alive = 0;
    TObjectSList list;
    for (int i : {0, 2, 7})
        list.PutObject(i, new Counted(alive));
    // Deletes the objects at 2 and 7. Count() then reports the limit that was set, and Last() the
    // highest item still there.
    list.SetCount(2);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(list.Last(), 0);
    EXPECT_EQ(list.Count(), 2);
}

TEST(SparseLists, EveryChangeGivesAVersionNoOtherListHas)
{
    TDefSList a, b;
    std::vector<std::uint64_t> seen = {a.Version(), b.Version()};
    // Remembers each version it is given, so that a later one is compared with those of both lists
    // and not just with the one before.
    const auto fresh = [&](std::uint64_t version) {
        const bool unseen = std::find(seen.begin(), seen.end(), version) == seen.end();
        seen.push_back(version);
        return unseen;
    };
    EXPECT_NE(a.Version(), b.Version());
    a.SetValue(3, 7);
    EXPECT_TRUE(fresh(a.Version()));
    const std::uint64_t stored = a.Version();
    EXPECT_EQ(a.GetValue(3), 7);
    EXPECT_EQ(a.Version(), stored); // reads change nothing
    a.SetDefault(4);                // changes what every absent item reads
    EXPECT_TRUE(fresh(a.Version()));
    a.SetCount(2);
    EXPECT_TRUE(fresh(a.Version()));
    b.SetValue(0, 1);
    b.Clear();
    EXPECT_TRUE(fresh(b.Version()));
    TDefSList c; // a list made later never repeats a version given out before
    EXPECT_TRUE(fresh(c.Version()));
}

TEST(SparseLists, ListOfListsRecordsRoundTrip)
{
    TListSList empty([] { return new TDefSList; });
    EXPECT_EQ(Saved(empty), QByteArray(4, '\0'));

    // The function passed in makes the inner lists. GetList() creates a missing one, while List()
    // just looks, which is why index 5 reads as null after loading.
    TListSList lists([] { return new TSList; });
    lists.GetList(3)->Put(17, 42);
    lists.GetList(5); // empty: not written
    const QByteArray bytes = Saved(lists);
    TListSList read([] { return new TSList; });
    TXLReader r(bytes);
    read.LoadFromStream(r);
    // The reader must stop exactly at the end of the record, or whatever follows it in a stream
    // would be read from the wrong place.
    EXPECT_EQ(r.Remaining(), 0);
    EXPECT_EQ(read.List(3)->Get(17), 42);
    EXPECT_EQ(read.List(5), nullptr);
}

TEST(SparseLists, DamagedRecordsRaise)
{
    // Sizes are passed along with the literals because the zero bytes in them would otherwise end
    // the string. The oversized block number, 65536, comes with its full 64 bytes of items, so
    // that the number is the one thing wrong.
    struct Case {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"kind 2", QByteArray("\x02\0\0\0\0\0\0\0\0", 9)},
        {"negative count", QByteArray("\0\xff\xff\xff\xff\0\0\0\0", 9)},
        {"blocks beyond the bytes", QByteArray("\0\0\0\0\0\xff\xff\xff\x7f", 9)},
        {"block number beyond 16 bits", QByteArray("\0\0\0\0\0\x01\0\0\0\0\0\x01\0", 13) + QByteArray(64, '\0')},
        {"short", QByteArray("\0\0", 2)},
    };
    for (const Case &c : cases) {
        TSList list;
        TXLReader r(c.bytes);
        EXPECT_THROW(list.LoadFromStream(r), EXLGridError) << c.what;
    }
}
