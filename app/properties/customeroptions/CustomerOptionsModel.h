#pragma once
// The customer options without their widgets: the values of the pages held as plain values,
// loaded from a customer page by page and stored back in one fixed order, the set of controls the
// user changed (only the general options store just those), the suggestion lists drawn from the
// other customers, the folder-link rules and the work-speed factor captions. The dialog
// (TCustomerOptionsNewForm) binds its controls to it.
//
// Pages are numbered as the option tree's nodes (0-12).
//
// The customers and profiles it refers to belong to the domain's lists; the model owns only its
// values and the working copy of the cost groups (in TCustomerCostGroups).

#include "app/properties/customeroptions/CustomerCostGroups.h"
#include "app/properties/customeroptions/CustomerNames.h"
#include "app/properties/customeroptions/CustomerRoundsTrim.h"

#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

class TBaseObject;
class TCustomer;

namespace customeroptions {

inline constexpr int PageCount = 13;
inline constexpr int WorkTypeCount = 11;

enum TOptionPage : int {
    opGeneralOptions, opConnections, opWorkSpeedAndPersSupp, opCosts, opCalculationProduction,
    opCalculationOther, opTrim, opTrimCADGraphics, opPlanTypes, opFrequencyTexts, opContactTypes,
    opProgramSymbols, opPatternTypeHeaders
};

// Page 0.
struct TGeneralValues {
    QString Consultant, CurrentStatus, FolderLink, ImageFolderLink;
    bool UseAltLevelNames = false;
    QString AltLevel5Name, AltLevel6Name;
    bool UseUserNoAsPrimary = false;
    int DisplayModeItem = 0;  // TDisplayModes ordinal
    int ThoroughTxtItem = 0;  // -1: none selected
    int SelectedPeriodItem = 0; // 0 "Active period", 1 "All periods"
    int GroupingItem = 0;

    // The dependent lists of the display mode.
    bool ThoroughTxtEnabled() const { return DisplayModeItem >= 3 && DisplayModeItem <= 5; }
    bool SelectedPeriodEnabled() const { return DisplayModeItem == 1; }
};

// Page 1: the connections by the profiles' OIDs, without a range of their own, so that any stored
// connection loads and stores unchanged.
struct TConnectionValues {
    QString BasisSetID; // the set's UserID; empty: none
    std::int32_t CalendarID = 0;
    std::int32_t CalendarYear = 0;
    std::int32_t PeriodID = 0;
};

// What the connections give the calculation.
struct TCalculationData {
    double Weeks = 0, Months = 0, Holidays = 0;
    std::array<double, 3> PeriodDays{};
    // 0 hidden, 1-3 the row of that period, -1 unchanged.
    int HolidayRow = -1;
    bool CalendarDataFound = false;
    bool PeriodProfileFound = false;
    // The headers of the three period rows (and of the cost period buttons).
    std::array<QString, 3> PeriodNames;
};

// Pages 2 and 4, by work type 1-11 (index 0 cleaning).
struct TProductionValues {
    std::array<int, WorkTypeCount> WorkSpeed{};
    std::array<double, WorkTypeCount> PersonalSupp{};
    std::array<bool, WorkTypeCount> Include{}; // index 0 (cleaning) is always included
    std::array<bool, WorkTypeCount> SpeedFactor{}, SuppFactor{};
};

class TCustomerOptionsModel {
public:
    TCustomerOptionsModel();
    // The rounds' rules refer back to the model's connections.
    TCustomerOptionsModel(const TCustomerOptionsModel &) = delete;
    TCustomerOptionsModel &operator=(const TCustomerOptionsModel &) = delete;

    // --- Class-level state ------------------------------------------------------------------------
    // The page to show when the form opens (the one used last).
    static int StartPage();
    static void SetStartPage(int Index);
    // The cost period shown on the costs page (1-6; 0 without one).
    static int CostPeriod();
    static void SetCostPeriod(int Period);
    // Both back to their first values (page 0, period 1).
    static void ResetClassState();

    // --- Customers ----------------------------------------------------------------------------------
    // Collects the customers of the domain's level list (below countries, regions, branches and
    // groups), in order.
    void CollectCustomers();
    const std::vector<TCustomer *> &Customers() const { return m_customers; }
    void SetCustomers(std::vector<TCustomer *> Customers) { m_customers = std::move(Customers); }
    // The distinct non-empty values of a customer text, the first spelling of each (letter case
    // ignored), in customer order.
    QStringList Suggestions(QString (TCustomer::*Getter)() const) const;
    // For a header box (row of TCustomerHeaders): each customer's own header, whether in use or
    // not, and the standard header, each once in the same way.
    QStringList HeaderSuggestions(int Row) const;

    // The customer being edited (not owned); nullptr: none. Default mode: the domain's default customer.
    TCustomer *Customer() const { return m_customer; }
    void SetCustomer(TCustomer *Customer);
    bool DefaultMode() const { return m_defaultMode; }
    // Save and "Default" need a customer; "Default" outside default mode.
    bool CanSave() const { return m_customer != nullptr; }
    bool CanLoadDefaults() const { return m_customer != nullptr && !m_defaultMode; }

    // --- Changed controls ---------------------------------------------------------------------------
    // Records the control (by its object name) unless loading.
    void NoteChanged(const QString &Control);
    bool Changed(const QString &Control) const { return m_changed.contains(Control); }
    bool Loading() const { return m_loading; }
    void SetLoading(bool Value) { m_loading = Value; }

    // --- Load and store -----------------------------------------------------------------------------
    // Page 0-12 of Source, or every page for -1; other pages nothing. A null source loads nothing.
    void LoadOptions(TCustomer *Source, int Page);
    // Writes every page into the target (the domain's default customer when the customer carries
    // the default mark). Nothing without a customer.
    void StoreOptions();
    // The store target of StoreOptions; nullptr without a customer.
    TCustomer *StoreTarget() const;

    TGeneralValues General;
    TConnectionValues Connections;
    TProductionValues Production;
    TCustomerCostGroups Costs;
    TCustomerRounds Rounds;
    TCustomerTrim Trim;
    TCustomerTrimGraphics TrimGraphics;
    TCustomerPlanTypes PlanTypes;
    TCustomerFrequencyTexts FrequencyTexts;
    TCustomerContactNames ContactNames;
    TCustomerISONames ISONames;
    TCustomerHeaders Headers;

    // --- Connections --------------------------------------------------------------------------------
    // The set's calendar, year and period profile replace the connections; false when there is no
    // set with that ID.
    bool TakeBasisSet(const QString &BasisSetID);
    // The name of the set, calendar or period profile of the connection: empty for no set or a
    // negative ID, "<< The object do not exists! >>" when none has it.
    QString BasisSetName() const;
    QString CalendarName() const;
    QString PeriodName() const;
    TCalculationData CalculationData() const;
    // Occurrences per day of a frequency under the period profile and calendar year shown; 0
    // without the profile, or without the year's data for what depends on days.
    double DailyFrequency(TFreqPeriodType Kind, int Count) const;

    // --- Work speeds ---------------------------------------------------------------------------------
    static int ClampSpeed(int Value) { return Value < 0 ? 0 : Value > 250 ? 250 : Value; }
    static double ClampSupplement(double Value) { return Value < 0 ? 0 : Value > 25 ? 25 : Value; }
    // "0.90" for a speed of 90 with the factor on; "1.00" with it off (Locale's separator).
    static QString SpeedFactorCaption(int Speed, bool Down, const QLocale &Locale = QLocale());
    // "1.0250" for a supplement of 2.5 with the factor on; "1.0000" off.
    static QString SupplementFactorCaption(double Supplement, bool Down, const QLocale &Locale = QLocale());
    // The production popup: 0 "All", 1 "None", 2 "Cleaning, Technical, Machine".
    void ApplyProductionPreset(int Preset);

    // --- Folder links ----------------------------------------------------------------------------------
    // The database folder; the collector's data path unless a test sets another.
    std::function<QString()> DataPath;
    // Where the folder browser starts for the link text.
    static QString FolderStart(const QString &DataPath, const QString &Link);
    // The link a chosen folder is stored as: empty for the database folder itself, relative for a
    // folder inside it, else the full path. Inside is decided on canonical paths, so a link through
    // a symbolic link that leads out of the folder stays absolute.
    static QString FolderToLink(const QString &DataPath, const QString &Chosen);

private:
    void loadGeneral(TCustomer &Source);
    void loadConnections(TCustomer &Source);
    void loadWorkSpeeds(TCustomer &Source);
    void loadProduction(TCustomer &Source);
    void storeGeneral(TCustomer &Target);
    void storeConnections(TCustomer &Target);
    void storeWorkSpeeds(TCustomer &Target);
    void storeProduction(TCustomer &Target);

    std::vector<TCustomer *> m_customers;
    TCustomer *m_customer = nullptr;
    bool m_defaultMode = false;
    bool m_loading = false;
    QSet<QString> m_changed;
};

} // namespace customeroptions
} // namespace kv
