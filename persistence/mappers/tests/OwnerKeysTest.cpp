// The owner keys of the customer scope against a standard set: the marks of (owner, type) keys as
// a walk makes them, neighbouring owners and scattered ones, and the owner sets of a part whose
// keys lie close together (a bitmap over their range) or far apart (a table of them).
#include "persistence/mappers/OwnerKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace kv::test {

namespace {

using internal::keyOf;
using internal::TKeySet;
using internal::TMarks;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct TLayout {
    const char *Name;
    std::vector<std::int32_t> Keys;
};

// Key layouts of a part's owners: stored one after another, with gaps, scattered, at the ends of
// the range, one and none.
std::vector<TLayout> layouts()
{
    std::vector<TLayout> cases{{"none", {}}, {"one", {42}}, {"the ends of the range", {kMin, -1, 0, 1, kMax}}};
    TLayout run{"a run of lines", {}}, gaps{"lines with gaps of up to 70", {}}, scattered{"scattered", {}};
    for (std::int32_t k = 1000; k < 4000; ++k)
        run.Keys.push_back(k);
    std::mt19937 random{7};
    for (std::int32_t k = -500; gaps.Keys.size() < 2000; k += 1 + std::int32_t(random() % 70))
        gaps.Keys.push_back(k);
    for (int i = 0; i < 2000; ++i)
        scattered.Keys.push_back(std::int32_t(random()));
    // The keys come in walk order, not sorted, and some twice.
    std::shuffle(gaps.Keys.begin(), gaps.Keys.end(), random);
    scattered.Keys.push_back(scattered.Keys.front());
    cases.push_back(run);
    cases.push_back(gaps);
    cases.push_back(scattered);
    return cases;
}

// Every key of the layout, its neighbours and the ends of the range.
std::vector<std::int32_t> probesOf(const std::vector<std::int32_t> &Keys)
{
    std::vector<std::int32_t> probes{kMin, kMin + 1, -1, 0, 1, kMax - 1, kMax};
    for (const std::int32_t k : Keys)
        for (const std::int64_t d : {-1, 0, 1})
            if (const std::int64_t p = std::int64_t(k) + d; p >= kMin && p <= kMax)
                probes.push_back(std::int32_t(p));
    return probes;
}

} // namespace

TEST(OwnerKeys, APartsOwnerSetHoldsExactlyItsKeysHoweverTheyLie)
{
    for (const TLayout &layout : layouts()) {
        SCOPED_TRACE(layout.Name);
        TKeySet set;
        const std::set<std::int32_t> model(layout.Keys.begin(), layout.Keys.end());
        for (const std::int32_t k : layout.Keys)
            set.Add(k);
        EXPECT_EQ(set.Empty(), model.empty());
        for (const std::int32_t p : probesOf(layout.Keys))
            ASSERT_EQ(set.Contains(p), model.count(p) == 1) << p;
        // A key added after the first question is found too; a cleared set holds none.
        set.Add(kMax);
        EXPECT_TRUE(set.Contains(kMax));
        set.Clear();
        EXPECT_TRUE(set.Empty());
        for (const std::int32_t p : probesOf(layout.Keys))
            ASSERT_FALSE(set.Contains(p)) << p;
    }
}

TEST(OwnerKeys, MarksAreTakenOnceForEveryOwnerAndTypeHoweverTheyLie)
{
    for (const TLayout &layout : layouts()) {
        SCOPED_TRACE(layout.Name);
        for (const int type : {0, 3, 7, -1}) {
            TMarks marks;
            TMarks reserved; // given its room before the first mark, as a part's marks are
            reserved.Reserve(layout.Keys.size());
            std::set<std::int64_t> model;
            for (const std::int32_t k : layout.Keys) {
                const bool first = model.insert(keyOf(k, type)).second;
                ASSERT_EQ(marks.Mark(keyOf(k, type)), first) << k << "/" << type;
                ASSERT_EQ(reserved.Mark(keyOf(k, type)), first) << "reserved: " << k << "/" << type;
            }
            for (const std::int32_t p : probesOf(layout.Keys)) {
                ASSERT_EQ(marks.Has(keyOf(p, type)), model.count(keyOf(p, type)) == 1) << p << "/" << type;
                ASSERT_EQ(marks.Has(keyOf(p, type + 1)), false) << p << "/" << type + 1;
                ASSERT_EQ(reserved.Has(keyOf(p, type)), model.count(keyOf(p, type)) == 1) << "reserved: " << p << "/" << type;
            }
            marks.Reserve(model.size() * 4);
            for (const std::int64_t k : model)
                ASSERT_FALSE(marks.Mark(k)) << "after growing: " << k;
        }
    }
    // The table's own free key is a key like any other.
    TMarks marks;
    EXPECT_FALSE(marks.Has(std::numeric_limits<std::int64_t>::min()));
    EXPECT_TRUE(marks.Mark(std::numeric_limits<std::int64_t>::min()));
    EXPECT_FALSE(marks.Mark(std::numeric_limits<std::int64_t>::min()));
    EXPECT_TRUE(marks.Has(std::numeric_limits<std::int64_t>::min()));
}

} // namespace kv::test
