// The area-planning window offscreen on the room customer stored on SQLite: moves through the
// trees, the right tree after reopening, a reader's window and the work-type popup.

#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLView.h"
#include "app/planning/FrmWeekPlanning.h"
#include "app/planning/FrmWorkPlanning.h"
#include "app/calc/UCalcWorkPlan.h"
#include "app/planning/tests/AreaPlanningFixture.h"
#include "app/planning/tests/PlanBoxChecks.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QToolButton>

namespace kv::test {
namespace {

// Opens the planning window on a plan, moves rooms between its left tree of levels and its right
// tree of assigned ones, and reads both trees back as text. The open window is a member that the
// helpers work on, so open() or an assignment to it must come before any of them. The expected
// figures are made with the window's own FormatTime, so the checks do not depend on how a time is
// written.
class AreaPlanningWindowTest : public AreaPlanningTest {
protected:
    void TearDown() override
    {
        // The window refers to the customer and plan that the base class looks after, so it goes
        // first.
        window.reset();
        AreaPlanningTest::TearDown();
    }
    TFrWorkPlanning &open(TWorkPlan *Plan)
    {
        window = std::make_unique<TFrWorkPlanning>(nullptr);
        // The customer is set before the plan, and the trees are expanded only once both are in
        // place.
        window->SetCustomer(customer);
        window->SetWorkPlan(Plan);
        window->show();
        window->treeLevels->expandAll();
        return *window;
    }
    void selectLeft(std::initializer_list<TLevel *> Levels)
    {
        // The old selection is dropped first, so a move takes exactly the given levels. Each of
        // them must have a node in the left tree, as the result is used without a check.
        window->treeLevels->clearSelection();
        for (TLevel *level : Levels)
            window->LeftNode(level)->setSelected(true);
    }
    // The right tree as "name(depth)" lines in tree order.
    QStringList rightTree() const
    {
        QStringList lines;
        // The iterator visits a parent before its children, so the lines show order and nesting
        // together: a building (0), its floor (1), the room (2).
        for (QTreeWidgetItemIterator it(window->treeWPLevels); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
                ++depth;
            lines << QStringLiteral("%1(%2)").arg((*it)->text(0)).arg(depth);
        }
        return lines;
    }
    QString name(TLevel *Level) const { return window->LeftNode(Level)->text(0); }
    std::vector<TLevel *> reloadedRooms()
    {
        std::vector<TLevel *> found;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(TLevelList *)> walk = [&](TLevelList *List) {
            for (int i = 0; i < List->GetCount(); ++i) {
                TLevel *level = List->GetItems(i);
                // A room is collected and not searched further; any other level is only walked
                // through. The rooms therefore come in tree order, which lets the tests use the
                // same index as for the rooms set up at first.
                level->GetLevelType() == TLevelType::ltRoom ? found.push_back(level) : walk(level->GetLevelList());
            }
        };
        walk(customer->GetLevelList());
        return found;
    }

    std::unique_ptr<TFrWorkPlanning> window;
};

// Spy saw a change notice for Node's row of Tree.
bool told(const QSignalSpy &Spy, QTreeWidget *Tree, QTreeWidgetItem *Node)
{
    const QModelIndex row = Tree->indexFromItem(Node);
    for (const QList<QVariant> &signal : Spy) {
        const auto from = signal[0].value<QModelIndex>(), to = signal[1].value<QModelIndex>();
        // Row numbers start again under each parent, so the parents must agree before the range is
        // compared. A notice for rows 1 to 3 covers row 2 of the same parent; the columns are not
        // looked at.
        if (from.parent() == row.parent() && from.row() <= row.row() && row.row() <= to.row())
            return true;
    }
    return false;
}

TEST_F(AreaPlanningWindowTest, AssignedRoomsStandUnderTheirAncestorsAlsoAfterReopening)
{
    open(wp);
    ASSERT_EQ(window->WorkPlan(), wp);
    EXPECT_TRUE(window->treeLevels->isEnabled());
    EXPECT_EQ(window->stPeriodType->text().left(1), QStringLiteral("["));
    selectLeft({rooms[0], rooms[4]});
    window->sbAssignClick();
    const QString basis = window->Planning().FormatTime(FloorTime + InventoryTime);
    // The two rooms lie on different floors of one building, so the building appears once: one
    // building, two floors and two rooms make five lines.
    const QStringList expected{name(buildings[0]), name(floors[0]), name(rooms[0]),
                               name(floors[1]), name(rooms[4])};
    EXPECT_EQ(rightTree(), (QStringList{expected[0] + "(0)", expected[1] + "(1)", expected[2] + "(2)",
                                        expected[3] + "(1)", expected[4] + "(2)"}));
    EXPECT_EQ(window->RightNode(rooms[0])->text(1), basis);
    EXPECT_EQ(window->RightNode(rooms[4])->text(1), basis);
    EXPECT_TRUE(window->LeftNode(rooms[0])->text(1).isEmpty()) << "nothing free any more";
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), 2 * (FloorTime + InventoryTime));
    // The window is closed before the data is written and read again, so that it does not stay
    // open on the objects of the old connection.
    window.reset();
    db.List->Update(nullptr);

    logOn();
    TWorkPlan *again = plan(QStringLiteral("WP1"));
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->GetPlannedTime(), 2 * (FloorTime + InventoryTime));
    // The rooms are collected again from the reloaded customer, because nodes are looked up by the
    // level object and not by its name.
    const std::vector<TLevel *> stored = reloadedRooms();
    open(again);
    EXPECT_EQ(rightTree().size(), 5);
    ASSERT_NE(window->RightNode(stored[0]), nullptr);
    EXPECT_EQ(window->RightNode(stored[0])->text(1), basis);
    ASSERT_NE(window->RightNode(stored[4]), nullptr);
}

TEST_F(AreaPlanningWindowTest, UnassigningAFloorsOnlyRoomRemovesTheFloorNodeToo)
{
    open(wp);
    selectLeft({rooms[0], rooms[3]});
    window->sbAssignClick();
    ASSERT_EQ(rightTree().size(), 5);
    window->SelectRight({rooms[3]});
    window->sbUnAssignClick();
    // With its last room gone the second floor has nothing left to carry, while the building stays
    // because the first floor still has a room.
    EXPECT_EQ(rightTree(), (QStringList{name(buildings[0]) + "(0)", name(floors[0]) + "(1)",
                                        name(rooms[0]) + "(2)"}));
    EXPECT_EQ(window->LeftNode(rooms[3])->text(1), window->Planning().FormatTime(FloorTime + InventoryTime));
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), FloorTime + InventoryTime);
}

TEST_F(AreaPlanningWindowTest, TheRebuiltRightTreeFollowsTheLeftTreeAndStrikesOutInactiveBranches)
{
    open(wp);
    // Assigned in reverse, the second floor's room first, so nodes left in the order of the moves
    // would differ from the left tree and fail the check.
    for (TLevel *room : {rooms[4], rooms[0]}) {
        selectLeft({room});
        window->sbAssignClick();
    }
    floors[0]->GetPlanList()->GetPlan(TPlanType::ptPlanType0)->SetInActive(true);
    window->RebuildRightTree();
    EXPECT_EQ(rightTree(), (QStringList{name(buildings[0]) + "(0)", name(floors[0]) + "(1)", name(rooms[0]) + "(2)",
                                        name(floors[1]) + "(1)", name(rooms[4]) + "(2)"}));
    // A missing node counts as not struck out, so an expected strike-out fails as a check instead
    // of crashing.
    const auto struck = [](QTreeWidgetItem *Node) { return Node && Node->font(0).strikeOut(); };
    // Only the floor is set inactive. The mark passes down to its rooms, but neither up to the
    // building nor across to the other floor.
    EXPECT_FALSE(struck(window->RightNode(buildings[0])));
    EXPECT_TRUE(struck(window->RightNode(floors[0])));
    EXPECT_TRUE(struck(window->RightNode(rooms[0])));
    EXPECT_FALSE(struck(window->RightNode(rooms[4])));
    // The plan was changed directly and not through the window, so the rows worked out earlier are
    // dropped before the refresh reads them.
    window->Planning().ForgetRows();
    window->RefreshLeftRows();
    EXPECT_TRUE(struck(window->LeftNode(rooms[1])));
    EXPECT_FALSE(struck(window->LeftNode(rooms[3])));
    floors[0]->GetPlanList()->GetPlan(TPlanType::ptPlanType0)->SetInActive(false);
    window->Planning().ForgetRows();
    window->RefreshLeftRows();
    EXPECT_FALSE(struck(window->LeftNode(rooms[1]))) << "the strike-out is taken away again";
}

TEST_F(AreaPlanningWindowTest, AReaderGetsDisabledTreesAndMoves)
{
    rights->SetLevel(1);
    open(wp);
    // The element type is spelled out because the trees and buttons have different pointer types,
    // from which no common one would be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{window->treeLevels, window->treeWPLevels, window->sbAssign,
                                                       window->sbUnAssign, window->sbSelectAllFree})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    selectLeft({rooms[0]});
    // The handler is called directly, past the disabled button, so the unchanged planned time
    // shows that the move itself is refused as well.
    window->sbAssignClick();
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), 0);
}

// The trees do not store the rows' figures: a row a move or a popup press changed must be worked out
// again and its view told, or it goes on showing the old figures.
TEST_F(AreaPlanningWindowTest, ChangedRowsShowTheirNewFiguresAndTheirViewsAreTold)
{
    open(wp);
    const QString both = window->Planning().FormatTime(FloorTime + InventoryTime);
    ASSERT_EQ(window->LeftNode(rooms[0])->text(1), both);
    QSignalSpy left(window->treeLevels->model(), &QAbstractItemModel::dataChanged);
    selectLeft({rooms[0]});
    window->sbAssignClick();
    EXPECT_TRUE(window->LeftNode(rooms[0])->text(1).isEmpty());
    EXPECT_TRUE(told(left, window->treeLevels, window->LeftNode(rooms[0])));
    ASSERT_EQ(window->RightNode(rooms[0])->text(1), both);

    // Emptied, so that the check further down cannot be met by a notice that the assignment sent.
    left.clear();
    QSignalSpy right(window->treeWPLevels->model(), &QAbstractItemModel::dataChanged);
    window->SelectRight({rooms[0]});
    window->OpenPopup(planning::TPopupMode::pmRightTree);
    // Cell (0, 0) is cleaning of the floor. Pressing it takes only that pair from the plan: the
    // right row keeps the inventory time and the left row gets the floor time back as free.
    window->PopupCellClick({0, 0});
    EXPECT_EQ(window->RightNode(rooms[0])->text(1), window->Planning().FormatTime(InventoryTime));
    EXPECT_TRUE(told(right, window->treeWPLevels, window->RightNode(rooms[0])));
    EXPECT_EQ(window->LeftNode(rooms[0])->text(1), window->Planning().FormatTime(FloorTime));
    EXPECT_TRUE(told(left, window->treeLevels, window->LeftNode(rooms[0])));
    window->Popup()->hide();
}

TEST_F(AreaPlanningWindowTest, PeriodicPlanHidesTheShiftColumn)
{
    newPlan("P2", TPeriodType::ptPeriodic2);
    db.List->Update(nullptr);
    // The planning object of the fixture is released before the reconnection, and both plans are
    // then looked up anew.
    planning.reset();
    logOn();
    TWorkPlan *periodic = plan(QStringLiteral("P2"));
    wp = plan(QStringLiteral("WP1"));
    // Built by hand and not with open(), since here the plan has to be chosen through the box.
    window = std::make_unique<TFrWorkPlanning>(nullptr);
    window->SetCustomer(customer);
    window->show();
    // Each entry of the box carries its plan's address as a quintptr, so the search value must be
    // wrapped in that same type to be found.
    window->cbWorkPlan->setCurrentIndex(window->cbWorkPlan->findData(QVariant::fromValue(quintptr(periodic))));
    ASSERT_EQ(window->WorkPlan(), periodic);
    EXPECT_FALSE(window->sbTrim->isEnabled());
    EXPECT_TRUE(window->treeLevels->isColumnHidden(2));
    window->cbWorkPlan->setCurrentIndex(window->cbWorkPlan->findData(QVariant::fromValue(quintptr(wp))));
    EXPECT_TRUE(window->sbTrim->isEnabled());
    EXPECT_FALSE(window->treeLevels->isColumnHidden(2));
}

TEST_F(AreaPlanningWindowTest, PopupRemovesARoomsLastPairsAndClosingTidiesTheRightTree)
{
    open(wp);
    selectLeft({rooms[0]});
    window->sbAssignClick();
    window->SelectRight({rooms[0]});
    window->OpenPopup(planning::TPopupMode::pmRightTree);
    TXLSheet &sheet = window->Popup()->Sheet();
    EXPECT_EQ(sheet.GetCell(0, 0)->Color(), planning::clLime);
    // A lime cell is a pair in the plan, and pressing it turns it white and takes the pair out.
    window->PopupCellClick({0, 0});
    EXPECT_EQ(sheet.GetCell(0, 0)->Color(), planning::clWhite);
    // Row -1 stands for the column titles. This clears the whole inventory column, the last the
    // room had in the plan after the floor was taken out.
    window->PopupHeaderPress(1, -1, false);
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), 0);
    ASSERT_NE(window->RightNode(rooms[0]), nullptr) << "until the popup closes";
    // Hiding the popup does the postponed work at once: the room and its emptied ancestors leave
    // the right tree, and the sums are recalculated.
    window->Popup()->hide();
    EXPECT_EQ(window->RightNode(rooms[0]), nullptr);
    EXPECT_TRUE(rightTree().isEmpty());
    EXPECT_FALSE(window->Planning().RecalculationPending());
    EXPECT_DOUBLE_EQ(window->Planning().Model().GetAreaNetto(), 0) << "recalculated at closing";

    window->OpenPopup(planning::TPopupMode::pmLeftTree);
    window->PopupCellClick({0, 0});
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), 0) << "the left tree's popup only shows";
}

TEST_F(AreaPlanningWindowTest, PlanBoxShowsThePlansFieldsAsColumns)
{
    open(wp);
    ExpectPlanBoxColumns(*window->cbWorkPlan, *window->stPeriodType, QStringLiteral("WP1"), QStringLiteral("First plan"));
}

// The popup's legend is one line of text per colour; word-wrapped and bottom-aligned, a cell
// showed only the last word of "Selected tasks.".
TEST_F(AreaPlanningWindowTest, PopupLegendTextsStayOnOneLine)
{
    open(wp);
    selectLeft({rooms[0]});
    window->OpenPopup(planning::TPopupMode::pmLeftTree);
    TXLSheet &sheet = window->Popup()->Sheet();
    EXPECT_EQ(sheet.GetCell(0, 11)->DisplayText(), QStringLiteral("Free workplan tasks."));
    TXLView &view = *window->Popup()->Grid()->View(TXLSector::sClient);
    // The legend takes rows 11 to 14, one for each colour.
    for (int r = 11; r < 15; ++r) {
        const TXLCell &cell = *sheet.GetCell(0, r);
        EXPECT_NE(cell.WrapMode(), TWrapMode::wmWrapWords) << r;
        QRect pixels;
        // The rectangle is left, top, right, bottom with the last two exclusive. A legend text may
        // span several columns, so the cell's own width gives the right edge.
        ASSERT_TRUE(view.CellRectToPixels({0, r, cell.Width(), r + 1}, 0, pixels));
        EXPECT_LE(view.fontMetrics().horizontalAdvance(cell.DisplayText()), pixels.width()) << r;
    }
    window->Popup()->hide();
}

// The grid marks its selection by inverting it: on the popup that hid the colour of the cell
// just pressed, which is the answer the planner looks for. Space presses the current cell.
TEST_F(AreaPlanningWindowTest, PopupCellsShowTheirColoursAlsoAfterAPress)
{
    open(wp);
    selectLeft({rooms[0]});
    window->sbAssignClick();
    window->SelectRight({rooms[0]});
    window->OpenPopup(planning::TPopupMode::pmRightTree);
    TXLView &view = *window->Popup()->Grid()->View(TXLSector::sClient);
    // Checked before and after the click, as any selection would invert the colour under it.
    EXPECT_TRUE(view.SelectionRect().IsEmpty());
    constexpr int Inventory = 1, Cleaning = 0;
    QRect pixels;
    ASSERT_TRUE(view.CellRectToPixels({Inventory, Cleaning, Inventory + 1, Cleaning + 1}, 0, pixels));
    // A real click on the view, unlike the direct PopupCellClick elsewhere, so the grid's own
    // selecting takes part in the test.
    QTest::mouseClick(&view, Qt::LeftButton, {}, pixels.center());
    EXPECT_EQ(window->Popup()->Sheet().GetCell(Inventory, Cleaning)->Color(), planning::clWhite);
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), FloorTime);
    EXPECT_TRUE(view.SelectionRect().IsEmpty());
    // Space presses the current cell, the one just clicked.
    QTest::keyClick(&view, Qt::Key_Space);
    // The second press puts the pair back: the cell is lime again and the planned time returns
    // from the floor alone to floor plus inventory.
    EXPECT_EQ(window->Popup()->Sheet().GetCell(Inventory, Cleaning)->Color(), planning::clLime);
    EXPECT_DOUBLE_EQ(wp->GetPlannedTime(), FloorTime + InventoryTime);
    window->Popup()->hide();
}

} // namespace
} // namespace kv::test
