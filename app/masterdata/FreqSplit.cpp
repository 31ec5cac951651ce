/*
 * Compares frequency rows by converting each to a daily figure through a private calculation
 * model, which is set up once in the constructor.
 */
#include "app/masterdata/FreqSplit.h"

#include "app/calc/UCalcModel.h"
#include "domain/vocabulary/ParameterTypes.h"

namespace kv::basissets {

TFreqSplitCalc::TFreqSplitCalc(TPeriodProfile *Profile, TCalendarData *Year) : m_model(std::make_unique<calc::TCalcModel>())
{
    m_model->SetShownDBTime(TDBType::dbLevel);
    m_model->SetPeriodProfile(Profile);
    m_model->SetCalendarData(Year);
}

// Defined here because the header only forward-declares TCalcModel, and unique_ptr needs the
// complete type to delete it.
TFreqSplitCalc::~TFreqSplitCalc() = default;

double TFreqSplitCalc::DailyFrequency(const TFreqSplitRow &Row) const
{
    return m_model->GetDailyFrequency(Row.Kind, Row.Count);
}

double TFreqSplitCalc::PerYear(const TFreqSplitRow &Row) const
{
    // A yearly frequency serves as the unit: a row with twice its daily figure gives 2.
    const double yearly = m_model->GetDailyFrequency(TFreqPeriodType::fptYearly, 0);
    return yearly == 0 ? 0 : DailyFrequency(Row) / yearly;
}

bool TFreqSplitCalc::Limit(std::array<TFreqSplitRow, 3> &Rows) const
{
    bool replaced = false;
    const auto take = [&](TFreqSplitRow &Row, const TFreqSplitRow &From) {
        replaced = replaced || Row != From;
        Row = From;
    };
    const double p1 = DailyFrequency(Rows[fsPeriodic1]);
    double p2 = DailyFrequency(Rows[fsPeriodic2]);
    if (p2 != 0 && p2 > p1) {
        take(Rows[fsPeriodic2], Rows[fsPeriodic1]);
        // Spring must be compared with the row now in place. With daily figures 2, 5 and 4,
        // periodic 2 drops to 2 and spring then follows; against the old 5 it would have stayed at
        // 4.
        p2 = p1;
    }
    const double spring = DailyFrequency(Rows[fsSpring]);
    if (spring != 0) {
        if (p2 != 0) {
            if (spring > p2)
                take(Rows[fsSpring], Rows[fsPeriodic2]);
        } else if (p1 != 0 && spring > p1) {
            take(Rows[fsSpring], Rows[fsPeriodic1]);
        }
    }
    return replaced;
}

double TFreqSplitCalc::CheckRounds(double Rounds, const TFreqSplitRow &Row) const
{
    const double perYear = PerYear(Row);
    return Rounds < perYear ? perYear : Rounds;
}

} // namespace kv::basissets
