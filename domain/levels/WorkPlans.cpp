#include "domain/levels/WorkPlans.h"

#include "domain/timestandards/ServiceInfos.h"

namespace kv {

KV_IMPLEMENT_CLASS(TWorkPlan, TRelation, KV_FACTORY(TWorkPlan),
                   kv::Published("UserID", &TWorkPlan::GetUserID, &TWorkPlan::SetUserID),
                   kv::Published("Text", &TWorkPlan::GetText, &TWorkPlan::SetText),
                   kv::Published("ServiceInfo", &TWorkPlan::GetServiceInfo, &TWorkPlan::SetServiceInfo))

TWorkPlan::TWorkPlan(TBaseObject *AOwner, std::int32_t AOID)
    : TRelation(AOwner, AOID), m_objectWorkType(std::make_unique<ObjectWorkTypes::TObjectWorkType>(this))
{
}

} // namespace kv
