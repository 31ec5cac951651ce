/*
 * Holds three programme codes and passes them through FitPgmCodes whenever the codes or the
 * period's day count change.
 */
#include "app/calc/PgmCodeNormaliser.h"

#include "domain/timestandards/ProgramCodes.h"

namespace kv::calc {

void TPgmCodeNormaliser::Clear()
{
    m_days = m_floorThorough = m_inventoryThorough = -1;
}

void TPgmCodeNormaliser::SetCodes(std::int8_t Days, std::int8_t FloorThorough, std::int8_t InventoryThorough)
{
    const TPgmCodes codes = FitPgmCodes(m_periodDays, Days, FloorThorough, InventoryThorough);
    m_days = codes.Days;
    m_floorThorough = codes.ThoFlo;
    m_inventoryThorough = codes.ThoInv;
}

void TPgmCodeNormaliser::SetPeriodDays(std::uint8_t DayCount)
{
    if (DayCount == m_periodDays)
        return;
    m_periodDays = DayCount;
    // Refits the stored codes, not those first requested, so a code lowered by a short period
    // stays lowered when the period grows.
    SetCodes(m_days, m_floorThorough, m_inventoryThorough);
}

} // namespace kv::calc
