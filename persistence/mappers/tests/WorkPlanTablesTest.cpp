// A work plan on SQLite: its values, persons, team, old department ids and work speeds written and
// read back, the references resolved after the reload, and what a reloaded plan answers of its
// stored work, lines and levels.

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Instructions.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using D = TDayInWeek;

// Gives a test its own database and a fresh customer under a root level list. Tests build objects
// below that customer, write them through the database's object list, and check them in raw
// columns or after a reload that replaces the whole tree.
class WorkPlanTablesTest : public testing::Test {
protected:
    WorkPlanTablesTest()
    {
        RegisterStaffLists();
        openTree();
    }
    // The destructor body runs before the members are destroyed, so the tree goes while the
    // database is still there.
    ~WorkPlanTablesTest() override { dropTree(); }

    void openTree()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("CU"));
        db.List->Update(nullptr);
    }
    // Can be called more than once: after the first call top is null and the next does nothing, as
    // when a test drops the tree itself and the destructor follows. The customer pointer is not
    // reset, so use it again only after openTree or reload has assigned it.
    void dropTree()
    {
        if (top) {
            // Comes before the release: reload reads the same rows right afterwards, so taking the
            // objects away must not take their rows along.
            top->SetPersistent(false);
            top.reset();
        }
    }
    // Creates the object through the mapper of C, which is what makes the cast to C valid. It
    // starts with key 0; the tests find a key above 0 after the next update of the database's
    // list.
    template <typename C> C *make(TBaseObject *Owner)
    {
        auto *obj = static_cast<C *>(db.MapperOf(C::StaticClassInfo()).CreateInstance(0));
        obj->BeginInit();
        obj->SetOwner(Owner);
        obj->EndInit();
        return obj;
    }
    // Writes everything, forgets every object and reads the plan of OID and its customer anew.
    TWorkPlan *reload(std::int32_t OID)
    {
        // The key is read first, because the customer goes with the tree. The rest depends on
        // order too: rows are written while the objects still exist, and reading starts after the
        // old objects are forgotten.
        const std::int32_t customerOID = customer->GetOID();
        db.List->Update(nullptr);
        dropTree();
        db.Reload();
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        // A stored key instead of 0 asks for the object of that row. Pointers a test took before
        // the reload must not be used afterwards.
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        top->Add(customer, false);
        return static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(OID));
    }

    TLevel *room(double Area)
    {
        // The counter is not set back by a reload, so user IDs stay distinct within a test: R1 and
        // R2 before it, R3 and R4 after it.
        TLevel *level = static_cast<TLevel *>(customer)->GetLevelList()->Add(TLevelType::ltRoom);
        level->SetUserID(QStringLiteral("R%1").arg(++rooms));
        level->SetAreaNetto(Area);
        return level;
    }
    // A floor-cleaning sum of Level for the plan's period and plan type, assigned to Plan.
    static TLevelSum *assigned(TWorkPlan *Plan, TLevel *Level, double Time)
    {
        auto *sum = static_cast<TLevelSum *>(Level->GetSumList()->Add());
        sum->SetObjectType(TObjectType::otFloor);
        sum->SetWorkType(TWorkType::wtCleaning);
        // Period and plan type are taken from the plan at this moment, so the plan must have both
        // before it gets a sum; plan() sets them at once.
        sum->SetPeriodType(Plan->GetPeriodType());
        sum->SetPlanType(Plan->GetPlanType());
        sum->SetTime(Time);
        sum->SetWorkPlan(Plan);
        return sum;
    }
    TWorkPlan *plan(const char *UserID)
    {
        auto *p = make<TWorkPlan>(customer);
        p->SetUserID(QLatin1String(UserID));
        p->SetPlanType(TPlanType::ptPlanType0);
        p->SetPeriodType(TPeriodType::ptPeriod1);
        return p;
    }

    // Reads one cell of the stored row past the objects, so a test sees what was written and not
    // what memory still holds.
    QVariant column(const char *Name, std::int32_t IDX)
    {
        return db.Value(QStringLiteral("WorkPlans"), QLatin1String(Name), QStringLiteral("\"IDX\" = ?"), {IDX});
    }

    // Declared before top and therefore destroyed after it, as members go in reverse order.
    TMapperDatabase db;
    TOwned<TLevelList> top;
    TCustomer *customer = nullptr;
    int rooms = 0;
};

// Persons, teams and old departments are stored as user IDs and looked up later. AB has an object
// and resolves; T9 has none, so the plan keeps the text T9 while GetTeam gives an object with key
// -1.
TEST_F(WorkPlanTablesTest, APlanComesBackWithItsValuesAndReferencesByUserID)
{
    auto *leader = make<TPersonnel>(nullptr);
    leader->SetInits(QStringLiteral("AB"));
    auto *dep = static_cast<TDepartment *>(customer->DepartmentList(TDepartmentType::dtDepA)->Add());
    dep->SetUserID(QStringLiteral("D7"));
    auto *plan = make<TWorkPlan>(customer);
    plan->SetUserID(QStringLiteral("WP"));
    plan->SetDispTimeMonday(48000);
    plan->SetDispTimeSunday(12000);
    plan->SetDispTimeOverall(200000);
    // Times are fractions of a day: 8.0 / 24 is a third of a day, which GetStartHour answers as
    // hour 8.
    plan->SetStartTimeTuesday(8.0 / 24);
    plan->SetPeriodType(TPeriodType::ptPeriod2);
    plan->SetPlanType(TPlanType::ptPlanType1);
    plan->SetTrimRound(3);
    plan->SetGroupingA(QStringLiteral("North"));
    plan->SetRemark2(QStringLiteral("keys at the desk"));
    plan->SetEndDate(EncodeDate(2025, 1, 31));
    plan->SetEndDateActive(true);
    plan->SetPlannedCircumfOverall(42.5);
    plan->SetDisplayedGroupingState(TDisplayedGroupingState::dgsCustomerSelected);
    plan->LoadLeader(QStringLiteral("AB"));
    plan->LoadTeam(QStringLiteral("T9"));
    plan->SetOldDepAUserID(QStringLiteral("D7"));
    plan->GetWorkSpeed()->SetMachine(120);
    plan->Update();
    db.List->Update(nullptr);
    ASSERT_GT(plan->GetOID(), 0);
    EXPECT_EQ(column("Leader", plan->GetOID()).toString(), QStringLiteral("AB"));
    EXPECT_EQ(column("SplitOnDepA", plan->GetOID()).toString(), QStringLiteral("D7"));

    TWorkPlan *back = reload(plan->GetOID());
    EXPECT_EQ(back->GetDispTimeMonday(), 48000);
    // Day 1 counts as a Monday, so 8, 15, 22 and 29 (1 plus a multiple of 7) take Monday's 48000,
    // and day 7 takes Sunday's 12000.
    for (TDay d : {TDay::d08, TDay::d15, TDay::d22, TDay::d29})
        EXPECT_DOUBLE_EQ(back->DispTime(d), 48000) << Ord(d);
    EXPECT_DOUBLE_EQ(back->DispTime(TDay::d07), 12000);
    EXPECT_DOUBLE_EQ(back->DispTime(EncodeDate(2024, 6, 9)), 12000); // a Sunday
    EXPECT_DOUBLE_EQ(back->HighestDispTime(), 48000);
    EXPECT_EQ(back->GetDispTimeOverall(), 200000);
    EXPECT_EQ(back->GetStartHour(D::dwTuesday), 8);
    // From 8:00 with 0 minutes to spend, the last minute is 7:59, hence hour 7.
    EXPECT_EQ(back->GetEndHour(D::dwTuesday), 7); // no disposable time: the last minute is before the start
    EXPECT_EQ(back->GetPeriodType(), TPeriodType::ptPeriod2);
    EXPECT_EQ(back->GetPlanType(), TPlanType::ptPlanType1);
    EXPECT_EQ(back->GetTrimRound(), 3);
    EXPECT_EQ(back->GetGroupingA(), QStringLiteral("North"));
    EXPECT_EQ(back->GetRemark2(), QStringLiteral("keys at the desk"));
    EXPECT_DOUBLE_EQ(back->GetEndDate(), EncodeDate(2025, 1, 31));
    EXPECT_TRUE(back->GetEndDateActive());
    EXPECT_DOUBLE_EQ(back->GetPlannedCircumfOverall(), 42.5);
    EXPECT_EQ(back->GetDisplayedGroupingState(), TDisplayedGroupingState::dgsCustomerSelected);
    EXPECT_EQ(back->GetWorkSpeed()->GetMachine(), 120);
    EXPECT_EQ(back->GetLeader()->GetInits(), QStringLiteral("AB")); // found in the global list
    EXPECT_GT(back->GetLeader()->GetOID(), 0);
    EXPECT_EQ(back->GetTeam()->GetOID(), -1); // nobody: the placeholder stays
    EXPECT_EQ(back->TeamID(), QStringLiteral("T9"));

    // The old department id resolves department A once and then reads empty.
    EXPECT_EQ(back->GetOldDepAUserID(), QStringLiteral("D7"));
    // This call does the resolving, so the old ID has to be checked before it and the empty text
    // after it.
    ASSERT_NE(back->GetDepartmentA(), nullptr);
    EXPECT_EQ(back->GetDepartmentA()->GetUserID(), QStringLiteral("D7"));
    EXPECT_EQ(back->GetOldDepAUserID(), QString());
    db.List->Update(nullptr);
    EXPECT_EQ(column("SplitOnDepA", back->GetOID()).toString(), QString());
    EXPECT_EQ(column("DepartmentA", back->GetOID()).toInt(),
              back->GetDepartmentA()->GetOID());

    // Copying from a plan whose team is the placeholder keeps the receiver's team.
    auto *team = make<TTeam>(customer);
    team->SetUserID(QStringLiteral("T1"));
    auto *other = make<TWorkPlan>(customer);
    other->SetUserID(QStringLiteral("OTHER"));
    other->SetTeam(team);
    other->Assign(back);
    EXPECT_EQ(other->GetTeam(), team);
    EXPECT_EQ(other->GetDispTimeMonday(), 48000);
    EXPECT_EQ(other->GetDepartmentA(), back->GetDepartmentA());
}

// A department column names the plan's department of that dimension; a department column of -1
// and empty person, team and old-department columns leave what the plan holds.
TEST_F(WorkPlanTablesTest, DepartmentColumnsLoadAndEmptyColumnsLeaveThePlansReferences)
{
    using DT = TDepartmentType;
    auto *dep = static_cast<TDepartment *>(customer->DepartmentList(DT::dtDepB)->Add());
    dep->SetUserID(QStringLiteral("DB"));
    // Written before the plan refers to it, so that the department has a key for the plan's
    // column.
    db.List->Update(nullptr);
    const std::int32_t depOID = dep->GetOID();
    ASSERT_GT(depOID, 0);
    auto *plan = make<TWorkPlan>(customer);
    plan->SetUserID(QStringLiteral("WP"));
    plan->SetDepartmentB(dep);
    plan->Update();
    db.List->Update(nullptr);
    const std::int32_t oid = plan->GetOID();
    ASSERT_EQ(column("DepartmentB", oid).toInt(), depOID);
    ASSERT_EQ(column("DepartmentA", oid).toInt(), -1);

    TWorkPlan *back = reload(oid);
    EXPECT_EQ(back->GetDepartmentB()->GetOID(), depOID);
    EXPECT_EQ(back->GetDepartmentB()->GetUserID(), QStringLiteral("DB"));
    EXPECT_EQ(back->DepartmentRef(DT::dtDepA), nullptr);

    // Set after the reload and not written, so the row's columns for these are still empty when
    // Init reads them over the plan.
    back->LoadLeader(QStringLiteral("AB"));
    back->LoadAssistant(QStringLiteral("CD"));
    back->LoadTeam(QStringLiteral("T9"));
    back->SetOldDepCUserID(QStringLiteral("D7"));
    // Changes the row behind the object: the plan in memory still has its department, which the -1
    // must not take away.
    db.Execute(QStringLiteral("UPDATE \"WorkPlans\" SET \"DepartmentB\" = -1 WHERE \"IDX\" = ?"), {oid});
    ASSERT_TRUE(db.MapperOf(TWorkPlan::StaticClassInfo()).Init(back));
    EXPECT_EQ(back->LeaderID(), QStringLiteral("AB"));
    EXPECT_EQ(back->AssistantID(), QStringLiteral("CD"));
    EXPECT_EQ(back->TeamID(), QStringLiteral("T9"));
    EXPECT_EQ(back->OldDepUserIDRef(DT::dtDepC), QStringLiteral("D7"));
    ASSERT_NE(back->DepartmentRef(DT::dtDepB), nullptr);
    EXPECT_EQ(back->DepartmentRef(DT::dtDepB)->GetOID(), depOID);
}

TEST_F(WorkPlanTablesTest, AReloadedPlanTellsWorkWithoutTimeByWholeSquareMetres)
{
    struct Case { double WithTime, WithoutTime; bool Expected; };
    // Both areas are cut to whole metres before they are compared. First case: 100.7 and 100.2
    // both give 100, so no difference shows. Second: 101 against 100, so it does, although less
    // area lacks time. Rounding instead of cutting would reverse both answers.
    const Case cases[] = {{100.2, 0.5, false}, {100.9, 0.1, true}}; // 100.7/100.2 and 101.0/100.9
    for (const Case &c : cases) {
        // The second round builds under the customer that the first reload put in place. Both
        // plans are called S and are told apart by key.
        TWorkPlan *p = plan("S");
        assigned(p, room(c.WithTime), 5);
        assigned(p, room(c.WithoutTime), 0);
        p->Update();
        TWorkPlan *back = reload(p->GetOID());
        ASSERT_EQ(back->GetWorkList()->GetCount(), 2);
        EXPECT_DOUBLE_EQ(back->GetPlannedAreaOverall(), c.WithTime + c.WithoutTime);
        EXPECT_DOUBLE_EQ(back->GetPlannedAreaWTimeOverall(), c.WithTime);
        EXPECT_EQ(back->StateAnyPlannedWithoutTime(), c.Expected) << c.WithTime;
    }
}

TEST_F(WorkPlanTablesTest, CopyingTheLinesOfAReloadedPlanLeavesOutTheModelFloorLine)
{
    TWorkPlan *source = plan("SRC");
    auto *own = static_cast<TFloorRelation *>(source->GetFloorRelationList()->Add());
    own->SetUserID(QStringLiteral("F1"));
    auto *model = static_cast<TFloorRelation *>(source->GetFloorRelationList()->Add());
    model->SetUserID(QStringLiteral("F2"));
    model->SetFloorRelatedType(TModelFloorType::mftFloor);
    source->GetWallRelationList()->Add()->SetUserID(QStringLiteral("W1"));
    source->Update();
    TWorkPlan *back = reload(source->GetOID());
    ASSERT_EQ(back->GetFloorRelationList()->GetCount(), 2);
    TWorkPlan *copy = plan("COPY");
    // The source object is gone by now: the lines come from the plan read back and go into a plan
    // of the customer read back.
    copy->CopyObjectRelationLists(*back);
    db.List->Update(nullptr);
    ASSERT_EQ(copy->GetFloorRelationList()->GetCount(), 1);
    EXPECT_EQ(copy->GetFloorRelationList()->GetItem(0)->GetUserID(), QStringLiteral("F1"));
    EXPECT_EQ(copy->GetWallRelationList()->GetCount(), 1);
    EXPECT_TRUE(copy->AnyObjects());
    // A second reload shows that the copied lines became rows and are not just objects in memory.
    TWorkPlan *copyBack = reload(copy->GetOID());
    EXPECT_EQ(copyBack->GetFloorRelationList()->GetCount(), 1);
    EXPECT_EQ(copyBack->GetWallRelationList()->GetCount(), 1);
}

// The instruction catalogue has no table yet: its instructions are objects of their own here; the
// levels, their instruction links and the assigned sums are rows.
TEST_F(WorkPlanTablesTest, AnInstructionCarriedByTwoStoredLevelsIsListedOnce)
{
    // These are locals of the test body and end before the fixture's destructor runs, which is why
    // the test drops the tree itself as its last step.
    TOwned<TBaseObject> shared = MakeObjectOf(&TInstruction::StaticClassInfo());
    TOwned<TBaseObject> other = MakeObjectOf(&TInstruction::StaticClassInfo());
    for (auto [instruction, id] : {std::pair{shared.get(), "10"}, std::pair{other.get(), "2"}}) {
        instruction->SetPersistent(false);
        instruction->SetUserID(QLatin1String(id));
    }
    const auto attach = [](TLevel *Level, TBaseObject *Instruction, TPeriodTypes Periods) {
        auto *info = static_cast<TInstructionInfo *>(Level->GetInstructionInfoList()->Add());
        info->SetInstruction(static_cast<TInstruction *>(Instruction));
        info->SetPeriodTypeSet(Periods);
    };
    TWorkPlan *p = plan("INS");
    TLevel *a = room(10), *b = room(10);
    attach(a, shared.get(), {TPeriodType::ptPeriod1});
    attach(b, shared.get(), {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2});
    attach(b, other.get(), {TPeriodType::ptPeriod2}); // another period: not taken
    assigned(p, a, 5);
    assigned(p, b, 5);
    db.List->Update(nullptr);
    // Three links are stored, two of them to the same instruction, so the single entry below comes
    // from building the list and not from the rows.
    EXPECT_EQ(db.Count(QStringLiteral("InstructionInfo")), 3);
    TInstructionList *list = p->GetInstructionList();
    EXPECT_EQ(p->GetInstructionList(), list);
    // The plan is for period 1: both rooms bring the shared instruction, which counts once, and
    // the other one is linked for period 2 alone.
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItems(0), shared.get());
    dropTree(); // the links go before the instructions
}

} // namespace
} // namespace kv::test
