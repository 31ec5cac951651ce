#pragma once
// The calculation of one work plan of a customer: the plan's work list gives the areas and
// amounts, its own relation lines the rows, and the results go into the plan's own sums, whose
// changes the customer's totals and the plan's departments follow, and into the plan's totals.
// It also drives the recalculation of every work plan of a customer.
//
// Ownership: the model only refers to the customer and to the plan it loaded last, which the
// caller keeps alive while the model holds them.

#include "app/calc/UCalcModel.h"

namespace kv {
class TCustomer;
class TWorkPlan;
class TWorkPlanSum;
} // namespace kv

namespace kv::calc {

class TCalcWorkPlan : public TCalcModel {
public:
    // A model without periodic split for Customer (may be nullptr), showing the rooms' time.
    explicit TCalcWorkPlan(TCustomer *Customer);

    TCustomer *GetCustomer() const { return m_customer; }
    // Stores the reference only.
    void SetCustomer(TCustomer *Customer) { m_customer = Customer; }
    // The plan last loaded; nullptr before the first.
    TWorkPlan *GetWorkPlan() const { return m_workPlan; }

    // Loads, calculates and stores WorkPlan with the basis set, period profile and calendar of
    // its customer. The customer's totals follow the plan's sums by their differences only.
    void AssignWorkPlan(TWorkPlan *WorkPlan);
    // Reads the plan's inputs: period and plan type, work-list totals, frequency profiles,
    // parameters, the customer's supplements and work speeds, trim rounds, end calculation.
    void LoadWorkPlan(TWorkPlan *WorkPlan);
    // Only the work-list areas, amounts and buildings.
    void LoadWorkListTotals(TWorkPlan *WorkPlan);
    // Every relation line of the plan as rows of the plan (nothing for nullptr).
    void LoadElements(TWorkPlan *WorkPlan);
    // The results into the plan's own sums (a sum is made only for a time above 0) and their
    // time changes into the plan's totals (nothing for nullptr).
    void StoreSums(TWorkPlan *WorkPlan);
    // The plan's rows back into its relation lines (nothing for nullptr).
    void StoreElements(TWorkPlan *WorkPlan);
    // The calculated and highlighted period types of a plan of PeriodType: a period with its
    // trim and trim rounds, a periodic or spring period alone, none for any other.
    void SetPlanPeriodType(TPeriodType PeriodType);
    // Recalculates every work plan of the stored customer inside the calculation bracket of its
    // sums and totals. Plans whose plan type is outside PlanTypes keep their own sums and get their
    // totals rebuilt from their work list and own sums. With UpdateCustomerSums the old values of
    // the recalculated sums are first taken out of the customer's totals and the departments
    // (their new values go in as they are stored); without it the caller has rebuilt the
    // customer's totals from the levels. A veto of the instance handler ends the walk; the plan it
    // came at and those after it keep the sums they had.
    void RecalculateCustomerPlans(bool UpdateCustomerSums, TPlanTypes PlanTypes);

    // --- Overrides ---------------------------------------------------------------------------
    double GetVolume() const override { return m_volume; }
    double GetWallSpace() const override { return m_wallSpace; }
    // The customer's cost record value; 0 without a customer.
    double GetCustomerCostPerHour(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const override;
    // The loaded plan's cost record value (plan and period type do not enter); 0 without a plan.
    double GetWorkPlanCostPerHour(TPlanType PlanType, TPeriodType PeriodType, TObjectType ObjectType,
                                  TWorkType WorkType) const override;
    // The rows the model adds itself belong to the plan.
    TDBType OwnRowKind() const override { return TDBType::dbWorkPlan; }
    bool IsWorkPlanModel() const override { return true; }

private:
    void loadWorkList(TWorkPlan &WorkPlan, bool Full);
    // False when the instance handler vetoed before the plan was done: nothing of it is to be kept.
    bool recalculatePlan(TWorkPlan &WorkPlan, bool UpdateCustomerSums, TPlanTypes PlanTypes);
    // The plan's totals take the time change of a detail sum (object and work type both set).
    static void adjustPlanTotals(TWorkPlan &WorkPlan, const TWorkPlanSum &Sum, double OldTime, double OldCost);

    TCustomer *m_customer = nullptr;
    double m_volume = 0;
    double m_wallSpace = 0;
    TWorkPlan *m_workPlan = nullptr;
};

} // namespace kv::calc
