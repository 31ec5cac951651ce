// The area planning's rules without its window: moves, rows, automatic selections and the popup.

#include "app/planning/tests/AreaPlanningFixture.h"

#include "app/calc/UCalcWorkPlan.h"

namespace kv::test {
namespace {

using planning::TAreaPlanning;
using planning::TPassRange;
using planning::TPopupMode;

// Popup cells are addressed by object column and work row. The header tests pass -1 for an axis
// left open: (0, -1) is the whole floor column, (-1, 1) the cleaning row and (-1, -1) the corner.
constexpr int FloorColumn = 0;
constexpr int Cleaning = 1;

// No kind is chosen here, so the test also pins the default: Assign moves the two period 1 sums,
// 100 + 50 = 150, and leaves the trim sum of 30 free.
TEST_F(AreaPlanningTest, AssignMovesFreeBasisWorkAndUnassignGivesItBack)
{
    TLevel &room = *rooms[0];
    // Read before the move, so the checks compare differences: up by 150 after Assign, back to
    // exactly this value after Unassign.
    const double planned = wp->GetPlannedTime();
    EXPECT_FALSE(planning->Planned(room));
    // Besides checking the text, this first read gives the planning a row to keep. The empty Basis
    // expected after Assign would fail if that row were handed out again unchanged.
    EXPECT_EQ(planning->LeftRow(room).Basis, planning->FormatTime(FloorTime + InventoryTime));

    ASSERT_TRUE(planning->Assign(room));
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), wp);
    EXPECT_EQ(sumOf(room, TObjectType::otInventory, TPeriodType::ptPeriod1)->GetWorkPlan(), wp);
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriod1Trim)->GetWorkPlan(), nullptr) << "basis only";
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), planned + FloorTime + InventoryTime);
    EXPECT_TRUE(planning->Planned(room));
    EXPECT_EQ(planning->RightRow(room).Basis, planning->FormatTime(FloorTime + InventoryTime));
    EXPECT_TRUE(planning->RightRow(room).Trim.isEmpty());
    EXPECT_TRUE(planning->LeftRow(room).Basis.isEmpty()) << "the kept row follows the move";

    planning->Unassign(room);
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), nullptr);
    EXPECT_EQ(sumOf(room, TObjectType::otInventory, TPeriodType::ptPeriod1)->GetWorkPlan(), nullptr);
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), planned);
    EXPECT_FALSE(planning->Planned(room));
}

// The chosen kind decides which sums a move takes: first the trim sum alone, then, after switching
// to both kinds, the period 1 sums as well.
TEST_F(AreaPlanningTest, ShiftAndBothKindsTakeTheChosenTrimRounds)
{
    TLevel &room = *rooms[1];
    planning->SetChosenKind(TBasisTrimType::btTrim);
    EXPECT_EQ(planning->LeftRow(room).Trim, planning->FormatTime(TrimTime));
    ASSERT_TRUE(planning->Assign(room));
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriod1Trim)->GetWorkPlan(), wp);
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), nullptr);
    EXPECT_EQ(planning->RightRow(room).Trim, planning->FormatTime(TrimTime));

    planning->SetChosenKind(TBasisTrimType::btBasisAndTrim);
    // The room already holds its trim work in the plan. Reassign has to bring in the period 1 sums
    // without losing that, ending with 150 basis and 30 trim.
    planning->Reassign(room);
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), wp);
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriod1Trim)->GetWorkPlan(), wp);
    const auto right = planning->RightFigures({&room});
    EXPECT_DOUBLE_EQ(right.Basis, FloorTime + InventoryTime);
    EXPECT_DOUBLE_EQ(right.Trim, TrimTime);
}

// Three parts of the plan's work meet in one room: floor cleaning with time, inventory cleaning
// with a sum of zero, and wall cleaning with no sum at all. The option decides whether the last
// two are moved.
TEST_F(AreaPlanningTest, OnlyWithTimeSkipsPartsWithoutTimeAndTheOtherOptionCreatesThem)
{
    TLevel &room = *rooms[2];
    wp->GetObjectWorkType()->SetValue(TObjectType::otWall, TWorkType::wtCleaning, true);
    freeSum(room, TObjectType::otInventory, TPeriodType::ptPeriod1, 0);
    planning->SetWorkPlan(wp);
    // Baseline for the first Assign: wall cleaning belongs to the plan but has no sum here, and
    // with the option on none may be created for it.
    const int sums = room.GetSumList()->GetCount();

    planning->SetOnlyWithTime(true);
    ASSERT_TRUE(planning->Assign(room));
    EXPECT_EQ(room.GetSumList()->GetCount(), sums) << "no sum made";
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), wp);
    EXPECT_EQ(sumOf(room, TObjectType::otInventory, TPeriodType::ptPeriod1)->GetWorkPlan(), nullptr);
    // The left row tells three states apart: a formatted time for free work with time, a dash for
    // free work whose time is zero, and an empty text when nothing is free.
    EXPECT_EQ(planning->LeftRow(room).Basis, QStringLiteral("-")) << "free work without time";

    planning->SetOnlyWithTime(false);
    // A second Assign on a room that is already partly planned picks up what the first one left:
    // the zero inventory sum is moved and the wall sum is created inside the plan.
    ASSERT_TRUE(planning->Assign(room));
    EXPECT_EQ(sumOf(room, TObjectType::otInventory, TPeriodType::ptPeriod1)->GetWorkPlan(), wp);
    ASSERT_NE(sumOf(room, TObjectType::otWall, TPeriodType::ptPeriod1), nullptr) << "the missing sum is made";
    EXPECT_EQ(sumOf(room, TObjectType::otWall, TPeriodType::ptPeriod1)->GetWorkPlan(), wp);
    EXPECT_TRUE(planning->LeftRow(room).Basis.isEmpty());
}

// A periodic plan overrides the chosen kind: Kind() reports basis although trim was chosen before
// the plan was bound.
TEST_F(AreaPlanningTest, PeriodicPlanMovesBasisWorkOnlyWhateverTheKind)
{
    TWorkPlan *periodic = newPlan("P2", TPeriodType::ptPeriodic2);
    periodic->GetObjectWorkType()->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
    periodic->GetWorkList()->SetLoaded(true);
    TLevel &room = *rooms[3];
    freeSum(room, TObjectType::otFloor, TPeriodType::ptPeriodic2, 70);
    planning->SetChosenKind(TBasisTrimType::btTrim);
    planning->SetWorkPlan(periodic);
    EXPECT_TRUE(planning->PeriodicPlan());
    EXPECT_EQ(planning->Kind(), TBasisTrimType::btBasis);
    EXPECT_TRUE(planning->LeftRow(room).Trim.isEmpty()) << "no shift column";

    ASSERT_TRUE(planning->Assign(room));
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriodic2)->GetWorkPlan(), periodic);
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriod1Trim)->GetWorkPlan(), nullptr);
    // Exactly 70 shows that the room's period 1 floor sum of 100 stayed out, although it has the
    // same object and work type.
    EXPECT_DOUBLE_EQ(periodic->GetPlannedTime(), 70);
}

// A pass with time adds up the free time of the levels it selects and ends at the first one that
// would exceed the plan's free time, even if a later, smaller one would still fit.
TEST_F(AreaPlanningTest, PassWithTimeStopsAtTheFirstLevelThatNoLongerFits)
{
    // Sets the free time to 100 whatever the plan already uses, so the trace below does not depend
    // on the fixture's large overall time.
    wp->SetDispTimeOverall(wp->GetUsedTime() + 100);
    ASSERT_DOUBLE_EQ(wp->GetFreeTime(), 100);
    // Levels whose free time is 40, none, 70 and 5, in this order.
    const double times[] = {40, 0, 70, 5};
    std::vector<TLevel *> range;
    for (int i = 0; i < 4; ++i) {
        TLevel &room = *rooms[std::size_t(i)];
        freeSum(room, TObjectType::otFloor, TPeriodType::ptPeriod1, times[i]);
        // Inventory is cleared so that a level's time is its floor time alone; the fixture's 50
        // would otherwise be added to every figure in the table.
        freeSum(room, TObjectType::otInventory, TPeriodType::ptPeriod1, 0);
        range.push_back(&room);
    }
    // With 100 free, the 40 is taken and leaves 60, the level without time is passed over, and 70
    // exceeds 60 and ends the pass. The 5 would fit but is not reached.
    TAreaPlanning::TSelectionPass pass(*planning, true, range);
    while (pass.Step()) {
    }
    EXPECT_EQ(pass.Selected(), (std::vector<TLevel *>{rooms[0]}));
    EXPECT_FALSE(pass.ReachedEnd()) << "the last level is not tried";

    // Without time the plan's free time sets no limit: all four levels are selected although 40 +
    // 70 + 5 = 115 exceeds 100, and the level with zero time counts too.
    TAreaPlanning::TSelectionPass withoutTime(*planning, false, range);
    while (withoutTime.Step()) {
    }
    EXPECT_TRUE(withoutTime.ReachedEnd());
    EXPECT_EQ(withoutTime.Selected().size(), 4u) << "free work with or without time";
    TAreaPlanning::TSelectionPass stopped(*planning, false, range);
    // Stopping before the first step leaves nothing selected, and Step reports false, so a loop
    // like the ones above ends at once.
    stopped.Stop();
    EXPECT_FALSE(stopped.Step());
    EXPECT_TRUE(stopped.Selected().empty());
}

// The tree order is depth first: each building is followed by its first floor, that floor's three
// rooms, then the second floor and its rooms. The ranges are slices of this list.
TEST_F(AreaPlanningTest, PassRangesFollowTheTree)
{
    const std::vector<TLevel *> order = planning->TreeOrder();
    ASSERT_EQ(order.size(), 2u + 4u + 12u);
    TLevel *last = buildings.back();
    const auto below = TAreaPlanning::PassRange(order, last, TPassRange::prUnderlying);
    ASSERT_EQ(below.size(), 2u + 6u) << "its floors and rooms";
    for (TLevel *level : below)
        EXPECT_TRUE(level->GetParentLevel() == last || level->GetParentLevel()->GetParentLevel() == last);
    EXPECT_EQ(TAreaPlanning::PassRange(order, buildings.front(), TPassRange::prUnderlying).size(), 8u)
        << "ends before the next building";
    // From the current level on includes that level itself: the last building plus its 2 floors
    // and 6 rooms make 9, one more than the underlying range. Without a current level the whole
    // order is taken.
    EXPECT_EQ(TAreaPlanning::PassRange(order, last, TPassRange::prFromCurrent).size(), 9u);
    EXPECT_EQ(TAreaPlanning::PassRange(order, nullptr, TPassRange::prFromCurrent), order);
    EXPECT_EQ(TAreaPlanning::PassRange(order, last, TPassRange::prFromTop), order);
}

// Rooms are assigned in the order 7, 4, 0, yet the rows must come out in tree order, each room
// preceded by its building and floor, with a shared building listed once.
TEST_F(AreaPlanningTest, RightTreeRowsFollowTheTreeWhateverTheOrderOfTheMoves)
{
    EXPECT_TRUE(planning->RightTreeLevels().empty());
    for (TLevel *room : {rooms[7], rooms[4], rooms[0]})
        ASSERT_TRUE(planning->Assign(*room));
    const std::vector<TLevel *> all{buildings[0], floors[0], rooms[0], floors[1], rooms[4], buildings[1], floors[2], rooms[7]};
    EXPECT_EQ(planning->RightTreeLevels(), all);
    // Room 4 is the only planned room of floor 1, so that floor leaves with it. Building 0 stays
    // because room 0 still needs it.
    planning->Unassign(*rooms[4]);
    EXPECT_EQ(planning->RightTreeLevels(),
              (std::vector<TLevel *>{buildings[0], floors[0], rooms[0], buildings[1], floors[2], rooms[7]}));
    planning->Assign(*rooms[4]);
    // Bound again, the rows come from the plan's work list.
    planning->SetWorkPlan(other);
    EXPECT_TRUE(planning->RightTreeLevels().empty());
    planning->SetWorkPlan(wp);
    EXPECT_EQ(planning->RightTreeLevels(), all);
}

// A level is struck out when it or a level above it is inactive for the plan's type. The
// one-argument form finds this by walking up; the other takes the parent's result, and both must
// agree for every level.
TEST_F(AreaPlanningTest, StrikeOutHandedDownTheTreeEqualsTheWalkUp)
{
    floors[0]->GetPlanList()->GetPlan(TPlanType::ptPlanType0)->SetInActive(true);
    buildings[1]->GetPlanList()->GetPlan(TPlanType::ptPlanType0)->SetInActive(true);
    // Another plan type's flag strikes out nothing in this plan.
    rooms[3]->GetPlanList()->GetPlan(TPlanType::ptPlanType1)->SetInActive(true);
    int struck = 0;
    for (TLevel *level : planning->TreeOrder()) {
        SCOPED_TRACE(level->GetText().toStdString());
        const bool walked = planning->StruckOut(*level);
        struck += walked;
        // Buildings hang directly under the customer, so the handed-down form is compared here
        // from the floors down. The row checks below cover the buildings too, with the customer's
        // own result passed in.
        if (TLevel *parent = level->GetParentLevel(); parent && parent != customer)
            EXPECT_EQ(planning->StruckOut(*level, planning->StruckOut(*parent)), walked);
        EXPECT_EQ(planning->LeftRow(*level, planning->StruckOut(*level->GetParentLevel())).StruckOut, walked);
        EXPECT_EQ(planning->RightRow(*level, planning->StruckOut(*level->GetParentLevel())).StruckOut, walked);
    }
    EXPECT_EQ(struck, 1 + 3 + (1 + 2 + 6)) << "floor 1 with its rooms, building 2 with its floors and rooms";
    EXPECT_FALSE(planning->StruckOut(*rooms[3]));
    EXPECT_TRUE(planning->StruckOut(*rooms[3], true)) << "a struck-out parent";
}

// The second argument of PressTrimRound separates a plain press, which replaces the selection,
// from a toggling one, which adds or removes a single round.
TEST_F(AreaPlanningTest, TrimRoundButtons)
{
    EXPECT_TRUE(planning->RoundDown(1));
    EXPECT_TRUE(planning->RoundUsed(1));
    EXPECT_FALSE(planning->RoundUsed(2));
    planning->PressTrimRound(3, false);
    EXPECT_EQ(planning->TrimRounds(), TTrimRoundTypes{TTrimRoundType::trTrimRound3});
    planning->PressTrimRound(5, true);
    EXPECT_EQ(planning->TrimRounds().Count(), 2);
    EXPECT_EQ(planning->FirstShiftPeriodType(), TrimRoundToPeriodType(TTrimRoundType::trTrimRound3, TPeriodType::ptPeriod1));
    // Toggling 5 off leaves {3}; toggling 3 off would leave nothing, and the selection falls back
    // to round 1, so it does not become empty.
    planning->PressTrimRound(5, true);
    planning->PressTrimRound(3, true);
    EXPECT_EQ(planning->TrimRounds(), TTrimRoundTypes{TTrimRoundType::trTrimRound1}) << "round 1 pressed again";
    planning->PressAllRounds();
    EXPECT_EQ(planning->TrimRounds().Count(), 8);
    planning->PressUsedRounds();
    EXPECT_EQ(planning->TrimRounds(), (TTrimRoundTypes{TTrimRoundType::trTrimRound1, TTrimRoundType::trTrimRound3}));
}

// The hint divides the area by the assigned hours, with 6000 time units to the hour: 150 units are
// 0.025 hours, so 20 m² would give 800.00 m²/hour. With nothing assigned it shows zero.
TEST_F(AreaPlanningTest, PlanFiguresAndAreaHint)
{
    EXPECT_EQ(planning->PlanFigures().AreaHint, QStringLiteral("0.00 m²/hour")) << "no time, no division";
    planning->Assign(*rooms[0]);
    // The area totals in the model are brought up to date by this call, so it has to come between
    // the move and the checks on them.
    planning->Recalculate();
    const auto f = planning->PlanFigures();
    EXPECT_DOUBLE_EQ(f.Assigned, FloorTime + InventoryTime);
    EXPECT_DOUBLE_EQ(f.Area, rooms[0]->GetAreaNetto());
    EXPECT_EQ(f.AreaHint, QString::number(f.Area / ((FloorTime + InventoryTime) / 6000), 'f', 2) + " m²/hour");
    EXPECT_DOUBLE_EQ(planning->Model().GetAreaNetto(), rooms[0]->GetAreaNetto()) << "totals taken into the model";
    const auto left = planning->LeftFigures({rooms[0], rooms[1]});
    EXPECT_EQ(left.Count, 2);
    EXPECT_DOUBLE_EQ(left.Basis, FloorTime + InventoryTime) << "only the second room is free";
    // The basis move left both trim sums free, so both rooms count here: 2 * 30 = 60. Count and
    // area likewise cover both rooms, whether or not their work is free.
    EXPECT_DOUBLE_EQ(left.Trim, 2 * TrimTime);
    EXPECT_DOUBLE_EQ(left.Area, rooms[0]->GetAreaNetto() + rooms[1]->GetAreaNetto());
}

// --- Popup ---------------------------------------------------------------------------------------------

TEST_F(AreaPlanningTest, PopupColoursInBothModes)
{
    TLevel &held = *rooms[0], &free = *rooms[1], &elsewhere = *rooms[2];
    // AddWork goes to the plans directly and bypasses the planning, so the plan is bound again
    // below before any cell is read.
    wp->AddWork(held, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
    other->AddWork(elsewhere, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
    db.List->Update(nullptr);
    planning->SetWorkPlan(wp);
    struct TCase {
        const char *Name;
        TPopupMode Mode;
        std::vector<TLevel *> Levels;
        planning::TColor Colour;
    };
    // In the right tree the colour tells who holds the work: lime for this plan, white for nobody,
    // red for another plan, paler shades for a mixture. In the left tree it tells how much is
    // taken, and work held by this plan counts as taken too.
    const TCase cases[] = {
        {"right, held here", TPopupMode::pmRightTree, {&held}, planning::clLime},
        {"right, held and free", TPopupMode::pmRightTree, {&held, &free}, planning::RgbColor(194, 254, 180)},
        {"right, free", TPopupMode::pmRightTree, {&free}, planning::clWhite},
        {"right, elsewhere", TPopupMode::pmRightTree, {&elsewhere}, planning::clRed},
        {"right, elsewhere and here", TPopupMode::pmRightTree, {&held, &elsewhere}, planning::RgbColor(255, 128, 128)},
        {"left, none taken, own pair", TPopupMode::pmLeftTree, {&free}, planning::clLime},
        {"left, all taken", TPopupMode::pmLeftTree, {&held, &elsewhere}, planning::clRed},
        {"left, some taken, own pair", TPopupMode::pmLeftTree, {&held, &free}, planning::RgbColor(194, 254, 180)},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(planning->PopupCell(c.Mode, c.Levels, FloorColumn, Cleaning).Colour, c.Colour) << c.Name;
    EXPECT_EQ(planning->PopupCell(TPopupMode::pmLeftTree, {&held, &free}, 2, Cleaning).Colour, planning::clWhite)
        << "wall cleaning is no own pair";
    EXPECT_EQ(planning->PopupCell(TPopupMode::pmRightTree, {&elsewhere}, FloorColumn, Cleaning).Hint,
              QStringLiteral("Used by:\r\nWP2: Second plan"));
    // The cell's text adds the time of all selected levels, held or free: 100 + 100 = 200.
    EXPECT_EQ(planning->PopupCell(TPopupMode::pmRightTree, {&held, &free}, FloorColumn, Cleaning).Text,
              planning->FormatTime(2 * FloorTime));
}

// What a press does follows from the cell's state: a lime cell gives up the work of all selected
// levels, a white one takes it for all, and a red one refuses. A refusal returns false and changes
// nothing.
TEST_F(AreaPlanningTest, PopupPressTogglesForTheSelectedLevelsButNotInTheLeftTree)
{
    TLevel &a = *rooms[0], &b = *rooms[1], &c = *rooms[2];
    planning->Assign(a);
    planning->Assign(b);
    other->AddWork(c, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
    const std::vector<TLevel *> both{&a, &b};

    EXPECT_FALSE(planning->PopupPress(TPopupMode::pmLeftTree, both, FloorColumn, Cleaning));
    EXPECT_EQ(sumOf(a, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), wp);

    ASSERT_TRUE(planning->PopupPress(TPopupMode::pmRightTree, both, FloorColumn, Cleaning)) << "a lime cell";
    for (TLevel *level : both)
        EXPECT_EQ(sumOf(*level, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), nullptr);
    // Pressing the floor cell leaves the inventory work in the plan, 2 * 50 = 100; taking the
    // floor work back later brings it to 300.
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), 2 * InventoryTime);

    EXPECT_FALSE(planning->PopupPress(TPopupMode::pmRightTree, {&c}, FloorColumn, Cleaning)) << "a red cell";
    EXPECT_EQ(sumOf(c, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), other);

    ASSERT_TRUE(planning->PopupPress(TPopupMode::pmRightTree, both, FloorColumn, Cleaning)) << "a white cell";
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), 2 * (FloorTime + InventoryTime));
}

// A header press acts cell by cell over the whole selection. Room b's floor cleaning belongs to
// the second plan, so that cell is skipped even for room a, while floor technical work, held by
// this plan alone, is removed.
TEST_F(AreaPlanningTest, FloorHeaderRemovesTheFloorPairsExceptThoseOfOtherPlans)
{
    TLevel &a = *rooms[0], &b = *rooms[1];
    // The fixture creates cleaning sums only, so the technical sum is made here to give the floor
    // column a second cell.
    freeSum(a, TObjectType::otFloor, TPeriodType::ptPeriod1, 20, TWorkType::wtTechnical);
    wp->AddWork(a, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
    wp->AddWork(a, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtTechnical, true);
    wp->AddWork(a, TObjectType::otInventory, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
    other->AddWork(b, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true);
    planning->SetWorkPlan(wp);

    ASSERT_TRUE(planning->PopupHeaderPress(TPopupMode::pmRightTree, {&a, &b}, FloorColumn, -1, false));
    EXPECT_EQ(sumOf(a, TObjectType::otFloor, TPeriodType::ptPeriod1, TWorkType::wtTechnical)->GetWorkPlan(), nullptr);
    EXPECT_EQ(sumOf(a, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), wp) << "a cell shared with WP2";
    EXPECT_EQ(sumOf(b, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), other);
    EXPECT_EQ(sumOf(a, TObjectType::otInventory, TPeriodType::ptPeriod1)->GetWorkPlan(), wp) << "another column";
    EXPECT_FALSE(planning->PopupHeaderPress(TPopupMode::pmLeftTree, {&a}, -1, -1, false));
}

// Header presses move the work at once but leave the model's totals as they were until the popup
// closes, so several presses can share one recalculation.
TEST_F(AreaPlanningTest, ClosingThePopupRecalculatesAfterHeaderChanges)
{
    TLevel &room = *rooms[0];
    planning->Assign(room);
    planning->Recalculate();
    ASSERT_DOUBLE_EQ(planning->Model().GetAreaNetto(), room.GetAreaNetto());

    ASSERT_TRUE(planning->PopupHeaderPress(TPopupMode::pmRightTree, {&room}, -1, -1, false)) << "the corner";
    EXPECT_FALSE(planning->Planned(room)) << "the room leaves the right tree";
    EXPECT_TRUE(planning->RecalculationPending());
    EXPECT_DOUBLE_EQ(planning->Model().GetAreaNetto(), room.GetAreaNetto()) << "not yet";
    planning->PopupClosed();
    EXPECT_FALSE(planning->RecalculationPending());
    EXPECT_DOUBLE_EQ(planning->Model().GetAreaNetto(), 0);
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), 0);

    // The last argument gives the direction: true takes the work into the plan, false, as in the
    // corner press above, removes it. The cleaning row covers both floor and inventory cleaning.
    ASSERT_TRUE(planning->PopupHeaderPress(TPopupMode::pmRightTree, {&room}, -1, Cleaning, true)) << "a row title";
    EXPECT_EQ(sumOf(room, TObjectType::otFloor, TPeriodType::ptPeriod1)->GetWorkPlan(), wp);
    EXPECT_EQ(sumOf(room, TObjectType::otInventory, TPeriodType::ptPeriod1)->GetWorkPlan(), wp);
    planning->PopupClosed();
    EXPECT_DOUBLE_EQ(planning->Model().GetAreaNetto(), room.GetAreaNetto());
}

} // namespace
} // namespace kv::test
