// A record file of 50 000 room lines (three plan types with program, factors and service, a floor
// line with method lines, periodic work-plan sums) imported through the engine, against making the
// same rooms with the same plans, records, floor lines and level sums straight through the domain
// lists from fields split beforehand; both into the same SQLite database, stored through the
// mappers, the rooms deleted after each run.
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/PreloadFixture.h"
#include "import/engine/ImportList.h"
#include "platform/ui/Ports.h"

#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace kv;

// 50 floors of 1000 rooms give the 50 000 lines. The domain benchmark computes a room's place from
// these two constants, so the record lines must stay in floor-by-floor order.
constexpr int kFloors = 50;
constexpr int kRoomsPerFloor = 1000;
// The position p in this array is also the plan type's number in the records: record 31 writes it
// as field 2, and a room line shifts its plan fields by 15 * p or 22 * p.
constexpr TPlanType kPlanTypes[] = {TPlanType::ptPlanType0, TPlanType::ptPlanType1, TPlanType::ptPlanType2};

// Builds one tab-separated line from sparse fields, leaving empty texts in the gaps: code 22 with
// fields 0 = C1 and 2 = F1 gives 22, C1, an empty field, F1. The indexes may come in any order,
// since padding only lengthens the list; a repeated index keeps its last text.
QString Record(const char *Code, const std::vector<std::pair<int, QString>> &Fields)
{
    QStringList fields;
    for (const auto &[index, text] : Fields) {
        while (fields.size() <= index)
            fields.append(QString());
        fields[index] = text;
    }
    return QString::fromLatin1(Code) + QLatin1Char('\t') + fields.join(QLatin1Char('\t'));
}

// One instance serves both benchmarks. The customer, building, floors and work plans stay for the
// whole process, while rooms are added by a run and removed by drop(), so each run starts from
// empty floors.
struct TFixture {
    TFixture()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        qputenv("KALVORA_REGISTRY_USER", QFile::encodeName(home.filePath(QStringLiteral("user.json"))));
        // The port is given the address of a member; Fixture() never deletes the instance, so the
        // pointer stays valid to the end.
        SetPromptPort(&prompt);
        prompt.DefaultResult = TModalResult::mrYesToAll;
        // The premises: a customer on a basis set with a periodic work plan per plan type, one
        // building and its floors.
        QStringList premises = {Record("01", {{0, "BS1"}, {1, "Basis"}, {5, "5"}, {6, "2"}}),
                                Record("03", {{0, "BS1"}, {1, "WET"}, {2, "Wet"}}),
                                Record("02", {{0, "BS1"}, {1, "LINO"}, {2, "Linoleum"}, {3, "WET"}}),
                                Record("06", {{0, "BS1"}, {1, "STD"}, {2, "Standard"}}),
                                Record("20", {{0, "C1"}, {1, "BS1"}, {2, "Customer"}}),
                                Record("21", {{0, "C1"}, {1, "B1"}, {2, "Building"}})};
        // All three work plans carry the ID 1 and differ in the plan type in field 2; the domain
        // benchmark looks them up by that ID and type.
        for (int p = 0; p < 3; ++p)
            premises << Record("31", {{0, "C1"}, {1, "1"}, {2, QString::number(p)}, {3, "2"}, {5, "100"}, {6, "100"}, {7, "100"}, {37, "0"}});
        for (int f = 1; f <= kFloors; ++f)
            premises << Record("22", {{0, "C1"}, {1, "B1"}, {2, QStringLiteral("F%1").arg(f)}, {3, "Floor"}});
        import(premises);

        lines << Record("20", {{0, "C1"}, {1, "BS1"}, {2, "Customer"}});
        for (int f = 1; f <= kFloors; ++f)
            for (int r = 1; r <= kRoomsPerFloor; ++r) {
                std::vector<std::pair<int, QString>> fields = {
                    {0, "C1"}, {1, "B1"}, {2, QStringLiteral("F%1").arg(f)}, {3, QStringLiteral("R%1").arg(r)},
                    {5, QStringLiteral("Room %1").arg(r)}, {12, "STD"}, {13, "25,5"}, {14, "LINO"}};
                // Each plan type has its own block of fields: for p = 1 the values go to 31, 35,
                // 43, 105 and 106. Field 31 is filled after field 84 of the first pass, which
                // Record() allows.
                for (int p = 0; p < 3; ++p) {
                    fields.push_back({16 + 15 * p, "532"});
                    fields.push_back({20 + 15 * p, "WET"});
                    fields.push_back({28 + 15 * p, "90"});
                    fields.push_back({83 + 22 * p, "1"});
                    fields.push_back({84 + 22 * p, "1"});
                }
                // An empty last field pads every room line to 140 fields, whatever the highest
                // filled index is.
                fields.push_back({139, ""});
                lines << Record("23", fields);
            }
        // The two-digit code and its tab take three characters, so after mid(3) the list index
        // equals the field index given to Record(). Empty parts are kept by split, which the fixed
        // indexes in MakeRoom() rely on.
        for (const QString &line : lines)
            split.push_back(line.mid(3).split(QLatin1Char('\t')));
        // The first entry is the customer's record. Without it, split[0] is room R1 of floor F1
        // and split[1000] is room R1 of floor F2.
        split.erase(split.begin());
    }
    // Runs the lines through a new import list, then updates the database list. As the engine
    // benchmark times this whole method, storing counts as part of the import.
    void import(const QStringList &Lines)
    {
        TImportList list(&pd);
        list.Lines = Lines;
        list.Run();
        db.List->Update(nullptr);
    }
    TCustomer *customer() { return dynamic_cast<TCustomer *>(pd.GetLevelList()->Find(QStringLiteral("C1"))); }
    // F counts from 1. The chain of lookups checks no result, so it may be called only after the
    // premises are imported.
    TLevel *floor(int F) { return customer()->GetLevelList()->Find(QStringLiteral("B1"))->GetLevelList()->Find(QStringLiteral("F%1").arg(F)); }
    // Counts the rooms in the domain lists, not in database rows; a complete run gives 50 000.
    int rooms()
    {
        int n = 0;
        for (int f = 1; f <= kFloors; ++f)
            n += floor(f)->GetLevelList()->GetCount();
        return n;
    }
    // Takes the rooms away and keeps the floors, so the next run finds the premises unchanged. The
    // final update is needed to bring the deletions to the database.
    void drop()
    {
        for (int f = 1; f <= kFloors; ++f) {
            TLevelList *list = floor(f)->GetLevelList();
            // The loop ends only because Delete() takes the level out of this list. Working from
            // the end leaves the positions of the remaining rooms alone.
            while (list->GetCount() > 0)
                list->GetItem(list->GetCount() - 1)->Delete();
        }
        db.List->Update(nullptr);
    }

    QTemporaryDir home;
    test::TPreloadDatabase preload;
    // Refers into preload, so it must be declared after it.
    test::TMapperDatabase &db = preload.Db;
    TScriptedPrompt prompt;
    TProblemDomain pd;
    QStringList lines;
    std::vector<QStringList> split;
};

TFixture &Fixture()
{
    // Left to the process's end: the application is gone by then.
    static TFixture *fixture = new TFixture;
    return *fixture;
}

void BM_RoomRecordsThroughTheEngine(benchmark::State &State)
{
    // The first call builds the fixture, premises included; it stands before the loop to keep that
    // work out of the timing.
    TFixture &f = Fixture();
    for (auto _ : State) {
        f.import(f.lines);
        State.PauseTiming();
        // Read before drop(), which brings the count back to 0.
        State.counters["rooms"] = f.rooms();
        f.drop();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_RoomRecordsThroughTheEngine)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same rooms made straight through the domain lists.
void MakeRoom(TCustomer *Customer, TLevel *Floor, const QStringList &Fields, TWorkPlan *const (&Plans)[3])
{
    TLevel *room = Floor->GetLevelList()->Add(TLevelType::ltRoom);
    room->SetUserID(Fields.at(3));
    room->SetText(Fields.at(5));
    // The record's "25,5", with a decimal comma.
    room->SetAreaBrutto(25.5);
    room->SetAreaNetto(25.5);
    TObjectBaseSet *inventory = Customer->GetBasisSet()->GetInvObjectSet();
    TBaseObject *profile = inventory->GetFreqProfileList()->GetItemByID(Fields.at(12));
    for (int p = 0; p < 3; ++p) {
        auto *plan = static_cast<TPlan *>(room->GetPlanList()->Add());
        plan->SetPlanType(kPlanTypes[p]);
        auto *service = static_cast<TServiceInfo *>(TServiceInfo::CreateInstance(TServiceInfo::StaticClassInfo(), plan, 0));
        service->SetInventoryFreq(static_cast<TFreqProfile *>(profile));
        plan->SetServiceInfo(service);
        auto *program = static_cast<TProgramInfo *>(TProgramInfo::CreateInstance(TProgramInfo::StaticClassInfo(), plan, 0));
        // The counterpart of the program field "532", one digit per call: 5, 3 and 2.
        program->SetP1Days(5);
        program->SetP1ThoFlo(3);
        program->SetP1ThoInv(2);
        plan->SetProgramInfo(program);
        auto *factors = static_cast<TFactorInfo *>(TFactorInfo::CreateInstance(TFactorInfo::StaticClassInfo(), plan, 0));
        // The record gives a single 90 per plan; here it is set on four factors.
        factors->SetInventory(90);
        factors->SetWall(90);
        factors->SetCeiling(90);
        factors->SetSupplementaryTime(90);
        plan->SetFactorInfo(factors);
    }
    // One floor line per room with the covering from field 14; the three method lines go into its
    // own relation list, not the room's.
    auto *floorLine = static_cast<TFloorRelation *>(room->GetFloorRelationList()->Add());
    floorLine->SetFloorRelatedType(TModelFloorType::mftFloor);
    floorLine->SetUserID(Fields.at(14));
    floorLine->SetItemType(TItemType::itObject);
    for (int p = 0; p < 3; ++p) {
        auto *method = static_cast<TFloorRelation *>(floorLine->GetRelationList()->Add());
        method->SetItemType(TItemType::itMethod);
        // Fields 20, 35 and 50, one per plan type.
        method->SetUserID(Fields.at(20 + 15 * p));
        method->SetFloorRelatedType(TModelFloorType::mftNormalMet1P1);
        method->SetUseLocalFreq(true);
        method->SetPlanType(kPlanTypes[p]);
    }
    // Three plan types by two object types make six sums per room; both sums of a plan type share
    // its work plan.
    for (int p = 0; p < 3; ++p)
        for (const TObjectType object : {TObjectType::otInventory, TObjectType::otFloor}) {
            auto *sum = static_cast<TLevelSum *>(room->GetSumList()->Add());
            sum->SetObjectType(object);
            sum->SetWorkType(TWorkType::wtCleaning);
            sum->SetPeriodType(TPeriodType::ptPeriodic1);
            sum->SetPlanType(kPlanTypes[p]);
            sum->SetWorkPlan(Plans[p]);
        }
}

void BM_SameRoomsStraightThroughTheDomain(benchmark::State &State)
{
    TFixture &f = Fixture();
    for (auto _ : State) {
        TCustomer *customer = f.customer();
        // Looked up once per pass and shared by all 50 000 rooms.
        TWorkPlan *const plans[3] = {
            customer->GetWorkPlanList()->FindWorkPlan(QStringLiteral("1"), TPlanType::ptPlanType0, TPeriodType::ptPeriodic1),
            customer->GetWorkPlanList()->FindWorkPlan(QStringLiteral("1"), TPlanType::ptPlanType1, TPeriodType::ptPeriodic1),
            customer->GetWorkPlanList()->FindWorkPlan(QStringLiteral("1"), TPlanType::ptPlanType2, TPeriodType::ptPeriodic1)};
        // f2 counts from 0 for the index into split, while the floor IDs start at F1, hence f2 +
        // 1.
        for (int f2 = 0; f2 < kFloors; ++f2) {
            TLevel *floor = f.floor(f2 + 1);
            for (int r = 0; r < kRoomsPerFloor; ++r)
                MakeRoom(customer, floor, f.split[std::size_t(f2 * kRoomsPerFloor + r)], plans);
        }
        f.db.List->Update(nullptr);
        State.PauseTiming();
        State.counters["rooms"] = f.rooms();
        f.drop();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_SameRoomsStraightThroughTheDomain)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which chooses its platform plugin then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both sides write the same SQLite files; in memory, the disk's flushes time neither.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
