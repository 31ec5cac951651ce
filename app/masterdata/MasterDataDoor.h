#pragma once
// The master-data editors as the main window reaches them: the basis-set list, the calendars and
// periods windows, the basis-model list frame, picker and recalculation, the service-profile and
// room-group list frames, the frequency-profile picker, the ISO-code dialog, the object-set window and
// picker, the instruction catalogue and the instructions of a level. The program installs it on the main
// window's doors; list frames of the kinds not built here stay the main window's plain frames.

#include "app/shell/mainwindow/Subsystems.h"

namespace kv {

class TCalendarProfile;
class TPeriodProfile;

class TMasterDataDoor : public IMasterDataEditors {
public:
    bool ShowBasisSets() override;
    // The "Object sets" window, modal on the main window.
    bool ShowObjectSets() override;
    // The object-set browser on Parent (which owns it) and its basis set.
    QWidget *CreateObjectSetFrame(QWidget *Parent) override;
    void SetObjectSetFrameBasisSet(QWidget &Frame, TBasisSet *BasisSet) override;
    // The "Object set" picker over a kind's global list with Current selected.
    TBaseObject *PickObjectSet(QWidget *Owner, TBaseList *Sets, TBaseObject *Current) override;
    void ShowCalendars() override;
    void ShowPeriods() override;
    TFrameStdList *CreateListFrame(const QString &ClassName, QWidget *Parent) override;
    void FillListFrame(TFrameStdList &Frame, const QString &ClassName, TBasisSet *BasisSet, TCustomer *Customer) override;
    bool ChooseBasisModel(TLevelType LevelType, TBasisSet *BasisSet, TBaseObject *Selected, TBaseObject *&Chosen) override;
    bool RecalculateBasisModels(QWidget *Owner, TFrameStdList *Frame, TBasisSet *BasisSet) override;
    void EditSelectedAreaSimpleCalc(TFrameStdList &Frame) override;
    TFreqProfile *PickFreqProfile(QWidget *Owner, TBaseList *Profiles, TFreqProfile *Current) override;
    // The picker over the object set's profiles with the one named Current selected, on the main window.
    bool ChooseFrequencyProfile(TBaseObject *ObjectSet, const QString &Current, TBaseObject *&Chosen) override;
    bool EditISOCodes(QWidget *Owner, TISOInfo &Info, bool ViewOnly) override;
    void ShowInstructions() override;
    void ShowLevelInstructions(QWidget *Owner, TLevel *Level) override;

    // The calendars / periods window modal on Owner with Current (may be nullptr) selected.
    static void ShowCalendarsOf(QWidget *Owner, TCalendarProfile *Current);
    static void ShowPeriodsOf(QWidget *Owner, TPeriodProfile *Current);
};

} // namespace kv
