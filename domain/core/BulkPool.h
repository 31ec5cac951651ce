#pragma once
// The blocks of the objects a bulk load makes by the hundred thousand (relation lines, their lists,
// levels): cut side by side from large chunks rather than found one by one in the heap, which
// spends more on finding room for each than the load on filling it.
//
// Ownership: the pool owns its chunks for the life of the process (never freed, so that an object
// freed late at exit still gives its block back); each block belongs to the object made in it and
// goes back with that object's delete. A class takes part by routing its operator new and delete
// here; its objects are then freed only by delete.

#include <cstddef>

namespace kv {

class TBulkPool {
public:
    // A block of Size bytes, aligned for any object; a block of its own from the heap above the
    // pooled sizes (and under the address sanitizer, so that a leak or a use after free is
    // reported). Throws std::bad_alloc when no memory is left.
    static void *Take(std::size_t Size);
    // Gives back a block Take made for Size bytes; nullptr is ignored.
    static void Give(void *Block, std::size_t Size) noexcept;

    // While one stands, its thread holds the pool: a bulk load takes a block for every object it
    // makes, and the lock of each take waits for the stores of the object before it. Other threads
    // wait their turn until the hold ends. Holds nest.
    struct THold {
        THold();
        ~THold();
        THold(const THold &) = delete;
        void operator=(const THold &) = delete;
    };
};

} // namespace kv
