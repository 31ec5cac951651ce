#pragma once
// The work-plan fixture's customer made ready for week planning: each room's plan of plan type 0
// gets a programme code for period 1 (Monday to Friday) and a floor-cleaning sum of a given time,
// handed to the work plan "WP1"; cleaning days are generated with the clock on a Monday, which is
// also the planning's start date.

#include "app/planning/tests/WorkPlanFixture.h"

#include "domain/planning/PlanTypes.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/TimeStandardLists.h"

namespace kv::test {

class WeekPlanningTest : public WorkPlanEditorTest {
protected:
    void SetUp() override
    {
        WorkPlanEditorTest::SetUp();
        RegisterTimeStandardLists();
        SetCleaningDaysClock([] { return Monday; });
        wp = plan(QStringLiteral("WP1"));
        wp->GetWorkList()->SetLoaded(true);
        collectRooms(customer->GetLevelList());
    }
    void TearDown() override
    {
        SetCleaningDaysClock({});
        WorkPlanEditorTest::TearDown();
    }

    // The room's plan of plan type 0 with the code for period 1 and a sum of Time given to WP1;
    // the cleaning days follow the programme keys.
    TPlan *planRoom(TLevel *Room, double Time, int Days = 1, int ThoFlo = 0, int ThoInv = 0)
    {
        TPlan *p = Room->GetPlanList()->GetPlan(TPlanType::ptPlanType0);
        // The first write replaces the plan's empty record: each part through a fresh look-up.
        p->GetProgramInfo()->GetP1()->SetDays(std::int8_t(Days));
        p->GetProgramInfo()->GetP1()->SetThoFlo(std::int8_t(ThoFlo));
        p->GetProgramInfo()->GetP1()->SetThoInv(std::int8_t(ThoInv));
        auto *sum = static_cast<TLevelSum *>(Room->GetSumList()->GetOrAddSum(
            TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0));
        sum->SetTime(Time);
        wp->AddWork(*Room, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
        p->GetCleaningDays()->SetAsPgmKey(p, TPeriodType::ptPeriod1);
        return p;
    }
    TPlan *planOf(TLevel *Room) { return Room->GetPlanList()->FindPlan(TPlanType::ptPlanType0); }
    TDays cleaningDays(TLevel *Room) { return planOf(Room)->GetCleaningDays()->GetDays(TPeriodType::ptPeriod1); }
    void setDispTimes(std::int32_t Monday, std::int32_t Tuesday, std::int32_t Wednesday, std::int32_t Thursday,
                      std::int32_t Friday)
    {
        wp->SetDispTimeMonday(Monday);
        wp->SetDispTimeTuesday(Tuesday);
        wp->SetDispTimeWednesday(Wednesday);
        wp->SetDispTimeThursday(Thursday);
        wp->SetDispTimeFriday(Friday);
    }
    static TDays days(std::initializer_list<int> Ordinals)
    {
        TDays d;
        for (int o : Ordinals)
            d.Include(EnumValue<TDay>(o));
        return d;
    }

    static inline const TDateTime Monday = EncodeDate(2026, 1, 5);
    TWorkPlan *wp = nullptr;
    std::vector<TLevel *> rooms;

private:
    void collectRooms(TLevelList *List)
    {
        for (int i = 0; i < List->GetCount(); ++i) {
            TLevel *level = List->GetItems(i);
            if (level->GetLevelType() == TLevelType::ltRoom)
                rooms.push_back(level);
            else
                collectRooms(level->GetLevelList());
        }
    }
};

} // namespace kv::test
