#pragma once
// Trim rounds addressed by period type: round 1 of periods 1-3 is ptPeriod1Trim, ptPeriod2Trim,
// ptPeriod3Trim (2, 4, 6); rounds 2-8 are ptPeriod1Trim2 ... (10-16), ptPeriod2Trim2 ... (17-23),
// ptPeriod3Trim2 ... (24-30).

#include "domain/vocabulary/DomainEnums.h"

namespace kv::detail {

// Period (1-3) and round (1-8) of a trim period type; false for the other period types.
inline bool TrimRoundOf(TPeriodType PeriodType, int &Period, int &Round)
{
    const int p = Ord(PeriodType);
    if (p == 2 || p == 4 || p == 6) {
        Period = p / 2;
        Round = 1;
        return true;
    }
    if (p >= 10 && p <= 30) {
        Period = (p - 10) / 7 + 1;
        Round = (p - 10) % 7 + 2;
        return true;
    }
    return false;
}

// The trim period type of round Round (1-8) of BasePeriod (ptPeriod1-3); ptNone otherwise.
inline TPeriodType TrimPeriodType(TPeriodType BasePeriod, int Round)
{
    const int period = BasePeriod == TPeriodType::ptPeriod1 ? 1 : BasePeriod == TPeriodType::ptPeriod2 ? 2
                     : BasePeriod == TPeriodType::ptPeriod3 ? 3 : 0;
    if (period == 0 || Round < 1 || Round > 8)
        return TPeriodType::ptNone;
    return Round == 1 ? TPeriodType(period * 2) : TPeriodType(10 + (period - 1) * 7 + Round - 2);
}

} // namespace kv::detail
