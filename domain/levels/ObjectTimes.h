#pragma once
// The time view of one relation line: for each calculation period and trim round the time the line
// takes, and its effective amount. The relation calculators of the calculation model compute the
// values; this view only decides which period is asked and whether the line runs in it.

#include "domain/vocabulary/DomainEnums.h"
#include "platform/typinfo/TypInfo.h"

#include <functional>
#include <memory>

namespace kv {

class TBaseObject;
class TBaseRelation;

// A relation calculator: the time of one line per day of the period set last, and its amount.
class TCalculation {
public:
    virtual ~TCalculation() = default;
    virtual void SetPeriod(TPeriodType Period) = 0;
    virtual double GetPeriodTime() = 0;
    virtual double GetAmount() = 0;
};

// Makes the calculator that fits a line's owner. The calculation model registers how a calculator
// is made for the first level or relation above the line; until then there is none.
class TCalculationFactory {
public:
    using TCreator = std::function<std::unique_ptr<TCalculation>(TBaseRelation *Relation, TBaseObject *Owner)>;
    // nullptr when the line has no level or relation above it, or no creator is registered.
    static std::unique_ptr<TCalculation> CreateCalculator(TBaseRelation *Relation);
    // Installs the creator (an empty one removes it).
    static void SetCreator(TCreator Creator);
};

class TObjectTime : public TObject {
    KV_CLASS(TObjectTime)
public:
    explicit TObjectTime(TBaseRelation *Relation);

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
