/*
 * Opens the two options dialogs modally and reports whether they closed with OK; both go through
 * run, where a ModalRunner that is set takes the place of the dialog's own exec.
 */
#include "app/shell/OptionsDialogsDoor.h"

#include "app/shell/SystemAndDatabaseOptions.h"
#include "app/shell/UserBasedOptions.h"
#include "domain/users/Users.h"

namespace kv {

int TOptionsDialogsDoor::run(QDialog &Dialog) const { return ModalRunner ? ModalRunner(Dialog) : Dialog.exec(); }

bool TOptionsDialogsDoor::ShowUserOptions(QWidget *Owner, int Page, bool Defaults)
{
    TUser *user = TUserList::GetActiveUser();
    // Without an active user there are no settings to edit, so the caller gets the same false as
    // for a cancelled dialog.
    if (!user)
        return false;
    // Remembered before the form is constructed; a negative Page leaves the earlier choice alone.
    if (Page >= 0)
        TUserBasedOptionsForm::SetRememberedPage(Page);
    TUserBasedOptionsForm form(Owner);
    form.LoadAll(user->GetSettings());
    if (Defaults)
        form.EnterDefaultMode();
    // The dialog's Save writes the settings and closes with OK.
    return run(form) == QDialog::Accepted;
}

bool TOptionsDialogsDoor::ShowSystemOptions(QWidget *Owner, TSystemStart Start, IDigitizer *Digitizer)
{
    TSystemAndDatabaseOptionsForm form(TSystemOptionsServices::FromCollector(Digitizer), Owner);
    if (Start == TSystemStart::RuntimeSettings)
        form.OpenOnRuntimeSettings();
    else if (Start == TSystemStart::DigitizerSettings)
        form.OpenOnDigitizerSettings();
    return run(form) == QDialog::Accepted;
}

} // namespace kv
