// A strata report: every result property of 20 strata (stratified by quality profiles) over
// 1,000 judged rooms, read by name through the published properties, against a plain loop per
// total and stratum over the rooms that tests a precomputed stratum key and calls the same room
// figure.

#include "domain/quality/bench/InspectionBenchMappers.h"
#include "platform/rtl/DateUtils.h"
#include "platform/typinfo/TypInfo.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

using namespace kv;
using R = TSampleLevel;
using S = TInspectionState;

// Two benchmarks compute report figures for the same inspection and add them into one sum, which
// is handed to DoNotOptimize so the work cannot be dropped. TReportTree builds the customer,
// scheme, inspection and rooms once, then records each room's stratum key and the names of the
// read-only stratum properties. One benchmark reads those names on each stratum through type
// information. The other runs the functions from roomFigures over the rooms whose recorded key
// matches the stratum.
constexpr int kStrata = 20, kRooms = 1000;

struct TReportTree : bench::TInspectionBenchTree {
    // The unnamed argument is ignored; the sizes come from the constants above.
    explicit TReportTree(int)
    {
        std::vector<TQualityProfile *> profiles;
        for (int k = 0; k < kStrata; ++k)
            profiles.push_back(NewProfile(QStringLiteral("Q%1").arg(k)));
        scheme = static_cast<TSamplingScheme *>(customer->GetSamplingSchemeList()->Add());
        scheme->SetINSTA800Inspection(true);
        scheme->SetStratificationType(TSampleStratificationType::sstrQualityProfiles);
        auto *plan = static_cast<TSamplingPlan *>(scheme->GetSamplingPlanList()->Add());
        inspection = plan->SetInspection(EncodeDate(2026, 5, 4));
        TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
        TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        TSampleLevelList *rooms = inspection->GetSampleLevelList();
        TStrataDataList *strata = inspection->GetStrataDataList();
        for (int r = 0; r < kRooms; ++r) {
            TLevel *level = floor->GetLevelList()->Add(TLevelType::ltRoom);
            level->SetAreaNetto(20);
            // Profiles are dealt out in turn, so rooms 0, 20, 40 and so on share the first one and
            // each profile ends up with 50 of the 1,000 rooms.
            level->GetServiceInfo()->SetQualityProfile(profiles[std::size_t(r % kStrata)]);
            strata->AddStrata(level, TSampleStratificationType::sstrQualityProfiles);
            // The add returns the position of the sample in the list, which is then used to fetch
            // it.
            TSampleLevel *room = rooms->GetItems(rooms->AddASampleLevel(level, 0));
            // Judged rooms: scale counts on every surface, some rejected.
            for (R::TSurface surface : {R::sfEquipment, R::sfWall, R::sfFloor, R::sfLoft}) {
                TSampleScale *scale = room->GetScale(surface);
                scale->SetRequiredGreesLevel(3);
                scale->SetRequiredBigSpotsLevel(3);
                // The four divisors share no common factor, so the counts combine differently from
                // room to room. Room 0 gets dust 0 and 0 with spots 40 and 30; room 11 gets dust 4
                // and 1 with spots 40 and 0. The four surfaces of one room get equal numbers.
                scale->SetDustEasy(r % 7);
                scale->SetDustHard(r % 5);
                scale->SetBigSpotsEasy(r % 11 == 0 ? 40 : 0);
                scale->SetBigSpotsHard(r % 13 == 0 ? 30 : 0);
            }
        }
        inspection->SetInspected(true);
        // keys[i] belongs to the room at index i, so the plain loop is right only while no room is
        // added, removed or moved after this point.
        for (int i = 0; i < rooms->GetCount(); ++i)
            keys.push_back(rooms->GetStrataOID(i));
        // The result properties: what the stratum publishes read-only.
        const auto &props = TStrataData::StaticClassInfo().Properties();
        // The names come from the class information rather than a fixed list, so a new read-only
        // property of the stratum joins the timed work without a change here.
        for (const TPropInfo *prop : props)
            if (prop->ReadOnly())
                names.push_back(prop->Name);
    }
    TInspection *inspection = nullptr;
    std::vector<std::int32_t> keys;
    std::vector<QString> names;
};

TReportTree &tree() { return bench::BenchTree<TReportTree>(); }

// The room figure of each total, in the same families as the list's totals.
std::vector<std::function<double(TSampleLevel *)>> roomFigures()
{
    std::vector<std::function<double(TSampleLevel *)>> out;
    // Some of these functions return int and some double; the std::function type converts each
    // result to double.
    out.emplace_back([](R *Room) { return TSampleLevelList::StateInspected(Room->GetSampleState()) ? 1 : 0; });
    out.emplace_back([](R *Room) { return SampleStateAccepted(Room->GetSampleState()) ? 1 : 0; });
    out.emplace_back([](R *Room) { return Room->GetSampleState() == S::sAcceptedWithoutInspection ? 1 : 0; });
    out.emplace_back([](R *Room) { return Room->GetSampleState() == S::sRejected ? 1 : 0; });
    // The next eight figures form pairs, not accepted first and accepted second. For one room the
    // two halves of a pair add up to 1.
    out.emplace_back([](R *Room) { return Room->AcceptedInspectionINSTA800Regardless() ? 0 : 1; });
    out.emplace_back([](R *Room) { return Room->AcceptedInspectionINSTA800Regardless() ? 1 : 0; });
    out.emplace_back([](R *Room) { return Room->AcceptedInspectionAdditionalRequirementsRegardless() ? 0 : 1; });
    out.emplace_back([](R *Room) { return Room->AcceptedInspectionAdditionalRequirementsRegardless() ? 1 : 0; });
    out.emplace_back([](R *Room) { return Room->AcceptedInspectionHygienicRegardless() ? 0 : 1; });
    out.emplace_back([](R *Room) { return Room->AcceptedInspectionHygienicRegardless() ? 1 : 0; });
    out.emplace_back([](R *Room) { return Room->AcceptedInspectionNIRRegardless() ? 0 : 1; });
    out.emplace_back([](R *Room) { return Room->AcceptedInspectionNIRRegardless() ? 1 : 0; });
    out.emplace_back([](R *Room) { return Room->GetSampleNIRActive()->GetAcceptedAsInteger(); });
    out.emplace_back([](R *Room) { return Room->GetSampleNIRActive()->GetRejectedAsInteger(); });
// Each use adds two functions for one surface verdict. The enumerators are pasted into the lambda
// bodies, so the lambdas capture nothing. E and Sfx are there only to fit the five arguments
// passed and are not used.
#define KV_SURFACE(E, Sf, Sfx, G, P)                                                               \
    out.emplace_back([](R *Room) { return Room->AcceptedSurface(R::Sf, R::G, R::P) ? 0 : 1; });    \
    out.emplace_back([](R *Room) { return Room->SurfaceError(R::Sf, R::G, R::P) ? 1 : 0; });
    // The list macro calls the macro given to it once per entry, and the blocks below follow the
    // same pattern: define, expand, undefine. In the level block a negative level is raised to 0,
    // so a level of -1 adds nothing to the sum instead of lowering it.
    KV_SURFACE_VERDICTS(KV_SURFACE)
#undef KV_SURFACE
#define KV_TOTALS(E, Sf)                                                                           \
    out.emplace_back([](R *Room) { return Room->Gr1TotalError(R::Sf, R::ptBoth); });               \
    out.emplace_back([](R *Room) { return Room->Gr1TotalError(R::Sf, R::ptEasy); });               \
    out.emplace_back([](R *Room) { return Room->Gr1TotalError(R::Sf, R::ptHard); });               \
    out.emplace_back([](R *Room) { return Room->Gr2AvgErrorPct(R::Sf); });
    KV_SURFACE_NAMES(KV_TOTALS)
#undef KV_TOTALS
#define KV_AVERAGE(E, Sf, Pn, P) out.emplace_back([](R *Room) { return Room->GetScale(R::Sf)->GetBigSpots##Pn(); });
    KV_GR2_AVERAGES(KV_AVERAGE)
#undef KV_AVERAGE
#define KV_LEVEL(P, Sf, K) out.emplace_back([](R *Room) { return std::max(Room->Get##P##K##Level(), 0); });
    KV_LEVEL_AVERAGES(KV_LEVEL)
#undef KV_LEVEL
#define KV_HYGIENE(K)                                                                              \
    out.emplace_back([](R *Room) { return Room->GetHyg##K()->GetAcceptedAsInteger(); });           \
    out.emplace_back([](R *Room) { return Room->GetHyg##K()->GetRejectedAsInteger(); });
    KV_SAMPLE_LEVEL_HYGIENE(KV_HYGIENE)
#undef KV_HYGIENE
    return out;
}

void BM_StrataReportThroughPublishedProperties(benchmark::State &State)
{
    TReportTree &t = tree();
    TStrataDataList *strata = t.inspection->GetStrataDataList();
    for (auto _ : State) {
        double sum = 0;
        // Each name is looked up again for each stratum, and that lookup is part of what is timed.
        // A value that cannot be read as a number adds 0 to the sum but still costs its read.
        for (int s = 0; s < strata->GetCount(); ++s)
            for (const QString &name : t.names)
                sum += GetPropValue(*strata->GetItems(s), name).toDouble();
        benchmark::DoNotOptimize(sum);
    }
    State.counters["properties"] = double(t.names.size());
    State.counters["strata"] = double(strata->GetCount());
}
BENCHMARK(BM_StrataReportThroughPublishedProperties)->Unit(benchmark::kMillisecond);

void BM_StrataReportPlainLoop(benchmark::State &State)
{
    TReportTree &t = tree();
    TStrataDataList *strata = t.inspection->GetStrataDataList();
    TSampleLevelList *rooms = t.inspection->GetSampleLevelList();
    // The functions are built before the loop, so only their calls are timed.
    const auto figures = roomFigures();
    for (auto _ : State) {
        double sum = 0;
        for (int s = 0; s < strata->GetCount(); ++s) {
            // The key is read once per stratum. Each figure then scans all rooms and is called
            // only for matching ones: with 20 strata that is 20,000 key tests and 1,000 calls per
            // figure in one iteration.
            const std::int32_t key = strata->GetItems(s)->GetStrataOID();
            for (const auto &figure : figures)
                for (int r = 0; r < rooms->GetCount(); ++r)
                    if (t.keys[std::size_t(r)] == key)
                        sum += figure(rooms->GetItems(r));
        }
        benchmark::DoNotOptimize(sum);
    }
    // Read this next to the properties counter of the other benchmark: the two times compare equal
    // work only as far as the two numbers agree.
    State.counters["totals"] = double(figures.size());
}
BENCHMARK(BM_StrataReportPlainLoop)->Unit(benchmark::kMillisecond);

} // namespace
