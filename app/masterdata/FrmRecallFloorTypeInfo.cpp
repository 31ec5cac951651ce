#include "app/masterdata/FrmRecallFloorTypeInfo.h"

#include "app/masterdata/RecallFloorTypeInfo.h"
#include "app/masterdata/RecallNodes.h"
#include "platform/rtl/Translate.h"

#include <QCoreApplication>

namespace kv {

TFormRecallFloorTypeInfo::TFormRecallFloorTypeInfo(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                                   const TListOfCustomers &Customers)
    : TFormBatchBase(QStringLiteral("FormRecallFloorTypeInfo"), Owner, std::move(Levels), CurrentCustomer, Customers)
{
    std::vector<TBatchNode> nodes;
    AddFloorMethodNodes(nodes, -1, {}, {});
    Build(RecallTexts(ResourceString("Recall Floor Methods"), ResourceString("S&elect all")),
          nodes);
    Finish();
}

void TFormRecallFloorTypeInfo::PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType)
{
    QCoreApplication::processEvents();
    RecallFloorTypeMethods(Level, Customer, PlanType, GetRecallItems());
}

} // namespace kv
