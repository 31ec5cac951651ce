/*
 * The model holds the values of the option pages between a customer record and the form.
 * SetCustomer picks the customer and loads all pages; LoadOptions can refill one page, also from
 * another customer; StoreOptions writes everything to the customer that StoreTarget names. General
 * options are written only for controls reported through NoteChanged, the other pages in full.
 * Links to basis sets, calendars and periods are kept as IDs and resolved in the global lists at
 * each use. The start page and the cost period are shared by all models and outlive them.
 */
#include "app/properties/customeroptions/CustomerOptionsModel.h"

#include "app/calc/UCalcModel.h"
#include "app/shell/StdFunctions.h"
#include "domain/core/PDInterface.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "persistence/collector/Collector.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/Translate.h"

#include <QDir>
#include <QFileInfo>

namespace kv::customeroptions {

namespace {

// Shared by all model objects, so a new form starts where the last one left off until
// ResetClassState.
int g_startPage = 0;
// TCustomerCostGroups reads and changes this through CostPeriod and SetCostPeriod; 0 means no
// period is shown.
int g_costPeriod = 1;

const char *const notFound = KV_TR_NOOP("<< The object do not exists! >>");

// The fields of the work speed and the supplement by work type 1-11.
TFactorField fieldOf(int Index)
{
    // The start value keeps the result defined should FactorFieldOf leave f untouched.
    TFactorField f = TFactorField::Cleaning;
    FactorFieldOf(TWorkType(Index + 1), f);
    return f;
}

// The production switches by work type: inclusion (none for cleaning) and the two factors.
using TBoolGet = bool (TCustomer::*)() const;
using TBoolSet = void (TCustomer::*)(bool);
// The member order matters: KV_SW and the cleaning row fill it by position.
struct TProductionSwitches {
    TBoolGet GetIncl;
    TBoolSet SetIncl;
    TBoolGet GetF1;
    TBoolSet SetF1;
    TBoolGet GetF2;
    TBoolSet SetF2;
};
#define KV_SW(Incl, F)                                                                             \
    {&TCustomer::GetIncl##Incl, &TCustomer::SetIncl##Incl, &TCustomer::GetIncl##F##Factor1,         \
     &TCustomer::SetIncl##F##Factor1, &TCustomer::GetIncl##F##Factor2, &TCustomer::SetIncl##F##Factor2}
// Row i belongs to work type i + 1. Cleaning has null inclusion pointers, which loadProduction
// reads as included and storeProduction skips.
const std::array<TProductionSwitches, WorkTypeCount> productionSwitches = {{
    {nullptr, nullptr, &TCustomer::GetInclCleaningFactor1, &TCustomer::SetInclCleaningFactor1,
     &TCustomer::GetInclCleaningFactor2, &TCustomer::SetInclCleaningFactor2},
    KV_SW(TechnicalTime, Technical), KV_SW(ServiceTime, Service), KV_SW(WindowCleanTime, WindowClean),
    KV_SW(OutdoorWorkTime, OutdoorWork), KV_SW(MachineTime, Machine), KV_SW(InspectionTime, Inspection),
    KV_SW(QualInspecTime, QualInspec), KV_SW(OtherWork1Time, OtherWork1), KV_SW(OtherWork2Time, OtherWork2),
    KV_SW(OtherWork3Time, OtherWork3),
}};
#undef KV_SW

// The thorough-text list: item index to value; the divided-symbols value is not offered.
constexpr std::array<TWeekPlanningThoroughTxt, 6> thoroughItems = {
    TWeekPlanningThoroughTxt::wptFloor, TWeekPlanningThoroughTxt::wptInventory,
    TWeekPlanningThoroughTxt::wptFloorAndInventory, TWeekPlanningThoroughTxt::wptFloorOrInventory,
    TWeekPlanningThoroughTxt::wptFloorOrInventoryDivided, TWeekPlanningThoroughTxt::wptCleaningDays};

// A value that is not offered shows as item 0. The customer still keeps it as long as the control
// is not changed, because storeGeneral writes changed controls only.
int thoroughItemOf(TWeekPlanningThoroughTxt Value)
{
    for (size_t i = 0; i < thoroughItems.size(); ++i)
        if (thoroughItems[i] == Value)
            return int(i);
    return 0;
}

// Item 0 stands for every state outside departments A-J; dgsDepartmentA gives 1 and dgsDepartmentJ
// 10, provided the enum values are consecutive.
int groupingItemOf(TDisplayedGroupingState State)
{
    const int v = int(State);
    return v >= int(TDisplayedGroupingState::dgsDepartmentA) && v <= int(TDisplayedGroupingState::dgsDepartmentJ)
               ? v - int(TDisplayedGroupingState::dgsDepartmentA) + 1
               : 0;
}

// The reverse of groupingItemOf: item 1 gives dgsDepartmentA + 0, item 10 dgsDepartmentA + 9, and
// other items dgsNone.
TDisplayedGroupingState groupingOfItem(int Item)
{
    return Item >= 1 && Item <= 10 ? TDisplayedGroupingState(int(TDisplayedGroupingState::dgsDepartmentA) + Item - 1)
                                   : TDisplayedGroupingState::dgsNone;
}

TBaseList *globalList(TGlobalListKind Kind)
{
    TBaseList *list = TPDList::GetInstance()->GetList(Kind);
    if (list)
        list->GetCount(); // a look-up alone does not load the list
    return list;
}

// A negative OID gives an empty name. From zero up the list is searched, and a miss gives the
// not-found text, so a lost link stays visible.
QString nameByOID(TGlobalListKind Kind, std::int32_t OID)
{
    if (OID < 0)
        return {};
    TBaseList *list = globalList(Kind);
    TBaseObject *obj = list ? list->GetItemByID(OID) : nullptr;
    return obj ? obj->GetText() : ResourceString(notFound);
}

// Null for an OID of 0 or less, a missing list, an unknown OID or an object of another class.
// Callers rely on 0 meaning no link, as loadConnections stores it.
template <typename T> T *byOID(TGlobalListKind Kind, std::int32_t OID)
{
    TBaseList *list = OID > 0 ? globalList(Kind) : nullptr;
    return list ? dynamic_cast<T *>(list->GetItemByID(OID)) : nullptr;
}

// Basis sets are linked by user ID, a text, unlike calendars and periods, which are linked by OID.
TBasisSet *basisSetByID(const QString &UserID)
{
    TBaseList *list = UserID.isEmpty() ? nullptr : globalList(TGlobalListKind::glBasisSet);
    return list ? dynamic_cast<TBasisSet *>(list->GetItemByID(UserID)) : nullptr;
}

// Adds a non-empty value unless the list holds it already in any letter case.
void addDistinct(QStringList &List, QSet<QString> &Seen, const QString &Value)
{
    if (Value.isEmpty())
        return;
    // The folded key is only for comparing; the list keeps the first spelling met. After "Zone",
    // the value "ZONE" is dropped.
    const QString key = Value.toCaseFolded();
    if (Seen.contains(key))
        return;
    Seen.insert(key);
    List.append(Value);
}

// Compares addresses, so a copy of the default customer does not count as the default.
bool isDefaultCustomer(const TCustomer &Customer)
{
    return &Customer == TPDList::GetInstance()->GetDefaultCustomer();
}

} // namespace

TCustomerOptionsModel::TCustomerOptionsModel()
{
    // Asks for the collector at each call, so the path follows the collector of that moment;
    // without one it is empty.
    DataPath = [] {
        ICollector *collector = TCollectorFactory::Existing();
        return collector ? collector->GetDataPath() : QString();
    };
    Costs.SalaryList = [] { return TPDList::GetInstance()->GetSalaryList(); };
    // The callback holds this model's address. It must not be called after the model is gone, and
    // a copy of Rounds would still ask this model.
    Rounds.DailyFrequency = [this](TFreqPeriodType Kind, int Count) { return DailyFrequency(Kind, Count); };
}

int TCustomerOptionsModel::StartPage() { return g_startPage; }
void TCustomerOptionsModel::SetStartPage(int Index) { g_startPage = Index; }
int TCustomerOptionsModel::CostPeriod() { return g_costPeriod; }
void TCustomerOptionsModel::SetCostPeriod(int Period) { g_costPeriod = Period; }

void TCustomerOptionsModel::ResetClassState()
{
    g_startPage = 0;
    g_costPeriod = 1;
}

// Gathers plain pointers for the suggestion lists. Customers added later are missing until this
// runs again.
void TCustomerOptionsModel::CollectCustomers()
{
    m_customers.clear();
    // A std::function, because the lambda has to call itself by name to go down the level tree.
    const std::function<void(TBaseList *)> walk = [&](TBaseList *List) {
        if (!List)
            return;
        for (int i = 0; i < List->GetCount(); ++i) {
            auto *level = dynamic_cast<TLevel *>(List->GetItem(i));
            if (!level)
                continue;
            // Level types smaller than ltCustomer lie above the customers, so only those are
            // opened. The walk never goes below a customer.
            if (auto *customer = dynamic_cast<TCustomer *>(level); customer && level->GetLevelType() == TLevelType::ltCustomer)
                m_customers.push_back(customer);
            else if (level->GetLevelType() < TLevelType::ltCustomer)
                walk(level->GetLevelList());
        }
    };
    walk(TPDList::GetInstance()->GetLevelList());
}

QStringList TCustomerOptionsModel::Suggestions(QString (TCustomer::*Getter)() const) const
{
    QStringList result;
    QSet<QString> seen;
    for (TCustomer *customer : m_customers)
        addDistinct(result, seen, (customer->*Getter)());
    return result;
}

// The standard header enters after the first customer's own one, and later tries are dropped as
// duplicates. With own headers "" and "Zone" and the standard "Floor" the result is "Floor",
// "Zone". Without collected customers the list is empty.
QStringList TCustomerOptionsModel::HeaderSuggestions(int Row) const
{
    QStringList result;
    if (Row < 0 || Row >= HeaderCount)
        return result;
    QSet<QString> seen;
    const QString standard = TCustomerHeaders::Standard(Row);
    for (TCustomer *customer : m_customers) {
        addDistinct(result, seen, TCustomerHeaders::OwnHeader(*customer, Row));
        addDistinct(result, seen, standard);
    }
    return result;
}

void TCustomerOptionsModel::SetCustomer(TCustomer *Customer)
{
    m_customer = Customer;
    // A null customer turns default mode off and loads nothing, so the page values stay as they
    // were.
    m_defaultMode = Customer && Customer == dynamic_cast<TCustomer *>(TPDList::GetInstance()->GetDefaultCustomer());
    if (Customer)
        LoadOptions(Customer, -1);
}

void TCustomerOptionsModel::NoteChanged(const QString &Control)
{
    // While m_loading is set, changes that come from filling the controls are not taken for edits;
    // otherwise storeGeneral would write untouched fields.
    if (!m_loading)
        m_changed.insert(Control);
}

// Page -1 loads every page, another number just that one, leaving edits on the other pages alone.
// Source need not be the customer being edited: the values are only copied here, and StoreOptions
// still writes to StoreTarget.
void TCustomerOptionsModel::LoadOptions(TCustomer *Source, int Page)
{
    if (!Source || Page < -1 || Page >= PageCount)
        return;
    const bool all = Page == -1;
    if (all || Page == opGeneralOptions)
        loadGeneral(*Source);
    if (all || Page == opConnections)
        loadConnections(*Source);
    if (all || Page == opWorkSpeedAndPersSupp)
        loadWorkSpeeds(*Source);
    if (all || Page == opCosts)
        Costs.Load(*Source->GetCostInfo());
    if (all || Page == opCalculationProduction)
        loadProduction(*Source);
    if (all || Page == opCalculationOther)
        Rounds.Load(*Source);
    // The default customer's used rounds are no template for others.
    if (all || Page == opTrim)
        Trim.Load(*Source, !isDefaultCustomer(*Source));
    if (all || Page == opTrimCADGraphics)
        TrimGraphics.Load(*Source);
    if (all || Page == opPlanTypes)
        PlanTypes.Load(*Source);
    if (all || Page == opFrequencyTexts)
        FrequencyTexts.Load(*Source);
    if (all || Page == opContactTypes)
        ContactNames.Load(*Source);
    if (all || Page == opProgramSymbols)
        ISONames.Load(*Source);
    if (all || Page == opPatternTypeHeaders)
        Headers.Load(*Source);
}

// When the edited customer is marked as default, the default customer held by TPDList receives the
// values instead of m_customer. The result may be null, which StoreOptions tests.
TCustomer *TCustomerOptionsModel::StoreTarget() const
{
    if (!m_customer)
        return nullptr;
    if (m_customer->GetDefaultCustomer())
        return dynamic_cast<TCustomer *>(TPDList::GetInstance()->GetDefaultCustomer());
    return m_customer;
}

void TCustomerOptionsModel::StoreOptions()
{
    TCustomer *target = StoreTarget();
    if (!target)
        return;
    storeGeneral(*target);
    storeConnections(*target);
    storeWorkSpeeds(*target);
    storeProduction(*target);
    Rounds.Store(*target);
    Trim.Store(*target, !isDefaultCustomer(*target));
    TrimGraphics.Store(*target);
    PlanTypes.Store(*target);
    // Has to follow PlanTypes.Store, so that the active plan type is checked against the amount
    // just written.
    TErrorCorrection::CorrectActivePlanType(target);
    FrequencyTexts.Store(*target);
    ContactNames.Store(*target);
    ISONames.Store(*target);
    Headers.Store(*target);
    // Each setter saves its own change; the record's states are saved by Store when they differ.
    Costs.Store(*target->GetCostInfo());
}

// --- General options ------------------------------------------------------------------------------

void TCustomerOptionsModel::loadGeneral(TCustomer &Source)
{
    General.Consultant = Source.GetConsultant();
    General.CurrentStatus = Source.GetCurrentStatus();
    General.FolderLink = Source.GetFolderLink();
    General.ImageFolderLink = Source.GetImageFolderLink();
    General.UseAltLevelNames = Source.GetUseAltLevelNames();
    General.AltLevel5Name = Source.GetAltLevel5Name();
    General.AltLevel6Name = Source.GetAltLevel6Name();
    General.UseUserNoAsPrimary = Source.GetUseUserNoAsPrimary();
    General.DisplayModeItem = int(Source.GetWeekPlanningDisplayMode());
    General.ThoroughTxtItem = thoroughItemOf(Source.GetWeekPlanningThoroughTxt());
    // The list is the reverse of the flag: item 0 is true, item 1 is false. storeGeneral turns it
    // back with the same rule.
    General.SelectedPeriodItem = Source.GetWeekPlanningSelectedPeriod() ? 0 : 1;
    General.GroupingItem = groupingItemOf(Source.GetDisplayedGroupingState());
}

void TCustomerOptionsModel::storeGeneral(TCustomer &Target)
{
    // The names must be spelled exactly as the form reports them to NoteChanged; after a rename on
    // one side alone, the field would silently no longer be stored.
    const auto changed = [this](const char *Control) { return Changed(QLatin1String(Control)); };
    if (changed("cbConsultant"))
        Target.SetConsultant(General.Consultant);
    if (changed("cbCurrentStatus"))
        Target.SetCurrentStatus(General.CurrentStatus);
    if (changed("edFolderLink"))
        Target.SetFolderLink(General.FolderLink);
    if (changed("edImageFolderLink"))
        Target.SetImageFolderLink(General.ImageFolderLink);
    if (changed("chkboxUseAltLevelNames"))
        Target.SetUseAltLevelNames(General.UseAltLevelNames);
    if (changed("cbLevel05User"))
        Target.SetAltLevel5Name(General.AltLevel5Name);
    if (changed("cbLevel06User"))
        Target.SetAltLevel6Name(General.AltLevel6Name);
    if (changed("cbUseUserNoAsPrimary"))
        Target.SetUseUserNoAsPrimary(General.UseUserNoAsPrimary);
    // An item outside the enum, such as -1 for an empty selection, is not written, and the
    // customer keeps its mode.
    if (changed("cbWeekPlanningDisplayMode") && General.DisplayModeItem >= 0 &&
        General.DisplayModeItem <= int(TDisplayModes::dmTextLong))
        Target.SetWeekPlanningDisplayMode(TDisplayModes(General.DisplayModeItem));
    // Unlike the display mode, an item outside the list is written, as wptFloor.
    if (changed("cbWeekPlanningThoroughTxt"))
        Target.SetWeekPlanningThoroughTxt(General.ThoroughTxtItem >= 0 && General.ThoroughTxtItem < int(thoroughItems.size())
                                              ? thoroughItems[size_t(General.ThoroughTxtItem)]
                                              : TWeekPlanningThoroughTxt::wptFloor);
    // When the choice is not enabled, true is stored whatever the item says.
    if (changed("cbWeekPlanningSelectedPeriod"))
        Target.SetWeekPlanningSelectedPeriod(!General.SelectedPeriodEnabled() || General.SelectedPeriodItem == 0);
    if (changed("cbDisplayedGroupSorting"))
        Target.SetDisplayedGroupingState(groupingOfItem(General.GroupingItem));
}

// Finds the folder in which a dialog opens. The link is tried as it stands, then below the data
// path: for "/data" and " img " that is "img", then "/data/img". If neither is a folder, the
// trimmed link comes back, so the result need not exist.
QString TCustomerOptionsModel::FolderStart(const QString &DataPath, const QString &Link)
{
    const QString link = Link.trimmed();
    if (link.isEmpty())
        return DataPath;
    if (QFileInfo(link).isDir())
        return link;
    const QString joined = QDir(DataPath).filePath(link);
    if (QFileInfo(joined).isDir())
        return joined;
    return link;
}

QString TCustomerOptionsModel::FolderToLink(const QString &DataPath, const QString &Chosen)
{
    // The kv:: is needed: without it the name would find this method itself, which would call
    // itself without end.
    return kv::FolderToLink(DataPath, Chosen);
}

// --- Connections ------------------------------------------------------------------------------------

void TCustomerOptionsModel::loadConnections(TCustomer &Source)
{
    // A missing link becomes an empty ID or 0, the values that basisSetByID and byOID turn back
    // into null when storing.
    TBasisSet *set = Source.GetBasisSet();
    Connections.BasisSetID = set ? set->GetUserID() : QString();
    TCalendarProfile *calendar = Source.GetCalendarProfile();
    Connections.CalendarID = calendar ? calendar->GetOID() : 0;
    Connections.CalendarYear = Source.GetCalendarYear();
    TPeriodProfile *period = Source.GetPeriodProfile();
    Connections.PeriodID = period ? period->GetOID() : 0;
}

void TCustomerOptionsModel::storeConnections(TCustomer &Target)
{
    // The basis set goes first, so that the calendar, year and period shown on the page are the
    // last values written. An ID that finds nothing is passed on as null.
    Target.SetBasisSet(basisSetByID(Connections.BasisSetID));
    Target.SetCalendarProfile(byOID<TCalendarProfile>(TGlobalListKind::glCalendarProfile, Connections.CalendarID));
    Target.SetCalendarYear(Connections.CalendarYear);
    Target.SetPeriodProfile(byOID<TPeriodProfile>(TGlobalListKind::glPeriodProfile, Connections.PeriodID));
}

// Copies the set's calendar, year and period into the page values only; the customer changes at
// StoreOptions. The ID is kept even when no set is found, so BasisSetName can show the not-found
// text, while the other links stay unchanged and the result is false.
bool TCustomerOptionsModel::TakeBasisSet(const QString &BasisSetID)
{
    Connections.BasisSetID = BasisSetID;
    TBasisSet *set = basisSetByID(BasisSetID);
    if (!set)
        return false;
    TCalendarProfile *calendar = set->GetCalendarProfile();
    Connections.CalendarID = calendar ? calendar->GetOID() : 0;
    Connections.CalendarYear = set->GetCalendarYear();
    TPeriodProfile *period = set->GetPeriodProfile();
    Connections.PeriodID = period ? period->GetOID() : 0;
    return true;
}

QString TCustomerOptionsModel::BasisSetName() const
{
    if (Connections.BasisSetID.isEmpty())
        return {};
    TBasisSet *set = basisSetByID(Connections.BasisSetID);
    return set ? set->GetText() : ResourceString(notFound);
}

QString TCustomerOptionsModel::CalendarName() const
{
    return nameByOID(TGlobalListKind::glCalendarProfile, Connections.CalendarID);
}

QString TCustomerOptionsModel::PeriodName() const
{
    return nameByOID(TGlobalListKind::glPeriodProfile, Connections.PeriodID);
}

// Works from the links on the page, including edits not yet stored. The two Found flags are set
// independently, but the day counts need a period profile; without one they keep their start
// values.
TCalculationData TCustomerOptionsModel::CalculationData() const
{
    TCalculationData data;
    auto *period = byOID<TPeriodProfile>(TGlobalListKind::glPeriodProfile, Connections.PeriodID);
    auto *calendar = byOID<TCalendarProfile>(TGlobalListKind::glCalendarProfile, Connections.CalendarID);
    // Null when there is no calendar, no data list or no entry for the chosen year.
    TCalendarData *year = calendar && calendar->GetCalendarDataList()
                              ? calendar->GetCalendarDataList()->FindCalendarData(Connections.CalendarYear)
                              : nullptr;
    data.CalendarDataFound = year != nullptr;
    data.PeriodProfileFound = period != nullptr;
    if (period) {
        // The year may be null here: only the period profile is required for this call.
        period->CalculateYearData(year, data.Weeks, data.Months, data.Holidays, data.PeriodDays[0], data.PeriodDays[1],
                                  data.PeriodDays[2]);
        // Rows 1-3 are the three periods and 0 is none; an unlisted type leaves HolidayRow at its
        // start value.
        switch (period->GetHoliday_PeriodType()) {
        case TPeriodType::ptNone: data.HolidayRow = 0; break;
        case TPeriodType::ptPeriod1: data.HolidayRow = 1; break;
        case TPeriodType::ptPeriod2: data.HolidayRow = 2; break;
        case TPeriodType::ptPeriod3: data.HolidayRow = 3; break;
        default: break;
        }
        for (int n = 0; n < 3; ++n)
            data.PeriodNames[size_t(n)] = period->GetPeriodNameN(n + 1);
    } else {
        // Without a profile the names are numbered from the translated pattern, with n + 1 giving
        // 1 to 3.
        for (int n = 0; n < 3; ++n)
            data.PeriodNames[size_t(n)] = ResourceString("'Period %1'").arg(n + 1);
    }
    return data;
}

double TCustomerOptionsModel::DailyFrequency(TFreqPeriodType Kind, int Count) const
{
    // Only the connections shown count. The basis set is not handed in: its profile and year
    // would be replaced by these anyway, and taking a set raises its stored rounds per year.
    calc::TCalcModel model;
    // Either link may be missing; the calculation model then gets a null profile or null calendar
    // data.
    model.SetPeriodProfile(byOID<TPeriodProfile>(TGlobalListKind::glPeriodProfile, Connections.PeriodID));
    auto *calendar = byOID<TCalendarProfile>(TGlobalListKind::glCalendarProfile, Connections.CalendarID);
    model.SetCalendarData(calendar && calendar->GetCalendarDataList()
                              ? calendar->GetCalendarDataList()->FindCalendarData(Connections.CalendarYear)
                              : nullptr);
    return model.GetDailyFrequency(Kind, Count);
}

// --- Work speeds and production ------------------------------------------------------------------------

void TCustomerOptionsModel::loadWorkSpeeds(TCustomer &Source)
{
    // Index i stands for work type i + 1; fieldOf turns it into the field that speeds and
    // supplements are stored under.
    for (int i = 0; i < WorkTypeCount; ++i) {
        Production.WorkSpeed[size_t(i)] = Source.GetWorkSpeed()->Get(fieldOf(i));
        Production.PersonalSupp[size_t(i)] = Source.GetPersonalSupp()->Get(fieldOf(i));
    }
}

void TCustomerOptionsModel::storeWorkSpeeds(TCustomer &Target)
{
    for (int i = 0; i < WorkTypeCount; ++i) {
        // Clamped before the cast, because one byte holds no more than 255: an unclamped 300 would
        // turn into 44.
        Target.GetWorkSpeed()->Set(fieldOf(i), std::uint8_t(ClampSpeed(Production.WorkSpeed[size_t(i)])));
        Target.GetPersonalSupp()->Set(fieldOf(i), Production.PersonalSupp[size_t(i)]);
    }
}

void TCustomerOptionsModel::loadProduction(TCustomer &Source)
{
    for (int i = 0; i < WorkTypeCount; ++i) {
        const TProductionSwitches &s = productionSwitches[size_t(i)];
        // Cleaning has no inclusion switch and always counts as included; ApplyProductionPreset
        // keeps the same rule.
        Production.Include[size_t(i)] = s.GetIncl ? (Source.*s.GetIncl)() : true;
        Production.SpeedFactor[size_t(i)] = (Source.*s.GetF1)();
        Production.SuppFactor[size_t(i)] = (Source.*s.GetF2)();
    }
}

void TCustomerOptionsModel::storeProduction(TCustomer &Target)
{
    for (int i = 0; i < WorkTypeCount; ++i) {
        const TProductionSwitches &s = productionSwitches[size_t(i)];
        if (s.SetIncl)
            (Target.*s.SetIncl)(Production.Include[size_t(i)]);
    }
    // A second pass, so that all inclusions are in place before the first factor is written.
    for (int i = 0; i < WorkTypeCount; ++i) {
        const TProductionSwitches &s = productionSwitches[size_t(i)];
        (Target.*s.SetF1)(Production.SpeedFactor[size_t(i)]);
        (Target.*s.SetF2)(Production.SuppFactor[size_t(i)]);
    }
}

QString TCustomerOptionsModel::SpeedFactorCaption(int Speed, bool Down, const QLocale &Locale)
{
    // The percentage becomes a factor: 85 gives 0.85 with the locale's decimal sign, and 1.00 is
    // shown while the button is up. Dividing by 100.0 matters, since whole-number division would
    // give 0.
    return Locale.toString(Down ? Speed / 100.0 : 1.0, 'f', 2);
}

QString TCustomerOptionsModel::SupplementFactorCaption(double Supplement, bool Down, const QLocale &Locale)
{
    // The supplement is added to one: 12.5 gives 1.1250, and 1.0000 is shown while the button is
    // up.
    return Locale.toString(Down ? 1.0 + Supplement / 100.0 : 1.0, 'f', 4);
}

// Preset 0 includes every work type, 2 includes cleaning, technical and machine work, and other
// values include cleaning alone. Both factors are switched on in each case, replacing earlier
// choices. Only the page values change; storeProduction writes them later.
void TCustomerOptionsModel::ApplyProductionPreset(int Preset)
{
    for (int i = 0; i < WorkTypeCount; ++i) {
        const auto type = TWorkType(i + 1);
        const bool included = i == 0 || Preset == 0 ||
                              (Preset == 2 && (type == TWorkType::wtTechnical || type == TWorkType::wtMachine));
        Production.Include[size_t(i)] = included;
        Production.SpeedFactor[size_t(i)] = true;
        Production.SuppFactor[size_t(i)] = true;
    }
}

} // namespace kv::customeroptions
