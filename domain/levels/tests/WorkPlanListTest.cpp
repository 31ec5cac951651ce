// A customer's work-plan list (finding plans, working hours, sums by team and grouping) and the
// teams that sum the plans they are given.

#include "domain/levels/WorkPlanListLoad.h"
#include "domain/levels/tests/WorkPlanFixture.h"
#include "domain/tests/support/ResultTables.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ServiceInfos.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using P = TPeriodType;
using D = TDayInWeek;

// Runs a customer's plan list and its teams against in-memory mappers. The fixture gives each test
// a new customer with the standard period profile; listed, team and shift then build the plans,
// teams and working hours that the test needs. A team holds no times of its own here: plans point
// at it through SetTeam, and its figures are read back as sums over those plans. The bulk-load
// tests feed tables instead and check what a successful load, a failed load and a retry leave in
// the list and in the mappers. Plans belong to their mapper and outlive the lists that hold them,
// so several tests check that no pointer is left behind.
class WorkPlanListTest : public WorkPlanTest {
protected:
    WorkPlanListTest() : customer(plannedCustomer()) {}

    // A plan of Customer's list.
    TWorkPlan *listed(TCustomer *Customer, const QString &UserID, P Period = P::ptPeriod1)
    {
        // Nothing here guards against duplicates: the same user ID may be listed twice, under
        // another period or even the same one, and some tests rely on that.
        TWorkPlan *plan = workPlan(Customer, UserID);
        plan->SetPeriodType(Period);
        TWorkPlanList *list = Customer->GetWorkPlanList();
        list->SetLoaded(true);
        list->Add(plan, true);
        return plan;
    }
    // A null Owner makes a global team. The team is put in no list, so a test that searches for it
    // by ID has to add it itself; SetTeam works without that.
    TTeam *team(TCustomer *Owner, const QString &UserID)
    {
        auto *t = static_cast<TTeam *>(TBaseObject::CreateInstance(TTeam::StaticClassInfo(), Owner, ++nextOID));
        t->SetUserID(UserID);
        return t;
    }
    // Working hours on Monday to Friday from Start for Hours hours.
    static void shift(TWorkPlan *Plan, int Start, int Hours)
    {
        // Saturday and Sunday are left alone. Start becomes a fraction of a day, so the divisor
        // must stay 24.0: with an integer 24, 6 / 24 would be 0. Hours turn into time units at
        // 6000 an hour, so 8 hours are 48000.
        for (int d = 0; d < 5; ++d) {
            const auto day = EnumValue<D>(d);
            // Both tables are indexed by the weekday's ordinal, so their entries must stay in the
            // order Monday to Friday.
            static const std::array<void (TWorkPlan::*)(TDateTime), 5> starts{
                &TWorkPlan::SetStartTimeMonday, &TWorkPlan::SetStartTimeTuesday, &TWorkPlan::SetStartTimeWednesday,
                &TWorkPlan::SetStartTimeThursday, &TWorkPlan::SetStartTimeFriday};
            static const std::array<void (TWorkPlan::*)(std::int32_t), 5> times{
                &TWorkPlan::SetDispTimeMonday, &TWorkPlan::SetDispTimeTuesday, &TWorkPlan::SetDispTimeWednesday,
                &TWorkPlan::SetDispTimeThursday, &TWorkPlan::SetDispTimeFriday};
            (Plan->*starts[std::size_t(Ord(day))])(Start / 24.0);
            (Plan->*times[std::size_t(Ord(day))])(Hours * 6000);
        }
    }

    TCustomer *customer;
};

// User IDs match without regard to case, and a search for ptPeriod1Trim is answered with the
// period 1 plan. ptPeriod1Trim2 is not folded that way and finds nothing.
TEST_F(WorkPlanListTest, FindingAPlanFoldsTheFirstTrimRoundAndRemembersThePlan)
{
    TWorkPlanList *list = customer->GetWorkPlanList();
    TWorkPlan *other = listed(customer, QStringLiteral("X"));
    TWorkPlan *wp1 = listed(customer, QStringLiteral("WP1"));
    // Same ID in another period, so a search that ignored the period could return the wrong plan.
    listed(customer, QStringLiteral("WP1"), P::ptPeriod2);
    EXPECT_EQ(list->FindWorkPlan(QStringLiteral("wp1"), TPlanType::ptPlanType0, P::ptPeriod1Trim), wp1);
    EXPECT_EQ(list->FindWorkPlan(QStringLiteral("wp1"), TPlanType::ptPlanType0, P::ptPeriod1Trim2), nullptr);
    EXPECT_EQ(list->FindWorkPlan(QStringLiteral("WP1"), TPlanType::ptPlanType1, P::ptPeriod1), nullptr);
    EXPECT_EQ(list->GetLastFoundWorkPlan(), wp1); // a miss keeps the plan found last
    // A plan earlier in the list that matches now: the repeat still answers from the cache.
    other->SetUserID(QStringLiteral("Wp1"));
    EXPECT_EQ(list->FindWorkPlan(QStringLiteral("WP1"), TPlanType::ptPlanType0, P::ptPeriod1), wp1);
    // Deleting the plan must also clear the remembered pointer, or the next search would answer
    // with a plan that is gone. With the memory empty the list is searched again and reaches the
    // renamed plan.
    wp1->Delete();
    EXPECT_EQ(list->GetLastFoundWorkPlan(), nullptr);
    EXPECT_EQ(list->FindWorkPlan(QStringLiteral("WP1"), TPlanType::ptPlanType0, P::ptPeriod1), other);
}

// The end is the last hour worked in, not the hour at which work stops, and it wraps at midnight.
TEST_F(WorkPlanListTest, WorkingHoursSpanTheShiftsAroundTheBusiestHour)
{
    struct Shift { int Start, Hours; };
    struct Case { std::vector<Shift> Shifts; int Start, End; };
    // Six o'clock plus 8 hours stops at 14, so the last hour is 13. From 22, 8 hours reach 30,
    // which is 6 the next morning, so the last hour is 5. Two shifts that meet at 14 count as one
    // span from 6 to 21. Without shifts both ends are 0.
    const Case cases[] = {{{{6, 8}}, 6, 13}, {{{22, 8}}, 22, 5}, {{{6, 8}, {14, 8}}, 6, 21}, {{}, 0, 0}};
    for (const Case &c : cases) {
        // A new customer for each case keeps the plans of one case out of the next.
        TCustomer *owner = plannedCustomer();
        for (const Shift &s : c.Shifts)
            shift(listed(owner, QStringLiteral("S")), s.Start, s.Hours);
        listed(owner, QStringLiteral("IDLE")); // no disposable time: no hours
        // Starts at 1, earlier than any shift in the table, so the expected start would change if
        // plans of another period were taken in.
        shift(listed(owner, QStringLiteral("OTHER"), P::ptPeriod2), 1, 2);
        // Neither -1 is a possible result, so a call that leaves its outputs unset fails even
        // where 0 is expected.
        int start = -1, end = -1;
        owner->GetWorkPlanList()->StartAndEndWorkTime(TPlanType::ptAllPlanTypes, P::ptPeriod1, start, end);
        EXPECT_EQ(std::pair(start, end), std::pair(c.Start, c.End)) << c.Shifts.size();
    }
    // A customer without any plan.
    TCustomer *bare = plannedCustomer();
    // Unlike the last case in the table, where plans exist but none gives hours, this list has
    // nothing in it at all.
    ASSERT_EQ(bare->GetWorkPlanList()->GetCount(), 0);
    int start = -1, end = -1;
    bare->GetWorkPlanList()->StartAndEndWorkTime(TPlanType::ptAllPlanTypes, P::ptPeriod1, start, end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 0));
}

// Team IDs and groupings are compared exactly, with case, unlike the user IDs in FindWorkPlan. An
// empty grouping is a value like any other and selects the plans that have none.
TEST_F(WorkPlanListTest, PlanTypesAndUsedTimeByTeamAndGrouping)
{
    TWorkPlanList *list = customer->GetWorkPlanList();
    list->SetLoaded(true);
    EXPECT_FALSE(list->WorkplansInDifferentPlanTypes());
    TWorkPlan *a = listed(customer, QStringLiteral("A"));
    EXPECT_FALSE(list->WorkplansInDifferentPlanTypes());
    TWorkPlan *b = listed(customer, QStringLiteral("B"));
    TWorkPlan *c = listed(customer, QStringLiteral("C"));
    TTeam *t = team(customer, QStringLiteral("T1"));
    a->SetTeam(t);
    b->SetTeam(t);
    a->SetGroupingA(QStringLiteral("North"));
    c->SetGroupingA(QStringLiteral("north"));
    // A Monday, which the standard profile puts in period 1, the period of the plans and of their
    // sums.
    const TDateTime monday = EncodeDate(2024, 6, 3);
    // The times 100, 20 and 3 add up differently for each choice of plans, so a total shows which
    // ones were counted: 120 is a and b, 123 is all three.
    for (auto [plan, time] : {std::pair{a, 100.0}, std::pair{b, 20.0}, std::pair{c, 3.0}}) {
        auto *own = static_cast<TWorkPlanSum *>(plan->GetSumList()->Add());
        // The keys have to be set for the time to count; a record with its keys left open is
        // treated as a subtotal and adds nothing.
        own->SetObjectType(TObjectType::otFloor);
        own->SetWorkType(TWorkType::wtCleaning);
        own->SetPeriodType(P::ptPeriod1);
        own->SetTime(time);
    }
    EXPECT_DOUBLE_EQ(list->UsedTimeForTeam(QStringLiteral("T1"), monday, true, true), 120);
    EXPECT_DOUBLE_EQ(list->UsedTimeForTeam(QStringLiteral("t1"), monday, true, true), 0);
    EXPECT_DOUBLE_EQ(list->UsedTimeForGroupingA(QStringLiteral("North"), monday, true, true), 100);
    // Only b has no grouping A, since c carries "north". No plan has a grouping B, so the next
    // call takes all three.
    EXPECT_DOUBLE_EQ(list->UsedTimeForGroupingA(QString(), monday, true, true), 20);
    EXPECT_DOUBLE_EQ(list->UsedTimeForGroupingB(QString(), monday, true, true), 123);
    c->SetPlanType(TPlanType::ptPlanType1);
    EXPECT_TRUE(list->WorkplansInDifferentPlanTypes());
}

// Plans are matched by the team object they hold, not by its ID: both teams are called T, yet each
// sums only its own customer's plans.
TEST_F(WorkPlanListTest, ACustomerTeamSumsOnlyThePlansHoldingThatVeryTeam)
{
    TTeam *own = team(customer, QStringLiteral("T"));
    TCustomer *second = plannedCustomer();
    TTeam *namesake = team(second, QStringLiteral("T"));
    TWorkPlan *p2 = listed(customer, QStringLiteral("P2"), P::ptPeriod2);
    TWorkPlan *trim = listed(customer, QStringLiteral("TR"), P::ptPeriod2Trim);
    TWorkPlan *foreign = listed(second, QStringLiteral("F"), P::ptPeriod2);
    p2->SetTeam(own);
    trim->SetTeam(own);
    foreign->SetTeam(namesake);
    // Overall time is split by exact period, so DispTimeP2Overall is 300 without the 200 of the
    // trim plan. Weekday times are added across periods: 40 + 2 = 42. The large figures of the
    // foreign plan would stand out in either sum.
    for (auto [plan, overall, tuesday] : {std::tuple{p2, 300, 40}, std::tuple{trim, 200, 2}, std::tuple{foreign, 7000, 900}}) {
        plan->SetDispTimeOverall(overall);
        plan->SetDispTimeTuesday(tuesday);
    }
    EXPECT_EQ(GetPropValue(*own, QStringLiteral("DispTimeP2Overall")).toInt(), 300);
    EXPECT_EQ(GetPropValue(*own, QStringLiteral("DispTimeP1Overall")).toInt(), 0);
    EXPECT_EQ(GetPropValue(*own, QStringLiteral("DispTimeTuesday")).toInt(), 42);
    EXPECT_EQ(own->GetDispTime(D::dwTuesday), 42);
    EXPECT_EQ(namesake->GetDispTime(D::dwTuesday), 900);
    EXPECT_EQ(GetPropValue(*own, QStringLiteral("FreeTimeWeek2Tuesday")).toDouble(),
              p2->WeekValue(2, D::dwTuesday, TWorkPlan::TWeekValue::Free) +
                  trim->WeekValue(2, D::dwTuesday, TWorkPlan::TWeekValue::Free));
    // The getters and the published properties must agree for each of the four weeks, on two
    // weekdays and a weekend day. The names are put together as, for example, "Free" +
    // "TimeWeek2Tuesday".
    for (int week = 1; week <= 4; ++week)
        for (D day : {D::dwMonday, D::dwTuesday, D::dwSunday}) {
            const QString name = QStringLiteral("TimeWeek%1%2").arg(week).arg(day == D::dwMonday    ? "Monday"
                                                                               : day == D::dwTuesday ? "Tuesday"
                                                                                                     : "Sunday");
            EXPECT_EQ(own->GetFreeTimeWeek(week, day), GetPropValue(*own, QStringLiteral("Free") + name).toDouble()) << week;
            EXPECT_EQ(own->GetUsedTimeWeek(week, day), GetPropValue(*own, QStringLiteral("Used") + name).toDouble()) << week;
            EXPECT_EQ(namesake->GetFreeTimeWeek(week, day),
                      foreign->WeekValue(week, day, TWorkPlan::TWeekValue::Free)) << "only its own plans";
        }
    // These properties exist on a team but read 0, even though its plans have overall times.
    for (const char *zero : {"PlannedAreaOverall", "OwnTime", "UsedTimeOverall", "FreeTimeOverall"})
        EXPECT_EQ(GetPropValue(*own, QLatin1String(zero)).toDouble(), 0) << zero;
    EXPECT_EQ(GetPropValue(*team(customer, QStringLiteral("NONE")), QStringLiteral("DispTimeMonday")).toInt(), 0);
}

// The search takes customers at the top of the tree and those under a region, but does not go
// below a customer.
TEST_F(WorkPlanListTest, AGlobalTeamSumsThePlansOfTheCustomersAtTheTopOfTheTree)
{
    auto *levels = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    levels->SetLoaded(true);
    TLevel *region = stored(nullptr, TLevelType::ltRegion);
    levels->Add(region, true);
    TCustomer *top = plannedCustomer();
    levels->Add(top, true);
    auto *nested = static_cast<TCustomer *>(stored(region, TLevelType::ltCustomer));
    TLevel *part = stored(nested, TLevelType::ltCustomerPart);
    auto *belowPart = static_cast<TCustomer *>(stored(part, TLevelType::ltCustomer)); // not searched
    std::vector<TBaseObject *> found;
    TTeam::GetCustomerList(levels, found);
    // The order counts too: nested comes first because its region was added to the list before
    // top.
    EXPECT_EQ(found, (std::vector<TBaseObject *>{nested, top}));

    TTeam *global = team(nullptr, QStringLiteral("G"));
    // All three plans hold the global team with 10 each, so 20 shows that the plan of belowPart is
    // left out.
    for (TCustomer *c : {top, nested, belowPart}) {
        TWorkPlan *plan = listed(c, QStringLiteral("P"));
        plan->SetTeam(global);
        plan->SetDispTimeMonday(10);
    }
    EXPECT_EQ(GetPropValue(*global, QStringLiteral("DispTimeMonday")).toInt(), 20);
    EXPECT_FALSE(global->CustomerRelated());
}

// IDs need not be unique in a list. FindTeam picks among equal IDs by object ID, and -1 accepts
// the first one that matches.
TEST_F(WorkPlanListTest, TeamListsFindByExactUserIDAndACustomersListDeletesNone)
{
    TTeamList *list = customer->GetTeamList();
    list->SetLoaded(true);
    TTeam *a = team(customer, QStringLiteral("AB"));
    TTeam *b = team(customer, QStringLiteral("AB"));
    list->Add(a, true);
    list->Add(b, true);
    a->SetText(QStringLiteral("Alpha"));
    EXPECT_EQ(list->FindTeam(QStringLiteral("AB"), b->GetOID()), b);
    EXPECT_EQ(list->FindTeam(QStringLiteral("AB"), -1), a);
    EXPECT_EQ(list->GetItemByID(QStringLiteral("ab")), nullptr);
    EXPECT_EQ(list->GetName(QStringLiteral("AB")), QStringLiteral("Alpha"));
    EXPECT_EQ(list->GetName(QStringLiteral("ZZ")), QStringLiteral("<< The object do not exists! >>"));
    // The search begins at the given index itself, so 1 finds b at position 1. A start beyond the
    // end gives null and leaves the index as it was.
    int index = 1;
    EXPECT_EQ(list->GetNextItemByID(QStringLiteral("AB"), index), b);
    index = 5;
    EXPECT_EQ(list->GetNextItemByID(QStringLiteral("AB"), index), nullptr);
    EXPECT_EQ(index, 5);
    auto *globalList = static_cast<TTeamList *>(TPDList::GetInstance()->GetTeamList());
    globalList->SetLoaded(true);
    // Now a is in two lists. Emptying the customer's list must take it out of the global one as
    // well, yet no team is deleted through the mapper, and a and b stay usable below.
    globalList->Add(a, false);
    list->DeleteAll();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FALSE(globalList->ItemExists(a));
    EXPECT_EQ(proxy(TTeam::StaticClassInfo()).CallCount(QStringLiteral("DeleteInstance")), 0);

    // Copying takes the contact fields.
    a->SetCity(QStringLiteral("Bergen"));
    b->Assign(a);
    EXPECT_EQ(b->GetCity(), QStringLiteral("Bergen"));
}

// Rows are chosen by CustomerIDX: the one with 0 is a global team and is passed over. IDX becomes
// the object ID, and the load itself marks the list as loaded.
TEST_F(WorkPlanListTest, TeamBulkLoadTakesTheRowsOfItsOwner)
{
    TDataBaseTable rows = MakeTable({"IDX", "CustomerIDX", "ID", "Name", "City", "Picture_Filename"},
                                    {{901, 0, "GL", "Global", "", ""},
                                     {902, customer->GetOID(), "JO", "Jo's", "Oslo", ""},
                                     {903, customer->GetOID(), "MM", "Mia's", "", "mia.png"}});
    TTeamList *list = customer->GetTeamList();
    list->AddTeamsFromDbTable(rows);
    EXPECT_TRUE(list->GetLoaded());
    ASSERT_EQ(list->GetCount(), 2);
    TTeam *jo = list->FindTeam(QStringLiteral("JO"), 902);
    ASSERT_NE(jo, nullptr);
    EXPECT_EQ(jo->GetText(), QStringLiteral("Jo's"));
    EXPECT_EQ(jo->GetCity(), QStringLiteral("Oslo"));
    EXPECT_EQ(jo->OwnerRef(), customer);
    EXPECT_TRUE(jo->CustomerRelated());
    EXPECT_EQ(list->FindTeam(QStringLiteral("MM"), -1)->GetPictureFilename(), QStringLiteral("mia.png"));
    EXPECT_EQ(list->FindTeam(QStringLiteral("GL"), -1), nullptr);
    // A plan names its team by user ID and finds it in its customer's list.
    TWorkPlan *plan = listed(customer, QStringLiteral("WP"));
    plan->LoadTeam(QStringLiteral("JO"));
    EXPECT_EQ(plan->GetTeam(), jo);
}

// A plan whose service record cannot be built (its floor frequency's placeholder is refused) fails
// the bulk load without leaving anything behind that points at what goes first: the list, freed
// before the mappers, and the half-built record.
TEST_F(WorkPlanListTest, AFailedServiceRecordLeavesNeitherThePlanPointingAtTheListNorAHalfBuiltRecord)
{
    TWorkPlanListDBTables tables;
    tables.WorkPlanTable = MakeTable({"IDX", "OwnerIDX", "ID", "ServiceInfoIDX"}, {{701, customer->GetOID(), "WP", 31}});
    tables.ServiceInfoTable = MakeTable({"IDX", "Flo_FreqID", "Inv_FreqID"}, {{31, "F2", "I1"}});
    // A list apart from the customer's own, held here so that the test decides when it is freed.
    TOwned<TWorkPlanList> list = MakeOwned<TWorkPlanList>(customer);
    TMemoryProxy &floorFreqs = mappers.AddProxy(TFloorFreq::StaticClassInfo(), &TFloorFreqList::StaticClassInfo());
    // Refuses one creation only, which is why the retry further down succeeds without any reset.
    floorFreqs.FailNext(QStringLiteral("CreateInstance"), QStringLiteral("refused"));
    EXPECT_THROW(list->AddWorkPlansFromDbTable(tables), Exception);
    // The load takes all or nothing: the list stays empty and not loaded, so it can be run again.
    EXPECT_FALSE(list->GetLoaded());
    EXPECT_EQ(list->GetCount(), 0);
    auto *plan = static_cast<TWorkPlan *>(proxy(TWorkPlan::StaticClassInfo()).FindSubject(701));
    ASSERT_NE(plan, nullptr); // it stays its mapper's
    EXPECT_EQ(plan->GetOwnerList(), nullptr);
    EXPECT_FALSE(plan->GetInitializing());
    // Either no record or a placeholder will do, as long as the plan does not hold record 31.
    const TServiceInfo *none = plan->GetServiceInfo();
    EXPECT_TRUE(!none || none->GetOID() != 31);
    EXPECT_EQ(proxy(TServiceInfo::StaticClassInfo()).FindSubject(31), nullptr);

    // The retry builds the plan with its record, once.
    list->AddWorkPlansFromDbTable(tables);
    ASSERT_EQ(list->GetCount(), 1);
    // The retry takes up the plan object left in the mapper instead of making a second one for
    // 701.
    EXPECT_EQ(list->GetItems(0), plan);
    EXPECT_EQ(plan->GetOwnerList(), list.get());
    TServiceInfo *service = plan->GetServiceInfo();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetOID(), 31);
    EXPECT_FALSE(service->GetInitializing());
    EXPECT_EQ(service->FreqProfileID(TObjectType::otFloor), QStringLiteral("F2"));

    // A second failure, then the list goes before the mappers (as when a customer is closed).
    tables.WorkPlanTable = MakeTable({"IDX", "OwnerIDX", "ID", "ServiceInfoIDX"}, {{702, customer->GetOID(), "WQ", 32}});
    // New IDs throughout, so nothing built by the retry above can stand in for what this load has
    // to create.
    tables.ServiceInfoTable = MakeTable({"IDX", "Flo_FreqID"}, {{32, "F3"}});
    TOwned<TWorkPlanList> other = MakeOwned<TWorkPlanList>(customer);
    floorFreqs.FailNext(QStringLiteral("CreateInstance"), QStringLiteral("refused"));
    EXPECT_THROW(other->AddWorkPlansFromDbTable(tables), Exception);
    other.reset();
    // This list still holds plan 701. Freeing it must reset the plan's owner list, because the
    // plan lives on in its mapper.
    list.reset();
    EXPECT_EQ(plan->GetOwnerList(), nullptr);
}

} // namespace
} // namespace kv::test
