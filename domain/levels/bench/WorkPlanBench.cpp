// Work planning against plain loops: the 112 week properties of a plan with 2 000 assigned sums of
// three week plannings each, planned one week and five years before today (the occasions are found
// by arithmetic, so the distance must not count), and the planned totals of a 5 000-item work list
// over distinct levels against a bare loop over its items.

#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/WorkPlans.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/tests/support/NullProxies.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/planning/WorkList.h"
#include "domain/planning/WorkPlanTimes.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramInfos.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace kv;

const TDateTime kToday = EncodeDate(2024, 6, 5); // a Wednesday
// The Monday of the week of kToday. Cleaning days start on it and week plannings count back from
// it in whole weeks, so every start date is a Monday.
const TDateTime kMonday = EncodeDate(2024, 6, 3);

struct TEnv {
    TEnv()
    {
        // Process state left by an earlier environment is cleared before the lists are registered;
        // the destructor does the same at its end.
        test::ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        RegisterStaffLists();
        for (const test::TMapperClass &c : test::LevelTreeMapperClasses())
            mappers.AddProxy(*c.Class, c.List);
        for (const auto &[cls, list] : std::vector<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TWorkPlan::StaticClassInfo(), nullptr},
                 {&TWorkList::StaticClassInfo(), &TWorkList::StaticClassInfo()},
                 {&TWorkPlanSum::StaticClassInfo(), &TWorkPlanSumList::StaticClassInfo()},
                 {&TWorkPlanTime::StaticClassInfo(), &TWorkPlanTimeList::StaticClassInfo()},
                 {&TPeriodProfile::StaticClassInfo(), nullptr},
                 {&TPersonnel::StaticClassInfo(), &TPersonnelList::StaticClassInfo()},
                 {&TTeam::StaticClassInfo(), &TTeamList::StaticClassInfo()}})
            mappers.AddProxy(*cls, list);
        // From here on objects are created through these proxies, so all classes used below must
        // have been added before.
        SetProcessProxyList(&mappers);
        // The clock is fixed, so the results do not depend on the day of the run. A TDateTime
        // counts days, and 0.4 of a day is 09:36 in the morning.
        SetWorkPlanTimeClock([] { return kToday + 0.4; });
        list = MakeOwned<TLevelList>();
        // Declared loaded because the content is built here by hand and nothing is stored to read
        // it from. The same holds for the other SetLoaded calls in this environment.
        list->SetLoaded(true);
        customer = static_cast<TCustomer *>(list->Add(TLevelType::ltCustomer));
        auto *profile = static_cast<TPeriodProfile *>(
            TBaseObject::CreateInstance(TPeriodProfile::StaticClassInfo(), nullptr, 0));
        profile->SetStandardData();
        customer->SetPeriodProfile(profile);
        plan = static_cast<TWorkPlan *>(TBaseObject::CreateInstance(TWorkPlan::StaticClassInfo(), customer, 0));
        plan->SetUserID(QStringLiteral("WP"));
        // Period 1 and plan type 0 are also the key under which assigned() asks for its sums; the
        // two places must agree.
        plan->SetPeriodType(TPeriodType::ptPeriod1);
        plan->SetPlanType(TPlanType::ptPlanType0);
        plan->SetDispTimeMonday(48000);
        // 240000 is five times Monday's 48000.
        plan->SetDispTimeOverall(240000);
        plan->Update();
        plan->GetWorkList()->SetLoaded(true);
        plan->GetSumList()->SetLoaded(true);
    }
    ~TEnv()
    {
        // Gives up the fixed clock, which is process-wide and would otherwise stay in force for
        // whatever runs next.
        SetWorkPlanTimeClock({});
        TPDList::GetInstance()->ResetLists(true);
        // The tree is released while the proxy list is still installed; the proxies are withdrawn
        // and reset after it.
        list->SetPersistent(false);
        list.reset();
        SetProcessProxyList(nullptr);
        mappers.Reset(true, true);
        test::ResetProcessState();
    }
    TLevel *room(TLevel *Owner)
    {
        TLevel *level = Owner->GetLevelList()->Add(TLevelType::ltRoom);
        level->GetLevelList()->SetLoaded(true);
        level->GetPlanList()->SetLoaded(true);
        // The same area for every room makes the totals easy to check: 1,000 rooms have 12,500
        // together.
        level->SetAreaNetto(12.5);
        return level;
    }
    // Every period-1 day a cleaning day, with a thorough floor day on Mondays.
    void cleaningPlan(TLevel *Level)
    {
        TPlan *p = Level->GetActivePlan();
        auto *days = static_cast<TCleaningDays *>(TBaseObject::CreateInstance(TCleaningDays::StaticClassInfo(), p, 0));
        p->SetCleaningDays(days);
        // Five days here and one thorough day below have to match the counts 5 and 1 set in the
        // program information further down.
        days->SetP1Days(TDays{TDay::d01, TDay::d02, TDay::d03, TDay::d04, TDay::d05});
        days->SetP1ThoFlo(TDays{TDay::d01});
        days->SetP1WeekStartDate(kMonday);
        auto *program = static_cast<TProgramInfo *>(TBaseObject::CreateInstance(TProgramInfo::StaticClassInfo(), p, 0));
        p->SetProgramInfo(program);
        program->SetP1Days(5);
        program->SetP1ThoFlo(1);
    }
    TLevelSum *assigned(TLevel *Level, TObjectType Object)
    {
        // The sum is found by object, work type, period and plan type, or added. A second call
        // with the same object for the same level would change the existing sum and add none.
        auto *s = static_cast<TLevelSum *>(
            Level->GetSumList()->GetOrAddSum(Object, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0));
        // The time is above zero, so the pass of the bare loop that asks for a time takes these
        // sums too.
        s->SetTime(300);
        // This link brings the sum into the plan's work list, from which the two work-list
        // benchmarks take their items.
        s->SetWorkPlan(plan);
        return s;
    }

    test::TNullProxyList mappers;
    TOwned<TLevelList> list;
    TCustomer *customer = nullptr;
    TWorkPlan *plan = nullptr;
};

// 2 000 sums (one per room), each with a thorough, a light and a planned weekly planning whose
// cycle starts WeeksBack weeks before this week.
void weekProperties(benchmark::State &state, int WeeksBack)
{
    TEnv env;
    for (int r = 0; r < 2000; ++r) {
        TLevel *level = env.room(env.customer);
        env.cleaningPlan(level);
        TLevelSum *s = env.assigned(level, TObjectType::otFloor);
        // Three kinds per sum, 6,000 week plannings in all. Only the plain weekly one gets planned
        // days, the first and the third.
        const std::pair<TFreqPeriodType, bool> kinds[] = {
            {TFreqPeriodType::fptWeeklyThorough, false}, {TFreqPeriodType::fptWeeklyLight, false},
            {TFreqPeriodType::fptWeekly, true}};
        for (const auto &[kind, planned] : kinds) {
            auto *w = static_cast<TWeekPlanning *>(s->GetWeekPlanningList()->Add());
            w->SetFreqPeriodType(kind);
            w->SetTime(50);
            w->SetFactor(0.2);
            // Dates count in days. One week back gives 27 May 2024; 260 weeks are 1,820 days and
            // give 10 June 2019, again a Monday.
            w->SetWeekStartDate(kMonday - 7 * WeeksBack);
            if (planned)
                w->SetPlanningCode(TDays{TDay::d01, TDay::d03});
        }
    }
    // The properties are found by the start of their names, and the averages are left out. A
    // renamed property would drop out silently; the counter reported at the end shows how many
    // were read.
    std::vector<const TPropInfo *> props;
    for (const TPropInfo *p : TWorkPlan::StaticClassInfo().Properties())
        if (p->Name.startsWith(QLatin1String("UsedTimeWeek")) || p->Name.startsWith(QLatin1String("FreeTimeWeek")))
            if (!p->Name.endsWith(QLatin1String("Average")))
                props.push_back(p);
    for (auto _ : state) {
        double total = 0;
        // Read through the property information, as a caller that knows a property by name would
        // do, and added up so that the reads are not optimized away.
        for (const TPropInfo *p : props)
            total += p->GetFloat(*env.plan);
        benchmark::DoNotOptimize(total);
    }
    state.counters["properties"] = double(props.size());
}

void BM_WeekPropertiesPlannedLastWeek(benchmark::State &state) { weekProperties(state, 1); }
// Five years are taken as 5 * 52 = 260 weeks.
void BM_WeekPropertiesPlannedFiveYearsBack(benchmark::State &state) { weekProperties(state, 5 * 52); }

// 1 000 rooms with five sums each.
struct TWorkListEnv : TEnv {
    TWorkListEnv()
    {
        for (int r = 0; r < 1000; ++r) {
            TLevel *level = room(customer);
            // Object types 1 to 5 differ, so every call adds a new sum: 5,000 items over 1,000
            // rooms.
            for (int o = 1; o <= 5; ++o)
                assigned(level, TObjectType(o));
        }
    }
};

void BM_WorkListPlannedTotals(benchmark::State &state)
{
    TWorkListEnv env;
    TWorkList &work = *env.plan->GetWorkList();
    for (auto _ : state) {
        // Three totals, each a question to the whole list. The bare loop answers them with its
        // three passes.
        double total = work.GetTotalArea() + work.GetTotalAreaWTime() + work.GetTotalLevelAmount();
        benchmark::DoNotOptimize(total);
    }
    // Reported so that a setup that fills the list differently shows up beside the times.
    state.counters["items"] = double(work.GetCount());
}

// The same walks without the distinct-level bookkeeping: each item's level area added.
void BM_WorkListBareLoop(benchmark::State &state)
{
    TWorkListEnv env;
    TWorkList &work = *env.plan->GetWorkList();
    for (auto _ : state) {
        double total = 0;
        // One pass for each of the three totals; pass 1 stands for the area with time and leaves
        // out sums without any. A room's area is added once per item, 5 * 12.5 = 62.5 a pass, so
        // this total is meant for the cost of the walk and not for comparison with the domain's.
        for (int pass = 0; pass < 3; ++pass)
            for (int i = 0, n = work.GetCount(); i < n; ++i) {
                TLevelSum *s = work.GetItems(i);
                if (pass != 1 || s->GetTime() > 0)
                    total += static_cast<TLevel *>(s->OwnerRef())->GetAreaNetto();
            }
        benchmark::DoNotOptimize(total);
    }
    state.counters["items"] = double(work.GetCount());
}

BENCHMARK(BM_WeekPropertiesPlannedLastWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekPropertiesPlannedFiveYearsBack)->Unit(benchmark::kMillisecond);
// The list totals are shown in microseconds, the week properties above in milliseconds.
BENCHMARK(BM_WorkListPlannedTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkListBareLoop)->Unit(benchmark::kMicrosecond);

} // namespace
