// The facade's hooks of the level tree, registered when the library is loaded: the global level
// list, its bulk load on the server type and the default customer.

#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"

namespace kv {

void RegisterLevelList()
{
    TPDList &facade = *TPDList::GetInstance();
    facade.SetListFactory(TGlobalListKind::glLevel, [] { return static_cast<TBaseList *>(new TLevelList()); });
    facade.SetLevelListLoader([](TBaseList &List) {
        static_cast<TLevelList &>(List).LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
    });
}

namespace {

bool registerLevelTree()
{
    RegisterLevelList();
    RegisterDefaultCustomer();
    return true;
}

const bool kRegistered = registerLevelTree();

} // namespace

} // namespace kv
