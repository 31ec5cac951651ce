#include "persistence/mappers/TrimProxy.h"

#include "domain/levels/LevelRecords.h"

namespace kv {

KV_IMPLEMENT_CLASS(TISOProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TTrimProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TTrim2Proxy, TTrimProxy, nullptr)
KV_IMPLEMENT_CLASS(TTrimWPProxy, TProxyNotifyer, nullptr)

void TISOProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TISOInfo::StaticClassInfo());
    IncludeOption(TProxyOption::poUpdateOwner);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("ISOInfo"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
    // The six codes are declared by the record's properties (ISOInfos.cpp).
}

void TTrimProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TTrimInfo::StaticClassInfo());
    IncludeOption(TProxyOption::poUpdateOwner);
    SetTableName(QStringLiteral("TrimInfo"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
    // The rounds of the three periods are declared by the record's properties (TrimInfos.cpp).
}

void TTrim2Proxy::SetProperties()
{
    TTrimProxy::SetProperties();
    SetObjectClass(&TTrimInfo2::StaticClassInfo());
}

void TTrimWPProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TTrimInfoWP::StaticClassInfo());
    IncludeOption(TProxyOption::poUpdateOwner);
    SetTableName(QStringLiteral("TrimInfoWP"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
    // The eight rounds are declared by the record's properties (TrimInfos.cpp).
}

} // namespace kv
