// The planning and inspection pattern kinds on a customer in a SQLite file: the key and sub type
// each gives a room, the work-plan kind's look-up, selection and assignment, the program views,
// the frequency profiles and the inspections of the stored quality model.

#include "app/cad/patterns/tests/PlanningFixture.h"

#include "domain/levels/Departments.h"
#include "domain/levels/LevelWorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"
#include "domain/users/Users.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "platform/rtl/Translate.h"

namespace kv::test {
namespace {

// The state lives in the fixture and the subclass just gives the tests their suite name.
// GoogleTest builds a new fixture for each test, so a test starts from what SetUp stored and not
// from what an earlier test changed.
class PlanningKinds : public TPlanningFixture {};

// Turns a setter for one concrete kind into a function on the base operation, so that settings for
// different kinds fit in one table column.
template <typename T> std::function<void(TPatternOperation &)> with(std::function<void(T &)> Set)
{
    // The cast is to a reference, so a row that pairs a kind with another kind's options throws
    // std::bad_cast and fails instead of running with the options unset. Set is copied into the
    // lambda because the lambda outlives this call.
    return [Set](TPatternOperation &Op) { Set(dynamic_cast<T &>(Op)); };
}

TEST_F(PlanningKinds, EveryKindShowsTheKeyAndSubTypeOfTheRoomsValue)
{
    // One row of the table. Set prepares the room before the operation exists and Options
    // configures the operation afterwards; an empty function skips that step.
    struct TCase {
        TGridType Kind;
        // Index into rooms(), read with at(), so a wrong index throws.
        int Room;
        std::function<void(TLevel &)> Set;
        std::function<void(TPatternOperation &)> Options;
        // Expected text: each pattern as key/sub type, several joined by "; ", and empty when the
        // room has no pattern of the kind.
        QString Shown;
    };
    using G = TGridType;
    using S = TInspectionState;
    const auto department = [](std::uint8_t Kind) { return with<TDepartmentOpe>([Kind](TDepartmentOpe &O) { O.DepartmentKind = Kind; }); };
    // The sub type need not equal the chosen kind. In the table kind 3 gives A1/3, but kind 12
    // shows the alternative text of program 1 as X/6 and kind 14 that of program 3 as Z/8.
    const auto program = [](std::uint8_t Kind) { return with<TProgramInfoOpe>([Kind](TProgramInfoOpe &O) { O.ProgramKind = Kind; }); };
    // Bit t selects object type t, so 1 << 2 | 1 << 6 yields F2 and F6. A mask of 0 shows the
    // profiles of all seven types.
    const auto freq = [](std::uint8_t Types) { return with<TFreqProfileOpe>([Types](TFreqProfileOpe &O) { O.ObjectTypes = Types; }); };
    // Takes UserIDs rather than pointers: the inspections are looked up when the row's options
    // run, which is after that row's reopen(), so they belong to the customer just read.
    const auto inspect = [this](std::uint8_t Statistics, std::vector<const char *> Ids) {
        return with<TInspectionOpe>([this, Statistics, Ids](TInspectionOpe &O) {
            O.StatisticsType = Statistics;
            for (const char *id : Ids)
                O.Inspections.push_back(inspection(id));
        });
    };
    // PeriodType sits on the base operation, so no cast to a concrete kind is needed here.
    const auto period = [](TPeriodType Period) { return [Period](TPatternOperation &O) { O.PeriodType = Period; }; };
    // Every pair, basis work: what the legend starts a work-plan kind with.
    const auto allWork = [](TPeriodType Period) {
        return with<TWorkPlanOpe>([Period](TWorkPlanOpe &O) {
            O.PeriodType = Period;
            O.SetBasisTrim(TBasisTrimType::btBasis);
            for (const TObjectWorkTypeRec &pair : ObjectWorkTypePairs)
                O.WorkTypes->SetValue(pair.ObjectType, pair.WorkType, true);
        });
    };
    // Profiles are also looked up when the row runs. Each of the types 1 to 7 gets its own profile
    // F1 to F7, so a mixed-up type shows in the expected text.
    const auto allFrequencies = [this](TLevel &R) {
        for (int t = 1; t <= 7; ++t)
            R.GetServiceInfo()->SetFreqProfile(EnumValue<TObjectType>(t), freqProfile(EnumValue<TObjectType>(t)));
    };
    // The next line dereferences the result, so a missing room type has to stop the test here. ID
    // and level are kept as strings because the loop reopens the customer before they are
    // compared.
    ASSERT_NE(hygienicType(), nullptr);
    const QString hygienicID = hygienicType()->GetUserID(), hygienicLevel = QString::number(hygienicType()->GetHygienicLevel());
    // The rows come in contrasts. W1 shows for room 1 in period 1, but not without chosen work
    // types, not in period 2 and not for room 0. For inspections the statistics type decides what
    // becomes the key: 0 the fixed inspected text, 1 the verdict, 3 the hygienic level, 6 the
    // hygienic room type and 10 the department A1. With type 1 and both inspections chosen, room 1
    // shows two verdicts, in the order the inspections were pushed.
    const TCase cases[] = {
        {G::gtWorkPlan, 1, {}, allWork(TPeriodType::ptPeriod1), "W1/1"},
        {G::gtWorkPlan, 1, {}, {}, ""},
        {G::gtWorkPlan, 0, {}, allWork(TPeriodType::ptPeriod1), ""},
        {G::gtWorkPlan, 1, {}, allWork(TPeriodType::ptPeriod2), ""},
        {G::gtTeam, 1, {}, {}, "T1/0"},
        {G::gtTeam, 2, {}, {}, ""},
        {G::gtHygienicRoomType, 2, [&](TLevel &R) { R.SetHygienicRoomType(hygienicType()); }, {}, hygienicID + QStringLiteral("/0")},
        {G::gtHygienicLevel, 2, [&](TLevel &R) { R.SetHygienicRoomType(hygienicType()); }, {}, hygienicLevel + QStringLiteral("/0")},
        {G::gtInspection, 1, [&](TLevel &R) { R.SetHygienicRoomType(hygienicType()); }, inspect(3, {"I1"}), hygienicLevel + QStringLiteral("/0")},
        {G::gtInspection, 1, [&](TLevel &R) { R.SetHygienicRoomType(hygienicType()); }, inspect(6, {"I1"}), hygienicID + QStringLiteral("/0")},
        {G::gtHygienicLevel, 1, {}, {}, ""},
        {G::gtNIRHygieneProfile, 2,
         [&](TLevel &R) { R.SetNIRProfilePrimary(customer->GetBasisSet()->GetNIRHygieneProfileList()->GetItem(0)); }, {}, "N1/0"},
        {G::gtDepartment, 0, {}, department(1), "A1/1"},
        {G::gtDepartment, 1, {}, department(1), ""},
        {G::gtDepartment, 0, {}, department(0), ""},
        {G::gtProgramCode, 2, [](TLevel &R) { R.GetProgramInfo()->SetPgmP1(QStringLiteral("A1")); }, program(3), "A1/3"},
        {G::gtProgramCode, 2, [](TLevel &R) { R.GetProgramInfo()->SetAltPgmP2(QStringLiteral("X2")); }, program(7), "X2/7"},
        {G::gtProgramCode, 2, [](TLevel &R) { R.GetProgramInfo()->SetAltPgmP1(QStringLiteral("X")); }, program(12), "X/6"},
        {G::gtProgramCode, 2, [](TLevel &R) { R.GetProgramInfo()->SetAltPgmP3(QStringLiteral("Z")); }, program(14), "Z/8"},
        {G::gtFreqProfile, 2, allFrequencies, freq(0), "F1/0; F2/0; F3/0; F4/0; F5/0; F6/0; F7/0"},
        {G::gtFreqProfile, 2, allFrequencies, freq(1 << 2 | 1 << 6), "F2/0; F6/0"},
        {G::gtFreqProfile, 1, {}, freq(0), ""},
        {G::gtInspection, 0, {}, inspect(0, {"I1"}), ResourceString("Inspect") + QStringLiteral("/0")},
        {G::gtInspection, 2, {}, inspect(0, {"I1", "I2"}), ""},
        {G::gtInspection, 0, {}, inspect(1, {"I1"}), StateToStrSpecial(S::sAccepted) + QStringLiteral("/0")},
        {G::gtInspection, 1, {}, inspect(1, {"I1", "I2"}),
         StateToStrSpecial(S::sAccepted) + QStringLiteral("/0; ") + StateToStrSpecial(S::sSendToManualInput) + QStringLiteral("/0")},
        {G::gtInspection, 1, {}, inspect(21, {"I2"}), StateToStrSpecial(S::sSendToManualInput) + QStringLiteral("/0")},
        {G::gtInspection, 0, {}, inspect(10, {"I1"}), "A1/1"},
        {G::gtInspection, 0, {}, inspect(0, {}), ""},
        {G::gtWeekPlanning, 2, {}, period(TPeriodType::ptPeriod1Trim), ""},
    };
    for (const TCase &c : cases) {
        // Names the row in a failure message, since all rows fail at the same few lines.
        SCOPED_TRACE(GridTypeToStr(c.Kind).toStdString() + " room " + std::to_string(c.Room) + " " + c.Shown.toStdString());
        // SetUp runs once for the whole table and nothing in the loop undoes what a row stores. A
        // new row should therefore not count on an untouched room. The room is fetched after
        // reopen() for the same reason as the inspections.
        reopen();
        TLevel *room = rooms().at(std::size_t(c.Room));
        if (c.Set)
            c.Set(*room);
        // The change is written before the operation is created, so the operation starts from the
        // stored state.
        db.List->Update(nullptr);
        auto op = operation(c.Kind);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->GetOperationGridType(), c.Kind);
        if (c.Options)
            c.Options(*op);
        EXPECT_EQ(shown(*op, room), c.Shown);
    }
}

// The work-plan pattern carries the plan's period as sub type; one stored before sub types is
// taken over, and a selection of plans lets every plan of the same key pass.
TEST_F(PlanningKinds, AWorkPlanPatternIsFoundByPeriodAndItsPlanByUserID)
{
    // The pattern with sub type 0 is made through an operation of another kind, so the work-plan
    // kind has no part in it before the look-up under test.
    TGrid *old = operation(TGridType::gtFurnishLevel)->FindOrAddGrid(TGridType::gtWorkPlan, QStringLiteral("W1"), 0, QString());
    ASSERT_NE(old, nullptr);
    ASSERT_EQ(old->GetSubType(), 0);
    // The OID is kept because it still identifies the pattern after reopen(), when the pointer can
    // no longer be used.
    const std::int32_t oldOID = old->GetOID();
    TLevel *room = rooms().at(1);
    auto op = operation(TGridType::gtWorkPlan);
    auto &planKind = dynamic_cast<TWorkPlanOpe &>(*op);
    planKind.SetBasisTrim(TBasisTrimType::btBasis);
    planKind.WorkTypes->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
    // The look-up itself does the adoption: asking for the room's patterns turns the record W1/0
    // into W1/1 under its old OID. The count of 1 below rules out a second W1 pattern beside it.
    const TGridRefs &grids = op->GetGridsOfObject(room);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0]->GetOID(), oldOID) << "the old pattern is adopted, no new one made";
    EXPECT_EQ(grids[0]->GetSubType(), 1);
    EXPECT_EQ(systemCount(TGridType::gtWorkPlan, QStringLiteral("W1")), 1);
    reopen();
    TGrid *adopted = systemList().FindGrid(TGridType::gtWorkPlan, QStringLiteral("W1"), 1);
    ASSERT_NE(adopted, nullptr) << "the adopted sub type is stored";
    EXPECT_EQ(adopted->GetOID(), oldOID);

    // A second plan object of the same key holds the room's wall work; selecting the first plan
    // lets both pass, selecting another key neither.
    room = rooms().at(1);
    TWorkPlan *twin = addPlan("W1", TPeriodType::ptPeriod1);
    // The wall work is set and stored first; AddWork then puts that work under the twin. The floor
    // work of the room stays with the first plan, so the two plans can be told apart by pair.
    TRoomCustomer::SetFreeSum(*room, TObjectType::otWall, TWorkType::wtCleaning, TPeriodType::ptPeriod1,
                              customer->GetActivePlanType(), 12);
    db.List->Update(nullptr);
    ASSERT_TRUE(twin->AddWork(*room, TObjectType::otWall, TPeriodType::ptPeriod1, TWorkType::wtCleaning, true));
    db.List->Update(nullptr);
    TWorkPlan *other = addPlan("W9", TPeriodType::ptPeriod1);
    // Built directly instead of through operation(), so period, basis/trim, work types and current
    // object all have to be set by hand.
    auto plans = std::make_unique<TWorkPlanOpe>(&domain);
    plans->PeriodType = TPeriodType::ptPeriod1;
    plans->SetBasisTrim(TBasisTrimType::btBasis);
    for (const TObjectWorkTypeRec &pair : ObjectWorkTypePairs)
        plans->WorkTypes->SetValue(pair.ObjectType, pair.WorkType, true);
    // The kind holds the address of this list, not its content. Reassigning selection further down
    // changes the filter at once, and the list has to outlive its use by the kind.
    TSpecificList selection{plan()};
    plans->SpecificList1 = &selection;
    // WorkPlansOfLevel() takes no room; it works on CurrentObject.
    plans->CurrentObject = room;
    ASSERT_TRUE(plans->LevelMatchesFilter(room, false, 0));
    // The selection holds one plan object, yet both come back because the comparison is by the key
    // W1.
    EXPECT_EQ(plans->WorkPlansOfLevel().size(), 2u);
    selection = {other};
    EXPECT_TRUE(plans->WorkPlansOfLevel().empty());
    // Without the wall pair chosen only the floor work's plan remains.
    plans->SpecificList1 = nullptr;
    plans->WorkTypes->SetValue(TObjectType::otWall, TWorkType::wtCleaning, false);
    const std::vector<TWorkPlan *> floorOnly = plans->WorkPlansOfLevel();
    ASSERT_EQ(floorOnly.size(), 1u);
    EXPECT_EQ(floorOnly[0], plan());
    // Trim alone admits no basis work.
    plans->SetBasisTrim(TBasisTrimType::btTrim);
    EXPECT_TRUE(plans->WorkPlansOfLevel().empty());
}

TEST_F(PlanningKinds, PeriodicAndSpringPlansAreBasisWorkOnly)
{
    using B = TBasisTrimType;
    using P = TPeriodType;
    // Period, value given, value kept. Period 1 to 3 keep what they are given; for the periodic
    // and spring periods trim, basis and trim, or none all become basis.
    const std::tuple<P, B, B> cases[] = {
        {P::ptPeriod1, B::btTrim, B::btTrim},        {P::ptPeriod2, B::btBasisAndTrim, B::btBasisAndTrim},
        {P::ptPeriod3, B::btTrim, B::btTrim},        {P::ptPeriodic1, B::btTrim, B::btBasis},
        {P::ptPeriodic2, B::btBasisAndTrim, B::btBasis}, {P::ptSpring, B::btNone, B::btBasis},
    };
    TWorkPlanOpe op(&domain);
    for (const auto &[period, given, stored] : cases) {
        // The period has to be set before SetBasisTrim(), which decides by it what to keep. One
        // operation serves all rows, so each call must also replace the previous row's value.
        op.PeriodType = period;
        op.SetBasisTrim(given);
        EXPECT_EQ(op.BasisTrim, stored) << Ord(period);
    }
}

TEST_F(PlanningKinds, TheHeadersNameTheOptions)
{
    TWorkPlanOpe plans(&domain);
    plans.PeriodType = TPeriodType::ptPeriod1;
    plans.SetBasisTrim(TBasisTrimType::btTrim);
    plans.TrimRounds = {TTrimRoundType::trTrimRound1, TTrimRoundType::trTrimRound3};
    for (const TObjectWorkTypeRec &pair : ObjectWorkTypePairs)
        plans.WorkTypes->SetValue(pair.ObjectType, pair.WorkType, true);
    QString text;
    // The first argument chooses the form: true puts each part in brackets, false joins the parts
    // with commas. Rounds 1 and 3 appear as 1/3, and a full set of pairs as All.
    plans.GetHeaderText(true, text);
    EXPECT_EQ(text, QStringLiteral("[Trim:1/3] [All]"));
    // TrimRounds still holds rounds 1 and 3, but a basis header leaves them out. Clearing a single
    // pair is enough to turn All into Some.
    plans.SetBasisTrim(TBasisTrimType::btBasis);
    plans.WorkTypes->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, false);
    plans.GetHeaderText(false, text);
    EXPECT_EQ(text, QStringLiteral("Basis, Some"));

    TFreqProfileOpe freq(&domain);
    // 0xFE has bits 1 to 7 set, one for each object type. Bit 0 stays clear because the types
    // start at 1.
    freq.ObjectTypes = 0xFE;
    freq.GetHeaderText(false, text);
    EXPECT_EQ(text, ResourceString("All"));
    // Bits 1 and 7, the first and the last type, so a shift by one at either end would show in the
    // text.
    freq.ObjectTypes = 1 << 1 | 1 << 7;
    freq.GetHeaderText(false, text);
    EXPECT_EQ(text, ResourceString("_ObjShort_Inv") + QStringLiteral(", ") + ResourceString("_ObjShort_Out"));

    // The header depends on how many inspections are chosen: none gives a fixed word, one gives
    // its ID and text, and two give Several instead of a list.
    TInspectionOpe inspections(&domain);
    inspections.GetHeaderText(false, text);
    EXPECT_EQ(text, ResourceString("None"));
    inspections.Inspections = {inspection("I1")};
    inspections.GetHeaderText(false, text);
    EXPECT_EQ(text, QStringLiteral("I1 ") + inspection("I1")->GetText());
    inspections.Inspections.push_back(inspection("I2"));
    inspections.GetHeaderText(false, text);
    EXPECT_EQ(text, ResourceString("Several"));

    TWeekPlanningOpe week(&domain);
    week.DisplayMode = TDisplayModes::dmTextLong;
    week.ThoroughText = TWeekPlanningThoroughTxt::wptInventory;
    week.GetHeaderText(false, text);
    EXPECT_EQ(text, DisplayModesToStr(TDisplayModes::dmTextLong) + QStringLiteral(", ")
                        + WeekPlanningThoroughTxtToStr(TWeekPlanningThoroughTxt::wptInventory));
    // The sub header carries the thoroughness text alone, and in the symbol display it is empty
    // although ThoroughText is still set.
    week.GetSubHeaderText(text);
    EXPECT_EQ(text, WeekPlanningThoroughTxtToStr(TWeekPlanningThoroughTxt::wptInventory));
    week.DisplayMode = TDisplayModes::dmSymbols;
    week.GetSubHeaderText(text);
    EXPECT_TRUE(text.isEmpty());
}

// The code-string kinds read the period codes; separated programs join the active periods.
TEST_F(PlanningKinds, ProgramViewsOfCodesAndActivePeriods)
{
    // Periods 1 and 3 have days and period 2 has none. This is what makes the joined views below
    // skip period 2, although it gets a program code as well.
    TPeriodProfile *profile = customer->GetPeriodProfile();
    ASSERT_NE(profile, nullptr);
    profile->SetPeriodDays1(5);
    profile->SetPeriodDays2(0);
    profile->SetPeriodDays3(2);
    // Code strings are written and read in the active user's program symbols.
    ASSERT_NE(TUserList::GetActiveUser(), nullptr);
    ASSERT_NE(TUserList::GetActiveUser()->GetSettings(), nullptr);
    TUserList::GetActiveUser()->GetSettings()->GetProgramSymbols()->SetMonthly(QStringLiteral("M"));
    // Each write goes through the room: its first one replaces the shared empty record.
    TLevel *room = rooms().at(2);
    room->GetProgramInfo()->SetProgramCode1(QStringLiteral("511"));
    room->GetProgramInfo()->SetProgramCode2(QStringLiteral("3"));
    room->GetProgramInfo()->SetProgramCode3(QStringLiteral("212"));
    room->GetProgramInfo()->SetAltPgmP3(QStringLiteral("Z"));
    // Taken only after the writes: a pointer fetched before the first one would still refer to the
    // shared empty record.
    TProgramInfo *info = room->GetProgramInfo();
    // The codes are read back rather than compared with the literals written above, since their
    // text depends on the user's symbols. They must differ, or a mix-up of periods 1 and 3 would
    // go unnoticed.
    const QString p1 = info->GetProgramCode1(), p3 = info->GetProgramCode3();
    ASSERT_FALSE(p1.isEmpty());
    ASSERT_NE(p1, p3);
    auto op = operation(TGridType::gtProgramCode);
    auto &programs = dynamic_cast<TProgramInfoOpe &>(*op);
    // Kind 10 joins the codes of periods 1 and 3 with a bar. Kind 11 does so with the alternative
    // texts, where period 1 has none and shows ---. Kind 12 falls back to the code of period 1 and
    // then carries sub type 0, whereas the alternative text X in the first test gave it sub type
    // 6.
    const std::tuple<int, QString> cases[] = {
        {0, p1 + QStringLiteral("/0")},
        {2, p3 + QStringLiteral("/2")},
        {10, p1 + QStringLiteral(" | ") + p3 + QStringLiteral("/10")},
        {11, QStringLiteral("--- | Z/11")},
        {12, p1 + QStringLiteral("/0")},
        {9, info->GetPgmJoint() + QStringLiteral("/0")},
    };
    for (const auto &[kind, expected] : cases) {
        programs.ProgramKind = std::uint8_t(kind);
        EXPECT_EQ(shown(*op, room), expected) << kind;
    }
    // The captions need one named and one unnamed period: kind 3 then uses the name of period 1,
    // and kind 5 falls back to the program number.
    ASSERT_FALSE(profile->GetPeriodName1().isEmpty());
    ASSERT_TRUE(profile->GetPeriodName3().isEmpty());
    EXPECT_EQ(programs.ProgramKindCaption(3), profile->GetPeriodName1() + QStringLiteral(", ") + ResourceString("text"));
    EXPECT_EQ(programs.ProgramKindCaption(5), ResourceString("Program 3, text")) << "an unnamed period";
    // Without a current object the period name is not available, so even the named period is shown
    // by number. Kind 15 has no caption.
    programs.CurrentObject = nullptr;
    EXPECT_EQ(programs.ProgramKindCaption(3), ResourceString("Program 1, text"));
    EXPECT_TRUE(programs.ProgramKindCaption(15).isEmpty());

    // Assigning a code pattern writes the code string; the prioritized views write nothing.
    TLevel *other = rooms().at(0);
    programs.ProgramKind = 0;
    // The look-ups in the loop above made this pattern; kind 0 files the code under sub type 0.
    TGrid *code = systemList().FindGrid(TGridType::gtProgramCode, p1, 0);
    ASSERT_NE(code, nullptr);
    // The pattern's key is written as the program code of the other room, after which the
    // operation reports that a recalculation is needed.
    programs.AssignToLevel(other, code);
    EXPECT_EQ(other->GetProgramInfo()->GetProgramCode1(), p1);
    EXPECT_TRUE(programs.NeedsRecalc());
    programs.ProgramKind = 12;
    EXPECT_FALSE(programs.CanAssignByClick());
    // The legend of all values of kind 12 lists the sub type 0 patterns.
    TSelectedList legend;
    programs.FillLegend(customer, legend);
    ASSERT_GE(legend.Count(), 1);
    for (int i = 0; i < legend.Count(); ++i)
        EXPECT_EQ(legend.Row(i)->Grid->GetSubType(), 0);
}

TEST_F(PlanningKinds, FrequencyProfilesOfTheChosenObjectTypes)
{
    TLevel *room = rooms().at(2);
    auto op = operation(TGridType::gtFreqProfile);
    auto &freq = dynamic_cast<TFreqProfileOpe &>(*op);
    TSelectedList legend;
    freq.FillLegend(customer, legend);
    EXPECT_EQ(legend.Count(), 0) << "no object type chosen: an empty legend of all values";
    // Types 2 and 3. The legend lists their profiles in type order, which the row indexes below
    // rely on.
    freq.ObjectTypes = 1 << 2 | 1 << 3;
    freq.FillLegend(customer, legend);
    ASSERT_EQ(legend.Count(), 2);
    EXPECT_EQ(legend.Row(0)->Grid->GetUserID(), QStringLiteral("F2"));
    EXPECT_EQ(legend.Row(1)->Grid->GetUserID(), QStringLiteral("F3"));
    // A wall profile sets the wall frequency whatever types are chosen; removing clears the chosen ones.
    freq.AssignToLevel(room, legend.Row(1)->Grid);
    // Inventory is type 1 and not among the chosen types. It serves as the control: the removal
    // below must clear the wall frequency and leave this one.
    room->GetServiceInfo()->SetInventoryFreq(freqProfile(TObjectType::otInventory));
    EXPECT_EQ(room->GetServiceInfo()->GetWallFreq(), freqProfile(TObjectType::otWall));
    freq.AssignToLevel(room, nullptr);
    EXPECT_EQ(room->GetServiceInfo()->GetWallFreq(), nullptr);
    EXPECT_EQ(room->GetServiceInfo()->GetInventoryFreq(), freqProfile(TObjectType::otInventory));
    // For a removal, 0 does not mean no type: the inventory frequency goes too. In the legend the
    // same 0 gives no rows.
    freq.ObjectTypes = 0;
    freq.AssignToLevel(room, nullptr);
    EXPECT_EQ(room->GetServiceInfo()->GetInventoryFreq(), nullptr);
}

// Departments: the tree of the chosen kind, and the kind's name from the customer.
TEST_F(PlanningKinds, DepartmentsOfTheChosenKind)
{
    TDepartmentList *kindA = customer->DepartmentList(TDepartmentType::dtDepA);
    // A11 is added below the first department of the tree, so the legend has to descend into
    // children to find it. It is stored before the legend is filled.
    auto *sub = static_cast<TDepartment *>(kindA->GetItems(0)->GetDepartmentList()->Add());
    sub->SetUserID(QStringLiteral("A11"));
    db.List->Update(nullptr);
    auto op = operation(TGridType::gtDepartment);
    auto &departments = dynamic_cast<TDepartmentOpe &>(*op);
    departments.DepartmentKind = 1;
    TSelectedList legend;
    departments.FillLegend(customer, legend);
    // The parent comes before its child, and the child carries the chosen kind 1 as sub type.
    ASSERT_EQ(legend.Count(), 2);
    EXPECT_EQ(legend.Row(0)->Grid->GetUserID(), QStringLiteral("A1"));
    EXPECT_EQ(legend.Row(1)->Grid->GetUserID(), QStringLiteral("A11"));
    EXPECT_EQ(legend.Row(1)->Grid->GetSubType(), 1);
    TLevel *room = rooms().at(1);
    departments.AssignToLevel(room, legend.Row(1)->Grid);
    EXPECT_EQ(room->Department(TDepartmentType::dtDepA), sub);
    // A null pattern removes the assignment. The check is that the room no longer has A11, and
    // leaves open what it has instead.
    departments.AssignToLevel(room, nullptr);
    EXPECT_NE(room->Department(TDepartmentType::dtDepA), sub);
    QString header;
    departments.GetHeaderText(false, header);
    EXPECT_EQ(header, DepartmentResourceString(TDepartmentType::dtDepA));
}

TEST_F(PlanningKinds, AWeekPlanPatternNeedsAMainPeriod)
{
    TLevel *room = rooms().at(2);
    // Five days in program 1 give the main period a program to show; the first test expects
    // nothing for a trim period.
    room->GetProgramInfo()->GetPgmCode(TPgmType::ptP1)->SetDays(5);
    db.List->Update(nullptr);
    auto op = operation(TGridType::gtWeekPlanning);
    const TGridRefs &grids = op->GetGridsOfObject(room);
    // Without cleaning days the key is the prioritized program of the period.
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0]->GetUserID(), room->GetProgramInfo()->GetPgmPrioritized(TPeriodType::ptPeriod1));
    EXPECT_EQ(grids[0]->GetGridType(), TGridType::gtWeekPlanning);
    // Room and operation stay the same and just the period changes, so the period alone accounts
    // for the empty results.
    for (TPeriodType period : {TPeriodType::ptPeriod1Trim, TPeriodType::ptPeriodic1, TPeriodType::ptSpring}) {
        op->PeriodType = period;
        EXPECT_TRUE(op->GetGridsOfObject(room).empty()) << Ord(period);
    }
}

// Assignment writes work into the SQLite file: the chosen pairs the plan covers are added, and
// removing deletes only the chosen pairs with the current basis/trim.
TEST_F(PlanningKinds, AssigningAWorkPlanAddsTheChosenPairsAndRemovingDeletesThem)
{
    TLevel *room = rooms().at(2);
    // The room is found again by its OID, because reading back reopens the customer and the
    // pointer is then of no use.
    const std::int32_t roomOID = room->GetOID();
    const TPlanType planType = customer->GetActivePlanType();
    // All three types get work in the room, so a pair left out later is not left out for want of
    // work.
    for (TObjectType type : {TObjectType::otFloor, TObjectType::otWall, TObjectType::otWindow})
        TRoomCustomer::SetFreeSum(*room, type, TWorkType::wtCleaning, TPeriodType::ptPeriod1, planType, 10);
    // The plan covers floor and wall but not window. Window is still among the chosen pairs below,
    // so the plan's coverage is what keeps it out.
    ObjectWorkTypes::TObjectWorkType *covered = plan()->GetObjectWorkType();
    covered->Clear();
    covered->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
    covered->SetValue(TObjectType::otWall, TWorkType::wtCleaning, true);
    covered->Update();
    db.List->Update(nullptr);
    auto op = operation(TGridType::gtWorkPlan);
    auto &plans = dynamic_cast<TWorkPlanOpe &>(*op);
    plans.SetBasisTrim(TBasisTrimType::btBasis);
    for (TObjectType type : {TObjectType::otFloor, TObjectType::otWall, TObjectType::otWindow})
        plans.WorkTypes->SetValue(type, TWorkType::wtCleaning, true);
    TSelectedList legend;
    plans.FillLegend(customer, legend);
    ASSERT_EQ(legend.Count(), 1);
    plans.AssignToLevel(room, legend.Row(0)->Grid);
    db.List->Update(nullptr);

    // The assigned pairs of the room, read from the file.
    auto assigned = [&] {
        reopen();
        TLevel *back = nullptr;
        for (TLevel *r : rooms())
            if (r->GetOID() == roomOID)
                back = r;
        std::vector<TObjectType> types;
        TLevelSumList *sums = back->GetSumList();
        for (int i = 0; i < sums->GetCount(); ++i)
            if (sums->GetItems(i)->GetWorkPlan() && sums->GetItems(i)->GetWorkPlan()->GetUserID() == QStringLiteral("W1"))
                types.push_back(sums->GetItems(i)->GetObjectType());
        // Sorted so that the comparison does not depend on the order in which the sums are read.
        std::sort(types.begin(), types.end());
        return std::pair{back, types};
    };
    auto [back, types] = assigned();
    EXPECT_EQ(types, (std::vector<TObjectType>{TObjectType::otFloor, TObjectType::otWall})) << "the window is not covered";

    // Trim removal leaves basis work; basis removal of the floor pair leaves the wall.
    op = operation(TGridType::gtWorkPlan);
    auto &again = dynamic_cast<TWorkPlanOpe &>(*op);
    again.WorkTypes->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
    again.SetBasisTrim(TBasisTrimType::btTrim);
    again.TrimRounds = {TTrimRoundType::trTrimRound1};
    // The room has basis work under W1, so a removal set to trim finds nothing to delete and both
    // pairs stay.
    again.AssignToLevel(back, nullptr);
    db.List->Update(nullptr);
    // Both variables are refreshed; the old room pointer belongs to the customer before the
    // reopen.
    std::tie(back, types) = assigned();
    EXPECT_EQ(types.size(), 2u);
    op = operation(TGridType::gtWorkPlan);
    auto &basis = dynamic_cast<TWorkPlanOpe &>(*op);
    basis.WorkTypes->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
    basis.SetBasisTrim(TBasisTrimType::btBasis);
    // The same floor pair now matches as basis work and loses its plan. The wall keeps W1 because
    // its pair is not chosen.
    basis.AssignToLevel(back, nullptr);
    db.List->Update(nullptr);
    std::tie(back, types) = assigned();
    EXPECT_EQ(types, (std::vector<TObjectType>{TObjectType::otWall}));
}

} // namespace
} // namespace kv::test
