// One refill of a suggestion combo as the form does it when the combo takes the focus, against a
// bare loop that reads the same property of each customer, keeps the first of each value without
// regard to case and hands the list to the same combo box with one addItems. 2 000 customers, half
// of them with a consultant of their own. The customers live in a store that keeps nothing.

#include "app/properties/customeroptions/FrmCustomerOptions.h"
#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/tests/support/NullProxies.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QSet>

#include <vector>

namespace {

using namespace kv;

constexpr int kCustomers = 2000;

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
        for (int i = 0; i < kCustomers; ++i) {
            auto *customer = static_cast<TCustomer *>(list->Add(TLevelType::ltCustomer));
            customer->SetUserID(QString::number(i));
            // Half have a consultant of their own, 50 names in varying letter case.
            const QString name = QStringLiteral("Consultant %1").arg(i % 100);
            if (i % 2 == 0)
                customer->SetConsultant(i % 4 == 0 ? name.toUpper() : name);
            customers.push_back(customer);
        }
        form = std::make_unique<TCustomerOptionsNewForm>();
        form->Model().SetCustomers(customers);
    }
    ~TEnv()
    {
        form.reset();
        TPDList::GetInstance()->ResetLists(true);
        list->SetPersistent(false);
        list.reset();
        SetProcessProxyList(nullptr);
        mappers.Reset(true, true);
        test::ResetProcessState();
    }
    test::TNullProxyList mappers;
    TOwned<TLevelList> list;
    std::vector<TCustomer *> customers;
    std::unique_ptr<TCustomerOptionsNewForm> form;
};
TEnv *g_env = nullptr;

void BM_FormRefill(benchmark::State &State)
{
    QComboBox *combo = g_env->form->cbConsultant;
    for (auto _ : State) {
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(combo, &focus);
        benchmark::DoNotOptimize(combo->count());
    }
}
BENCHMARK(BM_FormRefill)->Unit(benchmark::kMicrosecond);

void BM_BareLoop(benchmark::State &State)
{
    QComboBox *combo = g_env->form->cbConsultant;
    for (auto _ : State) {
        QStringList values;
        QSet<QString> seen;
        for (TCustomer *customer : g_env->customers) {
            const QString value = customer->GetConsultant();
            if (!value.isEmpty() && !seen.contains(value.toCaseFolded())) {
                seen.insert(value.toCaseFolded());
                values.append(value);
            }
        }
        combo->clear();
        combo->addItems(values);
        benchmark::DoNotOptimize(combo->count());
    }
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TEnv env;
    g_env = &env;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
