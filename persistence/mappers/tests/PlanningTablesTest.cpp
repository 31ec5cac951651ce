// The work-plan, sum, record and planning tables on SQLite and on the server: what each row holds,
// which records are left out as empty, and how owners get the keys of their records.

#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/PlanProxy.h"
#include "persistence/mappers/TimeCostProxy.h"
#include "persistence/mappers/tests/FieldRoundTrip.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/levels/Customers.h"
#include "domain/levels/LevelRecords.h"
#include "domain/planning/PlanTypes.h"
#include "domain/levels/Rooms.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/PeriodTotalInfos.h"
#include "domain/timestandards/CleaningDays.h"
#include "persistence/data/SqliteDialect.h"
#include "persistence/data/SqliteTable.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using LT = TLevelType;
using O = TObjectType;
using W = TWorkType;
using P = TPeriodType;
using T = TPlanType;

// ---- the packings ----------------------------------------------------------------------------------

TEST(TimeCostPacking, PacksAndUnpacksBothWays)
{
    // Plain is the packed key of the sums that carry no plan type, WithPlan the key of those that
    // do. Both come from the same object, work type and period, so each case checks the two
    // packings side by side.
    struct Case {
        O Object; W Work; P Period; T Plan; std::int32_t Plain, WithPlan;
    };
    // The last three digits hold object and work type, 012 for floor and cleaning. The plain key
    // puts the whole period above them: 12 * 1000 + 12 = 12012. The other key gives the
    // ten-thousands digit to the plan type and so splits the period: period 12 with plan type 3 is
    // 1 * 100000 + 3 * 10000 + 2 * 1000 + 12 = 132012. Period 30 without plan type gives 300117,
    // where the plain key is 30117.
    const Case cases[] = {
        {O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0, 1012, 21012},       // plan type 2 is ptPlanType0
        {O::otFloor, W::wtCleaning, P(12), T::ptPlanType1, 12012, 132012},
        {O::otOutdoor, W::wtOtherWorkType3, P(30), T::ptNoPlanType, 30117, 300117},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TTimeCostProxy::GetTimeCostType(c.Object, c.Work, c.Period), c.Plain);
        EXPECT_EQ(TTimeCostPTProxy::GetTimeCostType(c.Object, c.Work, c.Period, c.Plan), c.WithPlan);
        O o; W w; P p; T t;
        TTimeCostProxy::OWPPToTypes(c.Plain, o, w, p);
        EXPECT_EQ(std::tuple(o, w, p), std::tuple(c.Object, c.Work, c.Period)) << c.Plain;
        TTimeCostPTProxy::OWPPToTypes(c.WithPlan, o, w, p, t);
        EXPECT_EQ(std::tuple(o, w, p, t), std::tuple(c.Object, c.Work, c.Period, c.Plan)) << c.WithPlan;
        // The plan type can be taken out of a key by itself: 132012 gives its ten-thousands digit
        // 3, with the tens of the period still standing above it.
        EXPECT_EQ(TTimeCostPTProxy::GetPlanType(c.WithPlan), c.Plan);
    }
    // Below period 10 and without plan type the two packings agree.
    EXPECT_EQ(TTimeCostPTProxy::GetTimeCostType(O::otWall, W::wtTechnical, P::ptPeriod3, T::ptNoPlanType),
              TTimeCostProxy::GetTimeCostType(O::otWall, W::wtTechnical, P::ptPeriod3));
}

// ---- fixture ---------------------------------------------------------------------------------------

class PlanningTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    // Builds one customer with one room and writes both, so that records made in a test find an
    // owner that already has a key. The room goes into the customer's own level list, not into the
    // top one.
    PlanningTablesTest()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = add(top.get(), LT::ltCustomer, "CU");
        room = add(static_cast<TLevel *>(customer)->GetLevelList(), LT::ltRoom, "R1");
        db.List->Update(nullptr);
    }
    // The skip sits in SetUp because gtest runs it after the constructor and before the test body.
    // The store and the level tree have therefore been made by the time a test is skipped.
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }
    ~PlanningTablesTest() override
    {
        // The tree is made non-persistent before it is freed, and tests that drop it in the same
        // two steps still read its rows afterwards. The call goes through top, so a test that
        // resets top has to put a new list there before it ends.
        top->SetPersistent(false);
        top.reset();
    }
    static TLevel *add(TLevelList *List, LT Type, const char *UserID)
    {
        TLevel *level = List->Add(Type);
        level->SetUserID(QLatin1String(UserID));
        return level;
    }
    template <typename C> C *make(TBaseObject *Owner = nullptr) { return db.Make<C>(Owner); }
    // The plan is made without an owner, which the row shows as OwnerIDX -1. It is written before
    // it is returned, so the caller can use its key at once.
    TWorkPlan *workPlan(const char *UserID)
    {
        auto *plan = make<TWorkPlan>();
        plan->SetUserID(QLatin1String(UserID));
        db.List->Update(nullptr);
        return plan;
    }
    // Adds a further sum to the room at each call, with floor, cleaning, period 1 and ptPlanType0
    // each time, so its key is 21012. Two calls in one test leave two sums that differ in their
    // time and row key. A Time other than 0 is what earns the sum a row; the final list update
    // writes it.
    TLevelSum *levelSum(double Time)
    {
        auto *sum = static_cast<TLevelSum *>(room->GetSumList()->Add());
        sum->SetObjectType(O::otFloor);
        sum->SetWorkType(W::wtCleaning);
        sum->SetPeriodType(P::ptPeriod1);
        sum->SetPlanType(T::ptPlanType0);
        sum->SetTime(Time);
        sum->Update();
        db.List->Update(nullptr);
        return sum;
    }
    QVariant row(const char *Table, std::int32_t IDX, const char *Column) { return db.RowValue(Table, "IDX", IDX, Column); }

    // The order of these members matters: db refers to what store owns, so store has to be
    // initialised first, and the constructor body already writes through db. Members are destroyed
    // in reverse, so the levels would go before the store as well.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    TOwned<TLevelList> top;
    TLevel *customer = nullptr, *room = nullptr;
};

// What the table file holds, on SQLite only.
class PlanningTablesFileTest : public PlanningTablesTest {
protected:
    // The pointer is dereferenced while the fixture is being built, before SetUp can skip
    // anything. That is why this suite is instantiated for the SQLite flavour alone.
    TMapperDatabase &file = *db.Sqlite();
};

// ---- declarations ----------------------------------------------------------------------------------

TEST_P(PlanningTablesFileTest, TablesAreDeclaredInTheirColumnOrder)
{
    // The lambda's auto return type yields a copy of the column list, so the result does not
    // depend on how long the table definition lives.
    auto columns = [&](const TClassInfo &Class) { return TableDefOf(db.MapperOf(Class).Attributes()).Columns; };
    const auto parameters = columns(TParameterInfo::StaticClassInfo());
    // The sizes are asserted, not just expected, because the lines after them index into the list.
    // The positions matter as well as the count: IDX is not the first column here but follows nine
    // others, and a column that moved would leave the count unchanged.
    ASSERT_EQ(parameters.size(), 22u);
    EXPECT_EQ(parameters[9].Name, QStringLiteral("IDX"));
    EXPECT_EQ(parameters[10].Name, QStringLiteral("ParamPersons"));
    const auto plans = columns(TWorkPlan::StaticClassInfo());
    ASSERT_EQ(plans.size(), 110u);
    EXPECT_EQ(plans[73].Name, QStringLiteral("IDX"));
    const auto costs = columns(ObjectWorkTypes::TCostInfo::StaticClassInfo());
    ASSERT_EQ(costs.size(), 69u);
    // The cost columns fill positions 18 to 67, fifty in a row, and IDX comes last at 68. Checking
    // both ends of the run shows a column that was added, lost or shifted inside it.
    EXPECT_EQ(costs[18].Name, QStringLiteral("CostCeiCleaning"));
    EXPECT_EQ(costs[67].Name, QStringLiteral("CostSupOtherWorkType3"));
    EXPECT_EQ(costs[68].Name, QStringLiteral("IDX"));
    EXPECT_EQ(columns(TCustomerPlan::StaticClassInfo()).size(), 40u);
    EXPECT_EQ(columns(TTrimInfo2::StaticClassInfo()).size(), 25u);
    // Every column reaches the table file.
    EXPECT_EQ(TSqliteDialect::StoredColumns(file.Connection(), "WorkPlans").size(), 110u);
    EXPECT_EQ(TSqliteDialect::StoredColumns(file.Connection(), "CostInfo").size(), 69u);
}

// The mappers of level sums and of work lists describe the same table. Whichever of them is
// checked first, the table has to end up with the columns and indexes of both.
TEST_P(PlanningTablesFileTest, SharedLevelSumTableGetsTheUnionInEitherOrder)
{
    TProxyObject &sums = db.MapperOf(TLevelSum::StaticClassInfo());
    TProxyObject &lists = db.MapperOf(TWorkList::StaticClassInfo());
    for (const auto &order : {std::pair{&sums, &lists}, std::pair{&lists, &sums}}) {
        // Without the drop the second round would find a table that already holds every column,
        // and the reversed order would prove nothing.
        db.Execute("DROP TABLE \"LevelSum\"");
        file.Data.CheckFields(order.first, nullptr);
        file.Data.CheckFields(order.second, nullptr);
        EXPECT_EQ(TSqliteDialect::StoredColumns(file.Connection(), "LevelSum").size(), 11u);
        // Sorted because the order in which the indexes are found may follow the order of the two
        // mappers, which is what this loop changes.
        QStringList indexes = TSqliteDialect::StoredIndexes(file.Connection(), "LevelSum");
        indexes.sort();
        EXPECT_EQ(indexes, (QStringList{"idxOwnerIDX", "idxWorkPlanIDX"}));
    }
    // Owner tables share index names; each keeps its own.
    EXPECT_EQ(TSqliteDialect::StoredIndexes(file.Connection(), "WorkPlans"), QStringList{"idxOwnerIDX"});
}

// Which columns decide that a row is empty: a cleared row is empty; a value in a deciding column
// makes it worth a row, a value anywhere else does not.
TEST_P(PlanningTablesTest, OnlyColumnsWithANullValueDecideEmptiness)
{
    // Decides says whether this one value, set in an otherwise cleared row, makes the row count as
    // filled.
    struct Case {
        const TClassInfo *Class;
        const char *Column;
        QVariant Value;
        bool Decides;
    };
    // Whether a value decides depends on the column's null value, which need not be zero or false.
    // For the work plan's rounds, TrimRound1 set to false fills the row while TrimRound2 set to
    // false leaves it empty. A factor of 99 in Wall likewise counts as content, and so does false
    // in TrimRoundP3R8.
    const Case cases[] = {
        {&TFactorInfo::StaticClassInfo(), "Wall", 99, true},
        {&TFactorInfo::StaticClassInfo(), "Outdoor", 100, false},
        {&TParameterInfo::StaticClassInfo(), "Param20", 0.5, true},
        {&TWPParameterInfo::StaticClassInfo(), "WPCircumference", 1.0, true},
        {&TPeriodTotalInfo::StaticClassInfo(), "Spring", 3.0, true},
        {&TISOInfo::StaticClassInfo(), "ISOCode6", QStringLiteral("9001"), true},
        {&TTrimInfo2::StaticClassInfo(), "TrimRoundP3R8", false, true},
        {&TTrimInfoWP::StaticClassInfo(), "TrimRound1", false, true},
        {&TTrimInfoWP::StaticClassInfo(), "TrimRound2", false, false},
        {&TTrimInfoWP::StaticClassInfo(), "TrimRound8", true, true},
        {&TCleaningDays::StaticClassInfo(), "P3Days", 4, true},
        {&TCleaningDays::StaticClassInfo(), "P1ThoFlo", 4, false},
        {&TCleaningDays::StaticClassInfo(), "P2WeekStartDate", 45000.0, false},
        {&ObjectWorkTypes::TCostInfo::StaticClassInfo(), "CostLocked3", true, false},
        {&ObjectWorkTypes::TCostInfo::StaticClassInfo(), "CostRelation2", QStringLiteral("R"), true},
        {&ObjectWorkTypes::TCostInfo::StaticClassInfo(), "CostSupService", 321, true},
        {&TPlan::StaticClassInfo(), "PlanType", 4, false},
        {&TPlan::StaticClassInfo(), "AvgDailyAreaInfoIDX", 3, true},
        {&TPlan::StaticClassInfo(), "InactiveMode", true, true},
        {&TWeekPlanning::StaticClassInfo(), "Cost", 2.0, false},
        {&TWeekPlanning::StaticClassInfo(), "PlanningCode", 5, true},
        {&TWorkPlanTime::StaticClassInfo(), "TimeCmin", 1.0, true},
        {&TLevelSum::StaticClassInfo(), "WorkPlanIDX", 8, true},
        {&TLevelSum::StaticClassInfo(), "PlanOrder", 8, false},
        {&TWorkPlanSum::StaticClassInfo(), "Cost", 1.0, true},
    };
    for (const Case &c : cases) {
        // This is the mapper's own attribute list, taken by reference and used again by later
        // cases of the same class. It is cleared before and after each case so that no value from
        // one case decides the next.
        TAttributeList &a = db.MapperOf(*c.Class).Attributes();
        a.ClearValues();
        EXPECT_TRUE(a.IsEmpty()) << qPrintable(c.Class->ClassName);
        // Stops the whole test when a column name is unknown, since the next line calls through
        // the result.
        ASSERT_NE(a.AttByName(QLatin1String(c.Column)), nullptr) << c.Column;
        a.AttByName(QLatin1String(c.Column))->SetValue(c.Value);
        EXPECT_EQ(a.IsEmpty(), !c.Decides) << qPrintable(c.Class->ClassName) << " " << c.Column;
        a.ClearValues();
    }
    // A customer plan declares no null value: it is never empty.
    TAttributeList &customerPlan = db.MapperOf(TCustomerPlan::StaticClassInfo()).Attributes();
    // The same clearing that empties every record kind above leaves this one filled, so a customer
    // plan gets its row whatever it holds.
    customerPlan.ClearValues();
    EXPECT_FALSE(customerPlan.IsEmpty());
}

// ---- empty records and their owners -----------------------------------------------------------------

TEST_P(PlanningTablesTest, TrimRecordOfALevelIsStoredOnlyWhileARoundIsOff)
{
    auto *rounds = make<TTrimInfo>();
    // All 24 rounds, three periods of eight, are switched on inside one init block, and Update
    // then hands the record over once. A setter called outside such a block, as with SetRound
    // further down, is picked up by the next list update without that call.
    rounds->BeginInit();
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r)
            rounds->SetRound(p, r, true);
    rounds->EndInit();
    room->SetUsedTrimRounds(rounds);
    rounds->Update();
    db.List->Update(nullptr);
    const std::int32_t level = room->GetOID();
    // With every round on, the record equals its empty state. No row is written, and the level
    // keeps -1 as its reference.
    EXPECT_EQ(db.Count("TrimInfo"), 0);
    EXPECT_EQ(db.Level(level, "UsedTrimInfoIDX").toInt(), -1);

    rounds->SetRound(2, 3, false);
    db.List->Update(nullptr);
    // One list update was enough to insert the record and to put its new key into the level's row.
    // The assertion guards the lookups below, which use the key.
    ASSERT_GT(rounds->GetOID(), 0);
    EXPECT_EQ(db.Count("TrimInfo"), 1);
    EXPECT_EQ(row("TrimInfo", rounds->GetOID(), "TrimRoundP2R3").toInt(), 0);
    EXPECT_EQ(db.Level(level, "UsedTrimInfoIDX").toInt(), rounds->GetOID());

    // Read back through the level, and through the other record kind of the same table.
    const std::int32_t stored = rounds->GetOID();
    // The level tree is freed before the reload, so room and customer point to nothing from here
    // on. The keys needed later, level and stored, were copied beforehand.
    top->SetPersistent(false);
    top.reset();
    db.Reload();
    auto *loaded = static_cast<TLevel *>(static_cast<TLevelProxy &>(db.MapperOf(TLevel::StaticClassInfo()))
                                             .CreateInstanceOf(TRoom::StaticClassInfo(), level));
    EXPECT_EQ(loaded->GetUsedTrimRounds()->GetOID(), stored);
    EXPECT_FALSE(loaded->GetUsedTrimRounds()->GetRound(2, 3));
    EXPECT_TRUE(loaded->GetUsedTrimRounds()->GetRound(3, 8));
    // Both record classes read the same row by the same key, so the round that is off and those
    // that are on must come out alike in each.
    auto *other = static_cast<TTrimInfo2 *>(db.MapperOf(TTrimInfo2::StaticClassInfo()).CreateInstance(stored));
    EXPECT_FALSE(other->GetRound(2, 3));
    EXPECT_TRUE(other->GetRound(1, 1));

    loaded->GetUsedTrimRounds()->SetRound(2, 3, true);
    // Two updates are needed on the way back to empty. The record loses its row and its key first;
    // the level is then written again with -1 in place of the deleted key.
    db.List->Update(nullptr);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("TrimInfo"), 0);
    EXPECT_EQ(loaded->GetUsedTrimRounds()->GetOID(), 0);
    EXPECT_EQ(db.Level(level, "UsedTrimInfoIDX").toInt(), -1);
    top = MakeOwned<TLevelList>(); // the fixture frees a list
}

// A plan with a text of its own, so that it is stored whatever its records hold.
TEST_P(PlanningTablesTest, PlanGetsTheKeyOfItsFactorRecordAndLosesItWhenTheRecordEmpties)
{
    auto *plan = make<TPlan>(room);
    plan->SetTagging(QStringLiteral("kept"));
    db.List->Update(nullptr);
    ASSERT_GT(plan->GetOID(), 0);
    auto *factors = make<TFactorInfo>();
    // The factors are set by property name, so the test can run only if the record publishes them.
    // One name is probed, and the test is skipped if it is absent.
    if (!IsPublishedProp(*factors, QStringLiteral("Floor")))
        GTEST_SKIP() << "the factor record publishes no factors yet";
    // All seven factors are set, because 100 is the value that counts as empty here. A single
    // deviation, such as Wall at 99 further down, is enough to earn the record a row.
    const char *const names[] = {"Floor", "Inventory", "Wall", "Ceiling", "Window", "SupplementaryTime", "Outdoor"};
    factors->BeginInit();
    for (const char *name : names)
        SetPropValue(*factors, QLatin1String(name), 100);
    factors->EndInit();
    plan->SetFactorInfo(factors);
    factors->Update();
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("FactorInfo"), 0);

    SetPropValue(*factors, QStringLiteral("Wall"), 99);
    db.List->Update(nullptr);
    ASSERT_GT(factors->GetOID(), 0);
    EXPECT_EQ(db.Count("FactorInfo"), 1);
    EXPECT_EQ(row("Plan", plan->GetOID(), "FactorInfoIDX").toInt(), factors->GetOID());
    // The plan's references to records it does not have are stored as -1, not as 0 or null.
    // Filling in the factor key must leave them so.
    for (const char *other : {"ServiceInfoIDX", "ProgramInfoIDX", "CleaningDaysIDX"})
        EXPECT_EQ(row("Plan", plan->GetOID(), other).toInt(), -1) << other;

    // Back at 100 the record is empty again. The first update takes its row away and the second
    // lets the plan, kept by its tagging, store -1 instead of the old key.
    SetPropValue(*factors, QStringLiteral("Wall"), 100);
    db.List->Update(nullptr);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("FactorInfo"), 0);
    EXPECT_EQ(factors->GetOID(), 0);
    EXPECT_EQ(row("Plan", plan->GetOID(), "FactorInfoIDX").toInt(), -1);
}

// A plan type alone does not make a plan worth a row; the key of a stored record does. The test
// follows one plan from no row, through a row it owes to its cleaning days, to a row it owes to
// its text.
TEST_P(PlanningTablesTest, PlanWithoutRecordsOrTextIsNotStoredAndExportsZeroReferences)
{
    auto *plan = make<TPlan>(room);
    plan->SetPlanType(T::ptPlanType2);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("Plan"), 0);

    auto *days = make<TCleaningDays>();
    // Days are stored as a bit mask in which day n has bit n - 1. Day 31 gives 2^30 = 1073741824,
    // days 1 and 2 give 1 + 2 = 3, and day 5 gives 2^4 = 16.
    days->SetDays(P::ptPeriod1, TDays{TDay::d31});
    plan->SetCleaningDays(days);
    db.List->Update(nullptr);
    ASSERT_GT(days->GetOID(), 0);
    EXPECT_EQ(row("CleaningDays", days->GetOID(), "P1Days").toLongLong(), 1073741824);
    days->SetDays(P::ptPeriod1, TDays{TDay::d01, TDay::d02});
    days->SetThoFlo(P::ptPeriod2, TDays{TDay::d05});
    db.List->Update(nullptr);
    EXPECT_EQ(row("CleaningDays", days->GetOID(), "P1Days").toInt(), 3);
    EXPECT_EQ(row("CleaningDays", days->GetOID(), "P2ThoFlo").toInt(), 16);
    ASSERT_GT(plan->GetOID(), 0); // written again with its record's key
    EXPECT_EQ(row("Plan", plan->GetOID(), "CleaningDaysIDX").toInt(), days->GetOID());
    EXPECT_EQ(row("Plan", plan->GetOID(), "PlanType").toInt(), Ord(T::ptPlanType2));

    // The plan's row holds a real key for its cleaning days at this point, yet columns 3 to 8 of
    // the exported line must all read 0. The quotes in the searched text keep "3:0" from matching
    // inside "13:0".
    const QString line = db.MapperOf(TPlan::StaticClassInfo()).ExportObject(plan);
    for (int column = 3; column <= 8; ++column)
        EXPECT_TRUE(line.contains(QStringLiteral("\"%1:0\"").arg(column))) << qPrintable(line);

    // Thorough sets alone do not keep the record; the plan, kept by its text, is written again
    // with -1 (the owner's write follows the record's).
    plan->SetTagging(QStringLiteral("kept"));
    // Clears the one day set that made the record worth a row. The thorough days of period 2 are
    // still set, but they do not count.
    days->SetDays(P::ptPeriod1, TDays{});
    db.List->Update(nullptr);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("CleaningDays"), 0);
    EXPECT_EQ(days->GetOID(), 0);
    EXPECT_EQ(row("Plan", plan->GetOID(), "CleaningDaysIDX").toInt(), -1);
    EXPECT_EQ(row("Plan", plan->GetOID(), "Tagging").toString(), QStringLiteral("kept"));
}

// A plan and its cleaning days tell an empty row from themselves, as their filled columns would;
// a new one found empty is only stamped, and inserted once it holds something.
TEST_P(PlanningTablesTest, PlanAndCleaningDaysTellAnEmptyRowAsTheirColumnsDo)
{
    TProxyObject &plans = db.MapperOf(TPlan::StaticClassInfo());
    TProxyObject &dayRecords = db.MapperOf(TCleaningDays::StaticClassInfo());
    // Gives the answer by the long way: fill the mapper's columns from the object and ask whether
    // they are empty. The list has to be cleared first, as it may still hold the values of the
    // object before. HoldsNoRow must reach the same answer from the object alone.
    const auto columnsEmpty = [](TProxyObject &Mapper, TCustomPersistent *Obj) {
        Mapper.Attributes().ClearValues();
        Mapper.SetValues(Obj);
        return Mapper.Attributes().IsEmpty();
    };
    using TFill = void (*)(TPlan &, TCleaningDays &, TMapperStore &);
    // Fill is a plain function pointer, so the lambdas in the table cannot capture anything. The
    // store is passed as an argument for the one case that has to write.
    struct Case {
        const char *Name;
        TFill Fill;
        bool PlanEmpty, DaysEmpty;
    };
    // PlanEmpty and DaysEmpty part ways in the "unstored period 3 days" case: the days hold
    // something, but without a key of their own they give the plan nothing to refer to. Once they
    // are stored, their key fills the plan too.
    const Case cases[] = {
        {"nothing", [](TPlan &, TCleaningDays &, TMapperStore &) {}, true, true},
        {"plan type", [](TPlan &p, TCleaningDays &, TMapperStore &) { p.SetPlanType(T::ptPlanType3); }, true, true},
        {"tagging", [](TPlan &p, TCleaningDays &, TMapperStore &) { p.SetTagging(QStringLiteral("t")); }, false, true},
        {"inactive", [](TPlan &p, TCleaningDays &, TMapperStore &) { p.SetInActive(true); }, false, true},
        {"week start and thorough days",
         [](TPlan &, TCleaningDays &d, TMapperStore &) {
             d.SetWeekStartDate(P::ptPeriod2, 45000.0);
             d.SetThoFlo(P::ptPeriod1, TDays{TDay::d03});
             d.SetThoInv(P::ptPeriod3, TDays{TDay::d04});
         },
         true, true},
        {"unstored period 3 days",
         [](TPlan &, TCleaningDays &d, TMapperStore &) {
             // Filling the days inside an init block, with no list update after it, leaves the
             // record without a key while its content is already there.
             d.BeginInit();
             d.SetDays(P::ptPeriod3, TDays{TDay::d02});
             d.EndInit();
         },
         true, false},
        {"stored cleaning days",
         [](TPlan &, TCleaningDays &d, TMapperStore &Db) {
             d.SetDays(P::ptPeriod1, TDays{TDay::d31});
             // The list update gives the days their key. Only after that does the plan have a
             // reference that counts.
             Db.List->Update(nullptr);
         },
         false, false},
    };
    for (const Case &c : cases) {
        auto *plan = make<TPlan>(room);
        auto *days = make<TCleaningDays>();
        plan->SetCleaningDays(days);
        c.Fill(*plan, *days, db);
        EXPECT_EQ(plans.HoldsNoRow(plan), c.PlanEmpty) << c.Name;
        EXPECT_EQ(columnsEmpty(plans, plan), c.PlanEmpty) << c.Name;
        EXPECT_EQ(dayRecords.HoldsNoRow(days), c.DaysEmpty) << c.Name;
        EXPECT_EQ(columnsEmpty(dayRecords, days), c.DaysEmpty) << c.Name;
    }

    auto *plan = make<TPlan>(room);
    // The stamp is set to 0 so that a new one can be told apart. An empty plan still gets its
    // change time at the update, although it receives neither key nor row.
    plan->SetChangeDateTime(0);
    // The cases above can leave plan rows behind, so the count is compared with this starting
    // value and not with 0.
    const int before = db.Count("Plan");
    plan->SetPlanType(T::ptPlanType1);
    db.List->Update(nullptr);
    EXPECT_EQ(plan->GetOID(), 0);
    EXPECT_NE(plan->GetChangeDateTime(), 0);
    EXPECT_EQ(db.Count("Plan"), before);
    plan->SetTagging(QStringLiteral("now stored"));
    db.List->Update(nullptr);
    ASSERT_GT(plan->GetOID(), 0);
    EXPECT_EQ(row("Plan", plan->GetOID(), "PlanType").toInt(), Ord(T::ptPlanType1));
}

// For a work plan's rounds the empty state is round one on and the others off, unlike a level's
// rounds, which are empty when all are on.
TEST_P(PlanningTablesTest, WorkPlanRoundsRecordWithOnlyRoundOneIsNotStored)
{
    TWorkPlan *plan = workPlan("WP1");
    ASSERT_GT(plan->GetOID(), 0);
    // This record serves only to ask whether the rounds are published. The test then works on a
    // record of its own and assigns that to the plan.
    TTrimInfoWP *rounds = plan->GetDoStdOnTrimRounds();
    if (!IsPublishedProp(*rounds, QStringLiteral("TrimRound1")))
        GTEST_SKIP() << "the work plan's rounds record publishes no rounds yet";
    auto *own = make<TTrimInfoWP>();
    own->BeginInit();
    SetPropValue(*own, QStringLiteral("TrimRound1"), true);
    own->EndInit();
    plan->SetDoStdOnTrimRounds(own);
    own->Update();
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("TrimInfoWP"), 0);
    // Round four is the first departure from the empty state. The record is inserted, and the same
    // update puts its key into the plan's row.
    SetPropValue(*own, QStringLiteral("TrimRound4"), true);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("TrimInfoWP"), 1);
    EXPECT_EQ(row("WorkPlans", plan->GetOID(), "DoStdTrimInfoIDX").toInt(), own->GetOID());
}

// Follows a work plan through its row, its exported line and a fresh load. The user ID goes to
// column ID and the text to Name, while each pair of object and work type has a flag column, such
// as Flo_Machine for floor and machine.
TEST_P(PlanningTablesTest, WorkPlanRowAndItsExportedLine)
{
    TWorkPlan *plan = workPlan("WP1");
    plan->GetObjectWorkType()->SetValue(O::otFloor, W::wtMachine, true);
    plan->SetText(QStringLiteral("Night shift"));
    db.List->Update(nullptr);
    const std::int32_t oid = plan->GetOID();
    EXPECT_EQ(row("WorkPlans", oid, "ID").toString(), QStringLiteral("WP1"));
    EXPECT_EQ(row("WorkPlans", oid, "Name").toString(), QStringLiteral("Night shift"));
    EXPECT_EQ(row("WorkPlans", oid, "Flo_Machine").toInt(), 1);
    EXPECT_EQ(row("WorkPlans", oid, "Flo_Cleaning").toInt(), 0);
    EXPECT_EQ(row("WorkPlans", oid, "OwnerIDX").toInt(), -1);
    EXPECT_EQ(row("WorkPlans", oid, "CostInfoIDX").toInt(), -1);
    // Until a rate is set, the plan's row refers to no cost record. The value 12.5 makes that
    // record worth a row, and its key has to appear in the plan after a single update.
    plan->GetCostInfo()->SetCostValue(3, 12.5); // the rates' row comes with the plan's write
    db.List->Update(nullptr);
    const std::int32_t cost = plan->GetCostInfo()->GetOID();
    ASSERT_GT(cost, 0);
    EXPECT_EQ(row("WorkPlans", oid, "CostInfoIDX").toInt(), cost);

    // Exported after the cost record was stored, so the plan has a real key to give away. The line
    // must still carry none of the record references, while the user ID does appear.
    const QString line = db.MapperOf(TWorkPlan::StaticClassInfo()).ExportObject(plan);
    for (int column : {24, 25, 26, 27, 77, 99}) // the six record references export as 0, the null value
        EXPECT_FALSE(line.contains(QStringLiteral("\"%1:").arg(column))) << column << qPrintable(line);
    EXPECT_TRUE(line.contains(QStringLiteral("\"74:WP1\""))) << qPrintable(line);

    db.Reload();
    // The object is created from its key alone. Reading the text, the flag and the rate from it
    // shows that they came from the store and not from the plan built above.
    auto *loaded = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(oid));
    EXPECT_EQ(loaded->GetText(), QStringLiteral("Night shift"));
    EXPECT_TRUE(loaded->GetObjectWorkType()->GetValue(O::otFloor, W::wtMachine));
    EXPECT_FALSE(loaded->GetObjectWorkType()->GetValue(O::otFloor, W::wtCleaning));
    EXPECT_EQ(loaded->GetCostInfo()->GetOID(), cost);
    EXPECT_EQ(loaded->GetCostInfo()->GetCostValue(3), 12.5);
}

// ---- sums ------------------------------------------------------------------------------------------

TEST_P(PlanningTablesTest, LevelSumWithoutTimeCostOrWorkPlanLosesItsRow)
{
    // A time of 120 gives the sum its row. With the time back at 0, no cost and no work plan,
    // nothing is left to keep it: the row goes and the key returns to 0.
    TLevelSum *sum = levelSum(120);
    ASSERT_GT(sum->GetOID(), 0);
    const std::int32_t oid = sum->GetOID();
    EXPECT_EQ(row("LevelSum", oid, "TimeCostType").toInt(), 21012);
    EXPECT_EQ(row("LevelSum", oid, "OwnerIDX").toInt(), room->GetOID());
    EXPECT_EQ(row("LevelSum", oid, "WorkPlanIDX").toInt(), -1);
    sum->SetTime(0);
    sum->Update();
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("LevelSum"), 0);
    EXPECT_EQ(sum->GetOID(), 0);

    // This sum also ends with time 0, but it has a work plan. That reference alone keeps the row,
    // so the count is 1 and not 0.
    TLevelSum *assigned = levelSum(60);
    TWorkPlan *plan = workPlan("WP1");
    assigned->SetWorkPlan(plan);
    assigned->SetTime(0);
    assigned->Update();
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("LevelSum"), 1);
    EXPECT_EQ(row("LevelSum", assigned->GetOID(), "WorkPlanIDX").toInt(), plan->GetOID());
}

TEST_P(PlanningTablesTest, WeekPlanningWaitsForItsStoredLevelSum)
{
    // Added without a time, so the sum stays without a row and has no key that a week planning
    // could name as its owner.
    auto *sum = static_cast<TLevelSum *>(room->GetSumList()->Add());
    db.List->Update(nullptr);
    ASSERT_EQ(sum->GetOID(), 0); // time and cost 0: not stored
    auto *week = static_cast<TWeekPlanning *>(sum->GetWeekPlanningList()->Add());
    // The planning code is a bit mask of days: day 1 gives 1 and day 3 gives 4, so 5 is stored.
    // The code and the time would be enough for a row, so what holds the week planning back is its
    // owner.
    week->SetPlanningCode(TDays{TDay::d01, TDay::d03});
    week->SetTime(30);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("WeekPlanning"), 0);

    sum->SetTime(30);
    sum->Update();
    db.List->Update(nullptr);
    ASSERT_GT(sum->GetOID(), 0);
    // The week planning was passed over while its sum had no key. It is handed over again now that
    // the sum is stored, and its row can take that key as OwnerIDX.
    week->Update();
    db.List->Update(nullptr);
    ASSERT_GT(week->GetOID(), 0);
    EXPECT_EQ(row("WeekPlanning", week->GetOID(), "PlanningCode").toInt(), 5);
    EXPECT_EQ(row("WeekPlanning", week->GetOID(), "OwnerIDX").toInt(), sum->GetOID());
}

// A work plan lists the sums that refer to it. Those sums still belong to their level, so the
// plan's list and the level's list have to share the same objects.
TEST_P(PlanningTablesTest, WorkListHoldsTheLevelsOwnSumsAndExportNamesThePlan)
{
    TWorkPlan *plan = workPlan("WP1");
    TLevelSum *sum = levelSum(90);
    sum->SetPlanOrder(3);
    sum->SetWorkPlan(plan);
    // A second sum of the same room without a work plan. It must be absent from the plan's list
    // but present in the room's, which is why the counts below are 1 and 2.
    TLevelSum *other = levelSum(45);
    db.List->Update(nullptr);
    auto &sums = db.MapperOf(TLevelSum::StaticClassInfo());
    EXPECT_EQ(sums.ExportObject(other), QString()); // neither work plan nor week plannings
    // The exported line names the work plan by its user ID and not by its row key, so an import
    // can look the plan up by name.
    EXPECT_TRUE(sums.ExportObject(sum).contains(QStringLiteral(", \"1A: WP1\""))) << qPrintable(sums.ExportObject(sum));

    const std::int32_t planOID = plan->GetOID(), sumOID = sum->GetOID(), roomOID = room->GetOID();
    top->SetPersistent(false);
    top.reset();
    db.Reload();
    auto *loadedPlan = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(planOID));
    TWorkList *work = loadedPlan->GetWorkList();
    ASSERT_EQ(work->GetCount(), 1);
    TLevelSum *listed = work->GetItems(0);
    EXPECT_EQ(listed->GetOID(), sumOID);
    // Compares addresses: the sum read through the plan has to point back to the very plan that
    // listed it, not to a second copy of the same row.
    EXPECT_EQ(listed->GetWorkPlan(), loadedPlan);
    EXPECT_EQ(listed->GetPlanOrder(), 3);
    EXPECT_DOUBLE_EQ(listed->GetTime(), 90);
    ASSERT_NE(listed->OwnerRef(), nullptr);
    EXPECT_EQ(listed->OwnerRef()->GetOID(), roomOID);
    // Only the key of the plan was given, yet the owner is created as a room, the class it was
    // stored with.
    EXPECT_EQ(listed->OwnerRef()->ClassType(), &TRoom::StaticClassInfo());
    auto *level = static_cast<TLevel *>(listed->OwnerRef());
    ASSERT_EQ(level->GetSumList()->GetCount(), 2);
    // The sum reached through the room must be the same object as the one reached through the
    // plan. With two copies, a change made to one would be missing from the other.
    EXPECT_EQ(level->GetSumList()->GetItemByID(sumOID, true), listed);
    top = MakeOwned<TLevelList>();
}

// Export writes the work plan part as soon as a sum has week plannings, even if there is no plan
// to name. Import then resolves that name only within a customer that is being imported.
TEST_P(PlanningTablesTest, SumWithWeekPlanningsExportsAnEmptyPlanAndImportHereClearsThePlan)
{
    TLevelSum *sum = levelSum(90);
    auto *week = static_cast<TWeekPlanning *>(sum->GetWeekPlanningList()->Add());
    week->SetTime(15);
    db.List->Update(nullptr);
    ASSERT_GT(week->GetOID(), 0);
    auto &sums = db.MapperOf(TLevelSum::StaticClassInfo());
    EXPECT_TRUE(sums.ExportObject(sum).contains(QStringLiteral(", \"1A: \""))) << qPrintable(sums.ExportObject(sum));

    TWorkPlan *plan = workPlan("WP1");
    sum->SetWorkPlan(plan);
    // The line is taken while the sum has its plan, so it names WP1. Both imports below drop the
    // part before the first space, which section(u' ', 1) leaves out.
    const QString line = sums.ExportObject(sum);
    TLevelSum *target = levelSum(10);
    target->SetWorkPlan(plan);
    // The room's customer is not being imported: the named plan is not looked up, the sum loses its plan.
    sums.ImportObject(target, line.section(u' ', 1));
    // The target had this same plan before the import and loses it, while its time changes from 10
    // to the exported 90. The line is thus applied, and only the plan is left unresolved.
    EXPECT_EQ(target->GetWorkPlan(), nullptr);
    EXPECT_DOUBLE_EQ(target->GetTime(), 90);

    // A customer being imported gives the sum its own plan of that name, plan type and period.
    auto *imported = static_cast<TWorkPlan *>(static_cast<TCustomer *>(customer)->GetWorkPlanList()->Add());
    imported->SetUserID(QStringLiteral("WP1"));
    imported->SetPlanType(sum->GetPlanType());
    imported->SetPeriodType(sum->GetPeriodType());
    imported->Update();
    customer->SetImportInProgress(true);
    TLevelSum *filled = levelSum(20);
    sums.ImportObject(filled, line.section(u' ', 1));
    EXPECT_EQ(filled->GetWorkPlan(), imported);
    // The flag is taken back so that the customer does not stay in its import state while the
    // fixture is torn down.
    customer->SetImportInProgress(false);
}

// A month alone does not earn the record a row; a time does. The way back is checked on a loaded
// object: once its time is 0, the next update removes the row.
TEST_P(PlanningTablesTest, WorkPlanTimeWithoutTimeHasNoRow)
{
    TWorkPlan *plan = workPlan("WP1");
    auto *time = make<TWorkPlanTime>(plan);
    time->SetMonth(TMonth::moMarch);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("WorkPlanTime"), 0);
    time->SetTime(240);
    db.List->Update(nullptr);
    ASSERT_GT(time->GetOID(), 0);
    EXPECT_EQ(row("WorkPlanTime", time->GetOID(), "MonthNo").toInt(), Ord(TMonth::moMarch));
    EXPECT_EQ(row("WorkPlanTime", time->GetOID(), "OwnerIDX").toInt(), plan->GetOID());
    const std::int32_t oid = time->GetOID();
    db.Reload();
    auto *loaded = static_cast<TWorkPlanTime *>(db.MapperOf(TWorkPlanTime::StaticClassInfo()).CreateInstance(oid));
    EXPECT_DOUBLE_EQ(loaded->GetTime(), 240);
    loaded->SetTime(0);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("WorkPlanTime"), 0);
}

TEST_P(PlanningTablesTest, EveryColumnOfAWorkPlanTimeComesBack)
{
    // Each entry pairs a property with its column, and the two names can differ, as Time and
    // TimeCmin do. Month and day are stored as single ordinals, unlike the day sets of other
    // records, which become bit masks.
    auto *time = make<TWorkPlanTime>(workPlan("WP1"));
    ExpectFieldsRoundTrip(db, time, QStringLiteral("WorkPlanTime"),
                          {{"Year", "YearNo", 3, QStringLiteral("3")},
                           {"Month", "MonthNo", int(Ord(TMonth::moMarch)), QString::number(Ord(TMonth::moMarch))},
                           {"Day", "DayNo", int(Ord(TDay::d07)), QString::number(Ord(TDay::d07))},
                           {"Time", "TimeCmin", 240.0},
                           {"Cost", "Cost", 12.5}});
}

TEST_P(PlanningTablesTest, EveryColumnOfAWeekPlanningComesBack)
{
    // The sum is stored first, because a week planning gets no row until its owner has a key.
    TLevelSum *sum = levelSum(30);
    db.List->Update(nullptr);
    auto *week = static_cast<TWeekPlanning *>(sum->GetWeekPlanningList()->Add());
    // The planning code is a set of days, so it is filled here and checked separately at the end:
    // days 2 and 3 give 2 + 4 = 6. Its row is found by the owner's key, which is unique here
    // because the sum has one week planning.
    week->SetPlanningCode(TDays{TDay::d02, TDay::d03});
    const std::int32_t sumOID = sum->GetOID();
    ExpectFieldsRoundTrip(db, week, QStringLiteral("WeekPlanning"),
                          {{"MultiplyDivide", "MultiplyDivide", -2, QStringLiteral("-2")},
                           {"FreqPeriodType", "FreqPeriodType", 3, QStringLiteral("3")},
                           {"WeekStartDate", "WeekStartDate", 45000.0},
                           {"Time", "TimeCmin", 30.0},
                           {"Cost", "Cost", 7.25},
                           {"Factor", "Factor", 1.5}});
    EXPECT_EQ(db.Value("WeekPlanning", "PlanningCode", "\"OwnerIDX\" = ?", {sumOID}).toInt(), 6);
}

// Both sums are filled alike, yet the level total stores 132012 and the work plan sum 12012, since
// only the first includes the plan type in its key.
TEST_P(PlanningTablesTest, EachSumKindPacksByItsOwnPackingAndTotalsFindTheirLevelsClass)
{
    auto setUp = [](TTimeCost &Sum) {
        Sum.SetObjectType(O::otFloor);
        Sum.SetWorkType(W::wtCleaning);
        Sum.SetPeriodType(P(12));
        // The cast succeeds only for sums that carry a plan type. The others are filled without
        // one, so a single helper serves both kinds.
        if (auto *withPlan = dynamic_cast<TTimeCostPT *>(&Sum))
            withPlan->SetPlanType(T::ptPlanType1);
        Sum.SetTime(5);
        Sum.SetWorkingArea(40);
    };
    auto *total = static_cast<TLevelTotalSum *>(customer->GetSumTotalList()->Add());
    setUp(*total);
    total->Update();
    TWorkPlan *plan = workPlan("WP1");
    auto *planSum = make<TWorkPlanSum>(plan);
    setUp(*planSum);
    planSum->Update();
    db.List->Update(nullptr);
    ASSERT_GT(total->GetOID(), 0);
    ASSERT_GT(planSum->GetOID(), 0);
    EXPECT_EQ(row("LevelTotalSum", total->GetOID(), "TimeCostType").toInt(), 132012);
    EXPECT_EQ(row("WorkPlanSum", planSum->GetOID(), "TimeCostType").toInt(), 12012);
    EXPECT_EQ(row("WorkPlanSum", planSum->GetOID(), "WorkingArea").toDouble(), 40);

    const std::int32_t totalOID = total->GetOID(), planSumOID = planSum->GetOID(), customerOID = customer->GetOID();
    top->SetPersistent(false);
    top.reset();
    db.Reload();
    // Created from the total's key alone. The unpacked key has to yield plan type and period, and
    // the owner has to come back as a customer, the class of the level the total belongs to.
    auto *loaded = static_cast<TLevelTotalSum *>(db.MapperOf(TLevelTotalSum::StaticClassInfo()).CreateInstance(totalOID));
    EXPECT_DOUBLE_EQ(loaded->GetTime(), 5);
    EXPECT_EQ(loaded->GetPlanType(), T::ptPlanType1);
    EXPECT_EQ(loaded->GetPeriodType(), P(12));
    ASSERT_NE(loaded->OwnerRef(), nullptr);
    EXPECT_EQ(loaded->OwnerRef()->GetOID(), customerOID);
    EXPECT_EQ(loaded->OwnerRef()->ClassType(), &TCustomer::StaticClassInfo());
    auto *loadedPlanSum = static_cast<TWorkPlanSum *>(db.MapperOf(TWorkPlanSum::StaticClassInfo()).CreateInstance(planSumOID));
    EXPECT_DOUBLE_EQ(loadedPlanSum->GetWorkingArea(), 40); // loads it
    EXPECT_EQ(loadedPlanSum->GetPeriodType(), P(12));
    EXPECT_EQ(dynamic_cast<TTimeCostPT *>(loadedPlanSum), nullptr); // the plain packing carries no plan type
    top = MakeOwned<TLevelList>();
}

// A level sum read back takes every part of its packed key, the periods from 10 on (split over two
// places of the packing) and each plan type too.
TEST_P(PlanningTablesTest, LevelSumsReadBackTakeEachPartOfTheirPackedKey)
{
    struct TCase {
        O Object; W Work; P Period; T Plan;
    };
    // Periods 12 and 30 need the split into tens and units, and periods 1 and 3 do not. The plan
    // types run over none, ptPlanType0 and ptPlanType1, so a part read from the wrong digit shows
    // up in at least one case.
    const TCase cases[] = {
        {O::otFloor, W::wtCleaning, P::ptPeriod1, T::ptPlanType0},
        {O::otFloor, W::wtCleaning, P(12), T::ptPlanType1},
        {O::otOutdoor, W::wtOtherWorkType3, P(30), T::ptNoPlanType},
        {O::otWall, W::wtTechnical, P::ptPeriod3, T::ptPlanType1},
    };
    // Holds the keys in the order of the cases, and the loop below pairs them by index. The
    // assertion before each push ends the test if a sum got no key, so the two cannot drift apart.
    std::vector<std::int32_t> oids;
    for (const TCase &c : cases) {
        auto *sum = static_cast<TLevelSum *>(room->GetSumList()->Add());
        sum->SetObjectType(c.Object);
        sum->SetWorkType(c.Work);
        sum->SetPeriodType(c.Period);
        sum->SetPlanType(c.Plan);
        // The time has no part in the key, but a sum with time 0 and no work plan would get no row
        // to read back.
        sum->SetTime(7);
        sum->Update();
        db.List->Update(nullptr);
        ASSERT_GT(sum->GetOID(), 0);
        oids.push_back(sum->GetOID());
    }
    top->SetPersistent(false);
    top.reset();
    db.Reload();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TCase &c = cases[i];
        SCOPED_TRACE(oids[i]);
        auto *loaded = static_cast<TLevelSum *>(db.MapperOf(TLevelSum::StaticClassInfo()).CreateInstance(oids[i]));
        EXPECT_DOUBLE_EQ(loaded->GetTime(), 7); // loads it
        EXPECT_EQ(std::tuple(loaded->GetObjectType(), loaded->GetWorkType(), loaded->GetPeriodType(), loaded->GetPlanType()),
                  std::tuple(c.Object, c.Work, c.Period, c.Plan));
    }
    top = MakeOwned<TLevelList>();
}

// ---- customer plans --------------------------------------------------------------------------------

TEST_P(PlanningTablesTest, CustomerPlanStoresEnumerationsByOrdinal)
{
    // The first argument of the setters is a zero-based index: 1 lands in EndCalcP2Active and 5 in
    // EndCalcSpTimeOrig. The enumeration value is stored as its ordinal, 4 for ecAvgProduction.
    auto *plan = make<TCustomerPlan>(customer);
    plan->SetPlanType(T::ptPlanType1);
    plan->SetEndCalcActive(1, TEndCalcFactor::ecAvgProduction);
    plan->SetEndCalcValue(5, TCustomerPlan::TEndCalcValue::TimeOrig, 2.5);
    db.List->Update(nullptr);
    const std::int32_t oid = plan->GetOID();
    ASSERT_GT(oid, 0);
    EXPECT_EQ(row("CustomerPlan", oid, "EndCalcP2Active").toInt(), 4);
    EXPECT_EQ(row("CustomerPlan", oid, "EndCalcSpTimeOrig").toDouble(), 2.5);
    EXPECT_EQ(row("CustomerPlan", oid, "OwnerIDX").toInt(), customer->GetOID());
    // After the reload the plan is read from its row, so the ordinal 4 has to turn back into the
    // same enumeration value.
    db.Reload();
    auto *loaded = static_cast<TCustomerPlan *>(db.MapperOf(TCustomerPlan::StaticClassInfo()).CreateInstance(oid));
    EXPECT_EQ(loaded->GetEndCalcActive(1), TEndCalcFactor::ecAvgProduction);
    EXPECT_EQ(loaded->GetPlanType(), T::ptPlanType1);
    EXPECT_DOUBLE_EQ(loaded->GetEndCalcValue(5, TCustomerPlan::TEndCalcValue::TimeOrig), 2.5);
}

// Each test of this suite runs once per store. The server runs are still listed where there is no
// server, since the choice to skip is made in SetUp.
INSTANTIATE_TEST_SUITE_P(Flavours, PlanningTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);
INSTANTIATE_TEST_SUITE_P(Flavours, PlanningTablesFileTest, testing::Values(TStoreFlavour::sqlite), StoreFlavourName);

} // namespace
} // namespace kv::test
