#pragma once
// The room customer stored on SQLite with its basis set of models M1 … Mn (each with a desk line;
// the rooms use them in turn) and a logged-on user whose access level the test sets.

#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <optional>

namespace kv::test {

class BasisModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterTimeStandardLists();
        customerOID = builder.Build(Shape());
        RegisterUserList();
        rights.emplace(9);
        logOn();
        // Object-based time counts.
        for (int i = 0; i < basisSet->GetBasisModelList()->GetCount(); ++i)
            model(i)->SetCOBT(true);
        db.List->Update(nullptr);
    }
    void TearDown() override { rights.reset(); }
    virtual TRoomCustomerShape Shape() const
    {
        TRoomCustomerShape shape;
        shape.BasisModels = 3;
        shape.BasisModelEvery = 1;
        return shape;
    }

    // A fresh connection: every object read again from the rows.
    void logOn()
    {
        db.ReloadAsOpened();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        basisSet = customer->GetBasisSet();
        if (rights)
            rights->Reapply();
    }
    TBasisModel *model(int Index) const { return basisSet->GetBasisModelList()->GetItems(Index); }
    TBasisModel *model(const QString &UserID) const
    {
        TBasisModelList *list = basisSet->GetBasisModelList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItems(i)->GetUserID() == UserID)
                return list->GetItems(i);
        return nullptr;
    }
    // The stored daily time of period 1, all kinds and work types.
    static double storedTime(TBasisModel *Model, TPeriodType Period = TPeriodType::ptPeriod1)
    {
        return Model->GetSumList()->GetTime(TObjectType::otAllObjects, TWorkType::wtAllTypes, Period);
    }

    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
    TBasisSet *basisSet = nullptr;
    std::optional<TRightsScope> rights;
};

} // namespace kv::test
