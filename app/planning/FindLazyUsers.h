#pragma once
// The search for lazy users: users the user database marks online although their program no
// longer renews the mark. Each user is waited for as long as its own program's renewal interval
// (TUser::OnlineTimerIntervalFor of its DBUpdate) plus one tick, never less than half a minute;
// a user whose online time has not changed by then has its mark cleared. The searching program's
// own user is never waited for and never cleared.

#include "app/shell/bases/FormBase.h"
#include "platform/ui/Ports.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace kv {

class TUserList;

// Milliseconds of a monotonic clock.
using TLazyUserClock = std::function<std::int64_t()>;

class TLazyUserSearch {
public:
    static constexpr int TickInterval = 2000;
    static constexpr int MinimumWait = 30000;

    // Users is the global user list (not owned); OwnID the searching program's user (-1: none);
    // Refresh brings the other users' changes in at every tick.
    TLazyUserSearch(TUserList &Users, std::int32_t OwnID, std::function<void()> Refresh, TLazyUserClock Clock);

    // Takes every other user marked online; the number taken.
    int Start();
    // One check: renewed users stop being waited for, those past their wait are cleared. True while
    // someone is still waited for.
    bool Tick();

    int GetCount() const { return int(m_entries.size()); }
    int GetAnswered() const { return m_answered; }
    int GetLazyCount() const { return m_lazy; }
    // The time bar: ticks so far and ticks of the longest wait.
    int GetTicks() const { return m_ticks; }
    int GetTickMaximum() const;
    // The wait of a user with that DBUpdate setting in milliseconds.
    static int WaitFor(int DBUpdateSeconds);

private:
    struct TEntry {
        std::int32_t ID;
        double OnlineDateTime;
        std::int64_t Wait;
        bool Waiting;
    };
    TUserList &m_users;
    std::int32_t m_ownID;
    std::function<void()> m_refresh;
    TLazyUserClock m_clock;
    std::int64_t m_start = 0;
    std::vector<TEntry> m_entries;
    int m_answered = 0;
    int m_lazy = 0;
    int m_ticks = 0;
};

// The progress window of one search (caption "Action......"); its timer ticks the search.
class TFindLazyForm : public TDialogMainBase {
    Q_OBJECT
public:
    TFindLazyForm(TLazyUserSearch &Search, QWidget *Owner = nullptr);
    // What a timer tick does; closes the window with OK when the search is over.
    void Timer_CheckLazyUsersStatusTimer();
    QTimer *CheckTimer() const { return m_timer; }
    QPushButton *CancelButton() const { return m_cancel; }
    QLabel *WaitingLabel() const { return m_waiting; }

protected:
    void showEvent(QShowEvent *Event) override;
    void done(int Result) override;

private:
    void showWaiting();

    TLazyUserSearch &m_search;
    QLabel *m_waiting = nullptr;
    QProgressBar *m_timeBar = nullptr;
    QProgressBar *m_answerBar = nullptr;
    QPushButton *m_cancel = nullptr;
    QTimer *m_timer = nullptr;
};

// Runs the search with its messages; the progress window modal.
void FindLazyUsers(QWidget *Owner = nullptr);
// Tests: the clock (empty: the steady clock) and how the progress window runs (empty: exec).
void SetLazyUserClock(TLazyUserClock Clock);
void SetFindLazyRunner(std::function<TModalResult(TFindLazyForm &)> Runner);

} // namespace kv
