// The fixture record file with every record kind imported into an empty customer database of
// SQLite and of the test PostgreSQL, read back through the mappers after a reload: both stores
// hold the same, and what they hold is what the records say.
#include "import/tests/ImportFixture.h"

#include "domain/drawings/CADTypes.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"
#include "platform/rtl/DateUtils.h"
#include "platform/tests/support/TestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Imports one record file into an SQLite store and then into a PostgreSQL store, and compares what
// each gives back. ImportAndReadBack runs once for each store: it imports the decoded lines,
// reloads the store and turns selected objects into "name=value" strings. Only these strings and
// the log leave it, so the results can be compared after the database is gone. The SQLite strings
// are checked against fixed expectations, the PostgreSQL ones against the SQLite result. Adding or
// moving a fact therefore means changing the expected list in the same order.
QStringList FixtureLines()
{
    QFile file(SourcePath(QStringLiteral("import/tests/data/records.xcs")));
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return TImportList::DecodeLines(file.readAll());
}

// Imports the fixture into the open store, reloads and describes what the mappers read back.
QStringList ImportAndReadBack(TMapperStore &Store, QStringList &Log)
{
    RegisterUserList();
    RegisterSheetLists();
    RegisterStaffLists();
    RegisterDrawingLists();
    RegisterInstructionList();
    RegisterTimeStandardLists();
    RegisterSampleCalc();
    // This is a free function without ImportFixture, so it sets up the view and the prompt itself.
    TLogView view;
    TScriptedPrompt prompt;
    SetPromptPort(&prompt);
    SetCurrentImportView(&view);
    auto domain = std::make_unique<TProblemDomain>();
    {
        // The importer lives in this block only and is gone before the store is reloaded.
        TImportList list(domain.get());
        list.Lines = FixtureLines();
        list.Run();
        EXPECT_TRUE(list.Errors.isEmpty()) << list.Errors.join(QLatin1Char('\n')).toStdString();
    }
    // Copied ahead of the early returns below, so the caller has the log to show even when an
    // object is missing.
    Log = view.Log;
    // Both ports point at locals of this function. They are cleared here, before the first return,
    // so that no way out leaves them dangling.
    SetCurrentImportView(nullptr);
    SetPromptPort(nullptr);
    // Makes the facts come from the database and not from objects the import left in memory. For
    // the same reason the objects described below are looked up after this call.
    Store.ReloadAsOpened();

    QStringList facts;
    // QVariant gives numbers and flags one text form: a bool becomes true or false, a count its
    // digits.
    const auto fact = [&facts](const char *Name, const QVariant &Value) { facts << QString::fromLatin1(Name) + QLatin1Char('=') + Value.toString(); };
    auto *bs = static_cast<TBasisSet *>(domain->GetBasisSetList()->GetItemByID(QStringLiteral("BS1")));
    // Without the basis set nothing below can be looked up. The single marker string makes the
    // comparison fail with a readable reason.
    if (!bs)
        return {QStringLiteral("no basis set")};
    // A missing object gives an empty value, here "calendar=", so one gap shows as one differing
    // string and the other facts are still collected.
    fact("calendar", bs->GetCalendarProfile() ? bs->GetCalendarProfile()->GetText() : QString());
    fact("period", bs->GetPeriodProfile() ? QStringLiteral("%1/%2").arg(bs->GetPeriodProfile()->GetPeriodDays1()).arg(bs->GetPeriodProfile()->GetPeriodDays2()) : QString());
    auto *floors = static_cast<TObjectBaseSet *>(domain->GetFloorObjectSetList()->GetItemByID(QStringLiteral("BS1")));
    auto *lino = static_cast<TFloorObject *>(floors->GetObjectList()->GetItemByID(QStringLiteral("LINO")));
    // Time 1 of the method WET, then the ID of the floor's normal method 1. For "150 WET" the
    // method must exist in the list and also be the one referred to.
    fact("lino", lino ? QStringLiteral("%1 %2").arg(lino->GetObjectMethodList()->FindItem(QStringLiteral("WET"))->GetTime1())
                             .arg(lino->GetNormalMet1() ? lino->GetNormalMet1()->GetUserID() : QString())
                      : QString());
    auto *inventory = static_cast<TObjectBaseSet *>(domain->GetInventoryObjectSetList()->GetItemByID(QStringLiteral("BS1")));
    auto *desk = static_cast<TCustomObject *>(inventory->GetObjectList()->GetItemByID(QStringLiteral("DESK")));
    fact("desk", desk ? QStringLiteral("%1 %2").arg(desk->GetBaseMethod()->GetTime1()).arg(desk->GetBaseMethod()->GetCost()) : QString());
    auto *model = static_cast<TBasisModel *>(bs->GetBasisModelList()->GetItemByID(QStringLiteral("BM1")));
    TFloorRelation *modelFloor = model ? model->GetFloorRelationList()->GetFloorRelation() : nullptr;
    // The ID of the model's floor and the number of relations below it, "LINO 2" for the fixture.
    fact("model", modelFloor ? QStringLiteral("%1 %2").arg(modelFloor->GetUserID()).arg(modelFloor->GetRelationList()->GetCount()) : QString());
    auto *customer = dynamic_cast<TCustomer *>(domain->GetLevelList()->Find(QStringLiteral("C1")));
    if (!customer)
        return facts << QStringLiteral("no customer");
    // The date is written with QString::number, as in the expected list, so both sides round
    // alike.
    fact("customer", customer->GetText() + QLatin1Char(' ') + QString::number(customer->GetCreateDateTime()));
    fact("department", customer->GetDepartmentListA()->GetDepartment(QStringLiteral("D1")) != nullptr);
    TWorkPlan *plan = customer->GetWorkPlanList()->FindWorkPlan(QStringLiteral("1"), TPlanType::ptPlanType0, TPeriodType::ptPeriod1);
    fact("workplan", plan ? plan->GetComment() + QLatin1Char(' ') + (plan->GetAssistant() ? plan->GetAssistant()->GetInits() : QString()) : QString());
    TLevel *floor = customer->GetLevelList()->Find(QStringLiteral("B1"))->GetLevelList()->Find(QStringLiteral("F1"));
    TLevel *room = floor ? floor->GetLevelList()->Find(QStringLiteral("R1")) : nullptr;
    if (!room)
        return facts << QStringLiteral("no room");
    // The last two values go into one arg call, which fills both places in a single pass. A
    // percent sign with a digit in the note is then not taken for a place to fill.
    fact("room", QStringLiteral("%1 %2 %3").arg(room->GetAreaNetto()).arg(room->GetNote(), room->GetBasisModel() ? room->GetBasisModel()->GetUserID() : QString()));
    TPlan *roomPlan = room->GetPlanList()->FindPlan(TPlanType::ptPlanType0);
    fact("plan", roomPlan ? QStringLiteral("%1 %2").arg(roomPlan->GetProgramInfo()->GetP1Days()).arg(roomPlan->GetCleaningDays()->GetDayCount(TPeriodType::ptPeriod1)) : QString());
    int tied = 0;
    // Compares pointers, so a sum counts only if after the reload it refers to the very plan
    // object found in the customer's list.
    for (int i = 0; i < room->GetSumList()->GetCount(); ++i)
        tied += room->GetSumList()->GetItems(i)->GetWorkPlan() == plan;
    fact("sums", tied);
    TBaseRelation *supp = room->GetSuppTimeRelationList()->FindItem(QStringLiteral("ST1"), TPlanType::ptAllPlanTypes, TPeriodType::ptNone);
    // -1 marks a relation that was not found and keeps it apart from one with amount 0.
    fact("supp", supp ? supp->GetAmount() : -1);
    TCAD_CADObjectsRec *drawing = room->GetDrawing();
    // The count is tested before front() is used, which needs at least one object. The expected "4
    // 1" means four walls and one text.
    fact("drawing", drawing && drawing->Count == 1 ? QStringLiteral("%1 %2").arg(drawing->Objects.front().Walls.Count).arg(drawing->Objects.front().Texts.Count) : QString());
    return facts;
}

TEST(RecordFile, ImportsTheSameIntoSQLiteAndPostgreSQL)
{
    // Declared outside the blocks, because the strings are still needed after each database has
    // been closed.
    QStringList sqliteLog, sqlite;
    {
        TMapperDatabase db;
        sqlite = ImportAndReadBack(db, sqliteLog);
    }
    // The comparison depends on order, so these stand in the order in which the facts are added.
    const QStringList expected = {
        QStringLiteral("calendar=Standard Calendar Office"), QStringLiteral("period=5/2"), QStringLiteral("lino=150 WET"),
        QStringLiteral("desk=250 3.5"), QStringLiteral("model=LINO 2"),
        QStringLiteral("customer=K\u00F8benhavn Kontor ") + QString::number(EncodeDate(2003, 2, 1)),
        QStringLiteral("department=true"), QStringLiteral("workplan=Plan comment AB"),
        QStringLiteral("room=25.5 Room note BM1"), QStringLiteral("plan=5 4"), QStringLiteral("sums=41"),
        QStringLiteral("supp=2"), QStringLiteral("drawing=4 1")};
    // The plan of period 1 takes every valid pair of six object kinds: 6 x 5 + 11 supplementary.
    EXPECT_EQ(sqlite, expected) << sqlite.join(QLatin1Char('|')).toStdString();
    // Every record counted where it belongs: the basis set twice, nothing refused.
    for (const char *row : {"Basis set/Object set\t  000002\t    000000", "Rooms\t  000001\t    000000",
                            "Drawings\t  000001\t    000000", "WorkPlans\t  000001\t    000000"})
        EXPECT_TRUE(sqliteLog.contains(QString::fromLatin1(row))) << row << "\n" << sqliteLog.join(QLatin1Char('\n')).toStdString();

    // Comes after the SQLite checks, so they have run whatever this requirement decides.
    KV_REQUIRE_TEST_POSTGRES();
    QStringList serverLog, server;
    {
        TPgMapperDatabaseOn<> db;
        server = ImportAndReadBack(db, serverLog);
    }
    // Compared with the SQLite result and not with the fixed list, so a failure here points to a
    // difference between the two stores.
    EXPECT_EQ(server, sqlite) << server.join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace kv::test
