/*
 * Adds a short name box to the shared edit form and ties it to the base steps. Showing and storing
 * run the base part first, then handle the short name if the object is a TNIRImpurity. Each text
 * change in the box runs UpdateOKButton, so loading an impurity or copying the name can refresh OK
 * too.
 */
#include "app/masterdata/FrmEditNIRImpurity.h"

#include "domain/quality/NIRImpurities.h"
#include "platform/rtl/Translate.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv {

TFormEditNIRImpurity::TFormEditNIRImpurity(QWidget *Owner) : TFormEditBase(QStringLiteral("FormEditNIRImpurity"), Owner)
{
    panelHeader->setText(ResourceString("NIR Impurity"));
    setWindowTitle(ResourceString("NIR Impurity"));
    edtShortName = new QLineEdit(this);
    edtShortName->setObjectName(QStringLiteral("edtShortName"));
    edtShortName->setMaxLength(ShortNameLength);
    auto *caption = new QLabel(ResourceString("Short Name"), this);
    caption->setBuddy(edtShortName);
    // Below the name, above the comment.
    QGridLayout *grid = FieldGrid();
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(edtShortName, row, 1);
    connect(edtShortName, &QLineEdit::textChanged, this, [this] { UpdateOKButton(); });
    connect(edtName, &QLineEdit::editingFinished, this, &TFormEditNIRImpurity::NameLeft);
    setTabOrder(edtName, edtShortName);
}

void TFormEditNIRImpurity::SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer)
{
    m_basisSet = BasisSet;
    m_customer = Customer;
}

void TFormEditNIRImpurity::ShowObject()
{
    TFormEditBase::ShowObject();
    if (auto *impurity = dynamic_cast<TNIRImpurity *>(GetObject()))
        edtShortName->setText(impurity->GetShortName());
}

void TFormEditNIRImpurity::StoreObject()
{
    TFormEditBase::StoreObject();
    if (auto *impurity = dynamic_cast<TNIRImpurity *>(GetObject()))
        impurity->SetShortName(edtShortName->text());
}

void TFormEditNIRImpurity::UpdateOKButton()
{
    // The base rule must run first, as it may enable OK; the check after it only switches OK off,
    // so a refusal by either rule stands.
    TFormEditBase::UpdateOKButton();
    if (edtShortName && edtShortName->text().isEmpty())
        btnOK->setEnabled(false);
}

void TFormEditNIRImpurity::NameLeft()
{
    const QString name = edtName->text();
    // The box cuts longer text at its maximum length, so a name of 21 characters is not copied at
    // all rather than copied short.
    if (edtShortName->text().isEmpty() && name.size() <= ShortNameLength)
        edtShortName->setText(name);
}

} // namespace kv
