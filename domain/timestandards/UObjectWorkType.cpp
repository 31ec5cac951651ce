/*
 * Uses one index per valid pair of object type and work type to build names and column names and
 * to address two value tables. Both tables find their slot through ObjectWorkTypePairIndex, so a
 * pair that is not valid reads as false or 0 and a write to it is dropped without an error.
 */
#include "domain/timestandards/UObjectWorkType.h"

#include "domain/helpers/NumberConversions.h"

namespace kv {

namespace {
// Both text tables are read at the enum ordinal minus 1. They must keep the order of TObjectType
// and TWorkType, or names and stored columns move to other pairs.
const char *const kPrefixes[] = {"Inv", "Flo", "Wal", "Cei", "Sup", "Win", "Out"};
const char *const kWords[] = {"Cleaning",       "Technical",      "Service",        "WindowCleaning",
                              "OutdoorWork",    "Machine",        "Inspection",     "QualInspection",
                              "OtherWorkType1", "OtherWorkType2", "OtherWorkType3"};
} // namespace

// Object type 2 with work type 6 gives kPrefixes[1] and kWords[5], "Flo_Machine". An Index outside
// 0 to 49 throws std::out_of_range from at(); that includes the -1 of ObjectWorkTypePairIndex,
// which becomes a huge std::size_t.
QByteArray ObjectWorkTypePairName(int Index)
{
    const TObjectWorkTypeRec &p = ObjectWorkTypePairs.at(std::size_t(Index));
    return QByteArray(kPrefixes[int(p.ObjectType) - 1]) + '_' + kWords[int(p.WorkType) - 1];
}

QByteArray ObjectWorkTypeCostColumn(int Index)
{
    const TObjectWorkTypeRec &p = ObjectWorkTypePairs.at(std::size_t(Index));
    return QByteArray("Cost") + kPrefixes[int(p.ObjectType) - 1] + kWords[int(p.WorkType) - 1];
}

namespace UObjectWorkType {

bool TObjectWorkType::GetValue(TObjectType ObjectType, TWorkType WorkType) const
{
    const int i = ObjectWorkTypePairIndex(ObjectType, WorkType);
    return i >= 0 && m_values[std::size_t(i)];
}

void TObjectWorkType::SetValue(TObjectType ObjectType, TWorkType WorkType, bool Value)
{
    if (const int i = ObjectWorkTypePairIndex(ObjectType, WorkType); i >= 0)
        m_values[std::size_t(i)] = Value;
}

// The result follows the order of ObjectWorkTypePairs, by object type and then by work type,
// whatever the order of the SetValue calls.
TObjectWorkTypeRecArray TObjectWorkType::GetValues() const
{
    TObjectWorkTypeRecArray result;
    for (int i = 0; i < ObjectWorkTypePairCount; ++i)
        if (m_values[std::size_t(i)])
            result.push_back(ObjectWorkTypePairs[std::size_t(i)]);
    return result;
}

int TObjectWorkType::HowMany() const
{
    int set = 0;
    for (bool v : m_values)
        set += v ? 1 : 0;
    return set == 0 ? 0 : set == ObjectWorkTypePairCount ? 2 : 1;
}

std::int32_t TObjectWorkStateType::GetValue(TObjectType ObjectType, TWorkType WorkType) const
{
    const int i = ObjectWorkTypePairIndex(ObjectType, WorkType);
    return i >= 0 ? m_values[std::size_t(i)] : 0;
}

void TObjectWorkStateType::SetValue(TObjectType ObjectType, TWorkType WorkType, std::int32_t Value)
{
    if (const int i = ObjectWorkTypePairIndex(ObjectType, WorkType); i >= 0)
        m_values[std::size_t(i)] = Value;
}

// Reads the whole state, replaces one digit and writes it back, so the other digits stay: state
// 305 with Position 2 and Value 4 becomes 345.
void TObjectWorkStateType::SetValueUpdate(TObjectType ObjectType, TWorkType WorkType, int Position, int Value)
{
    SetValue(ObjectType, WorkType, IntegerPartToStateInt(GetValue(ObjectType, WorkType), Value, Position));
}

} // namespace UObjectWorkType
} // namespace kv
