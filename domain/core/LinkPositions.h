#pragma once
// The positions of the partners of an object's many-link table (BaseObjects.cpp) whose back slot
// names another table, by address in one open-addressed block: a library object that thousands of
// lines name holds most of them here (each line's slot names its room), and a hash node per
// partner cost a heap block on every link and a chain of cache misses on every question.
//
// Ownership: the table owns its block (from the bulk pool); the addresses are keys only, never
// read through.

#include "domain/core/BulkPool.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace kv {

class TBaseObject;

namespace internal {

class TLinkPositions {
public:
    static constexpr std::size_t npos = std::size_t(-1);

    TLinkPositions() = default;
    TLinkPositions(const TLinkPositions &) = delete;
    TLinkPositions &operator=(const TLinkPositions &) = delete;
    ~TLinkPositions() { TBulkPool::Give(m_slots, m_size * sizeof(TSlot)); }

    // The position of P; npos when P is not held.
    std::size_t Find(const TBaseObject *P) const
    {
        if (m_count == 0)
            return npos;
        for (std::size_t i = home(P);; i = next(i)) {
            if (m_slots[i].Key == P)
                return m_slots[i].Pos;
            if (!m_slots[i].Key)
                return npos;
        }
    }
    // Holds P (not nullptr) at Pos, in place of the position it had.
    void Set(const TBaseObject *P, std::size_t Pos)
    {
        if ((std::size_t(m_count) + 1) * 2 > m_size)
            rehash(m_size == 0 ? kFirstSize : std::size_t(m_size) * 2);
        for (std::size_t i = home(P);; i = next(i)) {
            if (m_slots[i].Key == P) {
                m_slots[i].Pos = Pos;
                return;
            }
            if (!m_slots[i].Key) {
                m_slots[i] = {P, Pos};
                ++m_count;
                return;
            }
        }
    }
    // Lets P go; nothing when it is not held.
    void Erase(const TBaseObject *P)
    {
        if (m_count == 0)
            return;
        std::size_t hole = home(P);
        while (m_slots[hole].Key != P) {
            if (!m_slots[hole].Key)
                return;
            hole = next(hole);
        }
        // Linear probing without tombstones: each entry after the hole that may stand in it moves
        // back, so that no later entry is cut off from its home.
        for (std::size_t i = next(hole); m_slots[i].Key; i = next(i)) {
            const std::size_t from = home(m_slots[i].Key);
            if (((i - from) & mask()) >= ((i - hole) & mask())) {
                m_slots[hole] = m_slots[i];
                hole = i;
            }
        }
        m_slots[hole] = TSlot{};
        --m_count;
    }
    // The number of partners held.
    std::size_t Count() const { return m_count; }

private:
    struct TSlot {
        const TBaseObject *Key = nullptr;
        std::size_t Pos = 0;
    };
    // A room's table holds its lines here (each line's slot goes to the library object it names):
    // a few dozen, so that a first block of 16 grew twice on the way, copying what it held.
    static constexpr std::size_t kFirstSize = 32;
    std::size_t mask() const { return std::size_t(m_size) - 1; }
    std::size_t next(std::size_t I) const { return (I + 1) & mask(); }
    // Fibonacci hashing of the address: the top bits of the product for a block of 2^k slots.
    std::size_t home(const TBaseObject *P) const
    {
        const std::uint64_t product = std::uint64_t(reinterpret_cast<std::uintptr_t>(P)) * 0x9E3779B97F4A7C15ull;
        return std::size_t(product >> (64 - std::countr_zero(m_size)));
    }
    // Out of line: a table grows a few times in its life, and inlined here it made every Set save
    // and restore the registers of the copy loop.
    [[gnu::noinline]] void rehash(std::size_t Size)
    {
        TSlot *old = m_slots;
        const std::uint32_t oldSize = m_size;
        m_slots = static_cast<TSlot *>(TBulkPool::Take(Size * sizeof(TSlot)));
        std::uninitialized_fill_n(m_slots, Size, TSlot{});
        m_size = std::uint32_t(Size);
        m_count = 0;
        for (std::uint32_t i = 0; i < oldSize; ++i)
            if (old[i].Key)
                Set(old[i].Key, old[i].Pos);
        TBulkPool::Give(old, oldSize * sizeof(TSlot));
    }

    TSlot *m_slots = nullptr; // m_size slots, a power of two, at most half of them used
    std::uint32_t m_size = 0;
    std::uint32_t m_count = 0;
};

} // namespace internal
} // namespace kv
