/*
 * Wraps the profile list frame in a dialog and forwards the list, the picker mode and the
 * selection to it, keeping no state besides the frame. The rows are loaded by SetProfileList, so
 * SelectProfile belongs after it.
 */
#include "app/masterdata/FrmFreqList.h"

#include "app/masterdata/FraFreqProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "platform/rtl/Translate.h"

#include <QVBoxLayout>

namespace kv {

TFormFreqList::TFormFreqList(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormFreqList"), Owner)
{
    setWindowTitle(ResourceString("Freqency profiles"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    FrameFreqProfiles = new TFrameFreqProfiles(this);
    layout->addWidget(FrameFreqProfiles);
    FrameFreqProfiles->SetButtons({TFrameStdList::TStdButton::sbNew, TFrameStdList::TStdButton::sbEdit,
                                   TFrameStdList::TStdButton::sbDelete, TFrameStdList::TStdButton::sbClose});
    resize(420, 360);
}

void TFormFreqList::SetProfileList(TBaseList *List)
{
    // The list has to be set before Reload, which fills the rows from it.
    FrameFreqProfiles->SetList(List);
    FrameFreqProfiles->Reload();
}

void TFormFreqList::SetSelectionMode() { FrameFreqProfiles->SetupAsPicker(false); }

void TFormFreqList::SelectProfile(TFreqProfile *Profile)
{
    if (Profile)
        FrameFreqProfiles->SelectObject(Profile);
}

TFreqProfile *TFormFreqList::GetSelectedProfile() const
{
    // The cast also yields nullptr for a selected item that is not a TFreqProfile.
    return dynamic_cast<TFreqProfile *>(FrameFreqProfiles->GetSelectedItem());
}

} // namespace kv
