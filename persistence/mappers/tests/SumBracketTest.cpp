// The calculation bracket of the level sums on SQLite: which statements each way through the
// bracket issues, counted by SQLite's own trace hook, and the sum and planning rows it leaves; and
// the imports of sums and plannings (a failing one keeps the old plannings).

#include "persistence/mappers/TimeCostProxy.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"

#include "domain/core/CollectionModifyers.h"
#include "domain/levels/Rooms.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using LT = TLevelType;
using O = TObjectType;
using W = TWorkType;
using P = TPeriodType;
using T = TPlanType;

using TWriteCounter = TSqliteWriteCounter;

class SumBracketTest : public testing::Test {
protected:
    SumBracketTest()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        TLevel *customer = top->Add(LT::ltCustomer);
        customer->SetUserID(QStringLiteral("CU"));
        TLevel *room = customer->GetLevelList()->Add(LT::ltRoom);
        room->SetUserID(QStringLiteral("R1"));
        db.List->Update(nullptr);
        roomOID = room->GetOID();
    }
    ~SumBracketTest() override
    {
        top->SetPersistent(false);
        top.reset();
    }
    // The room as read from its row (after Reload every object is read again).
    TLevel *room() { return static_cast<TLevel *>(db.MapperOf(TRoom::StaticClassInfo()).CreateInstance(roomOID)); }
    TLevelSumList *sums() { return room()->GetSumList(); }
    // A stored sum (floor cleaning, period 1, plan type 0) with Time, read back from its row.
    std::int32_t storedSum(double Time)
    {
        auto *sum = static_cast<TLevelSum *>(sums()->Add());
        sum->SetObjectType(O::otFloor);
        sum->SetWorkType(W::wtCleaning);
        sum->SetPeriodType(P::ptPeriod1);
        sum->SetPlanType(T::ptPlanType0);
        sum->SetTime(Time);
        db.List->Update(nullptr);
        const std::int32_t oid = sum->GetOID();
        reload();
        return oid;
    }
    void reload()
    {
        top->SetPersistent(false);
        top.reset();
        db.Reload();
        top = MakeOwned<TLevelList>();
    }
    TLevelSum *theSum() { return static_cast<TLevelSum *>(sums()->GetSum(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0)); }
    int sumRows() { return db.Count(QStringLiteral("LevelSum")); }
    double storedTime(std::int32_t OID)
    {
        return db.Value(QStringLiteral("LevelSum"), QStringLiteral("TimeCmin"), QStringLiteral("\"IDX\" = ?"), {OID}).toDouble();
    }

    TMapperDatabase db;
    TOwned<TLevelList> top;
    std::int32_t roomOID = 0;
};

TEST_F(SumBracketTest, ClearedStoredSumIsWrittenWithZeroThenDeletedByTheNextBracket)
{
    const std::int32_t oid = storedSum(5);
    {
        TLevelSumList *list = sums();
        TWriteCounter counter(db.Connection());
        list->BeginCalc(false);
        list->ClearSums();
        list->EndCalc();
        db.List->Update(nullptr);
        EXPECT_EQ(counter.Updates, 1) << counter.Log.constData();
        EXPECT_EQ(counter.Inserts + counter.Deletes, 0);
    }
    EXPECT_EQ(storedTime(oid), 0);
    reload();
    {
        TLevelSumList *list = sums();
        TWriteCounter counter(db.Connection());
        list->BeginCalc(false);
        list->ClearSums();
        list->EndCalc();
        db.List->Update(nullptr);
        EXPECT_EQ(counter.Deletes, 1) << counter.Log.constData();
        EXPECT_EQ(counter.Inserts + counter.Updates, 0);
        EXPECT_EQ(list->GetCount(), 0);
    }
    EXPECT_EQ(sumRows(), 0);
}

TEST_F(SumBracketTest, BracketWaysThatWriteNothing)
{
    struct Case {
        const char *Name;
        std::function<void(TLevelSumList &, TLevelSum &)> Inside;
        bool Clear;
        double Time;
    };
    const Case cases[] = {
        // Opened with Clear and given nothing: the old values come back, nothing is written.
        {"clear, no values", [](TLevelSumList &, TLevelSum &) {}, true, 5},
        // A new value differing in the eighth decimal only counts as unchanged.
        {"eighth decimal", [](TLevelSumList &, TLevelSum &S) { S.SetTime(5.00000001); }, false, 5},
        // An inner bracket decides nothing: the outer one sees the same value again.
        {"inner bracket",
         [](TLevelSumList &L, TLevelSum &S) {
             L.BeginCalc(false);
             S.SetTime(9);
             L.EndCalc();
             EXPECT_EQ(L.CalcCount(), 1);
             S.SetTime(5);
         },
         false, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::int32_t oid = storedSum(5);
        TLevelSumList *list = sums();
        TWriteCounter counter(db.Connection());
        list->BeginCalc(c.Clear);
        c.Inside(*list, *theSum());
        list->EndCalc();
        db.List->Update(nullptr);
        EXPECT_EQ(counter.Writes(), 0);
        EXPECT_NEAR(theSum()->GetTime(), c.Time, 1e-6);
        EXPECT_EQ(storedTime(oid), 5);
        // Fresh start for the next case.
        theSum()->Delete();
        db.List->Update(nullptr);
        reload();
    }
}

TEST_F(SumBracketTest, SumAddedInsideTheBracketIsInsertedAtItsEnd)
{
    TLevelSumList *list = sums();
    TWriteCounter counter(db.Connection());
    list->BeginCalc(false);
    auto *sum = static_cast<TLevelSum *>(list->Add());
    sum->SetUpdating(true);
    sum->SetLoaded(true);
    sum->SetObjectType(O::otWall);
    sum->SetWorkType(W::wtCleaning);
    sum->SetPeriodType(P::ptPeriod2);
    sum->SetPlanType(T::ptPlanType1);
    sum->SetTime(10);
    EXPECT_EQ(counter.Writes(), 0); // nothing before the bracket closes
    list->EndCalc();
    db.List->Update(nullptr);
    EXPECT_EQ(counter.Inserts, 1);
    ASSERT_GT(sum->GetOID(), 0);
    EXPECT_EQ(db.Value(QStringLiteral("LevelSum"), QStringLiteral("TimeCostType"), QStringLiteral("\"IDX\" = ?"),
                       {sum->GetOID()}).toInt(),
              33013); // period 3, plan type 3, work 1, object 3
    EXPECT_EQ(storedTime(sum->GetOID()), 10);
}

// Outside any bracket a new sum joins its list without a row; its first value writes it, keys
// and value in one insert.
TEST_F(SumBracketTest, NewSumWithoutValuesStaysUnwrittenUntilItGetsOne)
{
    TLevelSumList *list = sums();
    TWriteCounter counter(db.Connection());
    auto *sum = static_cast<TLevelSum *>(list->Add());
    sum->SetObjectType(O::otWall);
    sum->SetWorkType(W::wtCleaning);
    sum->SetPeriodType(P::ptPeriod2);
    sum->SetPlanType(T::ptPlanType1);
    db.List->Update(nullptr);
    EXPECT_EQ(counter.Writes(), 0) << counter.Log.constData();
    EXPECT_EQ(sum->GetOID(), 0);
    EXPECT_EQ(list->GetSum(O::otWall, W::wtCleaning, P::ptPeriod2, T::ptPlanType1), sum);
    EXPECT_EQ(sumRows(), 0);

    sum->SetTime(10);
    db.List->Update(nullptr);
    EXPECT_EQ(counter.Inserts, 1) << counter.Log.constData();
    EXPECT_EQ(counter.Updates + counter.Deletes, 0);
    ASSERT_GT(sum->GetOID(), 0);
    EXPECT_EQ(db.Value(QStringLiteral("LevelSum"), QStringLiteral("TimeCostType"), QStringLiteral("\"IDX\" = ?"),
                       {sum->GetOID()}).toInt(),
              33013); // period 3, plan type 3, work 1, object 3
    EXPECT_EQ(storedTime(sum->GetOID()), 10);
}

TEST_F(SumBracketTest, AssignedSumAtZeroStays)
{
    auto *plan = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
    plan->SetUserID(QStringLiteral("WP"));
    db.List->Update(nullptr);
    const std::int32_t planOID = plan->GetOID();
    const std::int32_t oid = storedSum(5);
    ASSERT_NE(theSum(), nullptr);
    theSum()->SetWorkPlan(static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(planOID)));
    db.List->Update(nullptr);
    for (int round = 0; round < 2; ++round) {
        TLevelSumList *list = sums();
        list->BeginCalc(false);
        list->ClearSums();
        list->EndCalc();
        db.List->Update(nullptr);
    }
    EXPECT_EQ(sumRows(), 1);
    EXPECT_EQ(storedTime(oid), 0);
}

TEST_F(SumBracketTest, BadPackedKeyInARowIsSkipped)
{
    storedSum(5);
    // Work type 15 and period 31 lie outside their ranges; such rows are not read.
    db.Execute(QStringLiteral("INSERT INTO \"LevelSum\" (\"IDX\", \"OwnerIDX\", \"TimeCostType\", \"TimeCmin\") "
                              "VALUES (900, ?, 21152, 3), (901, ?, 321012, 4)"),
               {roomOID, roomOID});
    TLevelSumList *list = sums();
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItems(0)->GetTime(), 5);
}

TEST_F(SumBracketTest, PlanningsOfASumTheCalculationDidNotClearKeepTheirValuesAndCode)
{
    const std::int32_t oid = storedSum(5);
    {
        auto *week = static_cast<TWeekPlanning *>(theSum()->GetWeekPlanningList()->Add());
        week->SetFreqPeriodType(TFreqPeriodType::fptWeekly);
        week->SetTime(30);
        week->SetPlanningCode(TDays{TDay::d01, TDay::d03});
        db.List->Update(nullptr);
        reload();
    }
    // A bracket over the list that clears another plan type only.
    TLevelSumList *list = sums();
    TWriteCounter counter(db.Connection());
    list->BeginCalc(false);
    list->ClearSums(T::ptPlanType1);
    list->EndCalc();
    db.List->Update(nullptr);
    EXPECT_EQ(counter.Writes(), 0);
    ASSERT_EQ(db.Count(QStringLiteral("WeekPlanning")), 1);
    ASSERT_EQ(sums()->GetCount(), 1);
    EXPECT_EQ(db.Value(QStringLiteral("WeekPlanning"), QStringLiteral("TimeCmin"), QStringLiteral("\"OwnerIDX\" = ?"),
                       {oid}).toDouble(),
              30);
    TWeekPlanning *week = theSum()->GetWeekPlanningList()->GetItems(0);
    EXPECT_EQ(week->GetTime(), 30);
    EXPECT_EQ(week->GetPlanningCode(), (TDays{TDay::d01, TDay::d03}));

    // Cleared by the calculation of its own plan type and given no value: the planning goes.
    list->BeginCalc(false);
    list->ClearSums(T::ptPlanType0);
    list->EndCalc();
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count(QStringLiteral("WeekPlanning")), 0);
}

TEST_F(SumBracketTest, ImportReplacesThePlanningsOrKeepsThemAllWhenItFails)
{
    const std::int32_t oid = storedSum(5);
    QStringList lines;
    {
        for (double time : {30.0, 40.0}) {
            auto *week = static_cast<TWeekPlanning *>(theSum()->GetWeekPlanningList()->Add());
            week->SetFreqPeriodType(time == 30 ? TFreqPeriodType::fptWeekly : TFreqPeriodType::fptDaily);
            week->SetTime(time);
            db.List->Update(nullptr);
            lines << db.MapperOf(TWeekPlanning::StaticClassInfo()).ExportObject(week);
        }
        reload();
    }
    const auto times = [&] {
        QList<double> t;
        TSqliteStatement rows(db.Connection(),
                              QStringLiteral("SELECT \"TimeCmin\" FROM \"WeekPlanning\" WHERE \"OwnerIDX\" = ? ORDER BY 1"));
        rows.BindAll({oid});
        while (rows.Step())
            t << rows.ColumnText(0).toDouble();
        return t;
    };
    // Two lines, the second refused with a failure: the old plannings stay, in the database and in
    // the list.
    {
        TImportModifyer import;
        for (const QString &line : lines)
            import.Add(line);
        int items = 0;
        import.SetOnModify([&](TObject *Instance, bool &) {
            if (dynamic_cast<TWeekPlanning *>(Instance) && ++items == 2)
                throw EBaseError(QStringLiteral("line refused"));
        });
        TWeekPlanningList *plannings = theSum()->GetWeekPlanningList();
        EXPECT_THROW(plannings->Modify(import), EModifyException);
        db.List->Update(nullptr);
        EXPECT_EQ(times(), (QList<double>{30, 40}));
        ASSERT_EQ(plannings->GetCount(), 2);
        EXPECT_EQ(plannings->Find(0, TFreqPeriodType::fptDaily)->GetTime(), 40);
    }
    // One line read: it replaces both.
    {
        TImportModifyer import;
        import.Add(lines.first());
        TWeekPlanningList *plannings = theSum()->GetWeekPlanningList();
        plannings->Modify(import);
        db.List->Update(nullptr);
        EXPECT_EQ(times(), (QList<double>{30}));
        ASSERT_EQ(plannings->GetCount(), 1);
        EXPECT_EQ(plannings->GetItems(0)->GetFreqPeriodType(), TFreqPeriodType::fptWeekly);
    }
}

TEST_F(SumBracketTest, ImportedSumOfAKnownKeyFillsThatSumAndADamagedKeyIsSkipped)
{
    const std::int32_t oid = storedSum(5);
    // A sum is exported with a planning (or a work plan) only.
    auto *week = static_cast<TWeekPlanning *>(theSum()->GetWeekPlanningList()->Add());
    week->SetFreqPeriodType(TFreqPeriodType::fptWeekly);
    db.List->Update(nullptr);
    const QString line = db.MapperOf(TLevelSum::StaticClassInfo()).ExportObject(theSum());
    const QString key = QString::number(EncodeTimeCostType(O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0));
    ASSERT_TRUE(line.contains(key));
    db.Execute(QStringLiteral("UPDATE \"LevelSum\" SET \"TimeCmin\" = 9"));
    reload();
    TImportModifyer import;
    import.Add(line);
    import.Add(QString(line).replace(key, QStringLiteral("21152"))); // work type 15
    TLevelSumList *list = sums();
    list->Modify(import);
    db.List->Update(nullptr);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItems(0)->GetOID(), oid);
    EXPECT_EQ(sumRows(), 1);
    EXPECT_EQ(storedTime(oid), 5);
}

} // namespace
} // namespace kv::test
