/*
 * Reads and writes a level's floor relation, its furnish level and the method in one slot of that
 * relation. The object columns resolve the typed value to an object first, compare it with what
 * the relation holds, and write only when it differs. SetValue answers whether it wrote.
 */
#include "app/properties/columns/FloorColumns.h"

#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/SysUtils.h"

namespace kv::props {

QString TFloorColumn::GetText(TBaseObject *Row)
{
    TFloorRelation *floor = LevelRow(Row).GetFloorRelation();
    return floor ? ObjectDisplayText(floor->GetRelation()) : QString();
}

bool TFloorColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel &level = LevelRow(Row);
    TBaseObject *floor = ResolveObject(&TFloorObject::StaticClassInfo(), Value);
    TFloorRelation *relation = level.GetFloorRelation();
    // Objects match by pointer or by user ID, so another instance with the same ID writes nothing.
    // An empty choice skips this test and reaches SetNewFloor.
    if (floor && relation && (relation->GetUserID() == floor->GetUserID() || relation->GetRelation() == floor))
        return false;
    level.SetNewFloor(floor);
    return true;
}

QString TFurnishLevelColumn::GetText(TBaseObject *Row)
{
    return IntToStr(LevelRow(Row).GetFurnishLevel());
}

bool TFurnishLevelColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel *level = LevelOf(Row);
    if (!level)
        return false;
    // The int8 bounds are handed to IntegerOf, so the cast is meant for values such as -128 or
    // 127, not 200.
    const auto furnish = std::int8_t(IntegerOf(Value, INT8_MIN, INT8_MAX));
    if (level->GetFurnishLevel() == furnish)
        return false;
    level->SetFurnishLevel(furnish);
    return true;
}

QString TFloorMethodGeneralColumn::GetText(TBaseObject *Row)
{
    TFloorRelation *floor = LevelRow(Row).GetFloorRelation();
    return floor ? ObjectDisplayText(floor->GetTheMethod(m_slot)) : QString();
}

bool TFloorMethodGeneralColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TLevel &level = LevelRow(Row);
    auto *method = static_cast<TMethod *>(ResolveObject(&TMethod::StaticClassInfo(), Value));
    TFloorRelation *floor = level.GetFloorRelation();
    if (!floor)
        return false;
    // Emptying a slot skips the comparison, so it writes and answers true even when the slot was
    // already empty.
    if (method) {
        const TMethod *held = floor->GetTheMethod(m_slot);
        if (held && (held == method || held->GetUserID() == method->GetUserID()))
            return false;
    }
    floor->SetTheMethod(method, m_slot);
    return true;
}

} // namespace kv::props
