// Levels: the plans that carry the inactive flag and the factors, the states looked up through
// the tree, the accumulated factor, the areas, the trim rounds in use, the week-plan work and the
// kinds of time representation.

#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/levels/TrimRounds.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/ProgramInfos.h"
#include "platform/rtl/Translate.h"

namespace kv {

namespace {

QString translated(const char *Text) { return TPDList::GetInstance()->TranslateText(QLatin1String(Text)); }

// True when a stored ancestor (walking while each exists and its OID >= 0) has the state.
template <typename State> bool parentState(TLevel &Level, State Has)
{
    for (TLevel *a = Level.GetParentLevel(); a && a->GetOID() >= 0; a = a->GetParentLevel())
        if (Has(*a))
            return true;
    return false;
}

template <typename State> bool allLevelsState(TLevel &Level, State Has)
{
    for (TLevel *l = &Level; l; l = l->GetParentLevel())
        if (Has(*l))
            return true;
    return false;
}

template <typename State> bool selfOrChild(TLevel &Level, State Has)
{
    if (Has(Level))
        return true;
    TLevelList *children = Level.GetLevelList();
    for (int i = 0, n = children->GetCount(); i < n; ++i)
        if (selfOrChild(*children->GetItems(i), Has))
            return true;
    return false;
}

} // namespace

// --- Plans ------------------------------------------------------------------------------------------

TPlan *TLevel::GetActivePlan() { return GetPlanList()->GetActivePlan(); }
TFactorInfo *TLevel::GetFactorInfo() { return GetActivePlan()->GetFactorInfo(); }
TProgramInfo *TLevel::GetProgramInfo() { return GetActivePlan()->GetProgramInfo(); }
// The service record is stored with the plan (its row keys it); a record of the level's own would
// never reach the database.
TServiceInfo *TLevel::GetServiceInfo() const { return const_cast<TLevel *>(this)->GetActivePlan()->GetServiceInfo(); }
void TLevel::SetServiceInfo(TServiceInfo *Value) { GetActivePlan()->SetServiceInfo(Value); }
bool TLevel::GetInActive() { return GetActivePlan()->GetInActive(); }
void TLevel::SetInActive(bool Value) { GetActivePlan()->SetInActive(Value); }

bool TLevel::GetInActiveByPlanType(TPlanType PlanType)
{
    TPlan *plan = GetPlanList()->FindPlan(PlanType);
    return plan && plan->GetInActive();
}

// --- States through the tree ------------------------------------------------------------------------

bool TLevel::GetInActiveAllLevels() { return allLevelsState(*this, [](TLevel &L) { return L.GetInActive(); }); }
bool TLevel::GetLockStateAllLevels() { return allLevelsState(*this, [](TLevel &L) { return L.GetLockState(); }); }
bool TLevel::GetDeleteStateAllLevels() { return allLevelsState(*this, [](TLevel &L) { return L.GetDeleteState(); }); }
bool TLevel::InActiveParent() { return parentState(*this, [](TLevel &L) { return L.GetInActive(); }); }

bool TLevel::InActiveParent(TPlanType PlanType)
{
    return parentState(*this, [PlanType](TLevel &L) { return L.GetInActiveByPlanType(PlanType); });
}

bool TLevel::LockStateParent() { return parentState(*this, [](TLevel &L) { return L.GetLockState(); }); }
bool TLevel::DeleteStateParent() { return parentState(*this, [](TLevel &L) { return L.GetDeleteState(); }); }
bool TLevel::LockStateSelfOrChild() { return selfOrChild(*this, [](TLevel &L) { return L.GetLockState(); }); }
bool TLevel::DeleteStateSelfOrChild() { return selfOrChild(*this, [](TLevel &L) { return L.GetDeleteState(); }); }

QString TLevel::GetActiveInactiveText() { return translated(GetInActiveAllLevels() ? KV_TR_NOOP("Inactive") : KV_TR_NOOP("Active")); }
QString TLevel::GetActiveText() { return GetInActiveAllLevels() ? QString() : translated(KV_TR_NOOP("Active")); }
QString TLevel::GetInactiveText() { return GetInActiveAllLevels() ? translated(KV_TR_NOOP("Inactive")) : QString(); }
QString TLevel::GetInactiveTextShort() { return GetInActiveAllLevels() ? translated(KV_TR_NOOP("Zz")) : QString(); }

namespace {

// The net area of Level and of its active children, Level known to be active through its owners:
// one walk of the subtree, without asking each level's owners again.
double activeArea(TLevel &Level)
{
    double area = Level.GetAreaNetto();
    TLevelList *children = Level.GetLevelList();
    for (int i = 0, n = children->GetCount(); i < n; ++i)
        if (TLevel *child = children->GetItems(i); !child->GetInActive())
            area += activeArea(*child);
    return area;
}

} // namespace

double TLevel::GetAreaActive()
{
    if (InActiveSelfOrParent())
        return 0;
    return activeArea(*this);
}

double TLevel::GetAccuFactor(TObjectType ObjectType, TPlanType PlanType)
{
    const int ot = Ord(ObjectType);
    // A factor record starts at 100 % for every object type; a level without one counts 100 %.
    double own = 0;
    if (ot >= 1 && ot <= 7) {
        const TFactorInfo *factors = GetFactorInfo();
        own = (factors ? double(factors->GetFactor(ObjectType)) : 100) / 100;
    }
    if (Ord(GetLevelType()) <= Ord(TLevelType::ltCustomer))
        return own;
    TLevel *owner = GetParentLevel();
    if (!owner || owner->GetOID() < 0)
        return 1;
    return owner->GetAccuFactor(ObjectType, PlanType) * own;
}

// --- Areas from the totals -------------------------------------------------------------------------

namespace {

// Periods 1, 2, 3 are the period types 1, 3, 5; ptNone otherwise.
TPeriodType periodOf(int Period)
{
    return Period >= 1 && Period <= 3 ? TPeriodType(2 * Period - 1) : TPeriodType::ptNone;
}

} // namespace

double TLevel::totalsArea(int Period, TAreaType Area)
{
    const TPeriodType period = periodOf(Period);
    if (period == TPeriodType::ptNone)
        return 0;
    return totalsView().GetArea(TObjectType::otAllObjects, TWorkType::wtAllTypes, period, Area);
}

double TLevel::GetWorkingAreaPeriod(int Period)
{
    const double area = totalsArea(Period, TAreaType::atWorkingArea);
    if (area != 0 || !Settings_Policy_CalculateWorkAreaRegardlessOfTime || periodOf(Period) == TPeriodType::ptNone ||
        InActiveSelfOrParent())
        return area;
    const TProgramInfo *program = GetProgramInfo();
    const TPeriodType period = periodOf(Period);
    if (program->Cleaning(period, TObjectType::otFloor) || program->Cleaning(period, TObjectType::otInventory))
        return GetAreaNetto();
    return area;
}

double TLevel::GetAvgWorkingAreaPeriodByPlanType(int Period, TPlanType PlanType)
{
    const TPeriodType period = periodOf(Period);
    if (period == TPeriodType::ptNone)
        return 0;
    return totalsView().GetAreaByPlanType(TObjectType::otAllObjects, TWorkType::wtAllTypes, period, PlanType,
                                          TAreaType::atAvgWorkingArea);
}

// --- Week-plan work and time representation ------------------------------------------------------

void TLevel::GetWeekPlanWorkArray(TPeriodType PeriodType, bool Flag, TWeekPlanWorkArray &Work)
{
    Work.clear();
    GetActivePlan()->GetWeekPlanWorkArray(PeriodType, Flag, Work);
}

void TLevel::GetWeekPlanWorkArrayPlanType(TPeriodType PeriodType, TPlanType PlanType, bool Flag,
                                          TWeekPlanWorkArray &Work)
{
    Work.clear();
    if (TPlan *plan = GetPlanList()->FindPlan(PlanType))
        plan->GetWeekPlanWorkArray(PeriodType, Flag, Work);
}

bool TLevel::GetTimeRepresentationAreaBased()
{
    auto *model = dynamic_cast<TBasisModel *>(GetBasisModel());
    return model && GetSumList()->AnyTime() && model->GetAreaCalcInfo()->AnyData() && model->GetCABT();
}

bool TLevel::GetTimeRepresentationSimpleBased()
{
    auto *model = dynamic_cast<TBasisModel *>(GetBasisModel());
    return model && GetSumList()->AnyTime() && model->GetSimpleCalcInfo()->AnyData() && model->GetCSBT();
}

// --- Trim rounds ------------------------------------------------------------------------------------

using detail::TrimPeriodType;
using detail::TrimRoundOf;

TPeriodTypes TLevel::trimRoundsOn(const TTrimInfo &Rounds)
{
    // Walks the rounds, not the period types: with both bounds fixed the compiler resolves every
    // period type and index, and Rounds is bound once for the 24 rounds.
    TPeriodTypes result;
    int period = 0;
    for (TPeriodType base : {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3}) {
        ++period;
        for (int round = 1; round <= 8; ++round)
            if (Rounds.GetRound(period, round))
                result.Include(TrimPeriodType(base, round));
    }
    return result;
}

TPeriodTypes TLevel::UsedTrimRoundsAsPeriodTypes()
{
    TCustomer *customer = GetCustomerLevel();
    if (!customer)
        return {};
    // The customer's record is read before the level's: either may be loaded on the way.
    const TPeriodTypes used = customer->UsedTrimRoundsAsPeriodTypes();
    return used * trimRoundsOn(*GetUsedTrimRounds());
}

bool TLevel::UsedTrimRoundOverAll(TPeriodType PeriodType, TTrimRoundType TrimRound)
{
    const TPeriodType trim = TrimRoundToPeriodType(TrimRound, PeriodType);
    int period = 0, round = 0;
    if (!TrimRoundOf(trim, period, round))
        return true; // outside the three families or rounds 1-8, as the record answers
    if (TCustomer *customer = GetCustomerLevel(); customer && customer != this &&
                                                  !customer->GetUsedTrimRounds()->GetRound(period, round))
        return false;
    return GetUsedTrimRounds()->GetRound(period, round);
}

} // namespace kv
