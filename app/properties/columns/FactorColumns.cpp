/*
 * Shows and writes the whole-number factors of a level through its TFactorInfo record. GetText and
 * SetValue are shared and work on the getter and setter that each small constructor below
 * supplies.
 */
#include "app/properties/columns/FactorColumns.h"

#include "domain/levels/Levels.h"
#include "domain/planning/FactorInfos.h"
#include "platform/rtl/SysUtils.h"

#include <limits>

namespace kv::props {

QString TFactorColumn::GetText(TBaseObject *Row)
{
    return IntToStr((LevelRow(Row).GetFactorInfo()->*m_get)());
}

bool TFactorColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel *level = LevelOf(Row);
    if (!level)
        return false;
    // The bounds are the full 32-bit range, so the column sets no narrower limit of its own; zero
    // and negative factors pass.
    const std::int32_t factor =
        IntegerOf(Value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    TFactorInfo *info = level->GetFactorInfo();
    // Compared as integers, not as texts; an equal factor returns false without calling the
    // setter.
    if ((info->*m_get)() == factor)
        return false;
    (info->*m_set)(factor);
    return true;
}

// Getter and setter must address the same factor, because SetValue decides through the getter
// whether the setter is called at all.
TFactorFloorColumn::TFactorFloorColumn(TPropManager &Manager)
    : TFactorColumn(Manager, &TFactorInfo::GetFloor, &TFactorInfo::SetFloor)
{
}
TFactorInventoryColumn::TFactorInventoryColumn(TPropManager &Manager)
    : TFactorColumn(Manager, &TFactorInfo::GetInventory, &TFactorInfo::SetInventory)
{
}
TFactorWallColumn::TFactorWallColumn(TPropManager &Manager)
    : TFactorColumn(Manager, &TFactorInfo::GetWall, &TFactorInfo::SetWall)
{
}
TFactorCeilingColumn::TFactorCeilingColumn(TPropManager &Manager)
    : TFactorColumn(Manager, &TFactorInfo::GetCeiling, &TFactorInfo::SetCeiling)
{
}
TFactorWindowColumn::TFactorWindowColumn(TPropManager &Manager)
    : TFactorColumn(Manager, &TFactorInfo::GetWindow, &TFactorInfo::SetWindow)
{
}
TFactorSupplementaryTimeColumn::TFactorSupplementaryTimeColumn(TPropManager &Manager)
    : TFactorColumn(Manager, &TFactorInfo::GetSupplementaryTime, &TFactorInfo::SetSupplementaryTime)
{
}
TFactorOutDoorColumn::TFactorOutDoorColumn(TPropManager &Manager)
    : TFactorColumn(Manager, &TFactorInfo::GetOutdoor, &TFactorInfo::SetOutdoor)
{
}

} // namespace kv::props
