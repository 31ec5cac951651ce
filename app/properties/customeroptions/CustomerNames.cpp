/*
 * Tables of member pointers tie each row of a naming page to its getter and setter on TCustomer,
 * so that the Load and Store methods are plain loops over row numbers. The position in a table is
 * the only link between a row and its customer field, and tables that describe the same rows have
 * to keep the same order. Load copies values out of a customer and Store writes them back; edits
 * made in between stay in the holder. The frequency texts can also come from the active user's
 * settings, and the headers fall back on standard names.
 */
#include "app/properties/customeroptions/CustomerNames.h"

#include "domain/levels/Customers.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"
#include "domain/users/Users.h"

namespace kv::customeroptions {

namespace {

using TTextGet = QString (TCustomer::*)() const;
using TTextSet = void (TCustomer::*)(const QString &);
using TFlagGet = bool (TCustomer::*)() const;
using TFlagSet = void (TCustomer::*)(bool);
// Getter and setter of one text field, called as (Customer.*Field.Get)() and
// (Customer.*Field.Set)(Text).
struct TTextField {
    TTextGet Get;
    TTextSet Set;
};
// Both pointers are null in a default-built entry, which hideFlags uses for a row without the
// flag.
struct TFlagField {
    TFlagGet Get;
    TFlagSet Set;
};
// Pastes the name behind Get and Set, so a field fits only when TCustomer has both methods under
// the same name.
#define KV_TEXT(Name) TTextField{&TCustomer::Get##Name, &TCustomer::Set##Name}
#define KV_FLAG(Name) TFlagField{&TCustomer::Get##Name, &TCustomer::Set##Name}

const std::array<TTextField, 5> planTypeNames = {
    KV_TEXT(PlanTypeName0), KV_TEXT(PlanTypeName1), KV_TEXT(PlanTypeName2), KV_TEXT(PlanTypeName3), KV_TEXT(PlanTypeName4)};
// Rows run daily to thorough, in the same order as longTexts and symbolOf: the three share one row
// number.
const std::array<TTextField, FrequencyTextCount> shortTexts = {
    KV_TEXT(FreqTxtShortDaily), KV_TEXT(FreqTxtShortWeekly), KV_TEXT(FreqTxtShort14Days), KV_TEXT(FreqTxtShortMonthly),
    KV_TEXT(FreqTxtShortYearly), KV_TEXT(FreqTxtShortTrim), KV_TEXT(FreqTxtShortLight), KV_TEXT(FreqTxtShortThorough)};
const std::array<TTextField, FrequencyTextCount> longTexts = {
    KV_TEXT(FreqTxtLongDaily), KV_TEXT(FreqTxtLongWeekly), KV_TEXT(FreqTxtLong14Days), KV_TEXT(FreqTxtLongMonthly),
    KV_TEXT(FreqTxtLongYearly), KV_TEXT(FreqTxtLongTrim), KV_TEXT(FreqTxtLongLight), KV_TEXT(FreqTxtLongThorough)};
const std::array<TTextField, 6> isoNames = {KV_TEXT(ISOName1), KV_TEXT(ISOName2), KV_TEXT(ISOName3),
                                            KV_TEXT(ISOName4), KV_TEXT(ISOName5), KV_TEXT(ISOName6)};
// Pattern types in the page's order, then departments A-J.
const std::array<TTextField, HeaderCount> headerTexts = {
    KV_TEXT(GridHDTxtFloorType), KV_TEXT(GridHDTxtServiceProfile), KV_TEXT(GridHDTxtProgramCode),
    KV_TEXT(GridHDTxtQualityProfile), KV_TEXT(GridHDTxtWorkPlan), KV_TEXT(GridHDTxtWeekPlanning),
    KV_TEXT(GridHDTxtBasisModel), KV_TEXT(GridHDTxtDepartment), KV_TEXT(GridHDTxtInspection),
    KV_TEXT(GridHDTxtFreqProfile), KV_TEXT(GridHDTxtRoomGroup),
    KV_TEXT(GridHDTxtDepartmentA), KV_TEXT(GridHDTxtDepartmentB), KV_TEXT(GridHDTxtDepartmentC),
    KV_TEXT(GridHDTxtDepartmentD), KV_TEXT(GridHDTxtDepartmentE), KV_TEXT(GridHDTxtDepartmentF),
    KV_TEXT(GridHDTxtDepartmentG), KV_TEXT(GridHDTxtDepartmentH), KV_TEXT(GridHDTxtDepartmentI),
    KV_TEXT(GridHDTxtDepartmentJ)};
// Has to follow the order of headerTexts, because Load and Store use one index for the flag and
// the text of a row.
const std::array<TFlagField, HeaderCount> headerFlags = {
    KV_FLAG(UseOwnHDTFloorType), KV_FLAG(UseOwnHDTServiceProfile), KV_FLAG(UseOwnHDTProgramCode),
    KV_FLAG(UseOwnHDTQualityProfile), KV_FLAG(UseOwnHDTWorkPlan), KV_FLAG(UseOwnHDTWeekPlanning),
    KV_FLAG(UseOwnHDTBasisModel), KV_FLAG(UseOwnHDTDepartment), KV_FLAG(UseOwnHDTInspection),
    KV_FLAG(UseOwnHDTFreqProfile), KV_FLAG(UseOwnHDTRoomGroup),
    KV_FLAG(UseOwnHDTDepartmentA), KV_FLAG(UseOwnHDTDepartmentB), KV_FLAG(UseOwnHDTDepartmentC),
    KV_FLAG(UseOwnHDTDepartmentD), KV_FLAG(UseOwnHDTDepartmentE), KV_FLAG(UseOwnHDTDepartmentF),
    KV_FLAG(UseOwnHDTDepartmentG), KV_FLAG(UseOwnHDTDepartmentH), KV_FLAG(UseOwnHDTDepartmentI),
    KV_FLAG(UseOwnHDTDepartmentJ)};
// One entry for each pattern row. The empty ones stand where patternRows has Hide false; a change
// in one table needs the same change in the other.
const std::array<TFlagField, PatternTypeCount> hideFlags = {
    TFlagField{}, TFlagField{}, KV_FLAG(HideGridSubProgramCode), TFlagField{}, KV_FLAG(HideGridSubWorkPlan),
    KV_FLAG(HideGridSubWeekPlanning), TFlagField{}, KV_FLAG(HideGridSubDepartment), KV_FLAG(HideGridSubInspection),
    KV_FLAG(HideGridSubFreqProfile), TFlagField{}};
#undef KV_TEXT
#undef KV_FLAG

using G = TGridType;
// The first 11 rows of headerTexts and headerFlags follow this order, so a new pattern type has to
// go into the same place in each table, hideFlags included.
const std::array<TCustomerHeaders::TRow, PatternTypeCount> patternRows = {{
    {G::gtFloorType, "FloorType", false}, {G::gtServiceProfile, "ServiceProfile", false},
    {G::gtProgramCode, "ProgramCode", true}, {G::gtQualityProfile, "QualityProfile", false},
    {G::gtWorkPlan, "WorkPlan", true}, {G::gtWeekPlanning, "WeekPlanning", true},
    {G::gtBasisModel, "BasisModel", false}, {G::gtDepartment, "Department", true},
    {G::gtInspection, "Inspection", true}, {G::gtFreqProfile, "FreqProfile", true},
    {G::gtRoomGroup, "RoomGroup", false},
}};

// Null when no user is active, so callers have to test the result.
TUserSettings *userSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user ? user->GetSettings() : nullptr;
}

// Row k of the page is symbol k + 1 (daily … thorough).
TFrequencySymbols::TSymbol symbolOf(int Row) { return TFrequencySymbols::TSymbol(TFrequencySymbols::sDaily + Row); }

} // namespace

// --- Plan types ---------------------------------------------------------------------------------------

void TCustomerPlanTypes::Load(TCustomer &Source)
{
    Amount = Source.GetPlanTypeAmountUsed();
    for (int k = 0; k < 5; ++k)
        Names[size_t(k)] = (Source.*planTypeNames[size_t(k)].Get)();
    // The distance from ptPlanType0 is the item: ptPlanType0 gives 0. A type outside the five
    // gives -1, so no item counts as active.
    const int active = Ord(Source.GetActivePlanType()) - Ord(TPlanType::ptPlanType0);
    ActiveItem = active >= 0 && active < 5 ? active : -1;
}

void TCustomerPlanTypes::Store(TCustomer &Target) const
{
    // ActiveItem is not written here. Names are stored for all five types, including those beyond
    // Amount, so lowering the amount does not lose them.
    Target.SetPlanTypeAmountUsed(Amount);
    for (int k = 0; k < 5; ++k)
        (Target.*planTypeNames[size_t(k)].Set)(Names[size_t(k)]);
}

// --- Frequency texts ---------------------------------------------------------------------------------------

std::array<QString, FrequencyTextCount> TCustomerFrequencyTexts::UserLetters()
{
    std::array<QString, FrequencyTextCount> letters;
    TUserSettings *settings = userSettings();
    // The settings test sits in the loop condition: without an active user the loop never runs and
    // the letters stay empty. A symbol "Ab" gives "a".
    for (int i = 0; settings && i < FrequencyTextCount; ++i)
        letters[size_t(i)] = settings->GetFrequencyChar()->Symbol(symbolOf(i)).left(1).toLower();
    return letters;
}

void TCustomerFrequencyTexts::TakeUserTexts()
{
    TUserSettings *settings = userSettings();
    // Without an active user the texts already in the holder stay as they are.
    for (int i = 0; settings && i < FrequencyTextCount; ++i) {
        Short[size_t(i)] = settings->GetFrequencyShortID()->Symbol(symbolOf(i));
        Long[size_t(i)] = settings->GetFrequencyLongID()->Symbol(symbolOf(i));
    }
}

void TCustomerFrequencyTexts::Load(TCustomer &Source)
{
    for (int i = 0; i < FrequencyTextCount; ++i) {
        Short[size_t(i)] = (Source.*shortTexts[size_t(i)].Get)();
        Long[size_t(i)] = (Source.*longTexts[size_t(i)].Get)();
    }
}

void TCustomerFrequencyTexts::Store(TCustomer &Target) const
{
    for (int i = 0; i < FrequencyTextCount; ++i) {
        (Target.*shortTexts[size_t(i)].Set)(Short[size_t(i)]);
        (Target.*longTexts[size_t(i)].Set)(Long[size_t(i)]);
    }
}

// --- Contact and ISO-code names ------------------------------------------------------------------------------

void TCustomerContactNames::Load(TCustomer &Source)
{
    // The stored names whether in use or not: reading them changes nothing on the customer.
    UseOwn = Source.GetUseOwnContactNames();
    // The customer numbers contact names from 1, the array from 0.
    for (int n = 1; n <= 5; ++n)
        Names[size_t(n - 1)] = Source.GetStoredContactName(n);
}

void TCustomerContactNames::Store(TCustomer &Target) const
{
    Target.SetUseOwnContactNames(UseOwn);
    for (int n = 1; n <= 5; ++n)
        Target.SetContactName(n, Names[size_t(n - 1)]);
}

void TCustomerISONames::Load(TCustomer &Source)
{
    UseOwn = Source.GetUseOwnISONames();
    for (int n = 0; n < 6; ++n)
        Names[size_t(n)] = (Source.*isoNames[size_t(n)].Get)();
}

void TCustomerISONames::Store(TCustomer &Target) const
{
    // The names are written whether UseOwn is on or off, so switching own names off keeps the
    // typed ones.
    Target.SetUseOwnISONames(UseOwn);
    for (int n = 0; n < 6; ++n)
        (Target.*isoNames[size_t(n)].Set)(Names[size_t(n)]);
}

// --- Pattern type headers ---------------------------------------------------------------------------------------

const std::array<TCustomerHeaders::TRow, PatternTypeCount> &TCustomerHeaders::PatternRows() { return patternRows; }

QString TCustomerHeaders::Standard(int I)
{
    if (I < PatternTypeCount)
        return GridTypeToStr(patternRows[size_t(I)].GridType);
    return GridTypeSubToStr(TGridType::gtDepartment, I - PatternTypeCount + 1, 0);
}

QString TCustomerHeaders::OwnHeader(const TCustomer &Customer, int I)
{
    return (Customer.*headerTexts[size_t(I)].Get)();
}

void TCustomerHeaders::Load(TCustomer &Source)
{
    for (int i = 0; i < HeaderCount; ++i) {
        UseOwn[size_t(i)] = (Source.*headerFlags[size_t(i)].Get)();
        Own[size_t(i)] = (Source.*headerTexts[size_t(i)].Get)();
    }
    // The pointer is tested first: calling through an empty entry would be undefined, and such a
    // row becomes false.
    for (int i = 0; i < PatternTypeCount; ++i)
        Hide[size_t(i)] = hideFlags[size_t(i)].Get && (Source.*hideFlags[size_t(i)].Get)();
}

void TCustomerHeaders::Store(TCustomer &Target) const
{
    for (int i = 0; i < HeaderCount; ++i)
        (Target.*headerFlags[size_t(i)].Set)(UseOwn[size_t(i)]);
    // Rows without a hide flag have no setter and are passed over, so a value set in Hide for them
    // goes nowhere.
    for (int i = 0; i < PatternTypeCount; ++i)
        if (hideFlags[size_t(i)].Set)
            (Target.*hideFlags[size_t(i)].Set)(Hide[size_t(i)]);
    // Text typed in a row whose flag is off is not stored; the customer keeps the header it had.
    for (int i = 0; i < HeaderCount; ++i)
        if (UseOwn[size_t(i)])
            (Target.*headerTexts[size_t(i)].Set)(Own[size_t(i)]);
}

} // namespace kv::customeroptions
