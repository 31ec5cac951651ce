// Moving 500 marked rooms as the mouse-up does it (the undo snapshot through the problem domain's
// edit command, the transform and the save of every drawing in one transaction) against the store
// alone: TLevel::UpdateDrawing of the same 500 levels with their moved drawings in one
// transaction. On SQLite, and on the test PostgreSQL server (KALVORA_PG_HOST/PORT/USER/PASSWORD,
// e.g. the one ./kalvora.sh test starts) in the same run.

#include "app/calc/tests/RoomCustomer.h"
#include "app/cad/engine/CADSaveTransform.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADUndo.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"
#include "app/cad/engine/bench/BenchHost.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Teams.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "domain/users/Users.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

using namespace kv;
using test::TStoreFlavour;

namespace {

// Times a move of marked rooms through the engine, the storing of moved drawings alone and the
// undo snapshot alone. Each benchmark builds its own TStoredRooms, which fills a store, gives each
// room a drawing, connects the engine's global ports to that store and marks the rooms; its
// destructor disconnects them again. For a move, nextMove sets the shift and
// CAD_TransformMarkedItems carries it out, with the undo and transaction ports leading back to the
// problem domain and the store's list. The command list is emptied outside the timing.
constexpr int kRooms = 500;

class TListTransactions : public ICADTransactionPort {
public:
    bool BeginTransaction() override
    {
        // False tells the caller that a transaction is already open and that it must not end it;
        // only the one who got true calls EndTransaction.
        if (List->GetInTransaction())
            return false;
        List->BeginTransaction();
        return true;
    }
    void EndTransaction() override { List->EndTransaction(); }
    TProxyList *List = nullptr;
};

class TDomainUndo : public ICADUndoPort {
public:
    // The same call, with the same false, that BM_UndoSnapshot times alone.
    void PushEditCommand(const std::vector<TObject *> &Objects) override { Domain->PushEditCommand(Objects, false); }
    TProblemDomain *Domain = nullptr;
};

// A main window whose problem domain completes its commands.
class TQuietHost : public bench::TBenchHost {
public:
    bool DrawingPageShown() const override { return false; }
    void ConfirmCommands() override { Domain->ConfirmCommands(); }
    TProblemDomain *Domain = nullptr;
};

TCAD_BasePtInfoTblRec table(std::initializer_list<TCAD_XYRec> Corners, TCAD_PointType First)
{
    TCAD_BasePtInfoTblRec t;
    for (const TCAD_XYRec &c : Corners) {
        TCAD_PtInfoRec p;
        // Relies on the enum listing the type of the following points directly after the start
        // type, for walls, holes and lines alike.
        p.PointType = t.Points.empty() ? First : TCAD_PointType(int(First) + 1);
        p.Pt = c;
        t.Points.push_back(p);
    }
    t.Count = int(t.Points.size());
    return t;
}

// A 4 m room with a hole, a line, its anchor and two texts.
std::unique_ptr<TCAD_CADObjectsRec> roomAt(double X, double Y)
{
    auto d = InitializeCADPtr();
    TCAD_CADObjectRec o;
    InitializeCADObject(o);
    o.Walls = table({{X, Y}, {X + 400, Y}, {X + 400, Y + 400}, {X, Y + 400}}, TCAD_PointType::ptPlusWallStart);
    o.MinusWalls.push_back(table({{X + 100, Y + 100}, {X + 200, Y + 100}, {X + 200, Y + 200}}, TCAD_PointType::ptMinusWallStart));
    o.Lines.push_back(table({{X + 50, Y + 300}, {X + 350, Y + 300}}, TCAD_PointType::ptLineStart));
    o.Texts.Anchor = {TCAD_PointType::ptTextAnchor, TPenStyle::psSolid, {X + 12, Y + 388}};
    o.Texts.Texts.resize(2);
    o.Texts.Texts[0].FontSize = 10;
    o.Texts.Texts[1].FontSize = 8;
    o.Texts.Texts[1].Pos.Pt = {0, 40};
    o.Texts.Count = 2;
    // Needs walls and holes in place: the outer ring encloses 400 x 400 = 160,000 square units,
    // the triangular hole takes 5,000 of them.
    CalcObjectArea(o.Walls, o.MinusWalls, o.AreaBrutto, o.AreaNetto, o.Circumference, d->Quality);
    d->Objects.push_back(o);
    d->Count = 1;
    return d;
}

// 500 rooms of one customer stored with their drawings, the engine's ports on the store.
struct TStoredRooms {
    explicit TStoredRooms(TStoreFlavour Flavour) : store(test::MakeMapperStore(Flavour))
    {
        RegisterTimeStandardLists();
        RegisterStaffLists();
        RegisterUserList();
        rights.emplace(9);
        test::TRoomCustomerShape shape;
        shape.FloorsPerBuilding = 5;
        // 100 rooms on each of five floors. kRooms must stay divisible by 5, or the division drops
        // rooms that the items count still includes.
        shape.RoomsPerFloor = kRooms / 5;
        shape.LinesPerRoom = 1;
        const std::int32_t oid = test::TRoomCustomer(*store).Build(shape);
        if (store->Sqlite())
            store->Reload();
        else
            store->ReloadAsOpened();
        rights->Reapply();
        auto *customer = static_cast<TCustomer *>(store->MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        // A std::function, because the lambda has to call itself; it goes down through all levels
        // below the customer and collects the rooms without owning them.
        const std::function<void(TLevel *)> walk = [&](TLevel *Level) {
            if (Level->GetLevelType() == TLevelType::ltRoom)
                rooms.push_back(Level);
            for (int i = 0; i < Level->GetLevelList()->GetCount(); ++i)
                walk(Level->GetLevelList()->GetItems(i));
        };
        walk(customer);
        // Fifty rooms to a row, 500 apart, so the 400 wide rooms don't touch: room 123 stands at
        // column 23, row 2, that is X = 11500, Y = 1000. The integer division gives the row and
        // must come before the conversion to double.
        for (std::size_t i = 0; i < rooms.size(); ++i)
            rooms[i]->SetDrawing(roomAt(500.0 * double(i % 50), 500.0 * double(i / 50)));
        // Stores the new drawings now, so that no timed loop carries this first save.
        store->List->Update(nullptr);
        transactions.List = store->List.get();
        undo.Domain = &domain;
        host.Domain = &domain;
        // Clears marks and moves left by an earlier benchmark in the process; the marks below have
        // to come after it.
        CAD_Engine() = EngineState{};
        CAD_SetHost(&host);
        CAD_SetTransactionPort(&transactions);
        CAD_SetUndoPort(&undo);
        for (TLevel *room : rooms)
            CAD_Engine().MarkedList.push_back({room, TCAD_ObjType::otWalls, 0, 0, 0, false});
        CAD_RecalcMarkedBounds();
    }
    ~TStoredRooms()
    {
        // The ports and the host are members of this object and the marks point at its levels, so
        // the engine lets go of them all before they are destroyed. The commands go while the
        // store is still open.
        CAD_SetUndoPort(nullptr);
        CAD_SetTransactionPort(nullptr);
        CAD_SetHost(nullptr);
        CAD_Engine() = EngineState{};
        domain.GetCommandList().Clear();
        store->Close();
    }
    // The next move: one centimetre right, then back.
    void nextMove()
    {
        TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
        m.Kind = TCAD_msrActionType::msrMove;
        // Flips before use: starting from 1, DX runs -1, 1, -1, and after every second move the
        // rooms are back where they began.
        sign = -sign;
        m.DX = sign;
        m.DY = 0;
    }

    // Declared first and so destroyed last, after the domain and the ports that work on it.
    std::unique_ptr<test::TMapperStore> store;
    std::optional<test::TRightsScope> rights;
    std::vector<TLevel *> rooms;
    TProblemDomain domain;
    TListTransactions transactions;
    TDomainUndo undo;
    TQuietHost host;
    double sign = 1;
};

bool available(benchmark::State &State, TStoreFlavour Flavour)
{
    if (Flavour == TStoreFlavour::postgres && !test::TestPostgresAvailable()) {
        // The benchmark must return after this without entering its timing loop.
        State.SkipWithError("no test PostgreSQL server (KALVORA_PG_HOST)");
        return false;
    }
    return true;
}

void application()
{
    // QApplication keeps references to argc and argv, so they have to live as long as it does.
    static int argc = 1;
    static char name[] = "cad_save_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Several benchmarks call this in one process, which may hold only one application object.
    if (!qApp)
        new QApplication(argc, argv);
}

void BM_MoveMarkedRooms(benchmark::State &State)
{
    const auto flavour = TStoreFlavour(State.range(0));
    if (!available(State, flavour))
        return;
    application();
    TStoredRooms rooms(flavour);
    // The breakdown's part without the undo snapshot.
    if (State.range(1) == 0)
        CAD_SetUndoPort(nullptr);
    for (auto _ : State) {
        rooms.nextMove();
        CAD_TransformMarkedItems();
        State.PauseTiming();
        // Dropping the snapshot untimed keeps its release out of the result and the list from
        // growing with the iterations.
        rooms.domain.GetCommandList().Clear();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * kRooms);
}

void BM_StoreMovedDrawings(benchmark::State &State)
{
    const auto flavour = TStoreFlavour(State.range(0));
    if (!available(State, flavour))
        return;
    application();
    TStoredRooms rooms(flavour);
    for (auto _ : State) {
        State.PauseTiming();
        rooms.nextMove();
        for (TLevel *room : rooms.rooms) {
            // Shifts the outer ring directly in the room's own drawing, untimed and without the
            // engine; nextMove is called here only for the sign.
            TCAD_CADObjectRec &o = room->GetDrawing()->Objects[0];
            for (TCAD_PtInfoRec &p : o.Walls.Points)
                p.Pt.X += rooms.sign;
        }
        State.ResumeTiming();
        const bool started = rooms.transactions.BeginTransaction();
        for (TLevel *room : rooms.rooms)
            room->UpdateDrawing();
        if (started)
            rooms.transactions.EndTransaction();
    }
    State.SetItemsProcessed(State.iterations() * kRooms);
}

// The breakdown of the undo snapshot alone: the 500 marked levels as the move takes them (each
// level's own line and its drawing's), and the 500 drawings without their levels' lines.
void BM_UndoSnapshot(benchmark::State &State)
{
    application();
    TStoredRooms rooms(TStoreFlavour::sqlite);
    std::vector<TObject *> objects;
    // The cast gives both branches one type: 0 takes the levels, 1 only their drawings.
    for (TLevel *room : rooms.rooms)
        objects.push_back(State.range(0) == 0 ? static_cast<TObject *>(room) : room->GetLevelDrawing());
    // The first export reads what the levels load on first use; the move's runs find it loaded.
    rooms.domain.PushEditCommand(objects, false);
    // The first timed run starts from an empty command list, like the later ones.
    rooms.domain.GetCommandList().Clear();
    for (auto _ : State) {
        rooms.domain.PushEditCommand(objects, false);
        State.PauseTiming();
        rooms.domain.GetCommandList().Clear();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * kRooms);
}

// The numbers are cast straight to TStoreFlavour, so they must match that enum's values.
void flavours(benchmark::internal::Benchmark *B) { B->ArgName("postgres")->Arg(0)->Arg(1); }

// Wall-clock time, since waiting for a database server costs this process no CPU time. The second
// argument 0 runs the move without the undo port.
BENCHMARK(BM_MoveMarkedRooms)
    ->ArgNames({"postgres", "snapshot"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_UndoSnapshot)->ArgName("drawingsOnly")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoreMovedDrawings)->Apply(flavours)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
