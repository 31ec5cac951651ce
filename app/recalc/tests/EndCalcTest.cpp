// The end calculation over the SQLite customer: the code-to-group map, the propagating setters on
// a known total, a run on an unlocked customer that settles at once, the loop that calibrates
// around a locked room, and the conversion of a time target into a factor.
#include "app/recalc/EndCalcController.h"
#include "app/recalc/tests/RecalcFixture.h"

namespace kv::test {
namespace {

using recalc::TEndCalcController;
using recalc::TEndCalcModel;
using P = TPeriodType;
using V = TCustomerPlan::TEndCalcValue;

// Pins the whole code range with a second, independent statement of the mapping, so a change to a
// period code or to the group order shows up here with the code that broke.
TEST(EndCalcModel, EveryPeriodCodeMapsToItsGroup)
{
    // Codes 0 and 31 lie just outside the period types 1 to 30 and belong to no group, hence the
    // default of -1.
    for (int code = 0; code <= 31; ++code) {
        int expected = -1;
        if (code == 1 || code == 2 || (code >= 10 && code <= 16))
            expected = 0;
        else if (code == 3 || code == 4 || (code >= 17 && code <= 23))
            expected = 1;
        else if (code == 5 || code == 6 || (code >= 24 && code <= 30))
            expected = 2;
        else if (code >= 7 && code <= 9)
            expected = code - 4;
        EXPECT_EQ(TEndCalcModel::GroupOf(EnumValue<P>(code)), expected) << code;
    }
    // Groups 3 to 5 hold one code each (7, 8 and 9), so 6 is the first index past the last group
    // and has no main period type.
    EXPECT_EQ(TEndCalcModel::MainPeriodType(4), P::ptPeriodic2);
    EXPECT_EQ(TEndCalcModel::MainPeriodType(6), P::ptNone);
}

class EndCalcTest : public TRecalcFixture {
protected:
    // In cmin, from the customer object currently loaded; after a run, log on again first to see
    // what was stored rather than what is in memory.
    double period1Total() { return total(*customer->GetSumTotalList(), TPlanType::ptPlanType0); }
    TCustomerPlan &plan0() { return *customer->GetCustomerPlanList()->FindPlan(TPlanType::ptPlanType0); }
    TRecordingEndCalcView view;
};

TEST_F(EndCalcTest, TheFactorIsTheCentralValueOfTheTargets)
{
    // A period-1 total of 40 000 cmin, held in memory only.
    customer->GetSumTotalList()->GetCount();
    // Targets are in units of 100 cmin, so this total is a base time of 400: a target of 480 gives
    // the factor 480 / 400 = 1.2, and the factor 1.5 gives the time 600.
    customer->GetSumTotalList()
        ->GetOrAddSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, P::ptPeriod1, TPlanType::ptPlanType0)
        ->SetTime(40000);
    TEndCalcModel model(customer, TPlanType::ptPlanType0);
    model.LoadFromPlan();
    ASSERT_DOUBLE_EQ(model.GetBaseTime(0), 40000);
    model.SetTime(0, 480);
    EXPECT_DOUBLE_EQ(model.Group(0).Factor, 1.2);
    EXPECT_DOUBLE_EQ(model.Group(0).Production, model.GetBaseProduction(0) / 1.2);
    model.SetFactor(0, 1.5);
    EXPECT_DOUBLE_EQ(model.Group(0).Time, 600);
    // A production of zero cannot be divided into a factor, so the group falls back to factor 1
    // and its base time.
    model.SetProduction(0, 0);
    EXPECT_DOUBLE_EQ(model.Group(0).Factor, 1);
    EXPECT_DOUBLE_EQ(model.Group(0).Time, 400);
    model.SetAvgProduction(1, 0); // no total in period 2
    EXPECT_DOUBLE_EQ(model.Group(1).Factor, 1);
    EXPECT_DOUBLE_EQ(model.Group(1).Time, 0);
    model.SetMode(0, TEndCalcFactor::ecTime);
    model.Reset();
    for (int g = 0; g < TEndCalcModel::GroupCount; ++g) {
        EXPECT_EQ(model.Group(g).Mode, TEndCalcFactor::ecNone);
        EXPECT_DOUBLE_EQ(model.Group(g).Factor, 1);
    }
    // Codes of no group read neutral values and store nothing.
    model.SetFactor(7, 3);
    EXPECT_DOUBLE_EQ(model.Group(7).Factor, 1);
}

TEST_F(EndCalcTest, AnUnlockedCustomerSettlesInOnePassAndTheTimeTargetBecomesAFactor)
{
    // With the room unlocked every sum can follow the factor. The bare run then stores sums that
    // include this room, and the log-on reads them back as the base.
    rooms().at(0)->SetLockState(false);
    db.List->Update(nullptr);
    bareRun();
    logOn();
    const double base = period1Total();
    ASSERT_GT(base, 0);
    // Cmin to target units with 20 % added: a base of 40 000 gives 480.
    const double target = base * 1.2 / 100;
    {
        TEndCalcController c(customer, view);
        c.Model().SetMode(0, TEndCalcFactor::ecTime);
        c.Model().SetTime(0, target);
        ASSERT_NEAR(c.Model().Group(0).Factor, 1.2, 1e-12);
        c.Start();
        // Nothing is held back, so the first pass already meets the target.
        EXPECT_EQ(c.Passes(), 1);
        EXPECT_TRUE(view.Log.contains(QStringLiteral("Recalculation loop finished (1)")));
        EXPECT_EQ(view.Log.last().left(16), QStringLiteral("Total time used:"));
    }
    logOn();
    // The time mode is stored as a plain factor; the time that was asked for survives only as
    // TimeOrig.
    EXPECT_EQ(plan0().GetEndCalcActive(0), TEndCalcFactor::ecFactor);
    EXPECT_NEAR(plan0().GetEndCalcFactor(0), 1.2, 1e-9);
    EXPECT_NEAR(plan0().GetEndCalcValue(0, V::TimeOrig), target, 1e-9);
    EXPECT_NEAR(period1Total(), base * 1.2, 1e-6 * base);
    EXPECT_FALSE(customer->GetNeedsRecalc());
    // A new window shows the original time.
    TEndCalcController again(customer, view);
    EXPECT_NEAR(again.Model().Group(0).TimeOrig, target, 1e-9);
    EXPECT_NEAR(again.Model().Group(0).Factor, 1.2, 1e-9);
}

TEST_F(EndCalcTest, ALockedRoomMakesThePassesRepeatUntilTheTotalMeetsTheTarget)
{
    const double base = period1Total();
    // This room's sum stays fixed, so the other rooms must make up its share. With a base of 1000,
    // 100 of it locked, and a target of 1200, the factor 1.2 gives only 100 + 900 * 1.2 = 1180;
    // the factor has to rise to 1100 / 900, about 1.222.
    const double locked = total(*rooms().at(0)->GetSumList(), TPlanType::ptPlanType0);
    ASSERT_GT(locked, 0);
    const double target = base * 1.2 / 100;
    TEndCalcController c(customer, view);
    ASSERT_TRUE(c.LockOptionsEnabled());
    c.Model().SetMode(0, TEndCalcFactor::ecTime);
    c.Model().SetTime(0, target);
    c.Start();
    EXPECT_GE(c.Passes(), 2);
    EXPECT_LE(c.Passes(), TEndCalcController::MaxPasses);
    logOn();
    // The loop ends on a close approach, not on equality, so the total may differ by 1 cmin.
    EXPECT_NEAR(period1Total(), target * 100, 1);
    EXPECT_DOUBLE_EQ(total(*rooms().at(0)->GetSumList(), TPlanType::ptPlanType0), locked);
}

TEST_F(EndCalcTest, WithoutWriteAccessNothingRuns)
{
    TEndCalcController c(customer, view);
    // The right is taken away after the controller is built, so it is Start itself that has to
    // refuse.
    rights->SetLevel(1);
    c.Start();
    EXPECT_EQ(view.NotAllowed, 1);
    EXPECT_TRUE(view.Log.isEmpty());
}

} // namespace
} // namespace kv::test
