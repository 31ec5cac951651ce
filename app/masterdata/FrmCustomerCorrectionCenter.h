#pragma once
// "Customer Correction Center": invalid service-profile and floor-type connections of many levels
// cleared or asked about, and the service information, furnish level and floor methods corrected
// from each level's basis model, for the checked plan types.

#include "app/masterdata/CustomerCorrection.h"
#include "app/masterdata/FrmBatchBase.h"

#include <optional>

namespace kv {

class TFormCustomerCorrectionCenter : public TFormBatchBase {
    Q_OBJECT
public:
    TFormCustomerCorrectionCenter(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                  const TListOfCustomers &Customers);

    // The choices under "Service profile" and "Floor type (plantype independent)".
    TCustomerCorrection::TInvalid ServiceProfileChoice() const;
    TCustomerCorrection::TInvalid FloorTypeChoice() const;
    // The radio nodes: delete or ask, for service profiles and for floor types.
    QRadioButton *rbDeleteServiceProfiles() const { return RadioNode(1); }
    QRadioButton *rbAskServiceProfiles() const { return RadioNode(2); }
    QRadioButton *rbDeleteFloorTypes() const { return RadioNode(28); }
    QRadioButton *rbAskFloorTypes() const { return RadioNode(29); }

protected:
    bool ConfirmRun() override;
    bool LevelWork(TLevel &Level, TCustomer &Customer) override;
    void PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType) override;
    bool PlanTypesToggle() const override { return false; }

private:
    // The run's correction, made when it starts.
    std::optional<TCustomerCorrection> m_correction;
};

} // namespace kv
