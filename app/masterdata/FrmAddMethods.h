#pragma once
// "Add methods to multiple selected objects": the choice of one method of an object set, whether
// it becomes the objects' standard method, and its work type in the box of the set's kind. The
// caller applies the choice to the selected objects.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kv {

class TMethod;
class TMethodList;
namespace components {
class TGridBox;
}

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
