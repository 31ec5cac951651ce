#pragma once
// The frequency parting of a basis set: which frequencies of daily work move into periodic
// cleaning 1, 2 and spring cleaning, and how many rounds a year each then needs at least. The
// figures come from a calculation model of its own over the chosen period profile and calendar
// year, so the editor can keep the three rows in order without touching any level.

#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <memory>

namespace kv {
class TCalendarData;
class TPeriodProfile;
namespace calc {
class TCalcModel;
}
} // namespace kv

namespace kv::basissets {

// One parting row: the frequency's count and kind as the frequency text reads them.
struct TFreqSplitRow {
    int Count = 0;
    TFreqPeriodType Kind = TFreqPeriodType::fptNoPeriodType;
    bool operator==(const TFreqSplitRow &) const = default;
};

enum TFreqSplitIndex { fsPeriodic1 = 0, fsPeriodic2 = 1, fsSpring = 2 };

class TFreqSplitCalc {
public:
    // Neither is owned; either may be nullptr, and then every frequency is 0.
    TFreqSplitCalc(TPeriodProfile *Profile, TCalendarData *Year);
    ~TFreqSplitCalc();
    TFreqSplitCalc(const TFreqSplitCalc &) = delete;
    TFreqSplitCalc &operator=(const TFreqSplitCalc &) = delete;

    // The row's occurrences per day of the year.
    double DailyFrequency(const TFreqSplitRow &Row) const;
    // The row's occurrences per year; 0 when once a year has no daily value.
    double PerYear(const TFreqSplitRow &Row) const;

    // Keeps spring <= periodic 2 <= periodic 1 by daily frequency: a higher periodic 2 takes
    // periodic 1's row, a higher spring periodic 2's (or periodic 1's when periodic 2 is empty).
    // True when a row was replaced.
    bool Limit(std::array<TFreqSplitRow, 3> &Rows) const;
    // Rounds raised to the row's frequency per year when they are below it.
    double CheckRounds(double Rounds, const TFreqSplitRow &Row) const;

private:
    std::unique_ptr<calc::TCalcModel> m_model;
};

} // namespace kv::basissets
