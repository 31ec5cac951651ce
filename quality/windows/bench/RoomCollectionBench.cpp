// "Add all" of the room collection offscreen on a customer of 20 000 rooms in 2 000 floors (20
// buildings of 100 floors of 10 rooms: 22 020 nodes), against building the same items (same
// texts, same parents) from a prepared list and sorting them with the same comparison. The
// difference is the scheme's check of every level, the node texts and the buildings-tree marks.
#include "quality/windows/FrmCollectRooms.h"
#include "quality/windows/TreeNodes.h"

#include "domain/helpers/TextHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/users/Users.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;

constexpr int kBuildings = 20;
constexpr int kFloorsPerBuilding = 100;
constexpr int kRoomsPerFloor = 10;

struct TPlanned {
    QString UserID, Text;
    int Parent;
};

struct TFixture {
    TFixture()
    {
        RegisterUserList();
        TUserList::AddUser(7);
        TUserList::SetActiveUser(7);
        auto *top = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
        Customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        Customer->SetUserID(QStringLiteral("CU"));
        for (int b = 1; b <= kBuildings; ++b) {
            TLevel *building = Customer->GetLevelList()->Add(TLevelType::ltBuilding);
            building->SetUserID(QStringLiteral("B%1").arg(b));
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
        Scheme = static_cast<TSamplingScheme *>(Customer->GetSamplingSchemeList()->Add());
        Scheme->SetINSTA800Inspection(false);
        Scheme->SetHygienicInspection(false);
        db.List->Update(nullptr);
        Dialog = new quality::TFormRoomCollection(nullptr, Scheme);
        Dialog->SetCustomer(Customer);
        Dialog->show();
        QTreeWidget *buildings = Dialog->FraPages1->tvBuildings;
        while (Dialog->FraPages1->Filling() || buildings->topLevelItemCount() == 0)
            QCoreApplication::processEvents();
    }
    test::TMapperDatabase db;
    TCustomer *Customer = nullptr;
    TSamplingScheme *Scheme = nullptr;
    quality::TFormRoomCollection *Dialog = nullptr;
};

TFixture &Fixture()
{
    // Left to the process's end: the application is gone by then.
    static TFixture *fixture = new TFixture;
    return *fixture;
}

int countNodes(QTreeWidget *Tree)
{
    int n = 0;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        ++n;
    return n;
}

void BM_AddAll(benchmark::State &State)
{
    TFixture &f = Fixture();
    for (auto _ : State) {
        f.Dialog->ActionAddAll->trigger();
        State.PauseTiming();
        State.counters["nodes"] = double(countNodes(f.Dialog->trSelRooms));
        State.ResumeTiming();
    }
}
BENCHMARK(BM_AddAll)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class TPlainItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    QString UserID;
    bool operator<(const QTreeWidgetItem &Other) const override
    {
        const int byID = CompareTextEx(UserID, static_cast<const TPlainItem &>(Other).UserID);
        return byID != 0 ? byID < 0 : CompareTextEx(text(0), Other.text(0)) < 0;
    }
};

void BM_PreparedItems(benchmark::State &State)
{
    TFixture &f = Fixture();
    // The same texts and parents, taken from a finished "Add all".
    f.Dialog->ActionAddAll->trigger();
    std::vector<TPlanned> plan;
    QHash<QTreeWidgetItem *, int> index;
    for (QTreeWidgetItemIterator it(f.Dialog->trSelRooms); *it; ++it) {
        index.insert(*it, int(plan.size()));
        plan.push_back({quality::NodeObject(*it)->GetUserID(), (*it)->text(0), (*it)->parent() ? index.value((*it)->parent()) : -1});
    }
    QTreeWidget tree;
    tree.resize(300, 500);
    tree.show();
    for (auto _ : State) {
        tree.setUpdatesEnabled(false);
        tree.clear();
        std::vector<QTreeWidgetItem *> items;
        items.reserve(plan.size());
        for (const TPlanned &p : plan) {
            auto *item = p.Parent < 0 ? new TPlainItem(&tree) : new TPlainItem(items[size_t(p.Parent)]);
            item->UserID = p.UserID;
            item->setText(0, p.Text);
            items.push_back(item);
        }
        tree.sortItems(0, Qt::AscendingOrder);
        tree.setUpdatesEnabled(true);
        State.PauseTiming();
        State.counters["nodes"] = double(items.size());
        State.ResumeTiming();
    }
}
BENCHMARK(BM_PreparedItems)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The customer's database in memory: filling it writes level by level, and the disk's flushes
    // would time the fixture rather than the dialog.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
