#pragma once
// The object editors of an object set: TFormEditObject for walls, ceilings, supplementary times,
// windows and outdoor objects (and groups of them), TFormEditInventory for inventory objects and
// TFormEditFloor for floor types with their twelve method slots. They edit the object's ID, name,
// comment, unit, note and, in its base method, the five times, cost and work type; floor types
// also their furnish levels. OK needs the key-figures write right.
//
// Use: create, SetList (the set's object list), SetNewMode, SetObject to edit, show modally.

#include "app/shell/bases/FormEditBase.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;

namespace kv {

class TBaseList;
class TCustomObject;
class TObjectBaseSet;
class TMethodTimes;
namespace components {
class TGridBox;
}

// The kind of the objects of a list (1 inventory … 7 outdoor); 0 for floor lists and other lists.
int EditObjectKind(const TBaseList *List);
// The object set above an object or list; nullptr when none.
TObjectBaseSet *ObjectSetAbove(const TBaseObject *Object);
TObjectBaseSet *ObjectSetAbove(const TBaseList *List);

// How a floor slot is stored from its box: the listed item chosen, none for an empty text, the
// current placeholder with the typed ID, the current method when its ID is the text, else a
// reference by the typed ID.
enum class TFloorSlotStore { fsItem, fsNone, fsPlaceholder, fsCurrent, fsNew };
struct TFloorSlotCurrent {
    bool Placeholder = false; // the empty placeholder (key -1)
    QString MethodID;
};
TFloorSlotStore FloorSlotStore(bool ItemSelected, const QString &Text, const std::optional<TFloorSlotCurrent> &Current);

class TFormEditObject : public TFormEditBase {
    Q_OBJECT
public:
    explicit TFormEditObject(QWidget *Owner = nullptr, const QString &Name = QStringLiteral("FormEditObject"));

    // The unit suggestions, the work-type box of the kind, the new-object defaults.
    void ListAssigned() override;
    void ShowObject() override;
    void StoreObject() override;
    // The base rule (with the key-figures write right); a group item has no times.
    void UpdateOKButton() override;

    QComboBox *cbUnitText, *cbUnitType;
    QLineEdit *edNote;
    QCheckBox *cbGroupItem;
    TMethodTimes *pnTimes;

protected:
    // A group (when "Group item" is ticked) or a plain object of the list, an undoable insert.
    TBaseObject *CreateNewObject() override;
    void showEvent(QShowEvent *Event) override;
    // The object's kind for the work types and the header: the list's, 0 for floors.
    virtual int kind() const;
    virtual int defaultUnitType() const { return 0; }
    virtual void updateEnabling();
    TCustomObject *object() const;
};

class TFormEditInventory : public TFormEditObject {
    Q_OBJECT
public:
    explicit TFormEditInventory(QWidget *Owner = nullptr);
    void ShowObject() override;
    void StoreObject() override;

    QGroupBox *gbPhysicals;
    QDoubleSpinBox *edFloorArea, *edHorizontal, *edPerimeter;
    QCheckBox *cbFloorBound = nullptr, *cbSubtract = nullptr;

protected:
    void updateEnabling() override;
};

class TFormEditFloor : public TFormEditObject {
    Q_OBJECT
public:
    explicit TFormEditFloor(QWidget *Owner = nullptr);
    void ShowObject() override;
    void StoreObject() override;

    // NormalMet1, NormalMet2, ThoroughMet1 … SpringMet2: the boxes of the six panels.
    std::array<components::TGridBox *, 12> cbSlot{};

protected:
    int kind() const override { return 0; }
    int defaultUnitType() const override { return 1; }
};

} // namespace kv
