#include "app/recalc/RecalcDoor.h"

#include "app/recalc/FrEndCalc.h"
#include "app/recalc/FrRecalculate.h"

namespace kv {

bool TRecalcDoor::Recalculate(QWidget *Owner, TCustomer *Customer, const TListOfCustomers &Customers)
{
    TFrRecalculate window(Owner, Customer, Customers);
    window.exec();
    return window.GetOpenEndCalcOnClose();
}

bool TRecalcDoor::EndCalculate(QWidget *Owner, TCustomer *Customer)
{
    TFrEndCalc window(Owner, Customer);
    window.exec();
    return window.GetOpenRecalcOnClose();
}

} // namespace kv
