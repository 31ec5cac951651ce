#include "domain/core/BulkPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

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
// objects one by one.
TEST(BulkPool, LiveBlocksOfMixedSizesNeverOverlapAndStayAligned)
{
    const std::size_t sizes[] = {8, 16, 17, 224, 392, 400, 1008, 1009, 1024, 1304, 2032, 2033, 3632};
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
    TBulkPool::Give(nullptr, 16); // ignored
}

// Threads take, fill and give back blocks side by side while one of them holds the pool for runs
// of its own work (nested holds among them): every block keeps its own mark until it is given
// back, and every thread gets its turn (a hold never released would leave the others waiting).
TEST(BulkPool, HoldsKeepBlocksOfOtherThreadsApartAndEndForEveryWaiter)
{
    constexpr int kThreads = 4, kRounds = 300, kBlocks = 24;
    const std::size_t sizes[] = {16, 144, 272, 280, 800, 1304};
    std::vector<int> damaged(kThreads, 0);
    auto work = [&](int Thread) {
        std::vector<TBlock> live;
        for (int round = 0; round < kRounds; ++round) {
            auto fill = [&] {
                for (int i = 0; i < kBlocks; ++i) {
                    const std::size_t size = sizes[std::size_t(i + round + Thread) % std::size(sizes)];
                    auto *data = static_cast<unsigned char *>(TBulkPool::Take(size));
                    const auto mark = static_cast<unsigned char>(1 + (Thread * 61 + round * 7 + i) % 250);
                    std::memset(data, mark, size);
                    live.push_back({data, size, mark});
                }
            };
            auto check = [&] {
                for (const TBlock &b : live)
                    for (std::size_t i = 0; i < b.Size; ++i)
                        if (b.Data[i] != b.Mark) {
                            ++damaged[std::size_t(Thread)];
                            break;
                        }
            };
            if (Thread == 0 && round % 3 != 2) {
                const TBulkPool::THold hold;
                fill();
                if (round % 3 == 1) {
                    const TBulkPool::THold nested;
                    fill();
                }
                check();
            } else {
                fill();
                std::this_thread::yield(); // the others write their blocks meanwhile
                check();
            }
            // Half back at once, the rest in the next round: the freed blocks are taken anew.
            std::vector<TBlock> kept;
            for (std::size_t i = 0; i < live.size(); ++i)
                if ((i + std::size_t(round)) % 2)
                    TBulkPool::Give(live[i].Data, live[i].Size);
                else
                    kept.push_back(live[i]);
            live.swap(kept);
        }
        for (const TBlock &b : live)
            TBulkPool::Give(b.Data, b.Size);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(work, t);
    for (std::thread &t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(damaged[std::size_t(t)], 0) << "thread " << t;
}

} // namespace
} // namespace kv::test
