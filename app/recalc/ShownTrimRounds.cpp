/*
 * Keeps the choice of shown trim rounds as one bit per round and converts it between the byte, the
 * pressed state of eight buttons and the sets the sum lists are asked with.
 */
#include "app/recalc/ShownTrimRounds.h"

#include "app/shell/mainwindow/PreviewTimeCosts.h"

namespace kv {

void TShownTrimRounds::SetMulti(bool On)
{
    if (On == m_multi)
        return;
    m_multi = On;
    if (!On && m_byte != kAllRounds)
        m_byte = 1;
}

TTrimRoundTypes TShownTrimRounds::Rounds() const
{
    // Round r is set element r: the byte moved up by one.
    return TTrimRoundTypes::FromBits(std::uint64_t(m_byte) << 1);
}

TPeriodTypes TShownTrimRounds::PeriodTypes(TPeriodType Period) const
{
    return TrimRoundsToPeriodTypes(Rounds(), Period);
}

TPeriodType TShownTrimRounds::SinglePeriodType() const
{
    return ShownTrimPeriodType(Rounds());
}

std::uint8_t TShownTrimRounds::NextRound(std::uint8_t Byte)
{
    // Searched from the top: rounds 1 and 3 (byte 5) stop at bit 2 and give 8, round 4. An empty
    // byte gives round 2.
    for (int bit = 7; bit >= 0; --bit)
        if (Byte & (1u << bit))
            return bit == 7 ? 1 : std::uint8_t(1u << (bit + 1));
    return 2;
}

void TShownTrimRounds::ClickButton(int Round, bool Shift, std::array<bool, 8> &Down)
{
    if (Round < 1 || Round > 8)
        return;
    // May reset the byte to round 1, but ReadButtons below overwrites it from Down.
    SetMulti(Shift);
    bool &button = Down[std::size_t(Round - 1)];
    if (Shift) {
        button = !button;
    } else {
        Down.fill(false);
        button = true;
    }
    ReadButtons(Down);
}

void TShownTrimRounds::ShowAllRounds(std::array<bool, 8> &Down)
{
    SetMulti(true);
    Down.fill(true);
    ReadButtons(Down);
}

void TShownTrimRounds::ReadButtons(const std::array<bool, 8> &Down)
{
    std::uint8_t byte = 0;
    for (std::size_t r = 0; r < Down.size(); ++r)
        if (Down[r])
            byte = std::uint8_t(byte | (1u << r));
    m_byte = byte;
}

} // namespace kv
