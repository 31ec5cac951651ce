/*
 * Checks the integer-keyed hash list through its public calls: which keys it takes, when it grows
 * and who frees the objects. The list holds plain pointers, so the tests either keep the objects
 * alive themselves or ask Clear(true) to free them. At the initial capacity of 100 a key's bucket
 * follows from its remainder, so 5 and 105 meet in one bucket.
 */
#include "domain/core/HashList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace kv;

TEST(HashList, StrToHashMatchesKnownValues)
{
    EXPECT_EQ(TCustomHashList::StrToHash(""), -1);
    EXPECT_EQ(TCustomHashList::StrToHash("abc"), 28253);
    EXPECT_NE(TCustomHashList::StrToHash("abd"), TCustomHashList::StrToHash("abc"));
}

TEST(HashList, SelfTestPasses)
{
    EXPECT_TRUE(TCustomHashList::Test());
}

TEST(HashList, PutGetRemoveRules)
{
    TTestObject a(1), b(2);
    TCustomHashList list;
    EXPECT_FALSE(list.Put(0, &a));
    EXPECT_FALSE(list.Put(-3, &a));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(list.Put(105, &a));
    EXPECT_FALSE(list.Put(105, &b));
    EXPECT_EQ(list.Get(105), &a);
    // The same duplicate Put that returned false above now throws instead; the object stored first
    // stays, as Remove(105) shows below.
    list.SetRaiseOnCollision(true);
    try {
        list.Put(105, &b);
        FAIL() << "collision not raised";
    } catch (const EHashListError &e) {
        EXPECT_EQ(e.Message(), "A collision has accrued id: 105");
    }
    // 5 shares the bucket of 105; removing both empties the bucket slot.
    EXPECT_TRUE(list.Put(5, &b));
    EXPECT_EQ(list.ExtractBuckets().size(), 1u);
    EXPECT_EQ(list.Remove(105), &a);
    EXPECT_EQ(list.Remove(5), &b);
    EXPECT_EQ(list.Remove(5), nullptr);
    EXPECT_EQ(list.Get(5), nullptr);
    EXPECT_TRUE(list.ExtractBuckets().empty());
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(HashList, RehashesAtThePutThatFinds76BucketsInUse)
{
    std::vector<std::unique_ptr<TTestObject>> objects;
    TCustomHashList list;
    auto put = [&](int k) {
        objects.push_back(std::make_unique<TTestObject>(k));
        return list.Put(k, objects.back().get());
    };
    for (int k = 1; k <= 75; ++k)
        ASSERT_TRUE(put(k));
    // Keys landing in buckets already in use do not count towards the threshold.
    for (int k = 101; k <= 175; ++k)
        ASSERT_TRUE(put(k));
    EXPECT_EQ(list.GetCapacity(), 100);
    // Put looks at the bucket count before it inserts: this call finds 75 in use and leaves 76, so
    // only the next one doubles the table.
    ASSERT_TRUE(put(76));
    EXPECT_EQ(list.GetUsedBuckets(), 76);
    EXPECT_EQ(list.GetCapacity(), 100);
    ASSERT_TRUE(put(77)); // finds 76 buckets in use
    EXPECT_EQ(list.GetCapacity(), 200);
    EXPECT_EQ(list.GetCount(), 152);
    for (const auto &o : objects)
        EXPECT_EQ(list.Get(o->GetValue()), o.get()) << o->GetValue();
}

TEST(HashList, ClearRestoresInitialCapacityAndFreesOnlyWhenAsked)
{
    TTestObject kept(1);
    {
        TCustomHashList list(10);
        // One stack object stands under all 30 keys, so this list must be cleared with false.
        for (int k = 1; k <= 30; ++k)
            list.Put(k, &kept);
        EXPECT_GT(list.GetCapacity(), 10);
        list.Clear(false);
        EXPECT_EQ(list.GetCapacity(), 10);
        EXPECT_EQ(list.GetCount(), 0);
    }
    EXPECT_EQ(kept.GetValue(), 1);
    TCustomHashList owning;
    // The 50 multiples of 7 leave different remainders by 100, so they take 50 buckets and stay
    // below the growth threshold.
    for (int k = 1; k <= 50; ++k)
        owning.Put(k * 7, new TTestObject(k));
    EXPECT_EQ(owning.ExtractObjects().size(), 50u);
    owning.Clear(true); // leak checkers see the 50 objects freed
    EXPECT_EQ(owning.GetCount(), 0);
    EXPECT_EQ(owning.GetCapacity(), 100);
}

TEST(HashList, DetachBucketsHandsTheTreesOver)
{
    TTestObject a(1);
    TCustomHashList list;
    // Keys 3 and 203 meet in bucket 3, so both entries come out in a single tree.
    list.Put(3, &a);
    list.Put(203, &a);
    auto trees = list.DetachBuckets();
    ASSERT_EQ(trees.size(), 1u);
    EXPECT_EQ(trees[0]->GetCount(), 2);
    EXPECT_EQ(list.Get(3), nullptr);
}
