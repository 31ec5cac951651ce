#pragma once
// The room customer stored on SQLite (weekdays period 1, weekend period 2, plan types 0 and 1)
// with two stored work plans, "WP1" (plan type 0, period 1) and "TR" (plan type 0, the first trim
// round of period 1), and a logged-on user whose level the test sets.

#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Teams.h"

#include <gtest/gtest.h>

#include <optional>

namespace kv::test {

class WorkPlanEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterStaffLists();
        customerOID = builder.Build(Shape());
        logOn();
        TWorkPlan *wp1 = newPlan("WP1", TPeriodType::ptPeriod1);
        wp1->SetStartTimeMonday(7.5 / 24); // 07:30
        newPlan("TR", TPeriodType::ptPeriod1Trim);
        db.List->Update(nullptr);
        logOn();
        RegisterUserList();
        rights.emplace(9);
    }
    void TearDown() override { rights.reset(); }
    // The customer's buildings, floors and rooms.
    virtual TRoomCustomerShape Shape() const { return {}; }

    // A fresh connection: every object read again from the rows.
    void logOn()
    {
        db.ReloadAsOpened();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        if (rights)
            rights->Reapply();
    }
    TWorkPlan *newPlan(const char *UserID, TPeriodType Period, TPlanType PlanType = TPlanType::ptPlanType0)
    {
        auto *p = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
        p->BeginInit();
        p->SetOwner(customer);
        p->EndInit();
        p->SetUserID(QLatin1String(UserID));
        p->SetPlanType(PlanType);
        p->SetPeriodType(Period);
        return p;
    }
    TWorkPlan *plan(const QString &UserID)
    {
        TWorkPlanList *list = customer->GetWorkPlanList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItems(i)->GetUserID() == UserID)
                return list->GetItems(i);
        return nullptr;
    }

    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
    std::optional<TRightsScope> rights;
};

} // namespace kv::test
