#pragma once
// The recalculation of whole customers behind the recalculation window: which plan types are
// ticked, the end-calculation markers and warning, counting the levels, the run of each customer
// (levels, then work plans) through the engine, its progress, estimate, chart and log. The window
// shows what the controller tells its view and hands the user's clicks on.
//
// Everything runs on the main thread; the engine's callback lets pending messages through, so a
// Stop reaches the run. Synchronisation of other users' changes is paused from the first count
// and for every run, and resumed when a run ends or, when no run resumed it, when the window
// closes.
//
// Ownership: the controller refers to the customer list, its customers and the view, which the
// caller keeps alive while the controller lives.

#include "app/recalc/RunTexts.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QColor>
#include <QString>

#include <array>
#include <vector>

namespace kv {
class TBaseObject;
class TCustomer;
class TLevel;
class TListOfCustomers;
} // namespace kv

namespace kv::recalc {

// The marks of the customer list: pending, done, failed, or none.
enum class TRunMark { rmNone = -1, rmPending = 0, rmDone = 1, rmFailed = 2 };

// One row of the customer list: the row mark and those of plan types 0 to 4 and the work plans.
struct TCustomerRow {
    QString Caption;
    TRunMark Row = TRunMark::rmNone;
    std::array<TRunMark, 6> Columns{TRunMark::rmNone, TRunMark::rmNone, TRunMark::rmNone,
                                    TRunMark::rmNone, TRunMark::rmNone, TRunMark::rmNone};
};

// A plan-type box: boxes 0 to 4 stand for plan types 0 to 4, box 5 for each customer's active one.
struct TPlanTypeBox {
    QString Caption;
    bool Visible = false;
    bool Checked = false;
    bool Bold = false;
    bool Some = false; // "(Some)": only some of the customers use the plan type
};

// An end-calculation marker beside a plan type's box.
struct TEndCalcMarker {
    TPlanType PlanType = TPlanType::ptNoPlanType;
    bool Deactivated = false;
    bool MayToggle = false; // judged when the marker was made
};

// What the window shows; every call has a default that shows nothing.
class IRecalcView {
public:
    virtual ~IRecalcView() = default;
    // The rows (Row < 0: all of them) changed.
    virtual void RowsChanged(int /*Row*/) {}
    // Boxes, markers, buttons and options changed state.
    virtual void StateChanged() {}
    virtual void LogCleared() {}
    virtual void LogAdded(const QString & /*Line*/) {}
    // The info line above the bars.
    virtual void InfoChanged(const QString & /*Text*/) {}
    // The progress panel's text; Centred for its resting text.
    virtual void ProgressTextChanged(const QString & /*Text*/, bool /*Centred*/) {}
    // Overall and step bars, and the counted totals.
    virtual void BarsChanged() {}
    virtual void SeriesCleared(int /*Series*/) {}
    virtual void PointAdded(int /*Series*/, double /*X*/, double /*Y*/) {}
    virtual void PointRemoved(int /*Series*/, int /*Index*/) {}
    virtual void SeriesColourChanged(int /*Series*/, QColor) {}
    virtual void AxisMaximumRaised(double /*Maximum*/) {}
    // The counting or the recalculating animation plays or stops.
    virtual void AnimationChanged(bool /*Loading*/, bool /*Playing*/) {}
    // The not-allowed balloon at Start, or at the marker of PlanType.
    virtual void ShowNotAllowed(TPlanType /*Marker; ptNoPlanType: Start*/) {}
    // The warning balloon at Start.
    virtual void ShowStartWarning(const QString & /*Title*/, const QString & /*Text*/) {}
};

class TRecalcController {
public:
    static constexpr int SeriesCount = 11; // ten step curves and the total
    static constexpr int TotalSeries = SeriesCount - 1;
    static constexpr int ActiveBox = 5;

    // Customer may be nullptr (then the first listed one).
    TRecalcController(TCustomer *Customer, const TListOfCustomers &Customers, IRecalcView &View);
    ~TRecalcController();
    TRecalcController(const TRecalcController &) = delete;
    TRecalcController &operator=(const TRecalcController &) = delete;

    void SetClock(TClock Clock) { m_clock = std::move(Clock); }
    void SetSynchronization(TSynchronization Synchronization) { m_sync = std::move(Synchronization); }

    // --- What the user does --------------------------------------------------------------------
    // The window's first activation: pauses synchronisation and counts (later calls do nothing).
    void Activate();
    // The start checks, then the run; nothing without write access to level data.
    void Start();
    void Stop() { m_stopped = true; }
    // A press on Close: stops what runs (a count too).
    void CloseMouseDown() { m_stopped = true; }
    // The window closes: synchronisation this window paused and no run resumed is resumed.
    void Closed();
    void ClickPlanTypeBox(int Box, bool Checked);
    void SelectAllPlanTypes();
    void UnselectAllPlanTypes();
    // The click on the plan-type header: unselect all when every visible box 0-4 is ticked, else
    // select all; ignored while running.
    void TogglePlanTypes();
    void ClickEndCalcMarker(TPlanType PlanType);
    // The click on the end-calculation note; true when the window is to close and open the end
    // calculation (one customer, Close enabled).
    bool ClickEndCalcNote();

    // Options of the run.
    bool DoNotRecalculateLocked = true;
    bool ReloadCostValues = true;
    bool ValidateProgramCodes = false;

    // --- What the window shows -----------------------------------------------------------------
    TCustomer *GetCustomer() const { return m_customer; }
    const std::vector<TCustomerRow> &Rows() const { return m_rows; }
    const std::array<TPlanTypeBox, 6> &Boxes() const { return m_boxes; }
    const std::vector<TEndCalcMarker> &Markers() const { return m_markers; }
    QString Header() const { return m_header; }
    bool EndCalcNoteShown() const { return m_endCalcNote; }
    QString EndCalcNoteText() const;
    bool GetRunning() const { return m_running; }
    bool GetStopped() const { return m_stopped; }
    bool StartEnabled() const { return m_startEnabled && !m_countingBusy; }
    bool StopEnabled() const { return m_running; }
    bool CloseEnabled() const { return !m_running; }
    bool OptionsEnabled() const { return !m_running; }
    bool GetOpenEndCalcOnClose() const { return m_openEndCalcOnClose; }
    bool GetMixedActivePlanTypes() const { return m_mixedActivePlanTypes; }
    int OverallPosition() const { return m_overallPos; }
    int OverallMaximum() const { return m_overallMax; }
    int StepPosition() const { return m_stepPos; }
    int StepMaximum() const { return m_stepMax; }
    int MaxTotal() const { return m_maxTotal; }
    QString Info() const { return m_info; }

    // --- Rules, open for the window and for tests ------------------------------------------------
    // The box of plan type c (codes 2-6) is ticked, or the active box is and c is Active.
    bool IsPlanTypeSelected(TPlanType PlanType, TPlanType Active) const;
    bool IsPlanTypeToCalculate(TPlanType PlanType, const TCustomer &Customer) const;
    TPlanTypes GetSelectedPlanTypes(const TCustomer &Customer) const;
    // The customer and every level below it.
    int CountLevelTree(TLevel &Level);
    // The estimated total from the remaining and the computed total seconds.
    static int AdjustedTotal(int Remaining, int Total);

private:
    // Construction.
    void prepareCustomers();
    void setHeader();
    void setupPlanTypeBoxes();
    void addEndCalcMarkers();
    void showEndCalcInfo();
    void fillCustomerInfo();
    bool boxChecked(int Box) const { return m_boxes[std::size_t(Box)].Visible && m_boxes[std::size_t(Box)].Checked; }
    void checkDefaultBox();
    void afterBoxClick();
    void idleButtons();

    // Counting.
    int countAll(bool FirstActivation);
    int countCustomer(TCustomer &Customer, bool Pump);
    int countTree(TLevel &Level, bool Pump);

    // The run.
    void pause();
    void resume();
    void run();
    bool recalculateOneCustomer(int Index);
    bool reloadCosts(TCustomer &Customer);
    bool recalculateLevels(TCustomer &Customer);
    bool recalculateWorkPlans(TCustomer &Customer);
    void markResult(int Column, bool Success);
    void setStepMax(int Maximum);
    void resetProgressText();
    void calcInstance(TBaseObject *Instance, int Kind, bool Ping, bool &Continue);
    void stepProgress();
    void setProgressText(const QString &Text);
    void setInfo(const QString &Text);
    void log(const QString &Line);
    void logStepStart(const QString &Text);
    void logStepEnd(const QString &Text);
    void showRunResult(bool LastSucceeded);
    double secondsSince(const QDateTime &Start) const;

    const TListOfCustomers &m_customers;
    IRecalcView &m_view;
    TClock m_clock = SystemClock();
    TSynchronization m_sync = TSynchronization::Collector();
    TCustomer *m_customer = nullptr;
    std::vector<TCustomerRow> m_rows;
    std::array<TPlanTypeBox, 6> m_boxes;
    std::vector<TEndCalcMarker> m_markers;
    TPlanTypes m_deactivatedEndCalcPlanTypes;
    QString m_header;
    bool m_endCalcNote = false;
    int m_currentIndex = -1;
    bool m_stopped = false;
    bool m_running = false;
    bool m_firstActivation = true;
    bool m_countingBusy = false;
    bool m_endCalcWarned = false;
    bool m_openEndCalcOnClose = false;
    bool m_mixedActivePlanTypes = false;
    bool m_startEnabled = true;
    // Synchronisation paused by this window and not resumed since.
    bool m_syncPaused = false;

    int m_overallPos = 0, m_overallMax = 0;
    int m_stepPos = 0, m_stepMax = 0;
    int m_maxTotal = 0;
    int m_stepCount = 0;
    QDateTime m_runStart, m_customerStart, m_stepStart;
    int m_currentSeries = 1;
    bool m_workPlanPhase = false;
    int m_lastStepPercent = 0, m_lastTotalPercent = 0;
    int m_totalPoints = 0;
    double m_axisMaximum = 200;
    QString m_info, m_progressText;
};

} // namespace kv::recalc
