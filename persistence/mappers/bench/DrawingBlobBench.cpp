// A 20 MB external drawing stored and loaded through its table mapper on the embedded store (the
// row updated with the stored bytes of unchanged tables, or with the tables written anew; the row
// read with its stream checked, and also the tables read back from the blob), against a bare
// sqlite3 bind and read of the same bytes in the same row.

#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include "domain/drawings/ExternalDrawings.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace kv;

namespace {

constexpr qsizetype TargetBytes = 20 * 1000 * 1000;

struct TDrawingDatabase {
    test::TMapperDatabase Db;
    TOwned<TLevelList> Top;
    std::int32_t LevelOID = 0;
    std::int32_t DrawingOID = 0;
    QByteArray Stored;
};

// The database with one level and its drawing of about 20 MB, made once.
TDrawingDatabase &database()
{
    static TDrawingDatabase *d = [] {
        auto *db = new TDrawingDatabase(); // lives for the process
        db->Top = MakeOwned<TLevelList>();
        db->Top->SetLoaded(true);
        TLevel *building = db->Top->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("BU"));
        db->Db.List->Update(nullptr);
        auto *drawing = static_cast<TExternalDrawing *>(building->GetExternalDrawings()->Add());
        drawing->SetFileName(QStringLiteral("plan.dxf"));
        TCADList &entities = const_cast<TCADList &>(drawing->GetEntitiesTable());
        for (int i = 0; WriteComponentStream(drawing->GetHolder()).size() < TargetBytes; ++i)
            for (int k = 0; k < 20000; ++k) {
                auto *line = static_cast<TLine *>(entities.Add(TCAD_EntityTypes::E_LINE));
                line->X1 = k;
                line->Y1 = i;
                line->X2 = k + 0.5;
                line->Y2 = i + 0.25;
            }
        drawing->SetXcm(1);
        db->Db.List->Update(nullptr);
        db->LevelOID = building->GetOID();
        db->DrawingOID = drawing->GetOID();
        db->Stored = drawing->GetDrawing();
        return db;
    }();
    return *d;
}

TExternalDrawing *loadDrawing(TDrawingDatabase &D)
{
    auto &levels = static_cast<TLevelProxy &>(D.Db.MapperOf(TLevel::StaticClassInfo()));
    auto *level = static_cast<TLevel *>(levels.CreateInstance(D.LevelOID));
    return level->GetExternalDrawings()->GetItems(0);
}

// Forgets every object, so that the next load reads the rows.
void forget(TDrawingDatabase &D)
{
    if (D.Top) {
        D.Top->SetPersistent(false);
        D.Top.reset();
    }
    D.Db.Reload();
}

// A drawing read from its row, saved with another value: its tables are as read.
void BM_DrawingStoreThroughMapper(benchmark::State &State)
{
    TDrawingDatabase &d = database();
    forget(d);
    TExternalDrawing *drawing = loadDrawing(d);
    benchmark::DoNotOptimize(drawing->GetEntitiesTable().GetCount());
    int xcm = 1;
    for (auto _ : State) {
        drawing->SetXcm(++xcm); // writes the whole row with its blob
        d.Db.List->Update(nullptr);
    }
    State.SetBytesProcessed(State.iterations() * d.Stored.size());
}

// The same after its tables were changed: they are written anew at every save.
void BM_DrawingStoreChangedTablesThroughMapper(benchmark::State &State)
{
    TDrawingDatabase &d = database();
    TExternalDrawing *drawing = loadDrawing(d);
    int xcm = 1;
    for (auto _ : State) {
        benchmark::DoNotOptimize(&drawing->GetHolder()); // the tables to change
        drawing->SetXcm(++xcm);
        d.Db.List->Update(nullptr);
    }
    State.SetBytesProcessed(State.iterations() * d.Stored.size());
}

// The row read into its drawing, the stream checked; the tables are not used.
void BM_DrawingLoadThroughMapper(benchmark::State &State)
{
    TDrawingDatabase &d = database();
    for (auto _ : State) {
        State.PauseTiming();
        forget(d);
        State.ResumeTiming();
        TExternalDrawing *drawing = loadDrawing(d);
        benchmark::DoNotOptimize(drawing->GetXcm());
    }
    State.SetBytesProcessed(State.iterations() * d.Stored.size());
}

// The same with the tables read back from the blob into their entities.
void BM_DrawingLoadTablesThroughMapper(benchmark::State &State)
{
    TDrawingDatabase &d = database();
    for (auto _ : State) {
        State.PauseTiming();
        forget(d);
        State.ResumeTiming();
        TExternalDrawing *drawing = loadDrawing(d);
        benchmark::DoNotOptimize(drawing->GetEntitiesTable().GetCount());
    }
    State.SetBytesProcessed(State.iterations() * d.Stored.size());
}

void BM_DrawingStoreBareSqlite(benchmark::State &State)
{
    TDrawingDatabase &d = database();
    sqlite3 *handle = d.Db.Connection().Handle();
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(handle, "UPDATE \"ExternalDrawing\" SET \"Xcm\" = ?, \"Drawing\" = ? WHERE \"IDX\" = ?", -1, &update, nullptr);
    int xcm = 0;
    for (auto _ : State) {
        sqlite3_bind_int(update, 1, ++xcm);
        sqlite3_bind_blob64(update, 2, d.Stored.constData(), sqlite3_uint64(d.Stored.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(update, 3, d.DrawingOID);
        if (sqlite3_step(update) != SQLITE_DONE)
            State.SkipWithError("update failed");
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    State.SetBytesProcessed(State.iterations() * d.Stored.size());
}

void BM_DrawingLoadBareSqlite(benchmark::State &State)
{
    TDrawingDatabase &d = database();
    sqlite3 *handle = d.Db.Connection().Handle();
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(handle, "SELECT * FROM \"ExternalDrawing\" WHERE \"IDX\" = ?", -1, &select, nullptr);
    const int drawingColumn = 3;
    for (auto _ : State) {
        sqlite3_bind_int(select, 1, d.DrawingOID);
        if (sqlite3_step(select) != SQLITE_ROW)
            State.SkipWithError("row missing");
        const QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(select, drawingColumn)),
                               sqlite3_column_bytes(select, drawingColumn));
        benchmark::DoNotOptimize(bytes.size());
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
    State.SetBytesProcessed(State.iterations() * d.Stored.size());
}

BENCHMARK(BM_DrawingStoreThroughMapper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingStoreChangedTablesThroughMapper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingStoreBareSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingLoadThroughMapper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingLoadTablesThroughMapper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingLoadBareSqlite)->Unit(benchmark::kMillisecond);

} // namespace
