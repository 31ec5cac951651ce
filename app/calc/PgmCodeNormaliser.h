#pragma once
// The rules of the programme-code editor without its window: three signed codes of one period
// (days, thorough floor, thorough inventory) fitted to the day count of the period. Codes 0-31
// count days, -3 to -12 are the user's programme symbols, -2 is "none" and -1 "not set".

#include <cstdint>

namespace kv::calc {

class TPgmCodeNormaliser {
public:
    // All three codes -1; the day count unknown (255).
    TPgmCodeNormaliser() = default;

    // All three codes -1.
    void Clear();
    std::int8_t GetDays() const { return m_days; }
    std::int8_t GetFloorThorough() const { return m_floorThorough; }
    std::int8_t GetInventoryThorough() const { return m_inventoryThorough; }
    std::uint8_t GetPeriodDays() const { return m_periodDays; }

    // Stores the three codes fitted to the day count: the days code at most the day count (both as
    // signed bytes, so an unknown count reads as -1), each thorough code at most the days code (half
    // the day count for the days symbol -3).
    void SetCodes(std::int8_t Days, std::int8_t FloorThorough, std::int8_t InventoryThorough);
    // A new day count fits the stored codes to it again.
    void SetPeriodDays(std::uint8_t DayCount);

private:
    std::int8_t m_days = -1;
    std::int8_t m_floorThorough = -1;
    std::int8_t m_inventoryThorough = -1;
    std::uint8_t m_periodDays = 255;
};

} // namespace kv::calc
