#pragma once
// "Infolist Conversion": the batch window for converting the connections of many levels to
// master-data lists guided by a basis-model conversion file. The conversion file's format is not
// settled, so the window offers its points and the file choice but cannot start yet.

#include "app/masterdata/FrmBatchBase.h"

class QLineEdit;
class QToolButton;

namespace kv {

class TFormChangeInfoFromLists : public TFormBatchBase {
    Q_OBJECT
public:
    TFormChangeInfoFromLists(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer, const TListOfCustomers &Customers);

    // The 12 conversion points (point n in bit n).
    TBatchItems GetChangeItems() const { return GetItems(); }
    void SetChangeItems(const TBatchItems &Items) { SetItems(Items); }

    QLineEdit *Edit1 = nullptr;
    QToolButton *sbWorkplan = nullptr;
    QLabel *lbNotAvailable = nullptr;

protected:
    bool Startable() const override { return false; }
    // Never reached: Start stays disabled.
    void PlanTypeWork(TLevel &, TCustomer &, TPlanType) override {}
};

} // namespace kv
