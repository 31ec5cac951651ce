// A room of 23 rows (objects, methods, a group, the model floor with four slots) whose 30 times
// and costs per row are compared with values worked out on their own by golden_room.py, for the
// plain model and with trim times off, object times off and the model inactive.

#include "app/calc/tests/CalcFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace kv::test {
namespace {

// One row of the input table. Enum values are plain numbers here and are converted in build(). An
// owner is named by its id, and the pointer must not be null because build() reads its first
// character.
struct GoldenRow {
    const char *id;
    int item, objectType, floorType;
    const char *owner;
    int kind, count, connection;
    double time, cost, amount;
    int parameterA, planType;
};

// One expected time and cost, for a variant, a row and a period. A combination that is not in the
// table stands for zero.
struct GoldenValue {
    int variant;
    const char *id;
    int period;
    double time, cost;
};

#include "app/calc/tests/GoldenRoom.inc"

// Fixes the customer's hourly cost at 300 for every period, object type and work type, so the
// expected costs depend on no price data.
class GoldenModel : public calc::TCalcModel {
public:
    double GetCustomerCostPerHour(TPeriodType, TObjectType, TWorkType) const override { return 300; }
};

class GoldenRoom : public CalcTest {
protected:
    // The expected values were worked out for exactly these inputs, so changing one of them means
    // working out the table again.
    GoldenRoom()
    {
        calendar->SetOrdinary(TDayInWeek::dwSaturday, 52);
        calendar->SetOrdinary(TDayInWeek::dwSunday, 52);
        withCalendar(room);
        room.SetP1Days(4);
        room.SetP1ThoFlo(1);
        room.SetP1ThoInv(2);
        room.SetP2Days(2);
        room.SetP2ThoFlo(1);
        room.SetP2ThoInv(1);
        room.SetAreaNetto(40);
        room.SetFactorWal(150);
        room.SetSplitFactorPeriodic1(0.05);
        room.SetSplitFactorPeriodic2(0.01);
        room.SetSplitFactorSpringClean(0.003);
        room.SetRoundsPerYearFactorPeriodic1(0.02);
        room.SetRoundsPerYearFactorPeriodic2(0.005);
        room.SetRoundsPerYearFactorSpringClean(0.5);
        room.SetTrimRoundP1R2DoStdTrim(false);
        room.SetTrimRoundP2R5DoStdTrim(false);
        room.SetPlanType(TPlanType::ptPlanType1);
        // Called as a function of its own because the ASSERT macros need a void function and
        // cannot be used in a constructor. A failed one leaves build() only, and the test body
        // still runs.
        build();
    }

    void build()
    {
        calc::TCalcElements &rows = room.GetElements();
        for (const GoldenRow &g : GoldenRows) {
            const QString id = QString::fromLatin1(g.id);
            int index = -1;
            // The floor and its methods go in through their own calls, while all other rows are
            // added from a filled input.
            if (g.floorType == Ord(TModelFloorType::mftFloor)) {
                index = rows.AddModelFloor(id, TDBType::dbBasisModel);
            } else if (g.floorType != 0) {
                index = rows.AddFloorMethod(EnumValue<TModelFloorType>(g.floorType), id, TDBType::dbBasisModel);
            } else {
                rows.NextNewRecID();
                calc::TElementInput in;
                in.DBType = TDBType::dbBasisModel;
                in.ItemType = EnumValue<TItemType>(g.item);
                in.ObjectType = EnumValue<TObjectType>(g.objectType);
                in.IDText = id;
                in.New = true;
                in.OID = rows.GetNewRecCounter();
                // An owner must stand before its members in the table: at() throws for an id that
                // has not been added yet.
                in.RelationIndex = *g.owner ? oids.at(QString::fromLatin1(g.owner)) : 0;
                in.PlanType = EnumValue<TPlanType>(g.planType);
                in.UseLocalFreq = true;
                in.LocFreqPeriodType = EnumValue<TFreqPeriodType>(g.kind);
                in.LocFreqMultiDiv = g.count;
                in.LocPeriodType = EnumValue<TPeriodType>(g.connection);
                in.Amount = g.amount;
                in.ParameterA = g.parameterA ? TParameterType::ptAreaBased : TParameterType::ptAmount;
                index = rows.AddElement(in);
            }
            ASSERT_GE(index, 0) << g.id;
            calc::TCalcElement &row = *rows.GetElement(index);
            // Set on the row after adding, since the calls for the floor and its methods take no
            // time or cost.
            row.Time = g.time;
            row.Cost = g.cost;
            row.WorkType = TWorkType::wtCleaning;
            // Read back from the row because the floor rows get their OID from the model and not
            // from this function.
            oids[id] = row.OID;
        }
    }

    // Recalculates and compares every time and cost of every row with the variant's table.
    void expectVariant(int Variant)
    {
        room.Recalculate(true);
        std::map<std::pair<QString, int>, const GoldenValue *> expected;
        for (const GoldenValue &v : GoldenValues)
            if (v.variant == Variant)
                expected[{QString::fromLatin1(v.id), v.period}] = &v;
        // The tolerance is relative with a lower limit: 1.2e-6 for an expected 1200, and 1e-9 for
        // an expected 0, where a purely relative one would allow nothing.
        const auto near = [](double Actual, double Expected) {
            return std::fabs(Actual - Expected) <= 1e-9 * std::max(1.0, std::fabs(Expected));
        };
        const calc::TCalcElements &rows = room.GetElements();
        for (const GoldenRow &g : GoldenRows) {
            const calc::TCalcElement &row = *rows.FindElementByOID(oids.at(QString::fromLatin1(g.id)));
            for (int p = 1; p <= 30; ++p) {
                const auto it = expected.find({QString::fromLatin1(g.id), p});
                // Periods missing from the table are checked against 0 too, so a time that turns
                // up where none belongs fails.
                const double time = it == expected.end() ? 0 : it->second->time;
                const double cost = it == expected.end() ? 0 : it->second->cost;
                EXPECT_TRUE(near(row.GetTime(p), time))
                    << Variant << " " << g.id << " period " << p << ": " << row.GetTime(p) << " vs " << time;
                EXPECT_TRUE(near(row.GetCost(p), cost))
                    << Variant << " " << g.id << " period " << p << ": " << row.GetCost(p) << " vs " << cost;
            }
        }
    }

    GoldenModel room;
    std::map<QString, std::int32_t> oids;
};

TEST_F(GoldenRoom, EveryTimeAndCostOfEveryRow)
{
    // The model's list holds 14 rows besides those of the table, so 23 table rows make 37.
    ASSERT_EQ(room.GetElements().Count(), 14 + int(std::size(GoldenRows)));
    expectVariant(0);
    // Each switch is put back before the next is changed, so a variant differs from the plain
    // model in one setting. The last run repeats variant 0 to show that nothing of the others
    // remains.
    room.SetCalcTrimBasedTime(false);
    expectVariant(1);
    room.SetCalcTrimBasedTime(true);
    room.SetCalcObjectBasedTime(false);
    expectVariant(2);
    room.SetCalcObjectBasedTime(true);
    room.SetInActive(true);
    expectVariant(3);
    room.SetInActive(false);
    expectVariant(0);
}

// The cases the table holds, read back as named values.
TEST_F(GoldenRoom, TheNamedCases)
{
    room.Recalculate(true);
    const calc::TCalcElements &rows = room.GetElements();
    // An unknown ID makes at() throw, so a mistyped name cannot pass as a zero time.
    const auto row = [&](const char *ID) -> const calc::TCalcElement & {
        return *rows.FindElementByOID(oids.at(QString::fromLatin1(ID)));
    };
    EXPECT_DOUBLE_EQ(row("INV6").GetTime(Ord(TPeriodType::ptSpring)), 0.004 * 1000); // split to spring
    EXPECT_DOUBLE_EQ(row("INV7").GetTime(1), 1200);
    // The time is in hundredths of a minute: 1200 is 12 minutes or 0.2 hours, which at 300 an hour
    // costs 60. With 2 x 0.2 x 10 = 4 the row costs 64.
    EXPECT_DOUBLE_EQ(row("INV7").GetCost(1), 2 * 0.2 * 10 + 60); // 300 an hour on 1200 cmin
    EXPECT_DOUBLE_EQ(row("INV8").GetCost(1), 10);                // 5 x 0.2 x 10 without time
    EXPECT_EQ(row("INV9").GetTime(1), 0);                        // plan type 2 in a plan type 1 model
    EXPECT_NE(row("INVA").GetTime(1), 0);
    EXPECT_EQ(row("INV1M1").GetTime(1), 0);                      // connection 3: period 2 only
    EXPECT_NE(row("INV1M1").GetTime(3), 0);
    EXPECT_EQ(row("INV2").GetMaxAvgDailyFactor(), 0);            // connection 2: none
    EXPECT_NE(row("F10").GetTime(1), 0);                         // daily thorough, connection 3
    EXPECT_DOUBLE_EQ(row("INV4").GetTime(Ord(TPeriodType::ptPeriod1Trim3)), row("INV4").GetTime(2));
    EXPECT_EQ(row("INV4").GetTime(Ord(TPeriodType::ptPeriod1Trim2)), 0); // its round is off
    EXPECT_EQ(row("INV5").GetTime(Ord(TPeriodType::ptPeriod1Trim3)), 0);
    // GetAmount takes a position in the list, so the OID is first turned into an index.
    EXPECT_DOUBLE_EQ(rows.GetAmount(rows.IndexOfOID(oids.at(QStringLiteral("GRPO1")))), 6);
}

} // namespace
} // namespace kv::test
