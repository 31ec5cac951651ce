/*
 * Keeps the service choices of basis sets, levels and relations as references that name their
 * target by user ID and are looked up on read. The loaders put a placeholder carrying the stored
 * ID in each slot; the first getter call passes the slot to CreateAssociation with the basis set
 * or object set to search, and resolved() then hides whatever is still a placeholder. A shared
 * base class holds the frequency and quality slots, and its two derived classes supply the scope
 * by overriding GetBasisSet. Owned programme records follow the separate aggregation path.
 * Choosing a service copies the profile's choices into the service record, which can then differ
 * from the profile.
 */
#include "domain/timestandards/ServiceInfos.h"
#include "platform/typinfo/FieldType.h"

#include "domain/core/ClassCast.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/Proxies.h"
#include "domain/core/RowBinding.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/Relations.h"
#include "domain/planning/InfoRecords.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/ProgramInfos.h"

namespace kv {

// The base class registers without a factory because it is abstract: GetBasisSet is pure virtual,
// so just the derived classes can be created. In TServiceProfile the stored names differ from the
// property names: UserID is kept as "ID" and Text as "Name", both written through their Ex
// setters.
KV_IMPLEMENT_CLASS(TFreqRelation, TGridObject, nullptr,
                   kv::Published("CeilingFreq", &TFreqRelation::GetCeilingFreq, &TFreqRelation::SetCeilingFreq),
                   kv::Published("FloorFreq", &TFreqRelation::GetFloorFreq, &TFreqRelation::SetFloorFreq),
                   kv::Published("InventoryFreq", &TFreqRelation::GetInventoryFreq, &TFreqRelation::SetInventoryFreq),
                   kv::Published("OutDoorFreq", &TFreqRelation::GetOutDoorFreq, &TFreqRelation::SetOutDoorFreq),
                   kv::Published("QualityProfile", &TFreqRelation::GetQualityProfile, &TFreqRelation::SetQualityProfile),
                   kv::Published("SupplTimeFreq", &TFreqRelation::GetSupplTimeFreq, &TFreqRelation::SetSupplTimeFreq),
                   kv::Published("WallFreq", &TFreqRelation::GetWallFreq, &TFreqRelation::SetWallFreq),
                   kv::Published("WindowFreq", &TFreqRelation::GetWindowFreq, &TFreqRelation::SetWindowFreq))
KV_IMPLEMENT_CLASS(TServiceProfile, TFreqRelation, KV_FACTORY(TServiceProfile),
                   kv::Published("Comment", &TServiceProfile::GetComment, &TServiceProfile::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120),
                   kv::Published("LinkRef1", &TServiceProfile::GetLinkRef1, &TServiceProfile::SetLinkRef1)
                       .StoredIn(TFieldType::ftMemo),
                   kv::Published("LinkRef2", &TServiceProfile::GetLinkRef2, &TServiceProfile::SetLinkRef2)
                       .StoredIn(TFieldType::ftMemo),
                   kv::Published("LinkRef3", &TServiceProfile::GetLinkRef3, &TServiceProfile::SetLinkRef3)
                       .StoredIn(TFieldType::ftMemo),
                   kv::Published("UserID", &TServiceProfile::GetUserID, &TServiceProfile::SetUserID)
                       .StoredAs("ID")
                       .StoredThrough(&TServiceProfile::GetUserIDEx, &TServiceProfile::SetUserIDEx),
                   kv::Published("Text", &TServiceProfile::GetText, &TServiceProfile::SetText)
                       .StoredAs("Name")
                       .StoredThrough(&TServiceProfile::GetText, &TServiceProfile::SetTextEx)
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(12),
                   kv::Published("ProgramInfo", &TServiceProfile::GetProgramInfo, &TServiceProfile::SetProgramInfo))
KV_IMPLEMENT_CLASS(TServiceProfileList, TBaseList, KV_FACTORY(TServiceProfileList))
KV_IMPLEMENT_CLASS(TServiceInfo, TFreqRelation, KV_FACTORY(TServiceInfo),
                   kv::Published("ServiceProfile", &TServiceInfo::GetServiceProfile, &TServiceInfo::SetServiceProfile))

namespace {

// Guards each slot access by type. The enum values from otInventory to otOutdoor run from 1 to 7
// and the slot is the value minus 1, so otAllObjects would otherwise index before the array.
bool validType(TObjectType Type)
{
    return Type >= TObjectType::otInventory && Type <= TObjectType::otOutdoor;
}

// The default branch serves otInventory, but it would also turn an invalid type into fpInventory.
// Callers therefore pass a type already checked by validType or one computed from a slot index.
TFreqProfileType freqProfileTypeOf(TObjectType Type)
{
    switch (Type) {
    case TObjectType::otFloor: return TFreqProfileType::fpFloor;
    case TObjectType::otWall: return TFreqProfileType::fpWall;
    case TObjectType::otCeiling: return TFreqProfileType::fpCeiling;
    case TObjectType::otWindow: return TFreqProfileType::fpWindow;
    case TObjectType::otSuppTime: return TFreqProfileType::fpSupplTime;
    case TObjectType::otOutdoor: return TFreqProfileType::fpOutDoor;
    default: return TFreqProfileType::fpInventory;
    }
}

// Inverse of freqProfileTypeOf for the seven types. GetFreqProfile converts one way and
// GetObjectSet converts back, so a new type has to be added to both switches or its profiles would
// be searched in the inventory set.
TObjectType objectTypeOf(TFreqProfileType Type)
{
    switch (Type) {
    case TFreqProfileType::fpFloor: return TObjectType::otFloor;
    case TFreqProfileType::fpWall: return TObjectType::otWall;
    case TFreqProfileType::fpCeiling: return TObjectType::otCeiling;
    case TFreqProfileType::fpWindow: return TObjectType::otWindow;
    case TFreqProfileType::fpSupplTime: return TObjectType::otSuppTime;
    case TFreqProfileType::fpOutDoor: return TObjectType::otOutdoor;
    default: return TObjectType::otInventory;
    }
}

// A resolved reference: nullptr for none, the empty instance or an unresolved placeholder.
template <typename T> T *resolved(TBaseObject *Ref)
{
    // A negative OID marks a placeholder, the value setPlaceholder gives the references it builds
    // itself. The cast is unchecked, so T must match the class with which the slot was filled.
    return Ref && Ref->GetOID() >= 0 && !Ref->GetEmptyInstance() ? static_cast<T *>(Ref) : nullptr;
}

// The user ID a reference names: a profile resolved but not read yet is read for it, else the
// next write of the record would store the connection empty.
QString carriedID(const TBaseObject *Ref)
{
    return Ref ? Ref->GetUserID() : QString();
}

} // namespace

// --- TFreqRelation -------------------------------------------------------------------------------

TFreqRelation::~TFreqRelation()
{
    for (TRef &ref : m_profiles)
        FreeObject(ref);
    FreeObject(m_quality);
}

// Default scope for the frequency slots. TServiceInfo uses it as it stands, while TServiceProfile
// overrides it because its owner may be a service record.
TObjectBaseSet *TFreqRelation::GetObjectSet(TFreqProfileType Type) const
{
    TBasisSet *set = GetBasisSet();
    return set ? set->ObjectSet(objectTypeOf(Type)) : nullptr;
}

TFreqProfile *TFreqRelation::GetFreqProfile(TObjectType Type) const
{
    // An invalid type is turned away before EnsureInit, so asking for otAllObjects does not
    // initialise the record.
    if (!validType(Type))
        return nullptr;
    EnsureInit();
    TRef &ref = m_profiles[std::size_t(Type) - 1];
    if (!ref)
        return nullptr;
    // The slot is passed by reference so that the lookup can replace the placeholder in it; that
    // is why a const getter casts const away. When the lookup finds nothing, the slot still
    // carries its ID and the caller gets nullptr.
    const_cast<TFreqRelation *>(this)->CreateAssociation(FreqProfileClassOf(Type), ref,
                                                          GetObjectSet(freqProfileTypeOf(Type)));
    return resolved<TFreqProfile>(ref);
}

void TFreqRelation::SetFreqProfile(TObjectType Type, TFreqProfile *Value)
{
    // Passes the profile as a view, so the slot does not take ownership of it. LoadFreqProfile is
    // the entry for a caller that hands ownership over.
    LoadFreqProfile(Type, TRefValue::View(Value));
}

void TFreqRelation::LoadFreqProfile(TObjectType Type, TRefValue Value)
{
    if (!validType(Type))
        return;
    Init();
    SetAssociation(m_profiles[std::size_t(Type) - 1], std::move(Value));
}

TQualityProfile *TFreqRelation::GetQualityProfile() const
{
    EnsureInit();
    if (!m_quality)
        return nullptr;
    // The quality profile is searched in the basis set itself, whereas a frequency profile is
    // searched in the object set of its type.
    const_cast<TFreqRelation *>(this)->CreateAssociation(TQualityProfile::StaticClassInfo(), m_quality, GetBasisSet());
    return resolved<TQualityProfile>(m_quality);
}

void TFreqRelation::SetQualityProfile(TQualityProfile *Value)
{
    LoadQualityProfile(TRefValue::View(Value));
}

void TFreqRelation::LoadQualityProfile(TRefValue Value)
{
    Init();
    SetAssociation(m_quality, std::move(Value));
}

QString TFreqRelation::FreqProfileID(TObjectType Type) const
{
    if (!validType(Type))
        return {};
    EnsureInit();
    // Reads the ID without resolving the slot. A choice whose profile cannot be found therefore
    // still reports its ID here, although GetFreqProfile returns nullptr for it.
    return carriedID(m_profiles[std::size_t(Type) - 1]);
}

QString TFreqRelation::QualityProfileID() const
{
    EnsureInit();
    return carriedID(m_quality);
}

void TFreqRelation::setPlaceholder(TRef &Ref, const TClassInfo &AClass, const QString &UserID)
{
    // Returns before the old reference is freed, so an empty ID leaves Ref with whatever it
    // already held.
    if (UserID.isEmpty())
        return;
    // The old reference has to be released before either branch below overwrites the slot.
    FreeObject(Ref);
    // The quality model's profiles have no mapper: their reference carries only the class and the
    // user ID, as the mappers' own load makes it.
    TProxyListBase *mappers = ProcessProxyList();
    // A class with a registered mapper gets its placeholder from CreateEmptyObject. Without a
    // mapper list, or without a mapper for this class, the reference is built by hand below.
    if (mappers && mappers->GetProxy(&AClass)) {
        Ref = CreateEmptyObject(&AClass, UserID);
        return;
    }
    TOwned<TBaseObject> reference = MakeObjectOf(&AClass);
    if (!reference)
        throw EBaseError(QStringLiteral("Cannot create an instance of ") + AClass.ClassName);
    // The OID of -1 is what makes resolved() treat this object as not found yet, and clearing the
    // persistent flag marks it as no stored record. The user ID is the part a later lookup and
    // FreqProfileID need.
    reference->SetOIDEx(-1);
    reference->SetPersistent(false);
    reference->SetUserIDEx(UserID);
    // The slot takes over ownership, so reference must not be used after this line.
    Ref = TRefValue(std::move(reference));
    // This path bypasses SetAssociation, so the link is registered by hand, as the bulk load does
    // for the programme record.
    FreeNotification(Ref);
}

void TFreqRelation::setFreqPlaceholder(TObjectType Type, const QString &UserID)
{
    if (validType(Type))
        setPlaceholder(m_profiles[std::size_t(Type) - 1], FreqProfileClassOf(Type), UserID);
}

void TFreqRelation::setQualityPlaceholder(const QString &UserID)
{
    setPlaceholder(m_quality, TQualityProfile::StaticClassInfo(), UserID);
}

// Tests the carried IDs instead of the resolved objects, so a placeholder counts as data and no
// lookup is started.
bool TFreqRelation::AnyData() const
{
    if (TGridObject::AnyData())
        return true;
    for (const TBaseObject *ref : m_profiles)
        if (!carriedID(ref).isEmpty())
            return true;
    return !carriedID(m_quality).isEmpty();
}

void TFreqRelation::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TFreqRelation *>(Source)) {
        // The getters resolve within the source's own scope. A choice that is empty or cannot be
        // found there is passed on as nullptr, not skipped.
        SetQualityProfile(src->GetQualityProfile());
        for (TObjectType t : {TObjectType::otSuppTime, TObjectType::otWall, TObjectType::otWindow, TObjectType::otCeiling,
                              TObjectType::otFloor, TObjectType::otInventory, TObjectType::otOutdoor})
            SetFreqProfile(t, src->GetFreqProfile(t));
    }
    TGridObject::AssignTo(Source);
}

void TFreqRelation::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The null test matters because an empty slot would otherwise equal a null Partner.
    if (Partner && Partner == m_quality)
        ChangeAssociation(m_quality, Partner, Operation, GetBasisSet());
    // The loop does not stop at the first match, since the array does not prevent two slots from
    // holding the same object. Slot i belongs to type i + 1: slot 6 is type 7, otOutdoor, and is
    // handled with the fpOutDoor object set.
    for (std::size_t i = 0; i < m_profiles.size(); ++i)
        if (Partner && Partner == m_profiles[i])
            ChangeAssociation(m_profiles[i], Partner, Operation, GetObjectSet(freqProfileTypeOf(TObjectType(i + 1))));
    TGridObject::Notification(Partner, Operation);
}

// Forgets the pointer without calling FreeObject, unlike ClearAssociations, which releases each
// reference. A derived class has to clear its own slots in the same way, or they would keep
// pointing at Partner.
void TFreqRelation::DropReference(TBaseObject *Partner)
{
    TGridObject::DropReference(Partner);
    for (TRef &ref : m_profiles)
        if (ref == Partner)
            ref = nullptr;
    if (m_quality == Partner)
        m_quality = nullptr;
}

void TFreqRelation::ClearAssociations()
{
    TGridObject::ClearAssociations();
    FreeObject(m_quality);
    for (TRef &ref : m_profiles)
        FreeObject(ref);
}

// --- TServiceProfile -----------------------------------------------------------------------------

TServiceProfile::~TServiceProfile()
{
    FreeObject(m_programInfo);
}

// Gives nullptr when the owner is not a basis set, for instance a service record; GetObjectSet
// covers that case separately.
TBasisSet *TServiceProfile::GetBasisSet() const
{
    return ClassCast<TBasisSet>(OwnerRef());
}

TObjectBaseSet *TServiceProfile::GetObjectSet(TFreqProfileType Type) const
{
    TBaseObject *owner = OwnerRef();
    // An owner with a negative OID offers no scope, so the frequency slots stay unresolved until
    // the profile has a real owner.
    if (!owner || owner->GetOID() < 0)
        return nullptr;
    TBasisSet *set = ClassCast<TBasisSet>(owner);
    // Reached when the profile hangs under a service record instead of a basis set. The scope is
    // then the customer's basis set, and each step is checked, so a gap in the owner chain ends in
    // nullptr.
    if (!set && ClassCast<TServiceInfo>(owner)) {
        // The level three owners above: profile, service record, level.
        TBaseObject *level = owner->OwnerRef() ? owner->OwnerRef()->OwnerRef() : nullptr;
        auto *grid = ClassCast<TGridObject>(level);
        auto *customer = grid ? ClassCast<TCustomer>(grid->GetCustomer()) : nullptr;
        set = customer ? customer->GetBasisSet() : nullptr;
    }
    return set ? set->ObjectSet(objectTypeOf(Type)) : nullptr;
}

// Reading can fill m_programInfo, hence the const_cast. Callers in this class still test the
// result for null.
TProgramInfo *TServiceProfile::GetProgramInfo() const
{
    const_cast<TServiceProfile *>(this)->CreateAggregation(TProgramInfo::StaticClassInfo(), m_programInfo, true);
    return static_cast<TProgramInfo *>(m_programInfo);
}

void TServiceProfile::SetProgramInfo(TProgramInfo *Value)
{
    SetAggregation(m_programInfo, Value);
}

bool TServiceProfile::AnyData() const
{
    // The cheaper tests come first, because asking for the programme can create its aggregate. A
    // profile that has just a text already counts as data.
    if (TFreqRelation::AnyData() || !GetText().isEmpty())
        return true;
    TProgramInfo *program = GetProgramInfo();
    return program && program->AnyData();
}

// Passes the walk on to the owned programme record. The frequency and quality profiles are
// associations that belong elsewhere, so they are not walked from here.
void TServiceProfile::ModifyChildren(TCustomModifyer &Modifyer)
{
    TFreqRelation::ModifyChildren(Modifyer);
    if (TProgramInfo *program = GetProgramInfo())
        program->Modify(Modifyer);
}

void TServiceProfile::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TServiceProfile *>(Source))
        if (TProgramInfo *mine = GetProgramInfo())
            mine->Assign(src->GetProgramInfo());
    TFreqRelation::AssignTo(Source);
}

void TServiceProfile::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner && Partner == m_programInfo)
        ChangeAggregation(m_programInfo, Partner, Operation, this);
    TFreqRelation::Notification(Partner, Operation);
}

void TServiceProfile::DropReference(TBaseObject *Partner)
{
    TFreqRelation::DropReference(Partner);
    if (m_programInfo == Partner)
        m_programInfo = nullptr;
}

void TServiceProfile::ClearAssociations()
{
    TFreqRelation::ClearAssociations();
    FreeObject(m_programInfo);
}

// Finds or creates the profile, then fills it inside one init bracket: owner and identity first,
// the bound columns next, then the placeholders and the programme record. SetLoaded comes last,
// once the contents are complete.
void TServiceProfileList::AddServiceProfileFromDbTable(TDataBaseTable &Table, TDataBaseTable &PgmInfoTable,
                                                       TBaseList *List, int Row)
{
    const auto col = [&](const char *Name) { return Table.FieldIndexByName(QLatin1String(Name)); };
    // A column missing from the table reads as an empty string, which setPlaceholder ignores, so
    // such a table loads without that choice.
    const auto text = [&](const char *Name) { const int c = col(Name); return c < 0 ? QString() : Table.GetFieldAsString(Row, c); };
    const std::int32_t idx = Table.GetFieldAsInteger(Row, col("IDX"));
    // A missing PgmInfoIDX column is read as 0.
    const std::int32_t pgmInfoIdx = col("PgmInfoIDX") < 0 ? 0 : Table.GetFieldAsInteger(Row, col("PgmInfoIDX"));
    TBaseList *target = List ? List : this;
    // The mapper's instance, so that its identity map owns the profile like every loaded object.
    auto *profile = dynamic_cast<TServiceProfile *>(target->GetItemByID(idx, true));
    if (!profile) {
        profile = static_cast<TServiceProfile *>(TBaseObject::CreateInstance(TServiceProfile::StaticClassInfo(), nullptr, idx));
        // The list has its own init bracket around Add, separate from the profile's bracket below.
        target->BeginInit();
        target->Add(profile, false);
        target->EndInit();
    }
    // Must be open before the first setter runs and stay open until the programme is linked, or
    // the loaded values would be treated as changes to write.
    profile->BeginInit();
    profile->SetOwner(target->OwnerRef());
    profile->SetOwnerList(target);
    profile->SetOIDEx(idx);
    // Inside the init bracket the setters store without writing. The frequencies and the quality
    // profile are named by user ID and the program record lies in another table: they stay here.
    Table.Binding(TServiceProfile::StaticClassInfo()).Load(Table, Row, *profile);
    profile->setFreqPlaceholder(TObjectType::otFloor, text("Flo_FreqID"));
    profile->setFreqPlaceholder(TObjectType::otInventory, text("Inv_FreqID"));
    profile->setFreqPlaceholder(TObjectType::otWall, text("Wal_FreqID"));
    profile->setFreqPlaceholder(TObjectType::otCeiling, text("Cei_FreqID"));
    profile->setFreqPlaceholder(TObjectType::otWindow, text("Win_FreqID"));
    profile->setFreqPlaceholder(TObjectType::otSuppTime, text("Sup_FreqID"));
    profile->setFreqPlaceholder(TObjectType::otOutdoor, text("Out_FreqID"));
    profile->setQualityPlaceholder(text("QualityID"));
    // When no programme record is returned, the profile keeps the one it has. Otherwise the old
    // record is freed first, and the new one is linked directly, since SetProgramInfo would go
    // through the storing path.
    if (TProgramInfo *program = TProgramInfoList::AddProgramInfoFromDBTable(PgmInfoTable, pgmInfoIdx, profile)) {
        profile->FreeObject(profile->m_programInfo);
        profile->m_programInfo = program;
        program->SetCurrentParent(profile);
        profile->FreeNotification(program);
    }
    profile->EndInit();
    profile->SetLoaded(true);
}

// --- TServiceInfo --------------------------------------------------------------------------------

TServiceInfo::~TServiceInfo()
{
    FreeObject(m_serviceProfile);
}

TBasisSet *TServiceInfo::GetBasisSet() const
{
    TBaseObject *owner = OwnerRef();
    if (!owner || owner->GetOID() < 0)
        return nullptr;
    // A model room's record takes the basis set that owns the model. This branch returns at once,
    // so a basis model never falls through to the customer lookup.
    if (ClassCast<TBasisModel>(owner))
        return ClassCast<TBasisSet>(owner->OwnerRef());
    auto *grid = ClassCast<TGridObject>(owner);
    auto *customer = grid ? ClassCast<TCustomer>(grid->GetCustomer()) : nullptr;
    return customer ? customer->GetBasisSet() : nullptr;
}

TServiceProfile *TServiceInfo::GetServiceProfile() const
{
    EnsureInit();
    if (!m_serviceProfile)
        return nullptr;
    // The service profile is searched in the basis set from GetBasisSet, so without an owner or
    // customer there is no set to search.
    const_cast<TServiceInfo *>(this)->CreateAssociation(TServiceProfile::StaticClassInfo(), m_serviceProfile, GetBasisSet());
    return resolved<TServiceProfile>(m_serviceProfile);
}

QString TServiceInfo::ServiceProfileID() const
{
    EnsureInit();
    return carriedID(m_serviceProfile);
}

void TServiceInfo::SetServiceProfile(TServiceProfile *Value)
{
    LoadServiceProfile(TRefValue::View(Value));
}

void TServiceInfo::LoadServiceProfile(TRefValue Value)
{
    Init();
    SetAssociation(m_serviceProfile, std::move(Value));
}

void TServiceInfo::SetNewServiceProfile(TServiceProfile *Profile)
{
    // The shared empty record becomes its reader's own at the first change; the rest of the
    // choice belongs in that record, not in the one every other owner still reads.
    TBaseObject *reader = GetEmptyInstance() ? GetCurrentParent() : nullptr;
    SetServiceProfile(Profile);
    if (reader) {
        TServiceInfo *own = nullptr;
        if (auto *level = dynamic_cast<TLevel *>(reader))
            own = level->GetServiceInfo();
        else if (auto *relation = dynamic_cast<TRelation *>(reader))
            own = relation->GetServiceInfo();
        // Repeats the choice on the holder's new record. The two tests stop endless recursion: if
        // the holder still returns this object or an empty instance, nothing more is copied.
        if (own && own != this && !own->GetEmptyInstance())
            own->SetNewServiceProfile(Profile);
        return;
    }
    // Clearing the service ends here, so the frequency, quality and programme choices made earlier
    // remain.
    if (!Profile)
        return;
    // Runs through types 1 to 7 and also passes on empty choices. With a profile that sets just a
    // floor frequency, the other six setters receive nullptr.
    for (int t = Ord(TObjectType::otInventory); t <= Ord(TObjectType::otOutdoor); ++t)
        SetFreqProfile(TObjectType(t), Profile->GetFreqProfile(TObjectType(t)));
    // Unlike the frequencies, the quality is taken over just when the profile has a named one;
    // otherwise the record keeps its own.
    if (TQualityProfile *quality = Profile->GetQualityProfile(); quality && !quality->GetUserID().isEmpty())
        SetQualityProfile(quality);
    // A relation holds its own programme, so the profile's is copied into it by content and can be
    // changed there without touching the profile.
    if (auto *relation = dynamic_cast<TRelation *>(GetOwner()))
        if (TProgramInfo *program = relation->GetProgramInfo())
            program->Assign(Profile->GetProgramInfo());
}

bool TServiceInfo::AnyData() const
{
    if (TFreqRelation::AnyData())
        return true;
    EnsureInit();
    return !carriedID(m_serviceProfile).isEmpty();
}

// The base walk runs first, while the record still has its contents; deletion follows. The empty
// instance is shared by other holders and is therefore left out.
void TServiceInfo::Modify(TCustomModifyer &Modifyer)
{
    TFreqRelation::Modify(Modifyer);
    if (auto *deleting = dynamic_cast<TDeleteModifyer *>(&Modifyer); deleting && !GetEmptyInstance()) {
        ClearState();
        Delete(*deleting);
    }
}

TBaseObject *TServiceInfo::InitEmptyAggregation(TBaseObject *AOwner, bool ACopy)
{
    TBaseObject *result = TFreqRelation::InitEmptyAggregation(AOwner, ACopy);
    // Turns the shared empty record into a real one: the new record takes the values just set
    // here, then this one is cleared for its other readers. Assign has to come before Clear, or
    // the copy would be blank.
    if (ACopy && result) {
        result->Assign(this);
        Clear();
    }
    return result;
}

bool TServiceInfo::Update()
{
    // Within an update bracket the base call notes the change and the result is false, as nothing
    // has been written yet.
    if (GetUpdating()) {
        TFreqRelation::Update();
        return false;
    }
    // The shared empty record is never written itself. Its current holder is notified instead, and
    // the false result tells the caller that this object was not stored.
    if (GetEmptyInstance() && GetCurrentParent()) {
        NotifyEmptyChange();
        return false;
    }
    return TFreqRelation::Update();
}

void TServiceInfo::AssignTo(TBaseObject *Source)
{
    // Uses SetServiceProfile and not SetNewServiceProfile, so the frequencies come from the source
    // record through the base call. Choices that differ from the profile survive the copy.
    if (auto *src = dynamic_cast<TServiceInfo *>(Source))
        SetServiceProfile(src->GetServiceProfile());
    TFreqRelation::AssignTo(Source);
}

void TServiceInfo::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner && Partner == m_serviceProfile)
        ChangeAssociation(m_serviceProfile, Partner, Operation, GetBasisSet());
    TFreqRelation::Notification(Partner, Operation);
}

void TServiceInfo::DropReference(TBaseObject *Partner)
{
    TFreqRelation::DropReference(Partner);
    if (m_serviceProfile == Partner)
        m_serviceProfile = nullptr;
}

// Releases the service profile reference as well as the base slots; a new association added to
// this class belongs here and in DropReference.
void TServiceInfo::ClearAssociations()
{
    TFreqRelation::ClearAssociations();
    FreeObject(m_serviceProfile);
}

TServiceInfo *TServiceInfo::AddServiceInfoFromDBTable(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner)
{
    // LoadRecordRow supplies the record and its row number, and the callback adds the references,
    // which the table names by user ID. Nothing is looked up here, so the basis set need not be
    // loaded yet.
    return static_cast<TServiceInfo *>(LoadRecordRow(StaticClassInfo(), Table, IDX, AOwner, [&Table](TBaseObject &Record, int Row) {
        auto &info = static_cast<TServiceInfo &>(Record);
        const auto text = [&](const char *Name) {
            const int c = Table.FieldIndexByName(QLatin1String(Name));
            return c < 0 ? QString() : Table.GetFieldAsString(Row, c);
        };
        info.setFreqPlaceholder(TObjectType::otFloor, text("Flo_FreqID"));
        info.setFreqPlaceholder(TObjectType::otInventory, text("Inv_FreqID"));
        info.setFreqPlaceholder(TObjectType::otWall, text("Wal_FreqID"));
        info.setFreqPlaceholder(TObjectType::otCeiling, text("Cei_FreqID"));
        info.setFreqPlaceholder(TObjectType::otWindow, text("Win_FreqID"));
        info.setFreqPlaceholder(TObjectType::otSuppTime, text("Sup_FreqID"));
        info.setFreqPlaceholder(TObjectType::otOutdoor, text("Out_FreqID"));
        info.setQualityPlaceholder(text("QualityID"));
        // The service profile has no wrapper of its own, so its slot and class are passed
        // directly; an empty ID leaves the slot alone, as with the others.
        info.setPlaceholder(info.m_serviceProfile, TServiceProfile::StaticClassInfo(), text("ServiceProfileID"));
    }));
}

} // namespace kv
