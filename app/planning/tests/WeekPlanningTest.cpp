// The week-planning window on the room customer stored on SQLite: binding a plan, selecting its
// rooms, storing a clicked day pattern, the frequency grid's days, and a reader's window.

#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLView.h"
#include "app/components/trees/TreeManager.h"
#include "app/planning/FrmWeekPlanning.h"
#include "app/planning/WeekPlanningRules.h"
#include "app/planning/tests/WeekPlanningFixture.h"
#include "app/planning/tests/PlanBoxChecks.h"
#include "app/shell/DMTimeFormats.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include "domain/levels/Departments.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/timestandards/ObjWorkTypeFreqs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QProgressBar>
#include <QTest>
#include <QFile>
#include <QTemporaryDir>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kv::test {
namespace {

using namespace planning;

// Fixture for driving a real window over the rooms of the base fixture. A test plans rooms,
// flushes them with db.List->Update, opens the window, selects rooms and calls the window's
// handlers directly. Results are read from the grids, from the domain objects through
// cleaningDays, or from the database by counting writes or logging on again.
class WeekPlanningWindowTest : public WeekPlanningTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the clock, so that a window opened later already sees
        // the fixed time. The half day on top of Monday checks that the window drops the time of
        // day: StartDate() is expected to be exactly Monday.
        WeekPlanningTest::SetUp();
        TFrWeekPlanning::SetClock([] { return Monday + 0.5; });
    }
    void TearDown() override
    {
        // The window was built on the customer, so it has to go before the base fixture is torn
        // down. The clock is static and would carry over into later tests if it were not reset.
        window.reset();
        TFrWeekPlanning::SetClock({});
        WeekPlanningTest::TearDown();
    }
    // Plan may be null, in which case the window is opened without a plan to bind. A second call
    // builds the new window before the assignment destroys the old one, so a test that needs the
    // old one gone first has to reset it itself.
    TFrWeekPlanning &open(TWorkPlan *Plan)
    {
        window = std::make_unique<TFrWeekPlanning>(nullptr, customer);
        window->SetWorkPlan(Plan);
        window->show();
        return *window;
    }
    // Tree items carry their level as an integer pointer in Qt::UserRole, and the match is by
    // address. Levels held from before a logOn therefore have to be replaced through reloadRooms
    // first. The handler is called once more at the end, when the selection is complete.
    void select(std::initializer_list<TLevel *> Levels)
    {
        window->treeWPLevels->clearSelection();
        for (QTreeWidgetItemIterator it(window->treeWPLevels); *it; ++it)
            for (TLevel *level : Levels)
                if (reinterpret_cast<TLevel *>((*it)->data(0, Qt::UserRole).value<quintptr>()) == level)
                    (*it)->setSelected(true);
        window->HandleSelectionChange();
    }
    // Day columns count from Monday as 0, so Tuesday is column 1 and Thursday column 3, the same
    // numbering that days({1, 3}) uses.
    bool ticked(int Col, int Row) { return window->FrWeekPlanningDays->Sheet().GetCellValue(Col, Row).toBool(); }
    // Calls the cell handler without going through the widget, so it also runs while the grid is
    // disabled.
    void click(int Col, int Row) { window->FrWeekPlanningDays->xlgDaysCellClick({Col, Row}); }
    // The rooms of the customer read again after logOn.
    void reloadRooms()
    {
        // The old pointers belong to the levels read before the logOn, so they are dropped rather
        // than added to.
        rooms.clear();
        // A std::function, because the lambda has to call itself through the captured reference.
        // It goes depth first and stops at rooms, which keeps the rooms in the order of the level
        // lists.
        std::function<void(TLevelList *)> collect = [&](TLevelList *List) {
            for (int i = 0; i < List->GetCount(); ++i) {
                TLevel *level = List->GetItems(i);
                level->GetLevelType() == TLevelType::ltRoom ? rooms.push_back(level) : collect(level->GetLevelList());
            }
        };
        collect(customer->GetLevelList());
    }

    // Has to be declared before userRoot, whose initializer builds a path from it. Members are
    // destroyed in reverse order, so the guard also ends while the directory still exists.
    QTemporaryDir dir;
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TDMTimeFormats formats;
    std::unique_ptr<TFrWeekPlanning> window;
};

TEST_F(WeekPlanningWindowTest, AClickedValidPatternIsStoredAndARedOneNever)
{
    for (TLevel *room : {rooms[0], rooms[1], rooms[2]})
        planRoom(room, 100, 2);
    db.List->Update(nullptr);
    open(wp);
    ASSERT_EQ(window->WorkPlan(), wp);
    EXPECT_EQ(window->StartDate(), Monday);
    select({rooms[0], rooms[1], rooms[2]});
    ASSERT_EQ(window->Levels().Count(), 3);
    // The common key of two days a week: Tuesday and Thursday.
    EXPECT_TRUE(window->FrWeekPlanningDays->Grid()->isEnabled());
    EXPECT_TRUE(ticked(1, 0));
    EXPECT_TRUE(ticked(3, 0));
    EXPECT_FALSE(ticked(0, 0));

    // Flushed here so that the counter below sees only what the click causes.
    db.List->Update(nullptr); // what binding the plan brought in line
    {
        TSqliteWriteCounter writes(db.Connection());
        // Takes Tuesday out of {1, 3}. Thursday alone is too little for a room cleaned twice a
        // week, so the pattern is invalid and the rooms keep their stored days.
        click(1, 0); // one day left: red
        EXPECT_FALSE(window->FrWeekPlanningDays->PatternValid());
        db.List->Update(nullptr);
        EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
        EXPECT_EQ(cleaningDays(rooms[0]), days({1, 3}));
    }
    // The grid kept the unstored state with only Thursday ticked. Adding Friday makes {3, 4}, two
    // days again, and that goes to the three selected rooms at once.
    click(4, 0);
    EXPECT_TRUE(window->FrWeekPlanningDays->PatternValid());
    for (TLevel *room : {rooms[0], rooms[1], rooms[2]})
        EXPECT_EQ(cleaningDays(room), days({3, 4}));
    db.List->Update(nullptr);
    // Closed before the logOn reads the customer again, since the window still refers to the old
    // one.
    window.reset();

    logOn();
    reloadRooms();
    for (TLevel *room : {rooms[0], rooms[1], rooms[2]})
        EXPECT_EQ(cleaningDays(room), days({3, 4}));
}

// Space on the day grid's current cell is a click: an invalid pattern stays unstored, a valid
// one is stored; tabbing into the grid lands on its right-shift button.
TEST_F(WeekPlanningWindowTest, SpaceOnTheDayGridClicksTheCurrentCellAndTabbingInLandsOnTheRightShift)
{
    planRoom(rooms[0], 100, 2);
    open(wp);
    select({rooms[0]});
    TFrWeekPlanningDays &grid = *window->FrWeekPlanningDays;
    TXLView *cells = grid.Grid()->ClientView();
    // The key acts on the current cell, so the position is set first. The key itself goes to the
    // client view, not to the surrounding grid widget.
    grid.Grid()->SetCurPos(1, 0);
    QTest::keyClick(cells, Qt::Key_Space);
    EXPECT_FALSE(ticked(1, 0));
    EXPECT_FALSE(grid.PatternValid());
    EXPECT_EQ(cleaningDays(rooms[0]), days({1, 3})) << "a red pattern is not stored";
    grid.Grid()->SetCurPos(4, 0);
    QTest::keyClick(cells, Qt::Key_Space);
    EXPECT_TRUE(ticked(4, 0));
    EXPECT_EQ(cleaningDays(rooms[0]), days({3, 4}));

    // A made-up focus event with the tab reason, delivered synchronously. focusWidget() names the
    // child that last took the focus within the window, so the check does not depend on the window
    // being the active one on the desktop.
    QFocusEvent byTab(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(cells, &byTab);
    EXPECT_EQ(window->focusWidget(), grid.btShiftRight);
}

// The hidden tree groups its levels by the plan's grouping (here department A, rooms without one
// first), the tree of assigned work orders them without grouping; the loading animation has
// stopped once the plan is bound.
TEST_F(WeekPlanningWindowTest, TheTreesOrderTheirLevelsAsTheLevelTreeDoes)
{
    for (TLevel *room : {rooms[0], rooms[1], rooms[2]})
        planRoom(room, 100, 2);
    // Rooms 1 and 3 in department A "D1", room 2 in none.
    auto *department = static_cast<TDepartment *>(customer->DepartmentList(TDepartmentType::dtDepA)->Add());
    department->SetUserID(QStringLiteral("D1"));
    rooms[0]->SetDepartment(TDepartmentType::dtDepA, department);
    rooms[2]->SetDepartment(TDepartmentType::dtDepA, department);
    TDepartment *none = rooms[1]->Department(TDepartmentType::dtDepA);
    // A room without a department may give null or a department with a blank ID; both count as the
    // blank group.
    ASSERT_TRUE(!none || none->GetUserID().isEmpty());
    // Grouping and the place of the blank group are set before the window opens, because the trees
    // are compared straight afterwards.
    wp->SetDisplayedGroupingState(TDisplayedGroupingState::dgsDepartmentA);
    wp->SetBlankGroupFirst(true);
    open(wp);
    EXPECT_TRUE(window->AnimateLoading->isHidden());
    // The two trees store their levels differently: the hidden one through TTreeManager, where the
    // dynamic_cast drops nodes that are no levels, the other as a pointer in Qt::UserRole. The
    // iterator visits items from top to bottom, so the result is the displayed order. Filtering by
    // the level's own parent rather than the tree's lets group nodes sit in between.
    const auto levelsUnder = [&](QTreeWidget &Tree, TLevel *Parent, bool Hidden) {
        std::vector<TLevel *> levels;
        for (QTreeWidgetItemIterator it(&Tree); *it; ++it) {
            auto *level = Hidden ? dynamic_cast<TLevel *>(TTreeManager::NodeObject(*it))
                                 : reinterpret_cast<TLevel *>((*it)->data(0, Qt::UserRole).value<quintptr>());
            if (level && level->GetParentLevel() == Parent)
                levels.push_back(level);
        }
        return levels;
    };
    TLevel *floor = rooms[0]->GetParentLevel();
    // Room 2 has no department and leads because the blank group comes first; rooms 1 and 3 of D1
    // follow in their usual order.
    EXPECT_EQ(levelsUnder(*window->treeLevels, floor, true), (std::vector<TLevel *>{rooms[1], rooms[0], rooms[2]}));
    EXPECT_EQ(levelsUnder(*window->treeWPLevels, floor, false), (std::vector<TLevel *>{rooms[0], rooms[1], rooms[2]}));
}

TEST_F(WeekPlanningWindowTest, TheTitleArrowsMoveThePatternAndAValidOneIsStored)
{
    planRoom(rooms[0], 100, 2);
    open(wp);
    select({rooms[0]});
    TFrWeekPlanningDays &grid = *window->FrWeekPlanningDays;
    grid.xlgDaysMouseDown(QPoint(88, 35)); // right arrow of the cleaning days
    EXPECT_EQ(cleaningDays(rooms[0]), days({2, 4}));
    // Presses that miss both arrows have to leave the pattern alone, also when only the row or
    // only the column is off.
    grid.xlgDaysMouseDown(QPoint(60, 35)); // beside the arrows
    grid.xlgDaysMouseDown(QPoint(78, 80)); // below the rows
    EXPECT_EQ(cleaningDays(rooms[0]), days({2, 4}));
    // The left arrow undoes the shift, from {2, 4} back to {1, 3}.
    grid.xlgDaysMouseDown(QPoint(78, 35));
    EXPECT_EQ(cleaningDays(rooms[0]), days({1, 3}));
}

TEST_F(WeekPlanningWindowTest, DifferentCodesDisableTheDayGridInRed)
{
    // Two days a week against one: the rooms have no common pattern that the grid could show or
    // change.
    planRoom(rooms[0], 100, 2);
    planRoom(rooms[1], 100, 1);
    open(wp);
    select({rooms[0], rooms[1]});
    EXPECT_FALSE(window->FrWeekPlanningDays->Grid()->isEnabled());
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(window->FrWeekPlanningDays->Sheet().GetCell(-4, r)->Color(), clRed) << r;
}

TEST_F(WeekPlanningWindowTest, AReaderGetsADisabledTreeAndWritesNothing)
{
    for (TLevel *room : {rooms[0], rooms[1]})
        planRoom(room, 100, 2);
    // Off its key: a writer's window would put it back.
    planOf(rooms[0])->GetCleaningDays()->SetDays(TPeriodType::ptPeriod1, days({0, 4}));
    // The setup is written out before the counter starts, so that it is not counted.
    db.List->Update(nullptr);
    rights->SetLevel(3);
    // Counting starts before the window opens, because binding a plan can itself bring stored days
    // in line.
    TSqliteWriteCounter writes(db.Connection());
    open(wp);
    EXPECT_FALSE(window->treeWPLevels->isEnabled());
    EXPECT_FALSE(window->mnPlanning->isEnabled());
    EXPECT_FALSE(window->mnRotation->isEnabled());
    EXPECT_FALSE(window->acKeyPlanningSetup->isEnabled());
    select({rooms[0]});
    // These calls bypass the disabled widgets, so the handlers themselves have to refuse a reader.
    click(2, 0);
    window->PlanningAction(false, true);
    window->RotateAction(true, Qt::NoModifier);
    db.List->Update(nullptr);
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
    EXPECT_EQ(cleaningDays(rooms[0]), days({0, 4}));
}

TEST_F(WeekPlanningWindowTest, OnlyPeriodicPlansLeaveThePlanBoxEmpty)
{
    // Both plans are moved to periodic types, and ptSpring counts as one of them. With no plan to
    // offer, the window opened on null stays without a plan.
    wp->SetPeriodType(TPeriodType::ptPeriodic1);
    plan(QStringLiteral("TR"))->SetPeriodType(TPeriodType::ptSpring);
    open(nullptr);
    EXPECT_EQ(window->cbWorkPlan->count(), 0);
    EXPECT_EQ(window->WorkPlan(), nullptr);
    EXPECT_FALSE(window->mnPlanning->isEnabled());
}

TEST_F(WeekPlanningWindowTest, PlanBoxShowsThePlansFieldsAsColumns)
{
    wp->SetText(QStringLiteral("First plan"));
    open(wp);
    ExpectPlanBoxColumns(*window->cbWorkPlan, *window->stPeriodType, QStringLiteral("WP1"), QStringLiteral("First plan"));
    EXPECT_EQ(window->edName->text(), QStringLiteral("First plan"));
}

TEST_F(WeekPlanningWindowTest, SumsShowThePlanDaysAndTheFontCycles)
{
    planRoom(rooms[0], 100, 2);
    // Five times for Monday to Friday, which leaves column 5, Saturday, without any.
    setDispTimes(1000, 1000, 1000, 1000, 1000);
    open(wp);
    TXLSheet &sums = window->FrWeekPlanningSums->Sheet();
    EXPECT_EQ(sums.GetCellValue(0, -2).toString(), QStringLiteral("Week 2"));
    // Saturday is no day of the plan.
    EXPECT_EQ(sums.GetCell(5, TFrWeekPlanningSums::RowFree)->Color(), clBtnFace);
    EXPECT_NE(sums.GetCell(0, TFrWeekPlanningSums::RowFree)->Color(), clBtnFace);
    EXPECT_EQ(window->SumsFontSize(), 8);
    // The size starts at 8, goes up to 9, wraps to the smallest, 7, and returns to 8.
    for (int expected : {9, 7, 8}) {
        window->FontSizeChange();
        EXPECT_EQ(window->SumsFontSize(), expected);
    }
}

TEST_F(WeekPlanningWindowTest, FrequencyDaysComeFromTheStoredWeekPlanning)
{
    planRoom(rooms[0], 100, 2);
    // The sum exists because planRoom planned the floor cleaning of this room; the week planning
    // is hung below it.
    auto *sum = static_cast<TLevelSum *>(rooms[0]->GetSumList()->GetSum(
        TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, TPlanType::ptPlanType0));
    auto *week = static_cast<TWeekPlanning *>(sum->GetWeekPlanningList()->Add());
    week->SetFreqPeriodType(TFreqPeriodType::fptWeekly);
    week->SetMultiplyDivide(-2);
    week->SetWeekStart(Monday);
    week->SetPlanningCode(days({2})); // every second Wednesday
    db.List->Update(nullptr);
    open(wp);
    select({rooms[0]});
    TObjWorkTypeFreqList freqs;
    // Work type, multiplier -2, period and frequency match the stored week planning, which is how
    // this row finds its days. TimeSum is what a later click stores as the planning's time.
    TObjWorkTypeFreq *every2 =
        freqs.FindOrAdd(TObjectType::otFloor, TWorkType::wtCleaning, -2, TPeriodType::ptPeriod1, TFreqPeriodType::fptWeekly);
    every2->TimeSum = 40;
    TFrWeekPlanningFreqs &grid = *window->FrWeekPlanningFreqs;
    grid.SetFreqList(&freqs);
    // Column 0 stands for work without a fixed day, so a day has the column of its number plus
    // one.
    const auto tickedDays = [&] {
        std::vector<int> columns;
        for (int c = 0; c <= 31; ++c)
            if (grid.Sheet().GetCellValue(c, 0).toBool())
                columns.push_back(c);
        return columns;
    };
    // Wednesday is day 2 and so column 3. The cycle of two weeks repeats it every 14 columns, at
    // 17 and 31.
    EXPECT_EQ(tickedDays(), (std::vector<int>{3, 17, 31}));
    // Weekend days of a weekday plan are hidden; past the cycle of 14 days protected.
    EXPECT_TRUE(grid.Sheet().GetCell(6, 0)->Styles().Contains(TXLCellStyle::csHidden));
    EXPECT_TRUE(grid.Sheet().GetCell(15, 0)->Styles().Contains(TXLCellStyle::csProtect));
    EXPECT_FALSE(grid.Sheet().GetCell(12, 0)->Styles().Contains(TXLCellStyle::csProtect));

    // Column 12 is day 11, the Friday of the second week. Its only repeat within 31 columns is 26.
    grid.xlgFreqsCellClick({12, 0}); // a second tick in a -2 row replaces the first
    EXPECT_EQ(week->GetPlanningCode(), days({11}));
    EXPECT_EQ(week->GetTime(), 40);
    EXPECT_EQ(tickedDays(), (std::vector<int>{12, 26}));
    // Gives up the fixed day: the code becomes empty and the tick moves to column 0.
    grid.sbAllAvgClick();
    EXPECT_TRUE(week->GetPlanningCode().Empty());
    EXPECT_EQ(tickedDays(), (std::vector<int>{0}));
}

TEST_F(WeekPlanningWindowTest, TheTimeGridColoursTasksByTheirPlans)
{
    planRoom(rooms[0], 100, 2);
    auto *trimSum = static_cast<TLevelSum *>(rooms[0]->GetSumList()->GetOrAddSum(
        TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1Trim, TPlanType::ptPlanType0));
    trimSum->SetTime(50);
    plan(QStringLiteral("TR"))->AddWork(*rooms[0], TObjectType::otFloor, TPeriodType::ptPeriod1Trim,
                                        TWorkType::wtCleaning, true);
    open(wp);
    select({rooms[0]});
    window->ShowConnectedWorkTypes();
    TXLSheet &grid = window->TimeGrid()->Sheet();
    const int floor = TFrWorkPlanningTimeGrid::ColumnOf(TObjectType::otFloor);
    // This plan in the basis period, the trim plan in the first trim round of the same room.
    ASSERT_TRUE(rooms[0]->UsedTrimRoundOverAll(TPeriodType::ptPeriod1, TTrimRoundType::trTrimRound1));
    EXPECT_EQ(grid.GetCell(floor, 0)->Color(), 8421631);
    EXPECT_EQ(grid.GetCell(floor, 1)->Color(), clWhite);
    EXPECT_EQ(grid.GetCellValue(0, 13).toString(), QStringLiteral("Tasks selected by other workplans."));
    EXPECT_EQ(grid.GetCellValue(0, 8).toString(), QStringLiteral("x"));
}

TEST_F(WeekPlanningWindowTest, FormSettingsOutOfRangeKeepTheirDefaults)
{
    // Writes a full set of window settings first and the tested values after them. The ASSERT
    // inside leaves only the lambda, not the test.
    const auto writeSettings = [](std::initializer_list<std::pair<const char *, int>> Values) {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(TFormBase::SettingsRoot() + QStringLiteral("\\FrWeekPlanning"), true));
        for (const auto &[name, value] : {std::pair{"WindowState", 0}, {"Top", 10}, {"Left", 10}, {"Width", 900},
                                          {"Height", 600}, {"ShowTitle", 0}})
            reg.WriteInteger(QString::fromLatin1(name), value);
        for (const auto &[name, value] : Values)
            reg.WriteInteger(QString::fromLatin1(name), value);
    };
    writeSettings({{"ShownWeeks", 3}, {"PlanningSumFontSize", 9}, {"cbWPGrouping", 2}});
    open(wp);
    EXPECT_EQ(window->cbShownWeeks->currentIndex(), 3);
    // ShownWeeks is an index from 0, so 3 means four weeks, which are 28 days.
    EXPECT_EQ(window->FrWeekPlanningSums->ShownDays(), 28);
    EXPECT_EQ(window->SumsFontSize(), 9);
    EXPECT_EQ(window->FrWeekPlanningSums->Grouping(), 2);
    // The first window has to be gone before the next values are written, or anything it stores on
    // closing could overwrite them.
    window.reset();
    // Each value lies outside its range and falls back on its own: the index to 0, the font size
    // to 8, which cycles between 7 and 9, and the grouping to 0.
    writeSettings({{"ShownWeeks", 5}, {"PlanningSumFontSize", 12}, {"cbWPGrouping", -1}});
    open(wp);
    EXPECT_EQ(window->cbShownWeeks->currentIndex(), 0);
    EXPECT_EQ(window->SumsFontSize(), 8);
    EXPECT_EQ(window->FrWeekPlanningSums->Grouping(), 0);
}

} // namespace
} // namespace kv::test
