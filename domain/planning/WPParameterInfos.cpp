#include "domain/planning/WPParameterInfos.h"

#include "domain/core/DataBaseTable.h"
#include "domain/planning/InfoRecords.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// The values in column order, the key last; a record of zeros only is empty.
#define KV_WP_PROP(Name, Column, At)                                                               \
    kv::Published(#Name, &TWPParameterInfo::Get##Name, &TWPParameterInfo::Set##Name)              \
        .StoredAs(Column)                                                                          \
        .StoredIn(TFieldType::ftFloat)                                                             \
        .ColumnAt(At)                                                                              \
        .NullAs(0.0)
KV_IMPLEMENT_CLASS(TWPParameterInfo, TSingleObject, KV_FACTORY(TWPParameterInfo),
                   KV_WP_PROP(ParameterValue1, "Param1", 0),
                   KV_WP_PROP(ParameterValue2, "Param2", 1),
                   KV_WP_PROP(ParameterValue3, "Param3", 2),
                   KV_WP_PROP(ParameterValue4, "Param4", 3),
                   KV_WP_PROP(ParameterValue5, "Param5", 4),
                   KV_WP_PROP(ParameterValue6, "Param6", 5),
                   KV_WP_PROP(ParameterValue7, "Param7", 6),
                   KV_WP_PROP(ParameterValue8, "Param8", 7),
                   KV_WP_PROP(ParameterValue9, "Param9", 8),
                   KV_WP_PROP(Amount, "WPAmount", 9),
                   KV_WP_PROP(Area, "WPArea", 10),
                   KV_WP_PROP(SmallPanes, "SmallPanes", 11),
                   KV_WP_PROP(NormalPanes, "NormalPanes", 12),
                   KV_WP_PROP(LargePanes, "LargePanes", 13),
                   KV_WP_PROP(Length, "WPLength", 14),
                   KV_WP_PROP(Width, "WPWidth", 15),
                   KV_WP_PROP(Circumference, "WPCircumference", 16))
#undef KV_WP_PROP

namespace {

// The bulk-load column of each value, in field order.
const char *const kColumns[TWPParameterInfo::ValueCount] = {
    "Param1", "Param2", "Param3", "Param4", "Param5", "Param6", "Param7", "Param8", "Param9", "WPAmount",
    "WPArea", "SmallPanes", "NormalPanes", "LargePanes", "WPLength", "WPWidth", "WPCircumference"};

} // namespace

TWPParameterInfo::TWPParameterInfo(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID)
{
    Clear();
}

void TWPParameterInfo::set(int I, double Value)
{
    SetRecordField(*this, m_values[std::size_t(I)], Value);
}

void TWPParameterInfo::Clear()
{
    m_values.fill(0);
}

bool TWPParameterInfo::AnyData() const
{
    if (TSingleObject::AnyData())
        return true;
    for (double v : m_values)
        if (v != 0)
            return true;
    return false;
}

void TWPParameterInfo::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TWPParameterInfo *>(Source)) {
        // The nine parameters through the getters, the measures as the source holds them.
        for (int i = 0; i < ValueCount; ++i)
            m_values[std::size_t(i)] = i < ParameterCount ? src->get(i) : src->m_values[std::size_t(i)];
    }
    TSingleObject::AssignTo(Source);
}

TWPParameterInfo *TWPParameterInfo::AddWPParameterInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID,
                                                                  TBaseObject *AOwner)
{
    return static_cast<TWPParameterInfo *>(
        LoadRecordRow(StaticClassInfo(), Table, OID, AOwner, [&Table](TBaseObject &Record, int Row) {
            auto &info = static_cast<TWPParameterInfo &>(Record);
            for (int i = 0; i < ValueCount; ++i)
                info.m_values[std::size_t(i)] =
                    Table.GetFieldAsFloat(Row, Table.FieldIndexByName(QLatin1String(kColumns[i])));
        }));
}

} // namespace kv
