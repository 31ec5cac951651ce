/*
 * Each request builds a form on the stack and runs it modally, so it lives for one call only.
 * Editing reports whether the form was accepted; the start page is set on the form class
 * beforehand.
 */
#include "app/properties/customeroptions/CustomerOptionsDoor.h"

#include "app/properties/customeroptions/FrmCustomerOptions.h"

namespace kv {

void TCustomerOptionsDoor::ShowDefaultCustomerOptions()
{
    TCustomerOptionsNewForm form(m_owner);
    form.ShowDefaultCustomer();
    form.exec();
}

bool TCustomerOptionsDoor::EditCustomerOptions(QWidget *Owner, TCustomer &Customer)
{
    TCustomerOptionsNewForm form(Owner ? Owner : m_owner);
    form.SetCustomer(&Customer);
    return form.exec() == QDialog::Accepted;
}

void TCustomerOptionsDoor::SetCustomerOptionsStartPage(int Entry) { TCustomerOptionsNewForm::SetStartPage(Entry); }

} // namespace kv
