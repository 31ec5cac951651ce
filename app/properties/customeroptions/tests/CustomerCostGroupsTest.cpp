#include "app/properties/customeroptions/CustomerCostGroups.h"
#include "app/properties/customeroptions/CustomerOptionsModel.h"

#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLPaint.h"

#include <gtest/gtest.h>

#include <QPalette>

namespace kv::customeroptions {
namespace {

using OT = TObjectType;
using WT = TWorkType;

class CostGroupsTest : public testing::Test {
protected:
    void SetUp() override { TCustomerOptionsModel::ResetClassState(); }
    void TearDown() override { TCustomerOptionsModel::ResetClassState(); }
    int validCells(int Group) const
    {
        int n = 0;
        for (int r = 0; r < TCustomerCostGroups::RowCount; ++r)
            for (int c = 0; c < TCustomerCostGroups::ColumnCount; ++c)
                n += TCustomerCostGroups::Valid(c, r) && groups.Group(c, r) == Group ? 1 : 0;
        return n;
    }
    TCustomerCostGroups groups;
};

TEST_F(CostGroupsTest, PeriodsKeepTheirOwnDigitAndComeBackWhenShownAgain)
{
    groups.DownGroup = 3;
    groups.Press(0, 0, true); // floor / cleaning in Period 1
    groups.SwitchPeriod(5);   // Periodic 2
    EXPECT_EQ(groups.Group(0, 0), 0) << "a new period starts from its own digit";
    groups.DownGroup = 5;
    groups.Press(0, 0, true);
    EXPECT_EQ(TCustomerOptionsModel::CostPeriod(), 5);
    groups.SwitchPeriod(1);
    EXPECT_EQ(groups.Group(0, 0), 3);
    groups.SwitchPeriod(5);
    EXPECT_EQ(groups.Group(0, 0), 5);
    // Kept for Periodic 2 while it shows: period 1 in the units digit, Periodic 2 in the fifth.
    groups.SwitchPeriod(5);
    EXPECT_EQ(groups.WorkingState(OT::otFloor, WT::wtCleaning), 50003);
}

TEST_F(CostGroupsTest, PaintingReachesOnlyTheValidPairs)
{
    groups.DownGroup = 2;
    groups.Press(-1, -1, true); // the top-left title: everything
    EXPECT_EQ(validCells(2), 50);
    EXPECT_EQ(groups.Group(0, int(WT::wtService) - 1), 0) << "floor with service is no pair";
    groups.Drag(0, int(WT::wtService) - 1, true);
    EXPECT_EQ(groups.Group(0, int(WT::wtService) - 1), 0);

    // Right-dragging clears cell by cell; a title press clears its column.
    groups.Drag(0, 0, false);
    groups.Drag(1, 0, false);
    EXPECT_EQ(groups.Group(0, 0), 0);
    EXPECT_EQ(groups.Group(1, 0), 0);
    groups.Press(6, -1, false); // the supplementary-time column
    EXPECT_EQ(validCells(2), 50 - 2 - 11);

    groups.AssignAll(3);
    EXPECT_EQ(validCells(3), 50);
    groups.AssignAll(7); // no such group
    EXPECT_EQ(validCells(3), 50);
}

TEST_F(CostGroupsTest, GroupColoursAreTheirRgbValues)
{
    const QPalette palette;
    const QColor expected[] = {{192, 220, 192}, {133, 163, 231}, {211, 151, 234},
                               {255, 168, 125}, {223, 223, 0},   {128, 64, 64}};
    for (int g = 1; g <= 6; ++g) {
        EXPECT_EQ(ToQColor(TCustomerCostGroups::GroupColor(g), palette), expected[g - 1]) << "group " << g;
        EXPECT_EQ(TCustomerCostGroups::GroupOfColor(TCustomerCostGroups::GroupColor(g)), g);
    }
    EXPECT_EQ(TCustomerCostGroups::GroupColor(0), clWindow);
    EXPECT_EQ(TCustomerCostGroups::GroupOfColor(clWindow), 0);
    // The stored values of groups 2 to 6.
    EXPECT_EQ(TCustomerCostGroups::GroupColor(2), 15180677);
    EXPECT_EQ(TCustomerCostGroups::GroupColor(3), 15374291);
    EXPECT_EQ(TCustomerCostGroups::GroupColor(4), 8235263);
    EXPECT_EQ(TCustomerCostGroups::GroupColor(5), 57311);
    EXPECT_EQ(TCustomerCostGroups::GroupColor(6), 4210816);
}

} // namespace
} // namespace kv::customeroptions
