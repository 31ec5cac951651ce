/*
 * Checks the calculation model's own state rather than its results: defaults, derived geometry,
 * supplement and scaling factors, notifications, clearing, the instance handler, error texts and
 * the basis set. Except for the defaults and the error texts, the tests work on the fixture's
 * model, whose handler adds to one counter. Expected counts therefore build up through a test and
 * depend on the order of its calls. Switching calculation on notifies once by itself, which has to
 * be included in each later count. Supplements go in as percentages and come back as multipliers,
 * where 1 means no effect.
 */
#include "app/calc/tests/CalcFixture.h"

#include "domain/levels/Levels.h"

namespace kv::test {
namespace {

using calc::TCalcModel;
using O = TObjectType;
using W = TWorkType;

TEST_F(CalcTest, ANewModelHoldsTheDefaults)
{
    // A model of its own, as the fixture's constructor has already set a handler on the shared
    // one.
    TCalcModel m;
    // Bits 1 to 30 are set; bit 0 stays clear.
    EXPECT_EQ(m.GetCalcPeriodTypes().Bits(), 0x7FFFFFFEu);
    // 100 is the neutral percentage for factors and for work speeds. Away from it the two work in
    // opposite directions: the alternative calculations turn a factor of 150 with a speed of 50
    // into 150 / 50 = 3.
    for (int t = 1; t <= 7; ++t)
        EXPECT_EQ(m.GetFactor(EnumValue<O>(t)), 100) << t;
    for (int w = 1; w <= 11; ++w) {
        EXPECT_EQ(m.GetWorkSpeed(EnumValue<W>(w)), 100) << w;
        EXPECT_EQ(m.GetPersSupp(EnumValue<W>(w)), 0) << w;
    }
    for (double factor : {m.GetEndCalcFactorP1(), m.GetEndCalcFactorP2(), m.GetEndCalcFactorP3(),
                          m.GetEndCalcFactorPc1(), m.GetEndCalcFactorPc2(), m.GetEndCalcFactorSp()})
        EXPECT_EQ(factor, 1);
    for (TEndCalcFactor kind : {m.GetEndCalcP1Active(), m.GetEndCalcP2Active(), m.GetEndCalcP3Active(),
                                m.GetEndCalcPc1Active(), m.GetEndCalcPc2Active(), m.GetEndCalcSpActive()})
        EXPECT_EQ(kind, TEndCalcFactor::ecNone);
    EXPECT_EQ(m.GetFurnishLevel(), 5);
    for (std::int8_t code : {m.GetP1Days(), m.GetP1ThoFlo(), m.GetP1ThoInv(), m.GetP2Days(), m.GetP2ThoFlo(),
                             m.GetP2ThoInv(), m.GetP3Days(), m.GetP3ThoFlo(), m.GetP3ThoInv()})
        EXPECT_EQ(code, -1);
    for (bool doStd : {m.GetTrimRoundP1R1DoStdTrim(), m.GetTrimRoundP1R8DoStdTrim(), m.GetTrimRoundP2R4DoStdTrim(),
                       m.GetTrimRoundP3R1DoStdTrim(), m.GetTrimRoundP3R8DoStdTrim()})
        EXPECT_TRUE(doStd);
    // The selected plan type and the model's own plan type are separate values with different
    // defaults: all types against none.
    EXPECT_EQ(m.GetSelectedPlanType(), TPlanType::ptAllPlanTypes);
    EXPECT_EQ(m.GetPlanType(), TPlanType::ptNoPlanType);
    EXPECT_EQ(m.GetSelectedTrimRoundsShown(), TTrimRoundTypes{TTrimRoundType::trTrimRound1});
    EXPECT_FALSE(m.GetCalcOnChange());
    EXPECT_TRUE(m.GetCalcObjectBasedTime());
    EXPECT_FALSE(m.GetCalcObjectsAreaBased());
    EXPECT_TRUE(m.GetInclDailyFreqsP2());
    EXPECT_TRUE(m.GetIncludeFactorWorkspeed());
    EXPECT_FALSE(m.GetInActive());
    // The elements and the area calculation point back at the model they belong to, so the address
    // itself is compared and not merely checked for null.
    EXPECT_EQ(m.GetElements().GetModel(), &m);
    EXPECT_FALSE(m.GetSimpleCalcInfo().HasValues());
    EXPECT_EQ(m.GetAreaCalcInfo().GetModel(), &m);
    // The typed accessors give their neutral answer outside their codes.
    EXPECT_EQ(m.GetFactor(O::otAllObjects), 0);
    EXPECT_EQ(m.GetWorkSpeed(W::wtAllTypes), 0);
    // 0 and 11 are just outside the department numbers and give null. SupplementAndAreaFactors
    // reads DepartmentC back as number 3, so the numbering starts at 1.
    EXPECT_EQ(m.GetDepartment(0), nullptr);
    EXPECT_EQ(m.GetDepartment(11), nullptr);
    EXPECT_EQ(m.GetFreqProfile(O::otAllObjects), nullptr);
    // The neutral answer here is 1 and not 0, because this value is a multiplier.
    EXPECT_EQ(m.GetEndCalcFactor(TPeriodType::ptPeriod1Trim), 1);
}

TEST_F(CalcTest, DerivedGeometry)
{
    model.SetHeight(2.5);
    model.SetAreaNetto(20);
    model.SetCircumference(18);
    // 20 x 2.5 = 50 for the volume, and 18 x 2.5 = 45 for the walls.
    EXPECT_EQ(model.GetVolume(), 50);
    EXPECT_EQ(model.GetWallSpace(), 45);
    struct Case {
        double buildings, floors, shiftsPlus, floorShifts;
    };
    // The floor amount counts the floors of all buildings together, so floor shifts are floors
    // minus buildings: 7 - 3 = 4 in the last case. With 2 buildings and 1 floor the difference is
    // -1, and the result stops at 0. The plus variant is 0 for up to one building and the full
    // building count from two on.
    for (const Case &c : {Case{0, 0, 0, 0}, Case{1, 3, 0, 2}, Case{2, 1, 2, 0}, Case{3, 7, 3, 4}}) {
        model.SetBuildingAmount(c.buildings);
        model.SetBuildingFloorAmount(c.floors);
        // The lower bound matters for 0 buildings, which must give 0 and not -1.
        EXPECT_EQ(model.GetBuildingShifts(), std::max(0.0, c.buildings - 1)) << c.buildings;
        EXPECT_EQ(model.GetBuildingShiftsPlus(), c.shiftsPlus) << c.buildings;
        EXPECT_EQ(model.GetBuildingFloorShifts(), c.floorShifts) << c.buildings;
    }
}

TEST_F(CalcTest, SupplementAndAreaFactors)
{
    EXPECT_EQ(model.GetRoomGrpSuppFactor(O::otFloor, W::wtCleaning), 1); // no room group
    auto *group = make<TRoomGrp>();
    group->GetWTSPInfo()->SetFloor(10);
    model.SetRoomGrp(group);
    struct Case {
        W work;
        double factor;
    };
    // A floor supplement of 10 percent gives 1 + 10 / 100 = 1.1, but just for the three cleaning
    // kinds of work; technical work and service keep 1.
    for (const Case &c : {Case{W::wtCleaning, 1.1}, Case{W::wtWindowCleaning, 1.1}, Case{W::wtMachine, 1.1},
                          Case{W::wtTechnical, 1}, Case{W::wtService, 1}})
        EXPECT_DOUBLE_EQ(model.GetRoomGrpSuppFactor(O::otFloor, c.work), c.factor) << int(c.work);
    // The supplement belongs to one object type: the floor's 10 percent does not reach the walls.
    EXPECT_EQ(model.GetRoomGrpSuppFactor(O::otWall, W::wtCleaning), 1);

    auto *department = static_cast<TDepartment *>(TBaseObject::CreateInstance(TDepartment::StaticClassInfo(), nullptr, 0));
    department->GetWTSPInfo()->SetInventory(20);
    model.SetDepartmentC(department);
    EXPECT_EQ(model.GetDepartment(3), department);
    EXPECT_EQ(model.GetDepartmentSupp(3, O::otInventory), 20);
    EXPECT_DOUBLE_EQ(model.GetDepartmentSuppFactor(3, O::otInventory), 1.2);
    // No department is set under number 4. Its supplement is then 0 and its factor 1, so a
    // calculation can use either without testing for null first.
    EXPECT_EQ(model.GetDepartmentSuppFactor(4, O::otInventory), 1);
    EXPECT_EQ(model.GetDepartmentSupp(4, O::otInventory), 0);

    using PT = TParameterType;
    model.SetAreaNetto(30);
    model.SetAreaNettoBM(20);
    EXPECT_EQ(model.GetObjectsAreaFactor(PT::ptAmount, false), 1); // scaling off
    model.SetCalcObjectsAreaBased(true);
    // Net area over the BM area, 30 / 20 = 1.5. It applies to plain amounts; an area-based
    // parameter gives 1, and so does passing true as the second argument.
    EXPECT_EQ(model.GetObjectsAreaFactor(PT::ptAmount, false), 1.5);
    EXPECT_EQ(model.GetObjectsAreaFactor(PT::ptAreaBased, false), 1);
    EXPECT_EQ(model.GetObjectsAreaFactor(PT::ptAmount, true), 1);
    model.SetAreaNettoBM(0);
    // A zero BM area does not divide: the factor becomes 0, not the neutral 1, so whatever is
    // multiplied by it vanishes.
    EXPECT_EQ(model.GetObjectsAreaFactor(PT::ptAmount, false), 0);
    model.SetAreaNettoBM(30);
    EXPECT_EQ(model.GetObjectsAreaFactor(PT::ptAmount, false), 1);

    model.SetEndCalcFactorP2(1.25);
    // The stored 1.25 has no effect while the kind is ecNone. Once a kind is set it applies to
    // period 2 itself, and the period's trim still gets 1.
    EXPECT_EQ(model.GetEndCalcFactor(TPeriodType::ptPeriod2), 1); // inactive kind
    model.SetEndCalcP2Active(TEndCalcFactor::ecTime);
    EXPECT_EQ(model.GetEndCalcFactor(TPeriodType::ptPeriod2), 1.25);
    EXPECT_EQ(model.GetEndCalcFactor(TPeriodType::ptPeriod2Trim), 1);
    // Resets the factor and its kind together.
    model.ResetEndCalc();
    EXPECT_EQ(model.GetEndCalcFactorP2(), 1);
    EXPECT_EQ(model.GetEndCalcP2Active(), TEndCalcFactor::ecNone);
}

TEST_F(CalcTest, InputsNotifyOnlyOnAChangeWhileCalculatingOnChange)
{
    model.SetAreaNetto(0); // its own value
    EXPECT_EQ(notifications, 0);
    model.SetAreaNetto(12);
    EXPECT_EQ(notifications, 0); // calculation off
    // Notifies without any new input, so the 12 stored while calculation was off is covered by
    // this one notification.
    model.SetCalcOnChange(true);
    EXPECT_EQ(notifications, 1);
    model.SetAreaNetto(12);
    EXPECT_EQ(notifications, 1);
    model.SetAreaNetto(13);
    EXPECT_EQ(notifications, 2);

    // A table of inputs under the common rule: each changed value notifies once.
    const std::vector<std::pair<const char *, std::function<void()>>> inputs = {
        {"FactorWin", [&] { model.SetFactorWin(90); }},
        {"WorkSpeedMachine", [&] { model.SetWorkSpeedMachine(120); }},
        {"PersSuppQualInspection", [&] { model.SetPersSuppQualInspection(3); }},
        {"Param20Value", [&] { model.SetParam20Value(2); }},
        {"WPParameterValue9", [&] { model.SetWPParameterValue9(2); }},
        {"P3ThoInv", [&] { model.SetP3ThoInv(2); }},
        {"TrimRoundP2R5DoStdTrim", [&] { model.SetTrimRoundP2R5DoStdTrim(false); }},
        {"EndCalcSpActive", [&] { model.SetEndCalcSpActive(TEndCalcFactor::ecFactor); }},
        {"InclDailyFreqsP3", [&] { model.SetInclDailyFreqsP3(false); }},
        {"PlanType", [&] { model.SetPlanType(TPlanType::ptPlanType2); }},
        {"PeriodProfile", [&] { model.SetPeriodProfile(profile); }},
        {"LevelAmountWTime", [&] { model.SetLevelAmountWTime(4); }},
    };
    // Runs each setter twice with the same value: the first call must count, the second must not.
    // An entry added to the table therefore needs a value that differs from the model's current
    // one. PeriodProfile qualifies because this test never calls withCalendar.
    for (const auto &[name, set] : inputs) {
        const int before = notifications;
        set();
        EXPECT_EQ(notifications, before + 1) << name;
        set();
        EXPECT_EQ(notifications, before + 1) << name;
    }

    // Stored without comparing: every call recalculates.
    const int before = notifications;
    // ptAllPlanTypes is the default and the room group is already null, so neither call changes
    // anything, yet both notify.
    model.SetSelectedPlanType(TPlanType::ptAllPlanTypes);
    model.SetRoomGrp(nullptr);
    EXPECT_EQ(notifications, before + 2);
    model.SetSelectedTrimRoundsShown({TTrimRoundType::trTrimRound2}); // stored only
    model.SetHighlights(TPeriodTypes{TPeriodType::ptPeriod1});       // a field
    EXPECT_EQ(notifications, before + 2);

    model.SetCalcOnChange(false);
    // Real changes, but silent while calculation is off.
    model.SetFactorWin(80);
    model.SetCalcPeriodTypes(TPeriodTypes{TPeriodType::ptPeriod1});
    EXPECT_EQ(notifications, before + 2);
    // Switching on and recalculating together give one notification, not two.
    model.Recalculate(true); // switches calculation on
    EXPECT_TRUE(model.GetCalcOnChange());
    EXPECT_EQ(notifications, before + 3);
    model.SetCalcPeriodTypes(TPeriodTypes{TPeriodType::ptPeriod2});
    EXPECT_EQ(notifications, before + 4);
}

TEST_F(CalcTest, FrequencyProfilesNotifyInEitherState)
{
    auto *profileA = make<TFloorFreq>();
    auto *profileB = make<TFloorFreq>();
    model.SetFloFreqID(profileA);
    // Calculation is still off here, unlike for the inputs tabled in the test above, which would
    // stay silent. Setting the same profile again is ignored all the same.
    EXPECT_EQ(notifications, 1);
    model.SetFloFreqID(profileA);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(model.GetFreqProfile(O::otFloor), profileA);
    model.SetCalcOnChange(true);
    model.SetOutFreqID(profileB);
    // 1 from the first profile, 1 from switching calculation on and 1 from the outdoor profile.
    EXPECT_EQ(notifications, 3);
    EXPECT_EQ(model.GetFreqProfile(O::otOutdoor), profileB);

    // The furnish level notifies only while calculating on changes.
    model.SetFurnishLevel(3);
    EXPECT_EQ(notifications, 4);
    model.SetCalcOnChange(false);
    model.SetFurnishLevel(4);
    EXPECT_EQ(notifications, 4);
}

TEST_F(CalcTest, ClearKeepsTheInputsButNotTheReferences)
{
    auto *group = make<TRoomGrp>();
    model.SetAreaNetto(40);
    model.SetFactorFlo(110);
    model.SetWorkSpeedCleaning(90);
    model.SetP1Days(3);
    model.SetFurnishLevel(2);
    model.SetInActive(true);
    model.SetCalcObjectsAreaBased(true);
    model.SetRoomGrp(group);
    model.SetInvFreqID(make<TFloorFreq>());
    model.SetDepartmentJ(static_cast<TDepartment *>(TBaseObject::CreateInstance(TDepartment::StaticClassInfo(), nullptr, 0)));
    withCalendar(model);
    // Calculation is on before Clear, so a notification raised while clearing would show in the
    // count.
    model.SetCalcOnChange(true);
    const int before = notifications;

    model.Clear();
    EXPECT_EQ(notifications, before); // calculates nothing
    EXPECT_FALSE(model.GetCalcOnChange());
    EXPECT_EQ(model.GetAreaNetto(), 40);
    EXPECT_EQ(model.GetFactorFlo(), 110);
    EXPECT_EQ(model.GetWorkSpeedCleaning(), 90);
    EXPECT_EQ(model.GetP1Days(), 3);
    // The period profile and the calendar are references too, but they survive Clear, unlike the
    // room group, frequency profile and department below.
    EXPECT_EQ(model.GetPeriodProfile(), profile);
    EXPECT_EQ(model.GetCalendarData(), calendar);
    // These settings do not keep their values: they return to the defaults of a new model, 5 and
    // false.
    EXPECT_EQ(model.GetFurnishLevel(), 5);
    EXPECT_FALSE(model.GetInActive());
    EXPECT_FALSE(model.GetCalcObjectsAreaBased());
    EXPECT_EQ(model.GetRoomGrp(), nullptr);
    EXPECT_EQ(model.GetInvFreqID(), nullptr);
    EXPECT_EQ(model.GetDepartmentJ(), nullptr);
    // Recalculate(true) notifies whenever a handler is set, so an unchanged count shows that Clear
    // dropped it. Code that reuses a cleared model has to set its handler again.
    model.Recalculate(true);
    EXPECT_EQ(notifications, before); // the handler is gone
}

TEST_F(CalcTest, CalcInstanceHandlerMayVeto)
{
    // Without a handler the instance is accepted, even a null one.
    EXPECT_TRUE(model.CalcInstanceAccepted(nullptr, calc::TCalcState::csRecalculate, true));
    auto *group = make<TRoomGrp>();
    // The answer travels back through the Continue reference, and CalcInstanceAccepted returns
    // what the handler left there. This one refuses a single combination: this group, being
    // deleted, without a ping.
    model.SetOnCalcInstance([group](TBaseObject *Instance, calc::TCalcState State, bool Ping, bool &Continue) {
        Continue = !(Instance == group && State == calc::TCalcState::csDeleting && !Ping);
    });
    EXPECT_FALSE(model.CalcInstanceAccepted(group, calc::TCalcState::csDeleting, false));
    EXPECT_TRUE(model.CalcInstanceAccepted(group, calc::TCalcState::csDeleting, true));
}

TEST_F(CalcTest, RecalcErrorNamesTheObject)
{
    // The fixture adds no proxy for TLevel, so it is added here before the instance is created.
    mappers.AddProxy(TLevel::StaticClassInfo());
    auto *level = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
    level->SetOIDEx(4711);
    const Exception cause(QStringLiteral("Division failed"));
    try {
        TCalcModel::RaiseRecalcError(cause, QStringLiteral("Error storing level"), level);
        // FAIL returns from the test, so if the first call does not throw, the second case is not
        // run either.
        FAIL() << "no exception";
    } catch (const calc::ERecalcError &e) {
        // Three parts joined by a line feed followed by a carriage return, in that order: the
        // caller's text, the object's class name and id, and the message of the cause.
        EXPECT_EQ(e.Message(), QStringLiteral("Error storing level\n\rCurrent object TLevel Internal id = 4711\n\rDivision failed"));
        EXPECT_EQ(e.ClassName(), QStringLiteral("ERecalcError"));
    }
    level->SetOIDEx(0);
    try {
        TCalcModel::RaiseRecalcError(cause, QStringLiteral("Loading"), nullptr);
        FAIL() << "no exception";
    } catch (const calc::ERecalcError &e) {
        // With a null object the middle part is dropped together with its separator.
        EXPECT_EQ(e.Message(), QStringLiteral("Loading\n\rDivision failed"));
    }
}

TEST_F(CalcTest, ABasisSetBringsItsProfileCalendarAndSplit)
{
    auto *basis = make<TBasisSet>();
    basis->SetPeriodProfile(profile);
    auto *calendars = make<TCalendarProfile>();
    TCalendarData *year = static_cast<TCalendarData *>(calendars->GetCalendarDataList()->Add());
    year->SetYear(2025);
    year->SetWeeks(52);
    year->SetMonths(12);
    for (int d = 0; d < 5; ++d)
        year->SetOrdinary(EnumValue<TDayInWeek>(d), 50);
    basis->SetCalendarProfile(calendars);
    // Must equal the year set on the calendar entry above, as the year picks the entry from the
    // calendar profile.
    basis->SetCalendarYear(2025);
    basis->SetFreqSplitFreqPeriodTypePeriodic1(TFreqPeriodType::fptMonthly);
    basis->SetFreqSplitMultiplyDividePeriodic1(1);

    model.SetCalcOnChange(true);
    model.SetBasisSet(basis);
    // The single notification comes from SetCalcOnChange; a caller who wants new results after
    // setting a basis set must recalculate.
    EXPECT_EQ(notifications, 1); // no recalculation of its own
    ASSERT_NE(model.GetPeriodProfile(), nullptr);
    // The profile is compared through Source(), whereas the calendar has to be the very entry
    // added above.
    EXPECT_EQ(model.GetPeriodProfile()->Source(), profile);
    EXPECT_EQ(model.GetCalendarData(), year);
    // Monthly means 12 times a year, spread over 5 x 50 = 250 weekdays: 12 / 250 = 0.048.
    EXPECT_DOUBLE_EQ(model.GetSplitFactorPeriodic1(), 12.0 / 250);
    EXPECT_DOUBLE_EQ(basis->GetRoundsPerYearPeriodic1(), 12); // raised to what the split implies
    EXPECT_DOUBLE_EQ(model.GetRoundsPerYearFactorPeriodic1(), 12.0 / 250);

    model.SetBasisSet(nullptr); // only the reference goes
    EXPECT_EQ(model.GetBasisSet(), nullptr);
    EXPECT_EQ(model.GetCalendarData(), year);
    // The calendar taken from the basis set still serves after the set is gone: once a year over
    // 250 days is 0.004 a day.
    EXPECT_DOUBLE_EQ(model.GetDailyFrequency(TFreqPeriodType::fptYearly, 1), 1.0 / 250);
}

} // namespace
} // namespace kv::test
