#include "domain/core/BulkPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KV_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_TEST_ASAN 1
#endif
#endif

namespace kv::test {
namespace {

struct TBlock {
    unsigned char *Data;
    std::size_t Size;
    unsigned char Mark;
};

// Every block still holds its own mark in every byte: no two live blocks share a byte.
void expectIntact(const std::vector<TBlock> &Blocks)
{
    for (const TBlock &b : Blocks)
        for (std::size_t i = 0; i < b.Size; ++i)
            if (b.Data[i] != b.Mark) {
                ADD_FAILURE() << "block of " << b.Size << " bytes overwritten at " << i;
                return;
            }
}

// The sizes of the pooled classes (a customer's 1304 among them) and their neighbours, the last
// step of the pooled sizes and blocks above them, taken and given back by turns as a user frees
// objects one by one; then all of them, after which the pool cuts its chunks again from the start.
TEST(BulkPool, LiveBlocksOfMixedSizesNeverOverlapAndStayAligned)
{
    const std::size_t sizes[] = {0, 8, 16, 17, 224, 392, 400, 1008, 1009, 1024, 1304, 2032, 2033, 3632};
    std::vector<TBlock> live;
    unsigned char mark = 1;
    auto take = [&](std::size_t Size) {
        auto *data = static_cast<unsigned char *>(TBulkPool::Take(Size));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data) % alignof(std::max_align_t), 0u) << Size;
        std::memset(data, mark, Size);
        live.push_back({data, Size, mark});
        mark = mark == 255 ? 1 : mark + 1;
    };
    for (int load = 0; load < 2; ++load) {
        for (int round = 0; round < 3; ++round)
            for (std::size_t s : sizes)
                take(s);
        expectIntact(live);
        // Every other block back, then as many again: the freed ones are taken anew.
        std::vector<TBlock> kept;
        for (std::size_t i = 0; i < live.size(); ++i)
            if (i % 2)
                TBulkPool::Give(live[i].Data, live[i].Size);
            else
                kept.push_back(live[i]);
        live = kept;
        for (int round = 0; round < 2; ++round)
            for (std::size_t s : sizes)
                take(s);
        expectIntact(live);
        for (const TBlock &b : live)
            TBulkPool::Give(b.Data, b.Size);
        live.clear();
    }
    TBulkPool::Give(nullptr, 16); // ignored
}

// The sanitizer build runs the pooled path: a block given back, and the room of a chunk not cut
// yet, are poisoned until the pool hands them out.
TEST(BulkPool, UseOfABlockGivenBackOrOfRoomNotCutIsReported)
{
#ifndef KV_TEST_ASAN
    GTEST_SKIP() << "reported by the AddressSanitizer build only";
#else
    struct Case {
        const char *name;
        void (*use)();
    };
    const Case cases[] = {
        {"read after give",
         [] {
             auto *block = static_cast<volatile unsigned char *>(TBulkPool::Take(48));
             block[0] = 1;
             TBulkPool::Give(const_cast<unsigned char *>(block), 48);
             (void)block[8];
         }},
        {"write after all blocks are back",
         [] {
             auto *block = static_cast<volatile unsigned char *>(TBulkPool::Take(1304));
             TBulkPool::Give(const_cast<unsigned char *>(block), 1304);
             block[1000] = 2;
         }},
        {"read past the last block cut",
         [] {
             void *keep = TBulkPool::Take(16);
             auto *block = static_cast<volatile unsigned char *>(TBulkPool::Take(32));
             (void)block[32];
             TBulkPool::Give(keep, 16);
         }},
    };
    for (const Case &c : cases)
        EXPECT_DEATH(c.use(), "use-after-poison") << c.name;
#endif
}

// Blocks are taken on the domain's thread only: debug builds report a take on another thread.
TEST(BulkPool, ATakeOffTheDomainsThreadIsReported)
{
#ifdef NDEBUG
    GTEST_SKIP() << "reported by the debug build only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            TBulkPool::Give(TBulkPool::Take(64), 64);
            std::thread other([] { TBulkPool::Give(TBulkPool::Take(64), 64); });
            other.join();
        },
        "off the domain's thread");
#endif
}

} // namespace
} // namespace kv::test
