#pragma once
// The list frame of a basis set's service profiles: ID, name, quality profile, the programmes and
// alternate programmes of the three periods and the seven frequency profiles, and (with the chart
// on) how many of the customer's rooms use each profile, all, active and inactive. New and Edit
// open the "Service Profile" editor; writing needs the model-data right. Nothing is owned.

#include "app/masterdata/BasisSetListFrame.h"
#include "app/masterdata/UsageColumns.h"

#include <QDialog>

#include <functional>

namespace kv {

class TBasisSet;
class TCustomer;

class TFrameServProfList : public TBasisSetListFrame {
    Q_OBJECT
public:
    enum TColumn {
        colID, colName, colQual, colPgm1, colAlt1, colPgm2, colAlt2, colPgm3, colAlt3, colFloor, colInv, colWall, colCei,
        colSuppl, colWin, colOutd, colTotalRooms, colTotalArea, colActiveRooms, colActiveArea, colInactiveRooms,
        colInactiveArea, ColumnCount
    };

    explicit TFrameServProfList(QWidget *Parent = nullptr);

    void EditItem() override;
    // Repeats the editor while it is confirmed and the user's AutoCreate is on.
    void NewItem() override;
    // The usage columns of all rows come from one walk over the customer's rooms.
    void FillList() override;
    void UpdateListItem(TBaseObject *Obj) override;
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;

    // Runs the editor modally; a test replaces it.
    std::function<int(QDialog &)> RunModal;

protected:
    TBaseList *ListOf(TBasisSet &BasisSet) const override;

private:
    void setRow(QTreeWidgetItem *Item, TBaseObject &Profile, bool Counts);

    TListUsage m_usage{&TCustomer::GetServiceProfileUsage};
};

} // namespace kv
