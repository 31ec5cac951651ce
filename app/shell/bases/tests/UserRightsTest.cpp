// The rights check over the access levels: per area, per user level, and without levels or user.
#include "app/shell/bases/UserRights.h"
#include "app/shell/bases/tests/RightsFixture.h"

#include "domain/core/PDInterface.h"
#include "domain/tests/support/MemoryProxies.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Users kept by memory mappers.
class UserRights : public testing::Test {
protected:
    UserRights()
    {
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        SetProcessProxyList(&mappers);
        RegisterUserList();
    }
    ~UserRights() override
    {
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }
    TMemoryProxyList mappers;
};

TEST_F(UserRights, FollowsTheAreaThresholdsOfTheLoggedOnUser)
{
    TRightsScope rights(4);
    // At creation work planning is written from level 4 on, key figures from 8, level data from 2.
    EXPECT_TRUE(TUserRights::MayWrite(TRightArea::raWorkPlanning));
    EXPECT_FALSE(TUserRights::MayWrite(TRightArea::raKeyFigures));
    EXPECT_FALSE(TUserRights::MayRead(TRightArea::raKeyFigures));
    EXPECT_TRUE(TUserRights::MayWrite(TRightArea::raLevelData));
    rights.SetLevel(3);
    EXPECT_FALSE(TUserRights::MayWrite(TRightArea::raWorkPlanning));
    EXPECT_TRUE(TUserRights::MayRead(TRightArea::raWorkPlanning));
    rights.Levels()->GetLevelData()->SetReadWrite(5);
    EXPECT_FALSE(TUserRights::MayWrite(TRightArea::raLevelData));
    TUserList::SetActiveUser(-1);
    EXPECT_FALSE(TUserRights::MayWrite(TRightArea::raLevelData));
    EXPECT_FALSE(TUserRights::MayRead(TRightArea::raLevelData));
}

TEST_F(UserRights, NoAccessLevelsMeansNoRight)
{
    TSettingsFactory::SetConnectionTypeProvider({});
    TSettingsFactory::Clear(TSettingsGroup::sgAccess);
    EXPECT_FALSE(TUserRights::MayWrite(TRightArea::raWorkPlanning));
    EXPECT_FALSE(TUserRights::MayRead(TRightArea::raWorkPlanning));
}

} // namespace
} // namespace kv::test
