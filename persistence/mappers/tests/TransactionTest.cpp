// Transactions of the mapper list on SQLite and on the server: new objects get their keys at once,
// so rows made after them refer to them; an all-or-nothing transaction leaves no write behind when
// it fails; and the imports that replace a list's items run in one and leave rows and list as they
// were when they fail.

#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/core/MapperTransaction.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Rooms.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Teams.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using LT = TLevelType;

// Every test starts from the same small tree, customer CU with room R1 below it, already written
// to a store of the flavour under test. The keys are kept as plain numbers beside the pointers,
// because reload() destroys the objects and has to find the rows again.
class TransactionTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    TransactionTest()
    {
        RegisterStaffLists();
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(add(top.get(), LT::ltCustomer, "CU"));
        room = add(customer->GetLevelList(), LT::ltRoom, "R1");
        // Saving an object and writing its row are separate steps. This call writes what is
        // pending, so tests that count rows or read columns start with CU and R1 in the table.
        db.List->Update(nullptr);
        customerOID = customer->GetOID();
        roomOID = room->GetOID();
    }
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }
    // The body runs before the members are destroyed, so the tree is released while the store
    // still exists.
    ~TransactionTest() override { dropTree(); }

    // Creates a child in List, names it and saves it. The caller gets a plain pointer that is
    // valid as long as the tree that holds it.
    static TLevel *add(TLevelList *List, LT Type, const char *UserID)
    {
        TLevel *level = List->Add(Type);
        level->SetUserID(QLatin1String(UserID));
        level->Update();
        return level;
    }
    void dropTree()
    {
        if (top) {
            // Persistence is switched off before the release so that taking the objects down
            // leaves their rows alone; reload() reads those same rows afterwards. After the reset,
            // customer, room and any pointer a test took from the tree are dangling.
            top->SetPersistent(false);
            top.reset();
        }
    }
    // Writes everything, forgets every object and reads the customer and its room anew.
    void reload()
    {
        // The order matters: pending changes are written while their objects exist, then the tree
        // goes, then the store reloads. Only customer and room are set again here, so a test must
        // fetch its other objects anew, by key or through their lists.
        db.List->Update(nullptr);
        dropTree();
        db.Reload();
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        top->Add(customer, false);
        room = static_cast<TLevel *>(db.MapperOf(TRoom::StaticClassInfo()).CreateInstance(roomOID));
    }
    // Reads one column of a level straight from its row, so the result shows what was stored and
    // not what the object in memory holds.
    QVariant level(std::int32_t IDX, const char *Column)
    {
        return db.Value(QStringLiteral("Levels"), QLatin1String(Column), QStringLiteral("\"IDX\" = ?"), {IDX});
    }
    // An import of Lines whose N-th object of class C is refused with a failure.
    template <typename C> static void refuseNth(TImportModifyer &Import, const QStringList &Lines, int N, int &Seen)
    {
        for (const QString &line : Lines)
            Import.Add(line);
        // The cast is tested before the counter is raised, so objects of other classes in a line
        // do not count. With N = 2 the first C raises Seen to 1 and passes, the second raises it
        // to 2 and throws. Seen is captured by reference and must outlive the import.
        Import.SetOnModify([&Seen, N](TObject *Instance, bool &) {
            if (dynamic_cast<C *>(Instance) && ++Seen == N)
                throw EBaseError(QStringLiteral("line refused"));
        });
    }

    // Members are initialised in this order and destroyed in reverse: db needs store to be set,
    // and top must go before the store does.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    TOwned<TLevelList> top;
    TCustomer *customer = nullptr;
    TLevel *room = nullptr;
    std::int32_t customerOID = 0, roomOID = 0;
};

TEST_P(TransactionTest, NewLevelsStoredInOneTransactionHaveKeysAtOnceAndChildrenUnderTheirParent)
{
    db.List->BeginTransaction();
    TLevel *building = add(customer->GetLevelList(), LT::ltBuilding, "B1");
    // Its key is handed out when it is saved: the floor made next refers to it.
    EXPECT_GT(building->GetOID(), 0);
    TLevel *floor = add(building->GetLevelList(), LT::ltFloor, "F1");
    TLevel *office = add(floor->GetLevelList(), LT::ltRoom, "O1");
    // No separate Update of the mapper list follows; the rows are read directly after the
    // transaction ends.
    db.List->EndTransaction();
    ASSERT_GT(floor->GetOID(), 0);
    ASSERT_GT(office->GetOID(), 0);
    // The three checks follow the chain up: B1 lies under CU, F1 under B1 and O1 under F1.
    EXPECT_EQ(level(building->GetOID(), "Previous").toInt(), customerOID);
    EXPECT_EQ(level(floor->GetOID(), "Previous").toInt(), building->GetOID());
    EXPECT_EQ(level(office->GetOID(), "Previous").toInt(), floor->GetOID());
}

TEST_P(TransactionTest, ANewParentWrittenBeforeItsChildIsUndoneWithAFailedTransactionAndStoredLater)
{
    // Declared outside the lambda because both objects outlive the failed transaction and are
    // saved again below.
    TLevel *building = nullptr, *floor = nullptr;
    EXPECT_THROW(db.List->RunInTransaction([&] {
        // The building is added but not saved itself. Saving the floor has to write it first,
        // since the floor's row needs its key.
        building = customer->GetLevelList()->Add(LT::ltBuilding);
        floor = add(building->GetLevelList(), LT::ltFloor, "F1"); // the child reaches the writer first
        EXPECT_GT(building->GetOID(), 0);
        throw EBaseError(QStringLiteral("stopped"));
    }),
                 EBaseError);
    // Counted after the failure, so the later difference of two is exactly the building and the
    // floor. The building had no user ID yet, which is why the next check looks for F1.
    const int stored = db.Count(QStringLiteral("Levels"));
    EXPECT_EQ(db.Count(QStringLiteral("Levels"), QStringLiteral("\"UserIndex\" = ?"), {"F1"}), 0);
    building->SetUserID(QStringLiteral("B1"));
    // The failure undid the rows but the objects are still there. If the building still counted as
    // stored, its row would be missing and the total would come out one short.
    building->Update();
    floor->Update();
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count(QStringLiteral("Levels")), stored + 2);
    EXPECT_EQ(level(building->GetOID(), "Previous").toInt(), customerOID);
    EXPECT_EQ(level(floor->GetOID(), "Previous").toInt(), building->GetOID());
}

TEST_P(TransactionTest, AllOrNothingTransactionStoresEverythingOrLeavesNoWrite)
{
    TLevel *second = add(customer->GetLevelList(), LT::ltRoom, "R2");
    db.List->Update(nullptr);
    const std::int32_t secondOID = second->GetOID();
    const int levels = db.Count(QStringLiteral("Levels"));
    // An insert, an update and a delete, with an inner transaction, then a failure.
    const auto work = [&](bool Fail) {
        RunInTransaction([&] {
            add(customer->GetLevelList(), LT::ltBuilding, "B1");
            room->SetText(QStringLiteral("changed"));
            room->Update();
            // The inner transaction ends before the failure is thrown. Its delete must still be
            // undone with the outer one, which the check for R2 below shows.
            db.List->BeginTransaction();
            second->Delete();
            db.List->EndTransaction();
            if (Fail)
                throw EBaseError(QStringLiteral("stopped"));
        });
    };
    EXPECT_THROW(work(true), EBaseError);
    // A transaction left open here would take in the writes that follow.
    EXPECT_FALSE(db.List->GetInTransaction());
    // Writes whatever may still be pending, so that a change left over from the failed work would
    // show up in the checks below.
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count(QStringLiteral("Levels")), levels);
    EXPECT_EQ(db.Count(QStringLiteral("Levels"), QStringLiteral("\"UserIndex\" = ?"), {"B1"}), 0);
    EXPECT_EQ(level(secondOID, "UserIndex").toString(), QStringLiteral("R2"));
    EXPECT_NE(level(roomOID, "Name").toString(), QStringLiteral("changed"));

    // The objects still carry the state of the failed run, such as the changed room text and the
    // deleted second room. The successful run therefore starts from objects read from the rows.
    reload();
    second = static_cast<TLevel *>(db.MapperOf(TRoom::StaticClassInfo()).CreateInstance(secondOID));
    work(false);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count(QStringLiteral("Levels")), levels); // one in, one out
    EXPECT_EQ(db.Count(QStringLiteral("Levels"), QStringLiteral("\"UserIndex\" = ?"), {"B1"}), 1);
    EXPECT_EQ(db.Count(QStringLiteral("Levels"), QStringLiteral("\"IDX\" = ?"), {secondOID}), 0);
    EXPECT_EQ(level(roomOID, "Name").toString(), QStringLiteral("changed"));
}

TEST_P(TransactionTest, FailingWorkPlanImportLeavesThePlansInRowsAndList)
{
    QStringList lines;
    for (const char *id : {"WP1", "WP2"}) {
        auto *plan = static_cast<TWorkPlan *>(customer->GetWorkPlanList()->Add());
        plan->SetUserID(QLatin1String(id));
        plan->SetPlanType(TPlanType::ptPlanType0);
        plan->SetPeriodType(TPeriodType::ptPeriod1);
        plan->Update();
        db.List->Update(nullptr);
        lines << db.MapperOf(TWorkPlan::StaticClassInfo()).ExportObject(plan);
    }
    reload();
    // Lists the IDs that have exactly one row. A lost plan and a doubled one both drop out, so
    // comparing with the full list catches either.
    const auto storedIDs = [&] {
        QStringList ids;
        for (const char *id : {"WP1", "WP2"})
            if (db.Count(QStringLiteral("WorkPlans"), QStringLiteral("\"ID\" = ?"), {id}) == 1)
                ids << QLatin1String(id);
        return ids;
    };
    TWorkPlanList *plans = customer->GetWorkPlanList();
    ASSERT_EQ(plans->GetCount(), 2);
    int seen = 0;
    TImportModifyer import;
    // The first plan is let through and the second refused, so the failure comes when the import
    // is already under way.
    refuseNth<TWorkPlan>(import, lines, 2, seen);
    // The callback throws EBaseError; what leaves Modify is EModifyException.
    EXPECT_THROW(plans->Modify(import), EModifyException);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count(QStringLiteral("WorkPlans")), 2);
    EXPECT_EQ(storedIDs(), (QStringList{"WP1", "WP2"}));
    ASSERT_EQ(plans->GetCount(), 2);
    TWorkPlan *found = plans->FindWorkPlan(QStringLiteral("WP2"), TPlanType::ptPlanType0, TPeriodType::ptPeriod1);
    ASSERT_TRUE(found);
    EXPECT_GT(found->GetOID(), 0);
}

TEST_P(TransactionTest, WorkPlanImportReplacesThePlansWithTheImportedOnes)
{
    // Two plans with totals and an assigned room sum are exported, then one is renamed and a third
    // added: the import gives back exactly the exported plans, in the list and in the rows, and the
    // replaced plans leave no total or assignment behind.
    QStringList lines;
    for (const char *id : {"WP1", "WP2"}) {
        auto *plan = static_cast<TWorkPlan *>(customer->GetWorkPlanList()->Add());
        plan->SetUserID(QLatin1String(id));
        plan->SetText(QStringLiteral("plan ") + QLatin1String(id));
        plan->SetPlanType(TPlanType::ptPlanType0);
        plan->SetPeriodType(TPeriodType::ptPeriod1);
        plan->Update();
        plan->AddTotalSum(TObjectType::otFloor, TWorkType::wtCleaning, 30, 12);
        auto *sum = static_cast<TLevelSum *>(room->GetSumList()->Add());
        sum->SetObjectType(TObjectType::otFloor);
        sum->SetWorkType(TWorkType::wtCleaning);
        sum->SetPeriodType(TPeriodType::ptPeriod1);
        sum->SetPlanType(TPlanType::ptPlanType0);
        sum->SetTime(30);
        // Ties the room's sum to this plan; the row keeps the plan's key in WorkPlanIDX, which the
        // orphan check reads.
        sum->SetWorkPlan(plan);
        sum->Update();
        db.List->Update(nullptr);
        lines << db.MapperOf(TWorkPlan::StaticClassInfo()).ExportObject(plan);
    }
    TWorkPlanList *plans = customer->GetWorkPlanList();
    // Changed after the export, so the line still carries "plan WP1" and the import has to bring
    // that text back.
    plans->GetItems(0)->SetText(QStringLiteral("renamed"));
    plans->GetItems(0)->Update();
    auto *third = static_cast<TWorkPlan *>(plans->Add());
    third->SetUserID(QStringLiteral("WP3"));
    third->Update();
    reload();
    plans = customer->GetWorkPlanList();
    ASSERT_EQ(plans->GetCount(), 3);
    const QString orphanTotals = QStringLiteral("\"OwnerIDX\" NOT IN (SELECT \"IDX\" FROM \"WorkPlans\")");
    // Sums without a plan are left out by the first condition, so a released sum does not count as
    // an orphan.
    const QString orphanAssignments =
        QStringLiteral("\"WorkPlanIDX\" > 0 AND \"WorkPlanIDX\" NOT IN (SELECT \"IDX\" FROM \"WorkPlans\")");
    // Without totals and assignments to begin with, the orphan checks after the import would pass
    // for nothing.
    ASSERT_GT(db.Count(QStringLiteral("WorkPlanTotalSum")), 0);
    ASSERT_EQ(db.Count(QStringLiteral("LevelSum"), QStringLiteral("\"WorkPlanIDX\" > 0")), 2);

    TImportModifyer import;
    for (const QString &line : lines)
        import.Add(line);
    plans->Modify(import);
    db.List->Update(nullptr);
    // Captures plans by reference, so the second call looks at the list fetched after the reload.
    // The first call tests the list the import worked on, the second what the rows give back.
    const auto check = [&](const char *When) {
        SCOPED_TRACE(When);
        EXPECT_EQ(db.Count(QStringLiteral("WorkPlans")), 2);
        EXPECT_EQ(db.Count(QStringLiteral("WorkPlanTotalSum"), orphanTotals), 0);
        EXPECT_EQ(db.Count(QStringLiteral("LevelSum"), orphanAssignments), 0);
        EXPECT_EQ(db.Count(QStringLiteral("LevelSum")), 2); // released, not deleted
        for (const char *id : {"WP1", "WP2"})
            EXPECT_EQ(db.Value(QStringLiteral("WorkPlans"), QStringLiteral("Name"), QStringLiteral("\"ID\" = ?"), {id}).toString(),
                      QStringLiteral("plan ") + QLatin1String(id));
        ASSERT_EQ(plans->GetCount(), 2);
        TWorkPlan *first = plans->FindWorkPlan(QStringLiteral("WP1"), TPlanType::ptPlanType0, TPeriodType::ptPeriod1);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->GetText(), QStringLiteral("plan WP1"));
        EXPECT_GT(first->GetOID(), 0);
        EXPECT_TRUE(plans->FindWorkPlan(QStringLiteral("WP2"), TPlanType::ptPlanType0, TPeriodType::ptPeriod1));
        EXPECT_FALSE(plans->FindWorkPlan(QStringLiteral("WP3"), TPlanType::ptPlanType0, TPeriodType::ptPeriod1));
    };
    check("after the import");
    reload();
    plans = customer->GetWorkPlanList();
    check("read again");
}

TEST_P(TransactionTest, FailingSumImportLeavesTheStoredValuesInRowsAndList)
{
    // Two sums with a planning each; the lines carry other times. The customer is not being imported, so the lines go
    // into the sums of their keys.
    QStringList lines;
    std::int32_t keys[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto *sum = static_cast<TLevelSum *>(room->GetSumList()->Add());
        sum->SetObjectType(i == 0 ? TObjectType::otFloor : TObjectType::otWall);
        sum->SetWorkType(TWorkType::wtCleaning);
        sum->SetPeriodType(TPeriodType::ptPeriod1);
        sum->SetPlanType(TPlanType::ptPlanType0);
        sum->SetTime(30 + i);
        sum->Update();
        // A sum is exported with a planning only.
        sum->GetWeekPlanningList()->Add()->Update();
        db.List->Update(nullptr);
        lines << db.MapperOf(TLevelSum::StaticClassInfo()).ExportObject(sum);
        // The line was exported with time 30 + i, then the stored time becomes 5 + i. For the two
        // sums that is 30 and 31 in the lines against 5 and 6 in the rows, so an imported value
        // that slipped through is recognisable.
        sum->SetTime(5 + i);
        sum->Update();
        db.List->Update(nullptr);
        keys[i] = sum->GetOID();
    }
    reload();
    const auto stored = [&](int I) {
        return db.Value(QStringLiteral("LevelSum"), QStringLiteral("TimeCmin"), QStringLiteral("\"IDX\" = ?"), {keys[I]})
            .toDouble();
    };
    TLevelSumList *sums = room->GetSumList();
    int seen = 0;
    TImportModifyer import;
    refuseNth<TLevelSum>(import, lines, 2, seen);
    EXPECT_THROW(sums->Modify(import), EModifyException);
    db.List->Update(nullptr);
    EXPECT_EQ(stored(0), 5);
    EXPECT_EQ(stored(1), 6);
    ASSERT_EQ(sums->GetCount(), 2);
    // Looked up by its old key: the first sum, whose line was not refused, must be back at 5 in
    // memory too, not at 30.
    auto *floor = static_cast<TLevelSum *>(sums->GetItemByID(keys[0]));
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->GetTime(), 5);
}

TEST_P(TransactionTest, FailingPlanningImportLeavesThePlanningsInRowsAndList)
{
    auto *sum = static_cast<TLevelSum *>(room->GetSumList()->Add());
    sum->SetObjectType(TObjectType::otFloor);
    sum->SetWorkType(TWorkType::wtCleaning);
    sum->SetPeriodType(TPeriodType::ptPeriod1);
    sum->SetPlanType(TPlanType::ptPlanType0);
    sum->SetTime(5);
    sum->Update();
    db.List->Update(nullptr);
    const std::int32_t sumOID = sum->GetOID();
    QStringList lines;
    for (const TFreqPeriodType freq : {TFreqPeriodType::fptWeekly, TFreqPeriodType::fptDaily}) {
        auto *week = static_cast<TWeekPlanning *>(sum->GetWeekPlanningList()->Add());
        week->SetFreqPeriodType(freq);
        // Different times, so that the check at the end can tell the daily planning from the
        // weekly one.
        week->SetTime(freq == TFreqPeriodType::fptWeekly ? 30 : 40);
        week->Update();
        db.List->Update(nullptr);
        lines << db.MapperOf(TWeekPlanning::StaticClassInfo()).ExportObject(week);
    }
    reload();
    // reload() restores the customer and the room only, so the sum is fetched by its key.
    sum = static_cast<TLevelSum *>(db.MapperOf(TLevelSum::StaticClassInfo()).CreateInstance(sumOID));
    TWeekPlanningList *plannings = sum->GetWeekPlanningList();
    ASSERT_EQ(plannings->GetCount(), 2);
    int seen = 0;
    TImportModifyer import;
    refuseNth<TWeekPlanning>(import, lines, 2, seen);
    EXPECT_THROW(plannings->Modify(import), EModifyException);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count(QStringLiteral("WeekPlanning"), QStringLiteral("\"OwnerIDX\" = ?"), {sumOID}), 2);
    ASSERT_EQ(plannings->GetCount(), 2);
    // Asserted first because the next line dereferences the result.
    ASSERT_TRUE(plannings->Find(0, TFreqPeriodType::fptDaily));
    EXPECT_EQ(plannings->Find(0, TFreqPeriodType::fptDaily)->GetTime(), 40);
}

// Runs each test above once per flavour; StoreFlavourName supplies the suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Flavours, TransactionTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
