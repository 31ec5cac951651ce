// The room record over an SQLite customer database: a room with its measures, departments,
// category, instruction, plans with service, program, factors and cleaning days, supplementary
// times, floor line and work-plan sums; the position of its note; the imperial unit system.
#include "import/tests/ImportFixture.h"

#include "domain/drawings/CADTypes.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/CleaningDays.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/vocabulary/StateEnums.h"
#include "persistence/collector/ICollector.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// A basis set with a floor type, an inventory profile, a supplementary time of 0.5 minutes and a
// room category; a customer on it with a building, a floor, a department and a work plan.
const QStringList kPremises = {
    Record("01", {{0, "BS1"}, {1, "Office"}, {5, "5"}, {6, "2"}}),
    Record("03", {{0, "BS1"}, {1, "WET"}, {2, "Wet"}}),
    Record("02", {{0, "BS1"}, {1, "LINO"}, {2, "Linoleum"}, {3, "WET"}}),
    Record("06", {{0, "BS1"}, {1, "STD"}, {2, "Standard"}}),
    Record("10", {{0, "BS1"}, {1, "ST1"}, {2, "Meeting"}, {4, "0"}, {5, "5"}}),
    Record("08", {{0, "BS1"}, {1, "BM1"}, {2, "Office room"}}),
    Record("20", {{0, "C1"}, {1, "BS1"}, {2, "Customer"}}),
    Record("27", {{0, "C1"}, {1, "1"}, {2, "D1"}, {3, "Cleaning"}}),
    Record("31", {{0, "C1"}, {1, "1"}, {5, "100"}, {6, "100"}, {7, "100"}, {37, "0"}}),
    Record("21", {{0, "C1"}, {1, "B1"}, {2, "Building"}}),
    Record("22", {{0, "C1"}, {1, "B1"}, {2, "F1"}, {3, "Floor"}}),
};

class RoomRecord : public ImportFixture {
protected:
    TLevel *room(const char *ID)
    {
        TLevel *customer = domain->GetLevelList()->Find(QStringLiteral("C1"));
        TLevel *floor = customer->GetLevelList()->Find(QStringLiteral("B1"))->GetLevelList()->Find(QStringLiteral("F1"));
        return floor->GetLevelList()->Find(QLatin1String(ID));
    }
};

TEST_F(RoomRecord, ARoomWithEverythingItIsCalculatedFrom)
{
    QStringList lines = kPremises;
    lines << Record("23", {{0, "C1"}, {1, "B1"}, {2, "F1"}, {3, "R1"}, {4, "1.01"}, {5, "Office"}, {6, "Off"}, {7, "D1"},
                           {9, "room"}, {10, "7"}, {11, "BM1"}, {12, "STD"}, {13, "25,5"}, {14, "LINO"}, {16, "532"},
                           {17, "ALT"}, {20, "WET"}, {28, "90"}, {30, "0"}, {65, "1"}, {66, "2"}, {67, "8"}, {68, "10"},
                           {69, "0"}, {79, "1"}, {131, "1"}, {132, "ST1"}, {133, "2"}, {134, "5"}, {136, "0"}, {137, "0"},
                           {138, "0"}, {139, "0"}, {140, "0"}, {141, "0"}, {142, "the note"}});
    run(lines);
    ASSERT_TRUE(list.Errors.isEmpty()) << list.Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(row(QStringLiteral("Rooms")), QStringLiteral("Rooms\t  000001\t    000000"));
    TLevel *r1 = room("R1");
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(r1->GetLevelType(), TLevelType::ltRoom);
    EXPECT_EQ(r1->GetUserNumber(), QStringLiteral("1.01"));
    EXPECT_EQ(r1->GetShortName(), QStringLiteral("Off"));
    EXPECT_EQ(r1->GetComment(), QStringLiteral("room"));
    EXPECT_EQ(r1->GetNote(), QStringLiteral("the note"));
    EXPECT_DOUBLE_EQ(r1->GetAreaNetto(), 25.5);
    EXPECT_DOUBLE_EQ(r1->GetHeight(), 3);
    ASSERT_NE(r1->GetDepartmentA(), nullptr);
    EXPECT_EQ(r1->GetDepartmentA()->GetUserID(), QStringLiteral("D1"));
    ASSERT_NE(r1->GetBasisModel(), nullptr);
    EXPECT_EQ(r1->GetBasisModel()->GetUserID(), QStringLiteral("BM1"));
    EXPECT_NE(r1->GetInstructionInfoList()->GetItemByID(QStringLiteral("BS1-7")), nullptr);

    TPlan *plan = r1->GetPlanList()->FindPlan(TPlanType::ptPlanType0);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetServiceInfo()->FreqProfileID(TObjectType::otInventory), QStringLiteral("STD"));
    EXPECT_EQ(plan->GetServiceInfo()->FreqProfileID(TObjectType::otSuppTime), QStringLiteral("0"));
    EXPECT_EQ(plan->GetProgramInfo()->GetP1Days(), 5);
    EXPECT_EQ(plan->GetProgramInfo()->GetP1ThoInv(), 2);
    EXPECT_EQ(plan->GetProgramInfo()->GetP2Days(), -2);
    EXPECT_EQ(plan->GetProgramInfo()->GetAltPgmP1(), QStringLiteral("ALT"));
    EXPECT_EQ(plan->GetFactorInfo()->GetInventory(), 90);
    EXPECT_EQ(plan->GetFactorInfo()->GetFloor(), 100);
    // Day codes 1, 2, 8, 10, 0 on the five weekdays: 2 and 10 thorough on floors, 8 and 10 on inventory.
    const TCleaningDays *days = plan->GetCleaningDays();
    ASSERT_NE(days, nullptr);
    const TDays p1 = days->GetDays(TPeriodType::ptPeriod1);
    EXPECT_TRUE(p1.Contains(TDay::d01) && p1.Contains(TDay::d04));
    EXPECT_FALSE(p1.Contains(TDay::d05));
    const TDays floorDays = days->GetThoFlo(TPeriodType::ptPeriod1), inventoryDays = days->GetThoInv(TPeriodType::ptPeriod1);
    EXPECT_TRUE(floorDays.Contains(TDay::d02) && floorDays.Contains(TDay::d04) && !floorDays.Contains(TDay::d03));
    EXPECT_TRUE(inventoryDays.Contains(TDay::d03) && inventoryDays.Contains(TDay::d04) && !inventoryDays.Contains(TDay::d02));

    TFloorRelation *floorLine = r1->GetFloorRelationList()->GetFloorRelation();
    ASSERT_NE(floorLine, nullptr);
    EXPECT_EQ(floorLine->GetUserID(), QStringLiteral("LINO"));
    ASSERT_EQ(floorLine->GetRelationList()->GetCount(), 1);
    EXPECT_EQ(static_cast<TBaseRelation *>(floorLine->GetRelationList()->GetItem(0))->GetPlanType(), TPlanType::ptPlanType0);

    // 2 x 5 tenths of a minute against a base time of 0.5 minutes: amount 2.
    TBaseRelation *supp = r1->GetSuppTimeRelationList()->FindItem(QStringLiteral("ST1"), TPlanType::ptAllPlanTypes, TPeriodType::ptNone);
    ASSERT_NE(supp, nullptr);
    EXPECT_DOUBLE_EQ(supp->GetAmount(), 2);

    TWorkPlan *workPlan = dynamic_cast<TCustomer *>(domain->GetLevelList()->Find(QStringLiteral("C1")))
                              ->GetWorkPlanList()->FindWorkPlan(QStringLiteral("1"), TPlanType::ptPlanType0, TPeriodType::ptPeriod1);
    ASSERT_NE(workPlan, nullptr);
    auto *sum = static_cast<TLevelSum *>(r1->GetSumList()->GetSum(TObjectType::otFloor, TWorkType::wtMachine,
                                                                  TPeriodType::ptPeriod1, TPlanType::ptPlanType0));
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->GetWorkPlan(), workPlan);
    // Machine work is no work of inventory.
    EXPECT_EQ(r1->GetSumList()->GetSum(TObjectType::otInventory, TWorkType::wtMachine, TPeriodType::ptPeriod1,
                                       TPlanType::ptPlanType0),
              nullptr);
}

// A customer without a basis set has no categories, instructions or period profile: its rooms
// that name them still arrive whole, only without what would need the basis set.
TEST_F(RoomRecord, ACustomerWithoutBasisSetKeepsItsRoomsWithoutCategory)
{
    run({Record("20", {{0, "C1"}, {2, "Customer"}}), Record("21", {{0, "C1"}, {1, "B1"}, {2, "Building"}}),
         Record("22", {{0, "C1"}, {1, "B1"}, {2, "F1"}, {3, "Floor"}}),
         Record("23", {{0, "C1"}, {1, "B1"}, {2, "F1"}, {3, "R1"}, {5, "Office"}, {10, "7"}, {11, "BM1"}, {13, "25,5"},
                       {14, "LINO"}, {16, "532"}, {65, "1"}, {66, "2"}, {138, "the note"}})});
    ASSERT_TRUE(list.Errors.isEmpty()) << list.Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(row(QStringLiteral("Rooms")), QStringLiteral("Rooms\t  000001\t    000000"));
    TLevel *r1 = room("R1");
    ASSERT_NE(r1, nullptr);
    EXPECT_TRUE(r1->GetBasisModel() == nullptr || r1->GetBasisModel()->GetOID() < 0);
    EXPECT_EQ(r1->GetInstructionInfoList()->GetCount(), 0);
    EXPECT_EQ(r1->GetNote(), QStringLiteral("the note"));
    // Everything written after the cleaning days is there: the plans of all three types and the floor line.
    for (TPlanType type : {TPlanType::ptPlanType0, TPlanType::ptPlanType1, TPlanType::ptPlanType2})
        EXPECT_NE(r1->GetPlanList()->FindPlan(type), nullptr) << int(type);
    EXPECT_EQ(r1->GetPlanList()->FindPlan(TPlanType::ptPlanType0)->GetProgramInfo()->GetP1Days(), 5);
    ASSERT_NE(r1->GetFloorRelationList()->GetFloorRelation(), nullptr);
    EXPECT_EQ(r1->GetFloorRelationList()->GetFloorRelation()->GetUserID(), QStringLiteral("LINO"));
}

TEST_F(RoomRecord, TheNoteFollowsTheSupplementaryTimeGroups)
{
    run(kPremises);
    const struct {
        const char *Room;
        QString Line;
    } cases[] = {
        {"R1", Record("23", {{0, "C1"}, {1, "B1"}, {2, "F1"}, {3, "R1"}, {138, "note 138"}, {139, ""}})},
        {"R2", Record("23", {{0, "C1"}, {1, "B1"}, {2, "F1"}, {3, "R2"}, {131, "2"}, {132, "X"}, {133, "1"}, {134, "1"},
                             {136, "Y"}, {137, "1"}, {138, "1"}, {140, "0"}, {141, "0"}, {142, "0"}, {143, "0"}, {144, "0"},
                             {145, "0"}, {146, "note 146"}})},
    };
    // The customer's line opens each run again.
    prompt.DefaultResult = TModalResult::mrYes;
    const QString customer = Record("20", {{0, "C1"}, {1, "BS1"}, {2, "Customer"}});
    for (const auto &c : cases) {
        run({customer, c.Line});
        ASSERT_TRUE(list.Errors.isEmpty()) << c.Room << list.Errors.join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(room(c.Room), nullptr) << c.Room;
        EXPECT_EQ(room(c.Room)->GetNote(), QStringLiteral("note ") + QString::fromLatin1(c.Room[1] == '1' ? "138" : "146"));
    }
    // A line too short for its groups, and an unreadable time, fail with the room's message.
    run({customer, Record("23", {{0, "C1"}, {1, "B1"}, {2, "F1"}, {3, "R3"}, {131, "3"}}),
         Record("23", {{0, "C1"}, {1, "B1"}, {2, "F1"}, {3, "R4"}, {131, "1"}, {132, "X"}, {133, "abc"}, {134, "1"},
                       {136, "0"}, {137, "0"}, {138, "0"}, {139, "0"}, {140, "0"}, {141, "0"}})});
    ASSERT_EQ(list.Errors.size(), 2);
    for (const QString &error : list.Errors)
        EXPECT_TRUE(error.contains(QStringLiteral("Could not insert Room"))) << error.toStdString();
}

TEST_F(RoomRecord, ImperialAreasAreConvertedToSquareMetres)
{
    ICollector *collector = domain->GetCollector();
    ASSERT_NE(collector, nullptr);
    const int before = collector->GetUnitSystem();
    collector->SetUnitSystem(Ord(TUnitSystem::usImperial));
    QStringList lines = kPremises;
    lines << Record("23", {{0, "C1"}, {1, "B1"}, {2, "F1"}, {3, "R1"}, {13, "100"}});
    run(lines);
    collector->SetUnitSystem(before);
    ASSERT_NE(room("R1"), nullptr);
    EXPECT_DOUBLE_EQ(room("R1")->GetAreaNetto(), 9.290304);
}

TEST_F(RoomRecord, DrawingsFromTokensKeepTheRoomsTexts)
{
    QStringList lines = kPremises;
    const auto drawing = [](QStringList Tokens) {
        return QStringLiteral("26\tC1\tB1\tF1\tR1\t") + Tokens.join(QLatin1Char('\t'));
    };
    lines << Record("23", {{0, "C1"}, {1, "B1"}, {2, "F1"}, {3, "R1"}})
          // Too short to name its room: an error line, and the next line is imported.
          << QStringLiteral("26\tC1\tB1")
          << drawing({"2", "0", "0", "3", "10", "0", "3", "10", "5", "3", "0", "5", "12", "1", "2", "3", "35", "3", "9", "9"});
    run(lines);
    ASSERT_EQ(list.Errors.size(), 1);
    EXPECT_TRUE(list.Errors.front().contains(QStringLiteral("line too short"))) << list.Errors.front().toStdString();
    TCAD_CADObjectsRec *cad = room("R1")->GetDrawing();
    ASSERT_NE(cad, nullptr);
    ASSERT_EQ(cad->Count, 1);
    EXPECT_EQ(cad->Quality, TCAD_QualityType::qlMeasured);
    const TCAD_CADObjectRec &object = cad->Objects.front();
    ASSERT_EQ(object.Walls.Count, 4);
    EXPECT_EQ(object.Walls.Points[0].PointType, TCAD_PointType::ptPlusWallStart);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(object.Walls.Points[std::size_t(i)].PointType, TCAD_PointType::ptPlusWall);
    EXPECT_EQ(object.Walls.Points[2].Pt, (TCAD_XYRec{10, 5}));
    EXPECT_TRUE(object.Lines.empty());
    ASSERT_EQ(object.Texts.Count, 1);
    const TCAD_TxtRec &number = object.Texts.Texts.front();
    EXPECT_EQ(number.TextRef, TCAD_TextRefType::trNumber);
    EXPECT_DOUBLE_EQ(number.FontSize, 8);
    EXPECT_EQ(number.Pos.Pt, (TCAD_XYRec{2, -3}));
    EXPECT_EQ(object.Texts.Anchor.PointType, TCAD_PointType::ptTextAnchor);

    // Imported again, the room keeps its texts and gains the new ones after them.
    prompt.DefaultResult = TModalResult::mrYes;
    run({Record("20", {{0, "C1"}, {1, "BS1"}, {2, "Customer"}}), drawing({"1", "0", "0", "3", "4", "0", "10", "0", "1", "1"})});
    ASSERT_TRUE(list.Errors.isEmpty()) << list.Errors.join(QLatin1Char('\n')).toStdString();
    const TCAD_CADObjectRec &again = room("R1")->GetDrawing()->Objects.front();
    EXPECT_EQ(room("R1")->GetDrawing()->Quality, TCAD_QualityType::qlDraft);
    ASSERT_EQ(again.Texts.Count, 2);
    EXPECT_EQ(again.Texts.Texts[0].TextRef, TCAD_TextRefType::trNumber);
    EXPECT_EQ(again.Texts.Texts[1].TextRef, TCAD_TextRefType::trIndex);
    EXPECT_EQ(again.Walls.Count, 2);
}

} // namespace
} // namespace kv::test
