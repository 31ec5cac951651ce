#pragma once
// The calculation model's own copy of an alternative calculation: the 30 times and costs of the
// stored record of a basis model (kv::TAltCalcInfo), held without a reference to that record.
// Every setter asks the owning model to recalculate.

#include "domain/planning/AltCalcInfos.h"

#include <array>

namespace kv::calc {

class TCalcModel;

class TAltCalcInfo {
public:
    using TValue = kv::TAltCalcInfo::TValue;

    // Every value 0; AModel (not owned, may be nullptr) is recalculated by the setters.
    explicit TAltCalcInfo(TCalcModel *AModel);
    TAltCalcInfo(const TAltCalcInfo &) = delete;
    TAltCalcInfo &operator=(const TAltCalcInfo &) = delete;

    TCalcModel *GetModel() const { return m_model; }
    // Copies the stored record's 30 values through its getters; does not recalculate.
    void AssignFrom(const kv::TAltCalcInfo &Source);
    // Every value 0; does not recalculate.
    void Clear();
    // Some value is not 0.
    bool HasValues() const;

    double GetValue(TValue Value) const { return m_values[std::size_t(Value)]; }
    // Stores the value, then recalculates the owning model (also for an unchanged value).
    void SetValue(TValue Value, double NewValue);
#define KV_ENGINE_ALT_CALC(Name)                                                                   \
    double Get##Name() const { return GetValue(kv::TAltCalcInfo::av##Name); }                      \
    void Set##Name(double V) { SetValue(kv::TAltCalcInfo::av##Name, V); }
    KV_ALT_CALC_VALUES(KV_ENGINE_ALT_CALC)
#undef KV_ENGINE_ALT_CALC

private:
    TCalcModel *m_model;
    std::array<double, kv::TAltCalcInfo::ValueCount> m_values{};
};

} // namespace kv::calc
