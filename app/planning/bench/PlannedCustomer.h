/*
 * Builds the benchmark data in its constructor: a generated room tree is stored and reloaded, then
 * a work plan is created on the loaded customer and a recursive walk hands it work from every
 * room. Days and times follow from a running room number, so equal floor counts give equal input.
 * The destructor takes back the clock and the rights set up here.
 */
#pragma once
// The room customer of the planning benchmarks: buildings of floors of 50 rooms, a 28-day cycle,
// every room's floor cleaning handed to one work plan "WP" with a programme code of 4 to 8 days
// and a time of 100 to 544 cmin.

#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/tests/RightsFixture.h"

#include "domain/levels/WorkPlans.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/Teams.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/TimeStandardLists.h"

#include <optional>

namespace kv::test {

// A fixed Monday keeps the figures independent of the day they are run; it serves both as the
// clock and as the benchmarks' start date.
inline const TDateTime Monday = EncodeDate(2026, 1, 5);

class TPlannedCustomer {
public:
    // The default of 10 floors with 50 rooms each gives 500 planned rooms per building.
    explicit TPlannedCustomer(int Floors = 10)
    {
        RegisterStaffLists();
        RegisterTimeStandardLists();
        RegisterUserList();
        TRoomCustomerShape shape;
        shape.FloorsPerBuilding = Floors;
        shape.RoomsPerFloor = 50;
        shape.LinesPerRoom = 0;
        shape.BasisModels = 0;
        const std::int32_t oid = builder.Build(shape);
        db.ReloadAsOpened();
        rights.emplace(9);
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        TPeriodProfile &profile = *customer->GetPeriodProfile();
        profile.SetPeriodDef(TPeriodDef::pd4weeks);
        // The two parts add up to the four weeks: 20 + 8 = 28 days.
        profile.SetPeriodDays1(20);
        profile.SetPeriodDays2(8);
        SetCleaningDaysClock([] { return Monday; });
        plan = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
        plan->BeginInit();
        plan->SetOwner(customer);
        plan->EndInit();
        plan->SetUserID(QStringLiteral("WP"));
        plan->SetPlanType(TPlanType::ptPlanType0);
        plan->SetPeriodType(TPeriodType::ptPeriod1);
        // 480 minutes in hundredths, 48000, for Monday to Friday; Saturday and Sunday are not set.
        for (auto set : {&TWorkPlan::SetDispTimeMonday, &TWorkPlan::SetDispTimeTuesday, &TWorkPlan::SetDispTimeWednesday,
                         &TWorkPlan::SetDispTimeThursday, &TWorkPlan::SetDispTimeFriday})
            (plan->*set)(480 * 100);
        plan->GetWorkList()->SetLoaded(true);
        // The counter lives outside the recursion and goes in by reference, so numbering runs on
        // from floor to floor.
        int n = 0;
        // One transaction for the rooms' plans, sums and work lines, as the builder stores the tree.
        db.List->RunInTransaction([&] { collect(customer->GetLevelList(), n); });
    }
    ~TPlannedCustomer()
    {
        SetCleaningDaysClock({});
        rights.reset();
    }

    // The order of these members matters: builder refers to db, so db is made first and destroyed
    // last.
    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::optional<TRightsScope> rights;
    TCustomer *customer = nullptr;
    TWorkPlan *plan = nullptr;

private:
    void collect(TLevelList *List, int &N)
    {
        for (int i = 0; i < List->GetCount(); ++i) {
            TLevel *level = List->GetItems(i);
            if (level->GetLevelType() != TLevelType::ltRoom) {
                collect(level->GetLevelList(), N);
                continue;
            }
            TPlan *p = level->GetPlanList()->GetPlan(TPlanType::ptPlanType0);
            // Room 0 gets 4 days, room 4 gets 8, and room 5 starts again at 4.
            p->GetProgramInfo()->GetP1()->SetDays(std::int8_t(4 + N % 5));
            p->GetProgramInfo()->GetP1()->SetThoFlo(1);
            p->GetProgramInfo()->GetP1()->SetThoInv(0);
            auto *sum = static_cast<TLevelSum *>(level->GetSumList()->GetOrAddSum(
                TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0));
            // Room 0 gets 100, room 12 gets 100 + 37 * 12 = 544, room 13 again 100. With steps of
            // 5 and 13, a pair of days and time recurs only after 65 rooms.
            sum->SetTime(100 + 37 * (N % 13));
            plan->AddWork(*level, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
            ++N;
        }
    }
};

} // namespace kv::test
