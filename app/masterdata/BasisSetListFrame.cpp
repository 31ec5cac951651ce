/*
 * Keeps the shown list in step with a basis set and a customer, and runs the edit dialog for its
 * objects. Setting either one empties the chart and reloads only on a real change, while the
 * combined setter arranges a single reload for both. The dialog frame funnels editing and creating
 * through one method and refills the extra columns on adding and updating.
 */
#include "app/masterdata/BasisSetListFrame.h"

#include "app/shell/bases/FormEditBase.h"
#include "app/shell/bases/SummaryChart.h"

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
    // SetCustomer returns at once for an unchanged customer, so the new list is loaded here.
    if (Customer == m_customer) {
        Reload();
        return;
    }
    SetCustomer(Customer);
}

void TBasisSetDialogListFrame::EditItem() { editObject(false); }

void TBasisSetDialogListFrame::NewItem()
{
    if (!GetList() || !MayWrite())
        return;
    // The lambda's result is true only for a confirmed new object, so a cancelled dialog ends the
    // repetition.
    RepeatWhileAutoCreate([this] { return editObject(true); });
}

QTreeWidgetItem *TBasisSetDialogListFrame::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = TBasisSetListFrame::AddListItem(Obj);
    if (item && Obj)
        ShowRowColumns(*item, *Obj);
    return item;
}

void TBasisSetDialogListFrame::UpdateListItem(TBaseObject *Obj)
{
    TBasisSetListFrame::UpdateListItem(Obj);
    if (QTreeWidgetItem *item = FindItem(Obj); item && Obj)
        ShowRowColumns(*item, *Obj);
}

bool TBasisSetDialogListFrame::editObject(bool New)
{
    std::unique_ptr<TFormEditBase> dialog = CreateDialog();
    return RunEditDialog(*dialog, New, RunModal);
}

} // namespace kv
