/*
 * Carries a sampled room's records between objects and rows: GetValues takes a row into its
 * object, SetValues takes the object into the row. SetProperties describes the table first, and
 * the two hooks then address its columns by position in the resulting attribute list. The key, the
 * two scale levels and the NIR profile links are moved by hand here, and the base class calls
 * handle the rest. The hygiene and NIR mappers share their code per family, and a concrete mapper
 * adds only its record class through RecordClass.
 */
#include "persistence/mappers/SampleRecordProxy.h"

#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "persistence/mappers/MapperHelpers.h"

namespace kv {

// The header defines and undefines a macro of the same name for the declarations, so the one below
// can be defined anew for the definitions. A further hygiene kind needs a line in both lists: the
// header line declares its RecordClass override, the line here defines it.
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

// The columns the hooks move, at their places in the table; the records' properties declare the
// others beside them (SampleScales.cpp, SampleHygienics.cpp, SampleNIRs.cpp).
enum ScaleColumn { kIDX = 0, kBigSpotsLevel = 9, kGreesLevel };
// The three profile columns sit side by side at 2, 3 and 4, and the hooks reach them as
// nProfilePrimary + slot. Position 1 belongs to a column the record declares, so a change to the
// record's columns that shifts the profiles must be followed here.
enum NIRColumn { nIDX = 0, nProfilePrimary = 2 };
// The order must match that of the profile columns: slot 2 pairs column 4, NIRProfileTertiary,
// with nptTertiary. Reordering one side alone would load and store profiles under the wrong type.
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
    // Written for other readers, never read back: in a normal inspection they are computed.
    a.AddAttribute(QStringLiteral("BigSpotsLevel"), F::ftInteger);
    a.AddAttribute(QStringLiteral("GreesLevel"), F::ftInteger);
}

// An object of another class is left untouched: the failed cast returns before the base call as
// well.
void TSampleScaleProxy::GetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TSampleScale *>(Obj);
    if (!s)
        return;
    // The message says "writing" because the object is the side written to; SetValues, which reads
    // the object, says "reading".
    GuardedMapperCall(*this, "Error writing ", [&] { SetOID(s, Attributes().GetItem(kIDX)->GetValue()); });
    TProxyObject::GetValues(Obj);
}

void TSampleScaleProxy::SetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TSampleScale *>(Obj);
    if (!s)
        return;
    TProxyObject::SetValues(Obj);
    TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error reading ", [&] {
        a.GetItem(kIDX)->SetAsInteger(s->GetOID());
        // Positions 9 and 10 follow the key at 0 and the record's own columns at 1 to 8. A column
        // added to or removed from the record's properties moves them, and ScaleColumn has to move
        // along.
        a.GetItem(kBigSpotsLevel)->SetAsInteger(s->GetBigSpotsLevel());
        a.GetItem(kGreesLevel)->SetAsInteger(s->GetGreesLevel());
    });
}

// ---- TSampleHygienicProxy -----------------------------------------------------------------------------

void TSampleHygienicProxy::SetProperties()
{
    TProxyObject::SetProperties();
    // RecordClass is virtual and pure in this class, so this must run on a fully constructed
    // mapper, not from a base constructor. It is the one setting here that differs between the ten
    // kinds.
    SetObjectClass(&RecordClass());
    SetOwnerClass(&TSampleLevel::StaticClassInfo());
    SetTableName(QStringLiteral("SampleHygienic"));
    TAttributeList &a = Attributes();
    // The key; the record declares its columns (SampleHygienics.cpp).
    Attributes().AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
}

void TSampleHygienicProxy::GetValues(TCustomPersistent *Obj)
{
    auto *h = dynamic_cast<TSampleHygienic *>(Obj);
    if (!h)
        return;
    // Position 0 is the key, the only column this mapper moves itself.
    GuardedMapperCall(*this, "Error writing ", [&] { SetOID(h, Attributes().GetItem(0)->GetValue()); });
    TProxyObject::GetValues(Obj);
}

void TSampleHygienicProxy::SetValues(TCustomPersistent *Obj)
{
    auto *h = dynamic_cast<TSampleHygienic *>(Obj);
    if (!h)
        return;
    TProxyObject::SetValues(Obj);
    GuardedMapperCall(*this, "Error reading ", [&] { Attributes().GetItem(0)->SetAsInteger(h->GetOID()); });
}

// ---- TSampleNIRProxy ----------------------------------------------------------------------------------

void TSampleNIRProxy::SetProperties()
{
    TProxyObject::SetProperties();
    // Both NIR mappers describe the same table and differ only in the class given here.
    SetObjectClass(&RecordClass());
    SetOwnerClass(&TSampleLevel::StaticClassInfo());
    SetTableName(QStringLiteral("SampleNIR"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    // The profiles are references by user ID, an empty one leaving its slot as it was.
    for (const char *column : {"NIRProfilePrimary", "NIRProfileSecondary", "NIRProfileTertiary"})
        a.AddAttribute(QLatin1String(column), F::ftString, 12);
}

void TSampleNIRProxy::GetValues(TCustomPersistent *Obj)
{
    auto *n = dynamic_cast<TSampleNIR *>(Obj);
    if (!n)
        return;
    const TAttributeList &a = Attributes();
    // The key is set in its own guarded call ahead of the base call, and the profile links follow
    // in a second one after it.
    GuardedMapperCall(*this, "Error writing ", [&] { SetOID(n, a.GetItem(nIDX)->GetValue()); });
    TProxyObject::GetValues(Obj);
    GuardedMapperCall(*this, "Error writing ", [&] {
        // An empty profile column leaves that profile as it was.
        for (int slot = 0; slot < 3; ++slot)
            if (const QString id = a.GetItem(nProfilePrimary + slot)->GetAsString(); !id.isEmpty())
                n->LoadNIRProfileID(kSlots[slot], id);
    });
}

void TSampleNIRProxy::SetValues(TCustomPersistent *Obj)
{
    auto *n = dynamic_cast<TSampleNIR *>(Obj);
    if (!n)
        return;
    TProxyObject::SetValues(Obj);
    TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error reading ", [&] {
        a.GetItem(nIDX)->SetAsInteger(n->GetOID());
        // A profile may have been looked up by its user ID and not read yet: its stored user ID is
        // asked for (which reads it), else the row would lose the link.
        for (int slot = 0; slot < 3; ++slot) {
            const TBaseObject *profile = n->NIRProfileRef(kSlots[slot]);
            // A missing profile or an empty instance is stored as an empty string. On loading,
            // GetValues skips such a column, so a row with only the primary ID filled calls
            // LoadNIRProfileID once, for slot 0.
            a.GetItem(nProfilePrimary + slot)
                ->SetAsString(profile && !profile->GetEmptyInstance() ? profile->GetUserID() : QString());
        }
    });
}

} // namespace kv
