/*
 * Implements a record of 30 directly entered times and costs, kept in one array indexed by TValue.
 * Reads pass through GetValue, which loads the record first, and single changes pass through
 * SetValue, which can trigger a write. Clearing, assigning and loading from a table fill the array
 * directly and so bypass that write. The published order of the values differs from their order in
 * the stored tables, so the code translates between the two by name.
 */
#include "domain/planning/AltCalcInfos.h"

#include "domain/core/DataBaseTable.h"
#include "domain/planning/InfoRecords.h"
#include "platform/typinfo/FieldType.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

namespace kv {

namespace {

// A value's place in the stored tables: the times, then the costs; each the daily, weekly, thorough
// and trim values of period 1, of 2 and of 3, then the two periodic values and the spring value.
int storedColumnOf(const char *Name)
{
    // Built once, on the first call. Positions 0 to 14 are times and 15 to 29 costs: DailyP1Time
    // is 0, Periodic1Time 12, and WeeklyP2Cost 15 + 4 + 1 = 20.
    static const QStringList order = [] {
        QStringList names;
        for (const char *kind : {"Time", "Cost"}) {
            for (int p = 1; p <= 3; ++p)
                for (const char *category : {"Daily", "Weekly", "Thorough", "Trim"})
                    names << QStringLiteral("%1P%2%3").arg(QLatin1String(category)).arg(p).arg(QLatin1String(kind));
            for (const char *periodic : {"Periodic1", "Periodic2", "Spring"})
                names << QLatin1String(periodic) + QLatin1String(kind);
        }
        return names;
    }();
    // A name the list does not contain gives -1, so the names composed above must match those in
    // KV_ALT_CALC_VALUES letter by letter.
    return int(order.indexOf(QLatin1String(Name)));
}

} // namespace

// The stringized name is both the property name and the key for the column position. The trailing
// comma separates the entries when the value list is expanded.
#define KV_ALT_CALC_PROP(Name)                                                                     \
    kv::Published(#Name, &TAltCalcInfo::Get##Name, &TAltCalcInfo::Set##Name)                       \
        .StoredIn(TFieldType::ftFloat).NullAs(0.0).ColumnAt(storedColumnOf(#Name)),
// The properties are registered on this class alone; the two derived kinds name it as their base
// and list none of their own.
KV_IMPLEMENT_CLASS(TAltCalcInfo, TSingleObject, KV_FACTORY(TAltCalcInfo), KV_ALT_CALC_VALUES(KV_ALT_CALC_PROP))
#undef KV_ALT_CALC_PROP
KV_IMPLEMENT_CLASS(TAreaCalcInfo, TAltCalcInfo, KV_FACTORY(TAreaCalcInfo))
KV_IMPLEMENT_CLASS(TSimpleCalcInfo, TAltCalcInfo, KV_FACTORY(TSimpleCalcInfo))

TAltCalcInfo::TAltCalcInfo(TBaseObject *AOwner, std::int32_t AOID) : TSingleObject(AOwner, AOID)
{
    Clear();
}

double TAltCalcInfo::GetValue(TValue Value) const
{
    // Must come before the array access, or a record not yet loaded would answer its initial
    // zeros.
    EnsureInit();
    return m_values[std::size_t(Value)];
}

void TAltCalcInfo::SetValue(TValue Value, double NewValue)
{
    // The 30 named setters all end here. The value must be below ValueCount, as the index is not
    // checked.
    SetRecordField(*this, m_values[std::size_t(Value)], NewValue);
}

TAltCalcInfo *TAltCalcInfo::Clear()
{
    m_values.fill(0);
    return this;
}

bool TAltCalcInfo::AnyData() const
{
    // A stored record is answered here, before its values are looked at, so the loop needs no
    // load.
    if (TSingleObject::AnyData())
        return true;
    for (double v : m_values)
        if (v != 0)
            return true;
    return false;
}

void TAltCalcInfo::AssignTo(TBaseObject *Source)
{
    // A null source fails the cast as well. The check precedes any change, so a rejected source
    // leaves this record as it was; an area record may take from a simple one, since both are
    // TAltCalcInfo.
    auto *src = dynamic_cast<TAltCalcInfo *>(Source);
    if (!src)
        throw EConvertError(ResourceString("Invalid class typecast"));
    // GetValue loads the source if needed, while the target array is filled directly instead of
    // through 30 separate setter calls.
    for (int i = 0; i < ValueCount; ++i)
        m_values[std::size_t(i)] = src->GetValue(TValue(i));
    TSingleObject::AssignTo(Source);
}

TBaseObject *TAltCalcInfo::addFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t OID,
                                          TBaseObject *AOwner)
{
    // The columns in the order the stored tables list them: the times, then the costs.
    static const TValue kOrder[ValueCount] = {
        avDailyP1Time, avWeeklyP1Time, avThoroughP1Time, avTrimP1Time, avDailyP2Time, avWeeklyP2Time,
        avThoroughP2Time, avTrimP2Time, avDailyP3Time, avWeeklyP3Time, avThoroughP3Time, avTrimP3Time,
        avPeriodic1Time, avPeriodic2Time, avSpringTime,
        avDailyP1Cost, avWeeklyP1Cost, avThoroughP1Cost, avTrimP1Cost, avDailyP2Cost, avWeeklyP2Cost,
        avThoroughP2Cost, avTrimP2Cost, avDailyP3Cost, avWeeklyP3Cost, avThoroughP3Cost, avTrimP3Cost,
        avPeriodic1Cost, avPeriodic2Cost, avSpringCost};
    // Indexed by TValue, because names and enum expand from the same list. kOrder holds enum
    // values, not positions: its first entry avDailyP1Time is 1, and kNames[1] is "DailyP1Time".
    static const char *const kNames[ValueCount] = {
#define KV_ALT_CALC_NAME(Name) #Name,
        KV_ALT_CALC_VALUES(KV_ALT_CALC_NAME)
#undef KV_ALT_CALC_NAME
    };
    return LoadRecordRow(AClass, Table, OID, AOwner, [&Table](TBaseObject &Record, int Row) {
        // The unchecked cast requires AClass to be TAltCalcInfo or a class derived from it.
        auto &info = static_cast<TAltCalcInfo &>(Record);
        for (TValue v : kOrder)
            info.m_values[std::size_t(v)] = Table.GetFieldAsFloat(Row, Table.FieldIndexByName(QLatin1String(kNames[v])));
    });
}

TAltCalcInfo *TAltCalcInfo::AddAltCalcInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner)
{
    return static_cast<TAltCalcInfo *>(addFromDBTable(StaticClassInfo(), Table, OID, AOwner));
}

TAreaCalcInfo *TAreaCalcInfo::AddAreaCalcInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner)
{
    // StaticClassInfo is that of TAreaCalcInfo here, which makes the shared loader work for this
    // kind and the cast valid. A nullptr for a missing row passes through unchanged.
    return static_cast<TAreaCalcInfo *>(addFromDBTable(StaticClassInfo(), Table, OID, AOwner));
}

TSimpleCalcInfo *TSimpleCalcInfo::AddSimpleCalcInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID,
                                                               TBaseObject *AOwner)
{
    return static_cast<TSimpleCalcInfo *>(addFromDBTable(StaticClassInfo(), Table, OID, AOwner));
}

} // namespace kv
