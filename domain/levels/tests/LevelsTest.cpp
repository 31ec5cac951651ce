// Level rules: kinds, area roll-up, icons, new levels in a list, next free user numbers, rooms.

#include "domain/core/ClassCast.h"
#include "domain/helpers/UniqueIDs.h"
#include "domain/levels/tests/LevelTreeFixture.h"

namespace kv::test {
namespace {

using LT = TLevelType;

class LevelsTest : public LevelTreeTest {};

// The kind is checked against the owner only when the level has one and is not being initialized;
// the three situations are taken in turn.
TEST_F(LevelsTest, LevelTypeBelowItsOwnerOnlyOutsideLoading)
{
    TLevel *room = topLevel(LT::ltRoom);
    TLevel *child = room->GetLevelList()->Add(LT::ltRoomPart);
    child->SetLevelType(LT::ltRoom); // not below a room: ignored
    EXPECT_EQ(child->GetLevelType(), LT::ltRoomPart);
    child->BeginInit();
    child->SetLevelType(LT::ltRoom); // while loading: taken
    child->EndInit();
    EXPECT_EQ(child->GetLevelType(), LT::ltRoom);
    TLevel *top = topLevel(LT::ltRoomPart);
    top->SetLevelType(LT::ltRoom); // without owner: taken
    EXPECT_EQ(top->GetLevelType(), LT::ltRoom);
    // Even the kind at the top of the order is accepted, as there is no owner to compare it with.
    top->SetLevelType(LT::ltCountry);
    EXPECT_EQ(top->GetLevelType(), LT::ltCountry);
}

TEST_F(LevelsTest, NetAreaRollsUpToEveryStoredAncestor)
{
    TLevel *branch = topLevel(LT::ltBranch);
    TLevel *customer = branch->GetLevelList()->Add(LT::ltCustomer);
    TLevel *building = customer->GetLevelList()->Add(LT::ltBuilding);
    TLevel *floor = building->GetLevelList()->Add(LT::ltFloor);
    TLevel *room = floor->GetLevelList()->Add(LT::ltRoom);
    TLevel *other = customer->GetLevelList()->Add(LT::ltBuilding);
    // The second building gives the customer an area that does not come from the room, so a
    // roll-up that overwrote totals instead of adding to them would show.
    other->SetAreaTotalNetto(5);
    room->SetAreaNetto(10);
    // The totals are compared as differences: going from 10 to 12 must raise each of the four
    // levels by exactly 2, whatever they held before.
    const double before[] = {room->GetAreaTotalNetto(), floor->GetAreaTotalNetto(), building->GetAreaTotalNetto(),
                             customer->GetAreaTotalNetto()};
    room->SetAreaNetto(12);
    const double after[] = {room->GetAreaTotalNetto(), floor->GetAreaTotalNetto(), building->GetAreaTotalNetto(),
                            customer->GetAreaTotalNetto()};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(after[i] - before[i], 2) << i;
    EXPECT_DOUBLE_EQ(room->GetAreaTotalNetto(), 12);
    // 12 from the room plus 5 from the other building.
    EXPECT_DOUBLE_EQ(customer->GetAreaTotalNetto(), 17);
    customer->SetAreaTotalZero(); // no roll-up
    EXPECT_DOUBLE_EQ(customer->GetAreaTotalNetto(), 0);
    EXPECT_DOUBLE_EQ(branch->GetAreaTotalNetto(), 0); // the sum of its children, whatever was stored
    // The customer is the branch's only child, so the branch shows its 40.
    customer->SetAreaTotalNetto(40);
    EXPECT_DOUBLE_EQ(branch->GetAreaTotalNetto(), 40);
}

TEST_F(LevelsTest, LevelsJoiningOrLeavingAListMoveTheirTotalsThroughTheirOwners)
{
    TLevel *customer = topLevel(LT::ltCustomer);
    TLevel *building = customer->GetLevelList()->Add(LT::ltBuilding);
    TLevel *floor = building->GetLevelList()->Add(LT::ltFloor);
    // The floor starts with totals of its own, 50 net and 60 gross. They must still be there after
    // the rooms have come and gone.
    floor->SetAreaTotalNetto(50);
    floor->SetAreaTotalBrutto(60);
    // Stored rooms, registered with their mapper, carrying their own totals and one time sum.
    auto storedRoom = [&](std::int32_t OID, double Netto, double Brutto) {
        // The room gets a real key and is filled before it has an owner, so nothing rolls up until
        // it joins a list.
        auto *room = static_cast<TLevel *>(TBaseObject::CreateInstance(TRoom::StaticClassInfo(), nullptr, OID));
        room->BeginInit();
        room->LoadLevelType(LT::ltRoom);
        room->SetAreaTotalNetto(Netto);
        room->SetAreaTotalBrutto(Brutto);
        room->EndInit();
        room->GetLevelList()->SetLoaded(true);
        // The time goes into the room's own sums, while the lambda below reads the totals. A value
        // found there has therefore come through the roll-up.
        room->GetSumList()->GetOrAddSum(TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1,
                                        TPlanType::ptPlanType0)->SetTime(30);
        return room;
    };
    // A missing sum reads as 0, so the checks at the end hold whether the total line was removed
    // or only brought down to zero.
    auto time = [](TLevel *Level) {
        TTimeCost *sum = Level->GetSumTotalList()->GetSum(TObjectType::otFloor, TWorkType::wtCleaning, TPeriodType::ptPeriod1,
                                                          TPlanType::ptPlanType0);
        return sum ? sum->GetTime() : 0.0;
    };
    TLevel *room = storedRoom(77, 20, 25);
    // Joining adds the room's totals to each owner: 50 + 20 = 70 net and 60 + 25 = 85 gross, with
    // the 30 of time reaching the customer as well.
    floor->GetLevelList()->Add(room, true);
    EXPECT_DOUBLE_EQ(floor->GetAreaTotalNetto(), 70);
    EXPECT_DOUBLE_EQ(floor->GetAreaTotalBrutto(), 85);
    EXPECT_DOUBLE_EQ(customer->GetAreaTotalNetto(), 70);
    EXPECT_DOUBLE_EQ(time(floor), 30);
    EXPECT_DOUBLE_EQ(time(customer), 30);

    // No gross total: it joins all the same, as leaving takes it out in any case.
    TLevel *bare = storedRoom(78, 10, 0);
    // Net goes from 70 to 80 and the time from 30 to 60, although this room has a gross total of
    // 0.
    floor->GetLevelList()->Add(bare, true);
    EXPECT_DOUBLE_EQ(floor->GetAreaTotalNetto(), 80);
    EXPECT_DOUBLE_EQ(time(building), 60);
    floor->GetLevelList()->Remove(bare);
    EXPECT_DOUBLE_EQ(floor->GetAreaTotalNetto(), 70);
    EXPECT_DOUBLE_EQ(time(building), 30);

    // With the last room gone the floor is back at its own values: 70 - 20 = 50 and 85 - 25 = 60,
    // with 30 - 30 = 0 of time.
    floor->GetLevelList()->Remove(room);
    EXPECT_DOUBLE_EQ(floor->GetAreaTotalNetto(), 50);
    EXPECT_DOUBLE_EQ(floor->GetAreaTotalBrutto(), 60);
    EXPECT_DOUBLE_EQ(building->GetAreaTotalNetto(), 50);
    EXPECT_DOUBLE_EQ(customer->GetAreaTotalNetto(), 50);
    EXPECT_DOUBLE_EQ(time(floor), 0);
    EXPECT_DOUBLE_EQ(time(customer), 0);
}

TEST_F(LevelsTest, NewLevelsHaveTheSwitchDefaults)
{
    TLevel *level = topLevel(LT::ltBuilding);
    // Switches that start on are joined with &&, and those that start off with || under
    // EXPECT_FALSE, so a single wrong default fails its whole group.
    EXPECT_TRUE(level->GetCABT() && level->GetCOBT() && level->GetCSBT() && level->GetCTBT());
    EXPECT_TRUE(level->GetIDFIP1() && level->GetIDFIP2() && level->GetIDFIP3());
    EXPECT_FALSE(level->GetCalcCustomerBasedCosts() || level->GetCalcWorkPlanBasedCosts() ||
                 level->GetCalcDepartmentBasedCosts() || level->GetCalcObjectAndMethodBasedCosts());
    EXPECT_FALSE(level->GetIncludePeriodic1Calc() || level->GetIncludePeriodic2Calc() ||
                 level->GetIncludeSpringCleaningCalc());
}

// Levels without a trim record of their own share the empty one; one of them taking a record of
// its own must leave the shared one on the class's defaults for the others.
TEST_F(LevelsTest, ARecordOfItsOwnLeavesTheSharedEmptyRecordOnItsDefaults)
{
    TLevel *first = topLevel(LT::ltBuilding);
    TLevel *second = topLevel(LT::ltBuilding);
    TTrimInfo *shared = second->GetUsedTrimRounds();
    // Both assertions secure the starting point: without one shared record between the two levels
    // the rest of the test would prove nothing.
    ASSERT_TRUE(shared->GetEmptyInstance());
    ASSERT_EQ(first->GetUsedTrimRounds(), shared);

    // The call goes through the pointer to the shared record, yet the change must land in a new
    // record of the first level. That is why the record is asked for again on the next line.
    first->GetUsedTrimRounds()->SetRound(2, 3, false);
    TTrimInfo *own = first->GetUsedTrimRounds();
    ASSERT_NE(own, shared);
    EXPECT_FALSE(own->GetEmptyInstance());
    EXPECT_FALSE(own->GetRound(2, 3));
    // The new record starts from the defaults, so only round 3 of period 2 is off.
    EXPECT_TRUE(own->GetRound(1, 1));

    EXPECT_EQ(second->GetUsedTrimRounds(), shared);
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r)
            EXPECT_TRUE(second->GetUsedTrimRounds()->GetRound(p, r)) << p << " " << r;
    // The shared record must still look empty: it holds no data and keeps the key -1.
    EXPECT_FALSE(shared->AnyData());
    EXPECT_EQ(shared->GetOID(), -1);
}

TEST_F(LevelsTest, IconsFollowDrawingsAndGraphics)
{
    auto drawingTable = [](std::int32_t OID) {
        return MakeTable({"IDX", "CAD", "DrawingText"}, {{OID, "LINE 0 0 10 10", "plan"}});
    };
    struct Case { bool drawing, graphic, external; int icon; };
    // A drawing together with graphics gives 60, an external drawing alone 45, a drawing alone 30,
    // and none of them 14.
    for (const Case &c : {Case{true, true, false, 60}, Case{false, false, true, 45}, Case{true, false, false, 30},
                          Case{false, false, false, 14}}) {
        TLevel *room = topLevel(LT::ltRoom);
        room->SetDrawingDataExist(c.drawing ? TDataExistState::deTrue : TDataExistState::deFalse);
        // The drawing row is assigned in all four cases, also where the state says that no drawing
        // exists. Since the last case still expects 14, it is the state that decides the icon and
        // not the row.
        TDataBaseTable table = drawingTable(room->GetOID());
        room->AssignDrawingFromDBTable(table);
        if (c.graphic)
            room->GetLevelGraphicsList()->Add();
        if (c.external)
            room->SetExtDrawingDataExist(TDataExistState::deTrue);
        EXPECT_EQ(room->GetIconType(), c.icon);
    }
}

TEST_F(LevelsTest, StateIconCountsCommentAddressesAndContacts)
{
    TLevel *level = topLevel(LT::ltRoom);
    EXPECT_EQ(level->GetStateIconType(), -1);
    level->SetComment(QStringLiteral("check the door"));
    level->GetContactList()->Add();
    level->GetContactList()->Add();
    EXPECT_EQ(level->GetAdressDataExist(), TDataExistState::deFalse);
    // A comment alone counts 1, as the next test shows, which leaves 4 for the contacts. Addresses
    // add nothing, since none exist.
    EXPECT_EQ(level->GetStateIconType(), 5);
}

TEST_F(LevelsTest, APartnerLinkedToALevelMovesItsStateIconOnlyAsAnEntryAndAlwaysReachesTheHandler)
{
    // The level's comment is set while it initializes, so the state icon it answered before stays
    // until a partner's link has it worked out again.
    enum class TPartner { Level, Room, Adress, Contact };
    // The icon is the one expected after linking: 1 means that the comment was noticed at last, -1
    // that the old answer was kept.
    struct Case { TPartner partner; bool initializing, handler; int stateIcon; };
    // Entries of the same class twice running: the second finds the class asked before.
    const Case cases[] = {{TPartner::Level, false, false, -1}, {TPartner::Room, false, false, -1},
                          {TPartner::Adress, false, false, 1},  {TPartner::Adress, false, false, 1},
                          {TPartner::Contact, false, false, 1}, {TPartner::Contact, true, false, -1},
                          {TPartner::Level, true, true, -1},    {TPartner::Level, false, true, -1}};
    for (const Case &c : cases) {
        // The position in the table, taken from the address of the entry, labels a failure, since
        // cases may be identical.
        const int n = int(&c - cases);
        TLevel *level = topLevel(LT::ltBuilding);
        // Asking now makes the level settle on -1 before the comment exists. Without this call
        // there would be no earlier answer to keep.
        ASSERT_EQ(level->GetStateIconType(), -1) << n;
        level->BeginInit();
        level->SetComment(QStringLiteral("check the door"));
        level->EndInit();
        std::vector<TOperation> handled;
        if (c.handler)
            level->SetOnNotification([&](TBaseObject *, TOperation Operation) { handled.push_back(Operation); });
        // Owns the partner only when it is an address or a contact. Partners that are levels
        // belong to the fixture's list and must not be freed here.
        TOwned<TBaseObject> entry;
        TBaseObject *partner = nullptr;
        switch (c.partner) {
        case TPartner::Level: partner = topLevel(LT::ltBuilding); break;
        case TPartner::Room: partner = topLevel(LT::ltRoom); break;
        case TPartner::Adress: partner = (entry = MakeOwned<TAdress>()).get(); break;
        case TPartner::Contact: partner = (entry = MakeOwned<TContact>()).get(); break;
        }
        // A partner that is itself initializing does not refresh the icon, but the handler must
        // still hear of it.
        if (c.initializing)
            partner->BeginInit();
        level->FreeNotification(partner);
        EXPECT_EQ(level->GetStateIconType(), c.stateIcon) << n;
        // Exactly one insert is expected whenever a handler is set, whether or not the partner is
        // initializing.
        EXPECT_EQ(handled, c.handler ? std::vector<TOperation>{TOperation::opInsert} : std::vector<TOperation>{}) << n;
        if (c.initializing)
            partner->EndInit();
        // The handler captures a vector that ends with this pass, while the level lives on in the
        // fixture's list. It is cleared before the link is removed, so the removal cannot reach it
        // either.
        level->SetOnNotification({});
        // The partner may be freed at the end of this pass, so the level must let go of it first.
        level->RemoveFreeNotification(partner);
    }
}

TEST_F(LevelsTest, AnyAddressesReadsNothingWhileKnownEmpty)
{
    TLevel *level = topLevel(LT::ltRoom);
    // The calls made while the level was being created are forgotten, so the count below covers
    // the question alone.
    proxy(TAdress::StaticClassInfo()).ClearCalls();
    EXPECT_FALSE(level->GetAnyAdresses());
    EXPECT_EQ(proxy(TAdress::StaticClassInfo()).CallCount(QStringLiteral("Init")), 0);
}

TEST_F(LevelsTest, AddGivesTheKindOfTheListPlace)
{
    TLevelList *global = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    ASSERT_NE(global, nullptr);
    // A level added to the process-wide list without a kind becomes a country.
    EXPECT_EQ(static_cast<TLevel *>(global->Add())->GetLevelType(), LT::ltCountry);
    TLevel *floor = topLevel(LT::ltFloor);
    // The floor's list is still empty, so the new level gets the kind that follows its owner's: a
    // floor part.
    auto *first = static_cast<TLevel *>(floor->GetLevelList()->Add());
    EXPECT_EQ(first->GetLevelType(), LT::ltFloorPart);
    TLevel *room = topLevel(LT::ltFloor)->GetLevelList()->Add(LT::ltRoom);
    // Here the list already holds a room, and the new level takes after it instead of becoming a
    // floor part.
    auto *afterRoom = static_cast<TLevel *>(room->GetParentLevel()->GetLevelList()->Add());
    EXPECT_EQ(afterRoom->GetLevelType(), LT::ltRoom);
    TLevel *newRoom = floor->GetLevelList()->Add(LT::ltRoom);
    EXPECT_NE(dynamic_cast<TRoom *>(newRoom), nullptr);
    EXPECT_TRUE(newRoom->GetLevelList()->GetLoaded() && newRoom->GetAdressList()->GetLoaded() &&
                newRoom->GetContactList()->GetLoaded());
    // Only a class that stands for one kind can be turned into it. TLevel serves many kinds and
    // answers ltNone.
    EXPECT_EQ(TLevelList::GetLevelType(QStringLiteral("TRoom")), LT::ltRoom);
    EXPECT_EQ(TLevelList::GetLevelType(QStringLiteral("TLevel")), LT::ltNone);
}

TEST_F(LevelsTest, NextFreeUserNumber)
{
    // The expected successor of "007" comes from IncreseID itself, so the test demands that both
    // agree without fixing the format.
    QString advanced = QStringLiteral("007");
    ASSERT_TRUE(IncreseID(advanced));
    struct Case { QString highest; QString expected; };
    // The room numbered 3 is there to be passed over: compared as text "3" would beat "12", but
    // the answer has to be 13.
    for (const Case &c : {Case{"12", "13"}, Case{"007", advanced}}) {
        TLevel *floor = topLevel(LT::ltFloor);
        floor->GetLevelList()->Add(LT::ltRoom)->SetUserNumber(QStringLiteral("3"));
        floor->GetLevelList()->Add(LT::ltRoom)->SetUserNumber(c.highest);
        EXPECT_EQ(floor->GetLevelList()->FindNextFreeUserNumber(1), c.expected) << c.highest.toStdString();
    }
    EXPECT_EQ(topLevel(LT::ltFloor)->GetLevelList()->FindNextFreeUserNumber(1), QStringLiteral("??"));
}

TEST_F(LevelsTest, HygienicRoomTypeKeepsTheNumber)
{
    TLevel *room = topLevel(LT::ltRoom);
    TBaseObject *type = make<TLevelImage>(); // any stored object with a user ID stands for a type
    type->SetUserID(QStringLiteral("7"));
    room->SetHygienicRoomType(type);
    // The number is read from the type's user ID, so "7" gives 7.
    EXPECT_EQ(room->GetHygienicRoomTypeIDX(), 7);
    // Zero means no type: the number becomes -1 and the object set before is dropped as well.
    room->SetHygienicRoomTypeIDX(0);
    EXPECT_EQ(room->GetHygienicRoomTypeIDX(), -1);
    EXPECT_EQ(room->GetHygienicRoomType(), nullptr);
}

TEST_F(LevelsTest, RoomFindsBuildingAndFloorAndForgetsThemWhenMoved)
{
    TLevel *building = topLevel(LT::ltBuilding);
    TLevel *part = building->GetLevelList()->Add(LT::ltBuildingPart);
    TLevel *floor = part->GetLevelList()->Add(LT::ltFloor);
    TLevel *floorPart = floor->GetLevelList()->Add(LT::ltFloorPart);
    auto *room = static_cast<TRoom *>(floorPart->GetLevelList()->Add(LT::ltRoom));
    // The search passes over the floor part and the building part, as it wants the exact kinds.
    EXPECT_EQ(room->GetBuilding(), building);
    EXPECT_EQ(room->GetFloor(), floor);
    TLevel *otherBuilding = topLevel(LT::ltBuilding);
    // Both answers have been asked for by now, so any that were kept must be dropped with the
    // move. Directly below a building there is no floor, hence null.
    room->SetOwner(otherBuilding);
    EXPECT_EQ(room->GetBuilding(), otherBuilding);
    EXPECT_EQ(room->GetFloor(), nullptr);

    auto *loose = static_cast<TRoom *>(topLevel(LT::ltCustomer)->GetLevelList()->Add(LT::ltRoom));
    EXPECT_EQ(loose->GetBuilding(), nullptr);
    // A list that only refers to levels may take the room in, but the room must go on naming its
    // parent's list as its owner list.
    TOwned<TDepartmentsLevels> refs = MakeOwned<TDepartmentsLevels>();
    refs->SetLoaded(true);
    refs->BeginInit();
    refs->Add(loose, true);
    refs->EndInit();
    EXPECT_EQ(loose->GetOwnerList(), loose->GetParentLevel()->GetLevelList());
}

// Asked in turns across two trees, one under a customer and one without, so that the kinds of
// levels asked for before never decide the answer for another kind.
TEST_F(LevelsTest, EachLevelFindsTheCustomerAboveIt)
{
    TLevel *customer = topLevel(LT::ltCustomer);
    TLevel *building = customer->GetLevelList()->Add(LT::ltBuilding);
    TLevel *floor = building->GetLevelList()->Add(LT::ltFloor);
    TLevel *room = floor->GetLevelList()->Add(LT::ltRoom);
    TLevel *looseBuilding = topLevel(LT::ltBuilding);
    TLevel *looseRoom = looseBuilding->GetLevelList()->Add(LT::ltRoom);
    // The order alternates between a level with a customer and one without, and the customer is
    // expected to answer itself.
    const std::pair<TLevel *, TLevel *> cases[] = {{room, customer},        {looseRoom, nullptr}, {customer, customer},
                                                   {looseBuilding, nullptr}, {floor, customer},    {building, customer}};
    for (const auto &[level, expected] : cases)
        EXPECT_EQ(level->GetCustomerLevel(), expected) << level->ClassName().toStdString() << " " << Ord(level->GetLevelType());
}

// The walk up stops at a placeholder (a key below 0) and finds no customer there; a customer
// keyed -1 is none either, one keyed below that is.
TEST_F(LevelsTest, TheWalkToTheCustomerStopsAtAPlaceholder)
{
    const struct {
        const char *Name;
        std::int32_t CustomerKey, BuildingKey;
        bool Found;
    } cases[] = {{"stored", 0, 0, true},
                 {"customer keyed -1", -1, 0, false},
                 {"customer keyed -2", -2, 0, true},
                 {"placeholder building", 0, -5, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TLevel *customer = topLevel(LT::ltCustomer);
        TLevel *building = customer->GetLevelList()->Add(LT::ltBuilding);
        TLevel *room = building->GetLevelList()->Add(LT::ltRoom);
        // The keys are changed only after the tree is complete, so building it is not affected by
        // them.
        customer->SetOIDEx(c.CustomerKey);
        building->SetOIDEx(c.BuildingKey);
        // Both ways of asking have to agree in every case, the typed one and the one that answers
        // a level.
        EXPECT_EQ(room->GetCustomer(), c.Found ? customer : nullptr);
        EXPECT_EQ(room->GetCustomerLevel(), c.Found ? customer : nullptr);
        // The levels stay in the fixture's list until the test ends, so their ordinary keys are
        // put back.
        customer->SetOIDEx(0);
        building->SetOIDEx(0);
    }
}

// The answer kept for the classes asked for last must be each class's own: asked in turns over
// more classes than are kept, and for the same object twice in a row.
TEST_F(LevelsTest, TheCustomerOfAnObjectIsWhatTheClassCastAnswers)
{
    TLevel *customer = topLevel(LT::ltCustomer);
    TLevel *building = customer->GetLevelList()->Add(LT::ltBuilding);
    TLevel *room = building->GetLevelList()->Add(LT::ltRoom);
    // A relation line is no level at all, and null is in the list as well, so the question is also
    // put for objects outside the tree.
    TOwned<TFloorRelation> line = MakeOwned<TFloorRelation>();
    TBaseObject *const objects[] = {customer, building, room, line.get(), nullptr};
    // Round 0 asks for the same object three times running. The later rounds put another object in
    // between: in round 1 the first pass goes customer, building, customer.
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < std::size(objects); ++i)
            for (TBaseObject *object : {objects[i], objects[(i + round) % std::size(objects)], objects[i]})
                EXPECT_EQ(TLevel::CustomerOf(object), ClassCast<TCustomer>(object))
                    << (object ? object->ClassName().toStdString() : "nullptr") << " round " << round;
    // The loop only shows that the two functions agree, so two fixed answers are checked on top.
    EXPECT_EQ(TLevel::CustomerOf(customer), customer);
    EXPECT_EQ(TLevel::CustomerOf(room), nullptr);
}

TEST_F(LevelsTest, ContainClassNameWantsQuotes)
{
    TLevel *level = topLevel(LT::ltRoom);
    // The level is a TRoom, and its class name counts only when it stands in double quotes within
    // the text.
    EXPECT_TRUE(level->ContainClassName(QStringLiteral("x \"TRoom\" y")));
    EXPECT_FALSE(level->ContainClassName(QStringLiteral("TRoom")));
}

} // namespace
} // namespace kv::test
