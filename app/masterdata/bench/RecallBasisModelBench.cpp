// Recalling 30 basis-model fields (name, short name, height, furnish level, parameters 1 to 8 onto
// the level; service profile, program ids, codes and alternative ids, quality and frequency
// profiles onto each plan) for five target plan types over a SQLite customer of 10 000 rooms,
// through the batch run as the recall window drives it, against the same rows updated with the
// same values by bare prepared statements in transactions of the same size (only the columns the
// recall changes).
//
// The models' values alternate between two sets from one run to the next, so that every run
// writes. The rows the bare side writes are read after a recall of each set.

#include "app/masterdata/RecallBasisModelInfo.h"
#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/core/PDInterface.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/TimeStandardLists.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace kv::test {
namespace {

using T = TPlanType;

// Times the batch recall of basis-model values against prepared UPDATE statements on the same
// rows. The fixture builds the customer once, recalls both value sets in turn and takes a snapshot
// of the stored rows after each. Cut down to the columns that differ between the two, these
// snapshots are what the bare side writes back. The recall side switches the models to the other
// value set before each run, outside the timed part. Both sides work on the same database and
// close a transaction after this number of rooms.
constexpr int kLevelsPerTransaction = 250;
const std::vector<T> kTargets = {T::ptPlanType0, T::ptPlanType1, T::ptPlanType2, T::ptPlanType3, T::ptPlanType4};

// Under callgrind a smaller customer ("RECALL_BENCH_BUILDINGS" of 1 000 rooms each); the figures
// name the size.
int buildings()
{
    // An unset variable, or one that is not a number, reads as 0 and falls back to 10 buildings;
    // with 10 floors of 100 rooms each that makes 10 000 rooms.
    const int asked = qEnvironmentVariableIntValue("RECALL_BENCH_BUILDINGS");
    return asked > 0 ? asked : 10;
}

TBatchItems recalledFields()
{
    TBatchItems fields;
    // These four, the eight from 54 to 61 and the eighteen from 32 to 49 make the 30 fields
    // recalled.
    for (int f : {0, 1, 5, 7})
        fields.Set(f, true);
    for (int f = 54; f <= 61; ++f)
        fields.Set(f, true);
    for (int f = 32; f <= 49; ++f)
        fields.Set(f, true);
    return fields;
}

// Takes the success codes of prepare and exec as well as of step, so one helper serves them all.
// The message is the connection's latest error, so call this directly after the SQLite call it
// judges.
void check(int Rc, sqlite3 *Handle, const char *What)
{
    if (Rc != SQLITE_OK && Rc != SQLITE_DONE && Rc != SQLITE_ROW)
        throw std::runtime_error(std::string(What) + ": " + sqlite3_errmsg(Handle));
}

// Stored rows of one table, whole, to be written back by IDX.
struct TRowSet {
    std::string Table;
    std::vector<std::string> Columns; // without IDX
    // Each entry is the row's IDX with its values in the order of Columns. The values are copies
    // owned by this set and freed by the destructor.
    std::vector<std::pair<std::int64_t, std::vector<sqlite3_value *>>> Rows;

    TRowSet() = default;
    // A copy would free the same values a second time. Moving is allowed, because it leaves the
    // source's vectors empty and its destructor with nothing to free.
    TRowSet(const TRowSet &) = delete;
    TRowSet(TRowSet &&) = default;
    ~TRowSet()
    {
        for (auto &row : Rows)
            for (sqlite3_value *v : row.second)
                sqlite3_value_free(v);
    }
};

// Runs one prepared SELECT per id and keeps the order of IDs. An id without a row is left out, so
// the result can be shorter than IDs. The column names come from the statement itself, so a new
// column in the table needs no change here.
TRowSet readRows(sqlite3 *Handle, const std::string &Table, const std::vector<std::int64_t> &IDs)
{
    TRowSet set;
    set.Table = Table;
    sqlite3_stmt *s = nullptr;
    check(sqlite3_prepare_v2(Handle, ("SELECT * FROM \"" + Table + "\" WHERE IDX = ?").c_str(), -1, &s, nullptr), Handle, "select");
    int idxColumn = -1;
    for (int i = 0, n = sqlite3_column_count(s); i < n; ++i) {
        const std::string name = sqlite3_column_name(s, i);
        // IDX is kept apart because the update needs it in its WHERE part and not among the
        // columns it sets.
        if (name == "IDX")
            idxColumn = i;
        else
            set.Columns.push_back(name);
    }
    for (std::int64_t id : IDs) {
        sqlite3_bind_int64(s, 1, id);
        if (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<sqlite3_value *> values;
            // A column value belongs to the statement and is valid only until the next step or
            // reset, hence the duplicate.
            for (int i = 0, n = sqlite3_column_count(s); i < n; ++i)
                if (i != idxColumn)
                    values.push_back(sqlite3_value_dup(sqlite3_column_value(s, i)));
            set.Rows.emplace_back(id, std::move(values));
        }
        // Without the reset the next id could not be bound, as SQLite refuses to bind on a
        // statement that is still being stepped.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    return set;
}

struct TFixture {
    TFixture()
    {
        RegisterTimeStandardLists();
        TRoomCustomerShape shape;
        shape.Buildings = buildings();
        shape.FloorsPerBuilding = 10;
        shape.RoomsPerFloor = 100;
        shape.LinesPerRoom = 1;
        shape.Departments = 0;
        shape.BasisModels = 10;
        shape.BasisModelEvery = 1;
        const std::int32_t oid = builder.Build(shape);
        RegisterUserList();
        // Set up once the user list is registered, and applied again below after the database has
        // been reloaded.
        rights.emplace(9);
        db.ReloadAsOpened();
        rights->Reapply();
        // Fetched by its id after the reload, so that the pointers collected from here on belong
        // to the reopened data.
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        // Matches the five plan types of kTargets.
        customer->SetPlanTypeAmountUsed(5);
        TBasisSet *set = customer->GetBasisSet();
        for (int i = 0; i < set->GetBasisModelList()->GetCount(); ++i)
            models.push_back(set->GetBasisModelList()->GetItems(i));
        // The first profile of each pair lands at index 0 and the second at index 1, so setModels
        // can pick one by its round number.
        for (const char *id : {"SA", "SB"}) {
            auto *sp = static_cast<TServiceProfile *>(set->GetServiceProfileList()->Add());
            sp->SetUserID(QString::fromLatin1(id));
            service.push_back(sp);
        }
        for (const char *id : {"QA", "QB"}) {
            auto *qp = static_cast<TQualityProfile *>(set->GetQualityProfileList()->Add());
            qp->SetUserID(QString::fromLatin1(id));
            quality.push_back(qp);
        }
        // Floor and inventory profiles come from two different object sets, so each ID is made
        // once in either.
        for (const char *id : {"FA", "FB"}) {
            auto *floor = static_cast<TFreqProfile *>(set->GetFloObjectSet()->GetFreqProfileList()->Add());
            floor->SetUserID(QString::fromLatin1(id));
            floorFreq.push_back(floor);
            auto *desk = static_cast<TFreqProfile *>(set->GetInvObjectSet()->GetFreqProfileList()->Add());
            desk->SetUserID(QString::fromLatin1(id));
            deskFreq.push_back(desk);
        }
        db.List->Update(nullptr);
        collectRooms(*customer);
        // The first runs make every level's and plan's own records; then the rows of each value set.
        sqlite3 *handle = db.Connection().Handle();
        for (int round = 0; round < 2; ++round) {
            setModels(round);
            recall();
            // The snapshot reads the tables through the raw SQLite handle and not through the
            // objects, so the update has to come first.
            db.List->Update(nullptr);
            snapshots[round] = snapshot(handle);
        }
        keepChangedColumns();
        setModels(0);
        next = 0;
    }

    // Goes down depth first and takes each level without children as a room, whatever its type.
    // The customer itself is left out, so a customer with no levels gives an empty list.
    void collectRooms(TLevel &Level)
    {
        TLevelList *children = Level.GetLevelList();
        if (!children || children->GetCount() == 0) {
            if (&Level != customer)
                rooms.push_back(&Level);
            return;
        }
        for (int i = 0; i < children->GetCount(); ++i)
            collectRooms(*children->GetItems(i));
    }

    // Value set Round (0 or 1) on every model.
    void setModels(int Round)
    {
        const auto text = [Round](const char *A, const char *B) { return QString::fromLatin1(Round ? B : A); };
        for (std::size_t m = 0; m < models.size(); ++m) {
            TBasisModel *model = models[m];
            // The model's index is added to the name: model 3 is called Model A3 in set 0 and
            // Model B3 in set 1. The short name is the same for all models of a set.
            model->SetText(text("Model A", "Model B") + QString::number(m));
            model->SetShortName(text("MA", "MB"));
            model->SetHeight(Round ? 3.5 : 2.5);
            model->SetFurnishLevel(Round ? 4 : 2);
            // The half keeps the two sets apart for every parameter: parameter 3 is 3.0 in set 0
            // and 3.5 in set 1.
            for (int p = 1; p <= 8; ++p)
                model->GetParameterInfo()->SetParameterValue(p, p + Round * 0.5);
            TServiceInfo *info = model->GetServiceInfo();
            info->SetServiceProfile(service[std::size_t(Round)]);
            info->SetQualityProfile(quality[std::size_t(Round)]);
            info->SetFreqProfile(TObjectType::otFloor, floorFreq[std::size_t(Round)]);
            info->SetFreqProfile(TObjectType::otInventory, deskFreq[std::size_t(Round)]);
            TProgramInfo *program = model->GetProgramInfo();
            // Only the second argument depends on the round (4 becomes 5 for the first period);
            // the last two are the same in both sets.
            program->SetValues(TPeriodType::ptPeriod1, std::int8_t(4 + Round), 1, 2);
            program->SetValues(TPeriodType::ptPeriod2, std::int8_t(3 + Round), 2, 1);
            program->SetValues(TPeriodType::ptPeriod3, std::int8_t(2 + Round), 1, 0);
            program->SetPgmP1(text("PA1", "PB1"));
            program->SetPgmP2(text("PA2", "PB2"));
            program->SetPgmP3(text("PA3", "PB3"));
            program->SetAltPgmP1(text("AA1", "AB1"));
            program->SetAltPgmP2(text("AA2", "AB2"));
            program->SetAltPgmP3(text("AA3", "AB3"));
        }
        db.List->Update(nullptr);
    }

    // The run as the recall window makes it: levels mode, all five plan types, its steps.
    bool recall()
    {
        // Both callbacks below capture this by reference, which holds because the run ends before
        // the function returns.
        const TBatchItems fields = recalledFields();
        TBatchRun run(rooms, {customer});
        run.SetTargetPlanTypes(kTargets);
        run.SetLevelsPerTransaction(kLevelsPerTransaction);
        // The text of an error goes to stderr, while success or failure comes back as the result
        // of Run.
        run.SetOnError([](const QString &Message) { std::fprintf(stderr, "%s\n", qPrintable(Message)); });
        // Level work handles the fields that exist once per room, and the work set below those
        // that exist per plan type. Both look the model up from the level, and do nothing for a
        // level that has none.
        run.SetLevelWork([&](TLevel &Level, TCustomer &) {
            TBasisModel *model = RecalledBasisModel(Level);
            if (!model)
                return false;
            RecallLevelFields(Level, *model, fields);
            return true;
        });
        run.SetWork([&](TLevel &Level, TCustomer &Customer, T PlanType) {
            if (TBasisModel *model = RecalledBasisModel(Level))
                RecallPlanTypeFields(Level, Customer, *model, PlanType, fields);
        });
        return run.Run();
    }

    // The bare side sets only the columns the recall changes: those differing between the sets.
    void keepChangedColumns()
    {
        // Compares the two snapshots table by table and row by row, as far as both have rows. A
        // column stays when at least one row differs in it, and the same columns are then taken
        // out of both snapshots.
        for (std::size_t t = 0; t < snapshots[0].size(); ++t) {
            TRowSet &a = snapshots[0][t], &b = snapshots[1][t];
            std::vector<std::size_t> keep;
            for (std::size_t c = 0; c < a.Columns.size(); ++c)
                for (std::size_t r = 0; r < a.Rows.size() && r < b.Rows.size(); ++r) {
                    sqlite3_value *x = a.Rows[r].second[c], *y = b.Rows[r].second[c];
                    const int bx = sqlite3_value_bytes(x), by = sqlite3_value_bytes(y);
                    // Type and length are compared first, so memcmp never runs over the end of the
                    // shorter value. Two NULLs are equal, numbers compare by value, and text and
                    // blobs compare byte by byte.
                    const bool same = sqlite3_value_type(x) == sqlite3_value_type(y) && bx == by &&
                                      (sqlite3_value_type(x) == SQLITE_NULL ||
                                       (sqlite3_value_type(x) == SQLITE_INTEGER ? sqlite3_value_int64(x) == sqlite3_value_int64(y)
                                        : sqlite3_value_type(x) == SQLITE_FLOAT ? sqlite3_value_double(x) == sqlite3_value_double(y)
                                                                                 : std::memcmp(sqlite3_value_blob(x), sqlite3_value_blob(y), std::size_t(bx)) == 0));
                    if (!same) {
                        // One differing row is enough. The break leaves the row loop, so that a
                        // column is listed once, and the indexes in keep stay in ascending order.
                        keep.push_back(c);
                        break;
                    }
                }
            for (TRowSet *set : {&a, &b}) {
                std::vector<std::string> columns;
                for (std::size_t c : keep)
                    columns.push_back(set->Columns[c]);
                // Values and column names are both taken in ascending column order, so they still
                // match by position, which the binding in bareUpdate relies on. A dropped value is
                // freed here because the destructor will no longer find it in the row.
                for (auto &row : set->Rows) {
                    std::vector<sqlite3_value *> values;
                    for (std::size_t c = 0; c < row.second.size(); ++c)
                        if (std::find(keep.begin(), keep.end(), c) != keep.end())
                            values.push_back(row.second[c]);
                        else
                            sqlite3_value_free(row.second[c]);
                    row.second = std::move(values);
                }
                set->Columns = std::move(columns);
            }
        }
    }

    // Per room in walking order: its level row, its parameter row, its plans' service and program
    // rows.
    std::vector<TRowSet> snapshot(sqlite3 *Handle)
    {
        // Used for lookups only, to pick the customer's rooms out of queries that read the whole
        // table; the vectors carry the order.
        std::set<std::int64_t> roomIDs;
        std::vector<std::int64_t> levelIDs, parameterIDs, serviceIDs, programIDs;
        for (TLevel *room : rooms) {
            roomIDs.insert(room->GetOID());
            levelIDs.push_back(room->GetOID());
        }
        sqlite3_stmt *s = nullptr;
        check(sqlite3_prepare_v2(Handle, "SELECT IDX, ParameterInfoIDX FROM \"Levels\" ORDER BY IDX", -1, &s, nullptr), Handle, "levels");
        while (sqlite3_step(s) == SQLITE_ROW)
            if (roomIDs.count(sqlite3_column_int64(s, 0)))
                parameterIDs.push_back(sqlite3_column_int64(s, 1));
        sqlite3_finalize(s);
        // The order keeps the plans of one room next to each other, which bareUpdate needs to find
        // them by calculation.
        check(sqlite3_prepare_v2(Handle, "SELECT OwnerIDX, ServiceInfoIDX, ProgramInfoIDX FROM \"Plan\" ORDER BY OwnerIDX, PlanType", -1,
                                 &s, nullptr),
              Handle, "plans");
        while (sqlite3_step(s) == SQLITE_ROW)
            if (roomIDs.count(sqlite3_column_int64(s, 0))) {
                // Both ids are added for the same plan, so equal positions in the two lists belong
                // together. A NULL link reads as 0, and readRows leaves out an id that finds no
                // row.
                serviceIDs.push_back(sqlite3_column_int64(s, 1));
                programIDs.push_back(sqlite3_column_int64(s, 2));
            }
        sqlite3_finalize(s);
        // The order is fixed: bareUpdate addresses levels as 0, parameters as 1, services as 2 and
        // programs as 3.
        std::vector<TRowSet> sets;
        sets.push_back(readRows(Handle, "Levels", levelIDs));
        sets.push_back(readRows(Handle, "ParameterInfo", parameterIDs));
        sets.push_back(readRows(Handle, "ServiceInfo", serviceIDs));
        sets.push_back(readRows(Handle, "PgmInfo", programIDs));
        return sets;
    }

    // Declared first and so destroyed last, after the builder and the rights that are set up on
    // top of it.
    TMapperDatabase db;
    TRoomCustomer builder{db};
    // Empty at first, since the rights can only be made after the constructor has registered the
    // user list.
    std::optional<TRightsScope> rights;
    TCustomer *customer = nullptr;
    std::vector<TLevel *> rooms;
    std::vector<TBasisModel *> models;
    std::vector<TServiceProfile *> service;
    std::vector<TQualityProfile *> quality;
    std::vector<TFreqProfile *> floorFreq, deskFreq;
    // Indexed by value set, then by table in the order snapshot gives them.
    std::vector<TRowSet> snapshots[2];
    // The value set the models hold at present; prepareRecall switches it before it sets them
    // again.
    int next = 0;
};

// Made on first use and freed by main inside the application's lifetime (a database outliving the
// application crashes at exit).
std::unique_ptr<TFixture> *Made = nullptr;

// Needs Made to point at main's holder already. The first caller pays for building the fixture, so
// benchmarks call this before their timed loop.
TFixture &fixture()
{
    if (!*Made)
        *Made = std::make_unique<TFixture>();
    return **Made;
}

// Kept out of the measured functions: the models' values of the next run.
__attribute__((noinline)) void prepareRecall(TFixture &F)
{
    F.next = 1 - F.next;
    F.setModels(F.next);
}

__attribute__((noinline)) bool recallRun(TFixture &F)
{
    const bool ok = F.recall();
    // Belongs to the measured run, so the time covers the update of the list as well as the recall
    // itself.
    F.db.List->Update(nullptr);
    return ok;
}

void BM_RecallBasisModelFields(benchmark::State &State)
{
    TFixture &f = fixture();
    for (auto _ : State) {
        // Setting the models also updates the database, which would otherwise count as part of the
        // recall.
        State.PauseTiming();
        prepareRecall(f);
        State.ResumeTiming();
        if (!recallRun(f))
            State.SkipWithError("the recall failed");
    }
    State.counters["rooms"] = double(f.rooms.size());
}
// The value set switches with each iteration, so two iterations recall each set once.
BENCHMARK(BM_RecallBasisModelFields)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same rows, value set by value set, in transactions of as many rooms as the run's.
__attribute__((noinline)) void bareUpdate(TFixture &F, int Round)
{
    sqlite3 *handle = F.db.Connection().Handle();
    const std::vector<TRowSet> &sets = F.snapshots[Round];
    std::vector<sqlite3_stmt *> statements;
    for (const TRowSet &set : sets) {
        // Gives one placeholder per kept column and a last one for IDX. At least one column must
        // be left for each table, as an empty SET does not prepare and check would throw.
        std::string sql = "UPDATE \"" + set.Table + "\" SET ";
        for (std::size_t c = 0; c < set.Columns.size(); ++c)
            sql += (c ? ", \"" : "\"") + set.Columns[c] + "\" = ?";
        sql += " WHERE IDX = ?";
        sqlite3_stmt *s = nullptr;
        check(sqlite3_prepare_v2(handle, sql.c_str(), -1, &s, nullptr), handle, "update");
        statements.push_back(s);
    }
    const auto write = [&](std::size_t Set, std::size_t Row) {
        sqlite3_stmt *s = statements[Set];
        const auto &[id, values] = sets[Set].Rows[Row];
        // SQLite counts parameters from 1, so column c goes to c + 1 and the id to the place after
        // the last column.
        for (std::size_t c = 0; c < values.size(); ++c)
            sqlite3_bind_value(s, int(c + 1), values[c]);
        sqlite3_bind_int64(s, int(values.size() + 1), id);
        check(sqlite3_step(s), handle, "step");
        // Makes the statement ready for the next row. The old bindings need no clearing, since
        // each of them is bound anew.
        sqlite3_reset(s);
    };
    const std::size_t rooms = sets[0].Rows.size();
    // Whole-number division: 50 000 service rows over 10 000 rooms give 5. Without rooms the
    // result is 0 instead of a division by zero.
    const std::size_t plansPerRoom = rooms ? sets[2].Rows.size() / rooms : 0;
    for (std::size_t r = 0; r < rooms; ++r) {
        // Room 0 opens the first transaction and room 249 closes it, room 250 opens the next. The
        // last room commits in any case, so a shorter final group is not left open.
        if (r % kLevelsPerTransaction == 0)
            check(sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr), handle, "begin");
        write(0, r);
        // There can be fewer parameter rows than rooms, as readRows leaves out ids it does not
        // find.
        if (r < sets[1].Rows.size())
            write(1, r);
        for (std::size_t p = 0; p < plansPerRoom; ++p) {
            // The plans of a room lie in one block: with 5 plans per room, plan 3 of room 2 is row
            // 2 * 5 + 3 = 13 in both tables.
            write(2, r * plansPerRoom + p);
            write(3, r * plansPerRoom + p);
        }
        if (r % kLevelsPerTransaction == kLevelsPerTransaction - 1 || r + 1 == rooms)
            check(sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr), handle, "commit");
    }
    for (sqlite3_stmt *s : statements)
        sqlite3_finalize(s);
}

void BM_BareUpdateOfTheSameRows(benchmark::State &State)
{
    TFixture &f = fixture();
    int round = 0;
    for (auto _ : State) {
        // Preparing and finalizing the four statements happens inside this call and so counts in
        // the time.
        bareUpdate(f, round);
        round = 1 - round;
    }
    std::size_t rows = 0;
    // Rows are added up over all four tables. Set 0 can stand for both when the columns are
    // counted, since both sets were cut to the same ones.
    for (const TRowSet &set : f.snapshots[0])
        rows += set.Rows.size();
    std::size_t columns = 0;
    for (const TRowSet &set : f.snapshots[0])
        columns += set.Columns.size();
    State.counters["rooms"] = double(f.rooms.size());
    State.counters["rows"] = double(rows);
    State.counters["columns"] = double(columns);
}
BENCHMARK(BM_BareUpdateOfTheSameRows)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace kv::test

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared after the application, so that it is also destroyed before it when main is left
    // early.
    std::unique_ptr<kv::test::TFixture> fixture;
    kv::test::Made = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture.reset();
    return 0;
}
