// The sampled-room list: its level-tree order, finding the room that stands for a level, the
// numbering, and the result totals over all rooms and over one stratum.
#include "domain/quality/tests/SampleLevelFixture.h"

#include "domain/levels/FloorRelations.h"
#include "domain/timestandards/ProgramInfos.h"
#include "platform/typinfo/TypInfo.h"

#include <set>

namespace kv::test {
namespace {

using R = TSampleLevel;
using S = TInspectionState;

// Checks how an inspection's list of sampled rooms orders, finds, numbers and totals its rooms.
// The fixture opens a plan with an inspection and keeps that inspection's list; drawn() builds a
// room level in the building tree and has the list make a sample of it. The tests then change the
// scheme, the levels or the samples' records and read the figures back from the list or the
// inspection. Verdicts follow from the counts entered on the records, but the state totals need
// the inspection to be marked as inspected first.
class SampleLevelLists : public SampleLevelTest {
protected:
    SampleLevelLists() : p(plan()), i(p->SetInspection(EncodeDate(2026, 3, 2))), rooms(i->GetSampleLevelList()) {}

    // A room of Floor with user number, user ID and text, drawn into the inspection.
    TSampleLevel *drawn(TLevel *Floor, const QString &Number, const QString &UserID, const QString &Text)
    {
        TLevel *level = Floor->GetLevelList()->Add(TLevelType::ltRoom);
        level->SetUserNumber(Number);
        level->SetUserID(UserID);
        level->SetText(Text);
        // AddASampleLevel returns a position, which GetItems turns into the room. The level gets
        // its number, ID and text beforehand, because the sample takes copies of them when it is
        // drawn.
        return rooms->GetItems(rooms->AddASampleLevel(level, 0));
    }
    TLevel *floor() { return building->GetLevelList()->Add(TLevelType::ltFloor); }

    // Members are initialised in the order of declaration, so p has to stand before i, which is
    // taken from it, and i before rooms.
    TSamplingPlan *p;
    TInspection *i;
    TSampleLevelList *rooms;
};

TEST_F(SampleLevelLists, RoomsSortByTheirFloorsThenNumberUserIDAndText)
{
    TLevel *first = floor(), *second = floor();
    first->SetUserNumber(QStringLiteral("1"));
    second->SetUserNumber(QStringLiteral("2"));
    // Drawn in exactly the reverse of the expected order, so a sort that does nothing fails at the
    // first position.
    TSampleLevel *upstairs = drawn(second, QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"));
    TSampleLevel *ten = drawn(first, QStringLiteral("10"), QStringLiteral("A"), QStringLiteral("a"));
    TSampleLevel *twoB = drawn(first, QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("a"));
    TSampleLevel *twoAy = drawn(first, QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("y"));
    TSampleLevel *twoAx = drawn(first, QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("x"));
    EXPECT_EQ(ten->GetUserNumber(), QStringLiteral("10")); // the level's texts are copied

    rooms->SortList();
    // Numbers the rooms from 1 by their present place, so it has to follow SortList; called first,
    // it would number the order of drawing.
    rooms->SetSortOrder();
    // Number 2 stands before 10, so numbers are compared by value and not as text. Among the rooms
    // numbered 2, user ID A goes before B, and within A text x before y. The upper floor's number
    // 1 comes last because the floor decides first.
    const std::vector<TSampleLevel *> expected{twoAx, twoAy, twoB, ten, upstairs};
    for (int k = 0; k < rooms->GetCount(); ++k) {
        EXPECT_EQ(rooms->GetItems(k), expected[std::size_t(k)]) << k;
        EXPECT_EQ(rooms->GetItems(k)->GetSortIndex(), k + 1);
    }
}

TEST_F(SampleLevelLists, AnOrderWithoutStrictWeakOrderingStillEndsAsAPermutation)
{
    // A floor, rooms under it and rooms elsewhere: unrelated levels of different types compare
    // equal, so the order is not transitive.
    TLevel *f = floor();
    std::set<TSampleLevel *> all;
    // k = 0, 3, ... 18 puts seven rooms directly under the building and the other thirteen on the
    // floor, with user numbers falling from 20 to 1.
    for (int k = 0; k < 20; ++k)
        all.insert(drawn(k % 3 ? f : building, QString::number(20 - k), QStringLiteral("U"), QStringLiteral("t")));
    all.insert(rooms->GetItems(rooms->AddASampleLevel(f, 0)));
    rooms->SortList();
    std::set<TSampleLevel *> after;
    for (int k = 0; k < rooms->GetCount(); ++k)
        after.insert(rooms->GetItems(k));
    // Without a transitive order no particular sequence can be demanded. The sort has to come to
    // an end and keep the same rooms; one that was overwritten by another would make this set
    // smaller.
    EXPECT_EQ(after, all);
}

TEST_F(SampleLevelLists, ADrawnRoomKeepsItsFloorTypeAndProgrammes)
{
    TLevel *level = floor()->GetLevelList()->Add(TLevelType::ltRoom);
    level->SetUserID(QStringLiteral("R1"));
    auto *line = static_cast<TFloorRelation *>(level->GetFloorRelationList()->Add());
    line->SetItemType(TItemType::itObject);
    line->SetFloorRelatedType(TModelFloorType::mftFloor);
    line->SetUserID(QStringLiteral("PVC"));
    // A programme code writes its record, which then replaces the shared empty one: read it anew.
    const auto p2 = [level] { return level->GetProgramInfo()->GetP2(); };
    p2()->SetDays(3);
    p2()->SetThoFlo(1);
    p2()->SetThoInv(1);
    level->GetProgramInfo()->SetAltPgmP3(QStringLiteral("ALT3"));
    const QString expected = level->GetProgramInfo()->GetP2()->GetStr();
    // Stops here if the level yields no code, since two empty strings would agree below and prove
    // nothing.
    ASSERT_FALSE(expected.isEmpty());

    TSampleLevel *room = rooms->GetItems(rooms->AddASampleLevel(level, 0));
    EXPECT_EQ(room->GetProp_FloorTypeID(), QStringLiteral("PVC"));
    EXPECT_EQ(room->GetProp_PgmCodeP2(), expected);
    EXPECT_EQ(room->GetProp_PgmCodeP1(), level->GetProgramInfo()->GetP1()->GetStr());
    EXPECT_EQ(room->GetProp_PgmCodeAltP3(), QStringLiteral("ALT3"));
    EXPECT_EQ(room->GetProp_PgmCodeAltP1(), QString());
}

TEST_F(SampleLevelLists, ADrawnRoomHasNewRecordsOfItsOwn)
{
    // Both passes add a floor and two rooms to the same building and list; the second pass asks
    // for hygiene records. The scheme has to be set before drawing, because the records are made
    // together with the room.
    for (const bool hygienic : {false, true}) {
        scheme->SetHygienicInspection(hygienic);
        TLevel *f = floor();
        TSampleLevel *a = drawn(f, QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("A"));
        TSampleLevel *b = drawn(f, QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("B"));
        std::set<TBaseObject *> records;
        int count = 0;
        for (TSampleLevel *room : {a, b}) {
            std::vector<TBaseObject *> own{room->GetSampleNIRPrimary(), room->GetSampleNIRExtra()};
            for (int s = 0; s < R::SurfaceCount; ++s)
                own.push_back(room->GetScale(R::TSurface(s)));
            for (TBaseObject *record : own) {
                EXPECT_FALSE(record->GetEmptyInstance());
                EXPECT_GT(record->GetOID(), 0) << "a new object, stored with its room";
                EXPECT_EQ(record->OwnerRef(), room);
                records.insert(record);
                ++count;
            }
        }
        // The set drops repeated pointers while count does not, so a record used by both rooms, or
        // twice in one room, makes the numbers differ.
        EXPECT_EQ(int(records.size()), count) << "no record is shared";
        EXPECT_EQ(a->GetHygGrip()->GetEmptyInstance(), !hygienic) << "hygiene records where the scheme asks";
        // A value entered goes to the room's own record and no other.
        a->GetWallLevel()->SetDustEasy(4);
        EXPECT_EQ(a->GetWallLevel()->GetDustEasy(), 4);
        EXPECT_EQ(b->GetWallLevel()->GetDustEasy(), 0);
    }
}

TEST_F(SampleLevelLists, ARoomIsFoundForTheLevelItStandsFor)
{
    TLevel *f = floor();
    TSampleLevel *a = drawn(f, QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"));
    TSampleLevel *b = drawn(f, QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("b"));
    TLevel *replacement = f->GetLevelList()->Add(TLevelType::ltRoom);
    // Naming an extra level changes nothing yet: b is still found by its original level, and the
    // replacement finds no room until DoUseExtraLevel.
    b->SetExtraLevel(replacement);
    EXPECT_EQ(rooms->GetSampleByLevelOID(a->GetLevel()->GetOID()), a);
    EXPECT_EQ(rooms->SampleRoomExistsReturn(b->GetLevel()), b);
    EXPECT_FALSE(rooms->SampleRoomExists(replacement));
    b->DoUseExtraLevel();
    EXPECT_EQ(rooms->SampleRoomExistsReturn(replacement), b);
    EXPECT_FALSE(rooms->SampleRoomExists(b->GetLevel()));
}

TEST_F(SampleLevelLists, StatesCountAsInspectedAndAcceptedByTheirKind)
{
    struct Case {
        S State;
        bool Inspected, Accepted, AcceptedInInspection;
    };
    // A room that awaits results or was accepted without inspection counts as inspected and as
    // accepted, but not as accepted in the inspection itself. Rooms sent to a device or not
    // started count for none of the three.
    for (const Case c : {Case{S::sAccepted, true, true, true}, Case{S::sRejected, true, false, false},
                         Case{S::sAwaitingResults, true, true, false},
                         Case{S::sAcceptedWithoutInspection, true, true, false},
                         Case{S::sSendToDevice, false, false, false}, Case{S::sNotStarted, false, false, false}}) {
        EXPECT_EQ(TSampleLevelList::StateInspected(c.State), c.Inspected) << int(c.State);
        EXPECT_EQ(SampleStateAccepted(c.State), c.Accepted) << int(c.State);
        EXPECT_EQ(c.State == S::sAccepted, c.AcceptedInInspection) << int(c.State);
    }
    TSampleLevel *a = drawn(floor(), QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"));
    EXPECT_FALSE(rooms->LevelAcceptedInInspection(a->GetLevel())); // not inspected yet
    i->SetInspected(true);
    EXPECT_TRUE(rooms->LevelAcceptedInInspection(a->GetLevel()));
    // Nothing is finished or stored between entering the counts and asking again: the verdict is
    // worked out from the records, so the same room turns from accepted to rejected.
    rejectOnFloor(a);
    EXPECT_TRUE(rooms->LevelRejectedInInspection(a->GetLevel()));
    EXPECT_EQ(rooms->TotalSpacesInspected(), 1);
    EXPECT_EQ(rooms->TotalSpacesRejected(), 1);
    EXPECT_EQ(rooms->TotalSpacesAccepted(), 0);
}

TEST_F(SampleLevelLists, AnEmptyListGivesOnlyZeros)
{
    EXPECT_EQ(rooms->TotalSpacesInspected(), 0);
    EXPECT_EQ(rooms->FloorGr2SpacesRejected(), 0);
    EXPECT_EQ(rooms->CeilingGr1TotalError(), 0);
    // With no rooms an average has nothing to divide by and must still be 0; zero divided by zero
    // would give NaN, which this comparison does not accept.
    EXPECT_DOUBLE_EQ(rooms->FloorGr2AvgErrorPct(), 0);
    EXPECT_DOUBLE_EQ(rooms->FloAgreedDustLevel(), 0);
    EXPECT_DOUBLE_EQ(rooms->GetFloAvgBigSpotsHard(), 0);
    EXPECT_EQ(rooms->GetHygGrip_HumanBio(), 0);
    EXPECT_FALSE(rooms->GetHygGrip_Rejected());
    EXPECT_EQ(rooms->HygGripRejectedAsInteger(), 0);
    EXPECT_EQ(rooms->GetRejectedRoomsFloor(), 0);
}

TEST_F(SampleLevelLists, AveragesCountEveryRoomOfTheSelection)
{
    TLevel *f = floor();
    TSampleLevel *a = drawn(f, QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"));
    TSampleLevel *b = drawn(f, QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("b"));
    TSampleScale *floorA = scale(a, R::sfFloor);
    floorA->SetBigSpotsEasy(10);
    floorA->SetBigSpotsHard(30);
    scale(b, R::sfFloor);
    // A room's group 2 error is the mean of its easy and hard spots: a has (10 + 30) / 2 = 20 and
    // b has 0, so the two rooms average 10. By part it is 10 / 2 = 5 and 30 / 2 = 15.
    EXPECT_DOUBLE_EQ(rooms->FloorGr2AvgErrorPct(), 10);
    EXPECT_DOUBLE_EQ(rooms->FloorGr2EasyAvgErrorPct(), 5);
    EXPECT_DOUBLE_EQ(rooms->FloorGr2HardAvgErrorPct(), 15);
    EXPECT_EQ(rooms->FloorGr2SpacesWithError(), 1);
    // The ceiling's group 2 takes the hard part alone: 20 in a and 0 in b average 10, where the
    // floor's mean of both parts would give 5.
    scale(a, R::sfLoft)->SetBigSpotsHard(20);
    EXPECT_DOUBLE_EQ(rooms->CeilingGr2AvgErrorPct(), 10);

    // Agreed levels 4, -1 and 2: the room without a level counts with 0.
    TSampleLevel *c = drawn(f, QStringLiteral("3"), QStringLiteral("C"), QStringLiteral("c"));
    scale(a, R::sfWall)->SetRequiredGreesLevel(4);
    scale(b, R::sfWall)->SetRequiredGreesLevel(-1);
    scale(c, R::sfWall)->SetRequiredGreesLevel(2);
    // (4 + 0 + 2) / 3 = 2. Leaving room b out would give 3, and adding its -1 as it stands would
    // give 5 / 3.
    EXPECT_DOUBLE_EQ(rooms->WallAgreedDustLevel(), 2);

    // HumanBio 2, -1 and 3: only the positive values add.
    const std::array<int, 3> bio{2, -1, 3};
    const std::array<TSampleLevel *, 3> all{a, b, c};
    for (std::size_t k = 0; k < all.size(); ++k) {
        auto *grip = make<THygGrip>();
        grip->SetHumanBio(bio[k]);
        all[k]->SetHygGrip(grip);
    }
    EXPECT_EQ(rooms->GetHygGrip_HumanBio(), 5);
    EXPECT_EQ(i->GetHygGrip_HumanBio(), 5);
}

TEST_F(SampleLevelLists, AStratumKeySelectsItsRoomsAndTheLackingObjectsStratumOnlyItsOwn)
{
    scheme->SetStratificationType(TSampleStratificationType::sstrQualityProfiles);
    TQualityProfile *gold = namedProfile(QStringLiteral("GOLD"));
    TLevel *f = floor();
    TSampleLevel *a = drawn(f, QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"));
    TSampleLevel *b = drawn(f, QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("b"));
    drawn(f, QStringLiteral("3"), QStringLiteral("C"), QStringLiteral("c"));
    // The profile is set after the rooms were drawn and still decides their stratum, so the key is
    // read through the level and not from a copy made at drawing.
    a->GetLevel()->GetServiceInfo()->SetQualityProfile(gold);
    b->GetLevel()->GetServiceInfo()->SetQualityProfile(gold);
    rejectOnFloor(a);
    i->SetInspected(true);

    EXPECT_EQ(rooms->GetStrataOID(0), gold->GetOID());
    EXPECT_EQ(rooms->GetStrataOID(2), -1);
    EXPECT_EQ(rooms->GetStrataOID(3), -1); // no room there
    // Without a key all three rooms count. The gold key picks two and -1 the remaining one, so -1
    // selects the rooms lacking a profile and must not be passed to mean no selection.
    EXPECT_EQ(rooms->TotalSpacesInspected(), 3);
    EXPECT_EQ(rooms->TotalSpacesInspected(gold->GetOID()), 2);
    EXPECT_EQ(rooms->TotalSpacesInspected(-1), 1);
    EXPECT_EQ(rooms->FloorSpacesRejected(gold->GetOID()), 1);
    EXPECT_EQ(rooms->FloorSpacesRejected(-1), 0);
    EXPECT_EQ(rooms->TotalSpacesInspected(987654), 0);
}

TEST_F(SampleLevelLists, HygienicLevelKeysAreNumbersAndLeaveNoObjectsBehind)
{
    scheme->SetStratificationType(TSampleStratificationType::sstrHygienicLevels);
    auto *type = make<THygienicRoomType>();
    type->SetHygienicLevel(3);
    TSampleLevel *a = drawn(floor(), QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"));
    a->GetLevel()->SetHygienicRoomType(type);
    i->SetInspected(true);
    // The key is the number itself: no key object is made, so many calls leave nothing behind.
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(rooms->TotalSpacesAccepted(3), 1);
    EXPECT_EQ(rooms->TotalSpacesAccepted(0), 0);
}

TEST_F(SampleLevelLists, ADoubleSampleIsRejectedOnAKindAtTheFirstRejectionNumber)
{
    i->SetRejectionNo(4);
    i->SetRejectionNoRound2(5);
    scheme->SetSampleSizeType(TSampleSizeType::ssDoubleSample);
    TLevel *f = floor();
    std::vector<TSampleLevel *> made;
    for (int k = 0; k < 6; ++k)
        made.push_back(drawn(f, QString::number(k), QString::number(k), QStringLiteral("r")));
    for (int k = 0; k < 3; ++k)
        rejectOnFloor(made[std::size_t(k)]);
    EXPECT_EQ(i->GetRejectedAmountINSTA800(), 3);
    EXPECT_EQ(i->GetAcceptedAmountINSTA800(), 3);
    EXPECT_FALSE(i->GetRejectedOnINSTA800());
    // The fourth rejected room reaches the first number, 4, and turns the verdict. Reaching it is
    // enough, and the second round's 5 is not waited for.
    rejectOnFloor(made[3]);
    EXPECT_TRUE(i->GetRejectedOnINSTA800());
    // Takes away the effect on the verdict but not the finding: four rooms are still reported as
    // rejected on the floor.
    i->SetDisableInfluenceINSTA800(true);
    EXPECT_FALSE(i->GetRejectedOnINSTA800());
    EXPECT_EQ(i->GetRejectedRoomsFloor(), 4);
    EXPECT_EQ(i->GetRejectedAmountHygienic(), rooms->SpacesRejectedOnHygieneError());
}

TEST_F(SampleLevelLists, TheInspectionPublishesItsSummariesButNotTheLevelAcceptanceSums)
{
    for (const char *name : {"HygPatientLight_HumanBio", "HygOtherTechInst_CheckHumanBio", "HygGrip_Rejected",
                             "CeiAvgBigSpotsHard", "RejectedRoomsCeiling", "ImageCount", "RejectedOnNIR",
                             "AcceptedAmountAddReq"})
        EXPECT_TRUE(IsPublishedProp(*i, QLatin1String(name))) << name;
    EXPECT_FALSE(IsPublishedProp(*i, QStringLiteral("HygGrip_HygienicLevelAcceptance")));
    int hygiene = 0;
    // Counts the published names that start with Hyg and contain an underscore, such as
    // HygGrip_Rejected. Adding or removing a property of that form means changing the 70 below as
    // well.
    for (const TPropInfo *prop : TInspection::StaticClassInfo().Properties())
        hygiene += prop->Name.startsWith(QLatin1String("Hyg")) && prop->Name.contains(QLatin1Char('_')) ? 1 : 0;
    EXPECT_EQ(hygiene, 70);
}

TEST_F(SampleLevelLists, FinishingJudgesAndStoresEveryRoom)
{
    TLevel *f = floor();
    TSampleLevel *bad = drawn(f, QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"));
    TSampleLevel *good = drawn(f, QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("b"));
    rejectOnFloor(bad);
    int notified = 0;
    i->SetNotifyEvent([&notified](TInspection *) { ++notified; });
    // SetInspected is not called in this test, yet the states stored below are final verdicts and
    // not that of a room waiting for input.
    i->FinishInspection(false);
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(bad->GetStoredSampleState(), S::sRejected);
    EXPECT_EQ(good->GetStoredSampleState(), S::sAccepted);
    EXPECT_FALSE(bad->GetRes_INSTA());
    EXPECT_TRUE(good->GetRes_INSTA());
}

TEST_F(SampleLevelLists, DoubledRiskPointsAreFoundAndCleared)
{
    TSampleLevel *a = drawn(floor(), QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"));
    auto point = [&](const QString &UserID) {
        auto *made = make<TInspectedNIRRiscPoint>();
        made->SetUserID(UserID);
        a->GetInspectedNIRRiscPointList()->Add(made, true);
    };
    point(QStringLiteral("P1"));
    point(QStringLiteral("P2"));
    EXPECT_FALSE(i->AnyDoublesInPreviousSampleLevelsNIRData());
    point(QStringLiteral("P1"));
    EXPECT_TRUE(i->AnyDoublesInPreviousSampleLevelsNIRData());
    i->ClearAllPreviousSampleLevelsNIRData();
    EXPECT_EQ(a->GetInspectedNIRRiscPointList()->GetCount(), 0);
    EXPECT_FALSE(i->AnyDoublesInPreviousSampleLevelsNIRData());
}

TEST_F(SampleLevelLists, AssigningCopiesFromTheSourceIntoTheTarget)
{
    p->SetInspection(EncodeDate(2026, 3, 9));
    p->SetAQL(1.5);
    p->SetPR(0.25);
    p->SetPlanMode(TPlanMode::pmTightened);
    TSamplingPlan *copy = plan(QStringLiteral("COPY"));
    copy->Assign(p);
    EXPECT_DOUBLE_EQ(copy->GetAQL(), 1.5);
    EXPECT_DOUBLE_EQ(copy->GetPR(), 0.25);
    EXPECT_EQ(copy->GetPlanMode(), TPlanMode::pmTightened);
    EXPECT_EQ(copy->GetInspectionList()->GetCount(), 2);
    EXPECT_EQ(p->GetInspectionList()->GetCount(), 2);

    i->SetSampleCount(7);
    i->SetRejectionNo(3);
    TInspection *other = p->GetInspectionList()->GetItems(1);
    // Assigning an inspection to itself would meet the checks below without copying anything, so
    // the test stops if index 1 is i.
    ASSERT_NE(other, i);
    other->Assign(i);
    EXPECT_EQ(other->GetSampleCount(), 7);
    EXPECT_EQ(other->GetRejectionNo(), 3);
    other->SetSampleCount(1);
    EXPECT_EQ(i->GetSampleCount(), 7); // the source is left as it was
}

} // namespace
} // namespace kv::test
