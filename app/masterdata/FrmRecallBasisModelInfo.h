#pragma once
// "Recall Basis Model Info": chosen information of each processed level's basis model recalled onto
// the level and onto its plans of the checked plan types.

#include "app/masterdata/FrmBatchBase.h"

namespace kv {

class TFormRecallBasisModelInfo : public TFormBatchBase {
    Q_OBJECT
public:
    TFormRecallBasisModelInfo(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                              const TListOfCustomers &Customers);

    // The fields of the recall field catalogue.
    TBatchItems GetRecallItems() const { return GetItems(); }
    void SetRecallItems(const TBatchItems &Items) { SetItems(Items); }

protected:
    bool LevelWork(TLevel &Level, TCustomer &Customer) override;
    void PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType) override;
    // Neither the drawing-related units nor the windows data.
    bool SelectableByAll(int Field) const override { return !IsSpecial(Field) && !(Field >= 75 && Field <= 90); }
    bool ConfirmRun() override;

private:
    static bool IsSpecial(int Field);
};

} // namespace kv
