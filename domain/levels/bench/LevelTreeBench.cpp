// The bulk load of the level tree on the server type: customers, 20,000 levels above rooms and
// 200,000 relation lines built from filled result tables handed to the null mappers, which do per
// object what the table mappers do (an identity map entry); against plain structs grouped by hash
// maps on parent and owner. The same tree read from an SQLite file through the table mappers is
// measured by persistence/mappers/bench/LevelTreeLoadBench.cpp.

#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Sheets.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/PlanTypes.h"
#include "domain/levels/Rooms.h"
#include "domain/planning/TimeCosts.h"
#include "domain/tests/support/LoadTiming.h"
#include "domain/tests/support/NullProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/WTSPInfos.h"
#include "platform/ui/Ports.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

using namespace kv;

constexpr int kLevels = 20000, kLinesPerLevel = 10;
const QString CRLF = QStringLiteral("\r\n");
const QString C = QStringLiteral("(\"Levels\".LevelType < 14)") + CRLF;

// The result tables of one whole-tree load: a country, Customers customers and under them buildings
// of two floors, kLevels levels in all; every level carries kLinesPerLevel lines of all object types.
// With full rows every customer has kPlansPerCustomer customer plans with every stored column.
constexpr int kPlansPerCustomer = 2;
struct TTree {
    TDataBaseTable Levels, Parents, Lines, CustomerPlans;
};

// The stored columns of a level row that the short rows leave out, with the values every level
// then carries (no record, basis model or profile named).
struct TFullColumn {
    const char *Name;
    QVariant Value;
};
const std::vector<TFullColumn> &fullColumns()
{
    static const std::vector<TFullColumn> columns = {
        {"UserNumber", QStringLiteral("N1")}, {"ShortName", QStringLiteral("Short")}, {"Note", QStringLiteral("note")},
        {"Comment", QStringLiteral("comment")}, {"AreaBrutto", 32.0}, {"AreaNetto", 30.0}, {"AreaTotalBrutto", 32.0},
        {"Circumference", 24.0}, {"FurnishLevel", 3}, {"BasisModelID", QString()}, {"InclDailyFreqInPeriod1", true},
        {"InclDailyFreqInPeriod2", true}, {"InclDailyFreqInPeriod3", false}, {"CalcObjectBasedTime", true},
        {"CalcAreaBasedTime", true}, {"CalcSimpleBasedTime", false}, {"ParameterInfoIDX", 0}, {"ISOInfoIDX", 0},
        {"InsertDateTime", 45000.5}, {"ChangeDateTime", 45001.5}, {"SortIndex", 1}, {"WorkState", 1},
        {"ExternalRef", QStringLiteral("ext")}, {"LockState", false}, {"AreaLocked", false}, {"Floor", QString()},
        {"UsedTrimInfoIDX", 0}, {"DoStdTrimInfoIDX", 0}, {"WPParameterInfoIDX", 0}, {"HygienicRoomTypeIDX", -1},
        {"Inspector", QString()}, {"Height", 2.5}, {"WallPercentage", 80.0}, {"WindowPercentage", 10.0},
        {"UniqueID", QStringLiteral("U1")}, {"DontCalcTrimBasedTime", false}, {"WPBasisModelID", QString()},
        {"AttentionStates", 0}, {"ExcludeCustomerCosts", false}, {"ExcludeWorkPlanCosts", false},
        {"ExcludeDepartmentCosts", false}, {"ExcludeObjectBasedCosts", false}, {"ExcludePeriodic1Calc", false},
        {"ExcludePeriodic2Calc", false}, {"ExcludeSpringCleaningCalc", false}, {"NIRProfilePrimary", QString()},
        {"NIRProfileSecondary", QString()}, {"NIRProfileTertiary", QString()}};
    return columns;
}

// Full rows carry every stored column of a level, as the level mapper's select gives them.
TTree makeTree(int Customers, bool FullRows = false)
{
    TTree tree;
    for (const char *c : {"IDX", "LevelType", "Previous", "UserIndex", "Name", "AreaTotalNetto", "AdressDataExist",
                          "ContactDataExist", "DrawingDataExist", "ExtDrawingDataExist", "CustomerIDX"})
        tree.Levels.AddField(QString::fromLatin1(c), 0);
    if (FullRows)
        for (const TFullColumn &c : fullColumns())
            tree.Levels.AddField(QString::fromLatin1(c.Name), 0);
    tree.Parents.AddField(QStringLiteral("Previous"), 0);
    auto level = [&](std::int32_t IDX, int Type, std::int32_t Previous, const QString &ID, std::int32_t Customer) {
        const int r = tree.Levels.RowCount();
        tree.Levels.AddRow();
        const QVariant row[] = {IDX, Type, Previous, ID, QStringLiteral("Level %1").arg(IDX), 30.0, 1, 1, 1, 1, Customer};
        for (int c = 0; c < 11; ++c)
            tree.Levels.SetField(r, c, row[c]);
        if (FullRows)
            for (std::size_t c = 0; c < fullColumns().size(); ++c)
                tree.Levels.SetField(r, 11 + int(c), fullColumns()[c].Value);
        tree.Parents.AddRow();
        tree.Parents.SetField(tree.Parents.RowCount() - 1, 0, Previous);
    };
    level(1, 1, 0, QStringLiteral("DK"), 0);
    std::int32_t next = 2;
    const int perCustomer = kLevels / Customers; // the customer level, then buildings of two floors
    for (int c = 0; c < Customers; ++c) {
        const std::int32_t customer = next++;
        level(customer, 5, 1, QStringLiteral("C%1").arg(c), customer);
        for (int b = 0; b < (perCustomer - 1) / 3; ++b) {
            const std::int32_t building = next++;
            level(building, 8, customer, QStringLiteral("B%1").arg(b), customer);
            for (int f = 0; f < 2; ++f)
                level(next++, 11, building, QStringLiteral("F%1").arg(f), customer);
        }
    }
    if (FullRows) {
        QStringList columns = {"IDX", "OwnerIDX", "PlanType", "NeedsRecalc"};
        for (const char *g : {"P1", "P2", "P3", "Pc1", "Pc2", "Sp"})
            for (const char *q : {"Time", "Production", "Factor", "Active", "AvgProduction", "TimeOrig"})
                columns << QStringLiteral("EndCalc%1%2").arg(QLatin1String(g), QLatin1String(q));
        for (const QString &c : columns)
            tree.CustomerPlans.AddField(c, 0);
        std::int32_t planIDX = 1000000;
        for (int r = 0; r < tree.Levels.RowCount(); ++r) {
            if (tree.Levels.GetFieldAsInteger(r, 1) != 5)
                continue;
            for (int p = 0; p < kPlansPerCustomer; ++p) {
                const int row = tree.CustomerPlans.RowCount();
                tree.CustomerPlans.AddRow();
                const QVariant head[] = {++planIDX, tree.Levels.GetFieldAsInteger(r, 0), 2 + p, false};
                for (int c = 0; c < 4; ++c)
                    tree.CustomerPlans.SetField(row, c, head[c]);
                for (int c = 4; c < int(columns.size()); ++c)
                    tree.CustomerPlans.SetField(row, c, columns[c].endsWith(QStringLiteral("Active")) ? QVariant(1) : QVariant(1.5));
            }
        }
    }
    for (const char *c : {"IDX", "OwnerIDX", "ObjectType", "DBType", "IDTxt", "PlanType", "Amount"})
        tree.Lines.AddField(QString::fromLatin1(c), 0);
    std::int32_t idx = next;
    for (int r = 0; r < tree.Levels.RowCount(); ++r) {
        const std::int32_t owner = tree.Levels.GetFieldAsInteger(r, 0);
        for (int l = 0; l < kLinesPerLevel; ++l) {
            const int row = tree.Lines.RowCount();
            tree.Lines.AddRow();
            const QVariant values[] = {++idx, owner, 1 + l % 7, 2, QStringLiteral("OBJ%1").arg(l), 1, 1.0 + l};
            for (int c = 0; c < 7; ++c)
                tree.Lines.SetField(row, c, values[c]);
        }
    }
    return tree;
}

struct TEnv {
    explicit TEnv(TTree Tree)
    {
        test::ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        for (const test::TMapperClass &c : test::LevelTreeMapperClasses())
            mappers.AddProxy(*c.Class, c.List);
        SetProcessProxyList(&mappers);
        CurrConnectionType = TConnectionType::ctSQLServer;
        // The load gets the filled tables themselves: what is measured is building the tree, not
        // the mapper copying the cells.
        if (Tree.CustomerPlans.RowCount() > 0) {
            const QString customers = Tree.Levels.MakeIDXListStr(QStringLiteral("IDX"), QStringLiteral("LevelType"), 5);
            proxy(TCustomerPlan::StaticClassInfo())
                .HandOverTable(QStringLiteral("OwnerIDX in (") + customers + QLatin1Char(')') + CRLF +
                                   QStringLiteral("Order by OwnerIDX, Plantype"),
                               std::move(Tree.CustomerPlans));
        }
        proxy(TLevel::StaticClassInfo()).HandOverTable(C + QStringLiteral("Order by Previous, IDX"), std::move(Tree.Levels));
        proxy(TFloorRelation::StaticClassInfo())
            .HandOverTable(QStringLiteral("(\"ObjectRelations\".DBType = 2) and ") + CRLF + C +
                                 QStringLiteral("Order by OwnerIDX, ObjectType, IDX"),
                             std::move(Tree.Lines));
        TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelParents) = std::move(Tree.Parents);
    }
    ~TEnv()
    {
        list.reset();
        TPDList::GetInstance()->ResetLists(true);
        SetProcessProxyList(nullptr);
        mappers.Reset(true, true);
        test::ResetProcessState();
    }
    test::TNullProxy &proxy(const TClassInfo &Class) { return static_cast<test::TNullProxy &>(*mappers.GetProxy(&Class)); }

    test::TNullProxyList mappers;
    TOwned<TLevelList> list;
};

void BM_LoadTreeDomain(benchmark::State &state)
{
    int levels = 0, lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            TTree tree = makeTree(int(state.range(0)), state.range(1) != 0);
            levels = tree.Levels.RowCount();
            lines = tree.Lines.RowCount();
            TEnv env(std::move(tree));
            env.list = MakeOwned<TLevelList>();
            state.ResumeTiming();
            env.list->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
            benchmark::DoNotOptimize(env.list->GetCount());
            state.PauseTiming();
            // The lines were built by the load, not left for a later read.
            TLevel *customer = env.list->GetLevel(2);
            if (!customer || customer->GetObjectsOnLevel().size() != std::size_t(kLinesPerLevel))
                state.SkipWithError("the tree or its lines were not built");
            else if (state.range(1) != 0 && dynamic_cast<TCustomer *>(customer)->GetCustomerPlanList()->GetCount() != kPlansPerCustomer)
                state.SkipWithError("the customer plans were not built");
        }
        state.ResumeTiming();
    }
    state.counters["levels"] = levels;
    state.counters["lines"] = lines;
}
// The second argument: 1 for rows with every stored column of a level.
BENCHMARK(BM_LoadTreeDomain)
    ->Args({50, 0})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The baseline: the same rows as structs, children grouped by parent and lines by owner.
struct TPlainLine { std::int32_t IDX; int ObjectType; QString UserID; double Amount; };
struct TPlainLevel { std::int32_t IDX; int Type; QString UserID, Name; double AreaTotalNetto; std::vector<TPlainLine> Lines; };
struct TPlainTree {
    std::unordered_map<std::int32_t, TPlainLevel> Levels;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> Children;
};

[[gnu::noinline]] TPlainTree loadPlain(const TTree &Tree)
{
    TPlainTree plain;
    const TDataBaseTable &t = Tree.Levels;
    for (int r = 0; r < t.RowCount(); ++r) {
        const std::int32_t idx = t.GetFieldAsInteger(r, 0);
        plain.Levels.emplace(idx, TPlainLevel{idx, t.GetFieldAsInteger(r, 1), t.GetFieldAsString(r, 3), t.GetFieldAsString(r, 4),
                                              t.GetFieldAsFloat(r, 5), {}});
        plain.Children[t.GetFieldAsInteger(r, 2)].push_back(idx);
    }
    const TDataBaseTable &l = Tree.Lines;
    for (int r = 0; r < l.RowCount(); ++r)
        plain.Levels.at(l.GetFieldAsInteger(r, 1))
            .Lines.push_back({l.GetFieldAsInteger(r, 0), l.GetFieldAsInteger(r, 2), l.GetFieldAsString(r, 4), l.GetFieldAsFloat(r, 6)});
    return plain;
}

void BM_LoadTreePlain(benchmark::State &state)
{
    const TTree tree = makeTree(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(loadPlain(tree));
}
BENCHMARK(BM_LoadTreePlain)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

// Both loads of one tree back to back in every round, taking turns at going first. The cores of a
// shared machine change speed from one second to the next, so runs far apart in time give ratios
// that tell more of the machine than of the load: the ratio (the domain side timed to its last step,
// TBuiltStamp) is read per round, and the median of
// the rounds reported ("ratio"), with the median times of each side.
void BM_LoadTreeAgainstPlain(benchmark::State &state)
{
    using clock = std::chrono::steady_clock;
    const auto faults = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_minflt + usage.ru_majflt);
    };
    std::vector<double> domain, plain, ratios, whole;
    double domainFaults = 0, plainFaults = 0;
    for (auto _ : state) {
        // Each side reads a tree made just before it runs, so that neither finds its cells warmer.
        double domainSeconds = 0, plainSeconds = 0;
        const auto timePlain = [&] {
            const TTree tree = makeTree(int(state.range(0)));
            const double faultsBefore = faults();
            const auto start = clock::now();
            TPlainTree built = loadPlain(tree);
            plainSeconds = std::chrono::duration<double>(clock::now() - start).count();
            plainFaults += faults() - faultsBefore;
            benchmark::DoNotOptimize(built);
            return built; // freed outside the time, as the load's tree is
        };
        TPlainTree built;
        const bool plainFirst = ratios.size() % 2 == 0;
        if (plainFirst)
            built = timePlain();
        {
            TEnv env(makeTree(int(state.range(0))));
            env.list = MakeOwned<TLevelList>();
            test::TBuiltStamp built;
            SetStatusSink(&built);
            const double faultsBefore = faults();
            const auto start = clock::now();
            env.list->LoadLevelsFromDbTable(TLevelListLoadType::ltProblemDomainLoad);
            const auto end = clock::now();
            SetStatusSink(nullptr);
            domainFaults += faults() - faultsBefore;
            if (env.list->GetCount() == 0 || !built.At)
                state.SkipWithError("the tree was not built");
            domainSeconds = std::chrono::duration<double>(built.At.value_or(end) - start).count();
            whole.push_back(std::chrono::duration<double>(end - start).count());
        }
        if (!plainFirst)
            built = timePlain();
        state.SetIterationTime(domainSeconds);
        domain.push_back(domainSeconds);
        plain.push_back(plainSeconds);
        ratios.push_back(domainSeconds / plainSeconds);
    }
    state.counters["ratio"] = test::Median(ratios);
    state.counters["ratio_max"] = ratios.empty() ? 0.0 : *std::max_element(ratios.begin(), ratios.end());
    state.counters["domain_ms"] = test::Median(domain) * 1e3;
    state.counters["whole_load_ms"] = test::Median(whole) * 1e3;
    state.counters["plain_ms"] = test::Median(plain) * 1e3;
    // Pages touched for the first time: their faults cost time that no instruction count shows.
    state.counters["domain_page_faults"] = domainFaults / double(std::max<std::size_t>(1, ratios.size()));
    state.counters["plain_page_faults"] = plainFaults / double(std::max<std::size_t>(1, ratios.size()));
}
BENCHMARK(BM_LoadTreeAgainstPlain)->Arg(50)->Arg(5000)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
