#pragma once
// A standard allocator over the bulk block pool: the item arrays of lists made by the ten thousand
// (a level's seven line lists, each of a few items) are cut beside the objects they hold rather
// than found one by one in the heap.
//
// Ownership: as for any standard allocator, each array belongs to its container and goes back
// with it; arrays above the pooled sizes come from the heap (BulkPool.h).

#include "domain/core/BulkPool.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace kv {

template <typename T> class TBulkAllocator {
public:
    using value_type = T;

    TBulkAllocator() noexcept = default;
    template <typename U> TBulkAllocator(const TBulkAllocator<U> &) noexcept {}

    T *allocate(std::size_t N)
    {
        if (N > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T *>(TBulkPool::Take(N * sizeof(T)));
    }
    void deallocate(T *Block, std::size_t N) noexcept { TBulkPool::Give(Block, N * sizeof(T)); }

    template <typename U> bool operator==(const TBulkAllocator<U> &) const noexcept { return true; }
};

// A vector over the pool holds what a plain vector of the same items holds.
template <typename T>
bool operator==(const std::vector<T, TBulkAllocator<T>> &A, const std::vector<T> &B)
{
    return std::equal(A.begin(), A.end(), B.begin(), B.end());
}

} // namespace kv
