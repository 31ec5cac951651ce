#pragma once
// Index from OID (> 0) to object, for the identity maps and the lists: its first few entries are
// held inline and scanned (most lists hold a handful of items, and then no allocation is made);
// past them one flat array with linear probing, so that registering an object is one hashed store
// and no allocation once reserved. The index owns nothing.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

class TBaseObject;

class TOIDIndex {
public:
    TOIDIndex() = default;
    TOIDIndex(const TOIDIndex &) = delete;
    TOIDIndex &operator=(const TOIDIndex &) = delete;
    ~TOIDIndex() { releaseArray(); }

    // The object under OID; nullptr when none (and for OID <= 0).
    TBaseObject *Find(std::int32_t OID) const
    {
        if (OID <= 0)
            return nullptr;
        if (m_capacity == 0) {
            for (std::size_t i = 0; i < m_count; ++i)
                if (m_inline.Keys[i] == OID)
                    return m_inline.Objs[i];
            return nullptr;
        }
        for (std::size_t i = home(OID);; i = (i + 1) & mask()) {
            const TSlot &s = m_slots[i];
            if (s.Key == OID)
                return s.Obj;
            if (s.Key == 0)
                return nullptr;
        }
    }
    // Stores Obj under OID; false for OID <= 0, a null Obj or an OID already held (the first stays).
    bool Insert(std::int32_t OID, TBaseObject *Obj);
    // Removes OID and returns its object; nullptr when absent.
    TBaseObject *Erase(std::int32_t OID);
    // Makes room for Count more objects without growing on the way.
    void Reserve(std::size_t Count);
    std::size_t Size() const { return m_count; }
    // Drops every entry and the array.
    void Clear();
    // Drops every entry and keeps the array, for as many entries again.
    void ClearEntries();
    // The objects held, by ascending OID.
    std::vector<TBaseObject *> Objects() const;

private:
    struct TSlot {
        std::int32_t Key = 0; // 0: free
        TBaseObject *Obj = nullptr;
    };
    static constexpr std::size_t InlineCount = 4;
    // The entries while there is no array (m_count of them, in insertion order), keys apart from
    // objects so that no padding is held: every list has one of these.
    struct TInline {
        std::int32_t Keys[InlineCount];
        TBaseObject *Objs[InlineCount];
    };
    std::size_t mask() const { return std::size_t(m_capacity) - 1; }
    std::size_t home(std::int32_t OID) const
    {
        // Runs of 16 consecutive OIDs keep their order side by side (a load registers rows in runs,
        // and neighbours share cache lines); the runs themselves are spread by Fibonacci hashing.
        const std::uint64_t run = std::uint64_t(std::uint32_t(OID) >> 4) * 0x9E3779B97F4A7C15ull;
        // The product's top bits place the run in the array (two shifts: the array of one run
        // needs all 64 bits shifted out). The shift is worked out rather than kept: every list
        // carries an index, and a list's size is what a tree load pays for in memory.
        const unsigned shift = 64u - unsigned(std::countr_zero(m_capacity));
        return ((std::size_t((run >> (shift + 3)) >> 1) << 4) | (std::uint32_t(OID) & 15u)) & mask();
    }
    void rehash(std::size_t Capacity);
    void releaseArray();

    union {
        TInline m_inline = {};
        TSlot *m_slots; // while m_capacity > 0
    };
    std::uint32_t m_capacity = 0; // slots of the array; 0 while the entries are inline
    std::uint32_t m_count = 0;
};

} // namespace kv
