/*
 * Lists the classes that the level-tree tests and benchmarks keep in memory, and installs mappers
 * for them. LevelTreeMapperClasses supplies one row per class and list pairing, and a consumer
 * walks the rows in order and adds a proxy for each. TLevelTreeMappers does this in its
 * constructor, publishes the finished proxy list to the process and undoes both in its destructor.
 * The proxy list is process-wide state, so two installations must not overlap: the one that goes
 * first would withdraw the other's list and reset the process state under it.
 */
#pragma once
// The classes of the level tree that get an in-memory mapper, each object class with its list class
// and, where classes share one, the table of its rows.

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

#include <vector>

namespace kv::test {

// One row of the registration table. Both pointers refer to static class descriptions, which the
// row does not own. List is null for a class that is registered without a list class. Rows written
// with only two values leave Table empty through aggregate initialization.
struct TMapperClass {
    const TClassInfo *Class;
    const TClassInfo *List;
    QString Table; // empty: the class's own
};

// The rows are built anew on each call and returned by value, so a caller may change its copy
// freely.
inline std::vector<TMapperClass> LevelTreeMapperClasses()
{
    // Levels, rooms and customers are rows of one table, as are the kinds of relation lines: their
    // keys never meet, and an owner's rows are told apart by the owner's table and key.
    const QString levels = QStringLiteral("Levels"), lines = QStringLiteral("ObjectRelations");
    // TLevel is entered twice, first with TLevelList and further down with TSectionLevelList, both
    // times on the levels table. Code that walks the rows therefore has to cope with a class that
    // comes up again. TCustomer and TRoom have no list class in their rows but must name the same
    // table, or their rows would be kept apart from those of the other levels.
    return {
    {&TLevel::StaticClassInfo(), &TLevelList::StaticClassInfo(), levels},
    {&TCustomer::StaticClassInfo(), nullptr, levels},
    {&TRoom::StaticClassInfo(), nullptr, levels},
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
    {&TLevel::StaticClassInfo(), &TSectionLevelList::StaticClassInfo(), levels},
    {&TSectionLayout::StaticClassInfo(), &TSectionLayoutList::StaticClassInfo()},
    {&TReportDrawing::StaticClassInfo(), &TReportDrawingList::StaticClassInfo()},
    {&TBasisModel::StaticClassInfo(), nullptr},
    {&TBasisSet::StaticClassInfo(), nullptr},
    {&TFloorRelation::StaticClassInfo(), &TFloorRelationList::StaticClassInfo(), lines},
    {&TInventoryRelation::StaticClassInfo(), &TInventoryRelationList::StaticClassInfo(), lines},
    {&TWallRelation::StaticClassInfo(), &TWallRelationList::StaticClassInfo(), lines},
    {&TCeilingRelation::StaticClassInfo(), &TCeilingRelationList::StaticClassInfo(), lines},
    {&TSuppTimeRelation::StaticClassInfo(), &TSuppTimeRelationList::StaticClassInfo(), lines},
    {&TWindowRelation::StaticClassInfo(), &TWindowRelationList::StaticClassInfo(), lines},
    {&TOutdoorRelation::StaticClassInfo(), &TOutdoorRelationList::StaticClassInfo(), lines},
    };
}

// The level tree's in-memory mappers installed for as long as it lives, for a benchmark's data (the
// tests use LevelTreeTest). The owner frees the levels it made before this goes.
struct TLevelTreeMappers {
    TLevelTreeMappers()
    {
        // State left by earlier work in the process is cleared before anything is registered,
        // since a reset afterwards could undo the registrations.
        ResetProcessState();
        RegisterLevelList();
        for (const TMapperClass &c : LevelTreeMapperClasses())
            Mappers.AddProxy(*c.Class, c.List, c.Table);
        // The list is published last, when all its proxies are in it, so no lookup through the
        // process can meet a half-filled list.
        SetProcessProxyList(&Mappers);
    }
    // Takes the installation down in the reverse direction: first the process-wide lists, then the
    // published pointer, then the mappers' own contents, and last the process state.
    ~TLevelTreeMappers()
    {
        // The lists are emptied while the mappers are still installed, so objects that look up
        // their mapper on the way out still find one.
        TPDList::GetInstance()->ResetLists(true);
        SetProcessProxyList(nullptr);
        Mappers.Reset(true, true);
        ResetProcessState();
    }
    // The process holds the address of this member between construction and destruction. The
    // destructor body withdraws it before the member itself is destroyed.
    TMemoryProxyList Mappers;
};

} // namespace kv::test
