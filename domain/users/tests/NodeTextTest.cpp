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

// 1 hour; periodic 1 runs 4 times a year; 2 hours make a full-time equivalent.
TEST_F(NodeText, FullTimeEquivalentsByTheCustomersRounds)
{
    auto *customer = static_cast<TCustomer *>(topLevel(LT::ltCustomer));
    customer->SetRoundsPerYearPeriodic1(4);
    customer->SetRoundsPerYearSpring(1);
    TUserSettings settings;
    TTimeFormat &f = *settings.GetTimeFormat();
    f.SetShowAs(TShowAs::saFTE);
    f.SetFTEHours(2);
    f.SetFTEDecimals(1);
    EXPECT_EQ(f.ConvertTimeViaUser(6000, TPeriodType::ptPeriodic1, customer), "2.0");
    EXPECT_EQ(f.RoundsPerYearSpring(), 1);
    EXPECT_EQ(f.ConvertTimeViaUser(6000, TPeriodType::ptPeriodic2, customer), "0.0");
    EXPECT_EQ(f.PeriodWeeks(), 0); // no period profile
    EXPECT_EQ(f.ConvertTimeViaUser(6000, TPeriodType::ptPeriod1, customer), "0.5");
}

} // namespace
} // namespace kv::test
