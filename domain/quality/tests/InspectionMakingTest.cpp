// Making an inspection: the count, the draws that always end, the copied numbers, a re-make with
// nothing to draw, and rooms added when results name a room that was not drawn.
#include "domain/quality/tests/SampleLevelFixture.h"

#include "domain/quality/SampleLevels.h"
#include "domain/timestandards/BasisSet.h"

#include <set>

namespace kv::test {
namespace {

using S = TInspectionState;

// These tests cover how MakeInspection turns a plan into a sample of rooms. planned() builds the
// rooms, collects them in the scheme's bowl, makes one plan and returns its inspection before
// anything is drawn; it also fills made and p, so it has to run before a test uses them. A test
// then changes rooms, plan or scheme, makes the inspection and looks at the sample list, the
// state, the shortfall or the action history. The derived fixtures add floors with a known room
// order for replacement rooms, and a parameter that switches between random and stratified draws.
class InspectionMaking : public SampleLevelTest {
protected:
    InspectionMaking() { scheme->SetINSTA800Inspection(false); }
    // Rooms, a joint plan over them and its first inspection.
    TInspection *planned(int Rooms, TSampleSizeType Type = TSampleSizeType::ssSingleSample)
    {
        for (int i = 0; i < Rooms; ++i) {
            made.push_back(room(10));
            mappers.Update(made.back()); // written, so each room has its key
        }
        mappers.Update(nullptr);
        // The settings and the bowl have to be in place before the plans are made from them. With
        // a joint split, plan 0 covers all the rooms.
        scheme->SetSplittingType(TSampleSplittingType::ssplJOINT);
        scheme->SetSampleSizeType(Type);
        scheme->AddAllAvailableRoomsToBowl();
        // This is an EXPECT because the ASSERT macros return without a value and cannot be used in
        // a function that returns a pointer.
        EXPECT_TRUE(scheme->NewMakeSamplingPlans());
        p = scheme->GetSamplingPlanList()->GetSamplingPlan(0);
        p->SetAQL(2.5);
        return p->SetInspection(EncodeDate(2026, 5, 4));
    }
    // The set drops repeats, so comparing its size with the sample count shows whether a room was
    // drawn twice.
    static std::set<TBaseObject *> levels(TInspection *I)
    {
        std::set<TBaseObject *> out;
        for (int k = 0; k < I->GetSampleLevelList()->GetCount(); ++k)
            out.insert(I->GetSampleLevelList()->GetItems(k)->GetLevel());
        return out;
    }

    std::vector<TLevel *> made;
    TSamplingPlan *p = nullptr;
};

TEST_F(InspectionMaking, ARandomSampleHasDistinctRoomsAndTheFirstPairTwice)
{
    TInspection *i = planned(40);
    const int count = i->GetInspectCount();
    ASSERT_GT(count, 0);
    // A count below 40 makes sure that rooms are really drawn here, rather than the whole lot
    // being taken.
    ASSERT_LT(count, 40);
    ASSERT_TRUE(i->MakeInspection(true));
    EXPECT_EQ(i->GetSampleCount(), count);
    EXPECT_EQ(int(levels(i).size()), count);
    EXPECT_EQ(i->GetSampleState(), S::sSendToManualInput);
    EXPECT_EQ(i->GetLevelCountEx(), 40);
    // A single sample has no second round of its own, so the round 2 numbers repeat the first
    // pair.
    EXPECT_EQ(i->GetAcceptanceNoRound2(), i->GetAcceptanceNo());
    EXPECT_EQ(i->GetRejectionNoRound2(), i->GetRejectionNo());
    EXPECT_EQ(i->GetRejectionNo(), p->GetRC());
    EXPECT_EQ(i->GetDrawShortfall(), 0);
}

TEST_F(InspectionMaking, TheInspectionKeepsTheSetThePlanTypeAndTheProfileLevelsItWasMadeWith)
{
    TQualityProfile *gold = namedProfile(QStringLiteral("GOLD"));
    // The order is equipment, wall, floor, loft, each with dust before spots, and it must match
    // the order of ProfileLevelCopies. Dust and spots differ within each pair, so swapping them
    // would fail the comparison.
    const std::array<std::int32_t, 8> levels{1, 2, 3, 4, 5, 0, 2, 3};
    gold->SetEquipmentDustLevel(levels[0]);
    gold->SetEquipmentSpotLevel(levels[1]);
    gold->SetWallDustLevel(levels[2]);
    gold->SetWallSpotLevel(levels[3]);
    gold->SetFloorDustLevel(levels[4]);
    gold->SetFloorSpotLevel(levels[5]);
    gold->SetLoftDustLevel(levels[6]);
    gold->SetLoftSpotLevel(levels[7]);
    // The set exists from here on but is given to the customer only before the second make, so the
    // first make has to record an empty ID and name.
    auto *set = make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS1"));
    set->SetText(QStringLiteral("Offices"));
    customer->SetPlanTypeName2(QStringLiteral("Night"));
    customer->SetActivePlanType(TPlanType::ptPlanType2);

    // The returned inspection is not kept, because setting the profile below drops it; a new one
    // is asked for afterwards.
    planned(40);
    ASSERT_TRUE(p->SetXQualityProfile(gold)); // drops the plan's undone inspection
    TInspection *i = p->SetInspection(EncodeDate(2026, 5, 11));
    ASSERT_TRUE(i->MakeInspection(true));
    EXPECT_EQ(i->GetProp_StatisticalVersion(), 1);
    EXPECT_EQ(i->GetProp_AreaTypeSetID(), QString());
    EXPECT_EQ(i->GetProp_AreaTypeSetName(), QString());
    EXPECT_EQ(i->GetProp_PlanTypeID(), 2);
    EXPECT_EQ(i->GetProp_PlanTypeName(), QStringLiteral("Night"));
    EXPECT_EQ(i->ProfileLevelCopies(), levels);

    customer->SetBasisSet(set);
    customer->SetActivePlanType(TPlanType::ptPlanType0);
    // Making the same inspection again replaces the copies: the set is now filled in, and plan
    // type 0 leaves the name empty where "Night" stood before.
    ASSERT_TRUE(i->MakeInspection(true));
    EXPECT_EQ(i->GetProp_AreaTypeSetID(), QStringLiteral("BS1"));
    EXPECT_EQ(i->GetProp_AreaTypeSetName(), QStringLiteral("Offices"));
    EXPECT_EQ(i->GetProp_PlanTypeID(), 0);
    EXPECT_EQ(i->GetProp_PlanTypeName(), QString());
}

TEST_F(InspectionMaking, WithoutTheManualFlagTheStateStays)
{
    TInspection *i = planned(40);
    // The rooms are drawn as usual; the argument decides only whether the state then moves on to
    // manual input.
    ASSERT_TRUE(i->MakeInspection(false));
    EXPECT_EQ(i->GetSampleState(), S::sNotStarted);
    EXPECT_FALSE(i->GetInspected());
}

TEST_F(InspectionMaking, AReMakeWithNothingToDrawKeepsTheSample)
{
    TInspection *i = planned(40);
    ASSERT_TRUE(i->MakeInspection(false));
    // This is a copy of the drawn rooms, so it still shows the old sample if the second make
    // changes the list.
    const auto before = levels(i);
    // An AQL of 0 brings the inspect count to 0. The make then returns false and leaves the sample
    // and the state alone, even though the manual flag is passed.
    p->SetAQL(0);
    EXPECT_EQ(i->GetInspectCount(), 0);
    EXPECT_FALSE(i->MakeInspection(true));
    EXPECT_EQ(levels(i), before);
    EXPECT_EQ(i->GetSampleState(), S::sNotStarted);
}

TEST_F(InspectionMaking, DrawsEndWhenEligibleRoomsRunOut)
{
    // Inactive rooms and rooms that only repeat another's identity leave two to draw.
    TInspection *i = planned(40);
    const int count = i->GetInspectCount();
    ASSERT_GT(count, 2);
    // Of the 38 rooms from index 2 on, the 19 with an odd index become inactive and the 19 with an
    // even index take the first room's text and the user ID "r1". The changes come after the plan
    // was made, so the draw itself has to sort these rooms out.
    for (std::size_t k = 2; k < made.size(); ++k) {
        if (k % 2) {
            made[k]->SetInActive(true);
        } else {
            made[k]->SetUserID(QStringLiteral("r1"));
            made[k]->SetText(made[0]->GetText());
        }
    }
    // The first room's ID differs from its 19 doubles only in case and still counts as the same
    // identity.
    made[0]->SetUserID(QStringLiteral("R1"));
    ASSERT_TRUE(i->MakeInspection(true));
    EXPECT_EQ(i->GetSampleLevelList()->GetCount(), 2);
    // Only the second room is certain to be drawn. The other place may go to any one of the 20
    // rooms that share an identity, so the test does not name it.
    EXPECT_TRUE(levels(i).count(made[1]));
    EXPECT_EQ(i->GetDrawShortfall(), count - 2);
    EXPECT_TRUE(i->GetActionHistory().contains(QStringLiteral("Too few eligible rooms for the sample, missing: %1").arg(count - 2)));
}

TEST_F(InspectionMaking, ADoubleSampleDrawsTwoRoundsOfDistinctRooms)
{
    scheme->SetSampleStatisticsType(TSampleStatisticsType::ssDSISO2859_1);
    TInspection *i = planned(200, TSampleSizeType::ssDoubleSample);
    ASSERT_TRUE(i->MakeInspection(false));
    // The checks below hold only for a plan that really uses two rounds, so the type in use is
    // confirmed first.
    ASSERT_EQ(p->GetUsedSampleSizeType(), TSampleSizeType::ssDoubleSample);
    const int count = i->GetInspectCount();
    ASSERT_GT(count, 0);
    // The set spans both rounds, so a room drawn in round one and again in round two would make it
    // too small.
    EXPECT_EQ(int(levels(i).size()), 2 * count);
    int second = 0;
    // The rounds are numbered 0 and 1, so adding them up counts the rooms of the second round.
    for (int k = 0; k < i->GetSampleLevelList()->GetCount(); ++k)
        second += i->GetSampleLevelList()->GetItems(k)->GetSampleRound();
    EXPECT_EQ(second, count);
    EXPECT_EQ(i->GetAcceptanceNoRound2(), p->GetAC2());
    EXPECT_EQ(i->GetRejectionNoRound2(), p->GetRC2());
}

TEST_F(InspectionMaking, ATotalSampleTakesEveryActiveRoomWithoutDrawing)
{
    TInspection *i = planned(8, TSampleSizeType::ssTotalSample);
    // The room is switched off after the plan was made, so it is the make that has to leave it
    // out, giving 7 of 8.
    made[5]->SetInActive(true);
    int draws = 0;
    // The random source is replaced by one that counts its calls, so a count of 0 proves that no
    // random number was asked for.
    TRandomEngine::Instance().SetSource([&draws](int) {
        ++draws;
        return 0;
    });
    ASSERT_TRUE(i->MakeInspection(false));
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(i->GetSampleLevelList()->GetCount(), 7);
    EXPECT_FALSE(levels(i).count(made[5]));
}

TEST_F(InspectionMaking, ResultsNamingAnUndrawnRoomAddItOrSayWhyNot)
{
    TInspection *i = planned(40);
    ASSERT_TRUE(i->MakeInspection(false));
    TLevel *outside = nullptr;
    // This keeps the last room that was not drawn. One exists because the sample is smaller than
    // the 40 rooms.
    for (TLevel *level : made)
        if (!levels(i).count(level))
            outside = level;
    ASSERT_TRUE(outside);

    bool added = false;
    TSampleLevel *sampled = i->GetSampleLevelList()->GetItems(0);
    // A room already in the sample is returned as it is, with no second entry and the flag left
    // false.
    EXPECT_EQ(i->FindOrAddSampleLevel(sampled->GetLevel()->GetOID(), 0, -1, added), sampled);
    EXPECT_FALSE(added);

    TSampleLevel *room = i->FindOrAddSampleLevel(outside->GetOID(), 1, -1, added);
    ASSERT_TRUE(room);
    EXPECT_TRUE(added);
    EXPECT_EQ(room->GetLevel(), outside);
    EXPECT_EQ(room->GetSampleRound(), 1);
    EXPECT_TRUE(i->GetActionHistory().contains(QStringLiteral("Correction: Adding Room (%1) ").arg(outside->GetOID())));

    EXPECT_EQ(i->FindOrAddSampleLevel(987654, 0, -1, added), nullptr);
    // The flag is still true although nothing was added, so failure has to be read from the null
    // result and not from the flag.
    EXPECT_TRUE(added);
    EXPECT_TRUE(i->GetActionHistory().contains(QStringLiteral("Correction: Unknown ref., could not add 987654")));
    // The building is no room.
    EXPECT_EQ(i->FindOrAddSampleLevel(building->GetOID(), 0, -1, added), nullptr);
}

// Floors of the building with rooms numbered in order, a joint plan over all of them and its
// first inspection; Profiles, when given, cycle over the rooms of each floor.
class ReplacementRooms : public InspectionMaking {
protected:
    TInspection *floors(std::initializer_list<int> RoomsPerFloor, std::vector<TQualityProfile *> Profiles = {})
    {
        int floorNumber = 0;
        for (int count : RoomsPerFloor) {
            TLevel *f = building->GetLevelList()->Add(TLevelType::ltFloor);
            f->SetUserNumber(QString::number(++floorNumber));
            std::vector<TLevel *> onFloor;
            // Numbers start at 1 on each floor, so the third room of the second floor has number
            // "3" and ID "F2R3". With two profiles, four rooms get them as first, second, first,
            // second.
            for (int k = 0; k < count; ++k) {
                TLevel *level = f->GetLevelList()->Add(TLevelType::ltRoom);
                level->SetAreaNetto(10);
                level->SetUserNumber(QString::number(k + 1));
                level->SetUserID(QStringLiteral("F%1R%2").arg(floorNumber).arg(k + 1));
                level->SetText(level->GetUserID());
                if (!Profiles.empty())
                    level->GetServiceInfo()->SetQualityProfile(Profiles[std::size_t(k) % Profiles.size()]);
                mappers.Update(level);
                onFloor.push_back(level);
            }
            perFloor.push_back(onFloor);
        }
        mappers.Update(nullptr);
        scheme->SetSplittingType(TSampleSplittingType::ssplJOINT);
        scheme->AddAllAvailableRoomsToBowl();
        EXPECT_TRUE(scheme->NewMakeSamplingPlans());
        p = scheme->GetSamplingPlanList()->GetSamplingPlan(0);
        p->SetAQL(2.5);
        // Sorting gives the plan's list a known room order, which the tests need to foresee the
        // neighbour that becomes a replacement.
        p->GetAvailablePlanLevelList()->Sort();
        return p->SetInspection(EncodeDate(2026, 5, 4));
    }
    // Puts a chosen room into the sample without a draw, so a test decides which rooms are taken
    // and which stay free.
    TSampleLevel *sample(TInspection *I, TLevel *Level)
    {
        TSampleLevelList *rooms = I->GetSampleLevelList();
        return rooms->GetItems(rooms->AddASampleLevel(Level, 0));
    }
    std::vector<std::vector<TLevel *>> perFloor;
};

TEST_F(ReplacementRooms, TheFirstRoomLooksForwardsTheLastBackwardsALoneRoomFindsNone)
{
    TInspection *i = floors({4, 1});
    TSampleLevel *first = sample(i, perFloor[0][0]);
    TSampleLevel *last = sample(i, perFloor[0][3]);
    TSampleLevel *alone = sample(i, perFloor[1][0]);
    // On the first floor, room 1 takes room 2 and room 4 takes room 3. The single room of the
    // second floor gets nothing although rooms of the first floor exist, so the search stays on
    // the room's own floor.
    i->MakeExtraLevels();
    EXPECT_EQ(first->GetExtraLevel(), perFloor[0][1]);
    EXPECT_EQ(last->GetExtraLevel(), perFloor[0][2]);
    EXPECT_FALSE(alone->ExtraLevelSet());
    // Without a replacement the getter still returns an object, one with a placeholder text, so
    // ExtraLevelSet is the way to ask whether a replacement was found.
    EXPECT_EQ(alone->GetExtraLevel()->GetText(), QStringLiteral("[Not Available]"));
    // A replacement without a hygienic room type is given the "[Not Available]" type.
    ASSERT_TRUE(first->GetExtraLevelHygienicRoomType());
    EXPECT_EQ(first->GetExtraLevelHygienicRoomType()->GetUserID(), QStringLiteral("[Not Available]"));
    EXPECT_TRUE(i->ExtraLevelExists(perFloor[0][1]));
    // The first room is in the sample but replaces nobody; the question covers replacements only.
    EXPECT_FALSE(i->ExtraLevelExists(perFloor[0][0]));
}

TEST_F(ReplacementRooms, UnderQualityProfileStrataTheReplacementSharesTheProfile)
{
    TQualityProfile *gold = namedProfile(QStringLiteral("GOLD")), *silver = namedProfile(QStringLiteral("SILVER"));
    // The profiles alternate, so room 1 shares gold with room 3. Under profile strata the search
    // has to pass over room 2, which is silver.
    TInspection *i = floors({4}, {gold, silver});
    scheme->SetStratificationType(TSampleStratificationType::sstrQualityProfiles);
    TSampleLevel *room = sample(i, perFloor[0][0]);
    i->MakeExtraLevels();
    EXPECT_EQ(room->GetExtraLevel(), perFloor[0][2]);

    scheme->SetStratificationType(TSampleStratificationType::sstrBuildings);
    // The earlier replacement is cleared so that the next check shows the choice of the second
    // run. With building strata the profile no longer matters and room 2 is taken.
    room->SetExtraLevel(nullptr);
    i->MakeExtraLevels();
    EXPECT_EQ(room->GetExtraLevel(), perFloor[0][1]);
}

TEST_F(InspectionMaking, ALotAsLargeAsTheSampleIsTakenWholeInListOrder)
{
    // The calculator's smallest lots with a sample of the whole lot.
    TInspection *i = planned(5);
    ASSERT_EQ(i->GetInspectCount(), 5);
    int draws = 0;
    TRandomEngine::Instance().SetSource([&draws](int) {
        ++draws;
        return 0;
    });
    ASSERT_TRUE(i->MakeInspection(false));
    EXPECT_EQ(draws, 0);
    TSchemeLevelList *available = p->GetAvailablePlanLevelList();
    ASSERT_EQ(i->GetSampleLevelList()->GetCount(), 5);
    // The sample follows the order of the plan's list, and the sort index counts from 1, so the
    // room at index 0 gets 1. The whole lot is in the sample, so no room is left to serve as a
    // replacement.
    for (int k = 0; k < 5; ++k) {
        TSampleLevel *room = i->GetSampleLevelList()->GetItems(k);
        EXPECT_EQ(room->GetLevel(), available->GetLevel(k)) << k;
        EXPECT_EQ(room->GetSortIndex(), k + 1);
        EXPECT_FALSE(room->ExtraLevelSet()) << k;
    }
}

TEST_F(InspectionMaking, AStratifiedPlanDrawsItsQuotasFromEachStratum)
{
    TQualityProfile *gold = namedProfile(QStringLiteral("GOLD")), *silver = namedProfile(QStringLiteral("SILVER"));
    TInspection *i = planned(40);
    // The first 30 rooms are gold and the other 10 silver, which gives two strata of unequal size.
    for (std::size_t k = 0; k < made.size(); ++k)
        made[k]->GetServiceInfo()->SetQualityProfile(k < 30 ? gold : silver);
    scheme->SetStratificationType(TSampleStratificationType::sstrQualityProfiles);
    const int count = i->GetInspectCount();
    ASSERT_GT(count, 2);
    ASSERT_TRUE(i->MakeInspection(false));
    i->SetInspected(true);
    TStrataDataList *strata = i->GetStrataDataList();
    ASSERT_EQ(strata->GetCount(), 2);
    // The quotas of the strata add up to the inspect count, so splitting the sample neither adds
    // nor loses a room.
    EXPECT_EQ(strata->GetNeededQuotaAmountSUM(), count);
    EXPECT_EQ(i->GetSampleLevelList()->GetCount(), count);
    for (int k = 0; k < strata->GetCount(); ++k) {
        TStrataData *stratum = strata->GetItems(k);
        EXPECT_EQ(stratum->GetPickedQuotaAmount(), stratum->GetNeededQuotaAmount());
        EXPECT_EQ(stratum->GetTotalSpacesInspected(), stratum->GetPickedQuotaAmount());
    }
    // This counts all gold rooms the plan covers, not only the drawn ones, hence 30.
    EXPECT_EQ(strata->FindStrata(gold, 0)->GetSpacesInStrata(), 30);
    for (int k = 0; k < i->GetSampleLevelList()->GetCount(); ++k) {
        TSampleLevel *room = i->GetSampleLevelList()->GetItems(k);
        ASSERT_TRUE(room->GetStrataData());
        // Under profile strata a stratum is identified by the OID of its quality profile, so each
        // room must point to the stratum of its own profile.
        EXPECT_EQ(room->GetStrataData()->GetStrataOID(), room->GetLevel()->GetServiceInfo()->GetQualityProfile()->GetOID());
    }
}

// Asked for more rooms than are eligible, a draw ends with those there are and says so.
class ShortDraws : public InspectionMaking, public testing::WithParamInterface<bool> {};

TEST_P(ShortDraws, EndWithTheRoomsThereAre)
{
    TInspection *i = planned(40);
    // With the parameter false the draw is random. With it true the rooms are stratified by
    // building, and since they all stand in one building they form a single stratum.
    if (GetParam())
        scheme->SetStratificationType(TSampleStratificationType::sstrBuildings);
    for (std::size_t k = 3; k < made.size(); ++k)
        made[k]->SetInActive(true);
    const int count = i->GetInspectCount();
    // Three rooms stay active, so the count has to be above 3 for the draw to fall short at all.
    ASSERT_GT(count, 3);
    ASSERT_TRUE(i->MakeInspection(false));
    EXPECT_EQ(i->GetSampleLevelList()->GetCount(), 3);
    EXPECT_EQ(i->GetDrawShortfall(), count - 3);
    EXPECT_TRUE(i->GetActionHistory().contains(QStringLiteral("missing: %1").arg(count - 3)));
}
// Bool() supplies false and true, so the test runs once for each kind of draw.
INSTANTIATE_TEST_SUITE_P(RandomAndStratified, ShortDraws, testing::Bool());

TEST_F(InspectionMaking, AReMakeWithNothingToDrawKeepsItsStrata)
{
    TInspection *i = planned(40);
    scheme->SetStratificationType(TSampleStratificationType::sstrBuildings);
    ASSERT_TRUE(i->MakeInspection(false));
    ASSERT_EQ(i->GetStrataDataList()->GetCount(), 1);
    // With an inspect count of 0 the second make returns false, and the stratum and the rooms from
    // the first make must both still be there.
    p->SetAQL(0);
    EXPECT_FALSE(i->MakeInspection(false));
    EXPECT_EQ(i->GetStrataDataList()->GetCount(), 1);
    EXPECT_GT(i->GetSampleLevelList()->GetCount(), 0);
}

} // namespace
} // namespace kv::test
