#include "domain/levels/Relations.h"

#include "domain/timestandards/ServiceInfos.h"

namespace kv {

KV_IMPLEMENT_CLASS(TRelation, TDepartmentRelation, KV_FACTORY(TRelation))

TServiceInfo *TRelation::GetServiceInfo() const
{
    const_cast<TRelation *>(this)->CreateAggregation(TServiceInfo::StaticClassInfo(), m_serviceInfo, true);
    return static_cast<TServiceInfo *>(m_serviceInfo);
}

void TRelation::SetServiceInfo(TServiceInfo *Value)
{
    SetAggregation(m_serviceInfo, Value);
}

void TRelation::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner && Partner == m_serviceInfo)
        m_serviceInfo = ChangeAggregation(Partner, Operation, this);
    TDepartmentRelation::Notification(Partner, Operation);
}

void TRelation::DropReference(TBaseObject *Partner)
{
    TDepartmentRelation::DropReference(Partner);
    if (Partner == m_serviceInfo)
        m_serviceInfo = nullptr;
}

void TRelation::ClearAssociations()
{
    TDepartmentRelation::ClearAssociations();
    FreeObject(m_serviceInfo);
}

} // namespace kv
