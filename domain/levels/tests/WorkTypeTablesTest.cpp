/*
 * Checks the pair table of object and work types and the records built on it: flag tables, state
 * tables and cost information. The tests start from plain lookups and go on to states that select
 * rates, rates refreshed from salaries, and records owned by a customer, department or work plan.
 * The ownership tests count writes, so they flush pending work before they take a baseline. The
 * salary test also replaces a list factory in a singleton and has to undo that at its end.
 */
#include "domain/levels/tests/RelationFixture.h"

namespace kv::test {

// A salary of the cost sheets as far as the cost information reads it.
class TTestSalary : public TBaseObject {
    KV_CLASS(TTestSalary)
public:
    using TBaseObject::TBaseObject;
    double GetCost() const { return m_cost; }
    void SetCost(double Value) { m_cost = Value; }

protected:
    ~TTestSalary() override = default;

private:
    double m_cost = 0;
};
// TTestSalary exists only in this test, so the cost information can reach its cost only through
// what is published here under the name "Cost".
KV_IMPLEMENT_CLASS(TTestSalary, TBaseObject, KV_FACTORY(TTestSalary),
                   kv::Published("Cost", &TTestSalary::GetCost, &TTestSalary::SetCost))

namespace {

using ObjectWorkTypes::TCostInfo;
using O = TObjectType;
using W = TWorkType;

class WorkTypeTables : public RelationTest {};

TEST_F(WorkTypeTables, ThePairTableNamesFiftyPairs)
{
    EXPECT_EQ(ObjectWorkTypePairName(0), QByteArray("Inv_Cleaning"));
    EXPECT_EQ(ObjectWorkTypePairName(ObjectWorkTypePairCount - 1), QByteArray("Out_OtherWorkType3"));
    // The cost column has a spelling of its own and cannot be derived from the pair's name.
    EXPECT_EQ(ObjectWorkTypeCostColumn(ObjectWorkTypePairIndex(O::otSuppTime, W::wtQualityInspection)),
              QByteArray("CostSupQualInspection"));
    // Wall and machine form no pair: the index is -1 and no property is published for them, while
    // floor and machine have one.
    EXPECT_EQ(ObjectWorkTypePairIndex(O::otWall, W::wtMachine), -1);
    EXPECT_NE(TCostInfo::StaticClassInfo().FindProperty(QStringLiteral("Flo_Machine")), nullptr);
    EXPECT_EQ(TCostInfo::StaticClassInfo().FindProperty(QStringLiteral("Wal_Machine")), nullptr);
}

TEST_F(WorkTypeTables, PlainTables)
{
    UObjectWorkType::TObjectWorkType flags;
    EXPECT_EQ(flags.HowMany(), 0);
    EXPECT_TRUE(flags.GetValues().empty());
    // Neither of these writes raises the count: a pair outside the table is dropped without an
    // error.
    flags.SetValue(O::otWall, W::wtMachine, true);
    flags.SetValue(O::otAllObjects, W::wtCleaning, true);
    EXPECT_EQ(flags.HowMany(), 0);
    for (const TObjectWorkTypeRec &p : ObjectWorkTypePairs)
        flags.SetValue(p.ObjectType, p.WorkType, true);
    // HowMany is not the number of set pairs: with all fifty set it answers 2, while GetValues
    // lists the fifty.
    EXPECT_EQ(flags.HowMany(), 2);
    EXPECT_EQ(flags.GetValues().size(), 50u);
    EXPECT_EQ(flags.GetValues().front(), (TObjectWorkTypeRec{O::otInventory, W::wtCleaning}));

    UObjectWorkType::TObjectWorkStateType states;
    // The first number picks a decimal place counted from the right, the second is the digit put
    // there: place 3 with digit 4 turns 0 into 400.
    states.SetValueUpdate(O::otFloor, W::wtCleaning, 3, 4);
    EXPECT_EQ(states.GetValue(O::otFloor, W::wtCleaning), 400);
    // A pair outside the table keeps state 0 here too.
    states.SetValueUpdate(O::otWall, W::wtMachine, 1, 4);
    EXPECT_EQ(states.GetValue(O::otWall, W::wtMachine), 0);
}

TEST_F(WorkTypeTables, CostOfAPairInAPeriod)
{
    auto *info = make<TCostInfo>();
    // Each digit of a state names the rate for one period. In 52 the units digit sends period 1 to
    // rate 2, and the tens digit sends period 2 to rate 5.
    info->SetValueState(O::otFloor, W::wtCleaning, 52);
    info->SetCostValue(5, 310.5);
    info->SetCostValue(2, 12);
    // A trim round shares the digit of its period, so ptPeriod2Trim3 reads rate 5 and gives 310.5.
    EXPECT_EQ(info->GetValueCost(TPeriodType::ptPeriod2Trim3, O::otFloor, W::wtCleaning), 310.5);
    EXPECT_EQ(info->GetValueCost(TPeriodType::ptPeriod1, O::otFloor, W::wtCleaning), 12);
    // No digit of 52 selects a rate for spring, so the cost is 0.
    EXPECT_EQ(info->GetValueCost(TPeriodType::ptSpring, O::otFloor, W::wtCleaning), 0);
    // A rate number that was never set, here 7, reads as 0 and raises nothing.
    EXPECT_EQ(info->GetCostValue(7), 0);

    auto *fresh = make<TCostInfo>();
    // Puts digit 2 in the fourth place of every pair, which makes each state 2000.
    fresh->SetAllUpdate(4, 2);
    for (int i = 0; i < ObjectWorkTypePairCount; ++i)
        EXPECT_EQ(GetPropValue(*fresh, QString::fromLatin1(ObjectWorkTypePairName(i))).toInt(), 2000) << i;
    EXPECT_EQ(fresh->GetValueState(O::otWall, W::wtMachine), 0);

    // The working copy takes the states and hands them back.
    auto copy = MakeOwned<ObjectWorkTypes::TObjectWorkStateType>();
    copy->AssignFromCostInfo(*fresh);
    // Only the units digit changes: 2000 becomes 2006, and the digit in the fourth place survives.
    copy->SetValueStateUpdate(O::otOutdoor, W::wtMachine, 1, 6);
    info->AssignFromObjectWorkStateType(*copy);
    EXPECT_EQ(info->GetValueState(O::otOutdoor, W::wtMachine), 2006);
    // The earlier state 52 is gone, so the assignment replaces what the record held instead of
    // merging into it.
    EXPECT_EQ(info->GetValueState(O::otFloor, W::wtCleaning), 2000);
}

TEST_F(WorkTypeTables, RatesFollowTheirSalariesUnlessLocked)
{
    mappers.AddProxy(TTestSalary::StaticClassInfo(), &TBaseList::StaticClassInfo());
    auto *salary = make<TTestSalary>();
    salary->SetUserID(QStringLiteral("S1"));
    salary->SetCost(42.5);
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glSalary, [salary] {
        auto *list = new TBaseList(nullptr);
        list->SetPersistent(false);
        list->Add(salary, false);
        return list;
    });
    auto *info = make<TCostInfo>();
    // Every rate starts at 1, a value the salary does not have, so a refreshed rate (42.5) can be
    // told from an untouched one.
    for (int n : {1, 2, 4}) {
        info->SetRelationValue(n, QStringLiteral("S1"));
        info->SetCostValue(n, 1);
    }
    info->SetLockedValue(2, true);
    info->SetRelationValue(3, QStringLiteral("NONE"));
    EXPECT_TRUE(info->UpdateCosts());
    EXPECT_EQ(info->GetCostValue(1), 42.5);
    EXPECT_EQ(info->GetCostValue(2), 1); // locked
    EXPECT_EQ(info->GetCostValue(3), 0); // no such salary
    EXPECT_EQ(info->GetCostValue(4), 1); // rates 4 to 6 are not refreshed
    // The list singleton outlives this test and its factory captures the raw salary pointer. Lists
    // and factory are dropped here so that no later test reaches this salary.
    TPDList::GetInstance()->ResetLists(true);
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glSalary, {});
}

// Customers and departments hold their rates: a change writes the owner, a record handed over
// becomes the owner's, a copy takes the rates into a record of its own.
TEST_F(WorkTypeTables, CustomersAndDepartmentsOwnTheirRates)
{
    makeCustomer();
    TDepartmentList *deps = customer->DepartmentList(TDepartmentType::dtDepA);
    deps->SetLoaded(true);
    // The in-memory mapper finds a list's rows by the owner's OID alone: a department's own lists
    // would load the customer's departments (same OIDs) as its sub-departments. They start loaded.
    auto newDepartment = [&](const QString &UserID) {
        auto *d = static_cast<TDepartment *>(deps->Add());
        d->SetUserID(UserID);
        for (TBaseList *l : std::initializer_list<TBaseList *>{d->GetDepartmentList(), d->GetSumList(), d->GetSumTotalList()})
            l->SetLoaded(true);
        return d;
    };
    TDepartment *dep = newDepartment(QStringLiteral("D1"));
    flush();

    for (TBaseObject *owner : std::initializer_list<TBaseObject *>{customer, dep}) {
        SCOPED_TRACE(owner->ClassName().toStdString());
        // Asks the owner again on each use instead of keeping a pointer, so the checks hold even
        // if the first change puts another record in place.
        auto costInfo = [&] { return owner == customer ? customer->GetCostInfo() : dep->GetCostInfo(); };
        ASSERT_NE(costInfo(), nullptr);
        // Baseline for this owner alone; the rate change below has to raise it, although it is
        // made on the cost record and not on the owner.
        const int writes = proxy(*owner->ClassType()).CallCount(QStringLiteral("Update"), owner);
        costInfo()->SetCostValue(1, 20);
        EXPECT_GT(proxy(*owner->ClassType()).CallCount(QStringLiteral("Update"), owner), writes);
        TCostInfo *info = costInfo();
        EXPECT_FALSE(info->GetEmptyInstance());
        EXPECT_EQ(info->OwnerRef(), owner);
        EXPECT_EQ(info->GetCostValue(1), 20);
        EXPECT_EQ(costInfo(), info);
        flush();
    }
    // Digit 1 in the first place gives state 1, which points floor cleaning at rate 1, set to 20
    // in the loop above.
    dep->GetCostInfo()->SetValueStateUpdate(O::otFloor, W::wtCleaning, 1, 1);
    EXPECT_EQ(dep->GetValueCost(O::otFloor, W::wtCleaning), 20);

    // A record handed over replaces the made one and belongs to the department from then on.
    auto *other = make<TCostInfo>();
    other->SetCostValue(1, 35);
    dep->SetCostInfo(other);
    flush();
    EXPECT_EQ(dep->GetCostInfo(), other);
    EXPECT_EQ(other->OwnerRef(), dep);
    auto *third = make<TCostInfo>();
    // Adding the record as a child has the same effect as SetCostInfo: it takes the place of the
    // previous one.
    dep->AddChild(third);
    EXPECT_EQ(dep->GetCostInfo(), third);
    third->SetCostValue(2, 7);

    TDepartment *copy = newDepartment(QStringLiteral("D2"));
    // AssignTo copies from its argument into the object it is called on, so D2 takes the values of
    // D1.
    copy->AssignTo(dep);
    EXPECT_EQ(copy->GetCostInfo()->GetCostValue(2), 7);
    EXPECT_NE(copy->GetCostInfo(), third);

    // The record outlives a freed owner in its identity map and no longer reaches it.
    dep->Free();
    EXPECT_EQ(third->OwnerRef(), nullptr);
    // A change on a record without an owner must go through without touching the freed department.
    third->SetCostValue(3, 1);
}

TEST_F(WorkTypeTables, AWorkPlansTableWritesThePlanOnAChange)
{
    auto *plan = make<TWorkPlan>();
    plan->SetUserID(QStringLiteral("WP"));
    flush();
    ObjectWorkTypes::TObjectWorkType *table = plan->GetObjectWorkType();
    for (W w : {W::wtCleaning, W::wtTechnical, W::wtService, W::wtWindowCleaning, W::wtOutdoorWork, W::wtMachine,
                W::wtInspection, W::wtQualityInspection, W::wtOtherWorkType1, W::wtOtherWorkType2, W::wtOtherWorkType3})
        table->SetValue(O::otSuppTime, w, true);
    // Eleven work types were set for a single object type, yet the count is 1.
    EXPECT_EQ(table->HowMany(), 1);
    flush();

    const int writes = mappers.WriteCount();
    // The flag is already false, so this changes nothing and must not cause a write.
    SetPropValue(*table, QStringLiteral("Flo_Machine"), false);
    flush();
    EXPECT_EQ(mappers.WriteCount(), writes);
    SetPropValue(*table, QStringLiteral("Flo_Machine"), true);
    // The pending object is the plan itself, not the table that was changed.
    EXPECT_EQ(mappers.Pending(), plan);
    flush();
    EXPECT_EQ(mappers.WriteCount(), writes + 1);
    EXPECT_TRUE(table->GetValue(O::otFloor, W::wtMachine));
}

} // namespace
} // namespace kv::test
