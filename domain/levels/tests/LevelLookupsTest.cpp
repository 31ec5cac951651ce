// Values by parameter type, links to other objects, taking over a basis model, the validity
// checks and the repair of unique IDs with the user.

#include "domain/levels/tests/LevelViewsFixture.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/CleaningDays.h"

namespace kv::test {
namespace {

using LT = TLevelType;

class LevelLookupsTest : public LevelViewsTest {};

TEST_F(LevelLookupsTest, ValueFromParameterTypeCoversEveryOrdinal)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    room->SetAreaNetto(12);
    room->SetCircumference(5);
    room->SetHeight(2);
    room->SetWallPercentage(33);
    TTestParameterInfo *p = params(room);
    // Each source gets its own range of values, parameters 101 to 120, WP parameters 201 to 217,
    // factors 11 to 17, so a value read from the wrong place shows in the result.
    for (int n = 1; n <= 20; ++n)
        p->SetValue(n, 100 + n);
    p->SetValue(0, 99);
    TTestWPParameterInfo *wp = wpParams(room);
    for (int n = 1; n <= 17; ++n)
        wp->SetValue(n, 200 + n);
    TTestFactorInfo *f = factors(room);
    for (int n = 1; n <= 7; ++n)
        f->SetValue(n, 10 + n);
    // Both tables get a different value per field, 1 + i and 50 + i, so the expected value can be
    // worked out from the field alone.
    for (int i = 0; i < FactorFieldCount; ++i) {
        customer->GetPersonalSupp()->Set(TFactorField(i), 1 + i);
        customer->GetWorkSpeed()->Set(TFactorField(i), std::uint8_t(50 + i));
    }
    using F = TFactorField;
    // The customer ordinals run in this order, which need not be that of TFactorField. Ordinal 44
    // is the first supplement and ordinal 55 the first work speed, both for F::Service; the index
    // into this array is ord - 44 or ord - 55.
    const F order[] = {F::Service, F::Technical, F::Cleaning, F::WindowCleaning, F::OutdoorWork, F::Machine,
                       F::Inspection, F::QualityInspection, F::OtherWorkType1, F::OtherWorkType2, F::OtherWorkType3};
    // The factors are not numbered as the ordinals run: ordinal 37 reads factor 2 (12) and ordinal
    // 38 factor 1 (11), and ordinals 41 and 42 are crossed in the same way.
    const double factorByOrdinal[] = {12, 11, 13, 14, 16, 15, 17}; // floor, inventory, wall, ceiling, window, supp, outdoor
    // Ordinals that no branch names, such as 69 to 78, must give 0. The parameters come in two
    // runs: 3 to 12 read parameters 1 to 10 and 79 to 88 read 11 to 20, so ordinal 79 gives 100 +
    // 11 = 111.
    auto expected = [&](int ord, bool withTime) -> double {
        // The with-time variants repeat a plain amount and fall to 0 while the level has no time;
        // t is that factor of 1 or 0.
        const double t = withTime ? 1 : 0;
        if (ord == 0 || ord == 13) return 1;
        if (ord == 1) return 12;
        if (ord == 2) return 5;
        if (ord >= 3 && ord <= 12) return 100 + (ord - 2);
        if (ord == 14) return t;
        if (ord == 15) return 12 * t;
        if (ord == 16) return 5 * t;
        if (ord == 17) return 99;
        if (ord >= 18 && ord <= 26) return 200 + (ord - 17);
        if (ord >= 27 && ord <= 32) return 200 + 10 + (ord - 27);
        if (ord == 33) return 2;
        if (ord == 34) return 24;
        if (ord == 35) return 10;
        if (ord == 36) return 33;
        if (ord >= 37 && ord <= 43) return factorByOrdinal[ord - 37];
        if (ord >= 44 && ord <= 54) return 1 + int(order[ord - 44]);
        if (ord >= 55 && ord <= 65) return 50 + int(order[ord - 55]);
        if (ord == 66) return 2 * t;
        if (ord == 67) return 24 * t;
        if (ord == 68) return 10 * t;
        if (ord >= 79 && ord <= 88) return 100 + (ord - 68);
        return 0;
    };
    // The pass without time has to come first, because the time added in the second pass stays on
    // the room.
    for (bool withTime : {false, true}) {
        if (withTime)
            sum(room, TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 30);
        for (int ord = 0; ord <= Ord(TParameterType::ptParameterTypeNone); ++ord)
            EXPECT_DOUBLE_EQ(room->ValueFromParameterType(TParameterType(ord)), expected(ord, withTime))
                << ord << (withTime ? " with time" : "");
    }
    EXPECT_DOUBLE_EQ(room->ValueFromParameterType(TParameterType::ptParameter11), 111);

    // Without a customer the work speed falls back to 100 and the personal supplement to 0; the
    // last check gives 0 because this room has no time.
    TLevel *loose = topLevel(LT::ltRoom); // no customer
    EXPECT_DOUBLE_EQ(loose->ValueFromParameterType(TParameterType::ptCustomerWorkSpeedCleaning), 100);
    EXPECT_DOUBLE_EQ(loose->ValueFromParameterType(TParameterType::ptCustomerPersonalSuppCleaning), 0);
    EXPECT_DOUBLE_EQ(loose->ValueFromParameterType(TParameterType::ptLevelAmountWTime), 0);
}

TEST_F(LevelLookupsTest, AnyCandidateOfTheClassMayLink)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TDepartment *depA = department(customer, TDepartmentType::dtDepA, QStringLiteral("A1"));
    TDepartment *depB = department(customer, TDepartmentType::dtDepB, QStringLiteral("B1"));
    // Both departments are of the same class, so a check that stopped at the first field of that
    // class would miss depB.
    room->SetDepartmentA(depA);
    room->SetDepartmentB(depB);
    EXPECT_TRUE(room->BaseObjectConnection(depB)); // department A comes first but does not decide
    EXPECT_TRUE(room->BaseObjectConnection(depA));
    EXPECT_TRUE(room->BaseObjectConnection(customer));
    TDepartment *depB2 = department(customer, TDepartmentType::dtDepB, QStringLiteral("B2"));
    EXPECT_FALSE(room->BaseObjectConnection(depB2));

    TWorkPlan *plan = workPlan(customer, QStringLiteral("WP"));
    EXPECT_FALSE(room->BaseObjectConnection(plan));
    // The room has no work plan of its own; the plan is linked through the sum line that names it,
    // which is why the same question changes from false to true.
    sum(room, TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 10)->SetWorkPlan(plan);
    EXPECT_TRUE(room->BaseObjectConnection(plan)); // no candidate of that class: the work-plan list
    EXPECT_FALSE(room->BaseObjectConnection(nullptr));
    EXPECT_TRUE(TLevel::BaseObjectCompareSameClassType(depA, depB));
    EXPECT_FALSE(TLevel::BaseObjectCompareSameClassType(depA, customer));
}

TEST_F(LevelLookupsTest, BasisModelLinksThroughEitherSlotByUserID)
{
    TCustomer *customer = storedCustomer();
    auto *set = make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS"));
    customer->SetBasisSet(set);
    const auto model = [&](const QString &UserID) {
        auto *m = static_cast<TBasisModel *>(TBaseObject::CreateInstance(TBasisModel::StaticClassInfo(), set, 0));
        m->SetUserID(UserID);
        return m;
    };
    TBasisModel *a = model(QStringLiteral("MA")), *b = model(QStringLiteral("MB"));
    TLevel *plain = stored(customer, LT::ltRoom), *window = stored(customer, LT::ltRoom);
    // A room with neither model guards against an empty field being taken for a match.
    TLevel *none = stored(customer, LT::ltRoom);
    plain->SetBasisModel(a);
    window->SetBasisModel(b);
    window->SetWPBasisModel(a);
    const TActives both{TActivities::acActive, TActivities::acInactive};
    // The first pass resolves the fields, the second reads them as they stand.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_TRUE(plain->BaseObjectConnection(a));
        EXPECT_FALSE(plain->BaseObjectConnection(b));
        EXPECT_TRUE(window->BaseObjectConnection(a)); // through the window-cleaning model
        EXPECT_TRUE(window->BaseObjectConnection(b));
        EXPECT_FALSE(none->BaseObjectConnection(a));
        // Model a is reached by plain in the main slot and by window in its second slot, which
        // makes 2; b is reached by window alone.
        EXPECT_EQ(customer->GetAmountByBaseObject(a, both), 2);
        EXPECT_EQ(customer->GetAmountByBaseObject(b, both), 1);
    }
    // Another object of the same user ID is the same model.
    auto *copy = make<TBasisModel>();
    copy->SetUserID(QStringLiteral("MA"));
    EXPECT_TRUE(plain->BaseObjectConnection(copy));
    EXPECT_EQ(customer->GetAmountByBaseObject(copy, both), 2);
    // A level whose model field was resolved once still follows a new model.
    plain->SetBasisModel(b);
    EXPECT_EQ(customer->GetAmountByBaseObject(a, both), 1);
    EXPECT_EQ(customer->GetAmountByBaseObject(b, both), 2);
}

TEST_F(LevelLookupsTest, InspectorLinksStratifiesAndIsTakenOverOnlyWhenStored)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TLevel *copy = stored(customer, LT::ltRoom);
    TLevel *other = stored(customer, LT::ltRoom);
    TPersonnel *ann = make<TPersonnel>();
    ann->SetInits(QStringLiteral("AN"));
    TPersonnel *bob = make<TPersonnel>();
    bob->SetInits(QStringLiteral("BO"));
    room->SetInspector(ann);
    EXPECT_TRUE(room->BaseObjectConnection(ann));
    EXPECT_FALSE(room->BaseObjectConnection(bob)); // a person of the class decides: not the plan list
    EXPECT_EQ(room->StratificationObject(TSampleStratificationType::sstrInspectors).Object, ann);
    EXPECT_EQ(other->StratificationObject(TSampleStratificationType::sstrInspectors).Object, nullptr);

    // AssignTo copies from its argument into the object it is called on: copy takes the inspector
    // of room.
    copy->AssignTo(room);
    EXPECT_EQ(copy->GetInspector(), ann);
    // The test's own placeholder, which the level only views.
    TOwned<TPersonnel> placeholder(
        static_cast<TPersonnel *>(TBaseObject::CreateInstance(TPersonnel::StaticClassInfo(), nullptr, -1)));
    placeholder->SetPersistent(false); // as the loaders make them
    placeholder->SetUserIDEx(QStringLiteral("NN"));
    // The placeholder has OID -1, the mark of a reference that was not found. copy already holds
    // ann from the step before, so the check can tell skipping from clearing: a plain copy would
    // leave the placeholder, a reset nothing.
    other->SetInspector(placeholder.get());
    copy->AssignTo(other);
    EXPECT_EQ(copy->GetInspector(), ann) << "an inspector that was not found is not taken over";

    ann->Free();
    bob->Free();
}

TEST_F(LevelLookupsTest, NewBasisModelTakesValuesUnderTheSwitches)
{
    TCustomer *customer = storedCustomer();
    TLevel *floor = stored(customer, LT::ltFloor);
    TLevel *room = stored(floor, LT::ltRoom);
    auto *model = make<TBasisModel>();
    model->SetText(QStringLiteral("Office"));
    model->SetArea(20);
    model->SetCircumference(18);
    model->SetHeight(3);
    // The switch is read when the model is taken over, so it has to be off before
    // SetNewBasisModel; the model still has its short name OF, but the room's stays empty.
    TUserList::GetTemporaryBehaviours().SetShortName = false;
    model->SetShortName(QStringLiteral("OF"));

    room->SetNewBasisModel(model);
    EXPECT_EQ(room->GetText(), QStringLiteral("Office"));
    EXPECT_EQ(room->GetShortName(), QString());
    EXPECT_DOUBLE_EQ(room->GetAreaNetto(), 20);
    EXPECT_DOUBLE_EQ(room->GetAreaBrutto(), 20);
    EXPECT_DOUBLE_EQ(floor->GetAreaTotalNetto(), 20); // the totals rolled up
    EXPECT_DOUBLE_EQ(customer->GetAreaTotalNetto(), 20);
    EXPECT_DOUBLE_EQ(room->GetCircumference(), 18);

    // This room has an area and a circumference of its own, which the model's 20 and 18 do not
    // replace; its height is not set and takes the model's 3.
    TLevel *sized = stored(floor, LT::ltRoom);
    sized->SetAreaNetto(12);
    sized->SetCircumference(4);
    sized->SetNewBasisModel(model);
    EXPECT_DOUBLE_EQ(sized->GetAreaNetto(), 12);
    EXPECT_DOUBLE_EQ(sized->GetCircumference(), 4);
    EXPECT_DOUBLE_EQ(sized->GetHeight(), 3);

    // The recorded calls are dropped first so that the count covers the removal alone: one write,
    // and the text and sizes taken over earlier stay.
    ClearAllCalls();
    sized->SetNewBasisModel(nullptr);
    EXPECT_EQ(writesOf(sized), 1);
    EXPECT_EQ(sized->GetText(), QStringLiteral("Office"));
    EXPECT_DOUBLE_EQ(sized->GetAreaNetto(), 12);
    model->Free();
}

TEST_F(LevelLookupsTest, FloorLineNothingDeletesTheLine)
{
    TLevel *room = stored(storedCustomer(), LT::ltRoom);
    auto *source = make<TFloorRelation>(); // a model's floor line
    source->SetFloorRelatedType(TModelFloorType::mftFloor);
    // The level gets a floor line for all plan types out of the source; the source itself stays
    // the test's and is freed at the end.
    room->SetNewFloorRelation(source);
    TFloorRelation *line = room->GetFloorRelation();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetPlanType(), TPlanType::ptAllPlanTypes);
    room->SetNewFloorRelation(nullptr);
    EXPECT_EQ(room->GetFloorRelation(), nullptr);
    // The line must be deleted through its mapper as well, exactly once, and not just dropped from
    // the level.
    EXPECT_EQ(proxy(TFloorRelation::StaticClassInfo()).CallCount(QStringLiteral("DeleteInstance")), 1);
    source->Free();
}

TEST_F(LevelLookupsTest, ChecksWalkTheSubtreeUntilTheFirstFailure)
{
    TCustomer *customer = storedCustomer();
    TLevel *building = stored(customer, LT::ltBuilding);
    TLevel *floor = stored(building, LT::ltFloor);
    stored(floor, LT::ltRoom);
    // The room lies two steps down, below the floor, so it is found with the subtree switched on
    // and missed without it.
    EXPECT_TRUE(building->CheckForAnyConnectedLevelType(LT::ltRoom, true));
    EXPECT_FALSE(building->CheckForAnyConnectedLevelType(LT::ltRoom, false));
    // No level here has a basis model, and a missing model does not count as a failure.
    EXPECT_TRUE(building->CheckValidationOfBasisModel(true));
    EXPECT_TRUE(building->CheckValidationOfWPBasisModel(true));
}

TEST_F(LevelLookupsTest, PlanChecksByPlanTypeStopAtTheFirstFailingChild)
{
    using P = TPeriodType;
    using PT = TPlanType;
    TCustomer *customer = storedCustomer();
    auto *profile = make<TPeriodProfile>();
    profile->SetStandardData(); // five days of period 1
    customer->SetPeriodProfile(profile);
    customer->SetPlanTypeAmountUsed(1); // plan type 0 only
    TLevel *building = stored(customer, LT::ltBuilding);
    // The order in which the floors are made is the order of the walk: first passes, second leads
    // to the failing room, third must not be reached.
    TLevel *first = stored(building, LT::ltFloor);
    TLevel *second = stored(building, LT::ltFloor);
    TLevel *room = stored(second, LT::ltRoom);
    TLevel *third = stored(building, LT::ltFloor);
    // Six days are planned where the profile has five for period 1, so period 1 fails and period 2
    // is untouched.
    room->GetActivePlan()->GetCleaningDays()->SetDays(
        P::ptPeriod1, TDays{TDay::d01, TDay::d02, TDay::d03, TDay::d04, TDay::d05, TDay::d06});

    EXPECT_FALSE(room->CheckValidationOfPgmCode(false, P::ptPeriod1));
    EXPECT_TRUE(room->CheckValidationOfPgmCode(false, P::ptPeriod2));
    EXPECT_FALSE(building->CheckValidationOfPgmCode(true, P::ptNone, PT::ptAllPlanTypes));
    // The plan lists show how far the walk came, because checking a level adds its missing plan of
    // a used type: first got one, third got none.
    EXPECT_EQ(first->GetPlanList()->GetCount(), 1);  // the used plan type was added and checked
    EXPECT_EQ(third->GetPlanList()->GetCount(), 0);  // the walk ended at the failing room
    EXPECT_FALSE(building->CheckValidationOfPgmCode(true, P::ptPeriod1, PT::ptNoPlanType));
    EXPECT_FALSE(building->CheckValidationOfPgmCode(true, P::ptPeriod1, PT::ptPlanType0));
    EXPECT_TRUE(building->CheckValidationOfPgmCode(false, P::ptPeriod1, PT::ptAllPlanTypes));
    EXPECT_TRUE(room->CheckValidationOfPgmCode(false, P::ptPeriod1, PT::ptPlanType1)); // no such plan
    // Plan type 7 lies above the known ones. It passes at once, though the room still holds its
    // failing plan.
    EXPECT_TRUE(building->CheckValidationOfPgmCode(true, P::ptPeriod1, TPlanType(7)));
    EXPECT_EQ(third->GetPlanList()->GetCount(), 0); // above the plan types no plan is looked at

    // Without quality profiles every plan passes.
    EXPECT_TRUE(building->CheckValidationOfQualityProfile(true, PT::ptAllPlanTypes));
    EXPECT_TRUE(building->CheckValidationOfQualityProfile(true, TPlanType(7)));
}

TEST_F(LevelLookupsTest, QualityProfileCheckFailsForAProfileThatWasNotFound)
{
    TCustomer *customer = storedCustomer();
    customer->SetPlanTypeAmountUsed(1);
    TLevel *building = stored(customer, LT::ltBuilding);
    TLevel *room = stored(building, LT::ltRoom);
    auto *found = static_cast<TQualityProfile *>(
        TBaseObject::CreateInstance(TQualityProfile::StaticClassInfo(), nullptr, ++nextOID));
    found->SetUserID(QStringLiteral("Q1"));
    room->GetActivePlan()->GetServiceInfo()->SetQualityProfile(found);
    EXPECT_TRUE(building->CheckValidationOfQualityProfile(true, TPlanType::ptAllPlanTypes));
    // This room is made after the first full check; had it existed then, that walk could have
    // given it a plan, and the empty plan list below would prove nothing.
    TLevel *later = stored(building, LT::ltRoom);
    // A stored reference whose profile is missing: a placeholder carrying the user ID, as the
    // loaders make it, which the service record holds from here on.
    auto *missing = static_cast<TQualityProfile *>(
        TBaseObject::CreateInstance(TQualityProfile::StaticClassInfo(), nullptr, -1));
    missing->SetPersistent(false);
    missing->SetUserIDEx(QStringLiteral("GONE"));
    // Take passes ownership on, so the test must not free missing itself. The load replaces the
    // found profile, and the same room now fails.
    room->GetActivePlan()->GetServiceInfo()->LoadQualityProfile(TRefValue::Take(missing));
    EXPECT_FALSE(room->CheckValidationOfQualityProfile(false, TPlanType::ptPlanType0));
    EXPECT_FALSE(building->CheckValidationOfQualityProfile(true, TPlanType::ptAllPlanTypes));
    EXPECT_EQ(later->GetPlanList()->GetCount(), 0); // the walk ended at the room
    EXPECT_TRUE(room->CheckValidationOfQualityProfile(false, TPlanType::ptPlanType1)); // no such plan
}

TEST_F(LevelLookupsTest, QualityProfileAgainstTheHygienicRoomType)
{
    using E = TQualityHygenicConnectionErrorType;
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    EXPECT_EQ(room->GetQualityHygenicConnectionError(), E::qhcNone); // no hygienic room type
    auto *type = new THygienicRoomType(); // never stored: no mapper makes it
    room->SetHygienicRoomType(type);
    EXPECT_EQ(room->GetQualityHygenicConnectionError(), E::qhcError); // no quality profile
    auto *profile = make<TQualityProfile>();
    room->GetServiceInfo()->SetQualityProfile(profile);
    // The outcome is not one plain comparison of the two numbers: 3 against 3 is an error while 4
    // against 4 passes, and 1 against 2 gives a notice while 2 against 3 gives nothing. Hygienic
    // level 0 passes even with a lowest level of -1.
    const struct {
        std::int32_t Hygienic, Lowest;
        E Expected;
    } cases[] = {
        {1, 2, E::qhcNotice}, {2, 3, E::qhcNone}, {3, 3, E::qhcError}, {4, 4, E::qhcNone},
        {5, 4, E::qhcError},  {5, 5, E::qhcNone}, {0, -1, E::qhcNone},
    };
    for (const auto &c : cases) {
        type->SetHygienicLevel(c.Hygienic);
        // The lowest of the eight levels decides.
        for (int k = 0; k < TQualityProfile::LevelKindCount; ++k)
            profile->SetLevel(TQualityProfile::TLevelKind(k), 5);
        profile->SetLevel(TQualityProfile::WallSpot, c.Lowest);
        EXPECT_EQ(room->GetQualityHygenicConnectionError(), c.Expected) << c.Hygienic << " " << c.Lowest;
    }
    // The room and its service record let go of both objects before these are freed, so that
    // neither keeps a pointer to a dead object.
    room->GetServiceInfo()->SetQualityProfile(nullptr);
    room->SetHygienicRoomType(nullptr);
    profile->Free();
    type->Free();
}

TEST_F(LevelLookupsTest, TimeRepresentationNeedsTimeDataAndTheModelsSwitch)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    EXPECT_FALSE(room->GetTimeRepresentationAreaBased()); // no basis model
    auto *model = make<TBasisModel>();
    model->SetCABT(true);
    model->SetCSBT(true);
    room->SetNewBasisModel(model);
    model->GetAreaCalcInfo()->SetWeeklyP1Time(5);
    EXPECT_FALSE(room->GetTimeRepresentationAreaBased()); // no time in the sums
    sum(room, TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 30);
    EXPECT_TRUE(room->GetTimeRepresentationAreaBased());
    EXPECT_FALSE(room->GetTimeRepresentationSimpleBased()); // the simple record holds nothing
    // The sums already hold time and CSBT is on, so the simple record was the one thing lacking; a
    // time of 2 there turns the answer.
    model->GetSimpleCalcInfo()->SetWeeklyP1Time(2);
    EXPECT_TRUE(room->GetTimeRepresentationSimpleBased());
    model->SetCABT(false);
    EXPECT_FALSE(room->GetTimeRepresentationAreaBased());
    room->SetNewBasisModel(nullptr);
    model->Free();
}

TEST_F(LevelLookupsTest, YesToAllRepairsTheSubtreeWithoutMoreQuestions)
{
    TCustomer *customer = storedCustomer();
    TLevel *building = stored(customer, LT::ltBuilding);
    TLevel *room1 = stored(building, LT::ltRoom);
    TLevel *room2 = stored(building, LT::ltRoom);
    const QString ids[] = {building->GetUniqueID(), room1->GetUniqueID(), room2->GetUniqueID()};
    TScriptedPrompt prompt;
    // The answers are used in order: yes-to-all for the question about the building, then yes for
    // the warning that follows it.
    prompt.Answers = {TModalResult::mrYesToAll, TModalResult::mrYes};
    SetPromptPort(&prompt);
    QStringList status;
    int current = 0;
    // This is both input and output: it starts as a request to ask, and yes-to-all turns it into
    // uidfSetNewID, which carries the decision to the rooms below.
    TUniqueIDFixingType fixing = TUniqueIDFixingType::uidfAskQuestion;
    EXPECT_TRUE(building->FixUniqueIDProblems(true, false, [&](TLevel *) { ++current; },
                                              [&](const QString &S) { status << S; }, fixing));
    EXPECT_EQ(fixing, TUniqueIDFixingType::uidfSetNewID);
    // Three levels are repaired but two dialogs appear, since both rooms are handled without a
    // question. The callback for the current level likewise runs once.
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown[0].Type, TMsgDlgType::mtConfirmation);
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(
        QStringLiteral("This level/room has been selected and requested a new \"unique id\".\r\n\r\nCustomer :")));
    EXPECT_EQ(prompt.Shown[1].Type, TMsgDlgType::mtWarning);
    EXPECT_EQ(current, 1);
    EXPECT_NE(building->GetUniqueID(), ids[0]);
    EXPECT_NE(room1->GetUniqueID(), ids[1]);
    EXPECT_NE(room2->GetUniqueID(), ids[2]);
    ASSERT_GE(status.size(), 1);
    EXPECT_TRUE(status[0].startsWith(QStringLiteral("Checking  ")));
    EXPECT_EQ(status.count(QStringLiteral("Updating  ") + room1->GetIdentification() + QStringLiteral(": ")), 1);

    // Cancel ends the walk; only flagged levels are asked about.
    room1->SetFlagPossibleUniqueIDError(true);
    prompt.Answers = {TModalResult::mrCancel};
    prompt.Shown.clear();
    // The first pass left uidfSetNewID here, so it has to be set back or the question would not be
    // asked again.
    fixing = TUniqueIDFixingType::uidfAskQuestion;
    // Empty callbacks are allowed. room1 is the one flagged level, so a single dialog appears, and
    // cancelling it leaves the flag in place and returns false.
    EXPECT_FALSE(building->FixUniqueIDProblems(true, true, {}, {}, fixing));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(QStringLiteral("This level/room has been marked")));
    EXPECT_TRUE(room1->GetFlagPossibleUniqueIDError());
}

TEST_F(LevelLookupsTest, StrataOfALevel)
{
    TCustomer *customer = storedCustomer();
    TLevel *building = stored(customer, LT::ltBuilding);
    TLevel *floor = stored(building, LT::ltFloor);
    TLevel *room = stored(floor, LT::ltRoom);
    using S = TSampleStratificationType;
    // With no hygienic room type the stratum is still a full value: no object, OID 0 and the text
    // 0 as user ID.
    const TStratum none = room->StratificationObject(S::sstrHygienicLevels);
    EXPECT_EQ(none.Object, nullptr);
    EXPECT_EQ(none.OID, 0);
    EXPECT_EQ(none.UserID, QStringLiteral("0"));
    EXPECT_EQ(room->StratificationObject(S::sstrNIRHygieneLevels).Object, nullptr);
    EXPECT_EQ(room->StratificationObject(S::sstrBuildings).Object, building);
    EXPECT_EQ(room->StratificationObject(S::sstrBuildingFloors).OID, floor->GetOID());
    TDepartment *dep = department(customer, TDepartmentType::dtDepB, QStringLiteral("B1"));
    room->SetDepartmentB(dep);
    EXPECT_EQ(room->StratificationObject(S::sstrDepartmentsB).Object, dep);
    TWorkPlan *plan = workPlan(customer, QStringLiteral("A"));
    TPersonnel *leader = make<TPersonnel>();
    plan->SetLeader(leader);
    // The sum line ties the plan to the room, and the plan leads on to its leader, so both strata
    // depend on this line.
    sum(room, TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 10)->SetWorkPlan(plan);
    EXPECT_EQ(room->StratificationObject(S::sstrWorkPlans).Object, plan);
    EXPECT_EQ(room->StratificationObject(S::sstrSupervisors).Object, leader);
    EXPECT_EQ(room->StratificationObject(S::sstrAssistants).OID, -1); // no assistant: the empty person
    leader->Free();
}

TEST_F(LevelLookupsTest, WorkOfAPlanStillFree)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TWorkPlan *plan = workPlan(customer, QStringLiteral("A"));
    plan->GetObjectWorkType()->SetValue(TObjectType::otFloor, TWorkType::wtCleaning, true);
    plan->GetObjectWorkType()->SetValue(TObjectType::otWall, TWorkType::wtCleaning, true);
    EXPECT_EQ(room->AnyWorkAvalible(plan, TBasisTrimType::btBasis), 1); // nothing planned, nothing timed
    // The wall time is not given to any work plan yet, so all 4 of it is still free for this plan.
    sum(room, TObjectType::otWall, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 4);
    EXPECT_EQ(room->AnyWorkAvalible(plan, TBasisTrimType::btBasis), 2);
    EXPECT_DOUBLE_EQ(room->TimeAvalible(TPeriodType::ptPeriod1, plan), 4);
    EXPECT_TRUE(room->AnyWorkAvalible(false, TPeriodType::ptPeriod1, plan));
    EXPECT_EQ(room->AnyWorkAvalible(nullptr, TBasisTrimType::btBasis), 0);
    EXPECT_DOUBLE_EQ(room->TimeAvalible(TPeriodType::ptPeriod1, static_cast<TBaseObject *>(nullptr)), 0);
}

TEST_F(LevelLookupsTest, FurnishingQuestionsLeaveTheFloorLines)
{
    TLevel *room = stored(storedCustomer(), LT::ltRoom);
    // The floor line is made first and then outlasts the next steps: it does not count as an
    // object on the model, and deleting all objects clears the wall and inventory lists but leaves
    // it.
    room->CreateFloorRelation();
    EXPECT_FALSE(room->GetObjectsOnModel());
    room->GetWallRelationList()->Add();
    room->GetInventoryRelationList()->Add();
    room->DeleteAllObjectsOnLevel();
    EXPECT_EQ(room->GetWallRelationList()->GetCount(), 0);
    EXPECT_EQ(room->GetInventoryRelationList()->GetCount(), 0);
    EXPECT_NE(room->GetFloorRelation(), nullptr);
    room->SetNewFloor(nullptr);
    EXPECT_EQ(room->GetFloorRelation(), nullptr);
    EXPECT_EQ(room->GetParameterText(1), QString());
}

} // namespace
} // namespace kv::test
