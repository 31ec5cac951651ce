#pragma once
// A merge sort for orders that are no strict weak ordering (the level orders of the sampling
// lists): whatever the comparison answers, the items end as a permutation of themselves and no
// scan runs past a run's end.

#include "domain/core/BaseLists.h"

#include <exception>
#include <vector>

namespace kv {

// Sorts Items by Compare (negative: the first key sorts before the second) over Keys[i], the key
// of Items[i], read once by the caller. Bottom-up: every pass writes each position exactly once; a
// failing comparison leaves the order of the last whole pass.
template <typename Key, typename Compare>
void TolerantMergeSort(TBaseList::TItems &Items, const std::vector<Key> &Keys, Compare &&Cmp)
{
    const std::size_t n = Items.size();
    try {
        std::vector<std::size_t> from(n), to(n);
        for (std::size_t i = 0; i < n; ++i)
            from[i] = i;
        const TBaseList::TItems original(Items);
        for (std::size_t width = 1; width < n; width *= 2) {
            for (std::size_t left = 0; left < n; left += 2 * width) {
                const std::size_t mid = std::min(left + width, n), right = std::min(left + 2 * width, n);
                std::size_t i = left, j = mid, k = left;
                while (i < mid && j < right)
                    to[k++] = Cmp(Keys[from[j]], Keys[from[i]]) < 0 ? from[j++] : from[i++];
                while (i < mid)
                    to[k++] = from[i++];
                while (j < right)
                    to[k++] = from[j++];
            }
            from.swap(to);
            for (std::size_t p = 0; p < n; ++p)
                Items[p] = original[from[p]];
        }
    } catch (const std::exception &) {
        // The order of the last whole pass stands.
    }
}

} // namespace kv
