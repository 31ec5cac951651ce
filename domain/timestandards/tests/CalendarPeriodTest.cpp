/*
 * Checks how a calendar year's day counts flow into period profiles, how calendar lists number,
 * copy and search their entries, and when supplement records are read. The year builder supplies
 * the counts; a test either hands them to CalculateDays and reads the derived figures, or stores
 * them in a calendar list for Assign and Seek. Derived figures follow the latest calculation on a
 * profile, so CalculateDays has to run before they are read. The supplement test counts the
 * proxy's calls to tell a read from no read.
 */
#include "domain/timestandards/tests/TimeStandardFixture.h"

namespace kv::test {
namespace {

class CalendarsAndPeriods : public TimeStandardTest {
protected:
    // A year with 50 ordinary days on each weekday from Monday to Friday, 2 holidays on each,
    // 52 ordinary Saturdays and Sundays and one holiday on a Saturday.
    TCalendarData *year(double Months)
    {
        // The counts add up to 5 * 50 + 52 + 52 = 354 ordinary days and 5 * 2 + 1 = 11 holidays.
        // Changing one shifts the expected sums in the tests below.
        auto *data = make<TCalendarData>();
        data->SetYear(2024);
        for (int d = 0; d < 5; ++d) {
            data->SetOrdinary(EnumValue<TDayInWeek>(d), 50);
            data->SetHolidays(EnumValue<TDayInWeek>(d), 2);
        }
        data->SetSaturdayOrdinary(52);
        data->SetSundayOrdinary(52);
        data->SetSaturdayHolidays(1);
        data->SetWeeks(52);
        data->SetMonths(Months);
        return data;
    }
};

TEST_F(CalendarsAndPeriods, TheStandardProfileSplitsTheYear)
{
    auto *profile = make<TPeriodProfile>();
    profile->SetStandardData();
    profile->CalculateDays(year(12));
    EXPECT_EQ(profile->PeriodDaysPerYear(TPeriodType::ptPeriod1), 250);
    EXPECT_EQ(profile->GetHolidays(), 11);
    // Holidays count with the weekend here: 52 + 52 + 11 = 115. The 10 holidays on working days
    // are therefore missing from the first period's 250.
    EXPECT_EQ(profile->PeriodDaysPerYear(TPeriodType::ptPeriod2), 115);
    EXPECT_EQ(profile->PeriodDaysPerYear(TPeriodType::ptPeriod3), 0);
    EXPECT_DOUBLE_EQ(profile->PgmDayValue(-7, TPeriodType::ptPeriod1, false), 0.24);
    EXPECT_DOUBLE_EQ(profile->PgmDayValue(3, TPeriodType::ptPeriod1, true), 2);
    EXPECT_DOUBLE_EQ(profile->PgmDayValue(3, TPeriodType::ptPeriod1, false), 3);
    EXPECT_EQ(profile->PgmDayValue(-7, TPeriodType::ptPeriod3, false), 0);
    // Day numbers just outside the week, 0 below and 8 above, belong to no period instead of
    // wrapping round.
    EXPECT_EQ(profile->DayNoBelongToPeriod(0), TPeriodType::ptNone);
    EXPECT_EQ(profile->DayNoBelongToPeriod(8), TPeriodType::ptNone);
    EXPECT_EQ(profile->GetFirstDay(TPeriodType::ptPeriod3), TDay::d31);
    // Positions run on into the following week: the weekend days are 6, 7, 13 and so on, so the
    // third one is day 13.
    EXPECT_EQ(profile->GetActiveDayNo(TDay::d03, TPeriodType::ptPeriod2), TDay::d13);

    // A year without months must yield 0 for the monthly figure.
    profile->CalculateDays(year(0));
    EXPECT_EQ(profile->CalcPeriod(TCalcPeriod::cpMonth), 0);
    // A null calendar clears the figures left by the earlier calculations.
    profile->CalculateDays(nullptr);
    EXPECT_EQ(profile->GetDaysPerYear(), 0);
}

TEST_F(CalendarsAndPeriods, EachHolderKeepsItsOwnYearFigures)
{
    auto *profile = make<TPeriodProfile>();
    profile->SetStandardData();
    int basisSet = 0, customer = 0;
    // Only the addresses of the two ints matter: they serve as distinct holder keys, and asking
    // again with the same key returns the same view.
    TPeriodProfile *forBasisSet = profile->ForHolder(&basisSet);
    forBasisSet->CalculateDays(year(12));
    TPeriodProfile *forCustomer = profile->ForHolder(&customer);
    // Calculating without a calendar empties this view alone; the other holder's 0.24 has to
    // survive it.
    forCustomer->CalculateDays(nullptr);
    EXPECT_DOUBLE_EQ(forBasisSet->PgmDayValue(-7, TPeriodType::ptPeriod1, false), 0.24);
    EXPECT_EQ(forCustomer->PgmDayValue(-7, TPeriodType::ptPeriod1, false), 0);
    EXPECT_EQ(profile->ForHolder(&basisSet), forBasisSet);
    forCustomer->SetPeriodDays1(4); // the stored fields are shared
    EXPECT_EQ(profile->GetPeriodDays1(), 4);
    EXPECT_EQ(forBasisSet->GetPeriodDays1(), 4);
    // The name is a stored field too: a holder's view shows it and renames the profile.
    profile->SetText(QStringLiteral("Weekdays only"));
    EXPECT_EQ(forBasisSet->GetText(), QStringLiteral("Weekdays only"));
    forCustomer->SetText(QStringLiteral("Office week"));
    EXPECT_EQ(profile->GetText(), QStringLiteral("Office week"));
    EXPECT_EQ(forBasisSet->GetText(), QStringLiteral("Office week"));
}

TEST_F(CalendarsAndPeriods, AnEmptyPeriodListGetsTheStandardProfile)
{
    TOwned<TPeriodProfileList> list(new TPeriodProfileList());
    // Nothing was added, so the single entry is the standard profile the list provides by itself.
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItems(0)->GetText(), QStringLiteral("[Standard]"));
    EXPECT_EQ(list->GetItems(0)->GetOID(), 1);
    EXPECT_EQ(list->GetItems(0)->GetUserID(), QStringLiteral("1"));
}

TEST_F(CalendarsAndPeriods, CopiedCalendarsTakeTheNextFreeNumber)
{
    TOwned<TCalendarProfileList> list(new TCalendarProfileList());
    list->GetCount();
    auto *three = make<TCalendarProfile>();
    three->SetUserID(QStringLiteral("3"));
    list->Add(three, true);
    auto *four = make<TCalendarProfile>();
    four->SetUserID(QStringLiteral("4"));
    list->Add(four, true);
    three->GetCalendarDataList()->Add(year(12), true);

    auto *copy = static_cast<TCalendarProfile *>(list->Add());
    // With 3 and 4 taken, a new entry starts at number 1.
    EXPECT_EQ(copy->GetOID(), 1);
    copy->Assign(three);
    // Assign gives up that 1 and takes the next free number after the source's 3. As 4 is in use,
    // the result is 5.
    EXPECT_EQ(copy->GetOID(), 5);
    ASSERT_EQ(copy->GetCalendarDataList()->GetCount(), 1);
    // The year records are duplicated, not shared or moved: the copy holds a different object and
    // the source still has its own.
    EXPECT_NE(copy->GetCalendarDataList()->GetItems(0), three->GetCalendarDataList()->GetItems(0));
    EXPECT_EQ(three->GetCalendarDataList()->GetCount(), 1);
    EXPECT_EQ(list->FindPrevFreeID(1), 1);
    EXPECT_EQ(copy->GetCalendarDataList()->FindCalendarData(2025), nullptr);

    auto *bad = make<TCalendarProfile>();
    // The number comes from the user ID, so text that is not numeric gives -1.
    bad->SetUserID(QStringLiteral("abc"));
    EXPECT_EQ(bad->GetOID(), -1);
}

TEST_F(CalendarsAndPeriods, SeekFindsTheCalendarOfASummary)
{
    TOwned<TCalendarProfileList> list(new TCalendarProfileList());
    auto *other = static_cast<TCalendarProfile *>(list->Add());
    TCalendarData *otherYear = year(12);
    other->GetCalendarDataList()->Add(otherYear, true);
    auto *wanted = static_cast<TCalendarProfile *>(list->Add());
    TCalendarData *data = year(12);
    // Overwrites the weekend counts of 52 as well, giving 5 * 50 = 250 and 2 * 50 = 100. The first
    // calendar has the same 250 but 104 weekend days, so Seek must pass over it.
    for (int d = 0; d < 7; ++d)
        data->SetOrdinary(EnumValue<TDayInWeek>(d), 50);
    wanted->GetCalendarDataList()->Add(data, true);
    EXPECT_EQ(list->Seek(5, 250, 2, 100, 52, 2024), wanted);
    EXPECT_EQ(list->Seek(5, 250, 2, 100, 53, 2024), nullptr);
    EXPECT_EQ(list->Seek(5, 250, 1, 50, 52, 2024), nullptr);

    // Counts above a byte's range are compared as they are stored.
    auto *large = static_cast<TCalendarProfile *>(list->Add());
    TCalendarData *largeYear = year(12);
    // The sums are 5 * 200 = 1000 and 2 * 130 = 260, both beyond 255, so a comparison narrowed to
    // a byte would go wrong.
    for (int d = 0; d < 7; ++d)
        largeYear->SetOrdinary(EnumValue<TDayInWeek>(d), d < 5 ? 200 : 130);
    large->GetCalendarDataList()->Add(largeYear, true);
    EXPECT_EQ(list->Seek(5, 1000, 2, 260, 52, 2024), large);
    EXPECT_EQ(list->Seek(5, 1000, 2, 250, 52, 2024), nullptr);
}

TEST_F(CalendarsAndPeriods, SupplementsAreReadOnlyWhenAnOwnerRefersToThem)
{
    auto *info = make<TWTSPInfo>();
    info->SetFloor(15);
    EXPECT_EQ(info->GetWTSP(TObjectType::otFloor), 15);
    EXPECT_EQ(info->GetWTSP(TObjectType::otAllObjects), 0);

    TMemoryProxy &supplements = proxy(TWTSPInfo::StaticClassInfo());
    supplements.SetFixtureTable(MakeTable({"IDX", "Floor"}, {{7, 10.0}}));
    // An index of -1 means the owner refers to no supplement, so two such rows must not cause a
    // select.
    TDataBaseTable none = MakeTable({"WTSPInfoIDX"}, {{-1}, {-1}});
    TDataBaseTable target;
    TWTSPInfo::CheckAndLoadWTSPInfoDBTable(none, target);
    EXPECT_EQ(supplements.CallCount(QStringLiteral("SelectAllWhere")), 0);
    TDataBaseTable some = MakeTable({"WTSPInfoIDX"}, {{-1}, {7}});
    TWTSPInfo::CheckAndLoadWTSPInfoDBTable(some, target);
    ASSERT_EQ(supplements.CallCount(QStringLiteral("SelectAllWhere")), 1);
    // A single reference loads the table without a filter; the wanted row is picked later by its
    // index.
    EXPECT_TRUE(supplements.Calls().back().Where.isEmpty());
    ASSERT_EQ(target.RowCount(), 1);
    TWTSPInfo *loaded = TWTSPInfo::AddWTSPInfo(target, 7, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetFloor(), 10);
    EXPECT_EQ(TWTSPInfo::AddWTSPInfo(target, 8, nullptr), nullptr);
}

} // namespace
} // namespace kv::test
