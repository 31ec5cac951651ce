/*
 * Offers a dialog for choosing one method, a standard flag and a work type, and a separate
 * function that adds such a method to a list of objects. The dialog changes no object itself; its
 * getters return the choices once it has been accepted. The work type travels as a position in the
 * box, which AddMethodToObjects translates for each object.
 */
#include "app/masterdata/FrmAddMethods.h"

#include "app/components/values/GridBox.h"
#include "app/shell/StdFunctions.h"
#include "app/masterdata/FrmEditObject.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kv {

// Returns how many objects received the method, which can be fewer than were passed in. Null
// entries, group objects and objects whose list already has the method's user ID are skipped, so
// an existing entry keeps its times and work type.
int AddMethodToObjects(const std::vector<TCustomObject *> &Objects, TMethod &Method, bool StandardMethod,
                       int WorkTypeIndex)
{
    int added = 0;
    for (TCustomObject *object : Objects) {
        if (!object || dynamic_cast<TGroupObject *>(object))
            continue;
        TObjectMethodList *methods = object->GetObjectMethodList();
        if (methods->FindItem(Method.GetUserID()))
            continue;
        const TObjectBaseSet *set = ObjectSetAbove(object);
        // The box position is translated with the object type of the set above each object; an
        // object with no set above it uses type 0.
        const int kind = set ? int(set->GetObjectType()) : 0;
        // The object's own five times become the new entry's starting times. They are read before
        // Add, so the new entry cannot influence them.
        const double times[] = {object->GetTime1(), object->GetTime2(), object->GetTime3(), object->GetTime4(),
                                object->GetTime5()};
        auto *method = static_cast<TObjectMethod *>(methods->Add());
        method->SetMethod(&Method);
        method->SetWorkType(TWorkType(TSFObjFuncs::WorkTypeFromBoxIndex(kind, WorkTypeIndex)));
        method->SetTime1(times[0]);
        method->SetTime2(times[1]);
        method->SetTime3(times[2]);
        method->SetTime4(times[3]);
        method->SetTime5(times[4]);
        method->SetStandardMethod(StandardMethod);
        ++added;
    }
    return added;
}

TOKRightDlgAddMethods::TOKRightDlgAddMethods(QWidget *Owner, TMethodList *Methods, int ObjectType) : QDialog(Owner)
{
    setObjectName(QStringLiteral("OKRightDlgAddMethods"));
    setWindowTitle(ResourceString("Add methods to multiple selected objects"));
    auto *grid = new QGridLayout(this);
    cbMethods = new components::TGridBox(this);
    cbMethods->setObjectName(QStringLiteral("cbMethods"));
    cbMethods->SetDropDownRows(15);
    // Base methods are left out of the choice. Without a method list the box stays empty and OK
    // stays disabled.
    if (Methods)
        for (int i = 0, n = Methods->GetCount(); i < n; ++i)
            if (TMethod *method = Methods->GetItems(i); !method->IsBaseMethod())
                cbMethods->Items().AddObject(TStdFunctions::GetIDNameText(method), method);
    grid->addWidget(new QLabel(ResourceString("Method"), this), 0, 0);
    grid->addWidget(cbMethods, 0, 1);
    cbStandard = new QCheckBox(ResourceString("Use this as a standard method for the object."), this);
    cbStandard->setObjectName(QStringLiteral("cbStandard"));
    grid->addWidget(cbStandard, 1, 1);
    cbWorkType = new QComboBox(this);
    cbWorkType->setObjectName(QStringLiteral("cbWorkType"));
    QStringList names;
    TSFObjFuncs::FillWorkTypeNames(names, ObjectType);
    cbWorkType->addItems(names);
    // The default work type for this object type is shown in bold and preselected, so it can still
    // be recognised after another one is chosen.
    const int standard = TSFObjFuncs::GetDefaultWorkTypeIndex(ObjectType);
    QFont bold = cbWorkType->font();
    bold.setBold(true);
    cbWorkType->setItemData(standard, bold, Qt::FontRole);
    cbWorkType->setCurrentIndex(standard);
    grid->addWidget(new QLabel(ResourceString("Work type"), this), 2, 0);
    grid->addWidget(cbWorkType, 2, 1);
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(ResourceString("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // OK starts disabled and follows the selection, so the dialog cannot be accepted through it
    // until a method is chosen.
    cbMethods->OnChange = [this] { btnOK->setEnabled(GetMethod() != nullptr); };
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives nullptr when nothing is selected, since a dynamic_cast of a null pointer is null; the OK
// button's state relies on this.
TMethod *TOKRightDlgAddMethods::GetMethod() const { return dynamic_cast<TMethod *>(cbMethods->GetSelectedObject()); }

bool TOKRightDlgAddMethods::GetStandardMethod() const { return cbStandard->isChecked(); }

// A position in the box, not a TWorkType value; -1 if the box has no entries.
int TOKRightDlgAddMethods::GetWorkTypeIndex() const { return cbWorkType->currentIndex(); }

} // namespace kv
