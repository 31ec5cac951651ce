#pragma once
// The positions of the partners of an object's many-link table (BaseObjects.cpp) whose back slot
// names another table, by address: a library object that thousands of lines name holds most of
// them here (each line's slot names its room).
//
// Ownership: plain values; the addresses are keys only, never read through.

#include "platform/rtl/HashMap.h"

#include <cstddef>

namespace kv {

class TBaseObject;

namespace internal {

class TLinkPositions {
public:
    static constexpr std::size_t npos = std::size_t(-1);

    // The position of P; npos when P is not held.
    std::size_t Find(const TBaseObject *P) const
    {
        const std::size_t *pos = m_positions.Find(P);
        return pos ? *pos : npos;
    }
    // Holds P (not nullptr) at Pos, in place of the position it had.
    void Set(const TBaseObject *P, std::size_t Pos) { m_positions[P] = Pos; }
    // Lets P go; nothing when it is not held.
    void Erase(const TBaseObject *P) { m_positions.Erase(P); }
    // The number of partners held.
    std::size_t Count() const { return m_positions.Size(); }

private:
    THashMap<const TBaseObject *, std::size_t> m_positions;
};

} // namespace internal
} // namespace kv
