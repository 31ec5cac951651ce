#pragma once
// The rules of the work-plan editor without its widgets: which plan and period types it offers,
// the automatic name, the OK rule with the write right, the norm times with their averaging and
// units, the quarter-hour start times, and loading and saving of these values. The dialog binds
// its controls to it; every store asks the write right of work planning again.
//
// Ownership: the editor owns its calculation model and the ISO copy; it refers to the customer
// (given at creation) and to the plan last loaded, which the caller keeps alive.

#include "domain/core/BaseObjects.h"
#include "domain/planning/ISOInfos.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace kv {
class TCustomer;
class TWorkPlan;
namespace calc {
class TCalcWorkPlan;
}
} // namespace kv

namespace kv::planning {

class TWorkPlanEditor {
public:
    struct TPeriodEntry {
        TPeriodType Value;
        QString Name;
    };
    // The norm-time fields: "Avg." and the seven weekdays, Monday first.
    static constexpr int AvgField = 0, DayCount = 7, FieldCount = 8;
    // The latest start time offered (23:45), in minutes of the day.
    static constexpr int LatestStart = 23 * 60 + 45;

    // Fills the plan-type and period-type entries for the customer (step 2 of the window).
    TWorkPlanEditor(TCustomer *Customer, bool OnlyUsed);
    ~TWorkPlanEditor();
    TWorkPlanEditor(const TWorkPlanEditor &) = delete;
    TWorkPlanEditor &operator=(const TWorkPlanEditor &) = delete;

    TCustomer *GetCustomer() const { return m_customer; }
    bool GetOnlyUsed() const { return m_onlyUsed; }
    TFormMode GetEditMode() const { return m_editMode; }
    void SetEditMode(TFormMode Mode) { m_editMode = Mode; }
    calc::TCalcWorkPlan &Model() const { return *m_model; }
    TISOInfo &ISOCopy() const { return *m_isoCopy; }
    TWorkPlan *GetWorkPlan() const { return m_workPlan; }

    // --- Plan and period types -----------------------------------------------------------------
    // The box texts "0: name" …, and the names alone.
    const QStringList &PlanTypeItems() const { return m_planTypeItems; }
    const QStringList &PlanTypeNames() const { return m_planTypeNames; }
    const std::vector<TPeriodEntry> &PeriodEntries() const { return m_periods; }
    int GetPlanTypeIndex() const { return m_planIndex; }
    int GetPeriodIndex() const { return m_periodIndex; }
    // The selected plan type (index + 2); ptNoPlanType without a selection.
    TPlanType SelectedPlanType() const;
    // The selected period type; ptNone without a selection.
    TPeriodType SelectedPeriodType() const;
    // A change by the user: the OK rule, the automatic name and the model follow; a period
    // change also clears the eight norm times.
    void SelectPlanType(int Index);
    void SelectPeriod(int Index);

    // --- Activation (the window is shown) ------------------------------------------------------
    // fmAdd: the first period, the norm times 0, the automatic name; fmUpdate: no automatic name.
    // Both: the weekdays by the period, the OK rule, then the model recalculates on changes.
    void Activate();

    // --- Header fields -------------------------------------------------------------------------
    QString GetID() const { return m_id; }
    void SetID(const QString &Value);
    QString GetName() const { return m_name; }
    void SetName(const QString &Value);
    // The name field is left (or double-clicked): recomputes AutoName, then applies it.
    void NameLeft();
    // The name field is entered: while AutoName is set it is emptied for a name of one's own.
    void NameEntered();
    bool GetAutoName() const { return m_autoName; }
    // The selected period's name, ", " and the plan type's name; empty without both selections.
    QString AutomaticName() const;

    // --- OK rule -------------------------------------------------------------------------------
    bool OKEnabled() const { return m_okEnabled; }
    bool PeriodShownRed() const { return m_periodRed; }
    bool PlanTypeShownRed() const { return m_planRed; }
    // True when another plan of the customer has the ID (letter case ignored), the plan type and
    // the period type, trim periods counting as their period.
    bool IDTaken(const QString &ID, TPlanType PlanType, TPeriodType PeriodType) const;
    // Whether the logged-on user may write work plans.
    static bool MayWrite();

    // --- Norm times (minutes) -------------------------------------------------------------------
    double NormTime(int Field) const { return m_norm[size_t(Field)]; }
    // A value entered in a field: "Avg." goes to every enabled weekday, a weekday makes "Avg."
    // the average of the enabled weekdays. A disabled weekday takes nothing.
    void EnterNormTime(int Field, double Minutes);
    bool WeekdayEnabled(int Day) const { return m_dayEnabled[size_t(Day)]; }
    // Entry in hours ("hrs.") or minutes ("min."); switching changes no value.
    bool GetHoursUnit() const { return m_hoursUnit; }
    void ToggleUnit() { m_hoursUnit = !m_hoursUnit; }
    QString UnitText() const { return m_hoursUnit ? ResourceString("hrs.") : ResourceString("min."); }
    // A field's value in the entry unit, and a value entered in it.
    double ShownNormTime(int Field) const { return m_hoursUnit ? NormTime(Field) / 60.0 : NormTime(Field); }
    void EnterShownNormTime(int Field, double Value) { EnterNormTime(Field, m_hoursUnit ? Value * 60.0 : Value); }
    // The stored form: whole minutes × 100.
    static std::int32_t StoredNormTime(double Minutes);

    // --- Start times (minutes of the day) -------------------------------------------------------
    int StartTime(int Day) const { return m_start[size_t(Day)]; }
    // A picker changed from Old to New: a minute one step off a quarter moves on to the next
    // quarter in the step's direction; upwards past :45 into the next hour (at most 23:45).
    static int SteppedStartTime(int Old, int New);
    // A picker is left: the minutes rounded to the nearest quarter, :53 and later to the next
    // hour (at most 23:45).
    static int RoundedStartTime(int Minutes);
    // Sets a day's start time (nothing for a disabled day, which stays 00:00).
    void SetStartTime(int Day, int Minutes);
    // Copies the day's start time to every enabled day; the disabled ones become 00:00.
    void SetTimeToAllDays(int Day);
    // The start-time menu as it grows: every distinct "HH:mm" of the customer's plans and of the
    // seven pickers, 00:00 never, each added once and never removed.
    const QStringList &StartTimeMenu();

    // --- Plain values of the other pages ---------------------------------------------------------
    TDateTime StartDate = 0, StartTimeOfDay = 0, EndDate = 0;
    bool EndDateActive = false;
    std::array<QString, 20> ParameterTexts;
    std::array<double, 20> ParameterValues{};
    std::array<bool, 8> TrimRounds{};
    QString GroupingA, GroupingB, Remark1, Remark2, Comment;
    int DisplayedGroupIndex = 0;  // 0 "[Not used]", 1 … 10 the groupings A … J
    bool BlankGroupFirst = false; // "Placed first (before grouped rooms)"
    // The dates: a new start date moves the end date along unless it is active and not earlier;
    // an end date before the start date moves the start date to it.
    void ChangeStartDate(TDateTime Date);
    void ChangeEndDate(TDateTime Date);
    // Parameter N (0-19) and trim round N (0-7) with the model; round 1 stays on.
    void SetParameterText(int N, const QString &Text);
    void SetParameterValue(int N, double Value);
    void SetTrimRound(int N, bool Value);

    // --- Load and save ---------------------------------------------------------------------------
    // Shows the plan's values of this editor and loads the model and the ISO copy.
    void LoadWorkPlan(TWorkPlan &Plan);
    // Writes the values into the plan; false and nothing written without the write right.
    bool SaveWorkPlan(TWorkPlan &Plan);

    // The plan's own time of the selected period (with its trim rounds for P1 to P3).
    double OwnTime() const;

    // After every change of a value the dialog shows.
    std::function<void()> OnChanged;

private:
    void updateOK();
    void applyAutoName();
    void enableWeekdays(bool ClearAll);
    void changed() const;
    bool periodValid() const;

    TCustomer *m_customer;
    bool m_onlyUsed;
    TFormMode m_editMode = TFormMode::fmAdd;
    std::unique_ptr<calc::TCalcWorkPlan> m_model;
    TOwned<TISOInfo> m_isoCopy;
    TWorkPlan *m_workPlan = nullptr;
    QStringList m_planTypeItems, m_planTypeNames;
    std::vector<TPeriodEntry> m_periods;
    int m_planIndex = -1, m_periodIndex = -1;
    QString m_id, m_name;
    bool m_autoName = false;
    bool m_okEnabled = false, m_periodRed = false, m_planRed = false;
    std::array<double, FieldCount> m_norm{};
    std::array<bool, DayCount> m_dayEnabled{};
    bool m_hoursUnit = false;
    bool m_averaging = false;
    std::array<int, DayCount> m_start{};
    QStringList m_menu;
};

} // namespace kv::planning
