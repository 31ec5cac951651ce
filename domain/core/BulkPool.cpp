#include "domain/core/BulkPool.h"

#include "domain/core/DomainThread.h"

#include <array>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KV_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_POOL_POISON 1
#endif
#endif
#ifdef KV_POOL_POISON
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace kv {

namespace {

// Blocks of the sizes of the pooled classes, cut in order from large chunks; a freed block is
// reused by the next object of its size (one free list per size, in steps of 16 bytes). Once every
// block is free (the tree or the customer closed) the chunks are cut in order again from the
// first, so that the objects of the next load lie in the order they are made rather than in the
// order the last ones were freed. The chunks are kept for the next load and never freed. What is
// not handed out (uncut room, free blocks) is poisoned under the address sanitizer. Unlocked:
// only the domain's thread takes and gives (TBulkPool checks it in debug builds).
class TBlockChunks {
public:
    void *Take(std::size_t Size)
    {
        const std::size_t steps = stepsOf(Size);
        if (steps >= kSizes)
            return ::operator new(Size);
        ++m_live;
        if (TFree *block = m_free[steps]) {
            ASAN_UNPOISON_MEMORY_REGION(block, steps * kStep);
            m_free[steps] = block->Next;
            return block;
        }
        const std::size_t bytes = steps * kStep;
        if (m_left < bytes)
            nextChunk();
        void *block = m_next;
        m_next += bytes;
        m_left -= bytes;
        ASAN_UNPOISON_MEMORY_REGION(block, bytes);
        return block;
    }

    void Give(void *Block, std::size_t Size) noexcept
    {
        const std::size_t steps = stepsOf(Size);
        if (steps >= kSizes) {
            ::operator delete(Block);
            return;
        }
        m_free[steps] = ::new (Block) TFree{m_free[steps]};
        ASAN_POISON_MEMORY_REGION(Block, steps * kStep);
        if (--m_live == 0) {
            m_free.fill(nullptr);
            m_chunk = std::size_t(-1);
            m_left = 0;
        }
    }

private:
    static std::size_t stepsOf(std::size_t Size) { return Size == 0 ? 1 : (Size + kStep - 1) / kStep; }

    void nextChunk()
    {
        if (m_chunk + 1 >= m_chunks.size()) {
            m_chunks.reserve(m_chunks.size() + 1); // so that a chunk is never lost to a failed push
            void *chunk = std::aligned_alloc(kStep, kChunk);
            if (!chunk)
                throw std::bad_alloc();
            m_chunks.push_back(chunk);
        }
        ++m_chunk;
        m_next = static_cast<unsigned char *>(m_chunks[m_chunk]);
        m_left = kChunk;
        ASAN_POISON_MEMORY_REGION(m_next, kChunk);
    }

    struct TFree {
        TFree *Next;
    };
    static constexpr std::size_t kStep = alignof(std::max_align_t);
    // Up to the customers, the largest levels: a heap block of their size is a large one, whose
    // every request first merges the heap's small free blocks, so a load of thousands of
    // customers paid for that once per customer.
    static constexpr std::size_t kSizes = 2048 / kStep;
    // Above the heap's mapping threshold: a chunk's pages are taken as they are first cut, and the
    // objects it holds never stand between the heap's free space and its top.
    static constexpr std::size_t kChunk = 4 * 1024 * 1024;
    std::array<TFree *, kSizes> m_free{};
    std::vector<void *> m_chunks; // never freed
    std::size_t m_chunk = std::size_t(-1); // the chunk being cut
    unsigned char *m_next = nullptr;
    std::size_t m_left = 0;
    std::size_t m_live = 0;
};

TBlockChunks &chunks()
{
    // Never destroyed (see the ownership note).
    static TBlockChunks *pool = new TBlockChunks;
    return *pool;
}

} // namespace

void *TBulkPool::Take(std::size_t Size)
{
    AssertDomainThread();
    return chunks().Take(Size);
}

void TBulkPool::Give(void *Block, std::size_t Size) noexcept
{
    if (!Block)
        return;
    AssertDomainThread();
    chunks().Give(Block, Size);
}

} // namespace kv
