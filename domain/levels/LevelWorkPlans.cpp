/*
 * Keeps, for a level, the work plans its sums point to, and answers questions about used and free
 * work. The list is a counted set: Init fills it from the sums when it is first needed, Change or
 * Clear empties it, and the next question builds it again. The TLevel functions go either to that
 * list, for who does the work, or straight to the sums, for how much time is taken or free.
 * TimeUsed calls a combination taken once its sum points to a plan whose OID is not -1. The
 * planned times per weekday come from the customer's current work plan and a replaceable clock.
 */
#include "domain/levels/LevelWorkPlans.h"

#include "domain/helpers/DateRanges.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/TimeCosts.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "platform/rtl/ScopeGuard.h"

namespace kv {

namespace {

std::function<TDateTime()> &workPlanClock()
{
    // A local static is built at its first use, so the clock can be set even while other static
    // objects are still being initialised.
    static std::function<TDateTime()> clock;
    return clock;
}

TWorkPlan *asWorkPlan(TBaseObject *Obj) { return dynamic_cast<TWorkPlan *>(Obj); }

// Lets every OID but -1 pass, while TLevelWorkPlanList::Add refuses all negative ones.
bool stored(const TBaseObject *Obj) { return Obj && Obj->GetOID() != -1; }

} // namespace

void SetWorkPlanTimeClock(std::function<TDateTime()> Clock) { workPlanClock() = std::move(Clock); }

// Calling an empty std::function would throw, so it is tested first and Now() answers in its
// place.
TDateTime WorkPlanTimeNow() { return workPlanClock() ? workPlanClock()() : Now(); }

// --- TLevelWorkPlanList -----------------------------------------------------------------------------

void TLevelWorkPlanList::Init()
{
    if (m_initialized || !m_level)
        return;
    // Marked as built before the loop, because Add calls Init itself and would otherwise start the
    // build again. m_building turns Change into a no-op meanwhile, so a notice from a sum cannot
    // empty the list while it is being filled.
    m_initialized = true;
    m_building = true;
    TLevel *level = m_level;
    m_level = nullptr; // detached, so that Add does not write the level
    // Runs on every way out, an exception included; otherwise the list would stay detached and
    // later changes would no longer write the level.
    const auto restore = OnScopeExit([&] {
        m_level = level;
        m_building = false;
    });
    TLevelSumList *sums = level->GetSumList();
    // A plan named by three sums passes through Add three times and ends as one entry with Count
    // 3.
    for (int i = 0, n = sums->GetCount(); i < n; ++i)
        if (TBaseObject *plan = sums->GetItems(i)->GetWorkPlan())
            Add(plan);
}

int TLevelWorkPlanList::GetCount()
{
    Init();
    return int(m_entries.size());
}

// Does not build the list, so GetCount has to be called first. An index out of range makes at()
// throw; a negative one becomes a huge unsigned value and throws too.
TBaseObject *TLevelWorkPlanList::GetItems(int Index) { return m_entries.at(std::size_t(Index)).WorkPlan; }

int TLevelWorkPlanList::Add(TBaseObject *WorkPlan)
{
    if (!WorkPlan || WorkPlan->GetOID() < 0)
        return -1;
    // Builds first, so that a plan the sums already name is found below and counted rather than
    // listed twice.
    Init();
    if (TLevelWorkPlan *entry = Exists(WorkPlan)) {
        ++entry->Count;
        return -1;
    }
    m_entries.push_back({WorkPlan, 1});
    // Only a new entry writes the level: a raised count leaves the set of plans as it was.
    UpdateOwner();
    return int(m_entries.size()) - 1;
}

void TLevelWorkPlanList::Remove(TBaseObject *WorkPlan)
{
    // A list not built yet has nothing to take out; the next Init reads the sums as they are then.
    if (!m_initialized)
        return;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->WorkPlan != WorkPlan)
            continue;
        // Count 2 drops to 1 and the entry stays; Count 1 drops to 0, the entry goes and the level
        // is written. The return that follows keeps the iterator from being used after erase has
        // invalidated it.
        if (--it->Count <= 0) {
            m_entries.erase(it);
            UpdateOwner();
        }
        return;
    }
}

void TLevelWorkPlanList::Change()
{
    if (!m_building)
        Clear();
}

void TLevelWorkPlanList::Clear()
{
    m_initialized = false;
    m_entries.clear();
}

// Gives the first index in list order that M accepts. It does not call Init, so each caller
// decides whether the list has to be built before.
template <typename Match> int TLevelWorkPlanList::find(Match M)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (M(m_entries[i]))
            return int(i);
    return -1;
}

// Looks only at what is listed already, since Add asks it while Init is still filling the list.
// The pointer is good until the next insertion or removal, because the entries sit in a vector.
TLevelWorkPlan *TLevelWorkPlanList::Exists(const TBaseObject *WorkPlan)
{
    const int i = find([&](const TLevelWorkPlan &E) { return E.WorkPlan == WorkPlan; });
    return i < 0 ? nullptr : &m_entries[std::size_t(i)];
}

TLevelWorkPlan *TLevelWorkPlanList::ExistsAssistant(const TBaseObject *Person)
{
    const int i = IndexOfAssistant(Person);
    return i < 0 ? nullptr : &m_entries[std::size_t(i)];
}

TLevelWorkPlan *TLevelWorkPlanList::ExistsSupervisor(const TBaseObject *Person)
{
    const int i = IndexOfSupervisor(Person);
    return i < 0 ? nullptr : &m_entries[std::size_t(i)];
}

// Teams are matched by OID, so the plan's own team object that is returned need not be the object
// passed in.
TBaseObject *TLevelWorkPlanList::ExistsTeam(const TBaseObject *Team)
{
    const int i = IndexOfTeam(Team);
    return i < 0 ? nullptr : asWorkPlan(m_entries[std::size_t(i)].WorkPlan)->GetTeam();
}

int TLevelWorkPlanList::IndexOf(const TBaseObject *WorkPlan)
{
    Init();
    return find([&](const TLevelWorkPlan &E) { return E.WorkPlan == WorkPlan; });
}

int TLevelWorkPlanList::IndexOfAssistant(const TBaseObject *Person)
{
    Init();
    // Person is tested inside the match, so nullptr finds nothing, not even a plan without an
    // assistant.
    return find([&](const TLevelWorkPlan &E) {
        TWorkPlan *plan = asWorkPlan(E.WorkPlan);
        return Person && plan && plan->GetAssistant() == Person;
    });
}

int TLevelWorkPlanList::IndexOfSupervisor(const TBaseObject *Person)
{
    Init();
    return find([&](const TLevelWorkPlan &E) {
        TWorkPlan *plan = asWorkPlan(E.WorkPlan);
        return Person && plan && plan->GetLeader() == Person;
    });
}

int TLevelWorkPlanList::IndexOfTeam(const TBaseObject *Team)
{
    Init();
    return find([&](const TLevelWorkPlan &E) {
        TWorkPlan *plan = asWorkPlan(E.WorkPlan);
        return Team && plan && plan->GetTeam() && plan->GetTeam()->GetOID() == Team->GetOID();
    });
}

void TLevelWorkPlanList::AddTotals(bool Recalc)
{
    if (!m_level)
        return;
    // GetCount builds the list if needed, after which m_entries can be read directly. Only the
    // level's own sums go in, since every level below keeps a list of its own.
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TWorkPlan *plan = asWorkPlan(m_entries[std::size_t(i)].WorkPlan)) {
            plan->GetSumTotalList()->AddSums(*m_level->GetSumList());
            if (Recalc)
                plan->GetSumTotalList()->EndCalc();
        }
}

void TLevelWorkPlanList::SubtractTotals(bool Recalc)
{
    if (!m_level)
        return;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TWorkPlan *plan = asWorkPlan(m_entries[std::size_t(i)].WorkPlan)) {
            // Mirrors AddTotals: the calculation is opened before the old sums leave, and EndCalc
            // closes it there once the new ones are in.
            if (Recalc)
                plan->GetSumTotalList()->BeginCalc(false);
            plan->GetSumTotalList()->SubtractSums(*m_level->GetSumList());
        }
}

void TLevelWorkPlanList::UpdateOwner()
{
    if (m_level)
        m_level->Update();
}

// --- The level's work-plan questions ----------------------------------------------------------------

TLevelWorkPlanList *TLevel::GetWorkPlanList() const
{
    // The const_cast is needed because the list keeps a level it can write through UpdateOwner.
    if (!m_workPlanList)
        m_workPlanList = std::make_unique<TLevelWorkPlanList>(const_cast<TLevel *>(this));
    return m_workPlanList.get();
}

bool TLevel::TimeUsed(TObjectType ObjectType, TPeriodType PeriodType, TPlanType PlanType, TWorkType WorkType)
{
    return TimeUsedBy(ObjectType, PeriodType, PlanType, WorkType) != nullptr;
}

TBaseObject *TLevel::TimeUsedBy(TObjectType ObjectType, TPeriodType PeriodType, TPlanType PlanType, TWorkType WorkType)
{
    // A missing sum and a sum whose plan has OID -1 both give nullptr, so both read as not used.
    auto *sum = static_cast<TLevelSum *>(GetSumList()->GetSum(ObjectType, WorkType, PeriodType, PlanType));
    return sum && stored(sum->GetWorkPlan()) ? sum->GetWorkPlan() : nullptr;
}

double TLevel::TimeRepresentedByWorkplan(TBaseObject *WorkPlan)
{
    return GetSumList()->GetBasisTrimTime(WorkPlan, TBasisTrimType::btBasis) +
           GetSumList()->GetBasisTrimTime(WorkPlan, TBasisTrimType::btBasisAndTrim);
}

double TLevel::AmountOfRepresentedByWorkplan(TBaseObject *WorkPlan)
{
    return GetSumList()->GetBasisTrimRepresentation(WorkPlan, TBasisTrimType::btBasis) +
           GetSumList()->GetBasisTrimRepresentation(WorkPlan, TBasisTrimType::btBasisAndTrim);
}

namespace {

// The listed stored plans of those periods and that plan type, in list order.
std::vector<TWorkPlan *> matchingPlans(TLevel &Level, TPeriodTypes PeriodTypes, TPlanType PlanType)
{
    std::vector<TWorkPlan *> plans;
    TLevelWorkPlanList *list = Level.GetWorkPlanList();
    // GetCount has to run before GetItems, which does not build the list itself.
    for (int i = 0, n = list->GetCount(); i < n; ++i)
        if (TWorkPlan *plan = asWorkPlan(list->GetItems(i));
            stored(plan) && PeriodTypes.Contains(plan->GetPeriodType()) && plan->GetPlanType() == PlanType)
            plans.push_back(plan);
    return plans;
}

QString joinIDs(const std::vector<TBaseObject *> &Objects)
{
    QStringList ids;
    // Null objects are skipped but repeats are kept: a leader of two matching plans is named
    // twice, as in "AB; AB".
    for (TBaseObject *o : Objects)
        if (o)
            ids << o->GetUserID();
    return ids.join(QStringLiteral("; "));
}

} // namespace

TBaseObject *TLevel::MainlyUsedWorkplan(TPeriodTypes PeriodTypes, TPlanType PlanType)
{
    // Time decides before amount. The comparisons are strict and start at 0, so a plan with 0
    // never wins and the earlier plan keeps a tie. Times 0 and 0 with amounts 2 and 5 give the
    // second plan; times 3 and 0 with the same amounts give the first.
    TWorkPlan *byTime = nullptr, *byAmount = nullptr;
    double bestTime = 0, bestAmount = 0;
    for (TWorkPlan *plan : matchingPlans(*this, PeriodTypes, PlanType)) {
        if (const double t = TimeRepresentedByWorkplan(plan); t > bestTime) {
            bestTime = t;
            byTime = plan;
        }
        if (const double a = AmountOfRepresentedByWorkplan(plan); a > bestAmount) {
            bestAmount = a;
            byAmount = plan;
        }
    }
    return byTime ? byTime : byAmount;
}

QString TLevel::AllUsedWorkplans(TPeriodTypes PeriodTypes, TPlanType PlanType)
{
    std::vector<TBaseObject *> objects;
    for (TWorkPlan *plan : matchingPlans(*this, PeriodTypes, PlanType))
        objects.push_back(plan);
    return joinIDs(objects);
}

QString TLevel::AllUsedSupervisors(TPeriodTypes PeriodTypes, TPlanType PlanType)
{
    std::vector<TBaseObject *> objects;
    for (TWorkPlan *plan : matchingPlans(*this, PeriodTypes, PlanType))
        objects.push_back(plan->GetLeader());
    return joinIDs(objects);
}

QString TLevel::AllUsedTeams(TPeriodTypes PeriodTypes, TPlanType PlanType)
{
    std::vector<TBaseObject *> objects;
    for (TWorkPlan *plan : matchingPlans(*this, PeriodTypes, PlanType))
        objects.push_back(plan->GetTeam());
    return joinIDs(objects);
}

TBaseObject *TLevel::AnyUsedSupervisors(TPeriodTypes PeriodTypes, TPlanType PlanType)
{
    for (TWorkPlan *plan : matchingPlans(*this, PeriodTypes, PlanType))
        if (plan->GetLeader() && plan->GetLeader()->GetOID() >= 0)
            return plan->GetLeader();
    return nullptr;
}

double TLevel::TimeAvalible(TPeriodType PeriodType, TPlanType PlanType, const TObjectWorkTypeRecArray &Pairs)
{
    double total = 0;
    // Only time without a stored plan counts: pairs with times 4 and 6, the second assigned, give
    // 4.
    for (const TObjectWorkTypeRec &p : Pairs) {
        auto *sum = static_cast<TLevelSum *>(GetSumList()->GetSum(p.ObjectType, p.WorkType, PeriodType, PlanType));
        if (sum && sum->GetTime() != 0 && !stored(sum->GetWorkPlan()))
            total += sum->GetTime();
    }
    return total;
}

double TLevel::TimeAvalible(TPeriodTypes PeriodTypes, TPlanType PlanType, const TObjectWorkTypeRecArray &Pairs)
{
    double total = 0;
    // The set is tried value by value; a period type above 30 would need this bound raised, here
    // and in AnyWorkAvalible.
    for (int p = 0; p <= 30; ++p)
        if (PeriodTypes.Contains(TPeriodType(p)))
            total += TimeAvalible(TPeriodType(p), PlanType, Pairs);
    return total;
}

double TLevel::TimeAvalible(TPeriodType PeriodType, TBaseObject *WorkPlan)
{
    TWorkPlan *plan = asWorkPlan(WorkPlan);
    return plan ? TimeAvalible(PeriodType, plan->GetPlanType(), plan->GetObjectWorkType()->GetValues()) : 0;
}

// Answers 0 when none of the plan's pairs is free, 1 when a free pair is found but no time, and 2
// when a free pair has time. A pair without any sum counts as free, as TimeUsed finds no plan for
// it.
int TLevel::AnyWorkAvalible(TBaseObject *WorkPlan, TBasisTrimType BasisTrimType)
{
    TWorkPlan *plan = asWorkPlan(WorkPlan);
    if (!plan)
        return 0;
    const bool basis = BasisTrimType == TBasisTrimType::btBasis || BasisTrimType == TBasisTrimType::btBasisAndTrim;
    const bool trim = BasisTrimType == TBasisTrimType::btTrim || BasisTrimType == TBasisTrimType::btBasisAndTrim;
    const TPeriodType period = plan->GetPeriodType();
    const TPlanType planType = plan->GetPlanType();
    auto hasTime = [&](const TObjectWorkTypeRec &Pair, TPeriodType P) {
        TTimeCost *entry = GetSumList()->GetSum(Pair.ObjectType, Pair.WorkType, P, planType);
        return entry && entry->GetTime() != 0;
    };
    std::vector<TPeriodType> rounds; // the period types of the trim rounds used in the plan's period
    for (int r = 1; r <= 8; ++r)
        if (UsedTrimRoundOverAll(period, TTrimRoundType(r)))
            rounds.push_back(TrimRoundToPeriodType(TTrimRoundType(r), period));
    int result = 0;
    for (const TObjectWorkTypeRec &pair : plan->GetObjectWorkType()->GetValues()) {
        bool free = basis && !TimeUsed(pair.ObjectType, period, planType, pair.WorkType);
        if (!free && trim)
            for (TPeriodType p : rounds)
                if (!TimeUsed(pair.ObjectType, p, planType, pair.WorkType)) {
                    free = true;
                    break;
                }
        if (!free)
            continue;
        bool time = basis && hasTime(pair, period);
        if (!time && trim)
            for (TPeriodType p : rounds)
                if (hasTime(pair, p)) {
                    time = true;
                    break;
                }
        result = time ? 2 : 1;
        // Nothing beats 2, so the search ends. After a 1, a later pair can still raise the answer,
        // while a pair that is not free leaves it alone.
        if (result == 2)
            break;
    }
    return result;
}

bool TLevel::AnyWorkAvalible(bool IncludeMissing, TPeriodType PeriodType, TBaseObject *WorkPlan)
{
    TWorkPlan *plan = asWorkPlan(WorkPlan);
    if (!plan)
        return false;
    bool answer = false;
    for (const TObjectWorkTypeRec &pair : plan->GetObjectWorkType()->GetValues()) {
        if (auto *sum = static_cast<TLevelSum *>(
                GetSumList()->GetSum(pair.ObjectType, pair.WorkType, PeriodType, plan->GetPlanType())))
            answer = sum->GetWorkPlan() == nullptr;
        else if (IncludeMissing)
            answer = false;
        if (answer)
            break;
    }
    return answer;
}

int TLevel::AnyWorkAvalible(const TObjectWorkTypeRecArray &Pairs, TPeriodTypes PeriodTypes, TPlanType PlanType)
{
    // Gives the same 0, 1 and 2 as the variant for a work plan, but over given pairs and periods.
    // Reaching 2 ends both loops.
    int result = 0;
    for (const TObjectWorkTypeRec &pair : Pairs) {
        for (int p = 0; p <= 30 && result != 2; ++p) {
            const auto period = TPeriodType(p);
            if (!PeriodTypes.Contains(period) || TimeUsed(pair.ObjectType, period, PlanType, pair.WorkType))
                continue;
            result = 1;
            if (TTimeCost *entry = GetSumList()->GetSum(pair.ObjectType, pair.WorkType, period, PlanType);
                entry && entry->GetTime() != 0)
                result = 2;
        }
        if (result == 2)
            break;
    }
    return result;
}

bool TLevel::UnassignedWork(TPeriodType PeriodType)
{
    TCustomer *customer = GetCustomerLevel();
    if (!customer)
        return false;
    // Every combination of the two enum ranges is asked, which relies on their values being
    // consecutive. Only the answer 2 counts, so a free pair without time is not unassigned work.
    TObjectWorkTypeRecArray pairs;
    for (int o = Ord(TObjectType::otInventory); o <= Ord(TObjectType::otOutdoor); ++o)
        for (int w = Ord(TWorkType::wtCleaning); w <= Ord(TWorkType::wtOtherWorkType3); ++w)
            pairs.push_back({TObjectType(o), TWorkType(w)});
    return AnyWorkAvalible(pairs, TPeriodTypes{PeriodType}, customer->GetActivePlanType()) == 2;
}

double TLevel::WorkPlanTimeWeekDay(int Week, int Day)
{
    TCustomer *customer = GetCustomerLevel();
    TWorkPlan *plan = customer ? TWorkPlan::CurrentWorkPlan(customer) : nullptr;
    if (!plan)
        return 0;
    // Week counts from 1: week 1 passes the offset 0, week 2 the offset 1.
    const TDateTime date = GetStartOfWeekDate(WorkPlanTimeNow(), Day, Week - 1);
    double total = plan->IsDateInWorkPlan(date) ? plan->GetDayTimes().GetTime(*this, date) : 0;
    // Each child answers for the same week and day and asks its own children in turn, so the
    // result covers the whole subtree.
    TLevelList *children = GetLevelList();
    for (int i = 0, n = children->GetCount(); i < n; ++i)
        total += children->GetItems(i)->WorkPlanTimeWeekDay(Week, Day);
    return total;
}

double TLevel::WorkPlanTimeWeekAverage(int Week)
{
    TCustomer *customer = GetCustomerLevel();
    TWorkPlan *plan = customer ? TWorkPlan::CurrentWorkPlan(customer) : nullptr;
    if (!plan)
        return 0;
    double total = 0;
    int days = 0;
    // Days outside the plan are left out of both the sum and the divisor: five planned days
    // totalling 10 give 2, not 10 / 7. Without a planned day the answer is 0.
    for (int d = 0; d < 7; ++d)
        if (plan->IsDateInWorkPlan(GetStartOfWeekDate(WorkPlanTimeNow(), d, Week - 1))) {
            total += WorkPlanTimeWeekDay(Week, d);
            ++days;
        }
    return days ? total / days : 0;
}

} // namespace kv
