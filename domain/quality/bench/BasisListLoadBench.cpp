// Loading the lists of one basis set from filled result tables, as a database opens: 2,000 rows
// each of room groups, service profiles, quality profiles, questions, NIR impurities and risk
// points, every column the stored tables have.

#include "domain/core/DataBaseTable.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace kv;

// Rows per table; the count check and the items figure of the benchmark both follow from it.
constexpr int kRows = 2000;

// Builds a table of kRows rows by asking Cell for the value at each row and column, so a caller
// describes its data by one function. The columns must be added first, because the inner loop runs
// to the table's field count.
TDataBaseTable rows(std::initializer_list<const char *> Columns, const std::function<QVariant(int, int)> &Cell)
{
    TDataBaseTable t;
    for (const char *c : Columns)
        t.AddField(QLatin1String(c), 0);
    for (int r = 0; r < kRows; ++r) {
        t.AddRow();
        for (int c = 0; c < t.FieldCount(); ++c)
            t.SetField(r, c, Cell(r, c));
    }
    return t;
}

// IDX, then the user ID and name, then texts; the named columns hold numbers.
QVariant cell(int Row, int Column, int Base, std::initializer_list<int> Numbers = {})
{
    // Each table passes its own Base, 10,000 apart, so with 2,000 rows the keys of two tables
    // cannot meet: groups take 10000 to 11999, services 20000 to 21999.
    if (Column == 0)
        return Base + Row;
    // Gives 1, 2 or 3: row 5, column 4 is 1 + 9 % 3 = 1. Neighbouring rows differ, and the value
    // is never 0.
    if (std::find(Numbers.begin(), Numbers.end(), Column) != Numbers.end())
        return 1 + (Row + Column) % 3;
    // Row 5, column 1 reads "T5-1", so a text is unique within its table.
    return QStringLiteral("T%1-%2").arg(Row).arg(Column);
}

// The filled source tables. The column numbers passed to cell count from 0 in the order of the
// names beside them, so inserting or moving a column means renumbering that list.
struct TTables {
    TTables()
        : Groups(rows({"IDX", "ID", "Name", "Comment", "LinkRef1", "LinkRef2", "LinkRef3"},
                      [](int r, int c) { return cell(r, c, 10000); })),
          Services(rows({"IDX", "ID", "Name", "Comment", "LinkRef1", "LinkRef2", "LinkRef3", "Flo_FreqID", "Inv_FreqID",
                         "Wal_FreqID", "Cei_FreqID", "Win_FreqID", "Sup_FreqID", "Out_FreqID", "QualityID"},
                        [](int r, int c) { return cell(r, c, 20000); })),
          Profiles(rows({"IDX", "ID", "Name", "Comment", "InventoryDustLevel", "InventorySpotLevel", "FloorDustLevel",
                         "FloorSpotLevel", "WallDustLevel", "WallSpotLevel", "CeilingDustLevel", "CeilingSpotLevel", "AQL",
                         "LinkRef1", "LinkRef2", "LinkRef3"},
                        [](int r, int c) { return cell(r, c, 30000, {4, 5, 6, 7, 8, 9, 10, 11, 12}); })),
          Questions(rows({"IDX", "ID", "Name", "Comment", "UniqueID", "QuestionType", "MinValue", "MaxValue",
                          "AcceptanceValueMin", "AcceptanceValueMax", "AcceptanceOutside", "Checkpoints",
                          "RejectionCheckPoints", "CheckpointsAsAcceptance", "RejectionPoint", "RejectionType",
                          "ImpactType", "Decimals", "EnableSampleTaking", "AutoFillOut", "DefaultValue"},
                         [](int r, int c) {
                             // From column 5 on, only Checkpoints (11) stays text; UniqueID (4)
                             // before it is text as well.
                             return cell(r, c, 40000, {5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20});
                         })),
          Impurities(rows({"IDX", "ID", "Name", "Comment", "ShortName"}, [](int r, int c) { return cell(r, c, 50000); })),
          Points(rows({"IDX", "ID", "Name", "Comment"}, [](int r, int c) { return cell(r, c, 60000); }))
    {
    }
    // None is left without columns or rows; it fills the second table parameter of the room group
    // and service profile loaders.
    TDataBaseTable Groups, Services, Profiles, Questions, Impurities, Points, None;
};

// Registers the six object classes with their list classes on top of the level tree's mappers. The
// benchmark makes one for each iteration, so no iteration starts with objects of the one before.
struct TEnv {
    TEnv()
    {
        for (const auto &[cls, list] : std::initializer_list<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TRoomGrp::StaticClassInfo(), &TRoomGrpList::StaticClassInfo()},
                 {&TServiceProfile::StaticClassInfo(), &TServiceProfileList::StaticClassInfo()},
                 {&TQualityProfile::StaticClassInfo(), &TQualityProfileList::StaticClassInfo()},
                 {&TAdditionalRequirement::StaticClassInfo(), &TAdditionalRequirementList::StaticClassInfo()},
                 {&TNIRImpurity::StaticClassInfo(), &TNIRImpurityList::StaticClassInfo()},
                 {&TNIRRiscPoint::StaticClassInfo(), &TNIRRiscPointList::StaticClassInfo()}})
            mappers.Mappers.AddProxy(*cls, list);
    }
    test::TLevelTreeMappers mappers; // first made, last gone
};

// Every row of every table through its list's row loader; apart from the benchmark so that a
// profile can count it alone.
[[gnu::noinline]] int loadLists(TBasisSet &Set, TTables &T)
{
    // Goes row by row across all six lists, not table by table, so the lists grow side by side.
    for (int r = 0; r < kRows; ++r) {
        Set.GetRoomGrpList()->AddRoomGroupFromDbTable(T.Groups, T.None, nullptr, r);
        Set.GetServiceProfileList()->AddServiceProfileFromDbTable(T.Services, T.None, nullptr, r);
        Set.GetQualityProfileList()->AddQualityProfileFromDbTable(T.Profiles, Set.GetQualityProfileList(), r);
        Set.GetAdditionalRequirementList()->AddAdditionalReqFromDbTable(T.Questions, Set.GetAdditionalRequirementList(), r);
        Set.GetNIRImpurityList()->GetObjectsDirectlyFromDbTable(T.Impurities, r);
        Set.GetNIRRiscPointList()->GetObjectsDirectlyFromDbTable(T.Points, r);
    }
    // The sum lets the caller verify the load, and it uses the result of the work.
    return Set.GetRoomGrpList()->GetCount() + Set.GetServiceProfileList()->GetCount() +
           Set.GetQualityProfileList()->GetCount() + Set.GetAdditionalRequirementList()->GetCount() +
           Set.GetNIRImpurityList()->GetCount() + Set.GetNIRRiscPointList()->GetCount();
}

void BM_BasisSetListsFromTables(benchmark::State &State)
{
    // Built once, outside the loop: making the cells is no part of the measured time.
    TTables tables;
    for (auto _ : State) {
        State.PauseTiming();
        // The mappers come before the set and go after it, here and in the teardown below.
        auto env = std::make_unique<TEnv>();
        auto set = MakeOwned<TBasisSet>();
        set->SetPersistent(false);
        // All six lists are marked as loaded while still empty, before the first row is added and
        // before the clock runs.
        for (TBaseList *list : std::initializer_list<TBaseList *>{
                 set->GetRoomGrpList(), set->GetServiceProfileList(), set->GetQualityProfileList(),
                 set->GetAdditionalRequirementList(), set->GetNIRImpurityList(), set->GetNIRRiscPointList()})
            list->SetLoaded(true);
        State.ResumeTiming();
        // Six lists of 2,000 give 12,000; a loader that drops or merges rows would otherwise look
        // fast.
        if (loadLists(*set, tables) != 6 * kRows)
            State.SkipWithError("the lists were not loaded in full");
        State.PauseTiming();
        set.reset();
        env.reset();
        // The clock has to run again at the end of the body, since the next iteration begins by
        // pausing it.
        State.ResumeTiming();
    }
    // One item is one table row, so the rate reads as rows per second over all six kinds.
    State.SetItemsProcessed(State.iterations() * 6 * kRows);
}
BENCHMARK(BM_BasisSetListsFromTables)->Unit(benchmark::kMillisecond);

} // namespace
