/*
 * Checks that a line's time record takes its figures from the calculator the factory makes, and
 * that it asks only for the periods it needs. The fixture installs a creator that notes each owner
 * in `owners` and gives the calculator a pointer to `asked`. The tests then compare results,
 * requests and their order. Without an installed calculator, or without an owner above the line,
 * the figures are zero.
 */
#include "domain/levels/tests/RelationFixture.h"

namespace kv::test {
namespace {

// Answers 100 + the period's ordinal and records every period it is asked for.
class TRecordingCalculation : public TCalculation {
public:
    TRecordingCalculation(TBaseObject *Owner, std::vector<TPeriodType> *Log) : TCalculation(Owner), m_log(Log) {}
    double GetTime() override
    {
        m_log->push_back(GetPeriod());
        // The offset keeps ordinal 0 apart from an unasked 0: ptNone gives 100, ptPeriod2 (ordinal
        // 3) gives 103.
        return 100 + int(GetPeriod());
    }
    double GetBaseTime() override { return 0; }
    double GetPeriodFactor() override { return 0; }
    std::unique_ptr<TFactorDescription> CreateFactorDescription() override { return nullptr; }
    // Not logged, so reading the amount leaves no trace in `asked`.
    double GetAmount() override { return 7; }

private:
    std::vector<TPeriodType> *m_log;
};

class ObjectTimes : public RelationTest {
protected:
    void installCalculator()
    {
        // The creator captures this fixture and stays set until RelationTest's destructor replaces
        // it with an empty one.
        TCalculationFactory::SetCreator([this](TBaseRelation *, TBaseObject *Owner) -> std::unique_ptr<TCalculation> {
            owners.push_back(Owner);
            return std::make_unique<TRecordingCalculation>(Owner, &asked);
        });
    }
    std::vector<TPeriodType> asked;
    std::vector<TBaseObject *> owners;
};

TEST_F(ObjectTimes, ALineTiedToPeriod2AsksOnlyForPeriod2)
{
    makeCustomer();
    installCalculator();
    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));
    line->SetLocalFreqPeriodConnection(TPeriodType::ptPeriod2);
    // The local period counts only with this switch on; otherwise the active period comes from the
    // object's frequency.
    line->SetUseLocalFreq(true);
    TObjectTime *time = line->GetTime();
    // Walks the published properties, so a newly published one must read 0 here or get its own
    // branch.
    for (const TPropInfo *p : TObjectTime::StaticClassInfo().Properties()) {
        const double v = GetPropValue(*time, p->Name).toDouble();
        if (p->Name == QStringLiteral("Periode2"))
            EXPECT_EQ(v, 103);
        else if (p->Name == QStringLiteral("Amount"))
            EXPECT_EQ(v, 7);
        else
            EXPECT_EQ(v, 0) << qPrintable(p->Name);
    }
    EXPECT_EQ(asked, std::vector<TPeriodType>{TPeriodType::ptPeriod2});
    EXPECT_EQ(owners, std::vector<TBaseObject *>{level}); // one calculator, for the line's level
    EXPECT_EQ(GetPropValue(*line, QStringLiteral("Time")).value<TObject *>(), time);
}

TEST_F(ObjectTimes, TrimSumsAddTheEightRoundsAndALineWithoutPeriodsGivesZero)
{
    makeCustomer();
    // The level calculator of a customer without period profile: nothing counts.
    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));
    EXPECT_EQ(line->GetTime()->GetTrimAll<1>(), 0);
    EXPECT_EQ(line->GetTime()->GetAmount(), 0);

    installCalculator();
    // A new line, because the first had its time read before the calculator was installed.
    TBaseRelation *other = newLine(level, QStringLiteral("DESK"));
    TObjectTime *time = other->GetTime();
    EXPECT_EQ(time->GetPeriodTime<TPeriodType::ptNone>(), 100); // tied to no period: every period is asked
    // Drops the ptNone request, leaving only what the sum asks for.
    asked.clear();
    const double sum = time->GetTrimAll<1>();
    const std::vector<TPeriodType> rounds = {TPeriodType::ptPeriod1Trim,  TPeriodType::ptPeriod1Trim2,
                                             TPeriodType::ptPeriod1Trim3, TPeriodType::ptPeriod1Trim4,
                                             TPeriodType::ptPeriod1Trim5, TPeriodType::ptPeriod1Trim6,
                                             TPeriodType::ptPeriod1Trim7, TPeriodType::ptPeriod1Trim8};
    EXPECT_EQ(asked, rounds);
    double expected = 0;
    for (TPeriodType p : rounds)
        expected += 100 + int(p);
    EXPECT_EQ(sum, expected);
    EXPECT_EQ(GetPropValue(*time, QStringLiteral("Period1Trim1")), GetPropValue(*time, QStringLiteral("Periode1Trim")));

    // A line with no level or relation above it has no calculator.
    auto *loose = make<TInventoryRelation>();
    // The calculator is still installed, so a request reaching it would give at least 100.
    EXPECT_EQ(loose->GetTime()->GetPeriodTime<TPeriodType::ptPeriod1>(), 0);
}

} // namespace
} // namespace kv::test
