#include "domain/core/BulkPool.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace kv {

namespace {

// Under the address sanitizer every object is a heap block of its own, so that an object leaked or
// used after it was freed is reported.
#if defined(__SANITIZE_ADDRESS__)
#define KV_HEAP_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_HEAP_BLOCKS 1
#endif
#endif
#ifdef KV_HEAP_BLOCKS
constexpr bool kPooled = false;
#undef KV_HEAP_BLOCKS
#else
constexpr bool kPooled = true;
#endif

// Blocks of the sizes of the pooled classes, cut in order from large chunks; a freed block is
// reused by the next object of its size (one free list per size, in steps of 16 bytes). Once every
// block is free (the tree or the customer closed) the chunks are cut in order again from the
// first, so that the objects of the next load lie in the order they are made rather than in the
// order the last ones were freed. The chunks are kept for the next load and never freed.
class TBlockChunks {
public:
    void *Take(std::size_t Size)
    {
        const std::size_t steps = (Size + kStep - 1) / kStep;
        if (steps >= kSizes)
            return ::operator new(Size);
        std::lock_guard lock(m_lock);
        ++m_live;
        if (TFree *block = m_free[steps]) {
            m_free[steps] = block->Next;
            return block;
        }
        const std::size_t bytes = steps * kStep;
        if (m_left < bytes)
            nextChunk();
        void *block = m_next;
        m_next += bytes;
        m_left -= bytes;
        return block;
    }
    void Give(void *Block, std::size_t Size) noexcept
    {
        const std::size_t steps = (Size + kStep - 1) / kStep;
        if (steps >= kSizes) {
            ::operator delete(Block);
            return;
        }
        std::lock_guard lock(m_lock);
        m_free[steps] = ::new (Block) TFree{m_free[steps]};
        if (--m_live == 0) {
            m_free.fill(nullptr);
            m_chunk = std::size_t(-1);
            m_left = 0;
        }
    }

private:
    // Apart from Take, whose every call would otherwise pay for the registers this path needs.
    [[gnu::noinline]] void nextChunk()
    {
        if (m_chunk + 1 >= m_chunks.size())
            m_chunks.push_back(std::make_unique_for_overwrite<std::max_align_t[]>(kChunk / sizeof(std::max_align_t)));
        ++m_chunk;
        m_next = reinterpret_cast<unsigned char *>(m_chunks[m_chunk].get());
        m_left = kChunk;
    }

    struct TFree {
        TFree *Next;
    };
    static constexpr std::size_t kStep = alignof(std::max_align_t);
    // Up to the customers, the largest levels: a heap block of their size is a large one, whose
    // every request first merges the heap's small free blocks, so a load of thousands of
    // customers paid for that once per customer.
    static constexpr std::size_t kSizes = 2048 / kStep;
    // Above the largest mapping threshold of the heap: the chunks are mapped apart from the heap
    // (pages are taken as they are first cut), so that the objects they hold never stand
    // between the heap's free space and its top, which the heap gives back and takes again.
    static constexpr std::size_t kChunk = 32 * 1024 * 1024;
    // Held for a few stores per block: an exchange to take and a store to give back, where a mutex
    // pays two atomic operations and a call into the thread library. The pooled objects are made and
    // freed on the domain's thread; another one waits its turn.
    class TSpinLock {
    public:
        void lock()
        {
            while (m_held.test_and_set(std::memory_order_acquire))
                std::this_thread::yield();
        }
        void unlock() { m_held.clear(std::memory_order_release); }

    private:
        std::atomic_flag m_held = ATOMIC_FLAG_INIT;
    };
    TSpinLock m_lock;
    std::array<TFree *, kSizes> m_free{};
    std::vector<std::unique_ptr<std::max_align_t[]>> m_chunks;
    std::size_t m_chunk = std::size_t(-1); // the chunk being cut
    unsigned char *m_next = nullptr;
    std::size_t m_left = 0;
    std::size_t m_live = 0;
};

// Made before any dynamic initialization and never destroyed (see the ownership note), so that
// no call asks whether it is made yet.
union TPoolHolder {
    constexpr TPoolHolder() : Pool() {}
    ~TPoolHolder() {}
    TBlockChunks Pool;
};
constinit TPoolHolder g_pool;

TBlockChunks &chunks()
{
    return g_pool.Pool;
}

} // namespace

void *TBulkPool::Take(std::size_t Size)
{
    return kPooled ? chunks().Take(Size) : ::operator new(Size);
}

void TBulkPool::Give(void *Block, std::size_t Size) noexcept
{
    if (!Block)
        return;
    if (kPooled)
        chunks().Give(Block, Size);
    else
        ::operator delete(Block);
}

} // namespace kv
