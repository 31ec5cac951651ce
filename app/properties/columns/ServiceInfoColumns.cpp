#include "app/properties/columns/ServiceInfoColumns.h"

#include "domain/levels/Levels.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ServiceInfos.h"

namespace kv::props {

namespace {

TServiceInfo *serviceInfoOf(TBaseObject *Row)
{
    if (auto *level = dynamic_cast<TLevel *>(Row))
        return level->GetServiceInfo();
    if (auto *model = dynamic_cast<TBasisModel *>(Row))
        return model->GetServiceInfo();
    return nullptr;
}

} // namespace

QString TServiceInfoColumn::GetText(TBaseObject *Row)
{
    TServiceInfo *info = serviceInfoOf(Row);
    return info ? GetServiceText(*info) : QString();
}

bool TServiceInfoColumn::SetValue(TBaseObject *Row, const QVariant &Value)
{
    TServiceInfo *info = serviceInfoOf(Row);
    return info && SetServiceValue(*info, Value);
}

QString TServiceProfileColumn::GetServiceText(TServiceInfo &Info)
{
    return ObjectDisplayText(Info.GetServiceProfile());
}

bool TServiceProfileColumn::SetServiceValue(TServiceInfo &Info, const QVariant &Value)
{
    auto *profile = static_cast<TServiceProfile *>(ResolveObject(&TServiceProfile::StaticClassInfo(), Value));
    if (profile == Info.GetServiceProfile())
        return false;
    if (profile && profile->GetOID() >= 0)
        Info.SetNewServiceProfile(profile);
    else
        Info.SetServiceProfile(profile);
    return true;
}

QString TFreqProfileColumn::GetServiceText(TServiceInfo &Info)
{
    return ObjectDisplayText(Info.GetFreqProfile(m_type));
}

bool TFreqProfileColumn::SetServiceValue(TServiceInfo &Info, const QVariant &Value)
{
    auto *profile = static_cast<TFreqProfile *>(ResolveObject(&m_class, Value));
    if (profile == Info.GetFreqProfile(m_type))
        return false;
    Info.SetFreqProfile(m_type, profile);
    return true;
}

TFloorFreqColumn::TFloorFreqColumn(TPropManager &Manager)
    : TFreqProfileColumn(Manager, TObjectType::otFloor, TFloorFreq::StaticClassInfo())
{
}
TInventoryFreqColumn::TInventoryFreqColumn(TPropManager &Manager)
    : TFreqProfileColumn(Manager, TObjectType::otInventory, TInventoryFreq::StaticClassInfo())
{
}
TWallFreqColumn::TWallFreqColumn(TPropManager &Manager)
    : TFreqProfileColumn(Manager, TObjectType::otWall, TWallFreq::StaticClassInfo())
{
}
TCeilingFreqColumn::TCeilingFreqColumn(TPropManager &Manager)
    : TFreqProfileColumn(Manager, TObjectType::otCeiling, TCeilingFreq::StaticClassInfo())
{
}
TSupplTimeFreqColumn::TSupplTimeFreqColumn(TPropManager &Manager)
    : TFreqProfileColumn(Manager, TObjectType::otSuppTime, TSuppTimeFreq::StaticClassInfo())
{
}
TWindowFreqColumn::TWindowFreqColumn(TPropManager &Manager)
    : TFreqProfileColumn(Manager, TObjectType::otWindow, TWindowFreq::StaticClassInfo())
{
}
TOutDoorFreqColumn::TOutDoorFreqColumn(TPropManager &Manager)
    : TFreqProfileColumn(Manager, TObjectType::otOutdoor, TOutDoorFreq::StaticClassInfo())
{
}

QString TQualityProfileColumn::GetServiceText(TServiceInfo &Info)
{
    return ObjectDisplayText(Info.GetQualityProfile());
}

bool TQualityProfileColumn::SetServiceValue(TServiceInfo &Info, const QVariant &Value)
{
    auto *profile = static_cast<TQualityProfile *>(ResolveObject(&TQualityProfile::StaticClassInfo(), Value));
    if (profile == Info.GetQualityProfile())
        return false;
    Info.SetQualityProfile(profile);
    return true;
}

} // namespace kv::props
