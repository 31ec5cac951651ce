#include "app/masterdata/FrmRecallFloorTypeInfo.h"

#include "app/masterdata/RecallFloorTypeInfo.h"
#include "app/masterdata/RecallNodes.h"

#include <QCoreApplication>

namespace kv {

TFormRecallFloorTypeInfo::TFormRecallFloorTypeInfo(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                                   const TListOfCustomers &Customers)
    : TFormBatchBase(QStringLiteral("FormRecallFloorTypeInfo"), Owner, std::move(Levels), CurrentCustomer, Customers)
{
    std::vector<TBatchNode> nodes;
    AddFloorMethodNodes(nodes, -1, {}, {});
    Build({QStringLiteral("Recall Floor Methods"), QStringLiteral("Recall following informations"),
           QStringLiteral("Set info to the following plantype(s)"), QStringLiteral("Do NOT recall on locked levels!"),
           QStringLiteral("S&elect all"), QStringLiteral("All levels?"),
           QStringLiteral("Recall will affect all customer related levels!\r\nIs that correct?")},
          nodes);
    Finish();
}

void TFormRecallFloorTypeInfo::PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType)
{
    QCoreApplication::processEvents();
    RecallFloorTypeMethods(Level, Customer, PlanType, GetRecallItems());
}

} // namespace kv
