#include "app/calc/tests/CalcFixture.h"

#include "domain/planning/AltCalcInfos.h"

namespace kv::test {
namespace {

TEST_F(CalcTest, EngineAlternativeCalculation)
{
    calc::TAltCalcInfo &area = model.GetAreaCalcInfo();
    EXPECT_FALSE(area.HasValues());
    area.SetWeeklyP2Cost(3);
    EXPECT_TRUE(area.HasValues());
    area.SetWeeklyP2Cost(0);
    EXPECT_FALSE(area.HasValues());
    area.SetSpringTime(4);
    area.Clear();
    EXPECT_FALSE(area.HasValues());
    EXPECT_EQ(notifications, 0); // calculation off

    // Each setter recalculates once, also for an unchanged value.
    model.SetCalcOnChange(true);
    notifications = 0;
    area.SetTrimP3Time(5);
    area.SetTrimP3Time(5);
    model.GetSimpleCalcInfo().SetDailyP1Cost(1);
    EXPECT_EQ(notifications, 3);

    // Copying a stored record recalculates nothing.
    auto *stored = make<TSimpleCalcInfo>();
    auto *zeros = make<TSimpleCalcInfo>();
    stored->SetPeriodic2Time(30);
    stored->SetThoroughP3Cost(2.5);
    calc::TAltCalcInfo &simple = model.GetSimpleCalcInfo();
    simple.AssignFrom(*zeros);
    EXPECT_FALSE(simple.HasValues());
    simple.AssignFrom(*stored);
    EXPECT_EQ(simple.GetPeriodic2Time(), 30);
    EXPECT_EQ(simple.GetThoroughP3Cost(), 2.5);
    EXPECT_EQ(simple.GetDailyP1Cost(), 0);
    EXPECT_EQ(notifications, 3);

    // A replacement is owned by the model and recalculates.
    model.SetAreaCalcInfo(std::make_unique<calc::TAltCalcInfo>(&model));
    EXPECT_FALSE(model.GetAreaCalcInfo().HasValues());
    EXPECT_EQ(notifications, 4);
}

} // namespace
} // namespace kv::test
