// Level identification, dotted paths, names with placeholders, tree order and relation tests.

#include "domain/levels/tests/LevelViewsFixture.h"

namespace kv::test {
namespace {

using LT = TLevelType;

class LevelTextsTest : public LevelViewsTest {};

// The customer, building, floor and room form one chain, so the expected strings can be read off
// the IDs K, B, 2 and 12. The same chain then serves the switch from IDs to user numbers.
TEST_F(LevelTextsTest, IdentificationsAndDottedPaths)
{
    TCustomer *customer = storedCustomer();
    customer->SetUserID(QStringLiteral("K"));
    TLevel *building = stored(customer, LT::ltBuilding, QStringLiteral("B"));
    TLevel *floor = stored(building, LT::ltFloor, QStringLiteral("2"));
    TLevel *room = stored(floor, LT::ltRoom, QStringLiteral("12"));
    EXPECT_EQ(room->GetHierarkiID(), QStringLiteral("B.2.12"));
    EXPECT_EQ(room->GetHierarkiIDInclCustomer(), QStringLiteral("K.B.2.12"));
    building->SetText(QStringLiteral("House"));
    floor->SetText(QStringLiteral("Ground"));
    // Owner names are listed from the top down, with the separator in front of each name. The
    // string therefore starts with ", ", and the room's own text is not part of it.
    EXPECT_EQ(room->GetOwnerPathNames(), QStringLiteral(", House, Ground"));
    EXPECT_EQ(customer->GetOwnerPathNames(), QString());

    // The switch is set on the customer, yet it decides what the levels below it answer.
    customer->SetUseUserNoAsPrimary(true);
    EXPECT_EQ(room->GetIdentification(), QString()); // the empty number, all the same
    EXPECT_EQ(room->GetPrioritizedID(), QStringLiteral("12"));
    EXPECT_EQ(room->GetHierarkiID(), QStringLiteral("B.2.12")); // empty numbers fall back to the IDs
    // The fallback is decided per level: the room now shows its number R7, while the floor, still
    // without a number, keeps its ID 2.
    room->SetUserNumber(QStringLiteral("R7"));
    EXPECT_EQ(room->GetPrioritizedID(), QStringLiteral("R7"));
    EXPECT_EQ(floor->GetPrioritizedID(), QStringLiteral("2"));

    EXPECT_EQ(room->GetParentObject(LT::ltCustomer), customer);
    // The region tops a tree without a customer, so the search upwards runs out and answers null.
    TLevel *region = topLevel(LT::ltRegion);
    TLevel *loose = region->GetLevelList()->Add(LT::ltRoom);
    EXPECT_EQ(loose->GetParentObject(LT::ltCustomer), nullptr);
}

TEST_F(LevelTextsTest, PlaceholdersFillFromParametersAndDepartments)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    TTestParameterInfo *p = params(room);
    p->SetValue(7, 3);
    // Parameter 7 holds 3 throughout this table. A marker ~7~ is replaced by the value. A body
    // between two ^ after the marker is shown in its place, and a lone ~ inside the body takes the
    // value. With the comparison form ">=2" the body shows 6, which is 3 times 2.
    const struct {
        const char *Name;
        const char *Shown;
    } cases[] = {
        {"Room ~7~ m2", "Room 3 m2"},
        {"Room~7~^ (~ m2)^", "Room (3 m2)"},
        {"Plain", "Plain"},
        {"~7*>=2~^x~^", "x6"},
        {"~7*2~^x~^", "~7*2~^x~^"},      // no comparison sign: k unknown, left as written
        {"a~8~^b|c^d", "a0^b|c^d"},         // zero with a "|": the segment stays, its marker is filled
        {"a~8~^b|c^d~7~^(~)^", "a0^b|c^d(3)"}, // and the walk goes on past it
        {"~7~^^", "3^^"},                     // the first body character is never the closing mark
        {"~7~^", "3^"},
        {"~", "~"},
    };
    p->SetValue(8, 0);
    for (const auto &c : cases)
        EXPECT_EQ(room->FormattingDisplayText(QString::fromLatin1(c.Name), false), QString::fromLatin1(c.Shown)) << c.Name;
    p->SetValue(8, 2);
    // With a value other than zero the same text loses its marker and both ^ signs, while the "|"
    // stays as an ordinary character.
    EXPECT_EQ(room->FormattingDisplayText(QStringLiteral("a~8~^b|c^d"), false), QStringLiteral("ab|cd"));
    p->SetValue(7, 0);
    // At zero, a body without "|" disappears together with its marker, so only "Room" is left.
    // Compare the "|" case above, where the segment stays.
    EXPECT_EQ(room->FormattingDisplayText(QStringLiteral("Room~7~^ (~ m2)^"), false), QStringLiteral("Room"));

    TDepartment *dep = department(customer, TDepartmentType::dtDepA, QStringLiteral("D1"));
    dep->SetText(QStringLiteral("Sales"));
    room->SetDepartmentA(dep);
    // Marker 51 shows the user ID of department A and 61 its text. The room's text is nothing but
    // a marker, so the stripped form has nothing left to show.
    room->SetText(QStringLiteral("~51~"));
    EXPECT_EQ(room->GetTextDisplayed(), QStringLiteral("D1"));
    EXPECT_EQ(room->GetTextDisplayedStripped(), QString());
    EXPECT_EQ(room->FormattingDisplayText(QStringLiteral("~61~^(~)^"), false), QStringLiteral("(Sales)"));
    // Marker 62 has no value here. An empty value drops the body just as a zero does, and the
    // plain x behind it survives.
    EXPECT_EQ(room->FormattingDisplayText(QStringLiteral("~62~^(~)^x"), false), QStringLiteral("x"));
    EXPECT_EQ(room->FormattingDisplayTextParameter(51), QStringLiteral("D1"));
    // Parameter 7 was last set to 0, and a zero number is shown as "0" here, whereas parameter 39
    // gives an empty string.
    EXPECT_EQ(room->FormattingDisplayTextParameter(7), QStringLiteral("0"));
    EXPECT_EQ(room->FormattingDisplayTextParameter(39), QString());
    EXPECT_EQ(room->GetGroupSortingIDByDisplayedGroupingState(TDisplayedGroupingState::dgsDepartmentA), QStringLiteral("D1"));
    EXPECT_EQ(room->GetGroupSortingIDAndText(), QString());
}

TEST_F(LevelTextsTest, TreeOrderAndRelations)
{
    TCustomer *customer = storedCustomer();
    TLevel *b1 = stored(customer, LT::ltBuilding, QStringLiteral("B1"));
    TLevel *b2 = stored(customer, LT::ltBuilding, QStringLiteral("B2"));
    TLevel *floor = stored(b1, LT::ltFloor, QStringLiteral("F"));
    TLevel *r9 = stored(floor, LT::ltRoom, QStringLiteral("9"));
    TLevel *r10 = stored(floor, LT::ltRoom, QStringLiteral("10"));
    TLevel *other = stored(stored(b2, LT::ltFloor, QStringLiteral("F")), LT::ltRoom, QStringLiteral("1"));
    const auto none = TDisplayedGroupingState::dgsNone;
    // The IDs compare by number: as plain text "10" would come before "9". Both directions are
    // checked, so the sign has to flip with the arguments.
    EXPECT_LT(TLevel::CompareLevel(r9, r10, none, false), 0);
    EXPECT_GT(TLevel::CompareLevel(r10, r9, none, false), 0);
    EXPECT_LT(TLevel::CompareLevel(b1, other, none, false), 0); // as their buildings
    EXPECT_LT(TLevel::CompareLevel(b1, r9, none, false), 0);    // the building before its room
    EXPECT_GT(TLevel::CompareLevel(r9, b1, none, false), 0);
    EXPECT_EQ(TLevel::CompareLevel(nullptr, nullptr, none, false), 0);
    EXPECT_LT(TLevel::CompareLevel(nullptr, r9, none, false), 0);
    // Both rooms now carry the ID 9 under the same floor, so only the texts "b" and "a" can
    // decide.
    r10->SetUserID(QStringLiteral("9"));
    r9->SetText(QStringLiteral("b"));
    r10->SetText(QStringLiteral("a"));
    EXPECT_GT(TLevel::CompareLevel(r9, r10, none, false), 0); // equal keys: by text

    EXPECT_TRUE(floor->IsRelatedAs(TRelationToTypes{TRelationToType::rttParentTo}, r9));
    EXPECT_TRUE(r9->IsRelatedAs(TRelationToTypes{TRelationToType::rttChildOf}, floor));
    // The direction differs between the two ancestor relations: rttAncestorTo holds when the
    // argument lies above the receiver, rttAncestorOf when the receiver lies above the argument.
    EXPECT_TRUE(r9->IsRelatedAs(TRelationToTypes{TRelationToType::rttAncestorTo}, customer));
    EXPECT_TRUE(customer->IsRelatedAs(TRelationToTypes{TRelationToType::rttAncestorOf}, r9));
    EXPECT_TRUE(r9->IsRelatedAs(TRelationToTypes{TRelationToType::rttSisterTo}, r9));
    EXPECT_TRUE(r9->IsRelatedAs(TRelationToTypes{TRelationToType::rttSisterTo}, r10));
    // The set holds two relations and neither applies: the other room hangs under a different
    // floor, and r9 is not its parent.
    EXPECT_FALSE(r9->IsRelatedAs(TRelationToTypes{TRelationToType::rttSisterTo, TRelationToType::rttParentTo}, other));
}

} // namespace
} // namespace kv::test
