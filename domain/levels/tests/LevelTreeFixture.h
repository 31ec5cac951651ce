/*
 * Gives each test a fresh level tree that is stored in memory only. The constructor clears the
 * process state, registers the level list and the default customer, and installs a proxy for each
 * row of LevelTreeMapperClasses; the destructor undoes this in an order that frees objects before
 * their mappers. Tests build trees from topLevel and read the recorded calls through proxy.
 */
#pragma once
// In-memory mappers for the level tree, installed for one test.

#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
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
#include "domain/tests/support/MemoryProxies.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/tests/support/ResultTables.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/WTSPInfos.h"

#include <gtest/gtest.h>

namespace kv::test {

class LevelTreeTest : public testing::Test {
protected:
    LevelTreeTest()
    {
        ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        for (const TMapperClass &c : LevelTreeMapperClasses()) {
            mappers.AddProxy(*c.Class, c.List, c.Table);
            // Derived fixtures that add mappers append their classes here too; otherwise
            // ClearAllCalls would pass them over.
            registered.push_back(c.Class);
        }
        SetProcessProxyList(&mappers);
    }
    ~LevelTreeTest() override
    {
        TPDList::GetInstance()->ResetLists(true);
        // The list is freed while the proxy list is still published, and it is made non-persistent
        // first.
        if (topList) { // before its levels go
            topList->SetPersistent(false);
            topList.reset();
        }
        SetProcessProxyList(nullptr);
        mappers.Reset(true, true);
        ResetProcessState();
    }

    // Forgets the recorded calls of every mapper.
    void ClearAllCalls()
    {
        for (const TClassInfo *cls : registered)
            proxy(*cls).ClearCalls();
    }
    // The class must have been registered: the result of the lookup is dereferenced and cast
    // without a check.
    TMemoryProxy &proxy(const TClassInfo &Class) { return static_cast<TMemoryProxy &>(*mappers.GetProxy(&Class)); }
    // The new object has no owner and the key 0. The caller gets a raw pointer.
    template <typename T> T *make() { return static_cast<T *>(TBaseObject::CreateInstance(T::StaticClassInfo(), nullptr, 0)); }
    // A stored top level of Type in a list of its own (freed with the test).
    TLevel *topLevel(TLevelType Type)
    {
        // One list is made on first use and holds the top levels of the whole test.
        if (!topList)
            topList = MakeOwned<TLevelList>();
        topList->SetLoaded(true);
        TLevel *level = topList->Add(Type);
        // IDs run L1, L2 and so on, so top levels never share one.
        level->SetUserID(QStringLiteral("L%1").arg(++levelCount));
        return level;
    }

    TMemoryProxyList mappers;
    std::vector<const TClassInfo *> registered;
    TOwned<TLevelList> topList;
    int levelCount = 0;
};

} // namespace kv::test
