#pragma once
// The in-memory mappers an inspection's making and reports need: the level tree's, the quality
// profiles and room types, the scheme, plan, inspection and sampled rooms with their records.

#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/quality/SchemeLevelLists.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/timestandards/RoomGrps.h"

#include <utility>
#include <vector>

namespace kv::bench {

inline void AddInspectionMemoryMappers(test::TMemoryProxyList &mappers)
{
    for (const test::TMapperClass &c : test::LevelTreeMapperClasses())
        mappers.AddProxy(*c.Class, c.List, c.Table);
    std::vector<std::pair<const TClassInfo *, const TClassInfo *>> classes{
        {&TQualityProfile::StaticClassInfo(), &TQualityProfileList::StaticClassInfo()},
        {&THygienicRoomType::StaticClassInfo(), &THygienicRoomTypeList::StaticClassInfo()},
        {&TSamplingScheme::StaticClassInfo(), &TSamplingSchemeList::StaticClassInfo()},
        {&TSamplingPlan::StaticClassInfo(), &TSamplingPlanList::StaticClassInfo()},
        {&TInspection::StaticClassInfo(), &TInspectionList::StaticClassInfo()},
        {&TSampleLevel::StaticClassInfo(), &TSampleLevelList::StaticClassInfo()},
        {&TStrataData::StaticClassInfo(), &TStrataDataList::StaticClassInfo()},
        {&TRoomGrp::StaticClassInfo(), &TRoomGrpList::StaticClassInfo()},
        {&TSampleScale::StaticClassInfo(), nullptr},
        {&TSampleNIR::StaticClassInfo(), nullptr},
        {&TSampleNIRPrimary::StaticClassInfo(), nullptr},
        {&TSampleNIRExtra::StaticClassInfo(), nullptr},
        {&TSchemeLevelList::StaticClassInfo(), nullptr}};
    for (const TClassInfo *kind : TSampleHygienic::KindClasses())
        classes.emplace_back(kind, nullptr);
    for (const auto &[cls, list] : classes)
        mappers.AddProxy(*cls, list);
}

} // namespace kv::bench
