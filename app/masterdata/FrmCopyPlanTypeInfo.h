#pragma once
// "Copy plantype info": chosen data of every processed level copied from one plan type (the
// source, which can never be a target) to the checked plan types.

#include "app/masterdata/FrmBatchBase.h"

class QComboBox;

namespace kv {

class TFormCopyPlanTypeInfo : public TFormBatchBase {
    Q_OBJECT
public:
    TFormCopyPlanTypeInfo(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer, const TListOfCustomers &Customers);

    // The 27 copy groups.
    TBatchItems GetCopyFlags() const { return GetItems(); }
    void SetCopyFlags(const TBatchItems &Flags) { SetItems(Flags); }
    // The source plan type; ptNoPlanType when none is chosen.
    TPlanType SourcePlanType() const;

    QComboBox *cbFromPlanType = nullptr;

protected:
    void PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType) override;
    void PlanTypesChanged() override;
    void SetRunning(bool On) override;
    bool PlanTypesToggle() const override { return false; }
};

} // namespace kv
