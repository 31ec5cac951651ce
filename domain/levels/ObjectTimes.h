#pragma once
// The time view of one relation line: for each calculation period and trim round the time the line
// takes, and its effective amount. The relation calculators of the planning model compute the
// values; this view only decides which period is asked and whether the line runs in it.

#include "domain/vocabulary/DomainEnums.h"
#include "platform/typinfo/TypInfo.h"

#include <memory>

namespace kv {

class TBaseRelation;
class TCalculation;

class TObjectTime : public TObject {
    KV_CLASS(TObjectTime)
public:
    explicit TObjectTime(TBaseRelation *Relation);
    ~TObjectTime() override;

    // 0 when the line is tied to another period or has no calculator.
    double GetTime(TPeriodType Period) const;
    // False when the line's active period is set and differs from Period.
    bool CheckPeriod(TPeriodType Period) const;
    // The calculator, made on first use; nullptr when the line's owner has none.
    TCalculation *GetCalculatione() const;
    double GetAmount() const;

    // The property getters: the time of one period, and the trim sum of period 1, 2 or 3 (trim
    // round 1, then rounds 2 … 8, added in that order).
    template <TPeriodType P> double GetPeriodTime() const { return GetTime(P); }
    template <int Period> double GetTrimAll() const { return trimAll(Period); }


private:
    double trimAll(int Period) const;

    TBaseRelation *m_relation; // the line; not owned
    mutable std::unique_ptr<TCalculation> m_calculation;
    mutable bool m_calculationMade = false;
};

} // namespace kv
