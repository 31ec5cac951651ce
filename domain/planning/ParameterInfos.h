#pragma once
// Parameter values of a level, plan, basis model or work plan: twenty free values and the number
// of persons, which the amounts of furnishing relations can be taken from.

#include "domain/core/BaseObjects.h"

#include <array>
#include <cstdint>

namespace kv {

class TDataBaseTable;

class TParameterInfo : public TSingleObject {
    KV_CLASS(TParameterInfo)
public:
    // Every value 0.
    explicit TParameterInfo(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    static constexpr int ValueCount = 20;
    // Free value N (1-20); 0 for any other N.
    double GetParameterValue(int N) const;
    // Stores free value N (1-20) and writes on a change; any other N is ignored.
    void SetParameterValue(int N, double Value);
#define KV_PARAMETER_VALUE(N)                                                                      \
    double GetParameterValue##N() const { return GetParameterValue(N); }                           \
    void SetParameterValue##N(double V) { SetParameterValue(N, V); }
    KV_PARAMETER_VALUE(1) KV_PARAMETER_VALUE(2) KV_PARAMETER_VALUE(3) KV_PARAMETER_VALUE(4)
    KV_PARAMETER_VALUE(5) KV_PARAMETER_VALUE(6) KV_PARAMETER_VALUE(7) KV_PARAMETER_VALUE(8)
    KV_PARAMETER_VALUE(9) KV_PARAMETER_VALUE(10) KV_PARAMETER_VALUE(11) KV_PARAMETER_VALUE(12)
    KV_PARAMETER_VALUE(13) KV_PARAMETER_VALUE(14) KV_PARAMETER_VALUE(15) KV_PARAMETER_VALUE(16)
    KV_PARAMETER_VALUE(17) KV_PARAMETER_VALUE(18) KV_PARAMETER_VALUE(19) KV_PARAMETER_VALUE(20)
#undef KV_PARAMETER_VALUE
    double GetParameterValuePersons() const;
    void SetParameterValuePersons(double Value);

    // Every value 0, without writing.
    void Clear();
    // Stored (OID > 0) or some value not 0.
    bool AnyData() const override;
    // Takes Source's values (any TParameterInfo, read through its getters), then the inherited part.
    void AssignTo(TBaseObject *Source) override;

    // The row of Table whose "IDX" is OID (columns "Param1" ... "Param20", "ParamPersons") as the
    // mapper's record for it, owned by AOwner and marked loaded; nullptr for an OID of 0 or less or
    // a missing row.
    static TParameterInfo *AddParameterInfoFromDBTable(TDataBaseTable &Table, std::int32_t OID, TBaseObject *AOwner);

protected:
    ~TParameterInfo() override = default;

private:
    std::array<double, ValueCount> m_values{};
    double m_persons = 0;
};

} // namespace kv
