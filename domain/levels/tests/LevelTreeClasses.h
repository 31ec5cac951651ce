#pragma once
// The classes of the level tree that get an in-memory mapper, each object class with its list class.

#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Sheets.h"
#include "domain/planning/PlanTypes.h"
#include "domain/levels/Rooms.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ResultTables.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/WTSPInfos.h"

#include <utility>
#include <vector>

namespace kv::test {

inline std::vector<std::pair<const TClassInfo *, const TClassInfo *>> LevelTreeMapperClasses()
{
    return {
    {&TLevel::StaticClassInfo(), &TLevelList::StaticClassInfo()},
    {&TCustomer::StaticClassInfo(), nullptr},
    {&TRoom::StaticClassInfo(), nullptr},
    {&TDepartment::StaticClassInfo(), &TDepartmentList::StaticClassInfo()},
    {&TDepartmentSum::StaticClassInfo(), &TDepartmentSumList::StaticClassInfo()},
    {&TDepartmentTotalSum::StaticClassInfo(), &TDepartmentTotalSumList::StaticClassInfo()},
    {&TLevelSum::StaticClassInfo(), &TLevelSumList::StaticClassInfo()},
    {&TLevelTotalSum::StaticClassInfo(), &TLevelTotalSumList::StaticClassInfo()},
    {&TWeekPlanning::StaticClassInfo(), &TWeekPlanningList::StaticClassInfo()},
    {&TDepartmentsLevels::StaticClassInfo(), nullptr},
    {&TAdress::StaticClassInfo(), &TAdressList::StaticClassInfo()},
    {&TContact::StaticClassInfo(), &TContactList::StaticClassInfo()},
    {&TCustomerPlan::StaticClassInfo(), &TCustomerPlanList::StaticClassInfo()},
    {&TPlan::StaticClassInfo(), &TPlanList::StaticClassInfo()},
    {&TServiceInfo::StaticClassInfo(), nullptr},
    {&TProgramInfo::StaticClassInfo(), nullptr},
    {&TFactorInfo::StaticClassInfo(), nullptr},
    {&TCleaningDays::StaticClassInfo(), nullptr},
    {&TParameterInfo::StaticClassInfo(), nullptr},
    {&TParameterTextInfo::StaticClassInfo(), nullptr},
    {&TWPParameterTextInfo::StaticClassInfo(), nullptr},
    {&TWPParameterInfo::StaticClassInfo(), nullptr},
    {&TISOInfo::StaticClassInfo(), nullptr},
    {&TTrimInfo::StaticClassInfo(), nullptr},
    {&TTrimInfo2::StaticClassInfo(), nullptr},
    {&TInstructionInfo::StaticClassInfo(), &TInstructionInfoList::StaticClassInfo()},
    {&TLevelDrawing::StaticClassInfo(), nullptr},
    {&TLevelImage::StaticClassInfo(), &TLevelImageList::StaticClassInfo()},
    {&TLevelGraphics::StaticClassInfo(), &TLevelGraphicsList::StaticClassInfo()},
    {&TExternalDrawing::StaticClassInfo(), &TExternalDrawingList::StaticClassInfo()},
    {&TWTSPInfo::StaticClassInfo(), nullptr},
    {&TMasterSheet::StaticClassInfo(), &TMasterSheetList::StaticClassInfo()},
    {&TMasterSystemSheet::StaticClassInfo(), &TMasterSystemSheetList::StaticClassInfo()},
    {&TSheet::StaticClassInfo(), &TSheetList::StaticClassInfo()},
    {&TSystemSheet::StaticClassInfo(), &TSystemSheetList::StaticClassInfo()},
    {&TCell::StaticClassInfo(), &TCellList::StaticClassInfo()},
    {&TSystemCell::StaticClassInfo(), &TSystemCellList::StaticClassInfo()},
    {&TGrid::StaticClassInfo(), &TGridList::StaticClassInfo()},
    {&TSection::StaticClassInfo(), &TSectionList::StaticClassInfo()},
    {&TLevel::StaticClassInfo(), &TSectionLevelList::StaticClassInfo()},
    {&TSectionLayout::StaticClassInfo(), &TSectionLayoutList::StaticClassInfo()},
    {&TReportDrawing::StaticClassInfo(), &TReportDrawingList::StaticClassInfo()},
    {&TBasisModel::StaticClassInfo(), nullptr},
    {&TBasisSet::StaticClassInfo(), nullptr},
    {&TFloorRelation::StaticClassInfo(), &TFloorRelationList::StaticClassInfo()},
    {&TInventoryRelation::StaticClassInfo(), &TInventoryRelationList::StaticClassInfo()},
    {&TWallRelation::StaticClassInfo(), &TWallRelationList::StaticClassInfo()},
    {&TCeilingRelation::StaticClassInfo(), &TCeilingRelationList::StaticClassInfo()},
    {&TSuppTimeRelation::StaticClassInfo(), &TSuppTimeRelationList::StaticClassInfo()},
    {&TWindowRelation::StaticClassInfo(), &TWindowRelationList::StaticClassInfo()},
    {&TOutdoorRelation::StaticClassInfo(), &TOutdoorRelationList::StaticClassInfo()},
    };
}

} // namespace kv::test
