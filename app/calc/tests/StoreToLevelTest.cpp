// Storing a calculated room into its level's sums on SQLite: the keys written, the other plan
// type's sums and plannings left alone, plannings of vanished frequencies deleted, and an
// unchanged room stored again without a single write.

#include "app/calc/UCalcModel.h"
#include "persistence/mapping/ProxyVariants.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"

#include "domain/levels/Rooms.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/timestandards/ObjWorkTypeFreqs.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using LT = TLevelType;
using O = TObjectType;
using W = TWorkType;
using P = TPeriodType;
using T = TPlanType;

// Each test works on one room below a customer in a SQLite database and on a calculation model
// with two cleaning rows, floor and wall. The pattern is store(), then a look at the tables
// through db. reload() goes in between when the next store must start from what the database holds
// instead of from loaded objects.
class StoreToLevelTest : public testing::Test {
protected:
    StoreToLevelTest()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        TLevel *customer = top->Add(LT::ltCustomer);
        customer->SetUserID(QStringLiteral("CU"));
        TLevel *room = customer->GetLevelList()->Add(LT::ltRoom);
        room->SetUserID(QStringLiteral("R1"));
        db.List->Update(nullptr);
        // The OID is read after the update and is all that is kept of the room, because the loaded
        // object does not outlive a reload().
        roomOID = room->GetOID();
        model.SetAreaNetto(20);
        model.SetSelectedPlanType(T::ptPlanType0);
        row(O::otFloor, 100, 10);
        // Added last, so wallRow is not held across another AddElement.
        wallRow = &row(O::otWall, 50, 4);
        // Only the floor gets a frequency, so the wall sum is stored without a planning.
        frequency(O::otFloor, 100, 5, 0.2);
    }
    ~StoreToLevelTest() override
    {
        // Persistence is switched off before the list is released, in the same order as in
        // reload(), where the room is still found by its OID afterwards.
        top->SetPersistent(false);
        top.reset();
    }
    calc::TCalcElement &row(O Type, double P1Time, double P1Cost)
    {
        calc::TCalcElements &rows = model.GetElements();
        // The counter is moved on first and then read as the OID, which keeps the rows apart.
        rows.NextNewRecID();
        calc::TElementInput in;
        in.ItemType = TItemType::itObject;
        in.ObjectType = Type;
        in.WorkType = W::wtCleaning;
        in.OID = rows.GetNewRecCounter();
        calc::TCalcElement &r = *rows.GetElement(rows.AddElement(in));
        r.Times[1] = P1Time;
        r.Costs[1] = P1Cost;
        return r;
    }
    void frequency(O Type, double Time, double Cost, double Factor)
    {
        TObjWorkTypeFreq *e = freqs.FindOrAdd(Type, W::wtCleaning, 0, P::ptPeriod1, TFreqPeriodType::fptWeekly);
        e->TimeSum = Time;
        e->CostSum = Cost;
        e->FreqValue = Factor;
    }
    // Asks the mapper by OID on each call, so the pointer must not be kept over a reload().
    TLevel *room() { return static_cast<TLevel *>(db.MapperOf(TRoom::StaticClassInfo()).CreateInstance(roomOID)); }
    void store()
    {
        // The order matters: the sums come from the current rows, StoreToLevel puts them into the
        // loaded room, and only the update brings them to the database.
        model.GetCalcSums().Calculate();
        model.GetCalcSums().StoreToLevel(*room(), freqs);
        db.List->Update(nullptr);
    }
    void reload()
    {
        top->SetPersistent(false);
        top.reset();
        db.Reload();
        // The new list stays empty. It keeps top non-null for the destructor and the next
        // reload(), which both call through it.
        top = MakeOwned<TLevelList>();
    }
    QVariant sumColumn(std::int32_t Key, const char *Column)
    {
        // Selects by key alone, which is enough while the database holds a single room. A key
        // without a row gives an invalid QVariant.
        return db.Value(QStringLiteral("LevelSum"), QLatin1String(Column), QStringLiteral("\"TimeCostType\" = ?"), {Key});
    }
    std::int32_t key(O Object, W Work, P Period, T Plan) { return EncodeTimeCostType(Object, Work, Period, Plan); }

    TMapperDatabase db;
    TOwned<TLevelList> top;
    std::int32_t roomOID = 0;
    calc::TCalcModel model;
    calc::TCalcElement *wallRow = nullptr;
    TObjWorkTypeFreqList freqs;
};

TEST_F(StoreToLevelTest, WritesTheKeysOfTheRoomAndLeavesTheOtherPlanTypeAlone)
{
    // A sum of plan type 1 with a planned week, calculated earlier.
    {
        // The pointers stay inside this block because the reload() at its end drops the objects
        // behind them.
        auto *other = static_cast<TLevelSum *>(room()->GetSumList()->Add());
        other->SetObjectType(O::otFloor);
        other->SetWorkType(W::wtCleaning);
        other->SetPeriodType(P::ptPeriod1);
        other->SetPlanType(T::ptPlanType1);
        other->SetTime(77);
        auto *week = static_cast<TWeekPlanning *>(other->GetWeekPlanningList()->Add());
        week->SetFreqPeriodType(TFreqPeriodType::fptWeekly);
        week->SetTime(7);
        week->SetPlanningCode(TDays{TDay::d01});
        db.List->Update(nullptr);
        reload();
    }
    store();
    const std::int32_t all = key(O::otAllObjects, W::wtAllTypes, P::ptPeriod1, T::ptPlanType0);
    // The literal pins the key encoding. The other keys here come from the same function as the
    // stored ones and would follow a change unnoticed.
    EXPECT_EQ(all, 21000);
    // 100 of the floor plus 50 of the wall; the costs are 10 + 4. The area below is the room's 20
    // and is not added up per row.
    EXPECT_EQ(sumColumn(all, "TimeCmin").toDouble(), 150); // rows of every object type
    EXPECT_EQ(sumColumn(all, "Cost").toDouble(), 14);
    EXPECT_EQ(sumColumn(all, "WorkingArea").toDouble(), 20);
    for (auto [o, w, time] : {std::tuple(O::otFloor, W::wtCleaning, 100.0), std::tuple(O::otFloor, W::wtAllTypes, 100.0),
                              std::tuple(O::otWall, W::wtCleaning, 50.0), std::tuple(O::otWall, W::wtAllTypes, 50.0),
                              std::tuple(O::otAllObjects, W::wtCleaning, 150.0)})
        EXPECT_EQ(sumColumn(key(o, w, P::ptPeriod1, T::ptPlanType0), "TimeCmin").toDouble(), time) << Ord(o) << Ord(w);
    // Floor, wall and all objects, each for cleaning and for all work types, make the six.
    EXPECT_EQ(db.Count(QStringLiteral("LevelSum")), 7); // six of plan type 0 and the other plan type's

    // The other plan type's sum and planning kept their values and code.
    const std::int32_t otherKey = key(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType1);
    EXPECT_EQ(sumColumn(otherKey, "TimeCmin").toDouble(), 77);
    const int otherOID = sumColumn(otherKey, "IDX").toInt();
    const auto planning = [&](int Owner, const char *Column) {
        return db.Value(QStringLiteral("WeekPlanning"), QLatin1String(Column), QStringLiteral("\"OwnerIDX\" = ?"), {Owner});
    };
    EXPECT_EQ(planning(otherOID, "TimeCmin").toDouble(), 7);
    EXPECT_EQ(planning(otherOID, "PlanningCode").toInt(), 1);
    // The calculated sum got the planning of its frequency.
    const int floorOID = sumColumn(key(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0), "IDX").toInt();
    // Time and factor are those given to frequency() in the fixture.
    EXPECT_EQ(planning(floorOID, "TimeCmin").toDouble(), 100);
    EXPECT_EQ(planning(floorOID, "Factor").toDouble(), 0.2);
    // One planning for the floor and one for the other plan type.
    EXPECT_EQ(db.Count(QStringLiteral("WeekPlanning")), 2);

    // The frequency is gone: its planning goes, the other plan type's stays.
    reload();
    // Emptied after the reload, so the planning to be deleted is one read from the database.
    freqs = TObjWorkTypeFreqList();
    store();
    EXPECT_EQ(db.Count(QStringLiteral("WeekPlanning")), 1);
    EXPECT_EQ(planning(otherOID, "TimeCmin").toDouble(), 7);
    EXPECT_EQ(sumColumn(otherKey, "TimeCmin").toDouble(), 77);
}

TEST_F(StoreToLevelTest, StoringAnUnchangedRoomAgainWritesNothing)
{
    store();
    reload();
    // Created after the first store, whose writes are expected and must not count.
    TSqliteWriteCounter counter(db.Connection());
    store();
    EXPECT_EQ(counter.Writes(), 0) << counter.Log.constData();
    // Still unchanged while the objects stay loaded.
    store();
    // The same counter has run through both stores.
    EXPECT_EQ(counter.Writes(), 0);
}

// A key that loses its time takes two stores to disappear: the first writes the zero, the next
// deletes the row.
TEST_F(StoreToLevelTest, KeyWithoutTimeIsWrittenWithZeroThenDeleted)
{
    store();
    wallRow->Times[1] = 0; // the wall row loses its time
    store();
    const std::int32_t wall = key(O::otWall, W::wtCleaning, P::ptPeriod1, T::ptPlanType0);
    EXPECT_EQ(sumColumn(wall, "TimeCmin").toDouble(), 0);
    // Nothing changed in the model since the last store; this one finds the sum already at zero.
    store();
    EXPECT_FALSE(sumColumn(wall, "TimeCmin").isValid());
    // The total drops from 150 to the floor's 100.
    EXPECT_EQ(sumColumn(key(O::otAllObjects, W::wtAllTypes, P::ptPeriod1, T::ptPlanType0), "TimeCmin").toDouble(), 100);
}

} // namespace
} // namespace kv::test
