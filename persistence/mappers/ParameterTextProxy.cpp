/*
 * Configures the mappers of the caption and alternative-calculation records. Each SetProperties
 * runs its base's version first and then sets or replaces what differs, so a derived mapper starts
 * from its family's complete setup. The IDX column is added only in the two family roots.
 */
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
} // namespace

void TParameterTextProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TParameterTextInfo::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poUpdateOwner);
    SetTableName(QStringLiteral("ParameterTextInfo"));
    // The tenth column; the texts around it are declared by the record's properties (ParameterTextInfos.cpp).
    key(Attributes());
}

void TWPParameterTextProxy::SetProperties()
{
    TParameterTextProxy::SetProperties();
    SetObjectClass(&TWPParameterTextInfo::StaticClassInfo());
    // Has to come after the base call, which sets ParameterTextInfo and would otherwise overwrite
    // this name.
    SetTableName(QStringLiteral("WPParamTextInfo"));
}

void TAltCalcProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TAltCalcInfo::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    IncludeOption(TProxyOption::poUpdateOwner);
    SetTableName(QStringLiteral("AltCalcInfo"));
    // The last column; the thirty values before it are declared by the record's properties (AltCalcInfos.cpp).
    key(Attributes());
}

// Replaces only the record class; the table AltCalcInfo, the options and IDX stay as the base call
// left them. Calling key() here too would add IDX a second time.
void TAreaCalcProxy::SetProperties()
{
    TAltCalcProxy::SetProperties();
    SetObjectClass(&TAreaCalcInfo::StaticClassInfo());
}

void TSimpleCalcProxy::SetProperties()
{
    // Without this call the mapper would have no table name, options or IDX from its family.
    TAltCalcProxy::SetProperties();
    SetObjectClass(&TSimpleCalcInfo::StaticClassInfo());
}

} // namespace kv
