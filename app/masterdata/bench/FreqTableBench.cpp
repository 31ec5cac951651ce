// The frequency table's opening: one fill of 2 000 objects with 5 object methods each under 30
// frequency profiles, against a plain loop that reads the same frequencies from the same object
// set and formats their texts into a vector.

#include "app/calc/tests/RoomCustomer.h"
#include "app/masterdata/FraTables.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/TimeStandardLists.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace {

using namespace kv;

// Builds one set of wall objects with their methods and frequency profiles, then times two ways of
// turning its frequencies into text: filling the table frame, and a nested loop over the same
// objects. Both benchmarks share the fixture, which is built at the first call of fixture() and
// before their timed loops, so its cost is in neither figure. The table is given its object list
// once, and each iteration then fills it again. The three sizes multiply to 2000 * 5 * 30 = 300
// 000 texts for the loop.
constexpr int Objects = 2000, MethodsPerObject = 5, Profiles = 30;

struct TFixture {
    TFixture()
    {
        RegisterTimeStandardLists();
        test::TRoomCustomerShape shape;
        shape.Buildings = 1;
        shape.FloorsPerBuilding = 1;
        shape.RoomsPerFloor = 1;
        shape.BasisModels = 1;
        oid = builder.Build(shape);
        db.ReloadAsOpened();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(oid));
        set = customer->GetBasisSet()->ObjectSet(TObjectType::otWall);
        for (int p = 0; p < Profiles; ++p) {
            auto *profile = static_cast<TFreqProfile *>(set->GetFreqProfileList()->Add());
            profile->SetUserID(QStringLiteral("P%1").arg(p));
            profiles.push_back(profile);
        }
        std::vector<TMethod *> methods;
        // Starts at 1 because each object brings a base method of its own: four methods added here
        // and the base method make MethodsPerObject.
        for (int m = 1; m < MethodsPerObject; ++m) {
            auto *method = static_cast<TMethod *>(set->GetMethodList()->Add());
            method->SetUserID(QStringLiteral("M%1").arg(m));
            methods.push_back(method);
        }
        for (int o = 0; o < Objects; ++o) {
            TCustomObject *object = set->GetObjectList()->Add(TWallObject::StaticClassInfo());
            // Padded to five digits (O00000 to O01999), so that sorting the IDs as text gives the
            // same order as sorting them by number.
            object->SetUserID(QStringLiteral("O%1").arg(o, 5, 10, QLatin1Char('0')));
            // The base method goes in first, so that the loop below gives it frequencies like the
            // added ones.
            std::vector<TObjectMethod *> own{object->GetBaseMethod()};
            for (TMethod *method : methods) {
                auto *om = static_cast<TObjectMethod *>(object->GetObjectMethodList()->Add());
                om->SetMethod(method);
                om->SetUserID(method->GetUserID());
                own.push_back(om);
            }
            for (TObjectMethod *om : own)
                for (int p = 0; p < Profiles; ++p) {
                    // The loader's direct stores: a row write per frequency would make the
                    // fixture, not the table, the thing measured.
                    auto *freq = static_cast<TObjectFreq *>(om->GetTObjectFreqList()->Add());
                    freq->BeginInit();
                    freq->LoadFreqProfile(profiles[std::size_t(p)]);
                    // The amount runs from 1 to 5 and shifts by one with each object and profile:
                    // object 3 with profile 4 gets 1 + 7 % 5 = 3.
                    freq->LoadFields(false, 1 + (o + p) % 5, TFreqPeriodType::fptWeekly, TPeriodType::ptNone);
                    freq->EndInit();
                }
        }
    }
    // Looks each frequency up by its profile instead of walking the list by position. A profile
    // without a frequency still adds an empty text, so the count returned depends on objects,
    // methods and profiles alone.
    std::size_t formatPlain()
    {
        std::vector<QString> texts;
        texts.reserve(std::size_t(Objects) * MethodsPerObject * Profiles);
        TCustomObjectList *list = set->GetObjectList();
        for (int o = 0; o < list->GetCount(); ++o) {
            TObjectMethodList *methods = list->GetItems(o)->GetObjectMethodList();
            for (int m = 0; m < methods->GetCount(); ++m) {
                TObjectFreqList *freqs = methods->GetItems(m)->GetTObjectFreqList();
                for (TFreqProfile *profile : profiles) {
                    TObjectFreq *freq = freqs->FindItem(profile);
                    texts.push_back(freq ? TStdFunctions::FormatFrequencyText(freq->GetMultiplyDivide(), freq->GetFrequencyType())
                                         : QString());
                }
            }
        }
        return texts.size();
    }

    // Declared before the builder, which is constructed from it; members are initialised in the
    // order of their declaration.
    test::TMapperDatabase db;
    test::TRoomCustomer builder{db};
    std::int32_t oid = 0;
    TCustomer *customer = nullptr;
    TObjectBaseSet *set = nullptr;
    std::vector<TFreqProfile *> profiles;
};

TFixture &fixture()
{
    static TFixture f;
    return f;
}

void BM_FrequencyTableFill(benchmark::State &State)
{
    TFixture &f = fixture();
    TFrameTableFreq table;
    table.SetList(f.set->GetObjectList());
    for (auto _ : State) {
        table.FillList();
        benchmark::DoNotOptimize(table.RowCount());
    }
}
BENCHMARK(BM_FrequencyTableFill)->Unit(benchmark::kMillisecond);

void BM_PlainFrequencyTexts(benchmark::State &State)
{
    TFixture &f = fixture();
    for (auto _ : State)
        benchmark::DoNotOptimize(f.formatPlain());
}
BENCHMARK(BM_PlainFrequencyTexts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application is constructed, since Qt picks its platform plugin
    // there; with it the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
