#include "domain/core/BlockPool.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace kv {

TSizeClassPool &TSizeClassPool::Of(std::size_t Size)
{
    using TPools = std::array<TSizeClassPool, Largest / Grain>;
    static TPools *pools = [] {
        auto *all = new TPools(); // lives for the process
        for (std::size_t i = 0; i < all->size(); ++i)
            (*all)[i].m_block = (i + 1) * Grain;
        return all;
    }();
    return (*pools)[(std::max<std::size_t>(Size, 1) + Grain - 1) / Grain - 1];
}

void *TSizeClassPool::Take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_free) {
        TFree *block = m_free;
        m_free = block->Next;
        return block;
    }
    if (m_left == 0) {
        const std::size_t count = std::max<std::size_t>(16, ChunkBytes / m_block);
        // Whole elements for all the blocks; not cleared, as every object's constructor writes its block.
        const std::size_t elements = (count * m_block + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
        m_chunks.push_back(std::make_unique_for_overwrite<std::max_align_t[]>(elements));
        m_next = reinterpret_cast<unsigned char *>(m_chunks.back().get());
        m_left = count;
    }
    --m_left;
    return std::exchange(m_next, m_next + m_block);
}

void TSizeClassPool::Give(void *Block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_free = ::new (Block) TFree{m_free};
}

} // namespace kv
