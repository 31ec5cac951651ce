// The repair passes over floor relations, basis-model relations, object types and level user
// indexes on a customer database of 200,000 relations and 50,000 levels, against the same
// statements prepared once and run bare through sqlite3 (no log, no progress, no messages).

#include "tools/db-repair/RepairPasses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

using namespace kv;
using namespace kv::dbrepair;

namespace {

// Levels 1 to 10000 are the upper levels and 10001 to 50000 the rooms. kRelations is a threshold,
// tested before a room is added, so the last room may carry the total slightly past it.
constexpr int kLevels = 50000;
constexpr int kRooms = 40000;
constexpr int kRelations = 200000;

// Any failure ends the program, because timings taken on a half-made database would mean nothing.
void exec(sqlite3 *Db, const char *Sql)
{
    char *error = nullptr;
    if (sqlite3_exec(Db, Sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", Sql, error);
        std::abort();
    }
}

// The master database, made once: the tables as the store declares them, with their indexes.
const QString &masterFile()
{
    // Both statics live until the program ends, and the directory is made before the file in it
    // and removed after it.
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString f = QDir(dir.path()).filePath(QStringLiteral("master.sqlite"));
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(f).constData(), &db);
        exec(db, "CREATE TABLE \"Levels\" (\"IDX\" INTEGER PRIMARY KEY AUTOINCREMENT, \"LevelType\" SMALLINT, \"Previous\" INTEGER, "
                 "\"UserIndex\" VARCHAR(20), \"UserNumber\" VARCHAR(20), \"Name\" VARCHAR(50))");
        exec(db, "CREATE INDEX \"Levels.idxPrevious\" ON \"Levels\" (\"Previous\")");
        exec(db, "CREATE TABLE \"ObjectRelations\" (\"IDX\" INTEGER PRIMARY KEY AUTOINCREMENT, \"OwnerIDX\" INTEGER, \"DBType\" SMALLINT, "
                 "\"ObjectType\" SMALLINT, \"PlanType\" SMALLINT)");
        exec(db, "CREATE INDEX \"ObjectRelations.idxOwnerIDXDBTypeObjType\" ON \"ObjectRelations\" (\"OwnerIDX\", \"DBType\", \"ObjectType\")");
        exec(db, "CREATE INDEX \"ObjectRelations.idxDBTypeOwnerIDXObjType\" ON \"ObjectRelations\" (\"DBType\", \"OwnerIDX\", \"ObjectType\")");
        exec(db, "CREATE TABLE \"ObjectSets\" (\"IDX\" INTEGER PRIMARY KEY AUTOINCREMENT, \"ObjectType\" SMALLINT)");
        exec(db, "CREATE TABLE \"Objects\" (\"IDX\" INTEGER PRIMARY KEY AUTOINCREMENT, \"ObjectType\" SMALLINT, \"SetID\" INTEGER)");
        // One transaction around all the inserts spares a commit for each row.
        exec(db, "BEGIN");
        sqlite3_stmt *level = nullptr, *relation = nullptr, *object = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO \"Levels\" VALUES (?1, ?2, ?3, ?4, '', ?5)", -1, &level, nullptr);
        for (int i = 1; i <= kLevels; ++i) {
            sqlite3_bind_int(level, 1, i);
            // The first 10000 levels get type 2, the 40000 rooms type 4.
            sqlite3_bind_int(level, 2, i <= kLevels - kRooms ? 2 : 4);
            // The first 100 levels have no parent in the table; after them ten neighbours share
            // one, so levels 150 to 159 all lie below level 15.
            sqlite3_bind_int(level, 3, i <= 100 ? -1 : i / 10);
            // One level in fifty shares its user index with its neighbour under the same parent.
            const QByteArray index = QByteArray::number(i % 50 == 1 ? i - 1 : i);
            // Level 151 gets "150" like level 150, and both have parent 15, which makes a clash
            // for the index pass. The bytes are copied because the array dies with this turn of
            // the loop while the binding outlasts the reset.
            sqlite3_bind_text(level, 4, index.constData(), int(index.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(level, 5, "Level", -1, SQLITE_STATIC);
            sqlite3_step(level);
            sqlite3_reset(level);
        }
        sqlite3_prepare_v2(db, "INSERT INTO \"ObjectRelations\" (\"OwnerIDX\", \"DBType\", \"ObjectType\", \"PlanType\") VALUES (?1, ?2, ?3, 0)",
                           -1, &relation, nullptr);
        int added = 0;
        // Returns the new row's IDX, so that calls can be nested: the inner call makes a relation
        // of the room, and the outer one makes a relation owned by it.
        const auto add = [&](int Owner, int DBType, int ObjectType) {
            sqlite3_bind_int(relation, 1, Owner);
            sqlite3_bind_int(relation, 2, DBType);
            sqlite3_bind_int(relation, 3, ObjectType);
            sqlite3_step(relation);
            sqlite3_reset(relation);
            ++added;
            return int(sqlite3_last_insert_rowid(db));
        };
        // Rooms 10001 to 50000 yield 156,000 relations, so the loop runs on past the last level
        // until the threshold is met, ending after room 61283 with 200,001.
        for (int room = kLevels - kRooms + 1; added < kRelations; ++room) {
            // Every tenth room has three floor relations; each floor relation owns a method relation.
            const int floors = room % 10 == 0 ? 3 : 1;
            // Past level 50000 the owner wraps back by kRooms: room 50001 adds to room 10001. The
            // rooms reached that way gain further floor relations and so become work for the floor
            // pass as well.
            for (int f = 0; f < floors; ++f)
                add(add(room > kLevels ? room - kRooms : room, 2, 2), 1, 2);
            // A basis-model relation with a method below it, and an inventory relation.
            if (room % 4 == 0)
                add(add(room, 7, 1), 1, 1);
            add(room, 2, 1);
        }
        sqlite3_prepare_v2(db, "INSERT INTO \"Objects\" (\"ObjectType\", \"SetID\") VALUES (?1, ?2)", -1, &object, nullptr);
        exec(db, "INSERT INTO \"ObjectSets\" (\"ObjectType\") VALUES (1), (2)");
        // All objects belong to set 1, whose type is 1, so the one in twenty with type 2 disagrees
        // with its set: 250 of the 5000.
        for (int i = 0; i < 5000; ++i) {
            sqlite3_bind_int(object, 1, i % 20 == 0 ? 2 : 1);
            sqlite3_bind_int(object, 2, 1);
            sqlite3_step(object);
            sqlite3_reset(object);
        }
        // The statements must be finalized before the close, since sqlite3_close refuses a
        // connection that still has some, and the file is copied afterwards.
        sqlite3_finalize(level);
        sqlite3_finalize(relation);
        sqlite3_finalize(object);
        exec(db, "COMMIT");
        sqlite3_close(db);
        return f;
    }();
    return file;
}

// A fresh copy of the master as a database folder's tables file.
QString freshFolder(QTemporaryDir &Dir)
{
    const QString file = QDir(Dir.path()).filePath(TSqliteConnection::TablesFileName());
    // QFile::copy does not overwrite, so the copy of the previous iteration has to go first.
    QFile::remove(file);
    QFile::copy(masterFile(), file);
    return Dir.path();
}

QCoreApplication &application()
{
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "repair_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void BM_RepairPasses(benchmark::State &State)
{
    // The ProcessEvents hook below needs an application object.
    application();
    QTemporaryDir dir;
    for (auto _ : State) {
        // Copying and opening the database stay out of the measured time, and so does closing it.
        State.PauseTiming();
        TSqliteConnection connection(QStringLiteral("MainDB"));
        connection.Open(freshFolder(dir));
        TRunLog log;
        TRunCounters counters;
        bool stop = false;
        TRunHooks hooks;
        hooks.ProcessEvents = [] { QCoreApplication::processEvents(); };
        TCustomerPasses passes(connection, log, counters, stop, hooks);
        // A fixed time gives the index pass the same starting point in all iterations.
        passes.Clock = [] { return 45000.0; };
        State.ResumeTiming();
        passes.MakeLevelUserIndexesUnique();
        passes.RoomFloorRelations();
        passes.BasisModelFloorRelations();
        passes.ObjectSets();
        State.PauseTiming();
        // Assigned, not added up, so the figure shown is that of the last iteration.
        State.counters["changed"] = counters.Changes;
        // The file must be closed before the next iteration removes it and copies the master anew.
        connection.Close();
        State.ResumeTiming();
    }
}

// The same statements, prepared once, stepped bare.
struct TBare {
    // Borrowed from the benchmark loop, which opens and closes it.
    sqlite3 *Db;
    sqlite3_stmt *prepare(const char *Sql) const
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(Db, Sql, -1, &s, nullptr) != SQLITE_OK)
            std::abort();
        return s;
    }
    // Binds Values to ?1, ?2 and so on in their order and returns the first column of all rows, so
    // the statement is finished before the caller starts to write.
    std::vector<std::int64_t> column(const char *Sql, std::initializer_list<int> Values) const
    {
        sqlite3_stmt *s = prepare(Sql);
        int n = 0;
        for (int v : Values)
            sqlite3_bind_int(s, ++n, v);
        std::vector<std::int64_t> out;
        while (sqlite3_step(s) == SQLITE_ROW)
            out.push_back(sqlite3_column_int64(s, 0));
        sqlite3_finalize(s);
        return out;
    }
};

void BM_BarePasses(benchmark::State &State)
{
    QTemporaryDir dir;
    for (auto _ : State) {
        State.PauseTiming();
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(QDir(freshFolder(dir)).filePath(TSqliteConnection::TablesFileName())).constData(), &db);
        const TBare bare{db};
        State.ResumeTiming();
        // Unique user indexes.
        {
            sqlite3_stmt *select = bare.prepare(
                "select L.IDX, L.UserIndex, L.Name from Levels L where coalesce(L.UserIndex, '') = '' or exists "
                "(select 1 from Levels O where O.UserIndex = L.UserIndex and O.Previous = L.Previous and O.IDX <> L.IDX) order by L.IDX");
            // The matches are collected before the first update: a changed UserIndex would alter
            // the exists test, and the second level of a pair could drop out of the result.
            std::vector<std::pair<std::int64_t, std::string>> levels;
            while (sqlite3_step(select) == SQLITE_ROW)
                levels.emplace_back(sqlite3_column_int64(select, 0), reinterpret_cast<const char *>(sqlite3_column_text(select, 2)));
            sqlite3_finalize(select);
            // The write lock is taken at the start, and one commit covers all the updates.
            exec(db, "BEGIN IMMEDIATE");
            sqlite3_stmt *update = bare.prepare("update Levels set UserIndex = ?1, Name = ?2 where IDX = ?3");
            // Raised before use, so the first new index is "#450000001".
            int counter = 450000000;
            for (const auto &[idx, name] : levels) {
                const std::string index = "#" + std::to_string(++counter);
                const std::string newName = name + " (Check ID)";
                sqlite3_bind_text(update, 1, index.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(update, 2, newName.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(update, 3, idx);
                sqlite3_step(update);
                sqlite3_reset(update);
            }
            sqlite3_finalize(update);
            exec(db, "COMMIT");
        }
        // Room floor relations.
        {
            exec(db, "BEGIN IMMEDIATE");
            // Finds the rooms with more than one floor relation, such as room 30010 with its
            // three.
            const auto rooms = bare.column("select L.IDX from Levels L, ObjectRelations O where L.IDX = O.OwnerIDX and O.DBType = ?1 "
                                           "and O.ObjectType = ?2 group by L.IDX having count(*) > 1", {2, 2});
            sqlite3_stmt *relations = bare.prepare("select IDX from ObjectRelations where DBType = ?1 and ObjectType = ?2 and OwnerIDX = ?3 order by IDX");
            // One statement removes the floor relation itself (DBType ?3) and the method relations
            // it owns (DBType ?4), so none of those stays behind without an owner.
            sqlite3_stmt *remove = bare.prepare("delete from ObjectRelations where (IDX = ?1 and ObjectType = ?2 and DBType = ?3) or "
                                                "(OwnerIDX = ?1 and ObjectType = ?2 and DBType = ?4)");
            for (std::int64_t room : rooms) {
                std::vector<std::int64_t> ids;
                sqlite3_bind_int(relations, 1, 2);
                sqlite3_bind_int(relations, 2, 2);
                sqlite3_bind_int64(relations, 3, room);
                while (sqlite3_step(relations) == SQLITE_ROW)
                    ids.push_back(sqlite3_column_int64(relations, 0));
                sqlite3_reset(relations);
                // Starting at the last but one keeps the relation with the highest IDX: of three,
                // the second and then the first are deleted. The signed type matters, since size()
                // - 2 would wrap around for a list of fewer than two.
                for (std::ptrdiff_t i = std::ptrdiff_t(ids.size()) - 2; i >= 0; --i) {
                    sqlite3_bind_int64(remove, 1, ids[std::size_t(i)]);
                    sqlite3_bind_int(remove, 2, 2);
                    sqlite3_bind_int(remove, 3, 2);
                    sqlite3_bind_int(remove, 4, 1);
                    sqlite3_step(remove);
                    sqlite3_reset(remove);
                }
            }
            sqlite3_finalize(relations);
            sqlite3_finalize(remove);
            // The rows were inserted with PlanType 0, so on a fresh copy this writes all the floor
            // relations that are left.
            exec(db, "update ObjectRelations set PlanType = 1 where ObjectType = 2 and DBType = 2 and PlanType <> 1");
            exec(db, "COMMIT");
        }
        // Basis-model floor relations.
        exec(db, "update ObjectRelations set PlanType = 1 where OwnerIDX in (select IDX from ObjectRelations where DBType = 7)");
        // Object types.
        {
            sqlite3_stmt *select = bare.prepare("Select O.IDX, S.ObjectType from ObjectSets S, Objects O where (O.SetID = S.IDX) and (O.ObjectType <> S.ObjectType)");
            // Read to the end first, as above, because the updates change the column that the join
            // compares.
            std::vector<std::pair<std::int64_t, std::int64_t>> objects;
            while (sqlite3_step(select) == SQLITE_ROW)
                objects.emplace_back(sqlite3_column_int64(select, 0), sqlite3_column_int64(select, 1));
            sqlite3_finalize(select);
            exec(db, "BEGIN IMMEDIATE");
            sqlite3_stmt *update = bare.prepare("update Objects set ObjectType = ?1 where IDX = ?2");
            for (const auto &[idx, type] : objects) {
                sqlite3_bind_int64(update, 1, type);
                sqlite3_bind_int64(update, 2, idx);
                sqlite3_step(update);
                sqlite3_reset(update);
            }
            sqlite3_finalize(update);
            exec(db, "COMMIT");
        }
        // All statements are finalized by now, so the close succeeds and the file can be replaced.
        State.PauseTiming();
        sqlite3_close(db);
        State.ResumeTiming();
    }
}

// Both benchmarks run a fixed five iterations, each on its own fresh copy, because a repaired
// database would leave the passes little to do.
BENCHMARK(BM_RepairPasses)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BarePasses)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
