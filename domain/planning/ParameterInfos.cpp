#include "domain/planning/ParameterInfos.h"

#include "domain/core/DataBaseTable.h"
#include "domain/planning/InfoRecords.h"
#include "platform/typinfo/FieldType.h"

namespace kv {

// "Param1" to "Param9", the key, "ParamPersons", then "Param10" to "Param20"; a record of zeros
// only is empty.
#define KV_PARAMETER_PROP(N, At)                                                                   \
    kv::Published("ParameterValue" #N, &TParameterInfo::GetParameterValue##N, &TParameterInfo::SetParameterValue##N) \
        .StoredAs("Param" #N)                                                                      \
        .StoredIn(TFieldType::ftFloat)                                                             \
        .ColumnAt(At)                                                                              \
        .NullAs(0.0)
KV_IMPLEMENT_CLASS(TParameterInfo, TSingleObject, KV_FACTORY(TParameterInfo), KV_PARAMETER_PROP(1, 0),
                   KV_PARAMETER_PROP(2, 1), KV_PARAMETER_PROP(3, 2), KV_PARAMETER_PROP(4, 3), KV_PARAMETER_PROP(5, 4),
                   KV_PARAMETER_PROP(6, 5), KV_PARAMETER_PROP(7, 6), KV_PARAMETER_PROP(8, 7), KV_PARAMETER_PROP(9, 8),
                   KV_PARAMETER_PROP(10, 11), KV_PARAMETER_PROP(11, 12), KV_PARAMETER_PROP(12, 13),
                   KV_PARAMETER_PROP(13, 14), KV_PARAMETER_PROP(14, 15), KV_PARAMETER_PROP(15, 16),
                   KV_PARAMETER_PROP(16, 17), KV_PARAMETER_PROP(17, 18), KV_PARAMETER_PROP(18, 19),
                   KV_PARAMETER_PROP(19, 20), KV_PARAMETER_PROP(20, 21),
                   kv::Published("ParameterValuePersons", &TParameterInfo::GetParameterValuePersons,
                                 &TParameterInfo::SetParameterValuePersons)
                       .StoredAs("ParamPersons").StoredIn(TFieldType::ftFloat).ColumnAt(10).NullAs(0.0))
#undef KV_PARAMETER_PROP

TParameterInfo::TParameterInfo(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID)
{
    Clear();
}

double TParameterInfo::GetParameterValue(int N) const
{
    if (N < 1 || N > ValueCount)
        return 0;
    EnsureInit();
    return m_values[std::size_t(N - 1)];
}

void TParameterInfo::SetParameterValue(int N, double Value)
{
    if (N >= 1 && N <= ValueCount)
        SetRecordField(*this, m_values[std::size_t(N - 1)], Value);
}

double TParameterInfo::GetParameterValuePersons() const
{
    EnsureInit();
    return m_persons;
}

void TParameterInfo::SetParameterValuePersons(double Value)
{
    SetRecordField(*this, m_persons, Value);
}

void TParameterInfo::Clear()
{
    m_values.fill(0);
    m_persons = 0;
}

bool TParameterInfo::AnyData() const
{
    if (TSingleObject::AnyData() || m_persons != 0)
        return true;
    for (double v : m_values)
        if (v != 0)
            return true;
    return false;
}

void TParameterInfo::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TParameterInfo *>(Source)) {
        for (int n = 1; n <= ValueCount; ++n)
            m_values[std::size_t(n - 1)] = src->GetParameterValue(n);
        m_persons = src->GetParameterValuePersons();
    }
    TSingleObject::AssignTo(Source);
}

TParameterInfo *TParameterInfo::AddParameterInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner)
{
    return static_cast<TParameterInfo *>(
        LoadRecordRow(StaticClassInfo(), Table, OID, AOwner, [&Table](TBaseObject &Record, int Row) {
            auto &info = static_cast<TParameterInfo &>(Record);
            // The column names made once: a bulk load reads many records.
            static const std::array<QString, ValueCount> names = [] {
                std::array<QString, ValueCount> n;
                for (int i = 0; i < ValueCount; ++i)
                    n[std::size_t(i)] = QStringLiteral("Param%1").arg(i + 1);
                return n;
            }();
            const auto value = [&](const QString &Column) {
                return Table.GetFieldAsFloat(Row, Table.FieldIndexByName(Column));
            };
            for (std::size_t n = 0; n < names.size(); ++n)
                info.m_values[n] = value(names[n]);
            info.m_persons = value(QStringLiteral("ParamPersons"));
        }));
}

} // namespace kv
