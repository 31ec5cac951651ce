#pragma once
// The end calculation of one customer and plan type: per period group (period 1, 2, 3, periodic
// 1, periodic 2, spring) a target as a time, a production, an average production or a factor,
// turned into the factor the engine multiplies the group's times by. The factor is the central
// value: target time = uncorrected time × factor, target production = uncorrected production /
// factor. The uncorrected values come from the customer's total sums with the factor the stored
// plan applies taken out again.
//
// Ownership: the model refers to the customer, which the caller keeps alive.

#include "domain/planning/PlanTypes.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

namespace kv {
class TCustomer;
}

namespace kv::recalc {

class TEndCalcModel {
public:
    static constexpr int GroupCount = TCustomerPlan::EndCalcGroupCount;

    struct TGroup {
        TEndCalcFactor Mode = TEndCalcFactor::ecNone;
        double Time = 0;          // minutes
        double Production = 0;    // square metres per hour
        double AvgProduction = 0; // square metres per hour
        double Factor = 1;
        double TimeOrig = 0; // minutes
    };

    // Works on the plan of PlanType of Customer (may be nullptr: factor 1, nothing stored).
    TEndCalcModel(TCustomer *Customer, TPlanType PlanType);

    // The group of a period type (its trim and trim rounds with it); -1 for codes of no group.
    static int GroupOf(TPeriodType PeriodType);
    // The main period type of a group (1, 3, 5, 7, 8, 9); ptNone for others.
    static TPeriodType MainPeriodType(int Group);

    TCustomer *GetCustomer() const { return m_customer; }
    TPlanType GetPlanType() const { return m_planType; }
    // The stored plan of the plan type; nullptr when the customer has none.
    TCustomerPlan *Plan() const;
    // The window's values of Group; a group outside 0-5 reads ecNone, factor 1 and zeros.
    const TGroup &Group(int Group) const;

    // The factor the stored plan applies to the group: its factor unless its mode is ecNone; 1.
    double GetAppliedFactor(int Group) const;
    // Centiminutes; 0 without a total.
    double GetBaseTime(int Group) const;
    double GetBaseProduction(int Group) const;
    double GetBaseAvgProduction(int Group) const;

    // With Propagate the other values follow from the base values; without, only the value is set.
    void SetFactor(int Group, double Factor, bool Propagate = true);
    void SetTime(int Group, double Minutes, bool Propagate = true);
    void SetProduction(int Group, double Production, bool Propagate = true);
    void SetAvgProduction(int Group, double Production, bool Propagate = true);
    void SetMode(int Group, TEndCalcFactor Mode);
    void SetTimeOrig(int Group, double Minutes);
    // Every group back to ecNone and factor 1.
    void Reset();

    // The stored values of the plan (none: neutral); P1 propagates its mode's value, the others
    // keep what is stored unless their mode is ecNone.
    void LoadFromPlan();
    // Values and modes into the stored plan (not the original times); nothing without a plan.
    void SaveToPlan() const;
    // In the stored plan: a time target becomes a factor that remembers the time as its original
    // time; other groups forget their original time.
    void ConvertTimeModes() const;
    // Some group's factor differs from the stored one by more than 1e-8 (false without a plan).
    bool FactorsChanged() const;

    // The customer's total time of the object and work type over PeriodTypes, scaled to the base
    // of Group (and by its factor WithFactor).
    double GridTime(int Group, TObjectType ObjectType, TWorkType WorkType, TPeriodTypes PeriodTypes, bool WithFactor) const;

private:
    TGroup *group(int Group);

    TCustomer *m_customer;
    TPlanType m_planType;
    std::array<TGroup, GroupCount> m_groups{};
};

} // namespace kv::recalc
