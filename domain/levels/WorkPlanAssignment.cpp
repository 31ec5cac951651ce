// Handing level sums to a work plan and taking them away, with the plan's totals of assigned work
// per object type and work type.

#include "domain/levels/WorkPlans.h"

#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/TimeCosts.h"

namespace kv {

namespace {

// btBasisAndTrim passes both this test and includesTrim, so callers run the basis and trim parts
// as two separate ifs, not as alternatives.
bool includesBasis(TBasisTrimType B) { return B == TBasisTrimType::btBasis || B == TBasisTrimType::btBasisAndTrim; }
bool includesTrim(TBasisTrimType B) { return B == TBasisTrimType::btTrim || B == TBasisTrimType::btBasisAndTrim; }

// The totals of one pair: the pair, all objects, all work types, both.
std::array<std::pair<TObjectType, TWorkType>, 4> totalKeys(TObjectType O, TWorkType W)
{
    // One sum counts in four totals: a time of 5 for (O, W) changes the pair's own total and the
    // three wider ones by 5 each. AddTotalSum and SubtractTotalSum both take their keys from here,
    // so the two must keep sharing this list to work on the same rows.
    return {{{O, W}, {TObjectType::otAllObjects, W}, {O, TWorkType::wtAllTypes},
             {TObjectType::otAllObjects, TWorkType::wtAllTypes}}};
}

constexpr int kLastTrimRound = 8;

} // namespace

// Narrows the requested kind of work to what the plan's period type can have. For the three types
// listed the answer is btBasis whatever was asked, even btTrim; adding and deleting both go
// through here, so they read a request the same way.
TBasisTrimType TWorkPlan::workMeant(TBasisTrimType BasisTrim) const
{
    // Periodic and spring plans have no trim work.
    switch (GetPeriodType()) {
    case TPeriodType::ptPeriodic1:
    case TPeriodType::ptPeriodic2:
    case TPeriodType::ptSpring: return TBasisTrimType::btBasis;
    default: return BasisTrim;
    }
}

// Finds or creates the level's sum for the four keys and links it to this plan. On true, Taken is
// the linked sum; on false it is null and nothing was changed. The totals are left to the caller.
bool TWorkPlan::takeSum(TLevel &Level, TObjectType ObjectType, TPeriodType PeriodType, TWorkType WorkType,
                        TPlanType PlanType, bool OnlyWithTime, TLevelSum *&Taken)
{
    Taken = nullptr;
    TLevelSumList *sums = Level.GetSumList();
    if (auto *sum = static_cast<TLevelSum *>(sums->GetSum(ObjectType, WorkType, PeriodType, PlanType))) {
        // An assigned sum is refused even if this plan already holds it, so a repeated AddWork
        // does not count its time twice.
        if (sum->IsAssigned() || (OnlyWithTime && sum->GetTime() <= 0))
            return false;
        sum->SetWorkPlan(this);
        Taken = sum;
        return true;
    }
    // A missing sum has no time to offer, so with OnlyWithTime none is created.
    if (OnlyWithTime)
        return false;
    auto *sum = static_cast<TLevelSum *>(sums->Add());
    sum->SetObjectType(ObjectType);
    sum->SetWorkType(WorkType);
    sum->SetPeriodType(PeriodType);
    sum->SetPlanType(PlanType);
    sum->SetWorkPlan(this);
    Taken = sum;
    return true;
}

// Works under the plan's own plan type and, unlike AddWorkForce, also books the sum in the plan's
// totals. False means that no sum was taken and the totals are unchanged.
bool TWorkPlan::AddWork(TLevel &Level, TObjectType ObjectType, TPeriodType PeriodType, TWorkType WorkType, bool OnlyWithTime)
{
    TLevelSum *sum = nullptr;
    if (!takeSum(Level, ObjectType, PeriodType, WorkType, GetPlanType(), OnlyWithTime, sum))
        return false;
    AddTotalSum(ObjectType, WorkType, sum->GetTime(), sum->GetCost());
    return true;
}

bool TWorkPlan::AddWork(TLevel &Level, TObjectType ObjectType, TWorkType WorkType, TBasisTrimType BasisTrim,
                        TTrimRoundTypes TrimRounds, bool OnlyWithTime)
{
    return AddWork(Level, TObjectWorkTypeRecArray{{ObjectType, WorkType}}, BasisTrim, TrimRounds, OnlyWithTime);
}

bool TWorkPlan::AddWork(TLevel &Level, const TObjectWorkTypeRecArray &Pairs, TBasisTrimType BasisTrim,
                        TTrimRoundTypes TrimRounds, bool OnlyWithTime)
{
    const TBasisTrimType work = workMeant(BasisTrim);
    const TPeriodType period = GetPeriodType();
    // True as soon as one sum was taken. In the loops below the AddWork call stands left of the
    // ||; the other way round, the first success would short-circuit and skip the remaining pairs.
    bool any = false;
    if (includesBasis(work))
        for (const TObjectWorkTypeRec &pair : Pairs)
            any = AddWork(Level, pair.ObjectType, period, pair.WorkType, OnlyWithTime) || any;
    if (includesTrim(work))
        // No round is no trim work: it would look for (and make) a sum without period type.
        for (int r = 1; r <= kLastTrimRound; ++r) {
            const auto round = EnumValue<TTrimRoundType>(r);
            if (!TrimRounds.Contains(round))
                continue;
            // Each round has its own period type, and so its own sums. In the numbering of
            // TrimRounds.h, round 3 of period 2 is 10 + 7 + 3 - 2 = 18.
            const TPeriodType trim = TrimRoundToPeriodType(round, period);
            for (const TObjectWorkTypeRec &pair : Pairs)
                any = AddWork(Level, pair.ObjectType, trim, pair.WorkType, OnlyWithTime) || any;
        }
    return any;
}

// Takes a sum under a plan type given by the caller, which may differ from the plan's own. It ends
// after the link: the plan's totals are not touched.
bool TWorkPlan::AddWorkForce(TLevel &Level, TObjectType ObjectType, TPeriodType PeriodType, TWorkType WorkType,
                             TPlanType PlanType, bool OnlyWithTime)
{
    TLevelSum *sum = nullptr;
    return takeSum(Level, ObjectType, PeriodType, WorkType, PlanType, OnlyWithTime, sum);
}

// Unlinks the level's sums of the given periods from this plan and takes their time and cost off
// the totals. The sums themselves stay in the level's list and can be assigned again.
void TWorkPlan::releasePeriods(TLevel &Level, TPeriodTypes Periods, bool AllPlanTypes)
{
    TLevelSumList *sums = Level.GetSumList();
    const TPlanType planType = GetPlanType();
    for (int i = sums->GetCount() - 1; i >= 0; --i) {
        auto *sum = static_cast<TLevelSum *>(sums->GetItem(i));
        // The level may also hold sums of other plans with the same period and plan type; the
        // check of the owner plan keeps those assigned.
        if (Periods.Contains(sum->GetPeriodType()) && (AllPlanTypes || sum->GetPlanType() == planType) &&
            sum->GetWorkPlan() == this) {
            SubtractTotalSum(sum->GetObjectType(), sum->GetWorkType(), sum->GetTime(), sum->GetCost());
            sum->SetWorkPlan(nullptr);
        }
    }
}

void TWorkPlan::DeleteWork(TLevel &Level, TBasisTrimType BasisTrim, TTrimRoundTypes TrimRounds, bool AllPlanTypes)
{
    const TBasisTrimType work = workMeant(BasisTrim);
    if (includesBasis(work))
        releasePeriods(Level, TPeriodTypes{GetPeriodType()}, AllPlanTypes);
    if (includesTrim(work))
        releasePeriods(Level, TrimRoundsToPeriodTypes(TrimRounds, GetPeriodType()), AllPlanTypes);
}

// Releases one object and work type pair, where DeleteWork releases every pair of the periods. It
// looks only at sums of the plan's own plan type.
void TWorkPlan::DeleteWorkPart(TLevel &Level, TObjectType ObjectType, TWorkType WorkType, TBasisTrimType BasisTrim,
                               TTrimRoundTypes TrimRounds)
{
    const TBasisTrimType work = workMeant(BasisTrim);
    TLevelSumList *sums = Level.GetSumList();
    const auto release = [&](TPeriodTypes Periods) {
        // Tries each period type by number, as the set is only asked through Contains. The bound
        // 30 is the last trim type, round 8 of period 3: 10 + 2 * 7 + 8 - 2. A period type
        // numbered higher would be passed over.
        for (int p = 0; p <= 30; ++p) {
            const auto period = EnumValue<TPeriodType>(p);
            if (!Periods.Contains(period))
                continue;
            auto *sum = static_cast<TLevelSum *>(sums->GetSum(ObjectType, WorkType, period, GetPlanType()));
            if (sum && sum->GetWorkPlan() == this) {
                SubtractTotalSum(ObjectType, WorkType, sum->GetTime(), sum->GetCost());
                sum->SetWorkPlan(nullptr);
            }
        }
    };
    if (includesBasis(work))
        release(TPeriodTypes{GetPeriodType()});
    if (includesTrim(work))
        release(TrimRoundsToPeriodTypes(TrimRounds, GetPeriodType()));
}

// Work without time is left out along with its cost. SubtractTotalSum applies the same test, and
// the two must change together.
void TWorkPlan::AddTotalSum(TObjectType ObjectType, TWorkType WorkType, double Time, double Cost)
{
    if (Time <= 0)
        return;
    TWorkPlanTotalSumList *totals = GetSumTotalList();
    // Totals are kept under the plan's own period type, also for trim sums, so basis and trim work
    // add up in the same four rows.
    const TPeriodType period = GetPeriodType();
    for (const auto &[o, w] : totalKeys(ObjectType, WorkType)) {
        TTimeCost *total = totals->GetSum(o, w, period);
        // Rows are made on first use, with their keys set at once so that the next GetSum for this
        // pair can find them.
        if (!total) {
            total = static_cast<TTimeCost *>(totals->Add());
            total->SetObjectType(o);
            total->SetWorkType(w);
            total->SetPeriodType(period);
        }
        total->SetTime(total->GetTime() + Time);
        total->SetCost(total->GetCost() + Cost);
    }
}

void TWorkPlan::SubtractTotalSum(TObjectType ObjectType, TWorkType WorkType, double Time, double Cost)
{
    // AddTotalSum never added work without time: subtracting its cost would drive the totals below 0.
    if (Time <= 0)
        return;
    // A missing total is skipped here, not created, and a total that falls to 0 keeps its row.
    TWorkPlanTotalSumList *totals = GetSumTotalList();
    const TPeriodType period = GetPeriodType();
    for (const auto &[o, w] : totalKeys(ObjectType, WorkType))
        if (TTimeCost *total = totals->GetSum(o, w, period)) {
            // Adding and subtracting doubles can leave a remainder, as 0.1 + 0.2 - 0.3 gives about
            // 5.6e-17 and not 0, so both results pass through NearZeroSetResToZero.
            total->SetTime(NearZeroSetResToZero(total->GetTime() - Time));
            total->SetCost(NearZeroSetResToZero(total->GetCost() - Cost));
        }
}

// Asks the plan's work list about each round in turn; AssignedTrimRounds2 answers from the level's
// sums instead.
TTrimRoundTypes TWorkPlan::AssignedTrimRounds(TLevel &Level)
{
    TTrimRoundTypes rounds;
    TWorkList *work = GetWorkList();
    for (int r = 1; r <= kLastTrimRound; ++r) {
        const auto round = EnumValue<TTrimRoundType>(r);
        if (work->ItemExistsTest(Level, TrimRoundToPeriodType(round, GetPeriodType())))
            rounds.Include(round);
    }
    return rounds;
}

// Collects the rounds in one pass over the level's sums, counting those linked to this plan under
// its own plan type. Several sums of one round still give one entry in the set.
TTrimRoundTypes TWorkPlan::AssignedTrimRounds2(TLevel &Level)
{
    TTrimRoundTypes rounds;
    TLevelSumList *sums = Level.GetSumList();
    for (int i = sums->GetCount() - 1; i >= 0; --i) {
        auto *sum = static_cast<TLevelSum *>(sums->GetItem(i));
        if (sum->GetPlanType() != GetPlanType() || sum->GetWorkPlan() != this)
            continue;
        // Sums whose period type belongs to no trim round, such as basis work, give trNone and are
        // left out.
        if (const TTrimRoundType round = PeriodTypeToTrimRound(sum->GetPeriodType()); round != TTrimRoundType::trNone)
            rounds.Include(round);
    }
    return rounds;
}

// Basis work is recognised by the sum carrying the plan's own period type; trim sums carry the
// type of their round and do not count.
bool TWorkPlan::AssignedBasisWork(TLevel &Level)
{
    TLevelSumList *sums = Level.GetSumList();
    for (int i = 0, n = sums->GetCount(); i < n; ++i) {
        auto *sum = static_cast<TLevelSum *>(sums->GetItem(i));
        if (sum->GetPlanType() == GetPlanType() && sum->GetWorkPlan() == this && sum->GetPeriodType() == GetPeriodType())
            return true;
    }
    return false;
}

} // namespace kv
