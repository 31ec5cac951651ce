// The work types and cost groups of a work plan: painting by cell, column, row and corner in the
// four modes, the salary link with lock and reload, and loading and saving the plan's records on
// SQLite, stray states included.

#include "app/planning/WorkPlanCostGroups.h"
#include "app/planning/tests/WorkPlanFixture.h"

#include "app/shell/StdFunctions.h"
#include "domain/core/PDInterface.h"
#include "domain/planning/SheetCosts.h"
#include "domain/planning/Sheets.h"
#include "domain/timestandards/ObjectWorkTypes.h"

namespace kv::test {
namespace {

using planning::TWorkPlanCostGroups;
using OT = TObjectType;
using WT = TWorkType;

class CostGroups : public WorkPlanEditorTest {
protected:
    void SetUp() override
    {
        WorkPlanEditorTest::SetUp();
        RegisterSheetLists();
        TBaseList *salaries = TPDList::GetInstance()->GetSalaryList();
        auto *salary = static_cast<TCost *>(salaries->Add());
        salary->SetUserID(QStringLiteral("S1"));
        salary->SetText(QStringLiteral("Cleaner"));
        salary->SetCost(230);
        db.List->Update(nullptr);
        salaryID = salary->UniqUserID();
        logOn();
        grid.SalaryList = [] { return TPDList::GetInstance()->GetSalaryList(); };
    }
    int countGroup(int Group) const
    {
        int n = 0;
        for (int r = 0; r < TWorkPlanCostGroups::RowCount; ++r)
            for (int c = 0; c < TWorkPlanCostGroups::ColumnCount; ++c)
                n += grid.Group(c, r) == Group ? 1 : 0;
        return n;
    }
    TWorkPlanCostGroups grid;
    QString salaryID;
};

TEST_F(CostGroups, TitlesPaintTheirColumnRowOrEverythingButOnlyValidPairs)
{
    // 50 valid pairs in all.
    grid.CheckAll();
    EXPECT_EQ(grid.CheckedCount(), 50);
    grid.Press(-1, -1, false);
    EXPECT_EQ(grid.CheckedCount(), 0);
    // The "Cleaning" row title: left checks all seven, right clears them.
    grid.Press(-1, 0, true);
    EXPECT_EQ(grid.CheckedCount(), 7);
    grid.Press(-1, 0, false);
    EXPECT_EQ(grid.CheckedCount(), 0);
    // The Floor column in mode 2: its six work types only, checks untouched.
    grid.Mode = 2;
    grid.Press(0, -1, true);
    EXPECT_EQ(countGroup(2), 6);
    for (WT w : {WT::wtCleaning, WT::wtTechnical, WT::wtMachine, WT::wtOtherWorkType1, WT::wtOtherWorkType2, WT::wtOtherWorkType3})
        EXPECT_EQ(grid.Group(0, int(w) - 1), 2) << int(w);
    EXPECT_EQ(grid.CheckedCount(), 0);
    // An invalid pair ignores presses and drags.
    grid.Mode = 1;
    grid.Press(0, int(WT::wtWindowCleaning) - 1, true);
    grid.Drag(1, int(WT::wtMachine) - 1, true);
    EXPECT_EQ(countGroup(1), 0);
    grid.Drag(1, 0, true);
    EXPECT_EQ(grid.Group(1, 0), 1);
    grid.AssignAll(3);
    EXPECT_EQ(countGroup(3), 50);
    grid.Mode = 3;
    grid.Press(-1, -1, false); // the corner with the right button: no group anywhere
    EXPECT_EQ(countGroup(0), TWorkPlanCostGroups::ColumnCount * TWorkPlanCostGroups::RowCount);
    EXPECT_EQ(TWorkPlanCostGroups::Caption(0, 0), TSFObjFuncs::GetObjectTypeName(2) + QStringLiteral(" / ") + TSFObjFuncs::GetWorkTypeName(1));
    EXPECT_EQ(TWorkPlanCostGroups::Caption(0, 3), QStringLiteral("Default object-/worktypes"));
}

TEST_F(CostGroups, ALockedGroupKeepsItsCostInRedUntilUnlockedOrReloaded)
{
    TWorkPlan *wp1 = plan(QStringLiteral("WP1"));
    // The plan shares the empty record until its first write: each write asks for the record again.
    const auto costs = [wp1] { return wp1->GetCostInfo(); };
    costs()->SetCostValue(1, 250);
    costs()->SetLockedValue(1, true);
    costs()->SetRelationValue(1, salaryID);
    costs()->SetRelationValue(2, QStringLiteral("NOPE"));
    costs()->SetValueState(OT::otFloor, WT::wtCleaning, 1);
    costs()->SetValueState(OT::otWall, WT::wtCleaning, 7); // not a group of this page
    costs()->Update();
    db.List->Update(nullptr);
    logOn();
    grid.Load(*plan(QStringLiteral("WP1")));
    EXPECT_EQ(grid.Groups[0].Cost, 250);
    EXPECT_TRUE(grid.Groups[0].Red);
    EXPECT_EQ(grid.Groups[0].SalaryName, QStringLiteral("Cleaner"));
    EXPECT_EQ(grid.Groups[1].SalaryName, QStringLiteral("<< The object do not exists! >>"));
    EXPECT_EQ(grid.Group(0, 0), 1);
    EXPECT_EQ(grid.Group(2, 0), 0);
    // Reloading takes the salary's cost while locked too.
    grid.SalaryLink(0, true);
    EXPECT_EQ(grid.Groups[0].Cost, 230);
    EXPECT_FALSE(grid.Groups[0].Red);
    grid.Groups[0].Cost = 250;
    grid.SalaryLink(0);
    EXPECT_EQ(grid.Groups[0].Cost, 250);
    EXPECT_TRUE(grid.Groups[0].Red);
    grid.Groups[0].Locked = false;
    grid.SalaryLink(0);
    EXPECT_EQ(grid.Groups[0].Cost, 230);
    EXPECT_FALSE(grid.Groups[0].Red);

    grid.Save(*plan(QStringLiteral("WP1")));
    db.List->Update(nullptr);
    logOn();
    ObjectWorkTypes::TCostInfo *stored = plan(QStringLiteral("WP1"))->GetCostInfo();
    EXPECT_EQ(stored->GetValueState(OT::otWall, WT::wtCleaning), 0);
    EXPECT_EQ(stored->GetValueState(OT::otFloor, WT::wtCleaning), 1);
    EXPECT_EQ(stored->GetCostValue(1), 230);
    EXPECT_FALSE(stored->GetLockedValue(1));
    EXPECT_EQ(stored->GetRelationValue(1), salaryID);
}

TEST_F(CostGroups, APlanWithoutCostDataLoadsEmptyAndStoresStateZeroForEveryPair)
{
    grid.AssignAll(2);
    grid.Groups[2].Cost = 99;
    grid.Load(*plan(QStringLiteral("TR")));
    EXPECT_EQ(countGroup(0), TWorkPlanCostGroups::ColumnCount * TWorkPlanCostGroups::RowCount);
    EXPECT_EQ(grid.Groups[2].Cost, 0);
    EXPECT_FALSE(grid.Groups[2].Locked);
    EXPECT_TRUE(grid.Groups[2].SalaryID.isEmpty());
    grid.Press(-1, -1, true); // default mode: check all
    grid.Save(*plan(QStringLiteral("TR")));
    db.List->Update(nullptr);
    logOn();
    TWorkPlan *tr = plan(QStringLiteral("TR"));
    int pairs = 0;
    for (int c = 0; c < TWorkPlanCostGroups::ColumnCount; ++c)
        for (int r = 0; r < TWorkPlanCostGroups::RowCount; ++r)
            if (TWorkPlanCostGroups::Valid(c, r)) {
                ++pairs;
                EXPECT_EQ(tr->GetCostInfo()->GetValueState(TWorkPlanCostGroups::ObjectOf(c), TWorkPlanCostGroups::WorkOf(r)), 0);
                EXPECT_TRUE(tr->GetObjectWorkType()->GetValue(TWorkPlanCostGroups::ObjectOf(c), TWorkPlanCostGroups::WorkOf(r)));
            }
    EXPECT_EQ(pairs, 50);
}

} // namespace
} // namespace kv::test
