#pragma once
// Currency: a 64-bit fixed-point number with four decimals, so sums of money never drift.

#include "platform/rtl/Exception.h"

#include <cmath>
#include <cstdint>

namespace kv {

KV_DECLARE_EXCEPTION(EMathError, Exception)
// A real that cannot be turned into an integer or money value (NaN, infinite, out of range).
KV_DECLARE_EXCEPTION(EInvalidOp, EMathError)

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    // From a double, rounded to the nearest 1/10000 (half away from zero); raises EInvalidOp for
    // NaN and values beyond the 64-bit range.
    static Currency FromDouble(double value);
    static constexpr Currency FromRaw(std::int64_t raw) { Currency c; c.m_raw = raw; return c; }
    static constexpr Currency FromInt(std::int64_t units) { return FromRaw(units * Scale); }

    constexpr std::int64_t Raw() const { return m_raw; }
    constexpr double ToDouble() const { return double(m_raw) / double(Scale); }

    constexpr Currency operator+(Currency o) const { return FromRaw(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return FromRaw(m_raw - o.m_raw); }
    constexpr Currency operator-() const { return FromRaw(-m_raw); }
    Currency operator*(double factor) const { return FromDouble(ToDouble() * factor); }
    Currency operator/(double divisor) const { return FromDouble(ToDouble() / divisor); }
    constexpr Currency &operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    constexpr Currency &operator-=(Currency o) { m_raw -= o.m_raw; return *this; }
    // Spelled out rather than <=>: moc cannot parse <compare> on this Qt.
    constexpr bool operator==(const Currency &o) const { return m_raw == o.m_raw; }
    constexpr bool operator!=(const Currency &o) const { return m_raw != o.m_raw; }
    constexpr bool operator<(const Currency &o) const { return m_raw < o.m_raw; }
    constexpr bool operator<=(const Currency &o) const { return m_raw <= o.m_raw; }
    constexpr bool operator>(const Currency &o) const { return m_raw > o.m_raw; }
    constexpr bool operator>=(const Currency &o) const { return m_raw >= o.m_raw; }

private:
    std::int64_t m_raw = 0;
};

inline Currency Currency::FromDouble(double value)
{
    const double scaled = value * double(Scale);
    if (!(std::fabs(scaled) < 9223372036854775807.0))
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    return FromRaw(static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5));
}

} // namespace kv
