/*
 * Finds users marked online whose online time no longer moves and clears their mark. FindLazyUsers
 * starts a TLazyUserSearch and gives it to a modal TFindLazyForm, whose timer calls Tick until it
 * returns false. Start has to come before the form is built, since it collects the entries from
 * which the form takes its bar ranges, and the start time from which Tick measures. The clock and
 * the way the window is run can be replaced through two process-wide hooks.
 */
#include "app/planning/FindLazyUsers.h"

#include "domain/core/Proxies.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/Translate.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

// A static inside the function is built on first use, so the hook can be set at any time; it is
// empty until then.
TLazyUserClock &clockHook()
{
    static TLazyUserClock clock;
    return clock;
}

std::function<TModalResult(TFindLazyForm &)> &runnerHook()
{
    static std::function<TModalResult(TFindLazyForm &)> runner;
    return runner;
}

void information(const QString &Text)
{
    MessageDlgCaption(ResourceString("Information"), Text, TMsgDlgType::mtWarning, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

} // namespace

void SetLazyUserClock(TLazyUserClock Clock) { clockHook() = std::move(Clock); }
void SetFindLazyRunner(std::function<TModalResult(TFindLazyForm &)> Runner) { runnerHook() = std::move(Runner); }

// ---- the search ---------------------------------------------------------------------------------

TLazyUserSearch::TLazyUserSearch(TUserList &Users, std::int32_t OwnID, std::function<void()> Refresh, TLazyUserClock Clock)
    : m_users(Users), m_ownID(OwnID), m_refresh(std::move(Refresh)), m_clock(std::move(Clock))
{
}

int TLazyUserSearch::WaitFor(int DBUpdateSeconds)
{
    // A renewal interval of 40000 ms gives a wait of 42000; one of 10000 gives the minimum of
    // 30000.
    return std::max(MinimumWait, TUser::OnlineTimerIntervalFor(DBUpdateSeconds) + TickInterval);
}

int TLazyUserSearch::Start()
{
    m_entries.clear();
    m_answered = m_lazy = m_ticks = 0;
    m_start = m_clock();
    for (int i = 0; i < m_users.GetCount(); ++i) {
        TUser *user = m_users.GetItems(i);
        // The searching user, null items and IDs below 1 get no entry, so they are neither counted
        // nor cleared.
        if (!user || user->GetID() == m_ownID || user->GetID() < 1 || !user->GetOnline())
            continue;
        // The online time is kept as a mark to compare with: a user is judged by whether it
        // changes, not by its age, so differing computer clocks do not matter.
        m_entries.push_back(
            {user->GetID(), user->GetOnlineDateTime(), WaitFor(user->GetSettings()->GetBehaviour()->GetDBUpdate()), true});
    }
    return GetCount();
}

int TLazyUserSearch::GetTickMaximum() const
{
    std::int64_t longest = MinimumWait;
    for (const TEntry &e : m_entries)
        longest = std::max(longest, e.Wait);
    // Rounded up so that the last tick reaches the longest wait: 30000 ms gives 15 ticks, 42001 ms
    // gives 22.
    return int((longest + TickInterval - 1) / TickInterval);
}

bool TLazyUserSearch::Tick()
{
    ++m_ticks;
    if (m_refresh)
        m_refresh();
    // Pending writes first: the reloads below would drop them.
    if (TProxyListBase *mappers = ProcessProxyList())
        mappers->Update(nullptr);
    // Taken once per tick, after the refresh and the writes, so that one elapsed time holds for
    // all entries.
    const std::int64_t elapsed = m_clock() - m_start;
    bool waiting = false;
    for (TEntry &e : m_entries) {
        if (!e.Waiting)
            continue;
        // Looked up by ID at each tick, as a refresh may have removed the user. One that is gone
        // counts neither as answered nor as lazy.
        TUser *user = m_users.Find(e.ID);
        if (!user) {
            e.Waiting = false;
            continue;
        }
        user->ForceReload();
        // Checked before the wait, so a user whose renewal shows up in the very tick that ends its
        // wait still counts as answered.
        if (user->GetOnlineDateTime() != e.OnlineDateTime) {
            e.OnlineDateTime = user->GetOnlineDateTime();
            e.Waiting = false;
            ++m_answered;
            continue;
        }
        if (elapsed >= e.Wait) {
            // SetOnline writes the user.
            user->SetOnline(false);
            e.Waiting = false;
            ++m_lazy;
            continue;
        }
        waiting = true;
    }
    return waiting;
}

// ---- the progress window ------------------------------------------------------------------------

TFindLazyForm::TFindLazyForm(TLazyUserSearch &Search, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FindLazyForm"), Owner), m_search(Search)
{
    setWindowTitle(ResourceString("Action......"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ResourceString("Searching for Lazy Users....."), this));
    m_waiting = new QLabel(this);
    layout->addWidget(m_waiting);
    m_timeBar = new QProgressBar(this);
    m_timeBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_timeBar->setTextVisible(false);
    m_answerBar = new QProgressBar(this);
    m_answerBar->setObjectName(QStringLiteral("ProgressBar2"));
    m_answerBar->setTextVisible(false);
    layout->addWidget(m_timeBar);
    layout->addWidget(m_answerBar);
    m_cancel = new QPushButton(ResourceString("Cancel"), this);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer_CheckLazyUsersStatus"));
    m_timer->setInterval(TLazyUserSearch::TickInterval);
    connect(m_timer, &QTimer::timeout, this, &TFindLazyForm::Timer_CheckLazyUsersStatusTimer);
    m_timeBar->setRange(0, m_search.GetTickMaximum());
    m_timeBar->setValue(0);
    // A range from 0 to 0 would turn the bar into a busy indicator, hence at least 1.
    m_answerBar->setRange(0, std::max(1, m_search.GetCount()));
    m_answerBar->setValue(0);
    showWaiting();
}

void TFindLazyForm::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    m_cancel->setEnabled(true);
    // Started here and not in the constructor, so that no tick comes before the window is shown.
    m_timer->start();
}

void TFindLazyForm::done(int Result)
{
    // accept and reject both end in done, so finishing and cancelling stop the timer in one place.
    m_timer->stop();
    TDialogMainBase::done(Result);
}

void TFindLazyForm::showWaiting()
{
    m_waiting->setText(ResourceString("Waiting for %1 User(s) to responde..").arg(m_search.GetCount() - m_search.GetAnswered()));
}

void TFindLazyForm::Timer_CheckLazyUsersStatusTimer()
{
    const bool goesOn = m_search.Tick();
    // QProgressBar ignores a value beyond its maximum, so extra ticks are held at the full bar.
    m_timeBar->setValue(std::min(m_search.GetTicks(), m_timeBar->maximum()));
    m_answerBar->setValue(m_search.GetAnswered());
    showWaiting();
    if (goesOn)
        return;
    // Stopped before the message, whose event loop would otherwise let the timer tick the finished
    // search again.
    m_timer->stop();
    information(m_search.GetLazyCount() > 0
                    ? ResourceString("%1 Lazy user(s) were found and executed.").arg(m_search.GetLazyCount())
                    : ResourceString("No lazy user(s) were found"));
    accept();
}

// ---- the operation ------------------------------------------------------------------------------

void FindLazyUsers(QWidget *Owner)
{
    TUserList *users = TUserList::GlobalList();
    if (!users)
        return;
    TLazyUserClock clock = clockHook();
    if (!clock) {
        // Shared, because std::function needs a target it can copy, and the timer has to live as
        // long as the last copy.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        clock = [timer] { return timer->elapsed(); };
    }
    TLazyUserSearch search(*users, users->GetActiveUserID(), [] {
        if (ICollector *collector = TCollectorFactory::Existing())
            collector->RefreshSynchronization();
    }, std::move(clock));
    if (search.Start() == 0) {
        information(ResourceString("No lazy user(s) were found"));
        return;
    }
    TFindLazyForm form(search, Owner);
    const TModalResult result = runnerHook() ? runnerHook()(form)
                                              : (form.exec() == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel);
    // After OK the window has already given its result. After a cancel, marks cleared by earlier
    // ticks stay cleared.
    if (result != TModalResult::mrOk)
        information(ResourceString("Operation 'Find lazy users' were terminatet."));
}

} // namespace kv
