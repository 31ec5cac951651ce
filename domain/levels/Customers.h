#pragma once
// Customers: the level whose settings apply to everything below it (its basis set of time
// standards, its period profile and the plan types it works with).

#include "domain/levels/Levels.h"

namespace kv {

class TBasisSet;
class TPeriodProfile;

class TCustomer : public TLevel {
    KV_CLASS(TCustomer)
public:
    using TLevel::TLevel;

    // The customer's library of time standards, resolved by user ID; nullptr when none.
    TBasisSet *GetBasisSet() const;
    void SetBasisSet(TBasisSet *Value);
    // The division of the year into periods 1-3 (not owned); nullptr when none.
    TPeriodProfile *GetPeriodProfile() const;
    void SetPeriodProfile(TPeriodProfile *Value);
    // The plan type the user works in.
    TPlanType GetActivePlanType() const;
    void SetActivePlanType(TPlanType Value);
    // How many plan types are in use.
    std::int32_t GetPlanTypeAmountUsed() const;
    void SetPlanTypeAmountUsed(std::int32_t Value);
    // ptPlanType0 needs PlanTypeAmountUsed 1, ptPlanType4 needs 5; the two special values pass.
    bool PlanTypeUsed(TPlanType PlanType) const;

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TCustomer() override = default;

private:
    mutable TBaseObject *m_basisSet = nullptr; // association
    TPeriodProfile *m_periodProfile = nullptr; // linked, not owned
    TPlanType m_activePlanType = TPlanType::ptPlanType0;
    std::int32_t m_planTypeAmountUsed = 0;
};

} // namespace kv
