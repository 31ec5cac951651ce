#pragma once
// THashMap: keys to values in one flat array, open addressing with linear probing, at most half
// full, so that an entry costs no heap block of its own and a look-up mostly one cache line.
// Erasing shifts the later entries of a run back (no markers), so a map that keeps changing stays
// as short to search as a fresh one. Pointers to values stand until the next insert or erase.
//
// Keys are hashed and compared through a key class (THashKey by default: integers, enumerations
// and pointers as they are, anything else through qHash and ==). The map spreads the hash itself
// (Fibonacci hashing), so a key class may hand back a plain number.
//
// Ownership: the map owns its array, its keys and its values.

#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace kv {

template <typename K> struct THashKey {
    static std::size_t Hash(const K &Key) noexcept
    {
        if constexpr (std::is_pointer_v<K>)
            return std::size_t(reinterpret_cast<std::uintptr_t>(Key));
        else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
            return std::size_t(Key);
        else
            return std::size_t(qHash(Key));
    }
    static bool Same(const K &A, const K &B) { return A == B; }
};

template <typename K, typename V, typename Keys = THashKey<K>> class THashMap {
public:
    THashMap() = default;
    THashMap(const THashMap &) = delete;
    THashMap &operator=(const THashMap &) = delete;
    THashMap(THashMap &&Other) noexcept { swap(Other); }
    THashMap &operator=(THashMap &&Other) noexcept
    {
        THashMap(std::move(Other)).swap(*this);
        return *this;
    }

    // The value of Key; nullptr when absent.
    V *Find(const K &Key)
    {
        if (m_count == 0)
            return nullptr;
        TSlot &slot = m_slots[place(Key)];
        return slot.Used ? &slot.Value : nullptr;
    }
    const V *Find(const K &Key) const { return const_cast<THashMap *>(this)->Find(Key); }
    bool Contains(const K &Key) const { return Find(Key) != nullptr; }

    // Stores Value under Key unless Key is held; the value under Key, and whether it was stored.
    std::pair<V *, bool> Insert(K Key, V Value)
    {
        growFor(m_count + 1);
        TSlot &slot = m_slots[place(Key)];
        if (slot.Used)
            return {&slot.Value, false};
        slot.Key = std::move(Key);
        slot.Value = std::move(Value);
        slot.Used = true;
        ++m_count;
        return {&slot.Value, true};
    }
    // The value of Key, a value-initialized one stored first when absent.
    V &operator[](const K &Key) { return *Insert(Key, V{}).first; }

    // Removes Key; false when it was absent.
    bool Erase(const K &Key)
    {
        if (m_count == 0)
            return false;
        std::size_t hole = place(Key);
        if (!m_slots[hole].Used)
            return false;
        // Each later entry of the run that may stand in the hole moves back into it, so that none
        // is cut off from its home.
        for (std::size_t i = next(hole); m_slots[i].Used; i = next(i)) {
            const std::size_t from = home(m_slots[i].Key);
            if (((i - from) & mask()) >= ((i - hole) & mask())) {
                m_slots[hole] = std::move(m_slots[i]);
                hole = i;
            }
        }
        m_slots[hole] = TSlot{};
        --m_count;
        return true;
    }

    // Room for Count entries in all without growing on the way.
    void Reserve(std::size_t Count) { growFor(Count); }
    std::size_t Size() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    // Drops every entry and the array.
    void Clear()
    {
        m_slots.reset();
        m_capacity = 0;
        m_count = 0;
    }
    // Calls F(Key, Value) for every entry, in no particular order.
    template <typename F> void ForEach(F &&f) const
    {
        for (std::size_t i = 0; i < m_capacity; ++i)
            if (m_slots[i].Used)
                f(m_slots[i].Key, m_slots[i].Value);
    }

private:
    struct TSlot {
        K Key{};
        bool Used = false;
        V Value{};
    };
    static constexpr std::size_t kFirstCapacity = 8;

    std::size_t mask() const { return std::size_t(m_capacity) - 1; }
    std::size_t next(std::size_t I) const { return (I + 1) & mask(); }
    std::size_t home(const K &Key) const
    {
        const std::uint64_t product = std::uint64_t(Keys::Hash(Key)) * 0x9E3779B97F4A7C15ull;
        return std::size_t(product >> (64 - std::countr_zero(m_capacity)));
    }
    // The slot holding Key, else the free slot that ends its run (the array is never full).
    std::size_t place(const K &Key) const
    {
        std::size_t i = home(Key);
        while (m_slots[i].Used && !Keys::Same(m_slots[i].Key, Key))
            i = next(i);
        return i;
    }
    void growFor(std::size_t Count)
    {
        if (Count * 2 <= m_capacity)
            return;
        const std::size_t capacity = std::max(kFirstCapacity, std::bit_ceil(Count * 2));
        std::unique_ptr<TSlot[]> old = std::exchange(m_slots, std::make_unique<TSlot[]>(capacity));
        const std::size_t oldCapacity = std::exchange(m_capacity, std::uint32_t(capacity));
        for (std::size_t i = 0; i < oldCapacity; ++i)
            if (old[i].Used)
                m_slots[place(old[i].Key)] = std::move(old[i]);
    }
    void swap(THashMap &Other) noexcept
    {
        std::swap(m_slots, Other.m_slots);
        std::swap(m_capacity, Other.m_capacity);
        std::swap(m_count, Other.m_count);
    }

    std::unique_ptr<TSlot[]> m_slots; // m_capacity of them, a power of two
    std::uint32_t m_capacity = 0;
    std::uint32_t m_count = 0;
};

} // namespace kv
