#include "app/masterdata/FrmAddMethods.h"

#include "app/components/values/GridBox.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/Methods.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kv {

TOKRightDlgAddMethods::TOKRightDlgAddMethods(QWidget *Owner, TMethodList *Methods, int ObjectType) : QDialog(Owner)
{
    setObjectName(QStringLiteral("OKRightDlgAddMethods"));
    setWindowTitle(ResourceString("Add methods to multiple selected objects"));
    auto *grid = new QGridLayout(this);
    cbMethods = new components::TGridBox(this);
    cbMethods->setObjectName(QStringLiteral("cbMethods"));
    cbMethods->SetDropDownRows(15);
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
    cbMethods->OnChange = [this] { btnOK->setEnabled(GetMethod() != nullptr); };
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TMethod *TOKRightDlgAddMethods::GetMethod() const { return dynamic_cast<TMethod *>(cbMethods->GetSelectedObject()); }

bool TOKRightDlgAddMethods::GetStandardMethod() const { return cbStandard->isChecked(); }

int TOKRightDlgAddMethods::GetWorkTypeIndex() const { return cbWorkType->currentIndex(); }

} // namespace kv
