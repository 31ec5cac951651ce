#include "app/masterdata/FrmRecallServiceProfileInfo.h"

#include "app/masterdata/RecallNodes.h"
#include "app/masterdata/RecallServiceProfileInfo.h"
#include "platform/rtl/Translate.h"

#include <QCoreApplication>

namespace kv {

TFormRecallServiceProfileInfo::TFormRecallServiceProfileInfo(QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                                                             const TListOfCustomers &Customers)
    : TFormBatchBase(QStringLiteral("FormRecallServiceProfileInfo"), Owner, std::move(Levels), CurrentCustomer, Customers)
{
    std::vector<TBatchNode> nodes;
    AddServiceInfoNodes(nodes, -1, {}, {});
    Build(RecallTexts(ResourceString("Recall Service Profile Info"), ResourceString("S&elect all")),
          nodes);
    Finish();
}

void TFormRecallServiceProfileInfo::PlanTypeWork(TLevel &Level, TCustomer &Customer, TPlanType PlanType)
{
    QCoreApplication::processEvents();
    RecallServiceProfileFields(Level, Customer, PlanType, GetRecallItems());
}

} // namespace kv
