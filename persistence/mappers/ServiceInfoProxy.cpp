/*
 * Moves service records, service profiles, programme records and programme codes between their
 * tables and objects. References to frequency, quality and service profiles are stored as user
 * IDs: a load turns each non-empty ID into a placeholder object, and a save writes the ID back.
 * One table of frequency columns drives the declaring, loading, storing and clearing of these
 * references, so the four steps stay in line. The first two mappers move such columns in their own
 * hooks, under a wrapper that adds the mapper's name to errors; the last two only declare columns
 * and leave the moving to the base.
 */
#include "persistence/mappers/ServiceInfoProxy.h"

#include "persistence/mappers/MapperHelpers.h"

#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"

namespace kv {

KV_IMPLEMENT_CLASS(TServiceInfoProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TServiceProfileProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TProgramInfoProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TProgramCodeProxy, TProxyObject, nullptr)

namespace {

using F = TFieldType;
using O = TObjectType;

// Runs Body and rethrows a standard exception with the mapper's name in front, as in "Error
// writing TServiceInfoProxy with message: ...". The verbs are seen from the object: GetValues
// writes into it, SetValues reads from it. Exceptions not derived from std::exception pass through
// unchanged.
template <typename Fn> void guarded(const TProxyObject &M, const char *Verb, Fn &&Body)
{
    try {
        Body();
    } catch (const std::exception &e) {
        throw Exception(QLatin1String(Verb) + M.ClassName() + QStringLiteral(" with message: ") + MapperFailureText(e));
    }
}

// The seven frequency columns in their declared order.
constexpr std::pair<const char *, O> kFreqColumns[] = {
    {"Flo_FreqID", O::otFloor}, {"Inv_FreqID", O::otInventory}, {"Wal_FreqID", O::otWall},
    {"Cei_FreqID", O::otCeiling}, {"Win_FreqID", O::otWindow}, {"Sup_FreqID", O::otSuppTime},
    {"Out_FreqID", O::otOutdoor}};

// The profile references by user ID, which the hooks resolve to placeholders.
void addFreqColumns(TAttributeList &A, bool NullEmpty)
{
    // Adds the seven frequency columns and then QualityID, eight in all. The null value is set for
    // ServiceInfo only; ServiceProfiles passes false.
    for (const auto &[name, type] : kFreqColumns) {
        TCustomAttribute *c = A.GetItem(A.AddAttribute(QLatin1String(name), F::ftString, 12));
        if (NullEmpty)
            c->SetNullValue(QString());
    }
    TCustomAttribute *q = A.GetItem(A.AddAttribute(QStringLiteral("QualityID"), F::ftString, 12));
    if (NullEmpty)
        q->SetNullValue(QString());
}

// A placeholder carrying UserID, owned by the value (the field it is handed to); the quality
// model's classes need no mapper for it.
TRefValue placeholder(TProxyObject &M, TBaseObject &Holder, const TClassInfo &Class, const QString &UserID)
{
    // With a mapper for the class at hand the holder itself makes the empty object; otherwise this
    // mapper makes the association. Either way no profile row is read here.
    if (HasMapper(M.GetMapperList(), Class))
        return Holder.CreateEmptyObject(&Class, UserID);
    return TRefValue(M.CreateAssociation(Class, UserID));
}

// The eight frequency and quality references: non-empty columns become placeholders.
void loadFreqRelation(TProxyObject &M, TFreqRelation &R)
{
    // An empty column is skipped and not cleared, so a reference the object already holds survives
    // it. Emptying references is the work of clearFreqRelation.
    const TAttributeList &a = M.Attributes();
    for (const auto &[name, type] : kFreqColumns)
        if (const QString id = a.AttByName(QLatin1String(name))->GetAsString(); !id.isEmpty())
            R.LoadFreqProfile(type, placeholder(M, R, FreqProfileClassOf(type), id));
    if (const QString id = a.AttByName(QStringLiteral("QualityID"))->GetAsString(); !id.isEmpty())
        R.LoadQualityProfile(placeholder(M, R, TQualityProfile::StaticClassInfo(), id));
}

// Writes all eight columns whether or not a reference is set, so no ID from an earlier record
// stays behind in the shared attributes. It asks for IDs only and needs no loaded profile.
void storeFreqRelation(TProxyObject &M, const TFreqRelation &R)
{
    TAttributeList &a = M.Attributes();
    for (const auto &[name, type] : kFreqColumns)
        a.AttByName(QLatin1String(name))->SetAsString(R.FreqProfileID(type));
    a.AttByName(QStringLiteral("QualityID"))->SetAsString(R.QualityProfileID());
}

// Sets the same eight references to null. The callers put the object into its initializing state
// first.
void clearFreqRelation(TFreqRelation &R)
{
    for (const auto &[name, type] : kFreqColumns)
        R.SetFreqProfile(type, nullptr);
    R.SetQualityProfile(nullptr);
}

} // namespace

// ---- TServiceInfoProxy ------------------------------------------------------------------------------

void TServiceInfoProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TServiceInfo::StaticClassInfo());
    IncludeOption(TProxyOption::poUpdateOwner);
    SetTableName(QStringLiteral("ServiceInfo"));
    TAttributeList &a = Attributes();
    // Only references by user ID and the key: the record has no plain column.
    addFreqColumns(a, true);
    a.GetItem(a.AddAttribute(QStringLiteral("ServiceProfileID"), F::ftString, 12))->SetNullValue(QString());
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
}

// Does the whole transfer itself, without the base's GetValues. The record is held in its
// initializing state throughout, so that setting references counts as loading.
void TServiceInfoProxy::GetValues(TCustomPersistent *Obj)
{
    auto *info = dynamic_cast<TServiceInfo *>(Obj);
    if (!info)
        return;
    guarded(*this, "Error writing ", [&] {
        TMapperStateScope scope(info, {TBaseStateMember::bsInitializing});
        loadFreqRelation(*this, *info);
        if (const QString id = Attributes().AttByName(QStringLiteral("ServiceProfileID"))->GetAsString(); !id.isEmpty())
            info->LoadServiceProfile(placeholder(*this, *info, TServiceProfile::StaticClassInfo(), id));
        // Only a real key is taken over; with 0 or less in the column the record keeps the OID it
        // has.
        if (const std::int32_t idx = Attributes().AttByName(QStringLiteral("IDX"))->GetAsInteger(); idx > 0)
            info->SetOIDEx(idx);
    });
}

// Like GetValues, it leaves the base out and fills all ten columns: eight profile references, the
// service profile and the key.
void TServiceInfoProxy::SetValues(TCustomPersistent *Obj)
{
    auto *info = dynamic_cast<TServiceInfo *>(Obj);
    if (!info)
        return;
    guarded(*this, "Error reading ", [&] {
        storeFreqRelation(*this, *info);
        // The profile is asked for only if a mapper for its class exists. If it is found, its
        // present user ID is written, which may differ from the ID the reference was loaded with.
        const TServiceProfile *profile = HasMapper(GetMapperList(), TServiceProfile::StaticClassInfo())
                                             ? info->GetServiceProfile()
                                             : nullptr;
        // A reference naming no profile keeps its ID: writing the record must not drop it.
        Attributes().AttByName(QStringLiteral("ServiceProfileID"))->SetAsString(profile ? profile->GetUserID() : info->ServiceProfileID());
        Attributes().AttByName(QStringLiteral("IDX"))->SetAsInteger(info->GetOID());
    });
}

void TServiceInfoProxy::Clear(TBaseObject *Obj)
{
    if (auto *info = dynamic_cast<TServiceInfo *>(Obj)) {
        TMapperStateScope scope(info, {TBaseStateMember::bsInitializing});
        clearFreqRelation(*info);
        info->SetServiceProfile(nullptr);
    }
    // Stands outside the cast, so any object passed in loses its key; the pointer must not be
    // null.
    Obj->SetOIDEx(-1);
}

// ---- TServiceProfileProxy ---------------------------------------------------------------------------

void TServiceProfileProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TServiceProfile::StaticClassInfo());
    SetListClass(&TServiceProfileList::StaticClassInfo());
    SetOwnerClass(&TBasisSet::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    IncludeOption(TProxyOption::poUpdateOwner);
    SetTableName(QStringLiteral("ServiceProfiles"));
    SetSPVersion(QStringLiteral("Vx01"));
    TAttributeList &a = Attributes();
    // The key, the profile references, the programme record by its key, the owner set and the
    // user ID the set's profiles are found by.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    // The flag is false here, so these references get no null value, unlike those of ServiceInfo.
    addFreqColumns(a, false);
    a.AddAttribute(QStringLiteral("PgmInfoIDX"), F::ftInteger);
    a.AddAttribute(QStringLiteral("SetID"), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    // The name, comment and links are declared by the profile's properties (ServiceInfos.cpp).
    for (const auto &[index, columns] : {std::pair{"idxSetID", std::vector<const char *>{"SetID"}},
                                         std::pair{"idxSetIDID", std::vector<const char *>{"SetID", "ID"}}}) {
        TIndexItem *i = a.IndexList().Add();
        i->Name = QLatin1String(index);
        for (const char *c : columns)
            i->Attributes().Add(a.AttByName(QLatin1String(c)));
    }
    // Of the two indexes the plain one on the set is named as the mapper's own.
    SetIndexName(QStringLiteral("idxSetID"));
}

// Resolves the owner first, then the profile references and the programme record, and leaves the
// plain properties to the base at the end. That last call is outside the wrapper, so its errors do
// not get the prefix added here.
void TServiceProfileProxy::GetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TServiceProfile *>(Obj);
    if (!p)
        return;
    const TAttributeList &a = Attributes();
    auto col = [&a](const char *Name) { return a.AttByName(QLatin1String(Name)); };
    guarded(*this, "Error writing ", [&] {
        GetOwner(p, col("SetID")->GetAsInteger());
        loadFreqRelation(*this, *p);
        // The programme is a record with its own key, not a user ID, so it is loaded by number and
        // handed over through the given setter.
        LoadRecord(GetMapperList(), *p, &TServiceProfile::SetProgramInfo, col("PgmInfoIDX")->GetAsInteger());
    });
    TProxyObject::GetValues(Obj); // the key, the name, the comment and the links, by property
}

// Runs in the opposite order to GetValues: the base fills the property columns first, then the
// key, the references, the programme and the owner are written over them.
void TServiceProfileProxy::SetValues(TCustomPersistent *Obj)
{
    auto *p = dynamic_cast<TServiceProfile *>(Obj);
    if (!p)
        return;
    TProxyObject::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    TAttributeList &a = Attributes();
    auto col = [&a](const char *Name) { return a.AttByName(QLatin1String(Name)); };
    guarded(*this, "Error reading ", [&] {
        storeFreqRelation(*this, *p);
        // Gives the key of the programme record, taken through the getter; the helper is the
        // counterpart of LoadRecord.
        col("PgmInfoIDX")->SetAsInteger(StoredRecordOID(GetMapperList(), *p, &TServiceProfile::GetProgramInfo));
        const TBaseObject *owner = p->OwnerRef();
        // A profile outside any set writes -1; one in set 4 writes 4.
        col("SetID")->SetAsInteger(owner ? owner->GetOID() : -1);
    });
}

// Empties the references and every plain text in the initializing state, then gives the key -1. A
// property added to the profile needs a line here too, or its old value would outlive the
// clearing.
void TServiceProfileProxy::Clear(TBaseObject *Obj)
{
    if (auto *p = dynamic_cast<TServiceProfile *>(Obj)) {
        TMapperStateScope scope(p, {TBaseStateMember::bsInitializing});
        clearFreqRelation(*p);
        p->SetProgramInfo(nullptr);
        p->SetUserIDEx(QString());
        p->SetTextEx(QString());
        p->SetComment(QString());
        p->SetLinkRef1(QString());
        p->SetLinkRef2(QString());
        p->SetLinkRef3(QString());
    }
    Obj->SetOIDEx(-1);
}

void TServiceProfileProxy::DoBeforExport(TCustomPersistent *Obj)
{
    TProxyObject::DoBeforExport(Obj);
    // Set after the base call, so that the zero is what remains in the column.
    Attributes().AttByName(QStringLiteral("PgmInfoIDX"))->SetAsInteger(0);
}

// ---- TProgramInfoProxy ------------------------------------------------------------------------------

void TProgramInfoProxy::SetProperties()
{
    // The record has no hooks for its values: its codes and key move through the base, and only
    // the declaration is needed here.
    TProxyObject::SetProperties();
    SetObjectClass(&TProgramInfo::StaticClassInfo());
    IncludeOption(TProxyOption::poUpdateOwner);
    SetTableName(QStringLiteral("PgmInfo"));
    // The last column; the codes before it are declared by the record's properties (ProgramInfos.cpp).
    Attributes().AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
}

// ---- TProgramCodeProxy ------------------------------------------------------------------------------

void TProgramCodeProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TProgramCode::StaticClassInfo());
    SetListClass(&TProgramCodeList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Pgm"));
    TAttributeList &a = Attributes();
    // The key and the code the records name a programme by.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    // The column ID fills the property UserID, at most 3 characters long. It is also the column
    // GetUserIDName reports, so the two names must agree.
    a.AddItem(QStringLiteral("ID"), QStringLiteral("UserID"), F::ftString, 3)->SetDirectLoad(true);
    // The name, the days, the thorough codes, the comment and the kind are declared by the code's
    // properties (ProgramCodes.cpp).
}

} // namespace kv
