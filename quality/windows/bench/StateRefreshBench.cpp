// The quality-control window's five-second state refresh over 20 customers with 200 schemes,
// 1,000 plans and 10,000 inspections, filters off and nothing changed since the last tick: the
// window's tick (every node refreshed through its object) against a plain loop that reads the same
// fields of the same objects and sets the same texts, pictures and colours on the same items.
// Both sides run in one program, offscreen; the objects live in memory after being stored on SQLite.

#include "quality/windows/FrmQualControlManagement.h"
#include "quality/windows/TreeNodes.h"

#include "domain/levels/Customers.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "persistence/collector/Collector.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <vector>

namespace {

using namespace kv;

// Each count is per parent, so they multiply: 20 * 10 * 5 gives the 1,000 plans and another * 10
// the 10,000 inspections. Raising one of them raises every level below it too.
constexpr int kCustomers = 20, kSchemesPerCustomer = 10, kPlansPerScheme = 5, kInspectionsPerPlan = 10;

struct TFixture {
    TFixture()
    {
        // Hooked up before the first object is added, so whatever the list reports from then on is
        // passed to the collector's observers.
        db.List->OnNotifyObservers = [](TBaseObject *Obj, TUpdateType Kind) {
            TCollectorFactory::GetCollector()->NotifyObservers(Obj, Kind);
        };
        TCollectorFactory::GetCollector();
        auto *top = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
        for (int c = 0; c < kCustomers; ++c) {
            auto *customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
            customer->SetUserID(QStringLiteral("C%1").arg(c));
            customer->SetText(QStringLiteral("Customer %1").arg(c));
            list.push_back(customer);
        }
        // The customers are stored first, then each customer's schemes, plans and inspections in
        // one Update at the end of its pass: 21 calls for 20 customers.
        db.List->Update(nullptr);
        // Dealt out in turn by n % 4. Two of the four, sSendToManualInput and sSendToDevice, count
        // as active in the plain loop below, so half of the inspections have a name to show in the
        // third column.
        const TInspectionState states[] = {TInspectionState::sNotStarted, TInspectionState::sSendToManualInput,
                                           TInspectionState::sSendToDevice, TInspectionState::sAccepted};
        // Runs on across plans instead of starting again at 0: the first plan ends at n = 9 with
        // states[1], the second begins at n = 10 with states[2]. Plans therefore differ in their
        // mix of states.
        int n = 0;
        for (TObject *object : list) {
            auto *customer = static_cast<TCustomer *>(object);
            for (int s = 0; s < kSchemesPerCustomer; ++s) {
                auto *scheme = static_cast<TSamplingScheme *>(customer->GetSamplingSchemeList()->Add());
                scheme->SetUserID(QStringLiteral("S%1").arg(s));
                scheme->SetText(QStringLiteral("Scheme %1").arg(s));
                for (int p = 0; p < kPlansPerScheme; ++p) {
                    auto *plan = static_cast<TSamplingPlan *>(scheme->GetSamplingPlanList()->Add());
                    plan->SetUserID(QStringLiteral("P%1").arg(p));
                    plan->SetText(QStringLiteral("Plan %1").arg(p));
                    for (int i = 0; i < kInspectionsPerPlan; ++i, ++n) {
                        auto *inspection = static_cast<TInspection *>(plan->GetInspectionList()->Add());
                        inspection->SetUserID(QStringLiteral("I%1").arg(i));
                        inspection->SetText(QStringLiteral("Round %1").arg(i));
                        inspection->SetStartDate(46000 + i);
                        inspection->SetSampleState(states[n % 4]);
                        // 7 shares no factor with the 4 states, so each state meets each of the
                        // names "Tablet 0" to "Tablet 6"; the pairs repeat after 28 inspections.
                        inspection->SetSyncReferenceName(QStringLiteral("Tablet %1").arg(n % 7));
                        inspection->SetActivePlanMode(TPlanMode::pmNormal);
                    }
                }
            }
            db.List->Update(nullptr);
        }
        window = std::make_unique<quality::TfrQualControlManagement>();
        // The benchmark calls the tick handler itself; a tick of the timer's own would add work
        // that no iteration accounts for.
        window->TimerIntervalStateChange->stop();
        // The window is handed the address of the fixture's own list, so the list has to stay in
        // place while the window is in use.
        window->SetCustomers(&list);
        window->ExpandAllNodes();
        // Pairs every node with its object once, in tree order, so the plain loop needs no lookup.
        // The node pointers hold only as long as the window keeps these items: anything that
        // rebuilds the tree after this point leaves them dangling.
        for (QTreeWidgetItemIterator it(window->TreeView); *it; ++it)
            items.push_back({*it, quality::NodeObject(*it)});
    }
    // The order matters. The window goes first, while its customers and the collector still exist.
    // The hook is cleared before the collector is freed, because db is a member and is torn down
    // only after this body; a notification from it would otherwise still call the collector.
    ~TFixture()
    {
        window.reset();
        db.List->OnNotifyObservers = nullptr;
        TCollectorFactory::FreeCollector();
    }

    struct TItem {
        QTreeWidgetItem *Node;
        TBaseObject *Object;
    };
    QTemporaryDir home;
    // Has to stay below home, whose path it uses: members are built in the order of declaration
    // and destroyed in reverse, so the directory outlives the guard.
    test::TEnvironmentGuard registry{"KALVORA_REGISTRY_USER", QFile::encodeName(home.filePath(QStringLiteral("user.json")))};
    test::TMapperDatabase db;
    TObjectPointers list;
    std::unique_ptr<quality::TfrQualControlManagement> window;
    std::vector<TItem> items;
};

// Shared by both benchmarks and released by main, since the window in it is a widget and may not
// outlive the QApplication.
std::unique_ptr<TFixture> g_fixture;

// The first call builds the whole database and window. Both benchmarks call it ahead of their
// State loop, where timing has not begun, so the setup is not measured.
TFixture &fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<TFixture>();
    return *g_fixture;
}

void BM_StateRefreshTick(benchmark::State &State)
{
    TFixture &f = fixture();
    for (auto _ : State)
        f.window->TimerIntervalStateChangeTimer();
    State.counters["nodes"] = double(f.items.size());
}
BENCHMARK(BM_StateRefreshTick)->Unit(benchmark::kMillisecond);

// The same reads and the same writes on the same items, with the items at hand and the pictures
// and colours prepared.
void BM_PlainLoopSameFieldsSameItems(benchmark::State &State)
{
    TFixture &f = fixture();
    const QColor text = f.window->palette().color(QPalette::Active, QPalette::WindowText);
    // Keyed by the two image indexes that stand for an inspection's picture, and filled with the
    // icons the window has already put on the nodes. As the inspections do not change between the
    // ticks, the loop below finds each key here; a new pair would make operator[] insert an empty
    // icon.
    std::map<std::pair<int, int>, QIcon> icons;
    for (const TFixture::TItem &item : f.items)
        if (auto *inspection = dynamic_cast<TInspection *>(item.Object))
            icons[{quality::TFormMain::InspectionImageIndex(inspection), quality::TfrQualControlManagement::InspectionStateImageIndex(inspection)}] =
                item.Node->icon(0);
    for (auto _ : State) {
        for (const TFixture::TItem &item : f.items) {
            // The casts are part of the measured loop. An object that is neither an inspection nor
            // a scheme costs two failed casts and gets no write.
            if (auto *inspection = dynamic_cast<TInspection *>(item.Object)) {
                item.Node->setText(0, inspection->GetText());
                item.Node->setIcon(0, icons[{quality::TFormMain::InspectionImageIndex(inspection),
                                             quality::TfrQualControlManagement::InspectionStateImageIndex(inspection)}]);
                QString status = StateToStrExt(inspection->GetSampleState());
                if (inspection->GetBeenHidden())
                    status += QStringLiteral(" [Hidden]");
                item.Node->setText(1, status);
                const TInspectionState s = inspection->GetSampleState();
                // Outside these three states the column is emptied. Inspection n = 2 is
                // sSendToDevice and shows "Tablet 2"; n = 8 is sNotStarted and shows nothing,
                // although it has a reference name as well.
                const bool active = s == TInspectionState::sSendToManualInput || s == TInspectionState::sSendToDevice ||
                                    s == TInspectionState::sReopenedForManualInput;
                item.Node->setText(2, active ? inspection->GetSyncReferenceName() : QString());
                for (int column = 0; column < 3; ++column)
                    item.Node->setForeground(column, text);
            } else if (auto *scheme = dynamic_cast<TSamplingScheme *>(item.Object)) {
                item.Node->setText(1, scheme->GetEditableProps().isEmpty() ? QString() : QStringLiteral("[Incl. Properties]"));
            }
        }
    }
    State.counters["nodes"] = double(f.items.size());
}
BENCHMARK(BM_PlainLoopSameFieldsSameItems)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Must come before the return: app is a local of main, whereas g_fixture would otherwise be
    // destroyed with the statics, after the application has gone.
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
