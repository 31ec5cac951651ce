#include "persistence/mappers/SampleRecordProxy.h"

#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "persistence/mappers/MapperHelpers.h"

namespace kv {

KV_IMPLEMENT_CLASS(TSampleScaleProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TSampleHygienicProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TSampleNIRProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TSampleNIRPrimaryProxy, TSampleNIRProxy, nullptr)
KV_IMPLEMENT_CLASS(TSampleNIRExtraProxy, TSampleNIRProxy, nullptr)
#define KV_HYGIENIC_PROXY(Proxy, Record)                                                           \
    KV_IMPLEMENT_CLASS(Proxy, TSampleHygienicProxy, nullptr)                                       \
    const TClassInfo &Proxy::RecordClass() const { return Record::StaticClassInfo(); }
KV_HYGIENIC_PROXY(TSampleHygPatientLightProxy, THygPatientLight)
KV_HYGIENIC_PROXY(TSampleHygBedsideProxy, THygBedside)
KV_HYGIENIC_PROXY(TSampleHygSinkAndFaucetProxy, THygSinkAndFaucet)
KV_HYGIENIC_PROXY(TSampleHygScreensProxy, THygScreens)
KV_HYGIENIC_PROXY(TSampleHygOtherSanitaryProxy, THygOtherSanitary)
KV_HYGIENIC_PROXY(TSampleHygGripProxy, THygGrip)
KV_HYGIENIC_PROXY(TSampleHygTableProxy, THygTable)
KV_HYGIENIC_PROXY(TSampleHygStandsProxy, THygStands)
KV_HYGIENIC_PROXY(TSampleHygTechInstProxy, THygTechInst)
KV_HYGIENIC_PROXY(TSampleHygOtherTechInstProxy, THygOtherTechInst)
#undef KV_HYGIENIC_PROXY
const TClassInfo &TSampleNIRPrimaryProxy::RecordClass() const { return TSampleNIRPrimary::StaticClassInfo(); }
const TClassInfo &TSampleNIRExtraProxy::RecordClass() const { return TSampleNIRExtra::StaticClassInfo(); }

namespace {

using F = TFieldType;

// The scale's integer columns after the key, in the table's order, with their fields.
struct TScaleColumn {
    const char *Name;
    std::int32_t (TSampleScale::*Get)() const;
    void (TSampleScale::*Set)(std::int32_t);
};
constexpr TScaleColumn kScaleColumns[] = {
    {"GarbageHard", &TSampleScale::GetGarbageHard, &TSampleScale::SetGarbageHard},
    {"GarbageEasy", &TSampleScale::GetGarbageEasy, &TSampleScale::SetGarbageEasy},
    {"DustEasy", &TSampleScale::GetDustEasy, &TSampleScale::SetDustEasy},
    {"BigSpotsHard", &TSampleScale::GetBigSpotsHard, &TSampleScale::SetBigSpotsHard},
    {"DustHard", &TSampleScale::GetDustHard, &TSampleScale::SetDustHard},
    {"SmallSpotsHard", &TSampleScale::GetSmallSpotsHard, &TSampleScale::SetSmallSpotsHard},
    {"BigSpotsEasy", &TSampleScale::GetBigSpotsEasy, &TSampleScale::SetBigSpotsEasy},
    {"SmallSpotsEasy", &TSampleScale::GetSmallSpotsEasy, &TSampleScale::SetSmallSpotsEasy},
    // Written for other readers, never read back: in a normal inspection they are computed.
    {"BigSpotsLevel", &TSampleScale::GetBigSpotsLevel, nullptr},
    {"GreesLevel", &TSampleScale::GetGreesLevel, nullptr},
    {"RequiredBigSpotsLevel", &TSampleScale::GetRequiredBigSpotsLevel, &TSampleScale::SetRequiredBigSpotsLevel},
    {"RequiredGreesLevel", &TSampleScale::GetRequiredGreesLevel, &TSampleScale::SetRequiredGreesLevel},
};

enum HygienicColumn {
    yIDX, yRejected, yHygienicLevelAcceptance, yCheckHumanBio, yHumanBio, yDustVisible, yDustHardlyVisible,
    yWasteVisible, yWasteHardlyVisible
};
enum NIRColumn {
    nIDX, nRejected, nProfilePrimary, nUsedNIRProfile = nProfilePrimary + 3, nInfoTextPrimary,
    nInspectedNIRProfileID = nInfoTextPrimary + 3, nInspectedNIRProfileName
};
constexpr TNIRHygieneProfileType kSlots[] = {TNIRHygieneProfileType::nptPrimary, TNIRHygieneProfileType::nptSecondary,
                                             TNIRHygieneProfileType::nptTertiary};

} // namespace

// ---- TSampleScaleProxy --------------------------------------------------------------------------------

void TSampleScaleProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TSampleScale::StaticClassInfo());
    SetOwnerClass(&TSampleLevel::StaticClassInfo());
    SetTableName(QStringLiteral("SampleScale"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    for (const TScaleColumn &c : kScaleColumns)
        a.AddAttribute(QLatin1String(c.Name), F::ftInteger);
}

void TSampleScaleProxy::GetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TSampleScale *>(Obj);
    if (!s)
        return;
    const TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error writing ", [&] {
        SetOID(s, a.GetItem(0)->GetValue());
        for (int i = 0; i < int(std::size(kScaleColumns)); ++i)
            if (kScaleColumns[i].Set)
                (s->*kScaleColumns[i].Set)(a.GetItem(i + 1)->GetAsInteger());
    });
}

void TSampleScaleProxy::SetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TSampleScale *>(Obj);
    if (!s)
        return;
    TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error reading ", [&] {
        a.GetItem(0)->SetAsInteger(s->GetOID());
        for (int i = 0; i < int(std::size(kScaleColumns)); ++i)
            a.GetItem(i + 1)->SetAsInteger((s->*kScaleColumns[i].Get)());
    });
}

// ---- TSampleHygienicProxy -----------------------------------------------------------------------------

void TSampleHygienicProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&RecordClass());
    SetOwnerClass(&TSampleLevel::StaticClassInfo());
    SetTableName(QStringLiteral("SampleHygienic"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("Rejected"), F::ftBoolean);
    a.AddAttribute(QStringLiteral("HygienicLevelAcceptance"), F::ftSmallint);
    a.AddAttribute(QStringLiteral("CheckHumanBio"), F::ftBoolean);
    for (const char *column : {"HumanBio", "DustVisible", "DustHardlyVisible", "WasteLooseDirtVisible"})
        a.AddAttribute(QLatin1String(column), F::ftSmallint);
    // The stored name is cut to 23 characters.
    a.AddAttribute(QStringLiteral("WasteLooseDirtHardlyVis"), F::ftSmallint);
}

void TSampleHygienicProxy::GetValues(TCustomPersistent *Obj)
{
    auto *h = dynamic_cast<TSampleHygienic *>(Obj);
    if (!h)
        return;
    const TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error writing ", [&] {
        SetOID(h, a.GetItem(yIDX)->GetValue());
        h->SetRejected(a.GetItem(yRejected)->GetAsBoolean());
        h->SetHygienicLevelAcceptance(a.GetItem(yHygienicLevelAcceptance)->GetAsInteger());
        h->SetCheckHumanBio(a.GetItem(yCheckHumanBio)->GetAsBoolean());
        h->SetHumanBio(a.GetItem(yHumanBio)->GetAsInteger());
        h->SetDustVisible(a.GetItem(yDustVisible)->GetAsInteger());
        h->SetDustHardlyVisible(a.GetItem(yDustHardlyVisible)->GetAsInteger());
        h->SetWasteLooseDirtVisible(a.GetItem(yWasteVisible)->GetAsInteger());
        h->SetWasteLooseDirtHardlyVisible(a.GetItem(yWasteHardlyVisible)->GetAsInteger());
    });
}

void TSampleHygienicProxy::SetValues(TCustomPersistent *Obj)
{
    auto *h = dynamic_cast<TSampleHygienic *>(Obj);
    if (!h)
        return;
    TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error reading ", [&] {
        a.GetItem(yIDX)->SetAsInteger(h->GetOID());
        a.GetItem(yRejected)->SetAsBoolean(h->GetRejected());
        a.GetItem(yHygienicLevelAcceptance)->SetAsInteger(h->GetHygienicLevelAcceptance());
        a.GetItem(yCheckHumanBio)->SetAsBoolean(h->GetCheckHumanBio());
        a.GetItem(yHumanBio)->SetAsInteger(h->GetHumanBio());
        a.GetItem(yDustVisible)->SetAsInteger(h->GetDustVisible());
        a.GetItem(yDustHardlyVisible)->SetAsInteger(h->GetDustHardlyVisible());
        a.GetItem(yWasteVisible)->SetAsInteger(h->GetWasteLooseDirtVisible());
        a.GetItem(yWasteHardlyVisible)->SetAsInteger(h->GetWasteLooseDirtHardlyVisible());
    });
}

// ---- TSampleNIRProxy ----------------------------------------------------------------------------------

void TSampleNIRProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&RecordClass());
    SetOwnerClass(&TSampleLevel::StaticClassInfo());
    SetTableName(QStringLiteral("SampleNIR"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("Rejected"), F::ftBoolean);
    for (const char *column : {"NIRProfilePrimary", "NIRProfileSecondary", "NIRProfileTertiary"})
        a.AddAttribute(QLatin1String(column), F::ftString, 12);
    a.AddAttribute(QStringLiteral("UsedNIRProfile"), F::ftSmallint);
    for (const char *column : {"NIRInfoTextPrimary", "NIRInfoTextSecondary", "NIRInfoTextTertiary"})
        a.AddAttribute(QLatin1String(column), F::ftString, 30);
    a.AddAttribute(QStringLiteral("InspectedNIRProfileID"), F::ftString, 12);
    a.AddAttribute(QStringLiteral("InspectedNIRProfileName"), F::ftString, 50);
}

void TSampleNIRProxy::GetValues(TCustomPersistent *Obj)
{
    auto *n = dynamic_cast<TSampleNIR *>(Obj);
    if (!n)
        return;
    const TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error writing ", [&] {
        SetOID(n, a.GetItem(nIDX)->GetValue());
        n->SetRejected(a.GetItem(nRejected)->GetAsBoolean());
        // An empty profile column leaves that profile as it was.
        for (int slot = 0; slot < 3; ++slot)
            if (const QString id = a.GetItem(nProfilePrimary + slot)->GetAsString(); !id.isEmpty())
                n->LoadNIRProfileID(kSlots[slot], id);
        n->SetUsedNIRProfile(TNIRHygieneProfileType(a.GetItem(nUsedNIRProfile)->GetAsInteger()));
        n->SetNIRInfoTextPrimary(a.GetItem(nInfoTextPrimary)->GetAsString());
        n->SetNIRInfoTextSecondary(a.GetItem(nInfoTextPrimary + 1)->GetAsString());
        n->SetNIRInfoTextTertiary(a.GetItem(nInfoTextPrimary + 2)->GetAsString());
        n->SetInspectedNIRProfileID(a.GetItem(nInspectedNIRProfileID)->GetAsString());
        n->SetInspectedNIRProfileName(a.GetItem(nInspectedNIRProfileName)->GetAsString());
    });
}

void TSampleNIRProxy::SetValues(TCustomPersistent *Obj)
{
    auto *n = dynamic_cast<TSampleNIR *>(Obj);
    if (!n)
        return;
    TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error reading ", [&] {
        a.GetItem(nIDX)->SetAsInteger(n->GetOID());
        a.GetItem(nRejected)->SetAsBoolean(n->GetRejected());
        // A profile may have been looked up by its user ID and not read yet: its stored user ID is
        // asked for (which reads it), else the row would lose the link.
        for (int slot = 0; slot < 3; ++slot) {
            const TBaseObject *profile = n->NIRProfileRef(kSlots[slot]);
            a.GetItem(nProfilePrimary + slot)
                ->SetAsString(profile && !profile->GetEmptyInstance() ? profile->GetUserID() : QString());
        }
        a.GetItem(nUsedNIRProfile)->SetAsInteger(int(n->GetUsedNIRProfile()));
        a.GetItem(nInfoTextPrimary)->SetAsString(n->GetNIRInfoTextPrimary());
        a.GetItem(nInfoTextPrimary + 1)->SetAsString(n->GetNIRInfoTextSecondary());
        a.GetItem(nInfoTextPrimary + 2)->SetAsString(n->GetNIRInfoTextTertiary());
        a.GetItem(nInspectedNIRProfileID)->SetAsString(n->GetInspectedNIRProfileID());
        a.GetItem(nInspectedNIRProfileName)->SetAsString(n->GetInspectedNIRProfileName());
    });
}

} // namespace kv
