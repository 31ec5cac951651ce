#pragma once
// A table of keys to values in one flat array with linear probing, for the test mappers' indexes
// that a load fills with hundreds of thousands of entries: no allocation per entry, one short
// probe run per look-up. The key K{} (0, nullptr) marks a free slot and cannot be stored.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace kv::test {

template <typename K, typename V> class TFlatTable {
public:
    // The value under Key; nullptr when none.
    const V *Find(K Key) const
    {
        if (Key == K{} || m_slots.empty())
            return nullptr;
        for (std::size_t i = home(Key);; i = (i + 1) & m_mask) {
            if (m_slots[i].Key == Key)
                return &m_slots[i].Value;
            if (m_slots[i].Key == K{})
                return nullptr;
        }
    }
    // Stores Value under Key; false, nothing stored, for the free key or a key already held.
    bool Insert(K Key, V Value)
    {
        if (Key == K{})
            return false;
        if (2 * (m_count + 1) > m_slots.size())
            rehash(m_slots.empty() ? 16 : 2 * m_slots.size());
        std::size_t i = home(Key);
        for (; m_slots[i].Key != K{}; i = (i + 1) & m_mask)
            if (m_slots[i].Key == Key)
                return false;
        m_slots[i] = TSlot{Key, std::move(Value)};
        ++m_count;
        return true;
    }
    // Removes Key; false when absent.
    bool Erase(K Key)
    {
        if (Key == K{} || m_slots.empty())
            return false;
        std::size_t i = home(Key);
        while (m_slots[i].Key != Key) {
            if (m_slots[i].Key == K{})
                return false;
            i = (i + 1) & m_mask;
        }
        // Moves later entries of the run back, so that no look-up stops early at the hole.
        for (std::size_t j = (i + 1) & m_mask; m_slots[j].Key != K{}; j = (j + 1) & m_mask) {
            const std::size_t h = home(m_slots[j].Key);
            if (((j - h) & m_mask) >= ((j - i) & m_mask)) {
                m_slots[i] = std::move(m_slots[j]);
                i = j;
            }
        }
        m_slots[i] = TSlot{};
        --m_count;
        return true;
    }
    // Makes room for Count entries in all without growing on the way.
    void Reserve(std::size_t Count)
    {
        std::size_t capacity = m_slots.empty() ? 16 : m_slots.size();
        while (2 * Count > capacity)
            capacity *= 2;
        if (capacity > m_slots.size())
            rehash(capacity);
    }
    std::size_t Size() const { return m_count; }
    // The keys held, in no particular order.
    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        keys.reserve(m_count);
        for (const TSlot &s : m_slots)
            if (s.Key != K{})
                keys.push_back(s.Key);
        return keys;
    }
    // Drops every entry and the array.
    void Clear()
    {
        m_slots = {};
        m_mask = 0;
        m_shift = 64;
        m_count = 0;
    }

private:
    struct TSlot {
        K Key{};
        V Value{};
    };
    std::size_t home(K Key) const
    {
        if constexpr (std::is_pointer_v<K>) {
            // Fibonacci hashing: aligned addresses spread evenly.
            const auto bits = std::uint64_t(reinterpret_cast<std::uintptr_t>(Key));
            return std::size_t((bits * 0x9E3779B97F4A7C15ull) >> m_shift);
        } else {
            // Keys handed out in order (row keys) land side by side, so that filling and looking
            // up a run of them walks the array instead of jumping; the higher bits are folded in,
            // so that keys in steps of the array's size do not share a home.
            auto bits = std::uint64_t(Key);
            const unsigned width = 64 - m_shift; // bits of a slot number
            bits ^= bits >> width;
            if (2 * width < 64)
                bits ^= bits >> (2 * width);
            return std::size_t(bits) & m_mask;
        }
    }
    void rehash(std::size_t Capacity)
    {
        std::vector<TSlot> old = std::exchange(m_slots, std::vector<TSlot>(Capacity));
        m_mask = Capacity - 1;
        m_shift = 64;
        for (std::size_t c = Capacity; c > 1; c >>= 1)
            --m_shift;
        for (TSlot &s : old)
            if (s.Key != K{}) {
                std::size_t i = home(s.Key);
                while (m_slots[i].Key != K{})
                    i = (i + 1) & m_mask;
                m_slots[i] = std::move(s);
            }
    }

    std::vector<TSlot> m_slots;
    std::size_t m_mask = 0;
    unsigned m_shift = 64;
    std::size_t m_count = 0;
};

} // namespace kv::test
