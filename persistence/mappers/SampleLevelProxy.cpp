/*
 * Moves sampled rooms between their rows and objects, with the sixteen records of a room held in
 * the row as keys. Reading attaches a record for each positive key without reading that record's
 * row; updating stores the held records first and the room after them. Export cannot use keys, so
 * it zeroes those of the records and appends the two levels as paths of user IDs, which import
 * looks up in the receiving customer's tree. Columns are addressed by place, so the enum,
 * SetProperties and the loops over scales and hygiene kinds must agree.
 */
#include "persistence/mappers/SampleLevelProxy.h"

#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "persistence/mappers/MapperHelpers.h"

namespace kv {

KV_IMPLEMENT_CLASS(TSampleLevelProxy, TProxyObject, nullptr)

namespace {

using F = TFieldType;
using L = TSampleLevel;

// The key, the owner, the state and the records and levels the room keys, at their places in the
// table; the room's properties declare the others beside them (SampleLevels.cpp).
enum Column {
    // The scales take places 6 to 9, ExtraLevel 10, LevelIDX 11 and Previous 12. Ten hygiene kinds
    // fill 17 to 26; the added 3 steps over columns the room's properties declare, which puts the
    // room types at 30 and 31 and the NIR keys at 32 and 33. A further hygiene kind shifts these
    // last four by itself.
    cIDX = 0, cState = 5, cInventoryScaleIDX, cWallScaleIDX, cFloorScaleIDX, cCeilingScaleIDX, cExtraLevel, cLevelIDX,
    cPrevious, cHygFirstIDX = 17, cHygienicRoomType = cHygFirstIDX + L::HygieneKindCount + 3, cExtraLevelHygienicRT,
    cSampleNIRIDX, cSampleNIRExtraIDX
};

// The scale keys in column order.
constexpr L::TSurface kScaleColumns[] = {L::sfEquipment, L::sfWall, L::sfFloor, L::sfLoft};

// A path of user IDs read from an imported line is data: anything longer than this names no level.
constexpr int kMaxPathLength = 512;

// True for a level that has no key to store: none, the shared placeholder, an empty instance or
// one with OID 0 or less. SetValues writes -1 for such a level and the export an empty path.
bool unset(const TLevel *Level)
{
    return !Level || Level == NotAvailableLevel() || Level->GetEmptyInstance() || Level->GetOID() <= 0;
}

// The key of a record the room holds; nothing for the shared empty placeholder.
void writeRecordKey(TCustomAttribute *Column, const TBaseObject *Record)
{
    // A record not yet stored has no usable OID and clears the column too, which is why
    // InternalUpdate stores the records before the row. Clearing is needed because the column may
    // still hold the key of the room handled before.
    if (Record && !Record->GetEmptyInstance() && Record->GetOID() > 0)
        Column->SetAsInteger(Record->GetOID());
    else
        Column->Clear();
}

// The sixteen records in column order, for writing and exporting.
template <typename Fn> void forEachRecord(L &Room, Fn &&Visit)
{
    // The counter is both the offset from the first scale column and the index into kScaleColumns:
    // 2 means column 8 and the floor. A slot may be empty, so Visit has to accept null.
    for (int i = 0; i < 4; ++i)
        Visit(cInventoryScaleIDX + i, static_cast<TBaseObject *>(Room.GetScale(kScaleColumns[i])));
    for (int k = 0; k < L::HygieneKindCount; ++k)
        Visit(cHygFirstIDX + k, static_cast<TBaseObject *>(Room.GetHygiene(L::THygieneKind(k))));
    Visit(cSampleNIRIDX, static_cast<TBaseObject *>(Room.GetSampleNIRPrimary()));
    Visit(cSampleNIRExtraIDX, static_cast<TBaseObject *>(Room.GetSampleNIRExtra()));
}

} // namespace

void TSampleLevelProxy::SetProperties()
{
    TProxyObject::SetProperties();
    SetObjectClass(&TSampleLevel::StaticClassInfo());
    SetListClass(&TSampleLevelList::StaticClassInfo());
    SetOwnerClass(&TInspection::StaticClassInfo());
    SetSPVersion(QStringLiteral("Vx02"));
    SetTableName(QStringLiteral("SampleLevel"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    // The stored state, not the verdict the room's SampleState computes.
    a.AddAttribute(QStringLiteral("State"), F::ftSmallint);
    // The records and levels by key, and the hygienic room types by code: references by ID.
    for (const char *column : {"InventoryScaleIDX", "WallScaleIDX", "FloorScaleIDX", "CeilingScaleIDX", "ExtraLevel",
                               "LevelIDX"})
        a.AddAttribute(QLatin1String(column), F::ftInteger);
    // Holds the key of the owning inspection, as SetValues shows, and carries the index through
    // which an inspection's rooms are found.
    a.AddAttribute(QStringLiteral("Previous"), F::ftInteger, 0, false, false, true);
// The order of the hygiene list becomes the order of these columns. It must follow THygieneKind,
// because reading, writing and export reach a kind's key as cHygFirstIDX plus the kind.
#define KV_ENTRY(Name) a.AddAttribute(QStringLiteral("Hyg" #Name "IDX"), F::ftInteger);
    KV_SAMPLE_LEVEL_HYGIENE(KV_ENTRY)
#undef KV_ENTRY
    a.AddAttribute(QStringLiteral("HygienicRoomType"), F::ftString, 20);
    a.AddAttribute(QStringLiteral("ExtraLevelHygienicRT"), F::ftString, 20);
    a.AddAttribute(QStringLiteral("SampleNIRIDX"), F::ftInteger);
    a.AddAttribute(QStringLiteral("SampleNIRExtraIDX"), F::ftInteger);
    TIndexItem *byInspection = a.IndexList().Add();
    byInspection->Name = QStringLiteral("IDXPREVIOUS");
    byInspection->Attributes().Add(a.AttByName(QStringLiteral("Previous")));
    SetIndexName(byInspection->Name);
}

void TSampleLevelProxy::GetValues(TCustomPersistent *Obj)
{
    auto *room = dynamic_cast<TSampleLevel *>(Obj);
    if (!room)
        return;
    TProxyObject::GetValues(Obj);
    const TAttributeList &a = Attributes();
    TProxyList *mappers = GetMapperList();
    // The verb in the message is seen from the object: filling the room from the row is writing,
    // and SetValues, which takes values out of the room, reports reading.
    GuardedMapperCall(*this, "Error writing ", [&] {
        const auto key = [&](int C) { return a.GetItem(C)->GetAsInteger(); };
        // The stored state, not the verdict the sampled room computes.
        room->SetSampleState(TInspectionState(key(cState)));
        // Each stored record gets its key; its row is read when it is first used. Attaching it is
        // no change of the record, so it is not written.
        const auto record = [&](const TClassInfo &Class, std::int32_t OID, auto &&Set) {
            // A key of 0 or less, or a class without a mapper, leaves the slot as it is. That is
            // how the zeros of an exported line end up attaching nothing.
            TProxyBase *m = OID > 0 && mappers ? mappers->GetProxy(&Class) : nullptr;
            if (!m)
                return;
            TBaseObject *held = m->CreateInstance(OID);
            TMapperStateScope scope(held, {TBaseStateMember::bsInitializing});
            Set(held);
        };
        for (int i = 0; i < 4; ++i)
            record(TSampleScale::StaticClassInfo(), key(cInventoryScaleIDX + i), [&](TBaseObject *R) {
                room->SetScale(kScaleColumns[i], static_cast<TSampleScale *>(R));
            });
        // One counter selects the class, the column and the slot: kind 3 uses the fourth entry of
        // KindClasses and column 20. If the three orders differed, the cast below would be applied
        // to a record of another kind.
        for (int k = 0; k < L::HygieneKindCount; ++k)
            record(*TSampleHygienic::KindClasses()[std::size_t(k)], key(cHygFirstIDX + k), [&](TBaseObject *R) {
                room->SetHygiene(L::THygieneKind(k), static_cast<TSampleHygienic *>(R));
            });
        // The two NIR slots have a class each and so are looked up under different mappers,
        // although both setters take the common TSampleNIR.
        record(TSampleNIRPrimary::StaticClassInfo(), key(cSampleNIRIDX),
               [&](TBaseObject *R) { room->SetSampleNIRPrimary(static_cast<TSampleNIR *>(R)); });
        record(TSampleNIRExtra::StaticClassInfo(), key(cSampleNIRExtraIDX),
               [&](TBaseObject *R) { room->SetSampleNIRExtra(static_cast<TSampleNIR *>(R)); });
        TProxyBase &levels = TBaseObject::GetProxy(TLevel::StaticClassInfo());
        // An absent extra level leaves its slot alone, whereas the room's own level is set in
        // every case, if need be to the placeholder.
        if (const std::int32_t extra = key(cExtraLevel); extra > 0)
            room->SetExtraLevel(levels.CreateInstance(extra));
        // No level (-1, or a row without one) gives the private placeholder, never registered.
        const std::int32_t level = key(cLevelIDX);
        room->SetLevel(levels.CreateInstance(level > 0 ? level : -1));
        // The room-type codes come after the levels, so that whatever the level setters do to
        // them, the stored codes are the ones that remain.
        room->SetHygienicRoomTypeInternal(a.GetItem(cHygienicRoomType)->GetAsString());
        room->SetExtraLevelHygienicRoomTypeInternal(a.GetItem(cExtraLevelHygienicRT)->GetAsString());
    });
}

void TSampleLevelProxy::SetValues(TCustomPersistent *Obj)
{
    auto *room = dynamic_cast<TSampleLevel *>(Obj);
    if (!room)
        return;
    TProxyObject::SetValues(Obj);
    TAttributeList &a = Attributes();
    GuardedMapperCall(*this, "Error reading ", [&] {
        a.GetItem(cIDX)->SetAsInteger(room->GetOID());
        // Writes the counterpart of what GetValues restores; the computed verdict would otherwise
        // replace the stored state at the next save.
        a.GetItem(cState)->SetAsInteger(int(room->GetStoredSampleState()));
        forEachRecord(*room, [&](int C, const TBaseObject *Record) { writeRecordKey(a.GetItem(C), Record); });
        TLevel *level = room->GetLevel();
        TLevel *extra = room->GetExtraLevel();
        const bool ownLevel = !unset(level);
        // An extra level equal to the room's own is not stored twice. Level 12 with extra 12
        // writes -1 here and 12 below, level 12 with extra 15 writes 15 and 12, and extra 15
        // without an own level writes 15 and -1.
        a.GetItem(cExtraLevel)->SetAsInteger(!unset(extra) && (!ownLevel || extra != level) ? extra->GetOID() : -1);
        a.GetItem(cLevelIDX)->SetAsInteger(ownLevel ? level->GetOID() : -1);
        a.GetItem(cPrevious)->SetAsInteger(OwnerOIDOrNone(*room));
    });
}

// The order matters for new records: one gets its OID when it is stored, and if the row were
// written first, writeRecordKey would find no positive OID and clear the key. A room that is not
// loaded or has a negative OID skips this step and goes straight to the base.
void TSampleLevelProxy::InternalUpdate(TCustomPersistent *Obj)
{
    if (auto *room = dynamic_cast<TSampleLevel *>(Obj); room && room->GetLoaded() && room->GetOID() >= 0)
        forEachRecord(*room, [&](int, TBaseObject *Record) { StoreHeldRecord(GetMapperList(), Record); });
    TProxyObject::InternalUpdate(Obj);
}

void TSampleLevelProxy::DoBeforExport(TCustomPersistent *Obj)
{
    TProxyObject::DoBeforExport(Obj);
    TAttributeList &a = Attributes();
    // Zeroes places 6 to 9, 17 to 26, 32 and 33. ExtraLevel and LevelIDX are left to the base; the
    // importing side replaces them by the paths that DoAfterExport appends.
    for (int c = cInventoryScaleIDX; c <= cCeilingScaleIDX; ++c)
        a.GetItem(c)->SetAsInteger(0);
    for (int k = 0; k < L::HygieneKindCount; ++k)
        a.GetItem(cHygFirstIDX + k)->SetAsInteger(0);
    a.GetItem(cSampleNIRIDX)->SetAsInteger(0);
    a.GetItem(cSampleNIRExtraIDX)->SetAsInteger(0);
}

void TSampleLevelProxy::DoAfterExport(QString &Line, TCustomPersistent *Obj)
{
    TProxyObject::DoAfterExport(Line, Obj);
    auto *room = dynamic_cast<TSampleLevel *>(Obj);
    if (!room)
        return;
    const auto path = [](const TLevel *Level) { return unset(Level) ? QString() : Level->UniqUserID(); };
    // Both items are appended even for an unset level, then with nothing after the colon. The
    // names L1 and L2 are the keys DoImport asks for, so they must be changed on both sides
    // together.
    Line += QStringLiteral(", \"L1: ") + path(room->GetLevel()) + QLatin1Char('"');
    Line += QStringLiteral(", \"L2: ") + path(room->GetExtraLevel()) + QLatin1Char('"');
}

QString TSampleLevelProxy::ReplaceUserID(const QString &Key, const QString &Line, const TCustomer &Customer)
{
    QString value;
    ExtractValue(Line, Key, value);
    // A value of 512 characters still passes, one of 513 gives an empty result, which DoImport
    // treats as no level.
    if (value.size() > kMaxPathLength)
        return {};
    const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return value;
    // The last part of a path names the customer it was exported from, and the importing one takes
    // its place: A:B:C17 read for customer C20 becomes A:B:C20. Replacing after the last colon
    // keeps the level parts before it intact.
    return (value.left(colon + 1) + Customer.GetUserID()).trimmed();
}

// Needs a room that already leads to a customer, since the paths are searched in that customer's
// tree; without one, what the base imported stays.
void TSampleLevelProxy::DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj)
{
    TProxyObject::DoImport(Line, ConverterChar, Obj);
    auto *room = dynamic_cast<TSampleLevel *>(Obj);
    TCustomer *customer = room ? room->Customer() : nullptr;
    if (!customer)
        return;
    // Matched against the customer's tree only; a path it lacks gives no level.
    const auto find = [&](const QString &Key) -> TBaseObject * {
        const QString path = ReplaceUserID(Key, Line, *customer);
        return path.isEmpty() ? nullptr : customer->GetLevelList()->FindUniqID(path);
    };
    // Both setters are called even when the search gives null, so a level the base import may have
    // set from the line's foreign keys does not survive.
    room->SetLevel(find(QStringLiteral("L1")));
    room->SetExtraLevel(find(QStringLiteral("L2")));
}

} // namespace kv
