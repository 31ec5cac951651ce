// Opening the quality-control window on a large database under the filter "Finished Last Month":
// RefreshTree over 200 customers with 5,000 inspections (a fifth of them ended last month), then
// 1,000 inspections announced one by one through the insert observer; against building the same
// tree items (texts, fonts, pictures) from a prepared list and adding 1,000 more in a plain loop.
// Both sides run in one program; the objects live in memory after being stored on SQLite.

#include "quality/windows/FrmINSTAMain.h"

#include "domain/levels/Customers.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "persistence/collector/Collector.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace kv;

constexpr int kCustomers = 200;
constexpr int kInspectionsPerCustomer = 25;
constexpr int kInserted = 1000;
constexpr int kFinishedLastMonth = 30;

const TDateTime kNow = EncodeDateTime(2027, 3, 15, 10, 0, 0, 0);

class TBenchWindow : public quality::TFormMain {
public:
    TBenchWindow() : TFormMain(QStringLiteral("BenchQualityWindow"), nullptr, {}) {}
    void ShowToolBarTitles(bool) override {}
};

// One node as the plain side builds it.
struct TPreparedNode {
    int Parent; // index into the list; -1 for a root
    QString Text;
    QFont Font;
    QIcon Icon;
    quintptr Object;
};

struct TFixture {
    TFixture()
    {
        quality::TInspectionFilter::SetClock([] { return kNow; });
        db.List->OnNotifyObservers = [](TBaseObject *Obj, TUpdateType Kind) {
            TCollectorFactory::GetCollector()->NotifyObservers(Obj, Kind);
        };
        TCollectorFactory::GetCollector();
        auto *top = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
        for (int c = 0; c < kCustomers; ++c) {
            auto *customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
            customer->SetUserID(QStringLiteral("C%1").arg(c));
            customer->SetText(QStringLiteral("Customer %1").arg(c));
            customers.push_back(customer);
        }
        db.List->Update(nullptr);
        for (TCustomer *customer : customers) {
            auto *scheme = static_cast<TSamplingScheme *>(customer->GetSamplingSchemeList()->Add());
            scheme->SetUserID(QStringLiteral("S1"));
            scheme->SetText(QStringLiteral("Offices"));
            auto *plan = static_cast<TSamplingPlan *>(scheme->GetSamplingPlanList()->Add());
            plan->SetUserID(QStringLiteral("P1"));
            plan->SetText(QStringLiteral("Offices A"));
            plans.push_back(plan);
            for (int i = 0; i < kInspectionsPerCustomer; ++i)
                inspection(plan, i, i % 5 == 0);
        }
        db.List->Update(nullptr);
        // The announced ones end last month too, spread over the customers.
        for (int i = 0; i < kInserted; ++i)
            extra.push_back(inspection(plans[std::size_t(i % kCustomers)], 100 + i, true));
        db.List->Update(nullptr);

        for (TCustomer *customer : customers)
            list.push_back(customer);
        window = std::make_unique<TBenchWindow>();
        window->Filter.SetFiltersActive(true);
        window->Filter.SetFilterPeriod(kFinishedLastMonth);
        window->SetCustomers(&list);
        for (TInspection *inspection : extra)
            window->RemoveNode(inspection);
        prepare();
    }
    ~TFixture()
    {
        window.reset();
        db.List->OnNotifyObservers = nullptr;
        TCollectorFactory::FreeCollector();
        quality::TInspectionFilter::SetClock({});
    }

    TInspection *inspection(TSamplingPlan *Plan, int Index, bool EndedLastMonth)
    {
        auto *inspection = static_cast<TInspection *>(Plan->GetInspectionList()->Add());
        inspection->SetUserID(QStringLiteral("I%1").arg(Index));
        inspection->SetText(QStringLiteral("Round %1").arg(Index));
        inspection->SetStartDate(IncDay(kNow, -60 + Index));
        auto *room = static_cast<TSampleLevel *>(inspection->GetSampleLevelList()->Add());
        room->SetInspectedDate(EndedLastMonth ? EncodeDateTime(2027, 2, 1 + Index % 28, 9, 0, 0, 0) : 0);
        return inspection;
    }

    // The window's nodes after the fill, as a flat list in tree order, and the 1,000 announced
    // inspections' nodes as the window made them.
    void prepare()
    {
        std::unordered_map<QTreeWidgetItem *, int> index;
        for (QTreeWidgetItemIterator it(window->TreeView); *it; ++it) {
            QTreeWidgetItem *node = *it;
            index[node] = int(prepared.size());
            prepared.push_back({node->parent() ? index.at(node->parent()) : -1, node->text(0), node->font(0), node->icon(0),
                                node->data(0, quality::nrObject).value<quintptr>()});
        }
        for (TInspection *inspection : extra)
            TCollectorFactory::GetCollector()->NotifyObservers(inspection, TUpdateType::utInsert);
        for (TInspection *inspection : extra) {
            QTreeWidgetItem *node = window->FindNode(inspection);
            insertedParents.push_back(index.at(node->parent()));
            inserted.push_back({0, node->text(0), node->font(0), node->icon(0), reinterpret_cast<quintptr>(inspection)});
        }
    }

    // The window's settings go to a registry file of the run's own.
    QTemporaryDir home;
    test::TEnvironmentGuard registry{"KALVORA_REGISTRY_USER", QFile::encodeName(home.filePath(QStringLiteral("user.json")))};
    test::TMapperDatabase db;
    std::vector<TCustomer *> customers;
    std::vector<TSamplingPlan *> plans;
    std::vector<TInspection *> extra;
    TObjectPointers list;
    std::unique_ptr<TBenchWindow> window;
    std::vector<TPreparedNode> prepared, inserted;
    std::vector<int> insertedParents;
};

// Made at the first benchmark, freed before the application.
std::unique_ptr<TFixture> g_fixture;

TFixture &fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<TFixture>();
    return *g_fixture;
}

// The two parts of one iteration, averaged: the counters "fill_ms" and "insert_ms".
class TParts {
public:
    void Start() { m_start = std::chrono::steady_clock::now(); }
    void Stop(double &Sum) { Sum += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count(); }
    double Fill = 0, Insert = 0;

private:
    std::chrono::steady_clock::time_point m_start;
};

void report(benchmark::State &State, const TFixture &F, const TParts &Parts)
{
    State.counters["nodes"] = double(F.prepared.size() + F.inserted.size());
    State.counters["fill_ms"] = Parts.Fill / double(State.iterations());
    State.counters["insert_ms"] = Parts.Insert / double(State.iterations());
}

void BM_FilteredTreeAndObserverInserts(benchmark::State &State)
{
    TFixture &f = fixture();
    TParts parts;
    for (auto _ : State) {
        parts.Start();
        f.window->RefreshTree(true);
        parts.Stop(parts.Fill);
        State.PauseTiming();
        for (TInspection *inspection : f.extra)
            f.window->RemoveNode(inspection);
        State.ResumeTiming();
        parts.Start();
        for (TInspection *inspection : f.extra)
            TCollectorFactory::GetCollector()->NotifyObservers(inspection, TUpdateType::utInsert);
        parts.Stop(parts.Insert);
    }
    report(State, f, parts);
}
BENCHMARK(BM_FilteredTreeAndObserverInserts)->Unit(benchmark::kMillisecond);

// Breakdown: the filter's answers for the 6,000 inspections of one fill, without any node.
void BM_FilterAnswersOnly(benchmark::State &State)
{
    TFixture &f = fixture();
    for (auto _ : State) {
        const quality::TInspectionFilter::TFillScope fill(f.window->Filter);
        int shown = 0;
        for (TSamplingPlan *plan : f.plans)
            for (int i = 0; i < plan->GetInspectionList()->GetCount(); ++i)
                shown += f.window->Filter.InspectionPassesFilter(plan->GetInspectionList()->GetItems(i));
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_FilterAnswersOnly)->Unit(benchmark::kMillisecond);

// Breakdown: the fill alone (the announced inspections are filtered away by their plan nodes
// being there, so this is the 5,000 inspections' tree plus the 1,000 extra answers).
void BM_RefreshTreeOnly(benchmark::State &State)
{
    TFixture &f = fixture();
    for (auto _ : State)
        f.window->RefreshTree(true);
}
BENCHMARK(BM_RefreshTreeOnly)->Unit(benchmark::kMillisecond);

void BM_PlainItemsFromPreparedList(benchmark::State &State)
{
    TFixture &f = fixture();
    QTreeWidget tree;
    tree.setColumnCount(3);
    TParts parts;
    for (auto _ : State) {
        parts.Start();
        tree.clear();
        std::vector<QTreeWidgetItem *> made;
        made.reserve(f.prepared.size());
        for (const TPreparedNode &n : f.prepared) {
            auto *item = n.Parent < 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(made[std::size_t(n.Parent)]);
            item->setData(0, quality::nrObject, QVariant::fromValue(n.Object));
            item->setText(0, n.Text);
            item->setFont(0, n.Font);
            item->setIcon(0, n.Icon);
            made.push_back(item);
        }
        tree.expandAll();
        parts.Stop(parts.Fill);
        parts.Start();
        for (std::size_t i = 0; i < f.inserted.size(); ++i) {
            const TPreparedNode &n = f.inserted[i];
            auto *item = new QTreeWidgetItem(made[std::size_t(f.insertedParents[i])]);
            item->setData(0, quality::nrObject, QVariant::fromValue(n.Object));
            item->setText(0, n.Text);
            item->setFont(0, n.Font);
            item->setIcon(0, n.Icon);
        }
        parts.Stop(parts.Insert);
    }
    report(State, f, parts);
}
BENCHMARK(BM_PlainItemsFromPreparedList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
