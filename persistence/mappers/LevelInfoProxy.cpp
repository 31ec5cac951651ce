#include "persistence/mappers/LevelInfoProxy.h"

#include "domain/levels/LevelRecords.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/PeriodTotalInfos.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/WTSPInfos.h"

#include <algorithm>
#include <vector>

namespace kv {

KV_IMPLEMENT_CLASS(TParameterProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TWPParameterProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TFactorInfoProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TCleaningDaysProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TPeriodTotalInfoProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TWTSPInfoProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TCostInfoProxy, TProxyObject, nullptr)

namespace {

using F = TFieldType;

void key(TAttributeList &A) { A.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true); }

// The declaration every record mapper starts with: its class, its table and the two options.
void record(TProxyObject &M, const TClassInfo &Class, const char *Table, bool AllAttribute = true)
{
    M.SetObjectClass(&Class);
    M.IncludeOption(TProxyOption::poUpdateOwner);
    if (AllAttribute)
        M.IncludeOption(TProxyOption::poAllAttribute);
    M.SetTableName(QLatin1String(Table));
}

} // namespace

void TParameterProxy::SetProperties()
{
    TProxyObject::SetProperties();
    record(*this, TParameterInfo::StaticClassInfo(), "ParameterInfo");
    // The key, the tenth column; the record declares its values at their places (ParameterInfos.cpp).
    key(Attributes());
}

void TWPParameterProxy::SetProperties()
{
    TProxyObject::SetProperties();
    record(*this, TWPParameterInfo::StaticClassInfo(), "WPParamInfo");
    // The key, after the values the record declares (WPParameterInfos.cpp).
    key(Attributes());
}

void TFactorInfoProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    record(*this, TFactorInfo::StaticClassInfo(), "FactorInfo");
    // The key; the record declares its factors (FactorInfos.cpp).
    key(Attributes());
}

namespace {
constexpr TPeriodType kPeriods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
} // namespace

void TCleaningDaysProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    record(*this, TCleaningDays::StaticClassInfo(), "CleaningDays");
    SetOwnerClass(&TPlan::StaticClassInfo());
    // The key, after the day sets and week starts the record declares (CleaningDays.cpp).
    key(Attributes());
}

bool TCleaningDaysProxy::HoldsNoRow(TCustomPersistent *Obj)
{
    const auto *days = dynamic_cast<const TCleaningDays *>(Obj);
    if (!days)
        return false;
    return std::ranges::all_of(kPeriods, [days](TPeriodType T) { return DaysToInt(days->GetDays(T)) == 0; });
}

void TPeriodTotalInfoProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    record(*this, TPeriodTotalInfo::StaticClassInfo(), "PeriodTotalInfo");
    // The key, after the totals the record declares (PeriodTotalInfos.cpp).
    key(Attributes());
}

void TWTSPInfoProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    record(*this, TWTSPInfo::StaticClassInfo(), "WTSPInfo", false);
    // The key, after the values the record declares (WTSPInfos.cpp).
    key(Attributes());
}

void TCostInfoProxy::SetProperties()
{
    TProxyObject::SetProperties();
    record(*this, ObjectWorkTypes::TCostInfo::StaticClassInfo(), "CostInfo");
    // The key, after the rates, locks, salaries and states the record declares (ObjectWorkTypes.cpp).
    key(Attributes());
}

} // namespace kv
