/*
 * Checks the cleaning-day record of a plan: the days generated from programme codes, date tests
 * across cycles, shifts, week-plan codes, copying and loading. The fixture builds a customer, a
 * week profile and a plan, and the tests change the plan's programme or the record's sets before
 * reading the result back. A programme code selects a key, the key gives positions, and the
 * profile turns positions into cycle days. Where the current date matters, a test sets the clock
 * before it generates days. Proxy call counts show how often a record is written.
 */
#include "domain/timestandards/tests/PlanningFixture.h"

#include <array>
#include <vector>

namespace kv::test {
namespace {

using D = TDay;
using P = TPeriodType;

// Builds a day set from a list; the order of the arguments does not matter, and a day named twice
// is held once.
TDays days(std::initializer_list<TDay> Days)
{
    TDays d;
    for (TDay day : Days)
        d.Include(day);
    return d;
}

class CleaningDaysTest : public PlanningTest {
protected:
    CleaningDaysTest()
    {
        makeCustomer();
        profile = weekProfile();
        plan = makePlan();
        // The record is reached through the plan, so the plan has to exist first.
        record = plan->GetCleaningDays();
    }
    TPeriodProfile *profile = nullptr;
    TRelation *plan = nullptr;
    TCleaningDays *record = nullptr;
};

TEST_F(CleaningDaysTest, GeneratedFromTheProgrammeAndTheKeys)
{
    // The half day checks that the time is dropped: the week start comes out as Monday the 8th at
    // midnight.
    SetCleaningDaysClock([] { return EncodeDate(2024, 1, 10) + 0.5; }); // a Wednesday, noon
    plan->GetProgramInfo()->SetValues(P::ptPeriod1, 3, 1, 1);
    record->SetAsPgmKey(plan, P::ptPeriod1);
    // Three cleanings over five working days use the pattern 10101, that is Monday, Wednesday and
    // Friday. The codes of 1 for the thorough sets then pick the first of these days.
    EXPECT_EQ(record->GetP1Days(), days({D::d01, D::d03, D::d05}));
    EXPECT_EQ(record->GetP1ThoFlo(), days({D::d01}));
    EXPECT_EQ(record->GetP1ThoInv(), days({D::d01}));
    EXPECT_EQ(record->GetP1WeekStartDate(), EncodeDate(2024, 1, 8));
    EXPECT_TRUE(record->DaysInPeriodType(P::ptPeriod1, record->GetP1Days()));

    // The weekend: positions 0 and 1 of P2 are Saturday and Sunday.
    plan->GetProgramInfo()->SetValues(P::ptPeriod2, 1, -1, -1);
    record->SetAsPgmKey(plan, P::ptPeriod2);
    // One cleaning on two weekend days uses pattern 10, so only position 0 is set, which is day 6.
    // The code -1 leaves the thorough set empty.
    EXPECT_EQ(record->GetP2Days(), days({D::d06}));
    EXPECT_TRUE(record->GetP2ThoFlo().Empty());
}

TEST_F(CleaningDaysTest, OnlyPeriodsThatDoNotMatchTheProgrammeAreRegenerated)
{
    SetCleaningDaysClock([] { return EncodeDate(2024, 1, 10); });
    TProgramInfo *program = plan->GetProgramInfo();
    program->SetValues(P::ptPeriod1, 2, -1, -1);
    program->SetValues(P::ptPeriod2, 1, -1, -1);
    // Two days agree with the code 2 in number, which is enough to keep them. The second period
    // has no days against a code of 1, so it is the one to be filled.
    record->SetP1Days(days({D::d01, D::d02}));
    record->SetWeekStartDate(P::ptPeriod1, EncodeDate(2024, 1, 1));
    record->CheckOrSetAsPgmKey(plan);
    EXPECT_EQ(record->GetP1Days(), days({D::d01, D::d02})); // matches its code: kept
    EXPECT_EQ(record->GetP2Days(), days({D::d06}));         // key (2, 1): 10
    // With the code raised to 3, the two stored days no longer match and are replaced.
    program->SetValues(P::ptPeriod1, 3, -1, -1);
    record->CheckOrSetAsPgmKey(plan);
    EXPECT_EQ(record->GetP1Days(), days({D::d01, D::d03, D::d05})); // key (5, 3): 10101

    // A frequency code has no cycle length: no days, and no key is added for it.
    auto *keys = dynamic_cast<TProgramKeyList *>(TPDList::GetInstance()->GetProgramKeyList());
    program->SetValues(P::ptPeriod1, -7, 1, 1);
    record->SetAsPgmKey(plan, P::ptPeriod1);
    EXPECT_TRUE(record->GetP1Days().Empty());
    EXPECT_TRUE(record->GetP1ThoFlo().Empty());
    EXPECT_EQ(keys->GetCount(), 406);
}

// A key written with the profile and programme the caller found is the key the record finds for
// itself: the same days, week start and writes, on a record of the plan's own and on the shared
// empty one, which goes back as it was.
TEST_F(CleaningDaysTest, AKeyWithTheProfileAndProgrammeFoundIsTheKeyTheRecordFinds)
{
    SetCleaningDaysClock([] { return EncodeDate(2024, 1, 11); });
    // The second plan gets a programme and a record of its own, so the two ways of writing a key
    // never touch the same objects.
    auto *other = static_cast<TRelation *>(TBaseObject::CreateInstance(TRelation::StaticClassInfo(), level, 0));
    other->SetOIDEx(800001);
    other->SetProgramInfo(static_cast<TProgramInfo *>(TBaseObject::CreateInstance(TProgramInfo::StaticClassInfo(), other, 0)));
    other->SetCleaningDays(static_cast<TCleaningDays *>(TBaseObject::CreateInstance(TCleaningDays::StaticClassInfo(), other, 0)));
    flush();
    // Besides ordinary codes, the list has counts larger than the five working days, zeros, a
    // negative frequency code and -1 for no thorough cleaning.
    const struct {
        std::int8_t c, f, i;
    } codes[] = {{3, 1, 1}, {5, 2, -1}, {0, 0, 0}, {7, 9, 3}, {-2, 1, 1}, {1, -1, -1}};
    const TMemoryProxy &records = proxy(TCleaningDays::StaticClassInfo());
    // Counts the updates sent for one record. The totals keep growing through the test, so callers
    // compare differences, not absolute numbers.
    const auto writes = [&](TCleaningDays *Record) { return records.CallCount(QStringLiteral("Update"), Record); };
    for (const auto &k : codes) {
        SCOPED_TRACE(testing::Message() << int(k.c) << "." << int(k.f) << "." << int(k.i));
        for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3}) {
            plan->GetProgramInfo()->SetValues(t, k.c, k.f, k.i);
            other->GetProgramInfo()->SetValues(t, k.c, k.f, k.i);
            TCleaningDays *found = plan->GetCleaningDays();
            TCleaningDays *given = other->GetCleaningDays();
            const int foundBefore = writes(found), givenBefore = writes(given);
            // This form looks up the profile and programme itself, while the next call receives
            // them. Both programmes were just given the same codes, so any difference comes from
            // the lookup.
            found->SetAsPgmKey(plan, t);
            given->SetAsPgmKey(other, t, *profile, other->GetProgramInfo());
            EXPECT_EQ(given->GetDays(t), found->GetDays(t)) << int(t);
            EXPECT_EQ(given->GetThoFlo(t), found->GetThoFlo(t)) << int(t);
            EXPECT_EQ(given->GetThoInv(t), found->GetThoInv(t)) << int(t);
            EXPECT_EQ(given->GetWeekStartDate(t), found->GetWeekStartDate(t)) << int(t);
            EXPECT_EQ(writes(given) - givenBefore, writes(found) - foundBefore) << int(t);
        }
    }

    // Two plans on the shared empty record: each takes a record of its own with the same key (the
    // record is asked for through the plan right before, which makes the plan the one it tells).
    const auto unsaved = [&](std::int32_t OID) {
        // A plan made this way has no cleaning-day record assigned, so asking for one yields the
        // shared empty instance.
        auto *r = static_cast<TRelation *>(TBaseObject::CreateInstance(TRelation::StaticClassInfo(), level, 0));
        r->SetOIDEx(OID);
        flush();
        r->GetProgramInfo()->SetValues(P::ptPeriod1, 2, 1, -1);
        return r;
    };
    TRelation *first = unsaved(800002), *second = unsaved(800003);
    TCleaningDays *shared = first->GetCleaningDays();
    // Without this precondition the part below would only repeat the loop above.
    ASSERT_TRUE(shared->GetEmptyInstance());
    ASSERT_EQ(second->GetCleaningDays(), shared);
    first->GetCleaningDays()->SetAsPgmKey(first, P::ptPeriod1);
    second->GetCleaningDays()->SetAsPgmKey(second, P::ptPeriod1, *profile, second->GetProgramInfo());
    TCleaningDays *found = first->GetCleaningDays(), *given = second->GetCleaningDays();
    // Writing the key must have replaced the shared instance by a new record in each plan, and the
    // shared one must not have been handed out as the result.
    ASSERT_NE(found, shared);
    ASSERT_NE(given, shared);
    EXPECT_EQ(given->GetOwner(), second);
    EXPECT_EQ(given->GetP1Days(), found->GetP1Days());
    EXPECT_EQ(given->GetP1Days().Count(), 2);
    EXPECT_EQ(given->GetP1ThoFlo(), found->GetP1ThoFlo());
    EXPECT_EQ(given->GetP1WeekStartDate(), EncodeDate(2024, 1, 8));
    EXPECT_EQ(found->GetP1WeekStartDate(), EncodeDate(2024, 1, 8));
    EXPECT_EQ(writes(given), writes(found));
    // A leftover value here would show up in every plan that still uses the shared record.
    EXPECT_TRUE(shared->GetP1Days().Empty());
    EXPECT_EQ(shared->GetP1WeekStartDate(), 0);
}

// The day sets of a key, from the plain rule member by member, against the record's placing: the
// cases with nothing to place (no positions, no count) included.
TEST_F(CleaningDaysTest, KeyPositionsArePlacedAsTheMemberByMemberRulePlacesThem)
{
    constexpr int n = EnumCount<TDay>;
    // Takes the first Count members of Days in ascending order and keeps those whose index in that
    // list is a position. Days 1, 3, 5 with positions 1 and 3 and Count 3 give days 1 and 5; with
    // Count 2 only day 1 remains.
    const auto plainPgmDays = [](TDays Days, TDays Positions, int Count) {
        std::vector<int> members;
        // The size is cast to int because Count may be -1: compared as unsigned, it would admit
        // all members instead of none.
        for (int d = 0; d < n; ++d)
            if (Days.Contains(EnumValue<TDay>(d)) && int(members.size()) < Count)
                members.push_back(d);
        TDays result;
        for (int k = 0; k < int(members.size()); ++k)
            if (Positions.Contains(EnumValue<TDay>(k)))
                result.Include(EnumValue<TDay>(members[std::size_t(k)]));
        return result;
    };
    // Sends each position through the profile one at a time, the slow equivalent of the record's
    // set operation.
    const auto plainPeriodDays = [this](TPeriodType T, TDays Positions) {
        TDays result;
        for (int d = 0; d < n; ++d)
            if (Positions.Contains(EnumValue<TDay>(d)))
                result.Include(profile->GetActiveDayNo(EnumValue<TDay>(d), T));
        return result;
    };
    // A mask with one bit per day. The 1 is widened to 64 bits before the shift, and n has to stay
    // below 64 for the shift to be defined.
    const std::uint64_t all = (std::uint64_t(1) << n) - 1;
    std::vector<TDays> sets = {TDays(), TDays::FromBits(all), days({D::d01}), days({D::d31}),
                               days({D::d01, D::d03, D::d05}), days({D::d02, D::d06, D::d07, D::d28})};
    // A fixed seed makes the 24 generated sets the same on each run, so a failure can be repeated.
    // The unsigned multiplication is meant to wrap.
    std::uint64_t seed = 0x9E3779B97F4A7C15u;
    for (int k = 0; k < 24; ++k) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        // The low bits of such a generator repeat after short cycles, so the set is taken from bit
        // 17 upwards and cut to valid days.
        sets.push_back(TDays::FromBits((seed >> 17) & all));
    }
    for (TDays members : sets)
        for (TDays positions : sets) {
            // With 30 sets on either side and 10 counts this makes 9000 comparisons. The bits in
            // the message identify the failing pair.
            for (int count : {-1, 0, 1, 2, 3, 5, 7, 14, 31, 40})
                EXPECT_EQ(TCleaningDays::MoveDaysToPgmDays(members, positions, count),
                          plainPgmDays(members, positions, count))
                    << members.Bits() << " " << positions.Bits() << " " << count;
        }
    for (TDays positions : sets)
        for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3})
            EXPECT_EQ(record->MoveDaysToPeriodType(t, positions), plainPeriodDays(t, positions)) << positions.Bits();
}

TEST_F(CleaningDaysTest, DateTestsStepWholeCyclesBothWays)
{
    record->SetP1Days(days({D::d01, D::d03}));
    record->SetWeekStartDate(P::ptPeriod1, EncodeDate(2024, 1, 1));
    // January 10 is 9 days after the start; less one week that is offset 2, or day 3, which is
    // set. January 9 gives day 2, which is not.
    EXPECT_TRUE(record->CleaningDate(P::ptPeriod1, EncodeDate(2024, 1, 10)));
    EXPECT_FALSE(record->CleaningDate(P::ptPeriod1, EncodeDate(2024, 1, 9)));
    // Before the start the offset is raised by whole weeks: December 27 is -5 + 7 = 2, again day
    // 3, and December 26 falls on day 2. A plain remainder would stay negative here.
    EXPECT_TRUE(record->CleaningDate(P::ptPeriod1, EncodeDate(2023, 12, 27)));
    EXPECT_FALSE(record->CleaningDate(P::ptPeriod1, EncodeDate(2023, 12, 26)));
    // March 4 is 63 days, exactly nine weeks, after the start, so the set comes back unshifted.
    EXPECT_EQ(record->CleaningDaysFromStartWeekDate(P::ptPeriod1, EncodeDate(2024, 3, 4)), days({D::d01, D::d03}));
    // Five working days over two cleaning days give 2.5. The third period has no cleaning days,
    // and its factor is 0.
    EXPECT_DOUBLE_EQ(record->GetCleaningFactor(P::ptPeriod1), 2.5);
    EXPECT_DOUBLE_EQ(record->GetCleaningFactor(P::ptPeriod3), 0);
}

TEST_F(CleaningDaysTest, AMonthlyCycleStepsByCalendarMonths)
{
    profile->SetPeriodDef(TPeriodDef::pdMonth);
    record->SetP1Days(days({D::d01, D::d06}));
    record->SetWeekStartDate(P::ptPeriod1, EncodeDate(2024, 1, 31));
    // February has no day 31, so the cycle starts on its last day, the 29th in 2024.
    EXPECT_EQ(record->GetRelavantStartDate(P::ptPeriod1, EncodeDate(2024, 3, 5)), EncodeDate(2024, 2, 29));
    // Months are counted from the original start, not from the shortened February date, so March
    // returns to the 31st.
    EXPECT_EQ(record->GetRelavantStartDate(P::ptPeriod1, EncodeDate(2024, 3, 31)), EncodeDate(2024, 3, 31));
    EXPECT_EQ(record->GetRelavantStartDate(P::ptPeriod1, EncodeDate(2023, 12, 1)), EncodeDate(2023, 11, 30));
    // March 5 is 5 days after February 29 and so cycle day 6, which is set; March 4 is day 5,
    // which is not.
    EXPECT_TRUE(record->CleaningDate(P::ptPeriod1, EncodeDate(2024, 3, 5)));
    EXPECT_FALSE(record->CleaningDate(P::ptPeriod1, EncodeDate(2024, 3, 4)));
    // No cycle day belongs to a period of a month: shifts have no target and end.
    record->ShiftRightCleanDays(P::ptPeriod1, 3);
    EXPECT_EQ(record->GetP1Days(), days({D::d01, D::d06}));
}

TEST_F(CleaningDaysTest, ShiftsLandOnPeriodDaysOrStay)
{
    record->SetP1Days(days({D::d05}));
    // One step right from Friday skips the weekend, which is not in this period, and wraps to
    // Monday. Two steps left from there pass Friday and land on Thursday.
    record->ShiftRightCleanDays(P::ptPeriod1, 1);
    EXPECT_EQ(record->GetP1Days(), days({D::d01}));
    record->ShiftLeftCleanDays(P::ptPeriod1, 2);
    EXPECT_EQ(record->GetP1Days(), days({D::d04}));

    // Thorough days follow the cleaning days.
    record->SetP1Days(days({D::d01, D::d03}));
    record->SetP1ThoFlo(days({D::d01}));
    // The step goes from day 1 to day 3, the next cleaning day, and not to day 2, the next day of
    // the period.
    record->ShiftRightThoFlo(P::ptPeriod1, 1);
    EXPECT_EQ(record->GetP1ThoFlo(), days({D::d03}));

    // A period without days: nothing to land on, the set stays.
    record->SetP3Days(days({D::d02}));
    record->ShiftLeftCleanDays(P::ptPeriod3, 1);
    EXPECT_EQ(record->GetP3Days(), days({D::d02}));
    record->SetP3ThoInv(days({D::d02}));
    // Emptying the cleaning days leaves the thorough set alone, and the shift then has no day to
    // move it to.
    record->SetP3Days({});
    record->ShiftRightThoInv(P::ptPeriod3, 1);
    EXPECT_EQ(record->GetP3ThoInv(), days({D::d02}));
}

TEST_F(CleaningDaysTest, PeriodSelectionAndCodes)
{
    record->SetP2ThoFlo(days({D::d06}));
    // The trimmed variant of the second period reads the same stored sets as the second period
    // itself.
    EXPECT_EQ(record->GetThoFlo(P::ptPeriod2Trim5), days({D::d06}));
    EXPECT_TRUE(record->GetThoInv(P::ptPeriod2Trim5).Empty());
    EXPECT_TRUE(record->GetDays(P::ptPeriod2Trim5).Empty());

    // Each period's week-plan code follows its own thorough sets (P1 has none).
    record->SetP1Days(days({D::d01}));
    record->SetP2Days(days({D::d06, D::d07}));
    // Light floor work is reported only where the period has thorough floor days at all. Saturday
    // is one of them, Sunday is cleaned but is not, and the first period has none, so Monday
    // reports no floor work.
    EXPECT_EQ(record->GetWeekPlanCode(1, TDayInWeek::dwMonday, P::ptPeriod1), TWeekPlanWorkType::wpNoInvNoFlo);
    EXPECT_EQ(record->GetWeekPlanCode(1, TDayInWeek::dwSaturday, P::ptPeriod2), TWeekPlanWorkType::wpNoInvThFlo);
    EXPECT_EQ(record->GetWeekPlanCode(1, TDayInWeek::dwSunday, P::ptPeriod2), TWeekPlanWorkType::wpNoInvLtFlo);
    EXPECT_EQ(record->GetWeekPlanCode(1, TDayInWeek::dwTuesday, P::ptPeriod1), TWeekPlanWorkType::wpNoWorkDay);
    // The property read by name has to agree with the direct call for Saturday above.
    EXPECT_EQ(GetPropValue(*record, QStringLiteral("WeekPlanCodeSaturdayWeek1")).toInt(),
              int(TWeekPlanWorkType::wpNoInvThFlo));

    // A Tuesday cleaned in P2 in week 1 and in P1 in week 2.
    record->SetP1Days(days({D::d09}));
    // Day 2 is the Tuesday of week 1, and day 9 = 7 + 2 that of week 2. Friday would be day 5 or
    // 12, which neither set holds, hence 0.
    record->SetP2Days(days({D::d02}));
    EXPECT_EQ(record->GetCleanDayPeriodIDAndWeek(TDayInWeek::dwTuesday), 2);
    EXPECT_EQ(record->GetCleanDayPeriodIDAndWeek(TDayInWeek::dwFriday), 0);
}

// Copying a record as AssignPart copies each period: every value that differs is set through its
// setter, so that a copy outside an update bracket writes once per changed value, and one inside
// Assign writes once. Two records alike take the copy by each way.
TEST_F(CleaningDaysTest, ACopyTakesEveryPeriodAsThePartCopyTakesIt)
{
    // The values of one record by period; indexes 0, 1 and 2 stand for the first, second and third
    // period.
    struct TState {
        std::array<TDays, 3> days, thoFlo, thoInv;
        std::array<TDateTime, 3> weekStart;
    };
    const TDateTime monday = EncodeDate(2024, 1, 8);
    const TDays weekdays = days({D::d01, D::d02, D::d03, D::d04, D::d05});
    const TState empty{};
    const TState full{{weekdays, days({D::d06}), days({D::d13, D::d14})},
                      {days({D::d01}), days({D::d06}), {}},
                      {days({D::d05}), {}, days({D::d14})},
                      {monday, monday + 7, monday - 7}};
    TState onlyWeekStart{};
    onlyWeekStart.weekStart[1] = monday;
    TState mixed = full;
    mixed.days[2] = days({D::d20});
    mixed.thoInv[0] = {};
    mixed.weekStart[0] = 0;
    // The cases hold references, so the states have to be declared before them and outlive the
    // loop.
    const struct {
        const char *name;
        const TState &source, &target;
    } cases[] = {{"into an empty record", full, empty}, {"back to the defaults", empty, full},
                 {"one week start", onlyWeekStart, empty}, {"some values differ", mixed, full},
                 {"all values equal", full, full}};
    const auto fill = [](TCleaningDays *Record, const TState &State) {
        for (int p = 0; p < 3; ++p) {
            // Relies on the three periods lying two ordinals apart in the enumeration; p = 0, 1, 2
            // then gives ptPeriod1, ptPeriod2 and ptPeriod3.
            const TPeriodType t = EnumValue<P>(Ord(P::ptPeriod1) + 2 * p);
            Record->SetDays(t, State.days[std::size_t(p)]);
            Record->SetThoFlo(t, State.thoFlo[std::size_t(p)]);
            Record->SetThoInv(t, State.thoInv[std::size_t(p)]);
            Record->SetWeekStartDate(t, State.weekStart[std::size_t(p)]);
        }
    };
    const auto made = [&](const TState &State) {
        auto *r = static_cast<TCleaningDays *>(TBaseObject::CreateInstance(TCleaningDays::StaticClassInfo(), plan, 0));
        fill(r, State);
        return r;
    };
    const TMemoryProxy &records = proxy(TCleaningDays::StaticClassInfo());
    const auto writes = [&](TCleaningDays *Record) { return records.CallCount(QStringLiteral("Update"), Record); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TCleaningDays *source = made(c.source);
        TCleaningDays *copied = made(c.target);
        TCleaningDays *parted = made(c.target);
        TCleaningDays *assigned = made(c.target);
        // Filling the records went through the setters as well, so the counts are taken only now
        // and subtracted below.
        const int copiedBefore = writes(copied), partedBefore = writes(parted), assignedBefore = writes(assigned);
        copied->AssignTo(source);
        for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3})
            parted->AssignPart(*source, t);
        assigned->Assign(source);
        for (TPeriodType t : {P::ptPeriod1, P::ptPeriod2, P::ptPeriod3}) {
            for (TCleaningDays *r : {copied, parted, assigned}) {
                EXPECT_EQ(r->GetDays(t), source->GetDays(t)) << int(t);
                EXPECT_EQ(r->GetThoFlo(t), source->GetThoFlo(t)) << int(t);
                EXPECT_EQ(r->GetThoInv(t), source->GetThoInv(t)) << int(t);
                EXPECT_EQ(r->GetWeekStartDate(t), source->GetWeekStartDate(t)) << int(t);
            }
        }
        EXPECT_EQ(writes(copied) - copiedBefore, writes(parted) - partedBefore);
        // Holds for equal records too: Assign writes once even when no value changed, unlike the
        // other two ways, whose writes follow the changes.
        EXPECT_EQ(writes(assigned) - assignedBefore, 1);
    }
}

TEST_F(CleaningDaysTest, LoadingFromARowTakesTheMappersInstance)
{
    TDataBaseTable table = MakeTable({"IDX", "P1Days", "P1ThoFlo", "P1WeekStartDate"},
                                     {{42, DaysToInt(days({D::d01, D::d03})), DaysToInt(days({D::d03})), EncodeDate(2024, 1, 1)}});
    // Neither index 0 nor an index absent from the table produces a record.
    EXPECT_EQ(TCleaningDays::AddCleaningDaysFromDBTable(table, 0, plan), nullptr);
    EXPECT_EQ(TCleaningDays::AddCleaningDaysFromDBTable(table, 7, plan), nullptr);
    TCleaningDays *loaded = TCleaningDays::AddCleaningDaysFromDBTable(table, 42, plan);
    ASSERT_NE(loaded, nullptr);
    // The loaded object must be the one the mapper knows under 42; a second instance would let the
    // two drift apart.
    EXPECT_EQ(proxy(TCleaningDays::StaticClassInfo()).FindSubject(42), loaded);
    EXPECT_EQ(loaded->GetP1Days(), days({D::d01, D::d03}));
    EXPECT_EQ(loaded->GetP1ThoFlo(), days({D::d03}));
    EXPECT_EQ(loaded->GetP1WeekStartDate(), EncodeDate(2024, 1, 1));
    EXPECT_TRUE(loaded->AnyData());
}

} // namespace
} // namespace kv::test
