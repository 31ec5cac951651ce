// Recalculating a room of 300 rows on every change of its area, against a bare loop over 300
// plain structs doing the same arithmetic from precomputed occurrences and factors; and the heap
// allocations of a recalculation and of the occurrence calculation.

#include "app/calc/UCalcModel.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/tests/support/NullProxies.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

// Every allocation of the program is counted.
namespace {
// Counts up without atomics, so the figure is exact only while a single thread allocates. The
// benchmarks use differences of it, so allocations made earlier do not enter.
long long gAllocations = 0;
}

// The standard array and nothrow forms of new forward here by default, so they are counted too; a
// direct call of malloc is not.
void *operator new(std::size_t Size)
{
    ++gAllocations;
    // malloc(0) may return null, which would be mistaken for exhausted memory, so an empty request
    // takes one byte.
    if (void *p = std::malloc(Size ? Size : 1))
        return p;
    throw std::bad_alloc();
}
// Both forms must pair with the malloc above, hence free instead of the library's own delete.
void operator delete(void *P) noexcept { std::free(P); }
void operator delete(void *P, std::size_t) noexcept { std::free(P); }

namespace {

using namespace kv;
using K = TFreqPeriodType;
using PT = TPeriodType;
using OT = TObjectType;

constexpr int kChanges = 1000;
// Shared by the rated model and calcPlain; the two must use the same rate or the comparison in
// BM_PlainLoop fails.
constexpr double kRate = 300;

// Gives a fixed rate for any key, so costs include a rate although no customer is attached.
class TRatedModel : public calc::TCalcModel {
public:
    double GetCustomerCostPerHour(TPeriodType, TObjectType, TWorkType) const override { return kRate; }
};

// A model with a week profile, a calendar year and a room of 100 inventory objects with a method
// each, 50 floor and 50 wall objects: 300 rows, a third of them by area.
struct TRoom {
    // Installs its own proxy list for the whole process, so only one room may exist at a time.
    TRoom()
    {
        mappers.AddProxy(TPeriodProfile::StaticClassInfo(), &TPeriodProfileList::StaticClassInfo());
        mappers.AddProxy(TCalendarData::StaticClassInfo(), &TCalendarDataList::StaticClassInfo());
        mappers.AddProxy(TCalendarProfile::StaticClassInfo(), &TCalendarProfileList::StaticClassInfo());
        SetProcessProxyList(&mappers);
        profile = static_cast<TPeriodProfile *>(TBaseObject::CreateInstance(TPeriodProfile::StaticClassInfo(), nullptr, 0));
        profile->SetStandardData();
        calendar = static_cast<TCalendarData *>(TBaseObject::CreateInstance(TCalendarData::StaticClassInfo(), nullptr, 0));
        calendar->SetWeeks(52);
        calendar->SetMonths(12);
        // Days 0 to 4 get 50 and days 5 and 6 get 52: 5 * 50 + 2 * 52 = 354 in all.
        for (int d = 0; d < 7; ++d)
            calendar->SetOrdinary(EnumValue<TDayInWeek>(d), d < 5 ? 50 : 52);
        model.SetPeriodProfile(profile);
        model.SetCalendarData(calendar);
        model.SetP1Days(5);
        model.SetP1ThoInv(2);
        model.SetP2Days(2);
        model.SetAreaNetto(40);
        model.SetFactorWal(120);

        static constexpr std::array<std::pair<K, int>, 6> freqs{{{K::fptWeekly, 2}, {K::fptDaily, 1}, {K::fptWeekly, -2},
                                                                {K::fptMonthly, 1}, {K::fptTrim, 2}, {K::fptDailyThorough, 1}}};
        calc::TCalcElements &rows = model.GetElements();
        int n = 0;
        // Adds one row and answers its OID, which a method row then takes as its owner. The
        // running n varies frequency, period, amount, time and cost in cycles of different
        // lengths, so neighbouring rows differ while every run builds the same room.
        const auto add = [&](TItemType Item, OT Type, std::int32_t Owner, bool ByArea) {
            rows.NextNewRecID();
            calc::TElementInput in;
            in.ItemType = Item;
            in.ObjectType = Type;
            in.IDText = QStringLiteral("R%1").arg(n, 4, 10, QLatin1Char('0'));
            in.OID = rows.GetNewRecCounter();
            in.RelationIndex = Owner;
            in.UseLocalFreq = true;
            in.LocFreqPeriodType = freqs[std::size_t(n % 6)].first;
            in.LocFreqMultiDiv = freqs[std::size_t(n % 6)].second;
            in.LocPeriodType = n % 4 == 0 ? PT::ptPeriod1 : PT::ptNone;
            in.Amount = 1 + n % 3;
            in.ParameterA = ByArea ? TParameterType::ptAreaBased : TParameterType::ptAmount;
            // AddElement answers an index. Time, cost and work type are set on the stored row
            // itself, as they are not passed in the input.
            calc::TCalcElement &row = *rows.GetElement(rows.AddElement(in));
            row.Time = 10 + n % 7;
            row.Cost = 0.5 * (n % 5);
            row.WorkType = TWorkType::wtCleaning;
            ++n;
            return row.OID;
        };
        // The inner call runs first, because its OID is an argument of the outer one: object i is
        // row n = 2i and its method n = 2i + 1. Objects therefore use the even entries of freqs
        // and methods the odd ones.
        for (int i = 0; i < 100; ++i)
            add(TItemType::itMethod, OT::otInventory, add(TItemType::itObject, OT::otInventory, 0, false), false);
        for (int i = 0; i < 50; ++i)
            add(TItemType::itObject, OT::otFloor, 0, true);
        for (int i = 0; i < 50; ++i)
            add(TItemType::itObject, OT::otWall, 0, true);
        // Turned on after the rows are in place; from here the benchmark only has to set the area.
        model.SetCalcOnChange(true);
    }
    // The lists are reset while the proxies are still installed. The process-wide pointer is
    // cleared before the member it points to is destroyed, or it would dangle.
    ~TRoom()
    {
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }

    test::TNullProxyList mappers;
    TPeriodProfile *profile = nullptr;
    TCalendarData *calendar = nullptr;
    TRatedModel model;
};

void BM_RecalculateOnAreaChange(benchmark::State &State)
{
    TRoom room;
    double area = 40;
    long long allocations = 0;
    for (auto _ : State) {
        const long long before = gAllocations;
        // The area grows on each step and never returns to an earlier value, so every call is a
        // real change. Steps of 0.25 are exact in binary; one iteration adds 250.
        for (int i = 0; i < kChanges; ++i)
            room.model.SetAreaNetto(area += 0.25);
        allocations += gAllocations - before;
    }
    const double recalculations = double(State.iterations()) * kChanges;
    State.counters["rows"] = room.model.GetElements().Count() - 14;
    // A rate that is inverted reads as seconds per recalculation: 2000 recalculations in 0.1 s
    // give 50 microseconds.
    State.counters["per_recalc"] = benchmark::Counter(recalculations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    State.counters["allocs_per_recalc"] = double(allocations) / recalculations;
}
BENCHMARK(BM_RecalculateOnAreaChange)->Unit(benchmark::kMillisecond);

// The same arithmetic over plain structs: occurrences and factors looked up beforehand.
struct TPlainRow {
    // Indexed directly by period type 1 to 30; slot 0 stays unused.
    std::array<double, 31> occurrences{}, factors{}, times{}, costs{};
    double time = 0, cost = 0, amount = 0;
    bool byArea = false;
};

// A row's 30 times and costs at Area.
void calcPlain(TPlainRow &P, double Area)
{
    // A row by area holds its amount per unit of area, so a new area needs no other change to the
    // row.
    const double amount = P.byArea ? P.amount * Area : P.amount;
    for (std::size_t t = 1; t <= 30; ++t) {
        const double time = P.occurrences[t] * P.time * amount;
        // The row's own cost scales with the factor, the rate with the time: kRate / 6000 is 0.05,
        // so a time of 10 adds 0.5.
        double cost = P.cost * P.factors[t] * amount;
        if (time != 0)
            cost += kRate / 6000 * time;
        P.times[t] = time;
        P.costs[t] = cost;
    }
}

void BM_PlainLoop(benchmark::State &State)
{
    // Holds copies of the figures, so the room can be torn down before timing starts.
    std::vector<TPlainRow> plain;
    {
        TRoom room; // the occurrences the engine gives, taken once
        const calc::TCalcElements &rows = room.model.GetElements();
        const double area = room.model.GetAreaNetto();
        for (int i = 0; i < rows.Count(); ++i) {
            const calc::TCalcElement &r = *rows.GetElement(i);
            if (r.ItemType == TItemType::itHeader || r.ItemType == TItemType::itSpace)
                continue;
            TPlainRow p;
            p.time = r.Time;
            p.cost = r.Cost;
            p.byArea = rows.GetParameterA(i) == TParameterType::ptAreaBased;
            // Takes the current area out again, since calcPlain multiplies by it: 80 at area 40 is
            // kept as 2 and gives 80.5 at 40.25.
            p.amount = rows.GetAmount(i) / (p.byArea ? area : 1);
            const double unit = r.Time * rows.GetAmount(i);
            for (int t = 1; t <= 30; ++t) {
                // Works the occurrences back from the engine's time: 100 for a row of time 10 and
                // amount 2 gives 5. A zero unit would divide by zero and gets 0.
                p.occurrences[std::size_t(t)] = unit != 0 ? r.GetTime(t) / unit : 0;
                p.factors[std::size_t(t)] = r.GetAvgDailyFactor(t);
            }
            // The loop is only a fair measure while it gives what the engine gives.
            calcPlain(p, area);
            for (int t = 1; t <= 30; ++t) {
                // The tolerance is relative for values above 1 and an absolute 1e-9 below, so
                // figures near zero do not fail on rounding.
                const auto close = [](double A, double B) { return std::abs(A - B) <= 1e-9 * std::max(1.0, std::abs(B)); };
                // Times with a nonzero unit match by construction, having been derived from the
                // same figures; the costs are the stronger test, as they are built from factor and
                // rate.
                if (!close(p.times[std::size_t(t)], r.GetTime(t)) || !close(p.costs[std::size_t(t)], r.GetCost(t))) {
                    State.SkipWithError("the plain loop does not give the engine's times and costs");
                    return;
                }
            }
            plain.push_back(p);
        }
    }
    // Starts at the same area and takes the same steps as BM_RecalculateOnAreaChange, so both
    // benchmarks work through the same values.
    double area = 40;
    for (auto _ : State) {
        for (int i = 0; i < kChanges; ++i) {
            area += 0.25;
            for (TPlainRow &p : plain)
                calcPlain(p, area);
            // Acts as a reader of the stored times and costs, which nothing else uses, so the
            // passes are not optimised away.
            benchmark::ClobberMemory();
        }
    }
    State.counters["rows"] = double(plain.size());
    State.counters["per_recalc"] = benchmark::Counter(double(State.iterations()) * kChanges,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);

void BM_CalcPeriodOccurrences(benchmark::State &State)
{
    TRoom room;
    // Eight kinds by four period states make 32 calls per iteration; the reported time is for all
    // 32, while the allocation counter is per call.
    static constexpr K kinds[] = {K::fptWeekly, K::fptDaily, K::fptTrim, K::fptMonthly, K::fptWeeklyLight,
                                  K::fptPeriodThorough, K::fptDailyThorough, K::fptSpring};
    long long allocations = 0, calls = 0;
    double sum = 0;
    for (auto _ : State) {
        const long long before = gAllocations;
        for (K kind : kinds)
            for (PT state : {PT::ptPeriod1, PT::ptPeriod2, PT::ptPeriod3, PT::ptSpring}) {
                // Fresh output variables for each call, so no result carries over into the next.
                double extra = 0, raw = 0, rawExtra = 0;
                sum += room.model.CalcPeriodOccurrences(kind, state, 2, OT::otFloor, TWorkType::wtCleaning,
                                                        TParameterType::ptAmount, TParameterType::ptAmount, false,
                                                        TModelFloorType::mftNormalMet1P1, extra, raw, rawExtra);
                ++calls;
            }
        allocations += gAllocations - before;
    }
    // Uses the summed results once after the loop, so the calls cannot be dropped as having no
    // effect.
    benchmark::DoNotOptimize(sum);
    State.counters["allocs_per_call"] = double(allocations) / double(calls);
}
BENCHMARK(BM_CalcPeriodOccurrences);

} // namespace
