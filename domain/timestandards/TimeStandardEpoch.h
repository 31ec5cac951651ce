#pragma once
// A count of the changes that can alter a time standard an object method reads from other objects:
// furnish-time values and flags, an object set's level step, reloads of either. An object method
// may keep the times it derived for as long as this count and the owner links stand still.

#include <atomic>
#include <cstdint>

namespace kv {

extern std::atomic<std::uint64_t> TimeStandardEpochCounter;

inline std::uint64_t TimeStandardEpoch()
{
    return TimeStandardEpochCounter.load(std::memory_order_relaxed);
}

inline void TimeStandardChanged()
{
    TimeStandardEpochCounter.fetch_add(1, std::memory_order_relaxed);
}

} // namespace kv
