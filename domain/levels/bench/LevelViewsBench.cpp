// Level views against plain data: room recalculations moving sums through a five-level customer
// (against arrays added along the same ancestor chains), and the count of the rooms linked to a
// basis model (against a loop comparing each room's basis-model user ID). The levels live in a
// store that keeps nothing, so that the figures are the level code's, not a test store's.

#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/tests/support/NullProxies.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using namespace kv;

constexpr int kRecalculations = 10000;
constexpr int kSumsPerRoom = 8;

struct TEnv {
    TEnv()
    {
        test::ResetProcessState();
        RegisterLevelList();
        RegisterDefaultCustomer();
        for (const test::TMapperClass &c : test::LevelTreeMapperClasses())
            mappers.AddProxy(*c.Class, c.List);
        SetProcessProxyList(&mappers);
        list = MakeOwned<TLevelList>();
        list->SetLoaded(true);
        customer = static_cast<TCustomer *>(list->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("C1")); // a level with a user ID is stored and gets its key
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
    TLevel *add(TLevel *Owner, TLevelType Type)
    {
        TLevel *level = Owner->GetLevelList()->Add(Type);
        level->SetUserID(QString::number(++levels));
        level->GetLevelList()->SetLoaded(true);
        return level;
    }
    // Customer, building, floor, floor part, room: Buildings x 4 floors x 2 parts x RoomsPerPart rooms.
    std::vector<TLevel *> build(int Buildings, int RoomsPerPart)
    {
        std::vector<TLevel *> rooms;
        for (int b = 0; b < Buildings; ++b) {
            TLevel *building = add(customer, TLevelType::ltBuilding);
            for (int f = 0; f < 4; ++f) {
                TLevel *floor = add(building, TLevelType::ltFloor);
                for (int p = 0; p < 2; ++p) {
                    TLevel *part = add(floor, TLevelType::ltFloorPart);
                    for (int r = 0; r < RoomsPerPart; ++r)
                        rooms.push_back(add(part, TLevelType::ltRoom));
                }
            }
        }
        return rooms;
    }

    test::TNullProxyList mappers;
    TOwned<TLevelList> list;
    TCustomer *customer = nullptr;
    int levels = 0;
};

TObjectType objectOf(int I) { return TObjectType(1 + I % 7); }
TPeriodType periodOf(int I) { return I < 4 ? TPeriodType::ptPeriod1 : TPeriodType::ptPeriod2; }

void setSums(TLevel *Room, int Seed)
{
    for (int i = 0; i < kSumsPerRoom; ++i)
        Room->GetSumList()->GetOrAddSum(objectOf(i), TWorkType::wtCleaning, periodOf(i), TPlanType::ptPlanType0)
            ->SetTime(1 + (Seed + i) % 17);
}

// One timed recalculation (valgrind --toggle-collect='*timedRecalculation*').
[[gnu::noinline]] void timedRecalculation(TLevel *Room, int Seed)
{
    Room->SubtractTotals(TPlanType::ptAllPlanTypes, true);
    setSums(Room, Seed);
    Room->AddTotals(TPlanType::ptAllPlanTypes, true);
}

void BM_RecalculateRoomsDomain(benchmark::State &state)
{
    TEnv env;
    std::vector<TLevel *> rooms = env.build(5, 25); // 1 000 rooms
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        setSums(rooms[r], int(r));
        rooms[r]->AddTotals(TPlanType::ptAllPlanTypes, false);
    }
    const std::int64_t writesBefore = env.mappers.WriteCount();
    std::int64_t recalculations = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRecalculations; ++i)
            timedRecalculation(rooms[std::size_t(i) % rooms.size()], i);
        recalculations += kRecalculations;
    }
    // The customer's totals must be the rooms' sums, as the plain arrays' are.
    const auto time0 = [](TLevelTotalSumList *Sums) {
        return Sums->GetTime(objectOf(0), TWorkType::wtCleaning, periodOf(0), TPlanType::ptPlanType0);
    };
    double rooms0 = 0;
    for (TLevel *room : rooms)
        rooms0 += time0(room->GetSumList());
    if (rooms0 != time0(env.customer->GetSumTotalList()) || env.mappers.FailureCount() > 0)
        state.SkipWithError("the customer's totals are not its rooms' sums");
    state.counters["rooms"] = double(rooms.size());
    state.counters["writes/recalc"] =
        double(env.mappers.WriteCount() - writesBefore) / double(std::max<std::int64_t>(1, recalculations));
}
BENCHMARK(BM_RecalculateRoomsDomain)->Unit(benchmark::kMillisecond);

// The baseline: each level's sums in an array, every room knowing its four ancestors. A sum carries
// what a level sum carries (time, cost and the two working areas), and all four are moved.
void BM_RecalculateRoomsPlain(benchmark::State &state)
{
    struct TSum { double Time = 0, Cost = 0, WorkingArea = 0, AvgWorkingArea = 0; };
    using TSums = std::array<TSum, kSumsPerRoom>;
    struct TRoom { TSums Sums{}; std::array<TSums *, 4> Ancestors{}; };
    std::vector<TSums> levels(1 + 5 * (1 + 4 * (1 + 2)));
    std::vector<TRoom> rooms;
    std::size_t next = 1;
    for (int b = 0; b < 5; ++b) {
        TSums *building = &levels[next++];
        for (int f = 0; f < 4; ++f) {
            TSums *floor = &levels[next++];
            for (int p = 0; p < 2; ++p) {
                TSums *part = &levels[next++];
                for (int r = 0; r < 25; ++r)
                    rooms.push_back({{}, {part, floor, building, &levels[0]}});
            }
        }
    }
    for (auto _ : state)
        for (int i = 0; i < kRecalculations; ++i) {
            TRoom &room = rooms[std::size_t(i) % rooms.size()];
            for (TSums *a : room.Ancestors)
                for (std::size_t k = 0; k < kSumsPerRoom; ++k) {
                    TSum &to = (*a)[k];
                    const TSum &from = room.Sums[k];
                    to.Time -= from.Time;
                    to.Cost -= from.Cost;
                    to.WorkingArea -= from.WorkingArea;
                    to.AvgWorkingArea -= from.AvgWorkingArea;
                }
            for (int k = 0; k < kSumsPerRoom; ++k)
                room.Sums[std::size_t(k)].Time = 1 + (i + k) % 17;
            for (TSums *a : room.Ancestors)
                for (std::size_t k = 0; k < kSumsPerRoom; ++k) {
                    TSum &to = (*a)[k];
                    const TSum &from = room.Sums[k];
                    to.Time += from.Time;
                    to.Cost += from.Cost;
                    to.WorkingArea += from.WorkingArea;
                    to.AvgWorkingArea += from.AvgWorkingArea;
                }
            benchmark::DoNotOptimize(levels.data());
        }
}
BENCHMARK(BM_RecalculateRoomsPlain)->Unit(benchmark::kMillisecond);

// The timed calls, apart so that an instruction count can be confined to them
// (valgrind --toggle-collect='*timedAmount*').
[[gnu::noinline]] std::int32_t timedAmount(TCustomer &Customer, TBaseObject *Model, TActives Activities)
{
    return Customer.GetAmountByBaseObject(Model, Activities);
}

void BM_AmountByBasisModelDomain(benchmark::State &state)
{
    TEnv env;
    std::vector<TLevel *> rooms = env.build(25, 100); // 20 000 rooms
    // Stored models of the customer's basis set, as a loaded database has them.
    auto *set = static_cast<TBasisSet *>(TBaseObject::CreateInstance(TBasisSet::StaticClassInfo(), nullptr, 0));
    set->SetUserID(QStringLiteral("BS"));
    env.customer->SetBasisSet(set);
    const auto model = [&](const QString &UserID) {
        auto *m = static_cast<TBasisModel *>(TBaseObject::CreateInstance(TBasisModel::StaticClassInfo(), set, 0));
        m->SetUserID(UserID);
        return m;
    };
    TBasisModel *a = model(QStringLiteral("MA")), *b = model(QStringLiteral("MB"));
    for (std::size_t r = 0; r < rooms.size(); ++r)
        rooms[r]->SetBasisModel(r % 3 == 0 ? a : b);
    const TActives both{TActivities::acActive, TActivities::acInactive};
    env.customer->GetAmountByBaseObject(a, both); // the plans and placeholders are made once
    std::int32_t count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = timedAmount(*env.customer, a, both));
    if (count != std::int32_t((rooms.size() + 2) / 3))
        state.SkipWithError("wrong count");
    // A room changed after the counts is counted as it stands now.
    rooms[1]->SetBasisModel(a);
    if (env.customer->GetAmountByBaseObject(a, both) != count + 1)
        state.SkipWithError("the count did not follow a changed room");
    state.counters["rooms"] = double(rooms.size());
}
BENCHMARK(BM_AmountByBasisModelDomain)->Unit(benchmark::kMillisecond);

// The baseline: each room points at its model, whose user ID is compared as the level compares
// two objects' user IDs.
struct TPlainModel { QString UserID; };

[[gnu::noinline]] int timedPlainAmount(const std::vector<const TPlainModel *> &Rooms, const QString &UserID)
{
    int count = 0;
    for (const TPlainModel *model : Rooms)
        count += model->UserID == UserID ? 1 : 0;
    return count;
}

void BM_AmountByBasisModelPlain(benchmark::State &state)
{
    const TPlainModel a{QStringLiteral("MA")}, b{QStringLiteral("MB")};
    std::vector<const TPlainModel *> rooms;
    for (int r = 0; r < 20000; ++r)
        rooms.push_back(r % 3 == 0 ? &a : &b);
    for (auto _ : state)
        benchmark::DoNotOptimize(timedPlainAmount(rooms, a.UserID));
}
BENCHMARK(BM_AmountByBasisModelPlain)->Unit(benchmark::kMillisecond);

} // namespace
