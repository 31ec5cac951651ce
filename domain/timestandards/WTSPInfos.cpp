/*
 * Keeps seven percentages in one array indexed by object type ordinal and publishes each as a
 * float column. The getters go through get, which calls EnsureInit first, and the setters through
 * set, which calls Update only when the value differs. Loading takes another path:
 * CheckAndLoadWTSPInfoDBTable fills a result table if some owner row refers to a supplement, and
 * AddWTSPInfo then copies one row of it straight into the array.
 */
#include "domain/timestandards/WTSPInfos.h"

#include "domain/core/DataBaseTable.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The values by object kind at their places, the key last; a record of zeros only is empty.
#define KV_WTSP_P(Name, At)                                                                        \
    kv::Published(#Name, &TWTSPInfo::Get##Name, &TWTSPInfo::Set##Name).StoredIn(TFieldType::ftFloat).ColumnAt(At).NullAs(0.0)
// The entries stand in alphabetical order; the number gives the place of the column, from Floor at
// 0 to Outdoor at 6. These places are not the ordinals that index m_values.
KV_IMPLEMENT_CLASS(TWTSPInfo, TSingleObject, KV_FACTORY(TWTSPInfo), KV_WTSP_P(Ceiling, 3), KV_WTSP_P(Floor, 0),
                   KV_WTSP_P(Inventory, 1), KV_WTSP_P(Outdoor, 6), KV_WTSP_P(SupplTime, 5), KV_WTSP_P(Wall, 2),
                   KV_WTSP_P(Window, 4))
#undef KV_WTSP_P

TWTSPInfo::TWTSPInfo(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID) {}

double TWTSPInfo::get(TObjectType Type) const
{
    EnsureInit();
    return m_values[std::size_t(Ord(Type))];
}

void TWTSPInfo::set(TObjectType Type, double Value)
{
    Init();
    double &field = m_values[std::size_t(Ord(Type))];
    if (field == Value)
        return;
    field = Value;
    Update();
}

// The range check has to come before get, whose operator[] does not check the index.
double TWTSPInfo::GetWTSP(TObjectType Type) const
{
    if (Type == TObjectType::otAllObjects || !InEnumRange<TObjectType>(Ord(Type)))
        return 0;
    return get(Type);
}

bool TWTSPInfo::AnyData() const
{
    if (TSingleObject::AnyData())
        return true;
    for (std::size_t i = 1; i < m_values.size(); ++i)
        if (m_values[i] != 0)
            return true;
    return false;
}

// Copies from Source into this object. Going through set means that only percentages that differ
// cause an Update; a Source of another class leaves them alone and reaches just the base class.
void TWTSPInfo::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TWTSPInfo *>(Source))
        for (int t = 1; t < EnumCount<TObjectType>; ++t)
            set(EnumValue<TObjectType>(t), src->get(EnumValue<TObjectType>(t)));
    TSingleObject::AssignTo(Source);
}

TWTSPInfo *TWTSPInfo::AddWTSPInfo(TDataBaseTable &Table, std::int32_t IDX, TBaseObject *AOwner)
{
    const int cIDX = Table.FieldIndexByName(QStringLiteral("IDX"));
    int row = -1;
    for (int r = 0; r < Table.RowCount() && row < 0; ++r)
        if (Table.GetFieldAsInteger(r, cIDX) == IDX)
            row = r;
    if (row < 0)
        return nullptr;
    auto *info = static_cast<TWTSPInfo *>(TBaseObject::CreateInstance(TWTSPInfo::StaticClassInfo(), nullptr, IDX));
    // The values are written to m_values directly between BeginInit and EndInit, because set would
    // call Init and Update for each changed one.
    info->BeginInit();
    info->SetOwner(AOwner);
    static const std::pair<const char *, TObjectType> columns[] = {
        {"Floor", TObjectType::otFloor}, {"Inventory", TObjectType::otInventory}, {"Wall", TObjectType::otWall},
        {"Ceiling", TObjectType::otCeiling}, {"Window", TObjectType::otWindow},
        {"SupplTime", TObjectType::otSuppTime}, {"Outdoor", TObjectType::otOutdoor}};
    for (const auto &[name, type] : columns)
        info->m_values[std::size_t(Ord(type))] = Table.GetFieldAsFloat(row, Table.FieldIndexByName(QLatin1String(name)));
    info->EndInit();
    info->SetLoaded(true);
    return info;
}

void TWTSPInfo::CheckAndLoadWTSPInfoDBTable(TDataBaseTable &OwnerTable, TDataBaseTable &SupplementTable)
{
    const int col = OwnerTable.FieldIndexByName(QStringLiteral("WTSPInfoIDX"));
    if (col < 0)
        return;
    bool any = false;
    // An index of 0 counts as a reference: rows with -1, -1, 0 cause the load, rows with only -1
    // do not. The loop stops at the first hit.
    for (int r = 0; r < OwnerTable.RowCount() && !any; ++r)
        any = OwnerTable.GetFieldAsInteger(r, col) >= 0;
    if (any)
        TBaseObject::SelectAllWhere(TWTSPInfo::StaticClassInfo(), QString(), QString(), SupplementTable);
}

} // namespace kv
