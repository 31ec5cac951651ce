#include "domain/tests/support/BlockArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {
namespace {

// Pushes and pops that end on, before and past the borders of blocks of four, against a vector:
// every item, the last one and the count agree after each step, and items stay where they were
// put while the array grows.
TEST(BlockArrayTest, AgreesWithAVectorAcrossBlockBorders)
{
    const struct {
        int Push, Pop, PushAgain;
    } cases[] = {{4, 1, 1}, {4, 4, 5}, {5, 1, 0}, {5, 2, 3}, {8, 5, 9}, {9, 9, 4}, {12, 4, 0}, {1, 1, 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Push << " pushed, " << c.Pop << " popped, " << c.PushAgain << " more");
        TBlockArray<int, 4> array;
        std::vector<int> model;
        std::vector<const int *> places;
        auto agree = [&] {
            ASSERT_EQ(array.size(), model.size());
            EXPECT_EQ(array.empty(), model.empty());
            for (std::size_t i = 0; i < model.size(); ++i)
                ASSERT_EQ(array[i], model[i]) << i;
            if (!model.empty())
                EXPECT_EQ(array.back(), model.back());
            std::vector<int> visited;
            array.forEach([&](int v) { visited.push_back(v); });
            EXPECT_EQ(visited, model);
        };
        int next = 100;
        auto push = [&](int Count) {
            for (int i = 0; i < Count; ++i) {
                places.push_back(&array.push_back(next));
                model.push_back(next++);
                agree();
            }
        };
        push(c.Push);
        for (int i = 0; i < c.Pop; ++i) {
            array.pop_back();
            model.pop_back();
            places.pop_back();
            agree();
        }
        push(c.PushAgain);
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_EQ(places[i], &array[i]) << i;
        array.back() = -1; // the last item is the one written through back()
        EXPECT_EQ(array[array.size() - 1], -1);
        array.clear();
        EXPECT_TRUE(array.empty());
        array.push_back(7);
        EXPECT_EQ(array.back(), 7);
        EXPECT_EQ(array.size(), 1u);
    }
}

} // namespace
} // namespace kv::test
