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
    for (int i = 1; i <= 6; ++i)
        a.GetItem(a.AddAttribute(QStringLiteral("ISOCode%1").arg(i), TFieldType::ftString, 12))->SetNullValue(QString());
}

void TTrimProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TTrimInfo::StaticClassInfo());
    IncludeOption(TProxyOption::poUpdateOwner);
    SetTableName(QStringLiteral("TrimInfo"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), TFieldType::ftAutoInc, 0, true);
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r)
            a.GetItem(a.AddAttribute(QStringLiteral("TrimRoundP%1R%2").arg(p).arg(r), TFieldType::ftBoolean))
                ->SetNullValue(true);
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
    // Only round 1 is done by default.
    for (int r = 1; r <= 8; ++r)
        a.GetItem(a.AddAttribute(QStringLiteral("TrimRound%1").arg(r), TFieldType::ftBoolean))->SetNullValue(r == 1);
}

} // namespace kv
