// The level tree of a customer of 20 021 levels (20 buildings of 10 floors of 99 rooms) built by
// the level kind of the tree operations, run to its end as when a user opens the room selection
// of a large customer, against a plain loop over the same levels that computes the same node
// texts and fonts and inserts the items in one batch with the tree's updates off.
#include "quality/windows/TreeOperation.h"
#include "quality/windows/TreeNodes.h"

#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;

// The total follows from the nesting: 1 customer + 20 buildings + 20 * 10 = 200 floors + 200 * 99
// = 19,800 rooms makes 20,021 levels.
constexpr int kBuildings = 20;
constexpr int kFloorsPerBuilding = 10;
constexpr int kRoomsPerFloor = 99;

struct TFixture {
    TFixture()
    {
        // An active user is a precondition of the plain loop, which dereferences GetActiveUser()
        // to reach the settings for the node texts.
        RegisterUserList();
        TUserList::AddUser(7);
        TUserList::SetActiveUser(7);
        auto *top = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
        Customer = top->Add(TLevelType::ltCustomer);
        Customer->SetUserID(QStringLiteral("CU"));
        for (int b = 1; b <= kBuildings; ++b) {
            TLevel *building = Customer->GetLevelList()->Add(TLevelType::ltBuilding);
            building->SetUserID(QStringLiteral("B%1").arg(b));
            // Buildings 5, 10, 15 and 20 are inactive, so that the tree also has nodes to strike
            // out.
            building->SetInActive(b % 5 == 0);
            for (int f = 1; f <= kFloorsPerBuilding; ++f) {
                TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
                floor->SetUserID(QStringLiteral("F%1").arg(f));
                for (int r = 1; r <= kRoomsPerFloor; ++r) {
                    TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
                    room->SetUserID(QStringLiteral("R%1").arg(r));
                    room->SetText(QStringLiteral("Room %1").arg(r));
                }
            }
        }
        db.List->Update(nullptr);
        Tree.resize(400, 600);
    }
    test::TMapperDatabase db;
    TLevel *Customer = nullptr;
    // Used by both benchmarks in turn; each one clears it at the end of an iteration, so neither
    // starts on the other's nodes.
    QTreeWidget Tree;
};

// Built on the first call, which comes from a benchmark body and thus after main has made the
// QApplication that the Tree widget needs.
TFixture &Fixture()
{
    // Left to the process's end: the application is gone by then.
    static TFixture *fixture = new TFixture;
    return *fixture;
}

void BM_LevelOperation(benchmark::State &State)
{
    TFixture &f = Fixture();
    for (auto _ : State) {
        quality::TLevelOperation op;
        op.CheckQualityProfile = true;
        op.SetTree(&f.Tree);
        op.Level = f.Customer;
        op.Execute();
        // Execute may return with the operation still running, so events are processed until it
        // reports its end. The time taken by the event loop is part of the result.
        while (op.IsRunning())
            QCoreApplication::processEvents();
        State.PauseTiming();
        // The recursive search counts nodes at every depth, and a tree without a first item gives
        // 0. Counting and clearing both lie within the pause and add nothing to the time.
        State.counters["nodes"] = double(f.Tree.topLevelItem(0) ? f.Tree.findItems(QString(), Qt::MatchContains | Qt::MatchRecursive).size() : 0);
        f.Tree.clear();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_LevelOperation)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Adds a level before its children, since each child's item is constructed on its parent's; a null
// Parent makes a root. The recursion ends at a level with no list or an empty one.
void addPlain(QTreeWidget &Tree, QTreeWidgetItem *Parent, TLevel *Level, const TUserSettings &Settings)
{
    auto *item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(&Tree);
    item->setText(0, Settings.GetNodeText(Level));
    item->setData(0, quality::nrObject, QVariant::fromValue(reinterpret_cast<quintptr>(Level)));
    item->setData(0, quality::nrStateIndex, -1);
    const bool struck = Level->InActiveSelfOrParent();
    bool italic = false;
    // Relies on the order of the TLevelType values: only types after ltRoomGrp are asked for a
    // profile. Italic marks a missing service, a missing profile or a profile with a negative OID;
    // a null service leaves profile null and so ends up italic.
    if (Level->GetLevelType() > TLevelType::ltRoomGrp) {
        TServiceInfo *service = Level->GetServiceInfo();
        TQualityProfile *profile = service ? service->GetQualityProfile() : nullptr;
        italic = !profile || profile->GetOID() < 0;
    }
    // A node that is neither struck nor italic gets no font of its own and is drawn in the tree's.
    if (struck || italic) {
        QFont font = Tree.font();
        font.setItalic(italic);
        font.setStrikeOut(struck);
        item->setFont(0, font);
    }
    if (TLevelList *children = Level->GetLevelList())
        for (int i = 0; i < children->GetCount(); ++i)
            addPlain(Tree, item, static_cast<TLevel *>(children->GetItem(i)), Settings);
}

void BM_PlainLoop(benchmark::State &State)
{
    TFixture &f = Fixture();
    const TUserSettings &settings = *TUserList::GetActiveUser()->GetSettings();
    for (auto _ : State) {
        f.Tree.clear();
        // Updates stay off for the whole batch and come back on before the pause, so the cost of
        // switching them on is measured too.
        f.Tree.setUpdatesEnabled(false);
        addPlain(f.Tree, nullptr, f.Customer, settings);
        f.Tree.setUpdatesEnabled(true);
        State.PauseTiming();
        f.Tree.clear();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while the QApplication is constructed, so the variable has to
    // be set before that line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
