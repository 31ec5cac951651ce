// 5 000 department insert notifications through the department observer into the department
// tree, each under its owner department's node, against adding the same nodes to the same
// QTreeWidget in a plain loop under parents found in a hash filled as it goes.
#include "app/shell/bases/Observers.h"
#include "app/shell/mainwindow/DepartmentTree.h"

#include "domain/core/Proxies.h"
#include "domain/levels/Departments.h"
#include "domain/tests/support/MemoryProxies.h"

#include <QApplication>
#include <QHash>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTops = 50;
constexpr int kDepartments = 5000;

struct TFixture {
    TFixture()
    {
        // The departments' edits go to mappers in memory.
        mappers.AddProxy(kv::TDepartment::StaticClassInfo(), &kv::TDepartmentList::StaticClassInfo());
        kv::SetProcessProxyList(&mappers);
        departments.reserve(kDepartments);
        for (int i = 1; i <= kDepartments; ++i) {
            // 50 top departments, each with 99 sub-departments.
            kv::TBaseObject *owner = i <= kTops ? nullptr : departments[size_t((i - 1) % kTops)].get();
            departments.push_back(kv::MakeOwned<kv::TDepartment>(owner, i));
            departments.back()->SetUserID(QStringLiteral("D%1").arg(i));
            departments.back()->SetText(QStringLiteral("Department %1").arg(i));
        }
        index = new kv::TDepartmentTree(tree);
        // What the main window's obDepartmentsA does with a notification.
        observer.OnUpdate = [this](QObject *, kv::TObject *Obj, QObject *, kv::TUpdateType Kind) { index->Notify(Obj, Kind); };
    }
    static int &argc()
    {
        static int n = 1;
        return n;
    }
    static char **argv()
    {
        static char name[] = "shell_mainwindow_bench";
        static char *args[] = {name, nullptr};
        return args;
    }
    bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app{argc(), argv()};
    kv::test::TMemoryProxyList mappers;
    std::vector<kv::TOwned<kv::TDepartment>> departments;
    QTreeWidget tree;
    kv::TDepartmentTree *index = nullptr;
    kv::shell::TObserver observer;
};

TFixture &fixture()
{
    static TFixture f;
    return f;
}

void ObserverInserts(benchmark::State &State)
{
    TFixture &f = fixture();
    for (auto _ : State) {
        State.PauseTiming();
        f.index->Clear();
        State.ResumeTiming();
        for (const auto &department : f.departments)
            f.observer.Update(department.get(), kv::TUpdateType::utInsert);
    }
    if (f.tree.topLevelItemCount() != kTops)
        State.SkipWithError("the departments were not placed under their owners");
}
BENCHMARK(ObserverInserts)->Unit(benchmark::kMillisecond);

void PlainLoop(benchmark::State &State)
{
    TFixture &f = fixture();
    QHash<const kv::TBaseObject *, QTreeWidgetItem *> parents;
    for (auto _ : State) {
        State.PauseTiming();
        f.index->Clear();
        parents.clear();
        State.ResumeTiming();
        for (const auto &department : f.departments) {
            QTreeWidgetItem *parent = parents.value(department->OwnerRef());
            auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&f.tree);
            node->setText(0, department->GetUserID() + QStringLiteral(", ") + department->GetText());
            parents.insert(department.get(), node);
        }
    }
}
BENCHMARK(PlainLoop)->Unit(benchmark::kMillisecond);

} // namespace
