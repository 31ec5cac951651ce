/*
 * Keeps the NIR part of a sampled room: three profile references in m_profiles, their texts in
 * m_infoTexts, and the used profile type that selects one of them. slotOf turns a type into the
 * index shared by both arrays. References arrive as placeholders carrying a user ID through
 * LoadNIRProfileID, and GetNIRProfile resolves them on reading, provided the profile class has a
 * mapper. The impurity queries go through inspected, which passes on real profiles only. AssignTo
 * depends on the record's room, since the room's inspection decides whether a profile can be
 * shared or must become a placeholder again.
 */
#include "domain/quality/SampleNIRs.h"

#include "domain/quality/SampleLevels.h"

#include "domain/core/Proxies.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

#define KV_NIR_PUBLISH(Name) kv::Published(#Name, &TSampleNIR::Get##Name, &TSampleNIR::Set##Name)
// The stored fields declare their columns at their places; the profiles, references by user ID,
// are the mapper's.
KV_IMPLEMENT_CLASS(TSampleNIR, TSingleObject, KV_FACTORY(TSampleNIR),
                   KV_NIR_PUBLISH(UsedNIRProfile).StoredIn(TFieldType::ftSmallint).ColumnAt(5),
                   KV_NIR_PUBLISH(InspectedNIRProfileID).StoredIn(TFieldType::ftString, 12).ColumnAt(9),
                   KV_NIR_PUBLISH(InspectedNIRProfileName).StoredIn(TFieldType::ftString, 50).ColumnAt(10),
                   KV_NIR_PUBLISH(NIRInfoTextPrimary).StoredIn(TFieldType::ftString, 30).ColumnAt(6),
                   KV_NIR_PUBLISH(NIRInfoTextSecondary).StoredIn(TFieldType::ftString, 30).ColumnAt(7),
                   KV_NIR_PUBLISH(NIRInfoTextTertiary).StoredIn(TFieldType::ftString, 30).ColumnAt(8),
                   kv::PublishedReadOnly("InspectedNIRProfile", &TSampleNIR::GetInspectedNIRProfile),
                   kv::PublishedReadOnly("InspectedNIRInfo", &TSampleNIR::GetInspectedNIRInfo),
                   KV_NIR_PUBLISH(Rejected).StoredIn(TFieldType::ftBoolean).ColumnAt(1),
                   kv::PublishedReadOnly("AcceptedAsInteger", &TSampleNIR::GetAcceptedAsInteger),
                   kv::PublishedReadOnly("RejectedAsInteger", &TSampleNIR::GetRejectedAsInteger))
#undef KV_NIR_PUBLISH
KV_IMPLEMENT_CLASS(TSampleNIRPrimary, TSampleNIR, KV_FACTORY(TSampleNIRPrimary))
KV_IMPLEMENT_CLASS(TSampleNIRExtra, TSampleNIR, KV_FACTORY(TSampleNIRExtra))

namespace {

// The slot of a profile type; -1 for nptNone.
int slotOf(TNIRHygieneProfileType Type)
{
    // These numbers index both m_profiles and m_infoTexts, so a change here must keep the two
    // arrays in the same order.
    switch (Type) {
    case TNIRHygieneProfileType::nptPrimary: return 0;
    case TNIRHygieneProfileType::nptSecondary: return 1;
    case TNIRHygieneProfileType::nptTertiary: return 2;
    case TNIRHygieneProfileType::nptNone: break;
    }
    return -1;
}

} // namespace

TSampleNIR::~TSampleNIR()
{
    for (TRef &ref : m_profiles)
        FreeObject(ref);
}

TSampleLevel *TSampleNIR::SampleLevel() const { return dynamic_cast<TSampleLevel *>(GetOwner()); }

TBaseObject *TSampleNIR::NIRProfileRef(TNIRHygieneProfileType Type) const
{
    // Does not resolve anything, so AssignTo can look at a source's references without triggering
    // a lookup in the source.
    const int slot = slotOf(Type);
    EnsureInit();
    return slot < 0 ? nullptr : m_profiles[std::size_t(slot)].get();
}

TBaseObject *TSampleNIR::GetNIRProfile(TNIRHygieneProfileType Type) const
{
    const int slot = slotOf(Type);
    if (slot < 0)
        return nullptr;
    EnsureInit();
    TRef &ref = m_profiles[std::size_t(slot)];
    // Resolved only where the copies have a mapper; until then the stored user ID stays on its
    // placeholder.
    TProxyListBase *mappers = ProcessProxyList();
    if (mappers && mappers->GetProxy(&TQC_NIRHygieneProfile::StaticClassInfo()) && !GetEmptyInstance()) {
        // The room's owner is handed over as the place to find the profile copy; without a room
        // there is none to hand over.
        TSampleLevel *room = SampleLevel();
        // Resolving replaces the reference inside a const getter, hence the mutable array and the
        // cast.
        const_cast<TSampleNIR *>(this)->CreateAssociation(TQC_NIRHygieneProfile::StaticClassInfo(), ref,
                                                          room ? room->GetOwner() : nullptr);
    }
    return ref;
}

void TSampleNIR::SetNIRProfile(TNIRHygieneProfileType Type, TBaseObject *Value)
{
    const int slot = slotOf(Type);
    if (slot < 0)
        return;
    Init();
    // Update runs only if the association really changed, so setting the same profile again does
    // not mark the record.
    if (SetAssociation(m_profiles[std::size_t(slot)], Value))
        Update();
}

void TSampleNIR::LoadNIRProfileID(TNIRHygieneProfileType Type, const QString &UserID)
{
    const int slot = slotOf(Type);
    if (slot < 0)
        return;
    // Goes past SetAssociation and Update on purpose of loading: a caller outside the mapper, such
    // as AssignTo, has to call Update itself.
    TRef &ref = m_profiles[std::size_t(slot)];
    // The old reference is released first, because a placeholder held here belongs to this field.
    FreeObject(ref);
    if (!UserID.isEmpty())
        ref = CreateEmptyObject(&TQC_NIRHygieneProfile::StaticClassInfo(), UserID);
}

QString TSampleNIR::GetInspectedNIRInfo() const
{
    // With nptSecondary in use the slot is 1 and the second text is returned; nptNone gives -1,
    // which must not reach the array.
    const int slot = slotOf(GetUsedNIRProfile());
    return slot < 0 ? QString() : m_infoTexts[std::size_t(slot)];
}

TNIRHygieneProfile *TSampleNIR::inspected() const
{
    // An unresolved reference comes back as an empty instance, which knows no impurities, so it is
    // treated like no profile.
    auto *profile = dynamic_cast<TNIRHygieneProfile *>(GetInspectedNIRProfile());
    return profile && !profile->GetEmptyInstance() ? profile : nullptr;
}

bool TSampleNIR::ImpurityActive(int N) const
{
    TNIRHygieneProfile *profile = inspected();
    return profile && profile->ImpurityActive(N);
}

QString TSampleNIR::ImpurityName(int N) const
{
    TNIRHygieneProfile *profile = inspected();
    return profile ? profile->ImpurityName(N) : QString();
}

QString TSampleNIR::ImpurityShortName(int N) const
{
    TNIRHygieneProfile *profile = inspected();
    return profile ? profile->ImpurityShortName(N) : QString();
}

std::int32_t TSampleNIR::AmountOfImpurityActive() const
{
    // Fetched once, since each call of inspected may go through resolving again. Impurities count
    // from 1: with only 1 and 4 active the result is 2, and without a profile the loop never
    // starts.
    TNIRHygieneProfile *profile = inspected();
    std::int32_t count = 0;
    for (int n = 1; profile && n <= TNIRHygieneProfile::ImpurityCount; ++n)
        count += profile->ImpurityActive(n) ? 1 : 0;
    return count;
}

void TSampleNIR::AssignTo(TBaseObject *Source)
{
    // The base part is copied for every source; the rest needs another NIR record.
    TSingleObject::AssignTo(Source);
    auto *source = dynamic_cast<TSampleNIR *>(Source);
    if (!source)
        return;
    // The profiles are copies of one inspection. One of this record's own inspection is shared;
    // any other (an unresolved reference, another inspection's copy) becomes a placeholder of
    // this record's own with the same UserID, found among this inspection's copies when read:
    // the source's goes with the source, and so would a link to another inspection's copy.
    const TSampleLevel *room = SampleLevel();
    // Null without a room, in which case no resolved profile of the source can be shared below.
    const TBaseObject *inspection = room ? room->OwnerRef() : nullptr;
    for (auto type : {TNIRHygieneProfileType::nptPrimary, TNIRHygieneProfileType::nptSecondary,
                      TNIRHygieneProfileType::nptTertiary}) {
        TBaseObject *theirs = source->NIRProfileRef(type);
        // Three cases go straight to the setter: no reference, the empty instance, and a stored
        // profile owned by this very inspection.
        if (!theirs || theirs->GetEmptyInstance() || (inspection && theirs->GetOID() >= 0 && theirs->OwnerRef() == inspection)) {
            SetNIRProfile(type, theirs);
            continue;
        }
        // A negative object ID marks a placeholder, whose user ID is held in UserIDEx; a resolved
        // profile gives it through GetUserID.
        const QString id = theirs->GetOID() < 0 ? theirs->GetUserIDEx() : theirs->GetUserID();
        // A placeholder already carrying the same ID stays, so assigning an equal record twice
        // causes no further Update here.
        if (TBaseObject *mine = NIRProfileRef(type); !mine || mine->GetOID() >= 0 || mine->GetUserIDEx() != id) {
            LoadNIRProfileID(type, id);
            Update();
        }
    }
    // Every other stored field through the property table.
    CopyStoredProperties(*source, *this);
}

void TSampleNIR::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The partner is being removed, so the slots are only cleared; freeing them here would touch
    // an object already on its way out.
    if (Operation == TOperation::opRemove)
        for (TRef &ref : m_profiles)
            if (ref == Partner)
                ref = nullptr;
    TSingleObject::Notification(Partner, Operation);
}

void TSampleNIR::DropReference(TBaseObject *Partner)
{
    // Clears every slot that holds the partner, as one profile may be set in several slots.
    TSingleObject::DropReference(Partner);
    for (TRef &ref : m_profiles)
        if (ref == Partner)
            ref = nullptr;
}

void TSampleNIR::ClearAssociations()
{
    // Gives up the slots the way the destructor does, but on a record that goes on existing.
    TSingleObject::ClearAssociations();
    for (TRef &ref : m_profiles)
        FreeObject(ref);
}

} // namespace kv
