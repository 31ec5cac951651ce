// Moving, stretching and deleting marked items of drawings stored on SQLite, read back after the
// database was opened again: the move takes the room's holes, lines, text anchor and its level's
// graphics along in one transaction, a stretch writes the new area to the level, a text group
// stretch shrinks its fonts, locked graphics and graphics without picture stay, the last object
// deleted removes the drawing, and a failure half-way keeps what was saved before it. The move
// also runs on PostgreSQL.
#include "app/cad/engine/tests/StoredDrawingsFixture.h"

#include "app/cad/engine/CADCommands.h"
#include "app/cad/engine/CADDrawing.h"

#include <stdexcept>

namespace kv::test {
namespace {

using OT = TCAD_ObjType;
using MSR = TCAD_msrActionType;
using Points = std::vector<TCAD_XYRec>;

// Takes the coordinates of the first Count points, so that a whole outline can be compared in one
// expectation.
Points points(const TCAD_BasePtInfoTblRec &Tbl)
{
    Points out;
    for (int i = 0; i < Tbl.Count; ++i)
        out.push_back(Tbl.Points[std::size_t(i)].Pt);
    return out;
}

// Looks a level up by OID, as pointers from before a reopen can't be used. Null means that it
// isn't there.
TLevel *levelOf(const std::vector<TLevel *> &Levels, std::int32_t OID)
{
    for (TLevel *l : Levels)
        if (l->GetOID() == OID)
            return l;
    return nullptr;
}

// The same search among a level's graphics, with null when none has the OID.
TLevelGraphics *graphicOf(TLevel *Level, std::int32_t OID)
{
    TLevelGraphicsList *list = Level->GetLevelGraphicsList();
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetItems(i)->GetOID() == OID)
            return list->GetItems(i);
    return nullptr;
}

// Holds the checks of a move in one place, so that the SQLite fixture and the one run on both
// stores test the same thing. A derived class has to open a store in its SetUp before it calls
// them.
class TMoveChecks : public TStoredDrawingsFixture {
protected:
    // The checks of a move by (100, 50) of the first room, on either store.
    void moveTheFirstRoom()
    {
        TLevel *r = rooms()[0];
        const std::int32_t oid = r->GetOID();
        const std::int32_t picture = addGraphic(r, 1000, 1000)->GetOID();
        store->List->Update(nullptr);
        // Taken before the move, to be compared with the undo snapshot afterwards.
        const QByteArray before = r->DrawingInfoAsString();
        const double levelArea = r->GetAreaNetto();
        // Both start as true and are combined with each save, so one save outside the transaction
        // or with painting allowed turns them false for good. The count of saves guards against
        // the observer not having run at all.
        bool inTransaction = true, suspended = true;
        int saves = 0;
        CAD_SetSaveObserver([&](TLevel *) {
            ++saves;
            inTransaction = inTransaction && store->List->GetInTransaction();
            suspended = suspended && CAD_Engine().PaintSuspended;
        });
        mark(r, OT::otWalls);
        setTransform(MSR::msrMove, 100, 50);
        CAD_TransformMarkedItems();

        EXPECT_EQ(saves, 1);
        EXPECT_TRUE(inTransaction) << "every save inside the run's transaction";
        EXPECT_EQ(transactions.Begun, 1);
        EXPECT_EQ(transactions.Ended, 1);
        EXPECT_TRUE(suspended);
        EXPECT_FALSE(CAD_Engine().PaintSuspended);
        ASSERT_EQ(undo.Strings.size(), 1u);
        EXPECT_EQ(undo.Strings[0].at(r), before) << "the snapshot holds the drawing as it was";
        EXPECT_EQ(undo.Pushed[0].size(), 2u) << "the level and its graphic";

        reopen();
        r = levelOf(rooms(), oid);
        ASSERT_NE(r, nullptr);
        const TCAD_CADObjectsRec *d = r->GetDrawing();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->Count, 1);
        const TCAD_CADObjectRec &o = d->Objects[0];
        // Each point moves by (100, 50): the corner at (400, 400) ends at (500, 450). The hole and
        // the line below shift by the same amount.
        EXPECT_EQ(points(o.Walls), (Points{{100, 50}, {500, 50}, {500, 450}, {100, 450}}));
        ASSERT_EQ(o.MinusWalls.size(), 1u);
        EXPECT_EQ(points(o.MinusWalls[0]), (Points{{200, 150}, {300, 150}, {300, 250}, {200, 250}}));
        ASSERT_EQ(o.Lines.size(), 1u);
        EXPECT_EQ(points(o.Lines[0]), (Points{{150, 350}, {450, 350}}));
        EXPECT_EQ(o.Texts.Anchor.Pt, (TCAD_XYRec{112, 438}));
        EXPECT_DOUBLE_EQ(o.AreaNetto, 15.0) << "a move keeps the area";
        EXPECT_DOUBLE_EQ(r->GetAreaNetto(), levelArea);
        TLevelGraphics *g = graphicOf(r, picture);
        ASSERT_NE(g, nullptr);
        // The graphic wasn't marked itself; it follows because its level's room was moved, from
        // 1000 to 1100 and 1050.
        EXPECT_EQ(g->GetOffsetX(), 1100);
        EXPECT_EQ(g->GetOffsetY(), 1050);
    }
};

class SaveTransform : public TMoveChecks {
protected:
    void SetUp() override { open(TStoreFlavour::sqlite); }
};

TEST_F(SaveTransform, AMoveTakesTheRoomsPartsAndTheLevelsGraphicsAlongInOneTransaction)
{
    moveTheFirstRoom();
}

// Doubling the width alone takes the outline from 400 to 800 units in x and the net area from 15
// to 30. The new area must reach the level as well as the object, while the fonts stay at 10 and
// 7.
TEST_F(SaveTransform, AStretchOfTwoByOneDoublesTheAreaAndWritesItToTheLevelTextsKeepTheirSize)
{
    TLevel *r = rooms()[0];
    const std::int32_t oid = r->GetOID();
    mark(r, OT::otWalls);
    setTransform(MSR::msrStretch, 0, 0, 2, 1);
    CAD_TransformMarkedItems();
    EXPECT_EQ(host.Recalculated, std::vector<TLevel *>{r});
    reopen();
    r = levelOf(rooms(), oid);
    const TCAD_CADObjectRec &o = r->GetDrawing()->Objects[0];
    EXPECT_EQ(points(o.Walls), (Points{{0, 0}, {800, 0}, {800, 400}, {0, 400}}));
    EXPECT_DOUBLE_EQ(o.AreaNetto, 30.0);
    EXPECT_DOUBLE_EQ(r->GetAreaNetto(), 30.0) << "read back from the file";
    EXPECT_DOUBLE_EQ(r->GetAreaBrutto(), 32.0);
    EXPECT_EQ(o.Texts.Texts[0].FontSize, 10);
    EXPECT_EQ(o.Texts.Texts[1].FontSize, 7);
}

// The factors are 0.5 and 2, and the smaller one sets the fonts: 10 becomes 5, and 7 becomes 3.5,
// stored as 4. Since just the text group is marked, the outline isn't stretched.
TEST_F(SaveTransform, ATextGroupStretchedByHalfAndTwoTakesTheSmallerFactorForItsFonts)
{
    TLevel *r = rooms()[1];
    const std::int32_t oid = r->GetOID();
    mark(r, OT::otTextGroup);
    setTransform(MSR::msrStretch, 0, 0, 0.5, 2);
    CAD_TransformMarkedItems();
    reopen();
    r = levelOf(rooms(), oid);
    const TCAD_CADObjectRec &o = r->GetDrawing()->Objects[0];
    EXPECT_EQ(o.Texts.Texts[0].FontSize, 5);
    EXPECT_EQ(o.Texts.Texts[1].FontSize, 4) << "3.5 rounded away from zero";
    EXPECT_EQ(points(o.Walls)[1], (TCAD_XYRec{900, 0})) << "the outline stays";
}

TEST_F(SaveTransform, LockedGraphicsAndGraphicsWithoutPictureStay)
{
    TLevel *r = rooms()[0];
    const std::int32_t oid = r->GetOID();
    TLevelGraphics *locked = addGraphic(r, 1000, 1000);
    locked->SetLocked(true);
    TLevelGraphics *missing = addGraphic(r, 2000, 2000, false);
    TLevelGraphics *free = addGraphic(r, 3000, 3000);
    // The OIDs are kept in the order in which the graphics were added, to find them again after
    // reopening.
    const std::int32_t ids[3] = {locked->GetOID(), missing->GetOID(), free->GetOID()};
    store->List->Update(nullptr);
    CAD_UpdateLevelGraphicsBounds(r);
    // The entries are written straight into the list and refer to a graphic by its index in the
    // level, 0 to 2. The bounds of the marked items must therefore be computed by hand before the
    // move.
    for (int i = 0; i < 3; ++i)
        CAD_Engine().MarkedList.push_back({r, OT::otLevelGraphics, i, 0, 0, false});
    CAD_RecalcMarkedBounds();
    setTransform(MSR::msrMove, 100, 50);
    CAD_TransformMarkedItems();
    reopen();
    r = levelOf(rooms(), oid);
    EXPECT_EQ(graphicOf(r, ids[0])->GetOffsetX(), 1000);
    EXPECT_EQ(graphicOf(r, ids[1])->GetOffsetY(), 2000);
    EXPECT_EQ(graphicOf(r, ids[2])->GetOffsetX(), 3100);
    EXPECT_EQ(graphicOf(r, ids[2])->GetOffsetY(), 3050);
    EXPECT_EQ(points(r->GetDrawing()->Objects[0].Walls)[0], (TCAD_XYRec{0, 0})) << "the room stays";
}

TEST_F(SaveTransform, DeletingTheLastObjectLeavesTheLevelWithoutDrawing)
{
    TLevel *r = rooms()[2];
    const std::int32_t oid = r->GetOID();
    // Makes sure that a drawing was stored to begin with, so that the empty result at the end
    // means something.
    ASSERT_FALSE(storedDrawing(oid).isEmpty());
    mark(r, OT::otWalls);
    CAD_DeleteMarkedItems();
    EXPECT_TRUE(CAD_Engine().MarkedList.empty());
    reopen();
    r = levelOf(rooms(), oid);
    EXPECT_FALSE(r->HasDrawing());
    EXPECT_TRUE(storedDrawing(oid).isEmpty());
    EXPECT_TRUE(rooms()[0]->HasDrawing()) << "the other rooms keep theirs";
}

// Three rooms are marked and the observer throws at the second save. The error must reach the
// caller, with the transaction ended and painting allowed again. The first room is read back moved
// and the last one unmoved, so ending the transaction keeps the finished save and doesn't roll it
// back.
TEST_F(SaveTransform, AFailureHalfWayEndsTheTransactionAndKeepsTheDrawingsSavedBeforeIt)
{
    const std::vector<TLevel *> all = rooms();
    const std::int32_t first = all[0]->GetOID(), last = all[2]->GetOID();
    for (TLevel *r : all)
        mark(r, OT::otWalls);
    int saves = 0;
    CAD_SetSaveObserver([&saves](TLevel *) {
        if (++saves == 2)
            throw std::runtime_error("disk gone");
    });
    setTransform(MSR::msrMove, 100, 50);
    EXPECT_THROW(CAD_TransformMarkedItems(), std::runtime_error);
    EXPECT_FALSE(store->List->GetInTransaction());
    EXPECT_EQ(transactions.Ended, 1);
    EXPECT_FALSE(CAD_Engine().PaintSuspended);
    EXPECT_NE(CAD_Engine().Selection.MarkedMin.X, CAD_UnsetMin) << "the marked frame is computed again";
    // The observer refers to a local counter, so it is replaced by an empty one before the test
    // ends.
    CAD_SetSaveObserver({});
    reopen();
    EXPECT_EQ(points(levelOf(rooms(), first)->GetDrawing()->Objects[0].Walls)[0], (TCAD_XYRec{100, 50}));
    EXPECT_EQ(points(levelOf(rooms(), last)->GetDrawing()->Objects[0].Walls)[0], (TCAD_XYRec{1000, 0}));
}

// Runs the shared move checks once per store kind, with the kind as the test parameter.
class StoredMove : public TMoveChecks, public testing::WithParamInterface<TStoreFlavour> {
protected:
    void SetUp() override
    {
        // Comes before open, because the PostgreSQL store can't be opened without a server.
        KV_SKIP_WITHOUT_SERVER(GetParam());
        open(GetParam());
    }
};

TEST_P(StoredMove, AMoveRunsInOneTransactionOnEitherStore)
{
    moveTheFirstRoom();
}

INSTANTIATE_TEST_SUITE_P(Flavours, StoredMove, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres), StoreFlavourName);

} // namespace
} // namespace kv::test
