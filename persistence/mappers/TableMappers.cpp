#include "persistence/mappers/TableMappers.h"

#include "persistence/mapping/ProxyList.h"
#include "persistence/mappers/AddReqProxy.h"
#include "persistence/mappers/AdressProxy.h"
#include "persistence/mappers/BasisSetProxy.h"
#include "persistence/mappers/CalendarProxy.h"
#include "persistence/mappers/CostItemProxy.h"
#include "persistence/mappers/CustomerProxy.h"
#include "persistence/mappers/DepartmentProxy.h"
#include "persistence/mappers/ExternalDrawingProxy.h"
#include "persistence/mappers/FontProxy.h"
#include "persistence/mappers/FreqProfileProxy.h"
#include "persistence/mappers/GridProxy.h"
#include "persistence/mappers/InstructionProxy.h"
#include "persistence/mappers/NIRProxy.h"
#include "persistence/mappers/LevelAttachmentProxy.h"
#include "persistence/mappers/LevelInfoProxy.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/MethodProxy.h"
#include "persistence/mappers/ObjectProxy.h"
#include "persistence/mappers/ParameterTextProxy.h"
#include "persistence/mappers/PersonnelProxy.h"
#include "persistence/mappers/PlanProxy.h"
#include "persistence/mappers/SampleLevelProxy.h"
#include "persistence/mappers/SampleProxy.h"
#include "persistence/mappers/SampleRecordProxy.h"
#include "persistence/mappers/SectionProxy.h"
#include "persistence/mappers/ServiceInfoProxy.h"
#include "persistence/mappers/SettingsProxy.h"
#include "persistence/mappers/SheetProxy.h"
#include "persistence/mappers/SyncFoldersProxy.h"
#include "persistence/mappers/TimeCostProxy.h"
#include "persistence/mappers/TrimProxy.h"
#include "persistence/mappers/UserProxy.h"
#include "persistence/mappers/WorkPlanProxy.h"

#include <memory>

namespace kv {

// The order is binding: the first mapper registered for a list class keeps it, and Reset runs
// from the last mapper to the first. One line per mapper, in the order of creation.
void AddTableMappers(TProxyList &List)
{
    List.Add(std::make_unique<TLevelProxy>(&List));
    List.Add(std::make_unique<TCostInfoProxy>(&List));
    List.Add(std::make_unique<TLevelDepartmentProxy>(&List));
    List.Add(std::make_unique<TSampleLevelProxy>(&List));
    List.Add(std::make_unique<TStrataDataProxy>(&List));
    List.Add(std::make_unique<TInspectionProxy>(&List));
    List.Add(std::make_unique<TSamplingPlanProxy>(&List));
    List.Add(std::make_unique<TSamplingSchemeProxy>(&List));
    List.Add(std::make_unique<TQualityProfileProxy>(&List));
    List.Add(std::make_unique<TAdditionalRequirementProxy>(&List));
    List.Add(std::make_unique<TAdditionalRequirementInspectionProxy>(&List));
    List.Add(std::make_unique<TSchemeLevelListProxy>(&List));
    List.Add(std::make_unique<TDepartmentProxy>(&List));
    List.Add(std::make_unique<TCustomerProxy>(&List));
    List.Add(std::make_unique<TBasisSetProxy>(&List));
    List.Add(std::make_unique<TInventoryObjectProxy>(&List));
    List.Add(std::make_unique<TFloorObjectProxy>(&List));
    List.Add(std::make_unique<TWallObjectProxy>(&List));
    List.Add(std::make_unique<TCeilingObjectProxy>(&List));
    List.Add(std::make_unique<TWindowObjectProxy>(&List));
    List.Add(std::make_unique<TSuppTimeObjectProxy>(&List));
    List.Add(std::make_unique<TOutdoorObjectProxy>(&List));
    List.Add(std::make_unique<TInventoryGroupProxy>(&List));
    List.Add(std::make_unique<TWallGroupProxy>(&List));
    List.Add(std::make_unique<TCeilingGroupProxy>(&List));
    List.Add(std::make_unique<TWindowGroupProxy>(&List));
    List.Add(std::make_unique<TSuppTimeGroupProxy>(&List));
    List.Add(std::make_unique<TOutdoorGroupProxy>(&List));
    List.Add(std::make_unique<TInventoryObjectSetProxy>(&List));
    List.Add(std::make_unique<TFloorObjectSetProxy>(&List));
    List.Add(std::make_unique<TWallObjectSetProxy>(&List));
    List.Add(std::make_unique<TCeilingObjectSetProxy>(&List));
    List.Add(std::make_unique<TWindowObjectSetProxy>(&List));
    List.Add(std::make_unique<TSuppTimeObjectSetProxy>(&List));
    List.Add(std::make_unique<TOutdoorObjectSetProxy>(&List));
    List.Add(std::make_unique<TRoomProxy>(&List));
    List.Add(std::make_unique<TAdressProxy>(&List));
    List.Add(std::make_unique<TSampleScaleProxy>(&List));
    List.Add(std::make_unique<TSampleHygPatientLightProxy>(&List));
    List.Add(std::make_unique<TSampleHygBedsideProxy>(&List));
    List.Add(std::make_unique<TSampleHygSinkAndFaucetProxy>(&List));
    List.Add(std::make_unique<TSampleHygScreensProxy>(&List));
    List.Add(std::make_unique<TSampleHygOtherSanitaryProxy>(&List));
    List.Add(std::make_unique<TSampleHygGripProxy>(&List));
    List.Add(std::make_unique<TSampleHygTableProxy>(&List));
    List.Add(std::make_unique<TSampleHygStandsProxy>(&List));
    List.Add(std::make_unique<TSampleHygTechInstProxy>(&List));
    List.Add(std::make_unique<TSampleHygOtherTechInstProxy>(&List));
    List.Add(std::make_unique<TSampleNIRPrimaryProxy>(&List));
    List.Add(std::make_unique<TSampleNIRExtraProxy>(&List));
    List.Add(std::make_unique<TWorkPlanProxy>(&List));
    List.Add(std::make_unique<TPersonnelProxy>(&List));
    List.Add(std::make_unique<TTeamProxy>(&List));
    List.Add(std::make_unique<TSystemFontProxy>(&List));
    List.Add(std::make_unique<TLevelSumProxy>(&List));
    List.Add(std::make_unique<TLevelTotalSumProxy>(&List));
    List.Add(std::make_unique<TWorkListProxy>(&List));
    List.Add(std::make_unique<TBasisModelProxy>(&List));
    List.Add(std::make_unique<TBasisModelSumProxy>(&List));
    List.Add(std::make_unique<TDepartmentSumProxy>(&List));
    List.Add(std::make_unique<TDepartmentTotalSumProxy>(&List));
    List.Add(std::make_unique<TGridProxy>(&List));
    List.Add(std::make_unique<TSystemGridProxy>(&List));
    List.Add(std::make_unique<TGridListProxy>(&List));
    List.Add(std::make_unique<TSystemGridListProxy>(&List));
    List.Add(std::make_unique<TServiceProfileProxy>(&List));
    List.Add(std::make_unique<TBM_NIRImputityProxy>(&List));
    List.Add(std::make_unique<TBM_NIRRiscPointProxy>(&List));
    List.Add(std::make_unique<TBM_NIRProfileRelProxy>(&List));
    List.Add(std::make_unique<TBM_NIRHygieneProfileProxy>(&List));
    List.Add(std::make_unique<TQC_NIRImputityProxy>(&List));
    List.Add(std::make_unique<TQC_NIRRiscPointProxy>(&List));
    List.Add(std::make_unique<TQC_NIRProfileRelProxy>(&List));
    List.Add(std::make_unique<TQC_NIRHygieneProfileProxy>(&List));
    List.Add(std::make_unique<TInspectedNIRRiscPointProxy>(&List));
    List.Add(std::make_unique<TRoomGrpProxy>(&List));
    List.Add(std::make_unique<THygienicRoomTypeProxy>(&List));
    List.Add(std::make_unique<TPeriodProfileProxy>(&List));
    List.Add(std::make_unique<TRoomTextProxy>(&List));
    List.Add(std::make_unique<TDefaultRoomTextsProxy>(&List));
    List.Add(std::make_unique<TContactProxy>(&List));
    List.Add(std::make_unique<TObjectMethodProxy>(&List));
    List.Add(std::make_unique<TMethodProxy>(&List));
    List.Add(std::make_unique<TObjectFreqProxy>(&List));
    List.Add(std::make_unique<TInventoryRelationProxy>(&List));
    List.Add(std::make_unique<TWallRelationProxy>(&List));
    List.Add(std::make_unique<TFloorRelationProxy>(&List));
    List.Add(std::make_unique<TCeilingRelationProxy>(&List));
    List.Add(std::make_unique<TSuppTimeRelationProxy>(&List));
    List.Add(std::make_unique<TWindowRelationProxy>(&List));
    List.Add(std::make_unique<TOutdoorRelationProxy>(&List));
    List.Add(std::make_unique<TCalendarProxy>(&List));
    List.Add(std::make_unique<TCalendarDataProxy>(&List));
    List.Add(std::make_unique<TPlanProxy>(&List));
    List.Add(std::make_unique<TCustomerPlanProxy>(&List));
    List.Add(std::make_unique<TInstructionProxy>(&List));
    List.Add(std::make_unique<TSectionProxy>(&List));
    List.Add(std::make_unique<TSectionLevelListProxy>(&List));
    List.Add(std::make_unique<TReportDrawingProxy>(&List));
    List.Add(std::make_unique<TSectionLayoutProxy>(&List));
    List.Add(std::make_unique<TProgramKeyProxy>(&List));
    List.Add(std::make_unique<TWorkPlanSumProxy>(&List));
    List.Add(std::make_unique<TWorkPlanTotalSumProxy>(&List));
    List.Add(std::make_unique<TWeekPlanningProxy>(&List));
    List.Add(std::make_unique<TWorkPlanTimeProxy>(&List));
    List.Add(std::make_unique<TMaterialProxy>(&List));
    List.Add(std::make_unique<TInvestmentProxy>(&List));
    List.Add(std::make_unique<TSalaryProxy>(&List));
    List.Add(std::make_unique<TVariableProxy>(&List));
    List.Add(std::make_unique<TSheetProxy>(&List));
    List.Add(std::make_unique<TSystemSheetProxy>(&List));
    List.Add(std::make_unique<TCellProxy>(&List));
    List.Add(std::make_unique<TResultFieldProxy>(&List));
    List.Add(std::make_unique<TServiceInfoProxy>(&List));
    List.Add(std::make_unique<TProgramInfoProxy>(&List));
    List.Add(std::make_unique<TInstructionInfoProxy>(&List));
    List.Add(std::make_unique<TLevelImageProxy>(&List));
    List.Add(std::make_unique<TFactorInfoProxy>(&List));
    List.Add(std::make_unique<TCleaningDaysProxy>(&List));
    List.Add(std::make_unique<TPeriodTotalInfoProxy>(&List));
    List.Add(std::make_unique<TWTSPInfoProxy>(&List));
    List.Add(std::make_unique<TParameterTextProxy>(&List));
    List.Add(std::make_unique<TParameterProxy>(&List));
    List.Add(std::make_unique<TWPParameterProxy>(&List));
    List.Add(std::make_unique<TWPParameterTextProxy>(&List));
    List.Add(std::make_unique<TProgramCodeProxy>(&List));
    List.Add(std::make_unique<TISOProxy>(&List));
    List.Add(std::make_unique<TTrimProxy>(&List));
    List.Add(std::make_unique<TTrim2Proxy>(&List));
    List.Add(std::make_unique<TTrimWPProxy>(&List));
    List.Add(std::make_unique<TAltCalcProxy>(&List));
    List.Add(std::make_unique<TAreaCalcProxy>(&List));
    List.Add(std::make_unique<TSimpleCalcProxy>(&List));
    List.Add(std::make_unique<TInventoryGroupListProxy>(&List));
    List.Add(std::make_unique<TWallGroupListProxy>(&List));
    List.Add(std::make_unique<TCeilingGroupListProxy>(&List));
    List.Add(std::make_unique<TWindowGroupListProxy>(&List));
    List.Add(std::make_unique<TSuppTimeGroupListProxy>(&List));
    List.Add(std::make_unique<TOutdoorGroupListProxy>(&List));
    List.Add(std::make_unique<TFurnishTime1Proxy>(&List));
    List.Add(std::make_unique<TFurnishTime2Proxy>(&List));
    List.Add(std::make_unique<TFurnishTime3Proxy>(&List));
    List.Add(std::make_unique<TFurnishTime4Proxy>(&List));
    List.Add(std::make_unique<TFurnishTime5Proxy>(&List));
    List.Add(std::make_unique<TUserProxy>(&List));
    List.Add(std::make_unique<TExternalDrawingProxy>(&List));
    List.Add(std::make_unique<TLevelGraphicsProxy>(&List));
    List.Add(std::make_unique<TWallFreqProxy>(&List));
    List.Add(std::make_unique<TWindowFreqProxy>(&List));
    List.Add(std::make_unique<TCeilingFreqProxy>(&List));
    List.Add(std::make_unique<TFloorFreqProxy>(&List));
    List.Add(std::make_unique<TInventoryFreqProxy>(&List));
    List.Add(std::make_unique<TOutDoorFreqProxy>(&List));
    List.Add(std::make_unique<TSuppTimeFreqProxy>(&List));
    List.Add(std::make_unique<TSystemCellProxy>(&List));
    List.Add(std::make_unique<TMasterSheetProxy>(&List));
    List.Add(std::make_unique<TMasterSystemSheetProxy>(&List));
    List.Add(std::make_unique<TLevelDrawingProxy>(&List));
    List.Add(std::make_unique<TUserSettingsProxy>(&List));
    List.Add(std::make_unique<TDataSettingsProxy>(&List));
    List.Add(std::make_unique<TSyncFolderProxy>(&List));
    List.Add(std::make_unique<TUserNotifyProxy>(&List));
}

void RegisterTableMappers() { TProxyList::SetMapperFactory(AddTableMappers); }

} // namespace kv
