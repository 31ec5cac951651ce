// The time, cost and area frames over a work plan of a customer stored on SQLite: every cell is
// its period's, kind's and work type's value of the model or of the stored sums; key figures,
// area views, the header steps and the format-change chain.

#include "app/masterdata/FraBasisModelSum.h"

#include "app/calc/UCalcWorkPlan.h"
#include "app/calc/tests/RoomCustomer.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/components/values/ShowValue.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "domain/planning/Teams.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace kv::test {
namespace {

using O = TObjectType;
using W = TWorkType;
using P = TPeriodType;
using T = TPlanType;

class SumFrames : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterStaffLists();
        const std::int32_t oid = builder.Build({});
        db.Reload();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        plan = static_cast<TWorkPlan *>(db.MapperOf(TWorkPlan::StaticClassInfo()).CreateInstance(0));
        plan->BeginInit();
        plan->SetOwner(customer);
        plan->EndInit();
        plan->SetUserID(QStringLiteral("A"));
        plan->SetPlanType(T::ptPlanType0);
        plan->SetPeriodType(P::ptPeriod1);
        db.List->Update(nullptr);
        for (int l = 0; l < 8; ++l)
            builder.addLine(*plan, l, 1 + l % 3);
        db.List->Update(nullptr);
        model = std::make_unique<calc::TCalcWorkPlan>(customer);
        model->AssignWorkPlan(plan);
        db.List->Update(nullptr);
        ASSERT_GT(model->GetPeriodTime(P::ptPeriod1, O::otAllObjects, W::wtAllTypes), 0);
    }

    template <typename Cell> static double value(const TFrBasisModelSum &Frame, int C, int R)
    {
        return static_cast<const Cell *>(Frame.Cell(C, R))->GetValue();
    }

    TDMTimeFormats formats;
    TMapperDatabase db;
    TRoomCustomer builder{db};
    TCustomer *customer = nullptr;
    TWorkPlan *plan = nullptr;
    std::unique_ptr<calc::TCalcWorkPlan> model;
};

TEST_F(SumFrames, EveryCellIsItsPeriodKindAndWorkTypeOfTheModelOrOfTheStoredSums)
{
    TFrTimeDetailsBasisModel times;
    TFrCostDetailsBasisModel costs;
    TFrTimeDetailsBasisModel stored;
    TFrCostDetailsBasisModel storedCosts;
    times.CalcModel = model.get();
    costs.CalcModel = model.get();
    stored.SumList = storedCosts.SumList = plan->GetSumList();
    // The stored source ignores key-figure mode.
    stored.KeyFigureMode = true;
    plan->GetSumList()->GetCount();
    ASSERT_NE(times.findChild<QLineEdit *>(QStringLiteral("Time_Period2T_Wal")), nullptr);
    ASSERT_EQ(costs.findChild<QLineEdit *>(QStringLiteral("Cost_Spring_SUM")), costs.Cell(8, 7));
    bool anyStored = false;
    for (W work : {W::wtAllTypes, W::wtCleaning, W::wtMachine}) {
        SCOPED_TRACE(int(work));
        for (TFrBasisModelSum *f : {static_cast<TFrBasisModelSum *>(&times), static_cast<TFrBasisModelSum *>(&costs),
                                    static_cast<TFrBasisModelSum *>(&stored), static_cast<TFrBasisModelSum *>(&storedCosts)})
            f->SetWorkType(work);
        for (int r = 0; r < TFrBasisModelSum::RowCount; ++r)
            for (int c = 0; c < TFrBasisModelSum::ColumnCount; ++c) {
                const P p = TFrBasisModelSum::ColumnPeriods[size_t(c)];
                const O o = TFrBasisModelSum::RowObjects[size_t(r)];
                EXPECT_DOUBLE_EQ(value<components::TZVRShowTime>(times, c, r), model->GetPeriodTime(p, o, work)) << c << "/" << r;
                EXPECT_DOUBLE_EQ(value<components::TZVRShowCost>(costs, c, r), model->GetPeriodCost(p, o, work)) << c << "/" << r;
                const double storedTime = plan->GetSumList()->GetTime(o, work, p);
                anyStored = anyStored || storedTime > 0;
                EXPECT_DOUBLE_EQ(value<components::TZVRShowTime>(stored, c, r), storedTime);
                EXPECT_DOUBLE_EQ(value<components::TZVRShowCost>(storedCosts, c, r),
                                 plan->GetSumList()->GetCost(o, work, p));
                // A kind without the work type is greyed out; the sum row never.
                EXPECT_EQ(times.Cell(c, r)->isEnabled(), o == O::otAllObjects || TSFObjFuncs::ObjectTypeHasWorkType(int(o), int(work)));
            }
    }
    EXPECT_TRUE(anyStored);
    EXPECT_FALSE(times.Cell(0, 1)->isEnabled()); // inventory has no machine work
    EXPECT_TRUE(times.Cell(0, 0)->isEnabled());
    EXPECT_EQ(stored.pnHeader->text(), formats.GetTimeCaption());
}

TEST_F(SumFrames, KeyFiguresDivideByTheNetAreaAndShowADashWithoutOne)
{
    TFrTimeDetailsBasisModel times;
    times.CalcModel = model.get();
    times.KeyFigureMode = true;
    model->SetAreaNetto(40);
    times.SetWorkType(W::wtAllTypes);
    EXPECT_DOUBLE_EQ(value<components::TZVRShowTime>(times, 0, 7), model->GetPeriodTime(P::ptPeriod1, O::otAllObjects, W::wtAllTypes) / 40);
    EXPECT_EQ(times.pnHeader->text(), formats.GetTimeCaption() + QStringLiteral("  (Key Figures)"));
    model->SetAreaNetto(0);
    times.RefreshView();
    for (int r = 0; r < TFrBasisModelSum::RowCount; ++r)
        for (int c = 0; c < TFrBasisModelSum::ColumnCount; ++c)
            ASSERT_EQ(times.Cell(c, r)->text(), QStringLiteral("-")) << c << "/" << r;
    // A new frame without a source shows "-" everywhere.
    TFrCostDetailsBasisModel empty;
    empty.SetWorkType(W::wtAllTypes);
    EXPECT_EQ(empty.Cell(3, 4)->text(), QStringLiteral("-"));
}

TEST_F(SumFrames, AreaViewsCycleAndEachReadsItsModelFigure)
{
    TFrAreaDetailsBasisModel areas;
    model->SetAreaNetto(40);
    areas.CalcModel = model.get();
    areas.SetWorkType(W::wtAllTypes);
    areas.SetAreaView(0);
    EXPECT_EQ(areas.pnHeader->text(), QStringLiteral("Working area"));
    const QStringList captions = {"Average daily working area", "Production, area/hour",
                                  "Production, area/hour (average daily)", "Working area"};
    for (int i = 0; i < 4; ++i) {
        areas.NextAreaView();
        EXPECT_EQ(areas.pnHeader->text(), captions[i]);
    }
    areas.SetAreaView(2);
    const double production = model->GetProductionArea(P::ptPeriod1, O::otFloor, W::wtAllTypes);
    EXPECT_GT(production, 0);
    EXPECT_DOUBLE_EQ(value<components::TZVRShowValue>(areas, 0, 0), formats.AreaToShownUnit(production));
    areas.SetAreaView(1);
    EXPECT_DOUBLE_EQ(value<components::TZVRShowValue>(areas, 0, 7),
                     formats.AreaToShownUnit(model->GetAvgWorkingArea(P::ptPeriod1, O::otAllObjects, W::wtAllTypes)));
}

TEST_F(SumFrames, TheHeaderStepsForwardWithLeftAndBackWithRight)
{
    TFrTimeDetailsBasisModel times;
    TFrCostDetailsBasisModel costs;
    const TCalcPeriod start = formats.GetShownCalcPeriod();
    QTest::mouseClick(times.pnHeader, Qt::LeftButton);
    const TCalcPeriod next = formats.GetShownCalcPeriod();
    EXPECT_NE(next, start);
    EXPECT_EQ(times.pnHeader->text(), formats.GetTimeCaption());
    QTest::mouseClick(costs.pnHeader, Qt::MiddleButton);
    EXPECT_EQ(costs.pnHeader->text(), formats.GetCostCaption());
    QTest::mouseClick(costs.pnHeader, Qt::RightButton);
    EXPECT_EQ(formats.GetShownCalcPeriod(), next);
    QTest::mouseClick(times.pnHeader, Qt::RightButton);
    EXPECT_EQ(formats.GetShownCalcPeriod(), start);
}

TEST_F(SumFrames, TheFormatChangeChainIsPutBackOnExitAndWhenTheFrameIsFreed)
{
    int previous = 0;
    formats.OnChange = [&previous] { ++previous; };
    auto frame = std::make_unique<TFrTimeDetailsBasisModel>();
    frame->FrameEnter();
    ASSERT_TRUE(frame->HandlerChained());
    formats.ShowNextTimePeriod();
    EXPECT_EQ(previous, 1); // the kept handler still hears it
    EXPECT_EQ(frame->pnHeader->text(), formats.GetTimeCaption());
    const QString shown = frame->pnHeader->text();
    frame->FrameExit();
    formats.ShowNextTimePeriod();
    EXPECT_EQ(previous, 2);
    EXPECT_EQ(frame->pnHeader->text(), shown); // no longer chained
    frame->FrameEnter();
    frame.reset(); // freed while chained
    ASSERT_TRUE(formats.OnChange);
    formats.ShowPreviousTimePeriod();
    EXPECT_EQ(previous, 3);
}

} // namespace
} // namespace kv::test
