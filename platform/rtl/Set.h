#pragma once
// A set of a small scoped enumeration (at most 64 elements), the counterpart of a Pascal set.
// Its bit image (bit n for the element with ordinal n) is what the databases store. TBits holds
// the image: a narrower one keeps a set that many objects carry small.

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace kv {

template <typename E, typename TBits = std::uint64_t>
class TSet {
    static_assert(std::is_enum_v<E>, "TSet holds enumeration values");
    static_assert(std::is_unsigned_v<TBits>, "a set's image is unsigned");

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items)
    {
        for (E e : items)
            m_bits |= bit(e);
    }
    static constexpr TSet FromBits(std::uint64_t bits)
    {
        TSet s;
        s.m_bits = TBits(bits);
        return s;
    }

    constexpr std::uint64_t Bits() const { return m_bits; }
    constexpr bool Contains(E e) const { return (m_bits & bit(e)) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr void Include(E e) { m_bits |= bit(e); }
    constexpr void Exclude(E e) { m_bits &= TBits(~bit(e)); }
    constexpr int Count() const { return __builtin_popcountll(m_bits); }

    constexpr TSet operator+(TSet o) const { return FromBits(m_bits | o.m_bits); }
    constexpr TSet operator-(TSet o) const { return FromBits(m_bits & TBits(~o.m_bits)); }
    constexpr TSet operator*(TSet o) const { return FromBits(m_bits & o.m_bits); }
    constexpr TSet &operator+=(TSet o) { m_bits |= o.m_bits; return *this; }
    constexpr TSet &operator-=(TSet o) { m_bits &= TBits(~o.m_bits); return *this; }
    constexpr TSet &operator*=(TSet o) { m_bits &= o.m_bits; return *this; }
    constexpr bool operator==(const TSet &) const = default;
    // Subset test, as Pascal's "<=" on sets.
    constexpr bool SubsetOf(TSet o) const { return (m_bits & TBits(~o.m_bits)) == 0; }

private:
    static constexpr TBits bit(E e) { return TBits(TBits(1) << static_cast<unsigned>(e)); }
    TBits m_bits = 0;
};

} // namespace kv
