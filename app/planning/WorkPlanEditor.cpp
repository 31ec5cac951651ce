/*
 * Holds the values of a work plan being added or edited, apart from any widgets. LoadWorkPlan
 * copies a plan in, the setters work on the copies, and SaveWorkPlan writes them back. The chosen
 * plan type and period type drive the rest: they settle the OK state and the automatic name and go
 * to the calculation model, and the period also decides which weekdays are open. For an existing
 * plan Activate belongs after LoadWorkPlan, because it closes days by the loaded period. Times are
 * minutes here, but hundredths of a minute (norm times) or fractions of a day (start times) in the
 * plan.
 */
#include "app/planning/WorkPlanEditor.h"

#include "app/calc/UCalcWorkPlan.h"
#include "app/shell/bases/UserRights.h"
#include "domain/levels/Customers.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/TrimInfos.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/Translate.h"

#include <QTime>

#include <algorithm>
#include <cmath>

namespace kv::planning {

using PT = TPeriodType;

namespace {
// Entry n - 1 belongs to period n of the period profile.
constexpr PT basePeriods[] = {PT::ptPeriod1, PT::ptPeriod2, PT::ptPeriod3};

// A trim period counts as its period.
PT basePeriod(PT Period)
{
    switch (Period) {
    case PT::ptPeriod1Trim: return PT::ptPeriod1;
    case PT::ptPeriod2Trim: return PT::ptPeriod2;
    case PT::ptPeriod3Trim: return PT::ptPeriod3;
    default: return Period;
    }
}

int clampStart(int Minutes) { return std::clamp(Minutes, 0, TWorkPlanEditor::LatestStart); }

// Drops the date and rounds the fraction of the day to whole minutes, so 0.3125 gives 450 (07:30).
// The final remainder is needed because 23:59:40 rounds up to 1440, which has to wrap to 0.
int minutesOf(TDateTime Time)
{
    const double day = Time - std::floor(Time);
    return int(std::lround(day * 24 * 60)) % (24 * 60);
}
TDateTime timeOf(int Minutes) { return double(Minutes) / (24.0 * 60.0); }

using TParamSetter = void (calc::TCalcModel::*)(double);
#define KV_P(N) &calc::TCalcModel::SetParam##N##Value
// The model has one setter per parameter; the table lets SetParameterValue choose by index. Entry
// 0 sets parameter 1, so the order must not change.
constexpr TParamSetter paramSetters[20] = {KV_P(1),  KV_P(2),  KV_P(3),  KV_P(4),  KV_P(5),  KV_P(6),  KV_P(7),
                                           KV_P(8),  KV_P(9),  KV_P(10), KV_P(11), KV_P(12), KV_P(13), KV_P(14),
                                           KV_P(15), KV_P(16), KV_P(17), KV_P(18), KV_P(19), KV_P(20)};
#undef KV_P

using TNormGetter = std::int32_t (TWorkPlan::*)() const;
using TNormSetter = void (TWorkPlan::*)(std::int32_t);
// Entry 0 is the overall time and 1 to 7 are Monday to Sunday, the same order as m_norm. The
// setters below must keep this order too, or loading and saving would move times between days.
constexpr TNormGetter normGetters[8] = {&TWorkPlan::GetDispTimeOverall,  &TWorkPlan::GetDispTimeMonday,
                                        &TWorkPlan::GetDispTimeTuesday,  &TWorkPlan::GetDispTimeWednesday,
                                        &TWorkPlan::GetDispTimeThursday, &TWorkPlan::GetDispTimeFriday,
                                        &TWorkPlan::GetDispTimeSaturday, &TWorkPlan::GetDispTimeSunday};
constexpr TNormSetter normSetters[8] = {&TWorkPlan::SetDispTimeOverall,  &TWorkPlan::SetDispTimeMonday,
                                        &TWorkPlan::SetDispTimeTuesday,  &TWorkPlan::SetDispTimeWednesday,
                                        &TWorkPlan::SetDispTimeThursday, &TWorkPlan::SetDispTimeFriday,
                                        &TWorkPlan::SetDispTimeSaturday, &TWorkPlan::SetDispTimeSunday};
using TStartGetter = TDateTime (TWorkPlan::*)() const;
using TStartSetter = void (TWorkPlan::*)(TDateTime);
// There is no overall entry here: day d has index d in the start-time tables, but d + 1 in the
// norm-time tables.
constexpr TStartGetter startGetters[7] = {&TWorkPlan::GetStartTimeMonday,   &TWorkPlan::GetStartTimeTuesday,
                                          &TWorkPlan::GetStartTimeWednesday, &TWorkPlan::GetStartTimeThursday,
                                          &TWorkPlan::GetStartTimeFriday,   &TWorkPlan::GetStartTimeSaturday,
                                          &TWorkPlan::GetStartTimeSunday};
constexpr TStartSetter startSetters[7] = {&TWorkPlan::SetStartTimeMonday,   &TWorkPlan::SetStartTimeTuesday,
                                          &TWorkPlan::SetStartTimeWednesday, &TWorkPlan::SetStartTimeThursday,
                                          &TWorkPlan::SetStartTimeFriday,   &TWorkPlan::SetStartTimeSaturday,
                                          &TWorkPlan::SetStartTimeSunday};
} // namespace

TWorkPlanEditor::TWorkPlanEditor(TCustomer *Customer, bool OnlyUsed)
    : m_customer(Customer), m_onlyUsed(OnlyUsed), m_model(std::make_unique<calc::TCalcWorkPlan>(Customer))
{
    // A working copy of the plan's ISO data: LoadWorkPlan fills it and SaveWorkPlan assigns it
    // back, so edits to it do not reach the plan before saving.
    m_isoCopy.reset(static_cast<TISOInfo *>(TBaseObject::CreateInstance(TISOInfo::StaticClassInfo(), nullptr, -1)));
    m_isoCopy->SetPersistent(false);
    // The model of the customer: its library, period profile and calendar.
    if (Customer) {
        m_model->SetBasisSet(Customer->GetBasisSet());
        m_model->SetPeriodProfile(Customer->GetPeriodProfile());
        m_model->SetCalendarData(Customer->GetCalendarData());
        m_model->SetSelectedPlanType(Customer->GetActivePlanType());
    }
    m_model->SetPlanPeriodType(PT::ptPeriod1);
    const TDateTime now = Now();
    StartDate = DateOf(now);
    StartTimeOfDay = TimeOf(now);
    EndDate = DateOf(now);

    // Plan types: the ones the customer uses, or all five.
    const int used = Customer ? Customer->GetPlanTypeAmountUsed() : 0;
    // Names and items grow together, so one index serves both. The number shown is the list size
    // before the item is added, hence the items start at "0: ". With OnlyUsed and three used types
    // the indices are 0 to 2.
    for (int i = 0; i < 5; ++i)
        if (used > i || !OnlyUsed) {
            const QString name = Customer ? Customer->GetPlanTypeName(TPlanType(int(TPlanType::ptPlanType0) + i)) : QString();
            m_planTypeNames << name;
            m_planTypeItems << QString::number(m_planTypeItems.size()) + QStringLiteral(": ") + name;
        }
    if (Customer) {
        // Enum value 2 is index 0, so value 4 selects the third item. An active type that is not
        // listed selects nothing.
        const int active = int(Customer->GetActivePlanType()) - 2;
        m_planIndex = active >= 0 && active < m_planTypeItems.size() ? active : -1;
    }
    // Period types: the periods with days (all three without OnlyUsed), then the periodic ones.
    const TPeriodProfile *profile = Customer ? Customer->GetPeriodProfile() : nullptr;
    for (int n = 1; n <= 3; ++n) {
        // A period without days that gets listed below can be selected, but periodValid rejects
        // it, so a new plan cannot be confirmed with it.
        if (profile && profile->GetPeriodDaysN(n) != 0)
            m_periods.push_back({basePeriods[n - 1], profile->GetPeriodNameN(n)});
        else if (!OnlyUsed)
            m_periods.push_back({basePeriods[n - 1], ResourceString("'Period %1'").arg(n)});
    }
    m_periods.push_back({PT::ptPeriodic1, ResourceString("Periodic 1")});
    m_periods.push_back({PT::ptPeriodic2, ResourceString("Periodic 2")});
    m_periods.push_back({PT::ptSpring, ResourceString("Spring")});
    TrimRounds[0] = true;
}

TWorkPlanEditor::~TWorkPlanEditor() = default;

void TWorkPlanEditor::changed() const
{
    if (OnChanged)
        OnChanged();
}

TPlanType TWorkPlanEditor::SelectedPlanType() const
{
    return m_planIndex >= 0 ? TPlanType(int(TPlanType::ptPlanType0) + m_planIndex) : TPlanType::ptNoPlanType;
}

TPeriodType TWorkPlanEditor::SelectedPeriodType() const
{
    return m_periodIndex >= 0 && m_periodIndex < int(m_periods.size()) ? m_periods[size_t(m_periodIndex)].Value : PT::ptNone;
}

// An index outside the list clears the selection. Listeners are told last, when the name, the OK
// state and the model all match the new choice.
void TWorkPlanEditor::SelectPlanType(int Index)
{
    m_planIndex = Index >= 0 && Index < m_planTypeItems.size() ? Index : -1;
    updateOK();
    applyAutoName();
    m_model->SetPlanType(SelectedPlanType());
    m_model->SetSelectedPlanType(SelectedPlanType());
    changed();
}

void TWorkPlanEditor::SelectPeriod(int Index)
{
    m_periodIndex = Index >= 0 && Index < int(m_periods.size()) ? Index : -1;
    // A new period may open other weekdays, so all norm times are cleared. Start times survive on
    // the days that are open under the new period.
    enableWeekdays(true);
    updateOK();
    applyAutoName();
    m_model->SetPlanPeriodType(SelectedPeriodType());
    changed();
}

void TWorkPlanEditor::Activate()
{
    if (m_editMode == TFormMode::fmAdd) {
        m_autoName = true;
        m_periodIndex = m_periods.empty() ? -1 : 0;
        m_model->SetPlanPeriodType(SelectedPeriodType());
        enableWeekdays(true);
        applyAutoName();
    } else {
        // With the flag off, NameEntered leaves an existing plan's name alone. NameLeft can turn
        // it on again when the name is blank or equals the automatic one.
        m_autoName = false;
        enableWeekdays(false);
    }
    updateOK();
    m_model->SetCalcOnChange(true);
    changed();
}

void TWorkPlanEditor::SetID(const QString &Value)
{
    // Cut after the conversion, because upper case can be longer: "ß" becomes "SS".
    m_id = Value.toUpper().left(12);
    updateOK();
    changed();
}

void TWorkPlanEditor::SetName(const QString &Value)
{
    m_name = Value.left(50);
    updateOK();
    changed();
}

QString TWorkPlanEditor::AutomaticName() const
{
    if (m_planIndex < 0 || m_periodIndex < 0)
        return {};
    return m_periods[size_t(m_periodIndex)].Name + QStringLiteral(", ") + m_planTypeNames[m_planIndex];
}

// Decides anew whether the name follows the selections. With "Summer, Basic" as the automatic
// name, a blank field or exactly that text keeps it following, while any other text is kept as
// typed. Without both selections it does not follow.
void TWorkPlanEditor::NameLeft()
{
    m_autoName = false;
    if (m_planIndex >= 0 && m_periodIndex >= 0)
        m_autoName = m_name.trimmed().isEmpty() || m_name == AutomaticName();
    applyAutoName();
    changed();
}

// Empties an automatic name so that typing starts in a blank field. For an existing plan this
// turns OK off until NameLeft puts the name back.
void TWorkPlanEditor::NameEntered()
{
    if (!m_autoName)
        return;
    m_name.clear();
    updateOK();
    changed();
}

void TWorkPlanEditor::applyAutoName()
{
    if (m_autoName && m_planIndex >= 0 && m_periodIndex >= 0) {
        m_name = AutomaticName();
        updateOK();
    }
}

bool TWorkPlanEditor::MayWrite() { return TUserRights::MayWrite(TRightArea::raWorkPlanning); }

// Ignores case and treats a trim period like its base period on both sides: a stored "A1" of
// ptPeriod2Trim blocks "a1" for ptPeriod2 under the same plan type, but not under another.
bool TWorkPlanEditor::IDTaken(const QString &ID, TPlanType PlanType, TPeriodType PeriodType) const
{
    TWorkPlanList *plans = m_customer ? m_customer->GetWorkPlanList() : nullptr;
    if (!plans)
        return false;
    if (plans->FindWorkPlan(ID, PlanType, PeriodType))
        return true;
    // The list's search folds the asked period only; a stored trim plan counts as its period too.
    const QString id = ID.toUpper();
    const PT period = basePeriod(PeriodType);
    for (int i = 0, n = plans->GetCount(); i < n; ++i) {
        TWorkPlan *plan = plans->GetItems(i);
        if (plan->GetPlanType() == PlanType && basePeriod(plan->GetPeriodType()) == period && plan->GetUserID().toUpper() == id)
            return true;
    }
    return false;
}

// Periods 1 to 3 need days in the customer's profile, so without a customer they are invalid. The
// periodic types and spring are valid whenever they are selected.
bool TWorkPlanEditor::periodValid() const
{
    const PT period = SelectedPeriodType();
    const TPeriodProfile *profile = m_customer ? m_customer->GetPeriodProfile() : nullptr;
    for (int n = 1; n <= 3; ++n)
        if (period == basePeriods[n - 1])
            return profile && profile->GetPeriodDaysN(n) != 0;
    return period != PT::ptNone;
}

// For a new plan the period is judged before the plan type, so at most one of the two is marked
// red. When all five types are listed but the customer uses three, index 4 is marked red. A blank
// or taken ID turns OK off without a mark. Otherwise a name and the write right are enough.
void TWorkPlanEditor::updateOK()
{
    if (m_editMode == TFormMode::fmAdd) {
        const bool periodOK = periodValid();
        m_periodRed = !periodOK;
        bool planOK = false;
        m_planRed = false;
        if (periodOK) {
            const int used = m_customer ? m_customer->GetPlanTypeAmountUsed() : 0;
            planOK = m_planIndex >= 0 && m_planIndex < used;
            m_planRed = !planOK;
        }
        const bool idOK = !m_id.trimmed().isEmpty();
        m_okEnabled = periodOK && planOK && idOK && !IDTaken(m_id, SelectedPlanType(), SelectedPeriodType()) && MayWrite();
    } else {
        m_periodRed = m_planRed = false;
        m_okEnabled = !m_name.isEmpty() && MayWrite();
    }
}

// A day is open when the profile gives its weekday the selected period. Closed days lose their
// norm and start times. The average in field 0 stays unless ClearAll is set, even if closing days
// changed what it was computed from.
void TWorkPlanEditor::enableWeekdays(bool ClearAll)
{
    const TPeriodProfile *profile = m_customer ? m_customer->GetPeriodProfile() : nullptr;
    const PT period = SelectedPeriodType();
    for (int d = 0; d < DayCount; ++d) {
        const bool on = profile && period != PT::ptNone && profile->GetWeekdayPeriodType(TDayInWeek(d)) == period;
        m_dayEnabled[size_t(d)] = on;
        if (!on) {
            m_norm[size_t(d + 1)] = 0;
            m_start[size_t(d)] = 0;
        }
    }
    if (ClearAll)
        m_norm.fill(0);
}

// Field 0 copies its value to all open days, while a day's field recomputes field 0 as the mean of
// the open days. Days at zero count: with three open days at 60, 90 and 0 the mean is 50. Input
// for a closed day is ignored.
void TWorkPlanEditor::EnterNormTime(int Field, double Minutes)
{
    if (Field < 0 || Field >= FieldCount || m_averaging)
        return;
    if (Field > AvgField && !m_dayEnabled[size_t(Field - 1)])
        return;
    m_averaging = true;
    m_norm[size_t(Field)] = Minutes;
    if (Field == AvgField) {
        for (int d = 0; d < DayCount; ++d)
            if (m_dayEnabled[size_t(d)])
                m_norm[size_t(d + 1)] = Minutes;
    } else {
        double sum = 0;
        int count = 0;
        for (int d = 0; d < DayCount; ++d)
            if (m_dayEnabled[size_t(d)]) {
                sum += m_norm[size_t(d + 1)];
                ++count;
            }
        m_norm[AvgField] = count ? sum / count : 0;
    }
    m_averaging = false;
    changed();
}

// Rounds to whole minutes before scaling, so 12.4 is stored as 1200 and 12.5 as 1300.
std::int32_t TWorkPlanEditor::StoredNormTime(double Minutes) { return std::int32_t(std::lround(Minutes)) * 100; }

// Turns a spin button's one-minute step from a quarter hour into a step to the next quarter. Up
// from 07:00, 421 becomes 435 (07:15); down from 08:00, 479 becomes 465 (07:45). Other minutes
// pass unchanged, so 07:20 can still be entered.
int TWorkPlanEditor::SteppedStartTime(int Old, int New)
{
    const int hour = New / 60, minute = New % 60;
    if (New > Old) {
        switch (minute) {
        case 1: return hour * 60 + 15;
        case 16: return hour * 60 + 30;
        case 31: return hour * 60 + 45;
        case 46: return clampStart((hour + 1) * 60);
        default: return New;
        }
    }
    if (New < Old) {
        switch (minute) {
        case 59: return hour * 60 + 45;
        case 44: return hour * 60 + 30;
        case 29: return hour * 60 + 15;
        case 14: return hour * 60;
        default: return New;
        }
    }
    return New;
}

int TWorkPlanEditor::RoundedStartTime(int Minutes)
{
    const int hour = Minutes / 60, minute = Minutes % 60;
    // The formula below would also reach the next hour, but without the limit: 23:55 would give
    // 1440, past the end of the day.
    if (minute >= 53)
        return clampStart((hour + 1) * 60);
    // 1-7 → 0, 8-22 → 15, 23-37 → 30, 38-52 → 45.
    return hour * 60 + ((minute + 7) / 15) * 15;
}

void TWorkPlanEditor::SetStartTime(int Day, int Minutes)
{
    if (Day < 0 || Day >= DayCount || !m_dayEnabled[size_t(Day)])
        return;
    m_start[size_t(Day)] = std::clamp(Minutes, 0, 24 * 60 - 1);
    changed();
}

// The time is read before the loop, which overwrites the source day as well. Closed days are set
// to 0, keeping the state enableWeekdays gives them.
void TWorkPlanEditor::SetTimeToAllDays(int Day)
{
    if (Day < 0 || Day >= DayCount)
        return;
    const int time = m_start[size_t(Day)];
    for (int d = 0; d < DayCount; ++d)
        m_start[size_t(d)] = m_dayEnabled[size_t(d)] ? time : 0;
    changed();
}

// Collects start times plan by plan, Monday to Sunday, and then the editor's own, each text once
// in the order first met. The list is kept between calls and only grows, so a time offered once
// stays on offer. Midnight is left out because 0 also stands for a day without a start time.
const QStringList &TWorkPlanEditor::StartTimeMenu()
{
    const auto add = [this](int Minutes) {
        if (Minutes <= 0)
            return;
        const QString text = QTime(Minutes / 60, Minutes % 60).toString(QStringLiteral("HH:mm"));
        if (!m_menu.contains(text))
            m_menu << text;
    };
    if (TWorkPlanList *plans = m_customer ? m_customer->GetWorkPlanList() : nullptr)
        for (int i = 0, n = plans->GetCount(); i < n; ++i)
            for (const TStartGetter get : startGetters)
                add(minutesOf((plans->GetItems(i)->*get)()));
    for (int d = 0; d < DayCount; ++d)
        add(m_start[size_t(d)]);
    return m_menu;
}

// The end date follows the start unless it is active and not earlier. Together with ChangeEndDate,
// which pulls the start back, this keeps the end from falling before the start after either
// change.
void TWorkPlanEditor::ChangeStartDate(TDateTime Date)
{
    StartDate = DateOf(Date);
    if (!(EndDateActive && EndDate >= StartDate))
        EndDate = StartDate;
    changed();
}

void TWorkPlanEditor::ChangeEndDate(TDateTime Date)
{
    EndDate = DateOf(Date);
    if (EndDate < StartDate)
        StartDate = EndDate;
    changed();
}

void TWorkPlanEditor::SetParameterText(int N, const QString &Text)
{
    if (N < 0 || N >= 20)
        return;
    ParameterTexts[size_t(N)] = Text;
    m_model->SetParamText(N + 1, Text);
}

// N counts from 0. A value above 999999 is dropped, and both the editor and the model keep the
// previous one.
void TWorkPlanEditor::SetParameterValue(int N, double Value)
{
    if (N < 0 || N >= 20 || Value > 999999)
        return;
    ParameterValues[size_t(N)] = Value;
    ((*m_model).*paramSetters[N])(Value);
}

void TWorkPlanEditor::SetTrimRound(int N, bool Value)
{
    if (N < 0 || N >= 8)
        return;
    // Round 1 is always done.
    const bool on = N == 0 || Value;
    TrimRounds[size_t(N)] = on;
    // The editor has one switch per round, while the model keeps one per period and round, so all
    // three periods get the same value.
    for (int p = 1; p <= 3; ++p)
        m_model->SetDoStdTrim(p, N + 1, on);
}

void TWorkPlanEditor::LoadWorkPlan(TWorkPlan &Plan)
{
    m_workPlan = &Plan;
    // Runs before anything is read, so the editor takes the values as they stand afterwards.
    Plan.CorrectObject();
    const int planIndex = int(Plan.GetPlanType()) - 2;
    if (planIndex >= 0 && planIndex < 5 && planIndex < m_planTypeItems.size())
        m_planIndex = planIndex;
    // The list holds no trim periods, so a plan stored with one selects nothing. SaveWorkPlan then
    // leaves the plan's period type as it is.
    m_periodIndex = -1;
    for (int i = 0; i < int(m_periods.size()); ++i)
        if (m_periods[size_t(i)].Value == Plan.GetPeriodType())
            m_periodIndex = i;
    m_model->SetPlanPeriodType(SelectedPeriodType());
    // Must come before the times are read, because it zeroes those of closed days. Here it settles
    // which days are open; the stored times then fill all fields.
    enableWeekdays(false);
    m_id = Plan.GetUserID();
    m_name = Plan.GetText();
    for (int f = 0; f < FieldCount; ++f)
        m_norm[size_t(f)] = (Plan.*normGetters[f])() / 100.0;
    for (int d = 0; d < DayCount; ++d)
        m_start[size_t(d)] = minutesOf((Plan.*startGetters[d])());
    GroupingA = Plan.GetGroupingA();
    GroupingB = Plan.GetGroupingB();
    const int state = int(Plan.GetDisplayedGroupingState());
    // States 3 to 12 become list entries 1 to 10 and anything else entry 0. State 5 is entry 3,
    // and SaveWorkPlan adds the 2 again.
    DisplayedGroupIndex = state >= 3 && state <= 12 ? state - 2 : 0;
    BlankGroupFirst = Plan.GetBlankGroupFirst();
    StartDate = DateOf(Plan.GetStartDateTime());
    StartTimeOfDay = TimeOf(Plan.GetStartDateTime());
    EndDate = Plan.GetEndDate();
    EndDateActive = Plan.GetEndDateActive();
    for (int n = 0; n < 20; ++n) {
        ParameterTexts[size_t(n)] = Plan.GetParameterTextInfo()->GetParameterText(n + 1);
        ParameterValues[size_t(n)] = Plan.GetParameterInfo()->GetParameterValue(n + 1);
    }
    for (int r = 0; r < 8; ++r)
        TrimRounds[size_t(r)] = Plan.GetDoStdOnTrimRounds()->GetTrimRoundValue(TTrimRoundType(r + 1));
    TrimRounds[0] = true;
    Remark1 = Plan.GetRemark1();
    Remark2 = Plan.GetRemark2();
    Comment = Plan.GetComment();
    m_model->SetSelectedPlanType(Plan.GetPlanType());
    m_model->LoadWorkPlan(&Plan);
    m_model->LoadElements(&Plan);
    // Set again after the model has loaded the plan, so that the editor's selection is the last
    // word.
    m_model->SetPlanPeriodType(SelectedPeriodType());
    m_isoCopy->Assign(Plan.GetISOInfo());
    updateOK();
    changed();
}

// Without the write right it returns false before touching the plan. The other conditions behind
// OK are not checked here and are left to the caller.
bool TWorkPlanEditor::SaveWorkPlan(TWorkPlan &Plan)
{
    if (!MayWrite())
        return false;
    if (SelectedPlanType() != TPlanType::ptNoPlanType && SelectedPlanType() != Plan.GetPlanType())
        Plan.SetPlanType(SelectedPlanType());
    if (SelectedPeriodType() != PT::ptNone)
        Plan.SetPeriodType(SelectedPeriodType());
    Plan.SetUserID(m_id);
    Plan.SetText(m_name);
    for (int n = 0; n < 20; ++n) {
        Plan.GetParameterTextInfo()->SetParameterText(n + 1, ParameterTexts[size_t(n)]);
        Plan.GetParameterInfo()->SetParameterValue(n + 1, ParameterValues[size_t(n)]);
    }
    for (int f = 0; f < FieldCount; ++f)
        (Plan.*normSetters[f])(StoredNormTime(m_norm[size_t(f)]));
    for (int d = 0; d < DayCount; ++d)
        (Plan.*startSetters[d])(timeOf(m_start[size_t(d)]));
    Plan.SetGroupingA(GroupingA);
    Plan.SetGroupingB(GroupingB);
    Plan.SetDisplayedGroupingState(DisplayedGroupIndex >= 1 && DisplayedGroupIndex <= 10
                                       ? TDisplayedGroupingState(DisplayedGroupIndex + 2)
                                       : TDisplayedGroupingState(0));
    Plan.SetBlankGroupFirst(BlankGroupFirst);
    // Joins the two parts that LoadWorkPlan split: the date is the whole number of days and the
    // time the fraction, so 06:00 adds 0.25.
    Plan.SetStartDateTime(DateOf(StartDate) + TimeOf(StartTimeOfDay));
    Plan.SetEndDate(EndDate);
    Plan.SetEndDateActive(EndDateActive);
    for (int r = 0; r < 8; ++r)
        Plan.GetDoStdOnTrimRounds()->SetTrimRoundValue(TTrimRoundType(r + 1), TrimRounds[size_t(r)]);
    Plan.SetRemark1(Remark1);
    Plan.SetRemark2(Remark2);
    Plan.SetComment(Comment);
    Plan.GetISOInfo()->Assign(m_isoCopy.get());
    Plan.GetISOInfo()->Update();
    return true;
}

// For periods 1 to 3 the time includes the period's trim periods. All eight rounds are converted,
// whatever TrimRounds says, and the base period is added explicitly. Other period types are asked
// for directly.
double TWorkPlanEditor::OwnTime() const
{
    const PT period = SelectedPeriodType();
    if (period == PT::ptPeriod1 || period == PT::ptPeriod2 || period == PT::ptPeriod3) {
        TTrimRoundTypes rounds;
        for (int r = 1; r <= 8; ++r)
            rounds.Include(TTrimRoundType(r));
        TPeriodTypes periods = TrimRoundsToPeriodTypes(rounds, period);
        periods.Include(period);
        return m_model->GetPeriodsTime(periods, TObjectType::otAllObjects, TWorkType::wtAllTypes);
    }
    return m_model->GetPeriodTime(period, TObjectType::otAllObjects, TWorkType::wtAllTypes);
}

} // namespace kv::planning
