#include "app/calc/PgmCodeNormaliser.h"

#include <algorithm>

namespace kv::calc {

namespace {

constexpr std::int8_t kNone = -2;
constexpr std::int8_t kNotSet = -1;
constexpr std::int8_t kHalfPeriodSymbol = -3; // the days symbol 253: half the period's days

// Thorough code Code fitted to its limit Limit under the days code Days.
std::int8_t fitThorough(std::int8_t Code, std::int8_t Limit, std::int8_t Days)
{
    if (Days == kNone)
        return kNone;
    if (Limit == kNotSet)
        return kNotSet;
    if (Limit < kNone && (Code == kNotSet || Code == kNone))
        return Code;
    if (Limit < Code)
        return Limit;
    if (Code == kNotSet && Days != kNotSet)
        return 0;
    return Code;
}

} // namespace

void TPgmCodeNormaliser::Clear()
{
    m_days = m_floorThorough = m_inventoryThorough = kNotSet;
}

void TPgmCodeNormaliser::SetCodes(std::int8_t Days, std::int8_t FloorThorough, std::int8_t InventoryThorough)
{
    m_days = std::min(Days, static_cast<std::int8_t>(m_periodDays));
    const std::int8_t limit = m_days == kHalfPeriodSymbol ? static_cast<std::int8_t>(m_periodDays / 2) : m_days;
    m_floorThorough = fitThorough(FloorThorough, limit, m_days);
    m_inventoryThorough = fitThorough(InventoryThorough, limit, m_days);
}

void TPgmCodeNormaliser::SetPeriodDays(std::uint8_t DayCount)
{
    if (DayCount == m_periodDays)
        return;
    m_periodDays = DayCount;
    SetCodes(m_days, m_floorThorough, m_inventoryThorough);
}

} // namespace kv::calc
