#pragma once
// A process mapper list with in-memory mappers for the test classes, installed for one test.

#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/TestClasses.h"

#include <gtest/gtest.h>

namespace kv::test {

class CoreTest : public testing::Test {
protected:
    CoreTest()
        : items(mappers.AddProxy(TTestItem::StaticClassInfo(), &TTestItemList::StaticClassInfo())),
          records(mappers.AddProxy(TTestRecord::StaticClassInfo())),
          holders(mappers.AddProxy(TTestHolder::StaticClassInfo())),
          groups(mappers.AddProxy(TTestItem::StaticClassInfo(), &TTestGroup::StaticClassInfo()))
    {
        SetProcessProxyList(&mappers);
    }
    ~CoreTest() override
    {
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }

    // A stored item row and the mapper's (not yet loaded) instance for it.
    TTestItem *storedItem(const QString &userID, const QString &text = {}, std::int32_t ownerOID = 0)
    {
        const std::int32_t oid = items.AddRow({{"UserID", userID}, {"Text", text}, {"OwnerIDX", ownerOID}});
        return static_cast<TTestItem *>(items.CreateInstance(oid));
    }

    TMemoryProxyList mappers;
    TMemoryProxy &items;
    TMemoryProxy &records;
    TMemoryProxy &holders;
    TMemoryProxy &groups; // link rows of TTestGroup
};

} // namespace kv::test
