#include "domain/planning/FactorInfos.h"

#include "domain/core/DataBaseTable.h"
#include "domain/planning/InfoRecords.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// Whole percentages after the key, each at its place: 100 is neutral, and a record of neutral
// factors only is empty.
#define KV_FACTOR_P(Name, At)                                                                      \
    kv::Published(#Name, &TFactorInfo::Get##Name, &TFactorInfo::Set##Name).StoredIn(TFieldType::ftInteger).ColumnAt(At).NullAs(100)
KV_IMPLEMENT_CLASS(TFactorInfo, TSingleObject, KV_FACTORY(TFactorInfo), KV_FACTOR_P(Ceiling, 4), KV_FACTOR_P(Floor, 1),
                   KV_FACTOR_P(Inventory, 2), KV_FACTOR_P(Outdoor, 7), KV_FACTOR_P(SupplementaryTime, 6),
                   KV_FACTOR_P(Wall, 3), KV_FACTOR_P(Window, 5))
#undef KV_FACTOR_P

TFactorInfo::TFactorInfo(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID)
{
    m_factors.fill(100);
    m_factors[0] = 0;
}

void TFactorInfo::set(TObjectType Type, std::int32_t Value)
{
    SetRecordField(*this, m_factors[std::size_t(Ord(Type))], Value);
}

std::int32_t TFactorInfo::GetFactor(TObjectType ObjectType) const
{
    const int t = Ord(ObjectType);
    return t >= 1 && t <= 7 ? get(ObjectType) : 0;
}

bool TFactorInfo::AnyData() const
{
    if (!TSingleObject::AnyData())
        return false;
    for (int t = 1; t <= 7; ++t)
        if (m_factors[std::size_t(t)] != 100)
            return true;
    return false;
}

void TFactorInfo::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TFactorInfo *>(Source))
        for (int t = 1; t <= 7; ++t)
            m_factors[std::size_t(t)] = src->GetFactor(EnumValue<TObjectType>(t));
    TSingleObject::AssignTo(Source);
}

TFactorInfo *TFactorInfo::AddFactorInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner)
{
    return static_cast<TFactorInfo *>(
        LoadRecordRow(StaticClassInfo(), Table, OID, AOwner, [&Table](TBaseObject &Record, int Row) {
            auto &info = static_cast<TFactorInfo &>(Record);
            static const std::pair<const char *, TObjectType> kColumns[] = {
                {"Floor", TObjectType::otFloor}, {"Inventory", TObjectType::otInventory},
                {"Wall", TObjectType::otWall}, {"Ceiling", TObjectType::otCeiling},
                {"Window", TObjectType::otWindow}, {"SupplementaryTime", TObjectType::otSuppTime},
                {"Outdoor", TObjectType::otOutdoor}};
            for (const auto &[name, type] : kColumns)
                info.m_factors[std::size_t(Ord(type))] =
                    Table.GetFieldAsInteger(Row, Table.FieldIndexByName(QLatin1String(name)));
        }));
}

} // namespace kv
