/*
 * Tests THashMap through its public calls: inserting, finding, erasing, visiting, moving and
 * clearing. The key class passed as a template argument supplies Hash and Same, and the two
 * classes here use that to force collisions and to ignore case. The central test replays a random
 * sequence on the map and on std::map and compares the results.
 */
#include "platform/rtl/HashMap.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace kv {
namespace {

// Keys that all fall into a few homes: every run is long, and erasing must shift entries back
// across runs and across the end of the array.
struct TCrowdedKey {
    // Gives only the hashes 0, 1 and 2. Keys must not be negative, since a negative remainder
    // would turn into a huge std::size_t.
    static std::size_t Hash(int Key) noexcept { return std::size_t(Key % 3); }
    static bool Same(int A, int B) { return A == B; }
};

// Keys that Same calls equal must hash alike, so Hash folds the case before hashing.
struct TCaselessKey {
    static std::size_t Hash(const QString &Key) noexcept { return std::size_t(qHash(Key.toCaseFolded())); }
    static bool Same(const QString &A, const QString &B) { return A.compare(B, Qt::CaseInsensitive) == 0; }
};

TEST(HashMapTest, InsertKeepsTheFirstValueAndFindsEveryKey)
{
    THashMap<int, int> map;
    EXPECT_EQ(map.Find(1), nullptr);
    EXPECT_FALSE(map.Erase(1));
    for (int k = 1; k <= 1000; ++k)
        EXPECT_TRUE(map.Insert(k, 10 * k).second);
    // A refused insert returns the value already held, here 70, and false.
    const auto [held, stored] = map.Insert(7, -1);
    EXPECT_FALSE(stored);
    EXPECT_EQ(*held, 70);
    EXPECT_EQ(map.Size(), 1000u);
    for (int k = 1; k <= 1000; ++k)
        ASSERT_NE(map.Find(k), nullptr) << k;
    EXPECT_EQ(map.Find(0), nullptr);
    EXPECT_EQ(map.Find(1001), nullptr);
    ++map[5];
    map[2000] = 3;
    EXPECT_EQ(*map.Find(5), 51);
    EXPECT_EQ(*map.Find(2000), 3);
}

// Random inserts and erases against std::map, on keys that collide all the time.
TEST(HashMapTest, FollowsAReferenceMapThroughInsertsAndErases)
{
    THashMap<int, int, TCrowdedKey> map;
    std::map<int, int> reference;
    // The fixed seed repeats the same sequence on every run, so a reported step can be reproduced.
    std::mt19937 random(42);
    for (int step = 0; step < 20000; ++step) {
        const int key = int(random() % 200);
        // One step in three erases, so the map settles at about two thirds of the 200 keys and
        // both hits and misses occur.
        if (random() % 3 == 0) {
            EXPECT_EQ(map.Erase(key), reference.erase(key) == 1) << step;
        } else {
            const bool fresh = reference.emplace(key, step).second;
            EXPECT_EQ(map.Insert(key, step).second, fresh) << step;
        }
        ASSERT_EQ(map.Size(), reference.size());
    }
    for (int key = 0; key < 200; ++key) {
        const auto at = reference.find(key);
        const int *value = map.Find(key);
        ASSERT_EQ(value != nullptr, at != reference.end()) << key;
        if (value)
            EXPECT_EQ(*value, at->second);
    }
    std::size_t visited = 0;
    map.ForEach([&](int Key, int Value) {
        ++visited;
        // at throws for a key that the reference lacks.
        EXPECT_EQ(reference.at(Key), Value);
    });
    EXPECT_EQ(visited, reference.size());
}

TEST(HashMapTest, KeyClassDecidesSamenessAndClearOrMoveEmpties)
{
    THashMap<QString, int, TCaselessKey> map;
    map.Reserve(100);
    EXPECT_TRUE(map.Insert(QStringLiteral("Room"), 1).second);
    EXPECT_FALSE(map.Insert(QStringLiteral("ROOM"), 2).second);
    EXPECT_EQ(*map.Find(QStringLiteral("room")), 1);
    EXPECT_TRUE(map.Erase(QStringLiteral("rOOm")));
    EXPECT_TRUE(map.Empty());

    map[QStringLiteral("A")] = 1;
    THashMap<QString, int, TCaselessKey> moved = std::move(map);
    EXPECT_EQ(*moved.Find(QStringLiteral("a")), 1);
    // A moved-from map must still answer calls, as an empty one.
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find(QStringLiteral("a")), nullptr);
    moved.Clear();
    EXPECT_EQ(moved.Find(QStringLiteral("a")), nullptr);
    moved[QStringLiteral("b")] = 2; // usable again after Clear
    EXPECT_EQ(moved.Size(), 1u);
}

} // namespace
} // namespace kv
