#pragma once
// Nine totals of a plan, one per period group (the periods and their first trims, the periodic
// cleanings and spring cleaning), readable by period type.

#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <cstdint>

namespace kv {

class TPeriodTotalInfo : public TSingleObject {
    KV_CLASS(TPeriodTotalInfo)
public:
    // Every total 0.
    explicit TPeriodTotalInfo(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

#define KV_PERIOD_TOTAL(Name, I)                                                                   \
    double Get##Name() const { return get(I); }                                                    \
    void Set##Name(double V) { set(I, V); }
    KV_PERIOD_TOTAL(Period1, 0)
    KV_PERIOD_TOTAL(Period1Trim, 1)
    KV_PERIOD_TOTAL(Period2, 2)
    KV_PERIOD_TOTAL(Period2Trim, 3)
    KV_PERIOD_TOTAL(Period3, 4)
    KV_PERIOD_TOTAL(Period3Trim, 5)
    KV_PERIOD_TOTAL(Periodic1, 6)
    KV_PERIOD_TOTAL(Periodic2, 7)
    KV_PERIOD_TOTAL(Spring, 8)
#undef KV_PERIOD_TOTAL

    // The total of period types 1-9 (ptPeriod1 ... ptSpring); 0 for every other period type.
    double GetTotal(TPeriodType PeriodType) const;

    // Stored (OID > 0) or some total not 0.
    bool AnyData() const override;
    // Takes Source's totals (any TPeriodTotalInfo, through its getters), then the inherited part.
    void AssignTo(TBaseObject *Source) override;

    static constexpr int TotalCount = 9;

protected:
    ~TPeriodTotalInfo() override = default;

private:
    double get(int I) const { EnsureInit(); return m_totals[std::size_t(I)]; }
    void set(int I, double Value);
    std::array<double, TotalCount> m_totals{};
};

} // namespace kv
