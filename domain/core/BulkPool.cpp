#include "domain/core/BulkPool.h"

#include <QThread>

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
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
        const TGuard guard(m_lock);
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
        // The blocks are cut in order and written at once: the lines a little ahead are asked for
        // now, so that their stores find them rather than each wait for its own.
        for (const unsigned char *ahead = m_next + std::min(kWriteAhead, m_left); m_asked < ahead; m_asked += 64)
            __builtin_prefetch(m_asked, 1);
        return block;
    }
    // The hold of TBulkPool::THold.
    void Hold() { m_lock.hold(); }
    void Release() { m_lock.release(); }
    void Give(void *Block, std::size_t Size) noexcept
    {
        const std::size_t steps = (Size + kStep - 1) / kStep;
        if (steps >= kSizes) {
            ::operator delete(Block);
            return;
        }
        const TGuard guard(m_lock);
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
        if (m_chunk + 1 >= m_chunks.size()) {
            m_chunks.reserve(m_chunks.size() + 1); // so that a mapped chunk is never lost to a failed push
            m_chunks.push_back(mapChunk());
        }
        ++m_chunk;
        m_next = static_cast<unsigned char *>(m_chunks[m_chunk]);
        m_asked = m_next;
        m_left = kChunk;
    }

    // A chunk mapped apart from the heap, in large pages where the system gives them: a tree load
    // writes and revisits a hundred megabytes of objects, which small pages spread over tens of
    // thousands of entries of the address cache.
    static void *mapChunk()
    {
        void *chunk = mmap(nullptr, kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (chunk == MAP_FAILED)
            throw std::bad_alloc();
        madvise(chunk, kChunk, MADV_HUGEPAGE); // a hint: small pages serve as well, only slower
        return chunk;
    }

    struct TFree {
        TFree *Next;
    };
    static constexpr std::size_t kStep = alignof(std::max_align_t);
    // Up to the customers, the largest levels: a heap block of their size is a large one, whose
    // every request first merges the heap's small free blocks, so a load of thousands of
    // customers paid for that once per customer.
    static constexpr std::size_t kSizes = 2048 / kStep;
    // The chunks are mapped apart from the heap (pages are taken as they are first cut), so that
    // the objects they hold never stand between the heap's free space and its top, which the heap
    // gives back and takes again. A whole number of large pages.
    static constexpr std::size_t kChunk = 32 * 1024 * 1024;
    static constexpr std::size_t kWriteAhead = 2048;
    // Held for a few stores per block: an exchange to take and a store to give back, where a mutex
    // pays two atomic operations and a call into the thread library. The pooled objects are made and
    // freed on the domain's thread; another one waits its turn. A thread that holds the pool (a hold
    // around a bulk load) takes and gives without the lock's atomic operation, which waits for the
    // stores of the object made before.
    class TSpinLock {
    public:
        bool heldHere() const { return m_holder.load(std::memory_order_relaxed) == QThread::currentThreadId(); }
        void lock()
        {
            const void *none = nullptr;
            if (!m_holder.compare_exchange_weak(none, QThread::currentThreadId(), std::memory_order_acquire,
                                                std::memory_order_relaxed))
                wait();
        }
        void unlock() { m_holder.store(nullptr, std::memory_order_release); }
        // The holds of TBulkPool::THold, nested.
        void hold()
        {
            if (heldHere()) {
                ++m_depth;
                return;
            }
            lock();
            m_depth = 1;
        }
        void release()
        {
            if (--m_depth == 0)
                unlock();
        }

    private:
        // Apart from lock, whose every call would otherwise pay for the registers the wait needs.
        [[gnu::noinline]] void wait()
        {
            const void *const self = QThread::currentThreadId();
            for (unsigned tries = 0;; ++tries) {
                // A hold may last a whole load: past a few turns the waiter sleeps between them.
                if (tries < kYields)
                    std::this_thread::yield();
                else
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                const void *none = nullptr;
                if (m_holder.compare_exchange_weak(none, self, std::memory_order_acquire, std::memory_order_relaxed))
                    return;
            }
        }
        static constexpr unsigned kYields = 64;
        // The holding thread's id (only that thread can have stored it, so a thread finds its own
        // id here only while it holds); nullptr: free.
        std::atomic<const void *> m_holder{nullptr};
        unsigned m_depth = 0; // the nesting of holds; read and written by the holder only
    };
    // Takes the lock for a take or give, unless this thread holds the pool.
    class TGuard {
    public:
        explicit TGuard(TSpinLock &Lock) : m_lock(Lock), m_held(Lock.heldHere())
        {
            if (!m_held)
                m_lock.lock();
        }
        ~TGuard()
        {
            if (!m_held)
                m_lock.unlock();
        }
        TGuard(const TGuard &) = delete;
        TGuard &operator=(const TGuard &) = delete;

    private:
        TSpinLock &m_lock;
        const bool m_held;
    };
    TSpinLock m_lock;
    std::array<TFree *, kSizes> m_free{};
    std::vector<void *> m_chunks; // mapped, never unmapped
    std::size_t m_chunk = std::size_t(-1); // the chunk being cut
    unsigned char *m_next = nullptr;
    const unsigned char *m_asked = nullptr; // the first line of the chunk not yet asked for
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

TBulkPool::THold::THold()
{
    if (kPooled)
        chunks().Hold();
}

TBulkPool::THold::~THold()
{
    if (kPooled)
        chunks().Release();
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
