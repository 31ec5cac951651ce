#pragma once
// "Recall Service Profile Info": chosen values of the service profile of each processed level's
// active plan copied again into the level's plans of the checked plan types.

#include "app/masterdata/FrmBatchBase.h"

namespace kv {

class TFormRecallServiceProfileInfo : public TFormBatchBase {
    Q_OBJECT
public:
    TFormRecallServiceProfileInfo(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                  const TListOfCustomers &Customers);

    // Fields 33 to 49 of the recall field catalogue; the others have no node.
    TBatchItems GetRecallItems() const { return GetItems(); }
    void SetRecallItems(const TBatchItems &Items) { SetItems(Items); }

protected:
    void PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType) override;
};

} // namespace kv
