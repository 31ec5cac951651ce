#include "app/masterdata/BasisSetListFrame.h"

#include "app/shell/bases/SummaryChart.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"

namespace kv {

void TBasisSetListFrame::SetBasisSet(TBasisSet *BasisSet)
{
    if (BasisSet == m_basisSet)
        return;
    ChartSumming->Clear();
    m_basisSet = BasisSet;
    if (BasisSet) {
        SetList(ListOf(*BasisSet));
        Reload();
    }
}

void TBasisSetListFrame::SetCustomer(TCustomer *Customer)
{
    if (Customer == m_customer)
        return;
    ChartSumming->Clear();
    m_customer = Customer;
    if (m_basisSet)
        Reload();
}

void TBasisSetListFrame::SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer)
{
    m_basisSet = BasisSet;
    SetList(BasisSet ? ListOf(*BasisSet) : nullptr);
    if (Customer == m_customer) {
        Reload();
        return;
    }
    SetCustomer(Customer);
}

bool TBasisSetListFrame::AutoCreateOn()
{
    const TUser *user = TUserList::GetActiveUser();
    return user && user->GetSettings() && user->GetSettings()->GetAutoCreate();
}

} // namespace kv
