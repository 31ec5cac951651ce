/*
 * Reads figures from a level's total sums and hands them to the manager for formatting. GetText
 * settles the plan type through PlanTypeOf, then calls the virtual TimeOf or CostOf, which the
 * period total columns override to cover two period types.
 */
#include "app/properties/columns/TimeCostColumns.h"

#include "domain/core/ClassCast.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/TimeCosts.h"

namespace kv::props {

namespace {
constexpr TObjectType kAll = TObjectType::otAllObjects;
constexpr TWorkType kAllWork = TWorkType::wtAllTypes;
} // namespace

TSumColumn::TSumColumn(TPropManager &Manager) : TRecalcColumn(Manager)
{
    SetReadOnly(true);
    SetNumeric(true);
}

// A plan type set on the column wins over the customer's. On false, PlanType is left untouched, so
// callers must test the result before using it.
bool TSumColumn::PlanTypeOf(TLevel &Level, TPlanType &PlanType) const
{
    if (m_planType != TPlanType::ptNoPlanType) {
        PlanType = m_planType;
        return true;
    }
    const TCustomer *customer = ClassCast<TCustomer>(Level.GetCustomer());
    if (!customer)
        return false;
    PlanType = customer->GetActivePlanType();
    return true;
}

QString TTimeColumn::GetText(TBaseObject *Row)
{
    TLevel &level = LevelRow(Row);
    TPlanType plan{};
    // Without a plan type TimeOf is not called, and the cell shows a formatted zero instead of
    // staying blank.
    return Manager().FormatTime(Ord(GetPeriodType()), PlanTypeOf(level, plan) ? TimeOf(level, plan) : 0);
}

double TTimeColumn::TimeOf(TLevel &Level, TPlanType PlanType)
{
    return Level.GetSumTotalList()->GetTime(kAll, kAllWork, GetPeriodType(), PlanType);
}

QString TCostColumn::GetText(TBaseObject *Row)
{
    TLevel &level = LevelRow(Row);
    TPlanType plan{};
    return Manager().FormatCost(Ord(GetPeriodType()), PlanTypeOf(level, plan) ? CostOf(level, plan) : 0);
}

double TCostColumn::CostOf(TLevel &Level, TPlanType PlanType)
{
    return Level.GetSumTotalList()->GetCost(kAll, kAllWork, GetPeriodType(), PlanType);
}

double TPeriodTotalTimeColumn::TimeOf(TLevel &Level, TPlanType PlanType)
{
    return Level.GetSumTotalList()->GetTime(kAll, kAllWork, TPeriodTypes{m_basis, m_trim}, PlanType);
}

double TPeriodTotalCostColumn::CostOf(TLevel &Level, TPlanType PlanType)
{
    TTimeCostPTList &sums = *Level.GetSumTotalList();
    // A trim cost of 40 and a basis cost of 100 give 140.
    return sums.GetCost(kAll, kAllWork, m_trim, PlanType) + sums.GetCost(kAll, kAllWork, m_basis, PlanType);
}

} // namespace kv::props
