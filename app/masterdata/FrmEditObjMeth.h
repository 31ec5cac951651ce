#pragma once
// The "Edit object method" dialog: one method of an object with its standard flag, five times,
// cost, work type, comment and, for floor objects, its furnish levels. A new object method
// chooses among the set's methods that the object does not use yet. OK needs a method and the
// key-figures write right.
//
// Use: create, SetOwnerObject (the object), SetList (its object-method list), SetNewMode, and to
// edit SetObject with the object method; show modally.

#include "app/shell/bases/FormEditBase.h"

class QCheckBox;

namespace kv {

class TCustomObject;
class TMethod;
class TMethodTimes;
class TObjectMethod;
namespace components {
class TGridBox;
}

class TFormEditObjMeth : public TFormEditBase {
    Q_OBJECT
public:
    explicit TFormEditObjMeth(QWidget *Owner = nullptr);

    // The object whose methods are edited (not owned); its name shows in "Object".
    void SetOwnerObject(TCustomObject *Object);
    void SetNewMode(bool Value) override;
    void ShowObject() override;
    void StoreObject() override;
    // A method chosen; when new, one the object has no method for; the write right.
    void UpdateOKButton() override;
    // The method of the chosen row; nullptr when none.
    TMethod *ChosenMethod() const;

    components::TGridBox *cbMethods = nullptr;
    QLineEdit *edMethodName, *edObjectName;
    QCheckBox *cbStandard;
    TMethodTimes *pnTimes;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void fillMethods();
    TObjectMethod *objectMethod() const;
    int kind() const;

    TCustomObject *m_owner = nullptr;
};

} // namespace kv
