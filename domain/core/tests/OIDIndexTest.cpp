// The flat OID index (of the identity maps and the lists) against a standard map under random inserts, look-ups and removals,
// with keys that collide in the array (runs wrapping its end, removals inside runs).
#include "domain/core/OIDIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_map>

namespace kv::test {

namespace {

// Stand-in object addresses: the index only stores and compares them.
TBaseObject *objectNo(std::int32_t n) { return reinterpret_cast<TBaseObject *>(std::uintptr_t(n) * 16u); }

void expectSame(const TOIDIndex &index, const std::unordered_map<std::int32_t, TBaseObject *> &model,
                std::int32_t largestKey)
{
    ASSERT_EQ(index.Size(), model.size());
    for (std::int32_t k = -2; k <= largestKey + 2; ++k) {
        const auto it = model.find(k);
        ASSERT_EQ(index.Find(k), it == model.end() ? nullptr : it->second) << "key " << k;
    }
}

} // namespace

TEST(OIDIndex, RandomInsertsAndRemovalsFindWhatAStandardMapFinds)
{
    // Six keys keep the index near its few inline entries, the first ones held without an array.
    for (const std::int32_t largestKey : {6, 40, 3000, 1 << 20}) {
        std::mt19937 random{static_cast<std::uint32_t>(largestKey)};
        std::uniform_int_distribution<std::int32_t> key(-3, largestKey);
        TOIDIndex index;
        std::unordered_map<std::int32_t, TBaseObject *> model;
        for (int step = 0; step < 20000; ++step) {
            const std::int32_t k = key(random);
            if (random() % 3 != 0) {
                const bool fresh = k > 0 && model.count(k) == 0;
                ASSERT_EQ(index.Insert(k, objectNo(step + 1)), fresh) << "insert " << k;
                if (fresh)
                    model.emplace(k, objectNo(step + 1));
            } else {
                const auto it = model.find(k);
                ASSERT_EQ(index.Erase(k), it == model.end() ? nullptr : it->second) << "erase " << k;
                if (it != model.end())
                    model.erase(it);
            }
            if (step % 997 == 0 && largestKey <= 3000)
                expectSame(index, model, largestKey);
        }
        if (largestKey <= 3000)
            expectSame(index, model, largestKey);
        for (const auto &[k, obj] : model)
            ASSERT_EQ(index.Find(k), obj);
        // Objects come by ascending OID: the order the identity map frees them in.
        std::vector<std::int32_t> keys;
        for (const auto &entry : model)
            keys.push_back(entry.first);
        std::sort(keys.begin(), keys.end());
        const std::vector<TBaseObject *> objects = index.Objects();
        ASSERT_EQ(objects.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(objects[i], model.at(keys[i]));
    }
}

TEST(OIDIndex, ReserveKeepsEntriesAndClearEmpties)
{
    TOIDIndex index;
    EXPECT_EQ(index.Find(1), nullptr);
    EXPECT_EQ(index.Erase(1), nullptr);
    EXPECT_FALSE(index.Insert(0, objectNo(1)));
    EXPECT_FALSE(index.Insert(5, nullptr));
    for (std::int32_t k = 1; k <= 100; ++k)
        ASSERT_TRUE(index.Insert(k, objectNo(k)));
    EXPECT_FALSE(index.Insert(7, objectNo(1000))); // the first object stays
    index.Reserve(100000);
    for (std::int32_t k = 1; k <= 100; ++k)
        ASSERT_EQ(index.Find(k), objectNo(k));
    for (std::int32_t k = 2; k <= 100; k += 2)
        ASSERT_EQ(index.Erase(k), objectNo(k));
    EXPECT_EQ(index.Size(), 50u);
    for (std::int32_t k = 1; k <= 100; ++k)
        ASSERT_EQ(index.Find(k), k % 2 ? objectNo(k) : nullptr);
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find(1), nullptr);
    EXPECT_TRUE(index.Insert(1, objectNo(1)));
    EXPECT_EQ(index.Find(1), objectNo(1));
}

} // namespace kv::test
