#pragma once
// Alternative calculation of a basis model: time and cost entered directly per period category
// (daily, weekly, thorough and trim of P1-P3, periodic 1 and 2, spring), stored once as the
// area-based kind (values per square metre) and once as the simple kind.

#include "domain/core/BaseObjects.h"

#include <array>
#include <cstdint>

namespace kv {

class TDataBaseTable;

// The 30 values in published order (the engine's copy uses the same list).
#define KV_ALT_CALC_VALUES(X)                                                                      \
    X(DailyP1Cost) X(DailyP1Time) X(DailyP2Cost) X(DailyP2Time) X(DailyP3Cost) X(DailyP3Time)      \
    X(Periodic1Cost) X(Periodic1Time) X(Periodic2Cost) X(Periodic2Time) X(SpringCost) X(SpringTime) \
    X(ThoroughP1Cost) X(ThoroughP1Time) X(ThoroughP2Cost) X(ThoroughP2Time) X(ThoroughP3Cost)      \
    X(ThoroughP3Time) X(TrimP1Cost) X(TrimP1Time) X(TrimP2Cost) X(TrimP2Time) X(TrimP3Cost)        \
    X(TrimP3Time) X(WeeklyP1Cost) X(WeeklyP1Time) X(WeeklyP2Cost) X(WeeklyP2Time) X(WeeklyP3Cost)  \
    X(WeeklyP3Time)

class TAltCalcInfo : public TSingleObject {
    KV_CLASS(TAltCalcInfo)
public:
    // Every value 0.
    explicit TAltCalcInfo(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    enum TValue : int {
#define KV_ALT_CALC_INDEX(Name) av##Name,
        KV_ALT_CALC_VALUES(KV_ALT_CALC_INDEX)
#undef KV_ALT_CALC_INDEX
        ValueCount
    };
    // A value, loading first.
    double GetValue(TValue Value) const;
    // Stores a value and writes on a change.
    void SetValue(TValue Value, double NewValue);
#define KV_ALT_CALC_ACCESS(Name)                                                                   \
    double Get##Name() const { return GetValue(av##Name); }                                        \
    void Set##Name(double V) { SetValue(av##Name, V); }
    KV_ALT_CALC_VALUES(KV_ALT_CALC_ACCESS)
#undef KV_ALT_CALC_ACCESS

    // Every value 0, without writing; answers the record.
    TAltCalcInfo *Clear();
    // Stored (OID > 0) or some value not 0.
    bool AnyData() const override;
    // Takes Source's 30 values, then the inherited part; raises EConvertError "Invalid class
    // typecast" when Source is no TAltCalcInfo.
    void AssignTo(TBaseObject *Source) override;

    // The row of Table whose "IDX" is OID (one column per value, named like it) as the mapper's
    // record for it, owned by AOwner and marked loaded; nullptr for an OID of 0 or less or a
    // missing row.
    static TAltCalcInfo *AddAltCalcInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner);

protected:
    ~TAltCalcInfo() override = default;
    // The bulk load for a class of this family.
    static TBaseObject *addFromDBTable(const TClassInfo &AClass, TDataBaseTable &Table, std::int32_t OID,
                                       TBaseObject *AOwner);

private:
    std::array<double, ValueCount> m_values{};
};

class TAreaCalcInfo : public TAltCalcInfo {
    KV_CLASS(TAreaCalcInfo)
public:
    using TAltCalcInfo::TAltCalcInfo;
    static TAreaCalcInfo *AddAreaCalcInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner);

protected:
    ~TAreaCalcInfo() override = default;
};

class TSimpleCalcInfo : public TAltCalcInfo {
    KV_CLASS(TSimpleCalcInfo)
public:
    using TAltCalcInfo::TAltCalcInfo;
    static TSimpleCalcInfo *AddSimpleCalcInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID,
                                                         TBaseObject *AOwner);

protected:
    ~TSimpleCalcInfo() override = default;
};

} // namespace kv
