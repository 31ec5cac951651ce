/*
 * Maps basis sets, their basis models and their room groups to their tables. SetProperties
 * declares columns and indexes, GetValues and SetValues move what the published properties do not
 * cover, and the export and import hooks of the models carry the room group and NIR profiles as
 * user IDs. References are resolved through other mappers of the same list; an object set or
 * profile whose class has no mapper there is left alone on loading. Errors in the hand-written
 * moves are rethrown with the mapper's class name before the message.
 */
#include "persistence/mappers/BasisSetProxy.h"

#include "persistence/mappers/MapperHelpers.h"

#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/WTSPInfos.h"

namespace kv {

KV_IMPLEMENT_CLASS(TBasisSetProxy, TNoOwnerProxy, nullptr)
KV_IMPLEMENT_CLASS(TBasisModelProxy, TProxyObject, nullptr)
KV_IMPLEMENT_CLASS(TRoomGrpProxy, TProxyObject, nullptr)

namespace {

using F = TFieldType;
using O = TObjectType;

// Adds an index over the named columns in the order given, the first one leading. The columns must
// be declared already, as they are looked up by name.
void addIndex(TAttributeList &Columns, const QString &Name, std::initializer_list<const char *> Names)
{
    TIndexItem *index = Columns.IndexList().Add();
    index->Name = Name;
    for (const char *n : Names)
        index->Attributes().Add(Columns.AttByName(QLatin1String(n)));
}

// Runs Body and passes its result through. A standard exception comes out as an Exception that
// puts Verb and the mapper's class name before the failure text; Verb brings its own trailing
// blank. Something thrown that is not a std::exception passes unchanged.
template <typename Fn> auto guarded(const TProxyObject &M, const char *Verb, Fn &&Body)
{
    try {
        return Body();
    } catch (const std::exception &e) {
        throw Exception(QLatin1String(Verb) + M.ClassName() + QStringLiteral(" with message: ") + MapperFailureText(e));
    }
}

// The object-set columns in their declared order with the object type each stands for.
constexpr std::pair<const char *, O> kObjectSetColumns[] = {
    {"ObjSet_Win_ID", O::otWindow}, {"ObjSet_Wal_ID", O::otWall},      {"ObjSet_Sup_ID", O::otSuppTime},
    {"ObjSet_Flo_ID", O::otFloor},  {"ObjSet_Cei_ID", O::otCeiling},   {"ObjSet_Inv_ID", O::otInventory},
    {"ObjSet_Out_ID", O::otOutdoor}};

// The default takes in otInventory and also types with no case here, so a new entry in
// kObjectSetColumns needs its own case or it would be loaded as an inventory set.
const TClassInfo &objectSetClassOf(O Type)
{
    switch (Type) {
    case O::otFloor: return TFloorObjectSet::StaticClassInfo();
    case O::otWall: return TWallObjectSet::StaticClassInfo();
    case O::otCeiling: return TCeilingObjectSet::StaticClassInfo();
    case O::otSuppTime: return TSuppTimeObjectSet::StaticClassInfo();
    case O::otWindow: return TWindowObjectSet::StaticClassInfo();
    case O::otOutdoor: return TOutdoorObjectSet::StaticClassInfo();
    default: return TInventoryObjectSet::StaticClassInfo();
    }
}

// The registered object of that OID of Class's mapper; nullptr without a mapper.
TBaseObject *instanceOf(TProxyList *List, const TClassInfo &Class, std::int32_t OID)
{
    // Without a list, or with no TProxyObject registered for the class, this is null and the
    // caller keeps what it has.
    auto *mapper = List ? dynamic_cast<TProxyObject *>(List->GetProxy(&Class)) : nullptr;
    return mapper ? mapper->CreateInstance(OID) : nullptr;
}

// `, "Key: Value"` as the export lines carry their extra items.
QString item(const char *Key, const QString &Value)
{
    // The key R with the value G1 gives , "R: G1" with its leading comma, so items can be appended
    // one after another to a finished line. Both places are filled in one pass, so a %1 inside the
    // value stays as it is.
    return QStringLiteral(", \"%1: %2\"").arg(QLatin1String(Key), Value);
}

QString userIDOf(const TBaseObject *Obj) { return Obj && !Obj->GetEmptyInstance() ? Obj->GetUserID() : QString(); }

} // namespace

// ---- TBasisSetProxy ---------------------------------------------------------------------------------

void TBasisSetProxy::SetProperties()
{
    TNoOwnerProxy::SetProperties();
    SetObjectClass(&TBasisSet::StaticClassInfo());
    SetListClass(&TBasisSetList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("BasisSets"));
    TAttributeList &a = Attributes();
    // The keys and the references; the set's properties declare the others beside them (BasisSet.cpp).
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 10, false, true);
    for (const auto &[name, type] : kObjectSetColumns)
        a.AddAttribute(QLatin1String(name), F::ftString, 12);
    a.AddAttribute(QStringLiteral("CalendarID"), F::ftInteger);
    a.AddAttribute(QStringLiteral("PeriodID"), F::ftInteger);
    addIndex(a, QStringLiteral("idxID"), {"ID"});
}

// Loads the property columns first, then resolves the references. A blank object-set ID or a
// profile key of 0 or less means no reference, and nothing is set for it.
void TBasisSetProxy::GetValues(TCustomPersistent *Obj)
{
    auto *set = dynamic_cast<TBasisSet *>(Obj);
    if (!set)
        return;
    const TAttributeList &a = Attributes();
    auto col = [&a](const char *Name) { return a.AttByName(QLatin1String(Name)); };
    TNoOwnerProxy::GetValues(Obj);
    guarded(*this, "Error writing ", [&] {
        for (const auto &[name, type] : kObjectSetColumns) {
            const QString id = col(name)->GetAsString();
            const TClassInfo &cls = objectSetClassOf(type);
            // The placeholder is resolved among the stored sets on first read.
            if (!id.isEmpty() && HasMapper(GetMapperList(), cls))
                set->LoadObjectSet(type, set->CreateEmptyObject(&cls, id));
        }
        // SetValues writes -1 for no calendar, which this test drops along with 0.
        if (const std::int32_t id = col("CalendarID")->GetAsInteger(); id > 0)
            if (TBaseObject *c = instanceOf(GetMapperList(), TCalendarProfile::StaticClassInfo(), id))
                set->SetCalendarProfile(static_cast<TCalendarProfile *>(c));
        if (const std::int32_t id = col("PeriodID")->GetAsInteger(); id > 0)
            if (TBaseObject *p = instanceOf(GetMapperList(), TPeriodProfile::StaticClassInfo(), id))
                set->SetPeriodProfile(static_cast<TPeriodProfile *>(p));
    });
}

void TBasisSetProxy::SetValues(TCustomPersistent *Obj)
{
    auto *set = dynamic_cast<TBasisSet *>(Obj);
    if (!set)
        return;
    TAttributeList &a = Attributes();
    auto col = [&a](const char *Name) { return a.AttByName(QLatin1String(Name)); };
    TNoOwnerProxy::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    guarded(*this, "Error reading ", [&] {
        // A kind with no mapper gets an empty ID, which GetValues then reads as no reference.
        for (const auto &[name, type] : kObjectSetColumns)
            col(name)->SetAsString(HasMapper(GetMapperList(), objectSetClassOf(type)) ? set->ObjectSetID(type) : QString());
        const TCalendarProfile *calendar = set->GetCalendarProfile();
        col("CalendarID")->SetAsInteger(calendar ? calendar->GetOID() : -1);
        const TPeriodProfile *period = set->GetPeriodProfile();
        // The period is stored by the key of its Source(), where the calendar above uses its own
        // OID.
        col("PeriodID")->SetAsInteger(period ? const_cast<TPeriodProfile *>(period)->Source()->GetOID() : -1);
    });
}

// ---- TBasisModelProxy -------------------------------------------------------------------------------

namespace {
// The record keys that an exported line carries as 0.
const char *const kModelRecordColumns[] = {"AreaCalcInfoIDX", "SimpleCalcInfoIDX", "ServiceInfoIDX",
                                           "PgmInfoIDX", "ParameterInfoIDX", "ParameterTextInfoIDX",
                                           "WPParameterInfoIDX", "WPParameterTextInfoIDX"};
} // namespace

void TBasisModelProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TBasisModel::StaticClassInfo());
    SetListClass(&TBasisModelList::StaticClassInfo());
    SetOwnerClass(&TBasisSet::StaticClassInfo());
    SetTableName(QStringLiteral("BasisModels"));
    SetSPVersion(QStringLiteral("Vx01"));
    TAttributeList &a = Attributes();
    struct TColumn { const char *Name; F Type; int Size; const char *Property; };
    // The keys, the owner and the references; the model's properties declare the others beside
    // them, each at its place (BasisModels.cpp).
    static const TColumn columns[] = {
        {"AreaCalcInfoIDX", F::ftInteger, 0, "AreaCalcInfo"},
        {"SimpleCalcInfoIDX", F::ftInteger, 0, "SimpleCalcInfo"},
        {"ServiceInfoIDX", F::ftInteger, 0, "ServiceInfo"},
        {"PgmInfoIDX", F::ftInteger, 0, "ProgramInfo"},
        {"ParameterInfoIDX", F::ftInteger, 0, "ParameterInfo"},
        {"ParameterTextInfoIDX", F::ftInteger, 0, "ParameterTextInfo"},
        {"RoomGrpIDX", F::ftInteger, 0, "RoomGrp"},
        {"IDX", F::ftAutoInc, 0, ""},
        {"ID", F::ftString, 12, "UserID"},
        {"SetID", F::ftInteger, 0, "Owner"},
        {"WPParameterInfoIDX", F::ftInteger, 0, "WPParameterInfo"},
        {"WPParameterTextInfoIDX", F::ftInteger, 0, "WPParameterTextInfo"}};
    for (const TColumn &c : columns) {
        TCustomAttribute *col = a.AddItem(QLatin1String(c.Name), QLatin1String(c.Property), c.Type, c.Size);
        const QLatin1String name(c.Name);
        // Three columns get a role by name: IDX is the key, ID is loaded directly and SetID points
        // to the owner.
        if (name == QLatin1String("IDX"))
            col->SetIsKey(true);
        else if (name == QLatin1String("ID"))
            col->SetDirectLoad(true);
        else if (name == QLatin1String("SetID"))
            col->SetForeinKey(true);
    }
    addIndex(a, QStringLiteral("idxSetID"), {"SetID"});
    // SetID leads and ID follows, despite the order in the index's name, so a model can be looked
    // up by user ID within one set.
    addIndex(a, QStringLiteral("idxIDSetID"), {"SetID", "ID"});
    SetIndexName(QStringLiteral("idxSetID"));
}

// The room group is never reported as an association; for other properties the base class decides.
bool TBasisModelProxy::IsAssociation(TBaseObject *Obj, const QString &PropertyName)
{
    return PropertyName != QLatin1String("RoomGrp") && TProxyObject::IsAssociation(Obj, PropertyName);
}

// Sets the record keys to 0 in the row, not in the model, and after the base class has had its
// turn, so that the zeros stand. RoomGrpIDX is not among them.
void TBasisModelProxy::DoBeforExport(TCustomPersistent *Obj)
{
    TProxyObject::DoBeforExport(Obj);
    for (const char *name : kModelRecordColumns)
        Attributes().AttByName(QLatin1String(name))->SetAsInteger(0);
}

// Adds four items that DoImport reads back. A model with group G1, first profile P1 and no other
// profiles adds , "R: G1", "NP: P1", "NS: ", "NT: " to the line.
void TBasisModelProxy::DoAfterExport(QString &Line, TCustomPersistent *Obj)
{
    TProxyObject::DoAfterExport(Line, Obj);
    auto *model = dynamic_cast<TBasisModel *>(Obj);
    if (!model)
        return;
    // Tested once for the three slots; with no profile mapper their items stay empty, though the
    // group is still written.
    const bool profiles = HasMapper(GetMapperList(), TNIRHygieneProfile::StaticClassInfo());
    auto profile = [&](int N) { return profiles ? userIDOf(model->GetNIRProfile(N)) : QString(); };
    Line += item("R", userIDOf(model->GetRoomGrp())) + item("NP", profile(0)) + item("NS", profile(1)) +
            item("NT", profile(2));
}

// The model must already belong to a basis set, because the user IDs are looked up in that set's
// own lists. Without one, the base class's import stands and nothing further is taken from the
// line.
void TBasisModelProxy::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    TProxyObject::DoImport(Line, ConverterChar, Obj);
    auto *model = dynamic_cast<TBasisModel *>(Obj);
    auto *set = model ? dynamic_cast<TBasisSet *>(model->OwnerRef()) : nullptr;
    if (!set)
        return;
    QString value;
    ExtractValue(Line, QStringLiteral("R"), value);
    model->SetRoomGrp(static_cast<TRoomGrp *>(set->GetRoomGrpList()->GetItemByID(value)));
    if (!HasMapper(GetMapperList(), TNIRHygieneProfile::StaticClassInfo()))
        return;
    const char *const keys[] = {"NP", "NS", "NT"};
    // The position in keys is the slot number, the same pairing as in DoAfterExport: NP is 0, NS
    // is 1 and NT is 2.
    for (int n = 0; n < 3; ++n) {
        ExtractValue(Line, QLatin1String(keys[n]), value);
        model->SetNIRProfile(n, static_cast<TNIRHygieneProfile *>(set->GetNIRHygieneProfileList()->GetItemByID(value)));
    }
}

// ---- TRoomGrpProxy ----------------------------------------------------------------------------------

namespace {
// The key, the name, the comment and the links are the group's published properties; the hooks
// move the rest.
enum TRoomGrpColumn { gSetID = 1, gWTSPInfoIDX = 5 };
} // namespace

// The hooks reach SetID and WTSPInfoIDX by position, 1 and 5. Among the columns added here
// WTSPInfoIDX comes fourth, at 3, so two columns declared by the group's properties have to stand
// ahead of it for 5 to hold. Adding, dropping or moving a column means checking TRoomGrpColumn.
void TRoomGrpProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TRoomGrp::StaticClassInfo());
    SetListClass(&TRoomGrpList::StaticClassInfo());
    SetOwnerClass(&TBasisSet::StaticClassInfo());
    SetTableName(QStringLiteral("RoomGrp"));
    SetSPVersion(QStringLiteral("Vx01"));
    TAttributeList &a = Attributes();
    // The key, the owner set and the user ID the set's groups are found by.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("SetID"), F::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    // The group's properties declare the name, comment and links at their places (RoomGrps.cpp);
    // the supplement record by its key:
    a.AddAttribute(QStringLiteral("WTSPInfoIDX"), F::ftInteger);
    addIndex(a, QStringLiteral("idxSetID"), {"SetID"});
    SetIndexName(QStringLiteral("idxSetID"));
}

// Sets the owner and the supplement record first, so the group already has its set when the base
// class loads the published properties.
void TRoomGrpProxy::GetValues(TCustomPersistent *Obj)
{
    auto *g = dynamic_cast<TRoomGrp *>(Obj);
    if (!g)
        return;
    const TAttributeList &a = Attributes();
    guarded(*this, "Error writing ", [&] {
        GetOwner(g, a.GetItem(gSetID)->GetAsInteger());
        LoadRecord(GetMapperList(), *g, &TRoomGrp::SetWTSPInfo, a.GetItem(gWTSPInfoIDX)->GetAsInteger());
    });
    TProxyObject::GetValues(Obj); // the key, the name, the comment and the links, by property
}

void TRoomGrpProxy::SetValues(TCustomPersistent *Obj)
{
    auto *g = dynamic_cast<TRoomGrp *>(Obj);
    if (!g)
        return;
    TProxyObject::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    TAttributeList &a = Attributes();
    guarded(*this, "Error reading ", [&] {
        const TBaseObject *owner = g->OwnerRef();
        // A group without a set gets -1 as its owner key.
        a.GetItem(gSetID)->SetAsInteger(owner ? owner->GetOID() : -1);
        a.GetItem(gWTSPInfoIDX)->SetAsInteger(StoredRecordOID(GetMapperList(), *g, &TRoomGrp::GetWTSPInfo));
    });
}

// A supplement record with OID 0 has no key yet, so it is written first and its key can then go
// into the group's row. Null and empty records are passed over, and one that already has a key is
// not written here.
void TRoomGrpProxy::InternalUpdate(TCustomPersistent *Obj)
{
    if (auto *g = dynamic_cast<TRoomGrp *>(Obj); g && HasMapper(GetMapperList(), TWTSPInfo::StaticClassInfo()))
        if (TWTSPInfo *wtsp = g->GetWTSPInfo(); wtsp && !wtsp->GetEmptyInstance() && wtsp->GetOID() == 0)
            wtsp->Update();
    TProxyObject::InternalUpdate(Obj);
}

void TRoomGrpProxy::DoBeforExport(TCustomPersistent *Obj)
{
    TProxyObject::DoBeforExport(Obj);
    // Comes after the base call so that the 0 stands; the group itself keeps its record.
    Attributes().GetItem(gWTSPInfoIDX)->SetAsInteger(0);
}

} // namespace kv
