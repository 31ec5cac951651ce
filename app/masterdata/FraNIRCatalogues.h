#pragma once
// The list frames of a basis set's NIR catalogue: the impurities (ID, name, short name, comment;
// edited in the "NIR Impurity" dialog) and the risk points (ID, name, comment; edited in the plain
// edit dialog). Writing needs the quality-inspection right; without it Edit reads "Show". Nothing
// is owned.

#include "app/shell/bases/FrameStdList.h"

#include <QDialog>

#include <functional>

namespace kv {

class TBasisSet;
class TBaseList;
class TCustomer;
class TFormEditBase;

// What the two frames share: the basis set and customer, and the dialog round of New and Edit.
class TFrameNIRCatalogueList : public TFrameStdList {
    Q_OBJECT
public:
    // Shows the basis set's list of the frame's kind (none without a basis set).
    void SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer);
    // Empties the chart, keeps the customer and reloads.
    void SetCustomer(TCustomer *Customer);
    TBasisSet *GetBasisSet() const { return m_basisSet; }
    TCustomer *GetCustomer() const { return m_customer; }

    void EditItem() override;
    // Repeats the dialog while it is confirmed and the user's AutoCreate is on.
    void NewItem() override;

    // Runs a created dialog modally; a test replaces it to drive the dialog.
    std::function<int(QDialog &)> RunModal;

protected:
    TFrameNIRCatalogueList(const QString &Name, const QString &ClassName, QWidget *Parent);
    // The basis set's list of the frame's kind.
    virtual TBaseList *ListOf(TBasisSet &BasisSet) const = 0;
    // A new dialog for the frame's kind (the caller owns it).
    virtual std::unique_ptr<TFormEditBase> CreateDialog() = 0;
    // The dialog on the selected object or a new one; true when a new object was confirmed.
    bool editObject(bool New);

private:
    TBasisSet *m_basisSet = nullptr;
    TCustomer *m_customer = nullptr;
};

class TFrameNIRImpurityList : public TFrameNIRCatalogueList {
    Q_OBJECT
public:
    enum TColumn { colID, colName, colShortName, colComment, ColumnCount };
    explicit TFrameNIRImpurityList(QWidget *Parent = nullptr);
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    void UpdateListItem(TBaseObject *Obj) override;

protected:
    TBaseList *ListOf(TBasisSet &BasisSet) const override;
    std::unique_ptr<TFormEditBase> CreateDialog() override;
};

class TFrameNIRRiscPointList : public TFrameNIRCatalogueList {
    Q_OBJECT
public:
    enum TColumn { colID, colName, colComment, ColumnCount };
    explicit TFrameNIRRiscPointList(QWidget *Parent = nullptr);
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    void UpdateListItem(TBaseObject *Obj) override;

protected:
    TBaseList *ListOf(TBasisSet &BasisSet) const override;
    std::unique_ptr<TFormEditBase> CreateDialog() override;
};

} // namespace kv
