#pragma once
// The run behind the end-calculation window: the factors of the model go into the customer's plan,
// the customer's levels and work plans are recalculated for that plan type, the factors are derived
// anew from the new sums, and, when locked levels keep part of the time fixed, the passes repeat
// until the factors settle (at most 100 passes, to 1e-8).
//
// Synchronisation of other users' changes is paused for the run. Ownership: the controller refers
// to the customer and the view, which the caller keeps alive.

#include "app/recalc/EndCalcModel.h"
#include "app/recalc/RunTexts.h"

#include <QString>

namespace kv {
class TBaseObject;
class TCustomer;
class TLevel;
} // namespace kv

namespace kv::recalc {

class IEndCalcView {
public:
    virtual ~IEndCalcView() = default;
    virtual void LogCleared() {}
    virtual void LogAdded(const QString & /*Line*/) {}
    // Running state, buttons and the model's values changed.
    virtual void StateChanged() {}
    // The group shown is Group; its values are to be shown again.
    virtual void GroupShown(int /*Group*/) {}
    virtual void InfoChanged(const QString & /*Text*/) {}
    virtual void ProgressTextChanged(const QString & /*Text*/, bool /*Centred*/) {}
    virtual void BarChanged(int /*Position*/, int /*Maximum*/) {}
    // The levels result: shown OK, failed, or hidden (both false).
    virtual void LevelsResult(bool /*Ok*/, bool /*Failed*/) {}
    virtual void ShowNotAllowed() {}
};

class TEndCalcController {
public:
    static constexpr int MaxPasses = 100;

    TEndCalcController(TCustomer *Customer, IEndCalcView &View);

    void SetClock(TClock Clock) { m_clock = std::move(Clock); }
    void SetSynchronization(TSynchronization Synchronization) { m_sync = std::move(Synchronization); }
    TEndCalcModel &Model() { return m_model; }
    const TEndCalcModel &Model() const { return m_model; }
    TCustomer *GetCustomer() const { return m_model.GetCustomer(); }
    // "Endcalculation   (ID  Name)  [Active Plantype]".
    QString Header() const;
    // The customer or a level below it is locked: the lock options apply.
    bool LockOptionsEnabled() const { return m_lockOptions; }

    bool DoNotRecalculateLocked = true;
    bool CalcSeveralTimes = true;
    bool ValidateProgramCodes = false;

    // The run; nothing without write access to level data.
    void Start();
    void Stop() { m_stopped = true; }
    bool GetRunning() const { return m_running; }
    bool GetStopped() const { return m_stopped; }
    bool StartEnabled() const { return m_startEnabled && !m_running; }
    // Any mode button, "Reset" or "Curr. factor": Start enabled again.
    void IdleButtons();
    // The passes the last run made.
    int Passes() const { return m_passes; }
    int SelectedGroup() const { return m_selectedGroup; }
    void SetSelectedGroup(int Group);

private:
    bool recalculateRound();
    bool recalculateLevels();
    bool recalculateWorkPlans();
    void calcInstance(TBaseObject *Instance, int Kind, bool Ping, bool &Continue);
    void stepProgress();
    void setStepMax(int Maximum);
    void resetProgress();
    void log(const QString &Line) { m_view.LogAdded(Line); }
    void logStepStart(const QString &Text);
    void logStepEnd(const QString &Text);
    int countLevels(TLevel &Level);
    void setProgressText(const QString &Text);

    TEndCalcModel m_model;
    IEndCalcView &m_view;
    TClock m_clock = SystemClock();
    TSynchronization m_sync = TSynchronization::Collector();
    bool m_lockOptions = false;
    bool m_stopped = false;
    bool m_running = false;
    bool m_startEnabled = true;
    int m_selectedGroup = 0;
    int m_passes = 0;
    int m_stepCount = 0;
    int m_position = 0, m_maximum = 0;
    QDateTime m_runStart, m_customerStart, m_stepStart;
    QString m_progressText;
};

} // namespace kv::recalc
