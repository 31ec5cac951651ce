#pragma once
// The values of the rounds and trim pages of the customer options: the periodic and spring rounds
// with the frequencies they are parted off at and the common-area settings; the 24 trim rounds
// (used or not, named); how rounds are marked on floor-plan drawings. Each holder loads from and
// stores into a customer; the rules that keep the partings in order need the daily frequency of
// the connections shown, which the form's model hands in.

#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace kv {

class TCustomer;

namespace customeroptions {

// One parting frequency: the count and kind the text stands for, and its text in the user's
// letters (shown in lower case).
struct TParting {
    int Count = 0;
    TFreqPeriodType Kind = TFreqPeriodType::fptNoPeriodType;
    QString Text;
};

class TCustomerRounds {
public:
    enum TRound : int { rPeriodic1, rPeriodic2, rSpring, RoundCount };

    std::array<double, RoundCount> Rounds{};
    std::array<TParting, RoundCount> Partings{};
    int CommonAreaItem = 0;   // TCalcCommonAreaType ordinal
    int CommonAreaOnItem = 0; // TCalcCommonAreaOnType ordinal
    bool CommonAreaOnEnabled() const { return CommonAreaItem == 1; }

    // Occurrences per day of a frequency under the connections shown; 0 without one.
    std::function<double(TFreqPeriodType Kind, int Count)> DailyFrequency;

    // A parting typed or loaded: read (letters in any case), then periodic 2 no more frequent than
    // periodic 1 and spring no more frequent than periodic 2 (else periodic 1), and the edited
    // round's count raised to its minimum. Texts out of range read as no frequency.
    void ChangeParting(int Which, const QString &Text);
    // How many times a year the parting frequency occurs (0 when that is unknown).
    double MinimumRounds(int Which) const;
    // The rounds of Which up to the minimum when below it.
    void RaiseRounds(int Which);
    // Every round count exactly at its minimum ("Trim rounds").
    void RoundsToMinimum();

    // Loading runs the parting rules on the loaded texts.
    void Load(TCustomer &Source);
    void Store(TCustomer &Target) const;

private:
    double daily(int Which) const;
    void settle(int Which);
};

// Round r (1-8) of period p (1-3) at index (p - 1) * 8 + r - 1.
inline constexpr int TrimRoundCount = 24;

class TCustomerTrim {
public:
    std::array<QString, TrimRoundCount> Names;
    std::array<bool, TrimRoundCount> Used{};

    static int Index(int Period, int Round) { return (Period - 1) * 8 + Round - 1; }
    bool NoneUsed() const;
    // All 8 rounds of one period used or not.
    void SetPeriod(int Period, bool Value);

    // The names always; the used rounds only with WithUsed (never for the default customer).
    void Load(TCustomer &Source, bool WithUsed);
    void Store(TCustomer &Target, bool WithUsed) const;
};

// The two radio groups: basic round 0 "Not shown", 1 "Shown as text"; trim rounds 0 "Not shown",
// 1 the trim text, 2 the round ID.
class TCustomerTrimGraphics {
public:
    int BasicItem = 1;
    QString BasicText = QStringLiteral("B");
    std::int32_t BasicColorText = 0xFFFFFF, BasicColorBackground = 0xFF0000;
    int TrimItem = 2;
    QString TextBefore, TextAfter;
    std::int32_t TrimColorText = 0xFFFFFF, TrimColorBackground = 0x00FF00;

    void Load(TCustomer &Source);
    void Store(TCustomer &Target) const;
};

} // namespace customeroptions
} // namespace kv
