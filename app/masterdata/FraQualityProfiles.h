#pragma once
// The list frames of a basis set's quality requirements: the quality profiles (ID, name, AQL, the
// eight levels and, with the chart on, how many of the customer's rooms use each profile) and the
// additional requirements (ID, name, input and impact type). Both are edited in their dialogs and
// need the model-data right to write. Nothing is owned.

#include "app/masterdata/BasisSetListFrame.h"
#include "app/masterdata/UsageColumns.h"

namespace kv {

class TFrameQualityProfileList : public TBasisSetDialogListFrame {
    Q_OBJECT
public:
    enum TColumn {
        colID, colName, colAQL, colInv1, colInv2, colWal1, colWal2, colFlo1, colFlo2, colCei1, colCei2, colTotalRooms,
        colTotalArea, colActiveRooms, colActiveArea, colInactiveRooms, colInactiveArea, ColumnCount
    };

    explicit TFrameQualityProfileList(QWidget *Parent = nullptr);
    // The usage columns of all rows come from one walk over the customer's rooms.
    void FillList() override;
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    // The counts are refilled only with the chart on and a customer.
    void UpdateListItem(TBaseObject *Obj) override;
    // The count columns are 80 wide with the chart on and 0 without it.
    void SetShowChart(bool Value) override;

protected:
    TBaseList *ListOf(TBasisSet &BasisSet) const override;
    std::unique_ptr<TFormEditBase> CreateDialog() override;

private:
    void setLevels(QTreeWidgetItem &Item, TBaseObject &Obj);
    void setCountWidths(bool Shown);

    TListUsage m_usage{&TCustomer::GetQualityProfileUsage};
};

class TFrameAdditionalRequirementList : public TBasisSetDialogListFrame {
    Q_OBJECT
public:
    enum TColumn { colID, colName, colInputType, colImpactType, ColumnCount };

    explicit TFrameAdditionalRequirementList(QWidget *Parent = nullptr);
    // A changed customer is kept and the list reloaded; the chart stays as it is.
    void SetCustomer(TCustomer *Customer) override;

protected:
    TBaseList *ListOf(TBasisSet &BasisSet) const override;
    std::unique_ptr<TFormEditBase> CreateDialog() override;
    void ShowRowColumns(QTreeWidgetItem &Item, TBaseObject &Obj) override;
};

} // namespace kv
