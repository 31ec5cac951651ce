#pragma once
// The delayed hiding of inspection nodes that no longer pass the quality-control window's filters:
// one timer per inspection; when it runs out the window is told to take the inspection's node out
// of the tree. Timers are keyed by the inspection, not by the node, so a node that went another
// way (the observer's removal, a branch refill) is never touched: the window looks the node up
// when the delay is over and cancels the timer when the node goes.
//
// Ownership: the list owns its timers; the inspections belong to the model, the nodes to the tree.

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace kv {
class TInspection;
} // namespace kv

namespace kv::quality {

class TInspectionOutsideFilterTimerList;

class TInspectionOutsideFilterTimer : public QObject {
    Q_OBJECT
public:
    // Disabled, with Expire as its tick.
    explicit TInspectionOutsideFilterTimer(TInspectionOutsideFilterTimerList &Owner);
    ~TInspectionOutsideFilterTimer() override;

    // Stops, tells the owner to remove the node when RemoveNode, leaves the owner's list and ends.
    void Finish(bool RemoveNode);
    // The delay is over: Finish with removal.
    void Expire();

    QTimer *FTimer = nullptr;
    TInspection *FInspection = nullptr;

private:
    TInspectionOutsideFilterTimerList &m_owner;
    bool m_inTick = false;
};

class TInspectionOutsideFilterTimerList {
public:
    // RemoveNode takes the inspection's node out of the tree (nothing when it has none).
    using TRemoveNode = std::function<void(TInspection *)>;
    explicit TInspectionOutsideFilterTimerList(TRemoveNode RemoveNode);
    // Ends every timer without removing a node.
    ~TInspectionOutsideFilterTimerList();
    TInspectionOutsideFilterTimerList(const TInspectionOutsideFilterTimerList &) = delete;
    TInspectionOutsideFilterTimerList &operator=(const TInspectionOutsideFilterTimerList &) = delete;

    // A timer of Seconds for the inspection unless it has one (the first keeps its time); nothing
    // while busy or paused.
    void StartTimer(TInspection *Inspection, int Seconds);
    // Ends the inspection's timer without removing its node; nothing while busy or paused.
    void CancelTimer(TInspection *Inspection);
    // The inspection's node went another way: its timer ends, also while busy or paused.
    void Forget(const TInspection *Inspection);
    // Ends every timer without removing a node, also while paused.
    void ClearAll();
    // The inspection's place in the list; -1 without a timer.
    int IndexOf(const TInspection *Inspection) const;
    int Count() const { return int(m_timers.size()); }
    // Pausing stops every timer; resuming starts each over its full delay.
    void SetPaused(bool Paused);
    bool GetPaused() const { return m_paused; }
    void SuspendAll();
    void ResumeAll();
    void Lock() { m_busy = true; }
    void Unlock() { m_busy = false; }
    // The length of a second in milliseconds (1000; tests shorten it).
    int MillisecondsPerSecond = 1000;

private:
    friend class TInspectionOutsideFilterTimer;
    // Takes the timer out of the list; the caller owns it then.
    std::unique_ptr<TInspectionOutsideFilterTimer> take(TInspectionOutsideFilterTimer *Timer);

    TRemoveNode m_removeNode;
    std::vector<std::unique_ptr<TInspectionOutsideFilterTimer>> m_timers;
    bool m_busy = false;
    bool m_paused = false;
};

} // namespace kv::quality
