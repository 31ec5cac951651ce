// Work plans: disposable times and hours, references by user ID, copying, instructions, and the
// used and free time per date, weekday and week.

#include "domain/levels/tests/WorkPlanFixture.h"
#include "domain/levels/FloorRelations.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using LT = TLevelType;
using O = TObjectType;
using P = TPeriodType;
using D = TDayInWeek;

// Exercises single work plans of one customer: their times and hours, the persons, teams and
// departments they refer to, what copying and deleting do to linked objects, and the used and free
// time worked out from their sums. The fixture builds the customer first and then the plan inside
// it. Planned work reaches a plan through level sums that point at it, so tests of instructions,
// areas and used time first assign sums of rooms to the plan. The used-time tests at the end run
// under a fixed clock, because week values depend on the current date.
class WorkPlansTest : public WorkPlanTest {
protected:
    WorkPlansTest() : customer(plannedCustomer()), plan(workPlan(customer, QStringLiteral("WP"))) {}

    // Must stay declared before plan: members are initialised in the order of declaration, and the
    // plan is created from this customer.
    TCustomer *customer;
    TWorkPlan *plan;
};

// Times count 6000 to the hour, and start times are fractions of a day. Days of the month map onto
// weekdays in steps of seven with d01 as Monday, so d08 to d29 read Monday's time and d07 reads
// Sunday's.
TEST_F(WorkPlansTest, DisposableTimesAndHoursByWeekday)
{
    TWorkPlan *fresh = workPlan(customer, QStringLiteral("NEW"));
    // A start without disposable time gives an empty shift: the end equals the start, and the end
    // hour falls just before the start hour.
    fresh->SetStartTimeMonday(8.0 / 24);
    EXPECT_DOUBLE_EQ(fresh->HighestDispTime(), 0);
    EXPECT_DOUBLE_EQ(fresh->GetEndTime(D::dwMonday), fresh->GetStartTime(D::dwMonday));
    EXPECT_EQ(fresh->GetStartHour(D::dwMonday), 8);
    EXPECT_EQ(fresh->GetEndHour(D::dwMonday), 7); // the last minute lies before the start
    // The weekdays have the ordinals 0 to 6, so 7 is out of range and answers -1 instead of a
    // time.
    EXPECT_DOUBLE_EQ(fresh->GetStartTime(static_cast<D>(7)), -1.0);

    plan->SetDispTimeMonday(48000);
    plan->SetDispTimeSunday(12000);
    // Larger than each weekday's time, so it would show up as the highest if it were counted.
    plan->SetDispTimeOverall(99999);
    for (TDay d : {TDay::d08, TDay::d15, TDay::d22, TDay::d29})
        EXPECT_DOUBLE_EQ(plan->DispTime(d), 48000) << Ord(d);
    EXPECT_DOUBLE_EQ(plan->DispTime(TDay::d07), 12000);
    EXPECT_DOUBLE_EQ(plan->DispTime(EncodeDate(2024, 6, 9)), 12000); // a Sunday
    EXPECT_DOUBLE_EQ(plan->HighestDispTime(), 48000);                // the overall time takes no part

    // 22:00 with four hours runs past midnight; 8:00 with eight hours does not.
    plan->SetStartTimeMonday(22.0 / 24);
    // 24000 is 4 hours, so work from 22:00 ends at 26, beyond 24. Tuesday's 48000 is 8 hours and
    // ends at 16:00. One such day is enough for WorkingPastMidnightAnyTime.
    plan->SetDispTimeMonday(24000);
    plan->SetStartTimeTuesday(8.0 / 24);
    plan->SetDispTimeTuesday(48000);
    EXPECT_TRUE(plan->WorkingPastMidnight(D::dwMonday));
    EXPECT_FALSE(plan->WorkingPastMidnight(D::dwTuesday));
    EXPECT_TRUE(plan->WorkingPastMidnightAnyTime());
}

// Setters compare before they store, so setting an equal value costs no write through the mapper.
TEST_F(WorkPlansTest, AnUnchangedValueWritesNothing)
{
    plan->SetPlannedCircumfOverall(12.5);
    // Counted after the first call, which does change the value and may write.
    const int writes = writesOf(plan);
    plan->SetPlannedCircumfOverall(12.5);
    plan->SetDispTimeFriday(plan->GetDispTimeFriday());
    EXPECT_EQ(writesOf(plan), writes);
}

// Both lists hold an AB, and the customer's own person wins; CD exists only globally and is found
// there.
TEST_F(WorkPlansTest, PersonsAndTeamsResolveInTheCustomerFirstThenGlobally)
{
    TPersonnel *own = person(customer, customer->GetPersonnelList(), QStringLiteral("AB"));
    TPersonnel *global = person(nullptr, globalPersonnel(), QStringLiteral("CD"));
    person(nullptr, globalPersonnel(), QStringLiteral("AB"));
    plan->LoadLeader(QStringLiteral("AB"));
    plan->LoadAssistant(QStringLiteral("CD"));
    plan->LoadTeam(QStringLiteral("T1"));
    EXPECT_EQ(plan->GetLeader(), own);
    EXPECT_EQ(plan->GetAssistant(), global);
    // Object ID -1 marks the placeholder. It keeps the ID that was asked for, so TeamID still
    // answers T1 although no team was found.
    EXPECT_EQ(plan->GetTeam()->GetOID(), -1); // nobody has it: the placeholder stays
    EXPECT_EQ(plan->TeamID(), QStringLiteral("T1"));
    // A failed search does not keep the earlier leader: the placeholder takes that person's place.
    plan->LoadLeader(QStringLiteral("ab")); // initials match exactly
    EXPECT_EQ(plan->GetLeader()->GetOID(), -1);
}

// Personnel lists follow the same search rules as team lists, with the initials as the key.
TEST_F(WorkPlansTest, PersonnelListsFindByExactInitialsAndACustomersListDeletesNobody)
{
    TPersonnelList *list = customer->GetPersonnelList();
    TPersonnel *a = person(customer, list, QStringLiteral("AB"));
    TPersonnel *b = person(customer, list, QStringLiteral("AB"));
    a->SetText(QStringLiteral("Anna"));
    // With an empty user ID the person is still known by the initials.
    a->SetUserID(QString());
    EXPECT_EQ(a->GetUserID(), QStringLiteral("AB"));
    EXPECT_EQ(list->FindPerson(QStringLiteral("AB"), b->GetOID()), b);
    EXPECT_EQ(list->FindPerson(QStringLiteral("AB"), -1), a);
    EXPECT_EQ(list->GetItemByID(QStringLiteral("ab")), nullptr);
    EXPECT_EQ(list->GetName(QStringLiteral("AB")), QStringLiteral("Anna"));
    EXPECT_EQ(list->GetName(QStringLiteral("ZZ")), QStringLiteral("<< The object do not exists! >>"));
    int index = 1;
    EXPECT_EQ(list->GetNextItemByID(QStringLiteral("AB"), index), b);
    EXPECT_EQ(index, 1);
    index = 5;
    EXPECT_EQ(list->GetNextItemByID(QStringLiteral("AB"), index), nullptr);
    EXPECT_EQ(index, 5);
    EXPECT_TRUE(a->CustomerRelated());
    // The person is in two lists now. Emptying the customer's list also removes the entry from the
    // global one, but the person is not deleted through the mapper.
    globalPersonnel()->Add(a, false);
    list->DeleteAll();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FALSE(globalPersonnel()->ItemExists(a));
    EXPECT_EQ(proxy(TPersonnel::StaticClassInfo()).CallCount(QStringLiteral("DeleteInstance")), 0);
}

// The row with CustomerIDX 0 is a global person and stays out of a customer's list. Name1 arrives
// as the text and IDX as the object ID.
TEST_F(WorkPlansTest, PersonnelBulkLoadTakesTheRowsOfItsOwner)
{
    TDataBaseTable rows = MakeTable({"IDX", "CustomerIDX", "Inits", "Name1", "Picture_Filename"},
                                    {{901, 0, "GL", "Global", ""},
                                     {902, customer->GetOID(), "JO", "Jo", ""},
                                     {903, customer->GetOID(), "MM", "Mia", "mia.png"}});
    TPersonnelList *list = customer->GetPersonnelList();
    list->AddPersonnelsFromDbTable(rows);
    EXPECT_TRUE(list->GetLoaded());
    ASSERT_EQ(list->GetCount(), 2);
    TPersonnel *mia = list->FindPerson(QStringLiteral("MM"), 903);
    ASSERT_NE(mia, nullptr);
    EXPECT_EQ(mia->GetText(), QStringLiteral("Mia"));
    EXPECT_EQ(mia->GetPictureFilename(), QStringLiteral("mia.png"));
    EXPECT_EQ(mia->OwnerRef(), customer);
    EXPECT_EQ(list->FindPerson(QStringLiteral("GL"), -1), nullptr);
}

// Fields are copied, but a placeholder never replaces a real team, and the work stays with the
// plan it was assigned to.
TEST_F(WorkPlansTest, AssignToKeepsTheOwnTeamForAPlaceholderAndLeavesTheWorkList)
{
    TTeam *team = static_cast<TTeam *>(TBaseObject::CreateInstance(TTeam::StaticClassInfo(), customer, ++nextOID));
    TWorkPlan *target = workPlan(customer, QStringLiteral("T"));
    target->SetTeam(team);
    TDepartment *depA = department(customer, TDepartmentType::dtDepA, QStringLiteral("A1"));
    plan->SetDepartmentA(depA);
    // No team has this ID, so the source plan holds only a placeholder when it is copied.
    plan->LoadTeam(QStringLiteral("NOBODY"));
    plan->SetDispTimeWednesday(3000);
    plan->SetGroupingA(QStringLiteral("North"));
    assigned(plan, room(customer, 10), O::otFloor, P::ptPeriod1, 5);
    target->Assign(plan);
    EXPECT_EQ(target->GetTeam(), team);
    EXPECT_EQ(target->GetDepartmentA(), depA);
    EXPECT_EQ(target->GetDispTimeWednesday(), 3000);
    EXPECT_EQ(target->GetGroupingA(), QStringLiteral("North"));
    EXPECT_EQ(target->GetWorkList()->GetCount(), 0);
    EXPECT_EQ(plan->GetWorkList()->GetCount(), 1);
    // A level sum points at one plan, so copying the work list would have to take the sum away
    // from the source.
    EXPECT_EQ(plan->GetWorkList()->GetItems(0)->GetWorkPlan(), plan);
}

// The work list only refers to sums owned by their level. Deleting the plan must clear the pointer
// in each sum without deleting the sum, or the level would lose its planned work.
TEST_F(WorkPlansTest, DeletingAPlanReleasesItsWorkAndKeepsTheSums)
{
    TLevel *level = room(customer, 10);
    TLevelSum *s = assigned(plan, level, O::otFloor, P::ptPeriod1, 5);
    plan->Delete();
    EXPECT_EQ(s->GetWorkPlan(), nullptr);
    EXPECT_EQ(level->GetSumList()->GetCount(), 1);
    EXPECT_EQ(proxy(TLevelSum::StaticClassInfo()).CallCount(QStringLiteral("DeleteInstance"), s), 0);
}

TEST_F(WorkPlansTest, CopyingLinesLeavesOutTheModelFloorLine)
{
    auto *own = static_cast<TFloorRelation *>(plan->GetFloorRelationList()->Add());
    own->SetUserID(QStringLiteral("F1"));
    auto *model = static_cast<TFloorRelation *>(plan->GetFloorRelationList()->Add());
    model->SetUserID(QStringLiteral("F2"));
    // This type is what marks a line as the model floor. The other floor line keeps its default
    // type and is the one copied; wall lines are copied as they are.
    model->SetFloorRelatedType(TModelFloorType::mftFloor);
    plan->GetWallRelationList()->Add()->SetUserID(QStringLiteral("W1"));
    TWorkPlan *copy = workPlan(customer, QStringLiteral("C"));
    copy->CopyObjectRelationLists(*plan);
    ASSERT_EQ(copy->GetFloorRelationList()->GetCount(), 1);
    EXPECT_EQ(copy->GetFloorRelationList()->GetItem(0)->GetUserID(), QStringLiteral("F1"));
    EXPECT_EQ(copy->GetWallRelationList()->GetCount(), 1);
    EXPECT_TRUE(copy->AnyObjects());
}

// The plan collects instructions from the levels whose sums are assigned to it, and takes those
// whose period set contains its own period.
TEST_F(WorkPlansTest, AnInstructionCarriedByTwoLevelsIsListedOnce)
{
    auto *catalogue = static_cast<TInstructionList *>(TPDList::GetInstance()->GetInstructionList());
    catalogue->SetLoaded(true);
    auto *shared = static_cast<TInstruction *>(catalogue->Add());
    shared->SetUserID(QStringLiteral("10"));
    auto *other = static_cast<TInstruction *>(catalogue->Add());
    other->SetUserID(QStringLiteral("2"));
    // An info record ties a catalogue instruction to a level and to the periods in which it
    // applies; the instruction itself is shared, not copied.
    const auto attach = [](TLevel *Level, TInstruction *Instruction, TPeriodTypes Periods) {
        Level->GetInstructionInfoList()->SetLoaded(true);
        auto *info = static_cast<TInstructionInfo *>(Level->GetInstructionInfoList()->Add());
        info->SetInstruction(Instruction);
        info->SetPeriodTypeSet(Periods);
    };
    TLevel *a = room(customer, 10), *b = room(customer, 10);
    attach(a, shared, {P::ptPeriod1});
    attach(b, shared, {P::ptPeriod1, P::ptPeriod2});
    attach(b, other, {P::ptPeriod2}); // another period: not taken
    assigned(plan, a, O::otFloor, P::ptPeriod1, 5);
    assigned(plan, b, O::otFloor, P::ptPeriod1, 5);
    TInstructionList *list = plan->GetInstructionList();
    // A second call hands out the same list object, so callers may hold on to the pointer between
    // calls. The list is worked out from the levels and is not persistent.
    EXPECT_EQ(plan->GetInstructionList(), list);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItems(0), shared);
    EXPECT_FALSE(list->GetPersistent());
}

// Rows arrive as 10, 2, 77 and end up as 77, 2, 10. The unmatched one comes first, and the others
// follow by number: compared as text, "10" would come before "2".
TEST_F(WorkPlansTest, InstructionRecordsLoadSetsFromBitsAndSortByIdentifier)
{
    auto *catalogue = static_cast<TInstructionList *>(TPDList::GetInstance()->GetInstructionList());
    catalogue->SetLoaded(true);
    for (const char *id : {"2", "10"})
        catalogue->Add()->SetUserID(QLatin1String(id));
    TLevel *level = room(customer, 10);
    // Sets are stored as bit words in which a member's ordinal is its bit: the 2 in PeriodTypeSet
    // is bit 1, ptPeriod1. The work types carry bits 1, 2, 12 and 20.
    TDataBaseTable rows = MakeTable({"IDX", "OwnerIDX", "UserID", "WorkTypeSet", "PeriodTypeSet"},
                                    {{801, level->GetOID(), "10", 6 | (1 << 12) | (1 << 20), 2},
                                     {802, level->GetOID(), "2", 0, 0},
                                     {803, level->GetOID(), "77", 0, 0}});
    TInstructionInfoList *infos = level->GetInstructionInfoList();
    infos->AddInstructionInfosFromDBTable(rows);
    ASSERT_EQ(infos->GetCount(), 3);
    EXPECT_EQ(infos->GetItems(0)->GetInstruction()->GetOID(), -1); // "77" names none: the placeholder
    EXPECT_EQ(infos->GetItems(1)->GetInstruction()->GetUserID(), QStringLiteral("2"));
    TInstructionInfo *ten = infos->GetItems(2);
    EXPECT_EQ(ten->GetInstruction()->GetUserID(), QStringLiteral("10"));
    // The word's 16 bits stay (bit 12 has no check box but must survive); bit 20 is beyond it.
    EXPECT_EQ(ten->GetWorkTypeSet().Bits(), 6u | 1u << 12);
    EXPECT_EQ(ten->GetPeriodTypeSet(), TPeriodTypes{P::ptPeriod1});
    ten->SetAllPeriodTypeSet(true);
    // One for each period type, so this number changes when the enumeration does.
    EXPECT_EQ(ten->GetPeriodTypeSet().Count(), 31);
    // A new identifier detaches the real instruction, which keeps its own.
    TInstruction *real = ten->GetInstruction();
    ten->SetUserID(QStringLiteral("11"));
    EXPECT_EQ(ten->GetInstruction()->GetOID(), -1);
    EXPECT_EQ(real->GetUserID(), QStringLiteral("10"));
}

// An old ID is kept as text until a department with that ID is found; from then on the department
// reference takes over and the old ID reads empty.
TEST_F(WorkPlansTest, OldDepartmentIdResolvesOnceAndThenReadsEmpty)
{
    customer->DepartmentList(TDepartmentType::dtDepB)->SetLoaded(true); // no department B
    TDepartment *dep = department(customer, TDepartmentType::dtDepA, QStringLiteral("D7"));
    plan->SetOldDepAUserID(QStringLiteral("D7"));
    EXPECT_EQ(plan->GetOldDepAUserID(), QStringLiteral("D7"));
    EXPECT_EQ(plan->GetDepartmentA(), dep);
    EXPECT_EQ(plan->GetOldDepAUserID(), QString());
    // Read twice on purpose: after a match the second read would be empty, so the same answer
    // shows that the ID is still waiting for its department.
    plan->SetOldDepBUserID(QStringLiteral("NONE"));
    EXPECT_EQ(plan->GetOldDepBUserID(), QStringLiteral("NONE"));
    EXPECT_EQ(plan->GetOldDepBUserID(), QStringLiteral("NONE")); // not found: kept
}

// Areas are cut to whole square metres before they are compared, so a small area without time can
// go unnoticed.
TEST_F(WorkPlansTest, PlannedAreasTellWorkWithoutTimeByWholeSquareMetres)
{
    struct Case { double WithTime, WithoutTime; bool Expected; };
    // 100.2 and 100.2 + 0.5 = 100.7 both cut to 100, so nothing is reported. 100.9 cuts to 100 but
    // 100.9 + 0.6 = 101.5 cuts to 101, which is. Rounding would give 100 and 101 in the first case
    // and report it too.
    const Case cases[] = {{100.2, 0.5, false}, {100.9, 0.6, true}};
    for (const Case &c : cases) {
        TWorkPlan *p = workPlan(customer, QStringLiteral("S%1").arg(nextOID));
        assigned(p, room(customer, c.WithTime), O::otFloor, P::ptPeriod1, 5);
        assigned(p, room(customer, c.WithoutTime), O::otFloor, P::ptPeriod1, 0);
        EXPECT_EQ(p->StateAnyPlannedWithoutTime(), c.Expected) << c.WithTime;
    }
}

// --- Used and free time ------------------------------------------------------------------------

class UsedTimeTest : public WorkPlansTest {
protected:
    // Fixes "now" at 9:36 on that day, as 0.4 of a day is 9.6 hours, so the results do not change
    // with the date of the run. The base fixture has already built customer and plan by then.
    UsedTimeTest() { SetWorkPlanTimeClock([] { return EncodeDate(2024, 6, 5) + 0.4; }); } // a Wednesday
};

// Week values come from the plan's own sums on the days of its period; the totals without a date
// also take in the assigned level sums.
TEST_F(UsedTimeTest, WeekValuesCountOnlyTheDaysOfThePlansPeriod)
{
    TWorkPlan *weekend = workPlan(customer, QStringLiteral("WE"));
    weekend->SetPeriodType(P::ptPeriod2);
    // Monday is not in period 2, so this time must not turn up in the week values.
    weekend->SetDispTimeMonday(30000);
    weekend->SetDispTimeSaturday(30000);
    TLevel *level = room(customer, 500);
    cleaningPlan(level, EncodeDate(2024, 6, 3));
    weekend->GetSumList()->SetLoaded(true);
    auto *own = static_cast<TWorkPlanSum *>(weekend->GetSumList()->Add());
    own->SetObjectType(O::otFloor);
    own->SetWorkType(TWorkType::wtCleaning);
    own->SetPeriodType(P::ptPeriod2);
    own->SetTime(12000);
    auto *subtotal = static_cast<TWorkPlanSum *>(weekend->GetSumList()->Add()); // an all-key record
    subtotal->SetTime(777);
    // Its 100 is missing from Saturday's 12000 but part of the total: 12000 + 100 = 12100.
    assigned(weekend, level, O::otFloor, P::ptPeriod1, 100); // no cleaning on the weekend

    EXPECT_DOUBLE_EQ(GetPropValue(*weekend, QStringLiteral("UsedTimeWeek1Monday")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(weekend->WeekValue(1, D::dwMonday, TWorkPlan::TWeekValue::Free), 0);
    EXPECT_DOUBLE_EQ(weekend->WeekValue(1, D::dwSaturday, TWorkPlan::TWeekValue::Used), 12000);
    // 30000 disposable less 12000 used leaves 18000.
    EXPECT_DOUBLE_EQ(weekend->WeekValue(2, D::dwSaturday, TWorkPlan::TWeekValue::Free), 18000);
    EXPECT_DOUBLE_EQ(weekend->WeekValue(1, D::dwSunday, TWorkPlan::TWeekValue::UsedTrim), 0);
    EXPECT_DOUBLE_EQ(weekend->UsedTimeWeekAverage(1), 12000); // over 2 days, not 7
    EXPECT_DOUBLE_EQ(weekend->GetUsedTime(), 12100);
    EXPECT_DOUBLE_EQ(weekend->GetSquareMetersPerHour(), 500 / (12100.0 / 6000));
    // Makes the total 11900 + 100 = 12000, which is 2 hours, and 500 square metres in 2 hours are
    // 250 an hour.
    own->SetTime(11900);
    EXPECT_DOUBLE_EQ(weekend->GetSquareMetersPerHour(), 250);
    // The weekday times do not feed this total. The overall disposable time was not set and counts
    // as 0, so the used 12000 comes out negative.
    EXPECT_DOUBLE_EQ(weekend->GetFreeTime(), -12000);
}

// Without a profile no weekday can be placed in a period, so even the Monday with disposable time
// reads 0.
TEST_F(UsedTimeTest, WithoutAPeriodProfileEveryWeekPropertyIsZero)
{
    TCustomer *bare = storedCustomer();
    TWorkPlan *p = workPlan(bare, QStringLiteral("B"));
    p->SetDispTimeMonday(1000);
    int weekProperties = 0;
    for (const TPropInfo *prop : TWorkPlan::StaticClassInfo().Properties())
        if (prop->Name.contains(QLatin1String("TimeWeek"))) {
            ++weekProperties;
            EXPECT_DOUBLE_EQ(prop->Get(*p).toDouble(), 0) << prop->Name.toStdString();
        }
    // Keeps the loop from passing because it matched nothing. The number has to be adjusted when a
    // property with TimeWeek in its name is added or removed.
    EXPECT_EQ(weekProperties, 116);
}

// A day record replaces the planned time for that day; it is not added to it. The record for
// January alone does not do so here: the 40 stays until one for all months exists, which then
// gives 9, not 49.
TEST_F(UsedTimeTest, EnteredDayRecordsStandInForThePlannedTime)
{
    assigned(plan, room(customer, 10), O::otFloor, P::ptPeriod1, 40);
    TWorkPlanTimeList *times = plan->GetTimeList();
    times->SetLoaded(true);
    auto *january = static_cast<TWorkPlanTime *>(times->Add());
    january->SetMonth(TMonth::moJanuary);
    january->SetDay(TDay::d05);
    january->SetTime(7);
    EXPECT_DOUBLE_EQ(plan->UsedTimeDay(TDay::d05), 40);
    auto *every = static_cast<TWorkPlanTime *>(times->Add());
    every->SetMonth(TMonth::moAll);
    every->SetDay(TDay::d05);
    every->SetTime(9);
    every->SetCost(3);
    EXPECT_EQ(times->Find(0, TMonth::moAll, TDay::d05), every);
    EXPECT_DOUBLE_EQ(plan->UsedTimeDay(TDay::d05), 9);
    EXPECT_DOUBLE_EQ(plan->UsedCostDay(TDay::d05), 3);
}

// Reading is what makes a plan current, whether by property name or by a plain getter, so the
// results of both reads are dropped on purpose.
TEST_F(UsedTimeTest, TheLastPlanReadIsTheCustomersCurrentOne)
{
    TWorkPlan *a = workPlan(customer, QStringLiteral("A"));
    TWorkPlan *b = workPlan(customer, QStringLiteral("B"));
    GetPropValue(*a, QStringLiteral("UsedTimeWeek1Monday"));
    EXPECT_EQ(TWorkPlan::CurrentWorkPlan(customer), a);
    b->GetUserID();
    EXPECT_EQ(TWorkPlan::CurrentWorkPlan(customer), b);
}

} // namespace
} // namespace kv::test
