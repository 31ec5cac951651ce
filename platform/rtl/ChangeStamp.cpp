/*
 * Numbers counters from one shared atomic, starting at 1 because 0 means none.
 */
#include "platform/rtl/ChangeStamp.h"

#include <atomic>

namespace kv {

std::uint64_t TChangeCounter::drawID()
{
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace kv
