// Results of a calculation model: period times and costs with the alternative calculations,
// production figures and the largest daily area factors.

#include "app/calc/tests/CalcFixture.h"
#include "app/shell/bases/tests/RightsFixture.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using PT = TPeriodType;
using OT = TObjectType;
using WT = TWorkType;

class CalcResultsTest : public CalcTest {
protected:
    CalcResultsTest()
    {
        withCalendar(model);
        model.SetP1Days(5);
        profile->SetPeriodDays1(7);
    }
    calc::TCalcElement &row(OT Type, double P1Time)
    {
        calc::TCalcElements &rows = model.GetElements();
        rows.NextNewRecID();
        calc::TElementInput in;
        in.ItemType = TItemType::itObject;
        in.ObjectType = Type;
        in.WorkType = WT::wtCleaning;
        in.OID = rows.GetNewRecCounter();
        calc::TCalcElement &r = *rows.GetElement(rows.AddElement(in));
        r.Times[1] = P1Time;
        return r;
    }
};

TEST_F(CalcResultsTest, AlternativeCalculationsCountForInventoryCleaningOnly)
{
    ASSERT_EQ(model.GetReelP1Days(), 5);
    model.GetSimpleCalcInfo().SetDailyP1Time(2);
    EXPECT_NEAR(model.GetSimpleBasedTime(PT::ptPeriod1), 142.857, 1e-3); // 2 x 100 x 5 / 7
    EXPECT_EQ(model.GetSimpleBasedTime(PT::ptPeriod2), 0);
    const double simple = model.GetSimpleBasedTime(PT::ptPeriod1);
    struct Case {
        OT type;
        WT work;
        bool included;
    };
    for (const Case &c : {Case{OT::otAllObjects, WT::wtAllTypes, true}, Case{OT::otInventory, WT::wtAllTypes, true},
                          Case{OT::otInventory, WT::wtCleaning, true}, Case{OT::otFloor, WT::wtAllTypes, false},
                          Case{OT::otAllObjects, WT::wtTechnical, false}})
        EXPECT_DOUBLE_EQ(model.GetPeriodTime(PT::ptPeriod1, c.type, c.work), c.included ? simple : 0)
            << Ord(c.type) << " " << Ord(c.work);
    EXPECT_DOUBLE_EQ(model.GetPeriodsTime(TPeriodTypes{PT::ptPeriod1, PT::ptPeriod2}, OT::otAllObjects, WT::wtAllTypes),
                     simple);

    // The factor chain, and the switch and an inactive model giving nothing.
    model.SetFactorInv(150);
    model.SetWorkSpeedCleaning(50);
    EXPECT_DOUBLE_EQ(model.GetAltCalcFactor(PT::ptPeriod1), 3);
    EXPECT_DOUBLE_EQ(model.GetSimpleBasedTime(PT::ptPeriod1), simple * 3);
    model.SetCalcSimpleBasedTime(false);
    EXPECT_EQ(model.GetSimpleBasedTime(PT::ptPeriod1), 0);
    model.SetCalcSimpleBasedTime(true);
    model.SetInActive(true);
    EXPECT_EQ(model.GetSimpleBasedTime(PT::ptPeriod1), 0);
}

// A negative alternative cost is scaled like a positive one.
TEST_F(CalcResultsTest, AlternativeCostsAreScaledWhateverTheirSign)
{
    model.SetAreaNetto(50);
    const double occ = model.GetAltOccurrences(PT::ptPeriod1, 0);
    ASSERT_GT(occ, 0);
    for (double cost : {10.0, -10.0}) {
        model.GetSimpleCalcInfo().SetDailyP1Cost(cost);
        model.GetAreaCalcInfo().SetDailyP1Cost(cost);
        EXPECT_DOUBLE_EQ(model.GetSimpleBasedCost(PT::ptPeriod1), cost * occ / 100) << cost;
        EXPECT_DOUBLE_EQ(model.GetAreaBasedCost(PT::ptPeriod1), cost * occ * 50 / 100) << cost;
    }
    EXPECT_DOUBLE_EQ(model.GetAltOccurrences(PT::ptSpring, 2), 100);
    EXPECT_EQ(model.GetAltOccurrences(PT::ptPeriod1Trim2, 0), 0);
    calc::TCalcModel bare;
    EXPECT_EQ(bare.GetAltOccurrences(PT::ptSpring, 0), 0);
}

// The four alternative sums taken together are the four taken one by one, for every period,
// with either calculation switched off and for an inactive model.
TEST_F(CalcResultsTest, TheAlternativeSumsTogetherAreTheSumsOneByOne)
{
    model.SetAreaNetto(40);
    model.SetFactorInv(150);
    model.SetWorkSpeedCleaning(80);
    // Every value its own, so that a value or an occurrence taken for another shows.
    for (int v = 0; v < kv::TAltCalcInfo::ValueCount; ++v) {
        model.GetAreaCalcInfo().SetValue(kv::TAltCalcInfo::TValue(v), 1 + v);
        model.GetSimpleCalcInfo().SetValue(kv::TAltCalcInfo::TValue(v), 100 - 3 * v);
    }
    struct Case {
        bool area, simple, inactive;
    };
    for (const Case &c : {Case{true, true, false}, Case{true, false, false}, Case{false, true, false},
                          Case{false, false, false}, Case{true, true, true}}) {
        model.SetCalcAreaBasedTime(c.area);
        model.SetCalcSimpleBasedTime(c.simple);
        model.SetInActive(c.inactive);
        int withTime = 0;
        for (int p = 0; p <= 30; ++p) {
            const auto period = PT(p);
            const calc::TCalcModel::TAltSums sums = model.GetAltSums(period);
            const auto at = testing::Message() << "case " << c.area << c.simple << c.inactive << " period " << p;
            EXPECT_EQ(sums.AreaTime, model.GetAreaBasedTime(period)) << at;
            EXPECT_EQ(sums.AreaCost, model.GetAreaBasedCost(period)) << at;
            EXPECT_EQ(sums.SimpleTime, model.GetSimpleBasedTime(period)) << at;
            EXPECT_EQ(sums.SimpleCost, model.GetSimpleBasedCost(period)) << at;
            withTime += sums.AreaTime != 0 || sums.SimpleTime != 0;
        }
        EXPECT_EQ(withTime > 0, (c.area || c.simple) && !c.inactive);
    }
    // Period 1 from its three categories, each with its own occurrences.
    model.SetCalcSimpleBasedTime(true);
    model.SetInActive(false);
    using V = kv::TAltCalcInfo;
    const calc::TAltCalcInfo &simple = model.GetSimpleCalcInfo();
    const auto occ = [&](int Category) { return model.GetAltOccurrences(PT::ptPeriod1, Category); };
    ASSERT_NE(occ(1), occ(2));
    EXPECT_DOUBLE_EQ(model.GetAltSums(PT::ptPeriod1).SimpleTime,
                     (simple.GetValue(V::avDailyP1Time) * occ(0) + simple.GetValue(V::avWeeklyP1Time) * occ(1) +
                      simple.GetValue(V::avThoroughP1Time) * occ(2)) *
                         model.GetAltCalcFactor(PT::ptPeriod1));
}

// A year-based days code spreads its yearly occurrences over each period's own days of the year,
// holidays included where the profile puts them: time and cost of each period follow together.
// Worked by hand: weekdays 5 x 50 days, holidays on 3 Mondays, 2 Wednesdays and 1 Saturday
// (all in the weekend period), weekend 2 x 52 days; P1 has 250 days a year, P2 104 + 6 = 110.
TEST_F(CalcTest, AMonthlyCodeGivesEachPeriodItsShareOfTheYearForTimeAndCost)
{
    calendar->SetMondayHolidays(3);
    calendar->SetWednesdayHolidays(2);
    calendar->SetSaturdayOrdinary(52);
    calendar->SetSundayOrdinary(52);
    calendar->SetSaturdayHolidays(1);
    profile->CalculateDays(calendar); // as the customer handing the profile out does
    withCalendar(model);
    ASSERT_EQ(profile->PeriodDaysPerYear(PT::ptPeriod1), 250);
    ASSERT_EQ(profile->PeriodDaysPerYear(PT::ptPeriod2), 110);
    model.SetP1Days(-7);
    model.SetP2Days(-7);
    // Monthly: P / Y x 12 days per cycle.
    EXPECT_DOUBLE_EQ(model.GetReelP1Days(), 5.0 / 250 * 12);
    EXPECT_DOUBLE_EQ(model.GetReelP2Days(), 2.0 / 110 * 12);

    calc::TAltCalcInfo &simple = model.GetSimpleCalcInfo();
    simple.SetDailyP1Time(2);
    simple.SetDailyP1Cost(30);
    simple.SetDailyP2Time(4);
    simple.SetDailyP2Cost(50);
    // Occurrences per period day, in hundredths: 100 x the cleaning days per cycle / the cycle's days.
    struct Case {
        PT period;
        double occurrences, time, cost;
    };
    for (const Case &c : {Case{PT::ptPeriod1, 100 * 12.0 / 250, 2, 30}, Case{PT::ptPeriod2, 100 * 12.0 / 110, 4, 50}}) {
        SCOPED_TRACE(Ord(c.period));
        EXPECT_DOUBLE_EQ(model.GetAltOccurrences(c.period, 0), c.occurrences);
        // The factor a daily object row's time and its own cost are both multiplied by.
        EXPECT_DOUBLE_EQ(model.GetCleaningDayFactor(OT::otInventory, c.period, TFreqPeriodType::fptDaily),
                         c.occurrences / 100);
        EXPECT_DOUBLE_EQ(model.GetPeriodTime(c.period, OT::otAllObjects, WT::wtAllTypes), c.time * c.occurrences);
        EXPECT_DOUBLE_EQ(model.GetPeriodCost(c.period, OT::otAllObjects, WT::wtAllTypes), c.cost * c.occurrences / 100);
    }
}

TEST_F(CalcResultsTest, ProductionFigures)
{
    model.SetAreaNetto(100);
    calc::TCalcElement &floor = row(OT::otFloor, 3000);
    floor.AvgDailyFactors[1] = 0.5;
    EXPECT_DOUBLE_EQ(model.GetWorkingArea(PT::ptPeriod1, OT::otFloor, WT::wtCleaning), 100);
    EXPECT_DOUBLE_EQ(model.GetProductionArea(PT::ptPeriod1, OT::otFloor, WT::wtCleaning), 200);
    EXPECT_DOUBLE_EQ(model.GetAvgWorkingArea(PT::ptPeriod1, OT::otFloor, WT::wtCleaning), 50);
    EXPECT_DOUBLE_EQ(model.GetAvgProductionArea(PT::ptPeriod1, OT::otFloor, WT::wtCleaning), 100);
    EXPECT_DOUBLE_EQ(model.GetAvgWorkingArea(PT::ptPeriod1, OT::otFloor, WT::wtCleaning, 0), 0);
    EXPECT_EQ(model.GetProductionArea(PT::ptPeriod2, OT::otFloor, WT::wtCleaning), 0); // time 0
    EXPECT_EQ(model.GetWorkingArea(-1.0), 0);

    row(OT::otWall, 0).AvgDailyFactors[9] = 0.25;
    EXPECT_DOUBLE_EQ(model.GetAvgDailyAreaFactorP1(), 0.5);
    EXPECT_DOUBLE_EQ(model.GetAvgDailyAreaFactorSpring(), 0.25);
    EXPECT_EQ(model.GetAvgDailyAreaFactorP3Trim(), 0);
}

// Plain display formats: times in hours, costs with two decimals, square feet and feet.
class PlainFormats : public calc::ICalcDisplayFormats {
public:
    QString FormatTime(double Value, TDBType) const override { return QString::number(Value / 6000) + "h"; }
    QString FormatCost(double Value, TDBType) const override { return QString::number(Value, 'f', 2); }
    QString LocalizeUnitText(const QString &Unit) const override { return Unit + "(ft)"; }
    double AreaToShownUnit(double Value) const override { return Value * 10; }
    double LengthToShownUnit(double Value) const override { return Value * 3; }
    double VolumeToShownUnit(double Value) const override { return Value * 27; }
};

class PlainAccess : public calc::IKeyFigureAccess {
public:
    bool readable = false;
    bool KeyFiguresReadable() const override { return readable; }
};

// A model nobody gave an access of its own asks the logged-on user's access level, so a user with
// the key-figure right sees the figures wherever a model is made.
TEST_F(CalcResultsTest, AModelLeftToTheSessionShowsFiguresToAUserWithTheKeyFigureRight)
{
    calc::TCalcElements &rows = model.GetElements();
    EXPECT_EQ(rows.GetShownTimeText(PT::ptPeriod1, 6000), QStringLiteral("[Hidden]"));
    mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
    mappers.AddProxy(TUserNotifyer::StaticClassInfo());
    RegisterUserList();
    TRightsScope rights(9);
    EXPECT_NE(rows.GetShownTimeText(PT::ptPeriod1, 6000), QStringLiteral("[Hidden]"));
    EXPECT_NE(rows.GetShownCostText(PT::ptNone, 5), QStringLiteral("[Hidden]"));
    auto *levels = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    ASSERT_NE(levels, nullptr);
    levels->GetKeyFigures()->SetReadWrite(10); // read and write from level 10 on, read above 9
    levels->GetKeyFigures()->SetNoAccess(9);
    EXPECT_EQ(rows.GetShownTimeText(PT::ptPeriod1, 6000), QStringLiteral("[Hidden]"));
}

TEST_F(CalcResultsTest, ShownTextsNeedTheKeyFigureRight)
{
    calc::TCalcElements &rows = model.GetElements();
    EXPECT_EQ(rows.GetShownTimeText(PT::ptPeriod1, 6000), QStringLiteral("[Hidden]")); // no user at all
    PlainFormats formats;
    PlainAccess access;
    model.SetDisplayFormats(&formats);
    model.SetKeyFigureAccess(&access);
    EXPECT_EQ(rows.GetShownTimeText(PT::ptPeriod1, 6000), QStringLiteral("[Hidden]"));
    EXPECT_EQ(rows.GetShownCostText(PT::ptNone, 5), QStringLiteral("[Hidden]"));
    access.readable = true;
    EXPECT_EQ(rows.GetShownTimeText(PT::ptPeriod1, 12000), QStringLiteral("2h"));
    EXPECT_EQ(rows.GetShownCostText(PT::ptNone, 5), QStringLiteral("5.00"));

    model.SetAreaNetto(2);
    model.SetHeight(4);
    using PA = TParameterType;
    EXPECT_DOUBLE_EQ(rows.CalcShownAmount(PA::ptAreaBased, PA::ptHeightBased, 1, TRoundType::rtNotRounded), 20 * 12);
    EXPECT_DOUBLE_EQ(rows.CalcAmount(PA::ptAreaBased, PA::ptHeightBased, 1, TRoundType::rtNotRounded), 8);
    // A volume is shown in the cubic unit (x27 here), not through the area factor.
    EXPECT_DOUBLE_EQ(rows.CalcShownAmount(PA::ptVolumeBased, PA::ptAmount, 1, TRoundType::rtNotRounded), 8 * 27);
    calc::TCalcElement &floor = row(OT::otFloor, 0);
    floor.UnitText = QStringLiteral("m2");
    EXPECT_EQ(floor.GetShownUnitText(), QStringLiteral("m2"));
    floor.ParameterA = PA::ptAreaBased;
    EXPECT_EQ(floor.GetShownUnitText(), QStringLiteral("m2(ft)"));

    floor.Times[2] = 1;
    floor.Times[Ord(PT::ptPeriod1Trim3)] = 4;
    model.SetSelectedTrimRoundsShown(TTrimRoundTypes{TTrimRoundType::trTrimRound1, TTrimRoundType::trTrimRound3});
    EXPECT_DOUBLE_EQ(floor.GetShownTrimTime(PT::ptPeriod1), 5);
    EXPECT_EQ(floor.GetShownTrimTime(PT::ptPeriod2), 0);
}

} // namespace
} // namespace kv::test
