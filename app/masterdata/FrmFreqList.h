#pragma once
// The "Freqency profiles" window: the frequency-profile list frame in a modal window, which
// callers also use to pick a profile for their frequency box.
//
// Use: create, SetProfileList, optionally SetSelectionMode and SelectProfile, show it modally and
// on OK take GetSelectedProfile's user ID.

#include "app/shell/bases/FormBase.h"

namespace kv {

class TBaseList;
class TFreqProfile;
class TFrameFreqProfiles;

class TFormFreqList : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormFreqList(QWidget *Owner = nullptr);

    // The frame shows the list (not owned) and reloads.
    void SetProfileList(TBaseList *List);
    // Only Select and Close, single selection; double click and Space choose.
    void SetSelectionMode();
    // Selects the profile's row (nothing for nullptr or a profile without one).
    void SelectProfile(TFreqProfile *Profile);
    // The profile of the selected row; nullptr when none is selected.
    TFreqProfile *GetSelectedProfile() const;

    TFrameFreqProfiles *FrameFreqProfiles;
};

} // namespace kv
