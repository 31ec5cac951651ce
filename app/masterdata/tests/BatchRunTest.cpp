// The run the batch windows share, over a stored tree of two customers: C2 uses two plan types and
// has a building with a floor of two rooms, C5 uses five and has one floor with one room. The
// synchronisation and the per-plan-type work are recording fakes.
#include "app/masterdata/BatchRun.h"

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <stdexcept>

namespace kv::test {
namespace {

using T = TPlanType;
const std::vector<T> kAllPlanTypes = {T::ptPlanType0, T::ptPlanType1, T::ptPlanType2, T::ptPlanType3, T::ptPlanType4};

// The fixture builds the tree, and run() wires a TBatchRun so that its callbacks write into the
// fields below. A test sets fails, calls Run() and compares steps, ticks and errors. These fields
// add up over several runs in one test, so a test that runs twice has to clear them or expect the
// sum.
class BatchRunTest : public testing::Test {
protected:
    BatchRunTest()
    {
        // Numbers are formatted with the C locale, whatever the machine is set to; the destructor
        // puts the system locale back for the tests that follow.
        QLocale::setDefault(QLocale::c());
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        c2 = addCustomer(QStringLiteral("C2"), 2);
        building = add(c2, TLevelType::ltBuilding, QStringLiteral("B"));
        floor = add(building, TLevelType::ltFloor, QStringLiteral("F"));
        r1 = add(floor, TLevelType::ltRoom, QStringLiteral("R1"));
        r2 = add(floor, TLevelType::ltRoom, QStringLiteral("R2"));
        c5 = addCustomer(QStringLiteral("C5"), 5);
        floor5 = add(c5, TLevelType::ltFloor, QStringLiteral("F5"));
        room5 = add(floor5, TLevelType::ltRoom, QStringLiteral("R5"));
        db.List->Update(nullptr);
    }
    ~BatchRunTest() override
    {
        QLocale::setDefault(QLocale::system());
        top->SetPersistent(false);
        top.reset();
    }
    // The count decides which plan types a customer has: with 2 they are the codes 2 and 3, with 5
    // the codes 2 to 6. The cast holds because the level is added as ltCustomer.
    TCustomer *addCustomer(const QString &ID, int PlanTypes)
    {
        auto *customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        customer->SetUserID(ID);
        customer->SetPlanTypeAmountUsed(PlanTypes);
        return customer;
    }
    // Adding through the parent's own list ties the level to its customer, which the work callback
    // checks for each step.
    static TLevel *add(TLevel *Parent, TLevelType Type, const QString &ID)
    {
        TLevel *level = Parent->GetLevelList()->Add(Type);
        level->SetUserID(ID);
        return level;
    }
    // A run whose work records "level/code" and fails where Fails says.
    TBatchRun run(std::vector<TLevel *> Levels, std::vector<TCustomer *> Customers, TBatchRun::TMode Mode,
                  std::vector<T> PlanTypes = {T::ptPlanType0})
    {
        TBatchRun batch(std::move(Levels), std::move(Customers));
        batch.SetMode(Mode);
        batch.SetTargetPlanTypes(PlanTypes);
        // The pair is pause first, resume second; swapping them would still leave equal counts
        // after a finished run.
        batch.SetSyncHold({[this] { ++pauses; }, [this] { ++resumes; }});
        batch.SetOnError([this](const QString &Message) { errors << Message; });
        batch.SetOnTick([this](int Position, int Count, const QString &) {
            ticks.push_back(Position);
            count = Count;
        });
        // The step is recorded before the throw, so a failing level also appears in steps. fails
        // is read when the work runs, so it may be filled before or after run() is called.
        batch.SetWork([this](TLevel &Level, TCustomer &Customer, T PlanType) {
            steps << Level.GetUserID() + QLatin1Char('/') + QString::number(int(PlanType));
            EXPECT_EQ(Level.GetCustomerLevel(), &Customer);
            if (fails.contains(Level.GetUserID()))
                throw std::runtime_error("failed on " + Level.GetUserID().toStdString());
        });
        // The callbacks capture the fixture and not the local batch, so they stay valid in the
        // returned object.
        return batch;
    }

    // Declared before top and therefore destroyed after it: the database outlives the tree.
    TMapperDatabase db;
    TOwned<TLevelList> top;
    TCustomer *c2 = nullptr, *c5 = nullptr;
    TLevel *building = nullptr, *floor = nullptr, *r1 = nullptr, *r2 = nullptr, *floor5 = nullptr, *room5 = nullptr;
    // count starts at -1 so that a run that never ticks differs from one that reports 0 levels.
    int pauses = 0, resumes = 0, count = -1;
    QStringList steps, errors, fails;
    std::vector<int> ticks;
};

TEST_F(BatchRunTest, SynchronisationIsPausedAndResumedOnceAlsoWhenTheRunFails)
{
    TBatchRun batch = run({r1, r2}, {c2}, TBatchRun::TMode::Levels);
    EXPECT_TRUE(batch.Run());
    // Two levels are worked on but there is one pause: the hold spans the run, not the single
    // level.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);

    // Outside the plan types' guard (here the tick) the failure passes, after the resume.
    batch.SetOnTick([](int, int, const QString &) { throw std::runtime_error("tick"); });
    EXPECT_THROW(batch.Run(), std::runtime_error);
    // The counters still hold the first run, so 2 means one more pause and, below, one more resume
    // despite the exception.
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(resumes, 2);
}

TEST_F(BatchRunTest, LevelsModeEndsAtTheFirstFailingLevel)
{
    fails = {QStringLiteral("R2")};
    TBatchRun batch = run({r1, r2, room5}, {c2, c5}, TBatchRun::TMode::Levels, {T::ptPlanType0, T::ptPlanType1});
    EXPECT_FALSE(batch.Run());
    // Both plan types of the failing level are tried; the next level is not.
    EXPECT_EQ(steps, (QStringList{"R1/2", "R1/3", "R2/2", "R2/3"}));
    // One message per failed plan type, not per level: R2 is tried with codes 2 and 3 and fails
    // both times.
    EXPECT_EQ(errors, (QStringList{"failed on R2", "failed on R2"}));
    EXPECT_EQ(ticks, (std::vector<int>{1, 2}));
    // The count is the full list of three, although the run ended at position 2.
    EXPECT_EQ(count, 3);
}

TEST_F(BatchRunTest, CustomersModeVisitsChildrenBeforeParentsAndGoesOnAfterAFailure)
{
    fails = {QStringLiteral("F")};
    TBatchRun batch = run({r1}, {c2, c5}, TBatchRun::TMode::Customers);
    EXPECT_FALSE(batch.Run()) << "a failed level shows NOT OK";
    // Only r1 is passed as a level, yet the whole trees of both customers are walked. F fails, but
    // its parents B and C2 and the next customer still get their step.
    EXPECT_EQ(steps, (QStringList{"R1/2", "R2/2", "F/2", "B/2", "C2/2", "R5/2", "F5/2", "C5/2"}));
    // Five levels under and including C2 (R1, R2, F, B, C2) plus three for C5 (R5, F5, C5).
    EXPECT_EQ(count, 8);
    EXPECT_EQ(ticks.size(), 8u);
}

TEST_F(BatchRunTest, StopInCustomersModeStillStepsTheEnteredParents)
{
    TBatchRun batch = run({r1}, {c2, c5}, TBatchRun::TMode::Customers);
    batch.SetOnTick([&](int Position, int, const QString &) {
        ticks.push_back(Position);
        if (Position == 1)
            batch.Stop();
    });
    EXPECT_TRUE(batch.Run());
    // The stop comes at R1's tick. Its sibling R2 and the customer C5 are not entered any more,
    // while F, B and C2 were entered on the way down and are still stepped.
    EXPECT_EQ(steps, (QStringList{"R1/2", "F/2", "B/2", "C2/2"}));

    // Levels mode: the run ends before the next level, also OK.
    TBatchRun levels = run({r1, r2, room5}, {c2, c5}, TBatchRun::TMode::Levels);
    levels.SetOnTick([&](int, int, const QString &) { levels.Stop(); });
    // Both runs record into the same list, so the first run's steps have to go.
    steps.clear();
    EXPECT_TRUE(levels.Run());
    EXPECT_EQ(steps, QStringList{"R1/2"});
}

TEST_F(BatchRunTest, PlanTypesBeyondACustomersCountAreNeverStepped)
{
    TBatchRun batch = run({r1, room5}, {c2, c5}, TBatchRun::TMode::Levels, {T::ptPlanType4, T::ptNoPlanType, T::ptPlanType1, T::ptPlanType2});
    EXPECT_TRUE(batch.Run());
    // C2 uses two plan types, so of the codes 6, 3 and 4 asked for only 3 remains. C5 uses five
    // and gets 3, 4 and 6. ptNoPlanType gives no step.
    EXPECT_EQ(steps, (QStringList{"R1/3", "R5/3", "R5/4", "R5/6"})) << "ascending, and C2 has codes 2 and 3 only";
}

TEST_F(BatchRunTest, LockedLevelsAndLevelsWithoutACustomerOnlyTick)
{
    // The lock is set on the floor alone, but the rooms R1 and R2 below it count as locked too.
    floor->SetLockState(true);
    TLevel *region = top->Add(TLevelType::ltRegion);
    region->SetUserID(QStringLiteral("RG"));
    TBatchRun batch = run({r1, r2, region, room5}, {c2, c5}, TBatchRun::TMode::Levels);
    EXPECT_TRUE(batch.Run());
    EXPECT_EQ(steps, QStringList{"R5/2"});
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4}));

    batch.SetSkipLocked(false);
    steps.clear();
    EXPECT_TRUE(batch.Run());
    // With the lock ignored the two rooms are stepped; the region still is not, since it has no
    // customer.
    EXPECT_EQ(steps, (QStringList{"R1/2", "R2/2", "R5/2"}));
    floor->SetLockState(false);
}

TEST_F(BatchRunTest, ALevelItsOwnWorkRefusesKeepsItsPlanTypesAndTicks)
{
    TBatchRun batch = run({r1, r2}, {c2}, TBatchRun::TMode::Levels);
    QStringList levelWork;
    batch.SetLevelWork([&](TLevel &Level, TCustomer &) {
        levelWork << Level.GetUserID();
        // Returning false for R1 refuses its plan types without being a failure, so Run() still
        // returns true.
        return &Level != r1;
    });
    EXPECT_TRUE(batch.Run());
    EXPECT_EQ(levelWork, (QStringList{"R1", "R2"}));
    EXPECT_EQ(steps, QStringList{"R2/2"});
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(BatchRunTest, AFailingLevelWorkIsShownAndFailsOnlyItsLevel)
{
    const auto failOnR1 = [](TLevel &Level, TCustomer &) {
        if (Level.GetUserID() == QLatin1String("R1"))
            throw std::runtime_error("level work failed on R1");
        return true;
    };
    for (TBatchRun::TMode mode : {TBatchRun::TMode::Levels, TBatchRun::TMode::Customers}) {
        // The fixture is shared by both passes of the loop, so the first mode's records must not
        // reach the second.
        steps.clear();
        errors.clear();
        ticks.clear();
        TBatchRun batch = run({r1, r2}, {c2}, mode);
        batch.SetLevelWork(failOnR1);
        EXPECT_FALSE(batch.Run());
        EXPECT_EQ(errors, QStringList{"level work failed on R1"});
        EXPECT_FALSE(steps.contains(QStringLiteral("R1/2"))) << "its plan types are left alone";
        if (mode == TBatchRun::TMode::Levels) {
            EXPECT_TRUE(steps.isEmpty()) << "the levels mode ends at the failed level";
            EXPECT_EQ(ticks.size(), 1u);
        } else {
            EXPECT_TRUE(steps.contains(QStringLiteral("R2/2"))) << "the customers mode goes on";
        }
    }
}

TEST(BatchRunInfo, TheInfoTextShowsPositionElapsedTimeAndSpeed)
{
    QLocale::setDefault(QLocale::c());
    // Time drops the fraction of a second, but the speed uses the milliseconds: 3 items in 1,500
    // ms show 00:01 and 3 / 1.5 = 2.00. Hours appear once there are any, as in 3,900 s = 1:05:00.
    // Zero elapsed time gives 0.00 instead of a division by zero.
    const struct {
        int Position;
        std::int64_t Ms;
        const char *Text;
    } cases[] = {{57, 100'000, "57 01:40  (0.57/sek.)"},
                 {57, 3'900'000, "57 1:05:00  (0.01/sek.)"},
                 {0, 0, "0 00:00  (0.00/sek.)"},
                 {3, 1'500, "3 00:01  (2.00/sek.)"},
                 {7200, 36'000'000, "7200 10:00:00  (0.20/sek.)"}};
    for (const auto &c : cases)
        EXPECT_EQ(TBatchRun::InfoText(c.Position, c.Ms).toStdString(), c.Text);
    QLocale::setDefault(QLocale::system());
}

TEST_F(BatchRunTest, TheRegardingChoiceFollowsTheSelection)
{
    const TRegardingChoice customersOnly = ChooseRegarding({c2, c5}, 2);
    EXPECT_TRUE(customersOnly.CustomersChecked);
    EXPECT_FALSE(customersOnly.LevelsEnabled);
    EXPECT_EQ(customersOnly.CustomersCaption.toStdString(), "All selected customers [2 items selected]");

    const TRegardingChoice oneRoom = ChooseRegarding({r1}, 1);
    EXPECT_TRUE(oneRoom.LevelsEnabled);
    EXPECT_FALSE(oneRoom.CustomersChecked);
    EXPECT_EQ(oneRoom.LevelsCaption.toStdString(), "Current selected level");
    EXPECT_EQ(oneRoom.CustomersCaption.toStdString(), "Current selected customer");

    const TRegardingChoice several = ChooseRegarding({r1, floor, c2}, 1);
    EXPECT_FALSE(several.CustomersChecked);
    // The customer in the selection is not counted as a level, so r1 and floor make 2 items.
    EXPECT_EQ(several.LevelsCaption.toStdString(), "All selected levels [2 items selected]");

    // One level that is not deep and no customer: the customers mode is checked.
    EXPECT_TRUE(ChooseRegarding({top->Add(TLevelType::ltRegion)}, 0).CustomersChecked);
}

TEST(BatchItems, FieldsAreBitsOfThreeWords)
{
    TBatchItems items;
    EXPECT_TRUE(items.Empty());
    for (int field : {0, 31, 32, 90})
        items.Set(field, true);
    items.Set(96, true);
    items.Set(-1, true);
    // Field n is bit n % 32 of word n / 32: 0 and 31 give 0x80000001, 32 is bit 0 of the second
    // word, and 90 = 2 * 32 + 26 is bit 26 of the third. 96 and -1 lie outside the 96 bits and are
    // ignored.
    EXPECT_EQ(items.Words(), (std::array<std::uint32_t, 3>{0x80000001u, 1u, 1u << 26}));
    EXPECT_TRUE(items.Contains(90));
    EXPECT_FALSE(items.Contains(89));
    EXPECT_FALSE(items.Contains(96));
    items.Set(31, false);
    EXPECT_EQ(items.Words()[0], 1u);
}

} // namespace
} // namespace kv::test
