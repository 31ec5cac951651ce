#include "app/masterdata/MasterDataDoor.h"

#include "app/masterdata/FrmFreqList.h"
#include "app/masterdata/FrmISOCodes.h"

namespace kv {

TFreqProfile *TMasterDataDoor::PickFreqProfile(QWidget *Owner, TBaseList *Profiles, TFreqProfile *Current)
{
    if (!Profiles)
        return nullptr;
    TFormFreqList picker(Owner);
    picker.SetSelectionMode();
    picker.SetProfileList(Profiles);
    picker.SelectProfile(Current);
    return picker.exec() == QDialog::Accepted ? picker.GetSelectedProfile() : nullptr;
}

bool TMasterDataDoor::EditISOCodes(QWidget *Owner, TISOInfo &Info, bool ViewOnly)
{
    TISOCodesForm form(Owner);
    form.LoadFromISOInfo(Info);
    form.SetViewOnly(ViewOnly);
    if (form.exec() != QDialog::Accepted || ViewOnly)
        return false;
    form.SaveToISOInfo(Info);
    return true;
}

} // namespace kv
