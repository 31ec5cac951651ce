// The copy of plan-type data on a stored customer using three plan types: a floor with two rooms,
// the first with a floor line and data in plan type 0, the second without plans.
#include "app/masterdata/CopyPlanTypeInfo.h"

#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/ProgramInfos.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using T = TPlanType;
using F = TModelFloorType;

// The constructor stores a customer with its rooms and methods, then fills plan type 0 of the
// first room as the source of a copy and gives plan type 1 floor lines of its own. The tests call
// CopyPlanTypeInfo on a room with a source, a target and a set of groups, and check the target
// plan, the floor lines and the customer's recalculation mark.
class CopyPlanTypeInfoTest : public testing::Test {
protected:
    CopyPlanTypeInfoTest()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("C3"));
        customer->SetPlanTypeAmountUsed(3);
        // The customer's plans, which carry the recalculation marks.
        for (T planType : {T::ptPlanType2, T::ptPlanType1, T::ptPlanType0}) {
            // The loop runs down to ptPlanType0, so that one is the active plan type when the
            // setup is done.
            customer->SetActivePlanType(planType);
            customer->GetCustomerPlanList()->GetActivePlan();
        }
        TLevel *floor = customer->GetLevelList()->Add(TLevelType::ltFloor);
        room = floor->GetLevelList()->Add(TLevelType::ltRoom);
        room->SetUserID(QStringLiteral("R1"));
        bare = floor->GetLevelList()->Add(TLevelType::ltRoom);
        bare->SetUserID(QStringLiteral("R2"));
        // CreateInstance returns the base type; the cast holds because the class info passed in is
        // that of TFloorObjectSet.
        floorSet = static_cast<TFloorObjectSet *>(TBaseObject::CreateInstance(TFloorObjectSet::StaticClassInfo(), nullptr, 0));
        floorSet->SetUserID(QStringLiteral("FLO"));
        for (const char *id : {"M1", "M2"}) {
            auto *method = static_cast<TMethod *>(floorSet->GetMethodList()->Add());
            method->SetUserID(QString::fromLatin1(id));
            methods.push_back(method);
        }
        db.List->Update(nullptr);

        TPlan *source = room->GetPlanList()->GetPlan(T::ptPlanType0);
        source->SetInActive(true);
        // Each write through a fresh getter: the first one gives the plan its own record.
        source->GetProgramInfo()->SetValues(TPeriodType::ptPeriod1, 5, 2, 1);
        source->GetProgramInfo()->SetPgmP1(QStringLiteral("ABC"));
        source->GetProgramInfo()->SetAltPgmP2(QStringLiteral("ALT"));
        // Floor and wall get values other than 100 and the window is left alone, so a test can
        // tell a copied factor from an untouched one.
        source->GetFactorInfo()->SetFloor(120);
        source->GetFactorInfo()->SetWall(80);
        lines = room->CreateFloorRelation()->GetFloorRelationList();
        // The source fills only the slot mftNormalMet1P1 and leaves mftSpringMet1 empty; plan type
        // 1 has M2 in both.
        lines->Add(methods[0], F::mftNormalMet1P1, T::ptPlanType0);
        // The target's own lines: one the source fills anew, one the source leaves empty.
        lines->Add(methods[1], F::mftNormalMet1P1, T::ptPlanType1);
        lines->Add(methods[1], F::mftSpringMet1, T::ptPlanType1);
        db.List->Update(nullptr);
    }
    ~CopyPlanTypeInfoTest() override
    {
        // The tree is released here in the destructor's body, while db still exists.
        top->SetPersistent(false);
        top.reset();
    }
    // FindPlan gives null for a plan that does not exist and does not make one, so the tests can
    // use it to prove that a copy created nothing.
    TPlan *plan(TLevel *Level, T PlanType) { return Level->GetPlanList()->FindPlan(PlanType); }
    // A plan type without a customer plan counts as not marked.
    bool marked(T PlanType)
    {
        TCustomerPlan *p = customer->GetCustomerPlanList()->FindPlan(PlanType);
        return p && p->GetNeedsRecalc();
    }
    // Builds a selection from the listed group numbers; all other groups stay unchecked.
    static TBatchItems groups(std::initializer_list<int> Items)
    {
        TBatchItems result;
        for (int i : Items)
            result.Set(i, true);
        return result;
    }

    TMapperDatabase db;
    TOwned<TLevelList> top;
    TCustomer *customer = nullptr;
    TLevel *room = nullptr, *bare = nullptr;
    TFloorObjectSet *floorSet = nullptr;
    std::vector<TMethod *> methods;
    TFloorRelationList *lines = nullptr;
};

TEST_F(CopyPlanTypeInfoTest, EveryGroupReachesTheTargetAndMarksItsRecalculation)
{
    // The mark is cleared first, so that finding it set afterwards can only come from the copy.
    customer->SetNeedsRecalcPT(false, T::ptPlanType1);
    ASSERT_TRUE(CopyPlanTypeInfo(*room, *customer, T::ptPlanType0, T::ptPlanType1, AllCopyGroups()));
    TPlan *target = plan(room, T::ptPlanType1);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->GetInActive());
    std::int8_t days = 0, floor = 0, inventory = 0;
    target->GetProgramInfo()->GetValues(TPeriodType::ptPeriod1, days, floor, inventory);
    // The values are widened to int because std::int8_t is a character type, which a failing test
    // would print as characters and not as numbers.
    EXPECT_EQ(std::tuple(int(days), int(floor), int(inventory)), std::tuple(5, 2, 1));
    EXPECT_EQ(target->GetProgramInfo()->GetPgmP1().toStdString(), "ABC");
    EXPECT_EQ(target->GetProgramInfo()->GetAltPgmP2().toStdString(), "ALT");
    EXPECT_EQ(target->GetFactorInfo()->GetFloor(), 120);
    EXPECT_EQ(target->GetFactorInfo()->GetWall(), 80);
    // The source's window factor was not set, so the target shows 100 here as well.
    EXPECT_EQ(target->GetFactorInfo()->GetWindow(), 100);
    // Slot by slot: the source's method replaces the target's, an empty source slot empties it.
    EXPECT_EQ(lines->GetMethod(F::mftNormalMet1P1, T::ptPlanType1), methods[0]);
    EXPECT_EQ(lines->GetMethod(F::mftSpringMet1, T::ptPlanType1), nullptr);
    EXPECT_EQ(lines->GetMethod(F::mftNormalMet1P1, T::ptPlanType0), methods[0]) << "the source stays";
    EXPECT_TRUE(marked(T::ptPlanType1));
    EXPECT_FALSE(plan(room, T::ptPlanType2)) << "no other plan type was made";
}

TEST_F(CopyPlanTypeInfoTest, OnlyTheCheckedGroupsAreCopied)
{
    // Plan type 2 has neither a plan in this room nor floor lines before the copy, so whatever is
    // found there was copied or is a default.
    ASSERT_TRUE(CopyPlanTypeInfo(*room, *customer, T::ptPlanType0, T::ptPlanType2, groups({copygroups::ProgramCodes})));
    TPlan *target = plan(room, T::ptPlanType2);
    ASSERT_NE(target, nullptr);
    std::int8_t days = 0, floor = 0, inventory = 0;
    target->GetProgramInfo()->GetValues(TPeriodType::ptPeriod1, days, floor, inventory);
    EXPECT_EQ(std::tuple(int(days), int(floor), int(inventory)), std::tuple(5, 2, 1)) << "a code's three values go together";
    EXPECT_TRUE(target->GetProgramInfo()->GetPgmP1().isEmpty());
    EXPECT_FALSE(target->GetInActive());
    // The source has 120; 100 is the value of a factor that was not copied, as its group is
    // unchecked.
    EXPECT_EQ(target->GetFactorInfo()->GetFloor(), 100);
    EXPECT_EQ(lines->GetMethod(F::mftNormalMet1P1, T::ptPlanType2), nullptr);
}

TEST_F(CopyPlanTypeInfoTest, ALevelWithoutASourcePlanStaysUnchanged)
{
    customer->SetNeedsRecalcPT(false, T::ptPlanType1);
    // R2 has no plan in plan type 0, so there is nothing to copy: the result is false, no target
    // plan is made and the mark stays cleared.
    EXPECT_FALSE(CopyPlanTypeInfo(*bare, *customer, T::ptPlanType0, T::ptPlanType1, AllCopyGroups()));
    EXPECT_EQ(plan(bare, T::ptPlanType1), nullptr);
    EXPECT_FALSE(marked(T::ptPlanType1));
    // R1 does have a source plan, but copying a plan type onto itself is refused with false too.
    EXPECT_FALSE(CopyPlanTypeInfo(*room, *customer, T::ptPlanType0, T::ptPlanType0, AllCopyGroups()));
}

} // namespace
} // namespace kv::test
