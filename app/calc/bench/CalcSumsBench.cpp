// Sums of a calculation against bare baselines: summing a 300-row room (against the same sums in
// a hash map), a level's sum list growing by 2 000 new sums with a lookup after each add (against
// the same records kept in a sorted vector), and the occasions of one week of a planning started
// five years back (against one started that week).

#include "app/calc/UCalcModel.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "domain/tests/support/NullProxies.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/DateUtils.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

using namespace kv;

constexpr int kRows = 300;
constexpr int kSums = 2000;
constexpr int kPeriods[] = {1, 2, 3, 7, 12};

void fillRoom(calc::TCalcModel &Model)
{
    calc::TCalcElements &rows = Model.GetElements();
    for (int i = 0; i < kRows; ++i) {
        rows.NextNewRecID();
        calc::TElementInput in;
        in.ItemType = TItemType::itObject;
        in.ObjectType = TObjectType(1 + i % 7);
        in.WorkType = TWorkType(1 + i % 5);
        in.OID = rows.GetNewRecCounter();
        calc::TCalcElement &r = *rows.GetElement(rows.AddElement(in));
        for (int p : kPeriods) {
            r.Times[std::size_t(p)] = 10 + i % 13;
            r.Costs[std::size_t(p)] = 1 + i % 3;
        }
    }
}

void BM_CalculateRoom(benchmark::State &State)
{
    calc::TCalcModel model;
    model.SetAreaNetto(25);
    fillRoom(model);
    for (auto _ : State) {
        model.GetCalcSums().Calculate();
        benchmark::DoNotOptimize(model.GetCalcSums().Count());
    }
}
BENCHMARK(BM_CalculateRoom);

// The same AddSum calls into a bare hash map of (time, cost) by key; a function of its own so
// that callgrind can count it alone.
struct TValue { double Time = 0, Cost = 0; };
using THashSums = std::unordered_map<int, TValue>;
[[gnu::noinline]] std::size_t sumIntoHashMap(const calc::TCalcElements &Rows, THashSums &Sums)
{
    Sums.clear();
    for (int i = 0; i < Rows.Count(); ++i) {
        const calc::TCalcElement *r = Rows.GetElement(i);
        if (r->ItemType == TItemType::itHeader)
            continue;
        for (int p = 1; p <= 30; ++p) {
            const double t = r->GetTime(p), c = r->GetCost(p);
            if (t == 0)
                continue;
            const int o = Ord(r->ObjectType), w = Ord(r->WorkType);
            for (int key : {p * 1000 + w * 10 + o, p * 1000 + w * 10, p * 1000 + o, p * 1000}) {
                TValue &v = Sums[key];
                v.Time += t;
                v.Cost += c;
            }
        }
    }
    return Sums.size();
}

void BM_CalculateRoomHashMap(benchmark::State &State)
{
    calc::TCalcModel model;
    fillRoom(model);
    const calc::TCalcElements &rows = model.GetElements();
    THashSums sums;
    for (auto _ : State)
        benchmark::DoNotOptimize(sumIntoHashMap(rows, sums));
}
BENCHMARK(BM_CalculateRoomHashMap);

struct TEnv {
    TEnv()
    {
        test::ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        for (const test::TMapperClass &c : test::LevelTreeMapperClasses())
            mappers.AddProxy(*c.Class, c.List);
        mappers.AddProxy(TPeriodProfile::StaticClassInfo());
        SetProcessProxyList(&mappers);
        list = MakeOwned<TLevelList>();
        list->SetLoaded(true);
        customer = static_cast<TCustomer *>(list->Add(TLevelType::ltCustomer));
        auto *profile = static_cast<TPeriodProfile *>(TBaseObject::CreateInstance(TPeriodProfile::StaticClassInfo(), nullptr, 0));
        profile->SetStandardData();
        customer->SetPeriodProfile(profile);
    }
    ~TEnv()
    {
        TPDList::GetInstance()->ResetLists(true);
        list->SetPersistent(false);
        list.reset();
        SetProcessProxyList(nullptr);
        mappers.Reset(true, true);
        test::ResetProcessState();
    }
    TLevel *room()
    {
        TLevel *level = customer->GetLevelList()->Add(TLevelType::ltRoom);
        level->GetLevelList()->SetLoaded(true);
        return level;
    }

    // A store that keeps nothing: the figures are the list's and the sums', not a test double's rows.
    test::TNullProxyList mappers;
    TOwned<TLevelList> list;
    TCustomer *customer = nullptr;
};

// The keys of the I-th new sum, spread over the key space out of order.
struct TKey { TObjectType O; TWorkType W; TPeriodType P; };
TKey keyOf(int I)
{
    const int k = (I * 7919) % kSums;
    return {TObjectType(k % 8), TWorkType((k / 8) % 12), TPeriodType((k / 96) % 31)};
}

// The timed parts of the two growth benchmarks are functions of their own for callgrind.
[[gnu::noinline]] void growLevelList(TLevelSumList &Sums)
{
    for (int i = 0; i < kSums; ++i) {
        const TKey k = keyOf(i);
        auto *s = static_cast<TLevelSum *>(Sums.Add());
        s->SetObjectType(k.O);
        s->SetWorkType(k.W);
        s->SetPeriodType(k.P);
        s->SetPlanType(TPlanType(2 + i / 651));
        benchmark::DoNotOptimize(Sums.GetSum(k.O, k.W, k.P, TPlanType(2 + i / 651)));
    }
}

void BM_LevelSumsGrowing(benchmark::State &State)
{
    TEnv env;
    for (auto _ : State) {
        State.PauseTiming();
        TLevelSumList *sums = env.room()->GetSumList();
        State.ResumeTiming();
        growLevelList(*sums);
    }
}
BENCHMARK(BM_LevelSumsGrowing)->Unit(benchmark::kMicrosecond);

// The same adds and lookups on plain data: each new sum a record with its four keys, inserted at
// its key's place in a vector kept in key order, then looked up by halving.
struct TPlainSum {
    TObjectType ObjectType;
    TWorkType WorkType;
    TPeriodType PeriodType;
    TPlanType PlanType;
    double Time = 0, Cost = 0, WorkingArea = 0, AvgWorkingArea = 0;
};
int keyOrder(const TPlainSum &S)
{
    return (((Ord(S.ObjectType) * 12 + Ord(S.WorkType)) * 31) + Ord(S.PeriodType)) * 7 + Ord(S.PlanType);
}

using TPlainSums = std::vector<std::unique_ptr<TPlainSum>>;

[[gnu::noinline]] void growSortedRecords(TPlainSums &Sums)
{
    const auto before = [](const std::unique_ptr<TPlainSum> &A, const TPlainSum &B) { return keyOrder(*A) < keyOrder(B); };
    const auto after = [](const TPlainSum &A, const std::unique_ptr<TPlainSum> &B) { return keyOrder(A) < keyOrder(*B); };
    for (int i = 0; i < kSums; ++i) {
        const TKey k = keyOf(i);
        auto sum = std::make_unique<TPlainSum>(TPlainSum{k.O, k.W, k.P, TPlanType(2 + i / 651)});
        const TPlainSum wanted = *sum;
        Sums.insert(std::upper_bound(Sums.begin(), Sums.end(), wanted, after), std::move(sum));
        const auto found = std::lower_bound(Sums.begin(), Sums.end(), wanted, before);
        benchmark::DoNotOptimize(found != Sums.end() && keyOrder(**found) == keyOrder(wanted) ? found->get() : nullptr);
    }
}

// Each pass's records stay, as each pass's room keeps its sums on the other side: both sides
// then build in fresh memory.
void BM_SortedVectorGrowing(benchmark::State &State)
{
    std::vector<TPlainSums> kept;
    for (auto _ : State) {
        State.PauseTiming();
        TPlainSums &sums = kept.emplace_back();
        State.ResumeTiming();
        growSortedRecords(sums);
    }
}
BENCHMARK(BM_SortedVectorGrowing)->Unit(benchmark::kMicrosecond);

void listOfDates(benchmark::State &State, int YearsBack)
{
    TEnv env;
    TLevel *room = env.room();
    auto *sum = static_cast<TLevelSum *>(room->GetSumList()->GetOrAddSum(TObjectType::otFloor, TWorkType::wtCleaning,
                                                                           TPeriodType::ptPeriod1, TPlanType::ptPlanType0));
    auto *week = static_cast<TWeekPlanning *>(sum->GetWeekPlanningList()->Add());
    week->SetFreqPeriodType(TFreqPeriodType::fptWeekly);
    week->SetPlanningCode(TDays{TDay::d01, TDay::d03});
    week->SetWeekStartDate(EncodeDate(2024 - YearsBack, 6, 3)); // Mondays both
    const TDateTime from = EncodeDate(2024, 6, 3), to = from + 6;
    for (auto _ : State)
        benchmark::DoNotOptimize(week->ListOfDates(from, to)->Count());
}
void BM_ListOfDatesFiveYearsBack(benchmark::State &State) { listOfDates(State, 5); }
void BM_ListOfDatesSameWeek(benchmark::State &State) { listOfDates(State, 0); }
BENCHMARK(BM_ListOfDatesFiveYearsBack);
BENCHMARK(BM_ListOfDatesSameWeek);

} // namespace
