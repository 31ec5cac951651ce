/*
 * Builds the level property columns from one static table and keeps the choice lists of the
 * customer-dependent ones in step with the current customer. RegisterColumns walks the catalogue,
 * resolves each row's caption and facts through factsOf, and creates and registers the column.
 * SetContext or SetCustomerContext stores the customer in m_context, after which refill walks a
 * second table of caption keys and list sources, finds each column by its translated caption and
 * replaces its entries. The tables meet only through these captions. Register the columns before
 * setting the first customer, because registration itself fills no choices.
 */
#include "app/properties/columns/LevelPropManagers.h"

#include "app/properties/columns/AreaColumns.h"
#include "app/properties/columns/FactorColumns.h"
#include "app/properties/columns/FloorColumns.h"
#include "app/properties/columns/IdentityColumns.h"
#include "app/properties/columns/OwnerColumns.h"
#include "app/properties/columns/ParameterColumns.h"
#include "app/properties/columns/ProgramCodeColumns.h"
#include "app/properties/columns/ReferenceColumns.h"
#include "app/properties/columns/ServiceInfoColumns.h"
#include "app/properties/columns/StatisticsColumns.h"
#include "app/properties/columns/SwitchColumns.h"
#include "app/properties/columns/TimeCostColumns.h"
#include "app/properties/columns/WorkPlanColumns.h"

#include "domain/core/ClassCast.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Personnel.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/quality/QualityProfiles.h"
#include "platform/rtl/Translate.h"

#include <array>

namespace kv::props {

namespace {

using A = TColumnAlignment;
using G = TLevelPropertyGroupType;
using D = TLevelPropertyDependencyType;
using K = TFieldInputType;

using TMakeColumn = std::unique_ptr<TColumn> (*)(TPropManager &);

// Gives every column class a creator of the same signature, so that its address fits TMakeColumn
// and can sit in a constant table row. The column is built only when RegisterColumns calls that
// address with a manager.
template <typename C> std::unique_ptr<TColumn> make(TPropManager &Manager)
{
    // C needs a public constructor that can be called with a TPropManager alone, and must derive
    // from TColumn for the result to convert. TISOColumn<1> qualifies. TISOColumnBase does not:
    // its constructor is protected and also wants the code number.
    return std::make_unique<C>(Manager);
}

// One column of the catalogue. A row that shows one published level property names it and takes
// its caption key, value kind, group and dependency role from the property's shown facts; the
// others carry theirs.
struct TCatalogueRow {
    // Called unconditionally by RegisterColumns, so it must not be nullptr. The builders below
    // take it from the template argument, which makes it impossible to forget when a row is
    // written with them.
    TMakeColumn Make;
    // This field alone decides the branch in factsOf: when it is set, the caption, kind, group and
    // dependency come from the row and Shows is not read.
    const char *CaptionKey; // nullptr: the property's
    // Looked at only when CaptionKey is set. It is a resource key like CaptionKey and is
    // translated separately, so the two texts are joined after translation.
    const char *PlanTypeKey; // plan-type rows: the plan type's caption, after the base caption
    // Taken from the row for every column, published or not. The property's shown facts carry no
    // alignment that factsOf would read, which is why each builder asks for one.
    TColumnAlignment Alignment;
    // In rows built by published this holds lpgtNone as a filler, and the registered group comes
    // from the property. Code that needs the real group of any row has to go through factsOf.
    TLevelPropertyGroupType Group;
    // Besides being registered, this value selects the floor method rows in refills. That test
    // reads the raw field, so a published row, which holds lpdtNone here, would not be picked up
    // whatever its property says.
    TLevelPropertyDependencyType Dependency;
    // Handed to registerColumn as it stands, for both kinds of row. It is not what finds the level
    // property; Shows does that, and the two differ for the circumference column.
    const char *PropName;
    // Stays fitUnknown in published and plan-type rows. For published ones factsOf replaces it
    // with the property's kind, while for plan-type ones fitUnknown is what gets registered.
    TFieldInputType ValueKind;
    // False from every builder; the alwaysShown wrapper is what turns it on, and the table uses it
    // for the user ID row.
    bool AlwaysShown;
    // Must name a property that TLevel's class info knows and that has a caption. A misspelt name
    // compiles and fails only when RegisterColumns reaches the row, with an EPropException.
    const char *Shows; // the published level property whose facts it takes, when CaptionKey is nullptr
};

// For columns that state their own facts. Use it when there is no published level property, or
// when the column should differ from it. The caption key must not be nullptr, or factsOf would
// take the published branch and look for a property name that is not there.
template <typename C>
constexpr TCatalogueRow own(const char *Key, TColumnAlignment Alignment, TLevelPropertyGroupType Group,
                            TLevelPropertyDependencyType Dependency, const char *PropName, TFieldInputType Kind)
{
    // The values follow the field order of TCatalogueRow, as this is aggregate initialisation. The
    // first nullptr means no plan type, false means not always shown, and the last nullptr means
    // no property to take facts from.
    return {&make<C>, Key, nullptr, Alignment, Group, Dependency, PropName, Kind, false, nullptr};
}

// For columns whose name is also the name of a published level property. The row gives only that
// name and the alignment, so a change of the property's caption, kind, group or dependency reaches
// the column without an edit here.
template <typename C> constexpr TCatalogueRow published(const char *PropName, TColumnAlignment Alignment)
{
    // PropName fills two fields: the name to register and, at the end, the property to look up.
    // The nullptr caption key is what sends factsOf to that property, and the lpgtNone, lpdtNone
    // and fitUnknown in between are fillers that it does not return.
    return {&make<C>, nullptr, nullptr, Alignment, G::lpgtNone, D::lpdtNone, PropName, K::fitUnknown, false, PropName};
}

// A row showing a published level property that exports know under another name.
template <typename C>
constexpr TCatalogueRow publishedAs(const char *Property, const char *PropName, TColumnAlignment Alignment)
{
    // Starts as an ordinary published row with both name fields set to PropName, so for the
    // circumference column both read "Perimeter" at this point.
    TCatalogueRow row = published<C>(PropName, Alignment);
    // Only the lookup name is replaced. The circumference row ends up registered as "Perimeter"
    // while its caption, kind, group and dependency are read from the property "Circumference".
    // Without this step factsOf would search for "Perimeter".
    row.Shows = Property;
    // The row is changed as a local copy, which C++14 and later allow in a constexpr function, so
    // the result can still be used as a constant.
    return row;
}

// A time or cost column of a fixed plan type: the base column's caption and group.
template <typename C>
constexpr TCatalogueRow planType(const char *BaseKey, const char *PlanTypeKey, TColumnAlignment Alignment,
                                 TLevelPropertyGroupType Group)
{
    // The caption key is that of the base column, so only the plan type text tells the two
    // captions apart. With "_list_Time, period 1, basis" and "[Plantype 2]", factsOf joins both
    // translations with a space. Leaving PlanTypeKey out would give the plan-type column the same
    // caption as its base column, and refill and others that search by caption could not tell them
    // apart.
    return {&make<C>, BaseKey, PlanTypeKey, Alignment, Group, D::lpdtNone, "", K::fitUnknown, false, nullptr};
}

// Wraps a finished row, so it combines with any of the builders instead of adding a flag to each
// of their parameter lists.
constexpr TCatalogueRow alwaysShown(TCatalogueRow Row)
{
    // Row was passed by value, so this marks a copy; a row given by name would keep its own flag.
    Row.AlwaysShown = true;
    return Row;
}

// The one list of columns, read by RegisterColumns to create them and by refills to find the floor
// method columns. Columns are registered in the order of the rows. To add one, add a row with the
// fitting builder and adjust CatalogueSize; if its choices depend on the customer, it also needs
// an entry in refills, except for floor method rows, which are picked up by their dependency role.
const std::array<TCatalogueRow, TLevelPropManager::CatalogueSize> &catalogue()
{
    // CatalogueSize must equal the number of rows. One row too many does not compile, but one too
    // few does: the rest of the array is then zeroed, and RegisterColumns would meet a row whose
    // Make and Shows are nullptr. The plan-type block is the easiest to miscount: five plan types
    // with twelve time and twelve cost columns each make 5 x 24 = 120 rows.
    static const std::array<TCatalogueRow, TLevelPropManager::CatalogueSize> rows = {{
    alwaysShown(published<TIDColumn>("UserID", A::caLeft)),
    own<TNameColumn>("_list_Name", A::caLeft, G::lpgtDefault, D::lpdtAreaTypeDependant, "Name", K::fitString),
    published<TUserNumberColumn>("UserNumber", A::caLeft),
    published<TShortNameColumn>("ShortName", A::caLeft),
    own<TChapterIdentificationColumn>("_list_ChapterIdentification", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TDatabaseNameColumn>("_list_Database Name", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TDatabasePathAndNameColumn>("_list_Database Path and Name", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TCustomerGroupIDColumn>("_list_Customer Group ID", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TCustomerGroupNumberColumn>("_list_Customer Group Number", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TCustomerGroupNameColumn>("_list_Customer Group Name", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TCustomerGroupIDAndNameColumn>("_list_Customer Group ID and Name", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TCustomerIDColumn>("_list_Customer ID", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TCustomerNumberColumn>("_list_Customer Number", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TCustomerIdentificationColumn>("_list_Customer ID or Number", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TCustomerNameColumn>("_list_Customer Name", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TCustomerIDAndNameColumn>("_list_Customer ID and Name", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TBuildingIDColumn>("_list_Building ID", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TBuildingNumberColumn>("_list_Building Number", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TBuildingIdentificationColumn>("_list_Building ID or Number", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TBuildingNameColumn>("_list_Building Name", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TBuildingIDAndNameColumn>("_list_Building ID and Name", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TBuildingFloorIDColumn>("_list_Building Floor ID", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TBuildingFloorNumberColumn>("_list_Building Floor Number", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TBuildingFloorIdentificationColumn>("_list_Building Floor ID or Number", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TBuildingFloorNameColumn>("_list_Building Floor Name", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TBuildingFloorIDAndNameColumn>("_list_Building Floor ID and Name", A::caLeft, G::lpgtLocation, D::lpdtNone, "", K::fitUnknown),
    own<TImageCountColumn>("_list_ImageCount", A::caLeft, G::lpgtStatistics, D::lpdtNone, "", K::fitUnknown),
    own<TImageReferencesColumn>("_list_ImageReferences", A::caLeft, G::lpgtStatistics, D::lpdtNone, "", K::fitUnknown),
    own<TInspectionCountColumn>("_list_InspectionCount", A::caLeft, G::lpgtStatistics, D::lpdtNone, "", K::fitUnknown),
    own<TInspectionAcceptanceCountColumn>("_list_InspectionAcceptanceCount", A::caLeft, G::lpgtStatistics, D::lpdtNone, "", K::fitUnknown),
    own<TInspectionRejectionCountColumn>("_list_InspectionRejectionCount", A::caLeft, G::lpgtStatistics, D::lpdtNone, "", K::fitUnknown),
    own<TInspectionNotFinishedCountColumn>("_list_InspectionNotFinishedCount", A::caLeft, G::lpgtStatistics, D::lpdtNone, "", K::fitUnknown),
    own<TInspectionAcceptancePercentageColumn>("_list_InspectionAcceptancePercentage", A::caLeft, G::lpgtStatistics, D::lpdtNone, "", K::fitUnknown),
    own<TAreaNettoColumn>("_list_Area, netto", A::caRight, G::lpgtDimensions, D::lpdtAreaTypeDependant, "Area", K::fitFloat),
    own<TAreaTotalNettoColumn>("_list_Area, total netto", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    publishedAs<TCircumferenceColumn>("Circumference", "Perimeter", A::caRight),
    published<THeightColumn>("Height", A::caRight),
    published<TWallPercentageColumn>("WallPercentage", A::caRight),
    published<TWindowPercentageColumn>("WindowPercentage", A::caRight),
    own<TBasisModelColumn>("_list_Basismodel", A::caLeft, G::lpgtDefault, D::lpdtAreaTypeMaster, "BasisModelUserID", K::fitList),
    own<TWPBasisModelColumn>("_list_WPBasismodel", A::caLeft, G::lpgtWindowPolish, D::lpdtWPAreaTypeMaster, "WPBasisModelUserID", K::fitList),
    published<TLevelTypeColumn>("LevelType", A::caLeft),
    own<TBasisSetColumn>("_list_BasisSet", A::caLeft, G::lpgtDefault, D::lpdtNone, "", K::fitUnknown),
    own<TAreaActiveColumn>("_list_Area, Active", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TAreaInActiveColumn>("_list_Area, InActive", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TWorkingAreaPeriod1Column>("_list_Area, Working, period 1", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TWorkingAreaPeriod2Column>("_list_Area, Working, period 2", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TWorkingAreaPeriod3Column>("_list_Area, Working, period 3", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TAvgWorkingAreaPeriod1Column>("_list_Area, Working Avg., period 1", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TAvgWorkingAreaPeriod2Column>("_list_Area, Working Avg., period 2", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TAvgWorkingAreaPeriod3Column>("_list_Area, Working Avg., period 3", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TProductionAreaPeriod1Column>("_list_Area, Production, period 1", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TProductionAreaPeriod2Column>("_list_Area, Production, period 2", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TProductionAreaPeriod3Column>("_list_Area, Production, period 3", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TAvgProductionAreaPeriod1Column>("_list_Area, Production Avg., period 1", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TAvgProductionAreaPeriod2Column>("_list_Area, Production Avg., period 2", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TAvgProductionAreaPeriod3Column>("_list_Area, Production Avg., period 3", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    published<TInclDailyFreqInPeriod1Column>("InclDailyFreqInPeriod1", A::caLeft),
    published<TInclDailyFreqInPeriod2Column>("InclDailyFreqInPeriod2", A::caLeft),
    published<TInclDailyFreqInPeriod3Column>("InclDailyFreqInPeriod3", A::caLeft),
    published<TCalcObjectBasedTimeColumn>("CalcObjectBasedTime", A::caLeft),
    published<TCalcAreaBasedTimeColumn>("CalcAreaBasedTime", A::caLeft),
    published<TCalcSimpleBasedTimeColumn>("CalcSimpleBasedTime", A::caLeft),
    published<TCalcTrimBasedTimeColumn>("CalcTrimBasedTime", A::caLeft),
    published<TCalcCustomerBasedCostsColumn>("CalcCustomerBasedCosts", A::caLeft),
    published<TCalcWorkPlanBasedCostsColumn>("CalcWorkPlanBasedCosts", A::caLeft),
    published<TCalcDepartmentBasedCostsColumn>("CalcDepartmentBasedCosts", A::caLeft),
    published<TCalcObjectAndMethodBasedCostsColumn>("CalcObjectAndMethodBasedCosts", A::caLeft),
    own<TIdentificationColumn>("_list_Identification", A::caLeft, G::lpgtDefault, D::lpdtNone, "", K::fitUnknown),
    own<TNoteColumn>("_list_Note", A::caLeft, G::lpgtDefault, D::lpdtNone, "", K::fitUnknown),
    published<TCommentColumn>("Comment", A::caLeft),
    own<TFreeTextColumn>("_list_Free Text", A::caLeft, G::lpgtDefault, D::lpdtNone, "", K::fitUnknown),
    own<TFactorFloorColumn>("_list_Factor, floor", A::caRight, G::lpgtFactors, D::lpdtNone, "FactorFloor", K::fitInteger),
    own<TFactorInventoryColumn>("_list_Factor, inventory", A::caRight, G::lpgtFactors, D::lpdtNone, "FactorInventory", K::fitInteger),
    own<TFactorWallColumn>("_list_Factor, wall", A::caRight, G::lpgtFactors, D::lpdtNone, "FactorWall", K::fitInteger),
    own<TFactorCeilingColumn>("_list_Factor, ceiling", A::caRight, G::lpgtFactors, D::lpdtNone, "FactorCeiling", K::fitInteger),
    own<TFactorWindowColumn>("_list_Factor, window", A::caRight, G::lpgtFactors, D::lpdtNone, "FactorWindow", K::fitInteger),
    own<TFactorSupplementaryTimeColumn>("_list_Factor, supplementary time", A::caRight, G::lpgtFactors, D::lpdtNone, "FactorSupplementaryTime", K::fitInteger),
    own<TFactorOutDoorColumn>("_list_Factor, outdoor work", A::caRight, G::lpgtFactors, D::lpdtNone, "FactorOutdoor", K::fitInteger),
    own<TISO1Column>("_list_ISO Code 1", A::caLeft, G::lpgtISODefinitions, D::lpdtNone, "ISOCode1", K::fitString),
    own<TISO2Column>("_list_ISO Code 2", A::caLeft, G::lpgtISODefinitions, D::lpdtNone, "ISOCode2", K::fitString),
    own<TISO3Column>("_list_ISO Code 3", A::caLeft, G::lpgtISODefinitions, D::lpdtNone, "ISOCode3", K::fitString),
    own<TISO4Column>("_list_ISO Code 4", A::caLeft, G::lpgtISODefinitions, D::lpdtNone, "ISOCode4", K::fitString),
    own<TISO5Column>("_list_ISO Code 5", A::caLeft, G::lpgtISODefinitions, D::lpdtNone, "ISOCode5", K::fitString),
    own<TISO6Column>("_list_ISO Code 6", A::caLeft, G::lpgtISODefinitions, D::lpdtNone, "ISOCode6", K::fitString),
    own<TServiceProfileColumn>("_list_Service profile", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileMaster, "ServiceProfile", K::fitList),
    own<TFloorFreqColumn>("_list_Frequency profile, floor", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "FreqProfileFloor", K::fitList),
    own<TInventoryFreqColumn>("_list_Frequency profile, inventory", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "FreqProfileInventory", K::fitList),
    own<TWallFreqColumn>("_list_Frequency profile, wall", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "FreqProfileWall", K::fitList),
    own<TCeilingFreqColumn>("_list_Frequency profile, ceiling", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "FreqProfileCeiling", K::fitList),
    own<TSupplTimeFreqColumn>("_list_Frequency profile, supplementary time", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "FreqProfileSupplementaryTime", K::fitList),
    own<TWindowFreqColumn>("_list_Frequency profile, window", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "FreqProfileWindow", K::fitList),
    own<TOutDoorFreqColumn>("_list_Frequency profile, outdoor work", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "FreqProfileOutdoor", K::fitList),
    own<TQualityProfileColumn>("_list_Quality profile", A::caLeft, G::lpgtQualityLevel, D::lpdtServiceProfileDependant, "QualityProfile", K::fitList),
    own<TNIRPrimaryColumn>("_list_NIR Hygiene Profile, Primary", A::caLeft, G::lpgtQualityLevel, D::lpdtNone, "NIRProfilePrimary", K::fitList),
    own<TNIRSecondaryColumn>("_list_NIR Hygiene Profile, Secondary", A::caLeft, G::lpgtQualityLevel, D::lpdtNone, "NIRProfileSecondary", K::fitList),
    own<TNIRTertiaryColumn>("_list_NIR Hygiene Profile, Tertiary", A::caLeft, G::lpgtQualityLevel, D::lpdtNone, "NIRProfileTertiary", K::fitList),
    own<THygienicRoomTypeColumn>("_list_Hygienic Roomtype", A::caLeft, G::lpgtQualityLevel, D::lpdtAreaTypeDependant, "HygienicRoomType", K::fitList),
    own<THygienicLevelColumn>("_list_Hygienic Level", A::caCenter, G::lpgtQualityLevel, D::lpdtNone, "", K::fitUnknown),
    own<TRoomGroupColumn>("_list_Room group", A::caLeft, G::lpgtDefault, D::lpdtNone, "", K::fitUnknown),
    own<TPgm1Column>("_list_Programcode, periode 1", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "ProgramInfoProgramCode1AsText", K::fitString),
    own<TPgm2Column>("_list_Programcode, periode 2", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "ProgramInfoProgramCode2AsText", K::fitString),
    own<TPgm3Column>("_list_Programcode, periode 3", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "ProgramInfoProgramCode3AsText", K::fitString),
    own<TPgmP1Column>("_list_Programcode, periode 1, text", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "", K::fitUnknown),
    own<TPgmP2Column>("_list_Programcode, periode 2, text", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "", K::fitUnknown),
    own<TPgmP3Column>("_list_Programcode, periode 3, text", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "", K::fitUnknown),
    own<TAltPgmP1Column>("_list_Programcode, alt. period 1", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "ProgramInfoAltPgmP1", K::fitString),
    own<TAltPgmP2Column>("_list_Programcode, alt. period 2", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "ProgramInfoAltPgmP2", K::fitString),
    own<TAltPgmP3Column>("_list_Programcode, alt. period 3", A::caLeft, G::lpgtServiceInfo, D::lpdtServiceProfileDependant, "ProgramInfoAltPgmP3", K::fitString),
    own<TParameter1Column>("_list_Parameter, type 1", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter1Value", K::fitFloat),
    own<TParameter2Column>("_list_Parameter, type 2", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter2Value", K::fitFloat),
    own<TParameter3Column>("_list_Parameter, type 3", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter3Value", K::fitFloat),
    own<TParameter4Column>("_list_Parameter, type 4", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter4Value", K::fitFloat),
    own<TParameter5Column>("_list_Parameter, type 5", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter5Value", K::fitFloat),
    own<TParameter6Column>("_list_Parameter, type 6", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter6Value", K::fitFloat),
    own<TParameter7Column>("_list_Parameter, type 7", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter7Value", K::fitFloat),
    own<TParameter8Column>("_list_Parameter, type 8", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter8Value", K::fitFloat),
    own<TParameter9Column>("_list_Parameter, type 9", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter9Value", K::fitFloat),
    own<TParameter10Column>("_list_Parameter, type 10", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter10Value", K::fitFloat),
    own<TParameter11Column>("_list_Parameter, type 11", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter11Value", K::fitFloat),
    own<TParameter12Column>("_list_Parameter, type 12", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter12Value", K::fitFloat),
    own<TParameter13Column>("_list_Parameter, type 13", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter13Value", K::fitFloat),
    own<TParameter14Column>("_list_Parameter, type 14", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter14Value", K::fitFloat),
    own<TParameter15Column>("_list_Parameter, type 15", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter15Value", K::fitFloat),
    own<TParameter16Column>("_list_Parameter, type 16", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter16Value", K::fitFloat),
    own<TParameter17Column>("_list_Parameter, type 17", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter17Value", K::fitFloat),
    own<TParameter18Column>("_list_Parameter, type 18", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter18Value", K::fitFloat),
    own<TParameter19Column>("_list_Parameter, type 19", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter19Value", K::fitFloat),
    own<TParameter20Column>("_list_Parameter, type 20", A::caRight, G::lpgtParameters, D::lpdtAreaTypeDependant, "Parameter20Value", K::fitFloat),
    own<TParameter1TextColumn>("_list_ParameterText, type 1", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter1Text", K::fitString),
    own<TParameter2TextColumn>("_list_ParameterText, type 2", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter2Text", K::fitString),
    own<TParameter3TextColumn>("_list_ParameterText, type 3", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter3Text", K::fitString),
    own<TParameter4TextColumn>("_list_ParameterText, type 4", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter4Text", K::fitString),
    own<TParameter5TextColumn>("_list_ParameterText, type 5", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter5Text", K::fitString),
    own<TParameter6TextColumn>("_list_ParameterText, type 6", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter6Text", K::fitString),
    own<TParameter7TextColumn>("_list_ParameterText, type 7", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter7Text", K::fitString),
    own<TParameter8TextColumn>("_list_ParameterText, type 8", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter8Text", K::fitString),
    own<TParameter9TextColumn>("_list_ParameterText, type 9", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter9Text", K::fitString),
    own<TParameter10TextColumn>("_list_ParameterText, type 10", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter10Text", K::fitString),
    own<TParameter11TextColumn>("_list_ParameterText, type 11", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter11Text", K::fitString),
    own<TParameter12TextColumn>("_list_ParameterText, type 12", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter12Text", K::fitString),
    own<TParameter13TextColumn>("_list_ParameterText, type 13", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter13Text", K::fitString),
    own<TParameter14TextColumn>("_list_ParameterText, type 14", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter14Text", K::fitString),
    own<TParameter15TextColumn>("_list_ParameterText, type 15", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter15Text", K::fitString),
    own<TParameter16TextColumn>("_list_ParameterText, type 16", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter16Text", K::fitString),
    own<TParameter17TextColumn>("_list_ParameterText, type 17", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter17Text", K::fitString),
    own<TParameter18TextColumn>("_list_ParameterText, type 18", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter18Text", K::fitString),
    own<TParameter19TextColumn>("_list_ParameterText, type 19", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter19Text", K::fitString),
    own<TParameter20TextColumn>("_list_ParameterText, type 20", A::caLeft, G::lpgtParameters, D::lpdtNone, "Parameter20Text", K::fitString),
    own<TFloorColumn>("_list_Floor type", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeMaster, "FloorType", K::fitList),
    published<TFurnishLevelColumn>("FurnishLevel", A::caCenter),
    own<TFloorMethodNormalMet1Period1Column>("_list_Floor method, normal, method 1, period 1", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetNormalMet1Period1", K::fitList),
    own<TFloorMethodNormalMet2Period1Column>("_list_Floor method, normal, method 2, period 1", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetNormalMet2Period1", K::fitList),
    own<TFloorMethodNormalMet1Period2Column>("_list_Floor method, normal, method 1, period 2", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetNormalMet1Period2", K::fitList),
    own<TFloorMethodNormalMet2Period2Column>("_list_Floor method, normal, method 2, period 2", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetNormalMet2Period2", K::fitList),
    own<TFloorMethodNormalMet1Period3Column>("_list_Floor method, normal, method 1, period 3", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetNormalMet1Period3", K::fitList),
    own<TFloorMethodNormalMet2Period3Column>("_list_Floor method, normal, method 2, period 3", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetNormalMet2Period3", K::fitList),
    own<TFloorMethodThoroughMet1Period1Column>("_list_Floor method, thorough, method 1, period 1", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetThoroughMet1Period1", K::fitList),
    own<TFloorMethodThoroughMet2Period1Column>("_list_Floor method, thorough, method 2, period 1", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetThoroughMet2Period1", K::fitList),
    own<TFloorMethodThoroughMet1Period2Column>("_list_Floor method, thorough, method 1, period 2", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetThoroughMet1Period2", K::fitList),
    own<TFloorMethodThoroughMet2Period2Column>("_list_Floor method, thorough, method 2, period 2", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetThoroughMet2Period2", K::fitList),
    own<TFloorMethodThoroughMet1Period3Column>("_list_Floor method, thorough, method 1, period 3", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetThoroughMet1Period3", K::fitList),
    own<TFloorMethodThoroughMet2Period3Column>("_list_Floor method, thorough, method 2, period 3", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetThoroughMet2Period3", K::fitList),
    own<TFloorMethodTrimMet1Period1Column>("_list_Floor method, trim, method 1, period 1", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetTrimMet1Period1", K::fitList),
    own<TFloorMethodTrimMet2Period1Column>("_list_Floor method, trim, method 2, period 1", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetTrimMet2Period1", K::fitList),
    own<TFloorMethodTrimMet1Period2Column>("_list_Floor method, trim, method 1, period 2", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetTrimMet1Period2", K::fitList),
    own<TFloorMethodTrimMet2Period2Column>("_list_Floor method, trim, method 2, period 2", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetTrimMet2Period2", K::fitList),
    own<TFloorMethodTrimMet1Period3Column>("_list_Floor method, trim, method 1, period 3", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetTrimMet1Period3", K::fitList),
    own<TFloorMethodTrimMet2Period3Column>("_list_Floor method, trim, method 2, period 3", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetTrimMet2Period3", K::fitList),
    own<TFloorMethodPeriodic1Met1Column>("_list_Floor method, periodic 1, method 1", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetPeriodic1Met1", K::fitList),
    own<TFloorMethodPeriodic1Met2Column>("_list_Floor method, periodic 1, method 2", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetPeriodic1Met2", K::fitList),
    own<TFloorMethodPeriodic2Met1Column>("_list_Floor method, periodic 2, method 1", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetPeriodic2Met1", K::fitList),
    own<TFloorMethodPeriodic2Met2Column>("_list_Floor method, periodic 2, method 2", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetPeriodic2Met2", K::fitList),
    own<TFloorMethodSpringMet1Column>("_list_Floor method, spring cleaning, method 1", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetSpringMet1", K::fitList),
    own<TFloorMethodSpringMet2Column>("_list_Floor method, spring cleaning, method 2", A::caLeft, G::lpgtFloorAndMethods, D::lpdtFloorTypeDependant, "FloorMetSpringMet2", K::fitList),
    own<TDepartmentAColumn>("_list_Department A", A::caLeft, G::lpgtDepartments, D::lpdtNone, "DepartmentA", K::fitList),
    own<TDepartmentBColumn>("_list_Department B", A::caLeft, G::lpgtDepartments, D::lpdtNone, "DepartmentB", K::fitList),
    own<TDepartmentCColumn>("_list_Department C", A::caLeft, G::lpgtDepartments, D::lpdtNone, "DepartmentC", K::fitList),
    own<TDepartmentDColumn>("_list_Department D", A::caLeft, G::lpgtDepartments, D::lpdtNone, "DepartmentD", K::fitList),
    own<TDepartmentEColumn>("_list_Department E", A::caLeft, G::lpgtDepartments, D::lpdtNone, "DepartmentE", K::fitList),
    own<TDepartmentFColumn>("_list_Department F", A::caLeft, G::lpgtDepartments, D::lpdtNone, "DepartmentF", K::fitList),
    own<TDepartmentGColumn>("_list_Department G", A::caLeft, G::lpgtDepartments, D::lpdtNone, "DepartmentG", K::fitList),
    own<TDepartmentHColumn>("_list_Department H", A::caLeft, G::lpgtDepartments, D::lpdtNone, "DepartmentH", K::fitList),
    own<TDepartmentIColumn>("_list_Department I", A::caLeft, G::lpgtDepartments, D::lpdtNone, "DepartmentI", K::fitList),
    own<TDepartmentJColumn>("_list_Department J", A::caLeft, G::lpgtDepartments, D::lpdtNone, "DepartmentJ", K::fitList),
    own<TActiveInactiveStateColumn>("_list_Active/Inactive", A::caLeft, G::lpgtDefault, D::lpdtNone, "", K::fitUnknown),
    own<TP1TimeColumn>("_list_Time, period 1, basis", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TP1TrimTimeColumn>("_list_Time, period 1, trim", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TP1TotalTimeColumn>("_list_Time, period 1, total", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TP2TimeColumn>("_list_Time, period 2, basis", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TP2TrimTimeColumn>("_list_Time, period 2, trim", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TP2TotalTimeColumn>("_list_Time, period 2, total", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TP3TimeColumn>("_list_Time, period 3, basis", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TP3TrimTimeColumn>("_list_Time, period 3, trim", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TP3TotalTimeColumn>("_list_Time, period 3, total", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TPeriodic1TimeColumn>("_list_Time, periodic 1", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TPeriodic2TimeColumn>("_list_Time, periodic 2", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TSpringCleaningTimeColumn>("_list_Time, spring cleaning", A::caRight, G::lpgtTime, D::lpdtNone, "", K::fitUnknown),
    own<TP1CostColumn>("_list_Cost, period 1, basis", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TP1TrimCostColumn>("_list_Cost, period 1, trim", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TP1TotalCostColumn>("_list_Cost, period 1, total", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TP2CostColumn>("_list_Cost, period 2, basis", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TP2TrimCostColumn>("_list_Cost, period 2, trim", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TP2TotalCostColumn>("_list_Cost, period 2, total", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TP3CostColumn>("_list_Cost, period 3, basis", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TP3TrimCostColumn>("_list_Cost, period 3, trim", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TP3TotalCostColumn>("_list_Cost, period 3, total", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TPeriodic1CostColumn>("_list_Cost, periodic 1", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TPeriodic2CostColumn>("_list_Cost, periodic 2", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    own<TSpringCleaningCostColumn>("_list_Cost, spring cleaning", A::caRight, G::lpgtCost, D::lpdtNone, "", K::fitUnknown),
    planType<TP1TimePT0Column>("_list_Time, period 1, basis", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TP1TrimTimePT0Column>("_list_Time, period 1, trim", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TP1TotalTimePT0Column>("_list_Time, period 1, total", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TP2TimePT0Column>("_list_Time, period 2, basis", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TP2TrimTimePT0Column>("_list_Time, period 2, trim", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TP2TotalTimePT0Column>("_list_Time, period 2, total", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TP3TimePT0Column>("_list_Time, period 3, basis", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TP3TrimTimePT0Column>("_list_Time, period 3, trim", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TP3TotalTimePT0Column>("_list_Time, period 3, total", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TPeriodic1TimePT0Column>("_list_Time, periodic 1", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TPeriodic2TimePT0Column>("_list_Time, periodic 2", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TSpringCleaningTimePT0Column>("_list_Time, spring cleaning", "[Plantype 0]", A::caRight, G::lpgtTime),
    planType<TP1TimePT1Column>("_list_Time, period 1, basis", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TP1TrimTimePT1Column>("_list_Time, period 1, trim", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TP1TotalTimePT1Column>("_list_Time, period 1, total", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TP2TimePT1Column>("_list_Time, period 2, basis", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TP2TrimTimePT1Column>("_list_Time, period 2, trim", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TP2TotalTimePT1Column>("_list_Time, period 2, total", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TP3TimePT1Column>("_list_Time, period 3, basis", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TP3TrimTimePT1Column>("_list_Time, period 3, trim", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TP3TotalTimePT1Column>("_list_Time, period 3, total", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TPeriodic1TimePT1Column>("_list_Time, periodic 1", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TPeriodic2TimePT1Column>("_list_Time, periodic 2", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TSpringCleaningTimePT1Column>("_list_Time, spring cleaning", "[Plantype 1]", A::caRight, G::lpgtTime),
    planType<TP1TimePT2Column>("_list_Time, period 1, basis", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TP1TrimTimePT2Column>("_list_Time, period 1, trim", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TP1TotalTimePT2Column>("_list_Time, period 1, total", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TP2TimePT2Column>("_list_Time, period 2, basis", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TP2TrimTimePT2Column>("_list_Time, period 2, trim", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TP2TotalTimePT2Column>("_list_Time, period 2, total", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TP3TimePT2Column>("_list_Time, period 3, basis", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TP3TrimTimePT2Column>("_list_Time, period 3, trim", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TP3TotalTimePT2Column>("_list_Time, period 3, total", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TPeriodic1TimePT2Column>("_list_Time, periodic 1", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TPeriodic2TimePT2Column>("_list_Time, periodic 2", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TSpringCleaningTimePT2Column>("_list_Time, spring cleaning", "[Plantype 2]", A::caRight, G::lpgtTime),
    planType<TP1TimePT3Column>("_list_Time, period 1, basis", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TP1TrimTimePT3Column>("_list_Time, period 1, trim", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TP1TotalTimePT3Column>("_list_Time, period 1, total", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TP2TimePT3Column>("_list_Time, period 2, basis", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TP2TrimTimePT3Column>("_list_Time, period 2, trim", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TP2TotalTimePT3Column>("_list_Time, period 2, total", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TP3TimePT3Column>("_list_Time, period 3, basis", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TP3TrimTimePT3Column>("_list_Time, period 3, trim", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TP3TotalTimePT3Column>("_list_Time, period 3, total", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TPeriodic1TimePT3Column>("_list_Time, periodic 1", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TPeriodic2TimePT3Column>("_list_Time, periodic 2", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TSpringCleaningTimePT3Column>("_list_Time, spring cleaning", "[Plantype 3]", A::caRight, G::lpgtTime),
    planType<TP1TimePT4Column>("_list_Time, period 1, basis", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TP1TrimTimePT4Column>("_list_Time, period 1, trim", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TP1TotalTimePT4Column>("_list_Time, period 1, total", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TP2TimePT4Column>("_list_Time, period 2, basis", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TP2TrimTimePT4Column>("_list_Time, period 2, trim", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TP2TotalTimePT4Column>("_list_Time, period 2, total", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TP3TimePT4Column>("_list_Time, period 3, basis", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TP3TrimTimePT4Column>("_list_Time, period 3, trim", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TP3TotalTimePT4Column>("_list_Time, period 3, total", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TPeriodic1TimePT4Column>("_list_Time, periodic 1", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TPeriodic2TimePT4Column>("_list_Time, periodic 2", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TSpringCleaningTimePT4Column>("_list_Time, spring cleaning", "[Plantype 4]", A::caRight, G::lpgtTime),
    planType<TP1CostPT0Column>("_list_Cost, period 1, basis", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TP1TrimCostPT0Column>("_list_Cost, period 1, trim", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TP1TotalCostPT0Column>("_list_Cost, period 1, total", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TP2CostPT0Column>("_list_Cost, period 2, basis", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TP2TrimCostPT0Column>("_list_Cost, period 2, trim", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TP2TotalCostPT0Column>("_list_Cost, period 2, total", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TP3CostPT0Column>("_list_Cost, period 3, basis", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TP3TrimCostPT0Column>("_list_Cost, period 3, trim", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TP3TotalCostPT0Column>("_list_Cost, period 3, total", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TPeriodic1CostPT0Column>("_list_Cost, periodic 1", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TPeriodic2CostPT0Column>("_list_Cost, periodic 2", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TSpringCleaningCostPT0Column>("_list_Cost, spring cleaning", "[Plantype 0]", A::caRight, G::lpgtCost),
    planType<TP1CostPT1Column>("_list_Cost, period 1, basis", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TP1TrimCostPT1Column>("_list_Cost, period 1, trim", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TP1TotalCostPT1Column>("_list_Cost, period 1, total", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TP2CostPT1Column>("_list_Cost, period 2, basis", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TP2TrimCostPT1Column>("_list_Cost, period 2, trim", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TP2TotalCostPT1Column>("_list_Cost, period 2, total", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TP3CostPT1Column>("_list_Cost, period 3, basis", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TP3TrimCostPT1Column>("_list_Cost, period 3, trim", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TP3TotalCostPT1Column>("_list_Cost, period 3, total", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TPeriodic1CostPT1Column>("_list_Cost, periodic 1", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TPeriodic2CostPT1Column>("_list_Cost, periodic 2", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TSpringCleaningCostPT1Column>("_list_Cost, spring cleaning", "[Plantype 1]", A::caRight, G::lpgtCost),
    planType<TP1CostPT2Column>("_list_Cost, period 1, basis", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TP1TrimCostPT2Column>("_list_Cost, period 1, trim", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TP1TotalCostPT2Column>("_list_Cost, period 1, total", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TP2CostPT2Column>("_list_Cost, period 2, basis", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TP2TrimCostPT2Column>("_list_Cost, period 2, trim", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TP2TotalCostPT2Column>("_list_Cost, period 2, total", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TP3CostPT2Column>("_list_Cost, period 3, basis", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TP3TrimCostPT2Column>("_list_Cost, period 3, trim", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TP3TotalCostPT2Column>("_list_Cost, period 3, total", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TPeriodic1CostPT2Column>("_list_Cost, periodic 1", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TPeriodic2CostPT2Column>("_list_Cost, periodic 2", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TSpringCleaningCostPT2Column>("_list_Cost, spring cleaning", "[Plantype 2]", A::caRight, G::lpgtCost),
    planType<TP1CostPT3Column>("_list_Cost, period 1, basis", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TP1TrimCostPT3Column>("_list_Cost, period 1, trim", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TP1TotalCostPT3Column>("_list_Cost, period 1, total", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TP2CostPT3Column>("_list_Cost, period 2, basis", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TP2TrimCostPT3Column>("_list_Cost, period 2, trim", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TP2TotalCostPT3Column>("_list_Cost, period 2, total", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TP3CostPT3Column>("_list_Cost, period 3, basis", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TP3TrimCostPT3Column>("_list_Cost, period 3, trim", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TP3TotalCostPT3Column>("_list_Cost, period 3, total", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TPeriodic1CostPT3Column>("_list_Cost, periodic 1", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TPeriodic2CostPT3Column>("_list_Cost, periodic 2", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TSpringCleaningCostPT3Column>("_list_Cost, spring cleaning", "[Plantype 3]", A::caRight, G::lpgtCost),
    planType<TP1CostPT4Column>("_list_Cost, period 1, basis", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TP1TrimCostPT4Column>("_list_Cost, period 1, trim", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TP1TotalCostPT4Column>("_list_Cost, period 1, total", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TP2CostPT4Column>("_list_Cost, period 2, basis", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TP2TrimCostPT4Column>("_list_Cost, period 2, trim", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TP2TotalCostPT4Column>("_list_Cost, period 2, total", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TP3CostPT4Column>("_list_Cost, period 3, basis", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TP3TrimCostPT4Column>("_list_Cost, period 3, trim", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TP3TotalCostPT4Column>("_list_Cost, period 3, total", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TPeriodic1CostPT4Column>("_list_Cost, periodic 1", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TPeriodic2CostPT4Column>("_list_Cost, periodic 2", "[Plantype 4]", A::caRight, G::lpgtCost),
    planType<TSpringCleaningCostPT4Column>("_list_Cost, spring cleaning", "[Plantype 4]", A::caRight, G::lpgtCost),
    own<TWindowsLengthColumn>("_list_WP_Length", A::caRight, G::lpgtWindowPolish, D::lpdtNone, "", K::fitUnknown),
    own<TWindowsWidthColumn>("_list_WP_Width", A::caRight, G::lpgtWindowPolish, D::lpdtNone, "", K::fitUnknown),
    own<TWindowsAreaColumn>("_list_WP_Area", A::caRight, G::lpgtWindowPolish, D::lpdtNone, "", K::fitUnknown),
    own<TWindowsAmountColumn>("_list_WP_Amount", A::caRight, G::lpgtWindowPolish, D::lpdtNone, "", K::fitUnknown),
    own<TWindowsCircumferenceColumn>("_list_WP_Circumference", A::caRight, G::lpgtWindowPolish, D::lpdtNone, "", K::fitUnknown),
    own<TWindowsParameter1Column>("_list_WP_Parameter, type 1", A::caRight, G::lpgtWindowPolish, D::lpdtWPAreaTypeDependant, "WPParameter1Value", K::fitFloat),
    own<TWindowsParameter2Column>("_list_WP_Parameter, type 2", A::caRight, G::lpgtWindowPolish, D::lpdtWPAreaTypeDependant, "WPParameter2Value", K::fitFloat),
    own<TWindowsParameter3Column>("_list_WP_Parameter, type 3", A::caRight, G::lpgtWindowPolish, D::lpdtWPAreaTypeDependant, "WPParameter3Value", K::fitFloat),
    own<TWindowsParameter4Column>("_list_WP_Parameter, type 4", A::caRight, G::lpgtWindowPolish, D::lpdtWPAreaTypeDependant, "WPParameter4Value", K::fitFloat),
    own<TWindowsParameter5Column>("_list_WP_Parameter, type 5", A::caRight, G::lpgtWindowPolish, D::lpdtWPAreaTypeDependant, "WPParameter5Value", K::fitFloat),
    own<TWindowsParameter6Column>("_list_WP_Parameter, type 6", A::caRight, G::lpgtWindowPolish, D::lpdtWPAreaTypeDependant, "WPParameter6Value", K::fitFloat),
    own<TWindowsParameter7Column>("_list_WP_Parameter, type 7", A::caRight, G::lpgtWindowPolish, D::lpdtWPAreaTypeDependant, "WPParameter7Value", K::fitFloat),
    own<TWindowsParameter8Column>("_list_WP_Parameter, type 8", A::caRight, G::lpgtWindowPolish, D::lpdtWPAreaTypeDependant, "WPParameter8Value", K::fitFloat),
    own<TWindowsSmallPanesColumn>("_list_WP_SmallPanes", A::caRight, G::lpgtWindowPolish, D::lpdtNone, "", K::fitUnknown),
    own<TWindowsNormalPanesColumn>("_list_WP_NormalPanes", A::caRight, G::lpgtWindowPolish, D::lpdtNone, "", K::fitUnknown),
    own<TWindowsLargeColumn>("_list_WP_LargePanes", A::caRight, G::lpgtWindowPolish, D::lpdtNone, "", K::fitUnknown),
    own<TWindowsParameter1TextColumn>("_list_WP_ParameterText, type 1", A::caLeft, G::lpgtWindowPolish, D::lpdtNone, "WPParameter1Text", K::fitString),
    own<TWindowsParameter2TextColumn>("_list_WP_ParameterText, type 2", A::caLeft, G::lpgtWindowPolish, D::lpdtNone, "WPParameter2Text", K::fitString),
    own<TWindowsParameter3TextColumn>("_list_WP_ParameterText, type 3", A::caLeft, G::lpgtWindowPolish, D::lpdtNone, "WPParameter3Text", K::fitString),
    own<TWindowsParameter4TextColumn>("_list_WP_ParameterText, type 4", A::caLeft, G::lpgtWindowPolish, D::lpdtNone, "WPParameter4Text", K::fitString),
    own<TWindowsParameter5TextColumn>("_list_WP_ParameterText, type 5", A::caLeft, G::lpgtWindowPolish, D::lpdtNone, "WPParameter5Text", K::fitString),
    own<TWindowsParameter6TextColumn>("_list_WP_ParameterText, type 6", A::caLeft, G::lpgtWindowPolish, D::lpdtNone, "WPParameter6Text", K::fitString),
    own<TWindowsParameter7TextColumn>("_list_WP_ParameterText, type 7", A::caLeft, G::lpgtWindowPolish, D::lpdtNone, "WPParameter7Text", K::fitString),
    own<TWindowsParameter8TextColumn>("_list_WP_ParameterText, type 8", A::caLeft, G::lpgtWindowPolish, D::lpdtNone, "WPParameter8Text", K::fitString),
    own<TUsedWorkplansPeriod1Column>("_list_Workplans, Period 1", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUsedWorkplansPeriod2Column>("_list_Workplans, Period 2", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUsedWorkplansPeriod3Column>("_list_Workplans, Period 3", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUnassignedWorkPeriod1Column>("_list_Unassigned work, Period 1", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUnassignedWorkPeriod2Column>("_list_Unassigned work, Period 2", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUnassignedWorkPeriod3Column>("_list_Unassigned work, Period 3", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TSupervisorsPeriod1Column>("_list_Supervisors, Period 1", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TSupervisorsPeriod2Column>("_list_Supervisors, Period 2", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TSupervisorsPeriod3Column>("_list_Supervisors, Period 3", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TVolumeColumn>("_list_Volume", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TWallSpaceColumn>("_list_WallSpace", A::caRight, G::lpgtDimensions, D::lpdtNone, "", K::fitUnknown),
    own<TInspectorColumn>("_list_Inspector", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "Inspector", K::fitList),
    own<TUsedTeamsPeriod1Column>("_list_Teams, Period 1", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUsedTeamsPeriod2Column>("_list_Teams, Period 2", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUsedTeamsPeriod3Column>("_list_Teams, Period 3", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUsedGroupingAPeriod1Column>("_list_GroupsA, Period 1", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUsedGroupingAPeriod2Column>("_list_GroupsA, Period 2", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUsedGroupingAPeriod3Column>("_list_GroupsA, Period 3", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUsedGroupingBPeriod1Column>("_list_GroupsB, Period 1", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUsedGroupingBPeriod2Column>("_list_GroupsB, Period 2", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    own<TUsedGroupingBPeriod3Column>("_list_GroupsB, Period 3", A::caLeft, G::lpgtWorkplan, D::lpdtNone, "", K::fitUnknown),
    published<TIncludePeriodic1CalcColumn>("IncludePeriodic1Calc", A::caLeft),
    published<TIncludePeriodic2CalcColumn>("IncludePeriodic2Calc", A::caLeft),
    published<TIncludeSpringCleaningCalcColumn>("IncludeSpringCleaningCalc", A::caLeft),
    }};
    // Handing out a reference keeps all callers on the same rows. The key pointers in them refer
    // to string literals, so refills may keep such a pointer for the life of the program.
    return rows;
}

// Caption, value kind, group and dependency role of a row: its own, or the shown facts of the
// level property it names.
struct TRowFacts {
    // Translated text, not a key. The column is registered under this text, and refill later
    // searches for it with its own translation of the same key.
    QString Caption;
    // The row's own kind, or the property's number turned into the enum. This is the value that
    // RegisterColumns passes on, not the field of the row.
    TFieldInputType ValueKind;
    // For a published row this replaces the lpgtNone that the builder wrote.
    TLevelPropertyGroupType Group;
    // For a published row this replaces the lpdtNone that the builder wrote. Refills does not see
    // this resolved value, as it tests the row.
    TLevelPropertyDependencyType Dependency;
};

// Turns a row into what registerColumn needs, hiding from RegisterColumns whether the facts come
// from the table or from the level property. It translates on each call and stores nothing, so the
// captions are in the language that ResourceString answers in at that moment.
TRowFacts factsOf(const TCatalogueRow &Row)
{
    // A row with its own key returns inside this block, so the property lookup below is reached
    // only by rows from published and publishedAs, which set Shows.
    if (Row.CaptionKey) {
        // Kept in a local string because a plan-type row still has to append to it before it is
        // returned.
        QString caption = ResourceString(Row.CaptionKey);
        // Only rows from planType have this key. For "_list_Cost, periodic 1" with "[Plantype 3]"
        // the caption becomes the translation of the first, one space, then the translation of the
        // second.
        if (Row.PlanTypeKey)
            caption += QLatin1Char(' ') + ResourceString(Row.PlanTypeKey);
        // Kind, group and dependency are passed through as the row states them, including
        // fitUnknown and lpdtNone where a column has nothing more specific.
        return {caption, Row.ValueKind, Row.Group, Row.Dependency};
    }
    // The lookup goes by Shows and not by PropName, which is what lets publishedAs register a
    // column under a name that the level class does not use. FindProperty can answer nullptr,
    // hence the test that follows.
    const TPropInfo *prop = TLevel::StaticClassInfo().FindProperty(QString::fromLatin1(Row.Shows));
    // A missing property and one without a caption are treated alike, since a column could not be
    // found by caption in either case. The exception names the property through %1. It leaves
    // RegisterColumns in the middle of its loop, with the columns of the earlier rows already
    // registered.
    if (!prop || prop->Shown.CaptionKey.isEmpty())
        throw EPropException(ResourceString("The level property %1 has no caption").arg(QString::fromLatin1(Row.Shows)));
    // The property keeps a caption key, so it is translated here just as a row's own key is. Kind,
    // group and dependency are converted by plain casts without a range check, so the numbers
    // stored with the property must match the values of these three enums.
    return {ResourceString(prop->Shown.CaptionKey.constData()), TFieldInputType(prop->Shown.ValueKind),
            TLevelPropertyGroupType(prop->Shown.Group), TLevelPropertyDependencyType(prop->Shown.Dependency)};
}

// The customer-dependent choice lists: the column's caption key and the list its entries come
// from (nullptr: only the empty entry).
using TChoiceSource = TBaseList *(*)(TCustomer &);

// Shared first step of the sources that need the objects, methods or frequency profiles of one
// object type. It spares each of them the test for a customer without a basis set.
TObjectBaseSet *objectSet(TCustomer &Customer, TObjectType Type)
{
    TBasisSet *set = Customer.GetBasisSet();
    // A nullptr from here is passed on by the callers as their own result, and refill then leaves
    // the column with just the empty entry.
    return set ? set->ObjectSet(Type) : nullptr;
}

// The object type is a template argument because a TChoiceSource takes nothing but the customer.
// Each instantiation is a separate function whose address fits the table, so seven columns share
// this one body.
template <TObjectType T> TBaseList *freqProfiles(TCustomer &Customer)
{
    // For freqProfiles<TObjectType::otWall>, this asks the customer's basis set for the wall
    // object set, and the next line takes the profile list of that set. Another type leads to
    // another list.
    TObjectBaseSet *set = objectSet(Customer, T);
    // Two things can be absent on the way, the basis set and the object set; objectSet folds both
    // into one nullptr, so a single test is enough here.
    return set ? set->GetFreqProfileList() : nullptr;
}

// Service profiles belong to the basis set as a whole and not to one object type, so this goes to
// the set directly instead of through objectSet.
TBaseList *serviceProfiles(TCustomer &Customer)
{
    TBasisSet *set = Customer.GetBasisSet();
    // Without a basis set there is nothing to offer, and nullptr tells refill so. An exception
    // here would stop the loop and leave the later columns with the choices of the previous
    // customer.
    return set ? set->GetServiceProfileList() : nullptr;
}

// Follows the same route as serviceProfiles, from the customer to its basis set to a list held
// there. Two customers that share a basis set are therefore offered the same quality profiles.
TBaseList *qualityProfiles(TCustomer &Customer)
{
    TBasisSet *set = Customer.GetBasisSet();
    return set ? set->GetQualityProfileList() : nullptr;
}

// Serves two entries of the refill table, the basis model column and the window polish one, so
// both offer the same models. A change that narrows this list affects both.
TBaseList *basisModels(TCustomer &Customer)
{
    TBasisSet *set = Customer.GetBasisSet();
    return set ? set->GetBasisModelList() : nullptr;
}

// Offers the objects of the floor object set, which are the values TFloorColumn resolves a typed
// text or choice to.
TBaseList *floorTypes(TCustomer &Customer)
{
    // The type is fixed to otFloor here and in floorMethods, so a floor and the methods offered
    // for it come from the same object set.
    TObjectBaseSet *set = objectSet(Customer, TObjectType::otFloor);
    return set ? set->GetObjectList() : nullptr;
}

// Serves every floor method column. The list is not narrowed by slot or by the floor a level has:
// a column for normal cleaning and one for spring cleaning offer the same methods.
TBaseList *floorMethods(TCustomer &Customer)
{
    TObjectBaseSet *set = objectSet(Customer, TObjectType::otFloor);
    return set ? set->GetMethodList() : nullptr;
}

// The only source in this group that reads the customer itself and not its basis set, so the
// inspector column can have entries even when the customer has no basis set.
TBaseList *personnel(TCustomer &Customer)
{
    // Passed on without a test, because refill already treats a nullptr list as having no entries.
    return Customer.GetPersonnelList();
}

// One customer-dependent column and where its choices come from. Either Source or DepartmentType
// is used, never both: the quality profile entry calls qualityProfiles, while the entry for
// department C has no Source and asks the customer for its department list of type 3.
struct TRefill {
    // The translation of this key must equal the caption the column was registered under. A key
    // that matches no column raises no error; refill skips the entry, and the column keeps
    // whatever choices it had.
    const char *CaptionKey;
    TChoiceSource Source; // nullptr: the department tree of DepartmentType
    // Read only when Source is nullptr. The dtNone in the other entries is a filler to complete
    // the initialiser.
    TDepartmentType DepartmentType;
};

// The work list of refill. A column that is not in it is never touched when the customer changes;
// the NIR profile and hygienic room type columns, for example, are list columns but have no entry.
const std::vector<TRefill> &refills()
{
    // The lambda runs once, on the first call, because part of the table has to be computed. The
    // result holds keys and function addresses but no customer and no translated text, so all
    // managers can share it, and refill translates the keys anew on each run.
    static const std::vector<TRefill> table = [] {
        using O = TObjectType;
        // The fixed part of the table. The frequency profile entries must pair each caption with
        // the object type it speaks of, as nothing checks this: a wrong type would offer the
        // profiles of another object set without any error.
        std::vector<TRefill> t = {
            {"_list_Service profile", &serviceProfiles, TDepartmentType::dtNone},
            {"_list_Frequency profile, floor", &freqProfiles<O::otFloor>, TDepartmentType::dtNone},
            {"_list_Frequency profile, inventory", &freqProfiles<O::otInventory>, TDepartmentType::dtNone},
            {"_list_Frequency profile, wall", &freqProfiles<O::otWall>, TDepartmentType::dtNone},
            {"_list_Frequency profile, ceiling", &freqProfiles<O::otCeiling>, TDepartmentType::dtNone},
            {"_list_Frequency profile, supplementary time", &freqProfiles<O::otSuppTime>, TDepartmentType::dtNone},
            {"_list_Frequency profile, window", &freqProfiles<O::otWindow>, TDepartmentType::dtNone},
            {"_list_Frequency profile, outdoor work", &freqProfiles<O::otOutdoor>, TDepartmentType::dtNone},
            {"_list_Quality profile", &qualityProfiles, TDepartmentType::dtNone},
            {"_list_Basismodel", &basisModels, TDepartmentType::dtNone},
            {"_list_WPBasismodel", &basisModels, TDepartmentType::dtNone},
        };
        // The order matters, because the loop below derives the department type from the position.
        // Inserting or swapping a name would connect the columns after it to the wrong department
        // trees.
        static const std::array<const char *, 10> departments = {
            "_list_Department A", "_list_Department B", "_list_Department C", "_list_Department D",
            "_list_Department E", "_list_Department F", "_list_Department G", "_list_Department H",
            "_list_Department I", "_list_Department J"};
        // Index and type are one apart, as the types of the ten columns start at 1. Department A
        // at index 0 gets type 1 and department J at index 9 gets type 10. The nullptr source
        // sends refill to the tree variant.
        for (std::size_t d = 0; d < departments.size(); ++d)
            t.push_back({departments[d], nullptr, TDepartmentType(int(d) + 1)});
        // The floor type row has the role lpdtFloorTypeMaster, so the loop below does not pick it
        // up and it needs an entry of its own.
        t.push_back({"_list_Floor type", &floorTypes, TDepartmentType::dtNone});
        // The floor-method columns: every catalogue row from the first to the last of them.
        for (const TCatalogueRow &row : catalogue())
            if (row.Dependency == D::lpdtFloorTypeDependant)
                t.push_back({row.CaptionKey, &floorMethods, TDepartmentType::dtNone});
        // With the 11 fixed entries, 10 departments, the floor type and the 24 floor methods, this
        // one brings the table to 47 entries.
        t.push_back({"_list_Inspector", &personnel, TDepartmentType::dtNone});
        // The vector is moved or built in place into the static table, so the pointers inside it
        // are simply carried over.
        return t;
    }();
    // The reference stays valid until the program ends, and callers get it as const since every
    // manager reads the same table.
    return table;
}

} // namespace

// Starts with an object hold and ties its OnGone callback to refill, so that the choice lists are
// rebuilt when the held customer goes away. No column is created here; that is left to
// RegisterColumns.
TLevelPropManager::TLevelPropManager() : m_context(new TObjectHold)
{
    // The choice entries carry pointers to objects reached through the customer. Rebuilding the
    // lists at this moment drops those entries, which would otherwise stay in the columns after
    // the customer is gone. The lambda captures this, which is why the destructor has to undo the
    // link.
    m_context->OnGone = [this] { refill(); };
}

// Cuts the link from the hold back to this manager before the members are destroyed.
TLevelPropManager::~TLevelPropManager()
{
    // The callback holds a bare this pointer. If the hold called it during or after the
    // destruction of the manager, refill would work on columns that no longer exist.
    m_context->OnGone = nullptr;
}

// Creates and registers one column per catalogue row. It fills no choices, so the customer has to
// be set afterwards: if it is set first, refill finds no columns, and setting the same customer
// again later returns early without filling them.
void TLevelPropManager::RegisterColumns()
{
    // Goes through the rows in table order. An exception from factsOf ends the loop, and nothing
    // here removes the columns registered up to then.
    for (const TCatalogueRow &row : catalogue()) {
        // Resolved before the column is made, so that a row whose property cannot be found fails
        // without a column having been created for it.
        const TRowFacts facts = factsOf(row);
        // Make returns a unique_ptr that is passed straight on, so the manager's registration
        // takes over the new column. Caption, group, dependency and kind come from the resolved
        // facts, but alignment, name and visibility come from the row, as the facts do not contain
        // them.
        registerColumn(row.Make(*this), facts.Caption, row.Alignment, facts.Group, facts.Dependency,
                       QString::fromLatin1(row.PropName), facts.ValueKind, row.AlwaysShown);
    }
}

// Accepts any object and works out the customer it belongs to: from the object to its owner, which
// must be a level, and from that level to its customer. If one of these steps fails, the context
// becomes nullptr and the lists shrink to their empty entry.
void TLevelPropManager::SetContext(TObject *Context)
{
    // The dynamic_cast answers nullptr both for a null Context and for an object that is not a
    // TCustomPersistent, so neither needs a test of its own.
    auto *held = dynamic_cast<TCustomPersistent *>(Context);
    // The level is the owner of the object given, not the object itself.
    TLevel *owner = held ? ClassCast<TLevel>(held->GetOwner()) : nullptr;
    // Called in every case, also with nullptr. Returning early for an unsuitable object would
    // leave the choices of the previous customer on offer.
    SetCustomerContext(owner ? ClassCast<TCustomer>(owner->GetCustomer()) : nullptr);
}

// The hold is the only place that keeps the current customer; no second pointer exists here that
// could disagree with it. The answer is nullptr while no customer is set.
TCustomer *TLevelPropManager::CustomerContext() const
{
    // The hold deals in a general object type. The unchecked downcast relies on SetCustomerContext
    // being the one to fill the hold, as its parameter admits nothing but a TCustomer.
    return static_cast<TCustomer *>(m_context->Object());
}

// Makes Customer the source of the choices, or clears them when it is nullptr. SetContext ends
// here too, so this is the common entry for every change of customer.
void TLevelPropManager::SetCustomerContext(TCustomer *Customer)
{
    // Spares rebuilding 47 lists when the selection moves between objects of one customer. It also
    // means that calling this again with the same customer does not pick up entries added to its
    // lists since. Setting nullptr while nothing is held returns here as well.
    if (Customer == CustomerContext())
        return;
    // Must come before refill, which takes no parameter and reads the customer back from the hold.
    // In the other order the lists would be filled from the previous customer.
    m_context->Hold(Customer);
    refill();
}

// Rebuilds the choices of every column in the refill table from the held customer. It is reached
// from SetCustomerContext and from the hold's OnGone callback, and it replaces whole lists instead
// of merging, so it can be run any number of times with the same result.
void TLevelPropManager::refill()
{
    // Read once, so all columns of this run are filled from the same customer. It may be nullptr,
    // in which case each column found is left with the empty entry alone.
    TCustomer *customer = CustomerContext();
    // Inside the loop the name refill means the table entry and hides the method of the same name.
    for (const TRefill &refill : refills()) {
        // Translated on every run, because the table holds keys while columns are searched by
        // their visible caption. Columns keep the caption from registration, so this finds them
        // only as long as ResourceString gives the same text as it did then.
        const QString caption = ResourceString(refill.CaptionKey);
        // Department entries need the customer to reach their tree. Without one they do not enter
        // this branch but fall through to the general part below, which clears them like any other
        // column.
        if (!refill.Source && customer) {
            // DepartmentList may have no tree for the type; AddDepartments accepts nullptr, so the
            // column then shows just the empty entry.
            FillDepartmentChoices(caption, customer->DepartmentList(refill.DepartmentType));
            // Needed because the code below would find the same column again, clear the tree just
            // added and, as the entry has no Source, leave it with the empty entry.
            continue;
        }
        TColumn *column = FindColumn(caption);
        // A caption that no registered column has is passed over, so one missing column does not
        // keep the others from being filled.
        if (!column)
            continue;
        // Taken by reference: the lines below change the column's own list, not a copy.
        TStringList &choices = column->GetChoices();
        // The old entries may point to objects of the previous customer. They have to go even if
        // the new customer offers nothing, so the list is cleared before the source is asked.
        choices.Clear();
        // The blank entry with a null object lets the user choose nothing. For the floor type
        // column, that choice reaches SetValue as a null floor. It is added whether or not there
        // is a customer.
        choices.AddObject(QString(), nullptr);
        // The && binds more tightly than the ?:, so the source is called only when both a customer
        // and a source exist. A department entry without a customer gets nullptr here, as does any
        // entry whose source finds no basis set; FillChoices is then not called.
        if (TBaseList *list = customer && refill.Source ? refill.Source(*customer) : nullptr)
            column->FillChoices(*list);
    }
}

// Gives one column the department tree as a flat, indented list. It repeats the find, clear and
// empty entry steps of refill because the entries come from a recursive walk and not from
// FillChoices on a single list. List may be nullptr.
void TLevelPropManager::FillDepartmentChoices(const QString &Caption, TDepartmentList *List)
{
    TColumn *column = FindColumn(Caption);
    // As in refill, a caption without a column is not an error, and the tree is then not walked at
    // all.
    if (!column)
        return;
    TStringList &choices = column->GetChoices();
    // Cleared before the walk and only here: AddDepartments calls itself for each level of the
    // tree and must only append.
    choices.Clear();
    // Placed before the departments, so the blank choice is the first in the list at any size of
    // the tree.
    choices.AddObject(QString(), nullptr);
    // The walk starts without indentation, which puts the top departments flush left.
    AddDepartments(List, choices, QString());
}

// Appends the departments of List and everything below them, parents before children. Each
// department is directly followed by its own subtree, so the indentation alone shows the
// structure. A department A with child B and grandchild C, followed by a second top department D,
// gives A, B with two spaces, C with four, then D without any.
void TLevelPropManager::AddDepartments(TDepartmentList *List, TStringList &Choices, const QString &Indent)
{
    // Covers both a customer without a tree and a department without a list of children; the
    // second is one way the recursion ends. An empty list ends it too, as the loop then does not
    // run.
    if (!List)
        return;
    // List order is kept, so departments appear among their siblings in the order in which the
    // list holds them.
    for (int i = 0; i < List->GetCount(); ++i) {
        // The cast is unchecked and relies on a TDepartmentList holding nothing but departments.
        auto *department = static_cast<TDepartment *>(List->GetItem(i));
        // The indentation is part of the text only. The department pointer stored beside it
        // identifies the choice, so two departments with the same name in different branches
        // remain distinct entries.
        Choices.AddObject(Indent + ObjectDisplayText(department), department);
        // Called before the loop moves to the next sibling, which keeps the children under their
        // parent. The longer indent is a new string for this call, so the siblings that follow
        // still use the shorter one.
        AddDepartments(department->GetDepartmentList(), Choices, Indent + QStringLiteral("  "));
    }
}

} // namespace kv::props
