#pragma once
// The level-views fixture with the mappers of work planning (persons, teams, instructions, the
// plans' own sums, day records and records) and builders of planned work: a customer with the
// standard period profile, levels with areas, plans of a type with cleaning days and programme.

#include "domain/levels/tests/LevelViewsFixture.h"
#include "domain/planning/Instructions.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TrimInfos.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/planning/WorkList.h"
#include "domain/planning/WorkPlanTimes.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramInfos.h"

namespace kv::test {

class WorkPlanTest : public LevelViewsTest {
protected:
    WorkPlanTest()
    {
        const std::pair<const TClassInfo *, const TClassInfo *> classes[] = {
            {&TInstruction::StaticClassInfo(), &TInstructionList::StaticClassInfo()},
            {&TWorkPlanTime::StaticClassInfo(), &TWorkPlanTimeList::StaticClassInfo()},
            {&ObjectWorkTypes::TCostInfo::StaticClassInfo(), nullptr},
            {&TTrimInfoWP::StaticClassInfo(), nullptr}};
        for (const auto &[cls, list] : classes) {
            mappers.AddProxy(*cls, list);
            registered.push_back(cls);
        }
        RegisterStaffLists();
        RegisterInstructionList();
    }

    // A stored customer with the standard profile: Monday to Friday period 1, the weekend period 2,
    // a one-week cycle.
    TCustomer *plannedCustomer()
    {
        TCustomer *customer = storedCustomer();
        auto *profile = make<TPeriodProfile>();
        profile->SetStandardData();
        customer->SetPeriodProfile(profile);
        return customer;
    }
    // The plan of Level for ptPlanType0 with every period-1 day a cleaning day from WeekStart on
    // (cleaning factor 1) and programme day count Days.
    TPlan *cleaningPlan(TLevel *Level, TDateTime WeekStart, std::int8_t Days = 5)
    {
        TPlan *plan = Level->GetActivePlan();
        auto *days = static_cast<TCleaningDays *>(TBaseObject::CreateInstance(TCleaningDays::StaticClassInfo(), plan, 0));
        plan->SetCleaningDays(days);
        days->SetP1Days(TDays{TDay::d01, TDay::d02, TDay::d03, TDay::d04, TDay::d05});
        days->SetP1WeekStartDate(WeekStart);
        auto *program = static_cast<TProgramInfo *>(TBaseObject::CreateInstance(TProgramInfo::StaticClassInfo(), plan, 0));
        plan->SetProgramInfo(program);
        program->SetP1Days(Days);
        return plan;
    }
    static TWeekPlanning *planning(TLevelSum *Sum, TFreqPeriodType Kind, double Time, double Factor)
    {
        auto *w = static_cast<TWeekPlanning *>(Sum->GetWeekPlanningList()->Add());
        w->SetFreqPeriodType(Kind);
        w->SetTime(Time);
        w->SetFactor(Factor);
        return w;
    }
    // Level sum of Level assigned to Plan (whose work list is loaded).
    static TLevelSum *assigned(TWorkPlan *Plan, TLevel *Level, TObjectType O, TPeriodType P, double Time)
    {
        Plan->GetWorkList()->SetLoaded(true);
        TLevelSum *s = sum(Level, O, TWorkType::wtCleaning, P, Time);
        s->SetWorkPlan(Plan);
        return s;
    }
    TLevel *room(TLevel *Owner, double Area)
    {
        TLevel *level = stored(Owner, TLevelType::ltRoom);
        level->SetAreaNetto(Area);
        return level;
    }
    TPersonnel *person(TBaseObject *Owner, TPersonnelList *List, const QString &Inits)
    {
        auto *p = static_cast<TPersonnel *>(TBaseObject::CreateInstance(TPersonnel::StaticClassInfo(), Owner, ++nextOID));
        p->SetInits(Inits);
        List->SetLoaded(true);
        List->Add(p, true);
        return p;
    }
    static TPersonnelList *globalPersonnel()
    {
        return static_cast<TPersonnelList *>(TPDList::GetInstance()->GetPersonnelList());
    }
};

} // namespace kv::test
