#pragma once
// Which trim rounds the time and cost views show: one byte, bit r-1 for round r, 255 for all
// eight, with the flag that lets several rounds be shown at once. The round buttons feed it.

#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <cstdint>

namespace kv {

class TShownTrimRounds {
public:
    static constexpr std::uint8_t kAllRounds = 255;

    std::uint8_t Byte() const { return m_byte; }
    void SetByte(std::uint8_t Byte) { m_byte = Byte; }
    bool Multi() const { return m_multi; }
    // Switching several rounds off falls back to round 1 unless all eight are shown.
    void SetMulti(bool On);

    // The shown rounds as a set of round numbers.
    TTrimRoundTypes Rounds() const;
    // The period types of the shown rounds of Period's period (1, 3 or 5, or any type of it).
    TPeriodTypes PeriodTypes(TPeriodType Period) const;
    // The period-1 trim type of the highest shown round (round 1 when none is shown).
    TPeriodType SinglePeriodType() const;

    // The single round after the highest shown one, wrapping after round 8.
    static std::uint8_t NextRound(std::uint8_t Byte);

    // A left click on the button of Round (1 … 8) with or without Shift: Down holds the buttons'
    // states before and after; the shown rounds become the pressed buttons.
    void ClickButton(int Round, bool Shift, std::array<bool, 8> &Down);
    // Every button down, several rounds on.
    void ShowAllRounds(std::array<bool, 8> &Down);
    // The shown rounds read from the buttons: bit r-1 for each pressed button of round r.
    void ReadButtons(const std::array<bool, 8> &Down);

private:
    std::uint8_t m_byte = 1;
    bool m_multi = false;
};

} // namespace kv
