#include "domain/tests/support/FlatTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace kv::test {
namespace {

// Random inserts and erases against std::map: every key must stay findable after the runs it
// sits in were shifted by erases and the array grew, and no erased key may come back.
TEST(FlatTableTest, AgreesWithAMapOverMixedInsertsAndErases)
{
    for (const std::int32_t range : {40, 5000}) { // dense keys (long runs) and sparse ones
        TFlatTable<std::int32_t, int> table;
        std::map<std::int32_t, int> model;
        std::mt19937 random(7);
        for (int step = 0; step < 20000; ++step) {
            const std::int32_t key = std::int32_t(random() % std::uint32_t(range)) + 1;
            if (random() % 3 == 0) {
                EXPECT_EQ(table.Erase(key), model.erase(key) == 1) << key;
            } else {
                EXPECT_EQ(table.Insert(key, step), model.emplace(key, step).second) << key;
            }
        }
        ASSERT_EQ(table.Size(), model.size());
        for (std::int32_t key = 1; key <= range; ++key) {
            const int *value = table.Find(key);
            const auto it = model.find(key);
            ASSERT_EQ(value != nullptr, it != model.end()) << key;
            if (value)
                EXPECT_EQ(*value, it->second) << "the first value of a key stays";
        }
        EXPECT_EQ(table.Keys().size(), model.size());
    }
}

// Keys in order, in steps of the array's size and negative ones, stored with and without room
// made first, then half of them erased: every key held is found with its value, none other is.
TEST(FlatTableTest, KeysInStepsAndRoomMadeFirstKeepEveryKeyFindable)
{
    struct TCase {
        const char *Name;
        std::int32_t First, Step;
        int Count;
        bool Reserve;
    };
    for (const TCase &c : {TCase{"in order", 1, 1, 3000, false}, TCase{"in order, room made", 20002, 1, 3000, true},
                           TCase{"steps of 1024", 1024, 1024, 3000, false}, TCase{"steps of 2^16", 65536, 65536, 3000, true},
                           TCase{"negative", -1, -7, 3000, false}}) {
        SCOPED_TRACE(c.Name);
        TFlatTable<std::int32_t, int> table;
        if (c.Reserve)
            table.Reserve(std::size_t(c.Count));
        for (int i = 0; i < c.Count; ++i)
            ASSERT_TRUE(table.Insert(c.First + i * c.Step, i));
        for (int i = 0; i < c.Count; i += 2)
            ASSERT_TRUE(table.Erase(c.First + i * c.Step));
        EXPECT_EQ(table.Size(), std::size_t(c.Count / 2));
        for (int i = 0; i < c.Count; ++i) {
            const int *value = table.Find(c.First + i * c.Step);
            if (i % 2 == 0) {
                EXPECT_EQ(value, nullptr) << i;
            } else {
                ASSERT_NE(value, nullptr) << i;
                EXPECT_EQ(*value, i);
            }
        }
        EXPECT_EQ(table.Find(c.First + c.Count * c.Step), nullptr);
    }
}

TEST(FlatTableTest, TheFreeKeyIsNeverStoredAndClearEmpties)
{
    int a = 0, b = 0;
    TFlatTable<const int *, int> table;
    EXPECT_FALSE(table.Insert(nullptr, 1));
    EXPECT_EQ(table.Find(nullptr), nullptr);
    EXPECT_FALSE(table.Erase(&a));
    EXPECT_TRUE(table.Insert(&a, 1));
    EXPECT_TRUE(table.Insert(&b, 2));
    EXPECT_FALSE(table.Insert(&a, 3));
    EXPECT_EQ(*table.Find(&a), 1);
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(&b), nullptr);
    EXPECT_TRUE(table.Insert(&b, 4)) << "usable again after Clear";
    EXPECT_EQ(*table.Find(&b), 4);
}

} // namespace
} // namespace kv::test
