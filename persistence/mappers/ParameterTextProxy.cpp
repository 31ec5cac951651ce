#include "persistence/mappers/ParameterTextProxy.h"

#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/ParameterTextInfos.h"

namespace kv {

KV_IMPLEMENT_CLASS(TParameterTextProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TWPParameterTextProxy, TParameterTextProxy, nullptr)
KV_IMPLEMENT_CLASS(TAltCalcProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TAreaCalcProxy, TAltCalcProxy, nullptr)
KV_IMPLEMENT_CLASS(TSimpleCalcProxy, TAltCalcProxy, nullptr)

namespace {
using F = TFieldType;
void key(TAttributeList &A) { A.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true); }
void text(TAttributeList &A, int N)
{
    A.AddItem(QStringLiteral("ParamText%1").arg(N), QStringLiteral("ParameterText%1").arg(N), F::ftString, 30)
        ->SetNullValue(QString());
}
} // namespace

void TParameterTextProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TParameterTextInfo::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poUpdateOwner);
    SetTableName(QStringLiteral("ParameterTextInfo"));
    TAttributeList &a = Attributes();
    for (int i = 1; i <= 9; ++i)
        text(a, i);
    key(a); // the tenth column
    for (int i = 10; i <= 20; ++i)
        text(a, i);
}

void TWPParameterTextProxy::SetProperties()
{
    TParameterTextProxy::SetProperties();
    SetObjectClass(&TWPParameterTextInfo::StaticClassInfo());
    SetTableName(QStringLiteral("WPParamTextInfo"));
}

void TAltCalcProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TAltCalcInfo::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    IncludeOption(TProxyOption::poUpdateOwner);
    SetTableName(QStringLiteral("AltCalcInfo"));
    TAttributeList &a = Attributes();
    for (const char *kind : {"Time", "Cost"}) {
        for (int p = 1; p <= 3; ++p)
            for (const char *category : {"Daily", "Weekly", "Thorough", "Trim"})
                a.AddItem(QStringLiteral("%1P%2%3").arg(QLatin1String(category)).arg(p).arg(QLatin1String(kind)), {},
                          F::ftFloat)
                    ->SetNullValue(0.0);
        for (const char *periodic : {"Periodic1", "Periodic2", "Spring"})
            a.AddItem(QLatin1String(periodic) + QLatin1String(kind), {}, F::ftFloat)->SetNullValue(0.0);
    }
    key(a);
}

void TAreaCalcProxy::SetProperties()
{
    TAltCalcProxy::SetProperties();
    SetObjectClass(&TAreaCalcInfo::StaticClassInfo());
}

void TSimpleCalcProxy::SetProperties()
{
    TAltCalcProxy::SetProperties();
    SetObjectClass(&TSimpleCalcInfo::StaticClassInfo());
}

} // namespace kv
