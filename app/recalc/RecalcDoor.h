#pragma once
// The main window's door to the recalculation and end-calculation windows.

#include "app/shell/mainwindow/Subsystems.h"

namespace kv {

class TRecalcDoor : public IRecalcViews {
public:
    bool Recalculate(QWidget *Owner, TCustomer *Customer, const TListOfCustomers &Customers) override;
    bool EndCalculate(QWidget *Owner, TCustomer *Customer) override;
};

} // namespace kv
