#pragma once
// Which of a row's 30 periods hold a value, as bits by period type (bit p for period p; bit 0, the
// "no period" slot, is never set). The sums ask this of every row, and most rows answer "none":
// on SSE2 two values a step give their bits at once, where the compiler renders the plain loop
// one value at a time.

#include "app/calc/UCalcElements.h"

#include <cmath>
#include <cstdint>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kv::calc::internal {

static_assert(std::tuple_size_v<TPeriodValues> == 31, "slot 0, then the periods 1-30 in pairs");

// The periods whose value NearZeroSetResToZero leaves other than 0: not within 1e-7 of 0 (NaN
// counts). Its two-sided test is one test of the size here, which NaN fails too.
inline std::uint64_t PeriodsNotNearZero(const TPeriodValues &Values)
{
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    const __m128d size = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m128d nearZero = _mm_set1_pd(0.0000001);
    for (std::size_t p = 1; p < Values.size(); p += 2) {
        const __m128d v = _mm_and_pd(_mm_loadu_pd(&Values[p]), size);
        bits |= std::uint64_t(_mm_movemask_pd(_mm_cmpnlt_pd(v, nearZero))) << p;
    }
#else
    for (std::size_t p = 1; p < Values.size(); ++p)
        bits |= std::uint64_t(!(std::fabs(Values[p]) < 0.0000001)) << p;
#endif
    return bits;
}

} // namespace kv::calc::internal
