/*
 * Gets the room and area figures of an object and puts them into list columns and the chart.
 * TListUsage::Of supplies them, from one shared walk during a fill or by counting a single object
 * otherwise.
 */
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
    // Each pass fills a pair, rooms then area: with FirstColumn 2, the active figures (k = 1) land
    // in columns 4 and 5.
    for (int k = 0; k < 3; ++k) {
        Item.setText(FirstColumn + 2 * k, QString::number(Rooms[k]));
        // Without the format object the area is shown as stored, with two decimals.
        Item.setText(FirstColumn + 2 * k + 1, formats ? formats->FormatArea(Area[k]) : QString::number(Area[k], 'f', 2));
        Item.setTextAlignment(FirstColumn + 2 * k, Qt::AlignRight | Qt::AlignVCenter);
        Item.setTextAlignment(FirstColumn + 2 * k + 1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

TCustomer::TModelUsage TListUsage::Of(TCustomer *Customer, TBaseObject &Obj)
{
    if (!Customer)
        return {};
    if (!m_filling) {
        const TActives all{TActivities::acActive, TActivities::acInactive};
        const TActives active{TActivities::acActive}, inactive{TActivities::acInactive};
        return {Customer->GetAmountByBaseObject(&Obj, all), Customer->GetAmountByBaseObject(&Obj, active),
                Customer->GetAmountByBaseObject(&Obj, inactive), Customer->GetAreaByBaseObject(&Obj, all),
                Customer->GetAreaByBaseObject(&Obj, active), Customer->GetAreaByBaseObject(&Obj, inactive)};
    }
    // The first row's customer is the one walked, and later rows read that result until EndFill
    // drops it, so one fill must stay with one customer.
    if (!m_usage)
        m_usage = (Customer->*m_walk)();
    return TCustomer::UsageOf(*m_usage, Obj);
}

void ShowUsageColumns(QTreeWidgetItem &Item, int FirstColumn, const TCustomer::TModelUsage &Usage)
{
    // Both arrays must run all, active, inactive, as showColumns pairs them by position.
    showColumns(Item, FirstColumn, {Usage.Rooms, Usage.ActiveRooms, Usage.InactiveRooms},
                {Usage.Area, Usage.ActiveArea, Usage.InactiveArea});
}

void AddUsageSlice(TFrameStdList &Frame, TBaseObject &Obj, const TCustomer::TModelUsage &Usage)
{
    Frame.AddChartValue(Obj.GetUserID(), Obj.GetText(), Usage.Area, Usage.Rooms);
}

} // namespace kv
