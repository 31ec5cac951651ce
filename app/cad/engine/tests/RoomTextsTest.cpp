// A default room-text set applied to rooms stored on SQLite, read back after reopening: the rooms
// selected in the main tree get exactly the set's texts, grouped and in order, a locked room keeps
// its own, a room without drawing gets one object with the texts at the mouse, and with rooms
// marked only the marked ones change.
#include "app/cad/engine/tests/StoredDrawingsFixture.h"

#include "app/cad/engine/CADAreas.h"
#include "app/cad/engine/CADDrawing.h"
#include "domain/drawings/Fonts.h"

#include <QStandardItemModel>

namespace kv::test {
namespace {

using TR = TCAD_TextRefType;
using Types = std::vector<TR>;

// Builds a default set of three texts in a fresh SQLite store and offers a small tree model whose
// nodes serve as the selection. The tests change rooms, apply the set, reopen the database and
// compare what was stored. Objects are looked up again after reopening, so what is carried across
// is their OID and not a pointer.
class RoomTexts : public TStoredDrawingsFixture {
protected:
    void SetUp() override
    {
        open(TStoreFlavour::sqlite);
        set = static_cast<TDefaultRoomTexts *>(store->MapperOf(TDefaultRoomTexts::StaticClassInfo()).CreateInstance(0));
        set->SetText(QStringLiteral("Plan"));
        // The set itself is written before texts that name it as their owner are added; a second
        // update then stores the texts.
        store->List->Update(nullptr);
        for (TR type : kSet) {
            auto *text = static_cast<TRoomText *>(set->GetRoomTextList()->Add());
            text->SetOwner(set);
            text->SetTextType(type);
            text->SetMarginX(3);
        }
        store->List->Update(nullptr);
        setOID = set->GetOID();
    }
    // The rooms' nodes in a tree, the given ones selected.
    void selectInTree(const std::vector<TLevel *> &Levels)
    {
        model.clear();
        // The old indexes belong to nodes that have just been removed, so the selection is emptied
        // along with the model.
        host.Selected.clear();
        for (TLevel *level : Levels) {
            auto *item = new QStandardItem(level->GetUserID());
            item->setData(QVariant::fromValue<void *>(level), Qt::UserRole);
            // The node must be in the model before its index is taken: a QStandardItem without a
            // model gives an invalid index.
            model.invisibleRootItem()->appendRow(item);
            host.Selected.push_back(item->index());
        }
    }
    static Types types(const TCAD_CADObjectRec &Object)
    {
        // Count says how many entries are in use, so the loop stops there and not at the size of
        // the container.
        Types out;
        for (int i = 0; i < Object.Texts.Count; ++i)
            out.push_back(Object.Texts.Texts[std::size_t(i)].TextRef);
        return out;
    }
    // Finds a room again after the store was reopened. It returns null when no room has the OID.
    TLevel *byOID(std::int32_t OID)
    {
        for (TLevel *l : rooms())
            if (l->GetOID() == OID)
                return l;
        return nullptr;
    }

    // The order matters: the tests expect the texts in a room in just this sequence.
    static constexpr TR kSet[3] = {TR::trName, TR::trAreaNetto, TR::trNumber};
    TDefaultRoomTexts *set = nullptr;
    std::int32_t setOID = 0;
    QStandardItemModel model;
};

TEST_F(RoomTexts, TreeSelectedRoomsGetExactlyTheSetsTextsGroupedInOrderALockedRoomKeepsItsOwn)
{
    std::vector<TLevel *> all = rooms();
    const std::int32_t oids[3] = {all[0]->GetOID(), all[1]->GetOID(), all[2]->GetOID()};
    // Cleared and stored beforehand, so the 1 read back later must have been written by applying
    // the set.
    all[0]->GetDrawing()->Objects[0].Texts.Flag = 0;
    all[2]->SetLockState(true);
    store->List->Update(nullptr);
    selectInTree(all);
    CAD_ApplyDefaultRoomTexts(set);
    EXPECT_FALSE(CAD_Engine().ApplyingRoomTexts);
    // One undo step covers the whole run, not one for each room.
    EXPECT_EQ(undo.Pushed.size(), 1u);
    reopen();
    for (int i = 0; i < 2; ++i) {
        const TCAD_CADObjectRec &o = byOID(oids[i])->GetDrawing()->Objects[0];
        EXPECT_EQ(types(o), (Types{kSet[0], kSet[1], kSet[2]})) << i;
        EXPECT_EQ(o.Texts.Flag, 1) << i;
        EXPECT_EQ(o.Texts.Texts[0].Pos.Pt.X, 12) << "the set's margin";
    }
    const TCAD_CADObjectRec &locked = byOID(oids[2])->GetDrawing()->Objects[0];
    // The locked room still has its two texts, where the set would have given it three.
    EXPECT_EQ(locked.Texts.Count, 2);
    EXPECT_EQ(locked.Texts.Texts[0].FontSize, 10) << "the locked room's own texts";
}

TEST_F(RoomTexts, ARoomWithoutDrawingGetsOneObjectWithTheTextsAtTheMouse)
{
    TLevel *r = rooms()[1];
    const std::int32_t oid = r->GetOID();
    // An object count of 0 saves the room as one without drawing, which the check after reopening
    // confirms before the set is applied.
    r->GetDrawing()->Count = 0;
    CAD_SaveLevelDrawing(r);
    reopen();
    r = byOID(oid);
    ASSERT_FALSE(r->HasDrawing());
    // The set is fetched again by its OID, since the pointer from SetUp belongs to the store as it
    // was before reopening.
    set = static_cast<TDefaultRoomTexts *>(store->MapperOf(TDefaultRoomTexts::StaticClassInfo()).CreateInstance(setOID));
    selectInTree({r});
    // With no outline to place the texts by, the mouse position becomes the anchor of the new
    // object.
    CAD_Engine().MouseWorld = {123, 456};
    CAD_ApplyDefaultRoomTexts(set);
    reopen();
    const TCAD_CADObjectsRec *d = byOID(oid)->GetDrawing();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Count, 1);
    EXPECT_EQ(d->Objects[0].Texts.Anchor.PointType, TCAD_PointType::ptTextAnchor);
    EXPECT_EQ(d->Objects[0].Texts.Anchor.Pt, (TCAD_XYRec{123, 456}));
    EXPECT_EQ(types(d->Objects[0]), (Types{kSet[0], kSet[1], kSet[2]}));
}

// The rooms are all selected in the tree but one is marked in the drawing, and the mark wins over
// the selection. The other room keeps its two texts.
TEST_F(RoomTexts, WithRoomsMarkedOnlyTheMarkedOnesChange)
{
    std::vector<TLevel *> all = rooms();
    const std::int32_t marked = all[1]->GetOID(), other = all[0]->GetOID();
    selectInTree(all);
    mark(all[1], TCAD_ObjType::otTextGroup);
    CAD_ApplyDefaultRoomTexts(set);
    reopen();
    EXPECT_EQ(types(byOID(marked)->GetDrawing()->Objects[0]), (Types{kSet[0], kSet[1], kSet[2]}));
    EXPECT_EQ(byOID(other)->GetDrawing()->Objects[0].Texts.Count, 2);
}

} // namespace
} // namespace kv::test
