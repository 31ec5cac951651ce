// The change manager under an event loop: the interval rules, one run at a time without losing
// queued changes, the pause, failures delivered as OID -1, destruction that lets a run finish, and two
// managers exchanging through one change file.
#include "persistence/sync/ChangeManager.h"
#include "persistence/sync/LocalChange.h"
#include "persistence/sync/tests/SyncTestSupport.h"

#include <QSemaphore>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;
using namespace kv::test;

namespace {

constexpr auto U = TUpdateType::utUpdate;
constexpr auto I = TUpdateType::utInsert;

// One call of the manager's callback; the defaulted comparison lets a test compare whole vectors
// of calls.
struct TReceived {
    int OID;
    QString Name;
    TUpdateType Kind;
    bool operator==(const TReceived &) const = default;
};

// What the scripted exchangers of one manager saw and are to answer.
struct TScript {
    // Gets one entry per exchange, an empty one too, so its size counts the exchanges. It has no
    // lock: tests read it only once the run has ended.
    std::vector<TChangeList> Sent;
    TChangeList Reply;
    QString Failure;
    // When set, each exchange waits for one release.
    QSemaphore *Gate = nullptr;
    // Atomic because the exchange counts it up while the test's thread may be polling it.
    std::atomic<int> Started{0};
};

class TScriptedChanger : public TChanger {
public:
    explicit TScriptedChanger(TScript &Script) : m_script(Script) {}
    // Counts itself before it waits at the gate, so a test can see that the exchange has begun.
    // What was sent is recorded before the failure is thrown, so a failing exchange leaves its
    // entry as well.
    void Exchange() override
    {
        ++m_script.Started;
        if (m_script.Gate)
            m_script.Gate->acquire();
        m_script.Sent.push_back(Changes.Extract());
        if (!m_script.Failure.isEmpty())
            throw Exception(m_script.Failure);
        // Assign empties the list it is given; the copy keeps Reply for the next run, which the
        // pause test needs.
        TChangeList reply = m_script.Reply;
        Changes.Assign(reply);
    }
    void LogIn() override {}
    void LogOut() override {}

private:
    TScript &m_script;
};

class TScriptedManager : public TChangeManager {
public:
    // Script and Received are held by reference and must outlive the manager.
    TScriptedManager(TScript &Script, std::vector<TReceived> &Received)
        : TChangeManager([&Received](int OID, const QString &Name, TUpdateType Kind) {
              Received.push_back({OID, Name, Kind});
          }),
          m_script(Script)
    {
    }

protected:
    // Each changer made here writes to the same script, so its counts and lists add up over the
    // runs.
    std::unique_ptr<TChanger> CreateChanger() const override { return std::make_unique<TScriptedChanger>(m_script); }

private:
    TScript &m_script;
};

class ChangeManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SyncApp();
        Manager = std::make_unique<TScriptedManager>(Script, Received);
        Manager->LogIn(7, 1234, QStringLiteral("unused"));
    }
    // Starts a run and waits until it has ended.
    void run()
    {
        // With the interval at 0 Refresh starts nothing and the wait ends at once, so set an
        // interval first. A failed ASSERT leaves only this helper, not the calling test.
        Manager->Refresh();
        ASSERT_TRUE(WaitUntil([this] { return !Manager->Running(); }));
    }

    // Members are destroyed in reverse order, so Manager goes first, while the script and the
    // vector it refers to still exist. Keep it last.
    TScript Script;
    std::vector<TReceived> Received;
    std::unique_ptr<TScriptedManager> Manager;
};

TEST_F(ChangeManagerTest, IntervalsBelowOneSecondAreRefusedAndZeroStops)
{
    try {
        Manager->SetInterval(999);
        FAIL() << "999 ms was accepted";
    } catch (const ESynxExcption &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Synchronization interval must be 1 second or greater."));
    }
    // The refused 999 still leaves 1000 as the stored interval, but without a running timer, so
    // Refresh has no effect.
    EXPECT_EQ(Manager->GetInterval(), 1000);
    Manager->Refresh();
    EXPECT_FALSE(Manager->Running()); // the timer did not start

    // From one second up the value is kept to the millisecond and not rounded.
    Manager->SetInterval(1123);
    EXPECT_EQ(Manager->GetInterval(), 1123);
    Manager->Notify(5, QStringLiteral("TLevel"), U);
    run();
    ASSERT_EQ(Script.Sent.size(), 1u);

    // Zero raises nothing and stops the timer. Notify goes on queuing, so change 6 waits while
    // Started stays at 1.
    Manager->SetInterval(0);
    EXPECT_EQ(Manager->GetInterval(), 0);
    Manager->Notify(6, QStringLiteral("TLevel"), U);
    Manager->Refresh();
    EXPECT_FALSE(Manager->Running());
    EXPECT_EQ(Script.Started, 1);
    EXPECT_EQ(Manager->QueuedCount(), 1);
}

TEST_F(ChangeManagerTest, ATickDuringARunStartsNothingAndLosesNothing)
{
    QSemaphore gate;
    Script.Gate = &gate;
    // One hour, so that only the explicit Refresh calls can start a run during the test.
    Manager->SetInterval(3600 * 1000);
    Manager->Notify(5, QStringLiteral("TLevel"), U);
    Manager->Refresh();
    ASSERT_TRUE(Manager->Running());
    // Queued before the gate opens, and so before the changer extracts its list, yet Sent[0] holds
    // only change 5. A run works on what it took over at its start, not on the live queue.
    Manager->Notify(6, QStringLiteral("TLevel"), I);
    Manager->Refresh(); // while the first run works
    gate.release();
    ASSERT_TRUE(WaitUntil([this] { return !Manager->Running(); }));
    EXPECT_EQ(Script.Started, 1);
    // The first run used up the first release; without this one the second exchange would block at
    // the gate.
    gate.release();
    run();
    ASSERT_EQ(Script.Sent.size(), 2u);
    EXPECT_EQ(Script.Sent[0], (TChangeList{{5, QStringLiteral("TLevel"), U}}));
    EXPECT_EQ(Script.Sent[1], (TChangeList{{6, QStringLiteral("TLevel"), I}}));
}

TEST_F(ChangeManagerTest, APausedManagerHoldsItsChangesBackButStillReceives)
{
    Script.Reply = {{8, QStringLiteral("TLevel"), U}};
    Manager->SetInterval(3600 * 1000);
    Manager->Notify(5, QStringLiteral("TLevel"), U);
    Manager->Pause(); // one run first, with what was queued
    ASSERT_TRUE(WaitUntil([this] { return !Manager->Running(); }));
    EXPECT_TRUE(Manager->GetPaused());
    Manager->Notify(6, QStringLiteral("TLevel"), U); // the data interface does not queue while paused;
    run();                                             // a change queued anyway stays
    ASSERT_EQ(Script.Sent.size(), 2u);
    EXPECT_EQ(Script.Sent[0].size(), 1u);
    EXPECT_TRUE(Script.Sent[1].empty());
    // Both runs delivered the scripted reply, one entry each, so pausing holds back sending only.
    EXPECT_EQ(Received.size(), 2u);
    EXPECT_EQ(Manager->QueuedCount(), 1);
    Manager->Resume(true);
    EXPECT_FALSE(Manager->GetPaused());
    EXPECT_EQ(Manager->QueuedCount(), 0);
}

TEST_F(ChangeManagerTest, AFailedExchangeReachesTheCallbackAsOIDMinusOne)
{
    Script.Failure = QStringLiteral("connection refused");
    Manager->SetInterval(1000);
    run();
    // The exception's text takes the place of the class name and the kind is none. The run still
    // ends normally, or run() would have failed.
    EXPECT_EQ(Received, (std::vector<TReceived>{{-1, QStringLiteral("connection refused"), TUpdateType::utNone}}));
}

TEST_F(ChangeManagerTest, DestroyingTheManagerMidRunDeliversTheRestFirst)
{
    QSemaphore gate;
    Script.Gate = &gate;
    Script.Reply = {{1, QStringLiteral("TLevel"), U}, {2, QStringLiteral("TLevel"), I}, {3, QStringLiteral("TRoom"), U}};
    Manager->SetInterval(1000);
    Manager->Refresh();
    ASSERT_TRUE(Manager->Running());
    // reset() below holds the test's thread until the run has ended, so another thread has to open
    // the gate.
    std::thread releaser([&] {
        while (Script.Started == 0)
            QThread::msleep(1);
        gate.release();
    });
    // All three entries of the reply must have reached the callback when this returns.
    Manager.reset();
    releaser.join();
    EXPECT_EQ(Received.size(), 3u);
}

TEST(LocalManagerTest, TwoManagersExchangeThroughOneChangeFile)
{
    SyncApp();
    QTemporaryDir dir;
    // Declared before the managers, whose callbacks write into them, and so destroyed after them.
    std::vector<TReceived> first, second;
    auto recorder = [](std::vector<TReceived> &To) {
        return [&To](int OID, const QString &Name, TUpdateType Kind) { To.push_back({OID, Name, Kind}); };
    };
    auto one = TChangeFactory::CreateLocal(recorder(first));
    auto two = TChangeFactory::CreateLocal(recorder(second));
    one->LogIn(1, 1234, dir.path());
    two->LogIn(2, 1234, dir.path());
    // User 1 is already present for database 1234 in this directory, so a second log-in with the
    // same pair must throw.
    EXPECT_THROW(TChangeFactory::CreateLocal(recorder(first))->LogIn(1, 1234, dir.path()), Exception);
    one->SetInterval(3600 * 1000);
    two->SetInterval(3600 * 1000);
    one->Notify(5, QStringLiteral("TLevel"), U);
    one->Refresh();
    ASSERT_TRUE(WaitUntil([&] { return !one->Running(); }));
    // Starts only after the first manager's run has ended, when its change is in the file for user
    // 2 to collect.
    two->Refresh();
    ASSERT_TRUE(WaitUntil([&] { return !two->Running(); }));
    EXPECT_EQ(second, (std::vector<TReceived>{{5, QStringLiteral("TLevel"), U}}));
    EXPECT_TRUE(first.empty());
    one->LogOut();
    two->LogOut();
    // Logging out also stops the timer, and each manager removes its client from the file, which
    // leaves none.
    EXPECT_EQ(one->GetInterval(), 0);
    TClientContainer file(dir.path());
    EXPECT_EQ(file.GetCount(), 0);
}

} // namespace
