// The position table of the many-link tables against a standard map under random links, moves and
// removals, with addresses laid out as objects of one load lie and scattered so that they share
// homes (runs of entries, runs that wrap the block's end, removals inside runs).
#include "domain/core/LinkPositions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace kv::test {

namespace {

using internal::TLinkPositions;

// Stand-in partner addresses: the table only stores and compares them.
const TBaseObject *partnerAt(std::uintptr_t Address) { return reinterpret_cast<const TBaseObject *>(Address); }

void expectSame(const TLinkPositions &table, const std::unordered_map<const TBaseObject *, std::size_t> &model,
                const std::vector<const TBaseObject *> &partners)
{
    ASSERT_EQ(table.Count(), model.size());
    for (const TBaseObject *p : partners) {
        const auto it = model.find(p);
        ASSERT_EQ(table.Find(p), it == model.end() ? TLinkPositions::npos : it->second) << p;
    }
}

} // namespace

TEST(LinkPositions, RandomLinksMovesAndRemovalsFindWhatAStandardMapFinds)
{
    struct TCase {
        const char *Layout;
        std::size_t Partners;
        std::uintptr_t Step; // 0: scattered
    };
    const TCase cases[] = {
        {"a few, below the first block", 5, 288},
        {"the lines of one load, one after another", 3000, 288},
        {"scattered over the address space", 3000, 0},
        {"a block apart (equal low bits)", 700, 1 << 20},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Layout);
        std::mt19937_64 random{c.Partners * 31 + c.Step};
        std::vector<const TBaseObject *> partners;
        for (std::size_t i = 0; i < c.Partners; ++i)
            partners.push_back(partnerAt(c.Step ? 0x7f0000001000u + i * c.Step : (random() >> 8) << 3 | 8u));
        std::uniform_int_distribution<std::size_t> pick(0, partners.size() - 1);
        TLinkPositions table;
        std::unordered_map<const TBaseObject *, std::size_t> model;
        // Links outnumber removals at first, then removals win, so that the table grows, holds
        // long runs and is emptied again.
        for (int step = 0; step < int(c.Partners) * 8; ++step) {
            const TBaseObject *p = partners[pick(random)];
            const bool growing = step < int(c.Partners) * 4;
            if (random() % 4 < (growing ? 3u : 1u)) {
                const std::size_t pos = std::size_t(random() % 100000);
                table.Set(p, pos);
                model[p] = pos;
            } else {
                table.Erase(p);
                model.erase(p);
            }
            if (step % 997 == 0)
                expectSame(table, model, partners);
        }
        expectSame(table, model, partners);
        for (const TBaseObject *p : partners) {
            table.Erase(p);
            model.erase(p);
        }
        expectSame(table, model, partners);
        table.Set(partners.front(), 7);
        EXPECT_EQ(table.Find(partners.front()), 7u);
        EXPECT_EQ(table.Count(), 1u);
    }
}

} // namespace kv::test
