// The lazy-user search with an injected clock: users whose programs renew their mark (every 60 s,
// or every 2 s with a DBUpdate of 0) are never cleared; silent ones are, after the wait; users
// deleted meanwhile and the searching user's own mark are left alone; Cancel keeps what was done.
#include "app/planning/FindLazyUsers.h"

#include "app/planning/tests/UsersFixture.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"

#include <QLabel>
#include <QTimer>

#include <map>

namespace kv::test {
namespace {

class LazyUsers : public UsersFixture {
protected:
    void SetUp() override
    {
        UsersFixture::SetUp();
        SetLazyUserClock([this] { return now; });
        SetFindLazyRunner([this](TFindLazyForm &Form) {
            EXPECT_EQ(Form.CheckTimer()->interval(), 2000);
            for (int tick = 0; tick < 200 && Form.result() == 0; ++tick) {
                if (cancelAt >= 0 && now >= cancelAt)
                    return TModalResult::mrCancel;
                now += TLazyUserSearch::TickInterval;
                renew();
                Form.Timer_CheckLazyUsersStatusTimer();
                if (onTick)
                    onTick();
            }
            waitingText = Form.WaitingLabel()->text();
            return Form.result() == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel;
        });
    }
    void TearDown() override
    {
        SetLazyUserClock(nullptr);
        SetFindLazyRunner(nullptr);
        UsersFixture::TearDown();
    }
    // A user marked online whose program renews the mark every Interval ms (0: never).
    TUser *online(int ID, int DBUpdate, std::int64_t Interval)
    {
        TUser *u = addUser(ID, 3, QStringLiteral("pw"), true);
        u->GetSettings()->GetBehaviour()->SetDBUpdate(DBUpdate);
        u->SetOnlineDateTime(1000.0);
        if (Interval > 0)
            renewals[ID] = Interval;
        return u;
    }
    // What the other programs do by the clock.
    void renew()
    {
        for (const auto &[id, interval] : renewals)
            if (now % interval == 0)
                if (TUser *u = users().Find(id))
                    u->SetOnlineDateTime(1000.0 + double(now) / 1000.0);
    }
    QString lastBox() const { return prompt.Shown.isEmpty() ? QString() : prompt.Shown.back().Text; }

    std::int64_t now = 0;
    std::int64_t cancelAt = -1;
    std::map<int, std::int64_t> renewals;
    std::function<void()> onTick;
    QString waitingText;
};

TEST_F(LazyUsers, OnlyTheActiveUserOnlineFindsNoOne)
{
    TUser *self = online(1, 5, 0);
    TUserList::SetActiveUser(1);
    FindLazyUsers();
    EXPECT_EQ(lastBox(), QStringLiteral("No lazy user(s) were found"));
    EXPECT_EQ(prompt.Shown.back().Caption, QStringLiteral("Information"));
    EXPECT_EQ(now, 0);
    EXPECT_TRUE(self->GetOnline());
}

TEST_F(LazyUsers, ASilentUserIsClearedAfterTheWaitAndADeletedOneIsNotReported)
{
    TUser *silent = online(2, 5, 0);
    online(3, 5, 0);
    TUser *self = online(1, 5, 0);
    TUserList::SetActiveUser(1);
    onTick = [&] {
        if (now == 4000)
            users().Find(3)->Delete();
    };
    FindLazyUsers();
    EXPECT_EQ(lastBox(), QStringLiteral("1 Lazy user(s) were found and executed."));
    EXPECT_FALSE(silent->GetOnline());
    EXPECT_EQ(now, TLazyUserSearch::MinimumWait);
    // The searching program's own mark stays, though it never changed here.
    EXPECT_TRUE(self->GetOnline());
}

TEST_F(LazyUsers, UsersWhoRenewAreNeverCleared)
{
    // Every 60 s (DBUpdate 60), and every 2 s for a DBUpdate of 0.
    TUser *slow = online(2, 60, 60000);
    TUser *zero = online(3, 0, TUser::OnlineTimerIntervalFor(0));
    EXPECT_EQ(TUser::OnlineTimerIntervalFor(0), MinOnlineTimerInterval);
    EXPECT_EQ(TLazyUserSearch::WaitFor(60), 62000);
    FindLazyUsers();
    EXPECT_EQ(lastBox(), QStringLiteral("No lazy user(s) were found"));
    EXPECT_TRUE(slow->GetOnline());
    EXPECT_TRUE(zero->GetOnline());
    EXPECT_EQ(now, 60000);
    EXPECT_EQ(waitingText, QStringLiteral("Waiting for 0 User(s) to responde.."));
}

TEST_F(LazyUsers, CancelKeepsTheUsersAlreadyCleared)
{
    TUser *silent = online(2, 5, 0);
    TUser *slow = online(3, 60, 0);
    cancelAt = 40000;
    FindLazyUsers();
    EXPECT_EQ(lastBox(), QStringLiteral("Operation 'Find lazy users' were terminatet."));
    EXPECT_FALSE(silent->GetOnline());
    EXPECT_TRUE(slow->GetOnline());
}

} // namespace
} // namespace kv::test
