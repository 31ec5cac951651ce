/*
 * Maps the frequency profiles of seven object kinds onto one shared table. The base class declares
 * the columns and indexes and moves the owner key, and each kind adds only its object, list and
 * owner class through declare. The macro near the end writes those seven SetProperties overrides,
 * so a change to the columns is made once and reaches all kinds.
 */
#include "persistence/mappers/FreqProfileProxy.h"

#include "persistence/mappers/MapperHelpers.h"

#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"

namespace kv {

KV_IMPLEMENT_CLASS(TFreqProfileProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TFloorFreqProxy, TFreqProfileProxy, nullptr)
KV_IMPLEMENT_CLASS(TInventoryFreqProxy, TFreqProfileProxy, nullptr)
KV_IMPLEMENT_CLASS(TWallFreqProxy, TFreqProfileProxy, nullptr)
KV_IMPLEMENT_CLASS(TCeilingFreqProxy, TFreqProfileProxy, nullptr)
KV_IMPLEMENT_CLASS(TWindowFreqProxy, TFreqProfileProxy, nullptr)
KV_IMPLEMENT_CLASS(TSuppTimeFreqProxy, TFreqProfileProxy, nullptr)
KV_IMPLEMENT_CLASS(TOutDoorFreqProxy, TFreqProfileProxy, nullptr)

namespace {
using F = TFieldType;
// Positions for the indexes and the owner key; the name and comment between them are declared by
// the profiles' properties (FreqProfiles.cpp).
enum TFreqProfileColumn { cIDX, cID, cSetID = 4 };
} // namespace

void TFreqProfileProxy::SetProperties()
{
    TProxyObject::SetProperties();
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("ObjectFreqProfiles"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    // AddAttribute returns the new column's position, which the indexes below use directly.
    // GetValues and SetValues use the constant cSetID instead, so SetID must stay at position 4.
    const int id = a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    const int set = a.AddAttribute(QStringLiteral("SetID"), F::ftInteger, 0, false, true, true);
    TIndexItem *bySet = a.IndexList().Add();
    bySet->Name = QStringLiteral("idxSetID");
    bySet->Attributes().Add(a.GetItem(set));
    // The second index covers the set first and then the ID within it; the mapper itself is set to
    // the one over SetID alone.
    TIndexItem *bySetAndID = a.IndexList().Add();
    bySetAndID->Name = QStringLiteral("idxSetIDID");
    bySetAndID->Attributes().Add(a.GetItem(set));
    bySetAndID->Attributes().Add(a.GetItem(id));
    SetIndexName(bySet->Name);
}

void TFreqProfileProxy::declare(const TClassInfo &Object, const TClassInfo &List, const TClassInfo &Owner)
{
    // The qualified name is needed: a plain SetProperties() would be dispatched to the kind's
    // override, which calls declare again without end.
    TFreqProfileProxy::SetProperties();
    SetObjectClass(&Object);
    SetListClass(&List);
    SetOwnerClass(&Owner);
}

void TFreqProfileProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyObject::GetValues(Obj);
    // The base has moved the published properties by now; SetID is left to GetOwner, which links
    // the profile to its object set.
    if (auto *p = dynamic_cast<TFreqProfile *>(Obj))
        GetOwner(p, Attributes().GetItem(cSetID)->GetAsInteger());
}

void TFreqProfileProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyObject::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    if (auto *p = dynamic_cast<TFreqProfile *>(Obj)) {
        // A profile in the set with OID 12 stores 12, one without a set stores -1.
        const TBaseObject *owner = p->OwnerRef();
        Attributes().GetItem(cSetID)->SetAsInteger(owner ? owner->GetOID() : -1);
    }
}

// The header undefines its one-parameter macro of the same name, so this three-parameter one can
// be defined here. Kind##List pastes the list class together, for example TFloorFreq into
// TFloorFreqList.
#define KV_FREQ_PROFILE_PROXY(Name, Kind, Set)                                                     \
    void Name::SetProperties()                                                                     \
    {                                                                                              \
        declare(Kind::StaticClassInfo(), Kind##List::StaticClassInfo(), Set::StaticClassInfo());   \
    }
// The set class is an argument of its own because its name cannot be pasted from the kind:
// TOutDoorFreq goes with TOutdoorObjectSet, spelled differently.
KV_FREQ_PROFILE_PROXY(TFloorFreqProxy, TFloorFreq, TFloorObjectSet)
KV_FREQ_PROFILE_PROXY(TInventoryFreqProxy, TInventoryFreq, TInventoryObjectSet)
KV_FREQ_PROFILE_PROXY(TWallFreqProxy, TWallFreq, TWallObjectSet)
KV_FREQ_PROFILE_PROXY(TCeilingFreqProxy, TCeilingFreq, TCeilingObjectSet)
KV_FREQ_PROFILE_PROXY(TWindowFreqProxy, TWindowFreq, TWindowObjectSet)
KV_FREQ_PROFILE_PROXY(TSuppTimeFreqProxy, TSuppTimeFreq, TSuppTimeObjectSet)
KV_FREQ_PROFILE_PROXY(TOutDoorFreqProxy, TOutDoorFreq, TOutdoorObjectSet)
#undef KV_FREQ_PROFILE_PROXY

} // namespace kv
