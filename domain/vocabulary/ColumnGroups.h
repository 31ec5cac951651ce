#pragma once
// Fixed vocabularies of the domain library: the groups into which the captions of the level-property
// columns fall, the work types allowed per object type, and the short captions of the plan types.

#include "domain/vocabulary/DomainEnums.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kv {

// --- Column groups ---------------------------------------------------------------------------------

// The groups of level-property columns that the level list shows or recalculates together.
KV_DECLARE_ENUM(TLevelPropColumnGroup, lpcgTime, lpcgCost, lpcgDimension, lpcgLocation, lpcgFloorAndMethods,
                lpcgWindowPolish, lpcgParameters, lpcgFactors, lpcgServiceInfo, lpcgDepartments, lpcgWorkplan)

// Translation keys ("_list_...") of a group, untranslated; empty when out of range.
const QList<QByteArray> &LevelPropColumnGroupKeys(TLevelPropColumnGroup group);
// True when caption contains (case-sensitively) the translated text of at least one key of the group.
bool LevelPropManagerRelatedField(TLevelPropColumnGroup group, const QString &caption);

// True when caption belongs to the group; see LevelPropManagerRelatedField.
bool LevelPropManagerRelatedFieldForTime(const QString &caption);
bool LevelPropManagerRelatedFieldForCost(const QString &caption);
bool LevelPropManagerRelatedFieldForDimension(const QString &caption);
bool LevelPropManagerRelatedFieldForLocation(const QString &caption);
bool LevelPropManagerRelatedFieldForFloorAndMethods(const QString &caption);
bool LevelPropManagerRelatedFieldForWindowPolish(const QString &caption);
bool LevelPropManagerRelatedFieldForParameters(const QString &caption);
bool LevelPropManagerRelatedFieldForFactors(const QString &caption);
bool LevelPropManagerRelatedFieldForServiceInfo(const QString &caption);
bool LevelPropManagerRelatedFieldForDepartments(const QString &caption);
bool LevelPropManagerRelatedFieldForWorkplan(const QString &caption);

// --- Work types per object type --------------------------------------------------------------------

// The work types allowed for an object type; empty for otAllObjects and out-of-range values.
constexpr TWorkTypes ValidObjectWorkTypes(TObjectType objectType)
{
    using W = TWorkType;
    constexpr TWorkTypes surfaces{W::wtCleaning, W::wtTechnical, W::wtWindowCleaning, W::wtOtherWorkType1,
                                  W::wtOtherWorkType2, W::wtOtherWorkType3};
    constexpr TWorkTypes floor{W::wtCleaning, W::wtTechnical, W::wtMachine, W::wtOtherWorkType1,
                               W::wtOtherWorkType2, W::wtOtherWorkType3};
    constexpr TWorkTypes every = TWorkTypes::FromBits((std::uint64_t(1) << EnumCount<TWorkType>) - 1);
    switch (objectType) {
    case TObjectType::otInventory:
    case TObjectType::otWall:
    case TObjectType::otCeiling:
    case TObjectType::otWindow:
        return surfaces;
    case TObjectType::otFloor:
        return floor;
    case TObjectType::otSuppTime:
        return every - TWorkTypes{W::wtAllTypes};
    case TObjectType::otOutdoor:
        return every - TWorkTypes{W::wtAllTypes, W::wtService, W::wtInspection};
    case TObjectType::otAllObjects:
        break;
    }
    return {};
}

// Whether objects of that type may carry that work type.
constexpr bool ValidObjectWorkType(TObjectType objectType, TWorkType workType)
{
    return ValidObjectWorkTypes(objectType).Contains(workType);
}

// --- Plan types ------------------------------------------------------------------------------------

// "PT0" ... "PT4" (translated) for ptPlanType0..4; empty for ptNoPlanType, ptAllPlanTypes and out of range.
QString PlanToStrSHORT(TPlanType value);

} // namespace kv
