// The week plan of a plan as codes and bit masks for the week-planning editor and as texts of day
// names and planning symbols.

#include "domain/levels/tests/LevelViewsFixture.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using P = TPeriodType;
using K = TWeekPlanningThoroughTxt;
using WP = TWeekPlanWorkType;

// Monday to Friday period 1, the weekend in period 2; cleaning Monday, Wednesday and Friday,
// the floor thoroughly on Wednesday.
class WeekPlanTextsTest : public LevelViewsTest {
protected:
    // In the arrays, codes and names of these tests index 0 is Monday, which is day d01 here, so
    // the cleaning days d01, d03 and d05 appear at the indexes 0, 2 and 4.
    WeekPlanTextsTest()
    {
        customer = storedCustomer();
        profile = make<TPeriodProfile>();
        profile->SetStandardData();
        customer->SetPeriodProfile(profile);
        plan = stored(customer, TLevelType::ltRoom)->GetActivePlan();
        plan->GetCleaningDays()->SetDays(P::ptPeriod1, TDays{TDay::d01, TDay::d03, TDay::d05});
        plan->GetCleaningDays()->SetThoFlo(P::ptPeriod1, TDays{TDay::d03});
        // The code is fetched again before each setter, so no pointer is carried across a change
        // of the program info.
        TPgmCode *code = plan->GetProgramInfo()->GetP1();
        code->SetDays(3);
        code = plan->GetProgramInfo()->GetP1();
        code->SetThoFlo(1);
        code = plan->GetProgramInfo()->GetP1();
        // The program counts one thorough inventory, but the cleaning days name no day for it; the
        // arrays expected below therefore hold no thorough inventory.
        code->SetThoInv(1);
    }
    // Returns the week of period 1 by value, so each call reflects the cleaning days as they stand
    // at that moment; a test that changes them must call it again.
    TWeekPlanWorkArray work(bool PeriodDaysOnly)
    {
        TWeekPlanWorkArray w;
        plan->GetWeekPlanWorkArray(P::ptPeriod1, PeriodDaysOnly, w);
        return w;
    }
    static QString day(int Index) { return WeekDaysShortToStr(Index); }

    TCustomer *customer = nullptr;
    // Kept as a member because a test changes the period definition after the customer has been
    // given the profile.
    TPeriodProfile *profile = nullptr;
    TPlan *plan = nullptr;
};

TEST_F(WeekPlanTextsTest, CodesAndMasksOfAWeek)
{
    // Tuesday and Thursday belong to period 1 but have no cleaning, which differs from the
    // weekend, where period 1 has no work day at all. With period days only, the two weekend
    // entries drop out and five remain.
    EXPECT_EQ(work(false), (TWeekPlanWorkArray{WP::wpLtInvLtFlo, WP::wpNoInvNoFlo, WP::wpLtInvThFlo, WP::wpNoInvNoFlo,
                                               WP::wpLtInvLtFlo, WP::wpNoWorkDay, WP::wpNoWorkDay}));
    EXPECT_EQ(work(true), (TWeekPlanWorkArray{WP::wpLtInvLtFlo, WP::wpNoInvNoFlo, WP::wpLtInvThFlo, WP::wpNoInvNoFlo,
                                              WP::wpLtInvLtFlo}));
    // A day sets the bit of its index plus one: Wednesday, index 2, gives 1 << 3 = 8, and the
    // three cleaning days give 2 + 8 + 32 = 42. The symbol kind writes one digit per day, for
    // example 5 for light inventory with light floor and 0 for no work day, then an eighth
    // character; its mask also carries bit 30. The bare kind 7 yields an empty code and mask 0.
    const struct { K Kind; const char *Code; std::int32_t Mask; } cases[] = {
        {K::wptFloor, "1121111", 8},
        {K::wptInventory, "1111111", 0},
        {K::wptFloorOrInventoryDivided, "--G----", 8},
        {K::wptFloorOrInventoryDividedSymbols, "5161500P", 8 + (1 << 30)},
        {K::wptCleaningDays, "2121211", 2 + 8 + 32},
        {static_cast<K>(7), "", 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(plan->GetWeekPlanWorkCode(P::ptPeriod1, c.Kind), QLatin1String(c.Code)) << Ord(c.Kind);
        EXPECT_EQ(plan->GetWeekPlanWorkCodeSubtype(P::ptPeriod1, c.Kind), c.Mask) << Ord(c.Kind);
    }
    // Wednesday's inventory instead of its floor thoroughly: the mark is negated.
    plan->GetCleaningDays()->SetThoFlo(P::ptPeriod1, TDays{});
    plan->GetCleaningDays()->SetThoInv(P::ptPeriod1, TDays{TDay::d03});
    // The whole sum changes its sign, not just bit 30, so a reader of the mask has to take the
    // absolute value before testing day bits.
    EXPECT_EQ(plan->GetWeekPlanWorkCodeSubtype(P::ptPeriod1, K::wptFloorOrInventoryDividedSymbols), -(8 + (1 << 30)));
}

TEST_F(WeekPlanTextsTest, AMonthlyListingMarksOnlyTheFirst28Days)
{
    profile->SetPeriodDef(TPeriodDef::pdMonth);
    // The lowest 31 bits are set, which leaves the sign bit of a 32-bit value clear.
    plan->GetCleaningDays()->SetDays(P::ptPeriod1, TDays::FromBits(0x7FFFFFFF));
    plan->GetCleaningDays()->SetThoFlo(P::ptPeriod1, TDays::FromBits(0x7FFFFFFF));
    // The code has a character for each of the 31 days, although the mask below stops after 28.
    ASSERT_EQ(plan->GetWeekPlanWorkCode(P::ptPeriod1, K::wptFloor).size(), 31);
    std::int32_t weekdays = 0; // every Monday to Friday of days 0 … 27
    // Index 0 counts as a Monday, so the remainders 5 and 6 are weekend days outside period 1.
    // Stopping at 28 keeps the day bits apart from the mark: index 29 would fall on bit 30.
    for (int i = 0; i < 28; ++i)
        if (i % 7 < 5)
            weekdays |= 1 << (i + 1);
    EXPECT_EQ(plan->GetWeekPlanWorkCodeSubtype(P::ptPeriod1, K::wptFloor), weekdays);
    EXPECT_EQ(plan->GetWeekPlanWorkCodeSubtype(P::ptPeriod1, K::wptFloorOrInventoryDividedSymbols),
              weekdays + (1 << 30)); // Monday, light inventory and thorough floor, sets the mark
}

TEST_F(WeekPlanTextsTest, DayNamesWithWeekMarksAndEveryDay)
{
    // The short form joins the names with a comma and a space, the long form below with a comma
    // alone.
    EXPECT_EQ(TPlan::WeekPlanningAsTextShort(P::ptPeriod1, work(false), K::wptCleaningDays, true),
              day(0) + ", " + day(2) + ", " + day(4));
    EXPECT_EQ(TPlan::WeekPlanningAsTextLong(P::ptPeriod1, work(false), K::wptCleaningDays, false),
              WeekDaysLongToStr(0) + "," + WeekDaysLongToStr(2) + "," + WeekDaysLongToStr(4));
    // For the floor kind a day is named when its floor is done thoroughly, so Monday and Friday
    // with their light floor are left out.
    EXPECT_EQ(plan->WeekPlanningAsText(P::ptPeriod1, TDisplayModes::dmTextShort, K::wptFloor, true, false, {}), day(2));
    // Two weeks: every name carries its week's mark.
    TWeekPlanWorkArray twoWeeks(14, WP::wpNoWorkDay);
    // Indexes 1 and 8 are the Tuesdays of the first and second week, since 8 = 7 + 1.
    twoWeeks[1] = twoWeeks[8] = WP::wpNoInvThFlo;
    twoWeeks[2] = WP::wpNoInvLtFlo; // not every day is thorough
    EXPECT_EQ(TPlan::WeekPlanningAsTextShort(P::ptPeriod1, twoWeeks, K::wptFloor, true),
              day(1) + QStringLiteral("\u00B9, ") + day(1) + QStringLiteral("\u00B2"));
    // The day index is zero-based: 22 = 3 * 7 + 1 is the Tuesday of week 4, and 29 = 4 * 7 + 1 is
    // the Tuesday of week 5, which gets no mark.
    EXPECT_EQ(TPlan::GetPlanText(22, P::ptNone, TDisplayModes::dmTextLong, true), WeekDaysLongToStr(1) + "^4");
    EXPECT_EQ(TPlan::GetPlanText(29, P::ptNone, TDisplayModes::dmTextLong, true), WeekDaysLongToStr(1));
    EXPECT_EQ(TPlan::GetPlanText(3, P::ptNone, TDisplayModes::dmSymbols, true), QString());

    const TWeekPlanWorkArray weekdays{WP::wpNoInvLtFlo, WP::wpNoInvLtFlo, WP::wpNoInvLtFlo, WP::wpNoInvLtFlo,
                                      WP::wpNoInvLtFlo, WP::wpNoWorkDay, WP::wpNoWorkDay};
    // Days without work do not count against "every day", so the free weekend does no harm.
    EXPECT_TRUE(TPlan::WeekPlanningEveryDay(weekdays, K::wptCleaningDays));
    EXPECT_EQ(TPlan::WeekPlanningAsTextLong(P::ptPeriod1, weekdays, K::wptCleaningDays, true), QStringLiteral("Every day"));
    EXPECT_FALSE(TPlan::WeekPlanningEveryDay(work(false), K::wptCleaningDays)); // a period day without cleaning
    // A week without a single work day passes, because no work day contradicts it; an empty array
    // is refused all the same.
    EXPECT_TRUE(TPlan::WeekPlanningEveryDay(TWeekPlanWorkArray(7, WP::wpNoWorkDay), K::wptFloor));
    EXPECT_FALSE(TPlan::WeekPlanningEveryDay({}, K::wptCleaningDays));
}

TEST_F(WeekPlanTextsTest, SymbolsOfTheActiveUserAndTheDividedDisplay)
{
    EXPECT_EQ(TPlan::WeekPlanningAsSymbols(work(false), true, true, QStringLiteral("|")), QString()); // nobody active
    mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
    RegisterUserList();
    TUser *user = TUserList::AddUser(7);
    TPlanningSymbols &symbols = *user->GetSettings()->GetPlanningSymbols();
    // These four symbols cover the four kinds of day that occur in the week of the fixture.
    symbols.SetNoWork(QStringLiteral("x"));
    symbols.SetNoInvNoFlo(QStringLiteral("-"));
    symbols.SetLtInvLtFlo(QStringLiteral("l"));
    symbols.SetLtInvThFlo(QStringLiteral("F"));
    TUserList::SetActiveUser(7);
    // Both flags together bring in the weekend and a space after each symbol but the last; with
    // both off, the line below shows five bare symbols.
    EXPECT_EQ(TPlan::WeekPlanningAsSymbols(work(false), true, true, QStringLiteral("|")), "l |- |F |- |l |x |x");
    EXPECT_EQ(TPlan::WeekPlanningAsSymbols(work(false), false, false, QString()), "l-F-l");

    // The divided display: the floor part after its heading, no inventory part (none thorough).
    EXPECT_EQ(plan->WeekPlanningAsText(P::ptPeriod1, TDisplayModes::dmTextShort, K::wptFloorOrInventoryDivided, true,
                                       false, QStringLiteral("; ")),
              ResourceString("_Special1_Flo") + day(2));
    // Monday's inventory becomes thorough, so the inventory part now appears after the floor part.
    // Called without a separator, the two parts stand two spaces apart.
    plan->GetCleaningDays()->SetThoInv(P::ptPeriod1, TDays{TDay::d01});
    EXPECT_EQ(plan->WeekPlanningAsText(P::ptPeriod1, TDisplayModes::dmTextShort, K::wptFloorOrInventoryDivided, true,
                                       false, QString()),
              ResourceString("_Special1_Flo") + day(2) + "  " + ResourceString("_Special1_Inv") + day(0));
    // Monday is now a kind of day for which no symbol was set above, so the expected text comes
    // from the symbol function itself. Both parts repeat the same full line of symbols.
    const QString symbolsText = TPlan::WeekPlanningAsSymbols(work(false), false, true, QStringLiteral("/"));
    EXPECT_EQ(plan->WeekPlanningAsText(P::ptPeriod1, TDisplayModes::dmSymbols, K::wptFloorOrInventoryDivided, false,
                                       true, QStringLiteral("/")),
              ResourceString("_Special1_Flo") + symbolsText + "/" + ResourceString("_Special1_Inv") + symbolsText);
    // The pictogram mode has no text form and yields an empty string.
    EXPECT_EQ(plan->WeekPlanningAsText(P::ptPeriod1, TDisplayModes::dmPictogram, K::wptFloor, true, true, {}), QString());
}

} // namespace
} // namespace kv::test
