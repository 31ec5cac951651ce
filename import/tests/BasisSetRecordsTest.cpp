// The basis-set records over an SQLite customer database: a basis set with its calendar, period
// profile and object sets, then the time standards that belong to it and the master data.
#include "import/tests/ImportFixture.h"

#include "domain/levels/FloorRelations.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "domain/timestandards/WTSPInfos.h"

#include <QDate>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Feeds numbered records through the importer and checks the objects that appear in the domain,
// along with the error list, the counters and the answers given to prompts. Records refer to one
// another by ID: record 01 creates the basis set, and the later kinds name it in field 0 and then
// look up methods, objects or profiles under it. The three helpers walk the same way from the
// domain down to a basis set, an object set or an object. Data carries over between the runs of
// one test, so a second run meets what the first one wrote.
class BasisSetRecords : public ImportFixture {
protected:
    // The cast keeps a null pointer null, so an unknown ID reaches the tests as nullptr and can be
    // asserted on.
    TBasisSet *basisSet(const char *ID) { return static_cast<TBasisSet *>(domain->GetBasisSetList()->GetItemByID(QLatin1String(ID))); }
    // An object set carries the ID of its basis set, so BS1 finds the matching set in the floor,
    // inventory and supplementary-time lists alike.
    TObjectBaseSet *set(TBaseList *Sets) { return static_cast<TObjectBaseSet *>(Sets->GetItemByID(QStringLiteral("BS1"))); }
    // The set is dereferenced unchecked, so record 01 for BS1 must have been imported first. An
    // unknown object ID in an existing set just gives nullptr.
    TCustomObject *object(TBaseList *Sets, const char *ID)
    {
        return static_cast<TCustomObject *>(set(Sets)->GetObjectList()->GetItemByID(QLatin1String(ID)));
    }
};

TEST_F(BasisSetRecords, BasisSetWithCalendarPeriodProfileAndObjectSets)
{
    // Fields are given by index and may have gaps: 5 and 6 are the weekdays and weekend days, 15
    // the time factor with a decimal comma, 28 the comment.
    run({Record("01", {{0, "BS1"}, {1, "Office"}, {5, "5"}, {6, "2"}, {7, "1"}, {15, "1,5"}, {28, "Note"}})});
    EXPECT_TRUE(list.Errors.isEmpty()) << list.Errors.join(QLatin1Char('\n')).toStdString();
    // Written and its supplementary-time profile found: counted twice.
    EXPECT_EQ(row(QStringLiteral("Basis set/Object set")), QStringLiteral("Basis set/Object set\t  000002\t    000000"));
    TBasisSet *bs = basisSet("BS1");
    ASSERT_NE(bs, nullptr);
    EXPECT_EQ(bs->GetComment(), QStringLiteral("Note"));
    ASSERT_NE(bs->GetCalendarProfile(), nullptr);
    EXPECT_EQ(bs->GetCalendarProfile()->GetText(), QStringLiteral("Standard Calendar Office"));
    // The calendar is filled for the year of the run, so the lookup follows the clock instead of
    // naming a year.
    TCalendarData *year = bs->GetCalendarProfile()->GetCalendarDataList()->FindCalendarData(QDate::currentDate().year());
    ASSERT_NE(year, nullptr);
    // The defaults: 252 days on five weekdays, 104 on two weekend days, 52 weeks.
    EXPECT_EQ(year->GetMondayOrdinary(), 50);
    // 252 days over 5 weekdays is 50.4, kept as the whole number 50.
    EXPECT_EQ(year->GetFridayOrdinary(), 50);
    EXPECT_EQ(year->GetSaturdayOrdinary(), 52);
    EXPECT_EQ(year->GetSundayOrdinary(), 52);
    EXPECT_DOUBLE_EQ(year->GetWeeks(), 52);
    TPeriodProfile *period = bs->GetPeriodProfile();
    ASSERT_NE(period, nullptr);
    EXPECT_DOUBLE_EQ(period->GetPeriodDays1(), 5);
    EXPECT_DOUBLE_EQ(period->GetPeriodDays2(), 2);
    EXPECT_EQ(period->GetPeriodDef(), TPeriodDef::pdWeek);
    // Days are dealt out from Monday: with 5 days in period 1, Friday is the last of them and
    // Saturday opens period 2.
    EXPECT_EQ(period->GetFriday_PeriodType(), TPeriodType::ptPeriod1);
    EXPECT_EQ(period->GetSaturday_PeriodType(), TPeriodType::ptPeriod2);
    EXPECT_EQ(period->GetHoliday_PeriodType(), TPeriodType::ptPeriod2);
    // The lists have different types, and a braced list in a range-for needs a single element
    // type, hence the casts to the common base.
    for (TBaseList *sets : {static_cast<TBaseList *>(domain->GetFloorObjectSetList()),
                            static_cast<TBaseList *>(domain->GetInventoryObjectSetList()),
                            static_cast<TBaseList *>(domain->GetSuppTimeObjectSetList())}) {
        ASSERT_NE(set(sets), nullptr);
        // Field 15, "1,5", is read as 1.5 and lands in all three object sets.
        EXPECT_DOUBLE_EQ(set(sets)->GetTimeDiffFactor(), 1.5);
        EXPECT_EQ(set(sets)->GetText(), QStringLiteral("Office"));
    }
    // The supplementary-time set has a frequency profile under ID 0 although no record 06 was
    // read.
    EXPECT_NE(set(domain->GetSuppTimeObjectSetList())->GetFreqProfileList()->GetItemByID(QStringLiteral("0")), nullptr);

    // A week no profile has yet makes one, named by its days and holiday rule.
    run({Record("01", {{0, "BS3"}, {1, "Shop"}, {5, "4"}, {6, "3"}, {7, "1"}})});
    ASSERT_NE(basisSet("BS3")->GetPeriodProfile(), nullptr);
    EXPECT_EQ(basisSet("BS3")->GetPeriodProfile()->GetText(), QStringLiteral("4 Weekdays & 3 Weekenddays (3)"));
    // Four days in period 1 run from Monday to Thursday, so Friday already falls in period 2.
    EXPECT_EQ(basisSet("BS3")->GetPeriodProfile()->GetThursday_PeriodType(), TPeriodType::ptPeriod1);
    EXPECT_EQ(basisSet("BS3")->GetPeriodProfile()->GetFriday_PeriodType(), TPeriodType::ptPeriod2);

    // A week without weekdays divides nothing: an error line, and the basis set is still written.
    run({Record("01", {{0, "BS2"}, {1, "Nights"}, {5, "0"}, {6, "2"}})});
    ASSERT_EQ(list.Errors.size(), 1);
    EXPECT_TRUE(list.Errors.front().contains(QStringLiteral("weekdays or weekend days is 0"))) << list.Errors.front().toStdString();
    ASSERT_NE(basisSet("BS2"), nullptr);
    ASSERT_NE(basisSet("BS2")->GetCalendarProfile(), nullptr);
}

TEST_F(BasisSetRecords, TimeStandardsOfTheBasisSetAndMasterData)
{
    // The order matters to what the references can find: methods (03) come before the floor object
    // that names them (02), the profile (06) before its users (07 and 08), and the basis model
    // (08) before its inventory (09). Two references have no target on purpose: method NONE and
    // basis model NOPE.
    run({Record("01", {{0, "BS1"}, {1, "Office"}, {5, "5"}, {6, "2"}}),
         Record("03", {{0, "BS1"}, {1, "WET"}, {2, "Wet mopping"}, {3, "wet"}}),
         Record("03", {{0, "BS1"}, {1, "DRY"}, {2, "Dry mopping"}}),
         Record("02", {{0, "BS1"}, {1, "LINO"}, {2, "Linoleum"}, {3, "WET"}, {4, "DRY"}, {11, "floor"}}),
         Record("04", {{0, "BS1"}, {1, "LINO"}, {2, "WET"}, {3, "1,5"}}),
         Record("04", {{0, "BS1"}, {1, "LINO"}, {2, "DRY"}, {3, "1.5"}, {4, "5"}}),
         Record("04", {{0, "BS1"}, {1, "LINO"}, {2, "NONE"}, {3, "1"}}),
         Record("05", {{0, "BS1"}, {1, "DESK"}, {2, "Desk"}, {3, "pcs"}, {4, "250"}, {5, "3,5"}, {6, "inv"}}),
         Record("06", {{0, "BS1"}, {1, "STD"}, {2, "Standard"}, {3, "10"}, {4, "profile"}}),
         Record("07", {{0, "BS1"}, {1, "DESK"}, {2, "STD"}, {3, "2"}, {4, "3"}}),
         Record("08", {{0, "BS1"}, {1, "BM1"}, {2, "Office room"}, {3, "Off"}, {4, "STD"}, {5, "20"}, {6, "LINO"}, {7, "2"},
                       {8, "532"}, {10, "5X"}, {12, "WET"}, {13, "DRY"}, {24, "0"}, {25, "12,5"}, {34, "model"}}),
         Record("09", {{0, "BS1"}, {1, "BM1"}, {2, "DESK"}, {3, "4"}}),
         Record("09", {{0, "BS1"}, {1, "NOPE"}, {2, "DESK"}, {3, "4"}}),
         Record("10", {{0, "BS1"}, {1, "ST1"}, {2, "Meeting"}, {3, "2"}, {4, "0"}, {5, "0"}, {6, "supp"}}),
         Record("11", {{0, "BS1"}, {1, "7"}, {2, "Close windows"}, {3, "always"}}),
         Record("12", {{0, "BS1"}, {1, "0"}, {2, "532"}, {3, "Five days"}}),
         Record("12", {{0, "BS1"}, {1, "0"}, {2, "5X2"}, {3, "Coded"}})});
    ASSERT_EQ(list.Errors.size(), 1) << list.Errors.join(QLatin1Char('\n')).toStdString();
    // Method NONE stands in the seventh record, which is the 07 of the message. The unknown basis
    // model NOPE adds no error line.
    EXPECT_TRUE(list.Errors.front().startsWith(QStringLiteral("Line nr: 07 Could not write ObjectMethod (Time)")));
    // The line of a missing basis model changes neither counter.
    EXPECT_EQ(row(QStringLiteral("Basis Models Inventory")), QStringLiteral("Basis Models Inventory\t  000001\t    000000"));

    auto *lino = static_cast<TFloorObject *>(object(domain->GetFloorObjectSetList(), "LINO"));
    ASSERT_NE(lino, nullptr);
    EXPECT_EQ(lino->GetComment(), QStringLiteral("floor"));
    ASSERT_NE(lino->GetNormalMet1(), nullptr);
    // Fields 3 and 4 of record 02 hold method IDs, which are resolved to the method objects made
    // by the 03 records.
    EXPECT_EQ(lino->GetNormalMet1()->GetUserID(), QStringLiteral("WET"));
    ASSERT_NE(lino->GetThoroughMet1(), nullptr);
    EXPECT_EQ(lino->GetThoroughMet1()->GetUserID(), QStringLiteral("DRY"));
    EXPECT_EQ(lino->GetTrimMet1(), nullptr);
    // "1,5" and "1.5" minutes both store 150 hundredths.
    TObjectMethodList *methods = lino->GetObjectMethodList();
    ASSERT_NE(methods->FindItem(QStringLiteral("WET")), nullptr);
    EXPECT_DOUBLE_EQ(methods->FindItem(QStringLiteral("WET"))->GetTime1(), 150);
    EXPECT_DOUBLE_EQ(methods->FindItem(QStringLiteral("DRY"))->GetTime1(), 150);
    EXPECT_FALSE(methods->FindItem(QStringLiteral("DRY"))->GetStandardMethod());
    // Methods belong to the object set, so WET is found in the set's own list and not only through
    // the floor object.
    EXPECT_EQ(static_cast<TMethod *>(set(domain->GetFloorObjectSetList())->GetMethodList()->GetItemByID(QStringLiteral("WET")))->GetComment(),
              QStringLiteral("wet"));

    TCustomObject *desk = object(domain->GetInventoryObjectSetList(), "DESK");
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->GetUnitText(), QStringLiteral("pcs"));
    // Unlike the minutes of record 04, which are multiplied by 100, the time of record 05 is
    // stored as it stands: 250 in, 250 out.
    EXPECT_DOUBLE_EQ(desk->GetBaseMethod()->GetTime1(), 250);
    EXPECT_DOUBLE_EQ(desk->GetBaseMethod()->GetCost(), 3.5);
    auto *freq = static_cast<TObjectFreq *>(desk->GetBaseMethod()->GetTObjectFreqList()->GetItemByID(QStringLiteral("STD")));
    ASSERT_NE(freq, nullptr);
    EXPECT_EQ(freq->GetMultiplyDivide(), 2);
    EXPECT_EQ(freq->GetFrequencyType(), TFreqPeriodType::fptWeekly);
    EXPECT_EQ(freq->GetPeriodType(), TPeriodType::ptPeriod1);
    // One record 06 leaves two items under the ID STD: a frequency profile in the inventory set
    // and a room group in the basis set.
    EXPECT_NE(set(domain->GetInventoryObjectSetList())->GetFreqProfileList()->GetItemByID(QStringLiteral("STD")), nullptr);
    auto *group = static_cast<TRoomGrp *>(basisSet("BS1")->GetRoomGrpList()->GetItemByID(QStringLiteral("STD")));
    ASSERT_NE(group, nullptr);
    // The record has a single value, 10, and it shows up for floor as well as for outdoor work.
    EXPECT_DOUBLE_EQ(group->GetWTSPInfo()->GetFloor(), 10);
    EXPECT_DOUBLE_EQ(group->GetWTSPInfo()->GetOutdoor(), 10);

    auto *model = static_cast<TBasisModel *>(basisSet("BS1")->GetBasisModelList()->GetItemByID(QStringLiteral("BM1")));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetShortName(), QStringLiteral("Off"));
    EXPECT_EQ(model->GetComment(), QStringLiteral("model"));
    EXPECT_DOUBLE_EQ(model->GetArea(), 20);
    // Pointers are compared: the model must refer to the very group in the basis set's list, not
    // to an equal one.
    EXPECT_EQ(model->GetRoomGrp(), group);
    EXPECT_EQ(model->GetServiceInfo()->FreqProfileID(TObjectType::otInventory), QStringLiteral("STD"));
    // The code 532 is read digit by digit: 5 days, 3 for thorough floor work and 2 for thorough
    // inventory work.
    EXPECT_EQ(model->GetProgramInfo()->GetP1Days(), 5);
    EXPECT_EQ(model->GetProgramInfo()->GetP1ThoInv(), 2);
    // A code of two characters names no days.
    EXPECT_EQ(model->GetProgramInfo()->GetP2Days(), -2);
    EXPECT_DOUBLE_EQ(model->GetAreaCalcInfo()->GetDailyP1Time(), 12.5);
    // The floor line stands for LINO, and the methods of fields 12 and 13 hang below it as
    // relations of their own.
    TFloorRelation *floorLine = model->GetFloorRelationList()->GetFloorRelation();
    ASSERT_NE(floorLine, nullptr);
    EXPECT_EQ(floorLine->GetUserID(), QStringLiteral("LINO"));
    ASSERT_EQ(floorLine->GetRelationList()->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto *method = static_cast<TFloorRelation *>(floorLine->GetRelationList()->GetItem(i));
        // The order of the two methods is left open: the expected type follows from the ID, normal
        // for WET and thorough for DRY.
        EXPECT_EQ(method->GetFloorRelatedType(), method->GetUserID() == QStringLiteral("WET") ? TModelFloorType::mftNormalMet1P1
                                                                                             : TModelFloorType::mftThoroughMet1P1);
        EXPECT_TRUE(method->GetUseLocalFreq());
    }
    // The lower-case name still finds the item that was written as DESK, so this lookup ignores
    // case.
    auto *furnishing = static_cast<TBaseRelation *>(model->GetInventoryRelationList()->FindItem(QStringLiteral("desk")));
    ASSERT_NE(furnishing, nullptr);
    EXPECT_DOUBLE_EQ(furnishing->GetAmount(), 4);
    EXPECT_FALSE(furnishing->GetUseLocalFreq());

    // A supplementary time of 0 becomes one minute, and the comment says so.
    TCustomObject *meeting = object(domain->GetSuppTimeObjectSetList(), "ST1");
    ASSERT_NE(meeting, nullptr);
    // One minute is 100 hundredths, the same unit as for the floor methods.
    EXPECT_DOUBLE_EQ(meeting->GetBaseMethod()->GetTime1(), 100);
    EXPECT_EQ(meeting->GetBaseMethod()->GetWorkType(), TWorkType::wtTechnical);
    // The imported comment is kept, and the note follows after an empty line.
    EXPECT_EQ(meeting->GetComment(), QStringLiteral("supp\r\n\r\nImport: Time changed from 0.0 min. to 1.0 min."));

    // Instructions sit in one list for the whole domain, so the ID joins the basis set and the
    // number: BS1 and 7 give BS1-7.
    TBaseObject *instruction = domain->GetInstructionList()->GetItemByID(QStringLiteral("BS1-7"));
    ASSERT_NE(instruction, nullptr);
    EXPECT_EQ(instruction->GetText(), QStringLiteral("Close windows"));
    // A letter anywhere voids the whole code: 5X2 is stored under its text, but its days stay 0
    // despite the leading 5.
    const struct {
        const char *Code;
        int Days, Floor, Inventory;
    } codes[] = {{"532", 5, 3, 2}, {"5X2", 0, 0, 0}};
    for (const auto &c : codes) {
        TProgramCode *code = domain->GetProgramCodeList()->FindPgmCode(QLatin1String(c.Code), TPgmType::ptP1);
        ASSERT_NE(code, nullptr) << c.Code;
        EXPECT_EQ(code->GetDays(), c.Days) << c.Code;
        EXPECT_EQ(code->GetFloorThorough(), c.Floor) << c.Code;
        EXPECT_EQ(code->GetInventoryThorough(), c.Inventory) << c.Code;
    }
}

TEST_F(BasisSetRecords, RecordsOfARefusedBasisSetAreNotImported)
{
    run({Record("01", {{0, "BS1"}, {1, "Office"}, {5, "5"}, {6, "2"}})});
    // The second run meets an existing BS1 and asks; the answer has to be in place before that run
    // starts.
    prompt.Answers = {TModalResult::mrNo};
    run({Record("01", {{0, "BS1"}, {1, "Again"}, {5, "5"}, {6, "2"}}),
         Record("02", {{0, "BS1"}, {1, "LINO"}, {2, "Linoleum"}})});
    // The old text shows that the refusal left the existing basis set alone, since the refused
    // record would have written "Again".
    EXPECT_EQ(basisSet("BS1")->GetText(), QStringLiteral("Office"));
    EXPECT_EQ(object(domain->GetFloorObjectSetList(), "LINO"), nullptr);
    // The object that followed the refused basis set is counted in the second column, unlike the
    // line of a missing basis model, which is not counted at all.
    EXPECT_EQ(row(QStringLiteral("Floor Objects")), QStringLiteral("Floor Objects\t  000000\t    000001"));
}

} // namespace
} // namespace kv::test
