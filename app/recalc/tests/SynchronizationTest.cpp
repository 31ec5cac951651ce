// Synchronisation of other users' changes around the recalculation windows: paused from the first
// count and for a run, resumed after the run's last engine call, and resumed on a close when no
// run did.
#include "app/recalc/tests/RecalcFixture.h"

#include "app/shell/bases/ListOfCustomers.h"

namespace kv::test {
namespace {

class SynchronizationTest : public TRecalcFixture {
protected:
    void SetUp() override
    {
        TRecalcFixture::SetUp();
        customers.FillFromTree({customer});
    }
    recalc::TSynchronization recording()
    {
        return {[this] { events << QStringLiteral("pause"); }, [this] { events << QStringLiteral("resume"); }};
    }
    // The engine's calls show as progress texts other than the resting one.
    void recordEngine(TRecordingView &View)
    {
        View.OnProgress = [this](const QString &Text) {
            if (Text != QStringLiteral("Recalculation progress info") && (events.isEmpty() || events.last() != QStringLiteral("engine")))
                events << QStringLiteral("engine");
        };
    }
    QStringList events;
    TListOfCustomers customers;
    TRecordingView view;
};

TEST_F(SynchronizationTest, ARunIsBracketedByPauseAndResume)
{
    recalc::TRecalcController c(nullptr, customers, view);
    c.SetSynchronization(recording());
    c.Activate();
    EXPECT_EQ(events, QStringList{QStringLiteral("pause")});
    recordEngine(view);
    c.Start();
    EXPECT_EQ(events, (QStringList{"pause", "pause", "engine", "resume"}));
    // The run resumed: closing leaves it so.
    c.Closed();
    EXPECT_EQ(events.count(QStringLiteral("resume")), 1);
}

TEST_F(SynchronizationTest, ClosingWithoutARunResumesWhatTheFirstCountPaused)
{
    recalc::TRecalcController c(nullptr, customers, view);
    c.SetSynchronization(recording());
    c.Closed();
    EXPECT_TRUE(events.isEmpty()); // nothing paused yet
    c.Activate();
    c.Closed();
    EXPECT_EQ(events, (QStringList{"pause", "resume"}));
}

TEST_F(SynchronizationTest, TheEndCalculationPausesForItsWholeRun)
{
    TRecordingEndCalcView endView;
    recalc::TEndCalcController c(customer, endView);
    c.SetSynchronization(recording());
    c.Start();
    EXPECT_EQ(events, (QStringList{"pause", "resume"}));
}

} // namespace
} // namespace kv::test
