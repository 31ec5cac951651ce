#pragma once
// "Add methods to multiple selected objects": the choice of one method of an object set, whether
// it becomes the objects' standard method, and its work type in the box of the set's kind. The
// caller applies the choice to the selected objects.

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kv {

class TCustomObject;
class TMethod;
class TMethodList;
namespace components {
class TGridBox;
}

// Gives each object that is no group and has no method of Method's ID a new object method of it:
// the work type of box index WorkTypeIndex for the object's kind, the object's own five times and
// the standard flag. Objects that have the method keep it as it is. The number of methods added.
int AddMethodToObjects(const std::vector<TCustomObject *> &Objects, TMethod &Method, bool StandardMethod,
                       int WorkTypeIndex);

class TOKRightDlgAddMethods : public QDialog {
    Q_OBJECT
public:
    // Methods: the set's method list (not owned); ObjectType its kind (floor counts as 2).
    TOKRightDlgAddMethods(QWidget *Owner, TMethodList *Methods, int ObjectType);

    // The method of the chosen row; nullptr when none.
    TMethod *GetMethod() const;
    bool GetStandardMethod() const;
    int GetWorkTypeIndex() const;

    components::TGridBox *cbMethods;
    QCheckBox *cbStandard;
    QComboBox *cbWorkType;
    QPushButton *btnOK, *btnCancel;
};

} // namespace kv
