#pragma once
// The 50 valid pairs of object type and work type, named by the object prefix and the work-type
// word ("Flo_Machine"), and two plain value tables with one value per pair: a yes/no flag and a
// decimal-digit state.

#include "domain/vocabulary/ColumnGroups.h"
#include "platform/typinfo/TypInfo.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

namespace kv {

struct TObjectWorkTypeRec {
    TObjectType ObjectType = TObjectType::otAllObjects;
    TWorkType WorkType = TWorkType::wtAllTypes;
    friend bool operator==(const TObjectWorkTypeRec &, const TObjectWorkTypeRec &) = default;
};
using TObjectWorkTypeRecArray = std::vector<TObjectWorkTypeRec>;

inline constexpr int ObjectWorkTypePairCount = 50;

// The valid pairs, object type 1 … 7, within it work type 1 … 11.
inline constexpr std::array<TObjectWorkTypeRec, ObjectWorkTypePairCount> ObjectWorkTypePairs = [] {
    std::array<TObjectWorkTypeRec, ObjectWorkTypePairCount> pairs{};
    std::size_t n = 0;
    for (int o = int(TObjectType::otInventory); o <= int(TObjectType::otOutdoor); ++o)
        for (int w = int(TWorkType::wtCleaning); w <= int(TWorkType::wtOtherWorkType3); ++w)
            if (ValidObjectWorkType(TObjectType(o), TWorkType(w)))
                pairs[n++] = {TObjectType(o), TWorkType(w)};
    return pairs;
}();
static_assert(ObjectWorkTypePairs.back() == TObjectWorkTypeRec{TObjectType::otOutdoor, TWorkType::wtOtherWorkType3},
              "exactly 50 valid pairs");

// Position of a pair in ObjectWorkTypePairs; -1 when the pair is not valid.
constexpr int ObjectWorkTypePairIndex(TObjectType ObjectType, TWorkType WorkType)
{
    for (int i = 0; i < ObjectWorkTypePairCount; ++i)
        if (ObjectWorkTypePairs[std::size_t(i)] == TObjectWorkTypeRec{ObjectType, WorkType})
            return i;
    return -1;
}

// "Flo_Machine": the published name of pair Index.
QByteArray ObjectWorkTypePairName(int Index);
// "CostFloMachine": the stored cost-state column of pair Index.
QByteArray ObjectWorkTypeCostColumn(int Index);

namespace UObjectWorkType {

// One flag per valid pair, all false at first.
class TObjectWorkType : public TObject {
public:
    static bool ValidType(TObjectType ObjectType, TWorkType WorkType) { return ValidObjectWorkType(ObjectType, WorkType); }
    bool GetValue(TObjectType ObjectType, TWorkType WorkType) const;
    void SetValue(TObjectType ObjectType, TWorkType WorkType, bool Value);
    TObjectWorkTypeRecArray GetValues() const;
    // 0 none set, 2 all 50 set, 1 otherwise.
    int HowMany() const;
    void Assign(const TObjectWorkType &Source) { m_values = Source.m_values; }

private:
    std::array<bool, ObjectWorkTypePairCount> m_values{};
};

// One decimal-digit state per valid pair, all 0 at first.
class TObjectWorkStateType : public TObject {
public:
    static bool ValidType(TObjectType ObjectType, TWorkType WorkType) { return ValidObjectWorkType(ObjectType, WorkType); }
    std::int32_t GetValue(TObjectType ObjectType, TWorkType WorkType) const;
    void SetValue(TObjectType ObjectType, TWorkType WorkType, std::int32_t Value);
    // Writes the digit Value at decimal Position (1 = rightmost) of the pair's state.
    void SetValueUpdate(TObjectType ObjectType, TWorkType WorkType, int Position, int Value);
    void Assign(const TObjectWorkStateType &Source) { m_values = Source.m_values; }

private:
    std::array<std::int32_t, ObjectWorkTypePairCount> m_values{};
};

} // namespace UObjectWorkType
} // namespace kv
