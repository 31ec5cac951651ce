#include "domain/levels/tests/LevelTreeFixture.h"
#include "domain/users/UserSettings.h"

namespace kv::test {
namespace {

using LT = TLevelType;
using S = TLevelSortType;

class NodeText : public LevelTreeTest {};

TEST_F(NodeText, CaptionsByTheEntryOfTheMainKind)
{
    TLevel *room = topLevel(LT::ltRoomPart); // a room part shows as a room
    room->BeginUpdate();
    room->SetText(QStringLiteral("Office"));
    room->SetShortName(QStringLiteral("Off"));
    room->SetUserNumber(QStringLiteral("D12"));
    room->EndUpdate();
    const QString id = room->GetUserID();
    const QString unique = room->GetUniqueID();

    struct Case { S Sort; bool Index, Number, Name, Short, Unique; QString Expected; };
    const Case cases[] = {
        {S::lstText, true, false, true, false, false, "Office, " + id},
        {S::lstUserID, true, false, true, false, false, id + ", Office"},
        {S::lstDoorNr, true, true, true, true, false, "D12, " + id + ", Office, Off"},
        {S::lstShortName, false, true, false, true, false, "Off, D12"},
        {S::lstUniqueID, true, false, false, false, true, unique + ", " + id},
        {S::lstText, false, true, true, false, true, "Office, " + unique + ", D12"},
        {S::lstDoorNr, true, false, false, false, false, id}, // door number off: not first either
        {S::lstUserID, false, false, false, false, false, ""},
    };
    for (const Case &c : cases) {
        TUserSettings settings;
        TLevelTreeSettings *entry = settings.GetLevelTreeSettingsList()->GetItems(LT::ltRoom);
        entry->SetRegionSortType(c.Sort);
        entry->SetIndexShown(c.Index);
        entry->SetNumber(c.Number);
        entry->SetName(c.Name);
        entry->SetShortName(c.Short);
        entry->SetUniqueID(c.Unique);
        EXPECT_EQ(settings.GetNodeText(room), c.Expected) << int(c.Sort);
    }

    // A kind without entry takes the last one (the room entry in the defaults).
    TUserSettings settings;
    settings.GetLevelTreeSettingsList()->GetItems(LT::ltFloor)->SetShortName(true);
    TLevel *floor = topLevel(LT::ltFloorGrp);
    floor->SetText(QStringLiteral("Ground"));
    floor->SetShortName(QStringLiteral("G"));
    EXPECT_EQ(settings.GetNodeText(floor), floor->GetUserID() + ", Ground, G");
    settings.GetLevelTreeSettingsList()->Delete(4);
    EXPECT_EQ(settings.GetNodeText(room), id + ", Office, Off") << "no room entry: the floor entry, the last";
    EXPECT_EQ(settings.GetNodeText(nullptr), "");
}

} // namespace
} // namespace kv::test
