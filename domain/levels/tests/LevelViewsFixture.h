/*
 * Extends the level-tree fixture for tests that need work plans, calculation records and levels
 * with real keys. The constructor adds further classes to the proxy list that the base has already
 * published, so they take effect at once. Trees are built top down with stored, which hands out
 * keys from one counter, and the record builders then attach test doubles to those levels. The
 * sampling classes stay out until a test asks for them through registerSamplingMappers.
 */
#pragma once
// The level-tree fixture with the record doubles, work plans and period profiles, and a few
// builders of stored levels.

#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/levels/tests/LevelTreeFixture.h"
#include "domain/levels/tests/RecordDoubles.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/users/Users.h"
#include "platform/ui/Ports.h"

namespace kv::test {

class LevelViewsTest : public LevelTreeTest {
protected:
    LevelViewsTest()
    {
        for (const TClassInfo *cls : {&TTestParameterInfo::StaticClassInfo(), &TTestWPParameterInfo::StaticClassInfo(),
                                      &TTestFactorInfo::StaticClassInfo(),
                                      &TPeriodProfile::StaticClassInfo(), &TRoomGrp::StaticClassInfo(),
                                      &TServiceProfile::StaticClassInfo(), &TQualityProfile::StaticClassInfo(),
                                      &TFreqProfile::StaticClassInfo(), &THygienicRoomType::StaticClassInfo(),
                                      &TAreaCalcInfo::StaticClassInfo(), &TSimpleCalcInfo::StaticClassInfo()}) {
            // These classes are registered without a list class. Each is also noted in registered,
            // so that ClearAllCalls reaches it.
            mappers.AddProxy(*cls);
            registered.push_back(cls);
        }
        mappers.AddProxy(TWorkPlan::StaticClassInfo(), &TWorkPlanList::StaticClassInfo());
        registered.push_back(&TWorkPlan::StaticClassInfo());
        mappers.AddProxy(TWorkPlanTotalSum::StaticClassInfo(), &TWorkPlanTotalSumList::StaticClassInfo());
        registered.push_back(&TWorkPlanTotalSum::StaticClassInfo());
        mappers.AddProxy(TWorkPlanSum::StaticClassInfo(), &TWorkPlanSumList::StaticClassInfo());
        registered.push_back(&TWorkPlanSum::StaticClassInfo());
        // Persons and teams of the work plans.
        mappers.AddProxy(TPersonnel::StaticClassInfo(), &TPersonnelList::StaticClassInfo());
        mappers.AddProxy(TTeam::StaticClassInfo(), &TTeamList::StaticClassInfo());
        registered.push_back(&TPersonnel::StaticClassInfo());
        registered.push_back(&TTeam::StaticClassInfo());
        // The work lists of the work plans have a mapper of their own, as in the table mappers.
        mappers.AddProxy(TWorkList::StaticClassInfo(), &TWorkList::StaticClassInfo());
        registered.push_back(&TWorkList::StaticClassInfo());
        RegisterUserList();
        // The temporary behaviours are reached through a static function and outlive a test, so
        // every test starts by putting them back to their defaults.
        TUserList::GetTemporaryBehaviours().SetDefaultValues();
    }
    // Runs before the base destructor. The clock and the prompt port are set process-wide, and a
    // test may have installed ones that refer to its own locals, so both are withdrawn here.
    ~LevelViewsTest() override
    {
        SetWorkPlanTimeClock({});
        SetPromptPort(nullptr);
    }

    // In-memory mappers of the sampling classes, for the inspection counts of levels.
    void registerSamplingMappers()
    {
        for (const auto &[cls, list] : std::initializer_list<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TSamplingScheme::StaticClassInfo(), &TSamplingSchemeList::StaticClassInfo()},
                 {&TSamplingPlan::StaticClassInfo(), &TSamplingPlanList::StaticClassInfo()},
                 {&TInspection::StaticClassInfo(), &TInspectionList::StaticClassInfo()},
                 {&TSampleLevel::StaticClassInfo(), &TSampleLevelList::StaticClassInfo()}}) {
            mappers.AddProxy(*cls, list);
            registered.push_back(cls);
        }
    }
    // A level of Type below Owner with a key of its own, registered with its mapper.
    TLevel *stored(TLevel *Owner, TLevelType Type, const QString &UserID = {})
    {
        // The C++ class follows the kind: a room becomes a TRoom, a customer a TCustomer, and
        // other kinds a plain TLevel. The cast in storedCustomer relies on this choice.
        const TClassInfo &cls = Type == TLevelType::ltRoom ? TRoom::StaticClassInfo()
                              : Type == TLevelType::ltCustomer ? TCustomer::StaticClassInfo()
                                                               : TLevel::StaticClassInfo();
        auto *level = static_cast<TLevel *>(TBaseObject::CreateInstance(cls, nullptr, ++nextOID));
        // The kind is loaded inside an initialization bracket, as when a level is read from
        // storage, so the rules for changing a kind later do not apply.
        level->BeginInit();
        level->LoadLevelType(Type);
        level->EndInit();
        // Marked as loaded, the empty list counts as complete and is not fetched from the mapper.
        level->GetLevelList()->SetLoaded(true);
        level->GetPlanList()->SetLoaded(true); // a new level has no stored plans
        // Without an ID the key supplies one: the first level of a test gets key 1001 and the ID
        // S1001.
        level->SetUserID(UserID.isEmpty() ? QStringLiteral("S%1").arg(nextOID) : UserID);
        // The level joins its owner last, when kind and ID are already set. Without an owner it
        // stays outside any list.
        if (Owner)
            Owner->GetLevelList()->Add(level, true);
        return level;
    }
    TCustomer *storedCustomer() { return static_cast<TCustomer *>(stored(nullptr, TLevelType::ltCustomer)); }
    // A new department of dimension Type in Customer's list.
    static TDepartment *department(TCustomer *Customer, TDepartmentType Type, const QString &UserID)
    {
        TDepartmentList *list = Customer->DepartmentList(Type);
        list->SetLoaded(true);
        auto *dep = static_cast<TDepartment *>(list->Add());
        dep->SetUserID(UserID);
        return dep;
    }
    // Switches off 3 periods of 8 rounds, 24 switches in all. A level without a trim record of its
    // own answers a shared one, and the first change gives it its own, so the record is asked for
    // again on each pass and not kept in a local.
    static void allTrimRoundsOff(TLevel *Level)
    {
        for (int period = 1; period <= 3; ++period)
            for (int round = 1; round <= 8; ++round)
                Level->GetUsedTrimRounds()->SetRound(period, round, false);
    }
    // Each call makes a new record and sets it on the level in place of the one before, so values
    // set through an earlier pointer no longer count.
    TTestParameterInfo *params(TLevel *Level)
    {
        auto *p = static_cast<TTestParameterInfo *>(
            TBaseObject::CreateInstance(TTestParameterInfo::StaticClassInfo(), Level, 0));
        Level->SetParameterInfo(p);
        return p;
    }
    TTestWPParameterInfo *wpParams(TLevel *Level)
    {
        auto *p = static_cast<TTestWPParameterInfo *>(
            TBaseObject::CreateInstance(TTestWPParameterInfo::StaticClassInfo(), Level, 0));
        Level->SetWPParameterInfo(p);
        return p;
    }
    // The factors hang on the level's active plan and not on the level itself, so the plan is also
    // the owner of the record.
    TTestFactorInfo *factors(TLevel *Level)
    {
        TPlan *plan = Level->GetActivePlan();
        auto *f = static_cast<TTestFactorInfo *>(TBaseObject::CreateInstance(TTestFactorInfo::StaticClassInfo(), plan, 0));
        plan->SetFactorInfo(f);
        return f;
    }
    // A second call with the same object, work, period and plan types finds the existing sum and
    // overwrites its time; the times do not add up.
    static TLevelSum *sum(TLevel *Level, TObjectType O, TWorkType W, TPeriodType P, double Time,
                          TPlanType Plan = TPlanType::ptPlanType0)
    {
        auto *s = static_cast<TLevelSum *>(Level->GetSumList()->GetOrAddSum(O, W, P, Plan));
        s->SetTime(Time);
        return s;
    }
    // The plan takes its key from the same counter as the levels, so the two never share one. It
    // is given its owner but is not added to a list here.
    TWorkPlan *workPlan(TBaseObject *Owner, const QString &UserID)
    {
        auto *plan = static_cast<TWorkPlan *>(TBaseObject::CreateInstance(TWorkPlan::StaticClassInfo(), Owner, ++nextOID));
        plan->SetUserID(UserID);
        plan->SetPlanType(TPlanType::ptPlanType0);
        plan->SetPeriodType(TPeriodType::ptPeriod1);
        return plan;
    }
    // Counts the updates recorded for this one object, looked up under its actual class, which
    // must therefore be registered.
    int writesOf(TBaseObject *Obj) { return proxy(*Obj->ClassType()).CallCount(QStringLiteral("Update"), Obj); }

    std::int32_t nextOID = 1000;
};

} // namespace kv::test
