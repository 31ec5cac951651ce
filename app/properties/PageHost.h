#pragma once
// What the property pages ask of the window they sit on: the edit protocol (record a control, or
// learn that it is being replayed onto a level), the busy reasons, the selection and the level
// type bookkeeping. The pages' library fills it from the main window; tests fill it by hand.

#include "app/shell/mainwindow/ChangeList.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <vector>

class QObject;

namespace kv {

class TBaseList;
class TBasisSet;
class TCustomer;
class TLevel;
namespace calc {
class TCalcRoom;
}

class IPageHost {
public:
    virtual ~IPageHost() = default;
    // Records Sender with its apply operation and begins an edit; false, unless the call is part
    // of a replay (Sender is the change list): then true and the handler writes into ReplayLevel().
    virtual bool NoteEditedControl(QObject *Sender, bool Preview, TChangeList::TApply Apply) = 0;
    // The level being written during a replay; none otherwise.
    virtual TLevel *ReplayLevel() const = 0;
    // The control whose recorded edit is being replayed; none otherwise.
    virtual QObject *ReplayControl() const = 0;
    virtual bool IsBusy(int Reason) const = 0;
    virtual void SetBusyFlag(int Reason) = 0;
    virtual void ClearBusyFlag(int Reason) = 0;
    virtual int GetEditState() const = 0;
    virtual bool IsAddingLevel() const = 0;
    // The focused level; none without a selection.
    virtual TLevel *CurrentLevel() const = 0;
    // The customer of the selection; none without one.
    virtual TCustomer *CurrentCustomer() const = 0;
    // The basis set of the selection's customer (else the one last used); none without one.
    virtual TBasisSet *CurrentBasisSet() const = 0;
    // The global hygienic room types.
    virtual TBaseList *HygienicRoomTypes() const = 0;
    // Begins an edit without recording a control (a key press, a new level type).
    virtual void BeginEdit() = 0;
    // OK.
    virtual void ConfirmEdit() = 0;
    // Begins the edit of a whole record (an address, a contact): a change when it is stored, else a new one.
    virtual void BeginRecordEdit(bool Exists) = 0;
    // Ends it (saved or dropped): browsing again.
    virtual void EndRecordEdit() = 0;
    // A pending edit is finished: cancelled with several levels selected, else confirmed.
    virtual void FinishPropertyEdit() = 0;
    virtual bool CanSavePage(int Kind) const = 0;
    virtual void SetBrowseModeButtons() = 0;
    virtual void SetEditModeButtons() = 0;
    virtual TLevelType GetNewLevelType() const = 0;
    virtual void SetNewLevelType(TLevelType Type) = 0;
    // The focused node is the first node of the tree.
    virtual bool CurrentIsFirstNode() const = 0;
    // The level types of the focused node's children.
    virtual std::vector<TLevelType> CurrentChildTypes() const = 0;
    // The active user marks the type as a default level.
    virtual bool IsDefaultLevelType(TLevelType Type) const = 0;
    // The active user's ID; 0 without one.
    virtual std::int32_t ActiveUserID() const = 0;
    // The database's name of a furnish level 1 … 9.
    virtual QString FurnishLevelName(int Level) const = 0;
    // The database's name of a contact type 1 … 5.
    virtual QString ContactTypeName(int Type) const = 0;
    // Shows or hides the controls only a customer part and below have.
    virtual void ShowBuildingLevelControls(TLevelType Type) = 0;
    // The window's preview calculation; none where there is no window.
    virtual calc::TCalcRoom *Preview() const { return nullptr; }
    // A click on the "Drawn" or "Prof." mark: the focused level's drawing; nothing where there is
    // no window.
    virtual void ShowFocusedDrawing() {}
    // The key-info page's link buttons: the customer's documents or image folder (Choose: picked
    // first), the focused level's images (Open: also handed to the desktop), the quick link.
    // Nothing where there is no window.
    enum class TKeyInfoLink { Folder, ChooseFolder, ImageFolder, ChooseImageFolder, ShowImages, ListImages, QuickLink };
    virtual void KeyInfoLink(TKeyInfoLink) {}
    // The calculation-kind marks: the object details, the basis model, its area and simple calculation.
    enum class TCalcKindShortcut { ObjectDetails, BasisModel, AreaSimpleCalc };
    virtual void CalcKindShortcut(TCalcKindShortcut) {}
};

} // namespace kv
