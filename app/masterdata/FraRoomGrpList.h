#pragma once
// The list frame of a basis set's room groups: ID, name, with the chart on how many of the
// customer's rooms are in each group and their area (all, active, inactive), the seven time
// supplements and the comment. New and Edit open the "Room Group" editor; writing needs the
// model-data right. Nothing is owned.

#include "app/masterdata/BasisSetListFrame.h"
#include "app/masterdata/UsageColumns.h"

#include <QDialog>

#include <functional>

namespace kv {

class TBasisSet;
class TCustomer;

class TFrameRoomGrpList : public TBasisSetListFrame {
    Q_OBJECT
public:
    enum TColumn {
        colID, colName, colTotalRooms, colTotalArea, colActiveRooms, colActiveArea, colInactiveRooms, colInactiveArea,
        colFloor, colInventory, colWall, colCeiling, colWindow, colSupplTime, colOutdoor, colComment, ColumnCount
    };

    explicit TFrameRoomGrpList(QWidget *Parent = nullptr);

    void EditItem() override;
    // Repeats the editor while it is confirmed and the user's AutoCreate is on.
    void NewItem() override;
    // The usage columns of all rows come from one walk over the customer's rooms.
    void FillList() override;
    void UpdateListItem(TBaseObject *Obj) override;
    // The count columns are 80 wide with the chart on and hidden (0) without it.
    void SetShowChart(bool Value) override;
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;

    // Runs the editor modally; a test replaces it.
    std::function<int(QDialog &)> RunModal;

protected:
    TBaseList *ListOf(TBasisSet &BasisSet) const override;

private:
    void setRow(QTreeWidgetItem *Item, TBaseObject &Group, bool Counts);
    void setCountWidths(bool Shown);

    TListUsage m_usage{&TCustomer::GetRoomGroupUsage};
};

} // namespace kv
