// A 5,000-line customer change file (1,250 rooms, each an "[Level]" header, its "ID" and new Area
// and Parameter3Value lines) imported into a customer of 50,000 rooms stored on SQLite, against
// applying the same values and work states through the levels' own setters on levels found
// through a hash of the loaded tree. Both store through the mappers; each run writes new values.
#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/WinCEData.h"

#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/users/Users.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/ui/Ports.h"

#include <QCoreApplication>
#include <QHash>

#include <benchmark/benchmark.h>

#include <optional>

namespace kv {
namespace {

constexpr int kChangedRooms = 1250;

struct TStored {
    TStored()
    {
        SetPromptPort(&Prompt);
        RegisterUserList();
        Rights.emplace(9);
        Db.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
        Db.Execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        test::TRoomCustomer builder(Db);
        test::TRoomCustomerShape shape;
        shape.Buildings = 10;
        shape.FloorsPerBuilding = 10;
        shape.RoomsPerFloor = 500;
        shape.LinesPerRoom = 0;
        const std::int32_t oid = builder.Build(shape);
        Db.Reload();
        Rights->Reapply();
        Customer = static_cast<TCustomer *>(Db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        load(Customer);
        // Every 40th room takes a change.
        for (int i = 0; i < Rooms.size() && Changed.size() < kChangedRooms; i += 40)
            Changed << Rooms[i];
    }
    // The whole tree in memory, the levels by ID.
    void load(TLevel *Level)
    {
        ByID.insert(Level->GetOID(), Level);
        if (Level->GetLevelType() == TLevelType::ltRoom)
            Rooms << Level;
        TLevelList *children = Level->GetLevelList();
        for (int i = 0; i < children->GetCount(); ++i)
            load(children->GetItems(i));
    }
    double area(int Run, int Room) const { return 20 + Run % 50 + Room % 7 * 0.25; }
    double parameter(int Run, int Room) const { return Run + Room * 0.5; }
    QStringList changeFile(int Run) const
    {
        QStringList lines;
        for (int r = 0; r < Changed.size(); ++r) {
            lines << QStringLiteral("[Level]") << QStringLiteral("ID = %1").arg(Changed[r]->GetOID())
                  << QStringLiteral("Area = %1").arg(area(Run, r)) << QStringLiteral("Parameter3Value = %1").arg(parameter(Run, r));
        }
        return lines;
    }

    TScriptedPrompt Prompt;
    test::TMapperDatabase Db;
    std::optional<test::TRightsScope> Rights;
    TCustomer *Customer = nullptr;
    QList<TLevel *> Rooms, Changed;
    QHash<std::int32_t, TLevel *> ByID;
    int Run = 0;
};

TStored &stored()
{
    static TStored *s = new TStored; // left to the process's end
    return *s;
}

void BM_ImportChangeFile(benchmark::State &State)
{
    TStored &s = stored();
    THandPCManeger manager({}, nullptr);
    for (auto _ : State) {
        State.PauseTiming();
        const QStringList lines = s.changeFile(++s.Run);
        State.ResumeTiming();
        manager.ImportCustomerChanges(s.Customer, lines);
    }
    State.counters["lines"] = double(s.changeFile(0).size());
    State.counters["levels"] = double(s.ByID.size());
}
BENCHMARK(BM_ImportChangeFile)->Unit(benchmark::kMillisecond);

void BM_SettersThroughAHash(benchmark::State &State)
{
    TStored &s = stored();
    for (auto _ : State) {
        State.PauseTiming();
        const QStringList lines = s.changeFile(++s.Run);
        State.ResumeTiming();
        for (int r = 0; r < s.Changed.size(); ++r) {
            TLevel *level = s.ByID.value(s.Changed[r]->GetOID());
            const double area = s.area(s.Run, r);
            level->SetAreaNetto(area);
            level->SetAreaBrutto(area);
            level->SetWorkState(TWorkState::wsChanged);
            level->GetParameterInfo()->SetParameterValue(3, s.parameter(s.Run, r));
            level->SetWorkState(TWorkState::wsChanged);
        }
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_SettersThroughAHash)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv
