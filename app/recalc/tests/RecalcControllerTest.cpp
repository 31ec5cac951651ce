// The recalculation controller over customers stored on SQLite: the plan-type boxes, a run with
// locked levels skipped against the bare engine, its log, skipped customers, stops in the levels
// and the work-plan step, and the access check.
#include "app/recalc/tests/RecalcFixture.h"

#include "app/shell/bases/ListOfCustomers.h"

#include <QRegularExpression>

namespace kv::test {
namespace {

using recalc::TRecalcController;
using recalc::TRunMark;
using T = TPlanType;

// Drives TRecalcController against a recording view and customers stored on SQLite, then compares
// what it reported with what the tables hold. A test chooses its customers with list(), builds a
// controller on that list, clicks boxes and calls Start(), which returns only when the run is
// over, so the checks follow directly. A stop is raised from inside the run, through the view's
// progress callback. Because logOn() and list() reload the database, customers are carried across
// by OID, and rooms and plans are looked up again afterwards.
class RecalcControllerTest : public TRecalcFixture {
protected:
    // Another customer of the same shape; Used plan types, active plan type Active.
    TCustomer *addCustomer(int Used, T Active)
    {
        const std::int32_t oid = TRoomCustomer(db).Build({1, 1, 2, 2, 1, 1, 3});
        // The same reload and rights step as in logOn(), but the fixture's customer is not fetched
        // again. The callers therefore keep only the new OID and go through list() or logOn()
        // before they touch customer.
        db.Reload();
        rights->Reapply();
        auto *other = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        other->SetPlanTypeAmountUsed(Used);
        other->SetActivePlanType(Active);
        // Writes the two plan-type settings out, so they are still there after the reload in
        // list().
        db.List->Update(nullptr);
        otherOIDs.push_back(oid);
        return other;
    }
    // The customers of the fixture and the others, read again, in the order given.
    void list(const std::vector<std::int32_t> &OIDs)
    {
        logOn();
        std::vector<TLevel *> selected;
        // The order of the OIDs is the order of the run: the first one becomes GetCustomer(0) and
        // row 0 of the controller.
        for (std::int32_t oid : OIDs)
            selected.push_back(static_cast<TLevel *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid)));
        customers.FillFromTree(selected);
    }
    // Every room's lines take a new amount: a full run changes every room's sums.
    void changeAmounts(double Amount)
    {
        // The locked and the inactive room are changed as well. Their stored sums then no longer
        // fit their amounts, so a run that wrongly touched them would show up in the rows.
        for (TLevel *room : rooms())
            for (int i = 0; i < room->GetFloorRelationList()->GetCount(); ++i)
                static_cast<TBaseRelation *>(room->GetFloorRelationList()->GetItem(i))->SetAmount(Amount);
        db.List->Update(nullptr);
    }
    // Holds two figures per level in one map: the level's own sum under its OID and the sum from
    // its total list under the negated OID. A level with OID 12 gives the keys 12 and -12. Locked
    // levels are left out, as a skipping run does not renew them.
    std::map<std::int32_t, double> unlockedTotals(T Plan)
    {
        std::map<std::int32_t, double> result;
        for (TLevel *level : levels())
            if (!level->LockStateSelfOrParent()) {
                result[level->GetOID()] = total(*level->GetSumList(), Plan);
                result[-level->GetOID()] = total(*level->GetSumTotalList(), Plan);
            }
        return result;
    }

    // Fixture members, so the list and the view outlive the controllers, which the tests create as
    // locals.
    TListOfCustomers customers;
    TRecordingView view;
    std::vector<std::int32_t> otherOIDs;
};

TEST_F(RecalcControllerTest, BoxRulesKeepOneBoxTickedAndPutTheActiveBoxFirstForMixedPlanTypes)
{
    list({customerOID});
    {
        // The inner block ends this controller before the list() further down reloads the database
        // and fills customers anew.
        TRecalcController c(nullptr, customers, view);
        // Plan types 0 and 1 in use, 0 active: its box is bold and ticked.
        EXPECT_TRUE(c.Boxes()[0].Visible && c.Boxes()[0].Checked && c.Boxes()[0].Bold);
        EXPECT_TRUE(c.Boxes()[1].Visible && !c.Boxes()[1].Checked);
        // One customer cannot have mixed active plan types, so the box for the active type stays
        // hidden too.
        EXPECT_FALSE(c.Boxes()[2].Visible || c.Boxes()[TRecalcController::ActiveBox].Visible);
        EXPECT_EQ(c.Boxes()[1].Caption, QStringLiteral("1: Plantype 1"));
        c.ClickPlanTypeBox(0, false); // the only ticked box
        EXPECT_TRUE(c.Boxes()[0].Checked);
        // Box 1 has to be ticked first. In the other order the click on box 0 would be refused
        // again, as just shown.
        c.ClickPlanTypeBox(1, true);
        c.ClickPlanTypeBox(0, false);
        EXPECT_FALSE(c.Boxes()[0].Checked);
        EXPECT_EQ(c.GetSelectedPlanTypes(*customer), TPlanTypes{T::ptPlanType1});
        // Unselecting everything still leaves one box: from only 1 ticked it goes back to 0, the
        // active plan type.
        c.UnselectAllPlanTypes();
        EXPECT_TRUE(c.Boxes()[0].Checked && !c.Boxes()[1].Checked);
        // Toggling does not invert box by box, which would turn {0} into {1}. It switches between
        // all boxes and the fallback: {0} becomes {0, 1}, and the next call gives {0} again.
        c.TogglePlanTypes();
        EXPECT_TRUE(c.Boxes()[0].Checked && c.Boxes()[1].Checked);
        c.TogglePlanTypes();
        EXPECT_TRUE(c.Boxes()[0].Checked && !c.Boxes()[1].Checked);
    }
    // This customer also uses plan types 0 and 1 but has 1 active, while the fixture's customer
    // has 0. That difference alone makes the list mixed.
    const std::int32_t other = addCustomer(2, T::ptPlanType1)->GetOID();
    list({customerOID, other});
    TRecalcController c(nullptr, customers, view);
    EXPECT_TRUE(c.GetMixedActivePlanTypes());
    const auto &active = c.Boxes()[TRecalcController::ActiveBox];
    EXPECT_TRUE(active.Visible && active.Checked);
    // While the active box is ticked, no numbered box is, and no single type is bold because the
    // customers disagree on it.
    EXPECT_FALSE(c.Boxes()[0].Checked || c.Boxes()[0].Bold || c.Boxes()[1].Checked);
    // Each customer is calculated in its own active plan type.
    EXPECT_EQ(c.GetSelectedPlanTypes(*customers.GetCustomer(0)), TPlanTypes{T::ptPlanType0});
    EXPECT_EQ(c.GetSelectedPlanTypes(*customers.GetCustomer(1)), TPlanTypes{T::ptPlanType1});
    EXPECT_EQ(c.Header(), QStringLiteral("Recalculate (2 Customers)"));
}

// The same change is calculated twice, first by the controller and then by bareRun(), and both
// results are read back from the database and compared.
TEST_F(RecalcControllerTest, ARunSkippingLockedLevelsGivesTheBareEnginesSumsAndLogsEachStep)
{
    changeAmounts(7);
    logOn();
    TLevel *locked = rooms().at(0);
    // Taken after the amounts changed but before any run, so these are the sums for the old
    // amounts. Recalculating the locked room would alter them.
    const QStringList lockedBefore = levelRows(locked);
    const double unlockedBefore = total(*rooms().at(2)->GetSumList(), T::ptPlanType0);
    list({customerOID});
    TRecalcController c(customers.GetCustomer(0), customers, view);
    c.Start();
    EXPECT_EQ(view.Info.left(8), QStringLiteral("Finished"));
    logOn();
    EXPECT_EQ(levelRows(rooms().at(0)), lockedBefore);
    // Must be read before bareRun(), which writes its results over the same stored sums.
    const auto byWindow = unlockedTotals(T::ptPlanType0);
    // The third room is neither locked nor inactive, so the new amount has to show here. This
    // proves that the run calculated something at all.
    EXPECT_NE(byWindow.at(rooms().at(2)->GetOID()), unlockedBefore);
    EXPECT_FALSE(customer->GetNeedsRecalc());
    // Same conditions as the controller's run: plan type 0 is the only box ticked, and locked
    // levels are skipped.
    bareRun({T::ptPlanType0}, true);
    logOn();
    const auto bare = unlockedTotals(T::ptPlanType0);
    // A level missing from the controller's map makes at() throw, so a gap fails the test as well.
    for (const auto &[oid, time] : bare)
        EXPECT_DOUBLE_EQ(byWindow.at(oid), time) << oid;
    // The 6 levels are the customer, the building, the floor and three rooms, so the skipped
    // locked room is counted too. The 2 plans are A and B.
    EXPECT_EQ(view.MaskedLog(),
              (QStringList{"Recalculate customer 1/1", "Recalculating \tC1: Customer", "Plantypes: \t0", "=================",
                           "# - Starting levels recalc.", "# - Levels recalculated. (Amount: 6 Time: #)",
                           "# - Starting workplan recalc.", "# - Workplans recalculated. (Amount: 2 Time: #)",
                           "-----------------------", "Time used: #", "", "Total time used: #"}));
    const auto &row = c.Rows().at(0);
    EXPECT_EQ(row.Row, TRunMark::rmDone);
    EXPECT_EQ(row.Columns[0], TRunMark::rmDone);
    EXPECT_EQ(row.Columns[1], TRunMark::rmPending); // used, not ticked
    // Column 5 is the work-plan step; the first columns belong to the plan types by number.
    EXPECT_EQ(row.Columns[5], TRunMark::rmDone);
    // A finished run cannot be started again, whereas a stopped one can, as the test of a stop in
    // the levels step checks.
    EXPECT_FALSE(c.StartEnabled());
    EXPECT_TRUE(c.CloseEnabled());
    // The total curve got its points; the overall bar counted every level and plan.
    EXPECT_EQ(c.MaxTotal(), 8);
    EXPECT_FALSE(view.Points[TRecalcController::TotalSeries].empty());
}

TEST_F(RecalcControllerTest, ACustomerWithoutATickedPlanTypeIsSkippedAndTheNextRuns)
{
    // With one plan type in use this customer has only type 0, so nothing is left to calculate
    // once type 1 is the only box ticked.
    const std::int32_t middle = addCustomer(1, T::ptPlanType0)->GetOID();
    const std::int32_t third = addCustomer(2, T::ptPlanType0)->GetOID();
    list({customerOID, middle, third});
    TRecalcController c(nullptr, customers, view);
    c.ClickPlanTypeBox(1, true);
    c.ClickPlanTypeBox(0, false);
    c.Start();
    // A skipped customer keeps its place in the count, so the next one is 3/3 and not 2/2.
    EXPECT_TRUE(view.Log.contains(QStringLiteral("Recalculate customer 2/3 - SKIPPED (Due to non selected plantype)")));
    EXPECT_TRUE(view.Log.contains(QStringLiteral("Recalculate customer 3/3")));
    EXPECT_EQ(c.Rows().at(2).Columns[1], TRunMark::rmDone);
    EXPECT_EQ(view.Info.left(8), QStringLiteral("Finished"));
}

TEST_F(RecalcControllerTest, AStopInTheLevelsStepKeepsTheSumsOfWhatDidNotFinish)
{
    const std::int32_t second = addCustomer(2, T::ptPlanType0)->GetOID();
    // addCustomer() has reloaded the database, so customer must be fetched again before
    // changeAmounts() walks its rooms.
    logOn();
    changeAmounts(9);
    TLevel *inProgress = rooms().at(1);
    const QStringList levelBefore = levelRows(inProgress);
    const QStringList customerBefore = levelRows(customer);
    const QStringList departmentsBefore = departmentRows();
    list({customerOID, second});
    TRecalcController c(nullptr, customers, view);
    // Stop() is called from within Start(), at the first progress text that names the building,
    // while the levels step is under way.
    view.OnProgress = [&](const QString &Text) {
        if (Text.contains(QStringLiteral("Building 1")))
            c.Stop();
    };
    c.Start();
    EXPECT_EQ(view.Info.left(10), QStringLiteral("User break"));
    EXPECT_EQ(c.Rows().at(0).Row, TRunMark::rmFailed);
    EXPECT_EQ(c.Rows().at(0).Columns[0], TRunMark::rmFailed);
    // A stop ends the whole run and not just the current customer: the second one is never begun
    // and stays pending.
    EXPECT_EQ(c.Rows().at(1).Row, TRunMark::rmPending);
    EXPECT_TRUE(c.StartEnabled());
    EXPECT_TRUE(view.Log.contains(QStringLiteral("Error recalculating levels.")));
    EXPECT_FALSE(view.Log.contains(QStringLiteral("Recalculate customer 2/2")));
    logOn();
    // The mark has to survive a stop, since the stored sums still belong to the old amounts.
    EXPECT_TRUE(customer->GetNeedsRecalc());
    EXPECT_EQ(levelRows(rooms().at(1)), levelBefore);
    EXPECT_EQ(levelRows(customer), customerBefore);
    EXPECT_EQ(departmentRows(), departmentsBefore);
}

TEST_F(RecalcControllerTest, AStopAtTheFirstWorkPlanKeepsBothPlansAndTheMark)
{
    // Each plan gets one changed line, its first floor line or, if it has none, its first
    // inventory line. A completed recalculation would therefore alter the sums of both plans.
    for (const char *id : {"A", "B"})
        static_cast<TBaseRelation *>(plan(id)->ObjectRelationList(TObjectType::otFloor)->GetCount() > 0
                                         ? plan(id)->ObjectRelationList(TObjectType::otFloor)->GetItem(0)
                                         : plan(id)->ObjectRelationList(TObjectType::otInventory)->GetItem(0))
            ->SetAmount(11);
    db.List->Update(nullptr);
    logOn();
    const QStringList a = planRows(plan("A")), b = planRows(plan("B"));
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(a.isEmpty());
    list({customerOID});
    TRecalcController c(nullptr, customers, view);
    view.OnProgress = [&](const QString &Text) {
        if (Text.contains(QStringLiteral("Work Plans")))
            c.Stop();
    };
    c.Start();
    EXPECT_TRUE(view.Log.contains(QStringLiteral("Error recalculating workplans.")));
    EXPECT_EQ(c.Rows().at(0).Columns[5], TRunMark::rmFailed);
    logOn();
    EXPECT_EQ(planRows(plan("A")), a);
    EXPECT_EQ(planRows(plan("B")), b);
    EXPECT_TRUE(customer->GetNeedsRecalc());
}

TEST_F(RecalcControllerTest, WithoutWriteAccessToLevelDataNothingStarts)
{
    list({customerOID});
    TRecalcController c(nullptr, customers, view);
    // The right is lowered after the controller is built, so the check has to take place in
    // Start() itself.
    rights->SetLevel(1);
    c.Start();
    // Exactly one refusal, reported with the marker for no plan type; the empty log shows that it
    // comes before the first step.
    EXPECT_EQ(view.NotAllowed, std::vector<TPlanType>{T::ptNoPlanType});
    EXPECT_TRUE(view.Log.isEmpty());
    EXPECT_FALSE(c.GetRunning());
}

} // namespace
} // namespace kv::test
