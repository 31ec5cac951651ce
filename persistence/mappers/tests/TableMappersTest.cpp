/*
 * Pins which mapper classes a new mapper list creates, and in which order, once the table mappers
 * are registered. Registration works through a factory held by TProxyList for the whole process,
 * so it has to come before the list is built. The class names are then collected and compared with
 * a fixed list. The factory is taken out again as soon as the names are gathered, before the
 * comparison. Adding, removing or moving a mapper therefore means changing the expected names at
 * the same position.
 */
#include "persistence/mappers/TableMappers.h"

#include "persistence/mappers/AdressProxy.h"
#include "persistence/mappers/CustomerProxy.h"
#include "persistence/mappers/DepartmentProxy.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mapping/ProxyList.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(TableMappers, EveryNewMapperListCreatesTheMappersInTheirOrder)
{
    // Has to run before the list below is constructed, since a list takes its mappers from the
    // factory set at that time.
    RegisterTableMappers();
    // Null is passed as the first argument; the check needs class names alone and touches no
    // stored rows.
    TProxyList list(nullptr, false);
    // Keeps names instead of mapper pointers, so the comparison does not depend on the mappers.
    std::vector<QString> names;
    for (TProxyObject *mapper : list.ExtractList())
        names.push_back(mapper->ClassName());
    // The factory is static state: left in place, it would also fill lists built by later tests in
    // the same process.
    TProxyList::SetMapperFactory(nullptr);
    // The spelling must match ClassName() to the letter, including irregular forms:
    // TOutDoorFreqProxy has a capital D, while TOutdoorRelationProxy and TOutdoorObjectProxy do
    // not.
    const std::vector<QString> expected{
        "TLevelProxy", "TCostInfoProxy", "TLevelDepartmentProxy", "TSampleLevelProxy", "TStrataDataProxy",
        "TInspectionProxy", "TSamplingPlanProxy", "TSamplingSchemeProxy", "TQualityProfileProxy",
        "TAdditionalRequirementProxy", "TAdditionalRequirementInspectionProxy", "TSchemeLevelListProxy",
        "TDepartmentProxy", "TCustomerProxy",
        "TBasisSetProxy", "TInventoryObjectProxy", "TFloorObjectProxy", "TWallObjectProxy", "TCeilingObjectProxy",
        "TWindowObjectProxy", "TSuppTimeObjectProxy", "TOutdoorObjectProxy", "TInventoryGroupProxy",
        "TWallGroupProxy", "TCeilingGroupProxy", "TWindowGroupProxy", "TSuppTimeGroupProxy", "TOutdoorGroupProxy",
        "TInventoryObjectSetProxy", "TFloorObjectSetProxy", "TWallObjectSetProxy", "TCeilingObjectSetProxy",
        "TWindowObjectSetProxy", "TSuppTimeObjectSetProxy", "TOutdoorObjectSetProxy", "TRoomProxy", "TAdressProxy",
        "TSampleScaleProxy", "TSampleHygPatientLightProxy", "TSampleHygBedsideProxy", "TSampleHygSinkAndFaucetProxy",
        "TSampleHygScreensProxy", "TSampleHygOtherSanitaryProxy", "TSampleHygGripProxy", "TSampleHygTableProxy",
        "TSampleHygStandsProxy", "TSampleHygTechInstProxy", "TSampleHygOtherTechInstProxy", "TSampleNIRPrimaryProxy",
        "TSampleNIRExtraProxy",
        "TWorkPlanProxy", "TPersonnelProxy", "TTeamProxy", "TSystemFontProxy", "TLevelSumProxy",
        "TLevelTotalSumProxy", "TWorkListProxy", "TBasisModelProxy", "TBasisModelSumProxy", "TDepartmentSumProxy",
        "TDepartmentTotalSumProxy", "TGridProxy", "TSystemGridProxy", "TGridListProxy", "TSystemGridListProxy",
        "TServiceProfileProxy",
        "TBM_NIRImputityProxy", "TBM_NIRRiscPointProxy", "TBM_NIRProfileRelProxy", "TBM_NIRHygieneProfileProxy",
        "TQC_NIRImputityProxy", "TQC_NIRRiscPointProxy", "TQC_NIRProfileRelProxy", "TQC_NIRHygieneProfileProxy",
        "TInspectedNIRRiscPointProxy", "TRoomGrpProxy", "THygienicRoomTypeProxy", "TPeriodProfileProxy", "TRoomTextProxy", "TDefaultRoomTextsProxy",
        "TContactProxy", "TObjectMethodProxy", "TMethodProxy", "TObjectFreqProxy", "TInventoryRelationProxy",
        "TWallRelationProxy", "TFloorRelationProxy", "TCeilingRelationProxy", "TSuppTimeRelationProxy",
        "TWindowRelationProxy", "TOutdoorRelationProxy", "TCalendarProxy", "TCalendarDataProxy", "TPlanProxy",
        "TCustomerPlanProxy", "TInstructionProxy", "TSectionProxy", "TSectionLevelListProxy", "TReportDrawingProxy",
        "TSectionLayoutProxy", "TProgramKeyProxy", "TWorkPlanSumProxy", "TWorkPlanTotalSumProxy",
        "TWeekPlanningProxy", "TWorkPlanTimeProxy", "TMaterialProxy", "TInvestmentProxy", "TSalaryProxy",
        "TVariableProxy", "TSheetProxy", "TSystemSheetProxy", "TCellProxy", "TResultFieldProxy", "TServiceInfoProxy",
        "TProgramInfoProxy", "TInstructionInfoProxy", "TLevelImageProxy", "TFactorInfoProxy", "TCleaningDaysProxy",
        "TPeriodTotalInfoProxy", "TWTSPInfoProxy", "TParameterTextProxy", "TParameterProxy", "TWPParameterProxy",
        "TWPParameterTextProxy", "TProgramCodeProxy", "TISOProxy", "TTrimProxy", "TTrim2Proxy", "TTrimWPProxy",
        "TAltCalcProxy", "TAreaCalcProxy", "TSimpleCalcProxy", "TInventoryGroupListProxy", "TWallGroupListProxy",
        "TCeilingGroupListProxy", "TWindowGroupListProxy", "TSuppTimeGroupListProxy", "TOutdoorGroupListProxy",
        "TFurnishTime1Proxy", "TFurnishTime2Proxy", "TFurnishTime3Proxy", "TFurnishTime4Proxy", "TFurnishTime5Proxy",
        "TUserProxy", "TExternalDrawingProxy", "TLevelGraphicsProxy", "TWallFreqProxy", "TWindowFreqProxy",
        "TCeilingFreqProxy", "TFloorFreqProxy", "TInventoryFreqProxy", "TOutDoorFreqProxy", "TSuppTimeFreqProxy",
        "TSystemCellProxy", "TMasterSheetProxy", "TMasterSystemSheetProxy", "TLevelDrawingProxy",
        "TUserSettingsProxy", "TDataSettingsProxy", "TSyncFolderProxy", "TUserNotifyProxy"};
    // Vector equality checks length and position, so two swapped neighbours fail even though the
    // same classes are present. On failure both lists are printed, which helps to find the first
    // difference.
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace kv
