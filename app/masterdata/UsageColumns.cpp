#include "app/masterdata/UsageColumns.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/FrameStdList.h"
#include "domain/levels/Customers.h"

#include <QTreeWidgetItem>

namespace kv {

namespace {

void showColumns(QTreeWidgetItem &Item, int FirstColumn, const std::int32_t (&Rooms)[3], const double (&Area)[3])
{
    const TDMTimeFormats *formats = DMTimeFormats();
    for (int k = 0; k < 3; ++k) {
        Item.setText(FirstColumn + 2 * k, QString::number(Rooms[k]));
        Item.setText(FirstColumn + 2 * k + 1, formats ? formats->FormatArea(Area[k]) : QString::number(Area[k], 'f', 2));
        Item.setTextAlignment(FirstColumn + 2 * k, Qt::AlignRight | Qt::AlignVCenter);
        Item.setTextAlignment(FirstColumn + 2 * k + 1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

void ShowUsageColumns(QTreeWidgetItem &Item, int FirstColumn, TCustomer *Customer, TBaseObject &Obj)
{
    const TActives states[] = {{TActivities::acActive, TActivities::acInactive}, {TActivities::acActive}, {TActivities::acInactive}};
    std::int32_t rooms[3] = {};
    double area[3] = {};
    for (int k = 0; Customer && k < 3; ++k) {
        rooms[k] = Customer->GetAmountByBaseObject(&Obj, states[k]);
        area[k] = Customer->GetAreaByBaseObject(&Obj, states[k]);
    }
    showColumns(Item, FirstColumn, rooms, area);
}

void ShowUsageColumns(QTreeWidgetItem &Item, int FirstColumn, const TCustomer::TModelUsage &Usage)
{
    showColumns(Item, FirstColumn, {Usage.Rooms, Usage.ActiveRooms, Usage.InactiveRooms},
                {Usage.Area, Usage.ActiveArea, Usage.InactiveArea});
}

void AddUsageSlice(TFrameStdList &Frame, TCustomer *Customer, TBaseObject &Obj)
{
    if (!Customer)
        return;
    const TActives all{TActivities::acActive, TActivities::acInactive};
    Frame.AddChartValue(Obj.GetUserID(), Obj.GetText(), Customer->GetAreaByBaseObject(&Obj, all),
                        Customer->GetAmountByBaseObject(&Obj, all));
}

void AddUsageSlice(TFrameStdList &Frame, TBaseObject &Obj, const TCustomer::TModelUsage &Usage)
{
    Frame.AddChartValue(Obj.GetUserID(), Obj.GetText(), Usage.Area, Usage.Rooms);
}

} // namespace kv
