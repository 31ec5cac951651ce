// Key and even planning of a work plan's levels on the room customer stored on SQLite.

#include "app/planning/KeyAndEvenPlanning.h"
#include "app/planning/tests/WeekPlanningFixture.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"

#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"

namespace kv::test {
namespace {

using namespace planning;

using KeyAndEvenPlanningTest = WeekPlanningTest;

TEST_F(KeyAndEvenPlanningTest, TheLevelsOfThePlanAreListedOnceInWorkListOrder)
{
    EXPECT_EQ(AllPlanLevels(nullptr)->Count(), 0);
    planRoom(rooms[2], 100);
    planRoom(rooms[0], 100);
    // A second sum of the first room.
    auto *sum = static_cast<TLevelSum *>(rooms[2]->GetSumList()->GetOrAddSum(
        TObjectType::otInventory, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0));
    sum->SetTime(10);
    wp->AddWork(*rooms[2], TObjectType::otInventory, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
    std::unique_ptr<TListOfLevels> all = AllPlanLevels(wp);
    ASSERT_EQ(all->Count(), 2);
    EXPECT_EQ(all->GetItem(0).Level, rooms[2]);
    EXPECT_EQ(all->GetItem(1).Level, rooms[0]);
    EXPECT_EQ(all->GetWorkPlan(), wp);
}

TEST_F(KeyAndEvenPlanningTest, KeyPlanningPutsTheKeysBackOnceAndForAll)
{
    planRoom(rooms[0], 100, 2);
    planRoom(rooms[1], 100, 1);
    const TDays key0 = cleaningDays(rooms[0]), key1 = cleaningDays(rooms[1]);
    EXPECT_EQ(key0, days({1, 3})); // (5, 2)
    planOf(rooms[0])->GetCleaningDays()->SetDays(TPeriodType::ptPeriod1, days({0, 4}));
    planOf(rooms[1])->GetCleaningDays()->SetDays(TPeriodType::ptPeriod1, days({2}));

    TListOfLevels selected;
    selected.SetWorkPlan(wp);
    selected.Add(rooms[1]);
    ASSERT_TRUE(KeyPlanning(wp, &selected, Monday));
    EXPECT_EQ(cleaningDays(rooms[0]), days({0, 4}));
    EXPECT_EQ(cleaningDays(rooms[1]), key1);

    ASSERT_TRUE(KeyPlanning(wp, nullptr, Monday));
    EXPECT_EQ(cleaningDays(rooms[0]), key0);
    ASSERT_TRUE(KeyPlanning(wp, nullptr, Monday));
    EXPECT_EQ(cleaningDays(rooms[0]), key0);
    EXPECT_EQ(cleaningDays(rooms[1]), key1);
}

TEST_F(KeyAndEvenPlanningTest, EvenPlanningPutsTheLargestLevelsFirstOnTheLeastLoadedDays)
{
    struct TCase {
        const char *What;
        std::array<std::int32_t, 5> Disp;
        std::vector<int> Expected; // cleaning day of the 300, 200 and 100 levels
    };
    const TCase cases[] = {
        {"equal disposable time", {480, 480, 480, 480, 480}, {0, 1, 2}},
        {"a short Friday starts loaded", {480, 480, 480, 480, 240}, {0, 1, 2}},
        {"a short Monday starts loaded", {240, 480, 480, 480, 480}, {1, 2, 3}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        for (TLevel *room : {rooms[0], rooms[1], rooms[2]})
            wp->DeleteWork(*room, TBasisTrimType::btBasis, {}, false);
        setDispTimes(c.Disp[0], c.Disp[1], c.Disp[2], c.Disp[3], c.Disp[4]);
        planRoom(rooms[1], 200);
        planRoom(rooms[2], 100);
        planRoom(rooms[0], 300);
        // Off its key: even planning starts from the keys.
        planOf(rooms[0])->GetCleaningDays()->SetDays(TPeriodType::ptPeriod1, days({4}));
        ASSERT_TRUE(EvenPlanning(wp, nullptr, Monday));
        EXPECT_EQ(cleaningDays(rooms[0]), days({c.Expected[0]}));
        EXPECT_EQ(cleaningDays(rooms[1]), days({c.Expected[1]}));
        EXPECT_EQ(cleaningDays(rooms[2]), days({c.Expected[2]}));
    }
}

TEST_F(KeyAndEvenPlanningTest, StepsCountOnlyPlanDays)
{
    // Period 1 on Monday, Wednesday and Friday; the key of one day in three put on the third.
    TPeriodProfile &profile = *customer->GetPeriodProfile();
    profile.SetTuesday_PeriodType(TPeriodType::ptPeriod2);
    profile.SetThursday_PeriodType(TPeriodType::ptPeriod2);
    profile.SetPeriodDays1(3);
    profile.SetPeriodDays2(4);
    auto *keys = static_cast<TProgramKeyList *>(TPDList::GetInstance()->GetProgramKeyList());
    keys->FindOrAdd(3, 1)->SetDays(days({2}));
    planRoom(rooms[0], 100);
    ASSERT_EQ(cleaningDays(rooms[0]), days({4}));
    // From Friday to Monday: two plan days to the left (four would end on Wednesday).
    ASSERT_TRUE(EvenPlanning(wp, nullptr, Monday));
    EXPECT_EQ(cleaningDays(rooms[0]), days({0}));
}

TEST_F(KeyAndEvenPlanningTest, SelectedLevelsGoWhereTheRestOfThePlanIsLightest)
{
    setDispTimes(480, 480, 480, 480, 480);
    planRoom(rooms[0], 50);  // Monday, outside the set
    planRoom(rooms[1], 40);  // Monday, outside the set
    planRoom(rooms[2], 30);
    planRoom(rooms[3], 20);
    planOf(rooms[1])->GetCleaningDays()->SetDays(TPeriodType::ptPeriod1, days({0, 1, 2, 4})); // all but Thursday
    planOf(rooms[1])->GetProgramInfo()->GetP1()->SetDays(4);
    // A level of the set without a plan of the plan type stays as it is.
    TPlan *other = rooms[4]->GetPlanList()->GetPlan(TPlanType::ptPlanType1);
    other->GetCleaningDays()->SetAsPgmKey(other, TPeriodType::ptPeriod1);
    const TDays otherDays = other->GetCleaningDays()->GetDays(TPeriodType::ptPeriod1);
    TListOfLevels selected;
    selected.SetWorkPlan(wp);
    selected.Add(rooms[3]);
    selected.Add(rooms[4]);
    selected.Add(rooms[2]);
    ASSERT_TRUE(EvenPlanning(wp, &selected, Monday));
    // Both on Thursday, the one day the rest of the plan leaves free; the set is sorted by time.
    EXPECT_EQ(cleaningDays(rooms[2]), days({3}));
    EXPECT_EQ(cleaningDays(rooms[3]), days({3}));
    EXPECT_EQ(cleaningDays(rooms[1]), days({0, 1, 2, 4}));
    EXPECT_EQ(other->GetCleaningDays()->GetDays(TPeriodType::ptPeriod1), otherDays);
    EXPECT_EQ(selected.GetItem(0).Level, rooms[2]);
}

TEST_F(KeyAndEvenPlanningTest, WithoutTheWriteRightNothingIsWritten)
{
    planRoom(rooms[0], 300);
    planRoom(rooms[1], 200);
    planOf(rooms[0])->GetCleaningDays()->SetDays(TPeriodType::ptPeriod1, days({4}));
    db.List->Update(nullptr);
    rights->SetLevel(3);
    TSqliteWriteCounter writes(db.Connection());
    TListOfLevels selected;
    selected.SetWorkPlan(wp);
    selected.Add(rooms[0]);
    EXPECT_FALSE(KeyPlanning(wp, nullptr, Monday));
    EXPECT_FALSE(KeyPlanning(wp, &selected, Monday));
    EXPECT_FALSE(EvenPlanning(wp, nullptr, Monday));
    EXPECT_FALSE(EvenPlanning(wp, &selected, Monday));
    db.List->Update(nullptr);
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
    EXPECT_EQ(cleaningDays(rooms[0]), days({4}));
}

} // namespace
} // namespace kv::test
