// Week plannings under level sums: cycles, occasions in a date range and the calculation bracket.

#include "domain/levels/tests/LevelViewsFixture.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {
namespace {

using LT = TLevelType;
using O = TObjectType;
using W = TWorkType;
using P = TPeriodType;
using F = TFreqPeriodType;

class WeekPlanningsTest : public LevelViewsTest {
protected:
    // A planning under a sum of Period of a room whose customer has the standard profile
    // (Monday to Friday period 1, the weekend period 2).
    TWeekPlanning *planning(F Kind, std::int8_t MultiplyDivide = 0, P Period = P::ptPeriod1)
    {
        // The first call builds the customer, profile and room; later calls in the same test reuse
        // them, so their plannings all sit under one room.
        if (!customer) {
            customer = storedCustomer();
            profile = make<TPeriodProfile>();
            profile->SetStandardData();
            customer->SetPeriodProfile(profile);
            room = stored(customer, LT::ltRoom);
        }
        TLevelSum *s = sum(room, O::otFloor, W::wtCleaning, Period, 100);
        // The list hands out its new item as a base type, hence the cast; the item stays in the
        // list of the sum.
        auto *w = static_cast<TWeekPlanning *>(s->GetWeekPlanningList()->Add());
        w->SetFreqPeriodType(Kind);
        w->SetMultiplyDivide(MultiplyDivide);
        return w;
    }
    // Keeps the day of the month and drops month and year, in the order of the list. A range
    // across a month's end therefore reads like 27, 29, 3, 5.
    static std::vector<int> days(const TDateList &List)
    {
        std::vector<int> out;
        for (int i = 0; i < List.Count(); ++i)
            out.push_back(DayOf(List.GetItems(i)->Date));
        return out;
    }

    TCustomer *customer = nullptr;
    TPeriodProfile *profile = nullptr;
    TLevel *room = nullptr;
};

TEST_F(WeekPlanningsTest, CyclesByKindAndMultiplier)
{
    // A negative multiplier stretches the cycle: -2 turns 7 days into 14, and -3 turns 14 into 42.
    // A positive one leaves it alone, so weekly with 2 stays at 7. A thorough kind has cycle 0
    // whatever its multiplier.
    struct Case { F Kind; std::int8_t MultiplyDivide; int Days; };
    const Case cases[] = {
        {F::fptWeekly, -2, 14}, {F::fptWeekly, 2, 7}, {F::fptDaily, 0, 1}, {F::fpt14Days, -3, 42},
        {F::fptMonthly, 0, 31}, {F::fptYearly, 0, 365}, {F::fptPeriod, -2, 14}, {F::fptWeeklyThorough, -2, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(planning(c.Kind, c.MultiplyDivide)->GetCyclus(), c.Days) << Ord(c.Kind);
}

TEST_F(WeekPlanningsTest, WeeklyOccasionsInJune)
{
    TWeekPlanning *w = planning(F::fptWeekly);
    w->SetWeekStartDate(EncodeDate(2024, 6, 3)); // a Monday
    w->SetPlanningCode(TDays{TDay::d01, TDay::d03});
    // Day d01 is the start date itself, so d03 is two days later, 5 June.
    EXPECT_EQ(days(*w->GetExactDates()), (std::vector<int>{3, 5}));
    // The caller owns the returned list; the temporary lives until the end of the full expression,
    // long enough for days() to copy the numbers out.
    EXPECT_EQ(days(*w->ListOfDates(EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30))),
              (std::vector<int>{3, 5, 10, 12, 17, 19, 24, 26}));
    EXPECT_FALSE(w->WorkDate(EncodeDate(2024, 6, 4)));
    EXPECT_TRUE(w->WorkDate(EncodeDate(2024, 6, 12)));
    // The same week planned five years earlier gives the same occasions.
    w->SetWeekStartDate(EncodeDate(2019, 6, 3)); // also a Monday
    // The two Mondays lie 1827 days apart, exactly 261 weeks, so the weekly rhythm meets the same
    // dates.
    EXPECT_EQ(days(*w->ListOfDates(EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30))),
              (std::vector<int>{3, 5, 10, 12, 17, 19, 24, 26}));
    // The range starts 14 days before the planned week, so occasions are also found backwards from
    // the start date. Both ends belong to the range: 20 May and 10 June are listed.
    EXPECT_EQ(days(*w->ListOfDates(EncodeDate(2019, 5, 20), EncodeDate(2019, 6, 10))),
              (std::vector<int>{20, 22, 27, 29, 3, 5, 10}));
    // Every second week.
    w->SetWeekStartDate(EncodeDate(2024, 6, 3));
    w->SetMultiplyDivide(-2);
    // The cycle is now 14 days, so 3 and 5 June lead to 17 and 19, and the next pair falls into
    // July.
    EXPECT_EQ(days(*w->ListOfDates(EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30))),
              (std::vector<int>{3, 5, 17, 19}));
}

TEST_F(WeekPlanningsTest, OccasionsMatchStepByStepSearch)
{
    // The occasions listed from far away are the ones the plain step-by-step search reaches.
    for (F kind : {F::fptWeekly, F::fptDaily, F::fpt14Days}) {
        // The multipliers give cycles of 7, 14 and 21 days for weekly, and of 14, 28 and 42 days
        // for the 14-day kind.
        for (std::int8_t md : {std::int8_t(0), std::int8_t(-2), std::int8_t(-3)}) {
            TWeekPlanning *w = planning(kind, md);
            const TDateTime start = EncodeDate(2023, 1, 6); // a Friday
            w->SetWeekStartDate(start);
            // Counted from the Friday, d04 is the Monday after it and d12 the Tuesday of the week
            // after that, so all three exact dates fall on days of period 1.
            w->SetPlanningCode(TDays{TDay::d01, TDay::d04, TDay::d12});
            const TDateTime from = EncodeDate(2024, 3, 1), to = EncodeDate(2024, 4, 15);
            std::vector<int> expected;
            // One walk for each exact date, at the offsets 0, 3 and 11 of the planned days. The
            // exact dates themselves are not recorded; they lie in January 2023, long before the
            // range.
            for (TDateTime e : {start, start + 3, start + 11}) {
                // The walk ends only because each step moves forward. A planning whose search
                // returns the date it was given would keep this loop running forever.
                for (TDateTime d = e; d < to;) {
                    d = w->FindNextOccation(d);
                    if (d >= from && d <= to)
                        expected.push_back(int(d));
                }
            }
            // The three walks deliver their dates one after the other, so they are sorted into
            // list order. Repeated dates stay: the daily walks without a multiplier meet on the
            // same work days, and the list must repeat them as often.
            std::sort(expected.begin(), expected.end());
            std::unique_ptr<TDateList> listed = w->ListOfDates(from, to);
            std::vector<int> got;
            for (int i = 0; i < listed->Count(); ++i)
                got.push_back(int(listed->GetItems(i)->Date));
            // Whole day numbers are compared here, since days of the month would be ambiguous
            // between March and April.
            EXPECT_EQ(got, expected) << Ord(kind) << " " << int(md);
        }
    }
}

TEST_F(WeekPlanningsTest, DailyStepsOverDaysOfOtherPeriods)
{
    TWeekPlanning *w = planning(F::fptDaily);
    const TDateTime friday = EncodeDate(2024, 6, 7);
    // Saturday and Sunday belong to period 2, so a daily step of period 1 goes from Friday
    // straight to Monday, and the search backwards does the same in reverse.
    EXPECT_EQ(w->FindNextOccationDaily(friday), EncodeDate(2024, 6, 10));
    EXPECT_EQ(w->FindNextOccation(friday), EncodeDate(2024, 6, 10));
    EXPECT_EQ(w->FindPrevOccation(EncodeDate(2024, 6, 10)), friday);
}

TEST_F(WeekPlanningsTest, SearchesEndWithoutCycleOrPeriodDays)
{
    // Period 3 has no weekday in the standard profile; a thorough kind has no cycle.
    TWeekPlanning *noDays = planning(F::fptWeekly, 0, P::ptPeriod3);
    TWeekPlanning *noCycle = planning(F::fptWeeklyThorough);
    TWeekPlanning *dailyNoDays = planning(F::fptDaily, 0, P::ptPeriod3);
    // With a cycle of 0 a step would not move, and without a weekday in the period no step would
    // ever land. Both searches then return the date they were given, which tells the caller that
    // there is no further occasion.
    for (TWeekPlanning *w : {noDays, noCycle, dailyNoDays}) {
        w->SetWeekStartDate(EncodeDate(2024, 6, 3));
        w->SetPlanningCode(TDays{TDay::d02});
        // The date planned by d02 in the week from 3 June, so it is the one exact date that the
        // list over the whole year must contain.
        const TDateTime d = EncodeDate(2024, 6, 4);
        EXPECT_EQ(w->FindNextOccation(d), d);
        EXPECT_EQ(w->FindPrevOccation(d), d);
        // Only the exact date counts.
        EXPECT_EQ(days(*w->ListOfDates(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31))), (std::vector<int>{4}));
    }
}

TEST_F(WeekPlanningsTest, ListsFindAndCompare)
{
    TWeekPlanning *w = planning(F::fptWeekly, -2);
    TWeekPlanningList *list = w->GetLevelSum()->GetWeekPlanningList();
    auto *daily = static_cast<TWeekPlanning *>(list->Add());
    daily->SetFreqPeriodType(F::fptDaily);
    daily->SetPlanningCode(TDays{TDay::d05});
    // Find needs both the multiplier and the kind to match: a weekly planning exists, but with -2,
    // so asking for weekly with 0 finds nothing.
    EXPECT_EQ(list->Find(-2, F::fptWeekly), w);
    EXPECT_EQ(list->Find(0, F::fptDaily), daily);
    EXPECT_EQ(list->Find(0, F::fptWeekly), nullptr);
    // Gives this planning a code as well, so that emptying the codes of both is visible after
    // SetAllToAvg.
    w->SetPlanningCode(TDays{TDay::d01});
    EXPECT_TRUE(room->GetSumList()->AnyFreqsSet(nullptr) == false); // no plan has these sums
    list->SetAllToAvg();
    EXPECT_TRUE(w->GetPlanningCode().Empty());
    EXPECT_TRUE(daily->GetPlanningCode().Empty());

    // The comparison ignores the order in which dates were added; a missing list or an extra date
    // makes the lists unequal.
    TDateList a, b;
    a.Add(3); a.Add(1); b.Add(1); b.Add(3);
    EXPECT_TRUE(a.CompareToDateList(&b));
    EXPECT_FALSE(a.CompareToDateList(nullptr));
    b.Add(4);
    EXPECT_FALSE(a.CompareToDateList(&b));
    EXPECT_EQ(a.Find(2), nullptr);
}

TEST_F(WeekPlanningsTest, BracketWritesChangesAndDeletesWhatTheCalculationEmptied)
{
    TWeekPlanning *same = planning(F::fptWeekly);
    same->SetTime(30);
    same->SetCost(4);
    same->SetFactor(0.5);
    TLevelSum *s = same->GetLevelSum();
    auto *gone = static_cast<TWeekPlanning *>(s->GetWeekPlanningList()->Add());
    gone->SetFreqPeriodType(F::fptDaily);
    gone->SetTime(30);
    // The planning must already be stored, so that the end of the bracket has a real record to
    // delete.
    ASSERT_GT(gone->GetOID(), 0);
    const int writes = writesOf(same);
    TLevelSumList *list = room->GetSumList();
    list->BeginCalc(false);
    // Starts the recalculation from nothing. One planning gets its values back before EndCalc; the
    // other gets none and is therefore removed.
    list->ClearSums(TPlanType::ptPlanType0);
    // Differs from 30 by 0.00000001, which disappears when rounded to 7 decimals.
    same->SetTime(30.00000001);
    same->SetCost(4);
    same->SetFactor(0.5);
    list->EndCalc();
    EXPECT_EQ(writesOf(same), writes); // same values to 7 decimals: not written
    // After EndCalc the pointer to the removed planning must not be used again, so the checks go
    // through the list of the sum.
    EXPECT_EQ(s->GetWeekPlanningList()->GetCount(), 1);
    EXPECT_EQ(s->GetWeekPlanningList()->Find(0, F::fptWeekly), same);
}

} // namespace
} // namespace kv::test
