// The preload of an SQLite customer database with 50 000 objects, 200 000 object methods and
// 300 000 object frequencies, against the same selections into result tables alone.
#include "app/shell/bases/ProblemDomain.h"

#include "app/shell/bases/tests/PreloadFixture.h"

#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/FurnishTimes.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;

// Per object there are four method rows and 2 + 2 + 1 + 1 = 6 frequency rows; 50 sets of 1000
// objects give the totals below.
constexpr int kSets = 50;
constexpr int kObjectsPerSet = 1000;   // 50 000 objects
constexpr int kMethodsPerObject = 4;   // 200 000 object methods, 1 or 2 frequencies each (300 000)

// One filled database serves both benchmarks, so the preload and the bare selections read the same
// rows.
struct TFixture {
    TFixture()
    {
        db.VerifyUserDatabase(); // nobody on line: the cleaning deletes nothing
        fill();
    }
    void fill()
    {
        auto &c = db.Connection();
        // A single transaction spans the 550 350 inserts; without it SQLite would commit each
        // statement by itself and the filling would take far longer.
        TSqliteTransaction transaction(c);
        // These counters run on across the sets while the text IDs start again in each: object O1
        // of set 2 gets IDX 1001. The increment comes before use, so IDX starts at 1.
        int objectIdx = 0, methodIdx = 0, freqIdx = 0;
        for (int s = 1; s <= kSets; ++s) {
            // Odd sets get type 3 and even sets type 1, which makes 25 sets and 25 000 objects of
            // each.
            const int type = s % 2 ? 3 : 1; // wall and inventory sets
            c.Execute(QStringLiteral("INSERT INTO \"ObjectSets\" (IDX, ID, Name, ObjectType) VALUES (?, ?, 'Set', ?)"),
                      {s, QStringLiteral("S%1").arg(s), type});
            // M1 to M4 exist once in every set, so a method is identified by SetID and ID
            // together; the object methods below refer to it by that pair.
            for (int m = 1; m <= kMethodsPerObject; ++m)
                c.Execute(QStringLiteral("INSERT INTO \"Methods\" (ID, Name, ObjectType, SetID) VALUES (?, 'Method', ?, ?)"),
                          {QStringLiteral("M%1").arg(m), type, s});
            for (int f = 1; f <= 2; ++f)
                c.Execute(QStringLiteral("INSERT INTO \"ObjectFreqProfiles\" (ID, Name, Comment, SetID) VALUES (?, 'Weekly', '', ?)"),
                          {QStringLiteral("F%1").arg(f), s});
            for (int o = 1; o <= kObjectsPerSet; ++o) {
                const QString id = QStringLiteral("O%1").arg(o);
                c.Execute(QStringLiteral("INSERT INTO \"Objects\" (IDX, ObjectType, Name, NormalType, ID, SetID) VALUES (?, ?, 'Object', 1, ?, ?)"),
                          {++objectIdx, type, id, s});
                for (int m = 1; m <= kMethodsPerObject; ++m) {
                    c.Execute(QStringLiteral("INSERT INTO \"ObjectMethods\" (IDX, SetID, ObjectID, MethodID, Time1) VALUES (?, ?, ?, ?, 10)"),
                              {++methodIdx, s, id, QStringLiteral("M%1").arg(m)});
                    // Methods 1 and 2 get both profiles, methods 3 and 4 just F1; F1 and F2 were
                    // inserted for this set above.
                    for (int f = 1; f <= (m <= 2 ? 2 : 1); ++f)
                        c.Execute(QStringLiteral("INSERT INTO \"ObjectFreqs\" (IDX, SetID, ObjectID, MethodID, FreqProfileID, FrequencyType) "
                                                 "VALUES (?, ?, ?, ?, ?, 1)"),
                                  {++freqIdx, s, id, QStringLiteral("M%1").arg(m), QStringLiteral("F%1").arg(f)});
                }
            }
        }
        transaction.Commit();
    }
    // Forgets every loaded object: the next preload reads the tables again.
    void forget()
    {
        // Both lists are reset between rounds; objects left over from one round would let the next
        // one skip work that is meant to be measured.
        TPDList::GetInstance()->ResetLists(true);
        db.List->Reset(true, true);
    }

    // Must stay declared before db: members are initialised in this order, and db is a reference
    // into preload that the constructor body already uses.
    test::TPreloadDatabase preload;
    test::TMapperDatabase &db = preload.Db;
};

// The first caller triggers the filling, before its timed loop starts; the other benchmark then
// finds the database ready.
TFixture &Fixture()
{
    // Left to the process's end: the application is gone by then.
    static TFixture *fixture = new TFixture;
    return *fixture;
}

void BM_PreloadTables(benchmark::State &State)
{
    TFixture &f = Fixture();
    // Made once outside the loop, so its construction is not part of the measured time.
    TProblemDomain pd;
    for (auto _ : State) {
        pd.PreloadTables();
        // The clock stands still while the objects are dropped, so the result is the loading time
        // alone and each round starts from empty lists.
        State.PauseTiming();
        f.forget();
        State.ResumeTiming();
    }
}
// The fixed count keeps the library from choosing its own number of rounds, which would be costly
// with a reload in each.
BENCHMARK(BM_PreloadTables)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the preload selects for the object sets and their contents, into result tables alone.
void BM_SelectionsOnly(benchmark::State &State)
{
    TFixture &f = Fixture();
    const QString crlf = QStringLiteral("\r\n");
    // The table lives for one call, so its release is timed with the selection and no reset is
    // needed between rounds. Reading the row count into DoNotOptimize keeps the result in use.
    auto select = [&](const TClassInfo &Class, const QString &Where) {
        TDataBaseTable table;
        f.db.MapperOf(Class).SelectAllWhere(QString(), Where, table);
        benchmark::DoNotOptimize(table.RowCount());
    };
    for (auto _ : State) {
        // The two set classes are selected one after the other with the same condition.
        for (const TClassInfo *set : {&TInventoryObjectSet::StaticClassInfo(), &TWallObjectSet::StaticClassInfo()})
            select(*set, QStringLiteral("IDX >= 0"));
        select(TMethod::StaticClassInfo(), QStringLiteral("SetID >= 0") + crlf + QStringLiteral("Order by ObjectType, SetID, ID"));
        select(TWallFreq::StaticClassInfo(), QStringLiteral("SetID >= 0") + crlf + QStringLiteral("Order by SetID, ID"));
        const QString order = crlf + QStringLiteral("Order by ObjectType, SetID, ID");
        // Of the listed types the filling writes just type 3, so 25 000 of its objects match here;
        // none of them match the type 2 selection that follows.
        select(TWallObject::StaticClassInfo(), QStringLiteral("SetID >= 0 and ObjectType in (3, 4, 6, 7, 5)") + order);
        select(TFloorObject::StaticClassInfo(), QStringLiteral("SetID >= 0 and ObjectType = 2") + order);
        select(TInventoryObject::StaticClassInfo(), QStringLiteral("SetID >= 0 and ObjectType = 1") + order);
        select(TInventoryGroupList::StaticClassInfo(), QStringLiteral("SetID >= 0") + crlf + QStringLiteral("Order by SetID, ObjectGrpID, ObjectID"));
        select(TObjectMethod::StaticClassInfo(), QStringLiteral("SetID >= 0") + crlf + QStringLiteral("Order by SetID, ObjectID, MethodID, IDX"));
        select(TObjectFreqList::StaticClassInfo(),
               QStringLiteral("SetID >= 0") + crlf + QStringLiteral("Order by SetID, ObjectID, MethodID, FreqProfileID"));
        select(TFurnishTime1::StaticClassInfo(), QStringLiteral("IDX > 0") + crlf + QStringLiteral("Order by IDX"));
    }
}
BENCHMARK(BM_SelectionsOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the QApplication, which picks its platform plug-in while it is constructed;
    // offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the preload posts its progress and lets the application breathe
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
