#pragma once
// Plans of the calculation and planning model that the level tree holds: a level's plan of one
// plan type and a customer's end-calculation settings per plan type (with the recalculation
// mark). The planning model completes them; here they carry what levels and customers use.

#include "domain/core/BaseLists.h"
#include "domain/levels/Relations.h"

namespace kv {

class TPlan : public TRelation {
    KV_CLASS(TPlan)
public:
    using TRelation::TRelation;

    TPlanType GetPlanType() const;
    void SetPlanType(TPlanType Value);
    bool GetInActive() const;
    // Writes only on a change.
    void SetInActive(bool Value);

protected:
    ~TPlan() override = default;

private:
    TPlanType m_planType = TPlanType::ptNoPlanType;
    bool m_inActive = false;
};

// A level's plans, one per plan type.
class TPlanList : public TBaseList {
    KV_CLASS(TPlanList)
public:
    using TBaseList::TBaseList;

    TPlan *GetItems(int Index) { return static_cast<TPlan *>(GetItem(Index)); }
    // The first plan of PlanType; nullptr when none.
    TPlan *FindPlan(TPlanType PlanType);
    // The plan of the owning level's active plan type, added when missing (never nullptr).
    TPlan *GetActivePlan();
    // FindPlan, or a plan of PlanType added when the owning level's customer uses that type;
    // nullptr otherwise.
    TPlan *GetPlan(TPlanType PlanType);

protected:
    ~TPlanList() override = default;

private:
    TPlan *addPlan(TPlanType PlanType);
};

class TCustomerPlan : public TBaseObject {
    KV_CLASS(TCustomerPlan)
public:
    using TBaseObject::TBaseObject;

    TPlanType GetPlanType() const;
    void SetPlanType(TPlanType Value);
    bool GetNeedsRecalc() const;
    // Writes on a change.
    void SetNeedsRecalc(bool Value);
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TCustomerPlan() override = default;

private:
    TPlanType m_planType = TPlanType::ptNoPlanType;
    bool m_needsRecalc = false;
};

class TCustomerPlanList : public TBaseList {
    KV_CLASS(TCustomerPlanList)
public:
    using TBaseList::TBaseList;

    TCustomerPlan *GetItems(int Index) { return static_cast<TCustomerPlan *>(GetItem(Index)); }
    // The first plan of PlanType; nullptr when none.
    TCustomerPlan *FindPlan(TPlanType PlanType);
    // The plan of the owning customer's active plan type, added when missing.
    TCustomerPlan *GetActivePlan();

protected:
    ~TCustomerPlanList() override = default;
};

} // namespace kv
