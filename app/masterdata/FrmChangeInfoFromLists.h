#pragma once
// "Infolist Conversion": the batch window for converting the connections of many levels to
// master-data lists guided by a conversion file (its format: InfoListConversion.h).

#include "app/masterdata/FrmBatchBase.h"
#include "app/masterdata/InfoListConversion.h"

#include <optional>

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

protected:
    // Start waits for a conversion file's name.
    bool Startable() const override;
    // Reads the conversion file; a file that cannot be used shows "Error!" and runs nothing.
    bool ConfirmRun() override;
    bool LevelWork(TLevel &Level, TCustomer &Customer) override;
    void PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType) override;

private:
    // The run's conversion, read when it starts.
    std::optional<TInfoListConversion> m_conversion;
    // Whether the level being converted changed its own connections (its plan types are marked).
    bool m_levelChanged = false;
};

} // namespace kv
