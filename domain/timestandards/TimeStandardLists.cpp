// The facade's global lists of the time-standard library, registered when the library is loaded.

#include "domain/core/PDInterface.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/TimeStandardLists.h"

namespace kv {

namespace {

// Gives back a lambda that captures nothing, so it holds no state and can be kept and called for
// as long as the facade needs it. The static_cast compiles only if List is related to TBaseList.
template <typename List> TGlobalListFactory factory()
{
    return [] { return static_cast<TBaseList *>(new List()); };
}

// Stores factories and makes no list itself. The constant result exists so that the call can
// initialize kRegistered.
bool registerLists()
{
    using K = TGlobalListKind;
    TPDList &facade = *TPDList::GetInstance();
    facade.SetListFactory(K::glInventoryObjectSet, factory<TInventoryObjectSetList>());
    facade.SetListFactory(K::glFloorObjectSet, factory<TFloorObjectSetList>());
    facade.SetListFactory(K::glWallObjectSet, factory<TWallObjectSetList>());
    facade.SetListFactory(K::glCeilingObjectSet, factory<TCeilingObjectSetList>());
    facade.SetListFactory(K::glWindowObjectSet, factory<TWindowObjectSetList>());
    facade.SetListFactory(K::glSuppTimeObjectSet, factory<TSuppTimeObjectSetList>());
    facade.SetListFactory(K::glOutdoorObjectSet, factory<TOutdoorObjectSetList>());
    facade.SetListFactory(K::glCalendarProfile, factory<TCalendarProfileList>());
    facade.SetListFactory(K::glPeriodProfile, factory<TPeriodProfileList>());
    facade.SetListFactory(K::glSystemGrid, factory<TSystemGridList>());
    facade.SetListFactory(K::glProgramCode, factory<TProgramCodeList>());
    facade.SetListFactory(K::glProgramKey, factory<TProgramKeyList>());
    facade.SetListFactory(K::glBasisSet, factory<TBasisSetList>());
    return true;
}

// Runs registerLists during the dynamic initialization of this translation unit, so
// TPDList::GetInstance() has to work before main starts.
const bool kRegistered = registerLists();

} // namespace

// kRegistered is initialized once per load, so after a reset of the process state this call is the
// way to put the factories back.
void RegisterTimeStandardLists() { registerLists(); }

} // namespace kv
