/*
 * Decides which inspections the filter lets through and keeps its settings in the registry.
 * InspectionPassesFilter joins the target, state and inspector filters with InspectionInPeriod and
 * then applies the always-show and hide switches. While a TFillScope lives, the period's range,
 * the inspection ends and the latest export and print times are computed once and reused; the end
 * of the outermost scope drops them. Changes are reported by changed() through OnRefresh and
 * OnChanged.
 */
#include "quality/windows/InspectionFilter.h"

#include "domain/levels/Customers.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "platform/registry/Registry.h"

#include <algorithm>
#include <cmath>

namespace kv::quality {

namespace {

using TRange = TPeriodRangeGlobalType;
using TDateType = TPeriodRangeUserDefinedDateType;
using S = TInspectionState;

// One clock shared by all filters. It is empty until SetClock installs one, and installing an
// empty one brings CurrentTime back to Now().
TInspectionFilter::TClock &clock()
{
    static TInspectionFilter::TClock c;
    return c;
}

// These kinds test the end of the inspection instead of its start date. The numbers are saved as
// Filter_PeriodRange, so renumbering them would change the meaning of stored settings.
bool isFinishedKind(int Kind) { return Kind >= 24 && Kind <= FilterPeriodFinishedUserDefined; }

// Compares whole days, both ends included, by cutting off the time, which is the fraction of a
// TDateTime. From 45000.6 to 45002.0 takes in 45000.1 and 45002.9 but not 45003.0. When From lies
// on a later day than To, nothing matches.
bool dayInRange(TDateTime Day, TDateTime From, TDateTime To)
{
    const double day = std::floor(Day);
    return std::floor(From) <= day && day <= std::floor(To);
}

// A value read from the key: kept as the field is when it is missing or of another type, so one bad
// value never spoils the values after it.
template <typename Read> void readIf(const TRegistry &Registry, const char *Name, Read &&Assign)
{
    const QString name = QLatin1String(Name);
    if (!Registry.ValueExists(name))
        return;
    // Assign reads before it stores, so an ERegistryException leaves the field untouched. Other
    // exceptions go on to the caller.
    try {
        Assign(name);
    } catch (const ERegistryException &) {
    }
}

void readBool(const TRegistry &Registry, const char *Name, bool &Field)
{
    readIf(Registry, Name, [&](const QString &N) { Field = Registry.ReadBool(N); });
}

// An integer outside the enum is ignored like a missing value, so the field never takes a number
// the enum does not have.
template <typename E> void readEnum(const TRegistry &Registry, const char *Name, E &Field)
{
    readIf(Registry, Name, [&](const QString &N) {
        if (const int value = Registry.ReadInteger(N); InEnumRange<E>(value))
            Field = EnumValue<E>(value);
    });
}

} // namespace

void TInspectionFilter::SetClock(TClock Clock) { clock() = std::move(Clock); }

TDateTime TInspectionFilter::CurrentTime() { return clock() ? clock()() : Now(); }

// The end date copies the start date instead of asking the clock again, so both are the same
// moment. This needs m_filterStartDate to be declared before m_filterEndDate, as members are
// initialised in declaration order.
TInspectionFilter::TInspectionFilter(TCustomers Customers)
    : m_customers(std::move(Customers)), m_filterStartDate(CurrentTime()), m_filterEndDate(m_filterStartDate)
{
}

TInspectionFilter::TFillScope::TFillScope(TInspectionFilter &Filter) : m_filter(Filter) { ++m_filter.m_fillDepth; }

TInspectionFilter::TFillScope::~TFillScope()
{
    // Scopes may nest: with two open, the inner one lowers the depth to 1 and returns, and only
    // the outer one reaches 0 and clears. The values must not outlive the fill, since inspections
    // and customers can change after it.
    if (--m_filter.m_fillDepth > 0)
        return;
    m_filter.m_ends.Clear();
    // -1 means not yet known; 0 is a real answer, given when no customer has a date.
    m_filter.m_latest[0] = m_filter.m_latest[1] = -1;
    m_filter.m_fillRange.reset();
}

// Periods 0 and 1 mean no restriction, as in InspectionInPeriod. The always-show switches are not
// counted: alone they could only add to a list that already shows everything not hidden by hand.
bool TInspectionFilter::FiltersInEffect() const
{
    return m_filtersActive
        && (!m_filterSendTo.isEmpty() || !m_filterInspector.isEmpty()
            || m_filterState != TInspectionStateFilter::isfNoFilter || m_filterPeriod > 1 || m_hideExportedToCSV
            || m_hideFinishedAndPrinted);
}

bool TInspectionFilter::InspectionPassesFilter(TInspection *Inspection)
{
    // Needs both the done status and the hidden mark, so a hidden inspection that is no longer
    // done shows again. This holds with the filters off as well.
    const bool hiddenByHand = !m_showHiddenDone && Inspection->Status_Done() && Inspection->GetBeenHidden();
    if (!FiltersInEffect())
        return !hiddenByHand;

    bool match = true;
    // Upper case on both sides makes the comparison ignore case; the inspector's user ID is
    // compared the same way.
    if (!m_filterSendTo.isEmpty())
        match = Inspection->GetSyncReferenceName().toUpper() == m_filterSendTo.toUpper();
    if (m_filterState != TInspectionStateFilter::isfNoFilter)
        match = match && InspectionStateInInspectionStateFilter(Inspection->GetSampleState(), m_filterState);
    if (!m_filterInspector.isEmpty()) {
        // With an inspector filter set, an inspection without a plan or without an inspector
        // fails.
        TSamplingPlan *plan = Inspection->SamplingPlan();
        TBaseObject *inspector = plan ? plan->GetInspector() : nullptr;
        match = match && inspector && inspector->GetUserID().toUpper() == m_filterInspector.toUpper();
    }
    // The && skips the period test once another filter has failed, so the end of an inspection is
    // not worked out for nothing.
    bool result = match
        && InspectionInPeriod(Inspection, isFinishedKind(m_filterPeriod) ? inspectEnd(Inspection) : Inspection->GetStartDate(),
                              CurrentTime());

    // The always-show switches override the period and the other filters; the hide switches come
    // after them and win.
    const S state = Inspection->GetSampleState();
    if (m_includeAlwaysStarted && (state == S::sSendToManualInput || state == S::sSendToDevice || state == S::sReopenedForManualInput))
        result = true;
    if (m_includeAlwaysAwaitingResults && state == S::sAwaitingResults)
        result = true;
    // sNone counts as not started here.
    if (m_includeAlwaysNotStarted && (state == S::sNotStarted || state == S::sNone || state == S::sNotStartedCanceled))
        result = true;
    if (Inspection->GetBeenExportedToCSV() && m_hideExportedToCSV)
        result = false;
    // Unlike the export switch, this one looks at the state too: a printed inspection that has
    // been reopened stays visible.
    if (Inspection->GetBeenPrintedResult() && m_hideFinishedAndPrinted
        && (state == S::sAccepted || state == S::sRejected || state == S::sAcceptedWithoutInspection))
        result = false;
    // Applied last, so no always-show switch can bring back an inspection hidden by hand.
    return result && !hiddenByHand;
}

// Tested is the date the caller chose for the kind, the start or the end of the inspection.
// FilterPeriodUserDefined ignores it and picks its own date by m_filterDateType, and kinds 35 and
// 36 compare the finalization date instead.
bool TInspectionFilter::InspectionInPeriod(TInspection *Inspection, TDateTime Tested, TDateTime Now)
{
    const int kind = m_filterPeriod;
    switch (kind) {
    case FilterPeriodUserDefined:
        return dayInRange(userDefinedDate(Inspection), m_filterStartDate, m_filterEndDate);
    case FilterPeriodFinishedUserDefined:
        // Its own rule: the user-defined range on the end of the inspection.
        return dayInRange(Tested, m_filterStartDate, m_filterEndDate);
    // Kind 35 passes what was finalized after the latest export of any customer, kind 36 after the
    // latest print. The comparison is strict, so a finalization at that very moment does not pass.
    // Without customers the limit is 0 and any later date passes.
    case 35:
        return Inspection->GetFinalizationDateTime() > latest(false);
    case 36:
        return Inspection->GetFinalizationDateTime() > latest(true);
    default:
        break;
    }
    // Kinds 0 and 1 pass everything. The upper bound also guards periodRange, which casts the
    // number to an enum.
    if (kind <= 1 || kind > FilterPeriodLast)
        return true;
    TDateTime from = 0, to = 0;
    periodRange(Now, from, to);
    return dayInRange(Tested, from, to);
}

// Gives the day range of the current period. The first call in a fill fixes it and later calls
// ignore their Now, so a fill that runs past midnight still tests all inspections against the same
// days.
void TInspectionFilter::periodRange(TDateTime Now, TDateTime &From, TDateTime &To)
{
    // One fill asks for the same range thousands of times.
    if (m_fillDepth > 0 && m_fillRange) {
        From = m_fillRange->first;
        To = m_fillRange->second;
        return;
    }
    if (m_filterPeriod == 32) {
        // The last three months count back from today, not from the first of a month.
        From = IncMonth(Now, -3);
        // On 15 May the range is 15 February to 15 May, and dayInRange counts both end days.
        To = Now;
    } else {
        // The other kinds name the ranges of the period functions (a finished kind the plain one).
        PeriodRangeGetDates(PeriodRangeConvert(EnumValue<TPeriodRangeInspection>(m_filterPeriod)), Now, 0, From, To);
    }
    if (m_fillDepth > 0)
        m_fillRange.emplace(From, To);
}

// Outside a fill the end is computed on each call, because no scope would drop a stored one.
// Within a fill it is kept by the inspection's address, so an inspection must not be deleted and
// another created while the fill runs.
TDateTime TInspectionFilter::inspectEnd(TInspection *Inspection)
{
    if (m_fillDepth == 0)
        return Inspection->InspectEnd();
    if (const TDateTime *known = m_ends.Find(Inspection))
        return *known;
    const TDateTime end = Inspection->InspectEnd();
    m_ends.Insert(Inspection, end);
    return end;
}

// The date that FilterPeriodUserDefined tests. Only the end date goes through the store of the
// fill; pruddtNone and the planned date both lead to the start date.
TDateTime TInspectionFilter::userDefinedDate(TInspection *Inspection)
{
    switch (m_filterDateType) {
    case TDateType::pruddtGeneratedDate:
        return Inspection->GetGenerateDateTime();
    case TDateType::pruddtInspectionStartedDate:
        return Inspection->InspectStart();
    case TDateType::pruddtInspectionEndedDate:
        return inspectEnd(Inspection);
    case TDateType::pruddtFinalizationDate:
        return Inspection->GetFinalizationDateTime();
    case TDateType::pruddtPrintedResultDate:
        return Inspection->GetPrintedResultDateTime();
    case TDateType::pruddtExportedResultDate:
        return Inspection->GetExportedResultDateTime();
    case TDateType::pruddtFileActionDate:
        return Inspection->GetFileDateTime();
    case TDateType::pruddtNone:
    case TDateType::pruddtPlannedInspectionDate:
        break;
    }
    return Inspection->GetStartDate();
}

// Printed doubles as the index into m_latest: 0 holds the export time, 1 the print time. Within a
// fill the customers are walked once for each of the two.
TDateTime TInspectionFilter::latest(bool Printed)
{
    if (m_fillDepth > 0 && m_latest[Printed] >= 0)
        return m_latest[Printed];
    const TDateTime value = Printed ? LastPrintedResultDateTime() : LastExportDateTime();
    if (m_fillDepth > 0)
        m_latest[Printed] = value;
    return value;
}

// The member pointer chooses which date is read, so export and print share one loop. The result is
// 0 when there is no customer source, no customer or no date above 0.
TDateTime TInspectionFilter::latestOver(TDateTime (TCustomer::*Latest)() const) const
{
    TDateTime last = 0;
    for (TCustomer *customer : m_customers ? m_customers() : std::vector<TCustomer *>{})
        last = std::max(last, (customer->*Latest)());
    return last;
}

TDateTime TInspectionFilter::LastExportDateTime() { return latestOver(&TCustomer::GetLastInspectionExportDateTime); }

TDateTime TInspectionFilter::LastPrintedResultDateTime() { return latestOver(&TCustomer::GetLastInspectionPrintResultDateTime); }

// Rebuilds the list of inspector IDs from the customers' schemes and their plans, each ID once and
// in the order first met. Missing lists end their loop at once, and a plan without an inspector or
// with an empty ID adds nothing.
void TInspectionFilter::CollectInspectors()
{
    m_inspectors.clear();
    for (TCustomer *customer : m_customers ? m_customers() : std::vector<TCustomer *>{}) {
        TSamplingSchemeList *schemes = customer->GetSamplingSchemeList();
        for (int s = 0; schemes && s < schemes->GetCount(); ++s) {
            TSamplingPlanList *plans = schemes->GetItems(s)->GetSamplingPlanList();
            for (int p = 0; plans && p < plans->GetCount(); ++p) {
                TBaseObject *inspector = plans->GetSamplingPlan(p)->GetInspector();
                const QString id = inspector ? inspector->GetUserID() : QString();
                if (!id.isEmpty() && !m_inspectors.contains(id))
                    m_inspectors << id;
            }
        }
    }
}

// The range is dropped before OnRefresh, which may fill the list again at once. The inspection
// ends and latest times stay, as they do not depend on the settings. OnChanged comes last, when
// the refresh is done.
void TInspectionFilter::changed(bool Refresh)
{
    m_fillRange.reset(); // the range follows the period
    if (Refresh && OnRefresh)
        OnRefresh();
    if (OnChanged)
        OnChanged();
}

// SetFiltersActive and SetShowHiddenDone pass true as the last argument, the other setters false.
// These two can change the list while the filters are off; the values of the others count only
// when m_filtersActive is set.
void TInspectionFilter::SetFiltersActive(bool Value) { storeFilter(m_filtersActive, Value, true); }
void TInspectionFilter::SetFilterPeriod(int Value) { storeFilter(m_filterPeriod, Value, false); }
void TInspectionFilter::SetFilterState(TInspectionStateFilter Value) { storeFilter(m_filterState, Value, false); }
void TInspectionFilter::SetFilterSendTo(const QString &Value) { storeFilter(m_filterSendTo, Value, false); }
void TInspectionFilter::SetFilterInspector(const QString &Value) { storeFilter(m_filterInspector, Value, false); }
void TInspectionFilter::SetIncludeAlwaysStarted(bool Value) { storeFilter(m_includeAlwaysStarted, Value, false); }
void TInspectionFilter::SetIncludeAlwaysAwaitingResults(bool Value) { storeFilter(m_includeAlwaysAwaitingResults, Value, false); }
void TInspectionFilter::SetIncludeAlwaysNotStarted(bool Value) { storeFilter(m_includeAlwaysNotStarted, Value, false); }
void TInspectionFilter::SetHideExportedToCSV(bool Value) { storeFilter(m_hideExportedToCSV, Value, false); }
void TInspectionFilter::SetHideFinishedAndPrinted(bool Value) { storeFilter(m_hideFinishedAndPrinted, Value, false); }
void TInspectionFilter::SetShowHiddenDone(bool Value) { storeFilter(m_showHiddenDone, Value, true); }

// Writes the fields directly instead of through the setters, so OnChanged comes once, at the end,
// and OnRefresh not at all. A value that is missing or unreadable leaves its field as it was,
// except for the two texts.
void TInspectionFilter::ReadSettings(TRegistry &Registry)
{
    readBool(Registry, "FiltersActive", m_filtersActive);
    readIf(Registry, "Filter_PeriodRange", [&](const QString &N) {
        // A number out of range keeps the present period, so periodRange never gets one it cannot
        // cast.
        if (const int kind = Registry.ReadInteger(N); kind >= 0 && kind <= FilterPeriodLast)
            m_filterPeriod = kind;
    });
    readBool(Registry, "Filter_IncludeAlwaysStarted", m_includeAlwaysStarted);
    readBool(Registry, "Filter_IncludeAlwaysAwaitingResults", m_includeAlwaysAwaitingResults);
    readBool(Registry, "Filter_IncludeAlwaysShowNotStartedInspections", m_includeAlwaysNotStarted);
    readEnum(Registry, "Filter_UserDefinedRangeDateType", m_filterDateType);
    readIf(Registry, "Filter_StartDate", [&](const QString &N) { m_filterStartDate = Registry.ReadDateTime(N); });
    readIf(Registry, "Filter_EndDate", [&](const QString &N) { m_filterEndDate = Registry.ReadDateTime(N); });
    // Read after the two dates, because a relative range computes them anew and has to replace the
    // stored ones. Ranges up to prxUserDefinedRange keep the stored dates.
    readEnum(Registry, "Filter_UserDefinedPeriodRange", m_filterUserDefinedPeriod);
    // A relative range follows the calendar from one opening of the window to the next.
    if (Ord(m_filterUserDefinedPeriod) > Ord(TRange::prxUserDefinedRange))
        PeriodRangeGetDates(m_filterUserDefinedPeriod, CurrentTime(), 0, m_filterStartDate, m_filterEndDate);
    readBool(Registry, "Filter_HideInspectionsAllreadyExportedToCSV", m_hideExportedToCSV);
    readBool(Registry, "Filter_HideInspectionsFinishedAndPrinted", m_hideFinishedAndPrinted);
    // Cleared first, so a missing text means no filter instead of keeping the earlier one; the
    // same goes for the inspector.
    m_filterSendTo.clear();
    readIf(Registry, "Filter_SendToUnit", [&](const QString &N) { m_filterSendTo = Registry.ReadString(N); });
    m_filterInspector.clear();
    readIf(Registry, "Filter_Inspector", [&](const QString &N) { m_filterInspector = Registry.ReadString(N); });
    // The retired state value numbered the states otherwise: it is dropped, not translated.
    if (Registry.ValueExists(QStringLiteral("Filter_State"))) {
        // The reset comes before Filter_StateV2 is read, so the newer value wins where both exist.
        // If the old value cannot be deleted, the next reading simply drops it again.
        m_filterState = TInspectionStateFilter::isfNoFilter;
        try {
            Registry.DeleteValue(QStringLiteral("Filter_State"));
        } catch (const ERegistryException &) {
        }
    }
    readEnum(Registry, "Filter_StateV2", m_filterState);
    readBool(Registry, "Setting_ShowInfoBoxAfterSync", m_showInfoBoxAfterSync);
    readBool(Registry, "Setting_AutoAcceptOverwritingOfCustomerInfoFiles", m_autoAcceptOverwriting);
    readBool(Registry, "Setting_NoAutoSyncWhileSendingInspections", m_noAutoSyncWhileSending);
    readBool(Registry, "Setting_ShowInfoBoxExporingResults", m_showInfoBoxAfterExport);
    readBool(Registry, "Setting_HideInspectionsOutOfFilterScope", m_hideOutOfFilterScope);
    readBool(Registry, "Setting_ShowHiddenDoneInspections", m_showHiddenDone);
    if (OnChanged)
        OnChanged();
}

// The names must match those in ReadSettings letter for letter, odd spellings included; a name
// changed on one side loses the user's stored setting.
void TInspectionFilter::WriteSettings(TRegistry &Registry) const
{
    Registry.WriteBool(QStringLiteral("FiltersActive"), m_filtersActive);
    Registry.WriteInteger(QStringLiteral("Filter_PeriodRange"), m_filterPeriod);
    Registry.WriteDateTime(QStringLiteral("Filter_StartDate"), m_filterStartDate);
    Registry.WriteDateTime(QStringLiteral("Filter_EndDate"), m_filterEndDate);
    Registry.WriteInteger(QStringLiteral("Filter_UserDefinedPeriodRange"), Ord(m_filterUserDefinedPeriod));
    Registry.WriteInteger(QStringLiteral("Filter_UserDefinedRangeDateType"), Ord(m_filterDateType));
    Registry.WriteBool(QStringLiteral("Filter_IncludeAlwaysStarted"), m_includeAlwaysStarted);
    Registry.WriteBool(QStringLiteral("Filter_IncludeAlwaysAwaitingResults"), m_includeAlwaysAwaitingResults);
    Registry.WriteBool(QStringLiteral("Filter_IncludeAlwaysShowNotStartedInspections"), m_includeAlwaysNotStarted);
    Registry.WriteBool(QStringLiteral("Filter_HideInspectionsAllreadyExportedToCSV"), m_hideExportedToCSV);
    Registry.WriteBool(QStringLiteral("Filter_HideInspectionsFinishedAndPrinted"), m_hideFinishedAndPrinted);
    Registry.WriteString(QStringLiteral("Filter_SendToUnit"), m_filterSendTo);
    Registry.WriteString(QStringLiteral("Filter_Inspector"), m_filterInspector);
    // Enums are stored as their ordinals, so inserting or reordering values changes what saved
    // settings mean, unless the value gets a new name as this one did.
    Registry.WriteInteger(QStringLiteral("Filter_StateV2"), Ord(m_filterState));
    Registry.WriteBool(QStringLiteral("Setting_ShowInfoBoxAfterSync"), m_showInfoBoxAfterSync);
    Registry.WriteBool(QStringLiteral("Setting_AutoAcceptOverwritingOfCustomerInfoFiles"), m_autoAcceptOverwriting);
    Registry.WriteBool(QStringLiteral("Setting_NoAutoSyncWhileSendingInspections"), m_noAutoSyncWhileSending);
    Registry.WriteBool(QStringLiteral("Setting_ShowInfoBoxExporingResults"), m_showInfoBoxAfterExport);
    Registry.WriteBool(QStringLiteral("Setting_HideInspectionsOutOfFilterScope"), m_hideOutOfFilterScope);
    Registry.WriteBool(QStringLiteral("Setting_ShowHiddenDoneInspections"), m_showHiddenDone);
}

} // namespace kv::quality
