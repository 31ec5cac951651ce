// A work plan on SQLite: its values, persons, team, old department ids and work speeds written and
// read back, and the references resolved after the reload.

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using D = TDayInWeek;

class WorkPlanTablesTest : public testing::Test {
protected:
    WorkPlanTablesTest()
    {
        RegisterStaffLists();
        openTree();
    }
    ~WorkPlanTablesTest() override { dropTree(); }

    void openTree()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("CU"));
        db.List->Update(nullptr);
    }
    void dropTree()
    {
        if (top) {
            top->SetPersistent(false);
            top.reset();
        }
    }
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
        const std::int32_t customerOID = customer->GetOID();
        db.List->Update(nullptr);
        dropTree();
        db.Reload();
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        top->Add(customer, false);
        return static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(OID));
    }

    QVariant column(const char *Name, std::int32_t IDX)
    {
        return db.Value(QStringLiteral("WorkPlans"), QLatin1String(Name), QStringLiteral("\"IDX\" = ?"), {IDX});
    }

    TMapperDatabase db;
    TOwned<TLevelList> top;
    TCustomer *customer = nullptr;
};

TEST_F(WorkPlanTablesTest, APlanComesBackWithItsValuesAndReferencesByUserID)
{
    auto *leader = make<TPersonnel>(nullptr);
    leader->SetInits(QStringLiteral("AB"));
    auto *dep = static_cast<TDepartment *>(customer->DepartmentList(TDepartmentType::dtDepA)->Add());
    dep->SetUserID(QStringLiteral("D7"));
    auto *plan = make<TWorkPlan>(customer);
    plan->SetUserID(QStringLiteral("WP"));
    plan->SetDispTimeMonday(48000);
    plan->SetDispTimeOverall(200000);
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
    EXPECT_DOUBLE_EQ(back->DispTime(TDay::d08), 48000);
    EXPECT_DOUBLE_EQ(back->DispTime(TDay::d29), 48000);
    EXPECT_EQ(back->GetDispTimeOverall(), 200000);
    EXPECT_EQ(back->GetStartHour(D::dwTuesday), 8);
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

} // namespace
} // namespace kv::test
