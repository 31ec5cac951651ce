#include "domain/planning/TimeCosts.h"
#include "platform/typinfo/FieldType.h"

#include "domain/core/BulkPooled.h"
#include "domain/core/ClassCast.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/MapperTransaction.h"
#include "domain/core/Proxies.h"
#include "domain/core/RowBinding.h"
#include "domain/core/TreeModifyers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/WeekPlannings.h"
#include "platform/rtl/ScopeGuard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kv {

KV_IMPLEMENT_CLASS(TTimeCost, TBaseObject, KV_FACTORY(TTimeCost),
                   kv::Published("ObjectType", &TTimeCost::GetObjectType, &TTimeCost::SetObjectType),
                   kv::Published("WorkType", &TTimeCost::GetWorkType, &TTimeCost::SetWorkType),
                   kv::Published("PeriodType", &TTimeCost::GetPeriodType, &TTimeCost::SetPeriodType),
                   // Every sum table holds the time and the cost after its three keys, read with them.
                   kv::Published("Time", &TTimeCost::GetTime, &TTimeCost::SetTime).StoredAs("TimeCmin")
                       .StoredIn(TFieldType::ftFloat).LoadedDirectly().NullAs(0.0).ColumnAt(3),
                   kv::Published("Cost", &TTimeCost::GetCost, &TTimeCost::SetCost)
                       .StoredIn(TFieldType::ftFloat).LoadedDirectly().NullAs(0.0).ColumnAt(4),
                   // The areas are columns of most sum tables but not all: their mappers declare them.
                   kv::Published("WorkingArea", &TTimeCost::GetWorkingArea, &TTimeCost::SetWorkingArea),
                   kv::Published("AvgWorkingArea", &TTimeCost::GetAvgWorkingArea, &TTimeCost::SetAvgWorkingArea),
                   // Derived from the time and the working areas: stored, never read back.
                   kv::PublishedReadOnly("ProductionArea", &TTimeCost::GetProductionArea),
                   kv::PublishedReadOnly("AvgProductionArea", &TTimeCost::GetAvgProductionArea))
KV_IMPLEMENT_CLASS(TTimeCostPT, TTimeCost, KV_FACTORY(TTimeCostPT),
                   kv::Published("PlanType", &TTimeCostPT::GetPlanType, &TTimeCostPT::SetPlanType))
KV_IMPLEMENT_CLASS(TLevelTimeSum, TTimeCostPT, KV_FACTORY(TLevelTimeSum))
KV_IMPLEMENT_CLASS(TLevelTotalSum, TLevelTimeSum, KV_FACTORY(TLevelTotalSum))
KV_IMPLEMENT_CLASS(TLevelSum, TLevelTotalSum, KV_FACTORY(TLevelSum),
                   kv::Published("PlanOrder", &TLevelSum::GetPlanOrder, &TLevelSum::SetPlanOrder)
                       .StoredIn(TFieldType::ftInteger).LoadedDirectly().ColumnAt(6))
KV_IMPLEMENT_CLASS(TDepartmentSum, TTimeCostPT, KV_FACTORY(TDepartmentSum))
KV_IMPLEMENT_CLASS(TDepartmentTotalSum, TTimeCostPT, KV_FACTORY(TDepartmentTotalSum))
KV_IMPLEMENT_CLASS(TBasisModelSum, TTimeCost, KV_FACTORY(TBasisModelSum))
KV_IMPLEMENT_CLASS(TWorkPlanSum, TBasisModelSum, KV_FACTORY(TWorkPlanSum))
KV_IMPLEMENT_CLASS(TWorkPlanTotalSum, TTimeCost, KV_FACTORY(TWorkPlanTotalSum))
KV_IMPLEMENT_CLASS(TTimeCostList, TBaseList, KV_FACTORY(TTimeCostList))
KV_IMPLEMENT_CLASS(TTimeCostPTList, TTimeCostList, KV_FACTORY(TTimeCostPTList))
KV_IMPLEMENT_CLASS(TLevelTotalSumList, TTimeCostPTList, KV_FACTORY(TLevelTotalSumList))
KV_IMPLEMENT_CLASS(TLevelSumList, TLevelTotalSumList, KV_FACTORY(TLevelSumList))
KV_IMPLEMENT_CLASS(TDepartmentSumList, TTimeCostPTList, KV_FACTORY(TDepartmentSumList))
KV_IMPLEMENT_CLASS(TDepartmentTotalSumList, TTimeCostPTList, KV_FACTORY(TDepartmentTotalSumList))
KV_IMPLEMENT_CLASS(TBasisModelSumList, TTimeCostList, KV_FACTORY(TBasisModelSumList))
KV_IMPLEMENT_CLASS(TWorkPlanSumList, TTimeCostList, KV_FACTORY(TWorkPlanSumList))
KV_IMPLEMENT_CLASS(TWorkPlanTotalSumList, TTimeCostList, KV_FACTORY(TWorkPlanTotalSumList))

// --- Packed keys ---------------------------------------------------------------------------------

namespace {

constexpr int MaxPeriod = 30, MaxWork = 11, MaxObject = 7, MaxPlan = 6;

bool inRange(int Value, int Max) { return Value >= 0 && Value <= Max; }

bool isTrimPeriod(TPeriodType P)
{
    const int p = Ord(P);
    return p == 2 || p == 4 || p == 6 || (p >= 10 && p <= 30);
}

bool planMatches(TPlanType Item, TPlanType Wanted)
{
    return Wanted == TPlanType::ptAllPlanTypes || Item == Wanted;
}

} // namespace

std::int32_t EncodeTimeCostType(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType)
{
    return Ord(PeriodType) * 1000 + Ord(WorkType) * 10 + Ord(ObjectType);
}

std::int32_t EncodeTimeCostType(TObjectType ObjectType, TWorkType WorkType, TPeriodType PeriodType, TPlanType PlanType)
{
    const int p = Ord(PeriodType);
    return (p / 10) * 100000 + Ord(PlanType) * 10000 + (p % 10) * 1000 + Ord(WorkType) * 10 + Ord(ObjectType);
}

bool DecodeTimeCostType(std::int32_t Key, TObjectType &ObjectType, TWorkType &WorkType, TPeriodType &PeriodType)
{
    if (Key < 0)
        return false;
    const int p = Key / 1000, e = Key % 1000, w = e / 10, o = e % 10;
    if (!inRange(p, MaxPeriod) || !inRange(w, MaxWork) || !inRange(o, MaxObject))
        return false;
    PeriodType = TPeriodType(p);
    WorkType = TWorkType(w);
    ObjectType = TObjectType(o);
    return true;
}

bool DecodeTimeCostType(std::int32_t Key, TObjectType &ObjectType, TWorkType &WorkType, TPeriodType &PeriodType,
                        TPlanType &PlanType)
{
    if (Key < 0)
        return false;
    const int h = Key / 100000, r = Key % 100000, t = r / 10000, m = r % 10000;
    const int p = m / 1000 + 10 * h, e = m % 1000, w = e / 10, o = e % 10;
    if (!inRange(p, MaxPeriod) || !inRange(t, MaxPlan) || !inRange(w, MaxWork) || !inRange(o, MaxObject))
        return false;
    PeriodType = TPeriodType(p);
    PlanType = TPlanType(t);
    WorkType = TWorkType(w);
    ObjectType = TObjectType(o);
    return true;
}

// --- TTimeCost -----------------------------------------------------------------------------------

TTimeCost::TTimeCost(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID) {}

KV_BULK_POOLED(TTimeCost)

TTimeCost::~TTimeCost() = default;

void TTimeCost::KeyChanged()
{
    if (auto *list = ClassCast<TTimeCostList>(GetOwnerList()))
        list->KeyChanged(this);
}

void TTimeCost::SetObjectType(TObjectType V)
{
    if (m_objectType == V)
        return;
    m_objectType = V;
    KeyChanged();
}

void TTimeCost::SetWorkType(TWorkType V)
{
    if (m_workType == V)
        return;
    m_workType = V;
    KeyChanged();
}

void TTimeCost::SetPeriodType(TPeriodType V)
{
    if (m_periodType == V)
        return;
    m_periodType = V;
    KeyChanged();
}

double TTimeCost::GetTime() const { EnsureInit(); return m_time; }
double TTimeCost::GetCost() const { EnsureInit(); return m_cost; }
double TTimeCost::GetWorkingArea() const { EnsureInit(); return m_workingArea; }
double TTimeCost::GetAvgWorkingArea() const { EnsureInit(); return m_avgWorkingArea; }
namespace {

// Square metres per hour at Time centiminutes for Area; 0 without time.
double productionArea(double Time, double Area)
{
    const double v = Time > 0 ? 6000.0 / Time * Area : 0.0;
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

double TTimeCost::GetProductionArea() const { EnsureInit(); return productionArea(m_time, m_workingArea); }
double TTimeCost::GetAvgProductionArea() const { EnsureInit(); return productionArea(m_time, m_avgWorkingArea); }

void TTimeCost::SetTime(double V)
{
    Init();
    if (V == m_time)
        return;
    m_time = V;
    valueChanged();
}

void TTimeCost::SetCost(double V)
{
    Init();
    if (V == m_cost)
        return;
    m_cost = V;
    valueChanged();
}

void TTimeCost::SetWorkingArea(double V)
{
    Init();
    if (V == m_workingArea)
        return;
    m_workingArea = V;
    valueChanged();
}

void TTimeCost::SetAvgWorkingArea(double V)
{
    Init();
    if (V == m_avgWorkingArea)
        return;
    m_avgWorkingArea = V;
    valueChanged();
}

// One write for the four values, which the four setters would each do: the sums of every ancestor
// move at every recalculation.
template <bool Subtract> [[gnu::always_inline]] inline void TTimeCost::moveBy(const TTimeCost &Other)
{
    const double by[4] = {Other.m_time, Other.m_cost, Other.m_workingArea, Other.m_avgWorkingArea};
    moveBy<Subtract>(by);
}

template <bool Subtract> [[gnu::always_inline]] inline void TTimeCost::moveBy(const double (&By)[4])
{
    // Two values at a time and without branches until it is known whether anything moved; a value
    // that compares equal stays as it was (0 stays 0, not -0).
    using TPair = double __attribute__((vector_size(16)));
    const TPair timeCost{m_time, m_cost}, areas{m_workingArea, m_avgWorkingArea};
    const TPair byTimeCost{By[0], By[1]}, byAreas{By[2], By[3]};
    const TPair movedTimeCost = Subtract ? timeCost - byTimeCost : timeCost + byTimeCost;
    const TPair movedAreas = Subtract ? areas - byAreas : areas + byAreas;
    const auto timeCostMoved = movedTimeCost != timeCost, areasMoved = movedAreas != areas;
    using TMask = std::remove_const_t<decltype(timeCostMoved)>;
    const TMask any = timeCostMoved | areasMoved;
    if (!(any[0] | any[1]))
        return;
    const auto pick = [](TPair Moved, TPair Own, TMask Mask) {
        return TPair((TMask(Moved) & Mask) | (TMask(Own) & ~Mask));
    };
    const TPair newTimeCost = pick(movedTimeCost, timeCost, timeCostMoved);
    const TPair newAreas = pick(movedAreas, areas, areasMoved);
    m_time = newTimeCost[0];
    m_cost = newTimeCost[1];
    m_workingArea = newAreas[0];
    m_avgWorkingArea = newAreas[1];
    valueChanged();
}

void TTimeCost::AddValue(const TTimeCost *Other)
{
    if (!Other)
        return;
    EnsureInit();
    Other->EnsureInit();
    moveBy<false>(*Other);
}

void TTimeCost::SubtractValue(const TTimeCost *Other)
{
    if (!Other)
        return;
    EnsureInit();
    Other->EnsureInit();
    moveBy<true>(*Other);
}

bool TTimeCost::IsNormalTime() const
{
    const int p = Ord(m_periodType);
    return p == 1 || p == 3 || p == 5 || p == 7 || p == 8 || p == 9;
}

bool TTimeCost::IsTrimTime() const { return isTrimPeriod(m_periodType); }

bool TTimeCost::AnyData() const { return GetOID() > 0 && GetTime() > 0; }

bool TTimeCost::AnyOldData() const { return GetOID() > 0 && m_oldTime > 0; }

bool TTimeCost::CompareFloat(double A, double B)
{
    if (A == B)
        return true;
    // Two values more than 1e-7 apart never print alike with seven decimals; the text is made only
    // for values closer than that (and for infinities and NaN), which is rare in a recalculation.
    if (std::fabs(A - B) > 2e-7)
        return false;
    char a[64], b[64];
    std::snprintf(a, sizeof a, "%.7f", A);
    std::snprintf(b, sizeof b, "%.7f", B);
    // "-0.0000000" and "0.0000000" are the same number.
    const char *pa = std::strcmp(a, "-0.0000000") == 0 ? a + 1 : a;
    const char *pb = std::strcmp(b, "-0.0000000") == 0 ? b + 1 : b;
    return std::strcmp(pa, pb) == 0;
}

namespace {

// Equal values compare alike without the call (most values of a recalculated sum are), and values
// too far apart to print alike differ without it (most of the others). Inline: every sum of every
// recalculated ancestor asks at its bracket's end.
[[gnu::always_inline]] inline bool printsOtherwise(double A, double B)
{
    return A != B && (std::fabs(A - B) > 2e-7 || !TTimeCost::CompareFloat(A, B));
}

} // namespace

bool TTimeCost::ValuesChanged() const { return valuesMoved(); }

[[gnu::always_inline]] inline bool TTimeCost::valuesMoved() const
{
    return printsOtherwise(m_time, m_oldTime) || printsOtherwise(m_cost, m_oldCost) ||
           printsOtherwise(m_workingArea, m_oldWorkingArea) || printsOtherwise(m_avgWorkingArea, m_oldAvgWorkingArea);
}

void TTimeCost::RestoreOldValues()
{
    m_time = m_oldTime;
    m_cost = m_oldCost;
    m_workingArea = m_oldWorkingArea;
    m_avgWorkingArea = m_oldAvgWorkingArea;
}

void TTimeCost::ClearSums()
{
    Init();
    m_time = m_cost = m_workingArea = m_avgWorkingArea = 0;
    if (GetLoaded())
        Update();
}

// The writes at the end of one list's calculation bracket, in the order they were asked for, handed
// to the store together (up to 16 in one call): a recalculation writes most sums of every ancestor,
// and one call per level instead of one per sum spares the store a round per row.
class TSumWrites {
public:
    TSumWrites() = default;
    TSumWrites(const TSumWrites &) = delete;
    TSumWrites &operator=(const TSumWrites &) = delete;

    void add(TTimeCost &Sum)
    {
        if (m_count == m_sums.size())
            flush();
        m_sums[m_count++] = &Sum;
    }
    // Writes what was gathered; raises as the writes do (nothing is gathered then).
    void flush()
    {
        if (m_count == 0)
            return;
        const std::span<TBaseObject *const> due(m_sums.data(), std::exchange(m_count, 0));
        TBaseObject::UpdateAll(due);
    }

private:
    std::array<TBaseObject *, 16> m_sums; // only the first m_count are read
    std::size_t m_count = 0;
};

void TTimeCost::EndCalc()
{
    TSumWrites writes;
    TTimeCost::closeCalc(writes);
    writes.flush();
}

void TTimeCost::closeCalc(TSumWrites &Writes) { closePlain(Writes); }

[[gnu::always_inline]] inline void TTimeCost::closePlain(TSumWrites &Writes)
{
    if (GetUpdateCount() > 1) {
        EndUpdate();
        return;
    }
    const bool pending = CloseUpdate();
    if (pending) {
        if (valuesMoved()) {
            m_calcWriting = true; // until the next bracket: the write may be flushed later
            // The key without the virtual call, which no class overrides.
            if (TBaseObject::GetOID() > 0) {
                Writes.add(*this);
                return;
            }
            Writes.flush();
            Update(); // a new sum is inserted at once: it gets its key here
        } else if (!AnyData()) {
            Writes.flush();
            Delete();
        }
    } else if (AnyOldData()) {
        RestoreOldValues();
    } else if (m_oldTime != -1) {
        Writes.flush();
        Delete();
    }
}

bool TTimeCost::EndCalcDeletes() const
{
    if (GetUpdateCount() > 1)
        return false;
    if (GetUpdatePending())
        return !ValuesChanged() && !AnyData();
    return !AnyOldData() && m_oldTime != -1;
}

void TTimeCost::AssignTo(TBaseObject *Source)
{
    if (const auto *src = dynamic_cast<const TTimeCost *>(Source)) {
        m_time = src->m_time;
        m_cost = src->m_cost;
        m_workingArea = src->m_workingArea;
        m_avgWorkingArea = src->m_avgWorkingArea;
        // The keys last: a listed sum moves to its new place once.
        m_objectType = src->m_objectType;
        m_workType = src->m_workType;
        m_periodType = src->m_periodType;
        KeyChanged();
    }
    TBaseObject::AssignTo(Source);
}

// --- TTimeCostPT ---------------------------------------------------------------------------------

void TTimeCostPT::SetPlanType(TPlanType V)
{
    if (planTypeField() == V)
        return;
    storePlanType(V);
    KeyChanged();
}

void TTimeCostPT::AssignTo(TBaseObject *Source)
{
    if (const auto *src = dynamic_cast<const TTimeCostPT *>(Source))
        storePlanType(src->planTypeField());
    TTimeCost::AssignTo(Source);
}

// --- TLevelTotalSum ------------------------------------------------------------------------------

TCustomer *TLevelTotalSum::GetCustomer() const
{
    TBaseObject *owner = OwnerRef();
    if (!owner && GetOwnerList())
        owner = GetOwnerList()->OwnerRef();
    if (auto *level = dynamic_cast<TLevel *>(owner))
        return level->GetCustomerLevel();
    if (auto *plan = dynamic_cast<TWorkPlan *>(owner))
        return dynamic_cast<TCustomer *>(plan->OwnerRef());
    return nullptr;
}

double TLevelTotalSum::productionAreaOf(double Area) const
{
    double time = timeField();
    if (GetWorkType() == TWorkType::wtAllTypes) {
        const TCustomer *customer = GetCustomer();
        auto *list = dynamic_cast<TTimeCostPTList *>(GetOwnerList());
        if (!customer || !list)
            return 0;
        time = 0;
        for (int w = 1; w <= MaxWork; ++w)
            if (customer->InclProductionTime(TWorkType(w)))
                time += list->GetTime(GetObjectType(), TWorkType(w), GetPeriodType(), GetPlanType());
    }
    return productionArea(time, Area);
}

double TLevelTotalSum::GetProductionArea() const
{
    EnsureInit();
    return productionAreaOf(workingAreaField());
}

double TLevelTotalSum::GetAvgProductionArea() const
{
    EnsureInit();
    return productionAreaOf(avgWorkingAreaField());
}

// --- TLevelSum -----------------------------------------------------------------------------------

TLevelSum::~TLevelSum() = default;

TLevel *TLevelSum::GetLevel() const
{
    EnsureInit();
    return dynamic_cast<TLevel *>(OwnerRef());
}

TWorkPlan *TLevelSum::GetWorkPlan() const
{
    EnsureInit();
    return m_workPlan;
}

bool TLevelSum::IsAssigned() const
{
    const TWorkPlan *plan = GetWorkPlan();
    return plan && plan->GetOID() >= 0;
}

int TLevelSum::GetPlanOrder() const
{
    EnsureInit();
    return m_planOrder;
}

void TLevelSum::SetPlanOrder(int V)
{
    Init();
    if (m_planOrder == V)
        return;
    m_planOrder = V;
    Update();
}

void TLevelSum::SetOtherPlanOrder(int Order, TWorkPlan *WorkPlan)
{
    auto *list = dynamic_cast<TLevelSumList *>(GetOwnerList());
    if (Order <= 0 || !WorkPlan || !list)
        return;
    // The first sum of the plan other than this one: the order must not stay with the sum that
    // leaves the plan.
    for (int i = 0, n = list->GetCount(); i < n; ++i)
        if (TLevelSum *s = list->GetItems(i); s != this && s->GetWorkPlan() == WorkPlan) {
            s->SetPlanOrder(Order);
            return;
        }
}

void TLevelSum::linkWorkPlan(TWorkPlan *Value)
{
    if (m_workPlan)
        RemoveFreeNotification(m_workPlan);
    m_workPlan = Value;
    if (m_workPlan)
        FreeNotification(m_workPlan);
}

void TLevelSum::InitWorkPlan(TWorkPlan *Value)
{
    if (m_workPlan != Value)
        linkWorkPlan(Value);
}

void TLevelSum::tellLevel()
{
    auto *level = dynamic_cast<TLevel *>(OwnerRef());
    if (!level && GetOwnerList())
        level = dynamic_cast<TLevel *>(GetOwnerList()->OwnerRef());
    if (level)
        level->GetWorkPlanList()->Change();
}

void TLevelSum::SetWorkPlan(TWorkPlan *Value)
{
    Init();
    TWorkPlan *current = m_workPlan;
    if (Value == current)
        return;
    if (current && current->GetOID() > 0 && !GetInitializing()) {
        SetOtherPlanOrder(m_planOrder, current);
        SetPlanOrder(0);
    }
    if (current && current->GetWorkList()->ItemExists(this))
        current->GetWorkList()->Remove(this);
    if (!Value && (!current || current->GetOID() <= 0))
        return;
    linkWorkPlan(Value);
    // A work list not read yet gets the sum from its rows when it is read.
    if (Value && !GetInitializing() && Value->GetWorkList()->GetLoaded() && !Value->GetWorkList()->ItemExists(this))
        Value->GetWorkList()->Add(this, false);
    tellLevel();
    Update();
}

TWeekPlanningList *TLevelSum::GetWeekPlanningList() const
{
    if (!m_weekPlannings) {
        m_weekPlannings = MakeOwned<TWeekPlanningList>(const_cast<TLevelSum *>(this));
        // The mark holds for the list it was given for: a list made again later is read again.
        if (m_planningsLoaded)
            m_weekPlannings->SetLoaded(true);
        m_planningsLoaded = false;
    }
    return m_weekPlannings.get();
}

double TLevelSum::CalcBasisTrim(TBasisTrimType Type) const
{
    const int p = Ord(GetPeriodType());
    const double time = GetTime();
    if (p == 0 || p == 7 || p == 8 || p == 9)
        return time;
    const bool trim = isTrimPeriod(GetPeriodType());
    switch (Type) {
    case TBasisTrimType::btBasis: return trim ? 0 : time;
    case TBasisTrimType::btTrim: return trim ? time : 0;
    case TBasisTrimType::btBasisAndTrim: return time;
    default: return 0;
    }
}

bool TLevelSum::AnyData() const { return TLevelTotalSum::AnyData() || IsAssigned(); }

bool TLevelSum::AnyOldData() const { return AnyData() || GetOldTime() > 0; }

void TLevelSum::BeginCalc(bool Clear)
{
    if (!GetUpdating())
        m_clearedInCalc = false;
    GetWeekPlanningList()->BeginCalc();
    TLevelTotalSum::BeginCalc(Clear);
}

void TLevelSum::ClearSums()
{
    const bool hasState = !GetState().Empty() || GetUpdating();
    TLevelTotalSum::ClearSums();
    if (GetUpdating())
        m_clearedInCalc = true;
    if (hasState)
        GetWeekPlanningList()->ClearSums();
}

void TLevelSum::EndCalc()
{
    TWeekPlanningList *plannings = GetWeekPlanningList();
    if (GetOID() == 0 && !EndCalcDeletes()) {
        // A new sum is inserted first, so that its new plannings are written under its key.
        TLevelTotalSum::EndCalc();
        plannings->EndCalc();
        return;
    }
    plannings->EndCalc();
    TLevelTotalSum::EndCalc();
}

void TLevelSum::closeCalc(TSumWrites &Writes)
{
    Writes.flush();
    EndCalc();
}

void TLevelSum::AddChild(TBaseObject *Child)
{
    if (dynamic_cast<TWeekPlanning *>(Child))
        GetWeekPlanningList()->Add(Child, true);
    else
        TLevelTotalSum::AddChild(Child);
}

TWorkPlan *TLevelSum::GetNewWorkPlan(const QString &UserID) const
{
    TCustomer *customer = GetCustomer();
    return customer ? dynamic_cast<TWorkPlan *>(customer->GetWorkPlanList()->GetItemByID(UserID)) : nullptr;
}

void TLevelSum::AssignTo(TBaseObject *Source)
{
    // The copy takes the plan of the same user ID among its own customer's plans (none when that
    // customer has no such plan); the plan order and the week plannings stay.
    if (auto *src = dynamic_cast<TLevelSum *>(Source)) {
        TWorkPlan *sourcePlan = src->GetWorkPlan();
        TWorkPlan *plan = sourcePlan ? GetNewWorkPlan(sourcePlan->GetUserID()) : nullptr;
        if (m_workPlan != plan) {
            if (m_workPlan && m_workPlan->GetWorkList()->ItemExists(this))
                m_workPlan->GetWorkList()->Remove(this);
            linkWorkPlan(plan);
            // A work list not read yet gets the sum from its rows when it is read.
            if (plan && plan->GetWorkList()->GetLoaded() && !plan->GetWorkList()->ItemExists(this))
                plan->GetWorkList()->Add(this, false);
        }
    }
    TLevelTotalSum::AssignTo(Source);
}

void TLevelSum::ModifyChildren(TCustomModifyer &Modifyer)
{
    TLevelTotalSum::ModifyChildren(Modifyer);
    if (Modifyer.GetWithDetails() && m_weekPlannings)
        m_weekPlannings->Modify(Modifyer);
}

void TLevelSum::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Operation == TOperation::opRemove && Partner == m_workPlan) {
        m_workPlan = nullptr;
        tellLevel();
    }
    TLevelTotalSum::Notification(Partner, Operation);
}

void TLevelSum::DropReference(TBaseObject *Partner)
{
    if (Partner == m_workPlan)
        m_workPlan = nullptr;
    TLevelTotalSum::DropReference(Partner);
}

void TLevelSum::ClearAssociations()
{
    TLevelTotalSum::ClearAssociations();
    if (m_workPlan && m_workPlan->GetWorkList()->ItemExists(this))
        m_workPlan->GetWorkList()->Remove(this);
    if (m_workPlan)
        linkWorkPlan(nullptr);
}

// --- TWorkPlanSum --------------------------------------------------------------------------------

TWorkPlan *TWorkPlanSum::GetWorkPlan() const
{
    TBaseObject *owner = OwnerRef();
    if (!owner && GetOwnerList())
        owner = GetOwnerList()->OwnerRef();
    return dynamic_cast<TWorkPlan *>(owner);
}

namespace {

TCustomer *customerOf(const TWorkPlan *Plan) { return Plan ? dynamic_cast<TCustomer *>(Plan->OwnerRef()) : nullptr; }

} // namespace

TLevelTotalSum *TWorkPlanSum::GetCustomerTotalSum() const
{
    TWorkPlan *plan = GetWorkPlan();
    TCustomer *customer = customerOf(plan);
    if (!customer)
        return nullptr;
    return static_cast<TLevelTotalSum *>(
        customer->GetSumTotalList()->GetSum(GetObjectType(), GetWorkType(), GetPeriodType(), plan->GetPlanType()));
}

TLevelTotalSum *TWorkPlanSum::AddCustomerTotalSum()
{
    TWorkPlan *plan = GetWorkPlan();
    TCustomer *customer = customerOf(plan);
    if (!customer)
        return nullptr;
    return static_cast<TLevelTotalSum *>(customer->GetSumTotalList()->GetOrAddSum(
        GetObjectType(), GetWorkType(), GetPeriodType(), plan->GetPlanType()));
}

TDepartment *TWorkPlanSum::GetDepartment(TDepartmentType Type) const
{
    if (Type != TDepartmentType::dtDepA && Type != TDepartmentType::dtDepB && Type != TDepartmentType::dtDepC)
        return nullptr;
    TWorkPlan *plan = GetWorkPlan();
    TDepartment *dep = plan ? plan->Department(Type) : nullptr;
    return dep && dep->GetOID() > 0 ? dep : nullptr;
}

void TWorkPlanSum::passOn(double Time, double Cost)
{
    const TWorkPlan *plan = GetWorkPlan();
    const TPlanType planType = plan ? plan->GetPlanType() : TPlanType::ptNoPlanType;
    for (int d = 1; d <= 10; ++d)
        if (TDepartment *dep = GetDepartment(TDepartmentType(d)))
            dep->UpdateSum(Time, Cost, GetObjectType(), GetWorkType(), GetPeriodType(), planType);
}

void TWorkPlanSum::UpdateTime(double Value)
{
    const double d = Value - GetTime();
    if (d != 0) {
        TLevelTotalSum *total = GetCustomerTotalSum();
        if (!total)
            total = AddCustomerTotalSum();
        if (total)
            total->SetTime(total->GetTime() + d);
        passOn(d, 0);
    }
    SetTime(Value);
}

void TWorkPlanSum::UpdateCost(double Value)
{
    const double d = Value - GetCost();
    if (d != 0) {
        TLevelTotalSum *total = GetCustomerTotalSum();
        if (!total)
            total = AddCustomerTotalSum();
        if (total)
            total->SetCost(total->GetCost() + d);
        passOn(0, d);
    }
    SetCost(Value);
}

void TWorkPlanSum::UpdateCustomerSums()
{
    UpdateTime(0);
    UpdateCost(0);
    SetWorkingArea(0);
    SetAvgWorkingArea(0);
    Update();
}

void TWorkPlanSum::DoDelete(TDeleteModifyer &Modifyer)
{
    const TCustomer *customer = customerOf(GetWorkPlan());
    if (customer && !customer->GetDestroying() && !customer->GetDeleting()) {
        const double time = GetTime(), cost = GetCost();
        if (TLevelTotalSum *total = GetCustomerTotalSum()) {
            total->SetTime(total->GetTime() - time);
            total->SetCost(total->GetCost() - cost);
        }
        // The departments carry the sum as well, so they lose it too.
        if (time != 0 || cost != 0)
            passOn(-time, -cost);
    }
    TBasisModelSum::DoDelete(Modifyer);
}

// --- TTimeCostList -------------------------------------------------------------------------------

std::uint32_t TTimeCostList::keyOf(const TTimeCost &Sum) const
{
    return packKey(Sum.GetObjectType(), Sum.GetWorkType(), Sum.GetPeriodType());
}

std::uint32_t TTimeCostPTList::keyOf(const TTimeCost &Sum) const
{
    return packKey(Sum.GetObjectType(), Sum.GetWorkType(), Sum.GetPeriodType(), planOf(Sum));
}

int TTimeCostList::compareKeys(const TTimeCost &A, const TTimeCost &B) const
{
    const std::uint32_t a = keyOf(A), b = keyOf(B);
    return a < b ? -1 : (a > b ? 1 : 0);
}

int TTimeCostList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    const auto *a = ClassCast<const TTimeCost>(Item1);
    const auto *b = ClassCast<const TTimeCost>(Item2);
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    return compareKeys(*a, *b);
}

void TTimeCostList::syncKeys()
{
    if (keysInStep())
        return;
    // The items of a sum list are sums (its mapper makes them), as the halving search takes them.
    m_keys.resize(m_items.size());
    bool own = true;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const auto *sum = static_cast<const TTimeCost *>(m_items[i]);
        m_keys[i] = keyOf(*sum);
        own = own && sum->GetOwnerList() == this;
    }
    // A key change of an item listed elsewhere as well reaches only the item's own list: with
    // such items the keys hold for this one use.
    m_keysValid = own;
}

int TTimeCostList::placeSorted(int Index)
{
    auto &items = m_items;
    const auto *sum = ClassCast<const TTimeCost>(items[std::size_t(Index)]);
    if (!sum)
        return Index;
    syncKeys();
    auto &keys = m_keys;
    const std::size_t i = std::size_t(Index);
    const std::uint32_t key = keys[i] = keyOf(*sum);
    const auto moveItems = [&items, &keys](std::size_t First, std::size_t Middle, std::size_t Last) {
        std::rotate(items.begin() + std::ptrdiff_t(First), items.begin() + std::ptrdiff_t(Middle),
                    items.begin() + std::ptrdiff_t(Last));
        std::rotate(keys.begin() + std::ptrdiff_t(First), keys.begin() + std::ptrdiff_t(Middle),
                    keys.begin() + std::ptrdiff_t(Last));
    };
    // The item goes behind every other key not above its own: it moves left past the keys above
    // it, right past the keys not above it, and mostly stays where it is.
    if (i > 0 && keys[i - 1] > key) {
        const auto to = std::size_t(std::upper_bound(keys.begin(), keys.begin() + std::ptrdiff_t(i), key) - keys.begin());
        moveItems(to, i, i + 1);
        return m_placed = int(to);
    }
    if (i + 1 < keys.size() && key >= keys[i + 1]) {
        const auto to = std::size_t(std::upper_bound(keys.begin() + std::ptrdiff_t(i + 1), keys.end(), key) - keys.begin());
        moveItems(i, i + 1, to);
        return m_placed = int(to) - 1;
    }
    return m_placed = Index;
}

int TTimeCostList::indexOf(const TBaseObject *Item) const
{
    const auto &items = m_items;
    if (m_placed >= 0 && std::size_t(m_placed) < items.size() && items[std::size_t(m_placed)] == Item)
        return m_placed;
    const auto it = std::find(items.begin(), items.end(), Item);
    return it == items.end() ? -1 : int(it - items.begin());
}

int TTimeCostList::addNew(TBaseObject *Item, bool APrepare, bool Fresh)
{
    // Rows still to read come first: they would not be in order, and not the new item's row.
    Init();
    placePending();
    const bool sorted = !GetNeedSort() && !GetInitializing();
    if (sorted)
        syncKeys();
    if (APrepare && GetPersistent() && Item->GetOID() == 0) {
        // A new sum is written once it has values (or at the end of its calculation bracket),
        // not when it joins its list: one that never gets any leaves no row.
        Item->BeginInit();
        Item->SetOwnerList(this);
        Item->SetOwner(OwnerRef());
        Item->EndInit();
        APrepare = false;
    }
    int pos = TBaseList::Add(Item, APrepare);
    if (!sorted) {
        m_keysValid = false;
        return pos;
    }
    // A list that was in order stays so: the new item goes to its key's place.
    if (std::size_t(pos) >= m_items.size() || m_items[std::size_t(pos)] != Item)
        pos = indexOf(Item); // a change handler reordered the list meanwhile
    if (m_keysValid && m_items.size() == m_keys.size() + 1 && std::size_t(pos) + 1 == m_items.size())
        m_keys.push_back(keyOf(*static_cast<const TTimeCost *>(Item)));
    else
        m_keysValid = false;
    if (Fresh && m_keysValid) {
        // Its keys come next, one setter after another: it waits at the end, the sort due, and
        // moves once, when the list is next used.
        m_pending = Item;
        return pos;
    }
    pos = placeSorted(pos);
    SetNeedSort(false);
    return pos;
}

int TTimeCostList::Add(TBaseObject *Item, bool APrepare)
{
    // A new object of the list's mapper is in no list yet: no need to look for it.
    const bool fresh = std::exchange(m_addingNew, false);
    if (!fresh)
        if (const int at = indexOf(Item); at >= 0)
            return at;
    return addNew(Item, APrepare, fresh);
}

void TTimeCostList::placePending()
{
    const TBaseObject *item = std::exchange(m_pending, nullptr);
    if (!item)
        return;
    // A sort or a change since has taken the order over.
    if (!GetNeedSort() || !keysInStep() || m_items.back() != item) {
        m_keysValid = false;
        return;
    }
    placeSorted(int(m_items.size()) - 1);
    SetNeedSort(false);
}

int TTimeCostList::GetCount()
{
    placePending();
    return TBaseList::GetCount();
}

TBaseObject *TTimeCostList::Add()
{
    Init(); // a stored list reads its rows first, each added the usual way
    m_addingNew = true;
    const auto done = OnScopeExit([this] { m_addingNew = false; });
    return TBaseList::Add();
}

void TTimeCostList::KeyChanged(TTimeCost *Item)
{
    if (Item == m_pending && GetNeedSort() && m_items.back() == Item)
        return; // placed once its keys are set
    placePending();
    if (GetNeedSort() || GetInitializing()) {
        m_keysValid = false;
        return;
    }
    if (const int at = indexOf(Item); at >= 0)
        placeSorted(at);
}

void TTimeCostList::PrefetchItems() const
{
    __builtin_prefetch(m_keys.data());
    for (const TBaseObject *o : m_items) {
        const auto *sum = static_cast<const TTimeCost *>(o);
        __builtin_prefetch(sum);
        __builtin_prefetch(&sum->m_time);
    }
}

void TTimeCostList::sortUnloaded()
{
    // The base sorts loaded lists only. A list that is not loaded after Init has nothing to read
    // now (its owner is new): it holds all it has, and unsorted every lookup would walk it.
    syncKeys();
    if (!std::is_sorted(m_keys.begin(), m_keys.end())) {
        std::vector<std::pair<std::uint32_t, TBaseObject *>> byKey(m_items.size());
        for (std::size_t i = 0; i < m_items.size(); ++i)
            byKey[i] = {m_keys[i], m_items[i]};
        std::stable_sort(byKey.begin(), byKey.end(), [](const auto &A, const auto &B) { return A.first < B.first; });
        for (std::size_t i = 0; i < byKey.size(); ++i)
            std::tie(m_keys[i], m_items[i]) = byKey[i];
    }
    SetNeedSort(false);
}

TTimeCost *TTimeCostList::search(std::uint32_t Key, std::uint32_t Mask)
{
    // A stored list not read yet reads its rows first: unread is not empty.
    Init();
    if (RawItems().empty())
        return nullptr;
    placePending();
    if (GetNeedSort()) {
        m_keysValid = false; // the sort below may move items
        SortList();
        if (GetNeedSort() && !GetInitializing() && !GetDestroying())
            sortUnloaded();
    }
    if (GetNeedSort()) {
        // Not sortable now (loading): look through the list.
        for (TBaseObject *o : RawItems())
            if (auto *s = ClassCast<TTimeCost>(o); s && (keyOf(*s) & Mask) == Key)
                return s;
        return nullptr;
    }
    for (int pass = 0; pass < 2; ++pass) {
        if (!keysInStep())
            syncKeys();
        const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), Key);
        if (at == m_keys.end() || (*at & Mask) != Key)
            return nullptr;
        auto *s = static_cast<TTimeCost *>(m_items[std::size_t(at - m_keys.begin())]);
        if ((keyOf(*s) & Mask) == Key) {
            if (s->GetState().Empty())
                s->Init(); // only a sum in no state yet can need loading
            return s;
        }
        m_keysValid = false; // the items changed where the keys could not follow: read them again
    }
    return nullptr;
}

TTimeCost *TTimeCostList::findByKey(const TTimeCost &Probe)
{
    return search(keyOf(Probe), ~std::uint32_t(0));
}

TTimeCost *TTimeCostList::GetSum(TObjectType ot, TWorkType wt, TPeriodType pt)
{
    // The plan type, where the list has one, is the lowest byte: the first sum of these three.
    return search(packKey(ot, wt, pt), ~std::uint32_t(0xFF));
}

TBaseObject *TTimeCostList::GetItemByItem(const TBaseObject *Item)
{
    const auto *sum = ClassCast<const TTimeCost>(Item);
    return sum ? findByKey(*sum) : nullptr;
}

double TTimeCostList::GetTime(TObjectType ot, TWorkType wt, TPeriodType pt)
{
    const TTimeCost *s = GetSum(ot, wt, pt);
    return s ? s->GetTime() : 0;
}

double TTimeCostList::GetCost(TObjectType ot, TWorkType wt, TPeriodType pt)
{
    const TTimeCost *s = GetSum(ot, wt, pt);
    return s ? s->GetCost() : 0;
}

bool TTimeCostList::AnyTime()
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetTime() > 0)
            return true;
    return false;
}

double TTimeCostList::GetTotalTime()
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        total += GetItems(i)->GetTime();
    return total;
}

double TTimeCostList::GetTotalCost()
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        total += GetItems(i)->GetCost();
    return total;
}

void TTimeCostList::AddSums(TTimeCostList &Other)
{
    for (int i = 0, n = Other.GetCount(); i < n; ++i)
        if (TTimeCost *item = Other.GetItems(i); auto *mine = static_cast<TTimeCost *>(GetItemByItem(item)))
            mine->AddValue(item);
}

void TTimeCostList::SubtractSums(TTimeCostList &Other)
{
    for (int i = 0, n = Other.GetCount(); i < n; ++i)
        if (TTimeCost *item = Other.GetItems(i); auto *mine = static_cast<TTimeCost *>(GetItemByItem(item)))
            mine->SubtractValue(item);
}

void TTimeCostList::ClearSums()
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        GetItems(i)->ClearSums();
}

namespace {

// The items of a counted list, read in place: GetItems sorts and loads at every call, which a list
// just counted (so sorted) needs only while it changes, and a sum only while it is in no state.
// Through GetItems when the caller changes the list (InPlace false) or its size moved.
class TItemsInPlace {
public:
    // After List's GetCount.
    TItemsInPlace(TTimeCostList &List, bool InPlace)
        : m_list(List), m_items(List.RawItems()), m_size(m_items.size()), m_inPlace(InPlace && !List.GetNeedSort())
    {
    }
    TTimeCost *item(int Index)
    {
        if (!m_inPlace || m_items.size() != m_size || m_list.GetNeedSort())
            return m_list.GetItems(Index);
        auto *s = static_cast<TTimeCost *>(m_items.at(std::size_t(Index)));
        if (s->GetState().Empty())
            s->Init();
        return s;
    }

private:
    TTimeCostList &m_list;
    const TBaseList::TItems &m_items;
    std::size_t m_size;
    bool m_inPlace;
};

} // namespace

void TTimeCostList::BeginCalc(bool Clear)
{
    if (m_calcCount > 0) {
        ++m_calcCount;
        return;
    }
    Init();
    const int n = GetCount();
    TItemsInPlace items(*this, true); // a sum's bracket leaves the list as it is
    for (int i = 0; i < n; ++i)
        items.item(i)->BeginCalc(Clear);
    OpenUpdateState();
    m_calcCount = 1;
}

void TTimeCostList::EndCalc()
{
    if (m_calcCount <= 0 || --m_calcCount > 0)
        return;
    placePending();
    TSumWrites writes;
    // From the last item: an item may delete itself. The totals, which end as every plain sum
    // does, without the virtual call, so that the end of each runs inline.
    for (int i = int(RawItems().size()) - 1; i >= 0; --i)
        if (i < int(RawItems().size())) {
            auto *sum = static_cast<TTimeCost *>(RawItems()[std::size_t(i)]);
            if (&typeid(*sum) == &typeid(TLevelTotalSum))
                sum->closePlain(writes);
            else
                sum->closeCalc(writes);
        }
    writes.flush();
    if (CloseUpdateState())
        Update();
}

void TTimeCostList::Modify(TCustomModifyer &Modifyer)
{
    if (dynamic_cast<TCountModifyer *>(&Modifyer))
        return;
    TBaseList::Modify(Modifyer);
}

void TTimeCostList::ModifyChildren(TCustomModifyer &Modifyer)
{
    if (!walksExport() && dynamic_cast<TExportModifyer *>(&Modifyer))
        return;
    TBaseList::ModifyChildren(Modifyer);
}

// --- TTimeCostPTList -----------------------------------------------------------------------------

TTimeCostPT *TTimeCostPTList::GetSum(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
{
    return static_cast<TTimeCostPT *>(search(packKey(ot, wt, pt, plan), ~std::uint32_t(0)));
}

TTimeCostPT *TTimeCostPTList::GetOrAddSum(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
{
    if (TTimeCostPT *found = GetSum(ot, wt, pt, plan))
        return found;
    auto *sum = static_cast<TTimeCostPT *>(Add());
    sum->SetObjectType(ot);
    sum->SetWorkType(wt);
    sum->SetPeriodType(pt);
    sum->SetPlanType(plan);
    placePending();
    return sum;
}

double TTimeCostPTList::GetTime(TObjectType ot, TWorkType wt, TPeriodType pt)
{
    return GetTime(ot, wt, pt, GetActivePlanType());
}

double TTimeCostPTList::GetTime(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
{
    const TTimeCost *s = GetSum(ot, wt, pt, plan);
    return s ? s->GetTime() : 0;
}

double TTimeCostPTList::GetCost(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan)
{
    const TTimeCost *s = GetSum(ot, wt, pt, plan);
    return s ? s->GetCost() : 0;
}

double TTimeCostPTList::GetTime(TObjectType ot, TWorkType wt, TPeriodTypes pts, TPlanType plan)
{
    double total = 0;
    for (int p = 0; p <= MaxPeriod; ++p)
        if (pts.Contains(TPeriodType(p)))
            total += GetTime(ot, wt, TPeriodType(p), plan);
    return total;
}

double TTimeCostPTList::GetCost(TObjectType ot, TWorkType wt, TPeriodTypes pts, TPlanType plan)
{
    double total = 0;
    for (int p = 0; p <= MaxPeriod; ++p)
        if (pts.Contains(TPeriodType(p)))
            total += GetCost(ot, wt, TPeriodType(p), plan);
    return total;
}

double TTimeCostPTList::GetArea(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan, TAreaType Area,
                                TEnterAs Unit)
{
    const TTimeCost *s = GetSum(ot, wt, pt, plan);
    if (!s)
        return 0;
    double v = 0;
    switch (Area) {
    case TAreaType::atWorkingArea: v = s->GetWorkingArea(); break;
    case TAreaType::atAvgWorkingArea: v = s->GetAvgWorkingArea(); break;
    case TAreaType::atProductionArea: v = s->GetProductionArea(); break;
    case TAreaType::atAvgProductionArea: v = s->GetAvgProductionArea(); break;
    default: break;
    }
    if (v == 0)
        return 0;
    switch (Unit) {
    case TEnterAs::eaSqIn: return v / 0.00064516;
    case TEnterAs::eaSqFt: return v / 0.09290304;
    case TEnterAs::eaSqYd: return v / 0.83612736;
    default: return v;
    }
}

double TTimeCostPTList::GetAreaPeriodTypes(TObjectType ot, TWorkType wt, TPeriodTypes pts, TPlanType plan,
                                           TAreaType Area, TEnterAs Unit)
{
    double total = 0;
    for (int p = 0; p <= MaxPeriod; ++p)
        if (pts.Contains(TPeriodType(p)))
            total += GetArea(ot, wt, TPeriodType(p), plan, Area, Unit);
    return total;
}

double TTimeCostPTList::GetTotalTimeNormal()
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (!isTrimPeriod(GetItems(i)->GetPeriodType()))
            total += GetItems(i)->GetTime();
    return total;
}

double TTimeCostPTList::GetTotalTimeTrim()
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (isTrimPeriod(GetItems(i)->GetPeriodType()))
            total += GetItems(i)->GetTime();
    return total;
}

namespace {

// The counterparts of a sorted list's items, asked for in key order, found by one forward walk
// over the other sorted list instead of a search per item. Falls back to the search when either
// list cannot be sorted now or the walked list changed in a way the walk did not make.
template <typename Key, typename Search> class TCounterparts {
public:
    TCounterparts(TTimeCostList &Mine, const TTimeCostList &Other, Key KeyOf, Search Find)
        : m_items(Mine.RawItems()), m_key(KeyOf), m_search(Find), m_size(m_items.size()),
          m_walk(!Mine.GetNeedSort() && !Other.GetNeedSort())
    {
    }
    TTimeCost *find(const TTimeCost &Probe)
    {
        if (!m_walk || m_items.size() != m_size) {
            m_walk = false;
            return m_search(Probe);
        }
        // Keys in one number each: one comparison per item passed.
        const std::uint32_t probe = m_key(Probe);
        while (m_at < m_size && m_key(*static_cast<TTimeCost *>(m_items[m_at])) < probe)
            ++m_at;
        if (m_at == m_size)
            return nullptr;
        auto *s = static_cast<TTimeCost *>(m_items[m_at]);
        if (m_key(*s) != probe)
            return nullptr;
        if (s->GetState().Empty())
            s->Init(); // as GetItems does: only a sum in no state yet can need loading
        return s;
    }
    // Made was added for the last probe: in a sorted list it went to the walk's place.
    void added(const TTimeCost *Made)
    {
        ++m_size;
        if (m_at >= m_items.size() || m_items[m_at] != Made)
            m_walk = false;
    }

private:
    const TBaseList::TItems &m_items;
    Key m_key;
    Search m_search;
    std::size_t m_size;
    std::size_t m_at = 0;
    bool m_walk;
};


} // namespace

template <bool Subtract> int TTimeCostList::moveSumsByKeys(TTimeCostList &Other, TPlanType Plan)
{
    if (&Other == this || GetNeedSort() || Other.GetNeedSort())
        return -1;
    if (!keysInStep())
        syncKeys();
    if (!Other.keysInStep())
        Other.syncKeys();
    const TItems &mine = m_items, &theirs = Other.m_items;
    const std::vector<std::uint32_t> &myKeys = m_keys, &theirKeys = Other.m_keys;
    const std::size_t myCount = mine.size(), theirCount = theirs.size();
    // Keys in step with the items of both lists and in order: the counterpart of each sum is found
    // by walking forward, one comparison of numbers per sum passed. What the walk cannot do (read
    // a sum, add a missing counterpart, follow a list that a write outside a calculation bracket
    // changed) stops it, and the long way goes on from there.
    std::size_t at = 0;
    for (std::size_t i = 0; i < theirCount; ++i) {
        const auto *item = static_cast<const TTimeCost *>(theirs[i]);
        if (item->GetState().Empty())
            return int(i);
        if (!(item->m_time > 0 && planMatches(item->m_planType, Plan)))
            continue;
        const std::uint32_t key = theirKeys[i];
        while (at < myCount && myKeys[at] < key)
            ++at;
        if (at == myCount || myKeys[at] != key) {
            if constexpr (Subtract)
                continue;
            return int(i);
        }
        auto *own = static_cast<TTimeCost *>(mine[at]);
        if (own->GetState().Empty())
            return int(i);
        if (Subtract && !(own->m_time > 0))
            continue;
        // Inside a calculation bracket a move only marks the sum; outside it the sum is written,
        // and the write may change either list.
        const bool writes = !own->GetUpdating();
        own->moveBy<Subtract>(*item);
        if (writes && (mine.size() != myCount || theirs.size() != theirCount))
            return int(i + 1);
    }
    return int(theirCount);
}

void TTimeCostPTList::AddSums(TTimeCostPTList &Other, TPlanType Plan)
{
    const int n = Other.GetCount();
    placePending();
    SortList();
    // keyOf's order, without its virtual call: every item of these lists is a TTimeCostPT.
    const auto key = [](const TTimeCost &S) {
        return packKey(S.GetObjectType(), S.GetWorkType(), S.GetPeriodType(), planOf(S));
    };
    const int done = moveSumsByKeys<false>(Other, Plan);
    if (done >= n)
        return;
    TCounterparts mine(*this, Other, key, [this](const TTimeCost &Probe) { return findByKey(Probe); });
    TItemsInPlace others(Other, &Other != this); // the loop changes this list only
    for (int i = std::max(done, 0); i < n; ++i) {
        auto *item = static_cast<TTimeCostPT *>(others.item(i));
        if (item->GetTime() <= 0 || !planMatches(item->GetPlanType(), Plan))
            continue;
        if (TTimeCost *own = mine.find(*item)) {
            own->AddValue(item);
        } else {
            TTimeCostPT *made = GetOrAddSum(item->GetObjectType(), item->GetWorkType(), item->GetPeriodType(),
                                            item->GetPlanType());
            mine.added(made);
            made->Assign(item);
        }
    }
}

void TTimeCostPTList::SubtractSums(TTimeCostPTList &Other, TPlanType Plan)
{
    const int n = Other.GetCount();
    placePending();
    SortList();
    const int done = moveSumsByKeys<true>(Other, Plan);
    if (done < n)
        subtractFrom(Other, Plan, std::max(done, 0), n);
}

void TTimeCostPTList::subtractFrom(TTimeCostPTList &Other, TPlanType Plan, int From, int Count)
{
    // keyOf's order, without its virtual call: every item of these lists is a TTimeCostPT.
    const auto key = [](const TTimeCost &S) {
        return packKey(S.GetObjectType(), S.GetWorkType(), S.GetPeriodType(), planOf(S));
    };
    TCounterparts mine(*this, Other, key, [this](const TTimeCost &Probe) { return findByKey(Probe); });
    TItemsInPlace others(Other, &Other != this); // the loop changes this list only
    for (int i = From; i < Count; ++i) {
        auto *item = static_cast<TTimeCostPT *>(others.item(i));
        if (item->GetTime() <= 0 || !planMatches(item->GetPlanType(), Plan))
            continue;
        if (TTimeCost *own = mine.find(*item); own && own->GetTime() > 0)
            own->SubtractValue(item);
    }
}

void TTimeCostPTList::BeginCalcSubtracting(TTimeCostPTList &Other, TPlanType Plan)
{
    if (CalcCount() > 0 || &Other == this) {
        BeginCalc(false);
        SubtractSums(Other, Plan);
        return;
    }
    // What BeginCalc and SubtractSums do first: both lists read, in order, their new sums placed.
    Init();
    const int n = GetCount();
    const int count = Other.GetCount();
    placePending();
    if (GetNeedSort() || Other.GetNeedSort()) {
        BeginCalc(false);
        SubtractSums(Other, Plan);
        return;
    }
    const int done = openSubtractingByKeys(Other, Plan, n, count);
    if (done < count)
        subtractFrom(Other, Plan, done, count);
}

int TTimeCostList::openSubtractingByKeys(TTimeCostList &Other, TPlanType Plan, int Count, int OtherCount)
{
    if (!keysInStep())
        syncKeys();
    if (!Other.keysInStep())
        Other.syncKeys();
    const TItems &theirs = Other.m_items;
    const std::vector<std::uint32_t> &myKeys = m_keys, &theirKeys = Other.m_keys;
    const auto theirCount = std::size_t(OtherCount);
    // Opening a sum changes its values only when Clear, which it is not here: each item is opened
    // and then lowered by Other's items of its key, which is what the two walks one after the
    // other give. Other's items are passed in key order beside; one still to be read, or a list
    // that an opening changed, ends the walk beside, and the long way takes Other's items on from
    // there once every item is open.
    TItemsInPlace items(*this, true);
    std::size_t at = 0;
    bool beside = true;
    for (int i = 0; i < Count; ++i) {
        // A sum still to be read may change its key when read: the walk beside ends before it.
        beside = beside && !m_items[std::size_t(i)]->GetState().Empty();
        if (!beside) {
            items.item(i)->BeginCalc(false);
            continue;
        }
        auto *own = static_cast<TTimeCost *>(m_items[std::size_t(i)]);
        // The totals' opening inline, without the call that would make the walk keep its place in
        // memory; the kinds that open more than their values (the level sums) through their own.
        if (&typeid(*own) == &typeid(TLevelTotalSum)) {
            own->openCalc(false);
        } else {
            own->BeginCalc(false);
            beside = m_items.size() == std::size_t(Count) && m_items[std::size_t(i)] == own && !GetNeedSort() &&
                     theirs.size() == theirCount;
            if (!beside)
                continue;
        }
        const std::uint32_t key = myKeys[std::size_t(i)];
        for (; at < theirCount && theirKeys[at] <= key; ++at) {
            const auto *item = static_cast<const TTimeCost *>(theirs[at]);
            if (item->GetState().Empty()) {
                beside = false;
                break;
            }
            if (theirKeys[at] == key && item->m_time > 0 && planMatches(item->m_planType, Plan) && own->m_time > 0)
                own->moveBy<true>(*item);
        }
    }
    OpenUpdateState();
    m_calcCount = 1;
    // Other's items behind the last key have no counterpart; one still to be read is left to the
    // long way, which reads it.
    if (beside)
        while (at < theirCount && !theirs[at]->GetState().Empty())
            ++at;
    return int(at);
}

void TTimeCostPTList::ClearSums(TPlanType Plan)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (planMatches(GetItems(i)->GetPlanType(), Plan))
            GetItems(i)->ClearSums();
}

bool TTimeCostPTList::DeleteWithPlanType(TPlanType Plan)
{
    if (!GetPersistent())
        return false;
    try {
        // From the last item: deleting one moves the ones behind it.
        for (int i = GetCount() - 1; i >= 0; --i)
            if (i < GetCount() && GetItems(i)->GetPlanType() == Plan)
                GetItems(i)->Delete();
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

// --- Owner-specific lists ------------------------------------------------------------------------

namespace {

TCustomer *levelCustomer(TBaseObject *Owner)
{
    auto *level = dynamic_cast<TLevel *>(Owner);
    return level ? level->GetCustomerLevel() : nullptr;
}

TPlanType departmentPlanType(TBaseObject *Owner)
{
    auto *dep = dynamic_cast<TDepartment *>(Owner);
    auto *customer = dep ? dynamic_cast<TCustomer *>(dep->GetCustomer()) : nullptr;
    return customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType;
}

} // namespace

TPlanType TLevelTotalSumList::GetActivePlanType()
{
    const TCustomer *customer = levelCustomer(OwnerRef());
    return customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType;
}

double TLevelTotalSumList::GetArea(TObjectType ot, TWorkType wt, TPeriodType pt, TAreaType Area)
{
    return GetArea(ot, wt, pt, GetActivePlanType(), Area, TEnterAs::eaM2);
}

double TLevelTotalSumList::GetAreaByPlanType(TObjectType ot, TWorkType wt, TPeriodType pt, TPlanType plan,
                                             TAreaType Area)
{
    return GetArea(ot, wt, pt, plan, Area, TEnterAs::eaM2);
}

TPlanType TDepartmentSumList::GetActivePlanType() { return departmentPlanType(OwnerRef()); }
TPlanType TDepartmentTotalSumList::GetActivePlanType() { return departmentPlanType(OwnerRef()); }

TLevelSum *TLevelSumList::GetSum(const TWorkPlan *WorkPlan)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetWorkPlan() == WorkPlan)
            return GetItems(i);
    return nullptr;
}

namespace {

bool sameOID(const TWorkPlan *A, const TWorkPlan *B) { return A && B && A->GetOID() == B->GetOID(); }

} // namespace

bool TLevelSumList::WorkPlanUsed(const TWorkPlan *WorkPlan)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (sameOID(GetItems(i)->GetWorkPlan(), WorkPlan))
            return true;
    return false;
}

bool TLevelSumList::AnyFreqsSet(const TWorkPlan *WorkPlan)
{
    for (int i = 0, n = GetCount(); i < n; ++i) {
        TLevelSum *s = GetItems(i);
        if (!sameOID(s->GetWorkPlan(), WorkPlan))
            continue;
        TWeekPlanningList *plannings = s->GetWeekPlanningList();
        for (int j = 0, m = plannings->GetCount(); j < m; ++j)
            if (!plannings->GetItems(j)->GetPlanningCode().Empty())
                return true;
    }
    return false;
}

double TLevelSumList::GetBasisTrimTime(const TBaseObject *WorkPlan, TBasisTrimType Type)
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum *s = GetItems(i); WorkPlan && s->GetWorkPlan() == WorkPlan)
            total += s->CalcBasisTrim(Type);
    return total;
}

int TLevelSumList::GetBasisTrimRepresentation(const TBaseObject *WorkPlan, TBasisTrimType)
{
    int count = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (WorkPlan && GetItems(i)->GetWorkPlan() == WorkPlan)
            ++count;
    return count;
}

double TLevelSumList::GetAssignedTime(const TWorkPlan *WorkPlan, TPeriodTypes PeriodTypes)
{
    double total = 0;
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (TLevelSum *s = GetItems(i); WorkPlan && s->GetWorkPlan() == WorkPlan && PeriodTypes.Contains(s->GetPeriodType()))
            total += s->GetTime();
    return total;
}

bool TLevelSumList::PeriodSumExists(TPeriodType PeriodType)
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetItems(i)->GetPeriodType() == PeriodType)
            return true;
    return false;
}

// --- Import ----------------------------------------------------------------------------------------

void ImportReplacingItems(TBaseList &List, TImportModifyer &Modifyer, bool DeleteFirst)
{
    // The old items leave the list at once but are deleted only when the import went through: a
    // failing import gives them back and deletes what it made, so nothing of the list is lost.
    std::vector<TBaseObject *> old;
    if (DeleteFirst) {
        List.GetCount(); // read the stored items first
        old.assign(List.RawItems().begin(), List.RawItems().end());
        for (TBaseObject *item : old)
            List.Remove(item);
    }
    try {
        // The list's lines are read here; the walk then finds none left for it.
        while (Modifyer.ContinueModify(List)) {
            const int before = Modifyer.GetCurrent();
            if (TBaseObject *item = List.GetImportObject(Modifyer))
                item->Modify(Modifyer);
            if (Modifyer.GetCurrent() == before)
                Modifyer.SetCurrent(before + 1);
        }
    } catch (...) {
        if (DeleteFirst) {
            while (!List.RawItems().empty()) {
                TBaseObject *item = List.RawItems().back();
                List.Remove(item);
                try {
                    item->Delete();
                } catch (...) {
                    LogHandledFailure(QStringLiteral("Error dropping an imported ") + List.ClassName());
                }
            }
            for (TBaseObject *item : old) {
                item->SetOwnerList(&List);
                List.Add(item, false);
            }
        }
        throw;
    }
    for (TBaseObject *item : old)
        item->Delete();
}

void TLevelSumList::Import(TImportModifyer &Modifyer)
{
    auto *level = dynamic_cast<TLevel *>(OwnerRef());
    const TCustomer *customer = level ? level->GetCustomerLevel() : nullptr;
    const bool replace = customer && customer->GetImportInProgress();
    // One transaction: a failure leaves the stored sums, and the list read again from them.
    RunListInTransaction(*this, [&] { ImportReplacingItems(*this, Modifyer, replace); });
}

TBaseObject *TLevelSumList::GetImportObject(TImportModifyer &Modifyer)
{
    bool isNumber = false;
    const std::int32_t key = Modifyer.GetValue(QStringLiteral("TimeCostType")).toInt(&isNumber);
    TObjectType o{};
    TWorkType w{};
    TPeriodType p{};
    TPlanType plan{};
    if (!isNumber || !DecodeTimeCostType(key, o, w, p, plan))
        return nullptr;
    // The list's own sum of that key, or the mapper's new one at its place; the walk then reads
    // the line into it.
    return GetOrAddSum(o, w, p, plan);
}

// --- Bulk loading from result tables -------------------------------------------------------------

namespace {

// A key column's integer; Null where the table has no such column or the cell is null.
int keyAt(const TDataBaseTable &T, int Row, int Col, int Null = 0)
{
    return Col >= 0 && !T.GetField(Row, Col).isNull() ? T.GetFieldAsInteger(Row, Col) : Null;
}

} // namespace

void TTimeCostList::linkLoaded(TTimeCost &Sum, std::int32_t)
{
    Sum.SetOwnerList(this);
    if (!Sum.OwnerRef() && OwnerRef())
        Sum.SetOwner(OwnerRef());
}

void TTimeCostList::addSumsFromTable(TDataBaseTable &Table, const QString &Selection,
                                     const std::function<void(TTimeCost &, int Row)> &ReadRow)
{
    BeginInit();
    const auto finish = OnScopeExit([this] {
        SetLoaded(true);
        EndInit();
        SetNeedSort(true);
    });
    if (Table.RowCount() == 0 || !OwnerRef())
        return;
    // The key, the owner and the packed type are no one property each: they are read here. The
    // values move through the sums' published properties.
    const int keyColumn = Table.FieldIndexByName(QStringLiteral("IDX"));
    const int ownerColumn = Table.FieldIndexByName(QStringLiteral("OwnerIDX"));
    const int typeColumn = Table.FieldIndexByName(QStringLiteral("TimeCostType"));
    const bool withPlan = dynamic_cast<TTimeCostPTList *>(this) != nullptr;
    const bool ownList = !dynamic_cast<TWorkPlan *>(OwnerRef()) || !dynamic_cast<TLevelSumList *>(this);
    const std::int32_t ownerOID = OwnerRef()->GetOID();
    for (int row = Table.FindFirstRow(ownerOID, {}, {}, Selection); row >= 0;
         row = Table.FindNextRow(row, ownerOID, {}, {}, Selection)) {
        TObjectType o{};
        TWorkType w{};
        TPeriodType p{};
        TPlanType plan{};
        const std::int32_t key = keyAt(Table, row, typeColumn, -1);
        if (!(withPlan ? DecodeTimeCostType(key, o, w, p, plan) : DecodeTimeCostType(key, o, w, p)))
            continue; // a damaged key names no sum
        const std::int32_t oid = keyAt(Table, row, keyColumn);
        if (oid <= 0)
            continue;
        auto *sum = dynamic_cast<TTimeCost *>(GetProxyBase().CreateInstance(oid));
        if (!sum)
            continue;
        {
            sum->BeginInit();
            const auto done = OnScopeExit([sum] {
                sum->SetLoaded(true);
                sum->EndInit();
            });
            linkLoaded(*sum, keyAt(Table, row, ownerColumn));
            sum->SetPeriodType(p);
            sum->SetObjectType(o);
            sum->SetWorkType(w);
            if (auto *pt = dynamic_cast<TTimeCostPT *>(sum))
                pt->SetPlanType(plan);
            // Time, cost, the working areas and the plan order; the production areas are derived
            // and not read back.
            Table.Binding(*sum->ClassType()).Load(Table, row, *sum);
            if (ReadRow)
                ReadRow(*sum, row);
        }
        Add(sum, ownList);
    }
}

void TLevelSumList::linkLoaded(TTimeCost &Sum, std::int32_t RowOwner)
{
    // A work plan's list only refers to the level sums: they keep their level and its list, and a
    // sum read first here gets the level of its row.
    if (!dynamic_cast<TWorkPlan *>(OwnerRef())) {
        TLevelTotalSumList::linkLoaded(Sum, RowOwner);
        return;
    }
    if (!Sum.OwnerRef() && RowOwner > 0)
        Sum.SetOwner(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, RowOwner));
}

void TLevelSumList::AddSumsFromDBTable(TDataBaseTable &Sums, TDataBaseTable &WeekPlannings)
{
    auto *plan = dynamic_cast<TWorkPlan *>(OwnerRef());
    const int planColumn = Sums.FieldIndexByName(QStringLiteral("WorkPlanIDX"));
    addSumsFromTable(Sums, plan ? QStringLiteral("WorkPlanIDX") : QStringLiteral("OwnerIDX"),
                     [&](TTimeCost &Sum, int Row) {
                         auto &sum = static_cast<TLevelSum &>(Sum);
                         if (plan) {
                             sum.SetWorkPlan(plan);
                         } else if (const std::int32_t assigned = keyAt(Sums, Row, planColumn, -1); assigned > 0) {
                             // The row's assignment, as the mapper reads it.
                             sum.InitWorkPlan(static_cast<TWorkPlan *>(
                                 TBaseObject::GetProxy(TWorkPlan::StaticClassInfo()).CreateInstance(assigned)));
                         }
                         sum.GetWeekPlanningList()->AddWeekPlanningsFromDBTable(WeekPlannings);
                     });
}

void TLevelTotalSumList::AddSumTotalsFromDBTable(TDataBaseTable &Table)
{
    addSumsFromTable(Table, QStringLiteral("OwnerIDX"));
}

void TDepartmentSumList::AddSumsFromDBTable(TDataBaseTable &Table) { addSumsFromTable(Table, QStringLiteral("OwnerIDX")); }

void TDepartmentTotalSumList::AddSumTotalsFromDBTable(TDataBaseTable &Table)
{
    addSumsFromTable(Table, QStringLiteral("OwnerIDX"));
}

void TBasisModelSumList::AddBasisModelSumsFromDBTable(TDataBaseTable &Table)
{
    addSumsFromTable(Table, QStringLiteral("OwnerIDX"));
}

void TWorkPlanSumList::AddWorkPlanSumsFromDBTable(TDataBaseTable &Table)
{
    addSumsFromTable(Table, QStringLiteral("OwnerIDX"));
}

void TWorkPlanTotalSumList::AddWorkPlanSumTotalsFromDBTable(TDataBaseTable &Table)
{
    addSumsFromTable(Table, QStringLiteral("OwnerIDX"));
}

} // namespace kv
