// The sampled room: its defaults, resets and extra level, its judgement on the four inspection
// kinds and the per-surface figures reports read.
#include "domain/quality/QualityTexts.h"
#include "domain/quality/tests/SampleLevelFixture.h"

#include "domain/core/PDInterface.h"
#include "platform/rtl/Exception.h"

namespace kv::test {
namespace {

using R = TSampleLevel;

// Checks one sampled room: what it holds when new, how its required values are filled in and its
// results cleared, how an extra level replaces its own, and how it is judged. The fixture makes a
// plan, an inspection and a room; the tests put records on the room, set the scheme that decides
// which kinds of inspection apply, and read verdicts and figures back. Verdicts of the separate
// kinds can be asked for at once, while the room's state waits until the inspection is marked as
// inspected. Finish then stores that state.
class SampleLevels : public SampleLevelTest {
protected:
    SampleLevels() : p(plan()), i(p->SetInspection(EncodeDate(2026, 3, 2))), room(sampleRoom(i)) {}

    // A hygienic room type (the mapper's) with the values of the ten kinds in the records' order.
    THygienicRoomType *roomType(std::array<std::int32_t, 10> Values, bool HumanBio)
    {
        auto *type = make<THygienicRoomType>();
        // These calls fix the meaning of each position: index 1 is Bedside, 2 SinkAndFaucet, 5
        // Grip and 9 OtherTechInst. Callers pass bare numbers, so a change of order here would
        // move their values to other kinds without a compile error.
        type->SetPatientLight(Values[0]);
        type->SetBedside(Values[1]);
        type->SetSinkAndFaucet(Values[2]);
        type->SetScreen(Values[3]);
        type->SetOtherSanitary(Values[4]);
        type->SetGrip(Values[5]);
        type->SetTable(Values[6]);
        type->SetStands(Values[7]);
        type->SetTechInst(Values[8]);
        type->SetOtherTechInst(Values[9]);
        type->SetHumanBio(HumanBio);
        return type;
    }
    // The easy and hard count limits of group 1 at Dust for Area m².
    static TInsta800InspectionPartResult limits(int Dust, int Spot, double Area)
    {
        // The limits come from the program's own calculation and are not written out as numbers.
        // The cases therefore test which limit a room is held against, not how large that limit
        // is.
        return ProcessSampleCalc()->Insta800PartResult(Dust, Spot, Area);
    }

    TSamplingPlan *p;
    TInspection *i;
    // Hides the inherited function room(Area), so a test of this class that needs a further level
    // has to write QualityTest::room.
    TSampleLevel *room;
};

TEST_F(SampleLevels, ANewRoomIsUninspectedOnItsOwnLevel)
{
    EXPECT_EQ(room->GetInspectedDate(), 0);
    EXPECT_EQ(room->GetInspectionDate(), 0);
    EXPECT_EQ(room->GetSampleRound(), 0);
    EXPECT_FALSE(room->GetUseExtraLevel());
    EXPECT_FALSE(room->IsExtraLevelUsed());
    room->SetArea(12.5);
    EXPECT_EQ(room->TheRightArea(), 12.5);
    EXPECT_EQ(room->GetSampleState(), TInspectionState::sSendToManualInput); // not inspected yet
    EXPECT_EQ(room->GetFloor(), building);
    EXPECT_EQ(room->GetBuilding(), customer);
}

TEST_F(SampleLevels, HygieneDefaultsFollowTheRoomTypeOfTheLevel)
{
    using K = R::THygieneKind;
    // One value of each sort: above 0 is a required level, 0 means the kind is not required, and
    // -1 means that nothing is counted but human bio may be looked for. Bedside gets 2,
    // SinkAndFaucet -1, Grip 0 and OtherTechInst 3.
    THygienicRoomType *type = roomType({1, 2, -1, 0, 0, 0, 0, 0, 0, 3}, true);
    room->GetLevel()->SetHygienicRoomType(type);
    room->SetHygienicDefaultValues(false);
    EXPECT_EQ(room->GetHygienicRoomType(), type);
    const struct {
        K Kind;
        std::int32_t Level, Counts;
        bool Check;
        std::int32_t HumanBio;
    } cases[] = {
        {K::hkBedside, 2, 0, true, 0},
        {K::hkGrip, 0, -1, false, -1},
        {K::hkSinkAndFaucet, -1, -1, true, 0}, // not counted, but human bio looked for
        {K::hkOtherTechInst, 3, 0, true, 0},
    };
    for (const auto &c : cases) {
        TSampleHygienic *record = room->GetHygiene(c.Kind);
        EXPECT_EQ(record->GetHygienicLevelAcceptance(), c.Level) << c.Kind;
        EXPECT_EQ((std::array{record->GetDustVisible(), record->GetDustHardlyVisible(), record->GetWasteLooseDirtVisible(),
                              record->GetWasteLooseDirtHardlyVisible()}),
                  (std::array{c.Counts, c.Counts, c.Counts, c.Counts}))
            << c.Kind;
        EXPECT_EQ(record->GetCheckHumanBio(), c.Check) << c.Kind;
        EXPECT_EQ(record->GetHumanBio(), c.HumanBio) << c.Kind;
    }

    // A level without a type: every kind not required.
    TSampleLevel *plain = sampleRoom(i);
    plain->SetHygienicDefaultValues(false);
    for (int k = 0; k < R::HygieneKindCount; ++k) {
        EXPECT_EQ(plain->GetHygiene(K(k))->GetDustVisible(), -1) << k;
        EXPECT_FALSE(plain->GetHygiene(K(k))->GetCheckHumanBio()) << k;
    }
}

TEST_F(SampleLevels, RequiredLevelsAreCompletedFromTheProfileAndKeptByClearing)
{
    scheme->SetNormalInspection(false); // the profile of the room's service
    TQualityProfile *profile = namedProfile(QStringLiteral("Q"));
    profile->SetFloorDustLevel(3);
    profile->SetFloorSpotLevel(2);
    profile->SetWallDustLevel(4);
    room->GetLevel()->GetServiceInfo()->SetQualityProfile(profile);
    TSampleScale *floor = scale(room, R::sfFloor);
    TSampleScale *wall = scale(room, R::sfWall);
    // -1 is a choice and not a gap, so the profile's wall level 4 must not replace it. The floor
    // scale has no level entered and takes 3 and 2 from the profile.
    wall->SetRequiredGreesLevel(-1);
    room->SecureRequiredValues();
    EXPECT_EQ(floor->GetRequiredGreesLevel(), 3);
    EXPECT_EQ(floor->GetRequiredBigSpotsLevel(), 2);
    EXPECT_EQ(wall->GetRequiredGreesLevel(), -1); // not inspected stays so

    floor->SetDustEasy(4);
    floor->SetBigSpotsHard(10);
    room->GetHygGrip()->SetRejected(true);
    room->GetHygGrip()->SetCheckHumanBio(false);
    // Empties what was counted and keeps what is required: dust 4 and spots 10 go to 0 while level
    // 3 stays. Human bio is to be looked for again afterwards, although it was switched off for
    // the grip just before.
    room->ClearResult();
    EXPECT_EQ(floor->GetDustEasy(), 0);
    EXPECT_EQ(floor->GetBigSpotsHard(), 0);
    EXPECT_EQ(floor->GetRequiredGreesLevel(), 3);
    EXPECT_FALSE(room->GetHygGrip()->GetRejected());
    EXPECT_TRUE(room->GetHygGrip()->GetCheckHumanBio());
    EXPECT_TRUE(room->GetHygBedside()->GetCheckHumanBio());
}

TEST_F(SampleLevels, TheExtraLevelStandsInForTheRoom)
{
    TLevel *extra = QualityTest::room(14.5);
    extra->SetUserID(QStringLiteral("R-12"));
    room->SetExtraLevel(extra);
    room->SetUserID(QStringLiteral("R-1"));
    EXPECT_TRUE(room->ExtraLevelSet());
    EXPECT_EQ(room->GetExtraRoomArea(), 14.5);
    EXPECT_FALSE(room->IsExtraLevelUsed());
    EXPECT_TRUE(room->DoUseExtraLevel());
    EXPECT_EQ(room->GetUserID(), QStringLiteral("R-12"));
    EXPECT_EQ(room->GetArea(), 14.5);
    EXPECT_EQ(room->TheRightArea(), 14.5);
    EXPECT_TRUE(room->GetUseExtraLevel());
    EXPECT_TRUE(i->GetSampleLevelList()->GetNeedSort());

    // Read back, the flag is gone but the user IDs still agree.
    TSampleLevel *loaded = sampleRoom(i);
    loaded->SetExtraLevel(extra);
    loaded->SetUserID(QStringLiteral("R-12"));
    // Code that has to recognise a switched room after loading must ask IsExtraLevelUsed, since
    // this flag is false for a room that was not switched in memory.
    EXPECT_FALSE(loaded->GetUseExtraLevel());
    EXPECT_TRUE(loaded->IsExtraLevelUsed());

    // Without an extra level of its own a switched room says so.
    TSampleLevel *unset = sampleRoom(i);
    EXPECT_FALSE(unset->ExtraLevelSet());
    EXPECT_TRUE(unset->GetExtraRoomName().isEmpty());
    EXPECT_EQ(unset->GetExtraLevel()->GetText(), NotAvailableText());
    EXPECT_EQ(unset->GetExtraRoomFloor()->GetText(), NotAvailableText());
    unset->DoUseExtraLevel();
    EXPECT_EQ(unset->GetUserID(), UnknownText());
    EXPECT_EQ(unset->GetText(), UnknownText());
    EXPECT_EQ(unset->GetUserNumber(), UnknownText());
    TSampleLevel *unsetLoaded = sampleRoom(i);
    // The unknown text as user ID is itself the mark of a switched room, so IsExtraLevelUsed gives
    // true here with neither the flag nor an extra level set.
    unsetLoaded->SetUserID(UnknownText());
    EXPECT_TRUE(unsetLoaded->IsExtraLevelUsed());
}

TEST_F(SampleLevels, RoomTypesAreSetByTheirCode)
{
    TBaseList *all = TPDList::GetInstance()->GetHygienicRoomTypeList();
    ASSERT_GT(all->GetCount(), 1);
    const QString known = all->GetItem(1)->GetUserID();
    room->SetHygienicRoomTypeInternal(known);
    EXPECT_EQ(room->GetHygienicRoomType(), all->GetItem(1));
    EXPECT_EQ(room->HygienicRoomTypeCode(), known.toInt());
    room->SetHygienicRoomTypeInternal(QStringLiteral("987654")); // unknown: the type stays
    EXPECT_EQ(room->GetHygienicRoomType(), all->GetItem(1));

    // Code 0 takes the type away: the room then reports -1 as its code and null as its type, so
    // callers have to expect null.
    room->SetHygienicRoomTypeInternal(QStringLiteral("0"));
    EXPECT_EQ(room->HygienicRoomTypeCode(), -1);
    EXPECT_EQ(room->GetHygienicRoomType(), nullptr);
    TMemoryProxy &mapper = proxy(TSampleLevel::StaticClassInfo());
    // Drops the calls recorded so far, so that the count below covers the second 0 alone. Removing
    // a type that is already gone must not store the room again.
    mapper.ClearCalls();
    room->SetHygienicRoomTypeInternal(QStringLiteral("0"));
    EXPECT_EQ(mapper.CallCount(QStringLiteral("Update"), room), 0);
    room->SetExtraLevelHygienicRoomTypeInternal(known);
    EXPECT_EQ(room->GetExtraLevelHygienicRoomTypeCode(), known);
}

TEST_F(SampleLevels, WarningsNeedTheAdditionalRequirementsAndAgreedLevelsTheRoomsOwnScales)
{
    auto *answer = make<TAdditionalRequirementInspection>();
    room->GetAddReqInspectionList()->Add(answer, true);
    answer->SetImpactType(TAddReqImpactType::ariWarning);
    answer->SetQuestionType(TAddReqQuestionType::arqXtoY);
    answer->SetAcceptanceValueMin(2);
    answer->SetAcceptanceValueMax(5);
    answer->SetResultValue(9);
    answer->SetResultStatus(TAddReqResultStatus::arrsEntered);
    // The answer already fails, as 9 lies outside 2 to 5, but the scheme does not ask for
    // additional requirements yet, so nothing is counted.
    EXPECT_EQ(room->GetWarningsCount(), 0);
    scheme->SetAddReqInspection(true);
    EXPECT_EQ(room->GetWarningsCount(), 1);
    EXPECT_TRUE(room->AcceptedInspectionAdditionalRequirements()); // a warning never rejects

    TSampleScale *own = scale(room, R::sfWall);
    own->SetRequiredGreesLevel(3);
    auto *foreign = make<TSampleScale>();
    // Has the same level 3 as the room's own scale, so the -1 below comes from the scale not
    // belonging to the room and not from its value.
    foreign->SetRequiredGreesLevel(3);
    EXPECT_EQ(room->AcceptGreesLevel(own), 3);
    EXPECT_EQ(room->GetWallAgreedDustLevel(), 3);
    EXPECT_EQ(room->AcceptGreesLevel(foreign), -1);
    EXPECT_EQ(room->AcceptBigSpotsLevel(foreign), -1);
}

TEST_F(SampleLevels, NIRDefaultsPointBothRecordsAtTheInspectionsCopies)
{
    mappers.AddProxy(TNIRHygieneProfile::StaticClassInfo(), &TNIRHygieneProfileList::StaticClassInfo());
    registered.push_back(&TNIRHygieneProfile::StaticClassInfo());
    // Adds a profile to the inspection's own list, whereas catalogue() makes one of another class
    // outside it. The user ID is what the two have in common and what matches them.
    auto copyOf = [&](const QString &ID) {
        auto *copy = static_cast<TQC_NIRHygieneProfile *>(i->GetNIRHygieneProfileList()->Add());
        copy->SetUserID(ID);
        return copy;
    };
    auto catalogue = [&](const QString &ID) {
        auto *profile = make<TNIRHygieneProfile>();
        profile->SetUserID(ID);
        return profile;
    };
    TQC_NIRHygieneProfile *a = copyOf(QStringLiteral("A")), *b = copyOf(QStringLiteral("B"));
    // A goes on the room's own level as primary and B on the extra level as secondary, so mixing
    // up the levels or the two roles would not give the pointers expected below.
    room->GetLevel()->SetNIRProfilePrimary(catalogue(QStringLiteral("A")));
    TLevel *extra = QualityTest::room(10);
    extra->SetNIRProfileSecondary(catalogue(QStringLiteral("B")));
    room->SetExtraLevel(extra);
    // The extra level is named but not in use at this point, and its NIR record is filled all the
    // same.
    room->SetNIRDefaultValues();
    EXPECT_EQ(room->GetSampleNIRPrimary()->GetNIRProfilePrimary(), a);
    EXPECT_EQ(room->GetSampleNIRExtra()->GetNIRProfileSecondary(), b);
    EXPECT_EQ(room->GetSampleNIRExtra()->GetUsedNIRProfile(), TNIRHygieneProfileType::nptNone);
}

TEST_F(SampleLevels, WithoutASchemeEverySurfaceCheckRaises)
{
    auto *loose = make<TInspection>();
    auto *orphan = static_cast<TSampleLevel *>(loose->GetSampleLevelList()->Add());
    const std::function<void()> checks[] = {
        [&] { orphan->CheckEquipment(); },
        [&] { orphan->CheckLoft(); },
        [&] { orphan->CheckLevelNewGr2Hard(orphan->GetWallLevel()); },
        [&] { orphan->NormalInspection(); },
        [&] { orphan->JointInspection(); },
    };
    for (const auto &check : checks) {
        try {
            check();
            ADD_FAILURE() << &check - checks;
        } catch (const Exception &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Error finding Sample levels Scheme"));
        }
    }
    loose->Free();
}

// --- Acceptance ------------------------------------------------------------------------------

TEST_F(SampleLevels, SurfaceChecksUseTheLimitsOfTheRequiredLevels)
{
    // 20 is also the default area of sampleRoom. The two have to agree, because the limits are
    // worked out for an area.
    const TInsta800InspectionPartResult floor3 = limits(3, 0, 20), ceiling2 = limits(2, 0, 20);
    struct Case {
        const char *Name;
        R::TSurface Surface;
        std::int32_t Dust, Spot, Easy, Hard, SpotsEasy;
        bool Level1To5;
        bool Expected;
        std::int32_t GreesLevel = 0;
    };
    // A count at the limit passes and one more fails. On the ceiling the 99 easy counts do not
    // matter, and its hard count is just at the limit. A required level of -1 passes even 999
    // counts. With levels 1 to 5 the reached level is compared with the required one: 3 is below 4
    // and fails, 3 is not below -1 and passes.
    const Case cases[] = {
        {"easy at its limit", R::sfFloor, 3, 0, floor3.CountLimitEasy, 0, 0, false, true},
        {"easy above its limit", R::sfFloor, 3, 0, floor3.CountLimitEasy + 1, 0, 0, false, false},
        {"hard above its limit", R::sfFloor, 3, 0, 0, floor3.CountLimitHard + 1, 0, false, false},
        {"ceiling judges its hard part only", R::sfLoft, 2, 0, 99, ceiling2.CountLimitHard, 0, false, true},
        {"not inspected", R::sfWall, -1, 3, 999, 999, 99, false, true},
        {"levels 1-5: reached below required", R::sfFloor, 4, 0, 0, 0, 0, true, false, 3},
        {"levels 1-5: -1 is compared all the same", R::sfFloor, -1, 0, 0, 0, 0, true, true, 3},
    };
    for (const Case &c : cases) {
        TSampleLevel *r = sampleRoom(i);
        scheme->SetNormalInspection(!c.Level1To5);
        scheme->SetLevel1To5Inspection(c.Level1To5);
        TSampleScale *s = scale(r, c.Surface);
        s->SetRequiredGreesLevel(c.Dust);
        s->SetRequiredBigSpotsLevel(c.Spot);
        if (c.Level1To5) {
            s->SetGreesLevel(c.GreesLevel);
        } else {
            s->SetDustEasy(c.Easy);
            s->SetDustHard(c.Hard);
            s->SetBigSpotsEasy(c.SpotsEasy);
        }
        const bool accepted = c.Surface == R::sfLoft ? r->CheckLoft() : r->CheckLevelNew(s);
        EXPECT_EQ(accepted, c.Expected) << c.Name;
        // A surface that is not inspected has to pass for every group and part asked on its own.
        // The case with levels 1 to 5 is left out, as -1 is compared like other numbers there.
        if (c.Dust == -1 && !c.Level1To5)
            for (auto [g, p] : {std::pair{R::gr1, R::ptBoth}, {R::gr2, R::ptBoth}, {R::gr2, R::ptEasy}, {R::gr2, R::ptHard}})
                EXPECT_TRUE(r->CheckGroup(s, g, p)) << c.Name << " group " << g << " part " << p;
    }
}

TEST_F(SampleLevels, InfluenceFlagsNeutraliseAKindButNotItsRegardlessVerdict)
{
    scheme->SetHygienicInspection(true);
    room->GetLevel()->SetHygienicRoomType(roomType({0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, false));
    room->SetHygienicDefaultValues(false);
    room->GetHygBedside()->SetDustVisible(50);
    i->SetDisableInfluenceHygienic(true);
    EXPECT_TRUE(room->AcceptedInspectionHygienic());
    EXPECT_TRUE(room->GetRes_DS2451());
    // This verdict, the rejected integer and the record's own Rejected flag ignore the disabled
    // influence and tell what was found. AcceptedInspectionHygienic and Res_DS2451 tell what
    // counts for the room.
    EXPECT_FALSE(room->AcceptedInspectionHygienicRegardless());
    EXPECT_EQ(room->AcceptedInspectionHygienicSpecial(), 3);
    EXPECT_EQ(room->GetRejectedInspectionHygienicAsInteger(), 1);
    EXPECT_TRUE(room->GetHygBedside()->GetRejected());

    i->SetDisableInfluenceHygienic(false);
    EXPECT_EQ(room->AcceptedInspectionHygienicSpecial(), 4);
    // The room stops at hygiene; the other flags are left as they were until Finish.
    room->SetRes_INSTA(false);
    room->SetRes_AddReq(false);
    room->SetRes_NIR(false);
    EXPECT_FALSE(room->AcceptedInspection());
    EXPECT_FALSE(room->GetRes_DS2451());
    EXPECT_EQ((std::array{room->GetRes_INSTA(), room->GetRes_AddReq(), room->GetRes_NIR()}), (std::array{false, false, false}));
    i->SetInspected(true);
    // Finish goes through the other kinds although hygiene has failed, so their flags now show
    // their own accepted results while the room as a whole is stored as rejected.
    room->Finish();
    EXPECT_EQ(room->GetStoredSampleState(), TInspectionState::sRejected);
    EXPECT_EQ((std::array{room->GetRes_INSTA(), room->GetRes_AddReq(), room->GetRes_NIR()}), (std::array{true, true, true}));
}

TEST_F(SampleLevels, TheRoomsVerdictWaitsForTestResults)
{
    EXPECT_EQ(room->GetSampleState(), TInspectionState::sSendToManualInput);
    i->SetInspected(true);
    EXPECT_EQ(room->GetSampleState(), TInspectionState::sAccepted);
    // A missing result leaves the room open: it counts neither as accepted nor as rejected. Both
    // integers can therefore be 0, and one must not be worked out from the other.
    awaiting(room);
    EXPECT_TRUE(room->GetPendingTestResults());
    EXPECT_EQ(room->GetAcceptedInspectionAsInteger(), 0);
    EXPECT_EQ(room->GetRejectedInspectionAsInteger(), 0);
    // A rejection settles the verdict at once, so the answer that is still awaited no longer holds
    // the room back.
    rejectOnFloor(room);
    EXPECT_EQ(room->GetRejectedInspectionAsInteger(), 1);
    EXPECT_EQ(room->GetSampleState(), TInspectionState::sRejected);
}

TEST_F(SampleLevels, AnInactiveImpurityCountsAsAccepted)
{
    scheme->SetNIRInspection(true);
    auto *point = make<TInspectedNIRRiscPoint>();
    room->GetInspectedNIRRiscPointList()->Add(point, true);
    point->SetImpurityMax(3, 1);
    point->SetImpurityResult(3, 5);
    EXPECT_FALSE(room->CheckNIRValuesByImpurity(3));
    EXPECT_EQ(room->NIRImpurityStatus(3), 0); // not active in the room's NIR record
    EXPECT_TRUE(room->NIRImpurityStatusAccepted(3));
    EXPECT_FALSE(room->NIRImpurityStatusRejected(3));
    // Impurity 6 has no values on the point and gives the same 0 as impurity 3 with its exceeded
    // maximum, so a 0 says nothing about what was measured.
    EXPECT_EQ(room->NIRImpurityStatus(6), 0);
    EXPECT_FALSE(room->AcceptedInspectionNIR());
}

// --- Figures ---------------------------------------------------------------------------------

TEST_F(SampleLevels, FiguresReadTheRecordsPerSurfaceGroupAndPart)
{
    TSampleScale *floor = scale(room, R::sfFloor);
    floor->SetRequiredGreesLevel(3);
    floor->SetBigSpotsEasy(30);
    // (30 + 0) / 2 = 15. The group as a whole has an error because of its easy part, while the
    // hard part has none.
    EXPECT_DOUBLE_EQ(room->GetFloorGr2AvgErrorPct(), 15.0);
    EXPECT_TRUE(room->GetFloorGr2Error());
    EXPECT_FALSE(room->GetFloorGr2HardError());

    TSampleScale *ceiling = scale(room, R::sfLoft);
    ceiling->SetRequiredGreesLevel(2);
    ceiling->SetBigSpotsEasy(40);
    EXPECT_FALSE(room->GetCeilingError());
    EXPECT_FALSE(room->GetCeilingGr2Error());
    EXPECT_FALSE(room->GetCeilingGr2HardError());
    EXPECT_DOUBLE_EQ(room->GetCeilingGr2AvgErrorPct(), 0.0);
    ceiling->SetDustEasy(500); // the easy part plays no part in the ceiling's group 1 integers
    EXPECT_EQ(room->GetCeilingGrp1RejectedAsInteger(), 0);
    // The total adds the easy counts although the verdict leaves them out, so a ceiling can show
    // 500 errors and no rejection.
    EXPECT_EQ(room->GetCeilingGr1TotalError(), 500);
    ceiling->SetDustHard(500);
    EXPECT_EQ(room->GetCeilingGrp1RejectedAsInteger(), 1);
    EXPECT_EQ(room->GetCeilingGrp1HardAcceptedAsInteger(), 0);

    TSampleScale *inventory = scale(room, R::sfEquipment);
    inventory->SetDustEasy(4);
    inventory->SetGarbageHard(3);
    EXPECT_EQ(room->GetInventoryGr1TotalError(), 7);
    EXPECT_EQ(room->GetInventoryGr1EasyTotalError(), 4);
    EXPECT_EQ(room->GetInvTotalGreesHard(), 3);

    TSampleScale *wall = scale(room, R::sfWall);
    // -1 takes the wall out of the judgement: 900 dust and 90 spots reject nothing, and both
    // groups report 1 as accepted.
    wall->SetRequiredGreesLevel(-1);
    wall->SetDustEasy(900);
    wall->SetBigSpotsHard(90);
    EXPECT_FALSE(room->GetWallRejected());
    EXPECT_EQ((std::array{room->GetWallGrp1RejectedAsInteger(), room->GetWallGrp2EasyRejectedAsInteger(),
                          room->GetWallGrp2HardRejectedAsInteger()}),
              (std::array{0, 0, 0}));
    EXPECT_EQ((std::array{room->GetWallGrp1AcceptedAsInteger(), room->GetWallGrp2AcceptedAsInteger()}), (std::array{1, 1}));
}

TEST_F(SampleLevels, RecordingChecksKeepTheReachedAndRequiredLevels)
{
    TSampleScale *floor = scale(room, R::sfFloor);
    floor->SetRequiredGreesLevel(3);
    floor->SetRequiredBigSpotsLevel(2);
    room->SetResultFields();
    EXPECT_EQ(room->GetReq_INSTAFloorGrp1(), 3);
    EXPECT_EQ(room->GetReq_INSTAFloorGrp2(), 2);
    EXPECT_EQ(room->GetRes_INSTAFloorGrp1(), floor->GetGreesLevel());
    EXPECT_EQ(room->GetRes_INSTAFloorGrp2(), floor->GetBigSpotsLevel());
}

TEST_F(SampleLevels, EveryFigurePublishedIsReadByName)
{
    // The names are looked up as text, so renaming a property breaks those who read it by name
    // without a compile error.
    const char *names[] = {"FloorGr2EasyRejected", "CeilingGr1HardError", "InventoryGrp2EasyAcceptedAsInteger",
                           "CeilingGrp2HardRejectedAsInteger", "WallGr1TotalError", "CeiTotalGreesHard",
                           "FloAgreedSpotLevel", "Prop_PgmCodeAltP3", "Conn_DepartmentJName", "Req_INSTACeilingGrp2",
                           "ExtraRoomName", "PendingTestResults"};
    for (const char *name : names)
        EXPECT_NE(TSampleLevel::StaticClassInfo().FindProperty(QString::fromLatin1(name)), nullptr) << name;
    // These are easy-part figures of the ceiling, which is judged by its hard part, so no such
    // names may be published.
    for (const char *absent : {"CeilingGr2EasyRejected", "CeilingGrp1EasyRejectedAsInteger", "CeiDustEasy"})
        EXPECT_EQ(TSampleLevel::StaticClassInfo().FindProperty(QString::fromLatin1(absent)), nullptr) << absent;
}

} // namespace
} // namespace kv::test
