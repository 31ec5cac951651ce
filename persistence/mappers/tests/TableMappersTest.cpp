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
    RegisterTableMappers();
    TProxyList list(nullptr, false);
    std::vector<QString> names;
    for (TProxyObject *mapper : list.ExtractList())
        names.push_back(mapper->ClassName());
    TProxyList::SetMapperFactory(nullptr);
    const std::vector<QString> expected{
        "TLevelProxy", "TCostInfoProxy", "TLevelDepartmentProxy", "TDepartmentProxy", "TCustomerProxy",
        "TInventoryObjectProxy", "TFloorObjectProxy", "TWallObjectProxy", "TCeilingObjectProxy", "TWindowObjectProxy",
        "TSuppTimeObjectProxy", "TOutdoorObjectProxy", "TInventoryGroupProxy", "TWallGroupProxy",
        "TCeilingGroupProxy", "TWindowGroupProxy", "TSuppTimeGroupProxy", "TOutdoorGroupProxy",
        "TInventoryObjectSetProxy", "TFloorObjectSetProxy", "TWallObjectSetProxy", "TCeilingObjectSetProxy",
        "TWindowObjectSetProxy", "TSuppTimeObjectSetProxy", "TOutdoorObjectSetProxy", "TRoomProxy", "TAdressProxy",
        "TWorkPlanProxy", "TLevelSumProxy", "TLevelTotalSumProxy", "TWorkListProxy", "TBasisModelSumProxy",
        "TDepartmentSumProxy", "TDepartmentTotalSumProxy", "TObjectMethodProxy", "TMethodProxy", "TObjectFreqProxy",
        "TInventoryRelationProxy", "TWallRelationProxy", "TFloorRelationProxy", "TCeilingRelationProxy",
        "TSuppTimeRelationProxy", "TWindowRelationProxy", "TOutdoorRelationProxy", "TPlanProxy", "TCustomerPlanProxy",
        "TWorkPlanSumProxy", "TWorkPlanTotalSumProxy", "TWeekPlanningProxy", "TWorkPlanTimeProxy", "TFactorInfoProxy",
        "TCleaningDaysProxy", "TPeriodTotalInfoProxy", "TWTSPInfoProxy", "TParameterProxy", "TWPParameterProxy",
        "TISOProxy", "TTrimProxy", "TTrim2Proxy", "TTrimWPProxy", "TInventoryGroupListProxy", "TWallGroupListProxy",
        "TCeilingGroupListProxy", "TWindowGroupListProxy", "TSuppTimeGroupListProxy", "TOutdoorGroupListProxy",
        "TFurnishTime1Proxy", "TFurnishTime2Proxy", "TFurnishTime3Proxy", "TFurnishTime4Proxy", "TFurnishTime5Proxy",
        "TUserProxy", "TExternalDrawingProxy", "TSyncFolderProxy", "TUserNotifyProxy"};
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace kv
