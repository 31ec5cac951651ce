/*
 * Opens the master-data windows, pickers and list frames on behalf of the main window. Windows and
 * pickers are local objects run with exec: they are filled and preselected first, and their result
 * is read after exec while they still exist. Frames are created on the heap for a parent widget
 * and filled in a separate call, where the frame's class decides how. Frames of other kinds go on
 * to IMasterDataEditors.
 */
#include "app/masterdata/MasterDataDoor.h"

#include "app/masterdata/FraBasisModels.h"
#include "app/masterdata/FraObjectSet.h"
#include "app/masterdata/FraRoomGrpList.h"
#include "app/masterdata/FraNIRCatalogues.h"
#include "app/masterdata/FraQualityProfiles.h"
#include "app/masterdata/FraServProfList.h"
#include "app/masterdata/FrmBasisModels.h"
#include "app/masterdata/FrmBasisSetList.h"
#include "app/masterdata/FrmCalendars.h"
#include "app/masterdata/FrmFreqList.h"
#include "app/masterdata/FrmISOCodes.h"
#include "app/masterdata/FrmObjectSets.h"
#include "app/masterdata/FrmInstructions.h"
#include "app/masterdata/FrmLevelInstructions.h"
#include "app/masterdata/FrmPeriods.h"
#include "app/masterdata/FrmRecalcBasisModels.h"
#include "app/masterdata/FrmSetForm.h"
#include "app/shell/bases/FormBase.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/Levels.h"


namespace kv {

// Returns true however the list was closed; the result does not tell whether something was edited.
bool TMasterDataDoor::ShowBasisSets()
{
    TFmBasisSetList list(TFormBase::ApplicationMainForm(), this);
    list.LoadBasisSets();
    list.exec();
    return true;
}

bool TMasterDataDoor::ShowObjectSets()
{
    TFmObjectSetList list(TFormBase::ApplicationMainForm());
    list.exec();
    return true;
}

QWidget *TMasterDataDoor::CreateObjectSetFrame(QWidget *Parent) { return new TFrameObjectSet(Parent); }

void TMasterDataDoor::SetObjectSetFrameBasisSet(QWidget &Frame, TBasisSet *BasisSet)
{
    // A frame of another class is left alone without a message.
    if (auto *browser = qobject_cast<TFrameObjectSet *>(&Frame))
        browser->SetBasisSet(BasisSet);
}

// Returns nullptr both on cancel and when Sets is not one of the global lists, so a caller cannot
// tell the two apart.
TBaseObject *TMasterDataDoor::PickObjectSet(QWidget *Owner, TBaseList *Sets, TBaseObject *Current)
{
    for (TObjectType kind : TFmObjectSetList::ButtonKinds) {
        // The kind is found by comparing list pointers, so Sets must be the global list itself and
        // not a copy. The test of Sets keeps a null argument from matching a kind whose global
        // list is null.
        if (GlobalObjectSetList(kind) != Sets || !Sets)
            continue;
        TFormObjectSets picker(Owner);
        picker.SetObjectType(kind);
        picker.SetupAsPicker();
        // The selection follows SetObjectType and SetupAsPicker, since it refers to the objects of
        // the kind being shown.
        if (Current)
            picker.FrameObjectSets->SelectObject(Current);
        return picker.exec() == QDialog::Accepted ? picker.GetSelectedObject() : nullptr;
    }
    return nullptr;
}

// The main window's entry passes no calendar, so the form opens with its own selection.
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
    // Handed over even when null, unlike the calendar above, which is selected only when there is
    // one.
    form.SelectOnShow(Current);
    form.exec();
}

// The name must match exactly, including case. A name not listed goes to the base class. A frame
// class added here also needs a branch in FillListFrame, unless one of the casts there already
// accepts it.
TFrameStdList *TMasterDataDoor::CreateListFrame(const QString &ClassName, QWidget *Parent)
{
    if (ClassName == QLatin1String("TFrameBasisModels"))
        return new TFrameBasisModels(Parent);
    if (ClassName == QLatin1String("TFrameServProfList"))
        return new TFrameServProfList(Parent);
    if (ClassName == QLatin1String("TFrameRoomGrpList"))
        return new TFrameRoomGrpList(Parent);
    if (ClassName == QLatin1String("TFrameQualityProfileList"))
        return new TFrameQualityProfileList(Parent);
    if (ClassName == QLatin1String("TFrameAdditionalRequirementList"))
        return new TFrameAdditionalRequirementList(Parent);
    if (ClassName == QLatin1String("TFrameNIRProfileList"))
        return new TFrameNIRProfileList(Parent);
    if (ClassName == QLatin1String("TFrameNIRImpurityList"))
        return new TFrameNIRImpurityList(Parent);
    if (ClassName == QLatin1String("TFrameNIRRiscPointList"))
        return new TFrameNIRRiscPointList(Parent);
    return IMasterDataEditors::CreateListFrame(ClassName, Parent);
}

// The type of the frame picks the branch; ClassName is used only by the base class's fallback.
void TMasterDataDoor::FillListFrame(TFrameStdList &Frame, const QString &ClassName, TBasisSet *BasisSet, TCustomer *Customer)
{
    if (auto *models = qobject_cast<TFrameBasisModels *>(&Frame)) {
        models->SetBasisSetAndCustomer(BasisSet, Customer);
        return;
    }
    if (auto *profiles = qobject_cast<TFrameServProfList *>(&Frame)) {
        profiles->SetBasisSetAndCustomer(BasisSet, Customer);
        return;
    }
    if (auto *groups = qobject_cast<TFrameRoomGrpList *>(&Frame)) {
        groups->SetBasisSetAndCustomer(BasisSet, Customer);
        return;
    }
    // Takes the remaining frames that share this base class. It stands after the specific casts
    // and before the fallback, which gets only frames that none of the casts accept.
    if (auto *frame = qobject_cast<TBasisSetDialogListFrame *>(&Frame)) {
        frame->SetBasisSetAndCustomer(BasisSet, Customer);
        return;
    }
    IMasterDataEditors::FillListFrame(Frame, ClassName, BasisSet, Customer);
}

bool TMasterDataDoor::ChooseBasisModel(TLevelType LevelType, TBasisSet *BasisSet, TBaseObject *Selected, TBaseObject *&Chosen)
{
    // Cleared first, so Chosen is null on every path that returns false.
    Chosen = nullptr;
    if (!BasisSet)
        return false;
    // A level chooses among the models of its own kind: buildings, floors or rooms.
    const int level = Ord(LevelType);
    // Three consecutive ordinals share one filter: 8 gives ltBuilding, 11 gives ltFloor and 14
    // gives ltRoom. Values outside 7 to 15, such as 5, give ltNone. Reordering TLevelType would
    // shift these ranges.
    const TLevelType filter = level >= 13 && level <= 15   ? TLevelType::ltRoom
                              : level >= 10 && level <= 12 ? TLevelType::ltFloor
                              : level >= 7 && level <= 9   ? TLevelType::ltBuilding
                                                           : TLevelType::ltNone;
    TFormBasisModels picker;
    picker.SetSelectionMode();
    picker.SetLevelTypeFilter(filter);
    picker.SetBasisModelList(BasisSet->GetBasisModelList());
    // The cast gives nullptr when Selected is null or no basis model, and the picker is then asked
    // to select nothing. The list is set before this so that the model can be found in it.
    picker.SelectBasisModel(dynamic_cast<TBasisModel *>(Selected));
    if (picker.exec() != QDialog::Accepted)
        return false;
    Chosen = picker.GetSelectedBasisModel();
    // Accepting the dialog without a selected model counts as no choice.
    return Chosen != nullptr;
}

bool TMasterDataDoor::RecalculateBasisModels(QWidget *Owner, TFrameStdList *Frame, TBasisSet *BasisSet)
{
    // Without a frame the window gets no list view and has only BasisSet to work from.
    TFrRecalcBasisModels window(Owner, Frame ? Frame->lvList : nullptr, BasisSet);
    window.exec();
    // The frame is reloaded only after a recalculation, so closing the window without one keeps
    // the list as it is.
    if (window.GetRecalculated() && Frame)
        Frame->Reload();
    return window.GetRecalculated();
}

void TMasterDataDoor::EditSelectedAreaSimpleCalc(TFrameStdList &Frame)
{
    // Frames other than the basis-model list ignore the call.
    if (auto *models = dynamic_cast<TFrameBasisModels *>(&Frame))
        models->EditSelectedAreaSimpleCalc();
}

TFreqProfile *TMasterDataDoor::PickFreqProfile(QWidget *Owner, TBaseList *Profiles, TFreqProfile *Current)
{
    // Without a list no window opens, and the result is the same nullptr as on cancel.
    if (!Profiles)
        return nullptr;
    TFormFreqList picker(Owner);
    picker.SetSelectionMode();
    picker.SetProfileList(Profiles);
    picker.SelectProfile(Current);
    return picker.exec() == QDialog::Accepted ? picker.GetSelectedProfile() : nullptr;
}

// Resolves the object set and the ID, then leaves the dialog to PickFreqProfile. An object that is
// no object set, or a set without a profile list, returns false before a window is shown.
bool TMasterDataDoor::ChooseFrequencyProfile(TBaseObject *ObjectSet, const QString &Current, TBaseObject *&Chosen)
{
    Chosen = nullptr;
    auto *set = dynamic_cast<TObjectBaseSet *>(ObjectSet);
    TFreqProfileList *profiles = set ? set->GetFreqProfileList() : nullptr;
    if (!profiles)
        return false;
    // An ID that the list does not hold gives nullptr, so the picker still opens but without a
    // preselected profile.
    auto *current = Current.isEmpty() ? nullptr : dynamic_cast<TFreqProfile *>(profiles->GetItemByID(Current));
    Chosen = PickFreqProfile(TFormBase::ApplicationMainForm(), profiles, current);
    return Chosen != nullptr;
}

bool TMasterDataDoor::EditISOCodes(QWidget *Owner, TISOInfo &Info, bool ViewOnly)
{
    TISOCodesForm form(Owner);
    form.LoadFromISOInfo(Info);
    form.SetViewOnly(ViewOnly);
    // In view-only mode even an accepted dialog writes nothing back and returns false; true means
    // that SaveToISOInfo ran on Info.
    if (form.exec() != QDialog::Accepted || ViewOnly)
        return false;
    form.SaveToISOInfo(Info);
    return true;
}

void TMasterDataDoor::ShowInstructions()
{
    TfrInstructionList list(TFormBase::ApplicationMainForm());
    list.exec();
}

void TMasterDataDoor::ShowLevelInstructions(QWidget *Owner, TLevel *Level)
{
    // Tested before the constructor call below, which reads the level's instruction list.
    if (!Level)
        return;
    TFrLevelInstructionList list(Owner, Level->GetInstructionInfoList());
    list.exec();
}

} // namespace kv
