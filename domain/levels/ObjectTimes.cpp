/*
 * Answers how long one relation line takes in a given period or trim round, and publishes the
 * answers as read-only properties. A period property leads to GetTime, which asks CheckPeriod
 * whether the line runs in that period, then points the line's calculator at it and reads the
 * result. GetCalculatione creates that calculator on first use and the getters share it, so its
 * period is state that GetTime sets anew before each read. The trim totals add up such single
 * reads.
 */
#include "domain/levels/ObjectTimes.h"

#include "domain/levels/ObjectRelations.h"
#include "domain/planning/Calculations.h"

namespace kv {

namespace {
using P = TPeriodType;
// Turns a period constant into a pointer to an argument-free getter, the form the property table
// below takes.
template <P Period> constexpr auto at = &TObjectTime::GetPeriodTime<Period>;
} // namespace

// Some entries are two names for one getter: Periode1Trim and Period1Trim1 both read
// ptPeriod1Trim.
KV_IMPLEMENT_CLASS(TObjectTime, TObject, nullptr,
                   kv::PublishedReadOnly("InstanceTime", at<P::ptNone>),
                   kv::PublishedReadOnly("Periode1", at<P::ptPeriod1>),
                   kv::PublishedReadOnly("Periode1Trim", at<P::ptPeriod1Trim>),
                   kv::PublishedReadOnly("Period1Trim1", at<P::ptPeriod1Trim>),
                   kv::PublishedReadOnly("Period1Trim2", at<P::ptPeriod1Trim2>),
                   kv::PublishedReadOnly("Period1Trim3", at<P::ptPeriod1Trim3>),
                   kv::PublishedReadOnly("Period1Trim4", at<P::ptPeriod1Trim4>),
                   kv::PublishedReadOnly("Period1Trim5", at<P::ptPeriod1Trim5>),
                   kv::PublishedReadOnly("Period1Trim6", at<P::ptPeriod1Trim6>),
                   kv::PublishedReadOnly("Period1Trim7", at<P::ptPeriod1Trim7>),
                   kv::PublishedReadOnly("Period1Trim8", at<P::ptPeriod1Trim8>),
                   kv::PublishedReadOnly("Period1TrimALL", &TObjectTime::GetTrimAll<1>),
                   kv::PublishedReadOnly("Periode2", at<P::ptPeriod2>),
                   kv::PublishedReadOnly("Periode2Trim", at<P::ptPeriod2Trim>),
                   kv::PublishedReadOnly("Period2Trim1", at<P::ptPeriod2Trim>),
                   kv::PublishedReadOnly("Period2Trim2", at<P::ptPeriod2Trim2>),
                   kv::PublishedReadOnly("Period2Trim3", at<P::ptPeriod2Trim3>),
                   kv::PublishedReadOnly("Period2Trim4", at<P::ptPeriod2Trim4>),
                   kv::PublishedReadOnly("Period2Trim5", at<P::ptPeriod2Trim5>),
                   kv::PublishedReadOnly("Period2Trim6", at<P::ptPeriod2Trim6>),
                   kv::PublishedReadOnly("Period2Trim7", at<P::ptPeriod2Trim7>),
                   kv::PublishedReadOnly("Period2Trim8", at<P::ptPeriod2Trim8>),
                   kv::PublishedReadOnly("Period2TrimALL", &TObjectTime::GetTrimAll<2>),
                   kv::PublishedReadOnly("Periode3", at<P::ptPeriod3>),
                   kv::PublishedReadOnly("Periode3Trim", at<P::ptPeriod3Trim>),
                   kv::PublishedReadOnly("Period3Trim1", at<P::ptPeriod3Trim>),
                   kv::PublishedReadOnly("Period3Trim2", at<P::ptPeriod3Trim2>),
                   kv::PublishedReadOnly("Period3Trim3", at<P::ptPeriod3Trim3>),
                   kv::PublishedReadOnly("Period3Trim4", at<P::ptPeriod3Trim4>),
                   kv::PublishedReadOnly("Period3Trim5", at<P::ptPeriod3Trim5>),
                   kv::PublishedReadOnly("Period3Trim6", at<P::ptPeriod3Trim6>),
                   kv::PublishedReadOnly("Period3Trim7", at<P::ptPeriod3Trim7>),
                   kv::PublishedReadOnly("Period3Trim8", at<P::ptPeriod3Trim8>),
                   kv::PublishedReadOnly("Period3TrimALL", &TObjectTime::GetTrimAll<3>),
                   kv::PublishedReadOnly("Periodic1", at<P::ptPeriodic1>),
                   kv::PublishedReadOnly("Periodic2", at<P::ptPeriodic2>),
                   kv::PublishedReadOnly("Spring", at<P::ptSpring>),
                   kv::PublishedReadOnly("Amount", &TObjectTime::GetAmount))

TObjectTime::TObjectTime(TBaseRelation *Relation) : m_relation(Relation) {}

// Defined here because the header only forward-declares TCalculation, and unique_ptr needs the
// complete type to delete it.
TObjectTime::~TObjectTime() = default;

TCalculation *TObjectTime::GetCalculatione() const
{
    // The flag, not the pointer, records that the factory was asked, so a line without a
    // calculator keeps its nullptr and the factory is not called again.
    if (!m_calculationMade) {
        m_calculation = TCalculationFactory::CreateCalculator(m_relation);
        m_calculationMade = true;
    }
    return m_calculation.get();
}

bool TObjectTime::CheckPeriod(TPeriodType Period) const
{
    // The match is exact: a line active in ptPeriod2 passes for ptPeriod2 but not for
    // ptPeriod2Trim. ptNone as active period passes for any Period.
    const TPeriodType active = m_relation->GetActivePeriod();
    return active == TPeriodType::ptNone || active == Period;
}

double TObjectTime::GetTime(TPeriodType Period) const
{
    if (!CheckPeriod(Period))
        return 0;
    TCalculation *calc = GetCalculatione();
    if (!calc)
        return 0;
    // Must precede the read, since the shared calculator may still hold the period of an earlier
    // call.
    calc->SetPeriod(Period);
    return calc->GetTime();
}

// Period must be 1, 2 or 3, as it indexes the tables unchecked. Each round passes through GetTime,
// so a line tied to ptPeriod1Trim3 contributes that round alone.
double TObjectTime::trimAll(int Period) const
{
    // Trim round 1 has its own ordinal; rounds 2 … 8 of each period follow one another.
    static constexpr TPeriodType first[3] = {P::ptPeriod1Trim, P::ptPeriod2Trim, P::ptPeriod3Trim};
    static constexpr TPeriodType second[3] = {P::ptPeriod1Trim2, P::ptPeriod2Trim2, P::ptPeriod3Trim2};
    double sum = GetTime(first[Period - 1]);
    // Relies on Trim2 to Trim8 having consecutive ordinals: for Period 2, round 0 gives
    // ptPeriod2Trim2 and round 6 gives ptPeriod2Trim8.
    for (int round = 0; round < 7; ++round)
        sum += GetTime(TPeriodType(int(second[Period - 1]) + round));
    return sum;
}

double TObjectTime::GetAmount() const
{
    // No CheckPeriod here: a line tied to one period reports its amount whichever period is being
    // looked at.
    TCalculation *calc = GetCalculatione();
    return calc ? calc->GetAmount() : 0;
}

} // namespace kv
