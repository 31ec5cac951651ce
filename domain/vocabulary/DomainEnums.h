#pragma once
// The vocabulary of the domain model: kinds of level, object, work, period, frequency, program and
// plan, the calendar units, and the conversions between them and their user-visible texts.
// Every value is stored by its ordinal, so the order of each declaration is part of the stored format.

#include "domain/vocabulary/EnumDecl.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Set.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kv {

// --- Level tree and departments ---------------------------------------------------------------

// Depth order of the level tree: "above" and "below" compare ordinals; ltChanges marks change records.
KV_DECLARE_ENUM(TLevelType, ltNone, ltCountry, ltRegion, ltBranch, ltCustomerGrp, ltCustomer, ltCustomerPart,
                ltBuildingGrp, ltBuilding, ltBuildingPart, ltFloorGrp, ltFloor, ltFloorPart, ltRoomGrp, ltRoom,
                ltRoomPart, ltChanges)
KV_DECLARE_ENUM(TDepartmentType, dtNone, dtDepA, dtDepB, dtDepC, dtDepD, dtDepE, dtDepF, dtDepG, dtDepH, dtDepI,
                dtDepJ)
KV_DECLARE_ENUM(TDisplayedGroupingState, dgsNone, dgsDatabaseSelected, dgsCustomerSelected, dgsDepartmentA,
                dgsDepartmentB, dgsDepartmentC, dgsDepartmentD, dgsDepartmentE, dgsDepartmentF, dgsDepartmentG,
                dgsDepartmentH, dgsDepartmentI, dgsDepartmentJ)
KV_DECLARE_ENUM(TRelationToType, rttNone, rttChildOf, rttParentTo, rttAncestorOf, rttAncestorTo, rttSisterTo)
KV_DECLARE_ENUM(TAboveAndBeneathType, aabtNone, aabtAbove, aabtBeneath, aabtAboveAndBeneath)
KV_DECLARE_ENUM(TObjectType, otAllObjects, otInventory, otFloor, otWall, otCeiling, otSuppTime, otWindow, otOutdoor)
KV_DECLARE_ENUM(TPgmObjType, poFloor, poInventory, poOther)
KV_DECLARE_ENUM(TFreqProfileType, fpFloor, fpInventory, fpWall, fpCeiling, fpWindow, fpSupplTime, fpOutDoor)
KV_DECLARE_ENUM(TWorkType, wtAllTypes, wtCleaning, wtTechnical, wtService, wtWindowCleaning, wtOutdoorWork,
                wtMachine, wtInspection, wtQualityInspection, wtOtherWorkType1, wtOtherWorkType2, wtOtherWorkType3)
KV_DECLARE_ENUM(TAreaType, atWorkingArea, atAvgWorkingArea, atProductionArea, atAvgProductionArea)
KV_DECLARE_ENUM(TProductionType, ptAvarageWorkingArea, ptJointArea)
KV_DECLARE_ENUM(TEndCalcFactor, ecNone, ecTime, ecProduction, ecFactor, ecAvgProduction)
KV_DECLARE_ENUM(TCalcCommonAreaType, ctNotCalc, ctCalcDuringXXX)
KV_DECLARE_ENUM(TCalcCommonAreaOnType, ctCustomer, ctBuilding, ctFloor)
KV_DECLARE_ENUM(TIncludeMethods, imNone, imStandard, imAll)
KV_DECLARE_ENUM(TItemType, itNone, itObject, itMethod, itGroup, itGrpObj, itHeader, itSpace)
KV_DECLARE_ENUM(TRoundType, rtNotRounded, rtStandard, rtStandardMin1, rtAlwaysUp, rtAlwaysDown, rtAlwaysDownMin1)
KV_DECLARE_ENUM(TModelFloorType, mftNo, mftFloor, mftNormalMet1P1, mftNormalMet2P1, mftThoroughMet1P1,
                mftThoroughMet2P1, mftTrimMet1P1, mftTrimMet2P1, mftNormalMet1P2, mftNormalMet2P2, mftThoroughMet1P2,
                mftThoroughMet2P2, mftTrimMet1P2, mftTrimMet2P2, mftNormalMet1P3, mftNormalMet2P3, mftThoroughMet1P3,
                mftThoroughMet2P3, mftTrimMet1P3, mftTrimMet2P3, mftPeriodic1Met1, mftPeriodic1Met2,
                mftPeriodic2Met1, mftPeriodic2Met2, mftSpringMet1, mftSpringMet2)
KV_DECLARE_ENUM(TBasisTrimType, btNone, btBasis, btTrim, btBasisAndTrim)
KV_DECLARE_ENUM(TConditionsType, ctNo, ctConditionless, ctCondition1, ctCondition2, ctCondition3, ctCondition4,
                ctCondition5)
KV_DECLARE_ENUM(TCalcPeriod, cpDay, cpWeek, cp2Weeks, cp3Weeks, cp4Weeks, cpMonth, cpQuarterYear, cpHalfYear,
                cpYear, cpOwnerPeriod, cpDayAmount, cpCleaningDays)

// --- Periods, frequencies, programs and plans ---------------------------------------------------

// The family of period P is P, its first trim value and its trim values 2 to 8:
// period 1 = {1, 2, 10..16}, period 2 = {3, 4, 17..23}, period 3 = {5, 6, 24..30}.
KV_DECLARE_ENUM(TPeriodType, ptNone, ptPeriod1, ptPeriod1Trim, ptPeriod2, ptPeriod2Trim, ptPeriod3, ptPeriod3Trim,
                ptPeriodic1, ptPeriodic2, ptSpring, ptPeriod1Trim2, ptPeriod1Trim3, ptPeriod1Trim4, ptPeriod1Trim5,
                ptPeriod1Trim6, ptPeriod1Trim7, ptPeriod1Trim8, ptPeriod2Trim2, ptPeriod2Trim3, ptPeriod2Trim4,
                ptPeriod2Trim5, ptPeriod2Trim6, ptPeriod2Trim7, ptPeriod2Trim8, ptPeriod3Trim2, ptPeriod3Trim3,
                ptPeriod3Trim4, ptPeriod3Trim5, ptPeriod3Trim6, ptPeriod3Trim7, ptPeriod3Trim8)
KV_DECLARE_ENUM(TTrimRoundType, trNone, trTrimRound1, trTrimRound2, trTrimRound3, trTrimRound4, trTrimRound5,
                trTrimRound6, trTrimRound7, trTrimRound8)
// The unit a frequency is counted in; 11-21 combine a unit with trim, thorough or light cleaning,
// 22-29 are the eight trim rounds.
KV_DECLARE_ENUM(TFreqPeriodType, fptNoPeriodType, fptPeriod, fptDaily, fptWeekly, fpt14Days, fptMonthly,
                fptYearly, fptPeriodic1, fptPeriodic2, fptSpring, fptTrim, fptDailyTrim, fptPeriodThorough,
                fptDailyThorough, fptWeeklyThorough, fpt14DaysThorough, fptMonthlyThorough, fptPeriodLight,
                fptDailyLight, fptWeeklyLight, fpt14DaysLight, fptMonthlyLight, fptTrim1, fptTrim2, fptTrim3,
                fptTrim4, fptTrim5, fptTrim6, fptTrim7, fptTrim8)
KV_DECLARE_ENUM(TFreqAttachedPeriodType, fptAll, fptPeriod1, fptPeriod1and2, fptPeriod2, fptPeriod1and3,
                fptPeriod3, fptPeriod2and3)
KV_DECLARE_ENUM(TPeriodDef, pdWeek, pd2weeks, pd3weeks, pd4weeks, pdMonth)
KV_DECLARE_ENUM(TPgmType, ptP1, ptAltP1, ptP2, ptAltP2, ptP3, ptAltP3, ptJoint)
KV_DECLARE_ENUM(TPgmSubType, psPgm1, psPgm2, psPgm3, psPgmText1, psPgmText2, psPgmText3, psPgmAlt1, psPgmAlt2,
                psPgmAlt3, psPgmJoint, psPgmsSeparated, psPgmsSeparatedAlt, psPgmPrioritizedP1, psPgmPrioritizedP2,
                psPgmPrioritizedP3)
KV_DECLARE_ENUM(TCodeType, ctNone, ctFrequenc, ctProgram, ctDepartment, ctBoss, ctWorkPlan)
KV_DECLARE_ENUM(TPlanType, ptNoPlanType, ptAllPlanTypes, ptPlanType0, ptPlanType1, ptPlanType2, ptPlanType3,
                ptPlanType4)
KV_DECLARE_ENUM(TPlanningType, pltNoWork, pltNone, pltLight, pltThorough)
KV_DECLARE_ENUM(TWeekPlanWorkType, wpNoWorkDay, wpNoInvNoFlo, wpNoInvLtFlo, wpNoInvThFlo, wpLtInvNoFlo,
                wpLtInvLtFlo, wpLtInvThFlo, wpThInvNoFlo, wpThInvLtFlo, wpThInvThFlo)
KV_DECLARE_ENUM(TWeekPlanningThoroughTxt, wptFloor, wptInventory, wptFloorAndInventory, wptFloorOrInventory,
                wptFloorOrInventoryDivided, wptFloorOrInventoryDividedSymbols, wptCleaningDays)
KV_DECLARE_ENUM(TDisplayModes, dmNothing, dmPictogram, dmSymbols, dmTextShort, dmTextPartlyShort, dmTextLong)
KV_DECLARE_ENUM(TWPTFreeStatus, wfsNo, wfsYes, wfsYesAndTime)
KV_DECLARE_ENUM(TTasksShownType, tsAll, tsUsed)
KV_DECLARE_ENUM(TWorkPlanGroupingType, wpgtGroupingA, wpgtGroupingB)

// --- Calendar units ----------------------------------------------------------------------------

KV_DECLARE_ENUM(TDayInWeek, dwMonday, dwTuesday, dwWednesday, dwThursday, dwFriday, dwSaturday, dwSunday)
// moJanuary is 2 and moDecember 13; November is spelled moNowember in the stored names.
KV_DECLARE_ENUM(TMonth, moNone, moAll, moJanuary, moFebruary, moMarch, moApril, moMay, moJune, moJuly, moAugust,
                moSeptember, moOctober, moNowember, moDecember)
// A national holiday calendar; the calendar library uses the same numbers.
KV_DECLARE_ENUM(TKVCalendar, calNone, calAUT, calBEL, calDEN, calESP, calFIN, calFRA, calFER, calGRD, calGRL,
                calIRL, calISL, calITL, calNLD, calNOR, calNRL, calPOL, calSCH, calSKO, calSWE, calUKW)
// Day of a month: d01 has ordinal 0.
KV_DECLARE_ENUM(TDay, d01, d02, d03, d04, d05, d06, d07, d08, d09, d10, d11, d12, d13, d14, d15, d16, d17, d18,
                d19, d20, d21, d22, d23, d24, d25, d26, d27, d28, d29, d30, d31)
// Days of a five-week cycle: week w day d has ordinal 7*(w-1)+d-1; week 5 has three days.
KV_DECLARE_ENUM(TWeekAndDayNo, wadWeek1Day1, wadWeek1Day2, wadWeek1Day3, wadWeek1Day4, wadWeek1Day5, wadWeek1Day6,
                wadWeek1Day7, wadWeek2Day1, wadWeek2Day2, wadWeek2Day3, wadWeek2Day4, wadWeek2Day5, wadWeek2Day6,
                wadWeek2Day7, wadWeek3Day1, wadWeek3Day2, wadWeek3Day3, wadWeek3Day4, wadWeek3Day5, wadWeek3Day6,
                wadWeek3Day7, wadWeek4Day1, wadWeek4Day2, wadWeek4Day3, wadWeek4Day4, wadWeek4Day5, wadWeek4Day6,
                wadWeek4Day7, wadWeek5Day1, wadWeek5Day2, wadWeek5Day3)

using TLevelTypeSet = TSet<TLevelType>;
using TDepartmentTypeSet = TSet<TDepartmentType>;
using TRelationToTypes = TSet<TRelationToType>;
using TObjectTypes = TSet<TObjectType>;
using TWorkTypes = TSet<TWorkType>;
using TPeriodTypes = TSet<TPeriodType>;
using TPlanTypes = TSet<TPlanType>;
using TTrimRoundTypes = TSet<TTrimRoundType>;
using TDays = TSet<TDay>;
using TMonths = TSet<TMonth>;
using TWeekAndDayNos = TSet<TWeekAndDayNo>;
// The work of each day of a week plan.
using TWeekPlanWorkArray = std::vector<TWeekPlanWorkType>;
using TDateArray = std::vector<TDateTime>;

// --- Texts of values -----------------------------------------------------------------------------

// "Country" ... "Room part" (translated) for the tree's kinds; the fixed "None" for ltNone, ltChanges and
// out-of-range values, and the fixed "Floor" for ltFloor in every language.
QString LevelTypeToStr(TLevelType value);
// Long ("Window cleaning") or short ("WP") translated text of a work type; empty when out of range.
QString WorkTypeToStr(TWorkType value, bool Short);
// Long text ("Working area, m²") or, with Short, the short text ("Area/Work."); empty when out of range.
QString AreaTypeToStr(TAreaType value, bool Short);
// The short text ("Area/Work.") or, with Longer, the longer one ("Area/Working"); empty when out of range.
QString AreaTypeToStrShort(TAreaType value, bool Longer);
// "_list_Department A" ... "_list_Department J" (translated); empty for dtNone.
QString DepartmentResourceString(TDepartmentType value);
// "_list_Department A Short" ... "_list_Department J Short" (translated); empty for dtNone.
QString DepartmentResourceStringShort(TDepartmentType value);
// dgsDepartmentA..J -> dtDepA..J; every other state dtNone.
TDepartmentType DisplayedGroupingStateToDepartmentType(TDisplayedGroupingState value);
// Day texts by index 0 = Monday .. 6 = Sunday ("_DayShort_Monday", "_DayPartlyShort_Monday", "Monday");
// empty for any other index.
QString WeekDaysShortToStr(int index);
QString WeekDaysPartlyShortToStr(int index);
QString WeekDaysLongToStr(int index);
// "Nothing", "Pictogram", ... "Texts, long" (translated); empty when out of range.
QString DisplayModesToStr(TDisplayModes value);
// Long and short texts of the thorough-cleaning display of week plans; empty when out of range.
QString WeekPlanningThoroughTxtToStr(TWeekPlanningThoroughTxt value);
QString WeekPlanningThoroughTxtShortToStr(TWeekPlanningThoroughTxt value);

// --- Conversions between kinds ---------------------------------------------------------------------

// otFloor -> poFloor; otInventory and otWall .. otOutdoor -> poInventory; anything else poOther.
TPgmObjType ObjTypeToPgmObjType(TObjectType value);
// True when APeriod is exactly ptPeriod1, ptPeriod2 or ptPeriod3 and AType belongs to its family.
bool PeriodOrTrimRound(TPeriodType APeriod, TPeriodType AType);
// The period value of ATrimRound in the family of APeriod (any member of the family);
// ptNone for trNone or a period outside the three families.
TPeriodType TrimRoundToPeriodType(TTrimRoundType ATrimRound, TPeriodType APeriod);
// The set of TrimRoundToPeriodType of each member (ptNone included when a member maps to it).
TPeriodTypes TrimRoundsToPeriodTypes(TTrimRoundTypes ATrimRounds, TPeriodType APeriod);
// Round 1 for the first trim values, round K for trim value K of any period; trNone otherwise.
TTrimRoundType PeriodTypeToTrimRound(TPeriodType value);
// Whether a frequency-profile list offers an entry of this unit and frequency (positive: times per unit,
// negative: every n-th unit).
bool OkToAddFreqToList(TFreqPeriodType APeriodType, int AFrequency);
// Whether a frequency-profile list shows an entry of this unit and frequency.
bool OkToShowFreqInList(TFreqPeriodType APeriodType, int AFrequency);
// The set's bit image as an integer (bit n = day n).
std::int32_t DaysToInt(TDays days);
// The set of the days whose bits are set; bit 31, which names no day, is ignored.
TDays IntToDays(std::int32_t value);
// Weekday of a day of a month that starts on a Monday (ordinal mod 7).
TDayInWeek DayIsWeekday(TDay day);
// Cleaning days per week of a program day code: code 0..31 counts days (with ALight: the period's days
// minus the code), -1/-2 none, -3 every second day, -4..-6 every 2nd..4th period, -7 monthly, -8..-11
// six to two times a year, -12 yearly; any other code 0. A zero divisor (days per year) gives 0.
// AUnused is kept for the callers' argument order and has no effect.
double PgmDayValue(std::int8_t ACode, int ADaysInPeriod, int ADaysInPeriodPerYear, int AUnused,
                   int AMonthsPerYear, bool ALight);
// PgmDayValue with the light flag set.
double PgmDayLightValue(std::int8_t ACode, int ADaysInPeriod, int ADaysInPeriodPerYear, int AUnused,
                        int AMonthsPerYear);

} // namespace kv
