#include "domain/quality/SampleLevelListLoad.h"

#include "domain/core/BoundSelect.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Levels.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/TypInfo.h"
#include "platform/ui/Ports.h"

#include <array>
#include <vector>

namespace kv {

namespace {

const QString CRLF = QStringLiteral("\r\n");

void showProgress(int Percent)
{
    SendStatusText(QStringLiteral("Loading: ... ") + QString::number(Percent) + QLatin1Char('%'), StatusPanelLoading);
}

// The keys above 0 of the columns, in row order, as one array value for "= ANY (?)".
QVariantList keysOf(const TDataBaseTable &Table, std::initializer_list<QString> Columns)
{
    QVariantList keys;
    for (const QString &column : Columns)
        if (const int col = Table.FieldIndexByName(column); col >= 0)
            for (int row = 0; row < Table.RowCount(); ++row)
                if (const int key = Table.GetFieldAsInteger(row, col); key > 0)
                    keys << key;
    return keys;
}

QString hygieneColumn(int Kind)
{
    static const char *const names[] = {
#define KV_ENTRY(Name) "Hyg" #Name "IDX",
        KV_SAMPLE_LEVEL_HYGIENE(KV_ENTRY)
#undef KV_ENTRY
    };
    return QLatin1String(names[Kind]);
}

// The columns of the rows table by position, each found once: a room row has a hundred columns.
struct TRoomColumns {
    explicit TRoomColumns(const TDataBaseTable &Rows)
    {
        const auto at = [&](const char *Name) { return Rows.FieldIndexByName(QLatin1String(Name)); };
        IDX = at("IDX");
        Previous = at("Previous");
        State = at("State");
        LevelIDX = at("LevelIDX");
        ExtraLevel = at("ExtraLevel");
        int i = 0;
        for (const char *scale : {"InventoryScaleIDX", "WallScaleIDX", "FloorScaleIDX", "CeilingScaleIDX"})
            Scales[i++] = at(scale);
        for (int k = 0; k < TSampleLevel::HygieneKindCount; ++k)
            Hygiene[std::size_t(k)] = Rows.FieldIndexByName(hygieneColumn(k));
        NIRPrimary = at("SampleNIRIDX");
        NIRExtra = at("SampleNIRExtraIDX");
        HygienicRoomType = at("HygienicRoomType");
        ExtraLevelHygienicRT = at("ExtraLevelHygienicRT");
        // Every other stored value by its published property.
        for (const TPropInfo *p : TSampleLevel::StaticClassInfo().Properties())
            if (!p->ReadOnly())
                if (const int col = Rows.FieldIndexByName(p->StoredColumn()); col >= 0)
                    Published.emplace_back(p, col);
    }
    int IDX, Previous, State, LevelIDX, ExtraLevel, NIRPrimary, NIRExtra, HygienicRoomType, ExtraLevelHygienicRT;
    std::array<int, 4> Scales{};
    std::array<int, TSampleLevel::HygieneKindCount> Hygiene{};
    std::vector<std::pair<const TPropInfo *, int>> Published;
};

void setPublished(TSampleLevel &Room, const TPropInfo &P, const TDataBaseTable &Rows, int Row, int Col)
{
    switch (P.Kind) {
    case TTypeKind::tkString: P.SetText(Room, Rows.GetFieldAsString(Row, Col)); break;
    case TTypeKind::tkBoolean: P.SetOrdinal(Room, Rows.GetFieldAsBoolean(Row, Col) ? 1 : 0); break;
    case TTypeKind::tkFloat: P.SetFloat(Room, Rows.GetFieldAsFloat(Row, Col)); break;
    case TTypeKind::tkDateTime: P.SetFloat(Room, Rows.GetFieldAsDateTime(Row, Col)); break;
    case TTypeKind::tkInteger: case TTypeKind::tkInt64: case TTypeKind::tkEnumeration:
        P.SetOrdinal(Room, Rows.GetFieldAsInteger(Row, Col));
        break;
    default: P.Set(Room, Rows.GetFieldAsVariant(Row, Col)); break;
    }
}

// Hands Set the record of that OID, made lazily by its mapper (it is read when first used).
// Attaching it to its room is no change of the record: it is neither read nor written for it.
template <typename T, typename Fn> void attachLazyRecord(const TClassInfo &Class, std::int32_t OID, Fn &&Set)
{
    if (OID <= 0)
        return;
    TBaseObject *record = TBaseObject::GetProxy(Class).CreateInstance(OID);
    if (!record)
        return;
    const bool quiet = !record->HasState(TBaseStateMember::bsInitializing);
    if (quiet)
        record->IncludeState(TBaseStateMember::bsInitializing);
    const auto restore = OnScopeExit([record, quiet] {
        if (quiet)
            record->ExcludeState(TBaseStateMember::bsInitializing);
    });
    Set(static_cast<T *>(record));
}

// The level of that OID, found in the tree (its branch loaded when needed); one that cannot be
// found there is still named by its key, as the room's mapper does, so that writing the room
// again keeps its level.
TLevel *levelOf(std::int32_t OID)
{
    if (OID <= 0)
        return nullptr;
    if (TLevel *found = TLevel::FindAndLoadLevelList(OID))
        return found;
    return dynamic_cast<TLevel *>(TBaseObject::GetProxy(TLevel::StaticClassInfo()).CreateInstance(OID));
}

// One room from one row, added to List; nullptr when the room object cannot be made.
TSampleLevel *createSampleLevel(TSampleLevelList &List, const TRoomColumns &C, const TDataBaseTable &Rows, int Row,
                                TDataBaseTable &Scales, TDataBaseTable &Hygiene)
{
    const auto integer = [&](int Col) { return Col < 0 ? 0 : Rows.GetFieldAsInteger(Row, Col); };
    const std::int32_t oid = integer(C.IDX);
    TBaseObject *owner = integer(C.Previous) > 0 ? List.OwnerRef() : nullptr;
    TProxyBase &mapper = TBaseObject::GetProxy(TSampleLevel::StaticClassInfo());
    TBaseObject *found = mapper.FindSubject(oid);
    auto *room = dynamic_cast<TSampleLevel *>(found ? found : mapper.CreateInstance(oid));
    if (!room)
        return nullptr;
    try {
        room->BeginInit();
        const auto endInit = OnScopeExit([room] { room->EndInit(); });
        room->SetOwner(owner);
        for (const auto &[p, col] : C.Published)
            setPublished(*room, *p, Rows, Row, col);
        room->SetSampleState(TInspectionState(integer(C.State)));
        constexpr TSampleLevel::TSurface surfaces[] = {TSampleLevel::sfEquipment, TSampleLevel::sfWall,
                                                       TSampleLevel::sfFloor, TSampleLevel::sfLoft};
        for (int i = 0; i < 4; ++i)
            if (TSampleScale *scale = TSampleScale::AddSampleScaleFromDBTable(Scales, integer(C.Scales[std::size_t(i)]), room))
                room->SetScale(surfaces[i], scale);
        room->SetLevel(levelOf(integer(C.LevelIDX)));
        room->SetExtraLevel(levelOf(integer(C.ExtraLevel)));
        const auto kinds = TSampleHygienic::KindClasses();
        for (int k = 0; k < TSampleLevel::HygieneKindCount; ++k)
            if (TSampleHygienic *record = TSampleHygienic::AddSampleHygienicFromDBTable(
                    Hygiene, integer(C.Hygiene[std::size_t(k)]), room, *kinds[std::size_t(k)]))
                room->SetHygiene(TSampleLevel::THygieneKind(k), record);
        if (C.HygienicRoomType >= 0)
            room->SetHygienicRoomTypeInternal(Rows.GetFieldAsString(Row, C.HygienicRoomType));
        if (C.ExtraLevelHygienicRT >= 0)
            room->SetExtraLevelHygienicRoomTypeInternal(Rows.GetFieldAsString(Row, C.ExtraLevelHygienicRT));
        attachLazyRecord<TSampleNIR>(TSampleNIRPrimary::StaticClassInfo(), integer(C.NIRPrimary),
                                     [room](TSampleNIR *R) { room->SetSampleNIRPrimary(R); });
        attachLazyRecord<TSampleNIR>(TSampleNIRExtra::StaticClassInfo(), integer(C.NIRExtra),
                                     [room](TSampleNIR *R) { room->SetSampleNIRExtra(R); });
        room->SetLoaded(true);
    } catch (const std::exception &) {
        // A room that failed half-way is not added; the reader goes on with the next row.
        return room;
    }
    List.Add(room, true);
    return room;
}

} // namespace

void AddSampleLevelsToSampleLevelList(TSampleLevelList &List, const TDataBaseTable &Rows, TDataBaseTable &Scales,
                                      std::int32_t OwnerOID, TDataBaseTable &Hygiene)
{
    List.BeginInit();
    const auto endInit = OnScopeExit([&List] { List.EndInit(); });
    const TRoomColumns columns(Rows);
    for (int row = 0; row < Rows.RowCount(); ++row) {
        if (Rows.GetFieldAsInteger(row, columns.Previous) != OwnerOID)
            continue;
        TSampleLevel *room = nullptr;
        try {
            room = createSampleLevel(List, columns, Rows, row, Scales, Hygiene);
        } catch (const std::exception &) {
            room = nullptr;
        }
        if (!room)
            break; // no room object: the rows after it are not read
    }
    List.SetLoaded(true);
}

void LoadSampleLevelsFromDbTable(TSampleLevelList &List)
{
    TLoadingFlagsGuard flags; // the earlier values come back on every exit
    dbLoadingListFromDbTable = true;
    const auto done = OnScopeExit([] { showProgress(0); });
    showProgress(0);
    const std::int32_t owner = List.OwnerRef() ? List.OwnerRef()->GetOID() : 0;
    // The rooms are judged by the scheme above them: its owners are read now, before the flags
    // stop every object from reading itself.
    if (auto *inspection = dynamic_cast<TInspection *>(List.OwnerRef()))
        inspection->SamplingScheme();
    TDataBaseTable rows, scales, hygiene;
    // Only integers from key columns reach the conditions, each bound.
    SelectAllWhereBound(TSampleLevel::StaticClassInfo(), QString(),
                        QStringLiteral("(\"SampleLevel\".Previous = ?)") + CRLF + QStringLiteral("Order by IDX"), rows,
                        {owner});
    if (rows.RowCount() == 0) {
        List.SetLoaded(true);
        return;
    }
    showProgress(25);
    const QString byIDX = QStringLiteral("IDX = ANY (?)") + CRLF + QStringLiteral("Order by IDX");
    if (const QVariantList keys = keysOf(rows, {QStringLiteral("InventoryScaleIDX"), QStringLiteral("WallScaleIDX"),
                                                QStringLiteral("FloorScaleIDX"), QStringLiteral("CeilingScaleIDX")});
        !keys.isEmpty())
        SelectAllWhereBound(TSampleScale::StaticClassInfo(), QString(), byIDX, scales, {QVariant(keys)});
    showProgress(50);
    QVariantList hygieneKeys;
    for (int k = 0; k < TSampleLevel::HygieneKindCount; ++k)
        hygieneKeys += keysOf(rows, {hygieneColumn(k)});
    if (!hygieneKeys.isEmpty())
        SelectAllWhereBound(THygPatientLight::StaticClassInfo(), QString(), byIDX, hygiene, {QVariant(hygieneKeys)});
    dbDoNotInitList = true;
    dbDoNotUpdate = true;
    showProgress(75);
    AddSampleLevelsToSampleLevelList(List, rows, scales, owner, hygiene);
    showProgress(100);
}

} // namespace kv
