// The level-property catalogue: its 378 columns in their order with the property names and value
// kinds exports read, the customer context of the choice lists, and the columns of the later
// families over a tree of levels in the null store.

#include "app/properties/columns/LevelPropManagers.h"
#include "app/properties/columns/OwnerColumns.h"
#include "app/properties/columns/ReferenceColumns.h"
#include "app/properties/columns/StatisticsColumns.h"
#include "app/properties/columns/TimeCostColumns.h"
#include "app/properties/columns/WorkPlanColumns.h"
#include "app/properties/columns/tests/TestManager.h"

#include "domain/levels/tests/LevelViewsFixture.h"
#include "domain/planning/TimeCosts.h"
#include "domain/quality/AdditionalRequirements.h"
#include "platform/rtl/Translate.h"

#include <gtest/gtest.h>

#include <set>

namespace kv::test {
namespace {

using props::TColumn;
using props::TLevelPropManager;
using props::TPropManager;
using K = TFieldInputType;
using LT = TLevelType;

// One expected column. Its place in the table is the column's index, so the struct carries no
// number of its own. Caption holds the resource key, with the plan type appended for plan-type
// columns. An empty PropName goes together with fitUnknown: such a column has no property name for
// exports to read.
struct TPinnedRow {
    const char *Caption;
    const char *PropName;
    TFieldInputType ValueKind;
};

// Exports read each column's order, property name and value kind: the whole catalogue, pinned.
const std::vector<TPinnedRow> &pinned()
{
    // Indexes count from 0, and the tests below address columns by them, so a row inserted in the
    // middle shifts each literal index behind it. Useful landmarks: 33 is the net area, 186 to 209
    // are the times and costs of the active plan type, 210 to 269 the times of plan types 0 to 4
    // (5 x 12), 270 to 329 their costs, and 377 is the last row. Being static, the table is built
    // once and the returned reference stays valid.
    static const std::vector<TPinnedRow> rows = {
        {"_list_ID", "UserID", K::fitString},
        {"_list_Name", "Name", K::fitString},
        {"_list_Number", "UserNumber", K::fitString},
        {"_list_Name, short", "ShortName", K::fitString},
        {"_list_ChapterIdentification", "", K::fitUnknown},
        {"_list_Database Name", "", K::fitUnknown},
        {"_list_Database Path and Name", "", K::fitUnknown},
        {"_list_Customer Group ID", "", K::fitUnknown},
        {"_list_Customer Group Number", "", K::fitUnknown},
        {"_list_Customer Group Name", "", K::fitUnknown},
        {"_list_Customer Group ID and Name", "", K::fitUnknown},
        {"_list_Customer ID", "", K::fitUnknown},
        {"_list_Customer Number", "", K::fitUnknown},
        {"_list_Customer ID or Number", "", K::fitUnknown},
        {"_list_Customer Name", "", K::fitUnknown},
        {"_list_Customer ID and Name", "", K::fitUnknown},
        {"_list_Building ID", "", K::fitUnknown},
        {"_list_Building Number", "", K::fitUnknown},
        {"_list_Building ID or Number", "", K::fitUnknown},
        {"_list_Building Name", "", K::fitUnknown},
        {"_list_Building ID and Name", "", K::fitUnknown},
        {"_list_Building Floor ID", "", K::fitUnknown},
        {"_list_Building Floor Number", "", K::fitUnknown},
        {"_list_Building Floor ID or Number", "", K::fitUnknown},
        {"_list_Building Floor Name", "", K::fitUnknown},
        {"_list_Building Floor ID and Name", "", K::fitUnknown},
        {"_list_ImageCount", "", K::fitUnknown},
        {"_list_ImageReferences", "", K::fitUnknown},
        {"_list_InspectionCount", "", K::fitUnknown},
        {"_list_InspectionAcceptanceCount", "", K::fitUnknown},
        {"_list_InspectionRejectionCount", "", K::fitUnknown},
        {"_list_InspectionNotFinishedCount", "", K::fitUnknown},
        {"_list_InspectionAcceptancePercentage", "", K::fitUnknown},
        {"_list_Area, netto", "Area", K::fitFloat},
        {"_list_Area, total netto", "", K::fitUnknown},
        {"_list_Circumference", "Perimeter", K::fitFloat},
        {"_list_Height", "Height", K::fitFloat},
        {"_list_WallPercentage", "WallPercentage", K::fitFloat},
        {"_list_WindowPercentage", "WindowPercentage", K::fitFloat},
        {"_list_Basismodel", "BasisModelUserID", K::fitList},
        {"_list_WPBasismodel", "WPBasisModelUserID", K::fitList},
        {"_list_Level type", "LevelType", K::fitInteger},
        {"_list_BasisSet", "", K::fitUnknown},
        {"_list_Area, Active", "", K::fitUnknown},
        {"_list_Area, InActive", "", K::fitUnknown},
        {"_list_Area, Working, period 1", "", K::fitUnknown},
        {"_list_Area, Working, period 2", "", K::fitUnknown},
        {"_list_Area, Working, period 3", "", K::fitUnknown},
        {"_list_Area, Working Avg., period 1", "", K::fitUnknown},
        {"_list_Area, Working Avg., period 2", "", K::fitUnknown},
        {"_list_Area, Working Avg., period 3", "", K::fitUnknown},
        {"_list_Area, Production, period 1", "", K::fitUnknown},
        {"_list_Area, Production, period 2", "", K::fitUnknown},
        {"_list_Area, Production, period 3", "", K::fitUnknown},
        {"_list_Area, Production Avg., period 1", "", K::fitUnknown},
        {"_list_Area, Production Avg., period 2", "", K::fitUnknown},
        {"_list_Area, Production Avg., period 3", "", K::fitUnknown},
        {"_list_Calc Time, Calc Daily freq on period 1", "InclDailyFreqInPeriod1", K::fitBoolean},
        {"_list_Calc Time, Calc Daily freq on period 2", "InclDailyFreqInPeriod2", K::fitBoolean},
        {"_list_Calc Time, Calc Daily freq on period 3", "InclDailyFreqInPeriod3", K::fitBoolean},
        {"_list_Calc Time, Object Based", "CalcObjectBasedTime", K::fitBoolean},
        {"_list_Calc Time, Area Based", "CalcAreaBasedTime", K::fitBoolean},
        {"_list_Calc Time, Simple Based", "CalcSimpleBasedTime", K::fitBoolean},
        {"_list_Calc Time, Trim Based", "CalcTrimBasedTime", K::fitBoolean},
        {"_list_Calc Costs, Use Customer Related", "CalcCustomerBasedCosts", K::fitBoolean},
        {"_list_Calc Costs, Use WorkPlan Related", "CalcWorkPlanBasedCosts", K::fitBoolean},
        {"_list_Calc Costs, Use Department Related", "CalcDepartmentBasedCosts", K::fitBoolean},
        {"_list_Calc Costs, Use Object And Method Related", "CalcObjectAndMethodBasedCosts", K::fitBoolean},
        {"_list_Identification", "", K::fitUnknown},
        {"_list_Note", "", K::fitUnknown},
        {"_list_Comment", "Comment", K::fitString},
        {"_list_Free Text", "", K::fitUnknown},
        {"_list_Factor, floor", "FactorFloor", K::fitInteger},
        {"_list_Factor, inventory", "FactorInventory", K::fitInteger},
        {"_list_Factor, wall", "FactorWall", K::fitInteger},
        {"_list_Factor, ceiling", "FactorCeiling", K::fitInteger},
        {"_list_Factor, window", "FactorWindow", K::fitInteger},
        {"_list_Factor, supplementary time", "FactorSupplementaryTime", K::fitInteger},
        {"_list_Factor, outdoor work", "FactorOutdoor", K::fitInteger},
        {"_list_ISO Code 1", "ISOCode1", K::fitString},
        {"_list_ISO Code 2", "ISOCode2", K::fitString},
        {"_list_ISO Code 3", "ISOCode3", K::fitString},
        {"_list_ISO Code 4", "ISOCode4", K::fitString},
        {"_list_ISO Code 5", "ISOCode5", K::fitString},
        {"_list_ISO Code 6", "ISOCode6", K::fitString},
        {"_list_Service profile", "ServiceProfile", K::fitList},
        {"_list_Frequency profile, floor", "FreqProfileFloor", K::fitList},
        {"_list_Frequency profile, inventory", "FreqProfileInventory", K::fitList},
        {"_list_Frequency profile, wall", "FreqProfileWall", K::fitList},
        {"_list_Frequency profile, ceiling", "FreqProfileCeiling", K::fitList},
        {"_list_Frequency profile, supplementary time", "FreqProfileSupplementaryTime", K::fitList},
        {"_list_Frequency profile, window", "FreqProfileWindow", K::fitList},
        {"_list_Frequency profile, outdoor work", "FreqProfileOutdoor", K::fitList},
        {"_list_Quality profile", "QualityProfile", K::fitList},
        {"_list_NIR Hygiene Profile, Primary", "NIRProfilePrimary", K::fitList},
        {"_list_NIR Hygiene Profile, Secondary", "NIRProfileSecondary", K::fitList},
        {"_list_NIR Hygiene Profile, Tertiary", "NIRProfileTertiary", K::fitList},
        {"_list_Hygienic Roomtype", "HygienicRoomType", K::fitList},
        {"_list_Hygienic Level", "", K::fitUnknown},
        {"_list_Room group", "", K::fitUnknown},
        {"_list_Programcode, periode 1", "ProgramInfoProgramCode1AsText", K::fitString},
        {"_list_Programcode, periode 2", "ProgramInfoProgramCode2AsText", K::fitString},
        {"_list_Programcode, periode 3", "ProgramInfoProgramCode3AsText", K::fitString},
        {"_list_Programcode, periode 1, text", "", K::fitUnknown},
        {"_list_Programcode, periode 2, text", "", K::fitUnknown},
        {"_list_Programcode, periode 3, text", "", K::fitUnknown},
        {"_list_Programcode, alt. period 1", "ProgramInfoAltPgmP1", K::fitString},
        {"_list_Programcode, alt. period 2", "ProgramInfoAltPgmP2", K::fitString},
        {"_list_Programcode, alt. period 3", "ProgramInfoAltPgmP3", K::fitString},
        {"_list_Parameter, type 1", "Parameter1Value", K::fitFloat},
        {"_list_Parameter, type 2", "Parameter2Value", K::fitFloat},
        {"_list_Parameter, type 3", "Parameter3Value", K::fitFloat},
        {"_list_Parameter, type 4", "Parameter4Value", K::fitFloat},
        {"_list_Parameter, type 5", "Parameter5Value", K::fitFloat},
        {"_list_Parameter, type 6", "Parameter6Value", K::fitFloat},
        {"_list_Parameter, type 7", "Parameter7Value", K::fitFloat},
        {"_list_Parameter, type 8", "Parameter8Value", K::fitFloat},
        {"_list_Parameter, type 9", "Parameter9Value", K::fitFloat},
        {"_list_Parameter, type 10", "Parameter10Value", K::fitFloat},
        {"_list_Parameter, type 11", "Parameter11Value", K::fitFloat},
        {"_list_Parameter, type 12", "Parameter12Value", K::fitFloat},
        {"_list_Parameter, type 13", "Parameter13Value", K::fitFloat},
        {"_list_Parameter, type 14", "Parameter14Value", K::fitFloat},
        {"_list_Parameter, type 15", "Parameter15Value", K::fitFloat},
        {"_list_Parameter, type 16", "Parameter16Value", K::fitFloat},
        {"_list_Parameter, type 17", "Parameter17Value", K::fitFloat},
        {"_list_Parameter, type 18", "Parameter18Value", K::fitFloat},
        {"_list_Parameter, type 19", "Parameter19Value", K::fitFloat},
        {"_list_Parameter, type 20", "Parameter20Value", K::fitFloat},
        {"_list_ParameterText, type 1", "Parameter1Text", K::fitString},
        {"_list_ParameterText, type 2", "Parameter2Text", K::fitString},
        {"_list_ParameterText, type 3", "Parameter3Text", K::fitString},
        {"_list_ParameterText, type 4", "Parameter4Text", K::fitString},
        {"_list_ParameterText, type 5", "Parameter5Text", K::fitString},
        {"_list_ParameterText, type 6", "Parameter6Text", K::fitString},
        {"_list_ParameterText, type 7", "Parameter7Text", K::fitString},
        {"_list_ParameterText, type 8", "Parameter8Text", K::fitString},
        {"_list_ParameterText, type 9", "Parameter9Text", K::fitString},
        {"_list_ParameterText, type 10", "Parameter10Text", K::fitString},
        {"_list_ParameterText, type 11", "Parameter11Text", K::fitString},
        {"_list_ParameterText, type 12", "Parameter12Text", K::fitString},
        {"_list_ParameterText, type 13", "Parameter13Text", K::fitString},
        {"_list_ParameterText, type 14", "Parameter14Text", K::fitString},
        {"_list_ParameterText, type 15", "Parameter15Text", K::fitString},
        {"_list_ParameterText, type 16", "Parameter16Text", K::fitString},
        {"_list_ParameterText, type 17", "Parameter17Text", K::fitString},
        {"_list_ParameterText, type 18", "Parameter18Text", K::fitString},
        {"_list_ParameterText, type 19", "Parameter19Text", K::fitString},
        {"_list_ParameterText, type 20", "Parameter20Text", K::fitString},
        {"_list_Floor type", "FloorType", K::fitList},
        {"_list_Furnish level", "FurnishLevel", K::fitInteger},
        {"_list_Floor method, normal, method 1, period 1", "FloorMetNormalMet1Period1", K::fitList},
        {"_list_Floor method, normal, method 2, period 1", "FloorMetNormalMet2Period1", K::fitList},
        {"_list_Floor method, normal, method 1, period 2", "FloorMetNormalMet1Period2", K::fitList},
        {"_list_Floor method, normal, method 2, period 2", "FloorMetNormalMet2Period2", K::fitList},
        {"_list_Floor method, normal, method 1, period 3", "FloorMetNormalMet1Period3", K::fitList},
        {"_list_Floor method, normal, method 2, period 3", "FloorMetNormalMet2Period3", K::fitList},
        {"_list_Floor method, thorough, method 1, period 1", "FloorMetThoroughMet1Period1", K::fitList},
        {"_list_Floor method, thorough, method 2, period 1", "FloorMetThoroughMet2Period1", K::fitList},
        {"_list_Floor method, thorough, method 1, period 2", "FloorMetThoroughMet1Period2", K::fitList},
        {"_list_Floor method, thorough, method 2, period 2", "FloorMetThoroughMet2Period2", K::fitList},
        {"_list_Floor method, thorough, method 1, period 3", "FloorMetThoroughMet1Period3", K::fitList},
        {"_list_Floor method, thorough, method 2, period 3", "FloorMetThoroughMet2Period3", K::fitList},
        {"_list_Floor method, trim, method 1, period 1", "FloorMetTrimMet1Period1", K::fitList},
        {"_list_Floor method, trim, method 2, period 1", "FloorMetTrimMet2Period1", K::fitList},
        {"_list_Floor method, trim, method 1, period 2", "FloorMetTrimMet1Period2", K::fitList},
        {"_list_Floor method, trim, method 2, period 2", "FloorMetTrimMet2Period2", K::fitList},
        {"_list_Floor method, trim, method 1, period 3", "FloorMetTrimMet1Period3", K::fitList},
        {"_list_Floor method, trim, method 2, period 3", "FloorMetTrimMet2Period3", K::fitList},
        {"_list_Floor method, periodic 1, method 1", "FloorMetPeriodic1Met1", K::fitList},
        {"_list_Floor method, periodic 1, method 2", "FloorMetPeriodic1Met2", K::fitList},
        {"_list_Floor method, periodic 2, method 1", "FloorMetPeriodic2Met1", K::fitList},
        {"_list_Floor method, periodic 2, method 2", "FloorMetPeriodic2Met2", K::fitList},
        {"_list_Floor method, spring cleaning, method 1", "FloorMetSpringMet1", K::fitList},
        {"_list_Floor method, spring cleaning, method 2", "FloorMetSpringMet2", K::fitList},
        {"_list_Department A", "DepartmentA", K::fitList},
        {"_list_Department B", "DepartmentB", K::fitList},
        {"_list_Department C", "DepartmentC", K::fitList},
        {"_list_Department D", "DepartmentD", K::fitList},
        {"_list_Department E", "DepartmentE", K::fitList},
        {"_list_Department F", "DepartmentF", K::fitList},
        {"_list_Department G", "DepartmentG", K::fitList},
        {"_list_Department H", "DepartmentH", K::fitList},
        {"_list_Department I", "DepartmentI", K::fitList},
        {"_list_Department J", "DepartmentJ", K::fitList},
        {"_list_Active/Inactive", "", K::fitUnknown},
        {"_list_Time, period 1, basis", "", K::fitUnknown},
        {"_list_Time, period 1, trim", "", K::fitUnknown},
        {"_list_Time, period 1, total", "", K::fitUnknown},
        {"_list_Time, period 2, basis", "", K::fitUnknown},
        {"_list_Time, period 2, trim", "", K::fitUnknown},
        {"_list_Time, period 2, total", "", K::fitUnknown},
        {"_list_Time, period 3, basis", "", K::fitUnknown},
        {"_list_Time, period 3, trim", "", K::fitUnknown},
        {"_list_Time, period 3, total", "", K::fitUnknown},
        {"_list_Time, periodic 1", "", K::fitUnknown},
        {"_list_Time, periodic 2", "", K::fitUnknown},
        {"_list_Time, spring cleaning", "", K::fitUnknown},
        {"_list_Cost, period 1, basis", "", K::fitUnknown},
        {"_list_Cost, period 1, trim", "", K::fitUnknown},
        {"_list_Cost, period 1, total", "", K::fitUnknown},
        {"_list_Cost, period 2, basis", "", K::fitUnknown},
        {"_list_Cost, period 2, trim", "", K::fitUnknown},
        {"_list_Cost, period 2, total", "", K::fitUnknown},
        {"_list_Cost, period 3, basis", "", K::fitUnknown},
        {"_list_Cost, period 3, trim", "", K::fitUnknown},
        {"_list_Cost, period 3, total", "", K::fitUnknown},
        {"_list_Cost, periodic 1", "", K::fitUnknown},
        {"_list_Cost, periodic 2", "", K::fitUnknown},
        {"_list_Cost, spring cleaning", "", K::fitUnknown},
        {"_list_Time, period 1, basis [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, period 1, trim [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, period 1, total [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, period 2, basis [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, period 2, trim [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, period 2, total [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, period 3, basis [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, period 3, trim [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, period 3, total [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, periodic 1 [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, periodic 2 [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, spring cleaning [Plantype 0]", "", K::fitUnknown},
        {"_list_Time, period 1, basis [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, period 1, trim [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, period 1, total [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, period 2, basis [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, period 2, trim [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, period 2, total [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, period 3, basis [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, period 3, trim [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, period 3, total [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, periodic 1 [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, periodic 2 [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, spring cleaning [Plantype 1]", "", K::fitUnknown},
        {"_list_Time, period 1, basis [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, period 1, trim [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, period 1, total [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, period 2, basis [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, period 2, trim [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, period 2, total [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, period 3, basis [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, period 3, trim [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, period 3, total [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, periodic 1 [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, periodic 2 [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, spring cleaning [Plantype 2]", "", K::fitUnknown},
        {"_list_Time, period 1, basis [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, period 1, trim [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, period 1, total [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, period 2, basis [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, period 2, trim [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, period 2, total [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, period 3, basis [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, period 3, trim [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, period 3, total [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, periodic 1 [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, periodic 2 [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, spring cleaning [Plantype 3]", "", K::fitUnknown},
        {"_list_Time, period 1, basis [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, period 1, trim [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, period 1, total [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, period 2, basis [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, period 2, trim [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, period 2, total [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, period 3, basis [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, period 3, trim [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, period 3, total [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, periodic 1 [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, periodic 2 [Plantype 4]", "", K::fitUnknown},
        {"_list_Time, spring cleaning [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, period 1, basis [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, period 1, trim [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, period 1, total [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, period 2, basis [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, period 2, trim [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, period 2, total [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, period 3, basis [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, period 3, trim [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, period 3, total [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, periodic 1 [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, periodic 2 [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, spring cleaning [Plantype 0]", "", K::fitUnknown},
        {"_list_Cost, period 1, basis [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, period 1, trim [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, period 1, total [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, period 2, basis [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, period 2, trim [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, period 2, total [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, period 3, basis [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, period 3, trim [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, period 3, total [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, periodic 1 [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, periodic 2 [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, spring cleaning [Plantype 1]", "", K::fitUnknown},
        {"_list_Cost, period 1, basis [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, period 1, trim [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, period 1, total [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, period 2, basis [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, period 2, trim [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, period 2, total [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, period 3, basis [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, period 3, trim [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, period 3, total [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, periodic 1 [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, periodic 2 [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, spring cleaning [Plantype 2]", "", K::fitUnknown},
        {"_list_Cost, period 1, basis [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, period 1, trim [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, period 1, total [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, period 2, basis [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, period 2, trim [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, period 2, total [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, period 3, basis [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, period 3, trim [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, period 3, total [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, periodic 1 [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, periodic 2 [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, spring cleaning [Plantype 3]", "", K::fitUnknown},
        {"_list_Cost, period 1, basis [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, period 1, trim [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, period 1, total [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, period 2, basis [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, period 2, trim [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, period 2, total [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, period 3, basis [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, period 3, trim [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, period 3, total [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, periodic 1 [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, periodic 2 [Plantype 4]", "", K::fitUnknown},
        {"_list_Cost, spring cleaning [Plantype 4]", "", K::fitUnknown},
        {"_list_WP_Length", "", K::fitUnknown},
        {"_list_WP_Width", "", K::fitUnknown},
        {"_list_WP_Area", "", K::fitUnknown},
        {"_list_WP_Amount", "", K::fitUnknown},
        {"_list_WP_Circumference", "", K::fitUnknown},
        {"_list_WP_Parameter, type 1", "WPParameter1Value", K::fitFloat},
        {"_list_WP_Parameter, type 2", "WPParameter2Value", K::fitFloat},
        {"_list_WP_Parameter, type 3", "WPParameter3Value", K::fitFloat},
        {"_list_WP_Parameter, type 4", "WPParameter4Value", K::fitFloat},
        {"_list_WP_Parameter, type 5", "WPParameter5Value", K::fitFloat},
        {"_list_WP_Parameter, type 6", "WPParameter6Value", K::fitFloat},
        {"_list_WP_Parameter, type 7", "WPParameter7Value", K::fitFloat},
        {"_list_WP_Parameter, type 8", "WPParameter8Value", K::fitFloat},
        {"_list_WP_SmallPanes", "", K::fitUnknown},
        {"_list_WP_NormalPanes", "", K::fitUnknown},
        {"_list_WP_LargePanes", "", K::fitUnknown},
        {"_list_WP_ParameterText, type 1", "WPParameter1Text", K::fitString},
        {"_list_WP_ParameterText, type 2", "WPParameter2Text", K::fitString},
        {"_list_WP_ParameterText, type 3", "WPParameter3Text", K::fitString},
        {"_list_WP_ParameterText, type 4", "WPParameter4Text", K::fitString},
        {"_list_WP_ParameterText, type 5", "WPParameter5Text", K::fitString},
        {"_list_WP_ParameterText, type 6", "WPParameter6Text", K::fitString},
        {"_list_WP_ParameterText, type 7", "WPParameter7Text", K::fitString},
        {"_list_WP_ParameterText, type 8", "WPParameter8Text", K::fitString},
        {"_list_Workplans, Period 1", "", K::fitUnknown},
        {"_list_Workplans, Period 2", "", K::fitUnknown},
        {"_list_Workplans, Period 3", "", K::fitUnknown},
        {"_list_Unassigned work, Period 1", "", K::fitUnknown},
        {"_list_Unassigned work, Period 2", "", K::fitUnknown},
        {"_list_Unassigned work, Period 3", "", K::fitUnknown},
        {"_list_Supervisors, Period 1", "", K::fitUnknown},
        {"_list_Supervisors, Period 2", "", K::fitUnknown},
        {"_list_Supervisors, Period 3", "", K::fitUnknown},
        {"_list_Volume", "", K::fitUnknown},
        {"_list_WallSpace", "", K::fitUnknown},
        {"_list_Inspector", "Inspector", K::fitList},
        {"_list_Teams, Period 1", "", K::fitUnknown},
        {"_list_Teams, Period 2", "", K::fitUnknown},
        {"_list_Teams, Period 3", "", K::fitUnknown},
        {"_list_GroupsA, Period 1", "", K::fitUnknown},
        {"_list_GroupsA, Period 2", "", K::fitUnknown},
        {"_list_GroupsA, Period 3", "", K::fitUnknown},
        {"_list_GroupsB, Period 1", "", K::fitUnknown},
        {"_list_GroupsB, Period 2", "", K::fitUnknown},
        {"_list_GroupsB, Period 3", "", K::fitUnknown},
        {"_list_Calc Time, Include Periodic 1 Calculation", "IncludePeriodic1Calc", K::fitBoolean},
        {"_list_Calc Time, Include Periodic 2 Calculation", "IncludePeriodic2Calc", K::fitBoolean},
        {"_list_Calc Time, Include Spring Cleaning Calculation", "IncludeSpringCleaningCalc", K::fitBoolean},
    };
    return rows;
}

class Catalogue : public testing::Test {
protected:
    // The managers of a test are locals of its body and go before the fixture's members do, so the
    // hive is still there when a manager saves its layout on destruction.
    TUserHive hive;
};

TEST_F(Catalogue, AllColumnsInTheirOrderWithStorableCaptions)
{
    // The second argument decides whether read-only columns are registered: true gives the whole
    // catalogue, false, further down, just the editable ones.
    auto m = TPropManager::Create<TLevelPropManager>(QStringLiteral("LevelPropList"), true);
    const props::TColumnList &columns = m->Columns();
    // Both sizes are asserted and not merely expected, because the loop below reads pinned()[i]
    // for each column index without a range check.
    ASSERT_EQ(columns.Count(), TLevelPropManager::CatalogueSize);
    ASSERT_EQ(pinned().size(), std::size_t(TLevelPropManager::CatalogueSize));
    // The manager's list need not be in index order, so the columns are first laid out by their
    // own index. The call to at throws for an index outside 0 to 377. Two columns with the same
    // index would share one slot and, with as many slots as columns, leave another slot null,
    // which the ASSERT_NE below reports. One check thus covers both gaps and duplicates.
    std::vector<const TColumn *> byIndex(std::size_t(columns.Count()), nullptr);
    for (int i = 0; i < columns.Count(); ++i)
        byIndex.at(std::size_t(columns.Items(i)->GetIndex())) = columns.Items(i);
    // Grows with the loop, so a repeated caption is reported at its second occurrence. Captions
    // must be unique because FindColumn looks a column up by nothing else.
    std::set<QString> captions;
    for (std::size_t i = 0; i < byIndex.size(); ++i) {
        const TColumn *column = byIndex[i];
        ASSERT_NE(column, nullptr) << "no column with index " << i;
        const TPinnedRow &row = pinned()[i];
        // The failure messages print i + 1, the row counted from 1, while the literal indexes
        // further down count from 0: a report of 37 means byIndex[36].
        EXPECT_EQ(column->GetCaption(), QString::fromUtf8(row.Caption)) << i + 1;
        EXPECT_EQ(column->GetPropName(), QString::fromUtf8(row.PropName)) << i + 1;
        EXPECT_EQ(column->GetValueKind(), row.ValueKind) << i + 1;
        // The ID column at index 0 is the single one that is always shown; a second column with
        // that flag fails here just as a missing flag on the first does.
        EXPECT_EQ(column->GetAlwaysShown(), i == 0) << i + 1;
        EXPECT_TRUE(captions.insert(column->GetCaption()).second) << "twice: " << column->GetCaption().toStdString();
        // Colon and semicolon are what a storable caption must not contain. Commas are allowed and
        // common, as in "_list_Area, netto", so nothing that reads captions back may split them at
        // a comma.
        EXPECT_FALSE(column->GetCaption().contains(QLatin1Char(':')) || column->GetCaption().contains(QLatin1Char(';')))
            << column->GetCaption().toStdString();
        // A column of a published level property shows what the property table says of it.
        const TPropInfo *prop = TLevel::StaticClassInfo().FindProperty(column->GetPropName());
        // The lookup uses the export name, so columns with an empty name, or with one the property
        // table does not know, are passed over. The circumference column exports as "Perimeter"
        // while its property is called "Circumference"; it is therefore compared by hand after the
        // loop. A property without a caption key describes no column and is passed over as well.
        if (prop && !prop->Shown.CaptionKey.isEmpty()) {
            EXPECT_EQ(column->GetCaption(), ResourceString(prop->Shown.CaptionKey.constData()));
            // The property table holds these attributes as plain numbers, hence the conversion
            // with Ord. They have to follow the ordinals of the column enums: reordering one of
            // those enums without the table breaks the agreement checked here.
            EXPECT_EQ(Ord(column->GetValueKind()), prop->Shown.ValueKind);
            EXPECT_EQ(Ord(column->GetGroup()), prop->Shown.Group);
            EXPECT_EQ(Ord(column->GetDependency()), prop->Shown.Dependency) << i + 1;
        }
    }
    // Dependency roles declared on the properties, and a property exports know by another name.
    const TClassInfo &level = TLevel::StaticClassInfo();
    // Height and WallPercentage are neighbours with different dependencies, so an index that has
    // slipped by one row shows up here at once.
    EXPECT_EQ(byIndex[36]->GetDependency(), TLevelPropertyDependencyType::lpdtAreaTypeDependant); // Height
    EXPECT_EQ(byIndex[37]->GetDependency(), TLevelPropertyDependencyType::lpdtNone); // WallPercentage
    EXPECT_EQ(byIndex[35]->GetPropName(), QStringLiteral("Perimeter"));
    // Looks the property up by its own name, not by the export name, and expects the caption to
    // come from it although the two names differ.
    EXPECT_EQ(byIndex[35]->GetCaption(), ResourceString(level.FindProperty(QStringLiteral("Circumference"))->Shown.CaptionKey.constData()));
    EXPECT_EQ(byIndex[35]->GetDependency(), TLevelPropertyDependencyType::lpdtAreaTypeDependant);
    EXPECT_EQ(byIndex[35]->GetGroup(), TLevelPropertyGroupType::lpgtDimensions);
    // A few attributes the rows carry themselves.
    EXPECT_EQ(byIndex[33]->GetAlignment(), props::TColumnAlignment::caRight);
    // Index 33 is the net area: right-aligned as a number and dependent on the area type.
    EXPECT_EQ(byIndex[33]->GetDependency(), TLevelPropertyDependencyType::lpdtAreaTypeDependant);
    // Index 98 is the hygienic level. It has no property name, so its alignment is an attribute of
    // the column's own registration.
    EXPECT_EQ(byIndex[98]->GetAlignment(), props::TColumnAlignment::caCenter);
    EXPECT_EQ(byIndex[36]->GetGroup(), TLevelPropertyGroupType::lpgtDimensions); // Height, from its property
    // Index 365 is the inspector, which is grouped with the work plan columns although it exports
    // a property of the level and sits between the wall space and the teams.
    EXPECT_EQ(byIndex[365]->GetGroup(), TLevelPropertyGroupType::lpgtWorkplan);
    // Index 329 is the spring cleaning cost of plan type 4, the last of the 60 plan-type costs.
    // Checking the last one shows that the group is carried through to the end of the family.
    EXPECT_EQ(byIndex[329]->GetGroup(), TLevelPropertyGroupType::lpgtCost); // its base column's

    // The caption of a plan-type column finds that column, not its base.
    const QString planType = ResourceString("_list_Time, period 1, basis") + QLatin1Char(' ') + ResourceString("[Plantype 0]");
    // The base caption is the beginning of the longer one. A lookup that matched by prefix would
    // stop at index 186, the same time for the active plan type; the right answer is 210, the
    // first column after the 24 of the active plan type (186 + 24). The cast then confirms the
    // class as well as the position.
    TColumn *found = m->FindColumn(planType);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetIndex(), 210);
    EXPECT_NE(dynamic_cast<props::TP1TimePT0Column *>(found), nullptr);

    // Without the read-only columns: the others, in the same order, counted anew.
    std::vector<QString> editable;
    // Walks byIndex and not the manager's own list, so the expected captions stand in catalogue
    // order whatever order that list has.
    for (const TColumn *column : byIndex)
        if (!column->GetReadOnly())
            editable.push_back(column->GetCaption());
    // Guards the comparison that follows: if no column were read-only, both managers would hold
    // the same set and the second half of the test would prove nothing.
    ASSERT_LT(editable.size(), byIndex.size());
    auto plain = TPropManager::Create<TLevelPropManager>(QStringLiteral("Plain"), false);
    ASSERT_EQ(plain->Columns().Count(), int(editable.size()));
    for (int i = 0; i < plain->Columns().Count(); ++i) {
        const TColumn *column = plain->Columns().Items(i);
        // Indexes close up when columns are left out, so an index is a position within one manager
        // and no lasting number of a column. The literal indexes above hold just for the full
        // catalogue.
        EXPECT_EQ(column->GetIndex(), i);
        EXPECT_EQ(column->GetCaption(), editable[std::size_t(i)]);
    }
}

// --- Columns over a tree of the null store ---------------------------------------------------------

class CatalogueColumns : public LevelViewsTest {
protected:
    CatalogueColumns()
    {
        // The mappers are registered before the manager is made and before a test creates its
        // first sampling object. The manager holds the full catalogue, since most columns looked
        // up below have no property name.
        registerSamplingMappers();
        manager = TPropManager::Create<TLevelPropManager>(QStringLiteral("LevelPropList"), true);
    }
    // Lets the manager go while the hive and the members of the base fixture still exist, since it
    // saves its layout on destruction. The hive is declared before the manager, which keeps that
    // order even without the explicit reset.
    ~CatalogueColumns() override { manager.reset(); }

    TColumn &column(const char *CaptionKey)
    {
        // Takes the resource key, not the shown caption. An unknown key throws with the key as its
        // message, so a misspelled or renamed caption fails the test by name instead of through a
        // null pointer.
        TColumn *found = manager->FindColumn(ResourceString(CaptionKey));
        if (!found)
            throw std::runtime_error(CaptionKey);
        return *found;
    }
    // Calling this before GetHint matters for the work plan and staffing columns: their hint uses
    // the plan type which the last GetText stored in the column.
    QString text(const char *CaptionKey, TLevel *Row) { return column(CaptionKey).GetText(Row); }
    template <typename T> T *item(TBaseList *List)
    {
        // Creates the object through its class information, with the list's owner and a fresh
        // object ID, and then puts it into the list. The cast is unchecked and relies on the class
        // information of T yielding a T. The ID is incremented before use, so no two items made
        // here share one.
        auto *obj = static_cast<T *>(TBaseObject::CreateInstance(T::StaticClassInfo(), List->OwnerRef(), ++nextOID));
        List->Add(obj, true);
        return obj;
    }
    // A plan of the customer's active plan type and period 1 carrying Room's floor time.
    TWorkPlan *carrying(TCustomer *Customer, TLevel *Room, const QString &UserID, TObjectType Object)
    {
        TWorkPlan *plan = workPlan(Customer, UserID);
        // The plan is tied to the room through a time sum: 10 units of cleaning in period 1 on the
        // given object type. Callers pass a different object type for each plan, so each plan gets
        // a sum of its own and does not take over that of the plan before.
        sum(Room, Object, TWorkType::wtCleaning, TPeriodType::ptPeriod1, 10)->SetWorkPlan(plan);
        // Empties the room's list of plans after the sum has been linked. Nothing here puts the
        // plan into that list, yet the texts read afterwards show it, so the list is gathered
        // again from the sums at the next reading. Without this step a list already read for an
        // earlier plan could lack the new one.
        Room->GetWorkPlanList()->Clear();
        return plan;
    }

    TUserHive hive;
    std::unique_ptr<TLevelPropManager> manager;
};

TEST_F(CatalogueColumns, ContextFollowsTheCustomerAboveTheShownLevels)
{
    // The shown level list is the one inside the building, two steps below the root, so the
    // manager has to climb from the building to find the customer.
    TCustomer *customer = storedCustomer();
    TLevel *building = stored(customer, LT::ltBuilding);
    stored(building, LT::ltFloor);
    for (int d = 1; d <= DepartmentDimensionCount; ++d)
        customer->DepartmentList(TDepartmentType(d))->SetLoaded(true); // new lists hold nothing stored
    TDepartment *a = department(customer, TDepartmentType::dtDepA, QStringLiteral("A"));
    a->SetText(QStringLiteral("Sales"));
    TDepartmentList *subs = a->GetDepartmentList();
    subs->SetLoaded(true);
    // Builds the tree A with A1 and A2 below it and A11 below A1. A11 is added after A2, so the
    // order expected in the choices can come from the structure alone and not from the order of
    // creation.
    auto *first = static_cast<TDepartment *>(subs->Add());
    first->SetUserID(QStringLiteral("A1"));
    static_cast<TDepartment *>(subs->Add())->SetUserID(QStringLiteral("A2"));
    first->GetDepartmentList()->SetLoaded(true);
    static_cast<TDepartment *>(first->GetDepartmentList()->Add())->SetUserID(QStringLiteral("A11"));

    // The root list has no level above it.
    auto root = MakeOwned<TLevelList>();
    // Starts from a list without an owner. The customer found is null, the same as before the
    // first call, so the lists are not rebuilt and have no entries at all, not even the empty one
    // that a rebuild puts first.
    manager->SetContext(root.get());
    EXPECT_EQ(manager->CustomerContext(), nullptr);
    EXPECT_EQ(column("_list_Department A").GetChoices().Count(), 0); // nothing refilled for nil first

    manager->SetContext(building->GetLevelList());
    EXPECT_EQ(manager->CustomerContext(), customer);
    // A reference to the column's own list, not a copy, so the checks after the later SetContext
    // calls see what these calls did to it.
    TStringList &choices = column("_list_Department A").GetChoices();
    // The empty entry plus four departments. The tree is listed depth first, each level below the
    // top indented by two more spaces, so A11 with four spaces comes between A1 and A2. A comma
    // and the text follow the ID if the department has a text, as with "A, Sales"; the others show
    // their ID alone.
    ASSERT_EQ(choices.Count(), 5);
    EXPECT_EQ(choices.Strings(0), QString());
    EXPECT_EQ(choices.Strings(1), QStringLiteral("A, Sales"));
    EXPECT_EQ(choices.Strings(2), QStringLiteral("  A1"));
    EXPECT_EQ(choices.Strings(3), QStringLiteral("    A11"));
    EXPECT_EQ(choices.Strings(4), QStringLiteral("  A2"));
    // Each entry carries its department as an object, one place after the empty entry. A choice
    // can so be turned back into a department without parsing the indented text.
    EXPECT_EQ(choices.Objects(1), a);
    // Neither list has anything to offer for this customer, so a rebuild leaves the empty entry
    // alone: one entry here, against none before the first customer was found.
    EXPECT_EQ(column("_list_Department B").GetChoices().Count(), 1);
    EXPECT_EQ(column("_list_Inspector").GetChoices().Count(), 1);

    // The same customer again refills nothing: a mark in a list stays.
    choices.Add(QStringLiteral("mark"));
    // Passes a different list than before, the customer's own instead of the building's. The
    // manager compares the customer it finds and not the list, so the mark survives; a rebuild
    // would have cleared it.
    manager->SetContext(customer->GetLevelList());
    EXPECT_EQ(choices.Strings(choices.Count() - 1), QStringLiteral("mark"));

    // Another customer rebuilds the lists; its levels without departments leave the empty entry.
    TCustomer *other = storedCustomer();
    // Just dimension A is marked as loaded for the second customer, because its list is the one
    // checked below.
    other->DepartmentList(TDepartmentType::dtDepA)->SetLoaded(true);
    manager->SetContext(other->GetLevelList());
    EXPECT_EQ(manager->CustomerContext(), other);
    // The four departments of the first customer and the mark are gone. A leftover entry would
    // offer departments that belong to another customer.
    EXPECT_EQ(column("_list_Department A").GetChoices().Count(), 1);
}

TEST_F(CatalogueColumns, DepartmentWritesCompareWithTheSlot)
{
    TCustomer *customer = storedCustomer();
    TLevel *room = stored(customer, LT::ltRoom);
    // The variable is called a, but the department belongs to dimension B, as does the column it
    // is written through.
    TDepartment *a = department(customer, TDepartmentType::dtDepB, QStringLiteral("B1"));
    TColumn &b = column("_list_Department B");
    int recalcs = 0;
    // Counts recalculations. The counter is still compared with 1 after the first real write,
    // which shows that the refused write before it asked for none.
    manager->OnRecalc = [&](TBaseObject *, int) { ++recalcs; };
    // The result of SetValue says whether the slot changed. The room has no department B yet, so
    // writing none leaves it as it was and gives false.
    EXPECT_FALSE(b.SetValue(room, props::ChoiceValue(nullptr))); // none for none
    // Goes through WriteValue, the path that also calls OnRecalc after a change; the other writes
    // of the test use SetValue directly and look at its result.
    b.WriteValue(room, props::ChoiceValue(a));
    EXPECT_EQ(room->GetDepartmentB(), a);
    EXPECT_EQ(recalcs, 1);
    // The same department again is no change. The comparison is with what the level holds now, so
    // repeating a choice is refused just like none for none.
    EXPECT_FALSE(b.SetValue(room, props::ChoiceValue(a)));
    EXPECT_EQ(b.GetText(room), QStringLiteral("B1"));
    // The hint is the column's caption, a colon and the text of the cell.
    EXPECT_EQ(b.GetHint(room), ResourceString("_list_Department B") + QStringLiteral(": B1"));
    // Clearing a filled slot is a change and gives true, after which the text is empty again.
    EXPECT_TRUE(b.SetValue(room, props::ChoiceValue(nullptr)));
    EXPECT_EQ(b.GetText(room), QString());
    // Dimension A has stayed empty throughout: each column reads and writes the slot of its own
    // dimension.
    EXPECT_EQ(text("_list_Department A", room), QString());
}

TEST_F(CatalogueColumns, OwnerInspectionAndPlanTexts)
{
    TCustomer *customer = storedCustomer();
    customer->SetUserID(QStringLiteral("3"));
    TLevel *building = stored(customer, LT::ltBuilding, QStringLiteral("2"));
    TLevel *floor = stored(building, LT::ltFloor, QStringLiteral("1"));
    TLevel *room = stored(floor, LT::ltRoom, QStringLiteral("R"));
    // The chapter is built from the IDs on the way from the customer down to the row, joined by
    // dots: customer 3, building 2, floor 1. The row's own ID is the last part, so a customer row
    // shows just "3".
    EXPECT_EQ(text("_list_ChapterIdentification", floor), QStringLiteral("3.2.1"));
    EXPECT_EQ(text("_list_ChapterIdentification", customer), QStringLiteral("3"));
    // The owner columns search upwards from the row. The room finds all three levels, while the
    // customer has no building above it and gets an empty cell for the building ID.
    EXPECT_EQ(text("_list_Customer ID", room), QStringLiteral("3"));
    EXPECT_EQ(text("_list_Building ID", room), QStringLiteral("2"));
    EXPECT_EQ(text("_list_Building Floor ID", room), QStringLiteral("1"));
    EXPECT_EQ(text("_list_Building ID", customer), QString());

    // A chain of building parts without a building shows the higher part.
    TLevel *upper = stored(customer, LT::ltBuildingPart, QStringLiteral("BP1"));
    // BP1 holds BP2, which holds a room. Both the room and BP2 itself show BP1, so the search does
    // not stop at the nearest part, nor at a row that is a building part, but goes on to the
    // highest one in the chain.
    TLevel *lower = stored(upper, LT::ltBuildingPart, QStringLiteral("BP2"));
    TLevel *inPart = stored(lower, LT::ltRoom);
    EXPECT_EQ(text("_list_Building ID", inPart), QStringLiteral("BP1"));
    EXPECT_EQ(text("_list_Building ID", lower), QStringLiteral("BP1"));

    // Inspections: none gives 100; a room still to be judged counts as accepted.
    EXPECT_EQ(text("_list_InspectionAcceptancePercentage", room), QStringLiteral("100"));
    EXPECT_EQ(text("_list_InspectionCount", room), QStringLiteral("0"));
    // The class of the answers gets its mapper here, before sampleOf creates the first one through
    // its class information.
    mappers.AddProxy(TAdditionalRequirementInspection::StaticClassInfo(),
                     &TAdditionalRequirementInspectionList::StaticClassInfo());
    registered.push_back(&TAdditionalRequirementInspection::StaticClassInfo());
    auto *scheme = item<TSamplingScheme>(customer->GetSamplingSchemeList());
    scheme->SetAddReqInspection(true);
    auto *plan = item<TSamplingPlan>(scheme->GetSamplingPlanList());
    auto *judged = item<TInspection>(plan->GetInspectionList());
    // Marks the first inspection as carried out. The second is left as created and so stands for
    // one whose rooms are still to be judged.
    judged->SetInspected(true);
    auto *pending = item<TInspection>(plan->GetInspectionList());
    // A room of Of, rejected by an answer that fails a rejecting question.
    auto sampleOf = [&](TInspection *Of, bool Rejected) {
        // Each call adds another sample of the same room, so one inspection can hold the room more
        // than once. The sample counts as accepted unless an answer rejects it. The answer made
        // below has a result of 9 against a highest acceptable value of 5, and its impact type
        // turns that failure into a rejection.
        auto *sample = item<TSampleLevel>(Of->GetSampleLevelList());
        sample->SetLevel(room);
        if (!Rejected)
            return;
        auto *answer = item<TAdditionalRequirementInspection>(sample->GetAddReqInspectionList());
        answer->SetImpactType(TAddReqImpactType::ariReject);
        answer->SetAcceptanceValueMax(5);
        answer->SetResultValue(9);
    };
    // Three samples of the room: one accepted and one rejected in the finished inspection, and one
    // in the pending inspection.
    sampleOf(judged, false);
    sampleOf(judged, true);
    sampleOf(pending, false);
    // The count is of the room's samples, not of the inspections: there are two inspections but
    // three samples.
    EXPECT_EQ(text("_list_InspectionCount", room), QStringLiteral("3"));
    EXPECT_EQ(text("_list_InspectionRejectionCount", room), QStringLiteral("1"));
    // One rejection out of three leaves 2 / 3, or 66.67 percent, shown with 15 significant digits.
    // If the pending sample were left out, the result would be 1 / 2 and the text "50", so this
    // value also fixes how unfinished inspections count.
    EXPECT_EQ(text("_list_InspectionAcceptancePercentage", room), QStringLiteral("66.6666666666667"));

    // A plan-type total is its basis plus its trim.
    TTimeCostPTList &sums = *room->GetSumTotalList();
    // Basis and trim are stored as two separate sums under plan type 2. No sum is stored for the
    // total, so the total column has to add the two.
    for (auto [period, cost] : {std::pair{TPeriodType::ptPeriod2, 12.5}, std::pair{TPeriodType::ptPeriod2Trim, 2.25}})
        sums.GetOrAddSum(TObjectType::otAllObjects, TWorkType::wtAllTypes, period, TPlanType::ptPlanType2)->SetCost(cost);
    // Builds the suffix of a plan-type caption in the same form as the catalogue: a space and the
    // bracketed plan type. FindColumn then gives the fixed column and not the one of the active
    // plan type.
    const QString pt = QLatin1Char(' ') + ResourceString("[Plantype 2]");
    auto planText = [&](const char *Base) { return manager->FindColumn(ResourceString(Base) + pt)->GetText(room); };
    // 12.5 + 2.25 = 14.75, with the four decimals of the cost columns. The two parts are checked
    // as well, which shows that each is read from its own period and that the total does not
    // replace them.
    EXPECT_EQ(planText("_list_Cost, period 2, total"), QStringLiteral("14.7500"));
    EXPECT_EQ(planText("_list_Cost, period 2, basis"), QStringLiteral("12.5000"));
    EXPECT_EQ(planText("_list_Cost, period 2, trim"), QStringLiteral("2.2500"));
    EXPECT_EQ(text("_list_Cost, period 2, total", room), QStringLiteral("0.0000")); // the active plan type has none
}

TEST_F(CatalogueColumns, WorkPlansAndTheirStaffUnderTheActivePlanType)
{
    TCustomer *customer = storedCustomer();
    // Set before the first plan is made: carrying creates its plans for the plan type active at
    // that moment, and the columns select by the same value.
    customer->SetActivePlanType(TPlanType::ptPlanType0);
    TLevel *room = stored(customer, LT::ltRoom);
    TWorkPlan *wp1 = carrying(customer, room, QStringLiteral("WP1"), TObjectType::otFloor);
    wp1->SetText(QStringLiteral("Mornings"));
    // With exactly one matching plan its text follows the ID. The same cell loses the text as soon
    // as a second plan matches.
    EXPECT_EQ(text("_list_Workplans, Period 1", room), QStringLiteral("WP1: Mornings"));
    // The plan matches, but it has no leader, and plans without the listed item give no entry, not
    // even a blank one.
    EXPECT_EQ(text("_list_Supervisors, Period 1", room), QString()); // no leader yet

    TWorkPlan *wp2 = carrying(customer, room, QStringLiteral("WP2"), TObjectType::otWall);
    TWorkPlan *other = carrying(customer, room, QStringLiteral("WP3"), TObjectType::otInventory);
    // WP3 was created under plan type 0 like the others and is moved to type 1 here, so from now
    // on it carries work of the room but does not match the active plan type.
    other->SetPlanType(TPlanType::ptPlanType1);
    EXPECT_EQ(text("_list_Workplans, Period 1", room), QStringLiteral("WP1; WP2"));
    // Relies on the text read just before, which stored the active plan type in the column. The
    // hint lists each plan with its text even when there are several; WP2 has none, so its line
    // ends after the colon and space.
    EXPECT_EQ(column("_list_Workplans, Period 1").GetHint(room), QStringLiteral("WP1: Mornings\r\nWP2: "));
    // The sums behind the plans all belong to period 1, so the column of period 2 has nothing to
    // list.
    EXPECT_EQ(text("_list_Workplans, Period 2", room), QString());

    // The two persons are made outside the level tree, so the test has to free them itself at its
    // end.
    TPersonnel *p12 = make<TPersonnel>();
    p12->SetUserID(QStringLiteral("12"));
    p12->SetText(QStringLiteral("Ann"));
    TPersonnel *p15 = make<TPersonnel>();
    p15->SetUserID(QStringLiteral("15"));
    p15->SetText(QStringLiteral("Bo"));
    wp1->SetLeader(p12);
    // Two plans match, but just one has a leader. What decides whether the name is added is the
    // number of items left after the filtering, not the number of plans.
    EXPECT_EQ(text("_list_Supervisors, Period 1", room), QStringLiteral("12: Ann"));
    wp2->SetLeader(p15);
    // With two leaders the cell shrinks to the IDs, in the order of the plans, and the names
    // remain available in the hint.
    EXPECT_EQ(text("_list_Supervisors, Period 1", room), QStringLiteral("12; 15"));
    EXPECT_EQ(column("_list_Supervisors, Period 1").GetHint(room), QStringLiteral("12: Ann\r\n15: Bo"));

    // Grouping values: blanks only are left out, one value adds no name.
    wp1->SetGroupingA(QStringLiteral(" North "));
    wp2->SetGroupingA(QStringLiteral("   "));
    // Values are trimmed first: " North " becomes "North", and three blanks become empty and are
    // dropped. One item remains, but a grouping value has no name, so no colon follows it as it
    // would after a lone supervisor.
    EXPECT_EQ(text("_list_GroupsA, Period 1", room), QStringLiteral("North"));

    // Under another active plan type only its plans count; without a customer nothing shows.
    customer->SetActivePlanType(TPlanType::ptPlanType1);
    // Now WP3 is the lone match. It has no text, and the separator is still written, which leaves
    // the trailing colon and space.
    EXPECT_EQ(text("_list_Workplans, Period 1", room), QStringLiteral("WP3: "));
    EXPECT_EQ(text("_list_Supervisors, Period 1", room), QString());
    // A room at the top has no customer, so there is no plan type to select by. The cells are
    // empty even though the same columns have just stored a plan type for another row.
    TLevel *loose = topLevel(LT::ltRoom);
    EXPECT_EQ(text("_list_Workplans, Period 1", loose), QString());
    EXPECT_EQ(text("_list_Teams, Period 1", loose), QString());

    // The plans belong to the tree and live on after the test body, so their leaders are detached
    // before the persons are freed. In the other order the plans would be left pointing at freed
    // objects.
    wp1->SetLeader(nullptr);
    wp2->SetLeader(nullptr);
    p12->Free();
    p15->Free();
}

TEST_F(CatalogueColumns, TheLevelTypeStaysAboveTheChildren)
{
    // Customer, building and floor: the building in the middle has an owner above and a child
    // below, so both limits on a new type can be tried on it.
    TCustomer *customer = storedCustomer();
    TLevel *building = stored(customer, LT::ltBuilding);
    TLevel *floor = stored(building, LT::ltFloor);
    TColumn &type = column("_list_Level type");
    EXPECT_EQ(type.GetText(building), ResourceString("Building"));
    EXPECT_EQ(type.GetChoices().Count(), 15);

    // The list's drop-down reaches SetValue whatever ReadOnly says.
    EXPECT_FALSE(type.SetValue(building, ResourceString("Space")));
    EXPECT_EQ(building->GetLevelType(), LT::ltBuilding);
    EXPECT_EQ(floor->GetLevelType(), LT::ltFloor);
    EXPECT_EQ(floor->GetOwner(), building);
    // The same type as the child is refused too, as a level has to rank strictly above its
    // children. A text that names no type is refused in the same way, without an exception.
    EXPECT_FALSE(type.SetValue(building, ResourceString("Floor")));
    EXPECT_FALSE(type.SetValue(building, QStringLiteral("no such type")));
    // Below the owner and above every child is taken.
    EXPECT_TRUE(type.SetValue(building, ResourceString("Building Part")));
    EXPECT_EQ(building->GetLevelType(), LT::ltBuildingPart);
    // Not at or above the owner's.
    EXPECT_FALSE(type.SetValue(building, ResourceString("Customer")));
    EXPECT_EQ(building->GetLevelType(), LT::ltBuildingPart);

    // LoadLevelType puts a type in place without the rank checks of SetValue, which makes states
    // possible that the column itself would refuse. The floor still shows its own type, whatever
    // its owner's has become.
    building->LoadLevelType(LT::ltNone);
    EXPECT_EQ(type.GetText(floor), ResourceString("Floor"));
    // A type for which the column has no caption gives a fixed error text instead of an empty cell
    // or an exception.
    floor->LoadLevelType(LT::ltChanges);
    EXPECT_EQ(type.GetText(floor), QStringLiteral("Error!!!"));
}

// The name is what follows the last separator, and slash, backslash and colon all count as one,
// whatever the platform. "D:Data" is therefore cut after the colon, a path without a separator is
// returned whole, and a path ending in a separator gives an empty name, as does an empty path.
TEST(DatabaseName, IsTheLastElementOfThePath)
{
    for (const auto &[path, name] : std::initializer_list<std::pair<const char *, const char *>>{
             {"/srv/kv/Data", "Data"}, {"C:\\Kalvora\\Data", "Data"}, {"D:Data", "Data"}, {"Data", "Data"}, {"", ""},
             {"/srv/kv/", ""}})
        EXPECT_EQ(props::TDatabaseNameColumn::LastPathElement(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
}

} // namespace
} // namespace kv::test
