// One keystroke's preview on the offscreen main window with the property pages and the time and
// cost views installed, as the program installs them: a net
// area typed into the page goes through the recording, RecalcRoomFromEdits with the pages'
// feeding, the recalculation and ShowPreviewTimeCosts; against the same bound preview model
// recalculated after its area setter alone and shown by the same ShowPreviewTimeCosts. The room
// has 200 relation lines, its basis set 2 000 basis models and its object set 500 frequency
// profiles. The two variants take turns within each iteration; the medians of the times and of
// their ratio are reported.
#include "app/shell/mainwindow/tests/BenchSupport.h"
#include "app/shell/mainwindow/tests/CalculableCustomer.h"
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/calc/UCalcRoom.h"
#include "app/components/values/NumEdit.h"
#include "app/properties/AreaPage.h"
#include "app/properties/PropertyPages.h"
#include "app/recalc/RecalcDoor.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/FreqProfiles.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>
#include <chrono>

namespace {

using namespace kv;
using namespace kv::test;

constexpr int kLines = 200;
constexpr int kBasisModels = 2000;
constexpr int kFreqProfiles = 500;

TMainForm *g_form = nullptr;
TLevel *g_room = nullptr;

class TBenchProgram : public TProgramFixture {
public:
    void TestBody() override {}
    void Prepare()
    {
        SetUp();
        prompt.DefaultResult = TModalResult::mrOk;
        start([&](TMainForm &Form) {
            customer.Build(Form);
            auto *cu = static_cast<TCustomer *>(Form.PD().GetLevelList()->GetItemByID(customer.Customer));
            auto *building = static_cast<TLevel *>(cu->GetLevelList()->GetItem(0));
            auto *floor = static_cast<TLevel *>(building->GetLevelList()->GetItem(0));
            auto *room = static_cast<TLevel *>(floor->GetLevelList()->GetItem(0));
            TBasisSet *set = cu->GetBasisSet();
            for (int i = 0; i < kBasisModels; ++i) {
                auto *model = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
                model->SetUserID(QStringLiteral("BM%1").arg(i));
                model->SetLevelType(TLevelType::ltRoom);
            }
            TFreqProfileList *profiles = set->ObjectSet(TObjectType::otInventory)->GetFreqProfileList();
            for (int i = 0; i < kFreqProfiles; ++i)
                profiles->Add()->SetUserID(QStringLiteral("FP%1").arg(i));
            TCalculableCustomer::flush();
            for (int i = 1; i < kLines; ++i)
                bench::AddDeskLine(room, 1 + i % 3);
            TCalculableCustomer::flush();
        });
        installDoors = [](TMainForm &Form) {
            InstallPropertyPages(Form);
            InstallRecalcViews(Form);
        };
    }
    void Run()
    {
        start([&](TMainForm &Form) {
            Form.LoadSubtreeChildren(Form.TreeModel()->Root());
            Form.LoadSubtreeChildren(Form.TreeModel()->Root());
            TLevelTreeModel::TNode *node = Form.TreeModel()->FindByOID(customer.Rooms[0]);
            Form.MainTree()->selectionModel()->setCurrentIndex(Form.TreeModel()->IndexOf(node), QItemSelectionModel::ClearAndSelect);
            Form.Doors().PropertyPages->RefreshLevelProperties(true);
            g_form = &Form;
            g_room = node->Data.Level;
            benchmark::RunSpecifiedBenchmarks();
            g_form = nullptr;
        });
        TearDown();
    }
    TCalculableCustomer customer;
};

void BM_KeystrokePreviewAgainstOneSetter(benchmark::State &State)
{
    TMainForm &form = *g_form;
    auto &pages = static_cast<TPropertyPages &>(*form.Doors().PropertyPages);
    calc::TCalcRoom &preview = form.PreviewCalc();
    std::vector<double> keystroke, setter, ratios;
    double area = 20;
    for (auto _ : State) {
        area = area == 20 ? 21 : 20;
        const auto t0 = std::chrono::steady_clock::now();
        // The typed value: recorded, fed from the pages, recalculated and shown.
        pages.Areas().neAreaNetto->SetValue(area);
        const auto t1 = std::chrono::steady_clock::now();
        // The same bound model after its setter alone, shown by the same handler.
        preview.SetAreaNetto(area + 0.5);
        const auto t2 = std::chrono::steady_clock::now();
        const double a = std::chrono::duration<double, std::micro>(t1 - t0).count();
        const double b = std::chrono::duration<double, std::micro>(t2 - t1).count();
        keystroke.push_back(a);
        setter.push_back(b);
        ratios.push_back(b > 0 ? a / b : 0);
    }
    // Where the keystroke's time goes, outside the timed loop: the feeding alone (which loads the
    // level into the model again, as every feeding does) and the level's loading alone.
    std::vector<double> feeding, loading;
    for (int i = 0; i < 50; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        form.RecalcRoomFromEdits(g_room);
        const auto t1 = std::chrono::steady_clock::now();
        preview.SetCalcOnChange(false);
        preview.AssignLevel(g_room);
        const auto t2 = std::chrono::steady_clock::now();
        preview.SetCalcOnChange(true);
        feeding.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        loading.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    State.counters["feeding_us"] = bench::Median(feeding);
    State.counters["assign_level_us"] = bench::Median(loading);
    State.counters["keystroke_us"] = bench::Median(keystroke);
    State.counters["setter_us"] = bench::Median(setter);
    State.counters["ratio"] = bench::Median(ratios);
}
BENCHMARK(BM_KeystrokePreviewAgainstOneSetter)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TBenchProgram program;
    program.Prepare();
    program.Run();
    benchmark::Shutdown();
    return 0;
}
