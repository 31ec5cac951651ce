/*
 * Checks what happens when a service profile is chosen for a plan or a level, how profiles and
 * service records are loaded from tables, and how basis sets and customers read a shared period
 * profile. Choosing a profile copies its frequencies into the service record, and its programme
 * goes to the plan if a plan owns that record. Loaded rows name other objects by ID, and the
 * getters turn these names into the objects. Period profiles are read through a view for each
 * holder, so that two holders with different calendar years see different figures.
 */
#include "domain/timestandards/tests/PlanningFixture.h"

namespace kv::test {
namespace {

// Provides a profile "STD" with the inventory frequency "WEEK" and the programme 3, 1, 1 in period
// 1. The tests recognise a copied programme by its 3 days.
class ServiceProfiles : public PlanningTest {
protected:
    ServiceProfiles()
    {
        makeCustomer();
        weekly = static_cast<TFreqProfile *>(invSet->GetFreqProfileList()->Add());
        weekly->SetUserID(QStringLiteral("WEEK"));
        profile = static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->Add());
        profile->SetUserID(QStringLiteral("STD"));
        profile->SetInventoryFreq(weekly);
        profile->GetProgramInfo()->SetValues(TPeriodType::ptPeriod1, 3, 1, 1);
        // Stores everything now, so that write counts taken later do not include the setup.
        flush();
    }
    // The owner matters: for a plan's record the chosen programme is passed on to the plan, for a
    // level's record it is not.
    TServiceInfo *infoOf(TBaseObject *Owner)
    {
        auto *info = static_cast<TServiceInfo *>(TBaseObject::CreateInstance(TServiceInfo::StaticClassInfo(), Owner, 0));
        flush();
        return info;
    }
    TQualityProfile *quality(const QString &UserID)
    {
        auto *q = static_cast<TQualityProfile *>(basisSet->GetQualityProfileList()->Add());
        q->SetUserID(UserID);
        flush();
        return q;
    }
    // Both objects were made by the lists of the invSet and basisSet, and the fixture does not
    // free them.
    TFreqProfile *weekly = nullptr;
    TServiceProfile *profile = nullptr;
};

TEST_F(ServiceProfiles, ChoosingAServiceCopiesItsChoices)
{
    TRelation *plan = makePlan();
    TServiceInfo *info = infoOf(plan);
    plan->SetServiceInfo(info);
    TQualityProfile *own = quality(QStringLiteral("OWN"));
    info->SetQualityProfile(own);

    info->SetNewServiceProfile(profile); // the profile has no quality profile
    EXPECT_EQ(info->GetServiceProfile(), profile);
    EXPECT_EQ(info->GetInventoryFreq(), weekly);
    EXPECT_EQ(info->GetFreqProfile(TObjectType::otAllObjects), nullptr);
    // A profile without a quality profile leaves the record's own choice alone instead of clearing
    // it.
    EXPECT_EQ(info->GetQualityProfile(), own);
    EXPECT_EQ(plan->GetProgramInfo()->GetDays(TPeriodType::ptPeriod1), 3);

    // A quality profile with an empty ID counts as none, so OWN survives this choice too. Only
    // HIGH, which has an ID, replaces it.
    TQualityProfile *unnamed = quality(QString());
    profile->SetQualityProfile(unnamed);
    info->SetNewServiceProfile(profile);
    EXPECT_EQ(info->GetQualityProfile(), own);
    TQualityProfile *named = quality(QStringLiteral("HIGH"));
    profile->SetQualityProfile(named);
    info->SetNewServiceProfile(profile);
    EXPECT_EQ(info->GetQualityProfile(), named);

    info->SetNewServiceProfile(nullptr); // clears only the reference
    EXPECT_EQ(info->GetServiceProfile(), nullptr);
    // The copied values do not depend on the reference, so they stay when it is cleared.
    EXPECT_EQ(info->GetInventoryFreq(), weekly);
}

// A record owned by the level itself, not by one of its plans: a level's own ServiceInfo property
// is its active plan's record, which would take the programme.
TEST_F(ServiceProfiles, ALevelsRecordGetsTheFrequenciesButNoProgramme)
{
    TServiceInfo *info = infoOf(level);
    // Makes sure that the record really belongs to the level. With a plan as owner the programme
    // would be copied and the last check would mean nothing.
    ASSERT_FALSE(dynamic_cast<TRelation *>(info->GetOwner()));
    info->SetNewServiceProfile(profile);
    EXPECT_EQ(info->GetInventoryFreq(), weekly);
    EXPECT_EQ(info->GetBasisSet(), basisSet);
    EXPECT_NE(level->GetProgramInfo()->GetDays(TPeriodType::ptPeriod1), 3);
}

TEST_F(ServiceProfiles, AProfileChosenForALevelWithoutARecordOfItsOwnStaysWithThatLevel)
{
    TServiceInfo *shared = level->GetServiceInfo();
    // A level without a record gets a shared empty instance that other owners read as well.
    // Choosing a profile on it must therefore create a record for this level and leave the
    // instance as it was.
    ASSERT_TRUE(shared->GetEmptyInstance());
    shared->SetNewServiceProfile(profile);
    // The record has to be fetched again, since the old pointer still leads to the shared
    // instance.
    TServiceInfo *own = level->GetServiceInfo();
    ASSERT_FALSE(own->GetEmptyInstance());
    EXPECT_EQ(own->GetServiceProfile(), profile);
    EXPECT_EQ(own->GetInventoryFreq(), weekly);
    EXPECT_EQ(shared->GetServiceProfile(), nullptr) << "the record other owners read";
    EXPECT_EQ(shared->GetInventoryFreq(), nullptr);
}

TEST_F(ServiceProfiles, LoadedProfilesAreTheMappersAndResolveTheirPlaceholders)
{
    TDataBaseTable rows = MakeTable({"IDX", "ID", "Name", "Inv_FreqID", "Out_FreqID", "QualityID", "PgmInfoIDX"},
                                    {{77, "INT", "Intensive", "WEEK", "", "", 5}});
    // PgmInfoIDX 5 of the profile row leads to this row, which supplies the 12 days checked below.
    TDataBaseTable programmes = MakeTable({"IDX", "P1Days", "P1ThoFlo", "P1ThoInv"}, {{5, 12, 2, 1}});
    TServiceProfileList *list = basisSet->GetServiceProfileList();
    list->AddServiceProfileFromDbTable(rows, programmes, nullptr, 0);
    // Asking the mapper for 77 shows that the list's object is the one registered there, so a
    // later load by key does not make a second one.
    auto *loaded = dynamic_cast<TServiceProfile *>(proxy(TServiceProfile::StaticClassInfo()).FindSubject(77));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(list->ItemExists(loaded));
    EXPECT_EQ(loaded->GetText(), QStringLiteral("Intensive"));
    EXPECT_EQ(loaded->FreqProfileID(TObjectType::otInventory), QStringLiteral("WEEK"));
    // The row held just the text "WEEK", and the getter looks up the frequency profile with that
    // ID. The outdoor column is empty and gives null.
    EXPECT_EQ(loaded->GetInventoryFreq(), weekly);
    EXPECT_EQ(loaded->GetOutDoorFreq(), nullptr);
    EXPECT_EQ(loaded->GetProgramInfo()->GetDays(TPeriodType::ptPeriod1), 12);

    // Loading the row again reuses the list's profile.
    list->AddServiceProfileFromDbTable(rows, programmes, nullptr, 0);
    int found = 0;
    // Compares pointers, so it counts how often this very object is in the list, not how many
    // entries have the same ID.
    for (TBaseObject *item : list->RawItems())
        found += item == loaded;
    EXPECT_EQ(found, 1);
}

TEST_F(ServiceProfiles, ServiceRecordsLoadWithPlaceholders)
{
    TDataBaseTable rows = MakeTable({"IDX", "Inv_FreqID", "Out_FreqID", "ServiceProfileID"}, {{31, "WEEK", "", "STD"}});
    // The second argument is the record's IDX and not a row number, so 0 finds nothing although
    // the table has a row 0. AddServiceProfileFromDbTable above does take a row number.
    EXPECT_EQ(TServiceInfo::AddServiceInfoFromDBTable(rows, 0, level), nullptr);
    TServiceInfo *info = TServiceInfo::AddServiceInfoFromDBTable(rows, 31, level);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetInventoryFreq(), weekly);
    EXPECT_TRUE(info->FreqProfileID(TObjectType::otOutdoor).isEmpty());
    EXPECT_EQ(info->GetServiceProfile(), profile);
    EXPECT_TRUE(info->AnyData());
}

// Adds a calendar in which only Mondays have a count. The yearly days of period 1, which holds the
// weekdays, are then that count alone: 50 for 2024 and 40 for 2025.
class BasisSets : public ServiceProfiles {
protected:
    // A stored calendar whose years 2024 and 2025 have 50 and 40 ordinary Mondays.
    TCalendarProfile *twoYearCalendar()
    {
        auto *calendar = make<TCalendarProfile>();
        flush();
        for (int y : {2024, 2025}) {
            auto *data = static_cast<TCalendarData *>(calendar->GetCalendarDataList()->Add());
            data->SetYear(y);
            data->SetMondayOrdinary(y == 2024 ? 50 : 40);
        }
        return calendar;
    }
};

TEST_F(BasisSets, ListLookupsAndTimeSets)
{
    TOwned<TBasisSetList> sets(new TBasisSetList());
    sets->SetPersistent(false);
    sets->Add(basisSet, false);
    basisSet->SetUserID(QStringLiteral("ABC"));
    // IDs are found regardless of case here, unlike those of programme codes. GetIDX returns the
    // OID, or -1 for an unknown ID, while FindPos takes an OID and returns the position.
    EXPECT_EQ(sets->GetIDX(QStringLiteral("abc")), basisSet->GetOID());
    EXPECT_EQ(sets->GetIDX(QStringLiteral("x")), -1);
    EXPECT_TRUE(sets->IDExists(QStringLiteral("Abc")));
    EXPECT_EQ(sets->FindPos(basisSet->GetOID()), 0);

    auto *fresh = make<TBasisSet>();
    for (int t = 0; t <= 7; ++t)
        EXPECT_EQ(fresh->GetTimeID(TObjectType(t)), 0);
    EXPECT_EQ(fresh->ObjectSet(TObjectType::otAllObjects), nullptr);
    fresh->SetTimeSetID_Flo(3);
    EXPECT_EQ(fresh->GetTimeID(TObjectType::otFloor), 3);
    EXPECT_EQ(basisSet->ObjectSet(TObjectType::otInventory), invSet);
    EXPECT_EQ(basisSet->GetObjectListByClass(TServiceProfileList::StaticClassInfo()), basisSet->GetServiceProfileList());
    // A class that the basis set keeps no list for gives null, so callers must check the result.
    EXPECT_EQ(basisSet->GetObjectListByClass(TBasisSetList::StaticClassInfo()), nullptr);

}

TEST_F(BasisSets, ThePeriodProfileShowsTheSetsOwnYearAndReadingWritesNothing)
{
    TCalendarProfile *calendar = twoYearCalendar();
    auto *periods = make<TPeriodProfile>();
    periods->SetStandardData();
    basisSet->SetCalendarProfile(calendar);
    basisSet->SetPeriodProfile(periods);
    basisSet->SetCalendarYear(2024);
    flush();
    EXPECT_EQ(basisSet->GetPeriodProfile()->PeriodDaysPerYear(TPeriodType::ptPeriod1), 50);
    basisSet->SetCalendarYear(2025);
    flush();

    // Counted after the flush, so the write for the new year is already included and only the read
    // below could add another.
    const int writes = mappers.WriteCount();
    EXPECT_EQ(basisSet->GetPeriodProfile()->PeriodDaysPerYear(TPeriodType::ptPeriod1), 40);
    flush();
    EXPECT_EQ(mappers.WriteCount(), writes);

    // Another holder's year does not change the basis set's figures.
    TPeriodProfile *other = periods->ForHolder(customer);
    // Calculates on the customer's view of the same profile. If the views shared their figures,
    // the basis set's 40 would change here.
    other->CalculateDays(nullptr);
    EXPECT_EQ(basisSet->GetPeriodProfile()->PeriodDaysPerYear(TPeriodType::ptPeriod1), 40);
    // Source() leads from a view back to the stored profile, which is what identity checks have to
    // compare.
    EXPECT_EQ(basisSet->GetPeriodProfile()->Source(), periods);
}

// Customers sharing a period profile each read it with the year figures of their own calendar
// year, as the calculation reads the day codes; a changed year is in the next read.
TEST_F(BasisSets, EachCustomerReadsThePeriodProfileWithItsOwnYear)
{
    TCalendarProfile *calendar = twoYearCalendar();
    auto *periods = make<TPeriodProfile>();
    periods->SetStandardData();
    auto *other = make<TCustomer>();
    other->SetUserID(QStringLiteral("C2"));
    for (TCustomer *c : {customer, other}) {
        c->SetCalendarProfile(calendar);
        c->SetPeriodProfile(periods);
    }
    customer->SetCalendarYear(2024);
    other->SetCalendarYear(2025);
    flush();
    TPeriodProfile *own = customer->GetPeriodProfile();
    EXPECT_EQ(own->PeriodDaysPerYear(TPeriodType::ptPeriod1), 50);
    EXPECT_EQ(other->GetPeriodProfile()->PeriodDaysPerYear(TPeriodType::ptPeriod1), 40);
    // Asks the pointer fetched before the other customer's read, so a figure kept in the shared
    // profile would now show 40.
    EXPECT_EQ(own->PeriodDaysPerYear(TPeriodType::ptPeriod1), 50); // the other customer's read leaves it
    // The divisor is this customer's own yearly days: 5 / 50 = 0.1, where the 40 days of 2025
    // would give 0.125.
    EXPECT_DOUBLE_EQ(own->PgmDayValue(-12, TPeriodType::ptPeriod1, false), 5.0 / 50);
    customer->SetCalendarYear(2025);
    // The new year shows without a flush, but the profile is fetched again first. The test does
    // not rely on the older pointer following the change.
    EXPECT_EQ(customer->GetPeriodProfile()->PeriodDaysPerYear(TPeriodType::ptPeriod1), 40);
    customer->SetCalendarYear(2030); // a year without calendar data
    EXPECT_EQ(customer->GetPeriodProfile()->PeriodDaysPerYear(TPeriodType::ptPeriod1), 0);
    // A customer's view handed to another stands for the profile behind it.
    other->SetPeriodProfile(customer->GetPeriodProfile());
    EXPECT_EQ(other->GetPeriodProfile()->Source(), periods);
    // The view handed over showed 0 for 2030. The other customer still reads 40, from its own year
    // 2025, so no figures travel with the view.
    EXPECT_EQ(other->GetPeriodProfile()->PeriodDaysPerYear(TPeriodType::ptPeriod1), 40);
}

} // namespace
} // namespace kv::test
