// Preloading a basis set's NIR hygiene profiles (200 profiles with 5,000 risk-point relations, a
// step of the program start) through the extended row loader, against making the same profiles
// and relations from the same rows in one plain pass with the rows grouped by owner beforehand.

#include "domain/core/DataBaseTable.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/tests/support/MemoryProxies.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace kv;

// On average 25 relations for each profile, and 20 for each risk point.
constexpr int kProfiles = 200, kRelations = 5000, kRiscPoints = 250;

TDataBaseTable table(std::initializer_list<const char *> Columns)
{
    TDataBaseTable t;
    for (const char *c : Columns)
        t.AddField(QLatin1String(c), 0);
    return t;
}

void addRow(TDataBaseTable &T, const QVariantList &Values)
{
    // The count before the row is added is the index of the new row.
    const int row = T.RowCount();
    T.AddRow();
    for (int c = 0; c < Values.size(); ++c)
        T.SetField(row, c, Values[c]);
}

// The data both benchmarks share: the source tables and risk points are made once and kept, while
// freshSet replaces the basis set, profiles and relations before each iteration.
struct TCatalogue {
    TCatalogue()
    {
        for (const auto &[cls, list] : std::initializer_list<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TNIRRiscPoint::StaticClassInfo(), &TNIRRiscPointList::StaticClassInfo()},
                 {&TNIRImpurity::StaticClassInfo(), &TNIRImpurityList::StaticClassInfo()},
                 {&TNIRHygieneProfile::StaticClassInfo(), &TNIRHygieneProfileList::StaticClassInfo()},
                 {&TNIRProfileRel::StaticClassInfo(), &TNIRProfileRelList::StaticClassInfo()}})
            mappers.Mappers.AddProxy(*cls, list);
        for (int p = 0; p < kRiscPoints; ++p) {
            auto *point = static_cast<TNIRRiscPoint *>(
                TBaseObject::CreateInstance(TNIRRiscPoint::StaticClassInfo(), nullptr, 100000 + p));
            // Padded to four digits: point 7 is "RP0007". The IDs are distinct, so a relation's
            // UserID names exactly one point.
            point->SetUserIDEx(QStringLiteral("RP%1").arg(p, 4, 10, QLatin1Char('0')));
            point->SetLoaded(true);
            points.push_back(point);
        }
        profiles = table({"IDX", "ID", "Name", "Comment", "Impurity1", "Impurity2", "Impurity3", "Impurity4", "Impurity5"});
        // Keys run from 1 to 200, the same range the relations draw their owners from, so every
        // relation has an existing owner.
        for (int p = 1; p <= kProfiles; ++p)
            addRow(profiles, {p, QStringLiteral("P%1").arg(p), QStringLiteral("Profile %1").arg(p), QString(),
                              QStringLiteral("I1"), QString(), QStringLiteral("I3"), QString(), QString()});
        // The relations as a table gives them: in key order, their owners mixed.
        relations = table({"IDX", "OwnerIDX", "UserID", "Impurity1Max", "Impurity2Max", "Impurity3Max", "Impurity4Max",
                           "Impurity5Max"});
        // A fixed seed gives the same rows on every run. The values in the braces are evaluated
        // from left to right, so reordering the columns that draw numbers changes the data too.
        std::mt19937 random(2026);
        // Only the first and third maximum get a value, 0 to 4, matching the two impurities the
        // profiles name; the others are -1.
        for (int r = 1; r <= kRelations; ++r)
            addRow(relations, {1000 + r, int(random() % kProfiles) + 1, points[random() % kRiscPoints]->GetUserIDEx(),
                               int(random() % 5), -1, int(random() % 5), -1, -1});
    }

    // A basis set that knows the risk points, its profile list empty.
    void freshSet()
    {
        // The old set goes first, then the profiles and relations of the last iteration, whose
        // keys are about to be used again. The risk points' mapper is not reset, because the
        // points vector keeps its pointers for the whole run.
        set.reset();
        for (const TClassInfo *cls : {&TNIRHygieneProfile::StaticClassInfo(), &TNIRProfileRel::StaticClassInfo()})
            static_cast<test::TMemoryProxy *>(mappers.Mappers.GetProxy(cls))->ResetObjects(true);
        set = MakeOwned<TBasisSet>();
        set->SetPersistent(false);
        set->GetNIRRiscPointList()->SetLoaded(true);
        set->GetNIRHygieneProfileList()->SetLoaded(true);
        // Each new set gets the same point objects, so no iteration pays for making them.
        for (TNIRRiscPoint *point : points)
            set->GetNIRRiscPointList()->Add(point, false);
    }

    test::TLevelTreeMappers mappers; // first made, last gone
    std::vector<TNIRRiscPoint *> points;
    TDataBaseTable profiles, relations;
    TOwned<TBasisSet> set;
};

TCatalogue &catalogue()
{
    // Built on the first call, which both benchmarks make before their timed loop.
    static TCatalogue c;
    return c;
}

void BM_NIRProfilesExtendedLoader(benchmark::State &State)
{
    TCatalogue &c = catalogue();
    // Declared outside the loop so that the previous copy is replaced while the clock is paused.
    TDataBaseTable relations;
    for (auto _ : State) {
        State.PauseTiming();
        c.freshSet();
        // A fresh copy in the table's own order (the loader sorts it by owner on its first search).
        relations = table({"IDX", "OwnerIDX", "UserID", "Impurity1Max", "Impurity2Max", "Impurity3Max",
                           "Impurity4Max", "Impurity5Max"});
        // Copied cell by cell into a new table, which leaves the catalogue's own table in key
        // order for the next iteration and for the other benchmark.
        for (int r = 0; r < c.relations.RowCount(); ++r) {
            QVariantList values;
            for (int col = 0; col < c.relations.FieldCount(); ++col)
                values << c.relations.GetField(r, col);
            addRow(relations, values);
        }
        State.ResumeTiming();
        TNIRHygieneProfileList *list = c.set->GetNIRHygieneProfileList();
        // The whole relation table goes in with every profile row; picking out the rows of that
        // owner is part of the measured work.
        for (int row = 0; row < c.profiles.RowCount(); ++row)
            list->GetObjectsDirectlyFromDbTableEXTENDED(c.profiles, row, relations);
        benchmark::DoNotOptimize(list->GetCount());
    }
    State.SetItemsProcessed(State.iterations() * (kProfiles + kRelations));
}
BENCHMARK(BM_NIRProfilesExtendedLoader)->Unit(benchmark::kMillisecond);

// The same objects from the same rows, the relation rows grouped by owner and their risk points
// found beforehand: no look-up, no sort.
void BM_NIRProfilesPlainPass(benchmark::State &State)
{
    TCatalogue &c = catalogue();
    struct TRelationRow {
        int Row;
        TNIRRiscPoint *Point;
    };
    // One slot more than there are profiles, so the owner key 1 to 200 is the index itself; slot 0
    // stays empty.
    std::vector<std::vector<TRelationRow>> byOwner(kProfiles + 1);
    for (int r = 0; r < c.relations.RowCount(); ++r) {
        const QString id = c.relations.GetFieldAsString(r, 2);
        TNIRRiscPoint *point = nullptr;
        // Compares each relation with all 250 points, which is slow but happens before the timed
        // loop.
        for (TNIRRiscPoint *p : c.points)
            if (p->GetUserIDEx() == id)
                point = p;
        // Rows are appended in table order, so the relations of one owner stay in key order.
        byOwner[std::size_t(c.relations.GetFieldAsInteger(r, 1))].push_back({r, point});
    }
    for (auto _ : State) {
        State.PauseTiming();
        c.freshSet();
        State.ResumeTiming();
        TNIRHygieneProfileList *list = c.set->GetNIRHygieneProfileList();
        for (int row = 0; row < c.profiles.RowCount(); ++row) {
            const std::int32_t idx = c.profiles.GetFieldAsInteger(row, 0);
            auto *profile = static_cast<TNIRHygieneProfile *>(
                TBaseObject::CreateInstance(TNIRHygieneProfile::StaticClassInfo(), nullptr, idx));
            list->Add(profile, false);
            // Profile and relation follow the same steps: create by key, add to the list, set the
            // fields between BeginInit and EndInit, and mark as loaded last.
            profile->BeginInit();
            profile->SetOwner(c.set.get());
            profile->SetUserIDEx(c.profiles.GetFieldAsString(row, 1));
            profile->SetTextEx(c.profiles.GetFieldAsString(row, 2));
            profile->SetComment(c.profiles.GetFieldAsString(row, 3));
            // Impurity1 is column 4, so n = 1 reads column 4 and n = 5 reads column 8.
            for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
                profile->LoadImpurityID(n, c.profiles.GetFieldAsString(row, 3 + n));
            profile->EndInit();
            profile->SetLoaded(true);
            TNIRProfileRelList *rels = profile->GetRiscPointList();
            // The profile's key picks its group directly, without a search.
            for (const TRelationRow &r : byOwner[std::size_t(idx)]) {
                auto *rel = static_cast<TNIRProfileRel *>(TBaseObject::CreateInstance(
                    TNIRProfileRel::StaticClassInfo(), nullptr, c.relations.GetFieldAsInteger(r.Row, 0)));
                rels->Add(rel, false);
                rel->BeginInit();
                rel->SetOwner(profile);
                rel->SetUserIDEx(c.relations.GetFieldAsString(r.Row, 2));
                rel->LoadNIRRiscPoint(r.Point);
                // This table has one column fewer before the impurities: n = 1 reads column 3 and
                // n = 5 column 7. The values, -1 to 4, fit the narrow type.
                for (int n = 1; n <= TNIRHygieneProfile::ImpurityCount; ++n)
                    rel->SetImpurityMax(n, std::int8_t(c.relations.GetFieldAsInteger(r.Row, 2 + n)));
                rel->EndInit();
                rel->SetLoaded(true);
            }
        }
        benchmark::DoNotOptimize(list->GetCount());
    }
    // Counts the same 5,200 objects as the loader's benchmark, so the two rates compare directly.
    State.SetItemsProcessed(State.iterations() * (kProfiles + kRelations));
}
BENCHMARK(BM_NIRProfilesPlainPass)->Unit(benchmark::kMillisecond);

} // namespace
