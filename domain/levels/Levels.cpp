#include "domain/levels/Levels.h"

#include "domain/timestandards/ServiceInfos.h"

namespace kv {

KV_IMPLEMENT_CLASS(TLevel, TDepartmentRelation, KV_FACTORY(TLevel),
                   kv::Published("UserID", &TLevel::GetUserID, &TLevel::SetUserID),
                   kv::Published("Text", &TLevel::GetText, &TLevel::SetText),
                   kv::Published("ServiceInfo", &TLevel::GetServiceInfo, &TLevel::SetServiceInfo))

TServiceInfo *TLevel::GetServiceInfo() const
{
    const_cast<TLevel *>(this)->CreateAggregation(TServiceInfo::StaticClassInfo(), m_serviceInfo, true);
    return static_cast<TServiceInfo *>(m_serviceInfo);
}

void TLevel::SetServiceInfo(TServiceInfo *Value)
{
    SetAggregation(m_serviceInfo, Value);
}

void TLevel::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner && Partner == m_serviceInfo)
        m_serviceInfo = ChangeAggregation(Partner, Operation, this);
    TDepartmentRelation::Notification(Partner, Operation);
}

void TLevel::DropReference(TBaseObject *Partner)
{
    TDepartmentRelation::DropReference(Partner);
    if (Partner == m_serviceInfo)
        m_serviceInfo = nullptr;
}

void TLevel::ClearAssociations()
{
    TDepartmentRelation::ClearAssociations();
    FreeObject(m_serviceInfo);
}

} // namespace kv
