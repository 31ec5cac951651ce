// The real load and save paths of a mapper on the embedded store: rows of a mapped class with 30
// published properties loaded by InitList into registered objects, and changed objects saved in one
// transaction, each against a bare sqlite3 loop over plain structs with the same values.
// KALVORA_BENCH_OBJECTS overrides the number of objects (200,000).

#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteEngine.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"

#include "domain/core/BaseLists.h"
#include "domain/core/DataBaseTable.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>

using namespace kv;

namespace {

// Unset, unreadable, zero or negative values of the variable fall back to the default, so the
// count is above 0 in every run.
int objectCount()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("KALVORA_BENCH_OBJECTS", &ok);
    return ok && n > 0 ? n : 200000;
}

// These counts size the arrays, the column name tables and the bind and read loops. The accessors,
// the published properties and the columnList total are spelled out by hand, so a changed count
// needs changes there too.
constexpr int kInts = 9;
constexpr int kFloats = 8;
constexpr int kNames = 5;

// A room-like class: OID, Owner, UserID, Text and Comment from the base, and 25 of its own
// (nine integers, eight floats, five texts, a Boolean, an enumeration and a date).
class TBenchRoom : public TBaseObject {
    KV_CLASS(TBenchRoom)
public:
    using TBaseObject::TBaseObject;

// The getter makes sure the object is loaded before it reads the field. The setter returns early
// on an equal value, so a benchmark that wants a write must set a value that differs from the
// stored one.
#define KV_BENCH_FIELD(Type, Name, Field)                                                            \
    Type Get##Name() const { EnsureInit(); return Field; }                                           \
    void Set##Name(Type Value) { Init(); if (Field == Value) return; Field = Value; Update(); }
    KV_BENCH_FIELD(int, I1, m_ints[0]) KV_BENCH_FIELD(int, I2, m_ints[1]) KV_BENCH_FIELD(int, I3, m_ints[2])
    KV_BENCH_FIELD(int, I4, m_ints[3]) KV_BENCH_FIELD(int, I5, m_ints[4]) KV_BENCH_FIELD(int, I6, m_ints[5])
    KV_BENCH_FIELD(int, I7, m_ints[6]) KV_BENCH_FIELD(int, I8, m_ints[7]) KV_BENCH_FIELD(int, I9, m_ints[8])
    KV_BENCH_FIELD(double, F1, m_floats[0]) KV_BENCH_FIELD(double, F2, m_floats[1])
    KV_BENCH_FIELD(double, F3, m_floats[2]) KV_BENCH_FIELD(double, F4, m_floats[3])
    KV_BENCH_FIELD(double, F5, m_floats[4]) KV_BENCH_FIELD(double, F6, m_floats[5])
    KV_BENCH_FIELD(double, F7, m_floats[6]) KV_BENCH_FIELD(double, F8, m_floats[7])
    KV_BENCH_FIELD(QString, N1, m_names[0]) KV_BENCH_FIELD(QString, N2, m_names[1])
    KV_BENCH_FIELD(QString, N3, m_names[2]) KV_BENCH_FIELD(QString, N4, m_names[3])
    KV_BENCH_FIELD(QString, N5, m_names[4])
    KV_BENCH_FIELD(bool, Active, m_active)
    KV_BENCH_FIELD(TGridType, Grid, m_grid)
    KV_BENCH_FIELD(TDateTime, Visited, m_visited)
#undef KV_BENCH_FIELD

private:
    std::array<int, kInts> m_ints{};
    std::array<double, kFloats> m_floats{};
    std::array<QString, kNames> m_names;
    bool m_active = false;
    TGridType m_grid = TGridType::gtNone;
    TDateTime m_visited = 0;

protected:
    // Protected, so outside code can neither delete a room directly nor put one on the stack.
    ~TBenchRoom() override = default;
};

// Adds nothing to TBaseList; it exists as a class of its own so that the room mapper can name it
// as its list class.
class TBenchRoomList : public TBaseList {
    KV_CLASS(TBenchRoomList)
public:
    using TBaseList::TBaseList;

protected:
    ~TBenchRoomList() override = default;
};

// The owner type of the rooms, with no properties of its own.
class TBenchBuilding : public TBaseObject {
    KV_CLASS(TBenchBuilding)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TBenchBuilding() override = default;
};

// The name is turned into text and pasted into the accessors: I1 becomes "I1" with GetI1 and
// SetI1. The text has to match the column name given to the mapper, since those columns are
// declared with one name for both.
#define KV_BENCH_PROP(Name) kv::Published(#Name, &TBenchRoom::Get##Name, &TBenchRoom::Set##Name)
// Registers 28 properties: three accessors inherited from the base are listed again here, then the
// 25 of the class itself.
KV_IMPLEMENT_CLASS(TBenchRoom, TBaseObject, KV_FACTORY(TBenchRoom),
                   kv::Published("UserID", &TBenchRoom::GetUserID, &TBenchRoom::SetUserID),
                   kv::Published("Text", &TBenchRoom::GetText, &TBenchRoom::SetText),
                   kv::Published("Comment", &TBenchRoom::GetComment, &TBenchRoom::SetComment),
                   KV_BENCH_PROP(I1), KV_BENCH_PROP(I2), KV_BENCH_PROP(I3), KV_BENCH_PROP(I4), KV_BENCH_PROP(I5),
                   KV_BENCH_PROP(I6), KV_BENCH_PROP(I7), KV_BENCH_PROP(I8), KV_BENCH_PROP(I9),
                   KV_BENCH_PROP(F1), KV_BENCH_PROP(F2), KV_BENCH_PROP(F3), KV_BENCH_PROP(F4),
                   KV_BENCH_PROP(F5), KV_BENCH_PROP(F6), KV_BENCH_PROP(F7), KV_BENCH_PROP(F8),
                   KV_BENCH_PROP(N1), KV_BENCH_PROP(N2), KV_BENCH_PROP(N3), KV_BENCH_PROP(N4), KV_BENCH_PROP(N5),
                   KV_BENCH_PROP(Active), KV_BENCH_PROP(Grid),
                   kv::Published("Visited", &TBenchRoom::GetVisited, &TBenchRoom::SetVisited, TTypeKind::tkDateTime))
#undef KV_BENCH_PROP
KV_IMPLEMENT_CLASS(TBenchRoomList, TBaseList, KV_FACTORY(TBenchRoomList))
KV_IMPLEMENT_CLASS(TBenchBuilding, TBaseObject, KV_FACTORY(TBenchBuilding))

// Column order of the table; the bare loops read and write the same columns.
const char *const kIntCols[kInts] = {"I1", "I2", "I3", "I4", "I5", "I6", "I7", "I8", "I9"};
const char *const kFloatCols[kFloats] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8"};
const char *const kNameCols[kNames] = {"N1", "N2", "N3", "N4", "N5"};

// Maps TBenchRoom to the table BenchRooms. The order in which attributes are added is the column
// order that columnList repeats, so the two must be changed together.
class TBenchRoomMapper : public TProxyObject {
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override
    {
        using FT = TFieldType;
        SetObjectClass(&TBenchRoom::StaticClassInfo());
        SetListClass(&TBenchRoomList::StaticClassInfo());
        SetOwnerClass(&TBenchBuilding::StaticClassInfo());
        SetTableName("BenchRooms");
        IncludeOption(TProxyOption::poAllAttribute);
        TAttributeList &a = Attributes();
        a.AddAttribute("IDX", FT::ftAutoInc, 0, true);
        // The column and the property have different names here, so both are given: the OwnerIDX
        // column holds the Owner of the object.
        a.AddItem("OwnerIDX", "Owner", FT::ftInteger)->SetForeinKey(true);
        a.AddAttribute("UserID", FT::ftString, 20, false, true);
        a.AddAttribute("Text", FT::ftString, 50);
        a.AddAttribute("Comment", FT::ftMemo, 1);
        for (const char *c : kIntCols)
            a.AddAttribute(c, FT::ftInteger);
        for (const char *c : kFloatCols)
            a.AddAttribute(c, FT::ftFloat);
        for (const char *c : kNameCols)
            a.AddAttribute(c, FT::ftString, 40);
        a.AddAttribute("Active", FT::ftBoolean);
        a.AddAttribute("Grid", FT::ftSmallint);
        a.AddAttribute("Visited", FT::ftDateTime);
        // The index looks its columns up by name and so has to come after the attributes are
        // added. Owner and then user ID are also the leading sort columns of the bare SELECT,
        // which keeps the two loads comparable.
        TIndexItem *index = a.IndexList().Add();
        index->Name = "idxOwnerUserID";
        index->Attributes().Add(a.AttByName("OwnerIDX"));
        index->Attributes().Add(a.AttByName("UserID"));
        SetIndexName(index->Name);
    }
};

// Gives the owner objects a mapper with just a key column. The fixture writes no building row; the
// rooms merely need an owner object with an OID.
class TBenchBuildingMapper : public TProxyObject {
public:
    using TProxyObject::TProxyObject;
    void SetProperties() override
    {
        SetObjectClass(&TBenchBuilding::StaticClassInfo());
        SetTableName("BenchBuildings");
        Attributes().AddAttribute("IDX", TFieldType::ftAutoInc, 0, true);
    }
};

// The plain struct of the bare loops.
struct Room {
    int IDX = 0;
    int OwnerIDX = 0;
    QString UserID, Text, Comment;
    std::array<int, kInts> Ints{};
    std::array<double, kFloats> Floats{};
    std::array<QString, kNames> Names;
    bool Active = false;
    // The enumeration and the date are kept as the plain number the column holds, so the bare
    // loops do no conversion.
    int Grid = 0;
    double Visited = 0;
};

// Gives 30 quoted names: five base columns, nine integers, eight floats, five texts and the last
// three. Reads and binds go by position, so each loop has to follow this order. The separator of
// comma and blank matters too, because callers cut the list apart at it.
QString columnList()
{
    QStringList c{"\"IDX\"", "\"OwnerIDX\"", "\"UserID\"", "\"Text\"", "\"Comment\""};
    for (const char *n : kIntCols)
        c << QStringLiteral("\"%1\"").arg(QLatin1String(n));
    for (const char *n : kFloatCols)
        c << QStringLiteral("\"%1\"").arg(QLatin1String(n));
    for (const char *n : kNameCols)
        c << QStringLiteral("\"%1\"").arg(QLatin1String(n));
    c << "\"Active\"" << "\"Grid\"" << "\"Visited\"";
    return c.join(", ");
}

QString text(const sqlite3_stmt *, sqlite3_stmt *st, int col)
{
    // The byte count is passed along, so the text is not cut at an embedded zero; a NULL column
    // has length 0 and gives an empty text.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, col)), sqlite3_column_bytes(st, col));
}

void bindText(sqlite3_stmt *st, int index, const QString &value)
{
    const QByteArray bytes = value.toUtf8();
    // SQLITE_TRANSIENT makes sqlite copy the bytes at once. The array dies when this function
    // returns, before the statement is stepped, so a static binding would leave a dangling
    // pointer.
    sqlite3_bind_text(st, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

// Used for the inserted rows, for the owner object and in the WHERE of the bare SELECT; all three
// must agree or the loads find no rows.
constexpr int kOwnerOID = 1;

// Builds the databases, the mapper list and the filled table that the benchmarks share. Members
// are destroyed in reverse order: the mapper list goes before the database interface it was given,
// and the temporary directory goes last.
struct Fixture {
    QTemporaryDir root;
    QString userPath = root.filePath(QStringLiteral("User"));
    QString dataPath = root.filePath(QStringLiteral("Data"));
    std::unique_ptr<TParadoxInterface> db;
    std::unique_ptr<TProxyList> list;
    TBenchRoomMapper *rooms = nullptr;
    TBenchBuildingMapper *buildingMapper = nullptr;
    int count = objectCount();

    Fixture()
    {
        // Set before the database interface is created, so that the variable already points into
        // the temporary directory when the interface first looks at it.
        qputenv("KALVORA_DBLOG_DIR", QFile::encodeName(root.filePath(QStringLiteral("dblog"))));
        db = std::make_unique<TParadoxInterface>();
        TDBInfo info(QStringLiteral("bench"), {}, {});
        db->CreateDatabase(userPath, TDatabaseType::dtUser, &info);
        db->CreateDatabase(dataPath, TDatabaseType::dtData, &info);
        list = std::make_unique<TProxyList>(db.get(), false);
        auto mapper = std::make_unique<TBenchRoomMapper>(list.get());
        // The raw pointer is taken before the mapper is moved into the list, which owns it from
        // then on; it is valid as long as the list keeps the mapper.
        rooms = mapper.get();
        list->Add(std::move(mapper));
        auto buildings = std::make_unique<TBenchBuildingMapper>(list.get());
        buildingMapper = buildings.get();
        list->Add(std::move(buildings));
        SetProcessProxyList(list.get());
        db->SetUserPath(userPath);
        db->SetDataPath(dataPath);
        // Both tables are verified before the insert below is prepared, because sqlite can only
        // prepare a statement against a table that exists.
        db->VerifyTable(rooms, nullptr);
        db->VerifyTable(buildingMapper, nullptr);

        // One transaction around all inserts spares sqlite a commit for each row.
        TSqliteTransaction t(connection());
        QStringList marks;
        // Runs from 1 to 29: one mark for each of the 30 columns except IDX, which sqlite numbers
        // itself.
        for (int i = 1; i < 30; ++i)
            marks << "?";
        // The section call drops the leading IDX name. Both texts are put in by one arg call, so a
        // percent sign in the first could not be taken for a place mark.
        TSqliteStatement insert(connection(), QStringLiteral("INSERT INTO \"BenchRooms\" (%1) VALUES (%2)")
                                                  .arg(columnList().section(", ", 1), marks.join(", ")));
        for (int i = 0; i < count; ++i) {
            int p = 1;
            insert.Bind(p++, kOwnerOID);
            // The number is padded to seven digits, so 42 becomes R0000042 and sorting by text
            // equals sorting by number, up to ten million rooms.
            insert.Bind(p++, QStringLiteral("R%1").arg(i, 7, 10, QLatin1Char('0')));
            insert.Bind(p++, QStringLiteral("Room number %1").arg(i));
            insert.Bind(p++, QStringLiteral("Cleaned on weekdays, %1").arg(i % 97));
            // Room 7 gets the integers 7, 14 and so on up to 63, the floats 1.75 to 8.75 and the
            // names N0-7 to N4-7. The values depend on the row number alone, so each run fills the
            // table alike.
            for (int k = 0; k < kInts; ++k)
                insert.Bind(p++, i * (k + 1) % 100000);
            for (int k = 0; k < kFloats; ++k)
                insert.Bind(p++, i * 0.25 + k);
            for (int k = 0; k < kNames; ++k)
                insert.Bind(p++, QStringLiteral("N%1-%2").arg(k).arg(i % 1000));
            insert.Bind(p++, i % 2 == 0);
            insert.Bind(p++, i % EnumCount<TGridType>);
            insert.Bind(p++, 45000.0 + i % 3000);
            insert.Step();
            insert.Reset();
        }
        t.Commit();
    }
    ~Fixture()
    {
        // The list is reset while the database interface and the process-wide pointer are still in
        // place; the pointer is cleared before the list itself is destroyed.
        list->Reset(true, true);
        SetProcessProxyList(nullptr);
    }

    // An unchecked cast: it holds as long as the interface created above hands out sqlite
    // connections.
    TSqliteConnection &connection() { return static_cast<TSqliteConnection &>(*db->GetDatabase()); }
    sqlite3 *handle() { return connection().Handle(); }

    // The building whose rooms are loaded (registered, never read).
    TBaseObject *building() { return buildingMapper->CreateInstance(kOwnerOID); }
};

Fixture &fixture()
{
    // Built on the first call and kept until the program ends. The benchmarks call it ahead of
    // their timed loops, so the setup is not measured. Rows changed by one benchmark stay changed
    // for those that run later.
    static Fixture f;
    return f;
}

// Loads every room of the building into registered objects.
TOwned<TBenchRoomList> loadRooms(Fixture &f)
{
    TOwned<TBenchRoomList> rooms(new TBenchRoomList(f.building()));
    // A short load raises an error, so it cannot pass for a fast one.
    if (rooms->GetCount() != f.count)
        throw std::runtime_error("rows missing");
    return rooms;
}

// Frees the list and the identity map's objects.
void dropRooms(Fixture &f, TOwned<TBenchRoomList> &rooms)
{
    // Runs the list's update while the rooms still exist, then releases the list and last resets
    // the mapper. Without that reset the next load could meet objects that are already registered
    // and would not measure their creation.
    f.list->Update(nullptr);
    rooms.reset();
    f.rooms->Reset(true);
}

void BM_InitListIntoObjects(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        TOwned<TBenchRoomList> rooms = loadRooms(f);
        // Freeing the objects is kept out of the measured time; the clock has to run again before
        // the loop goes round.
        state.PauseTiming();
        dropRooms(f, rooms);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * f.count);
}

void BM_BareStepIntoStructs(benchmark::State &state)
{
    Fixture &f = fixture();
    const QByteArray sql = QStringLiteral("SELECT %1 FROM \"BenchRooms\" WHERE \"OwnerIDX\" = ? "
                                          "ORDER BY \"OwnerIDX\", \"UserID\", \"IDX\"").arg(columnList()).toUtf8();
    for (auto _ : state) {
        std::vector<Room> rooms;
        // Room for all rows is reserved up front, so the bare loop does not pay for moving structs
        // as the vector grows.
        rooms.reserve(size_t(f.count));
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(f.handle(), sql.constData(), -1, &st, nullptr);
        sqlite3_bind_int(st, 1, kOwnerOID);
        while (sqlite3_step(st) == SQLITE_ROW) {
            Room &r = rooms.emplace_back();
            // A running column number; the reads below must keep the order of columnList, since a
            // swapped pair would be converted silently by sqlite.
            int c = 0;
            r.IDX = sqlite3_column_int(st, c++);
            r.OwnerIDX = sqlite3_column_int(st, c++);
            r.UserID = text(st, st, c++);
            r.Text = text(st, st, c++);
            r.Comment = text(st, st, c++);
            for (int &v : r.Ints)
                v = sqlite3_column_int(st, c++);
            for (double &v : r.Floats)
                v = sqlite3_column_double(st, c++);
            for (QString &v : r.Names)
                v = text(st, st, c++);
            r.Active = sqlite3_column_int(st, c++) != 0;
            r.Grid = sqlite3_column_int(st, c++);
            r.Visited = sqlite3_column_double(st, c++);
        }
        sqlite3_finalize(st);
        // Keeps the compiler from dropping the structs, whose values are not used afterwards.
        benchmark::DoNotOptimize(rooms.data());
        if (rooms.size() != size_t(f.count))
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * f.count);
}

// Every room changed (two integers, a float and a text) inside one transaction of the mapper list;
// the timed part is the end of the transaction, which writes them.
void BM_SaveChangedObjectsInOneTransaction(benchmark::State &state)
{
    Fixture &f = fixture();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TOwned<TBenchRoomList> rooms = loadRooms(f);
        // The first round is 1, and the number goes into the changed values, so the text written
        // in round 2 differs from that of round 1 and the setter does not skip it.
        ++round;
        f.list->BeginTransaction();
        for (int i = 0; i < rooms->GetCount(); ++i) {
            auto *r = static_cast<TBenchRoom *>(rooms->GetItem(i));
            // The bracket puts the update calls of the four setters into one group per room.
            r->BeginUpdate();
            r->SetI1(r->GetI1() + round);
            r->SetI9(round);
            r->SetF3(r->GetF3() + 0.5);
            r->SetN2(QStringLiteral("changed %1").arg(round));
            r->EndUpdate();
        }
        state.ResumeTiming();
        // The one timed step: loading and changing the rooms happen while the clock is stopped,
        // and so does the cleanup after it.
        f.list->EndTransaction();
        state.PauseTiming();
        dropRooms(f, rooms);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * f.count);
}

void BM_BarePreparedUpdateLoop(benchmark::State &state)
{
    Fixture &f = fixture();
    // The rows are read once, ahead of the timed loop, and the structs carry their changes from
    // round to round, as the table does.
    std::vector<Room> rooms;
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(f.handle(), QStringLiteral("SELECT %1 FROM \"BenchRooms\"").arg(columnList()).toUtf8().constData(),
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            Room &r = rooms.emplace_back();
            int c = 0;
            r.IDX = sqlite3_column_int(st, c++);
            r.OwnerIDX = sqlite3_column_int(st, c++);
            r.UserID = text(st, st, c++);
            r.Text = text(st, st, c++);
            r.Comment = text(st, st, c++);
            for (int &v : r.Ints)
                v = sqlite3_column_int(st, c++);
            for (double &v : r.Floats)
                v = sqlite3_column_double(st, c++);
            for (QString &v : r.Names)
                v = text(st, st, c++);
            r.Active = sqlite3_column_int(st, c++) != 0;
            r.Grid = sqlite3_column_int(st, c++);
            r.Visited = sqlite3_column_double(st, c++);
        }
        sqlite3_finalize(st);
    }
    QStringList sets;
    // The first name, IDX, is left out because it is the key in the WHERE. That leaves 29
    // assignments, and the key becomes parameter 30.
    for (const QString &c : columnList().split(", ").mid(1))
        sets << c + " = ?";
    const QByteArray sql = QStringLiteral("UPDATE \"BenchRooms\" SET %1 WHERE \"IDX\" = ?").arg(sets.join(", ")).toUtf8();
    int round = 0;
    for (auto _ : state) {
        ++round;
        TSqliteTransaction transaction(f.connection());
        sqlite3_stmt *st = nullptr;
        // Prepared anew in each round, so the measured time includes one prepare per transaction.
        sqlite3_prepare_v2(f.handle(), sql.constData(), -1, &st, nullptr);
        for (Room &r : rooms) {
            // Changes the same four fields as the object benchmark: I1, I9, F3 and N2, which sit
            // at indexes 0, 8, 2 and 1.
            r.Ints[0] += round;
            r.Ints[8] = round;
            r.Floats[2] += 0.5;
            r.Names[1] = QStringLiteral("changed %1").arg(round);
            // Parameters count from 1. The owner takes 1, the three base texts 2 to 4, the
            // integers 5 to 13, the floats 14 to 21, the names 22 to 26, the last three columns 27
            // to 29 and the key 30.
            int p = 1;
            sqlite3_bind_int(st, p++, r.OwnerIDX);
            bindText(st, p++, r.UserID);
            bindText(st, p++, r.Text);
            bindText(st, p++, r.Comment);
            for (int v : r.Ints)
                sqlite3_bind_int(st, p++, v);
            for (double v : r.Floats)
                sqlite3_bind_double(st, p++, v);
            for (const QString &v : r.Names)
                bindText(st, p++, v);
            sqlite3_bind_int(st, p++, r.Active ? 1 : 0);
            sqlite3_bind_int(st, p++, r.Grid);
            sqlite3_bind_double(st, p++, r.Visited);
            sqlite3_bind_int(st, p++, r.IDX);
            if (sqlite3_step(st) != SQLITE_DONE)
                state.SkipWithError("update failed");
            // A stepped statement has to be reset before it can be bound again. Reset keeps the
            // old bindings, which does no harm because the next room binds all 30.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        // The commit lies inside the timed loop, as EndTransaction does in the object benchmark,
        // so both sides pay for making the changes durable.
        transaction.Commit();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(rooms.size()));
}

} // namespace

// The iteration counts are fixed, so the library does not search for a number of its own; each
// object benchmark has the same count as its bare counterpart. The loads are registered ahead of
// the updates and so read the rows as the fixture wrote them when run in this order.
BENCHMARK(BM_InitListIntoObjects)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareStepIntoStructs)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveChangedObjectsInOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BarePreparedUpdateLoop)->Unit(benchmark::kMillisecond)->Iterations(2);
