#pragma once
// The work-plan fixture's customer with two buildings, ready for area planning: the customer uses
// trim rounds 1 and 3 of period 1, "WP1" (plan type 0, period 1) covers floor and inventory cleaning, and
// every room has free sums of plan type 0: floor cleaning 100 cmin and inventory cleaning 50 cmin
// in period 1, floor cleaning 30 cmin in its first trim round. A second plan "WP2" of period 1 is
// there to hold work elsewhere.

#include "app/planning/AreaPlanning.h"
#include "app/planning/tests/WorkPlanFixture.h"
#include "app/shell/DMTimeFormats.h"

#include "domain/planning/PlanTypes.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/TimeStandardLists.h"

namespace kv::test {

class AreaPlanningTest : public WorkPlanEditorTest {
protected:
    static constexpr double FloorTime = 100, InventoryTime = 50, TrimTime = 30;

    TRoomCustomerShape Shape() const override
    {
        TRoomCustomerShape shape;
        shape.Buildings = 2;
        return shape;
    }
    void SetUp() override
    {
        WorkPlanEditorTest::SetUp();
        RegisterTimeStandardLists();
        for (int r = 2; r <= 8; ++r)
            customer->SetTrimRoundUsed(TrimRoundToPeriodType(EnumValue<TTrimRoundType>(r), TPeriodType::ptPeriod1), r == 3);
        wp = plan(QStringLiteral("WP1"));
        wp->SetText(QStringLiteral("First plan"));
        wp->SetDispTimeOverall(100000);
        wp->GetObjectWorkType()->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
        wp->GetObjectWorkType()->SetValue(TObjectType::otInventory, TWorkType::wtCleaning, true);
        wp->GetWorkList()->SetLoaded(true);
        other = newPlan("WP2", TPeriodType::ptPeriod1);
        other->SetText(QStringLiteral("Second plan"));
        other->GetWorkList()->SetLoaded(true);
        collect(customer->GetLevelList());
        for (TLevel *room : rooms) {
            freeSum(*room, TObjectType::otFloor, TPeriodType::ptPeriod1, FloorTime);
            freeSum(*room, TObjectType::otInventory, TPeriodType::ptPeriod1, InventoryTime);
            freeSum(*room, TObjectType::otFloor, TPeriodType::ptPeriod1Trim, TrimTime);
        }
        db.List->Update(nullptr);
        planning = std::make_unique<planning::TAreaPlanning>(customer);
        planning->SetWorkPlan(wp);
    }
    void TearDown() override
    {
        planning.reset();
        WorkPlanEditorTest::TearDown();
    }

    static TLevelSum &freeSum(TLevel &Level, TObjectType Object, TPeriodType Period, double Time,
                              TWorkType Work = TWorkType::wtCleaning)
    {
        return TRoomCustomer::SetFreeSum(Level, Object, Work, Period, TPlanType::ptPlanType0, Time);
    }
    static TLevelSum *sumOf(TLevel &Level, TObjectType Object, TPeriodType Period, TWorkType Work = TWorkType::wtCleaning)
    {
        return static_cast<TLevelSum *>(Level.GetSumList()->GetSum(Object, Work, Period, TPlanType::ptPlanType0));
    }

    TDMTimeFormats formats;
    TWorkPlan *wp = nullptr;
    TWorkPlan *other = nullptr;
    std::vector<TLevel *> buildings, floors, rooms;
    std::unique_ptr<planning::TAreaPlanning> planning;

private:
    void collect(TLevelList *List)
    {
        for (int i = 0; i < List->GetCount(); ++i) {
            TLevel *level = List->GetItems(i);
            switch (level->GetLevelType()) {
            case TLevelType::ltBuilding: buildings.push_back(level); break;
            case TLevelType::ltFloor: floors.push_back(level); break;
            case TLevelType::ltRoom: rooms.push_back(level); break;
            default: break;
            }
            collect(level->GetLevelList());
        }
    }
};

} // namespace kv::test
