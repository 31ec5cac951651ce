#pragma once
// Work-plan parameters of a level or basis model: nine values, an amount, an area, the numbers of
// small, normal and large window panes, and length, width and circumference.

#include "domain/core/BaseObjects.h"

#include <array>
#include <cstdint>

namespace kv {

class TDataBaseTable;

class TWPParameterInfo : public TSingleObject {
    KV_CLASS(TWPParameterInfo)
public:
    // Every value 0.
    explicit TWPParameterInfo(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    static constexpr int ParameterCount = 9;
    // Value N (1-9); 0 for any other N.
    double GetParameterValue(int N) const { return N >= 1 && N <= ParameterCount ? get(N - 1) : 0; }
    // Stores value N (1-9) and writes on a change; any other N is ignored.
    void SetParameterValue(int N, double Value)
    {
        if (N >= 1 && N <= ParameterCount)
            set(N - 1, Value);
    }
#define KV_WP_VALUE(Name, I)                                                                       \
    double Get##Name() const { return get(I); }                                                    \
    void Set##Name(double V) { set(I, V); }
    KV_WP_VALUE(ParameterValue1, 0) KV_WP_VALUE(ParameterValue2, 1) KV_WP_VALUE(ParameterValue3, 2)
    KV_WP_VALUE(ParameterValue4, 3) KV_WP_VALUE(ParameterValue5, 4) KV_WP_VALUE(ParameterValue6, 5)
    KV_WP_VALUE(ParameterValue7, 6) KV_WP_VALUE(ParameterValue8, 7) KV_WP_VALUE(ParameterValue9, 8)
    KV_WP_VALUE(Amount, 9) KV_WP_VALUE(Area, 10) KV_WP_VALUE(SmallPanes, 11) KV_WP_VALUE(NormalPanes, 12)
    KV_WP_VALUE(LargePanes, 13) KV_WP_VALUE(Length, 14) KV_WP_VALUE(Width, 15) KV_WP_VALUE(Circumference, 16)
#undef KV_WP_VALUE

    // Every value 0, without writing.
    void Clear();
    // Stored (OID > 0) or some value not 0.
    bool AnyData() const override;
    // Takes Source's values (any TWPParameterInfo), then the inherited part.
    void AssignTo(TBaseObject *Source) override;

    // The row of Table whose "IDX" is OID (columns "Param1" ... "Param9", "WPAmount", "WPArea",
    // "SmallPanes", "NormalPanes", "LargePanes", "WPLength", "WPWidth", "WPCircumference") as the
    // mapper's record for it, owned by AOwner and marked loaded; nullptr for an OID of 0 or less or
    // a missing row.
    static TWPParameterInfo *AddWPParameterInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID,
                                                           TBaseObject *AOwner);

    static constexpr int ValueCount = 17;

protected:
    ~TWPParameterInfo() override = default;

private:
    double get(int I) const { EnsureInit(); return m_values[std::size_t(I)]; }
    void set(int I, double Value);
    std::array<double, ValueCount> m_values{};
};

} // namespace kv
