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
        "TLevelProxy", "TCostInfoProxy", "TLevelDepartmentProxy", "TDepartmentProxy", "TCustomerProxy", "TRoomProxy",
        "TAdressProxy", "TWorkPlanProxy", "TLevelSumProxy", "TLevelTotalSumProxy", "TWorkListProxy",
        "TBasisModelSumProxy", "TDepartmentSumProxy", "TDepartmentTotalSumProxy", "TPlanProxy", "TCustomerPlanProxy",
        "TWorkPlanSumProxy", "TWorkPlanTotalSumProxy", "TWeekPlanningProxy", "TWorkPlanTimeProxy", "TFactorInfoProxy",
        "TCleaningDaysProxy", "TPeriodTotalInfoProxy", "TWTSPInfoProxy", "TParameterProxy", "TWPParameterProxy",
        "TISOProxy", "TTrimProxy", "TTrim2Proxy", "TTrimWPProxy", "TUserProxy", "TExternalDrawingProxy",
        "TSyncFolderProxy", "TUserNotifyProxy", "TSectionProxy", "TSectionLevelProxy"};
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace kv
