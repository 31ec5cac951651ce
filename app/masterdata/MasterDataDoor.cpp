#include "app/masterdata/MasterDataDoor.h"

#include "app/masterdata/FrmBasisSetList.h"
#include "app/masterdata/FrmCalendars.h"
#include "app/masterdata/FrmFreqList.h"
#include "app/masterdata/FrmISOCodes.h"
#include "app/masterdata/FrmPeriods.h"
#include "app/shell/bases/FormBase.h"

namespace kv {

bool TMasterDataDoor::ShowBasisSets()
{
    TFmBasisSetList list(TFormBase::ApplicationMainForm(), this);
    list.LoadBasisSets();
    list.exec();
    return true;
}

void TMasterDataDoor::ShowCalendars() { ShowCalendarsOf(TFormBase::ApplicationMainForm(), nullptr); }

void TMasterDataDoor::ShowPeriods() { ShowPeriodsOf(TFormBase::ApplicationMainForm(), nullptr); }

void TMasterDataDoor::ShowCalendarsOf(QWidget *Owner, TCalendarProfile *Current)
{
    TCalendarsForm form(Owner);
    if (Current)
        form.SelectCalendar(Current);
    form.exec();
}

void TMasterDataDoor::ShowPeriodsOf(QWidget *Owner, TPeriodProfile *Current)
{
    TPeriodsForm form(Owner);
    form.SelectOnShow(Current);
    form.exec();
}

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
