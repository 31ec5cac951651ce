#pragma once
// "Recall Floor Methods": chosen floor-method slots of every processed level set back to the
// methods of the level's own floor type, for the checked plan types.

#include "app/masterdata/FrmBatchBase.h"

namespace kv {

class TFormRecallFloorTypeInfo : public TFormBatchBase {
    Q_OBJECT
public:
    TFormRecallFloorTypeInfo(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer, const TListOfCustomers &Customers);

    // Fields 8 to 31 of the recall field catalogue; the others have no node.
    TBatchItems GetRecallItems() const { return GetItems(); }
    void SetRecallItems(const TBatchItems &Items) { SetItems(Items); }

protected:
    void PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType) override;
};

} // namespace kv
