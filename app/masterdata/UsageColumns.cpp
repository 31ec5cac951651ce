#include "app/masterdata/UsageColumns.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/FrameStdList.h"
#include "domain/levels/Customers.h"

#include <QTreeWidgetItem>

namespace kv {

void ShowUsageColumns(QTreeWidgetItem &Item, int FirstColumn, TCustomer *Customer, TBaseObject &Obj)
{
    const TDMTimeFormats *formats = DMTimeFormats();
    const TActives states[] = {{TActivities::acActive, TActivities::acInactive}, {TActivities::acActive}, {TActivities::acInactive}};
    for (int k = 0; k < 3; ++k) {
        const std::int32_t rooms = Customer ? Customer->GetAmountByBaseObject(&Obj, states[k]) : 0;
        const double area = Customer ? Customer->GetAreaByBaseObject(&Obj, states[k]) : 0.0;
        Item.setText(FirstColumn + 2 * k, QString::number(rooms));
        Item.setText(FirstColumn + 2 * k + 1, formats ? formats->FormatArea(area) : QString::number(area, 'f', 2));
        Item.setTextAlignment(FirstColumn + 2 * k, Qt::AlignRight | Qt::AlignVCenter);
        Item.setTextAlignment(FirstColumn + 2 * k + 1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void AddUsageSlice(TFrameStdList &Frame, TCustomer *Customer, TBaseObject &Obj)
{
    if (!Customer)
        return;
    const TActives all{TActivities::acActive, TActivities::acInactive};
    Frame.AddChartValue(Obj.GetUserID(), Obj.GetText(), Customer->GetAreaByBaseObject(&Obj, all),
                        Customer->GetAmountByBaseObject(&Obj, all));
}

} // namespace kv
