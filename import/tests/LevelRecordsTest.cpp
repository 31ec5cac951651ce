// The level records over an SQLite customer database: customers, departments, persons and work
// plans, with the acceptance of a customer's records and a customer below a customer group.
#include "import/tests/ImportFixture.h"

#include "domain/levels/Adresses.h"
#include "domain/levels/Contacts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/levels/WorkSpeeds.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/core/ProcessVariables.h"
#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Feeds short record lists to the importer over an SQLite customer database and checks the
// customers, buildings, floors, departments, persons and work plans that come out. The tests pass
// their lines to run(), which imports and stores them, and then look from a customer down through
// the lists it owns. Line order matters, since later lines name things that earlier ones made.
// Refusals show in list.Errors and in the counts of the log rows, while the scripted prompt
// answers the question raised when a record meets an existing customer. Field numbers in the
// comments count from 0 after the record code.
class LevelRecords : public ImportFixture {
protected:
    // Null when the ID is unknown and also when the level found is no TCustomer, since
    // dynamic_cast passes a null through. The acceptance test relies on that null to show that no
    // customer was made.
    TCustomer *customer(const char *ID)
    {
        return dynamic_cast<TCustomer *>(domain->GetLevelList()->GetItemByID(QLatin1String(ID), TLevelType::ltCustomer, true));
    }
};

TEST_F(LevelRecords, DepartmentsPersonsAndWorkPlans)
{
    // The order carries the references: D2 names D1 in field 8 as its owner, and the work plan
    // names AB, CD, D2 and U1, which all come from lines above it. Field 1 of a department line
    // picks the list, 1 for list A and 2 for list B.
    run({Record("20", {{0, "C1"}, {2, "Customer"}}),
         Record("27", {{0, "C1"}, {1, "1"}, {2, "D1"}, {3, "Cleaning"}, {4, "12,5"}, {7, "top"}}),
         Record("27", {{0, "C1"}, {1, "1"}, {2, "D2"}, {3, "Windows"}, {8, "D1"}}),
         Record("27", {{0, "C1"}, {1, "2"}, {2, "U1"}, {3, "User"}}),
         // A list field of 3 changes nothing and counts nothing.
         Record("27", {{0, "C1"}, {1, "3"}, {2, "X"}, {3, "Nothing"}}),
         Record("30", {{0, "AB"}, {1, "Anne"}, {2, "Berg"}, {6, "Aarhus"}, {8, "first"}, {9, "second"}}),
         Record("30", {{0, "CD"}, {1, "Carl"}, {8, "only"}}),
         Record("31", {{0, "C1"}, {1, "WP1"}, {2, "1"}, {3, "1"}, {4, "480"}, {5, "100"}, {6, "90"}, {7, "80"}, {8, "60"},
                       {22, "Evening"}, {25, "AB"}, {26, "CD"}, {27, "D2"}, {28, "U1"}, {31, "Q1"}, {36, "Q6"}, {37, "2"}, {38, "S1"}, {39, "10"},
                       {40, "S2"}, {41, "20"}, {42, "Comment after the entries"}}),
         // An unreadable work speed fails the line.
         Record("31", {{0, "C1"}, {1, "WP2"}, {5, "fast"}, {6, "1"}, {7, "1"}, {37, "0"}})});
    ASSERT_EQ(list.Errors.size(), 1) << list.Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(list.Errors.front().startsWith(QStringLiteral("Line nr: 9 Could not insert WorkPlan"))) << list.Errors.front().toStdString();
    // The first number counts lines taken (D1, D2 and U1), the second those refused. The line with
    // list field 3 is in neither.
    EXPECT_EQ(row(QStringLiteral("Departments")), QStringLiteral("Departments\t  000003\t    000000"));

    TCustomer *c1 = customer("C1");
    ASSERT_NE(c1, nullptr);
    TDepartment *d1 = c1->GetDepartmentListA()->GetDepartment(QStringLiteral("D1"));
    TDepartment *d2 = c1->GetDepartmentListA()->GetDepartment(QStringLiteral("D2"));
    ASSERT_NE(d1, nullptr);
    ASSERT_NE(d2, nullptr);
    EXPECT_EQ(d1->GetComment(), QStringLiteral("top"));
    EXPECT_EQ(d2->OwnerRef(), d1);
    EXPECT_NE(c1->GetDepartmentListB()->GetDepartment(QStringLiteral("U1")), nullptr);
    EXPECT_EQ(c1->GetDepartmentListA()->GetDepartment(QStringLiteral("X")), nullptr);

    auto *persons = static_cast<TPersonnelList *>(domain->GetPersonnelList());
    TPersonnel *anne = persons->FindPerson(QStringLiteral("AB"), -1);
    ASSERT_NE(anne, nullptr);
    EXPECT_EQ(anne->GetName2(), QStringLiteral("Berg"));
    EXPECT_EQ(anne->GetCity(), QStringLiteral("Aarhus"));
    // Fields 8 and 9 become one comment with an empty line between them. Carl's record has field 8
    // only and gets no separator.
    EXPECT_EQ(anne->GetComment(), QStringLiteral("first\r\n\r\nsecond"));
    EXPECT_EQ(persons->FindPerson(QStringLiteral("CD"), -1)->GetComment(), QStringLiteral("only"));

    // Fields 2 and 3 count from 0, so 1 and 1 mean ptPlanType1 and ptPeriod2. The search also
    // ignores case: the record says WP1.
    TWorkPlan *plan = c1->GetWorkPlanList()->FindWorkPlan(QStringLiteral("wp1"), TPlanType::ptPlanType1, TPeriodType::ptPeriod2);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetText(), QStringLiteral("Evening"));
    // Times are kept as a hundred times the number in the record: 480 in field 4 gives 48000, and
    // 60 in field 8 gives 6000 for Monday.
    EXPECT_EQ(plan->GetDispTimeOverall(), 48000);
    EXPECT_EQ(plan->GetDispTimeMonday(), 6000);
    EXPECT_EQ(plan->GetWorkSpeed()->GetTechnical(), 90);
    EXPECT_EQ(plan->GetAssistant()->GetInits(), QStringLiteral("AB"));
    EXPECT_EQ(plan->GetLeader()->GetInits(), QStringLiteral("CD"));
    EXPECT_EQ(plan->GetDepartmentA(), d2);
    // Two entries in fields 38 to 41; the comment follows them.
    EXPECT_EQ(plan->GetComment(), QStringLiteral("Comment after the entries"));
    // Fields 31 and 36 are the two ends of the six codes, so a shift by one field would show here.
    EXPECT_EQ(plan->GetISOInfo()->GetISOCode1(), QStringLiteral("Q1"));
    EXPECT_EQ(plan->GetISOInfo()->GetISOCode6(), QStringLiteral("Q6"));
    ASSERT_NE(plan->GetServiceInfo(), nullptr);
    EXPECT_EQ(plan->GetServiceInfo()->FreqProfileID(TObjectType::otSuppTime), QStringLiteral("0"));
    // WP2 leaves fields 2 and 3 empty, hence the search under the first plan type and the first
    // period. A line that fails must leave no half-filled plan behind.
    EXPECT_EQ(c1->GetWorkPlanList()->FindWorkPlan(QStringLiteral("WP2"), TPlanType::ptPlanType0, TPeriodType::ptPeriod1), nullptr);
}

TEST_F(LevelRecords, CustomerBuildingAndFloorFields)
{
    // Gaps between the given fields reach the importer as empty strings, while fields after the
    // last given one are missing from the line altogether. C1 covers the gaps, and C2, which ends
    // at field 2, covers the short line.
    run({Record("20", {{0, "C1"}, {2, "Customer"}, {3, "Dept."}, {7, "Aarhus"}, {9, "Eva"}, {11, "1.2.03"}, {13, "Day"},
                       {17, "1,25"}, {23, "100"}, {24, "80"}, {26, "0"}, {28, "1"}, {30, "90"}, {32, "2,5"}, {40, "Zone"},
                       {46, "Z1"}, {52, "note"}}),
         // Three fields: work speeds 100, the main address holds the name only.
         Record("20", {{0, "C2"}, {1, ""}, {2, "Short"}}),
         Record("21", {{0, "C1"}, {1, "B1"}, {2, "Building"}, {4, "70"}, {9, "I1"}, {14, "I6"}, {15, "bnote"}}),
         Record("22", {{0, "C1"}, {1, "B1"}, {2, ""}, {3, "Unnamed floor"}, {17, "F-1"}})});
    ASSERT_TRUE(list.Errors.isEmpty()) << list.Errors.join(QLatin1Char('\n')).toStdString();
    TCustomer *c1 = customer("C1");
    ASSERT_NE(c1, nullptr);
    // The text 1.2.03 is read as day, month and two-digit year, which makes it 1 February 2003.
    EXPECT_DOUBLE_EQ(c1->GetCreateDateTime(), EncodeDate(2003, 2, 1));
    // Only the day is compared, because the time of day moves on between the import and this
    // check.
    EXPECT_DOUBLE_EQ(DateOf(c1->GetChangeDateTime()), DateOf(Now()));
    EXPECT_EQ(c1->GetPlanTypeName0(), QStringLiteral("Day"));
    EXPECT_EQ(c1->GetISOName1(), QStringLiteral("Zone"));
    EXPECT_EQ(c1->GetISOInfo()->GetISOCode1(), QStringLiteral("Z1"));
    EXPECT_EQ(c1->GetNote(), QStringLiteral("note"));
    // The 90 comes from field 30. Cleaning has no number of its own in the record and falls back
    // to 100.
    EXPECT_EQ(c1->GetWorkSpeed()->GetTechnical(), 90);
    EXPECT_EQ(c1->GetWorkSpeed()->GetCleaning(), 100);
    EXPECT_DOUBLE_EQ(c1->GetPersonalSupp()->GetCleaning(), 2.5);
    TCustomerPlan *customerPlan = c1->GetCustomerPlanList()->FindPlan(TPlanType::ptPlanType0);
    ASSERT_NE(customerPlan, nullptr);
    // The decimal comma of 1,25 in field 17 must survive as 1.25, and a given value also sets the
    // period to ecFactor. Period 2 has no value in the record and keeps the neutral factor 1.
    EXPECT_DOUBLE_EQ(customerPlan->GetEndCalcP1Factor(), 1.25);
    EXPECT_EQ(customerPlan->GetEndCalcP1Active(), TEndCalcFactor::ecFactor);
    EXPECT_DOUBLE_EQ(customerPlan->GetEndCalcP2Factor(), 1);
    ASSERT_NE(c1->GetAdress(), nullptr);
    EXPECT_EQ(c1->GetAdress()->GetCity(), QStringLiteral("Aarhus"));
    // One customer line fills two addresses: the city in field 7 goes to the main one, the text in
    // field 3 to the invoice address.
    ASSERT_NE(c1->GetAdressInvoice(), nullptr);
    EXPECT_EQ(c1->GetAdressInvoice()->GetSubName(), QStringLiteral("Dept."));
    ASSERT_NE(c1->GetContactList()->FindContact(1), nullptr);
    EXPECT_EQ(c1->GetContactList()->FindContact(1)->GetFirstName(), QStringLiteral("Eva"));
    // Factor 100 and active: plan type 0 untouched; 80 on plan type 1; plan type 2 inactive.
    EXPECT_EQ(c1->GetPlanList()->FindPlan(TPlanType::ptPlanType0), nullptr);
    // Each plan type has its own factor field and its own inactive flag: 80 in field 24 belongs to
    // plan type 1, and the 1 in field 28 switches plan type 2 off.
    ASSERT_NE(c1->GetPlanList()->FindPlan(TPlanType::ptPlanType1), nullptr);
    EXPECT_EQ(c1->GetPlanList()->FindPlan(TPlanType::ptPlanType1)->GetFactorInfo()->GetFloor(), 80);
    ASSERT_NE(c1->GetPlanList()->FindPlan(TPlanType::ptPlanType2), nullptr);
    EXPECT_TRUE(c1->GetPlanList()->FindPlan(TPlanType::ptPlanType2)->GetInActive());

    TCustomer *c2 = customer("C2");
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(c2->GetWorkSpeed()->GetService(), 100);
    EXPECT_EQ(c2->GetAdress()->GetText(), QStringLiteral("Short"));

    TLevel *building = c1->GetLevelList()->Find(QStringLiteral("B1"));
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->GetNote(), QStringLiteral("bnote"));
    EXPECT_EQ(building->GetISOInfo()->GetISOCode1(), QStringLiteral("I1"));
    EXPECT_EQ(building->GetISOInfo()->GetISOCode6(), QStringLiteral("I6"));
    ASSERT_NE(building->GetPlanList()->FindPlan(TPlanType::ptPlanType1), nullptr);
    EXPECT_EQ(building->GetPlanList()->FindPlan(TPlanType::ptPlanType1)->GetFactorInfo()->GetInventory(), 70);
    // A floor with an empty ID is not dropped. It is entered under the ID ERROR, and list.Errors
    // stays empty, as checked at the top.
    TLevel *floor = building->GetLevelList()->Find(QStringLiteral("ERROR"));
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetUserNumber(), QStringLiteral("F-1"));
    EXPECT_EQ(floor->GetLevelType(), TLevelType::ltFloor);
}

TEST_F(LevelRecords, CSVColumnsOfCustomersBuildingsAndFloors)
{
    // The separator is a global that outlives this test, so its value is kept here and put back
    // after the run.
    const QChar separator = WinListSeparator;
    WinListSeparator = QLatin1Char(';');
    list.Kind = TImportKind::ikCSVFile;
    // In CSV lines the record's own ID is in column 4 and its name in column 6, with the code in
    // column 0. The parents come before them: the customer in column 1 and, for a floor, the
    // building in column 2.
    run({QStringLiteral("20;x;x;x;C9;x;Customer nine"), QStringLiteral("21;C9;x;x;B9;x;Building nine"),
         QStringLiteral("22;C9;B9;x;F9;x;Floor nine")});
    // Restored before the first ASSERT, which leaves the test on failure and would otherwise carry
    // the semicolon into later tests.
    WinListSeparator = separator;
    ASSERT_TRUE(list.Errors.isEmpty()) << list.Errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(customer("C9"), nullptr);
    EXPECT_EQ(customer("C9")->GetText(), QStringLiteral("Customer nine"));
    TLevel *building = customer("C9")->GetLevelList()->Find(QStringLiteral("B9"));
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->GetText(), QStringLiteral("Building nine"));
    ASSERT_NE(building->GetLevelList()->Find(QStringLiteral("F9")), nullptr);
    EXPECT_EQ(building->GetLevelList()->Find(QStringLiteral("F9"))->GetText(), QStringLiteral("Floor nine"));
}

TEST_F(LevelRecords, DepartmentsKeepTheCustomersAcceptance)
{
    // Stores C1 first, so that the customer line of the next run meets an existing customer and
    // raises the question.
    run({Record("20", {{0, "C1"}, {2, "Customer"}})});
    // "No" to the customer: its buildings stay out, also after a department line, which the
    // existing customer takes; a department of an unknown customer makes no customer.
    prompt.Answers = {TModalResult::mrNo};
    run({Record("20", {{0, "C1"}, {2, "Again"}}), Record("27", {{0, "C1"}, {1, "1"}, {2, "D1"}}),
         Record("21", {{0, "C1"}, {1, "B1"}, {2, "Building"}}), Record("27", {{0, "NEW"}, {1, "1"}, {2, "D1"}})});
    EXPECT_NE(customer("C1")->GetDepartmentListA()->GetDepartment(QStringLiteral("D1")), nullptr);
    EXPECT_EQ(customer("C1")->GetLevelList()->Find(QStringLiteral("B1")), nullptr);
    EXPECT_EQ(customer("NEW"), nullptr);
    // D1 was taken and the line for NEW refused, one each. The building below counts as refused
    // too, because the No given to its customer still holds after the department line.
    EXPECT_EQ(row(QStringLiteral("Departments")), QStringLiteral("Departments\t  000001\t    000001"));
    EXPECT_EQ(row(QStringLiteral("Buildings")), QStringLiteral("Buildings\t  000000\t    000001"));

    // Under Yes to all the unknown customer is made with its department.
    prompt.Answers = {TModalResult::mrYesToAll};
    // The line for C1 is there to raise the question. Its answer then also covers NEW, which no
    // customer line introduces. List field 2 puts U1 in list B.
    run({Record("20", {{0, "C1"}, {2, "Again"}}), Record("27", {{0, "NEW"}, {1, "2"}, {2, "U1"}})});
    ASSERT_NE(customer("NEW"), nullptr);
    EXPECT_NE(customer("NEW")->GetDepartmentListB()->GetDepartment(QStringLiteral("U1")), nullptr);
}

TEST_F(LevelRecords, ACustomerBelowACustomerGroupReceivesItsLevels)
{
    // The group and its customer are built directly in the domain, as the customer lines in these
    // tests carry no group.
    TLevel *group = domain->GetLevelList()->Add(TLevelType::ltCustomerGrp);
    group->SetUserID(QStringLiteral("G1"));
    TLevel *grouped = group->GetLevelList()->Add(TLevelType::ltCustomer);
    grouped->SetUserID(QStringLiteral("C7"));
    // Saved before the import, so that the importer meets C7 as a stored customer.
    preload.Db.List->Update(nullptr);
    prompt.DefaultResult = TModalResult::mrYes;
    run({Record("20", {{0, "C7"}, {2, "Grouped"}}), Record("21", {{0, "C7"}, {1, "B1"}, {2, "Building"}}),
         Record("22", {{0, "C7"}, {1, "B1"}, {2, "F1"}, {3, "Floor"}})});
    EXPECT_TRUE(list.Errors.isEmpty()) << list.Errors.join(QLatin1Char('\n')).toStdString();
    // The same pointer as before the import shows the new text, so the record went into the
    // existing customer and not into a second one.
    EXPECT_EQ(grouped->GetText(), QStringLiteral("Grouped"));
    ASSERT_NE(grouped->GetLevelList()->Find(QStringLiteral("B1")), nullptr);
    EXPECT_NE(grouped->GetLevelList()->Find(QStringLiteral("B1"))->GetLevelList()->Find(QStringLiteral("F1")), nullptr);
    // This list holds the group, not its members. A C7 found here would be a duplicate made at the
    // top level.
    EXPECT_EQ(domain->GetLevelList()->Find(QStringLiteral("C7")), nullptr);
}

} // namespace
} // namespace kv::test
