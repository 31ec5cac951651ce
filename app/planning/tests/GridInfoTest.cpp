// The grid-header frames over the room customer stored on SQLite.

#include "app/components/values/NumEdit.h"
#include "app/components/values/ShowTime.h"
#include "app/planning/FrameGridInfo.h"
#include "app/planning/tests/WeekPlanningFixture.h"
#include "app/shell/DMTimeFormats.h"

#include "domain/timestandards/Grids.h"

#include <QLabel>

namespace kv::test {
namespace {

// Checks what a grid header frame writes into its labels and time fields. A grid bound to a work
// plan gives that plan's ID and times, an unbound grid gives zeros, and a null grid gives empty
// labels. The test reuses one header for the three calls, so the later ones also prove that values
// shown earlier are cleared.
class GridInfoTest : public WeekPlanningTest {
protected:
    TDMTimeFormats formats;
};

TEST_F(GridInfoTest, TheWorkPlanHeaderShowsThePlansValuesOrZeros)
{
    TFrameGridInfoWorkPlan header(nullptr);
    EXPECT_EQ(header.GetInfoHeight(), 194);
    // Called through a base reference the height must still be 194 and not the plain frame's 67,
    // which holds only while GetInfoHeight is virtual.
    EXPECT_EQ(static_cast<TFrameGridInfo &>(header).GetInfoHeight(), 194);
    TFrameGridInfo plain(nullptr);
    EXPECT_EQ(plain.GetInfoHeight(), 67);

    planRoom(rooms[0], 600);
    wp->SetDispTimeOverall(3000);
    TOwned<TGrid> owned = MakeOwned<TGrid>();
    TGrid *pattern = owned.get();
    pattern->SetGridObject(wp);
    header.ShowGridInfo(pattern, false, false);
    EXPECT_EQ(header.lbID->text(), wp->GetUserID());
    EXPECT_DOUBLE_EQ(header.stAssignedTime->GetValue(), wp->GetPlannedTime());
    EXPECT_DOUBLE_EQ(header.stTimeAvalible->GetValue(), wp->GetFreeTime());
    EXPECT_DOUBLE_EQ(header.stTotal->GetValue(), 3000);
    EXPECT_TRUE(header.lbAreaPerHourHeader->text().endsWith(QStringLiteral("/hour")));

    pattern->SetGridObject(nullptr);
    header.ShowGridInfo(pattern, true, false);
    for (components::TZVRShowTime *t : {header.stTotal, header.stOwnTime, header.stAssignedTime,
                                        header.stTotalAssignedTime, header.stTimeAvalible})
        EXPECT_EQ(t->GetValue(), 0);
    EXPECT_EQ(header.neArea->GetValue(), 0);
    header.ShowGridInfo(nullptr, false, false);
    EXPECT_EQ(header.lbID->text(), QString());
    EXPECT_EQ(header.lbName->text(), QString());
}

} // namespace
} // namespace kv::test
