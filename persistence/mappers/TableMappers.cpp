#include "persistence/mappers/TableMappers.h"

#include "persistence/mapping/ProxyList.h"
#include "persistence/mappers/AdressProxy.h"
#include "persistence/mappers/CustomerProxy.h"
#include "persistence/mappers/DepartmentProxy.h"
#include "persistence/mappers/ExternalDrawingProxy.h"
#include "persistence/mappers/LevelInfoProxy.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/PlanProxy.h"
#include "persistence/mappers/SectionProxy.h"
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
    List.Add(std::make_unique<TDepartmentProxy>(&List));
    List.Add(std::make_unique<TCustomerProxy>(&List));
    List.Add(std::make_unique<TRoomProxy>(&List));
    List.Add(std::make_unique<TAdressProxy>(&List));
    List.Add(std::make_unique<TWorkPlanProxy>(&List));
    List.Add(std::make_unique<TLevelSumProxy>(&List));
    List.Add(std::make_unique<TLevelTotalSumProxy>(&List));
    List.Add(std::make_unique<TWorkListProxy>(&List));
    List.Add(std::make_unique<TBasisModelSumProxy>(&List));
    List.Add(std::make_unique<TDepartmentSumProxy>(&List));
    List.Add(std::make_unique<TDepartmentTotalSumProxy>(&List));
    List.Add(std::make_unique<TPlanProxy>(&List));
    List.Add(std::make_unique<TCustomerPlanProxy>(&List));
    List.Add(std::make_unique<TWorkPlanSumProxy>(&List));
    List.Add(std::make_unique<TWorkPlanTotalSumProxy>(&List));
    List.Add(std::make_unique<TWeekPlanningProxy>(&List));
    List.Add(std::make_unique<TWorkPlanTimeProxy>(&List));
    List.Add(std::make_unique<TFactorInfoProxy>(&List));
    List.Add(std::make_unique<TCleaningDaysProxy>(&List));
    List.Add(std::make_unique<TPeriodTotalInfoProxy>(&List));
    List.Add(std::make_unique<TWTSPInfoProxy>(&List));
    List.Add(std::make_unique<TParameterProxy>(&List));
    List.Add(std::make_unique<TWPParameterProxy>(&List));
    List.Add(std::make_unique<TISOProxy>(&List));
    List.Add(std::make_unique<TTrimProxy>(&List));
    List.Add(std::make_unique<TTrim2Proxy>(&List));
    List.Add(std::make_unique<TTrimWPProxy>(&List));
    List.Add(std::make_unique<TUserProxy>(&List));
    List.Add(std::make_unique<TExternalDrawingProxy>(&List));
    List.Add(std::make_unique<TSyncFolderProxy>(&List));
    List.Add(std::make_unique<TUserNotifyProxy>(&List));
    List.Add(std::make_unique<TSectionProxy>(&List));
    List.Add(std::make_unique<TSectionLevelProxy>(&List));
}

void RegisterTableMappers() { TProxyList::SetMapperFactory(AddTableMappers); }

} // namespace kv
