// Sampling schemes: defaults, the bowl, plan making and the seeded schedules.
#include "domain/quality/tests/SamplingFixture.h"

#include "platform/rtl/DateUtils.h"

#include <set>

namespace kv::test {
namespace {

using LT = TLevelType;
using F = TSampleCalcTypeFlag;

class SamplingSchemes : public SamplingTest {
protected:
    // Start dates of Plan's inspections in list order.
    static std::vector<TDateTime> dates(TSamplingPlan *Plan)
    {
        std::vector<TDateTime> result;
        for (int i = 0; i < Plan->GetInspectionList()->GetCount(); ++i)
            result.push_back(Plan->GetInspectionList()->GetItems(i)->GetStartDate());
        return result;
    }
    // A joint scheme over one room, with Count plans from Start on for Days days.
    void period(TDateTime Start, int Days, int Count, int Plans)
    {
        // Dates count in days, so Start + Days is the end of the period. The excluded weekdays are
        // cleared because the default leaves out the weekend, which would get in the way of tests
        // that reason about plain day ranges.
        scheme->SetInspectStart(Start);
        scheme->SetInspectStop(Start + Days);
        scheme->SetInspectCount(Count);
        scheme->SetInspectDays(0);
        for (int p = 0; p < Plans; ++p)
            plan(QStringLiteral("P%1").arg(p));
    }
};

TEST_F(SamplingSchemes, ANewSchemeHasItsDefaults)
{
    EXPECT_EQ(scheme->GetInspectCount(), 1);
    // 192 is 128 + 64, the bits of Sunday and Saturday: the bits name the days on which nothing is
    // inspected.
    EXPECT_EQ(scheme->GetInspectDays(), 192);
    EXPECT_TRUE(scheme->GetNormalInspection());
    EXPECT_EQ(scheme->GetRevisionType(), TRevisionType::rtRev2010);
    EXPECT_EQ(scheme->GetSampleStatisticsType(), TSampleStatisticsType::ssInsta800Rev2011);
    EXPECT_TRUE(scheme->GetSwitchingNotUsed());
    EXPECT_EQ(scheme->GetCustomer(), customer);
}

// With INSTA 800 on, a room needs an area, a quality profile and to be active. Building and floor
// pass without either area or profile, while a room part and null are refused.
TEST_F(SamplingSchemes, TheBowlTakesWhatMeetsTheSwitchedOnKinds)
{
    scheme->SetINSTA800Inspection(true);
    TQualityProfile *p = namedProfile(QStringLiteral("Q1"));
    TLevel *floor = building->GetLevelList()->Add(LT::ltFloor);
    TLevel *good = room(12, p), *empty = room(0, p), *noProfile = room(12), *inactive = room(12, p);
    inactive->SetInActive(true);
    TLevel *part = good->GetLevelList()->Add(LT::ltRoomPart);
    const struct {
        TLevel *Level;
        bool Meets;
    } cases[] = {{floor, true}, {building, true}, {good, true}, {empty, false}, {noProfile, false},
                 {inactive, false}, {part, false}, {nullptr, false}};
    // The failure message shows the index of the row, since the rows have no names.
    for (const auto &c : cases)
        EXPECT_EQ(scheme->MeetsTheRequirementsForInspection(c.Level), c.Meets) << &c - cases;

    scheme->AddAllAvailableRoomsToBowl();
    EXPECT_EQ(scheme->GetAvailableRoomListBowl()->GetCount(), 3); // building, floor, good room
    // Only rooms count as spaces, so the three entries in the bowl make one space.
    EXPECT_EQ(scheme->GetSpacesInBowl(), 1);
    EXPECT_GT(scheme->GetBowlDateTime(), 0);

    // Switching hygiene on: the room without a hygienic room type goes.
    EXPECT_FALSE(scheme->CheckAndReduceAvailableRoomsInBowl());
    scheme->SetHygienicInspection(true);
    // The result tells whether anything was removed: false above, when all entries still met the
    // requirements, and true now that the good room goes. Building and floor stay, so the entries
    // drop from 3 to 2 and the spaces from 1 to 0.
    EXPECT_TRUE(scheme->CheckAndReduceAvailableRoomsInBowl());
    EXPECT_EQ(scheme->GetSpacesInBowl(), 0);
    EXPECT_EQ(scheme->GetAvailableRoomListBowl()->GetCount(), 2);
}

// Takes one scheme through three kinds of splitting in turn. The steps build on each other: the
// plans left by one splitting are what the next one finds, so their order matters.
TEST_F(SamplingSchemes, PlansFollowTheSplitting)
{
    TQualityProfile *a = namedProfile(QStringLiteral("A"), 4.0), *b = namedProfile(QStringLiteral("B"), 6.5);
    room(10, a), room(20, b), room(30, a);
    auto *type = make<THygienicRoomType>();
    type->SetUserID(QStringLiteral("1"));
    type->SetText(QStringLiteral("Ward"));
    type->SetHygienicLevel(2);
    // This room has a hygienic room type but no quality profile, so it gets no plan when splitting
    // by profile and its own plan when splitting by room type.
    room(40)->SetHygienicRoomType(type);
    scheme->AddAllAvailableRoomsToBowl();

    scheme->SetSplittingType(TSampleSplittingType::ssplQualityProfiles);
    ASSERT_TRUE(scheme->NewMakeSamplingPlans());
    // The list is fetched once and read after each remake, so remaking has to refill this list and
    // not put another in its place.
    TSamplingPlanList *plans = scheme->GetSamplingPlanList();
    ASSERT_EQ(plans->GetCount(), 2);
    TSamplingPlan *planA = plans->GetSamplingPlan(0);
    EXPECT_EQ(planA->GetUserID(), QStringLiteral("A"));
    // The plan takes its AQL from the profile that it stands for. Its two levels are the rooms of
    // 10 and 30 that carry profile A.
    EXPECT_EQ(planA->GetAQL(), 4.0);
    EXPECT_EQ(planA->GetPlanMode(), TPlanMode::pmNotStarted);
    EXPECT_EQ(planA->GetLevelCount(), 2);

    // Rooms without a hygienic room type make one plan of their own.
    scheme->SetSplittingType(TSampleSplittingType::ssplHygienicRoomTypes);
    ASSERT_TRUE(scheme->NewMakeSamplingPlans());
    // A set, because the order of the two plans is not part of what is checked. The three rooms
    // without a type share the plan "[Unassigned]".
    std::set<QString> ids;
    for (int i = 0; i < plans->GetCount(); ++i)
        ids.insert(plans->GetSamplingPlan(i)->GetUserID());
    EXPECT_EQ(ids, (std::set<QString>{QStringLiteral("1"), QStringLiteral("[Unassigned]")}));

    // A joint scheme with plans adds none; a finished inspection keeps the plans as they are.
    scheme->SetSplittingType(TSampleSplittingType::ssplJOINT);
    scheme->NewCreateSamplingPlans();
    EXPECT_EQ(plans->GetCount(), 2);
    // A single finished inspection in one plan blocks the remake of all of them.
    plans->GetSamplingPlan(0)->SetInspection(EncodeDate(2026, 3, 2))->SetSampleState(TInspectionState::sAccepted);
    EXPECT_FALSE(scheme->NewMakeSamplingPlans());
    EXPECT_EQ(plans->GetCount(), 2);
    EXPECT_EQ(plans->GetSamplingPlan(0)->GetInspectionList()->GetCount(), 1);

    // Without finished inspections a joint scheme makes its one plan over every room with an area.
    plans->GetSamplingPlan(0)->GetInspectionList()->GetItems(0)->SetSampleState(TInspectionState::sNotStarted);
    // With the state set back, the remake replaces the two plans by one. Its four levels are the
    // rooms of 10, 20, 30 and 40, whatever profile or room type they have.
    EXPECT_TRUE(scheme->NewMakeSamplingPlans());
    ASSERT_EQ(plans->GetCount(), 1);
    EXPECT_EQ(plans->GetSamplingPlan(0)->GetUserID(), QStringLiteral("Special"));
    EXPECT_EQ(plans->GetSamplingPlan(0)->GetLevelCount(), 4);
}

TEST_F(SamplingSchemes, SeededSchedulesPlaceTheirDates)
{
    // Saturday 3 January 2026 with Saturday and Sunday excluded: Monday.
    const TDateTime saturday = EncodeDate(2026, 1, 3);
    // Guards the premise of the test: day 7 is Saturday, and the offsets below only hold from
    // there.
    ASSERT_EQ(DayOfWeek(saturday), 7);
    TSamplingPlan *p = plan();
    ASSERT_TRUE(scheme->SetDateTime(p, 0, 0, saturday));
    // Saturday and Sunday are skipped, which leaves Monday 5 January.
    EXPECT_EQ(dates(p), (std::vector<TDateTime>{saturday + 2}));
    EXPECT_FALSE(p->CanInspectDay(1));
    EXPECT_FALSE(p->CanInspectDay(7));
    EXPECT_TRUE(p->CanInspectDay(2));
    // The same date again is the same inspection; a taken day moves on to the next free one.
    EXPECT_EQ(p->SetInspection(saturday + 2), p->GetInspectionList()->GetItems(0));
    EXPECT_EQ(p->GetInspectionList()->GetCount(), 1);
    // The same request again finds Monday taken, so a second inspection goes to Tuesday 6 January.
    scheme->SetDateTime(p, 0, 0, saturday);
    EXPECT_EQ(dates(p), (std::vector<TDateTime>{saturday + 2, saturday + 3}));
}

// Forty days and four inspections make parts of ten days. Inspection k has to fall in its own
// part: for k = 2 that is from start + 20 up to but not including start + 30. Only these bounds
// are checked, so the test does not depend on which day is drawn within a part.
TEST_F(SamplingSchemes, SpreadSchedulesKeepEachInspectionInItsPart)
{
    const TDateTime start = EncodeDate(2026, 2, 1);
    period(start, 40, 4, 3);
    ASSERT_TRUE(scheme->CreateSpreadByPlan());
    TSamplingPlanList *plans = scheme->GetSamplingPlanList();
    for (int i = 0; i < plans->GetCount(); ++i) {
        const std::vector<TDateTime> d = dates(plans->GetSamplingPlan(i));
        // Has to stop the test on a mismatch, because the loop below reads d[0] to d[3].
        ASSERT_EQ(d.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_GE(d[k], start + 10 * k) << i << " " << k;
            EXPECT_LT(d[k], start + 10 * (k + 1)) << i << " " << k;
        }
    }
}

TEST_F(SamplingSchemes, SchedulesOverAllPlansGiveThemTheSameDays)
{
    period(EncodeDate(2026, 2, 1), 60, 5, 2);
    ASSERT_TRUE(scheme->CreateSpreadAllPlans());
    TSamplingPlanList *plans = scheme->GetSamplingPlanList();
    // Without this check two empty schedules would also count as equal.
    EXPECT_EQ(dates(plans->GetSamplingPlan(0)).size(), 5u);
    EXPECT_EQ(dates(plans->GetSamplingPlan(0)), dates(plans->GetSamplingPlan(1)));

    // A plan added later takes the other plans' days.
    TSamplingPlan *late = plan(QStringLiteral("P9"));
    // Takes over the dates of the plans already scheduled and draws none, so the late plan ends
    // with the same five days in the same order.
    EXPECT_TRUE(late->CreateInspections(TSampleCalcType{F::scSameDates}));
    EXPECT_EQ(dates(late), dates(plans->GetSamplingPlan(0)));
}

// 0xFE is 254, the bits of all seven weekdays, so the first row leaves no day to inspect on. The
// other rows ask for zero and for a negative number of inspections.
TEST_F(SamplingSchemes, SchedulesThatCannotPlaceADateFailAndPlaceNothing)
{
    const struct {
        int Days, Count;
    } cases[] = {{0xFE, 2}, {0, 0}, {0, -1}};
    for (const auto &c : cases) {
        // The plans of earlier rows stay in the scheme, so the calls over all plans also meet
        // those.
        TSamplingPlan *p = plan(QStringLiteral("X%1").arg(&c - cases));
        scheme->SetInspectStart(EncodeDate(2026, 2, 1));
        scheme->SetInspectStop(EncodeDate(2026, 3, 1));
        scheme->SetInspectDays(c.Days);
        scheme->SetInspectCount(c.Count);
        EXPECT_FALSE(scheme->CreateSpreadByPlan());
        EXPECT_FALSE(scheme->CreateRandomAllPlans());
        EXPECT_FALSE(p->CreateInspections(TSampleCalcType{F::scRandom}));
        // After three failed attempts the plan must be empty: a failure may not leave some of its
        // dates behind.
        EXPECT_EQ(p->GetInspectionList()->GetCount(), 0) << &c - cases;
    }
}

// The fraction of a date is the time of day: 0.25 is six in the morning and 0.75 six in the
// evening, and both count as the same day. The same day and month in another year does not match.
TEST_F(SamplingSchemes, DateExistsComparesCalendarDays)
{
    TSamplingPlan *p = plan();
    p->SetInspection(EncodeDate(2025, 6, 1) + 0.25);
    EXPECT_TRUE(scheme->DateExists(p, EncodeDate(2025, 6, 1) + 0.75));
    EXPECT_FALSE(scheme->DateExists(p, EncodeDate(2026, 6, 1)));
    EXPECT_FALSE(scheme->DateExists(p, EncodeDate(2025, 6, 2)));
}

TEST_F(SamplingSchemes, WeekDayBitsConvertBothWays)
{
    // Indexed by day. Sunday, day 1, has the highest bit, and the others follow as 1 << (day - 1),
    // from 2 for Monday to 64 for Saturday. The zeros at both ends stand for the days 0 and 8,
    // which do not exist.
    const std::uint8_t bits[] = {0, 128, 2, 4, 8, 16, 32, 64, 0};
    for (int day = 0; day <= 8; ++day) {
        EXPECT_EQ(WeekDayBit(day), bits[day]) << day;
        // A zero has no way back to a day, so it is left out of the return trip.
        if (bits[day])
            EXPECT_EQ(WeekDayOfBit(bits[day]), day);
    }
    // Bit 1 belongs to no day, and 192 holds two days at once. Both give 0, since only a single
    // day's bit can be turned back.
    EXPECT_EQ(WeekDayOfBit(1), 0);
    EXPECT_EQ(WeekDayOfBit(192), 0);
}

} // namespace
} // namespace kv::test
