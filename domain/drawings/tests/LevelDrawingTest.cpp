/*
 * Exercises the drawing a level holds, as a record and as an encoded byte string, and the graphics
 * placed on a level. The holder keeps both forms and derives one from the other on demand, so the
 * tests set one side, read the other and check that failures and plain reads write nothing to
 * storage. Expected strings come from running the converter on a separately built, equal record.
 * The graphics tests cover stacking order, pictures that follow the file name, and filling a list
 * from a table.
 */
#include "domain/levels/tests/LevelTreeFixture.h"

#include "domain/drawings/CADFunc.h"
#include "domain/drawings/DrawingConvert.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/helpers/ShellHelpers.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace kv::test {
namespace {

using LevelDrawing = LevelTreeTest;
using LT = TLevelType;

// Builds n rectangular rooms of 1000 by 500, each 2000 further right than the last, so the room at
// index 2 starts at x = 4000. Equal arguments give equal records, which lets a test move one into
// a level and encode another as the expected value.
std::unique_ptr<TCAD_CADObjectsRec> rooms(int n)
{
    auto d = InitializeCADPtr();
    for (int i = 0; i < n; ++i) {
        TCAD_CADObjectRec o;
        for (auto [x, y] : {std::pair{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}) {
            TCAD_PtInfoRec p;
            // Only the first corner, added while the list is still empty, is marked as the start
            // of the wall run.
            p.PointType = o.Walls.Points.empty() ? TCAD_PointType::ptPlusWallStart : TCAD_PointType::ptPlusWall;
            p.Pt = {double(x + 2000 * i), double(y)};
            o.Walls.Points.push_back(p);
        }
        // Count is a field of its own beside the vector and has to be set to match it, as does
        // Count of the whole record below.
        o.Walls.Count = 4;
        d->Objects.push_back(o);
    }
    d->Count = n;
    return d;
}

// Counts the logged Update calls for exactly this object, compared by address, so writes of other
// objects of the same class don't disturb the result.
int updates(TMemoryProxy &proxy, const void *obj)
{
    int n = 0;
    for (const TProxyCall &c : proxy.Calls())
        n += c.Op == "Update" && c.Obj == obj;
    return n;
}

TEST_F(LevelDrawing, NewHolderHoldsNothingAndWritesNothing)
{
    TLevel *level = topLevel(LT::ltRoom);
    TLevelDrawing *holder = level->GetLevelDrawing();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->HasDrawing());
    EXPECT_EQ(holder->GetDrawing(), nullptr);
    // Empties the call log, so that the count below covers only what Update itself does and not
    // the creation of the level.
    ClearAllCalls();
    EXPECT_FALSE(holder->Update());
    EXPECT_EQ(updates(proxy(TLevelDrawing::StaticClassInfo()), holder), 0);
}

TEST_F(LevelDrawing, RecordAndStringFollowEachOther)
{
    TLevel *level = topLevel(LT::ltRoom);
    auto *holder = static_cast<TLevelDrawing *>(TBaseObject::CreateInstance(TLevelDrawing::StaticClassInfo(), nullptr, 5));
    level->SetLevelDrawing(holder);
    auto record = rooms(3);
    // Encoded from a second rooms(3), since the first record is about to be moved into the level.
    const QByteArray expected = TDrawingToStr(nullptr).Convert(rooms(3).get());
    level->SetDrawing(std::move(record));
    // The order of these checks matters. Setting a record leaves the string out of date and the
    // existence state unknown; the state is deTrue once the string and HasDrawing have been asked
    // for.
    EXPECT_FALSE(holder->StringCurrent());
    EXPECT_EQ(level->GetDrawingDataExist(), TDataExistState::deUnknown);
    EXPECT_EQ(holder->GetStrDrawing(), expected);
    EXPECT_TRUE(level->HasDrawing());
    EXPECT_EQ(level->GetDrawingDataExist(), TDataExistState::deTrue);
    EXPECT_EQ(level->DrawingInfoAsString(), expected);

    // The one-byte string 0x01 drops the record and keeps the string; the next read decodes.
    holder->SetStrDrawing(QByteArray(1, '\x01'));
    EXPECT_TRUE(holder->StringCurrent());
    EXPECT_EQ(holder->GetStrDrawing(), expected);
    TCAD_CADObjectsRec *again = holder->GetDrawing();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Count, 3);
    // The area was never set in rooms(), so it is worked out on the way back: 1000 * 500 / 10,000
    // = 50.
    EXPECT_DOUBLE_EQ(again->Objects[2].AreaBrutto, 50);

    // A copy holds a record of its own.
    auto *copy = static_cast<TLevelDrawing *>(TBaseObject::CreateInstance(TLevelDrawing::StaticClassInfo(), nullptr, 6));
    copy->Assign(holder);
    ASSERT_NE(copy->GetDrawing(), nullptr);
    // Different pointers with equal strings show a deep copy, so neither holder can change or free
    // the other's record.
    EXPECT_NE(copy->GetDrawing(), holder->GetDrawing());
    EXPECT_EQ(copy->GetStrDrawing(), expected);

    level->SetDrawingText("Ground floor");
    EXPECT_EQ(level->GetDrawingText(), "Ground floor");
}

TEST_F(LevelDrawing, CorruptStringRaisesAndKeepsTheStoredBytes)
{
    TLevel *level = topLevel(LT::ltRoom);
    TLevelDrawing *holder = level->GetLevelDrawing();
    // The first 20 bytes of a valid string: enough to start decoding, too few to finish it.
    const QByteArray stored = TDrawingToStr(nullptr).Convert(rooms(1).get()).left(20);
    holder->SetStrDrawing(stored);
    ClearAllCalls();
    try {
        holder->GetDrawing();
        // Reached only if GetDrawing returns. EBaseError is the one type caught here, so an
        // exception of another type fails the test as well.
        FAIL() << "no error";
    } catch (const EBaseError &e) {
        EXPECT_TRUE(e.Message().startsWith("Error reading Drawing with message: Error in ReadAsReal")) << e.Message().toStdString();
    }
    // A failed decode must leave no half-built record behind and must not trigger a write, which
    // could replace the stored bytes.
    EXPECT_FALSE(holder->HasDrawing());
    EXPECT_EQ(updates(proxy(TLevelDrawing::StaticClassInfo()), holder), 0);
}

TEST_F(LevelDrawing, DrawingThatDoesNotFitKeepsThePreviousString)
{
    TLevel *level = topLevel(LT::ltRoom);
    TLevelDrawing *holder = level->GetLevelDrawing();
    const QByteArray before = TDrawingToStr(nullptr).Convert(rooms(1).get());
    holder->SetStrDrawing(before);
    auto huge = rooms(1);
    // 70,000 corners are more than the string form accepts, so the record itself is fine in memory
    // but can't be encoded.
    huge->Objects[0].Walls.Points.resize(70000);
    for (int i = 0; i < 70000; ++i)
        huge->Objects[0].Walls.Points[std::size_t(i)].Pt = {double(i), double(i % 2)};
    huge->Objects[0].Walls.Count = 70000;
    EXPECT_THROW(holder->SetDrawing(std::move(huge)), ECADException); // the level asks for the string
    // The record stays in the holder after the first exception, so asking for the string tries to
    // encode it again and fails again.
    EXPECT_THROW(holder->GetStrDrawing(), ECADException);
    // Dropping the record makes the earlier string valid again, which shows that neither failed
    // attempt overwrote it.
    holder->ResetDrawing();
    EXPECT_EQ(holder->GetStrDrawing(), before);
}

TEST_F(LevelDrawing, StringBytesSurviveASQLiteFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Collects 131 byte values: three low ones, among them zero, and the 128 from 0x80 to 0xFF. A
    // zero byte would end a C string early, and the high bytes would change under a text
    // conversion.
    QByteArray all;
    for (int b : {0x00, 0x01, 0x7F})
        all.append(char(b));
    for (int b = 0x80; b <= 0xFF; ++b)
        all.append(char(b));
    // The extra bytes follow a complete drawing, so the decoder further down also has to cope with
    // data after the last room.
    const QByteArray drawing = TDrawingToStr(nullptr).Convert(rooms(2).get()) + all;
    // Written and read back through a file, as a binary column.
    const QByteArray path = dir.filePath("levels.db").toUtf8();
    // The first pass creates and fills the table, the second reads it. Each opens and closes the
    // database itself, so the bytes really come back from the file.
    for (int pass = 0; pass < 2; ++pass) {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        if (pass == 0) {
            ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE LevelDrawing (IDX INTEGER, CAD BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO LevelDrawing VALUES (1, ?)", -1, &st, nullptr), SQLITE_OK);
            // The explicit length keeps zero bytes from ending the value, and SQLITE_TRANSIENT
            // makes SQLite take its own copy.
            sqlite3_bind_blob(st, 1, drawing.constData(), int(drawing.size()), SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        } else {
            ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT CAD FROM LevelDrawing WHERE IDX = 1", -1, &st, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
            // SQLite's pointer is valid only until the statement is stepped or finalized, so the
            // bytes are copied into the array before that.
            const QByteArray back(static_cast<const char *>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
            EXPECT_EQ(back, drawing);
            auto decoded = TDrawingToPtr(nullptr).Convert(back);
            ASSERT_NE(decoded, nullptr);
            EXPECT_EQ(decoded->Count, 2);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
}

using LevelGraphicsTest = LevelTreeTest;

TEST_F(LevelGraphicsTest, DefaultsPicturesAndStackingOrder)
{
    TLevel *level = topLevel(LT::ltRoom);
    TLevelGraphicsList *list = level->GetLevelGraphicsList();
    list->SetLoaded(true);
    std::vector<TLevelGraphics *> g;
    for (int i = 0; i < 3; ++i) {
        g.push_back(static_cast<TLevelGraphics *>(list->Add()));
        // Gives the three graphics the orders 0, 1 and 2, on which the move checks below rely.
        g.back()->SetSortOrder(std::int16_t(i));
    }
    EXPECT_TRUE(g[0]->GetVisible());
    EXPECT_FALSE(g[0]->GetLocked());
    EXPECT_EQ(g[0]->GetScaleX(), 1.0);
    EXPECT_EQ(g[0]->GetScaleY(), 1.0);
    // Order 0 is already the top, so the move is refused. Moving g[1] up then swaps it with its
    // neighbour: g[1] goes from 1 to 0 and g[0] from 0 to 1. g[2] is last and can only go up.
    EXPECT_FALSE(g[0]->SortOrderMoveUp());
    EXPECT_TRUE(g[1]->SortOrderMoveUp());
    EXPECT_EQ(g[1]->GetSortOrder(), 0);
    EXPECT_EQ(g[0]->GetSortOrder(), 1);
    EXPECT_FALSE(g[2]->SortOrderCanMoveDown());
    EXPECT_TRUE(g[2]->SortOrderCanMoveUp());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The widths differ, 4 against 2, so the width alone tells which file the picture came from.
    QImage red(4, 3, QImage::Format_RGB32), blue(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    ASSERT_TRUE(red.save(dir.filePath("a.png")));
    ASSERT_TRUE(blue.save(dir.filePath("b.png")));
    g[0]->SetFileName(dir.filePath("a.png"));
    ASSERT_TRUE(g[0]->PictureExists());
    EXPECT_EQ(g[0]->GetPicture()->width(), 4);
    // A new file name must drop the picture already loaded. Without that, the width would stay 4
    // here and the missing file would still show a picture.
    g[0]->SetFileName(dir.filePath("b.png"));
    EXPECT_EQ(g[0]->GetPicture()->width(), 2);
    g[0]->SetFileName(dir.filePath("missing.png"));
    EXPECT_EQ(g[0]->GetPicture(), nullptr);
    EXPECT_FALSE(g[0]->PictureExists());
}

TEST_F(LevelGraphicsTest, BulkLoadPutsBareSymbolsInTheSymbolFolder)
{
    TLevel *level = topLevel(LT::ltRoom);
    TDataBaseTable table;
    for (const char *c : {"IDX", "OwnerIDX", "GraphicsType", "FileName", "SortOrder", "ScaleX", "LockedGraphics"})
        table.AddField(c, 0);
    // Values stand in the order of the columns added above. The rows cover a type 2 graphic with a
    // bare name, one with a path, a type 1 graphic with a bare name, and a row of another owner,
    // which the list must leave out.
    const std::vector<std::vector<QVariant>> rows = {
        {11, level->GetOID(), 2, "chair.png", 1, 2.0, true},
        {12, level->GetOID(), 2, "/plans/desk.png", 0, 1.0, false},
        {13, level->GetOID(), 1, "photo.jpg", 2, 1.0, false},
        {14, level->GetOID() + 1000, 1, "other.jpg", 0, 1.0, false}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        table.AddRow();
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            table.SetField(int(r), int(c), rows[r][c]);
    }
    TLevelGraphicsList *list = level->GetLevelGraphicsList();
    list->AddLevelGraphicsFromDBTable(table);
    ASSERT_EQ(list->GetCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << list->GetItems(i)->GetFileName();
    // Only the bare name of type 2 gains the folder. The names are looked up without regard to
    // position, so the test doesn't depend on how the list sorts them.
    EXPECT_TRUE(names.contains(SymbolGetFilePath(TSymbolFileType::sftNormal) + "chair.png"));
    EXPECT_TRUE(names.contains("/plans/desk.png"));
    EXPECT_TRUE(names.contains("photo.jpg"));
    auto *chair = static_cast<TLevelGraphics *>(list->GetItemByID(11, true));
    ASSERT_NE(chair, nullptr);
    EXPECT_TRUE(chair->GetLocked());
    EXPECT_EQ(chair->GetScaleX(), 2.0);
    EXPECT_TRUE(chair->IsSymbol());
    // The bulk load itself marks the list as loaded; nothing else in this test sets that state.
    EXPECT_TRUE(list->GetLoaded());
}

} // namespace
} // namespace kv::test
