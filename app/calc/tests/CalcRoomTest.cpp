// Recalculating a whole customer stored on SQLite: totals through the tree, department sums and
// totals, area totals, locked rooms, vetoes that stop the run, the trace file, and an unchanged
// second run that writes no sum at all.

#include "app/calc/UCalcRoom.h"
#include "app/calc/tests/RoomCustomer.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"

#include "domain/core/ProcessVariables.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/ProgramInfos.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace kv::test {
namespace {

using O = TObjectType;
using W = TWorkType;
using P = TPeriodType;
using T = TPlanType;
using calc::TCalcState;

constexpr T kPlans[] = {T::ptPlanType0, T::ptPlanType1};
constexpr P kPeriods[] = {P::ptPeriod1, P::ptPeriod1Trim, P::ptPeriod2};

class CalcRoomTest : public testing::Test {
protected:
    CalcRoomTest() : CalcRoomTest(TRoomCustomerShape{}) {}
    explicit CalcRoomTest(const TRoomCustomerShape &Shape)
    {
        TRoomCustomer builder(db);
        customerOID = builder.Build(Shape);
        logOn();
    }

    // A fresh log-on: every object is read again from its row.
    void logOn()
    {
        db.Reload();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
    }
    void recalculate(const std::function<void(calc::TCalcRoom &)> &Setup = {})
    {
        calc::TCalcRoom model(customer);
        model.SetPreventCalcOfLockedLevels(true);
        if (Setup)
            Setup(model);
        model.RecalculateCustomer(TPlanTypes{T::ptPlanType0, T::ptPlanType1}, {});
        db.List->Update(nullptr);
    }
    // Every level of the customer's tree, parents before children.
    std::vector<TLevel *> levels()
    {
        std::vector<TLevel *> all;
        const std::function<void(TLevel *)> walk = [&](TLevel *Level) {
            all.push_back(Level);
            TLevelList *children = Level->GetLevelList();
            for (int i = 0; i < children->GetCount(); ++i)
                walk(children->GetItems(i));
        };
        walk(customer);
        return all;
    }
    std::vector<TLevel *> rooms()
    {
        std::vector<TLevel *> result;
        for (TLevel *level : levels())
            if (level->GetLevelType() == TLevelType::ltRoom)
                result.push_back(level);
        return result;
    }
    static bool isLeaf(TLevel *Level) { return Level->GetLevelList()->GetCount() == 0; }
    static double sumOf(TTimeCostPTList &List, P Period, T Plan, O Object = O::otAllObjects, W Work = W::wtAllTypes)
    {
        List.GetCount(); // loads the list: a lookup alone does not
        TTimeCostPT *sum = List.GetSum(Object, Work, Period, Plan);
        return sum ? sum->GetTime() : 0;
    }
    // What a level passes up: its own sums for a room, its totals otherwise.
    static double totalOf(TLevel *Level, P Period, T Plan)
    {
        return isLeaf(Level) ? sumOf(*Level->GetSumList(), Period, Plan) : sumOf(*Level->GetSumTotalList(), Period, Plan);
    }
    TDepartment *department(TDepartmentType Type) { return customer->DepartmentList(Type)->GetItems(0); }
    // The (0, 0) time of the rooms of Type's department.
    double roomsOfDepartment(TDepartmentType Type, P Period, T Plan)
    {
        double time = 0;
        for (TLevel *room : rooms())
            if (room->Department(Type) == department(Type))
                time += sumOf(*room->GetSumList(), Period, Plan);
        return time;
    }
    // Type's department holds, in its sums and its totals, the time of the rooms in it (some).
    void expectDepartmentSumsItsRooms(TDepartmentType Type)
    {
        SCOPED_TRACE(Ord(Type));
        for (T plan : kPlans)
            for (P period : kPeriods) {
                const double expected = roomsOfDepartment(Type, period, plan);
                if (period == P::ptPeriod1)
                    EXPECT_GT(expected, 0);
                EXPECT_NEAR(sumOf(*department(Type)->GetSumList(), period, plan), expected, 1e-6);
                EXPECT_NEAR(sumOf(*department(Type)->GetSumTotalList(), period, plan), expected, 1e-6);
            }
    }
    TLevel *roomAt(int Index) { return rooms().at(std::size_t(Index)); }
    // The level sums of every room, by room and key.
    std::map<std::pair<std::int32_t, std::int32_t>, double> roomSums()
    {
        std::map<std::pair<std::int32_t, std::int32_t>, double> result;
        for (TLevel *room : rooms()) {
            TLevelSumList *sums = room->GetSumList();
            for (int i = 0; i < sums->GetCount(); ++i) {
                TLevelSum *s = sums->GetItems(i);
                result[{room->GetOID(), EncodeTimeCostType(s->GetObjectType(), s->GetWorkType(), s->GetPeriodType(),
                                                           s->GetPlanType())}] = s->GetTime();
            }
        }
        return result;
    }
    void expectNoListOpen()
    {
        for (TLevel *level : levels()) {
            EXPECT_EQ(level->GetSumList()->CalcCount(), 0) << level->GetUserID().toStdString();
            EXPECT_EQ(level->GetSumTotalList()->CalcCount(), 0) << level->GetUserID().toStdString();
        }
        for (auto type : {TDepartmentType::dtDepA, TDepartmentType::dtDepB}) {
            EXPECT_EQ(department(type)->GetSumList()->CalcCount(), 0);
            EXPECT_EQ(department(type)->GetSumTotalList()->CalcCount(), 0);
        }
    }

    TMapperDatabase db;
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
};

TEST_F(CalcRoomTest, TotalsDepartmentsAndAreasAddUpThroughTheTree)
{
    customer->SetNeedsRecalcPT(true, T::ptPlanType0);
    recalculate();
    logOn();
    ASSERT_GT(sumOf(*roomAt(0)->GetSumList(), P::ptPeriod1, T::ptPlanType0), 0);
    for (TLevel *level : levels()) {
        if (isLeaf(level))
            continue;
        for (T plan : kPlans)
            for (P period : kPeriods) {
                double expected = sumOf(*level->GetSumList(), period, plan);
                TLevelList *children = level->GetLevelList();
                for (int i = 0; i < children->GetCount(); ++i)
                    expected += totalOf(children->GetItems(i), period, plan);
                EXPECT_NEAR(sumOf(*level->GetSumTotalList(), period, plan), expected, 1e-6)
                    << level->GetUserID().toStdString() << " plan " << Ord(plan) << " period " << Ord(period);
            }
    }
    for (auto type : {TDepartmentType::dtDepA, TDepartmentType::dtDepB})
        expectDepartmentSumsItsRooms(type);
    double netto = 0, brutto = 0;
    for (TLevel *room : rooms()) {
        netto += room->GetAreaNetto();
        brutto += room->GetAreaBrutto();
    }
    EXPECT_DOUBLE_EQ(customer->GetAreaTotalNetto(), netto);
    EXPECT_DOUBLE_EQ(customer->GetAreaTotalBrutto(), brutto);
    EXPECT_DOUBLE_EQ(roomAt(0)->GetParentLevel()->GetAreaTotalNetto(),
                     roomAt(0)->GetAreaNetto() + roomAt(1)->GetAreaNetto() + roomAt(2)->GetAreaNetto());
    EXPECT_FALSE(customer->GetNeedsRecalc());
    expectNoListOpen();
}

// A customer with a department of each of the ten dimensions, the rooms in different ones.
class CalcRoomAllDepartmentsTest : public CalcRoomTest {
protected:
    CalcRoomAllDepartmentsTest() : CalcRoomTest(tenDepartments()) {}
    static TRoomCustomerShape tenDepartments()
    {
        TRoomCustomerShape shape;
        shape.Departments = 10;
        return shape;
    }
};

// Each dimension's department gets the sums of exactly the rooms that are in it.
TEST_F(CalcRoomAllDepartmentsTest, EachDimensionsDepartmentSumsItsOwnRooms)
{
    recalculate();
    logOn();
    for (int d = 1; d <= 10; ++d)
        expectDepartmentSumsItsRooms(TDepartmentType(d));
    // The dimensions' rooms differ, so a department of the wrong dimension would be seen.
    EXPECT_NE(roomsOfDepartment(TDepartmentType::dtDepC, P::ptPeriod1, T::ptPlanType0),
              roomsOfDepartment(TDepartmentType::dtDepD, P::ptPeriod1, T::ptPlanType0));
}

TEST_F(CalcRoomTest, ALockedRoomKeepsItsSumsAndStillCountsInItsDepartments)
{
    recalculate();
    logOn();
    const double before = sumOf(*roomAt(0)->GetSumList(), P::ptPeriod1, T::ptPlanType0);
    roomAt(0)->SetLockState(true);
    roomAt(0)->SetAreaNetto(roomAt(0)->GetAreaNetto() * 3); // would change its time if recalculated
    auto *line = static_cast<TBaseRelation *>(roomAt(0)->GetFloorRelationList()->GetItem(0));
    line->SetAmount(line->GetAmount() + 5);
    db.List->Update(nullptr);
    logOn();
    recalculate();
    logOn();
    EXPECT_DOUBLE_EQ(sumOf(*roomAt(0)->GetSumList(), P::ptPeriod1, T::ptPlanType0), before);
    ASSERT_EQ(roomAt(0)->Department(TDepartmentType::dtDepA), department(TDepartmentType::dtDepA));
    for (T plan : kPlans)
        EXPECT_NEAR(sumOf(*department(TDepartmentType::dtDepA)->GetSumList(), P::ptPeriod1, plan),
                    roomsOfDepartment(TDepartmentType::dtDepA, P::ptPeriod1, plan), 1e-6);
    EXPECT_NEAR(sumOf(*customer->GetSumTotalList(), P::ptPeriod1, T::ptPlanType0),
                totalOf(customer->GetLevelList()->GetItems(0), P::ptPeriod1, T::ptPlanType0), 1e-6);
}

// A run stopped by a veto, at each place the handler is asked: no list is left open, every level
// whose calculation did not finish and every department keep their old sums, and the customer
// stays marked for recalculation.
TEST_F(CalcRoomTest, AStoppedRunKeepsTheOldSumsAndTheMark)
{
    recalculate();
    const std::int32_t stoppedRoom = roomAt(4)->GetOID();
    struct TCase {
        const char *Name;
        bool StopsARoom;
        std::function<bool(TBaseObject *, TCalcState)> Veto;
    };
    const TCase cases[] = {
        {"department B before its sums are cleared", false,
         [](TBaseObject *I, TCalcState S) { return S == TCalcState::csDeleting && I->GetUserID() == QLatin1String("B1"); }},
        {"department B before it is totalled", false,
         [](TBaseObject *I, TCalcState S) { return S == TCalcState::csRecalculate && I->GetUserID() == QLatin1String("B1"); }},
        {"a room between its plan types", true,
         [stoppedRoom, calls = 0](TBaseObject *I, TCalcState S) mutable {
             return I->GetOID() == stoppedRoom && S == TCalcState::csContinue && ++calls == 3;
         }},
    };
    double amount = 9;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        logOn();
        for (TLevel *room : rooms())
            static_cast<TBaseRelation *>(room->GetFloorRelationList()->GetItem(0))->SetAmount(amount);
        amount += 1;
        customer->SetNeedsRecalcPT(true, T::ptPlanType0);
        db.List->Update(nullptr);
        const auto oldRooms = roomSums();
        const double oldDepartment = sumOf(*department(TDepartmentType::dtDepB)->GetSumList(), P::ptPeriod1, T::ptPlanType0);
        std::function<bool(TBaseObject *, TCalcState)> veto = c.Veto;
        recalculate([&veto](calc::TCalcRoom &Model) {
            Model.SetOnCalcInstance([&veto](TBaseObject *I, TCalcState S, bool, bool &Continue) { Continue = !veto(I, S); });
        });
        expectNoListOpen();
        logOn();
        EXPECT_TRUE(customer->GetNeedsRecalc());
        EXPECT_DOUBLE_EQ(sumOf(*department(TDepartmentType::dtDepB)->GetSumList(), P::ptPeriod1, T::ptPlanType0),
                         oldDepartment);
        if (!c.StopsARoom)
            continue;
        const auto now = roomSums();
        for (const auto &[key, time] : oldRooms)
            if (key.first == stoppedRoom)
                EXPECT_DOUBLE_EQ(now.at(key), time);
        // The other rooms finished.
        const std::int32_t all = EncodeTimeCostType(O::otAllObjects, W::wtAllTypes, P::ptPeriod1, T::ptPlanType0);
        EXPECT_NE(now.at({roomAt(0)->GetOID(), all}), oldRooms.at({roomAt(0)->GetOID(), all}));
    }
}

TEST_F(CalcRoomTest, TheTraceHasOneLinePerRowWithTimeLedByTheLevelPath)
{
    const QString file = db.Root.filePath(QStringLiteral("trace.txt"));
    recalculate([&file](calc::TCalcRoom &Model) {
        Model.SetAcceptWriteToTestFile(true);
        Model.SetTestTextFile(file);
    });
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString sep(WinListSeparator);
    // Room 1 of floor 1: its floor and desk lines and its basis model's desk line have time; its
    // wall (thorough, no programme) and window (trim) lines have none and give no line.
    const QString path = QStringList{QStringLiteral("C1"), QStringLiteral("Customer"), QStringLiteral("H1"),
                                     QStringLiteral("\"Building 1\""), QStringLiteral("F1"), QStringLiteral("\"Floor 1\""),
                                     QStringLiteral("R1"), QStringLiteral("\"Room 1\"")}
                             .join(sep) + sep;
    int roomLines = 0;
    for (const QString &line : lines)
        if (line.startsWith(path))
            ++roomLines;
    EXPECT_EQ(roomLines, 3) << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString &line : lines)
        EXPECT_TRUE(line.startsWith(QStringLiteral("C1") + sep)) << line.toStdString();
}

TEST_F(CalcRoomTest, TheTraceFileFollowsNoSymbolicLink)
{
    const QString target = db.Root.filePath(QStringLiteral("target.txt"));
    const QString link = db.Root.filePath(QStringLiteral("trace.txt"));
    {
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("keep\n");
    }
    ASSERT_TRUE(QFile::link(target, link));
    calc::TCalcRoom model(customer);
    EXPECT_THROW(model.SetTestTextFile(link), Exception);
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("keep\n"));
}

TEST_F(CalcRoomTest, ASecondUnchangedRunWritesNoSumTotalDepartmentOrPlanningRow)
{
    recalculate();
    logOn();
    TSqliteWriteCounter writes(db.Connection());
    recalculate();
    // Only the customer's own row may be written, for a change the run made to it.
    const QStringList offending = writes.WritesTo(
        QStringLiteral("LEVELSUM|LEVELTOTALSUM|DEPARTMENTSUM|DEPARTMENTTOTALSUM|WEEKPLANNING[A-Z]*|PLAN|CUSTOMERPLAN"));
    EXPECT_TRUE(offending.isEmpty()) << offending.join(QLatin1Char('\n')).toStdString();
}

// The run switches the customer's plan type for each calculation and back: that alone writes no
// row, while a change the run makes to the customer (its area totals) is still stored, with the
// plan type it had before.
TEST_F(CalcRoomTest, TheCustomersRowIsWrittenOnlyWhenTheRunChangesIt)
{
    recalculate();
    logOn();
    {
        TSqliteWriteCounter writes(db.Connection());
        recalculate();
        EXPECT_EQ(writes.Writes(), 0) << writes.Log.toStdString();
    }
    // A plan type other than the last one the run calculates.
    customer->SetActivePlanType(T::ptPlanType0);
    db.List->Update(nullptr);
    const double netto = customer->GetAreaTotalNetto();
    db.Execute(QStringLiteral("UPDATE \"Levels\" SET \"AreaTotalNetto\" = 1 WHERE \"IDX\" = ?"), {customerOID});
    logOn();
    ASSERT_DOUBLE_EQ(customer->GetAreaTotalNetto(), 1);
    recalculate();
    logOn();
    EXPECT_DOUBLE_EQ(customer->GetAreaTotalNetto(), netto);
    EXPECT_EQ(customer->GetActivePlanType(), T::ptPlanType0);
}

TEST_F(CalcRoomTest, SavingOneRoomWithTotalsMovesTheTotalsUpTheTree)
{
    recalculate();
    logOn();
    TLevel *room = roomAt(0);
    const double before = sumOf(*customer->GetSumTotalList(), P::ptPeriod1, T::ptPlanType0);
    const double roomBefore = sumOf(*room->GetSumList(), P::ptPeriod1, T::ptPlanType0);
    static_cast<TBaseRelation *>(room->GetFloorRelationList()->GetItem(0))->SetAmount(20);
    calc::TCalcRoom model(customer);
    model.AssignLevel(room);
    model.Recalculate(true);
    model.SaveTimes(true);
    db.List->Update(nullptr);
    const double roomAfter = sumOf(*room->GetSumList(), P::ptPeriod1, T::ptPlanType0);
    EXPECT_GT(roomAfter, roomBefore);
    logOn();
    EXPECT_NEAR(sumOf(*customer->GetSumTotalList(), P::ptPeriod1, T::ptPlanType0), before + roomAfter - roomBefore, 1e-6);
    EXPECT_NEAR(totalOf(roomAt(0)->GetParentLevel(), P::ptPeriod1, T::ptPlanType0),
                roomAfter + totalOf(roomAt(1), P::ptPeriod1, T::ptPlanType0) + totalOf(roomAt(2), P::ptPeriod1, T::ptPlanType0),
                1e-6);
}

TEST_F(CalcRoomTest, TheRoomModelTakesTheFactorsOfEveryLevelUpTheTree)
{
    // Each level of the room's path, and each object type, its own factor: a level left out, a
    // type mixed up or a factor taken twice gives another product.
    TLevel *room = roomAt(0);
    const int perLevel[][7] = {{90, 110, 120, 80, 105, 95, 130}, // the room
                               {101, 99, 102, 98, 103, 97, 104}, // its floor
                               {115, 85, 100, 125, 75, 140, 60}, // its building
                               {110, 120, 90, 100, 95, 105, 85}}; // the customer
    int depth = 0;
    for (TLevel *level = room; level && depth < 4; level = level->GetParentLevel(), ++depth) {
        // The first change of a record the level has not made yet makes it: ask the level each time.
        const auto &f = perLevel[depth];
        level->GetFactorInfo()->SetInventory(f[0]);
        level->GetFactorInfo()->SetFloor(f[1]);
        level->GetFactorInfo()->SetWall(f[2]);
        level->GetFactorInfo()->SetCeiling(f[3]);
        level->GetFactorInfo()->SetSupplementaryTime(f[4]);
        level->GetFactorInfo()->SetWindow(f[5]);
        level->GetFactorInfo()->SetOutdoor(f[6]);
    }
    ASSERT_EQ(depth, 4);
    calc::TCalcRoom model(customer);
    model.AssignLevel(room);
    const T plan = customer->GetActivePlanType();
    const std::pair<O, double> expected[] = {
        {O::otInventory, model.GetFactorInv()}, {O::otFloor, model.GetFactorFlo()},
        {O::otWall, model.GetFactorWal()},       {O::otCeiling, model.GetFactorCei()},
        {O::otSuppTime, model.GetFactorSup()},   {O::otWindow, model.GetFactorWin()},
        {O::otOutdoor, model.GetFactorOut()}};
    int t = 0;
    for (const auto &[type, factor] : expected) {
        EXPECT_DOUBLE_EQ(factor, room->AccuFactor(type, plan)) << Ord(type);
        double product = 100;
        for (const auto &level : perLevel)
            product *= level[t] / 100.0;
        EXPECT_NEAR(factor, product, 1e-9) << Ord(type);
        ++t;
    }
}

// A run keeps the factor products of the levels above the rooms: each room, in each plan type,
// still gets the product of its own path's factors of that plan type.
TEST_F(CalcRoomTest, EveryRoomOfARunTakesTheFactorsOfItsOwnPathInEachPlanType)
{
    // Every level and plan type its own factors; one per object type and level position.
    const std::vector<TLevel *> all = levels();
    const auto factorOf = [&](TLevel *Level, T Plan, O Type) {
        if (Level->GetLevelType() == TLevelType::ltCustomer && Plan == T::ptPlanType0)
            return 100; // a customer at 100 %: a product that drops it would not show
        const auto at = std::size_t(std::find(all.begin(), all.end(), Level) - all.begin());
        return 80 + int((at * 7 + std::size_t(Ord(Type)) * 3 + (Plan == T::ptPlanType1 ? 11 : 0)) % 45);
    };
    const auto setFactors = [&](bool Plain) {
        const T active = customer->GetActivePlanType();
        for (T plan : kPlans) {
            customer->SwitchActivePlanType(plan);
            for (TLevel *level : all) {
                TFactorInfo *f = level->GetFactorInfo();
                const auto of = [&](O Type) { return Plain ? 100 : factorOf(level, plan, Type); };
                f->SetInventory(of(O::otInventory));
                f->SetFloor(of(O::otFloor));
                f->SetWall(of(O::otWall));
                f->SetCeiling(of(O::otCeiling));
                f->SetSupplementaryTime(of(O::otSuppTime));
                f->SetWindow(of(O::otWindow));
                f->SetOutdoor(of(O::otOutdoor));
            }
        }
        customer->SwitchActivePlanType(active);
    };
    setFactors(true);
    recalculate();
    const auto plain = roomSums();
    setFactors(false);
    recalculate();
    const auto factored = roomSums();
    ASSERT_EQ(factored.size(), plain.size());

    // The plain path: a room model given the room alone walks the whole path.
    const auto factorOfRoom = [&](TLevel *Room, T Plan, O Type) {
        const T active = customer->GetActivePlanType();
        customer->SwitchActivePlanType(Plan);
        calc::TCalcRoom model(customer);
        model.AssignLevel(Room);
        customer->SwitchActivePlanType(active);
        switch (Type) {
        case O::otFloor: return model.GetFactorFlo();
        case O::otInventory: return model.GetFactorInv();
        case O::otWall: return model.GetFactorWal();
        default: return model.GetFactorWin();
        }
    };
    int compared = 0;
    for (TLevel *room : rooms())
        for (T plan : kPlans)
            for (O type : {O::otFloor, O::otInventory, O::otWall, O::otWindow}) {
                const auto key = std::make_pair(room->GetOID(), EncodeTimeCostType(type, W::wtAllTypes, P::ptPeriod1, plan));
                const auto base = plain.find(key);
                if (base == plain.end())
                    continue;
                ASSERT_GT(base->second, 0);
                const double expected = base->second * factorOfRoom(room, plan, type) / 100;
                EXPECT_NEAR(factored.at(key), expected, 1e-9 * expected)
                    << room->GetUserID().toStdString() << ' ' << Ord(plan) << ' ' << Ord(type);
                ++compared;
            }
    EXPECT_GT(compared, 2 * int(rooms().size()));
}

TEST_F(CalcRoomTest, TheCustomersAndTheDepartmentsRatesPriceTheRoomsTime)
{
    // Rates for floor cleaning in period 1 only: the customer's rate 1, department A's rate 2 and
    // department B's rate 1 (each record its own rates).
    // The first change of the record an owner has not made yet makes it: ask the owner each time.
    const auto rate = [](auto *Owner, int N, double Value) {
        Owner->GetCostInfo()->SetCostValue(N, Value);
        Owner->GetCostInfo()->SetValueStateUpdate(O::otFloor, W::wtCleaning, 1, N);
    };
    rate(customer, 1, 60);
    rate(department(TDepartmentType::dtDepA), 2, 30);
    rate(department(TDepartmentType::dtDepB), 1, 15);
    TLevel *both = roomAt(2); // in departments A and B
    both->SetCalcCustomerBasedCosts(true);
    both->SetCalcDepartmentBasedCosts(true);
    db.List->Update(nullptr);
    logOn();

    calc::TCalcRoom model(customer);
    model.AssignLevel(roomAt(2));
    EXPECT_EQ(model.GetCustomerCostPerHour(P::ptPeriod1, O::otFloor, W::wtCleaning), 60);
    EXPECT_EQ(model.GetDepartmentCostPerHour(1, P::ptPeriod1, O::otFloor, W::wtCleaning), 30);
    EXPECT_EQ(model.GetDepartmentCostPerHour(2, P::ptPeriod1, O::otFloor, W::wtCleaning), 15);
    EXPECT_EQ(model.GetDepartmentCostPerHour(3, P::ptPeriod1, O::otFloor, W::wtCleaning), 0); // none
    EXPECT_EQ(model.GetDepartmentsCostPerHour(P::ptPeriod1, O::otFloor, W::wtCleaning), 45);
    EXPECT_EQ(model.GetCustomerCostPerHour(P::ptPeriod2, O::otFloor, W::wtCleaning), 0);
    EXPECT_EQ(model.GetDepartmentsCostPerHour(P::ptPeriod1, O::otWall, W::wtCleaning), 0);
    calc::TCalcRoom unbound(nullptr);
    EXPECT_EQ(unbound.GetCustomerCostPerHour(P::ptPeriod1, O::otFloor, W::wtCleaning), 0);
    EXPECT_EQ(unbound.GetDepartmentsCostPerHour(P::ptPeriod1, O::otFloor, W::wtCleaning), 0);

    // Each floor row with time in period 1 costs (60 + 45) / 6000 per centiminute more.
    const auto floorCosts = [&model](bool Rates) {
        model.SetCalcCustomerBasedCosts(Rates);
        model.SetCalcDepartmentBasedCosts(Rates);
        model.Recalculate(true);
        std::vector<std::pair<double, double>> timeAndCost;
        const calc::TCalcElements &rows = model.GetElements();
        for (int i = 0; i < rows.Count(); ++i)
            if (const calc::TCalcElement &row = *rows.GetElement(i);
                row.ObjectType == O::otFloor && row.ItemType == TItemType::itObject)
                timeAndCost.emplace_back(row.GetTime(Ord(P::ptPeriod1)), row.GetCost(Ord(P::ptPeriod1)));
        return timeAndCost;
    };
    const auto priced = floorCosts(true), plain = floorCosts(false);
    ASSERT_EQ(priced.size(), plain.size());
    double pricedTime = 0;
    for (std::size_t i = 0; i < priced.size(); ++i) {
        EXPECT_EQ(priced[i].first, plain[i].first);
        EXPECT_NEAR(priced[i].second, plain[i].second + 105.0 / 6000 * priced[i].first, 1e-9);
        pricedTime += priced[i].first;
    }
    EXPECT_GT(pricedTime, 0);
}

// The customer's own factor is part of every room's product, also in a run right after a log-on,
// when nothing has read the customer's plans yet.
TEST_F(CalcRoomTest, TheCustomersOwnFactorReachesItsRoomsInARunRightAfterALogOn)
{
    recalculate();
    logOn();
    const T active = customer->GetActivePlanType();
    std::vector<double> plain;
    for (TLevel *room : rooms())
        plain.push_back(sumOf(*room->GetSumList(), P::ptPeriod1, active, O::otInventory));
    customer->GetFactorInfo()->SetInventory(110);
    db.List->Update(nullptr);
    logOn();
    recalculate();
    logOn();
    const std::vector<TLevel *> now = rooms();
    ASSERT_EQ(now.size(), plain.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        ASSERT_GT(plain[i], 0);
        EXPECT_NEAR(sumOf(*now[i]->GetSumList(), P::ptPeriod1, active, O::otInventory), plain[i] * 1.1, 1e-9 * plain[i])
            << now[i]->GetUserID().toStdString();
    }
}

// A room recalculated by itself as the main window does it (bind, the customer's plan type and
// period profile, recalculate, save) takes the end calculation of the customer's plan type.
TEST_F(CalcRoomTest, ARoomRecalculatedAloneTakesTheEndCalculationOfItsPlanType)
{
    TCustomerPlan *second = customer->GetCustomerPlanList()->FindPlan(T::ptPlanType1);
    ASSERT_NE(second, nullptr);
    second->SetEndCalcP1Factor(0.92);
    second->SetEndCalcP1Active(TEndCalcFactor::ecFactor);
    db.List->Update(nullptr);
    const auto recalculateAlone = [this](T Plan) {
        logOn();
        customer->SetActivePlanType(Plan);
        calc::TCalcRoom model(customer);
        model.SetValidateProgramCode(true);
        model.AssignLevel(roomAt(0));
        model.SetPlanType(customer->GetActivePlanType());
        model.SetPeriodProfile(customer->GetPeriodProfile());
        model.Recalculate(true);
        model.SaveTimes(false);
        db.List->Update(nullptr);
        logOn();
        return sumOf(*roomAt(0)->GetSumList(), P::ptPeriod1, Plan);
    };
    const double plain = recalculateAlone(T::ptPlanType0);
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(recalculateAlone(T::ptPlanType1), 0.92 * plain, 1e-9 * plain);
}

// A programme that cleans period 1 six or four times a year spreads those days over the cycles of
// the customer's calendar year: P / Y x 6 (or x 4) days per cycle instead of P.
TEST_F(CalcRoomTest, AYearlyDayCodeCountsTheDaysOfTheCustomersCalendarYear)
{
    const auto floorTime = [this](std::int8_t Days) {
        roomAt(0)->GetActivePlan()->GetProgramInfo()->SetValues(P::ptPeriod1, Days, -1, -1);
        db.List->Update(nullptr);
        logOn();
        recalculate();
        logOn();
        return sumOf(*roomAt(0)->GetSumList(), P::ptPeriod1, customer->GetActivePlanType(), O::otFloor);
    };
    // The fixture's year has 50 of each weekday Monday to Friday (Y = 250 days of period 1), its
    // period 1 five days a week (P = 5): code 5 cleans every day of the period.
    constexpr double days = 5, year = 250;
    const double everyDay = floorTime(std::int8_t(days));
    ASSERT_GT(everyDay, 0);
    EXPECT_NEAR(floorTime(-8), everyDay * (days / year * 6) / days, 1e-9 * everyDay);
    EXPECT_NEAR(floorTime(-9), everyDay * (days / year * 4) / days, 1e-9 * everyDay);
}

// A negative amount is rounded toward zero after the half is added: a desk line of -2.5 counts as -2.
TEST_F(CalcRoomTest, ARoomRowRoundsANegativeAmountTowardZero)
{
    auto *desk = static_cast<TBaseRelation *>(roomAt(0)->ObjectRelationList(O::otInventory)->GetItem(0));
    desk->SetAmount(-2.5);
    desk->SetRoundType(TRoundType::rtStandard);
    db.List->Update(nullptr);
    logOn();
    calc::TCalcRoom model(customer);
    model.AssignLevel(roomAt(0));
    const calc::TCalcElements &rows = model.GetElements();
    int desks = 0;
    for (int i = 0; i < rows.Count(); ++i)
        if (const calc::TCalcElement &row = *rows.GetElement(i); row.DBType == TDBType::dbLevel &&
                                                                  row.ObjectType == O::otInventory &&
                                                                  row.ItemType == TItemType::itObject) {
            EXPECT_EQ(rows.GetAmount(i), -2);
            ++desks;
        }
    EXPECT_EQ(desks, 1);
}

} // namespace
} // namespace kv::test
