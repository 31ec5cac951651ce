#include "app/properties/customeroptions/CustomerOptionsDoor.h"

#include "app/properties/customeroptions/FrmCustomerOptions.h"

namespace kv {

void TCustomerOptionsDoor::ShowDefaultCustomerOptions()
{
    TCustomerOptionsNewForm form(m_owner);
    form.ShowDefaultCustomer();
    form.exec();
}

} // namespace kv
