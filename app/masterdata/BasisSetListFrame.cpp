#include "app/masterdata/BasisSetListFrame.h"

#include "app/shell/bases/FormEditBase.h"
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

void TBasisSetDialogListFrame::EditItem() { editObject(false); }

void TBasisSetDialogListFrame::NewItem()
{
    if (!GetList() || !MayWrite())
        return;
    while (editObject(true) && AutoCreateOn()) {
    }
}

bool TBasisSetDialogListFrame::editObject(bool New)
{
    std::unique_ptr<TFormEditBase> dialog = CreateDialog();
    dialog->SetEditable(MayWrite());
    dialog->SetList(GetList());
    if (!New) {
        TBaseObject *selected = GetSelectedItem();
        if (!selected)
            return false;
        dialog->SetObject(selected);
    }
    dialog->SetNewMode(New);
    if (RunModal(*dialog) != QDialog::Accepted)
        return false;
    MarkEdited();
    if (!New) {
        UpdateListItem(dialog->GetObject());
        return false;
    }
    MarkAdded();
    // The insert's notification may come later (or not at all in a bulk load): the row is made here.
    if (dialog->GetObject() && !FindItem(dialog->GetObject()))
        AddListItem(dialog->GetObject());
    SelectObject(dialog->GetObject());
    return true;
}

} // namespace kv
