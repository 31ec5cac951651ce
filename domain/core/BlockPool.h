#pragma once
// Blocks of memory by size class for objects made and freed in bulk (a load makes thousands of
// objects of a few sizes at once, a reload frees them all): blocks of one class are cut in order
// from large chunks, so that the objects of one load lie side by side, and a freed block is reused
// last-freed first. Chunks are never given back: a block freed late at exit still finds its pool.
// Thread-safe; each size class has its own lock. Callers decide by Enabled whether to use it.

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// Under the address sanitizer every object is a heap block of its own, so that an object leaked
// or used after it was freed is reported.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_POOL_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KV_POOL_UNDER_ASAN 1
#endif

namespace kv {

class TSizeClassPool {
public:
#ifdef KV_POOL_UNDER_ASAN
    static constexpr bool Enabled = false;
#else
    static constexpr bool Enabled = true;
#endif
    // Sizes are rounded up to a multiple of Grain; larger than Largest are not pooled.
    static constexpr std::size_t Grain = alignof(std::max_align_t);
    static constexpr std::size_t Largest = 1024;

    // The pool of the size class of Size (0 < Size <= Largest).
    static TSizeClassPool &Of(std::size_t Size);

    // A block of at least the class's size, aligned to Grain.
    void *Take();
    // Gives back a block taken from this pool.
    void Give(void *Block);
    std::size_t BlockSize() const { return m_block; }

private:
    struct TFree {
        TFree *Next;
    };
    static constexpr std::size_t ChunkBytes = 64 * 1024;

    std::size_t m_block = Grain;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<std::max_align_t[]>> m_chunks;
    unsigned char *m_next = nullptr;
    std::size_t m_left = 0; // blocks still to cut from the last chunk
    TFree *m_free = nullptr;
};

} // namespace kv
