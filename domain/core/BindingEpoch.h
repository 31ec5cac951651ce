#pragma once
// A count of the changes that can re-point a reference: links made, changed or dropped, owners,
// keys and user IDs set, objects loaded, made new or freed. A reader may keep what it looked up
// along a chain of references for as long as the count stands still.

#include <atomic>
#include <cstdint>

namespace kv {

extern std::atomic<std::uint64_t> BindingEpochCounter;

inline std::uint64_t BindingEpoch()
{
    return BindingEpochCounter.load(std::memory_order_relaxed);
}

inline void BindingChanged()
{
    BindingEpochCounter.fetch_add(1, std::memory_order_relaxed);
}

} // namespace kv
