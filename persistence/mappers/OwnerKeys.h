#pragma once
// The owner keys of the customer scope (CustomerRows.cpp): the marks of what was handed out and
// the sets of owners a part read, asked for tens of thousands of times a walk.
//
// Ownership: plain values.

#include "platform/rtl/HashMap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv::internal {

// The key of an owner's rows: its OID, with the object type for the relation tables.
inline std::int64_t keyOf(std::int32_t Owner, int Type = 0)
{
    return std::int64_t(std::uint64_t(std::uint32_t(Owner)) << 32 | std::uint32_t(Type));
}

// Keys marked once each: a walk asks for tens of thousands of owners, most of them without rows.
class TMarks {
public:
    // Marks Key; false when it was marked already.
    bool Mark(std::int64_t Key) { return m_marked.Insert(Key, true).second; }
    // Whether Key is marked.
    bool Has(std::int64_t Key) const { return m_marked.Contains(Key); }
    void Clear() { m_marked.Clear(); }
    // Room for Keys keys without growing.
    void Reserve(std::size_t Keys) { m_marked.Reserve(Keys); }

private:
    THashMap<std::int64_t, bool> m_marked;
};

// A set of OIDs filled once and then asked many times, every line's sub-lines once: the keys in
// the order they came, marked at the first question in a bitmap over their range when they lie
// close together (a part's lines were stored one after another: a few kilobytes that stay in the
// cache, where a probe of a hash table of their keys missed it), else in a hash table.
class TKeySet {
public:
    void Add(std::int32_t Key)
    {
        m_keys.push_back(Key);
        m_marked = false;
    }
    bool Contains(std::int32_t Key)
    {
        if (!m_marked)
            mark();
        if (!m_dense)
            return m_marks.Has(Key);
        const std::int64_t at = std::int64_t(Key) - m_low;
        return at >= 0 && at < m_range && (m_bits[std::size_t(at >> 6)] >> (at & 63) & 1u) != 0;
    }
    bool Empty() const { return m_keys.empty(); }
    void Clear()
    {
        m_keys.clear();
        m_marks.Clear();
        m_bits.clear();
        m_dense = false;
        m_marked = true;
    }
    const std::vector<std::int32_t> &Keys() const { return m_keys; }

private:
    void mark()
    {
        m_marks.Clear();
        m_bits.clear();
        m_marked = true;
        m_dense = false;
        if (m_keys.empty())
            return;
        const auto [low, high] = std::minmax_element(m_keys.begin(), m_keys.end());
        m_low = *low;
        m_range = std::int64_t(*high) - *low + 1;
        // A bit per OID of the range costs less than the table's two slots per key up to 64 OIDs a key.
        if (m_range <= std::int64_t(m_keys.size()) * 64) {
            m_dense = true;
            m_bits.assign(std::size_t((m_range + 63) >> 6), 0);
            for (const std::int32_t key : m_keys) {
                const std::int64_t at = std::int64_t(key) - m_low;
                m_bits[std::size_t(at >> 6)] |= std::uint64_t(1) << (at & 63);
            }
            return;
        }
        m_marks.Reserve(m_keys.size());
        for (const std::int32_t key : m_keys)
            m_marks.Mark(key);
    }

    std::vector<std::int32_t> m_keys;
    TMarks m_marks;
    std::vector<std::uint64_t> m_bits; // bit k: m_low + k is a key
    std::int64_t m_low = 0, m_range = 0;
    bool m_dense = false;
    bool m_marked = true;
};

} // namespace kv::internal
