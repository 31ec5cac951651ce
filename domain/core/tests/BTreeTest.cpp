/*
 * Drives the TBTree through inserts, lookups, deletes and clearing, and checks its structure by
 * walking the nodes rather than trusting lookups alone. checkInvariants starts the recursive
 * checkNode at the root and compares the number of keys found with the tree's own count. Payload
 * supplies one distinct object per key, so a lookup can be checked by pointer identity. The bulk
 * test runs once for each insertion order, while the smaller tests cover deletion positions,
 * rejected keys, duplicates and extraction order.
 */
#include "domain/core/BTree.h"
#include "domain/core/HashList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

using namespace kv;

namespace {

// Walks the whole tree: parent links, key order within and across nodes, child counts matching
// key counts, all leaves at one depth. Returns the number of keys seen.
int checkNode(const TBTreeNode *n, const TBTreeNode *parent, int depth, int &leafDepth, std::int64_t lo,
              std::int64_t hi)
{
    // lo and hi are exclusive bounds inherited from the ancestors' keys, so a key in the wrong
    // subtree fails even if it is in order within its own node. A k2 of 0 means the node holds one
    // key.
    EXPECT_EQ(n->GetParent(), parent);
    const int k1 = n->GetKey1(), k2 = n->GetKey2();
    EXPECT_GT(k1, 0) << "slot 1 empty";
    EXPECT_TRUE(k2 == 0 || k2 > k1);
    EXPECT_TRUE(k1 > lo && k1 < hi);
    if (k2) {
        EXPECT_TRUE(k2 > lo && k2 < hi);
    }
    if (n->IsLeaf()) {
        EXPECT_EQ(n->GetMNode(), nullptr);
        EXPECT_EQ(n->GetRNode(), nullptr);
        // The first leaf reached sets the depth that all later leaves must match; the reference
        // carries it across the recursion.
        if (leafDepth < 0)
            leafDepth = depth;
        EXPECT_EQ(depth, leafDepth) << "leaves at different depths";
        EXPECT_EQ(n->GetLevel(), depth);
        return k2 ? 2 : 1;
    }
    EXPECT_NE(n->GetMNode(), nullptr);
    EXPECT_EQ(n->GetRNode() != nullptr, k2 != 0);
    int count = k2 ? 2 : 1;
    count += checkNode(n->GetLNode(), n, depth + 1, leafDepth, lo, k1);
    // With one key, the middle child is the last one and takes the whole upper range. Keys 10 and
    // 20 give it 10 to 20; key 10 alone gives it 10 to hi.
    count += checkNode(n->GetMNode(), n, depth + 1, leafDepth, k1, k2 ? k2 : hi);
    if (k2)
        count += checkNode(n->GetRNode(), n, depth + 1, leafDepth, k2, hi);
    return count;
}

void checkInvariants(const TBTree &tree)
{
    if (!tree.GetRoot()) {
        EXPECT_EQ(tree.GetCount(), 0);
        return;
    }
    int leafDepth = -1;
    // The upper bound, 2^40, lies above every int key, so the root is limited only by the rule
    // that keys are positive.
    EXPECT_EQ(checkNode(tree.GetRoot(), nullptr, 0, leafDepth, 0, std::int64_t(1) << 40), tree.GetCount());
}

// Owns the objects whose raw pointers go into the tree. Slot 0 is filled too, so a key is its own
// index.
struct Payload {
    std::vector<std::unique_ptr<TTestObject>> objects;
    explicit Payload(int n)
    {
        for (int i = 0; i <= n; ++i)
            objects.push_back(std::make_unique<TTestObject>(i));
    }
    TObject *operator[](int key) const { return objects[std::size_t(key)].get(); }
};

enum class Order { Ascending, Descending, Shuffled };

class BTreeBulk : public testing::TestWithParam<Order> {};

} // namespace

TEST_P(BTreeBulk, HundredThousandKeysInsertedThenDeletedInRandomOrder)
{
    constexpr int N = 100000;
    const Payload data(N);
    std::vector<int> keys(N);
    std::iota(keys.begin(), keys.end(), 1);
    // The fixed seed makes a failing run repeatable. The deletion shuffle continues the same
    // generator, so it does not restart the insertion sequence.
    std::mt19937 rng(4711);
    if (GetParam() == Order::Descending)
        std::reverse(keys.begin(), keys.end());
    if (GetParam() == Order::Shuffled)
        std::shuffle(keys.begin(), keys.end(), rng);

    TBTree tree;
    for (int i = 0; i < N; ++i) {
        tree.Add(keys[std::size_t(i)], data[keys[std::size_t(i)]]);
        // A check walks every node, so it runs only at every 20000th insert, starting with the
        // first.
        if (i % 20000 == 0)
            checkInvariants(tree);
    }
    ASSERT_EQ(tree.GetCount(), N);
    checkInvariants(tree);
    for (int k = 1; k <= N; k += 97)
        ASSERT_EQ(tree.GetData(k), data[k]);

    std::shuffle(keys.begin(), keys.end(), rng);
    for (int i = 0; i < N; ++i) {
        const int k = keys[std::size_t(i)];
        ASSERT_TRUE(tree.Delete(k)) << k;
        ASSERT_EQ(tree.GetData(k), nullptr);
        if (i % 10000 == 0) {
            checkInvariants(tree);
            // Keys not yet deleted still map to their own objects.
            for (int j = i + 1; j < N; j += 1013)
                ASSERT_EQ(tree.GetData(keys[std::size_t(j)]), data[keys[std::size_t(j)]]);
        }
    }
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetRoot(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Orders, BTreeBulk, testing::Values(Order::Ascending, Order::Descending, Order::Shuffled),
                         [](const testing::TestParamInfo<Order> &info) {
                             switch (info.param) {
                             case Order::Ascending: return std::string("Ascending");
                             case Order::Descending: return std::string("Descending");
                             // Leaves the switch for the final return, so every path yields a
                             // name.
                             case Order::Shuffled: break;
                             }
                             return std::string("Shuffled");
                         });

TEST(BTree, DeletesEveryKeyOfSmallTreesExhaustively)
{
    // Every deletion position of every tree shape up to 40 keys, invariants after each step:
    // small trees reach every borrow and merge case.
    const Payload data(40);
    for (int n = 1; n <= 40; ++n) {
        // Each pair of size and first deletion gets a fresh tree, 820 in all; the remaining keys
        // then go from largest to smallest.
        for (int first = 1; first <= n; ++first) {
            TBTree tree;
            for (int k = 1; k <= n; ++k)
                tree.Add(k, data[k]);
            ASSERT_TRUE(tree.Delete(first));
            checkInvariants(tree);
            for (int k = n; k >= 1; --k)
                if (k != first) {
                    ASSERT_TRUE(tree.Delete(k));
                    checkInvariants(tree);
                }
            ASSERT_EQ(tree.GetRoot(), nullptr);
        }
    }
}

TEST(BTree, KeysZeroAndBelowAreNeverStoredOrFound)
{
    const Payload data(2);
    TBTree tree;
    tree.Add(0, data[1]);
    tree.Add(-5, data[1]);
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetData(0), nullptr);
    // With a key stored, the lookups below face a real root instead of an empty tree.
    tree.Add(1, data[1]);
    EXPECT_EQ(tree.GetData(0), nullptr);
    EXPECT_EQ(tree.GetData(-1), nullptr);
    EXPECT_FALSE(tree.Delete(0));
}

TEST(BTree, DuplicateKeepsFirstObjectAndAbsentDeleteChangesNothing)
{
    const Payload data(3);
    TBTree tree;
    tree.Add(7, data[1]);
    tree.Add(7, data[2]);
    EXPECT_EQ(tree.GetCount(), 1);
    EXPECT_EQ(tree.GetData(7), data[1]);
    EXPECT_FALSE(tree.Delete(8));
    EXPECT_EQ(tree.GetCount(), 1);
    EXPECT_TRUE(tree.Delete(7));
    EXPECT_EQ(tree.GetRoot(), nullptr);
    EXPECT_FALSE(tree.Delete(7));
}

TEST(BTree, ExtractDataIsPostOrderAndClearEmpties)
{
    const Payload data(3);
    TBTree tree;
    for (int k = 1; k <= 3; ++k)
        tree.Add(k, data[k]); // root 2 with leaves 1 and 3
    std::vector<TObject *> list;
    tree.ExtractData(list);
    // Children come before their parent: left leaf 1, right leaf 3, then root 2. Key order would
    // give 1, 2, 3.
    EXPECT_EQ(list, (std::vector<TObject *>{data[1], data[3], data[2]}));
    EXPECT_EQ(tree.Size(), 3 * sizeof(TBTreeNode));
    EXPECT_EQ(tree.GetRoot()->GetLNode()->GetLevel(), 1);
    tree.Clear();
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetData(2), nullptr);
    // The sign is positive when the second key is the larger, the reverse of the usual comparison
    // convention.
    EXPECT_EQ(TBTree::DefaultCompare(1, 2), 1);
    EXPECT_EQ(TBTree::DefaultCompare(2, 1), -1);
}
