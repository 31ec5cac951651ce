#include "app/calc/UCalcWorkPlan.h"

#include "app/shell/StdFunctions.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/TrimInfos.h"
#include "domain/planning/WorkList.h"
#include "domain/timestandards/ObjectWorkTypes.h"

#include <vector>

namespace kv::calc {

using P = TPeriodType;

namespace {

TCustomer *customerOf(const TWorkPlan &Plan) { return dynamic_cast<TCustomer *>(Plan.OwnerRef()); }

// Closes the brackets RecalculateCustomerPlans opened on plans it did not finish: their sums and
// totals get the values they had, so that closing writes nothing.
void restoreAndClose(TWorkPlan &Plan)
{
    for (TTimeCostList *list : {static_cast<TTimeCostList *>(Plan.GetSumTotalList()),
                                static_cast<TTimeCostList *>(Plan.GetSumList())}) {
        for (int i = 0, n = list->GetCount(); i < n; ++i)
            list->GetItems(i)->RestoreOldValues();
        list->EndCalc();
    }
}

} // namespace

TCalcWorkPlan::TCalcWorkPlan(TCustomer *Customer) : m_customer(Customer)
{
    if (Customer) {
        SetBasisSet(Customer->GetBasisSet());
        SetPeriodProfile(Customer->GetPeriodProfile());
        SetCalendarData(Customer->GetCalendarData());
    }
    // A work plan has no periodic split.
    SetSplitFactorPeriodic1(0);
    SetSplitFactorPeriodic2(0);
    SetSplitFactorSpringClean(0);
    SetRoundsPerYearFactorPeriodic1(0);
    SetRoundsPerYearFactorPeriodic2(0);
    SetRoundsPerYearFactorSpringClean(0);
    SetShownDBTime(TDBType::dbLevel);
}

void TCalcWorkPlan::SetPlanPeriodType(TPeriodType PeriodType)
{
    TPeriodTypes types;
    const auto add = [&types](int From, int To) {
        for (int p = From; p <= To; ++p)
            types.Include(EnumValue<P>(p));
    };
    switch (PeriodType) {
    case P::ptPeriod1:
        add(1, 2);
        add(10, 16);
        break;
    case P::ptPeriod2:
        add(3, 4);
        add(17, 23);
        break;
    case P::ptPeriod3:
        add(5, 6);
        add(24, 30);
        break;
    case P::ptPeriodic1:
    case P::ptPeriodic2:
    case P::ptSpring: types.Include(PeriodType); break;
    default: break; // a trim or trim round calculates nothing
    }
    SetCalcPeriodTypes(types);
    SetHighlights(types);
}

// --- Loading -------------------------------------------------------------------------------------

void TCalcWorkPlan::loadWorkList(TWorkPlan &WorkPlan, bool Full)
{
    TWorkList &work = *WorkPlan.GetWorkList();
    SetAreaNetto(work.GetTotalArea());
    SetAreaNettoBM(work.GetTotalArea());
    SetCircumference(work.GetTotalCircumference());
    SetLevelAmount(work.GetTotalLevelAmount());
    SetLevelAmountWTime(work.GetTotalLevelAmountWTime());
    SetLevelAreaWTime(work.GetTotalAreaWTime());
    SetLevelCircumWTime(work.GetTotalCircumferenceWTime());
    if (Full) {
        SetHeight(work.GetTotalHeight());
        SetLevelHeightWTime(work.GetTotalHeightWTime());
        m_volume = work.GetTotalVolume();
        SetLevelVolumeWTime(work.GetTotalVolumeWTime());
        m_wallSpace = work.GetTotalWallSpace();
        SetLevelWallSpaceWTime(work.GetTotalWallSpaceWTime());
    }
    SetBuildingAmount(work.GetTotalBuildings());
    SetBuildingFloorAmount(work.GetTotalBuildingFloors());
    SetBuildingFloorShiftsPlus(work.GetTotalBuildingFloorShiftsPlus());
}

void TCalcWorkPlan::LoadWorkListTotals(TWorkPlan *WorkPlan)
{
    if (WorkPlan)
        loadWorkList(*WorkPlan, false);
}

void TCalcWorkPlan::LoadWorkPlan(TWorkPlan *WorkPlan)
{
    m_workPlan = WorkPlan;
    if (!WorkPlan)
        return;
    SetPlanPeriodType(WorkPlan->GetPeriodType());
    SetSelectedPlanType(WorkPlan->GetPlanType());
    loadWorkList(*WorkPlan, true);
    LoadFreqRelation(WorkPlan->GetServiceInfo());
    const TParameterTextInfo *texts = WorkPlan->GetParameterTextInfo();
    for (int n = 1; n <= 9; ++n)
        SetParamText(n, texts ? texts->GetParameterText(n) : QString());
    LoadParameterInfo(WorkPlan->GetParameterInfo());
    LoadPersonalFactors(customerOf(*WorkPlan));
    // One record of trim-round switches serves all three periods.
    const TTrimInfoWP *trim = WorkPlan->GetDoStdOnTrimRounds();
    for (int round = 1; round <= 8; ++round) {
        const bool standard = trim && trim->GetTrimRoundValue(EnumValue<TTrimRoundType>(round));
        for (int period = 1; period <= 3; ++period)
            SetDoStdTrim(period, round, standard);
    }
    ApplyEndCalcFactors(m_customer, WorkPlan->GetPlanType());
}

void TCalcWorkPlan::LoadElements(TWorkPlan *WorkPlan)
{
    if (!WorkPlan)
        return;
    for (int t = 1; t <= 7; ++t) {
        const auto type = EnumValue<TObjectType>(t);
        LoadRelationList(TDBType::dbWorkPlan, type, WorkPlan->ObjectRelationList(type), true);
    }
}

void TCalcWorkPlan::AssignWorkPlan(TWorkPlan *WorkPlan)
{
    if (!WorkPlan)
        return;
    if (TCustomer *customer = customerOf(*WorkPlan)) {
        SetBasisSet(customer->GetBasisSet());
        SetPeriodProfile(customer->GetPeriodProfile());
        SetCalendarData(customer->GetCalendarData());
    }
    SetSelectedPlanType(WorkPlan->GetPlanType());
    Clear();
    LoadWorkPlan(WorkPlan);
    LoadElements(WorkPlan);
    SetCalcOnChange(true);
    // The sums hand their differences to the customer's totals as they are stored; adding the
    // plan's sums to those totals once more would count them twice.
    StoreSums(WorkPlan);
}

// --- Cost sources --------------------------------------------------------------------------------

double TCalcWorkPlan::GetCustomerCostPerHour(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    const ObjectWorkTypes::TCostInfo *cost = m_customer ? m_customer->GetCostInfo() : nullptr;
    return cost ? cost->GetValueCost(PeriodType, ObjectType, WorkType) : 0;
}

double TCalcWorkPlan::GetWorkPlanCostPerHour(TPlanType, TPeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    return m_workPlan ? m_workPlan->GetValueCost(ObjectType, WorkType) : 0;
}

// --- Storing -------------------------------------------------------------------------------------

void TCalcWorkPlan::adjustPlanTotals(TWorkPlan &WorkPlan, const TWorkPlanSum &Sum, double OldTime, double OldCost)
{
    const TObjectType object = Sum.GetObjectType();
    const TWorkType work = Sum.GetWorkType();
    if (object == TObjectType::otAllObjects || work == TWorkType::wtAllTypes)
        return;
    const double deltaTime = NearZeroSetResToZero(Sum.GetTime() - OldTime);
    const double deltaCost = NearZeroSetResToZero(Sum.GetCost() - OldCost);
    // A cost change without a time change leaves the totals: they follow the time.
    if (deltaTime > 0)
        WorkPlan.AddTotalSum(object, work, deltaTime, deltaCost);
    else if (deltaTime < 0)
        WorkPlan.SubtractTotalSum(object, work, -deltaTime, -deltaCost);
}

void TCalcWorkPlan::StoreSums(TWorkPlan *WorkPlan)
{
    if (!WorkPlan)
        return;
    ForEachSumToStore(*WorkPlan->GetSumList(),
                      [this, WorkPlan](TTimeCost &stored, TPeriodType period, TObjectType object, TWorkType work, double time) {
                          auto &sum = static_cast<TWorkPlanSum &>(stored);
                          const double oldTime = sum.GetTime(), oldCost = sum.GetCost();
                          sum.UpdateTime(time);
                          sum.UpdateCost(GetPeriodCost(period, object, work));
                          sum.SetWorkingArea(GetWorkingArea(period, object, work));
                          sum.SetAvgWorkingArea(GetAvgWorkingArea(period, object, work));
                          adjustPlanTotals(*WorkPlan, sum, oldTime, oldCost);
                      });
}

void TCalcWorkPlan::StoreElements(TWorkPlan *WorkPlan)
{
    if (WorkPlan)
        StoreElementsInOwner(*WorkPlan, TDBType::dbWorkPlan);
}

// --- Every plan of the customer ------------------------------------------------------------------

void TCalcWorkPlan::RecalculateCustomerPlans(bool UpdateCustomerSums, TPlanTypes PlanTypes)
{
    if (!m_customer)
        return;
    TWorkPlanList &list = *m_customer->GetWorkPlanList();
    std::vector<TWorkPlan *> plans;
    for (int i = 0, n = list.GetCount(); i < n; ++i)
        plans.push_back(list.GetItems(i));
    std::size_t opened = 0, closed = 0;
    try {
        for (; opened < plans.size(); ++opened) {
            plans[opened]->GetSumTotalList()->BeginCalc(true);
            plans[opened]->GetSumList()->BeginCalc(true);
        }
        for (; closed < plans.size(); ++closed) {
            TWorkPlan &plan = *plans[closed];
            if (!recalculatePlan(plan, UpdateCustomerSums, PlanTypes)) {
                // A veto ends the walk: this plan and the ones after it keep what they had.
                for (std::size_t i = closed; i < opened; ++i)
                    restoreAndClose(*plans[i]);
                return;
            }
            plan.GetSumTotalList()->EndCalc();
            plan.GetSumList()->EndCalc();
        }
    } catch (...) {
        // No plan is left inside a bracket; the unfinished ones keep what they had.
        for (std::size_t i = closed; i < opened; ++i)
            restoreAndClose(*plans[i]);
        throw;
    }
}

bool TCalcWorkPlan::recalculatePlan(TWorkPlan &WorkPlan, bool UpdateCustomerSums, TPlanTypes PlanTypes)
{
    if (!CalcInstanceAccepted(&WorkPlan, TCalcState::csRecalculate, true))
        return false;
    TWorkList &work = *WorkPlan.GetWorkList();
    for (int i = 0, n = work.GetCount(); i < n; ++i) {
        if (!CalcInstanceAccepted(nullptr, TCalcState::csRecalculate, false))
            return false;
        const TLevelSum *item = work.GetItems(i);
        WorkPlan.AddTotalSum(item->GetObjectType(), item->GetWorkType(), item->GetTime(), item->GetCost());
    }
    TWorkPlanSumList &sums = *WorkPlan.GetSumList();
    if (!PlanTypes.Contains(WorkPlan.GetPlanType())) {
        // The plan keeps its own sums (the bracket gives them back), so its totals keep their part.
        for (int i = 0, n = sums.GetCount(); i < n; ++i) {
            const TWorkPlanSum &sum = *sums.GetItems(i);
            if (sum.GetObjectType() != TObjectType::otAllObjects && sum.GetWorkType() != TWorkType::wtAllTypes)
                WorkPlan.AddTotalSum(sum.GetObjectType(), sum.GetWorkType(), sum.GetOldTime(), sum.GetOldCost());
        }
        return true;
    }
    for (int i = sums.GetCount() - 1; i >= 0; --i) {
        TWorkPlanSum &sum = *sums.GetItems(i);
        if (UpdateCustomerSums) {
            // The bracket has emptied the sum already: what it held leaves the customer's totals
            // and the departments now, before its new values come in.
            if (sum.GetOldTime() >= 0)
                sum.RestoreOldValues();
            sum.UpdateCustomerSums();
        } else {
            sum.ClearSums();
            sum.Update();
        }
    }
    Clear();
    LoadWorkPlan(&WorkPlan);
    LoadElements(&WorkPlan);
    SetCalcOnChange(true);
    StoreSums(&WorkPlan);
    WorkPlan.SetPlannedCircumfOverall(work.GetTotalCircumference());
    return true;
}

} // namespace kv::calc
