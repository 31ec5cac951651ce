#include "persistence/mappers/TableMappers.h"

#include "persistence/mapping/ProxyList.h"
#include "persistence/mappers/AdressProxy.h"
#include "persistence/mappers/CustomerProxy.h"
#include "persistence/mappers/DepartmentProxy.h"
#include "persistence/mappers/ExternalDrawingProxy.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/SyncFoldersProxy.h"
#include "persistence/mappers/UserProxy.h"

#include <memory>

namespace kv {

// The order is binding: the first mapper registered for a list class keeps it, and Reset runs
// from the last mapper to the first. One line per mapper, in the order of creation.
void AddTableMappers(TProxyList &List)
{
    List.Add(std::make_unique<TLevelProxy>(&List));
    List.Add(std::make_unique<TLevelDepartmentProxy>(&List));
    List.Add(std::make_unique<TDepartmentProxy>(&List));
    List.Add(std::make_unique<TCustomerProxy>(&List));
    List.Add(std::make_unique<TRoomProxy>(&List));
    List.Add(std::make_unique<TAdressProxy>(&List));
    List.Add(std::make_unique<TUserProxy>(&List));
    List.Add(std::make_unique<TExternalDrawingProxy>(&List));
    List.Add(std::make_unique<TSyncFolderProxy>(&List));
    List.Add(std::make_unique<TUserNotifyProxy>(&List));
}

void RegisterTableMappers() { TProxyList::SetMapperFactory(AddTableMappers); }

} // namespace kv
