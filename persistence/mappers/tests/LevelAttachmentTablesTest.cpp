// What hangs on a level, on SQLite and on the server: contacts, instruction links, images, placed graphics and the
// level's drawing in its own row of "Levels".

#include "persistence/mappers/LevelAttachmentProxy.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/StreamedClasses.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/drawings/CADFunc.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/planning/SheetCells.h"

#include <gtest/gtest.h>

#include <map>

namespace kv::test {
namespace {

// Changes levels and what hangs on them through the object tree, saves with db.List->Update, then
// compares the raw rows and a freshly loaded object with what was set. The fixture keeps one store
// and at most one level tree, held by top. reloadLevel drops that tree, makes the store forget its
// objects and has the level mapper build the level again, so values seen afterwards come from the
// database. Level pointers taken earlier must not be used after that, and keys needed later have
// to be copied first. The plain TESTs cover name, mask and registry rules without a store.
class LevelAttachmentTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }
    // The body runs before the members are destroyed, so the store still exists while the tree is
    // taken down.
    ~LevelAttachmentTablesTest() override { dropTree(); }

    // Does nothing when top is empty, so it can be called repeatedly, and also for a test that was
    // skipped before it built a tree.
    void dropTree()
    {
        if (top) {
            // Has to come before the reset: persistence is switched off while the tree is still
            // alive, so it is released as a non-persistent one.
            top->SetPersistent(false);
            top.reset();
        }
    }
    // A stored building.
    TLevel *storedBuilding()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        building = top->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("BU"));
        db.List->Update(nullptr);
        return building;
    }
    // Writes everything, forgets all objects and reads the level of that OID again.
    TLevel *reloadLevel(std::int32_t OID)
    {
        // The tree goes before the store forgets its objects. Passing level->GetOID() as the
        // argument is fine, because the key is copied before the level it came from is dropped.
        // top stays empty afterwards; the returned level is obtained from the mapper, not from a
        // new tree.
        dropTree();
        db.Reload();
        auto &levels = static_cast<TLevelProxy &>(db.MapperOf(TLevel::StaticClassInfo()));
        return static_cast<TLevel *>(levels.CreateInstance(OID));
    }
    // Every column of the Levels row of IDX as text, by lower-case name.
    std::map<QString, QString> levelRow(std::int32_t IDX)
    {
        // The keys of the map are lower case whatever the column is called, hence "cad" and
        // "drawingtext" in the tests. A null column reads as the text "<null>", not as an empty
        // string.
        return db.Row(QStringLiteral("Levels"), QStringLiteral("\"IDX\" = ?"), {IDX});
    }

    // Declared before db and top: db binds to *store, and since members are destroyed in reverse
    // order the store outlives the tree.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    TOwned<TLevelList> top;
    TLevel *building = nullptr;
};

TEST_P(LevelAttachmentTablesTest, TheLevelDrawingChangesOnlyItsTwoColumnsOfTheLevelsRow)
{
    TLevel *level = storedBuilding();
    level->SetText(QStringLiteral("Main building"));
    db.List->Update(nullptr);
    // Moves the row to a known key behind the mapper's back. The level in memory still has its old
    // key, so it has to be loaded again as 42 before anything else is saved.
    db.Execute(QStringLiteral("UPDATE \"Levels\" SET \"IDX\" = 42 WHERE \"IDX\" = ?"), {level->GetOID()});
    const int rows = db.Count("Levels");

    level = reloadLevel(42);
    ASSERT_EQ(level->GetText(), "Main building");
    // Taken after the name was stored and before the drawing is touched, so a difference found
    // later comes from saving the drawing.
    const std::map<QString, QString> before = levelRow(42);
    TLevelDrawing *drawing = level->GetLevelDrawing();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->GetText(), QString());
    // The length is passed because the second byte is zero; without it the array would end after
    // one byte. It is 2 bytes, the 10 characters of "plan of 42" and 2 more, 14 in all.
    const QByteArray plan("\x02\x00plan of 42\xF0\x9B", 14);
    drawing->SetStrDrawing(plan);
    drawing->SetText(QStringLiteral("ground floor"));
    db.List->Update(nullptr);

    const std::map<QString, QString> after = levelRow(42);
    // Equal sizes first, then each old column is looked up with at(), which throws if a name is
    // absent.
    ASSERT_EQ(after.size(), before.size());
    for (const auto &[column, value] : before)
        if (column != "cad" && column != "drawingtext")
            EXPECT_EQ(after.at(column), value) << column.toStdString();
    EXPECT_EQ(after.at("drawingtext"), "ground floor");
    // The drawing must update the level's existing row; an insert would raise this count.
    EXPECT_EQ(db.Count("Levels"), rows);

    level = reloadLevel(42);
    EXPECT_EQ(level->GetLevelDrawing()->GetStrDrawing(), plan);
    EXPECT_EQ(level->GetLevelDrawing()->GetText(), "ground floor");
}

// Asking whether a stored level has a drawing (its icon, an undo snapshot's export) writes no level
// row, neither after the drawing is saved nor when the next save forgets the answer: a row written
// anyway would put the level's name back over the one changed beside it.
TEST_P(LevelAttachmentTablesTest, AskingForTheDrawingAfterItsSaveWritesNoLevelRow)
{
    // Saves the building, then works on a reloaded copy, so the level under test is one read from
    // its row and not the one that created it.
    TLevel *level = storedBuilding();
    const std::int32_t oid = level->GetOID();
    level = reloadLevel(oid);
    // The literal is split because f is a hex digit: written together, \x00f would be read as one
    // byte, 0x0F. The length is 2 bytes plus the 5 letters.
    level->GetLevelDrawing()->SetStrDrawing(QByteArray("\x02\x00" "first", 7));
    level->UpdateDrawing();
    db.List->Update(nullptr);
    // The level in memory still has the old name. Should a later save write the whole level row,
    // this text would be overwritten and the comparisons below would fail.
    db.Execute(QStringLiteral("UPDATE \"Levels\" SET \"Name\" = 'changed beside' WHERE \"IDX\" = ?"), {oid});
    const std::map<QString, QString> before = levelRow(oid);

    EXPECT_TRUE(level->HasDrawing());
    level->GetIconType();
    // With nothing changed but two questions asked, this save has to leave the row exactly as it
    // was.
    db.List->Update(nullptr);
    EXPECT_EQ(levelRow(oid), before);

    const QByteArray second("\x02\x00second", 8);
    level->GetLevelDrawing()->SetStrDrawing(second);
    level->UpdateDrawing();
    db.List->Update(nullptr);
    std::map<QString, QString> after = levelRow(oid);
    EXPECT_NE(after.at("cad"), before.at("cad"));
    // Puts the old drawing back into the copy, so that one comparison of the whole map shows that
    // no other column changed.
    after["cad"] = before.at("cad");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(level->HasDrawing());

    level = reloadLevel(oid);
    // The name comes from the row, which shows that both saves left the outside change alone.
    EXPECT_EQ(level->GetText(), "changed beside");
    EXPECT_EQ(level->GetLevelDrawing()->GetStrDrawing(), second);
    EXPECT_TRUE(level->HasDrawing());
}

TEST_P(LevelAttachmentTablesTest, ADrawingOfANewLevelIsStoredWithItsBytes)
{
    // Builds the tree by hand instead of calling storedBuilding, because that would save the level
    // and give it a key before its drawing holder is asked for.
    top = MakeOwned<TLevelList>();
    top->SetLoaded(true);
    building = top->Add(TLevelType::ltBuilding);
    building->SetUserID(QStringLiteral("NEW"));
    building->SetText(QStringLiteral("New building"));
    const QByteArray plan("\x02\x00plan\xF0\x9B\xFF", 9);
    // The holder is made while the level has no key yet, and takes the drawing once it has one.
    ASSERT_NE(building->GetLevelDrawing(), nullptr);
    // This first save gives the building its key. The drawing is set after it, on whatever holder
    // the level then returns, and needs a save of its own.
    db.List->Update(nullptr);
    building->GetLevelDrawing()->SetStrDrawing(plan);
    building->UpdateDrawing();
    db.List->Update(nullptr);
    // Copied before reloadLevel drops the tree that building belongs to.
    const std::int32_t oid = building->GetOID();
    TLevel *back = reloadLevel(oid);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetLevelDrawing()->GetStrDrawing(), plan);
}

// The drawing shares the "Levels" table with the level mapper, which does not declare its column:
// the drawing bytes (doubles with bytes above 127) must reach the file as they are.
TEST_P(LevelAttachmentTablesTest, RoomDrawingsSetBeforeTheFirstSaveReadBackAfterAReload)
{
    TLevel *floor = storedBuilding()->GetLevelList()->Add(TLevelType::ltFloor);
    floor->SetUserID(QStringLiteral("FL"));
    std::vector<TLevel *> rooms;
    for (int i = 0; i < 3; ++i) {
        TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
        room->SetUserID(QStringLiteral("R%1").arg(i));
        auto d = InitializeCADPtr();
        TCAD_CADObjectRec o;
        // Each room is a rectangle 900 wide and 800 high, moved 1000 to the right per room: room 2
        // spans X from 2000 to 2900. Different coordinates make a drawing stored in the wrong
        // room's row show up.
        for (TCAD_XYRec c : {TCAD_XYRec{1000.0 * i, 0}, {1000.0 * i + 900, 0}, {1000.0 * i + 900, 800}, {1000.0 * i, 800}}) {
            TCAD_PtInfoRec p;
            // The first corner is recognised by the still empty list and gets the start type; the
            // other three continue the wall.
            p.PointType = o.Walls.Points.empty() ? TCAD_PointType::ptPlusWallStart : TCAD_PointType::ptPlusWall;
            p.Pt = c;
            o.Walls.Points.push_back(p);
        }
        // Count is kept beside the vector and is not derived from it here, so it has to be set to
        // the number of points pushed, as d->Count is for the objects.
        o.Walls.Count = 4;
        d->Objects.push_back(o);
        d->Count = 1;
        // Drawn before the room has a key. The one Update after the loop has to store the floor,
        // the rooms and their drawings together.
        room->SetDrawing(std::move(d));
        rooms.push_back(room);
    }
    db.List->Update(nullptr);
    // Keys and bytes of all rooms are collected before the first reload, since that drops every
    // room object at once.
    std::vector<std::pair<std::int32_t, QByteArray>> written;
    for (TLevel *room : rooms)
        written.emplace_back(room->GetOID(), room->GetLevelDrawing()->GetStrDrawing());
    for (std::size_t i = 0; i < written.size(); ++i) {
        const auto &[oid, bytes] = written[i];
        TLevel *back = reloadLevel(oid);
        EXPECT_EQ(back->GetLevelDrawing()->GetStrDrawing(), bytes) << oid;
        TCAD_CADObjectsRec *drawing = nullptr;
        // Comparing bytes is not enough: GetDrawing has to turn them back into objects, and a
        // failure there is reported with the room's key.
        ASSERT_NO_THROW(drawing = back->GetDrawing()) << oid;
        ASSERT_NE(drawing, nullptr) << oid;
        ASSERT_EQ(drawing->Count, 1) << oid;
        EXPECT_EQ(drawing->Objects[0].Walls.Count, 4) << oid;
        // Index 2 is the third corner, at 1000 * i + 900 and 800; for room 1 the X read back must
        // be 1900.
        EXPECT_EQ(drawing->Objects[0].Walls.Points[2].Pt.X, 1000.0 * double(i) + 900) << oid;
    }
}

// A stored level asking for its drawing first is handed the mapper's shared empty holder; a stored
// room drawn afterwards writes its own row, and the floor's row and every other level's empty
// drawing stay as they were.
TEST_P(LevelAttachmentTablesTest, ARoomDrawnAfterItsFloorAskedForItsDrawingWritesItsOwnRow)
{
    TLevel *floor = storedBuilding()->GetLevelList()->Add(TLevelType::ltFloor);
    floor->SetUserID(QStringLiteral("FL"));
    db.List->Update(nullptr);
    ASSERT_GT(floor->GetOID(), 0);
    // The order matters: the floor asks for its drawing while it has none and before the rooms
    // exist, so the holder it received is already in use when a room is drawn.
    EXPECT_FALSE(floor->HasDrawing());
    ASSERT_NE(floor->GetLevelDrawing(), nullptr);
    TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
    room->SetUserID(QStringLiteral("R1"));
    TLevel *other = floor->GetLevelList()->Add(TLevelType::ltRoom);
    other->SetUserID(QStringLiteral("R2"));
    // Both rooms get their keys here, undrawn, so the drawing set later belongs to rows that
    // already exist.
    db.List->Update(nullptr);
    ASSERT_GT(room->GetOID(), 0);

    // Builds one closed wall from 0,0 to Width,800. Its third corner, Points[2], is Width,800, so
    // reading that X back tells which rectangle was stored: 900 for room, 500 for other.
    const auto rectangle = [](double Width) {
        auto d = InitializeCADPtr();
        TCAD_CADObjectRec o;
        for (TCAD_XYRec c : {TCAD_XYRec{0, 0}, {Width, 0}, {Width, 800}, {0, 800}}) {
            TCAD_PtInfoRec p;
            p.PointType = o.Walls.Points.empty() ? TCAD_PointType::ptPlusWallStart : TCAD_PointType::ptPlusWall;
            p.Pt = c;
            o.Walls.Points.push_back(p);
        }
        o.Walls.Count = 4;
        d->Objects.push_back(o);
        d->Count = 1;
        return d;
    };
    // Asks the room before it is drawn, so this case covers a level whose empty drawing was
    // already requested; the second half covers one that was never asked.
    ASSERT_EQ(room->GetDrawing(), nullptr);
    room->SetDrawing(rectangle(900));
    db.List->Update(nullptr);

    EXPECT_NE(room->GetLevelDrawing(), floor->GetLevelDrawing()) << "one holder per level";
    EXPECT_EQ(floor->GetDrawing(), nullptr);
    EXPECT_EQ(other->GetDrawing(), nullptr);
    // A null column and an empty one both mean no drawing, so the "<null>" text is turned into an
    // empty string before the checks.
    const auto storedCad = [&](TLevel *Level) {
        const QString cad = levelRow(Level->GetOID()).at("cad");
        return cad == QStringLiteral("<null>") ? QString() : cad;
    };
    EXPECT_FALSE(storedCad(room).isEmpty());
    EXPECT_TRUE(storedCad(floor).isEmpty());
    EXPECT_TRUE(storedCad(other).isEmpty());
    // All three keys are taken now, because the first reload below makes room, other and floor
    // unusable.
    const std::int32_t roomOID = room->GetOID(), otherOID = other->GetOID(), floorOID = floor->GetOID();
    TLevel *back = reloadLevel(roomOID);
    TCAD_CADObjectsRec *drawing = nullptr;
    ASSERT_NO_THROW(drawing = back->GetDrawing());
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->Objects[0].Walls.Points[2].Pt.X, 900.0);

    // A level read back, drawn at once without reading its drawing first, keeps that drawing.
    back = reloadLevel(otherOID);
    back->SetDrawing(rectangle(500));
    db.List->Update(nullptr);
    back = reloadLevel(otherOID);
    ASSERT_NO_THROW(drawing = back->GetDrawing());
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->Objects[0].Walls.Points[2].Pt.X, 500.0);
    // Checked last, after both rooms were saved, so neither save may have given the floor a
    // drawing.
    EXPECT_EQ(reloadLevel(floorOID)->GetDrawing(), nullptr);
}

TEST_P(LevelAttachmentTablesTest, ADrawingWithoutAStoredLevelRowAddsNoRow)
{
    storedBuilding();
    const int rows = db.Count("Levels");
    auto &drawings = db.MapperOf(TLevelDrawing::StaticClassInfo());
    // A level that was never stored, and one whose row is not there (the mappers keep both).
    for (std::int32_t levelOID : {0, 4711}) {
        // Made directly with a key and no owner, outside the tree, so saving does not add a row
        // for the level itself.
        auto *level = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, levelOID));
        auto *drawing = static_cast<TLevelDrawing *>(drawings.CreateInstance(0));
        drawing->SetOwner(level);
        drawing->SetStrDrawing(QByteArray("\x02plan"));
        drawing->SetText(QStringLiteral("lost"));
        // Hands the drawing straight to its mapper, then a general save follows; neither path may
        // insert a row for level 0 or 4711.
        drawings.InternalUpdate(drawing);
        db.List->Update(nullptr);
        EXPECT_EQ(db.Count("Levels"), rows) << levelOID;
    }
    // The row count alone would not notice the text landing in the building's existing row, so the
    // text is searched for as well.
    EXPECT_EQ(db.Count("Levels", "\"DrawingText\" = 'lost'"), 0);
}

TEST_P(LevelAttachmentTablesTest, ContactsOfKindZeroAreEmptyAndAnOwnerlessOneStoresMinusOne)
{
    TLevel *level = storedBuilding();
    auto *contact = static_cast<TContact *>(level->GetContactList()->Add());
    contact->SetLastName(QStringLiteral("Berg"));
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("Contacts"), 0); // kind 0: empty, never written
    // A kind other than 0 makes the contact worth storing; the last name set earlier has to be
    // written with it, as the reload checks.
    contact->SetContactType(2);
    contact->SetEmail(QStringLiteral("berg@example.org"));
    db.List->Update(nullptr);
    ASSERT_GT(contact->GetOID(), 0);
    // Owner and kind are both in the condition, so the count is 1 only when the row has the
    // building's key and kind 2.
    EXPECT_EQ(db.Count("Contacts", "\"OwnerIDX\" = ? AND \"Type\" = 2", {level->GetOID()}), 1);

    TLevel *back = reloadLevel(level->GetOID());
    ASSERT_EQ(back->GetContactList()->GetCount(), 1);
    TContact *loaded = back->GetContactList()->GetItems(0);
    EXPECT_EQ(loaded->GetLastName(), "Berg");
    EXPECT_EQ(loaded->GetEmail(), "berg@example.org");
    loaded->SetContactType(0); // emptied: the row goes, the contact is new again
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("Contacts"), 0);
    EXPECT_EQ(loaded->GetOID(), 0);

    auto &contacts = db.MapperOf(TContact::StaticClassInfo());
    // Created through the mapper and not through a level's contact list, so it has no owner whose
    // key could be stored.
    auto *ownerless = static_cast<TContact *>(contacts.CreateInstance(0));
    ownerless->SetContactType(1);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Value("Contacts", "OwnerIDX", "\"IDX\" = ?", {ownerless->GetOID()}).toInt(), -1);
}

TEST_P(LevelAttachmentTablesTest, InstructionLinksStoreTheirSetsAsMasks)
{
    TLevel *level = storedBuilding();
    auto *info = static_cast<TInstructionInfo *>(level->GetInstructionInfoList()->Add());
    info->SetUserID(QStringLiteral("INS-7"));
    info->SetWorkTypeSet({TWorkType::wtCleaning, TWorkType::wtService});
    // Bit 20 needs more than the 16 bits the column once had.
    const auto high = static_cast<TPeriodType>(20);
    info->SetPeriodTypeSet({TPeriodType::ptPeriod1, high, static_cast<TPeriodType>(30)});
    db.List->Update(nullptr);
    // Holds the key by value, so it still finds the row after reloadLevel has dropped info.
    const QVariantList key{info->GetOID()};
    // Each member of the set is one bit: the two work types are bits 1 and 3, and 2 + 8 gives 10.
    EXPECT_EQ(db.Value("InstructionInfo", "WorkTypeSet", "\"IDX\" = ?", key).toInt(), 10);
    // ptPeriod1 is bit 1, so the mask is 2 + 1048576 + 1073741824 = 1074790402, which still fits a
    // signed 32-bit integer.
    EXPECT_EQ(db.Value("InstructionInfo", "PeriodTypeSet", "\"IDX\" = ?", key).toInt(), 2 | (1 << 20) | (1 << 30));
    EXPECT_EQ(db.Value("InstructionInfo", "UserID", "\"IDX\" = ?", key).toString(), "INS-7");
    EXPECT_EQ(db.Value("InstructionInfo", "OwnerIDX", "\"IDX\" = ?", key).toInt(), level->GetOID());

    TLevel *back = reloadLevel(level->GetOID());
    ASSERT_EQ(back->GetInstructionInfoList()->GetCount(), 1);
    auto *loaded = static_cast<TInstructionInfo *>(back->GetInstructionInfoList()->GetItem(0));
    EXPECT_EQ(loaded->GetUserID(), "INS-7");
    EXPECT_EQ(loaded->GetWorkTypeSet(), (TWorkTypes{TWorkType::wtCleaning, TWorkType::wtService}));
    EXPECT_EQ(loaded->GetPeriodTypeSet(), (TPeriodTypes{TPeriodType::ptPeriod1, high, static_cast<TPeriodType>(30)}));

    // Bits 0 and 12 have no check box in the connection dialog; a store keeps them.
    loaded->SetWorkTypeSet(TWorkTypes::FromBits(loaded->GetWorkTypeSet().Bits() | 1u | 1u << 12));
    // Needed after the save, since the next reload drops back and loaded.
    const std::int32_t levelOID = back->GetOID();
    db.List->Update(nullptr);
    // 10 + 1 + 4096 makes 4107: the added bits are stored next to the two work types and replace
    // nothing.
    EXPECT_EQ(db.Value("InstructionInfo", "WorkTypeSet", "\"IDX\" = ?", key).toInt(), 10 | 1 | 1 << 12);
    back = reloadLevel(levelOID);
    ASSERT_EQ(back->GetInstructionInfoList()->GetCount(), 1);
    EXPECT_EQ(static_cast<TInstructionInfo *>(back->GetInstructionInfoList()->GetItem(0))->GetWorkTypeSet().Bits(),
              10u | 1u | 1u << 12);
}

TEST(InstructionInfoMasks, TheWorkTypeWordKeepsItsSixteenBitsAndThePeriodsTheirThirtyOne)
{
    // Bits 0 and 12 have no check box in the connection dialog but must survive a store.
    EXPECT_EQ(TInstructionInfo::WorkTypesOfWord(10 | (1 << 12) | (1 << 20)).Bits(), 10u | 1u << 12);
    EXPECT_EQ(TInstructionInfo::WorkTypeWord(TWorkTypes::FromBits(1u | 1u << 12 | 1u << 20)), 1 | 1 << 12);
    // The top bit goes out as the small-integer column holds it and comes back.
    const std::int32_t top = TInstructionInfo::WorkTypeWord(TWorkTypes::FromBits(0x8001u));
    // 0x8001 is 32769, too large for a signed 16-bit value, so it goes out as 32769 - 65536 =
    // -32767. Reading it back keeps the low sixteen bits and gives 0x8001 again.
    EXPECT_EQ(top, -32767);
    EXPECT_EQ(TInstructionInfo::WorkTypesOfWord(top).Bits(), 0x8001u);
    // Bit 31 is the sign bit and not a period, so it is dropped; bit 0 remains, which is ptNone.
    EXPECT_EQ(TInstructionInfo::PeriodTypesOfMask(std::int32_t(0x80000001u)), TPeriodTypes{TPeriodType::ptNone});
    // All thirty-one period bits together give the largest positive 32-bit value, so a full set
    // does not turn negative.
    EXPECT_EQ(TInstructionInfo::PeriodTypeMask(TPeriodTypes::FromBits(0x7FFFFFFF)), 0x7FFFFFFF);
}

TEST_P(LevelAttachmentTablesTest, ImagesKeepTheirLinkAndStoreNoSampleLevelAsMinusOne)
{
    TLevel *level = storedBuilding();
    auto *image = static_cast<TLevelImage *>(level->GetLevelImageList()->Add());
    image->SetImageLink(QStringLiteral("photos/room 12.jpg"));
    db.List->Update(nullptr);
    const QVariantList key{image->GetOID()};
    // -1 stands for no sample level, as it does for the owner of an ownerless contact.
    EXPECT_EQ(db.Value("LevelImages", "SampleLevelIDX", "\"IDX\" = ?", key).toInt(), -1);
    EXPECT_EQ(db.Value("LevelImages", "OwnerIDX", "\"IDX\" = ?", key).toInt(), level->GetOID());
    // A stored key names the sampled room through its mapper.
    db.Execute(QStringLiteral("UPDATE \"LevelImages\" SET \"SampleLevelIDX\" = 9"));

    TLevel *back = reloadLevel(level->GetOID());
    ASSERT_EQ(back->GetLevelImageList()->GetCount(), 1);
    EXPECT_EQ(back->GetLevelImageList()->GetItems(0)->GetImageLink(), "photos/room 12.jpg");
    // This test stores no sample level with key 9. An object with that key and class is still
    // expected, so it must not be taken as proof that such a row exists.
    const TBaseObject *sample = back->GetLevelImageList()->GetItems(0)->GetSampleLevel();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->GetOID(), 9);
    EXPECT_EQ(sample->ClassName(), QLatin1String("TSampleLevel"));
}

TEST(LevelGraphicsFileNames, SymbolsInTheSymbolFolderKeepOnlyTheirName)
{
    const QString symbols = QStringLiteral("/opt/kalvora/Symbols/");
    // The folder is cut off only when the file lies directly in it: another folder, a subfolder or
    // a different letter case keeps the full path.
    struct Case {
        const char *FileName;
        const char *Stored;
    } cases[] = {
        {"/opt/kalvora/Symbols/Door.gif", "Door.gif"},
        {"D:/Pictures/Door.gif", "D:/Pictures/Door.gif"},
        {"/opt/kalvora/Symbols/Doors/Door.gif", "/opt/kalvora/Symbols/Doors/Door.gif"},
        {"/opt/kalvora/symbols/Door.gif", "/opt/kalvora/symbols/Door.gif"}, // the comparison is exact
    };
    for (const Case &c : cases)
        EXPECT_EQ(TLevelGraphicsProxy::StoredSymbolName(QString::fromUtf8(c.FileName), symbols), c.Stored) << c.FileName;
    // A bare name is completed with the folder given at reading time, so a symbol stored under one
    // program folder is found under another. A name with a path, as in the next check, is returned
    // unchanged.
    EXPECT_EQ(TLevelGraphicsProxy::SymbolFileName(QStringLiteral("Door.gif"), QStringLiteral("/new/place/Symbols/")),
              "/new/place/Symbols/Door.gif");
    EXPECT_EQ(TLevelGraphicsProxy::SymbolFileName(QStringLiteral("D:\\Pictures\\Door.gif"), symbols), "D:\\Pictures\\Door.gif");
}

TEST_P(LevelAttachmentTablesTest, GraphicsStoreSymbolsUnderTheProgramFolderByName)
{
    TLevel *level = storedBuilding();
    const QString symbols = SymbolGetFilePath(TSymbolFileType::sftNormal);
    // FileName is a QString here because the symbol folder is known only at run time. The third
    // case is a picture with a bare name: it must come back bare, while a symbol stored as the
    // same "Door.gif" gets the folder in front.
    struct Case {
        TLevelGraphicsType Type;
        QString FileName;
        QString Stored;
    } cases[] = {
        {TLevelGraphicsType::lgtSymbol, symbols + "Door.gif", "Door.gif"},
        {TLevelGraphicsType::lgtSymbol, "D:/Pictures/Door.gif", "D:/Pictures/Door.gif"},
        {TLevelGraphicsType::lgtPicture, "Door.gif", "Door.gif"},
    };
    std::vector<std::int32_t> oids;
    for (const Case &c : cases) {
        auto *graphics = static_cast<TLevelGraphics *>(level->GetLevelGraphicsList()->Add());
        graphics->BeginUpdate();
        graphics->SetGraphicsType(c.Type);
        graphics->SetFileName(c.FileName);
        // The size of oids before the push is the case's index, 0 to 2, so the sort order records
        // which case a graphic was made from.
        graphics->SetSortOrder(std::int16_t(oids.size()));
        graphics->SetLocked(true);
        graphics->EndUpdate();
        db.List->Update(nullptr);
        oids.push_back(graphics->GetOID());
        EXPECT_EQ(db.Value("LevelGraphics", "FileName", "\"IDX\" = ?", {graphics->GetOID()}).toString(), c.Stored);
        EXPECT_EQ(db.Value("LevelGraphics", "LockedGraphics", "\"IDX\" = ?", {graphics->GetOID()}).toInt(), 1);
    }

    TLevel *back = reloadLevel(level->GetOID());
    ASSERT_EQ(back->GetLevelGraphicsList()->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        TLevelGraphics *loaded = back->GetLevelGraphicsList()->GetItems(i);
        // Looks the case up by sort order, not by i, so the check does not depend on the order in
        // which the rows are loaded.
        EXPECT_EQ(loaded->GetFileName(), cases[loaded->GetSortOrder()].FileName);
        EXPECT_TRUE(loaded->GetLocked());
    }
}

TEST(StreamedClasses, TheDrawingEntitiesAndTheCellLookAreRegisteredByName)
{
    const std::vector<const TClassInfo *> &classes = StreamedClasses();
    // Has to hold before the fixed indexes below are used: with 24 entries, 22 is the last but one
    // and back() is 23.
    ASSERT_EQ(classes.size(), 24u);
    EXPECT_EQ(classes.front()->ClassName, "TArc");
    EXPECT_EQ(classes[22]->ClassName, "TInsert_2");
    EXPECT_EQ(classes.back(), &TCellGraphics::StaticClassInfo());
    for (const TClassInfo *c : classes)
        EXPECT_EQ(TClassRegistry::Find(c->ClassName), c) << c->ClassName.toStdString();
}

// Every TEST_P above runs once per flavour; the plain TESTs in between run once.
INSTANTIATE_TEST_SUITE_P(Flavours, LevelAttachmentTablesTest,
                         testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres), StoreFlavourName);

} // namespace
} // namespace kv::test
