// External drawings on SQLite and on the server: the file's columns, the extents and the drawing's component stream
// in the blob "Drawing", written under the owning level and read back lazily.

#include "platform/tests/support/TestPaths.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/drawings/ExternalDrawings.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::test {
namespace {

class ExternalDrawingTableTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    ~ExternalDrawingTableTest() override { dropTree(); }
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }

    void dropTree()
    {
        if (top) {
            top->SetPersistent(false);
            top.reset();
        }
    }
    // A stored building with one drawing read from a fixture.
    TExternalDrawing *buildingWithDrawing()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        building = top->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("BU"));
        db.List->Update(nullptr);
        TExternalDrawing *drawing =
            building->GetExternalDrawings()->AddFile(test::SourcePath(QStringLiteral("domain/drawings/fuzz/corpus/dxf/blocks-inserts.dxf")));
        drawing->SetDxfExtMin({-1.5, 2.25});
        drawing->SetXcm(12);
        drawing->SetActive(false);
        db.List->Update(nullptr);
        return drawing;
    }
    // Writes everything, forgets all objects and reads the building again.
    TLevel *reloadBuilding()
    {
        const std::int32_t oid = building->GetOID();
        dropTree();
        db.Reload();
        auto &levels = static_cast<TLevelProxy &>(db.MapperOf(TLevel::StaticClassInfo()));
        return static_cast<TLevel *>(levels.CreateInstance(oid));
    }
    QByteArray storedDrawing() { return db.Blob(QStringLiteral("ExternalDrawing"), QStringLiteral("Drawing"), QStringLiteral("1 = 1"), {}); }

    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    TOwned<TLevelList> top;
    TLevel *building = nullptr;
};

TEST_P(ExternalDrawingTableTest, DrawingIsStoredAsItsComponentStreamAndReadBackOnFirstUse)
{
    TExternalDrawing *drawing = buildingWithDrawing();
    const QByteArray written = drawing->GetDrawing();
    const int entities = drawing->GetEntitiesTable().GetCount(), blocks = drawing->GetBlocksTable().GetCount();
    ASSERT_GT(entities, 0);
    ASSERT_GT(blocks, 0);
    ASSERT_EQ(db.Count("ExternalDrawing"), 1);
    EXPECT_EQ(storedDrawing(), written);
    const QString where = QStringLiteral("\"IDX\" = ?");
    const QVariantList key{drawing->GetOID()};
    EXPECT_EQ(db.Value("ExternalDrawing", "OwnerIDX", where, key).toInt(), building->GetOID());
    EXPECT_EQ(db.Value("ExternalDrawing", "DxfExtMinX", where, key).toDouble(), -1.5);
    EXPECT_EQ(db.Value("ExternalDrawing", "DxfExtMinY", where, key).toDouble(), 2.25);
    EXPECT_EQ(db.Value("ExternalDrawing", "DrawingActive", where, key).toInt(), 0);
    const QString fileName = drawing->GetFileName();
    const TCAD_DxfUnitsType unit = drawing->GetDxfMeasureUnit();

    TLevel *back = reloadBuilding();
    ASSERT_EQ(back->GetExternalDrawings()->GetCount(), 1);
    TExternalDrawing *loaded = back->GetExternalDrawings()->GetItems(0);
    EXPECT_EQ(loaded->GetFileName(), fileName);
    EXPECT_EQ(loaded->GetDxfMeasureUnit(), unit);
    EXPECT_EQ(loaded->GetDxfExtMin(), (TCAD_XYRec{-1.5, 2.25}));
    EXPECT_EQ(loaded->GetXcm(), 12);
    EXPECT_FALSE(loaded->GetActive());
    EXPECT_EQ(loaded->GetEntitiesTable().GetCount(), entities);
    EXPECT_EQ(loaded->GetBlocksTable().GetCount(), blocks);
    EXPECT_EQ(loaded->GetDrawing(), written);
}

// A drawing read from its row writes the bytes it was read from while its tables stay as read (a
// save of another value does not write 20 MB of tables anew); once the tables change, they are
// written.
TEST_P(ExternalDrawingTableTest, ASaveWritesTheStoredBytesUntilTheTablesChange)
{
    buildingWithDrawing();
    // The text form reads as well, but writing the tables would give the binary form.
    const QByteArray text = ComponentStreamToText(storedDrawing());
    db.Execute(QStringLiteral("UPDATE \"ExternalDrawing\" SET \"Drawing\" = ?"), {text});
    building = reloadBuilding();
    TExternalDrawing *drawing = building->GetExternalDrawings()->GetItems(0);
    const int entities = drawing->GetEntitiesTable().GetCount();
    ASSERT_GT(entities, 0);
    drawing->SetXcm(3);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Value("ExternalDrawing", "Xcm", "\"IDX\" = ?", {drawing->GetOID()}).toInt(), 3);
    EXPECT_EQ(storedDrawing(), text);

    auto *line = static_cast<TLine *>(drawing->GetHolder().EntitiesTable.Add(TCAD_EntityTypes::E_LINE));
    line->X2 = 4;
    drawing->SetXcm(4);
    db.List->Update(nullptr);
    EXPECT_TRUE(storedDrawing().startsWith("TPF0"));
    EXPECT_EQ(reloadBuilding()->GetExternalDrawings()->GetItems(0)->GetEntitiesTable().GetCount(), entities + 1);
}

// The stored bytes stay as they are: the drawing that failed to load is not written back empty,
// not even when another of its values is saved.
TEST_P(ExternalDrawingTableTest, AStoredDrawingThatCannotBeReadRaisesAndStaysStored)
{
    buildingWithDrawing();
    QByteArray damaged = storedDrawing();
    const qsizetype at = damaged.indexOf("\x05TLine");
    ASSERT_GE(at, 0);
    damaged.replace(at, 6, QByteArray("\x05TUser"));
    db.Execute(QStringLiteral("UPDATE \"ExternalDrawing\" SET \"Drawing\" = ?"), {damaged});

    TLevel *back = reloadBuilding();
    ASSERT_EQ(back->GetExternalDrawings()->GetCount(), 1);
    try {
        back->GetExternalDrawings()->GetItems(0); // read in full on first use
        ADD_FAILURE() << "the damaged drawing was read";
    } catch (const std::exception &e) {
        EXPECT_NE(std::string(e.what()).find("Class TUser not found"), std::string::npos) << e.what();
    }
    db.List->Update(nullptr);
    EXPECT_EQ(storedDrawing(), damaged);

    TExternalDrawing *drawing = back->GetExternalDrawings()->GetItems(0);
    EXPECT_EQ(drawing->GetEntitiesTable().GetCount(), 0);
    drawing->SetXcm(77);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Value("ExternalDrawing", "Xcm", "\"IDX\" = ?", {drawing->GetOID()}).toInt(), 77);
    EXPECT_EQ(storedDrawing(), damaged);

    // A new file replaces it.
    drawing->ImportDrawing(test::SourcePath(QStringLiteral("domain/drawings/fuzz/corpus/dxf/blocks-inserts.dxf")));
    db.List->Update(nullptr);
    EXPECT_FALSE(drawing->HasUnreadDrawing());
    EXPECT_EQ(storedDrawing(), drawing->GetDrawing());
    EXPECT_NE(storedDrawing(), damaged);
}

// A stream whose layout and classes are sound is read into its tables at their first use: a
// property its class lacks shows there, and the stored bytes stay as they were.
TEST_P(ExternalDrawingTableTest, TablesThatFailToReadAtTheirFirstUseRaiseThereAndStayStored)
{
    buildingWithDrawing();
    QByteArray damaged = storedDrawing();
    const qsizetype at = damaged.indexOf("\x02X1");
    ASSERT_GE(at, 0);
    damaged.replace(at, 3, QByteArray("\x02Q1"));
    db.Execute(QStringLiteral("UPDATE \"ExternalDrawing\" SET \"Drawing\" = ?"), {damaged});

    TExternalDrawing *drawing = reloadBuilding()->GetExternalDrawings()->GetItems(0);
    EXPECT_EQ(drawing->GetXcm(), 12);
    EXPECT_THROW((void)drawing->GetEntitiesTable(), EReadError);
    EXPECT_EQ(drawing->GetEntitiesTable().GetCount(), 0);
    EXPECT_TRUE(drawing->HasUnreadDrawing());
    drawing->SetXcm(5);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Value("ExternalDrawing", "Xcm", "\"IDX\" = ?", {drawing->GetOID()}).toInt(), 5);
    EXPECT_EQ(storedDrawing(), damaged);
}

INSTANTIATE_TEST_SUITE_P(Flavours, ExternalDrawingTableTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
