// Patterns assigned by clicks on the drawing page: the grid manager in assign mode over a customer
// on SQLite, its rooms drawn side by side on an offscreen page. A click writes the chosen value
// into the clicked room, read back from the file; the inactive state chosen through another kind
// is refused with the warning and assigns nothing.
#include "app/cad/engine/tests/EngineFixture.h"

#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/DrawingPage.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/patterns/tests/PatternFixture.h"
#include "utilities/tests/QtApplicationEnvironment.h"
#include "domain/drawings/CADFunc.h"

#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <optional>

namespace kv::test {
namespace {

// Connects the pattern manager, its legend view, a recording host and a real drawing page to the
// customer of the base fixture. A test chooses a grid kind, selects a legend row, switches assign
// mode on and clicks a room; the outcome is read after reopening the file. Engine state, host,
// painters and settings source are process-wide, so SetUp installs them afresh and TearDown takes
// them away again.
class Assign : public TPatternFixture {
protected:
    void SetUp() override
    {
        TPatternFixture::SetUp();
        cad = settings.GetCAD();
        cad->SetGridShow(false);
        cad->SetAxisShow(false);
        cad->SetGuidelinesShow(false);
        cad->SetShowLevelType(TLevelType::ltFloor);
        // The lambda reaches into this fixture, so TearDown has to clear it before the fixture is
        // gone.
        CAD_SetSettingsSource([this] { return cad; });
        CAD_State = {TCAD_GeneralStates::gsSelect, TCAD_DrawStates::dsNone};
        // Marks and view state left by an earlier test would otherwise carry over into this one.
        CAD_Engine() = EngineState{};
        CAD_SetHost(&host);
        manager.SetProblemDomain(&domain);
        manager.SetListView(&view);
        host.Grids = &manager;
        // Created only now, once the settings source, the host and the manager it works with are
        // in place.
        page.emplace();
        ASSERT_TRUE(ShowPageForHost(*page, host));
        CAD_InstallObjectPainters();
        // Comes last because it ends in a full repaint, which needs the shown page and the
        // installed painters.
        placeRooms();
    }
    void TearDown() override
    {
        // The page goes first, while the host and settings it uses still exist; only then are the
        // global hooks cleared and the base fixture taken down.
        page.reset();
        CAD_Finalize();
        CAD_Painters() = {};
        CAD_SetSettingsSource({});
        CAD_SetHost(nullptr);
        CAD_Engine() = EngineState{};
        TPatternFixture::TearDown();
    }
    // The floor and its three rooms in a tree, each room a 4 m square side by side.
    void placeRooms()
    {
        model.clear();
        host.Expanded.clear();
        const std::vector<TLevel *> all = rooms();
        // Needs at least one room, and takes the parent of the first as the floor of them all.
        TLevel *floor = all.front()->GetParentLevel();
        auto *floorItem = new QStandardItem(floor->GetUserID());
        floorItem->setData(QVariant::fromValue<void *>(floor), Qt::UserRole);
        model.invisibleRootItem()->appendRow(floorItem);
        for (std::size_t i = 0; i < all.size(); ++i) {
            // A room that already has a drawing keeps it.
            if (!all[i]->HasDrawing()) {
                auto d = InitializeCADPtr();
                // Rooms are 400 wide at a pitch of 500, so room 2 spans 1000 to 1400. clickRoom
                // relies on the same numbers.
                const double x = 500.0 * double(i);
                TCAD_CADObjectRec o;
                o.Walls = PointTable({{x, 0}, {x + 400, 0}, {x + 400, 400}, {x, 400}});
                o.MinX = d->MinX = x, o.MinY = d->MinY = 0, o.MaxX = d->MaxX = x + 400, o.MaxY = d->MaxY = 400;
                d->Objects.push_back(o);
                d->Count = 1;
                all[i]->SetDrawing(std::move(d));
            }
            auto *item = new QStandardItem(all[i]->GetUserID());
            item->setData(QVariant::fromValue<void *>(all[i]), Qt::UserRole);
            floorItem->appendRow(item);
            // An item has a valid index only once it belongs to a model, so this follows
            // appendRow.
            host.Nodes.push_back(item->index());
        }
        host.Expanded.insert(floorItem->index());
        host.Focused = floorItem->child(0)->index();
        db.List->Update(nullptr);
        CAD_Engine().FullRepaint = true;
        CAD_Repaint(true, QStringLiteral("test"));
    }
    // The legend of Kind for the customer, collected as the drawing paints its rooms.
    void choose(TGridType Kind)
    {
        // Stands in for the drawing that would report its rooms to the legend. It is set before
        // the customer and kind, so that a repaint they request already finds it.
        manager.OnRepaint = [this](TGridManager &M) {
            for (TLevel *room : rooms())
                M.GetGridLevels(room);
        };
        manager.SetCustomer(customer);
        manager.SetGridType(Kind, 1);
        manager.ShowAllValues();
    }
    // Selects the first legend row whose grid satisfies Wanted, skipping rows without one. If none
    // does, the test is marked as failed but runs on with the old selection.
    void selectRow(const std::function<bool(TGrid &)> &Wanted)
    {
        QStandardItemModel &legend = manager.GetLegend().Model();
        for (int r = 0; r < legend.rowCount(); ++r) {
            TGridLevelList *row = TSelectedList::RowOf(legend.item(r));
            if (row && row->Grid && Wanted(*row->Grid)) {
                view.selectionModel()->setCurrentIndex(legend.index(r, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                return;
            }
        }
        ADD_FAILURE() << "no such legend row";
    }
    void clickRoom(int Index)
    {
        // Aims at the room's centre: index 2 gives world point (1200, 200). BitmapPos then shifts
        // the bitmap position to viewport coordinates.
        const QPoint p = CAD_WorldToScreen({500.0 * Index + 200, 200}) + CAD_Engine().BitmapPos;
        QTest::mouseMove(page->Viewport(), p);
        QTest::mouseClick(page->Viewport(), Qt::LeftButton, {}, p);
    }

    TRecordingHost host;
    TUserSettings settings;
    TCADSettings *cad = nullptr;
    QTreeView view;
    TGridManager manager;
    QStandardItemModel model;
    std::optional<TCAD_Page> page;
};

TEST_F(Assign, AClickWritesTheChosenValueIntoTheRoom)
{
    // Remembered by ID, because the room is looked up again among the objects present after
    // reopen.
    const std::int32_t third = rooms()[2]->GetOID();
    choose(TGridType::gtFurnishLevel);
    selectRow([](TGrid &Grid) { return Grid.GetUserID() == QStringLiteral("7"); });
    manager.SetAssignMode(true);
    // The host keeps its own flag, so the manager's mode is copied over by hand before the click.
    host.AssignMode = manager.IsAssignModeActive();
    ASSERT_TRUE(host.AssignMode);
    CAD_SetCADStateVars(-1, -1);
    EXPECT_EQ(CAD_BitmapCursor(), crCADAssignCursor);
    clickRoom(2);
    EXPECT_EQ(CAD_Engine().MarkedList.size(), 1u);
    reopen();
    TLevel *back = nullptr;
    for (TLevel *room : rooms())
        if (room->GetOID() == third)
            back = room;
    // Stops here if the room was not found, before the pointer is used.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetFurnishLevel(), 7) << "read back from the file";
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(Assign, TheInactiveStateThroughAnotherKindIsRefused)
{
    std::vector<TLevel *> all = rooms();
    // Another room than the clicked one is made inactive, so room 0 can still show whether the
    // click changed its state.
    all[1]->SetInActive(true);
    db.List->Update(nullptr);
    const std::int32_t first = all[0]->GetOID();
    const int before = all[0]->GetFurnishLevel();
    manager.SetShowInactive(true);
    choose(TGridType::gtFurnishLevel);
    // Found by the grid's own type: the legend is of furnish levels, but this row stands for the
    // inactive state.
    selectRow([](TGrid &Grid) { return Grid.GetGridType() == TGridType::gtInactive; });
    manager.SetAssignMode(true);
    host.AssignMode = manager.IsAssignModeActive();
    ASSERT_TRUE(manager.InactivityAssignNotAllowed());
    // Drops earlier prompts, so that the count below covers the click alone.
    prompt.Shown.clear();
    clickRoom(0);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Assignment Error!"));
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(QStringLiteral("It's not possible to assign Inactivity")));
    // Reopening shows that the refused click left the file unchanged too, not just the objects in
    // memory.
    reopen();
    for (TLevel *room : rooms())
        if (room->GetOID() == first) {
            EXPECT_EQ(room->GetFurnishLevel(), before);
            EXPECT_FALSE(room->GetInActive());
        }
}

} // namespace
} // namespace kv::test
