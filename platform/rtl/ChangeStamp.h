#pragma once
// TChangeStamp: stands for the layout of one thing as it is. The thing holds a TChangeCounter,
// which draws an identity of its own when it is made (no other counter shows it, not even one made
// where another stood) and counts the changes the thing tells it of. A reader that keeps what it
// found out keeps the stamp with it, and tells by comparing the stamp with the present one that
// nothing changed since.
//
// Ownership: plain values.

#include <cstdint>

namespace kv {

struct TChangeStamp {
    std::uint64_t Counter = 0; // 0: no counter's (never equal to a present stamp)
    std::uint64_t Change = 0;
    bool operator==(const TChangeStamp &) const = default;
};

class TChangeCounter {
public:
    TChangeCounter() : m_id(drawID()) {}
    // A counter stands for one thing: a copy would be another thing with the same stamps.
    TChangeCounter(const TChangeCounter &) = delete;
    TChangeCounter &operator=(const TChangeCounter &) = delete;

    TChangeStamp Stamp() const { return {m_id, m_changes}; }
    void Changed() { ++m_changes; }

private:
    // A number no counter drew before, in any library of the process.
    static std::uint64_t drawID();

    std::uint64_t m_id;
    std::uint64_t m_changes = 0;
};

} // namespace kv
