/*
 * Takes an inspection's node out of the tree once its delay has run out. The list keeps a one-shot
 * timer per inspection; its tick goes through Expire to Finish, which leaves the list first and
 * then calls the window's callback. Cancelled, forgotten and cleared timers also end in Finish,
 * but without the callback. A busy flag turns away starts and cancels that arrive while the list
 * is being changed.
 */
#include "quality/windows/InspectionOutsideFilterTimer.h"

#include "platform/rtl/ScopeGuard.h"

#include <QTimer>

#include <algorithm>

namespace kv::quality {

TInspectionOutsideFilterTimer::TInspectionOutsideFilterTimer(TInspectionOutsideFilterTimerList &Owner)
    : m_owner(Owner)
{
    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TInspectionOutsideFilterTimer::Expire);
}

TInspectionOutsideFilterTimer::~TInspectionOutsideFilterTimer() { FInspection = nullptr; }

void TInspectionOutsideFilterTimer::Finish(bool RemoveNode)
{
    FTimer->stop();
    // Leaving the list before the callback matters: when the callback leads back to Forget or
    // CancelTimer for the same inspection, IndexOf gives -1 and the timer is not finished twice.
    std::unique_ptr<TInspectionOutsideFilterTimer> self = m_owner.take(this);
    if (RemoveNode && FInspection && m_owner.m_removeNode)
        m_owner.m_removeNode(FInspection);
    // From its own tick the timer ends once the tick has returned; otherwise here.
    if (self && m_inTick)
        self.release()->deleteLater();
}

void TInspectionOutsideFilterTimer::Expire()
{
    // The QTimer is a child of this object and is still emitting timeout, so Finish has to use
    // deleteLater here instead of deleting at once.
    m_inTick = true;
    Finish(true);
}

TInspectionOutsideFilterTimerList::TInspectionOutsideFilterTimerList(TRemoveNode RemoveNode)
    : m_removeNode(std::move(RemoveNode))
{
}

TInspectionOutsideFilterTimerList::~TInspectionOutsideFilterTimerList()
{
    // Set before the clearing, so that a StartTimer or CancelTimer called meanwhile returns
    // without touching the vector.
    m_busy = true;
    m_paused = true;
    m_timers.clear();
}

std::unique_ptr<TInspectionOutsideFilterTimer> TInspectionOutsideFilterTimerList::take(TInspectionOutsideFilterTimer *Timer)
{
    const auto it = std::find_if(m_timers.begin(), m_timers.end(), [Timer](const auto &t) { return t.get() == Timer; });
    if (it == m_timers.end())
        return nullptr;
    std::unique_ptr<TInspectionOutsideFilterTimer> taken = std::move(*it);
    m_timers.erase(it);
    return taken;
}

int TInspectionOutsideFilterTimerList::IndexOf(const TInspection *Inspection) const
{
    for (size_t i = 0; i < m_timers.size(); ++i)
        if (m_timers[i]->FInspection == Inspection)
            return int(i);
    return -1;
}

void TInspectionOutsideFilterTimerList::StartTimer(TInspection *Inspection, int Seconds)
{
    if (m_busy || m_paused || !Inspection)
        return;
    Lock();
    const auto unlock = OnScopeExit([this] { Unlock(); });
    if (IndexOf(Inspection) >= 0)
        return;
    auto timer = std::make_unique<TInspectionOutsideFilterTimer>(*this);
    timer->FInspection = Inspection;
    timer->FTimer->setInterval(Seconds * MillisecondsPerSecond);
    timer->FTimer->start();
    m_timers.push_back(std::move(timer));
}

void TInspectionOutsideFilterTimerList::CancelTimer(TInspection *Inspection)
{
    if (m_busy || m_paused)
        return;
    Lock();
    const auto unlock = OnScopeExit([this] { Unlock(); });
    if (const int i = IndexOf(Inspection); i >= 0)
        m_timers[size_t(i)]->Finish(false);
}

void TInspectionOutsideFilterTimerList::Forget(const TInspection *Inspection)
{
    if (const int i = IndexOf(Inspection); i >= 0)
        m_timers[size_t(i)]->Finish(false);
}

void TInspectionOutsideFilterTimerList::ClearAll()
{
    Lock();
    const auto unlock = OnScopeExit([this] { Unlock(); });
    // Finish takes the front timer out of the vector itself, so the loop needs no erase and holds
    // no iterator across the change.
    while (!m_timers.empty())
        m_timers.front()->Finish(false);
}

void TInspectionOutsideFilterTimerList::SetPaused(bool Paused)
{
    // Without this return a repeated SetPaused(false) would restart running timers and lengthen
    // their delay.
    if (Paused == m_paused)
        return;
    m_paused = Paused;
    if (Paused)
        SuspendAll();
    else
        ResumeAll();
}

void TInspectionOutsideFilterTimerList::SuspendAll()
{
    for (const auto &timer : m_timers)
        timer->FTimer->stop();
}

void TInspectionOutsideFilterTimerList::ResumeAll()
{
    for (const auto &timer : m_timers)
        timer->FTimer->start();
}

} // namespace kv::quality
