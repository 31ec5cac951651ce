// A strata report: every result property of 20 strata (stratified by quality profiles) over
// 1,000 judged rooms, read by name through the published properties, against a plain loop per
// total and stratum over the rooms that tests a precomputed stratum key and calls the same room
// figure.

#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/bench/InspectionBenchMappers.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/DateUtils.h"
#include "platform/typinfo/TypInfo.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

using namespace kv;
using R = TSampleLevel;
using S = TInspectionState;

constexpr int kStrata = 20, kRooms = 1000;

struct TReportTree {
    TReportTree()
    {
        test::ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        bench::AddInspectionMemoryMappers(mappers);
        SetProcessProxyList(&mappers);
        RegisterSampleCalc();
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        std::vector<TQualityProfile *> profiles;
        for (int k = 0; k < kStrata; ++k) {
            auto *profile = static_cast<TQualityProfile *>(
                TBaseObject::CreateInstance(TQualityProfile::StaticClassInfo(), nullptr, 0));
            profile->SetUserID(QStringLiteral("Q%1").arg(k));
            profiles.push_back(profile);
        }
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
            level->GetServiceInfo()->SetQualityProfile(profiles[std::size_t(r % kStrata)]);
            strata->AddStrata(level, TSampleStratificationType::sstrQualityProfiles);
            TSampleLevel *room = rooms->GetItems(rooms->AddASampleLevel(level, 0));
            // Judged rooms: scale counts on every surface, some rejected.
            for (R::TSurface surface : {R::sfEquipment, R::sfWall, R::sfFloor, R::sfLoft}) {
                auto *scale = static_cast<TSampleScale *>(
                    TBaseObject::CreateInstance(TSampleScale::StaticClassInfo(), nullptr, 0));
                scale->SetRequiredGreesLevel(3);
                scale->SetRequiredBigSpotsLevel(3);
                scale->SetDustEasy(r % 7);
                scale->SetDustHard(r % 5);
                scale->SetBigSpotsEasy(r % 11 == 0 ? 40 : 0);
                scale->SetBigSpotsHard(r % 13 == 0 ? 30 : 0);
                room->SetScale(surface, scale);
            }
        }
        inspection->SetInspected(true);
        for (int i = 0; i < rooms->GetCount(); ++i)
            keys.push_back(rooms->GetStrataOID(i));
        // The result properties: what the stratum publishes read-only.
        const auto &props = TStrataData::StaticClassInfo().Properties();
        for (const TPropInfo *prop : props)
            if (prop->ReadOnly())
                names.push_back(prop->Name);
    }
    ~TReportTree()
    {
        TPDList::GetInstance()->ResetLists(true);
        top->SetPersistent(false);
        top.reset();
        SetProcessProxyList(nullptr);
        mappers.Reset(true, true);
        test::ResetProcessState();
    }

    test::TMemoryProxyList mappers;
    TOwned<TLevelList> top;
    TCustomer *customer = nullptr;
    TSamplingScheme *scheme = nullptr;
    TInspection *inspection = nullptr;
    std::vector<std::int32_t> keys;
    std::vector<QString> names;
};

TReportTree &tree()
{
    static TReportTree t;
    return t;
}

// The room figure of each total, in the same families as the list's totals.
std::vector<std::function<double(TSampleLevel *)>> roomFigures()
{
    std::vector<std::function<double(TSampleLevel *)>> out;
    out.emplace_back([](R *Room) { return TSampleLevelList::StateInspected(Room->GetSampleState()) ? 1 : 0; });
    out.emplace_back([](R *Room) { return SampleStateAccepted(Room->GetSampleState()) ? 1 : 0; });
    out.emplace_back([](R *Room) { return Room->GetSampleState() == S::sAcceptedWithoutInspection ? 1 : 0; });
    out.emplace_back([](R *Room) { return Room->GetSampleState() == S::sRejected ? 1 : 0; });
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
#define KV_SURFACE(E, Sf, Sfx, G, P)                                                               \
    out.emplace_back([](R *Room) { return Room->AcceptedSurface(R::Sf, R::G, R::P) ? 0 : 1; });    \
    out.emplace_back([](R *Room) { return Room->SurfaceError(R::Sf, R::G, R::P) ? 1 : 0; });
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
    const auto figures = roomFigures();
    for (auto _ : State) {
        double sum = 0;
        for (int s = 0; s < strata->GetCount(); ++s) {
            const std::int32_t key = strata->GetItems(s)->GetStrataOID();
            for (const auto &figure : figures)
                for (int r = 0; r < rooms->GetCount(); ++r)
                    if (t.keys[std::size_t(r)] == key)
                        sum += figure(rooms->GetItems(r));
        }
        benchmark::DoNotOptimize(sum);
    }
    State.counters["totals"] = double(figures.size());
}
BENCHMARK(BM_StrataReportPlainLoop)->Unit(benchmark::kMillisecond);

} // namespace
