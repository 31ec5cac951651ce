// Changes of other users and of this session reach the observers; remote rows are reloaded or joined.
#include "persistence/collector/tests/CollectorFixture.h"

#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"

#include <algorithm>

namespace kv::test {
namespace {

class CollectorRemoteTest : public CollectorFixture {
protected:
    void SetUp() override
    {
        CollectorFixture::SetUp();
        Connect();
    }
    // A building of this session, stored.
    TTestBuilding *NewBuilding(const QString &UserID)
    {
        auto *building = static_cast<TTestBuilding *>(
            TBaseObject::CreateInstance(TTestBuilding::StaticClassInfo(), nullptr, 0));
        building->SetUserID(UserID);
        building->Update();
        Collector().FlushUpdates();
        return building;
    }
};

TEST_F(CollectorRemoteTest, SavesOfThisSessionNotifyTheObserversOfTheClass)
{
    TRecordingObserver buildings(QStringLiteral(" tTestBuilding "));
    TRecordingObserver rooms(QStringLiteral("TTestRoom"));
    TTestBuilding *building = NewBuilding(QStringLiteral("B1"));
    ASSERT_FALSE(buildings.Updates.empty());
    EXPECT_EQ(buildings.Updates[0], std::pair(static_cast<TBaseObject *>(building), TUpdateType::utInsert));
    EXPECT_TRUE(rooms.Updates.empty());
    const std::size_t seen = buildings.Updates.size();
    Collector().DisableNotify();
    building->SetUserID(QStringLiteral("B2"));
    building->Update();
    Collector().FlushUpdates();
    EXPECT_EQ(buildings.Updates.size(), seen);
    Collector().EnableNotify();
    building->SetUserID(QStringLiteral("B3"));
    Collector().FlushUpdates();
    ASSERT_GT(buildings.Updates.size(), seen);
    EXPECT_EQ(buildings.Updates.back().second, TUpdateType::utUpdate);
    // Only watched classes are worth announcing to the other users.
    EXPECT_TRUE(Hub().HasObservers(QStringLiteral("TTestBuilding")));
    EXPECT_FALSE(Hub().HasObservers(QStringLiteral("TUser")));
}

TEST_F(CollectorRemoteTest, RemoteInsertUpdateAndDelete)
{
    TTestBuilding *building = NewBuilding(QStringLiteral("B1"));
    const int oid = building->GetOID();
    TRecordingObserver observer(QStringLiteral("TTestBuilding"));

    // An insert of an object loaded here already concerns nobody.
    Hub().RemoteChange(oid, QStringLiteral("TTestBuilding"), TUpdateType::utInsert);
    EXPECT_TRUE(observer.Updates.empty());
    // An update reloads the object, a delete only tells the observers.
    Hub().RemoteChange(oid, QStringLiteral("TTestBuilding"), TUpdateType::utUpdate);
    ASSERT_EQ(observer.Updates.size(), 1u);
    EXPECT_EQ(observer.Updates[0].second, TUpdateType::utUpdate);
    EXPECT_FALSE(building->GetLoaded()); // read again at its next use
    building->Init();
    ASSERT_TRUE(building->GetLoaded());
    Hub().RemoteChange(oid, QStringLiteral("TTestBuilding"), TUpdateType::utDelete);
    ASSERT_EQ(observer.Updates.size(), 2u);
    EXPECT_EQ(observer.Updates[1], std::pair(static_cast<TBaseObject *>(building), TUpdateType::utDelete));
    EXPECT_TRUE(building->GetLoaded());
    // An update of an object not loaded here does nothing; unknown classes neither.
    Hub().RemoteChange(oid + 100, QStringLiteral("TTestBuilding"), TUpdateType::utUpdate);
    Hub().RemoteChange(oid, QStringLiteral("TNoSuchClass"), TUpdateType::utUpdate);
    EXPECT_EQ(observer.Updates.size(), 2u);
}

TEST_F(CollectorRemoteTest, OnlyTheObserversOfAReceivedChangeSeeItBeingApplied)
{
    TTestBuilding *building = NewBuilding(QStringLiteral("B1"));
    TRecordingObserver observer(QStringLiteral("TTestBuilding"));
    std::vector<bool> applying;
    observer.OnUpdate = [&] { applying.push_back(Collector().GetApplyingRemoteChange()); };
    building->SetUserID(QStringLiteral("B2"));
    Collector().FlushUpdates();
    ASSERT_FALSE(applying.empty());
    EXPECT_EQ(std::count(applying.begin(), applying.end(), true), 0) << "an own save is no received change";
    Hub().RemoteChange(building->GetOID(), QStringLiteral("TTestBuilding"), TUpdateType::utUpdate);
    ASSERT_FALSE(applying.empty());
    EXPECT_TRUE(applying.back());
    // Synchronisation is on all the while: only the received change counts.
    EXPECT_FALSE(Collector().GetSynchronizationPaused());
    EXPECT_FALSE(Collector().GetApplyingRemoteChange());
}

TEST_F(CollectorRemoteTest, ANewRemoteObjectJoinsItsOwnersList)
{
    TTestBuilding *building = NewBuilding(QStringLiteral("B1"));
    EXPECT_EQ(building->GetRooms()->GetCount(), 0);
    const int room = InsertRow(QStringLiteral("Rooms"), QStringLiteral("R1"), building->GetOID());
    TRecordingObserver observer(QStringLiteral("TTestRoom"));
    Hub().RemoteChange(room, QStringLiteral("TTestRoom"), TUpdateType::utInsert);
    ASSERT_EQ(observer.Updates.size(), 1u);
    TBaseObject *joined = observer.Updates[0].first;
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->GetOID(), room);
    EXPECT_EQ(joined->GetUserID(), QStringLiteral("R1"));
    EXPECT_EQ(joined->GetOwner(), building);
    ASSERT_EQ(building->GetRooms()->GetCount(), 1);
    EXPECT_EQ(building->GetRooms()->GetItem(0), joined);
}

TEST_F(CollectorRemoteTest, OnlyWatchedClassesAreAnnouncedToTheOtherUsers)
{
    NewBuilding(QStringLiteral("B1"));
    EXPECT_FALSE(Changes.Notified.contains(QStringLiteral("TTestBuilding")));
    TRecordingObserver observer(QStringLiteral("TTestBuilding"));
    // Observers that are not told are still worth the announcement.
    Collector().DisableNotify();
    NewBuilding(QStringLiteral("B2"));
    EXPECT_TRUE(observer.Updates.empty());
    EXPECT_TRUE(Changes.Notified.contains(QStringLiteral("TTestBuilding")));
}

TEST_F(CollectorRemoteTest, OnlyTheFirstFailedExchangeShowsABox)
{
    Hub().RemoteChange(-1, QStringLiteral("connection refused"), TUpdateType::utNone);
    Hub().RemoteChange(-1, QStringLiteral("connection refused"), TUpdateType::utNone);
    ASSERT_EQ(Prompt.Shown.size(), 1);
    EXPECT_TRUE(Prompt.Shown[0].Text.startsWith(QStringLiteral("The synchronization faild.\n\r")));
    EXPECT_TRUE(Prompt.Shown[0].Text.endsWith(QStringLiteral("Error message: connection refused")));
    EXPECT_EQ(Hub().GetDataInterface()->GetMaxUsers(), 1);
    EXPECT_EQ(Changes.Intervals.last(), 0);
}

TEST_F(CollectorRemoteTest, SettingTheDataPathPausesAndResumesSynchronisation)
{
    const int pauses = Changes.Pauses;
    Collector().SetDataPath(DataPath);
    EXPECT_EQ(Changes.Pauses, pauses + 1);
    EXPECT_FALSE(Collector().GetSynchronizationPaused());
    EXPECT_EQ(Changes.Resumes.last(), false);
    EXPECT_NE(Collector().ResumeSynchronization(true), nullptr);
    EXPECT_EQ(Changes.Resumes.last(), true);
    Collector().PauseSynchronization();
    EXPECT_TRUE(Collector().GetSynchronizationPaused());
}

} // namespace
} // namespace kv::test
