#pragma once
// The filters of the quality-control windows, without widgets: which inspections the tree shows
// (a period of the planned date, of the inspection's end or of another date, a state group, a
// send-to unit, an inspector and the special switches), the six settings the derived window keeps,
// and their named values in the window's registry key.
//
// Ownership: the filter owns its fields only; inspections and customers belong to the domain model.

#include "domain/helpers/DateRanges.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "platform/rtl/HashMap.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kv {
class TCustomer;
class TInspection;
class TRegistry;
} // namespace kv

namespace kv::quality {

// Period kinds of FilterPeriod: the ordinals of TPeriodRangeInspection (0 none … 36 finished since
// the last printed result).
inline constexpr int FilterPeriodLast = 36;
inline constexpr int FilterPeriodUserDefined = 13;
inline constexpr int FilterPeriodFinishedUserDefined = 34;

class TInspectionFilter {
public:
    using TClock = std::function<TDateTime()>;
    using TCustomers = std::function<std::vector<TCustomer *>()>;

    // Now for every filter (nullptr: the system clock).
    static void SetClock(TClock Clock);
    static TDateTime CurrentTime();

    // Customers: the customers the window shows (for the inspector menu and the "since last" kinds).
    explicit TInspectionFilter(TCustomers Customers = {});

    // --- The test ---------------------------------------------------------------------------------
    // FiltersActive and some filter set beyond the always-show switches.
    bool FiltersInEffect() const;
    // Whether the tree shows the inspection.
    bool InspectionPassesFilter(TInspection *Inspection);
    // Whether Tested (or, for the user-defined kinds and the "since last" kinds, their own date) lies
    // in the period FilterPeriod around Now; days compare by calendar date, both ends included.
    bool InspectionInPeriod(TInspection *Inspection, TDateTime Tested, TDateTime Now);
    // The latest export / printed-result time over the customers; 0 without any.
    TDateTime LastExportDateTime();
    TDateTime LastPrintedResultDateTime();
    // The non-empty identifiers of the plans' inspectors over every scheme of every customer, each once.
    void CollectInspectors();

    // While a scope stands (one fill of the tree) each inspection's end, the two latest dates and the
    // period's range are looked up once; outside it every look-up is made afresh. The filter's
    // values do not change during a fill.
    class TFillScope {
    public:
        explicit TFillScope(TInspectionFilter &Filter);
        ~TFillScope();
        TFillScope(const TFillScope &) = delete;
        TFillScope &operator=(const TFillScope &) = delete;

    private:
        TInspectionFilter &m_filter;
    };

    // --- Values -----------------------------------------------------------------------------------
    bool GetFiltersActive() const { return m_filtersActive; }
    int GetFilterPeriod() const { return m_filterPeriod; }
    TDateTime GetFilterStartDate() const { return m_filterStartDate; }
    TDateTime GetFilterEndDate() const { return m_filterEndDate; }
    TPeriodRangeUserDefinedDateType GetFilterDateType() const { return m_filterDateType; }
    TPeriodRangeGlobalType GetFilterUserDefinedPeriod() const { return m_filterUserDefinedPeriod; }
    TInspectionStateFilter GetFilterState() const { return m_filterState; }
    const QString &GetFilterSendTo() const { return m_filterSendTo; }
    const QString &GetFilterInspector() const { return m_filterInspector; }
    bool GetIncludeAlwaysStarted() const { return m_includeAlwaysStarted; }
    bool GetIncludeAlwaysAwaitingResults() const { return m_includeAlwaysAwaitingResults; }
    bool GetIncludeAlwaysNotStarted() const { return m_includeAlwaysNotStarted; }
    bool GetHideExportedToCSV() const { return m_hideExportedToCSV; }
    bool GetHideFinishedAndPrinted() const { return m_hideFinishedAndPrinted; }
    bool GetShowHiddenDone() const { return m_showHiddenDone; }
    bool GetShowInfoBoxAfterSync() const { return m_showInfoBoxAfterSync; }
    bool GetShowInfoBoxAfterExport() const { return m_showInfoBoxAfterExport; }
    bool GetHideOutOfFilterScope() const { return m_hideOutOfFilterScope; }
    bool GetNoAutoSyncWhileSending() const { return m_noAutoSyncWhileSending; }
    bool GetAutoAcceptOverwriting() const { return m_autoAcceptOverwriting; }
    const QStringList &Inspectors() const { return m_inspectors; }

    // A changed value is stored; the filters that decide what is shown then ask for a refresh of
    // the tree while filters are active (SetFiltersActive and SetShowHiddenDone always).
    void SetFiltersActive(bool Value);
    void SetFilterPeriod(int Value);
    void SetFilterState(TInspectionStateFilter Value);
    void SetFilterSendTo(const QString &Value);
    void SetFilterInspector(const QString &Value);
    void SetIncludeAlwaysStarted(bool Value);
    void SetIncludeAlwaysAwaitingResults(bool Value);
    void SetIncludeAlwaysNotStarted(bool Value);
    void SetHideExportedToCSV(bool Value);
    void SetHideFinishedAndPrinted(bool Value);
    void SetShowHiddenDone(bool Value);
    // Stored only.
    void SetFilterStartDate(TDateTime Value) { store(m_filterStartDate, Value); }
    void SetFilterEndDate(TDateTime Value) { store(m_filterEndDate, Value); }
    void SetFilterDateType(TPeriodRangeUserDefinedDateType Value) { store(m_filterDateType, Value); }
    void SetFilterUserDefinedPeriod(TPeriodRangeGlobalType Value) { store(m_filterUserDefinedPeriod, Value); }
    void SetShowInfoBoxAfterSync(bool Value) { store(m_showInfoBoxAfterSync, Value); }
    void SetShowInfoBoxAfterExport(bool Value) { store(m_showInfoBoxAfterExport, Value); }
    void SetHideOutOfFilterScope(bool Value) { store(m_hideOutOfFilterScope, Value); }
    void SetNoAutoSyncWhileSending(bool Value) { store(m_noAutoSyncWhileSending, Value); }
    void SetAutoAcceptOverwriting(bool Value) { store(m_autoAcceptOverwriting, Value); }

    // The tree is to be filled again with every node expanded.
    std::function<void()> OnRefresh;
    // Some value changed (the actions renew their checks).
    std::function<void()> OnChanged;

    // --- Registry ---------------------------------------------------------------------------------
    // Reads the values from the open key after the window's own; a missing or unreadable value keeps
    // the value the field has. The retired "Filter_State" is deleted. Assigns the fields directly
    // (no refresh).
    void ReadSettings(TRegistry &Registry);
    // Writes the values in the key's order.
    void WriteSettings(TRegistry &Registry) const;

private:
    template <typename T> void store(T &Field, const T &Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        changed(false);
    }
    template <typename T> void storeFilter(T &Field, const T &Value, bool Always)
    {
        if (Field == Value)
            return;
        Field = Value;
        changed(Always || m_filtersActive);
    }
    void changed(bool Refresh);
    TDateTime inspectEnd(TInspection *Inspection);
    TDateTime userDefinedDate(TInspection *Inspection);
    TDateTime latest(bool Printed);
    // The range of a period kind with a range of its own (not 0, 1, 13, 34 to 36) around Now.
    void periodRange(TDateTime Now, TDateTime &From, TDateTime &To);
    TDateTime latestOver(TDateTime (TCustomer::*Latest)() const) const;

    TCustomers m_customers;
    bool m_filtersActive = false;
    int m_filterPeriod = 1;
    TDateTime m_filterStartDate;
    TDateTime m_filterEndDate;
    TPeriodRangeUserDefinedDateType m_filterDateType = TPeriodRangeUserDefinedDateType::pruddtNone;
    TPeriodRangeGlobalType m_filterUserDefinedPeriod = TPeriodRangeGlobalType::prxNone;
    TInspectionStateFilter m_filterState = TInspectionStateFilter::isfNoFilter;
    QString m_filterSendTo;
    QString m_filterInspector;
    bool m_includeAlwaysStarted = true;
    bool m_includeAlwaysAwaitingResults = true;
    bool m_includeAlwaysNotStarted = false;
    bool m_hideExportedToCSV = false;
    bool m_hideFinishedAndPrinted = false;
    bool m_showHiddenDone = false;
    bool m_showInfoBoxAfterSync = false;
    bool m_showInfoBoxAfterExport = true;
    bool m_hideOutOfFilterScope = true;
    bool m_noAutoSyncWhileSending = false;
    bool m_autoAcceptOverwriting = false;
    QStringList m_inspectors;

    // What one fill looked up (see TFillScope).
    int m_fillDepth = 0;
    THashMap<TInspection *, TDateTime> m_ends;
    TDateTime m_latest[2] = {-1, -1};
    std::optional<std::pair<TDateTime, TDateTime>> m_fillRange;
};

} // namespace kv::quality
