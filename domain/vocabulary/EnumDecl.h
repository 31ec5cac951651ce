#pragma once
// Declaring the system's enumerations. The databases store every value by its ordinal, so each type
// is declared once, in ordinal order, with KV_DECLARE_ENUM: that one line gives the scoped
// enumeration (one byte, as stored in memory), the RTTI names that mappers show, and the value count.

#include "platform/rtl/Translate.h"
#include "platform/typinfo/TypInfo.h"

#include <cstddef>
#include <cstdint>

namespace kv {

// Number of values of an enumeration declared with KV_DECLARE_ENUM; 0 for any other type.
template <typename E>
inline constexpr int EnumCount = 0;

// Ordinal of an enumeration value, as stored.
template <typename E>
constexpr int Ord(E value) { return static_cast<int>(value); }

// Value of an ordinal; the caller checks the range (0 .. EnumCount<E> - 1).
template <typename E>
constexpr E EnumValue(int ordinal) { return static_cast<E>(ordinal); }

// True when ordinal names a value of E.
template <typename E>
constexpr bool InEnumRange(int ordinal) { return ordinal >= 0 && ordinal < EnumCount<E>; }

namespace enum_detail {

// True when a value-text table holds one row per value of its enumeration, in ordinal order, so that
// a row is found by indexing with the ordinal.
template <typename Row, std::size_t N>
constexpr bool CoversInOrder(const Row (&rows)[N])
{
    using E = decltype(Row::Value);
    if (int(N) != EnumCount<E>)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (Ord(rows[i].Value) != int(i))
            return false;
    return true;
}

// The row of a value in a table checked by CoversInOrder; nullptr when the value is out of range.
template <typename Row, std::size_t N>
constexpr const Row *RowOf(const Row (&rows)[N], decltype(Row::Value) value)
{
    const std::size_t o = std::size_t(Ord(value));
    return o < N ? &rows[o] : nullptr;
}

// Translated text of a table cell; empty for an empty cell (no value text).
inline QString Translated(const char *source) { return source && *source ? ResourceString(source) : QString(); }

} // namespace enum_detail

} // namespace kv

// A for-each over macro arguments (up to 256; the wide form up to 1024), used to stringify and
// count the value names. The wide form costs four times the rescans, so only wide lists use it.
#define KV_ENUM_PARENS ()
#define KV_ENUM_EXPAND(...) KV_ENUM_EXPAND3(KV_ENUM_EXPAND3(KV_ENUM_EXPAND3(KV_ENUM_EXPAND3(__VA_ARGS__))))
#define KV_ENUM_EXPAND3(...) KV_ENUM_EXPAND2(KV_ENUM_EXPAND2(KV_ENUM_EXPAND2(KV_ENUM_EXPAND2(__VA_ARGS__))))
#define KV_ENUM_EXPAND2(...) KV_ENUM_EXPAND1(KV_ENUM_EXPAND1(KV_ENUM_EXPAND1(KV_ENUM_EXPAND1(__VA_ARGS__))))
#define KV_ENUM_EXPAND1(...) __VA_ARGS__
#define KV_ENUM_EXPAND_WIDE(...) KV_ENUM_EXPAND(KV_ENUM_EXPAND(KV_ENUM_EXPAND(KV_ENUM_EXPAND(__VA_ARGS__))))
#define KV_ENUM_FOR_EACH(macro, ...) __VA_OPT__(KV_ENUM_EXPAND(KV_ENUM_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define KV_ENUM_FOR_EACH_WIDE(macro, ...) __VA_OPT__(KV_ENUM_EXPAND_WIDE(KV_ENUM_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define KV_ENUM_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(KV_ENUM_FOR_EACH_AGAIN KV_ENUM_PARENS(macro, __VA_ARGS__))
#define KV_ENUM_FOR_EACH_AGAIN() KV_ENUM_FOR_EACH_STEP
#define KV_ENUM_NAME(value) QStringLiteral(#value),
#define KV_ENUM_ONE(value) +1

// At namespace kv scope: KV_DECLARE_ENUM(TLevelType, ltNone, ltCountry, ...). Values take the
// ordinals 0, 1, 2 ... in the order written; never reorder or insert, only append.
#define KV_DECLARE_ENUM(E, ...)                                                \
    enum class E : std::uint8_t { __VA_ARGS__ };                               \
    KV_ENUM_INFO(E, KV_ENUM_FOR_EACH(KV_ENUM_NAME, __VA_ARGS__))               \
    template <>                                                                \
    inline constexpr int EnumCount<E> = 0 KV_ENUM_FOR_EACH(KV_ENUM_ONE, __VA_ARGS__);

// As KV_DECLARE_ENUM for the few types with more than 256 values (up to 1024): two bytes per value.
#define KV_DECLARE_WIDE_ENUM(E, ...)                                           \
    enum class E : std::uint16_t { __VA_ARGS__ };                              \
    KV_ENUM_INFO(E, KV_ENUM_FOR_EACH_WIDE(KV_ENUM_NAME, __VA_ARGS__))          \
    template <>                                                                \
    inline constexpr int EnumCount<E> = 0 KV_ENUM_FOR_EACH_WIDE(KV_ENUM_ONE, __VA_ARGS__);
