/*
 * Turns the stored inspection enumerations into user-visible or fixed texts, back again, and into
 * one another. Each text function takes its answer from a constant table with one row per value,
 * indexed by the ordinal; the static assertions after the tables stop the build when rows and
 * declaration disagree. Tables that hold source texts are translated at each call, so the reverse
 * lookups translate every row again and compare with the text given. Sets of states and options
 * travel as strings of "0" and "1" through a pair of shared helpers, and department values of two
 * enumerations map through one range helper.
 */
#include "domain/vocabulary/InspectionEnums.h"
#include "platform/rtl/Translate.h"

namespace kv {

using namespace enum_detail;

namespace {

// Three wordings of one state, all kept as untranslated source texts. An empty cell gives an empty
// QString, because Translated does not look up empty sources.
struct TInspectionStateText {
    TInspectionState Value;
    // The coarsest wording: manual input and device both read "Not Inspected", and sNone and
    // sAcceptedWithoutInspection have no text.
    const char *Plain;
    // Tells manual input from device, but leaves the same two states blank as Plain.
    const char *Ext;
    // Has a text for every state, which is why StrToStateSpecial reads this column back. The
    // canceled state shares "Not Started" with sNotStarted here.
    const char *Special;
};
constexpr TInspectionStateText kInspectionStateTexts[] = {
    {TInspectionState::sNotStarted, KV_TR_NOOP("Not Started"), KV_TR_NOOP("Not Started"), KV_TR_NOOP("Not Started")},
    {TInspectionState::sSendToManualInput, KV_TR_NOOP("Not Inspected"), KV_TR_NOOP("Manual Input"), KV_TR_NOOP("Manual Input")},
    {TInspectionState::sSendToDevice, KV_TR_NOOP("Not Inspected"), KV_TR_NOOP("Send to Device Server"), KV_TR_NOOP("Send to Device Server")},
    {TInspectionState::sAccepted, KV_TR_NOOP("Accepted"), KV_TR_NOOP("Accepted"), KV_TR_NOOP("Accepted")},
    {TInspectionState::sRejected, KV_TR_NOOP("Rejected"), KV_TR_NOOP("Rejected"), KV_TR_NOOP("Rejected")},
    {TInspectionState::sNone, "", "", KV_TR_NOOP("[None]")},
    {TInspectionState::sAwaitingResults, KV_TR_NOOP("Awaiting results"), KV_TR_NOOP("Awaiting results"), KV_TR_NOOP("Awaiting results")},
    {TInspectionState::sAcceptedWithoutInspection, "", "", KV_TR_NOOP("Accepted Without Inspection")},
    {TInspectionState::sReopenedForManualInput, KV_TR_NOOP("Reopened for input"), KV_TR_NOOP("Reopened for input"), KV_TR_NOOP("Reopened for input")},
    {TInspectionState::sNotStartedCanceled, KV_TR_NOOP("Not Started, Canceled"), KV_TR_NOOP("Not Started, Canceled"), KV_TR_NOOP("Not Started")},
};
// RowOf indexes by ordinal without comparing Value, so a swapped pair of rows would show one state
// under another's text. This check makes such a swap, or a missing row, a build error.
static_assert(CoversInOrder(kInspectionStateTexts));

struct TPlanModeText {
    TPlanMode Value;
    const char *Text;
};
// pmNormal and pmNone share the text "Normal", so a plan mode cannot be recovered from its text.
constexpr TPlanModeText kPlanModeTexts[] = {
    {TPlanMode::pmNotStarted, KV_TR_NOOP("Not Started")}, {TPlanMode::pmNotEnded, nullptr}, // "???", never translated
    {TPlanMode::pmReduced, KV_TR_NOOP("Reduced")},        {TPlanMode::pmNormal, KV_TR_NOOP("Normal")},
    {TPlanMode::pmTightened, KV_TR_NOOP("Tightened")},    {TPlanMode::pmCanceled, KV_TR_NOOP("Cancelled")},
    {TPlanMode::pmNone, KV_TR_NOOP("Normal")},            {TPlanMode::pmEnded, KV_TR_NOOP("Ended")},
};
static_assert(CoversInOrder(kPlanModeTexts));

// One filter choice: the text it is listed under and the states it lets through.
struct TStateFilterText {
    TInspectionStateFilter Value;
    const char *Text;
    TInspectionStates Passes; // empty: every state passes
};
using S = TInspectionState;
// The six filters from isfNotStarted to isfRejected and isfAwaitingResults split the ten states
// between them without overlap; isfInspected and isfActive are unions of some of these groups. A
// new state has to be entered in its group here, or it will show up only under isfNoFilter. No
// assertion checks the Passes sets.
constexpr TStateFilterText kStateFilterTexts[] = {
    {TInspectionStateFilter::isfNoFilter, "[None]", {}},
    {TInspectionStateFilter::isfNotStarted, "Not Started", {S::sNotStarted, S::sNone, S::sNotStartedCanceled}},
    {TInspectionStateFilter::isfSendToManualInput, "Manual Input", {S::sSendToManualInput, S::sReopenedForManualInput}},
    {TInspectionStateFilter::isfSendToDevice, "Send to Device Server", {S::sSendToDevice}},
    {TInspectionStateFilter::isfAccepted, "Accepted", {S::sAccepted, S::sAcceptedWithoutInspection}},
    {TInspectionStateFilter::isfRejected, "Rejected", {S::sRejected}},
    {TInspectionStateFilter::isfAwaitingResults, "Awaiting results", {S::sAwaitingResults}},
    {TInspectionStateFilter::isfInspected, "Inspected", {S::sAccepted, S::sRejected, S::sAcceptedWithoutInspection}},
    {TInspectionStateFilter::isfActive, "Active", {S::sSendToManualInput, S::sSendToDevice, S::sReopenedForManualInput}},
};
static_assert(CoversInOrder(kStateFilterTexts));

struct TInspectionWorkStateText {
    TInspectionWorkState Value;
    const char *Text;
};
constexpr TInspectionWorkStateText kInspectionWorkStateTexts[] = {
    {TInspectionWorkState::iwsNone, KV_TR_NOOP("[None]")},
    {TInspectionWorkState::iwsUnknown, KV_TR_NOOP("[Unknown]")},
    {TInspectionWorkState::iwsPrintedBeforeInspection, KV_TR_NOOP("Printed Before Inspection")},
    {TInspectionWorkState::iwsUpdatedFromServerFile, KV_TR_NOOP("Updated From File")},
    {TInspectionWorkState::iwsExportedResultCSV, KV_TR_NOOP("Exported Inspection Result CSV")},
    {TInspectionWorkState::iwsPrintedResult, KV_TR_NOOP("Printed Inspection Result")},
    {TInspectionWorkState::iwsHiddenInspection, KV_TR_NOOP("Hidden Inspection")},
    {TInspectionWorkState::iwsUploadedSuccessfully, KV_TR_NOOP("Inspectionfile Successfully Uploaded")},
};
static_assert(CoversInOrder(kInspectionWorkStateTexts));

// Text and Fixed differ for the departments: Text holds a resource key such as "_list_Department
// A", while Fixed holds the readable "Department, Type A". Changing Fixed changes what is written
// out in every language.
struct TStratificationText {
    TSampleStratificationType Value;
    const char *Text;  // translated
    const char *Fixed; // for files and logs
};
using ST = TSampleStratificationType;
// The ten department rows must stay together and in the order A to J, since
// StratificationTypeToDepartmentType works by distance from sstrDepartmentsA. The two NIR rows are
// blank but must be present to keep the row count equal to the value count.
constexpr TStratificationText kStratificationTexts[] = {
    {ST::sstrNone, KV_TR_NOOP("[None]"), "[None]"},
    {ST::sstrQualityProfiles, KV_TR_NOOP("Qualityprofiles"), "Qualityprofiles"},
    {ST::sstrHygienicLevels, KV_TR_NOOP("Hygienic Levels"), "Hygienic Levels"},
    {ST::sstrSupervisors, KV_TR_NOOP("Supervisors"), "Supervisors"},
    {ST::sstrRoomGroups, KV_TR_NOOP("Room groups"), "Room groups"},
    {ST::sstrBuildings, KV_TR_NOOP("Buildings"), "Buildings"},
    {ST::sstrBuildingFloors, KV_TR_NOOP("Building Floors"), "Building Floors"},
    {ST::sstrDepartmentsA, "_list_Department A", "Department, Type A"},
    {ST::sstrDepartmentsB, "_list_Department B", "Department, Type B"},
    {ST::sstrDepartmentsC, "_list_Department C", "Department, Type C"},
    {ST::sstrDepartmentsD, "_list_Department D", "Department, Type D"},
    {ST::sstrDepartmentsE, "_list_Department E", "Department, Type E"},
    {ST::sstrDepartmentsF, "_list_Department F", "Department, Type F"},
    {ST::sstrDepartmentsG, "_list_Department G", "Department, Type G"},
    {ST::sstrDepartmentsH, "_list_Department H", "Department, Type H"},
    {ST::sstrDepartmentsI, "_list_Department I", "Department, Type I"},
    {ST::sstrDepartmentsJ, "_list_Department J", "Department, Type J"},
    {ST::sstrWorkPlans, KV_TR_NOOP("Work Plans"), "Work Plans"},
    {ST::sstrBasisModels, KV_TR_NOOP("Basis Models"), "Basis Models"},
    {ST::sstrHygienicRoomTypes, KV_TR_NOOP("Hygienic Roomtypes"), "Hygienic Roomtypes"},
    {ST::sstrAssistants, KV_TR_NOOP("Assistants"), "Assistants"},
    {ST::sstrInspectors, KV_TR_NOOP("Inspectors"), "Inspectors"},
    {ST::sstrNIRHygieneProfiles, "", ""},
    {ST::sstrNIRHygieneLevels, "", ""},
};
static_assert(CoversInOrder(kStratificationTexts));

// Ties a field to its caption and to the import type it belongs to. Several fields may share one
// import type.
struct TFieldDefRow {
    TURLTempFieldDef Value;
    const char *Caption;
    TURLImportType Import;
};
using FD = TURLTempFieldDef;
using UIT = TURLImportType;
// The captions are fixed names and do not pass through translation. No field leads to uitNone,
// uitUpdates, uitUpdateStates or the two unused types.
constexpr TFieldDefRow kFieldDefs[] = {
    {FD::utBasisModel_ID, "BasisModel_ID", UIT::uitBasisModels},
    {FD::utBasisModel_Name, "BasisModel_Name", UIT::uitBasisModels},
    {FD::utCustomer_ID, "Customer_ID", UIT::uitCustomers},
    {FD::utCustomer_Name, "Customer_Name", UIT::uitCustomers},
    {FD::utUser_Number, "User_Number", UIT::uitUsers},
    {FD::utUser_Name, "User_Name", UIT::uitUsers},
    {FD::utBuilding_Number, "Building_Number", UIT::uitBuildings},
    {FD::utBuilding_Name, "Building_Name", UIT::uitBuildings},
    {FD::utFloor_Number, "Floor_Number", UIT::uitFloors},
    {FD::utFloor_Name, "Floor_Name", UIT::uitFloors},
    {FD::utRoom_DoorNumber, "Room_DoorNumber", UIT::uitRooms},
    {FD::utRoom_Name, "Room_Name", UIT::uitRooms},
    {FD::utRoom_Area, "Room_Area", UIT::uitRooms},
    {FD::utRoom_Perimeter, "Room_Perimeter", UIT::uitRooms},
    {FD::utRoom_Category, "Room_Category", UIT::uitRooms},
    {FD::utRoom_DepartmentA, "Room_DepartmentA", UIT::uitRooms},
    {FD::utRoom_DepartmentB, "Room_DepartmentB", UIT::uitRooms},
    {FD::utDrawing_DrawingData, "Drawing_DrawingData", UIT::uitDrawings},
};
static_assert(CoversInOrder(kFieldDefs));

struct TImportTypeText {
    TURLImportType Value;
    const char *Caption;
};
// The two unused types keep blank rows because they still occupy ordinals 3 and 4; without them
// uitBasisModels would no longer be found at index 5.
constexpr TImportTypeText kImportTypeTexts[] = {
    {UIT::uitNone, KV_TR_NOOP("None")},
    {UIT::uitUpdates, KV_TR_NOOP("Updates")},
    {UIT::uitUpdateStates, KV_TR_NOOP("Update States")},
    {UIT::uitUnused1, ""},
    {UIT::uitUnused2, ""},
    {UIT::uitBasisModels, KV_TR_NOOP("Room Categories (Basis Models)")},
    {UIT::uitCustomers, KV_TR_NOOP("Locations (Customers)")},
    {UIT::uitUsers, KV_TR_NOOP("Users (Department A+B)")},
    {UIT::uitBuildings, KV_TR_NOOP("Buildings")},
    {UIT::uitFloors, KV_TR_NOOP("Floors")},
    {UIT::uitRooms, KV_TR_NOOP("Rooms")},
    {UIT::uitDrawings, KV_TR_NOOP("Drawings")},
};
static_assert(CoversInOrder(kImportTypeTexts));

// Value counts of every stored enumeration: a value added or lost anywhere changes the stored format.
static_assert(EnumCount<TPlanMode> == 8 && EnumCount<TInspectionLevel> == 3 && EnumCount<TInspectionState> == 10);
// A value appended on purpose needs its count raised here, along with a new row in the value's
// table if it has one.
static_assert(EnumCount<TInspectionStateFilter> == 9 && EnumCount<TInspectionPartResult> == 5);
static_assert(EnumCount<TInspectionWorkState> == 8 && EnumCount<TInspectionDisplayModes> == 23);
static_assert(EnumCount<TNIRHygieneProfileType> == 4 && EnumCount<THygienicObjectType> == 11);
static_assert(EnumCount<THygienicMainRiscFactorType> == 4 && EnumCount<THygienicRiscFactorType> == 6);
static_assert(EnumCount<TRevisionType> == 3 && EnumCount<TNIRRevisionType> == 2 && EnumCount<TInspectionType> == 5);
static_assert(EnumCount<TInsta800InspectionType> == 3 && EnumCount<TSampleStatisticsType> == 2);
static_assert(EnumCount<TSampleSizeType> == 4 && EnumCount<TSampleSplittingType> == 24);
static_assert(EnumCount<TSampleStratificationType> == 24 && EnumCount<TObjectiveMeasuringStatus> == 9);
static_assert(EnumCount<TInspectionOptionType> == 2 && EnumCount<TQualityHygenicConnectionErrorType> == 3);
static_assert(EnumCount<TAddReqResultStatus> == 4 && EnumCount<TAddReqQuestionType> == 5);
static_assert(EnumCount<TAddReqRejectionType> == 4 && EnumCount<TAddReqImpactType> == 3);
static_assert(EnumCount<TAddReqResult> == 8 && EnumCount<TValueEqualType> == 4 && EnumCount<TSyncPathType> == 7);
static_assert(EnumCount<TLedLightType> == 4 && EnumCount<TSyncStatus> == 7);
static_assert(EnumCount<TDeviceSyncStatusType> == 4 && EnumCount<TActionHistoryDataBaseType> == 1);
static_assert(EnumCount<TActionHistoryPropertyType> == 9 && EnumCount<TAdditionalRequirementsListRequestType> == 4);
static_assert(EnumCount<TURLImportType> == 12 && EnumCount<TURLActionType> == 3);
static_assert(EnumCount<TURLTempFieldDef> == 18);

// The stored set strings have one character per state, so the state count is part of their format.
static_assert(EnumCount<TInspectionState> == 10 && EnumCount<TInspectionOptionType> == 2);
// Counts alone miss two values that trade places, so chosen ordinals are pinned as well, mostly
// the last value of a type.
static_assert(Ord(TInspectionState::sNone) == 5 && Ord(TInspectionState::sNotStartedCanceled) == 9);
static_assert(Ord(TPlanMode::pmEnded) == 7 && Ord(TInspectionDisplayModes::idmNIRHygieneProfiles) == 22);
// The first department ordinals, 11 here and 7 below, are the bases that DepartmentOfRange
// subtracts.
static_assert(Ord(TSampleSplittingType::ssplDepartmentsA) == 11 && Ord(TSampleSplittingType::ssplNIRHygieneLevels) == 23);
static_assert(Ord(TSampleStratificationType::sstrDepartmentsA) == 7 &&
              Ord(TSampleStratificationType::sstrNIRHygieneLevels) == 23);
static_assert(Ord(TURLImportType::uitDrawings) == 11 && Ord(TURLTempFieldDef::utDrawing_DrawingData) == 17);
static_assert(Ord(TSyncPathType::sptSFTPSyncFolderDB) == 6 && Ord(TAddReqResult::arrRejectedWarning) == 7);

// dtDepA..dtDepJ for the ten department values that start at first; dtNone for any other ordinal.
TDepartmentType DepartmentOfRange(int ordinal, int first)
{
    // Example: sstrDepartmentsA is 7, so ordinal 9 gives k = 2 and, as dtDepA is 1, ordinal 3,
    // which is dtDepC. Ordinal 17 gives k = 10 and falls out of the range, and an ordinal below
    // first gives a negative k; both end as dtNone.
    const int k = ordinal - first;
    return k >= 0 && k < 10 ? EnumValue<TDepartmentType>(Ord(TDepartmentType::dtDepA) + k) : TDepartmentType::dtNone;
}

// The bits of a "0"/"1" string: character k (from 0) sets bit k when it is "1"; count characters at most.
std::uint64_t BitsOfFlagString(const QString &text, int count)
{
    // The mask has 64 bits, so count must not exceed 64 or the shift below would be undefined.
    std::uint64_t bits = 0;
    // Characters after count are ignored, so a longer string cannot set bits that name no value. A
    // shorter string leaves the remaining bits clear, and a character other than "1" counts as
    // "0". Example: "0110" sets bits 1 and 2, giving 6.
    for (int k = 0; k < count && k < text.size(); ++k)
        if (text[k] == u'1')
            bits |= std::uint64_t(1) << k;
    return bits;
}

// A "0"/"1" string of count characters, character k for bit k.
QString FlagStringOfBits(std::uint64_t bits, int count)
{
    // Starting with all zeros gives the string its full length even for an empty set. Example:
    // bits 6 with count 4 becomes "0110".
    QString s(count, u'0');
    for (int k = 0; k < count; ++k)
        if (bits & (std::uint64_t(1) << k))
            s[k] = u'1';
    return s;
}

} // namespace

QString StateToStr(TInspectionState value)
{
    // The value may come from a cast of a stored number that was never range-checked, so RowOf can
    // return nullptr; the functions below guard against this in the same way.
    const TInspectionStateText *row = RowOf(kInspectionStateTexts, value);
    return row ? Translated(row->Plain) : QString();
}

QString StateToStrExt(TInspectionState value)
{
    const TInspectionStateText *row = RowOf(kInspectionStateTexts, value);
    return row ? Translated(row->Ext) : QString();
}

QString StateToStrSpecial(TInspectionState value)
{
    const TInspectionStateText *row = RowOf(kInspectionStateTexts, value);
    return row ? Translated(row->Special) : QString();
}

TInspectionState StrToStateSpecial(const QString &text)
{
    // Both not-started states show "Not Started"; the first row wins, so it reads back as sNotStarted.
    for (const TInspectionStateText &row : kInspectionStateTexts)
        if (Translated(row.Special) == text)
            return row.Value;
    // The Special column never shows this text, but the Plain and Ext columns do for the canceled
    // state, so it is accepted here too. It reads back as sNotStarted, hence this function never
    // returns sNotStartedCanceled.
    if (text == Translated("Not Started, Canceled"))
        return TInspectionState::sNotStarted;
    // Unknown text and the text of sNone give the same result, so a caller cannot tell them apart.
    return TInspectionState::sNone;
}

QString PlanModeToStr(TPlanMode value)
{
    const TPlanModeText *row = RowOf(kPlanModeTexts, value);
    if (!row)
        return QString();
    // A null Text marks the mode with the fixed placeholder, whereas an out-of-range mode has
    // already returned an empty string.
    return row->Text ? ResourceString(row->Text) : QStringLiteral("???");
}

QString InspectionStateFilterToStr(TInspectionStateFilter value)
{
    const TStateFilterText *row = RowOf(kStateFilterTexts, value);
    return row ? Translated(row->Text) : QString();
}

// Matches only text in the language now in use. Unrecognized text yields isfNoFilter, which widens
// the selection to every state instead of emptying it.
TInspectionStateFilter StrToInspectionStateFilter(const QString &text)
{
    for (const TStateFilterText &row : kStateFilterTexts)
        if (Translated(row.Text) == text)
            return row.Value;
    return TInspectionStateFilter::isfNoFilter;
}

bool InspectionStateInInspectionStateFilter(TInspectionState state, TInspectionStateFilter filter)
{
    const TStateFilterText *row = RowOf(kStateFilterTexts, filter);
    // An out-of-range filter lets nothing through, unlike isfNoFilter.
    if (!row)
        return false;
    // isfNoFilter has to be tested by name: its Passes set is empty, so Contains alone would
    // reject every state.
    return filter == TInspectionStateFilter::isfNoFilter || row->Passes.Contains(state);
}

QString SetOfToString(TInspectionStates states)
{
    // Gives ten characters, one per state ordinal. Example: sNotStarted and sRejected, ordinals 0
    // and 4, give "1000100000".
    return FlagStringOfBits(states.Bits(), EnumCount<TInspectionState>);
}

TInspectionStates StringToSetOf(const QString &text)
{
    // Reads the form written by SetOfToString; an empty string gives the empty set.
    return TInspectionStates::FromBits(BitsOfFlagString(text, EnumCount<TInspectionState>));
}

QString InspectionOptionTypesToStr(TInspectionOptionTypes options)
{
    // Two characters, the first for the option with ordinal 0.
    return FlagStringOfBits(options.Bits(), EnumCount<TInspectionOptionType>);
}

TInspectionOptionTypes StrToInspectionOptionTypes(const QString &text)
{
    return TInspectionOptionTypes::FromBits(BitsOfFlagString(text, EnumCount<TInspectionOptionType>));
}

QString InspectionWorkStateToStr(TInspectionWorkState value)
{
    const TInspectionWorkStateText *row = RowOf(kInspectionWorkStateTexts, value);
    return row ? Translated(row->Text) : QString();
}

QString StratificationTypeToStr(TSampleStratificationType value)
{
    const TStratificationText *row = RowOf(kStratificationTexts, value);
    return row ? Translated(row->Text) : QString();
}

QString StratificationTypeToStrUNTRANSLATED(TSampleStratificationType value)
{
    const TStratificationText *row = RowOf(kStratificationTexts, value);
    // Bypasses Translated, so the result is the same in every language.
    return row ? QString::fromLatin1(row->Fixed) : QString();
}

TDepartmentType StratificationTypeToDepartmentType(TSampleStratificationType value)
{
    return DepartmentOfRange(Ord(value), Ord(TSampleStratificationType::sstrDepartmentsA));
}

// Relies on the ten department values following ssplDepartmentsA without a gap, in the order A to
// J. Example: ordinal 13 minus 11 gives k = 2, so dtDepC.
TDepartmentType SampleSplittingTypeToDepartmentType(TSampleSplittingType value)
{
    return DepartmentOfRange(Ord(value), Ord(TSampleSplittingType::ssplDepartmentsA));
}

QString URLTempFieldDefCaption(TURLTempFieldDef value)
{
    const TFieldDefRow *row = RowOf(kFieldDefs, value);
    return row ? QString::fromLatin1(row->Caption) : QString();
}

TURLImportType URLImportTypeFromFieldDef(TURLTempFieldDef value)
{
    const TFieldDefRow *row = RowOf(kFieldDefs, value);
    return row ? row->Import : TURLImportType::uitNone;
}

TURLImportTypes URLImportTypesFromFieldDefs(TURLTempFieldDefs fields)
{
    TURLImportTypes result;
    // Walks the table and not the set, so a member that names no field adds nothing. Fields of one
    // import type collapse into one member: utCustomer_ID and utCustomer_Name together give just
    // uitCustomers.
    for (const TFieldDefRow &row : kFieldDefs)
        if (fields.Contains(row.Value))
            result.Include(row.Import);
    return result;
}

QString URLImportTypeCaption(TURLImportType value)
{
    const TImportTypeText *row = RowOf(kImportTypeTexts, value);
    // Empty both for an out-of-range value and for the two unused types.
    return row ? Translated(row->Caption) : QString();
}

} // namespace kv
