#include "domain/users/Users.h"

#include "domain/core/PDInterface.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/users/UserSettings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Users on in-memory mappers under a Qt application, with a clock the test sets.
class Users : public testing::Test {
protected:
    Users()
    {
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        SetProcessProxyList(&mappers);
        SetUserClock([this] { return clock; });
        RegisterUserList();
    }
    ~Users() override
    {
        list.reset();
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
        SetUserClock({});
    }
    TMemoryProxy &notifier() { return static_cast<TMemoryProxy &>(*mappers.GetProxy(&TUserNotifyer::StaticClassInfo())); }
    TMemoryProxy &userMapper() { return static_cast<TMemoryProxy &>(*mappers.GetProxy(&TUser::StaticClassInfo())); }

    static inline int argc = 1;
    static inline char name[] = "domain_users_tests";
    static inline char *argv[] = {name, nullptr};
    QCoreApplication app{argc, argv};
    TDateTime clock = EncodeDateTime(2024, 3, 3, 14, 5, 0, 0);
    TMemoryProxyList mappers;
    TOwned<TUserList> list = MakeOwned<TUserList>();
};

TEST_F(Users, ActivateWritesTheOnlineMarkOnceAndStartsATimerOfAtLeastTwoSeconds)
{
    struct Case { int DBUpdate; int Interval; int Stored; };
    const Case cases[] = {{1, 2000, 2}, {0, 2000, 0}, {-3, 2000, -3}, {2, 2000, 2}, {5, 5000, 5}};
    int id = 1;
    for (const Case &c : cases) {
        TUser *user = list->AddNewUser(id++);
        user->GetSettings()->GetBehaviour()->SetDBUpdate(c.DBUpdate);
        notifier().ClearCalls();
        user->Activate();
        EXPECT_EQ(notifier().CallCount(QStringLiteral("Update")), 1) << c.DBUpdate;
        EXPECT_EQ(notifier().Calls().back().Obj, user) << "the user itself, not the notifier";
        EXPECT_TRUE(user->GetOnline());
        EXPECT_EQ(user->GetOnlineDateTime(), clock);
        EXPECT_TRUE(user->GetOnlineTimerEnabled()) << c.DBUpdate;
        EXPECT_EQ(user->GetOnlineTimerInterval(), c.Interval) << c.DBUpdate;
        EXPECT_EQ(user->GetSettings()->GetBehaviour()->GetDBUpdate(), c.Stored);
    }
}

TEST_F(Users, TheTimerFollowsTheSettingAndStopsOffline)
{
    TUser *user = list->AddNewUser(3);
    EXPECT_FALSE(user->GetOnlineTimerEnabled());
    user->ConnectionON();
    EXPECT_EQ(user->GetOnlineTimerInterval(), 5000);
    user->GetSettings()->GetBehaviour()->SetDBUpdate(7);
    user->ConnectionON();
    EXPECT_EQ(user->GetOnlineTimerInterval(), 7000);
    user->SetOnlineTimerEnabled(false);
    EXPECT_FALSE(user->GetOnlineTimerEnabled());
    EXPECT_EQ(user->GetOnlineTimerInterval(), 7000);
    user->SetOnlineTimerEnabled(true);
    EXPECT_TRUE(user->GetOnlineTimerEnabled());

    user->SetOnline(false);
    EXPECT_FALSE(user->GetOnline());
    EXPECT_EQ(user->GetOnlineTimerInterval(), 0);
    user->Activate();
    user->SetOffline();
    EXPECT_FALSE(user->GetOnline());
    EXPECT_FALSE(user->GetOnlineTimerEnabled());
}

TEST_F(Users, AnotherActiveUserTakesThePreviousOneOfflineButNoneLeavesItOnline)
{
    TUser *a = list->AddNewUser(1);
    TUser *b = list->AddNewUser(2);
    list->SetActiveUserID(1);
    a->Activate();
    EXPECT_EQ(list->GetUser(), a);

    list->SetActiveUserID(-1);
    EXPECT_EQ(list->GetUser(), nullptr);
    EXPECT_TRUE(a->GetOnline());
    EXPECT_TRUE(a->GetOnlineTimerEnabled());

    list->SetActiveUserID(1);
    list->SetActiveUserID(2);
    EXPECT_EQ(list->GetUser(), b);
    EXPECT_FALSE(a->GetOnline());
    EXPECT_FALSE(a->GetOnlineTimerEnabled());

    b->Activate();
    list->SetUserOffLine(2);
    EXPECT_FALSE(b->GetOnline());
}

TEST_F(Users, SearchesByIDNeverFindIDZero)
{
    auto *zero = static_cast<TUser *>(TBaseObject::CreateInstance(TUser::StaticClassInfo(), nullptr, 0));
    list->Add(zero, false);
    TUser *seven = list->AddNewUser(7);
    EXPECT_EQ(zero->GetID(), 0);
    EXPECT_EQ(list->Find(0), nullptr);
    EXPECT_EQ(list->Locate(0), -1);
    EXPECT_FALSE(list->UserExist(0));
    EXPECT_EQ(list->Find(7), seven);
    EXPECT_TRUE(list->UserExist(7));
    EXPECT_EQ(list->Find(8), nullptr);
    EXPECT_EQ(list->Locate(8), -1);
}

TEST_F(Users, TheDefaultUserIsFoundButNeverTheActiveOneWhenNoneIsActive)
{
    TUser *seven = list->AddNewUser(7);
    TUser *defaults = list->AddNewUser(-1);
    EXPECT_GE(list->Locate(-1), 0);
    EXPECT_EQ(list->Find(-1), defaults);
    EXPECT_TRUE(list->UserExist(-1));
    // -1 as the active number means nobody is logged on, whoever holds the default settings.
    list->SetActiveUserID(-1);
    EXPECT_EQ(list->GetUser(), nullptr);
    list->SetActiveUserID(7);
    EXPECT_EQ(list->GetUser(), seven);
}

TEST_F(Users, TheOnlineTimeCountsAsChangedOnceAfterEachWrite)
{
    TUser *user = list->AddNewUser(4);
    EXPECT_FALSE(user->OnLineDateTimeChangeSinceLast());
    clock += 1.0 / 86400;
    user->SendOnlineStatus();
    EXPECT_EQ(user->GetOnlineDateTime(), clock);
    EXPECT_TRUE(user->OnLineDateTimeChangeSinceLast());
    EXPECT_FALSE(user->OnLineDateTimeChangeSinceLast());
}

TEST_F(Users, NewUsersAndTheDefaultUser)
{
    const TOwned<TUser> loose = MakeOwned<TUser>(nullptr, -1);
    EXPECT_FALSE(loose->GetOnline());
    EXPECT_EQ(loose->GetCreationDateTime(), clock);
    EXPECT_TRUE(MakeOwned<TUser>(nullptr, 0)->GetOnline());

    TUser *user = list->CreateDefaultUser();
    EXPECT_EQ(user->GetID(), 9999);
    EXPECT_EQ(user->GetText(), "<< Default user >>");
    EXPECT_EQ(user->GetInits(), "XXX");
    EXPECT_EQ(user->GetAccessLevel(), 9);
    EXPECT_TRUE(user->GetPassword().isEmpty());
    EXPECT_EQ(list->Find(9999), user);
}

// The default user lives with key -1; its changes are written although the base write declines
// objects without a key, but never while it is being loaded.
TEST_F(Users, AUserWithoutKeyIsWrittenAnywayButNotWhileLoading)
{
    auto *user = static_cast<TUser *>(TBaseObject::CreateInstance(TUser::StaticClassInfo(), nullptr, -1));
    userMapper().ClearCalls();
    user->GetEmail(); // read from the mapper although it has no key
    EXPECT_EQ(userMapper().CallCount(QStringLiteral("Init"), user), 1);
    user->SetEmail(QStringLiteral("a@b.c"));
    EXPECT_EQ(userMapper().CallCount(QStringLiteral("Update"), user), 1);
    user->BeginInit();
    user->SetEmail(QStringLiteral("d@e.f"));
    user->EndInit();
    EXPECT_EQ(userMapper().CallCount(QStringLiteral("Update"), user), 1);
    mappers.Update(nullptr); // the pending write, before the object goes
    user->Free();
}

TEST_F(Users, ForceReloadReadsTheRowAgain)
{
    TUser *user = list->AddNewUser(5);
    userMapper().ClearCalls();
    user->GetInits();
    EXPECT_EQ(userMapper().CallCount(QStringLiteral("Init"), user), 0);
    user->ForceReload();
    user->GetInits();
    EXPECT_EQ(userMapper().CallCount(QStringLiteral("Init"), user), 1);
    user->BeginUpdate();
    user->ForceReload();
    EXPECT_TRUE(user->GetLoaded());
    user->EndUpdate();
}

TEST_F(Users, OnlineCountAsksForTheOnlineUsersOnly)
{
    TDataBaseTable online;
    online.AddField(QStringLiteral("IDX"), 0);
    for (int i = 0; i < 3; ++i)
        online.AddRow();
    userMapper().SetFixtureTable(TUserList::OnlineCondition(), std::move(online));
    EXPECT_EQ(list->OnlineCount(), 3);
    EXPECT_EQ(userMapper().Calls().back().Op, "SelectAllWhere");
    EXPECT_EQ(userMapper().Calls().back().Where, "(\"Users\".Online = 'True')\r\nOrder by \"Users\".IDX");
}

TEST_F(Users, SortedByIDWithAbsentUsersFirst)
{
    TUser *b = list->AddNewUser(20);
    TUser *a = list->AddNewUser(3);
    EXPECT_LT(list->UserIDCompare(a, b), 0);
    EXPECT_GT(list->UserIDCompare(b, a), 0);
    EXPECT_LT(list->UserIDCompare(nullptr, a), 0);
    EXPECT_EQ(list->UserIDCompare(nullptr, nullptr), 0);
    list->SetNeedSort(true);
    EXPECT_EQ(list->GetItems(0), a);
}

TEST_F(Users, TheFacadeListHoldsTheSwitchesAndTheActiveUser)
{
    TUserList *global = TUserList::GlobalList();
    ASSERT_NE(global, nullptr);
    TTemporaryBehaviours &switches = TUserList::GetTemporaryBehaviours();
    EXPECT_EQ(&switches, &TUserList::GetTemporaryBehavioursVars(*global));
    EXPECT_TRUE(switches.SetName);
    EXPECT_TRUE(switches.CalculateLevelWhenChanged);
    EXPECT_FALSE(switches.UnlistedSwitch);
    switches.SetName = false;
    switches.UnlistedSwitch = true;
    switches.SetDefaultValues();
    EXPECT_TRUE(switches.SetName);
    EXPECT_FALSE(switches.UnlistedSwitch);

    TUser *user = TUserList::AddUser(12);
    EXPECT_EQ(TUserList::FindUser(12), user);
    EXPECT_EQ(TUserList::GetActiveUser(), nullptr);
    TUserList::SetActiveUser(12);
    EXPECT_EQ(TUserList::GetActiveUser(), user);
}

TEST_F(Users, SettingsLoadedWithTheUserAreNoChange)
{
    TUser *user = list->AddNewUser(8);
    TUserSettings &settings = *user->GetSettings();
    EXPECT_EQ(settings.GetUser(), user);
    user->BeginInit();
    settings.GetCAD()->SetGridDistance(50);
    user->EndInit();
    EXPECT_FALSE(settings.GetChanged());
    settings.GetCAD()->SetGridDistance(60);
    EXPECT_TRUE(settings.GetChanged());
}

TEST_F(Users, AFailingMapperRaisesTheDomainError)
{
    TUser *user = list->AddNewUser(6);
    notifier().FailNext(QStringLiteral("Update"), QStringLiteral("gone"));
    EXPECT_THROW(user->SendOnlineStatus(), EBaseError);
}

} // namespace
} // namespace kv::test
