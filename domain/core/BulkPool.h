#pragma once
// The blocks of the objects the domain makes by the hundred thousand (relation lines, their lists,
// levels, drawing vertices): cut side by side from large chunks rather than found one by one in the
// heap, which spends more on finding room for each than a load on filling it.
//
// Ownership: the pool owns its chunks for the life of the process (never freed, so that an object
// freed late at exit still gives its block back); each block belongs to the object made in it and
// goes back with that object's delete. A class takes part by routing its operator new and delete
// here (KV_BULK_POOLED); its objects are then freed only by delete.
//
// Blocks are taken and given on the domain's thread only (DomainThread.h; debug builds check it):
// the pool has no lock. No other thread makes or frees pooled objects: the program's worker
// threads (the background save, the file search, the change exchange, the session heartbeat and
// the data transfers) hand their results to the main thread. Under the address sanitizer a block
// given back stays poisoned until it is taken again, so that a use after free is reported.

#include <cstddef>

namespace kv {

class TBulkPool {
public:
    // A block of Size bytes, aligned for any object; a block of its own from the heap above the
    // pooled sizes. Throws std::bad_alloc when no memory is left.
    static void *Take(std::size_t Size);
    // Gives back a block Take made for Size bytes; nullptr is ignored.
    static void Give(void *Block, std::size_t Size) noexcept;
};

} // namespace kv
