#pragma once
// The "NIR Impurity" dialog: ID, name and comment of one impurity of a basis set, and its short
// name (at most 20 characters), the caption of its column in the hygiene profiles. OK needs a
// short name too; leaving the name box while the short name is empty copies a name that fits.

#include "app/shell/bases/FormEditBase.h"

class QLineEdit;

namespace kv {

class TBasisSet;
class TCustomer;

class TFormEditNIRImpurity : public TFormEditBase {
    Q_OBJECT
public:
    static constexpr int ShortNameLength = 20;

    explicit TFormEditNIRImpurity(QWidget *Owner = nullptr);
    void SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer);
    // The base values, then the short name.
    void ShowObject() override;
    void StoreObject() override;
    // The base rule, and a short name.
    void UpdateOKButton() override;
    // What leaving the name box does: an empty short name takes a name of at most 20 characters.
    void NameLeft();

    QLineEdit *edtShortName;

private:
    TBasisSet *m_basisSet = nullptr;
    TCustomer *m_customer = nullptr;
};

} // namespace kv
