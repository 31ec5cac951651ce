#pragma once
// The list frames of a basis set's NIR catalogue: the impurities (ID, name, short name, comment;
// edited in the "NIR Impurity" dialog) and the risk points (ID, name, comment; edited in the plain
// edit dialog). Writing needs the quality-inspection right; without it Edit reads "Show". Nothing
// is owned.

#include "app/masterdata/BasisSetListFrame.h"

namespace kv {

class TBaseList;

// What the NIR frames share (the hygiene profiles' too): the quality-inspection right, and a
// customer change that always empties the chart and reloads.
class TFrameNIRCatalogueList : public TBasisSetDialogListFrame {
    Q_OBJECT
public:
    // Empties the chart, keeps the customer and reloads.
    void SetCustomer(TCustomer *Customer) override;

protected:
    TFrameNIRCatalogueList(const QString &Name, const QString &ClassName, QWidget *Parent);
};

class TFrameNIRImpurityList : public TFrameNIRCatalogueList {
    Q_OBJECT
public:
    enum TColumn { colID, colName, colShortName, colComment, ColumnCount };
    explicit TFrameNIRImpurityList(QWidget *Parent = nullptr);

protected:
    TBaseList *ListOf(TBasisSet &BasisSet) const override;
    std::unique_ptr<TFormEditBase> CreateDialog() override;
    void ShowRowColumns(QTreeWidgetItem &Item, TBaseObject &Obj) override;
};

class TFrameNIRRiscPointList : public TFrameNIRCatalogueList {
    Q_OBJECT
public:
    enum TColumn { colID, colName, colComment, ColumnCount };
    explicit TFrameNIRRiscPointList(QWidget *Parent = nullptr);

protected:
    TBaseList *ListOf(TBasisSet &BasisSet) const override;
    std::unique_ptr<TFormEditBase> CreateDialog() override;
    void ShowRowColumns(QTreeWidgetItem &Item, TBaseObject &Obj) override;
};

// The hygiene profiles: ID, name, the short names of the five impurities and the comment; edited
// in the "NIR Hygiene Profile" dialog.
class TFrameNIRProfileList : public TFrameNIRCatalogueList {
    Q_OBJECT
public:
    enum TColumn { colID, colName, colImpurity1, colComment = colImpurity1 + 5, ColumnCount };
    explicit TFrameNIRProfileList(QWidget *Parent = nullptr);

protected:
    TBaseList *ListOf(TBasisSet &BasisSet) const override;
    std::unique_ptr<TFormEditBase> CreateDialog() override;
    void ShowRowColumns(QTreeWidgetItem &Item, TBaseObject &Obj) override;
};

} // namespace kv
