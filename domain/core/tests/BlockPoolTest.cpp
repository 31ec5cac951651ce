// The size-class pool behind the domain objects: every block of every class is whole (written to
// its last byte inside memory the sanitizer watches), aligned, apart from every other block, and
// a freed block comes back before new ones are cut.
#include "domain/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace kv::test {

TEST(BlockPool, BlocksOfEveryClassAreWholeAlignedAndApart)
{
    for (const std::size_t size : {std::size_t(1), std::size_t(16), std::size_t(17), std::size_t(200), std::size_t(296),
                                   std::size_t(304), std::size_t(432), std::size_t(1000), TSizeClassPool::Largest}) {
        SCOPED_TRACE(size);
        TSizeClassPool &pool = TSizeClassPool::Of(size);
        EXPECT_GE(pool.BlockSize(), size);
        EXPECT_LT(pool.BlockSize(), size + TSizeClassPool::Grain);
        EXPECT_EQ(&TSizeClassPool::Of(pool.BlockSize()), &pool);
        // More blocks than one chunk holds, each filled to its end.
        std::map<std::uintptr_t, std::size_t> taken; // start -> block number
        std::vector<void *> blocks;
        for (std::size_t n = 0; n < 64 * 1024 / pool.BlockSize() + 40; ++n) {
            void *block = pool.Take();
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % TSizeClassPool::Grain, 0u);
            std::memset(block, int(n & 0xff), pool.BlockSize());
            taken.emplace(reinterpret_cast<std::uintptr_t>(block), n);
            blocks.push_back(block);
        }
        ASSERT_EQ(taken.size(), blocks.size());
        for (auto it = taken.begin(); std::next(it) != taken.end(); ++it)
            ASSERT_GE(std::next(it)->first - it->first, pool.BlockSize());
        // Every block kept its own bytes: no other block was cut over it.
        for (std::size_t n = 0; n < blocks.size(); ++n) {
            const auto *bytes = static_cast<const unsigned char *>(blocks[n]);
            ASSERT_EQ(bytes[0], n & 0xff);
            ASSERT_EQ(bytes[pool.BlockSize() - 1], n & 0xff);
        }
        // Freed blocks come back last-freed first, before any new block is cut.
        pool.Give(blocks[3]);
        pool.Give(blocks[7]);
        EXPECT_EQ(pool.Take(), blocks[7]);
        EXPECT_EQ(pool.Take(), blocks[3]);
        for (void *block : blocks)
            pool.Give(block);
    }
}

} // namespace kv::test
