// The "Area-/Simple Calc." frame over a calculation model: every period code of both grids writes
// its own time or cost value, an entry recalculates the model and is coloured by its data kind's
// switch and value.

#include "app/calc/UAltCalcInfo.h"
#include "app/calc/UCalcModel.h"
#include "app/components/values/NumEdit.h"
#include "app/masterdata/FraTimeParamsBasisModel.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <QPalette>

namespace kv::test {
namespace {

using V = kv::TAltCalcInfo::TValue;

TEST(TimeParams, EveryCodeOfBothGridsWritesItsOwnValueAndNothingElse)
{
    // The code table as the values' names read: code → (time, cost).
    const std::pair<int, std::pair<V, V>> table[] = {
        {11, {V::avDailyP1Time, V::avDailyP1Cost}},       {12, {V::avWeeklyP1Time, V::avWeeklyP1Cost}},
        {13, {V::avThoroughP1Time, V::avThoroughP1Cost}}, {14, {V::avTrimP1Time, V::avTrimP1Cost}},
        {21, {V::avDailyP2Time, V::avDailyP2Cost}},       {22, {V::avWeeklyP2Time, V::avWeeklyP2Cost}},
        {23, {V::avThoroughP2Time, V::avThoroughP2Cost}}, {24, {V::avTrimP2Time, V::avTrimP2Cost}},
        {31, {V::avDailyP3Time, V::avDailyP3Cost}},       {32, {V::avWeeklyP3Time, V::avWeeklyP3Cost}},
        {33, {V::avThoroughP3Time, V::avThoroughP3Cost}}, {34, {V::avTrimP3Time, V::avTrimP3Cost}},
        {41, {V::avPeriodic1Time, V::avPeriodic1Cost}},   {51, {V::avPeriodic2Time, V::avPeriodic2Cost}},
        {61, {V::avSpringTime, V::avSpringCost}}};
    calc::TCalcModel model;
    TFrTimeParamsBasisModel frame;
    frame.ShowModel(&model);
    for (const auto &[code, values] : table)
        for (bool area : {true, false})
            for (bool time : {true, false}) {
                SCOPED_TRACE(testing::Message() << code << (area ? " area" : " simple") << (time ? " time" : " cost"));
                calc::TAltCalcInfo &target = area ? model.GetAreaCalcInfo() : model.GetSimpleCalcInfo();
                calc::TAltCalcInfo &other = area ? model.GetSimpleCalcInfo() : model.GetAreaCalcInfo();
                target.Clear();
                other.Clear();
                components::TZVRNumEdit *edit = frame.Edit(area, time, code);
                ASSERT_NE(edit, nullptr);
                // Entered in the edit as the user does.
                edit->setText(QStringLiteral("2.5"));
                ASSERT_TRUE(edit->OnNewValueEntered);
                edit->OnNewValueEntered();
                const V expected = time ? values.first : values.second;
                EXPECT_DOUBLE_EQ(target.GetValue(expected), 2.5);
                for (int v = 0; v < kv::TAltCalcInfo::ValueCount; ++v) {
                    if (v != expected)
                        EXPECT_EQ(target.GetValue(V(v)), 0) << "value " << v;
                    EXPECT_EQ(other.GetValue(V(v)), 0) << "value " << v;
                }
            }
    // Codes outside the table change nothing.
    model.GetAreaCalcInfo().Clear();
    for (int code : {0, 15, 42, 52, 62})
        frame.SetAreaTime(code, 7);
    EXPECT_FALSE(model.GetAreaCalcInfo().HasValues());
    EXPECT_EQ(frame.Edit(true, true, 15), nullptr);
}

TEST(TimeParams, ShownValuesAndColoursFollowTheModelAndItsSwitches)
{
    calc::TCalcModel model;
    model.GetSimpleCalcInfo().SetValue(V::avPeriodic2Time, 12);
    model.GetAreaCalcInfo().SetValue(V::avSpringCost, 0.125);
    model.SetCalcAreaBasedTime(false);
    model.SetCalcSimpleBasedTime(true);
    int recalculated = 0;
    model.SetCalcOnChange(true);
    model.SetOnCalculated([&](calc::TCalcModel &) { ++recalculated; });
    TFrTimeParamsBasisModel frame;
    frame.ShowModel(&model);
    EXPECT_DOUBLE_EQ(frame.Edit(false, true, 51)->GetValueMin(), 12);
    EXPECT_DOUBLE_EQ(frame.Edit(true, false, 61)->GetValue(), 0.125);
    const QPalette standard;
    const auto base = [](components::TZVRNumEdit *Edit) { return Edit->palette().color(QPalette::Base); };
    // Area data off: greyed even with a value; simple on: highlighted with one, plain without.
    EXPECT_EQ(base(frame.Edit(true, false, 61)), standard.color(QPalette::Button));
    EXPECT_EQ(base(frame.Edit(true, true, 11)), standard.color(QPalette::Button));
    EXPECT_EQ(base(frame.Edit(false, true, 51)), standard.color(QPalette::ToolTipBase));
    EXPECT_EQ(base(frame.Edit(false, true, 11)), standard.color(QPalette::Base));

    // Entering 0 turns the highlighted edit plain again and recalculates.
    components::TZVRNumEdit *periodic2 = frame.Edit(false, true, 51);
    periodic2->setText(QStringLiteral("0"));
    periodic2->OnNewValueEntered();
    EXPECT_EQ(model.GetSimpleCalcInfo().GetPeriodic2Time(), 0);
    EXPECT_EQ(base(periodic2), standard.color(QPalette::Base));
    EXPECT_GT(recalculated, 0);
}

} // namespace
} // namespace kv::test
